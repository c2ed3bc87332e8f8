#pragma once
// A program started as from a shell, for the tests of the program as a
// process: its arguments and environment given (nothing of the test's own
// but what is named), its output and errors each in a file, and the first
// paint of its window told on a pipe (BROVENA_AVISO_PINTADO,
// platform/PrimerPintado.h). It is killed when it goes, if it still runs.
#include <string>
#include <sys/types.h>
#include <vector>

namespace brovena::prueba {

class ProgramaLanzado {
public:
    // entorno: "NAME=value" each; salida and errores: the files its
    // descriptors 1 and 2 are written to.
    ProgramaLanzado(const std::string& programa, const std::vector<std::string>& argumentos,
                    std::vector<std::string> entorno, const std::string& salida, const std::string& errores);
    ~ProgramaLanzado();
    ProgramaLanzado(const ProgramaLanzado&) = delete;
    ProgramaLanzado& operator=(const ProgramaLanzado&) = delete;

    bool Empezo() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Whether its first window was painted within the seconds given.
    bool Pinto(double segundos);
    bool Vive();
    // Its exit code once it ended within the seconds given, -1 otherwise.
    int Fin(double segundos);
    void Matar();
    std::string Salida() const;
    std::string Errores() const;

private:
    std::string salida_, errores_;
    pid_t pid_ = -1;
    int aviso_ = -1;
    bool terminado_ = false;
    int estado_ = 0;
};

} // namespace brovena::prueba
