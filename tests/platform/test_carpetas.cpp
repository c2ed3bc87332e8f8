// The program's two folders: where each kind of path is read and written,
// where the player's folder is, and what each start copies into it from the
// shipped folder, a newer version's or an earlier version's build folder.
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace brovena;
namespace fs = std::filesystem;

namespace {

// A file with its folders, at a given time (seconds since the epoch).
void Poner(const std::string& ruta, const std::string& texto, long segundos = 1700000000)
{
    fs::create_directories(fs::path(ruta).parent_path());
    ASSERT_TRUE(GuardarArchivo(ruta, texto)) << ruta;
    fs::last_write_time(ruta, fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(segundos))));
}

std::string Leer(const std::string& ruta)
{
    std::vector<std::uint8_t> d;
    LeerArchivo(ruta, d);
    return std::string(d.begin(), d.end());
}

// The visible files under a folder (its records and temporaries left out),
// by path under it.
std::vector<std::string> Visibles(const std::string& carpeta)
{
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.')
            r.push_back(fs::relative(e.path(), carpeta).string());
    std::sort(r.begin(), r.end());
    return r;
}

// Prepares the player's folder in a process that dies at its n-th step of
// putting a file on the disk (written, synced, put in place, its folder
// synced), as a kill there would leave it; false when the preparation ends
// before that step.
bool PrepararMuerto(const CarpetasPrograma& c, int n)
{
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        int paso = 0;
        PonerPruebaGuardado([&](PasoGuardado, const std::string&) {
            if (++paso == n)
                ::_exit(3);
            return true;
        });
        PrepararCarpetaJugador(c);
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 3;
}

class Carpetas : public ::testing::Test {
protected:
    void SetUp() override
    {
        distribuida = raiz.path().toStdString() + "/share/brovena/";
        jugador = raiz.path().toStdString() + "/datos/Brovena/";
        fs::create_directories(distribuida);
    }
    void TearDown() override { PonerDirAplicacion(raiz.path().toStdString()); }
    PreparacionCarpeta Preparar() { return PrepararCarpetaJugador(CarpetasPrograma(distribuida, jugador)); }

    QTemporaryDir raiz;
    std::string distribuida, jugador;
};

TEST_F(Carpetas, EachKindOfPathIsReadWhereItLives)
{
    PonerCarpetasPrograma(distribuida, jugador);
    Poner(distribuida + "Img/Logo.bmp", "enviado");
    Poner(distribuida + "Img/Escudos/Otr/A.gif", "enviado");
    Poner(distribuida + "Dat/ApuestasMD.prq", "enviado");
    Poner(jugador + "Img/Escudos/Otr/A.gif", "del servicio");
    struct Caso {
        const char* ruta;
        bool distribuido; // a kind that ships, read in place
        std::string donde;
    };
    const Caso casos[] = {
        {"Img\\Logo.bmp", true, distribuida + "Img/Logo.bmp"},
        // What the service's update brought is read instead of what shipped.
        {"Img/Escudos/Otr/A.gif", true, jugador + "Img/Escudos/Otr/A.gif"},
        {"Inf/ManualBV.pdf", true, distribuida + "Inf/ManualBV.pdf"},
        {"Dat\\ApuestasMD.prq", true, distribuida + "Dat/ApuestasMD.prq"},
        {"Dat/ApuestasQGM.prq", true, distribuida + "Dat/ApuestasQGM.prq"},
        // Everything else of Dat is the player's: seasons, bets, results, weights.
        {"Dat\\T15\\Qu1507S01.prq", false, jugador + "Dat/T15/Qu1507S01.prq"},
        {"Dat/T15/BDQui15.prq", false, jugador + "Dat/T15/BDQui15.prq"},
        {"Dat/PrcntFat.prq", false, jugador + "Dat/PrcntFat.prq"},
        {"Dat/T15/ApuestasMD.prq", false, jugador + "Dat/T15/ApuestasMD.prq"},
        {"Dat", false, jugador + "Dat"},
        {"Img", false, jugador + "Img"},
        {"Rdc", false, jugador + "Rdc"},
        {"/tmp/x\\y", false, "/tmp/x/y"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(EsArchivoDistribuido(RutaLocal(c.ruta)), c.distribuido);
        EXPECT_EQ(RutaPrograma(c.ruta), c.donde);
    }
    EXPECT_EQ(RutaJugador("Img/Logo.bmp"), jugador + "Img/Logo.bmp") << "where a download of it goes";
    EXPECT_EQ(DirAplicacion(), jugador);
    EXPECT_EQ(DirDistribucion(), distribuida);
}

TEST(CarpetaJugador, TheEnvironmentNamesThePlayersFolder)
{
    struct Caso {
        const char* datos;
        const char* xdg;
        const char* casa;
        std::string esperada;
    };
    const std::string cwd = fs::current_path().string();
    const Caso casos[] = {
        {nullptr, nullptr, "/home/ana", "/home/ana/.local/share/Brovena/"},
        {nullptr, "/xdg/datos", "/home/ana", "/xdg/datos/Brovena/"},
        // A relative XDG_DATA_HOME is no place, by the desktop's rules.
        {nullptr, "relativa", "/home/ana", "/home/ana/.local/share/Brovena/"},
        {"/otra/carpeta", "/xdg/datos", "/home/ana", "/otra/carpeta/"},
        {"copia/./de/", nullptr, "/home/ana", cwd + "/copia/de/"},
    };
    const std::string antes_datos = std::getenv("BROVENA_DATOS") ? std::getenv("BROVENA_DATOS") : "";
    const std::string antes_casa = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperada);
        c.datos ? setenv("BROVENA_DATOS", c.datos, 1) : unsetenv("BROVENA_DATOS");
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.casa, 1);
        EXPECT_EQ(CarpetaJugadorPorDefecto(), c.esperada);
    }
    setenv("BROVENA_DATOS", antes_datos.c_str(), 1);
    setenv("HOME", antes_casa.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
}

TEST_F(Carpetas, TheFirstStartSeedsThePlayersFolderAndWritesNothingWhereItShips)
{
    Poner(distribuida + "Dat/T15/Temp11.prq", "temporada");
    Poner(distribuida + "Dat/T15/Qu1507.prq", "jornada");
    Poner(distribuida + "Dat/T15/BDQui15.prq", "resultados");
    Poner(distribuida + "Dat/BDEquipos.prq", "equipos");
    Poner(distribuida + "Dat/ApuestasMD.prq", "tabla");
    Poner(distribuida + "Rdc/AlXIII/Reduc13D1T0.prq", "a");
    Poner(distribuida + "Img/Logo.bmp", "logo");
    const auto antes = prueba::FotoCarpeta(distribuida);

    const PreparacionCarpeta p = Preparar();
    EXPECT_TRUE(p.bien) << p.error;
    EXPECT_EQ(p.copiados, 4);
    EXPECT_EQ(p.traidos, 0);
    EXPECT_EQ(p.aviso, "") << "a demo seed is not told";
    EXPECT_EQ(Leer(jugador + "Dat/T15/BDQui15.prq"), "resultados");
    EXPECT_EQ(Leer(jugador + "Dat/BDEquipos.prq"), "equipos");
    // The copy is as old as what it copies: the update's comparisons hold.
    EXPECT_EQ(fs::last_write_time(jugador + "Dat/T15/Temp11.prq"),
              fs::last_write_time(distribuida + "Dat/T15/Temp11.prq"));
    // What is read in place is not copied; the library's folders are made.
    EXPECT_FALSE(NombreOcupado(jugador + "Dat/ApuestasMD.prq"));
    EXPECT_FALSE(NombreOcupado(jugador + "Rdc/AlXIII/Reduc13D1T0.prq"));
    EXPECT_FALSE(NombreOcupado(jugador + "Img"));
    for (const char* nivel : {"Rdc/AlXIII", "Rdc/AlXII", "Rdc/AlXI"})
        EXPECT_TRUE(ExisteCarpeta(jugador + nivel)) << nivel;
    EXPECT_EQ(prueba::FotoCarpeta(distribuida), antes);

    // The next start finds everything as it was and copies nothing.
    const auto despues = prueba::FotoCarpeta(jugador);
    const PreparacionCarpeta otra = Preparar();
    EXPECT_TRUE(otra.bien);
    EXPECT_EQ(otra.copiados, 0);
    EXPECT_EQ(prueba::FotoCarpeta(jugador), despues);
}

TEST_F(Carpetas, ANewerVersionRenewsOnlyWhatThePlayerLeftAsItCame)
{
    Poner(distribuida + "Dat/T15/BDQui15.prq", "resultados v1");
    Poner(distribuida + "Dat/T16/BDQui16.prq", "otra v1");
    Poner(distribuida + "Dat/T16/Temp11.prq", "temporada v1");
    ASSERT_TRUE(Preparar().bien);
    // The player types results into one season's base and removes a file.
    ASSERT_TRUE(GuardarArchivo(jugador + "Dat/T15/BDQui15.prq", std::string("resultados tecleados")));
    fs::remove(jugador + "Dat/T16/Temp11.prq");

    // The newer version: every file changed, and a season more.
    Poner(distribuida + "Dat/T15/BDQui15.prq", "resultados v2", 1700000100);
    Poner(distribuida + "Dat/T16/BDQui16.prq", "otra v2", 1700000100);
    Poner(distribuida + "Dat/T16/Temp11.prq", "temporada v2", 1700000100);
    Poner(distribuida + "Dat/T17/Temp11.prq", "nueva", 1700000100);
    const PreparacionCarpeta p = Preparar();
    EXPECT_TRUE(p.bien) << p.error;
    EXPECT_EQ(Leer(jugador + "Dat/T15/BDQui15.prq"), "resultados tecleados") << "what the player typed stays";
    EXPECT_EQ(Leer(jugador + "Dat/T16/BDQui16.prq"), "otra v2") << "an untouched copy is renewed";
    EXPECT_FALSE(NombreOcupado(jugador + "Dat/T16/Temp11.prq")) << "what the player removed stays removed";
    EXPECT_EQ(Leer(jugador + "Dat/T17/Temp11.prq"), "nueva");
    EXPECT_EQ(p.copiados, 2);
    EXPECT_EQ(p.aviso, "");
}

TEST_F(Carpetas, ThePlayersFilesOfAnEarlierBuildFolderComeOnceAndNeverOverTheirOwn)
{
    // An earlier version's build folder: what it ships beside the player's files.
    const std::string s = distribuida;
    Poner(s + "Dat/T15/Qu1507.prq", "jornada");
    Poner(s + "Dat/T15/Qu1507S01.prq", "sencilla uno");
    Poner(s + "Dat/T15/Qu1507S02.prq", "sencilla dos");
    Poner(s + "Dat/T15/QuG1507M01.prq", "multiple");
    Poner(s + "Dat/T15/BDQui15.prq", "resultados tecleados");
    Poner(s + "Dat/Filtros/Mios.pqf", "filtros");
    Poner(s + "Dat/Fact3Jor07.prq", "pesos");
    Poner(s + "Dat/CordePrint.prq", "calibracion");
    Poner(s + "Rdc/AlXII/RedUser12D2T1.prq", "aabb");
    Poner(s + "Rdc/AlXII/ApstusR12.prq", std::string(900, '\0').replace(4 * 31, 1, "\x50"));
    Poner(s + "Rdc/AlXI/ApstusR11.prq", std::string(900, '\0')); // an empty index holds nothing
    Poner(s + "Rdc/AlXI/Reduc11D1T0.prq", "a");
    // The player's folder, used already by this version: a bet of its own
    // under the name of S01, the old S02 under another number, its own filters.
    Poner(jugador + "Dat/T15/Qu1507S01.prq", "sencilla nueva");
    Poner(jugador + "Dat/T15/Qu1507S03.prq", "sencilla dos");
    Poner(jugador + "Dat/Filtros/Mios.pqf", "filtros nuevos");

    const PreparacionCarpeta p = Preparar();
    EXPECT_TRUE(p.bien) << p.error;
    EXPECT_EQ(Leer(jugador + "Dat/T15/Qu1507S01.prq"), "sencilla nueva") << "a saved bet is never replaced";
    EXPECT_EQ(Leer(jugador + "Dat/T15/Qu1507S04.prq"), "sencilla uno") << "the old S01 takes the next number";
    EXPECT_FALSE(NombreOcupado(jugador + "Dat/T15/Qu1507S02.prq")) << "the old S02 is there already, as S03";
    EXPECT_FALSE(NombreOcupado(jugador + "Dat/T15/Qu1507S05.prq"));
    EXPECT_EQ(Leer(jugador + "Dat/T15/QuG1507M01.prq"), "multiple");
    EXPECT_EQ(Leer(jugador + "Dat/T15/BDQui15.prq"), "resultados tecleados");
    EXPECT_EQ(Leer(jugador + "Dat/Filtros/Mios.pqf"), "filtros nuevos") << "the player's own stays";
    EXPECT_EQ(Leer(jugador + "Dat/Fact3Jor07.prq"), "pesos");
    EXPECT_EQ(Leer(jugador + "Dat/CordePrint.prq"), "calibracion");
    EXPECT_EQ(Leer(jugador + "Rdc/AlXII/RedUser12D2T1.prq"), "aabb");
    EXPECT_EQ(TamanoArchivo(jugador + "Rdc/AlXII/ApstusR12.prq"), 900);
    EXPECT_FALSE(NombreOcupado(jugador + "Rdc/AlXI/ApstusR11.prq"));
    EXPECT_FALSE(NombreOcupado(jugador + "Rdc/AlXI/Reduc11D1T0.prq")) << "the library is read where it ships";
    // Told once, in Spanish: the bets, the filters, weights, calibration and reductions.
    EXPECT_EQ(p.traidos, 6);
    EXPECT_EQ(p.dejados, 1);
    EXPECT_EQ(p.aviso.substr(0, p.aviso.find(" 1 archivos")),
              "Sus apuestas y demas archivos propios de la carpeta " + s.substr(0, s.size() - 1) +
                  " (6) se han copiado a su carpeta de datos " + jugador.substr(0, jugador.size() - 1) +
                  ", donde el programa los guarda desde ahora; en " + s.substr(0, s.size() - 1) + " siguen tambien.");
    EXPECT_NE(p.aviso.find("1 archivos que su carpeta de datos ya tenia con otro contenido"), std::string::npos);
    // Every file of the old folder is still there.
    EXPECT_EQ(Leer(s + "Dat/T15/Qu1507S01.prq"), "sencilla uno");
    EXPECT_EQ(Preparar().aviso, p.aviso) << "told until the notice was shown";
    AvisoCarpetaDado(CarpetasPrograma(distribuida, jugador));

    // Nothing comes twice: a bet deleted since in the player's folder stays
    // deleted; a bet the old version saved since comes at the next start.
    fs::remove(jugador + "Dat/T15/QuG1507M01.prq");
    Poner(s + "Dat/T15/Qu1507D01.prq", "directa", 1700000200);
    const PreparacionCarpeta otra = Preparar();
    EXPECT_EQ(otra.traidos, 1);
    EXPECT_EQ(Leer(jugador + "Dat/T15/Qu1507D01.prq"), "directa");
    EXPECT_FALSE(NombreOcupado(jugador + "Dat/T15/QuG1507M01.prq"));
    AvisoCarpetaDado(CarpetasPrograma(distribuida, jugador));
    EXPECT_EQ(Preparar().aviso, "");
    // Nor once the player's folder lost its record of what came.
    fs::remove(jugador + ".copias");
    EXPECT_EQ(Preparar().aviso, "");
    EXPECT_FALSE(NombreOcupado(jugador + "Dat/T15/QuG1507M01.prq"));
}

// A first start killed at any step: every file it left under its name is a
// whole copy with the time of what it copies, and the next start completes
// the folder.
TEST_F(Carpetas, AFirstStartKilledAnywhereLeavesOnlyWholeCopiesAndTheNextCompletesThem)
{
    Poner(distribuida + "Dat/T15/Temp11.prq", "temporada", 1600000000);
    Poner(distribuida + "Dat/T15/BDQui15.prq", "resultados", 1600000100);
    Poner(distribuida + "Dat/BDEquipos.prq", "equipos", 1600000200);
    const std::vector<std::string> todos = Visibles(distribuida);
    auto Comprobar = [&](bool completa) {
        const std::vector<std::string> hay = Visibles(jugador);
        if (completa)
            EXPECT_EQ(hay, todos);
        for (const std::string& f : hay) {
            SCOPED_TRACE(f);
            ASSERT_TRUE(fs::exists(distribuida + f));
            EXPECT_EQ(Leer(jugador + f), Leer(distribuida + f));
            EXPECT_EQ(fs::last_write_time(jugador + f), fs::last_write_time(distribuida + f));
        }
    };
    int n = 1;
    for (; PrepararMuerto(CarpetasPrograma(distribuida, jugador), n); ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        Comprobar(false);
        const PreparacionCarpeta p = Preparar();
        EXPECT_TRUE(p.bien) << p.error;
        Comprobar(true);
        EXPECT_EQ(Preparar().copiados, 0) << "the start after it finds the folder whole";
        fs::remove_all(raiz.path().toStdString() + "/datos");
    }
    EXPECT_GT(n, 4);
}

// A start killed at any step while it brings in an earlier build folder's
// bets: the next start brings each once and tells all of them.
TEST_F(Carpetas, AStartKilledWhileBringingAnEarlierFoldersBetsStillTellsThem)
{
    Poner(distribuida + "Dat/T15/Qu1507S01.prq", "sencilla");
    Poner(distribuida + "Dat/T15/QuG1507M01.prq", "multiple");
    Poner(distribuida + "Dat/Filtros/Mios.pqf", "filtros");
    int n = 1;
    for (; PrepararMuerto(CarpetasPrograma(distribuida, jugador), n); ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        const PreparacionCarpeta p = Preparar();
        EXPECT_TRUE(p.bien) << p.error;
        EXPECT_EQ(p.traidos, 3);
        EXPECT_EQ(Visibles(jugador), Visibles(distribuida)) << "each came once, under its own name";
        fs::remove_all(raiz.path().toStdString() + "/datos");
        fs::remove(distribuida + ".traidos");
    }
    EXPECT_GT(n, 4);
}

// A step of the copy that fails as a full disk makes it fail (a file's
// write, the sync of the batch, a file put in place, its folder's sync, the
// record's write): what the player's folder held stays whole, the start
// says why, and the next start completes the copy.
TEST_F(Carpetas, AFailedStepOfTheCopyLosesNothingIsToldAndTheNextStartCompletesIt)
{
    // The player's folder of a first start, a bet saved and a file changed
    // since; then a newer version, which renews a copy and brings new ones.
    const auto antes = [&] {
        fs::remove_all(raiz.path().toStdString() + "/datos");
        fs::remove_all(distribuida + "Dat");
        Poner(distribuida + "Dat/T15/Temp11.prq", "temporada v1");
        Poner(distribuida + "Dat/BDEquipos.prq", "equipos v1");
        ASSERT_TRUE(Preparar().bien);
        Poner(jugador + "Dat/T15/Qu1507S01.prq", "apuesta del jugador");
        ASSERT_TRUE(GuardarArchivo(jugador + "Dat/BDEquipos.prq", std::string("equipos del jugador")));
        Poner(distribuida + "Dat/T15/Temp11.prq", "temporada v2", 1700000100);
        Poner(distribuida + "Dat/BDEquipos.prq", "equipos v2", 1700000100);
        Poner(distribuida + "Dat/T16/Temp11.prq", "temporada nueva", 1700000100);
        Poner(distribuida + "Dat/T16/Qu1601.prq", "jornada nueva", 1700000100);
    };
    const std::map<std::string, std::vector<std::string>> admitidos{
        {"Dat/T15/Temp11.prq", {"temporada v1", "temporada v2"}},
        {"Dat/BDEquipos.prq", {"equipos del jugador"}},
        {"Dat/T15/Qu1507S01.prq", {"apuesta del jugador"}},
        {"Dat/T16/Temp11.prq", {"temporada nueva"}},
        {"Dat/T16/Qu1601.prq", {"jornada nueva"}},
    };
    const PasoGuardado pasos[] = {PasoGuardado::Escritura, PasoGuardado::Sincronizacion, PasoGuardado::Renombrado,
                                  PasoGuardado::SincronizacionCarpeta};
    int fallidos = 0;
    for (const PasoGuardado paso : pasos)
        for (int n = 1;; ++n) {
            SCOPED_TRACE("step " + std::to_string(int(paso)) + ", the " + std::to_string(n) + "th of its kind");
            ASSERT_NO_FATAL_FAILURE(antes());
            int vistos = 0;
            PonerPruebaGuardado([&](PasoGuardado p, const std::string&) {
                if (p != paso || ++vistos != n)
                    return true;
                errno = ENOSPC;
                return false;
            });
            const PreparacionCarpeta p = Preparar();
            PonerPruebaGuardado({});
            if (vistos < n) {
                EXPECT_TRUE(p.bien) << p.error;
                EXPECT_GT(n, 1) << "the copy never took that step";
                break;
            }
            ++fallidos;
            EXPECT_FALSE(p.bien) << "a failed step told as a copy made";
            EXPECT_NE(p.error.find("el disco esta lleno"), std::string::npos) << p.error;
            // Under each name what was there or the new copy, whole, and no
            // temporary left behind.
            for (const std::string& f : Visibles(jugador)) {
                SCOPED_TRACE(f);
                ASSERT_TRUE(admitidos.count(f));
                const std::vector<std::string>& v = admitidos.at(f);
                EXPECT_NE(std::find(v.begin(), v.end(), Leer(jugador + f)), v.end()) << Leer(jugador + f);
            }
            EXPECT_EQ(Leer(jugador + "Dat/T15/Qu1507S01.prq"), "apuesta del jugador");
            EXPECT_EQ(Leer(jugador + "Dat/BDEquipos.prq"), "equipos del jugador");
            for (const auto& e : fs::recursive_directory_iterator(jugador))
                EXPECT_FALSE(e.is_regular_file() && e.path().filename().string()[0] == '.' &&
                             e.path().filename() != ".copias")
                    << "left behind: " << e.path();

            const PreparacionCarpeta siguiente = Preparar();
            EXPECT_TRUE(siguiente.bien) << siguiente.error;
            for (const auto& [f, v] : admitidos)
                EXPECT_EQ(Leer(jugador + f), v.back()) << f;
            EXPECT_EQ(Preparar().copiados, 0) << "the start after it finds the folder whole";
        }
    EXPECT_GE(fallidos, 8);
}

TEST_F(Carpetas, AFolderThatCannotBeMadeIsTold)
{
    Poner(raiz.path().toStdString() + "/archivo", "x");
    jugador = raiz.path().toStdString() + "/archivo/Brovena/";
    const PreparacionCarpeta p = Preparar();
    EXPECT_FALSE(p.bien);
    EXPECT_NE(p.error.find("No se puede crear la carpeta de datos " + raiz.path().toStdString() + "/archivo/Brovena"),
              std::string::npos)
        << p.error;
}

TEST(ArchivosDelJugador, WhatTheProgramWritesForThePlayerAlone)
{
    struct Caso {
        const char* ruta;
        bool suyo;
    };
    const Caso casos[] = {
        {"Dat/T15/Qu1507S01.prq", true},      {"Dat/T15/Qu1507M12.prq", true},
        {"Dat/T15/Qu1507D100.prq", true},     {"Dat/T15/QuG1507R03.prq", true},
        {"Dat/T15/Qu1507.prq", false},        {"Dat/T15/QuG1507.prq", false},
        {"Dat/T15/Qu1507S1.prq", false},      {"Dat/T15/Qu1507E01.prq", false},
        {"Dat/T15/QuG1507D01.prq", false},    {"Dat/T15/Qu1507S01.prq.bak", false},
        {"Dat/Filtros/Mios.pqf", true},       {"Dat/Fact3Jor07.prq", true},
        {"Dat/FactQG2Jor07Out.prq", true},    {"Dat/CordePrintQG.prq", true},
        {"Dat/LastDescarga.dat", true},       {"Dat/T15/InformeQ.xml", true},
        {"Dat/T15/PreTQG15J07.xml", true},    {"Dat/T15/07UPrm.prq", true},
        {"Rdc/AlXIII/RedUser13D2T1.prq", true}, {"Rdc/AlXI/ApstusR11.prq", true},
        {"Dat/T15/BDQui15.prq", false},       {"Dat/T15/Temp11.prq", false},
        {"Dat/PrcntFat.prq", false},          {"Dat/BDEquipos.prq", false},
        {"Rdc/AlXIII/Reduc13D2T1.prq", false}, {"Rdc/AlXIII/ApstR13.prq", false},
        {"Img/Logo.bmp", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EsArchivoDelJugador(c.ruta), c.suyo) << c.ruta;
}

} // namespace
