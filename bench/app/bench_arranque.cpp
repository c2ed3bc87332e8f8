// Start-up: from starting the program on the demo data to the first paint of
// its main window, beside the same for a program that shows an empty QWidget
// of the same size (bench_ventana_vacia) and for the same window with one line
// of text (bench_ventana_texto), each started afresh on every
// iteration and timed until it writes its first-paint byte
// (platform/PrimerPintado.h). Offscreen unless the environment names a
// platform (tools/superficie.sh runs it under Xvfb). Every start of the
// program is a first start: a new settings file each time. Run it with
// --benchmark_repetitions and --benchmark_enable_random_interleaving=true, so
// a change of the machine's load falls on both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The seconds from the start of the program to its byte; negative when it
// died or said nothing within 60 s.
double Arrancar(const char* programa, const std::string& ajustes)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return -1;
    std::vector<std::string> entorno;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("BROVENA_AVISO_PINTADO=", 0) != 0 && v.rfind("BROVENA_SETTINGS=", 0) != 0)
            entorno.push_back(v);
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        entorno.push_back("QT_QPA_PLATFORM=offscreen");
    entorno.push_back("BROVENA_AVISO_PINTADO=" + std::to_string(tubo[1]));
    entorno.push_back("BROVENA_SETTINGS=" + ajustes);
    std::vector<char*> env;
    for (auto& v : entorno)
        env.push_back(v.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programa), nullptr};
    ::fcntl(tubo[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int r = ::posix_spawn(&pid, programa, &acciones, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tubo[1]);
    double s = -1;
    if (r == 0) {
        pollfd p{tubo[0], POLLIN, 0};
        char b = 0;
        if (::poll(&p, 1, 60000) == 1 && ::read(tubo[0], &b, 1) == 1)
            s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ::kill(pid, SIGKILL);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
    }
    ::close(tubo[0]);
    return s;
}

void Medir(benchmark::State& state, const char* programa)
{
    const auto carpeta = std::filesystem::temp_directory_path() / ("brovena-arranque-" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string ajustes = (carpeta / "Brovena.ini").string();
    for (auto _ : state) {
        std::filesystem::remove(ajustes);
        const double s = Arrancar(programa, ajustes);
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
void BM_Arranque_VentanaVacia(benchmark::State& state) { Medir(state, BROVENA_VENTANA_VACIA); }
void BM_Arranque_VentanaTexto(benchmark::State& state) { Medir(state, BROVENA_VENTANA_TEXTO); }

BENCHMARK(BM_Arranque_VentanaVacia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Arranque_VentanaTexto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Arranque_Programa)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
