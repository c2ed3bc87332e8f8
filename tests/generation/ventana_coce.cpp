// The reduction search window driven by its controls' names: the level choice
// and the entries, real searches on the worker thread (to 100 %, stopped,
// refused), handing the columns back or leaving, saving, and minimising.
#include "controls/Gancho.h"
#include "generation/Reducciones.h"
#include "generation/Resumen.h"
#include "generation/VentanaCoceR.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using brovena::Mensaje;
using brovena::NucleoCoceR;
using brovena::prueba::ConEntorno;
using Estado = brovena::NucleoCoceR::Estado;

namespace {

// The caller's side of one opening: its set, count, coverage, level table,
// signs and flag, as the bet editor hands them over.
struct Llamador {
    MTApuestas apuestas;
    std::int32_t n = 0;
    std::int16_t cobertura = -1;
    std::int32_t niveles[3][2][2] = {};
    std::uint8_t signos[17][4] = {};
    std::uint8_t completo = 0;

    // The full development of the signs ("1", "1X", "X2", "1X2" per match).
    void Desarrollo(const std::vector<std::string>& partidos)
    {
        int d = 0, t = 0;
        for (int m = 1; m <= 14; ++m) {
            const std::string& p = partidos[std::size_t(m - 1)];
            signos[m][1] = p.find('1') != std::string::npos;
            signos[m][2] = p.find('X') != std::string::npos;
            signos[m][3] = p.find('2') != std::string::npos;
            d += p.size() == 2;
            t += p.size() == 3;
        }
        dobles = d;
        triples = t;
        n = int(brovena::ColumnasDesarrollo(d, t));
        completo = 1;
        apuestas = MTApuestas(n);
        std::memcpy(apuestas.Fila(0), "a  a       a   ", 15);
    }
    int dobles = 0, triples = 0;
};

std::vector<char> Bytes(const MTApuestas& m)
{
    std::vector<char> r;
    for (int f = 0; f <= m.UltimaFila(); ++f)
        r.insert(r.end(), m.Fila(f), m.Fila(f) + MTApuestas::kAncho);
    return r;
}

int Distancia(const char* a, const char* b)
{
    int d = 0;
    for (int m = 1; m <= 14; ++m)
        d += a[m] != b[m];
    return d;
}

class Ventana : public ConEntorno {
protected:
    void TearDown() override
    {
        ventana.reset();
        brovena::QuitarGanchoAplicacion();
    }

    void Abrir(Llamador& c, QWidget* dueno = nullptr, short left = 100, short top = 50)
    {
        ventana = std::make_unique<TFCoceR>(dueno, std::int8_t(c.dobles), std::int8_t(c.triples), &c.apuestas, &c.n,
                                            &c.cobertura, c.niveles, c.signos, &c.completo, left, top);
        ventana->Mensajes = [this](const Mensaje& m) {
            mensajes.push_back(m.texto);
            return respuesta;
        };
        ventana->Pitido = [this] { ++pitidos; };
        ventana->show();
        QCoreApplication::processEvents();
    }
    template <class T> T* Control(const char* nombre)
    {
        T* c = ventana->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    QLineEdit* Caja(const char* n) { return Control<QLineEdit>(n); }
    QString Texto(const char* n) { return Control<QLabel>(n)->text(); }
    bool Habilitado(const char* n) { return Control<QWidget>(n)->isEnabled(); }
    bool Visible(const char* n) { return !Control<QWidget>(n)->isHidden(); }
    void Pulsar(const char* n)
    {
        if (auto* b = ventana->findChild<QToolButton*>(QString::fromLatin1(n)))
            b->click();
        else
            Control<QPushButton>(n)->click();
    }
    void Teclear(const char* caja, const char* texto) { QTest::keyClicks(Caja(caja), QString::fromLatin1(texto)); }
    void Poner(const char* caja, const char* texto)
    {
        Caja(caja)->selectAll();
        QTest::keyClick(Caja(caja), Qt::Key_Backspace);
        Teclear(caja, texto);
    }
    // Processes events until the window reaches the state (false after the limit).
    bool EsperarEstado(Estado e, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (ventana->Nucleo().EstadoActual != e) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(2);
        }
        return true;
    }
    bool Cerrada() const { return !ventana->isVisible(); }
    // A press of the mouse on Comenzar.
    void Comenzar() { QTest::mouseClick(Control<QToolButton>("BotComenzar"), Qt::LeftButton); }

    std::unique_ptr<TFCoceR> ventana;
    std::vector<std::string> mensajes;
    bool respuesta = true;
    int pitidos = 0;
};

const std::vector<std::string> kCuatroTriples = {"1", "1X2", "1", "1", "1X2", "X", "1X2", "2",
                                                 "1", "1X2", "1", "2", "X", "1"};

} // namespace

TEST_F(Ventana, ShowsTheCombinationAndOffersTheOpenLevels)
{
    struct Caso {
        int libreria[3]; // al 11, al 12, al 13 already in the library
        bool lista;
        std::vector<std::string> niveles; // CReduc's items, or LRed's level
    };
    const Caso casos[] = {
        {{0, 0, 0}, true, {"13", "12", "11"}},
        {{0, 1, 0}, true, {"13", "11"}},
        {{0, 1, 1}, false, {"11"}},
        {{1, 0, 1}, false, {"12"}},
    };
    for (const Caso& caso : casos) {
        Llamador c;
        c.Desarrollo({"1", "1X", "1", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
        for (int i = 0; i < 3; ++i)
            c.niveles[i][0][0] = caso.libreria[i];
        Abrir(c);
        EXPECT_EQ(ventana->pos(), QPoint(543, 175));
        EXPECT_EQ(ventana->windowTitle().toStdString(), "COCER  REDUCCIÓN");
        EXPECT_EQ(Texto("LDobles"), "01");
        EXPECT_EQ(Texto("LTriples"), "01");
        EXPECT_EQ(Texto("LApuestasT"), "6 ");
        EXPECT_EQ(Caja("EH")->text(), "60");
        EXPECT_EQ(Caja("ERemover")->text(), "100");
        EXPECT_EQ(Caja("E1")->text(), "1");
        EXPECT_EQ(Texto("DPorcnt"), "00,00") << "the decimal comma of every number of the window";
        EXPECT_EQ(c.completo, 0) << "the flag is the window's to set";
        EXPECT_TRUE(Habilitado("BotComenzar")) << "a press says what the search lacks";
        EXPECT_FALSE(Habilitado("BotParar"));
        EXPECT_FALSE(Habilitado("BotGuardar"));
        EXPECT_FALSE(Habilitado("BtBoletos"));
        EXPECT_TRUE(Habilitado("BtSalir"));
        EXPECT_FALSE(Visible("BTG"));
        EXPECT_EQ(Visible("CReduc"), caso.lista);
        EXPECT_EQ(Visible("LRed"), !caso.lista);
        if (caso.lista) {
            auto* lista = Control<QComboBox>("CReduc");
            std::vector<std::string> items;
            for (int i = 0; i < lista->count(); ++i)
                items.push_back(lista->itemText(i).toStdString());
            EXPECT_EQ(items, caso.niveles);
            EXPECT_EQ(lista->currentIndex(), 0);
        } else {
            EXPECT_EQ(Texto("LRed").toStdString(), caso.niveles[0]);
        }
        // Esc does not close it; the window manager's close box is Salir.
        QTest::keyClick(ventana.get(), Qt::Key_Escape);
        EXPECT_FALSE(Cerrada());
        if (&caso - casos < 2)
            Pulsar("BtSalir");
        else
            ventana->close();
        EXPECT_TRUE(Cerrada());
        EXPECT_EQ(ventana->result(), 2);
        EXPECT_FALSE(brovena::HayGanchoAplicacion());
    }
}

// Shown, the window swallows clicks while busy; ended by done() before any
// activation, or destroyed, it takes that hook along.
TEST_F(Ventana, EndedBeforeItsActivationItTakesItsClickFilterAlong)
{
    for (bool borrada : {false, true}) {
        Llamador c;
        Abrir(c);
        ASSERT_TRUE(brovena::HayGanchoAplicacion());
        if (borrada)
            ventana.reset();
        else
            ventana->done(2);
        EXPECT_FALSE(brovena::HayGanchoAplicacion()) << borrada;
    }
}

TEST_F(Ventana, TargetKeysLimitsAndTheStartButton)
{
    Llamador c;
    c.Desarrollo(kCuatroTriples); // 81 columns
    // A complete user reduction of 9 columns at al 12: there the target must
    // stay below 9.
    c.niveles[1][1][0] = 9;
    c.niveles[1][1][1] = 100;
    Abrir(c);
    auto* objetivo = Caja("EObjApts");
    Teclear("EObjApts", "8x2");
    EXPECT_EQ(objetivo->text(), "8") << "82 is above the 81 bets, x is dropped";
    EXPECT_EQ(pitidos, 1) << "only the digit over the limit beeps";
    Teclear("EObjApts", "1");
    EXPECT_EQ(objetivo->text(), "81");
    EXPECT_TRUE(Habilitado("BotComenzar"));

    // At al 12 the 81 break the user's complete reduction: no start, and a
    // press says why.
    Control<QComboBox>("CReduc")->setCurrentIndex(1);
    Comenzar();
    EXPECT_EQ(mensajes, (std::vector<std::string>{"El objetivo debe ser de 1 a 8 apuestas.."}));
    EXPECT_EQ(ventana->Nucleo().EstadoActual, Estado::Lista);
    EXPECT_EQ(ventana->focusWidget(), objetivo);
    mensajes.clear();
    Poner("EObjApts", "9");
    EXPECT_EQ(objetivo->text(), "");
    EXPECT_EQ(pitidos, 2);
    Teclear("EObjApts", "8");
    EXPECT_EQ(ventana->Nucleo().MotivoNoComenzar(), "");

    // Tab and Enter in the target go to the level choice.
    objetivo->setFocus();
    QTest::keyClick(objetivo, Qt::Key_Tab);
    EXPECT_EQ(ventana->focusWidget(), Control<QComboBox>("CReduc"));

    // With a box left empty Comenzar starts nothing and says which, giving it the focus.
    const std::string sinObjetivo = "Escriba en OBJETIVO cuantas apuestas debe tener la reduccion..",
                      sinSemilla = "Escriba la semilla de los Fogones, o elija Aleatorios..",
                      sinRemover = "Escriba cuantas veces Remover..";
    struct Caso {
        const char* caja;
        const char* texto;
        bool aleatorio;
        std::string motivo; // empty: the search may start
    };
    const Caso casos[] = {
        {"EObjApts", "0", false, sinObjetivo}, {"EObjApts", "", false, sinObjetivo}, {"E1", "", false, sinSemilla},
        {"E1", "0", false, sinSemilla},        {"E1", "0", true, ""},                {"ERemover", "0", false, sinRemover},
        {"ERemover", "", false, sinRemover},   {"E1", "7", false, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.caja) + " '" + caso.texto + "'");
        Control<QRadioButton>("RX")->click();
        Poner("EObjApts", "8");
        Poner("E1", "5");
        Poner("ERemover", "100");
        Poner(caso.caja, caso.texto);
        if (caso.aleatorio)
            Control<QRadioButton>("RZ")->click();
        EXPECT_EQ(Habilitado("E1"), !caso.aleatorio);
        if (caso.motivo.empty()) {
            EXPECT_EQ(ventana->Nucleo().MotivoNoComenzar(), "");
            continue;
        }
        mensajes.clear();
        Comenzar();
        EXPECT_EQ(mensajes, std::vector<std::string>{caso.motivo});
        EXPECT_EQ(ventana->Nucleo().EstadoActual, Estado::Lista);
        EXPECT_EQ(ventana->focusWidget(), Caja(caso.caja));
    }
    Teclear("ERemover", "a-");
    EXPECT_EQ(Caja("ERemover")->text(), "100") << "only digits";

    // The temperature stays within 1 and 99.
    for (int i = 0; i < 45; ++i)
        Pulsar("UpDown1");
    EXPECT_EQ(Caja("EH")->text(), "99");
    for (int i = 0; i < 120; ++i)
        Pulsar("UpDown3");
    EXPECT_EQ(Caja("EH")->text(), "01");
    Pulsar("UpDown1");
    EXPECT_EQ(Caja("EH")->text(), "02");
}

TEST_F(Ventana, FourTriplesCookToNineColumnsAndTheSameSeedGivesTheSameSet)
{
    std::vector<char> primera;
    for (int vez = 0; vez < 2; ++vez) {
        Llamador c;
        c.Desarrollo(kCuatroTriples);
        c.niveles[1][0][0] = c.niveles[0][0][0] = 1; // only al 13 left
        const std::vector<char> antes = Bytes(c.apuestas);
        Abrir(c);
        EXPECT_EQ(Texto("LRed"), "13");
        Teclear("EObjApts", "9");
        Pulsar("BotComenzar");
        EXPECT_FALSE(Habilitado("BtSalir"));
        EXPECT_FALSE(Habilitado("EObjApts"));
        ASSERT_TRUE(EsperarEstado(Estado::Terminada));
        QCoreApplication::processEvents();
        EXPECT_EQ(Texto("DPorcnt"), "100");
        EXPECT_EQ(Texto("LNColumnas"), "81");
        EXPECT_TRUE(Habilitado("BotGuardar"));
        EXPECT_TRUE(Habilitado("BtBoletos"));
        EXPECT_TRUE(Habilitado("BtSalir"));
        EXPECT_FALSE(Habilitado("BotParar"));
        EXPECT_TRUE(Habilitado("BotComenzar")) << "another search may follow";
        EXPECT_TRUE(Habilitado("EObjApts"));
        EXPECT_FALSE(Visible("BarraProgreso"));
        EXPECT_EQ(Bytes(c.apuestas), antes) << "the caller's set waits for Boletos";

        Pulsar("BtBoletos");
        ASSERT_TRUE(Cerrada());
        EXPECT_EQ(ventana->result(), 1);
        EXPECT_EQ(c.n, 9);
        EXPECT_EQ(c.cobertura, 100);
        EXPECT_EQ(c.niveles[2][0][0], 1);
        EXPECT_EQ(c.niveles[1][0][0], 0);
        EXPECT_EQ(c.niveles[0][0][0], 0);
        EXPECT_EQ(c.completo, 0);
        ASSERT_EQ(c.apuestas.UltimaFila(), 9);
        EXPECT_EQ(std::memcmp(c.apuestas.Fila(0), antes.data(), 15), 0) << "the Pleno row stays";
        // Real columns of the four triples (2, 5, 7, 10), the singles kept, and
        // every one of the 81 within one sign of some column.
        const char simples[15] = {' ', 'a', 0, 'a', 'a', 0, 'b', 0, 'c', 'a', 0, 'a', 'c', 'b', 'a'};
        for (int f = 1; f <= 9; ++f)
            for (int m = 1; m <= 14; ++m)
                if (simples[m])
                    EXPECT_EQ(c.apuestas.LeerSigno(f, short(m)), simples[m]) << f << " " << m;
        const int triples[4] = {2, 5, 7, 10};
        for (int k = 0; k < 81; ++k) {
            char col[15];
            std::memcpy(col, simples, 15);
            for (int j = 0, v = k; j < 4; ++j, v /= 3)
                col[triples[j]] = char('a' + v % 3);
            int mejor = 14;
            for (int f = 1; f <= 9; ++f)
                mejor = std::min(mejor, Distancia(col, c.apuestas.Fila(f)));
            EXPECT_LE(mejor, 1) << k;
        }
        if (vez == 0)
            primera = Bytes(c.apuestas);
        else
            EXPECT_EQ(Bytes(c.apuestas), primera) << "seed 1 again, the same set";
    }
}

TEST_F(Ventana, BoletosMapsTheCanonicalRowsOntoTheMatchesInItsOrder)
{
    Llamador c;
    // A double X2 in match 3 and a triple in match 5.
    c.Desarrollo({"1", "X", "X2", "2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    Abrir(c);
    Teclear("EObjApts", "2");
    Pulsar("BotComenzar");
    ASSERT_TRUE(EsperarEstado(Estado::Terminada));
    const MTApuestas canonicas = ventana->Nucleo().Resultado();
    Pulsar("BtBoletos");
    ASSERT_TRUE(Cerrada());
    ASSERT_EQ(c.n, 2);
    ASSERT_EQ(c.apuestas.UltimaFila(), 2);
    // Canonical cell 1 is the double ('a' X, 'b' 2), cell 2 the triple; row
    // r >= 2 goes to r - 1 and row 1 to the last.
    const int destino[3] = {0, 2, 1};
    for (int r = 1; r <= 2; ++r) {
        const char* real = c.apuestas.Fila(destino[r]);
        EXPECT_EQ(real[3], canonicas.LeerSigno(r, 1) == 'a' ? 'b' : 'c') << r;
        EXPECT_EQ(real[5], canonicas.LeerSigno(r, 2)) << r;
        EXPECT_EQ(real[1], 'a');
        EXPECT_EQ(real[2], 'b');
        EXPECT_EQ(real[4], 'c');
        EXPECT_EQ(real[14], 'a');
    }
}

// Parar and Esc stop the search from its first column on, its preparation
// and warm-up included (the worker's reports wait for this thread, so straight
// after Comenzar the search is still preparing, however fast the machine): the
// press is taken while the window is busy, Parar goes off and the bar says it
// is stopping, and the search ends at its next look at the stop.
TEST_F(Ventana, PararAndEscStopTheSearchFromItsFirstColumnAndSayItIsStopping)
{
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Parar");
        Llamador c;
        c.Desarrollo({"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1", "1", "1", "1", "1", "1"});
        c.niveles[1][0][0] = c.niveles[0][0][0] = 1;
        Abrir(c);
        Teclear("EObjApts", "400");
        Comenzar();
        ASSERT_EQ(ventana->Nucleo().EstadoActual, Estado::Preparando);
        EXPECT_EQ(ventana->Nucleo().Libre, 0) << "busy: other clicks are swallowed";
        ASSERT_TRUE(Habilitado("BotParar")) << "the stop is on from the start";
        if (esc)
            QTest::keyClick(ventana.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(Control<QToolButton>("BotParar"), Qt::LeftButton);
        EXPECT_TRUE(ventana->Nucleo().Parando) << "the press was taken";
        EXPECT_TRUE(ventana->Nucleo().Motor().Parar.load());
        EXPECT_FALSE(Habilitado("BotParar"));
        auto* barra = Control<QProgressBar>("BTG");
        EXPECT_TRUE(barra->isTextVisible());
        EXPECT_EQ(barra->format().toStdString(), NucleoCoceR::kParando);
        // The text is read whole: the bar lies inside the window and is as
        // tall as its letters (6 pixels on the bottom edge cut it in half).
        EXPECT_TRUE(ventana->rect().contains(barra->geometry())) << "inside the window";
        EXPECT_GE(barra->height(), QFontMetrics(barra->font()).height());
        ASSERT_TRUE(EsperarEstado(Estado::Terminada, 60000));
        QCoreApplication::processEvents();
        EXPECT_FALSE(ventana->Nucleo().Parando);
        EXPECT_FALSE(Habilitado("BotParar"));
        EXPECT_TRUE(Habilitado("BtSalir"));
        EXPECT_FALSE(barra->isTextVisible());
        // A new search may start at once.
        EXPECT_TRUE(Habilitado("BotComenzar"));
        EXPECT_TRUE(Habilitado("EObjApts"));
        EXPECT_TRUE(Habilitado("E1"));
        EXPECT_TRUE(mensajes.empty());
        Pulsar("BtSalir");
        EXPECT_TRUE(Cerrada());
    }
}

// After a search ends another may run in the same opening, with another
// target, level or seed: what the last one found is offered until the next
// starts, and Boletos hands back the set and the level of the search that
// found it, whatever the list shows since.
TEST_F(Ventana, AnotherSearchFollowsAndBoletosHandsBackTheLastOne)
{
    Llamador c;
    c.Desarrollo(kCuatroTriples);
    c.niveles[0][0][0] = 1; // al 13 and al 12 open
    Abrir(c);
    ASSERT_TRUE(Visible("CReduc"));
    Teclear("EObjApts", "9");
    Pulsar("BotComenzar");
    EXPECT_FALSE(Visible("CReduc"));
    ASSERT_TRUE(EsperarEstado(Estado::Terminada));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Habilitado("BtBoletos"));
    EXPECT_TRUE(Habilitado("BotGuardar"));
    EXPECT_TRUE(Visible("CReduc")) << "the levels are offered again";
    EXPECT_FALSE(Visible("LRed"));

    Control<QComboBox>("CReduc")->setCurrentIndex(1);
    ASSERT_EQ(Control<QComboBox>("CReduc")->currentText(), "12");
    EXPECT_TRUE(Habilitado("BtBoletos")) << "the set found at 13 waits";
    Poner("EObjApts", "5");
    Pulsar("BotComenzar");
    EXPECT_FALSE(Habilitado("BtBoletos")) << "the set before is no longer offered";
    EXPECT_FALSE(Habilitado("BotGuardar"));
    EXPECT_FALSE(Habilitado("BotComenzar"));
    EXPECT_EQ(Texto("DPorcnt"), "00,00");
    EXPECT_EQ(Texto("LNColumnas"), "0");
    ASSERT_TRUE(EsperarEstado(Estado::Terminada));
    QCoreApplication::processEvents();
    EXPECT_EQ(Texto("DPorcnt"), "100");

    Control<QComboBox>("CReduc")->setCurrentIndex(0);
    Pulsar("BtBoletos");
    ASSERT_TRUE(Cerrada());
    EXPECT_EQ(ventana->result(), 1);
    EXPECT_EQ(c.n, 5);
    EXPECT_EQ(c.apuestas.UltimaFila(), 5);
    EXPECT_EQ(c.niveles[1][0][0], 1) << "the level searched";
    EXPECT_EQ(c.niveles[2][0][0], 0);
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Ventana, StopSaveBelowCompleteAndLeaveWithTheCallersSetUntouched)
{
    Llamador c;
    // Eight triples at al 13: 400 columns cannot cover the 6,561.
    c.Desarrollo({"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1", "1", "1", "1", "1", "1"});
    c.niveles[1][0][0] = c.niveles[0][0][0] = 1;
    const std::vector<char> antes = Bytes(c.apuestas);
    Abrir(c);
    Teclear("EObjApts", "400");
    Pulsar("BotComenzar");
    ASSERT_TRUE(EsperarEstado(Estado::Buscando));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Habilitado("BotParar"));
    EXPECT_FALSE(Visible("BTG"));
    EXPECT_TRUE(Visible("BarraProgreso"));
    EXPECT_EQ(ventana->Nucleo().Libre, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the screen cursor is the default while searching";
    ventana->close();
    EXPECT_FALSE(Cerrada()) << "the close box is Salir, off while the search runs";
    QTest::qWait(100);
    // The temperature may change while the search runs.
    Pulsar("UpDown3");
    EXPECT_EQ(ventana->Nucleo().Motor().Temperatura.load(), 59);

    Pulsar("BotParar");
    const std::int64_t alParar = ventana->Nucleo().Movimientos();
    ASSERT_TRUE(EsperarEstado(Estado::Terminada, 10000));
    EXPECT_LE(ventana->Nucleo().Movimientos() - alParar, 200) << "the stop is read every 200 moves";
    QCoreApplication::processEvents();
    const double pct = ventana->Nucleo().Motor().PctMejor();
    ASSERT_LT(pct, 100.0);
    EXPECT_EQ(Texto("DPorcnt").toStdString(), brovena::TextoDosDecimales(pct));
    EXPECT_EQ(Texto("DPorcnt").indexOf('.'), -1) << "decimal comma";

    Pulsar("BotGuardar");
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(c.completo, 1);
    EXPECT_FALSE(Habilitado("BotGuardar"));
    const auto sistema = entorno.Leer("Rdc/AlXIII/RedUser13D0T8.prq");
    ASSERT_EQ(sistema.size(), 400u * 8u);
    const auto mejor = ventana->Nucleo().Resultado();
    EXPECT_EQ(std::memcmp(sistema.data(), mejor.Fila(1) + 1, 8), 0);
    EXPECT_EQ(brovena::LeerReduccionUsuario(13, 0, 8, entorno.Carpeta()).cobertura, int(pct));

    Pulsar("BtSalir");
    ASSERT_TRUE(Cerrada());
    EXPECT_EQ(ventana->result(), 2);
    EXPECT_EQ(Bytes(c.apuestas), antes) << "Salir leaves the caller's set byte for byte";
    EXPECT_EQ(c.n, 6561);
    EXPECT_EQ(c.cobertura, -1);
    EXPECT_EQ(c.niveles[1][0][0], 1);
    EXPECT_EQ(c.niveles[2][0][0], 0);
}

TEST_F(Ventana, CallersColumnsARefusedTargetGoesBackToReadyAndTheRealSignsComeBack)
{
    Llamador c;
    // Three distinct columns, all of low index (a sparse universe over a wide
    // range costs the search many draws per move).
    const char* filas[] = {"aaaaaaaaaaaaaa", "baaaaaaaaaaaaa", "aaaaaaaaaaaaaa", "cccaaaaaaaaaaa", "baaaaaaaaaaaaa"};
    c.apuestas = MTApuestas(5);
    std::memcpy(c.apuestas.Fila(0), "a         a    ", 15);
    for (int f = 1; f <= 5; ++f)
        std::memcpy(c.apuestas.Fila(f) + 1, filas[f - 1], 14);
    c.n = 5;
    const std::vector<char> antes = Bytes(c.apuestas);
    Abrir(c);
    EXPECT_EQ(Texto("LDobles"), "--");
    Teclear("EObjApts", "3");
    Pulsar("BotComenzar");
    ASSERT_TRUE(EsperarEstado(Estado::Lista, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("de 1 a 2 apuestas"), std::string::npos) << mensajes[0];
    EXPECT_TRUE(Habilitado("EObjApts"));
    EXPECT_TRUE(Habilitado("BtSalir"));
    EXPECT_TRUE(Habilitado("E1"));
    EXPECT_TRUE(Visible("CReduc"));
    EXPECT_TRUE(Habilitado("BotComenzar"));
    EXPECT_EQ(ventana->Nucleo().Libre, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Poner("EObjApts", "2");
    Pulsar("BotComenzar");
    ASSERT_TRUE(EsperarEstado(Estado::Terminada, 10000));
    EXPECT_FALSE(Habilitado("BotGuardar")) << "only a full development is saved";
    EXPECT_EQ(Bytes(c.apuestas), antes);
    Pulsar("BtBoletos");
    ASSERT_TRUE(Cerrada());
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(c.cobertura, 100);
    ASSERT_EQ(c.apuestas.UltimaFila(), 2) << "the set ends with the columns handed back";
    EXPECT_EQ(std::memcmp(c.apuestas.Fila(0), antes.data(), 15), 0);
    EXPECT_EQ(std::string(c.apuestas.Fila(2) + 1, 14), "cccaaaaaaaaaaa") << "ascending, in real signs";
    const std::string primera(c.apuestas.Fila(1) + 1, 14);
    EXPECT_TRUE(primera == "aaaaaaaaaaaaaa" || primera == "baaaaaaaaaaaaa") << primera;
}

TEST_F(Ventana, EveryLevelInTheLibraryIsRefusedAsSalir)
{
    Llamador c;
    c.Desarrollo(kCuatroTriples);
    for (auto& nivel : c.niveles)
        nivel[0][0] = 1;
    const std::vector<char> antes = Bytes(c.apuestas);
    Abrir(c);
    QTest::qWait(10);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(Cerrada());
    EXPECT_EQ(ventana->result(), 2);
    EXPECT_EQ(Bytes(c.apuestas), antes);
}

TEST_F(Ventana, MinimisingHidesTheOwnersAndRestoringBringsThemBack)
{
    QWidget principal;
    QWidget editor(&principal, Qt::Window);
    principal.show();
    editor.show();
    Llamador c;
    c.Desarrollo(kCuatroTriples);
    Abrir(c, &editor);
    ventana->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(principal.isVisible());
    EXPECT_EQ(ventana->windowOpacity(), 0.0);
    ventana->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_EQ(ventana->windowOpacity(), 1.0);
    ventana.reset();
}
