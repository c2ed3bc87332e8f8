// Settings that name no service, or only the half of it a command does not
// use, with a network interface up: every command a player presses that talks
// to the service, in both games, tries no connection and tells of no
// connection error. A command whose whole job is the service says once that
// no service is configured; Escrutinio of a matchday without bets says that
// its prize amounts are not there; Pronosticar, a save and the comparison's
// run do their own work and leave the service's part out without a word. The web
// host, when it is named, is the test service's, which shows that nothing was
// asked of it.
#include "DesdePrincipal.h"
#include "app/Comodin.h"
#include "app/CreaQuiniela.h"
#include "app/Transparencia.h"
#include "comparison/FixturaComparativa.h"
#include "comparison/VentanaComparativa.h"
#include "controls/Escritorio.h"
#include "controls/EsperaVentanas.h"
#include "controls/Gancho.h"
#include "controls/NotificadorCajas.h"
#include "editor/FixturasQuiniGol.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielasn.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigols.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using namespace brovena;
using namespace brovena::prueba;

namespace {

constexpr const char* kSinServicio = "No hay ningun servicio configurado..";
constexpr const char* kSinPremios = "Aun no hay datos sobre importe de los premios..";

// A control of w by its name (the main window's pictures are plain widgets here).
QWidget* Hijo(QWidget& w, const char* nombre)
{
    return w.findChild<QWidget*>(QString::fromLatin1(nombre));
}

// Every message box shown while it lives: its text noted, and its OK (or Yes)
// pressed with the mouse as the player answers it.
class Respuestas : public QObject {
public:
    Respuestas()
    {
        connect(&t_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* b = qobject_cast<QMessageBox*>(w);
                if (!b || !b->isVisible())
                    continue;
                textos.push_back(b->text().toStdString());
                QAbstractButton* boton = b->button(QMessageBox::Ok) ? b->button(QMessageBox::Ok)
                                         : b->button(QMessageBox::Yes) ? b->button(QMessageBox::Yes)
                                                                       : b->buttons().value(0);
                QTest::mouseClick(boton, Qt::LeftButton);
                return;
            }
        });
        t_.start(10);
    }
    std::vector<std::string> textos;

private:
    QTimer t_;
};

// What the settings name of the service besides the player's own values.
enum class Ajustes {
    Ninguno, // nothing of the service
    SoloWeb, // the web host (the test service), no FTP server
    SoloFtp, // the FTP server (the test service), no web host
};

const char* Nombre(Ajustes a)
{
    return a == Ajustes::Ninguno ? "no service" : a == Ajustes::SoloWeb ? "web host only" : "FTP server only";
}

// The state of matchday 1 of season 25, in both games.
enum class Jornada {
    Abierta,       // no results, no bets: Pronosticar
    ConResultados, // its results known, no bet saved: Escrutinio shows the prize amounts
    Apostada,      // its results known and a bet saved: Escrutinio opens the scrutiny
};

struct Contexto {
    const EntornoTemporal& entorno;
    TFCrearQuiniela& v;
    std::string temporal;
};

struct Caso {
    const char* orden;
    bool quiniela;
    Jornada jornada;
    // The settings besides Ninguno with which the command finds no service
    // for what it needs.
    std::vector<Ajustes> parciales;
    // What it says once (no service configured, or what it lacks for want
    // of one); nullptr: nothing at all.
    const char* aviso;
    std::function<void(Contexto&)> pulsar;
};

// The temporary folder holds no forecast left for an upload.
void SinPronosticoPorSubir(const std::string& temporal)
{
    for (const auto& f : std::filesystem::directory_iterator(temporal)) {
        const std::string n = f.path().filename().string();
        EXPECT_NE(n.rfind("ProXML", 0), 0u) << n;
        EXPECT_NE(n.rfind("ProQGXML", 0), 0u) << n;
    }
}

// In the scrutiny editor the button is pressed, then Salir.
template <class Editor>
void EnElEscrutinio(Contexto& c, const char* boton)
{
    EnLaModal<Editor>([&] { Pulsar(c.v.BotEscrutinio); },
                      [&](Editor* w) {
                          Pulsar(w->Control(boton));
                          Pulsar(w->Control("BtSalir"));
                      });
}

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        // The pages of the service's web host.
        {"Ranking", true, Jornada::Abierta, {Ajustes::SoloFtp}, kSinServicio,
         [](Contexto& c) { Pulsar(c.v.BotBajar); }},
        {"Comunidad, Quiniela", true, Jornada::Abierta, {Ajustes::SoloFtp}, kSinServicio,
         [](Contexto& c) { Pulsar(Hijo(c.v, "ImgUsuarios")); }},
        {"Foro, Quinigol", false, Jornada::Abierta, {Ajustes::SoloFtp}, kSinServicio,
         [](Contexto& c) { Pulsar(Hijo(c.v, "ImgForo")); }},
        // The sign-up (a new name for Ana): the name typed, Registrar, then
        // Cancelar.
        {"Alta Usuario, Quinigol", false, Jornada::Abierta, {Ajustes::SoloFtp}, kSinServicio,
         [](Contexto& c) {
             EnLaModal<TFComodin>([&] { Pulsar(Hijo(c.v, "ImgUsuario")); },
                                  [](TFComodin* d) {
                                      Teclear(d, "NUsuar", "Jugador");
                                      Pulsar(d->BtAsignar);
                                      EXPECT_TRUE(d->isVisible()) << "the dialog stays, the name typed";
                                      Pulsar(d->BtCancelar);
                                  });
             EXPECT_EQ(Registro(false).LeerCadena("NUsuario"), "Ana");
         }},
        // The main window's prize amounts of a matchday without bets: its
        // Escrutinio is no command of the service, and says what it lacks.
        {"Escrutinio, importe de premios, Quiniela", true, Jornada::ConResultados, {Ajustes::SoloWeb}, kSinPremios,
         [](Contexto& c) { Pulsar(c.v.BotEscrutinio); }},
        {"Escrutinio, importe de premios, Quinigol", false, Jornada::ConResultados, {Ajustes::SoloWeb}, kSinPremios,
         [](Contexto& c) { Pulsar(c.v.BotEscrutinio); }},
        // The scrutiny's official results, winnings and ranking.
        {"On Line, Quiniela", true, Jornada::Apostada, {Ajustes::SoloWeb}, kSinServicio,
         [](Contexto& c) { EnElEscrutinio<TFCubrirQuin>(c, "BtOnLine"); }},
        {"On Line, Quinigol", false, Jornada::Apostada, {Ajustes::SoloWeb}, kSinServicio,
         [](Contexto& c) { EnElEscrutinio<TFCubrirQuiniG>(c, "BtOnLine"); }},
        {"Tus Ganancias, Quiniela", true, Jornada::Apostada, {Ajustes::SoloWeb}, kSinServicio,
         [](Contexto& c) { EnElEscrutinio<TFCubrirQuin>(c, "BtPremios"); }},
        {"Tus Ganancias, Quinigol", false, Jornada::Apostada, {Ajustes::SoloWeb}, kSinServicio,
         [](Contexto& c) { EnElEscrutinio<TFCubrirQuiniG>(c, "BtPremios"); }},
        {"Enviar a Ranking", true, Jornada::Apostada, {Ajustes::SoloWeb, Ajustes::SoloFtp}, kSinServicio,
         [](Contexto& c) {
             EnElEscrutinio<TFCubrirQuin>(c, "BtEliminar");
             EXPECT_FALSE(c.entorno.Existe("Dat/T25/1UPrm.prq"));
         }},
        // Pronosticar asks for no odds and no users' forecasts (nor the
        // forecast window for the operator's percentages and the odds); the
        // bet is saved and no forecast is left for an upload.
        {"Pronosticar y Guardar, Quiniela", true, Jornada::Abierta, {Ajustes::SoloWeb}, nullptr,
         [](Contexto& c) {
             EnLaModal<TFCubrirQuin>([&] { Pulsar(c.v.BotPronosticar); }, GuardarDirectaDeSencillos);
             EXPECT_TRUE(c.entorno.Existe("Dat/T25/Qu2501D01.prq"));
             SinPronosticoPorSubir(c.temporal);
         }},
        {"Pronosticar y Guardar, Quinigol", false, Jornada::Abierta, {Ajustes::SoloWeb}, nullptr,
         [](Contexto& c) {
             EnLaModal<TFCubrirQuiniG>([&] { Pulsar(c.v.BotPronosticar); }, GuardarSimpleDeCeros);
             EXPECT_TRUE(c.entorno.Existe("Dat/T25/QuG2501S01.prq"));
             SinPronosticoPorSubir(c.temporal);
         }},
        // The comparison's run asks for no odds: its panel is grey at once.
        {"Apuesta, Generar", true, Jornada::Abierta, {Ajustes::SoloWeb}, nullptr,
         [](Contexto& c) {
             EnLaModal<TFComparativa>([&] { Pulsar(c.v.uuu); },
                                      [](TFComparativa* w) {
                                          for (auto [e, n] : {std::pair{w->ElLocal, "ALBA"}, std::pair{w->ElForaneo, "BRIO"}}) {
                                              QTest::mouseClick(e, Qt::LeftButton);
                                              QTest::keyClicks(e, QString::fromLatin1(n));
                                              QTest::keyClick(e, Qt::Key_Return);
                                          }
                                          Pulsar(w->BtGenerar);
                                          EXPECT_TRUE(w->CuotasGrises);
                                          w->close();
                                      });
         }},
    };
    return casos;
}

// The player's values: a user name, the season 25, the forum on, started before.
void AjustesJugador(const EntornoTemporal& entorno, const ServicioPrueba& servicio, Ajustes a)
{
    entorno.CrearRegistro();
    if (a == Ajustes::SoloFtp)
        servicio.EscribirAjustes();
    Registro r(true);
    if (a == Ajustes::SoloFtp)
        r.Borrar("AnfitrionWeb");
    if (a == Ajustes::SoloWeb)
        r.EscribirCadena("AnfitrionWeb", servicio.AnfitrionWeb());
    r.EscribirCadena("Temp", "25");
    r.EscribirCadena("NUsuario", "Ana");
    r.EscribirCadena("Foro", "SI");
    r.EscribirBool("Virgen", false);
    r.Sincronizar();
}

void DatosJornada(const EntornoTemporal& entorno, Jornada j)
{
    entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq", "PremiosMD.prq", "ApuestasQGM.prq"});
    entorno.Escribir("Dat/T25/Qu2501.prq", ArchivoJornada(FilasSimples()));
    entorno.Escribir("Dat/T25/QuG2501.prq", ArchivoJornadaQG());
    // The league seasons and clubs of the comparison.
    TresTemporadas(entorno);
    GuardarEquipos(entorno, CuatroClubes());
    if (j == Jornada::Abierta)
        return;
    // Every match a 1, the Pleno 1 - 2.
    ASSERT_TRUE(TBDQuinielas(25, 1).PonerResultados("xaaaaaaaaaaaaaa12"));
    ResultadosQuiniGolJornada1(entorno, "25");
    if (j == Jornada::ConResultados)
        return;
    TQuinielaSN q(25, 1);
    ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    GuardarSimpleCeroUno(25, 1);
}

class SinServicio : public ::testing::Test {
protected:
    ServicioPrueba servicio; // online, and a web host to point at
    NotificadorCajas cajas;
    std::shared_ptr<EscrutinioCubrirQuin> escrutinioAntes;
    std::vector<std::string> abiertos;

    void SetUp() override
    {
        servicio.Configurar(R"({"cierre_retardo": -1})");
        InstalarEsperaVentanas();
        PonerNotificador(&cajas);
        PonerAbridoresTrabajo();
        escrutinioAntes = CosturasCubrirQuin::Programa().escrutinio;
        CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
        PonerEscritorio([this](const std::string& d) {
            abiertos.push_back(d);
            return true;
        });
    }
    void TearDown() override
    {
        PonerEscritorio(nullptr);
        CosturasCubrirQuin::Programa().escrutinio = escrutinioAntes;
        PonerNotificador(nullptr);
        QuitarGanchoAplicacion();
    }

    void Correr(const Caso& c, Ajustes a)
    {
        SCOPED_TRACE(std::string(c.orden) + ", " + Nombre(a));
        ASSERT_TRUE(HayConexion());
        EntornoTemporal entorno;
        AjustesJugador(entorno, servicio, a);
        DatosJornada(entorno, c.jornada);
        const std::string temporal = entorno.Ruta("Tmp/");
        CrearCarpetas(temporal);
        PonerCarpetaTemporal(temporal);
        abiertos.clear();
        {
            RelojPrueba reloj;
            TFCrearQuiniela v(nullptr, &reloj);
            ASSERT_NO_FATAL_FAILURE(MostrarPrincipal(v, c.quiniela));
            ASSERT_EQ(v.JornadaElegida, 1);
            servicio.OlvidarPeticiones(); // the start-up's
            Contexto ctx{entorno, v, temporal};
            Respuestas respuestas;
            c.pulsar(ctx);
            QApplication::processEvents();
            EXPECT_EQ(respuestas.textos, c.aviso ? std::vector<std::string>{c.aviso} : std::vector<std::string>{});
            EXPECT_EQ(v.Libre, 1);
            EXPECT_FALSE(QApplication::activeModalWidget());
        }
        EXPECT_EQ(servicio.Peticiones(), std::vector<std::string>{});
        EXPECT_EQ(abiertos, std::vector<std::string>{});
        PonerCarpetaTemporal(servicio.Temporal());
    }
};

TEST_F(SinServicio, EveryCommandOfTheServiceSaysSoAndAsksNothing)
{
    for (const Caso& c : Casos()) {
        Correr(c, Ajustes::Ninguno);
        for (Ajustes a : c.parciales)
            Correr(c, a);
    }
}

} // namespace
