/*
 * Uploads a saved forecast file by FTP in the background, then makes a web request. The
 * constructor claims the file by renaming it in the temporary folder, and Execute sends it under
 * its original name. An object either runs its own thread, joined on destruction, or is handed to
 * a detached one by Lanzar. One mutex lets a single FTP session of this class run at a time.
 */
#include "platform/Hilopronost.h"

#include "platform/Servicio.h"
#include "platform/Archivos.h"

#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace brovena {
namespace {

std::mutex& Turno()
{
    static std::mutex m;
    return m;
}

// The process id separates running programs and the atomic counter the calls within one, so
// working names do not collide.
std::string NombreUnico(const std::string& base, const std::string& sufijo)
{
    static std::atomic<unsigned> contador{0};
    return base + "." + std::to_string(::getpid()) + "-" + std::to_string(++contador) + sufijo;
}

} // namespace

THiloPronost::THiloPronost(std::string archivo, bool suspendido) : archivo_(std::move(archivo))
{
    // If the name is refused or the rename fails, trabajo_ stays empty and Execute does nothing.
    if (NombreLocalSeguro(archivo_)) {
        const std::string t = CarpetaTemporal();
        std::string trabajo = NombreUnico(archivo_, ".envio");
        if (!t.empty() && RenombrarArchivo(t + archivo_, t + trabajo))
            trabajo_ = trabajo;
    }
    if (!suspendido)
        Iniciar();
}

THiloPronost::~THiloPronost()
{
    Esperar();
}

void THiloPronost::Iniciar()
{
    if (!hilo_.joinable())
        hilo_ = std::thread([this] { Execute(); });
}

void THiloPronost::Esperar()
{
    // A thread cannot join itself, hence the id check.
    if (hilo_.joinable() && hilo_.get_id() != std::this_thread::get_id())
        hilo_.join();
}

void THiloPronost::Lanzar(const std::string& archivo)
{
    // Built suspended, so the file is claimed before this call returns and hilo_ never starts; the
    // detached thread owns the object and deletes it.
    auto* h = new THiloPronost(archivo, true);
    std::thread([h] {
        h->Execute();
        delete h;
    }).detach();
}

void THiloPronost::TocarCarpetas(ClienteFtp& ftp, const std::string& marcador)
{
    std::string anterior;
    // Climbs towards the root; a folder that repeats, or 16 levels, ends the walk.
    for (int nivel = 0; nivel < 16; ++nivel) {
        std::string actual = ftp.CarpetaActual();
        if (actual == "/" || actual == "//public_ftp" || actual == "/public_ftp" || actual.empty() || actual == anterior)
            return;
        ftp.Subir(marcador, "fch.tmp");
        ftp.Borrar("fch.tmp");
        ftp.CarpetaPadre();
        anterior = actual;
    }
}

void THiloPronost::Execute()
{
    if (trabajo_.empty())
        return;
    const std::string t = CarpetaTemporal();
    const std::string trabajo = t + trabajo_;
    LecturaConfiguracionFtp l = LeerConfiguracionFtp();
    auto devolver = [&] {
        RenombrarArchivo(trabajo, t + archivo_);
        trabajo_.clear();
    };
    if (l.abierta && !l.completa)
        return devolver(); // the settings cannot be read: nothing is sent, the file stays
    const std::string marcador = t + NombreUnico("fch", ".tmp");
    if (!GuardarArchivo(marcador, std::string("1\r\n")))
        return devolver();
    const bool quinigol = archivo_.find('G') != std::string::npos;
    std::unique_ptr<ClienteFtp> ftp;
    bool bien = false;
    {
        std::lock_guard<std::mutex> turno(Turno());
        try {
            ftp = AbrirSesionFtp(l.ajustes);
            ftp->CambiarCarpeta(quinigol ? "//public_ftp" : "//public_ftp//PrQ//");
            ftp->Subir(trabajo, archivo_);
            TocarCarpetas(*ftp, marcador);
            // Reached only if no step threw, so a failure in TocarCarpetas also prevents the web
            // request.
            bien = true;
        } catch (const ErrorRed&) {
        }
        CerrarSesionFtp(ftp);
    }
    BorrarArchivo(marcador);
    // Sent or not, the forecast goes: the next save writes a fresh one.
    BorrarArchivo(trabajo);
    trabajo_.clear();
    if (!bien)
        return;
    subido_ = true;
    EnviarPeticionWeb(quinigol ? "//BPrUsers//BPrUsersQG.php" : "//BPrUsers//BPrUsers.php");
}

} // namespace brovena
