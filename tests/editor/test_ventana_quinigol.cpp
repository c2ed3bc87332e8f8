// The Quinigol editor's window, headless: its controls by name, the mouse on
// the cells, the keys, a run stopped with Esc, the print jobs through the
// openers of the job overlay, and the close.
#include "DisposicionVentana.h"
#include "FixturasQuiniGol.h"

#include "controls/CasillaNumerica.h"
#include "controls/CasillasResult.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "platform/Archivos.h"
#include "quinigol/Clasequinigolm.h"
#include "support/Superficie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class VentanaQG : public ConEditorQG {
protected:
    ~VentanaQG() override
    {
        Trabajos() = {};
        QuitarGanchoAplicacion();
    }
    std::unique_ptr<TFCubrirQuiniG> Cubrir()
    {
        auto w = std::make_unique<TFCubrirQuiniG>(nullptr, 15, 7, &tablas.goles, &tablas.resultados,
                                                  &tablas.confianza, 500, 100);
        w->Nucleo().SembrarAleatorio(3);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6)); }
    // A click on the goal cell of slot t, column c, goal g.
    static void ClicGol(TFCubrirQuiniG& w, int t, int c, int g)
    {
        const QString nombre = QStringLiteral("R%1%2%3").arg(t, 2, 10, QLatin1Char('0')).arg(c).arg(g);
        QWidget* celda = w.Control(nombre.toLatin1().constData());
        ASSERT_TRUE(celda && celda->isVisible()) << nombre.toStdString();
        Clic(celda);
    }
    // The multiple of 0-0 and 1-1 in match 1 and 0-0 elsewhere with 1-1 out,
    // developed by Generar: a direct list of 3 bets.
    static void ListaDeTres(TFCubrirQuiniG& w)
    {
        Clic(w.Control("LMultiple"));
        NucleoCubrirQuiniG& n = w.Nucleo();
        Columna(n, 1, "000000000000");
        Columna(n, 1, "11          ");
        n.CRA1Click(5, 1);
        w.Sincronizar();
        Clic(w.Control("BtGenerar"));
    }
    // A multiple of every result: each goal of column 1 marked, all 16 results
    // of each of the six matches, 16,777,216 bets.
    std::unique_ptr<TFCubrirQuiniG> MultipleDeTodo()
    {
        auto w = Cubrir();
        Clic(w->Control("LMultiple"));
        for (int t = 1; t <= 12; ++t)
            for (int g = 0; g < 4; ++g)
                ClicGol(*w, t, 1, g);
        return w;
    }
};

TEST_F(VentanaQG, EveryControlIsBuiltUnderItsName)
{
    auto w = Cubrir();
    ComprobarDisposicion(w.get(), w->Nucleo().Controles);
    EXPECT_EQ(w->size(), QSize(902, 480));
    EXPECT_EQ(w->pos(), QPoint(275, 100));
    EXPECT_TRUE(qobject_cast<TCasillaNumerica*>(w->Control("R1263")));
    EXPECT_TRUE(qobject_cast<TCasillaResult*>(w->Control("CRP6")));
    EXPECT_EQ(static_cast<QPushButton*>(w->Control("BtEliminar"))->text(), QStringLiteral(".TXT"));
    EXPECT_FALSE(w->Control("PResult")->isVisibleTo(w.get()));
}

TEST_F(VentanaQG, TheMouseMarksGoalsAndTheCellsShowThem)
{
    auto w = Cubrir();
    auto* celda = static_cast<TCasillaNumerica*>(w->Control("R0311"));
    Clic(celda);
    EXPECT_TRUE(w->Nucleo().Gol(3, 1, 1).EstaSeleccionada());
    EXPECT_TRUE(celda->EstaSeleccionada());
    Clic(w->Control("BAleat1"));
    EXPECT_TRUE(w->Nucleo().ColumnaCompleta(1));
    EXPECT_TRUE(w->Control("BtGuardar")->isEnabled());
    // The multiple: result cells chosen with the mouse.
    Clic(w->Control("LMultiple"));
    ASSERT_EQ(w->Nucleo().TipoQuiniela, 2);
    EXPECT_TRUE(w->Control("PResult")->isVisible());
    auto* l = static_cast<TCasillaResult*>(w->Control("CRL3"));
    Clic(l);
    EXPECT_TRUE(l->EstaSeleccionada());
    EXPECT_TRUE(static_cast<TCasillaNumerica*>(w->Control("R0512"))->EstaSeleccionada());
    // While busy the click filter swallows presses.
    w->Nucleo().Libre = 0;
    Clic(w->Control("BtSalir"));
    EXPECT_TRUE(w->isVisible());
    w->Nucleo().Libre = 1;
}

TEST_F(VentanaQG, KeysNeverCloseAndEscStopsARun)
{
    auto w = Cubrir();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible()) << "Esc and Enter never close the editor";
    Clic(w->Control("LMultiple"));
    NucleoCubrirQuiniG& n = w->Nucleo();
    for (int t = 1; t <= 12; ++t)
        for (int g = 0; g < (t <= 2 ? 4 : 2); ++g)
            n.R0720Click(t, 1, g);
    w->Sincronizar(); // 16 x 4^5 combinations, no multiple plays them: the direct group offers them
    ASSERT_TRUE(w->Control("BtGenerar")->isEnabled());
    // Esc pressed while the run serves the window stops it.
    bool pulsada = false;
    QTimer::singleShot(0, w.get(), [&] {
        auto* barra = qobject_cast<QProgressBar*>(w->Control("PBTemp"));
        EXPECT_TRUE(barra && barra->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Escape);
        pulsada = true;
    });
    w->Control("BtGenerar")->setFocus();
    QTest::keyClick(w->Control("BtGenerar"), Qt::Key_Return); // Enter on a button is its click
    EXPECT_TRUE(pulsada);
    EXPECT_FALSE(n.Apuestas);
    EXPECT_EQ(n.TipoQuiniela, 2);
    EXPECT_EQ(n.Libre, 1);
    EXPECT_FALSE(w->Control("PBTemp")->isVisible());
    EXPECT_TRUE(w->isVisible());
}

// The memory the process holds in its pages, in bytes.
std::int64_t Residente()
{
    std::ifstream f("/proc/self/statm");
    std::int64_t paginas = 0, residentes = 0;
    f >> paginas >> residentes;
    return residentes * std::int64_t(::sysconf(_SC_PAGESIZE));
}

// Every goal marked in column 1 gives all 16 results of every match: Generar
// writes 16,777,216 bets. The bar tells the work done from its start: when it
// shows p %, no more than about p % of the list's memory has been taken (the
// list's rows were cleared whole, with the bar at 0 %, before the first bet).
TEST_F(VentanaQG, GenerarOfEveryResultMovesItsBarFromTheStart)
{
    auto w = MultipleDeTodo();
    NucleoCubrirQuiniG& n = w->Nucleo();
    ASSERT_EQ(n.NumApuestas, 16777216);
    ASSERT_TRUE(w->Control("BtGenerar")->isEnabled());
    auto* barra = qobject_cast<QProgressBar*>(w->Control("PBTemp"));
    ASSERT_TRUE(barra);
    const std::int64_t antes = Residente();
    std::vector<std::pair<int, std::int64_t>> pasos; // the bar's value and the memory taken since the click
    QObject::connect(barra, &QProgressBar::valueChanged,
                     [&](int v) { pasos.emplace_back(v, Residente() - antes); });
    Clic(w->Control("BtGenerar"));
    ASSERT_TRUE(n.Apuestas);
    EXPECT_EQ(n.Apuestas->UltimaFila(), 16777216);
    const std::int64_t lista = std::int64_t(MTApuestasQG::kAncho) * (16777216 + 1);
    int vistos = 0;
    for (const auto& [valor, tomada] : pasos) {
        if (valor <= 0 || valor >= 100)
            continue;
        ++vistos;
        if (tomada > lista * (valor + 5) / 100 + (std::int64_t(32) << 20)) {
            ADD_FAILURE() << "at " << valor << " % " << tomada << " bytes of the list's " << lista
                          << " were taken already";
            break;
        }
    }
    EXPECT_GE(vistos, 50) << "the bar moves through the run";
}

TEST_F(VentanaQG, PrintJobsGoThroughTheOverlaysOpeners)
{
    std::vector<std::pair<int, std::uint32_t>> trabajos;
    Trabajos().ImprimirQuiniGol = [&](QWidget* owner, const void* marcas, std::uint8_t clase, std::int16_t left,
                                      std::int16_t) {
        EXPECT_TRUE(owner);
        EXPECT_EQ(static_cast<const std::uint8_t*>(marcas)[28 + 1], 1); // slot 1, column 1, goal 0
        EXPECT_EQ(left, 275);
        trabajos.emplace_back(clase, 0);
    };
    Trabajos().ImprimirListaQG = [&](QWidget*, const MTApuestasQG*, std::uint32_t paginas, std::uint32_t apuestas,
                                     std::int16_t, std::int16_t, std::uint8_t) { trabajos.emplace_back(3, apuestas * 10 + paginas); };
    auto w = Cubrir();
    Columna(w->Nucleo(), 1, "000000000000");
    w->Sincronizar();
    Clic(w->Control("BtGuardar"));
    Clic(w->Control("BtImpresion"));
    ASSERT_EQ(trabajos.size(), 1u);
    EXPECT_EQ(trabajos[0].first, 1);
    EXPECT_TRUE(w->Control("PanelOpciones")->isVisible());

    // The saved simple bet leaves the grid with the method: the empty
    // multiple has nothing to print, and the simple chosen again neither.
    Clic(w->Control("LMultiple"));
    EXPECT_FALSE(w->Control("BtImpresion")->isEnabled());
    Clic(w->Control("LSencilla"));
    EXPECT_FALSE(w->Control("BtImpresion")->isEnabled());
    ListaDeTres(*w);
    NucleoCubrirQuiniG& n = w->Nucleo();
    ASSERT_EQ(n.TipoQuiniela, 3);
    auto* paginas = qobject_cast<QTableWidget*>(w->Control("StriNumApts"));
    ASSERT_TRUE(paginas);
    EXPECT_EQ(paginas->item(0, 0)->text(), QStringLiteral("1"));
    Clic(w->Control("BtGuardar"));
    Clic(w->Control("BtImpresion"));
    ASSERT_EQ(trabajos.size(), 2u);
    EXPECT_EQ(trabajos[1], (std::pair<int, std::uint32_t>{3, 31}));
}

// ".TXT" of a saved list stays on: each press writes the list again and
// hands it to the desktop again.
TEST_F(VentanaQG, TxtOfAListExportsAtEveryPress)
{
    int dados = 0;
    PonerEscritorio([&dados](const std::string&) {
        ++dados;
        return true;
    });
    auto w = Cubrir();
    ListaDeTres(*w);
    ASSERT_EQ(w->Nucleo().TipoQuiniela, 3);
    Clic(w->Control("BtGuardar"));
    const std::string txt = ConEditorQG::entorno.Ruta("ApTemp.txt");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        std::remove(txt.c_str());
        ASSERT_TRUE(w->Control("BtEliminar")->isEnabled());
        Clic(w->Control("BtEliminar"));
        std::vector<std::uint8_t> texto;
        ASSERT_TRUE(LeerArchivo(txt, texto));
        EXPECT_EQ(texto.size(), 3u * 14u);
        EXPECT_EQ(dados, vez);
    }
    PonerEscritorio(nullptr);
}

// Two whole columns with an empty one between them count no bet: the player
// is told why as the gap appears, once, and the column filled counts them all.
TEST_F(VentanaQG, ASimpleBetWithAnEmptyColumnBetweenTwoWholeOnesSaysWhy)
{
    auto w = Cubrir();
    Clic(w->Control("BAleat1"));
    Clic(w->Control("BAleat3"));
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"La columna 2 esta vacia: las columnas de una apuesta "
                                                           "sencilla van seguidas desde la 1, y hasta rellenarla no se "
                                                           "cuentan ni se pueden guardar.."}));
    EXPECT_FALSE(w->Control("BtGuardar")->isEnabled());
    // Marking on without closing the gap tells nothing more.
    Clic(w->Control("BAleat4"));
    EXPECT_EQ(mensajes.mensajes.size(), 1u);
    Clic(w->Control("BAleat2"));
    EXPECT_EQ(w->Nucleo().ApuestasSencilla, 4);
    EXPECT_TRUE(w->Control("BtGuardar")->isEnabled());
    EXPECT_EQ(mensajes.mensajes.size(), 1u);
}

// A click on the tick box under a level reduces at that level, as its button does.
TEST_F(VentanaQG, TheTickBoxUnderALevelTakesTheClickOfItsButton)
{
    auto w = Cubrir();
    Clic(w->Control("LMultiple"));
    NucleoCubrirQuiniG& n = w->Nucleo();
    Columna(n, 1, "000000000000");
    Columna(n, 1, "112233      ");
    w->Sincronizar();
    for (int k = 5; k >= 2; --k) {
        SCOPED_TRACE(k);
        const std::string caja = "CReduc" + std::to_string(k), boton = "BtAl" + std::to_string(k);
        Clic(w->Control(caja.c_str()));
        EXPECT_TRUE(static_cast<QAbstractButton*>(w->Control(caja.c_str()))->isChecked());
        EXPECT_TRUE(w->Control("BtGRedcAl")->isEnabled());
        const std::int32_t reducidas = n.NumApuestasReducidas;
        EXPECT_GT(reducidas, 0);
        // The button of another level, then this one: the same list.
        Clic(w->Control(k == 2 ? "BtAl5" : "BtAl2"));
        Clic(w->Control(boton.c_str()));
        EXPECT_EQ(n.NumApuestasReducidas, reducidas);
    }
}

// The list Generar opens offers Impresion, the first time as after Volver,
// whether or not its multiple could be played as one (twelve doubles cannot).
TEST_F(VentanaQG, TheListOfGenerarOffersImpresionEveryTime)
{
    std::vector<std::uint32_t> impresas;
    Trabajos().ImprimirListaQG = [&](QWidget*, const MTApuestasQG*, std::uint32_t, std::uint32_t apuestas,
                                     std::int16_t, std::int16_t, std::uint8_t) { impresas.push_back(apuestas); };
    struct Caso {
        const char* que;
        std::string goles;
        int fuera; // the exact result of match 1 left out, -1 none
        std::uint32_t apuestas;
    } const casos[] = {{"twelve doubles", "111111111111", -1, 4096}, {"two doubles, 1-1 out", "11          ", 5, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        impresas.clear();
        auto w = Cubrir();
        Clic(w->Control("LMultiple"));
        NucleoCubrirQuiniG& n = w->Nucleo();
        Columna(n, 1, "000000000000");
        Columna(n, 1, c.goles);
        if (c.fuera >= 0)
            n.CRA1Click(c.fuera, 1);
        w->Sincronizar();
        for (int vez = 1; vez <= 2; ++vez) {
            Clic(w->Control("BtGenerar"));
            ASSERT_EQ(n.TipoQuiniela, 3) << "the list view, time " << vez;
            ASSERT_TRUE(w->Control("BtImpresion")->isEnabled()) << "time " << vez;
            Clic(w->Control("BtImpresion"));
            Clic(w->Control("BtBorrar")); // Volver
        }
        EXPECT_EQ(impresas, (std::vector<std::uint32_t>{c.apuestas, c.apuestas}));
    }
}

// The first and last columns of w's picture where something is drawn on
// its background, in the coordinates of grupo.
std::pair<int, int> Tinta(QWidget* w, QWidget* grupo)
{
    const QImage im = w->grab().toImage();
    int primera = -1, ultima = -1;
    for (int x = 0; x < im.width(); ++x)
        for (int y = 0; y < im.height(); ++y)
            if (im.pixel(x, y) != im.pixel(0, 0)) {
                if (primera < 0)
                    primera = x;
                ultima = x;
            }
    return {w->mapTo(grupo, QPoint(primera, 0)).x(), w->mapTo(grupo, QPoint(ultima, 0)).x()};
}

// The demo matchday's clubs, and names short and long of wide and narrow
// letters: every row's dots begin as near the last letter of its name as
// every other row's (the dots of REAL BETIS, SEVILLA FC and E. BARCELONA
// began 8 or 9 pixels after it, the others' 4 or 5) and end where every
// other row's do, before the grid's edge (202 in the group), none drawn
// smaller than the name to fit.
TEST_F(VentanaQG, EachLeaderStartsAfterItsNameAndAllEndAtTheGrid)
{
    const std::vector<std::pair<std::string, std::string>> jornadas[] = {
        {{"CD ALAVES", "RAYO VALLECANO"}, {"REAL BETIS", "LEVANTE UD"}, {"RC CELTA", "SEVILLA FC"},
         {"E. BARCELONA", "REAL SOCIEDAD"}, {"GETAFE CF", "CA OSASUNA"}, {"RCD MALLORCA", "REAL OVIEDO"}},
        {{"MMMMMMMMMMMMMMM", "IIIIIIIIIIIIIII"}, {"WWW", "BILBAO"}},
    };
    for (const auto& partidos : jornadas) {
        entorno.Escribir("Dat/T15/QuG1507.prq", ArchivoJornadaQG(partidos));
        auto w = Cubrir();
        QWidget* grupo = w->Control("GQuiniGol");
        std::vector<std::string> filas;
        std::vector<int> huecos, finales;
        for (int s = 1; s <= 12; ++s) {
            const QString kk = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
            auto* nombre = qobject_cast<QLabel*>(w->Control(("Equipo" + kk).toStdString().c_str()));
            auto* guia = qobject_cast<QLabel*>(w->Control(("Pqg" + kk).toStdString().c_str()));
            ASSERT_TRUE(nombre && guia) << kk.toStdString();
            SCOPED_TRACE(nombre->text().toStdString());
            ASSERT_TRUE(guia->isVisible());
            EXPECT_EQ(guia->font().pixelSize(), nombre->font().pixelSize()) << "the dots drawn smaller";
            EXPECT_LE(QFontMetrics(guia->font()).horizontalAdvance(guia->text()), guia->width()) << "the dots cut";
            const auto [desde, fin_nombre] = Tinta(nombre, grupo);
            const auto [inicio, fin] = Tinta(guia, grupo);
            filas.push_back(nombre->text().toStdString() + ": dots from " + std::to_string(inicio - fin_nombre) +
                            " px after the name to " + std::to_string(fin));
            huecos.push_back(inicio - fin_nombre);
            finales.push_back(fin);
            EXPECT_LT(fin, 202) << "past the grid's edge";
            EXPECT_GE(inicio - fin_nombre, 2) << "the dots touch the name";
        }
        std::string todas;
        for (const std::string& f : filas)
            todas += "\n  " + f;
        EXPECT_LE(*std::max_element(huecos.begin(), huecos.end()) - *std::min_element(huecos.begin(), huecos.end()), 2)
            << "the rows' dots begin apart from their names unevenly:" << todas;
        EXPECT_LE(*std::max_element(finales.begin(), finales.end()) - *std::min_element(finales.begin(), finales.end()), 2)
            << "the rows' dots end unevenly:" << todas;
        EXPECT_LE(*std::max_element(huecos.begin(), huecos.end()), 5) << todas;
    }
}

// A goal taken from a whole column of a simple bet, with another whole
// column after it, leaves the bet counting nothing: the player is told why,
// once until the column is whole again, and the bet then counts and saves.
// A goal taken from the last column, as while writing it, tells nothing.
TEST_F(VentanaQG, AGoalTakenFromAWholeColumnBeforeAnotherSaysWhy)
{
    auto w = Cubrir();
    for (const char* b : {"BAleat1", "BAleat2", "BAleat3"})
        Clic(w->Control(b));
    NucleoCubrirQuiniG& n = w->Nucleo();
    ASSERT_EQ(n.ApuestasSencilla, 3);
    auto gol = [&](int t, int c) {
        for (int g = 0; g < 4; ++g)
            if (n.Gol(t, c, g).EstaSeleccionada())
                return g;
        return -1;
    };
    const int quitado = gol(5, 2);
    ClicGol(*w, 5, 2, quitado);
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"La columna 2 esta incompleta: en una apuesta sencilla "
                                                           "cada columna da un gol a cada equipo, y hasta completarla "
                                                           "no se cuentan ni se pueden guardar.."}));
    EXPECT_FALSE(w->Control("BtGuardar")->isEnabled());
    // Another goal taken from it, and one changed elsewhere, tell nothing more.
    const int otro = gol(6, 2);
    ClicGol(*w, 6, 2, otro);
    ClicGol(*w, 1, 1, (gol(1, 1) + 1) % 4);
    EXPECT_EQ(mensajes.mensajes.size(), 1u);
    ClicGol(*w, 6, 2, otro);
    ClicGol(*w, 5, 2, quitado);
    EXPECT_EQ(n.ApuestasSencilla, 3);
    EXPECT_TRUE(w->Control("BtGuardar")->isEnabled());
    const int ultimo = gol(5, 3);
    ClicGol(*w, 5, 3, ultimo);
    EXPECT_FALSE(w->Control("BtGuardar")->isEnabled());
    EXPECT_EQ(mensajes.mensajes.size(), 1u);
    // Borrar over a gap told: the next bet's gap is told again.
    ClicGol(*w, 5, 3, ultimo);
    Clic(w->Control("BAleat4"));
    Clic(w->Control("BAleat6"));
    ASSERT_EQ(mensajes.mensajes.size(), 2u);
    Clic(w->Control("BtBorrar"));
    Clic(w->Control("BAleat2"));
    ASSERT_EQ(mensajes.mensajes.size(), 3u);
    EXPECT_EQ(mensajes.Textos().back().substr(0, 26), "La columna 1 esta vacia: l");
}

// A multiple saved, a goal taken off and saved again without Borrar: the
// second file holds the results the grid shows, not those of the first.
TEST_F(VentanaQG, AMultipleSavedAfterAnotherHoldsItsOwnResults)
{
    auto w = Cubrir();
    Clic(w->Control("LMultiple"));
    for (int t = 1; t <= 12; ++t)
        ClicGol(*w, t, 1, 0);
    ClicGol(*w, 1, 1, 1);
    ClicGol(*w, 1, 1, 2); // match 1: 0-0, 1-0 and 2-0
    Clic(w->Control("BtGuardar"));
    ClicGol(*w, 1, 1, 2); // 2-0 goes with its goal
    ASSERT_TRUE(w->Control("BtGuardar")->isEnabled());
    Clic(w->Control("BtGuardar"));
    ASSERT_EQ(TQuiniGol(15, 7).GetNumMultiples(), 2);
    TQuiniGolM m(15, 7);
    m.PonerNumFichero(2);
    ASSERT_TRUE(m.CargarQuiniGolM());
    for (char i = 0; i < 16; ++i)
        EXPECT_EQ(m.ResultadoMarcado(1, i) != 0, w->Nucleo().Resultado(i, 1).EstaSeleccionada())
            << "result " << char('A' + i) << " of match 1";
    EXPECT_EQ(m.ResultadoMarcado(1, 8), 0) << "2-0";
    EXPECT_EQ(m.ResultadoMarcado(1, 4), 1) << "1-0";
}

// Generar on a multiple the bets table does not play, its list left with
// Volver, then stopped with Esc: Impresion, which would print that multiple
// as a ticket, stays off (the list itself prints from its own view).
TEST_F(VentanaQG, AMultipleTheTableDoesNotPlayOffersNoTicketAfterItsList)
{
    std::vector<int> impresos;
    Trabajos().ImprimirQuiniGol = [&](QWidget*, const void*, std::uint8_t clase, std::int16_t, std::int16_t) {
        impresos.push_back(clase);
    };
    auto w = MultipleDeTodo();
    NucleoCubrirQuiniG& n = w->Nucleo();
    Clic(w->Control("BtGenerar"));
    ASSERT_EQ(n.TipoQuiniela, 3);
    EXPECT_TRUE(w->Control("BtImpresion")->isEnabled()) << "the list prints";
    Clic(w->Control("BtBorrar")); // Volver
    EXPECT_FALSE(w->Control("BtImpresion")->isEnabled()) << "after Volver";
    auto* barra = qobject_cast<QProgressBar*>(w->Control("PBTemp"));
    bool parada = false;
    const auto conexion = QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        if (v > 0 && !parada) {
            parada = true;
            QTest::keyClick(w.get(), Qt::Key_Escape);
        }
    });
    Clic(w->Control("BtGenerar"));
    QObject::disconnect(conexion);
    ASSERT_TRUE(parada);
    ASSERT_FALSE(n.Apuestas) << "stopped";
    EXPECT_FALSE(w->Control("BtImpresion")->isEnabled()) << "after Generar stopped";
    Clic(w->Control("BtImpresion"));
    EXPECT_EQ(impresos, std::vector<int>{});
}

TEST_F(VentanaQG, TheWindowManagersCloseGoesThroughSalir)
{
    auto w = Cubrir();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), 2);
    EXPECT_FALSE(HayGanchoAplicacion());
}

} // namespace

// Every goal of every side clicked with the mouse: a multiple the bets table
// does not play. Its cost box reads why there is no cost, whole and clear of
// the rest, and the pointer over it tells what to do.
TEST_F(VentanaQG, AMultipleTheTableDoesNotPlaySaysSoWhereItsCostGoes)
{
    auto w = MultipleDeTodo();
    auto* nota = qobject_cast<QLabel*>(w->Control("Label35"));
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->text().toStdString(), "Multiple no jugable");
    EXPECT_FALSE(w->Control("BtGuardar")->isEnabled());
    EXPECT_TRUE(w->Control("BtGenerar")->isEnabled());
    EXPECT_NE(w->Control("PanelCoste")->toolTip().toStdString().find("16.777.216 apuestas se juegan con Generar"),
              std::string::npos);
    const std::vector<SolapePermitido> filas = {
        {"Encuentro*", "Equipo*", "a match row's click area lies over its team names"},
        {"Encuentro*", "LEqu*", "a match row's click area lies over its team numbers"},
        {"Encuentro*", "Pqg*", "a match row's click area lies over its dot leaders"}};
    EXPECT_EQ(ComprobarSuperficie(w.get(), "quinigol-multiple-no-jugable", filas, {"Multiple no jugable"}), 0);
    // Borrar: the cost box as laid out again.
    Clic(w->Control("BtBorrar"));
    EXPECT_EQ(nota->text().toStdString(), "COSTE :");
    EXPECT_TRUE(w->Control("PanelCoste")->toolTip().isEmpty());
}
