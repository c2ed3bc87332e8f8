#pragma once
// The own-forecast tables: owned by the main window, filled by the forecast
// generator, read by the bet editors and handed on to the match comparison.
#include <array>
#include <cstdint>
#include <string>

namespace brovena {

// p1, pX, p2 of one match, whole percentages. The main window keeps 16 rows
// (row k = match k).
using FilaPronostico = std::array<std::uint16_t, 3>;

// Goal classes 0, 1, 2, M (0 to 3) of a forecast; 4 = no forecast.
using PronosticoGoles = std::array<std::uint8_t, 4>;

// ConfianzaPronostico: the confidence of the forecast of match k at entry k
// (0 unused), 17 single-precision entries.
inline constexpr int kFilasConfianza = 17;
using TablaConfianza = std::array<float, kFilasConfianza>;

// Final-score counts: per match (row 0 unused) six 4 x 4 grids, block index
// 4 x grid + home goal class, entry = away goal class.
using BloqueResultados = std::array<std::uint16_t, 4>;
using FilaResultados = std::array<BloqueResultados, 24>;
using TablaResultadosPartidos = std::array<FilaResultados, 16>;

// The exact score chosen for one match: [home goal class][away goal class],
// 1 in the chosen cell and 0 elsewhere.
using MarcadorPleno = std::array<std::array<std::uint8_t, 4>, 4>;

// One percentage source of the bet editor: rows 1 to 14 p1, pX, p2 of the
// matches (columns 0 to 2); rows 15 and 16 the goal classes 0, 1, 2, M of the
// Pleno al 15 home and away side (the odds keep p1, pX, p2 of match 15 in row
// 15). Row 0 is not used; a row of zeros means no data.
using PorcentajesSignos = std::array<std::array<std::int16_t, 4>, 17>;
// Odds texts [match 1..15][bookmaker 1..4][sign 0..2]; index 0 not used.
using TextosCuotas = std::array<std::array<std::array<std::string, 3>, 5>, 16>;

static_assert(sizeof(TablaConfianza) == 17 * 4);
static_assert(sizeof(MarcadorPleno) == 16);
static_assert(sizeof(TablaResultadosPartidos) == 16 * 24 * 4 * 2);

} // namespace brovena
