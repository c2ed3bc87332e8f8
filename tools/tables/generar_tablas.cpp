// Writes the shipped tables of the bet model into the given Dat folder:
//
//   ApuestasMD.prq  u16 [doubles 0-14][triples 0-14]: columns of a direct
//                   multiple, 2^d 3^t; 0 where d + t > 14 or the count does
//                   not fit a signed 16-bit entry (the program computes those).
//   PremiosMD.prq   u16 [failed singles 0-4][failed doubles 0-4][doubles 0-14]
//                   [triples 0-14][category 0-5]: columns of the development
//                   with 15 - c hits, 2^fd * sum over i + j = c - 1 - fs - fd of
//                   C(d - fd, i) C(t, j) 2^j.
//   DiSigNulos.prq  i32 [a 0-14][f 0-14][k 1-14]: columns at exactly k failures
//                   from a base column with a matches of one annulled sign and
//                   f fixed, sum over j of C(a, j) C(14 - a - f, k - j) 2^(k - j).
//
// All little-endian, without header.
#include "platform/Binario.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

std::int64_t Combinaciones(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

std::int64_t Potencia(int base, int e)
{
    std::int64_t r = 1;
    while (e-- > 0)
        r *= base;
    return r;
}

brovena::EscritorBinario ApuestasMD()
{
    brovena::EscritorBinario w;
    for (int d = 0; d <= 14; ++d)
        for (int t = 0; t <= 14; ++t) {
            std::int64_t n = d + t <= 14 ? Potencia(2, d) * Potencia(3, t) : 0;
            w.U16(n <= 32767 ? std::uint16_t(n) : 0);
        }
    return w;
}

brovena::EscritorBinario PremiosMD()
{
    brovena::EscritorBinario w;
    for (int fs = 0; fs <= 4; ++fs)
        for (int fd = 0; fd <= 4; ++fd)
            for (int d = 0; d <= 14; ++d)
                for (int t = 0; t <= 14; ++t)
                    for (int c = 0; c <= 5; ++c) {
                        std::int64_t n = 0;
                        int fallos = c - 1 - fs - fd;
                        if (d + t <= 14 && fallos >= 0) {
                            for (int j = 0; j <= fallos; ++j)
                                n += Combinaciones(d - fd, fallos - j) * Combinaciones(t, j) * Potencia(2, j);
                            n *= Potencia(2, fd);
                        }
                        if (n > 0xFFFF)
                            throw std::runtime_error("prize count beyond 16 bits");
                        w.U16(std::uint16_t(n));
                    }
    return w;
}

brovena::EscritorBinario DiSigNulos()
{
    brovena::EscritorBinario w;
    for (int a = 0; a <= 14; ++a)
        for (int f = 0; f <= 14; ++f)
            for (int k = 1; k <= 14; ++k) {
                std::int64_t n = 0;
                if (a + f <= 14)
                    for (int j = 0; j <= k; ++j)
                        n += Combinaciones(a, j) * Combinaciones(14 - a - f, k - j) * Potencia(2, k - j);
                w.I32(std::int32_t(n));
            }
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Dat folder>\n", argv[0]);
        return 2;
    }
    const std::string dat = argv[1];
    struct {
        const char* nombre;
        brovena::EscritorBinario datos;
    } tablas[] = {{"ApuestasMD.prq", ApuestasMD()}, {"PremiosMD.prq", PremiosMD()}, {"DiSigNulos.prq", DiSigNulos()}};
    for (const auto& t : tablas)
        if (!t.datos.Guardar(dat + "/" + t.nombre)) {
            std::fprintf(stderr, "cannot write %s/%s\n", dat.c_str(), t.nombre);
            return 1;
        }
    return 0;
}
