/*
 * Keeps the windows alive during a wait while holding back the player's input. Empezar sets the
 * busy cursor and puts an event filter on the whole application, and Terminar undoes both. In
 * between, Atender shows the name of the wait, runs pending events and returns whether a stop was
 * pressed. The filter sets that answer in parada_ while those events are being delivered.
 * InstalarEsperaVentanas registers the one watcher, which belongs to the application object.
 */
#include "controls/EsperaVentanas.h"

#include "controls/VentanaEspera.h"
#include "platform/EsperaServicio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstring>

namespace brovena {
namespace {

constexpr const char* kParada = "brovenaParada";
// How long a named wait goes unshown: one that ends sooner only flickers.
constexpr std::chrono::milliseconds kAntesDeMostrar(300);

// Close is not listed because the filter treats it apart, by who asked for it.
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

// Climbs from the widget to its window, so a child of a marked widget counts as the stop. The
// nearest marked one decides: if it is disabled or hidden the result is null and its input is
// swallowed.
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
        // Cleared here and nowhere else, so a stop once pressed holds until the next wait begins.
        parada_ = false;
        inicio_ = std::chrono::steady_clock::now();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
    }

    // Override cursors stack, so each Empezar needs exactly one Terminar or the busy cursor stays.
    void Terminar() override
    {
        QuitarVentana();
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

    bool Atender() override
    {
        MostrarTarea();
        // Handles pending events for about 20 ms at most, so the caller gets control back soon
        // even when they keep coming.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        return parada_;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        // Only a close from the window system is held back; one the program itself asks for goes
        // through.
        const bool cierre = t == QEvent::Close && e->spontaneous();
        // Objects that are not widgets pass untouched, which also makes the cast below valid.
        if (!o->isWidgetType() || (!cierre && !EsEntrada(t)))
            return false;
        auto* w = static_cast<QWidget*>(o);
        // Message boxes keep working, so a question raised during the wait can be answered.
        if (qobject_cast<QMessageBox*>(w->window()))
            return false;
        if (!cierre && Parada(w)) {
            // The stop is taken where the button takes its click, so that its
            // own handler has run when the wait ends.
            if (t == QEvent::MouseButtonRelease && w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                parada_ = true;
            // Follows the keys that press a button: Space acts when released, Return and Enter
            // when pressed. The event is passed on in either case.
            if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
                const int k = static_cast<QKeyEvent*>(e)->key();
                if ((t == QEvent::KeyRelease && k == Qt::Key_Space) ||
                    (t == QEvent::KeyPress && (k == Qt::Key_Return || k == Qt::Key_Enter)))
                    parada_ = true;
            }
            return false;
        }
        // Ignoring matters for a close: left accepted, the window would close even though the
        // event was filtered.
        e->ignore();
        return true;
    }

private:
    // A named wait that lasts says what it waits for, over the window it
    // holds (the active one), without taking the focus from it.
    void MostrarTarea()
    {
        const char* tarea = TareaEnCurso();
        // Compares the text, not the pointer, so the same name held elsewhere does not make the
        // window flicker.
        if (ventana_ && (!tarea || std::strcmp(tarea, mostrada_) != 0))
            QuitarVentana();
        // Counted from Empezar, not from the name: if the name changes at 800 ms, the new window
        // appears in this same pass.
        if (!tarea || ventana_ || std::chrono::steady_clock::now() - inicio_ < kAntesDeMostrar)
            return;
        // A modal window comes first, as it is the one holding the player.
        QWidget* sobre = QApplication::activeModalWidget();
        if (!sobre)
            sobre = QApplication::activeWindow();
        ventana_ = new TFVentanaEspera(sobre, QString::fromLatin1(tarea));
        mostrada_ = tarea;
        ventana_->setAttribute(Qt::WA_ShowWithoutActivating);
        QRect zona = sobre ? sobre->frameGeometry() : QRect();
        // With no active window, or one without area, the notice is centred on the main screen.
        if (zona.isEmpty() && QGuiApplication::primaryScreen())
            zona = QGuiApplication::primaryScreen()->availableGeometry();
        QRect marco(QPoint(), ventana_->size());
        marco.moveCenter(zona.center());
        ventana_->move(marco.topLeft());
        ventana_->show();
    }

    // The QPointer turns null on deletion and deleting null does nothing, so this may be called
    // with no window up.
    void QuitarVentana() { delete ventana_.data(); }

    bool parada_ = false;
    std::chrono::steady_clock::time_point inicio_{};
    QPointer<TFVentanaEspera> ventana_;
    const char* mostrada_ = nullptr; // its name
};

} // namespace

void InstalarEsperaVentanas()
{
    static EsperaVentanas* vigia = nullptr;
    if (vigia || !qApp)
        return;
    vigia = new EsperaVentanas(qApp);
    PonerVigiaEspera(vigia);
    // The application emits destroyed before deleting its children, so the watcher is unregistered
    // while it still exists.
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
    // The search goes through all descendants, including those in child dialogs; comparing
    // window() leaves out buttons that belong to another window.
    for (auto* b : ventana->findChildren<QAbstractButton*>())
        if (b->property(kParada).toBool() && b->isEnabled() && b->isVisible() && b->window() == ventana) {
            b->click();
            return true;
        }
    return false;
}

} // namespace brovena
