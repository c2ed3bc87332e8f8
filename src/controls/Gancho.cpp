#include "controls/Gancho.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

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
        if (o == ventana && !moviendo && (e->type() == QEvent::Move || e->type() == QEvent::Show) &&
            ventana->pos() != pos) {
            moviendo = true;
            ventana->move(pos);
            moviendo = false;
        }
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
    return [permitir = std::move(permitir), derecho](QObject*, QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto b = static_cast<QMouseEvent*>(e)->button();
        const bool tratado = b == Qt::LeftButton || (derecho && b == Qt::RightButton);
        return tratado && !permitir();
    };
}

void FijarPosicion(QWidget* ventana, QPoint pos)
{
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
