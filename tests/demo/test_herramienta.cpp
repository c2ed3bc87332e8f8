// The demo data tool on league files a user may have damaged: it names the
// file, and the match of each entry it cannot take, never waits on what is
// not an ordinary file, stores no score a season file cannot hold, and builds
// the demo data from the other files; only when no league is left does it
// fail. Each case runs the tool on a small folder of its own: a good Spanish
// season beside the English file under test.
#include "model/Clasetemporada.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A season of four teams: six rounds of two matches, every match played.
json Temporada(const std::vector<std::string>& e)
{
    static const int pares[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                    {1, 0, 3, 2}, {2, 0, 3, 1}, {3, 0, 2, 1}};
    json partidos = json::array();
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 2; ++k)
            partidos.push_back({{"round", "Matchday " + std::to_string(r + 1)},
                                {"date", "2015-09-0" + std::to_string(r + 1)},
                                {"time", k == 0 ? "18:00" : "20:00"},
                                {"team1", e[std::size_t(pares[r][2 * k])]},
                                {"team2", e[std::size_t(pares[r][2 * k + 1])]},
                                {"score", {{"ft", {2, 1}}}}});
    return {{"name", "Liga"}, {"matches", partidos}};
}

const std::vector<std::string> kIngleses = {"Arsenal FC", "Burnley FC", "Chelsea FC", "Everton FC"};

std::string Leer(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Escribir(const fs::path& p, const std::string& texto)
{
    std::ofstream(p, std::ios::binary) << texto;
}

struct Salida {
    int codigo = -1;
    bool colgada = false;
    std::string errores;
};

#if defined(__SANITIZE_ADDRESS__)
#define BROVENA_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BROVENA_CON_ASAN 1
#endif
#endif

// The environment the tool runs in: this one, with its memory bound where the
// address space cannot hold it. An AddressSanitizer build reserves terabytes
// of address space for its shadow before main, so it is bounded by its
// resident size, which the sanitizer watches itself.
std::vector<std::string> EntornoHerramienta()
{
    std::vector<std::string> r;
#ifdef BROVENA_CON_ASAN
    std::string opciones = "ASAN_OPTIONS=";
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).starts_with(opciones))
            opciones = std::string(*e) + ":";
        else
            r.emplace_back(*e);
    r.push_back(opciones + "hard_rss_limit_mb=1024");
#else
    for (char** e = environ; *e; ++e)
        r.emplace_back(*e);
#endif
    return r;
}

// Runs the tool on the JSON folder into the program folder, within 20
// seconds and 1 GB (a tool that loops allocating is stopped, not waited on).
Salida Ejecutar(const fs::path& json, const fs::path& programa)
{
    const fs::path errores = programa / "errores.txt";
    // Laid out before the fork: the child only calls what is safe there.
    const std::vector<std::string> entorno = EntornoHerramienta();
    std::vector<char*> envp;
    for (const std::string& v : entorno)
        envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(BROVENA_DEMO_TOOL), const_cast<char*>(json.c_str()),
                          const_cast<char*>(programa.c_str()), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
#ifndef BROVENA_CON_ASAN
        const rlimit memoria{rlim_t(1) << 30, rlim_t(1) << 30};
        ::setrlimit(RLIMIT_AS, &memoria);
#endif
        const int fd = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, 1);
        ::execve(BROVENA_DEMO_TOOL, argv, envp.data());
        ::_exit(127);
    }
    Salida s;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int estado = 0;
    while (::waitpid(pid, &estado, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > fin) {
            s.colgada = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &estado, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!s.colgada)
        s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    s.errores = Leer(errores);
    return s;
}

// The goals of round 1, first match, of the English season the tool wrote.
std::pair<int, int> GolesPrimerPartido(const fs::path& programa)
{
    brovena::PonerDirAplicacion(programa.string() + "/");
    const TTemporada t(2, 15);
    const TEncuentro e = t.JornadaDiv1(1).Encuentro(0);
    return {e.GolesLocal(), e.GolesVisitante()};
}

struct Caso {
    const char* nombre;
    // Lays the English file (or what stands under its name).
    std::function<void(const fs::path&)> poner;
    // What the note says after the file's name.
    std::string aviso;
    // The English league is still written (its bad entry left out or its
    // score refused).
    bool inglesa = false;
    // The goals stored for round 1's first match, when the case is about them.
    std::pair<int, int> goles{-2, -2};
};

void PrintTo(const Caso& c, std::ostream* o) { *o << c.nombre; }

// The English season with its first match changed.
std::function<void(const fs::path&)> PrimerPartido(std::function<void(json&)> cambio)
{
    return [cambio](const fs::path& p) {
        json j = Temporada(kIngleses);
        cambio(j["matches"][0]);
        Escribir(p, j.dump(1));
    };
}

std::function<void(const fs::path&)> Texto(std::string t)
{
    return [t](const fs::path& p) { Escribir(p, t); };
}

std::string Anidado(int n)
{
    return "{\"matches\": " + std::string(std::size_t(n), '[') + std::string(std::size_t(n), ']') + "}";
}

const std::string kPrimero = ": match 1 (Arsenal FC - Burnley FC): ";

const Caso kCasos[] = {
    {"CutShort", [](const fs::path& p) { const std::string t = Temporada(kIngleses).dump(1); Escribir(p, t.substr(0, t.size() / 2)); },
     ": not valid JSON: parse error at line "},
    {"Empty", Texto(""), ": not valid JSON: "},
    {"BadUtf8", [](const fs::path& p) {
         std::string t = Temporada(kIngleses).dump(1);
         t.replace(t.find("Everton"), 1, "\xff");
         Escribir(p, t);
     }, ": not valid JSON: "},
    {"NotAnObject", Texto("[1, 2, 3]"), ": no \"matches\"; left out"},
    {"MatchesMissing", Texto(R"({"name": "Premier League"})"), ": no \"matches\"; left out"},
    {"MatchesNotAList", Texto(R"({"matches": {"team1": "Arsenal FC"}})"), ": \"matches\" is no list but {\"team1\":\"Arsenal FC\"}; left out"},
    {"DeepNesting", Texto(Anidado(100000)), ": match 1: not a match but [[[["},
    {"Folder", [](const fs::path& p) { fs::create_directory(p); }, ": a folder, not a season file; left out"},
    {"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, ": a FIFO, not a season file; left out"},
    {"DanglingLink", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nada.json", p); },
     ": a link to nothing, not a season file; left out"},
    {"Unreadable", [](const fs::path& p) { Escribir(p, Temporada(kIngleses).dump()); fs::permissions(p, fs::perms::none); },
     ": cannot be read (Permission denied); left out"},
    // Entries it cannot take: the rest of the file is kept.
    {"TeamMissing", PrimerPartido([](json& m) { m.erase("team2"); }), ": match 1: team2 is missing; left out", true},
    {"TeamEmpty", PrimerPartido([](json& m) { m["team1"] = ""; }), ": match 1: team1 is blank; left out", true},
    {"TeamOnlyBlanks", PrimerPartido([](json& m) { m["team2"] = "   "; }), ": match 1: team2 is blank; left out", true},
    {"TeamNotAText", PrimerPartido([](json& m) { m["team1"] = 7; }), ": match 1: team1 is not a name but 7; left out", true},
    {"RoundNotAText", PrimerPartido([](json& m) { m["round"] = 1; }), kPrimero + "round is not a text but 1; left out", true},
    {"RoundMissing", PrimerPartido([](json& m) { m.erase("round"); }), kPrimero + "round is missing; left out", true},
    {"RoundBlank", PrimerPartido([](json& m) { m["round"] = " "; }), kPrimero + "round is blank; left out", true},
    {"RoundPastInt", PrimerPartido([](json& m) { m["round"] = "Matchday 99999999999"; }),
     kPrimero + "round Matchday 99999999999 beyond the 6 jornadas of the division; left out", true},
    // Scores a season file cannot hold: the match is kept, not played.
    {"ScoreAsText", PrimerPartido([](json& m) { m["score"]["ft"] = {"2", 1}; }),
     kPrimero + "the final score [\"2\",1] is no pair of goals from 0 to 32767; kept as not played", true, {-1, -1}},
    {"ScorePast16Bits", PrimerPartido([](json& m) { m["score"]["ft"] = {40000, 1}; }),
     kPrimero + "the final score [40000,1] is no pair of goals from 0 to 32767; kept as not played", true, {-1, -1}},
    {"ScorePast16BitsAway", PrimerPartido([](json& m) { m["score"]["ft"] = {0, 70000}; }),
     kPrimero + "the final score [0,70000] is no pair of goals", true, {-1, -1}},
    {"ScoreNegative", PrimerPartido([](json& m) { m["score"]["ft"] = {-3, 1}; }),
     kPrimero + "the final score [-3,1] is no pair of goals", true, {-1, -1}},
    {"ScoreOfOneSide", PrimerPartido([](json& m) { m["score"]["ft"] = {3}; }),
     kPrimero + "the final score [3] is no pair of goals", true, {-1, -1}},
    {"ScoreNotAnObject", PrimerPartido([](json& m) { m["score"] = "2-1"; }),
     kPrimero + "the final score \"2-1\" is no pair of goals", true, {-1, -1}},
    // The largest score a season file holds is taken as it is.
    {"ScoreAtTheLimit", PrimerPartido([](json& m) { m["score"]["ft"] = {32767, 0}; }), "", true, {32767, 0}},
};

class CarpetaDemo : public ::testing::Test {
protected:
    brovena::prueba::EntornoTemporal entorno;
    fs::path datos = fs::path(entorno.Carpeta()) / "football-json";
    fs::path programa = fs::path(entorno.Carpeta()) / "programa";

    void SetUp() override
    {
        fs::create_directories(datos / "2015-16");
        fs::create_directories(programa);
        Escribir(datos / "2015-16" / "es.1.json",
                 Temporada({"Real Madrid", "FC Barcelona", "Sevilla FC", "Valencia CF"}).dump(1));
    }
};

class HerramientaDemo : public CarpetaDemo, public ::testing::WithParamInterface<Caso> {};

TEST_P(HerramientaDemo, NamesTheFileAndBuildsTheOtherLeagues)
{
    const Caso& c = GetParam();
    const fs::path ingles = datos / "2015-16" / "en.1.json";
    c.poner(ingles);
    if (std::string(c.nombre) == "Unreadable" && ::access(ingles.c_str(), R_OK) == 0)
        GTEST_SKIP() << "this user reads a file without read permission";
    const Salida s = Ejecutar(datos, programa);
    ASSERT_FALSE(s.colgada) << "the tool did not end";
    EXPECT_EQ(s.codigo, 0) << s.errores;
    if (!c.aviso.empty())
        EXPECT_NE(s.errores.find(ingles.string() + c.aviso), std::string::npos) << s.errores;
    else
        EXPECT_EQ(s.errores, "");
    EXPECT_TRUE(fs::exists(programa / "Dat/T15/Temp115.prq")) << "the good league is built";
    EXPECT_EQ(fs::exists(programa / "Dat/T15/Temp215.prq"), c.inglesa);
    if (c.goles.first != -2)
        EXPECT_EQ(GolesPrimerPartido(programa), c.goles);
    if (c.inglesa) {
        // The other matches keep their scores.
        brovena::PonerDirAplicacion(programa.string() + "/");
        const TTemporada t(2, 15);
        const TEncuentro e = t.JornadaDiv1(2).Encuentro(0);
        EXPECT_EQ(std::make_pair(int(e.GolesLocal()), int(e.GolesVisitante())), std::make_pair(2, 1));
    }
    std::error_code ec;
    fs::permissions(ingles, fs::perms::owner_all, ec);
}

INSTANTIATE_TEST_SUITE_P(FicherosDanados, HerramientaDemo, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// With no league left there is no demo data: the build stops and says why.
TEST_F(CarpetaDemo, NoLeagueLeftStopsTheBuild)
{
    Escribir(datos / "2015-16" / "es.1.json", "{");
    const Salida s = Ejecutar(datos, programa);
    ASSERT_FALSE(s.colgada);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.errores.find((datos / "2015-16" / "es.1.json").string() + ": not valid JSON"), std::string::npos)
        << s.errores;
    EXPECT_NE(s.errores.find("no league left"), std::string::npos) << s.errores;
    EXPECT_FALSE(fs::exists(programa / "Dat"));
}

} // namespace
