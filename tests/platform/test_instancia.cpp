// One program per player's folder: a later start on the folder hands over to
// the one that runs and ends; a program killed leaves nothing that blocks the
// next start.
#include "platform/InstanciaUnica.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brovena;

namespace {

// A later start, made on a thread of its own while this one serves the
// running program's socket.
struct Tardia {
    InstanciaUnica::Estado estado{};
    bool contesto = false;
    std::string texto;
};
Tardia ArrancarOtra(const std::string& carpeta)
{
    Tardia t;
    std::atomic<bool> hecho{false};
    std::thread hilo([&] {
        InstanciaUnica otra(carpeta);
        t.estado = otra.EstadoInicio();
        t.contesto = otra.Contesto();
        t.texto = otra.TextoOtraAbierta();
        hecho = true;
    });
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!hecho && std::chrono::steady_clock::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    hilo.join();
    return t;
}

TEST(InstanciaUnica, ALaterStartOnTheFolderHandsOverAndEnds)
{
    QTemporaryDir carpeta;
    const std::string c = carpeta.path().toStdString();
    InstanciaUnica primera(c);
    ASSERT_EQ(primera.EstadoInicio(), InstanciaUnica::Estado::Primera);
    int frente = 0;
    primera.AlPedirFrente([&] { ++frente; });

    const Tardia t = ArrancarOtra(c);
    EXPECT_EQ(t.estado, InstanciaUnica::Estado::OtraAbierta);
    EXPECT_TRUE(t.contesto);
    EXPECT_EQ(frente, 1) << "the running program was asked for its window";
    EXPECT_EQ(t.texto, "Brovena ya esta abierto con la carpeta de datos " + c +
                           ": su ventana pasa al frente y este arranque termina.");

    // Another folder is another program's.
    QTemporaryDir otra;
    InstanciaUnica aparte(otra.path().toStdString());
    EXPECT_EQ(aparte.EstadoInicio(), InstanciaUnica::Estado::Primera);
}

TEST(InstanciaUnica, AProgramKilledBlocksNoStart)
{
    QTemporaryDir carpeta;
    const std::string c = carpeta.path().toStdString();
    const std::string socket = InstanciaUnica::NombreSocket(c);
    // A program that took the lock and the socket, then killed.
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        const int fd = ::open((c + "/.brovena.lock").c_str(), O_RDWR | O_CREAT, 0600);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, socket.c_str(), sizeof a.sun_path - 1);
        // The lock first: once the socket stands, the lock is held.
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 && s >= 0 &&
            ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(s, 1) == 0)
            ::pause();
        ::_exit(1);
    }
    // Until it is killed, its folder is taken.
    for (int i = 0; i < 500 && ::access(socket.c_str(), F_OK) != 0; ++i)
        ::usleep(10000);
    ASSERT_EQ(::access(socket.c_str(), F_OK), 0);
    {
        InstanciaUnica mientras(c);
        EXPECT_EQ(mientras.EstadoInicio(), InstanciaUnica::Estado::OtraAbierta);
        EXPECT_FALSE(mientras.Contesto()) << "a socket that never answers";
    }
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);

    // Its lock went with it, and its socket is taken over.
    InstanciaUnica siguiente(c);
    ASSERT_EQ(siguiente.EstadoInicio(), InstanciaUnica::Estado::Primera);
    const Tardia t = ArrancarOtra(c);
    EXPECT_EQ(t.estado, InstanciaUnica::Estado::OtraAbierta);
    EXPECT_TRUE(t.contesto);
}

} // namespace
