// The layout of the comparison window: every control with its name, place,
// size and designed look. The client area is 940 x 580; the local side on the
// left, the foraneo side on the right, the referee and the odds in the centre,
// the head-to-head and results strip at the bottom.
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaPiezas.h"

#include "controls/Graficas.h"
#include "controls/RsultadoQuiniela.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace brovena {

using namespace comparativa;
using liga::TForma;

namespace {

constexpr int kAncho = 940;
// The 330-wide pieces of both sides leave the same 5 px margin: the local's run from 5 to 335, the
// foraneo's from 605 to 935, and 940 - 935 = 5.
constexpr int kXLocal = 5, kXForaneo = 605;

// The count labels of a league record panel, row by row (won, drawn, lost),
// column by column (total, home, away).
const char* const kLigaL[3][3] = {{"LGTL", "LGCL", "LGFL"}, {"LETL", "LECL", "LEFL"}, {"LPTL", "LPCL", "LPFL"}};
// Same order as kLigaL, because ConstruirLado takes names from either table by [row][column] and
// gets the place from those indices. Swapping two entries would put a count under another heading
// without any error.
const char* const kLigaF[3][3] = {{"LGTF", "LGCF", "LGFF"}, {"LETF", "LECF", "LEFF"}, {"LPTF", "LPCF", "LPFF"}};

} // namespace

// Makes a control reachable by name. The name is the key under which Control() and C<T>() find it,
// and the event filter lets the window see its events before the control does.
void TFComparativa::Registrar(QWidget* w, const QString& nombre)
{
    w->setObjectName(nombre);
    // insert() replaces an entry that has the same key, so a name must be unique in the whole
    // window, both sides included. With a repeated name the earlier control would stay on the
    // screen, but Control() could no longer reach it.
    controles_.insert(nombre, w);
    w->installEventFilter(this);
}

// Callers centre a caption by reading width() straight after this returns, so font, figure spacing
// and text must all be settled here. A font changed later needs an adjustSize() of its own, as the
// exact-score captions do.
QLabel* TFComparativa::NuevaEtiqueta(QWidget* padre, const QString& nombre, int x, int y, const QString& texto,
                                     QColor color, int px, bool negrita)
{
    auto* l = new QLabel(padre);
    // Most labels have the letters of the window: they take them from their
    // holder, one font for all of them, rather than each its own copy.
    if (const QFont f = liga::Fuente(px, negrita); !(padre->font() == f))
        l->setFont(f);
    // A label made to show a count ("00" until it is read) keeps its figures
    // apart.
    if (!texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar ch) { return ch.isDigit(); }))
        liga::SepararCifras(l);
    PonerColor(l, color);
    // Plain text keeps Qt from guessing the format: a name or caption that looks like markup is
    // shown letter by letter.
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    PonerTitulo(l, texto);
    // Without tracking, Qt sends move events only while a button is held, and the hover read-outs
    // need them with no button pressed.
    l->setMouseTracking(true);
    // An empty name leaves the label out of controles_ and without the event filter. It can then
    // be reached only through the pointer returned here or through its holder.
    if (!nombre.isEmpty())
        Registrar(l, nombre);
    return l;
}

TForma* TFComparativa::NuevaForma(QWidget* padre, const QString& nombre, QRect r, QColor pluma, int ancho,
                                  QColor pincel, bool vacio)
{
    auto* f = new TForma(padre, pluma, ancho, pincel, vacio);
    // A shape must receive the mouse itself. If it were transparent to it, Qt would hand the
    // events to the widget beneath, and the filter installed by Registrar would see none for the
    // shape.
    f->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    f->setGeometry(r);
    f->setMouseTracking(true);
    if (!nombre.isEmpty())
        Registrar(f, nombre);
    return f;
}

// A panel is the holder of a group: its children are placed from its own corner and are hidden and
// shown with it. Unlike labels and shapes it is registered whatever the name, so each call has to
// bring a unique one.
QWidget* TFComparativa::NuevoPanel(QWidget* padre, const QString& nombre, QRect r)
{
    auto* p = new QWidget(padre);
    p->setGeometry(r);
    p->setMouseTracking(true);
    Registrar(p, nombre);
    return p;
}

// The order of the steps is also the stacking order, since Qt puts a later sibling above an
// earlier one. The read-outs and links come last, when the controls they work with exist. A name
// not yet registered must not be asked of Control() during these steps: it would build the results
// view at once, beneath whatever is made afterwards.
void TFComparativa::Construir()
{
    setWindowTitle(QStringLiteral("COMPARATIVA"));
    // The window's font is set before any child is made because NuevaEtiqueta compares with its
    // holder's font: labels of 11 px, not bold, then inherit it, and only the others get a font of
    // their own.
    liga::PonerFuente(this, 11, false);
    liga::PonerFondo(this, kBlanco);
    // First child, so it lies beneath all the rest as their white ground. At 600 px it is taller
    // than the client area, which puts its lower edge out of view.
    NuevaForma(this, QStringLiteral("SDatos"), QRect(0, 0, kAncho, 600), kBlanco, 0, kBlanco, false);
    ConstruirCabeceras();
    ConstruirLado(true);
    ConstruirLado(false);
    ConstruirCentro();
    ConstruirArbitro();
    ConstruirCuotas();
    ConstruirFranja();
    ConstruirLecturas();
    Enlazar();
}

void TFComparativa::ConstruirCabeceras()
{
    LTemp = NuevaEtiqueta(this, QStringLiteral("LTemp"), 0, 8, QString(), kPlata, 13, true);
    LTemp->setAlignment(Qt::AlignCenter);
    // Replaces the place given above with a fixed box around the middle of the window (400 + 140 /
    // 2 = 470 = 940 / 2). The season text stays centred there whatever its length.
    LTemp->setGeometry(400, 8, 140, 18);
    LTemp->hide();

    for (bool local : {true, false}) {
        const QString s = local ? QStringLiteral("L") : QStringLiteral("F");
        QLabel* p = NuevaEtiqueta(this, local ? QStringLiteral("PNomLocal") : QStringLiteral("PNomForaneo"), 0, 0,
                                  QString(), kAzul, 13, true);
        p->setAlignment(Qt::AlignCenter);
        // With the 5 px added, the name panels run from 10 to 330 and from 610 to 930, leaving 10
        // px at both edges of the window. The label is also the holder of the frame, both images
        // and the name edit, so hiding it hides them too.
        p->setGeometry((local ? kXLocal : kXForaneo) + 5, 34, 320, 44);
        NuevaForma(p, QStringLiteral("Shape") + s, QRect(0, 0, 320, 44), kPlata, 2, kBlanco, true);
        QLabel* lig = NuevaEtiqueta(p, QStringLiteral("Lig") + s, 6, 6, QString(), kNegro);
        lig->setGeometry(6, 6, 32, 32);
        QLabel* escudo = NuevaEtiqueta(p, QStringLiteral("Escudo") + s, 288, 6, QString(), kNegro);
        escudo->setGeometry(288, 6, 25, 25);
        // A badge is drawn at its own pixel size, so a smaller one sits in the top left corner of
        // the 25 x 25 box instead of floating in its middle.
        escudo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* e = new QLineEdit(p);
        Registrar(e, local ? QStringLiteral("ElLocal") : QStringLiteral("ElForaneo"));
        liga::PonerFuente(e, 12, true);
        e->setGeometry(50, 12, 220, 20);
        e->setMaxLength(16);
        // This is real text and not Qt's placeholder: text() returns LOCAL or FORANEO until
        // something replaces it, so code reading the edit has to expect those words.
        e->setText(local ? QStringLiteral("LOCAL") : QStringLiteral("FORANEO"));
        e->setAlignment(Qt::AlignCenter);
        e->hide();
        (local ? PNomLocal : PNomForaneo) = p;
        (local ? LigL : LigF) = lig;
        (local ? EscudoL : EscudoF) = escudo;
        (local ? ElLocal : ElForaneo) = e;
    }
}

// Builds one side's graph, filters and league record. The names come from the L or F suffix or
// from a pair of tables, one per side, whose rows must stay in step. The foraneo's record panel is
// the piece that does not start at x0: at 668 its 262 px end at 930.
void TFComparativa::ConstruirLado(bool local)
{
    const int x0 = local ? kXLocal : kXForaneo;
    const QString s = local ? QStringLiteral("L") : QStringLiteral("F");

    auto* g = new TGraficas(this);
    Registrar(g, QStringLiteral("GrafiClasificacion") + s);
    g->TipoGrafico(DatEquipo);
    // Only the place is given; no size is set here, unlike the panels around it.
    g->move(x0, 82);
    (local ? GrafiClasificacionL : GrafiClasificacionF) = g;

    // The streak panel: five filters of the graph.
    QWidget* r = NuevoPanel(this, QStringLiteral("PRch") + s, QRect(x0, 338, 330, 26));
    NuevaForma(r, local ? QStringLiteral("Shape37") : QStringLiteral("Shape38"), QRect(0, 0, 330, 26), kPlata, 1,
               kBlanco, true);
    // The first word of a pair goes into the control names (ChCasaL for the box, LCasaL for its
    // caption), the second is the text on the screen. A caption can be reworded through the second
    // alone; changing the first breaks the lookups by name.
    static const char* const kFiltros[5][2] = {
        {"Casa", "Casa"}, {"Fuera", "Fuera"}, {"Ganados", "Ganados"}, {"Empatados", "Empatados"}, {"Perdidos", "Perdidos"}};
    // Lefts of the boxes, spaced unevenly to suit the captions. A box is 14 wide and its caption
    // starts 16 px after it: Casa has its box at 6 and its text at 22, clear of the next box at
    // 58.
    static const int kX[5] = {6, 58, 114, 186, 264};
    for (int k = 0; k < 5; ++k) {
        auto* c = new QCheckBox(r);
        Registrar(c, QStringLiteral("Ch") + QLatin1String(kFiltros[k][0]) + s);
        c->setGeometry(kX[k], 6, 14, 14);
        // The filters start greyed, matching their silver captions, and take no clicks until they
        // are enabled.
        c->setEnabled(false);
        NuevaEtiqueta(r, QStringLiteral("L") + QLatin1String(kFiltros[k][0]) + s, kX[k] + 16, 6,
                      QLatin1String(kFiltros[k][1]), kPlata);
    }

    // The league record panel: rows won, drawn, lost; columns total, home, away.
    QWidget* p = NuevoPanel(this, local ? QStringLiteral("PEstLigLoc") : QStringLiteral("PEstLigFor"),
                            QRect(local ? x0 : 668, 383, 262, 70));
    NuevaForma(p, local ? QStringLiteral("Shape14") : QStringLiteral("Shape8"), QRect(0, 0, 262, 70), kPlata, 1,
               kBlanco, true);
    static const char* const kFilasL[3][2] = {{"Shape15", "Label35"}, {"Shape16", "Label36"}, {"Shape17", "Label37"}};
    static const char* const kFilasF[3][2] = {{"Shape9", "Label6"}, {"Shape10", "Label7"}, {"Shape18", "Label8"}};
    static const char* const kTitulosL[3] = {"V i c t o r i a s ", "Em p a t e s", "D e r r o t a s"};
    static const char* const kTitulosF[3] = {"V i c t o r i a s", "E m p a t e s", "D e r r o t a s"};
    static const char* const kColumnasL[3][2] = {{"Shape1", "LT"}, {"Shape3", "Label2"}, {"Shape4", "Label1"}};
    static const char* const kColumnasF[3][2] = {{"Shape19", "Label38"}, {"Shape23", "Label50"}, {"Shape27", "Label54"}};
    static const char* const kCabeceras[3] = {"Total", "Casa", "Fuera"};
    // Lefts of the counts, 6 px inside their boxes: the boxes start at 126 + 44 * c, that is 126,
    // 170 and 214. Moving a column means changing both this table and that formula.
    static const int kLeft[3] = {132, 176, 220};
    for (int c = 0; c < 3; ++c) {
        const auto& n = local ? kColumnasL[c] : kColumnasF[c];
        NuevaForma(p, QLatin1String(n[0]), QRect(126 + 44 * c, 3, 42, 14), kPlata, 1, kVerdeClaro, false);
        QLabel* l = NuevaEtiqueta(p, QLatin1String(n[1]), 0, 4, QLatin1String(kCabeceras[c]), kPlata);
        // The caption is made at x 0 and centred afterwards, because its width is known only once
        // it has its text and font.
        l->move(126 + 44 * c + (42 - l->width()) / 2, 4);
    }
    for (int f = 0; f < 3; ++f) {
        const auto& n = local ? kFilasL[f] : kFilasF[f];
        NuevaForma(p, QLatin1String(n[0]), QRect(4, 19 + 16 * f, 118, 14), kPlata, 1, kVerdeClaro, false);
        QLabel* l = NuevaEtiqueta(p, QLatin1String(n[1]), 0, 20 + 16 * f,
                                  QLatin1String(local ? kTitulosL[f] : kTitulosF[f]), kPlata);
        l->move(4 + (118 - l->width()) / 2, 20 + 16 * f);
        for (int c = 0; c < 3; ++c) {
            const QString nombre = QLatin1String(local ? kLigaL[f][c] : kLigaF[f][c]);
            // A box bears the name of its count with an S in front, as SLGTL around LGTL, so one
            // can be found from the other. It is made before the count and therefore lies under
            // it.
            NuevaForma(p, QStringLiteral("S") + nombre, QRect(126 + 44 * c, 19 + 16 * f, 42, 14), kPlata, 1, kBlanco,
                       true);
            QLabel* v = NuevaEtiqueta(p, nombre, kLeft[c], 20 + 16 * f, QStringLiteral("00"), kPlata);
            // The 00 only gives the label its size and figure spacing; it stays hidden so that it
            // is not taken for a count of zero.
            v->hide();
        }
    }
}

void TFComparativa::ConstruirCentro()
{
    auto* marco = NuevaForma(this, QStringLiteral("Shape68"), QRect(418, 30, 104, 30), kNavy, 2, kBlanco, true);
    Q_UNUSED(marco);
    // A second frame around Shape68, 4 px outside it at the sides and 3 px above and below (414 to
    // 526 around 418 to 522). It starts hidden.
    auto* s51 = NuevaForma(this, QStringLiteral("Shape51"), QRect(414, 27, 112, 36), kNavy, 1, kBlanco, true);
    s51->hide();
    RsultQui = new TRsultadoQuiniela(this);
    Registrar(RsultQui, QStringLiteral("RsultQui"));
    RsultQui->move(443, 36);
    auto* sf = NuevaForma(this, QStringLiteral("SF"), QRect(530, 35, 22, 22), kCaraBoton, 1, kCaraBoton, false);
    sf->PonerCirculo(true);
    sf->hide();

    BtGenerar = new QPushButton(QStringLiteral("Generar"), this);
    Registrar(BtGenerar, QStringLiteral("BtGenerar"));
    BtGenerar->setToolTip(QStringLiteral("Generar estadistica"));
    BtGenerar->setGeometry(435, 66, 70, 22);
    // Disabled as well as hidden, so showing the button is not enough to make it usable: it has to
    // be enabled too.
    BtGenerar->setEnabled(false);
    BtGenerar->hide();
    BtNewL = new QPushButton(QStringLiteral("Noticias"), this);
    Registrar(BtNewL, QStringLiteral("BtNewL"));
    // The two news buttons stand at equal distances from the middle line at 470: this one ends at
    // 402 and the other starts at 538, 68 px away on either side.
    BtNewL->setGeometry(344, 66, 58, 20);
    BtNewL->hide();
    BtNewF = new QPushButton(QStringLiteral("Noticias"), this);
    Registrar(BtNewF, QStringLiteral("BtNewF"));
    BtNewF->setGeometry(538, 66, 58, 20);
    BtNewF->hide();
    for (QPushButton* b : {BtGenerar, BtNewL, BtNewF})
        liga::PonerFuente(b, 11, false);

    // The legend between the two graphs.
    QWidget* pinf = NuevoPanel(this, QStringLiteral("Pinf"), QRect(365, 300, 210, 30));
    NuevaForma(pinf, QStringLiteral("Shape71"), QRect(0, 0, 210, 30), kPlata, 1, kBlanco, true);
    static const char* const kLeyenda[3][3] = {
        {"Shape33", "Label13", "Ganados"}, {"Shape35", "Label15", "Empatados"}, {"Shape36", "Label16", "Perdidos"}};
    static const int kX[3] = {6, 70, 144};
    for (int k = 0; k < 3; ++k) {
        NuevaForma(pinf, QLatin1String(kLeyenda[k][0]), QRect(kX[k], 9, 12, 12), kPlata, 1, kPlata, true);
        NuevaEtiqueta(pinf, QLatin1String(kLeyenda[k][1]), kX[k] + 16, 8, QLatin1String(kLeyenda[k][2]), kPlata);
    }
}

void TFComparativa::ConstruirArbitro()
{
    PArbitro = NuevaEtiqueta(this, QStringLiteral("PArbitro"), 0, 0, QString(), kNavy, 12, true);
    PArbitro->setAlignment(Qt::AlignCenter);
    PArbitro->setGeometry(350, 94, 240, 22);
    NuevaForma(PArbitro, QStringLiteral("Shape73"), QRect(0, 0, 240, 22), kPlata, 2, kBlanco, true);
    // Unlike the club edits, which are children of their name labels, this one is a child of the
    // window. Hiding PArbitro does not hide it, so the two are shown and hidden separately. Made
    // later, it lies above the label.
    EAr = new QLineEdit(this);
    Registrar(EAr, QStringLiteral("EAr"));
    liga::PonerFuente(EAr, 12, false);
    EAr->setGeometry(380, 95, 180, 20);
    EAr->setMaxLength(19);
    EAr->setText(QStringLiteral("Arbitro"));
    EAr->setAlignment(Qt::AlignCenter);
    EAr->hide();

    QWidget* d = NuevoPanel(this, QStringLiteral("PDArbtr"), QRect(345, 120, 250, 138));
    NuevaForma(d, QStringLiteral("Shape109"), QRect(0, 0, 250, 138), kPlata, 1, kBlanco, true);

    // The referee's record: total, wins, draws and defeats of the home (L)
    // and away (F) sides of his matches.
    QWidget* p2 = NuevoPanel(d, QStringLiteral("Panel2"), QRect(2, 2, 246, 52));
    NuevaForma(p2, QStringLiteral("Shape95"), QRect(0, 0, 246, 52), kPlata, 1, kBlanco, true);
    struct Col {
        const char *caja, *titulo, *texto;
        int x, w;
    };
    // Total stays at index 0: the loop below takes its three split columns from index k + 1. Each
    // row gives the left and width of the heading, and the frames and dividers beneath are derived
    // from them.
    static const Col kCol[4] = {{"Shape74", "Label12", "Total", 4, 52},
                                {"Shape45", "Label17", "Victorias", 60, 58},
                                {"Shape46", "Label31", "Empates", 122, 56},
                                {"Shape49", "Label18", "Derrotas", 182, 60}};
    for (const Col& c : kCol) {
        NuevaForma(p2, QLatin1String(c.caja), QRect(c.x, 3, c.w, 15), kPlata, 1, kVerdeClaro, false);
        QLabel* l = NuevaEtiqueta(p2, QLatin1String(c.titulo), 0, 4, QLatin1String(c.texto), kPlata);
        l->move(c.x + (c.w - l->width()) / 2, 4);
    }
    static const char* const kMarcos[3] = {"Shape76", "Shape77", "Shape78"};
    static const char* const kLineas[3] = {"Shape90", "Shape89", "Shape91"};
    static const char* const kDivisores[3] = {"Shape92", "Shape93", "Shape94"};
    static const char* const kSubL[3] = {"Label57", "Label58", "Label59"};
    static const char* const kSubF[3] = {"Label60", "Label61", "Label62"};
    for (int k = 0; k < 3; ++k) {
        const Col& c = kCol[k + 1];
        NuevaForma(p2, QLatin1String(kMarcos[k]), QRect(c.x, 19, c.w, 31), kPlata, 1, kBlanco, true);
        NuevaForma(p2, QLatin1String(kLineas[k]), QRect(c.x, 32, c.w, 1), kPlata, 1, kBlanco, true);
        // The divider is 14 px tall, so it parts just the letters L and F. For Victorias it falls
        // at 60 + 58 / 2 = 89, between the boxes of AVL (61 to 89) and AVF (90 to 118).
        NuevaForma(p2, QLatin1String(kDivisores[k]), QRect(c.x + c.w / 2, 19, 1, 14), kPlata, 1, kBlanco, true);
        // The letters sit about a quarter and three quarters across the column, 2 px to the left
        // to allow for their width. In integer arithmetic Victorias gives 60 + 14 - 2 = 72 for L
        // and 60 + 43 - 2 = 101 for F.
        NuevaEtiqueta(p2, QLatin1String(kSubL[k]), c.x + c.w / 4 - 2, 20, QStringLiteral("L"), kPlata);
        NuevaEtiqueta(p2, QLatin1String(kSubF[k]), c.x + 3 * c.w / 4 - 2, 20, QStringLiteral("F"), kPlata);
    }
    struct Valor {
        const char *caja, *etiqueta;
        int x, w, left;
    };
    // Box name, count name, then left and width of the box and left of the count. Empates has a
    // single box, AEL, spanning both letters, while victories and defeats have one for each side.
    static const Valor kValores[6] = {{"Shape79", "ATE", 4, 52, 22},  {"SAVL", "AVL", 61, 28, 72},
                                      {"SAVF", "AVF", 90, 27, 99},    {"SAEL", "AEL", 123, 55, 147},
                                      {"SADL", "ADL", 183, 29, 194}, {"SADF", "ADF", 213, 28, 222}};
    for (const Valor& v : kValores) {
        NuevaForma(p2, QLatin1String(v.caja), QRect(v.x, 34, v.w, 15), kPlata, 1, kBlanco, true);
        NuevaEtiqueta(p2, QLatin1String(v.etiqueta), v.left, 35, QStringLiteral("00"), kPlata)->hide();
    }

    // Each club's record in his matches.
    for (bool local : {true, false}) {
        QWidget* p = NuevoPanel(d, local ? QStringLiteral("Panel7") : QStringLiteral("Panel8"),
                                QRect(local ? 2 : 127, 58, 121, 76));
        NuevaForma(p, local ? QStringLiteral("Shape80") : QStringLiteral("Shape98"), QRect(0, 0, 121, 76), kPlata, 1,
                   kBlanco, true);
        // Each row reads: box of the count, count, box of the caption, caption. The rows follow
        // kTextos, Total first, and the foraneo table has to keep the same order.
        static const char* const kFilasL[4][4] = {{"Shape86", "ALT", "Shape81", "Label14"},
                                                  {"SALV", "ALV", "Shape82", "Label33"},
                                                  {"SALE", "ALE", "Shape83", "Label32"},
                                                  {"SALD", "ALD", "Shape85", "Label34"}};
        static const char* const kFilasF[4][4] = {{"Shape105", "AFT", "Shape99", "Label39"},
                                                  {"SAFV", "AFV", "Shape101", "Label41"},
                                                  {"SAFE", "AFE", "Shape103", "Label40"},
                                                  {"SAFD", "AFD", "Shape104", "Label42"}};
        static const char* const kTextos[4] = {"Total", "Victorias", "Empates", "Derrotas"};
        for (int f = 0; f < 4; ++f) {
            const auto& n = local ? kFilasL[f] : kFilasF[f];
            // Rows of 15 px every 18: y is 3, 21, 39 and 57, and the last one ends at 72 inside
            // the 76 px panel.
            const int y = 3 + 18 * f;
            NuevaForma(p, QLatin1String(n[0]), QRect(2, y, 55, 15), kPlata, 1, kBlanco, true);
            NuevaEtiqueta(p, QLatin1String(n[1]), 23, y + 1, QStringLiteral("00"), kPlata)->hide();
            NuevaForma(p, QLatin1String(n[2]), QRect(60, y, 58, 15), kPlata, 1, kVerdeClaro, false);
            QLabel* l = NuevaEtiqueta(p, QLatin1String(n[3]), 0, y + 1, QLatin1String(kTextos[f]), kPlata);
            l->move(60 + (58 - l->width()) / 2, y + 1);
        }
    }
}

void TFComparativa::ConstruirCuotas()
{
    // Four columns under the bookmakers' headers (52 x 36 pictures, shared
    // with the bet editor), three rows of odds.
    QWidget* p = NuevoPanel(this, QStringLiteral("PCuotas"), QRect(318, 362, 306, 80));
    // The frame and the seven lines below are listed by name in kLineas of VentanaCuotas.cpp,
    // which turns them navy or silver. A line added here has to be added there, or it keeps its
    // colour when the panel is greyed.
    NuevaForma(p, QStringLiteral("Shape52"), QRect(0, 0, 306, 80), kNavy, 1, kBlanco, true);
    static const int kVerticales[4] = {34, 104, 178, 252};
    static const char* const kNombresV[4] = {"Shape54", "Shape55", "Shape56", "Shape57"};
    for (int k = 0; k < 4; ++k)
        NuevaForma(p, QLatin1String(kNombresV[k]), QRect(kVerticales[k], 0, 1, 80), kNavy, 1, kBlanco, true);
    // Shape58 is a heading of the local final-score grid.
    static const int kHorizontales[3] = {39, 52, 65};
    // The first line runs just under the pictures (2 + 36 = 38) and the others follow every 13 px,
    // the same step as the odds rows, whose text starts 1 px below each line.
    static const char* const kNombresH[3] = {"Shape59", "Shape60", "Shape61"};
    for (int k = 0; k < 3; ++k)
        NuevaForma(p, QLatin1String(kNombresH[k]), QRect(0, kHorizontales[k], 306, 1), kNavy, 1, kBlanco, true);
    // The same names in the same order stand in VentanaCuotas.cpp, where the index also picks the
    // bookmaker's odds and its picture file (index 0 loads Img/Cuota1.bmp). A change of order must
    // be made in both tables.
    static const char* const kImagenes[4] = {"ImgBet", "ImgCod", "ImgHill", "ImgBwin"};
    static const int kXImagen[4] = {43, 115, 189, 253};
    for (int k = 0; k < 4; ++k) {
        QLabel* img = NuevaEtiqueta(p, QLatin1String(kImagenes[k]), kXImagen[k], 2, QString(), kNegro);
        img->setGeometry(kXImagen[k], 2, 52, 36);
        img->setCursor(Qt::PointingHandCursor);
    }
    static const char* const kFilas[3][2] = {{"Label71", "1"}, {"Label72", "X"}, {"Label73", "2"}};
    for (int f = 0; f < 3; ++f)
        NuevaEtiqueta(p, QLatin1String(kFilas[f][0]), 14, 40 + 13 * f, QLatin1String(kFilas[f][1]), kNavy, 11, true);
    // Bookmaker by sign (1, X, 2), repeated in VentanaCuotas.cpp. MostrarCuotas writes
    // Cuotas[b][j] into the label of the same indices, so the tables must agree or odds appear
    // under the wrong sign.
    static const char* const kCuotas[4][3] = {{"Label70", "Label74", "Label75"},
                                              {"Label78", "Label77", "Label76"},
                                              {"Label81", "Label80", "Label79"},
                                              {"Label84", "Label83", "Label82"}};
    // The labels are placed as if for four characters (43 in the first column). MostrarCuotas
    // moves them to suit the real length, 46 for a text of three, and keeps the y set here, so the
    // row is fixed at this point.
    for (int b = 0; b < 4; ++b)
        for (int s = 0; s < 3; ++s)
            NuevaEtiqueta(p, QLatin1String(kCuotas[b][s]), PosicionCuota(std::uint8_t(b + 1), 4), 40 + 13 * s,
                          QString(), kNavy)
                ->hide();
}

void TFComparativa::ConstruirFranja()
{
    // The ground of the strip, from 480 to the bottom at 580. It is filled, so it has to be made
    // before the panels and the table that lie on it, or it would cover them.
    auto* s2 = NuevaForma(this, QStringLiteral("Shape2"), QRect(0, 480, kAncho, 100), kNavy, 3, kCaraBoton, false);
    Q_UNUSED(s2);
    NuevaForma(this, QStringLiteral("SEnf"), QRect(3, 480, 934, 3), kPlata, 2, kBlanco, true)->hide();

    // The caption's panel straddles the strip's upper edge at 480, reaching from 472 to 490. Its
    // own ground hides the line behind the text.
    QWidget* pe = NuevoPanel(this, QStringLiteral("PEnfrent"), QRect(386, 472, 167, 18));
    liga::PonerFondo(pe, kCaraBoton);
    NuevaForma(pe, QStringLiteral("Shape67"), QRect(0, 0, 167, 18), kPlata, 2, kBlanco, true);
    // The starting caption must match VistaEnfrentamientos, which starts true.
    LEnfResult = NuevaEtiqueta(pe, QStringLiteral("LEnfResult"), 0, 0, QStringLiteral("ENFRENTAMIENTOS"), kPlata, 12,
                               true);
    LEnfResult->setAlignment(Qt::AlignCenter);
    // The label covers the whole panel and lies above its frame, so the pointing hand and the
    // clicks work anywhere on the caption.
    LEnfResult->setGeometry(0, 0, 167, 18);
    LEnfResult->setCursor(Qt::PointingHandCursor);

    ConstruirEnfrentamientos(true);
    ConstruirEnfrentamientos(false);

    // The table's header without rows, shown when the clubs never met.
    QWidget* no = NuevoPanel(this, QStringLiteral("PEnfreNo"), QRect(241, 493, 440, 17));
    no->setEnabled(false);
    // The pieces of this header have no names, so Control() does not find them. They are never
    // recoloured one by one, and the panel is shown or hidden as a whole.
    NuevaForma(no, QString(), QRect(0, 0, 440, 17), kPlata, 1, kBlanco, false);
    static const char* const kCabeceras[5] = {"TEMPORADA", "LOCAL", "GOLES", "FORANEO", "GOLES"};
    static const int kAnchos[5] = {93, 120, 48, 120, 48};
    // x grows by the width of the column just drawn before c advances. The other way round it
    // would add the next column's width, and read past the table's end after the last one.
    for (int c = 0, x = 0; c < 5; x += kAnchos[c], ++c) {
        if (c > 0)
            NuevaForma(no, QString(), QRect(x, 0, 1, 17), kPlata, 1, kPlata, false);
        QLabel* l = NuevaEtiqueta(no, QString(), 0, 2, QLatin1String(kCabeceras[c]), kPlata, 11, true);
        // The min keeps a last column that would overrun the 440 px panel centred in the part that
        // fits. With these widths it changes nothing: the last column starts at 381, leaving 59
        // for its 48.
        l->move(x + (std::min(kAnchos[c], 440 - x) - l->width()) / 2, 2);
    }
    no->hide();

    // The table occupies the place of PEnfreNo, 1 px to the right, so only one of the two should
    // be visible at a time.
    StringEnfrent = new QTableWidget(this);
    Registrar(StringEnfrent, QStringLiteral("StringEnfrent"));
    StringEnfrent->setGeometry(242, 493, 439, 79);
    StringEnfrent->setColumnCount(5);
    StringEnfrent->setRowCount(1);
    StringEnfrent->horizontalHeader()->hide();
    StringEnfrent->verticalHeader()->hide();
    StringEnfrent->horizontalHeader()->setDefaultSectionSize(93);
    StringEnfrent->verticalHeader()->setDefaultSectionSize(14);
    // Qt does not let a section be smaller than the minimum, and the style's own may exceed 14;
    // lowering it keeps the rows at the intended height.
    StringEnfrent->verticalHeader()->setMinimumSectionSize(14);
    StringEnfrent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringEnfrent->setSelectionMode(QAbstractItemView::NoSelection);
    // With no focus the table never takes the keyboard, so keys go on to the edits and the window.
    StringEnfrent->setFocusPolicy(Qt::NoFocus);
    StringEnfrent->setShowGrid(true);
    // A horizontal bar would take its height from the 79 px that show the rows.
    StringEnfrent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liga::PonerFuente(StringEnfrent, 11, false);
    PonerColor(StringEnfrent, kNavy);
    StringEnfrent->hide();
}

// Looks the name up and, if it is missing while the results view is unbuilt, builds that view and
// looks again. A mistyped name asked for early therefore costs the whole view and still gives
// nullptr. Once it is built, a miss returns at once.
QWidget* TFComparativa::Control(const QString& nombre) const
{
    if (QWidget* w = controles_.value(nombre); w || resultadosConstruidos_)
        return w;
    // Building adds children and map entries, so the const of the lookup is cast away here. To the
    // caller it is still a query; it just may take longer the first time.
    const_cast<TFComparativa*>(this)->ConstruirResultados();
    return controles_.value(nombre);
}

void TFComparativa::ConstruirResultados()
{
    if (resultadosConstruidos_)
        return;
    // Set before the building, not after: a Control() call made by the steps below for a name not
    // yet registered would otherwise enter this function again.
    resultadosConstruidos_ = true;
    ConstruirRejilla(true);
    ConstruirRejilla(false);
    ConstruirSelResultado();
    ConstruirLecturasResultados();
    const TComparativa& m = Motor();
    // Free mode leaves the view as built. For an editor that is not SoloLectura the sixteen
    // circles RB00 to RB33 are hidden, while their captions and counts remain. They are taken from
    // controles_ unchecked, so ConstruirSelResultado must have registered them all.
    if (!m.ModoLibre) {
        ModoEditor();
        // The editor's own exact score is chosen only where the bet is read.
        if (!m.SoloLectura)
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    controles_.value(QStringLiteral("RB%1%2").arg(i).arg(j))->hide();
    }
}

// Builds one club's meetings record. A count's name is row, side and column: GLT is row G, local,
// Total, and PFC is row P, foraneo, Casa. Unlike the league record, the counts are not hidden here
// but start as silver 00.
void TFComparativa::ConstruirEnfrentamientos(bool local)
{
    const QString s = local ? QStringLiteral("L") : QStringLiteral("F");
    QWidget* p = NuevoPanel(this, local ? QStringLiteral("PEnfrenL") : QStringLiteral("PEnfrentF"),
                            QRect(local ? 46 : 743, 501, 149, 61));
    liga::PonerFondo(p, kCaraBoton);
    NuevaForma(p, QStringLiteral("SPT") + s, QRect(0, 0, 149, 61), kPlata, 1, kBlanco, true);
    static const char* const kColL[3][2] = {{"Shape40", "Label3"}, {"Shape41", "Label4"}, {"Shape47", "Label5"}};
    static const char* const kColF[3][2] = {{"Shape7", "Label9"}, {"Shape24", "Label26"}, {"Shape29", "Label30"}};
    static const char* const kFilL[3][2] = {{"Shape32", "Label19"}, {"Shape34", "Label20"}, {"Shape39", "Label21"}};
    static const char* const kFilF[3][2] = {{"Shape11", "Label10"}, {"Shape12", "Label11"}, {"Shape13", "Label22"}};
    static const char* const kCabeceras[3] = {"Total", "Casa", "Fuera"};
    static const char* const kFilas[3] = {"G", "E", "P"};
    static const char* const kZ[3] = {"T", "C", "F"};
    static const int kLeft[3] = {48, 84, 121};
    for (int c = 0; c < 3; ++c) {
        const auto& n = local ? kColL[c] : kColF[c];
        NuevaForma(p, QLatin1String(n[0]), QRect(38 + 36 * c, 2, 36, 14), kPlata, 1, kVerdeClaro, false);
        QLabel* l = NuevaEtiqueta(p, QLatin1String(n[1]), 0, 3, QLatin1String(kCabeceras[c]), kPlata);
        l->move(38 + 36 * c + (36 - l->width()) / 2, 3);
    }
    for (int f = 0; f < 3; ++f) {
        const auto& n = local ? kFilL[f] : kFilF[f];
        NuevaForma(p, QLatin1String(n[0]), QRect(2, 16 + 14 * f, 36, 14), kPlata, 1, kVerdeClaro, false);
        QLabel* l = NuevaEtiqueta(p, QLatin1String(n[1]), 0, 17 + 14 * f, QLatin1String(kFilas[f]), kPlata);
        l->move(2 + (36 - l->width()) / 2, 17 + 14 * f);
        for (int c = 0; c < 3; ++c) {
            // The row letters double as the screen captions, so changing a text in kFilas also
            // renames three counts and their boxes on each side.
            const QString nombre = QLatin1String(kFilas[f]) + s + QLatin1String(kZ[c]);
            NuevaForma(p, QStringLiteral("S") + nombre, QRect(38 + 36 * c, 16 + 14 * f, 36, 14), kPlata, 1, kBlanco,
                       true);
            NuevaEtiqueta(p, nombre, kLeft[c], 17 + 14 * f, QStringLiteral("00"), kPlata);
        }
    }
}

void TFComparativa::ConstruirRejilla(bool local)
{
    const QString s = local ? QStringLiteral("L") : QStringLiteral("F");
    QWidget* p = NuevoPanel(this, local ? QStringLiteral("PResultL") : QStringLiteral("PResultF"),
                            QRect(local ? 13 : 798, 487, 130, 82));
    liga::PonerFondo(p, kCaraBoton);
    NuevaForma(p, local ? QStringLiteral("Shape25") : QStringLiteral("Shape50"), QRect(0, 0, 27, 17), kPlata, 1,
               kVerdeClaro, false)
        ->setCursor(Qt::PointingHandCursor);
    QLabel* letra = NuevaEtiqueta(p, local ? QStringLiteral("Label29") : QStringLiteral("Label52"), 9, 2,
                                  local ? QStringLiteral("L") : QStringLiteral("F"), kPlata, 11, true);
    // The letter lies above its box and takes the pointer there, so both need the hand; with it on
    // the box alone, the cursor would change over the letter.
    letra->setCursor(Qt::PointingHandCursor);
    static const char* const kColL[4][2] = {
        {"Shape42", "Label43"}, {"Shape48", "Label44"}, {"Shape53", "Label45"}, {"Shape58", "Label46"}};
    static const char* const kColF[4][2] = {
        {"Shape72", "Label53"}, {"Shape96", "Label55"}, {"Shape106", "Label56"}, {"Shape113", "Label63"}};
    static const char* const kFilL[4][2] = {
        {"Shape26", "Label47"}, {"Shape28", "Label48"}, {"Shape30", "Label49"}, {"Shape31", "Label51"}};
    static const char* const kFilF[4][2] = {
        {"Shape63", "Label64"}, {"Shape64", "Label65"}, {"Shape65", "Label66"}, {"Shape66", "Label67"}};
    // The class with index 3 is written M on the screen but keeps the digit 3 in control names:
    // R13L stands in the column headed M.
    static const char* const kClases[4] = {"0", "1", "2", "M"};
    for (int k = 0; k < 4; ++k) {
        const auto& c = local ? kColL[k] : kColF[k];
        const auto& f = local ? kFilL[k] : kFilF[k];
        const QString nc = QLatin1String(c[0]);
        // The boxes are 27 px wide and step by 26, so neighbours share one pixel and their borders
        // fall together as a single line instead of a double one.
        NuevaForma(p, nc, QRect(26 + 26 * k, 0, 27, 17), kPlata, 1, kVerdeClaro,
                   false);
        QLabel* lc = NuevaEtiqueta(p, QLatin1String(c[1]), 0, 2, QLatin1String(kClases[k]), kPlata);
        lc->move(26 + 26 * k + (27 - lc->width()) / 2, 2);
        const QString nf = QLatin1String(f[0]);
        NuevaForma(p, nf, QRect(0, 16 + 16 * k, 27, 17), kPlata, 1, kVerdeClaro,
                   false);
        QLabel* lf = NuevaEtiqueta(p, QLatin1String(f[1]), 0, 18 + 16 * k, QLatin1String(kClases[k]), kPlata);
        lf->move((27 - lf->width()) / 2, 18 + 16 * k);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // First digit the row, second the column. For i = 2, j = 3 on the local side the name
            // is 23L: the box S23L goes to (104, 48) and the count R23L to (110, 50).
            const QString n = QString::number(i) + QString::number(j) + s;
            NuevaForma(p, QStringLiteral("S") + n, QRect(26 + 26 * j, 16 + 16 * i, 27, 17), kPlata, 1, kBlanco, true);
            NuevaEtiqueta(p, QStringLiteral("R") + n, 32 + 26 * j, 18 + 16 * i, QStringLiteral("00"), kPlata);
        }
    // Control() can trigger this building while the meetings are on show, so the grid must start
    // hidden. Its children are not hidden themselves and appear with the panel.
    p->hide();
}

void TFComparativa::ConstruirSelResultado()
{
    QWidget* p = NuevoPanel(this, QStringLiteral("PSelR"), QRect(153, 509, 636, 40));
    liga::PonerFondo(p, kCaraBoton);
    NuevaForma(p, QStringLiteral("Shape118"), QRect(0, 0, 636, 40), kPlata, 1, kBlanco, true);
    NuevaForma(p, QStringLiteral("Shape43"), QRect(1, 1, 20, 38), kPlata, 1, kVerdeClaro, false);
    QLabel* l69 = NuevaEtiqueta(p, QStringLiteral("Label69"), 7, 13, QStringLiteral("L"), kPlata, 11, true);
    l69->setCursor(Qt::PointingHandCursor);
    NuevaForma(p, QStringLiteral("Shape44"), QRect(620, 1, 15, 38), kPlata, 1, kVerdeClaro, false);
    NuevaEtiqueta(p, QStringLiteral("Label68"), 624, 13, QStringLiteral("F"), kPlata, 11, true)
        ->setCursor(Qt::PointingHandCursor);
    // Lefts of the counts; each cell starts 6 px earlier. The steps vary from 36 to 40, so no
    // formula replaces the table. The last cell runs from 584 to 620, exactly up to the box of the
    // letter F.
    static const int kLeft[16] = {28, 64, 100, 138, 176, 212, 248, 284, 321, 357, 393, 431, 470, 510, 550, 590};
    static const char* const kClases[4] = {"0", "1", "2", "M"};
    for (int k = 0; k < 16; ++k) {
        // Turns the running cell into its pair of classes: k = 6 gives i = 1 and j = 2, hence the
        // caption 1-2 and the controls L12, RB12, SE12 and RE12.
        const int i = k / 4, j = k % 4;
        const QString ij = QString::number(i) + QString::number(j);
        const int x = kLeft[k] - 6;
        // The numbering jumps after the eighth cell: k = 7 is Shape126 and k = 8 is Shape129.
        // Shape127 and Shape128 are not made by this loop.
        NuevaForma(p, QStringLiteral("Shape") + QString::number(k < 8 ? 119 + k : 121 + k), QRect(x, 1, 36, 18),
                   kPlata, 1, kVerdeClaro, false);
        QLabel* clase = NuevaEtiqueta(p, QStringLiteral("L") + ij, x + 1, 3,
                                      QLatin1String(kClases[i]) + QStringLiteral("-") + QLatin1String(kClases[j]),
                                      kPlata, 10, true);
        // The caption ends clear of its circle (x + 21): a wider one ("M-M")
        // takes smaller letters.
        QFont letra = clase->font();
        // Takes one pixel off at a time until the caption fits in 19 px, the room between its left
        // at x + 1 and the circle at x + 21 less 1 px. It stops at 7 px even if the text is still
        // wider. QFontInfo gives the size really in use as the starting point.
        for (int px = QFontInfo(letra).pixelSize(); px > 7 && QFontMetrics(letra).horizontalAdvance(clase->text()) > 19;)
            letra.setPixelSize(--px);
        clase->setFont(letra);
        // Shrinking the letters does not shrink the label, so it is resized here; otherwise its
        // box would keep the width of the larger text and reach under the circle.
        clase->adjustSize();
        // All sixteen circles share the panel as parent, and Qt makes sibling radio buttons
        // exclusive by default, so marking one clears the previous one without a button group.
        auto* rb = new QRadioButton(p);
        Registrar(rb, QStringLiteral("RB") + ij);
        rb->setGeometry(x + 21, 2, 15, 15);
        rb->setEnabled(false);
        // clicked comes from the user's choice and not from setChecked(), so marking a circle from
        // code does not run RB00Click. i and j are captured by value because they end with each
        // turn of the loop.
        connect(rb, &QRadioButton::clicked, this, [this, i, j] { RB00Click(i, j); });
        liga::PonerFondo(rb, kVerdeClaro);
        NuevaForma(p, QStringLiteral("SE") + ij, QRect(x, 20, 36, 18), kPlata, 1, kBlanco, true);
        NuevaEtiqueta(p, QStringLiteral("RE") + ij, kLeft[k], 22, QStringLiteral("00"), kPlata);
    }
    p->hide();
}

} // namespace brovena
