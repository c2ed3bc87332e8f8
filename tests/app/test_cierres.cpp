// The main window's close box (the title bar's X, clicked through the window
// manager) while another window of the program holds it: Qt drops the close
// of a window that a modal one blocks, so here the program hears it from the
// window system. A wait on a silent service (the start-up's, Pronosticar's
// in both games) ends at once and the program closes, with no window or
// message after the wait; over the season report viewer (it only shows) the
// viewer and the program close. Real X input on a display of the test's own
// (Xvfb with openbox); the tests skip where those are not installed.
#include "app/Actualizar.h"
#include "app/Comodin.h"
#include "app/CreaQuiniela.h"
#include "app/EsperaDatos.h"
#include "app/Transparencia.h"
#include "app/WinMain.h"
#include "controls/NotificadorCajas.h"
#include "editor/FixturasQuiniGol.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "forecast/GeneraPrns.h"
#include "platform/Ajustes.h"
#include "platform/Notificador.h"
#include "platform/Red.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "scrutiny/InformeG.h"
#include "service/ServicioPrueba.h"
#include "support/EntradaX.h"
#include "support/Entorno.h"
#include "support/Esperas.h"
#include "support/FixturaJornada.h"
#include "support/Lanzado.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

EntradaX& Entrada() { return EntradaComun(); }

// Windows that should not open, each noted and closed while it lives, so
// that the step that opened it ends: cerrar closes the one that is up, and
// says whether there was one.
class Abiertas : public QObject {
public:
    explicit Abiertas(std::function<bool()> cerrar)
    {
        connect(&t_, &QTimer::timeout, this, [this, cerrar] { veces += cerrar() ? 1 : 0; });
        t_.start(20);
    }
    int veces = 0;

private:
    QTimer t_;
};

// The main window has been asked to close and has closed.
struct Cierre : QObject {
    bool cerrada = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close && e->isAccepted())
            cerrada = true;
        return false;
    }
};

class Cierres : public ConEntorno {
protected:
    void SetUp() override
    {
        ExigirEntradaX(pantalla);
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepararAplicacion(*static_cast<QApplication*>(QCoreApplication::instance()));
        PonerNotificador(&cajas_);
        preparado_ = true;
    }
    void TearDown() override
    {
        if (!preparado_)
            return;
        PonerNotificador(nullptr);
    }

    NotificadorCajas cajas_;
    bool preparado_ = false;
};

// The title bar's X of the main window during the start-up's wait on a
// service that never answers: the wait ends then (its bound here is 20 s,
// the close comes well before) and the program closes after it, showing no
// server message that was pending.
TEST_F(Cierres, ElAspaDuranteLaEsperaDelArranqueTerminaLaEsperaYCierra)
{
    for (const bool mensaje : {false, true}) {
        SCOPED_TRACE(mensaje ? "a server message pending" : "no server message");
        ServicioPrueba servicio;
        entorno.CrearRegistro();
        servicio.EscribirAjustes();
        {
            Registro r(true);
            r.EscribirCadena("Temp", "24");
            r.EscribirBool("Virgen", false);
            r.EscribirBool("Mensaje", mensaje);
            r.EscribirBool("Comodin", false);
            r.EscribirCadena("TextoL1", "Hay una version nueva");
            r.Sincronizar();
        }
        servicio.Configurar(R"({"mudo": true})");
        const LimitesRed antes = LimitesActuales();
        LimitesActuales().arranque = 20000;
        RelojPrueba reloj;
        TFTransparencia::RelojActualizar = &reloj;
        Abiertas mensajes([] {
            auto* m = qobject_cast<TFComodin*>(QApplication::activeModalWidget());
            if (m)
                m->done(0);
            return m != nullptr;
        });
        {
            TFCrearQuiniela ventana(nullptr, &reloj);
            Cierre cierre;
            ventana.installEventFilter(&cierre);
            // The start-up runs in the update window's own loop: what is seen
            // there is looked at from a timer.
            QPointer<TFActualizar> actualizar;
            bool pulsada = false, esperaba = false;
            QElapsedTimer desde;
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (pulsada)
                    return;
                actualizar = ventana.findChild<TFActualizar*>();
                if (actualizar && actualizar->isVisible() && !actualizar->Timer1->isActive() &&
                    !Entrada().Marco(&ventana).isEmpty()) {
                    pulsada = true;
                    esperaba = actualizar->PBTemp->maximum() == 0; // the busy bar of a wait
                    desde.start();
                    Entrada().CerrarPorTitulo(&ventana);
                }
            });
            vigia.start(20);
            ventana.show();
            EXPECT_TRUE(Hasta([&] { return cierre.cerrada; }, 30)) << "the program stayed open";
            vigia.stop();
            ASSERT_TRUE(pulsada) << "no update window waiting over the main window";
            EXPECT_TRUE(esperaba);
            EXPECT_LT(desde.elapsed(), 10000) << "the wait ran on";
            EXPECT_FALSE(ventana.isVisible());
            EXPECT_TRUE(!actualizar || !actualizar->isVisible()) << "the wait did not end";
            ventana.removeEventFilter(&cierre);
        }
        EXPECT_EQ(mensajes.veces, 0) << "a message came after the close";
        TFTransparencia::RelojActualizar = nullptr;
        LimitesActuales() = antes;
        servicio.Configurar(R"({"mudo": false})");
    }
}

// The title bar's X of the main window while Pronosticar waits for the
// odds request and the users' forecasts of a service that never answers
// (its bound here 20 s), in both games: the wait ends then, no editor opens
// and the program closes, without waiting out the service when it goes.
TEST_F(Cierres, ElAspaDuranteLaEsperaDePronosticarCierraSinAbrirElEditor)
{
    for (const bool quiniela : {true, false}) {
        SCOPED_TRACE(quiniela ? "Quiniela" : "Quinigol");
        ServicioPrueba servicio;
        TemporadaQuiniGolEnLinea(entorno, servicio);
        entorno.Escribir("Dat/T24/Qu2401.prq", ArchivoJornada(FilasSimples()));
        const LimitesRed antes = LimitesActuales();
        LimitesActuales().arranque = 20000;
        RelojPrueba reloj;
        // An editor is left as the player leaves it.
        Abiertas editores([] {
            QWidget* m = QApplication::activeModalWidget();
            const auto salir = [](auto* e) {
                e->Nucleo().BtSalirClick();
                e->Sincronizar();
                e->done(e->Nucleo().ResultadoModal);
                return true;
            };
            if (auto* q = qobject_cast<TFCubrirQuin*>(m))
                return salir(q);
            if (auto* g = qobject_cast<TFCubrirQuiniG*>(m))
                return salir(g);
            return false;
        });
        QElapsedTimer desde;
        {
            TFCrearQuiniela ventana(nullptr, &reloj);
            ventana.ArranqueHecho = 1;
            ventana.RefrescarTemporada();
            ventana.show();
            ASSERT_TRUE(EsperarColocada(&ventana));
            QToolButton* juego = quiniela ? ventana.BotQuiniela : ventana.BotQuiniGol;
            EXPECT_TRUE(Entrada().Clic(juego));
            ASSERT_EQ(ventana.ModoQuiniela, quiniela ? 1 : 0);
            ventana.PesosDesactivados = 1; // no forecast job: the wait, then the editor
            ASSERT_TRUE(ventana.BotPronosticar->isEnabled());
            servicio.Configurar(R"({"mudo": true})");
            Cierre cierre;
            ventana.installEventFilter(&cierre);
            bool pulsada = false;
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                auto* espera = ventana.findChild<TFEsperaDatos*>();
                if (!pulsada && espera && espera->isVisible() && !Entrada().Marco(espera).isEmpty()) {
                    pulsada = true;
                    desde.start();
                    Entrada().CerrarPorTitulo(&ventana);
                }
            });
            vigia.start(20);
            QToolButton* b = ventana.BotPronosticar;
            Entrada().Clic(b);
            EXPECT_TRUE(Hasta([&] { return cierre.cerrada; }, 30)) << "the program stayed open";
            vigia.stop();
            ASSERT_TRUE(pulsada) << "Pronosticar never waited for the service";
            EXPECT_LT(desde.elapsed(), 10000) << "the wait ran on";
            EXPECT_FALSE(ventana.isVisible());
            ventana.removeEventFilter(&cierre);
        }
        EXPECT_LT(desde.elapsed(), 10000) << "the window's end waited out the service";
        EXPECT_EQ(editores.veces, 0) << "the editor opened after the close";
        LimitesActuales() = antes;
        servicio.Configurar(R"({"mudo": false})");
    }
}

// The title bar's X of the main window while the program works out its own
// forecast, the first step of every Pronosticar, in both games (offline, the
// demo data and its weights): the forecast stops, no editor opens and the
// program closes; the forecast window's Cancelar, which is its downloads',
// stays grey throughout.
TEST_F(Cierres, ElAspaDuranteElPronosticoDelProgramaCierraSinAbrirElEditor)
{
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    entorno.CrearRegistroDeTemporada("25");
    PonerPruebaConexion([] { return false; });
    PonerAbridoresTrabajo(); // the forecast window, as the program opens it
    for (const bool quiniela : {true, false}) {
        SCOPED_TRACE(quiniela ? "Quiniela" : "Quinigol");
        Abiertas editores([] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* q = qobject_cast<TFCubrirQuin*>(m))
                q->done(2);
            if (auto* g = qobject_cast<TFCubrirQuiniG*>(m))
                g->done(2);
            return qobject_cast<TFCubrirQuin*>(m) || qobject_cast<TFCubrirQuiniG*>(m);
        });
        TFCrearQuiniela ventana;
        ventana.ArranqueHecho = 1;
        ventana.RefrescarTemporada();
        ventana.show();
        ASSERT_TRUE(EsperarColocada(&ventana));
        if (!quiniela)
            EXPECT_TRUE(Entrada().Clic(ventana.BotQuiniGol));
        ASSERT_EQ(ventana.ModoQuiniela, quiniela ? 1 : 0);
        EXPECT_TRUE(Entrada().Clic(ventana.RAct));
        ASSERT_TRUE(ventana.BotPronosticar->isEnabled());
        Cierre cierre;
        ventana.installEventFilter(&cierre);
        bool pulsada = false, cancelar = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* g = qobject_cast<TFGeneraPrns*>(QApplication::activeModalWidget());
            if (!g)
                return;
            cancelar = cancelar || g->BSalir->isEnabled();
            if (!pulsada && g->Nucleo().BarraVisible && !Entrada().Marco(g).isEmpty()) {
                pulsada = true;
                Entrada().CerrarPorTitulo(&ventana);
            }
        });
        vigia.start(10);
        Entrada().Clic(ventana.BotPronosticar);
        EXPECT_TRUE(Hasta([&] { return cierre.cerrada; }, 30)) << "the program stayed open";
        vigia.stop();
        ASSERT_TRUE(pulsada) << "the forecast window never worked";
        EXPECT_FALSE(cancelar) << "Cancelar was on during the forecast";
        EXPECT_FALSE(ventana.isVisible());
        EXPECT_EQ(editores.veces, 0) << "the editor opened after the close";
        ventana.removeEventFilter(&cierre);
    }
    TFTransparencia::AbrirGeneradorPronostico = nullptr;
    PonerPruebaConexion(nullptr);
}

// The title bar's X of the main window while the season report viewer is
// open over it: the viewer closes (it changes nothing) and so does the program.
TEST_F(Cierres, ElAspaSobreElInformeCierraElVisorYElPrograma)
{
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    entorno.CrearRegistro();
    {
        Registro r(true);
        r.EscribirCadena("Temp", "25");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
    }
    PonerPruebaConexion([] { return false; });
    auto ventana = std::make_unique<TFCrearQuiniela>();
    ventana->ArranqueHecho = 1;
    Cierre cierre;
    ventana->installEventFilter(&cierre);
    ventana->show();
    ASSERT_TRUE(EsperarColocada(ventana.get()));
    ventana->RefrescarTemporada();
    // As the pointer resting on Escrutinio shows it.
    ventana->ToolBarMas->show();
    ventana->ToolBarMas->raise();
    bool abierto = false, quedo = false;
    QElapsedTimer desde;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* visor = qobject_cast<TFINforme*>(QApplication::activeModalWidget());
        if (!abierto && visor && !Entrada().Marco(visor).isEmpty()) {
            abierto = true;
            desde.start();
            Entrada().CerrarPorTitulo(ventana.get());
        } else if (abierto && visor && desde.elapsed() > 10000) {
            quedo = true; // the X did nothing: the test ends the viewer itself
            visor->done(0);
        }
    });
    vigia.start(20);
    ASSERT_TRUE(Hasta([&] { return !Entrada().Marco(ventana->BotIfor).isEmpty() || ventana->BotIfor->isVisible(); }, 10));
    Entrada().Clic(ventana->BotIfor);
    EXPECT_TRUE(Hasta([&] { return cierre.cerrada; }, 20)) << "the main window's X did nothing";
    vigia.stop();
    EXPECT_TRUE(abierto) << "the report viewer never opened";
    EXPECT_FALSE(quedo) << "the viewer stayed open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TFINforme*>(w) && w->isVisible()) << "the viewer stayed open";
    EXPECT_FALSE(ventana->isVisible());
    ventana->removeEventFilter(&cierre);
    ventana.reset();
    PonerPruebaConexion(nullptr);
}

// The program started again right after its window went by the title bar's
// X in its first moments, while the process still ends (its exchange with a
// silent web host under way): the start shows the program's window, its
// own once the first program is gone, and never ends with nothing open.
TEST_F(Cierres, UnArranqueTrasElAspaDeLosPrimerosMomentosAbreLaVentana)
{
    // The build's program as installed in a folder of the test's own, with
    // what the build ships beside it (nothing of a player's).
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    QTemporaryDir otra;
    const std::string c = otra.path().toStdString() + "/";
    std::filesystem::create_directories(c + "bin");
    std::filesystem::create_directories(c + "share");
    std::filesystem::create_directories(c + "casa");
    std::filesystem::create_directory_symlink(entorno.Carpeta(), c + "share/brovena");
    const std::string programa = c + "bin/brovena";
    std::error_code ec;
    std::filesystem::create_hard_link(std::string(BROVENA_PROGRAM_DIR) + "/brovena", programa, ec);
    if (ec)
        std::filesystem::copy_file(std::string(BROVENA_PROGRAM_DIR) + "/brovena", programa);
    ServicioPrueba servicio;
    entorno.CrearRegistro();
    {
        Registro r(true);
        r.EscribirCadena("Temp", "25");
        r.EscribirBool("Virgen", false);
        r.EscribirBool("Mensaje", false);
        r.EscribirCadena(ajustes::AnfitrionWeb, servicio.AnfitrionWeb());
        r.Sincronizar();
    }
    servicio.Configurar(R"({"mudo": true})");
    const std::vector<std::string> variables{"HOME=" + c + "casa",
                                             "PATH=/usr/bin:/bin",
                                             "LC_ALL=C.UTF-8",
                                             "QT_QPA_PLATFORM=xcb",
                                             "DISPLAY=" + pantalla.Nombre(),
                                             std::string("TMPDIR=") + std::getenv("TMPDIR"),
                                             "BROVENA_DATOS=" + c + "jugador",
                                             "BROVENA_SETTINGS=" + entorno.ArchivoRegistro()};
    VigiaMapeadas mapeadas;
    ProgramaLanzado primero(programa, {}, variables, c + "primero.salida", c + "primero.errores");
    ASSERT_TRUE(primero.Pinto(120)) << "the program showed no window: " << primero.Errores();
    // Its main window, as the window manager framed it: the one frame shown.
    VigiaMapeadas::Vista principal{};
    ASSERT_TRUE(Hasta(
        [&] {
            for (const VigiaMapeadas::Vista& v : mapeadas.Vistas())
                if (VisibleX(v.marco_id))
                    principal = v;
            return principal.marco_id != 0;
        },
        30));
    Entrada().CerrarPorTitulo(principal.marco);
    ASSERT_TRUE(Hasta([&] { return !VisibleX(principal.marco_id); }, 30)) << "the title bar's X left the window";

    ProgramaLanzado segundo(programa, {}, variables, c + "segundo.salida", c + "segundo.errores");
    EXPECT_TRUE(segundo.Pinto(60)) << "the start after the X showed no window: " << segundo.Errores();
    EXPECT_TRUE(segundo.Vive()) << segundo.Errores();
    EXPECT_EQ(primero.Fin(30), 0) << "the first program did not end";
    servicio.Configurar(R"({"mudo": false})");
}

} // namespace
