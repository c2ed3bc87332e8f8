// The Quinigol editor's largest runs, every goal marked: the direct
// development and the AL k reductions of 16^6 = 16,777,216 candidates, and
// saving that list as a reduced bet beside a plain write of the same bytes;
// loading that saved bet beside a plain read of the file into memory of the
// same kind (fresh, hinted for huge pages), with the load's peak of memory
// beside the list's size; and counting its hits by category ("Calcular" in
// scrutiny) beside a copy of the list into memory already in use.
#include "editor/quinigol/GeneracionQuiniGol.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasequinigolr.h"
#include "support/Lectura.h"
#include "support/Pico.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace brovena;
using brovena::banco::Memoria;
using brovena::banco::ReiniciarPico;

SeleccionQG Todos()
{
    SeleccionQG s{};
    for (int m = 1; m <= 6; ++m)
        s[std::size_t(m)] = 0xFFFF;
    return s;
}

void Directo(benchmark::State& st)
{
    const SeleccionQG s = Todos();
    for (auto _ : st) {
        auto l = GenerarDirectoQG(s);
        benchmark::DoNotOptimize(l->Fila(l->UltimaFila()));
    }
}
BENCHMARK(Directo)->Unit(benchmark::kMillisecond);

void DirectoSobreLista(benchmark::State& st)
{
    const SeleccionQG s = Todos();
    MTApuestasQG l(std::int32_t(CombinacionesQG(s)));
    for (auto _ : st) {
        benchmark::DoNotOptimize(GenerarDirectoQG(s, l));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DirectoSobreLista)->Unit(benchmark::kMillisecond);

void Reduccion(benchmark::State& st)
{
    const SeleccionQG s = Todos();
    const int k = int(st.range(0));
    std::int32_t n = 0;
    for (auto _ : st) {
        auto l = ReducirAlQG(s, k);
        n = l->UltimaFila();
        benchmark::DoNotOptimize(l->Fila(n));
    }
    st.counters["bets"] = double(n);
}
BENCHMARK(Reduccion)->Arg(5)->Arg(4)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

// A program folder of its own for the files.
struct Carpeta {
    std::string raiz;
    Carpeta()
    {
        raiz = (std::filesystem::temp_directory_path() / ("brovena-bench-qg-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(raiz + "/Dat/T15");
        PonerDirAplicacion(raiz + "/");
    }
    ~Carpeta() { std::filesystem::remove_all(raiz); }
};

void GuardarReducida(benchmark::State& st)
{
    Carpeta carpeta;
    auto l = GenerarDirectoQG(Todos());
    for (auto _ : st) {
        TQuiniGolR r(15, 7);
        r.PonerApuestasQG(l.get());
        r.SetApuestas(l->UltimaFila());
        r.MarcarAl5();
        if (r.GuardarQuiniGolR() == 0)
            st.SkipWithError("not saved");
        st.PauseTiming();
        std::filesystem::remove_all(carpeta.raiz + "/Dat/T15");
        std::filesystem::create_directories(carpeta.raiz + "/Dat/T15");
        st.ResumeTiming();
    }
    st.SetBytesProcessed(st.iterations() * (164 + 12 * std::int64_t(l->UltimaFila())));
}
BENCHMARK(GuardarReducida)->Unit(benchmark::kMillisecond)->Iterations(3);

void EscrituraPlana(benchmark::State& st)
{
    Carpeta carpeta;
    const std::vector<std::uint8_t> bytes(164 + 12 * std::size_t(CombinacionesQG(Todos())), '1');
    const std::string ruta = carpeta.raiz + "/Dat/T15/Plano.prq";
    for (auto _ : st) {
        if (!GuardarArchivoNuevo(ruta, bytes))
            st.SkipWithError("not written");
        st.PauseTiming();
        BorrarArchivo(ruta);
        st.ResumeTiming();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(EscrituraPlana)->Unit(benchmark::kMillisecond)->Iterations(3);

// The saved reduced bet of every combination, once per run: the direct list
// of every result, every goal marked.
struct ReducidaGuardada : Carpeta {
    std::int32_t apuestas = 0;
    ReducidaGuardada()
    {
        auto l = GenerarDirectoQG(Todos());
        apuestas = l->UltimaFila();
        TQuiniGolR r(15, 7);
        for (short p = 1; p <= 6; ++p) {
            for (short g = 0; g < 4; ++g) {
                r.MarcarLocal(p, 1, g);
                r.MarcarVisitante(p, 1, g);
            }
            for (char k = 0; k < 16; ++k)
                r.MarcarResultado(char(p), k);
        }
        r.PonerApuestasQG(l.get());
        r.SetApuestas(apuestas);
        r.GuardarQuiniGolR();
    }
    std::string Ruta() const { return raiz + "/Dat/T15/QuG1507R01.prq"; }
};

void CargarReducida(benchmark::State& st)
{
    ReducidaGuardada g;
    auto cargar = [] {
        TQuiniGolR r(15, 7);
        r.PonerNumFichero(1);
        if (!r.CargarQuiniGolR())
            return std::unique_ptr<MTApuestasQG>();
        return r.SoltarApuestasQG();
    };
    for (auto _ : st) {
        auto l = cargar();
        if (!l)
            st.SkipWithError("not loaded");
        else
            benchmark::DoNotOptimize(l->Fila(l->UltimaFila()));
    }
    st.SetBytesProcessed(st.iterations() * (164 + 12 * std::int64_t(g.apuestas)));
    // The memory the load takes at its peak, over the list it leaves.
    const std::int64_t antes = Memoria("VmRSS");
    if (ReiniciarPico() && antes > 0) {
        auto l = cargar();
        const double lista = double(MTApuestasQG::kAncho) * double(g.apuestas + 1);
        st.counters["peak_MB"] = double(Memoria("VmHWM") - antes) / 1e6;
        st.counters["list_MB"] = lista / 1e6;
        st.counters["peak_per_list"] = double(Memoria("VmHWM") - antes) / lista;
    }
}
BENCHMARK(CargarReducida)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole file read into fresh memory aligned on a large page and hinted for
// huge pages, as the list is.
void LecturaPlana(benchmark::State& st)
{
    ReducidaGuardada g;
    for (auto _ : st)
        if (!brovena::banco::LeerEnMemoriaNueva(g.Ruta(), TQuiniGolR::kMaximoArchivoR))
            st.SkipWithError("not read");
    st.SetBytesProcessed(st.iterations() * (164 + 12 * std::int64_t(g.apuestas)));
}
BENCHMARK(LecturaPlana)->Unit(benchmark::kMillisecond)->Iterations(3);

void CalcularReducida(benchmark::State& st)
{
    ReducidaGuardada g;
    TQuiniGolR r(15, 7);
    r.PonerNumFichero(1);
    r.CargarQuiniGolR();
    const char resultados[14] = {'n', 'n', '0', '1', '2', '2', '3', '0', '1', '1', '0', '0', '2', '3'};
    for (auto _ : st) {
        r.CalcularAciertos(resultados);
        benchmark::DoNotOptimize(r.Aciertos(4));
    }
    st.counters["dos"] = double(r.Aciertos(4));
}
BENCHMARK(CalcularReducida)->Unit(benchmark::kMillisecond);

// The floor of the count: the list's bytes copied into a list in use.
void CopiaLista(benchmark::State& st)
{
    ReducidaGuardada g;
    TQuiniGolR r(15, 7);
    r.PonerNumFichero(1);
    r.CargarQuiniGolR();
    const MTApuestasQG& origen = *r.ApuestasQG();
    MTApuestasQG copia(origen.UltimaFila());
    const std::size_t bytes = std::size_t(MTApuestasQG::kAncho) * (std::size_t(origen.UltimaFila()) + 1);
    for (auto _ : st) {
        std::memcpy(copia.Fila(0), origen.Fila(0), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopiaLista)->Unit(benchmark::kMillisecond);

} // namespace
