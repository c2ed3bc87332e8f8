// Start-up: from starting the program on the demo data to the first paint of
// its main window, beside the same for a program that shows an empty QWidget
// of the same size (bench_ventana_vacia) and for the same window with one line
// of text (bench_ventana_texto), each started afresh on every
// iteration and timed until it writes its first-paint byte
// (platform/PrimerPintado.h). Offscreen unless the environment names a
// platform (tools/superficie.sh runs it under Xvfb). Every start of the
// program is a first start of its settings (a new settings file each time) on
// a player's folder of the run's own, which a start before the timed ones
// made; BM_Arranque_PrimerArranque starts the program on no player's folder
// at all each time, the new player's first start, which makes the folder
// once its window is painted. Run it with
// --benchmark_repetitions and --benchmark_enable_random_interleaving=true, so
// a change of the machine's load falls on both.
#include "support/Hijo.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The seconds from the start of the program to its byte; negative when it
// died or said nothing within 60 s.
double Arrancar(const char* programa, const std::string& ajustes, const std::string& datos,
                const std::function<bool()>& hecho = {})
{
    std::vector<std::string> entorno{"BROVENA_SETTINGS=" + ajustes, "BROVENA_DATOS=" + datos};
    if (!std::getenv("QT_QPA_PLATFORM"))
        entorno.push_back("QT_QPA_PLATFORM=offscreen");
    return brovena::banco::Lanzar(programa, {}, entorno, "BROVENA_AVISO_PINTADO", 60, hecho).segundos;
}

// programa is the program itself (it makes a player's folder) unless
// referencia; primero: every start a new player's first start.
void Medir(benchmark::State& state, const char* programa, bool primero = false, bool referencia = false)
{
    const auto carpeta = std::filesystem::temp_directory_path() / ("brovena-arranque-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string ajustes = (carpeta / "Brovena.ini").string();
    const std::string datos = (carpeta / "datos").string();
    // The first start makes the player's folder from what ships, a copy that
    // follows its first paint and that no later start makes again: it is
    // left out of the figure, and ended only once its record is written.
    std::filesystem::remove(ajustes);
    if (referencia)
        Arrancar(programa, ajustes, datos);
    else
        Arrancar(programa, ajustes, datos, [&] { return std::filesystem::exists(datos + "/.copias"); });
    for (auto _ : state) {
        std::filesystem::remove(ajustes);
        if (primero)
            std::filesystem::remove_all(datos);
        const double s = Arrancar(programa, ajustes, datos);
        if (s < 0) {
            state.SkipWithError("the program did not paint its first window");
            break;
        }
        state.SetIterationTime(s);
    }
    std::filesystem::remove_all(carpeta);
}

// BROVENA_BANCO_PROGRAMA names another build's program to time against the
// same reference.
void BM_Arranque_Programa(benchmark::State& state)
{
    const char* otro = std::getenv("BROVENA_BANCO_PROGRAMA");
    Medir(state, otro && *otro ? otro : BROVENA_PROGRAMA);
}
void BM_Arranque_PrimerArranque(benchmark::State& state)
{
    const char* otro = std::getenv("BROVENA_BANCO_PROGRAMA");
    Medir(state, otro && *otro ? otro : BROVENA_PROGRAMA, true);
}
void BM_Arranque_VentanaVacia(benchmark::State& state) { Medir(state, BROVENA_VENTANA_VACIA, false, true); }
void BM_Arranque_VentanaTexto(benchmark::State& state) { Medir(state, BROVENA_VENTANA_TEXTO, false, true); }

BENCHMARK(BM_Arranque_VentanaVacia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Arranque_VentanaTexto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Arranque_Programa)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Arranque_PrimerArranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
