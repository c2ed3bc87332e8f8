// The viewers the editor's match rows open through the window's opener: a new
// modeless window on every click, owned by the editor, over copies; and the
// sources' buttons clicked on the editor's window.
#include "FixturasEditor.h"

#include "controls/Gancho.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/FuentesEditor.h"
#include "editor/quiniela/VentanaVisores.h"
#include "forecast/Cuotas.h"
#include "forecast/Lae.h"
#include "support/Superficie.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Runs the editor against a matchday file and source files written by each test, presses its
// viewer controls, then finds the opened viewers as children of the parent window and reads their
// labels by object name. The first test drives the editor object alone with an opener attached by
// hand; the other two build the whole window and click its controls. The input files are written
// before the editor or window is built in each test.
class Visores : public ConEditor {};

TEST_F(Visores, EveryClickOpensANewViewerOverCopies)
{
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    Temporal("Cuotas.xml", XmlCuotas({{{"1,85", "3,40", "4,50"}}}));
    Temporal("ArchP.txt", TextoLae(std::vector<int>(50, 5)));
    auto e = AbrirCubrir();
    QWidget ventana;
    VentanasVisores visores(&ventana);
    // The viewers become children of ventana, which is how findChildren reaches them. ventana
    // itself is never shown; the viewers can still be visible because they are windows of their
    // own.
    e->PonerVentanasFila(&visores);

    e->Pulsar("ImgCt");
    // Changed between the two clicks to tell the viewers apart: the first still reads 53 for sign
    // 1, while the second takes the new figures and reads 80 for sign 2.
    e->PorcentCuotas[1] = {10, 10, 80, 0}; // the open viewer keeps its copy
    e->Pulsar("ImgCt");
    const auto cuotas = ventana.findChildren<TFCuotas*>();
    // An ASSERT, since the indexes below need both viewers. findChildren gives them in order of
    // creation, so cuotas[0] is the one opened before the change.
    ASSERT_EQ(cuotas.size(), 2);
    for (TFCuotas* c : cuotas) {
        EXPECT_TRUE(c->isVisible());
        EXPECT_FALSE(c->isModal());
    }
    EXPECT_EQ(cuotas[0]->findChild<QLabel*>(QStringLiteral("B101"))->text(), QStringLiteral("1,85"));
    EXPECT_EQ(cuotas[0]->findChild<QLabel*>(QStringLiteral("P101"))->text(), QStringLiteral("53"));
    EXPECT_EQ(cuotas[1]->findChild<QLabel*>(QStringLiteral("P201"))->text(), QStringLiteral("80"));
    EXPECT_EQ(cuotas[0]->findChild<QLabel*>(QStringLiteral("Enc01"))->text(), QStringLiteral("L1 - V1"));

    e->Pulsar("ImgLae");
    const auto lae = ventana.findChildren<TFLae*>();
    ASSERT_EQ(lae.size(), 1);
    EXPECT_EQ(lae[0]->findChild<QLabel*>(QStringLiteral("PX14"))->text(), QStringLiteral("05"));
    // Closing hides a viewer; the editor's window destroys them with itself.
    cuotas[0]->close();
    EXPECT_EQ(ventana.findChildren<TFCuotas*>().size(), 2);
}

TEST_F(Visores, TheEditorsWindowWiresTheSourcesAndTheViewers)
{
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    // Sign 2 has the lowest odds in every row (1,5 against 4 and 3,4), so filling from this source
    // must give a 2 in each of matches 1 to 14.
    std::vector<std::vector<OddsCasa>> cuotas(15, std::vector<OddsCasa>{{"4", "3,4", "1,5"}});
    Temporal("Cuotas.xml", XmlCuotas(cuotas));
    Temporal("ArchP.txt", TextoLae(std::vector<int>(50, 5)));
    auto& programa = CosturasCubrirQuin::Programa();
    // Programa() returns shared state, so the sources are kept here and put back at the end;
    // otherwise later tests would run with this test's.
    const auto antes = programa.fuentes;
    programa.fuentes = std::make_shared<FuentesEditor>();
    {
        TFCubrirQuin w(nullptr, 15, 7, propias.propio.data(), &propias.pleno, &propias.resultados,
                       &propias.confianza, 500, 100);
        w.show();
        QApplication::processEvents();
        QTest::mouseClick(w.Control("BtPrCuot"), Qt::LeftButton);
        EXPECT_EQ(w.Nucleo().FuenteEnUso, FuenteCuotas);
        QTest::mouseClick(w.Control("BtPrAct"), Qt::LeftButton);
        for (int m = 1; m <= 14; ++m)
            EXPECT_TRUE(w.Nucleo().Signo(1, m).SiDos()) << m;
        QTest::mouseClick(w.Control("ImgCt"), Qt::LeftButton);
        QTest::mouseClick(w.Control("ImgCt"), Qt::LeftButton);
        EXPECT_EQ(w.findChildren<TFCuotas*>().size(), 2);
        QTest::mouseClick(w.Control("ImgLae"), Qt::LeftButton);
        EXPECT_EQ(w.findChildren<TFLae*>().size(), 1);
        w.Nucleo().BtSalirClick();
    }
    // Restored only after the inner block has destroyed the window that used the replacement. The
    // block holds EXPECTs and no ASSERT, so a failed check cannot skip this line.
    programa.fuentes = antes;
    QuitarGanchoAplicacion();
}

// A 100 of the operator reads 100%: its "%" stands after the number, as a
// two-figure one's does, in the match rows and on the Pleno al 15's lines.
TEST_F(Visores, TheOperatorsHundredReadsWholeBeforeItsSign)
{
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    // Three figures a match, in the order 1, X, 2: match m starts at 3 * (m - 1), so match 14 ends
    // at index 41 and the Pleno al 15 starts at 42.
    std::vector<int> lae(50, 5);
    lae[0] = 100; // match 1, sign 1
    lae[1] = lae[2] = 0;
    lae[42] = 100; // Pleno al 15, home side, class 0
    lae[43] = lae[44] = lae[45] = 0;
    Temporal("ArchP.txt", TextoLae(lae));
    TFCubrirQuin w(nullptr, 15, 7, propias.propio.data(), &propias.pleno, &propias.resultados, &propias.confianza,
                   500, 100);
    w.show();
    QApplication::processEvents();
    QTest::mouseClick(w.Control("ImgLae"), Qt::LeftButton);
    const auto visores = w.findChildren<TFLae*>();
    ASSERT_EQ(visores.size(), 1);
    TFLae* v = visores[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    for (const auto& [numero, signo] : {std::pair{"P101", "S101"}, std::pair{"PX02", "SX02"},
                                        std::pair{"GL00", "RL0"}, std::pair{"GL01", "RL1"}}) {
        auto* n = v->findChild<QLabel*>(QLatin1String(numero));
        auto* s = v->findChild<QLabel*>(QLatin1String(signo));
        ASSERT_TRUE(n && s) << numero;
        // Where the text ends as drawn, from the label's left edge, and not the label's own width,
        // which need not match its text.
        const int fin = n->x() + QFontMetrics(n->font()).horizontalAdvance(n->text());
        EXPECT_GT(s->x(), fin) << numero << " " << n->text().toStdString() << " ends at " << fin;
        // Keeps a minimum gap for short numbers: with the label at x 100, text 12 wide ends at 112
        // but the sign may not stand before 115; text 18 wide ends at 118 and the check above asks
        // for 119 or more.
        EXPECT_GE(s->x(), n->x() + 15) << numero;
    }
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("P101"))->text(), QStringLiteral("100"));
    EXPECT_EQ(ComprobarSuperficie(v, "operator-viewer-100",
                                  {{"FLae", "<title>", "the operator percentages viewer is titled \"FLae\""}}),
              0);
    w.Nucleo().BtSalirClick();
    QuitarGanchoAplicacion();
}

} // namespace
