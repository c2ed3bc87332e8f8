// The sign grid of the cover editor: the Sencilla written with the mouse, the
// Pleno al 15 cells, the switch between signs and percentages, the automatic
// buttons and the family operations; every place the forecast lives in kept
// in step.
#include "FixturasEditor.h"

#include "model/Clasequiniela.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielasn.h"

#include <gtest/gtest.h>

#include <random>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Drives the editor as its window would, through mouse releases on sign and Pleno cells, then
// compares the controls with the stored forecast. Source files and own-forecast values are
// prepared before the editor opens, because the opening picks the source in use. A click toggles,
// so the helpers write a sign on an empty cell and remove it when repeated. Each accepted click
// has to reach the drawn cell, EstadoCasillas, Documento and the bet object together. The last
// test replays random clicks and recomputes the expected bets, buttons and marks on its own after
// every step.
constexpr int kX[3] = {5, 25, 45}; // a release inside box 1, X, 2

class Rejilla : public ConEditor {
protected:
    // Written in the constructor so that the round's file is in place before a test body opens an
    // editor.
    Rejilla() { entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples())); }

    // A release of the left button on sign s (1 to 3) of cell (c, r).
    static void Clic(NucleoCubrirQuin& e, int c, int r, int s) { e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, kX[s - 1], 9); }
    // Column c with sign s in every match (from match desde on).
    static void Columna(NucleoCubrirQuin& e, int c, int s = 1, int desde = 1, int hasta = 14)
    {
        // Each click toggles: on a column that already holds s this removes the signs instead of
        // writing them. In a Sencilla a different s replaces the old sign.
        for (int r = desde; r <= hasta; ++r)
            Clic(e, c, r, s);
    }
    static void Pleno(NucleoCubrirQuin& e, int lado, int k, BotonRaton b = BotonRaton::Izquierdo)
    {
        // lado is 0 for the home side and 1 for the away side; k is 0 to 2 for those goals and 3
        // for M.
        e.CPlenoL00MouseUp(lado, k, b);
    }
    // The source LAE, every match 50/30/20 and the given Pleno rows.
    void FuenteLae(std::array<int, 4> local = {10, 20, 30, 40}, std::array<int, 4> foraneo = {40, 30, 20, 10},
                   std::vector<std::array<int, 3>> filas = {})
    {
        // The order is fixed: 14 matches of three values, then four home and four away values, 50
        // numbers in all. Matches beyond the end of filas take 50/30/20, so a test lists just the
        // leading rows it cares about.
        std::vector<int> v;
        for (int i = 0; i < 14; ++i) {
            const auto f = i < int(filas.size()) ? filas[std::size_t(i)] : std::array<int, 3>{50, 30, 20};
            v.insert(v.end(), f.begin(), f.end());
        }
        v.insert(v.end(), local.begin(), local.end());
        v.insert(v.end(), foraneo.begin(), foraneo.end());
        Temporal("ArchP.txt", TextoLae(v));
    }
};

TEST_F(Rejilla, ClickPositionsPickTheSign)
{
    auto e = AbrirCubrir();
    // Both edges of the boxes: 17 is the last position of 1, 18 and 36 bound X, and 37 is the
    // first of 2. Positions outside the cell fall to the nearest box, -4 to the 1 and 60 to the 2.
    const std::pair<int, int> casos[] = {{17, 0}, {18, 1}, {36, 1}, {37, 2}, {-4, 0}, {60, 2}};
    for (const auto& [x, signo] : casos) {
        e->ResultQ11MouseUp(3, 5, BotonRaton::Izquierdo, x, 9);
        EXPECT_TRUE(e->Signo(3, 5).Si(signo)) << x;
        EXPECT_EQ(e->Signo(3, 5).NumeroResultados(), 1) << "one sign a cell in a Sencilla";
        // Column c occupies places 3c-2 to 3c of its match row, so column 3 uses 7, 8 and 9 for 1,
        // X and 2.
        EXPECT_EQ(e->EstadoCasillas[5][std::size_t(3 * 3 - 2 + signo)], 1);
        EXPECT_TRUE(e->Documento->Signo(5, 3, signo));
        // The cell must be empty again for the next case: 18 and 36 both pick X, and without this
        // the second one would remove the sign instead of choosing it.
        e->ResultQ11MouseUp(3, 5, BotonRaton::Izquierdo, x, 9); // the same sign again removes it
        EXPECT_EQ(e->Signo(3, 5).NumeroResultados(), 0) << x;
    }
    // Libre at 0 marks the editor as busy, and the release must then be dropped, not kept for
    // later.
    e->Libre = 0;
    Clic(*e, 1, 1, 1);
    EXPECT_EQ(e->Signo(1, 1).NumeroResultados(), 0) << "busy: nothing changes";
}

// The window is served while the opening restores the grid: a click let
// through then marked a Sencilla whose bet was not made yet, and that editor
// could never save.
TEST_F(Rejilla, AClickWhileTheEditorOpensIsNotTaken)
{
    // Plays an impatient user from inside the message pump. While e is null it does nothing, and
    // each click goes to a new match, since a second click on the same one would undo the first
    // and hide that it had been taken. The limit of 14 keeps the clicks on real matches.
    struct ClicAlAbrir : EntornoEditor {
        NucleoCubrirQuin* e = nullptr;
        int clics = 0;
        void ProcesarMensajes() override
        {
            // Each time, while the Sencilla is not made, a click on another match.
            if (e && !e->QuinielaSN && clics < 14)
                Clic(*e, 1, ++clics, 1);
        }
    } entornoClic;
    // Built by hand because the editor needs this test's own environment. The pointer is handed
    // over after CrearCubrir, so the clicks come from FormShow and FormActivate.
    auto e = std::make_unique<NucleoCubrirQuin>(&entornoClic, CosturasCubrirQuin::Programa());
    e->CrearCubrir(15, 7, propias.propio.data(), &propias.pleno, &propias.resultados, &propias.confianza, 500, 100);
    entornoClic.e = e.get();
    e->FormShow();
    e->FormActivate();
    // Detached before the checks, so that messages served from here on add no clicks.
    entornoClic.e = nullptr;
    // With no click made, the loop below would run zero times and prove nothing.
    ASSERT_GT(entornoClic.clics, 0) << "the opening serves the window";
    for (int r = 1; r <= entornoClic.clics; ++r)
        EXPECT_EQ(e->Signo(1, r).NumeroResultados(), 0) << r;
    EXPECT_EQ(e->Libre, 1);
    // The editor must still work after the refused clicks: two whole columns and both Pleno sides
    // give 2 bets and allow saving.
    Columna(*e, 1), Columna(*e, 2, 2), Pleno(*e, 0, 1), Pleno(*e, 1, 3);
    EXPECT_EQ(e->QuinielaSN->NumApuestas(), 2);
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
}

TEST_F(Rejilla, SencillaCountsOnlyWholeColumnsWithThePleno)
{
    // The bet count is also compared as a number with the bet object, so apuestas has to be plain
    // digits. A case with no bets expects no cost on show.
    struct Caso {
        const char* que;
        std::function<void(NucleoCubrirQuin&)> pasos;
        const char* apuestas;
        const char* coste;
        bool guardar;
    } const casos[] = {
        {"columns 1 and 2 and the Pleno",
         [](NucleoCubrirQuin& e) { Columna(e, 1), Columna(e, 2, 2), Pleno(e, 0, 1), Pleno(e, 1, 3); }, "2", "1,5", true},
        {"only column 1", [](NucleoCubrirQuin& e) { Columna(e, 1), Pleno(e, 0, 1), Pleno(e, 1, 3); }, "0", "", false},
        {"columns 2 to 4, column 1 in part",
         [](NucleoCubrirQuin& e) {
             // Column 1 stops at match 5 and is simply not counted, while columns 2 to 4 still
             // give 3 bets at 0,75 each, 2,25. A part-filled column 1 is the exception; further
             // right it cancels the count.
             Columna(e, 2), Columna(e, 3), Columna(e, 4), Columna(e, 1, 1, 1, 5), Pleno(e, 0, 0), Pleno(e, 1, 0);
         },
         "3", "2,25", true},
        {"eight columns without the Pleno",
         [](NucleoCubrirQuin& e) {
             // The sign varies with the column, 2, 3, 1 and so on. Eight whole columns are still
             // worth nothing until both Pleno sides are chosen.
             for (int c = 1; c <= 8; ++c)
                 Columna(e, c, 1 + c % 3);
         },
         "0", "", false},
        {"a column 5 in part stops the count",
         [](NucleoCubrirQuin& e) {
             // Three whole columns and the Pleno would give 3 bets, but the six signs in column 5
             // bring the count to 0.
             Columna(e, 1), Columna(e, 2), Columna(e, 3), Columna(e, 5, 1, 1, 6), Pleno(e, 0, 1), Pleno(e, 1, 1);
         },
         "0", "", false},
    };
    for (const Caso& c : casos) {
        // A new editor for each case, since signs left from the previous one would be toggled off
        // or counted.
        auto e = AbrirCubrir();
        c.pasos(*e);
        EXPECT_EQ(e->C("LApuestas").titulo, c.apuestas) << c.que;
        EXPECT_EQ(e->C("LECostAcrt").titulo, c.coste) << c.que;
        EXPECT_EQ(e->CosteMostrado, *c.coste != 0) << c.que;
        EXPECT_EQ(e->C("BtGuardar").habilitado, c.guardar) << c.que;
        EXPECT_EQ(e->QuinielaSN->NumApuestas(), std::atoi(c.apuestas)) << c.que;
        EXPECT_FALSE(e->C("BtImpresion").habilitado) << c.que;
    }

    // The cost right-aligned on 109, or 112 with a decimal comma.
    auto e = AbrirCubrir();
    // Four bets at 0,75 make a whole 3, shown without decimals; the fifth makes 3,75.
    Columna(*e, 1), Columna(*e, 2), Columna(*e, 3), Columna(*e, 4), Pleno(*e, 0, 1), Pleno(*e, 1, 1);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "3");
    EXPECT_EQ(e->C("LECostAcrt").izquierda, 109);
    Columna(*e, 5);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "3,75");
    // This comes to 94, so the longer text starts further left and keeps its right edge.
    EXPECT_EQ(e->C("LECostAcrt").izquierda, 112 - 6 * 3);
    EXPECT_EQ(e->C("LApuestas").izquierda, 130);
}

TEST_F(Rejilla, SencillaLabelsAndRandomButtonsFollowTheColumns)
{
    auto e = AbrirCubrir();
    // One whole column is not yet a bet, so the match labels stay grey until column 2 has signs as
    // well.
    Columna(*e, 1);
    for (int m = 1; m <= 14; ++m)
        EXPECT_EQ(e->C("Encuentro" + std::to_string(m)).colorFuente, kColorGris) << "column 2 still empty";
    EXPECT_FALSE(e->C("BAleat1").habilitado);
    // Column 2 is filled in two runs, so it passes through a part-filled state before it is whole.
    Columna(*e, 2, 1, 1, 3);
    Columna(*e, 2, 1, 4, 14);
    Columna(*e, 3);
    EXPECT_FALSE(e->C("BAleat3").habilitado);
    // Column 5 with signs in matches 1 to 6: the scan stops there.
    Columna(*e, 5, 2, 1, 6);
    // The labels follow the column where the scan stopped: matches 1 to 6 have a sign in column 5
    // and turn blue, while 7 to 14 are grey although columns 1 to 3 are whole.
    for (int m = 1; m <= 14; ++m)
        EXPECT_EQ(e->C("Encuentro" + std::to_string(m)).colorFuente, m <= 6 ? kColorAzul : kColorGris) << m;
    EXPECT_TRUE(e->C("BAleat5").habilitado);
    EXPECT_FALSE(e->C("BAleat3").habilitado) << "columns left of the stop keep their state";
    EXPECT_TRUE(e->C("BAleat4").habilitado);
}

TEST_F(Rejilla, PlenoCellsChooseAndRemoveASide)
{
    auto e = AbrirCubrir();
    // Reads match 15 from the bet itself, where column 1 holds the home side and column 5 the away
    // side. There are marks for 0, 1 and 2 but none for M.
    auto marcas = [&](int columna) {
        const PartidoQuiniela p = e->QuinielaSN->LeerPartido(15);
        return std::array<int, 3>{p.Marca(columna, 0), p.Marca(columna, 1), p.Marca(columna, 2)};
    };
    Pleno(*e, 0, 0);
    // A second choice on the same side replaces the first, so the 0 has to disappear from every
    // place and not just from the screen.
    Pleno(*e, 0, 2);
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(0, 0)).EstaSeleccionada());
    EXPECT_TRUE(e->CasillaDe(e->IdPleno(0, 2)).EstaSeleccionada());
    EXPECT_EQ(e->EstadoCasillas[15][0], 0);
    EXPECT_EQ(e->EstadoCasillas[15][2], 1);
    EXPECT_EQ(e->Documento->GolesLocal(), 2);
    EXPECT_EQ(marcas(1), (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(e->PlenoLocalCompleto);
    // One side is enough for PlenoLocalCompleto and its own label; PlenoCompleto and the label of
    // match 15 need both.
    EXPECT_FALSE(e->PlenoCompleto);
    EXPECT_EQ(e->C("LPlenoL").colorFuente, kColorAzul);
    EXPECT_EQ(e->C("Encuentro15").colorFuente, kColorGris);
    EXPECT_TRUE(e->C("BtBorrar").habilitado);

    Pleno(*e, 1, 3);
    // M leaves the bet's marks exactly as if nothing were chosen. It can be told apart in
    // EstadoCasillas, at place 10 + 3 = 13, and in the document's away goals, which read 3.
    EXPECT_EQ(marcas(5), (std::array<int, 3>{0, 0, 0})) << "M marks nothing";
    EXPECT_EQ(e->EstadoCasillas[15][13], 1);
    EXPECT_EQ(e->Documento->GolesForaneo(), 3);
    EXPECT_TRUE(e->PlenoCompleto);
    EXPECT_EQ(e->C("Encuentro15").colorFuente, kColorAzul);

    // A second release on the chosen cell removes the side.
    Pleno(*e, 0, 2);
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(0, 2)).EstaSeleccionada());
    EXPECT_EQ(e->EstadoCasillas[15][2], 0);
    // -1 stands for no choice, because 0 is a valid number of goals.
    EXPECT_EQ(e->Documento->GolesLocal(), -1);
    EXPECT_EQ(marcas(1), (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(e->PlenoLocalCompleto);
    EXPECT_FALSE(e->PlenoCompleto);
    EXPECT_EQ(e->C("Encuentro15").colorFuente, kColorGris);
    EXPECT_EQ(e->C("LPlenoL").colorFuente, kColorGris);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EXPECT_TRUE(e->C("BtBorrar").habilitado) << "the away side is still chosen";
    // Removing the last choice leaves nothing to delete, so BtBorrar goes off as well.
    Pleno(*e, 1, 3);
    EXPECT_FALSE(e->C("BtBorrar").habilitado);

    e->Libre = 0;
    Pleno(*e, 0, 1);
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(0, 1)).EstaSeleccionada()) << "busy: ignored";
}

TEST_F(Rejilla, OwnPlenoForecastButtonHidesWhileItIsOnTheGrid)
{
    propias.confianza[1] = 80.0f;
    propias.confianza[15] = 30.0f;
    propias.pleno = {1, 1, 2, 0};
    auto e = AbrirCubrir();
    ASSERT_EQ(e->FuenteEnUso, FuentePropia);
    EXPECT_TRUE(e->C("BPrAuto15").visible);
    EXPECT_EQ(e->C("SPrAuto15").color, kColorAmarillo);
    // Home 1 with away 1 puts the own forecast on the grid, and its button has nothing left to
    // offer. Changing the away side to 2 breaks the match, so the button must come back.
    Pleno(*e, 0, 1);
    Pleno(*e, 1, 1);
    EXPECT_FALSE(e->C("BPrAuto15").visible);
    EXPECT_TRUE(e->C("BPrAuto16").visible);
    Pleno(*e, 1, 2);
    EXPECT_TRUE(e->C("BPrAuto15").visible);
}

TEST_F(Rejilla, RightButtonSwitchesBetweenSignsAndPercentages)
{
    struct Caso {
        const char* que;
        std::function<void()> fuente;
        bool plenos; // the Pleno cells switch too
    };
    // Each entry prepares one kind of source. The users' and the operator's switch the Pleno cells
    // along with the signs; the own forecast and the odds leave the Pleno showing signs.
    const Caso casos[] = {
        {"users", [this] { Temporal("BDPrUsers.xml", XmlUsuarios(3, {{1, 2, 3}})); }, true},
        {"operator", [this] { FuenteLae(); }, true},
        {"own forecast", [this] { propias.confianza[2] = 50.0f; }, false},
        {"odds", [this] { Temporal("Cuotas.xml", XmlCuotas({{{"2", "3", "4"}}})); }, false},
    };
    for (const Caso& c : casos) {
        // Cleared first, so that confidence set by one case does not decide the source of the
        // next.
        propias = {};
        c.fuente();
        auto e = AbrirCubrir();
        ASSERT_NE(e->FuenteEnUso, FuenteNinguna) << c.que;
        // Placed before the switch so that the later left click has a sign to remove if it were
        // wrongly accepted.
        Clic(*e, 2, 4, 1);
        e->ResultQ11MouseUp(1, 3, BotonRaton::Derecho, 5, 5);
        // Row 9 was not clicked: the switch covers the whole grid. EsActSig tells the display
        // mode, whereas PorcentajesDibujados tells what the cell under the pointer has drawn.
        for (int col = 1; col <= 8; ++col)
            EXPECT_FALSE(e->Signo(col, 9).EsActSig()) << c.que;
        EXPECT_TRUE(e->Signo(1, 3).PorcentajesDibujados()) << c.que;
        EXPECT_EQ(e->C("ResultQ13").cursor, kNumCursorPorcentaje);
        EXPECT_EQ(e->CasillaDe(e->IdPleno(1, 2)).EsActSig(), !c.plenos) << c.que;
        // The left button does nothing in percentage display.
        Clic(*e, 2, 4, 1);
        EXPECT_TRUE(e->Signo(2, 4).SiUno()) << c.que;
        // The right button again: back to signs, the clicked cell shows them.
        e->ResultQ11MouseUp(2, 4, BotonRaton::Derecho, 5, 5);
        for (int col = 1; col <= 8; ++col)
            EXPECT_TRUE(e->Signo(col, 9).EsActSig()) << c.que;
        EXPECT_TRUE(e->CasillaDe(e->IdPleno(1, 2)).EsActSig()) << c.que;
        EXPECT_TRUE(e->Signo(2, 4).SignosDibujados());
        EXPECT_EQ(e->C("ResultQ24").cursor, kNumCursorPincel);
    }
    // Without a source in use the right button keeps the signs.
    propias = {};
    auto e = AbrirCubrir();
    ASSERT_FALSE(e->C("BtPrAct").habilitado);
    // The button is hidden as well as disabled, and the right click must then leave the mode
    // alone.
    e->Controles.Visible(e->Id("BtPrAct"), false);
    e->ResultQ11MouseUp(1, 3, BotonRaton::Derecho, 5, 5);
    EXPECT_TRUE(e->Signo(1, 3).EsActSig());
}

TEST_F(Rejilla, PlenoPercentagesShowOnTheSideUnderThePointer)
{
    FuenteLae({10, 20, 30, 40}, {40, 30, 20, 10});
    auto e = AbrirCubrir();
    // A right click on a Pleno cell switches the match grid too, but draws percentages on the
    // clicked side alone.
    Pleno(*e, 0, 0, BotonRaton::Derecho);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(e->CasillaDe(e->IdPleno(0, k)).PorcentajeDibujado()) << k;
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(1, 0)).PorcentajeDibujado());
    EXPECT_FALSE(e->Signo(1, 1).EsActSig());
    // The away values are already loaded although that side is not drawn; its last one is the 10
    // given above.
    EXPECT_EQ(e->CasillaDe(e->IdPleno(1, 3)).LeerPorcentaje(), 10);
    // Entering one cell draws all four of its side, and leaving it clears them again, also on
    // cells the pointer was not over.
    e->CPlenoL00MouseEnter(1, 2);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(e->CasillaDe(e->IdPleno(1, k)).PorcentajeDibujado()) << k;
    e->CPlenoL00MouseLeave(1, 2);
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(1, 1)).PorcentajeDibujado());
    Pleno(*e, 0, 3); // the left button in percentage display chooses nothing
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(0, 3)).EstaSeleccionada());
    Pleno(*e, 0, 3, BotonRaton::Derecho);
    EXPECT_TRUE(e->Signo(1, 1).EsActSig());
    EXPECT_FALSE(e->CasillaDe(e->IdPleno(0, 0)).PorcentajeDibujado());
}

TEST_F(Rejilla, AutomaticButtonsMarkTheBestCandidate)
{
    // Matches 1 and 2 lead: 60 for a fixed sign of match 1, 35 for the second
    // sign of match 2 (which holds its favourite).
    FuenteLae({}, {}, {{60, 25, 15}, {50, 35, 15}, {40, 40, 20}, {0, 0, 0}});
    auto e = AbrirCubrir();
    e->VerDirecta(); // a multiple: doubles and triples are candidates too
    // A copy, so that the button can be compared with its state before the clicks.
    const Control antes = e->C("BPrAuto04");
    // Three signs turn these matches into triples and take them out of the contest. Matches 1 and
    // 4 stay empty, and match 2 gets one sign below.
    for (int r = 3; r <= 14; ++r)
        if (r != 4)
            Clic(*e, 1, r, 1), Clic(*e, 1, r, 2), Clic(*e, 1, r, 3);
    Clic(*e, 1, 2, 1);
    EXPECT_EQ(e->C("BPrAuto01").titulo, "F");
    EXPECT_EQ(e->C("BPrAuto01").colorFuente, kColorRojo);
    EXPECT_EQ(e->C("BPrAuto01").sugerencia, "Fijo mas Probable");
    EXPECT_EQ(e->C("BPrAuto02").titulo, "D");
    EXPECT_EQ(e->C("BPrAuto02").colorFuente, kColorNegro);
    EXPECT_FALSE(e->C("BPrAuto03").visible) << "a triple takes nothing more";
    EXPECT_EQ(e->C("BPrAuto04").visible, antes.visible) << "all zero: as it was";
    EXPECT_EQ(e->C("BPrAuto04").titulo, antes.titulo);

    // Equal F and D values: neither is red.
    e->PorcentActivo[2] = {10, 60, 30, 0};
    // The percentages are written straight into the editor, so the buttons follow only after
    // ActualizarBotonesAuto is called.
    e->PorcentActivo[1] = {20, 60, 20, 0};
    e->ActualizarBotonesAuto();
    EXPECT_EQ(e->C("BPrAuto01").colorFuente, kColorNegro);
    EXPECT_EQ(e->C("BPrAuto02").colorFuente, kColorNegro);
    EXPECT_EQ(e->C("BPrAuto02").titulo, "D");

    // Disabling match 1 removes its 60 from the comparison, which breaks the tie, but its button
    // still carries a hint that says so.
    e->PrAutoHabilitado[1] = 0;
    e->ActualizarBotonesAuto();
    EXPECT_EQ(e->C("BPrAuto01").sugerencia, "Inhabilitado");
    EXPECT_EQ(e->C("SPrAuto01").color, kColorCaraBoton);
    EXPECT_EQ(e->C("BPrAuto02").colorFuente, kColorRojo) << "the D candidate alone is the largest";

    // In a Sencilla only "F", red whenever it exists.
    FuenteLae();
    // The source is rewritten before the editor is opened again, and the new editor starts as a
    // Sencilla.
    e = AbrirCubrir();
    Clic(*e, 1, 1, 1);
    EXPECT_FALSE(e->C("BPrAuto01").visible) << "a sign in column 1 hides the row's button";
    Clic(*e, 2, 2, 1);
    EXPECT_TRUE(e->C("BPrAuto02").visible) << "column 2 does not";
    EXPECT_EQ(e->C("BPrAuto02").titulo, "F");
    EXPECT_EQ(e->C("BPrAuto02").colorFuente, kColorRojo);
}

TEST_F(Rejilla, FamilyOperations)
{
    auto e = AbrirCubrir();
    // Zero doubles is a choice of its own, kept in row 0. The number chosen is the row and the
    // family is the place: 25 for doubles, 26 for triples.
    e->MarcarNumDobles(0);
    EXPECT_EQ(e->EstadoCasillas[0][25], 1);
    e->MarcarNumDobles(3);
    EXPECT_EQ(e->EstadoCasillas[0][25], 0) << "row 0 is cleared too";
    EXPECT_EQ(e->EstadoCasillas[3][25], 1);
    EXPECT_TRUE(e->Casilla("Dobles3")->EstaSeleccionada());
    e->MarcarNumTriples(14);
    EXPECT_EQ(e->EstadoCasillas[14][26], 1);
    // Going back to zero has to deselect the cell of the earlier number.
    e->MarcarNumDobles(0);
    EXPECT_FALSE(e->Casilla("Dobles3")->EstaSeleccionada());

    // Elige 8 over two doubles and one triple: 2 x 2 x 3 bets.
    e->VerDirecta();
    e->QuinielaMD = std::make_unique<TQuinielaMD>(15, 7);
    // Every match gets a 1 first; the extra clicks then make matches 1 and 2 doubles and match 3 a
    // triple.
    for (int r = 1; r <= 14; ++r)
        Clic(*e, 1, r, 1);
    Clic(*e, 1, 1, 2), Clic(*e, 1, 2, 2), Clic(*e, 1, 3, 2), Clic(*e, 1, 3, 3);
    // Seven picks are one short, so ContarElige8 returns false and the stored number stays 0. The
    // eighth completes it: 2 x 2 x 3, with the five single matches multiplying by 1.
    for (int i = 1; i <= 7; ++i)
        e->CambiarCasilla(e->Id("CReduc" + std::to_string(i)), [](EstadoCasilla& c) { return c.Seleccionar(); });
    EXPECT_FALSE(e->ContarElige8());
    EXPECT_EQ(e->QuinielaMD->NumElige8(), 0);
    e->CambiarCasilla(e->Id("CReduc8"), [](EstadoCasilla& c) { return c.Seleccionar(); });
    EXPECT_TRUE(e->ContarElige8());
    EXPECT_EQ(e->QuinielaMD->NumElige8(), 12);
    EXPECT_EQ(e->NumElige8Elegidos, 8);

    // The cost panel over the columns in use.
    e = AbrirCubrir();
    // Columns 3 and 4 are left empty on purpose, so the columns in use are not consecutive.
    Clic(*e, 1, 1, 1), Clic(*e, 2, 1, 1), Clic(*e, 5, 1, 1);
    e->AjustarPanelCoste();
    EXPECT_EQ(e->C("PanelCoste").ancho, 235);
    EXPECT_EQ(e->C("PanelCoste").izquierda, 223);
    EXPECT_EQ(e->C("LEAcrT5").titulo, " ");
    EXPECT_TRUE(e->HaySignos());
    // After this call no sign is left on the grid.
    e->RestaurarSignos();
    EXPECT_FALSE(e->HaySignos());
}

// Random clicks in a Sencilla: every place the bet lives in says the same.
TEST_F(Rejilla, RandomSencillaClicksKeepEveryPlaceInStep)
{
    FuenteLae();
    auto e = AbrirCubrir();
    // A fixed seed, so that a failing step can be reached again with the same clicks.
    std::mt19937 azar(20240915);
    auto uno = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    for (int paso = 0; paso < 3000; ++paso) {
        // Of every 100 draws about 85 click a sign, 12 a Pleno cell and 3 switch the display.
        const int tirada = uno(0, 99);
        if (tirada < 85) {
            // The range goes past both edges of the cell, so positions outside the boxes are tried
            // as well.
            e->ResultQ11MouseUp(uno(1, 8), uno(1, 14), BotonRaton::Izquierdo, uno(-5, 60), 9);
        } else if (tirada < 97) {
            e->CPlenoL00MouseUp(uno(0, 1), uno(0, 3), BotonRaton::Izquierdo);
        } else {
            // Percentages on and off again.
            const int c = uno(1, 8), r = uno(1, 14);
            e->ResultQ11MouseUp(c, r, BotonRaton::Derecho, 5, 5);
            // The second release belongs to the same step: in percentage display the left clicks
            // that follow would be ignored and the run would test nothing.
            e->ResultQ11MouseUp(c, r, BotonRaton::Derecho, 5, 5);
        }
        bool haySignos = false;
        int completas = 0;
        bool parcial = false;
        // From right to left, as the count does, because a part-filled column found first decides
        // for those on its left.
        for (int c = 8; c >= 1; --c) {
            int con = 0;
            for (int r = 1; r <= 14; ++r) {
                const EstadoSigno& s = e->Signo(c, r);
                const PartidoQuiniela p = e->QuinielaSN->LeerPartido(std::int16_t(r));
                ASSERT_LE(s.NumeroResultados(), 1);
                int n = 0;
                for (int k = 0; k < 3; ++k) {
                    n += s.Si(k);
                    ASSERT_EQ(e->EstadoCasillas[std::size_t(r)][std::size_t(3 * c - 2 + k)], s.Si(k)) << c << "," << r;
                    ASSERT_EQ(e->Documento->Signo(r, c, k), s.Si(k));
                    ASSERT_EQ(p.Marca(c, k), s.Si(k));
                }
                ASSERT_EQ(n, s.NumeroResultados());
                con += n > 0;
            }
            haySignos = haySignos || con > 0;
            if (!parcial) {
                completas += con == 14;
                // A part-filled column 1 does not stop the count. With columns 2 to 4 whole and
                // five signs in column 1, completas is 3 and parcial stays false. An empty column
                // stops nothing either.
                parcial = c >= 2 && con > 0 && con < 14;
            }
        }
        // -1 is also what the document returns for a side without a choice, so the values can be
        // compared directly.
        int elegidos[2] = {-1, -1};
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < 4; ++k)
                if (e->CasillaDe(e->IdPleno(lado, k)).EstaSeleccionada()) {
                    ASSERT_EQ(elegidos[lado], -1) << "one class a side";
                    elegidos[lado] = k;
                }
        for (int lado = 0; lado < 2; ++lado) {
            const PartidoQuiniela p = e->QuinielaSN->LeerPartido(15);
            const int columna = lado == 0 ? 1 : 5;
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(e->EstadoCasillas[15][std::size_t(10 * lado + k)], elegidos[lado] == k);
                // M, at k = 3, has no mark in the bet, and only the first three are compared.
                if (k < 3)
                    ASSERT_EQ(p.Marca(columna, k), elegidos[lado] == k);
            }
        }
        ASSERT_EQ(e->Documento->GolesLocal(), elegidos[0]);
        ASSERT_EQ(e->Documento->GolesForaneo(), elegidos[1]);
        const bool pleno = elegidos[0] >= 0 && elegidos[1] >= 0;
        ASSERT_EQ(bool(e->PlenoCompleto), pleno);
        // A Pleno side alone is already something to delete, even with no sign on the grid.
        haySignos = haySignos || elegidos[0] >= 0 || elegidos[1] >= 0;
        ASSERT_EQ(e->C("BtBorrar").habilitado, haySignos) << paso;
        // At least two whole columns are needed: one alone gives 0, not 1. A part-filled column or
        // an incomplete Pleno also brings the expected count to 0, whatever completas had reached.
        const int apuestas = completas >= 2 && !parcial && pleno ? completas : 0;
        ASSERT_EQ(e->C("LApuestas").titulo, std::to_string(apuestas)) << paso;
        ASSERT_EQ(e->C("BtGuardar").habilitado, apuestas > 0);
    }
}

} // namespace
