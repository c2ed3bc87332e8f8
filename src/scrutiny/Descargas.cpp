/*
 * Brings results and prize files from an FTP service into the season folder and reports each
 * attempt as an outcome value. DescargarEnSesion opens and closes the session around a fetch, and
 * Descargar does the fetch itself: temporary copy, check, then the local file. TraerPremiosJornada
 * chains the whole path for prizes, and TextoTraidaPremios words its outcome for the user. The
 * last functions keep a separate marker file that records a matchday's hits as sent.
 */
#include "scrutiny/Descargas.h"

#include "model/Clasebdquinielas.h"
#include "platform/Archivos.h"
#include "platform/EsperaServicio.h"
#include "platform/ProgramDir.h"
#include "platform/Red.h"
#include "platform/Servicio.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace brovena {

// An exception from the connection or the fetch ends here and sets fallo. The result may then
// still be NoPublicada, its starting value, so callers must look at fallo before the result.
Descarga DescargarEnSesion(const ConfiguracionFtp& ajustes, const std::function<Descarga(ClienteFtp&)>& descargar,
                           bool& fallo, const char* tarea)
{
    Descarga d = Descarga::NoPublicada;
    fallo = false;
    // One wait from the connection to the end of the fetch (one busy cursor).
    EsperaServicio espera(tarea);
    // Declared outside the try block so that the session is closed after a failure too; the
    // pointer is still null when the opening itself threw.
    std::unique_ptr<ClienteFtp> ftp;
    try {
        ftp = AbrirSesionFtp(ajustes);
        d = descargar(*ftp);
    } catch (const std::exception&) {
        fallo = true;
    }
    CerrarSesionFtp(ftp);
    return d;
}

std::string RemotoBaseResultados(int temporada)
{
    const std::string ss = DosDigitos(temporada);
    return "//NewDatos//Dat//T" + ss + "//BDQui" + ss + ".prq";
}

std::string RemotoPremios(int temporada, int jornada)
{
    return "//NewDatos//Dat//T" + DosDigitos(temporada) + "/" + NombrePremiosJornada(true, temporada, jornada);
}

namespace {

std::string CarpetaLocal(int temporada)
{
    return DirAplicacion() + "Dat/T" + DosDigitos(temporada);
}

// Fetches remoto into the temporary folder under nombre, checks it with
// legible and copies it over local. The temporary copy is always removed.
Descarga Descargar(ClienteFtp& ftp, const std::string& remoto, const std::string& nombre, const std::string& local,
                   const std::function<bool(const std::string&)>& legible)
{
    // A size of zero or less counts as not published, and nothing is fetched or written.
    if (ftp.Tamano(remoto) <= 0)
        return Descarga::NoPublicada;
    const std::string tmp = CarpetaTemporal() + nombre;
    // The destructor removes the temporary file on each return and also when the download throws.
    // It holds a reference to tmp, which must therefore be declared before it.
    struct Limpieza {
        const std::string& ruta;
        ~Limpieza() { BorrarArchivo(ruta); }
    } limpieza{tmp};
    ftp.Descargar(remoto, tmp);
    std::vector<std::uint8_t> datos;
    // The local file is written only after the copy passes its check, so a damaged download leaves
    // the previous file in place.
    if (!legible(tmp) || !LeerArchivo(tmp, datos, std::size_t(1) << 20))
        return Descarga::Ilegible;
    CrearCarpeta(CarpetaDe(local));
    return GuardarArchivo(local, datos) ? Descarga::Hecha : Descarga::NoGuardada;
}

} // namespace

Descarga DescargarBaseResultados(ClienteFtp& ftp, int temporada, TBDQuinielas* leida)
{
    // The check loads the download into the caller's object when one is given, otherwise into a
    // throwaway one. That happens before the local file is written, so the caller's object may
    // already have been loaded when the result is NoGuardada.
    TBDQuinielas copia(std::uint16_t(temporada), 0);
    TBDQuinielas& base = leida ? *leida : copia;
    return Descargar(ftp, RemotoBaseResultados(temporada), "BDQui" + DosDigitos(temporada) + ".prq", base.Ruta(),
                     [&](const std::string& ruta) { return base.CargarDe(ruta); });
}

std::string RemotoBaseResultadosQG(int temporada)
{
    const std::string ss = DosDigitos(temporada);
    return "//public_ftp//NewDatos//Dat//T" + ss + "//BDQuiG" + ss + ".prq";
}

std::string RemotoPremiosQG(int temporada, int jornada)
{
    return "//public_ftp//NewDatos//Dat//T" + DosDigitos(temporada) + "/" +
           NombrePremiosJornada(false, temporada, jornada);
}

bool BaseResultadosQGLegible(const std::vector<std::uint8_t>& datos)
{
    // The first byte n fixes the exact size, 1 + 14 * n: with n = 38 the file must have 533 bytes.
    // The empty test comes first because datos[0] needs a byte to read.
    return !datos.empty() && datos[0] <= 99 && datos.size() == 1 + std::size_t(14) * datos[0];
}

Descarga DescargarBaseResultadosQG(ClienteFtp& ftp, int temporada)
{
    const std::string nombre = "BDQuiG" + DosDigitos(temporada) + ".prq";
    return Descargar(ftp, RemotoBaseResultadosQG(temporada), nombre, CarpetaLocal(temporada) + "/" + nombre,
                     [](const std::string& ruta) {
                         std::vector<std::uint8_t> datos;
                         // The read limit is the largest size the check accepts, 1 + 14 * 99 =
                         // 1387 bytes.
                         return LeerArchivo(ruta, datos, 1 + 14 * 99) && BaseResultadosQGLegible(datos);
                     });
}

// The checks run from cheapest to dearest: a readable local file ends the call without touching
// the network, and antes_de_traer runs only once a download is really about to start.
TraidaPremios TraerPremiosJornada(const PeticionPremios& p)
{
    if (PremiosJornadaLocales(p.quiniela, p.temporada, p.jornada))
        return TraidaPremios::Legible;
    if (!HayConexion())
        return TraidaPremios::SinInternet;
    if (!HayServicioFtp(p.ajustes))
        return TraidaPremios::SinServicio;
    if (p.antes_de_traer)
        p.antes_de_traer();
    bool fallo = false;
    const Descarga d = DescargarEnSesion(
        p.ajustes,
        [&](ClienteFtp& ftp) {
            return Descargar(ftp, p.remoto, NombrePremiosJornada(p.quiniela, p.temporada, p.jornada),
                             RutaPremiosJornada(p.quiniela, p.temporada, p.jornada),
                             [](const std::string& ruta) { return LeerPremiosJornada(ruta).has_value(); });
        },
        fallo, kEsperaPremios);
    // Tested before the switch, since a broken connection would otherwise be reported as prizes
    // not yet published.
    if (fallo)
        return TraidaPremios::ErrorConexion;
    switch (d) {
    case Descarga::Hecha:
        // Read again where it landed: what the commands show is what is here.
        return PremiosJornadaLocales(p.quiniela, p.temporada, p.jornada) ? TraidaPremios::Legible
                                                                         : TraidaPremios::NoGuardada;
    case Descarga::NoPublicada: return TraidaPremios::NoPublicada;
    case Descarga::Ilegible: return TraidaPremios::Ilegible;
    case Descarga::NoGuardada: return TraidaPremios::NoGuardada;
    }
    return TraidaPremios::ErrorConexion;
}

std::string TextoTraidaPremios(TraidaPremios t, bool quiniela, int temporada, int jornada)
{
    const std::string nombre = NombrePremiosJornada(quiniela, temporada, jornada);
    // Legible gives an empty text, meaning there is nothing to tell the user.
    switch (t) {
    case TraidaPremios::Legible: return {};
    case TraidaPremios::SinInternet: return "Parece que el Pc no esta conectado a internet..";
    case TraidaPremios::SinServicio: return kSinServicio;
    case TraidaPremios::ErrorConexion: return "Se ha producido un error en la conexion..";
    case TraidaPremios::NoPublicada: return "Aun no hay datos sobre importe de los premios..";
    case TraidaPremios::Ilegible:
        return "El importe de los premios que ha llegado del servicio (" + nombre +
               ") no se puede leer; no se ha guardado..";
    case TraidaPremios::NoGuardada: return TextoNoGuardado(nombre);
    }
    return {};
}

std::string TextoNoGuardado(const std::string& nombre)
{
    return "No se ha podido guardar " + nombre + " en la carpeta de la temporada..";
}

std::string RutaMarcadorRanking(int temporada, int jornada)
{
    return CarpetaLocal(temporada) + "/" + std::to_string(jornada) + "UPrm.prq";
}

bool ExisteMarcadorRanking(int temporada, int jornada)
{
    return ExisteArchivoExacto(CarpetaLocal(temporada), std::to_string(jornada) + "UPrm.prq");
}

bool MarcadorRankingEnviado(int temporada, int jornada)
{
    if (!ExisteMarcadorRanking(temporada, jornada))
        return false;
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(RutaMarcadorRanking(temporada, jornada), datos, 100 + (std::size_t(1) << 16)))
        return true; // a marker that cannot be read still says the hits were sent
    // Only a zero byte at the matchday's own position means not sent. For matchday 12, a file of 5
    // bytes gives true, while one of 100 bytes with a 0 at index 12 gives false. The negative test
    // comes first, before the cast to an unsigned index.
    return jornada < 0 || std::size_t(jornada) >= datos.size() || datos[std::size_t(jornada)] != 0;
}

bool EscribirMarcadorRanking(int temporada, int jornada)
{
    // Matchdays outside 0 to 99 are refused, which keeps the index inside the 100 bytes written
    // below.
    if (jornada < 0 || jornada >= 100)
        return false;
    std::vector<std::uint8_t> datos;
    if (ExisteMarcadorRanking(temporada, jornada))
        LeerArchivo(RutaMarcadorRanking(temporada, jornada), datos, 100 + (std::size_t(1) << 16));
    // Bytes already read from an existing marker are kept; a shorter file is padded with zeros and
    // a longer one is cut to 100.
    datos.resize(100, 0);
    datos[std::size_t(jornada)] = 1;
    return GuardarArchivo(RutaMarcadorRanking(temporada, jornada), datos);
}

} // namespace brovena
