// Program entry: the application object, the main window and the message loop.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "platform/BusSesion.h"
#include "platform/Memoria.h"
#include "platform/PrimerPintado.h"
#include "platform/ProgramDir.h"

#ifdef BROVENA_HAS_APP
#include "app/WinMain.h"
#endif

int main(int argc, char** argv)
{
    brovena::ConservarMemoriaLiberada();
    QApplication app(argc, argv);
    {
        // The accessibility bridge's one ask for the session bus, made here
        // where a missing bus is not started for it.
        brovena::SinArranqueBusSesion sin_bus;
        QAccessible::isActive();
    }
    brovena::AvisoPrimerPintado::Instalar(app);
    brovena::InicializarDirAplicacion();
#ifdef BROVENA_HAS_APP
    return brovena::WinMain(app);
#else
    try {
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("Brovena"));
        box.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QString(), QString::fromUtf8(e.what()));
        return 1;
    }
#endif
}
