#pragma once
// What the ticket window is, without a screen: its controls at their design
// places, the size and moves of each of its four variants, the controls its
// shape keeps, which calibration value each box shows, the arrows' steps and
// the page range.
//
// Variants: 1 a Quiniela bet of types 1 to 4 from the editor's marks; 2 the
// developed bets of a type 5; 3 a Quinigol simple or multiple bet; 4 a
// generated Quinigol list.
#include "scrutiny/Calibracion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brovena {

struct VarianteImpresion {
    int variante = 1;
    int modo = 0;        // the editor's mode (variants 1 and 2): 1 cover, 2 view, 3 scrutiny
    int tipo = 0;        // Quiniela bet type 1 to 5; variant 4 holds 3, variant 3 0
    bool elige8 = false; // variant 1
    int metodo = 0;      // variant 3: 1 simple, 2 multiple
    bool Quiniela() const { return variante <= 2; }
};

struct RectDiseno {
    int x = 0, y = 0, ancho = 0, alto = 0;
};
struct ControlDiseno {
    const char* nombre;
    const char* padre; // nullptr: a direct child of the window
    RectDiseno r;
};
// Every control of the window at its design place (parents before children).
const std::vector<ControlDiseno>& ControlesImpresion();
const ControlDiseno* BuscarControlImpresion(const std::string& nombre);
inline constexpr int kAnchoImpresion = 791, kAltoImpresion = 445;

struct Movimiento {
    std::string control;
    int dx = 0, dy = 0;
};
// The window's client size for the variant, and the moves of its controls.
RectDiseno TamanoVentanaImpresion(const VarianteImpresion& v);
std::vector<Movimiento> MovimientosImpresion(const VarianteImpresion& v);
// The direct children of the window that its shape shows; the rest is cut away.
std::vector<std::string> ControlesRegion(const VarianteImpresion& v);
// The window as it opens: its client size for the variant, grown to hold
// every control its shape shows, at its place after the variant's moves (the
// list's buttons, moved down, would pass the bottom edge).
RectDiseno VentanaEnteraImpresion(const VarianteImpresion& v);

// The calibration boxes, in this order.
enum class Caja { OrgX, OrgY, SpcRX, SpcRY, Mult, DistCond, Eleg8 };
inline constexpr int kCajas = 7;
extern const std::array<const char*, kCajas> kNombresCajas; // EOrgX, EOrgY, ESpcRX, ESpcRY, ESpcMult, EDistCond, EDEleg8
using ValoresCajas = std::array<std::optional<int>, kCajas>;

// What each box shows for the variant (no value: the box is not used and keeps
// its design text "0"). The origins are those of the current orientation.
ValoresCajas CajasDeCalibracion(const VarianteImpresion& v, const CoordenadasImpresion& k);
// Takes the used boxes' texts and the size list's item into the calibration,
// as the pair of the current orientation. A used box that is not a decimal
// integer, or no size item (indice < 0), changes nothing: false, with the
// reason in error.
bool TomarCajas(const VarianteImpresion& v, const std::array<std::string, kCajas>& textos, int indice_tamano,
                CoordenadasImpresion& k, std::string* error = nullptr);

// The arrows beside the boxes: their limits and direction.
struct Flecha {
    const char* nombre;
    Caja caja;
    int minimo, maximo;
    bool horizontal;
};
extern const std::array<Flecha, kCajas> kFlechas;
// An arrow moves its box's value one step its own way (arriba: up or right),
// kept within the arrow's limits.
int PasoFlecha(int valor, bool arriba, const Flecha& f);

// The page range of Imprimir.
class RangoImpresion {
public:
    // paginas: pages of the bets; activa: the page the caller shows. Variants
    // 2 and 4 start on Todas with the boxes enabled, the others on Activa 1 to 1.
    RangoImpresion(const VarianteImpresion& v, std::int32_t paginas, std::int32_t activa);

    void ClicActiva();
    void ClicTodas();
    // Whether a key typed into a page box with text texto goes in: a digit,
    // backspace (8) or Enter (13); not a first "0", not a number above the pages.
    bool AceptarTecla(const std::string& texto, char c) const;
    // The user changed a box (both texts after the change).
    void Cambio(const std::string& inicio, const std::string& fin);
    // A mouse button was released over a page box.
    void ClicCaja();
    // One ticket printed: the range moves on.
    void PaginaImpresa() { ++Primera; }
    bool Pendiente() const { return Primera <= Ultima; }

    std::int32_t Paginas = 0, Activa = 0;
    std::int32_t Primera = 1, Ultima = 1;
    std::string Inicio, Fin;       // EInic, EFin
    bool MarcaActiva = true;       // RActv
    bool MarcaTodas = false;       // RTodas
    bool TodasHabilitada = false;
    bool CajasHabilitadas = false; // EInic, EFin (with Label1 and Label2 navy)
    bool ImprimirHabilitado = true;
};

} // namespace brovena
