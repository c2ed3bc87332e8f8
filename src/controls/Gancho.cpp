#include "controls/Gancho.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace brovena {
namespace {

class FiltroGlobal : public QObject {
public:
    GanchoAplicacion gancho;
    QPointer<QWidget> dueno; // the window the hook belongs to
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!gancho)
            return false;
        // The window the hook holds is gone, or ended: the hook goes with it.
        // (A window is hidden by the program when it ends: done(), close.)
        if (!dueno || (o == dueno && e->type() == QEvent::Hide && !e->spontaneous())) {
            gancho = nullptr;
            dueno = nullptr;
            return false;
        }
        // Copy: the hook may replace itself while it runs.
        GanchoAplicacion g = gancho;
        return g(o, e);
    }
};

FiltroGlobal* Filtro()
{
    static QPointer<FiltroGlobal> filtro;
    if (!filtro && qApp) {
        filtro = new FiltroGlobal;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }
    return filtro;
}

class Fijador : public QObject {
public:
    Fijador(QWidget* w, QPoint p, QPoint pedida) : QObject(w), ventana(w), pos(p), pedida(pedida) {}
    QWidget* ventana;
    QPoint pos;
    // Where the window was asked to stand, before it was kept on the screen.
    QPoint pedida;
    bool moviendo = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == ventana && !moviendo && (e->type() == QEvent::Move || e->type() == QEvent::Show)) {
            // Shown, the window knows its frame and its screen.
            pos = DentroDePantalla(ventana, pos);
            if (ventana->pos() == pos)
                return false;
            moviendo = true;
            ventana->move(pos);
            moviendo = false;
        }
        return false;
    }
};

// The frame the window manager draws around the program's windows, as last
// seen on one of them on the screen; nothing while none was (no manager).
std::optional<QMargins>& MargenesVistos()
{
    static std::optional<QMargins> m;
    return m;
}

// The frame around the window: none for a window without one, its own once
// it is on the screen, else the one the manager draws around the others.
std::optional<QMargins> MargenesMarco(const QWidget* ventana)
{
    if (ventana->windowFlags().testFlag(Qt::FramelessWindowHint))
        return QMargins();
    const QWindow* w = ventana->windowHandle();
    if (w && ventana->isVisible() && EnPantalla(ventana) && !w->frameMargins().isNull())
        MargenesVistos() = w->frameMargins();
    return MargenesVistos();
}

// The window's frame at p. A window manager takes a place handed to it as
// the frame's or as the client area's by the hint the window last gave, and
// Qt hands every resize as the client area's (from where it believes that
// stands: before the frame is known, where the frame was given). Told the
// one and the other in turn while it framed a window, the manager kept one
// of them for both, and the window stood a title's height above its place.
// So the place goes as the client area's, inside the frame the manager
// draws; only while no frame has been seen yet, as the frame's.
void PonerMarco(QWidget* ventana, QPoint p)
{
    QWindow* w = ventana->windowHandle();
    if (const std::optional<QMargins> m = MargenesMarco(ventana)) {
        const QRect cliente(p + QPoint(m->left(), m->top()), ventana->size());
        ventana->setGeometry(cliente);
        if (w) {
            // Qt hands nothing for a place it believes the window has; but
            // a window the program hid stands where the manager left it
            // (where its frame was), and mapped again from there it stood
            // off its place.
            if (!EnPantalla(ventana) && w->geometry() == cliente)
                w->setGeometry(cliente.translated(1, 0));
            // (A window that lays itself out in its own show has not told
            // its window its size yet.)
            if (w->geometry() != cliente)
                w->setGeometry(cliente);
        }
        return;
    }
    ventana->move(p);
    if (w) {
        // A window that lays itself out in its own show has not told its
        // window its size yet; as the window is mapped it would be handed
        // both again, the place as the client area's.
        if (w->size() != ventana->size())
            w->resize(ventana->size());
        w->setFramePosition(p);
    }
}

// Gives a top-level window its frame's place as it is shown (the show event
// comes before the window is mapped), and again after every resize until it
// is on the screen: a window that lays itself out as it is shown (the
// standings take their division's height) would otherwise hand the window
// system the place as its client area's, which a window manager keeps as
// such, a frame's width and a title's height from where it was given.
// Once, for ColocarVentana; for RecordarPosicion, each time the program shows
// the window again, where its frame stood when the program hid it.
class Colocador : public QObject {
public:
    Colocador(QWidget* w, bool recordar) : QObject(w), ventana(w), recordar(recordar) {}
    QWidget* ventana;
    const bool recordar;
    std::optional<QPoint> pos; // the place to give
    std::optional<QPoint> visto; // (recordar) its frame, last seen on the screen
    bool mostrando = false;  // shown by the program, not on the screen yet
    bool poniendo = false;

    void Poner()
    {
        poniendo = true;
        PonerMarco(ventana, *pos);
        poniendo = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != ventana || poniendo)
            return false;
        if (mostrando && EnPantalla(ventana)) {
            mostrando = false;
            pos.reset();
            if (!recordar) {
                ventana->removeEventFilter(this);
                deleteLater();
                return false;
            }
        }
        switch (e->type()) {
        case QEvent::Show:
            if (!e->spontaneous() && pos) {
                mostrando = true;
                Poner();
            }
            break;
        case QEvent::Resize:
            if (mostrando && pos)
                Poner();
            [[fallthrough]];
        case QEvent::Move:
            // Its frame as the window system has it, not the widget's own
            // idea of it: that keeps the frame it first learnt, none when
            // that was before the window manager framed the window.
            if (recordar && !mostrando && EnPantalla(ventana) && ventana->isVisible())
                visto = MarcoVentana(ventana).topLeft();
            break;
        case QEvent::Hide:
            if (recordar && !e->spontaneous() && ventana->testAttribute(Qt::WA_WState_Created)) {
                if (!visto && ventana->windowHandle())
                    visto = ventana->windowHandle()->framePosition();
                pos = visto ? *visto : ventana->pos();
                visto.reset();
                mostrando = false;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

Colocador* ColocadorDe(QWidget* ventana, bool recordar)
{
    for (QObject* o : ventana->children())
        if (auto* c = dynamic_cast<Colocador*>(o); c && c->recordar == recordar)
            return c;
    return nullptr;
}

// The window a mouse event goes to: the widget's, or the widget window's.
QWidget* VentanaDe(QObject* o)
{
    if (o->isWidgetType())
        return static_cast<QWidget*>(o)->window();
    if (auto* w = qobject_cast<QWindow*>(o))
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->windowHandle() == w)
                return t;
    return nullptr;
}

class Guardian : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // (A window manager adds its frame once the window is up: the first
        // activation sees it.)
        if ((e->type() != QEvent::Show && e->type() != QEvent::Move && e->type() != QEvent::WindowActivate) ||
            !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup ||
            w->windowType() == Qt::Desktop || !w->isVisible())
            return false;
        // A pinned window keeps itself on screen.
        for (QObject* h : w->children())
            if (dynamic_cast<Fijador*>(h))
                return false;
        if (!EnPantalla(w)) {
            // Being framed: only the program's own place is known, and what
            // the window system reports meanwhile is answered by nothing.
            if (e->type() == QEvent::Move && e->spontaneous())
                return false;
            const QPoint p = DentroDePantalla(w, w->pos());
            if (p != w->pos())
                w->move(p);
            return false;
        }
        const QPoint marco = MarcoVentana(w).topLeft();
        const QPoint p = DentroDePantalla(w, marco);
        if (p != marco)
            PonerMarco(w, p);
        return false;
    }
};

} // namespace

bool EnPantalla(const QWidget* ventana)
{
    const QWindow* w = ventana ? ventana->windowHandle() : nullptr;
    return w && w->isExposed();
}

void PonerGanchoAplicacion(QWidget* ventana, GanchoAplicacion gancho)
{
    auto* f = Filtro();
    if (!f)
        return;
    f->gancho = ventana ? std::move(gancho) : nullptr;
    f->dueno = ventana;
}

void QuitarGanchoAplicacion()
{
    if (auto* f = Filtro()) {
        f->gancho = nullptr;
        f->dueno = nullptr;
    }
}

bool HayGanchoAplicacion()
{
    auto* f = Filtro();
    return f && f->gancho && f->dueno;
}

GanchoAplicacion FiltroClics(std::function<bool()> permitir, bool derecho, QWidget* parada)
{
    return [permitir = std::move(permitir), derecho, parada = QPointer<QWidget>(parada)](QObject* o, QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        const auto b = m->button();
        const bool tratado = b == Qt::LeftButton || (derecho && b == Qt::RightButton);
        if (!tratado || permitir())
            return false;
        if (parada && parada->isEnabled() && parada->isVisible()) {
            // The press reaches the window before the widget under it.
            QWidget* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
            if (!w)
                if (QWidget* t = VentanaDe(o))
                    w = t->childAt(t->mapFromGlobal(m->globalPosition().toPoint()));
            if (w && (w == parada || parada->isAncestorOf(w)))
                return false;
        }
        return !qobject_cast<QMessageBox*>(VentanaDe(o));
    };
}

QPoint DentroDePantalla(const QWidget* ventana, QPoint pos)
{
    QScreen* s = QGuiApplication::screenAt(pos);
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return pos;
    const QRect zona = s->availableGeometry();
    // A window's position is its frame's, the frame the window manager adds
    // (none before the first show) included in its size.
    const QSize marco = ventana->frameGeometry().size();
    const int x = std::max(zona.left(), std::min(pos.x(), zona.right() + 1 - marco.width()));
    const int y = std::max(zona.top(), std::min(pos.y(), zona.bottom() + 1 - marco.height()));
    return {x, y};
}

void MantenerVentanasEnPantalla()
{
    static QPointer<Guardian> guardian;
    if (!guardian && qApp) {
        guardian = new Guardian;
        guardian->setParent(qApp);
        qApp->installEventFilter(guardian);
    }
}

void FijarPosicion(QWidget* ventana, QPoint pos)
{
    const QPoint pedida = pos;
    pos = DentroDePantalla(ventana, pos);
    for (QObject* o : ventana->children()) {
        if (auto* viejo = dynamic_cast<Fijador*>(o)) {
            viejo->pos = pos;
            viejo->pedida = pedida;
            ventana->move(pos);
            return;
        }
    }
    auto* f = new Fijador(ventana, pos, pedida);
    ventana->installEventFilter(f);
    ventana->move(pos);
}

QPoint DesvioDePosicion(const QWidget* ventana)
{
    for (QObject* o : ventana->children())
        if (auto* f = dynamic_cast<Fijador*>(o))
            return ventana->pos() - f->pedida;
    return {};
}

QRect MarcoVentana(const QWidget* ventana)
{
    MargenesMarco(ventana);
    const QWindow* w = ventana->windowHandle();
    return w && ventana->isVisible() ? w->frameGeometry() : ventana->frameGeometry();
}

void ColocarVentana(QWidget* ventana, QPoint pos)
{
    pos = DentroDePantalla(ventana, pos);
    PonerMarco(ventana, pos);
    if (ventana->isVisible() && EnPantalla(ventana))
        return;
    Colocador* c = ColocadorDe(ventana, false);
    if (!c) {
        c = new Colocador(ventana, false);
        ventana->installEventFilter(c);
    }
    c->pos = pos;
    // Placed from within its own show: kept there until it is on the screen.
    c->mostrando = ventana->isVisible();
}

void RecordarPosicion(QWidget* ventana)
{
    if (!ColocadorDe(ventana, true))
        ventana->installEventFilter(new Colocador(ventana, true));
}

void ProcesarMensajes()
{
    QApplication::processEvents();
}

void Esperar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(ms - t.elapsed() > 5 ? 5 : 1);
    }
}

} // namespace brovena
