// The update window against the test service: a run with progress that moves
// the last-update date, a stop in the middle (date unchanged, Cancel), and a
// broken transfer (the other files arrive, the date stays).
#include "app/Actualizar.h"
#include "platform/Red.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"
#include "support/Superficie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

class Actualizar : public ConEntorno {
protected:
    prueba::ServicioPrueba servicio;
    prueba::RelojPrueba reloj;
    void SetUp() override
    {
        servicio.EscribirAjustes();
        for (int i = 1; i <= 6; ++i)
            servicio.Escribir("public_ftp/NewDatos/Dat/T24/Qu24" + std::string(i < 10 ? "0" : "") +
                                  std::to_string(i) + ".prq",
                              std::string(200, char('a' + i)));
        servicio.Escribir("public_ftp/NewDatos/Img/Logo.bmp", std::string(50, 'L'));
    }
    // Runs the window; returns its result and the highest progress seen.
    int Ejecutar(TFActualizar& v, int& maximo)
    {
        maximo = 0;
        QObject::connect(v.PBTemp, &QProgressBar::valueChanged, [&](int p) { maximo = std::max(maximo, p); });
        QTimer::singleShot(20000, &v, [&v] { v.done(99); }); // a hang ends here
        return v.exec();
    }
};

TEST_F(Actualizar, DescargaConProgresoYFecha)
{
    TFActualizar v(nullptr, 10, 20, &reloj);
    EXPECT_EQ(v.PosX, 76);
    EXPECT_EQ(v.PosY, 230);
    EXPECT_EQ(v.BtSalir->text(), QStringLiteral("Detener"));
    QTimer::singleShot(10, &v, [&v] { // Escape does not end the update
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&v, &esc);
    });
    int maximo = 0;
    EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrOk);
    EXPECT_EQ(maximo, 100);
    EXPECT_TRUE(entorno.Existe("Dat/T24/Qu2406.prq"));
    EXPECT_TRUE(entorno.Existe("Img/Logo.bmp"));
    EXPECT_TRUE(entorno.Existe("Dat/LastDescarga.dat"));
}

TEST_F(Actualizar, DetenerEnMedioNoMueveLaFecha)
{
    servicio.Configurar(R"({"lento_ftp": 0.05})");
    TFActualizar v(nullptr, 0, 0, &reloj);
    // "Detener" as soon as the walk has started downloading
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (v.PBTemp->value() > 20 && v.BtSalir->isEnabled()) {
            vigia.stop();
            v.BtSalir->click();
        }
    });
    vigia.start(5);
    int maximo = 0;
    EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrCancel);
    EXPECT_TRUE(v.Detenido);
    EXPECT_LT(maximo, 100);
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
    EXPECT_FALSE(entorno.Existe("Dat/T24/Qu2406.prq"));
}

TEST_F(Actualizar, DetenerCortaUnaDescargaQueGotea)
{
    servicio.Configurar(R"({"gotear": {"Qu2401.prq": 0.1}})"); // 20 s for the first file
    TFActualizar v(nullptr, 0, 0, &reloj);
    std::chrono::steady_clock::time_point pulsado{};
    QTimer vigia;
    int vistas = 0;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The window is served during the transfer: press once it has waited a little.
        if (v.PBTemp->value() >= 20 && v.BtSalir->isEnabled() && ++vistas == 10) {
            vigia.stop();
            pulsado = std::chrono::steady_clock::now();
            v.BtSalir->click();
        }
    });
    vigia.start(50);
    int maximo = 0;
    EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrCancel);
    ASSERT_NE(pulsado, std::chrono::steady_clock::time_point{});
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - pulsado).count(), 1.0);
    EXPECT_FALSE(entorno.Existe("Dat/T24/Qu2401.prq"));
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
    servicio.Configurar(R"({"gotear": {}})");
}

TEST_F(Actualizar, TransferenciaRotaNoMueveLaFecha)
{
    servicio.Configurar(R"({"cortar": ["Qu2403.prq"]})");
    TFActualizar v(nullptr, 0, 0, &reloj);
    int maximo = 0;
    EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrOk);
    EXPECT_FALSE(entorno.Existe("Dat/T24/Qu2403.prq")); // nothing partial is left
    EXPECT_TRUE(entorno.Existe("Dat/T24/Qu2404.prq"));
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
}

TEST_F(Actualizar, SinConexionConElServidorCierraConOk)
{
    TFActualizar v(nullptr, 0, 0, &reloj);
    Registro(true).EscribirCadena("Puerto", "1"); // nothing listens there
    int maximo = 0;
    EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrOk);
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
}

} // namespace

TEST_F(Actualizar, UnServidorQueNoContestaSeDejaYDetenerAcabaEnUnSegundo)
{
    // The server takes the connection and never answers.
    servicio.Configurar(R"({"mudo": true})");
    using Reloj = std::chrono::steady_clock;
    {
        // Given up by itself after the connection's wait.
        TFActualizar v(nullptr, 0, 0, &reloj);
        const auto inicio = Reloj::now();
        int maximo = 0;
        EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrOk);
        EXPECT_LT(std::chrono::duration<double>(Reloj::now() - inicio).count(),
                  LimitesActuales().arranque / 1000.0 + 1.0);
    }
    {
        // "Detener" pressed while the connection waits.
        TFActualizar v(nullptr, 0, 0, &reloj);
        Reloj::time_point pulsado{};
        QTimer::singleShot(500, &v, [&] {
            // Every caption of the window shows whole while it waits.
            prueba::ComprobarSuperficie(&v, "update-window-waiting");
            pulsado = Reloj::now();
            QTest::mouseClick(v.BtSalir, Qt::LeftButton);
        });
        int maximo = 0;
        EXPECT_EQ(Ejecutar(v, maximo), TFActualizar::mrCancel);
        ASSERT_NE(pulsado, Reloj::time_point{});
        EXPECT_LT(std::chrono::duration<double>(Reloj::now() - pulsado).count(), 1.0);
        EXPECT_TRUE(v.Detenido);
    }
    servicio.Configurar(R"({"mudo": false})");
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
}
