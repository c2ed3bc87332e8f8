// Program entry: the command line, the application object, the program's
// folders and the one program on the player's folder, the main window and
// the message loop.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>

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
#ifndef BROVENA_VERSION
#define BROVENA_VERSION "0"
#endif

namespace {

constexpr const char* kAyuda =
    "Uso: brovena [--help | --version]\n"
    "\n"
    "Brovena, para la Quiniela y el Quinigol: pronosticos, apuestas, filtros,\n"
    "boletos y escrutinio. Sin opciones abre su ventana con la carpeta de datos\n"
    "del jugador, ~/.local/share/Brovena, o la que nombre la variable BROVENA_DATOS.\n"
    "Si ya esta abierto con esa carpeta, trae su ventana al frente.\n"
    "\n"
    "  -h, --help     muestra esta ayuda y termina\n"
    "  --version      muestra la version y termina\n";

// What the command line asks that is answered on the terminal, before any
// window, folder or lock: true when it was (the program then ends).
bool ContestarOrdenes(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kAyuda, stdout);
            return true;
        }
        if (a == "--version") {
            std::puts("Brovena " BROVENA_VERSION);
            return true;
        }
    }
    return false;
}

// The window a later start asks for: the one the player works in (a modal
// editor or dialog over the main window), restored and raised; false when
// there is none (the program is ending).
bool TraerAlFrente()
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
        return false;
    if (w->isMinimized())
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
    return true;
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
    if (ContestarOrdenes(argc, argv))
        return 0;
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
    // Where the folder cannot be locked the program does not run unlocked.
    brovena::InstanciaUnica instancia(jugador);
    switch (instancia.EstadoInicio()) {
    case brovena::InstanciaUnica::Estado::Primera:
        break;
    case brovena::InstanciaUnica::Estado::OtraAbierta:
        std::fprintf(stderr, "%s\n", instancia.Texto().c_str());
        return 0;
    case brovena::InstanciaUnica::Estado::SinCerrojo:
        std::fprintf(stderr, "%s\n", instancia.Texto().c_str());
        MostrarFallo(instancia.Texto());
        return 1;
    }
    instancia.AlPedirFrente(&TraerAlFrente);
    // Once the main window has closed the program is ending: a later start
    // waits for it to end and runs, rather than hand over to it.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instancia, &brovena::InstanciaUnica::Dejar);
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
