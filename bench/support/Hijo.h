#pragma once
// A program started afresh for one measure: with the caller's environment,
// the given entries added (replacing those of the same name), its errors
// thrown away, and the write end of a pipe named by the variable `aviso`,
// where the program tells what the measure waits for. The first write on it
// is read, and the program is then ended (once `hecho` holds, when given: what
// the program does after that write, polled within the same limit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brovena::banco {

struct AvisoHijo {
    double segundos = -1; // from the start to the first write; negative: nothing came
    std::string texto;    // what that write said
};

inline AvisoHijo Lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
                        const std::vector<std::string>& entradas, const std::string& aviso, int limite_s = 60,
                        const std::function<bool()>& hecho = {})
{
    AvisoHijo r;
    int tubo[2];
    if (::pipe(tubo) != 0)
        return r;
    std::vector<std::string> entorno;
    const auto nombre = [](const std::string& v) { return v.substr(0, v.find('=') + 1); };
    std::vector<std::string> propias = entradas;
    propias.push_back(aviso + "=" + std::to_string(tubo[1]));
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool sustituida = false;
        for (const std::string& p : propias)
            sustituida = sustituida || nombre(p) == nombre(v);
        if (!sustituida)
            entorno.push_back(v);
    }
    entorno.insert(entorno.end(), propias.begin(), propias.end());
    std::vector<char*> env;
    for (auto& v : entorno)
        env.push_back(v.data());
    env.push_back(nullptr);
    std::vector<std::string> args{programa};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::fcntl(tubo[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int e = ::posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tubo[1]);
    if (e == 0) {
        pollfd p{tubo[0], POLLIN, 0};
        char b[256];
        if (::poll(&p, 1, limite_s * 1000) == 1) {
            if (const ssize_t n = ::read(tubo[0], b, sizeof b); n > 0) {
                r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                r.texto.assign(b, std::size_t(n));
            }
        }
        if (hecho)
            while (!hecho() && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(limite_s))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(pid, SIGKILL);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
    }
    ::close(tubo[0]);
    return r;
}

// Each iteration one opening of a window in programa started afresh (with
// argumentos; offscreen unless the environment names a platform): the
// milliseconds it tells on BROVENA_AVISO_APERTURA (support/PrimeraPintura.h),
// as the iteration's time. Skipped with an error when no window was opened.
inline void MedirApertura(benchmark::State& state, const std::string& programa,
                          const std::vector<std::string>& argumentos)
{
    std::vector<std::string> entorno;
    if (!std::getenv("QT_QPA_PLATFORM"))
        entorno.push_back("QT_QPA_PLATFORM=offscreen");
    for (auto _ : state) {
        const AvisoHijo a = Lanzar(programa, argumentos, entorno, "BROVENA_AVISO_APERTURA", 120);
        if (a.segundos < 0 || std::atof(a.texto.c_str()) < 0) {
            state.SkipWithError("the window was not opened");
            break;
        }
        state.SetIterationTime(std::atof(a.texto.c_str()) / 1000.0);
    }
}

} // namespace brovena::banco
