/*
 * Mirrors an editor's control table onto Qt widgets and gives the editor what it needs from the
 * desktop. EspejoControles builds one widget per entry, parents before children, and keeps a copy
 * of what each one shows; Aplicar takes the table's changes and compares them with that copy to
 * skip most work that is already done. Clicks and mouse moves travel the other way, as callbacks
 * carrying the entry's index. EntornoVentana keeps the busy cursor and the Esc flag, and opens
 * other windows over the editor, after which the keyboard goes back to the control that had it.
 */
#include "editor/common/VentanaEditor.h"

#include "controls/Escritorio.h"
#include "controls/FuentePrograma.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "controls/Trabajos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace brovena {

// The button-face colour is looked up in the palette at each call; other values are split as
// 0xRRGGBB. kSinColor would come out black here, so Aplicar tests for it before it asks for a
// background, brush or pen.
QColor ColorQt(Color c)
{
    if (c == kColorCaraBoton)
        return QApplication::palette().color(QPalette::Button);
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

// ------------------------------------------------------------ dialog

TDialogoEditor::TDialogoEditor(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The flags above ask for a title bar only, without the close button a dialog normally gets.
    setWindowTitle(QString());
    setModal(true);
}

// Replaces QDialog's own handling, which would reject the dialog on Esc and press the default
// button on Enter. Here Esc does nothing to the dialog and Enter clicks only the button that has
// the focus. Other keys go to QWidget, passing over QDialog on purpose.
void TDialogoEditor::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        e->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled())
            b->click();
        e->accept();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

// Returning false tells Qt that the focus did not move, and it then delivers Tab to the focused
// widget as an ordinary key press. That is how a control that RetieneTab names gets to see the
// key.
bool TDialogoEditor::focusNextPrevChild(bool siguiente)
{
    if (QWidget* f = focusWidget(); f && RetieneTab(f))
        return false;
    return QDialog::focusNextPrevChild(siguiente);
}

// A close event is let through only while Terminar runs. One that comes from elsewhere is refused
// and passed to CerrarDesdeSistema, so the dialog stays open unless something then calls Terminar.
void TDialogoEditor::closeEvent(QCloseEvent* e)
{
    if (terminando_) {
        QDialog::closeEvent(e);
        return;
    }
    e->ignore();
    CerrarDesdeSistema();
}

void TDialogoEditor::Terminar(int resultado)
{
    // The flag has to be up before done, which may send a close event of its own, and down again
    // afterwards so that a dialog shown once more refuses outside closes as before.
    terminando_ = true;
    done(resultado);
    terminando_ = false;
}

// ------------------------------------------------------------ small widgets

TForma::TForma(QWidget* padre) : QWidget(padre)
{
    // Without tracking, Qt sends mouse moves only while a button is held down.
    setMouseTracking(true);
}

void TForma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), pincel);
    p.setPen(pluma);
    // A one-pixel outline drawn on the full rectangle would put its right and bottom sides one
    // pixel outside the widget, where they are clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPanelEditor::paintEvent(QPaintEvent* e)
{
    // This painter lives in its own block because it must have ended before QFrame::paintEvent
    // opens another on the same widget. The background goes first, so that the frame and then the
    // caption lie over it.
    if (conFondo) {
        QPainter p(this);
        p.fillRect(rect(), fondo);
    }
    QFrame::paintEvent(e);
    const auto [sitio, letra] = ColocarTitulo();
    if (sitio.isEmpty())
        return;
    QPainter p(this);
    p.setFont(letra);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(sitio, Qt::AlignCenter | Qt::TextWordWrap, titulo);
}

// Finds where the caption fits and with which letters. It tries the centre of the panel in the
// panel's own font, then the free strips above and below the controls in ever smaller letters. An
// empty rectangle means that no caption is drawn.
std::pair<QRect, QFont> TPanelEditor::ColocarTitulo() const
{
    constexpr int kBanderas = Qt::AlignCenter | Qt::TextWordWrap;
    constexpr int kMenor = 6; // the smallest letters, in pixels
    QFont letra = font();
    if (titulo.trimmed().isEmpty())
        return {QRect(), letra};
    // A label in the panel or beside it that shows the same words already
    // gives the panel its caption: it is not shown twice.
    const QString palabras = titulo.simplified();
    const auto repetida = [&](const QWidget* holder) {
        for (const QObject* o : holder->children())
            if (auto* l = qobject_cast<const QLabel*>(o); l && l->isVisible() && l->text().simplified() == palabras)
                return true;
        return false;
    };
    if (repetida(this) || (parentWidget() && repetida(parentWidget())))
        return {QRect(), letra};
    // Child widgets are painted over the panel, so a caption that crossed one would be partly
    // covered. Hidden children and separate windows take up no room here.
    std::vector<QRect> hijos;
    for (QObject* o : children())
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isVisible() && !static_cast<QWidget*>(o)->isWindow())
            hijos.push_back(static_cast<QWidget*>(o)->geometry());
    auto libre = [&](const QRect& r) {
        return std::none_of(hijos.begin(), hijos.end(), [&](const QRect& h) { return h.intersects(r); });
    };
    const QRect centro = QFontMetrics(letra).boundingRect(rect(), kBanderas, titulo);
    if (rect().contains(centro) && libre(centro))
        return {centro, letra};
    // The strips above and below the panel's controls, the taller first.
    int arriba = height(), abajo = 0;
    for (const QRect& h : hijos) {
        arriba = std::min(arriba, h.top());
        abajo = std::max(abajo, h.bottom() + 1);
    }
    // In a panel 100 high with a frame of 1 and controls from 40 to 69, the strip above starts at
    // 1 and is 39 high, and the one below starts at 70 and is 29 high. Without controls the first
    // strip takes nearly the whole panel and the second has no height.
    const int marco = frameWidth();
    QRect franjas[2] = {QRect(marco, marco, width() - 2 * marco, arriba - marco),
                        QRect(marco, abajo, width() - 2 * marco, height() - marco - abajo)};
    if (franjas[1].height() > franjas[0].height())
        std::swap(franjas[0], franjas[1]);
    // Lines break between words only: a word too wide for the strip takes
    // smaller letters, and at the smallest, narrower ones.
    const int tamano = QFontInfo(letra).pixelSize();
    for (const QRect& franja : franjas) {
        if (franja.height() < kMenor)
            continue;
        // Each size down to 7 pixels is tried at full width only; at 6 the widths 100, 90, 80 and
        // 70 per cent follow one another. The taller strip goes through all its sizes before the
        // other gets a turn, so a small caption there wins over a larger one in the shorter strip.
        for (int px = tamano; px >= kMenor; --px)
            for (int ancho = 100; ancho >= (px == kMenor ? 70 : 100); ancho -= 10) {
                QFont f = letra;
                f.setPixelSize(px);
                f.setStretch(ancho);
                const QFontMetrics fm(f);
                const QRect r = fm.boundingRect(franja, kBanderas, titulo);
                bool enteras = true;
                // Each word is measured alone, because wrapping cannot help a word that is wider
                // than the strip.
                for (const QString& p : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    enteras = enteras && fm.horizontalAdvance(p) <= franja.width();
                if (enteras && franja.contains(r))
                    return {r, f};
            }
    }
    // Nowhere whole: the smallest letters in the taller strip; a panel its
    // controls fill from edge to edge (a shape of its size) shows none.
    if (franjas[0].height() < kMenor)
        return {QRect(), letra};
    QFont f = letra;
    f.setPixelSize(kMenor);
    return {QFontMetrics(f).boundingRect(franjas[0], kBanderas, titulo), f};
}

void TGrupoEditor::mouseMoveEvent(QMouseEvent* e)
{
    emit Movido();
    QGroupBox::mouseMoveEvent(e);
    // Accepted after the base class has run, so that Qt does not offer the same move to the parent
    // as well.
    e->accept();
}

TEtiquetaEditor::TEtiquetaEditor(QWidget* padre) : QLabel(padre)
{
    setMouseTracking(true);
}

void TEtiquetaEditor::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a release over the label counts: a button pressed here and let go elsewhere reports
    // nothing.
    if (rect().contains(e->position().toPoint()))
        emit Soltado(e->button());
    QLabel::mouseReleaseEvent(e);
    e->accept();
}

void TEtiquetaEditor::mouseMoveEvent(QMouseEvent* e)
{
    emit Movido();
    QLabel::mouseMoveEvent(e);
    e->accept(); // the group under the label is not moved over
}

void TEtiquetaEditor::enterEvent(QEnterEvent* e)
{
    emit Entrado();
    QLabel::enterEvent(e);
}

TBotonEditor::TBotonEditor(QWidget* padre) : QPushButton(padre)
{
    // Push buttons in a QDialog are auto-default unless told otherwise, and one of them would then
    // be drawn and treated as the default. Enter is handled by TDialogoEditor::keyPressEvent
    // instead.
    setAutoDefault(false);
    setDefault(false);
}

void TBotonEditor::mouseReleaseEvent(QMouseEvent* e)
{
    // QPushButton emits clicked for the left button only, so the others are reported from here.
    // The left one is left out because Construir already connects clicked, and it would be
    // reported twice.
    if (e->button() != Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
        emit Soltado(e->button());
    QPushButton::mouseReleaseEvent(e);
}

// ------------------------------------------------------------ mirror

namespace {

// Leader dots after a name fill the room and no more: where this
// platform's font needs more room than the layout gives, they give way
// first (down to one).
QString SinPuntosDeMas(QString texto, const QFontMetrics& fm, int ancho)
{
    while (texto.endsWith(QLatin1String("..")) && fm.horizontalAdvance(texto) > ancho)
        texto.chop(1);
    return texto;
}

BotonRaton Boton(Qt::MouseButton b)
{
    // A button other than the right or the middle one counts as the left.
    return b == Qt::RightButton ? BotonRaton::Derecho : b == Qt::MiddleButton ? BotonRaton::Medio : BotonRaton::Izquierdo;
}

QFont Fuente(const Control& c)
{
    QFont f(FamiliaPrograma(c.fuente));
    // Points become pixels at a fixed 96 per inch, whatever the screen's real density: 8 points
    // give 10.67, rounded to 11 pixels. The floor of 1 is there because Qt does not take a pixel
    // size of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(c.tamanoFuente * 96.0 / 72.0))));
    f.setBold(c.negrita);
    if (c.espaciado != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, c.espaciado);
    return f;
}

QCursor Cursor(int k)
{
    // Each cursor is built at its first use and kept, so the two that come from files are loaded
    // once.
    static std::map<int, QCursor> cache;
    const auto it = cache.find(k);
    if (it != cache.end())
        return it->second;
    QCursor c;
    switch (k) {
    case kNumCursorPincel: c = CargarCursor(RutaPrograma(kCursorPincel)); break;
    case kNumCursorPorcentaje: c = CargarCursor(RutaPrograma(kCursorPorcentaje)); break;
    case kCursorMano: c = QCursor(Qt::PointingHandCursor); break;
    case kCursorEspera: c = QCursor(Qt::WaitCursor); break;
    case kCursorProhibido: c = QCursor(Qt::ForbiddenCursor); break;
    default: c = QCursor(Qt::ArrowCursor); break;
    }
    return cache.emplace(k, c).first->second;
}

} // namespace

// The table has to be complete by now: the widgets are counted and built here, and an entry added
// later would have none. A container must also come before what it holds, because Construir looks
// its parent up among the widgets already built.
EspejoControles::EspejoControles(TablaControles& tabla, QWidget* formulario, CreadorCelda crear,
                                 ActualizadorCelda actualizar)
    : tabla_(tabla), formulario_(formulario), crear_(std::move(crear)), actualizar_(std::move(actualizar))
{
    widgets_.assign(std::size_t(tabla_.Tamano()), nullptr);
    mostrados_.resize(std::size_t(tabla_.Tamano()));
    for (int i = 0; i < tabla_.Tamano(); ++i)
        Construir(i);
}

void EspejoControles::Construir(int i)
{
    const Control& c = tabla_[i];
    QWidget* padre = c.padre < 0 ? formulario_ : widgets_[std::size_t(c.padre)];
    QWidget* w = nullptr;
    // The callbacks are tested when the event comes, not when the widget is built, so the owner
    // may set them after the constructor has run.
    auto soltar = [this, i](Qt::MouseButton b) {
        if (AlSoltar)
            AlSoltar(i, Boton(b));
    };
    auto mover = [this, i] {
        if (AlMover)
            AlMover(i);
    };
    switch (c.clase) {
    case ClaseControl::Panel: w = new TPanelEditor(padre); break;
    case ClaseControl::Grupo: {
        auto* g = new TGrupoEditor(padre);
        QObject::connect(g, &TGrupoEditor::Movido, g, mover);
        w = g;
        break;
    }
    case ClaseControl::Etiqueta:
    case ClaseControl::Imagen: {
        auto* e = new TEtiquetaEditor(padre);
        QObject::connect(e, &TEtiquetaEditor::Soltado, e, soltar);
        QObject::connect(e, &TEtiquetaEditor::Movido, e, mover);
        QObject::connect(e, &TEtiquetaEditor::Entrado, e, [this, i] {
            if (AlEntrar)
                AlEntrar(i);
        });
        w = e;
        break;
    }
    case ClaseControl::Boton: {
        auto* b = new TBotonEditor(padre);
        // clicked also covers the keyboard and is reported as a left release; Soltado brings the
        // other mouse buttons.
        QObject::connect(b, &QPushButton::clicked, b, [soltar] { soltar(Qt::LeftButton); });
        QObject::connect(b, &TBotonEditor::Soltado, b, soltar);
        w = b;
        break;
    }
    case ClaseControl::Radio: {
        auto* r = new TRadioEditor(padre);
        // Qt would otherwise untick the other radio buttons of the same parent by itself. Which
        // one is ticked is for the table's marcado to say.
        r->setAutoExclusive(false);
        QObject::connect(r, &QAbstractButton::clicked, r, [soltar] { soltar(Qt::LeftButton); });
        w = r;
        break;
    }
    case ClaseControl::Casilla: {
        auto* m = new TMarcaEditor(padre);
        QObject::connect(m, &QAbstractButton::clicked, m, [soltar] { soltar(Qt::LeftButton); });
        w = m;
        break;
    }
    case ClaseControl::Edicion: w = new QLineEdit(padre); break;
    case ClaseControl::Lista: w = new QComboBox(padre); break;
    case ClaseControl::Forma: {
        auto* f = new TForma(padre);
        QObject::connect(f, &TForma::Movido, f, mover);
        w = f;
        break;
    }
    case ClaseControl::Barra: w = new QProgressBar(padre); break;
    case ClaseControl::Rejilla: {
        // The design's rows and columns share its size evenly, all in view:
        // no headers of Qt's own and no scroll bars.
        const int filas = c.textos.empty() ? 2 : int(c.textos.size());
        // A grid without texts yet starts as 2 rows by 6 columns; otherwise the first row of texts
        // gives the number of columns.
        const int columnas = c.textos.empty() || c.textos[0].empty() ? 6 : int(c.textos[0].size());
        auto* g = new QTableWidget(filas, columnas, padre);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Qt's own minimum section size would widen narrow columns and push the last ones out of
        // view. A grid 302 wide with a frame of 1 gives each of 6 columns (302 - 2) / 6 = 50
        // pixels.
        g->horizontalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setMinimumSectionSize(1);
        const int borde = 2 * g->frameWidth();
        for (int k = 0; k < columnas; ++k)
            g->setColumnWidth(k, std::max(1, (c.ancho - borde) / columnas));
        for (int f = 0; f < filas; ++f)
            g->setRowHeight(f, std::max(1, (c.alto - borde) / filas));
        w = g;
        break;
    }
    case ClaseControl::CeldaSigno:
    case ClaseControl::CeldaNumerica:
    case ClaseControl::CeldaResultado: w = crear_(i, padre); break;
    }
    w->setObjectName(QString::fromStdString(c.nombre));
    widgets_[std::size_t(i)] = w;
    // Forced, because the copy in mostrados_ still holds the defaults of Control: a value equal to
    // its default would be taken as already shown and never reach the widget.
    Aplicar(i, true);
}

// The pending changes are dropped, as every entry is applied anyway. A focus request is not taken
// here and waits for the next Aplicar().
void EspejoControles::AplicarTodo()
{
    tabla_.TomarCambios();
    for (int i = 0; i < tabla_.Tamano(); ++i)
        Aplicar(i, true);
    // One slot per possible parent, moved up by one so that the form, parent -1, has slot 0. Each
    // parent's tab order is set once, however many of its children have a place in it.
    std::vector<bool> hechos(std::size_t(tabla_.Tamano()) + 1, false);
    for (int i = 0; i < tabla_.Tamano(); ++i)
        if (tabla_[i].orden >= 0 && !hechos[std::size_t(tabla_[i].padre + 1)]) {
            hechos[std::size_t(tabla_[i].padre + 1)] = true;
            OrdenTabulacion(tabla_[i].padre);
        }
}

// Works from a list already taken from the table, so a change made while it runs waits for the
// next call. Tab orders follow once all the entries are applied, one time per parent, and the
// focus comes last, because a widget enabled or shown in this same round could not have taken it
// earlier.
void EspejoControles::Aplicar()
{
    std::vector<int> padres;
    for (int i : tabla_.TomarCambios()) {
        Aplicar(i);
        if (tabla_[i].orden >= 0 && std::find(padres.begin(), padres.end(), tabla_[i].padre) == padres.end())
            padres.push_back(tabla_[i].padre);
    }
    for (int p : padres)
        OrdenTabulacion(p);
    if (tabla_.TomarFoco() && tabla_.Foco() >= 0)
        if (QWidget* w = widgets_[std::size_t(tabla_.Foco())]; w && !w->hasFocus()) {
            // A group or panel takes the focus itself (a Qt group box would
            // hand it on to its first child).
            if (w->focusPolicy() == Qt::NoFocus)
                w->setFocusPolicy(Qt::ClickFocus);
            w->setFocus(Qt::OtherFocusReason);
        }
}

void EspejoControles::OrdenTabulacion(int padre)
{
    // Entries with the same order number keep their order in the table. Qt wants the chain linked
    // pair by pair from its start, a to b and then b to c, so the list is sorted before the first
    // link is made.
    std::vector<std::pair<int, QWidget*>> hijos;
    for (int i = 0; i < tabla_.Tamano(); ++i)
        if (tabla_[i].padre == padre && tabla_[i].orden >= 0)
            hijos.emplace_back(tabla_[i].orden, widgets_[std::size_t(i)]);
    std::stable_sort(hijos.begin(), hijos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < hijos.size(); ++k)
        QWidget::setTabOrder(hijos[k - 1].second, hijos[k].second);
}

void EspejoControles::Aplicar(int i, bool todo)
{
    const Control& c = tabla_[i];
    QWidget* w = widgets_[std::size_t(i)];
    if (!w)
        return;
    Control& m = mostrados_[std::size_t(i)];
    auto cambia = [&](auto Control::*campo) { return todo || !(c.*campo == m.*campo); };
    const bool celda = c.clase == ClaseControl::CeldaSigno || c.clase == ClaseControl::CeldaNumerica ||
                       c.clase == ClaseControl::CeldaResultado;
    // A label sizes itself to its caption: where this platform's font needs
    // more room than the layout gives, it grows to the right (its left edge
    // stays where the layout puts it) and down.
    const bool crece = c.clase == ClaseControl::Etiqueta && c.imagen.empty() && !c.encoger;
    if (cambia(&Control::izquierda) || cambia(&Control::arriba) || cambia(&Control::ancho) || cambia(&Control::alto) ||
        (crece && (cambia(&Control::titulo) || cambia(&Control::fuente) || cambia(&Control::tamanoFuente) ||
                   cambia(&Control::negrita)))) {
        QSize tam(c.ancho, c.alto);
        if (crece && !c.titulo.empty()) {
            const QFontMetrics fm(Fuente(c));
            const QStringList lineas = QString::fromStdString(c.titulo).split(QLatin1Char('\n'));
            int ancho = 0;
            for (const QString& l : lineas)
                ancho = std::max(ancho, fm.horizontalAdvance(l));
            // A line's box may pass the label's height by its leading.
            const int alto = fm.height() * int(lineas.size());
            // With a layout height of 13, a line box of 15 leaves the label at 13 and one of 16
            // makes it 16 high. The width never goes below the layout's.
            tam = tam.expandedTo(QSize(ancho, alto > c.alto + 2 ? alto : c.alto));
        }
        w->setGeometry(QRect(QPoint(c.izquierda, c.arriba), tam));
    }
    if (cambia(&Control::habilitado))
        w->setEnabled(c.habilitado);
    if (cambia(&Control::mostrarSugerencia) || cambia(&Control::sugerencia))
        w->setToolTip(c.mostrarSugerencia ? QString::fromStdString(c.sugerencia) : QString());
    if (cambia(&Control::cursor)) {
        // Without a cursor of its own a widget shows its parent's, which is why the default one is
        // unset and not replaced by an arrow.
        if (c.cursor != kCursorDefecto)
            w->setCursor(Cursor(c.cursor));
        else
            w->unsetCursor();
    }
    // A button (or a label bounded by its neighbours) keeps its size: where
    // this platform's font needs more room for its caption, the letters get
    // smaller (down to 8 pixels).
    const bool boton = c.clase == ClaseControl::Boton || c.clase == ClaseControl::Radio ||
                       c.clase == ClaseControl::Casilla || (c.clase == ClaseControl::Etiqueta && c.encoger);
    if (!celda && (cambia(&Control::fuente) || cambia(&Control::tamanoFuente) || cambia(&Control::negrita) ||
                   cambia(&Control::espaciado) ||
                   (boton && (cambia(&Control::titulo) || cambia(&Control::ancho) || cambia(&Control::imagen))))) {
        QFont f = Fuente(c);
        if (boton && !c.titulo.empty()) {
            const QString texto = QString::fromStdString(c.titulo);
            // The room is the width less 4 pixels on a button, 20 on a radio button or tick box
            // and nothing on a bounded label. A picture takes its width and 4 more: a button 80
            // wide with a picture of 16 has 80 - 4 - 20 = 56 left for its caption.
            int sitio = c.ancho - (c.clase == ClaseControl::Boton ? 4 : c.clase == ClaseControl::Etiqueta ? 0 : 20);
            if (!c.imagen.empty())
                sitio -= LeerImagen(c.imagen, true).width() + 4;
            // A bounded label loses its leader dots before its letters shrink, since the width
            // tested is that of the text SinPuntosDeMas leaves.
            while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(SinPuntosDeMas(texto, QFontMetrics(f), sitio)) > sitio)
                f.setPixelSize(f.pixelSize() - 1);
        }
        w->setFont(f);
    }
    if (!celda && (cambia(&Control::colorFuente) || cambia(&Control::color))) {
        QPalette pal = w->palette();
        const QColor letra = ColorQt(c.colorFuente);
        // A disabled control keeps the style's greyed text, so it looks
        // disabled whatever colour it has when enabled.
        for (auto grupo : {QPalette::Active, QPalette::Inactive})
            for (auto rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                pal.setColor(grupo, rol, letra);
        // Window is the background of plain widgets and Base that of edit boxes and lists, so both
        // are set. A Forma is left out because it paints its own brush.
        if (c.color != kSinColor && c.clase != ClaseControl::Forma) {
            pal.setColor(QPalette::Window, ColorQt(c.color));
            pal.setColor(QPalette::Base, ColorQt(c.color));
            w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
    }
    const bool titulo = cambia(&Control::titulo), imagen = cambia(&Control::imagen);
    const QString texto = QString::fromStdString(c.titulo);
    switch (c.clase) {
    case ClaseControl::Panel: {
        // paintEvent reads these fields, so they are always refreshed, but a repaint is asked for
        // only when the caption or the colour changed.
        auto* p = static_cast<TPanelEditor*>(w);
        p->titulo = texto;
        p->conFondo = c.color != kSinColor;
        if (p->conFondo)
            p->fondo = ColorQt(c.color);
        if (titulo || cambia(&Control::color))
            p->update();
        break;
    }
    case ClaseControl::Grupo:
        if (titulo || cambia(&Control::ancho) || cambia(&Control::tamanoFuente) || cambia(&Control::negrita)) {
            // Blanks before a title place it along the frame; where this
            // platform's font needs more room, they give way first.
            QString t = texto;
            const QFontMetrics fm(Fuente(c));
            const int letras = fm.horizontalAdvance(t.trimmed());
            qsizetype blancos = 0;
            while (blancos < t.size() && t.at(blancos) == QLatin1Char(' '))
                ++blancos;
            // A group 100 wide leaves 84 pixels. With letters 50 wide and ten blanks of 4 the
            // title needs 90, so two blanks go and 32 + 50 = 82 fits.
            while (blancos > 0 && fm.horizontalAdvance(t.left(blancos)) + letras > c.ancho - 16) {
                t.remove(0, 1);
                --blancos;
            }
            static_cast<QGroupBox*>(w)->setTitle(t);
        }
        break;
    case ClaseControl::Etiqueta:
    case ClaseControl::Imagen: {
        auto* e = static_cast<QLabel*>(w);
        if (!c.imagen.empty()) {
            if (imagen) {
                const QPixmap px = LeerImagen(c.imagen);
                // A picture that cannot be read leaves the one already shown. An Imagen stretches
                // its picture to the control, while an Etiqueta shows it at its own size.
                if (!px.isNull()) {
                    e->setPixmap(px);
                    e->setScaledContents(c.clase == ClaseControl::Imagen);
                }
            }
        } else if (c.clase == ClaseControl::Etiqueta &&
                   (titulo || cambia(&Control::ancho) || cambia(&Control::tamanoFuente) || cambia(&Control::negrita))) {
            // Measured with the font and width that the widget was given further up in this call.
            e->setText(SinPuntosDeMas(texto, QFontMetrics(e->font()), e->width()));
        }
        break;
    }
    case ClaseControl::Boton:
    case ClaseControl::Radio:
    case ClaseControl::Casilla: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (titulo)
            b->setText(texto);
        if (imagen && !c.imagen.empty()) {
            const QPixmap px = LeerImagen(c.imagen, true);
            if (!px.isNull()) {
                b->setIcon(QIcon(px));
                // Without this Qt would scale a larger picture down to the style's icon size.
                b->setIconSize(px.size());
            }
        }
        // The tick is set at each call and not only when marcado changed: a click has already
        // toggled the widget by itself, and a comparison with the copy would not notice that.
        if (c.clase != ClaseControl::Boton) {
            b->setCheckable(true);
            b->setChecked(c.marcado);
        } else if (cambia(&Control::plano)) {
            static_cast<QPushButton*>(w)->setFlat(c.plano);
        }
        break;
    }
    case ClaseControl::Edicion: {
        auto* e = static_cast<QLineEdit*>(w);
        // Compared with the widget and not with the copy, since the player types into it. Setting
        // the same text again would move the caret and drop the selection.
        if (e->text() != texto)
            e->setText(texto);
        break;
    }
    case ClaseControl::Lista: {
        auto* l = static_cast<QComboBox*>(w);
        if (l->count() != int(c.elementos.size())) {
            l->clear();
            for (const auto& e : c.elementos)
                l->addItem(QString::fromStdString(e));
        }
        if (c.filasLista > 0)
            l->setMaxVisibleItems(c.filasLista);
        // Comes after the filling, because clear() also loses the chosen item; -1 leaves the list
        // with none chosen.
        l->setCurrentIndex(c.indice);
        break;
    }
    case ClaseControl::Forma: {
        auto* f = static_cast<TForma*>(w);
        f->pincel = c.color == kSinColor ? QColor(Qt::white) : ColorQt(c.color);
        f->pluma = c.colorPluma == kSinColor ? QColor(Qt::black) : ColorQt(c.colorPluma);
        if (cambia(&Control::color) || cambia(&Control::colorPluma))
            f->update();
        break;
    }
    case ClaseControl::Barra: {
        auto* b = static_cast<QProgressBar*>(w);
        if (cambia(&Control::color) && c.color != kSinColor) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::Highlight, ColorQt(c.color));
            b->setPalette(pal);
        }
        // indice starts at -1 in a new entry, and the bar takes that as 0.
        b->setValue(std::max(0, c.indice));
        break;
    }
    case ClaseControl::Rejilla: {
        if (!cambia(&Control::textos))
            break;
        auto* g = static_cast<QTableWidget*>(w);
        // A change in one text rewrites the whole grid, which grows when the texts need more rows
        // or columns. The table widget owns its items and deletes the one that setItem replaces.
        for (std::size_t f = 0; f < c.textos.size(); ++f)
            for (std::size_t k = 0; k < c.textos[f].size(); ++k) {
                if (int(f) >= g->rowCount())
                    g->setRowCount(int(f) + 1);
                if (int(k) >= g->columnCount())
                    g->setColumnCount(int(k) + 1);
                g->setItem(int(f), int(k), new QTableWidgetItem(QString::fromStdString(c.textos[f][k])));
            }
        break;
    }
    // Called without comparing anything: a cell's state lives outside the table, and Tocar lists
    // the entry when only that state has moved.
    case ClaseControl::CeldaSigno:
    case ClaseControl::CeldaNumerica:
    case ClaseControl::CeldaResultado: actualizar_(i, w); break;
    }
    // Visibility comes last, so a control appears with its new contents already in place. The copy
    // is updated after it, once nothing is left to compare.
    if (cambia(&Control::visible))
        w->setVisible(c.visible);
    m = c;
}

// ------------------------------------------------------------ environment

// Notes Esc pressed anywhere in the program while the editor is busy (its
// long steps ask for it between their blocks).
class EntornoVentana::VigiaEscape : public QObject {
public:
    explicit VigiaEscape(EntornoVentana& e) : e_(e) { qApp->installEventFilter(this); }
    ~VigiaEscape() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ev) override
    {
        // Busy means that libre_ exists and answers false; before PonerFiltroClics has set it, no
        // Esc is noted. The filter returns false, so the key still reaches its widget.
        if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape && e_.libre_ &&
            !e_.libre_())
            e_.escape_ = true;
        return false;
    }

private:
    EntornoVentana& e_;
};

EntornoVentana::EntornoVentana(QWidget* ventana, std::function<void()> mostrar)
    : ventana_(ventana), mostrar_(std::move(mostrar)), vigia_(std::make_unique<VigiaEscape>(*this))
{
}

EntornoVentana::~EntornoVentana()
{
    // Qt keeps override cursors on a stack for the whole program, so those still pushed from here
    // have to come off with the editor.
    while (cursores_-- > 0)
        QApplication::restoreOverrideCursor();
}

bool EntornoVentana::TeclaEscape()
{
    // Reading the flag clears it: one Esc is answered once.
    return std::exchange(escape_, false);
}

void EntornoVentana::OcultarVentana(bool oculta)
{
    // Transparent rather than hidden: hiding a modal dialog would end it.
    if (ventana_)
        ventana_->setWindowOpacity(oculta ? 0.0 : 1.0);
}

void EntornoVentana::ProcesarMensajes()
{
    // Runs before the events, so that what it changes on the window can be painted in the same
    // round. The qualified name below is needed, as a bare ProcesarMensajes would call this method
    // again without end.
    if (mostrar_)
        mostrar_();
    brovena::ProcesarMensajes();
}

void SeleccionarCajaResultado(QWidget* ventana)
{
    // Acts only when the focus is on a result box of this very window that has text not yet fully
    // selected. The box is known by its object name, which is its entry's name in the table.
    auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!caja || caja->window() != ventana || !caja->objectName().startsWith(QLatin1String("EResult")) ||
        caja->text().isEmpty() || caja->selectedText() == caja->text())
        return;
    caja->selectAll();
}

void EntornoVentana::PonerFiltroClics(std::function<bool()> libre)
{
    // Copied for the Esc watcher first, since the next line moves it into the click filter.
    libre_ = libre;
    PonerGanchoAplicacion(ventana_, FiltroClics(std::move(libre), true));
}

void EntornoVentana::QuitarFiltroClics()
{
    QuitarGanchoAplicacion();
}

void EntornoVentana::CursorPantalla(int cursor)
{
    // A busy spell starts or ends: an Esc of an earlier one is forgotten.
    escape_ = false;
    // Each wait cursor is one more on Qt's stack, and any other value takes off all those pushed
    // from here. After two calls with kCursorEspera a single kCursorDefecto is enough to end the
    // wait.
    if (cursor == kCursorEspera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++cursores_;
    } else {
        while (cursores_ > 0) {
            QApplication::restoreOverrideCursor();
            --cursores_;
        }
    }
}

bool EntornoVentana::ImagenLegible(const std::string& ruta)
{
    return !LeerImagen(ruta).isNull();
}

int EntornoVentana::AnchoTexto(const Control& c, std::string_view texto)
{
    // Uses the font that Aplicar gives the widget, so the width fits what is on the screen. The
    // length is passed along because a string_view need not end in a null character.
    return QFontMetrics(Fuente(c)).horizontalAdvance(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
}

bool EntornoVentana::AbrirEnlace(const std::string& url)
{
    return AbrirEnEscritorio(url);
}

bool EntornoVentana::AbrirArchivo(const std::string& ruta)
{
    // The file was just written by the editor (the bets as text): the player
    // is told where it lies, then the desktop opens it or, now or a moment
    // later, the player is told why it did not.
    NotificadorActual().Mostrar({TipoMensaje::Informacion, "Las apuestas se han escrito en " + ruta + "."});
    PermitirArchivo(ruta);
    // The path is captured by value, because the explanation may come after this method has
    // returned.
    return AbrirOExplicar(ruta, [ruta](SinAbrir motivo) {
        const std::string causa = motivo == SinAbrir::SinPrograma ? ": el escritorio no tiene ningun programa para "
                                                                    "abrir archivos de texto"
                                  : motivo == SinAbrir::Fallo ? ": el programa del escritorio para los archivos de "
                                                                "texto no lo ha abierto"
                                                              : "";
        MostrarError("No se ha podido abrir " + ruta + causa + "..");
    });
}

void EntornoVentana::Ganancias(const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada, int left,
                               int top)
{
    // The window is opened through a function that may not be set, and then nothing happens. The
    // same holds for the calls below that open a window. The true passed here is false for the
    // Quinigol.
    if (Trabajos().Ganancias)
        SobreLaVentana([&] {
            Trabajos().Ganancias(ventana_, aciertos, temporada, jornada, true, std::int16_t(left), std::int16_t(top));
        });
}

void EntornoVentana::GananciasQuiniGol(const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
                                       int left, int top)
{
    if (Trabajos().Ganancias)
        SobreLaVentana([&] {
            Trabajos().Ganancias(ventana_, aciertos, temporada, jornada, false, std::int16_t(left), std::int16_t(top));
        });
}

void EntornoVentana::ImprimirQuiniela(const std::uint8_t* marcas, std::uint8_t tipo, std::uint8_t elige8,
                                      std::uint8_t modo, int left, int top)
{
    if (Trabajos().ImprimirQuiniela)
        SobreLaVentana([&] {
            Trabajos().ImprimirQuiniela(ventana_, marcas, tipo, elige8, modo, std::int16_t(left), std::int16_t(top));
        });
}

void EntornoVentana::ImprimirDesarrollo(const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t total,
                                        std::uint8_t pleno_local, std::uint8_t pleno_visitante, std::uint8_t modo,
                                        int left, int top)
{
    if (Trabajos().ImprimirDesarrollo)
        SobreLaVentana([&] {
            Trabajos().ImprimirDesarrollo(ventana_, apuestas, pagina, total, pleno_local, pleno_visitante, modo,
                                          std::int16_t(left), std::int16_t(top));
        });
}

void EntornoVentana::AltaUsuario(int left, int top)
{
    if (Trabajos().AltaUsuario)
        SobreLaVentana([&] { Trabajos().AltaUsuario(ventana_, std::string(), left, top); });
}

// Gives the keyboard back to the control that had it once the editor is the
// active window and the control is on the screen again. Under a window
// manager the editor's activation comes when the manager gets to it, which
// may be before the step that opened the window has shown its panels again
// (the Quiniela editor hides the control's panel while it prints): Qt then
// finds the control hidden and gives the keyboard to nothing, and it never
// tries again. So the control is watched until both hold, or until the
// player presses a key or a mouse button, which leaves the keyboard where the
// player puts it.
class EntornoVentana::RetornoFoco : public QObject {
public:
    // A child of the window, so it goes when the window does. Both widgets are kept as QPointer
    // and read as null once deleted, which Intentar takes as nothing left to do.
    RetornoFoco(QWidget* ventana, QWidget* foco) : QObject(ventana), ventana_(ventana), foco_(foco)
    {
        qApp->installEventFilter(this);
    }
    ~RetornoFoco() override { qApp->removeEventFilter(this); }
    // Whether the keyboard is back (or there is nothing left to give it to).
    bool Intentar()
    {
        // False means keep waiting: the window is not active yet, or the control is hidden or
        // disabled. If either widget is gone or the control now belongs to another window, the
        // work counts as done without moving the focus.
        if (ventana_ && foco_ && foco_->window() == ventana_) {
            if (!ventana_->isActiveWindow() || !foco_->isVisible() || !foco_->isEnabled())
                return false;
            if (QApplication::focusWidget() != foco_)
                foco_->setFocus(Qt::ActiveWindowFocusReason);
        }
        // deleteLater acts only once control is back in the event loop; until then hecho_ keeps
        // eventFilter from doing anything more.
        hecho_ = true;
        deleteLater();
        return true;
    }
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (hecho_)
            return false;
        const QEvent::Type t = ev->type();
        // A key or button press ends the watch. Otherwise only the events that can make a waiting
        // condition true lead to a new try: the window's activation, or the control being shown or
        // having its enabled state changed. No event is held back.
        if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress) {
            hecho_ = true;
            deleteLater();
        } else if ((o == ventana_ && t == QEvent::WindowActivate) ||
                   (o == foco_ && (t == QEvent::Show || t == QEvent::EnabledChange))) {
            Intentar();
        }
        return false;
    }

private:
    QPointer<QWidget> ventana_, foco_;
    bool hecho_ = false;
};

// Runs abrir, which opens another window, and then sees that the keyboard comes back. The control
// with the focus is noted beforehand, because the other window will take it.
void EntornoVentana::SobreLaVentana(const std::function<void()>& abrir)
{
    const QPointer<QWidget> ventana = ventana_;
    const QPointer<QWidget> foco = QApplication::focusWidget();
    abrir();
    // The editor may have been closed or deleted while abrir ran. The local QPointer shows that
    // before retorno_ is touched.
    if (!ventana || !ventana->isVisible())
        return;
    // A watcher still waiting from an earlier window would compete with the new one for the focus.
    if (retorno_)
        delete retorno_.data();
    if (foco && foco->window() == ventana) {
        retorno_ = new RetornoFoco(ventana, foco);
        // When the focus could be given back at once the watcher is already deleting itself, so it
        // is forgotten here.
        if (retorno_->Intentar())
            retorno_ = nullptr;
    } else if (!ventana->focusWidget()) {
        // The focus was not in this window and the window remembers no control for it, so the
        // window takes it itself and still receives keys.
        ventana->setFocus(Qt::ActiveWindowFocusReason);
    }
    // Comes after the watcher is in place, so that it sees the activation event this asks for.
    if (!ventana->isActiveWindow())
        ventana->activateWindow();
}

SumideroSonido* EntornoVentana::Sonido()
{
    // Built when first asked for and owned here, so the pointer returned lasts as long as this
    // object.
    if (!sonido_)
        sonido_ = std::make_unique<SonidoWav>();
    return sonido_.get();
}

// Splits a key press in two: virtual_ gets the Windows virtual-key code of the arrows, Delete and
// Backspace, and tecla the character. Backspace fills both with 8. A typed 1 sets tecla alone, and
// a character beyond ASCII, or a key with no text, leaves tecla at its initial value.
TeclaCaja TraducirTeclaCaja(const QKeyEvent& k)
{
    TeclaCaja t;
    switch (k.key()) {
    case Qt::Key_Left: t.virtual_ = 37; break;
    case Qt::Key_Up: t.virtual_ = 38; break;
    case Qt::Key_Right: t.virtual_ = 39; break;
    case Qt::Key_Down: t.virtual_ = 40; break;
    case Qt::Key_Delete: t.virtual_ = 46; break;
    case Qt::Key_Backspace: t.virtual_ = 8; break;
    default: break;
    }
    if (k.key() == Qt::Key_Tab)
        t.tecla = 9;
    else if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter)
        t.tecla = 13;
    else if (k.key() == Qt::Key_Backspace)
        t.tecla = 8;
    else if (k.text().size() == 1 && k.text().at(0).unicode() < 0x80)
        t.tecla = char(k.text().at(0).unicode());
    return t;
}

} // namespace brovena
