/*
 * Holds developed bets as one block of 13-byte rows and fills such a list from a multiple. Both
 * constructors size the block through Reservar and differ in how much they zero.
 * DesarrollarMultipleQG counts the combinations first, so the list is allocated once, and then
 * writes the rows in order.
 */
#include "quinigol/Claseapuestasqg.h"

#include <cstring>

void MTApuestasQG::Reservar(std::int32_t n)
{
    ultima_ = n < 0 ? 0 : n;
    // Millions of rows: large pages are asked for before the rows are first
    // written, so the list costs a few page faults instead of thousands.
    const std::size_t bytes = (std::size_t(ultima_) + 1) * kAncho;
    // Allocates without writing, so data() is the final block when large pages are requested; the
    // resize below must not come first.
    filas_.reserve(bytes);
    brovena::PedirPaginasGrandes(filas_.data(), bytes);
    filas_.resize(bytes);
}

MTApuestasQG::MTApuestasQG(std::int32_t n)
{
    Reservar(n);
    std::memset(filas_.data(), 0, filas_.size());
}

MTApuestasQG::MTApuestasQG(std::int32_t n, SinBorrar)
{
    Reservar(n);
    std::memset(filas_.data(), 0, kAncho);
}

void MTApuestasQG::Truncar(std::int32_t n)
{
    if (n < 0 || n >= ultima_)
        return;
    ultima_ = n;
    filas_.resize((std::size_t(n) + 1) * kAncho);
}

namespace brovena {

std::unique_ptr<MTApuestasQG> DesarrollarMultipleQG(const GolesQG& goles)
{
    // At most 4^12 = 16,777,216 bets, which fits the row type. A slot without marks makes the
    // product 0, and the list has only row 0.
    std::int64_t total = 1;
    std::array<std::array<char, 4>, 13> g{};
    std::array<int, 13> n{};
    for (int t = 1; t <= 12; ++t) {
        for (int k = 0; k < 4; ++k)
            if (goles[std::size_t(t)] & (1u << k))
                g[std::size_t(t)][std::size_t(n[std::size_t(t)]++)] = char('0' + k);
        total *= n[std::size_t(t)];
    }
    auto lista = std::make_unique<MTApuestasQG>(std::int32_t(total));
    if (total == 0)
        return lista;
    std::array<int, 13> j{};
    char fila[MTApuestasQG::kAncho] = {};
    for (int t = 1; t <= 12; ++t)
        fila[t] = g[std::size_t(t)][0];
    for (std::int32_t r = 1;; ++r) {
        std::memcpy(lista->Fila(r), fila, MTApuestasQG::kAncho);
        // Works like an odometer: slot 12 advances first and a wrap to 0 carries to the slot
        // before. With slot 11 marked 0,1 and slot 12 marked 1,3, they run 01, 03, 11, 13. A carry
        // past slot 1 leaves t at 0 and ends the loop, with r equal to total.
        int t = 12;
        for (; t >= 1; --t) {
            int& i = j[std::size_t(t)];
            i = i + 1 < n[std::size_t(t)] ? i + 1 : 0;
            fila[t] = g[std::size_t(t)][std::size_t(i)];
            if (i != 0)
                break;
        }
        if (t < 1)
            break;
    }
    return lista;
}

} // namespace brovena
