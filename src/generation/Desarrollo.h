#pragma once
// The full development of d doubles and t triples, and the cover of errors
// within a maximum of failures.
//
// The development tables ApTD<d>T<t> are not shipped as files: each lists the
// 2^d 3^t combinations of d two-way letters ('a', 'b') and t three-way letters
// ('a', 'b', 'c') in lexicographic order, the last letter varying fastest, and
// is enumerated in memory in that same order. ApTD0T14 (every column of 14
// matches) is the universe of the cover of errors.
#include <cstdint>
#include <vector>

#include "generation/Avance.h"
#include "generation/Signos.h"
#include "model/Clasedistancias.h"

namespace brovena {

// The bytes of ApTD<d>T<t>: C columns of d + t letters, one after another.
std::vector<char> TablaDesarrollo(int dobles, int triples);

// Develops the bet into all its 2^d 3^t columns (d and t counted from the signs),
// in the order of its development table. A bet without doubles or triples gives
// its one column. Stopped through avance, the rows made so far are kept and
// cancelado is set. The columns may take the room of `sala`, a set no longer
// needed (memory in use is written at its speed, with no page faults).
ResultadoGeneracion GenerarDirecta(const SignosCalculo& signos, const Avance& avance = {}, MTApuestas sala = {});

// The covering-errors selection: for match m, anulados[m][1] and anulados[m][2]
// annul the first and the second alternative of its base sign (the first chosen
// sign in the order 1, X, 2; base 1: X and 2, base X: 1 and 2, base 2: 1 and X).
struct SignosAnulados {
    std::uint8_t a[15][3] = {};
    void Anular(int partido, int alternativa, bool si = true) { a[partido][alternativa] = si; }
    int NumFijos() const;       // matches with both alternatives annulled
    int NumUnaAnulada() const;  // matches with exactly one annulled
};

// The count table of DiSigNulos: [a][f][k] columns at exactly k failures with a
// matches of one annulled alternative and f fixed ones. tabla may be any object
// indexable as tabla[a][f][k].
template <class Tabla>
std::int64_t CalcularApuestasCubrirFallos(const Tabla& tabla, int una_anulada, int fijos, int max_fallos)
{
    std::int64_t n = 1;
    for (int k = 1; k <= max_fallos && k <= 14; ++k)
        n += tabla[una_anulada][fijos][k];
    return n;
}

// The expected count of a selection, from the editor's count table (a missing
// table counts 1: the editor reports it through TDistancias::Cargada).
std::int64_t CalcularApuestasCubrirFallos(const TDistancias& distancias, const SignosAnulados& anulados,
                                          int max_fallos);

// The same count straight from the combinatorics (the sum over j of
// C(a, j) C(14 - a - f, k - j) 2^(k - j)), to k = max_fallos.
std::int64_t ContarCubrirFallos(int una_anulada, int fijos, int max_fallos);
// C(n, k); 0 outside 0 <= k <= n.
std::int64_t Combinaciones(int n, int k);
// One entry of the count table: columns at exactly k failures.
std::int64_t EntradaDistancias(int una_anulada, int fijos, int k);

// Every column that differs from the base in at most max_fallos matches and uses
// no annulled sign, in the order of ApTD0T14. The set is sized by the exact count
// first, so it never grows beyond it.
ResultadoGeneracion GenerarCubrirFallos(const SignosCalculo& signos, const SignosAnulados& anulados,
                                        int max_fallos, const Avance& avance = {});

} // namespace brovena
