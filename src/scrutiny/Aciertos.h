#pragma once
// Hit counting of a bet against the results: the count of the grid columns
// (ContarAciertos), the scrutiny by prize categories (EscrutarCategorias) and
// the developed-system count behind both, plus the small rules of how the
// counts are shown.
//
// Prize categories are numbered 0 to 5 for 15 (14 hits and the Pleno al 15
// right), 14, 13, 12, 11 and 10 hits.
#include "scrutiny/VistaApuesta.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class MTApuestas;

namespace brovena {

using Categorias = std::array<std::uint32_t, 6>;

// Right Pleno al 15 cells: a selected cell whose class is its side's result
// ('0' to '3'); an unknown side makes no cell right. 0, 1 or 2.
int PlenosAcertados(const VistaApuesta& v, const ResultadosJornada& r);

// What the count of the grid leaves.
//
// A bet's hits are those of the best column it plays, wherever they are shown
// or sent. A Reducida, a Condicionada and a system play only some of the
// columns of the multiple drawn in grid column 1, so their column 1 reads the
// best of those (15 with 14 and the Pleno al 15 right), not the multiple's
// count, in which a match is right when any of its signs is the result.
struct CuentaAciertos {
    std::int32_t AciertosColumna = 0; // hits of the column counted last
    std::int32_t MaxAciertos = 0;     // the bet's hits: the best column it plays
    std::int32_t AciertosElige8 = 0;
    std::int16_t FallosSencillos = 0;
    std::int16_t FallosDobles = 0;
    std::int8_t AciertosFueraReduccion = 0;
    bool PlenoAcertado = false;       // both Pleno al 15 sides right
    // Type 1: the columns per category.
    Categorias Aciertos{};
    // Grid columns counted to their end and shown (1 to 8 in order); a cell
    // without signs ends the count, the columns after it keep their labels.
    int columnasMostradas = 0;
    // The count shown for each of those columns (index 1 to 8).
    std::array<std::int32_t, 9> porColumna{};
    // Whether Elige8 hits are shown (a Sencilla or Directa with Elige8 bets).
    bool hayElige8 = false;
};

// Counts the hits of the grid of the view. Each grid column is counted in
// turn; for a Sencilla, and for the tickets view of a system, every column
// starts at 0, while for the other types the count runs on across columns.
// Column 1 of a Reducida, a Condicionada or a system (outside its tickets
// view) reads the best column the bet plays, counted over the bet object's
// system or the system's own columns.
CuentaAciertos ContarAciertos(const VistaApuesta& v, const ResultadosJornada& r);

// Progress of a long count: called with the columns done and the total every
// few thousand columns; false stops the count.
using AvanceEscrutinio = std::function<bool(std::int64_t hechas, std::int64_t total)>;

// Columns of a system by their hits against results 1 to 14.
struct HistogramaSistema {
    std::array<std::int64_t, 15> columnas{}; // index = hits 0 to 14
    std::int32_t mejor = -1;                 // best hits, -1 with no columns
    bool detenido = false;
};
// Counts rows 1 to n of the set (n clipped to its rows) against the results;
// an unknown result is never a hit, nor is a byte that is no sign. The stop
// is checked every 4,096 columns.
HistogramaSistema ContarSistema(const MTApuestas& columnas, std::int32_t n, const ResultadosJornada& r,
                                const AvanceEscrutinio& avance = {});

// What the scrutiny by categories leaves.
struct EscrutinioCategorias {
    Categorias Aciertos{};
    bool premio = false;          // a prize (types 2-4) or a column of 10 to 13 hits (type 5)
    bool detenido = false;        // type 5 stopped: nothing of it counts
    bool hecho = false;           // false for a Sencilla, whose counts come from the grid
};

// Types 2 to 4 through the bet object's prize table with the misses of the
// grid count; type 5 over the system's own columns. The results given are
// the ones the scrutiny is of (they become the scrutinised copy).
EscrutinioCategorias EscrutarCategorias(const VistaApuesta& v, const CuentaAciertos& cuenta, const ResultadosJornada& r,
                                        const AvanceEscrutinio& avance = {});

// Whether a result of matches 1 to 14 or of the Pleno al 15 differs from the
// scrutinised copy.
bool ResultadosCambiados(const ResultadosJornada& escrutados, const ResultadosJornada& actuales);

// Left edge of a number label right-aligned on its anchor: anchor - 6 x (characters - 1).
int IzquierdaCifra(int ancla, const std::string& texto);
inline constexpr int kAnclaAciertosColumna1 = 109; // LECostAcrt
inline constexpr int kAnclaElige8 = 32;           // LAptEleg8
// Anchor of LEAcrT<c>, columns 2 to 8.
inline int AnclaAciertosColumna(int columna)
{
    return 164 + 56 * (columna - 2);
}

// How a cell of the hit-count grid StringPrem is drawn (colours 0xRRGGBB;
// silver text and no fill colour of its own on a disabled header).
struct DibujoCelda {
    std::uint32_t fondo = 0xFFFFFF;
    std::uint32_t texto = 0x000000;
    bool negrita = false;
    bool fondoBoton = false; // the system's button-face colour
};
inline constexpr std::uint32_t kVerdePalido = 0xE0FFE0, kAzulMarino = 0x000080, kPlata = 0xC0C0C0, kAguamarina = 0x00FFFF,
                               kBlanco = 0xFFFFFF, kAzul = 0x0000FF;
// Row 0 holds the headers, row 1 the counts; texto_fila1 is the row-1 text of
// the cell's column.
DibujoCelda DibujoCeldaPremios(int fila, const std::string& texto_fila1, bool habilitada);

} // namespace brovena
