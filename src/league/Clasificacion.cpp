/*
 * Shows a standings table whose state is held by the core object tabla_ and turns clicks on two
 * labels into actions. A change goes to the core first; TFClasif::Refrescar then copies captions,
 * cursors and heights into the widgets, and TFilasClasificacion draws the cells from the same core
 * object, which it holds by reference. The table is loaded when the program shows the window, not
 * in the constructor. The caller's flag is set before the window exists and cleared once, either
 * on closing or on destruction.
 */
#include "league/Clasificacion.h"

#include "controls/Gancho.h"
#include "controls/Formas.h"
#include "league/GestorJornadas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFrame>

namespace brovena {

using liga::ColorRGB;
using liga::PonerColorTexto;
using liga::PonerFondo;
using liga::PonerFuente;
using liga::TForma;

namespace {

constexpr int kAnchoCliente = 613;
// The designed Height counts the caption bar and the borders; the client area
// is this much lower.
constexpr int kMarcoVentana = 30;
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kClaro3D(227, 227, 227);
// Headings take the height of the cells, so changing kAlto in TFilasClasificacion alters both.
constexpr int kAltoCelda = TFilasClasificacion::kAlto;

// A heading: its caption whole from the cell's left edge (an edit's margins
// would cut "POS" in its 22 pixels).
void Cabecera(QWidget* padre, int left, int top, int ancho, const char* texto)
{
    auto* e = new QLabel(QString::fromLatin1(texto), padre);
    e->setGeometry(left, top, ancho, kAltoCelda);
    PonerFuente(e, 10, true);
    PonerFondo(e, kTeal);
    PonerColorTexto(e, Qt::white);
}

} // namespace

// --- The rows -------------------------------------------------------------------

TFilasClasificacion::TFilasClasificacion(QWidget* padre, const TTablaClasificacion& tabla)
    : QWidget(padre), tabla_(tabla)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The order must match IndiceFuente: odd places are bold, and places 2 and 3 have the spaced
    // figures. Place 3 is therefore bold figures.
    for (int k = 0; k < 4; ++k) {
        const QFont f = liga::Fuente(9, k % 2 == 1);
        fuentes_[std::size_t(k)] = k >= 2 ? liga::ConCifrasSeparadas(f) : f;
    }
    move(0, kTop);
    Refrescar();
}

// Rows count from 1 here but from 0 in tabla_.Filas. A cell is 17 pixels high on a step of 16, so
// neighbouring rows share one pixel line: row 1 covers 0 to 16 and row 2 starts at 16.
QRect TFilasClasificacion::Sitio(int fila, int celda)
{
    const auto& col = TTablaClasificacion::kColumnas[std::size_t(celda)];
    return QRect(col.left, kPaso * (fila - 1), col.ancho, kAlto);
}

// Adds 2 for any column but EEquip and 1 for a bold column, so a bold EEquip gives 1 and a plain
// figure column gives 2. The result is also half of the key of letras_.
int TFilasClasificacion::IndiceFuente(int celda)
{
    const bool cifras = celda != TTablaClasificacion::EEquip;
    return (cifras ? 2 : 0) + (TTablaClasificacion::kColumnas[std::size_t(celda)].negrita ? 1 : 0);
}

const QFont& TFilasClasificacion::Fuente(int celda) const
{
    return fuentes_[std::size_t(IndiceFuente(celda))];
}

namespace {

// The box of a read-only edit box of the rows, as the style draws it.
QStyleOptionFrame OpcionesCaja(const QWidget* w, QRect r, QColor fondo)
{
    QStyleOptionFrame caja;
    // initFrom fills in the rectangle, state and palette of the whole widget, so it has to come
    // before the lines that replace them with those of one cell.
    caja.initFrom(w);
    caja.rect = r;
    caja.lineWidth = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &caja, w);
    caja.midLineWidth = 0;
    caja.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    // The box is drawn once and kept, so a passing focus or hover must not be painted into it.
    caja.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    // The cells' colour is their whole palette's, as their boxes drew it.
    caja.palette.setColor(QPalette::Window, fondo);
    caja.palette.setColor(QPalette::Base, fondo);
    return caja;
}

} // namespace

// The key needs no height because each cell is kAlto high. A std::map keeps its elements in place,
// so the returned reference stays valid when later boxes are added.
const QPixmap& TFilasClasificacion::Caja(int ancho, QRgb color)
{
    auto [i, nueva] = cajas_.try_emplace({ancho, color});
    if (nueva) {
        const qreal escala = devicePixelRatioF();
        // Made in device pixels and then marked with the scale: at a scale of 2, a cell 22 wide
        // gets a pixmap of 44 by 34 that still draws as 22 by 17.
        QPixmap p(QSize(ancho, kAlto) * escala);
        p.setDevicePixelRatio(escala);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        const QStyleOptionFrame caja = OpcionesCaja(this, QRect(0, 0, ancho, kAlto), QColor::fromRgb(color));
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &caja, &pintor, this);
        i->second = p;
    }
    return i->second;
}

// Only the rectangle is asked of the style, so the white passed here is never seen.
QRect TFilasClasificacion::Contenido(int ancho) const
{
    // The edit's own margin of two pixels on either side of its text.
    const QStyleOptionFrame caja = OpcionesCaja(this, QRect(0, 0, ancho, kAlto), Qt::white);
    return style()->subElementRect(QStyle::SE_LineEditContents, &caja, this).adjusted(2, 0, -2, 0);
}

const QStaticText& TFilasClasificacion::Letras(const std::string& texto, int fuente)
{
    auto [i, nueva] = letras_.try_emplace({texto, fuente});
    if (nueva) {
        i->second.setText(QString::fromStdString(texto));
        // Without this, QStaticText would guess the format, and a name that looks like markup
        // would be laid out as rich text.
        i->second.setTextFormat(Qt::PlainText);
        // Laid out with the same font that paintEvent sets on its painter; with a different one
        // the text would have to be laid out again when drawn.
        i->second.prepare(QTransform(), fuentes_[std::size_t(fuente)]);
    }
    return i->second;
}

void TFilasClasificacion::Refrescar()
{
    int filas = 0;
    // Takes the last row whose first cell is visible, so a hidden row in between does not shorten
    // the widget. With 20 rows the height is 16 * 19 + 17 = 321; with none it is 0.
    for (int r = 0; r < TTablaClasificacion::kFilas; ++r)
        if (tabla_.Filas[std::size_t(r)][0].visible)
            filas = r + 1;
    resize(parentWidget() ? parentWidget()->width() : 0, filas ? kPaso * (filas - 1) + kAlto : 0);
    update();
}

// Lists row by row what paintEvent writes: hidden cells and empty texts are left out. A change to
// the conditions there has to be made here too.
QVariantList TFilasClasificacion::Textos() const
{
    QVariantList v;
    for (int r = 1; r <= TTablaClasificacion::kFilas; ++r)
        for (int c = 0; c < TTablaClasificacion::kCeldas; ++c) {
            const auto& e = tabla_.Filas[std::size_t(r - 1)][std::size_t(c)];
            if (e.visible && !e.texto.empty())
                v.push_back(QVariantMap{{QStringLiteral("texto"), QString::fromStdString(e.texto)},
                                        {QStringLiteral("sitio"), Sitio(r, c)},
                                        {QStringLiteral("fuente"), Fuente(c)}});
        }
    return v;
}

void TFilasClasificacion::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Each cell as a read-only edit box draws itself: its frame, its
    // colour, its text from the box's left, in the middle of its height.
    const QColor tinta = palette().color(QPalette::Text);
    for (int r = 1; r <= TTablaClasificacion::kFilas; ++r)
        for (int c = 0; c < TTablaClasificacion::kCeldas; ++c) {
            const auto& estado = tabla_.Filas[std::size_t(r - 1)][std::size_t(c)];
            const QRect sitio = Sitio(r, c);
            // Cells outside the area to repaint are skipped before any box or text is looked up,
            // which keeps partial repaints cheap.
            if (!estado.visible || !sitio.intersects(e->rect()))
                continue;
            p.drawPixmap(sitio.topLeft(), Caja(sitio.width(), ColorRGB(estado.color).rgb()));
            if (estado.texto.empty())
                continue;
            const int fuente = IndiceFuente(c);
            const QStaticText& letras = Letras(estado.texto, fuente);
            const QRect contenido = Contenido(sitio.width()).translated(sitio.topLeft());
            const int alto = QFontMetrics(fuentes_[std::size_t(fuente)]).height();
            p.setFont(fuentes_[std::size_t(fuente)]);
            p.setPen(tinta);
            // A text that reaches the box's end shows its end, as an edit box
            // scrolls to the end of what it was given, and is cut at its left.
            const int fin = qRound(letras.size().width());
            // With a content width of 14, a text of 20 moves left by 20 - 14 + 1 = 7, leaving one
            // free pixel at the right end. A text of 14 already moves by 1, while one of 13 stays
            // put and needs no clip.
            const int desplazamiento = fin >= contenido.width() ? fin - contenido.width() + 1 : 0;
            if (desplazamiento > 0)
                p.setClipRect(contenido);
            // The added 1 rounds an odd remainder downwards on the screen: a content height of 14
            // and a font height of 11 give an offset of 2, not 1.
            p.drawStaticText(contenido.left() - desplazamiento, contenido.top() + (contenido.height() - alto + 1) / 2,
                             letras);
            if (desplazamiento > 0)
            p.setClipping(false);
        }
}

// --- The window -------------------------------------------------------------------

TFClasif* TFClasif::Abrir(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
                          TBanderasClasificacion& banderas, std::int16_t top)
{
    // The league is checked first, so Abierta is asked only about a valid one.
    if (!TBanderasClasificacion::Valida(liga) || banderas.Abierta(liga))
        return nullptr;
    // Set before show, because showing loads the table: by then the league already counts as open.
    banderas.Marcar(liga);
    auto* w = new TFClasif(owner, temporada, liga, division, &banderas, top);
    w->show();
    return w;
}

TFClasif::TFClasif(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
                   TBanderasClasificacion* banderas, std::int16_t top)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      tabla_(std::uint16_t(temporada), std::uint16_t(liga), division, top), banderas_(banderas)
{
    // The object goes away some time after closing, so a caller should keep it in a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Clasificacion"));
    // Construir must come first, since Refrescar writes to its widgets. Refrescar in turn fixes
    // the size before the window is placed.
    Construir();
    Refrescar();
    ColocarVentana(this, QPoint(tabla_.Left, tabla_.Top));
    // A busy window may have left its click filter behind.
    QuitarGanchoAplicacion();
}

// cerrada_ also guards the time between closing and the deferred deletion. The league may have
// been opened again by then, and clearing its flag here would undo the mark of the new window.
TFClasif::~TFClasif()
{
    // Destroyed with its owner, never closed: the flag goes too, if its
    // object still lives.
    if (!cerrada_ && banderas_)
        banderas_->Limpiar(tabla_.Liga);
}

void TFClasif::Construir()
{
    SClasf = new TForma(this, kNavy, 3, kClaro3D);
    SClasf->setObjectName(QStringLiteral("SClasf"));
    SClasf->setGeometry(0, 0, kAnchoCliente, tabla_.AltoMarco);

    PClasf = new QWidget(this);
    PClasf->setObjectName(QStringLiteral("PClasf"));
    // Inset by 3 pixels, the pen width of SClasf, so that the frame stays visible around the
    // panel. SClasf is created earlier and therefore lies underneath.
    PClasf->setGeometry(3, 3, kAnchoCliente - 6, tabla_.AltoPanel);
    PonerFondo(PClasf, kClaro3D);
    PClasf->hide();

    Shape1 = new TForma(PClasf, kTeal, 1, kTeal);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(2, 3, 168, 39);
    Shape2 = new TForma(PClasf, kTeal, 1, kTeal);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(174, 3, 428, 20);

    EDivision = new QLabel(PClasf);
    EDivision->setObjectName(QStringLiteral("EDivision"));
    PonerFuente(EDivision, 19, true, true);
    PonerColorTexto(EDivision, Qt::white);
    EDivision->move(tabla_.LeftCaptionDivision, 12);
    // A QLabel has no click signal, so eventFilter watches the mouse releases of both labels.
    EDivision->installEventFilter(this);

    LJor = new QLabel(PClasf);
    LJor->setObjectName(QStringLiteral("LJor"));
    PonerFuente(LJor, 11, true);
    PonerColorTexto(LJor, Qt::white);
    LJor->setText(QStringLiteral(" J O  R  N  A  D  A  S"));
    LJor->setGeometry(314, 6, 150, 14);
    LJor->installEventFilter(this);

    Cabecera(PClasf, 174, 25, 141, "          T O T A L");
    Cabecera(PClasf, 318, 25, 141, "          C  A  S  A");
    Cabecera(PClasf, 462, 25, 141, "        F  U  E  R  A");
    Cabecera(PClasf, 2, 45, 22, "POS");
    Cabecera(PClasf, 29, 45, 141, "       E Q U  I  P  O  S");
    // Groups stand 144 pixels apart, like the three long headings above them. The last "Pts"
    // starts at 174 + 288 + 120 = 582 and ends at 603; each heading overlaps the next by one
    // pixel.
    for (int grupo = 0; grupo < 3; ++grupo) {
        const char* textos[7] = {"PJ", "PG", "PE", "PP", "GF", "GC", "Pts"};
        for (int k = 0; k < 7; ++k)
            Cabecera(PClasf, 174 + 144 * grupo + 20 * k, 45, 21, textos[k]);
    }

    // The rows keep a reference to tabla_, which is destroyed before the child widgets are. Their
    // destructor must therefore not read it.
    Filas = new TFilasClasificacion(PClasf, tabla_);
    Filas->setObjectName(QStringLiteral("Filas"));
}

void TFClasif::Refrescar()
{
    const TTablaClasificacion& t = tabla_;
    EDivision->setText(QString::fromStdString(t.CaptionDivision));
    EDivision->adjustSize();
    // The core gives a new left for each caption; the height set in Construir is kept.
    EDivision->move(t.LeftCaptionDivision, EDivision->y());
    EDivision->setCursor(t.ManoDivision ? Qt::PointingHandCursor : Qt::ArrowCursor);
    LJor->setCursor(t.ManoJornadas ? Qt::PointingHandCursor : Qt::ArrowCursor);

    setFixedSize(kAnchoCliente, t.Alto - kMarcoVentana);
    SClasf->resize(kAnchoCliente, t.AltoMarco);
    PClasf->resize(PClasf->width(), t.AltoPanel);

    // Comes after the panel is sized, because the rows take their width from it.
    Filas->Refrescar();
    PClasf->setVisible(t.PanelVisible);
}

void TFClasif::MostrarClasificacion()
{
    // Override cursors stack up in Qt, so each one set needs its own restore. An early return
    // added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabla_.MostrarClasificacion();
    Refrescar();
    QApplication::restoreOverrideCursor();
}

void TFClasif::EDivisionClick()
{
    // The flag that gives the label its hand cursor also decides whether a click counts.
    if (!tabla_.ManoDivision)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabla_.EDivisionClick();
    Refrescar();
    QApplication::restoreOverrideCursor();
}

void TFClasif::LJorClick()
{
    if (!tabla_.ManoJornadas)
        return;
    const TTablaClasificacion& t = tabla_;
    // exec runs its own event loop, in which this window can be destroyed. The pointer is a local
    // QPointer, so after exec it can be read without touching a member, and it is null if the
    // dialog has gone.
    QPointer<TFAltJorn> jornadas =
        new TFAltJorn(this, std::int16_t(t.NumTemporada), std::int16_t(t.Liga), std::int16_t(t.Division),
                      std::int16_t(t.UltimaJornada), std::int16_t(t.Alto), std::int16_t(x()), std::int16_t(y()));
    jornadas->exec();
    // Should the owner go while the matchday window runs, this window and the
    // matchday window go with it.
    delete jornadas.data();
}

void TFClasif::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and does not reload the table.
    if (!e->spontaneous())
        MostrarClasificacion();
}

void TFClasif::closeEvent(QCloseEvent* e)
{
    tabla_.Cerrar();
    if (!cerrada_) {
        // Set before the signal, and the flag cleared before it too, so a slot of Cerrada finds
        // the league free and can open it again. A second close event skips the whole block.
        cerrada_ = true;
        if (banderas_)
            banderas_->Limpiar(tabla_.Liga);
        emit Cerrada(tabla_.Liga);
    }
    QuitarGanchoAplicacion();
    e->accept();
}

bool TFClasif::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && (o == EDivision || o == LJor)) {
        auto* m = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        // The label keeps the mouse while the button is down, so a release after dragging off it
        // arrives here with a position outside its rectangle and does not count.
        if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            if (o == EDivision)
                EDivisionClick();
            else
                LJorClick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace brovena
