#pragma once
// The printers the program prints on, and how a ticket is printed on one.
//
// The list is process-wide, as the current printer chosen in the ticket
// window stays chosen after it closes. The program uses the system's printers;
// tests put in a list of one PDF printer at a fixed resolution that writes
// one file per job.
#include "scrutiny/Boleto.h"

#include <QFont>

#include <memory>
#include <string>
#include <vector>

#include <QPrinter>

namespace brovena {

class ListaImpresoras {
public:
    virtual ~ListaImpresoras() = default;
    // The installed printers in the platform's order, and the default one.
    virtual std::vector<std::string> Nombres() const = 0;
    virtual std::string Predeterminada() const = 0;
    // A printer for one job: indice -1 the default printer, otherwise the
    // installed printer of that index. nullptr when there is none.
    virtual std::unique_ptr<QPrinter> Crear(int indice) = 0;
};

// The system's printers.
class ImpresorasSistema : public ListaImpresoras {
public:
    std::vector<std::string> Nombres() const override;
    std::string Predeterminada() const override;
    std::unique_ptr<QPrinter> Crear(int indice) override;
};

// One PDF printer: job n writes <carpeta>/trabajo-<n>.pdf at the resolution
// given, with margins of 5 mm. fallarEn makes job n fail to start.
class ImpresorasPdf : public ListaImpresoras {
public:
    ImpresorasPdf(std::string carpeta, int ppp, std::string nombre = "PDF");
    std::vector<std::string> Nombres() const override { return {nombre_}; }
    std::string Predeterminada() const override { return nombre_; }
    std::unique_ptr<QPrinter> Crear(int indice) override;

    int ppp() const { return ppp_; }
    int trabajos = 0;
    int fallarEn = 0;
    std::vector<std::string> archivos; // the files of the jobs, in order

private:
    std::string carpeta_, nombre_;
    int ppp_;
};

// A list with no printer at all.
class SinImpresoras : public ListaImpresoras {
public:
    std::vector<std::string> Nombres() const override { return {}; }
    std::string Predeterminada() const override { return {}; }
    std::unique_ptr<QPrinter> Crear(int) override { return nullptr; }
};

ListaImpresoras& Impresoras();
// Puts in another list (nullptr: the system's) and chooses its default printer.
void PonerImpresoras(std::unique_ptr<ListaImpresoras> lista);
// The current printer: -1 the default, otherwise an index of the list.
int ImpresoraActual();
void PonerImpresoraActual(int indice);
std::string NombreImpresoraActual();

// The font of the marks at a point size (the size list's 0 draws a dot).
QFont FuenteMarca(int puntos);
// The width and height of "X" in the printer's pixels.
struct MedidaLetra {
    int ancho = 0, alto = 0;
};
MedidaLetra MedirX(QPrinter& impresora, int puntos);
// One job: portrait or landscape, every "X" with its top-left corner at its
// point, in device pixels from the printable area's origin (negative x is
// passed on as it is). False when the job could not be started or ended.
bool ImprimirMarcas(QPrinter& impresora, int puntos, bool apaisada, const std::vector<PuntoMarca>& marcas);

} // namespace brovena
