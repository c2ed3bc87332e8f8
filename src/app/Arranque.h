#pragma once
// The start-up exchange with the service, run off the window thread once the
// main window is on screen: the PC key and the closing-time request (online),
// the FTP settings and the usage ping (whenever the settings key exists), and
// the FTP step (online): the closing-time file, the countdown start, the
// server settings file copied into the settings. The two web requests go out,
// in that order, beside the FTP step; every wait for the service lasts at most
// LimitesRed::arranque, and a stop asked of the wait the exchange runs under
// (EnSegundoPlano) reaches both. Nothing here shows a message; every failure
// leaves the affected values at their start values.
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"

#include <functional>
#include <string>

namespace brovena {

struct EstadoArranque {
    bool EnLinea = false;       // HayConexion() at the start
    bool ClaveRegistro = false; // Software\Brovena exists
    std::string ClaveIP;        // empty offline
    ConfiguracionFtp Ftp;       // the window's plain copy (memory only)
    bool CierreLeido = false;   // the closing-time file arrived and was read
    std::string TextoFechaCierre;
    std::string HoraCierre;
    double FechaCierre = 0;     // days since 30-12-1899 (0: none read)
    bool AjustesCopiados = false; // the server settings file was copied whole
    bool FtpContesto = false;     // the FTP server took the session (answered at all)
};

// What the exchange waits for, as the start-up's window tells it.
inline constexpr const char* kEsperaConexion = "Conectando con el servicio";
inline constexpr const char* kEsperaCierre = "Esperando la hora de cierre de la jornada";
inline constexpr const char* kEsperaAjustes = "Esperando los ajustes del servicio";

struct OpcionesArranque {
    Reloj* reloj = nullptr; // nullptr: the system clock
    // Called in the FTP step right after the closing-time file was read (the
    // window computes the countdown and starts TCronos there), on the
    // exchange's thread.
    std::function<void(const EstadoArranque&)> MostrarCuentaAtras;
    // Told, on the exchange's thread, what the FTP step waits for from now on
    // (kEsperaConexion, kEsperaCierre, kEsperaAjustes).
    std::function<void(const char*)> Esperando;
};

EstadoArranque IntercambioArranque(const OpcionesArranque& opciones = {});

// Removes the temporaries that saves of this program killed half way left
// (BorrarTemporalesHuerfanos) in the folders it saves into: Dat and Rdc with
// two levels of folders below them, and the temporary folder, where it also
// removes the settings files of their own that ended runs left
// (BorrarAjustesHuerfanos). Run at every start, so a folder never saved into
// again does not keep them. The count removed.
int BorrarTemporalesDelPrograma();

// Work of the start that waits for the main window's first paint: the
// deferred start runs it, in the order it was left, before the exchange with
// the service, within the pause it makes for the window to show.
void HacerTrasPintado(std::function<void()> trabajo);
// Runs what was left, each once, and what those jobs left, after them; false
// when nothing was.
bool HacerTrabajosTrasPintado();

// The player's folder made and brought up to date with what ships
// (PrepararCarpetaJugador) once the main window is painted: a first start
// seeds it then, a later one finds what a newer version or a rebuild brought.
// While it copies, the line set by PonerLineaEspera says how far it has come
// (the deferred start shows the busy pointer meanwhile); a failure, and what
// of the player's came, are told at its end. Nothing of it comes before the
// window, which is built on the folder as it stands and refreshed after it; a
// new player's folder stands, until the copy, as what ships
// (PreparacionPendiente), so a first start's window is whole from its first
// paint.
void PrepararCarpetaTrasPintado(const CarpetasPrograma& carpetas);

// Where the work left for after the first paint says what it does while it
// lasts (the main window's line; "" when it is done), at least every 40 ms or
// so while it waits for the disk, so the window can serve its events
// meanwhile; none: it says nothing.
void PonerLineaEspera(std::function<void(const std::string&)> linea);

// The line of the player's folder's preparation: how many of how many files
// are written, then that they are put on the disk (short: it stands on the
// main window's caption line).
std::string TextoPreparacion(const ProgresoCarpeta& p);

// The closing-time file QClose.txt (CP1252 text): line 1 the date, line 2 the
// time, any later line the date again; lines end in LF or CR LF.
void LeerTextoCierre(const std::string& cp1252, EstadoArranque& e);

// The closing date text as the service writes it ("16-12-2026", "16/12/2026",
// "2026-12-16") or as a number of days; no value when it is none of them.
std::optional<double> LeerFechaCierre(const std::string& texto);

} // namespace brovena
