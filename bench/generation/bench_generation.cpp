// Single-core figures of the generation: the full development of 14 triples,
// the cover of errors at the largest maximum of failures, and the annealing's
// moves per second at each level over the whole 3^14 universe.
#include <benchmark/benchmark.h>

#include "generation/CoceReduccion.h"
#include "generation/Desarrollo.h"

using namespace brovena;

static void BM_DesarrolloCatorceTriples(benchmark::State& st)
{
    const auto s = SignosCalculo::DesdeTexto("1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2");
    for (auto _ : st) {
        auto r = GenerarDirecta(s);
        benchmark::DoNotOptimize(r.apuestas.Fila(r.generadas));
    }
    st.counters["columnas"] = 4782969;
}
BENCHMARK(BM_DesarrolloCatorceTriples)->Unit(benchmark::kMillisecond);

static void BM_CubrirFallosMaximo(benchmark::State& st)
{
    const auto s = SignosCalculo::DesdeTexto("1 X 2 1 X 2 1 X 2 1 X 2 1 X");
    SignosAnulados nada;
    for (auto _ : st) {
        auto r = GenerarCubrirFallos(s, nada, 14);
        benchmark::DoNotOptimize(r.apuestas.Fila(r.generadas));
    }
}
BENCHMARK(BM_CubrirFallosMaximo)->Unit(benchmark::kMillisecond);

// Moves of the search over the whole universe, each taken back as a rejected
// one is (an accepted one costs the same three passes over the two balls).
static void BM_MovimientosRecocido(benchmark::State& st)
{
    const int nivel = int(st.range(0));
    const int objetivo = int(st.range(1));
    static TCoceReduccion* motor = nullptr;
    if (!motor) {
        motor = new TCoceReduccion;
        motor->ConstruirUniverso(0, 14);
    }
    motor->Sembrar(7);
    motor->Preparar(14 - nivel);
    motor->ConjuntoInicial(objetivo);
    std::int64_t movs = 0;
    for (auto _ : st) {
        for (int i = 0; i < 1000; ++i) {
            std::int32_t entra, sale;
            motor->Mover(entra, sale);
            benchmark::DoNotOptimize(motor->PctNueva());
            motor->Deshacer(entra, sale);
        }
        movs += 1000;
    }
    st.counters["movimientos/s"] = benchmark::Counter(double(movs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MovimientosRecocido)->Args({13, 177147})->Args({12, 20000})->Args({11, 3000})->Unit(benchmark::kMillisecond);

// Whole searches from a fixed seed to a complete system at 13 hits: 9 columns
// for 4 triples, 27 for 5, 73 for 6 (cooling 98) and 16 for 7 doubles.
static void BM_CocerHastaCompleta(benchmark::State& st)
{
    const int dobles = int(st.range(0)), triples = int(st.range(1)), objetivo = int(st.range(2));
    for (auto _ : st) {
        TCoceReduccion motor;
        motor.Temperatura = triples == 6 ? 98 : 60;
        motor.Sembrar(1);
        motor.ConstruirUniverso(dobles, triples);
        MTApuestas m(motor.NumUniverso());
        const auto fin = motor.CocerReduccion(m, objetivo, 13, motor.NumUniverso());
        if (fin != TCoceReduccion::Fin::Completa)
            st.SkipWithError("not reached");
        st.counters["movimientos"] = double(motor.Movimientos());
    }
}
BENCHMARK(BM_CocerHastaCompleta)
    ->Args({0, 4, 9})->Args({0, 5, 27})->Args({0, 6, 73})->Args({7, 0, 16})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
