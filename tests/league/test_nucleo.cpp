// The headless cores of the standings and matchday windows on small seasons.
#include "league/FixturaLiga.h"
#include "league/TablaClasificacion.h"
#include "league/VisorJornadas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using brovena::TTablaClasificacion;
using brovena::TVisorJornadas;
using namespace brovena::prueba;

namespace {

using T = TTablaClasificacion;

// One colour per visible row, in table order, taken from the PTT cell. Hidden rows are skipped, so
// the length of the result is the number of rows shown, and comparing it with a list of colours
// checks both at once. A cell elsewhere in the row with another colour would go unnoticed here;
// ZoneColours compares the cells of a row for that.
std::vector<std::uint32_t> Colores(const T& t)
{
    std::vector<std::uint32_t> r;
    for (const auto& f : t.Filas)
        if (f[T::Pos].visible)
            r.push_back(f[T::PTT].color);
    return r;
}

// Counts rows by adding the Pos cell's visible flag as 0 or 1. The check inside the loop does not
// stop the count: a half hidden row is reported as a failure, and the row still counts as its Pos
// cell says.
int FilasVisibles(const T& t)
{
    int n = 0;
    for (const auto& f : t.Filas) {
        for (const auto& c : f)
            EXPECT_EQ(c.visible, f[T::Pos].visible) << "a row shows or hides all its cells";
        n += f[T::Pos].visible;
    }
    return n;
}

// The fixture supplies entorno, the place GuardarTemporada writes a season to. A test saves its
// season first and only then builds a window with the same season and league numbers.
class Nucleo : public ConEntorno {};

} // namespace

// The padding is no fixed width: an empty text gives two blanks, one digit gets two blanks before
// it, two digits or more get one. So "12" takes three characters and "100" four.
TEST(NucleoClasificacion, RellenarNumero)
{
    for (auto [entrada, salida] : std::vector<std::pair<std::string, std::string>>{
             {"", "  "}, {"7", "  7"}, {"12", " 12"}, {"100", " 100"}, {"1234", " 1234"}})
        EXPECT_EQ(T::RellenarNumero(entrada), salida) << entrada;
}

// Two clicks on the caption lead from the first division to the second and back, and a second
// window starts on the second, so both divisions are seen opened directly and reached by a switch.
TEST_F(Nucleo, CaptionsAndLeftsOfEveryLeagueAtOpeningAndAfterASwitch)
{
    struct Caso {
        const char *primera, *segunda;
        // Left of the caption, by division and by how it was reached: apertura when the window
        // opens on it, cambio after a click. League 1 opens at 50, moves to 40 for SEGUNDA and
        // comes back to 45, not 50.
        int apertura1, cambio1, apertura2, cambio2;
    };
    const Caso casos[5] = {{"PRIMERA", "SEGUNDA", 50, 45, 50, 40},
                           {"PREMIER", "CHAMPIOSHIP", 45, 45, 25, 20},
                           {"SERIE A", "SERIE B", 50, 40, 50, 40},
                           {"BUNDESLIGA", "ZWEITE", 35, 25, 55, 50},
                           {"PREMIERE", "SECOND", 40, 35, 50, 45}};
    for (std::uint16_t liga = 1; liga <= 5; ++liga) {
        SCOPED_TRACE(liga);
        const Caso& c = casos[liga - 1];
        // The divisions differ in size and in team names, so a window that kept rows or height of
        // the other one after a click is caught.
        GuardarTemporada(entorno, liga, 16, ArchivoTemporada(16, Liguilla(20, 3), Liguilla(24, 2, "Seg")));

        T t(16, liga, 1, 300);
        t.MostrarClasificacion();
        EXPECT_EQ(t.CaptionDivision, c.primera);
        EXPECT_EQ(t.LeftCaptionDivision, c.apertura1);
        EXPECT_TRUE(t.ManoDivision);
        // The height is 16 for each team plus 109: 20 * 16 + 109 = 429 here, 24 * 16 + 109 = 493
        // after the switch.
        EXPECT_EQ(t.Alto, 429);
        EXPECT_EQ(FilasVisibles(t), 20);
        ASSERT_TRUE(t.EDivisionClick());
        EXPECT_EQ(t.Division, 2);
        EXPECT_EQ(t.CaptionDivision, c.segunda);
        EXPECT_EQ(t.LeftCaptionDivision, c.cambio2);
        EXPECT_EQ(t.NumEquipos, 24);
        EXPECT_EQ(t.Alto, 493);
        EXPECT_EQ(FilasVisibles(t), 24);
        // Row 24 was hidden while the first division's 20 teams were shown; its name must now come
        // from the second division.
        EXPECT_EQ(t.Filas[23][T::EEquip].texto.substr(0, 3), "Seg");
        ASSERT_TRUE(t.EDivisionClick());
        EXPECT_EQ(t.CaptionDivision, c.primera);
        EXPECT_EQ(t.LeftCaptionDivision, c.cambio1);
        EXPECT_EQ(t.NumEquipos, 20);
        EXPECT_EQ(FilasVisibles(t), 20);

        // Opened on the second division (a second-division team's standings).
        T s(16, liga, 2, 300);
        s.MostrarClasificacion();
        EXPECT_EQ(s.CaptionDivision, c.segunda);
        EXPECT_EQ(s.LeftCaptionDivision, c.apertura2);
        EXPECT_EQ(FilasVisibles(s), 24);
        ASSERT_TRUE(s.EDivisionClick());
        EXPECT_EQ(s.CaptionDivision, c.primera);
    }
}

TEST_F(Nucleo, GeometryPlacesAndTheLastPlayedMatchday)
{
    // The second division is saved empty, which is what turns the caption's switch off.
    GuardarTemporada(entorno, 1, 16, ArchivoTemporada(16, Liguilla(22, 5), {}));
    T t(16, 1, 1, 300);
    EXPECT_EQ(t.Left, 191);
    EXPECT_EQ(t.Top, 260);
    EXPECT_FALSE(t.ManoDivision) << "no second division: the caption is no switch";
    EXPECT_FALSE(t.PanelVisible);
    t.MostrarClasificacion();
    EXPECT_TRUE(t.PanelVisible);
    // With 22 teams the chain is 461 for the window, 461 - 39 = 422 for the panel and 422 + 5 =
    // 427 for the frame.
    EXPECT_EQ(t.Alto, 22 * 16 + 109);
    EXPECT_EQ(t.AltoPanel, t.Alto - 39);
    EXPECT_EQ(t.AltoMarco, t.AltoPanel + 5);
    EXPECT_EQ(t.UltimaJornada, 5);
    EXPECT_TRUE(t.ManoJornadas);
    // A refused click returns false and must leave the division as it was.
    EXPECT_FALSE(t.EDivisionClick());
    EXPECT_EQ(t.Division, 1);
    // The place numbers stand in 24 rows though only 22 teams play, padded as RellenarNumero does:
    // "  9", then " 10".
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(t.Filas[std::size_t(r - 1)][T::Pos].texto, (r < 10 ? "  " : " ") + std::to_string(r));
    // Starts above whatever a row can hold, so the first comparison passes. Equal points in
    // neighbouring rows are allowed; std::stoi skips the padding blanks.
    int anterior = 1 << 30;
    for (int r = 0; r < 22; ++r) {
        const int puntos = std::stoi(t.Filas[std::size_t(r)][T::PTT].texto);
        EXPECT_LE(puntos, anterior) << "row " << r + 1 << ": rows in order of points";
        anterior = puntos;
    }
}

TEST_F(Nucleo, MissingSeasonGivesTheEmptyWindow)
{
    // Nothing is saved beforehand, so there is no season to read. The height falls to the bare 109
    // of no rows, while the caption still comes from the league number alone.
    T t(16, 3, 1, 200);
    t.MostrarClasificacion();
    EXPECT_EQ(t.NumEquipos, 0);
    EXPECT_EQ(t.Alto, 109);
    EXPECT_EQ(FilasVisibles(t), 0);
    EXPECT_FALSE(t.ManoDivision);
    EXPECT_FALSE(t.ManoJornadas);
    EXPECT_FALSE(t.EDivisionClick());
    EXPECT_EQ(t.Zonas, (std::array<std::uint16_t, 8>{}));
    EXPECT_EQ(t.CaptionDivision, "SERIE A");

    // A league outside 1..5 has no caption and no file.
    T x(16, 9, 1, 200);
    x.MostrarClasificacion();
    EXPECT_EQ(x.CaptionDivision, "");
    EXPECT_EQ(FilasVisibles(x), 0);
}

TEST_F(Nucleo, PointsComeFromTheSeasonAndArePadded)
{
    // A beats B at home, C and D never play. Total points below 100 get the
    // padding of any number, 100 and more none; home and away points always.
    struct Caso {
        std::uint16_t victoria;
        const char *total, *casa;
    };
    // The same points are padded differently by column: a win worth 100 shows as "100" in the
    // total but as " 100" at home, while 99 shows as " 99" in both.
    for (const Caso& c : {Caso{7, "  7", "  7"}, Caso{99, " 99", " 99"}, Caso{100, "100", " 100"},
                          Caso{1234, "1234", " 1234"}}) {
        SCOPED_TRACE(c.victoria);
        DivisionLiga d;
        // B is listed before A on purpose: A can only reach row 1 by being sorted on its points.
        d.equipos = {"B", "A", "C", "D"};
        d.jornadas = {{{"A", "B", 3, 1}}};
        // The last list holds the season's points, the win first and the loss third. The loss is
        // worth 2, unlike the 1 beside it, so B's total shows which number was used. No match is
        // drawn, so the middle one is not exercised.
        GuardarTemporada(entorno, 2, 9, ArchivoTemporada(9, d, {}, {0, 0, 0, 0, 0, 0, 0, 0}, {c.victoria, 1, 2}));
        T t(9, 2, 1, 0);
        t.MostrarClasificacion();
        const T::Fila& a = t.Filas[0];
        EXPECT_EQ(a[T::EEquip].texto, "A");
        EXPECT_EQ(a[T::PTT].texto, c.total);
        EXPECT_EQ(a[T::PTC].texto, c.casa);
        EXPECT_EQ(a[T::PTF].texto, "  0");
        EXPECT_EQ(a[T::GFT].texto, "  3");
        EXPECT_EQ(a[T::GCC].texto, "  1");
        const T::Fila& b = t.Filas[1];
        EXPECT_EQ(b[T::EEquip].texto, "B");
        EXPECT_EQ(b[T::PPT].texto, "  1");
        EXPECT_EQ(b[T::PPF].texto, "  1");
        EXPECT_EQ(b[T::PTT].texto, "  2") << "a loss is worth the season's points for a loss";
        EXPECT_EQ(b[T::PTF].texto, "  2");
        EXPECT_EQ(b[T::PTC].texto, "  0");
        for (int fila : {2, 3}) {
            const T::Fila& f = t.Filas[std::size_t(fila)];
            // Walks the columns by number, so it relies on PJT to PTF standing in one unbroken run
            // in the column order.
            for (int k = T::PJT; k <= T::PTF; ++k)
                EXPECT_EQ(f[std::size_t(k)].texto, "  0") << f[T::EEquip].texto << " " << T::kColumnas[std::size_t(k)].prefijo;
        }
    }
}

TEST_F(Nucleo, ZoneColours)
{
    using Z = std::vector<std::uint32_t>;
    const std::uint32_t w = T::kBlanco, a = T::kZona1, b = T::kZona2, c = T::kZona3, d = T::kZona4;
    struct Caso {
        int equipos;
        std::vector<std::uint16_t> zonas; // of division 1
        Z colores;
    };
    // The first two numbers count rows from the top, the last two from the bottom, with the fourth
    // zone lowest. For 8 teams and 2, 1, 1, 2: rows 1 and 2 take a, row 3 b, rows 7 and 8 d, row 6
    // c, and rows 4 and 5 stay white.
    const std::vector<Caso> casos = {
        {8, {2, 1, 1, 2}, {a, a, b, w, w, c, d, d}},
        {8, {2, 1, 0, 2}, {a, a, b, w, w, w, d, d}}, // Z3 = 0: no green row
        {8, {2, 1, 2, 0}, {a, a, b, w, w, w, c, c}}, // Z4 = 0: no blue-violet row
        {4, {2, 2, 1, 2}, {a, a, b, b}},             // overlapping: the top zones first
        {4, {3, 0, 2, 1}, {a, a, a, d}},
        {0, {4, 2, 0, 3}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.equipos << " teams, zones " << k.zonas[0] << k.zonas[1] << k.zonas[2]
                                        << k.zonas[3]);
        std::vector<std::uint16_t> zonas = k.zonas;
        // The season file takes eight zone numbers, four for each division; the second division's
        // are zero here.
        zonas.insert(zonas.end(), {0, 0, 0, 0});
        GuardarTemporada(entorno, 5, 12, ArchivoTemporada(12, Liguilla(k.equipos, 1), {}, zonas));
        T t(12, 5, 1, 0);
        t.MostrarClasificacion();
        EXPECT_EQ(Colores(t), k.colores);
        for (const auto& f : t.Filas)
            for (const auto& celda : f)
                if (celda.visible)
                    EXPECT_EQ(celda.color, f[T::Pos].color) << "the whole row takes the colour";
    }
}

TEST_F(Nucleo, SwitchHidesAndRefillsRowsAndRecoloursEveryRow)
{
    // 22 teams zoned 4/2/0/3; 20 teams zoned 1/1/2/0.
    GuardarTemporada(entorno, 4, 17,
                     ArchivoTemporada(17, Liguilla(22, 30, "Uno"), Liguilla(20, 2, "Dos"), {4, 2, 0, 3, 1, 1, 2, 0}));
    T t(17, 4, 1, 0);
    t.MostrarClasificacion();
    const auto w = T::kBlanco, a = T::kZona1, b = T::kZona2, c = T::kZona3, d = T::kZona4;
    // Expected from 4/2/0/3 on 22 rows: 1 to 4 in a, 5 and 6 in b, 20 to 22 in d, the rest white.
    std::vector<std::uint32_t> primera(22, w);
    std::fill(primera.begin(), primera.begin() + 4, a);
    std::fill(primera.begin() + 4, primera.begin() + 6, b);
    std::fill(primera.end() - 3, primera.end(), d);
    EXPECT_EQ(Colores(t), primera);
    // Kept to prove that row 21, hidden by the smaller division, is filled with the same team
    // again on the way back.
    const std::string fila21 = t.Filas[20][T::EEquip].texto;
    EXPECT_EQ(t.UltimaJornada, 30);

    ASSERT_TRUE(t.EDivisionClick());
    // Expected from 1/1/2/0 on 20 rows. The fourth zone is empty, so the third reaches the bottom
    // and takes rows 19 and 20.
    std::vector<std::uint32_t> segunda(20, w);
    segunda[0] = a;
    segunda[1] = b;
    segunda[18] = segunda[19] = c;
    EXPECT_EQ(Colores(t), segunda) << "rows 3 to 6 turn white, row 20 takes its new zone";
    EXPECT_EQ(FilasVisibles(t), 20) << "rows 21 and 22 are hidden";
    EXPECT_FALSE(t.Filas[20][T::PJT].visible);
    EXPECT_EQ(t.UltimaJornada, 2);
    EXPECT_EQ(t.Filas[0][T::EEquip].texto.substr(0, 3), "Dos");
    // With an even number of teams nobody rests, so matches played equal the matchdays played: 2
    // here, 30 in the first division.
    EXPECT_EQ(t.Filas[0][T::PJT].texto, "  2");

    ASSERT_TRUE(t.EDivisionClick());
    EXPECT_EQ(Colores(t), primera);
    EXPECT_EQ(FilasVisibles(t), 22) << "rows 21 and 22 show again";
    EXPECT_EQ(t.Filas[20][T::EEquip].texto, fila21);
    EXPECT_EQ(t.Filas[20][T::PJT].texto, " 30");
}

TEST_F(Nucleo, DivisionWithoutMatchesOpensNoMatchdays)
{
    DivisionLiga sin = Liguilla(6, 0);
    // Clearing the list differs from Liguilla(6, 0) alone, which still has matchdays, only without
    // results.
    sin.jornadas.clear(); // teams, no matches at all
    GuardarTemporada(entorno, 1, 20, ArchivoTemporada(20, sin, Liguilla(4, 1)));
    T t(20, 1, 1, 0);
    t.MostrarClasificacion();
    EXPECT_FALSE(t.ManoJornadas);
    EXPECT_EQ(t.UltimaJornada, 0);
    EXPECT_EQ(FilasVisibles(t), 6);
    ASSERT_TRUE(t.EDivisionClick());
    EXPECT_TRUE(t.ManoJornadas);
    EXPECT_EQ(t.UltimaJornada, 1);
    // Closing lets go of the season, so Temporada() gives null and a later click is refused even
    // though this season has two divisions.
    t.Cerrar();
    EXPECT_EQ(t.Temporada(), nullptr);
    EXPECT_FALSE(t.EDivisionClick()) << "nothing to switch once closed";
}

// Matchday window.

TEST_F(Nucleo, MatchdayLayoutFor20And24Teams)
{
    GuardarTemporada(entorno, 1, 18, ArchivoTemporada(18, Liguilla(20, 38), Liguilla(24, 10)));
    // Opened on the last matchday, with the height of a standings window of 20 teams and its
    // position, from which the window takes its own place and sizes.
    TVisorJornadas v(18, 1, 1, 38, T::AltoVentana(20), 191, 100);
    EXPECT_EQ(v.PinnedLeft, 372);
    EXPECT_EQ(v.PinnedTop, 158);
    EXPECT_EQ(v.Alto, 359);
    EXPECT_EQ(v.AltoPanel, 363);
    EXPECT_EQ(v.AltoMarco, 358);
    EXPECT_EQ(v.AltoGrupo, 319);
    EXPECT_EQ(v.FilasPartidos, 10);
    EXPECT_EQ(v.NumEtiquetas, 20);
    v.FormShow();
    // The nine characters of the title and 27 blanks make the 36 checked below.
    EXPECT_EQ(v.CaptionGrupo, " Jornada:" + std::string(27, ' '));
    EXPECT_EQ(v.CaptionGrupo.size(), 36u);
    EXPECT_EQ(v.Paso, 29);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(v.Filas[std::size_t(k)].visible, k < 10) << k;
        if (k < 10)
            EXPECT_EQ(v.Filas[std::size_t(k)].top, 27 + 29 * k);
    }
    EXPECT_EQ(v.Filas[9].top, 288);
    EXPECT_EQ(v.Lista.size(), 38u);
    EXPECT_EQ(v.Lista.front(), "1");
    EXPECT_EQ(v.Lista.back(), "38");

    TVisorJornadas w(18, 1, 2, 1, T::AltoVentana(24), 191, 100);
    w.FormShow();
    // 64 more than the 319 of 20 teams: the 16 for each of four more teams that the standings
    // window grows by. The step between rows stays 29.
    EXPECT_EQ(w.AltoGrupo, 383);
    EXPECT_EQ(w.Paso, 29);
    EXPECT_EQ(w.FilasPartidos, 12);
    EXPECT_TRUE(w.Filas[11].visible);
    EXPECT_EQ(w.Filas[11].top, 27 + 11 * 29);
    EXPECT_EQ(w.Filas[11].arbitro, "Arb1-12");
}

TEST_F(Nucleo, MatchdayArrowsAndList)
{
    GuardarTemporada(entorno, 3, 18, ArchivoTemporada(18, Liguilla(20, 38), {}));
    struct Caso {
        int argumento, jornada;
        bool atras, adelante;
        int ancho, left;
    };
    // A matchday outside 1 to 38 is brought to the nearest end: -4 gives 1 and 90 gives 38. At an
    // end only one arrow is left and the panel narrows from 38 to 21; on the first matchday it
    // also needs the left of -20.
    for (const Caso& c : {Caso{0, 1, false, true, 21, -20}, Caso{-4, 1, false, true, 21, -20},
                          Caso{38, 38, true, false, 21, 0}, Caso{90, 38, true, false, 21, 0},
                          Caso{7, 7, true, true, 38, 0}}) {
        SCOPED_TRACE(c.argumento);
        TVisorJornadas v(18, 3, 1, c.argumento, 429, 0, 0);
        v.FormShow();
        EXPECT_EQ(v.JornadaActual, c.jornada);
        EXPECT_EQ(v.IndiceLista, c.jornada - 1);
        EXPECT_EQ(v.PosicionFlechas, c.jornada);
        EXPECT_EQ(v.FlechaAtras, c.atras);
        EXPECT_EQ(v.FlechaAdelante, c.adelante);
        EXPECT_EQ(v.AnchoPanelFlechas, c.ancho);
        EXPECT_EQ(v.LeftFlechas, c.left);
    }

    TVisorJornadas v(18, 3, 1, 0, 429, 0, 0);
    v.FormShow();
    // The argument is the position the arrows stand at on release, not a direction: 2 from
    // matchday 1 goes forward, 1 from matchday 2 goes back.
    v.UpJorMouseUp(2);
    EXPECT_EQ(v.JornadaActual, 2);
    EXPECT_TRUE(v.FlechaAtras && v.FlechaAdelante);
    v.UpJorMouseUp(1);
    EXPECT_EQ(v.JornadaActual, 1);
    EXPECT_FALSE(v.FlechaAtras);
    v.UpJorMouseUp(1); // released without a move
    EXPECT_EQ(v.JornadaActual, 1);
    // The list counts from 0, the matchdays from 1, so item 9 is matchday 10. The arrows must
    // follow the list: the release at 11 that comes next is one step from 10, not from 1.
    v.CNListJorSelect(9);
    EXPECT_EQ(v.JornadaActual, 10);
    v.UpJorMouseUp(11);
    EXPECT_EQ(v.JornadaActual, 11);
    EXPECT_EQ(v.IndiceLista, 10);
    v.CNListJorSelect(9);
    v.UpJorMouseUp(9);
    EXPECT_EQ(v.JornadaActual, 9);
    v.CNListJorSelect(37);
    v.UpJorMouseUp(39);
    EXPECT_EQ(v.JornadaActual, 38) << "never beyond the matchday count";
    v.CNListJorSelect(38); // no such item
    EXPECT_EQ(v.JornadaActual, 38);
}

TEST_F(Nucleo, MatchdayRows)
{
    DivisionLiga d = Liguilla(7, 0); // odd: three match rows, one team rests
    // Three kinds of match: no home team and no goals (-1), a goalless draw without a referee, and
    // an ordinary result. A 0 is a real score and must show, a -1 must not.
    d.jornadas[0] = {{"", "Equipo02", -1, -1, "Pepe"}, {"Equipo03", "Equipo04", 0, 0}, {"Equipo05", "Equipo06", 2, 1}};
    // One match where three rows are laid out, so the rows left over must lose what the first
    // matchday put in them.
    d.jornadas[1] = {{"Equipo01", "Equipo02", 1, -1, "Ana"}};
    GuardarTemporada(entorno, 2, 18, ArchivoTemporada(18, d, {}));
    TVisorJornadas v(18, 2, 1, 1, T::AltoVentana(7), 0, 0);
    v.FormShow();
    EXPECT_EQ(v.NumJornadas, 14);
    ASSERT_EQ(v.FilasPartidos, 3);
    EXPECT_FALSE(v.Filas[3].visible);
    // A reference, not a copy: after the move to matchday 2 the same name reads the refilled rows.
    const auto& f = v.Filas;
    EXPECT_EQ(f[0].local, TVisorJornadas::kSinEquipo);
    EXPECT_EQ(std::string(TVisorJornadas::kSinEquipo), std::string(13, '_'));
    EXPECT_EQ(f[0].visitante, "Equipo02");
    EXPECT_EQ(f[0].arbitro, "Pepe");
    EXPECT_FALSE(f[0].golesVisibles) << "not played: names and no goals";
    EXPECT_EQ(f[0].golesLocal, "");
    EXPECT_EQ(v.Partidos[0].golesLocal, TVisorJornadas::kSinGoles);
    EXPECT_TRUE(f[1].golesVisibles);
    EXPECT_EQ(f[1].golesLocal, "0");
    EXPECT_EQ(f[1].golesVisitante, "0");
    EXPECT_EQ(f[1].arbitro, std::string(15, '_'));
    EXPECT_EQ(f[2].golesLocal, "2");
    EXPECT_EQ(f[2].golesVisitante, "1");

    v.UpJorMouseUp(2);
    EXPECT_EQ(f[0].arbitro, "Ana");
    EXPECT_FALSE(f[0].golesVisibles) << "a side without goals is no result";
    EXPECT_EQ(f[1].local, TVisorJornadas::kSinEquipo) << "an empty slot shows the blanks";
    EXPECT_FALSE(f[1].golesVisibles);
}

TEST_F(Nucleo, MatchdaysOfAnEmptyDivision)
{
    // No season is saved, and 109 is the height of a standings window without teams. The matchday
    // asked for, 5, becomes 0 and not 1, as there is none to show; arrows and list must then
    // change nothing.
    TVisorJornadas v(18, 2, 2, 5, 109, 0, 0);
    v.FormShow();
    EXPECT_EQ(v.NumJornadas, 0);
    EXPECT_EQ(v.JornadaActual, 0);
    EXPECT_EQ(v.FilasPartidos, 0);
    EXPECT_TRUE(v.Lista.empty());
    EXPECT_FALSE(v.FlechaAtras || v.FlechaAdelante);
    v.UpJorMouseUp(1);
    v.CNListJorSelect(0);
    EXPECT_EQ(v.JornadaActual, 0);
}
