/*
 * Runs the matrix search over the cells of the library in rounds and returns the codes that make
 * it smaller. PlanInicial lists the groups that could beat a cell's present size, Ejecutar
 * searches them on threads, and Campana proves what they found, sizes the library again with
 * Tamanos and carries the nearest groups into the next round with a larger budget. Only sizes
 * matter here, so the libraries built along the way hold no columns. Results are read in task
 * order, never in the order the threads end, and Podar finally drops the codes that save nothing.
 */
#include "Campana.h"

#include "Hilos.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

namespace brovena::reducciones {

namespace {

// The seed comes from the cell, the group and the round, not from the task's place in the plan, so
// leaving cells out does not change the seeds of the others.
std::uint64_t Semilla(const OpcionesCampana& o, const Encargo& e, int ronda)
{
    return reducciones::Semilla(o.semilla, {e.d, e.t, e.r, e.a, e.b, ronda});
}

// The largest ball a group can have: the cell's sphere, or the whole group.
std::int64_t BolaMaxima(const Encargo& e)
{
    return std::min<std::int64_t>(TamBola(e.d, e.t, e.r), Potencia(2, e.a) * Potencia(3, e.b));
}

// Sets kmax from the library's size for the cell: false when no K of the group
// can beat it.
bool Ajustar(Tarea& x, const Biblioteca& b, const OpcionesCampana& o)
{
    // A code has K times multiplo columns and must come out strictly smaller than tam. With tam
    // 186 and multiplo 3, kmax is 185 / 3 = 61 (183 columns), since 62 would only equal it.
    Encargo& e = x.encargo;
    const std::int64_t N = Potencia(2, e.a) * Potencia(3, e.b);
    const std::int64_t tam = b.Tam(e.d, e.t, e.r);
    const std::int64_t kmax = std::min<std::int64_t>({(tam - 1) / x.multiplo, o.maxK, N});
    // Rounded up: 729 elements in balls of at most 15 need (729 + 14) / 15 = 49 syndromes.
    e.kmin = int((N + BolaMaxima(e) - 1) / BolaMaxima(e));
    if (kmax < e.kmin || !PuedeCubrir(e.d, e.t, e.r, e.a, e.b, 0, kmax))
        return false;
    // Fits an int, as kmax is at most o.maxK.
    e.kmax = int(kmax);
    return true;
}

bool Elegida(const OpcionesCampana& o, int d, int t, int r)
{
    return o.celdas.empty() || std::find(o.celdas.begin(), o.celdas.end(), Clave{d, t, r}) != o.celdas.end();
}

// Takes a code's size into the library as a base of its cell (its columns are
// not needed to size the systems).
void PonerTam(Biblioteca& b, const CodigoMatriz& m)
{
    // The code goes in with n set and v empty: enough for Calcular, but no system can be read from
    // such a base. On equal sizes the base already there stays.
    Codigo c;
    c.d = m.d;
    c.t = m.t;
    c.n = int(m.Columnas());
    auto it = b.bases.find({m.d, m.t, m.r});
    if (it == b.bases.end() || it->second.n > c.n)
        b.bases[{m.d, m.t, m.r}] = c;
}

std::string Miles(std::int64_t n)
{
    const std::string s = std::to_string(n);
    std::string r;
    // A dot goes in wherever a multiple of three digits is left: 1234567 gives 1.234.567.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0)
            r += '.';
        r += s[i];
    }
    return r;
}

// Runs the tasks on every core, each result in its task's place; acabadas
// counts those that ended. One a stop cut short gives nothing: what it found
// would not be found again.
std::vector<Hallazgo> Ejecutar(const std::vector<Tarea>& tareas, int hilos, const std::atomic<bool>* parar,
                               const std::function<void(std::size_t)>& avance, std::atomic<std::size_t>& acabadas)
{
    return EnHilos<Hallazgo>(
        tareas, hilos, parar, avance, [](const Tarea& x) { return x.encargo.trabajo; },
        [parar, &acabadas](const Tarea& x) {
            Hallazgo h = Buscar(x.encargo, parar);
            // The flag is read after Buscar returns, so a task that ended by itself just as the
            // stop came is dropped too: the two cases cannot be told apart here.
            if (parar && parar->load())
                return Hallazgo{};
            ++acabadas;
            return h;
        });
}

} // namespace

bool PuedeCubrir(int d, int t, int r, int a, int b, int c, std::int64_t K)
{
    if (r != 1)
        return true;
    const std::int64_t clase = Potencia(3, b);
    if (a == 0)
        return K * (1 + 2 * t + c) >= clase;
    // Example: d = 2, t = 3, a = 1, b = 3, c = 0 asks for 27. K = 7 gives n = 3 and 3 * 7 + 4 =
    // 25, refused; K = 8 gives 4 * 7 + 4 = 32, let through.
    const std::int64_t n = K >> a, fuera = std::min(d, c + 1);
    // Linear in n: the largest at one end.
    return std::max(K * fuera, n * (1 + 2 * t) + (K - n) * fuera) >= clase;
}

Biblioteca Tamanos(const Biblioteca& inicio, const std::vector<CodigoMatriz>& codigos)
{
    // Columns and origin are left behind, which keeps the copy cheap: Podar comes here once for
    // every code. Calcular goes last, because Tam reads the recipes it fills in.
    Biblioteca b;
    for (const auto& [k, c] : inicio.bases) {
        Codigo x;
        x.d = c.d;
        x.t = c.t;
        x.n = c.n;
        b.bases[k] = x;
    }
    for (const auto& m : codigos)
        PonerTam(b, m);
    b.Calcular();
    return b;
}

std::int64_t TotalColumnas(const Biblioteca& b)
{
    // Needs a library already through Calcular: a recipe not yet set holds the largest int64, and
    // the sum would overflow.
    std::int64_t s = 0;
    for (int r = 1; r <= 3; ++r)
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t)
                if (d + t >= 1)
                    s += b.Tam(d, t, r);
    return s;
}

std::vector<Tarea> PlanInicial(const Biblioteca& biblioteca, const OpcionesCampana& o)
{
    std::vector<Tarea> plan;
    for (int r = 1; r <= 3; ++r)
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t) {
                // Passed over: cells where one column reaches everything (d + t <= r), cells not
                // asked for, and those already at the sphere bound, which no code can improve.
                if (d + t <= r || !Elegida(o, d, t, r) || biblioteca.Tam(d, t, r) <= CotaEsferas(d, t, r))
                    continue;
                for (int a = 0; a <= d; ++a)
                    for (int b = 0; b <= t; ++b) {
                        if (a + b == 0 || Potencia(2, a) * Potencia(3, b) > o.maxGrupo[r])
                            continue;
                        Tarea x;
                        x.encargo.d = d;
                        x.encargo.t = t;
                        x.encargo.r = r;
                        x.encargo.a = a;
                        x.encargo.b = b;
                        // With d = 3, t = 2, a = 2, b = 1 each syndrome stands for 2 * 3 = 6
                        // columns. Ajustar divides by this, so it must be set first.
                        x.multiplo = Potencia(2, d - a) * Potencia(3, t - b);
                        if (!Ajustar(x, biblioteca, o))
                            continue;
                        x.encargo.trabajo = o.trabajo;
                        x.encargo.semilla = Semilla(o, x.encargo, 0);
                        plan.push_back(x);
                    }
            }
    return plan;
}

std::vector<CodigoMatriz> Podar(const Biblioteca& inicio, std::vector<CodigoMatriz> codigos)
{
    const std::int64_t total = TotalColumnas(Tamanos(inicio, codigos));
    // From the last to the first, so that of two alike the later one goes and erasing leaves the
    // places still to visit unchanged. Each trial is made against the codes still kept, so two
    // codes that can replace each other are not both dropped.
    for (std::size_t i = codigos.size(); i-- > 0;) {
        std::vector<CodigoMatriz> sin = codigos;
        sin.erase(sin.begin() + std::ptrdiff_t(i));
        if (TotalColumnas(Tamanos(inicio, sin)) <= total)
            codigos = std::move(sin);
    }
    return codigos;
}

std::vector<CodigoMatriz> Campana(const Biblioteca& inicio, const OpcionesCampana& o,
                                  const std::function<void(const std::string&)>& progreso,
                                  const std::function<void(const std::vector<CodigoMatriz>&, int)>& hecha,
                                  const std::atomic<bool>* parar)
{
    std::map<Clave, CodigoMatriz> mejores;
    // In key order, so the list does not depend on when each code was found.
    auto lista = [&] {
        std::vector<CodigoMatriz> v;
        for (const auto& [k, c] : mejores)
            v.push_back(c);
        return v;
    };
    Biblioteca actual = Tamanos(inicio);
    const std::int64_t antes = TotalColumnas(actual);
    std::vector<Tarea> tareas = PlanInicial(actual, o);
    const auto comienzo = std::chrono::steady_clock::now();
    for (int ronda = 0; ronda < o.rondas && !tareas.empty(); ++ronda) {
        const std::int64_t total = TotalColumnas(actual);
        std::atomic<std::size_t> acabadas{0};
        // The tasks ended of the round's, or, at a stop, that it stopped after so many.
        auto linea = [&](bool parada) {
            if (!progreso)
                return;
            const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - comienzo).count();
            char texto[240];
            std::snprintf(texto, sizeof texto, "round %d/%d: %s%zu%s%zu tasks, %zu cells found, columns %s -> %s, %lld:%02lld:%02lld",
                          ronda + 1, o.rondas, parada ? "stopped after " : "", acabadas.load(), parada ? " of " : "/",
                          tareas.size(), mejores.size(), Miles(antes).c_str(), Miles(total).c_str(), (long long)s / 3600,
                          (long long)s / 60 % 60, (long long)s % 60);
            progreso(texto);
        };
        const std::vector<Hallazgo> r = Ejecutar(tareas, o.hilos, parar, [&](std::size_t) { linea(false); }, acabadas);
        // Read once, so that the progress line and the way out of the loop agree even if the flag
        // changes meanwhile.
        const bool parado = parar && parar->load();
        // The codes found, proven over their group, each kept where it is the
        // smallest of its cell (the first of two alike).
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (!r[i].hallado)
                continue;
            const CodigoMatriz& c = r[i].codigo;
            if (!RangoCompleto(c) || !CubreGrupo(c))
                continue;
            const Clave k{c.d, c.t, c.r};
            auto it = mejores.find(k);
            // actual stays as the round began until all results are read; strict comparisons leave
            // ties to the earlier task.
            if (c.Columnas() < actual.Tam(c.d, c.t, c.r) && (it == mejores.end() || c.Columnas() < it->second.Columnas()))
                mejores[k] = c;
        }
        // Built from inicio each time, so a code replaced in mejores leaves no trace.
        actual = Tamanos(inicio, lista());
        linea(parado);
        if (hecha)
            hecha(lista(), ronda + 1);
        if (parado)
            break;
        // The next round: the most promising groups of each cell, a budget four
        // times as large, new seeds.
        const std::size_t cuantos = std::size_t(std::max(1, o.porCelda >> ronda));
        std::map<Clave, std::vector<std::pair<double, std::size_t>>> porCelda;
        for (std::size_t i = 0; i < tareas.size(); ++i) {
            const Encargo& e = tareas[i].encargo;
            // Lower is better. A code of 189 columns in a cell now at 186 scores 1.016; a group
            // with 20 of 729 elements uncovered scores 1.027.
            const double N = double(Potencia(2, e.a) * Potencia(3, e.b));
            const double nota = r[i].hallado ? double(r[i].codigo.Columnas()) / double(actual.Tam(e.d, e.t, e.r))
                                             : 1.0 + double(r[i].faltan) / N;
            porCelda[{e.d, e.t, e.r}].push_back({nota, i});
        }
        std::vector<Tarea> siguientes;
        for (auto& [k, v] : porCelda) {
            // Equal scores fall back on the task index, the second of the pair.
            std::stable_sort(v.begin(), v.end());
            for (std::size_t j = 0; j < v.size() && j < cuantos; ++j) {
                Tarea x = tareas[v[j].second];
                // kmax is set again from the library as it now stands. A group that can no longer
                // win still uses up one of the cell's places.
                if (!Ajustar(x, actual, o))
                    continue;
                x.encargo.trabajo *= 4;
                x.encargo.semilla = Semilla(o, x.encargo, ronda + 1);
                siguientes.push_back(x);
            }
        }
        tareas = std::move(siguientes);
    }
    return Podar(inicio, lista());
}

} // namespace brovena::reducciones
