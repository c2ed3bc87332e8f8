// The Quinigol editor's largest runs, every goal marked: the direct
// development and the AL k reductions of 16^6 = 16,777,216 candidates, and
// saving that list as a reduced bet beside a plain write of the same bytes.
#include "editor/GeneracionQuiniGol.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasequinigolr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace brovena;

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

} // namespace
