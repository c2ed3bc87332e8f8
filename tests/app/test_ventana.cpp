// The main window: start-up offline and against the test service, the season
// buttons and the game switch, the matchday display with results, Pleno al 15
// and jackpot, the referee hints, the countdown, and the safe link opener.
#include "DesdePrincipal.h"
#include "app/Comodin.h"
#include "app/CreaQuiniela.h"
#include "app/CreaQuinielaPiezas.h"
#include "app/Transparencia.h"
#include "comparison/VentanaComparativa.h"
#include "editor/quiniela/CubrirQuin.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "app/Cronos.h"
#include "platform/Servicio.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "model/Clasequinielasn.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"
#include "scrutiny/Informe.h"
#include "scrutiny/InformeDatos.h"
#include "scrutiny/InformeG.h"
#include "scrutiny/Impresoras.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QFontMetrics>
#include <chrono>
#include <thread>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QMouseEvent>
#include <QProcess>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

// A left click as the window system delivers it (through the application's filters).
void Pulsar(QWidget* w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &baja);
    QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &sube);
}

// The text of the message a mouse click on the button shows, its OK then
// pressed; "" when it shows none.
std::string ClicYAviso(QWidget* boton)
{
    std::string visto;
    QTimer respuesta;
    QObject::connect(&respuesta, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                visto = b->text().toStdString();
                QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
                return;
            }
    });
    respuesta.start(10);
    QTest::mouseClick(boton, Qt::LeftButton);
    return visto;
}

// A matchday file laid by hand through the model.
struct JornadaFijada : TQuiniela {
    JornadaFijada(int t, int j) : TQuiniela(std::uint16_t(t), std::uint16_t(j)) {}
    void Partido(int i, const char* local, const char* visitante, const char* arbitro = "")
    {
        PartidoQuiniela& p = partidos_[i];
        std::memset(p.Local, 0, sizeof p.Local);
        std::memset(p.Visitante, 0, sizeof p.Visitante);
        std::memset(p.Arbitro, 0, sizeof p.Arbitro);
        std::strncpy(p.Local, local, 15);
        std::strncpy(p.Visitante, visitante, 15);
        std::strncpy(p.Arbitro, arbitro, 19);
        p.Numero = std::uint8_t(i);
    }
    void PonerBote(int b) { bote_ = b; }
};

struct QuiniGolFijada : TQuiniGol {
    QuiniGolFijada(int t, int j) : TQuiniGol(std::uint16_t(t), std::uint16_t(j)) {}
    void Partido(int m, const char* local, const char* visitante)
    {
        std::strncpy(partidos_[m].Local, local, 15);
        std::strncpy(partidos_[m].Visitante, visitante, 15);
    }
    void PonerBote(int b) { bote_ = b; }
};

class Ventana : public TFCrearQuiniela {
public:
    using TFCrearQuiniela::TFCrearQuiniela;
    std::vector<std::string> avisos;
    int editores = 0;
    void Aviso(const std::string& t) override { avisos.push_back(t); }
    int AbrirEditorQuiniGolCubrir() override
    {
        ++editores;
        return 2;
    }
    int AbrirEditorQuinielaCubrir() override
    {
        ++editores;
        return 2;
    }
    std::function<int()> escrutinio;
    int AbrirEditorEscrutinio() override { return escrutinio ? escrutinio() : 2; }
    std::vector<int> factores;
    int AbrirFactores(int jornada) override
    {
        factores.push_back(jornada);
        return 1;
    }
};

class VentanaPrincipal : public ConEntorno {
protected:
    void SetUp() override { PonerPruebaConexion([] { return false; }); }
    void TearDown() override { PonerPruebaConexion(nullptr); }

    void Registro(const std::string& temp, const std::string& usuario = "", const std::string& foro = "")
    {
        entorno.CrearRegistro();
        brovena::Registro r(true);
        r.EscribirCadena("Temp", temp);
        r.EscribirCadena("NUsuario", usuario);
        r.EscribirCadena("Foro", foro);
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
    }
    // Season 24: matchdays 1 and 2 with teams, results of matchday 1.
    void Temporada24(const char* resultados_j1)
    {
        for (int j = 1; j <= 2; ++j) {
            JornadaFijada q(24, j);
            q.Partido(1, "Sevilla", "Betis", "Martinez Munuera");
            for (int i = 2; i <= 14; ++i)
                q.Partido(i, ("Local" + std::to_string(i)).c_str(), ("Visit" + std::to_string(i)).c_str());
            q.Partido(15, "Madrid", "Barcelona");
            q.PonerBote(j == 1 ? 1234 : 0);
            ASSERT_TRUE(q.Guardar());
        }
        TBDQuinielas bd(24, 1);
        std::uint8_t r[17];
        std::memcpy(r, resultados_j1, 17);
        ASSERT_TRUE(bd.PonerResultados(r));
    }
};

TEST_F(VentanaPrincipal, ArranqueSinClaveDeAjustes)
{
    Ventana v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Brovena"));
    EXPECT_EQ(v.Control("ImgUsuario")->toolTip(), QStringLiteral("Alta Usuario"));
    EXPECT_EQ(v.Temporadas.TemporadaActual, 65535);
    EXPECT_EQ(v.LDias->text(), QStringLiteral("--"));
    EXPECT_TRUE(v.ClaveIP.empty());
    EXPECT_FALSE(v.EnLinea);
}

// The window activated and shown again while the deferred start's overlay
// shows a pending server message: the deferred start runs once (the
// message, left pending, is shown once), and is done.
TEST_F(VentanaPrincipal, UnaActivacionDuranteElArranqueDiferidoNoLoRepite)
{
    Registro("24");
    {
        brovena::Registro r(true);
        r.EscribirBool("Mensaje", true);
        r.EscribirBool("Comodin", false);
        r.EscribirCadena("TextoL1", "Nuevas reducciones");
        r.Sincronizar();
    }
    Ventana v;
    int mensajes = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TFComodin*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (++mensajes == 1)
            for (QEvent::Type t : {QEvent::WindowActivate, QEvent::Show}) {
                QEvent e(t);
                QApplication::sendEvent(&v, &e);
            }
        d->CAnular->setChecked(false);
        d->BtGuardarClick();
    });
    vigia.start(20);
    v.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, 20000));
    // A start posted again would run here, and show the message again.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(mensajes, 1);
    EXPECT_EQ(v.ArranqueEnCurso, 0);
}

TEST_F(VentanaPrincipal, ArranqueSinConexionLeeTemporadaUsuarioYForo)
{
    Registro("24", "Pepe", "si");
    Temporada24("xaaaaaaaaaaaaaa10");
    Ventana v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Pepe"));
    EXPECT_EQ(v.NombreUsuario, "Pepe");
    EXPECT_EQ(v.Control("ImgUsuario")->toolTip(), QStringLiteral("Modificar Usuario"));
    // "si" in lower case is not an active forum
    EXPECT_FALSE(v.Control("ImgForo")->isEnabled());
    EXPECT_EQ(v.Control("ImgForo")->toolTip(), QStringLiteral("Foro no activo"));
    EXPECT_EQ(v.LTemp->text(), QStringLiteral("24 - 25"));
    EXPECT_EQ(v.Temporadas.TemporadaVista, 24);
    EXPECT_EQ(v.LDias->text(), QStringLiteral("--"));
}

TEST_F(VentanaPrincipal, MuestraResultadosPlenoYBote)
{
    Registro("24");
    // results 1, X, 2, ..., Pleno home '4' (M) and away '3' (M)
    Temporada24("xabcabcabcabcab43");
    Ventana v;
    v.RefrescarTemporada();
    // results complete on matchday 1, newest matchday 2: PRONOSTICABLE on 2
    EXPECT_EQ(v.FiltroJornadas, kPronosticable);
    EXPECT_EQ(v.JornadaElegida, 2);
    EXPECT_TRUE(v.PBote->isHidden());
    v.RTodas->click();
    EXPECT_EQ(v.FiltroJornadas, kTodas);
    EXPECT_EQ(v.JornadaElegida, 1);
    EXPECT_EQ(v.CNListQui->count(), 2);
    EXPECT_EQ(v.EstadoFlechas, 2);
    EXPECT_TRUE(v.RSultQ[1]->SiUno());
    EXPECT_TRUE(v.RSultQ[2]->SiEquis());
    EXPECT_TRUE(v.RSultQ[3]->SiDos());
    EXPECT_FALSE(v.RSultQ[3]->SiUno());
    EXPECT_TRUE(v.CL[3]->EstaSeleccionada());
    EXPECT_TRUE(v.CF[3]->EstaSeleccionada());
    EXPECT_FALSE(v.CL[0]->EstaSeleccionada());
    EXPECT_FALSE(v.PBote->isHidden());
    EXPECT_EQ(v.LBot->text(), QString::fromUtf8("1.234 \u20ac"));
    EXPECT_EQ(v.Encuentro[1]->text(), QStringLiteral("Sevilla - Betis  "));
    EXPECT_EQ(v.Encuentro[15]->text(), QStringLiteral("Madrid  "));
    EXPECT_EQ(v.Encuentro15B->text(), QStringLiteral("Barcelona  "));
    // the dot leaders end at their fixed right edges
    EXPECT_FALSE(v.P[1]->isHidden());
    EXPECT_EQ(v.P[1]->x() + v.P[1]->width(), 327);
    EXPECT_EQ(v.P[15]->x() + v.P[15]->width(), 148);
    EXPECT_EQ(v.P15B->x() + v.P15B->width(), 352);
    // and hold the fewest dots that reach them from the end of their match
    {
        const QString puntos = v.P[1]->text();
        ASSERT_EQ(puntos, QString(puntos.size(), QLatin1Char('.')));
        const int desde = QFontMetrics(v.Encuentro[1]->font()).horizontalAdvance(v.Encuentro[1]->text()) + 15;
        const QFontMetrics fm(v.P[1]->font());
        EXPECT_GE(desde + fm.horizontalAdvance(puntos), 327);
        EXPECT_LT(desde + fm.horizontalAdvance(puntos.left(puntos.size() - 1)), 327);
    }
    // results known, bets none: only Escrutinio
    EXPECT_FALSE(v.BotPronosticar->isEnabled());
    EXPECT_TRUE(v.BotEscrutinio->isEnabled());
    EXPECT_FALSE(v.BotVer->isEnabled());

    // the right arrow steps to matchday 2, which has no jackpot
    v.ImgFlechMouseUp(30);
    EXPECT_EQ(v.JornadaElegida, 2);
    EXPECT_EQ(v.CNListQui->currentIndex(), 1);
    EXPECT_EQ(v.EstadoFlechas, 3);
    EXPECT_TRUE(v.PBote->isHidden());
    EXPECT_FALSE(v.RSultQ[1]->SiUno());
    // at the last matchday the right arrow stays
    v.ImgFlechMouseUp(30);
    EXPECT_EQ(v.JornadaElegida, 2);
}

TEST_F(VentanaPrincipal, PulsarElFiltroActivoNoCambiaNada)
{
    Registro("24");
    Temporada24("xabcabcabcabcab43");
    Ventana v;
    v.RefrescarTemporada();
    v.RTodas->click();
    v.CNListQui->setCurrentIndex(1);
    v.CNListQuiSelect(1);
    EXPECT_EQ(v.JornadaElegida, 2);
    v.RTodas->click();
    EXPECT_TRUE(v.RTodas->isChecked());
    EXPECT_EQ(v.FiltroJornadas, kTodas);
    EXPECT_EQ(v.JornadaElegida, 2);
    EXPECT_EQ(v.CNListQui->currentIndex(), 1);
}

TEST_F(VentanaPrincipal, PlenoSinResultadoLocalNoSeMuestra)
{
    Registro("24");
    Temporada24("xabcabcabcabcabn2");
    Ventana v;
    v.RefrescarTemporada();
    v.RTodas->click();
    for (int g = 0; g < 4; ++g) {
        EXPECT_FALSE(v.CL[g]->EstaSeleccionada());
        EXPECT_FALSE(v.CF[g]->EstaSeleccionada());
    }
}

TEST_F(VentanaPrincipal, PistaDelArbitro)
{
    Registro("24");
    Temporada24("xabcabcabcabcab43");
    Ventana v;
    v.RefrescarTemporada();
    v.RTodas->click();
    v.Encuentro1MouseEnter(v.Encuentro[1]);
    EXPECT_EQ(v.Encuentro[1]->toolTip(), QStringLiteral("Martinez Munuera"));
    v.Encuentro1MouseEnter(v.Encuentro[2]);
    EXPECT_EQ(v.Encuentro[2]->toolTip(), QStringLiteral("Arbitro aun NO Asignado"));
    v.Encuentro1MouseEnter(v.Encuentro15B);
    EXPECT_EQ(v.Encuentro15B->toolTip(), QStringLiteral("Arbitro aun NO Asignado"));
}

TEST_F(VentanaPrincipal, BotonesDeTemporadaYCambioDeJuego)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    entorno.Escribir("Dat/T05/Qu0501.prq", std::string("x"));
    Ventana v;
    v.RefrescarTemporada();
    EXPECT_FALSE(v.LBtMas->isEnabled());
    EXPECT_TRUE(v.LBotMe->isEnabled());
    v.LBotMeClick();
    EXPECT_EQ(v.Temporadas.TemporadaVista, 5);
    EXPECT_EQ(v.LTemp->text(), QStringLiteral("05 - 06"));
    EXPECT_TRUE(v.LBtMas->isEnabled());
    EXPECT_FALSE(v.LBotMe->isEnabled());
    // an older season without results of its own: CON RESULTADOS has nothing,
    // PRONOSTICABLE is not offered
    EXPECT_FALSE(v.RAct->isEnabled());
    // no Quinigol files in season 5: the switch does nothing
    v.BotQuiniGolClick();
    EXPECT_EQ(v.ModoQuiniela, 1);
    EXPECT_EQ(v.Label19->text(), QStringLiteral("UINIELA"));
    // the game already shown: nothing either
    v.LBtMasClick();
    v.BotQuinielaClick();
    EXPECT_EQ(v.ModoQuiniela, 1);
}

TEST_F(VentanaPrincipal, SinTempLaTemporadaMasNuevaEsLaActualYPronosticableSeOfreceSoloEnElla)
{
    // A key made at a first start that never reached the service: no Temp.
    entorno.CrearRegistro();
    {
        brovena::Registro r(true);
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
    }
    Temporada24("xnnnnnnnnnnnnnnnn");
    JornadaFijada q(15, 1);
    ASSERT_TRUE(q.Guardar());
    for (int t : {15, 24}) {
        QuiniGolFijada g(t, 1);
        g.Partido(1, "Celta", "Osasuna");
        g.GuardarJornada();
    }
    Ventana v;
    v.ArranqueHecho = 1;
    v.show();
    v.RefrescarTemporada();
    // The newest season of the program folder is the current one, and is kept
    // until the service's settings say otherwise.
    EXPECT_EQ(v.Temporadas.TemporadaActual, 24);
    EXPECT_EQ(brovena::Registro().LeerCadena("Temp"), "24");
    EXPECT_TRUE(v.RAct->isEnabled());
    EXPECT_TRUE(v.LAct->isEnabled());

    // A past season, in either game: the circle and its caption are both off,
    // the caption silver, and a click on it changes nothing.
    QTest::mouseClick(v.LBotMe, Qt::LeftButton);
    ASSERT_EQ(v.Temporadas.TemporadaVista, 15);
    for (const char* juego : {"Quiniela", "Quinigol"}) {
        SCOPED_TRACE(juego);
        if (std::strcmp(juego, "Quinigol") == 0) {
            QTest::mouseClick(v.BotQuiniGol, Qt::LeftButton);
            ASSERT_EQ(v.ModoQuiniela, 0);
        }
        EXPECT_FALSE(v.RAct->isEnabled());
        EXPECT_FALSE(v.RAct->isChecked());
        EXPECT_FALSE(v.LAct->isEnabled());
        EXPECT_EQ(v.LAct->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        const int filtro = v.FiltroJornadas;
        QTest::mouseClick(v.LAct, Qt::LeftButton);
        EXPECT_EQ(v.FiltroJornadas, filtro);
        EXPECT_FALSE(v.RAct->isChecked());
    }
    // Back in the current season PRONOSTICABLE is offered again.
    QTest::mouseClick(v.LBtMas, Qt::LeftButton);
    EXPECT_TRUE(v.RAct->isEnabled());
    EXPECT_TRUE(v.LAct->isEnabled());
    EXPECT_NE(v.LAct->palette().color(QPalette::WindowText), QColor(192, 192, 192));
}

TEST_F(VentanaPrincipal, RankingApagadoEnQuinigolTambienTrasVolverDelEditor)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    QuiniGolFijada g(24, 1);
    g.Partido(1, "Celta", "Osasuna");
    g.GuardarJornada();
    Ventana v; // its Quinigol editor closes at once
    v.ArranqueHecho = 1;
    v.show();
    v.RefrescarTemporada();
    QTest::mouseClick(v.BotQuiniGol, Qt::LeftButton);
    ASSERT_EQ(v.ModoQuiniela, 0);
    EXPECT_FALSE(v.BotBajar->isEnabled());
    v.PesosDesactivados = 1;
    ASSERT_TRUE(v.BotPronosticar->isEnabled());
    QTest::mouseClick(v.BotPronosticar, Qt::LeftButton);
    ASSERT_EQ(v.editores, 1);
    // The window is activated again as the editor leaves it.
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activa);
    EXPECT_FALSE(v.BotBajar->isEnabled());
    QTest::mouseClick(v.BotQuiniela, Qt::LeftButton);
    EXPECT_TRUE(v.BotBajar->isEnabled());
}

TEST_F(VentanaPrincipal, RankingYCorreoAvisanCuandoNadaPuedeAbrirlos)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    {
        brovena::Registro r(true);
        r.EscribirCadena("AnfitrionWeb", "brovena.invalid");
        r.EscribirCadena("CorreoSoporte", "ayuda@brovena.invalid");
        r.Sincronizar();
    }
    // A desktop with no browser and no mail program.
    std::vector<std::string> pedidos;
    PonerEscritorio([&](const std::string& d) {
        pedidos.push_back(d);
        return false;
    });
    TFCrearQuiniela v;
    v.ArranqueHecho = 1;
    v.show();
    v.RefrescarTemporada();
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activa);
    const std::pair<QToolButton*, std::string> casos[] = {
        {v.BotBajar, "No se ha podido abrir la pagina en el navegador.."},
        {v.BotCorreo, "No se ha podido abrir el programa de correo. Puede escribir a ayuda@brovena.invalid.."},
    };
    for (const auto& [boton, aviso] : casos) {
        SCOPED_TRACE(aviso);
        ASSERT_TRUE(boton->isEnabled());
        EXPECT_EQ(ClicYAviso(boton), aviso);
    }
    PonerEscritorio(nullptr);
    EXPECT_EQ(pedidos, (std::vector<std::string>{"http://brovena.invalid/Ranking.php?Tmp=24",
                                                 "mailto:ayuda@brovena.invalid"}));
}

TEST_F(VentanaPrincipal, ManualAbreElPdfQueSeEnviaODiceQueNoPuede)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    const std::string manual = entorno.Ruta("Inf/ManualBV.pdf");
    struct Caso {
        const char* nombre;
        bool hay_manual, hay_lector, abre;
        std::string aviso; // "" when it opens
    } casos[] = {
        {"opened", true, true, true, ""},
        {"the reader fails", true, true, false, "No se ha podido abrir el manual con el lector de archivos Pdf.."},
        {"no reader", true, false, true, "Debe tener instalado un lector de archivos Pdf en su PC"},
        {"no manual", false, true, true, "No se encuentra el manual del programa en " + manual + ".."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::remove(manual.c_str());
        if (c.hay_manual)
            entorno.Escribir("Inf/ManualBV.pdf", std::string("%PDF-1.4\n"));
        std::vector<std::string> tipos, pedidos;
        PonerProgramasEscritorio([&](const std::string& tipo) {
            tipos.push_back(tipo);
            return c.hay_lector;
        });
        PonerEscritorio([&](const std::string& d) {
            pedidos.push_back(d);
            return c.abre;
        });
        std::string visto;
        {
            TFCrearQuiniela v;
            prueba::MostrarPrincipal(v);
            ASSERT_TRUE(v.BotMa->isEnabled());
            visto = ClicYAviso(v.BotMa);
        }
        PonerEscritorio(nullptr);
        PonerProgramasEscritorio(nullptr);
        EXPECT_EQ(visto, c.aviso);
        const std::string pdf = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(manual)).canonicalFilePath())
                                    .toString()
                                    .toStdString();
        const bool pedido = c.hay_manual && c.hay_lector;
        EXPECT_EQ(pedidos, pedido ? std::vector<std::string>{pdf} : std::vector<std::string>{});
        EXPECT_EQ(tipos, c.hay_manual ? std::vector<std::string>{"application/pdf"} : std::vector<std::string>{});
    }
}

TEST_F(VentanaPrincipal, QuinigolMuestraGolesYBote)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    QuiniGolFijada g(24, 1);
    g.Partido(1, "Celta", "Osasuna");
    g.PonerBote(75000);
    g.GuardarJornada();
    TBDQuiniGol bd(24, 1);
    char pares[14];
    std::memset(pares, 'n', sizeof pares);
    pares[2] = '2';
    pares[3] = '3';
    ASSERT_TRUE(bd.SetResultados(pares));
    Ventana v;
    v.RefrescarTemporada();
    v.BotQuiniGolClick();
    EXPECT_EQ(v.ModoQuiniela, 0);
    EXPECT_EQ(v.Label19->text(), QStringLiteral("UINIGOL"));
    EXPECT_TRUE(v.LDias->isHidden());
    EXPECT_EQ(v.LBotMe->x(), 134);
    EXPECT_EQ(v.JornadaElegida, 1);
    EXPECT_EQ(v.Equipo[1]->text(), QStringLiteral("Celta  "));
    EXPECT_EQ(v.Equipo[2]->text(), QStringLiteral("Osasuna  "));
    EXPECT_EQ(v.PqgL[1]->x() + v.PqgL[1]->width(), 319);
    EXPECT_TRUE(v.RL[1][2]->EstaSeleccionada());
    EXPECT_TRUE(v.RF[1][3]->EstaSeleccionada());
    EXPECT_FALSE(v.RL[1][0]->EstaSeleccionada());
    EXPECT_EQ(v.LBot->text(), QString::fromUtf8("75.000 \u20ac"));
    // At Left 268 the panel would pass the window's edge: it stays inside,
    // its value whole.
    EXPECT_LE(v.PBote->x(), 268);
    EXPECT_LT(v.PBote->geometry().right(), v.width());
    EXPECT_LE(v.LBot->geometry().right(), v.PBote->width());
    v.BotQuinielaClick();
    EXPECT_EQ(v.ModoQuiniela, 1);
    EXPECT_EQ(v.LBotMe->x(), 17);
}

TEST_F(VentanaPrincipal, LosQuinigolesDeLaDemoSeRecorrenConSusResultados)
{
    // Season 2015-16 of the demo data of the build's program folder.
    const std::string demo = std::string(BROVENA_PROGRAM_DIR) + "/Dat/T15/";
    ASSERT_TRUE(ExisteArchivo(demo + "BDQuiG15.prq")) << "no demo data in " << demo;
    for (const auto& n : ListarArchivos(demo)) {
        std::vector<std::uint8_t> d;
        ASSERT_TRUE(LeerArchivo(demo + n, d));
        entorno.Escribir("Dat/T15/" + n, d);
    }
    Registro("15");
    Ventana v;
    v.RefrescarTemporada();
    v.BotQuiniGolClick();
    ASSERT_EQ(v.ModoQuiniela, 0);
    EXPECT_EQ(v.Jornadas.NumJornadas, 38);
    v.RConResultClick();
    ASSERT_EQ(v.CNListQui->count(), 38) << "every matchday has its results";
    for (int i : {0, 17, 37}) {
        v.CNListQuiSelect(i);
        const int jj = v.JornadaElegida;
        EXPECT_EQ(jj, v.CNListQui->itemText(i).toInt());
        const TQuiniGol q(15, std::uint16_t(jj));
        const TBDQuiniGol bd(15, std::uint8_t(jj));
        for (short m = 1; m <= 6; ++m) {
            const PartidoQuiniGol p = q.GetEncuentro(m);
            const std::string local = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), 16);
            const std::string visitante = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), 16);
            ASSERT_FALSE(local.empty());
            EXPECT_EQ(v.Equipo[std::size_t(2 * m - 1)]->text().trimmed().toStdString(), local) << jj;
            EXPECT_EQ(v.Equipo[std::size_t(2 * m)]->text().trimmed().toStdString(), visitante) << jj;
            for (int g = 0; g < 4; ++g) {
                EXPECT_EQ(v.RL[std::size_t(m)][std::size_t(g)]->EstaSeleccionada(), bd.GetResultado(m, 0) == '0' + g);
                EXPECT_EQ(v.RF[std::size_t(m)][std::size_t(g)]->EstaSeleccionada(), bd.GetResultado(m, 1) == '0' + g);
            }
        }
    }
}

TEST_F(VentanaPrincipal, CuentaAtras)
{
    Ventana v;
    const double cierre = DiasDeFecha(16, 12, 2026);
    const double hora = 21.0 / 24 + 30.0 / 1440;
    auto caso = [&](double antes_dias, const char* hora_texto) {
        v.Cronos.reset();
        v.FechaCierre = cierre;
        v.HoraCierre = hora_texto;
        v.AhoraLocal = [=] { return cierre + hora - antes_dias; };
        v.MostrarCuentaAtras();
    };
    auto etiquetas = [&] {
        return (v.LDias->text() + "," + v.LHoras->text() + "," + v.LMinut->text()).toStdString();
    };
    caso(2 + 3.0 / 24 + 4.0 / 1440 + 30.0 / 86400, "21:30");
    EXPECT_EQ(etiquetas(), "02,03,04");
    EXPECT_EQ(v.LDias->x(), 269);
    EXPECT_EQ(v.LHoras->x(), 328);
    EXPECT_EQ(v.LMinut->x(), 384);
    ASSERT_TRUE(v.Cronos);
    v.Cronos->Avanzar();
    EXPECT_EQ(etiquetas(), "02,03,03");

    caso(1.0 / 1440 + 5.0 / 86400, "21:30 h"); // a trailing letter is dropped
    EXPECT_EQ(etiquetas(), "00,00,01");
    v.Cronos->Avanzar();
    EXPECT_EQ(etiquetas(), "--,--,--");
    EXPECT_EQ(v.LDias->x(), 272);
    EXPECT_EQ(v.LHoras->x(), 332);
    EXPECT_EQ(v.LMinut->x(), 388);
    EXPECT_FALSE(v.Cronos->Activo());

    caso(-1.0, "21:30"); // already passed
    EXPECT_EQ(etiquetas(), "00,00,00");
    EXPECT_EQ(v.LHoras->x(), 328);
    v.Cronos->Avanzar();
    EXPECT_EQ(etiquetas(), "--,--,--");

    caso(123.5, "21:30");
    EXPECT_EQ(v.LDias->text(), QStringLiteral("123"));

    caso(2.0, "21.30"); // no time: "00" where the labels are, no count
    EXPECT_EQ(etiquetas(), "00,00,00");
    EXPECT_FALSE(v.Cronos);
}

TEST_F(VentanaPrincipal, EscrutinioQueVaciaLosResultadosPasaAConPronosticos)
{
    Registro("24");
    Temporada24("xabcabcabcabcab43");
    entorno.Escribir("Dat/T24/Qu2401S01.prq", std::string("x"));
    Ventana v;
    v.RefrescarTemporada();
    ASSERT_EQ(v.FiltroJornadas, kConResultados);
    ASSERT_EQ(v.JornadaElegida, 1);
    v.escrutinio = [] {
        TBDQuinielas bd(24, 1);
        std::uint8_t r[17];
        std::memset(r, 'n', sizeof r);
        bd.PonerResultados(r);
        return 1;
    };
    v.BotEscrutinioClick();
    EXPECT_EQ(v.FiltroJornadas, kConPronosticos);
    EXPECT_FALSE(v.RSultQ[1]->SiUno());
    EXPECT_EQ(v.Libre, 1);
}

TEST_F(VentanaPrincipal, CalibrarPesosDeLaJornadaMasNuevaODeTodas)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    Ventana v;
    v.RefrescarTemporada();
    v.RTodas->click();
    v.BotCalibrarClick(); // matchday 1 of 2: the general weights
    v.ImgFlechMouseUp(30);
    v.PronosticoHecho = 1;
    v.BotCalibrarClick(); // the newest matchday: its own weights
    EXPECT_EQ(v.factores, (std::vector<int>{0, 2}));
    EXPECT_EQ(v.PronosticoHecho, 0);
    EXPECT_EQ(v.ImagenCalibrar, 9); // no general weights file
    entorno.Escribir("Dat/PrcntFat.prq", std::vector<std::uint8_t>(13, 0));
    v.BotCalibrarClick();
    EXPECT_EQ(v.ImagenCalibrar, 4);
    EXPECT_EQ(v.PesosDesactivados, 0);
}

TEST_F(VentanaPrincipal, ApuestaAbreLaComparativaLibreDeLaTemporadaVista)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    Ventana v;
    v.RefrescarTemporada();
    v.move(400, 300);
    std::int16_t temporada = -1, libre = -1;
    QPoint pos;
    // The window processes messages while it sets itself up: look for it
    // until it is shown modally.
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, &v, [&] {
        auto* c = qobject_cast<TFComparativa*>(QApplication::activeModalWidget());
        if (!c || !c->isVisible())
            return;
        temporada = c->Motor().Temporada;
        libre = c->Motor().ModoLibre;
        pos = c->pos();
        c->close();
    });
    espera.start(10);
    const QPoint donde = v.pos();
    v.MClick();
    espera.stop();
    EXPECT_EQ(temporada, 24);
    EXPECT_EQ(libre, 1);
    EXPECT_EQ(pos, donde - QPoint(230, 60));
}

TEST_F(VentanaPrincipal, ElLoteDeSalidaNuncaSeEjecuta)
{
    const std::string tmp = entorno.Ruta("tmp/");
    PonerCarpetaTemporal(tmp);
    const std::string marca = tmp + "ejecutado";
    entorno.Escribir("tmp/Brovena.bat", "touch '" + marca + "'\n");
    QFile::setPermissions(QString::fromStdString(tmp + "Brovena.bat"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        Ventana v;
        v.FormDestroy();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    PonerCarpetaTemporal("");
    EXPECT_FALSE(ExisteArchivo(marca));
    EXPECT_TRUE(entorno.Existe("tmp/Brovena.bat"));
}

TEST_F(VentanaPrincipal, EscrutinioSinApuestasNiConexion)
{
    Registro("24");
    Temporada24("xabcabcabcabcab43");
    Ventana v;
    v.RefrescarTemporada();
    v.RTodas->click();
    v.BotEscrutinioClick();
    EXPECT_EQ(v.avisos, (std::vector<std::string>{"Parece que el Pc no esta conectado a internet.."}));
    EXPECT_EQ(v.Libre, 1);
    EXPECT_EQ(v.EscrutinioEnCurso, 0);
}

// Informe Ganancias (on the bar the pointer resting on Escrutinio shows)
// keeps a row of 0 bets, 0 cost and 0 hits for each saved bet that does not
// read, of every type, and tells the player which files they were before the
// report opens; the bet that reads is counted as before.
TEST_F(VentanaPrincipal, ElInformeNombraLasApuestasQueNoSePudieronLeer)
{
    Registro("24");
    Temporada24("xaaaaaaaaaaaaaa10");
    TQuinielaSN sana(24, 1);
    const std::uint8_t uno[3] = {1, 0, 0};
    for (int m = 1; m <= 14; ++m)
        sana.PonerMarcas(std::int16_t(m), 1, uno);
    sana.PonerNumApuestas(1);
    ASSERT_TRUE(sana.GuardarQuinielaSN()) << sana.UltimoError();
    const auto s01 = entorno.Leer("Dat/T24/Qu2401S01.prq");
    entorno.Escribir("Dat/T24/Qu2401S02.prq", std::vector<std::uint8_t>(s01.size(), 0));
    std::vector<std::uint8_t> ruido(300);
    for (std::size_t i = 0; i < ruido.size(); ++i)
        ruido[i] = std::uint8_t((i * 2654435761u) >> 13);
    for (const char* n : {"D01", "R01", "M01"})
        entorno.Escribir(std::string("Dat/T24/Qu2401") + n + ".prq", ruido);
    entorno.Escribir("Dat/T24/Qu2401C01.prq", std::vector<std::uint8_t>(s01.begin(), s01.begin() + 40));

    Ventana v;
    v.ArranqueHecho = 1;
    v.RefrescarTemporada();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The report opened after the box is printed, on a PDF file.
    auto pdf = std::make_unique<ImpresorasPdf>(entorno.Carpeta(), 150);
    ImpresorasPdf* impresoras = pdf.get();
    PonerImpresoras(std::move(pdf));
    bool visto = false;
    QTimer cerrar;
    cerrar.setInterval(20);
    QObject::connect(&cerrar, &QTimer::timeout, [&] {
        if (auto* informe = qobject_cast<TFINforme*>(QApplication::activeModalWidget())) {
            if (visto || !informe->isVisible())
                return;
            visto = true;
            QTest::mouseClick(informe->BtImprimir, Qt::LeftButton);
            informe->reject();
        }
    });
    cerrar.start();
    v.ToolBarMas->show();
    Pulsar(v.BotIfor);
    cerrar.stop();
    const std::vector<std::string> impresos = impresoras->archivos;
    PonerImpresoras(nullptr);
    EXPECT_TRUE(visto) << "the report opened";
    const std::string aviso =
        "No se han podido leer las apuestas guardadas Qu2401C01.prq, Qu2401D01.prq, Qu2401M01.prq, "
        "Qu2401R01.prq y Qu2401S02.prq: figuran en el informe con 0 apuestas y 0 aciertos..";
    EXPECT_EQ(v.avisos, (std::vector<std::string>{aviso}));
    // The printed report says it too, under its table.
    ASSERT_EQ(impresos.size(), 1u) << "the report was not printed";
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QString::fromStdString(impresos[0]), QStringLiteral("-")});
    if (!texto.waitForFinished(20000))
        GTEST_SKIP() << "pdftotext is not installed";
    const QString impreso = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    const qsizetype totales = impreso.indexOf(QStringLiteral("TOTALES"));
    ASSERT_NE(totales, -1) << impreso.toStdString();
    EXPECT_NE(impreso.indexOf(QString::fromStdString(aviso)), -1) << impreso.toStdString();
    EXPECT_GT(impreso.indexOf(QStringLiteral("Qu2401S02.prq")), totales) << "the note stands under the table";
    const TablaInforme t = LeerInforme(RutaInformeTemporada(24));
    ASSERT_EQ(t.registros, 6);
    EXPECT_EQ(t.apuestas, 1) << "only the bet that reads has bets";
    EXPECT_EQ(t.costeCentimos, 0 + std::int64_t(std::llround(sana.CosteTotal() * 100.0)));
}

TEST_F(VentanaPrincipal, ClicsTragadosMientrasTrabaja)
{
    Ventana v;
    v.ArranqueHecho = 1; // no deferred start in this test
    auto* b = new QToolButton(&v);
    v.show();
    int pulsaciones = 0;
    QObject::connect(b, &QToolButton::clicked, [&] { ++pulsaciones; });
    // the window's click filter, as its commands install it
    PonerGanchoAplicacion(&v, FiltroClics([&v] { return v.Libre != 0; }, true));
    v.Libre = 0;
    Pulsar(b);
    EXPECT_EQ(pulsaciones, 0);
    v.Libre = 1;
    Pulsar(b);
    EXPECT_EQ(pulsaciones, 1);
    // an activation of the window removes the hook
    v.FormActivate();
    EXPECT_FALSE(HayGanchoAplicacion());
}

// --- Against the test service ------------------------------------------------

class VentanaServicio : public ConEntorno {};

// The start as WinMain makes it: the window shows, and its deferred start
// runs the exchange with the service in the update window, then the update
// itself; the countdown, the requests and the season the service's settings
// file names are the window's afterwards.
TEST_F(VentanaServicio, ArranqueEnLineaConCuentaAtras)
{
    prueba::ServicioPrueba servicio;
    servicio.EscribirAjustes();
    {
        brovena::Registro r(true);
        r.EscribirCadena("Temp", "24");
        r.EscribirBool("Virgen", false);
        r.EscribirBool("Mensaje", false);
        r.Sincronizar();
    }
    for (int t : {24, 25})
        ASSERT_TRUE(JornadaFijada(t, 1).Guardar());
    servicio.Escribir("public_ftp/XMLDat.xml", servicio.ArchivoAjustes("25", ""));
    servicio.Configurar(R"({"cierre": "16-12-2099\r\n21:30\r\n"})");
    prueba::RelojPrueba reloj;
    // The closing-time request runs beside the FTP step: its poll waits for the file.
    reloj.EsperarA([&] { return servicio.Atendidas("//BPrUsers//FeChlose.php") > 0; });
    TFTransparencia::RelojActualizar = &reloj;
    Ventana v(nullptr, &reloj);
    EXPECT_TRUE(servicio.Peticiones().empty()) << "nothing is asked before the window shows";
    EXPECT_EQ(v.LTemp->text(), QStringLiteral("24 - 25"));
    v.show();
    const bool hecho = QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, 20000);
    TFTransparencia::RelojActualizar = nullptr;
    ASSERT_TRUE(hecho);
    EXPECT_TRUE(v.EnLinea);
    EXPECT_NE(v.LDias->text(), QStringLiteral("--"));
    EXPECT_EQ(v.LDias->x(), 269);
    EXPECT_TRUE(v.Cronos);
    const auto peticiones = servicio.Peticiones();
    ASSERT_GE(peticiones.size(), 2u);
    EXPECT_EQ(peticiones[0], "//BPrUsers//FeChlose.php?Key=" + v.ClaveIP);
    EXPECT_EQ(peticiones[1], "//Accesos.php?Real=Si");
    EXPECT_EQ(servicio.SesionesFtp(), 2) << "the exchange's session, then the update's";
    EXPECT_TRUE(entorno.Existe("Dat/LastDescarga.dat"));
    EXPECT_EQ(v.LTemp->text(), QStringLiteral("25 - 26")) << "the season of the service's settings file";
    EXPECT_EQ(v.Temporadas.TemporadaVista, 25);
}

TEST_F(VentanaServicio, PeticionDeCuotasDeLaJornadaQuinigolMostrada)
{
    prueba::ServicioPrueba servicio;
    servicio.EscribirAjustes();
    {
        brovena::Registro r(true);
        r.EscribirCadena("Temp", "24");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
    }
    servicio.Configurar(R"({"cierre_retardo": -1})");
    for (int j = 1; j <= 3; ++j) {
        JornadaFijada q(24, j);
        ASSERT_TRUE(q.Guardar());
    }
    for (int j = 1; j <= 2; ++j) {
        QuiniGolFijada g(24, j);
        g.GuardarJornada();
    }
    servicio.Escribir("public_ftp/NewDatos/Dat/BDPrUsersQG.xml", "<BDPrUsers/>");
    prueba::RelojPrueba reloj;
    Ventana v(nullptr, &reloj);
    v.ArranqueHecho = 1; // the editor's return shows the window: no deferred start here
    v.RefrescarTemporada();
    EXPECT_EQ(v.JornadaElegida, 3); // the Quiniela's newest matchday
    v.BotQuiniGolClick();
    EXPECT_EQ(v.JornadaElegida, 2);
    servicio.OlvidarPeticiones();
    v.PesosDesactivados = 1; // no weights: straight to the editor
    v.BotPronosticarClick();
    EXPECT_EQ(v.editores, 1);
    const auto peticiones = servicio.Peticiones();
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0], "//BPrUsers//Cuotas.php?Jorn=2");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(servicio.Temporal() + "BDPrUsersQG.xml")));
    EXPECT_EQ(v.Libre, 1);
    ASSERT_TRUE(v.PronosticoQuiniGol);
    EXPECT_EQ((*v.PronosticoQuiniGol)[1][0], 4);
}

// The three editor commands open the Quiniela bet editor in their mode, over
// the matchday shown, and answer its modal result.
class VentanaConEditor : public TFCrearQuiniela {
public:
    using TFCrearQuiniela::TFCrearQuiniela;
    void TrabajoPronosticoQuiniela() override {}
    void Aviso(const std::string&) override {}
};

TEST_F(VentanaPrincipal, SusTresOrdenesAbrenElEditor)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    entorno.Escribir("Dat/T24/Qu2401S01.prq", std::string("x"));
    VentanaConEditor v;
    v.RefrescarTemporada();
    v.RTodas->click();
    ASSERT_EQ(v.JornadaElegida, 1);
    std::vector<std::pair<int, std::string>> vistos; // mode, row 1
    // Once the editor is on the screen: note what it shows and press Salir.
    std::function<void(int)> cerrar = [&](int intentos) {
        QTimer::singleShot(10, [&, intentos] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<TFCubrirQuin*>(w); e && e->isVisible() && !e->Nucleo().PrimeraVez) {
                    vistos.emplace_back(e->Nucleo().Modo, e->Nucleo().C("Encuentro1").titulo);
                    Pulsar(e->Control("BtSalir"));
                    return;
                }
            if (intentos == 0) {
                ADD_FAILURE() << "no editor";
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->done(0);
                return;
            }
            cerrar(intentos - 1);
        });
    };
    cerrar(300);
    EXPECT_EQ(v.AbrirEditorQuinielaCubrir(), 2);
    cerrar(300);
    EXPECT_EQ(v.AbrirEditorVer(), 1);
    cerrar(300);
    EXPECT_EQ(v.AbrirEditorEscrutinio(), 2);
    ASSERT_EQ(vistos.size(), 3u);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(vistos[std::size_t(m)].first, m + 1);
        EXPECT_EQ(vistos[std::size_t(m)].second, "Sevilla-Betis" + std::string(16, '.'));
    }
    // Pronosticar opens the cover editor with the main window's tables.
    cerrar(300);
    v.BotPronosticarClick();
    ASSERT_EQ(vistos.size(), 4u);
    EXPECT_EQ(vistos[3].first, 1);
    EXPECT_TRUE(v.isVisible() || !v.isHidden());
}

// The windows the commands open for the player, each noting whether the
// hourglass is on the screen while it is up.
class VentanaConCursores : public TFCrearQuiniela {
public:
    using TFCrearQuiniela::TFCrearQuiniela;
    std::vector<std::string> relojes; // the windows opened under the hourglass
    int abiertas = 0;
    void TrabajoPronosticoQuiniela() override {}
    void TrabajoPronosticoQuiniGol() override {}
    void Aviso(const std::string&) override {}
    int Abrir(const char* ventana)
    {
        ++abiertas;
        if (QApplication::overrideCursor())
            relojes.push_back(ventana);
        return 2;
    }
    int AbrirEditorQuinielaCubrir() override { return Abrir("the Quiniela editor"); }
    int AbrirEditorQuiniGolCubrir() override { return Abrir("the Quinigol editor"); }
    int AbrirEditorEscrutinio() override { return Abrir("scrutiny"); }
    int AbrirFactores(int) override { return Abrir("the factor weights"); }
};

TEST_F(VentanaPrincipal, LosEditoresSeAbrenSinElRelojDeLaVentana)
{
    Registro("24");
    Temporada24("xabcabcabcabcab43");
    entorno.Escribir("Dat/T24/Qu2401S01.prq", std::string("x"));
    QuiniGolFijada g(24, 1);
    ASSERT_TRUE(g.GuardarJornada());
    VentanaConCursores v;
    v.RefrescarTemporada();
    ASSERT_EQ(v.JornadaElegida, 1);
    // The main window's work before them shows the hourglass; the window the
    // player then works in does not inherit it, in either game.
    v.BotPronosticarClick();
    v.BotEscrutinioClick();
    v.BotCalibrarClick();
    v.PronosticoHecho = 1;
    v.BotQuiniGolClick();
    v.BotPronosticarClick();
    EXPECT_EQ(v.abiertas, 4);
    EXPECT_EQ(v.relojes, std::vector<std::string>{});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace

namespace {

// A window manager as far as the main window's place goes: a window it maps
// without a place the program gave it (Qt::WA_Moved) it puts in the middle of
// the screen, as openbox does; it never moves a window for a show event that
// is not followed by a map (the window already up).
class GestorVentanas : public QObject {
public:
    explicit GestorVentanas(QWidget* w) : ventana_(w) { w->installEventFilter(this); }
    QPoint centro() const
    {
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        return pantalla.center() - QPoint(ventana_->frameGeometry().width() / 2, ventana_->frameGeometry().height() / 2);
    }
    // The player drags the window by its frame: the window system moves it,
    // the program gave no place.
    void Arrastrar(QPoint p)
    {
        ventana_->windowHandle()->setFramePosition(p);
        QApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == ventana_ && e->type() == QEvent::Show && !e->spontaneous())
            // (The window is mapped once the program has shown it.)
            QTimer::singleShot(0, this, [this] {
                if (ventana_->isVisible() && !ventana_->testAttribute(Qt::WA_Moved))
                    ventana_->windowHandle()->setFramePosition(centro());
            });
        return false;
    }

private:
    QWidget* ventana_;
};

class VentanaSinEditores : public Ventana {
public:
    using Ventana::Ventana;
    void TrabajoPronosticoQuiniela() override {}
    void TrabajoPronosticoQuiniGol() override {}
    int AbrirEditorVer() override { return 2; }
};

} // namespace

// The main window hides while an editor or another window of its own is up;
// shown again, it stands where the player had put it, in both games.
TEST_F(VentanaPrincipal, VuelveDondeLaDejoElJugador)
{
    Registro("24");
    Temporada24("xnnnnnnnnnnnnnnnn");
    VentanaSinEditores v;
    v.RefrescarTemporada();
    GestorVentanas gestor(&v);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QTest::qWait(20);
    ASSERT_EQ(v.pos(), gestor.centro()) << "the window manager placed it";

    const QPoint abajo(1600 - v.frameGeometry().width() - 10, 1000 - v.frameGeometry().height() - 10);
    struct Caso {
        const char* orden;
        std::uint8_t quiniela;
        std::function<void()> pulsar;
    };
    const Caso casos[] = {
        {"Pronosticar, Quiniela", 1, [&] { v.BotPronosticarClick(); }},
        {"Pronosticar, Quinigol", 0, [&] { v.BotPronosticarClick(); }},
        {"Ver", 1, [&] { v.BotVerClick(); }},
        {"Calibrar", 1, [&] { v.BotCalibrarClick(); }},
    };
    int k = 0;
    for (const Caso& c : casos) {
        const QPoint puesto = abajo - QPoint(40 * k++, 0);
        gestor.Arrastrar(puesto);
        ASSERT_EQ(v.pos(), puesto);
        v.ModoQuiniela = c.quiniela;
        const int editores = v.editores;
        c.pulsar();
        QTest::qWait(20);
        EXPECT_TRUE(v.isVisible()) << c.orden;
        EXPECT_EQ(v.pos(), puesto) << c.orden << ": it came back at " << v.pos().x() << "," << v.pos().y();
        if (c.orden[0] == 'P')
            EXPECT_EQ(v.editores, editores + 1) << c.orden;
    }
}

// Every paint of the main window shows one matchday whole: the number in the
// matchday list with that matchday's matches, in both games, as the player
// steps with the arrows and switches the game (a paint between the list and
// the matches showed the new number over the matches of the one before).
TEST_F(VentanaPrincipal, CadaPinturaMuestraUnaJornadaEntera)
{
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    Registro("25");
    Ventana v;
    v.ArranqueHecho = 1;
    v.RefrescarTemporada();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // At each paint: the game and the list's number, and the first match shown.
    struct AlPintar : QObject {
        Ventana& v;
        std::map<std::pair<int, QString>, std::set<QString>> partidos;
        explicit AlPintar(Ventana& v_) : v(v_) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* w = qobject_cast<QWidget*>(o);
            if (e->type() == QEvent::Paint && w && w->window() == &v)
                partidos[{v.ModoQuiniela, v.CNListQui->currentText()}].insert(
                    (v.ModoQuiniela ? v.Encuentro[1] : v.Equipo[1])->text());
            return false;
        }
    } al_pintar(v);
    qApp->installEventFilter(&al_pintar);
    const auto paso = [&](QWidget* w, QPoint p = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        QTest::qWait(30);
    };
    const QPoint izquierda(6, 12), derecha(30, 12);
    for (QToolButton* juego : {v.BotQuiniela, v.BotQuiniGol}) {
        if (juego->isEnabled())
            paso(juego);
        paso(v.RTodas, QPoint(7, 8));
        for (const QPoint& p : {izquierda, izquierda, derecha})
            paso(v.ImgFlech, p);
    }
    paso(v.BotQuiniela);
    qApp->removeEventFilter(&al_pintar);
    EXPECT_GE(al_pintar.partidos.size(), 6u) << "the steps showed too few matchdays";
    for (const auto& [jornada, partidos] : al_pintar.partidos)
        EXPECT_EQ(partidos.size(), 1u) << (jornada.first ? "Quiniela" : "Quinigol") << " matchday "
                                       << jornada.second.toStdString() << " was painted with the matches of another";
}
