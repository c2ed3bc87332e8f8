#pragma once
// The forecast upload: a worker thread that sends a forecast file of the
// temporary folder ("ProXML<n>.xml" for the Quiniela, "ProQGXML<n>.xml" for
// the Quinigol) to the service's FTP folder, renews the dates of the folders
// above it, and then asks the service's page to take it in.
//
// The constructor moves the file at once to a name of its own, so a later
// save under the same name never meets this upload; the marker fch.tmp is
// written under a name of its own for each upload too. Once the connection
// was tried the file and the marker are deleted, sent or not (a failed
// upload asks no page); when the settings cannot be read or the marker
// cannot be written nothing is tried and the file goes back under its name
// (unless a newer save took the name meanwhile, and then it stays under its
// own). Nothing is shown to the user. Uploads of one process take turns.
//
//   THiloPronost::Lanzar("ProXML7.xml");   // the editors: fire and forget
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace brovena {
class ClienteFtp;

class THiloPronost {
public:
    // archivo: the file name in CarpetaTemporal(), without folder. Unless
    // suspendido, the thread starts at once.
    explicit THiloPronost(std::string archivo, bool suspendido = false);
    // Waits for the thread.
    ~THiloPronost();
    THiloPronost(const THiloPronost&) = delete;
    THiloPronost& operator=(const THiloPronost&) = delete;

    void Iniciar();
    void Esperar();
    // The body of the thread (also callable on the caller's thread).
    void Execute();
    // True once the upload reached the server.
    bool Subido() const { return subido_; }

    // Starts an upload that nobody waits for; the thread releases itself.
    static void Lanzar(const std::string& archivo);

    // Adds and removes fch.tmp in the current folder and each folder above it,
    // up to the public root; never climbs more than a few levels.
    static void TocarCarpetas(ClienteFtp& ftp, const std::string& marcador);

private:
    std::string archivo_;  // the name the editor gave (and the remote name)
    std::string trabajo_;  // the file under the name of this upload; empty when none
    std::thread hilo_;
    std::atomic<bool> subido_{false};
};

} // namespace brovena
