// Program entry: the command line, the application object, the program's
// folders and the one program on the player's folder, the main window and
// the message loop.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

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

constexpr const char* kUso = "Uso: brovena [--help | --version]\n";
constexpr const char* kAyuda =
    "\n"
    "Brovena, para la Quiniela y el Quinigol: pronosticos, apuestas, filtros,\n"
    "boletos y escrutinio. Sin opciones abre su ventana con la carpeta de datos\n"
    "del jugador, $XDG_DATA_HOME/Brovena (~/.local/share/Brovena sin XDG_DATA_HOME),\n"
    "o la que nombre la variable BROVENA_DATOS.\n"
    "Si ya esta abierto con esa carpeta, trae su ventana al frente.\n"
    "\n"
    "  -h, --help     muestra esta ayuda y termina\n"
    "  --version      muestra la version y termina\n"
    "\n"
    "Toma tambien las opciones de Qt de todo programa de Qt (-platform, -display,\n"
    "-geometry, -style ...). Cualquier otra cosa en la orden es un error.\n";

// Qt's own options, which every Qt program takes and Qt reads and removes
// (with one dash or two): those followed by their value, those that stand
// alone, and those whose value may also come after "=".
constexpr std::string_view kQtConValor[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowicon",
    "icon",     "qwindowtitle",       "title",         "session", "display",        "name",     "style",
    "stylesheet", "qmljsdebugger"};
constexpr std::string_view kQtSolas[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
constexpr std::string_view kQtConIgual[] = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool Entre(std::string_view a, const std::string_view (&lista)[N])
{
    return std::find(std::begin(lista), std::end(lista), a) != std::end(lista);
}

// What the command line asks that is answered on the terminal, before any
// window, folder or lock: the help and the version (status 0), and anything
// that is neither one of them nor an option of Qt's (status 2, with the
// usage line); nothing (the program runs) otherwise.
std::optional<int> ContestarOrdenes(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUso, stdout);
            std::fputs(kAyuda, stdout);
            return 0;
        }
        if (a == "--version") {
            std::puts("Brovena " BROVENA_VERSION);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::string_view opcion = a.substr(0, 2) == "--" ? a.substr(2) : a.substr(0, 1) == "-" ? a.substr(1) : "";
        const std::size_t igual = opcion.find('=');
        std::string error;
        if (opcion.empty())
            error = "brovena: no se esperaba \"" + std::string(a) + "\"";
        else if (igual != std::string_view::npos && Entre(opcion.substr(0, igual), kQtConIgual))
            continue;
        else if (Entre(opcion, kQtSolas))
            continue;
        else if (Entre(opcion, kQtConValor) && i + 1 < argc) {
            ++i;
            continue;
        } else if (Entre(opcion, kQtConValor))
            error = "brovena: falta el valor de la opcion " + std::string(a);
        else
            error = "brovena: opcion desconocida " + std::string(a);
        std::fprintf(stderr, "%s\n%sPruebe \"brovena --help\".\n", error.c_str(), kUso);
        return 2;
    }
    return std::nullopt;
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
    if (const std::optional<int> fin = ContestarOrdenes(argc, argv))
        return *fin;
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
    // A folder that cannot be made or written ends the start, as told on the
    // terminal and in the box: the program would show a window with nothing
    // it could keep.
    const auto inutilizable = [&jugador] {
        const std::string fallo = brovena::ComprobarCarpetaJugador(jugador);
        if (fallo.empty())
            return false;
        std::fprintf(stderr, "%s\n", fallo.c_str());
        MostrarFallo(fallo);
        return true;
    };
    if (!brovena::CrearCarpetas(jugador) && inutilizable())
        return 1;
    // One program on the player's folder: a later start hands over to it.
    // Where the folder cannot be locked the program does not run unlocked.
    brovena::InstanciaUnica instancia(jugador);
    switch (instancia.EstadoInicio()) {
    case brovena::InstanciaUnica::Estado::Primera:
        if (inutilizable())
            return 1;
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
