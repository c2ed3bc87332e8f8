// The generator window against the test service and its clock: the two
// downloads and their companion files, the 10-second limit, Cancelar, offline
// and Quinigol runs, a refused login, disabled weights, the pinned position
// and the page it opens.
#include "controls/Escritorio.h"
#include "controls/EsperaVentanas.h"
#include "controls/Gancho.h"
#include "forecast/GeneraPrns.h"
#include "platform/Ajustes.h"
#include "platform/Archivos.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

class Ventana : public ConEntorno {
protected:
    prueba::ServicioPrueba servicio;
    prueba::RelojPrueba reloj;
    std::vector<std::string> abiertas;
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};

    void SetUp() override
    {
        servicio.EscribirAjustes();
        TFGeneraPrns::PausasReales = false;
        TFGeneraPrns::RelojDescargas = &reloj;
        PonerEscritorio([this](const std::string& d) {
            abiertas.push_back(d);
            return true;
        });
        Ajustar(ajustes::DPUrl, "http://ejemplo.es/pronosticos");
    }
    void TearDown() override
    {
        PonerEscritorio(nullptr);
        PonerPruebaConexion(nullptr);
        QuitarGanchoAplicacion();
        TFGeneraPrns::PausasReales = true;
        TFGeneraPrns::RelojDescargas = nullptr;
    }
    void Ajustar(const char* nombre, const std::string& valor)
    {
        Registro r(true);
        r.EscribirCadena(nombre, valor);
    }
    std::unique_ptr<TFGeneraPrns> Quiniela(std::uint8_t desactivado = 0)
    {
        return std::make_unique<TFGeneraPrns>(nullptr, desactivado, 24, 5, propio.data(), &pleno, &resultados,
                                              &confianza, "10005", 100, 50);
    }
    int Ejecutar(TFGeneraPrns& v)
    {
        QTimer::singleShot(20000, &v, [&v] { v.done(99); }); // a hang ends here
        return v.exec();
    }
    std::string Temporal(const std::string& n) const { return servicio.Temporal() + n; }
    std::string Leer(const std::string& n) const
    {
        std::ifstream f(Temporal(n));
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void Viejos() const
    {
        for (const char* n : {"ArchP.txt", "Cuotas.xml"})
            std::ofstream(Temporal(n)) << "de otra jornada";
    }
};

TEST_F(Ventana, FetchesBothFilesAndFillsTheTables)
{
    servicio.Escribir("public_ftp/Lae/Lae.txt", "40\n30\n30\n");
    servicio.Escribir("public_ftp/Cuotas/Cuotas.xml", "<cuotas/>");
    Viejos();
    auto v = Quiniela();
    EXPECT_EQ(v->size(), QSize(368, 93));
    EXPECT_EQ(v->Label1->text(), QStringLiteral("GENERANDO PORCENTAJES SIGNOS BROVENA"));
    EXPECT_FALSE(v->BSalir->isEnabled());
    EXPECT_FALSE(v->PBTemp->isVisible());
    EXPECT_EQ(Ejecutar(*v), QDialog::Accepted);
    EXPECT_EQ(Leer("ArchP.txt"), "40\n30\n30\n");
    EXPECT_EQ(Leer("Cuotas.xml"), "<cuotas/>");
    EXPECT_EQ(abiertas, (std::vector<std::string>{"http://ejemplo.es/pronosticos"}));
    EXPECT_EQ(v->Nucleo().EnlacePagina, "http://ejemplo.es/pronosticos");
    EXPECT_EQ(v->Nucleo().ClaveIP, "10005");
    // No matchday file, no weights: every match at factor 0, the bar at 180.
    EXPECT_EQ(propio[1], (FilaPronostico{30, 40, 30}));
    EXPECT_EQ(propio[15], (FilaPronostico{30, 40, 30}));
    EXPECT_EQ(pleno, (PronosticoGoles{0, 0, 0, 0}));
    EXPECT_EQ(confianza[1], 100.0f);
    EXPECT_EQ(v->PBTemp->maximum(), 180);
    EXPECT_EQ(v->PBTemp->value(), 180);
    EXPECT_EQ(v->Label1->text(), QStringLiteral(" GENERANDO PORCENTAJES SIGNOS CUOTAS"));
    EXPECT_FALSE(v->BSalir->isEnabled());
    EXPECT_LT(reloj.Milisegundos(), 2000);
}

TEST_F(Ventana, NothingPublishedEndsAPhaseAtOnceAndNoFileEndsItAfterTenSeconds)
{
    // The operator has published nothing: no ArchP.txt, not even last time's.
    servicio.Escribir("public_ftp/Lae/LaeN.txt", "N");
    servicio.Escribir("public_ftp/Cuotas/Cuotas.xml", "<cuotas/>");
    Viejos();
    auto v = Quiniela();
    Ejecutar(*v);
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
    EXPECT_EQ(Leer("Cuotas.xml"), "<cuotas/>");
    EXPECT_LT(reloj.Milisegundos(), 2000);

    // Neither file: the LAE phase polls for a little over 10 s, the bar
    // cycling, then the odds phase runs.
    servicio.Escribir("public_ftp/Lae/LaeN.txt", "");
    std::vector<int> posiciones;
    auto w = Quiniela();
    const std::int64_t antes = reloj.Milisegundos();
    NucleoGeneraPrns& n = w->Nucleo();
    auto refrescar = n.Refrescar;
    n.Refrescar = [&] {
        refrescar();
        if (n.Titulo == NucleoGeneraPrns::kTituloLae)
            posiciones.push_back(n.BarraPosicion);
    };
    Ejecutar(*w);
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
    EXPECT_EQ(Leer("Cuotas.xml"), "<cuotas/>");
    EXPECT_GT(reloj.Milisegundos() - antes, 10000);
    EXPECT_LT(reloj.Milisegundos() - antes, 12000);
    EXPECT_GT(posiciones.size(), 30u);
    EXPECT_EQ(posiciones.back(), 180) << "the bar runs up to its maximum after the phase";
}

TEST_F(Ventana, CancelarEndsThePhaseAndTheOddsPhaseStillRuns)
{
    servicio.Escribir("public_ftp/Cuotas/Cuotas.xml", "<cuotas/>");
    Viejos();
    // A busy window elsewhere left the click filter on: the generator's button
    // must take clicks all the same.
    QWidget ocupada;
    PonerGanchoAplicacion(&ocupada, FiltroClics([] { return false; }, true));
    auto v = Quiniela();
    NucleoGeneraPrns& n = v->Nucleo();
    bool pulsado = false, activoEnCuotas = false;
    auto refrescar = n.Refrescar;
    n.Refrescar = [&] {
        refrescar();
        if (!pulsado && n.Titulo == NucleoGeneraPrns::kTituloLae && n.BarraPosicion >= 3 && v->BSalir->isEnabled()) {
            pulsado = true;
            QTest::mouseClick(v->BSalir, Qt::LeftButton);
            EXPECT_FALSE(v->BSalir->isEnabled());
        }
        activoEnCuotas = activoEnCuotas || (n.Titulo == NucleoGeneraPrns::kTituloCuotas && v->BSalir->isEnabled());
    };
    Ejecutar(*v);
    EXPECT_TRUE(pulsado);
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
    EXPECT_LT(reloj.Milisegundos(), 2000) << "the LAE phase did not wait its 10 seconds";
    EXPECT_TRUE(activoEnCuotas);
    EXPECT_EQ(Leer("Cuotas.xml"), "<cuotas/>");
    EXPECT_FALSE(n.Cancelar);
}

TEST_F(Ventana, ASilentServiceIsWaitedForInTheLaePhaseAndCancelarGivesItUp)
{
    // The service takes the connection and never answers, and no bound of
    // the service's ends the wait here: only Cancelar can.
    InstalarEsperaVentanas();
    servicio.Escribir("public_ftp/Lae/Lae.txt", "40\n30\n30\n");
    servicio.Configurar(R"({"mudo": true})");
    const LimitesRed antes = LimitesActuales();
    LimitesActuales().arranque = LimitesActuales().conexion = LimitesActuales().respuesta = 600000;
    auto v = Quiniela();
    NucleoGeneraPrns& n = v->Nucleo();
    bool pulsado = false, cuotas = false, colgado = false;
    // Looks from the event loop, which the wait serves, as a player looks at
    // the window: the phase's caption, its bar and a Cancelar that is on.
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        cuotas = cuotas || n.Titulo == NucleoGeneraPrns::kTituloCuotas;
        const bool esperando = QApplication::overrideCursor() != nullptr; // the wait on the service is on
        if (!pulsado && esperando && v->Label1->text().toStdString() == NucleoGeneraPrns::kTituloLae &&
            v->PBTemp->isVisible() && v->PBTemp->value() < v->PBTemp->maximum() && v->BSalir->isEnabled()) {
            pulsado = true;
            QTest::mouseClick(v->BSalir, Qt::LeftButton);
        }
    });
    mirar.start(10);
    // Should the press not end the wait, it is given up here and the test fails.
    QTimer::singleShot(60000, v.get(), [&] {
        colgado = true;
        n.Cancelar = true;
    });
    Ejecutar(*v);
    LimitesActuales() = antes;
    EXPECT_TRUE(pulsado);
    EXPECT_FALSE(colgado) << "Cancelar did not end the wait";
    EXPECT_FALSE(cuotas) << "without a connection there is no odds phase";
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
    EXPECT_FALSE(n.Cancelar);
    EXPECT_FALSE(v->BSalir->isEnabled());
}

TEST_F(Ventana, OfflineQuinigolAndARefusedLoginFetchNothing)
{
    servicio.Escribir("public_ftp/Lae/Lae.txt", "40\n30\n30\n");
    servicio.Escribir("public_ftp/Cuotas/Cuotas.xml", "<cuotas/>");

    // Offline: the page still opens and the forecast is made.
    PonerPruebaConexion([] { return false; });
    auto v = Quiniela();
    Ejecutar(*v);
    EXPECT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(propio[1], (FilaPronostico{30, 40, 30}));
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
    EXPECT_FALSE(ExisteArchivo(Temporal("Cuotas.xml")));
    PonerPruebaConexion([] { return true; });

    // The Quinigol never connects.
    std::array<PronosticoGoles, 7> quinigol;
    for (auto& f : quinigol)
        f.fill(4);
    confianza.fill(7);
    TFGeneraPrns g(nullptr, 24, 2, &resultados, &quinigol, &confianza, 0, 0);
    Ejecutar(g);
    EXPECT_EQ(g.Label1->text(), QStringLiteral(" GENERANDO BASE DE DATOS RESULTADOS"));
    EXPECT_EQ(quinigol[1], (PronosticoGoles{0, 0, 0, 0}));
    EXPECT_EQ(confianza[1], 7.0f);
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));

    // A password the server refuses: nothing, and no message (exec returns).
    Ajustar(ajustes::Clave, prueba::Encriptar("otra"));
    auto w = Quiniela();
    EXPECT_EQ(Ejecutar(*w), QDialog::Accepted);
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
    EXPECT_FALSE(ExisteArchivo(Temporal("Cuotas.xml")));
    // A port that is no number: the same.
    servicio.EscribirAjustes();
    Ajustar(ajustes::Puerto, "veintiuno");
    auto x = Quiniela();
    Ejecutar(*x);
    EXPECT_FALSE(ExisteArchivo(Temporal("ArchP.txt")));
}

TEST_F(Ventana, DisabledWeightsSkipTheForecastButNotTheDownloads)
{
    servicio.Escribir("public_ftp/Lae/Lae.txt", "40\n30\n30\n");
    auto v = Quiniela(1);
    std::vector<std::string> titulos;
    NucleoGeneraPrns& n = v->Nucleo();
    auto refrescar = n.Refrescar;
    n.Refrescar = [&] {
        refrescar();
        if (titulos.empty() || titulos.back() != n.Titulo)
            titulos.push_back(n.Titulo);
    };
    Ejecutar(*v);
    EXPECT_EQ(propio[1], (FilaPronostico{0, 0, 0}));
    EXPECT_EQ(pleno, (PronosticoGoles{4, 4, 4, 4}));
    EXPECT_EQ(confianza[1], 0.0f);
    EXPECT_EQ(Leer("ArchP.txt"), "40\n30\n30\n");
    EXPECT_EQ(titulos, (std::vector<std::string>{NucleoGeneraPrns::kTituloLae, NucleoGeneraPrns::kTituloCuotas}));
}

TEST_F(Ventana, PinnedToTheOverlayAndOpensOnlyPagesOfTheService)
{
    PonerPruebaConexion([] { return false; });
    auto v = Quiniela();
    EXPECT_EQ(v->PosicionFijada(), QPoint(136, 220));
    v->show();
    v->move(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(v->pos(), QPoint(136, 220));
    v->done(0);

    abiertas.clear();
    for (const char* enlace : {"file:///etc/passwd", "C:\\Brovena\\Dat\\BDEquipos.prq", "javascript:alert(1)", ""}) {
        Ajustar(ajustes::DPUrl, enlace);
        auto w = Quiniela();
        Ejecutar(*w);
        EXPECT_EQ(w->Nucleo().EnlacePagina, enlace);
    }
    EXPECT_TRUE(abiertas.empty());
}

} // namespace
