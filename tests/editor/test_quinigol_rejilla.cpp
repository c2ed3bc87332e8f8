// The Quinigol editor's opening, forecast sources, goal grid, exact results,
// counters, random fill and the two methods, through its headless core.
#include "FixturasQuiniGol.h"

#include "quinigol/Clasequinigolm.h"

#include <gtest/gtest.h>

namespace {

using namespace brovena;
using namespace brovena::prueba;

class QuiniGolRejilla : public ConEditorQG {};

// The goals g selected for slot t in column c, as a string of digits.
std::string Goles(const NucleoCubrirQuiniG& e, int t, int c = 1)
{
    std::string r;
    for (int g = 0; g < 4; ++g)
        if (e.Gol(t, c, g).EstaSeleccionada())
            r += char('0' + g);
    return r;
}

// Which of D1-12, T1-12, C1-12 are selected: "D1 T8".
std::string Contadores(const NucleoCubrirQuiniG& e)
{
    std::string r;
    for (int k = 0; k < 3; ++k)
        for (int n = 1; n <= 12; ++n) {
            const EstadoCasilla& c = k == 0 ? e.Doble(n) : k == 1 ? e.Triple(n) : e.Cuadruple(n);
            if (c.EstaSeleccionada())
                r += (r.empty() ? "" : " ") + std::string(1, "DTC"[k]) + std::to_string(n);
        }
    return r;
}

TEST_F(QuiniGolRejilla, OpensInCoverWithTheMatchdayAndThePosition)
{
    auto e = Abrir();
    EXPECT_EQ(e->C("GQuiniGol").titulo, "  Q U I N I G O L   N\u00ba :  07  ");
    EXPECT_EQ(e->C("LMenu").titulo, "C U B R I R     Q U I N I G O L");
    EXPECT_EQ(e->PosLeft, 275);
    EXPECT_EQ(e->PosTop, 100);
    EXPECT_EQ(pantalla.filtros, 1);
    EXPECT_EQ(e->TipoQuiniela, 1);
    EXPECT_TRUE(e->C("RSencilla").marcado);
    EXPECT_FLOAT_EQ(e->Coste, 0.75f);
    EXPECT_EQ(e->C("Equipo03").titulo, "L2 ");
    EXPECT_EQ(e->C("Equipo12").titulo, "V6 ");
    // Every leader ends at the grid, a long name's too.
    for (const char* n : {"Pqg01", "Pqg12"}) {
        EXPECT_TRUE(e->C(n).visible);
        EXPECT_EQ(e->C(n).izquierda + e->C(n).ancho, 202) << n;
    }
    EXPECT_EQ(e->C("BtEliminar").titulo, ".TXT");
    EXPECT_EQ(e->C("BtEliminar").sugerencia, "Generar Archivo .txt");
    EXPECT_FALSE(e->C("BtPUsers").habilitado);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    // No own forecast: no D or T button.
    EXPECT_FALSE(e->C("BPrD1").visible);
    EXPECT_FALSE(e->C("SPrT6").visible);

    ConEditorQG::entorno.Escribir("Dat/T15/QuG1512.prq", ArchivoJornadaQG({{"ESTE NOMBRE LARG", "B"}}));
    NucleoCubrirQuiniG doce;
    doce.CrearCubrir(15, 12, &tablas.goles, &tablas.resultados, &tablas.confianza, 200, 100);
    doce.FormShow();
    EXPECT_EQ(doce.C("GQuiniGol").titulo, "  Q U I N I G O L   N\u00ba :  12  ");
    EXPECT_EQ(doce.PosLeft, -25);
    EXPECT_EQ(doce.C("Pqg01").izquierda + doce.C("Pqg01").ancho, 202);
    EXPECT_LT(doce.C("Pqg01").ancho, doce.C("Pqg02").ancho);
}

TEST_F(QuiniGolRejilla, UsersForecastsAreReadByPositionAndDeleted)
{
    std::vector<std::string> v;
    for (int m = 1; m <= 6; ++m) {
        v.push_back("9"); // not read
        v.push_back(m == 1 ? "1" : "0");
        v.push_back(m == 1 ? "2" : (m == 6 ? "7" : "3"));
    }
    Temporal("BDPrUsersQG.xml", XmlUsuariosQG("25", v));
    auto e = Abrir();
    EXPECT_FALSE(ExisteArchivo(temporal + "BDPrUsersQG.xml"));
    EXPECT_EQ(e->NumUsuarios, 25);
    EXPECT_TRUE(e->C("BtPUsers").habilitado);
    EXPECT_EQ(e->C("BtPUsers").sugerencia, "25");
    const auto& u = *e->PronosticoUsuarios;
    EXPECT_EQ(u[1], (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(u[2], (std::array<std::uint8_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(u[12], (std::array<std::uint8_t, 4>{})) << "a value outside 0-3 marks nothing";

    // The users' button crosses their goals on column 1 and takes them off again.
    e->Pulsar("BtPUsers");
    EXPECT_TRUE(e->C("BtPUsers").marcado);
    EXPECT_TRUE(e->Gol(1, 1, 1).EstaAtenuada());
    EXPECT_TRUE(e->Gol(10, 1, 3).EstaAtenuada());
    EXPECT_TRUE(e->Gol(11, 1, 0).EstaAtenuada());
    EXPECT_FALSE(e->Gol(1, 1, 0).EstaAtenuada());
    EXPECT_FALSE(e->Gol(1, 1, 1).EstaSeleccionada()) << "a cross selects nothing";
    e->Pulsar("BtPUsers");
    EXPECT_FALSE(e->Gol(1, 1, 1).EstaAtenuada());
}

TEST_F(QuiniGolRejilla, AUsersFileThatDoesNotReadIsNotUsed)
{
    std::vector<std::string> bien(18, "1");
    std::vector<std::string> corto(17, "1");
    std::vector<std::string> texto = bien;
    texto[4] = "dos";
    struct Caso {
        const char* nombre;
        std::string xml;
    };
    for (const Caso& c : {Caso{"not XML", "<BDPrUsersQG><N>3</N>"}, Caso{"18 children", XmlUsuariosQG("3", corto)},
                          Caso{"not a number", XmlUsuariosQG("3", texto)},
                          Caso{"users not a count", XmlUsuariosQG("-2", bien)},
                          Caso{"no users", XmlUsuariosQG("0", bien)}}) {
        Temporal("BDPrUsersQG.xml", c.xml);
        auto e = Abrir();
        EXPECT_FALSE(e->C("BtPUsers").habilitado) << c.nombre;
        EXPECT_FALSE(ExisteArchivo(temporal + "BDPrUsersQG.xml")) << c.nombre;
        if (std::string(c.nombre) != "no users")
            EXPECT_EQ(e->PronosticoUsuarios->at(1)[1], 0) << c.nombre << ": none of it used";
    }
    EXPECT_TRUE(NucleoCubrirQuiniG::LeerUsuariosQG(XmlUsuariosQG("3", bien)));
}

TEST_F(QuiniGolRejilla, OwnForecastButtonsCrossTheirGoals)
{
    tablas.goles[2] = {1, 0, 4, 4};   // head-to-head only
    tablas.goles[5] = {4, 4, 3, 2};   // totals only
    tablas.goles[6] = {2, 4, 4, 4};   // a visitor class 4: no cross for it
    tablas.confianza[3] = 75.0f;
    tablas.confianza[10] = 10.0f;
    auto e = Abrir();
    EXPECT_TRUE(e->C("BPrD2").visible);
    EXPECT_FALSE(e->C("BPrT2").visible);
    EXPECT_EQ(e->C("SPrD2").color, kColorVerde);
    EXPECT_TRUE(e->C("BPrT5").visible);
    EXPECT_EQ(e->C("SPrT5").color, kColorRojo);

    e->Pulsar("BPrT5");
    EXPECT_TRUE(e->Gol(9, 1, 3).EstaAtenuada());
    EXPECT_TRUE(e->Gol(10, 1, 2).EstaAtenuada());
    e->Pulsar("BPrD2"); // releases T of match 5 and shows only its own crosses
    EXPECT_FALSE(e->C("BPrT5").marcado);
    EXPECT_TRUE(e->C("BPrD2").marcado);
    EXPECT_FALSE(e->Gol(9, 1, 3).EstaAtenuada());
    EXPECT_TRUE(e->Gol(3, 1, 1).EstaAtenuada());
    EXPECT_TRUE(e->Gol(4, 1, 0).EstaAtenuada());
    e->Pulsar("BPrD2");
    EXPECT_FALSE(e->Gol(3, 1, 1).EstaAtenuada());
    EXPECT_FALSE(e->Gol(4, 1, 0).EstaAtenuada());
    e->Pulsar("BPrD6");
    EXPECT_TRUE(e->Gol(11, 1, 2).EstaAtenuada());
    for (int g = 0; g < 4; ++g)
        EXPECT_FALSE(e->Gol(12, 1, g).EstaAtenuada());
}

TEST_F(QuiniGolRejilla, SimpleMethodKeepsOneGoalPerTeamAndColumn)
{
    auto e = Abrir();
    e->R0720Click(5, 3, 0);
    e->R0720Click(5, 3, 2);
    EXPECT_EQ(Goles(*e, 5, 3), "2");
    const auto& fila = (*e->Marcas)[5];
    EXPECT_EQ(fila[9] + fila[10] + fila[11] + fila[12], 1);
    EXPECT_EQ(fila[11], 1);
    e->R0720Click(1, 1, 2);
    EXPECT_EQ(e->C("Equipo01").colorFuente, kColorVerde);
    e->R0720Click(1, 1, 2);
    EXPECT_EQ(Goles(*e, 1), "");
    EXPECT_EQ(e->C("Equipo01").colorFuente, kColorGris);
    EXPECT_TRUE(e->C("BAleat1").habilitado);
}

TEST_F(QuiniGolRejilla, SimpleBetCountsItsCompleteColumnsWithoutGaps)
{
    const std::string lleno = "012301230123";
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, std::string>> columnas;
        int apuestas; // -1 invalid
    };
    for (const Caso& c : {
             Caso{"nothing", {}, -1},
             Caso{"column 1 and one team of column 2", {{1, lleno}, {2, "    0       "}}, -1},
             Caso{"columns 1 and 3, gap", {{1, lleno}, {3, lleno}}, -1},
             Caso{"match 1 empty", {{1, "  01        "}}, -1},
             Caso{"columns 1 and 2", {{1, lleno}, {2, lleno}}, 2},
             Caso{"all six", {{1, lleno}, {2, lleno}, {3, lleno}, {4, lleno}, {5, lleno}, {6, lleno}}, 6},
         }) {
        auto e = Abrir();
        for (const auto& [col, goles] : c.columnas)
            Columna(*e, col, goles);
        const bool valida = c.apuestas > 0;
        EXPECT_EQ(e->C("BtGuardar").habilitado, valida) << c.nombre;
        EXPECT_EQ(e->ApuestasSencilla, valida ? c.apuestas : 0) << c.nombre;
        EXPECT_EQ(e->C("BtBorrar").habilitado, !c.columnas.empty()) << c.nombre;
        if (!valida) {
            EXPECT_EQ(e->C("LApuestas").titulo, "") << c.nombre;
            EXPECT_EQ(e->C("LECostAcrt").titulo, " ") << c.nombre;
        }
        if (std::string(c.nombre) == "column 1 and one team of column 2")
            EXPECT_FALSE(e->C("BAleat1").habilitado);
        if (c.apuestas == 6)
            for (int col = 1; col <= 6; ++col)
                EXPECT_FALSE(e->C("BAleat" + std::to_string(col)).habilitado);
    }
    // Two bets at 0.75: 1,5 right-aligned on 108; six at 0.75: 4,5.
    auto e = Abrir();
    Columna(*e, 1, lleno);
    Columna(*e, 2, lleno);
    EXPECT_EQ(e->C("LApuestas").titulo, "2");
    EXPECT_EQ(e->C("LApuestas").izquierda, 128);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "1,5");
    EXPECT_EQ(e->C("LECostAcrt").izquierda, 108 - 12);
}

TEST_F(QuiniGolRejilla, MultipleCountersFollowEachTeamsGoals)
{
    auto e = Abrir();
    e->Pulsar("LMultiple");
    ASSERT_EQ(e->TipoQuiniela, 2);
    EXPECT_TRUE(e->C("PResult").visible);
    EXPECT_FALSE(e->C("BAleat2").visible);
    const char* const pasos[4] = {"", "D1", "T1", "C1"};
    for (int g = 0; g < 4; ++g) {
        e->R0720Click(3, 1, g);
        EXPECT_EQ(Contadores(*e), pasos[g]) << "goals " << g + 1;
    }
    EXPECT_EQ((*e->Marcas)[1][27], 1);
    EXPECT_EQ(e->QuiniGolM->NumCuadruples(), 1);
    for (int g = 3; g >= 0; --g) {
        e->R0720Click(3, 1, g);
        EXPECT_EQ(Contadores(*e), g > 0 ? pasos[g - 1] : "") << "down to " << g;
    }
    EXPECT_EQ(e->C("Equipo03").colorFuente, kColorGris);
    EXPECT_FALSE(e->C("BtBorrar").habilitado);
    EXPECT_EQ((*e->Marcas)[1][27], 0);

    // Two quadruples, one goal less on one: C1 and T1.
    for (int t : {1, 2})
        for (int g = 0; g < 4; ++g)
            e->R0720Click(t, 1, g);
    EXPECT_EQ(Contadores(*e), "C2");
    e->R0720Click(2, 1, 0);
    EXPECT_EQ(Contadores(*e), "T1 C1");
    // Eight triples select T8, which the panel left disabled.
    auto o = Abrir();
    o->Pulsar("LMultiple");
    for (int t = 1; t <= 8; ++t)
        for (int g = 0; g < 3; ++g)
            o->R0720Click(t, 1, g);
    EXPECT_EQ(Contadores(*o), "T8");
    EXPECT_TRUE(o->Triple(8).EstaDesHabilitada());
    // A click in another column does nothing in the multiple.
    o->R0720Click(12, 3, 0);
    EXPECT_EQ(Goles(*o, 12, 3), "");
}

TEST_F(QuiniGolRejilla, ExactResultsFollowTheGoalsAndChooseThem)
{
    auto e = Abrir();
    e->Pulsar("LMultiple");
    auto sel = [&](char letra, int m) { return e->Resultado(letra - 'A', m).EstaSeleccionada(); };
    // Goals rebuild a match's results: the pairs of the goals chosen.
    e->R0720Click(1, 1, 0);
    EXPECT_FALSE(sel('A', 1));
    e->R0720Click(2, 1, 1);
    EXPECT_TRUE(sel('B', 1));
    e->R0720Click(1, 1, 2);
    EXPECT_TRUE(sel('J', 1));
    EXPECT_EQ(e->ResultadosElegidos[1][9], 1);
    // The visitor loses its last goal: the results go with it, chosen ones
    // included (kept, they came back with a result chosen later).
    e->R0720Click(2, 1, 1);
    EXPECT_FALSE(sel('B', 1));
    EXPECT_FALSE(sel('J', 1));
    EXPECT_EQ(e->ResultadosElegidos[1][9], 0);
    e->CRA1Click('I' - 'A', 1); // 2-0: with local 0 and 2, only I is chosen
    EXPECT_EQ(Goles(*e, 2), "0");
    for (char letra = 'A'; letra <= 'P'; ++letra)
        EXPECT_EQ(sel(letra, 1), letra == 'I') << letra;

    // L (2-M) on an empty match chooses local 2 and visitor M.
    e->CRA1Click('L' - 'A', 3);
    EXPECT_EQ(Goles(*e, 5), "2");
    EXPECT_EQ(Goles(*e, 6), "3");
    EXPECT_TRUE(e->C("BtBorrar").habilitado);
    // Dropping B while D is chosen keeps local 0 and drops visitor 1 unless F, J or N is.
    e->CRA1Click('B' - 'A', 4);
    e->CRA1Click('D' - 'A', 4);
    EXPECT_EQ(Goles(*e, 7), "0");
    EXPECT_EQ(Goles(*e, 8), "13");
    EXPECT_EQ(Contadores(*e), "D2"); // with match 1's local 0 and 2
    e->CRA1Click('B' - 'A', 4);
    EXPECT_EQ(Goles(*e, 7), "0");
    EXPECT_EQ(Goles(*e, 8), "3");
    EXPECT_EQ(Contadores(*e), "D1");
    e->CRA1Click('F' - 'A', 4); // 1-1: local 0 and 1, visitor 1 and M; B and E stay unchosen
    EXPECT_EQ(Goles(*e, 7), "01");
    EXPECT_EQ(Goles(*e, 8), "13");
    EXPECT_FALSE(sel('B', 4));
    EXPECT_FALSE(sel('E', 4));
    e->CRA1Click('B' - 'A', 4);
    e->CRA1Click('B' - 'A', 4); // drop B: visitor 1 stays for F
    EXPECT_EQ(Goles(*e, 8), "13");
    // Result cells are not selectable in the simple method.
    auto s = Abrir();
    s->CRA1Click(0, 1);
    EXPECT_FALSE(s->Resultado(0, 1).EstaSeleccionada());
}

TEST_F(QuiniGolRejilla, RandomFillGivesAGoalToEveryEmptyTeamOnly)
{
    auto a = Abrir();
    a->R0720Click(4, 2, 3);
    a->BAleat1Click(2);
    auto b = Abrir(); // the same seed gives the same fill
    b->R0720Click(4, 2, 3);
    b->BAleat1Click(2);
    for (int t = 1; t <= 12; ++t) {
        EXPECT_EQ(Goles(*a, t, 2).size(), 1u) << t;
        EXPECT_EQ(Goles(*a, t, 2), Goles(*b, t, 2)) << t;
    }
    EXPECT_EQ(Goles(*a, 4, 2), "3") << "a goal already chosen stays";
    EXPECT_FALSE(a->C("BAleat2").habilitado);
    EXPECT_TRUE(a->C("BtBorrar").habilitado);
    // The window's generator goes on: a second fill differs from a fresh one.
    a->BAleat1Click(3);
    std::string c3, c2;
    for (int t = 1; t <= 12; ++t) {
        c3 += Goles(*a, t, 3);
        c2 += Goles(*a, t, 2);
    }
    EXPECT_NE(c3, c2);
    // In the multiple a fill gives single goals: no counter changes.
    auto m = Abrir();
    m->Pulsar("LMultiple");
    m->BAleat1Click(1);
    EXPECT_EQ(Contadores(*m), "");
    EXPECT_TRUE(m->ColumnaCompleta(1));
    EXPECT_EQ(m->ContarApuestasDirecta(), 1);
}

TEST_F(QuiniGolRejilla, MultipleShowsItsBetsCostAndDirectGroup)
{
    auto e = Abrir();
    e->Pulsar("LMultiple");
    Columna(*e, 1, "000000000000");
    EXPECT_EQ(e->C("LApuestas").titulo, "1");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "0,75");
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_FALSE(e->C("GDirecto").habilitado) << "the direct count equals the table's";
    EXPECT_TRUE(e->C("BtAl5").habilitado);
    // Two doubles and a triple: 12 bets, 9 at 0,75.
    e->R0720Click(1, 1, 1);
    e->R0720Click(2, 1, 1);
    e->R0720Click(3, 1, 1);
    e->R0720Click(3, 1, 2);
    EXPECT_EQ(e->C("LApuestas").titulo, "12");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "9");
    // Dropping a result lowers the direct count; choosing it again brings the state back.
    e->CRA1Click('F' - 'A', 1);
    EXPECT_EQ(e->NumApuestas, 9);
    EXPECT_TRUE(e->C("GDirecto").habilitado);
    EXPECT_EQ(e->C("LApuesta2").titulo, "9");
    EXPECT_EQ(e->C("LCoste2").titulo, "6,75");
    EXPECT_EQ(e->C("LCoste2").izquierda, 119 - 6 * 3);
    e->CRA1Click('F' - 'A', 1);
    EXPECT_FALSE(e->C("GDirecto").habilitado);
    // A combination the table does not play: the full count, no cost, no save.
    auto d = Abrir();
    d->Pulsar("LMultiple");
    Columna(*d, 1, "000000000000");
    Columna(*d, 1, "111111111111");
    EXPECT_EQ(d->C("LApuestas").titulo, "4096");
    EXPECT_EQ(d->C("LECostAcrt").titulo, " ");
    EXPECT_FALSE(d->C("BtGuardar").habilitado);
    EXPECT_TRUE(d->C("GDirecto").habilitado);
    EXPECT_EQ(d->NumApuestas, 4096);
    // ...and says so where the cost goes, why under the pointer.
    EXPECT_EQ(d->C("Label35").titulo, "Multiple no jugable");
    EXPECT_FALSE(d->C("Shape1").visible);
    EXPECT_EQ(d->C("PanelCoste").sugerencia, "La tabla de apuestas no juega un multiple de 12 dobles: no tiene coste ni "
                                             "se guarda. Sus 4.096 apuestas se juegan con Generar, como lista.");
    EXPECT_TRUE(d->C("PanelCoste").mostrarSugerencia);
    // A team losing its last goal: everything blank again.
    d->R0720Click(6, 1, 0);
    d->R0720Click(6, 1, 1);
    EXPECT_EQ(d->C("LApuestas").titulo, " ");
    EXPECT_EQ(d->C("Label35").titulo, "COSTE :");
    EXPECT_TRUE(d->C("Shape1").visible);
    EXPECT_FALSE(d->C("PanelCoste").mostrarSugerencia);
    EXPECT_TRUE(d->C("BAleat1").habilitado);
    EXPECT_FALSE(d->C("GDirecto").habilitado);
    EXPECT_FALSE(d->C("BtAl3").habilitado);
}

// Every goal of every side: 16.777.216 bets, twelve quadruples the bets
// table does not play. No cost and no Guardar, and the cost box says why;
// Generar plays them as a list, whose cost the direct group shows. A goal
// less, Borrar, the other method or the list view bring the cost box back.
TEST_F(QuiniGolRejilla, AMultipleTheTableDoesNotPlaySaysWhyItHasNoCost)
{
    auto e = Abrir();
    e->Pulsar("LMultiple");
    for (int g = 0; g < 4; ++g)
        for (int t = 1; t <= 12; ++t)
            e->Pulsar("R" + std::string(t < 10 ? "0" : "") + std::to_string(t) + "1" + std::to_string(g));
    EXPECT_EQ(e->C("LApuestas").titulo, "16777216");
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->C("Label35").titulo, "Multiple no jugable");
    EXPECT_EQ(e->C("Label35").sugerencia, "La tabla de apuestas no juega un multiple de 12 cuadruples: no tiene coste ni "
                                          "se guarda. Sus 16.777.216 apuestas se juegan con Generar, como lista.");
    EXPECT_TRUE(e->C("GDirecto").habilitado);
    EXPECT_TRUE(e->C("BtGenerar").habilitado);
    EXPECT_EQ(e->C("LApuesta2").titulo, "16777216");
    EXPECT_EQ(e->C("LCoste2").titulo, "12582912");
    // Down to one triple, eleven quadruples: still no table entry.
    e->Pulsar("R0113");
    EXPECT_EQ(e->C("Label35").sugerencia, "La tabla de apuestas no juega un multiple de 1 triple y 11 cuadruples: no "
                                          "tiene coste ni se guarda. Sus 12.582.912 apuestas se juegan con Generar, "
                                          "como lista.");
    for (const char* salida : {"BtBorrar", "LSencilla"}) {
        SCOPED_TRACE(salida);
        e->Pulsar(salida);
        EXPECT_EQ(e->C("Label35").titulo, "COSTE :");
        EXPECT_EQ(e->C("Label35").ancho, 72);
        EXPECT_TRUE(e->C("Shape1").visible);
        EXPECT_FALSE(e->C("PanelCoste").mostrarSugerencia);
        e->Pulsar("LMultiple");
        Columna(*e, 1, "000000000000");
        Columna(*e, 1, "111111111111");
        ASSERT_EQ(e->C("Label35").titulo, "Multiple no jugable");
    }
}

} // namespace
