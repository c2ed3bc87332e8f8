// The comparison's first opening in a fresh program, beside an empty dialog
// of its size opened the same way (...Vacia): each iteration starts
// bench_primera_comparativa_hijo afresh, which shows the Quiniela cover
// editor and times a click on its first match row to the comparison's first
// complete paint on the screen. Offscreen unless the environment names a
// platform; run it under Xvfb with a window manager, pinned, with
// --benchmark_repetitions and --benchmark_enable_random_interleaving=true.
#include "support/Hijo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void Medir(benchmark::State& state, bool vacia)
{
    std::vector<std::string> argumentos;
    if (vacia)
        argumentos.emplace_back("vacia");
    brovena::banco::MedirApertura(state, BROVENA_PRIMERA_COMPARATIVA, argumentos);
}

void BM_PrimeraComparativaFila(benchmark::State& state) { Medir(state, false); }
void BM_PrimeraComparativaFilaVacia(benchmark::State& state) { Medir(state, true); }
BENCHMARK(BM_PrimeraComparativaFila)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PrimeraComparativaFilaVacia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
