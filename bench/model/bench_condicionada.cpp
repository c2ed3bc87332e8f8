// The conditioned bet recounts its bets and prizes on every click of a
// condition cell: both with 14 conditioned triples (3^14 columns).
#include "model/Clasequinielamc.h"
#include "platform/ProgramDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A bet of 14 triples, all conditioned, with X counts 4-6 and 2 counts 3-5
// and variant counts 8-10 allowed.
void Preparar(TQuinielaMC& q)
{
    // The three signs of a match are all marked, and each match also raises the triple and
    // conditioned totals by one, so the fourteen passes leave marks and totals in step.
    const std::uint8_t tres[3] = {1, 1, 1};
    for (int m = 1; m <= 14; ++m) {
        q.PonerMarcas(std::int16_t(m), 1, tres);
        q.SumarTriple();
        q.AnadirPartidoCondicionado(std::int16_t(m), 1, 1, 1);
        q.SumarPartidoConEquis();
        q.SumarPartidoConDos();
        q.SumarPartidoConEquisDos();
    }
    // The first argument picks the count: 2 for X, 3 for the 2s, 1 for variants. X and 2s together
    // run from 4+3=7 to 6+5=11, so the variant range of 8-10 still rules out both ends.
    for (int c = 4; c <= 6; ++c)
        q.PonerCondicion(2, std::int16_t(c));
    for (int c = 3; c <= 5; ++c)
        q.PonerCondicion(3, std::int16_t(c));
    for (int c = 8; c <= 10; ++c)
        q.PonerCondicion(1, std::int16_t(c));
}

// Declared ahead of the bet in each benchmark, so the folder is set before the bet is built and
// removed after it is destroyed.
struct Carpeta {
    Carpeta()
    {
        ruta = std::filesystem::temp_directory_path() / "brovena-bench-condicionada";
        std::filesystem::create_directories(ruta / "Dat");
        brovena::PonerDirAplicacion(ruta.string());
    }
    ~Carpeta() { std::filesystem::remove_all(ruta); }
    std::filesystem::path ruta;
};

void BM_NumeroApuestas(benchmark::State& state)
{
    Carpeta c;
    TQuinielaMC q(5, 12);
    Preparar(q);
    for (auto _ : state) {
        benchmark::DoNotOptimize(q.CondicionesValidas());
        benchmark::DoNotOptimize(q.CalcularApuestasMC());
    }
    state.counters["apuestas"] = q.NumApuestas();
}
BENCHMARK(BM_NumeroApuestas)->Unit(benchmark::kMicrosecond);

void BM_Premios(benchmark::State& state)
{
    Carpeta c;
    TQuinielaMC q(5, 12);
    Preparar(q);
    char res[15] = {};
    // Index 0 stays zero since matches count from 1; the letters run b, c, a, giving five b, five
    // c and four a.
    for (int m = 1; m <= 14; ++m)
        res[m] = "abc"[m % 3];
    for (auto _ : state)
        benchmark::DoNotOptimize(q.CalcularPremiosMC(res, true));
    state.counters["14"] = q.PremiosCategoria(1);
    state.counters["10"] = q.PremiosCategoria(5);
}
BENCHMARK(BM_Premios)->Unit(benchmark::kMicrosecond);

} // namespace
