// Calibrar to its window's first paint, beside an empty dialog of its size:
// the main window's Calibrar (the weights editor of the forecast's factors)
// and the ticket window of a simple Quiniela bet, where the ticket is
// calibrated (apart from bench_ventanas.cpp: the ticket's names and the
// comparison's meet in one namespace).
#include "forecast/Factores.h"
#include "forecast/NucleoFactores.h"
#include "scrutiny/Impresion.h"
#include "support/PrimeraPintura.h"

#include <cstring>

using namespace brovena;
using namespace brovena::banco;

namespace {

constexpr std::uint8_t kTemporada = 25;

// The main window's Calibrar: the weights editor of the season's newest
// matchday (its reminder of the 100 % told to no one).
void BM_Factores(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    for (auto _ : state) {
        TFFactores w(nullptr, kTemporada, 0, 1, 300, 200);
        w.Nucleo().Informar = nullptr;
        Pintar(w, state);
        QApplication::processEvents(); // the activation queued by the show
    }
}
BENCHMARK(BM_Factores)->Unit(benchmark::kMillisecond);

void BM_FactoresVacia(benchmark::State& state)
{
    Vacia(state, QSize(TFFactores::kAncho, TFFactores::kAlto));
}
BENCHMARK(BM_FactoresVacia)->Unit(benchmark::kMillisecond);

// The editor's marks of a simple bet: sign 1 on every row.
const void* Marcas()
{
    static std::uint8_t marcas[16][44];
    std::memset(marcas, 0, sizeof marcas);
    for (int f = 0; f < 15; ++f)
        marcas[f][0] = 1;
    return marcas;
}

// The ticket window of a simple Quiniela bet, where Calibrar is.
void BM_Boleto(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    for (auto _ : state) {
        TFImpresion w(nullptr, Marcas(), 1, 0, 1, 0, 0);
        Pintar(w, state);
    }
}
BENCHMARK(BM_Boleto)->Unit(benchmark::kMillisecond);

void BM_BoletoVacia(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    Vacia(state, TFImpresion(nullptr, Marcas(), 1, 0, 1, 0, 0).size());
}
BENCHMARK(BM_BoletoVacia)->Unit(benchmark::kMillisecond);

} // namespace
