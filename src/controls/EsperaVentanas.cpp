#include "controls/EsperaVentanas.h"

#include "platform/EsperaServicio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>

namespace brovena {
namespace {

constexpr const char* kParada = "brovenaParada";

bool EsEntrada(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

QWidget* Parada(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(kParada).toBool())
            return w->isEnabled() && w->isVisible() ? w : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

class EsperaVentanas final : public QObject, public VigiaEspera {
public:
    explicit EsperaVentanas(QObject* padre) : QObject(padre) {}

    void Empezar() override
    {
        parada_ = false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
    }

    void Terminar() override
    {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

    bool Atender() override
    {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        return parada_;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        const bool cierre = t == QEvent::Close && e->spontaneous();
        if (!o->isWidgetType() || (!cierre && !EsEntrada(t)))
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (qobject_cast<QMessageBox*>(w->window()))
            return false;
        if (!cierre && Parada(w)) {
            // The stop is taken where the button takes its click, so that its
            // own handler has run when the wait ends.
            if (t == QEvent::MouseButtonRelease && w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                parada_ = true;
            if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
                const int k = static_cast<QKeyEvent*>(e)->key();
                if ((t == QEvent::KeyRelease && k == Qt::Key_Space) ||
                    (t == QEvent::KeyPress && (k == Qt::Key_Return || k == Qt::Key_Enter)))
                    parada_ = true;
            }
            return false;
        }
        e->ignore();
        return true;
    }

private:
    bool parada_ = false;
};

} // namespace

void InstalarEsperaVentanas()
{
    static EsperaVentanas* vigia = nullptr;
    if (vigia || !qApp)
        return;
    vigia = new EsperaVentanas(qApp);
    PonerVigiaEspera(vigia);
    QObject::connect(qApp, &QObject::destroyed, [] {
        PonerVigiaEspera(nullptr);
        vigia = nullptr;
    });
}

void MarcarParada(QWidget* boton)
{
    if (boton)
        boton->setProperty(kParada, true);
}

bool PulsarParada(QWidget* ventana)
{
    if (!ventana)
        return false;
    for (auto* b : ventana->findChildren<QAbstractButton*>())
        if (b->property(kParada).toBool() && b->isEnabled() && b->isVisible() && b->window() == ventana) {
            b->click();
            return true;
        }
    return false;
}

} // namespace brovena
