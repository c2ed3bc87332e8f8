#pragma once
// Bets and results written as text for the scrutiny tests.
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

} // namespace brovena::prueba
