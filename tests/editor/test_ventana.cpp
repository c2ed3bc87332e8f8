// The editor's window, headless: its controls by name, the mouse on the grid,
// the keys, the busy state and the close.
#include "DisposicionVentana.h"
#include "FixturasEditor.h"

#include "comparison/VentanaComparativa.h"
#include "controls/Gancho.h"
#include "controls/RsultadoQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "league/Clasificacion.h"
#include "support/FixturaTemporada.h"
#include "support/Superficie.h"

#include "controls/CasillaNumerica.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class Ventana : public ConEditor {
protected:
    Ventana() { entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples())); }
    ~Ventana() override { QuitarGanchoAplicacion(); }
    std::unique_ptr<TFCubrirQuin> Cubrir()
    {
        auto w = std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propias.propio.data(), &propias.pleno,
                                                &propias.resultados, &propias.confianza, 500, 100);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
};

TEST_F(Ventana, EveryControlIsBuiltUnderItsName)
{
    auto w = Cubrir();
    ComprobarDisposicion(w.get(), w->Nucleo().Controles, true);
    EXPECT_EQ(w->size(), QSize(809, 524));
    EXPECT_EQ(w->pos(), QPoint(306, 120));
    EXPECT_TRUE(qobject_cast<TRsultadoQuiniela*>(w->Control("ResultQ814")));
    EXPECT_EQ(static_cast<QPushButton*>(w->Control("BtSalir"))->text(), QStringLiteral("Salir"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Ventana, TheMouseWritesTheBetAndTheCellsShowIt)
{
    auto w = Cubrir();
    auto* celda = static_cast<TRsultadoQuiniela*>(w->Control("ResultQ35"));
    QTest::mouseClick(celda, Qt::LeftButton, Qt::NoModifier, QPoint(25, 9));
    EXPECT_TRUE(w->Nucleo().Signo(3, 5).SiEquis());
    EXPECT_EQ(celda->Estado(), w->Nucleo().Signo(3, 5));
    EXPECT_TRUE(celda->SiEquis());
    EXPECT_TRUE(w->Control("BtBorrar")->isEnabled());
    QTest::mouseClick(celda, Qt::LeftButton, Qt::NoModifier, QPoint(25, 9));
    EXPECT_FALSE(celda->SiEquis());
    EXPECT_FALSE(w->Control("BtBorrar")->isEnabled());

    // While busy the click filter swallows the press: nothing happens.
    w->Nucleo().FormActivate();
    w->Nucleo().Libre = 0;
    QTest::mouseClick(w->Control("BtSalir"), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    w->Nucleo().Libre = 1;
    QTest::mouseClick(w->Control("BtSalir"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), 2);
}

TEST_F(Ventana, KeysOfTheDialog)
{
    auto w = Cubrir();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible()) << "Esc never closes the editor";
    // Tab leaves a button, and stays in a result box.
    w->Control("BtSalir")->setFocus();
    QTest::keyClick(w->Control("BtSalir"), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w->Control("BtSalir"));
    NucleoCubrirQuin& n = w->Nucleo();
    n.Controles.Visible(n.Id("EResult3"), true);
    w->Sincronizar();
    w->Control("EResult3")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->Control("EResult3"));
    QTest::keyClick(w->Control("EResult3"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->Control("EResult3"));
    // Enter on a focused button is its click; no default button.
    w->Control("BtSalir")->setFocus();
    QTest::keyClick(w->Control("BtSalir"), Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
}

// The operator's percentages, with a 0 in matches 1 and 2 and in the Pleno's
// home side, and a 100 in match 2: the right button turns the grid to them,
// and the pointer shows those of the cell under it and of the Pleno side.
// "00" shows its two figures, not one wide "0", and so does "100".
TEST_F(Ventana, ThePercentagesOfTheRightButtonShowTheirFiguresApart)
{
    std::vector<int> lae = {70, 30, 0, 0, 100, 0};
    for (int m = 3; m <= 14; ++m)
        lae.insert(lae.end(), {50, 30, 20});
    lae.insert(lae.end(), {0, 60, 40, 0, 40, 30, 20, 10});
    Temporal("ArchP.txt", TextoLae(lae));
    auto w = Cubrir();
    QTest::mouseClick(w->Control("ResultQ11"), Qt::RightButton, Qt::NoModifier, QPoint(27, 9));
    const struct {
        const char* estado;
        const char* pasa;   // the cell the pointer moves on to
        const char* mirada; // the cell that shows the text
        const char* texto;
    } casos[] = {{"editor-percentages-00", "ResultQ11", "ResultQ11", "00"},
                 {"editor-percentages-100", "ResultQ12", "ResultQ12", "100"},
                 {"editor-pleno-percentages-00", "CPlenoL01", "CPlenoL00", "00"}};
    const auto textos = [&](const char* nombre) {
        QStringList v;
        for (const QVariant& t : w->Control(nombre)->property("textos").toList())
            v << t.toMap().value(QStringLiteral("texto")).toString();
        return v;
    };
    for (const auto& c : casos) {
        QTest::mouseMove(w->Control("ResultQ13"), QPoint(27, 9));
        QTest::mouseMove(w->Control(c.pasa), QPoint(7, 7));
        // (On a real display the pointer's entry comes back from the server.)
        EXPECT_TRUE(QTest::qWaitFor([&] { return textos(c.mirada).contains(QLatin1String(c.texto)); }, 5000))
            << c.mirada << " shows " << textos(c.mirada).join(' ').toStdString();
        GuardarImagen(w.get(), c.estado);
        for (const FalloSuperficie& f : FallosSuperficie(w.get()))
            if (f.control.find(c.mirada) != std::string::npos)
                ADD_FAILURE() << c.estado << ": " << f.control << " " << f.texto;
    }
}

TEST_F(Ventana, ViewModeAndTheWindowManagersClose)
{
    TFCubrirQuin w(nullptr, 15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
    w.show();
    EXPECT_EQ(w.size(), QSize(809, 534));
    EXPECT_EQ(w.pos(), QPoint(306, 109));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), 1) << "the close goes through Salir";
}

TEST_F(Ventana, TheRowsDoorsAndTheNumberedCellsReachTheCore)
{
    DivisionLiga d1;
    d1.equipos = {"SEVILLA", "BETIS"};
    entorno.Escribir("Dat/T15/" + TTemporada::NombreArchivo(1, 15), ArchivoTemporada(15, d1, DivisionLiga{}));
    auto w = Cubrir();
    // A league image opens the standings window; its close clears the flag.
    QTest::mouseClick(w->Control("L1"), Qt::LeftButton);
    auto* clasif = w->findChild<TFClasif*>();
    ASSERT_TRUE(clasif);
    EXPECT_TRUE(w->Nucleo().FlagsClasificacion[1]);
    clasif->close();
    QApplication::processEvents();
    EXPECT_FALSE(w->Nucleo().FlagsClasificacion[1]);
    // The pointer over a match label writes the information line.
    QWidget* fila = w->Control("Encuentro3");
    QMouseEvent mueve(QEvent::MouseMove, QPointF(5, 5), fila->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(fila, &mueve);
    EXPECT_FALSE(w->Nucleo().C("EInfor").titulo.empty());
    EXPECT_EQ(static_cast<QLabel*>(w->Control("EInfor"))->text().toStdString(), w->Nucleo().C("EInfor").titulo);
    // A click on a match-choice cell is the core's choice (Elige 8 in a Sencilla).
    auto* c = static_cast<TCasillaNumerica*>(w->Control("CReduc4"));
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
    EXPECT_EQ(c->Estado(), w->Nucleo().CasillaDe(w->Nucleo().Id("CReduc4")));
}

TEST_F(Ventana, ARowsComparisonHandsItsSignsAndScoreBack)
{
    auto w = Cubrir();
    // The comparison opens modally over the row clicked; what the user does in
    // it (act) comes back to the editor when it closes.
    std::int8_t fila = 0;
    std::function<void(TFComparativa&)> act;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, w.get(), [&] {
        auto* c = qobject_cast<TFComparativa*>(QApplication::activeModalWidget());
        if (!c || !c->isVisible())
            return;
        fila = c->Motor().Fila;
        act(*c);
        c->close();
    });
    espera.start(10);

    // Row 3: X alone chosen in the sign cell.
    act = [](TFComparativa& c) {
        c.RsultQui->RestaurarC();
        c.RsultQuiMouseUp(Qt::LeftButton, 27);
    };
    QTest::mouseClick(w->Control("Encuentro3"), Qt::LeftButton);
    EXPECT_EQ(fila, 3);
    const EstadoSigno& s = w->Nucleo().Signo(1, 3);
    EXPECT_TRUE(!s.SiUno() && s.SiEquis() && !s.SiDos());

    // Row 15: the exact score 2-1 picked on the grid lands on the editor's cells.
    // (the clubs of this matchday have no results, so the grid is greyed: the
    // choice is made through the window's own operation)
    act = [](TFComparativa& c) { c.RB00Click(2, 1); };
    QTest::mouseClick(w->Control("Encuentro15"), Qt::LeftButton);
    espera.stop();
    EXPECT_EQ(fila, 15);
    NucleoCubrirQuin& n = w->Nucleo();
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(n.CasillaDe(n.Id("CPlenoL0" + std::to_string(k))).EstaSeleccionada(), k == 2) << k;
        EXPECT_EQ(n.CasillaDe(n.Id("CPlenoF0" + std::to_string(k))).EstaSeleccionada(), k == 1) << k;
    }
}

// A Pleno side removed brings its "D" back only where a source gives one:
// with no source in use it stays away (it would enter nothing); with the own
// forecast's pick it comes back once the pick is off the grid.
TEST_F(Ventana, APlenoSideRemovedBringsItsDBackOnlyFromASource)
{
    for (const bool fuente : {false, true}) {
        SCOPED_TRACE(fuente ? "own forecast" : "no source");
        propias = {};
        if (fuente) {
            propias.confianza[1] = 50.0f;
            propias.pleno = {1, 2, 4, 4};
        }
        auto w = Cubrir();
        const NucleoCubrirQuin& n = w->Nucleo();
        ASSERT_EQ(n.FuenteEnUso, fuente ? FuentePropia : FuenteNinguna);
        QWidget* d = w->Control("BPrAuto15");
        QTest::mouseClick(w->Control("CPlenoL01"), Qt::LeftButton);
        QTest::mouseClick(w->Control("CPlenoF02"), Qt::LeftButton);
        ASSERT_TRUE(n.PlenoCompleto);
        EXPECT_FALSE(d->isVisibleTo(w.get())) << "the pick is on the grid, or there is none";
        QTest::mouseClick(w->Control("CPlenoF02"), Qt::LeftButton);
        ASSERT_FALSE(n.PlenoForaneoCompleto) << "the second release removes the side";
        EXPECT_EQ(d->isVisibleTo(w.get()), fuente);
    }
}

} // namespace
