#include "platform/CarpetaJugador.h"

#include "platform/Archivos.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace brovena {
namespace {

constexpr const char* kRegistro = ".copias";
// Dat/T<ss>/... and Dat/Filtros/... are the deepest folders of Dat.
constexpr int kNivelesDat = 3;
constexpr const char* kNiveles[3] = {"Rdc/AlXIII", "Rdc/AlXII", "Rdc/AlXI"};

// What came of one shipped file: the shipped file as it was then and the
// hash of the bytes that came.
struct Copia {
    std::int64_t tamano = -1;
    std::int64_t modificado_ns = 0;
    std::uint64_t hash = 0;
};
using Registro = std::map<std::string, Copia>;

std::uint64_t Fnv(std::uint64_t h, const unsigned char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
constexpr std::uint64_t kFnvInicio = 14695981039346656037ull;

// The hash of a file's bytes; false when it cannot be read.
bool HashArchivo(const std::string& ruta, std::uint64_t& hash)
{
    ArchivoLectura f;
    if (!f.Abrir(ruta, std::size_t(1) << 40))
        return false;
    std::vector<unsigned char> trozo(std::size_t(1) << 20);
    hash = kFnvInicio;
    for (std::size_t quedan = f.Tamano(); quedan > 0;) {
        const std::size_t n = std::min(quedan, trozo.size());
        if (!f.Leer(trozo.data(), n))
            return false;
        hash = Fnv(hash, trozo.data(), n);
        quedan -= n;
    }
    return true;
}

// Copies origen to destino through a temporary name (solo_nuevo: only while
// nothing stands under destino), with origen's time, so that the update's
// comparisons with the service's files see the copy as old as what it copies.
bool CopiarArchivo(const std::string& origen, const std::string& destino, bool solo_nuevo, std::uint64_t& hash,
                   int& error)
{
    ArchivoLectura f;
    if (!f.Abrir(origen, std::size_t(1) << 40)) {
        error = EIO;
        return false;
    }
    CrearCarpetas(CarpetaDe(destino));
    ArchivoEnCurso a(destino);
    std::vector<unsigned char> trozo(std::size_t(1) << 20);
    hash = kFnvInicio;
    for (std::size_t quedan = f.Tamano(); quedan > 0;) {
        const std::size_t n = std::min(quedan, trozo.size());
        if (!f.Leer(trozo.data(), n)) {
            error = EIO;
            return false;
        }
        if (!a.Escribir(trozo.data(), n))
            break;
        hash = Fnv(hash, trozo.data(), n);
        quedan -= n;
    }
    if (!a.Terminar(solo_nuevo)) {
        error = a.Error();
        return false;
    }
    const HuellaArchivo h = f.Huella();
    const timespec tiempos[2] = {{0, UTIME_OMIT},
                                 {time_t(h.modificado_ns / 1000000000), long(h.modificado_ns % 1000000000)}};
    ::utimensat(AT_FDCWD, destino.c_str(), tiempos, AT_SYMLINK_NOFOLLOW);
    return true;
}

Registro LeerRegistro(const std::string& ruta)
{
    Registro r;
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta, datos))
        return r;
    std::istringstream in(std::string(datos.begin(), datos.end()));
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::istringstream l(linea);
        Copia c;
        std::string hash, nombre;
        if (!(l >> c.tamano >> c.modificado_ns >> hash) || !(l.get() == '\t') || !std::getline(l, nombre) ||
            nombre.empty())
            continue;
        c.hash = std::strtoull(hash.c_str(), nullptr, 16);
        r[nombre] = c;
    }
    return r;
}

bool GuardarRegistro(const std::string& ruta, const Registro& r, const std::string& origen)
{
    std::ostringstream out;
    out << "# Brovena: what came from " << origen << " (size, time, hash, file)\n";
    for (const auto& [nombre, c] : r) {
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(c.hash));
        out << c.tamano << ' ' << c.modificado_ns << ' ' << hash << '\t' << nombre << '\n';
    }
    return GuardarArchivo(ruta, out.str());
}

// The ordinary files under carpeta/relativa (hidden ones, links and names
// with control characters left out), as paths relative to carpeta.
void Recorrer(const std::string& carpeta, const std::string& relativa, int niveles, std::vector<std::string>& r)
{
    DIR* d = ::opendir((carpeta + relativa).c_str());
    if (!d)
        return;
    std::vector<std::string> dentro;
    while (dirent* e = ::readdir(d)) {
        const std::string nombre = e->d_name;
        if (nombre.empty() || nombre[0] == '.' || !NombreLocalSeguro(nombre))
            continue;
        const std::string rel = relativa + "/" + nombre;
        struct stat st {};
        if (::lstat((carpeta + rel).c_str(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode))
            r.push_back(rel);
        else if (S_ISDIR(st.st_mode) && niveles > 1)
            dentro.push_back(rel);
    }
    ::closedir(d);
    for (const std::string& c : dentro)
        Recorrer(carpeta, c, niveles - 1, r);
}

bool Cifras(std::string_view s, std::size_t desde, std::size_t n)
{
    if (s.size() < desde + n)
        return false;
    for (std::size_t i = desde; i < desde + n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// "Qu<ss><jj><L><nn>.prq" (L one of SDRCM) or "QuG<ss><jj><L><nn>.prq" (L one
// of SMR): the prefix up to the letter, and the number.
bool NombreApuesta(std::string_view nombre, std::string& prefijo, int& numero)
{
    const bool quinigol = nombre.substr(0, 3) == "QuG";
    const std::size_t letra = quinigol ? 7 : 6;
    if (nombre.substr(0, 2) != "Qu" || !Cifras(nombre, letra - 4, 4) || nombre.size() < letra + 1 + 2 + 4 ||
        nombre.substr(nombre.size() - 4) != ".prq")
        return false;
    const char l = nombre[letra];
    if (std::string_view(quinigol ? "SMR" : "SDRCM").find(l) == std::string_view::npos)
        return false;
    const std::string_view cifras = nombre.substr(letra + 1, nombre.size() - 4 - letra - 1);
    if (!Cifras(cifras, 0, cifras.size()) || cifras.size() > 5)
        return false;
    numero = std::stoi(std::string(cifras));
    if (numero < 1 || DosDigitos(numero) != cifras)
        return false;
    prefijo = std::string(nombre.substr(0, letra + 1));
    return true;
}

std::string_view Nombre(std::string_view ruta)
{
    const std::size_t b = ruta.rfind('/');
    return b == std::string_view::npos ? ruta : ruta.substr(b + 1);
}

bool Empieza(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool Acaba(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

// A user index whose every entry is 0 holds no reduction: there is nothing of
// the player's in it.
bool IndiceVacio(const std::string& ruta)
{
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta, datos, 4096))
        return false;
    for (std::uint8_t b : datos)
        if (b != 0)
            return false;
    return true;
}

class Traspaso {
public:
    Traspaso(const CarpetasPrograma& c, PreparacionCarpeta& r)
        : origen_(c.distribuida), destino_(c.jugador), r_(r), registro_(LeerRegistro(c.jugador + kRegistro))
    {
    }

    void Archivo(const std::string& rel);
    bool Terminar()
    {
        return !cambiado_ || GuardarRegistro(destino_ + kRegistro, registro_, origen_);
    }

private:
    // Whether a bet of the same letter with the same bytes as desde stands in
    // the folder of hacia, under any number.
    bool ApuestaPresente(const std::string& desde, const std::string& hacia, const std::string& prefijo,
                         const HuellaArchivo& h);
    // Copies rel to another name of the player's folder (a bet, under the
    // next free number of its letter), unless that bet is there already.
    void OtraApuesta(const std::string& rel, const std::string& prefijo, const HuellaArchivo& h);
    void Anotar(const std::string& rel, const HuellaArchivo& h, std::uint64_t hash)
    {
        registro_[rel] = {h.tamano, h.modificado_ns, hash};
        cambiado_ = true;
    }
    void Contar(const std::string& rel, bool copiado)
    {
        const bool propio = EsArchivoDelJugador(rel);
        r_.copiados += copiado ? 1 : 0;
        r_.traidos += copiado && propio ? 1 : 0;
        r_.dejados += !copiado && propio ? 1 : 0;
    }
    void Fallo(const std::string& rel, int error)
    {
        if (!r_.bien)
            return;
        r_.bien = false;
        r_.error = "No se ha podido copiar " + rel.substr(1) + " en la carpeta de datos " + destino_ + ": " +
                   CausaFallo(error) + "..";
    }

    std::string origen_, destino_;
    PreparacionCarpeta& r_;
    Registro registro_;
    bool cambiado_ = false;
};

void Traspaso::Archivo(const std::string& rel)
{
    const std::string desde = origen_ + rel.substr(1), hacia = destino_ + rel.substr(1);
    const HuellaArchivo h = HuellaDe(desde);
    if (!h.Valida())
        return;
    const auto visto = registro_.find(rel);
    const bool anotado = visto != registro_.end();
    if (anotado && visto->second.tamano == h.tamano && visto->second.modificado_ns == h.modificado_ns)
        return; // as it was when it was last seen
    std::string prefijo;
    int numero = 0;
    const bool apuesta = NombreApuesta(Nombre(rel), prefijo, numero);
    std::uint64_t hash = 0;
    int error = 0;
    if (apuesta && !anotado && ApuestaPresente(desde, hacia, prefijo, h)) {
        Anotar(rel, h, 0);
        return; // the same bet is there already, under its number or another
    }
    struct stat st {};
    if (::lstat(hacia.c_str(), &st) != 0) {
        // Never there, or removed by the player since it came: only the first is copied.
        if (anotado)
            return;
        if (!CopiarArchivo(desde, hacia, true, hash, error)) {
            if (!NombreOcupado(hacia))
                Fallo(rel, error);
            return;
        }
        Anotar(rel, h, hash);
        Contar(rel, true);
        return;
    }
    std::uint64_t hash_origen = 0, hash_destino = 0;
    if (!S_ISREG(st.st_mode) || !HashArchivo(desde, hash_origen) || !HashArchivo(hacia, hash_destino)) {
        Anotar(rel, h, hash_origen);
        Contar(rel, false);
        return;
    }
    if (hash_origen == hash_destino && std::int64_t(st.st_size) == h.tamano) {
        Anotar(rel, h, hash_origen);
        return;
    }
    if (apuesta) {
        // A saved bet is never replaced: another bet takes another number.
        OtraApuesta(rel, prefijo, h);
        Anotar(rel, h, hash_origen);
        return;
    }
    if (anotado && hash_destino == visto->second.hash) {
        // Still the copy that came: the newer shipped one replaces it.
        if (!CopiarArchivo(desde, hacia, false, hash, error)) {
            Fallo(rel, error);
            return;
        }
        Anotar(rel, h, hash);
        Contar(rel, true);
        return;
    }
    // Changed in the player's folder, or the player's own already: it stays.
    Anotar(rel, h, hash_origen);
    Contar(rel, false);
}

bool Traspaso::ApuestaPresente(const std::string& desde, const std::string& hacia, const std::string& prefijo,
                               const HuellaArchivo& h)
{
    const std::string carpeta = CarpetaDe(hacia);
    std::uint64_t hash_origen = 0;
    if (!HashArchivo(desde, hash_origen))
        return false;
    for (int n : ListarNumerados(carpeta, prefijo, ".prq").legibles) {
        const std::string ruta = carpeta + "/" + prefijo + DosDigitos(n) + ".prq";
        std::uint64_t hash = 0;
        if (TamanoArchivo(ruta) == h.tamano && HashArchivo(ruta, hash) && hash == hash_origen)
            return true;
    }
    return false;
}

void Traspaso::OtraApuesta(const std::string& rel, const std::string& prefijo, const HuellaArchivo& h)
{
    const std::string carpeta = CarpetaDe(destino_ + rel.substr(1));
    if (ApuestaPresente(origen_ + rel.substr(1), destino_ + rel.substr(1), prefijo, h))
        return;
    int siguiente = 1;
    for (int n : ListarNumerados(carpeta, prefijo, ".prq").legibles)
        siguiente = std::max(siguiente, n + 1);
    for (int intentos = 0; intentos < 1000; ++intentos, ++siguiente) {
        const std::string ruta = carpeta + "/" + prefijo + DosDigitos(siguiente) + ".prq";
        if (NombreOcupado(ruta))
            continue;
        std::uint64_t hash = 0;
        int error = 0;
        if (CopiarArchivo(origen_ + rel.substr(1), ruta, true, hash, error)) {
            Contar(rel, true);
            return;
        }
        if (!NombreOcupado(ruta)) {
            Fallo(rel, error);
            return;
        }
    }
}

std::mutex& CerrojoAviso()
{
    static std::mutex m;
    return m;
}
std::string& Aviso()
{
    static std::string a;
    return a;
}

} // namespace

bool EsArchivoDelJugador(std::string_view rel)
{
    if (!rel.empty() && rel[0] == '/')
        rel.remove_prefix(1);
    const std::string_view nombre = Nombre(rel);
    std::string prefijo;
    int numero = 0;
    if (Empieza(rel, "Rdc/"))
        return Empieza(nombre, "RedUser") || Empieza(nombre, "ApstusR");
    if (!Empieza(rel, "Dat/"))
        return false;
    if (Empieza(rel, "Dat/Filtros/") || NombreApuesta(nombre, prefijo, numero))
        return true;
    const std::string_view dentro = rel.substr(4);
    if (dentro == nombre) // straight in Dat/
        return (Empieza(nombre, "Fact") && Acaba(nombre, ".prq")) || Empieza(nombre, "CordePrint") ||
               nombre == "LastDescarga.dat";
    return nombre == "InformeQ.xml" || (Empieza(nombre, "PreTQ") && Acaba(nombre, ".xml")) ||
           Acaba(nombre, "UPrm.prq");
}

PreparacionCarpeta PrepararCarpetaJugador(const CarpetasPrograma& c)
{
    PreparacionCarpeta r;
    if (!c.Separadas())
        return r;
    const std::string j = c.jugador.substr(0, c.jugador.size() - 1);
    for (const std::string& carpeta : {j + "/Dat", j + "/" + kNiveles[0], j + "/" + kNiveles[1], j + "/" + kNiveles[2]})
        if (!CrearCarpetas(carpeta)) {
            r.bien = false;
            r.error = "No se puede crear la carpeta de datos " + j + ": " + CausaFallo(errno) + "..";
            return r;
        }
    std::vector<std::string> archivos;
    Recorrer(c.distribuida, "/Dat", kNivelesDat, archivos);
    for (const char* nivel : kNiveles)
        Recorrer(c.distribuida, std::string("/") + nivel, 1, archivos);
    Traspaso t(c, r);
    for (const std::string& rel : archivos) {
        const std::string sin_barra = rel.substr(1);
        if (EsArchivoDistribuido(sin_barra))
            continue;
        // Of the library's folders only the player's reductions come.
        if (Empieza(sin_barra, "Rdc/") &&
            (!EsArchivoDelJugador(sin_barra) || IndiceVacio(c.distribuida + sin_barra)))
            continue;
        t.Archivo(rel);
    }
    if (!t.Terminar() && r.bien) {
        r.bien = false;
        r.error = "No se puede escribir en la carpeta de datos " + j + ": " + CausaFallo(errno) + "..";
    }
    if (r.traidos > 0) {
        const std::string antes = c.distribuida.substr(0, c.distribuida.size() - 1);
        r.aviso = "Sus apuestas y demas archivos propios de la carpeta " + antes + " (" + std::to_string(r.traidos) +
                  ") se han copiado a su carpeta de datos " + j + ", donde el programa los guarda desde ahora; en " +
                  antes + " siguen tambien.";
        if (r.dejados > 0)
            r.aviso += " " + std::to_string(r.dejados) +
                       " archivos que su carpeta de datos ya tenia con otro contenido se han dejado en ella como "
                       "estaban.";
    }
    return r;
}

bool CarpetaJugadorHecha(const CarpetasPrograma& c)
{
    return !c.Separadas() || ExisteArchivo(c.jugador + kRegistro);
}

std::string TomarAvisoCarpeta()
{
    std::lock_guard<std::mutex> l(CerrojoAviso());
    std::string a;
    a.swap(Aviso());
    return a;
}

void PonerAvisoCarpeta(std::string aviso)
{
    std::lock_guard<std::mutex> l(CerrojoAviso());
    Aviso() = std::move(aviso);
}

} // namespace brovena
