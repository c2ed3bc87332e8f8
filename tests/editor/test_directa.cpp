// The Multiple Directa in the cover editor: its counters always what column 1
// holds, the refresh's five states and their transitions, the Elige 8 of a
// Directa and of a Sencilla.
#include "FixturasMultiples.h"

#include "model/Clasequinielamd.h"
#include "model/Clasequinielasn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Fills column 1 of a Directa to a chosen size; the state, the bet count and the price asserted in
// the tests all derive from that column and the Pleno.
class Directa : public ConMultiples {
protected:
    // 14 matches, d doubles and t triples first, then singles, and the Pleno.
    static void Completa(NucleoCubrirQuin& e, int d, int t, bool pleno = true)
    {
        // Doubles come first, then triples, then single 1s: d = 2 and t = 2 gives 1X in matches
        // 1-2, 1X2 in 3-4 and 1 in 5-14. d + t must not pass 14, or the count of singles turns
        // negative. Tests that click on a given match afterwards rely on this order.
        Escribir(e, Y(Y(Veces(d, "1X"), Veces(t, "1X2")), Veces(14 - d - t, "1")));
        if (pleno)
            Pleno(e);
    }
};

TEST_F(Directa, OpeningTheMethod)
{
    // Three Directa bets saved already: the new one is the fourth.
    for (int n = 1; n <= 3; ++n)
        entorno.Escribir("Dat/T15/Qu1507D0" + std::to_string(n) + ".prq", std::vector<std::uint8_t>(272, 0));
    // The saved bets must be on disk before this call, because the new bet's file number is
    // checked straight after opening.
    auto e = Abrir(2);
    EXPECT_EQ(e->TipoQuiniela, 2);
    ASSERT_TRUE(e->QuinielaMD);
    EXPECT_EQ(e->QuinielaMD->NumFichero(), 4);
    EXPECT_EQ(e->C("ComDist").elementos.front(), "1");
    EXPECT_EQ(e->C("ComDist").elementos.size(), 14u);
    EXPECT_EQ(e->C("ND").elementos.front(), "0");
    EXPECT_EQ(e->C("NT").indice, 0);
    EXPECT_EQ(e->Inmediato, 1);
    EXPECT_EQ(e->LimiteFiltros, 11);
    // These five cells show but stay disabled while the bet has fewer triples than their number; a
    // new bet has none, so all five are off. The random click test below checks the same rule as
    // the count grows.
    for (int i = 10; i <= 14; ++i) {
        EXPECT_TRUE(e->C("Triples" + std::to_string(i)).visible);
        EXPECT_TRUE(e->Casilla("Triples" + std::to_string(i))->EstaDesHabilitada()) << i;
    }
    EXPECT_EQ(e->C("Panel3").arriba, 252);
    EXPECT_EQ(e->UltimoTriple, 14);
    EXPECT_TRUE(e->C("PReducM").visible);
    EXPECT_TRUE(e->C("GSistemaNulo").visible);
    EXPECT_FALSE(e->C("GDistancia").visible);
    EXPECT_FALSE(e->C("PanelSencillas").visible);
    EXPECT_EQ(e->C("BtGuardar").sugerencia, "Guardar Quiniela Multiple Directo");
    EXPECT_FALSE(e->FiltrosHabilitados);
    // Its label is the red one.
    EXPECT_EQ(e->C("LMD").colorFuente, kColorRojo);
    EXPECT_EQ(e->C("LMD").tamanoFuente, 10);
    EXPECT_EQ(e->C("LSencilla").colorFuente, kColorPlata);
    // Column 1 takes several signs.
    Clic(*e, 1, 3, 1);
    Clic(*e, 1, 3, 2);
    EXPECT_EQ(e->Signo(1, 3).NumeroResultados(), 2);
}

// Random clicks on column 1, the Pleno and the Elige 8 cells: whatever they
// do, the counters and every place that shows them follow the grid.
TEST_F(Directa, CountersAlwaysFollowTheGrid)
{
    auto e = Abrir(2);
    // The fixed seed makes each run of the same build replay the same clicks, so the step number
    // printed by a failed assertion can be reached again.
    std::mt19937 azar(14);
    std::set<EstadoDirecta> vistos;
    for (int paso = 0; paso < 600; ++paso) {
        // Eight draws in ten click a sign, one clicks the Pleno and one an Elige 8 cell. Signs get
        // the most because they move every counter checked below.
        const int que = int(azar() % 10);
        if (que < 8)
            Clic(*e, 1, int(azar() % 14) + 1, int(azar() % 3) + 1);
        else if (que == 8)
            e->CPlenoL00MouseUp(int(azar() % 2), int(azar() % 4), BotonRaton::Izquierdo);
        else
            e->Pulsar("CReduc" + std::to_string(azar() % 14 + 1));

        // Counted again from the grid after each step, so the checks below compare the stored
        // counters with an independent result instead of with each other.
        int dobles = 0, triples = 0, elegidos = 0;
        for (int m = 1; m <= 14; ++m) {
            const int n = e->Signo(1, m).NumeroResultados();
            dobles += n == 2;
            triples += n == 3;
            const bool elegido = Elegida(*e, "CReduc" + std::to_string(m));
            elegidos += elegido;
            if (elegido)
                ASSERT_GT(n, 0) << "a match without signs is not in the Elige 8";
        }
        ASSERT_EQ(e->QuinielaMD->NumDobles(), dobles) << paso;
        ASSERT_EQ(e->QuinielaMD->NumTriples(), triples) << paso;
        ASSERT_EQ(e->DoblesApuesta, dobles);
        ASSERT_EQ(e->TriplesApuesta, triples);
        for (int k = 1; k <= 14; ++k) {
            // Each row shows its count by a single cell: with 3 doubles only Dobles3 is chosen,
            // and the ticket mark sits in row 3 of column 25 (26 for triples). As k starts at 1, a
            // count of zero must leave the whole row empty.
            ASSERT_EQ(Elegida(*e, "Dobles" + std::to_string(k)), k == dobles) << paso << " " << k;
            ASSERT_EQ(Elegida(*e, "Triples" + std::to_string(k)), k == triples) << paso << " " << k;
            ASSERT_EQ(e->EstadoCasillas[std::size_t(k)][25], k == dobles) << paso;
            ASSERT_EQ(e->EstadoCasillas[std::size_t(k)][26], k == triples) << paso;
            // With 11 triples, cells 10 and 11 are enabled and 12 to 14 are not.
            if (k >= 10)
                ASSERT_EQ(e->Casilla("Triples" + std::to_string(k))->EstaDesHabilitada(), k > triples) << paso;
        }
        ASSERT_EQ(e->NumElige8Elegidos, elegidos);
        ASSERT_LE(elegidos, 8);
        // Elige 8 bets exist only on a bet the table prices, and are marked
        // for the tickets exactly then.
        const EstadoDirecta estado = e->EstadoApuestaDirecta();
        const bool precio = estado == EstadoDirecta::Directa || estado == EstadoDirecta::Sencilla;
        // This holds one way only: a priced bet may still have no Elige 8 bets, because fewer than
        // eight matches are chosen.
        ASSERT_TRUE(precio || e->QuinielaMD->NumElige8() == 0) << paso;
        ASSERT_EQ(e->Elige8Activo, e->QuinielaMD->NumElige8() > 0) << paso;
        ASSERT_EQ(e->C("BtGuardar").habilitado, precio) << paso;
        vistos.insert(estado);
    }
    // Without this the loop could pass on incomplete bets alone, where the pricing checks have
    // little to catch.
    EXPECT_TRUE(vistos.count(EstadoDirecta::Directa) && vistos.count(EstadoDirecta::Incompleta));
}

TEST_F(Directa, TheFiveStatesOfTheRefresh)
{
    // The expected figures come from the signs: 3 doubles and 1 triple give 2 x 2 x 2 x 3 = 24
    // bets, at 0.75 each 18; 14 triples give 3^14 = 4782969. A complete bet without a price can
    // only be saved through BGuardaR, and a complete one with a price only through BtGuardar.
    struct Caso {
        const char* que;
        int dobles, triples;
        bool pleno, tablas;
        EstadoDirecta estado;
        const char* apuestas;
        const char* coste;
        bool guardar, guardaR;
    } const casos[] = {
        {"empty", 0, 0, false, true, EstadoDirecta::Vacia, "0", "", false, false},
        {"no Pleno", 3, 1, false, true, EstadoDirecta::Incompleta, "0", "", false, false},
        {"direct", 3, 1, true, true, EstadoDirecta::Directa, "24", "18", true, false},
        {"14 triples", 0, 14, true, true, EstadoDirecta::SoloDesarrollo, "4782969", "", false, true},
        {"single column", 0, 0, true, true, EstadoDirecta::Sencilla, "1", "0,75", true, false},
        {"no table: direct", 3, 1, true, false, EstadoDirecta::SoloDesarrollo, "24", "", false, true},
        {"no table: single", 0, 0, true, false, EstadoDirecta::Sencilla, "1", "", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The table must go before Abrir, and nothing in this loop puts it back, so the cases
        // without it have to stay last in the list. Removing it a second time is no error: remove
        // just returns false for a missing file.
        if (!c.tablas)
            std::filesystem::remove(entorno.Ruta("Dat/ApuestasMD.prq"));
        auto e = Abrir(2);
        // The second click takes the same sign off again, so the empty state is reached through a
        // refresh and not merely left over from opening.
        if (c.que == std::string("empty")) {
            Clic(*e, 1, 1, 1);
            Clic(*e, 1, 1, 1);
        } else {
            Completa(*e, c.dobles, c.triples, c.pleno);
        }
        EXPECT_EQ(e->EstadoApuestaDirecta(), c.estado);
        EXPECT_EQ(e->C("LApuestas").titulo, c.apuestas);
        EXPECT_EQ(e->C("LECostAcrt").titulo, c.coste);
        EXPECT_EQ(e->C("BtGuardar").habilitado, c.guardar);
        EXPECT_EQ(e->C("BGuardaR").habilitado, c.guardaR);
        const bool completa = c.estado != EstadoDirecta::Vacia && c.estado != EstadoDirecta::Incompleta;
        EXPECT_EQ(e->C("SPSist").visible, completa);
        EXPECT_EQ(e->C("BAleat1").habilitado, !completa);
        // The model counts only bets it can price: with 14 triples the label shows 4782969 while
        // NumApuestas stays 0.
        EXPECT_EQ(e->QuinielaMD->NumApuestas(), c.guardar ? std::stoi(c.apuestas) : 0);
        EXPECT_EQ(e->C("LAptEleg8").titulo, "0");
        switch (c.estado) {
        case EstadoDirecta::Vacia:
            EXPECT_EQ(e->C("BtCocer").titulo, "Importar");
            EXPECT_TRUE(e->C("BtCocer").habilitado);
            EXPECT_TRUE(e->C("LDirect").visible);
            break;
        case EstadoDirecta::Incompleta:
            EXPECT_EQ(e->C("BtCocer").titulo, "Cocer");
            EXPECT_FALSE(e->C("BtCocer").habilitado);
            EXPECT_FALSE(e->C("LDirect").visible);
            EXPECT_FALSE(e->FiltrosHabilitados);
            break;
        // The absence of RecalcularCubrirFallos relies on the record of calls starting afresh for
        // each case: the single column case, which runs before the direct one without a table,
        // does make that call.
        case EstadoDirecta::Directa:
        case EstadoDirecta::SoloDesarrollo:
            EXPECT_EQ(e->C("SPSist").alto, 347);
            EXPECT_EQ(e->C("SPSist").ancho, 309);
            EXPECT_TRUE(e->C("PanelCombinaciones").visible);
            EXPECT_TRUE(e->FiltrosHabilitados);
            EXPECT_TRUE(calculo->Llamada("MostrarReduccionesPosibles"));
            EXPECT_FALSE(calculo->Llamada("RecalcularCubrirFallos"));
            EXPECT_EQ(e->C("LCoste2").titulo, "") << "immediate recalculation: no development cost";
            break;
        case EstadoDirecta::Sencilla:
            EXPECT_EQ(e->TipoCalculo, 1);
            EXPECT_FALSE(e->C("PanelCombinaciones").visible);
            EXPECT_TRUE(calculo->Llamada("MostrarPanelCubrirFallos"));
            EXPECT_TRUE(calculo->Llamada("RecalcularCubrirFallos"));
            EXPECT_TRUE(e->FiltrosHabilitados);
            break;
        }
    }
}

TEST_F(Directa, DevelopmentCostWithoutImmediateRecalculation)
{
    std::filesystem::remove(entorno.Ruta("Dat/ApuestasMD.prq"));
    auto e = Abrir(2);
    // Set before the signs are written, since the refreshes they trigger decide whether the
    // development cost is shown.
    e->Inmediato = 0;
    Completa(*e, 1, 0);
    EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::SoloDesarrollo);
    EXPECT_EQ(e->C("LApuestas").titulo, "2");
    // From the count, not from the label: 2 x 0.75, at 73 - 12.
    EXPECT_EQ(e->C("LCoste2").titulo, "1,5");
    EXPECT_EQ(e->C("LCoste2").izquierda, 61);
    EXPECT_EQ(e->C("LCost2").colorFuente, kColorRojo);
    EXPECT_EQ(e->C("ShapCost2").color, kColorBlanco);
}

TEST_F(Directa, NumbersAreRightAligned)
{
    // The left edge moves 6 back for each character after the first. "729" has two more, so 130 -
    // 12 = 118; "546,75" has five more, so 112 - 30 = 82. A whole cost such as "12" is measured
    // from 109 instead of 112.
    struct Caso {
        int dobles, triples;
        const char* apuestas;
        int izquierdaApuestas;
        const char* coste;
        int izquierdaCoste;
    } const casos[] = {
        {0, 6, "729", 118, "546,75", 82}, // 130 - 12; 112 - 30
        {4, 0, "16", 124, "12", 103},     // 109 - 6
        {1, 0, "2", 130, "1,5", 100},     // 112 - 12
    };
    for (const Caso& c : casos) {
        auto e = Abrir(2);
        Completa(*e, c.dobles, c.triples);
        EXPECT_EQ(e->C("LApuestas").titulo, c.apuestas);
        EXPECT_EQ(e->C("LApuestas").izquierda, c.izquierdaApuestas);
        EXPECT_EQ(e->C("LECostAcrt").titulo, c.coste);
        EXPECT_EQ(e->C("LECostAcrt").izquierda, c.izquierdaCoste);
    }
}

TEST_F(Directa, GoingBackFromCompleteEmptiesTheCalculationSide)
{
    for (bool automatica : {false, true}) {
        SCOPED_TRACE(automatica);
        auto e = Abrir(2);
        Completa(*e, 3, 1);
        ASSERT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Directa);
        // Drops the calls made while the bet was being completed, so that those checked below can
        // only come from losing the sign.
        calculo->llamadas.clear();
        // A sign taken away: by the user, or by the program writing signs.
        e->AsignacionAutomatica = automatica;
        // Match 14 holds a single 1, and assigning a sign already there removes it. The match is
        // the first argument here, while Clic takes the column first.
        e->AsignarSignoFila(14, 1, 1);
        EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Incompleta);
        // The model loses its bets in both modes; only the labels, panels and calculation calls
        // depend on who wrote the sign. In automatic mode the label therefore still says 24 while
        // the model holds 0.
        EXPECT_EQ(e->QuinielaMD->NumApuestas(), 0);
        if (!automatica) {
            EXPECT_EQ(e->C("LApuestas").titulo, "0");
            EXPECT_EQ(e->C("LECostAcrt").titulo, "");
            EXPECT_FALSE(e->C("BtGuardar").habilitado);
            EXPECT_FALSE(e->C("SPSist").visible);
            EXPECT_TRUE(e->C("GSistemaNulo").visible);
            EXPECT_FALSE(e->FiltrosHabilitados);
            for (const char* n : {"OcultarPanelDistancia", "OcultarPanelReducciones", "InhabilitarPanelFiltros",
                                  "DesactivarApuestasCoste", "DesactivarProbabilidades", "DeshabilitarCalculo",
                                  "OcultarSistemaAutomatico"})
                EXPECT_TRUE(calculo->Llamada(n)) << n;
            EXPECT_FALSE(e->C("BtCocer").habilitado);
        } else {
            EXPECT_EQ(e->C("LApuestas").titulo, "24") << "the labels keep their values";
            EXPECT_TRUE(e->FiltrosHabilitados);
            EXPECT_TRUE(calculo->llamadas.empty());
        }
        // Taking away every sign offers the import again.
        e->AsignacionAutomatica = 0;
        // Each pass clicks off the first sign left, so a 1X2 takes three. The Pleno is not clicked
        // off, so the empty state is decided by column 1 alone.
        for (int m = 1; m <= 14; ++m)
            while (e->Signo(1, m).NumeroResultados() > 0)
                Clic(*e, 1, m, e->Signo(1, m).SiUno() ? 1 : e->Signo(1, m).SiEquis() ? 2 : 3);
        EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Vacia);
        EXPECT_EQ(e->C("BtCocer").titulo, "Importar");
        EXPECT_TRUE(e->C("BtCocer").habilitado);
        EXPECT_TRUE(e->C("BAleat1").habilitado);
    }
}

TEST_F(Directa, SingleColumnGoesToCoveringErrorsKeepingUnchangedAnnulMarks)
{
    auto e = Abrir(2);
    // Starts from another calculation type, so that the 1 expected below has to be set by the
    // refresh.
    e->TipoCalculo = 2;
    Completa(*e, 0, 0);
    EXPECT_TRUE(calculo->Llamada("OcultarPanelReducciones"));
    EXPECT_EQ(e->TipoCalculo, 1);
    for (int m = 1; m <= 14; ++m) {
        // The three flags stand for 1, X and 2. The test then marks the two signs not played as
        // annulled, to see which marks outlive a change of column.
        EXPECT_EQ(e->SignosBaseFallos[std::size_t(m)], (std::array<std::uint8_t, 3>{1, 0, 0}));
        e->SignosAnulados[std::size_t(m)] = {0, 1, 1};
    }
    // Match 5 changes from 1 to X: only its annul marks go.
    Clic(*e, 1, 5, 2);
    // X goes in before the 1 comes out, so match 5 passes through 1X and the bet is briefly a
    // double. The annul marks of the other 13 matches must survive that detour.
    Clic(*e, 1, 5, 1);
    EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Sencilla);
    for (int m = 1; m <= 14; ++m)
        EXPECT_EQ(e->SignosAnulados[std::size_t(m)][1], m == 5 ? 0 : 1) << m;
    EXPECT_EQ(e->SignosBaseFallos[5], (std::array<std::uint8_t, 3>{0, 1, 0}));

    // While the program writes the signs the calculation is left alone.
    calculo->llamadas.clear();
    e->AsignacionAutomatica = 1;
    // The first call removes the X and the second puts it back: the column leaves the complete
    // state and returns to it, which by hand would start the recalculation.
    e->AsignarSignoFila(5, 1, 2);
    e->AsignarSignoFila(5, 1, 2);
    EXPECT_FALSE(calculo->Llamada("RecalcularCubrirFallos"));
}

TEST_F(Directa, TheSignAssignmentResetsTheFiltersImmunity)
{
    auto e = Abrir(2);
    Clic(*e, 1, 4, 1);
    Clic(*e, 1, 4, 2);
    EXPECT_TRUE(e->C("EAct04").visible) << "a double has its filter cell";
    // All flags are cleared first, so a 1 found afterwards can only have been written by the next
    // click.
    for (auto& k : e->SignosInmunizados)
        for (auto& j : k)
            j[0] = j[1] = j[2] = 0;
    Clic(*e, 1, 4, 2); // X away: X and the 1 left are reset, 2 is not
    EXPECT_FALSE(e->C("EAct04").visible);
    // The last index is the sign. The two cells set to 1 differ in both other indices, so the
    // reset is not limited to one pair of them.
    EXPECT_EQ(e->SignosInmunizados[3][9][1], 1);
    EXPECT_EQ(e->SignosInmunizados[0][0][0], 1);
    EXPECT_EQ(e->SignosInmunizados[7][2][2], 0);
    // Signs count from 0 in the document, so 0 is the 1 and 1 is the X, while Clic counts them
    // from 1.
    EXPECT_TRUE(e->Documento->Signo(4, 1, 0));
    EXPECT_FALSE(e->Documento->Signo(4, 1, 1));
    // Match number 0 only refreshes.
    const int dobles = e->QuinielaMD->NumDobles();
    e->ActualizarDoblesTriples(0);
    EXPECT_EQ(e->QuinielaMD->NumDobles(), dobles);
}

TEST_F(Directa, PlenoCellsCompleteTheBet)
{
    auto e = Abrir(2);
    Completa(*e, 2, 0, false);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    // The first argument is the side and the second its cell. Both sides need a sign before the
    // bet is complete, and clicking a chosen cell again clears that side.
    e->CPlenoL00MouseUp(0, 3, BotonRaton::Izquierdo);
    EXPECT_FALSE(e->C("BtGuardar").habilitado) << "one side";
    e->CPlenoL00MouseUp(1, 0, BotonRaton::Izquierdo);
    EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Directa);
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->C("LApuestas").titulo, "4");
    e->CPlenoL00MouseUp(1, 0, BotonRaton::Izquierdo); // that side removed
    EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Incompleta);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
}

// ------------------------------------------------------------ Elige 8

TEST_F(Directa, ElegirOchoInADirecta)
{
    auto e = Abrir(2);
    // Matches 1-2 doubles, 3-4 triples, the rest singles.
    Completa(*e, 2, 2);
    ASSERT_EQ(e->C("LApuestas").titulo, "36");
    for (int k = 1; k <= 7; ++k)
        e->Pulsar("CReduc" + std::to_string(k));
    EXPECT_EQ(e->NumElige8Elegidos, 7);
    EXPECT_EQ(e->C("LAptEleg8").titulo, "0");
    EXPECT_EQ(e->Elige8Activo, 0);
    e->Pulsar("CReduc8");
    // All the doubles and triples lie in matches 1 to 8, so the eight chosen and the whole bet
    // both multiply out to 2 x 2 x 3 x 3 = 36.
    EXPECT_EQ(e->QuinielaMD->NumElige8(), 36);
    EXPECT_EQ(e->C("LAptEleg8").titulo, "36");
    EXPECT_EQ(e->C("LAptEleg8").izquierda, 26);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "45") << "36 x 0.75 + 36 x 0.5";
    EXPECT_EQ(e->Elige8Activo, 1);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(e->EstadoCasillas[std::size_t(k)][43], 1);
    e->Pulsar("CReduc9");
    EXPECT_FALSE(Elegida(*e, "CReduc9")) << "a ninth does nothing";

    // Dropping one: no Elige 8 bet, nothing priced.
    e->Pulsar("CReduc2");
    EXPECT_EQ(e->NumElige8Elegidos, 7);
    EXPECT_EQ(e->QuinielaMD->NumElige8(), 0);
    EXPECT_EQ(e->C("LAptEleg8").titulo, "0");
    // Only the 36 x 0.75 of the bet itself is left.
    EXPECT_EQ(e->C("LECostAcrt").titulo, "27");
    EXPECT_EQ(e->Elige8Activo, 0);
    EXPECT_EQ(e->EstadoCasillas[2][43], 0);

    // A match that loses all its signs leaves the choice; another one makes eight again.
    e->Pulsar("CReduc2");
    Clic(*e, 1, 5, 1);
    EXPECT_FALSE(Elegida(*e, "CReduc5"));
    EXPECT_EQ(e->NumElige8Elegidos, 7);
    EXPECT_FALSE(e->QuinielaMD->PartidoElige8(5));
    EXPECT_EQ(e->Elige8Activo, 0) << "incomplete: nothing priced";
    e->Pulsar("CReduc5");
    EXPECT_FALSE(Elegida(*e, "CReduc5")) << "a match without a sign cannot be chosen";
    // Giving match 5 its sign back completes the bet but does not choose the match again, so match
    // 9 is needed to reach eight: 1 to 4 and 6 to 9.
    Clic(*e, 1, 5, 1);
    e->Pulsar("CReduc9");
    EXPECT_EQ(e->NumElige8Elegidos, 8);
    EXPECT_EQ(e->Elige8Activo, 1);
    int marcados = 0;
    // Counts the model's own marks, which would give nine if match 5 had kept its mark after
    // leaving.
    for (int m = 1; m <= 14; ++m)
        marcados += e->QuinielaMD->PartidoElige8(std::int16_t(m)) != 0;
    EXPECT_EQ(marcados, 8);
}

TEST_F(Directa, ElegirOchoInASencilla)
{
    auto e = Abrir(1);
    // Column 1 complete: the eighth match chosen prices nothing yet.
    for (int m = 1; m <= 14; ++m)
        Clic(*e, 1, m, 1);
    for (int k = 1; k <= 8; ++k)
        e->Pulsar("CReduc" + std::to_string(k));
    // Unlike a Directa, the Sencilla's model counts its Elige 8 bet as soon as eight matches are
    // chosen; the label, the price and Elige8Activo wait for a complete bet.
    EXPECT_EQ(e->QuinielaSN->NumElige8(), 1);
    EXPECT_EQ(e->C("LAptEleg8").titulo, "0");
    EXPECT_EQ(e->Elige8Activo, 0);
    EXPECT_FALSE(e->C("BtGuardar").habilitado) << "the choice never enables saving by itself";
    e->Pulsar("CReduc9");
    EXPECT_FALSE(Elegida(*e, "CReduc9"));

    // Column 2 and the Pleno complete the bet: two columns and the Elige 8 bet.
    for (int m = 1; m <= 14; ++m)
        Clic(*e, 2, m, 3);
    Pleno(*e);
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "2") << "2 x 0.75 + 0.5";
    EXPECT_EQ(e->C("LAptEleg8").titulo, "1");
    EXPECT_EQ(e->Elige8Activo, 1);

    // Falling to seven matches removes only the 0.5 of the Elige 8: the two columns still cost 1.5
    // and can still be saved.
    e->Pulsar("CReduc3");
    EXPECT_EQ(e->QuinielaSN->NumElige8(), 0);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "1,5");
    EXPECT_EQ(e->C("LAptEleg8").titulo, "0");
    EXPECT_EQ(e->Elige8Activo, 0);
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_FALSE(e->QuinielaSN->PartidoElige8(3));
}

} // namespace
