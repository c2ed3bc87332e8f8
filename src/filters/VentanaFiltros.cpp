/*
 * Shows a filter window laid out from the core's table Controles: Construir makes one widget per
 * entry, kept at the same index in widgets_, and Conectar ties its signals to the core by the
 * entry's name. Clicks run in Hacer, which performs the core operation, has Reflejar redraw the
 * entries whose version changed and replay the chart commands, and closes the dialog once the core
 * has set Cerrado. During a pass the core calls back through Entorno, which refreshes the window
 * and processes events, so handlers can run in the middle of an operation. Motor().Libre() tells
 * them a pass is on, and reflejando_ stops redrawing from starting further operations.
 */
#include "filters/VentanaFiltros.h"

#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "controls/Imagenes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

using K = ClaseControlFiltro;
using namespace brovena;

// What the core needs of the screen during a pass: events (with the bar
// brought up to date first), Esc, the hourglass.
class TFFiltros::Entorno : public EntornoFiltros {
public:
    explicit Entorno(TFFiltros* v) : v_(v) {}
    void ProcesarMensajes() override
    {
        v_->Reflejar();
        // Events are handled here while the core's operation is still on the stack. This is how an
        // Esc press reaches eventFilter during a pass.
        QApplication::processEvents();
    }
    bool EscPulsada() override
    {
        // Reading takes the press: it is reported once and then cleared, so one Esc cannot stop
        // two passes.
        const bool e = esc;
        esc = false;
        return e;
    }
    void Espera(bool activa) override
    {
        // Override cursors stack, so each true needs its false; the test skips the pop when none
        // is set.
        if (activa)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // Raised by the window's eventFilter, lowered by EscPulsada.
    bool esc = false;

private:
    // Not owned; the window holds this object in entorno_.
    TFFiltros* v_;
};

namespace {

// Turns a core colour into a Qt one: the button shadow follows the widget's palette, anything else
// is read as 0xRRGGBB, so 0xFF8000 gives red 255, green 128, blue 0. Callers deal with kPropio
// beforehand, since it is not a colour to draw.
QColor Qc(std::uint32_t c, const QWidget* w)
{
    if (c == colores::kSombraBoton)
        return w->palette().color(QPalette::Dark);
    return QColor::fromRgb(c & 0xFFFFFF);
}

// Filter types 5 and 6 share one chart, as do 7 and 8; types outside 1 to 8 fall to Dibujo.
TiposGraf TipoDeGrafica(int tipo)
{
    switch (tipo) {
    case 1: return NumSignos;
    case 2: return NumVariant;
    case 3: return SignoSeg;
    case 4: return VariantSeg;
    case 5:
    case 6: return Interrup;
    case 7:
    case 8: return Figura;
    default: return Dibujo;
    }
}

// Limits a count to what the chart's short parameters hold: 40000 becomes 32767, where a plain
// cast would wrap to -25536.
short Corto(int v)
{
    return short(std::clamp(v, int(std::numeric_limits<short>::min()), int(std::numeric_limits<short>::max())));
}

} // namespace

TFFiltros::TFFiltros(QWidget* owner, short left, short top, std::uint8_t tipo, std::uint16_t temporada, float precio,
                     std::uint8_t inmediato, MotorFiltros& motor)
    : QDialog(owner), entorno_(std::make_unique<Entorno>(this))
{
    // entorno_ must exist by now because the core is given a raw pointer to it, and Construir in
    // turn reads the core's table.
    nucleo_ = std::make_unique<NucleoFiltros>(motor, left, top, tipo, temporada, precio, inmediato, entorno_.get());
    Construir();
}

TFFiltros::~TFFiltros()
{
    // The filter's condition captures this window, so it must not stay installed after the window
    // is gone.
    QuitarGanchoAplicacion();
}

// Finds a widget through the table's index for its name; an unknown name gives null, which callers
// must allow for.
QWidget* TFFiltros::Control(const std::string& nombre) const
{
    const int i = nucleo_->Controles.Indice(nombre);
    return i < 0 ? nullptr : widgets_[std::size_t(i)];
}

void TFFiltros::Construir()
{
    setObjectName(QStringLiteral("TFFILTROS"));
    setWindowTitle(QStringLiteral("FILTRO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(NucleoFiltros::kAncho, NucleoFiltros::kAlto);
    setModal(true);
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(11);
    letra.setStyleStrategy(QFont::NoAntialias);
    // Whole-pixel letters: as designed, each was rounded on its own and the
    // gaps between them varied, breaking and joining words.
    letra.setHintingPreference(QFont::PreferFullHinting);
    setFont(letra);
    installEventFilter(this);

    const ControlesFiltro& t = nucleo_->Controles;
    widgets_.assign(std::size_t(t.Tamano()), nullptr);
    // The highest value stands for "not drawn yet", so the first Reflejar finds every entry
    // changed and draws it.
    versiones_.assign(std::size_t(t.Tamano()), std::numeric_limits<std::uint32_t>::max());
    for (int i = 0; i < t.Tamano(); ++i) {
        const ControlFiltro& c = t[i];
        // A parent has to come before its children in the table: its slot would still be null
        // here, and a widget without a parent becomes a window of its own. A negative padre means
        // the dialog itself.
        QWidget* padre = c.padre < 0 ? this : widgets_[std::size_t(c.padre)];
        QWidget* w = nullptr;
        switch (c.clase) {
        case K::Forma: w = new TFormaRect(padre); break;
        case K::Etiqueta:
        case K::Imagen: w = new QLabel(padre); break;
        case K::Panel: w = new QWidget(padre); break;
        case K::Grupo: w = new QGroupBox(padre); break;
        case K::Casilla: w = new QCheckBox(padre); break;
        case K::Radio: {
            auto* r = new QRadioButton(padre);
            r->setAutoExclusive(false); // the core decides which one is ticked
            w = r;
            break;
        }
        case K::Boton: {
            auto* b = new QPushButton(padre);
            b->setAutoDefault(false);
            w = b;
            break;
        }
        case K::Combo: {
            auto* cb = new QComboBox(padre);
            cb->setEditable(true);
            // Typed text is not added to the list, whose items come from the core's elementos
            // alone.
            cb->setInsertPolicy(QComboBox::NoInsert);
            w = cb;
            break;
        }
        case K::Barra: {
            auto* p = new QProgressBar(padre);
            p->setTextVisible(false);
            p->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: rgb(92,184,92); }"));
            w = p;
            break;
        }
        case K::Grafica:
            // ReplicarGrafica uses grafica_ without a null test, so the table must hold a chart
            // entry before the first Reflejar.
            grafica_ = new TGraficas(padre);
            grafica_->TipoGrafico(TipoDeGrafica(nucleo_->TipoFiltro));
            w = grafica_;
            break;
        }
        // The object name carries the core's name for the control; eventFilter reads it back to
        // tell the core what was pressed.
        w->setObjectName(QString::fromStdString(c.nombre));
        widgets_[std::size_t(i)] = w;
        Conectar(i, w);
    }
    Reflejar();
    FijarPosicion(this, QPoint(nucleo_->Izquierda, nucleo_->Arriba));
}

// Handlers keep a copy of the name, not a reference into the table. Labels and pictures get no
// connection here, as their clicks arrive through the event filter installed on every widget.
void TFFiltros::Conectar(int i, QWidget* w)
{
    const std::string nombre = nucleo_->Controles[i].nombre;
    w->installEventFilter(this);
    switch (nucleo_->Controles[i].clase) {
    case K::Casilla:
        // clicked reports the user's action only; the setChecked in ReflejarControl does not emit
        // it, so redrawing starts no operation.
        connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, this, [this, nombre] {
            Hacer([this, nombre] {
                if (nombre == "ChInmediato")
                    nucleo_->Pulsar(nombre);
                else
                    nucleo_->ClicCelda(nombre);
            });
        });
        break;
    case K::Radio:
    case K::Boton:
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [this, nombre] { Hacer([this, nombre] { nucleo_->Pulsar(nombre); }); });
        break;
    case K::Combo: {
        auto* cb = static_cast<QComboBox*>(w);
        // The edit field is a widget of its own and needs its own filter; eventFilter treats it
        // and the combo as one.
        cb->lineEdit()->installEventFilter(this);
        // Typing only hands the text to the core, with no redraw between keystrokes.
        connect(cb->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& s) { nucleo_->CombNQuiTexto(s.toStdString()); });
        connect(cb, &QComboBox::activated, this, [this, cb](int k) {
            if (reflejando_)
                return;
            // The chosen text goes in first because CombNQuiClick carries no argument. It is read
            // before Hacer reflects, which may rebuild the items.
            Hacer([this, cb, k] {
                nucleo_->CombNQuiTexto(cb->itemText(k).toStdString());
                nucleo_->CombNQuiClick();
            });
        });
        break;
    }
    default:
        break;
    }
}

void TFFiltros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (mostrada_)
        return;
    // Showing the window again later does not repeat FormShow.
    mostrada_ = true;
    Hacer([this] { nucleo_->FormShow(); });
}

bool TFFiltros::event(QEvent* e)
{
    // Each activation puts the click filter back: clicks are swallowed while a pass runs.
    if (e->type() == QEvent::WindowActivate)
        PonerGanchoAplicacion(this, FiltroClics([this] { return nucleo_->Motor().Libre(); }, false));
    return QDialog::event(e);
}

void TFFiltros::closeEvent(QCloseEvent* e)
{
    // Once the core has finished the close goes through; before that it is turned into a press of
    // BSalir, and Hacer closes the window if the core agrees.
    if (nucleo_->Cerrado) {
        QDialog::closeEvent(e);
        return;
    }
    // The window manager's close box is Salir (nothing while a pass runs).
    e->ignore();
    Hacer([this] { nucleo_->Pulsar("BSalir"); });
}

bool TFFiltros::eventFilter(QObject* o, QEvent* e)
{
    QWidget* combo = Control("CombNQui");
    const bool enCombo = o == combo || (combo && o == static_cast<QComboBox*>(combo)->lineEdit());
    // Leaving the combo counts when the focus has gone to neither the combo nor its edit field, so
    // moving between the two is no exit. Focus changes caused by Reflejar are ignored.
    if (e->type() == QEvent::FocusOut && enCombo && !reflejando_) {
        if (nucleo_->Control("CombNQui").visible && !combo->hasFocus() &&
            !static_cast<QComboBox*>(combo)->lineEdit()->hasFocus())
            Hacer([this] { nucleo_->CombNQuiExit(); });
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        // Labels and pictures that act on a click.
        auto* w = qobject_cast<QLabel*>(o);
        // Every enabled label passes its name on, and the core settles whether it means anything.
        // Buttons fail the cast and act through their own signals. The event itself carries on to
        // the widget.
        if (w && w->isEnabled() && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            const std::string n = w->objectName().toStdString();
            Hacer([this, n] { nucleo_->Pulsar(n); });
        }
        return false;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::ShortcutOverride)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // All keys are swallowed during a pass. Esc merely raises a flag, which takes effect when the
    // core next asks EscPulsada.
    if (!nucleo_->Motor().Libre()) {
        // During a pass only Esc counts, and it stops the pass.
        if (k->key() == Qt::Key_Escape)
            entorno_->esc = true;
        return true;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enCombo) {
        // The core hears of every key in the combo before Enter and Tab are handled.
        nucleo_->CombNQuiKeyDown();
        if (enter || k->key() == Qt::Key_Tab) {
            bool tragada = true;
            // 13 and 9 are the carriage return and tab codes. The core is called in both cases;
            // Enter is then swallowed whatever it answers, while Tab moves the focus on unless the
            // core returns true.
            Hacer([&] { tragada = nucleo_->CombNQuiKeyPress(enter ? 13 : 9) || enter; });
            return tragada;
        }
        return false;
    }
    if (enter) {
        // Enter works on these two buttons alone and is dropped on any other control.
        const std::string n = o->objectName().toStdString();
        if (n == "BAplicar" || n == "BSalir")
            Hacer([this, n] { nucleo_->Pulsar(n); });
        return true;
    }
    // Left to Qt, Esc would reject the dialog and the arrows could move the focus between buttons.
    switch (k->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true; // nothing at window level
    default:
        return false;
    }
}

void TFFiltros::Hacer(const std::function<void()>& op)
{
    // A signal or focus change raised by redrawing must not start an operation, so it is dropped
    // here.
    if (reflejando_)
        return;
    op();
    Reflejar();
    // An operation can process events and so contain another Hacer; once done has hidden the
    // window, the outer call finds it invisible and does not finish it again.
    if (nucleo_->Cerrado && isVisible()) {
        QuitarGanchoAplicacion();
        done(nucleo_->ResultadoModal);
    }
}

void TFFiltros::Reflejar()
{
    if (reflejando_)
        return;
    reflejando_ = true;
    const ControlesFiltro& t = nucleo_->Controles;
    // Any difference in version counts, not just a higher one. The version is noted before
    // drawing, and entries left untouched by the operation cost nothing but the comparison.
    for (int i = 0; i < t.Tamano(); ++i)
        if (versiones_[std::size_t(i)] != t[i].version) {
            versiones_[std::size_t(i)] = t[i].version;
            ReflejarControl(i);
        }
    ReplicarGrafica();
    if (!nucleo_->FocoPedido.empty()) {
        if (QWidget* w = Control(nucleo_->FocoPedido)) {
            // A control that takes no focus by default is made focusable on request and stays so.
            if (w->focusPolicy() == Qt::NoFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            w->setFocus();
        }
        // Cleared even when the name matches no widget, so each request is tried once.
        nucleo_->FocoPedido.clear();
    }
    reflejando_ = false;
}

void TFFiltros::ReflejarControl(int i)
{
    const ControlFiltro& c = nucleo_->Controles[i];
    QWidget* w = widgets_[std::size_t(i)];
    if (c.clase == K::Grafica) {
        // The chart is only placed; the entry's width and height are not applied to it.
        w->move(c.x, c.y);
    } else if (c.clase == K::Etiqueta) {
        auto* l = static_cast<QLabel*>(w);
        l->setText(QString::fromStdString(c.titulo));
        // Starts from the dialog's font, not the label's current one, so bold and size do not pile
        // up between redraws. A letra of 0 keeps the dialog's size, and the label then fits its
        // text, not the entry's width and height.
        QFont f = font();
        f.setBold(c.negrita);
        if (c.letra > 0)
            f.setPixelSize(c.letra);
        l->setFont(f);
        l->adjustSize();
        l->move(c.x, c.y);
    } else
        w->setGeometry(c.x, c.y, c.ancho, c.alto);
    w->setEnabled(c.habilitado);
    w->setToolTip(QString::fromStdString(c.sugerencia));
    switch (c.cursor) {
    case CursorFiltro::Defecto: w->setCursor(Qt::ArrowCursor); break;
    case CursorFiltro::Mano: w->setCursor(Qt::PointingHandCursor); break;
    case CursorFiltro::Espera: w->setCursor(Qt::WaitCursor); break;
    }
    QPalette p = w->palette();
    if (c.colorFuente != colores::kPropio) {
        // Disabled, a control keeps the style's greyed text.
        for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(grupo, QPalette::WindowText, Qc(c.colorFuente, w));
            p.setColor(grupo, QPalette::ButtonText, Qc(c.colorFuente, w));
        }
    }
    if (c.colorFondo != colores::kPropio && c.clase != K::Forma) {
        // A child widget shows its parent behind it unless it fills its own background, so the
        // colour needs the flag below as well.
        p.setColor(QPalette::Window, Qc(c.colorFondo, w));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
    switch (c.clase) {
    case K::Forma: {
        auto* f = static_cast<TFormaRect*>(w);
        // Without a fill of its own the shape takes the dialog's background; without a pen colour
        // the outline takes the fill's, so no border stands out.
        f->colorPincel = c.colorFondo == colores::kPropio ? palette().color(QPalette::Window) : Qc(c.colorFondo, w);
        f->colorPluma = c.colorPluma == colores::kPropio ? f->colorPincel : Qc(c.colorPluma, w);
        f->update();
        break;
    }
    case K::Grupo: static_cast<QGroupBox*>(w)->setTitle(QString::fromStdString(c.titulo)); break;
    case K::Casilla:
    case K::Radio: static_cast<QAbstractButton*>(w)->setChecked(c.marcado); break;
    case K::Boton: static_cast<QPushButton*>(w)->setText(QString::fromStdString(c.titulo)); break;
    case K::Combo: {
        auto* cb = static_cast<QComboBox*>(w);
        QStringList items;
        for (const auto& e : c.elementos)
            items << QString::fromStdString(e);
        QStringList actuales;
        for (int k = 0; k < cb->count(); ++k)
            actuales << cb->itemText(k);
        // The list is rebuilt only when it differs, since clearing a combo also loses its
        // selection and text.
        if (items != actuales) {
            cb->clear();
            cb->addItems(items);
        }
        cb->setMaxVisibleItems(std::max(1, c.maximo));
        cb->setCurrentIndex(c.posicion);
        break;
    }
    case K::Barra: {
        auto* b = static_cast<QProgressBar*>(w);
        // A range of 0 to 0 would turn the bar into a busy indicator, and QProgressBar ignores
        // values out of range. With maximo 0 and posicion 5 the range is 0 to 1 and the value 1.
        b->setRange(0, std::max(1, c.maximo));
        b->setValue(std::clamp(c.posicion, 0, std::max(1, c.maximo)));
        break;
    }
    case K::Imagen: {
        auto* l = static_cast<QLabel*>(w);
        const QPixmap px = c.imagen.empty() ? QPixmap() : brovena::LeerImagen(c.imagen, true);
        if (px.isNull())
            l->clear(); // a missing picture leaves the arrow blank
        else
            l->setPixmap(px);
        break;
    }
    default:
        break;
    }
    // Visibility comes last, so a control that appears already has its place, text and colours.
    w->setVisible(c.visible);
}

void TFFiltros::ReplicarGrafica()
{
    TGraficas& g = *grafica_;
    // Commands are replayed in the order given, because a clear and the drawing after it have to
    // keep their sequence.
    for (const ComandoGrafica& cmd : nucleo_->TomarGrafica()) {
        switch (cmd.tipo) {
        case ComandoGrafica::Tipo::Limpiar: g.LimpiarGrafica(); break;
        case ComandoGrafica::Tipo::LimpiarDatos: g.LimpiarDatos(); break;
        case ComandoGrafica::Tipo::Base: g.GraficaBase(); break;
        case ComandoGrafica::Tipo::Dibujar: {
            const DatosGrafica& d = cmd.datos;
            g.AsigNumQuinielas(Corto(d.total));
            // Rows count from 0 to 14. Only those marked in filasSignos or filasElementos are
            // passed on, so for the others no value, not even a zero, is sent.
            for (int i = 0; i < 15; ++i) {
                const auto k = std::size_t(i);
                if (d.filasSignos[k])
                    g.AsignaCantSig(char(i), Corto(d.signos[k][0]), Corto(d.signos[k][1]), Corto(d.signos[k][2]));
                if (d.filasElementos[k])
                    g.AsigNumElemnt(char(i), Corto(d.elementos[k]));
            }
            using O = DatosGrafica::Operacion;
            switch (d.operacion) {
            case O::NumeroSignos: g.NumeroSignos(); break;
            case O::CantVariantes: g.CantVariantes(); break;
            case O::LimiteSignoSeg: g.LimiteSignoSeg(); break;
            case O::VarianteSeg: g.VarianteSeg(); break;
            case O::Interrupciones: g.Interrupciones(); break;
            case O::Figuras:
                // Figure names count from 1 and stop at 9, however large numFiguras is.
                for (int i = 1; i <= d.numFiguras && i <= 9; ++i)
                    g.AsigNomFig(short(i), d.nombres[std::size_t(i)]);
                g.GrafFig(short(d.numFiguras));
                g.FiguraS(short(d.numFiguras), Corto(d.totales[0]), Corto(d.totales[1]), Corto(d.totales[2]));
                break;
            case O::DibujoSigUnos: g.DibujoSigUnos(short(d.parametro)); break;
            case O::DibujoSigX2: g.DibujoSigX2(short(d.parametro)); break;
            case O::DibujosVar: g.DibujosVar(short(d.parametro)); break;
            }
            break;
        }
        }
    }
    // Applied at every reflection, not just when the chart's entry has a new version.
    grafica_->setVisible(nucleo_->Control("Grafica").visible);
}
