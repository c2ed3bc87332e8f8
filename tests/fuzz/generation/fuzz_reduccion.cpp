// A reduced system file developed onto signs: bytes 0-13 choose the signs of
// the 14 matches (low three bits), bytes 14-15 the room, the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "generation/Reducciones.h"

using namespace brovena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    if (n < 16)
        return 0;
    SignosCalculo s;
    for (int m = 1; m <= 14; ++m) {
        const int b = datos[m - 1] & 7;
        s.Poner(m, b & 1, b & 2, b & 4);
    }
    const int capacidad = (datos[14] | (datos[15] << 8)) % 2000;
    const std::vector<std::uint8_t> sistema(datos + 16, datos + n);
    const auto r = ExpandirReduccion(s, sistema, capacidad);
    if (r.generadas < 0 || r.generadas > capacidad || r.apuestas.UltimaFila() != r.generadas)
        std::abort();
    for (int k = 1; k <= r.generadas; ++k)
        for (int m = 1; m <= 14; ++m) {
            const char c = r.apuestas.LeerSigno(k, short(m));
            // Every sign written is one the match has chosen.
            if (s.NumSignos(m) > 0 && (c < 'a' || c > 'c' || !s.Tiene(m, c - 'a')))
                std::abort();
        }
    return 0;
}
