#include "Datos.h"

#include "platform/Texto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace demo {
namespace {

constexpr std::size_t kAncho = 15;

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
    // Trailing words dropped: "Brighton & Hove".
    for (std::size_t n = sin.size() - 1; n >= 2; --n)
        c.push_back(Juntar(sin, 0, n));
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
// and relegation ties are not.
int Ronda(const std::string& r)
{
    static const std::regex a(R"((?:Regular, )?Matchday (\d+))"), b(R"((\d+)\. Round)");
    std::smatch m;
    if (std::regex_match(r, m, a) || std::regex_match(r, m, b))
        return std::stoi(m[1]);
    return 0;
}

struct Crudo {
    std::string local, visitante, fecha, ronda;
    int gl = -1, gv = -1;
};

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

Divisiones LeerCarpeta(const std::string& carpeta, std::vector<std::string>& avisos)
{
    static const std::regex nombreCarpeta(R"((\d{4})-\d{2})"), nombreArchivo(R"(([a-z]{2})\.([12])\.json)");
    std::vector<ArchivoJson> archivos;
    std::vector<fs::path> carpetas;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.is_directory())
            carpetas.push_back(e.path());
    std::sort(carpetas.begin(), carpetas.end());
    for (const auto& c : carpetas) {
        std::smatch mc;
        const std::string nc = c.filename().string();
        if (!std::regex_match(nc, mc, nombreCarpeta))
            continue;
        const int temporada = std::stoi(mc[1]) % 100;
        std::vector<fs::path> jsons;
        for (const auto& e : fs::directory_iterator(c))
            if (e.is_regular_file())
                jsons.push_back(e.path());
        std::sort(jsons.begin(), jsons.end());
        for (const auto& p : jsons) {
            std::smatch ma;
            const std::string na = p.filename().string();
            if (!std::regex_match(na, ma, nombreArchivo) || Liga(ma[1]) == 0)
                continue;
            ArchivoJson a{Liga(ma[1]), temporada, std::stoi(ma[2]), p.string(), {}};
            std::ifstream f(p);
            const nlohmann::json j = nlohmann::json::parse(f);
            for (const auto& m : j.at("matches")) {
                Crudo cr;
                cr.local = m.at("team1").get<std::string>();
                cr.visitante = m.at("team2").get<std::string>();
                cr.fecha = m.value("date", "") + " " + m.value("time", "");
                cr.ronda = m.value("round", "");
                if (m.contains("score") && m["score"].contains("ft") && m["score"]["ft"].size() == 2) {
                    cr.gl = m["score"]["ft"][0].get<int>();
                    cr.gv = m["score"]["ft"][1].get<int>();
                }
                a.partidos.push_back(cr);
            }
            archivos.push_back(std::move(a));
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
                avisos.push_back(a.ruta + ": round " + std::to_string(ronda) + " beyond the " +
                                 std::to_string(jornadas) + " jornadas of the division; left out");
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
                avisos.push_back(a.ruta + ": " + cr.local + " - " + cr.visitante + " does not fit round " +
                                 std::to_string(ronda) + "; left out");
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
