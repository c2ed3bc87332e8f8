#include "Datos.h"

#include "platform/Texto.h"

#include <nlohmann/json.hpp>

#include "platform/Archivos.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace demo {
namespace {

constexpr std::size_t kAncho = 15;
// The goals a season file can store on one side (its goal fields are 16-bit
// signed, -1 a match not played), and the largest season file read.
constexpr int kMaxGoles = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kMaxArchivo = std::size_t(64) << 20;

std::size_t Largo(const std::string& utf8) { return brovena::HaciaCp1252(utf8).size(); }

std::vector<std::string> Palabras(const std::string& s)
{
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ')
            ++j;
        if (j > i)
            r.push_back(s.substr(i, j - i));
        i = j;
    }
    return r;
}

std::string Juntar(const std::vector<std::string>& w, std::size_t desde = 0, std::size_t hasta = std::string::npos)
{
    std::string r;
    for (std::size_t i = desde; i < std::min(hasta, w.size()); ++i)
        r += (r.empty() ? "" : " ") + w[i];
    return r;
}

// Club-form words and founding years that a short name can do without.
bool Prescindible(const std::string& w)
{
    static const std::set<std::string> formas = {"FC", "CF", "AFC", "SC", "AC", "AS", "SS", "SSC", "US", "UD", "CD",
                                                 "SD", "RC", "RCD", "SV", "TSV", "VfB", "VfL", "TSG", "SpVgg", "1.",
                                                 "Calcio", "de", "SSD", "BC", "FK", "OGC", "SM", "ESTAC", "AJ"};
    if (formas.count(w))
        return true;
    return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Inicial(const std::string& w) { return brovena::PrefijoUtf8(w, 1) + "."; }

bool EsPalabra(const std::string& w) { return !w.empty() && (std::isalpha(static_cast<unsigned char>(w[0])) || (w[0] & 0x80)); }

// Candidate short names of a full name, in order of preference. Every
// candidate but the last ones keeps at least two words.
std::vector<std::string> Candidatos(const std::string& nombre)
{
    std::vector<std::string> c{nombre};
    std::vector<std::string> w = Palabras(nombre), sin;
    for (const auto& p : w)
        if (!Prescindible(p))
            sin.push_back(p);
    if (sin.empty())
        sin = w;
    c.push_back(Juntar(sin));
    // The first word to its initial: "B. Dortmund".
    if (sin.size() >= 2 && EsPalabra(sin[0]) && brovena::PrefijoUtf8(sin[0], 4) != sin[0]) {
        std::vector<std::string> ini = sin;
        ini[0] = Inicial(ini[0]);
        c.push_back(Juntar(ini));
    }
    // Trailing words dropped: "Brighton & Hove" (none of a name of one word
    // or of none).
    for (std::size_t n = sin.size(); n > 2;)
        c.push_back(Juntar(sin, 0, --n));
    // Leading words dropped.
    for (std::size_t n = 1; n + 2 <= sin.size(); ++n)
        if (EsPalabra(sin[n]))
            c.push_back(Juntar(sin, n));
    c.push_back(brovena::PrefijoUtf8(Juntar(sin), kAncho));
    c.push_back(brovena::PrefijoUtf8(nombre, kAncho));
    for (auto& x : c)
        while (!x.empty() && x.back() == ' ')
            x.pop_back();
    return c;
}

// The words that tell a club apart, without club forms and years: "Bologna FC"
// and "Bologna FC 1909", "Real Madrid" and "Real Madrid CF" give the same key.
std::string ClaveClub(const std::string& n)
{
    std::vector<std::string> sin;
    for (const auto& p : Palabras(n))
        if (!Prescindible(p))
            sin.push_back(p);
    return sin.empty() ? n : Juntar(sin);
}

int Liga(const std::string& pais)
{
    static const std::map<std::string, int> ligas = {{"es", 1}, {"en", 2}, {"it", 3}, {"de", 4}, {"fr", 5}};
    auto it = ligas.find(pais);
    return it == ligas.end() ? 0 : it->second;
}

// "Matchday 7", "Regular, Matchday 7" and "7. Round" are league rounds; play-offs
// and relegation ties are not (0). A number too large for any division is
// kRondaFuera.
constexpr int kRondaFuera = std::numeric_limits<int>::max();

int Ronda(const std::string& r)
{
    static const std::regex a(R"((?:Regular, )?Matchday (\d+))"), b(R"((\d+)\. Round)");
    std::smatch m;
    if (!std::regex_match(r, m, a) && !std::regex_match(r, m, b))
        return 0;
    int n = 0;
    const std::string d = m[1];
    const auto [fin, error] = std::from_chars(d.data(), d.data() + d.size(), n);
    return error == std::errc() ? n : kRondaFuera;
}

struct Crudo {
    std::string local, visitante, fecha, ronda;
    int gl = -1, gv = -1;
    std::string donde; // "<file>: match <n> (<home> - <away>)", for the notes
};

// The text under key k of an entry: "" when absent (or null), no value when
// it is anything but a text.
std::optional<std::string> TextoDe(const nlohmann::json& m, const char* k)
{
    const auto it = m.find(k);
    if (it == m.end() || it->is_null())
        return std::string();
    if (!it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

bool EnBlanco(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// A piece of JSON as a note quotes it, cut short: only its first levels and
// first characters are written out (a value nested a million deep is quoted
// without going down it).
void Citar(const nlohmann::json& v, std::string& t, int nivel)
{
    constexpr std::size_t kLargo = 40;
    if (t.size() > kLargo)
        return;
    if (!v.is_structured()) {
        t += v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    t += v.is_array() ? '[' : '{';
    bool primero = true;
    for (auto it = v.begin(); it != v.end() && t.size() <= kLargo; ++it) {
        if (nivel >= 8) {
            t += "...";
            break;
        }
        t += primero ? "" : ",";
        primero = false;
        if (v.is_object())
            t += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ":";
        Citar(*it, t, nivel + 1);
    }
    t += v.is_array() ? ']' : '}';
}

std::string Cita(const nlohmann::json& v)
{
    std::string t;
    Citar(v, t, 0);
    return t.size() > 40 ? t.substr(0, 37) + "..." : t;
}

// The goals of one side of a final score: a whole number a season file can
// store (its goal fields hold 0 to 32767; -1 is a match not played).
std::optional<int> Goles(const nlohmann::json& g)
{
    if (!g.is_number_integer())
        return std::nullopt;
    if (g.is_number_unsigned())
        return g.get<std::uint64_t>() <= std::uint64_t(kMaxGoles) ? std::optional<int>(int(g.get<std::uint64_t>()))
                                                                    : std::nullopt;
    const std::int64_t n = g.get<std::int64_t>();
    return n >= 0 && n <= kMaxGoles ? std::optional<int>(int(n)) : std::nullopt;
}

// Entry i (1-based) of the file's "matches": a match, or no value (and a
// note naming the file and the match) when it cannot be one: not an object,
// a team missing, blank or not a text, a round, date or time that is not a
// text, no round at all. A final score that is no pair of goals a season file
// can store is refused: the match is kept as not played, and the note says so.
std::optional<Crudo> LeerEntrada(const nlohmann::json& m, const std::string& ruta, std::size_t i,
                                 std::vector<std::string>& avisos)
{
    std::string donde = ruta + ": match " + std::to_string(i);
    auto Rehusar = [&](const std::string& por) {
        avisos.push_back(donde + ": " + por + "; left out");
        return std::nullopt;
    };
    if (!m.is_object())
        return Rehusar("not a match but " + Cita(m));
    const auto local = TextoDe(m, "team1"), visitante = TextoDe(m, "team2");
    if (local && visitante && !EnBlanco(*local) && !EnBlanco(*visitante))
        donde += " (" + *local + " - " + *visitante + ")";
    for (const auto& [clave, valor] : {std::pair{"team1", &local}, std::pair{"team2", &visitante}}) {
        if (!*valor)
            return Rehusar(std::string(clave) + " is not a name but " + Cita(m.at(clave)));
        if (EnBlanco(**valor)) {
            const auto it = m.find(clave);
            return Rehusar(std::string(clave) + (it == m.end() || it->is_null() ? " is missing" : " is blank"));
        }
    }
    const auto fecha = TextoDe(m, "date"), hora = TextoDe(m, "time"), ronda = TextoDe(m, "round");
    for (const auto& [clave, valor] : {std::pair{"date", &fecha}, std::pair{"time", &hora}, std::pair{"round", &ronda}})
        if (!*valor)
            return Rehusar(std::string(clave) + " is not a text but " + Cita(m.at(clave)));
    // A match of no round belongs to no jornada: told by itself, as a bad
    // team is, not lumped with the play-off matches of the file.
    if (EnBlanco(*ronda)) {
        const auto it = m.find("round");
        return Rehusar(it == m.end() || it->is_null() ? "round is missing" : "round is blank");
    }
    Crudo cr;
    cr.local = *local;
    cr.visitante = *visitante;
    cr.fecha = *fecha + " " + *hora;
    cr.ronda = *ronda;
    cr.donde = donde;
    const auto score = m.find("score");
    if (score == m.end() || score->is_null())
        return cr;
    const nlohmann::json* ft = nullptr;
    if (score->is_object()) {
        const auto f = score->find("ft");
        if (f == score->end() || f->is_null())
            return cr; // no final score: not played
        ft = &*f;
    }
    std::optional<int> gl, gv;
    if (ft && ft->is_array() && ft->size() == 2) {
        gl = Goles((*ft)[0]);
        gv = Goles((*ft)[1]);
    }
    if (gl && gv) {
        cr.gl = *gl;
        cr.gv = *gv;
    } else {
        avisos.push_back(donde + ": the final score " + Cita(ft ? *ft : *score) +
                         " is no pair of goals from 0 to " + std::to_string(kMaxGoles) + "; kept as not played");
    }
    return cr;
}

struct ArchivoJson {
    int liga, temporada, division;
    std::string ruta;
    std::vector<Crudo> partidos;
};

} // namespace

std::map<std::string, std::string> NombresCanonicos(const std::map<std::string, Club>& clubes)
{
    struct Grupo {
        int liga = 0;
        std::vector<std::string> palabras; // of the key
        std::vector<std::string> nombres;
        std::set<int> temporadas;
    };
    std::map<std::pair<int, std::string>, int> indice;
    std::vector<Grupo> grupos;
    for (const auto& [n, c] : clubes) {
        const std::string clave = ClaveClub(n);
        auto [it, nuevo] = indice.emplace(std::make_pair(c.liga, clave), int(grupos.size()));
        if (nuevo) {
            grupos.emplace_back();
            grupos.back().liga = c.liga;
            grupos.back().palabras = Palabras(clave);
        }
        Grupo& g = grupos[std::size_t(it->second)];
        g.nombres.push_back(n);
        g.temporadas.insert(c.temporadas.begin(), c.temporadas.end());
    }
    // "Real Sociedad de Fútbol" is "Real Sociedad" and "Club Atlético de Madrid"
    // is "Atlético Madrid" when the two never play in the same season; a
    // reserve team ("Real Sociedad B") plays beside its club and stays apart.
    auto Contiene = [](const std::vector<std::string>& largo, const std::vector<std::string>& corto) {
        if (corto.size() >= largo.size())
            return false;
        for (std::size_t i = 0; i + corto.size() <= largo.size(); ++i)
            if (std::equal(corto.begin(), corto.end(), largo.begin() + std::ptrdiff_t(i)))
                return true;
        return false;
    };
    // "Bor. Mönchengladbach" is "Borussia Mönchengladbach": the same words but
    // for some of the first name's shortened to their first letters and a dot.
    auto Abreviado = [](const std::vector<std::string>& corto, const std::vector<std::string>& largo) {
        if (corto.size() != largo.size())
            return false;
        bool alguna = false;
        for (std::size_t i = 0; i < corto.size(); ++i) {
            const std::string& a = corto[i];
            const std::string& b = largo[i];
            if (a == b)
                continue;
            if (a.size() < 3 || a.back() != '.' || b.size() < a.size() || b.compare(0, a.size() - 1, a, 0, a.size() - 1) != 0)
                return false;
            alguna = true;
        }
        return alguna;
    };
    // A reserve team's name is its club's with a mark of its own at the end
    // ("Real Sociedad B", "Barcelona II"): never the same club, whatever the
    // seasons say.
    auto Filial = [](const std::vector<std::string>& largo, const std::vector<std::string>& corto) {
        static const std::set<std::string> marcas = {"B", "C", "II", "III", "2", "U21", "U23"};
        return largo.size() > corto.size() && marcas.count(largo.back());
    };
    std::vector<std::size_t> destino(grupos.size());
    for (std::size_t x = 0; x < grupos.size(); ++x)
        destino[x] = x;
    auto Raiz = [&](std::size_t x) {
        while (destino[x] != x)
            x = destino[x];
        return x;
    };
    // The seasons of every group joined so far, by the group that stands for
    // them: two names that play in one season are two clubs, so a group joins
    // another only when no season of its own is one of those.
    std::vector<std::set<int>> temporadas(grupos.size());
    for (std::size_t x = 0; x < grupos.size(); ++x)
        temporadas[x] = grupos[x].temporadas;
    auto Comparten = [](const std::set<int>& a, const std::set<int>& b) {
        return std::any_of(a.begin(), a.end(), [&](int t) { return b.count(t) > 0; });
    };
    for (std::size_t x = 0; x < grupos.size(); ++x) {
        std::size_t mejor = grupos.size();
        for (std::size_t y = 0; y < grupos.size(); ++y) {
            const Grupo& gx = grupos[x];
            const Grupo& gy = grupos[y];
            if (y == x || gy.liga != gx.liga ||
                !(Contiene(gx.palabras, gy.palabras) || Abreviado(gx.palabras, gy.palabras)) ||
                Filial(gx.palabras, gy.palabras))
                continue;
            if (Comparten(gx.temporadas, gy.temporadas))
                continue;
            if (mejor == grupos.size() || gy.palabras.size() > grupos[mejor].palabras.size())
                mejor = y;
        }
        if (mejor == grupos.size())
            continue;
        const std::size_t a = Raiz(x), b = Raiz(mejor);
        if (a == b || Comparten(temporadas[a], temporadas[b]))
            continue;
        destino[a] = b;
        temporadas[b].insert(temporadas[a].begin(), temporadas[a].end());
    }
    std::map<std::string, std::string> r;
    for (std::size_t x = 0; x < grupos.size(); ++x) {
        std::vector<std::string> nombres = grupos[Raiz(x)].nombres;
        std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
            return Largo(a) != Largo(b) ? Largo(a) < Largo(b) : a < b;
        });
        for (const auto& n : grupos[x].nombres)
            r[n] = nombres.front();
    }
    return r;
}

std::map<std::string, std::string> NombresCortos(const std::vector<std::string>& completos)
{
    std::vector<std::string> orden(completos);
    std::sort(orden.begin(), orden.end());
    orden.erase(std::unique(orden.begin(), orden.end()), orden.end());
    // Names that fit keep themselves, before any longer name is cut.
    std::stable_sort(orden.begin(), orden.end(),
                     [](const std::string& a, const std::string& b) { return (Largo(a) <= kAncho) > (Largo(b) <= kAncho); });
    std::map<std::string, std::string> r;
    std::set<std::string> usados;
    for (const auto& n : orden) {
        std::string elegido;
        // Names are stored in capitals, as typed names are compared with
        // them: distinct means distinct in capitals.
        for (const auto& c : Candidatos(n))
            if (!c.empty() && Largo(c) <= kAncho && !usados.count(brovena::Mayusculas(c))) {
                elegido = brovena::Mayusculas(c);
                break;
            }
        for (int k = 2; elegido.empty(); ++k) {
            const std::string suf = " " + std::to_string(k);
            std::string c = brovena::Mayusculas(brovena::PrefijoUtf8(n, kAncho - suf.size()) + suf);
            if (!usados.count(c))
                elegido = c;
        }
        usados.insert(elegido);
        r[n] = elegido;
    }
    return r;
}

namespace {

// What stands under a name that should be a file or a folder, for a note.
std::string Clase(const fs::file_status& st)
{
    switch (st.type()) {
    case fs::file_type::regular: return "an ordinary file";
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::not_found: return "a link to nothing";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return "not an ordinary file";
    }
}

// The entries of a folder in name order; a note when it cannot be listed.
std::vector<fs::directory_entry> Listar(const fs::path& carpeta, std::vector<std::string>& avisos)
{
    std::vector<fs::directory_entry> r;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        r.push_back(*it);
    if (ec)
        avisos.push_back(carpeta.string() + ": cannot be listed (" + ec.message() + "); left out");
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    return r;
}

// A season file read whole: its matches, or no value (and a note naming the
// file) when it is no ordinary file, cannot be read or is no season file.
// Nothing is opened that is not an ordinary file, so a FIFO never blocks.
std::optional<ArchivoJson> LeerArchivoJson(const fs::path& p, int liga, int temporada, int division,
                                           std::vector<std::string>& avisos)
{
    const std::string ruta = p.string();
    auto Rehusar = [&](const std::string& por) {
        avisos.push_back(ruta + ": " + por + "; left out");
        return std::nullopt;
    };
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    if (st.type() != fs::file_type::regular)
        return Rehusar(Clase(st) + ", not a season file");
    if (const auto tamano = fs::file_size(p, ec); !ec && tamano > kMaxArchivo)
        return Rehusar("larger than " + std::to_string(kMaxArchivo >> 20) + " MB");
    std::vector<std::uint8_t> bytes;
    errno = 0;
    if (!brovena::LeerArchivo(ruta, bytes, kMaxArchivo)) {
        const int e = errno;
        return Rehusar("cannot be read" + (e ? " (" + std::string(std::strerror(e)) + ")" : std::string()));
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& x) {
        // The library's text without its "[json.exception...] " tag.
        std::string t = x.what();
        if (const auto c = t.find("] "); t.rfind("[json.exception", 0) == 0 && c != std::string::npos)
            t.erase(0, c + 2);
        return Rehusar("not valid JSON: " + t);
    }
    const auto partidos = j.is_object() ? j.find("matches") : j.end();
    if (!j.is_object() || partidos == j.end())
        return Rehusar("no \"matches\"");
    if (!partidos->is_array())
        return Rehusar("\"matches\" is no list but " + Cita(*partidos));
    ArchivoJson a{liga, temporada, division, ruta, {}};
    for (std::size_t i = 0; i < partidos->size(); ++i)
        if (auto cr = LeerEntrada((*partidos)[i], ruta, i + 1, avisos))
            a.partidos.push_back(std::move(*cr));
    return a;
}

} // namespace

Divisiones LeerCarpeta(const std::string& carpeta, std::vector<std::string>& avisos)
{
    static const std::regex nombreCarpeta(R"((\d{4})-\d{2})"), nombreArchivo(R"(([a-z]{2})\.([12])\.json)");
    std::vector<ArchivoJson> archivos;
    for (const auto& c : Listar(carpeta, avisos)) {
        std::smatch mc;
        const std::string nc = c.path().filename().string();
        if (!std::regex_match(nc, mc, nombreCarpeta))
            continue;
        std::error_code ec;
        if (!c.is_directory(ec)) {
            avisos.push_back(c.path().string() + ": " + Clase(c.status(ec)) + ", not a season folder; left out");
            continue;
        }
        const int temporada = std::stoi(mc[1]) % 100;
        for (const auto& e : Listar(c.path(), avisos)) {
            std::smatch ma;
            const std::string na = e.path().filename().string();
            if (!std::regex_match(na, ma, nombreArchivo) || Liga(ma[1]) == 0)
                continue;
            if (auto a = LeerArchivoJson(e.path(), Liga(ma[1]), temporada, std::stoi(ma[2]), avisos))
                archivos.push_back(std::move(*a));
        }
    }

    std::map<std::string, Club> clubes;
    for (const auto& a : archivos)
        for (const auto& cr : a.partidos)
            if (Ronda(cr.ronda) > 0)
                for (const auto* n : {&cr.local, &cr.visitante}) {
                    clubes[*n].liga = a.liga;
                    clubes[*n].temporadas.insert(a.temporada);
                }
    const auto canonicos = NombresCanonicos(clubes);
    std::vector<std::string> representantes;
    for (const auto& [n, c] : canonicos)
        representantes.push_back(c);
    const auto cortos = NombresCortos(representantes);
    auto Corto = [&](const std::string& n) { return cortos.at(canonicos.at(n)); };

    Divisiones r;
    for (const auto& a : archivos) {
        Division d;
        d.liga = a.liga;
        d.temporada = a.temporada;
        d.numero = a.division;
        std::set<std::string> equipos;
        int sinRonda = 0;
        for (const auto& cr : a.partidos) {
            const int ronda = Ronda(cr.ronda);
            if (ronda == 0) {
                ++sinRonda;
                continue;
            }
            equipos.insert(Corto(cr.local));
            equipos.insert(Corto(cr.visitante));
        }
        if (sinRonda)
            avisos.push_back(a.ruta + ": " + std::to_string(sinRonda) + " matches outside the league rounds left out");
        if (equipos.size() > 24) {
            avisos.push_back(a.ruta + ": " + std::to_string(equipos.size()) + " teams, more than a division holds; left out");
            continue;
        }
        if (equipos.empty()) {
            avisos.push_back(a.ruta + ": no match of a league round; left out");
            continue;
        }
        d.equipos.assign(equipos.begin(), equipos.end());
        std::sort(d.equipos.begin(), d.equipos.end(), [](const std::string& x, const std::string& y) {
            return brovena::HaciaCp1252(x) < brovena::HaciaCp1252(y);
        });
        const int jornadas = d.NumJornadas();
        for (const auto& cr : a.partidos) {
            const int ronda = Ronda(cr.ronda);
            if (ronda == 0)
                continue;
            if (ronda > jornadas) {
                avisos.push_back(cr.donde + ": round " + (ronda == kRondaFuera ? cr.ronda : std::to_string(ronda)) +
                                 " beyond the " + std::to_string(jornadas) + " jornadas of the division; left out");
                continue;
            }
            Partido p;
            p.ronda = ronda;
            p.fecha = cr.fecha;
            p.local = Corto(cr.local);
            p.visitante = Corto(cr.visitante);
            p.golesLocal = cr.gl;
            p.golesVisitante = cr.gv;
            auto& v = d.rondas[ronda];
            const bool repetido = std::any_of(v.begin(), v.end(), [&](const Partido& q) {
                return q.local == p.local || q.visitante == p.local || q.local == p.visitante || q.visitante == p.visitante;
            });
            if (repetido || v.size() >= 12) {
                avisos.push_back(cr.donde + ": does not fit round " + std::to_string(ronda) + "; left out");
                continue;
            }
            v.push_back(p);
        }
        for (auto& [n, v] : d.rondas)
            std::stable_sort(v.begin(), v.end(), [](const Partido& x, const Partido& y) { return x.fecha < y.fecha; });
        r[Clave(d.liga, d.temporada, d.numero)] = std::move(d);
    }
    return r;
}

} // namespace demo
