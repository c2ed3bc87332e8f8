// The surface check on small windows laid out with one fault each: it finds
// the fault, names the control, and passes the window laid out soundly.
#include "support/Superficie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVariantMap>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace brovena::prueba;

namespace brovena {
// A frame shape as the program's windows draw them beneath their controls.
class TForma : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
} // namespace brovena

// A grid cell as the program paints them.
class TCeldaLienzo : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

// Makes a label owned by its parent and placed in the parent's coordinates. The object name
// matters: it is the name by which the tests expect a fault to report the control. A child added
// to a window that is already on screen stays hidden until its own show(), so the tests that add
// one to the editor later call show() on the result.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect r)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(r);
    return l;
}

// A picture that acts (the pointing hand), the face of a ticket drawn in the
// two colours given.
void Icono(QWidget* w, const QColor& fondo, const QColor& pluma)
{
    QPixmap cara(36, 36);
    cara.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied or used while a painter is still active on it.
        QPainter p(&cara);
        p.setBrush(fondo);
        p.setPen(pluma);
        // With the one-pixel pen the outline reaches from 6,3 to 29,32, so a white margin stays on
        // each side of the 36 by 36 picture.
        p.drawRect(6, 3, 23, 29);
    }
    auto* l = Etiqueta(w, "ImgCt", QString(), QRect(150, 60, 36, 36));
    l->setPixmap(cara);
    l->setCursor(Qt::PointingHandCursor);
}

// Calibrar's yellow indicator: the value, its "%" and the running sum, the
// sum "hueco" pixels after the "%" (0: it begins where the "%" ends).
void Indicador(QWidget* w, int hueco)
{
    // The three parts are children of this frame, so a fault in one of them is expected under the
    // path PPorcnt/ and the label's name.
    auto* p = new QFrame(w);
    p->setObjectName(QStringLiteral("PPorcnt"));
    p->setGeometry(110, 60, 90, 18);
    auto* real = Etiqueta(p, "LReal", QStringLiteral("15"), QRect(2, 1, 30, 14));
    const QFontMetrics fm(real->font());
    // The value's label begins at 2, so its digits end at 2 plus their advance; 5 plus the advance
    // leaves three pixels before the "%". Measuring with the label's own font keeps the gaps the
    // same whichever font the platform gives.
    const int x = 5 + fm.horizontalAdvance(QStringLiteral("15"));
    const int ancho = fm.horizontalAdvance(QStringLiteral("%"));
    Etiqueta(p, "LPorcnt", QStringLiteral("%"), QRect(x, 1, ancho, 14));
    // The "%" label is exactly as wide as its glyph's advance, so hueco is the whole distance
    // between the two: 0 makes the sum start at the pixel where the "%" stops, 3 leaves three
    // pixels.
    Etiqueta(p, "LTotal", QStringLiteral("100"), QRect(x + ancho + hueco, 1, 30, 14));
}

// The doubles and triples counters' panel, which draws its own caption, and
// the reduction panel beside it, whose frame starts "hueco" pixels after the
// caption's last letter (negative: over it).
void PanelesVecinos(QWidget* w, int hueco)
{
    auto* panel = new QWidget(w);
    panel->setObjectName(QStringLiteral("PanelCombinaciones"));
    // Four pixels more than the letters: centred in that width, the caption has two pixels free on
    // either side, which is what the "- 2" in the neighbour's position counts on.
    const int ancho = QFontMetrics(panel->font()).horizontalAdvance(QStringLiteral("COMBINACIONES")) + 4;
    panel->setGeometry(110, 40, ancho, 40);
    // The panel is a plain QWidget with no label in it. Its caption is known only through these
    // two dynamic properties: the text, and the rectangle in the panel's coordinates where it is
    // drawn.
    panel->setProperty("titulo", QStringLiteral("COMBINACIONES"));
    panel->setProperty("sitioTitulo", QRect(0, 0, ancho, 40));
    auto* sel = new QWidget(w);
    sel->setObjectName(QStringLiteral("PanelReduSel"));
    // 110 + ancho - 2 is where the last letter ends. With hueco -6 the neighbour begins six pixels
    // inside the letters, with 4 it begins four pixels after them.
    sel->setGeometry(110 + ancho - 2 + hueco, 30, 60, 60);
    // The frame shape fills its holder from 0,0, so the holder's left edge and the frame's line
    // fall on the same pixel. The expected fault names the shape, not the holder.
    auto* marco = new brovena::TForma(sel);
    marco->setObjectName(QStringLiteral("SPSist"));
    marco->setGeometry(0, 0, 60, 60);
}

// Letters without antialiasing: Liberation Sans of 11 pixels, hinted in full
// or as the platform likes, with "espacio" pixels after each letter.
QFont SinSuavizado(bool negrita, bool hinting, int espacio = 0)
{
    // The size is set in pixels, not points, so that the glyphs do not change with the screen's
    // resolution; the cases that use this font depend on how single pixels fall.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(negrita);
    f.setStyleStrategy(QFont::NoAntialias);
    // When hinting is false the preference is left at its default, and that is the case in which
    // letters may get widths that are not whole pixels.
    if (hinting)
        f.setHintingPreference(QFont::PreferFullHinting);
    // Absolute spacing adds whole pixels after each glyph. With 1, the two zeros of "100" that
    // otherwise run together stand a pixel apart.
    if (espacio)
        f.setLetterSpacing(QFont::AbsoluteSpacing, espacio);
    return f;
}

// A caption and a value or button after it on its line, "hueco" pixels
// after the caption's letters.
void Tras(QWidget* w, const QString& leyenda, QWidget* despues, int hueco)
{
    // The size given here is provisional: adjustSize() on the next line fits the label to its
    // text, a blank at the end included.
    auto* l = Etiqueta(w, "LLeyenda", leyenda, QRect(110, 60, 10, 16));
    l->adjustSize();
    // The gap is counted from the last visible letter, hence trimmed(): for "Temperatura " the
    // trailing blank is not part of the width. The label's own rectangle still includes that
    // blank, so with a small hueco the two rectangles may overlap while the letters stay clear.
    despues->move(110 + QFontMetrics(l->font()).horizontalAdvance(leyenda.trimmed()) + hueco, 58);
}

// "Temperatura " and its arrow button hueco pixels after it.
void FlechaTras(QWidget* w, int hueco)
{
    // The button has no text, only an arrow. Its size is fixed here because move() in Tras changes
    // the position alone.
    auto* b = new QToolButton(w);
    b->setObjectName(QStringLiteral("UpDown3"));
    b->setArrowType(Qt::LeftArrow);
    b->resize(18, 21);
    Tras(w, QStringLiteral("Temperatura "), b, hueco);
}

// "Dobles :" and its value hueco pixels after it (a blank's width: -1).
void ValorTras(QWidget* w, int hueco)
{
    auto* v = Etiqueta(w, "LDobles", QStringLiteral("02"), QRect(0, 0, 24, 16));
    // A negative hueco is a request, not a distance: it is replaced by the width of a blank in the
    // value's font, so the sound case holds for whatever font is in use.
    Tras(w, QStringLiteral("Dobles :"), v, hueco < 0 ? QFontMetrics(v->font()).horizontalAdvance(QLatin1Char(' ')) : hueco);
    // Tras places what follows the caption at y 58, which suits a button 21 pixels high. A value
    // is text like the caption, so it goes back to the caption's y of 60 and keeps the x just
    // computed.
    v->move(v->x(), 60);
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QRect r)
{
    // The parent owns the button. An empty text is allowed and is used where the case is about
    // position only, so that no fault about a caption that does not fit can mix in.
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(r);
    return b;
}

QLabel* Coloreada(QLabel* l, const QColor& c)
{
    // The palette is changed on a copy and set back, since the label's own can't be edited in
    // place. Returning the label lets the call wrap Etiqueta directly.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c); // every group, as the windows colour their captions
    l->setPalette(p);
    return l;
}

// One row of the table below: how to lay the window out and what the check must then say. An empty
// control means that no fault at all may be found, and texto is then not looked at. The last two
// members have defaults, so that a row gives them only when it needs them; giving vacia means
// giving leyendas first, if only as {}.
struct Caso {
    const char* nombre;
    std::function<void(QWidget*)> poner; // lays out the window
    std::string control;                 // the control the fault names ("" none, "Prueba" the window)
    std::string texto;                   // a part of the fault's text
    std::vector<std::string> leyendas = {}; // the captions the window must show
    bool vacia = false;                     // without the two sound controls every case has
};

// GoogleTest finds this function through the argument's namespace and uses it when it prints the
// parameter. Without it a failing case would show the raw bytes of the structure.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// The fixture holds nothing; it only carries the parameter. A function of the same name is
// declared further down in this namespace and hides the class from there on, so parameterised
// tests on it belong above that function.
class Ventana : public ::testing::TestWithParam<Caso> {};

// Builds a 300 by 200 window, lets the case add its controls, shows it and runs the check once.
// The rule is strict in both directions: a sound window may give no fault, and a faulty one may
// give faults for the expected control only.
TEST_P(Ventana, FindsItsFault)
{
    const Caso& c = GetParam();
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("Prueba"));
    w->setGeometry(100, 100, 300, 200);
    if (!c.vacia) {
        // The two controls are themselves sound and stand at 10 to 110 by 10 to 26 and at 210 to
        // 290 by 164 to 190. A case has to keep its own controls clear of both, or it produces
        // faults under a name it does not expect.
        Etiqueta(w.get(), "LBien", QStringLiteral("Apuestas"), QRect(10, 10, 100, 16));
        Boton(w.get(), "BtBien", QStringLiteral("Salir"), QRect(210, 164, 80, 26));
    }
    // The case runs before show(), so what it adds appears together with the window and needs no
    // show() of its own.
    c.poner(w.get());
    w->show();
    // The check looks at a window on the screen, so the test stops here if the window system never
    // exposes it, rather than judging a layout that was not shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // The empty second argument is the list of overlaps allowed on purpose; no case in the table
    // allows any.
    const auto fallos = FallosSuperficie(w.get(), {}, c.leyendas);
    // Each fault is reported separately instead of only their number, so that a failing sound case
    // shows what was found.
    if (c.control.empty()) {
        for (const auto& f : fallos)
            ADD_FAILURE() << f.control << " " << f.texto;
        return;
    }
    // Every fault is the control's, and one of them says what is wrong.
    bool dicho = false;
    // If there are no faults the loop does nothing, dicho stays false, and the expectation after
    // it fails: a fault that goes unnoticed fails the case too.
    for (const auto& f : fallos) {
        // The window itself is reported as its name with a slash and nothing after it, "Prueba/";
        // a control as the path down to it, for instance "Prueba/Panel/BtFuera".
        EXPECT_EQ(f.control, c.control == "Prueba" ? "Prueba/" : "Prueba/" + c.control) << f.texto;
        dicho = dicho || f.texto.find(c.texto) != std::string::npos;
    }
    EXPECT_TRUE(dicho) << "no fault says " << c.texto;
}

// Many faults come paired with a sound twin that differs in one number or colour, so the check is
// held to find the one and leave the other alone. When a limit in the check moves, both rows of
// the pair show on which side it fell.
INSTANTIATE_TEST_SUITE_P(
    Superficie, Ventana,
    ::testing::Values(
        Caso{"sound", [](QWidget*) {}, "", ""},
        Caso{"a button under a sibling",
             [](QWidget* w) {
                 // The button covers 150 to 210 by 10 to 36, entirely inside the cover at 140 to
                 // 240 by 0 to 50. The cover is created later, and a later sibling stacks above an
                 // earlier one.
                 Boton(w, "BtTapado", QStringLiteral("Ver"), QRect(150, 10, 60, 26));
                 auto* tapa = new QWidget(w);
                 tapa->setObjectName(QStringLiteral("Tapa"));
                 tapa->setGeometry(140, 0, 100, 50);
             },
             "BtTapado", "lies under Prueba/Tapa"},
        Caso{"a button whose holder cuts its centre off",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("Panel"));
                 panel->setGeometry(150, 40, 60, 40);
                 // In a holder 60 wide the button runs from 40 to 100, so its centre at 70 lies
                 // outside and a click there would miss it. The case "a button half outside its
                 // holder" keeps the centre inside and expects another text.
                 Boton(panel, "BtFuera", QString(), QRect(40, 0, 60, 26));
             },
             "Panel/BtFuera", "cut off by its holder"},
        Caso{"a label off the window's edge",
             [](QWidget* w) { Etiqueta(w, "LBote", QStringLiteral("BOTE"), QRect(280, 60, 60, 16)); }, "LBote",
             "cut by its holder or the window"},
        Caso{"a number wider than its label",
             [](QWidget* w) { Etiqueta(w, "LApuestas", QStringLiteral("4782969"), QRect(150, 60, 20, 16)); },
             "LApuestas", "\"4782969\" does not fit"},
        Caso{"a wrapped word wider than its label",
             [](QWidget* w) {
                 // Word wrap breaks only between words. This is a single word, so the second line
                 // that the height of 40 would allow is of no use.
                 Etiqueta(w, "LCombina", QStringLiteral("COMBINACIONES"), QRect(150, 60, 50, 40))->setWordWrap(true);
             },
             "LCombina", "does not fit"},
        Caso{"a caption too tall for its label",
             [](QWidget* w) { Etiqueta(w, "LFila", QStringLiteral("AL 11\nAL 12"), QRect(150, 60, 60, 16)); },
             "LFila", "does not fit"},
        Caso{"a button's caption wider than the button",
             [](QWidget* w) { Boton(w, "BtImportar", QStringLiteral("Importar Apuestas"), QRect(150, 60, 50, 26)); },
             "BtImportar", "does not fit"},
        Caso{"two captions over each other",
             [](QWidget* w) {
                 // The attribute takes both labels out of Qt's mouse hit testing, so looking up
                 // the widget at a point would find neither. The overlap is from x 160 to 220 and
                 // from y 62 to 76.
                 auto* a = Etiqueta(w, "LProb", QStringLiteral("Probabilidad"), QRect(150, 60, 100, 16));
                 a->setAttribute(Qt::WA_TransparentForMouseEvents);
                 Etiqueta(w, "LCoste", QStringLiteral("Coste"), QRect(160, 62, 60, 16))
                     ->setAttribute(Qt::WA_TransparentForMouseEvents);
             },
             "LProb", "printed over Prueba/LCoste"},
        Caso{"a disabled button coloured alike in every state",
             [](QWidget* w) {
                 auto* b = Boton(w, "BtGuardar", QStringLiteral("Guardar"), QRect(150, 60, 80, 26));
                 QPalette p = b->palette();
                 // setColor without a group writes the active, inactive and disabled groups alike,
                 // so disabling the button afterwards no longer changes the colour of its text.
                 p.setColor(QPalette::ButtonText, Qt::blue); // every group
                 b->setPalette(p);
                 b->setEnabled(false);
             },
             "BtGuardar", "disabled but its text has the enabled colour"},
        Caso{"a grid with columns behind a scroll bar",
             [](QWidget* w) {
                 // Without a scroll bar six columns would have to be less than 30 pixels wide each
                 // to fit in 180; at their default width they are much wider, so the grid shows
                 // one.
                 auto* g = new QTableWidget(2, 6, w);
                 g->setObjectName(QStringLiteral("StringPrem"));
                 g->setGeometry(110, 40, 180, 110);
                 for (int k = 0; k < 6; ++k)
                     g->setItem(0, k, new QTableWidgetItem(QStringLiteral("1")));
             },
             "StringPrem", "behind a scroll bar"},
        Caso{"a grid cell too narrow for its number",
             [](QWidget* w) {
                 auto* g = new QTableWidget(1, 2, w);
                 g->setObjectName(QStringLiteral("StringPrem"));
                 g->setGeometry(110, 40, 180, 60);
                 g->horizontalHeader()->hide();
                 g->verticalHeader()->hide();
                 // Two columns of 30 fill only 60 of the 180 pixels, and the headers are hidden.
                 // No scroll bar appears across the grid, which leaves the twelve characters in a
                 // cell 30 wide as the only thing wrong.
                 g->setColumnWidth(0, 30);
                 g->setColumnWidth(1, 30);
                 g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("3.587.226,75")));
             },
             "StringPrem", "\"3.587.226,75\""},
        Caso{"a button half outside its holder",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("Panel"));
                 panel->setGeometry(150, 40, 60, 40);
                 // From 20 to 80 in a holder 60 wide: the last twenty pixels are cut off, but the
                 // centre at 50 is still inside, so this is the milder fault than a centre cut
                 // off.
                 Boton(panel, "BtCortado", QString(), QRect(20, 0, 60, 26));
             },
             "Panel/BtCortado", "is cut by its holder Panel"},
        Caso{"a panel of cells running past its frame",
             [](QWidget* w) {
                 // The frame and the panel are siblings, so nothing in the widget tree ties them
                 // together; they belong to each other only by position. The frame ends at x 200,
                 // while the panel starts inside it at 120 and runs to 270.
                 auto* marco = new brovena::TForma(w);
                 marco->setObjectName(QStringLiteral("SPSist"));
                 marco->setGeometry(110, 40, 90, 80);
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCondiciones"));
                 panel->setGeometry(120, 50, 150, 40);
                 // At 110 inside the panel the cell stands at 230 to 260 in the window, wholly
                 // beyond the frame's right edge.
                 Boton(panel, "CPV14", QStringLiteral("14"), QRect(110, 5, 30, 20));
             },
             "PanelCondiciones", "runs past the edge of its frame SPSist"},
        Caso{"a grid cell under a panel",
             [](QWidget* w) {
                 // The same arrangement as the button under a sibling, with a painted cell of 14
                 // by 14 in its place: being covered must be noticed for cells as well as for
                 // buttons.
                 auto* celda = new TCeldaLienzo(w);
                 celda->setObjectName(QStringLiteral("CReduc1"));
                 celda->setGeometry(150, 20, 14, 14);
                 auto* tapa = new QWidget(w);
                 tapa->setObjectName(QStringLiteral("PanelReduSel"));
                 tapa->setGeometry(140, 0, 100, 50);
             },
             "CReduc1", "lies under Prueba/PanelReduSel"},
        // Rows below a scroll area's view are reached by scrolling.
        Caso{"a list of rows that scrolls",
             [](QWidget* w) {
                 auto* area = new QScrollArea(w);
                 area->setObjectName(QStringLiteral("Desplazamiento"));
                 area->setGeometry(110, 40, 180, 100);
                 // Made without a parent because setWidget() below hands it to the scroll area,
                 // which owns it from then on. The fixed height of 300 in an area 100 high is what
                 // makes it scroll.
                 auto* contenido = new QWidget;
                 contenido->setFixedSize(150, 300);
                 for (int f = 0; f < 10; ++f)
                     Boton(contenido, "B1", QString::number(f), QRect(10, 5 + 30 * f, 60, 26));
                 area->setWidget(contenido);
             },
             "", ""},
        Caso{"a box the window's region cuts away",
             [](QWidget* w) {
                 // The region is the whole window less a hole at 200 to 300 by 100 to 150. The box
                 // at 210 to 270 by 110 to 136 lies inside the window's rectangle, so only the
                 // region tells that it can't be seen.
                 w->setMask(QRegion(0, 0, 300, 200) - QRegion(200, 100, 100, 50));
                 Boton(w, "ESpcMult", QStringLiteral("1"), QRect(210, 110, 60, 26));
             },
             "ESpcMult", "region cuts it away"},
        Caso{"a disabled radio beside a caption that looks enabled",
             [](QWidget* w) {
                 // The radio has no text of its own; its caption is a separate label that starts
                 // two pixels after it. Disabling the radio therefore does not touch the label,
                 // which stays enabled and dark blue.
                 auto* r = new QRadioButton(w);
                 r->setObjectName(QStringLiteral("RAct"));
                 r->setGeometry(110, 60, 16, 16);
                 r->setEnabled(false);
                 Coloreada(Etiqueta(w, "LAct", QStringLiteral("PRONOSTICABLE"), QRect(128, 61, 120, 14)),
                           QColor(0, 0, 128));
             },
             "RAct", "is disabled but its caption LAct"},
        Caso{"a tick box whose indicator lies under a neighbour",
             [](QWidget* w) {
                 // The cover ends at x 126 and hides only the first 16 pixels of the box, where
                 // the indicator is drawn. The centre of the control at 170 is free, so testing
                 // the centre alone would not find this.
                 auto* m = new QCheckBox(QStringLiteral("Inmediato"), w);
                 m->setObjectName(QStringLiteral("ChInmediato"));
                 m->setGeometry(110, 60, 120, 22);
                 auto* tapa = new QWidget(w);
                 tapa->setObjectName(QStringLiteral("Tapa"));
                 tapa->setGeometry(100, 50, 26, 40);
             },
             "ChInmediato", "its indicator lies under Prueba/Tapa"},
        Caso{"a number wider than the white box drawn behind it",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCoste"));
                 panel->setGeometry(110, 60, 170, 25);
                 auto* caja = new brovena::TForma(panel);
                 caja->setObjectName(QStringLiteral("Shape1"));
                 caja->setGeometry(60, 2, 70, 21);
                 // The label is left-aligned by default, so its figures start at 50 in the panel,
                 // ten pixels before the white box that starts at 60. The label has room for its
                 // number; the fault is in how the letters stand against the box.
                 Etiqueta(panel, "LECostAcrt", QStringLiteral("2650266,75"), QRect(50, 6, 110, 14));
             },
             "PanelCoste/LECostAcrt", "runs past the edge of its frame Shape1"},
        Caso{"a number running over the frame of its panel",
             [](QWidget* w) {
                 auto* panel = new QFrame(w);
                 panel->setObjectName(QStringLiteral("PanelApuestas"));
                 panel->setFrameShape(QFrame::Box);
                 // The frame line takes the outer two pixels of the panel. The label starts at x 0
                 // and is aligned left, so its first figure falls on that line.
                 panel->setLineWidth(2);
                 panel->setGeometry(110, 60, 80, 24);
                 auto* l = Etiqueta(panel, "LApuestas", QStringLiteral("4782969"), QRect(0, 5, 78, 14));
                 l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
             },
             "PanelApuestas/LApuestas", "runs over the frame of its holder PanelApuestas"},
        Caso{"a caption the state must show missing",
             [](QWidget* w) {
                 // A panel that drops its caption where its cells lie on it.
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCombinaciones"));
                 panel->setGeometry(150, 40, 50, 100);
                 panel->setProperty("titulo", QStringLiteral("COMBINA CIONES"));
                 // An empty rectangle means that the panel holds a caption text but does not draw
                 // it, so the text in titulo must not count as shown. The fault is expected from
                 // the window, since no control shows the caption.
                 panel->setProperty("sitioTitulo", QRect());
                 Etiqueta(panel, "Panel3", QStringLiteral("T"), QRect(30, 80, 14, 14));
             },
             "Prueba", "does not show the caption \"COMBINACIONES\"", {"COMBINACIONES"}},
        Caso{"a caption the state must show, drawn by its panel",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCombinaciones"));
                 panel->setGeometry(150, 40, 120, 40);
                 panel->setProperty("titulo", QStringLiteral("COMBINACIONES"));
                 // With a real rectangle the same kind of property counts as a shown caption. The
                 // second caption asked for, "Apuestas", is the text of the label LBien that the
                 // test adds, so labels and panel captions both satisfy the list.
                 panel->setProperty("sitioTitulo", QRect(0, 0, 120, 40));
             },
             "", "", {"COMBINACIONES", "Apuestas"}},
        Caso{"a caption's word broken across lines",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCombinaciones"));
                 panel->setGeometry(150, 40, 60, 40);
                 // The blank inside the word stands for the place where the line breaks. The text
                 // is the one from the missing caption above, but here it has a rectangle, so it
                 // is found and blamed on the panel for the break.
                 panel->setProperty("titulo", QStringLiteral("COMBINA CIONES"));
                 panel->setProperty("sitioTitulo", QRect(0, 0, 60, 40));
             },
             "PanelCombinaciones", "breaks a word of the caption \"COMBINACIONES\"", {"COMBINACIONES"}},
        Caso{"a caption wrapped between its words",
             [](QWidget* w) {
                 // A line break between two words counts as a blank: this text satisfies the
                 // caption asked for with a space in it.
                 Etiqueta(w, "LReducPos", QStringLiteral("REDUCCIONES\nPOSIBLES"), QRect(150, 40, 120, 32));
             },
             "", "", {"REDUCCIONES POSIBLES"}},
        Caso{"a panel's caption shown again by a label beside it",
             [](QWidget* w) {
                 auto* sel = new QFrame(w);
                 sel->setObjectName(QStringLiteral("PanelReduSel"));
                 sel->setFrameShape(QFrame::Box);
                 sel->setGeometry(110, 30, 180, 120);
                 // Two blanks here and one in the panel's property: the repetition must be noticed
                 // although the two texts differ in spacing.
                 Etiqueta(sel, "LReducPos", QStringLiteral("REDUCCIONES  POSIBLES"), QRect(4, 4, 170, 14));
                 auto* panel = new QWidget(sel);
                 panel->setObjectName(QStringLiteral("PanelReduc"));
                 panel->setGeometry(4, 30, 170, 80);
                 panel->setProperty("titulo", QStringLiteral("REDUCCIONES POSIBLES"));
                 // The caption's rectangle lies lower in the panel, well away from the label, so
                 // the two do not overlap and the repetition is the only thing to find.
                 panel->setProperty("sitioTitulo", QRect(0, 50, 170, 20));
             },
             "PanelReduSel/LReducPos", "is shown twice in PanelReduSel"},
        Caso{"a panel's caption shown again by a label in it",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCondiciones"));
                 panel->setGeometry(110, 30, 180, 120);
                 panel->setProperty("titulo", QStringLiteral("CONDICIONES"));
                 panel->setProperty("sitioTitulo", QRect(0, 90, 180, 20));
                 // The label is inside the very panel that draws the caption, and the fault is
                 // expected under the panel's name; in the case before, with the label beside the
                 // panel, it is expected under the label's.
                 Etiqueta(panel, "Label20", QStringLiteral("CONDICIONES"), QRect(4, 2, 100, 14));
             },
             "PanelCondiciones", "is shown twice in PanelCondiciones"},
        Caso{"a panel's caption shown once",
             [](QWidget* w) {
                 auto* panel = new QWidget(w);
                 panel->setObjectName(QStringLiteral("PanelCondiciones"));
                 panel->setGeometry(110, 30, 180, 120);
                 panel->setProperty("titulo", QStringLiteral("CONDICIONES"));
                 // The empty rectangle turns the panel's own drawing off, so the label is the only
                 // place where the text appears and there is nothing to report.
                 panel->setProperty("sitioTitulo", QRect());
                 Etiqueta(panel, "Label20", QStringLiteral("CONDICIONES"), QRect(4, 2, 100, 14));
                 Etiqueta(panel, "Label34", QStringLiteral("Primera Variante"), QRect(4, 22, 120, 14));
             },
             "", ""},
        Caso{"an indicator whose parts run into each other",
             [](QWidget* w) { Indicador(w, 0); },
             "PPorcnt/LPorcnt", "runs into Prueba/PPorcnt/LTotal"},
        Caso{"an indicator whose parts stand apart",
             [](QWidget* w) { Indicador(w, 3); },
             "", ""},
        Caso{"a list touching the caption after it",
             [](QWidget* w) {
                 auto* c = new QComboBox(w);
                 c->setObjectName(QStringLiteral("CNTemp"));
                 c->addItem(QStringLiteral("3"));
                 // The list ends at 156 and the caption starts at 157. One free pixel still counts
                 // as touching.
                 c->setGeometry(110, 60, 46, 22);
                 Etiqueta(w, "LTemporadas", QStringLiteral("Temporadas"), QRect(157, 64, 80, 14));
             },
             "LTemporadas", "touches the box Prueba/CNTemp"},
        Caso{"a name's leader dots touching its result box",
             [](QWidget* w) {
                 auto* l = Etiqueta(w, "Encuentro6", QStringLiteral("MALLORCA-OVIEDO....."), QRect(20, 60, 200, 16));
                 auto* e = new QLineEdit(w);
                 e->setObjectName(QStringLiteral("EResult6"));
                 // The box is placed from the measured end of the dots plus one pixel, not from
                 // the label's edge: the label is 200 wide and may reach under the box, but it is
                 // the letters that must keep a distance.
                 e->setGeometry(20 + QFontMetrics(l->font()).horizontalAdvance(l->text()) + 1, 58, 22, 20);
             },
             "Encuentro6", "touches the box Prueba/EResult6"},
        Caso{"a caption drawn into the box after it",
             [](QWidget* w) {
                 auto* e = new QLineEdit(w);
                 e->setObjectName(QStringLiteral("EInic"));
                 e->setGeometry(120, 60, 41, 19);
                 // The label begins ten pixels before the box and overlaps it. Here the label is
                 // on top, while in the case of the match's name the box is; either way the fault
                 // is expected under the caption's name.
                 auto* l = Etiqueta(w, "Label1", QStringLiteral("De"), QRect(110, 62, 30, 14));
                 l->raise();
             },
             "Label1", "is drawn over by Prueba/EInic"},
        Caso{"a disabled page box drawn white",
             [](QWidget* w) {
                 auto* e = new QLineEdit(w);
                 e->setObjectName(QStringLiteral("EInic"));
                 e->setFrame(false);
                 e->setGeometry(150, 60, 41, 19);
                 QPalette p = e->palette();
                 // Base is the colour a line edit fills its box with. Set in every group, it
                 // leaves the disabled box as white as an enabled one.
                 p.setColor(QPalette::Base, Qt::white); // every group
                 e->setPalette(p);
                 e->setEnabled(false);
             },
             "EInic", "is disabled but its box is drawn white"},
        Caso{"a column of rows running past its frame",
             [](QWidget* w) {
                 auto* f = new QFrame(w);
                 f->setObjectName(QStringLiteral("SFondo"));
                 f->setFrameShape(QFrame::Box);
                 f->setGeometry(100, 30, 150, 55);
                 for (int r = 0; r < 4; ++r) {
                     auto* m = new QCheckBox(w);
                     m->setObjectName(QStringLiteral("CEnc%1L").arg(r + 1));
                     // The rows start at 34, 51, 68 and 85, and the frame covers 30 to 85. The
                     // fourth row therefore starts just below the frame, and it is the only one
                     // that may be reported.
                     m->setGeometry(110, 34 + 17 * r, 18, 17);
                 }
             },
             "CEnc4L", "stands below the bottom line of its frame SFondo"},
        Caso{"a button across its frame's bottom line",
             [](QWidget* w) {
                 auto* f = new QFrame(w);
                 f->setObjectName(QStringLiteral("SFondo"));
                 f->setFrameShape(QFrame::Box);
                 f->setGeometry(100, 30, 150, 100);
                 // The button covers 116 to 141 and the frame ends at 130, so the bottom line
                 // passes through the button. In the case before, the last row is outside
                 // altogether, which has its own text.
                 Boton(w, "BtAsignar", QStringLiteral("Asignar"), QRect(130, 116, 75, 25));
             },
             "BtAsignar", "runs past the edge of its frame SFondo"},
        Caso{"an enabled picture that acts drawn grey",
             [](QWidget* w) { Icono(w, QColor(230, 230, 230), QColor(160, 160, 160)); },
             "ImgCt", "its picture is drawn grey"},
        Caso{"an enabled picture that acts drawn in colour",
             [](QWidget* w) { Icono(w, QColor(255, 255, 240), QColor(0, 0, 128)); },
             "", ""},
        Caso{"a window titled with its inner name",
             [](QWidget* w) { w->setWindowTitle(QStringLiteral("FCuotas")); }, "Prueba", "is titled \"FCuotas\""},
        Caso{"a window titled in a player's words",
             [](QWidget* w) { w->setWindowTitle(QStringLiteral("Cuotas")); }, "", ""},
        Caso{"a radio crossed by its group's frame line",
             [](QWidget* w) {
                 auto* g = new QGroupBox(QStringLiteral("METODO APUESTA"), w);
                 g->setObjectName(QStringLiteral("GroupMetodos"));
                 g->setGeometry(10, 40, 280, 50);
                 auto* r = new QRadioButton(g);
                 r->setObjectName(QStringLiteral("RMD"));
                 // The radio stands high in the group and far to the right of the title, where the
                 // top line of the group's frame passes.
                 r->setGeometry(180, 10, 16, 16);
             },
             "GroupMetodos/RMD", "frame line of its group GroupMetodos"},
        Caso{"a box over the end of a match's name",
             [](QWidget* w) {
                 Etiqueta(w, "Encuentro1", QStringLiteral("REAL MADRID-ELCHE CF......"), QRect(60, 60, 200, 16));
                 auto* e = new QLineEdit(w);
                 e->setObjectName(QStringLiteral("EResult1"));
                 // The box starts at 190, before the name and its dots have ended, and being
                 // created later it is painted over them.
                 e->setGeometry(190, 58, 30, 20);
             },
             "Encuentro1", "is drawn over by Prueba/EResult1"},
        Caso{"a caption running into the next circle",
             [](QWidget* w) {
                 auto* l = Etiqueta(w, "LConPronost", QStringLiteral("CON PRONOSTICOS"), QRect(60, 60, 150, 14));
                 auto* r = new QRadioButton(w);
                 r->setObjectName(QStringLiteral("RConResult"));
                 // Its circle starts where the caption's letters end.
                 r->setGeometry(60 + QFontMetrics(l->font()).horizontalAdvance(l->text()) - 2, 59, 16, 16);
             },
             "LConPronost", "is drawn over by Prueba/RConResult"},
        Caso{"a tool bar over a list",
             [](QWidget* w) {
                 auto* lista = new QComboBox(w);
                 lista->setObjectName(QStringLiteral("CNListQui"));
                 lista->addItem(QStringLiteral("28"));
                 lista->setGeometry(110, 60, 56, 22);
                 auto* barra = new QFrame(w);
                 barra->setObjectName(QStringLiteral("ToolBarMas"));
                 // The bar starts at 150 and the list ends at 166, so sixteen pixels at the list's
                 // right end are covered while its centre stays free. The fault names the tool
                 // button, which fills the bar, and not the bar.
                 barra->setGeometry(150, 50, 120, 30);
                 auto* b = new QToolButton(barra);
                 b->setObjectName(QStringLiteral("BotIfor"));
                 b->setText(QStringLiteral("Informe"));
                 b->setGeometry(0, 0, 120, 30);
             },
             "CNListQui", "is drawn over by Prueba/ToolBarMas/BotIfor"},
        Caso{"an enabled count drawn silver in its box",
             [](QWidget* w) {
                 auto* caja = new brovena::TForma(w);
                 caja->setObjectName(QStringLiteral("Shape14"));
                 caja->setGeometry(150, 60, 46, 22);
                 // The label is enabled, so silver figures would tell the player that it is not.
                 // The grey has the same value in red, green and blue, which is what sets it apart
                 // from a pale colour.
                 Coloreada(Etiqueta(w, "LAptEleg8", QStringLiteral("12"), QRect(170, 64, 20, 14)),
                           QColor(192, 192, 192));
             },
             "LAptEleg8", "is drawn grey"},
        Caso{"an enabled printer drawn grey",
             [](QWidget* w) {
                 auto* lista = new QComboBox(w);
                 lista->setObjectName(QStringLiteral("CImpresoras"));
                 lista->addItem(QStringLiteral("Archivo PDF"));
                 lista->setGeometry(110, 60, 150, 22);
                 QPalette p = lista->palette();
                 // The list is not editable, so its text is drawn as on a button, in ButtonText
                 // rather than Text.
                 p.setColor(QPalette::ButtonText, QColor(160, 160, 160));
                 lista->setPalette(p);
             },
             "CImpresoras", "is drawn grey"},
        Caso{"a disabled button keeping its dark icon",
             [](QWidget* w) {
                 QPixmap imagen(16, 16);
                 imagen.fill(Qt::black);
                 QIcon icono(imagen);
                 // Without a pixmap of its own for the disabled mode, QIcon has the style derive a
                 // faded one. Adding the black picture for that mode keeps the icon dark when the
                 // button is disabled.
                 icono.addPixmap(imagen, QIcon::Disabled);
                 auto* b = Boton(w, "BtPremios", QString(), QRect(150, 60, 31, 26));
                 b->setIcon(icono);
                 b->setEnabled(false);
             },
             "BtPremios", "icon is drawn dark as when enabled"},
        Caso{"a caption touching the window's left edge",
             [](QWidget* w) { Etiqueta(w, "LPronosticar", QStringLiteral("Pronosticar"), QRect(0, 60, 100, 16)); },
             "LPronosticar", "touches the window's edge"},
        Caso{"an empty band under the last frame",
             [](QWidget* w) {
                 auto* f = new QFrame(w);
                 f->setObjectName(QStringLiteral("ShapQui"));
                 f->setFrameShape(QFrame::Box);
                 // The frame ends at 148 in a window 200 high, which leaves 52 pixels empty below
                 // it. The row sets vacia because the button BtBien, at 164 to 190, would
                 // otherwise stand in that band and hide the fault.
                 f->setGeometry(8, 8, 284, 140);
                 Etiqueta(f, "LTodas", QStringLiteral("TODAS"), QRect(10, 10, 60, 16));
             },
             "Prueba", "px along its bottom edge", {}, true},
        Caso{"a panel's caption under the frame of the panel beside it",
             [](QWidget* w) { PanelesVecinos(w, -6); },
             "PanelCombinaciones", "is drawn over by Prueba/PanelReduSel/SPSist", {"COMBINACIONES"}},
        Caso{"a panel's caption clear of the panel beside it",
             [](QWidget* w) { PanelesVecinos(w, 4); },
             "", "", {"COMBINACIONES"}},
        Caso{"figures without antialiasing run into one glyph",
             [](QWidget* w) {
                 // Hinted bold figures with no added spacing: the two zeros touch, and the fault
                 // quotes just that pair.
                 Etiqueta(w, "LPorcent", QStringLiteral("100"), QRect(150, 60, 40, 16))->setFont(SinSuavizado(true, true));
             },
             "LPorcent", "runs its figures \"00\" into one glyph"},
        Caso{"figures without antialiasing a pixel apart",
             [](QWidget* w) {
                 Etiqueta(w, "LPorcent", QStringLiteral("100"), QRect(150, 60, 40, 16))
                     ->setFont(SinSuavizado(true, true, 1));
             },
             "", ""},
        Caso{"a cell's percentages run into one glyph",
             [](QWidget* w) {
                 auto* celda = new TCeldaLienzo(w);
                 celda->setObjectName(QStringLiteral("ResultQ11"));
                 celda->setGeometry(150, 60, 54, 18);
                 // A painted cell has no label in it, so its texts are read from this property: a
                 // list with one map for each text, holding the text, its rectangle and its font.
                 // The keys must be spelt as here for the check to find them.
                 celda->setProperty("textos", QVariantList{QVariantMap{{QStringLiteral("texto"), QStringLiteral("00")},
                                                                       {QStringLiteral("sitio"), QRect(4, 2, 12, 13)},
                                                                       {QStringLiteral("fuente"),
                                                                        SinSuavizado(true, true)}}});
             },
             "ResultQ11", "text \"00\" runs its figures \"00\" into one glyph"},
        Caso{"letters without antialiasing a fraction of a pixel wide",
             [](QWidget* w) {
                 Etiqueta(w, "LEncuentro", QStringLiteral("PREDETERMINADO"), QRect(110, 60, 120, 16))
                     ->setFont(SinSuavizado(false, false));
             },
             "LEncuentro", "letters a fraction of a pixel wide"},
        Caso{"letters without antialiasing on whole pixels",
             [](QWidget* w) {
                 Etiqueta(w, "LEncuentro", QStringLiteral("PREDETERMINADO"), QRect(110, 60, 120, 16))
                     ->setFont(SinSuavizado(false, true));
             },
             "", ""},
        Caso{"a caption touching the arrow after it",
             [](QWidget* w) { FlechaTras(w, 1); },
             "LLeyenda", "touches the button Prueba/UpDown3"},
        Caso{"a caption a blank before the arrow after it",
             [](QWidget* w) { FlechaTras(w, 4); },
             "", ""},
        Caso{"a value run into its caption's colon",
             [](QWidget* w) { ValorTras(w, 1); },
             "LLeyenda", "runs into its value Prueba/LDobles"},
        Caso{"a value a blank after its caption",
             [](QWidget* w) { ValorTras(w, -1); },
             "", ""},
        Caso{"a large frame with nothing in it",
             [](QWidget* w) {
                 auto* marco = new brovena::TForma(w);
                 marco->setObjectName(QStringLiteral("SPSist"));
                 marco->setGeometry(110, 40, 170, 110);
                 // The frame is not quite empty: a label of 10 by 14 stands in 170 by 110. So
                 // small a control does not count as filling it.
                 Etiqueta(w, "LReducPos", QStringLiteral("1"), QRect(120, 50, 10, 14));
             },
             "SPSist", "frames an empty space"}),
    [](const auto& i) {
        // GoogleTest accepts only letters, digits and underscores here, so "a button's caption"
        // becomes "a_button_s_caption". Two cases whose names differ only in other characters
        // would end up with the same name, which GoogleTest refuses.
        std::string n = i.param.nombre;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// Runs the check twice on the same window: first to prove that the overlap is a fault, then with a
// permission for it. Without the first run the second could pass just because nothing was ever
// found.
TEST(Superficie, AnOverlapOnPurposeIsAllowedWithItsReason)
{
    QWidget w;
    w.setObjectName(QStringLiteral("Prueba"));
    w.setGeometry(100, 100, 110, 36);
    Etiqueta(&w, "LTitulo", QStringLiteral("VER QUINIELA"), QRect(10, 10, 120, 16));
    Etiqueta(&w, "LNumero", QStringLiteral("NUMERO 1"), QRect(20, 12, 80, 16));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(FallosSuperficie(&w).empty());
    // A permission names the control, the one it may overlap and the reason. The second name takes
    // a wildcard: "LNum*" covers LNumero.
    for (const auto& f : FallosSuperficie(&w, {{"LTitulo", "LNum*", "the number stands in the title"}}))
        ADD_FAILURE() << f.control << " " << f.texto;
}

// A window of that name at r with a button of that name (none when null):
// the owner's own top-level window, or a window over it (frameless, as the
// overlay and the ticket window are, or framed), shown.
std::unique_ptr<QWidget> Ventana(QWidget* dueno, const char* nombre, QRect r, const char* boton = "Salir",
                                 Qt::WindowFlags marco = Qt::FramelessWindowHint)
{
    // The window has two owners, the returned pointer and, when given, its Qt parent. The pointer
    // must go first, or the parent would delete the window and the pointer would delete it again.
    // The tests keep to this by declaring the owner before the window, as locals are destroyed in
    // reverse order. Without an owner marco is not used.
    auto w = dueno ? std::make_unique<QWidget>(dueno, Qt::Window | marco) : std::make_unique<QWidget>();
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(r);
    if (boton)
        Boton(w.get(), boton, QStringLiteral("Salir"), QRect(r.width() - 90, r.height() - 32, 80, 26));
    w->show();
    // EXPECT and not ASSERT, because the fatal form returns without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

// The editor a window stands over.
std::unique_ptr<QWidget> Editor() { return Ventana(nullptr, "TFCubrirQuin", QRect(100, 100, 400, 300), "BtSalir"); }

// Looking at w finds it past its owner's edge, and only that.
void PasaDeSuDueno(QWidget* w, const char* control = nullptr)
{
    // One fault exactly, so a window that overlaps its owner must not be reported twice or bring
    // unrelated faults with it.
    const auto fallos = FallosSuperficie(w);
    // A fatal failure leaves this helper only; the test that called it goes on.
    ASSERT_EQ(fallos.size(), 1u);
    if (control)
        EXPECT_EQ(fallos[0].control, control);
    EXPECT_NE(fallos[0].texto.find("runs past the edge of its owner TFCubrirQuin"), std::string::npos)
        << fallos[0].texto;
}

void SinFallos(QWidget* w)
{
    for (const auto& f : FallosSuperficie(w))
        ADD_FAILURE() << f.control << " " << f.texto;
}

// A window shown over its owner, at two places.
TEST(Superficie, AWindowOverItsOwnerStaysWithinItsEdges)
{
    const auto dueno = Editor();
    // The editor covers 100 to 500 across. At 200 the window ends at 300, well inside; at 450 it
    // ends at 550, fifty pixels past the edge. The empty flags give it an ordinary frame.
    for (const int x : {200, 450}) {
        const auto w = Ventana(dueno.get(), "TFImpresion", QRect(x, 150, 100, 40), "Salir", {});
        if (x == 200)
            SinFallos(w.get());
        else
            PasaDeSuDueno(w.get());
    }
}

// The ticket window stands on the print overlay, which stands over the
// editor: it stays within the editor's edges too.
TEST(Superficie, AWindowOpenedFromAnOverlayStaysWithinTheWindowBeneath)
{
    const auto editor = Editor();
    const auto capa = Ventana(editor.get(), "FTransparencia", QRect(50, 50, 600, 400), "BtNada");
    // From 450 to 550 the window is inside the overlay, which spans 50 to 650, but fifty pixels
    // beyond the editor. Comparing it with its direct owner alone would find nothing.
    const auto w = Ventana(capa.get(), "FImpresion", QRect(450, 150, 100, 40));
    PasaDeSuDueno(w.get());
}

// The overlay a dialog stands on runs past the editor it covers, while the
// dialog stands inside both: looking at the dialog names the overlay.
TEST(Superficie, TheOverlayADialogStandsOnStaysWithinItsOwner)
{
    const auto editor = Editor();
    // At 100 the overlay covers the editor exactly; at 114 it ends at 514, fourteen pixels past
    // the editor's edge. The dialog stands at 150 to 250 both times, so only the overlay's place
    // decides the result.
    for (const QPoint esquina : {QPoint(100, 100), QPoint(114, 100)}) {
        const auto capa = Ventana(editor.get(), "FTransparencia", QRect(esquina, QSize(400, 300)), nullptr);
        const auto w = Ventana(capa.get(), "FImpresion", QRect(150, 150, 100, 40));
        if (esquina.x() == 100)
            SinFallos(w.get());
        else
            PasaDeSuDueno(w.get(), "FImpresion on FTransparencia");
    }
}

// A window shaped to its controls shows the editor beneath around them: a box
// drawn over the middle of a caption there, or through its letters, cuts it;
// one clear of it, or a panel that hides its start with the letters whole,
// does not. "<beneath>" after the editor's name lets its captions be cut.
TEST(Superficie, AShapedWindowCutsNoCaptionOfTheWindowBeneath)
{
    const auto editor = Editor();
    Etiqueta(editor.get(), "LNQui", QStringLiteral("QUINIGOL   NUMERO :  38"), QRect(20, 20, 200, 16))->show();
    // This local type hides the Caso of the table above inside this test. The label it is measured
    // against covers 20 to 220 by 20 to 36.
    struct Caso {
        const char* nombre;
        QRect caja;        // in the editor's and the shaped window's coordinates
        bool fallo;
    } casos[] = {
        {"arrows over the middle", QRect(60, 20, 33, 15), true},
        {"a box over the top of the letters", QRect(150, 9, 40, 19), true},
        {"a box clear of it", QRect(60, 40, 40, 19), false},
        {"a box over its start, the letters whole", QRect(10, 10, 60, 40), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The shaped window has the editor's geometry, so a rectangle means the same place in
        // both, and no button, which would be one more thing cut out by the region.
        auto w = Ventana(editor.get(), "FImpresion", editor->geometry(), nullptr);
        auto* caja = new QLineEdit(QStringLiteral("1"), w.get());
        caja->setObjectName(QStringLiteral("EOrgX"));
        caja->setGeometry(c.caja);
        caja->show();
        // Only the box stays in the region; everywhere else the window is absent and the editor
        // shows. Setting the region to the case's rectangle keeps the two in step.
        w->setMask(QRegion(c.caja));
        QTest::qWait(20);
        std::vector<FalloSuperficie> cortes;
        // Only faults that mention the caption are counted. A window this bare may have others,
        // and they are not what the case is about.
        for (const auto& f : FallosSuperficie(w.get()))
            if (f.texto.find("NUMERO") != std::string::npos)
                cortes.push_back(f);
        ASSERT_EQ(cortes.size(), c.fallo ? 1u : 0u);
        if (c.fallo) {
            EXPECT_EQ(cortes[0].control, "FImpresion/EOrgX");
            EXPECT_NE(cortes[0].texto.find("TFCubrirQuin beneath"), std::string::npos) << cortes[0].texto;
            // The permission must lower the number of faults, not bring it to zero, for the same
            // reason: others may remain.
            EXPECT_TRUE(FallosSuperficie(w.get(), {{"TFCubrirQuin", "<beneath>", "as laid out"}}).size() <
                        FallosSuperficie(w.get()).size());
        }
    }
}

// A dot leader of the editor beneath reads as a line from a team to its
// cells: a shaped window's box in the middle of its dots cuts it, one over
// its end or clear of it does not.
TEST(Superficie, AShapedWindowCutsNoDotLeaderOfTheWindowBeneath)
{
    const auto editor = Editor();
    // The label covers 20 to 220 by 60 to 77. The window beneath is already on screen, hence the
    // show().
    Etiqueta(editor.get(), "Pqg01", QStringLiteral(".............................."), QRect(20, 60, 200, 17))->show();
    struct Caso {
        const char* nombre;
        QRect flechas;
        bool fallo;
    } casos[] = {
        {"arrows in the middle of the dots", QRect(80, 40, 17, 32), true},
        {"arrows over its end", QRect(150, 40, 90, 32), false},
        {"arrows above it", QRect(80, 20, 17, 32), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = Ventana(editor.get(), "FImpresion", editor->geometry(), nullptr);
        // Drawn at y 40 to 72 the arrows reach into the dots' line; at 20 to 52 they end above it.
        // Over the end, 150 to 240, they hide the label's last part and leave nothing of it
        // visible on the far side.
        auto* flechas = new QWidget(w.get());
        flechas->setObjectName(QStringLiteral("UpDSpcRY"));
        flechas->setGeometry(c.flechas);
        flechas->show();
        w->setMask(QRegion(c.flechas));
        QTest::qWait(20);
        std::vector<FalloSuperficie> cortes;
        for (const auto& f : FallosSuperficie(w.get()))
            if (f.texto.find("dot leader") != std::string::npos)
                cortes.push_back(f);
        ASSERT_EQ(cortes.size(), c.fallo ? 1u : 0u);
        if (c.fallo)
            EXPECT_EQ(cortes[0].control, "FImpresion/UpDSpcRY");
    }
}

// The job overlay between a shaped window and the editor shows the editor
// dimmed and draws guide lines of its own: a line across a caption's letters
// there is found (the bracket through the "s" of "Pronosticos"), one in the
// room above the letters or hidden under the shaped window is not.
class VeloConLinea : public QWidget {
public:
    // The editor is both the Qt parent and the source of the picture. The picture is taken once,
    // here, so a caption has to be in the editor before the overlay is made; later changes would
    // not show in it.
    VeloConLinea(QWidget* editor, QLine linea) : QWidget(editor, Qt::Window | Qt::FramelessWindowHint), linea_(linea)
    {
        setObjectName(QStringLiteral("FTransparencia"));
        setGeometry(editor->geometry());
        fondo_ = editor->grab();
    }

protected:
    // The order matters: the editor's picture, then the veil over it, then the line, which is thus
    // the only part left at full strength. An alpha of 205 out of 255 lets about a fifth of the
    // editor through.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, fondo_);
        QColor velo = palette().color(QPalette::Button);
        velo.setAlpha(205);
        p.fillRect(rect(), velo);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawLine(linea_);
    }

private:
    // In the overlay's coordinates, which are the editor's too, since both have the same geometry
    // and the picture is drawn at 0,0.
    QLine linea_;
    QPixmap fondo_;
};

// The caption covers 40 to 140 by 40 to 56. Three windows are stacked here, and the fault lies in
// what the middle one draws over the picture of the lowest, seen through the region of the
// uppermost.
TEST(Superficie, TheOverlayBeneathAShapedWindowDrawsNoLineAcrossACaption)
{
    const auto editor = Editor();
    Etiqueta(editor.get(), "LPr", QStringLiteral("Pronosticos"), QRect(40, 40, 100, 16))->show();
    QTest::qWait(20);
    struct Caso {
        const char* nombre;
        QLine linea;
        bool fallo;
    } casos[] = {
        {"a bracket's end through the letters", QLine(60, 30, 60, 70), true},
        {"a line along the caption's middle", QLine(20, 48, 200, 48), true},
        {"a line above its letters", QLine(20, 36, 200, 36), false},
        {"a line under the shaped window", QLine(220, 30, 220, 70), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The overlay is a local although it has a parent: destroyed at the end of each round,
        // before the editor, it takes itself off the parent's list. The shaped window is declared
        // after it and so goes first.
        VeloConLinea capa(editor.get(), c.linea);
        capa.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&capa));
        auto w = Ventana(&capa, "FImpresion", editor->geometry(), nullptr);
        auto* caja = new QLineEdit(QStringLiteral("1"), w.get());
        caja->setObjectName(QStringLiteral("ESpcMult"));
        // The box covers 200 to 242 by 20 to 80, which hides the whole of the last case's line at
        // x 220, from y 30 to 70.
        caja->setGeometry(200, 20, 42, 60);
        caja->show();
        w->setMask(QRegion(caja->geometry()));
        QTest::qWait(20);
        std::vector<FalloSuperficie> cruces;
        for (const auto& f : FallosSuperficie(w.get()))
            if (f.texto.find("draws over the letters") != std::string::npos)
                cruces.push_back(f);
        ASSERT_EQ(cruces.size(), c.fallo ? 1u : 0u) << (cruces.empty() ? "" : cruces.front().control + " " + cruces.front().texto);
        if (c.fallo) {
            // The fault is reported under the window looked at and the overlay it stands on,
            // "FImpresion on FTransparencia", because the line belongs to the overlay and not to a
            // control of the window.
            EXPECT_EQ(cruces[0].control, "FImpresion on FTransparencia");
            EXPECT_NE(cruces[0].texto.find("\"Pronosticos\" of TFCubrirQuin beneath"), std::string::npos)
                << cruces[0].texto;
        }
    }
}

TEST(Superficie, EachStateLeavesItsPicture)
{
    QWidget w;
    w.setGeometry(100, 100, 120, 80);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The state's name becomes the file's name, with the blank and the slash turned into
    // underscores; a slash left in place would be read as a folder.
    const std::string ruta = GuardarImagen(&w, "prueba superficie/1");
    QImage img(QString::fromStdString(ruta));
    // An image that could not be loaded has the size 0 by 0, so this also fails when no file was
    // written or it can't be read.
    EXPECT_EQ(img.size(), QSize(120, 80)) << ruta;
    EXPECT_NE(ruta.find("prueba_superficie_1.png"), std::string::npos);
}

} // namespace

#include "test_superficie.moc"
