// The codes of the matrix method at radius 1 that a linear map of the group
// keeps (Radio1.h, BuscarRadio1 with the method Simetrico).
//
// A map A = (A2, A3) of G = Z_2^a x Z_3^b, A2 invertible over GF(2) and A3
// over GF(3), keeps a code when it maps the set of syndromes onto itself and
// the check columns onto themselves (a triple's up to its sign, a coupled
// double's up to the sign of the whole column, which maps the balls of the
// ways onto one another): then A takes S + B_w onto S + B_w' and the code
// covers every copy of G when it covers them all. Such a code is a union of
// orbits of A, so few that every choice can be tried: for each map drawn from
// the seed, every way of making the checks out of orbits (of the triples'
// projective points, of the doubles' binary columns, of the coupled columns)
// and, for each, an exact search for S among the unions of orbits of the
// elements of K elements: the first element uncovered (in the order of the
// copies and the group) is covered by one of the orbits that reach it, each
// tried in turn, until K elements are spent.
#include "Radio1.h"

#include "Hilos.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace brovena::reducciones {

namespace {

// An invertible matrix drawn at random, as the images of the unit vectors.
std::vector<std::uint32_t> MatrizBinaria(int a, Azar& azar)
{
    for (;;) {
        std::vector<std::uint32_t> c;
        for (int i = 0; i < a; ++i)
            c.push_back(azar.Menor(1u << a));
        if (RangoBinario(c) == a)
            return c;
    }
}
std::vector<std::uint32_t> MatrizTernaria(int b, Azar& azar)
{
    const std::uint32_t n = std::uint32_t(Potencia(3, b));
    for (;;) {
        std::vector<std::uint32_t> c;
        for (int i = 0; i < b; ++i)
            c.push_back(azar.Menor(n));
        if (RangoTernario(c, b) == b)
            return c;
    }
}

class Simetrica {
public:
    Simetrica(const FormaRadio1& f, const OpcionesRadio1& o, const std::atomic<bool>* parar)
        : f_(f), o_(o), parar_(parar), G_(f.a, f.b), N_(G_.N()), W_(f.Maneras())
    {
        pk_.resize(N_);
        for (std::uint32_t i = 0; i < N_; ++i)
            pk_[i] = G_.Empaquetar(i);
        opuesto_.resize(N_);
        for (std::uint32_t i = 0; i < N_; ++i)
            opuesto_[i] = G_.Indice(Grupo::Opuesto(pk_[i]));
        r_.faltan = std::numeric_limits<int>::max();
    }

    ResultadoRadio1 Correr()
    {
        for (int m = 0; !r_.hallado && nodos_ < o_.pasos && !Parado(); ++m) {
            Azar azar{Semilla(o_.semilla, {m})};
            const auto A2 = MatrizBinaria(f_.a, azar);
            const auto A3 = MatrizTernaria(f_.b, azar);
            ++nodos_; // a map drawn is work too, so that a budget always ends
            if (Mapa(A2, A3))
                Orbitas();
        }
        // With no choice tried to its end the start of the other methods
        // stands for the state, so that a task always names a code of its shape.
        if (r_.codigo.S.empty()) {
            BusquedaRadio1 b(f_, o_.semilla);
            r_.codigo = b.Codigo();
            r_.faltan = b.Faltan();
        }
        r_.pasos = nodos_;
        return r_;
    }

private:
    bool Parado() const { return parar_ && parar_->load(std::memory_order_relaxed); }
    std::uint32_t Suma(std::uint32_t x, std::uint32_t y) const { return G_.Indice(Grupo::Suma(pk_[x], pk_[y])); }

    // The image of every element; false when the map's order is below the
    // options' least.
    bool Mapa(const std::vector<std::uint32_t>& A2, const std::vector<std::uint32_t>& A3)
    {
        const std::uint32_t N2 = 1u << f_.a;
        imagen_.resize(N_);
        for (std::uint32_t x = 0; x < N_; ++x) {
            std::uint32_t u = x & (N2 - 1), v = x >> f_.a, y = 0;
            for (int i = 0; i < f_.a; ++i)
                if ((u >> i) & 1)
                    y ^= A2[std::size_t(i)];
            std::uint64_t z = 0;
            for (int k = 0; k < f_.b; ++k, v /= 3)
                for (std::uint32_t c = 0; c < v % 3; ++c)
                    z = Grupo::Suma(z, G_.DeTriple(A3[std::size_t(k)]));
            imagen_[x] = y + G_.Indice(z);
        }
        std::int64_t orden = 1;
        std::vector<char> visto(N_, 0);
        for (std::uint32_t x = 0; x < N_; ++x) {
            std::int64_t n = 0;
            for (std::uint32_t y = x; !visto[y]; y = imagen_[y], ++n)
                visto[y] = 1;
            if (n > 0)
                orden = std::lcm(orden, n);
        }
        return orden >= o_.ordenMinimo;
    }

    // The orbits of the elements (of x itself, or of its class {x, -x} where
    // signo), of the elements `tomar` accepts, each listed from its least.
    std::vector<std::vector<std::uint32_t>> Orbitas(const std::function<bool(std::uint32_t)>& tomar, bool signo)
    {
        std::vector<std::vector<std::uint32_t>> r;
        std::vector<char> visto(N_, 0);
        for (std::uint32_t x = 0; x < N_; ++x) {
            if (visto[x] || !tomar(x))
                continue;
            std::vector<std::uint32_t> o;
            for (std::uint32_t y = x; !visto[y]; y = imagen_[y]) {
                visto[y] = 1;
                if (signo)
                    visto[opuesto_[y]] = 1;
                o.push_back(y);
            }
            r.push_back(o);
        }
        return r;
    }

    // Every choice of checks out of orbits, each with its search for S.
    void Orbitas()
    {
        const std::uint32_t N2 = 1u << f_.a;
        orbS_ = Orbitas([](std::uint32_t) { return true; }, false);
        deOrbita_.assign(N_, 0);
        for (std::size_t i = 0; i < orbS_.size(); ++i)
            for (std::uint32_t x : orbS_[i])
                deOrbita_[x] = int(i);
        // A triple's column is a ternary element, a point of the projective
        // space; a double's not coupled a nonzero binary one; a coupled one any
        // element of nonzero ternary part, up to its sign.
        const auto triples = Orbitas([&](std::uint32_t x) { return (x & (N2 - 1)) == 0 && x != 0; }, true);
        const auto dobles = Orbitas([&](std::uint32_t x) { return x != 0 && (x >> f_.a) == 0; }, false);
        const auto acoplados = Orbitas([&](std::uint32_t x) { return (x >> f_.a) != 0; }, true);
        finMapa_ = std::min(o_.pasos, nodos_ + o_.nodosMapa);
        std::vector<std::uint32_t> g, h, c;
        // Orbits chosen in order until each kind has its count: each at most
        // once, but for the doubles not coupled, whose few binary columns may
        // repeat. Every choice looked at is a node of the budget.
        std::function<void(const std::vector<std::vector<std::uint32_t>>&, std::size_t, bool,
                           std::vector<std::uint32_t>&, int, const std::function<void()>&)>
            elegir = [&](const auto& orbitas, std::size_t i, bool repetir, std::vector<std::uint32_t>& v, int falta,
                         const std::function<void()>& luego) {
                if (r_.hallado || ++nodos_ >= finMapa_ || Parado())
                    return;
                if (falta == 0) {
                    luego();
                    return;
                }
                for (std::size_t k = i; k < orbitas.size(); ++k) {
                    if (int(orbitas[k].size()) > falta)
                        continue;
                    v.insert(v.end(), orbitas[k].begin(), orbitas[k].end());
                    elegir(orbitas, repetir ? k : k + 1, repetir, v, falta - int(orbitas[k].size()), luego);
                    v.resize(v.size() - orbitas[k].size());
                }
            };
        elegir(triples, 0, false, g, f_.t, [&] {
            std::vector<std::uint32_t> gt;
            for (std::uint32_t x : g)
                gt.push_back(PuntoProyectivo(x >> f_.a));
            if (RangoTernario(gt, f_.b) != f_.b)
                return;
            elegir(dobles, 0, true, h, f_.d - f_.acoplados, [&] {
                if (RangoBinario(h) != f_.a)
                    return;
                elegir(acoplados, 0, false, c, f_.acoplados, [&] {
                    CodigoMatriz x = f_.Vacio();
                    x.h = c;
                    x.h.insert(x.h.end(), h.begin(), h.end());
                    x.g = gt;
                    Sindromes(x);
                });
            });
        });
    }

    // The exact search for S over the unions of orbits, for the checks of x.
    void Sindromes(CodigoMatriz& x)
    {
        // The ball of every copy: the identity and each match's move as the
        // coupled doubles stand in that way.
        bolas_.assign(std::size_t(W_), {0});
        for (int w = 0; w < W_; ++w) {
            auto& B = bolas_[std::size_t(w)];
            for (int i = 0; i < f_.d; ++i)
                B.push_back(i < f_.acoplados && ((w >> i) & 1) ? opuesto_[x.h[std::size_t(i)]] : x.h[std::size_t(i)]);
            for (std::uint32_t g : x.g) {
                B.push_back(g << f_.a);
                B.push_back(opuesto_[g << f_.a]);
            }
            std::sort(B.begin(), B.end());
            B.erase(std::unique(B.begin(), B.end()), B.end());
        }
        cob_.assign(std::size_t(W_) * N_, 0);
        faltan_ = int(cob_.size());
        elegidas_.clear();
        actual_ = &x;
        tope_ = std::min(finMapa_, nodos_ + o_.nodosChecks);
        if (Cubrir(f_.K)) {
            for (int o : elegidas_)
                x.S.insert(x.S.end(), orbS_[std::size_t(o)].begin(), orbS_[std::size_t(o)].end());
            std::sort(x.S.begin(), x.S.end());
            // The group's own check stands between the search and its result.
            if (RangoCompleto(x) && CubreGrupo(x)) {
                r_.hallado = true;
                r_.codigo = x;
                r_.faltan = 0;
            }
        }
    }

    void Marcar(int orbita, int signo)
    {
        for (std::uint32_t s : orbS_[std::size_t(orbita)])
            for (int w = 0; w < W_; ++w)
                for (std::uint32_t y : bolas_[std::size_t(w)]) {
                    int& c = cob_[std::size_t(w) * N_ + Suma(s, y)];
                    faltan_ -= signo > 0 && c == 0;
                    c += signo;
                    faltan_ += signo < 0 && c == 0;
                }
    }

    bool Cubrir(int resto)
    {
        if (++nodos_ > tope_ || ((nodos_ & 1023) == 0 && Parado()))
            return false;
        if (faltan_ == 0)
            return true;
        std::size_t e = 0;
        while (cob_[e] != 0)
            ++e;
        const int w = int(e / N_);
        const std::uint32_t x = std::uint32_t(e % N_);
        std::vector<int> candidatas;
        for (std::uint32_t y : bolas_[std::size_t(w)]) {
            const int o = deOrbita_[Suma(x, opuesto_[y])];
            if (int(orbS_[std::size_t(o)].size()) <= resto &&
                std::find(elegidas_.begin(), elegidas_.end(), o) == elegidas_.end())
                candidatas.push_back(o);
        }
        std::sort(candidatas.begin(), candidatas.end());
        candidatas.erase(std::unique(candidatas.begin(), candidatas.end()), candidatas.end());
        for (int o : candidatas) {
            Marcar(o, +1);
            elegidas_.push_back(o);
            const int n = int(orbS_[std::size_t(o)].size());
            if (resto - n == 0 && faltan_ < r_.faltan) {
                r_.faltan = faltan_;
                r_.codigo = *actual_;
                for (int k : elegidas_)
                    r_.codigo.S.insert(r_.codigo.S.end(), orbS_[std::size_t(k)].begin(), orbS_[std::size_t(k)].end());
                std::sort(r_.codigo.S.begin(), r_.codigo.S.end());
            }
            if (Cubrir(resto - n))
                return true;
            elegidas_.pop_back();
            Marcar(o, -1);
        }
        return false;
    }

    FormaRadio1 f_;
    OpcionesRadio1 o_;
    const std::atomic<bool>* parar_;
    Grupo G_;
    std::uint32_t N_;
    int W_;
    std::vector<std::uint64_t> pk_;
    std::vector<std::uint32_t> opuesto_, imagen_;
    std::vector<std::vector<std::uint32_t>> orbS_;
    std::vector<int> deOrbita_;
    std::vector<std::vector<std::uint32_t>> bolas_;
    std::vector<int> cob_, elegidas_;
    const CodigoMatriz* actual_ = nullptr; // the checks whose syndromes are searched
    int faltan_ = 0;
    std::int64_t nodos_ = 0, tope_ = 0, finMapa_ = 0;
    ResultadoRadio1 r_;
};

} // namespace

ResultadoRadio1 BuscarSimetrico(const FormaRadio1& f, const OpcionesRadio1& o, const std::atomic<bool>* parar)
{
    if (!Admisible(f))
        return {};
    return Simetrica(f, o, parar).Correr();
}

} // namespace brovena::reducciones
