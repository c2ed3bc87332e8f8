// The scrutiny of the bet on show: the result boxes and labels, the hit
// labels, what each count decides by bet type, and "Calcular".
#include "scrutiny/Escrutinio.h"

#include "Vistas.h"
#include "model/Claseapuestas.h"
#include "platform/Archivos.h"
#include "scrutiny/Descargas.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const std::string kTodo1 = "11111111111111";

// The editor around the scrutiny: the focus moves as Qt would move it (the
// box that loses it gets its exit event), and what was asked is recorded.
class Lado : public LadoEscrutinio {
public:
    // Not owned. PonerFoco sends exit events here, so a test that works with another
    // EscrutinioQuiniela must point this at it first.
    EscrutinioQuiniela* e = nullptr;
    int foco = 0;
    // Holds each request in order, so a test can tell a focus that never moved from one asked for
    // again.
    std::vector<int> focos;
    int ocupaciones = 0;
    bool ocupado = false;
    bool parar_en = false;
    int avances = 0;

    void PonerFoco(int caja) override
    {
        focos.push_back(caja);
        // foco changes before SalirCaja runs, so a focus request made from within it starts from
        // the new box and not from the one being left. A value of 0 means no box has the focus and
        // nobody gets an exit event.
        const int antes = foco;
        foco = caja;
        if (e && antes != 0)
            e->SalirCaja(antes);
    }
    void Ocupado(bool si) override
    {
        // Adds 1 on true and 0 on false, so it counts how many times work began, not the calls.
        ocupaciones += si;
        ocupado = si;
    }
    bool Avance() override
    {
        ++avances;
        // The answer tells the count whether to go on; parar_en makes it false and so stops the
        // count.
        return !parar_en;
    }
};

class Escrutinio : public ConEntorno {
protected:
    void SetUp() override { lado.e = &e; }
    // Shows the results: every box empty and visible but those known.
    void Empezar(const ResultadosJornada& r)
    {
        e.PonerResultadosCargados(r);
        e.MostrarResultados();
    }
    void Teclear(int caja, const std::string& teclas)
    {
        // Keys go in one at a time because the box decides on each key by itself; typing a sign
        // does not store it until Enter, Tab or an exit follows.
        for (char t : teclas)
            e.TeclaCaja(caja, t);
    }
    // Must stay declared before e: members are built in this order and e is constructed with a
    // reference to lado.
    Lado lado;
    EscrutinioQuiniela e{lado, 15, 5};
};

// A system of developed columns shown in its system view (column 1 the signs).
struct Sistema {
    // vista points into this member, and a copy of vista keeps the same pointer. The Sistema
    // therefore has to stay alive, and in place, for as long as its view is in use.
    MTApuestas columnas;
    VistaApuesta vista;
    explicit Sistema(const std::vector<std::string>& filas, const std::string& signos = kTodo1)
        : columnas(int(filas.size()))
    {
        for (std::size_t f = 0; f < filas.size(); ++f)
            for (int m = 1; m <= 14; ++m) {
                // The texts use 1, X and 2 while the columns store 'a', 'b' and 'c'. Rows count
                // from 0 in the vector and from 1 as bets.
                const char s = filas[f][std::size_t(m - 1)];
                columnas.PonerSigno(int(f) + 1, char(m), s == '1' ? 'a' : s == 'X' ? 'b' : 'c');
            }
        // The view's own column holds the signs of the system as a whole, which need not match any
        // row of the developed columns.
        vista = Vista(TipoQuiniela::ReduccionManual, {signos}, 1, 1);
        vista.columnas = &columnas;
        vista.numColumnas = int(filas.size());
        vista.numApuestas = int(filas.size());
    }
};

} // namespace

TEST_F(Escrutinio, MatchBoxTakesOneXOrTwoAndMovesOn)
{
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1});
    Empezar(ResultadosDesconocidos());
    // Boxes 1 to 14 are the matches, 15 the home Pleno and 16 the away Pleno.
    for (int i = 1; i <= 16; ++i) {
        EXPECT_TRUE(e.Mandos.EResult[std::size_t(i)].visible);
        EXPECT_FALSE(e.Mandos.LR[std::size_t(i)].visible);
    }
    lado.foco = 1;
    Teclear(1, "3a+");
    EXPECT_EQ(e.Mandos.EResult[1].texto, "") << "keys outside 1, X, 2 are swallowed";
    Teclear(1, "2x");
    EXPECT_EQ(e.Mandos.EResult[1].texto, "X") << "x is X, and a sign typed takes the place of the one held";
    // 13 is Enter: it stores the sign, hides the box and asks for the focus on the next one.
    e.TeclaCaja(1, 13);
    EXPECT_EQ(e.Resultados[1], 'b');
    EXPECT_TRUE(e.Mandos.LR[1].visible);
    EXPECT_EQ(e.Mandos.LR[1].texto, "X");
    EXPECT_FALSE(e.Mandos.EResult[1].visible);
    EXPECT_EQ(e.Mandos.EResult[1].texto, "");
    EXPECT_EQ(e.NumEncuentrosConSigno, 1);
    EXPECT_EQ(lado.foco, 2);
    // The bet has a 1 in match 1 and the result is X, so the count shows 0 rather than staying
    // blank.
    EXPECT_EQ(e.Mandos.LECostAcrt.texto, "0") << "the count runs after each result";
    EXPECT_TRUE(e.Mandos.Label17Rojo);

    // Tab in an empty box moves on and stores nothing; Enter there does nothing.
    e.TeclaCaja(2, 9);
    EXPECT_EQ(lado.foco, 3);
    // 'n' marks a result that is not known; Tab must not turn an empty box into a stored result.
    EXPECT_EQ(e.Resultados[2], 'n');
    e.TeclaCaja(3, 13);
    EXPECT_EQ(lado.foco, 3);
    // Two moves in all, to boxes 2 and 3: Enter in the empty box asked for none.
    EXPECT_EQ(lado.focos.size(), 2u);

    // Leaving a box with a sign stores it; the arrows are swallowed; Delete empties.
    Teclear(3, "1");
    // Stores the sign through the exit event alone, the path taken when the focus goes elsewhere
    // without Enter or Tab.
    e.SalirCaja(3);
    EXPECT_EQ(e.Resultados[3], 'a');
    EXPECT_EQ(e.NumEncuentrosConSigno, 2);
    Teclear(4, "2");
    // True means the key was swallowed. Delete, 46, returns false yet still empties the box.
    EXPECT_TRUE(e.TeclaAbajoCaja(4, 37));
    EXPECT_FALSE(e.TeclaAbajoCaja(4, 46));
    EXPECT_EQ(e.Mandos.EResult[4].texto, "");
    EXPECT_FALSE(e.TeclaAbajoCaja(15, 38)) << "the home Pleno box has no key-down handler";
}

// Enter goes on to the next result, a kept one included: its box opens over
// its label holding its sign, typed over or kept with Enter; past the last it
// wraps to the first box still open, and stays when none is left.
TEST_F(Escrutinio, FocusWrapsToTheFirstBoxesAndStaysWhenNoneIsLeft)
{
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1});
    // Match 2 and the away Pleno are the only unknown results, so boxes 2 and 16 are the ones open
    // at the start.
    Empezar(Res("1-111111111111", '1', 'n'));
    EXPECT_FALSE(e.Mandos.EResult[15].visible);
    // The fake editor has to know where the focus is, or the move from 16 back to 2 would send no
    // exit event to box 16.
    lado.foco = 16;
    Teclear(16, "0");
    e.TeclaCaja(16, 9);
    EXPECT_EQ(e.Resultados[16], '0');
    EXPECT_TRUE(e.PlenoFAnotado && e.PlenoCompleto);
    EXPECT_EQ(lado.foco, 2) << "no box after 16: the first visible one before it";
    Teclear(2, "2");
    e.TeclaCaja(2, 13);
    EXPECT_EQ(e.Resultados[2], 'c');
    EXPECT_EQ(lado.foco, 3) << "on to the next result, kept as it is";
    EXPECT_TRUE(e.Mandos.EResult[3].visible);
    EXPECT_EQ(e.Mandos.EResult[3].texto, "1");
    EXPECT_FALSE(e.Mandos.LR[3].visible);
    EXPECT_EQ(e.Resultados[3], 'a') << "still known while its box is open";
    // Match 2 was the last one missing. Opening box 3 over its kept result must not take that
    // result out of the count.
    EXPECT_EQ(e.NumEncuentrosConSigno, 14);
    Teclear(3, "X");
    e.TeclaCaja(3, 13);
    EXPECT_EQ(e.Resultados[3], 'b') << "typed over";
    // Enter in a box opens the next kept result, so this loop walks to the end and each box is
    // handed back with its sign unchanged.
    for (int k = 4; k <= 16; ++k)
        e.TeclaCaja(k, 13);
    EXPECT_EQ(e.Resultados[4], 'a') << "kept with Enter";
    EXPECT_EQ(e.Resultados[16], '0');
    EXPECT_EQ(lado.foco, 16) << "no box left: the focus stays";
    EXPECT_FALSE(e.Mandos.EResult[16].visible);
    EXPECT_TRUE(e.PlenoCompleto);
}

TEST_F(Escrutinio, PlenoBoxKeepsTheLastKeyAndTakesAnyOtherDigitAsM)
{
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1});
    Empezar(ResultadosDesconocidos());
    // 'a' is ignored and each digit replaces the one before, so \"12\" leaves 2.
    Teclear(15, "a12");
    EXPECT_EQ(e.Mandos.EResult[15].texto, "2");
    Teclear(15, "5");
    e.TeclaCaja(15, 13);
    // Goals above two share one value: 5 is stored as '3' and shown as M.
    EXPECT_EQ(e.Resultados[15], '3');
    EXPECT_EQ(e.Mandos.LR[15].texto, "M");
    EXPECT_TRUE(e.PlenoLAnotado);
    // The Pleno needs both sides, so one noted half does not complete it.
    EXPECT_FALSE(e.PlenoCompleto);

    Teclear(16, "m");
    EXPECT_EQ(e.Mandos.EResult[16].texto, "M");
    e.TeclaCaja(16, 8);
    EXPECT_EQ(e.Mandos.EResult[16].texto, "");
    Teclear(16, "0");
    e.SalirCaja(16);
    EXPECT_EQ(e.Resultados[16], '0');
    EXPECT_EQ(e.Mandos.LR[16].texto, "0");
    EXPECT_TRUE(e.PlenoCompleto);

    // Clicking a label makes the result unknown again and gives its box the focus.
    e.SoltarEtiqueta(15);
    EXPECT_EQ(e.Resultados[15], 'n');
    // Clearing one half undoes the completed Pleno as well, although the away result is still
    // held.
    EXPECT_FALSE(e.PlenoLAnotado || e.PlenoCompleto);
    EXPECT_TRUE(e.Mandos.EResult[15].visible);
    EXPECT_FALSE(e.Mandos.LR[15].visible);
    EXPECT_EQ(lado.foco, 15);
}

TEST_F(Escrutinio, FourteenthResultTurnsTheWinningsOnAndCountsAboveNineHits)
{
    entorno.CrearRegistro();
    // A system of 3 columns; its signs cover every match.
    Sistema s({kTodo1, "1111111111XXXX", "XXXXXXXXXXXXXX"});
    lado.vista = s.vista;
    Empezar(Res("1111111111111-", '1', '1'));
    EXPECT_FALSE(e.Mandos.BtPremios) << "13 results and the Pleno";
    // ResultadosEscrutados holds the results of the last full scrutiny; blank means \"Calcular\"
    // has not run for these.
    EXPECT_EQ(e.ResultadosEscrutados, ResultadosEnBlanco());
    EXPECT_EQ(lado.ocupaciones, 0);
    Teclear(14, "1");
    e.TeclaCaja(14, 13);
    e.SalirCaja(14); // the editor hides the box: its exit does nothing
    EXPECT_TRUE(e.Mandos.BtPremios);
    EXPECT_TRUE(e.Mandos.BtEliminar);
    EXPECT_EQ(e.Mandos.BtEliminarHint, kHintRanking);
    EXPECT_EQ(lado.ocupaciones, 1) << "\"Calcular\" ran once";
    EXPECT_FALSE(lado.ocupado);
    // The results that were scrutinised are remembered, and a later difference from Resultados
    // marks the counts as out of date.
    EXPECT_EQ(e.ResultadosEscrutados, e.Resultados);
    // The positions go from 15 hits down to 10. The first column has 14 plus the Pleno, the second
    // has 10 and the third none, giving one at each end.
    EXPECT_EQ(e.Aciertos, (Categorias{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(e.MaxAciertos, 15);
    EXPECT_EQ(e.Mandos.StringPrem, (std::array<std::string, 6>{"1", "0", "0", "0", "0", "1"}));
    EXPECT_TRUE(e.Mandos.StringPremHabilitado);
    EXPECT_TRUE(e.AciertosMostrados);

    // A label click clears the counts and turns the commands off again.
    e.SoltarEtiqueta(3);
    // Match 3 is unknown again, so the results are incomplete and the commands that depend on them
    // go off.
    EXPECT_FALSE(e.Mandos.BtPremios || e.Mandos.BtEliminar || e.Mandos.StringPremHabilitado);
    EXPECT_EQ(e.Mandos.StringPrem[5], "");
    // In the tickets view the labels take no clicks.
    lado.vista.vistaBoletos = true;
    e.SoltarEtiqueta(4);
    EXPECT_EQ(e.Resultados[4], 'a');

    // Nine hits in the best column: complete results do not run "Calcular".
    EscrutinioQuiniela otro(lado, 15, 5);
    lado.e = &otro;
    Sistema nueve({"11111111122222", "XXXXXXXXXXXXXX"});
    lado.vista = nueve.vista;
    // The run above left 1 here; without the reset the check at the end could not show that
    // nothing ran.
    lado.ocupaciones = 0;
    // Match 14 is again left open so that typing it is what completes the results for this second
    // object.
    otro.PonerResultadosCargados(Res("1111111111111-", '1', '1'));
    otro.ContarAciertos();
    otro.MostrarResultados();
    otro.TeclaCaja(14, '1');
    otro.TeclaCaja(14, 13);
    // Complete results are enough to turn the winnings on, even though the automatic \"Calcular\"
    // is held back.
    EXPECT_TRUE(otro.Mandos.BtPremios);
    EXPECT_EQ(lado.ocupaciones, 0);
}

TEST_F(Escrutinio, TheFifteenIsCountedWhicheverBoxCompletesTheResults)
{
    entorno.CrearRegistro();
    entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
    entorno.CopiarTablas({"ApuestasMD.prq", "PremiosMD.prq", "ApuestasMR.prq", "PronosticosMR.prq"});
    TresMultiples t;
    Sistema sistema({kTodo1, "1111111111XXXX", "XXXXXXXXXXXXXX"});
    // Index 3 is M, so the system plays the Pleno 1-M like the other bets.
    sistema.vista.plenoVisitante = {false, false, false, true};
    // Each bet holds a column of 14 hits against its results and the Pleno 1-M.
    const struct Apuesta {
        VistaApuesta vista;
        // The results typed in, chosen so that the bet has all 14; the Reducida needs its own
        // signs because its columns do not include fourteen 1s.
        std::string signos;
    } apuestas[] = {{Vista(TipoQuiniela::Sencilla, {kTodo1}, 1, 3), kTodo1},
                    {VistaDe(t.d), kTodo1},
                    {VistaDe(t.r), t.signosReducida},
                    {VistaDe(t.c), kTodo1},
                    {sistema.vista, kTodo1}};
    enum Orden { PlenoPrimero, PlenoUltimoConEnter, PlenoUltimoSaliendo };
    for (const Apuesta& a : apuestas)
        for (Orden orden : {PlenoPrimero, PlenoUltimoConEnter, PlenoUltimoSaliendo}) {
            const std::string caso = "type " + std::to_string(int(a.vista.tipo)) + ", order " + std::to_string(orden);
            lado.vista = a.vista;
            // A new object for each order, so neither results nor counts pass from one run to the
            // next.
            EscrutinioQuiniela x(lado, 15, 5);
            lado.e = &x;
            // Without this the first focus request would send x an exit event for a box left over
            // from the run before.
            lado.foco = 0;
            x.PonerResultadosCargados(ResultadosDesconocidos());
            x.MostrarResultados();
            // Types each match and ends it with Enter. It is shared by the three orders, so just
            // the moment at which the Pleno arrives differs.
            auto partidos = [&] {
                for (int m = 1; m <= 14; ++m) {
                    const char s = a.signos[std::size_t(m - 1)];
                    x.TeclaCaja(m, s);
                    x.TeclaCaja(m, 13);
                }
            };
            if (orden == PlenoPrimero) {
                x.TeclaCaja(15, '1');
                x.TeclaCaja(15, 13);
                x.TeclaCaja(16, 'M');
                x.TeclaCaja(16, 13);
                partidos();
            } else {
                partidos();
                x.TeclaCaja(15, '1');
                x.TeclaCaja(15, 9);
                x.TeclaCaja(16, 'M');
                // Tab in the last box moves the focus by the form: the box is left.
                if (orden == PlenoUltimoConEnter)
                    x.TeclaCaja(16, 13);
                else
                    x.SalirCaja(16);
            }
            // An ASSERT because the counts below mean nothing if the results were not stored as
            // typed.
            ASSERT_EQ(x.Resultados, Res(a.signos, '1', '3')) << caso;
            // 14 matches plus the Pleno, whichever of the two came last.
            EXPECT_EQ(x.Mandos.LECostAcrt.texto, "15") << caso;
            EXPECT_TRUE(x.Mandos.BtPremios) << caso;
            EXPECT_EQ(x.Aciertos[0], 1u) << caso;
            // One simple column can fall in a single category, so all six are compared. A multiple
            // bet holds other columns with fewer hits, so just its top category is checked.
            if (a.vista.tipo == TipoQuiniela::Sencilla)
                EXPECT_EQ(x.Aciertos, (Categorias{1, 0, 0, 0, 0, 0})) << caso;
            else
                EXPECT_EQ(x.Mandos.StringPrem[0], "1") << caso;
        }
    // x lived inside the loop, so the pointer is set back to the fixture's own object before it
    // can be used again.
    lado.e = &e;
}

TEST_F(Escrutinio, RankingMarkerDisablesTheRankingButton)
{
    entorno.CrearRegistro();
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1});
    // The marker goes inside this folder, whose name comes from the first number given, 15; the
    // second, 5, begins the file name.
    ASSERT_TRUE(CrearCarpetas(entorno.Ruta("Dat/T15")));
    ASSERT_TRUE(EscribirMarcadorRanking(15, 5));
    EXPECT_TRUE(entorno.Existe("Dat/T15/5UPrm.prq"));
    Empezar(Res(kTodo1, '1', '1'));
    e.ContarAciertos();
    EXPECT_TRUE(e.Mandos.BtPremios);
    // The marker affects the ranking alone: the winnings stay available, and the hint says why the
    // button is off.
    EXPECT_FALSE(e.Mandos.BtEliminar);
    EXPECT_EQ(e.Mandos.BtEliminarHint, kHintYaContabilizados);
}

TEST_F(Escrutinio, WhatTheCountDecidesByType)
{
    entorno.CrearRegistro();
    // What may happen to the counts on show: wiped, shown as they are, rewritten from Aciertos, or
    // left alone.
    enum Accion { Limpiar, Mostrar, Contar, Nada };
    struct Caso {
        TipoQuiniela tipo;
        bool mas_de_9, completos, mostrados, cambiados, sencillas;
        Accion accion;
        bool guardar;
    } casos[] = {
        {TipoQuiniela::MultipleDirecta, true, false, true, true, false, Limpiar, false},
        {TipoQuiniela::MultipleDirecta, true, false, true, false, false, Mostrar, false},
        {TipoQuiniela::MultipleDirecta, true, false, false, true, false, Mostrar, false},
        {TipoQuiniela::MultipleDirecta, false, true, true, false, false, Limpiar, false},
        {TipoQuiniela::MultipleReducida, true, true, true, false, false, Mostrar, false},
        {TipoQuiniela::MultipleReducida, true, false, false, false, false, Limpiar, false},
        {TipoQuiniela::MultipleCondicionada, true, true, true, true, false, Limpiar, false},
        {TipoQuiniela::MultipleCondicionada, true, true, true, false, false, Contar, false},
        {TipoQuiniela::MultipleCondicionada, true, true, false, true, false, Mostrar, false},
        {TipoQuiniela::MultipleCondicionada, true, false, false, false, false, Limpiar, false},
        {TipoQuiniela::ReduccionManual, true, true, true, true, false, Limpiar, true},
        {TipoQuiniela::ReduccionManual, true, true, true, false, false, Contar, false},
        {TipoQuiniela::ReduccionManual, true, true, true, false, true, Nada, true},
        {TipoQuiniela::ReduccionManual, true, true, false, false, false, Nada, true},
        {TipoQuiniela::ReduccionManual, false, true, true, true, false, Nada, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // The row number goes into each message, since many rows differ by one flag alone.
        ++n;
        EscrutinioQuiniela x(lado, 15, 5);
        // The results are all 1, with match 14 missing in some rows. Fourteen 1s therefore give 14
        // or 13 hits, above nine, while \"111111111XXXXX\" gives exactly 9, which does not count
        // as above.
        lado.vista = Vista(c.tipo, {c.mas_de_9 ? kTodo1 : "111111111XXXXX"});
        lado.vista.panelSencillas = c.sencillas;
        x.Resultados = Res(c.completos ? kTodo1 : "1111111111111-", '0', '0');
        x.NumEncuentrosConSigno = c.completos ? 14 : 13;
        x.PlenoCompleto = true;
        x.ResultadosEscrutados = x.Resultados;
        // One Pleno digit is enough to make the remembered results differ from the current ones,
        // which is how the counts become stale.
        if (c.cambiados)
            x.ResultadosEscrutados[16] = '1';
        x.AciertosMostrados = c.mostrados;
        x.Aciertos = {0, 1, 2, 3, 4, 5};
        // Letters against the numbers in Aciertos tell the outcomes apart: letters still there
        // mean nothing was rewritten, digits mean the texts were filled again, and an empty text
        // means they were cleared.
        x.Mandos.StringPrem = {"a", "b", "c", "d", "e", "f"};
        x.Mandos.StringPremHabilitado = c.mostrados;
        x.ContarAciertos();
        const auto& m = x.Mandos;
        switch (c.accion) {
        case Limpiar:
            EXPECT_EQ(m.StringPrem[0], "") << n;
            EXPECT_FALSE(m.StringPremHabilitado) << n;
            break;
        case Mostrar:
            EXPECT_TRUE(m.StringPremVisible) << n;
            EXPECT_EQ(m.StringPrem[0], "a") << n;
            break;
        case Contar:
            EXPECT_EQ(m.StringPrem, (std::array<std::string, 6>{"0", "1", "2", "3", "4", "5"})) << n;
            EXPECT_TRUE(m.StringPremHabilitado) << n;
            break;
        case Nada:
            EXPECT_EQ(m.StringPrem[0], "a") << n;
            // The texts are kept in this case too; the difference from Mostrar is that they are
            // not made visible.
            EXPECT_FALSE(m.StringPremVisible) << n;
            break;
        }
        EXPECT_EQ(m.BtGuardar, c.guardar) << n;
        EXPECT_TRUE(m.BtImpresion) << n;
        EXPECT_EQ(m.BtPremios, c.completos) << n;
        EXPECT_EQ(m.Shape[1], c.mas_de_9 ? kAguamarina : kBlanco) << n;
    }

    // No result known: the counts go and the commands are off.
    EscrutinioQuiniela x(lado, 15, 5);
    lado.vista = Vista(TipoQuiniela::MultipleDirecta, {kTodo1});
    // Turned on beforehand, because otherwise the check that they go off would pass without
    // ContarAciertos doing anything.
    x.Mandos.BtImpresion = x.Mandos.BtGuardar = true;
    x.Mandos.StringPremVisible = true;
    x.ContarAciertos();
    EXPECT_EQ(x.Mandos.LECostAcrt.texto, "");
    EXPECT_FALSE(x.Mandos.StringPremVisible || x.Mandos.BtImpresion || x.Mandos.BtGuardar || x.Mandos.BtPremios);
}

TEST_F(Escrutinio, HitLabelsOfEachColumnAndTheElige8)
{
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1, "1111111111XXXX", "XXXXXXXXXXXXXX"});
    // The count of Elige8 is separate from the flags per match; the loop below picks matches 1 to
    // 8.
    lado.vista.numElige8 = 2;
    for (int m = 1; m <= 8; ++m)
        lado.vista.elige8[std::size_t(m)] = true;
    Empezar(Res(kTodo1, 'n', 'n'));
    e.ContarAciertos();
    const auto& m = e.Mandos;
    EXPECT_EQ(m.LECostAcrt.texto, "14");
    // The left position depends on the column and on the width of the number, so these values hold
    // for the hits given here.
    EXPECT_EQ(m.LECostAcrt.izquierda, 103);
    EXPECT_EQ(m.LEAcrT[2].texto, "10");
    EXPECT_EQ(m.LEAcrT[2].izquierda, 158);
    EXPECT_EQ(m.LEAcrT[3].texto, "0");
    EXPECT_EQ(m.LEAcrT[3].izquierda, 220);
    EXPECT_FALSE(m.LEAcrT[4].visible);
    EXPECT_EQ(m.Shape[2], kAguamarina);
    EXPECT_EQ(m.Shape[3], kBlanco);
    // All eight chosen matches are 1 in the first column and in the results.
    EXPECT_EQ(m.LAptEleg8.texto, "8");
    EXPECT_EQ(m.LAptEleg8.izquierda, 32);
    // 14 hits fall in the second position and 10 in the last; the column with no hits falls in
    // none. With the Pleno unknown, 14 is the most that can be reached.
    EXPECT_EQ(e.Aciertos, (Categorias{0, 1, 0, 0, 0, 1})) << "a Sencilla's counts come from its columns";
    EXPECT_EQ(e.MaxAciertos, 14);
    EXPECT_FALSE(e.EscrutarCategorias());
    EXPECT_EQ(e.Aciertos, (Categorias{0, 1, 0, 0, 0, 1})) << "and no scrutiny by categories clears them";
}

TEST_F(Escrutinio, SystemCountMovesItsBarAndAStopLeavesNothing)
{
    // Large enough for the count to report progress several times; a short system could finish
    // without showing that the bar moves.
    std::vector<std::string> filas(70000, kTodo1);
    Sistema s(filas);
    lado.vista = s.vista;
    e.PonerResultadosCargados(Res(kTodo1, '1', '0'));
    e.NumEncuentrosConSigno = 14;
    e.Calcular();
    // The system plays the Pleno 1-1 and the result is 1-0, so all columns stop at 14 hits and
    // land in the second category.
    EXPECT_EQ(e.Aciertos[1], 70000u);
    e.ContarAciertos();
    EXPECT_EQ(e.MaxAciertos, 14);
    EXPECT_FALSE(e.Mandos.PBTemp.visible);
    EXPECT_EQ(e.Mandos.PBTemp.maximo, 70000);
    EXPECT_EQ(e.Mandos.PBTemp.posicion, 70000);
    EXPECT_EQ(e.Mandos.PBTemp.top, 349);
    EXPECT_EQ(e.Mandos.PBTemp.color, kColorBarra);
    // Progress is reported in blocks, not once per column; this number changes with the block size
    // or the number of columns.
    EXPECT_EQ(lado.avances, 18);

    // Changes the result to the Pleno the system plays, so the counts already held no longer apply
    // and a new run is needed.
    e.Resultados[16] = '1';
    lado.parar_en = true;
    e.Calcular();
    // A stopped count leaves neither a partial total nor the 70000 of the run before.
    EXPECT_EQ(e.Aciertos, Categorias{});
    EXPECT_EQ(e.Mandos.StringPrem[1], "");
    EXPECT_TRUE(e.Mandos.BtGuardar) << "the next Calcular starts again";
    // The new results are not recorded as scrutinised, since the count did not reach its end.
    EXPECT_NE(e.ResultadosEscrutados, e.Resultados);
}
