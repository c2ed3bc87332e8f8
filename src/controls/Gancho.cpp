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
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!gancho)
            return false;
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
    Fijador(QWidget* w, QPoint p) : QObject(w), ventana(w), pos(p) {}
    QWidget* ventana;
    QPoint pos;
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

// The place as the frame's, to the widget and to its window: a window
// manager keeps such a place (and only such a one) for the frame it adds.
void PonerMarco(QWidget* ventana, QPoint p)
{
    ventana->move(p);
    if (QWindow* w = ventana->windowHandle())
        w->setFramePosition(p);
}

// Gives the place again as the window is shown (the show event comes before
// the window is mapped), once.
class Colocador : public QObject {
public:
    Colocador(QWidget* w, QPoint p) : QObject(w), ventana(w), pos(p) {}
    QWidget* ventana;
    QPoint pos;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == ventana && e->type() == QEvent::Show && !e->spontaneous()) {
            PonerMarco(ventana, pos);
            deleteLater();
            ventana->removeEventFilter(this);
        }
        return false;
    }
};

class Recordador : public QObject {
public:
    explicit Recordador(QWidget* w) : QObject(w), ventana(w) {}
    QWidget* ventana;
    std::optional<QPoint> pos; // where it stood when the program hid it
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != ventana || e->spontaneous())
            return false;
        if (e->type() == QEvent::Hide && ventana->testAttribute(Qt::WA_WState_Created)) {
            pos = ventana->pos();
        } else if (e->type() == QEvent::Show && pos) {
            // (The show event comes before the window is mapped.) The place
            // is given as the program's own, also when it has not changed:
            // only such a place is kept by a window manager.
            const QPoint p = *pos;
            pos.reset();
            PonerMarco(ventana, p);
        }
        return false;
    }
};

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
        const QPoint p = DentroDePantalla(w, w->pos());
        if (p != w->pos())
            w->move(p);
        return false;
    }
};

} // namespace

void PonerGanchoAplicacion(GanchoAplicacion gancho)
{
    if (auto* f = Filtro())
        f->gancho = std::move(gancho);
}

void QuitarGanchoAplicacion()
{
    if (auto* f = Filtro())
        f->gancho = nullptr;
}

bool HayGanchoAplicacion()
{
    auto* f = Filtro();
    return f && static_cast<bool>(f->gancho);
}

GanchoAplicacion FiltroClics(std::function<bool()> permitir, bool derecho)
{
    return [permitir = std::move(permitir), derecho](QObject* o, QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto b = static_cast<QMouseEvent*>(e)->button();
        const bool tratado = b == Qt::LeftButton || (derecho && b == Qt::RightButton);
        if (!tratado || permitir())
            return false;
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
    pos = DentroDePantalla(ventana, pos);
    for (QObject* o : ventana->children()) {
        if (auto* viejo = dynamic_cast<Fijador*>(o)) {
            viejo->pos = pos;
            ventana->move(pos);
            return;
        }
    }
    auto* f = new Fijador(ventana, pos);
    ventana->installEventFilter(f);
    ventana->move(pos);
}

QRect MarcoVentana(const QWidget* ventana)
{
    const QWindow* w = ventana->windowHandle();
    return w && ventana->isVisible() ? w->frameGeometry() : ventana->frameGeometry();
}

void ColocarVentana(QWidget* ventana, QPoint pos)
{
    pos = DentroDePantalla(ventana, pos);
    PonerMarco(ventana, pos);
    if (ventana->isVisible())
        return;
    for (QObject* o : ventana->children())
        if (auto* viejo = dynamic_cast<Colocador*>(o)) {
            viejo->pos = pos;
            return;
        }
    ventana->installEventFilter(new Colocador(ventana, pos));
}

void RecordarPosicion(QWidget* ventana)
{
    for (QObject* o : ventana->children())
        if (dynamic_cast<Recordador*>(o))
            return;
    ventana->installEventFilter(new Recordador(ventana));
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
