// Program entry: the application object, the main window and the message loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "platform/ProgramDir.h"

#ifdef BROVENA_HAS_APP
#include "app/WinMain.h"
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
