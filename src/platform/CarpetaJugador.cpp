#include "platform/CarpetaJugador.h"

#include "platform/Archivos.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace brovena {
namespace {

constexpr const char* kRegistro = ".copias";
// In the shipped folder: the player's files an earlier folder's start brought
// in, per player's folder; the files the build's tools wrote; what they kept
// of an earlier version's player (with what a kept results base held as it
// came).
constexpr const char* kTraidos = ".traidos";
constexpr const char* kGenerados = ".generados";
constexpr const char* kAnteriores = ".anteriores";
constexpr const char* kLlegadaAnterior = ".anteriores/.llegada";
// The matchday files a kept results base was typed against.
constexpr const char* kJornadasAnterior = ".anteriores/.jornadas";
// Dat/T<ss>/... and Dat/Filtros/... are the deepest folders of Dat.
constexpr int kNivelesDat = 3;
constexpr const char* kNiveles[3] = {"Rdc/AlXIII", "Rdc/AlXII", "Rdc/AlXI"};
// The largest file copied is a saved system of the player's (some 67 MB at
// 3^14 columns); a season's files are of some kilobytes.
constexpr std::size_t kLimite = std::size_t(256) << 20;

// What came of one file: the file it came from as it was then and the hash of
// the bytes that came.
struct Copia {
    std::int64_t tamano = -1;
    std::int64_t modificado_ns = 0;
    std::uint64_t hash = 0;
};
using Registro = std::map<std::string, Copia>;

bool MismoArchivo(const Copia& c, const HuellaArchivo& h)
{
    return c.tamano == h.tamano && c.modificado_ns == h.modificado_ns;
}

std::uint64_t HashDe(const std::vector<std::uint8_t>& d)
{
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : d) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

std::int64_t Ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// "<size> <time> <hash>" at the start of a line of a record.
bool LeerCopia(std::istringstream& l, Copia& c)
{
    std::string hash;
    if (!(l >> c.tamano >> c.modificado_ns >> hash))
        return false;
    c.hash = std::strtoull(hash.c_str(), nullptr, 16);
    return true;
}

std::string TextoCopia(const Copia& c)
{
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(c.hash));
    return std::to_string(c.tamano) + ' ' + std::to_string(c.modificado_ns) + ' ' + hash;
}

// Each line of a record file but its comments.
void LeerLineas(const std::string& ruta, const std::function<void(std::istringstream&)>& linea)
{
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta, datos))
        return;
    std::istringstream in(std::string(datos.begin(), datos.end()));
    std::string texto;
    while (std::getline(in, texto))
        if (!texto.empty() && texto[0] != '#') {
            std::istringstream l(texto);
            linea(l);
        }
}

Registro LeerRegistro(const std::string& ruta)
{
    Registro r;
    LeerLineas(ruta, [&r](std::istringstream& l) {
        Copia c;
        std::string nombre;
        if (LeerCopia(l, c) && l.get() == '\t' && std::getline(l, nombre) && !nombre.empty())
            r[nombre] = c;
    });
    return r;
}

bool GuardarRegistro(const std::string& ruta, const Registro& r, const std::string& cabecera)
{
    std::ostringstream out;
    out << "# Brovena: " << cabecera << " (size, time, hash, file)\n";
    for (const auto& [nombre, c] : r)
        out << TextoCopia(c) << '\t' << nombre << '\n';
    return GuardarArchivo(ruta, out.str());
}

// .traidos: for each player's folder, each of the player's files of this
// folder it weighed: brought in ('T'), left out for the player's folder's
// own ('D') or being brought ('P', a bet), and whether the player was told.
struct Traido {
    Copia copia;
    char estado = 'T';
    bool dicho = false;
};
using Traidos = std::map<std::pair<std::string, std::string>, Traido>;

Traidos LeerTraidos(const std::string& ruta)
{
    Traidos t;
    LeerLineas(ruta, [&t](std::istringstream& l) {
        Traido x;
        std::string marca, jugador, nombre;
        if (!LeerCopia(l, x.copia) || !(l >> marca) || marca.size() != 2 || l.get() != '\t' ||
            !std::getline(l, jugador, '\t') || !std::getline(l, nombre) || nombre.empty())
            return;
        x.estado = marca[0];
        x.dicho = marca[1] == '1';
        t[{jugador, nombre}] = x;
    });
    return t;
}

bool GuardarTraidos(const std::string& ruta, const Traidos& t)
{
    std::ostringstream out;
    out << "# Brovena: the player's files of this folder brought to a player's folder (T), left (D) or being "
           "brought (P), told (1)\n";
    for (const auto& [clave, x] : t)
        out << TextoCopia(x.copia) << ' ' << x.estado << (x.dicho ? '1' : '0') << '\t' << clave.first << '\t'
            << clave.second << '\n';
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

ResultadosDeLiga& Derivacion()
{
    static ResultadosDeLiga d;
    return d;
}

// The season of a results base's name ("BDQui25.prq", "BDQuiG25.prq").
int TemporadaDeBase(std::string_view nombre)
{
    const std::size_t desde = Empieza(nombre, "BDQuiG") ? 6 : 5;
    int t = 0;
    for (std::size_t i = desde; i < nombre.size() && nombre[i] >= '0' && nombre[i] <= '9'; ++i)
        t = t * 10 + (nombre[i] - '0');
    return t;
}

// A results base as its season's league files in carpeta_dat give it (what
// came with them); nothing for another kind, or without the program's rule.
std::optional<std::vector<std::uint8_t>> LlegadaSegunLiga(TipoFundible tipo, std::string_view rel,
                                                          const std::string& carpeta_dat)
{
    if ((tipo != TipoFundible::ResultadosQuiniela && tipo != TipoFundible::ResultadosQuiniGol) || !Derivacion())
        return std::nullopt;
    return Derivacion()(carpeta_dat, TemporadaDeBase(Nombre(rel)), tipo == TipoFundible::ResultadosQuiniela);
}

// Where the matches of a results base's matchdays went: each matchday file of
// the season in antes (the folder of the base the player has) against the
// same file in despues (the newer base's); a matchday whose files are not both
// there keeps its places.
PlazasTemporada PlazasDeTemporada(TipoFundible tipo, std::string_view rel, const std::string& antes,
                                  const std::string& despues)
{
    PlazasTemporada r;
    if (tipo != TipoFundible::ResultadosQuiniela && tipo != TipoFundible::ResultadosQuiniGol)
        return r;
    const bool quiniela = tipo == TipoFundible::ResultadosQuiniela;
    const std::string ss = DosDigitos(TemporadaDeBase(Nombre(rel)));
    for (int j = 1; j <= 99; ++j) {
        const std::string nombre = (quiniela ? "Qu" : "QuG") + ss + DosDigitos(j) + ".prq";
        std::vector<std::uint8_t> a, d;
        if (!ExisteArchivoExacto(antes, nombre) || !ExisteArchivoExacto(despues, nombre) ||
            !LeerArchivo(antes + "/" + nombre, a, kLimite) || !LeerArchivo(despues + "/" + nombre, d, kLimite))
            continue;
        if (auto p = PlazasPartidos(quiniela, a, d))
            r[j] = std::move(*p);
    }
    return r;
}

// What the player is told of a merge that met a damaged file of theirs (in
// the folder carpeta) or could not carry something of theirs to its match.
std::string TextoFusion(const std::string& carpeta, const std::string& rel, const InformeFusion& informe)
{
    const std::string archivo = rel.substr(1);
    std::string t;
    if (informe.danada)
        t = "Su archivo " + carpeta + archivo +
            " no se podia leer entero (cortado o con datos que no son resultados): se ha puesto al dia con el de "
            "esta version, con los resultados que usted tecleo en lo que se podia leer.";
    for (const InformeFusion::SinLugar& s : informe.sin_lugar) {
        if (!t.empty())
            t += " ";
        const std::string partido = s.local + " - " + s.visitante;
        if (s.bandera)
            t += "La marca de otras competiciones de " + partido + " (" + archivo +
                 ") no se ha conservado: la nueva version de la jornada no tiene ese partido.";
        else
            t += "El resultado que tecleo para " + partido + " (jornada " + std::to_string(s.jornada) + ", " +
                 archivo + ") no se ha conservado: la nueva version de la jornada no tiene ese partido.";
    }
    return t;
}

// Writes a file that is not part of a batch (a bet, one at a time), through a
// temporary name with its time, only while nothing stands under its name.
bool CopiarSolo(const std::string& destino, const std::vector<std::uint8_t>& datos, std::int64_t tiempo_ns,
                int& error)
{
    CrearCarpetas(CarpetaDe(destino));
    ArchivoEnCurso a(destino);
    a.PonerTiempo(tiempo_ns);
    if (a.Escribir(datos.data(), datos.size()) && a.Terminar(true))
        return true;
    error = a.Error();
    return false;
}

class Traspaso {
public:
    Traspaso(const CarpetasPrograma& c, PreparacionCarpeta& r)
        : origen_(c.distribuida), destino_(c.jugador), r_(r), registro_(LeerRegistro(c.jugador + kRegistro)),
          traidos_(LeerTraidos(c.distribuida + kTraidos))
    {
    }

    // A file the build's tools kept of an earlier version's player
    // (.anteriores/<rel>).
    void Anterior(const std::string& rel);
    // A kind of file that ships.
    void Distribuido(const std::string& rel);
    // One of the player's own kinds, in an earlier version's folder.
    void DelJugador(const std::string& rel);
    // Writes what the walk found to copy, all put in place together; the
    // build folder's record holds the bets on their way before the first is
    // put in place, so a start killed among them leaves the next start the
    // record of what it was bringing.
    void Ejecutar(const std::function<void(const ProgresoCarpeta&)>& progreso);
    // The records; false when the player's folder's cannot be written.
    bool Terminar();
    // What the player is still to be told of.
    void Contar();
    // What the merges put in place told (damaged files, what found no place).
    const std::vector<std::string>& AvisosFusion() const { return avisos_fusion_; }

private:
    struct Escritura {
        std::string rel, destino;
        std::string origen; // read when it is written; else datos
        std::vector<std::uint8_t> datos;
        std::int64_t tiempo_ns = 0;
        bool solo_nuevo = true;
        std::function<void(std::uint64_t hash)> hecho;
        std::string prefijo; // a bet's: its name up to its letter
    };
    // The bets of one letter of a matchday in the player's folder, read once:
    // the numbers taken (those there and those this start gives) and by the
    // hash of their bytes, those there (true) and those on their way.
    struct Letra {
        std::set<int> numeros;
        std::multimap<std::uint64_t, std::pair<int, bool>> hashes;
    };

    void Anotar(const std::string& rel, const HuellaArchivo& h, std::uint64_t hash)
    {
        registro_[rel] = {h.tamano, h.modificado_ns, hash};
        cambiado_ = true;
    }
    const Traido* Visto(const std::string& rel) const
    {
        const auto t = traidos_.find({destino_, rel});
        return t == traidos_.end() ? nullptr : &t->second;
    }
    void Notar(const std::string& rel, const HuellaArchivo& h, std::uint64_t hash, char estado, bool dicho)
    {
        traidos_[{destino_, rel}] = {{h.tamano, h.modificado_ns, hash}, estado, dicho};
        traidos_cambiados_ = true;
    }
    void Fallo(const std::string& rel, int error)
    {
        if (!r_.bien)
            return;
        r_.bien = false;
        r_.error = "No se ha podido copiar " + rel.substr(1) + " en la carpeta de datos " + destino_ + ": " +
                   CausaFallo(error) + "..";
    }
    Letra& LetraDe(const std::string& carpeta, const std::string& prefijo);
    // Whether a bet of the same letter with these bytes stands in the folder
    // of hacia, under any number, or is on its way there.
    bool ApuestaPresente(const std::vector<std::uint8_t>& datos, const std::string& hacia,
                         const std::string& prefijo);
    // Where a bet goes: its own name, or the next free number of its letter
    // when another bet has that name.
    std::string DestinoApuesta(const std::string& hacia, const std::string& prefijo, int numero,
                               std::uint64_t hash);
    // A bet whose name was taken while the batch was written, copied alone
    // under the next free number.
    bool CopiarApuesta(const std::string& rel, const std::vector<std::uint8_t>& datos, const std::string& prefijo,
                       std::int64_t tiempo_ns);

    std::string origen_, destino_;
    PreparacionCarpeta& r_;
    Registro registro_;
    Traidos traidos_;
    bool cambiado_ = false, traidos_cambiados_ = false, apuestas_en_camino_ = false;
    std::vector<Escritura> escrituras_;
    std::set<std::string> programados_;
    std::map<std::string, Letra> letras_;
    std::vector<std::string> avisos_fusion_;
};

void Traspaso::Anterior(const std::string& rel)
{
    const std::string clave = std::string("/") + kAnteriores + rel;
    const std::string guardada = origen_ + kAnteriores + rel;
    const HuellaArchivo hk = HuellaDe(guardada);
    std::vector<std::uint8_t> suya;
    const Traido* t = Visto(clave);
    if (!hk.Valida() || (t && MismoArchivo(t->copia, hk)) || !LeerArchivo(guardada, suya, kLimite))
        return;
    const std::string desde = origen_ + rel.substr(1), hacia = destino_ + rel.substr(1);
    const HuellaArchivo h = HuellaDe(desde);
    std::vector<std::uint8_t> nueva;
    const bool hay_nueva = h.Valida() && LeerArchivo(desde, nueva, kLimite);
    const std::uint64_t hash_suya = HashDe(suya), hash_nueva = hay_nueva ? HashDe(nueva) : 0;
    const auto visto = registro_.find(rel);
    struct stat st {};
    const bool hay = ::lstat(hacia.c_str(), &st) == 0;
    if (!hay && visto != registro_.end()) {
        // Removed by the player since it came: not brought back.
        Notar(clave, hk, hash_suya, 'D', true);
        return;
    }
    // What comes: the player's copy, with what ships now where the player
    // typed nothing.
    std::vector<std::uint8_t> traer = suya;
    std::int64_t tiempo_ns = hk.modificado_ns;
    const TipoFundible tipo = TipoArchivoFundible(rel);
    std::string aviso;
    if (hay_nueva && tipo != TipoFundible::Ninguno) {
        std::vector<std::uint8_t> llegada;
        const bool hay_llegada = LeerArchivo(origen_ + kLlegadaAnterior + rel, llegada, kLimite);
        // Where its matches went: the matchday files it was typed against,
        // kept with it, against those that ship now.
        const PlazasTemporada plazas =
            PlazasDeTemporada(tipo, rel, CarpetaDe(origen_ + kJornadasAnterior + rel), CarpetaDe(desde));
        InformeFusion informe;
        if (auto f = FundirArchivo(tipo, hay_llegada ? &llegada : nullptr, suya, nueva, &plazas, &informe)) {
            traer = std::move(*f);
            tiempo_ns = Ahora();
            aviso = TextoFusion(destino_, rel, informe);
        }
    }
    auto hecho = [this, rel, clave, h, hk, hay_nueva, hash_suya, hash_nueva, aviso] {
        if (hay_nueva)
            Anotar(rel, h, hash_nueva);
        Notar(clave, hk, hash_suya, 'T', false);
        if (!aviso.empty())
            avisos_fusion_.push_back(aviso);
    };
    if (hay) {
        std::vector<std::uint8_t> actual;
        const bool legible = S_ISREG(st.st_mode) && LeerArchivo(hacia, actual, kLimite);
        if (legible && actual == traer) {
            hecho(); // brought by a start killed before it recorded it
            return;
        }
        // Only over a copy of what ships, as it came.
        const bool como_vino = legible && ((hay_nueva && actual == nueva) ||
                                           (visto != registro_.end() && HashDe(actual) == visto->second.hash));
        if (!como_vino) {
            Notar(clave, hk, hash_suya, 'D', false);
            return;
        }
    }
    programados_.insert(rel);
    escrituras_.push_back(
        {rel, hacia, {}, std::move(traer), tiempo_ns, !hay, [hecho](std::uint64_t) { hecho(); }, {}});
}

void Traspaso::Distribuido(const std::string& rel)
{
    if (programados_.count(rel))
        return;
    const std::string desde = origen_ + rel.substr(1), hacia = destino_ + rel.substr(1);
    const HuellaArchivo h = HuellaDe(desde);
    if (!h.Valida())
        return;
    const auto visto = registro_.find(rel);
    const bool anotado = visto != registro_.end();
    if (anotado && MismoArchivo(visto->second, h))
        return; // as it was when it was last seen
    auto anotar = [this, rel, h](std::uint64_t hash) { Anotar(rel, h, hash); };
    struct stat st {};
    if (::lstat(hacia.c_str(), &st) != 0) {
        // Never there, or removed by the player since it came: only the first is copied.
        if (!anotado)
            escrituras_.push_back({rel, hacia, desde, {}, h.modificado_ns, true, anotar, {}});
        return;
    }
    std::vector<std::uint8_t> nueva, suya;
    if (!S_ISREG(st.st_mode) || !LeerArchivo(desde, nueva, kLimite) || !LeerArchivo(hacia, suya, kLimite)) {
        Anotar(rel, h, 0);
        return;
    }
    const std::uint64_t hash_nueva = HashDe(nueva);
    if (nueva == suya) {
        Anotar(rel, h, hash_nueva);
        return;
    }
    if (anotado && HashDe(suya) == visto->second.hash) {
        // Still the copy that came: the newer shipped one replaces it.
        escrituras_.push_back({rel, hacia, {}, std::move(nueva), h.modificado_ns, false, anotar, {}});
        return;
    }
    // Changed in the player's folder since it came: of a file the player
    // types into, the newer copy comes with what the player typed.
    const TipoFundible tipo = TipoArchivoFundible(rel);
    if (tipo != TipoFundible::Ninguno) {
        const auto llegada = LlegadaSegunLiga(tipo, rel, destino_ + "Dat");
        // The player's matchday files are still as they were: all is put in
        // place once the walk is done.
        const PlazasTemporada plazas = PlazasDeTemporada(tipo, rel, CarpetaDe(hacia), CarpetaDe(desde));
        InformeFusion informe;
        auto fundida = FundirArchivo(tipo, llegada ? &*llegada : nullptr, suya, nueva, &plazas, &informe);
        if (fundida && *fundida != suya) {
            const std::string aviso = TextoFusion(destino_, rel, informe);
            escrituras_.push_back({rel, hacia, {}, std::move(*fundida), Ahora(), false,
                                   [this, anotar, hash_nueva, aviso](std::uint64_t) {
                                       anotar(hash_nueva);
                                       if (!aviso.empty())
                                           avisos_fusion_.push_back(aviso);
                                   },
                                   {}});
            return;
        }
    }
    // Otherwise it stays as the player has it.
    Anotar(rel, h, hash_nueva);
}

void Traspaso::DelJugador(const std::string& rel)
{
    const std::string desde = origen_ + rel.substr(1), hacia = destino_ + rel.substr(1);
    const HuellaArchivo h = HuellaDe(desde);
    const Traido* t = Visto(rel);
    const bool pendiente = t && t->estado == 'P' && MismoArchivo(t->copia, h);
    if (!h.Valida() || (t && !pendiente && MismoArchivo(t->copia, h)))
        return; // weighed for this player's folder already
    const auto visto = registro_.find(rel);
    const bool anotado = visto != registro_.end();
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(desde, datos, kLimite))
        return;
    const std::uint64_t hash = HashDe(datos);
    if (anotado && MismoArchivo(visto->second, h)) {
        // Weighed by a start that kept no record here, and told then.
        Notar(rel, h, hash, 'T', true);
        return;
    }
    std::string prefijo;
    int numero = 0;
    auto traido = [this, rel, h, hash](std::uint64_t) { Notar(rel, h, hash, 'T', false); };
    if (NombreApuesta(Nombre(rel), prefijo, numero)) {
        // A bet there already: the player's own (nothing to tell), or brought
        // by a start killed before it told it (on its way then). Otherwise it
        // comes, on its way until it is in place.
        if (ApuestaPresente(datos, hacia, prefijo)) {
            Notar(rel, h, hash, 'T', !pendiente);
            return;
        }
        Notar(rel, h, hash, 'P', false);
        apuestas_en_camino_ = true;
        // (Read again as it is written: a saved system is of tens of megabytes.)
        Escritura e{rel, DestinoApuesta(hacia, prefijo, numero, hash), desde, {}, h.modificado_ns, true, traido,
                    prefijo};
        escrituras_.push_back(std::move(e));
        return;
    }
    struct stat st {};
    if (::lstat(hacia.c_str(), &st) != 0) {
        if (anotado || t)
            Notar(rel, h, hash, 'D', true); // removed by the player since it came
        else
            escrituras_.push_back({rel, hacia, desde, {}, h.modificado_ns, true, traido, {}});
        return;
    }
    std::vector<std::uint8_t> suya;
    const bool igual = S_ISREG(st.st_mode) && LeerArchivo(hacia, suya, kLimite) && suya == datos;
    Notar(rel, h, hash, igual ? 'T' : 'D', false);
}

Traspaso::Letra& Traspaso::LetraDe(const std::string& carpeta, const std::string& prefijo)
{
    const auto [l, nueva] = letras_.try_emplace(carpeta + "/" + prefijo);
    if (nueva)
        for (int n : ListarNumerados(carpeta, prefijo, ".prq").legibles) {
            std::vector<std::uint8_t> d;
            l->second.numeros.insert(n);
            if (LeerArchivo(carpeta + "/" + prefijo + DosDigitos(n) + ".prq", d, kLimite))
                l->second.hashes.insert({HashDe(d), {n, true}});
        }
    return l->second;
}

bool Traspaso::ApuestaPresente(const std::vector<std::uint8_t>& datos, const std::string& hacia,
                               const std::string& prefijo)
{
    const std::string carpeta = CarpetaDe(hacia);
    const Letra& l = LetraDe(carpeta, prefijo);
    const auto [desde, hasta] = l.hashes.equal_range(HashDe(datos));
    for (auto i = desde; i != hasta; ++i) {
        std::vector<std::uint8_t> otra;
        if (!i->second.second ||
            (LeerArchivo(carpeta + "/" + prefijo + DosDigitos(i->second.first) + ".prq", otra, kLimite) &&
             otra == datos))
            return true;
    }
    return false;
}

std::string Traspaso::DestinoApuesta(const std::string& hacia, const std::string& prefijo, int numero,
                                     std::uint64_t hash)
{
    const std::string carpeta = CarpetaDe(hacia);
    Letra& l = LetraDe(carpeta, prefijo);
    auto ruta = [&](int n) { return carpeta + "/" + prefijo + DosDigitos(n) + ".prq"; };
    int n = numero;
    if (l.numeros.count(n) || NombreOcupado(ruta(n)))
        for (n = l.numeros.empty() ? 1 : *l.numeros.rbegin() + 1; NombreOcupado(ruta(n)); ++n) {
        }
    l.numeros.insert(n);
    l.hashes.insert({hash, {n, false}});
    return ruta(n);
}

bool Traspaso::CopiarApuesta(const std::string& rel, const std::vector<std::uint8_t>& datos,
                             const std::string& prefijo, std::int64_t tiempo_ns)
{
    const std::string carpeta = CarpetaDe(destino_ + rel.substr(1));
    int siguiente = 0;
    for (int intentos = 0; intentos < 1000; ++intentos) {
        // Its own name first; then the number after the last of its letter.
        std::string ruta = destino_ + rel.substr(1);
        if (intentos > 0) {
            if (siguiente == 0) {
                siguiente = 1;
                for (int n : ListarNumerados(carpeta, prefijo, ".prq").legibles)
                    siguiente = std::max(siguiente, n + 1);
            }
            ruta = carpeta + "/" + prefijo + DosDigitos(siguiente++) + ".prq";
        }
        if (NombreOcupado(ruta))
            continue;
        int error = 0;
        if (CopiarSolo(ruta, datos, tiempo_ns, error)) {
            ++r_.copiados;
            return true;
        }
        if (!NombreOcupado(ruta)) {
            Fallo(rel, error);
            return false;
        }
    }
    return false;
}

void Traspaso::Ejecutar(const std::function<void(const ProgresoCarpeta&)>& progreso)
{
    const int total = int(escrituras_.size());
    if (total == 0)
        return;
    LoteArchivos lote;
    std::vector<Escritura*> puestas;
    std::vector<std::uint64_t> hashes;
    for (int i = 0; i < total; ++i) {
        Escritura& e = escrituras_[std::size_t(i)];
        if (!e.origen.empty() && !LeerArchivo(e.origen, e.datos, kLimite)) {
            Fallo(e.rel, EIO);
        } else if (!lote.Anadir(e.destino, e.datos.data(), e.datos.size(), e.tiempo_ns, e.solo_nuevo)) {
            Fallo(e.rel, errno);
        } else {
            puestas.push_back(&e);
            hashes.push_back(HashDe(e.datos));
        }
        e.datos = {};
        if (progreso)
            progreso({i + 1, total, false});
    }
    const auto guardando = [&progreso, total] {
        if (progreso)
            progreso({total, total, true});
    };
    const std::vector<int> hechos = lote.Colocar(
        [this] {
            if (apuestas_en_camino_)
                GuardarTraidos(origen_ + kTraidos, traidos_);
        },
        guardando);
    for (std::size_t k = 0; k < puestas.size(); ++k) {
        Escritura& e = *puestas[k];
        std::vector<std::uint8_t> datos;
        if (hechos[k] == 0) {
            ++r_.copiados;
            e.hecho(hashes[k]);
        } else if (hechos[k] == EEXIST && !e.prefijo.empty()) {
            // Its number was taken meanwhile: the next free one.
            if (LeerArchivo(origen_ + e.rel.substr(1), datos, kLimite) &&
                CopiarApuesta(e.rel, datos, e.prefijo, e.tiempo_ns))
                e.hecho(hashes[k]);
        } else if (!(e.solo_nuevo && hechos[k] == EEXIST)) {
            Fallo(e.rel, hechos[k]);
        }
    }
    escrituras_.clear();
}

bool Traspaso::Terminar()
{
    // The build folder's record is kept where it can be: an installed one
    // holds none of a player's files, so it is never written there.
    if (traidos_cambiados_)
        GuardarTraidos(origen_ + kTraidos, traidos_);
    return !cambiado_ || GuardarRegistro(destino_ + kRegistro, registro_, "what came from " + origen_);
}

void Traspaso::Contar()
{
    for (const auto& [clave, x] : traidos_)
        if (clave.first == destino_ && !x.dicho && x.estado != 'P')
            ++(x.estado == 'T' ? r_.traidos : r_.dejados);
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

void PonerResultadosSegunLiga(ResultadosDeLiga derivar) { Derivacion() = std::move(derivar); }

std::string ComprobarCarpetaJugador(const std::string& jugador)
{
    std::string j = jugador;
    while (j.size() > 1 && j.back() == '/')
        j.pop_back();
    const auto nombre = [&j](const std::string& carpeta) {
        return carpeta == j ? "la carpeta de datos " + j : "la carpeta " + carpeta + " de su carpeta de datos";
    };
    const auto usable = [&](const std::string& carpeta) -> std::string {
        const bool estaba = ExisteCarpeta(carpeta);
        if (!estaba && !CrearCarpetas(carpeta))
            return "No se puede crear " + nombre(carpeta) + ": " + CausaFallo(errno) +
                   ". Brovena no puede guardar apuestas sin ella..";
        // (The effective ids, as the program writes: a read-only disk, a
        // folder of another's or of mode 555 all fail here.)
        if (::faccessat(AT_FDCWD, carpeta.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
            return "No se puede escribir en " + nombre(carpeta) + (estaba ? ", que existe: " : ": ") +
                   CausaFallo(errno) + ". Brovena no puede guardar apuestas sin poder escribir en ella..";
        return {};
    };
    std::vector<std::string> carpetas{j, j + "/Dat"};
    for (const char* nivel : kNiveles)
        carpetas.push_back(j + "/" + nivel);
    for (std::size_t i = 0; i < carpetas.size(); ++i) {
        if (std::string fallo = usable(carpetas[i]); !fallo.empty())
            return fallo;
        if (i != 1)
            continue;
        // The folders in Dat, a link to one too (not its hidden ones).
        if (DIR* d = ::opendir(carpetas[i].c_str())) {
            std::vector<std::string> dentro;
            while (const dirent* e = ::readdir(d)) {
                const std::string ruta = carpetas[i] + "/" + e->d_name;
                struct stat st {};
                if (e->d_name[0] != '.' && ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                    dentro.push_back(ruta);
            }
            ::closedir(d);
            std::sort(dentro.begin(), dentro.end());
            carpetas.insert(carpetas.end(), dentro.begin(), dentro.end());
        }
    }
    return {};
}

PreparacionCarpeta PrepararCarpetaJugador(const CarpetasPrograma& c,
                                          const std::function<void(const ProgresoCarpeta&)>& progreso)
{
    PreparacionCarpeta r;
    if (!c.Separadas())
        return r;
    const std::string j = c.jugador.substr(0, c.jugador.size() - 1);
    if (std::string fallo = ComprobarCarpetaJugador(j); !fallo.empty()) {
        r.bien = false;
        r.error = std::move(fallo);
        return r;
    }
    Traspaso t(c, r);
    // What the build's tools kept of an earlier version's player comes
    // before what ships under the same names.
    std::vector<std::string> anteriores;
    Recorrer(c.distribuida + kAnteriores, "/Dat", kNivelesDat, anteriores);
    for (const std::string& rel : anteriores)
        t.Anterior(rel);
    std::vector<std::string> archivos;
    Recorrer(c.distribuida, "/Dat", kNivelesDat, archivos);
    for (const char* nivel : kNiveles)
        Recorrer(c.distribuida, std::string("/") + nivel, 1, archivos);
    for (const std::string& rel : archivos) {
        const std::string sin_barra = rel.substr(1);
        if (EsArchivoDistribuido(sin_barra))
            continue;
        // Of the library's folders only the player's reductions come.
        if (Empieza(sin_barra, "Rdc/") &&
            (!EsArchivoDelJugador(sin_barra) || IndiceVacio(c.distribuida + sin_barra)))
            continue;
        if (EsArchivoDelJugador(sin_barra))
            t.DelJugador(rel);
        else
            t.Distribuido(rel);
    }
    t.Ejecutar(progreso);
    if (!t.Terminar() && r.bien) {
        r.bien = false;
        r.error = "No se puede escribir en la carpeta de datos " + j + ": " + CausaFallo(errno) + "..";
    }
    t.Contar();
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
    for (const std::string& a : t.AvisosFusion())
        r.aviso += (r.aviso.empty() ? "" : "\n\n") + a;
    return r;
}

bool CarpetaPorPreparar(const CarpetasPrograma& c)
{
    struct stat st {};
    if (!c.Separadas() || ::lstat((c.jugador + kRegistro).c_str(), &st) == 0)
        return false;
    const std::string dat = c.jugador + "Dat";
    if (::lstat(dat.c_str(), &st) != 0)
        return errno == ENOENT;
    DIR* d = S_ISDIR(st.st_mode) ? ::opendir(dat.c_str()) : nullptr;
    if (!d)
        return false;
    bool vacia = true;
    while (const dirent* e = ::readdir(d))
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") {
            vacia = false;
            break;
        }
    ::closedir(d);
    return vacia;
}

void AvisoCarpetaDado(const CarpetasPrograma& c)
{
    if (!c.Separadas())
        return;
    Traidos t = LeerTraidos(c.distribuida + kTraidos);
    bool cambiado = false;
    for (auto& [clave, x] : t)
        if (clave.first == c.jugador && !x.dicho)
            x.dicho = cambiado = true;
    if (cambiado)
        GuardarTraidos(c.distribuida + kTraidos, t);
}

ConservacionAnterior::ConservacionAnterior(std::string carpeta, std::string sello)
    : carpeta_(std::move(carpeta)), sello_(std::move(sello))
{
    if (carpeta_.empty() || carpeta_.back() != '/')
        carpeta_.push_back('/');
}

std::vector<std::string> ConservacionAnterior::ArchivosDeTemporadas(const std::string& carpeta)
{
    std::vector<std::string> r;
    const std::string dat = (carpeta.empty() || carpeta.back() == '/' ? carpeta : carpeta + "/") + "Dat";
    for (const std::string& t : ListarCarpetas(dat))
        if (t.size() > 1 && t[0] == 'T' && Cifras(t, 1, t.size() - 1))
            for (const std::string& n : ListarArchivos(dat + "/" + t))
                if (TipoArchivoFundible(n) != TipoFundible::Ninguno)
                    r.push_back("Dat/" + t + "/" + n);
    return r;
}

void ConservacionAnterior::Conservar(const std::vector<std::string>& relativas)
{
    const Registro generados = LeerRegistro(carpeta_ + kGenerados);
    const HuellaArchivo sello = sello_.empty() ? HuellaArchivo{} : HuellaDe(sello_);
    for (const std::string& rel : relativas) {
        const std::string ruta = carpeta_ + rel;
        const HuellaArchivo h = HuellaDe(ruta);
        if (!h.Valida())
            continue;
        antes_[rel] = {h.tamano, h.modificado_ns};
        // What a build wrote: as the record has it (its bytes, whatever
        // their time), or as old as the stamp the last build wrote after its
        // files and, of a file the record names, newer than what the record
        // has (a build of a version that keeps no record, in the same
        // folder, wrote it since). A file the record names that is older
        // than what it has and holds other bytes is the player's (one put
        // back from a copy keeps the copy's time), as is one newer than the
        // stamp.
        const auto g = generados.find("/" + rel);
        const bool antes_del_sello = sello.Valida() && h.modificado_ns <= sello.modificado_ns;
        if (g != generados.end() ? MismoArchivo(g->second, h) ||
                                       (antes_del_sello && h.modificado_ns > g->second.modificado_ns)
                                 : antes_del_sello)
            continue;
        std::vector<std::uint8_t> datos;
        int error = 0;
        const std::string guardada = carpeta_ + kAnteriores + "/" + rel;
        if (!LeerArchivo(ruta, datos, kLimite) || (g != generados.end() && HashDe(datos) == g->second.hash))
            continue;
        // The latest of the player's: what an earlier keep held goes.
        BorrarArchivo(guardada);
        BorrarArchivo(carpeta_ + kLlegadaAnterior + "/" + rel);
        if (!CopiarSolo(guardada, datos, h.modificado_ns, error)) {
            std::fprintf(stderr, "cannot keep %s in %s: %s\n", rel.c_str(), (carpeta_ + kAnteriores).c_str(),
                         CausaFallo(error).c_str());
            continue;
        }
        conservados_.push_back(rel);
        const TipoFundible tipo = TipoArchivoFundible(rel);
        if (const auto llegada = LlegadaSegunLiga(tipo, rel, carpeta_ + "Dat")) {
            CopiarSolo(carpeta_ + kLlegadaAnterior + "/" + rel, *llegada, h.modificado_ns, error);
            // And the matchday files the results were typed against, which
            // tell the start where each match went.
            const TipoFundible jornadas =
                tipo == TipoFundible::ResultadosQuiniela ? TipoFundible::JornadaQuiniela : TipoFundible::JornadaQuiniGol;
            const std::string carpeta = CarpetaDe(ruta), junto = CarpetaDe(carpeta_ + kJornadasAnterior + "/" + rel);
            for (const std::string& n : ListarArchivos(carpeta, "Qu")) {
                std::vector<std::uint8_t> jornada;
                HuellaArchivo hj;
                if (TipoArchivoFundible(n) != jornadas || !LeerArchivo(carpeta + "/" + n, jornada, kLimite, &hj))
                    continue;
                BorrarArchivo(junto + "/" + n);
                CopiarSolo(junto + "/" + n, jornada, hj.modificado_ns, error);
            }
        }
    }
}

bool ConservacionAnterior::Anotar(const std::vector<std::string>& relativas)
{
    Registro generados = LeerRegistro(carpeta_ + kGenerados);
    for (const std::string& rel : relativas) {
        std::vector<std::uint8_t> datos;
        HuellaArchivo h;
        if (!LeerArchivo(carpeta_ + rel, datos, kLimite, &h)) {
            generados.erase("/" + rel);
            continue;
        }
        // Only what the tool wrote: a file as it stood before it ran stays
        // what it was.
        const auto a = antes_.find(rel);
        if (a == antes_.end() || a->second != std::pair{h.tamano, h.modificado_ns})
            generados["/" + rel] = {h.tamano, h.modificado_ns, HashDe(datos)};
    }
    for (const std::string& rel : conservados_) {
        std::vector<std::uint8_t> guardada, ahora;
        if (LeerArchivo(carpeta_ + kAnteriores + "/" + rel, guardada, kLimite) &&
            LeerArchivo(carpeta_ + rel, ahora, kLimite) && guardada == ahora) {
            BorrarArchivo(carpeta_ + kAnteriores + "/" + rel);
            BorrarArchivo(carpeta_ + kLlegadaAnterior + "/" + rel);
        }
    }
    return GuardarRegistro(carpeta_ + kGenerados, generados, "what the build's tools wrote");
}

} // namespace brovena
