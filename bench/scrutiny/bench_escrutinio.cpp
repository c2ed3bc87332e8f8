// The scrutiny by categories of a system: a full development of 14 triples
// (4,782,969 columns) against the results, as "Calcular" runs it.
#include "model/Claseapuestas.h"
#include "scrutiny/Aciertos.h"

#include <benchmark/benchmark.h>

namespace {

// The development is built on the first call and kept in a function static, so later calls return
// the same object and the pointer the benchmark takes to it stays valid.
const MTApuestas& Desarrollo()
{
    static const MTApuestas a = [] {
        int n = 1;
        for (int m = 0; m < 14; ++m)
            n *= 3;
        MTApuestas d(n);
        // Base-3 digits, one per match, with index 0 unused; they start at zero, so row 1 is all
        // 'a'.
        int cifras[15] = {};
        for (int f = 1; f <= n; ++f) {
            for (int m = 1; m <= 14; ++m)
                d.PonerSigno(f, char(m), "abc"[cifras[m]]);
            // Adds one with carry, match 14 moving fastest: row 3 ends in "ac", row 4 in "ba".
            // After the last row the carry passes match 1 and m >= 1 ends the loop.
            for (int m = 14; m >= 1 && ++cifras[m] == 3; --m)
                cifras[m] = 0;
        }
        return d;
    }();
    return a;
}

void EscrutinioSistemaCompleto(benchmark::State& estado)
{
    // Fetched before the timed loop, so building the columns is not measured.
    const MTApuestas& a = Desarrollo();
    brovena::VistaApuesta v;
    v.tipo = TipoQuiniela::ReduccionManual;
    v.columnas = &a;
    v.numColumnas = a.UltimaFila();
    v.plenoLocal[1] = v.plenoVisitante[3] = true;
    brovena::ResultadosJornada r = brovena::ResultadosDesconocidos();
    // The leading blank fills index 0, so res[m] is the sign of match m.
    const char* res = " abcbaacbcabbca";
    for (int m = 1; m <= 14; ++m)
        r[std::size_t(m)] = res[m];
    r[15] = '1';
    r[16] = '3';
    std::int64_t avances = 0;
    for (auto _ : estado) {
        const auto e = brovena::EscrutarCategorias(v, brovena::CuentaAciertos{}, r, [&](std::int64_t, std::int64_t) {
            ++avances;
            return true;
        });
        benchmark::DoNotOptimize(e.Aciertos);
    }
    estado.counters["columnas"] = double(a.UltimaFila());
}
BENCHMARK(EscrutinioSistemaCompleto)->Unit(benchmark::kMillisecond);

} // namespace
