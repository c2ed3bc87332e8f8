// The Quinigol editor's view and scrutiny modes through its headless core:
// walking the saved bets, deleting one, the saved reduced bet, the result
// boxes, hits and categories, "On Line" and the winnings against the test
// service, leaving scrutiny, and the match comparison of cover mode.
#include "FixturasQuiniGol.h"
#include "VentanaGuardadas.h"

#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "editor/quiniela/VentanasFila.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "editor/quinigol/GeneracionQuiniGol.h"
#include "platform/Ajustes.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"
#include "service/ServicioPrueba.h"
#include "support/FixturaTemporada.h"
#include "support/LimiteFifo.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

using namespace brovena;
using namespace brovena::prueba;

// The screen, with the links opened and the winnings asked for.
struct EntornoVer : EntornoRegistrado {
    std::vector<std::string> enlaces;
    std::vector<std::array<std::uint32_t, 36>> ganancias;
    bool AbrirEnlace(const std::string& url) override
    {
        enlaces.push_back(url);
        return true;
    }
    void GananciasQuiniGol(const std::uint32_t* a, std::uint8_t, std::uint8_t, int, int) override
    {
        std::array<std::uint32_t, 36> t{};
        std::copy(a, a + 36, t.begin());
        ganancias.push_back(t);
    }
};

// Goals of twelve slots as characters '0'-'3' (one per slot), or the goal
// sets of a multiple ("01" = goals 0 and 1).
using Columna12 = std::string;

class QuiniGolVer : public ConEditorQG {
protected:
    static GolesQG Goles(const std::array<std::string, 12>& goles)
    {
        GolesQG g{};
        for (int t = 1; t <= 12; ++t)
            for (char c : goles[std::size_t(t - 1)])
                g[std::size_t(t)] |= std::uint8_t(1u << (c - '0'));
        return g;
    }
    template <class Apuesta>
    static void Marcar(Apuesta& a, const std::array<std::string, 12>& goles)
    {
        for (int t = 1; t <= 12; ++t) {
            const std::size_t n = goles[std::size_t(t - 1)].size();
            for (char c : goles[std::size_t(t - 1)]) {
                if (t % 2)
                    a.MarcarLocal(short((t + 1) / 2), 1, short(c - '0'));
                else
                    a.MarcarVisitante(short((t + 1) / 2), 1, short(c - '0'));
            }
            if (n == 2)
                a.SumarDoble();
            else if (n == 3)
                a.SumarTriple();
            else if (n == 4)
                a.SumarCuadruple();
        }
    }
    // A multiple bet with its developed list.
    static void GuardarMultiple(const std::array<std::string, 12>& goles)
    {
        TQuiniGolM m(15, 7);
        Marcar(m, goles);
        auto lista = DesarrollarMultipleQG(Goles(goles));
        m.SetApuestas(lista->UltimaFila());
        m.PonerApuestasQG(lista.get());
        ASSERT_GT(m.GuardarQuiniGolM(), 0);
    }
    // A reduced bet: the list given, with the level flag (0 = a direct list),
    // every result its goals give chosen (the list is made from them).
    static void GuardarReducida(const std::array<std::string, 12>& goles, MTApuestasQG& lista, int nivel)
    {
        TQuiniGolR r(15, 7);
        Marcar(r, goles);
        for (int m = 1; m <= 6; ++m)
            for (char a : goles[std::size_t(2 * m - 2)])
                for (char b : goles[std::size_t(2 * m - 1)])
                    r.MarcarResultado(char(m), char(4 * (a - '0') + (b - '0')));
        if (nivel == 3)
            r.MarcarAl3();
        r.SetApuestas(lista.UltimaFila());
        r.PonerApuestasQG(&lista);
        ASSERT_GT(r.GuardarQuiniGolR(), 0);
    }
    // Goal 0 for every slot.
    static std::array<std::string, 12> Uno()
    {
        std::array<std::string, 12> g;
        g.fill("0");
        return g;
    }
    void PonerResultados(const std::string& doce)
    {
        char pares[14];
        pares[0] = pares[1] = 'n';
        for (int i = 0; i < 12; ++i)
            pares[2 + i] = doce[std::size_t(i)];
        TBDQuiniGol base(15, 7);
        ASSERT_TRUE(base.SetResultados(pares));
    }
    std::unique_ptr<NucleoCubrirQuiniG> AbrirVer(std::uint8_t modo)
    {
        auto n = std::make_unique<NucleoCubrirQuiniG>(&ver);
        n->CrearVer(15, 7, modo, 500, 100);
        n->FormShow();
        n->FormActivate();
        return n;
    }
    static std::string Titulo(const NucleoCubrirQuiniG& e) { return e.C("GQuiniGol").titulo; }
    static bool Habilitado(const NucleoCubrirQuiniG& e, const char* n) { return e.C(n).habilitado; }
    static bool Visible(const NucleoCubrirQuiniG& e, const char* n) { return e.C(n).visible; }
    static void Teclear(NucleoCubrirQuiniG& e, int n, const std::string& teclas)
    {
        for (char c : teclas)
            e.EResult1KeyPress(n, c);
    }

    EntornoVer ver;
};

// ------------------------------------------------------------ the walk

TEST_F(QuiniGolVer, ViewWalksSimpleMultipleAndReducedBetsBothWays)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111", "222222222222"});
    GuardarMultiple({"01", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2"});
    auto lista = DesarrollarMultipleQG(Goles(Uno()));
    GuardarReducida(Uno(), *lista, 0);
    GuardarReducida(Uno(), *lista, 0);
    // A stray file of letter D is no bet of this editor.
    entorno.Escribir("Dat/T15/QuG1507D01.prq", std::string(20, 'x'));

    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    EXPECT_EQ(e->NumGuardadas[0], 5);
    EXPECT_EQ(e->C("LNQui").titulo, "QUINIGOL   NUMERO :  07");
    EXPECT_GE(ver.quitados, 1) << "the first bet shown removes the click filter";
    const std::vector<std::string> orden = {"  S E N C I L L A   ( 1 / 2 )  ", "  S E N C I L L A   ( 2 / 2 )  ",
                                            "  M U L T I P L E  ( 1 / 1 )  ", "  R E D U C I D O   ( 1 / 2 )  ",
                                            "  R E D U C I D O   ( 2 / 2 )  "};
    std::vector<std::string> vistos{Titulo(*e)};
    EXPECT_FALSE(Habilitado(*e, "BotPrimera"));
    EXPECT_FALSE(Habilitado(*e, "BotAnterior"));
    EXPECT_TRUE(Habilitado(*e, "BotSiguiente"));
    for (int i = 1; i < 5; ++i) {
        e->Pulsar("BotSiguiente");
        vistos.push_back(Titulo(*e));
    }
    EXPECT_EQ(vistos, orden);
    EXPECT_FALSE(Habilitado(*e, "BotSiguiente"));
    EXPECT_FALSE(Habilitado(*e, "BotUltima"));
    EXPECT_TRUE(Habilitado(*e, "BotAnterior"));
    // The second simple bet shows its two columns; the multiple its goals.
    std::vector<std::string> atras{Titulo(*e)};
    for (int i = 1; i < 5; ++i) {
        e->Pulsar("BotAnterior");
        atras.insert(atras.begin(), Titulo(*e));
        if (i == 3) {
            EXPECT_TRUE(e->Gol(1, 1, 1).EstaSeleccionada());
            EXPECT_TRUE(e->Gol(1, 2, 2).EstaSeleccionada());
        }
        if (i == 2) {
            EXPECT_TRUE(e->Gol(1, 1, 0).EstaSeleccionada());
            EXPECT_TRUE(e->Gol(1, 1, 1).EstaSeleccionada());
            EXPECT_TRUE(e->Doble(1).EstaSeleccionada()) << "one double";
        }
    }
    EXPECT_EQ(atras, orden);
    e->Pulsar("BotUltima");
    EXPECT_EQ(Titulo(*e), orden.back());
    e->Pulsar("BotPrimera");
    EXPECT_EQ(Titulo(*e), orden.front());
}

TEST_F(QuiniGolVer, OneBetHidesTheArrowsAndTwoDigitMatchdaysKeepTheirDigits)
{
    auto lista = DesarrollarMultipleQG(Goles(Uno()));
    GuardarReducida(Uno(), *lista, 0);
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    EXPECT_FALSE(Visible(*e, "BarrArrow"));
    EXPECT_EQ(Titulo(*e), "  R E D U C I D O   ( 1 / 1 )  ");

    entorno.Escribir("Dat/T15/QuG1512.prq", ArchivoJornadaQG());
    TQuiniGolS s(15, 12);
    s.SetApuestas(1);
    ASSERT_GT(s.GuardarQuiniGolS(), 0);
    NucleoCubrirQuiniG f(&ver);
    f.CrearVer(15, 12, NucleoCubrirQuiniG::ModoVer, 500, 100);
    f.FormShow();
    EXPECT_EQ(f.C("LNQui").titulo, "QUINIGOL   NUMERO :  12");
}

// Whatever stands under the name of simple bet 01 (a folder, a dangling
// link, a FIFO), the walk reaches the bets after it, nothing waits, and a
// deletion behind the gap renumbers only what follows it.
TEST_F(QuiniGolVer, AGapInTheBetFilesHidesNoBetAndHangsNothing)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    GuardarSencilla({"222222222222"});
    const std::string s01 = entorno.Ruta("Dat/T15/QuG1507S01.prq");
    for (int dano = 0; dano < 3; ++dano) {
        std::filesystem::remove_all(s01);
        if (dano == 0)
            std::filesystem::create_directory(s01);
        else if (dano == 1)
            std::filesystem::create_symlink(s01 + ".nada", s01);
        else
            ASSERT_TRUE(CrearFifo(s01));
        LimiteFifo limite({s01});
        auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
        EXPECT_EQ(e->NumGuardadas[0], 2) << dano;
        EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 1 / 2 )  ");
        EXPECT_TRUE(e->Gol(1, 1, 1).EstaSeleccionada()) << "S02 first";
        e->Pulsar("BotSiguiente");
        EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 2 / 2 )  ");
        EXPECT_TRUE(e->Gol(1, 1, 2).EstaSeleccionada()) << "then S03";
        EXPECT_FALSE(limite.Vencido());
    }
    // S02 deleted: S03 comes down into its place, S01 stays what it was.
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    e->Pulsar("BtEliminar");
    EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 1 / 1 )  ");
    EXPECT_TRUE(e->Gol(1, 1, 2).EstaSeleccionada());
    EXPECT_TRUE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    EXPECT_FALSE(std::filesystem::exists(entorno.Ruta("Dat/T15/QuG1507S03.prq")));
    EXPECT_EQ(std::filesystem::symlink_status(s01).type(), std::filesystem::file_type::fifo);

    // A new bet skips every name taken, whatever stands there.
    std::filesystem::create_directory(entorno.Ruta("Dat/T15/QuG1507S03.prq"));
    TQuiniGolS n(15, 7);
    EXPECT_EQ(n.GuardarQuiniGolS(), 4);
}

// A damaged simple bet 01 (random bytes, an impossible count) is walked as the
// empty bet with no count of its own; the bets after it show as before and
// no byte on disk changes.
TEST_F(QuiniGolVer, ADamagedSimpleBetIsShownEmptyAndTheOthersAsBefore)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111", "222222222222"});
    const std::string s01 = "Dat/T15/QuG1507S01.prq";
    const auto sano = entorno.Leer(s01);
    for (int dano = 0; dano < 2; ++dano) {
        auto b = sano;
        if (dano == 0)
            PonerI32(b, 1152, 0x7FFFFFFF);
        else
            for (std::size_t i = 0; i < b.size(); ++i)
                b[i] = std::uint8_t(i * 2654435761u >> 13);
        entorno.Escribir(s01, b);
        const auto s02 = entorno.Leer("Dat/T15/QuG1507S02.prq");
        for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
            auto e = AbrirVer(modo);
            EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 1 / 2 )  ") << dano;
            for (int g = 0; g < 4; ++g)
                EXPECT_FALSE(e->Gol(1, 1, g).EstaSeleccionada()) << dano << " goal " << g;
            EXPECT_EQ(e->C("LApuestas").titulo, "0") << dano;
            e->Pulsar("BotSiguiente");
            EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 2 / 2 )  ");
            EXPECT_TRUE(e->Gol(1, 1, 1).EstaSeleccionada());
            EXPECT_TRUE(e->Gol(1, 2, 2).EstaSeleccionada());
            EXPECT_EQ(e->C("LApuestas").titulo, "2");
        }
        EXPECT_EQ(entorno.Leer(s01), b);
        EXPECT_EQ(entorno.Leer("Dat/T15/QuG1507S02.prq"), s02);
    }
}

// ------------------------------------------------------------ deleting

TEST_F(QuiniGolVer, DeletingInTheMiddleAtTheEndAndTheOnlyBet)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    GuardarSencilla({"222222222222"});
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    e->Pulsar("BotSiguiente");
    e->Pulsar("BtEliminar");
    // The third bet took number 2 and shows in its place.
    EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 2 / 2 )  ");
    EXPECT_TRUE(e->Gol(1, 1, 2).EstaSeleccionada());
    EXPECT_TRUE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    EXPECT_FALSE(entorno.Existe("Dat/T15/QuG1507S03.prq"));
    EXPECT_EQ(e->NumGuardadas[0], 2);

    e->Pulsar("BtEliminar"); // the last: the one before shows
    EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 1 / 1 )  ");
    EXPECT_FALSE(Visible(*e, "BarrArrow"));
    EXPECT_FALSE(e->Cerrado);

    e->Pulsar("BtEliminar"); // the only one: the editor closes with Cancel
    EXPECT_TRUE(e->Cerrado);
    EXPECT_EQ(e->ResultadoModal, 2);
    EXPECT_FALSE(entorno.Existe("Dat/T15/QuG1507S01.prq"));
    // Each deletion was asked first (the recorder answers yes), and only that.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>(3, kPreguntaEliminarApuesta));
}

TEST_F(QuiniGolVer, EliminarInOneCopyNeverDeletesTheBetAnotherCopyPutInItsPlace)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    const std::vector<std::uint8_t> segunda = entorno.Leer("Dat/T15/QuG1507S02.prq");
    // Two editors on the same folder, both showing S01; the other deletes it.
    auto una = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    auto otra = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    otra->Pulsar("BtEliminar");
    ASSERT_EQ(entorno.Leer("Dat/T15/QuG1507S01.prq"), segunda);

    mensajes.mensajes.clear();
    una->Pulsar("BtEliminar");
    EXPECT_EQ(entorno.Leer("Dat/T15/QuG1507S01.prq"), segunda) << "the bet the other copy moved in stays";
    ASSERT_EQ(mensajes.mensajes.size(), 2u) << "the question, then why nothing was deleted";
    EXPECT_EQ(mensajes.mensajes[1].tipo, TipoMensaje::Error);
    EXPECT_NE(mensajes.mensajes[1].texto.find("QuG1507S01.prq ya no es la que se muestra"), std::string::npos)
        << mensajes.mensajes[1].texto;
    EXPECT_EQ(una->NumGuardadas[0], 2) << "its counts stay as they were";
    EXPECT_EQ(Titulo(*una), "  S E N C I L L A   ( 1 / 2 )  ");
    EXPECT_FALSE(una->Cerrado);
}

TEST_F(QuiniGolVer, ADeletionThatFailsChangesNothing)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    const auto antes = e->NumGuardadasTipo;
    PonerPruebaRenombrar([](const std::string&, const std::string&) { return false; });
    e->Pulsar("BtEliminar");
    PonerPruebaRenombrar(nullptr);
    ASSERT_EQ(mensajes.mensajes.size(), 2u) << "the question, then the failure";
    EXPECT_EQ(mensajes.mensajes[1].tipo, TipoMensaje::Error);
    EXPECT_EQ(e->NumGuardadas[0], 2);
    EXPECT_EQ(e->NumGuardadasTipo, antes);
    EXPECT_EQ(Titulo(*e), "  S E N C I L L A   ( 1 / 2 )  ");
    EXPECT_TRUE(entorno.Existe("Dat/T15/QuG1507S01.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    EXPECT_FALSE(e->Cerrado);
    EXPECT_EQ(e->Libre, 1);
}

// ------------------------------------------------------------ the saved reduced bet

TEST_F(QuiniGolVer, TheReducedViewShowsItsStoredLevelAndOwnsItsList)
{
    auto g = Uno();
    g[0] = "012";
    g[1] = "01";
    auto lista = DesarrollarMultipleQG(Goles(g)); // 6 bets
    lista->Truncar(4);
    GuardarReducida(g, *lista, 3);
    auto directa = DesarrollarMultipleQG(Goles(g));
    GuardarReducida(g, *directa, 0);
    GuardarSencilla({"000000000000"});

    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    e->Pulsar("BotSiguiente");
    EXPECT_EQ(Titulo(*e), "  R E D U C I D O   ( 1 / 2 )  ");
    EXPECT_TRUE(e->C("CReduc3").marcado);
    for (const char* n : {"CReduc5", "CReduc4", "CReduc2", "BtAl5", "BtAl4", "BtAl2"})
        EXPECT_FALSE(Habilitado(*e, n)) << n;
    EXPECT_EQ(e->NumApuestasReducidas, 4);
    EXPECT_EQ(e->NumApuestasLista, 4);
    // Its number of bets is read in the reduction group (the bet count below is hidden).
    EXPECT_TRUE(Visible(*e, "GDatAptCost"));
    EXPECT_EQ(e->C("LApuestas3").titulo, "4");
    ASSERT_TRUE(e->Apuestas);
    EXPECT_EQ(e->TareaBtImpresion, NucleoCubrirQuiniG::TareaImpresion::Apuestas);
    EXPECT_TRUE(e->Triple(1).EstaSeleccionada());
    EXPECT_TRUE(e->Doble(1).EstaSeleccionada());

    e->Pulsar("BotSiguiente");
    EXPECT_EQ(Titulo(*e), "  R E D U C I D O   ( 2 / 2 )  ");
    EXPECT_EQ(e->NumApuestas, 6);
    for (int k = 2; k <= 5; ++k) {
        EXPECT_FALSE(e->C("CReduc" + std::to_string(k)).marcado);
        EXPECT_FALSE(e->C("CReduc" + std::to_string(k)).habilitado);
    }
    // Apuestas opens the list view; its pages show the saved bets.
    e->Pulsar("BtImpresion");
    EXPECT_EQ(e->TipoQuiniela, 3);
    EXPECT_TRUE(e->Gol(1, 6, 2).EstaSeleccionada()) << "bet 6: local 2, visitor 1";
    EXPECT_TRUE(e->Gol(2, 6, 1).EstaSeleccionada());

    // Back to a simple bet: the reduced bet and its list are gone.
    e->Pulsar("BtBorrar"); // Volver
    e->Pulsar("BotPrimera");
    EXPECT_FALSE(e->Apuestas);
    EXPECT_FALSE(e->QuiniGolR);
}

// A saved list of a million bets takes its time to read: its progress shows
// as Generar's does, the bar in the panel of the list's bet moving up while
// the file is read, the window served at each step, and gone once it is read.
TEST_F(QuiniGolVer, ALongSavedListIsReadWithItsProgressShown)
{
    std::array<std::string, 12> g = Uno();
    for (int t = 0; t < 10; ++t)
        g[std::size_t(t)] = "0123"; // 16^5 bets
    auto lista = DesarrollarMultipleQG(Goles(g));
    ASSERT_EQ(lista->UltimaFila(), 1 << 20);
    GuardarReducida(g, *lista, 0);
    lista.reset();
    GuardarSencilla({"000000000000"});

    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    std::vector<int> vistas;
    std::set<std::string> paginas; // the page the bar stands on
    ver.alProcesar = [&] {
        if (e->C("PBTemp").visible && e->C("PanelReduSel").visible) {
            vistas.push_back(e->C("PBTemp").indice);
            paginas.insert(Titulo(*e));
        }
    };
    e->Pulsar("BotSiguiente");
    ver.alProcesar = nullptr;
    EXPECT_EQ(Titulo(*e), "  R E D U C I D O   ( 1 / 1 )  ");
    EXPECT_EQ(e->NumApuestas, 1 << 20);
    ASSERT_GE(vistas.size(), 10u) << "the bar shows and moves while the list is read";
    EXPECT_TRUE(std::is_sorted(vistas.begin(), vistas.end()));
    EXPECT_LT(vistas.front(), 10);
    EXPECT_EQ(vistas.back(), 100);
    EXPECT_EQ(paginas, std::set<std::string>{"  R E D U C I D O   ( 1 / 1 )  "}) << "not over the page shown before";
    EXPECT_FALSE(Visible(*e, "PBTemp"));
}

// Volver from the list of a saved direct list shows the bet as it was shown:
// no Generar to develop it again, and in scrutiny its hits still read.
TEST_F(QuiniGolVer, LeavingTheListShowsTheSavedListAsBefore)
{
    auto g = Uno();
    g[0] = "012";
    g[1] = "01";
    auto directa = DesarrollarMultipleQG(Goles(g));
    GuardarReducida(g, *directa, 0);
    PonerResultados("000000000000");
    for (const std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
        SCOPED_TRACE(int(modo));
        auto e = AbrirVer(modo);
        ASSERT_EQ(e->TipoQuiniela, 3);
        if (modo == NucleoCubrirQuiniG::ModoEscrutinio)
            e->Pulsar("BtGuardar"); // Calcular: the hits open the list
        const bool hits = e->C("LECostAcrt").visible;
        const std::string cuenta = e->C("LECostAcrt").titulo;
        EXPECT_EQ(hits, modo == NucleoCubrirQuiniG::ModoEscrutinio);
        EXPECT_FALSE(Visible(*e, "BtGenerar"));
        e->Pulsar("BtImpresion");
        ASSERT_EQ(e->TareaBtBorrar, NucleoCubrirQuiniG::TareaBorrar::Volver);
        e->Pulsar("BtBorrar");
        EXPECT_FALSE(Visible(*e, "BtGenerar"));
        EXPECT_EQ(Visible(*e, "LECostAcrt"), hits);
        EXPECT_EQ(Habilitado(*e, "Label35"), hits);
        if (hits)
            EXPECT_EQ(e->C("LECostAcrt").titulo, cuenta);
    }
}

// A reduced file of random bytes is the empty bet in view and scrutiny:
// nothing of its bytes is marked or counted, and there is nothing to page,
// print or win.
TEST_F(QuiniGolVer, AReducedFileOfRandomBytesIsShownAndCountedAsTheEmptyBet)
{
    std::vector<std::uint8_t> ruido(300);
    for (std::size_t i = 0; i < ruido.size(); ++i)
        ruido[i] = std::uint8_t((i * 2654435761u >> 13) | 1);
    entorno.Escribir("Dat/T15/QuG1507R01.prq", ruido);
    PonerResultados("000000000000");
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
        mensajes.mensajes.clear();
        auto e = AbrirVer(modo);
        e->FormActivate();
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No se ha podido leer la apuesta guardada QuG1507R01.prq.."});
        EXPECT_FALSE(e->Apuestas);
        int marcados = 0;
        for (int t = 1; t <= 12; ++t)
            for (int g = 0; g < 4; ++g)
                marcados += e->Gol(t, 1, g).EstaSeleccionada();
        EXPECT_EQ(marcados, 0) << int(modo);
        int elegidos = 0; // the exact results of FILTRAR SIGNOS
        for (int m = 1; m <= 6; ++m)
            for (int i = 0; i < 16; ++i)
                elegidos += e->Resultado(i, m).EstaSeleccionada();
        EXPECT_EQ(elegidos, 0) << int(modo);
        EXPECT_FALSE(Habilitado(*e, "BtImpresion")) << int(modo);
        if (modo == NucleoCubrirQuiniG::ModoEscrutinio) {
            EXPECT_FALSE(Habilitado(*e, "BtPremios"));
            EXPECT_NE(e->C("LECostAcrt").titulo, "6");
            EXPECT_FALSE(Habilitado(*e, "BtGuardar")) << "Calcular has nothing to count";
        }
    }
}

// The message of a damaged bet comes over that bet's own (empty) page: the
// screen has shown it before the box opens.
TEST_F(QuiniGolVer, TheMessageOfADamagedBetStandsOverItsOwnPage)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    GuardarSencilla({"222222222222"});
    entorno.Escribir("Dat/T15/QuG1507S02.prq", std::vector<std::uint8_t>(1156, 0));
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    ASSERT_EQ(Titulo(*e), "  S E N C I L L A   ( 1 / 3 )  ");
    // What the screen shows is what it showed at its last update.
    std::string pantalla = Titulo(*e);
    ver.alProcesar = [&] { pantalla = Titulo(*e); };
    struct Caja : Notificador {
        const std::string* pantalla = nullptr;
        std::vector<std::pair<std::string, std::string>> vistas; // message, page under it
        bool Mostrar(const Mensaje& m) override
        {
            vistas.emplace_back(m.texto, *pantalla);
            return true;
        }
    } caja;
    caja.pantalla = &pantalla;
    PonerNotificador(&caja);
    e->Pulsar("BotSiguiente");
    PonerNotificador(&mensajes);
    ver.alProcesar = nullptr;
    ASSERT_EQ(caja.vistas.size(), 1u);
    EXPECT_EQ(caja.vistas[0].first, "No se ha podido leer la apuesta guardada QuG1507S02.prq..");
    EXPECT_EQ(caja.vistas[0].second, "  S E N C I L L A   ( 2 / 3 )  ");
}

// The count-and-cost group belongs to a reduced bet with a level: the
// direct list after it does not keep it on screen.
TEST_F(QuiniGolVer, ADirectListAfterAReducedBetWithALevelHasNoCountGroup)
{
    auto lista = DesarrollarMultipleQG(Goles(Uno()));
    GuardarReducida(Uno(), *lista, 3);
    GuardarReducida(Uno(), *lista, 0);
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
        auto e = AbrirVer(modo);
        EXPECT_TRUE(Visible(*e, "GDatAptCost")) << int(modo);
        e->Pulsar("BotSiguiente");
        EXPECT_EQ(e->NumGuardadasTipo[2][1], 2);
        EXPECT_FALSE(Visible(*e, "GDatAptCost")) << int(modo);
        e->Pulsar("BotAnterior");
        EXPECT_TRUE(Visible(*e, "GDatAptCost")) << int(modo);
    }
}

TEST_F(QuiniGolVer, AReducedFileThatDoesNotReadGivesNoList)
{
    auto lista = DesarrollarMultipleQG(Goles(Uno()));
    GuardarReducida(Uno(), *lista, 0);
    auto d = entorno.Leer("Dat/T15/QuG1507R01.prq");
    d.resize(d.size() - 8);
    entorno.Escribir("Dat/T15/QuG1507R01.prq", d);
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
    EXPECT_FALSE(e->Apuestas);
    const int tipo = e->TipoQuiniela;
    e->Pulsar("BtImpresion"); // Aciertos: nothing without a list
    EXPECT_EQ(e->TipoQuiniela, tipo);
    EXPECT_EQ(e->Libre, 1);
}

// ------------------------------------------------------------ results and hits

TEST_F(QuiniGolVer, TheResultBoxesKeyRulesAndFocusWrap)
{
    GuardarSencilla({"000000000000"});
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
    for (int n = 1; n <= 12; ++n)
        ASSERT_TRUE(e->C("EResult" + std::to_string(n)).visible);

    Teclear(*e, 1, "mx");
    EXPECT_EQ(e->C("EResult1").titulo, "M") << "m shows M, anything else is swallowed";
    Teclear(*e, 1, "\r");
    EXPECT_EQ(e->Resultados[1][0], '3');
    EXPECT_FALSE(Visible(*e, "EResult1"));
    EXPECT_TRUE(Visible(*e, "LR1"));
    EXPECT_EQ(e->C("LR1").titulo, "M");
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult2"));

    Teclear(*e, 2, "12\r");
    EXPECT_EQ(e->Resultados[1][1], '2') << "a sign typed takes the place of the one held";
    EXPECT_FALSE(Visible(*e, "EResult2"));
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult3"));

    Teclear(*e, 3, "\r");
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult3")) << "Enter in an empty box stays";
    Teclear(*e, 3, "\t");
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult4")) << "Tab moves on";
    Teclear(*e, 4, "3\r");
    EXPECT_EQ(e->Resultados[2][1], '3') << "three goals is M";
    EXPECT_EQ(e->C("LR4").titulo, "M");

    EXPECT_TRUE(e->EResult1KeyDown(5, 37));
    Teclear(*e, 12, "0\r");
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult3")) << "box 12 wraps to the first open box";

    // A label click opens its box again and forgets that side.
    e->Pulsar("LR1");
    EXPECT_EQ(e->Resultados[1][0], 'n');
    EXPECT_TRUE(Visible(*e, "EResult1"));
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult1"));
}

TEST_F(QuiniGolVer, HitsOfASimpleBetByColumnAndCategory)
{
    // Results 0-0, 1-1, 2-2, M-M, 0-1, 1-0.
    const std::string oficial = "001122330110";
    std::vector<Columna12> columnas = {oficial, oficial, oficial, oficial, oficial, oficial};
    columnas[1][0] = '1';                     // 5 right
    columnas[2].replace(0, 4, "1100");        // 4
    columnas[3].replace(0, 6, "212121");      // 3
    columnas[4].replace(0, 8, "21212121");    // 2
    columnas[5].replace(0, 10, "2121212121"); // 1
    GuardarSencilla(columnas);
    PonerResultados(oficial);
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
    EXPECT_EQ(e->Aciertos, (std::array<std::uint32_t, 6>{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(e->C("LECostAcrt").titulo, "6");
    EXPECT_EQ(e->C("LEAcrT6").titulo, "1");
    EXPECT_EQ(e->C("Shape5").color, Rgb(0, 255, 255)) << "2 hits: aqua";
    EXPECT_EQ(e->C("Shape6").color, Rgb(255, 255, 255)) << "1 hit: white";
    EXPECT_TRUE(Habilitado(*e, "BtPremios"));
    EXPECT_TRUE(Visible(*e, "LR12"));

    // Five complete results: no prizes; the labels blank without any.
    e->Pulsar("LR12");
    EXPECT_FALSE(Habilitado(*e, "BtPremios"));
    EXPECT_EQ(e->NumResultados, 5);
    Teclear(*e, 12, "0\r");
    EXPECT_TRUE(Habilitado(*e, "BtPremios")) << "the sixth result enables the prizes";
    for (int n = 1; n <= 12; ++n)
        e->Pulsar("LR" + std::to_string(n));
    EXPECT_EQ(e->C("LECostAcrt").titulo, " ");
    EXPECT_EQ(e->C("LEAcrT3").titulo, " ");
}

TEST_F(QuiniGolVer, CalcularCountsAMultipleByCategoryAgainstItsBets)
{
    std::array<std::string, 12> g = Uno();
    g[0] = "012";
    g[3] = "13";
    g[6] = "0123";
    g[11] = "02";
    GuardarMultiple(g);
    const std::string oficial = "000100000000"; // match 2 is 0-1, the others 0-0
    PonerResultados(oficial);
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
    EXPECT_EQ(e->TareaBtGuardar, NucleoCubrirQuiniG::TareaGuardar::Calcular);
    EXPECT_TRUE(Habilitado(*e, "BtGuardar"));
    // A match half known keeps Calcular disabled.
    e->Pulsar("LR4");
    EXPECT_FALSE(Habilitado(*e, "BtGuardar"));
    Teclear(*e, 4, "1\r");
    EXPECT_TRUE(Habilitado(*e, "BtGuardar"));

    e->Pulsar("BtGuardar");
    // The count by hand over the developed bets.
    auto lista = DesarrollarMultipleQG(Goles(g));
    std::array<std::uint32_t, 6> cuenta{};
    for (std::int32_t i = 1; i <= lista->UltimaFila(); ++i) {
        int bien = 0;
        for (int m = 1; m <= 6; ++m)
            bien += lista->GetSigno(i, short(2 * m - 1)) == oficial[std::size_t(2 * m - 2)] &&
                    lista->GetSigno(i, short(2 * m)) == oficial[std::size_t(2 * m - 1)];
        if (bien >= 2)
            ++cuenta[std::size_t(6 - bien)];
    }
    EXPECT_EQ(e->Aciertos, cuenta);
    EXPECT_EQ(cuenta[0], 1u);
    EXPECT_TRUE(Visible(*e, "StringPrem"));
    EXPECT_EQ(e->C("StringPrem").textos.at(1).at(0), std::to_string(cuenta[0]));
    EXPECT_FALSE(Habilitado(*e, "BtGuardar"));
    EXPECT_EQ(NucleoCubrirQuiniG::DibujoCeldaPremios(1, "1").texto, Rgb(0, 0, 255));
    EXPECT_EQ(NucleoCubrirQuiniG::DibujoCeldaPremios(1, "0").fondo, Rgb(255, 255, 255));
}

// ------------------------------------------------------------ the service

class QuiniGolServicio : public QuiniGolVer {
protected:
    static std::string Base(int jornadas, int jornada, const std::string& doce)
    {
        std::string b(1 + 14 * std::size_t(jornadas), 'n');
        b[0] = char(jornadas);
        if (jornada >= 1)
            b.replace(1 + 14 * std::size_t(jornada - 1) + 2, 12, doce);
        return b;
    }
    static std::string PremiosQG()
    {
        std::string x = "<?xml version=\"1.0\"?>\n<Premios>";
        for (int k = 0; k < 6; ++k)
            x += "<C><A>" + std::to_string(k) + "</A><P>10,50</P></C>";
        return x + "</Premios>\n";
    }
    std::string Local(const std::string& relativa)
    {
        const auto d = entorno.Leer(relativa);
        return std::string(d.begin(), d.end());
    }
};

TEST_F(QuiniGolServicio, OnLineFindsTheResultsAndOpensOnlyAnAcceptedLink)
{
    ServicioPrueba servicio;
    servicio.EscribirAjustes();
    Registro(true).EscribirCadena(ajustes::DEUrl, "http://resultados.invalid/qg");
    GuardarSencilla({"001122330110"});
    servicio.Escribir("public_ftp/NewDatos/Dat/T15/BDQuiG15.prq", Base(8, 7, "001122330110"));
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
    e->Pulsar("BtOnLine");
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos()[0];
    EXPECT_EQ(ver.enlaces, (std::vector<std::string>{"http://resultados.invalid/qg"}));
    EXPECT_EQ(Local("Dat/T15/BDQuiG15.prq"), Base(8, 7, "001122330110"));
    EXPECT_EQ(e->ResultadosGuardados, 1);
    EXPECT_EQ(e->Resultados[3], (std::array<char, 2>{'2', '2'}));
    EXPECT_EQ(e->ResultadosOficiales, e->Resultados);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "6");
    EXPECT_TRUE(Habilitado(*e, "BtPremios"));
    EXPECT_EQ(e->Libre, 1);

    // A link that is no web address is not opened.
    Registro(true).EscribirCadena(ajustes::DEUrl, "file:///etc/passwd");
    ver.enlaces.clear();
    e->Pulsar("BtOnLine");
    EXPECT_TRUE(ver.enlaces.empty());
}

TEST_F(QuiniGolServicio, NoMatchdayACutTransferAndOffline)
{
    ServicioPrueba servicio;
    servicio.EscribirAjustes();
    GuardarSencilla({"001122330110"});
    PonerResultados("111111111111");
    const std::string antes = Local("Dat/T15/BDQuiG15.prq");

    // A base without matchday 7: the warning, every result unknown.
    servicio.Escribir("public_ftp/NewDatos/Dat/T15/BDQuiG15.prq", Base(5, 3, "000000000000"));
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
    e->Pulsar("BtOnLine");
    ASSERT_EQ(mensajes.Textos(), (std::vector<std::string>{"Aun NO hay Resultados"}));
    EXPECT_EQ(e->Resultados[1], (std::array<char, 2>{'n', 'n'}));
    EXPECT_EQ(e->ResultadosGuardados, 0);

    // A transfer cut half way leaves the local base byte for byte.
    entorno.Escribir("Dat/T15/BDQuiG15.prq", antes);
    servicio.Escribir("public_ftp/NewDatos/Dat/T15/BDQuiG15.prq", Base(8, 7, "222222222222"));
    servicio.Configurar(R"({"cortar": ["BDQuiG15.prq"]})");
    mensajes.mensajes.clear();
    e->Pulsar("BtOnLine");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Se ha producido un error en la conexion.."}));
    EXPECT_EQ(Local("Dat/T15/BDQuiG15.prq"), antes);
    EXPECT_EQ(e->Libre, 1);

    // A file that is no base is refused the same way.
    servicio.Configurar(R"({"cortar": []})");
    servicio.Escribir("public_ftp/NewDatos/Dat/T15/BDQuiG15.prq", "no es una base");
    mensajes.mensajes.clear();
    e->Pulsar("BtOnLine");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Se ha producido un error en la conexion.."}));
    EXPECT_EQ(Local("Dat/T15/BDQuiG15.prq"), antes);

    PonerPruebaConexion([] { return false; });
    mensajes.mensajes.clear();
    e->Pulsar("BtOnLine");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Parece que el Pc no esta conectado a internet.."}));
}

TEST_F(QuiniGolServicio, WinningsOfAMultipleFromADownloadedPrizeFile)
{
    ServicioPrueba servicio;
    servicio.EscribirAjustes();
    Registro(true).EscribirCadena(ajustes::DPUrl, "https://premios.invalid/");
    // One bet of six right and two of four: match 1 goals 0 and 1 on both
    // sides, match 2 right; matches 3-6 right.
    std::array<std::string, 12> g = Uno();
    g[0] = "01";
    GuardarMultiple(g); // bets 0-0 (6 right) and 1-0 (5 right)
    PonerResultados("000000000000");
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);

    // Not published yet.
    e->Pulsar("BtPremios");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Aun no hay datos sobre importe de los premios.."}));
    EXPECT_TRUE(ver.ganancias.empty());
    EXPECT_EQ(ver.enlaces, (std::vector<std::string>{"https://premios.invalid/"}));

    // Published but damaged: nothing lands, and the player is told.
    servicio.Escribir("public_ftp/NewDatos/Dat/T15/PreTQG15J07.xml", PremiosQG().substr(0, 60));
    mensajes.mensajes.clear();
    e->Pulsar("BtPremios");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"El importe de los premios que ha llegado del servicio "
                                                           "(PreTQG15J07.xml) no se puede leer; no se ha guardado.."}));
    EXPECT_TRUE(ver.ganancias.empty());
    EXPECT_FALSE(entorno.Existe("Dat/T15/PreTQG15J07.xml"));

    servicio.Escribir("public_ftp/NewDatos/Dat/T15/PreTQG15J07.xml", PremiosQG());
    mensajes.mensajes.clear();
    e->Pulsar("BtPremios");
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos()[0];
    ASSERT_EQ(ver.ganancias.size(), 1u);
    EXPECT_EQ(ver.ganancias[0][0], 1u);
    EXPECT_EQ(ver.ganancias[0][6], 1u);
    EXPECT_EQ(ver.ganancias[0][12], 0u);
    EXPECT_TRUE(Visible(*e, "StringPrem")) << "the categories were counted on the way";

    // Present now: offline, the winnings come without a message or a link.
    PonerPruebaConexion([] { return false; });
    ver.enlaces.clear();
    e->Pulsar("BtPremios");
    EXPECT_EQ(ver.ganancias.size(), 2u);
    EXPECT_TRUE(ver.enlaces.empty());
    EXPECT_TRUE(mensajes.mensajes.empty());
}

// ------------------------------------------------------------ leaving scrutiny

TEST_F(QuiniGolVer, LeavingScrutinyStoresChangedResults)
{
    GuardarSencilla({"001122330110"});
    PonerResultados("0011223301nn");
    {
        // Only the local goals of a match without a result: half a result
        // is none, so nothing changed and nothing is asked.
        auto e = AbrirVer(NucleoCubrirQuiniG::ModoEscrutinio);
        Teclear(*e, 11, "2\r");
        EXPECT_EQ(e->Resultados[6][0], '2');
        e->Pulsar("BtSalir");
        EXPECT_TRUE(mensajes.mensajes.empty());
        EXPECT_EQ(e->ResultadoModal, 2);
    }
    // Matchday 9, beyond the stored ones: OK stores it and the base grows.
    entorno.Escribir("Dat/T15/QuG1509.prq", ArchivoJornadaQG());
    TQuiniGolS s(15, 9);
    s.SetApuestas(1);
    ASSERT_GT(s.GuardarQuiniGolS(), 0);
    NucleoCubrirQuiniG e(&ver);
    e.CrearVer(15, 9, NucleoCubrirQuiniG::ModoEscrutinio, 500, 100);
    e.FormShow();
    Teclear(e, 1, "2\r");
    Teclear(e, 2, "1\r");
    e.Pulsar("BtSalir");
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Los Resultados han variado, quiere Guardarlos?"}));
    EXPECT_EQ(e.ResultadoModal, 1);
    const TBDQuiniGol base(15, 9);
    EXPECT_EQ(base.NumJornadas(), 9);
    EXPECT_EQ(base.GetResultado(1, 0), '2');
    EXPECT_EQ(base.GetResultado(1, 1), '1');
    EXPECT_EQ(TBDQuiniGol(15, 7).GetResultado(3, 0), '2') << "the other matchdays stay";
}

// ------------------------------------------------------------ the match comparison

struct ComparacionElegida : VentanasFilaQuin {
    std::vector<PeticionComparativaQG> peticiones;
    std::vector<MarcadorPleno> recibidos;
    int local = -1, visitante = -1; // the score picked; -1 none
    int CompararQG(const PeticionComparativaQG& p, MarcadorPleno& m) override
    {
        peticiones.push_back(p);
        recibidos.push_back(m);
        if (local >= 0) {
            m = {};
            m[std::size_t(local)][std::size_t(visitante)] = 1;
        }
        return 1;
    }
};

TEST_F(QuiniGolVer, TheComparisonHandsColumnOneAndTakesThePickedScoreBack)
{
    auto e = Abrir();
    ComparacionElegida v;
    v.local = v.visitante = 0;
    e->PonerVentanasFila(&v);
    e->R0720Click(3, 1, 1);
    e->R0720Click(4, 1, 2);
    e->Pulsar("Encuentro2");
    ASSERT_EQ(v.peticiones.size(), 1u);
    EXPECT_EQ(v.peticiones[0].fila, 2);
    MarcadorPleno esperado{};
    esperado[1][2] = 1;
    EXPECT_EQ(v.recibidos[0], esperado);
    EXPECT_EQ(v.peticiones[0].temporada, 14) << "league 1 without a season file: the season before";
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(e->Gol(3, 1, g).EstaSeleccionada(), g == 0);
        EXPECT_EQ(e->Gol(4, 1, g).EstaSeleccionada(), g == 0);
        EXPECT_EQ((*e->Marcas)[3][std::size_t(g + 1)], g == 0 ? 1 : 0);
    }

    // Multiple: 0 and 1 against 2; picking 2-2 makes the local team a triple.
    e->Pulsar("LMultiple");
    e->R0720Click(1, 1, 0);
    e->R0720Click(1, 1, 1);
    e->R0720Click(2, 1, 2);
    v.local = v.visitante = 2;
    e->Pulsar("Encuentro1");
    MarcadorPleno dos{};
    dos[0][2] = dos[1][2] = 1;
    EXPECT_EQ(v.recibidos.back(), dos);
    EXPECT_TRUE(e->Gol(1, 1, 2).EstaSeleccionada());
    EXPECT_TRUE(e->Triple(1).EstaSeleccionada());

    // No comparison in view mode.
    GuardarSencilla({"000000000000"});
    auto f = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    f->PonerVentanasFila(&v);
    f->EncuentroClick(1);
    EXPECT_EQ(v.peticiones.size(), 2u);
}

TEST_F(QuiniGolVer, TheComparisonSeasonRule)
{
    PartidoQuiniGol p;
    p.Liga = 0;
    p.Desplazamiento = 101;
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 12), 13) << "no league: s0 itself";
    p.Liga = 1;
    p.Division = 4;
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 12), 12) << "no division: the season before s0";
    p.Division = 1;
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 12), 12) << "no season file for 13";
    // Season 13 of league 1 has a played matchday in its first division only.
    DivisionLiga d1{{"A", "B"}, {}, {}, 0xFFFF, {0, 1}};
    GuardarTemporada(entorno, 1, 13, ArchivoTemporada(13, d1, DivisionLiga{}));
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 12), 13);
    p.Division = 2;
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 12), 12);
    p.Division = 1;
    p.Desplazamiento = 0;
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 13), 13);
    DivisionLiga sin{{"A", "B"}, {}, {}, 0xFFFF, {}};
    GuardarTemporada(entorno, 2, 13, ArchivoTemporada(13, sin, DivisionLiga{}));
    p.Liga = 2;
    EXPECT_EQ(NucleoCubrirQuiniG::TemporadaComparativa(p, 13), 12) << "nothing played yet";
}

} // namespace

// Whatever damage a saved bet file 01 of a letter takes (cut short, random
// bytes, empty, a count it cannot hold, a folder, a FIFO, a dangling link, no
// read permission), the view and scrutiny tell the player its name once for
// the matchday, however often the walk passes it; a sound folder tells nothing.
TEST_F(QuiniGolVer, ADamagedSavedBetIsToldOnceByItsName)
{
    namespace fs = std::filesystem;
    enum class Dano { Corto, Aleatorio, Vacio, Ceros, CuentaMaxima, CuentaNegativa, CuentaDeMas, Carpeta, Fifo, Enlace, SinPermiso };
    const struct {
        Dano dano;
        const char* nombre;
    } danos[] = {{Dano::Corto, "short"},           {Dano::Aleatorio, "random"},
                 {Dano::Vacio, "empty"},           {Dano::Ceros, "every byte 0"},
                 {Dano::CuentaMaxima, "count 2^31-1"},
                 {Dano::CuentaNegativa, "count -1"}, {Dano::CuentaDeMas, "count one too many"},
                 {Dano::Carpeta, "folder"},        {Dano::Fifo, "FIFO"},
                 {Dano::Enlace, "dangling link"},  {Dano::SinPermiso, "no read permission"}};
    // Where each letter's file keeps its number of bets.
    const std::pair<char, std::size_t> letras[] = {{'S', 1152}, {'M', 156}, {'R', 156}};

    auto lista = DesarrollarMultipleQG(Goles(Uno()));
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    GuardarMultiple({"01", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2"});
    GuardarMultiple({"12", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    GuardarReducida(Uno(), *lista, 0);
    GuardarReducida(Uno(), *lista, 0);
    const std::string carpeta = entorno.Ruta("Dat/T15"), sana = entorno.Ruta("Sana");
    fs::copy(carpeta, sana);

    // Every arrow forward from the first bet, then every arrow back.
    auto recorrer = [&](std::uint8_t modo) {
        mensajes.mensajes.clear();
        auto e = AbrirVer(modo);
        for (const char* flecha : {"BotSiguiente", "BotAnterior"})
            for (int i = 0; i < 8 && Visible(*e, "BarrArrow") && Habilitado(*e, flecha); ++i)
                e->Pulsar(flecha);
        e->FormActivate();
        return mensajes.Textos();
    };
    EXPECT_EQ(recorrer(NucleoCubrirQuiniG::ModoVer), std::vector<std::string>{}) << "sound files tell nothing";

    for (const auto& [letra, cuenta] : letras)
        for (const auto& d : danos) {
            const std::string nombre = std::string("QuG1507") + letra + "01.prq";
            SCOPED_TRACE(nombre + ": " + d.nombre);
            if (d.dano == Dano::SinPermiso && ::geteuid() == 0)
                continue; // whoever runs as root reads every file
            fs::remove_all(carpeta);
            fs::copy(sana, carpeta);
            const std::string ruta = carpeta + "/" + nombre;
            std::vector<std::uint8_t> b = entorno.Leer("Dat/T15/" + nombre);
            switch (d.dano) {
            case Dano::Corto: b.resize(b.size() / 2); break;
            case Dano::Aleatorio:
                for (std::size_t i = 0; i < b.size(); ++i)
                    b[i] = std::uint8_t(i * 2654435761u >> 13);
                break;
            case Dano::Vacio: b.clear(); break;
            case Dano::Ceros: std::fill(b.begin(), b.end(), 0); break;
            case Dano::CuentaMaxima: PonerI32(b, cuenta, 0x7FFFFFFF); break;
            case Dano::CuentaNegativa: PonerI32(b, cuenta, -1); break;
            case Dano::CuentaDeMas: PonerI32(b, cuenta, TomarI32(b, cuenta) + (letra == 'S' ? 5 : 1)); break;
            default: break;
            }
            if (d.dano <= Dano::CuentaDeMas) {
                entorno.Escribir("Dat/T15/" + nombre, b);
            } else {
                fs::remove(ruta);
                if (d.dano == Dano::Carpeta)
                    fs::create_directory(ruta);
                else if (d.dano == Dano::Fifo)
                    ASSERT_TRUE(CrearFifo(ruta));
                else if (d.dano == Dano::Enlace)
                    fs::create_symlink(ruta + ".nada", ruta);
                else {
                    entorno.Escribir("Dat/T15/" + nombre, b);
                    fs::permissions(ruta, fs::perms::none);
                }
            }
            LimiteFifo limite({ruta});
            for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio})
                EXPECT_EQ(recorrer(modo),
                          std::vector<std::string>{"No se ha podido leer la apuesta guardada " + nombre + ".."})
                    << int(modo);
            EXPECT_FALSE(limite.Vencido());
            std::error_code ec;
            fs::permissions(ruta, fs::perms::owner_all, fs::perm_options::add, ec);
        }
}

// No saved bet that reads (the only name is a folder): nothing to print,
// delete, count or win is offered.
TEST_F(QuiniGolVer, NoSavedBetThatReadsOffersNothingToActOn)
{
    std::filesystem::create_directories(entorno.Ruta("Dat/T15/QuG1507S01.prq"));
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
        auto e = AbrirVer(modo);
        ASSERT_EQ(e->NumGuardadas[0], 0);
        for (const char* m : {"BtImpresion", "BtEliminar", "BtPremios", "BtGuardar"})
            EXPECT_FALSE(Visible(*e, m) && Habilitado(*e, m)) << m << " in mode " << int(modo);
    }
}

// Two files that the walk leaves out are told in one message, at the opening.
TEST_F(QuiniGolVer, FilesLeftOutOfTheWalkAreToldTogether)
{
    GuardarSencilla({"000000000000"});
    std::filesystem::create_directories(entorno.Ruta("Dat/T15/QuG1507S02.prq"));
    std::filesystem::create_directories(entorno.Ruta("Dat/T15/QuG1507M01.prq"));
    auto e = AbrirVer(NucleoCubrirQuiniG::ModoVer);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No se han podido leer las apuestas guardadas "
                                                          "QuG1507S02.prq y QuG1507M01.prq.."});
}

namespace {

// The Quinigol editor's window over the saved bets, every job the overlay
// would open noted instead.
class QuiniGolVentana : public QuiniGolVer {
protected:
    QuiniGolVentana()
    {
        Trabajos().ImprimirQuiniGol = [this](QWidget*, const void*, std::uint8_t, std::int16_t, std::int16_t) {
            trabajos.push_back("ticket");
        };
        Trabajos().ImprimirListaQG = [this](QWidget*, const MTApuestasQG*, std::uint32_t, std::uint32_t, std::int16_t,
                                            std::int16_t, std::uint8_t) { trabajos.push_back("list"); };
        Trabajos().Ganancias = [this](QWidget*, const std::uint32_t*, std::uint8_t, std::uint8_t, bool, std::int16_t,
                                      std::int16_t) { trabajos.push_back("winnings"); };
    }
    ~QuiniGolVentana() override
    {
        Trabajos() = {};
        QuitarGanchoAplicacion();
    }
    std::unique_ptr<TFCubrirQuiniG> Abrir(std::uint8_t modo) { return AbrirGuardadas<TFCubrirQuiniG>(modo); }
    static void Clic(TFCubrirQuiniG& w, const char* nombre)
    {
        QWidget* c = w.Control(nombre);
        ASSERT_TRUE(c && c->isVisibleTo(&w) && c->isEnabled()) << nombre;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    }
    // The goal cells of the six columns, the exact results and the counters chosen.
    static std::vector<bool> Rejilla(const NucleoCubrirQuiniG& e)
    {
        std::vector<bool> r;
        for (int t = 1; t <= 12; ++t)
            for (int c = 1; c <= 6; ++c)
                for (int g = 0; g < 4; ++g)
                    r.push_back(e.Gol(t, c, g).EstaSeleccionada());
        for (int m = 1; m <= 6; ++m)
            for (int i = 0; i < 16; ++i)
                r.push_back(e.Resultado(i, m).EstaSeleccionada());
        for (int n = 1; n <= 12; ++n)
            for (const EstadoCasilla* c : {&e.Doble(n), &e.Triple(n), &e.Cuadruple(n)})
                r.push_back(c->EstaSeleccionada());
        return r;
    }
    // Three saved bets of the letter (a reduced bet with a level between two lists).
    void GuardarTres(char letra)
    {
        auto lista = DesarrollarMultipleQG(Goles(Uno()));
        for (int i = 0; i < 3; ++i) {
            if (letra == 'S')
                GuardarSencilla({"000000000000", "111111111111"});
            else if (letra == 'M')
                GuardarMultiple({"01", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2"});
            else
                GuardarReducida(Uno(), *lista, i == 1 ? 3 : 0);
        }
    }
    std::vector<std::string> trabajos;
};

} // namespace

// A saved Quinigol bet that does not read (300 random bytes, its size in
// zeros, cut to half, a count too many) is the empty bet in view and
// scrutiny, however the player reaches it: no goal, exact result or counter
// chosen, and every command that would act on it (Impresion or Apuestas, in
// scrutiny Aciertos, Calcular and the prizes) disabled, a click on it changing
// nothing; the sound bet between offers them again.
TEST_F(QuiniGolVentana, ADamagedBetOffersNothingThatActsOnItHoweverItIsReached)
{
    namespace fs = std::filesystem;
    // Where each letter's file keeps its number of bets, and one too many.
    const struct {
        char letra;
        std::size_t cuenta;
        int deMas;
    } letras[] = {{'S', 1152, 5}, {'M', 156, 1}, {'R', 156, 1}};
    enum class Dano { Ruido, Ceros, Mitad, CuentaDeMas };
    const std::pair<Dano, const char*> danos[] = {{Dano::Ruido, "300 random bytes"},
                                                  {Dano::Ceros, "its size in zeros"},
                                                  {Dano::Mitad, "cut to half"},
                                                  {Dano::CuentaDeMas, "a count too many"}};
    for (const auto& [letra, cuenta, deMas] : letras) {
        fs::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/QuG1507.prq", ArchivoJornadaQG());
        PonerResultados("000000000000"); // every result known: a bet that reads is counted and can win
        GuardarTres(letra);
        const std::string nombre = std::string("Dat/T15/QuG1507") + letra;
        const std::vector<std::uint8_t> sano = entorno.Leer(nombre + "01.prq");
        for (const auto& [dano, que] : danos) {
            std::vector<std::uint8_t> b = sano;
            switch (dano) {
            case Dano::Ruido:
                b.resize(300);
                for (std::size_t i = 0; i < b.size(); ++i)
                    b[i] = std::uint8_t((i * 2654435761u >> 13) | 1);
                break;
            case Dano::Ceros: std::fill(b.begin(), b.end(), std::uint8_t(0)); break;
            case Dano::Mitad: b.resize(b.size() / 2); break;
            case Dano::CuentaDeMas: PonerI32(b, cuenta, TomarI32(b, cuenta) + deMas); break;
            }
            entorno.Escribir(nombre + "01.prq", b);
            entorno.Escribir(nombre + "03.prq", b);
            for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
                const bool escrutinio = modo == NucleoCubrirQuiniG::ModoEscrutinio;
                SCOPED_TRACE(std::string(1, letra) + ", " + que + (escrutinio ? ", scrutiny" : ", view"));
                const std::vector<const char*> mandos =
                    escrutinio ? std::vector<const char*>{"BtImpresion", "BtGuardar", "BtPremios"}
                               : std::vector<const char*>{"BtImpresion"};
                mensajes.mensajes.clear();
                auto w = Abrir(modo);
                NucleoCubrirQuiniG& e = w->Nucleo();
                const int bloque = letra == 'S' ? 0 : letra == 'M' ? 1 : 2;
                auto comprobar = [&](const char* camino, int numero) {
                    SCOPED_TRACE(camino);
                    ASSERT_EQ(e.NumGuardadasTipo[std::size_t(bloque)][1], numero);
                    EXPECT_EQ(Rejilla(e), std::vector<bool>(Rejilla(e).size(), false)) << "a goal or result chosen";
                    const std::size_t dichos = mensajes.mensajes.size();
                    PulsarRetenidos(*w, mandos, QPoint(4, 4), [&](const char* m) {
                        EXPECT_EQ(trabajos, std::vector<std::string>{}) << "a click on " << m;
                        EXPECT_EQ(mensajes.mensajes.size(), dichos) << "a click on " << m;
                        trabajos.clear();
                    });
                };
                RecorrerDanadas([&](const char* flecha) { Clic(*w, flecha); },
                                [&] { return int(e.NumGuardadasTipo[std::size_t(bloque)][1]); }, comprobar, [&] {
                                    EXPECT_TRUE(w->Control(escrutinio ? "BtPremios" : "BtImpresion")->isEnabled())
                                        << "the sound bet";
                                });
                // Each damaged file told once, by its name.
                EXPECT_EQ(mensajes.Textos(),
                          (std::vector<std::string>{"No se ha podido leer la apuesta guardada QuG1507" +
                                                        std::string(1, letra) + "01.prq..",
                                                    "No se ha podido leer la apuesta guardada QuG1507" +
                                                        std::string(1, letra) + "03.prq.."}));
            }
        }
    }
}

// However the player reaches a saved Quinigol bet (at the opening or by any
// arrow), the window shows it the same: every control shown or hidden, enabled
// or not, placed and captioned alike, and the same goals on the grid; in view
// and scrutiny, with no result known, all of them or one missing, for three
// bets of each kind and for a matchday of every kind.
TEST_F(QuiniGolVentana, EverySavedBetShowsTheSameHoweverItIsReached)
{
    namespace fs = std::filesystem;
    for (const std::string letras : {"S", "M", "R", "SMR"}) {
        fs::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/QuG1507.prq", ArchivoJornadaQG());
        for (char l : letras)
            GuardarTres(l);
        const int n = 3 * int(letras.size());
        for (const char* r : {"", "000000000000", "0000000000nn"}) {
            if (*r)
                PonerResultados(r);
            for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
                SCOPED_TRACE(letras + ", results '" + r + (modo == NucleoCubrirQuiniG::ModoVer ? "', view" : "', scrutiny"));
                auto w = Abrir(modo);
                auto vista = [&] { return std::pair{FotoVentana::De(*w), Rejilla(w->Nucleo())}; };
                auto igual = [](const auto& a, const auto& b, const std::string& caminos) {
                    EXPECT_EQ(a.first.Diferencias(b.first), "") << caminos;
                    EXPECT_EQ(a.second, b.second) << caminos << ": the goals on the grid";
                };
                std::vector<decltype(vista())> adelante{vista()};
                for (int i = 1; i < n; ++i) {
                    Clic(*w, "BotSiguiente");
                    adelante.push_back(vista());
                }
                for (int i = n - 2; i >= 0; --i) {
                    Clic(*w, "BotAnterior");
                    igual(adelante[std::size_t(i)], vista(),
                          "bet " + std::to_string(i + 1) + (i == 0 ? " at the opening" : " by Siguiente") +
                              " and by Anterior");
                }
                Clic(*w, "BotUltima");
                igual(adelante.back(), vista(), "the last bet by Siguiente and by Ultima");
                Clic(*w, "BotPrimera");
                igual(adelante.front(), vista(), "the first bet at the opening and by Primera");
            }
        }
    }
}
