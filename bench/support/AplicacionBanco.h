#pragma once
// The one application object of a benchmark program (a QApplication for the
// programs that show windows, offscreen unless the caller's environment names
// a platform; a QCoreApplication for the headless ones), made on first use and
// deleted when the benchmarks are done.
#include "support/Cierre.h"

#include <QByteArray>
#include <QCoreApplication>

namespace brovena::banco {

template <class A> A& AplicacionDe()
{
    static int argc = 1;
    static char nombre[] = "bench";
    static char* argv[] = {nombre, nullptr};
    static A* app = nullptr;
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new A(argc, argv);
        AlTerminar([] {
            delete app;
            app = nullptr;
        });
    }
    return *app;
}

} // namespace brovena::banco

#if __has_include(<QApplication>)
#include <QApplication>

namespace brovena::banco {

inline QApplication& Aplicacion()
{
    return AplicacionDe<QApplication>();
}

} // namespace brovena::banco
#endif
