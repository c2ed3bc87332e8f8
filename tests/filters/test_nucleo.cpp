// The filter editor's pages, headless: what each operation leaves on the
// controls, in the options and in the rows handed to the chart, over a
// hand-laid results base and a small development of bets.
#include "filters/FixturaResultados.h"
#include "filters/Figuras.h"
#include "filters/NucleoFiltros.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace brovena::prueba;
using namespace colores;

namespace {

// Every column of the given signs per match ("1X", "2", ...).
MTApuestas Desarrollo(const std::vector<std::string>& signos)
{
    // A column is 15 chars: position 0 stays blank and positions 1 to 14 hold 'a', 'b' or 'c' for
    // 1, X or 2. The list needs fourteen non-empty strings, because every match is read at index 0
    // before any length is looked at.
    MTApuestas a(0, 0);
    std::vector<int> i(14, 0);
    for (;;) {
        char f[15] = {' '};
        for (int m = 0; m < 14; ++m) {
            const char s = signos[std::size_t(m)][std::size_t(i[std::size_t(m)])];
            f[m + 1] = s == '1' ? 'a' : s == 'X' ? 'b' : 'c';
        }
        a.AnadirFila(f);
        // Advances like an odometer from the last match. A match that runs out of signs goes back
        // to its first and carries to the match on its left. With the fixture's list, match 14 has
        // one sign and carries at once, so the second column differs from the first only at match
        // 13, X instead of 2. A carry past match 1 means every combination has been added.
        int m = 13;
        while (m >= 0 && ++i[std::size_t(m)] == int(signos[std::size_t(m)].size()))
            i[std::size_t(m--)] = 0;
        if (m < 0)
            return a;
    }
}

// Stands in for the keyboard so a test can stop a filtering pass at an exact point. The count goes
// up before the comparison, so the first call is number 1 and the default of -1 matches none.
class Esc : public EntornoFiltros {
public:
    int llamadas = 0;
    int pararEn = -1; // the call that answers Esc
    bool EscPulsada() override { return ++llamadas == pararEn; }
};

// Shared setting of the tests. Opciones plays the caller's option set: it outlives each editor
// opened in a test, so exclusions made for one Abrir still hold at the next unless the test resets
// them.
class Editor : public ConEntorno {
protected:
    void SetUp() override
    {
        // Written before any editor exists, because the statistics and the list of seasons checked
        // right after Abrir come from these results.
        EscribirDosTemporadas(entorno);
    }
    // The editor of a kind; with bets, a development of 2^6 columns.
    NucleoFiltros& Abrir(int tipo, bool conBets = true)
    {
        // The editor built on the engine goes before the engine does.
        n.reset();
        motor = std::make_unique<MotorFiltros>(20, nullptr, &opciones, nullptr, nullptr);
        // Without bets the engine gets neither count nor table, and the editor is told so by its
        // own flag; both must agree for the groups to stay grey.
        if (conBets) {
            motor->AsigNumApuestas(apuestas.UltimaFila());
            motor->AsigApuestas(&apuestas);
        }
        // The arguments the tests lean on: the window's corner (100, 200), the kind, season 20 and
        // 0.75 per bet. A window at 100, 200 is expected to place itself at 125, 205.
        n = std::make_unique<NucleoFiltros>(*motor, 100, 200, std::uint8_t(tipo), 20, 0.75f, conBets, &esc);
        n->FormShow();
        return *n;
    }
    const ControlFiltro& C(const std::string& nombre) { return n->Control(nombre); }
    // The last chart drawn.
    DatosGrafica UltimoDibujo()
    {
        // TomarGrafica empties the queue of chart commands, so this can be asked once per drawing.
        // Opening a page may queue several commands; the last Dibujar wins, and finding none fails
        // the test through hay.
        DatosGrafica d;
        bool hay = false;
        for (const auto& c : n->TomarGrafica())
            if (c.tipo == ComandoGrafica::Tipo::Dibujar) {
                d = c.datos;
                hay = true;
            }
        EXPECT_TRUE(hay);
        return d;
    }
    bool Base()
    {
        // Looks at the last command only: a base frame followed by a drawing does not count as an
        // empty chart. It drains the queue too.
        const auto g = n->TomarGrafica();
        return !g.empty() && g.back().tipo == ComandoGrafica::Tipo::Base;
    }

    // Six matches carry two signs (1, 2, 3, 7, 10 and 13) and the rest one, which gives 2^6 = 64
    // columns. Changing a sign here shifts the counts and costs expected below.
    MTApuestas apuestas = Desarrollo({"1X", "1X", "12", "1", "X", "2", "1X", "1", "1", "X2", "1", "1", "2X", "1"});
    TFiltrOpc opciones;
    // Members are destroyed in reverse order, so with the engine declared before the editor the
    // editor goes first here as well, the same order Abrir keeps by hand.
    std::unique_ptr<MotorFiltros> motor;
    std::unique_ptr<NucleoFiltros> n;
    Esc esc;
};

} // namespace

TEST_F(Editor, OpensEachKindOnItsPage)
{
    struct Caso {
        int tipo;
        const char* panel;
        int modo;
        const char* titulo;
    };
    // The titles are compared character by character, leading blanks included. Mode 1 is the page
    // that starts on the maximum; kind 6 has it too, yet only kinds 3 and 4 offer the limits group
    // to switch it.
    const Caso casos[] = {
        {1, "PNumSig", 0, "              POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO DE SIGNOS DETERMINADO"},
        {2, "PCant", 0, "          POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO DE VARIANTES DETERMINADO"},
        {3, "PNumSig", 1, "          POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MAXIMO DE SIGNOS SEGUIDOS"},
        {4, "PCant", 1, "     POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MAXIMO DE VARIANTES SEGUIDAS"},
        {5, "PCant", 0, "           POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO TOTAL DE INTERRUPCIONES "},
        {6, "PCant", 1, "POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MAXIMO DE INTERRUPCIONES SEGUIDAS"},
        {7, "PCantSigFD", 0, "  QUINIELAS GANADORAS CON FIGURAS FORMADAS CON UN NUMERO DE SIGNOS DEL MISMO TIPO"},
        {8, "PCantSigFD", 0, "QUINIELAS GANADORAS CON FIGURAS FORMADAS CON UN NUMERO DETERMINADO DE VARIANTES"},
        {9, "PCantSigFD", 0, "  QUINIELAS GANADORAS CON DIBUJOS FORMADOS CON UN NUMERO DE SIGNOS DEL MISMO TIPO"},
        {10, "PCantSigFD", 0, "QUINIELAS GANADORAS CON DIBUJOS FORMADOS CON UN NUMERO DETERMINADO DE VARIANTES"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Abrir(c.tipo);
        EXPECT_EQ(n->Izquierda, 125);
        EXPECT_EQ(n->Arriba, 205);
        EXPECT_TRUE(C(c.panel).visible);
        EXPECT_EQ(n->FocoPedido, c.panel);
        EXPECT_EQ(int(n->ModoMaximo), c.modo);
        EXPECT_EQ(C("LTFiltro").titulo, c.titulo);
        EXPECT_TRUE(C("LTFiltro").visible);
        EXPECT_EQ(C("GLimites").visible, c.tipo == 3 || c.tipo == 4);
        const bool grises = c.tipo >= 7;
        for (const char* g : {"GTemp", "GTQui", "PAptCost", "GCalculo", "RTTemp", "RBLiga", "ChInmediato"})
            EXPECT_EQ(C(g).habilitado, !grises) << g;
        EXPECT_EQ(C("LTTemp").colorFuente, grises ? kPlata : kMarino);
        EXPECT_EQ(Base(), grises) << "kinds 7-10 show the empty frame until a count is picked";
        // Kinds count from 1 and the engine's filter index from 0, so kind 7 is index 6.
        EXPECT_EQ(motor->IndiceFiltro(), c.tipo - 1);
    }
    Abrir(3);
    EXPECT_EQ(C("LLMax").colorFuente, kMarino);
    EXPECT_EQ(C("LLMin").colorFuente, kPlata);
}

TEST_F(Editor, ShowsTheBetsAndCostItWasOpenedWith)
{
    Abrir(1);
    // 64 columns at 0.75 make 48. The expected x values step 6 to the left for each character
    // after the first: "64" sits at 131 - 6 = 125, and "2,25", with its decimal comma, at 134 -
    // 18.
    EXPECT_EQ(C("LApuesta2").titulo, "64");
    EXPECT_EQ(C("LApuesta2").x, 125);
    EXPECT_EQ(C("LCoste2").titulo, "48");
    n->MostrarApuestasCoste(3);
    EXPECT_EQ(C("LCoste2").titulo, "2,25");
    EXPECT_EQ(C("LCoste2").x, 134 - 6 * 3);
    n->MostrarApuestasCoste(16);
    EXPECT_EQ(C("LCoste2").titulo, "12");
    EXPECT_EQ(C("LCoste2").x, 131 - 6);

    // Some kind active and a filtered count of 0 handed in: 0 bets at 0.
    opciones.ActivarFiltro(5);
    Abrir(1);
    EXPECT_EQ(C("LApuesta2").titulo, "0");
    EXPECT_EQ(C("LCoste2").titulo, "0");

    // No bets: the groups stay grey for the whole life of the window.
    Abrir(1, false);
    EXPECT_FALSE(C("LApuesta2").visible);
    EXPECT_FALSE(C("PAptCost").habilitado);
    EXPECT_FALSE(C("GCalculo").habilitado);
    EXPECT_FALSE(C("ChInmediato").marcado);
    EXPECT_EQ(C("LInmediato").colorFuente, kPlata);
    EXPECT_EQ(C("ShapApst2").colorFondo, kCasiBlanco);
    // A click on the tick box is ignored without bets: neither the tick nor Calcular comes to
    // life, since there is nothing to filter.
    n->ChInmediatoClick();
    EXPECT_FALSE(C("ChInmediato").marcado);
    EXPECT_FALSE(C("BtCalcular").habilitado);
}

TEST_F(Editor, TheSeasonBoxTakesOnlyACountOfSeasons)
{
    Abrir(1);
    // Four winning columns over both seasons, three of them in the window's own season. The box
    // offers 0 for the current season alone and 1 for one earlier season more.
    EXPECT_EQ(n->Est.TotalQuinielas, 4);
    EXPECT_EQ(C("CombNQui").elementos, (std::vector<std::string>{"0", "1"}));
    n->RNTempClick();
    EXPECT_TRUE(C("CombNQui").visible);
    EXPECT_EQ(n->FocoPedido, "CombNQui");
    EXPECT_EQ(C("LTTemp").colorFuente, kPlata);
    // Throws away what opening drew, so that an empty queue inside the loop proves a rejected text
    // draws nothing.
    n->TomarGrafica();
    // One text for each way to fail: beyond the seasons there are, not a number, empty, negative,
    // and a valid number with a trailing blank. Tab, Enter and leaving the box must all keep it
    // open.
    for (const char* malo : {"2", "x", "", "-1", "1 "}) {
        SCOPED_TRACE(malo);
        n->CombNQuiTexto(malo);
        EXPECT_TRUE(n->CombNQuiKeyPress(9)) << "a Tab that does not close the box is swallowed";
        n->CombNQuiKeyPress(13);
        n->CombNQuiExit();
        EXPECT_TRUE(C("CombNQui").visible);
        EXPECT_EQ(n->Est.TotalQuinielas, 4) << "nothing recomputed";
        EXPECT_TRUE(n->TomarGrafica().empty());
    }
    n->CombNQuiTexto("0");
    // False lets the Tab through: the text was accepted and the box closed, so the focus may move
    // on.
    EXPECT_FALSE(n->CombNQuiKeyPress(9));
    EXPECT_FALSE(C("CombNQui").visible);
    EXPECT_EQ(C("LNTemp").titulo, " Actual");
    EXPECT_TRUE(C("LNTemp").visible);
    EXPECT_FALSE(C("LNult").visible);
    EXPECT_EQ(n->Est.TotalQuinielas, 3) << "only the window's season";
    EXPECT_EQ(UltimoDibujo().total, 3);

    n->LNTempClick();
    // The key press marks the next click event as coming from the keyboard. That event leaves the
    // box open and uses up the mark, so the second click event counts as a real choice and closes
    // it.
    n->CombNQuiKeyDown(); // an arrow key moves the pick without closing
    n->CombNQuiTexto("1");
    n->CombNQuiClick();
    EXPECT_TRUE(C("CombNQui").visible);
    n->CombNQuiClick(); // then a pick with the mouse
    EXPECT_EQ(C("LNTemp").titulo, "Ultima");
    EXPECT_EQ(n->Est.TotalQuinielas, 4);

    n->LTTempClick();
    EXPECT_EQ(C("LNult").titulo, "N Ultimas");
    EXPECT_EQ(C("LTTemp").colorFuente, kMarino);
    n->LLigaClick();
    // With all seasons back, league and mixed columns split the four as 3 + 1.
    EXPECT_EQ(n->Est.TotalQuinielas, 3);
    EXPECT_EQ(C("LLiga").colorFuente, kMarino);
    EXPECT_EQ(C("LTodas").colorFuente, kPlata);
    n->RBMixtaClick();
    EXPECT_EQ(n->Est.TotalQuinielas, 1);

    // "3 Ultimas" once there are enough seasons.
    for (int s = 16; s <= 18; ++s)
        entorno.Escribir(RutaBaseResultados(s), BaseResultados({{true, "1111XXXXX22222"}}));
    Abrir(1);
    n->RNTempClick();
    n->CombNQuiTexto("3");
    n->CombNQuiKeyPress(13);
    EXPECT_EQ(C("LNTemp").titulo, "3 Ultimas");
}

TEST_F(Editor, NoResultsGiveZeroEverywhere)
{
    // With both seasons gone the totals are zero, so the percentages must come out as 0% rather
    // than from a division by zero, and picking a count still draws a chart.
    std::filesystem::remove_all(entorno.Ruta("Dat/T19"));
    std::filesystem::remove_all(entorno.Ruta("Dat/T20"));
    Abrir(9);
    EXPECT_EQ(C("CombNQui").elementos, std::vector<std::string>{"0"});
    EXPECT_EQ(C("BtNFD05").sugerencia, "1 : 0%\nX : 0%\n2 : 0%");
    n->BtNFD00Click(5);
    EXPECT_EQ(UltimoDibujo().total, 0);
}

TEST_F(Editor, CellsOfTheCountAndLimitPages)
{
    Abrir(1, false);
    // The click edits the editor's own copy of the options. Aplicar follows the comparison of that
    // copy with the caller's set, which is why a second click on the same cell greys it again.
    n->ClicCelda("CUno03");
    EXPECT_TRUE(opciones.EsSelecNumSignos(3, 0)) << "the caller's set is never changed";
    EXPECT_FALSE(n->Opc().EsSelecNumSignos(3, 0));
    EXPECT_TRUE(C("BAplicar").habilitado);
    // Cleared by hand so the next check shows that an edit sets it, even one that only restores
    // the original options.
    motor->PonerDesdeDesarrollo(false);
    n->ClicCelda("CUno03");
    EXPECT_TRUE(n->Opc().EsSelecNumSignos(3, 0));
    EXPECT_TRUE(motor->DesdeDesarrollo());
    EXPECT_FALSE(C("BAplicar").habilitado) << "undone by hand";

    // Kind 2: variant count 5 with 9 ones excluded is blocked.
    opciones.DeSeleccionarNumSignos(9, 0);
    Abrir(2, false);
    EXPECT_FALSE(C("C05").marcado);
    EXPECT_EQ(C("C05").sugerencia, "Las Quinielas con 9 UNOS han sido Deseleccionadas");
    n->ClicCelda("C05");
    EXPECT_FALSE(C("C05").marcado);
    // Blocking is display only: the cell shows unticked because 9 ones leave 14 - 9 = 5 variants,
    // but the option for 5 variants stays selected and the click does not touch it.
    EXPECT_TRUE(n->Opc().EsSelecNumVariant(5));
    EXPECT_FALSE(C("BAplicar").habilitado);

    // Kind 4 in MINIMO: C05 edits the shortest runs only.
    Abrir(4, false);
    EXPECT_FALSE(C("C00").visible);
    // The same cells serve both limits, and the mode decides which table they show and edit. Going
    // back to the maximum must therefore show C05 ticked although its minimum has just been
    // excluded.
    n->RLMinClick();
    EXPECT_EQ(C("LTFiltro").titulo, "      POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MINIMO DE VARIANTES SEGUIDAS");
    n->ClicCelda("C05");
    EXPECT_FALSE(n->Opc().EsSelecMinVariantSeg(5));
    EXPECT_TRUE(n->Opc().EsSelecMaxVariantSeg(5));
    n->RLMaxClick();
    EXPECT_TRUE(C("C05").marcado) << "the longest runs' cell";

    Abrir(3, false);
    EXPECT_FALSE(C("CUno00").visible);
    EXPECT_EQ(C("CUno01").x, 40);
}

TEST_F(Editor, InmediatoFiltersAtOnceAndCalcularOnDemand)
{
    Abrir(1);
    // Six X at most (matches 1, 2, 5, 7, 10, 13): excluding six X drops one column.
    const int todas = apuestas.UltimaFila();
    n->ClicCelda("CEquis06");
    // ASSERT rather than EXPECT: without a result from the immediate pass the counts below would
    // mean nothing.
    ASSERT_NE(motor->Resultado(), nullptr);
    // Counts the columns with six X straight from the bets, so the expected figure does not come
    // from the engine. Match 5 is X in every column, and 1, 2, 7, 10 and 13 must be X too; match 3
    // is free between 1 and 2, so siete is 2 and 62 bets remain.
    int siete = 0;
    for (int i = 1; i <= todas; ++i) {
        int x = 0;
        for (int m = 1; m <= 14; ++m)
            x += apuestas.Fila(i)[m] == 'b';
        siete += x == 6;
    }
    ASSERT_GT(siete, 0);
    EXPECT_EQ(C("LApuesta2").titulo, std::to_string(todas - siete));
    EXPECT_TRUE(C("LApuesta2").visible);
    EXPECT_TRUE(C("BAplicar").habilitado);
    n->ClicCelda("CEquis06");
    EXPECT_EQ(C("LApuesta2").titulo, std::to_string(todas)) << "back at the caller's options";
    EXPECT_FALSE(C("BAplicar").habilitado);

    n->ChInmediatoClick(); // off
    EXPECT_TRUE(C("BtCalcular").habilitado);
    EXPECT_EQ(C("LInmediato").colorFuente, kPlata);
    n->ClicCelda("CEquis06");
    // With Inmediato off an edit makes the shown count stale, so it is hidden until Calcular runs
    // the pass.
    EXPECT_FALSE(C("LApuesta2").visible);
    EXPECT_TRUE(C("BtCalcular").habilitado);
    n->BtCalcularClick();
    EXPECT_EQ(C("LApuesta2").titulo, std::to_string(todas - siete));
    EXPECT_TRUE(C("LApuesta2").visible);
    EXPECT_FALSE(C("BtCalcular").habilitado);
    EXPECT_EQ(n->FocoPedido, "GCalculo");
    n->ChInmediatoClick(); // on again: the same options need no pass
    EXPECT_EQ(C("LInmediato").colorFuente, kMarino);
    EXPECT_EQ(C("LApuesta2").titulo, std::to_string(todas - siete));
}

TEST_F(Editor, EscDuringTheImmediatePassPutsTheCellBack)
{
    Abrir(1);
    esc.pararEn = 2; // the pass asks once before its first block, then stops
    n->ClicCelda("CEquis06");
    // Stopping the pass undoes the click that started it: the tick returns and the old count of 64
    // is shown again, so page and figures still agree. The bar goes back to 0 and the engine is
    // free for another pass.
    EXPECT_TRUE(C("CEquis06").marcado);
    EXPECT_TRUE(n->Opc().EsSelecNumSignos(7, 1));
    EXPECT_TRUE(C("LApuesta2").visible);
    EXPECT_EQ(C("LApuesta2").titulo, "64");
    EXPECT_EQ(C("PBCalculo").posicion, 0);
    EXPECT_EQ(C("CUno01").cursor, CursorFiltro::Defecto) << "the page's cursors come back";
    EXPECT_TRUE(motor->Libre());
}

TEST_F(Editor, FigurePages)
{
    Abrir(7);
    // A figure is the way a count splits into runs, as 4 into "3-1". Counts 0, 1 and 14 leave
    // nothing to choose between, so they get no button here.
    for (const char* b : {"BtNFD00", "BtNFD01", "BtNFD14"})
        EXPECT_FALSE(C(b).visible) << b;

    n->BtNFD00Click(6); // 11 figures: nine slots and the arrows
    EXPECT_EQ(C("LTFiltro").titulo,
              "PORCENTAJE DE QUINIELAS GANADORAS EN FUNCION DE SUS FIGURAS PARA       SIGNOS IGUALES");
    // The count goes in a label of its own, laid over the gap left in the title.
    EXPECT_EQ(C("LNumSig").titulo, "06");
    EXPECT_EQ(C("LNumSig").x, 591);
    EXPECT_TRUE(C("PFD").visible);
    EXPECT_EQ(n->FigurasVisibles, 9);
    // The nine slots are a window on a ring of eleven figures. Slot 5, the middle one, starts with
    // figure 1, and the slots to its right go on with 11, 10, 9 and 8. One press of the arrow
    // moves the ring a slot, bringing figure 11 to the middle.
    EXPECT_EQ((std::vector<int>(n->AnilloFiguras.begin() + 1, n->AnilloFiguras.end())),
              (std::vector<int>{5, 4, 3, 2, 1, 11, 10, 9, 8}));
    EXPECT_FALSE(C("CUno04").habilitado) << "only the middle slot is edited";
    EXPECT_TRUE(C("CUno05").habilitado);
    EXPECT_EQ(C("LUno04").colorFuente, kPlata);
    EXPECT_EQ(C("LNomF").titulo, "6");
    EXPECT_FALSE(C("BtNFD06").habilitado) << "the chosen count";
    EXPECT_TRUE(C("GTemp").habilitado);
    EXPECT_TRUE(C("BAplicar").habilitado) << "with Inmediato ticked";
    n->ImgFIClick();
    EXPECT_EQ(n->AnilloFiguras[5], 11);
    EXPECT_EQ(C("LNomF").titulo, n->NombresFigura[11]);

    // Excluding the figure in the middle slot, for X.
    const int codigo = n->CodigoFiguraN(11);
    n->ClicCelda("CEquis05");
    // Figures number the signs differently from the counts: 1 is ones, 2 is twos, 3 is X and 0 the
    // variants, whereas the sign counts use 0, 1 and 2 for 1, X and 2.
    EXPECT_FALSE(n->Opc().EsSelecFigura(3, codigo));
    EXPECT_EQ(C("BtNFD06").colorFuente, kRojo);

    n->BtNFD00Click(4); // five figures: all shown, no arrows, the title kept
    EXPECT_EQ(C("LNumSig").titulo, "04");
    EXPECT_FALSE(C("PFD").visible);
    // The chart is centred on 374 and is as wide as its figures plus two, at 68 each: five figures
    // give 7 * 68 = 476, so it starts at 136.
    EXPECT_EQ(n->GraficaIzquierda, 374 - 7 * 68 / 2);
    EXPECT_EQ(C("PNumSig").x, n->GraficaIzquierda + 29);
    EXPECT_EQ(C("PNumSig").ancho, 7 * 68 - 54);
    EXPECT_EQ(C("PNumSig").y, 340);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(C(NombreDd("CDos", k)).habilitado);
    EXPECT_FALSE(C("CDos06").visible);
    EXPECT_EQ(C("CUno01").x, 50);
    EXPECT_EQ(C("LDos01").x, 46 + 35);
    // The red mark belongs to the count, not to the page on show: count 6 keeps it while count 4
    // is open.
    EXPECT_EQ(C("BtNFD06").colorFuente, kRojo);

    // Count 3 of X excluded: the X cells of count 3 are blocked.
    opciones.DeSeleccionarNumSignos(3, 1);
    for (int s = 0; s < 3; ++s)
        opciones.DeSeleccionarNumSignos(5, s);
    Abrir(7);
    EXPECT_EQ(C("BtNFD05").colorFuente, kSombraBoton);
    EXPECT_EQ(C("BtNFD05").sugerencia, "Las Quinielas con 5 UNOS, 5 EQUIS o 5 DOSES han sido Deseleccionadas");
    n->BtNFD00Click(5);
    EXPECT_EQ(n->FocoPedido, "PCantSigFD");
    // Zero means no count has been picked; the button of a count with all three signs excluded
    // must leave it so.
    EXPECT_EQ(n->CantidadFigura, 0) << "a grey button only gives the focus back";
    n->BtNFD00Click(3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(C(NombreDd("CEquis", k)).marcado);
        EXPECT_EQ(C(NombreDd("CEquis", k)).sugerencia, "Las Quinielas con 3 EQUIS han sido Deseleccionadas");
        // Blocking goes by sign: excluding 3 X leaves the ones cells of the same figures free.
        EXPECT_TRUE(C(NombreDd("CUno", k)).marcado);
    }
    n->ClicCelda("CEquis02");
    EXPECT_FALSE(C("CEquis02").marcado) << "a blocked cell cannot be ticked";

    // Kind 8: the variants' cells.
    Abrir(8, false);
    n->BtNFD00Click(5);
    EXPECT_FALSE(C("C00").visible);
    EXPECT_EQ(C("C01").x, 65);
    EXPECT_FALSE(C("PAptCost").habilitado) << "without bets the groups stay grey";
    EXPECT_TRUE(C("GTemp").habilitado);
    n->ClicCelda("C02");
    EXPECT_FALSE(n->Opc().EsSelecFigura(0, n->CodigoFiguraN(2)));
    EXPECT_TRUE(C("BAplicar").habilitado);
}

TEST_F(Editor, DrawingPages)
{
    Abrir(9, false);
    EXPECT_TRUE(C("BtNFD00").visible);
    n->BtNFD00Click(4);
    EXPECT_EQ(n->SignoDibujo, 1);
    EXPECT_TRUE(C("PRTipSig").visible);
    EXPECT_EQ(C("LSelec1").colorFuente, kRojo);
    EXPECT_EQ(C("LNumSig").titulo, " 04 UNOS");
    // Four ones leave ten matches to share between X and 2, so the cells run from 0 to 10.
    EXPECT_TRUE(C("CFD10").visible);
    EXPECT_FALSE(C("CF11").visible);
    n->ClicCelda("CF02");
    // The arguments are ones, X and twos, and add up to 14. The upper row counts X and the lower
    // one twos, so CF02 and CFD08 are both (4, 2, 8) and must change together.
    EXPECT_FALSE(n->Opc().EsSelecDibujo(4, 2, 8));
    EXPECT_FALSE(C("CFD08").marcado) << "the same drawing on the other row";
    EXPECT_EQ(C("BtNFD04").colorFuente, kRojo);
    n->ClicCelda("CFD08");
    EXPECT_TRUE(n->Opc().EsSelecDibujo(4, 2, 8));
    EXPECT_TRUE(C("CF02").marcado);

    // X page of count 5 with count 6 of 2 excluded.
    opciones.DeSeleccionarNumSignos(6, 2);
    Abrir(9, false);
    n->BtNFD00Click(5);
    n->RSelecXClick();
    EXPECT_EQ(n->SignoDibujo, 2);
    EXPECT_FALSE(C("CFD00").visible);
    // On the X page the cells count ones: five X and six twos leave 14 - 5 - 6 = 3 ones, so CF03
    // is blocked. CF02 means seven twos, which no exclusion touches.
    EXPECT_EQ(C("CF03").sugerencia, "Las Quinielas con 6 DOSES han sido Deseleccionadas");
    EXPECT_FALSE(C("CF03").marcado);
    EXPECT_EQ(C("CF02").sugerencia, "");

    // A count whose three signs are excluded.
    for (int s = 0; s < 3; ++s)
        opciones.DeSeleccionarNumSignos(2, s);
    Abrir(9, false);
    EXPECT_EQ(C("BtNFD02").colorFuente, kSombraBoton);
    EXPECT_EQ(C("BtNFD02").sugerencia, "Las Quinielas con 2 UNOS, 2 EQUIS o 2 DOSES han sido Deseleccionadas");

    // Kind 10: an end cell (no 2) is a change like any other.
    opciones = TFiltrOpc();
    Abrir(10, false);
    EXPECT_FALSE(C("BtNFD00").visible);
    n->BtNFD00Click(4);
    EXPECT_EQ(C("PCantSigFD").titulo, "Cantidad Variantes");
    EXPECT_FALSE(C("PRTipSig").visible);
    EXPECT_TRUE(C("CF04").visible);
    EXPECT_FALSE(C("CF05").visible);
    n->ClicCelda("CF04");
    // Four variants leave ten ones, and CF04 makes all four of them X: (10, 4, 0).
    EXPECT_FALSE(n->Opc().EsSelecDibujo(10, 4, 0));
    EXPECT_TRUE(C("BAplicar").habilitado);
    n->BAplicarClick();
    EXPECT_TRUE(n->Opc().FiltroActivo(10));
    EXPECT_EQ(n->ResultadoModal, 1);
}

TEST_F(Editor, TheSignPanelOffersTheAllowedSigns)
{
    struct Caso {
        std::set<int> excluidos; // signs of count 4 excluded
        bool variantes;          // NumVariant[10] allowed
        bool panel;
        int signo;
        std::set<std::string> radios;
    };
    // The page starts on the first allowed sign. If only one is left there is nothing to choose,
    // so the panel hides and its buttons keep their visibility, hence the full sets in those rows.
    // Excluding 10 variants rules out the ones page, because 4 ones always come with 10 variants.
    const Caso casos[] = {
        {{}, true, true, 1, {"RSelec1", "RSelecX", "RSelec2"}},
        {{1, 2}, true, false, 1, {"RSelec1", "RSelecX", "RSelec2"}},
        {{2}, true, true, 1, {"RSelec1", "RSelecX"}},
        {{1}, true, true, 1, {"RSelec1", "RSelec2"}},
        {{0, 2}, true, false, 2, {"RSelec1", "RSelecX", "RSelec2"}},
        {{0}, true, true, 2, {"RSelecX", "RSelec2"}},
        {{}, false, true, 2, {"RSelecX", "RSelec2"}},
        {{0, 1}, true, false, 3, {"RSelec1", "RSelecX", "RSelec2"}},
    };
    for (const Caso& c : casos) {
        opciones = TFiltrOpc();
        for (int s : c.excluidos)
            opciones.DeSeleccionarNumSignos(4, s);
        if (!c.variantes)
            opciones.DeSeleccionarNumVariant(10);
        Abrir(9, false);
        n->BtNFD00Click(4);
        EXPECT_EQ(C("PRTipSig").visible, c.panel);
        EXPECT_EQ(n->SignoDibujo, c.signo);
        std::set<std::string> radios;
        for (const char* r : {"RSelec1", "RSelecX", "RSelec2"})
            if (C(r).visible)
                radios.insert(r);
        EXPECT_EQ(radios, c.radios);
        if (c.radios.size() == 2)
            EXPECT_EQ(C("PRTipSig").x, 308);
    }
}

TEST_F(Editor, ChartsHandTheStatisticsOver)
{
    Abrir(1);
    auto d = UltimoDibujo();
    EXPECT_EQ(d.operacion, DatosGrafica::Operacion::NumeroSignos);
    EXPECT_EQ(d.total, 4);
    for (int c = 0; c <= 14; ++c)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(d.signos[std::size_t(c)][std::size_t(s)], n->Est.EstNumSignos[c][s]);
    EXPECT_EQ(d.signos[14][0], 1);

    Abrir(3);
    d = UltimoDibujo();
    // A missing row is flagged apart from its values, so the chart can tell "no such row" from a
    // count of zero.
    EXPECT_FALSE(d.filasSignos[0]) << "kind 3 has no row 0";
    EXPECT_EQ(d.signos[14][0], n->Est.EstMaxSignoSeg[14][0]);
    for (int tipo : {4, 5, 6}) {
        Abrir(tipo);
        d = UltimoDibujo();
        EXPECT_TRUE(d.filasElementos[0]) << tipo;
        const auto& e = tipo == 4 ? n->Est.EstMaxVariantSeg : tipo == 5 ? n->Est.EstInterrup : n->Est.EstInterrupSeg;
        for (int c = 0; c <= 14; ++c)
            EXPECT_EQ(d.elementos[std::size_t(c)], e[c]) << tipo << " " << c;
    }
    // Uses the chart left by the last turn of the loop, kind 6; reordering the kinds would break
    // this check.
    EXPECT_EQ(d.elementos[14], 1) << "fourteen ones: consecutive-interruptions value 14";

    Abrir(7);
    n->BtNFD00Click(4);
    d = UltimoDibujo();
    EXPECT_EQ(d.operacion, DatosGrafica::Operacion::Figuras);
    EXPECT_EQ(d.numFiguras, 5);
    EXPECT_EQ(d.nombres[2], "3-1");
    const int k = CodigoFiguraN("3-1");
    // The chart wants 1, X, 2, while the figure statistics keep X at 3 and twos at 2, hence the
    // order 1, 3, 2.
    EXPECT_EQ(d.signos[2], (std::array<int, 3>{n->Est.EstFigura[1][k], n->Est.EstFigura[3][k], n->Est.EstFigura[2][k]}));
    EXPECT_EQ(d.totales, (std::array<int, 3>{n->Est.EstNumSignos[4][0], n->Est.EstNumSignos[4][1], n->Est.EstNumSignos[4][2]}));
    Abrir(8);
    n->BtNFD00Click(8);
    d = UltimoDibujo();
    // Variants form a single series; -1 marks the two places without one, as 0 would be a valid
    // total.
    EXPECT_EQ(d.totales, (std::array<int, 3>{n->Est.EstNumVariant[8], -1, -1}));
    EXPECT_EQ(d.elementos[1], n->Est.EstFigura[0][CodigoFiguraN(n->NombresFigura[1])]);

    // Drawings: 11X2221XX111X2 has 6 ones, 4 X, 4 twos.
    Abrir(9);
    n->BtNFD00Click(6);
    d = UltimoDibujo();
    EXPECT_EQ(d.operacion, DatosGrafica::Operacion::DibujoSigUnos);
    EXPECT_EQ(d.parametro, 6);
    EXPECT_EQ(d.total, n->Est.EstNumSignos[6][0]);
    // Row 4 of the chart for six ones: that column counts once under X and once under twos. The
    // ones place stays 0, since their number is already fixed by the page.
    EXPECT_EQ(d.signos[4], (std::array<int, 3>{0, 1, 1}));
    n->RSelec2Click();
    d = UltimoDibujo();
    EXPECT_EQ(d.operacion, DatosGrafica::Operacion::DibujoSigX2);
    Abrir(10);
    n->BtNFD00Click(8);
    d = UltimoDibujo();
    EXPECT_EQ(d.operacion, DatosGrafica::Operacion::DibujosVar);
    EXPECT_EQ(d.total, n->Est.EstNumVariant[8]);
    EXPECT_EQ(d.elementos[4], 1);
    // Eight variants give nine rows, 0 to 8, plus two of margin at 42 each, centred in a width of
    // 757.
    EXPECT_EQ(n->GraficaIzquierda, (757 - 11 * 42) / 2);
}

TEST_F(Editor, AplicarAndSalir)
{
    opciones.ActivarFiltro(3);
    Abrir(4, false);
    // Some change is needed first, because Aplicar does nothing while disabled.
    n->ClicCelda("C05");
    n->BAplicarClick();
    EXPECT_TRUE(n->Cerrado);
    EXPECT_EQ(n->ResultadoModal, 1);
    const auto o = motor->OpcionesEditadas();
    EXPECT_TRUE(o->FiltroActivo(4));
    // Kind 3 was active with no exclusion of its own. Applying page 4 must leave that flag alone
    // even though both pages deal with runs.
    EXPECT_TRUE(o->FiltroActivo(3)) << "page 4 recomputes kind 4 only";

    Abrir(1, false);
    n->BAplicarClick();
    EXPECT_FALSE(n->Cerrado) << "Aplicar is disabled until something changes";
    n->LMDButton1Click();
    // The two ways out are told apart by the modal result: 1 after applying, 2 after leaving
    // without it.
    EXPECT_EQ(n->ResultadoModal, 2);
}
