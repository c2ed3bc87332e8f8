// The library's search and its build, each beside a reference in the same
// program:
// - the steps of the radius-1 search over checks and syndromes together, and
//   the nodes of its exact searches, against plain passes over the group;
// - the steps of the search over a group, against a plain loop reading the same
//   table of translates as often (the same cover counts summed, nothing decided);
// - the library made from its codes (bases/, matrices.txt, columnas/ and the
//   sums of particiones.txt and amalgamas.txt, each proven, every system
//   proven again and written), against writing the same files' bytes as they
//   stand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "Matrices.h"
#include "Radio1.h"
#include "generation/Reducciones.h"
#include "platform/Archivos.h"

using namespace brovena;
using namespace brovena::reducciones;

namespace {

// The cells timed: 11 triples al 13 in Z_3^5 (a ball of 23), 8 doubles and 4
// triples al 13 in Z_2^4 x Z_3^2 (17), 5 triples al 12 in Z_3^4 (51). K is set
// below what the search reaches, so that it never stops.
Encargo Celda(int i)
{
    Encargo e;
    const int c[3][6] = {{0, 11, 1, 0, 5, 12}, {8, 4, 1, 4, 2, 8}, {0, 5, 2, 0, 4, 1}};
    e.d = c[i][0];
    e.t = c[i][1];
    e.r = c[i][2];
    e.a = c[i][3];
    e.b = c[i][4];
    e.kmax = e.kmin = c[i][5];
    e.pasos = std::int64_t(1) << 60;
    e.semilla = 5;
    return e;
}

void BM_PasosBusqueda(benchmark::State& st)
{
    Busqueda b(Celda(int(st.range(0))));
    std::int64_t pasos = 0;
    for (auto _ : st) {
        b.Avanzar(1000);
        pasos += 1000;
    }
    benchmark::DoNotOptimize(b.Faltan());
    st.counters["pasos/s"] = benchmark::Counter(double(pasos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PasosBusqueda)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The reference: a step's reads of the table of translates (the syndrome
// taken out, the one put in, and the candidates near an element), summed over
// a table of counts, with nothing decided.
void BM_RecorridoTabla(benchmark::State& st)
{
    const Encargo e = Celda(int(st.range(0)));
    CodigoMatriz c = Forma(e);
    for (int i = 0; i < e.d; ++i)
        c.h.push_back(std::uint32_t(1 + i % ((1 << e.a) - 1)));
    std::uint32_t p3 = 1;
    for (int k = 0; k < e.b; ++k)
        p3 *= 3;
    for (int j = 0; j < e.t; ++j)
        c.g.push_back(std::uint32_t(1 + (7 * j) % (p3 - 1)));
    const Grupo G(e.a, e.b);
    std::vector<std::uint64_t> bola;
    for (std::uint32_t x : Bola(c))
        bola.push_back(G.Empaquetar(x));
    const std::size_t m = bola.size(), N = G.N();
    std::vector<std::uint32_t> tabla(N * m);
    for (std::uint32_t x = 0; x < N; ++x)
        for (std::size_t j = 0; j < m; ++j)
            tabla[x * m + j] = G.Indice(Grupo::Suma(G.Empaquetar(x), bola[j]));
    std::vector<std::int32_t> cuentas(N, 1);
    const std::size_t lecturas = std::min<std::size_t>(m, 48) + 2;
    std::uint64_t z = 1;
    std::int64_t pasos = 0, suma = 0;
    for (auto _ : st) {
        for (int i = 0; i < 1000; ++i)
            for (std::size_t k = 0; k < lecturas; ++k) {
                z = z * 6364136223846793005ull + 1442695040888963407ull;
                const std::uint32_t* fila = tabla.data() + (z >> 33) % N * m;
                for (std::size_t j = 0; j < m; ++j)
                    suma += cuentas[fila[j]];
            }
        pasos += 1000;
    }
    benchmark::DoNotOptimize(suma);
    st.counters["pasos/s"] = benchmark::Counter(double(pasos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecorridoTabla)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The radius-1 search over checks and syndromes together (Radio1.h), on 11
// triples in Z_3^5 with 13 syndromes and on 2 coupled doubles and 11 triples
// in Z_3^5 with 12 (four copies of the group, one a way the doubles stand):
// the tabu and the annealing steps a second, beside the plain passes over the
// group a second that prove the same states (CubreGrupo: every syndrome's
// translates marked in each copy, every element looked at).
FormaRadio1 FormaRadio(int i) { return i == 0 ? FormaRadio1{0, 11, 0, 5, 0, 13} : FormaRadio1{2, 11, 0, 5, 2, 12}; }

void BM_PasosRadio1(benchmark::State& st)
{
    BusquedaRadio1 b(FormaRadio(int(st.range(0))), 5);
    OpcionesRadio1 o;
    const bool tabu = st.range(1) == 0;
    std::int64_t pasos = 0;
    for (auto _ : st) {
        for (int i = 0; i < 100 && b.Faltan() > 0; ++i) {
            if (tabu)
                b.PasoTabu(o);
            else
                b.PasoRecocido(o, 0.5);
            ++pasos;
        }
    }
    benchmark::DoNotOptimize(b.Faltan());
    st.counters["pasos/s"] = benchmark::Counter(double(pasos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PasosRadio1)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_PasadaGrupoRadio1(benchmark::State& st)
{
    const CodigoMatriz c = BusquedaRadio1(FormaRadio(int(st.range(0))), 5).Codigo();
    std::int64_t pasadas = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(CubreGrupo(c));
        ++pasadas;
    }
    st.counters["pasadas/s"] = benchmark::Counter(double(pasadas), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PasadaGrupoRadio1)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The codes a linear map keeps: the nodes a second of the exact searches, on
// the same two shapes, a budget of 200.000 nodes from a new seed each time.
void BM_NodosSimetria(benchmark::State& st)
{
    OpcionesRadio1 o;
    o.metodo = OpcionesRadio1::Simetrico;
    o.pasos = 200000;
    o.semilla = 3;
    std::int64_t nodos = 0;
    for (auto _ : st) {
        const ResultadoRadio1 r = BuscarRadio1(FormaRadio(int(st.range(0))), o);
        nodos += r.pasos;
        ++o.semilla;
    }
    st.counters["nodos/s"] = benchmark::Counter(double(nodos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NodosSimetria)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

const std::string kBases = std::string(BROVENA_REDUCCIONES_DIR) + "/bases";
const std::string kMatrices = std::string(BROVENA_REDUCCIONES_DIR) + "/matrices.txt";

std::string CarpetaTemporal(const char* nombre)
{
    const auto p = std::filesystem::temp_directory_path() / nombre;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}

void BM_ConstruirBiblioteca(benchmark::State& st)
{
    const std::string dir = CarpetaTemporal("brovena-bench-biblioteca");
    for (auto _ : st)
        if (GenerarBiblioteca(dir, kBases, kMatrices) != 0)
            st.SkipWithError("the library was not made");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ConstruirBiblioteca)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: the same 357 systems and three indexes read from a library
// already made and written again as they stand.
void BM_CopiarBiblioteca(benchmark::State& st)
{
    const std::string origen = CarpetaTemporal("brovena-bench-biblioteca-origen");
    const std::string dir = CarpetaTemporal("brovena-bench-biblioteca-copia");
    if (GenerarBiblioteca(origen, kBases, kMatrices) != 0) {
        st.SkipWithError("the library was not made");
        return;
    }
    std::vector<std::string> archivos;
    for (int nivel = 13; nivel >= 11; --nivel) {
        archivos.push_back(CarpetaNivel(nivel) + NombreIndice(nivel));
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t)
                if (d + t >= 1)
                    archivos.push_back(CarpetaNivel(nivel) + NombreReduccion(nivel, d, t));
    }
    for (int nivel = 13; nivel >= 11; --nivel)
        CrearCarpetas(dir + "/" + CarpetaNivel(nivel));
    for (auto _ : st)
        for (const std::string& a : archivos) {
            std::vector<std::uint8_t> datos;
            if (!LeerArchivo(origen + "/" + a, datos) || !GuardarArchivo(dir + "/" + a, datos))
                st.SkipWithError("a file of the library was not copied");
        }
    std::filesystem::remove_all(origen);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CopiarBiblioteca)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
