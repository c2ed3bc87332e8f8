// The chart's hover read-out: resting the pointer on a bar for half a second
// shows the data behind it next to the pointer; moving or leaving hides it.
#include "controls/Graficas.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

bool Esperar(const std::function<bool()>& condicion, int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

class Lectura : public ::testing::Test {
protected:
    void SetUp() override
    {
        ventana.resize(1000, 420);
        grafica = new TGraficas(&ventana);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }

    // Rests the pointer on (x, y) of the image and waits for the read-out.
    bool Reposar(int x, int y)
    {
        QTest::mouseMove(grafica->Grafica, QPoint(x, y));
        EXPECT_EQ(grafica->RatonX, x);
        EXPECT_EQ(grafica->RatonY, y);
        return Esperar([this] { return grafica->PanelVisible; }, 3000);
    }
    QString Texto() const { return grafica->Label ? grafica->Label->text() : QString(); }
    QColor ColorTexto() const { return grafica->Label->palette().color(QPalette::WindowText); }
    QRect Panel() const { return grafica->PanelInf->geometry(); }

    QWidget ventana;
    TGraficas* grafica = nullptr;
};

TEST_F(Lectura, FilterBarShowsCountOverTotalInItsColour)
{
    grafica->TipoGrafico(NumSignos);
    grafica->AsigNumQuinielas(120);
    grafica->AsignaCantSig(3, 0, 7, 0);
    grafica->AsignaCantSig(5, 30, 0, 0);
    grafica->NumeroSignos();

    // Front face of the teal bar of category 3 (x 182-191, top 248).
    QTest::mouseMove(grafica->Grafica, QPoint(185, 260));
    QTest::qWait(250);
    EXPECT_FALSE(grafica->PanelVisible); // not before half a second of rest
    ASSERT_TRUE(Reposar(185, 260));
    EXPECT_EQ(Texto(), QStringLiteral("07 / 120"));
    EXPECT_EQ(ColorTexto(), ColorBGR(0x808000));
    EXPECT_TRUE(grafica->Label->font().bold());
    EXPECT_EQ(Panel(), QRect(185 + 14, 260 + 12, 66, 18));
    EXPECT_EQ(grafica->Shape->size(), QSize(66, 18));
    EXPECT_EQ(grafica->Label->x(), 32 - (5 * 8) / 2);

    // Moving hides it; the top face (shade) of the blue bar of category 5 shows it again.
    QTest::mouseMove(grafica->Grafica, QPoint(264, 171));
    EXPECT_FALSE(grafica->PanelVisible);
    EXPECT_TRUE(grafica->PanelInf->isHidden());
    ASSERT_TRUE(Reposar(264, 171));
    EXPECT_EQ(Texto(), QStringLiteral("30 / 120"));
    EXPECT_EQ(ColorTexto(), ColorBGR(0xFF0000));

    // Off the bars nothing is shown.
    QTest::mouseMove(grafica->Grafica, QPoint(300, 100));
    QTest::qWait(700);
    EXPECT_FALSE(grafica->PanelVisible);
}

TEST_F(Lectura, NearTheRightEndThePanelGoesLeftOfThePointer)
{
    grafica->TipoGrafico(NumSignos);
    grafica->AsigNumQuinielas(120);
    grafica->AsignaCantSig(14, 0, 0, 24);
    grafica->NumeroSignos();
    // The amber bar of category 14 starts at x 689.
    ASSERT_TRUE(Reposar(692, 250));
    EXPECT_EQ(Texto(), QStringLiteral("24 / 120"));
    EXPECT_EQ(Panel().topLeft(), QPoint(692 - 68, 262));
}

TEST_F(Lectura, DrawingChartReadsItsElementCounts)
{
    grafica->TipoGrafico(Dibujo);
    grafica->AsigNumQuinielas(40);
    grafica->AsigNumElemnt(2, 9);
    grafica->DibujoSigX2(0);
    // Amber bar i = 2 at x 143: NumElementos[(147 - 62) / 41].
    ASSERT_TRUE(Reposar(147, 250));
    EXPECT_EQ(Texto(), QStringLiteral("09 / 40"));
    EXPECT_EQ(ColorTexto(), ColorBGR(0x16AAE9));
}

TEST_F(Lectura, FigureChartUsesTheTotalOfTheBarsSign)
{
    grafica->TipoGrafico(Figura);
    grafica->GrafFig(3);
    grafica->AsignaCantSig(1, 10, 10, 10);
    grafica->FiguraS(3, 20, 40, 100);
    // Third bar of the first figure: x 106, 10 % of 100, top 232.
    ASSERT_TRUE(Reposar(110, 250));
    EXPECT_EQ(Texto(), QStringLiteral("10 / 100"));
    EXPECT_EQ(ColorTexto(), ColorBGR(0x16AAE9));
}

TEST_F(Lectura, TeamChartShowsTheTrimmedMatchText)
{
    grafica->TipoGrafico(DatEquipo);
    TGraficas::DatosEncuentro serie[21];
    std::int8_t posiciones[21] = {};
    for (int i = 1; i <= 20; ++i) {
        serie[i].Texto = "  J" + std::to_string(i) + " Rival 2-1\t ";
        serie[i].Resultado = 1;
        serie[i].EnCasa = true;
        posiciones[i] = 2;
    }
    bool filtros[5] = {true, true, true, true, true};
    grafica->DatosEquipo(20, 20, serie, posiciones, filtros, false);
    // Third block: x 48 + 2 * 13 = 74.
    ASSERT_TRUE(Reposar(76, 150));
    EXPECT_EQ(Texto(), QStringLiteral("J3 Rival 2-1"));
    EXPECT_EQ(ColorTexto(), QColor(Qt::black));
    EXPECT_EQ(grafica->Label->font().pixelSize(), 9);
    EXPECT_EQ(Panel().height(), 15);
    EXPECT_EQ(Panel().width(), grafica->Label->width() + 16);
    EXPECT_EQ(Panel().topLeft(), QPoint(76 + 11, 150 + 14));

    // The last block lies by the right edge: the panel moves left of the pointer.
    const int x = 48 + 19 * 13 + 2;
    ASSERT_TRUE(Reposar(x, 100));
    EXPECT_EQ(Texto(), QStringLiteral("J20 Rival 2-1"));
    EXPECT_EQ(Panel().topLeft(), QPoint(std::max(0, x + 11 - Panel().width() - 4), 100 + 18));

    // A text wider than the chart on the first block: moved left, but never beyond x 0.
    serie[1].Texto = std::string(60, 'W');
    grafica->DatosEquipo(20, 20, serie, posiciones, filtros, false);
    ASSERT_TRUE(Reposar(50, 120));
    ASSERT_GT(Panel().width() + 50 + 11, 310 + 20);
    ASSERT_LT(50 + 11 - Panel().width() - 4, 0);
    EXPECT_EQ(Panel().topLeft(), QPoint(0, 120 + 18));
}

TEST_F(Lectura, LeavingRemovesThePanelAndComingBackShowsItAgain)
{
    grafica->TipoGrafico(NumSignos);
    grafica->AsigNumQuinielas(120);
    grafica->AsignaCantSig(3, 0, 7, 0);
    grafica->NumeroSignos();
    ASSERT_TRUE(Reposar(185, 260));
    QTest::mouseMove(&ventana, QPoint(900, 400));
    EXPECT_TRUE(grafica->PanelInf.isNull());
    EXPECT_TRUE(grafica->Label.isNull());
    EXPECT_FALSE(grafica->PanelVisible);
    QTest::qWait(700); // the timer keeps running without a panel
    ASSERT_TRUE(Reposar(185, 261));
    EXPECT_EQ(Texto(), QStringLiteral("07 / 120"));
}

TEST_F(Lectura, RecentKeyboardInputKeepsTheReadOutHidden)
{
    grafica->TipoGrafico(NumSignos);
    grafica->AsigNumQuinielas(120);
    grafica->AsignaCantSig(3, 0, 7, 0);
    grafica->NumeroSignos();
    QTest::mouseMove(grafica->Grafica, QPoint(185, 260));
    QElapsedTimer desdeTecla;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(&ventana, Qt::Key_A);
        desdeTecla.start();
        QTest::qWait(100);
        // On a slow machine the wait may outlast half a second; only then may it show.
        if (grafica->PanelVisible)
            EXPECT_GE(desdeTecla.elapsed(), 500) << i;
        grafica->RestaurAreaPanel();
        grafica->PanelVisible = false;
    }
    EXPECT_TRUE(Esperar([this] { return grafica->PanelVisible; }, 3000));
}

TEST_F(Lectura, RedPositionLabelBeyondTheBlocksReadsNoMatch)
{
    // 50 teams: 98 matchdays 8 pixels apart; the red label of the highlighted
    // position right of the chart lies past the last match.
    grafica->TipoGrafico(DatEquipoT);
    std::vector<TGraficas::DatosEncuentro> serie(101);
    std::vector<std::int8_t> posiciones(101, 0);
    for (int i = 1; i <= 98; ++i) {
        serie[i].Texto = "J" + std::to_string(i);
        serie[i].Resultado = 1;
        posiciones[i] = 7;
    }
    grafica->DatosEquiposT(50, serie.data(), posiciones.data());
    const QImage img = grafica->Imagen();
    QPoint rojo(-1, -1);
    for (int y = 0; y < 274 && rojo.x() < 0; ++y)
        for (int x = 858; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == ColorBGR(0x0000FF)) {
                rojo = QPoint(x, y);
                break;
            }
    ASSERT_GE(rojo.x(), 0);
    ASSERT_TRUE(Reposar(rojo.x(), rojo.y()));
    EXPECT_EQ(Texto(), QString());
}

TEST(LecturaSinTipo, AChartWithoutKindShowsNothing)
{
    TGraficas g;
    g.MoveRaton(Qt::NoModifier, 5, 5);
    QTest::qWait(50);
    g.TimerTimer();
    EXPECT_FALSE(g.PanelVisible);
}

} // namespace
