#pragma once
// The marks of a paper ticket and where each one is drawn.
//
// MarcasBoleto, the Quiniela ticket (16 rows of 44 cells, row 0 unused):
//   rows 1-14 (match r): cells 1-24 the signs of the eight columns (cell c is
//   column (c + 2) / 3, sign 1, X, 2 for (c - 1) % 3 = 0, 1, 2); cell 25 the
//   doubles and cell 26 the triples box of the count r (types 2-4); cell 27 the
//   match is in the reduction or the conditioned system (types 3, 4); cell 43
//   the match is one of the Elige8 (types 1, 2);
//   rows 6, 8, 10: cells 28-42 the condition boxes of a Condicionada, cell
//   27 + k the value k - 1 of its variants, X signs and 2 signs;
//   row 15: cells 0-3 the Pleno al 15 home goals 0, 1, 2, M, cells 10-13 away.
// MarcasBoletoQG, the Quinigol ticket (13 rows of 28 cells, row 0 unused):
//   rows 2m - 1 and 2m (home and away team of match m = 1-6): cell
//   4(c - 1) + g + 1 the goals g (0, 1, 2, 3 = M) of column c (1-6); a multiple
//   bet marks cell 25 in the row of its number of doubles (1-12), 26 of its
//   triples (1-7) and 27 of its quadruples (1-6).
// Both are plain contiguous byte tables: the editors hand theirs over as a
// pointer to the first byte (controls/Trabajos.h).
//
// A mark is the letter "X" with its top-left corner at its box, in printer
// pixels from the printable area's origin; W and H are the letter's width and
// height, s = W + column gap and t = H + row gap the steps between boxes.
#include "scrutiny/Calibracion.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class MTApuestas;
class MTApuestasQG;

namespace brovena {

inline constexpr int kFilasMarcas = 16, kCeldasMarcas = 44;
inline constexpr int kFilasMarcasQG = 13, kCeldasMarcasQG = 28;
using MarcasBoleto = std::array<std::array<std::uint8_t, kCeldasMarcas>, kFilasMarcas>;
using MarcasBoletoQG = std::array<std::array<std::uint8_t, kCeldasMarcasQG>, kFilasMarcasQG>;

struct PuntoMarca {
    int x = 0, y = 0;
    bool operator==(const PuntoMarca&) const = default;
};

// What a ticket window prints: a Quiniela bet of types 1 to 4 from its marks,
// the developed bets of a type 5, a Quinigol simple or multiple bet from its
// marks, or a generated Quinigol list. Nothing is owned.
struct SolicitudImpresion {
    bool quiniela = true;
    int tipo = 1;      // Quiniela bet type 1 to 5
    bool elige8 = false;
    int metodo = 0;    // Quinigol: 1 simple, 2 multiple, 0 a generated list
    const MarcasBoleto* marcas = nullptr;     // types 1 to 4
    const MarcasBoletoQG* marcasQG = nullptr; // methods 1 and 2
    const MTApuestas* desarrollo = nullptr;   // type 5: rows 1 to apuestas
    std::uint8_t plenoLocal = 0, plenoVisitante = 0; // type 5: classes 0-3 of the Pleno al 15
    const MTApuestasQG* lista = nullptr;      // Quinigol list: rows 1 to apuestas
    std::int32_t apuestas = 0;
};

// Bets on one ticket: eight Quiniela columns, six Quinigol ones.
int ApuestasPorPagina(const SolicitudImpresion& s);
// Pages of the bets, a remainder starting a page (0 bets: 0 pages).
std::int32_t PaginasDe(std::int64_t apuestas, int por_pagina);

// The working copy of the calibration: the origins of the chosen orientation.
struct CopiaCalibracion {
    int xa = 0, ya = 0, xb = 0, yb = 0;
    int ex = 0, ey = 0;          // column and row gaps
    int d = 0, r = 0, c = 0, e = 0; // Directa, Reducida, condition and Elige8 offsets
};
CopiaCalibracion CopiaDe(const CoordenadasImpresion& k);

// The marks of one Quiniela ticket of bet type tipo from its marks table,
// row by row; todas marks every box the ticket has (the calibration page).
std::vector<PuntoMarca> MarcasQuiniela(const MarcasBoleto& m, int tipo, bool elige8, const CopiaCalibracion& k, int w,
                                       int h, bool todas);
// The same for a Quinigol ticket; the multiple boxes only with metodo 2.
std::vector<PuntoMarca> MarcasQuiniGol(const MarcasBoletoQG& m, int metodo, const CopiaCalibracion& k, int w, int h,
                                       bool todas);

// The marks table of a type 5 ticket: the Pleno al 15 boxes of the two classes.
MarcasBoleto MarcasDesarrollo(std::uint8_t pleno_local, std::uint8_t pleno_visitante);
// Rows 1 to 14 of a type 5 page: column j takes bet base + j when it is one of
// the n bets ('a', 'b', 'c'; any other byte marks nothing).
void LlenarPaginaDesarrollo(MarcasBoleto& m, const MTApuestas& a, std::int32_t n, std::int64_t base);
// The cells 1 to 24 of a Quinigol list page: column c takes bet base + c.
void LlenarPaginaListaQG(MarcasBoletoQG& m, const MTApuestasQG& a, std::int32_t n, std::int64_t base);

// The marks of ticket page p (from 1) of a request; calibracion gives the
// calibration page, every box of the ticket, whatever the bets hold.
std::vector<PuntoMarca> MarcasPagina(const SolicitudImpresion& s, const CoordenadasImpresion& k, int w, int h,
                                     std::int32_t pagina, bool calibracion);
// The marks of every job of pages primera to ultima, one entry a ticket.
std::vector<std::vector<PuntoMarca>> MarcasTrabajos(const SolicitudImpresion& s, const CoordenadasImpresion& k, int w,
                                                    int h, std::int32_t primera, std::int32_t ultima);

// The count boxes the request marks but the ticket lacks (Directa triples from
// 10, Quinigol triples above 7, quadruples above 6), as a notice for the user;
// empty when every mark has its box.
std::string CasillasInexistentes(const SolicitudImpresion& s);

} // namespace brovena
