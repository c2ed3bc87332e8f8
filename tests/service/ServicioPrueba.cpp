/*
 * Runs a local FTP and HTTP server as a child process and lets a test drive it and look inside it.
 * Construction builds a temporary folder tree, forks, and waits for a JSON file from which it
 * reads the two ports; the addresses and settings handed out later are built from those ports. A
 * test then works by two routes: files are read and written straight on disk under raiz_, while
 * configuration, request records and counters travel over HTTP to control pages. RelojPrueba holds
 * no reference to the server; a test ties the two together through the condition it passes to
 * EsperarA.
 */
#include "service/ServicioPrueba.h"

#include "platform/Ajustes.h"
#include "platform/Settings.h"

#include <curl/curl.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace brovena::prueba {
namespace {

// A file that cannot be opened gives an empty string, just as an empty file does, so callers
// cannot tell the two apart.
std::string LeerTodo(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Finds the quoted key, then the next colon, and lets atoi skip blanks and stop at the first
// non-digit: {"ftp": 2121} gives 2121 for ftp. A missing key gives 0, which the constructor takes
// as "not ready yet".
int NumeroJson(const std::string& json, const std::string& clave)
{
    auto p = json.find("\"" + clave + "\"");
    if (p == std::string::npos)
        return 0;
    p = json.find(':', p);
    return p == std::string::npos ? 0 : std::atoi(json.c_str() + p + 1);
}

void Dormir(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

} // namespace

// Adds the key to the text byte by byte, modulo 256, writes each sum as two base-16 digits and
// reverses the whole string. Digits run from '0' to '?', the sixteen characters after '/', not to
// 'F'. With text "A" (65) and key "!" (33) the sum is 98, digits 6 and 2, so the result is "26".
// The key must not be empty, since its size is the divisor.
std::string Encriptar(const std::string& texto, const std::string& clave)
{
    std::string r;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        int k = static_cast<unsigned char>(clave[i % clave.size()]);
        int v = (static_cast<unsigned char>(texto[i]) + k) % 256;
        r.push_back(static_cast<char>('0' + v / 16));
        r.push_back(static_cast<char>('0' + v % 16));
    }
    return std::string(r.rbegin(), r.rend());
}

RelojPrueba::RelojPrueba(std::int64_t ahora) : ahora_(ahora ? ahora : Reloj::Sistema().Ahora()) {}

void RelojPrueba::Dormir(int ms)
{
    // The hold serves one pause only: it is dropped whether the condition came true or the time
    // ran out. The clock moves after the wait, so the condition is met before the polling code
    // sees time pass.
    if (condicion_) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos_);
        while (!condicion_() && std::chrono::steady_clock::now() < fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        condicion_ = nullptr;
    }
    ms_ += ms;
}

void RelojPrueba::EsperarA(std::function<bool()> condicion, double segundos)
{
    condicion_ = std::move(condicion);
    segundos_ = segundos;
}

ServicioPrueba::ServicioPrueba(bool tls)
{
    std::string plantilla = (fs::temp_directory_path() / "brovena-servicio-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data()))
        throw std::runtime_error("mkdtemp");
    raiz_base_ = buf.data();
    raiz_ = raiz_base_ + "/ftp/";
    temporal_ = raiz_base_ + "/tmp/";
    for (const char* d : {"public_ftp/Temp", "public_ftp/Cuotas", "public_ftp/Lae", "public_ftp/PrQ",
                          "public_ftp/NewDatos/Dat", "public_ftp/NewDatos/Rdc", "public_ftp/NewDatos/Img",
                          "public_ftp/NewDatos/Inf"})
        fs::create_directories(raiz_ + d);
    fs::create_directories(temporal_);
    const std::string listo = raiz_base_ + "/listo.json";
    const std::string registro = raiz_base_ + "/servicio.log";
    const std::string guion = std::string(BROVENA_SOURCE_DIR) + "/tests/service/servicio.py";
    const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";

    // Taken before the fork, so the child can compare it with its current parent.
    pid_t padre = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork");
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, the death signal would never come; a
        // changed parent id reveals that case and the child leaves at once.
        if (::getppid() != padre)
            ::_exit(1);
        // Both output streams go to the log, whose text becomes part of the exception when the
        // process ends early.
        FILE* log = std::fopen(registro.c_str(), "w");
        if (log) {
            ::dup2(::fileno(log), 1);
            ::dup2(::fileno(log), 2);
        }
        ::execlp(python.c_str(), python.c_str(), guion.c_str(), "--raiz", raiz_.c_str(), "--usuario",
                 usuario_.c_str(), "--clave", clave_.c_str(), "--listo", listo.c_str(),
                 tls ? "--tls" : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Up to 300 rounds of 50 ms, about 15 seconds. Each round first checks whether the child has
    // ended, then whether the ready file gives both ports; a file without them is read again in
    // the next round.
    for (int i = 0; i < 300; ++i) {
        int estado = 0;
        if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
            pid_ = -1;
            std::string log = LeerTodo(registro);
            // The destructor does not run for a constructor that throws, so the folder has to be
            // removed here.
            fs::remove_all(raiz_base_);
            throw std::runtime_error("the test service did not start: " + log);
        }
        if (fs::exists(listo)) {
            std::string json = LeerTodo(listo);
            puerto_ftp_ = NumeroJson(json, "ftp");
            puerto_http_ = NumeroJson(json, "http");
            if (puerto_ftp_ > 0 && puerto_http_ > 0)
                break;
        }
        Dormir(50);
    }
    if (puerto_ftp_ <= 0 || puerto_http_ <= 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        fs::remove_all(raiz_base_);
        throw std::runtime_error("the test service did not get ready");
    }
    // Set last, once nothing above can throw any more, because only the destructor takes these two
    // back.
    PonerCarpetaTemporal(temporal_);
    PonerPruebaConexion([] { return true; });
}

ServicioPrueba::~ServicioPrueba()
{
    PonerPruebaConexion({});
    PonerCarpetaTemporal("");
    // The test matters because kill with -1 would signal every process the user may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        bool fin = false;
        // Allows about 3 seconds (60 rounds of 50 ms) for an orderly end before SIGKILL. Either
        // way waitpid collects the child, so no zombie stays behind.
        for (int i = 0; i < 60 && !fin; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
                fin = true;
            else
                Dormir(50);
        }
        if (!fin) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(raiz_base_, ec);
}

std::string ServicioPrueba::AnfitrionWeb() const
{
    return "127.0.0.1:" + std::to_string(puerto_http_);
}

ConfiguracionFtp ServicioPrueba::Ajustes() const
{
    // The port field is a signed 16-bit number: a port above 32767 goes in negative, 40000 as
    // -25536, with the same 16 bits.
    return ConfiguracionFtp{"127.0.0.1", static_cast<std::int16_t>(puerto_ftp_), usuario_, clave_};
}

std::string ServicioPrueba::Ruta(const std::string& relativa) const
{
    return raiz_ + relativa;
}

void ServicioPrueba::Escribir(const std::string& relativa, const std::string& contenido, std::int64_t modificado) const
{
    fs::path p = Ruta(relativa);
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the date set next is not
    // overwritten by a late flush.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << contenido;
    if (modificado)
        PonerFecha(relativa, modificado);
}

void ServicioPrueba::PonerFecha(const std::string& relativa, std::int64_t modificado) const
{
    // The file clock may count from another epoch than 1970, so the seconds have to be converted.
    auto t = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(modificado)));
    fs::last_write_time(Ruta(relativa), t);
}

bool ServicioPrueba::Existe(const std::string& relativa) const
{
    return fs::exists(Ruta(relativa));
}

std::string ServicioPrueba::Leer(const std::string& relativa) const
{
    return LeerTodo(Ruta(relativa));
}

// Host, user and password go in enciphered, while the port and the web host stay plain.
// ArchivoAjustes copies the stored values as they are, so call this first when that file must lead
// back to this server.
void ServicioPrueba::EscribirAjustes(const std::string& clave_descifrado) const
{
    Registro r(true);
    r.EscribirCadena(ajustes::Anfitrion, Encriptar("127.0.0.1", clave_descifrado));
    r.EscribirCadena(ajustes::Puerto, std::to_string(puerto_ftp_));
    r.EscribirCadena(ajustes::Usuario, Encriptar(usuario_, clave_descifrado));
    r.EscribirCadena(ajustes::Clave, Encriptar(clave_, clave_descifrado));
    r.EscribirCadena(ajustes::AnfitrionWeb, AnfitrionWeb());
    r.EscribirCadena(ajustes::ClaveDescifrado, clave_descifrado);
    r.Sincronizar();
}

std::string ServicioPrueba::ArchivoAjustes(const std::string& temporada, const std::string& aviso) const
{
    Registro r;
    auto i = [](const std::string& v) {
        std::string x;
        // Escaping is needed even for enciphered values: Encriptar writes digit 12 as '<' and
        // digit 14 as '>'.
        for (char c : v)
            x += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
        return "<i>" + x + "</i>";
    };
    return "<D><s>" + i(r.LeerCadena(ajustes::Anfitrion)) + i(r.LeerCadena(ajustes::Puerto)) +
           i(r.LeerCadena(ajustes::Usuario)) + i(r.LeerCadena(ajustes::Clave)) + i("") +
           "</s><s><b><i/><i/><i/></b><b><i/><i/><i/></b><b><i/><i/><i/></b></s>"
           "<s>" + i(aviso) + "<i/><i/><i/><i/><i/></s><s><i/><i>0</i><i>1</i></s>"
           "<s><i>0.75</i><i>1</i><i>0.5</i></s><s>" +
           i(temporada) + "</s><s><i>SI</i></s></D>";
}

void ServicioPrueba::Configurar(const std::string& json) const
{
    CURL* h = curl_easy_init();
    std::string url = "http://" + AnfitrionWeb() + "/__control";
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // libcurl keeps only the pointer, so json must live until the transfer ends.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, json.c_str());
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 5000L);
    // Discards the answer, which libcurl would otherwise print to stdout. Returning the full size
    // reports it as consumed; any other count would abort the transfer.
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, +[](char*, size_t t, size_t n, void*) { return t * n; });
    CURLcode c = curl_easy_perform(h);
    long codigo = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &codigo);
    curl_easy_cleanup(h);
    if (c != CURLE_OK || codigo != 200)
        throw std::runtime_error("the test service refused its configuration");
}

std::vector<std::string> ServicioPrueba::Peticiones() const
{
    RespuestaHttp r = PeticionHttp("http://" + AnfitrionWeb() + "/__peticiones");
    std::vector<std::string> v;
    std::istringstream s(r.cuerpo);
    for (std::string l; std::getline(s, l);)
        v.push_back(l);
    return v;
}

// Fetches the whole list every 50 ms. It looks at least once, even with 0 seconds, and a request
// recorded before the call counts too.
bool ServicioPrueba::EsperarPeticion(const std::string& prefijo, double segundos) const
{
    auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(segundos * 1000));
    do {
        for (const auto& p : Peticiones())
            if (p.rfind(prefijo, 0) == 0)
                return true;
        Dormir(50);
    } while (std::chrono::steady_clock::now() < fin);
    return false;
}

// Counts the lines that start with the prefix, each comparison adding 0 or 1. The count is
// cumulative, so compare it with a value taken earlier.
int ServicioPrueba::Atendidas(const std::string& prefijo) const
{
    RespuestaHttp r = PeticionHttp("http://" + AnfitrionWeb() + "/__atendidas");
    std::istringstream s(r.cuerpo);
    int n = 0;
    for (std::string l; std::getline(s, l);)
        n += l.rfind(prefijo, 0) == 0;
    return n;
}

int ServicioPrueba::SesionesFtp() const
{
    return std::atoi(PeticionHttp("http://" + AnfitrionWeb() + "/__sesiones").cuerpo.c_str());
}

void ServicioPrueba::OlvidarPeticiones() const
{
    CURL* h = curl_easy_init();
    std::string url = "http://" + AnfitrionWeb() + "/__olvidar";
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Setting this option is what makes the request a POST.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, +[](char*, size_t t, size_t n, void*) { return t * n; });
    curl_easy_perform(h);
    curl_easy_cleanup(h);
}

} // namespace brovena::prueba
