// The odds and operator viewers: what they mark and show, worked out from the
// editor's tables, and the windows' labels found by name.
#include "forecast/Cuotas.h"
#include "forecast/Lae.h"
#include "forecast/Visores.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"
#include "platform/Archivos.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

using Fila = std::array<std::int16_t, 4>;

// Checks the viewers at two levels: LlenarCuotas and LlenarLae turn percentages and odds into
// plain tables, then the windows built from such inputs are searched for labels by name. Matches
// and bookmakers are indexed from 1, the values within a row from 0. Jornada writes the file of
// matchday 5 in T24 into the test's folder, so a test that expects team names has to call it
// before filling a table or opening a window.
class Visores : public ConEntorno {
protected:
    void Jornada()
    {
        std::vector<prueba::FilaJornada> f;
        for (int i = 1; i <= 15; ++i)
            f.push_back({"Local" + std::to_string(i), "Fuera" + std::to_string(i)});
        entorno.Escribir("Dat/T24/Qu2405.prq", prueba::ArchivoJornada(f));
    }
};

TEST_F(Visores, OddsViewerMarksAndTexts)
{
    Jornada();
    PorcentajesSignos p{};
    const Fila filas[] = {{45, 30, 25}, {30, 45, 25}, {30, 30, 40}, {40, 40, 20}, {20, 40, 40}, {5, 90, 5}};
    // The highest percentage is marked and a tie goes to the earlier sign: 40-40-20 gives 1,
    // 20-40-40 gives 2.
    const int marcas[] = {1, 2, 3, 1, 2, 2};
    for (std::size_t i = 0; i < std::size(filas); ++i)
        p[i + 1] = filas[i];
    TextosCuotas t{};
    t[1][2] = {"2,10", "3,4", "10"};
    const VistaCuotas v = LlenarCuotas(24, 5, t, p);
    for (std::size_t i = 0; i < std::size(filas); ++i)
        EXPECT_EQ(v.Marcado[i + 1], marcas[i]) << "match " << i + 1;
    // No odds of any bookmaker: 00 three times and 1 marked.
    EXPECT_EQ(v.Marcado[15], 1);
    EXPECT_EQ(v.Porcentajes[15][1], "00");
    // A single digit is padded to two places.
    EXPECT_EQ(v.Porcentajes[6][0], "05");
    EXPECT_EQ(v.Encuentro[15], "Local15 - Fuera15");
    // Shorter texts start further right: four characters at x 435, three at 438, two at 440.
    EXPECT_EQ(v.Cuotas[1][2][0].x, 435);
    EXPECT_EQ(v.Cuotas[1][2][1].x, 438);
    EXPECT_EQ(v.Cuotas[1][2][2].x, 440);
    EXPECT_EQ(v.Cuotas[1][2][1].texto, "3,4");

    // A matchday whose file is missing gives empty names.
    EXPECT_EQ(LlenarCuotas(24, 6, t, p).Encuentro[1], " - ");
}

TEST_F(Visores, OperatorViewerMarksSignsAndClasses)
{
    PorcentajesSignos p{};
    p[1] = {33, 33, 34, 0};
    p[2] = {34, 33, 33, 0};
    p[3] = {30, 40, 30, 0};
    p[4] = {100, 0, 9, 0};
    // Rows 15 and 16 hold four goal classes instead of three signs. ClaseMarcada counts from 0
    // while Marcado counts from 1, so 20-35-35-10 gives class 1, the first 35.
    p[15] = {20, 35, 35, 10};
    p[16] = {10, 20, 30, 40};
    const VistaLae v = LlenarLae(24, 5, p);
    EXPECT_EQ(v.Marcado[1], 3);
    EXPECT_EQ(v.Marcado[2], 1);
    EXPECT_EQ(v.Marcado[3], 2);
    EXPECT_EQ(v.Porcentajes[4][0], "100");
    EXPECT_EQ(v.Porcentajes[4][2], "09");
    EXPECT_EQ(v.ClaseMarcada[0], 1);
    EXPECT_EQ(v.ClaseMarcada[1], 3);
    // Jornada was not called in this test, so no file supplies the names.
    EXPECT_EQ(v.Encuentro[15], " - ");
    // Nothing downloaded: 00 everywhere, 1 and class 0 marked.
    p[16] = {25, 25, 25, 25};
    // Four equal classes fall to the first.
    EXPECT_EQ(LlenarLae(24, 5, p).ClaseMarcada[1], 0);
    const VistaLae vacia = LlenarLae(24, 5, PorcentajesSignos{});
    EXPECT_EQ(vacia.Marcado[7], 1);
    EXPECT_EQ(vacia.ClaseMarcada[0], 0);
    EXPECT_EQ(vacia.Pleno[1][3], "00");
}

// An absent label yields a text that holds no colour, so a wrong name fails the comparison instead
// of dereferencing null.
QString Estilo(QWidget& w, const char* nombre)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(nombre));
    return l ? l->styleSheet() : QStringLiteral("missing");
}

TEST_F(Visores, WindowsShowTheirTablesByLabelName)
{
    Jornada();
    TextosCuotas t{};
    for (std::size_t m = 1; m <= 15; ++m)
        for (std::size_t b = 1; b <= 4; ++b)
            t[m][b] = {"0", "0", "0"};
    // Match 3 alone differs from the filler, so a label wired to another match would show 0.
    t[3][2] = {"1,85", "3,4", "4,5"};
    PorcentajesSignos p{};
    p[3] = {30, 45, 25, 0};
    // Declared before both windows and so destroyed after them; a Qt parent that went first would
    // delete its child widgets.
    QWidget editor;
    TFCuotas cuotas(&editor, 24, 5, t, p, 100, 50);
    cuotas.show();
    auto* c = cuotas.findChild<QLabel*>(QStringLiteral("C103"));
    // Ends the test here, because the next lines dereference the label.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), QStringLiteral("1,85"));
    EXPECT_EQ(c->x(), 435);
    EXPECT_EQ(cuotas.findChild<QLabel*>(QStringLiteral("CX03"))->x(), 438);
    EXPECT_EQ(cuotas.findChild<QLabel*>(QStringLiteral("N215"))->text(), QStringLiteral("0"));
    EXPECT_EQ(cuotas.findChild<QLabel*>(QStringLiteral("Enc03"))->text(), QStringLiteral("Local3 - Fuera3"));
    EXPECT_EQ(cuotas.findChild<QLabel*>(QStringLiteral("PX03"))->text(), QStringLiteral("45"));
    // X has the largest share of 30-45-25, so its percentage and its sign take the marked colour
    // while the 1 keeps the plain one.
    EXPECT_TRUE(Estilo(cuotas, "PX03").contains(QStringLiteral("#008080")));
    EXPECT_TRUE(Estilo(cuotas, "SX03").contains(QStringLiteral("#008080")));
    EXPECT_TRUE(Estilo(cuotas, "P103").contains(QStringLiteral("#800000")));
    EXPECT_EQ(cuotas.windowTitle(), QStringLiteral("FCuotas"));
    // No picture in Img/: the heads stay empty.
    EXPECT_TRUE(cuotas.findChild<QLabel*>(QStringLiteral("ImgBet"))->pixmap().isNull());

    PorcentajesSignos l{};
    l[2] = {34, 33, 33, 0};
    l[15] = {20, 35, 35, 10};
    TFLae lae(&editor, 24, 5, l, 100, 50);
    lae.show();
    EXPECT_EQ(lae.findChild<QLabel*>(QStringLiteral("P102"))->text(), QStringLiteral("34"));
    EXPECT_TRUE(Estilo(lae, "P102").contains(QStringLiteral("#0000ff")));
    EXPECT_TRUE(Estilo(lae, "S102").contains(QStringLiteral("#0000ff")));
    EXPECT_TRUE(Estilo(lae, "PX02").contains(QStringLiteral("black")));
    // The GL labels follow row 15, where the first 35 is class 1; row 16 was left at zero, so GF00
    // is marked.
    EXPECT_TRUE(Estilo(lae, "GL01").contains(QStringLiteral("#0000ff")));
    EXPECT_TRUE(Estilo(lae, "RL1").contains(QStringLiteral("#0000ff")));
    EXPECT_TRUE(Estilo(lae, "GF00").contains(QStringLiteral("#0000ff")));
    EXPECT_EQ(lae.findChild<QLabel*>(QStringLiteral("GL03"))->text(), QStringLiteral("10"));
    EXPECT_EQ(lae.findChild<QLabel*>(QStringLiteral("Enc15"))->text(), QStringLiteral("Local15 - Fuera15"));
    EXPECT_EQ(lae.size(), QSize(558, 397));
}

TEST_F(Visores, ColumnHeadsDrawnByTheBuildAreLoadedWhateverTheCase)
{
    // The build's own pictures, copied in; the odds heads and the LAE glyph.
    for (const char* n : {"Cuota1.bmp", "Cuota2.bmp", "Cuota3.bmp", "Cuota4.bmp", "EnBV.bmp", "Lae.bmp"}) {
        std::vector<std::uint8_t> datos;
        const std::string origen = std::string(BROVENA_PROGRAM_DIR) + "/Img/" + n;
        // A picture that cannot be read stops the test with its path, before an empty label could
        // be blamed on the viewer.
        ASSERT_TRUE(LeerArchivo(origen, datos)) << origen;
        entorno.Escribir(std::string("Img/") + n, datos);
    }
    TFCuotas cuotas(nullptr, 24, 5, TextosCuotas{}, PorcentajesSignos{}, 0, 0);
    cuotas.show();
    for (const char* n : {"ImgBet", "ImgCod", "ImgHill", "ImgBwin", "ImgEngr"})
        EXPECT_FALSE(cuotas.findChild<QLabel*>(QString::fromLatin1(n))->pixmap().isNull()) << n;
    // Img/LAE.bmp opens Img/Lae.bmp.
    EXPECT_EQ(RutaSinMayusculas(entorno.Ruta("Img/LAE.bmp")), entorno.Ruta("Img/Lae.bmp"));
    // A name that no file matches in any case comes back unchanged.
    EXPECT_EQ(RutaSinMayusculas(entorno.Ruta("Img/LAEX.bmp")), entorno.Ruta("Img/LAEX.bmp"));
}

} // namespace
