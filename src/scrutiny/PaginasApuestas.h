#pragma once
// The page view of a developed set in the bet editor: eight columns at a time
// on the sign grid, with the Pleno al 15, the number of bets and their cost,
// the page buttons and the page-number grid; the tickets view of the lower
// button panel; and what the print button hands the job overlay.
//
// The editor applies what these functions give to its controls by name
// (CambioControl); nothing here needs a screen.
#include "scrutiny/Boleto.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MTApuestas;

namespace brovena {

// Pages of n bets, eight a page (20 -> 3, 16 -> 2, 0 -> 0); the Quinigol's
// lists show six a page.
std::int32_t PaginasApuestas(std::int32_t n, int porPagina = 8);
// Columns shown on page p: porPagina, or n mod porPagina on the last page.
int ColumnasPagina(std::int32_t n, std::int32_t p, int porPagina = 8);
// Row of the set in grid column c (1-8) of page p.
inline std::int64_t FilaDeColumna(std::int32_t p, int c)
{
    return std::int64_t(p - 1) * 8 + c;
}

// One change the editor makes to a named control.
struct CambioControl {
    explicit CambioControl(std::string nombre = {}) : control(std::move(nombre)) {}
    std::string control;
    std::optional<bool> visible, habilitado;
    std::optional<int> izquierda, arriba, ancho, alto;
    std::optional<std::string> caption, glyph; // glyph: a path under the program folder
    bool operator==(const CambioControl&) const = default;
};

// The page buttons: the panel PFlchasRedc hides with one page; TBRPrimera and
// TBUnaRMenos are enabled off the first page, TBUnaRMas and TBRUltima off the last.
struct EstadoFlechas {
    bool panelVisible = false;
    bool primera = false, anterior = false, siguiente = false, ultima = false;
};
EstadoFlechas EstadoFlechasPaginas(std::int32_t p, std::int32_t paginas);
std::vector<CambioControl> CambiosFlechas(const EstadoFlechas& e);

// What the grid shows for page p of the shown set.
struct VistaPagina {
    std::int32_t paginas = 0, pagina = 0;
    int columnas = 0;
    // Grid column c (1-8), match m (1-14): 'a', 'b', 'c', or ' ' for an empty cell.
    std::array<std::array<char, 15>, 9> signos{};
    // The Pleno al 15 cells CPlenoL00-03 and CPlenoF00-03 selected.
    std::array<bool, 4> plenoLocal{}, plenoVisitante{};
    // LApuestas and LECostAcrt: text and left edge.
    std::string textoApuestas, textoCoste;
    int izquierdaApuestas = 0, izquierdaCoste = 0;
    // StriNumApts: the page in row 0, the pages in row 1.
    std::string filaPagina, filaPaginas;
};

// Page p of the n bets of the set (the filtered set when there is one); the
// Pleno from rows 15 and 16 of the type-5 bet's sign table, the cost n x the
// price per column rounded to cents. marcas (the editor's mark table) gets
// the signs of the page and the Pleno row.
VistaPagina MostrarPagina(const MTApuestas& conjunto, std::int32_t n, std::int32_t p, float precio,
                          const std::uint8_t (&tabla_signos)[17][4], MarcasBoleto* marcas = nullptr);

// Left edges of the count and cost labels for their texts.
int IzquierdaApuestas(const std::string& texto);
int IzquierdaCoste(const std::string& texto);
// The cost text: the general form of the amount rounded to cents (750, 2,25).
std::string TextoCostePagina(std::int32_t n, float precio);

// Colours of the page-number grid, 0xRRGGBB on white: navy page, red pages.
inline constexpr std::uint32_t kColorPagina = 0x000080, kColorPaginas = 0xFF0000;

// The tickets view of the lower button panel (mode 3 scrutiny, otherwise cover or view).
std::vector<CambioControl> CambiosVistaBoletos(int modo, const EstadoFlechas& flechas);

// The captions that decide which buttons a dictation disables.
struct CaptionsEditor {
    std::string eliminar, onLine, borrar; // BtEliminar, BtOnLine, BtBorrar
};
// The buttons when a dictation starts (dictando) or stops.
std::vector<CambioControl> CambiosDictado(bool dictando, const CaptionsEditor& c, const EstadoFlechas& flechas);

// The Pleno al 15 class a type-5 print job takes for a side: the highest class
// (0-3) marked in row 15 of the mark table (bytes 0-3 home, 10-13 away); 0
// when none is marked.
std::uint8_t ClasePlenoImpresion(const MarcasBoleto& marcas, bool local);

} // namespace brovena
