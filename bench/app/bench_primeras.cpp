// The first opening of a window in a fresh program: for each window, the
// program started afresh on every iteration (bench_primera_apertura: WinMain,
// offline, on its own copy of the demo program folder), run to the window
// that holds the control, and a click on the control timed until the window
// it opens is painted whole; beside it, the same click in a program as fresh
// opening an empty dialog of the window's size the same way (...Vacia). The
// weights editor from the main window's Calibrar, the standings from a league
// image of the Quiniela cover editor, the comparison from one of its match
// rows, the filter editor from the filter button of kind 1 of its Multiple
// Directa. Offscreen unless the environment names a platform; run it pinned,
// with --benchmark_repetitions and --benchmark_enable_random_interleaving=true,
// so a change of the machine's load falls on both.
#include "support/Hijo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void Medir(benchmark::State& state, const char* caso, bool vacia)
{
    std::vector<std::string> argumentos{caso};
    if (vacia)
        argumentos.emplace_back("vacia");
    brovena::banco::MedirApertura(state, BROVENA_PRIMERA_APERTURA, argumentos);
}

#define BROVENA_PRIMERA(nombre, caso)                                                                              \
    void BM_Primera##nombre(benchmark::State& state) { Medir(state, caso, false); }                               \
    void BM_Primera##nombre##Vacia(benchmark::State& state) { Medir(state, caso, true); }                         \
    BENCHMARK(BM_Primera##nombre)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);                  \
    BENCHMARK(BM_Primera##nombre##Vacia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BROVENA_PRIMERA(Clasificacion, "clasificacion")
BROVENA_PRIMERA(Comparativa, "comparativa")
BROVENA_PRIMERA(Calibrar, "calibrar")
BROVENA_PRIMERA(Filtros, "filtros")

} // namespace
