// The reduction search as the window drives it (the worker thread, the
// coalesced read-outs posted to the window's thread) beside the bare engine on
// a thread of its own: moves per second over the whole 3^14 universe at 13, 12
// and 11 hits, how many moves a stop lets through, and the longest the
// window's thread waited for its events meanwhile.
#include <benchmark/benchmark.h>

#include "generation/VentanaCoceR.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace brovena;

namespace {

constexpr int kMedidaMs = 1500;

QApplication& Aplicacion()
{
    static int argc = 1;
    static char nombre[] = "bench_coce_ventana";
    static char* argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

double Segundos(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// The bare engine: the search on a thread, measured from the end of its warm-up.
double MovimientosMotor(int nivel, int objetivo)
{
    TCoceReduccion motor;
    motor.Sembrar(7);
    motor.ConstruirUniverso(0, 14);
    std::atomic<bool> caliente{false};
    motor.AlCalentar = [&] { caliente = true; };
    MTApuestas m;
    std::thread hilo([&] { motor.CocerReduccion(m, objetivo, nivel, motor.NumUniverso()); });
    while (!caliente)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto t0 = std::chrono::steady_clock::now();
    const std::int64_t m0 = motor.Movimientos();
    std::this_thread::sleep_for(std::chrono::milliseconds(kMedidaMs));
    const std::int64_t m1 = motor.Movimientos();
    const auto t1 = std::chrono::steady_clock::now();
    motor.Parar = true;
    hilo.join();
    return double(m1 - m0) / Segundos(t0, t1);
}

struct MedidaVentana {
    double movimientos_s = 0;
    double espera_max_ms = 0;
    std::int64_t tras_parar = 0;
};

// The window over the full development of 14 triples, its events processed
// as the program's loop would, a 10 ms timer telling how late it runs.
MedidaVentana MovimientosVentana(int nivel, int objetivo)
{
    Aplicacion();
    MTApuestas apuestas;
    std::int32_t n = 4782969;
    std::int16_t cobertura = 0;
    std::int32_t niveles[3][2][2] = {};
    for (int i = 0; i < 3; ++i)
        niveles[i][0][0] = i != nivel - 11;
    std::uint8_t signos[17][4] = {};
    for (int p = 1; p <= 14; ++p)
        signos[p][1] = signos[p][2] = signos[p][3] = 1;
    std::uint8_t completo = 1;
    TFCoceR w(nullptr, 0, 14, &apuestas, &n, &cobertura, niveles, signos, &completo, 0, 0);
    w.show();
    QCoreApplication::processEvents();
    w.EObjApts->setText(QString::number(objetivo));
    w.E1->setText(QStringLiteral("7"));
    w.BotComenzar->click();
    NucleoCoceR& nucleo = w.Nucleo();
    while (nucleo.EstadoActual == NucleoCoceR::Estado::Preparando)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    MedidaVentana r;
    QElapsedTimer reloj;
    qint64 ultimo = 0;
    QTimer latido;
    latido.setInterval(10);
    QObject::connect(&latido, &QTimer::timeout, [&] {
        const qint64 ahora = reloj.elapsed();
        r.espera_max_ms = std::max(r.espera_max_ms, double(ahora - ultimo - 10));
        ultimo = ahora;
    });
    reloj.start();
    latido.start();
    const auto t0 = std::chrono::steady_clock::now();
    const std::int64_t m0 = nucleo.Movimientos();
    while (reloj.elapsed() < kMedidaMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const std::int64_t m1 = nucleo.Movimientos();
    const auto t1 = std::chrono::steady_clock::now();
    latido.stop();
    r.movimientos_s = double(m1 - m0) / Segundos(t0, t1);
    w.BotParar->click();
    const std::int64_t al_parar = nucleo.Movimientos();
    while (nucleo.EstadoActual != NucleoCoceR::Estado::Terminada)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    r.tras_parar = nucleo.Movimientos() - al_parar;
    return r;
}

} // namespace

static void BM_RecocidoVentanaFrenteAMotor(benchmark::State& st)
{
    const int nivel = int(st.range(0)), objetivo = int(st.range(1));
    for (auto _ : st) {
        const double motor = MovimientosMotor(nivel, objetivo);
        const MedidaVentana v = MovimientosVentana(nivel, objetivo);
        st.counters["motor_mov/s"] = motor;
        st.counters["ventana_mov/s"] = v.movimientos_s;
        st.counters["ventana/motor_%"] = 100.0 * v.movimientos_s / motor;
        st.counters["espera_max_ms"] = v.espera_max_ms;
        st.counters["mov_tras_parar"] = double(v.tras_parar);
    }
}
BENCHMARK(BM_RecocidoVentanaFrenteAMotor)
    ->Args({13, 177147})->Args({12, 20000})->Args({11, 3000})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
