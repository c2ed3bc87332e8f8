/*
 * Searches for small sets of candidates that cover every required element of a problem, and gives
 * two spaces to search: the columns of a development and the syndromes of a coupled matrix code.
 * Busca holds K slots and at each step changes one candidate until nothing is uncovered, then
 * notes the cover and goes on with one slot fewer. The spaces answer two opposite questions, which
 * elements a candidate covers (Cubre) and which candidates cover an element (Cubridores), and the
 * search relies on the two agreeing.
 */
#include "Cubiertas.h"

#include "Cobertura.h"
#include "Hilos.h"

#include <algorithm>
#include <limits>

namespace brovena::reducciones {

namespace {

constexpr int kMuestras = 24, kCandidatos = 64;
// Starting cover count of an element that need not be covered: it stays far from 0 and 1 whatever
// the slots do, so the element never enters faltan nor counts in a slot's loss.
constexpr std::int32_t kNoRequerido = 1 << 30;

// Correr drives the search: Paso swaps a candidate, Anotar records a cover and frees a slot, while
// Cobertura keeps counts, weights and losses through Recorrer. Work is counted in hecho_ as
// elements visited, not as time, so a budget gives the same run on any machine.
class Busca : public Cobertura<Busca> {
public:
    Busca(const Problema& p, const OpcionesCubierta& o) : p_(p), o_(o), azar_{o.semilla * 0x2545F4914F6CDD1Dull + 7}
    {
        const std::uint32_t M = p.Elementos(), C = p.Candidatos();
        el.assign(M, Elemento{1, 0, 0});
        for (std::uint32_t e = 0; e < M; ++e)
            if (!p.Requerido(e))
                el[e].cob = kNoRequerido;
        posF.assign(M, -1);
        enS.assign(C, 0);
        // So far back that no candidate is barred at the start, and those never used win ties by
        // age.
        quitado.assign(C, std::numeric_limits<std::int64_t>::min() / 2);
        acumulado_.assign(C, 0);
        K = std::max(1, std::min<int>(o.kmax, int(C)));
        // Starting candidates out of range, repeated or beyond K are passed over; the rest of the
        // slots are filled at random, which can end because K is at most C.
        for (std::uint32_t c : o.inicio)
            if (int(ranura.size()) < K && c < C && !enS[c]) {
                enS[c] = int(ranura.size()) + 1;
                ranura.push_back(c);
            }
        while (int(ranura.size()) < K) {
            const std::uint32_t c = azar_.Menor(C);
            if (!enS[c]) {
                enS[c] = int(ranura.size()) + 1;
                ranura.push_back(c);
            }
        }
        perdida.assign(std::size_t(K), 0);
        puesto.assign(std::size_t(K), -1);
        for (int r = 0; r < K; ++r)
            Recorrer(ranura[std::size_t(r)], [&](std::uint32_t x) {
                ++el[x].cob;
                // The xor of the covering slots is the slot itself once only one is left, which is
                // how the loss finds its owner without a list.
                el[x].xo ^= r;
            });
        for (std::uint32_t x = 0; x < M; ++x) {
            if (el[x].cob == 0) {
                posF[x] = int(faltan.size());
                faltan.push_back(x);
                el[x].peso -= paso;
            } else if (el[x].cob == 1) {
                perdida[std::size_t(el[x].xo)] += el[x].peso;
            }
        }
        hecho_ += M;
        r_.faltan = int(faltan.size());
    }

    Cubierta Correr(const std::atomic<bool>* parar)
    {
        for (;;) {
            // Looked at before the budget, so a cover reached by the last step is still noted.
            // Dropping a slot may leave everything covered, and then the next turn notes the
            // smaller cover at once.
            if (faltan.empty()) {
                Anotar();
                if (fin_)
                    break;
                continue;
            }
            if (hecho_ >= o_.trabajo)
                break;
            if ((paso & 1023) == 0 && parar && parar->load(std::memory_order_relaxed))
                break;
            Paso();
            // This alone makes every uncovered element weigh one more, as its weight is read as
            // peso + paso.
            ++paso;
            r_.faltan = std::min(r_.faltan, int(faltan.size()));
        }
        r_.pasos = paso;
        r_.trabajo = hecho_;
        return r_;
    }

private:
    friend struct Cobertura<Busca>;
    template <class F> void Recorrer(std::uint32_t c, F&& f)
    {
        // f must not call Recorrer again: tmp_ is the list being walked.
        p_.Cubre(c, tmp_);
        hecho_ += std::int64_t(tmp_.size());
        for (std::uint32_t x : tmp_)
            f(x);
    }

    std::int64_t Ganancia(std::uint32_t s)
    {
        std::int64_t g = 0;
        Recorrer(s, [&](std::uint32_t x) {
            // An element of weight 5 left uncovered at step 10 is stored as -5; at step 13 it
            // weighs -5 + 13 = 8.
            if (el[x].cob == 0)
                g += el[x].peso + paso;
        });
        return g;
    }

    void Paso()
    {
        // Up to kMuestras slots are all looked at in order; beyond that, as many are drawn.
        const int r = Saliente(azar_, std::min(K, kMuestras), K <= kMuestras);
        Quitar(r);
        // Never empty here: Correr steps only with something uncovered, and Quitar can only add to
        // it.
        const std::uint32_t x0 = faltan[azar_.Menor(std::uint32_t(faltan.size()))];
        p_.Cubridores(x0, cand_);
        hecho_ += std::int64_t(cand_.size());
        // Large balls: fewer candidates weighed, so that a step stays cheap.
        const int tope = cand_.size() > 256 ? kCandidatos / 4 : kCandidatos;
        const bool todos = cand_.size() <= std::size_t(tope);
        const int n = todos ? int(cand_.size()) : tope;
        // With few elements uncovered the gains are added up from their side, one list of coverers
        // each, instead of walking the ball of every candidate. The sums equal those of Ganancia.
        const bool pocos = faltan.size() <= std::size_t(n);
        if (pocos)
            for (std::uint32_t z : faltan) {
                p_.Cubridores(z, tmp2_);
                hecho_ += std::int64_t(tmp2_.size());
                for (std::uint32_t y : tmp2_)
                    acumulado_[y] += el[z].peso + paso;
            }
        std::int64_t mas = -1, edad = 0;
        std::uint32_t elegido = cand_.empty() ? 0 : cand_[0];
        bool alguno = false;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t y = cand_[todos ? std::size_t(i) : azar_.Menor(std::uint32_t(cand_.size()))];
            // Barred while in use or for tenencia steps after leaving: with tenencia 3, one that
            // left at step 10 is free again at step 13.
            if (enS[y] || quitado[y] > paso - o_.tenencia)
                continue;
            const std::int64_t g = pocos ? acumulado_[y] : Ganancia(y);
            if (g > mas || (g == mas && quitado[y] < edad)) {
                mas = g;
                edad = quitado[y];
                elegido = y;
                alguno = true;
            }
        }
        // acumulado_ must be all zeros between steps; only the entries touched are cleared, not
        // all C.
        if (pocos)
            for (std::uint32_t z : faltan) {
                p_.Cubridores(z, tmp2_);
                for (std::uint32_t y : tmp2_)
                    acumulado_[y] = 0;
            }
        // Quitar frees the candidate but leaves its number in ranura[r], so it can still be read
        // there.
        if (!alguno) // every candidate near x0 is tabu or in use: the one just taken out comes back
            elegido = ranura.size() > std::size_t(r) && !enS[ranura[std::size_t(r)]] ? ranura[std::size_t(r)] : elegido;
        if (enS[elegido]) {
            // Nothing free covers x0 (all in use): the slot keeps its candidate.
            Poner(r, ranura[std::size_t(r)]);
            return;
        }
        Poner(r, elegido);
    }

    void Anotar()
    {
        r_.hallada = true;
        r_.mejor = ranura;
        std::sort(r_.mejor.begin(), r_.mejor.end());
        // The count of uncovered elements starts again for the smaller size.
        r_.faltan = std::numeric_limits<int>::max();
        if (K <= o_.kmin || K == 1) {
            fin_ = true;
            return;
        }
        SoltarMenor();
    }

    // Held by reference: the problem must outlive the search.
    const Problema& p_;
    OpcionesCubierta o_;
    Azar azar_;
    // Separate buffers, because Ganancia overwrites tmp_ while Paso is still reading cand_.
    std::vector<std::uint32_t> tmp_, tmp2_, cand_;
    std::vector<std::int64_t> acumulado_;
    std::int64_t hecho_ = 0;
    bool fin_ = false;
    Cubierta r_;
};

} // namespace

Cubierta Cubrir(const Problema& p, const OpcionesCubierta& o, const std::atomic<bool>* parar)
{
    Busca b(p, o);
    return b.Correr(parar);
}

// --- The columns of a development ----------------------------------------------

EspacioColumnas::EspacioColumnas(int d, int t, int r) : d_(d), t_(t), r_(r), L_(d + t), V_(1)
{
    // Mixed base, the last match counting 1: d = 1, t = 2 gives weights 9, 3, 1 and 18 columns, so
    // the digits 1, 2, 0 have index 15.
    for (int j = L_ - 1; j >= 0; --j) {
        peso_[j] = V_;
        V_ *= j < d ? 2 : 3;
    }
}

std::uint32_t EspacioColumnas::Indice(const std::uint8_t* x) const
{
    std::uint32_t i = 0;
    for (int j = 0; j < L_; ++j)
        i += x[j] * peso_[j];
    return i;
}

void EspacioColumnas::Digitos(std::uint32_t i, std::uint8_t* x) const
{
    // Undoes Indice, the heaviest digit first: 15 / 9 = 1 leaves 6, and 6 / 3 = 2 leaves 0.
    for (int j = 0; j < L_; ++j) {
        x[j] = std::uint8_t(i / peso_[j]);
        i %= peso_[j];
    }
}

Codigo DeIndices(const EspacioColumnas& e, const std::vector<std::uint32_t>& columnas)
{
    Codigo c;
    c.d = e.d();
    c.t = e.t();
    std::uint8_t x[14];
    for (std::uint32_t i : columnas) {
        e.Digitos(i, x);
        c.v.insert(c.v.end(), x, x + c.d + c.t);
        ++c.n;
    }
    return c;
}

void EspacioColumnas::Cubre(std::uint32_t c, std::vector<std::uint32_t>& out) const
{
    Bola(c, out, nullptr);
}

void EspacioColumnas::Bola(std::uint32_t c, std::vector<std::uint32_t>& out, std::vector<std::uint8_t>* distancia) const
{
    out.clear();
    if (distancia)
        distancia->clear();
    std::uint8_t x[14];
    Digitos(c, x);
    // Depth first over the matches in increasing order, at most r of them changed.
    struct Nivel {
        int desde;
        std::uint32_t idx;
        int resto;
    };
    // Each of at most 3 levels leaves no more than 2 * 14 entries waiting, plus the first: enough
    // for r up to 3.
    Nivel pila[3 * 2 * 14 + 1];
    int n = 0;
    pila[n++] = {0, c, r_};
    while (n > 0) {
        const Nivel v = pila[--n];
        out.push_back(v.idx);
        if (distancia)
            distancia->push_back(std::uint8_t(r_ - v.resto));
        if (v.resto == 0)
            continue;
        // Only later matches are changed, so each column comes out once and x[j] still holds the
        // centre's digit.
        for (int j = v.desde; j < L_; ++j) {
            const int base = j < d_ ? 2 : 3;
            for (int s = 0; s < base; ++s)
                if (s != x[j])
                    pila[n++] = {j + 1, std::uint32_t(std::int64_t(v.idx) + (s - x[j]) * std::int64_t(peso_[j])), v.resto - 1};
        }
    }
}

// --- The syndromes of a coupled matrix code -------------------------------------

GrupoAcoplado::GrupoAcoplado(const CodigoMatriz& c)
    : G_(c.a, c.b), N_(G_.N()), mascara_((1u << c.a) - 1), alcance_(std::size_t(1) << c.a, 0)
{
    pk_.resize(N_);
    for (std::uint32_t i = 0; i < N_; ++i)
        pk_[i] = G_.Empaquetar(i);
    std::vector<int> acoplados;
    // The binary parts the uncoupled doubles can add up to, starting from none of them and joining
    // one double at a time.
    alcance_[0] = 1;
    for (int i = 0; i < c.d; ++i) {
        // Bits above the first a are the ternary part; a double is coupled when they are not zero.
        if (c.h[std::size_t(i)] >> c.a) {
            acoplados.push_back(i);
            continue;
        }
        std::vector<char> otro = alcance_;
        for (std::uint32_t x = 0; x <= mascara_; ++x)
            if (alcance_[x])
                otro[x ^ (c.h[std::size_t(i)] & mascara_)] = 1;
        alcance_ = std::move(otro);
    }
    std::vector<std::uint64_t> mov;
    for (std::uint32_t h : c.h)
        mov.push_back(G_.Empaquetar(h));
    for (std::uint32_t g : c.g)
        mov.push_back(G_.DeTriple(g));
    const int L = c.d + c.t;
    // One layer for each way the coupled doubles can stand, 2^n for n of them: the direction of
    // their move depends on whether they are at 0 or 1.
    for (std::uint32_t x = 0; x < (1u << acoplados.size()); ++x) {
        Capa capa{0, {}};
        std::uint32_t desde1 = 0;
        for (std::size_t k = 0; k < acoplados.size(); ++k)
            if ((x >> k) & 1) {
                desde1 |= 1u << acoplados[k];
                capa.u0 ^= c.h[std::size_t(acoplados[k])] & mascara_;
            }
        std::vector<char> visto(N_, 0);
        struct Nivel {
            int desde;
            std::uint64_t suma;
            int resto;
        };
        std::vector<Nivel> pila{{0, 0, c.r}};
        while (!pila.empty()) {
            const Nivel n = pila.back();
            pila.pop_back();
            const std::uint32_t i = G_.Indice(n.suma);
            // Different moves can reach the same syndrome; it is kept once, so the lists made from
            // the ball have no repeats.
            if (!visto[i]) {
                visto[i] = 1;
                capa.bola.push_back(n.suma);
            }
            if (n.resto == 0)
                continue;
            for (int j = n.desde; j < L; ++j) {
                const std::uint64_t m = mov[std::size_t(j)];
                if (j < c.d) {
                    // A double at 1 can only go back to 0, which takes its check away; one at 0
                    // adds it. For uncoupled doubles both are the same, since a binary part is its
                    // own opposite.
                    pila.push_back({j + 1, Grupo::Suma(n.suma, (desde1 >> j) & 1 ? Grupo::Opuesto(m) : m), n.resto - 1});
                } else {
                    // A triple has two other signs, one step or two on, and two steps are one step
                    // back modulo 3.
                    pila.push_back({j + 1, Grupo::Suma(n.suma, m), n.resto - 1});
                    pila.push_back({j + 1, Grupo::Suma(n.suma, Grupo::Opuesto(m)), n.resto - 1});
                }
            }
        }
        capas_.push_back(std::move(capa));
    }
}

bool GrupoAcoplado::Requerido(std::uint32_t e) const
{
    // Taking away u0 leaves what the uncoupled doubles must supply; where they cannot, no column
    // has this syndrome in this layer. The ternary part is not tested.
    const Capa& c = capas_[e / N_];
    return alcance_[((e % N_) & mascara_) ^ c.u0] != 0;
}

// Element (l, s) is the syndrome s of a column whose coupled doubles stand as
// copy l says: it is covered by every syndrome s + b, b in that copy's ball.
void GrupoAcoplado::Cubre(std::uint32_t s, std::vector<std::uint32_t>& out) const
{
    out.clear();
    const std::uint64_t p = pk_[s];
    for (std::uint32_t l = 0; l < capas_.size(); ++l) {
        const Capa& c = capas_[l];
        for (std::uint64_t b : c.bola) {
            // Solves x + b = s for x. The same test as in Requerido then leaves out elements that
            // need no cover.
            const std::uint32_t x = G_.Indice(Grupo::Suma(p, Grupo::Opuesto(b)));
            if (alcance_[(x & mascara_) ^ c.u0])
                out.push_back(l * N_ + x);
        }
    }
}

void GrupoAcoplado::Cubridores(std::uint32_t e, std::vector<std::uint32_t>& out) const
{
    out.clear();
    const Capa& c = capas_[e / N_];
    const std::uint64_t p = pk_[e % N_];
    // Candidates are plain syndromes without a layer, so one choice serves all the layers at once.
    for (std::uint64_t b : c.bola)
        out.push_back(G_.Indice(Grupo::Suma(p, b)));
}

CodigoMatriz ChecksAcoplados(int d, int t, int r, int a, int b, int acoplados, std::uint64_t semilla)
{
    Azar azar{semilla * 0x9E3779B97F4A7C15ull + 3};
    const std::uint32_t N3 = std::uint32_t(Potencia(3, b));
    for (int intento = 0; intento < 1000; ++intento) {
        Encargo e;
        e.d = d;
        e.t = t;
        e.r = r;
        e.a = a;
        e.b = b;
        CodigoMatriz c = Forma(e);
        c.S = {0};
        for (int i = 0; i < d; ++i) {
            const std::uint32_t u = a > 0 ? azar.Menor(1u << a) : 0;
            // Never zero for the doubles to be coupled, or they would count as uncoupled. With a =
            // 2, u = 3 and v = 2 the check is 3 + 8 = 11, and 11 >> 2 gives 2 back. With b = 0
            // none is coupled.
            const std::uint32_t v = i < acoplados && b > 0 ? 1 + azar.Menor(N3 - 1) : 0;
            c.h.push_back(u + (v << a));
        }
        for (int j = 0; j < t; ++j)
            c.g.push_back(b > 0 ? 1 + azar.Menor(N3 - 1) : 0);
        if (RangoCompleto(c))
            return c;
    }
    // After 1000 draws without full rank an empty code comes back, which the caller has to tell
    // from a real one.
    return CodigoMatriz{};
}

} // namespace brovena::reducciones
