#pragma once
// The printers the program prints on, and how a ticket is printed on one.
//
// The list is process-wide, as the current printer chosen in the ticket
// window stays chosen after it closes. The program lists the system's
// printers and, after them, a PDF file ("Archivo PDF"), which is also the
// default printer when the system has none; tests put in a list of one PDF
// printer at a fixed resolution that writes one file per job.
#include "scrutiny/Boleto.h"

#include <QFont>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPrinter>

namespace brovena {

class ListaImpresoras {
public:
    virtual ~ListaImpresoras() = default;
    // The printers in the list's order, and the default one.
    virtual std::vector<std::string> Nombres() const = 0;
    virtual std::string Predeterminada() const = 0;
    // A printer for one job of the document named (a report, tickets):
    // indice -1 the default printer, otherwise the printer of that index.
    // nullptr when there is none, or when the user gave up choosing its file.
    virtual std::unique_ptr<QPrinter> Crear(int indice, const std::string& documento) = 0;
    // Whether the pages of one print command go to that printer as the pages
    // of one job (a file), instead of one job a page (the paper tickets).
    virtual bool UnTrabajo(int indice) const { return false; }
    // Whether the last Crear gave nullptr because the user gave up choosing
    // the file (nothing to tell then).
    virtual bool Renunciada() const { return false; }
};

// The system's printers.
class ImpresorasSistema : public ListaImpresoras {
public:
    std::vector<std::string> Nombres() const override;
    std::string Predeterminada() const override;
    std::unique_ptr<QPrinter> Crear(int indice, const std::string& documento) override;
};

// The name of the PDF file printer in the lists.
inline constexpr const char* kImpresoraPdf = "Archivo PDF";

// Where a PDF file goes: the user's choice, offered first `propuesto` (a full
// path in the user's documents folder); empty when the user gives up. The
// program asks in a file dialog; tests may answer themselves.
using ElegirArchivoPdf = std::function<std::string(const std::string& propuesto)>;
ElegirArchivoPdf& EleccionArchivoPdf();

// The installed printers and, after them, the PDF file printer: a job on it
// writes the file the user chooses, with the layout the paper gets (at 600
// dots per inch on A4, margins of 5 mm), through a temporary name renamed
// into place when the job ends well. The default printer is the installed
// one, or the PDF file when nothing is installed.
class ImpresorasConPdf : public ListaImpresoras {
public:
    explicit ImpresorasConPdf(std::unique_ptr<ListaImpresoras> instaladas);
    std::vector<std::string> Nombres() const override;
    std::string Predeterminada() const override;
    std::unique_ptr<QPrinter> Crear(int indice, const std::string& documento) override;
    bool UnTrabajo(int indice) const override;
    bool Renunciada() const override { return renunciada_; }

    static constexpr int kPpp = 600;

private:
    bool EsArchivo(int indice) const;
    std::unique_ptr<ListaImpresoras> instaladas_;
    bool renunciada_ = false;
};

// One PDF printer: job n writes <carpeta>/trabajo-<n>.pdf at the resolution
// given, with margins of 5 mm. fallarEn makes job n fail to start.
class ImpresorasPdf : public ListaImpresoras {
public:
    ImpresorasPdf(std::string carpeta, int ppp, std::string nombre = "PDF");
    std::vector<std::string> Nombres() const override { return {nombre_}; }
    std::string Predeterminada() const override { return nombre_; }
    std::unique_ptr<QPrinter> Crear(int indice, const std::string& documento) override;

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
    std::unique_ptr<QPrinter> Crear(int, const std::string&) override { return nullptr; }
};

// The program's list: ImpresorasConPdf over the system's printers, unless
// another was put in.
ListaImpresoras& Impresoras();
// Puts in another list (nullptr: the program's) and chooses its default printer.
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
// One print of the ticket pages primera to ultima on printer indice of the
// list: on a file every page goes in one job, on a printer one job a ticket.
// Portrait or landscape, every "X" of a page with its top-left corner at its
// point, in device pixels from the printable area's origin (negative x is
// passed on as it is). A page's marks are made (marcas) just before the page
// is drawn, so a print of thousands of pages holds one page in memory.
// avance(hechas, total) is asked before each page: false stops the print
// there; what went out before stays out (the tickets printed, the pages of
// the file so far).
using MarcasDePagina = std::function<std::vector<PuntoMarca>(std::int32_t pagina, const MedidaLetra& letra)>;
using AvanceImpresion = std::function<bool(std::int32_t hechas, std::int32_t total)>;
struct ResultadoImpresion {
    enum class Fin { Hecha, Detenida, Fallida, Renunciada };
    Fin fin = Fin::Hecha;  // Renunciada: the user gave up choosing the file
    std::int32_t impresas = 0; // pages that went out, from primera on
};
ResultadoImpresion ImprimirPaginas(ListaImpresoras& lista, int indice, const std::string& documento, int puntos,
                                   bool apaisada, std::int32_t primera, std::int32_t ultima,
                                   const MarcasDePagina& marcas, const AvanceImpresion& avance = {});

} // namespace brovena
