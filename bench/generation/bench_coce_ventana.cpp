// The reduction search as the window drives it (the worker thread, the
// coalesced read-outs posted to the window's thread) beside the bare engine on
// a thread of its own: moves per second over the whole 3^14 universe at 13, 12
// and 11 hits, how many moves a stop lets through, and the longest the
// window's thread waited for its events meanwhile. BM_ParadaVentana: how long
// after a press on Parar the search has ended and the window is done with it,
// pressed in the preparation (the start set and the warm-up) and in the
// annealing.
//
// A move's cost depends on where the search is (how often a new best comes,
// which columns the balls touch), so both sides time the same span of the
// same course: the same seed, universe, target and settings give the same
// moves, and each side times its moves from the first look at or past
// Tramo::desde to the first look at or past Tramo::hasta. Each side runs
// twice (engine, window, window, engine), so the memory a run inherits from
// the one before and a drift of the machine's load fall on both alike.
//
// The window's thread runs an event loop that sleeps until an event comes,
// as the program's modal loop does (a loop of processEvents with a time limit
// returns at once when nothing is pending: it spins, and on one core it takes
// the search's time).
#include <benchmark/benchmark.h>

#include "generation/VentanaCoceR.h"
#include "support/AplicacionBanco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <time.h>

using namespace brovena;

namespace {

constexpr std::uint32_t kSemilla = 7;
// The warm-up's moves, counted before the annealing's.
constexpr std::int64_t kCalentamiento = 300;
// Longest a side may take over its span (a very loaded machine).
constexpr int kTopeMs = 60000;

struct Tramo {
    std::int64_t desde, hasta;
};

// About two seconds of the bare engine on an idle core, past the first moves.
Tramo TramoDe(int nivel)
{
    const std::int64_t movimientos = nivel == 13 ? 2000000 : nivel == 12 ? 500000 : 60000;
    return {kCalentamiento + movimientos / 20, kCalentamiento + movimientos / 20 + movimientos};
}

// A look at the count: when, and the CPU time the whole process has used
// (on a machine others load, the CPU time tells what the moves cost this
// process even when the core is lent to others meanwhile).
struct Toma {
    std::chrono::steady_clock::time_point t;
    double cpu = 0;
    std::int64_t movimientos = 0;
};

double CpuProceso()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

Toma Tomar(std::int64_t movimientos)
{
    Toma r;
    r.movimientos = movimientos;
    r.t = std::chrono::steady_clock::now();
    r.cpu = CpuProceso();
    return r;
}

// Moves and seconds of the spans a side timed.
struct Cuenta {
    std::int64_t movimientos = 0;
    double segundos = 0, segundos_cpu = 0;
    void Sumar(const Toma& a, const Toma& b)
    {
        movimientos += b.movimientos - a.movimientos;
        segundos += std::chrono::duration<double>(b.t - a.t).count();
        segundos_cpu += b.cpu - a.cpu;
    }
    double PorSegundo() const { return segundos > 0 ? double(movimientos) / segundos : 0.0; }
    double PorSegundoCpu() const { return segundos_cpu > 0 ? double(movimientos) / segundos_cpu : 0.0; }
};

// The bare engine: the search on a thread, its moves counted every 10 ms by a
// thread that sleeps between looks (as often as the window's side looks).
void MovimientosMotor(int nivel, int objetivo, Tramo tramo, Cuenta& cuenta)
{
    TCoceReduccion motor;
    motor.Sembrar(kSemilla);
    motor.ConstruirUniverso(0, 14);
    MTApuestas m;
    std::atomic<bool> acabada{false};
    std::thread hilo([&] {
        motor.CocerReduccion(m, objetivo, nivel, motor.NumUniverso());
        acabada = true;
    });
    const auto tope = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTopeMs);
    auto tomar = [&](std::int64_t hasta) {
        Toma r;
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r = Tomar(motor.Movimientos());
        } while (r.movimientos < hasta && !acabada && r.t < tope);
        return r;
    };
    const Toma a = tomar(tramo.desde);
    const Toma b = tomar(tramo.hasta);
    motor.Parar = true;
    hilo.join();
    cuenta.Sumar(a, b);
}

struct MedidaVentana {
    Cuenta cuenta;
    double espera_max_ms = 0;
    std::int64_t tras_parar = 0;
};

// The window over the full development of 14 triples at the level, its
// search started for the target from the fixed seed.
struct VentanaDesarrollo {
    VentanaDesarrollo(int nivel, int objetivo)
    {
        banco::Aplicacion();
        for (int i = 0; i < 3; ++i)
            niveles[i][0][0] = i != nivel - 11;
        for (int p = 1; p <= 14; ++p)
            signos[p][1] = signos[p][2] = signos[p][3] = 1;
        w = std::make_unique<TFCoceR>(nullptr, 0, 14, &apuestas, &n, &cobertura, niveles, signos, &completo, 0, 0);
        w->show();
        QCoreApplication::processEvents();
        w->EObjApts->setText(QString::number(objetivo));
        w->E1->setText(QString::number(kSemilla));
        w->BotComenzar->click();
    }
    MTApuestas apuestas;
    std::int32_t n = 4782969;
    std::int16_t cobertura = 0;
    std::int32_t niveles[3][2][2] = {};
    std::uint8_t signos[17][4] = {};
    std::uint8_t completo = 1;
    std::unique_ptr<TFCoceR> w;
};

// The window over the full development of 14 triples, its events processed
// as the program's loop would, a 10 ms timer telling how late it runs.
void MovimientosVentana(int nivel, int objetivo, Tramo tramo, MedidaVentana& r)
{
    VentanaDesarrollo v(nivel, objetivo);
    TFCoceR& w = *v.w;
    NucleoCoceR& nucleo = w.Nucleo();
    while (nucleo.EstadoActual == NucleoCoceR::Estado::Preparando)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // The program's modal loop sleeps until an event comes; so does this
    // one, woken by the read-outs and by a 10 ms timer that tells how late it
    // runs and takes the counts.
    QEventLoop bucle;
    QElapsedTimer reloj;
    qint64 ultimo = 0;
    Toma a, b;
    bool en_tramo = false;
    QTimer latido;
    latido.setInterval(10);
    QObject::connect(&latido, &QTimer::timeout, [&] {
        const qint64 ahora = reloj.elapsed();
        r.espera_max_ms = std::max(r.espera_max_ms, double(ahora - ultimo - 10));
        ultimo = ahora;
        const Toma t = Tomar(nucleo.Movimientos());
        const bool fin = nucleo.EstadoActual != NucleoCoceR::Estado::Buscando || ahora > kTopeMs;
        if (!en_tramo && (t.movimientos >= tramo.desde || fin)) {
            a = t;
            en_tramo = true;
        } else if (en_tramo && (t.movimientos >= tramo.hasta || fin)) {
            b = t;
            bucle.quit();
        }
    });
    reloj.start();
    latido.start();
    bucle.exec();
    latido.stop();
    r.cuenta.Sumar(a, b);
    w.BotParar->click();
    const std::int64_t al_parar = nucleo.Movimientos();
    while (nucleo.EstadoActual != NucleoCoceR::Estado::Terminada)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    r.tras_parar = std::max(r.tras_parar, nucleo.Movimientos() - al_parar);
}

// The window over the 3^14 development searching at the level; Parar pressed
// (as a click delivers it, press and release) once the search has gone
// desde_ms into its preparation or, with recocido, into its annealing; the
// milliseconds from the press to the window ended.
double ParadaVentana(int nivel, int objetivo, bool recocido, int desde_ms)
{
    VentanaDesarrollo v(nivel, objetivo);
    TFCoceR& w = *v.w;
    NucleoCoceR& nucleo = w.Nucleo();
    QElapsedTimer reloj;
    reloj.start();
    if (recocido)
        while (nucleo.EstadoActual == NucleoCoceR::Estado::Preparando)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    reloj.restart();
    while (reloj.elapsed() < desde_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer desde;
    desde.start();
    w.BotParar->click();
    while (nucleo.EstadoActual != NucleoCoceR::Estado::Terminada && desde.elapsed() < kTopeMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(desde.nsecsElapsed()) * 1e-6;
}

} // namespace

static void BM_ParadaVentana(benchmark::State& st)
{
    const int nivel = int(st.range(0)), objetivo = int(st.range(1));
    const bool recocido = st.range(2) != 0;
    for (auto _ : st) {
        double peor = 0, suma = 0;
        constexpr int kVeces = 5;
        for (int i = 0; i < kVeces; ++i) {
            const double ms = ParadaVentana(nivel, objetivo, recocido, 40 + 90 * i);
            peor = std::max(peor, ms);
            suma += ms;
        }
        st.counters["parada_media_ms"] = suma / kVeces;
        st.counters["parada_peor_ms"] = peor;
    }
}
BENCHMARK(BM_ParadaVentana)
    ->Args({11, 3000, 0})->Args({11, 3000, 1})->Args({13, 177147, 0})->Args({13, 177147, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_RecocidoVentanaFrenteAMotor(benchmark::State& st)
{
    const int nivel = int(st.range(0)), objetivo = int(st.range(1));
    for (auto _ : st) {
        const Tramo tramo = TramoDe(nivel);
        Cuenta motor;
        MedidaVentana v;
        MovimientosMotor(nivel, objetivo, tramo, motor);
        MovimientosVentana(nivel, objetivo, tramo, v);
        MovimientosVentana(nivel, objetivo, tramo, v);
        MovimientosMotor(nivel, objetivo, tramo, motor);
        st.counters["motor_mov/s"] = motor.PorSegundo();
        st.counters["ventana_mov/s"] = v.cuenta.PorSegundo();
        st.counters["ventana/motor_%"] = 100.0 * v.cuenta.PorSegundo() / motor.PorSegundo();
        st.counters["ventana/motor_cpu_%"] = 100.0 * v.cuenta.PorSegundoCpu() / motor.PorSegundoCpu();
        st.counters["espera_max_ms"] = v.espera_max_ms;
        st.counters["mov_tras_parar"] = double(v.tras_parar);
    }
}
BENCHMARK(BM_RecocidoVentanaFrenteAMotor)
    ->Args({13, 177147})->Args({12, 20000})->Args({11, 3000})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
