/*
 * Turns a print request into the positions of the marks on each ticket page. MarcasPagina leads:
 * it takes the calibration through CopiaDe, uses the caller's marks table or fills one from the
 * bets of that page, and hands it to MarcasQuiniela or MarcasQuiniGol. Those walk the ticket row
 * by row, adding a fixed step to y, and return points without drawing. No state is kept between
 * calls, so pages can be asked for in any order.
 */
#include "scrutiny/Boleto.h"

#include "model/Claseapuestas.h"
#include "quinigol/Claseapuestasqg.h"

#include <algorithm>

namespace brovena {

int ApuestasPorPagina(const SolicitudImpresion& s)
{
    return s.quiniela ? 8 : 6;
}

std::int32_t PaginasDe(std::int64_t apuestas, int por_pagina)
{
    if (apuestas <= 0 || por_pagina <= 0)
        return 0;
    // Rounds up: 17 bets at 8 a page give (17 + 7) / 8 = 3 pages.
    return std::int32_t((apuestas + por_pagina - 1) / por_pagina);
}

CopiaCalibracion CopiaDe(const CoordenadasImpresion& k)
{
    // Any nonzero orientation byte counts as landscape, which keeps the index within the two-entry
    // origin arrays.
    const int o = k.Orientacion ? 1 : 0;
    CopiaCalibracion c;
    c.xa = k.OrigenXA[o];
    c.ya = k.OrigenYA[o];
    c.xb = k.OrigenXB[o];
    c.yb = k.OrigenYB[o];
    c.ex = k.EspacioColumnas;
    c.ey = k.EspacioFilas;
    c.d = k.DesplDirecta;
    c.r = k.DesplReducida;
    c.c = k.DesplCondicion;
    c.e = k.DesplElige8;
    return c;
}

std::vector<PuntoMarca> MarcasQuiniela(const MarcasBoleto& m, int tipo, bool elige8, const CopiaCalibracion& k, int w,
                                       int h, bool todas)
{
    const bool grupo_b = tipo == 3 || tipo == 4;
    const int x0 = grupo_b ? k.xb : k.xa;
    const int s = w + k.ex, t = h + k.ey;
    std::vector<PuntoMarca> r;
    int y = grupo_b ? k.yb : k.ya;
    // y is captured by reference, so each mark lands on the row the loop has reached.
    auto marca = [&](int fila, int celda, int x) {
        if (todas || m[fila][celda])
            r.push_back({x, y});
    };
    const bool e8 = elige8 && (tipo == 1 || tipo == 2);
    for (int fila = 1; fila <= 15; ++fila, y += t) {
        if (tipo == 1 || tipo == 5 || tipo == 2) {
            if (fila <= 14) {
                // A type 2 ticket carries its signs in the first column only, cells 1 to 3; types
                // 1 and 5 use all eight columns.
                const int celdas = tipo == 2 ? 3 : 24;
                for (int c = 1; c <= celdas; ++c)
                    marca(fila, c, x0 + (c - 1) * s);
                // The Elige8 box stands right of the 24 sign boxes: with x0 = 5, s = 12 and k.e =
                // 4 it is at 5 + 288 + 4 = 297.
                if (e8)
                    marca(fila, 43, x0 + 24 * s + k.e);
                if (tipo == 2) {
                    // With Elige8 on, its box takes the first place after the signs, so the
                    // doubles column moves right by k.e and the triples column follows one step
                    // later instead of two.
                    const int xd = x0 + 24 * s + k.d + (e8 ? k.e : 0);
                    marca(fila, 25, xd);
                    if (fila <= 9)
                        marca(fila, 26, xd + (e8 ? s : 2 * s));
                }
            } else {
                // Row 15 reuses the sign grid: home goals fall under cells 8 to 11 and away goals
                // under cells 21 to 24.
                for (int g = 0; g < 4; ++g)
                    marca(15, g, x0 + (7 + g) * s);
                for (int g = 0; g < 4; ++g)
                    marca(15, 10 + g, x0 + (20 + g) * s);
            }
        } else if (grupo_b) {
            // In group B the Pleno boxes lie left of the origin, home goals beside row 14 and away
            // goals beside row 15, though the table keeps both in its row 15. Goal 0 is at x0 -
            // k.r - 4 * s and M at x0 - k.r - s.
            if (fila == 14)
                for (int g = 0; g < 4; ++g)
                    marca(15, g, x0 - k.r - (4 - g) * s);
            if (fila == 15) {
                for (int g = 0; g < 4; ++g)
                    marca(15, 10 + g, x0 - k.r - (4 - g) * s);
                // Cells 1 to 3 of row 15 are Pleno goals, not signs; going on would draw them
                // again as the signs of a match.
                continue;
            }
            for (int c = 1; c <= 3; ++c)
                marca(fila, c, x0 + (c - 1) * s);
            marca(fila, 25, x0 + 3 * s + k.r);
            marca(fila, 26, x0 + 4 * s + k.r);
            marca(fila, 27, x0 + 5 * s + 2 * k.r);
            if (tipo == 4 && (fila == 6 || fila == 8 || fila == 10))
                for (int v = 1; v <= 15; ++v)
                    marca(fila, 27 + v, x0 + 5 * s + 2 * k.r + k.c + (v - 1) * s);
        }
    }
    return r;
}

std::vector<PuntoMarca> MarcasQuiniGol(const MarcasBoletoQG& m, int metodo, const CopiaCalibracion& k, int w, int h,
                                       bool todas)
{
    const int x0 = k.xa;
    const int s = w + k.ex, t = h + k.ey;
    std::vector<PuntoMarca> r;
    int y = k.ya;
    for (int fila = 1; fila <= 12; ++fila, y += t) {
        auto marca = [&](int celda, int x) {
            if (todas || m[fila][celda])
                r.push_back({x, y});
        };
        for (int c = 1; c <= 24; ++c)
            marca(c, x0 + (c - 1) * s);
        // The three count columns are spaced by k.d alone: with k.d = 20 they start 20, 40 and 60
        // pixels after the sign grid. Rows beyond 7 and 6 have no box and are skipped even when
        // marked.
        if (metodo == 2) {
            marca(25, x0 + 24 * s + k.d);
            if (fila <= 7)
                marca(26, x0 + 24 * s + 2 * k.d);
            if (fila <= 6)
                marca(27, x0 + 24 * s + 3 * k.d);
        }
    }
    return r;
}

MarcasBoleto MarcasDesarrollo(std::uint8_t pleno_local, std::uint8_t pleno_visitante)
{
    MarcasBoleto m{};
    // A class of 4 or more marks nothing, which keeps the write inside the four goal cells.
    if (pleno_local < 4)
        m[15][pleno_local] = 1;
    if (pleno_visitante < 4)
        m[15][10 + pleno_visitante] = 1;
    return m;
}

void LlenarPaginaDesarrollo(MarcasBoleto& m, const MTApuestas& a, std::int32_t n, std::int64_t base)
{
    const std::int64_t filas = std::min<std::int64_t>(n, a.UltimaFila());
    for (int r = 1; r <= 14; ++r) {
        for (int j = 1; j <= 8; ++j) {
            // Cells are cleared before the range test, so a reused table keeps nothing from an
            // earlier page. With 10 bets and base 8, columns 1 and 2 are filled and 3 to 8 stay
            // blank. Row 15 is not touched, so the Pleno marks survive.
            m[r][3 * j - 2] = m[r][3 * j - 1] = m[r][3 * j] = 0;
            const std::int64_t apuesta = base + j;
            if (apuesta < 1 || apuesta > filas)
                continue;
            switch (a.LeerSigno(int(apuesta), short(r))) {
            case 'a': m[r][3 * j - 2] = 1; break;
            case 'b': m[r][3 * j - 1] = 1; break;
            case 'c': m[r][3 * j] = 1; break;
            default: break;
            }
        }
    }
}

void LlenarPaginaListaQG(MarcasBoletoQG& m, const MTApuestasQG& a, std::int32_t n, std::int64_t base)
{
    const std::int64_t filas = std::min<std::int64_t>(n, a.UltimaFila());
    for (int fila = 1; fila <= 12; ++fila) {
        for (int c = 1; c <= 24; ++c)
            m[fila][c] = 0;
        for (int columna = 1; columna <= 6; ++columna) {
            const std::int64_t apuesta = base + columna;
            if (apuesta < 1 || apuesta > filas)
                continue;
            const char g = a.GetSigno(std::int32_t(apuesta), short(fila));
            // Column 3 with goal '2' marks cell 4 * 2 + 2 + 1 = 11.
            if (g >= '0' && g <= '3')
                m[fila][4 * (columna - 1) + (g - '0') + 1] = 1;
        }
    }
}

std::vector<PuntoMarca> MarcasPagina(const SolicitudImpresion& s, const CoordenadasImpresion& k, int w, int h,
                                     std::int32_t pagina, bool calibracion)
{
    const CopiaCalibracion c = CopiaDe(k);
    // Page 2 of a Quiniela starts at base 8, so its first column is bet 9. The widening comes
    // before the product, which could otherwise overflow 32 bits.
    const std::int64_t base = std::int64_t(pagina - 1) * ApuestasPorPagina(s);
    if (s.quiniela) {
        if (calibracion)
            return MarcasQuiniela(MarcasBoleto{}, s.tipo, s.elige8, c, w, h, true);
        if (s.tipo == 5) {
            MarcasBoleto m = MarcasDesarrollo(s.plenoLocal, s.plenoVisitante);
            if (s.desarrollo)
                LlenarPaginaDesarrollo(m, *s.desarrollo, s.apuestas, base);
            return MarcasQuiniela(m, 5, false, c, w, h, false);
        }
        // Without a marks table an empty one is used, and the page comes out with no marks.
        return MarcasQuiniela(s.marcas ? *s.marcas : MarcasBoleto{}, s.tipo, s.elige8, c, w, h, false);
    }
    if (calibracion)
        return MarcasQuiniGol(MarcasBoletoQG{}, s.metodo, c, w, h, true);
    if (s.lista) {
        MarcasBoletoQG m{};
        LlenarPaginaListaQG(m, *s.lista, s.apuestas, base);
        // Method 0 leaves out the count columns, which a generated list does not fill.
        return MarcasQuiniGol(m, 0, c, w, h, false);
    }
    return MarcasQuiniGol(s.marcasQG ? *s.marcasQG : MarcasBoletoQG{}, s.metodo, c, w, h, false);
}

std::vector<std::vector<PuntoMarca>> MarcasTrabajos(const SolicitudImpresion& s, const CoordenadasImpresion& k, int w,
                                                    int h, std::int32_t primera, std::int32_t ultima)
{
    std::vector<std::vector<PuntoMarca>> r;
    for (std::int32_t p = primera; p <= ultima; ++p)
        r.push_back(MarcasPagina(s, k, w, h, p, false));
    return r;
}

std::string CasillasInexistentes(const SolicitudImpresion& s)
{
    std::string aviso;
    auto falta = [&](int n, const char* que) {
        aviso += "El boleto no tiene casilla para " + std::to_string(n) + " " + que + ": no se marcara.\n";
    };
    // These row limits mirror the ones in MarcasQuiniela and MarcasQuiniGol; a change there must
    // be made here too, or the notice and the printed ticket would disagree.
    if (s.quiniela && s.tipo == 2 && s.marcas) {
        for (int n = 10; n <= 14; ++n)
            if ((*s.marcas)[n][26])
                falta(n, "triples");
    }
    if (!s.quiniela && s.metodo == 2 && s.marcasQG) {
        for (int n = 8; n <= 12; ++n)
            if ((*s.marcasQG)[n][26])
                falta(n, "triples");
        for (int n = 7; n <= 12; ++n)
            if ((*s.marcasQG)[n][27])
                falta(n, "cuadruples");
    }
    // Each notice ends in a line break, and the last one is dropped.
    if (!aviso.empty())
        aviso.pop_back();
    return aviso;
}

} // namespace brovena
