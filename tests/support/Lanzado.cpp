/*
 * Runs a program as a child process with its output and errors sent to files, and follows it
 * through a pipe and its exit status. The child gets the number of the pipe's write end in its
 * environment, and Pinto waits for a byte from it. Fin and Matar learn of the end through Vive,
 * which reaps the child.
 */
#include "support/Lanzado.h"

#include "platform/Archivos.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brovena::prueba {

namespace {
std::string Leido(const std::string& ruta)
{
    std::vector<std::uint8_t> d;
    LeerArchivo(ruta, d);
    return std::string(d.begin(), d.end());
}

// The strings as exec takes them: their pointers, and a null one after.
std::vector<char*> Punteros(std::vector<std::string>& v)
{
    // These point into v's own strings, so v must stay alive and unchanged until the spawn.
    std::vector<char*> p;
    for (std::string& s : v)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}
} // namespace

ProgramaLanzado::ProgramaLanzado(const std::string& programa, const std::vector<std::string>& argumentos,
                                 std::vector<std::string> entorno, const std::string& salida,
                                 const std::string& errores)
    : salida_(salida), errores_(errores)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return;
    ::fcntl(tubo[0], F_SETFD, FD_CLOEXEC);
    // The write end stays inheritable, so this number is valid in the child too.
    entorno.push_back("BROVENA_AVISO_PINTADO=" + std::to_string(tubo[1]));
    std::vector<std::string> args{programa};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> env = Punteros(entorno), argv = Punteros(args);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::posix_spawn(&pid_, programa.c_str(), &acciones, nullptr, argv.data(), env.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tubo[1]);
    aviso_ = tubo[0];
}

ProgramaLanzado::~ProgramaLanzado()
{
    if (pid_ > 0 && Vive())
        Matar();
    if (aviso_ >= 0)
        ::close(aviso_);
}

bool ProgramaLanzado::Pinto(double segundos)
{
    pollfd p{aviso_, POLLIN, 0};
    char b = 0;
    // A child that ends without writing also wakes poll, but read then returns 0 and the answer is
    // false.
    return ::poll(&p, 1, int(segundos * 1000)) == 1 && ::read(aviso_, &b, 1) == 1;
}

bool ProgramaLanzado::Vive()
{
    if (terminado_ || pid_ <= 0)
        return false;
    int estado = 0;
    // The status can be collected just once, so it is kept for Fin.
    if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
        terminado_ = true;
        estado_ = estado;
    }
    return !terminado_;
}

int ProgramaLanzado::Fin(double segundos)
{
    // Twenty checks a second, 50 ms apart; a child still running or ended by a signal gives -1.
    for (int i = 0; i < segundos * 20 && Vive(); ++i)
        ::usleep(50000);
    return terminado_ && WIFEXITED(estado_) ? WEXITSTATUS(estado_) : -1;
}

void ProgramaLanzado::Matar()
{
    // Vive comes first because a reaped pid may already belong to another process.
    if (pid_ > 0 && Vive())
        ::kill(pid_, SIGKILL);
    Fin(10);
}

std::string ProgramaLanzado::Salida() const { return Leido(salida_); }
std::string ProgramaLanzado::Errores() const { return Leido(errores_); }

} // namespace brovena::prueba
