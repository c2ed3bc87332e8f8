// The filtering pass over a full development of 14 triples (4,782,969
// columns) with all ten kinds restricted, and the statistics of past winning
// quinielas over the stored seasons.
#include "filters/DesarrolloCompleto.h"
#include "filters/EstadisticasQuinielas.h"
#include "filters/Figuras.h"
#include "filters/Filtros.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "support/Banco.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

void BM_FiltrarDesarrolloCompleto(benchmark::State& state)
{
    const MTApuestas& a = DesarrolloCompleto();
    const TFiltrOpc o = brovena::banco::OpcionesDeJuego();
    int kept = 0;
    // The bet editor keeps the previous filtered set until the new one is
    // taken, so every pass lays its result out in fresh memory.
    std::unique_ptr<MTApuestas> anterior;
    for (auto _ : state) {
        MotorFiltros m(0, [](int, int) { return true; }, &o, nullptr, nullptr);
        m.AsigHilos(int(state.range(0)));
        m.AsigNumApuestas(a.UltimaFila());
        m.AsigApuestas(&a);
        m.FiltrarApuestas();
        kept = m.NumApuestasResultado();
        anterior = m.ApuestasResultado();
        benchmark::DoNotOptimize(anterior.get());
    }
    state.counters["columns"] = a.UltimaFila();
    state.counters["kept"] = kept;
}
// Argument: threads (1 = one core, 0 = one per core the process may run on;
// 8, one per core of an eight-core machine whatever the process's mask).
BENCHMARK(BM_FiltrarDesarrolloCompleto)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FiltrarParcial(benchmark::State& state)
{
    const MTApuestas& a = DesarrolloCompleto();
    const TFiltrOpc o = brovena::banco::OpcionesDeJuego();
    static TablaInmunizados si;
    static TablaAfectados ea;
    std::memset(si, 1, sizeof si);
    std::memset(ea, 1, sizeof ea);
    ea[0][3] = 0;
    ea[5][9] = 0;
    ea[7][12] = 0;
    si[2][1][1] = 0;
    int kept = 0;
    for (auto _ : state) {
        MotorFiltros m(0, nullptr, &o, &si, &ea);
        m.AsigHilos(int(state.range(0)));
        m.AsigNumApuestas(a.UltimaFila());
        m.AsigApuestas(&a);
        m.FiltrarApuestas();
        kept = m.NumApuestasResultado();
        // The bet editor takes the kept rows as a set of their own.
        benchmark::DoNotOptimize(m.ApuestasResultado().get());
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_FiltrarParcial)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

namespace {

// The statistics of past winning quinielas over every season of the demo data.
void BM_EstadisticasTemporadas(benchmark::State& state)
{
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    std::size_t temporadas = 0;
    for (const auto& c : brovena::ListarCarpetas(brovena::RutaPrograma("Dat")))
        temporadas += c.size() == 3 && c[0] == 'T';
    if (temporadas == 0) {
        state.SkipWithError("no results bases in the program folder");
        return;
    }
    EstadisticasQuinielas e(25);
    for (auto _ : state) {
        e.CalcularEstadisticas();
        benchmark::DoNotOptimize(e.TotalQuinielas);
    }
    state.counters["seasons"] = double(temporadas);
    state.counters["quinielas"] = e.TotalQuinielas;
}
BENCHMARK(BM_EstadisticasTemporadas)->Unit(benchmark::kMillisecond);

} // namespace
