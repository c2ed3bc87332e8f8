#include "Mejora.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "Campana.h"
#include "Cubiertas.h"
#include "Hilos.h"

namespace brovena::reducciones {

namespace {

std::string Celda(int d, int t, int r)
{
    return "D" + std::to_string(d) + "T" + std::to_string(t) + " al " + std::to_string(14 - r);
}

struct Trabajo {
    enum Tipo { Columnas, Acoplado, Suma, Particion } tipo = Columnas;
    int d = 0, t = 0, r = 0;
    int a = 0, b = 0, c = 0;         // a coupled code's group and coupled doubles
    std::int64_t kmax = 0, kmin = 0; // a search's sizes (columns or syndromes)
    std::uint64_t semilla = 1;
    std::int64_t trabajo = 0;
    const Codigo* inicio = nullptr;  // the whole-column search starts from it
    const Codigo* A = nullptr;       // the terms of a sum
    const Codigo* B = nullptr;
    LineaAmalgama linea;             // a sum's cells (its coordinates come from the search)
    Companero companero = Companero::Hamming42; // a partitioned sum's partner
    std::int64_t tam = 0;            // the library's size of the cell when planned
};

struct Fruto {
    bool hay = false;
    std::int64_t tam = 0;
    Codigo columnas;
    CodigoMatriz matriz;
    LineaAmalgama linea;
    LineaParticion particion;
};

Fruto Hacer(const Trabajo& x, const std::atomic<bool>* parar)
{
    Fruto f;
    switch (x.tipo) {
    case Trabajo::Columnas: {
        const EspacioColumnas E(x.d, x.t, x.r);
        OpcionesCubierta o;
        o.kmax = int(x.kmax);
        o.kmin = int(x.kmin);
        o.semilla = x.semilla;
        o.trabajo = x.trabajo;
        for (int k = 0; k < x.inicio->n; ++k)
            o.inicio.push_back(E.Indice(x.inicio->v.data() + std::size_t(k) * std::size_t(x.d + x.t)));
        const Cubierta c = Cubrir(E, o, parar);
        if (c.hallada && std::int64_t(c.mejor.size()) < x.tam) {
            f.hay = true;
            f.tam = std::int64_t(c.mejor.size());
            f.columnas = DeIndices(E, c.mejor);
            f.columnas.origen = "whole-column search from the library's system";
        }
        break;
    }
    case Trabajo::Acoplado: {
        // The checks climb: one column changed at a time, kept when a short
        // search at K leaves no more elements uncovered; once one covers, the
        // rest of the budget goes on below K with those checks.
        CodigoMatriz m = ChecksAcoplados(x.d, x.t, x.r, x.a, x.b, x.c, x.semilla);
        if (m.h.size() != std::size_t(x.d))
            break;
        std::uint64_t z = Mezclar(x.semilla ^ 0x51);
        auto azar = [&z](std::uint32_t n) {
            z = Mezclar(z + 0x9E3779B97F4A7C15ull);
            return std::uint32_t((z >> 32) * n >> 32);
        };
        const std::uint32_t N3 = std::uint32_t(Potencia(3, x.b));
        auto prueba = [&](const CodigoMatriz& ch, int kmax, int kmin, std::int64_t w) {
            const GrupoAcoplado G(ch);
            OpcionesCubierta o;
            o.kmax = kmax;
            o.kmin = kmin;
            o.semilla = Mezclar(z);
            o.trabajo = w;
            return Cubrir(G, o, parar);
        };
        const std::int64_t elementos = Potencia(2, x.a) * Potencia(3, x.b) << x.c;
        const std::int64_t corto =
            std::clamp<std::int64_t>(20 * elementos * TamBola(x.d, x.t, x.r), 100000, std::max<std::int64_t>(100000, x.trabajo / 20));
        Cubierta c = prueba(m, int(x.kmax), int(x.kmax), corto);
        std::int64_t gastado = c.trabajo;
        int nota = c.hallada ? 0 : c.faltan;
        while (nota > 0 && gastado < x.trabajo && !(parar && parar->load())) {
            CodigoMatriz n = m;
            const std::uint32_t j = azar(std::uint32_t(x.d + x.t));
            if (j < std::uint32_t(x.d)) {
                const std::uint32_t u = x.a > 0 ? azar(1u << x.a) : 0;
                const std::uint32_t v = int(j) < x.c ? 1 + azar(N3 - 1) : 0;
                n.h[j] = u + (v << x.a);
            } else {
                n.g[j - std::uint32_t(x.d)] = 1 + azar(N3 - 1);
            }
            if (!RangoCompleto(n))
                continue;
            const Cubierta y = prueba(n, int(x.kmax), int(x.kmax), corto);
            gastado += y.trabajo + 1;
            const int nn = y.hallada ? 0 : y.faltan;
            if (nn <= nota) {
                m = n;
                nota = nn;
                c = y;
            }
        }
        if (nota > 0)
            break;
        m.S = c.mejor;
        if (int(x.kmax) > int(x.kmin) && gastado < x.trabajo) {
            // Below K from the code found.
            const GrupoAcoplado G(m);
            OpcionesCubierta o;
            o.kmax = int(x.kmax);
            o.kmin = int(x.kmin);
            o.semilla = Mezclar(z + 1);
            o.trabajo = x.trabajo - gastado;
            o.inicio = m.S;
            const Cubierta y = Cubrir(G, o, parar);
            if (y.hallada && y.mejor.size() < m.S.size())
                m.S = y.mejor;
        }
        if (m.Columnas() < x.tam && RangoCompleto(m) && CubreGrupo(m)) {
            f.hay = true;
            f.tam = m.Columnas();
            f.matriz = m;
        }
        break;
    }
    case Trabajo::Particion: {
        std::vector<std::uint8_t> clases;
        const DatosCompanero& q = Datos(x.companero);
        if (Colorear(*x.A, x.r, x.companero, x.semilla, x.trabajo, clases, parar)) {
            f.hay = true;
            f.tam = q.veces * std::int64_t(x.A->n);
            f.particion = LineaParticion{x.r, x.d, x.t, x.r - q.radio, clases, x.companero};
        }
        break;
    }
    case Trabajo::Suma: {
        Amalgama m;
        std::int64_t tam = 0;
        if (MejorAmalgama(*x.A, x.linea.r1, *x.B, x.linea.r2, x.linea.d1 + x.linea.d2 > x.linea.d, x.tam, m, tam)) {
            f.hay = true;
            f.tam = tam;
            f.linea = x.linea;
            f.linea.m = m;
        }
        break;
    }
    }
    return f;
}

std::vector<Fruto> Ejecutar(const std::vector<Trabajo>& tareas, int hilos, const std::atomic<bool>* parar,
                            const std::function<void(std::size_t)>& avance)
{
    return EnHilos<Fruto>(
        tareas, hilos, parar, avance, [](const Trabajo& x) { return x.trabajo; },
        [parar](const Trabajo& x) { return Hacer(x, parar); });
}

const Cota* Buscada(const std::vector<Cota>& cotas, int d, int t, int r)
{
    for (const Cota& c : cotas)
        if (c.nivel == 14 - r && c.d == d && c.t == t)
            return &c;
    return nullptr;
}

std::int64_t Abajo(const std::vector<Cota>& cotas, int d, int t, int r)
{
    const Cota* c = Buscada(cotas, d, t, r);
    return std::max<std::int64_t>({1, CotaEsferas(d, t, r), c ? c->abajo : 0});
}

} // namespace

bool LeerCotas(const std::string& ruta, std::vector<Cota>& cotas, std::string* error)
{
    std::ifstream in(ruta);
    if (!in) {
        if (error)
            *error = "cannot read " + ruta;
        return false;
    }
    cotas.clear();
    std::string linea;
    for (int n = 1; std::getline(in, linea); ++n) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::vector<std::string> campos;
        std::string campo;
        std::istringstream s(linea);
        while (std::getline(s, campo, '\t'))
            campos.push_back(campo);
        if (linea.back() == '\t')
            campos.emplace_back();
        Cota c;
        auto numero = [](const std::string& w, std::int64_t& v) {
            if (w.empty() || w.size() > 12 || !std::all_of(w.begin(), w.end(), [](char x) { return x >= '0' && x <= '9'; }))
                return false;
            v = std::stoll(w);
            return true;
        };
        std::int64_t nivel = 0, d = 0, t = 0;
        if (campos.size() != 6 || !numero(campos[0], nivel) || !numero(campos[1], d) || !numero(campos[2], t) ||
            !numero(campos[3], c.arriba) || (!campos[4].empty() && !numero(campos[4], c.abajo)) ||
            !numero(campos[5], c.tope) || nivel < 11 || nivel > 13 || d + t < 1 || d + t > 14) {
            if (error)
                *error = ruta + ":" + std::to_string(n) + ": not a line of the table";
            return false;
        }
        c.nivel = int(nivel);
        c.d = int(d);
        c.t = int(t);
        cotas.push_back(c);
    }
    return true;
}

std::vector<Clave> CeldasAbiertas(const Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o)
{
    if (!o.celdas.empty())
        return o.celdas;
    std::vector<Clave> v;
    for (int r = 1; r <= 3; ++r)
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t) {
                const Cota* c = Buscada(cotas, d, t, r);
                if (d + t >= 1 && c && b.Tam(d, t, r) > c->arriba)
                    v.push_back({d, t, r});
            }
    return v;
}

Mejoras Mejorar(Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o,
                const std::function<void(const std::string&)>& progreso,
                const std::function<void(const Mejoras&, int)>& hecha, const std::atomic<bool>* parar)
{
    Mejoras m;
    const std::vector<Clave> celdas = CeldasAbiertas(b, cotas, o);
    if (progreso)
        for (const auto& [d, t, r] : celdas) {
            const Cota* c = Buscada(cotas, d, t, r);
            char linea[160];
            std::snprintf(linea, sizeof linea, "%s: %lld, published %lld (%+lld)", Celda(d, t, r).c_str(),
                          (long long)b.Tam(d, t, r), (long long)(c ? c->arriba : 0),
                          (long long)(b.Tam(d, t, r) - (c ? c->arriba : 0)));
            progreso(linea);
        }
    const std::uint32_t maxGrupo[4] = {0, 19683, 6561, 2187};
    const auto comienzo = std::chrono::steady_clock::now();
    // The sums are tried again only after a round that changed the library
    // (the same systems give the same sums).
    bool cambio = true;
    for (int ronda = 0; ronda < o.rondas; ++ronda) {
        std::map<Clave, Codigo> sistemas; // the library's systems the tasks read
        auto sistema = [&](int d, int t, int r) -> const Codigo* {
            auto it = sistemas.find({d, t, r});
            if (it == sistemas.end())
                it = sistemas.emplace(Clave{d, t, r}, b.Construir(d, t, r)).first;
            return &it->second;
        };
        std::vector<Trabajo> tareas;
        const std::int64_t trabajo = o.trabajo << ronda;
        for (const auto& [d, t, r] : celdas) {
            const std::int64_t tam = b.Tam(d, t, r), abajo = Abajo(cotas, d, t, r);
            const Cota* cota = Buscada(cotas, d, t, r);
            if (tam <= abajo)
                continue;
            auto nueva = [&](Trabajo::Tipo tipo) {
                Trabajo x;
                x.tipo = tipo;
                x.d = d;
                x.t = t;
                x.r = r;
                x.tam = tam;
                x.trabajo = trabajo;
                return x;
            };
            if (o.columnas && Volumen(d, t) <= 4782969 && tam <= 20000) {
                Trabajo x = nueva(Trabajo::Columnas);
                x.kmax = tam;
                x.kmin = abajo;
                x.semilla = Semilla(o.semilla, {0, d, t, r, ronda});
                x.inicio = sistema(d, t, r);
                tareas.push_back(x);
            }
            if (o.acoplados) {
                struct Grupo_ {
                    int clase;
                    std::int64_t N;
                    int a, b, c;
                    std::int64_t kmax, kmin;
                };
                std::vector<Grupo_> grupos;
                for (int a = 0; a <= d; ++a)
                    for (int bb = 1; bb <= t; ++bb)
                        for (int c = 0; c <= d; ++c) {
                            const std::int64_t N = Potencia(2, a) * Potencia(3, bb);
                            if (N > maxGrupo[r] || (N << c) > (std::int64_t(1) << 21) || (c == 0 && d > 0))
                                continue;
                            const std::int64_t mult = Potencia(2, d - a) * Potencia(3, t - bb);
                            const std::int64_t kmax = std::min<std::int64_t>((tam - 1) / mult, 20000);
                            const std::int64_t kmin = std::max<std::int64_t>(1, (abajo + mult - 1) / mult);
                            if (kmax < kmin || kmax < 1)
                                continue;
                            const int clase = cota && cota->arriba % mult == 0 && cota->arriba / mult <= kmax ? 0 : 1;
                            grupos.push_back({clase, N, a, bb, c, kmax, kmin});
                        }
                std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo_& x, const Grupo_& y) {
                    if (x.clase != y.clase)
                        return x.clase < y.clase;
                    if (x.N != y.N)
                        return x.N < y.N;
                    return x.c > y.c;
                });
                for (std::size_t k = 0; k < grupos.size() && int(k) < o.porCelda; ++k) {
                    Trabajo x = nueva(Trabajo::Acoplado);
                    x.a = grupos[k].a;
                    x.b = grupos[k].b;
                    x.c = grupos[k].c;
                    x.kmax = grupos[k].kmax;
                    x.kmin = grupos[k].kmin;
                    x.semilla = Semilla(o.semilla, {1, d, t, r, x.a, x.b, x.c, ronda});
                    tareas.push_back(x);
                }
            }
            for (Companero p : kCompaneros) {
                if (!o.particiones)
                    break;
                // The sums of each partner from the system with its signs and its radius fewer.
                const DatosCompanero& q = Datos(p);
                const int d1 = d - q.dobles, t1 = t - q.triples, r1 = r - q.radio;
                if (d1 < 0 || t1 < 0 || d1 + t1 < 1 || r1 < 1 || q.veces * b.Tam(d1, t1, r1) >= tam)
                    continue;
                Trabajo x = nueva(Trabajo::Particion);
                x.A = sistema(d1, t1, r1);
                x.companero = p;
                // The first partner keeps the seeds of the runs before the others came.
                x.semilla = p == Companero::Hamming42 ? Semilla(o.semilla, {2, d, t, r, ronda})
                                                      : Semilla(o.semilla, {2, d, t, r, ronda, int(p)});
                x.trabajo = std::max<std::int64_t>(100000, trabajo / 10000); // steps of the split
                tareas.push_back(x);
            }
            if (o.amalgamas && r >= 2 && cambio)
                for (int r1 = 1; r1 < r; ++r1)
                    for (int doble = 0; doble <= 1; ++doble)
                        for (int d1 = 0; d1 <= d + doble; ++d1)
                            for (int t1 = 0; t1 <= t + 1 - doble; ++t1) {
                                const int r2 = r - r1, d2 = d + doble - d1, t2 = t + 1 - doble - t1;
                                if (d2 < 0 || t2 < 0 || (doble ? d1 < 1 || d2 < 1 : t1 < 1 || t2 < 1))
                                    continue;
                                if (d1 + t1 < 2 || d2 + t2 < 2 || d1 + t1 > 14 || d2 + t2 > 14)
                                    continue;
                                if (r1 > r2 || (r1 == r2 && std::make_pair(d1, t1) > std::make_pair(d2, t2)))
                                    continue;
                                const std::int64_t na = b.Tam(d1, t1, r1), nb = b.Tam(d2, t2, r2);
                                // One term small (a short normal code, as the repetition and
                                // Hamming codes are), the sum about the size of the cell.
                                if (Volumen(d1, t1) > 531441 || Volumen(d2, t2) > 531441 || std::min(na, nb) > 64 ||
                                    double(na) * double(nb) > 1.5 * double(doble ? 2 : 3) * double(tam))
                                    continue;
                                Trabajo x = nueva(Trabajo::Suma);
                                x.linea = LineaAmalgama{r, d, t, d1, t1, r1, d2, t2, r2, {}};
                                x.A = sistema(d1, t1, r1);
                                x.B = sistema(d2, t2, r2);
                                x.trabajo = std::int64_t(na) * nb; // for the order of the tasks only
                                tareas.push_back(x);
                            }
        }
        if (tareas.empty())
            break;
        auto avance = [&](std::size_t hechas) {
            if (!progreso)
                return;
            static auto ultima = std::chrono::steady_clock::now();
            const auto ahora = std::chrono::steady_clock::now();
            if (ahora - ultima < std::chrono::minutes(1) && hechas < tareas.size())
                return;
            ultima = ahora;
            const auto s = std::chrono::duration_cast<std::chrono::seconds>(ahora - comienzo).count();
            char linea[200];
            std::snprintf(linea, sizeof linea, "round %d/%d: %zu/%zu tasks, %d codes found, columns %lld, %lld:%02lld:%02lld",
                          ronda + 1, o.rondas, hechas, tareas.size(), m.Total(), (long long)TotalColumnas(b),
                          (long long)s / 3600, (long long)s / 60 % 60, (long long)s % 60);
            progreso(linea);
        };
        const int encontrados = m.Total();
        const std::vector<Fruto> frutos = Ejecutar(tareas, o.hilos, parar, avance);
        // Taken in the order of the tasks, each where it still makes its cell smaller.
        for (std::size_t i = 0; i < frutos.size(); ++i) {
            const Fruto& f = frutos[i];
            const Trabajo& x = tareas[i];
            if (!f.hay || f.tam >= b.Tam(x.d, x.t, x.r))
                continue;
            bool tomado = false;
            switch (x.tipo) {
            case Trabajo::Columnas:
                tomado = b.Poner(f.columnas, x.r);
                if (tomado)
                    m.columnas[{x.d, x.t, x.r}] = f.columnas;
                break;
            case Trabajo::Acoplado:
                tomado = b.PonerMatrices({f.matriz});
                if (tomado)
                    m.matrices.push_back(f.matriz);
                break;
            case Trabajo::Suma:
                tomado = b.PonerAmalgamas({f.linea}) == 1;
                if (tomado)
                    m.amalgamas.push_back(f.linea);
                break;
            case Trabajo::Particion:
                tomado = b.PonerParticiones({f.particion}) == 1;
                if (tomado)
                    m.particiones.push_back(f.particion);
                break;
            }
            if (tomado) {
                b.Calcular();
                b.Olvidar();
                if (progreso) {
                    const Cota* c = Buscada(cotas, x.d, x.t, x.r);
                    char linea[200];
                    std::snprintf(linea, sizeof linea, "%s: %lld (%s), published %lld", Celda(x.d, x.t, x.r).c_str(),
                                  (long long)f.tam,
                                  x.tipo == Trabajo::Columnas   ? "whole columns"
                                  : x.tipo == Trabajo::Acoplado ? "coupled matrix code"
                                  : x.tipo == Trabajo::Suma     ? "amalgamated sum"
                                                                : "partitioned sum",
                                  (long long)(c ? c->arriba : 0));
                    progreso(linea);
                }
            }
        }
        cambio = m.Total() > encontrados;
        avance(tareas.size());
        if (hecha)
            hecha(m, ronda + 1);
        if (parar && parar->load())
            break;
    }
    return m;
}

} // namespace brovena::reducciones
