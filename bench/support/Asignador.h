#pragma once
// The allocator a benchmark runs under, and what it costs in page faults.
// Every benchmark program sets it as the program does at start-up (main.cpp);
// the reference holds glibc's trim off for the benchmark's run as
//     GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.top_pad=16777216
// does (mmap threshold at glibc's 128 KiB, not adjusted), so both are
// measured in one run; the program's setting comes back after it. Where the
// environment tunes the allocator itself (glibc's own default, say, with one
// tunable at its default value) the program's setting is not made and the
// reference is skipped.
#include "platform/Memoria.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

namespace brovena::banco {

class AsignadorDe {
public:
    // recorte_retenido: the reference; else the setting the process has.
    AsignadorDe(benchmark::State& state, bool recorte_retenido)
        : recorte_retenido_(recorte_retenido && !AsignadorDelEntorno())
    {
        if (recorte_retenido && !recorte_retenido_)
            state.SkipWithError("the environment sets the allocator");
        if (!recorte_retenido_)
            return;
        ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
        ::mallopt(M_TOP_PAD, 16 << 20);
    }
    ~AsignadorDe()
    {
        if (recorte_retenido_)
            ConservarMemoriaLiberada();
    }
    AsignadorDe(const AsignadorDe&) = delete;
    AsignadorDe& operator=(const AsignadorDe&) = delete;

private:
    bool recorte_retenido_;
};

// The minor page faults of the process so far.
inline long FallosPagina()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The page faults since `desde`, told as the mean of an iteration of the run.
inline void ContarFallos(benchmark::State& state, long desde)
{
    state.counters["faults"] = benchmark::Counter(double(FallosPagina() - desde), benchmark::Counter::kAvgIterations);
}

} // namespace brovena::banco
