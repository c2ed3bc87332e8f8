#pragma once
// What the weighted local searches for covers (the matrix search of
// Matrices.h and the search of Cubiertas.h) keep of every element and of
// every slot, and how a slot's candidate leaves and comes in. D, the search,
// gives Recorrer(candidate, f): f(x) for every element x the candidate covers.
#include <cstdint>
#include <limits>
#include <vector>

#include "Hilos.h"

namespace brovena::reducciones {

template <class D> struct Cobertura {
    // What a step reads and writes of an element, on one cache line: how many
    // slots cover it, the xor of those slots, and its weight: that of a
    // covered element, or for an uncovered one its weight less the step it was
    // left uncovered at (an uncovered element weighs one more after each step).
    struct Elemento {
        std::int64_t peso;
        std::int32_t cob;
        std::int32_t xo;
    };
    std::vector<Elemento> el;
    std::vector<std::int32_t> posF;    // place in faltan, or -1
    std::vector<std::uint32_t> faltan; // the uncovered elements
    std::vector<std::int64_t> perdida; // per slot: weight only it covers
    std::int64_t paso = 0;
    int K = 0;                         // the slots
    std::vector<std::uint32_t> ranura; // each slot's candidate
    std::vector<std::int32_t> enS;     // per candidate: its slot + 1, or 0
    std::vector<std::int64_t> quitado; // per candidate: step it last left a slot
    std::vector<std::int64_t> puesto;  // per slot: step it was last filled

    // One element x less covered by slot r (x uncovered, or covered by one
    // slot only, keeps its loss right); the weight it leaves uncovered.
    std::int64_t Descubrir(std::uint32_t x, int r)
    {
        const int c = --el[x].cob;
        el[x].xo ^= r;
        if (c == 0) {
            const std::int64_t w = el[x].peso;
            perdida[std::size_t(r)] -= w;
            posF[x] = int(faltan.size());
            faltan.push_back(x);
            el[x].peso = w - paso;
            return w;
        }
        if (c == 1)
            perdida[std::size_t(el[x].xo)] += el[x].peso;
        return 0;
    }
    // One element x more covered by slot r; the weight it covers.
    std::int64_t Cubrir(std::uint32_t x, int r)
    {
        const int c = el[x].cob++;
        std::int64_t cubierto = 0;
        if (c == 0) {
            const int i = posF[x];
            const std::uint32_t ultimo = faltan.back();
            faltan[std::size_t(i)] = ultimo;
            posF[ultimo] = i;
            faltan.pop_back();
            posF[x] = -1;
            cubierto = el[x].peso += paso;
            perdida[std::size_t(r)] += cubierto;
        } else if (c == 1) {
            perdida[std::size_t(el[x].xo)] -= el[x].peso;
        }
        el[x].xo ^= r;
        return cubierto;
    }

    void Quitar(int r)
    {
        const std::uint32_t s = ranura[std::size_t(r)];
        Yo().Recorrer(s, [&](std::uint32_t x) { Descubrir(x, r); });
        perdida[std::size_t(r)] = 0;
        enS[s] = 0;
        quitado[s] = paso;
    }

    void Poner(int r, std::uint32_t s)
    {
        perdida[std::size_t(r)] = 0;
        Yo().Recorrer(s, [&](std::uint32_t x) { Cubrir(x, r); });
        ranura[std::size_t(r)] = s;
        enS[s] = r + 1;
        puesto[std::size_t(r)] = paso;
    }

    // The slot to take out: the one whose candidate loses least of `muestras`
    // drawn (every slot in order where todas), not one filled the step before
    // (with more than two slots); the oldest of equal losses.
    int Saliente(Azar& azar, int muestras, bool todas)
    {
        int r = 0;
        if (K <= 1)
            return r;
        std::int64_t menor = std::numeric_limits<std::int64_t>::max(), edad = 0;
        for (int i = 0; i < muestras; ++i) {
            const int c = todas ? i : int(azar.Menor(std::uint32_t(K)));
            if (puesto[std::size_t(c)] == paso - 1 && K > 2)
                continue;
            const std::int64_t l = perdida[std::size_t(c)];
            if (l < menor || (l == menor && puesto[std::size_t(c)] < edad)) {
                menor = l;
                edad = puesto[std::size_t(c)];
                r = c;
            }
        }
        return r;
    }

    // Once everything is covered: the slot that loses least leaves and the
    // last slot takes its place, one slot fewer.
    void SoltarMenor()
    {
        int r = 0;
        for (int i = 1; i < K; ++i)
            if (perdida[std::size_t(i)] < perdida[std::size_t(r)])
                r = i;
        Quitar(r);
        const int ultimo = K - 1;
        if (r != ultimo) {
            const std::uint32_t s = ranura[std::size_t(ultimo)];
            Yo().Recorrer(s, [&](std::uint32_t x) { el[x].xo ^= ultimo ^ r; });
            ranura[std::size_t(r)] = s;
            enS[s] = r + 1;
            perdida[std::size_t(r)] = perdida[std::size_t(ultimo)];
            puesto[std::size_t(r)] = puesto[std::size_t(ultimo)];
        }
        --K;
        ranura.resize(std::size_t(K));
        perdida.resize(std::size_t(K));
        puesto.resize(std::size_t(K));
    }

private:
    D& Yo() { return static_cast<D&>(*this); }
};

} // namespace brovena::reducciones
