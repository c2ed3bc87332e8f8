// Loading the largest saved system, the full development of 14 triples
// (4,782,969 columns, a file of 66,961,693 bytes), beside a plain read of the
// same file into fresh memory hinted for huge pages, as the columns are; with
// the load's peak of memory beside the columns' size.
#include "model/Clasequinielarm.h"
#include "platform/ProgramDir.h"
#include "support/Lectura.h"
#include "support/Pico.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using brovena::banco::Memoria;
using brovena::banco::ReiniciarPico;

constexpr std::int32_t kColumnas = 4782969;

// A program folder of its own holding the saved system, once per benchmark.
struct SistemaGuardado {
    std::string raiz;
    SistemaGuardado()
    {
        raiz = (std::filesystem::temp_directory_path() / ("brovena-bench-sistema-" + std::to_string(::getpid())))
                   .string();
        std::filesystem::create_directories(raiz + "/Dat/T15");
        brovena::PonerDirAplicacion(raiz + "/");
        MTApuestas columnas(kColumnas);
        for (std::int32_t j = 0; j < kColumnas; ++j)
            for (int m = 1, v = j; m <= 14; ++m, v /= 3)
                columnas.Fila(j + 1)[m] = "abc"[v % 3];
        TQuinielaRM::TablaSignosRM tabla{};
        for (int m = 1; m <= 14; ++m)
            tabla[m][1] = tabla[m][2] = tabla[m][3] = 1;
        tabla[15][1] = tabla[16][2] = 1;
        TQuinielaRM q(15, 7, std::move(columnas));
        q.PonerTablaSignos(tabla);
        q.PonerNumApuestas(kColumnas);
        q.PonerNumTriples(14);
        q.GuardarQuinielaRM();
    }
    ~SistemaGuardado() { std::filesystem::remove_all(raiz); }
    std::string Ruta() const { return raiz + "/Dat/T15/Qu1507M01.prq"; }
    static std::int64_t Bytes() { return 127 + 14 * std::int64_t(kColumnas); }
};

void CargarSistema(benchmark::State& st)
{
    SistemaGuardado g;
    auto cargar = [] {
        TQuinielaRM q(15, 7, 1);
        return q.UltimoError().empty() ? q.ApuestasCompartidas() : nullptr;
    };
    for (auto _ : st) {
        const auto columnas = cargar();
        if (!columnas || columnas->UltimaFila() != kColumnas)
            st.SkipWithError("not loaded whole");
        else
            benchmark::DoNotOptimize(columnas->Fila(kColumnas));
    }
    st.SetBytesProcessed(st.iterations() * SistemaGuardado::Bytes());
    // The memory the load takes at its peak, over the columns it leaves.
    const std::int64_t antes = Memoria("VmRSS");
    if (ReiniciarPico() && antes > 0) {
        const auto columnas = cargar();
        const double tamano = double(MTApuestas::kAncho) * double(kColumnas + 1);
        st.counters["peak_per_set"] = double(Memoria("VmHWM") - antes) / tamano;
    }
}
BENCHMARK(CargarSistema)->Unit(benchmark::kMillisecond);

// The whole file read into fresh memory aligned on a large page and hinted
// for huge pages.
void LecturaPlana(benchmark::State& st)
{
    SistemaGuardado g;
    for (auto _ : st)
        if (!brovena::banco::LeerEnMemoriaNueva(g.Ruta(), std::size_t(SistemaGuardado::Bytes())))
            st.SkipWithError("not read");
    st.SetBytesProcessed(st.iterations() * SistemaGuardado::Bytes());
}
BENCHMARK(LecturaPlana)->Unit(benchmark::kMillisecond);

} // namespace
