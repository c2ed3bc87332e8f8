/*
 * Decides where a relative path of the program lives: in the folder distributed with it or in the
 * player's own. Both folders sit in one process-wide pair, set by PonerCarpetasPrograma or filled
 * on first use from the environment and the executable's place. RutaPrograma chooses between them
 * by the kind of file, by what the player's folder already holds and by the pending flag, while
 * RutaJugador keeps to the player's folder.
 */
#include "platform/ProgramDir.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef BROVENA_DATOS_DESDE_BIN
#define BROVENA_DATOS_DESDE_BIN "../share/brovena"
#endif

namespace brovena {
namespace {

struct Carpetas {
    std::string distribuida;
    std::string jugador;
};
Carpetas& Actuales()
{
    static Carpetas c;
    return c;
}
std::atomic<bool>& Pendiente()
{
    static std::atomic<bool> p{false};
    return p;
}
std::mutex& Cerrojo()
{
    static std::mutex m;
    return m;
}
std::string ConBarra(std::string s)
{
    // An empty name becomes "/", so a folder that was set is never empty; the getters take empty
    // to mean not set yet.
    if (s.empty() || s.back() != '/')
        s.push_back('/');
    return s;
}

bool Ocupado(const std::string& ruta)
{
    // lstat does not follow links, so even a dangling link in the player's folder counts as taken.
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0;
}

std::string Casa()
{
    if (const char* h = std::getenv("HOME"); h && *h == '/')
        return h;
    if (const passwd* p = ::getpwuid(::getuid()); p && p->pw_dir && *p->pw_dir == '/')
        return p->pw_dir;
    return "/tmp";
}

// The first component of a relative path with slashes, and the rest.
std::string_view Primera(std::string_view r, std::string_view& resto)
{
    const std::size_t b = r.find('/');
    if (b == std::string_view::npos) {
        resto = {};
        return r;
    }
    resto = r.substr(b + 1);
    return r.substr(0, b);
}

} // namespace

// jugador copies distribuida, which therefore has to be declared before it in the class.
CarpetasPrograma::CarpetasPrograma(const std::string& una) : distribuida(ConBarra(una)), jugador(distribuida) {}

CarpetasPrograma::CarpetasPrograma(const std::string& distribuida_, const std::string& jugador_)
    : distribuida(ConBarra(distribuida_)), jugador(ConBarra(jugador_))
{
}

std::string CarpetasPrograma::Lectura(const std::string& relativa) const
{
    std::string propia = jugador + relativa;
    if (!Separadas() || Ocupado(propia))
        return propia;
    return distribuida + relativa;
}

std::string CarpetaJugadorPorDefecto()
{
    if (const char* d = std::getenv("BROVENA_DATOS"); d && *d) {
        std::error_code ec;
        // A relative folder is resolved against the current one here, so a later change of working
        // folder does not move it.
        const std::filesystem::path p = std::filesystem::absolute(d, ec);
        return ConBarra(ec ? std::string(d) : p.lexically_normal().string());
    }
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
        return ConBarra(std::string(x)) + "Brovena/";
    return ConBarra(Casa()) + ".local/share/Brovena/";
}

std::string CarpetaDistribuidaPorDefecto()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path bin = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    // With the default setting, a program in /usr/bin looks at /usr/share/brovena. That folder is
    // taken only if it holds Dat; otherwise the executable's own folder serves.
    const std::filesystem::path instalada = (bin / BROVENA_DATOS_DESDE_BIN).lexically_normal();
    if (std::filesystem::is_directory(instalada / "Dat", ec))
        return ConBarra(instalada.string());
    return ConBarra(bin.string());
}

void InicializarDirAplicacion()
{
    std::lock_guard<std::mutex> l(Cerrojo());
    Carpetas& c = Actuales();
    // Each folder is filled only while empty, so one already set is kept and repeated calls change
    // nothing.
    if (c.distribuida.empty())
        c.distribuida = CarpetaDistribuidaPorDefecto();
    if (c.jugador.empty())
        c.jugador = CarpetaJugadorPorDefecto();
}

void PonerDirAplicacion(const std::string& carpeta)
{
    PonerCarpetasPrograma(carpeta, carpeta);
}

void PonerCarpetasPrograma(const std::string& distribuida, const std::string& jugador)
{
    std::lock_guard<std::mutex> l(Cerrojo());
    Actuales() = {ConBarra(distribuida), ConBarra(jugador)};
    // Changing the folders clears the flag, so a pending preparation has to be announced after
    // this call.
    Pendiente() = false;
}

void PonerPreparacionPendiente(bool pendiente) { Pendiente() = pendiente; }

bool PreparacionPendiente() { return Pendiente(); }

const std::string& DirAplicacion()
{
    if (Actuales().jugador.empty())
        InicializarDirAplicacion();
    return Actuales().jugador;
}

const std::string& DirDistribucion()
{
    if (Actuales().distribuida.empty())
        InicializarDirAplicacion();
    return Actuales().distribuida;
}

CarpetasPrograma CarpetasActuales()
{
    return CarpetasPrograma(DirDistribucion(), DirAplicacion());
}

bool EsArchivoDistribuido(std::string_view relativa)
{
    static constexpr std::array<std::string_view, 6> kTablas = {"ApuestasMD.prq", "PremiosMD.prq",   "DiSigNulos.prq",
                                                                "ApuestasMR.prq", "PronosticosMR.prq", "ApuestasQGM.prq"};
    std::string_view resto;
    const std::string_view primera = Primera(relativa, resto);
    if (primera == "Img" || primera == "Inf")
        return !resto.empty();
    if (primera != "Dat")
        return false;
    // The whole rest must match: "Dat/ApuestasMD.prq" is distributed, "Dat/x/ApuestasMD.prq" is
    // not.
    for (std::string_view t : kTablas)
        if (resto == t)
            return true;
    return false;
}

std::string RutaLocal(std::string_view ruta)
{
    std::string r(ruta);
    for (char& c : r)
        if (c == '\\')
            c = '/';
    return r;
}

std::string RutaPrograma(std::string_view relativa)
{
    // Slashes are converted first, since the tests below look only for '/'.
    std::string r = RutaLocal(relativa);
    if (!r.empty() && r.front() == '/')
        return r;
    if (EsArchivoDistribuido(r))
        return CarpetasActuales().Lectura(r);
    // The slash in the prefix keeps a name such as "Datos/x" in the player's folder.
    if (Pendiente() && (r == "Dat" || r.compare(0, 4, "Dat/") == 0))
        return DirDistribucion() + r;
    return DirAplicacion() + r;
}

std::string RutaJugador(std::string_view relativa)
{
    std::string r = RutaLocal(relativa);
    if (!r.empty() && r.front() == '/')
        return r;
    return DirAplicacion() + r;
}

std::string DosDigitos(int n)
{
    // Negative numbers are left unpadded: 7 gives "07", -7 gives "-7".
    if (n >= 0 && n < 10)
        return "0" + std::to_string(n);
    return std::to_string(n);
}

} // namespace brovena
