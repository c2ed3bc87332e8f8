#pragma once
// A thin FTP and HTTP client over libcurl.
//
// ClienteFtp keeps one control connection open between its operations (one
// curl handle reused). It works in passive mode and asks for TLS (AUTH TLS)
// when the server offers it, with the certificate checked; a server without
// TLS is spoken to in plain FTP. Every operation that fails on the wire throws
// ErrorRed; the message never holds the user or the password.
//
// Every FTP operation is bounded: it is dropped when the server sends (or
// takes) no byte for LimitesRed::sin_datos, and when it lasts longer than
// LimitesRed::total, whatever trickles in; a watcher (PonerVigia) can abort it
// at any moment.
//
// Remote paths: a name with a leading '/' is absolute; any other name is taken
// in the current folder. Doubled slashes ("//public_ftp//PrQ//") are accepted
// and read as single ones.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brovena {

class ErrorRed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Time limits of the network operations, in milliseconds (tests shorten them),
// and the certificates trusted for TLS.
struct LimitesRed {
    long conexion = 10000;     // TCP connect and login answer
    long respuesta = 30000;    // any one answer of the FTP server
    long http_total = 10000;   // a whole HTTP request
    long sin_datos = 30000;    // an FTP operation during which no byte moves for this long is dropped
    long total = 600000;       // an FTP operation (a transfer, a listing) lasts at most this long
    std::string certificados;  // a PEM file trusted instead of the system's; empty: the system's
    // How long the start-up waits for the service (the answer of a web page,
    // the FTP connection and each answer of its server), and how long the data
    // update waits for its connection: a service that does not answer is given
    // up after this.
    long arranque = 3000;
};
LimitesRed& LimitesActuales();

struct EntradaFtp {
    std::string nombre;          // as listed, not trimmed
    bool carpeta = false;
    bool archivo = false;        // neither: a link or something else, not to be used
    std::int64_t tamano = -1;
    std::int64_t modificado = 0; // seconds since 1970 in the server's clock; 0 unknown
};

struct DatosFtp {
    std::string anfitrion;
    int puerto = 21;
    std::string usuario;
    std::string clave;
    // A host and a port: what a connection needs at the least.
    bool Completos() const { return !anfitrion.empty() && puerto > 0 && puerto <= 65535; }
};

class ClienteFtp {
public:
    explicit ClienteFtp(DatosFtp datos);
    ~ClienteFtp();
    ClienteFtp(const ClienteFtp&) = delete;
    ClienteFtp& operator=(const ClienteFtp&) = delete;

    // Connects and logs in; throws ErrorRed when it cannot.
    void Conectar();
    bool Conectado() const { return conectado_; }
    void Desconectar();

    // Called about every 100 ms while an operation waits on the server (and
    // before each one starts); answering true aborts it, and every later one,
    // with ErrorRed until the watcher answers false again. Empty: no watcher.
    void PonerVigia(std::function<bool()> vigia);
    // No wait of the later operations (the connection, any one answer, a
    // transfer without a byte moving) lasts longer than ms; 0 lifts the bound.
    void AcotarEspera(long ms);

    // "SIZE": the size on a 213 reply that holds a plain decimal number, -1 on
    // any other reply ("213 -5" and "213 cinco" are no size).
    std::int64_t Tamano(const std::string& remoto);
    // Downloads the whole file to a temporary name beside local (see
    // EsTemporalDeDescarga) and renames it over local. The file counts only
    // when the server announced its size (SIZE), sent exactly that many bytes
    // and ended the transfer with a completion reply; otherwise, as on any
    // failure, local is left as it was and nothing partial stays.
    void Descargar(const std::string& remoto, const std::string& local);
    // Stores the whole local file under the remote name, replacing it.
    void Subir(const std::string& local, const std::string& remoto);
    // "DELE": throws unless the server answers 250.
    void Borrar(const std::string& remoto);
    void CambiarCarpeta(const std::string& carpeta);
    void CarpetaPadre();
    std::string CarpetaActual();
    // The current folder with details (names, dates, kinds): MLSD, or LIST
    // when the server refuses MLSD. A listing that holds lines of which none
    // can be read, or that is too long to keep, is a failure (ErrorRed), not
    // an empty folder.
    std::vector<EntradaFtp> Listar();

private:
    struct Impl;
    Impl* impl_;
    bool conectado_ = false;
};

// Whether a file name is one of the temporary names Descargar writes beside
// its target (".descarga-" and six letters or digits): what a download that
// was killed leaves behind.
bool EsTemporalDeDescarga(const std::string& nombre);

// Parses one line of an MLSD listing; no value when it is not one.
std::optional<EntradaFtp> LeerLineaMlsd(const std::string& linea);
// Parses one line of a Unix-style LIST listing ("-rw-r--r-- 1 u g 5 Dec 15 06:41 a.txt");
// ahora (seconds since 1970) gives the year when the line has none.
std::optional<EntradaFtp> LeerLineaList(const std::string& linea, std::int64_t ahora);

struct RespuestaHttp {
    bool recibida = false;  // the server answered with a status line
    long codigo = 0;
    std::string cuerpo;     // at most 64 KiB are kept
};

// One HTTP GET of the URL (no cached copy asked for); with tope_ms, the
// connection lasts at most that long and the request is given up when no
// byte moves for that long, as an FTP operation is; the whole request lasts
// at most LimitesRed::http_total, so a page that answers slowly but surely
// is heard. Never throws.
RespuestaHttp PeticionHttp(const std::string& url, long tope_ms = 0);

// Percent-encodes a query value (RFC 3986 unreserved characters stay).
std::string CodificarUrl(const std::string& valor);

} // namespace brovena
