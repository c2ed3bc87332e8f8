#include "platform/InstanciaUnica.h"

#include "platform/Archivos.h"
#include "platform/Servicio.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace brovena {
namespace {

using Pulso = std::chrono::steady_clock;

constexpr const char* kPeticion = "frente\n";
constexpr const char* kRespuesta = "ok\n";
// What a line of either side may hold; more without one is no program of ours.
constexpr qint64 kLargo = 64;

std::string SinBarra(std::string s)
{
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// The milliseconds left until fin, never below 0.
int Quedan(Pulso::time_point fin)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Pulso::now()).count();
    return int(std::clamp<long long>(ms, 0, INT_MAX));
}

} // namespace

// The longest socket path Qt names as it is: an address of a local socket
// holds 107 bytes and its closing NUL, and Qt's local sockets take one byte
// less.
constexpr std::size_t kRutaSocketQt = sizeof(sockaddr_un::sun_path) - 2;

// A socket's path as bind and connect take it: one longer than Qt names as
// it is is reached through a descriptor of its folder, which stays open as
// long as the name is used.
struct InstanciaUnica::Direccion {
    explicit Direccion(const std::string& ruta)
    {
        if (ruta.size() <= kRutaSocketQt) {
            nombre = QString::fromStdString(ruta);
            return;
        }
        const std::size_t barra = ruta.rfind('/');
        carpeta = ::open(ruta.substr(0, barra).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (carpeta >= 0)
            nombre = QString::fromStdString("/proc/self/fd/" + std::to_string(carpeta) + ruta.substr(barra));
    }
    ~Direccion()
    {
        if (carpeta >= 0)
            ::close(carpeta);
    }
    Direccion(const Direccion&) = delete;
    Direccion& operator=(const Direccion&) = delete;

    int carpeta = -1;
    QString nombre;
};

std::string InstanciaUnica::NombreSocket(const std::string& carpeta)
{
    const std::string base = CarpetaTemporal();
    if (base.empty())
        return {};
    char real[PATH_MAX];
    const std::string c = ::realpath(carpeta.c_str(), real) ? std::string(real) : SinBarra(carpeta);
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char b : c) {
        h ^= b;
        h *= 1099511628211ull;
    }
    char nombre[48];
    std::snprintf(nombre, sizeof nombre, "instancia-%016llx.sock", static_cast<unsigned long long>(h));
    return base + nombre;
}

InstanciaUnica::InstanciaUnica(const std::string& carpeta) : carpeta_(SinBarra(carpeta))
{
    fd_ = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        estado_ = Estado::SinCerrojo;
        return;
    }
    const auto fin = Pulso::now() + kEspera;
    for (;;) {
        if (Tomar()) {
            estado_ = Estado::Primera;
            Escuchar();
            return;
        }
        if (error_) {
            estado_ = Estado::SinCerrojo;
            return;
        }
        estado_ = Estado::OtraAbierta;
        const Respuesta r = Preguntar(fin);
        contesto_ = r == Respuesta::Contesta;
        if (r != Respuesta::Ausente || Quedan(fin) == 0)
            return;
        // Nobody listens: the program that holds the lock is starting or
        // ending. The lock is tried again.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(100, Quedan(fin))));
    }
}

InstanciaUnica::~InstanciaUnica()
{
    Dejar();
    if (antiguo_ >= 0)
        ::close(antiguo_);
    if (fd_ >= 0)
        ::close(fd_); // the lock goes with it
}

bool InstanciaUnica::Tomar()
{
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            error_ = errno;
        return false;
    }
    // Earlier versions lock this file instead: one of them running on the
    // folder holds it. What cannot hold a lock there is left alone.
    antiguo_ = ::open((carpeta_ + "/.brovena.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                      0600);
    if (antiguo_ >= 0 && ::flock(antiguo_, LOCK_EX | LOCK_NB) != 0) {
        const bool otra = errno == EWOULDBLOCK;
        ::close(antiguo_);
        antiguo_ = -1;
        if (otra) {
            ::flock(fd_, LOCK_UN);
            return false;
        }
    }
    return true;
}

void InstanciaUnica::Escuchar()
{
    const std::string ruta = NombreSocket(carpeta_);
    if (ruta.empty())
        return;
    direccion_ = std::make_unique<Direccion>(ruta);
    servidor_ = std::make_unique<QLocalServer>();
    // We hold the lock: a socket of that name is one a killed program left.
    // (The socket's folder is the user's own, 0700.)
    QLocalServer::removeServer(direccion_->nombre);
    if (!servidor_->listen(direccion_->nombre)) {
        Dejar();
        return;
    }
    connect(servidor_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = servidor_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine()) {
                    if (s->bytesAvailable() > kLargo)
                        s->abort();
                    return;
                }
                if (s->readLine(kLargo) == kPeticion && frente_ && frente_()) {
                    s->write(kRespuesta);
                    s->flush();
                }
                s->disconnectFromServer();
            });
        }
    });
}

void InstanciaUnica::Dejar()
{
    servidor_.reset(); // the socket's name goes with it
    direccion_.reset();
}

InstanciaUnica::Respuesta InstanciaUnica::Preguntar(Pulso::time_point fin)
{
    const std::string ruta = NombreSocket(carpeta_);
    if (ruta.empty())
        return Respuesta::Ausente;
    const Direccion d(ruta);
    QLocalSocket s;
    s.connectToServer(d.nombre);
    if (!s.waitForConnected(Quedan(fin)))
        return Respuesta::Ausente;
    s.write(kPeticion);
    // The whole exchange within fin: a peer that trickles bytes and never a
    // line is given up there.
    while (!s.canReadLine() && s.bytesAvailable() <= kLargo && s.state() == QLocalSocket::ConnectedState &&
           Quedan(fin) > 0)
        s.waitForReadyRead(Quedan(fin));
    if (s.canReadLine())
        return s.readLine(kLargo) == kRespuesta ? Respuesta::Contesta : Respuesta::Callada;
    // Closed without a word: a program that is ending.
    return s.state() == QLocalSocket::ConnectedState ? Respuesta::Callada : Respuesta::Ausente;
}

std::string InstanciaUnica::Texto() const
{
    const std::string carpeta = "la carpeta de datos " + carpeta_;
    switch (estado_) {
    case Estado::Primera:
        return {};
    case Estado::OtraAbierta:
        if (contesto_)
            return "Brovena ya esta abierto con " + carpeta + ": su ventana pasa al frente y este arranque termina.";
        return "Brovena ya esta abierto con " + carpeta +
               ", aunque no contesta todavia: este arranque termina sin abrir otra copia.";
    case Estado::SinCerrojo:
        break;
    }
    std::string causa;
    switch (error_) {
    case EACCES:
    case EPERM: causa = "no hay permiso para leer la carpeta"; break;
    case ENOLCK:
    case EOPNOTSUPP:
    case EINVAL: causa = "su sistema de archivos no admite cerrojos"; break;
    default: causa = CausaFallo(error_); break;
    }
    return "No se puede asegurar que Brovena se abra una sola vez con " + carpeta + " (" + causa +
           "): este arranque termina sin abrirlo.";
}

} // namespace brovena
