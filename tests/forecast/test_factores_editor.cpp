// The factor weights editor driven through its window's controls by name:
// the bars' cap and the sum, the indicator, the option lists and their key
// rule, the entries of the matchday with the stale records, saving what the
// controls show, disabling, and the failures that are reported.
#include "forecast/Factores.h"
#include "platform/Archivos.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

using Bytes = std::vector<std::uint8_t>;

class Factores : public ConEntorno {
protected:
    int pitidos = 0;
    std::vector<std::string> informes, errores, preguntas;
    bool confirmar = true;

    std::unique_ptr<TFFactores> Abrir(std::uint16_t jornada = 0, std::uint8_t juego = 1, std::uint8_t temporada = 24)
    {
        auto w = std::make_unique<TFFactores>(nullptr, temporada, jornada, juego, 500, 100);
        NucleoFactores& n = w->Nucleo();
        n.Pitido = [this] { ++pitidos; };
        n.Error = [this](const std::string& t) { errores.push_back(t); };
        n.Confirmar = [this](const std::string& t) {
            preguntas.push_back(t);
            return confirmar;
        };
        // The reminder comes with the window's activation, once the window
        // is painted on the screen: whether it was is noted.
        TFFactores* v = w.get();
        pintadas = std::make_unique<Pintadas>(v);
        n.Informar = [this, v](const std::string& t) {
            informes.push_back(t);
            if (informes.size() == 1)
                recordadoEnPantalla = v->windowHandle() && v->windowHandle()->isExposed() && pintadas->n > 0;
        };
        w->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !informes.empty(); }, 10000)) << "the window's activation";
        return w;
    }
    // Paints counted on a window.
    struct Pintadas : QObject {
        explicit Pintadas(QWidget* w) { w->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
        int n = 0;
    };
    std::unique_ptr<Pintadas> pintadas;
    bool recordadoEnPantalla = false;
    static QSlider* Barra(TFFactores& w, const char* n) { return w.findChild<QSlider*>(QString::fromLatin1(n)); }
    static QComboBox* Lista(TFFactores& w, const char* n) { return w.findChild<QComboBox*>(QString::fromLatin1(n)); }
    static QPushButton* Boton(TFFactores& w, const char* n)
    {
        return w.findChild<QPushButton*>(QString::fromLatin1(n));
    }
    static QString Texto(TFFactores& w, const char* n) { return w.findChild<QLabel*>(QString::fromLatin1(n))->text(); }
    // The group's title is teal; what it holds keeps its own letters.
    static bool Verde(TFFactores& w, const char* grupo)
    {
        auto* g = w.findChild<QGroupBox*>(QString::fromLatin1(grupo));
        for (QLabel* l : g->findChildren<QLabel*>())
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText))
                << l->text().toStdString() << " in " << grupo;
        return g->palette().color(QPalette::WindowText) == QColor(0, 128, 128);
    }
    void General(const Bytes& b, const char* nombre = "Dat/PrcntFat.prq") { entorno.Escribir(nombre, b); }
};

const Bytes k4060{40, 60, 0, 0, 0, 0, 0, 0, 1, 1, 100, 0, 1};

TEST_F(Factores, BarsAreCappedByTheSumOfTheWeights)
{
    General(k4060);
    auto w = Abrir();
    EXPECT_EQ(informes, (std::vector<std::string>{NucleoFactores::kRecordatorio}));
    EXPECT_TRUE(recordadoEnPantalla) << "the reminder over a window not yet on the screen";
    EXPECT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    EXPECT_EQ(Barra(*w, "BarClas")->value(), 40);
    EXPECT_TRUE(Verde(*w, "GClas"));
    EXPECT_TRUE(Verde(*w, "GCampo"));
    EXPECT_FALSE(Verde(*w, "GRacha"));
    EXPECT_EQ(w->PosicionFijada(), QPoint(310, 112));

    // Racha to 10 is above 100 - 100 + 0: a beep and back to 0.
    Barra(*w, "BaRacha")->setValue(10);
    EXPECT_EQ(pitidos, 1);
    EXPECT_EQ(Barra(*w, "BaRacha")->value(), 0);
    EXPECT_EQ(w->Nucleo().Pesos.PesoRacha, 0);
    // Campo down to 50 first makes room for it.
    Barra(*w, "BarCampo")->setValue(50);
    Barra(*w, "BaRacha")->setValue(10);
    EXPECT_EQ(pitidos, 1);
    EXPECT_EQ(Barra(*w, "BaRacha")->value(), 10);
    EXPECT_TRUE(Verde(*w, "GRacha"));
    EXPECT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    // The option panel of Racha is up with its list.
    EXPECT_TRUE(w->PRango->isVisible());
    EXPECT_EQ(w->LNomR->text(), QStringLiteral("RACHA"));
    EXPECT_TRUE(Lista(*w, "CNEc")->isVisible());
    EXPECT_FALSE(Lista(*w, "CArG")->isVisible());

    // Clasificacion 40 to 30: the sum reads 90 and "Aplicar" is off.
    Barra(*w, "BarClas")->setValue(30);
    EXPECT_EQ(Texto(*w, "LTotal"), QStringLiteral("90"));
    EXPECT_EQ(Texto(*w, "LReal"), QStringLiteral("30"));
    EXPECT_EQ(w->PPorcnt->pos(), QPoint(6 * 30 + 3 - 2, 5));
    EXPECT_TRUE(w->PPorcnt->isVisible());
    EXPECT_FALSE(w->PRango->isVisible()); // Clasificacion has no options
    EXPECT_FALSE(Boton(*w, "BtAplicar")->isEnabled());
    Barra(*w, "BarObj")->setValue(10);
    EXPECT_EQ(Texto(*w, "LTotal"), QStringLiteral("100"));
    EXPECT_EQ(Texto(*w, "LReal"), QStringLiteral("10"));
    EXPECT_EQ(w->PPorcnt->pos(), QPoint(6 * 10 + 3 - 1, 275));
    EXPECT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    // The other-competitions bar is outside the sum and hides the indicator.
    Barra(*w, "BarOComp")->setValue(80);
    EXPECT_FALSE(w->PPorcnt->isVisible());
    EXPECT_TRUE(Verde(*w, "GOComp"));
    EXPECT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    EXPECT_EQ(pitidos, 1);
}

TEST_F(Factores, OptionListsAndTheirKeys)
{
    General(Bytes{0, 0, 50, 0, 50, 0, 0, 0, 4, 1, 100, 0, 1});
    auto w = Abrir();
    // Arbitros: the two shares make 100.
    Barra(*w, "BArbitr")->setValue(40);
    Barra(*w, "BArbitr")->setValue(50);
    QComboBox* g = Lista(*w, "CArG");
    ASSERT_TRUE(g->isVisible());
    g->setCurrentIndex(30);
    emit g->activated(30);
    EXPECT_EQ(Lista(*w, "CArP")->currentText(), QStringLiteral("70"));
    EXPECT_EQ(w->Nucleo().Pesos.PorcentArbitroParticular, 70);

    // CNEc shows 4: with the caret after it a 9 would make 49 > 48.
    Barra(*w, "BaRacha")->setValue(40);
    Barra(*w, "BaRacha")->setValue(50);
    QComboBox* c = Lista(*w, "CNEc");
    ASSERT_TRUE(c->isVisible());
    ASSERT_EQ(c->currentText(), QStringLiteral("4"));
    QLineEdit* e = c->lineEdit();
    e->deselect();
    e->setCursorPosition(1);
    QTest::keyClick(e, Qt::Key_9);
    EXPECT_EQ(c->currentText(), QStringLiteral("4"));
    QTest::keyClick(e, Qt::Key_0); // a 0 after one character does nothing
    EXPECT_EQ(c->currentText(), QStringLiteral("4"));
    e->selectAll();
    QTest::keyClick(e, Qt::Key_9);
    EXPECT_EQ(c->currentText(), QStringLiteral("9"));
    QTest::keyClick(e, Qt::Key_A); // no other key gets in
    EXPECT_EQ(c->currentText(), QStringLiteral("9"));
    EXPECT_EQ(w->Nucleo().Pesos.EncuentrosRacha, 9);
    // Enter puts back the item chosen last.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(c->currentText(), QStringLiteral("4"));

    // Emptied with Backspace, a 0 does nothing, and "Aplicar" writes nothing.
    e->setCursorPosition(1);
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(c->currentText(), QString());
    QTest::keyClick(e, Qt::Key_0);
    EXPECT_EQ(c->currentText(), QString());
    ASSERT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    const Bytes antes = entorno.Leer("Dat/PrcntFat.prq");
    QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
    EXPECT_EQ(errores, (std::vector<std::string>{"'' no es un numero valido.."}));
    EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq"), antes);
    EXPECT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
}

TEST_F(Factores, EntriesOfTheMatchdayAndStaleRecords)
{
    std::vector<prueba::FilaJornada> filas;
    for (int i = 1; i <= 15; ++i)
        filas.push_back({"L" + std::to_string(i), "V" + std::to_string(i)});
    entorno.Escribir("Dat/T24/Qu2403.prq", prueba::ArchivoJornada(filas));
    entorno.Escribir("Dat/T24/Temp124.prq", Bytes{1});
    General(k4060);
    for (const char* n : {"Dat/Fact1Jor2.prq", "Dat/Fact12Jor2.prq"})
        entorno.Escribir(n, k4060);
    entorno.Escribir("Dat/Fact12Jor3.prq", Bytes{0, 0, 0, 100, 0, 0, 0, 0, 1, 0, 100, 0, 1});

    {
        // Matchday 0: only the general entry, nothing deleted.
        auto w = Abrir(0);
        EXPECT_EQ(Lista(*w, "CEncuentros")->count(), 1);
        EXPECT_EQ(Lista(*w, "CEncuentros")->itemText(0), QStringLiteral("PREDETERMINADO"));
        EXPECT_TRUE(entorno.Existe("Dat/Fact1Jor2.prq"));
        // No other season: the seasons list is empty, "Temporada Actual" saves 0.
        EXPECT_EQ(Lista(*w, "CNTemp")->count(), 0);
        QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
        EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq")[7], 0);
    }

    auto w = Abrir(3);
    QComboBox* e = Lista(*w, "CEncuentros");
    ASSERT_EQ(e->count(), 16);
    EXPECT_EQ(e->itemText(12), QStringLiteral("L12 - V12"));
    EXPECT_FALSE(entorno.Existe("Dat/Fact1Jor2.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/Fact12Jor2.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/Fact12Jor3.prq"));

    // Match 12 has its own record; match 5 takes the general one.
    e->setCurrentIndex(12);
    emit e->activated(12);
    EXPECT_EQ(Barra(*w, "BarEnfr")->value(), 100);
    EXPECT_EQ(Barra(*w, "BarClas")->value(), 0);
    EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("REnfrenT"))->isChecked());
    e->setCurrentIndex(5);
    emit e->activated(5);
    EXPECT_EQ(Barra(*w, "BarClas")->value(), 40);
    EXPECT_EQ(Barra(*w, "BarEnfr")->value(), 0);
    // Saving the entry writes the match's file of this matchday.
    QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
    EXPECT_EQ(entorno.Leer("Dat/Fact5Jor3.prq"), k4060);
    EXPECT_FALSE(Boton(*w, "BtAplicar")->isEnabled());
}

TEST_F(Factores, SavingWritesWhatTheControlsShow)
{
    // Four other stored seasons (a folder without a season file and one whose
    // name is no number do not count); the editor's own season neither.
    for (const char* n : {"Dat/T20/Temp120.prq", "Dat/T21/Temp221.prq", "Dat/T22/Temp122.prq",
                          "Dat/T23/Temp123.prq", "Dat/T24/Temp124.prq", "Dat/T2x/Temp12x.prq"})
        entorno.Escribir(n, Bytes{1});
    entorno.Escribir("Dat/T19/Otro.prq", Bytes{1});
    General(Bytes{30, 20, 10, 10, 20, 10, 15, 5, 7, 0, 60, 40, 1});
    auto w = Abrir();
    QComboBox* t = Lista(*w, "CNTemp");
    ASSERT_EQ(t->count(), 4);
    EXPECT_EQ(t->itemText(0), QStringLiteral("2"));
    EXPECT_EQ(t->itemText(3), QStringLiteral("5"));
    EXPECT_EQ(w->Nucleo().NumTemporadasCampo, 5);

    Barra(*w, "BarClas")->setValue(20);
    Barra(*w, "BarCampo")->setValue(30);
    // The Campo panel shows the held option: the last 5 seasons.
    EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("RNTCamp"))->isChecked());
    EXPECT_EQ(t->currentText(), QStringLiteral("5"));
    ASSERT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
    EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq"), (Bytes{20, 30, 10, 10, 20, 10, 15, 5, 7, 0, 60, 40, 1}));
    EXPECT_FALSE(Boton(*w, "BtAplicar")->isEnabled());
    EXPECT_TRUE(Boton(*w, "Ihatar")->isEnabled());
    EXPECT_TRUE(errores.empty());

    // "Temporada Actual" then saves 0.
    QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("RTCamp")), Qt::LeftButton);
    EXPECT_FALSE(t->isEnabled());
    QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
    EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq")[7], 0);
}

TEST_F(Factores, QuinigolKeepsItsOwnFile)
{
    auto w = Abrir(0, 0);
    // No record: the defaults.
    EXPECT_EQ(Lista(*w, "CNEc")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Lista(*w, "CArG")->currentText(), QStringLiteral("100"));
    EXPECT_EQ(Lista(*w, "CArP")->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(Boton(*w, "BtAplicar")->isEnabled());
    EXPECT_FALSE(Boton(*w, "Ihatar")->isEnabled());
    Barra(*w, "BarClas")->setValue(100);
    QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
    EXPECT_EQ(entorno.Leer("Dat/PrcntFatQG.prq"), (Bytes{100, 0, 0, 0, 0, 0, 0, 0, 1, 1, 100, 0, 1}));
    EXPECT_FALSE(entorno.Existe("Dat/PrcntFat.prq"));
    QTest::mouseClick(Boton(*w, "BtSalir"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), 1);
}

// Esc does not leave; the window manager's close box leaves as Salir does:
// the result OK, an unsaved change dropped.
TEST_F(Factores, TheCloseBoxLeavesAsSalir)
{
    General(k4060);
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    Barra(*w, "BarClas")->setValue(30);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), 1);
    EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq"), k4060);
}

TEST_F(Factores, DisablingRenamesTheGeneralFileAndOpeningBringsItBack)
{
    General(k4060);
    General(Bytes{1, 2, 3}, "Dat/PrcntFatOut.prq");
    {
        auto w = Abrir();
        confirmar = false;
        QTest::mouseClick(Boton(*w, "Ihatar"), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(entorno.Existe("Dat/PrcntFat.prq"));
        confirmar = true;
        QTest::mouseClick(Boton(*w, "Ihatar"), Qt::LeftButton);
        EXPECT_EQ(preguntas.back(), NucleoFactores::kAvisoInhabilitar);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->result(), 1);
        // The older disabled file is replaced.
        EXPECT_FALSE(entorno.Existe("Dat/PrcntFat.prq"));
        EXPECT_EQ(entorno.Leer("Dat/PrcntFatOut.prq"), k4060);
    }
    {
        // Opening enables them again, even if the user leaves without saving.
        auto w = Abrir();
        EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq"), k4060);
        EXPECT_FALSE(entorno.Existe("Dat/PrcntFatOut.prq"));
        EXPECT_FALSE(Boton(*w, "Ihatar")->isEnabled());
        EXPECT_EQ(Barra(*w, "BarCampo")->value(), 60);
        QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
        EXPECT_TRUE(Boton(*w, "Ihatar")->isEnabled());
    }
    // A rename that fails is told, and the editor stays open.
    CrearCarpetas(entorno.Ruta("Dat/PrcntFatOut.prq/lleno"));
    auto w = Abrir();
    QTest::mouseClick(Boton(*w, "Ihatar"), Qt::LeftButton);
    EXPECT_EQ(errores, (std::vector<std::string>{"No se han podido inhabilitar los pesos de los factores.."}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(entorno.Existe("Dat/PrcntFat.prq"));
}

TEST_F(Factores, AFailedWriteIsToldAndAplicarStaysOn)
{
    // A folder stands where the general file would go.
    CrearCarpetas(entorno.Ruta("Dat/PrcntFat.prq/x"));
    auto w = Abrir();
    Barra(*w, "BarClas")->setValue(100);
    QTest::mouseClick(Boton(*w, "BtAplicar"), Qt::LeftButton);
    EXPECT_EQ(errores, (std::vector<std::string>{"No se han podido guardar los pesos de los factores.."}));
    EXPECT_TRUE(Boton(*w, "BtAplicar")->isEnabled());
    EXPECT_FALSE(Boton(*w, "Ihatar")->isEnabled());
}

} // namespace
