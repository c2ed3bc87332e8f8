#pragma once
// A hand-laid Quiniela matchday file Dat/T<ss>/Qu<ss><jj>.prq for tests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brovena::prueba {

struct FilaJornada {
    std::string local, visitante;
    std::int8_t division = 1, ronda = 10;
};

// The matchday file Dat/T<ss>/Qu<ss><jj>.prq with these rows (1 to 15).
inline std::vector<std::uint8_t> ArchivoJornada(const std::vector<FilaJornada>& filas)
{
    std::vector<std::uint8_t> b(1279, 0);
    for (std::size_t i = 0; i < 15; ++i) {
        const std::size_t r = 83 * i;
        b[r] = std::uint8_t(i + 1);
        b[r + 53] = 4;
        if (i >= filas.size())
            continue;
        std::memcpy(&b[r + 1], filas[i].local.data(), std::min<std::size_t>(15, filas[i].local.size()));
        std::memcpy(&b[r + 17], filas[i].visitante.data(), std::min<std::size_t>(15, filas[i].visitante.size()));
        b[r + 53] = std::uint8_t(filas[i].division);
        b[r + 54] = std::uint8_t(filas[i].ronda);
    }
    return b;
}

// Fifteen rows "L<i>" - "V<i>".
inline std::vector<FilaJornada> FilasSimples()
{
    std::vector<FilaJornada> f;
    for (int i = 1; i <= 15; ++i)
        f.push_back({"L" + std::to_string(i), "V" + std::to_string(i)});
    return f;
}

} // namespace brovena::prueba

namespace brovena::prueba {

struct PartidoJornadaQG {
    std::uint8_t liga = 1;
    std::string local, visitante;
    std::uint8_t division = 1, ronda = 10;
};

// The Quinigol matchday file Dat/T<ss>/QuG<ss><jj>.prq with these matches (1
// to 6) of their leagues, and the other-competition flags of slots 1 to 12
// (banderas[i] for slot i + 1).
inline std::vector<std::uint8_t> ArchivoJornadaQuiniGol(const std::vector<PartidoJornadaQG>& partidos,
                                                        const std::vector<std::uint8_t>& banderas = {})
{
    std::vector<std::uint8_t> b(874, 0);
    for (std::size_t m = 0; m < 6 && m < partidos.size(); ++m) {
        const std::size_t r = 140 * m;
        const PartidoJornadaQG& p = partidos[m];
        b[r] = p.liga;
        std::memcpy(&b[r + 1], p.local.data(), std::min<std::size_t>(15, p.local.size()));
        std::memcpy(&b[r + 17], p.visitante.data(), std::min<std::size_t>(15, p.visitante.size()));
        b[r + 53] = p.division;
        b[r + 54] = p.ronda;
    }
    std::copy_n(banderas.begin(), std::min<std::size_t>(12, banderas.size()), b.begin() + 844);
    return b;
}

} // namespace brovena::prueba
