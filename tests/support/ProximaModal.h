#pragma once
// The modal window a command opens, driven once it is up: the action is
// queued before the command runs and finds the window on the first turn of
// its event loop.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace brovena::prueba {

// Runs accion on the modal window of class T that the next command opens;
// abierta tells whether one opened. A window the action left open is closed,
// so a failed check cannot leave its loop running.
template <class T> void EnLaProximaModal(std::function<void(T&)> accion, bool& abierta)
{
    abierta = false;
    QTimer::singleShot(0, [&abierta, accion] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        abierta = w != nullptr;
        if (w)
            accion(*w);
        if (w && w->isVisible())
            w->done(2);
    });
}

} // namespace brovena::prueba
