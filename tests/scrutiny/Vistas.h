#pragma once
// Bets and results written as text for the scrutiny tests.
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Fixturas.h"
#include "scrutiny/VistaApuesta.h"

#include <string>
#include <vector>

namespace brovena::prueba {

// Results from 14 signs "1", "X", "2" or "-" (not known) and the two Pleno
// classes '0'-'3' or 'n'.
inline ResultadosJornada Res(const std::string& signos, char local = 'n', char visitante = 'n')
{
    ResultadosJornada r = ResultadosDesconocidos();
    for (int m = 1; m <= 14; ++m) {
        const char s = signos[std::size_t(m - 1)];
        r[std::size_t(m)] = s == '1' ? 'a' : s == 'X' ? 'b' : s == '2' ? 'c' : 'n';
    }
    r[15] = local;
    r[16] = visitante;
    return r;
}

// A view whose grid columns are given as 14 cells each, cells separated by
// blanks ("1 X 2 1X 1X2 ..."), or as 14 single signs ("1X21...").
inline std::vector<std::string> Celdas(const std::string& columna)
{
    std::vector<std::string> c;
    if (columna.find(' ') == std::string::npos) {
        for (char s : columna)
            c.emplace_back(1, s);
        return c;
    }
    std::string actual;
    for (char s : columna + " ") {
        if (s == ' ') {
            c.push_back(actual == "-" ? "" : actual);
            actual.clear();
        } else {
            actual += s;
        }
    }
    return c;
}

inline VistaApuesta Vista(TipoQuiniela tipo, const std::vector<std::string>& columnas, int local = -1,
                          int visitante = -1)
{
    VistaApuesta v;
    v.tipo = tipo;
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        const auto celdas = Celdas(columnas[c]);
        for (int m = 1; m <= 14 && std::size_t(m) <= celdas.size(); ++m)
            v.PonerCelda(int(c) + 1, m, celdas[std::size_t(m - 1)]);
    }
    if (local >= 0)
        v.plenoLocal[std::size_t(local)] = true;
    if (visitante >= 0)
        v.plenoVisitante[std::size_t(visitante)] = true;
    return v;
}

// A Directa, a Reducida and a Condicionada of a matchday of season 5, each
// holding a column of 14 hits against its results (matches 1 to 14 of
// `signos`, or of `signosReducida`) and the Pleno al 15 1-M. The prize and
// system tables must be in the program folder.
struct TresMultiples {
    TQuinielaMD d;
    TQuinielaMR r;
    TQuinielaMC c;
    std::string signos = "11111111111111", signosReducida;

    explicit TresMultiples(std::uint16_t jornada = 12) : d(5, jornada), r(5, jornada), c(5, jornada)
    {
        for (int m = 1; m <= 14; ++m)
            MarcarSignos(d, m, m <= 2 ? "1X" : "1");
        Pleno(d);

        r.CargarApuestasMR();
        for (int m = 1; m <= 14; ++m)
            MarcarSignos(r, m, m <= 4 ? "1X2" : "1");
        for (int m = 1; m <= 4; ++m) {
            r.MarcarPartidoReduccion(std::int16_t(m));
            r.SumarTripleReduccion();
        }
        std::int8_t md, mt;
        r.ReduccionesPosibles(md, mt);
        r.CargarPronosticosMR();
        r.IdentificarReduccion();
        Pleno(r);
        // The results of matches 1-4 are those of the system's first column.
        signosReducida = signos;
        const std::string col = r.ColumnaPronosticos(1);
        for (int i = 0; i < 4; ++i)
            signosReducida[std::size_t(i)] = col[std::size_t(11 + i)];

        for (int m = 1; m <= 14; ++m)
            MarcarSignos(c, m, m <= 3 ? "1X2" : "1");
        for (int m = 1; m <= 3; ++m) {
            c.AnadirPartidoCondicionado(std::int16_t(m), 1, 1, 1);
            c.SumarPartidoConEquis();
            c.SumarPartidoConDos();
            c.SumarPartidoConEquisDos();
        }
        c.PonerCondicion(2, 0); // no X among the conditioned matches
        Pleno(c);
    }
    static void Pleno(TQuiniela& q)
    {
        const std::uint8_t uno[3] = {0, 1, 0}, m[3] = {0, 0, 0};
        q.PonerMarcas(15, TQuiniela::kColumnaPlenoLocal, uno);
        q.PonerMarcas(15, TQuiniela::kColumnaPlenoVisitante, m);
    }
};

} // namespace brovena::prueba
