#pragma once
// The one application object of a benchmark that shows windows: offscreen
// unless the caller's environment names a platform.
#include <QApplication>
#include <QByteArray>

namespace brovena::banco {

inline QApplication& Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "bench";
    static char* argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

} // namespace brovena::banco
