// The own forecast of one Quiniela matchday of the demo data (every stored
// season of the five leagues), all six weights set, Campo over every season
// and every duel weighed; the progress pauses of the window are not part of
// it. Once with the seasons read once per run, once with every file read
// again by each step that needs it; each under the allocator as the program
// sets it and, for reference, with glibc's trim held off (support/Asignador.h),
// with the page faults of a run.
#include "forecast/GeneradorPronostico.h"
#include "model/Clasequiniela.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "support/Asignador.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The demo seasons copied into a program folder of our own, with the weights.
bool Preparar()
{
    static const bool hecho = [] {
        const std::string demo = std::string(BROVENA_PROGRAM_DIR) + "/Dat/";
        if (!fs::exists(demo + "T18/Qu1820.prq"))
            return false;
        static std::string plantilla = (fs::temp_directory_path() / "brovena-bench-XXXXXX").string();
        if (!mkdtemp(plantilla.data()))
            return false;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(plantilla, ec);
        });
        const std::string dat = plantilla + "/Dat/";
        fs::create_directories(dat);
        fs::copy(demo, dat, fs::copy_options::recursive);
        brovena::PesoFactores p;
        const std::uint8_t pesos[6] = {20, 20, 20, 20, 10, 10};
        for (int i = 0; i < 6; ++i)
            p.Byte(std::size_t(i)) = pesos[i];
        p.TemporadasCampo = 16;
        p.EncuentrosRacha = 5;
        p.DuelosHistorial = 0;
        p.PorcentArbitroGeneral = 50;
        p.PorcentArbitroParticular = 50;
        brovena::PonerDirAplicacion(plantilla);
        return brovena::EscribirPesos(brovena::ArchivoPesosGeneral(brovena::JuegoPesos::Quiniela), p);
    }();
    return hecho;
}

void Pronostico(benchmark::State& state, bool guardar)
{
    if (!Preparar()) {
        state.SkipWithError("no demo data");
        return;
    }
    const TQuiniela q(18, 20);
    const brovena::banco::AsignadorDe asignador(state, state.range(0) != 0);
    const long fallos = brovena::banco::FallosPagina();
    for (auto _ : state) {
        std::array<brovena::FilaPronostico, 16> propio{};
        brovena::PronosticoGoles pleno{4, 4, 4, 4};
        auto resultados = std::make_unique<brovena::TablaResultadosPartidos>();
        brovena::TablaConfianza confianza{};
        brovena::GeneradorPronostico g(true, 18, 20, {propio.data(), &pleno, resultados.get(), confianza.data()});
        g.GuardarTemporadas = guardar;
        g.GenerarPorcentajes(q);
        benchmark::DoNotOptimize(propio);
    }
    brovena::banco::ContarFallos(state, fallos);
}

void BM_PronosticoJornada(benchmark::State& state) { Pronostico(state, true); }
void BM_PronosticoJornadaSinAlmacen(benchmark::State& state) { Pronostico(state, false); }

BENCHMARK(BM_PronosticoJornada)->ArgName("recorte_retenido")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PronosticoJornadaSinAlmacen)->ArgName("recorte_retenido")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
