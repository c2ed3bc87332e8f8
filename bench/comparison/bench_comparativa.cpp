// A full free-mode comparison over the demo seasons (six factor weights, a
// referee, every season in the home record and in the duels weighed), of two
// clubs of one league and of two leagues; and the similar-name scan over the
// demo team list. Beside them, a plain read of every file of the demo
// seasons' folders.
#include "comparison/Comparativa.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"
#include "support/Lectura.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace brovena;

namespace {

// The stored name whose capitals are the given name.
std::string Guardado(const TComparativa& m, const std::string& capitales)
{
    for (const std::string& n : m.ListaEquipos())
        if (Mayusculas(n) == capitales)
            return n;
    return "";
}

void Comparar(benchmark::State& state, const char* local, const char* foraneo)
{
    PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    int encuentros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<TComparativa>(25);
        m->HayPesos = 1;
        m->Pesos = {20, 15, 20, 15, 15, 15, 0, 99, 10, 99, 50, 50};
        for (auto [lado, nombre] : {std::pair{true, local}, std::pair{false, foraneo}}) {
            const std::string n = Guardado(*m, nombre);
            if (n.empty()) {
                state.SkipWithError("no demo data");
                return;
            }
            (lado ? m->EntradaLocal : m->EntradaForaneo) = n;
            (lado ? m->NombreLocal : m->NombreForaneo) = n;
            (lado ? m->LocalEnBD : m->ForaneoEnBD) = 1;
            (lado ? m->CodigoLigaL : m->CodigoLigaF) = std::int8_t(m->BaseEquipos().CodigoEquipo(n));
            lado ? m->PonerEscudoL(true) : m->PonerEscudoF(true);
        }
        m->EntradaArbitro = "MATEU LAHOZ";
        state.ResumeTiming();
        m->GenerarEstadistica();
        encuentros = m->NumEnfrentamientos;
        benchmark::DoNotOptimize(m->P1);
    }
    state.counters["meetings"] = encuentros;
}

void BM_UnaLiga(benchmark::State& state)
{
    Comparar(state, "B. DORTMUND", "BAYERN MÜNCHEN");
}
BENCHMARK(BM_UnaLiga)->Unit(benchmark::kMillisecond);

void BM_DosLigas(benchmark::State& state)
{
    Comparar(state, "REAL MADRID", "BAYERN MÜNCHEN");
}
BENCHMARK(BM_DosLigas)->Unit(benchmark::kMillisecond);

void BM_LecturaTemporadas(benchmark::State& state)
{
    std::vector<char> buffer;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(BROVENA_PROGRAM_DIR) / "Dat"))
            if (e.is_directory() && e.path().filename().string().rfind('T', 0) == 0)
                bytes += banco::LeerCarpeta(e.path(), buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_LecturaTemporadas)->Unit(benchmark::kMillisecond);

void BM_EquipoSimilar(benchmark::State& state)
{
    PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    TComparativa m(25);
    m.EntradaLocal = "BORUSIA MONCHENGLADBAH";
    state.counters["names"] = double(m.ListaEquipos().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(m.EquipoSimilar(true));
}
BENCHMARK(BM_EquipoSimilar)->Unit(benchmark::kMicrosecond);

} // namespace
