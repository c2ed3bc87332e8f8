#pragma once
// The data update mirror: copies the service's tree //public_ftp//NewDatos//
// into the player's folder. It measures the difference between the server's
// clock and ours, walks the server tree, downloads every file that is new or
// more than two minutes newer than the local copy (files and folders dated
// before the last completed update are left alone), and records the date of a
// completed update in Dat/LastDescarga.dat. Files are only added or replaced.
//
// Only plain names are used (no separators, no "..", no drive or absolute
// names), only inside Dat, Rdc, Img and Inf, never through a link and never
// over the program itself. Every download goes to a temporary name and is
// renamed into place, and counts only when it arrived whole (see
// ClienteFtp::Descargar); the temporary files a killed run left are removed
// when the next one starts.
//
// Dat/LastDescarga.dat is the mirror's own: never taken from the server, read
// only as a day of the calendar (years 1 to 9999) that has already come, and
// written only after a run in which every listing and download succeeded. A
// listing that cannot be read, a folder deeper than the layout has (three
// levels), a file where a local folder stands and a folder where a local file
// stands are failures: the date stays and the next run looks again.
//
// The client calls back while it waits, so the window stays served, and a
// stop aborts the transfer in progress.
//
// The window TFActualizar runs it: the callbacks move its progress bar and let
// it process its events (where its stop button calls Detener()).
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"

#include <atomic>
#include <functional>
#include <string>

namespace brovena {

enum class ResultadoEspejo {
    Completado, // walked to the end, every file fetched: the date moved on (mrOk)
    Fallido,    // no connection, or something failed: the date stays (mrOk)
    Detenido,   // stopped: the date stays (mrCancel)
};

struct AvisosEspejo {
    std::function<void(int)> progreso;        // the bar's position, 0 to 100
    std::function<void()> procesar_mensajes;  // before every entry and during the bar's steps
};

class Espejo {
public:
    // carpetas: the program's folders. What comes is written into the
    // player's; a file the player's folder does not hold is compared with the
    // shipped one of its name, if any.
    Espejo(const CarpetasPrograma& carpetas, ConfiguracionFtp ftp, Reloj& reloj = Reloj::Sistema(),
           AvisosEspejo avisos = {});

    // Reads Dat/LastDescarga.dat (missing, empty, no date of the calendar or a
    // day after today: 01-01-2000).
    void LeerUltimaDescarga();
    // Writes today's date there; false when it cannot be written.
    bool GuardarUltimaDescarga();
    // Measures the server's clock against ours with Chivato.txt in the login folder.
    void CalibrarReloj(ClienteFtp& ftp);
    // The whole update.
    ResultadoEspejo DescargarDatos();

    // Asks the walk to stop: the transfer in progress is aborted within a
    // second, the walk ends before its next entry (any thread).
    void Detener() { detenido_ = true; }
    bool Detenido() const { return detenido_; }

    // Date of the last completed update, in days since 30-12-1899.
    int UltimaDescarga() const { return ultima_; }
    // Local clock minus server clock, seconds, a whole number of hours.
    std::int64_t DesfaseReloj() const { return desfase_; }
    int Progreso() const { return progreso_; }
    int Descargados() const { return descargados_; }
    int Fallos() const { return fallos_; }

private:
    void EspejarCarpeta(ClienteFtp& ftp, const std::string& local, int nivel);
    void Descargar(ClienteFtp& ftp, const std::string& remoto, const std::string& local);
    void Avanzar(int posicion, int pausa_ms);
    void Mensajes();

    std::string dir_;
    std::string distribuida_;
    ConfiguracionFtp ajustes_;
    Reloj& reloj_;
    AvisosEspejo avisos_;
    std::atomic<bool> detenido_{false};
    int ultima_ = 0;
    std::int64_t desfase_ = 0;
    int progreso_ = 0;
    int descargados_ = 0;
    int fallos_ = 0;
};


} // namespace brovena
