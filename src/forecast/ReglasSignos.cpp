/*
 * Turns percentages of the signs 1, X and 2, or of four goal classes, into choices: the likeliest
 * sign, the best one still free, the order in which matches get triples and doubles, and whether
 * several forecasts agree. Signs are coded 1, 2 (X) and 3 (the 2), with 0 for no sign. The
 * functions keep no state between calls; a few helpers for seeds, text and positions close the
 * set.
 */
#include "forecast/ReglasSignos.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

namespace brovena {

int SignoMasProbable(int p1, int pX, int p2)
{
    if (p1 == 0 && pX == 0 && p2 == 0)
        return 0;
    return SencilloMasProbable(p1, pX, p2) + 1;
}

int SignoMarcado(int p1, int pX, int p2)
{
    const int s = SignoMasProbable(p1, pX, p2);
    return s == 0 ? 1 : s;
}

// Sign 1 wins its ties, but X and 2 level above it both pass: 20, 40, 40 gives true for signs 2
// and 3.
bool SignoFavorito(int signo, int p1, int pX, int p2)
{
    switch (signo) {
    case 1: return p1 >= pX && p1 >= p2;
    case 2: return pX > p1 && pX >= p2;
    case 3: return p2 > p1 && p2 >= pX;
    default: return false;
    }
}

int MejorSignoLibre(int p1, int pX, int p2, bool con1, bool conX, bool con2)
{
    const struct {
        int signo, valor;
        bool tiene;
    } candidatos[3] = {{3, p2, con2}, {2, pX, conX}, {1, p1, con1}};
    // Starting from 0 with a strict comparison, a free sign at 0% is never chosen, and a tie goes
    // to the earlier candidate: 2, then X, then 1. With 40, 30, 30 and 1 already taken the answer
    // is 3.
    int signo = 0, mayor = 0;
    for (const auto& c : candidatos)
        if (!c.tiene && c.valor > mayor) {
            mayor = c.valor;
            signo = c.signo;
        }
    return signo;
}

int PrimeraClaseMayor(const std::array<std::int16_t, 4>& f)
{
    int k = 0;
    for (int j = 1; j < 4; ++j)
        if (f[std::size_t(j)] > f[std::size_t(k)])
            k = j;
    return k;
}

std::uint8_t ClasePlenoProbable(const std::array<std::int16_t, 4>& f)
{
    // 4 lies outside the classes 0 to 3 and marks a match without percentages, which
    // PrimeraClaseMayor alone would report as class 0.
    if (f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 0)
        return 4;
    return std::uint8_t(PrimeraClaseMayor(f));
}

void OrdenesSistemaAutomatico(const PorcentajesSignos& activo, std::array<std::uint16_t, 17>& triples,
                              std::array<std::uint16_t, 17>& dobles)
{
    triples.fill(0);
    dobles.fill(0);
    int amplitud[15] = {}, ventaja[15] = {};
    int n = 0;
    for (int m = 1; m <= 14; ++m) {
        const auto& f = activo[std::size_t(m)];
        const int p1 = f[0], pX = f[1], p2 = f[2];
        if (p1 == 0 && pX == 0 && p2 == 0)
            continue;
        // Entries fill from index 1 without gaps; matches lacking percentages are left out and the
        // tail stays 0.
        ++n;
        triples[std::size_t(n)] = dobles[std::size_t(n)] = std::uint16_t(m);
        amplitud[n] = std::abs(p1 - pX) + std::abs(p1 - p2) + std::abs(pX - p2);
        const int mayor = std::max({p1, pX, p2}), menor = std::min({p1, pX, p2});
        // The subtraction leaves the middle value, so this is the lead of the first sign over the
        // second. For 50, 30, 20 it is 50 - 30 = 20, while amplitud is 20 + 30 + 10 = 60.
        ventaja[n] = mayor - (p1 + pX + p2 - mayor - menor);
    }
    // Ascending selection sort, the most even matches first. Values move along with their matches,
    // so each list needs its own array; equal values may not keep matchday order.
    auto ordenar = [n](std::array<std::uint16_t, 17>& orden, int* valor) {
        for (int i = 1; i <= n; ++i) {
            int j = i;
            for (int k = i + 1; k <= n; ++k)
                if (valor[k] < valor[j])
                    j = k;
            std::swap(orden[std::size_t(i)], orden[std::size_t(j)]);
            std::swap(valor[i], valor[j]);
        }
    };
    ordenar(triples, amplitud);
    ordenar(dobles, ventaja);
}

int SignoConcordante(const std::vector<std::array<int, 3>>& filas)
{
    // -1 means no row seen yet and is the result for an empty list. A disagreement or a row
    // without percentages sets 0, which no later row can change.
    int valor = -1;
    for (const auto& f : filas) {
        const int s = SignoMasProbable(f[0], f[1], f[2]);
        if (valor == -1)
            valor = s;
        else if (valor != 0 && s != valor)
            valor = 0;
    }
    return valor;
}

std::uint32_t AzarPronosticos::SemillaNueva()
{
    std::random_device dispositivo;
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch().count();
    // Mixing in both halves of the clock count keeps seeds varying even where random_device is
    // deterministic.
    return dispositivo() ^ std::uint32_t(ahora) ^ std::uint32_t(std::uint64_t(ahora) >> 32);
}

std::string DosCifras(int porcentaje)
{
    if (porcentaje >= 0 && porcentaje < 10)
        return "0" + std::to_string(porcentaje);
    return std::to_string(porcentaje);
}

int PosicionCuota(int columna, int longitud)
{
    static constexpr int kBase[5] = {0, 370, 443, 515, 588};
    static constexpr int kDesplazamiento[5] = {0, 0, 3, 5, 8};
    const int c = columna < 1 ? 1 : (columna > 4 ? 4 : columna);
    const int l = longitud < 1 ? 1 : (longitud > 4 ? 4 : longitud);
    // Longer text starts further left: column 2 with 3 characters gives 443 - 5 = 438. Both
    // arguments are clamped to 1..4, so slot 0 of the tables is never read.
    return kBase[c] - kDesplazamiento[l];
}

} // namespace brovena
