// The Quinigol editor from the main window's Pronosticar, against the test
// service: the users' forecasts downloaded and shown, the own forecast's
// buttons, a simple bet, a multiple, a direct list and an AL 3 list saved and
// read back through the model, the forecast document uploaded with the users'
// page asked for, and the modal result.
#include "app/CreaQuiniela.h"
#include "controls/Gancho.h"
#include "editor/FixturasQuiniGol.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "platform/Settings.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The main window with a known own forecast in place of the forecast job.
class VentanaQG : public TFCrearQuiniela {
public:
    using TFCrearQuiniela::TFCrearQuiniela;
    void TrabajoPronosticoQuiniGol() override
    {
        (*PronosticoQuiniGol)[1] = {1, 0, 4, 4};
        (*ConfianzaPronostico)[1] = 75.0f;
    }
};

class EditorQuiniGol : public ConEntorno {};

// A left click as the window system delivers it (through the application's filters).
void Clic(QWidget* w)
{
    ASSERT_TRUE(w);
    const QPointF p(5, 5);
    QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &baja);
    QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &sube);
}

TEST_F(EditorQuiniGol, FromPronosticarTheMatchdayIsCoveredSavedAndUploaded)
{
    ServicioPrueba servicio;
    TemporadaQuiniGolEnLinea(entorno, servicio);
    // The users' file as the service publishes it: 25 users, then three values a match.
    std::vector<std::string> v;
    for (int m = 1; m <= 6; ++m)
        for (const char* x : {"9", m == 1 ? "1" : "0", m == 1 ? "2" : "0"})
            v.push_back(x);
    servicio.Escribir("public_ftp/NewDatos/Dat/BDPrUsersQG.xml", XmlUsuariosQG("25", v));

    RelojPrueba reloj;
    VentanaQG ventana(nullptr, &reloj);
    ventana.ArranqueHecho = 1;
    ventana.RefrescarTemporada();
    ventana.BotQuiniGolClick();
    ASSERT_EQ(ventana.JornadaElegida, 1);
    ventana.PesosDesactivados = 0;

    // The editor is driven from inside its modal loop, once it is up.
    bool recorrido = false;
    QTimer espera;
    espera.setInterval(10);
    QObject::connect(&espera, &QTimer::timeout, &ventana, [&] {
        auto* w = qobject_cast<TFCubrirQuiniG*>(QApplication::activeModalWidget());
        if (!w || recorrido || !w->isVisible())
            return;
        recorrido = true;
        espera.stop();
        NucleoCubrirQuiniG& n = w->Nucleo();
        // The three sources: the users' file, D and T of the own forecast.
        EXPECT_TRUE(w->Control("BtPUsers")->isEnabled());
        EXPECT_EQ(w->Control("BtPUsers")->toolTip(), QStringLiteral("25"));
        EXPECT_EQ(n.PronosticoUsuarios->at(2)[2], 1);
        EXPECT_TRUE(w->Control("BPrD1")->isVisible());
        EXPECT_FALSE(w->Control("BPrT1")->isVisible());
        Clic(w->Control("BPrD1"));
        EXPECT_TRUE(n.Gol(1, 1, 1).EstaAtenuada());
        EXPECT_EQ(n.C("Equipo01").titulo, "SEVILLA ");

        // A simple bet: every team 0 in column 1.
        for (int t = 1; t <= 12; ++t)
            Clic(w->Control(("R" + std::string(t < 10 ? "0" : "") + std::to_string(t) + "10").c_str()));
        Clic(w->Control("BtGuardar"));
        EXPECT_TRUE(servicio.EsperarPeticion("//BPrUsers//BPrUsersQG.php", 10));
        const std::string subido = servicio.Leer("public_ftp/ProQGXML0.xml");
        EXPECT_NE(subido.find("<Local>SEVILLA</Local>"), std::string::npos);
        EXPECT_NE(subido.find("<R00>X</R00>"), std::string::npos);

        // A multiple: two doubles in match 1.
        Clic(w->Control("LMultiple"));
        for (const char* c : {"R0110", "R0111", "R0210", "R0211"})
            Clic(w->Control(c));
        for (int t = 3; t <= 12; ++t)
            Clic(w->Control(("R" + std::string(t < 10 ? "0" : "") + std::to_string(t) + "10").c_str()));
        ASSERT_TRUE(w->Control("BtGuardar")->isEnabled());
        Clic(w->Control("BtGuardar"));
        // Its direct list without 1-1, and the AL 3 list of the same cells.
        Clic(w->Control("CRF1"));
        Clic(w->Control("BtGenerar"));
        ASSERT_EQ(n.TipoQuiniela, 3);
        Clic(w->Control("BtGuardar"));
        Clic(w->Control("BtBorrar"));
        Clic(w->Control("BtAl3"));
        Clic(w->Control("BtGRedcAl"));
        ASSERT_EQ(n.TipoQuiniela, 3);
        Clic(w->Control("BtGuardar"));
        Clic(w->Control("BtBorrar"));
        Clic(w->Control("BtSalir"));
    });
    espera.start();
    ventana.BotPronosticarClick();
    ASSERT_TRUE(recorrido);
    // Every save sent its forecast; the uploads end before the service does.
    auto subidas = [&] {
        int n = 0;
        for (const std::string& p : servicio.Peticiones())
            n += p == "//BPrUsers//BPrUsersQG.php";
        return n;
    };
    for (int i = 0; i < 200 && subidas() < 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(subidas(), 4);
    EXPECT_FALSE(QApplication::activeModalWidget());

    TQuiniGol jornada(24, 1);
    EXPECT_EQ(jornada.GetNumSencillas(), 1);
    EXPECT_EQ(jornada.GetNumMultiples(), 1);
    EXPECT_EQ(jornada.GetNumReducidas(), 2);
    TQuiniGolS s(24, 1);
    s.PonerNumFichero(1);
    s.CargarQuiniGolS();
    EXPECT_EQ(s.GetApuestas(), 1);
    EXPECT_EQ(s.MarcaLocal(6, 1, 0), 1);
    TQuiniGolM m(24, 1);
    m.PonerNumFichero(1);
    m.CargarQuiniGolM();
    EXPECT_EQ(m.GetApuestas(), 4);
    EXPECT_EQ(m.NumDobles(), 2);
    TQuiniGolR directa(24, 1), al3(24, 1);
    directa.PonerNumFichero(1);
    directa.CargarQuiniGolR();
    al3.PonerNumFichero(2);
    al3.CargarQuiniGolR();
    EXPECT_EQ(directa.GetApuestas(), 3);
    EXPECT_FALSE(directa.HayReduccion());
    EXPECT_EQ(al3.GetApuestas(), 1) << "the three agree in five matches";
    EXPECT_EQ(al3.ReducidaAl3(), 1);
    EXPECT_EQ(std::string(al3.ApuestasQG()->Fila(1) + 1, 12), std::string(directa.ApuestasQG()->Fila(1) + 1, 12));
    EXPECT_EQ(ventana.Libre, 1);
}

} // namespace
