// The chart panel: kinds and layouts, the percentage rule, the frame and the
// blocks of the filter and team charts, read back from the image.
#include "Pixeles.h"

#include "controls/Graficas.h"
#include "controls/Lienzo.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

using prueba_controles::Contar;
using prueba_controles::En;

namespace {

// Constants are written blue byte first, 0xBBGGRR, so 0xFF0000 is blue and 0x0000FF is red.
// Reading them as RGB would swap the two.
QColor C(std::uint32_t bgr)
{
    return ColorBGR(bgr);
}

// An S at the end of a name marks the darker tone expected on the top and side faces of a block,
// against the plain tone of its front face.
const std::uint32_t kAzul = 0xFF0000, kAzulS = 0xAA0000, kTeal = 0x808000, kTealS = 0x595900, kAmbar = 0x16AAE9,
                    kRojo = 0x0000FF, kMarino = 0x800000, kPlata = 0xC0C0C0, kSalmon = 0x7DA8FF;

// A new chart has neither image nor timer; TipoGrafico creates both and sets the layout, so the
// other tests call it before any drawing.
TEST(Grafica, ConstructionAndKinds)
{
    TGraficas g;
    EXPECT_EQ(g.size(), QSize(51, 51));
    EXPECT_EQ(g.Grafica, nullptr);
    EXPECT_EQ(g.Timer, nullptr);
    EXPECT_TRUE(g.Imagen().isNull());

    // Expected values per kind: image width and height, then the origin, the far end and the depth
    // of the drawing area, compared below with OrigenX to ProfY in that order.
    struct Caso {
        TiposGraf tipo;
        int w, h, ox, oy, fx, fy, px, py;
    } casos[] = {
        {Comodin, 50, 50, 1, 50, 50, 1, 10, 9},       {DatEquipo, 330, 252, 40, 230, 310, 6, 6, 5},
        {NumSignos, 740, 294, 30, 274, 710, 14, 10, 9}, {NumVariant, 730, 294, 30, 274, 700, 14, 10, 9},
        {Figura, 730, 294, 30, 274, 700, 14, 10, 9},    {Dibujo, 730, 294, 30, 274, 700, 14, 10, 9},
        {DatEquipoT, 870, 306, 30, 274, 850, 6, 10, 9},
    };
    for (const Caso& c : casos) {
        TGraficas k;
        k.TipoGrafico(c.tipo);
        EXPECT_EQ(k.size(), QSize(c.w, c.h)) << c.tipo;
        EXPECT_EQ(k.Imagen().size(), QSize(c.w, c.h)) << c.tipo;
        // The six values are compared as one vector, so a mismatch prints the complete layout
        // instead of a single number.
        EXPECT_EQ(std::vector<int>({k.OrigenX, k.OrigenY, k.FinX, k.FinY, k.ProfX, k.ProfY}),
                  std::vector<int>({c.ox, c.oy, c.fx, c.fy, c.px, c.py}))
            << c.tipo;
        // An ASSERT, because the next two lines dereference the timer.
        ASSERT_NE(k.Timer, nullptr);
        EXPECT_TRUE(k.Timer->isActive());
        EXPECT_EQ(k.Timer->interval(), 100);
    }
}

// GraficaBase changes the control's size and axis limits but does not reallocate the image, so the
// two sizes differ afterwards: 730 x 294 for the control, 870 x 306 for the image.
TEST(Grafica, BaseChartOfASeasonChartTakesTheFilterLayout)
{
    TGraficas g;
    g.TipoGrafico(DatEquipoT);
    g.GraficaBase();
    EXPECT_EQ(g.size(), QSize(730, 294));
    EXPECT_EQ(g.FinX, 700);
    // Seven divisions are the marks from 0 to 60 % in steps of ten.
    EXPECT_EQ(g.DivisionesY, 7);
    // The image keeps the size it was given with the kind.
    EXPECT_EQ(g.Imagen().size(), QSize(870, 306));
}

TEST(Grafica, CalculaPorcentRoundsOnTheFirstDecimal)
{
    // The cases sit around the half: 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and gives 1, 1
    // of 1000 is 0.1 and gives 0. A total of zero must give 0 rather than divide.
    struct Caso {
        short cantidad;
        float total;
        short esperado;
    } casos[] = {{1, 8.0f, 13}, {1, 3.0f, 33}, {2, 3.0f, 67}, {5, 0.0f, 0},  {7, 7.0f, 100},
                 {7, 120.0f, 6}, {3, 40.0f, 8}, {0, 9.0f, 0}, {1, 200.0f, 1}, {1, 1000.0f, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(TGraficas::CalculaPorcent(c.cantidad, c.total), c.esperado) << c.cantidad << "/" << c.total;
}

// The calls with 15, -1 and 10 have no result to read back; they must return without writing
// outside the tables. Sign counts accept index 14 as their last one.
TEST(Grafica, SettersStoreAndIgnoreIndexesOutsideTheTables)
{
    TGraficas g;
    g.AsignaCantSig(14, 1, 2, 3);
    g.AsigNumElemnt(0, 9);
    g.AsignaCantSig(15, 7, 7, 7);
    g.AsigNumElemnt(-1, 7);
    g.AsigNomFig(10, "fuera");
    EXPECT_EQ(g.CantidadSignos[14][2], 3);
    EXPECT_EQ(g.NumElementos[0], 9);
    std::string nombre = "Uno";
    // The name is changed after the call to prove that the chart keeps its own copy and not a
    // reference to the caller's string.
    g.AsigNomFig(1, nombre);
    nombre = "Otro";
    EXPECT_EQ(g.NombresFiguras[1], "Uno");
}

// A NumSignos chart with the given counts over 120 quinielas.
struct GraficaSignos {
    TGraficas g;
    // Each row is a category followed by its counts for 1, X and 2. The order matters: the kind
    // sets up the image, the total and the counts supply the shares, and NumeroSignos draws from
    // them at the end.
    explicit GraficaSignos(std::initializer_list<std::array<short, 4>> cuentas)
    {
        g.TipoGrafico(NumSignos);
        g.AsigNumQuinielas(120);
        for (const auto& c : cuentas)
            g.AsignaCantSig(char(c[0]), c[1], c[2], c[3]);
        g.NumeroSignos();
    }
};

// The scale runs from 0 % at y 272 to 60 % at y 32, 40 pixels per ten percent, which makes 4
// pixels per percent. The bar tests below derive their tops from this.
TEST(GraficaFiltro, YScaleDivisionsAndHalfDivisions)
{
    GraficaSignos s({});
    const QImage img = s.g.Imagen();
    for (int y = 272; y >= 32; y -= 40) {
        EXPECT_EQ(En(img, 27, y), C(kRojo)) << y;
        EXPECT_GT(Contar(img, QRect(5, y - 5, 20, 9), Qt::black), 0) << y; // the % label
    }
    // Half divisions sit 19 pixels above the full ones, from 253 to 53, so there are six of them
    // between the seven marks.
    for (int h = 253; h >= 53; h -= 40)
        EXPECT_EQ(En(img, 27, h), C(kRojo)) << h;
    // Nothing may be marked below the zero line, where a further half division would fall, nor
    // between a half division and its neighbour.
    EXPECT_NE(En(img, 27, 293), C(kRojo));
    EXPECT_NE(En(img, 27, 262), C(kRojo));
    // The back-wall guide line of a division, and its dashes of a half division.
    EXPECT_EQ(En(img, 200, 232 - 9 + 1), C(kRojo));
    // Dashes end on multiples of 5: x 40, 46-50, 56-60, 66-69 of the span 40-69.
    EXPECT_EQ(Contar(img, QRect(40, 253 - 9, 30, 1), C(kRojo)), 1 + 5 + 5 + 4);
    // x 45 falls in a gap between dashes, so it must have the same colour as the plain wall a few
    // pixels lower.
    EXPECT_EQ(En(img, 45, 244), En(img, 45, 250));
    EXPECT_EQ(En(img, 46, 244), C(kRojo));
    // The guide of the 60 % mark, shifted up by the depth less one like the one checked above: 32
    // - 9 + 1 = 24.
    EXPECT_EQ(s.g.UltimaGuia, 32 - 9 + 1);
}

TEST(GraficaFiltro, BarTopAndHeightFromTheShare)
{
    // Category 3: sign 1 at x 170, X at 182, 2 at 194 (7/120 = 6 %, top 248).
    GraficaSignos s({{3, 0, 7, 60}});
    const QImage img = s.g.Imagen();
    // A category starts at 35 + 45 * its number and its three bars are 12 pixels apart, so X of
    // category 3 is at 35 + 135 + 12 = 182.
    const int x = 35 + 45 * 3 + 12;
    // 6 % is 24 pixels, hence top 272 - 24 = 248. The top face covers that row, the black edge is
    // one below it, and the fill runs from 250 to the row above the bottom edge.
    for (int y = 250; y <= 271; ++y)
        EXPECT_EQ(En(img, x + 3, y), C(kTeal)) << y;
    EXPECT_EQ(En(img, x + 3, 249), Qt::black);      // top edge of the front face
    EXPECT_EQ(En(img, x + 3, 272), Qt::black);      // bottom edge
    EXPECT_EQ(En(img, x, 260), Qt::black);          // left edge
    EXPECT_EQ(En(img, x + 9, 260), Qt::black);      // right edge
    EXPECT_EQ(En(img, x + 3, 248), C(kTealS));      // top face
    EXPECT_EQ(En(img, x + 11, 255), C(kTealS));     // side face
    EXPECT_NE(En(img, x + 3, 240), C(kTeal));
    // Sign 1 with 0 %: a block one pixel high with its top face.
    EXPECT_EQ(En(img, x - 12 + 3, 272), Qt::black);
    EXPECT_EQ(En(img, x - 12 + 3, 271), C(kAzulS));
    // Sign 2 with 50 %: top at 72.
    EXPECT_EQ(En(img, x + 12 + 3, 74), C(kAmbar));
    // 60 of 120 is 50 %, or 200 pixels: 272 - 200 = 72, with the edge at 73 and the fill from 74.
    EXPECT_EQ(En(img, x + 12 + 3, 73), Qt::black);
    EXPECT_NE(En(img, x + 12 + 3, 60), C(kAmbar));
}

TEST(GraficaFiltro, OverScaleBarGetsTheCap)
{
    // X share 75 %: cut at 60 %, top 32, no top face, the cap between y 12 and 31.
    GraficaSignos s({{2, 24, 90, 6}});
    const QImage img = s.g.Imagen();
    const int x = 35 + 45 * 2 + 12;
    EXPECT_EQ(En(img, x + 3, 34), C(kTeal));
    // A cut bar has its black edge on the top row itself, 32, whereas a bar within the scale has
    // it one row below its top.
    EXPECT_EQ(En(img, x + 3, 32), Qt::black);
    EXPECT_NE(En(img, x + 3, 31), C(kTealS));
    EXPECT_EQ(En(img, x + 3, 25), C(kTeal));
    EXPECT_EQ(En(img, x + 14, 20), C(kTealS));
    // The cap must stay at y 12 or lower; shade above that would mean the bar had been drawn to
    // its real height.
    EXPECT_EQ(Contar(img, QRect(x, 0, 22, 12), C(kTealS)), 0);
    // The neighbours are within the scale again: 20 % and 5 %.
    EXPECT_EQ(En(img, x - 12 + 3, 192), C(kAzulS));
    // The darker amber of the top face: 6 of 120 is 5 %, so the top is 272 - 20 = 252.
    EXPECT_EQ(En(img, x + 12 + 3, 252), C(0x0E6A92));
    // The bar that was cut must not leave this flag false once the bars after it have been drawn.
    EXPECT_TRUE(s.g.DentroEscala);
}

TEST(GraficaFiltro, ClearingTheDataLeavesAnEmptyFloor)
{
    GraficaSignos s({{1, 30, 60, 90}, {9, 40, 10, 5}});
    // No drawing method is called afterwards, so LimpiarDatos itself has to repaint the image.
    s.g.LimpiarDatos();
    const QImage img = s.g.Imagen();
    // The area starts right of the axis and ends above the floor, so it covers the wall where bars
    // would stand.
    const QRect zona(40, 0, 670, 262);
    for (std::uint32_t c : {kAzul, kAzulS, kTeal, kTealS, kAmbar})
        EXPECT_EQ(Contar(img, zona, C(c)), 0) << std::hex << c;
    EXPECT_EQ(En(img, 100, 270), C(kSalmon));
    EXPECT_EQ(En(img, 100, 264), C(kRojo));
    EXPECT_EQ(En(img, 30, 100), C(kRojo)); // the axis stays
}

TEST(GraficaFiltro, FixedChartsPlaceTheirBars)
{
    // One bar per category at 25 %: top 172; the first bar's x by chart.
    struct Caso {
        // The drawing method goes with the kind as a member pointer. The first element differs:
        // NumVariant draws element 0, while the other two charts start at element 1, so their
        // first bar belongs to that one.
        TiposGraf tipo;
        void (TGraficas::*dibujar)();
        int primeraX, paso, primera, ultima;
    } casos[] = {{NumVariant, &TGraficas::CantVariantes, 67, 42, 0, 14},
                 {VariantSeg, &TGraficas::VarianteSeg, 59, 46, 1, 14},
                 {Interrup, &TGraficas::Interrupciones, 59, 46, 1, 14}};
    for (const Caso& c : casos) {
        TGraficas g;
        g.TipoGrafico(c.tipo);
        g.AsigNumQuinielas(100);
        for (int i = 0; i < 15; ++i)
            g.AsigNumElemnt(char(i), 25);
        (g.*c.dibujar)();
        const QImage img = g.Imagen();
        for (int i = c.primera; i <= c.ultima; ++i) {
            // The position counts from the first element drawn, not from 0. For VariantSeg,
            // element 3 lies at 59 + 2 * 46 = 151.
            const int x = c.primeraX + (i - c.primera) * c.paso;
            EXPECT_EQ(En(img, x + 4, 200), C(kAzul)) << c.tipo << " " << i;
            EXPECT_EQ(En(img, x + 4, 173), Qt::black) << c.tipo << " " << i;
        }
    }
    // Given equal data, VarianteSeg and Interrupciones must produce the same image. Counts up to
    // 42 of 50 reach 84 %, so the comparison also takes in bars cut at the scale's end.
    TGraficas a, b;
    for (TGraficas* g : {&a, &b}) {
        g->TipoGrafico(VariantSeg);
        g->AsigNumQuinielas(50);
        for (int i = 0; i < 15; ++i)
            g->AsigNumElemnt(char(i), short(i * 3));
    }
    a.VarianteSeg();
    b.Interrupciones();
    EXPECT_EQ(a.Imagen(), b.Imagen());
}

// The parameter shortens the chart: DibujoSigUnos loses 44 pixels per unit, from 714 at 0 to 98 at
// 14, and DibujosVar grows by 42 per unit, from 126 at 0 to 336 at 5. FinX follows the new width,
// 25 pixels from the right.
TEST(GraficaFiltro, DrawingChartsResizeTheControl)
{
    struct Caso {
        void (TGraficas::*dibujar)(short);
        short v;
        QSize tamano;
        int sub;
    } casos[] = {{&TGraficas::DibujoSigUnos, 14, {98, 294}, 1}, {&TGraficas::DibujoSigUnos, 0, {714, 294}, 1},
                 {&TGraficas::DibujosVar, 0, {126, 294}, 4},    {&TGraficas::DibujosVar, 5, {336, 294}, 4},
                 {&TGraficas::DibujoSigX2, 3, {588, 300}, 2}};
    for (const Caso& c : casos) {
        TGraficas g;
        g.TipoGrafico(Dibujo);
        g.AsigNumQuinielas(10);
        (g.*c.dibujar)(c.v);
        EXPECT_EQ(g.size(), c.tamano) << c.v;
        EXPECT_EQ(g.FinX, c.tamano.width() - 25);
        EXPECT_EQ(g.SubTipoDibujo, c.sub);
        EXPECT_EQ(g.ParamDibujo, c.v);
    }
    // The X and 2 bars of a DibujoSigUnos category: teal at 36, amber at 50.
    TGraficas g;
    g.TipoGrafico(Dibujo);
    g.AsigNumQuinielas(10);
    g.AsignaCantSig(0, 0, 5, 2);
    g.DibujoSigUnos(13);
    // 5 of 10 puts the top of X at 72 and 2 of 10 puts that of 2 at 192, so y 150 lies inside the
    // first bar but above the second.
    EXPECT_EQ(En(g.Imagen(), 36 + 4, 150), C(kTeal));
    EXPECT_EQ(En(g.Imagen(), 50 + 4, 250), C(kAmbar));
    EXPECT_NE(En(g.Imagen(), 50 + 4, 150), C(kAmbar));
}

TEST(GraficaFiltro, FigureCharts)
{
    TGraficas g;
    g.TipoGrafico(Figura);
    // Twelve is more than the chart holds and is cut to nine; the missing tenth tick below
    // confirms it.
    g.GrafFig(12);
    EXPECT_EQ(g.NumFiguras, 9);
    EXPECT_EQ(g.size(), QSize(722, 294));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(En(g.Imagen(), 79 + 71 * i, 276), C(kRojo)) << i; // tick
    EXPECT_NE(En(g.Imagen(), 79 + 71 * 9, 276), C(kRojo));

    for (int i = 1; i <= 9; ++i)
        g.AsigNumElemnt(char(i), 10);
    // With nine figures there is one bar per figure and one total, 50; the other two totals are
    // passed as -1. 10 of 50 is 20 %, top 192.
    g.FiguraS(9, 50, -1, -1);
    const QImage img = g.Imagen();
    for (int i = 1; i <= 9; ++i) {
        const int x = 74 + 71 * (i - 1);
        // The fifth bar is the blue one and its neighbours are silver.
        EXPECT_EQ(En(img, x + 4, 230), C(i == 5 ? kAzul : kPlata)) << i;
        EXPECT_EQ(En(img, x + 4, 193), Qt::black) << i; // 20 %: top 192
    }

    // Fewer figures: three bars each from PrimeraMarca - 18, step 70.
    TGraficas h;
    h.TipoGrafico(Figura);
    h.GrafFig(3);
    EXPECT_EQ(h.size(), QSize(340, 294));
    for (int i = 1; i <= 3; ++i)
        h.AsignaCantSig(char(i), 10, 10, 10);
    // Each sign has its own total, so equal counts of 10 give different heights: 10 of 20 is 50 %,
    // of 40 is 25 %, of 100 is 10 %.
    h.FiguraS(3, 20, 40, 100);
    // The second figure's first bar: the first mark is at 100, less 18, plus one step of 70.
    const int x = 100 - 18 + 70;
    EXPECT_EQ(En(h.Imagen(), x + 4, 260), C(kAzul));
    EXPECT_EQ(En(h.Imagen(), x + 4, 73), Qt::black); // 50 %
    EXPECT_EQ(En(h.Imagen(), x + 12 + 4, 173), Qt::black); // 25 %
    EXPECT_EQ(En(h.Imagen(), x + 24 + 4, 233), Qt::black); // 10 %
    EXPECT_EQ(std::vector<int>(h.TotalesFigura, h.TotalesFigura + 3), std::vector<int>({20, 40, 100}));
}

// Anulada must leave no navy, red or black anywhere in the image, and Activada must bring the
// colours back by itself, without new data.
TEST(GraficaFiltro, AnnulledChartIsSilverAndClearsWhenActivated)
{
    TGraficas g;
    g.TipoGrafico(DatEquipo);
    g.Anulada();
    QImage img = g.Imagen();
    EXPECT_EQ(Contar(img, img.rect(), C(kMarino)), 0);
    EXPECT_EQ(Contar(img, img.rect(), C(kRojo)), 0);
    EXPECT_EQ(Contar(img, img.rect(), Qt::black), 0); // no labels
    EXPECT_EQ(En(img, 40, 100), C(kPlata));          // Y axis
    EXPECT_EQ(En(img, 100, 227), C(kPlata));         // floor
    g.Activada();
    img = g.Imagen();
    EXPECT_FALSE(g.EsAnulada);
    EXPECT_EQ(En(img, 40, 100), C(kMarino));
    EXPECT_EQ(En(img, 100, 227), C(kSalmon));
    EXPECT_GT(Contar(img, QRect(25, 0, 15, 230), Qt::black), 0); // position scale
    EXPECT_GT(Contar(img, QRect(0, 0, 25, 230), C(kMarino)), 0);  // "CLASIFICACION"
}

// ------------------------------------------------------------- team charts

struct Temporada {
    // Matchdays are numbered from 1 and index these arrays directly, so entry 0 is not filled.
    // Positions start at 0, which stands for a matchday without position.
    TGraficas::DatosEncuentro serie[101];
    std::int8_t posiciones[101] = {};
};

TEST(GraficaEquipo, StepsAndPlacesOfTheMatchdays)
{
    struct Caso {
        // The step is 270 divided by the matchdays shown, at most 20. The first mark centres the
        // blocks: for 20, the 10 pixels left over plus a step of 13, halved to 11, plus 41, gives
        // 52. With 25 matchdays the first one shown is 25 - 20 + 1 = 6.
        short jornadas;
        int paso, primera, indice;
    } casos[] = {{20, 13, 52, 1}, {10, 27, 54, 1}, {25, 13, 52, 6}, {1, 270, 1 + (310 - 310 + 270) / 2 + 40, 1}};
    for (const Caso& c : casos) {
        TGraficas g;
        g.TipoGrafico(DatEquipo);
        Temporada t;
        for (int i = 1; i <= 20; ++i) {
            t.serie[i].Resultado = 1;
            t.posiciones[i] = std::int8_t(i % 20 + 1);
        }
        bool filtros[5] = {true, true, true, true, true};
        g.DatosEquipo(20, c.jornadas, t.serie, t.posiciones, filtros, false);
        EXPECT_EQ(g.PasoX, c.paso) << c.jornadas;
        EXPECT_EQ(g.PrimeraMarca, c.primera) << c.jornadas;
        EXPECT_EQ(g.PrimerIndice, c.indice) << c.jornadas;
        EXPECT_EQ(g.PasoY, 11);
        // The arrays hold just the matchdays shown, so with 25 played the last position is still
        // at index 20.
        EXPECT_EQ(g.PosicionDestacada, t.posiciones[std::min<int>(c.jornadas, 20)]) << c.jornadas;
    }
}

// Black pixels of a text drawn in the chart's X label font at (x, y), and
// those of the chart in the same box.
int NegrosEtiqueta(const QImage& img, int x, int y, const QString& texto, int* esperados)
{
    // The reference has the same background and brush as the chart's surroundings, so the text is
    // rendered under the same conditions and the black counts can be compared.
    Lienzo ref(img.width(), img.height(), ColorCaraBoton());
    ref.colorPincel = ColorCaraBoton();
    ref.tamanoFuente = 7;
    ref.negrita = true;
    ref.colorFuente = Qt::black;
    ref.Texto(x, y, texto);
    const QRect caja(x, y, ref.AnchoTexto(texto), 11);
    *esperados = Contar(ref.Imagen(), caja, Qt::black);
    // Callers also require the expected count to be above zero; otherwise a text rendered without
    // black pixels would match an empty box.
    return Contar(img, caja, Qt::black);
}

TEST(GraficaEquipo, TheLastTwentyOfManyMatchdays)
{
    // 25 matchdays: labels 6 to 25 under twenty blocks 13 pixels apart.
    TGraficas g;
    g.TipoGrafico(DatEquipo);
    Temporada t;
    for (int i = 1; i <= 20; ++i) {
        t.serie[i].Resultado = 1;
        t.serie[i].EnCasa = true;
        // Last place gives the lowest block, top 216, so y 222 is within its front face.
        t.posiciones[i] = 20;
    }
    bool filtros[5] = {true, true, true, true, true};
    g.DatosEquipo(20, 25, t.serie, t.posiciones, filtros, false);
    const QImage img = g.Imagen();
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(En(img, 48 + 13 * k + 2, 222), C(kAzul)) << k;
        EXPECT_NE(En(img, 48 + 13 * k + 9, 222), C(kAzul)) << k; // the gap before the next
    }
    int esperados = 0;
    EXPECT_EQ(NegrosEtiqueta(img, 52 - 2, 235, QStringLiteral("6"), &esperados), esperados);
    EXPECT_GT(esperados, 0);
    // A label of two digits starts 4 pixels left of its mark and one of a single digit 2 pixels,
    // which keeps both centred.
    EXPECT_EQ(NegrosEtiqueta(img, 52 + 19 * 13 - 4, 235, QStringLiteral("25"), &esperados), esperados);
    EXPECT_GT(esperados, 0);
}

TEST(GraficaEquipo, BlockErasedByTheWallRepaintsTheSideWall)
{
    TGraficas g;
    g.TipoGrafico(DatEquipo);
    Temporada t;
    bool filtros[5] = {true, true, true, true, true};
    g.DatosEquipo(20, 20, t.serie, t.posiciones, filtros, false);
    // Wipe the wall with a button-face column, then erase a block there.
    g.PosX = 42;
    g.BorrarBloque();
    const QImage img = g.Imagen();
    const int w = 40 + 6 - 1;
    // The divisions of the side wall rise diagonally, one pixel up for each pixel to the right,
    // starting at the axis every 11 pixels.
    for (int y = 216; y > 0; y -= 11)
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(En(img, 40 + i, y - i), C(kMarino)) << y << " " << i; // side-wall division
    for (int y = 1; y <= 224; ++y)
        EXPECT_EQ(En(img, w, y), C(kMarino)) << y; // the wall's left edge
    EXPECT_EQ(En(img, 50, 216 - 5 + 1), C(kMarino)); // a guide line from the wall
    EXPECT_EQ(En(img, 45, 227), C(kTeal));
}

TEST(GraficaEquipo, BlockHeightIsThePositionAndColourTheResult)
{
    TGraficas g;
    g.TipoGrafico(DatEquipo);
    Temporada t;
    const std::uint16_t resultados[4] = {1, 2, 3, 1};
    const int posiciones[4] = {1, 20, 10, 5};
    for (int i = 1; i <= 4; ++i) {
        t.serie[i].Resultado = resultados[i - 1];
        t.serie[i].EnCasa = true;
        t.posiciones[i] = std::int8_t(posiciones[i - 1]);
    }
    bool filtros[5] = {true, true, true, true, true};
    g.DatosEquipo(20, 4, t.serie, t.posiciones, filtros, false);
    const QImage img = g.Imagen();
    const std::uint32_t relleno[4] = {0xFF0000, 0x16AAE9, 0x0000FF, 0xFF0000};
    for (int k = 1; k <= 4; ++k) {
        const int x = g.PrimeraMarca - 4 + (k - 1) * g.PasoX;
        // Each place is worth 11 pixels. For 10th place, 216 - 10 * 11 = 106, with the edge at 107
        // and the fill from 108.
        const int tope = 216 - (20 - posiciones[k - 1]) * 11; // 1st: 7, 20th: 216
        EXPECT_EQ(En(img, x + 2, tope + 2), C(relleno[k - 1])) << k;
        EXPECT_EQ(En(img, x + 2, 227), C(relleno[k - 1])) << k;
        EXPECT_EQ(En(img, x + 2, tope + 1), Qt::black) << k;
        EXPECT_NE(En(img, x + 2, tope - 2), C(relleno[k - 1])) << k;
    }
    // The red position label is that of the last matchday.
    EXPECT_EQ(g.PosicionDestacada, 5);
    // The box surrounds the label of fifth place: 216 - 15 * 11 = 51, starting 4 pixels higher.
    EXPECT_GT(Contar(img, QRect(25, 216 - 15 * 11 - 4, 15, 11), C(kRojo)), 0);
}

TEST(GraficaEquipo, FiltersEraseColumnsAndRepaintTheBackground)
{
    Temporada t;
    for (int i = 1; i <= 10; ++i) {
        t.serie[i].Resultado = 1;
        t.serie[i].EnCasa = i % 2 == 1;
        t.posiciones[i] = 3;
    }
    TGraficas todo, fuera;
    bool todos[5] = {true, true, true, true, true};
    // Switching off the first filter removes the home matches, which are the odd matchdays here.
    bool soloFuera[5] = {false, true, true, true, true};
    todo.TipoGrafico(DatEquipo);
    todo.DatosEquipo(20, 10, t.serie, t.posiciones, todos, false);
    fuera.TipoGrafico(DatEquipo);
    // Drawn over a full chart, so the erasing has something to remove.
    fuera.DatosEquipo(20, 10, t.serie, t.posiciones, todos, false);
    // The same control is drawn again with the filter on, so blue left over from the first drawing
    // would show up in the odd columns.
    fuera.DatosEquipo(20, 10, t.serie, t.posiciones, soloFuera, false);
    for (int k = 1; k <= 10; ++k) {
        const int x = todo.PrimeraMarca - 4 + (k - 1) * todo.PasoX;
        const QRect columna(x, 0, 11, 228);
        EXPECT_GT(Contar(todo.Imagen(), columna, C(kAzul)), 0) << k;
        if (k % 2 == 1) {
            EXPECT_EQ(Contar(fuera.Imagen(), columna, C(kAzul)), 0) << k;
            EXPECT_EQ(En(fuera.Imagen(), x + 5, 227), C(kTeal)) << k;           // floor
            EXPECT_EQ(En(fuera.Imagen(), x + 5, 216 - 5 + 1), C(kMarino)) << k; // guide line
        } else {
            // Third place has its top at 216 - 17 * 11 = 29, so y 100 is inside the block of a
            // match that stays.
            EXPECT_EQ(En(fuera.Imagen(), x + 2, 100), C(kAzul)) << k;
        }
    }
    // The first column lies by the wall: the wall's left edge comes back.
    const int w = 40 + 6 - 1;
    EXPECT_EQ(En(fuera.Imagen(), w, 100), En(todo.Imagen(), w, 100));
}

TEST(GraficaEquipo, TournamentModeUsesEqualBlocksAndValueLabels)
{
    Temporada t;
    for (int i = 1; i <= 20; ++i) {
        t.serie[i].Resultado = 2;
        t.posiciones[i] = std::int8_t(i);
    }
    bool filtros[5] = {true, true, true, true, true};
    TGraficas g;
    g.TipoGrafico(DatEquipo);
    g.DatosEquipo(10, 3, t.serie, t.posiciones, filtros, true);
    EXPECT_TRUE(g.EsTorneo);
    EXPECT_EQ(g.PasoY, 22);
    // In this mode the values passed in are kept in ValoresTorneo, while Posiciones holds 10,
    // which gives the blocks the same height whatever the value.
    EXPECT_EQ(g.ValoresTorneo[2], 2);
    EXPECT_EQ(g.Posiciones[2], 10);
    const QImage img = g.Imagen();
    // The X label of the fifth matchday's value reads 5-6.
    TGraficas v;
    v.TipoGrafico(DatEquipo);
    v.DatosEquipo(10, 5, t.serie, t.posiciones, filtros, true);
    int esperados = 0;
    EXPECT_EQ(NegrosEtiqueta(v.Imagen(), v.PrimeraMarca + 4 * v.PasoX - 12, 235, QStringLiteral("5-6"), &esperados),
              esperados);
    EXPECT_GT(esperados, 0);
    for (int k = 1; k <= 3; ++k) {
        const int x = g.PrimeraMarca - 4 + (k - 1) * g.PasoX;
        EXPECT_EQ(En(img, x + 2, 108), C(kAmbar)) << k; // top 106
        EXPECT_EQ(En(img, x + 2, 107), Qt::black) << k;
    }
    // No caption and no position labels in tournament mode.
    EXPECT_EQ(Contar(img, QRect(0, 0, 40, 226), C(kMarino)) - Contar(img, QRect(36, 0, 4, 226), C(kMarino)), 0);
    // The digits of the position scale would be black pixels left of the axis.
    EXPECT_EQ(Contar(img, QRect(0, 0, 36, 226), Qt::black), 0);
}

TEST(GraficaEquipo, SeasonChartSkipsMatchdaysWithoutPosition)
{
    Temporada t;
    for (int i = 1; i <= 38; ++i) {
        // Matchday 8 is the one in red, which makes it possible to see which place it ends up in
        // once matchday 7, without position, is dropped.
        t.serie[i].Resultado = i == 8 ? 3 : 1;
        t.posiciones[i] = std::int8_t(i == 7 ? 0 : 4);
    }
    TGraficas g;
    g.TipoGrafico(DatEquipoT);
    g.DatosEquiposT(20, t.serie, t.posiciones);
    // Twenty teams meet twice: 2 * (20 - 1) = 38 matchdays. The step of 820 / 38 = 21 still counts
    // matchday 7, though it gets no block.
    EXPECT_EQ(g.NumJornadas, 38);
    EXPECT_EQ(g.PasoX, 820 / 38);
    EXPECT_EQ(g.PasoY, 13);
    const QImage img = g.Imagen();
    const int x7 = g.PrimeraMarca - 4 + 6 * g.PasoX;
    EXPECT_EQ(En(img, x7 + 3, 250), C(kRojo));               // matchday 8 in the 7th place
    EXPECT_EQ(En(img, x7 + 12, 250), C(0x000E62));           // its shade
    EXPECT_EQ(En(img, x7 + g.PasoX + 3, 250), C(kAzul));     // matchday 9 after it
    const int ultimo = g.PrimeraMarca - 4 + 37 * g.PasoX;    // no 38th block
    // The blocks close up over the missing matchday, so 37 are drawn and the last place stays
    // empty.
    EXPECT_EQ(Contar(img, QRect(ultimo + 1, 100, 8, 150), C(kAzul)), 0);
    EXPECT_EQ(En(img, ultimo - g.PasoX + 3, 250), C(kAzul)); // the 37th
}

TEST(GraficaEquipo, CountsThatWouldDivideByZeroDrawNothing)
{
    Temporada t;
    bool filtros[5] = {true, true, true, true, true};
    TGraficas g;
    g.TipoGrafico(DatEquipo);
    const QImage antes = g.Imagen();
    g.DatosEquipo(0, 5, t.serie, t.posiciones, filtros, false);
    g.DatosEquipo(20, 0, t.serie, t.posiciones, filtros, false);
    EXPECT_EQ(g.Imagen(), antes);
    TGraficas s;
    s.TipoGrafico(DatEquipoT);
    const QImage antesS = s.Imagen();
    // One team gives 2 * (1 - 1) = 0 matchdays to divide by. 51 teams must also leave the image
    // untouched.
    s.DatosEquiposT(1, t.serie, t.posiciones);
    s.DatosEquiposT(51, t.serie, t.posiciones);
    EXPECT_EQ(s.Imagen(), antesS);
}

} // namespace

// A solid line straight across or down is laid in one stroke: the same
// pixels as the walk, its end point left out and what lies outside cut off.
TEST(Lienzo, StraightSolidLinesLeaveOutTheirEndPoint)
{
    struct Caso {
        QPoint desde, hasta;
        QRect pintado; // empty: nothing
    };
    // The start point is painted and the end point is not, so direction matters: from y 2 to 7
    // paints rows 2 to 6, from 7 to 2 paints rows 7 to 3. Lines reaching outside the 10 x 10
    // canvas are clipped, and equal points paint nothing.
    const Caso kCasos[] = {
        {{3, 2}, {3, 7}, QRect(3, 2, 1, 5)},  {{3, 7}, {3, 2}, QRect(3, 3, 1, 5)},
        {{3, -4}, {3, 3}, QRect(3, 0, 1, 3)}, {{3, 6}, {3, 14}, QRect(3, 6, 1, 4)},
        {{12, 1}, {12, 8}, QRect()},          {{3, 4}, {3, 4}, QRect()},
        {{2, 5}, {8, 5}, QRect(2, 5, 6, 1)},  {{8, 5}, {2, 5}, QRect(3, 5, 6, 1)},
    };
    for (const Caso& c : kCasos) {
        Lienzo l(10, 10);
        l.Linea(c.desde.x(), c.desde.y(), c.hasta.x(), c.hasta.y());
        // The black count of the whole canvas equals the expected area, and the next check finds
        // as many inside the rectangle; together they rule out a stray pixel elsewhere. An empty
        // QRect has width and height 0, so it expects none.
        EXPECT_EQ(Contar(l.Imagen(), l.Imagen().rect(), Qt::black), c.pintado.width() * c.pintado.height())
            << c.desde.x() << "," << c.desde.y() << " -> " << c.hasta.x() << "," << c.hasta.y();
        if (!c.pintado.isEmpty())
            EXPECT_EQ(Contar(l.Imagen(), c.pintado, Qt::black), c.pintado.width() * c.pintado.height());
    }
}
