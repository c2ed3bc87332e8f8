// The generation driver, the recalculation pattern and the development
// summary of the bet editor, driven through the editor's own events.
#include "FixturasCalculo.h"

#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"

#include <gtest/gtest.h>

namespace brovena::prueba {
namespace {

class Calculo : public ConCalculo {};

// ------------------------------------------------------------ the pattern

struct CasoPatron {
    const char* nombre;
    int tipo;       // 0 development, 1 cover of errors, 2 reduction al 13
    bool inmediato; // Inmediato on when the bet is complete
    bool filtro;    // a filter kind active
    bool vigente;   // a first calculation ran; recalculated again, Inmediato off
    int apuestas;
    bool generar, boletos, conjunto;
};

TEST_F(Calculo, TheRecalculationPatternOnOneBetOfEachKind)
{
    // Two doubles and a triple: 12 columns, 2 of them with 13 ones; the
    // library's al 13 (aaa, bbb, abc) gives 3 columns, one with 13 ones. A
    // single column of ones with Max. Fallos 1: 29 columns, one with 14 ones.
    const CasoPatron casos[] = {
        {"development now", 0, true, false, false, 12, false, true, true},
        {"development now filtered", 0, true, true, false, 10, false, true, true},
        {"development later", 0, false, false, false, 0, true, false, false},
        {"development later filtered", 0, false, true, false, 0, true, false, false},
        {"development still valid", 0, true, false, true, 12, false, true, true},
        {"development still valid filtered", 0, true, true, true, 10, false, true, true},
        {"cover later", 1, false, false, false, 29, true, false, false},
        {"cover now without filters never scans", 1, true, false, false, 29, true, false, false},
        {"cover now filtered", 1, true, true, false, 28, false, true, true},
        {"cover later filtered", 1, false, true, false, 0, true, false, false},
        {"reduction now", 2, true, false, false, 3, false, true, true},
        {"reduction now filtered", 2, true, true, false, 2, false, true, true},
        {"reduction later keeps the level's count", 2, false, false, false, 3, true, false, false},
        {"reduction still valid filtered", 2, true, true, true, 2, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.tipo == 2)
            Biblioteca();
        auto e = AbrirDirecta();
        if (c.filtro)
            Excluir(*e->OpcFiltros, c.tipo == 1 ? 14 : 13, 0);
        if (!c.inmediato)
            SinInmediato(*e);
        Apostar(*e, c.tipo == 1 ? Veces(14, "1") : ApuestaDosUno());
        if (c.tipo == 2)
            e->Pulsar("CReducc13");
        // The cover of errors starts with Inmediato off: the user ticks it.
        if (c.tipo == 1 && c.inmediato)
            e->Pulsar("ChInmediato");
        EXPECT_EQ(e->TipoCalculo, c.tipo);
        const auto antes = e->Apuestas;
        const auto filtradasAntes = e->ApuestasFiltradas;
        if (c.vigente) {
            e->Pulsar("ChInmediato");
            ASSERT_EQ(e->Inmediato, 0);
            K(*e).Recalcular(*e, c.tipo);
            EXPECT_EQ(e->Apuestas, antes) << "nothing changed: no generation";
            EXPECT_EQ(e->ApuestasFiltradas, filtradasAntes) << "nothing changed: no filtering";
        }
        EXPECT_EQ(e->NumApuestas, c.apuestas);
        EXPECT_EQ(Hab(*e, "BtGenerar"), c.generar);
        EXPECT_EQ(Hab(*e, "BtBoletos"), c.boletos);
        EXPECT_EQ(bool(e->Apuestas), c.conjunto);
        if (c.conjunto) {
            ASSERT_TRUE(e->ApuestasFiltradas);
            EXPECT_EQ(e->ApuestasFiltradas->UltimaFila(), c.apuestas) << "the count is the columns on show";
            EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
            EXPECT_EQ(Tit(*e, "LApuesta2"), std::to_string(c.apuestas));
        }
        // Generar always brings a pending bet up to date.
        if (c.generar) {
            e->Pulsar("BtGenerar");
            ASSERT_TRUE(e->ApuestasFiltradas);
            EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
            EXPECT_EQ(e->NumApuestas, e->ApuestasFiltradas->UltimaFila());
            EXPECT_FALSE(Hab(*e, "BtGenerar"));
            EXPECT_EQ(Hab(*e, "BtBoletos"), e->NumApuestas != 0);
        }
    }
}

TEST_F(Calculo, ASignChangeRegeneratesAndAPlenoChangeOnlyRewritesRowZero)
{
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    const auto antes = e->Apuestas;
    EXPECT_EQ(std::string(e->Apuestas->Fila(0), 4), " a  ");
    // A new home class of the Pleno: the same columns, row 0 follows.
    e->CPlenoL00MouseUp(0, 3, BotonRaton::Izquierdo);
    EXPECT_EQ(e->Apuestas, antes);
    EXPECT_EQ(std::string(e->Apuestas->Fila(0), 4), "   a");
    // A sign: a new development of 24 columns.
    Clic(*e, 1, 4, 2);
    EXPECT_NE(e->Apuestas, antes);
    EXPECT_EQ(e->NumApuestas, 24);
    EXPECT_EQ(std::string(e->ApuestasFiltradas->Fila(0), 4), "   a");
}

TEST_F(Calculo, TheTicketsViewAndTheDirectaKeepTheirOwnColumns)
{
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    const std::shared_ptr<MTApuestas> desarrollo = e->ApuestasFiltradas;
    ASSERT_TRUE(desarrollo);
    ASSERT_EQ(e->Apuestas, desarrollo) << "unfiltered: one set";
    const MTApuestas antes = *desarrollo;
    auto filas = [](const MTApuestas& a) { return std::string(a.Fila(0), std::size_t(a.UltimaFila() + 1) * 15); };

    e->Controles.Habilitado(e->Id("BGuardaR"), true);
    e->Pulsar("BtBoletos");
    ASSERT_EQ(e->TipoQuiniela, 5);
    const std::shared_ptr<const MTApuestas> vista = e->QuinielaRM->ApuestasCompartidas();
    EXPECT_EQ(vista.get(), desarrollo.get()) << "the view shows the development itself";

    // The Directa's set written while the view shows it: the editor writes
    // into a copy of its own (still one set for both), the view keeps its
    // columns, and GuardaR saves those.
    // (X on match 1, a sign the grid plays there: what a system holds.)
    ASSERT_EQ(desarrollo->LeerSigno(1, 1), 'a');
    e->ParaEscribir(e->ApuestasFiltradas)->PonerSigno(1, 1, 'b');
    ASSERT_NE(e->ApuestasFiltradas, desarrollo);
    EXPECT_EQ(e->Apuestas, e->ApuestasFiltradas);
    EXPECT_EQ(e->ApuestasFiltradas->LeerSigno(1, 1), 'b');
    EXPECT_EQ(&e->QuinielaRM->Apuestas(), vista.get());
    EXPECT_EQ(filas(*vista), filas(antes));
    e->Pulsar("BtGuardar");
    ASSERT_TRUE(e->QuinielaGuardada);
    EXPECT_EQ(filas(TQuinielaRM(15, 7, std::uint16_t(1)).Apuestas()).substr(15), filas(antes).substr(15));

    // Back in the Directa the set is the editor's alone: a Pleno change
    // rewrites its row 0 in place, with no copy.
    e->Pulsar("BtSalir");
    ASSERT_EQ(e->TipoQuiniela, 2);
    EXPECT_TRUE(e->QuinielaRM->Apuestas().Vacia()) << "the system let go of the set";
    const auto propio = e->Apuestas;
    e->CPlenoL00MouseUp(0, 3, BotonRaton::Izquierdo);
    EXPECT_EQ(e->Apuestas, propio);
    EXPECT_EQ(std::string(e->Apuestas->Fila(0), 4), "   a");
    EXPECT_EQ(filas(*vista), filas(antes)) << "the set the view showed is no longer the Directa's";

    // GuardaR from the Directa saves its set as it is and lets go of it too.
    e->Controles.Habilitado(e->Id("BGuardaR"), true);
    e->Pulsar("BGuardaR");
    EXPECT_EQ(filas(TQuinielaRM(15, 7, std::uint16_t(2)).Apuestas()).substr(15), filas(*e->Apuestas).substr(15));
    EXPECT_TRUE(e->QuinielaRM->Apuestas().Vacia());
}

TEST_F(Calculo, EscStopsAGenerationAndLeavesNoSet)
{
    // Nine triples: 19,683 columns, a stop is seen between blocks.
    EntornoEsc pantalla;
    auto e = AbrirDirecta(&pantalla);
    auto bet = Veces(9, "1X2");
    bet.resize(14, "1");
    Escribir(*e, bet);
    pantalla.escEn = 1;
    Pleno(*e);
    EXPECT_FALSE(e->Apuestas);
    EXPECT_FALSE(e->ApuestasFiltradas);
    EXPECT_FALSE(e->SignosCalculo);
    EXPECT_EQ(e->NumApuestasFiltradas, 0);
    EXPECT_EQ(e->Libre, 1);
    EXPECT_FALSE(e->C("PBTemp").visible);
    EXPECT_EQ(Tit(*e, "EInfor"), "");
    // Stopped: Generar waits, Boletos has nothing, Inmediato is off.
    EXPECT_TRUE(Hab(*e, "BtGenerar"));
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
    EXPECT_FALSE(e->C("ChInmediato").marcado);
    EXPECT_EQ(e->Inmediato, 0);
    EXPECT_EQ(e->NumApuestas, 19683) << "the development's count, pending";
    pantalla.escEn = 0;
    e->Pulsar("BtGenerar");
    ASSERT_TRUE(e->ApuestasFiltradas);
    EXPECT_EQ(e->ApuestasFiltradas->UltimaFila(), 19683);
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
}

TEST_F(Calculo, EscDuringTheCoverScanKeepsTheExpectedCount)
{
    EntornoEsc pantalla;
    auto e = AbrirDirecta(&pantalla);
    Apostar(*e, Veces(14, "1"));
    ASSERT_TRUE(K(*e).ElegirLista(*e, "ComDist", 4)); // Max. Fallos 5
    const int esperadas = e->NumApuestas;
    EXPECT_EQ(esperadas, int(ContarCubrirFallos(0, 0, 5)));
    pantalla.escEn = 1;
    e->Pulsar("BtGenerar");
    EXPECT_FALSE(e->Apuestas);
    EXPECT_EQ(e->NumApuestas, esperadas);
    EXPECT_TRUE(Hab(*e, "BtGenerar"));
    EXPECT_EQ(e->TipoCalculo, CalculoFallos);
}

TEST_F(Calculo, GenerarWithImportedBetsOnlyFilters)
{
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    // Bets taken from a file: the development's first three columns (13, 12
    // and 12 ones).
    auto importadas = std::make_shared<MTApuestas>(3);
    for (int i = 0; i <= 3; ++i)
        std::memcpy(importadas->Fila(i), e->Apuestas->Fila(i), 15);
    e->Apuestas = importadas;
    e->ApuestasFiltradas.reset();
    e->NumApuestasGeneradas = 3;
    e->ApuestasImportadas = 1;
    Excluir(*e->OpcFiltros, 13, 0);
    K(*e).BtGenerarClick(*e);
    EXPECT_EQ(e->Apuestas.get(), importadas.get()) << "imported bets are never developed";
    ASSERT_TRUE(e->ApuestasFiltradas);
    EXPECT_EQ(e->NumApuestas, 2);
    EXPECT_EQ(e->ApuestasFiltradas->UltimaFila(), 2);
    EXPECT_EQ(Tit(*e, "LApuesta2"), "2");
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
}

TEST_F(Calculo, TheHintOfTheSummaryPanel)
{
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    e->Controles.Visible(e->Id("PSigDes"), true);
    e->Controles.Visible(e->Id("PBTemp"), true);
    K(*e).Mover(*e, "GDatReduc");
    EXPECT_EQ(Tit(*e, "EInfor"), CalculoQuin::kTextoEsc);
    EXPECT_FALSE(e->C("PSigDes").visible);
    // Under the hourglass the line is left alone.
    e->Controles.Titulo(e->Id("EInfor"), "antes");
    K(*e).Reloj = true;
    K(*e).Mover(*e, "PCocer");
    EXPECT_EQ(Tit(*e, "EInfor"), "antes");
}

// ------------------------------------------------------------ the summary

struct CasoResumen {
    const char* nombre;
    int triples;
    int apuestas;
    int nivel;        // ticked level, 0 none
    const char* nr;   // the automatic system's level ("" none)
    bool libreria;    // the level is the library's
    int columnas[3];  // al 13, al 12, al 11
    bool filtro;
    const char* de[4]; // De 14, De 13, De 12, De 11 ("" hidden; "=" left as it was)
    int izquierda14;
};

TEST_F(Calculo, TheSummaryOfEachKindOfSystem)
{
    const CasoResumen casos[] = {
        {"a development", 4, 81, 0, "", false, {0, 0, 0}, false, {"- %", "- %", "- %", "- %"}, 58},
        {"library al 13", 6, 81, 13, "", true, {81, 0, 0}, false, {"11,11%", "100%", "=", "="}, 45},
        {"library al 13 filtered", 6, 81, 13, "", true, {81, 0, 0}, true, {"- %", "- %", "- %", "- %"}, 58},
        {"library al 12", 6, 81, 12, "", true, {243, 81, 0}, false, {"11,11%", "33%", "100%", "="}, 45},
        {"library al 11 without al 12", 6, 27, 11, "", true, {243, 0, 27}, false, {"3,7%", "11%", "=", "100%"}, 57},
        {"al 13 from the automatic system", 6, 81, 0, "Al.13", true, {81, 0, 0}, false, {"11,11%", "100%", "", ""}, 45},
        {"user al 11 counts its columns", 6, 9, 11, "", false, {0, 0, 9}, false, {"1,23%", "=", "=", "95%"}, 51},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto e = AbrirDirecta();
        Escribir(*e, Y(Veces(c.triples, "1X2"), Veces(14 - c.triples, "1")));
        CalculoQuin& k = K(*e);
        for (int n = 11; n <= 13; ++n)
            e->Controles.Titulo(e->Id("LPrcj" + std::to_string(n)), "=");
        e->TipoCalculo = c.nivel || *c.nr ? CalculoReduccion : CalculoDirecto;
        if (c.nivel) {
            e->Controles.Marcado(e->Id("CReducc" + std::to_string(c.nivel)), true);
        }
        if (*c.nr) {
            e->Controles.Elementos(e->Id("NR"), {"", c.nr});
            e->Controles.IndiceLista(e->Id("NR"), 1);
        }
        const int nivel = c.nivel ? c.nivel : 13;
        k.ReduccionLibreria[std::size_t(PosNivel(nivel))] = c.libreria;
        k.CoberturaUsuario[std::size_t(PosNivel(nivel))] = c.libreria ? 0 : 95;
        for (int i = 0; i < 3; ++i)
            k.ColumnasReduccion[std::size_t(i)] = c.columnas[i];
        if (c.filtro)
            Excluir(*e->OpcFiltros, 0, 1);
        e->NumApuestas = c.apuestas;
        k.MostrarResumenApuestas(*e);
        EXPECT_EQ(Tit(*e, "LApuesta2"), std::to_string(c.apuestas));
        for (int n = 14; n >= 11; --n) {
            SCOPED_TRACE(n);
            const std::string esperado = c.de[14 - n];
            const Control& l = e->C("LPrcj" + std::to_string(n));
            if (esperado.empty()) {
                EXPECT_FALSE(l.visible);
            } else {
                EXPECT_TRUE(l.visible);
                EXPECT_EQ(l.titulo, esperado);
            }
            if (esperado == "100%")
                EXPECT_EQ(l.izquierda, 54);
            if (esperado == "- %")
                EXPECT_EQ(l.colorFuente, kColorPlata);
        }
        EXPECT_EQ(e->C("LPrcj14").izquierda, c.izquierda14);
    }
}

TEST_F(Calculo, ASystemSavedOnTheLibraryReadsAsSavedAfterTheLibraryIsMadeAnew)
{
    // Saved with GuardaR on the library's al 13 of three columns.
    Biblioteca();
    {
        auto e = AbrirDirecta();
        Apostar(*e, ApuestaDosUno());
        e->Pulsar("CReducc13");
        ASSERT_EQ(K(*e).NivelMarcado(*e), 13);
        ASSERT_EQ(e->NumApuestas, 3);
        ASSERT_EQ(Tit(*e, "LPrcj14"), "25%");
        e->Controles.Habilitado(e->Id("BGuardaR"), true);
        e->Pulsar("BGuardaR");
    }
    // A new library with two columns for the same cell.
    std::vector<std::uint8_t> indice(900, 0);
    PonerI32(indice, std::size_t(4 * (15 * 2 + 1)), 2);
    entorno.Escribir("Rdc/AlXIII/ApstR13.prq", indice);
    entorno.Escribir("Rdc/AlXIII/Reduc13D2T1.prq", std::string("aaabbb"));

    for (const std::uint8_t modo : {NucleoCubrirQuin::ModoVer, NucleoCubrirQuin::ModoEscrutinio}) {
        SCOPED_TRACE(int(modo));
        CosturasCubrirQuin c;
        c.calculo = std::make_shared<CalculoQuin>(&ventanas);
        NucleoCubrirQuin v(nullptr, c);
        v.CrearVer(15, 7, modo, 500, 100);
        v.FormShow();
        v.FormActivate();
        ASSERT_EQ(v.TipoQuiniela, 5);
        EXPECT_EQ(v.NumApuestas, 3);
        EXPECT_EQ(Tit(v, "LApuesta2"), "3");
        EXPECT_EQ(Tit(v, "LCoste2"), "2,25");
        // Of the 12 columns of the development, the system's own three.
        EXPECT_EQ(Tit(v, "LPrcj14"), "25%");
        EXPECT_EQ(Tit(v, "LPrcj13"), "100%");
        EXPECT_TRUE(v.C("CReducc13").marcado);
    }
}

TEST_F(Calculo, CostsAreWrittenFromCentsAndAligned)
{
    auto e = AbrirDirecta();
    for (const auto& [n, texto, izquierda] : {std::tuple{81, "60,75", 49}, {80, "60", 64}, {1, "0,75", 55}}) {
        e->NumApuestas = n;
        K(*e).MostrarResumenApuestas(*e);
        EXPECT_EQ(Tit(*e, "LCoste2"), texto);
        EXPECT_EQ(e->C("LCoste2").izquierda, izquierda);
        EXPECT_EQ(e->C("LCoste2").colorFuente, kColorMarino);
    }
    e->NumApuestas = 0;
    K(*e).MostrarResumenApuestas(*e);
    EXPECT_EQ(Tit(*e, "LCoste2"), "");
    EXPECT_EQ(Tit(*e, "LPrcj14"), "- %");
}

TEST_F(Calculo, ASetTheSearchReturnedShowsItsCoverageAndIsKept)
{
    {
        // Returned from a development: its level's read-out is its coverage.
        auto e = AbrirDirecta();
        Apostar(*e, ApuestaDosUno());
        CalculoQuin& k = K(*e);
        e->ApuestasFiltradas = std::make_shared<MTApuestas>(2);
        e->NumApuestasFiltradas = e->NumApuestas = 2;
        k.NumApuestasCocer = 2;
        k.ReduccionCocida = {0, 1, 0};
        k.CoberturaCocida = 97;
        k.MostrarResumenApuestas(*e);
        EXPECT_EQ(Tit(*e, "LPrcj12"), "97%");
        EXPECT_EQ(e->C("L12pr").colorFuente, kColorRojo);
        EXPECT_EQ(e->C("LPrcj12").colorFuente, kColorAzul);
        for (const char* n : {"LPrcj14", "LPrcj13", "LPrcj11"})
            EXPECT_EQ(Tit(*e, n), "- %");
    }
    // Returned at al 12 over the library's al 12: a recalculation with
    // nothing changed keeps it.
    Biblioteca();
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    CalculoQuin& k = K(*e);
    e->Pulsar("CReducc12");
    ASSERT_EQ(k.NivelMarcado(*e), 12);
    auto cocidas = std::make_shared<MTApuestas>(2);
    e->ApuestasFiltradas = cocidas;
    e->NumApuestasFiltradas = 2;
    k.NumApuestasCocer = 2;
    k.ReduccionCocida = {0, 1, 0};
    k.RecalcularReduccion(*e);
    EXPECT_EQ(e->ApuestasFiltradas.get(), cocidas.get());
    EXPECT_EQ(e->NumApuestas, 2);
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
    EXPECT_FALSE(Hab(*e, "BtGenerar"));
    // A new sign drops it: the next generation is the grid's.
    Clic(*e, 1, 4, 2);
    EXPECT_EQ(k.NumApuestasCocer, 0);
    EXPECT_NE(e->ApuestasFiltradas.get(), cocidas.get());
}

} // namespace
} // namespace brovena::prueba
