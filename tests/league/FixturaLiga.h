#pragma once
// Small seasons for the league windows: a double round robin of n teams whose
// first matchdays are played.
#include "support/FixturaTemporada.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brovena::prueba {

// Teams <prefijo>01 .. <prefijo>n. Matchdays 1..jugadas have results, the
// others are not played. Match m of matchday j is refereed by "Arb<j>-<m>",
// except the first match of every matchday, which has no referee. With an odd
// count one team rests each matchday.
inline DivisionLiga Liguilla(int n, int jugadas, const std::string& prefijo = "Equipo")
{
    DivisionLiga d;
    for (int i = 1; i <= n; ++i)
        d.equipos.push_back(prefijo + (i < 10 ? "0" : "") + std::to_string(i));
    const int m = n % 2 ? n + 1 : n; // with a rest slot
    std::vector<int> giro;
    for (int i = 0; i < m; ++i)
        giro.push_back(i);
    std::vector<JornadaLiga> ida;
    for (int r = 0; r < m - 1; ++r) {
        JornadaLiga jornada;
        for (int i = 0; i < m / 2; ++i) {
            int a = giro[std::size_t(i)], b = giro[std::size_t(m - 1 - i)];
            if (a >= n || b >= n)
                continue; // the resting team
            if ((r + i) % 2)
                std::swap(a, b);
            jornada.push_back({d.equipos[std::size_t(a)], d.equipos[std::size_t(b)], -1, -1});
        }
        ida.push_back(jornada);
        std::rotate(giro.begin() + 1, giro.end() - 1, giro.end());
    }
    d.jornadas = ida;
    for (const JornadaLiga& j : ida) {
        JornadaLiga vuelta;
        for (const PartidoLiga& p : j)
            vuelta.push_back({p.visitante, p.local, -1, -1});
        d.jornadas.push_back(vuelta);
    }
    for (int j = 0; j < int(d.jornadas.size()); ++j)
        for (int k = 0; k < int(d.jornadas[std::size_t(j)].size()); ++k) {
            PartidoLiga& p = d.jornadas[std::size_t(j)][std::size_t(k)];
            if (k > 0)
                p.arbitro = "Arb" + std::to_string(j + 1) + "-" + std::to_string(k + 1);
            if (j < jugadas) {
                p.gl = std::int16_t((j * 7 + k * 3) % 4);
                p.gv = std::int16_t((j * 5 + k) % 3);
            }
        }
    return d;
}

} // namespace brovena::prueba
