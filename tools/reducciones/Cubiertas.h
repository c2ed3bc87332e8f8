#pragma once
// A local search for covers: a set of at most K candidates such that every
// element of a problem is covered by one of them. Two problems use it:
//
// - the columns of a development (the whole-column search): every column is
//   both an element and a candidate, a candidate covers the columns within r of
//   it, and the search starts from a code already at hand (the library's
//   system of the cell) and takes one column away each time it covers;
// - the syndromes of a coupled matrix code (Matrices.h): the candidates are the
//   elements of G, the elements to cover are the syndromes each way the coupled
//   doubles can stand (one copy of G for each), and a syndrome covers, in each
//   copy, its translate by the ball of that copy.
//
// The search is a weighted tabu search: every element left uncovered weighs one
// more after each step; a step takes out the slot whose candidate loses the
// least weight (of a few drawn, not one just put in), draws an uncovered
// element and puts in the candidate covering it that covers the most weight
// (of those not taken out in the last few steps). When everything is covered
// it records the candidates, drops the one that loses least, and goes on one
// smaller, down to kmin or the end of its budget. Everything it does follows
// from its seed and budget.
#include <atomic>
#include <cstdint>
#include <vector>

#include "Biblioteca.h"
#include "Matrices.h"

namespace brovena::reducciones {

class Problema {
public:
    virtual ~Problema() = default;
    virtual std::uint32_t Elementos() const = 0;
    virtual std::uint32_t Candidatos() const = 0;
    // Whether element e has to be covered (those that need not never are).
    virtual bool Requerido(std::uint32_t) const { return true; }
    // The required elements candidate c covers, and the candidates that cover
    // element e, into out (cleared first).
    virtual void Cubre(std::uint32_t c, std::vector<std::uint32_t>& out) const = 0;
    virtual void Cubridores(std::uint32_t e, std::vector<std::uint32_t>& out) const = 0;
};

struct OpcionesCubierta {
    int kmax = 1, kmin = 1;
    std::uint64_t semilla = 1;
    std::int64_t trabajo = 1000000; // the budget, in elements and candidates visited
    std::vector<std::uint32_t> inicio; // candidates to start from (the first kmax of them)
    int tenencia = 3;                  // steps a candidate taken out stays out
};

struct Cubierta {
    bool hallada = false;               // some K <= kmax covered every element
    std::vector<std::uint32_t> mejor;   // the smallest, sorted
    int faltan = 0;                     // the fewest elements left uncovered at the last K tried
    std::int64_t pasos = 0, trabajo = 0;
};

Cubierta Cubrir(const Problema& p, const OpcionesCubierta& o, const std::atomic<bool>* parar = nullptr);

// The columns of a development of d doubles and t triples at radius r, a
// column by its index (d + t digits, the doubles first, the last digit
// fastest, as the library lays them out).
class EspacioColumnas : public Problema {
public:
    EspacioColumnas(int d, int t, int r);
    std::uint32_t Elementos() const override { return V_; }
    std::uint32_t Candidatos() const override { return V_; }
    void Cubre(std::uint32_t c, std::vector<std::uint32_t>& out) const override;
    void Cubridores(std::uint32_t e, std::vector<std::uint32_t>& out) const override { Cubre(e, out); }
    // The columns within r of c, and the distance of each (when asked for).
    void Bola(std::uint32_t c, std::vector<std::uint32_t>& out, std::vector<std::uint8_t>* distancia) const;
    std::uint32_t Indice(const std::uint8_t* digitos) const;
    void Digitos(std::uint32_t i, std::uint8_t* digitos) const;
    int d() const { return d_; }
    int t() const { return t_; }

private:
    int d_, t_, r_, L_;
    std::uint32_t V_;
    std::uint32_t peso_[14];
};

// The code of those columns of e's development, in their order.
Codigo DeIndices(const EspacioColumnas& e, const std::vector<std::uint32_t>& columnas);

// The syndromes of a coupled matrix code of given checks (its S is not read):
// the copies of G are the ways its coupled doubles can stand.
class GrupoAcoplado : public Problema {
public:
    explicit GrupoAcoplado(const CodigoMatriz& checks);
    std::uint32_t Elementos() const override { return std::uint32_t(capas_.size()) * N_; }
    std::uint32_t Candidatos() const override { return N_; }
    bool Requerido(std::uint32_t e) const override;
    void Cubre(std::uint32_t c, std::vector<std::uint32_t>& out) const override;
    void Cubridores(std::uint32_t e, std::vector<std::uint32_t>& out) const override;

private:
    struct Capa {
        std::uint32_t u0;                  // the binary part the coupled doubles add
        std::vector<std::uint64_t> bola;   // the moves of at most r matches, packed
    };
    Grupo G_;
    std::uint32_t N_, mascara_;
    std::vector<char> alcance_; // the binary parts the doubles not coupled reach
    std::vector<Capa> capas_;
    std::vector<std::uint64_t> pk_;
};

// Check columns for a coupled matrix code of the cell and group: the first
// `acoplados` doubles coupled into the ternary part (b > 0), all drawn from the
// seed, of full rank (an empty code when none is found).
CodigoMatriz ChecksAcoplados(int d, int t, int r, int a, int b, int acoplados, std::uint64_t semilla);

} // namespace brovena::reducciones
