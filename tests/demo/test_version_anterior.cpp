// What a player typed survives the build's tools and the upgrades, on the
// real path: the demo and weights tools of the build run over a build folder
// (an earlier version's, where the player's own files lay beside what ships,
// or today's), then the program's start brings the player's folder up to date.
// Three Spanish seasons of the project's league results keep the tools quick.
#include "model/ResultadosLiga.h"
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace brovena;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Leer(const fs::path& p)
{
    Bytes d;
    LeerArchivo(p.string(), d);
    return d;
}

// Runs a tool of the build; its exit code.
int Ejecutar(const char* herramienta, const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(herramienta)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, 1);
        ::execv(herramienta, argv.data());
        ::_exit(127);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128;
}

constexpr int kTemporada = 24;
constexpr std::size_t kAncho = 17; // a Quiniela record: league flag, 14 signs, the Pleno's two classes

// Where result m (1 to 16) of matchday jj lies in a Quiniela results base.
std::size_t Posicion(int jj, int m) { return 1 + std::size_t(jj - 1) * kAncho + std::size_t(m); }

class VersionAnterior : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonerResultadosSegunLiga(&ResultadosSegunLiga);
        for (const char* s : {"2022-23", "2023-24", "2024-25"}) {
            fs::create_directories(json / s);
            for (const char* d : {"es.1.json", "es.2.json"})
                if (fs::exists(fs::path(DEMO_JSON_DIR) / s / d))
                    fs::copy_file(fs::path(DEMO_JSON_DIR) / s / d, json / s / d);
        }
        fs::create_directories(sellos);
    }
    void TearDown() override { PonerResultadosSegunLiga({}); }

    // The build's two tools over its program folder, with their stamps.
    void Construir()
    {
        ASSERT_EQ(Ejecutar(BROVENA_DEMO_TOOL, {json.string(), programa.string(), (sellos / "demo.stamp").string()}), 0);
        ASSERT_EQ(Ejecutar(BROVENA_PESOS_TOOL, {programa.string(), (sellos / "pesos.stamp").string()}), 0);
    }
    // The newer version's league data: every score of a first-division
    // round turned round.
    void GirarRonda(int ronda)
    {
        const fs::path p = json / "2024-25" / "es.1.json";
        nlohmann::json j = nlohmann::json::parse(std::ifstream(p));
        for (auto& m : j["matches"])
            if (m["round"] == "Matchday " + std::to_string(ronda) && m.contains("score"))
                std::swap(m["score"]["ft"][0], m["score"]["ft"][1]);
        std::ofstream(p) << j.dump();
    }
    PreparacionCarpeta Arrancar()
    {
        return PrepararCarpetaJugador(CarpetasPrograma(programa.string() + "/", jugador.string() + "/"));
    }
    fs::path Base(const fs::path& carpeta) const
    {
        return carpeta / "Dat" / ("T" + std::to_string(kTemporada)) / ("BDQui" + std::to_string(kTemporada) + ".prq");
    }
    // A result typed in scrutiny over what the base held.
    void Teclear(const fs::path& base, int jj, int m)
    {
        Bytes b = Leer(base);
        ASSERT_GT(b.size(), Posicion(jj, m));
        tecleado = b[Posicion(jj, m)] == 'a' ? 'c' : 'a';
        b[Posicion(jj, m)] = tecleado;
        ASSERT_TRUE(GuardarArchivo(base.string(), b));
    }
    // The player's season holds the typed result, and every other result as
    // its own league files give it.
    void SinContradiccion(int jj, int m)
    {
        const Bytes b = Leer(Base(jugador));
        const auto liga = ResultadosSegunLiga((jugador / "Dat").string(), kTemporada, true);
        ASSERT_TRUE(liga);
        ASSERT_EQ(b.size(), liga->size());
        EXPECT_EQ(b[Posicion(jj, m)], tecleado) << "the typed result";
        Bytes resto = b;
        resto[Posicion(jj, m)] = (*liga)[Posicion(jj, m)];
        EXPECT_EQ(resto, *liga) << "a result neither typed nor as the league files have it";
    }

    prueba::EntornoTemporal entorno;
    const fs::path raiz = entorno.Carpeta();
    const fs::path json = raiz / "football-json", programa = raiz / "build/Brovena", sellos = raiz / "build/tools",
                   jugador = raiz / "datos/Brovena";
    std::uint8_t tecleado = 0;
};

// An earlier version kept the player's files in its build folder: a pull and
// a build run the tools over them before the new program first starts.
TEST_F(VersionAnterior, TheBetsTypedResultsAndWeightsOfAnEarlierBuildFolderSurviveTheToolsAndRebuilds)
{
    ASSERT_NO_FATAL_FAILURE(Construir());
    fs::remove(programa / ".generados"); // the earlier build's tools kept no record
    // The earlier version's player: a bet, a result typed, a weight changed.
    const Bytes apuesta(1300, 7);
    ASSERT_TRUE(GuardarArchivo((programa / "Dat/T24/Qu2405S01.prq").string(), apuesta));
    ASSERT_NO_FATAL_FAILURE(Teclear(Base(programa), 5, 3));
    Bytes pesos = Leer(programa / "Dat/PrcntFat.prq");
    ASSERT_FALSE(pesos.empty());
    pesos[0] = std::uint8_t(pesos[0] + 5);
    ASSERT_TRUE(GuardarArchivo((programa / "Dat/PrcntFat.prq").string(), pesos));

    // git pull: the new version's data changed scores of the season; the
    // build runs today's tools over the folder, then the program starts.
    const Bytes antes = Leer(Base(programa));
    GirarRonda(12);
    ASSERT_NO_FATAL_FAILURE(Construir());
    const PreparacionCarpeta p = Arrancar();
    ASSERT_TRUE(p.bien) << p.error;
    EXPECT_NE(p.aviso, "") << "the player is told what came";
    EXPECT_EQ(Leer(jugador / "Dat/T24/Qu2405S01.prq"), apuesta);
    EXPECT_EQ(Leer(jugador / "Dat/PrcntFat.prq"), pesos);
    ASSERT_NO_FATAL_FAILURE(SinContradiccion(5, 3));
    Bytes nueva = Leer(Base(programa));
    nueva[Posicion(5, 3)] = antes[Posicion(5, 3)];
    ASSERT_NE(nueva, antes) << "the new version's data changed no result";
    AvisoCarpetaDado(CarpetasPrograma(programa.string() + "/", jugador.string() + "/"));

    // Any later rebuild, with newer data again: nothing of it is lost.
    GirarRonda(12);
    GirarRonda(20);
    ASSERT_NO_FATAL_FAILURE(Construir());
    const PreparacionCarpeta otra = Arrancar();
    ASSERT_TRUE(otra.bien) << otra.error;
    EXPECT_EQ(otra.aviso, "");
    EXPECT_EQ(Leer(jugador / "Dat/T24/Qu2405S01.prq"), apuesta);
    EXPECT_EQ(Leer(jugador / "Dat/PrcntFat.prq"), pesos);
    SinContradiccion(5, 3);
}

// The player's folder of today's layout: a result typed into a season's base,
// then a version whose data changed other scores of that season.
TEST_F(VersionAnterior, AnUpgradeKeepsTheTypedResultAndBringsTheRestOfTheSeason)
{
    ASSERT_NO_FATAL_FAILURE(Construir());
    ASSERT_TRUE(Arrancar().bien);
    ASSERT_NO_FATAL_FAILURE(Teclear(Base(jugador), 7, 2));
    const Bytes antes = Leer(Base(jugador));

    GirarRonda(9);
    ASSERT_NO_FATAL_FAILURE(Construir());
    const PreparacionCarpeta p = Arrancar();
    ASSERT_TRUE(p.bien) << p.error;
    EXPECT_EQ(p.aviso, "");
    ASSERT_NO_FATAL_FAILURE(SinContradiccion(7, 2));
    EXPECT_NE(Leer(Base(jugador)), antes) << "the new version's results came";
    // The start after it finds the season as it left it.
    const Bytes despues = Leer(Base(jugador));
    ASSERT_TRUE(Arrancar().bien);
    EXPECT_EQ(Leer(Base(jugador)), despues);
}

// Another version built in the same folder (a branch checked out and built,
// whose tools keep no record) rewrote the tools' files and then their stamps:
// what it wrote is no player's, and a start brings the weights that ship now.
TEST_F(VersionAnterior, FilesAnotherBuildWroteBeforeItsStampAreNotTakenForThePlayers)
{
    ASSERT_NO_FATAL_FAILURE(Construir());
    Bytes otros = Leer(programa / "Dat/PrcntFat.prq");
    ASSERT_FALSE(otros.empty());
    otros[0] = std::uint8_t(otros[0] + 5);
    ASSERT_TRUE(GuardarArchivo((programa / "Dat/PrcntFat.prq").string(), otros));
    ASSERT_NO_FATAL_FAILURE(Teclear(Base(programa), 5, 3));
    for (const char* sello : {"demo.stamp", "pesos.stamp"})
        ASSERT_TRUE(GuardarArchivo((sellos / sello).string(), std::string("another build\n")));

    ASSERT_NO_FATAL_FAILURE(Construir());
    EXPECT_FALSE(fs::exists(programa / ".anteriores")) << "nothing kept as a player's";
    ASSERT_TRUE(Arrancar().bien);
    EXPECT_EQ(Leer(jugador / "Dat/PrcntFat.prq"), Leer(programa / "Dat/PrcntFat.prq"));
    EXPECT_EQ(Leer(Base(jugador)), Leer(Base(programa)));
}

// A file the build folder's record names, which the player changed since in
// that folder (an earlier version run from it): the player's, whether its
// time is after the stamps or was put back before them (a copy put back
// keeps its own); the tools keep it and the first start brings it.
TEST_F(VersionAnterior, AFileTheRecordNamesThatThePlayerChangedSinceIsThePlayers)
{
    for (const bool atrasado : {false, true}) {
        SCOPED_TRACE(atrasado ? "its time put back before the stamps" : "changed after the stamps");
        fs::remove_all(raiz / "build");
        fs::remove_all(raiz / "datos");
        fs::create_directories(sellos);
        ASSERT_NO_FATAL_FAILURE(Construir());
        ASSERT_TRUE(fs::exists(programa / ".generados"));
        Bytes pesos = Leer(programa / "Dat/PrcntFat.prq");
        ASSERT_FALSE(pesos.empty());
        pesos[0] = std::uint8_t(pesos[0] + 5);
        ASSERT_TRUE(GuardarArchivo((programa / "Dat/PrcntFat.prq").string(), pesos));
        ASSERT_NO_FATAL_FAILURE(Teclear(Base(programa), 5, 3));
        // (Times a second apart from the stamps: the file system's clock
        // ticks coarsely, and a change right after a stamp may carry its time.)
        const auto sello =
            std::max(fs::last_write_time(sellos / "demo.stamp"), fs::last_write_time(sellos / "pesos.stamp"));
        for (const fs::path& f : {programa / "Dat/PrcntFat.prq", Base(programa)})
            fs::last_write_time(f, atrasado ? sello - std::chrono::hours(1) : sello + std::chrono::seconds(1));

        ASSERT_NO_FATAL_FAILURE(Construir());
        const PreparacionCarpeta p = Arrancar();
        ASSERT_TRUE(p.bien) << p.error;
        EXPECT_NE(p.aviso, "") << "the player is told what came";
        EXPECT_EQ(Leer(jugador / "Dat/PrcntFat.prq"), pesos) << "the player's weights";
        ASSERT_NO_FATAL_FAILURE(SinContradiccion(5, 3));
    }
}

// The player's folder tells typed results from those that came by the
// season's league files: every base the demo data ships is what they give.
TEST(ResultadosSegunLiga, EveryShippedBaseIsWhatItsLeagueFilesGive)
{
    const std::string dat = std::string(BROVENA_PROGRAM_DIR) + "/Dat";
    int bases = 0;
    for (int ss = 0; ss < 100; ++ss)
        for (const bool quiniela : {true, false}) {
            const std::string t = "T" + DosDigitos(ss);
            const fs::path base = fs::path(dat) / t / ((quiniela ? "BDQui" : "BDQuiG") + DosDigitos(ss) + ".prq");
            if (!fs::exists(base))
                continue;
            SCOPED_TRACE(base.string());
            ++bases;
            const auto liga = ResultadosSegunLiga(dat, ss, quiniela);
            ASSERT_TRUE(liga);
            EXPECT_EQ(*liga, Leer(base));
        }
    EXPECT_GE(bases, 20);
}

} // namespace
