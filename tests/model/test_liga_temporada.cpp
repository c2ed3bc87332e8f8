// Divisions, standings and the season file, on season files laid out by hand
// from the record layout.
#include "model/Clasetemporada.h"
#include "support/Entorno.h"
#include "support/FixturaTemporada.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using brovena::prueba::ConEntorno;

namespace {

using Partido = brovena::prueba::PartidoLiga;
using Jornada = brovena::prueba::JornadaLiga;
using Bloque = brovena::prueba::DivisionLiga;

// The eight zone values go four to the first division and then four to the second.
std::vector<std::uint8_t> Archivo(std::uint16_t temporada, const Bloque& d1, const Bloque& d2,
                                  std::vector<std::uint16_t> zonas = {4, 2, 0, 3, 2, 4, 0, 4})
{
    return brovena::prueba::ArchivoTemporada(temporada, d1, d2, std::move(zonas));
}

// Three teams: C ends on 6 points, A and B on 3 each, A listed first.
Bloque TresEquipos()
{
    // C wins both its matches for 6 points. A beats B 1-0 and B beats A 2-0, so each has 3, and
    // the tests can see what happens to teams level on points.
    Bloque d;
    d.equipos = {"A", "B", "C"};
    d.jornadas = {{{"C", "A", 2, 0}}, {{"B", "C", 0, 1}}, {{"A", "B", 1, 0}}, {{"A", "B", 0, 2}}};
    return d;
}

std::vector<std::string> Orden(const TTemporada& t)
{
    // Names are read by position, so the list shows the division's present order, which a
    // computation changes.
    std::vector<std::string> r;
    for (std::uint16_t i = 0; i < t.NumEquiposDiv1(); ++i)
        r.push_back(t.EquipoDiv1(i).Nombre());
    return r;
}

} // namespace

TEST(LigaDivision, JornadasFromTheTeamCount)
{
    // An even count gives 2 * (n - 1) jornadas: 20 teams make 38. An odd count is first rounded
    // up, as one team rests each time: 21 counts as 22 and makes 42, and a single team makes 2. No
    // teams make none.
    for (auto [n, j] : std::vector<std::pair<int, int>>{{20, 38}, {21, 42}, {22, 42}, {24, 46}, {1, 2}, {2, 2}, {0, 0}}) {
        TDivision d;
        d.PonerNumEquipos(std::uint16_t(n));
        d.PonerEquipos(std::vector<std::string>(std::size_t(n), "x"));
        EXPECT_EQ(d.NumJornadas(), j) << n << " teams";
    }
    TDivision d;
    // Left alone, 26 teams would need 50 jornadas; cut to 24 they need 46.
    d.PonerNumEquipos(26);
    EXPECT_EQ(d.NumEquipos(), 24) << "the history holds 46 jornadas at most";
    // A team count is not enough for the division to be defined; with an empty list of names it
    // stays undefined.
    d.PonerEquipos({});
    EXPECT_FALSE(d.Definida());
    d.PonerUltimaJornada(60);
    EXPECT_EQ(d.NumJornadas(), 46) << "never more jornadas than the teams give";
}

// Puts season files where TTemporada looks for them, inside the environment that ConEntorno
// supplies.
class LigaTemporada : public ConEntorno {
protected:
    void Guardar(std::uint16_t liga, std::uint16_t temporada, const std::vector<std::uint8_t>& datos)
    {
        // League 2 and season 5 give Dat\T05\Temp205.prq. The file name comes from TTemporada
        // itself, so writer and reader cannot drift apart; only the two-digit folder is built
        // here.
        entorno.Escribir("Dat\\T" + std::string(temporada < 10 ? "0" : "") + std::to_string(temporada) + "\\" +
                             TTemporada::NombreArchivo(liga, temporada),
                         datos);
    }
};

TEST_F(LigaTemporada, TiesKeepTheOrderTheExchangesLeave)
{
    Guardar(1, 15, Archivo(15, TresEquipos(), {}));
    // The constructor reads the file, so Guardar has to run first.
    TTemporada t(1, 15);
    ASSERT_TRUE(t.Cargada());
    EXPECT_EQ(Orden(t), (std::vector<std::string>{"A", "B", "C"})) << "file order until a computation";
    // Loading brings in the matches but adds up nothing; counters stay at 0 until a computation
    // walks the jornadas.
    EXPECT_EQ(t.EquipoDiv1(0).Jugados(), 0);
    t.CalcularClasificacionDiv1(false);
    // Swapping C with A is enough to turn A, B, C into C, B, A. That leaves B ahead of A with the
    // same points.
    EXPECT_EQ(Orden(t), (std::vector<std::string>{"C", "B", "A"})) << "A and B are level and exchange places";
    // C won 2-0 at home to A and 1-0 away to B, hence one win on each side and three goals.
    const TEquipo c = t.EquipoPorNombreDiv1("C");
    EXPECT_EQ(c.Ganados(), 2);
    EXPECT_EQ(c.GanadosCasa(), 1);
    EXPECT_EQ(c.GanadosFuera(), 1);
    EXPECT_EQ(c.GolesFavor(), 3);
    EXPECT_EQ(t.Division1().Puntos(c), 6);
    EXPECT_EQ(t.Division1().Puntos(t.EquipoPorNombreDiv1("A")), 3);
    // An unknown name gives a team with an empty name, so callers can test the name to see whether
    // the search succeeded.
    EXPECT_EQ(t.EquipoPorNombreDiv1("Z").Nombre(), "");
    EXPECT_EQ(t.ListaEquiposDiv1(), (std::vector<std::string>{"C", "B", "A"}));
    // The next computation starts from the order the last one left, not the file's.
    t.CalcularClasificacionDiv1(false);
    EXPECT_EQ(Orden(t), (std::vector<std::string>{"C", "B", "A"}));
}

TEST(LigaDivisionPuntos, LossesComeFromPlayedWonAndDrawn)
{
    TDivision d;
    d.PonerPuntosVictoria(3);
    d.PonerPuntosEmpate(1);
    d.PonerPuntosDerrota(0);
    TEquipo e;
    for (int i = 0; i < 3; ++i)
        e.SumarVictoria(1);
    e.SumarEmpate(1);
    e.SumarDerrota(1);
    // Five played less three won and one drawn leaves one lost: 3 * 3 + 1 * 1 + 1 * 0 = 10. A
    // defeat worth one point makes it 11.
    EXPECT_EQ(d.Puntos(e), 10);
    d.PonerPuntosDerrota(1);
    EXPECT_EQ(d.Puntos(e), 11);
}

TEST_F(LigaTemporada, UnplayedMatchesAndFlags)
{
    Bloque d;
    d.equipos = {"A", "B", "C", "D"};
    // In C against D only the home goals are -1, and that is enough for the match to count as
    // unplayed.
    d.jornadas = {{{"A", "B", 1, 1}, {"C", "D", -1, 2}}, {{"A", "C", 0, 0}, {"B", "D", 3, 0}}};
    d.jugadas = {0, 0, 0, 0, 1}; // jornada 5 stored as played
    Guardar(3, 12, Archivo(12, d, {}));
    TTemporada t(3, 12);
    ASSERT_TRUE(t.Cargada());
    EXPECT_EQ(t.UltimaJornadaJugadaDiv1(), 5) << "the stored played flags, before any computation";
    EXPECT_TRUE(t.HayPartidosDiv1());
    t.CalcularClasificacionDiv1(false);
    EXPECT_EQ(t.EquipoPorNombreDiv1("C").Jugados(), 1) << "the -1 match counts for nobody";
    EXPECT_EQ(t.EquipoPorNombreDiv1("D").Jugados(), 1);
    // One result out of two makes jornada 1 played but not complete; jornada 2 has both results
    // and is complete.
    EXPECT_TRUE(t.JornadaDiv1(1).Jugada());
    EXPECT_FALSE(t.JornadaDiv1(1).Completa());
    EXPECT_TRUE(t.JornadaDiv1(2).Completa());
    EXPECT_FALSE(t.JornadaDiv1(3).Jugada());
    // The same call gave true before the computation, so its answer depends on where the division
    // stands. Jornadas 3 to 6 hold no matches here.
    EXPECT_FALSE(t.HayPartidosDiv1()) << "the last jornada taken has no matches";

    t.PonerUltimaJornadaDiv1(1);
    EXPECT_EQ(t.NumJornadasDiv1(), 1);
    // Jornada 2 has results too, but it lies past the new limit of 1.
    EXPECT_EQ(t.UltimaJornadaJugadaDiv1(), 1) << "looks no further than the last jornada set";
    t.CalcularClasificacionDiv1(false);
    // B had played two matches in the earlier computation. Getting 1 shows that the counters start
    // again from zero, and the 3-0 win of jornada 2 no longer counts.
    EXPECT_EQ(t.EquipoPorNombreDiv1("B").Jugados(), 1);
    EXPECT_EQ(t.EquipoPorNombreDiv1("B").Empatados(), 1);
    EXPECT_TRUE(t.HayPartidosDiv1());
    EXPECT_EQ(t.JornadaDiv1(2).NumPartidos(), 0) << "jornadas past the last one are not handed out";
}

TEST_F(LigaTemporada, PositionsForEveryTeamAfterEachPlayedJornada)
{
    // Three teams: each jornada one of them rests.
    Bloque d;
    d.equipos = {"A", "B", "C"};
    d.jornadas = {{{"A", "B", 2, 0}},   // 1: C rests
                  {{"C", "A", 1, 0}},   // 2: B rests
                  {{"B", "C", 3, 0}},   // 3: A rests
                  {{"B", "A", -1, -1}}, // 4: not played yet, C rests
                  {{"C", "B", 1, 1}}};  // 5: A rests
    Guardar(1, 15, Archivo(15, d, {}));
    TTemporada t(1, 15);
    ASSERT_TRUE(t.Cargada());
    // With true, the computation also stores every team's position in its history after each
    // jornada that has a result.
    t.CalcularClasificacionDiv1(true);
    const auto a = t.EquipoPorNombreDiv1("A").Historial();
    const auto b = t.EquipoPorNombreDiv1("B").Historial();
    const auto c = t.EquipoPorNombreDiv1("C").Historial();
    auto Posiciones = [](const TEquipo::Historiales& h) {
        std::vector<int> r;
        // The history index is the jornada number itself. Entry 0 comes before the first jornada,
        // and 6 is the last that three teams can have; both must stay 0.
        for (int j = 0; j <= 6; ++j)
            r.push_back(h[std::size_t(j)].posicion);
        return r;
    };
    // After 1: A 3, B 0, C 0. After 2: A 3, C 3, B 0 (A stays first, no
    // tie-break). After 3: all on 3, the order left as it was. 4 has no
    // result. After 5: C 4, B 4, A 3.
    EXPECT_EQ(Posiciones(a), (std::vector<int>{0, 1, 1, 1, 0, 3, 0}));
    EXPECT_EQ(Posiciones(b), (std::vector<int>{0, 2, 3, 3, 0, 2, 0}))
        << "the rest day of jornada 2 gets its own position and leaves jornada 1's";
    EXPECT_EQ(Posiciones(c), (std::vector<int>{0, 3, 2, 2, 0, 1, 0}));
    EXPECT_EQ(b[2].ganado + b[2].empatado + b[2].perdido, 0) << "a rest day records no result";
    EXPECT_EQ(b[5].empatado, 1);
    t.CalcularClasificacionDiv1(false);
    // The earlier run had stored position 1 in this entry, so a computation also has to clear old
    // history.
    EXPECT_EQ(t.EquipoPorNombreDiv1("A").Historial()[1].posicion, 0) << "without porJornada no positions";
}

TEST_F(LigaTemporada, FileNameHeaderAndBlocks)
{
    // The league digit is followed by the season in two digits.
    EXPECT_EQ(TTemporada::NombreArchivo(1, 8), "Temp108.prq");
    EXPECT_EQ(TTemporada::NombreArchivo(3, 12), "Temp312.prq");

    Bloque vacio;
    vacio.arbitrosDeclarados = 7; // read and ignored: no names follow
    Bloque d2;
    d2.equipos = {"Valladolid", "SixteenCharsName"};
    d2.arbitros = {"zeta", "Alfa", "beta"};
    d2.jornadas = {{{"Valladolid", "SixteenCharsNam", 1, 0}}};
    // Folder and file name say season 5 while the header says 6, so the two sources can be told
    // apart after loading.
    Guardar(2, 5, Archivo(6, vacio, d2, {1, 2, 3, 4, 5, 6, 7, 8}));
    TTemporada t(2, 5);
    ASSERT_TRUE(t.Cargada());
    EXPECT_EQ(t.Liga(), 2);
    EXPECT_EQ(t.Temporada(), 6) << "the file's season number holds";
    EXPECT_EQ(t.Zona1Div1(), 1);
    EXPECT_EQ(t.Zona4Div1(), 4);
    EXPECT_EQ(t.Zona1Div2(), 5);
    EXPECT_EQ(t.Zona4Div2(), 8);
    // The points values come with the file; a season that did not load gives 0 for a win.
    EXPECT_EQ(t.PuntosVictoria(), 3);
    EXPECT_EQ(t.PuntosEmpate(), 1);
    EXPECT_EQ(t.Division2().PuntosVictoria(), 3);
    EXPECT_FALSE(t.DefinidaDiv1());
    EXPECT_EQ(t.NumEquiposDiv1(), 0);
    EXPECT_EQ(t.NumJornadasDiv1(), 0);
    EXPECT_EQ(t.UltimaJornadaJugadaDiv1(), 0);
    EXPECT_TRUE(t.ArbitrosDiv1().empty());
    EXPECT_TRUE(t.DefinidaDiv2());
    // The 16-byte team name loses its last character on reading, like the names in a jornada.
    EXPECT_EQ(t.ListaEquiposDiv2(), (std::vector<std::string>{"Valladolid", "SixteenCharsNam"}));
    // Referees come back sorted, though the file lists zeta first.
    EXPECT_EQ(t.ArbitrosDiv2(), (std::vector<std::string>{"Alfa", "beta", "zeta"}));
    EXPECT_EQ(t.NumJornadasDiv2(), 2);
    t.CalcularClasificacionDiv2(false);
    EXPECT_EQ(t.EquipoDiv2(0).Nombre(), "Valladolid");
    // The match spells the visitor with 15 characters while the team was written with 16. If the
    // search used the uncut name, the defeat would reach nobody and this would be 0.
    EXPECT_EQ(t.EquipoDiv2(1).Perdidos(), 1) << "the 15-character name matches the cut team name";
}

TEST_F(LigaTemporada, MissingOrDifferentlyCasedFileLeavesItUnloaded)
{
    // The file starts with a small t, while the name looked for is Temp205.prq; case counts even
    // when the content is good.
    entorno.Escribir("Dat\\T05\\temp205.prq", Archivo(5, TresEquipos(), {}));
    TTemporada t(2, 5);
    EXPECT_FALSE(t.Cargada());
    // With nothing read, the season number is the constructor's argument.
    EXPECT_EQ(t.Temporada(), 5);
    EXPECT_EQ(t.NumEquiposDiv1(), 0);
    EXPECT_EQ(t.PuntosVictoria(), 0);
    EXPECT_FALSE(TTemporada(2, 6).Cargada());
}

TEST_F(LigaTemporada, BadFilesAreTreatedAsAbsent)
{
    const auto bueno = Archivo(15, TresEquipos(), TresEquipos());
    std::vector<std::vector<std::uint8_t>> malos;
    // The header takes 25 bytes, the block head 4 and three names 48. So the cuts leave nothing,
    // part of the header, the header alone, half a block head, part of the names, one whole
    // jornada, and all but the last byte.
    for (std::size_t corte : {std::size_t(0), std::size_t(10), std::size_t(25), std::size_t(27), std::size_t(40),
                              std::size_t(29 + 48 + 678), bueno.size() - 1})
        malos.emplace_back(bueno.begin(), bueno.begin() + std::ptrdiff_t(corte));
    Bloque muchos;
    // A file with 25 teams is refused as a whole, whereas PonerNumEquipos cuts a number that is
    // too high down to 24.
    muchos.equipos.assign(25, "x");
    malos.push_back(Archivo(15, muchos, {}));
    auto trece = bueno;
    // The first jornada record starts at 77, so its count is at byte 749. Everything else in the
    // file stays valid.
    trece[25 + 4 + 48 + 672] = 13; // match count of the first jornada
    malos.push_back(trece);
    Bloque arbitros = TresEquipos();
    // A declared count with no names is ignored in a division without teams, but this one has
    // three, so the names are expected and run past the end of the file.
    arbitros.arbitrosDeclarados = 60000; // names that the file does not hold
    malos.push_back(Archivo(15, arbitros, {}));
    for (std::size_t i = 0; i < malos.size(); ++i) {
        Guardar(1, 15, malos[i]);
        TTemporada t(1, 15);
        EXPECT_FALSE(t.Cargada()) << "case " << i;
        // When only the last byte is missing, the first division is intact, yet nothing of it may
        // be kept: loading is all or nothing.
        EXPECT_EQ(t.NumEquiposDiv1() + t.NumEquiposDiv2(), 0) << "case " << i;
        EXPECT_EQ(t.Temporada(), 15);
    }
    auto largo = bueno;
    largo.resize(largo.size() + 5, 0xEE);
    Guardar(1, 15, largo);
    EXPECT_TRUE(TTemporada(1, 15).Cargada()) << "bytes after the second block are ignored";
}
