#include "platform/Red.h"

#include "platform/EsperaServicio.h"

#include "platform/Archivos.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <ctime>
#include <functional>
#include <mutex>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brovena {
// The types ClienteFtp::Impl holds or captures stand in a namespace of this
// file's own rather than the anonymous one: a member of a class of external
// linkage may not be of a type of internal linkage, and in a unit of eight
// sources the compiler sees this file as a header.
namespace red {

struct Texto {
    std::string datos;
    std::size_t limite;
    std::size_t recibido = 0;  // every byte that came, kept or not
};

// The silence of an exchange: the moment its count of bytes moved last
// changed, and whether it has stood still for the bound since.
class Silencio {
public:
    using Reloj = std::chrono::steady_clock;
    explicit Silencio(long limite_ms) : limite_(limite_ms) {}
    // True once no byte has moved for the bound (never with a bound of 0).
    bool Agotado(curl_off_t movimiento, Reloj::time_point ahora = Reloj::now())
    {
        if (movimiento != visto_) {
            visto_ = movimiento;
            movido_ = ahora;
        }
        return limite_ > 0 && ahora - movido_ >= std::chrono::milliseconds(limite_);
    }

private:
    long limite_;
    curl_off_t visto_ = -1;
    Reloj::time_point movido_ = Reloj::now();
};

} // namespace red

namespace {

void IniciarCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An operation given up or stopped while the host name is still being looked
// up ends at once, instead of waiting for the lookup to finish (seconds when
// the name server does not answer).
void NoEsperarResolucion(CURL* h)
{
#if LIBCURL_VERSION_NUM >= 0x075700
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
#else
    (void)h;
#endif
}

// The connections' sockets are closed in the programs the program starts
// (the desktop's opener and what it leaves running), as every descriptor
// of the program's is.
curl_socket_t SocketPropio(void*, curlsocktype, curl_sockaddr* a)
{
    return ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
}

void SocketsPropios(CURL* h)
{
    curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &SocketPropio);
}

constexpr std::size_t kMaxRespuestas = 1 << 16;
constexpr std::size_t kMaxCuerpo = 1 << 16;
constexpr std::size_t kMaxListado = std::size_t(16) << 20;


size_t GuardarTexto(char* p, size_t t, size_t n, void* u)
{
    auto* s = static_cast<red::Texto*>(u);
    std::size_t total = t * n;
    s->recibido += total;
    if (s->datos.size() < s->limite)
        s->datos.append(p, std::min(total, s->limite - s->datos.size()));
    return total;
}

// A download into a file that takes no byte beyond the size the server announced.
struct Destino {
    FILE* f;
    std::int64_t anunciado;
    std::int64_t recibido = 0;
};

size_t EscribirDescarga(char* p, size_t t, size_t n, void* u)
{
    auto* d = static_cast<Destino*>(u);
    const std::size_t total = t * n;
    if (static_cast<std::int64_t>(total) > d->anunciado - d->recibido)
        return 0; // more than announced: the transfer fails here
    const std::size_t escritos = std::fwrite(p, 1, total, d->f);
    d->recibido += static_cast<std::int64_t>(escritos);
    return escritos;
}

size_t LeerArchivoCurl(char* p, size_t t, size_t n, void* u)
{
    return std::fread(p, t, n, static_cast<FILE*>(u));
}

std::vector<std::string> Partes(const std::string& ruta)
{
    std::vector<std::string> r;
    std::string actual;
    for (char c : ruta) {
        if (c == '/') {
            if (!actual.empty())
                r.push_back(actual);
            actual.clear();
        } else {
            actual.push_back(c);
        }
    }
    if (!actual.empty())
        r.push_back(actual);
    return r;
}

void ComprobarNombre(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f)
            throw ErrorRed("nombre remoto no valido");
}

std::int64_t DiasCivil(int y, unsigned m, unsigned d)
{
    // Days since 1970-01-01 of a proleptic Gregorian date.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t Segundos(int y, int mo, int d, int h, int mi, int s)
{
    return DiasCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
}

bool Digitos(const std::string& s, std::size_t desde, std::size_t n, int& v)
{
    if (desde + n > s.size())
        return false;
    v = 0;
    for (std::size_t i = desde; i < desde + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
        v = v * 10 + (s[i] - '0');
    }
    return true;
}

std::string Minusculas(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}


// Runs the prepared transfer `h` on the multi handle `m` to its end, waking
// at least every 50 ms; between turns `parar` may end it early with the
// result it gives (anything but CURLE_OK). The transfer is taken off `m`
// at the end: an unfinished one is dropped and its connection closed.
CURLcode ConducirMulti(CURLM* m, CURL* h, const std::function<CURLcode()>& parar)
{
    if (curl_multi_add_handle(m, h) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode resultado = CURLE_OK;
    for (;;) {
        int activos = 0;
        if (curl_multi_perform(m, &activos) != CURLM_OK) {
            resultado = CURLE_FAILED_INIT;
            break;
        }
        bool hecho = false;
        int quedan = 0;
        while (CURLMsg* msg = curl_multi_info_read(m, &quedan))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == h) {
                resultado = msg->data.result;
                hecho = true;
            }
        if (hecho)
            break;
        if ((resultado = parar()) != CURLE_OK)
            break;
        curl_multi_poll(m, nullptr, 0, 50, nullptr);
    }
    curl_multi_remove_handle(m, h);
    return resultado;
}

} // namespace

bool EsTemporalDeDescarga(const std::string& nombre)
{
    static const std::string prefijo = ".descarga-";
    if (nombre.size() != prefijo.size() + 6 || nombre.compare(0, prefijo.size(), prefijo) != 0)
        return false;
    for (std::size_t i = prefijo.size(); i < nombre.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nombre[i])))
            return false;
    return true;
}

LimitesRed& LimitesActuales()
{
    static LimitesRed l;
    return l;
}

std::optional<EntradaFtp> LeerLineaMlsd(const std::string& linea_)
{
    std::string linea = linea_;
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n'))
        linea.pop_back();
    auto sp = linea.find("; ");
    if (sp == std::string::npos)
        return std::nullopt;
    EntradaFtp e;
    e.nombre = linea.substr(sp + 2);
    std::string hechos = linea.substr(0, sp + 1);
    std::size_t i = 0;
    bool con_tipo = false;
    while (i < hechos.size()) {
        auto fin = hechos.find(';', i);
        if (fin == std::string::npos)
            fin = hechos.size();
        std::string h = hechos.substr(i, fin - i);
        i = fin + 1;
        auto igual = h.find('=');
        if (igual == std::string::npos)
            continue;
        std::string clave = Minusculas(h.substr(0, igual));
        std::string valor = h.substr(igual + 1);
        if (clave == "type") {
            con_tipo = true;
            std::string t = Minusculas(valor);
            e.archivo = t == "file";
            e.carpeta = t == "dir";
        } else if (clave == "size") {
            char* f = nullptr;
            long long n = std::strtoll(valor.c_str(), &f, 10);
            if (f && *f == '\0' && !valor.empty())
                e.tamano = n;
        } else if (clave == "modify") {
            int y, mo, d, hh, mi, s;
            if (Digitos(valor, 0, 4, y) && Digitos(valor, 4, 2, mo) && Digitos(valor, 6, 2, d) &&
                Digitos(valor, 8, 2, hh) && Digitos(valor, 10, 2, mi) && Digitos(valor, 12, 2, s) &&
                mo >= 1 && mo <= 12 && d >= 1 && d <= 31)
                e.modificado = Segundos(y, mo, d, hh, mi, s);
        }
    }
    if (!con_tipo)
        return std::nullopt;
    return e;
}

std::optional<EntradaFtp> LeerLineaList(const std::string& linea_, std::int64_t ahora)
{
    std::string linea = linea_;
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n'))
        linea.pop_back();
    // Eight blank-separated fields, then the name (which may hold blanks).
    std::vector<std::string> campos;
    std::size_t i = 0;
    while (campos.size() < 8) {
        while (i < linea.size() && linea[i] == ' ')
            ++i;
        if (i >= linea.size())
            return std::nullopt;
        std::size_t f = linea.find(' ', i);
        if (f == std::string::npos)
            return std::nullopt;
        campos.push_back(linea.substr(i, f - i));
        i = f;
    }
    if (i >= linea.size())
        return std::nullopt;
    ++i; // the one blank after the time or year
    EntradaFtp e;
    e.nombre = linea.substr(i);
    char tipo = campos[0].empty() ? '?' : campos[0][0];
    e.carpeta = tipo == 'd';
    e.archivo = tipo == '-';
    if (campos[0].size() != 10)
        return std::nullopt;
    char* fin = nullptr;
    e.tamano = std::strtoll(campos[4].c_str(), &fin, 10);
    static const char* meses[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                  "jul", "aug", "sep", "oct", "nov", "dec"};
    int mes = 0;
    for (int m = 0; m < 12; ++m)
        if (Minusculas(campos[5]) == meses[m])
            mes = m + 1;
    int dia = std::atoi(campos[6].c_str());
    if (mes == 0 || dia < 1 || dia > 31)
        return std::nullopt;
    const std::string& hy = campos[7];
    std::int64_t dias_ahora = ahora / 86400;
    int anio_ahora = 1970;
    while (DiasCivil(anio_ahora + 1, 1, 1) <= dias_ahora)
        ++anio_ahora;
    if (hy.find(':') != std::string::npos) {
        int hh = 0, mi = 0;
        if (!Digitos(hy, 0, 2, hh) || hy[2] != ':' || !Digitos(hy, 3, 2, mi))
            return std::nullopt;
        std::int64_t t = Segundos(anio_ahora, mes, dia, hh, mi, 0);
        // A listing without a year means within the last six months.
        if (t > ahora + 86400)
            t = Segundos(anio_ahora - 1, mes, dia, hh, mi, 0);
        e.modificado = t;
    } else {
        int y = 0;
        if (!Digitos(hy, 0, 4, y))
            return std::nullopt;
        e.modificado = Segundos(y, mes, dia, 0, 0, 0);
    }
    return e;
}

struct ClienteFtp::Impl {
    DatosFtp datos;
    CURL* h = nullptr;
    CURLM* m = nullptr;             // drives every operation of h, and keeps its connection
    std::function<bool()> vigia;
    long tope = 0;                  // AcotarEspera: no wait longer than this (0: the limits as they are)
    std::chrono::steady_clock::time_point ultima_vigia{};
    bool absoluta = false;          // false: the login folder (and below, as partes)
    std::vector<std::string> partes; // current folder
    std::string base;                // "ftp://host:port"
    red::Texto respuestas{{}, kMaxRespuestas};

    std::string Escapar(const std::string& parte) const
    {
        char* e = curl_easy_escape(h, parte.data(), static_cast<int>(parte.size()));
        std::string r = e ? e : "";
        curl_free(e);
        return r;
    }

    // Path of a remote name: (absolute, parts).
    std::pair<bool, std::vector<std::string>> Resolver(const std::string& remoto) const
    {
        ComprobarNombre(remoto);
        auto p = Partes(remoto);
        if (!remoto.empty() && remoto[0] == '/')
            return {true, p};
        auto r = partes;
        r.insert(r.end(), p.begin(), p.end());
        return {absoluta, r};
    }

    std::string Url(bool abs, const std::vector<std::string>& p, bool carpeta) const
    {
        std::string u = base + "/";
        if (abs)
            u += "%2F";
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i)
                u += "/";
            u += Escapar(p[i]);
        }
        if (carpeta && !p.empty())
            u += "/";
        return u;
    }

    static std::string Comando(bool abs, const std::vector<std::string>& p)
    {
        std::string r = abs ? "/" : "";
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i)
                r += "/";
            r += p[i];
        }
        return r;
    }

    void Preparar(const std::string& url)
    {
        if (!h)
            throw ErrorRed("sin conexion FTP");
        curl_easy_reset(h);
        const LimitesRed l = Limites();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(h, CURLOPT_USERNAME, datos.usuario.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, datos.clave.c_str());
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        if (!l.certificados.empty())
            curl_easy_setopt(h, CURLOPT_CAINFO, l.certificados.c_str());
        curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        NoEsperarResolucion(h);
    SocketsPropios(h);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, l.conexion);
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, (l.respuesta + 999) / 1000));
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, GuardarTexto);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &respuestas);
        respuestas.datos.clear();
        respuestas.recibido = 0;
    }

    // The limits of this client's operations: the program's, each wait
    // capped by the client's bound when it has one.
    LimitesRed Limites() const
    {
        LimitesRed l = LimitesActuales();
        if (tope > 0) {
            l.conexion = std::min(l.conexion, tope);
            l.respuesta = std::min(l.respuesta, tope);
            l.sin_datos = std::min(l.sin_datos, tope);
        }
        return l;
    }

    bool Vigilar(bool ya)
    {
        if (!vigia)
            return false;
        const auto ahora = std::chrono::steady_clock::now();
        if (!ya && ahora - ultima_vigia < std::chrono::milliseconds(100))
            return false;
        ultima_vigia = ahora;
        return vigia();
    }

    // Runs the prepared operation to its end. Our own bounds are kept here,
    // with a wake-up at least every 100 ms: no byte moving (replies, data sent
    // or received) for sin_datos, the whole operation past total, or the
    // watcher asking to stop. The speed limits of libcurl are not used: they
    // average over several seconds, so a stall would be noticed late.
    CURLcode Realizar()
    {
        EsperaServicio espera;
        if (Vigilar(true) || espera.Atender(true))
            return CURLE_ABORTED_BY_CALLBACK;
        const LimitesRed l = Limites();
        using Reloj = red::Silencio::Reloj;
        const auto inicio = Reloj::now();
        red::Silencio silencio(l.sin_datos);
        return ConducirMulti(m, h, [&] {
            const auto ahora = Reloj::now();
            curl_off_t bajado = 0, subido = 0;
            curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &bajado);
            curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &subido);
            const curl_off_t movimiento = bajado + subido + static_cast<curl_off_t>(respuestas.recibido);
            if (silencio.Agotado(movimiento, ahora) || ahora - inicio >= std::chrono::milliseconds(l.total))
                return CURLE_OPERATION_TIMEDOUT;
            if (Vigilar(false) || espera.Atender())
                return CURLE_ABORTED_BY_CALLBACK;
            return CURLE_OK;
        });
    }

    void Ejecutar(const char* que)
    {
        CURLcode c = Realizar();
        if (c != CURLE_OK)
            throw ErrorRed(std::string(que) + ": " + curl_easy_strerror(c));
    }

    // The last complete reply of the server ("213 5").
    std::string UltimaRespuesta() const
    {
        std::string ultima;
        std::size_t i = 0;
        const std::string& s = respuestas.datos;
        while (i < s.size()) {
            std::size_t f = s.find('\n', i);
            if (f == std::string::npos)
                f = s.size();
            std::string l = s.substr(i, f - i);
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            if (l.size() >= 4 && std::isdigit(static_cast<unsigned char>(l[0])) && l[3] == ' ')
                ultima = l;
            i = f + 1;
        }
        return ultima;
    }

    std::string Orden(const std::vector<std::string>& ordenes, const char* que)
    {
        Preparar(base + "/");
        curl_slist* lista = nullptr;
        for (const auto& o : ordenes)
            lista = curl_slist_append(lista, o.c_str());
        curl_easy_setopt(h, CURLOPT_POSTQUOTE, lista);
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        CURLcode c = Realizar();
        curl_easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
        curl_slist_free_all(lista);
        std::string r = UltimaRespuesta();
        if (c != CURLE_OK && c != CURLE_QUOTE_ERROR)
            throw ErrorRed(std::string(que) + ": " + curl_easy_strerror(c));
        return r;
    }
};

ClienteFtp::ClienteFtp(DatosFtp datos) : impl_(new Impl)
{
    impl_->datos = std::move(datos);
    impl_->base = "ftp://" + impl_->datos.anfitrion + ":" + std::to_string(impl_->datos.puerto);
}

ClienteFtp::~ClienteFtp()
{
    Desconectar();
    delete impl_;
}

void ClienteFtp::Conectar()
{
    if (conectado_)
        return;
    if (!impl_->datos.Completos())
        throw ErrorRed("ajustes FTP incompletos");
    ComprobarNombre(impl_->datos.anfitrion);
    // Only a session that can be opened loads libcurl (CurlDiferido.cpp): a
    // start without FTP settings does not.
    IniciarCurl();
    impl_->h = curl_easy_init();
    impl_->m = curl_multi_init();
    if (!impl_->h || !impl_->m) {
        Desconectar();
        throw ErrorRed("curl");
    }
    try {
        impl_->Preparar(impl_->base + "/");
        curl_easy_setopt(impl_->h, CURLOPT_NOBODY, 1L);
        impl_->Ejecutar("conexion");
    } catch (...) {
        Desconectar();
        throw;
    }
    const char* entrada = nullptr;
    impl_->partes.clear();
    impl_->absoluta = false;
    if (curl_easy_getinfo(impl_->h, CURLINFO_FTP_ENTRY_PATH, &entrada) == CURLE_OK && entrada && entrada[0] == '/') {
        impl_->absoluta = true;
        impl_->partes = Partes(entrada);
    }
    conectado_ = true;
}

void ClienteFtp::Desconectar()
{
    if (impl_->h)
        curl_easy_cleanup(impl_->h);
    if (impl_->m)
        curl_multi_cleanup(impl_->m);
    impl_->h = nullptr;
    impl_->m = nullptr;
    conectado_ = false;
}

void ClienteFtp::PonerVigia(std::function<bool()> vigia)
{
    impl_->vigia = std::move(vigia);
}

void ClienteFtp::AcotarEspera(long ms)
{
    impl_->tope = ms > 0 ? ms : 0;
}

std::int64_t ClienteFtp::Tamano(const std::string& remoto)
{
    auto [abs, p] = impl_->Resolver(remoto);
    std::string r = impl_->Orden({"TYPE I", "*SIZE " + Impl::Comando(abs, p)}, "SIZE");
    if (r.rfind("213 ", 0) != 0)
        return -1;
    std::string n = r.substr(4);
    while (!n.empty() && n.back() == ' ')
        n.pop_back();
    // Only plain decimal digits: no sign, no blanks inside, nothing that overflows.
    if (n.empty() || n.size() > 18)
        return -1;
    std::int64_t v = 0;
    for (char c : n) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

void ClienteFtp::Descargar(const std::string& remoto, const std::string& local)
{
    auto [abs, p] = impl_->Resolver(remoto);
    if (p.empty())
        throw ErrorRed("nombre remoto vacio");
    // The size is what tells a whole file from part of one: without it, or
    // with a size that is no number, nothing is taken.
    const std::int64_t anunciado = Tamano(remoto);
    if (anunciado < 0)
        throw ErrorRed("descarga: el servidor no da el tamano del archivo");
    // A short temporary name beside it, so that a long name still fits.
    std::string plantilla = CarpetaDe(local) + "/.descarga-XXXXXX";
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    int fd = ::mkostemp(buf.data(), O_CLOEXEC);
    if (fd < 0)
        throw ErrorRed("no se puede escribir el archivo local");
    std::string tmp = buf.data();
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw ErrorRed("no se puede escribir el archivo local");
    }
    try {
        Destino destino{f, anunciado};
        impl_->Preparar(impl_->Url(abs, p, false));
        curl_easy_setopt(impl_->h, CURLOPT_WRITEFUNCTION, EscribirDescarga);
        curl_easy_setopt(impl_->h, CURLOPT_WRITEDATA, &destino);
        // Otherwise libcurl asks the size again, takes "213 -5" for 5 and stops
        // after 5 bytes as if that were the file: the count is ours. It still
        // fails a transfer whose end is no completion reply (226 or 250).
        curl_easy_setopt(impl_->h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        impl_->Ejecutar("descarga");
        if (destino.recibido != anunciado)
            throw ErrorRed("descarga: el archivo no llega entero");
        if (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0)
            throw ErrorRed("no se puede escribir el archivo local");
    } catch (...) {
        std::fclose(f);
        ::unlink(tmp.c_str());
        throw;
    }
    if (std::fclose(f) != 0 || ::rename(tmp.c_str(), local.c_str()) != 0) {
        ::unlink(tmp.c_str());
        throw ErrorRed("no se puede escribir el archivo local");
    }
}

void ClienteFtp::Subir(const std::string& local, const std::string& remoto)
{
    auto [abs, p] = impl_->Resolver(remoto);
    if (p.empty())
        throw ErrorRed("nombre remoto vacio");
    FILE* f = std::fopen(local.c_str(), "rbe");
    if (!f)
        throw ErrorRed("no se puede leer el archivo local");
    std::fseek(f, 0, SEEK_END);
    long largo = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    try {
        impl_->Preparar(impl_->Url(abs, p, false));
        curl_easy_setopt(impl_->h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(impl_->h, CURLOPT_READFUNCTION, LeerArchivoCurl);
        curl_easy_setopt(impl_->h, CURLOPT_READDATA, f);
        curl_easy_setopt(impl_->h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(largo));
        impl_->Ejecutar("subida");
    } catch (...) {
        std::fclose(f);
        throw;
    }
    std::fclose(f);
}

void ClienteFtp::Borrar(const std::string& remoto)
{
    auto [abs, p] = impl_->Resolver(remoto);
    std::string r = impl_->Orden({"DELE " + Impl::Comando(abs, p)}, "DELE");
    if (r.rfind("250 ", 0) != 0)
        throw ErrorRed("DELE: el servidor no borra el archivo");
}

void ClienteFtp::CambiarCarpeta(const std::string& carpeta)
{
    auto [abs, p] = impl_->Resolver(carpeta);
    impl_->Preparar(impl_->Url(abs, p, true));
    curl_easy_setopt(impl_->h, CURLOPT_NOBODY, 1L);
    impl_->Ejecutar("cambio de carpeta");
    impl_->absoluta = abs;
    impl_->partes = p;
}

void ClienteFtp::CarpetaPadre()
{
    if (!impl_->h)
        throw ErrorRed("sin conexion FTP");
    auto p = impl_->partes;
    if (!p.empty())
        p.pop_back();
    impl_->Preparar(impl_->Url(impl_->absoluta, p, true));
    curl_easy_setopt(impl_->h, CURLOPT_NOBODY, 1L);
    impl_->Ejecutar("cambio de carpeta");
    impl_->partes = p;
}

std::string ClienteFtp::CarpetaActual()
{
    if (!impl_->h)
        throw ErrorRed("sin conexion FTP");
    std::string r = Impl::Comando(impl_->absoluta, impl_->partes);
    if (impl_->absoluta && impl_->partes.empty())
        r = "/";
    return r;
}

std::vector<EntradaFtp> ClienteFtp::Listar()
{
    std::string url = impl_->Url(impl_->absoluta, impl_->partes, true);
    if (!impl_->absoluta && impl_->partes.empty())
        url = impl_->base + "/";
    else if (impl_->absoluta && impl_->partes.empty())
        url = impl_->base + "/%2F/";
    red::Texto listado{{}, kMaxListado};
    auto pedir = [&](const char* orden) {
        listado.datos.clear();
        impl_->Preparar(url);
        curl_easy_setopt(impl_->h, CURLOPT_WRITEFUNCTION, GuardarTexto);
        curl_easy_setopt(impl_->h, CURLOPT_WRITEDATA, &listado);
        if (orden)
            curl_easy_setopt(impl_->h, CURLOPT_CUSTOMREQUEST, orden);
        return impl_->Realizar();
    };
    bool mlsd = true;
    CURLcode c = pedir("MLSD");
    // A refused MLSD is asked again as LIST; one that ran out of time or was
    // stopped is not asked twice.
    if (c != CURLE_OK && c != CURLE_OPERATION_TIMEDOUT && c != CURLE_ABORTED_BY_CALLBACK) {
        mlsd = false;
        c = pedir(nullptr);
    }
    if (c != CURLE_OK)
        throw ErrorRed(std::string("listado: ") + curl_easy_strerror(c));
    if (listado.recibido > listado.datos.size())
        throw ErrorRed("listado: demasiado largo");
    std::vector<EntradaFtp> r;
    std::int64_t ahora = static_cast<std::int64_t>(std::time(nullptr));
    std::size_t i = 0, lineas = 0, leidas = 0;
    const std::string& s = listado.datos;
    while (i < s.size()) {
        std::size_t f = s.find('\n', i);
        if (f == std::string::npos)
            f = s.size();
        std::string linea = s.substr(i, f - i);
        i = f + 1;
        if (linea.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        ++lineas;
        auto e = mlsd ? LeerLineaMlsd(linea) : LeerLineaList(linea, ahora);
        if (e) {
            r.push_back(*e);
            ++leidas;
        } else if (!mlsd && linea.rfind("total ", 0) == 0) {
            ++leidas; // the block count a Unix listing starts with
        }
    }
    // Lines and none of them understood: a listing in a form we do not read,
    // which must not pass for an empty folder.
    if (lineas > 0 && leidas == 0)
        throw ErrorRed("listado: formato desconocido");
    return r;
}

namespace {

// Runs a prepared request to its end, as curl_easy_perform would, serving the
// windows while it waits (EsperaServicio); a stop asked there aborts it. With
// sin_datos_ms, a request during which no byte moves (the request going out,
// any byte of the answer) for that long is given up, as an FTP operation is.
CURLcode Conducir(CURL* h, long sin_datos_ms)
{
    CURLM* m = curl_multi_init();
    if (!m)
        return CURLE_FAILED_INIT;
    EsperaServicio espera;
    red::Silencio silencio(sin_datos_ms);
    const CURLcode resultado =
        espera.Atender(true) ? CURLE_ABORTED_BY_CALLBACK : ConducirMulti(m, h, [&] {
            long peticion = 0, cabeceras = 0;
            curl_off_t cuerpo = 0;
            curl_easy_getinfo(h, CURLINFO_REQUEST_SIZE, &peticion);
            curl_easy_getinfo(h, CURLINFO_HEADER_SIZE, &cabeceras);
            curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &cuerpo);
            if (silencio.Agotado(curl_off_t(peticion) + curl_off_t(cabeceras) + cuerpo))
                return CURLE_OPERATION_TIMEDOUT;
            return espera.Atender() ? CURLE_ABORTED_BY_CALLBACK : CURLE_OK;
        });
    curl_multi_cleanup(m);
    return resultado;
}

} // namespace

RespuestaHttp PeticionHttp(const std::string& url, long tope_ms)
{
    IniciarCurl();
    RespuestaHttp r;
    CURL* h = curl_easy_init();
    if (!h)
        return r;
    // The bound waits for the connection and for each byte of the answer: a
    // silent host is given up after it, one that answers slowly but surely
    // is heard to the end of the whole request's own bound.
    LimitesRed l = LimitesActuales();
    if (tope_ms > 0)
        l.conexion = std::min(l.conexion, tope_ms);
    red::Texto cuerpo{{}, kMaxCuerpo};
    curl_slist* cab = nullptr;
    cab = curl_slist_append(cab, "Cache-Control: no-cache");
    cab = curl_slist_append(cab, "Pragma: no-cache");
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_USERAGENT, "agent");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    NoEsperarResolucion(h);
    SocketsPropios(h);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, l.conexion);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, l.http_total);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, GuardarTexto);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &cuerpo);
    CURLcode c = Conducir(h, tope_ms > 0 ? tope_ms : 0);
    if (c == CURLE_OK) {
        r.recibida = true;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.codigo);
        r.cuerpo = std::move(cuerpo.datos);
    }
    curl_slist_free_all(cab);
    curl_easy_cleanup(h);
    return r;
}

std::string CodificarUrl(const std::string& valor)
{
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : valor) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '.' || c == '~') {
            r.push_back(static_cast<char>(c));
        } else {
            r.push_back('%');
            r.push_back(hex[c >> 4]);
            r.push_back(hex[c & 15]);
        }
    }
    return r;
}

} // namespace brovena
