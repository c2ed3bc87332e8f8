// One program per player's folder: a later start on the folder hands over to
// the one that runs and ends, however it names the folder, whatever stands
// where earlier versions kept their lock and however long the temporary
// folder's path; it waits at most its bound for an answer; a program that
// is ending lets the later start run once it is gone; a program killed
// leaves nothing that blocks the next start; a folder that cannot be locked
// is refused.
#include "platform/InstanciaUnica.h"
#include "platform/Servicio.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brovena;

namespace {

using Pulso = std::chrono::steady_clock;

// A later start, made on a thread of its own while this one serves the
// running program's socket; at_largo runs when it has not ended after
// segundos (to let it end), and it is then waited for.
struct Tardia {
    InstanciaUnica::Estado estado{};
    bool contesto = false;
    std::string texto;
    double segundos = 0;
};
Tardia ArrancarOtra(const std::string& carpeta, double segundos = 20, const std::function<void()>& a_la_larga = {})
{
    Tardia t;
    std::atomic<bool> hecho{false};
    const auto inicio = Pulso::now();
    std::thread hilo([&] {
        InstanciaUnica otra(carpeta);
        t.estado = otra.EstadoInicio();
        t.contesto = otra.Contesto();
        t.texto = otra.Texto();
        t.segundos = std::chrono::duration<double>(Pulso::now() - inicio).count();
        hecho = true;
    });
    const auto fin = inicio + std::chrono::duration<double>(segundos);
    while (!hecho && Pulso::now() < fin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!hecho && a_la_larga)
        a_la_larga();
    while (!hecho)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    hilo.join();
    return t;
}

// The temporary folder of the user's own, for as long as it lives.
class Temporal {
public:
    explicit Temporal(const std::string& carpeta) { PonerCarpetaTemporal(carpeta); }
    ~Temporal() { PonerCarpetaTemporal(""); }
};

// A socket path as a server of any length listens on it: the path itself
// where Qt takes it, else through a descriptor of its folder, open while the
// name is used (as a program binds a path too long for an address).
class NombreEscucha {
public:
    explicit NombreEscucha(const std::string& ruta) : nombre_(QString::fromStdString(ruta))
    {
        if (ruta.size() < sizeof(sockaddr_un::sun_path) - 1)
            return;
        const std::size_t barra = ruta.rfind('/');
        carpeta_ = ::open(ruta.substr(0, barra).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        nombre_ = QString::fromStdString("/proc/self/fd/" + std::to_string(carpeta_) + ruta.substr(barra));
    }
    ~NombreEscucha()
    {
        if (carpeta_ >= 0)
            ::close(carpeta_);
    }
    const QString& Nombre() const { return nombre_; }

private:
    QString nombre_;
    int carpeta_ = -1;
};

// A folder of its own under /tmp, whatever the temporary folder's length, so
// that paths of any length from some 20 bytes up can be made in it.
class CarpetaCorta {
public:
    CarpetaCorta()
    {
        char plantilla[] = "/tmp/bvXXXXXX";
        if (::mkdtemp(plantilla))
            ruta_ = plantilla;
    }
    ~CarpetaCorta()
    {
        if (!ruta_.empty())
            QDir(QString::fromStdString(ruta_)).removeRecursively();
    }
    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
};

TEST(InstanciaUnica, ALaterStartOnTheFolderHandsOverAndEnds)
{
    QTemporaryDir carpeta, enlaces;
    const std::string c = carpeta.path().toStdString();
    const std::string enlace = enlaces.path().toStdString() + "/enlace";
    ASSERT_EQ(::symlink(c.c_str(), enlace.c_str()), 0);
    // A temporary folder whose socket's path is longer than a local
    // socket's address holds.
    const std::string larga = enlaces.path().toStdString() + "/" + std::string(100, 't');
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(larga)));
    for (const std::string& temporal : {std::string(), larga}) {
        const Temporal t_(temporal);
        for (const std::string& otra : {c, enlace, c + "/./", c + "/"}) {
            SCOPED_TRACE("later start on " + otra + ", socket " + InstanciaUnica::NombreSocket(c));
            InstanciaUnica primera(c);
            ASSERT_EQ(primera.EstadoInicio(), InstanciaUnica::Estado::Primera);
            int frente = 0;
            primera.AlPedirFrente([&] { return ++frente > 0; });

            const Tardia t = ArrancarOtra(otra);
            EXPECT_EQ(t.estado, InstanciaUnica::Estado::OtraAbierta);
            EXPECT_TRUE(t.contesto);
            EXPECT_EQ(frente, 1) << "the running program was asked for its window";
            if (otra == c)
                EXPECT_EQ(t.texto, "Brovena ya esta abierto con la carpeta de datos " + c +
                                       ": su ventana pasa al frente y este arranque termina.");
        }
    }
    // Another folder is another program's.
    InstanciaUnica primera(c);
    QTemporaryDir otra;
    InstanciaUnica aparte(otra.path().toStdString());
    EXPECT_EQ(aparte.EstadoInicio(), InstanciaUnica::Estado::Primera);
}

// Whatever stands where earlier versions kept their lock, before the first
// start or put there while it runs, the folder stays the first program's.
TEST(InstanciaUnica, WhatStandsUnderTheOldLocksNameLetsNoSecondProgramRun)
{
    struct Caso {
        const char* que;
        std::function<void(const std::string& cerrojo)> antes, despues;
    };
    const auto nada = [](const std::string&) {};
    const auto fichero = [](const std::string& ruta, mode_t modo) {
        const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, modo);
        ASSERT_GE(fd, 0);
        ::close(fd);
        ::chmod(ruta.c_str(), modo);
    };
    const Caso casos[] = {
        {"a folder", [](const std::string& l) { ASSERT_EQ(::mkdir(l.c_str(), 0700), 0); }, nada},
        {"a link", [](const std::string& l) { ASSERT_EQ(::symlink("/nonexistent/lock", l.c_str()), 0); }, nada},
        {"a file of mode 000", [&](const std::string& l) { fichero(l, 0); }, nada},
        {"nothing, in a read-only folder",
         [](const std::string& l) { ::chmod(l.substr(0, l.rfind('/')).c_str(), 0555); }, nada},
        {"a file removed while it runs", nada, [](const std::string& l) { ASSERT_EQ(::unlink(l.c_str()), 0); }},
        {"a file replaced while it runs", nada,
         [&](const std::string& l) {
             fichero(l + ".otro", 0600);
             ASSERT_EQ(::rename((l + ".otro").c_str(), l.c_str()), 0);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        QTemporaryDir carpeta;
        const std::string c = carpeta.path().toStdString();
        const std::string cerrojo = c + "/.brovena.lock";
        caso.antes(cerrojo);
        {
            InstanciaUnica primera(c);
            ASSERT_EQ(primera.EstadoInicio(), InstanciaUnica::Estado::Primera);
            primera.AlPedirFrente([] { return true; });
            caso.despues(cerrojo);
            const Tardia t = ArrancarOtra(c);
            EXPECT_EQ(t.estado, InstanciaUnica::Estado::OtraAbierta);
            EXPECT_TRUE(t.contesto);
        }
        ::chmod(c.c_str(), 0700);
    }
}

// Whatever the length of the socket's path about the longest an address
// holds, the later start reaches the running program.
TEST(InstanciaUnica, ALaterStartHandsOverWhateverTheSocketPathsLength)
{
    QTemporaryDir carpeta;
    const std::string c = carpeta.path().toStdString();
    const CarpetaCorta corta;
    ASSERT_FALSE(corta.Ruta().empty());
    // The socket's name in the temporary folder: "instancia-<16 digits>.sock".
    const std::size_t nombre = InstanciaUnica::NombreSocket(c).size() - CarpetaTemporal().size();
    for (const std::size_t largo : {100, 104, 105, 106, 107, 108, 109, 110, 120}) {
        const std::size_t relleno = largo - nombre - 1 - corta.Ruta().size() - 1;
        const std::string temporal = corta.Ruta() + "/" + std::string(relleno, 'a');
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(temporal)));
        const Temporal t_(temporal);
        const std::string socket = InstanciaUnica::NombreSocket(c);
        SCOPED_TRACE("a socket path of " + std::to_string(socket.size()) + " bytes");
        ASSERT_EQ(socket.size(), largo);
        InstanciaUnica primera(c);
        ASSERT_EQ(primera.EstadoInicio(), InstanciaUnica::Estado::Primera);
        int frente = 0;
        primera.AlPedirFrente([&] { return ++frente > 0; });
        EXPECT_EQ(::access(socket.c_str(), F_OK), 0) << "the running program listens under the socket's name";
        const Tardia tardia = ArrancarOtra(c);
        EXPECT_EQ(tardia.estado, InstanciaUnica::Estado::OtraAbierta);
        EXPECT_TRUE(tardia.contesto) << tardia.texto;
        EXPECT_EQ(frente, 1);
    }
}

// A program of an earlier version holds only its lock file and listens on
// the same socket: a start beside it hands over to it, and it finds the
// folder taken by this one.
TEST(InstanciaUnica, AnEarlierVersionsLockIsHeld)
{
    QTemporaryDir carpeta;
    const std::string c = carpeta.path().toStdString();
    const int fd = ::open((c + "/.brovena.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        QLocalServer anterior;
        const NombreEscucha nombre(InstanciaUnica::NombreSocket(c));
        QLocalServer::removeServer(nombre.Nombre());
        ASSERT_TRUE(anterior.listen(nombre.Nombre())) << InstanciaUnica::NombreSocket(c);
        QObject::connect(&anterior, &QLocalServer::newConnection, [&] {
            QLocalSocket* s = anterior.nextPendingConnection();
            QObject::connect(s, &QLocalSocket::readyRead, [s] {
                if (s->canReadLine() && s->readLine() == "frente\n")
                    s->write("ok\n");
            });
        });
        const Tardia t = ArrancarOtra(c);
        EXPECT_EQ(t.estado, InstanciaUnica::Estado::OtraAbierta) << "beside a program of an earlier version";
        EXPECT_TRUE(t.contesto);
    }
    ::close(fd);
    InstanciaUnica primera(c);
    ASSERT_EQ(primera.EstadoInicio(), InstanciaUnica::Estado::Primera);
    const int otro = ::open((c + "/.brovena.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(otro, 0);
    EXPECT_NE(::flock(otro, LOCK_EX | LOCK_NB), 0) << "an earlier version would run beside it";
    ::close(otro);
}

// What holds the folder but answers with bytes and never a line (a program
// hung half way, or no program of ours) is given up at the bound; once it
// is killed, nothing it left blocks the next start, which takes its socket.
TEST(InstanciaUnica, ALaterStartWaitsItsBoundAndAProgramKilledBlocksNoStart)
{
    QTemporaryDir carpeta, enlaces;
    const std::string c = carpeta.path().toStdString();
    const std::string larga = enlaces.path().toStdString() + "/" + std::string(100, 't');
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(larga)));
    const Temporal t_(larga);
    const std::string socket = InstanciaUnica::NombreSocket(c);
    const std::string carpeta_socket = socket.substr(0, socket.rfind('/'));
    const std::string nombre_socket = socket.substr(socket.rfind('/') + 1);
    const std::string cerrojo = c + "/.brovena.lock";
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // A program that holds the folder (either version's lock) and its
        // socket (bound from its folder: the path is too long to name), and
        // answers with a byte now and then, never a line.
        const int d = ::open(c.c_str(), O_RDONLY | O_DIRECTORY);
        const int f = ::open(cerrojo.c_str(), O_RDWR | O_CREAT, 0600);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, nombre_socket.c_str(), sizeof a.sun_path - 1);
        if (d < 0 || f < 0 || s < 0 || ::flock(d, LOCK_EX) != 0 || ::flock(f, LOCK_EX) != 0 ||
            ::chdir(carpeta_socket.c_str()) != 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(s, 4) != 0)
            ::_exit(1);
        for (;;) {
            const int peticion = ::accept(s, nullptr, nullptr);
            while (peticion >= 0 && ::send(peticion, "x", 1, MSG_NOSIGNAL) == 1)
                ::usleep(300000);
            if (peticion >= 0)
                ::close(peticion);
        }
    }
    for (int i = 0; i < 500 && ::access(socket.c_str(), F_OK) != 0; ++i)
        ::usleep(10000);
    ASSERT_EQ(::access(socket.c_str(), F_OK), 0);
    const auto matar = [&] {
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
    };
    const double tope = std::chrono::duration<double>(InstanciaUnica::kEspera).count();
    const Tardia mientras = ArrancarOtra(c, tope + 10, matar);
    EXPECT_EQ(mientras.estado, InstanciaUnica::Estado::OtraAbierta);
    EXPECT_FALSE(mientras.contesto);
    EXPECT_LT(mientras.segundos, tope + 3) << "the later start waited past its bound";
    EXPECT_NE(mientras.texto.find("aunque no contesta todavia"), std::string::npos) << mientras.texto;
    matar();

    // Its lock went with it, and its socket is taken over.
    InstanciaUnica siguiente(c);
    ASSERT_EQ(siguiente.EstadoInicio(), InstanciaUnica::Estado::Primera);
    siguiente.AlPedirFrente([] { return true; });
    const Tardia t = ArrancarOtra(c);
    EXPECT_EQ(t.estado, InstanciaUnica::Estado::OtraAbierta);
    EXPECT_TRUE(t.contesto);
}

// A program that is ending (its window closed) brings no window to the
// front: a start meanwhile waits for it to end, and runs.
TEST(InstanciaUnica, AStartWhileTheProgramEndsRunsOnceItHasEnded)
{
    QTemporaryDir carpeta;
    const std::string c = carpeta.path().toStdString();
    for (const bool escucha : {false, true}) {
        SCOPED_TRACE(escucha ? "still listening, with no window" : "no longer listening");
        auto primera = std::make_unique<InstanciaUnica>(c);
        ASSERT_EQ(primera->EstadoInicio(), InstanciaUnica::Estado::Primera);
        int pedida = 0;
        primera->AlPedirFrente([&] { return ++pedida < 0; });
        if (!escucha)
            primera->Dejar();
        // It ends once a later start has been seen at the socket, or a
        // moment after it let go.
        QTimer fin;
        QObject::connect(&fin, &QTimer::timeout, [&] {
            if (pedida > 0 || !escucha)
                primera.reset();
        });
        fin.start(escucha ? 20 : 300);
        const Tardia t = ArrancarOtra(c);
        EXPECT_EQ(t.estado, InstanciaUnica::Estado::Primera) << t.texto;
        EXPECT_LT(t.segundos, std::chrono::duration<double>(InstanciaUnica::kEspera).count());
        primera.reset();
    }
}

// A folder that cannot be locked is refused, and the start says why.
TEST(InstanciaUnica, AFolderThatCannotBeLockedIsRefused)
{
    QTemporaryDir carpeta;
    const std::string c = carpeta.path().toStdString();
    struct {
        std::string ruta;
        mode_t modo;
        const char* causa;
    } const casos[] = {
        {c + "/archivo", 0600, "la ruta no es una carpeta"},
        {c + "/cerrada", 0, "no hay permiso para leer la carpeta"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.causa);
        if (caso.modo == 0 && ::geteuid() == 0)
            continue; // root reads every folder
        if (caso.modo == 0)
            ASSERT_EQ(::mkdir(caso.ruta.c_str(), 0), 0);
        else
            ASSERT_GE(::open(caso.ruta.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, caso.modo), 0);
        InstanciaUnica primera(caso.ruta);
        EXPECT_EQ(primera.EstadoInicio(), InstanciaUnica::Estado::SinCerrojo);
        EXPECT_EQ(primera.Texto(), "No se puede asegurar que Brovena se abra una sola vez con la carpeta de datos " +
                                       caso.ruta + " (" + caso.causa + "): este arranque termina sin abrirlo.");
        ::chmod(caso.ruta.c_str(), 0700);
    }
}

} // namespace
