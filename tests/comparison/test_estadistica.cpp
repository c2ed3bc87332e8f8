// A statistics run over small hand-laid seasons: what every match adds to
// the records, series, grids and meetings, the weights of the meetings, the
// other competitions, and the runs of the editor modes and of a cleared side.
#include "comparison/Comparativa.h"
#include "comparison/FixturaComparativa.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// ProponerEquipo returns true when it has a similar name to offer, and that one has to be accepted
// before the side is settled. Otherwise the name goes straight to AsentarEquipo.
void Asentar(TComparativa& m, bool local, const std::string& nombre)
{
    if (m.ProponerEquipo(local, nombre))
        m.AceptarSimilar(local);
    m.AsentarEquipo(local);
}

// Each match adds one to one cell, so the sum of the four rows of a block is the number of matches
// it has counted.
int Suma(const FilaResultados& f, int desde)
{
    int t = 0;
    for (int b = desde; b < desde + 4; ++b)
        t += std::accumulate(f[std::size_t(b)].begin(), f[std::size_t(b)].end(), 0);
    return t;
}

} // namespace

class Estadistica : public ConEntorno {};

// The data files are written first, then the engine is made, both clubs are settled and a single
// run does the counting. The expected values can be followed by hand in TresTemporadas.
TEST_F(Estadistica, MeetingsRecordsSeriesAndGrids)
{
    TresTemporadas(entorno);
    GuardarEquipos(entorno, CuatroClubes());
    // All six factors weigh nothing, so only the counting is under test. The options are w7 = 1,
    // w8 = 5 and w9 = 3.
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 0, 1, 5, 3));
    TComparativa m(25);
    Asentar(m, true, "ALBA");
    Asentar(m, false, "BRIO");
    const Presentacion p = m.GenerarEstadistica();
    EXPECT_EQ(m.Libre, 1);
    EXPECT_EQ(m.CalculadoL, 1);
    EXPECT_EQ(m.CalculadoF, 1);
    EXPECT_TRUE(p.DibujarL && p.DibujarF && p.Enfrentamientos);

    // Every league meeting once, newest first: the local part finds them.
    ASSERT_EQ(m.NumEnfrentamientos, 6);
    // Six meetings plus row 0, which is not used.
    ASSERT_EQ(m.Enfrentamientos.size(), 7u);
    const std::vector<std::tuple<int, std::string, std::string, std::string>> filas = {
        {25, "BRIO", "1", "3"}, {25, "ALBA", "2", "1"}, {24, "BRIO", "2", "0"},
        {24, "ALBA", "0", "0"}, {23, "BRIO", "0", "1"}, {23, "ALBA", "1", "0"}};
    for (std::size_t k = 0; k < filas.size(); ++k) {
        const Enfrentamiento& e = m.Enfrentamientos[k + 1];
        EXPECT_EQ(std::tuple(int(e.Temporada), e.Local, e.GolesLocal, e.GolesVisitante), filas[k]) << "row " << k + 1;
        EXPECT_EQ(e.Visitante, e.Local == "ALBA" ? "BRIO" : "ALBA");
        EXPECT_EQ(m.MarcaEnfrent[k + 1], e.Local == "ALBA" ? 1 : 0);
    }
    // [won, drawn, lost][total, home, away][local, foraneo]
    const auto& R = m.RecuentoEnfrent;
    // ALBA won both meetings of season 25 and both of 23, drew at home in 24 and lost away in 24:
    // 4, 2, 2 won, 1, 1, 0 drawn and 1, 0, 1 lost.
    EXPECT_EQ((std::array<int, 9>{R[0][0][0], R[0][1][0], R[0][2][0], R[1][0][0], R[1][1][0], R[1][2][0], R[2][0][0],
                                  R[2][1][0], R[2][2][0]}),
              (std::array<int, 9>{4, 2, 2, 1, 1, 0, 1, 0, 1}));
    // The same six meetings from BRIO's side. Wins and defeats change places, and so do home and
    // away: ALBA's home draw is BRIO's away draw.
    EXPECT_EQ((std::array<int, 9>{R[0][0][1], R[0][1][1], R[0][2][1], R[1][0][1], R[1][1][1], R[1][2][1], R[2][0][1],
                                  R[2][1][1], R[2][2][1]}),
              (std::array<int, 9>{1, 1, 0, 1, 0, 1, 4, 2, 2}));
    // The three newest weighed (w9 = 3): at the foraneo's ground a local win
    // adds b = 100, at home w = 130; the foraneo's home win of season 24
    // adds b = 99 of its full weight 128.
    const AcumuladosRecorrido& a = m.Acumulados();
    EXPECT_EQ(a.PesoTotal, 130 + 130 + 128);
    EXPECT_EQ(a.PesoL, 100 + 130);
    EXPECT_EQ(a.PesoF, 99);
    // Three duels were asked for and three were found, so none is left over.
    EXPECT_EQ(a.DuelosPendientes, 0);
    // Home and away records of the two newest seasons (w7 = 1).
    EXPECT_EQ(a.JugadosCasaL, 6);
    // At home ALBA has a win, a draw and a defeat in season 25, and a draw and two wins in 24.
    EXPECT_EQ(a.GanadosCasaL, 3);
    // Two draws at half each.
    EXPECT_EQ(a.EmpatesCasaL, 1.0f);
    // Away from home BRIO has two matches in season 25, as the last matchday is not played, and
    // three in 24. It won 3-0 at DUNA and 1-0 at CIMA.
    EXPECT_EQ(a.JugadosFueraF, 5);
    EXPECT_EQ(a.GanadosFueraF, 2);
    EXPECT_EQ(a.EmpatesFueraF, 1.0f);

    // The grids of the match's row, over all seasons.
    const FilaResultados& f = m.Resultados;
    // The three cells are the 2-1 of season 25, the 0-0 of 24 and the 1-0 of 23. With the sum
    // below also 3, no other cell of the block can hold anything.
    EXPECT_EQ(f[0 + 2][1] + f[0 + 0][0] + f[0 + 1][0], 3);
    EXPECT_EQ(Suma(f, 0), 3);
    EXPECT_EQ(Suma(f, 4), 6);
    // BRIO 1 - ALBA 3 sits in row 1, column 3: the home side's goals choose the row even when the
    // local club is the visitor.
    EXPECT_EQ(f[4 + 1][3], 1);
    EXPECT_EQ(Suma(f, 8), 9);
    // ALBA won 1-0 at home against DUNA in season 24 and against BRIO in 23.
    EXPECT_EQ(f[8 + 1][0], 2);
    EXPECT_EQ(f[8 + 3][3], 1) << "3-3";
    // Six matches in each complete season and four in the current one.
    EXPECT_EQ(Suma(f, 12), 16);
    EXPECT_EQ(Suma(f, 16), 8);
    EXPECT_EQ(Suma(f, 20), 16);
    EXPECT_EQ(f[20 + 3][3], 1) << "5-4 is counted as M-M";
    // Eight totals come from six blocks, because two are differences: the local club's away
    // matches are 16 - 9 = 7 and the foraneo's home matches 16 - 8 = 8.
    EXPECT_EQ(m.TotalesResultados, (std::array<std::uint16_t, 8>{3, 6, 9, 7, 16, 8, 8, 16}));

    // The current season's matches by matchday, and the positions after each.
    EXPECT_EQ(m.UltimaJornadaL, 4);
    EXPECT_EQ(m.UltimaJornadaF, 4);
    EXPECT_EQ(m.PrimeraJornadaL, 1);
    EXPECT_EQ(m.EquiposDivisionF, 4);
    const std::vector<std::tuple<std::string, bool, int>> liga = {
        {"ALBA 2 - BRIO 1", true, 1}, {"ALBA 1 - CIMA 1", true, 2}, {"ALBA 0 - DUNA 2", true, 3},
        {"BRIO 1 - ALBA 3", false, 1}};
    // Resultado is 1 for a win, 2 for a draw and 3 for a defeat, seen from the side that owns the
    // series. So BRIO 1 - ALBA 3 is a 1 for ALBA.
    for (std::size_t r = 1; r <= 4; ++r) {
        const DatosEncuentro& e = m.PartidosLigaL[r];
        EXPECT_EQ(std::tuple(e.Texto, e.EnCasa, int(e.Resultado)), liga[r - 1]) << "matchday " << r;
    }
    EXPECT_EQ(m.PartidosLigaF[2].Texto, "DUNA 0 - BRIO 3");
    EXPECT_EQ(m.PartidosLigaF[3].Resultado, 1);
    // The same match as the last row of ALBA's series, now a defeat.
    EXPECT_EQ(m.PartidosLigaF[4].Resultado, 3);
    // Matchday 5 has no score yet, so its element stays at 0.
    EXPECT_EQ(m.PartidosLigaL[5].Resultado, 0);
    EXPECT_EQ((std::array<int, 4>{m.PosicionJornadaL[1], m.PosicionJornadaL[2], m.PosicionJornadaL[3],
                                  m.PosicionJornadaL[4]}),
              (std::array<int, 4>{1, 1, 2, 1}));
    // BRIO starts last with a defeat, climbs with two wins to the top after matchday 3 and falls
    // to third when ALBA and DUNA, each with two wins and a draw, pass it.
    EXPECT_EQ((std::array<int, 4>{m.PosicionJornadaF[1], m.PosicionJornadaF[2], m.PosicionJornadaF[3],
                                  m.PosicionJornadaF[4]}),
              (std::array<int, 4>{4, 2, 1, 3}));
    // The positions are those of the season as read, whatever read it before.
    TTemporada fresca(1, 25);
    fresca.CalcularClasificacionDiv1(true);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(m.PosicionJornadaF[std::size_t(r)], fresca.EquipoPorNombreDiv1("BRIO").Historial()[std::size_t(r)].posicion);
    EXPECT_EQ(m.EquipoL.Nombre(), "ALBA");
    // Four matches and not sixteen: the older seasons do not add to this record.
    EXPECT_EQ(m.EquipoL.Jugados(), 4) << "the record of the current season";
    // The display's series: the league view of both sides.
    EXPECT_EQ(m.NumSerieL, 4);
    EXPECT_EQ(m.SerieL[4].Texto, "BRIO 1 - ALBA 3");
    // The first index is the outcome and the second the venue. ALBA has two wins in all; BRIO's
    // one away win is the one at DUNA.
    EXPECT_EQ(m.RecuentoL[0][0], 2);
    EXPECT_EQ(m.RecuentoF[0][2], 1);
}

TEST_F(Estadistica, RecordsWindowAndDuelsOption)
{
    TresTemporadas(entorno);
    GuardarEquipos(entorno, CuatroClubes());
    // w7 = 0 leaves only the current season, with three home matches, and w9 = 0 weighs no
    // meeting. w7 = 2 takes in all three seasons, so nine. The fifth duel is of season 23: b = 98,
    // 98 * 30 / 100 = 29, so 127.
    for (auto [temporadas, duelos, jugados, total] : std::vector<std::array<int, 4>>{{0, 0, 3, 0}, {2, 5, 9, 130 + 130 + 128 + 128 + 127}}) {
        GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 0, temporadas, 5, duelos));
        TComparativa m(25);
        Asentar(m, true, "ALBA");
        Asentar(m, false, "BRIO");
        m.GenerarEstadistica();
        EXPECT_EQ(m.Acumulados().JugadosCasaL, float(jugados)) << "w7 = " << temporadas;
        EXPECT_EQ(m.Acumulados().PesoTotal, float(total)) << "w9 = " << duelos;
        EXPECT_EQ(m.Acumulados().DuelosPendientes, 0);
    }
}

TEST_F(Estadistica, AMatchdayEndsAtTheMeeting)
{
    // A matchday that holds the meeting and, after it, another match of the
    // local club: that one is not examined.
    DivisionLiga d = Division(kCuatroClubes, {{{"ALBA", "BRIO", 1, 0}, {"ALBA", "CIMA", 2, 0}}});
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, d, DivisionLiga{}));
    GuardarEquipos(entorno, CuatroClubes());
    TComparativa m(25);
    Asentar(m, true, "ALBA");
    Asentar(m, false, "BRIO");
    m.GenerarEstadistica();
    EXPECT_EQ(m.NumEnfrentamientos, 1);
    // The meeting itself, a 1-0, is counted in the home grid.
    EXPECT_EQ(m.Resultados[8 + 1][0], 1);
    // The 2-0 against CIMA would have landed in this cell.
    EXPECT_EQ(m.Resultados[8 + 2][0], 0);
    // The same holds for the grid of all the local club's matches: one match, not two.
    EXPECT_EQ(Suma(m.Resultados, 12), 1);
}

TEST_F(Estadistica, OtherCompetitionsAndAClubOutsideTheDatabase)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kCuatroClubes, {}), DivisionLiga{}));
    // Only ALBA is in the team database, so XENON and ZETA are known just by their names in the
    // other-competition file.
    GuardarEquipos(entorno, {{"ALBA", 1, {{25, 1}}, {{25, 3}}}});
    // XENON appears in all five records, but just those numbered 1, 4 and 5 enter its series.
    // Number 3 is not played, and number 250 is left out.
    GuardarTorneos(entorno, 25,
                   {{1, "XENON", "ALBA", 2, 1},
                    {250, "XENON", "ZETA", 1, 0},
                    {3, "ZETA", "XENON", -1, -1},
                    {4, "ALBA", "XENON", 0, 0},
                    {5, "ZETA", "XENON", 1, 3}});
    TComparativa m(25);
    Asentar(m, true, "XENON");
    Asentar(m, false, "ALBA");
    EXPECT_EQ(m.LocalEnBD, 0);
    // A club outside the database is computed by name; the run goes on for
    // the club of the database.
    m.GenerarEstadistica();
    // A club outside the database gets league code 0, which differs from the -1 of a cleared side.
    EXPECT_EQ(m.CodigoLigaL, 0);
    EXPECT_EQ(m.UltimaJornadaL, 0);
    ASSERT_EQ(m.NumTorneosL, 3);
    // The series runs from the newest match to the oldest, so record 5 comes first and record 1
    // last.
    EXPECT_EQ(m.PartidosTorneosL[1].Texto, "ZETA 1 - XENON 3");
    EXPECT_EQ(m.PartidosTorneosL[1].EnCasa, false);
    EXPECT_EQ(m.PartidosTorneosL[1].Resultado, 1);
    EXPECT_EQ(m.PartidosTorneosL[2].Resultado, 2);
    EXPECT_EQ(m.PartidosTorneosL[3].Texto, "XENON 2 - ALBA 1");
    EXPECT_EQ(m.TemporadaTorneoL[3], 25);
    ASSERT_EQ(m.NumTorneosF, 2);
    EXPECT_EQ(m.PartidosTorneosF[1].EnCasa, true);
    // The 2-1 that is a win in XENON's series is a defeat here.
    EXPECT_EQ(m.PartidosTorneosF[2].Resultado, 3);
    // The meetings have rows, though the team database gives them no room.
    ASSERT_EQ(m.NumEnfrentamientos, 2);
    EXPECT_EQ(m.Enfrentamientos[1].Local, "ALBA");
    EXPECT_EQ(m.Enfrentamientos[2].Local, "XENON");
    // Entry 0 is not used. Then comes ALBA at home, unmarked, and XENON, the local club, at home,
    // marked with 1.
    EXPECT_EQ(m.MarcaEnfrent, (std::vector<std::uint8_t>{0, 0, 1}));
    EXPECT_EQ(m.RecuentoEnfrent[0][1][0], 1);
    EXPECT_EQ(m.RecuentoEnfrent[1][2][0], 1);
    EXPECT_EQ(m.Acumulados().JugadosCasaL, 1);
    EXPECT_EQ(m.Acumulados().GanadosCasaL, 1);
    // ALBA's only away match is the one it lost at XENON, so one played and none won.
    EXPECT_EQ(m.Acumulados().JugadosFueraF, 1);
    EXPECT_EQ(m.Acumulados().GanadosFueraF, 0);
    // One of the two meetings was at XENON's ground. XENON has one home match of three, hence 3 -
    // 1 = 2 away; ALBA has one of each.
    EXPECT_EQ(m.TotalesResultados, (std::array<std::uint16_t, 8>{1, 2, 1, 2, 3, 1, 1, 2}));
    // ZETA 1 - XENON 3, with the home goals again choosing the row.
    EXPECT_EQ(m.Resultados[12 + 1][3], 1);
}

TEST_F(Estadistica, OtherCompetitionSeriesStopAt99)
{
    GuardarTemporada(entorno, 1, 25, ArchivoTemporada(25, Liga4(kCuatroClubes, {}), DivisionLiga{}));
    GuardarEquipos(entorno, {{"ALBA", 1, {{25, 1}}, {{25, 210}}}, {"BRIO", 1, {{25, 1}}, {{25, 105}}}});
    std::vector<PartidoOT> ps;
    // 105 matches for each club, six more than a series holds. ALBA wins all of its own at home
    // and BRIO draws all of its own away, so each record can be told by its count.
    for (int i = 0; i < 105; ++i) {
        ps.push_back({std::uint16_t(1 + i), "ALBA", "ZETA", 1, 0});
        ps.push_back({std::uint16_t(1 + i), "ZETA", "BRIO", 0, 0});
    }
    GuardarTorneos(entorno, 25, ps);
    TComparativa m(25);
    Asentar(m, true, "ALBA");
    Asentar(m, false, "BRIO");
    m.GenerarEstadistica();
    // The series are indexed from 1 and end at element 99.
    EXPECT_EQ(m.NumTorneosL, 99);
    EXPECT_EQ(m.NumTorneosF, 99);
    EXPECT_EQ(m.Acumulados().JugadosCasaL, 99) << "local matches past the series are not counted";
    EXPECT_EQ(m.Acumulados().JugadosFueraF, 105) << "the foraneo's away record takes every match";
    // 105 draws at half each, which shows that the matches past the 99th were taken too.
    EXPECT_EQ(m.Acumulados().EmpatesFueraF, 52.5f);
    EXPECT_EQ(m.TotalesResultados[2], 105) << "the grids count every match";
}

TEST_F(Estadistica, WeightsAcrossTheCentury)
{
    // Current season 01; the meeting of season 99 is two seasons old.
    entorno.Escribir("Dat\\T01\\Temp101.prq", std::string("x"));
    entorno.Escribir("Dat\\T99\\Temp199.prq", std::string("x"));
    // Neither club has a league division in any season, so all four meetings come from the
    // other-competition files.
    GuardarEquipos(entorno, {{"ALBA", 1, {}, {{99, 1}, {1, 3}}}, {"BRIO", 1, {}, {{99, 1}, {1, 3}}}});
    GuardarTorneos(entorno, 1, {{1, "ALBA", "BRIO", 1, 1}, {2, "ALBA", "BRIO", 3, 0}, {3, "BRIO", "ALBA", 1, 0}});
    GuardarTorneos(entorno, 99, {{1, "BRIO", "ALBA", 0, 2}});
    // With 10 duels all four meetings weigh: 3 * 130 + 127 = 517. ALBA gets 130 for its 3-0 at
    // home and 98 for the away win of season 99, and BRIO 100 for its 1-0. The draw adds to the
    // total only. With 3 duels the one of season 99 drops out, which leaves 390.
    struct Caso {
        int duelos;
        float total, local, foraneo;
        int pendientes;
        float historialL, historialF, confianza;
    };
    // w3 = 20; with 10 duels asked and 4 found the values are scaled by 0.40
    // and the confidence drops by 12.
    for (const Caso& c : {Caso{10, 517, 228, 100, 6, 228 * 100.0f / 517 * 0.4f, 100 * 100.0f / 517 * 0.4f, 88},
                          Caso{3, 390, 130, 100, 0, 130 * 100.0f / 390, 100 * 100.0f / 390, 100},
                          Caso{0, 0, 0, 0, 0, 0, 0, 100}}) {
        GuardarPesos(entorno, Pesos(0, 0, 0, 20, 0, 0, 5, 5, c.duelos));
        // The engine is told season 1, so 99 has to be read as an older season and not as a later
        // one.
        TComparativa m(1);
        Asentar(m, true, "ALBA");
        Asentar(m, false, "BRIO");
        m.GenerarEstadistica();
        SCOPED_TRACE("w9 = " + std::to_string(c.duelos));
        EXPECT_EQ(m.NumEnfrentamientos, 4);
        // The meeting of season 99 comes last. Sorting by the bare two digits would put it first.
        EXPECT_EQ(m.Enfrentamientos[4].Temporada, 99);
        EXPECT_EQ(m.Acumulados().PesoTotal, c.total);
        EXPECT_EQ(m.Acumulados().PesoL, c.local);
        EXPECT_EQ(m.Acumulados().PesoF, c.foraneo);
        // Ten asked for less four found leaves six; asking for none leaves nothing pending.
        EXPECT_EQ(m.Acumulados().DuelosPendientes, c.pendientes);
        EXPECT_NEAR(m.ValorHistorial[0], c.historialL, 1e-4);
        EXPECT_NEAR(m.ValorHistorial[1], c.historialF, 1e-4);
        EXPECT_EQ(m.ValorFactor[3][0], 0) << "Historial is not kept among the factor values";
        EXPECT_EQ(m.Confianza, c.confianza);
        // w3 = 20 makes the factor 0.2. Every other factor weighs 0, so the score is this term
        // alone.
        EXPECT_NEAR(m.PuntuacionL, 0.2f * c.historialL, 1e-4);
    }
}

TEST_F(Estadistica, EditorModesNeverWriteTheCallersTable)
{
    TresTemporadas(entorno);
    GuardarEquipos(entorno, CuatroClubes());
    TablaResultadosPartidos tabla{};
    // Row 3 belongs to match 3. Index 9 is the second line of the block at 8, and index 20 the
    // first line of the block at 20, so both blocks start with counts of their own.
    tabla[3][9][0] = 5; // what the forecast generator left in the row
    tabla[3][20][1] = 2;
    const TablaResultadosPartidos antes = tabla;
    const PartidoQuiniela fila = FilaQuiniela(3, "ALBA", "BRIO");
    const std::array<std::uint8_t, 3> signos{1, 0, 1};
    const MarcadorPleno marcador{};
    TComparativa::Cuotas4x3 cuotas;
    // A single filled cell is enough for the engine to report that it has odds.
    cuotas[2][1] = "3,10";
    std::vector<std::unique_ptr<TComparativa>> motores;
    for (int i = 0; i < 2; ++i) {
        // The false tells the engine that no percentages are handed in, and the -1 values go with
        // it. Both engines take the same untouched table, so they have to end alike.
        motores.push_back(std::make_unique<TComparativa>(25, 3, fila, false, signos,
                                                         std::array<float, 3>{-1.0f, -1.0f, -1.0f}, tabla, marcador,
                                                         cuotas));
        motores.back()->GenerarEstadistica();
    }
    EXPECT_EQ(tabla, antes);
    const TComparativa& m = *motores[0];
    EXPECT_EQ(m.HayCuotas, 1);
    // No weights file is written in this test.
    EXPECT_EQ(m.HayPesos, 0);
    EXPECT_EQ(m.NumEnfrentamientos, 6);
    EXPECT_EQ(m.Resultados, motores[1]->Resultados) << "a second opening counts the same, not twice";
    // The 5 handed in are kept and the nine home matches of ALBA are added to them.
    EXPECT_EQ(Suma(m.Resultados, 8), 5 + 9);
    // The totals are those of the row after the run, not added to the set-up's.
    EXPECT_EQ(m.TotalesResultados[2], 14);
    // The 2 handed in plus BRIO's sixteen matches.
    EXPECT_EQ(m.TotalesResultados[7], 18);
    // The home total is a difference, so the 2 handed in show up here as well: 18 less the eight
    // away matches gives 10.
    EXPECT_EQ(m.TotalesResultados[6], 18 - 8);

    // With the editor's percentages the row is left as handed in.
    TComparativa con(25, 3, fila, true, signos, {40.5f, 30.0f, 29.5f}, tabla, marcador, cuotas);
    con.GenerarEstadistica();
    // The grids are not counted again in this mode, but the meetings are still gathered, as the
    // six below show.
    EXPECT_EQ(con.Resultados, antes[3]);
    EXPECT_EQ(con.TotalesResultados[2], 5);
    // The percentage is the one handed in, not one worked out from the factors.
    EXPECT_EQ(con.P1, 40.5f);
    EXPECT_EQ(con.NumEnfrentamientos, 6);
    con.ElegirMarcador();
    EXPECT_EQ(con.MarcadorElegido, (std::array<std::uint8_t, 4>{4, 4, 1, 0}));
}

namespace {

// Every gathered and computed field of two engines, compared.
void MismoEstado(const TComparativa& a, const TComparativa& b)
{
    EXPECT_EQ(a.NombreLocal, b.NombreLocal);
    EXPECT_EQ(a.NombreForaneo, b.NombreForaneo);
    EXPECT_EQ(a.CodigoLigaL, b.CodigoLigaL);
    EXPECT_EQ(a.CodigoLigaF, b.CodigoLigaF);
    EXPECT_EQ(a.DivisionL, b.DivisionL);
    EXPECT_EQ(a.DivisionF, b.DivisionF);
    EXPECT_EQ(a.Resultados, b.Resultados);
    EXPECT_EQ(a.TotalesResultados, b.TotalesResultados);
    EXPECT_EQ(a.RecuentoEnfrent, b.RecuentoEnfrent);
    EXPECT_EQ(a.NumEnfrentamientos, b.NumEnfrentamientos);
    // An assert and not an expect, as the loop below indexes both lists by the size of the first.
    ASSERT_EQ(a.Enfrentamientos.size(), b.Enfrentamientos.size());
    for (std::size_t k = 0; k < a.Enfrentamientos.size(); ++k) {
        const Enfrentamiento &x = a.Enfrentamientos[k], &y = b.Enfrentamientos[k];
        EXPECT_EQ(std::tie(x.Temporada, x.Local, x.Visitante, x.GolesLocal, x.GolesVisitante),
                  std::tie(y.Temporada, y.Local, y.Visitante, y.GolesLocal, y.GolesVisitante));
    }
    EXPECT_EQ(a.MarcaEnfrent, b.MarcaEnfrent);
    // Resultado has to agree in every element, but text and venue only where the element holds a
    // match or lies within the count n. What an unused element still carries is not part of the
    // state.
    auto series = [](const SerieEncuentros& x, const SerieEncuentros& y, int n) {
        for (std::size_t r = 1; r < 100; ++r) {
            EXPECT_EQ(x[r].Resultado, y[r].Resultado) << "element " << r;
            if (int(r) <= n || x[r].Resultado != 0) {
                EXPECT_EQ(x[r].Texto, y[r].Texto) << "element " << r;
                EXPECT_EQ(x[r].EnCasa, y[r].EnCasa) << "element " << r;
            }
        }
    };
    // The matchday and other-competition series pass n = 0, so Resultado alone decides which
    // elements are in use.
    series(a.PartidosLigaL, b.PartidosLigaL, 0);
    series(a.PartidosLigaF, b.PartidosLigaF, 0);
    series(a.PartidosTorneosL, b.PartidosTorneosL, 0);
    series(a.PartidosTorneosF, b.PartidosTorneosF, 0);
    series(a.SerieL, b.SerieL, a.NumSerieL);
    series(a.SerieF, b.SerieF, a.NumSerieF);
    EXPECT_EQ(a.NumTorneosL, b.NumTorneosL);
    EXPECT_EQ(a.NumTorneosF, b.NumTorneosF);
    EXPECT_EQ(a.TemporadaTorneoL, b.TemporadaTorneoL);
    EXPECT_EQ(a.TemporadaTorneoF, b.TemporadaTorneoF);
    EXPECT_EQ(a.PosicionJornadaL, b.PosicionJornadaL);
    EXPECT_EQ(a.PosicionJornadaF, b.PosicionJornadaF);
    EXPECT_EQ(a.PosicionesL, b.PosicionesL);
    EXPECT_EQ(a.PosicionesF, b.PosicionesF);
    EXPECT_EQ(a.UltimaJornadaL, b.UltimaJornadaL);
    EXPECT_EQ(a.UltimaJornadaF, b.UltimaJornadaF);
    EXPECT_EQ(a.PrimeraJornadaL, b.PrimeraJornadaL);
    EXPECT_EQ(a.PrimeraJornadaF, b.PrimeraJornadaF);
    EXPECT_EQ(a.EquiposDivisionL, b.EquiposDivisionL);
    EXPECT_EQ(a.EquiposDivisionF, b.EquiposDivisionF);
    EXPECT_EQ(a.NumSerieL, b.NumSerieL);
    EXPECT_EQ(a.NumSerieF, b.NumSerieF);
    EXPECT_EQ(a.EscalaGraficaL, b.EscalaGraficaL);
    EXPECT_EQ(a.EscalaGraficaF, b.EscalaGraficaF);
    EXPECT_EQ(a.RecuentoL, b.RecuentoL);
    EXPECT_EQ(a.RecuentoF, b.RecuentoF);
    EXPECT_EQ(a.EquipoL.Nombre(), b.EquipoL.Nombre());
    EXPECT_EQ(a.EquipoL.Jugados(), b.EquipoL.Jugados());
    EXPECT_EQ(a.EquipoF.Nombre(), b.EquipoF.Nombre());
    EXPECT_EQ(a.EquipoF.Ganados(), b.EquipoF.Ganados());
    EXPECT_EQ(a.ValorFactor, b.ValorFactor);
    EXPECT_EQ(a.ValorHistorial, b.ValorHistorial);
    EXPECT_EQ(a.DatosObjetivos, b.DatosObjetivos);
    // Floats are compared exactly on purpose: the same data taken through the same steps must give
    // the same bits, and any trace of an earlier run would show.
    EXPECT_EQ(a.Confianza, b.Confianza);
    EXPECT_EQ(a.PuntuacionL, b.PuntuacionL);
    EXPECT_EQ(a.PuntuacionF, b.PuntuacionF);
    EXPECT_EQ(a.Diferencia, b.Diferencia);
    EXPECT_EQ(a.P1, b.P1);
    EXPECT_EQ(a.PX, b.PX);
    EXPECT_EQ(a.P2, b.P2);
    EXPECT_EQ(a.MarcadorElegido, b.MarcadorElegido);
    EXPECT_EQ(a.Acumulados().JugadosCasaL, b.Acumulados().JugadosCasaL);
    EXPECT_EQ(a.Acumulados().JugadosFueraF, b.Acumulados().JugadosFueraF);
    EXPECT_EQ(a.Acumulados().PesoTotal, b.Acumulados().PesoTotal);
}

} // namespace

TEST_F(Estadistica, ARunAfterClearingASideIsAFirstRun)
{
    TresTemporadas(entorno);
    // The side kept plays other competitions: they are not gathered twice.
    GuardarEquipos(entorno, CuatroClubes({{25, 2}, {24, 1}}));
    // BRIO has two matches here and one in season 24, and ALBA has one here, so whichever side is
    // kept has something that could be gathered twice.
    GuardarTorneos(entorno, 25, {{1, "BRIO", "ZETA", 2, 0}, {2, "CIMA", "BRIO", 1, 1}, {3, "ZETA", "ALBA", 0, 2}});
    GuardarTorneos(entorno, 24, {{1, "ZETA", "BRIO", 0, 1}});
    // The referee has a record for ALBA, BRIO and CIMA but none for DUNA, so the two rounds of the
    // loop differ in this too.
    GuardarArbitros(entorno, {{"ARBITRO UNO", 30, 12, 8, 10, {{"BRIO", 4, 3, 3}, {"CIMA", 5, 5, 1}, {"ALBA", 1, 1, 1}}}});
    // All six factors carry weight, so a difference left in any of them can reach the scores.
    GuardarPesos(entorno, Pesos(20, 15, 20, 15, 15, 15, 2, 3, 4));
    for (bool local : {true, false}) {
        SCOPED_TRACE(local ? "local cleared" : "foraneo cleared");
        // Clearing the local side leads to CIMA against BRIO, clearing the foraneo to ALBA against
        // DUNA.
        const std::string nuevo = local ? "CIMA" : "DUNA";
        TComparativa m(25);
        Asentar(m, true, "ALBA");
        Asentar(m, false, "BRIO");
        m.ProponerArbitro("ARBITRO UNO");
        m.AsentarArbitro();
        m.GenerarEstadistica();
        // Clearing hands back the name of the club that was there.
        EXPECT_EQ(local ? m.LimpiarLocal() : m.LimpiarForaneo(), local ? "ALBA" : "BRIO");
        EXPECT_EQ(local ? m.CodigoLigaL : m.CodigoLigaF, -1);
        // The meetings and percentages depend on both clubs, so they go although only one side was
        // cleared.
        EXPECT_EQ(m.NumEnfrentamientos, 0);
        EXPECT_EQ(m.P1, 0);
        // Only the cleared side is settled again. The other club and the referee stay from the
        // first run.
        Asentar(m, local, nuevo);
        m.GenerarEstadistica();

        // The reference is a new engine given the final pair from the start, with the same
        // referee.
        TComparativa fresco(25);
        Asentar(fresco, true, local ? nuevo : "ALBA");
        Asentar(fresco, false, local ? "BRIO" : nuevo);
        fresco.ProponerArbitro("ARBITRO UNO");
        fresco.AsentarArbitro();
        fresco.GenerarEstadistica();
        // Two empty states would also be equal, so there have to be meetings and, for the side
        // kept, other competitions to compare.
        EXPECT_GT(fresco.NumEnfrentamientos, 0);
        EXPECT_GT(local ? fresco.NumTorneosF : fresco.NumTorneosL, 0);
        MismoEstado(m, fresco);
    }
}

TEST_F(Estadistica, TheGateAndTheEndOfARun)
{
    TresTemporadas(entorno);
    GuardarEquipos(entorno, CuatroClubes());
    TComparativa m(25);
    Asentar(m, true, "ALBA");
    // Only the local club settled: it is computed; the empty side waits.
    int pedidas = 0, descargas = 0;
    // Each hook only counts its calls, so the test can tell in which run the engine asked for
    // odds.
    TComparativa::Ganchos g{[&] { ++pedidas; }, [&] { ++descargas; }};
    Presentacion p = m.GenerarEstadistica(g);
    EXPECT_TRUE(p.DibujarL);
    EXPECT_FALSE(p.DibujarF);
    // The side without a club is reported as one to blank, not to draw.
    EXPECT_TRUE(p.AnularF);
    EXPECT_EQ(m.CalculadoL, 1);
    EXPECT_EQ(m.CalculadoF, 0);
    EXPECT_EQ(pedidas + descargas, 0) << "no odds without both names";
    EXPECT_EQ(Suma(m.Resultados, 8), 9);
    // Nothing to compute: the run stops at the gate.
    m.GenerarEstadistica(g);
    // The count is still nine; gathering ALBA once more would have made it eighteen.
    EXPECT_EQ(Suma(m.Resultados, 8), 9);
    // The engine has to be free again even when a run ends at the gate, or the next one could not
    // start.
    EXPECT_EQ(m.Libre, 1);
    Asentar(m, false, "BRIO");
    p = m.GenerarEstadistica(g);
    // Once over all three runs: only the last one had both names.
    EXPECT_EQ(pedidas, 1);
    EXPECT_EQ(descargas, 1);
    EXPECT_TRUE(p.DibujarF);
    // ALBA was computed in the first run, so only BRIO is left to draw.
    EXPECT_FALSE(p.DibujarL);
    EXPECT_EQ(Suma(m.Resultados, 8), 9) << "the computed side is not gathered again";
    // Meetings need both names, so these six come from the last run although ALBA was computed
    // earlier.
    EXPECT_EQ(m.NumEnfrentamientos, 6);
}
