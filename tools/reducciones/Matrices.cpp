#include "Matrices.h"

#include "Cobertura.h"
#include "Hilos.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace brovena::reducciones {

std::int64_t Potencia(int base, int e)
{
    std::int64_t p = 1;
    for (int i = 0; i < e; ++i)
        p *= base;
    return p;
}

CodigoMatriz Forma(const Encargo& e)
{
    CodigoMatriz c;
    c.r = e.r;
    c.d = e.d;
    c.t = e.t;
    c.a = e.a;
    c.b = e.b;
    return c;
}

int RangoBinario(std::vector<std::uint32_t> v)
{
    int rango = 0;
    for (int bit = 0; bit < 32; ++bit) {
        auto p = std::find_if(v.begin() + rango, v.end(), [bit](std::uint32_t x) { return (x >> bit) & 1; });
        if (p == v.end())
            continue;
        std::swap(*p, v[std::size_t(rango)]);
        for (std::size_t i = 0; i < v.size(); ++i)
            if (int(i) != rango && ((v[i] >> bit) & 1))
                v[i] ^= v[std::size_t(rango)];
        ++rango;
    }
    return rango;
}

int RangoTernario(const std::vector<std::uint32_t>& columnas, int b)
{
    // At most 14 columns of at most 14 trits.
    std::uint8_t m[14][14];
    const int n = int(columnas.size());
    for (int i = 0; i < n; ++i) {
        std::uint32_t g = columnas[std::size_t(i)];
        for (int k = 0; k < b; ++k, g /= 3)
            m[i][k] = std::uint8_t(g % 3);
    }
    int rango = 0;
    for (int k = 0; k < b && rango < n; ++k) {
        int p = rango;
        while (p < n && m[p][k] == 0)
            ++p;
        if (p == n)
            continue;
        for (int j = 0; j < b; ++j)
            std::swap(m[p][j], m[rango][j]);
        if (m[rango][k] == 2)
            for (int j = 0; j < b; ++j)
                m[rango][j] = std::uint8_t((2 * m[rango][j]) % 3);
        for (int i = 0; i < n; ++i) {
            if (i == rango || m[i][k] == 0)
                continue;
            const int f = m[i][k];
            for (int j = 0; j < b; ++j)
                m[i][j] = std::uint8_t((m[i][j] + 3 * 3 - f * m[rango][j]) % 3);
        }
        ++rango;
    }
    return rango;
}

std::uint32_t PuntoProyectivo(std::uint32_t x)
{
    std::uint32_t alto = 0;
    for (std::uint32_t y = x; y > 0; y /= 3)
        if (y % 3)
            alto = y % 3;
    if (alto != 2)
        return x;
    std::uint32_t z = 0;
    for (std::uint32_t p = 1, v = x; v > 0; v /= 3, p *= 3)
        z += ((3 - v % 3) % 3) * p;
    return z;
}

namespace {

// The packed moves of each match: +h_i for a double, +g_j and -g_j for a triple.
struct Movimientos {
    std::vector<std::uint64_t> dobles, triples;
};

Movimientos Mover(const Grupo& G, const std::vector<std::uint32_t>& h, const std::vector<std::uint32_t>& g)
{
    Movimientos m;
    for (std::uint32_t x : h)
        m.dobles.push_back(G.Empaquetar(x));
    for (std::uint32_t x : g)
        m.triples.push_back(G.DeTriple(x));
    return m;
}

// The distinct elements of the ball of radius r, packed. A double whose bit is
// set in `desde1` stands at 1: its change moves the syndrome back by its
// column (which differs from moving forward only where the column has a
// ternary part).
std::vector<std::uint64_t> BolaEmpaquetada(const Grupo& G, const Movimientos& m, int r, std::uint32_t desde1 = 0)
{
    std::vector<char> visto(G.N(), 0);
    std::vector<std::uint64_t> bola;
    std::vector<std::uint64_t> mov; // one entry per match, the triples' sign taken apart
    const int L = int(m.dobles.size() + m.triples.size());
    auto poner = [&](std::uint64_t x) {
        const std::uint32_t i = G.Indice(x);
        if (!visto[i]) {
            visto[i] = 1;
            bola.push_back(x);
        }
    };
    // Depth-first over the matches in increasing order, at most r of them.
    struct Nivel {
        int desde;
        std::uint64_t suma;
        int resto;
    };
    std::vector<Nivel> pila{{0, 0, r}};
    while (!pila.empty()) {
        const Nivel n = pila.back();
        pila.pop_back();
        poner(n.suma);
        if (n.resto == 0)
            continue;
        for (int j = n.desde; j < L; ++j) {
            if (j < int(m.dobles.size())) {
                const std::uint64_t x = m.dobles[std::size_t(j)];
                pila.push_back({j + 1, Grupo::Suma(n.suma, (desde1 >> j) & 1 ? Grupo::Opuesto(x) : x), n.resto - 1});
            } else {
                const std::uint64_t x = m.triples[std::size_t(j) - m.dobles.size()];
                pila.push_back({j + 1, Grupo::Suma(n.suma, x), n.resto - 1});
                pila.push_back({j + 1, Grupo::Suma(n.suma, Grupo::Opuesto(x)), n.resto - 1});
            }
        }
    }
    return bola;
}

} // namespace

// --- The group ---------------------------------------------------------------

Grupo::Grupo(int a, int b) : a_(a), b_(b), N_(std::uint32_t(Potencia(2, a) * Potencia(3, b)))
{
    const std::size_t n = std::size_t(1) << b;
    f2_.resize(n);
    f4_.resize(n);
    for (std::size_t P = 0; P < n; ++P) {
        std::uint32_t v = 0, p3 = 1;
        for (int k = 0; k < b; ++k, p3 *= 3)
            if ((P >> k) & 1)
                v += p3;
        f2_[P] = v << a;
        f4_[P] = (2 * v) << a;
    }
}

std::uint64_t Grupo::Empaquetar(std::uint32_t indice) const
{
    const std::uint64_t u = indice & ((1u << a_) - 1);
    std::uint32_t v = indice >> a_;
    std::uint64_t P = 0, Q = 0;
    for (int k = 0; k < b_; ++k, v /= 3) {
        if (v % 3 == 1)
            P |= std::uint64_t(1) << k;
        else if (v % 3 == 2)
            Q |= std::uint64_t(1) << k;
    }
    return u | (P << 16) | (Q << 32);
}

std::uint64_t Grupo::DeTriple(std::uint32_t g) const
{
    std::uint64_t P = 0, Q = 0;
    for (int k = 0; k < b_; ++k, g /= 3) {
        if (g % 3 == 1)
            P |= std::uint64_t(1) << k;
        else if (g % 3 == 2)
            Q |= std::uint64_t(1) << k;
    }
    return (P << 16) | (Q << 32);
}

// --- The compact form --------------------------------------------------------

std::int64_t CodigoMatriz::Columnas() const
{
    return std::int64_t(S.size()) * Potencia(2, d - a) * Potencia(3, t - b);
}

std::string Escribir(const CodigoMatriz& c)
{
    std::ostringstream o;
    o << c.r << ' ' << c.d << ' ' << c.t << ' ' << c.a << ' ' << c.b << " :";
    for (auto x : c.h)
        o << ' ' << x;
    o << " :";
    for (auto x : c.g)
        o << ' ' << x;
    o << " :";
    for (auto x : c.S)
        o << ' ' << x;
    return o.str();
}

namespace {

// A whole word of decimal digits that fits 32 bits: "3x", "1x" or "2," are no
// numbers, nor is "+3" or "-1".
bool Numero(const std::string& w, std::uint32_t& n)
{
    if (w.empty() || w.size() > 10)
        return false;
    std::uint64_t v = 0;
    for (char c : w) {
        if (c < '0' || c > '9')
            return false;
        v = 10 * v + std::uint64_t(c - '0');
    }
    if (v > 0xFFFFFFFFull)
        return false;
    n = std::uint32_t(v);
    return true;
}

} // namespace

bool Leer(const std::string& linea, CodigoMatriz& c, std::string* error)
{
    auto fallo = [error](const char* por) {
        if (error)
            *error = por;
        return false;
    };
    std::istringstream in(linea);
    CodigoMatriz x;
    std::string w;
    std::uint32_t cabecera[5];
    for (std::uint32_t& v : cabecera)
        if (!(in >> w) || !Numero(w, v) || v > 99)
            return fallo("no header");
    if (!(in >> w) || w != ":")
        return fallo("no header");
    x.r = int(cabecera[0]);
    x.d = int(cabecera[1]);
    x.t = int(cabecera[2]);
    x.a = int(cabecera[3]);
    x.b = int(cabecera[4]);
    if (x.r < 1 || x.r > 3 || x.d + x.t < 1 || x.d + x.t > 14 || x.a > x.d || x.b > x.t)
        return fallo("sizes out of range");
    const std::uint32_t N = std::uint32_t(Potencia(2, x.a) * Potencia(3, x.b));
    auto lista = [&](std::vector<std::uint32_t>& v, bool ultima) {
        while (in >> w) {
            if (w == ":")
                return !ultima;
            std::uint32_t n = 0;
            if (!Numero(w, n))
                return false;
            v.push_back(n);
        }
        return ultima;
    };
    if (!lista(x.h, false) || !lista(x.g, false) || !lista(x.S, true))
        return fallo("not four fields of numbers");
    if (int(x.h.size()) != x.d || int(x.g.size()) != x.t)
        return fallo("not one check column a match");
    for (auto v : x.h)
        if (v >= N)
            return fallo("a double's column outside the group");
    for (auto v : x.g)
        if (v >= std::uint32_t(Potencia(3, x.b)))
            return fallo("a triple's column outside GF(3)^b");
    if (x.S.empty())
        return fallo("no syndromes");
    for (std::size_t i = 0; i < x.S.size(); ++i)
        if (x.S[i] >= N || (i > 0 && x.S[i] <= x.S[i - 1]))
            return fallo("syndromes not increasing inside the group");
    c = std::move(x);
    return true;
}

bool RangoCompleto(const CodigoMatriz& c)
{
    std::vector<std::uint32_t> u;
    for (std::uint32_t h : c.h)
        u.push_back(h & ((1u << c.a) - 1));
    return RangoBinario(u) == c.a && RangoTernario(c.g, c.b) == c.b;
}

bool Acoplado(const CodigoMatriz& c)
{
    return std::any_of(c.h.begin(), c.h.end(), [&c](std::uint32_t h) { return (h >> c.a) != 0; });
}

std::vector<std::uint32_t> Bola(const CodigoMatriz& c)
{
    const Grupo G(c.a, c.b);
    std::vector<std::uint32_t> r;
    for (std::uint64_t x : BolaEmpaquetada(G, Mover(G, c.h, c.g), c.r))
        r.push_back(G.Indice(x));
    return r;
}

bool CubreGrupo(const CodigoMatriz& c)
{
    const Grupo G(c.a, c.b);
    const Movimientos m = Mover(G, c.h, c.g);
    const std::uint32_t mascara = (1u << c.a) - 1;
    // The doubles coupled into the ternary part and the binary parts the others
    // reach (their span).
    std::vector<int> acoplados;
    std::vector<char> alcance(std::size_t(1) << c.a, 0);
    alcance[0] = 1;
    for (int i = 0; i < c.d; ++i) {
        if (c.h[std::size_t(i)] >> c.a) {
            acoplados.push_back(i);
            continue;
        }
        const std::uint32_t u = c.h[std::size_t(i)] & mascara;
        for (std::uint32_t x = 0; x <= mascara; ++x)
            if (alcance[x] == 1)
                alcance[x ^ u] = alcance[x ^ u] ? alcance[x ^ u] : 2;
        for (char& x : alcance)
            x = x ? 1 : 0;
    }
    // Each way the coupled doubles stand is checked apart: the columns standing
    // so have their binary part in u0 + that span, and their ball moves each of
    // those doubles one way only.
    std::vector<char> cubierto(G.N());
    for (std::uint32_t x = 0; x < (1u << acoplados.size()); ++x) {
        std::uint32_t desde1 = 0, u0 = 0;
        for (std::size_t k = 0; k < acoplados.size(); ++k)
            if ((x >> k) & 1) {
                desde1 |= 1u << acoplados[k];
                u0 ^= c.h[std::size_t(acoplados[k])] & mascara;
            }
        const auto bola = BolaEmpaquetada(G, m, c.r, desde1);
        std::fill(cubierto.begin(), cubierto.end(), 0);
        for (std::uint32_t s : c.S) {
            const std::uint64_t ps = G.Empaquetar(s);
            for (std::uint64_t y : bola)
                cubierto[G.Indice(Grupo::Suma(ps, Grupo::Opuesto(y)))] = 1;
        }
        for (std::uint32_t i = 0; i < G.N(); ++i)
            if (!cubierto[i] && alcance[(i & mascara) ^ u0])
                return false;
    }
    return true;
}

std::vector<std::uint8_t> Expandir(const CodigoMatriz& c)
{
    const Grupo G(c.a, c.b);
    const Movimientos m = Mover(G, c.h, c.g);
    const int L = c.d + c.t;
    std::vector<char> en(G.N(), 0);
    for (std::uint32_t s : c.S)
        en[s] = 1;
    std::vector<std::uint8_t> x(std::size_t(L), 0), r;
    std::uint64_t sindrome = 0;
    for (;;) {
        if (en[G.Indice(sindrome)])
            r.insert(r.end(), x.begin(), x.end());
        // The next column: the last digit fastest; each digit's change adds its
        // move (a double's 1 -> 0 takes h away, a triple's 2 -> 0 adds g again).
        int j = L - 1;
        for (; j >= 0; --j) {
            const bool doble = j < c.d;
            const std::uint64_t mov = doble ? m.dobles[std::size_t(j)] : m.triples[std::size_t(j - c.d)];
            const bool vuelta = x[std::size_t(j)] + 1 == (doble ? 2 : 3);
            sindrome = Grupo::Suma(sindrome, doble && vuelta ? Grupo::Opuesto(mov) : mov);
            if (!vuelta) {
                ++x[std::size_t(j)];
                break;
            }
            x[std::size_t(j)] = 0;
        }
        if (j < 0)
            break;
    }
    return r;
}

// --- The search --------------------------------------------------------------

namespace {
// The translates s + B are tabled while they take at most 16 MB.
constexpr std::size_t kVecinos = std::size_t(1) << 22;
// A step weighs this many slots for the one to take out, and at most this
// many syndromes near the uncovered element drawn for the one to put in.
constexpr int kMuestras = 24, kCandidatos = 48;
} // namespace

// The state of a search: the checks (one generator a match), the ball they
// give, the K syndromes and how often each element of the group is covered.
// The search is a weighted local search: every uncovered element weighs one
// more after each step, a step swaps one syndrome for one that covers a drawn
// uncovered element, and now and then a check column is changed, kept when the
// weight left uncovered does not grow.
struct Busqueda::Estado : Cobertura<Busqueda::Estado> {
    Encargo e;
    Grupo G;
    Azar azar;
    int L;
    std::vector<std::uint32_t> h, g;    // the check columns
    std::vector<std::uint64_t> gen;     // their packed moves, the doubles first
    std::vector<std::uint64_t> pk;      // packed form of every element
    // The ball: how many sums of at most r moves give each element, and the
    // distinct ones.
    std::vector<std::int32_t> multB, posB;
    std::vector<std::uint64_t> bola;
    std::vector<std::uint32_t> vecinos; // s + B of every s, where it fits in memory
    // el, posF, faltan, perdida, paso and the slots: Cobertura.h.
    std::vector<std::int64_t> acumulado; // per element: weight it would cover (scratch, 0 between steps)
    mutable std::int64_t hecho = 0;     // elements visited so far
    std::int64_t periodoH = 1;          // steps between changes of a check column
    bool fin = false;
    Hallazgo mejor;

    explicit Estado(const Encargo& en)
        : e(en), G(en.a, en.b), azar{en.semilla * 0x2545F4914F6CDD1Dull + 1}, L(en.d + en.t)
    {
        const std::uint32_t N = G.N();
        pk.resize(N);
        for (std::uint32_t i = 0; i < N; ++i)
            pk[i] = G.Empaquetar(i);
        enS.assign(N, 0);
        el.assign(N, Elemento{1, 0, 0});
        posF.assign(N, -1);
        quitado.assign(N, -1);
        acumulado.assign(N, 0);
        multB.assign(N, 0);
        posB.assign(N, -1);
        h.assign(std::size_t(e.d), 0);
        g.assign(std::size_t(e.t), 0);
        for (int i = 0; i < e.d; ++i)
            h[std::size_t(i)] = e.a > 0 ? NuevaColumna(i) : 0;
        for (int j = 0; j < e.t; ++j)
            g[std::size_t(j)] = e.b > 0 ? NuevaColumna(e.d + j) : 0;
        for (int intento = 0; intento < 1000 && !RangoBien(); ++intento) {
            const int j = MatchQueCambia();
            if (j < 0)
                break;
            Columna(j) = NuevaColumna(j);
        }
        gen.resize(std::size_t(L));
        for (int j = 0; j < L; ++j)
            gen[std::size_t(j)] = Generador(j, Columna(j));
        K = std::max(1, std::min<int>(e.kmax, int(N)));
        if (K == 1) {
            ranura.assign(1, 0);
            enS[0] = 1;
        }
        while (int(ranura.size()) < K) {
            const std::uint32_t s = azar.Menor(N);
            if (!enS[s]) {
                enS[s] = int(ranura.size()) + 1;
                ranura.push_back(s);
            }
        }
        HacerBola();
        Reconstruir();
        mejor.faltan = int(faltan.size());
    }

    std::uint32_t& Columna(int j) { return j < e.d ? h[std::size_t(j)] : g[std::size_t(j - e.d)]; }
    std::uint64_t Generador(int j, std::uint32_t v) const { return j < e.d ? Grupo::DeDoble(v) : G.DeTriple(v); }
    bool RangoBien() const { return RangoBinario(h) == e.a && RangoTernario(g, e.b) == e.b; }

    // A match whose check column may change (one of a group of more than one
    // element), or -1.
    int MatchQueCambia()
    {
        const int conDobles = e.a > 0 ? e.d : 0, conTriples = e.b > 0 ? e.t : 0;
        if (conDobles + conTriples == 0)
            return -1;
        const int j = int(azar.Menor(std::uint32_t(conDobles + conTriples)));
        return j < conDobles ? j : e.d + (j - conDobles);
    }

    // A random column for match j, unlike the others where there are enough:
    // a nonzero one for a double, a point of the projective space (its first
    // nonzero trit 1) for a triple.
    std::uint32_t NuevaColumna(int j)
    {
        const bool doble = j < e.d;
        const std::uint32_t n = doble ? 1u << e.a : std::uint32_t(Potencia(3, e.b));
        const int cuantas = doble ? e.d : e.t, desde = doble ? 0 : e.d;
        const bool distintas = std::uint32_t(cuantas) <= (doble ? n - 1 : (n - 1) / 2);
        auto repetida = [&](std::uint32_t x) {
            hecho += cuantas;
            for (int i = desde; i < desde + cuantas && distintas; ++i)
                if (i != j && Columna(i) == x)
                    return true;
            return false;
        };
        for (int intento = 0; intento < 8; ++intento) {
            const std::uint32_t x = doble ? 1 + azar.Menor(n - 1) : PuntoProyectivo(1 + azar.Menor(n - 1));
            if (!repetida(x))
                return x;
        }
        // Few left free: one of them.
        std::vector<std::uint32_t> libres;
        for (std::uint32_t x = 1; x < n; ++x)
            if ((doble || PuntoProyectivo(x) == x) && !repetida(x))
                libres.push_back(x);
        return libres[azar.Menor(std::uint32_t(libres.size()))];
    }

    std::uint32_t Idx(std::uint64_t x) const { return G.Indice(x); }

    // f(x) for every sum of at most `radio` moves on distinct matches other
    // than j (every match when j is -1), the triples moving either way.
    template <class F> void SumasSin(int j, int radio, F&& f) const
    {
        struct Nivel {
            int desde;
            std::uint64_t suma;
            int resto;
        };
        // Depth first: at most 3 levels of at most two moves a match waiting.
        Nivel pila[3 * 2 * 14 + 1];
        int n = 0;
        pila[n++] = {0, 0, radio};
        while (n > 0) {
            const Nivel x = pila[--n];
            f(x.suma);
            if (x.resto == 0)
                continue;
            for (int k = x.desde; k < L; ++k) {
                if (k == j)
                    continue;
                const std::uint64_t y = gen[std::size_t(k)];
                pila[n++] = {k + 1, Grupo::Suma(x.suma, y), x.resto - 1};
                if (k >= e.d)
                    pila[n++] = {k + 1, Grupo::Suma(x.suma, Grupo::Opuesto(y)), x.resto - 1};
            }
        }
    }

    // The sums that move match j, its generator being v: v, or -v for a
    // triple, plus a sum of the other matches kept in resto_ (SumasSin(j, r - 1)).
    std::vector<std::uint64_t> resto_;
    template <class F> void CadaSuma(int j, std::uint64_t v, F&& f) const
    {
        hecho += std::int64_t(resto_.size()) * (j >= e.d ? 2 : 1);
        for (std::uint64_t x : resto_)
            f(Grupo::Suma(v, x));
        if (j >= e.d) {
            const std::uint64_t menos = Grupo::Opuesto(v);
            for (std::uint64_t x : resto_)
                f(Grupo::Suma(menos, x));
        }
    }

    void HacerBola()
    {
        std::fill(multB.begin(), multB.end(), 0);
        std::fill(posB.begin(), posB.end(), -1);
        bola.clear();
        SumasSin(-1, e.r, [&](std::uint64_t x) {
            const std::uint32_t i = Idx(x);
            if (multB[i]++ == 0) {
                posB[i] = int(bola.size());
                bola.push_back(x);
            }
        });
        vecinos.clear();
        hecho += std::int64_t(multB.size());
        if (K > 1 && std::size_t(G.N()) * bola.size() <= kVecinos) {
            hecho += std::int64_t(G.N()) * std::int64_t(bola.size());
            vecinos.resize(std::size_t(G.N()) * bola.size());
            std::uint32_t* v = vecinos.data();
            for (std::uint32_t x = 0; x < G.N(); ++x)
                for (std::uint64_t b : bola)
                    *v++ = Idx(Grupo::Suma(pk[x], b));
        }
        Periodo();
    }

    // A change of a check column every few steps, at about a tenth of the
    // work: it moves the sums of one match out of the ball and new ones in,
    // each over every slot and the group's table.
    void Periodo()
    {
        if (K == 1)
            vecinos.clear();
        std::int64_t sumas = 0; // the sums that move the last match: the work of a change
        if (L > 0)
            SumasSin(L - 1, e.r - 1, [&](std::uint64_t) { sumas += L - 1 >= e.d ? 2 : 1; });
        const double paso = double(bola.size()) * double(std::min<std::size_t>(bola.size(), kCandidatos) + 2);
        const double cambio = double(sumas) * (4.0 + 2.0 * K + (vecinos.empty() ? 0.0 : double(G.N())));
        periodoH = std::max<std::int64_t>(1, std::int64_t(10.0 * cambio / paso));
    }

    // f(x) for every x of s + B.
    template <class F> void Recorrer(std::uint32_t s, F&& f) const
    {
        const std::size_t m = bola.size();
        hecho += std::int64_t(m);
        if (!vecinos.empty()) {
            const std::uint32_t* v = vecinos.data() + std::size_t(s) * m;
            for (std::size_t j = 0; j < m; ++j)
                f(v[j]);
            return;
        }
        const std::uint64_t p = pk[s];
        for (std::uint64_t b : bola)
            f(Idx(Grupo::Suma(p, b)));
    }
    std::uint32_t Vecino(std::uint32_t s, std::size_t j) const
    {
        return vecinos.empty() ? Idx(Grupo::Suma(pk[s], bola[j])) : vecinos[std::size_t(s) * bola.size() + j];
    }

    // Every count again from the slots.
    void Reconstruir()
    {
        for (std::uint32_t x : faltan)
            el[x].peso += paso;
        for (Elemento& x : el)
            x.cob = x.xo = 0;
        for (int r = 0; r < K; ++r)
            Recorrer(ranura[std::size_t(r)], [&](std::uint32_t x) {
                ++el[x].cob;
                el[x].xo ^= r;
            });
        RecontarPerdidas();
        faltan.clear();
        for (std::uint32_t x = 0; x < G.N(); ++x) {
            posF[x] = -1;
            if (el[x].cob == 0) {
                posF[x] = int(faltan.size());
                faltan.push_back(x);
                el[x].peso -= paso;
            }
        }
        hecho += G.N();
        puesto.assign(std::size_t(K), -1);
    }

    void RecontarPerdidas()
    {
        perdida.assign(std::size_t(K), 0);
        for (std::uint32_t x = 0; x < G.N(); ++x)
            if (el[x].cob == 1)
                perdida[std::size_t(el[x].xo)] += el[x].peso;
    }

    std::int64_t Ganancia(std::uint32_t s) const
    {
        std::int64_t gan = 0;
        const Elemento* v = el.data();
        const std::int64_t p = paso;
        Recorrer(s, [&](std::uint32_t x) { gan += (v[x].peso + p) & -std::int64_t(v[x].cob == 0); });
        return gan;
    }

    // One step: the slot whose syndrome loses least (of a few drawn) leaves; an
    // uncovered element is drawn, and the syndrome covering it that gains most
    // (of those near it not just taken out) comes in.
    void PasoSindromes()
    {
        const int r = Saliente(azar, std::min(K, kMuestras), false);
        Quitar(r);
        const std::uint32_t x0 = faltan[azar.Menor(std::uint32_t(faltan.size()))];
        const std::size_t nb = bola.size();
        const bool todos = nb <= std::size_t(kCandidatos);
        const int candidatos = todos ? int(nb) : kCandidatos;
        // With few elements uncovered their weights are spread over the
        // syndromes that cover them (B = -B), and each candidate reads its sum.
        const bool pocos = 2 * faltan.size() < std::size_t(candidatos);
        if (pocos)
            for (std::uint32_t z : faltan)
                Recorrer(z, [&](std::uint32_t y) { acumulado[y] += el[z].peso + paso; });
        std::int64_t mas = -1, edad = 0;
        std::uint32_t elegido = x0;
        for (int i = 0; i < candidatos; ++i) {
            const std::uint32_t y = Vecino(x0, todos ? std::size_t(i) : azar.Menor(std::uint32_t(nb)));
            if (enS[y] || quitado[y] == paso)
                continue;
            const std::int64_t gan = pocos ? acumulado[y] : Ganancia(y);
            if (gan > mas || (gan == mas && quitado[y] < edad)) {
                mas = gan;
                edad = quitado[y];
                elegido = y;
            }
        }
        if (pocos)
            for (std::uint32_t z : faltan)
                Recorrer(z, [&](std::uint32_t y) { acumulado[y] = 0; });
        Poner(r, elegido);
    }

    // The elements that leave and enter the ball when match j's generator
    // becomes v (multB follows).
    void MoverBola(int j, std::uint64_t v, std::vector<std::uint64_t>& salen, std::vector<std::uint64_t>& entran)
    {
        salen.clear();
        entran.clear();
        CadaSuma(j, gen[std::size_t(j)], [&](std::uint64_t x) {
            if (--multB[Idx(x)] == 0)
                salen.push_back(x);
        });
        CadaSuma(j, v, [&](std::uint64_t x) {
            if (multB[Idx(x)]++ == 0)
                entran.push_back(x);
        });
        // An element that left and came back stays where it was.
        auto vuelve = [&](std::uint64_t x) { return multB[Idx(x)] > 0; };
        salen.erase(std::remove_if(salen.begin(), salen.end(), vuelve), salen.end());
        auto seFue = [&](std::uint64_t x) { return posB[Idx(x)] >= 0; };
        entran.erase(std::remove_if(entran.begin(), entran.end(), seFue), entran.end());
    }

    // The covers after the ball lost salen and gained entran; the weight this
    // leaves uncovered less the weight it covers.
    std::int64_t MoverCobertura(const std::vector<std::uint64_t>& salen, const std::vector<std::uint64_t>& entran)
    {
        std::int64_t d = 0;
        hecho += std::int64_t(K) * std::int64_t(salen.size() + entran.size());
        for (int r = 0; r < K; ++r) {
            const std::uint64_t p = pk[ranura[std::size_t(r)]];
            for (std::uint64_t b : salen)
                d += Descubrir(Idx(Grupo::Suma(p, b)), r);
            for (std::uint64_t b : entran)
                d -= Cubrir(Idx(Grupo::Suma(p, b)), r);
        }
        return d;
    }

    // The list of the ball and its table, after the ball lost salen and gained
    // entran.
    void AsentarBola(const std::vector<std::uint64_t>& salen, const std::vector<std::uint64_t>& entran)
    {
        if (salen.size() != entran.size()) {
            HacerBola();
            return;
        }
        const std::size_t m = bola.size();
        for (std::size_t i = 0; i < salen.size(); ++i) {
            const std::uint32_t fuera = Idx(salen[i]), dentro = Idx(entran[i]);
            const int p = posB[fuera];
            posB[fuera] = -1;
            posB[dentro] = p;
            bola[std::size_t(p)] = entran[i];
            if (vecinos.empty())
                continue;
            hecho += G.N();
            for (std::uint32_t x = 0; x < G.N(); ++x)
                vecinos[std::size_t(x) * m + std::size_t(p)] = Idx(Grupo::Suma(pk[x], entran[i]));
        }
    }

    // A change of one check column, kept when the weight left uncovered does
    // not grow (and the checks keep their rank).
    std::vector<std::uint64_t> salen_, entran_;
    void PasoChecks()
    {
        hecho += 8 * L + 16; // the draw and the rank of the checks
        const int j = MatchQueCambia();
        if (j < 0)
            return;
        const std::uint32_t antes = Columna(j), nueva = NuevaColumna(j);
        Columna(j) = nueva;
        if (nueva == antes || !RangoBien()) {
            Columna(j) = antes;
            return;
        }
        const std::uint64_t v = Generador(j, nueva);
        resto_.clear();
        SumasSin(j, e.r - 1, [&](std::uint64_t x) { resto_.push_back(x); });
        MoverBola(j, v, salen_, entran_);
        const std::uint64_t v0 = gen[std::size_t(j)];
        gen[std::size_t(j)] = v;
        const std::int64_t d = MoverCobertura(salen_, entran_);
        if (d <= 0) {
            AsentarBola(salen_, entran_);
            return;
        }
        // Back as it was: the covers, the generator and the counts of the ball.
        MoverCobertura(entran_, salen_);
        gen[std::size_t(j)] = v0;
        Columna(j) = antes;
        CadaSuma(j, v, [&](std::uint64_t x) { --multB[Idx(x)]; });
        CadaSuma(j, v0, [&](std::uint64_t x) { ++multB[Idx(x)]; });
    }

    // Records the cover of the group at K, then goes on one smaller.
    void Anotar()
    {
        mejor.hallado = true;
        mejor.codigo = Codigo();
        mejor.faltan = std::numeric_limits<int>::max();
        if (K <= e.kmin) {
            fin = true;
            return;
        }
        hecho += K;
        SoltarMenor();
        Periodo();
    }

    // Whether every count kept step by step is what a recount gives.
    bool Coherente() const
    {
        std::vector<std::int32_t> m(G.N(), 0), c(G.N(), 0), x(G.N(), 0);
        SumasSin(-1, e.r, [&](std::uint64_t v) { ++m[Idx(v)]; });
        if (m != multB)
            return false;
        std::size_t distintos = 0;
        for (std::uint32_t i = 0; i < G.N(); ++i) {
            distintos += m[i] > 0;
            if ((m[i] > 0) != (posB[i] >= 0) || (posB[i] >= 0 && Idx(bola[std::size_t(posB[i])]) != i))
                return false;
        }
        if (distintos != bola.size())
            return false;
        for (int r = 0; r < K; ++r)
            for (std::size_t j = 0; j < bola.size(); ++j) {
                const std::uint32_t i = Idx(Grupo::Suma(pk[ranura[std::size_t(r)]], bola[j]));
                ++c[i];
                x[i] ^= r;
                if (Vecino(ranura[std::size_t(r)], j) != i)
                    return false;
            }
        for (std::uint32_t i = 0; i < G.N(); ++i)
            if (c[i] != el[i].cob || x[i] != el[i].xo)
                return false;
        std::vector<std::int64_t> p(std::size_t(K), 0);
        std::size_t libres = 0;
        for (std::uint32_t i = 0; i < G.N(); ++i) {
            if (c[i] == 1)
                p[std::size_t(x[i])] += el[i].peso;
            libres += c[i] == 0;
            if ((c[i] == 0) != (posF[i] >= 0) || (posF[i] >= 0 && faltan[std::size_t(posF[i])] != i))
                return false;
        }
        for (int r = 0; r < K; ++r)
            if (enS[ranura[std::size_t(r)]] != r + 1)
                return false;
        return p == perdida && libres == faltan.size() && RangoBien();
    }

    CodigoMatriz Codigo() const
    {
        CodigoMatriz c = Forma(e);
        c.h = h;
        c.g = g;
        c.S = ranura;
        std::sort(c.S.begin(), c.S.end());
        return c;
    }

    bool Avanzar(std::int64_t n)
    {
        for (std::int64_t i = 0; i < n && !fin; ++i) {
            if (faltan.empty()) {
                Anotar();
                continue;
            }
            if (e.trabajo > 0 ? hecho >= e.trabajo : paso >= e.pasos) {
                fin = true;
                break;
            }
            // With one syndrome every translate is alike: only the checks move.
            if (K == 1 || paso % periodoH == periodoH - 1)
                PasoChecks();
            else
                PasoSindromes();
            ++paso; // every element still uncovered weighs one more
            mejor.faltan = std::min(mejor.faltan, int(faltan.size()));
        }
        mejor.pasos = paso;
        mejor.trabajo = hecho;
        return !fin;
    }
};

Busqueda::Busqueda(const Encargo& e) : s_(new Estado(e)) {}
Busqueda::~Busqueda() { delete s_; }
bool Busqueda::Avanzar(std::int64_t n) { return s_->Avanzar(n); }
Hallazgo Busqueda::Resultado() const { return s_->mejor; }
int Busqueda::Faltan() const { return int(s_->faltan.size()); }
int Busqueda::K() const { return s_->K; }
bool Busqueda::Coherente() const { return s_->Coherente(); }

Hallazgo Buscar(const Encargo& e, const std::atomic<bool>* parar)
{
    Busqueda b(e);
    while (b.Avanzar(4096))
        if (parar && parar->load(std::memory_order_relaxed))
            break;
    return b.Resultado();
}

} // namespace brovena::reducciones
