// The waits on the service: bounded by the start-up's bound, the window
// thread's watcher served while they last, a stop the watcher reports ending
// them, and work run off the thread.
#include "platform/EsperaServicio.h"
#include "platform/Servicio.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

using namespace brovena;
using brovena::prueba::ServicioPrueba;

namespace {

using Cronometro = std::chrono::steady_clock;

double Segundos(Cronometro::time_point desde)
{
    return std::chrono::duration<double>(Cronometro::now() - desde).count();
}

// A watcher that counts what the waits ask of it and reports a stop once
// asked to after a number of calls.
struct VigiaContador : VigiaEspera {
    int empezadas = 0, terminadas = 0, atendidas = 0;
    int parar_tras = -1; // -1: never
    void Empezar() override { ++empezadas; }
    void Terminar() override { ++terminadas; }
    bool Atender() override { return parar_tras >= 0 && ++atendidas > parar_tras; }
};

class EsperaMuda : public ::testing::Test {
protected:
    prueba::EntornoTemporal entorno;
    ServicioPrueba servicio;
    VigiaContador vigia;
    LimitesRed antes = LimitesActuales();

    void SetUp() override
    {
        servicio.EscribirAjustes();
        servicio.Configurar(R"({"mudo": true})");
        LimitesActuales().arranque = 1000;
        PonerVigiaEspera(&vigia);
    }
    void TearDown() override
    {
        PonerVigiaEspera(nullptr);
        LimitesActuales() = antes;
        servicio.Configurar(R"({"mudo": false})");
    }
};

struct Intercambio {
    const char* nombre;
    // True when the service answered.
    std::function<bool(const ServicioPrueba&)> hacer;
};

const Intercambio kIntercambios[] = {
    {"pagina", [](const ServicioPrueba&) { return PedirPaginaWeb("//BPrUsers//Cuotas.php?Jorn=7").recibida; }},
    {"peticion", [](const ServicioPrueba&) { EnviarPeticionWeb("//BPrUsers//Cuotas.php?Jorn=7"); return false; }},
    {"sesion ftp",
     [](const ServicioPrueba& s) {
         try {
             AbrirSesionFtp(s.Ajustes());
             return true;
         } catch (const ErrorRed&) {
             return false;
         }
     }},
};

} // namespace

TEST_F(EsperaMuda, CadaIntercambioAcabaEnElTopeYAtiendeLasVentanasMientras)
{
    for (const Intercambio& i : kIntercambios) {
        SCOPED_TRACE(i.nombre);
        vigia = {};
        vigia.parar_tras = 1 << 30; // counted, never stopped
        const auto inicio = Cronometro::now();
        EXPECT_FALSE(i.hacer(servicio));
        const double s = Segundos(inicio);
        // Given up at the bound (1 s here), not at the 10 s of a transfer's limits.
        EXPECT_LT(s, 1.0 + 2.0);
        EXPECT_GE(s, 0.9);
        // One wait, the windows served many times through it (about every 50 ms).
        EXPECT_EQ(vigia.empezadas, 1);
        EXPECT_EQ(vigia.terminadas, 1);
        EXPECT_GE(vigia.atendidas, 5);
    }
}

TEST_F(EsperaMuda, UnaParadaDelJugadorAcabaLaEsperaEnseguida)
{
    LimitesActuales().arranque = 20000;
    for (const Intercambio& i : kIntercambios) {
        SCOPED_TRACE(i.nombre);
        vigia = {};
        vigia.parar_tras = 3;
        const auto inicio = Cronometro::now();
        EXPECT_FALSE(i.hacer(servicio));
        EXPECT_LT(Segundos(inicio), 5.0) << "the 20 s bound was waited out";
        EXPECT_EQ(vigia.atendidas, 4);
        EXPECT_EQ(vigia.terminadas, 1);
    }
}

TEST_F(EsperaMuda, EnSegundoPlanoDevuelveLoSuyoYLlevaLaParadaASusEsperas)
{
    // What the work returns and what it throws come back to the caller.
    EXPECT_EQ(EnSegundoPlano([] { return 42; }), 42);
    EXPECT_THROW(EnSegundoPlano([]() -> int { throw std::runtime_error("fallo"); }), std::runtime_error);

    // The watcher is served on this thread while the work waits on its own
    // (never called from the worker), and one wait covers the whole work.
    vigia = {};
    vigia.parar_tras = 1 << 30;
    std::atomic<bool> recibida{true};
    EnSegundoPlano([&] { recibida = PedirPaginaWeb("//BPrUsers//Cuotas.php?Jorn=7").recibida; });
    EXPECT_FALSE(recibida);
    EXPECT_EQ(vigia.empezadas, 1);
    EXPECT_EQ(vigia.terminadas, 1);
    EXPECT_GE(vigia.atendidas, 5);

    // A stop reported on this thread ends the worker's wait long before its bound.
    LimitesActuales().arranque = 20000;
    vigia = {};
    vigia.parar_tras = 3;
    const auto inicio = Cronometro::now();
    EnSegundoPlano([&] { recibida = PedirPaginaWeb("//BPrUsers//Cuotas.php?Jorn=7").recibida; });
    EXPECT_FALSE(recibida);
    EXPECT_LT(Segundos(inicio), 5.0);
}

TEST(EsperaServicio, SinVigiaOEnOtroHiloSoloEspera)
{
    // A wait of a thread that is not the watcher's never calls it.
    VigiaContador vigia;
    vigia.parar_tras = 0;
    PonerVigiaEspera(&vigia);
    bool detenida = true;
    std::thread([&] {
        EsperaServicio e;
        detenida = e.Atender(true);
    }).join();
    PonerVigiaEspera(nullptr);
    EXPECT_FALSE(detenida);
    EXPECT_EQ(vigia.empezadas + vigia.atendidas, 0);
}
