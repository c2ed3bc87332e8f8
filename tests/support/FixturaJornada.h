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
