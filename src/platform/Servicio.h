#pragma once
// Access to the maker's service: the connectivity test, web requests, the FTP
// settings and connection, the polls for files the service produces, the
// temporary folder, the companion "N" files and the PC key.
//
// Every network job tests HayConexion() once at its start. Web requests go to
// http://<AnfitrionWeb()><page>, the page written as the service names it
// ("//BPrUsers//FeChlose.php?Key=..."). FTP failures are thrown as ErrorRed
// (platform/Red.h); a job catches them around its whole connection.
#include "platform/EsperaServicio.h"
#include "platform/Red.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brovena {
class Registro;

// The clock of the network jobs: polls, pauses and the local date-time come
// from here, so that tests can run a 20-second poll in no time.
class Reloj {
public:
    virtual ~Reloj() = default;
    // A monotonic millisecond count.
    virtual std::int64_t Milisegundos();
    // The date-time now, seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t Ahora();
    virtual void Dormir(int ms);
    static Reloj& Sistema();
};

// True when the computer has a network interface up other than loopback.
bool HayConexion();
// Tests decide the answer; an empty function goes back to the real test.
void PonerPruebaConexion(std::function<bool()> prueba);

// The service's web host (setting AnfitrionWeb, "host" or "host:port"); empty
// when not set or when it is not a plain host name.
std::string AnfitrionWeb();
// Whether the settings name a web host: without one no page of the service is
// asked for or opened.
bool HayServicioWeb();

// What a command whose whole job is the service says when the settings name
// none of the service it needs (no web host, no FTP server): it tries no
// connection, so it tells of no connection error.
inline constexpr const char* kSinServicio = "No hay ningun servicio configurado..";

// Sends one GET of the page and forgets it: nothing is read, nothing reported.
void EnviarPeticionWeb(const std::string& pagina);
// The same request, with its answer (for the pages whose answer is read, and
// for those whose sender must know whether the host answered at all). It
// waits at most tope_ms for the connection and for each byte of the answer
// (PeticionHttp); a negative tope_ms is the service's bound (TopeServicio(),
// EsperaServicio.h), 0 the limits of LimitesRed alone.
RespuestaHttp PedirPaginaWeb(const std::string& pagina, long tope_ms = -1);

// The sign-up request: //BPrUsers//Registro.php with Nombre, Email and
// OldNUser percent-encoded. Aceptado only when the service answered (HTTP
// 2xx) with something else than "S"; Rechazado on "S" (blanks and line breaks
// around it ignored); SinRespuesta when it could not be asked or did not answer.
enum class RespuestaRegistro { Aceptado, Rechazado, SinRespuesta };
RespuestaRegistro PedirRegistro(const std::string& nombre, const std::string& email,
                                const std::string& nombre_anterior);

// The temporary folder for downloads, uploads and exports, ending in '/': the
// user's own folder, $XDG_RUNTIME_DIR/brovena or else <system temporary
// folder>/brovena-<uid>, created owner-only. When that name is a link or a
// folder of another user (someone could plant or read the files there), it is
// not used: the program takes a fresh private folder of its own for the run.
// "" only when no private folder can be made at all: callers then skip what
// needs the folder (never use a bare file name).
std::string CarpetaTemporal();

// ruta as a folder only its user can reach: created with mode 0700 when
// missing, its mode narrowed to 0700 when it is the user's own. "" when it is a
// link, not a folder, belongs to another user or cannot be made; otherwise the
// path ending in '/'.
std::string CarpetaPropia(const std::string& ruta);
// Tests (and only tests) point it elsewhere; empty goes back to the system's.
void PonerCarpetaTemporal(const std::string& carpeta);

// "Lae.txt" -> "LaeN.txt", "//public_ftp//Cuotas//123.xml" -> "//public_ftp//Cuotas//123N.xml".
std::string ArchivoNulo(const std::string& nombre);

// The PC key: the computer's IPv4 address without its dots ("" when unknown).
std::string ClaveIP();
// "10.0.0.5" -> "10005".
std::string QuitarPuntos(const std::string& direccion);

// The four FTP connection settings, plain (memory only; never written or shown).
struct ConfiguracionFtp {
    std::string Anfitrion;
    std::int16_t Puerto = 0;
    std::string Usuario;
    std::string Clave;
};

struct LecturaConfiguracionFtp {
    bool abierta = false;  // the key exists
    bool completa = false; // all four were read; false: it stopped at a failure
    ConfiguracionFtp ajustes;
};

// A port as stored: a decimal number (a '+' before it allowed) from 1 to
// 65535; no value for anything else ("99999" is no port, not 34463).
std::optional<int> LeerPuerto(const std::string& texto);

// Reads and deciphers Anfitrion, Puerto, Usuario, Clave in this order; a value
// that cannot be deciphered, or a Puerto that is no port (LeerPuerto), ends
// the reading there (what follows stays empty).
LecturaConfiguracionFtp LeerConfiguracionFtp();
LecturaConfiguracionFtp LeerConfiguracionFtp(const Registro& registro);

// Whether the settings name a server a session can be opened with (a host
// and a port): without them nothing of the service can be reached.
bool HayServicioFtp(const ConfiguracionFtp& ajustes);
// The same of the FTP settings as they are stored now (LeerConfiguracionFtp).
bool HayServicioFtp();

// A connected client (passive mode; TLS when offered). Throws ErrorRed. The
// watcher, when given, is the client's from the connection on (ClienteFtp::PonerVigia).
// No wait of the client, the connection first, lasts longer than tope_ms
// (ClienteFtp::AcotarEspera) until the caller lifts the bound: a negative
// tope_ms is the service's bound (TopeServicio()), 0 no bound of its own.
std::unique_ptr<ClienteFtp> AbrirSesionFtp(const ConfiguracionFtp& ajustes, std::function<bool()> vigia = {},
                                           long tope_ms = -1);
// Disconnects when still connected and releases the client. Never throws.
void CerrarSesionFtp(std::unique_ptr<ClienteFtp>& ftp);

struct OpcionesEspera {
    // Companion file: when present the service has nothing to publish.
    std::string nulo;
    // Delete the server file right after fetching it (per-PC answer files).
    bool borrar = false;
    // Delete the companion file on the server when it is seen.
    bool borrar_nulo = false;
    // Asked before each pass; true stops the poll.
    std::function<bool()> detener;
    // Pause between two passes.
    int pausa_ms = 250;
};

// Polls for a file the service produces: one pass at least, then passes with
// a short pause while the time elapsed is at most limite_segundos. A file is
// present when its size is above 0. The local file is deleted first, so an old
// one is never taken for a new one. True when the file was fetched. Failures
// of the connection are thrown (ErrorRed).
bool EsperarArchivoFtp(ClienteFtp& ftp, const std::string& remoto, const std::string& local,
                       double limite_segundos, Reloj& reloj = Reloj::Sistema(),
                       const OpcionesEspera& opciones = {});

} // namespace brovena
