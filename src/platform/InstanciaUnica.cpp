#include "platform/InstanciaUnica.h"

#include "platform/Servicio.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brovena {
namespace {

constexpr const char* kPeticion = "frente\n";
constexpr const char* kRespuesta = "ok\n";
// How long a later start waits for the running program: it may still be
// starting (the lock taken, the socket not yet listening).
constexpr auto kEsperaTotal = std::chrono::seconds(4);

std::string SinBarra(std::string s)
{
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

std::string InstanciaUnica::NombreSocket(const std::string& carpeta)
{
    char real[PATH_MAX];
    const std::string c = ::realpath(carpeta.c_str(), real) ? std::string(real) : SinBarra(carpeta);
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char b : c) {
        h ^= b;
        h *= 1099511628211ull;
    }
    char nombre[48];
    std::snprintf(nombre, sizeof nombre, "instancia-%016llx.sock", static_cast<unsigned long long>(h));
    std::string base = CarpetaTemporal();
    if (base.empty())
        base = QDir::tempPath().toStdString() + "/brovena-" + std::to_string(::geteuid()) + "-";
    return base + nombre;
}

InstanciaUnica::InstanciaUnica(const std::string& carpeta) : carpeta_(SinBarra(carpeta))
{
    const std::string cerrojo = carpeta_ + "/.brovena.lock";
    fd_ = ::open(cerrojo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        return; // a folder that cannot hold the lock is told of by its preparation
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        estado_ = Estado::OtraAbierta;
        Pedir();
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0)
        (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
    Escuchar();
}

InstanciaUnica::~InstanciaUnica()
{
    if (servidor_)
        servidor_->close();
    if (fd_ >= 0)
        ::close(fd_); // the lock goes with it
}

void InstanciaUnica::Escuchar()
{
    servidor_ = std::make_unique<QLocalServer>();
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString nombre = QString::fromStdString(NombreSocket(carpeta_));
    // We hold the lock: a socket of that name is one a killed program left.
    QLocalServer::removeServer(nombre);
    servidor_->listen(nombre);
    connect(servidor_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = servidor_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine())
                    return;
                const QByteArray linea = s->readLine(64);
                if (linea == kPeticion) {
                    s->write(kRespuesta);
                    s->flush();
                    if (frente_)
                        frente_();
                }
                s->disconnectFromServer();
            });
        }
    });
}

void InstanciaUnica::Pedir()
{
    const QString nombre = QString::fromStdString(NombreSocket(carpeta_));
    const auto fin = std::chrono::steady_clock::now() + kEsperaTotal;
    while (std::chrono::steady_clock::now() < fin) {
        QLocalSocket s;
        s.connectToServer(nombre);
        if (s.waitForConnected(500)) {
            s.write(kPeticion);
            if (s.waitForBytesWritten(1000)) {
                while (!s.canReadLine() && s.waitForReadyRead(2000)) {
                }
                contesto_ = s.canReadLine() && s.readLine(64) == kRespuesta;
            }
            s.disconnectFromServer();
            return;
        }
        QThread::msleep(200);
    }
}

std::string InstanciaUnica::TextoOtraAbierta() const
{
    if (contesto_)
        return "Brovena ya esta abierto con la carpeta de datos " + carpeta_ +
               ": su ventana pasa al frente y este arranque termina.";
    return "Brovena ya esta abierto con la carpeta de datos " + carpeta_ +
           ", aunque no contesta todavia: este arranque termina sin abrir otra copia.";
}

} // namespace brovena
