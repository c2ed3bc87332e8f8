// A newer version's results bases and matchday files brought into the
// player's folder by the start, with what the player typed kept: on season
// files laid out by hand, the shipped bases made from their league files as
// the demo tool makes them, and the results as they came told by the same
// rule the program uses (ResultadosSegunLiga).
#include "model/ResultadosLiga.h"
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"
#include "support/FixturaTemporada.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kTemporada = 25;

// Where result m of matchday jj lies: Quiniela m = 1 to 16 (a record of 17
// bytes, the league flag first), Quinigol the side (0, 1) of match m (14).
std::size_t PosicionQ(int jj, int m) { return 1 + std::size_t(jj - 1) * 17 + std::size_t(m); }
std::size_t PosicionG(int jj, int m, int lado) { return 1 + std::size_t(jj - 1) * 14 + std::size_t(2 * m + lado); }

class FusionArranque : public ::testing::Test {
protected:
    void SetUp() override { PonerResultadosSegunLiga(&ResultadosSegunLiga); }
    void TearDown() override { PonerResultadosSegunLiga({}); }

    // A file of what ships, at a time of its version.
    void Enviar(const std::string& rel, const Bytes& datos)
    {
        const std::string ruta = distribuida + rel;
        CrearCarpetas(CarpetaDe(ruta));
        ASSERT_TRUE(GuardarArchivo(ruta, datos)) << ruta;
        const std::chrono::sys_seconds cuando(std::chrono::seconds(1700000000 + 100 * version));
        fs::last_write_time(ruta, fs::file_time_type::clock::from_sys(cuando));
    }
    // The league files of a version; rondas[r] the matches of round r + 1.
    void Liga(std::uint8_t liga, const std::vector<std::string>& equipos, const std::vector<JornadaLiga>& rondas)
    {
        DivisionLiga d1{equipos, {}, rondas};
        Enviar("Dat/T25/Temp" + std::to_string(liga) + "25.prq", ArchivoTemporada(kTemporada, d1, DivisionLiga{}));
    }
    // The results bases of what ships, as its league files give them.
    void Bases()
    {
        for (bool quiniela : {true, false}) {
            const auto b = ResultadosSegunLiga(distribuida + "Dat", kTemporada, quiniela);
            ASSERT_TRUE(b);
            Enviar(quiniela ? "Dat/T25/BDQui25.prq" : "Dat/T25/BDQuiG25.prq", *b);
        }
    }
    PreparacionCarpeta Arrancar()
    {
        return PrepararCarpetaJugador(CarpetasPrograma(distribuida, jugador));
    }
    Bytes DelJugador(const std::string& rel) const
    {
        Bytes d;
        LeerArchivo(jugador + rel, d);
        return d;
    }
    void Teclear(const std::string& rel, std::size_t posicion, std::uint8_t valor,
                 const std::string& carpeta = {}) const
    {
        const std::string ruta = (carpeta.empty() ? jugador : carpeta) + rel;
        Bytes d;
        ASSERT_TRUE(LeerArchivo(ruta, d));
        ASSERT_GT(d.size(), posicion);
        d[posicion] = valor;
        ASSERT_TRUE(GuardarArchivo(ruta, d));
    }
    // In matchday 1 of the season files of carpeta: a "2" for ALBA - BRIO (a
    // "1" came) and an X for ELDA - FARO, M - 0 and 1 - 1 in the Quinigol;
    // ALBA played another competition.
    void TeclearEnLaJornada(const std::string& carpeta) const
    {
        Teclear("Dat/T25/BDQui25.prq", PosicionQ(1, 1), 'c', carpeta);
        Teclear("Dat/T25/BDQui25.prq", PosicionQ(1, 3), 'b', carpeta);
        Teclear("Dat/T25/BDQuiG25.prq", PosicionG(1, 1, 0), '3', carpeta);
        Teclear("Dat/T25/BDQuiG25.prq", PosicionG(1, 3, 0), '1', carpeta);
        Teclear("Dat/T25/BDQuiG25.prq", PosicionG(1, 3, 1), '1', carpeta);
        Teclear("Dat/T25/Qu2501.prq", 1245, 1, carpeta);
        Teclear("Dat/T25/QuG2501.prq", 844, 1, carpeta);
    }

    // What the turned matchday left in the player's folder: the results typed
    // and the flag set at their matches' new places, the rest as it came,
    // and the result of ELDA - FARO told.
    void ComprobarGirada(const std::string& aviso) const;

    EntornoTemporal entorno;
    const std::string distribuida = entorno.Carpeta() + "share/brovena/", jugador = entorno.Carpeta() + "datos/Brovena/";
    int version = 1;
};

// Two rounds of four clubs; the newer version knows round 2's second match.
const std::vector<std::string> kClubes = {"ALBA", "BRIO", "CIMA", "DUNA"};
std::vector<JornadaLiga> Rondas(int version)
{
    return {{{"ALBA", "BRIO", 1, 0}, {"CIMA", "DUNA", 2, 2}},
            {{"BRIO", "CIMA", 0, 3}, {"DUNA", "ALBA", std::int16_t(version == 1 ? -1 : 0), std::int16_t(version == 1 ? -1 : 2)}}};
}

// Matchday 1 of both games: ALBA - BRIO, CIMA - DUNA, ELDA - FARO; turned,
// CIMA - DUNA, ALBA - BRIO, GAVA - HITA.
Bytes JornadaQuiniela(bool girada)
{
    return ArchivoJornada({{girada ? "CIMA" : "ALBA", girada ? "DUNA" : "BRIO", 1, 1},
                           {girada ? "ALBA" : "CIMA", girada ? "BRIO" : "DUNA", 1, 1},
                           {girada ? "GAVA" : "ELDA", girada ? "HITA" : "FARO", 1, 1}});
}
Bytes JornadaQuiniGol(bool girada)
{
    return ArchivoJornadaQuiniGol({{1, girada ? "CIMA" : "ALBA", girada ? "DUNA" : "BRIO", 1, 1},
                                   {1, girada ? "ALBA" : "CIMA", girada ? "BRIO" : "DUNA", 1, 1},
                                   {1, girada ? "GAVA" : "ELDA", girada ? "HITA" : "FARO", 1, 1}});
}

} // namespace

// The player's base cut short, or stating fewer matchdays than it holds:
// every result the newer base knows past what reads of it stands, what the
// player typed where it reads is kept, and the player is told of the file.
TEST_F(FusionArranque, ADamagedBaseOfThePlayersTakesTheNewerResultsAndTellsOfIt)
{
    auto jornadas = [this] {
        Enviar("Dat/T25/Qu2501.prq", ArchivoJornada({{"ALBA", "BRIO", 1, 1}, {"CIMA", "DUNA", 1, 1}}));
        Enviar("Dat/T25/Qu2502.prq", ArchivoJornada({{"BRIO", "CIMA", 1, 2}, {"DUNA", "ALBA", 1, 2}}));
        Enviar("Dat/T25/QuG2501.prq", ArchivoJornadaQuiniGol({{1, "ALBA", "BRIO", 1, 1}, {1, "CIMA", "DUNA", 1, 1}}));
        Enviar("Dat/T25/QuG2502.prq", ArchivoJornadaQuiniGol({{1, "BRIO", "CIMA", 1, 2}, {1, "DUNA", "ALBA", 1, 2}}));
    };
    struct Caso {
        const char* nombre;
        bool quiniela;
        std::size_t corte; // 0: the count byte lowered to 1 instead
    };
    for (const Caso& c : {Caso{"Quiniela cut in matchday 2", true, 25}, Caso{"Quiniela with a lower count", true, 0},
                          Caso{"Quinigol cut in matchday 2", false, 17}, Caso{"Quinigol with a lower count", false, 0}}) {
        SCOPED_TRACE(c.nombre);
        const std::string base = c.quiniela ? "Dat/T25/BDQui25.prq" : "Dat/T25/BDQuiG25.prq";
        version = 1;
        fs::remove_all(distribuida);
        fs::remove_all(jugador);
        Liga(1, kClubes, Rondas(1));
        jornadas();
        ASSERT_NO_FATAL_FAILURE(Bases());
        ASSERT_TRUE(Arrancar().bien);
        // Typed in scrutiny: ALBA - BRIO's result; then the file damaged.
        const std::size_t tecleo = c.quiniela ? PosicionQ(1, 1) : PosicionG(1, 1, 0);
        Teclear(base, tecleo, c.quiniela ? 'b' : '3');
        Bytes d = DelJugador(base);
        if (c.corte)
            d.resize(c.corte);
        else
            d[0] = 1;
        ASSERT_TRUE(GuardarArchivo(jugador + base, d));

        // The newer version: DUNA - ALBA played, 0 - 2.
        version = 2;
        Liga(1, kClubes, Rondas(2));
        ASSERT_NO_FATAL_FAILURE(Bases());
        const PreparacionCarpeta p = Arrancar();
        ASSERT_TRUE(p.bien) << p.error;
        Bytes esperada;
        ASSERT_TRUE(LeerArchivo(distribuida + base, esperada));
        esperada[tecleo] = c.quiniela ? 'b' : '3';
        EXPECT_EQ(DelJugador(base), esperada);
        if (c.quiniela)
            EXPECT_EQ(esperada[PosicionQ(2, 2)], 'c');
        else
            EXPECT_EQ(esperada[PosicionG(2, 2, 1)], '2');
        EXPECT_NE(p.aviso.find(base), std::string::npos) << p.aviso;

        // Whole again: the next start tells nothing.
        version = 3;
        ASSERT_NO_FATAL_FAILURE(Bases());
        EXPECT_EQ(Arrancar().aviso, "");
    }
}

// The newer matchday files swap ALBA - BRIO and CIMA - DUNA and put another
// match for ELDA - FARO: a result typed follows its match, the flag of
// another competition set for ALBA follows its club, and what has no match
// to go to is told, in both games.
TEST_F(FusionArranque, WhatThePlayerTypedFollowsItsMatchToItsNewPlace)
{
    Liga(1, kClubes, Rondas(1));
    Enviar("Dat/T25/Qu2501.prq", JornadaQuiniela(false));
    Enviar("Dat/T25/QuG2501.prq", JornadaQuiniGol(false));
    ASSERT_NO_FATAL_FAILURE(Bases());
    ASSERT_TRUE(Arrancar().bien);
    TeclearEnLaJornada(jugador);

    version = 2;
    Enviar("Dat/T25/Qu2501.prq", JornadaQuiniela(true));
    Enviar("Dat/T25/QuG2501.prq", JornadaQuiniGol(true));
    ASSERT_NO_FATAL_FAILURE(Bases());
    const PreparacionCarpeta p = Arrancar();
    ASSERT_TRUE(p.bien) << p.error;

    ComprobarGirada(p.aviso);
}

// The same typed into an earlier version's build folder, which the build's
// tools keep before they write the turned matchday over it: the start brings
// the typed results to their matches' new places.
TEST_F(FusionArranque, WhatAnEarlierBuildFolderKeptFollowsItsMatchToItsNewPlace)
{
    Liga(1, kClubes, Rondas(1));
    Enviar("Dat/T25/Qu2501.prq", JornadaQuiniela(false));
    Enviar("Dat/T25/QuG2501.prq", JornadaQuiniGol(false));
    ASSERT_NO_FATAL_FAILURE(Bases());
    TeclearEnLaJornada(distribuida);

    // The tools of the newer version over that folder.
    ConservacionAnterior anterior(distribuida, "");
    anterior.Conservar(ConservacionAnterior::ArchivosDeTemporadas(distribuida));
    version = 2;
    Enviar("Dat/T25/Qu2501.prq", JornadaQuiniela(true));
    Enviar("Dat/T25/QuG2501.prq", JornadaQuiniGol(true));
    ASSERT_NO_FATAL_FAILURE(Bases());
    ASSERT_TRUE(anterior.Anotar(ConservacionAnterior::ArchivosDeTemporadas(distribuida)));

    const PreparacionCarpeta p = Arrancar();
    ASSERT_TRUE(p.bien) << p.error;
    ComprobarGirada(p.aviso);
}

void FusionArranque::ComprobarGirada(const std::string& aviso) const
{
    const Bytes q = DelJugador("Dat/T25/BDQui25.prq");
    ASSERT_GT(q.size(), PosicionQ(1, 3));
    EXPECT_EQ(q[PosicionQ(1, 1)], 'b') << "CIMA - DUNA as it came";
    EXPECT_EQ(q[PosicionQ(1, 2)], 'c') << "the 2 typed for ALBA - BRIO";
    EXPECT_EQ(q[PosicionQ(1, 3)], 'n') << "GAVA - HITA has no result";
    const Bytes g = DelJugador("Dat/T25/BDQuiG25.prq");
    ASSERT_GT(g.size(), PosicionG(1, 3, 1));
    EXPECT_EQ(std::string(g.begin() + std::ptrdiff_t(PosicionG(1, 1, 0)), g.begin() + std::ptrdiff_t(PosicionG(1, 3, 1) + 1)),
              "2230nn") << "CIMA - DUNA 2 - 2, ALBA - BRIO M - 0 as typed, GAVA - HITA unknown";
    EXPECT_EQ(DelJugador("Dat/T25/Qu2501.prq")[1245 + 2], 1) << "ALBA's flag at its new place";
    EXPECT_EQ(DelJugador("Dat/T25/Qu2501.prq")[1245], 0);
    EXPECT_EQ(DelJugador("Dat/T25/QuG2501.prq")[844 + 2], 1);
    EXPECT_EQ(DelJugador("Dat/T25/QuG2501.prq")[844], 0);
    EXPECT_NE(aviso.find("ELDA - FARO (jornada 1, Dat/T25/BDQui25.prq)"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("ELDA - FARO (jornada 1, Dat/T25/BDQuiG25.prq)"), std::string::npos) << aviso;
}

// A Quinigol match of a league other than the first: what came for it is
// what its own league's files hold, so a newer result of the service's
// stands where the player typed nothing.
TEST_F(FusionArranque, AQuinigolMatchOfAnotherLeagueIsLookedUpInItsOwnLeague)
{
    // The service's base: ALBA - BRIO 1 - 0, CHELSEA - ARSENAL as its league
    // files hold it.
    auto version_de = [this](std::int16_t local, std::int16_t visitante) {
        Liga(1, kClubes, Rondas(1));
        Liga(2, {"ARSENAL", "CHELSEA"}, {{{"CHELSEA", "ARSENAL", local, visitante}}});
        const std::string partido = {char('0' + local), char('0' + visitante)};
        const std::string registro = "nn10" + partido + "nnnnnnnn";
        Bytes base{1};
        base.insert(base.end(), registro.begin(), registro.end());
        Enviar("Dat/T25/BDQuiG25.prq", base);
    };
    version_de(2, 1);
    Enviar("Dat/T25/QuG2501.prq",
           ArchivoJornadaQuiniGol({{1, "ALBA", "BRIO", 1, 1}, {2, "CHELSEA", "ARSENAL", 1, 1}}));
    ASSERT_TRUE(Arrancar().bien);
    Teclear("Dat/T25/BDQuiG25.prq", PosicionG(1, 1, 0), '3'); // ALBA - BRIO typed M - 0

    // The newer version: CHELSEA - ARSENAL was 0 - 0.
    version = 2;
    version_de(0, 0);
    ASSERT_TRUE(Arrancar().bien);
    const Bytes g = DelJugador("Dat/T25/BDQuiG25.prq");
    ASSERT_GT(g.size(), PosicionG(1, 2, 1));
    EXPECT_EQ(g[PosicionG(1, 1, 0)], '3') << "typed";
    EXPECT_EQ(std::string(g.begin() + std::ptrdiff_t(PosicionG(1, 2, 0)), g.begin() + std::ptrdiff_t(PosicionG(1, 2, 1) + 1)), "00")
        << "the newer result of the second league's match";
}
