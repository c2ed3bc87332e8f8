// Filtering in the bet editor: the pass, the filter buttons and their boxes,
// sign immunization, Anular and the filter sets, with the filter editor and
// the filter-set dialog faked.
#include "FixturasCalculo.h"

#include <gtest/gtest.h>

namespace brovena::prueba {
namespace {

class Filtrado : public ConCalculo {
protected:
    // A development of two doubles and a triple, filtered or not.
    std::unique_ptr<NucleoCubrirQuin> Directa(EntornoEditor* pantalla = nullptr, bool filtrada = false)
    {
        auto e = AbrirDirecta(pantalla);
        if (filtrada)
            Excluir(*e->OpcFiltros, 13, 0);
        Apostar(*e, ApuestaDosUno());
        return e;
    }
    // A filter editor that runs `editar` on the engine and answers `resultado`.
    void Editor(std::function<void(MotorFiltros&)> editar, int resultado = 1)
    {
        ventanas.editarFiltro = [this, editar, resultado](NucleoCubrirQuin& e, MotorFiltros& m, int tipo, float) {
            abiertos.push_back(tipo);
            apuestasVistas = m.NumApuestas();
            oculto = dynamic_cast<EntornoEsc*>(&e.Entorno()) ? static_cast<EntornoEsc&>(e.Entorno()).oculta : false;
            editar(m);
            return resultado;
        };
    }
    // Nine triples, 19,683 columns: a stop is seen between blocks.
    std::unique_ptr<NucleoCubrirQuin> NueveTriples(EntornoEsc& pantalla)
    {
        auto e = AbrirDirecta(&pantalla);
        auto bet = Veces(9, "1X2");
        bet.resize(14, "1");
        Apostar(*e, bet);
        return e;
    }
    std::vector<int> abiertos;
    int apuestasVistas = -1;
    bool oculto = false;
};

// ------------------------------------------------------------ the pass

TEST_F(Filtrado, APassKeepsItsSnapshotAndEscKeepsThePrevious)
{
    EntornoEsc pantalla;
    auto e = NueveTriples(pantalla);
    CalculoQuin& k = K(*e);
    EXPECT_FALSE(e->OpcFiltrosAnterior) << "no pass yet";
    Excluir(*e->OpcFiltros, 5, 0);
    ASSERT_TRUE(k.AplicarFiltros(*e));
    ASSERT_TRUE(e->OpcFiltrosAnterior);
    EXPECT_FALSE(k.FiltrosCambiados(*e));
    const auto filtradas = e->ApuestasFiltradas;
    const int n = e->NumApuestas;
    EXPECT_TRUE(MismasColumnas(*filtradas, Referencia(*e)));
    EXPECT_EQ(std::string(filtradas->Fila(0), 15), std::string(e->Apuestas->Fila(0), 15)) << "the Pleno row goes along";
    // Esc during the next pass: nothing of it is kept.
    e->Controles.Habilitado(e->Id("BtBoletos"), true);
    Excluir(*e->OpcFiltros, 6, 0);
    pantalla.escEn = 1;
    EXPECT_FALSE(k.AplicarFiltros(*e));
    EXPECT_EQ(e->ApuestasFiltradas, filtradas);
    EXPECT_EQ(e->NumApuestas, n);
    EXPECT_EQ(e->NumApuestasFiltradas, n);
    EXPECT_TRUE(k.FiltrosCambiados(*e)) << "the snapshot is the previous pass's";
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
    EXPECT_EQ(e->Libre, 1);
    EXPECT_FALSE(e->C("PBTemp").visible);
}

// A new pass lays its rows out in the room of the filtered set it replaces,
// and a new development in the room of the old one, only once nothing else
// holds them: a stopped pass leaves the previous set's columns as they were,
// and a set another part still holds is never written.
TEST_F(Filtrado, NewSetsTakeTheRoomOfTheSetsTheyReplaceOnlyWhenNobodyHoldsThem)
{
    EntornoEsc pantalla;
    auto e = NueveTriples(pantalla);
    CalculoQuin& k = K(*e);
    auto filas = [](const MTApuestas& a) { return std::string(a.Fila(0), std::size_t(a.UltimaFila() + 1) * 15); };
    Excluir(*e->OpcFiltros, 5, 0);
    ASSERT_TRUE(k.AplicarFiltros(*e));
    const char* sala = e->ApuestasFiltradas->Fila(0);
    const std::string antes = filas(*e->ApuestasFiltradas);

    Excluir(*e->OpcFiltros, 6, 0);
    pantalla.escEn = 1;
    EXPECT_FALSE(k.AplicarFiltros(*e));
    EXPECT_EQ(filas(*e->ApuestasFiltradas), antes) << "a stopped pass wrote nothing";
    pantalla.escEn = 0;
    ASSERT_TRUE(k.AplicarFiltros(*e));
    EXPECT_EQ(e->ApuestasFiltradas->Fila(0), sala);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));

    // Held elsewhere: left alone, the new rows go to room of their own.
    const std::shared_ptr<MTApuestas> otro = e->ApuestasFiltradas, desarrollo = e->Apuestas;
    const std::string suyo = filas(*otro), columnas = filas(*desarrollo);
    Excluir(*e->OpcFiltros, 7, 0);
    ASSERT_TRUE(k.AplicarFiltros(*e));
    EXPECT_NE(e->ApuestasFiltradas, otro);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
    Clic(*e, 1, 14, 2); // a new development, filtered with Inmediato
    EXPECT_EQ(filas(*otro), suyo);
    EXPECT_EQ(filas(*desarrollo), columnas);
    EXPECT_NE(e->Apuestas, desarrollo);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));

    // Held by nobody: the next development takes the last one's room.
    const char* suya = e->Apuestas->Fila(0);
    Clic(*e, 1, 14, 2);
    EXPECT_EQ(e->Apuestas->Fila(0), suya);
    EXPECT_EQ(e->NumApuestasGeneradas, 19683);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
}

TEST_F(Filtrado, APassThatLeavesNothingLeavesBoletosOff)
{
    auto e = Directa();
    for (int c = 11; c <= 13; ++c)
        Excluir(*e->OpcFiltros, c, 0);
    e->Controles.Habilitado(e->Id("BtBoletos"), true);
    ASSERT_TRUE(K(*e).AplicarFiltros(*e));
    EXPECT_EQ(e->NumApuestas, 0);
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
}

TEST_F(Filtrado, InmediatoTickedOnAnUpToDateBetOnlyRecolours)
{
    auto e = Directa();
    e->Pulsar("ChInmediato"); // off
    EXPECT_EQ(e->C("RInmediato").colorFuente, kColorPlata);
    const auto antes = e->Apuestas;
    e->Controles.Habilitado(e->Id("BtGenerar"), true);
    e->Pulsar("ChInmediato"); // on, Boletos enabled
    EXPECT_EQ(e->Inmediato, 1);
    EXPECT_EQ(e->C("RInmediato").colorFuente, kColorMarino);
    EXPECT_FALSE(Hab(*e, "BtGenerar"));
    EXPECT_EQ(e->Apuestas, antes);
}

TEST_F(Filtrado, ThePanelEnabledAndGreyed)
{
    auto e = AbrirDirecta();
    EXPECT_FALSE(e->FiltrosHabilitados);
    EXPECT_TRUE(e->C("BtNSig").plano);
    Apostar(*e, ApuestaDosUno());
    EXPECT_TRUE(e->FiltrosHabilitados);
    EXPECT_EQ(e->C("GCantidad").colorFuente, kColorRojo);
    EXPECT_FALSE(e->C("BtNSig").plano);
    EXPECT_TRUE(Hab(*e, "CSelCS"));
    // Only matches with two or three signs have a cell in the row.
    EXPECT_TRUE(e->C("EAct01").visible);
    EXPECT_TRUE(e->C("EAct03").visible);
    EXPECT_FALSE(e->C("EAct04").visible);
    K(*e).InhabilitarPanelFiltros(*e);
    EXPECT_FALSE(e->FiltrosHabilitados);
    EXPECT_EQ(e->C("GFiltros").colorFuente, Rgb(200, 200, 200));
    EXPECT_FALSE(Hab(*e, "BtNSig"));
    EXPECT_TRUE(e->Casilla("EAct01")->EstaDesHabilitada());
    EXPECT_EQ(Tit(*e, "LPrcj12"), "");
    EXPECT_EQ(e->C("LPrcj12").izquierda, 122);
}

// ------------------------------------------------------------ the buttons

TEST_F(Filtrado, TheEditedOptionsAreTakenAndFilteredWithInmediato)
{
    EntornoEsc pantalla;
    auto e = Directa(&pantalla);
    Editor([](MotorFiltros& m) {
        Excluir(m.Editadas(), 13, 0);
        m.PonerCalculoInmediato(false); // the editor did not calculate
    });
    e->Pulsar("BtNSig");
    EXPECT_EQ(abiertos, std::vector<int>{1});
    EXPECT_EQ(apuestasVistas, 12) << "the bets are handed over with Inmediato";
    EXPECT_TRUE(oculto) << "the bet editor is hidden meanwhile";
    EXPECT_FALSE(pantalla.oculta);
    EXPECT_EQ(e->NumApuestas, 10);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
    EXPECT_TRUE(e->C("CSelCS").marcado);
    EXPECT_FALSE(K(*e).FiltrosCambiados(*e));
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
    EXPECT_TRUE(Hab(*e, "BtAnular"));
    // Cancel changes nothing.
    Editor([](MotorFiltros& m) { Excluir(m.Editadas(), 12, 0); }, 2);
    const auto filtradas = e->ApuestasFiltradas;
    e->Pulsar("BtNSig");
    EXPECT_EQ(e->ApuestasFiltradas, filtradas);
    EXPECT_EQ(e->OpcFiltros->EsSelecNumSignos(12, 0), 1);
}

// The filter editor's Aplicar lays the kept rows out in the room of the
// filtered set they replace when the pass read the development, never when it
// narrowed that very set, nor when another part still holds it.
TEST_F(Filtrado, AplicarTakesTheRoomOfTheFilteredSetOnlyWhenThePassDidNotReadIt)
{
    EntornoEsc pantalla;
    auto e = NueveTriples(pantalla);
    auto filas = [](const MTApuestas& a) { return std::string(a.Fila(0), std::size_t(a.UltimaFila() + 1) * 15); };
    auto aplicar = [&](std::function<void(TFiltrOpc&)> cambio, bool desdeDesarrollo) {
        Editor([=](MotorFiltros& m) {
            cambio(m.Editadas());
            if (desdeDesarrollo)
                m.PonerDesdeDesarrollo(true);
            m.PonerCalculoInmediato(false);
        });
        e->Pulsar("BtNSig");
        ASSERT_TRUE(e->ApuestasFiltradas);
        EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
        EXPECT_EQ(std::string(e->ApuestasFiltradas->Fila(0), 15), std::string(e->Apuestas->Fila(0), 15));
    };
    aplicar([](TFiltrOpc& o) { Excluir(o, 5, 0); }, false);
    const char* sala = e->ApuestasFiltradas->Fila(0);

    // A value allowed again: the pass reads the development.
    aplicar([](TFiltrOpc& o) { o.SeleccionarNumSignos(5, 0), Excluir(o, 6, 0); }, true);
    EXPECT_EQ(e->ApuestasFiltradas->Fila(0), sala);
    // Values excluded: the pass narrows the filtered set, which keeps its room
    // (the new rows, under half of it, would be laid out in fresh room once
    // that room was given back).
    aplicar([](TFiltrOpc& o) { Excluir(o, 7, 0), Excluir(o, 8, 0); }, false);
    EXPECT_NE(e->ApuestasFiltradas->Fila(0), sala);

    const std::shared_ptr<MTApuestas> otro = e->ApuestasFiltradas;
    const std::string suyo = filas(*otro);
    aplicar([](TFiltrOpc& o) { o.SeleccionarNumSignos(7, 0), o.SeleccionarNumSignos(8, 0); }, true);
    EXPECT_NE(e->ApuestasFiltradas, otro);
    EXPECT_EQ(filas(*otro), suyo) << "a set held elsewhere is never written";
}

TEST_F(Filtrado, EscAfterTheEditorOrNoSetBackKeepsThePreviousSet)
{
    EntornoEsc pantalla;
    auto e = Directa(&pantalla, true);
    const auto filtradas = e->ApuestasFiltradas;
    ASSERT_EQ(e->NumApuestas, 10);
    // The follow-up filtering is stopped.
    Editor([&](MotorFiltros& m) {
        Excluir(m.Editadas(), 12, 0);
        m.PonerCalculoInmediato(false);
        pantalla.escEn = pantalla.preguntas + 1;
    });
    e->Pulsar("BtNSig");
    EXPECT_EQ(e->OpcFiltros->EsSelecNumSignos(12, 0), 0) << "the new options are taken";
    EXPECT_EQ(e->ApuestasFiltradas, filtradas);
    EXPECT_EQ(e->NumApuestasFiltradas, 10);
    EXPECT_TRUE(K(*e).FiltrosCambiados(*e)) << "the snapshot stays";
    EXPECT_EQ(e->NumApuestas, 0) << "pending: no count of a missing set";
    EXPECT_TRUE(Hab(*e, "BtGenerar"));
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
    pantalla.escEn = 0;
    e->Pulsar("BtGenerar");
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
}

TEST_F(Filtrado, WithoutInmediatoTheEditorGetsNoBets)
{
    auto e = Directa(nullptr, true);
    e->Pulsar("ChInmediato");
    Editor([](MotorFiltros& m) { Excluir(m.Editadas(), 12, 0); });
    const auto filtradas = e->ApuestasFiltradas;
    e->Pulsar("BtNSig");
    EXPECT_EQ(apuestasVistas, 0);
    EXPECT_EQ(e->ApuestasFiltradas, filtradas) << "nothing filtered";
    EXPECT_EQ(e->NumApuestas, 0);
    EXPECT_TRUE(Hab(*e, "BtGenerar"));
}

TEST_F(Filtrado, AStoppedGenerationKeepsTheEditorClosed)
{
    EntornoEsc pantalla;
    auto e = AbrirDirecta(&pantalla);
    auto bet = Veces(9, "1X2");
    bet.resize(14, "1");
    SinInmediato(*e);
    Apostar(*e, bet); // pending: no set yet
    ASSERT_FALSE(e->Apuestas);
    e->Inmediato = 1;
    Editor([](MotorFiltros&) {});
    pantalla.escEn = 1;
    e->Pulsar("BtNSig");
    EXPECT_TRUE(abiertos.empty());
    EXPECT_EQ(e->NumApuestas, 0);
    EXPECT_TRUE(Hab(*e, "BtGenerar"));
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
    EXPECT_EQ(Tit(*e, "LApuesta2"), "");
}

TEST_F(Filtrado, RightClicksSwitchTheRowOfAffectedMatches)
{
    auto e = Directa();
    CalculoQuin& k = K(*e);
    e->Pulsar("BtNSig", BotonRaton::Derecho);
    EXPECT_EQ(Tit(*e, "GEnActivos"), "Encuentros afectados por Numero Signos ");
    EXPECT_EQ(k.FiltroMostrado, 1);
    e->Pulsar("BtNVar", BotonRaton::Derecho);
    EXPECT_EQ(k.FiltroMostrado, 2);
    e->Pulsar("BtNVar", BotonRaton::Derecho);
    EXPECT_EQ(Tit(*e, "GEnActivos"), CalculoQuin::kTodosFiltros);
    EXPECT_EQ(k.FiltroMostrado, 0);
    e->Pulsar("BtNumIntSeg", BotonRaton::Derecho);
    EXPECT_EQ(Tit(*e, "GEnActivos"), "Encuentros afectados por Interrupcioes Sucsv.");
    EXPECT_TRUE(abiertos.empty()) << "a right click opens nothing";
}

TEST_F(Filtrado, TheBoxesOnlyResetTheirKind)
{
    auto e = Directa(nullptr, true);
    // Ticking the box of an inactive kind by hand takes the tick back.
    e->Pulsar("CSelSS");
    EXPECT_FALSE(e->C("CSelSS").marcado);
    EXPECT_EQ(e->OpcFiltros->FiltroActivo(3), 0);
    // Unticking kind 1 while NumVariant excludes a value: kind 2 comes on,
    // its box ticked.
    e->OpcFiltros->DeSeleccionarNumVariant(7);
    e->Pulsar("CSelCS");
    EXPECT_EQ(e->OpcFiltros->FiltroActivo(1), 0);
    EXPECT_EQ(e->OpcFiltros->EsSelecNumSignos(13, 0), 1);
    EXPECT_EQ(e->OpcFiltros->FiltroActivo(2), 1);
    EXPECT_TRUE(e->C("CSelNV").marcado);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
    // The last kind off: the development is on show again.
    e->Pulsar("CSelNV");
    EXPECT_EQ(e->NumApuestas, 12);
    EXPECT_EQ(e->ApuestasFiltradas, e->Apuestas);
    EXPECT_FALSE(Hab(*e, "BtAnular"));
}

TEST_F(Filtrado, InViewModeAFilterButtonOnlyMovesTheFocus)
{
    auto e = Directa();
    e->Modo = NucleoCubrirQuin::ModoVer;
    Editor([](MotorFiltros&) {});
    e->Pulsar("BtNSig");
    EXPECT_TRUE(abiertos.empty());
    EXPECT_EQ(e->Controles.Foco(), e->Id("GQuiniela"));
}

// ------------------------------------------------------------ immunization

TEST_F(Filtrado, ACellImmunizesAndReleasesItsMatch)
{
    auto e = Directa(nullptr, true);
    ASSERT_EQ(e->NumApuestas, 10);
    // Match 1 left out of every filter: the columns with 13 ones pass too.
    e->Pulsar("EAct01");
    EXPECT_TRUE(e->Casilla("EAct01")->EsNula());
    EXPECT_EQ(e->EncuentrosAfectados[0][1], 0);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
    const int inmune = e->NumApuestas;
    EXPECT_GT(inmune, 10);
    e->Pulsar("EAct01");
    EXPECT_FALSE(e->Casilla("EAct01")->EsNula());
    EXPECT_EQ(e->NumApuestas, 10);
    // Without Inmediato only the tables change.
    e->Pulsar("ChInmediato");
    const auto filtradas = e->ApuestasFiltradas;
    e->Pulsar("EAct01");
    EXPECT_EQ(e->ApuestasFiltradas, filtradas);
    EXPECT_EQ(e->EncuentrosAfectados[0][1], 0);
    EXPECT_TRUE(Hab(*e, "BtGenerar")) << "filtered with other tables: pending";
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
    e->Pulsar("BtGenerar");
    EXPECT_EQ(e->NumApuestas, inmune);
}

TEST_F(Filtrado, ThePopUpOfATwoSignMatch)
{
    auto e = AbrirDirecta();
    Excluir(*e->OpcFiltros, 13, 0);
    auto bet = ApuestaDosUno();
    bet[4] = "12";
    Apostar(*e, bet);
    CalculoQuin& k = K(*e);
    k.Mover(*e, "EAct05");
    EXPECT_TRUE(e->C("PSigDes").visible);
    EXPECT_EQ(e->C("PSigDes").izquierda, 100);
    EXPECT_EQ(e->C("PSigDes").alto, 36);
    EXPECT_EQ(Tit(*e, "SA"), "1");
    EXPECT_EQ(Tit(*e, "SB"), "2");
    EXPECT_TRUE(e->C("CA").marcado);
    // Immunizing the 2, then the 1: refused, the box ticked again.
    e->Pulsar("CB");
    EXPECT_EQ(e->SignosInmunizados[0][5][2], 0);
    EXPECT_TRUE(e->Casilla("EAct05")->EstaApagada());
    e->Pulsar("CA");
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"Inmunizar todos los Signos del encuentro haria que NO se filtrara ninguna apuesta."});
    EXPECT_TRUE(e->C("CA").marcado);
    EXPECT_EQ(e->SignosInmunizados[0][5][0], 1);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
    // Another cell hides the pop-up.
    k.Entrar(*e, "EAct06");
    EXPECT_FALSE(e->C("PSigDes").visible);
}

TEST_F(Filtrado, ThePopUpOfATripleAndTheRowOfOneKind)
{
    auto e = Directa(nullptr, true);
    CalculoQuin& k = K(*e);
    e->Pulsar("BtSSeg", BotonRaton::Derecho); // the row of kind 3
    k.Mover(*e, "EAct03");
    EXPECT_EQ(e->C("PSigDes").alto, 55);
    EXPECT_EQ(e->C("PSigDes").izquierda, 63);
    e->Pulsar("CA");
    EXPECT_TRUE(e->Casilla("EAct03")->EstaApagada());
    e->Pulsar("CB");
    e->Pulsar("CC");
    EXPECT_EQ(mensajes.mensajes.size(), 1u) << "the third is refused";
    EXPECT_EQ(e->SignosInmunizados[3][3][0], 0);
    EXPECT_EQ(e->SignosInmunizados[3][3][1], 0);
    EXPECT_EQ(e->SignosInmunizados[3][3][2], 1);
    EXPECT_EQ(e->SignosInmunizados[0][3][0], 1) << "the all-filters row is untouched";
    e->Pulsar("CA");
    e->Pulsar("CB");
    EXPECT_FALSE(e->Casilla("EAct03")->EstaApagada());
    // Back to all filters: row 0 as it was.
    e->Pulsar("BtSSeg", BotonRaton::Derecho);
    EXPECT_EQ(k.FiltroMostrado, 0);
}

TEST_F(Filtrado, AnularClearsTheOptionsAndKeepsTheImmunization)
{
    auto e = Directa(nullptr, true);
    e->Pulsar("EAct01");
    e->Pulsar("BtAnular");
    EXPECT_FALSE(e->OpcFiltros->HayFiltroActivo());
    EXPECT_FALSE(e->OpcFiltrosAnterior);
    EXPECT_FALSE(e->C("CSelCS").marcado);
    EXPECT_EQ(e->NumApuestas, 12);
    EXPECT_EQ(e->ApuestasFiltradas, e->Apuestas);
    EXPECT_EQ(e->EncuentrosAfectados[0][1], 0);
    EXPECT_TRUE(e->Casilla("EAct01")->EsNula());
    EXPECT_FALSE(Hab(*e, "BtAnular"));
}

TEST_F(Filtrado, FilterSetsThroughTheirDialog)
{
    auto e = Directa();
    std::vector<int> modos;
    ventanas.archivoFiltros = [&](NucleoCubrirQuin& ed, int modo, TFiltrOpc& o) {
        modos.push_back(modo);
        EXPECT_EQ(Tit(ed, "GFiltros"), "");
        if (modo == 2)
            Excluir(o, 13, 0);
        return 1;
    };
    e->Pulsar("BtCargar");
    EXPECT_EQ(Tit(*e, "GFiltros"), CalculoQuin::kCaptionFiltros);
    EXPECT_TRUE(e->C("CSelCS").marcado);
    EXPECT_EQ(e->NumApuestas, 10) << "Inmediato: filtered at once";
    e->Pulsar("BtGuardFltr");
    EXPECT_EQ(modos, (std::vector<int>{2, 1}));
    // Without Inmediato a loaded set is only taken.
    e->Pulsar("ChInmediato");
    ventanas.archivoFiltros = [&](NucleoCubrirQuin&, int, TFiltrOpc& o) {
        Excluir(o, 12, 0);
        return 1;
    };
    const auto filtradas = e->ApuestasFiltradas;
    e->Pulsar("BtCargar");
    EXPECT_EQ(e->ApuestasFiltradas, filtradas);
    EXPECT_TRUE(Hab(*e, "BtGenerar"));
}

} // namespace
} // namespace brovena::prueba
