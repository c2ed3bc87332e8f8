// The main of every benchmark program: the allocator set as the program sets
// it, Google Benchmark's main, then the work the benchmarks left for the end
// (Cierre.h), so the program exits 0.
#include "platform/Memoria.h"
#include "support/Cierre.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Tareas()
{
    static std::vector<std::function<void()>> t;
    return t;
}

} // namespace

void brovena::banco::AlTerminar(std::function<void()> tarea)
{
    Tareas().push_back(std::move(tarea));
}

int main(int argc, char** argv)
{
    brovena::ConservarMemoriaLiberada();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (!Tareas().empty()) {
        auto tarea = std::move(Tareas().back());
        Tareas().pop_back();
        tarea();
    }
    return 0;
}
