/*
 * Runs rounds of searches that try to shrink the cells of a library of codes. Mejorar plans a
 * round as tasks read from the library's present systems, runs them on threads through Hacer, and
 * uses a store on disk to skip tasks that ended in an earlier run. The results are then taken one
 * by one, on one thread, into the library and the sources that rebuild it, so that the two stay in
 * step. After a round that took something, Asegurar rebuilds the library from the sources and
 * keeps as plain columns what would otherwise grow; Publicar then tries the files in a scratch
 * folder before writing the real ones. Tasks point into a map of systems that belongs to their
 * round and must outlive them.
 */
#include "Mejora.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "Campana.h"
#include "Cubiertas.h"
#include "Hilos.h"
#include "platform/Archivos.h"
#include "platform/Formatos.h"

namespace brovena::reducciones {

namespace {

// One unit of work, complete before any thread starts. The order of Tipo is relied on: its values
// index the name tables in Descripcion and Mejorar, so a kind added in the middle would shift
// those names and the store's descriptions. inicio, A and B are borrowed from the round's map of
// systems and are never freed here.
struct Trabajo {
    enum Tipo { Columnas, Acoplado, Matriz, Suma, Particion } tipo = Columnas;
    int d = 0, t = 0, r = 0;
    int a = 0, b = 0, c = 0;         // a matrix code's group and coupled doubles
    std::int64_t kmax = 0, kmin = 0; // a search's sizes (columns or syndromes)
    std::uint64_t semilla = 1;
    std::int64_t trabajo = 0;
    const Codigo* inicio = nullptr;  // the whole-column search starts from it
    const Codigo* A = nullptr;       // the terms of a sum
    const Codigo* B = nullptr;
    LineaAmalgama linea;             // a sum's cells (its coordinates come from the search)
    Companero companero = Companero::Hamming42; // a partitioned sum's partner
    std::int64_t tam = 0;            // the library's size of the cell when planned
    std::int64_t ahorro = 0;         // the columns the library would save if it succeeds
};

// What a task gave. With hay false the rest means nothing; with it true, tam and the one field of
// the task's kind are filled, the coupled and the plain matrix codes sharing matriz.
struct Fruto {
    bool hay = false;
    std::int64_t tam = 0;
    Codigo columnas;
    CodigoMatriz matriz;
    LineaAmalgama linea;
    LineaParticion particion;
};

// Runs one task from its own data, touching neither library nor sources, which lets tasks run side
// by side. The column and matrix kinds report a result when it has strictly fewer columns than
// x.tam; a partitioned sum had its size compared when it was planned, and an amalgamated one hands
// x.tam to its search.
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
        // The system's columns lie one after another in v, d + t digits each, so column k starts
        // at k (d + t); with d = 4 and t = 3, column 2 starts at digit 14.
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
        // Checks without exactly d doubles' columns mean there is no start for this shape, and the
        // task ends with nothing found.
        if (m.h.size() != std::size_t(x.d))
            break;
        std::uint64_t z = Mezclar(x.semilla ^ 0x51);
        // A number from 0 to n - 1: the top 32 bits of z, taken as a fraction of 2^32, times n.
        // With top bits 2^31 and n = 10 it gives 5. The product of two 32-bit values fits in 64
        // bits.
        auto azar = [&z](std::uint32_t n) {
            z = Mezclar(z + 0x9E3779B97F4A7C15ull);
            return std::uint32_t((z >> 32) * n >> 32);
        };
        const std::uint32_t N3 = std::uint32_t(Potencia(3, x.b));
        // One search with the checks held fixed. Its seed comes from z, which the draws of azar
        // move on between trials, so trials differ and yet the whole climb follows from x.semilla.
        auto prueba = [&](const CodigoMatriz& ch, int kmax, int kmin, std::int64_t w) {
            const GrupoAcoplado G(ch);
            OpcionesCubierta o;
            o.kmax = kmax;
            o.kmin = kmin;
            o.semilla = Mezclar(z);
            o.trabajo = w;
            return Cubrir(G, o, parar);
        };
        // The product is taken before the shift: the group's elements times the 2^c ways the
        // coupled doubles can stand. With a = 2, b = 2, c = 1 it is 36 << 1 = 72.
        const std::int64_t elementos = Potencia(2, x.a) * Potencia(3, x.b) << x.c;
        // A trial's budget grows with the group and the ball but stays between 100000 and a
        // twentieth of the task's, so that many sets of checks can be tried. The upper end is
        // itself raised to 100000, since clamp needs its limits in order: a task of 10000000 caps
        // a trial at 500000, one of 1000000 at 100000.
        const std::int64_t corto =
            std::clamp<std::int64_t>(20 * elementos * TamBola(x.d, x.t, x.r), 100000, std::max<std::int64_t>(100000, x.trabajo / 20));
        Cubierta c = prueba(m, int(x.kmax), int(x.kmax), corto);
        std::int64_t gastado = c.trabajo;
        // The score of a set of checks: 0 when its trial covered, otherwise the fewest elements
        // that trial left uncovered.
        int nota = c.hallada ? 0 : c.faltan;
        while (nota > 0 && gastado < x.trabajo && !(parar && parar->load())) {
            CodigoMatriz n = m;
            const std::uint32_t j = azar(std::uint32_t(x.d + x.t));
            if (j < std::uint32_t(x.d)) {
                // The first c doubles are the coupled ones and must keep a nonzero ternary part,
                // hence 1 + azar(N3 - 1): with b = 2 that is 1 to 8. The others get v = 0. The
                // element is packed as u + 2^a v, the layout of CodigoMatriz::h.
                const std::uint32_t u = x.a > 0 ? azar(1u << x.a) : 0;
                const std::uint32_t v = int(j) < x.c ? 1 + azar(N3 - 1) : 0;
                n.h[j] = u + (v << x.a);
            } else {
                n.g[j - std::uint32_t(x.d)] = 1 + azar(N3 - 1);
            }
            // Columnas counts by a formula that holds for checks of full rank, so a change that
            // loses rank is dropped before a trial is spent on it.
            if (!RangoCompleto(n))
                continue;
            const Cubierta y = prueba(n, int(x.kmax), int(x.kmax), corto);
            // The extra 1 makes the budget run down even if a trial reports no work.
            gastado += y.trabajo + 1;
            const int nn = y.hallada ? 0 : y.faltan;
            // Equal scores are accepted too, which lets the climb drift across sets of checks that
            // are as good as each other. m, nota and c change together, so c is the search made
            // with the checks in m.
            if (nn <= nota) {
                m = n;
                nota = nn;
                c = y;
            }
        }
        // Still uncovered, by the budget or by a stop: c.mejor would not be a covering set, so
        // nothing is reported.
        if (nota > 0)
            break;
        m.S = c.mejor;
        if (int(x.kmax) > int(x.kmin) && gastado < x.trabajo) {
            // Below K from the code found.
            const GrupoAcoplado G(m);
            OpcionesCubierta o;
            // Starts from the syndromes just found at kmax, with what is left of the budget and a
            // seed apart from the last trial's. The result replaces m.S when it is strictly
            // smaller; otherwise the code already found stands.
            o.kmax = int(x.kmax);
            o.kmin = int(x.kmin);
            o.semilla = Mezclar(z + 1);
            o.trabajo = x.trabajo - gastado;
            o.inicio = m.S;
            const Cubierta y = Cubrir(G, o, parar);
            if (y.hallada && y.mejor.size() < m.S.size())
                m.S = y.mejor;
        }
        // The rank and the covering are checked again on the finished code, apart from the
        // search's own counts, before it can reach the library.
        if (m.Columnas() < x.tam && RangoCompleto(m) && CubreGrupo(m)) {
            f.hay = true;
            f.tam = m.Columnas();
            f.matriz = m;
        }
        break;
    }
    case Trabajo::Matriz: {
        Encargo e;
        e.d = x.d;
        e.t = x.t;
        e.r = x.r;
        e.a = x.a;
        e.b = x.b;
        e.kmax = int(x.kmax);
        e.kmin = int(x.kmin);
        e.semilla = x.semilla;
        e.trabajo = x.trabajo;
        const Hallazgo h = Buscar(e, parar);
        // The same test as for a coupled code. h.hallado comes first, because without it h.codigo
        // is no covering code.
        if (h.hallado && h.codigo.Columnas() < x.tam && RangoCompleto(h.codigo) && CubreGrupo(h.codigo)) {
            f.hay = true;
            f.tam = h.codigo.Columnas();
            f.matriz = h.codigo;
        }
        break;
    }
    case Trabajo::Particion: {
        std::vector<std::uint8_t> clases;
        // The partner's data give the factor veces, by which the columns of A are multiplied, and
        // radio, the part of the radius the partner takes; A works at x.r - q.radio.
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
        // The terms have one coordinate more between them than the sum, the one they are merged
        // on. When d1 + d2 exceeds d that coordinate is a double, otherwise a triple.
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


// --- The store of the tasks ended --------------------------------------------

// A code's columns, hashed: the tasks read the library's systems.
std::uint64_t Huella(const Codigo* c)
{
    // Tasks with no starting code or no terms still need a fixed value in their description.
    if (!c)
        return 0;
    // The shape goes in before the digits, so that the same digits cut into other lengths hash
    // apart. The code's origin is left out: its wording does not change what a task finds.
    std::uint64_t h = Mezclar(std::uint64_t(c->d) << 40 ^ std::uint64_t(c->t) << 32 ^ std::uint64_t(c->n));
    for (std::uint8_t x : c->v)
        h = (h ^ x) * 0x100000001B3ull;
    return Mezclar(h);
}

// Everything a task's result follows from, in words.
std::string Descripcion(const Trabajo& x)
{
    static const char* tipos[] = {"columns", "coupled", "matrix", "amalgamated", "partitioned"};
    std::ostringstream s;
    // This text is the key of the store, so a change to its wording, order or fields makes earlier
    // results go unread. A new parameter that affects a search must be added here, or a result
    // found under another value would be taken for it. ahorro is absent because it only orders the
    // tasks.
    s << tipos[x.tipo] << " D" << x.d << "T" << x.t << " r" << x.r << " group " << x.a << " " << x.b << " " << x.c
      << " K " << x.kmin << "-" << x.kmax << " seed " << x.semilla << " work " << x.trabajo << " size " << x.tam
      << " partner " << int(x.companero) << " terms " << x.linea.d1 << " " << x.linea.t1 << " " << x.linea.r1 << " "
      << x.linea.d2 << " " << x.linea.t2 << " " << x.linea.r2 << " codes " << std::hex << Huella(x.inicio) << " "
      << Huella(x.A) << " " << Huella(x.B);
    return s.str();
}

// One file a task, named by the hash of its description, its first line the
// description: "none" or the line of what it found (its columns in the layout
// of columnas/ for the whole-column search).
class Diario {
public:
    explicit Diario(std::string carpeta) : carpeta_(std::move(carpeta))
    {
        // An empty folder name turns the store off: Leer then finds nothing and Escribir does
        // nothing.
        if (!carpeta_.empty())
            CrearCarpetas(carpeta_);
    }
    // True means that the task has ended before and need not run, even if it found nothing, when
    // f.hay stays false. False means that it has to run: no file, a file for another task, or a
    // line that cannot be read.
    bool Leer(const Trabajo& x, Fruto& f) const
    {
        if (carpeta_.empty())
            return false;
        const std::string quien = Descripcion(x), ruta = Ruta(quien);
        f = Fruto{};
        Codigo c;
        int r = 0;
        // A whole-column task that found something has a .bin file, one that found nothing a .txt
        // file, so a failed read here goes on to the text.
        if (x.tipo == Trabajo::Columnas && LeerColumnas(ruta + ".bin", c, r)) {
            // File names are hashes and two tasks could share one; the full description, carried
            // as the code's origin, settles whose file it is. The text files do the same with
            // their first line.
            if (c.origen != quien || c.d != x.d || c.t != x.t || r != x.r)
                return false;
            f.hay = true;
            f.tam = c.n;
            f.columnas = std::move(c);
            // Puts back the words Hacer gives, in place of the description the origin carried in
            // the store.
            f.columnas.origen = "whole-column search from the library's system";
            return true;
        }
        std::ifstream in(ruta + ".txt");
        std::string primera, segunda;
        if (!std::getline(in, primera) || primera != quien || !std::getline(in, segunda))
            return false;
        if (segunda == "none")
            return true;
        switch (x.tipo) {
        case Trabajo::Acoplado:
        case Trabajo::Matriz:
            f.hay = reducciones::Leer(segunda, f.matriz);
            f.tam = f.matriz.Columnas();
            break;
        case Trabajo::Suma:
            f.hay = reducciones::Leer(segunda, f.linea);
            // The line does not hold the size, so it is worked out again from the two terms. They
            // are the ones the line was found with, since their hashes are part of the description
            // just compared.
            f.tam = f.hay ? TamAmalgama(*x.A, *x.B, f.linea.m) : 0;
            break;
        case Trabajo::Particion:
            f.hay = reducciones::Leer(segunda, f.particion);
            f.tam = Datos(x.companero).veces * std::int64_t(x.A->n);
            break;
        case Trabajo::Columnas: return false;
        }
        // A line that failed to parse leaves hay false and reads as not stored, unlike \"none\"
        // above, which returns true.
        return f.hay;
    }
    void Escribir(const Trabajo& x, const Fruto& f) const
    {
        if (carpeta_.empty())
            return;
        const std::string quien = Descripcion(x), ruta = Ruta(quien);
        if (f.hay && x.tipo == Trabajo::Columnas) {
            // f is const and its origin is wanted in the library's files, so a copy carries the
            // description instead.
            Codigo c = f.columnas;
            c.origen = quien;
            GuardarColumnas(ruta + ".bin", c, x.r);
            return;
        }
        std::string linea = "none";
        if (f.hay)
            linea = x.tipo == Trabajo::Suma        ? reducciones::Escribir(f.linea)
                    : x.tipo == Trabajo::Particion ? reducciones::Escribir(f.particion)
                                                   : reducciones::Escribir(f.matriz);
        GuardarArchivo(ruta + ".txt", quien + "\n" + linea + "\n");
    }

private:
    std::string Ruta(const std::string& quien) const
    {
        // The 64-bit FNV-1a hash of the description, written as 16 hex digits. It must stay the
        // same from one run to the next, which std::hash does not promise.
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (char ch : quien)
            h = (h ^ std::uint8_t(ch)) * 0x100000001B3ull;
        char nombre[40];
        std::snprintf(nombre, sizeof nombre, "/%016llx", (unsigned long long)h);
        return carpeta_ + nombre;
    }
    std::string carpeta_;
};

const Cota* Buscada(const std::vector<Cota>& cotas, int d, int t, int r)
{
    // The bounds are filed by level, 14 - r: radius 1 is level 13. A cell that is not listed gives
    // null, which callers have to allow for.
    for (const Cota& c : cotas)
        if (c.nivel == 14 - r && c.d == d && c.t == t)
            return &c;
    return nullptr;
}

std::int64_t Abajo(const std::vector<Cota>& cotas, int d, int t, int r)
{
    // The larger of the sphere bound and the published lower bound, and at least 1. A cell at this
    // size cannot be made smaller, and no search is asked to go below it.
    const Cota* c = Buscada(cotas, d, t, r);
    return std::max<std::int64_t>({1, CotaEsferas(d, t, r), c ? c->abajo : 0});
}

} // namespace

// total_ is computed from tamanos_, so tamanos_ must be declared before it in the class. Both are
// taken once: an Ahorros describes the library as it stood then, and Mejorar makes a new one each
// round.
Ahorros::Ahorros(const Biblioteca& b) : tamanos_(Tamanos(b)), total_(TotalColumnas(tamanos_)) {}

// How many columns the library would lose in all if this cell had tam columns, counting the cells
// that would shrink along with it. It recalculates a library of sizes with that one base changed,
// and remembers the answer because many tasks ask for the same cell and size. A size no smaller
// than the present one saves 0.
std::int64_t Ahorros::De(int d, int t, int r, std::int64_t tam)
{
    const auto clave = std::make_tuple(d, t, r, tam);
    auto it = hechos_.find(clave);
    if (it != hechos_.end())
        return it->second;
    if (tam >= tamanos_.Tam(d, t, r))
        return hechos_[clave] = 0;
    Biblioteca b;
    b.bases = tamanos_.bases;
    // A code with a count and no columns: enough for sizes to be calculated, but not to build the
    // cell.
    Codigo x;
    x.d = d;
    x.t = t;
    x.n = int(tam);
    b.bases[{d, t, r}] = x;
    b.Calcular();
    return hechos_[clave] = total_ - TotalColumnas(b);
}

std::vector<Clave> CeldasAbiertas(const Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o)
{
    // Cells asked for by name are taken as they are, with no look at their bounds.
    if (!o.celdas.empty())
        return o.celdas;
    std::vector<Clave> v;
    for (int r = 1; r <= 3; ++r)
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t) {
                const Cota* c = Buscada(cotas, d, t, r);
                // Open means that a published code is smaller than the library's. A cell without a
                // published bound is left out.
                if (d + t >= 1 && c && b.Tam(d, t, r) > c->arriba)
                    v.push_back({d, t, r});
            }
    return v;
}

// Rebuilds b from the sources f until no cell is larger than in tope, and returns how many cells
// had to be kept as columns, or -1 when the sources do not build. A smaller term can break a sum
// that was made for the old one, so the two hooks first try to redo such sums; what still grows is
// copied out of tope.
int Asegurar(Fuentes& f, Biblioteca& tope, Biblioteca& b, std::uint64_t semilla, std::int64_t pasos,
             const std::function<void(const std::string&)>& progreso)
{
    auto decir = [&](const std::string& s) {
        if (progreso)
            progreso(s);
    };
    Arreglos arreglos;
    arreglos.particion = [&](LineaParticion& l, const Codigo& a, std::int64_t tam) {
        std::vector<std::uint8_t> clases;
        // The size is compared first, so no split is tried for a sum that would not be below tam.
        // The seed's leading 5 keeps these splits apart from the tasks of Mejorar, which lead with
        // 0, 1, 2 and 4.
        const bool bien =
            Datos(l.companero).veces * std::int64_t(a.n) < tam &&
            Colorear(a, l.r, l.companero, Semilla(semilla, {5, l.d, l.t, l.r, int(l.companero)}), pasos, clases);
        decir(Celda(l.d, l.t, l.r) + ": the partitioned sum of " + Celda(l.d1(), l.t1(), l.r1) + " (now " +
              std::to_string(a.n) + " columns) " + (bien ? "split again" : "dropped"));
        // The line is changed only on success; the result returned tells the builder whether it
        // can still be used.
        if (bien)
            l.clases = std::move(clases);
        return bien;
    };
    arreglos.amalgama = [&](LineaAmalgama& l, const Codigo& a, const Codigo& c, std::int64_t tam) {
        Amalgama m;
        std::int64_t n = 0;
        const bool bien = MejorAmalgama(a, l.r1, c, l.r2, l.d1 + l.d2 > l.d, tam, m, n);
        decir(Celda(l.d, l.t, l.r) + ": the amalgamated sum of " + Celda(l.d1, l.t1, l.r1) + " and " +
              Celda(l.d2, l.t2, l.r2) + (bien ? " merged again" : " dropped"));
        if (bien)
            l.m = m;
        return bien;
    };
    const std::string guardada = ", kept as its columns";
    // Each pass that does not return stores at least one cell from tope and builds again, as
    // storing one can bring down others made from it.
    for (int guardadas = 0;;) {
        if (!Construir(f, b, &arreglos))
            return -1;
        std::vector<Clave> mayores;
        PorCelda([&](int d, int t, int r) {
            if (b.Tam(d, t, r) > tope.Tam(d, t, r))
                mayores.push_back({d, t, r});
        });
        if (mayores.empty())
            return guardadas;
        // The cells not built from another larger one: those built from them
        // follow once they are kept.
        auto mayor = [&](int d, int t, int r) {
            return std::find(mayores.begin(), mayores.end(), Clave{d, t, r}) != mayores.end();
        };
        std::vector<Clave> primeras;
        for (const auto& [d, t, r] : mayores) {
            const Receta& x = b.R[d][t][r];
            // Looks at the cells this one's recipe reads. For Binar, D3T2 comes from D2T3 at the
            // same radius; for Menor, from the same cell at r - 1; a Sum has two terms whose signs
            // and radii add up to the cell's.
            const bool sigue = (x.tipo == Receta::Sum && (mayor(x.d1, x.t1, x.r1) || mayor(d - x.d1, t - x.t1, r - x.r1))) ||
                               (x.tipo == Receta::Menor && mayor(d, t, r - 1)) ||
                               (x.tipo == Receta::Binar && mayor(d - 1, t + 1, r)) ||
                               (x.tipo == Receta::PerfD && mayor(d + 1, t, r)) ||
                               (x.tipo == Receta::PerfT && mayor(d, t + 1, r));
            if (!sigue)
                primeras.push_back({d, t, r});
        }
        // If each larger cell rests on another larger one, none would come first and the loop
        // would not move on, so all of them are kept.
        if (primeras.empty())
            primeras = mayores;
        for (const auto& [d, t, r] : primeras) {
            Codigo c = tope.Construir(d, t, r);
            c.origen = tope.Construccion(d, t, r);
            // A cell kept in an earlier round already ends with these words, and they are not
            // added twice.
            if (!c.origen.ends_with(guardada))
                c.origen += guardada;
            // The message reads c.n, so it has to come before c is moved into the sources.
            decir(Celda(d, t, r) + ": kept as the " + std::to_string(c.n) + " columns of its system");
            f.PonerColumnas({d, t, r}, std::move(c));
            ++guardadas;
        }
    }
}

std::string NotaRondas(const std::string& orden, int hechas, int rondas, bool parada)
{
    // With 3 rounds done of 5 and a stop: \"rounds 1 to 3 of 5, stopped in round 3\", after the
    // order that ran.
    std::string s = "# Written by " + orden + ": " +
                    (hechas == 1 ? std::string("round 1") : "rounds 1 to " + std::to_string(hechas)) + " of " +
                    std::to_string(rondas);
    if (parada)
        s += ", stopped in round " + std::to_string(hechas);
    return s;
}

// Writes the sources only after a rehearsal: they are written to a scratch folder, read back,
// checked for completeness and built into b, and no cell may come out larger than in tope. On
// failure the real folder is left untouched and the result is false. b ends up as the library the
// files give, not the one in memory.
bool Publicar(const Fuentes& f, const Biblioteca& tope, Biblioteca& b)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The process number keeps two runs on one machine out of each other's scratch folder, and
    // what an earlier process of the same number left is removed first.
    const fs::path aparte = fs::temp_directory_path(ec) / ("brovena-reducciones-" + std::to_string(getpid()));
    fs::remove_all(aparte, ec);
    Fuentes g;
    bool bien = EscribirFuentes(f, aparte.string()) &&
                LeerFuentes(f.bases, (aparte / f.NombreMatrices()).string(), g) && Completas(g, RegistroDe(f)) &&
                Construir(g, b);
    PorCelda([&](int d, int t, int r) {
        // Once bien is false the test stops here, so one larger cell is reported, not each of
        // them; a failed build skips the comparison altogether.
        if (bien && b.Tam(d, t, r) > tope.Tam(d, t, r)) {
            std::fprintf(stderr, "the files would make %s larger: %lld columns, shipped %lld\n", Celda(d, t, r).c_str(),
                         (long long)b.Tam(d, t, r), (long long)tope.Tam(d, t, r));
            bien = false;
        }
    });
    fs::remove_all(aparte, ec);
    if (!bien) {
        std::fprintf(stderr, "nothing written into %s\n", f.Carpeta().c_str());
        return false;
    }
    return EscribirFuentes(f, f.Carpeta());
}

// f and b are changed together and must describe the same library on entry. Up to o.rondas rounds
// are run; it ends sooner when there is nothing to try, at a stop, or when rebuilding or
// publishing fails. The result counts what was taken, by kind. hecha is called at the end of each
// round that gets through those steps.
Mejoras Mejorar(Fuentes& f, Biblioteca& b, const std::vector<Cota>& cotas, const OpcionesMejora& o,
                const std::function<void(const std::string&)>& progreso,
                const std::function<void(const Mejoras&, int)>& hecha, const std::atomic<bool>* parar)
{
    Mejoras m;
    // A copy, since b shrinks as results are taken while Publicar has to compare with the sizes at
    // the start.
    const Biblioteca enviada = b; // as shipped: no cell is written larger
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
    // The largest groups: coupled codes (whose checks do not move far), and
    // codes whose checks are searched with the syndromes, as the matrix
    // method's own rounds (Campana.h).
    const std::uint32_t maxAcoplado[4] = {0, 19683, 6561, 2187}, maxMatriz[4] = {0, 131072, 65536, 32768};
    const Diario diario(o.diario);
    const auto comienzo = std::chrono::steady_clock::now();
    // The sums are tried again only after a round that changed the library
    // (the same systems give the same sums).
    bool cambio = true;
    for (int ronda = 0; ronda < o.rondas; ++ronda) {
        // The tasks keep addresses of these values. A std::map does not move its elements when
        // others are added, so the addresses hold while planning goes on; a vector or a hash map
        // with the values inline would need care here. The copies also stay as they were while b
        // changes later in the round.
        std::map<Clave, Codigo> sistemas; // the library's systems the tasks read
        auto sistema = [&](int d, int t, int r) -> const Codigo* {
            auto it = sistemas.find({d, t, r});
            if (it == sistemas.end())
                it = sistemas.emplace(Clave{d, t, r}, b.Construir(d, t, r)).first;
            return &it->second;
        };
        Ahorros ahorros(b);
        std::vector<Trabajo> tareas;
        // The budget doubles with the round: 1000, 2000, 4000 and so on for o.trabajo = 1000.
        const std::int64_t trabajo = o.trabajo << ronda;
        for (const auto& [d, t, r] : celdas) {
            const std::int64_t tam = b.Tam(d, t, r), abajo = Abajo(cotas, d, t, r);
            const Cota* cota = Buscada(cotas, d, t, r);
            if (tam <= abajo)
                continue;
            // What the searches aim at: the published bound, or one column fewer.
            const std::int64_t objetivo = std::min(tam - 1, std::max(cota ? cota->arriba : 0, abajo));
            // A task for this cell, its saving reckoned as if it reached llega columns. One that
            // would save o.grande or more gets the larger budget, except the sums, whose work is
            // set apart below.
            auto nueva = [&](Trabajo::Tipo tipo, std::int64_t llega) {
                Trabajo x;
                x.tipo = tipo;
                x.d = d;
                x.t = t;
                x.r = r;
                x.tam = tam;
                x.ahorro = ahorros.De(d, t, r, llega);
                x.trabajo = trabajo;
                if (x.ahorro >= o.grande && tipo != Trabajo::Suma && tipo != Trabajo::Particion)
                    x.trabajo = std::max(trabajo, o.trabajoGrande);
                return x;
            };
            // Limits on the size of the development and of the system, as this search works on
            // whole columns.
            if (o.columnas && Volumen(d, t) <= 4782969 && tam <= 20000) {
                Trabajo x = nueva(Trabajo::Columnas, objetivo);
                // The search starts at the present size because its first system has that many
                // columns; Hacer then accepts only fewer.
                x.kmax = tam;
                x.kmin = abajo;
                x.semilla = Semilla(o.semilla, {0, d, t, r, ronda});
                x.inicio = sistema(d, t, r);
                tareas.push_back(x);
            }
            // The groups of a kind of matrix code whose syndromes could make the
            // cell smaller and pass the count, those that would save the most
            // (and the smallest of those) first.
            auto grupos = [&](Trabajo::Tipo tipo, bool acoplados) {
                std::vector<Trabajo> v;
                for (int a = 0; a <= d; ++a)
                    for (int bb = acoplados ? 1 : 0; bb <= t; ++bb)
                        for (int c = 0; c <= (acoplados ? d : 0); ++c) {
                            const std::int64_t N = Potencia(2, a) * Potencia(3, bb);
                            if (a + bb == 0 || N > (acoplados ? maxAcoplado : maxMatriz)[r])
                                continue;
                            // With no coupled double the code is a plain matrix code and belongs
                            // to the other kind, except where the cell has no doubles at all. The
                            // elements times the 2^c standings are held to 2^21.
                            if (acoplados && ((N << c) > (std::int64_t(1) << 21) || (c == 0 && d > 0)))
                                continue;
                            // The columns each syndrome stands for. For d = 4, t = 3, a = 2, b = 2
                            // that is 4 x 3 = 12: a cell of 100 columns gives kmax = 99 / 12 = 8,
                            // or 96 columns, and a lower bound of 80 gives kmin = 7, rounded up.
                            const std::int64_t mult = Potencia(2, d - a) * Potencia(3, t - bb);
                            const std::int64_t kmax = std::min<std::int64_t>({(tam - 1) / mult, 20000, N});
                            std::int64_t kmin = std::max<std::int64_t>(1, (abajo + mult - 1) / mult);
                            // K balls must cover the N elements, so K is at least N over the
                            // ball's size, rounded up: 36 elements and balls of 11 need 4.
                            if (!acoplados) // the sphere bound of the group
                                kmin = std::max<std::int64_t>(kmin, (N + TamBola(d, t, r) - 1) / TamBola(d, t, r));
                            if (kmax < kmin || !PuedeCubrir(d, t, r, a, bb, c, kmax))
                                continue;
                            // A group whose sizes that help all lie below what the
                            // search aims at would need a new record: it saves nothing.
                            const std::int64_t k = std::max<std::int64_t>((objetivo + mult - 1) / mult, kmin);
                            Trabajo x = nueva(tipo, k <= kmax ? k * mult : tam);
                            x.a = a;
                            x.b = bb;
                            x.c = c;
                            x.kmax = kmax;
                            x.kmin = kmin;
                            // The leading number separates the kinds, and the round gives the same
                            // group another seed next time.
                            x.semilla = acoplados ? Semilla(o.semilla, {1, d, t, r, a, bb, c, ronda})
                                                  : Semilla(o.semilla, {4, d, t, r, a, bb, ronda});
                            v.push_back(x);
                        }
                // After saving and group size, more coupled doubles go first. The sort is stable,
                // so full ties keep the order of the loops and the tasks chosen are the same from
                // run to run.
                std::stable_sort(v.begin(), v.end(), [](const Trabajo& x, const Trabajo& y) {
                    if (x.ahorro != y.ahorro)
                        return x.ahorro > y.ahorro;
                    const std::int64_t nx = Potencia(2, x.a) * Potencia(3, x.b), ny = Potencia(2, y.a) * Potencia(3, y.b);
                    if (nx != ny)
                        return nx < ny;
                    return x.c > y.c;
                });
                // The limit holds for each call, so coupled and plain codes each get up to
                // o.porCelda groups in a cell.
                for (std::size_t k = 0; k < v.size() && int(k) < o.porCelda; ++k)
                    tareas.push_back(v[k]);
            };
            if (o.acoplados)
                grupos(Trabajo::Acoplado, true);
            if (o.matrices)
                grupos(Trabajo::Matriz, false);
            for (Companero p : kCompaneros) {
                if (!o.particiones)
                    break;
                // The sums of each partner from the system with its signs and its radius fewer.
                const DatosCompanero& q = Datos(p);
                const int d1 = d - q.dobles, t1 = t - q.triples, r1 = r - q.radio;
                // The sum's size is known beforehand as veces times the term's, so one that would
                // not shrink the cell is dropped here and the task has only to find the split.
                if (d1 < 0 || t1 < 0 || d1 + t1 < 1 || r1 < 1 || q.veces * b.Tam(d1, t1, r1) >= tam)
                    continue;
                Trabajo x = nueva(Trabajo::Particion, q.veces * b.Tam(d1, t1, r1));
                x.A = sistema(d1, t1, r1);
                x.companero = p;
                // The first partner keeps the seeds of the runs before the others came.
                x.semilla = p == Companero::Hamming42 ? Semilla(o.semilla, {2, d, t, r, ronda})
                                                      : Semilla(o.semilla, {2, d, t, r, ronda, int(p)});
                x.trabajo = std::max<std::int64_t>(100000, trabajo / 10000); // steps of the split
                tareas.push_back(x);
            }
            // Both terms need a radius of at least 1, so the sum needs 2.
            if (o.amalgamas && r >= 2 && cambio)
                for (int r1 = 1; r1 < r; ++r1)
                    for (int doble = 0; doble <= 1; ++doble)
                        for (int d1 = 0; d1 <= d + doble; ++d1)
                            for (int t1 = 0; t1 <= t + 1 - doble; ++t1) {
                                // The merged coordinate is counted in both terms. For d = 3, t = 2
                                // merged on a double, d1 = 2 and t1 = 1 leave d2 = 3 + 1 - 2 = 2
                                // and t2 = 1; merged on a triple, it is the triples that add up to
                                // t + 1.
                                const int r2 = r - r1, d2 = d + doble - d1, t2 = t + 1 - doble - t1;
                                // Each term must have a coordinate of the merged kind.
                                if (d2 < 0 || t2 < 0 || (doble ? d1 < 1 || d2 < 1 : t1 < 1 || t2 < 1))
                                    continue;
                                if (d1 + t1 < 2 || d2 + t2 < 2 || d1 + t1 > 14 || d2 + t2 > 14)
                                    continue;
                                // Swapping the terms gives the same pair, so one order is kept:
                                // the smaller radius first, then the smaller shape.
                                if (r1 > r2 || (r1 == r2 && std::make_pair(d1, t1) > std::make_pair(d2, t2)))
                                    continue;
                                const std::int64_t na = b.Tam(d1, t1, r1), nb = b.Tam(d2, t2, r2);
                                // One term small (a short normal code, as the repetition and
                                // Hamming codes are), the sum about the size of the cell.
                                if (Volumen(d1, t1) > 531441 || Volumen(d2, t2) > 531441 || std::min(na, nb) > 64 ||
                                    double(na) * double(nb) > 1.5 * double(doble ? 2 : 3) * double(tam))
                                    continue;
                                Trabajo x = nueva(Trabajo::Suma, objetivo);
                                x.linea = LineaAmalgama{r, d, t, d1, t1, r1, d2, t2, r2, {}};
                                x.A = sistema(d1, t1, r1);
                                x.B = sistema(d2, t2, r2);
                                x.trabajo = 0;
                                tareas.push_back(x);
                            }
        }
        if (tareas.empty())
            break;
        // The largest savings first, which is also the order in which results are taken below.
        std::stable_sort(tareas.begin(), tareas.end(),
                         [](const Trabajo& x, const Trabajo& y) { return x.ahorro > y.ahorro; });
        std::atomic<std::size_t> acabadas{0}, guardadas{0};
        // A line of progress now and then while the round runs and one when it
        // ends: the tasks ended of the round's, or, at a stop, that it stopped
        // after so many.
        auto ultima = std::chrono::steady_clock::now();
        auto linea = [&](bool fin, bool parada) {
            const auto ahora = std::chrono::steady_clock::now();
            if (!progreso || (!fin && ahora - ultima < std::chrono::minutes(1)))
                return;
            ultima = ahora;
            const auto s = std::chrono::duration_cast<std::chrono::seconds>(ahora - comienzo).count();
            // b is not changed until the round's tasks are over, so its total can be read while
            // they run.
            const std::string columnas = MilesDeCifra(std::to_string(TotalColumnas(b)));
            char texto[240];
            // The time is hours, minutes and seconds since the first round began: 3725 seconds
            // print as 1:02:05.
            std::snprintf(texto, sizeof texto, "round %d/%d: %s%zu%s%zu tasks (%zu from the store), %s columns, %lld:%02lld:%02lld",
                          ronda + 1, o.rondas, parada ? "stopped after " : "", acabadas.load(), parada ? " of " : "/",
                          tareas.size(), guardadas.load(), columnas.c_str(), (long long)s / 3600,
                          (long long)s / 60 % 60, (long long)s % 60);
            progreso(texto);
        };
        // Each task ended goes into the store as it ends. One a stop cut short
        // gives nothing: it would not give the same again, and the next start
        // runs it whole.
        const std::vector<Fruto> frutos = EnHilos<Fruto>(
            tareas, o.hilos, parar, [&](std::size_t) { linea(false, false); },
            [](const Trabajo& x) { return x.ahorro; },
            [&](const Trabajo& x) {
                Fruto r;
                if (diario.Leer(x, r)) {
                    ++guardadas;
                    ++acabadas;
                    return r;
                }
                r = Hacer(x, parar);
                // A stop seen here drops even a result that may be whole, because nothing tells
                // whether the search was cut short. It is neither stored nor counted as ended.
                if (parar && parar->load())
                    return Fruto{};
                diario.Escribir(x, r);
                ++acabadas;
                return r;
            });
        const bool parado = parar && parar->load();
        // Taken in the order of the tasks, each where it still makes its cell smaller.
        Biblioteca antes = b;
        const int encontrados = m.Total();
        for (std::size_t i = 0; i < frutos.size(); ++i) {
            const Fruto& fr = frutos[i];
            const Trabajo& x = tareas[i];
            // Sizes were compared when the task was planned, but a result taken earlier in this
            // loop may have shrunk the cell since, directly or through a cell it is built from.
            if (!fr.hay || fr.tam >= b.Tam(x.d, x.t, x.r))
                continue;
            bool tomado = false;
            switch (x.tipo) {
            case Trabajo::Columnas:
                // The library has to accept the result before the sources record it; the other
                // kinds follow the same order, so that f never lists something b refused.
                tomado = b.Poner(fr.columnas, x.r);
                if (tomado) {
                    f.PonerColumnas({x.d, x.t, x.r}, fr.columnas);
                    ++m.columnas;
                }
                break;
            case Trabajo::Acoplado:
            case Trabajo::Matriz:
                tomado = b.PonerMatrices({fr.matriz});
                if (tomado) {
                    f.codigos.Anadir(fr.matriz);
                    ++m.matrices;
                }
                break;
            case Trabajo::Suma:
                tomado = b.PonerAmalgama(fr.linea);
                if (tomado) {
                    f.amalgamas.Anadir(fr.linea);
                    ++m.amalgamas;
                }
                break;
            case Trabajo::Particion:
                tomado = b.PonerParticion(fr.particion);
                if (tomado) {
                    f.particiones.Anadir(fr.particion);
                    ++m.particiones;
                }
                break;
            }
            if (tomado) {
                // Recalculated after each result taken, so that the comparison for the next one
                // sees the new sizes.
                b.Calcular();
                b.Olvidar();
                if (progreso) {
                    static const char* tipos[] = {"whole columns", "coupled matrix code", "matrix code",
                                                  "amalgamated sum", "partitioned sum"};
                    const Cota* c = Buscada(cotas, x.d, x.t, x.r);
                    char linea[200];
                    std::snprintf(linea, sizeof linea, "%s: %lld (%s), published %lld", Celda(x.d, x.t, x.r).c_str(),
                                  (long long)fr.tam, tipos[x.tipo], (long long)(c ? c->arriba : 0));
                    progreso(linea);
                }
            }
        }
        cambio = m.Total() > encontrados;
        // What ran, for the comment of what the run wrote.
        std::string nota = NotaRondas(o.orden, ronda + 1, o.rondas, parado);
        if (parado)
            nota += " after " + std::to_string(acabadas.load()) + " of " + std::to_string(tareas.size()) + " tasks";
        if (cambio) {
            // Works from the sources, not from b as patched above: b is built again, and what this
            // adds to m.guardadas comes after cambio was settled.
            const int g = Asegurar(f, antes, b, o.semilla, o.arreglo, progreso);
            if (g < 0)
                break;
            m.guardadas += g;
        }
        f.Nota(nota);
        if (o.publicar) {
            Biblioteca escrita;
            // Compared with the library at the start of the run, not of the round. The library
            // built from the files serves that check and is then dropped.
            if (!Publicar(f, enviada, escrita))
                break;
        }
        linea(true, parado);
        if (hecha)
            hecha(m, ronda + 1);
        // A stopped round still has its finished tasks taken, noted and, if asked for, published
        // before the loop is left.
        if (parado)
            break;
    }
    return m;
}

} // namespace brovena::reducciones
