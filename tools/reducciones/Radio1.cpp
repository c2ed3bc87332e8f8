#include "Radio1.h"

#include "Biblioteca.h"
#include "Campana.h"
#include "Cobertura.h"
#include "Hilos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace brovena::reducciones {

std::int64_t FormaRadio1::Columnas() const
{
    return std::int64_t(K) * Potencia(2, d - a) * Potencia(3, t - b);
}

CodigoMatriz FormaRadio1::Vacio() const
{
    CodigoMatriz c;
    c.r = 1;
    c.d = d;
    c.t = t;
    c.a = a;
    c.b = b;
    return c;
}

bool Admisible(const FormaRadio1& f, std::string* por)
{
    auto no = [por](const char* x) {
        if (por)
            *por = x;
        return false;
    };
    if (f.d < 0 || f.t < 0 || f.d + f.t < 1 || f.d + f.t > 14)
        return no("not a cell of the library");
    if (f.acoplados < 0 || f.acoplados > f.d || f.a < 0 || f.b < 0 || f.b > f.t)
        return no("group or coupled doubles out of range");
    if ((f.t > 0 || f.acoplados > 0) && f.b == 0)
        return no("triples or coupled doubles with no ternary part");
    const int libres = f.d - f.acoplados;
    if (f.a > libres || (libres > 0 && f.a == 0))
        return no("the doubles not coupled cannot span the binary part");
    const std::int64_t N = Potencia(2, f.a) * Potencia(3, f.b);
    if (f.K < 1 || f.K > N)
        return no("K outside 1 .. |G|");
    if (N * f.Maneras() > (std::int64_t(1) << 22))
        return no("too many elements");
    return true;
}

std::vector<FormaRadio1> FormasRadio1(int d, int t, std::int64_t columnas, int maxAcoplados, std::int64_t maxGrupo)
{
    std::vector<FormaRadio1> exactas, otras;
    const std::int64_t bola = 1 + d + 2 * t;
    for (int b = 0; b <= t; ++b)
        for (int a = 0; a <= d; ++a)
            for (int c = 0; c <= std::min(d, maxAcoplados); ++c) {
                FormaRadio1 f{d, t, a, b, c, 1};
                const std::int64_t N = Potencia(2, a) * Potencia(3, b);
                const std::int64_t unidad = Potencia(2, d - a) * Potencia(3, t - b);
                if (N > maxGrupo || columnas < unidad)
                    continue;
                const std::int64_t K = columnas / unidad;
                if (K > N || K * bola < N)
                    continue;
                f.K = int(K);
                if (!Admisible(f) || !PuedeCubrir(d, t, 1, a, b, c, K))
                    continue;
                (K * unidad == columnas ? exactas : otras).push_back(f);
            }
    auto grupo = [](const FormaRadio1& f) { return std::make_tuple(Potencia(2, f.a) * Potencia(3, f.b), f.acoplados, f.a); };
    auto menor = [&](const FormaRadio1& x, const FormaRadio1& y) { return grupo(x) < grupo(y); };
    std::stable_sort(exactas.begin(), exactas.end(), menor);
    std::stable_sort(otras.begin(), otras.end(), menor);
    exactas.insert(exactas.end(), otras.begin(), otras.end());
    return exactas;
}

std::uint64_t Ajustes(const OpcionesRadio1& o)
{
    std::uint64_t h = 0;
    for (const std::uint64_t x :
         {std::uint64_t(o.reinicio), std::uint64_t(o.tenenciaSindrome), std::uint64_t(o.tenenciaColumna),
          std::uint64_t(o.candidatosColumna), std::bit_cast<std::uint64_t>(o.t0), std::bit_cast<std::uint64_t>(o.t1),
          std::bit_cast<std::uint64_t>(o.columnas), std::uint64_t(o.ordenMinimo), std::uint64_t(o.nodosMapa),
          std::uint64_t(o.nodosChecks)})
        h = Mezclar(h ^ x);
    return h;
}

// --- The state -----------------------------------------------------------------

// The counts of Cobertura.h over W copies of G: element e = w N + x is x of the
// copy of way w. A slot's syndrome s covers, in each copy, s + B_w, the ball of
// that copy kept as a list of distinct moves with the number of matches (and
// the identity) that give each. Elements go by their indices, summed by a
// table where G has at most 2.048 elements.
struct BusquedaRadio1::Estado : Cobertura<BusquedaRadio1::Estado> {
    int d, t, a, b, L, W;
    Grupo G;
    std::uint32_t N, mascara;
    Azar azar;
    std::vector<std::uint32_t> col;   // the check columns, the doubles first
    std::vector<int> bit;             // per double: its bit in the way if coupled, or -1
    std::vector<std::uint64_t> pk;    // packed form of every element
    std::vector<std::uint16_t> tabla; // x + y at x N + y, where it fits
    std::vector<std::uint32_t> opuesto;
    std::vector<std::int32_t> mult;   // per copy and element: the moves that give it
    std::vector<std::int32_t> pos;    // its place in the copy's list, or -1
    std::vector<std::vector<std::uint32_t>> bola; // per copy: the distinct moves
    std::vector<std::int64_t> cambiada; // per match: the step its column last changed
    std::vector<std::int64_t> perdidas; // scratch: per slot, the elements only it covers
    std::vector<std::int64_t> solapa, solapaN; // scratch per slot
    std::vector<std::int32_t> toque;    // scratch per element: covers gained less lost
    std::vector<std::uint32_t> tocados;
    int mejorFaltan = std::numeric_limits<int>::max();

    Estado(const CodigoMatriz& c, const std::vector<int>& bits, std::uint64_t semilla)
        : d(c.d), t(c.t), a(c.a), b(c.b), L(c.d + c.t), W(1), G(c.a, c.b), N(G.N()),
          mascara((1u << c.a) - 1), azar{semilla * 0x2545F4914F6CDD1Dull + 11}, bit(bits)
    {
        for (int x : bit)
            if (x >= 0)
                W *= 2;
        col = c.h;
        col.insert(col.end(), c.g.begin(), c.g.end());
        pk.resize(N);
        opuesto.resize(N);
        for (std::uint32_t i = 0; i < N; ++i)
            pk[i] = G.Empaquetar(i);
        for (std::uint32_t i = 0; i < N; ++i)
            opuesto[i] = G.Indice(Grupo::Opuesto(pk[i]));
        if (N <= 2048) {
            tabla.resize(std::size_t(N) * N);
            for (std::uint32_t x = 0; x < N; ++x)
                for (std::uint32_t y = 0; y < N; ++y)
                    tabla[std::size_t(x) * N + y] = std::uint16_t(G.Indice(Grupo::Suma(pk[x], pk[y])));
        }
        const std::size_t M = std::size_t(W) * N;
        el.assign(M, Elemento{1, 0, 0});
        posF.assign(M, -1);
        mult.assign(M, 0);
        pos.assign(M, -1);
        toque.assign(M, 0);
        bola.assign(std::size_t(W), {});
        enS.assign(N, 0);
        quitado.assign(N, std::numeric_limits<std::int64_t>::min() / 2);
        cambiada.assign(std::size_t(L), std::numeric_limits<std::int64_t>::min() / 2);
        K = int(c.S.size());
        ranura = c.S;
        for (int r = 0; r < K; ++r)
            enS[ranura[std::size_t(r)]] = r + 1;
        perdida.assign(std::size_t(K), 0);
        puesto.assign(std::size_t(K), -1);
        perdidas.assign(std::size_t(K), 0);
        solapa.assign(std::size_t(K), 0);
        solapaN.assign(std::size_t(K), 0);
        // Every element starts uncovered; the identity and the matches' moves
        // come into the balls one by one, each covering its translates.
        for (std::uint32_t e = 0; e < M; ++e) {
            posF[e] = int(faltan.size());
            faltan.push_back(e);
        }
        for (int w = 0; w < W; ++w)
            Entra(w, 0);
        for (int j = 0; j < L; ++j)
            for (int w = 0; w < W; ++w) {
                std::uint32_t m[2];
                for (int i = 0, n = Movimientos(j, w, col[std::size_t(j)], m); i < n; ++i)
                    Entra(w, m[i]);
            }
        mejorFaltan = int(faltan.size());
        Libres();
    }

    std::uint32_t Suma(std::uint32_t x, std::uint32_t y) const
    {
        return tabla.empty() ? G.Indice(Grupo::Suma(pk[x], pk[y])) : tabla[std::size_t(x) * N + y];
    }
    std::uint32_t Resta(std::uint32_t x, std::uint32_t y) const { return Suma(x, opuesto[y]); }

    // The moves of match j, its column being v, in the copy of way w.
    int Movimientos(int j, int w, std::uint32_t v, std::uint32_t m[2]) const
    {
        if (j >= d) {
            m[0] = v << a;
            m[1] = opuesto[m[0]];
            return 2;
        }
        const int k = bit[std::size_t(j)];
        m[0] = k >= 0 && ((w >> k) & 1) ? opuesto[v] : v;
        return 1;
    }

    // f(e) for every element e that syndrome s covers, in every copy.
    template <class F> void Recorrer(std::uint32_t s, F&& f) const
    {
        for (int w = 0; w < W; ++w) {
            const std::uint32_t base = std::uint32_t(w) * N;
            for (std::uint32_t x : bola[std::size_t(w)])
                f(base + Suma(s, x));
        }
    }

    // One match's move less or more in the ball of copy w; the weight it
    // leaves uncovered, or covers.
    std::int64_t Sale(int w, std::uint32_t x)
    {
        const std::uint32_t base = std::uint32_t(w) * N, e = base + x;
        if (--mult[e] > 0)
            return 0;
        auto& lista = bola[std::size_t(w)];
        const int p = pos[e];
        const std::uint32_t ultimo = lista.back();
        lista[std::size_t(p)] = ultimo;
        pos[base + ultimo] = p;
        lista.pop_back();
        pos[e] = -1;
        std::int64_t peso = 0;
        for (int r = 0; r < K; ++r)
            peso += Descubrir(base + Suma(ranura[std::size_t(r)], x), r);
        return peso;
    }
    std::int64_t Entra(int w, std::uint32_t x)
    {
        const std::uint32_t base = std::uint32_t(w) * N, e = base + x;
        if (mult[e]++ > 0)
            return 0;
        auto& lista = bola[std::size_t(w)];
        pos[e] = int(lista.size());
        lista.push_back(x);
        std::int64_t peso = 0;
        for (int r = 0; r < K; ++r)
            peso += Cubrir(base + Suma(ranura[std::size_t(r)], x), r);
        return peso;
    }

    // Match j's column becomes v; the weight this leaves uncovered less the
    // weight it covers.
    std::int64_t PonerColumna(int j, std::uint32_t v)
    {
        std::int64_t cambio = 0;
        std::uint32_t m[2];
        for (int w = 0; w < W; ++w) {
            for (int i = 0, n = Movimientos(j, w, col[std::size_t(j)], m); i < n; ++i)
                cambio += Sale(w, m[i]);
            for (int i = 0, n = Movimientos(j, w, v, m); i < n; ++i)
                cambio -= Entra(w, m[i]);
        }
        col[std::size_t(j)] = v;
        return cambio;
    }

    // What PonerColumna(j, v) would do, nothing changed: the weight it would
    // leave uncovered less the weight it would cover, and the change of the
    // elements left uncovered. A move leaves the ball of a copy when no other
    // match gives it, and comes in when none gives it yet; each slot then stops
    // or starts covering the one element that move takes it to.
    std::int64_t Evaluar(int j, std::uint32_t v, int& cambio)
    {
        tocados.clear();
        std::uint32_t viejo[2], nuevo[2];
        for (int w = 0; w < W; ++w) {
            const std::uint32_t base = std::uint32_t(w) * N;
            const int nv = Movimientos(j, w, col[std::size_t(j)], viejo), nn = Movimientos(j, w, v, nuevo);
            auto en = [](std::uint32_t x, const std::uint32_t* m, int n) { return int(m[0] == x) + int(n > 1 && m[1] == x); };
            auto tocar = [&](std::uint32_t x, int signo) {
                for (int r = 0; r < K; ++r) {
                    const std::uint32_t e = base + Suma(ranura[std::size_t(r)], x);
                    if (toque[e] == 0)
                        tocados.push_back(e);
                    toque[e] += signo;
                }
            };
            for (int i = 0; i < nv; ++i)
                if (mult[base + viejo[i]] - 1 + en(viejo[i], nuevo, nn) == 0)
                    tocar(viejo[i], -1);
            for (int i = 0; i < nn; ++i)
                if (mult[base + nuevo[i]] == 0 && en(nuevo[i], viejo, nv) == 0)
                    tocar(nuevo[i], +1);
        }
        std::int64_t peso = 0;
        cambio = 0;
        for (std::uint32_t e : tocados) {
            const int antes = el[e].cob, despues = antes + toque[e];
            toque[e] = 0;
            if (antes > 0 && despues == 0) {
                ++cambio;
                peso += el[e].peso;
            } else if (antes == 0 && despues > 0) {
                --cambio;
                peso -= el[e].peso + paso;
            }
        }
        return peso;
    }

    // The ranks of the checks with match j's column v: the triples' over
    // GF(3), the binary parts of the doubles not coupled over GF(2).
    bool RangoCon(int j, std::uint32_t v) const
    {
        if (j >= d) {
            std::vector<std::uint32_t> g(col.begin() + d, col.end());
            g[std::size_t(j - d)] = v;
            return RangoTernario(g, b) == b;
        }
        if (bit[std::size_t(j)] >= 0)
            return true;
        std::vector<std::uint32_t> u;
        for (int i = 0; i < d; ++i)
            if (bit[std::size_t(i)] < 0)
                u.push_back(i == j ? v : col[std::size_t(i)]);
        return RangoBinario(u) == a;
    }
    // Per match: whether the others keep the ranks full whatever its column
    // (then any column of its kind will do), after each change of a column.
    std::vector<char> libre;
    void Libres()
    {
        libre.assign(std::size_t(L), 0);
        for (int j = 0; j < L; ++j)
            libre[std::size_t(j)] = RangoCon(j, 0);
    }

    // Whether v may be match j's column: of its kind (a triple's a point of
    // the projective space, a coupled double's with a nonzero ternary part,
    // another double's with none and a nonzero binary part), its ranks full.
    bool Valida(int j, std::uint32_t v) const
    {
        if (j >= d) {
            if (v == 0 || v >= (N >> a) || PuntoProyectivo(v) != v)
                return false;
        } else if (v >= N || (bit[std::size_t(j)] >= 0 ? (v >> a) == 0 : (v >> a) != 0 || v == 0)) {
            return false;
        }
        return libre[std::size_t(j)] || RangoCon(j, v);
    }
    void CambiarColumna(int j, std::uint32_t v)
    {
        PonerColumna(j, v);
        Libres();
    }

    // The column that gives match j the move x in the copy of way w, or 0
    // when none of its kind does.
    std::uint32_t ColumnaPara(int j, int w, std::uint32_t x) const
    {
        if (x == 0)
            return 0;
        if (j >= d)
            return (x & mascara) ? 0 : PuntoProyectivo(x >> a);
        const int k = bit[std::size_t(j)];
        if (k < 0)
            return (x >> a) ? 0 : x;
        if ((x >> a) == 0)
            return 0;
        return (w >> k) & 1 ? opuesto[x] : x;
    }

    void Sindrome(int r, std::uint32_t s)
    {
        Quitar(r);
        Poner(r, s);
    }

    // Per slot: the elements only it covers.
    void ContarPerdidas()
    {
        std::fill(perdidas.begin(), perdidas.end(), 0);
        for (std::uint32_t e = 0; e < el.size(); ++e)
            if (el[e].cob == 1)
                ++perdidas[std::size_t(el[e].xo)];
    }

    // f(r, weight, change) for syndrome s (not in S) brought in in place of
    // each slot r: the weight it would leave uncovered less the weight it would
    // cover, and the change of the elements left uncovered (perdidas counted).
    // The slot loses what only it covers, except what s covers too; s covers
    // what nothing covers.
    template <class F> void Intercambios(std::uint32_t s, F&& f)
    {
        std::int64_t gana = 0;
        int ganaN = 0;
        std::fill(solapa.begin(), solapa.end(), 0);
        std::fill(solapaN.begin(), solapaN.end(), 0);
        Recorrer(s, [&](std::uint32_t e) {
            const Elemento& y = el[e];
            if (y.cob == 0) {
                gana += y.peso + paso;
                ++ganaN;
            } else if (y.cob == 1) {
                solapa[std::size_t(y.xo)] += y.peso;
                ++solapaN[std::size_t(y.xo)];
            }
        });
        for (int r = 0; r < K; ++r)
            f(r, perdida[std::size_t(r)] - solapa[std::size_t(r)] - gana,
              int(perdidas[std::size_t(r)] - solapaN[std::size_t(r)]) - ganaN);
    }

    std::int64_t PesoFaltante() const
    {
        std::int64_t p = 0;
        for (std::uint32_t e : faltan)
            p += el[e].peso + paso;
        return p;
    }

    // --- The tabu step ---------------------------------------------------------

    void PasoTabu(const OpcionesRadio1& o)
    {
        const std::uint32_t e0 = faltan[azar.Menor(std::uint32_t(faltan.size()))];
        const int w0 = int(e0 / N);
        const std::uint32_t x0 = e0 % N;
        const std::int64_t ahora = paso;
        const int antes = int(faltan.size());
        ContarPerdidas();
        struct Movida {
            int tipo = -1; // 0 a syndrome, 1 a column
            int i = 0;     // the slot, or the match
            std::uint32_t v = 0;
            std::int64_t peso = std::numeric_limits<std::int64_t>::max();
        } mejor;
        int empates = 0;
        auto considerar = [&](int tipo, int i, std::uint32_t v, std::int64_t peso, int queda, bool tabu) {
            if (tabu && !(queda < mejorFaltan))
                return;
            if (peso < mejor.peso) {
                mejor = {tipo, i, v, peso};
                empates = 1;
            } else if (peso == mejor.peso && azar.Menor(std::uint32_t(++empates)) == 0) {
                mejor = {tipo, i, v, peso};
            }
        };
        // A syndrome near x0 in place of any slot's.
        for (std::uint32_t x : bola[std::size_t(w0)]) {
            const std::uint32_t s = Resta(x0, x);
            if (enS[s])
                continue;
            const bool tabu = quitado[s] + o.tenenciaSindrome > ahora;
            Intercambios(s, [&](int r, std::int64_t peso, int cambio) { considerar(0, r, s, peso, antes + cambio, tabu); });
        }
        // A column changed so that some slot's syndrome reaches x0: every
        // (slot, match) pair, or as many drawn at random where there are more.
        // A change weighed costs about 4 W K; the changes weighed cost about
        // as much as the syndromes weighed (where more than 16 are).
        const std::int64_t sindromes = std::int64_t(bola[std::size_t(w0)].size()) * (W * bola[std::size_t(w0)].size() + K);
        const int pares = K * L;
        const int cuantos = int(std::min<std::int64_t>(
            {pares, o.candidatosColumna, std::max<std::int64_t>(16, sindromes / std::int64_t(W * K))}));
        for (int i = 0; i < cuantos; ++i) {
            const int p = cuantos == pares ? i : int(azar.Menor(std::uint32_t(pares)));
            const int r = p / L, j = p % L;
            const std::uint32_t v = ColumnaPara(j, w0, Resta(x0, ranura[std::size_t(r)]));
            if (v == 0 || v == col[std::size_t(j)] || !Valida(j, v))
                continue;
            int cambio = 0;
            const std::int64_t peso = Evaluar(j, v, cambio);
            considerar(1, j, v, peso, antes + cambio, cambiada[std::size_t(j)] + o.tenenciaColumna > ahora);
        }
        if (mejor.tipo == 0) {
            Sindrome(mejor.i, mejor.v);
        } else if (mejor.tipo == 1) {
            CambiarColumna(mejor.i, mejor.v);
            cambiada[std::size_t(mejor.i)] = ahora;
        }
        ++paso; // every element still uncovered weighs one more
        mejorFaltan = std::min(mejorFaltan, int(faltan.size()));
    }

    // --- The annealing's step --------------------------------------------------

    double Uniforme() { return double(azar() >> 11) * (1.0 / 9007199254740992.0); }
    bool Aceptar(int cambio, double T) { return cambio <= 0 || (T > 0 && Uniforme() < std::exp(-cambio / T)); }

    void PasoRecocido(const OpcionesRadio1& o, double T)
    {
        const std::uint32_t e0 = faltan[azar.Menor(std::uint32_t(faltan.size()))];
        const int w0 = int(e0 / N);
        const std::uint32_t x0 = e0 % N;
        const int r = int(azar.Menor(std::uint32_t(K)));
        const int antes = int(faltan.size());
        if (Uniforme() < o.columnas) {
            const int j = int(azar.Menor(std::uint32_t(L)));
            const std::uint32_t v = ColumnaPara(j, w0, Resta(x0, ranura[std::size_t(r)]));
            const std::uint32_t antigua = col[std::size_t(j)];
            if (v != 0 && v != antigua && Valida(j, v)) {
                PonerColumna(j, v);
                if (Aceptar(int(faltan.size()) - antes, T))
                    Libres();
                else
                    PonerColumna(j, antigua);
            }
        } else {
            const auto& cerca = bola[std::size_t(w0)];
            const std::uint32_t s = Resta(x0, cerca[azar.Menor(std::uint32_t(cerca.size()))]);
            const std::uint32_t antiguo = ranura[std::size_t(r)];
            if (!enS[s]) {
                Sindrome(r, s);
                if (!Aceptar(int(faltan.size()) - antes, T))
                    Sindrome(r, antiguo);
            }
        }
        ++paso;
        mejorFaltan = std::min(mejorFaltan, int(faltan.size()));
    }

    // --- The recount -------------------------------------------------------------

    bool Coherente() const
    {
        const std::size_t M = el.size();
        std::vector<std::int32_t> m(M, 0), c(M, 0), x(M, 0);
        for (int w = 0; w < W; ++w) {
            ++m[std::uint32_t(w) * N];
            for (int j = 0; j < L; ++j) {
                std::uint32_t v[2];
                for (int i = 0, n = Movimientos(j, w, col[std::size_t(j)], v); i < n; ++i)
                    ++m[std::uint32_t(w) * N + v[i]];
            }
        }
        if (m != mult)
            return false;
        for (int w = 0; w < W; ++w) {
            std::size_t distintos = 0;
            for (std::uint32_t i = 0; i < N; ++i) {
                const std::uint32_t e = std::uint32_t(w) * N + i;
                distintos += m[e] > 0;
                if ((m[e] > 0) != (pos[e] >= 0) ||
                    (pos[e] >= 0 && bola[std::size_t(w)][std::size_t(pos[e])] != i))
                    return false;
            }
            if (distintos != bola[std::size_t(w)].size())
                return false;
        }
        for (int r = 0; r < K; ++r) {
            if (enS[ranura[std::size_t(r)]] != r + 1)
                return false;
            for (int w = 0; w < W; ++w)
                for (std::uint32_t i = 0; i < N; ++i)
                    if (m[std::uint32_t(w) * N + i] > 0) {
                        const std::uint32_t e =
                            std::uint32_t(w) * N + G.Indice(Grupo::Suma(pk[ranura[std::size_t(r)]], pk[i]));
                        ++c[e];
                        x[e] ^= r;
                    }
        }
        std::vector<std::int64_t> p(std::size_t(K), 0);
        std::size_t libres = 0;
        for (std::size_t e = 0; e < M; ++e) {
            if (c[e] != el[e].cob || x[e] != el[e].xo)
                return false;
            if (c[e] == 1)
                p[std::size_t(x[e])] += el[e].peso;
            libres += c[e] == 0;
            if ((c[e] == 0) != (posF[e] >= 0) || (posF[e] >= 0 && faltan[std::size_t(posF[e])] != e))
                return false;
        }
        return p == perdida && libres == faltan.size();
    }

    CodigoMatriz Codigo() const
    {
        CodigoMatriz c = FormaRadio1{d, t, a, b}.Vacio();
        c.h.assign(col.begin(), col.begin() + d);
        c.g.assign(col.begin() + d, col.end());
        c.S = ranura;
        std::sort(c.S.begin(), c.S.end());
        return c;
    }
};

namespace {

// A start of the shape from the seed: random columns of each kind until the
// ranks are full, K distinct syndromes.
CodigoMatriz Inicio(const FormaRadio1& f, Azar& azar)
{
    const std::uint32_t N2 = 1u << f.a, N3 = std::uint32_t(Potencia(3, f.b));
    CodigoMatriz c = f.Vacio();
    std::vector<std::uint32_t> u;
    do {
        c.h.clear();
        u.clear();
        for (int i = 0; i < f.d; ++i) {
            if (i < f.acoplados) {
                c.h.push_back(azar.Menor(N2) + ((1 + azar.Menor(N3 - 1)) << f.a));
            } else {
                c.h.push_back(1 + azar.Menor(N2 - 1));
                u.push_back(c.h.back());
            }
        }
    } while (RangoBinario(u) != f.a);
    do {
        c.g.clear();
        for (int j = 0; j < f.t; ++j)
            c.g.push_back(PuntoProyectivo(1 + azar.Menor(N3 - 1)));
    } while (RangoTernario(c.g, f.b) != f.b);
    const std::uint32_t N = N2 * N3;
    std::vector<char> en(N, 0);
    while (int(c.S.size()) < f.K) {
        const std::uint32_t s = azar.Menor(N);
        if (!en[s]) {
            en[s] = 1;
            c.S.push_back(s);
        }
    }
    return c;
}

std::vector<int> BitsAcoplados(const CodigoMatriz& c)
{
    std::vector<int> bits;
    int k = 0;
    for (std::uint32_t h : c.h)
        bits.push_back((h >> c.a) ? k++ : -1);
    return bits;
}

} // namespace

BusquedaRadio1::BusquedaRadio1(const FormaRadio1& f, std::uint64_t semilla)
{
    Azar azar{Mezclar(semilla) + 5};
    const CodigoMatriz c = Inicio(f, azar);
    s_ = new Estado(c, BitsAcoplados(c), semilla);
}

BusquedaRadio1::BusquedaRadio1(const CodigoMatriz& c, std::uint64_t semilla) : s_(new Estado(c, BitsAcoplados(c), semilla))
{
}

BusquedaRadio1::~BusquedaRadio1() { delete s_; }

int BusquedaRadio1::Faltan() const { return int(s_->faltan.size()); }
CodigoMatriz BusquedaRadio1::Codigo() const { return s_->Codigo(); }
std::int64_t BusquedaRadio1::Pasos() const { return s_->paso; }
bool BusquedaRadio1::Coherente() const { return s_->Coherente(); }
void BusquedaRadio1::PasoTabu(const OpcionesRadio1& o) { s_->PasoTabu(o); }
void BusquedaRadio1::PasoRecocido(const OpcionesRadio1& o, double T) { s_->PasoRecocido(o, T); }

std::int64_t BusquedaRadio1::PesoFaltante() const { return s_->PesoFaltante(); }

bool BusquedaRadio1::PreverSindrome(int ranura, std::uint32_t s, int& cambio, std::int64_t& peso)
{
    if (ranura < 0 || ranura >= s_->K || s >= s_->N || s_->enS[s])
        return false;
    s_->ContarPerdidas();
    s_->Intercambios(s, [&](int r, std::int64_t p, int c) {
        if (r == ranura) {
            peso = p;
            cambio = c;
        }
    });
    return true;
}

bool BusquedaRadio1::PreverColumna(int partido, std::uint32_t columna, int& cambio, std::int64_t& peso)
{
    if (partido < 0 || partido >= s_->L || !s_->Valida(partido, columna))
        return false;
    peso = s_->Evaluar(partido, columna, cambio);
    return true;
}

bool BusquedaRadio1::CambiarSindrome(int ranura, std::uint32_t s, int* cambio)
{
    if (ranura < 0 || ranura >= s_->K || s >= s_->N || s_->enS[s])
        return false;
    const int antes = Faltan();
    s_->Sindrome(ranura, s);
    if (cambio)
        *cambio = Faltan() - antes;
    return true;
}

bool BusquedaRadio1::CambiarColumna(int partido, std::uint32_t columna, int* cambio)
{
    if (partido < 0 || partido >= s_->L || !s_->Valida(partido, columna))
        return false;
    const int antes = Faltan();
    s_->CambiarColumna(partido, columna);
    if (cambio)
        *cambio = Faltan() - antes;
    return true;
}

// --- A whole search ------------------------------------------------------------

ResultadoRadio1 BuscarRadio1(const FormaRadio1& f, const OpcionesRadio1& o, const std::atomic<bool>* parar)
{
    ResultadoRadio1 r;
    r.faltan = std::numeric_limits<int>::max();
    if (!Admisible(f))
        return r;
    if (o.metodo == OpcionesRadio1::Simetrico)
        return BuscarSimetrico(f, o, parar);
    const bool tabu = o.metodo == OpcionesRadio1::Tabu;
    std::int64_t hechos = 0;
    bool parado = false;
    for (int vuelta = 0; hechos < o.pasos && !r.hallado && !parado; ++vuelta) {
        BusquedaRadio1 b(f, Semilla(o.semilla, {vuelta}));
        // A tabu start runs until `reinicio` steps bring it no new best; an
        // annealing start is one cooling over `reinicio` steps; either at most
        // what is left of the budget.
        const std::int64_t tramo = o.pasos - hechos;
        const std::int64_t enfriado = o.reinicio > 0 ? std::min(o.reinicio, tramo) : tramo;
        const double razon = std::log(o.t1 / o.t0) / double(enfriado);
        std::int64_t ultimaMejora = 0;
        int mejorAqui = b.Faltan();
        for (std::int64_t i = 0; i < tramo; ++i) {
            if (b.Faltan() == 0) {
                const CodigoMatriz c = b.Codigo();
                // A cover the group's own check refuses would be a fault of
                // the counts: the search ends with nothing found.
                parado = !(RangoCompleto(c) && CubreGrupo(c));
                r.hallado = !parado;
                r.codigo = c;
                r.faltan = 0;
                break;
            }
            if ((i & 4095) == 0 && parar && parar->load(std::memory_order_relaxed)) {
                parado = true;
                break;
            }
            if (tabu) {
                if (o.reinicio > 0 && i - ultimaMejora >= o.reinicio)
                    break;
                b.PasoTabu(o);
            } else {
                if (i >= enfriado)
                    break;
                b.PasoRecocido(o, o.t0 * std::exp(razon * double(i)));
            }
            ++hechos;
            if (b.Faltan() < mejorAqui) {
                mejorAqui = b.Faltan();
                ultimaMejora = i;
            }
            if (b.Faltan() < r.faltan) {
                r.faltan = b.Faltan();
                r.codigo = b.Codigo();
            }
        }
    }
    r.pasos = hechos;
    return r;
}

bool ProbarRadio1(const CodigoMatriz& c, std::string* por)
{
    auto no = [por](const char* x) {
        if (por)
            *por = x;
        return false;
    };
    if (c.r != 1)
        return no("not a code at radius 1");
    if (!RangoCompleto(c))
        return no("checks not of full rank");
    if (!CubreGrupo(c))
        return no("an element of the group left uncovered");
    if (Volumen(c.d, c.t) <= Potencia(3, 14)) {
        Codigo x = DeMatriz(c);
        if (x.n != c.Columnas())
            return no("not the count of columns of its shape");
        if (!Cubre(x, 1))
            return no("a column of the development left uncovered");
    }
    return true;
}

} // namespace brovena::reducciones
