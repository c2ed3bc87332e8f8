#include "app/WinMain.h"

#include "app/Arranque.h"
#include "app/CreaQuiniela.h"
#include "app/Transparencia.h"
#include "app/VentanasFiltros.h"
#include "comparison/VentanaComparativa.h"
#include "editor/calculation/CalculoQuin.h"
#include "controls/NotificadorCajas.h"
#include "editor/quiniela/FuentesEditor.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "editor/calculation/VentanaCocer.h"
#include "league/Clasificacion.h"
#include "model/ResultadosLiga.h"
#include "platform/Ajustes.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "platform/Notificador.h"
#include "platform/Settings.h"

#include "controls/CajaMensaje.h"
#include "controls/EsperaVentanas.h"
#include "controls/Estilo.h"
#include "controls/Gancho.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <clocale>
#include <exception>
#include <future>
#include <memory>

#include <pthread.h>
#include <sched.h>

namespace brovena {

namespace {
// The program speaks Spanish: Qt's own texts (the buttons of the message and
// question boxes, "Sí", "No", "Aceptar") come from Qt's Spanish translation.
void TraducirQt(QApplication& app)
{
    static QTranslator traductor;
    if (traductor.isEmpty() &&
        traductor.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traductor);
}

// The program's icon, drawn at the icon theme's sizes, for every window.
QIcon IconoPrograma()
{
    QIcon icono;
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString ruta = QString::fromStdString(RutaPrograma("Img/Brovena-" + std::to_string(n) + ".png"));
        const QPixmap px(ruta);
        if (!px.isNull())
            icono.addPixmap(px);
    }
    return icono;
}

// Every top-level window carries the program's icon (a missing picture
// leaves the desktop's own); a window already shown takes it then.
void PonerIconoPrograma(QApplication& app)
{
    if (const QIcon icono = IconoPrograma(); !icono.isNull())
        app.setWindowIcon(icono);
}

// All of PrepararAplicacion but the icon.
void PrepararAspecto(QApplication& app)
{
    // A window's title is its own caption ("APUESTA", not "APUESTA — Brovena":
    // no display name is set, which the platform would add to every title);
    // a window without a caption shows the program's name (main.cpp).
    TraducirQt(app);
    PonerEstiloPrograma(app);
    MantenerVentanasEnPantalla();
    // A wait on the service keeps the windows painted, with the busy cursor.
    InstalarEsperaVentanas();
}
} // namespace

void PrepararAplicacion(QApplication& app)
{
    PonerIconoPrograma(app);
    PrepararAspecto(app);
}

void MostrarFalloPrograma(QApplication& app, const std::string& texto)
{
    // It may come before anything else of the program: the box then has
    // what every later one has, Qt's texts in Spanish and the program's icon.
    if (app.windowIcon().isNull())
        PonerIconoPrograma(app);
    PrepararAspecto(app);
    CajaMensaje box(QMessageBox::Critical, QString(), QString::fromStdString(texto), QMessageBox::Ok);
    box.exec();
}

int WinMain(QApplication& app, const std::function<std::unique_ptr<TFCrearQuiniela>()>& crear)
{
    // Our readers hand the C library numbers with '.' before the decimals;
    // the application object has set the system's locale, which may want ','.
    std::setlocale(LC_NUMERIC, "C");
    try {
        app.setQuitOnLastWindowClosed(false);
        // The icon's eight pictures are read once the main window is painted
        // (the window takes the icon then), or before a message that comes
        // first.
        PrepararAspecto(app);
        auto poner_icono = [&app] {
            if (app.windowIcon().isNull())
                PonerIconoPrograma(app);
        };
        HacerTrasPintado(poner_icono);
        // A settings file that cannot be read (a FIFO, a folder ...) is left
        // alone: the run starts with the first values, as a first start.
        const std::string ilegible = ApartarAjustesIlegibles();
        // A first start makes the settings key with its first values.
        CrearAjustesIniciales();
        // Where no key can be made or opened the prices still are those of
        // a first start; there, and where the file cannot be written, nothing
        // set during the run is kept. The player is told once.
        const std::string aviso_ajustes = AvisoAjustes(ilegible);
        // What saves killed half way left goes, beside the start-up; it is
        // waited for when the program ends.
        // It runs at idle priority: it never takes the processor from the
        // main window's start.
        auto huerfanos = std::async(std::launch::async, [] {
            const sched_param prioridad{};
            ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &prioridad);
            return BorrarTemporalesDelPrograma();
        });
        // Messages and questions of the logic go to message boxes.
        NotificadorCajas cajas;
        PonerNotificador(&cajas);
        struct Quitar {
            ~Quitar() { PonerNotificador(nullptr); }
        } quitar;
        if (!aviso_ajustes.empty()) {
            poner_icono();
            MostrarError(aviso_ajustes);
        }
        // The player's folder tells the typed results of a season's base
        // from those that came by the season's league files.
        PonerResultadosSegunLiga(&ResultadosSegunLiga);
        // The overlay's jobs and the sign-up dialog for the windows below.
        PonerAbridoresTrabajo();
        // The bet editor's scrutiny.
        CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
        // Its generation and filtering, one calculation per editor.
        CosturasCubrirQuin::Programa().nuevoCalculo = [] { return std::make_shared<CalculoQuin>(); };
        // Its filter editor and filter-set dialog.
        PonerVentanasFiltros();
        // Its percentage sources and sign assignment.
        CosturasCubrirQuin::Programa().fuentes = std::make_shared<FuentesEditor>();
        // The standings windows the comparison window's league images open.
        TFComparativa::AbrirClasificacion() = &TFClasif::Abrir;
        // Its reduction search window.
        PonerVentanasCocer(VentanasCalculoQuin::Programa());
        std::unique_ptr<TFCrearQuiniela> principal = crear ? crear() : std::make_unique<TFCrearQuiniela>();
        // The odds viewer, the operator's percentages viewer and the season
        // report viewer are created here, hidden, as their windows are added.
        QObject::connect(principal.get(), &QObject::destroyed, &app, &QApplication::quit);
        principal->setAttribute(Qt::WA_QuitOnClose, false);
        struct AlCerrar : QObject {
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Close)
                    QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
                return false;
            }
        } al_cerrar;
        principal->installEventFilter(&al_cerrar);
        principal->show();
        const int r = app.exec();
        principal->removeEventFilter(&al_cerrar);
        principal.reset();
        return r;
    } catch (const std::exception& e) {
        MostrarFalloPrograma(app, e.what());
    } catch (...) {
        MostrarFalloPrograma(app, std::string());
    }
    return 0;
}

} // namespace brovena
