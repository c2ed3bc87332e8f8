// Program entry: the application object, the program's folders and the one
// program on the player's folder, the main window and the message loop.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <exception>

#include "controls/CajaMensaje.h"
#include "controls/FuentePrograma.h"
#include "platform/Archivos.h"
#include "platform/BusSesion.h"
#include "platform/CarpetaJugador.h"
#include "platform/InstanciaUnica.h"
#include "platform/Memoria.h"
#include "platform/PrimerPintado.h"
#include "platform/ProgramDir.h"

#ifdef BROVENA_HAS_APP
#include "app/Arranque.h"
#include "app/WinMain.h"
#endif

#ifndef BROVENA_ID_ESCRITORIO
#define BROVENA_ID_ESCRITORIO "brovena"
#endif

namespace {

// The window a later start asks for: the one the player works in (a modal
// editor or dialog over the main window), restored and raised.
void TraerAlFrente()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && (t->windowType() == Qt::Window || t->windowType() == Qt::Dialog)) {
                w = t;
                break;
            }
    if (!w)
        return;
    if (w->isMinimized())
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

void MostrarFallo(const std::string& texto)
{
#ifdef BROVENA_HAS_APP
    brovena::MostrarFalloPrograma(*qApp, texto);
#else
    brovena::CajaMensaje box(QMessageBox::Critical, QStringLiteral("Brovena"), QString::fromStdString(texto),
                             QMessageBox::Ok);
    box.exec();
#endif
}

} // namespace

int main(int argc, char** argv)
{
    brovena::ConservarMemoriaLiberada();
    QApplication app(argc, argv);
    // Every window, the first message box too, in the program's own letters.
    brovena::PonerFuentePrograma(app);
    // The class every window carries (WM_CLASS "brovena", "Brovena"), which
    // the desktop entry names, and the entry itself.
    QApplication::setApplicationName(QStringLiteral("Brovena"));
    QGuiApplication::setDesktopFileName(QStringLiteral(BROVENA_ID_ESCRITORIO));
    {
        // The accessibility bridge's one ask for the session bus, made here
        // where a missing bus is not started for it.
        brovena::SinArranqueBusSesion sin_bus;
        QAccessible::isActive();
    }
    brovena::AvisoPrimerPintado::Instalar(app);
    brovena::InicializarDirAplicacion();
    const brovena::CarpetasPrograma carpetas = brovena::CarpetasActuales();
    const std::string jugador = carpetas.jugador.substr(0, carpetas.jugador.size() - 1);
    if (!brovena::CrearCarpetas(jugador)) {
        MostrarFallo("No se puede crear la carpeta de datos " + jugador + ": " + brovena::CausaFallo(errno) +
                     ". Brovena no puede guardar apuestas sin ella..");
        return 1;
    }
    // One program on the player's folder: a later start hands over to it.
    brovena::InstanciaUnica instancia(jugador);
    if (instancia.EstadoInicio() == brovena::InstanciaUnica::Estado::OtraAbierta) {
        std::fprintf(stderr, "%s\n", instancia.TextoOtraAbierta().c_str());
        return 0;
    }
    instancia.AlPedirFrente(&TraerAlFrente);
    // What ships for the player, and what an earlier version kept in its
    // build folder, comes into the player's folder once the main window is on
    // screen; a copy that fails is told then, and the program runs on what
    // is there.
#ifdef BROVENA_HAS_APP
    brovena::PrepararCarpetaTrasPintado(carpetas);
    return brovena::WinMain(app);
#else
    if (const brovena::PreparacionCarpeta p = brovena::PrepararCarpetaJugador(carpetas); !p.bien)
        MostrarFallo(p.error);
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
