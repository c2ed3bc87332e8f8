/*
 * Reaches the web pages and the FTP server named in the settings, and prepares the private
 * temporary folder. For FTP, LeerConfiguracionFtp deciphers the settings, AbrirSesionFtp turns
 * them into a connected client, EsperarArchivoFtp polls with that client and CerrarSesionFtp
 * releases it. The web requests here go through PedirPaginaWeb, which needs a host that
 * AnfitrionWeb accepts. One mutex guards the connectivity test, the chosen temporary folder and
 * the folder remembered for the run; it is not recursive, so code that holds it must not enter a
 * function that takes it.
 */
#include "platform/Servicio.h"

#include "platform/Ajustes.h"
#include "platform/Clasencriptar.h"
#include "platform/Archivos.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <QDir>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <chrono>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <netdb.h>
#include <thread>
#include <unistd.h>

namespace brovena {
namespace {

std::mutex& Cerrojo()
{
    static std::mutex m;
    return m;
}
std::function<bool()>& PruebaConexion()
{
    static std::function<bool()> f;
    return f;
}
std::string& TemporalElegida()
{
    static std::string s;
    return s;
}

} // namespace

std::int64_t Reloj::Milisegundos()
{
    using namespace std::chrono;
    // Only differences between two of these counts mean anything; being steady, they are not
    // disturbed when the system's date is changed during a poll.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t Reloj::Ahora()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Reloj::Dormir(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Reloj& Reloj::Sistema()
{
    static Reloj r;
    return r;
}

bool HayConexion()
{
    {
        std::lock_guard<std::mutex> l(Cerrojo());
        // The test function runs with the lock held, so it must not call PonerPruebaConexion or
        // CarpetaTemporal itself.
        if (PruebaConexion())
            return PruebaConexion()();
    }
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) != 0)
        return false;
    bool hay = false;
    for (ifaddrs* i = lista; i; i = i->ifa_next) {
        // ifa_addr can be null for an interface without an address, so it is tested before the
        // family is read. UP alone means enabled; RUNNING is needed too.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        if (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6)
            hay = true;
    }
    freeifaddrs(lista);
    return hay;
}

void PonerPruebaConexion(std::function<bool()> prueba)
{
    std::lock_guard<std::mutex> l(Cerrojo());
    PruebaConexion() = std::move(prueba);
}

std::string AnfitrionWeb()
{
    Registro r;
    std::string h = Recortar(r.LeerCadena(ajustes::AnfitrionWeb));
    // A single character outside this set discards the whole value, so "host/x" or "user@host"
    // counts as no host at all. The colon and brackets let a port or an IPv6 literal through.
    for (unsigned char c : h) {
        bool valido = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
                      c == '-' || c == ':' || c == '[' || c == ']';
        if (!valido)
            return {};
    }
    return h;
}

bool HayServicioWeb()
{
    return !AnfitrionWeb().empty();
}

RespuestaHttp PedirPaginaWeb(const std::string& pagina, long tope_ms)
{
    std::string host = AnfitrionWeb();
    // Without a host nothing is sent, and the empty answer has recibida false, just as when no
    // server replied.
    if (host.empty())
        return {};
    return PeticionHttp("http://" + host + pagina, tope_ms < 0 ? TopeServicio() : tope_ms);
}

void EnviarPeticionWeb(const std::string& pagina)
{
    PedirPaginaWeb(pagina);
}

RespuestaRegistro PedirRegistro(const std::string& nombre, const std::string& email,
                                const std::string& nombre_anterior)
{
    // The conversion comes before the percent-encoding, which then keeps a '&' or '=' inside a
    // name from splitting the query.
    auto cod = [](const std::string& s) { return CodificarUrl(HaciaCp1252(s)); };
    RespuestaHttp r = PedirPaginaWeb("//BPrUsers//Registro.php?Nombre=" + cod(nombre) + "&Email=" + cod(email) +
                                     "&OldNUser=" + cod(nombre_anterior));
    // An error status such as 404 or 500 counts as no answer, so its page is never taken for an
    // acceptance.
    if (!r.recibida || r.codigo < 200 || r.codigo > 299)
        return RespuestaRegistro::SinRespuesta;
    if (Recortar(r.cuerpo) == "S")
        return RespuestaRegistro::Rechazado;
    return RespuestaRegistro::Aceptado;
}

std::string CarpetaPropia(const std::string& ruta)
{
    if (ruta.empty())
        return std::string();
    std::string r = ruta;
    // With a trailing '/', lstat would follow a link and report the folder behind it. A lone "/"
    // is kept.
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    // An existing name is accepted here only provisionally; the checks below decide whether it can
    // be used.
    if (::mkdir(r.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    struct stat st;
    if (::lstat(r.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return std::string();
    // Reached only once the owner is known to be this user. Mode 0755 leaves 055 under the mask
    // and is narrowed; 0700 leaves 0 and needs no chmod.
    if ((st.st_mode & 077) != 0 && ::chmod(r.c_str(), 0700) != 0)
        return std::string();
    return r + "/";
}

std::string CarpetaTemporal()
{
    std::lock_guard<std::mutex> l(Cerrojo());
    std::string t = TemporalElegida();
    if (!t.empty()) {
        if (t.back() != '/')
            t.push_back('/');
        return t;
    }
    // The private folder taken for this run, while it is still ours.
    static std::string propia;
    // The folder is checked again on each call, and made again if it was deleted meanwhile.
    // CarpetaPropia drops and restores the final '/', so the result equals propia when all is
    // well.
    if (!propia.empty() && CarpetaPropia(propia) == propia)
        return propia;
    std::string base;
    // A relative XDG_RUNTIME_DIR is ignored, since it would depend on the working folder.
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/')
        base = CarpetaPropia(std::string(xdg) + "/brovena");
    std::string sistema = QDir::tempPath().toStdString();
    if (sistema.empty())
        sistema = "/tmp";
    if (base.empty())
        base = CarpetaPropia(sistema + "/brovena-" + std::to_string(::geteuid()));
    if (base.empty()) {
        // The usual name is taken by someone else: a fresh folder of our own.
        std::string plantilla = sistema + "/brovena-XXXXXX";
        // mkdtemp writes the chosen name over the X's in plantilla; CarpetaPropia then checks it
        // and adds the '/'.
        if (::mkdtemp(plantilla.data()))
            base = CarpetaPropia(plantilla);
    }
    // When every attempt failed this stores "", so the next call tries all the names again.
    propia = base;
    return base;
}

void PonerCarpetaTemporal(const std::string& carpeta)
{
    std::lock_guard<std::mutex> l(Cerrojo());
    TemporalElegida() = carpeta;
}

std::string ArchivoNulo(const std::string& nombre)
{
    std::size_t barra = nombre.find_last_of("/\\");
    std::size_t punto = nombre.rfind('.');
    // A dot before the last separator belongs to a folder, not to an extension: "a.b/c" becomes
    // "a.b/cN".
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        return nombre + "N";
    return nombre.substr(0, punto) + "N" + nombre.substr(punto);
}

std::string QuitarPuntos(const std::string& direccion)
{
    std::string r;
    for (char c : direccion)
        if (c != '.')
            r.push_back(c);
    return r;
}

std::string ClaveIP()
{
    char nombre[256] = {};
    // One byte less than the buffer is offered, so the name stays zero-terminated even if it is
    // cut.
    if (gethostname(nombre, 255) != 0)
        return {};
    addrinfo pista{};
    pista.ai_family = AF_INET;
    addrinfo* res = nullptr;
    if (getaddrinfo(nombre, nullptr, &pista, &res) != 0 || !res)
        return {};
    char texto[INET_ADDRSTRLEN] = {};
    // The hint asks for AF_INET only, which makes this cast valid. Just the first address of the
    // list is used.
    auto* dir = reinterpret_cast<sockaddr_in*>(res->ai_addr);
    std::string r;
    if (inet_ntop(AF_INET, &dir->sin_addr, texto, sizeof texto))
        r = texto;
    freeaddrinfo(res);
    return QuitarPuntos(r);
}

std::optional<int> LeerPuerto(const std::string& texto)
{
    std::size_t i = !texto.empty() && texto[0] == '+' ? 1 : 0;
    if (i == texto.size())
        return std::nullopt;
    long n = 0;
    for (; i < texto.size(); ++i) {
        if (texto[i] < '0' || texto[i] > '9')
            return std::nullopt;
        n = n * 10 + (texto[i] - '0');
        // Testing after each digit stops a long number before n can overflow: "99999" passes at
        // 9999 and is refused at the fifth digit.
        if (n > 65535)
            return std::nullopt;
    }
    if (n < 1)
        return std::nullopt;
    return int(n);
}

LecturaConfiguracionFtp LeerConfiguracionFtp()
{
    Registro r;
    return LeerConfiguracionFtp(r);
}

// Whatever was read before a failure stays in ajustes, with completa false. A closed registro
// returns at once with both flags false.
LecturaConfiguracionFtp LeerConfiguracionFtp(const Registro& registro)
{
    LecturaConfiguracionFtp l;
    if (!registro.Abierto())
        return l;
    l.abierta = true;
    TDesEncriptar d;
    auto anfitrion = d.Desencriptar(registro.LeerCadena(ajustes::Anfitrion));
    if (!anfitrion)
        return l;
    l.ajustes.Anfitrion = *anfitrion;
    const auto puerto = LeerPuerto(registro.LeerCadena(ajustes::Puerto));
    if (!puerto)
        return l;
    // Ports above 32767 turn negative here: 50000 is kept as -15536, and DatosDe gets 50000 back
    // through the unsigned type.
    l.ajustes.Puerto = static_cast<std::int16_t>(static_cast<std::uint16_t>(*puerto));
    auto usuario = d.Desencriptar(registro.LeerCadena(ajustes::Usuario));
    if (!usuario)
        return l;
    l.ajustes.Usuario = *usuario;
    auto clave = d.Desencriptar(registro.LeerCadena(ajustes::Clave));
    if (!clave)
        return l;
    l.ajustes.Clave = *clave;
    l.completa = true;
    return l;
}

namespace {

// The port is kept in 16 bits, signed; the connection takes the same 16 bits.
DatosFtp DatosDe(const ConfiguracionFtp& a)
{
    return {a.Anfitrion, static_cast<std::uint16_t>(a.Puerto), a.Usuario, a.Clave};
}

} // namespace

bool HayServicioFtp(const ConfiguracionFtp& a)
{
    return DatosDe(a).Completos();
}

bool HayServicioFtp()
{
    // Host and port are read first, so a Usuario or Clave that cannot be deciphered does not make
    // this false.
    return HayServicioFtp(LeerConfiguracionFtp().ajustes);
}

std::unique_ptr<ClienteFtp> AbrirSesionFtp(const ConfiguracionFtp& a, std::function<bool()> vigia, long tope_ms)
{
    auto ftp = std::make_unique<ClienteFtp>(DatosDe(a));
    // The watcher and the bound are set before Conectar so that they also cover the connection. If
    // Conectar throws, the unique_ptr frees the client.
    ftp->PonerVigia(std::move(vigia));
    ftp->AcotarEspera(tope_ms < 0 ? TopeServicio() : tope_ms);
    if (!ftp->Conectado())
        ftp->Conectar();
    return ftp;
}

void CerrarSesionFtp(std::unique_ptr<ClienteFtp>& ftp)
{
    if (ftp && ftp->Conectado())
        ftp->Desconectar();
    ftp.reset();
}

bool EsperarArchivoFtp(ClienteFtp& ftp, const std::string& remoto, const std::string& local,
                       double limite_segundos, Reloj& reloj, const OpcionesEspera& o)
{
    BorrarArchivo(local);
    const std::int64_t inicio = reloj.Milisegundos();
    for (bool primera = true;; primera = false) {
        // Tested again after the pause: with a limit of 20 s, a pass ending at 19.9 s sleeps 250
        // ms and stops here at 20.15 s without asking the server again. The first pass skips the
        // test, so even a limit of 0 gets one look.
        if (!primera && (reloj.Milisegundos() - inicio) * 0.001 > limite_segundos)
            return false;
        if (o.detener && o.detener())
            return false;
        // An empty file (0) and an absent one (-1) are treated alike: the poll goes on.
        if (ftp.Tamano(remoto) > 0) {
            ftp.Descargar(remoto, local);
            // Descargar throws on failure, so the server's copy is deleted only after the local
            // one is complete.
            if (o.borrar)
                ftp.Borrar(remoto);
            return true;
        }
        // Looked at only when the awaited file is not there, so that file wins if both exist.
        if (!o.nulo.empty() && ftp.Tamano(o.nulo) > 0) {
            if (o.borrar_nulo)
                ftp.Borrar(o.nulo);
            return false;
        }
        if ((reloj.Milisegundos() - inicio) * 0.001 > limite_segundos)
            return false;
        reloj.Dormir(o.pausa_ms);
    }
}

} // namespace brovena
