#pragma once
// The files of a matchday's scrutiny that come from the service or record an
// exchange with it: the season's official results base, the prize document
// and the ranking marker.
//
// A downloaded file lands in the temporary folder first and replaces the
// local one only once it reads as what it must be; the local file is
// otherwise left as it was.
#include "model/PremiosJornada.h"
#include "platform/Servicio.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TBDQuinielas;

namespace brovena {
class ClienteFtp;

// The server's copies, from the FTP login folder:
// //NewDatos//Dat//T08//BDQui08.prq and //NewDatos//Dat//T08/PreTQ08J05.xml.
std::string RemotoBaseResultados(int temporada);
std::string RemotoPremios(int temporada, int jornada);

enum class Descarga {
    Hecha,       // fetched, read and in place
    NoPublicada, // the server has no such file (size 0 or less)
    Ilegible,    // fetched but it does not read; the local file is untouched
    NoGuardada,  // fetched and read, but the local file could not be written
};

// Fetches the results base over Dat/T<ss>/BDQui<ss>.prq; leida, when given,
// holds what was fetched once it reads. A failure of the connection is thrown
// (ErrorRed) and leaves the local base as it was.
Descarga DescargarBaseResultados(ClienteFtp& ftp, int temporada, TBDQuinielas* leida = nullptr);

// What a fetch waits for, as a lasting wait tells the player
// (platform/EsperaServicio.h).
constexpr const char* kEsperaResultados = " RESULTADOS OFICIALES";
constexpr const char* kEsperaPremios = " IMPORTE DE LOS PREMIOS";

// One fetch over a session of its own: the session opened with the settings
// for descargar and closed after it, whatever happens; one wait named tarea
// from the connection to the end. fallo: the connection or the transfer
// failed (the answer is then NoPublicada).
Descarga DescargarEnSesion(const ConfiguracionFtp& ajustes, const std::function<Descarga(ClienteFtp&)>& descargar,
                           bool& fallo, const char* tarea);

// The Quinigol's copies, paths as the service lays them out (doubled slashes
// kept): //public_ftp//NewDatos//Dat//T08//BDQuiG08.prq and
// //public_ftp//NewDatos//Dat//T08/PreTQG08J05.xml.
std::string RemotoBaseResultadosQG(int temporada);
std::string RemotoPremiosQG(int temporada, int jornada);
// Whether bytes read as a Quinigol results base: a count of at most 99
// matchdays, then exactly that many of 14 bytes.
bool BaseResultadosQGLegible(const std::vector<std::uint8_t>& datos);
// Fetches the Quinigol results base over Dat/T<ss>/BDQuiG<ss>.prq; the same
// rules.
Descarga DescargarBaseResultadosQG(ClienteFtp& ftp, int temporada);

// The one way every command that shows a matchday's prize amounts (the main
// window's Escrutinio, the winnings of both editors) gets its prize document:
// the local one when it reads; otherwise the service's, fetched into the
// temporary folder and put in place only once it reads. A local document that
// does not read stays until a whole one replaces it; one of the service's that
// does not read never lands.
enum class TraidaPremios {
    Legible,       // the local document reads (as it was, or just fetched)
    SinInternet,   // none reads here, and the computer is offline
    SinServicio,   // none reads here, and the settings name no FTP server
    ErrorConexion, // the connection or the transfer failed
    NoPublicada,   // the service has none yet
    Ilegible,      // the service's does not read either: nothing landed
    NoGuardada,    // the service's reads, but it could not be written here
};

struct PeticionPremios {
    bool quiniela = true;
    int temporada = 0, jornada = 0;
    std::string remoto;       // the service's path of the document
    ConfiguracionFtp ajustes; // the FTP settings of the command
    std::function<void()> antes_de_traer; // right before the connection (the editors open the service's page)
};

TraidaPremios TraerPremiosJornada(const PeticionPremios& peticion);

// What the player is told of an outcome other than Legible.
std::string TextoTraidaPremios(TraidaPremios t, bool quiniela, int temporada, int jornada);
// What the player is told of a file of the service's that read but could not
// be written into the season folder.
std::string TextoNoGuardado(const std::string& nombre);

// The ranking marker of a matchday: <jornada>UPrm.prq (matchday in decimal, no
// leading zero) in the season folder Dat/T<ss>/. Its existence says that the
// matchday's hits were sent; its 100 bytes hold a 1 at each matchday sent.
std::string RutaMarcadorRanking(int temporada, int jornada);
bool ExisteMarcadorRanking(int temporada, int jornada);
// Whether the marker says the matchday was sent: its byte is set, or the
// file is too short to hold it (its name alone says so).
bool MarcadorRankingEnviado(int temporada, int jornada);
// Sets the matchday's byte, keeping the others of an existing marker; false
// when it could not be written (or the matchday does not fit in 100 bytes).
bool EscribirMarcadorRanking(int temporada, int jornada);

} // namespace brovena
