// Each window a player opens from a click, over the demo data, to its first
// complete paint (QWidget::grab after show), each beside its reference: an
// empty QDialog of the same size shown and grabbed the same way. The
// comparison window from a match row of the Quiniela editor and in free mode
// and the standings from a league flag (here); Calibrar's weights editor and
// the ticket window (bench_calibrar.cpp); the filter editor's opening is
// bench_ventana_filtros'. One core, as a player's machine.
#include "comparison/VentanaComparativa.h"
#include "league/Clasificacion.h"
#include "model/Clasequiniela.h"
#include "platform/Texto.h"
#include "support/PrimeraPintura.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace brovena;
using namespace brovena::banco;

namespace {

PartidoQuiniela Fila(int numero, const char* local, const char* visitante)
{
    PartidoQuiniela p{};
    p.Numero = std::uint8_t(numero);
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Local), sizeof p.Local, local);
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Visitante), sizeof p.Visitante, visitante);
    p.Division = 1;
    return p;
}

constexpr std::int16_t kTemporada = 25;

// A match row of the Quiniela editor to the comparison window, the run made.
void BM_ComparativaFila(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    const PartidoQuiniela p = Fila(1, "REAL MADRID", "FC BARCELONA");
    TablaResultadosPartidos resultados{};
    MarcadorPleno marcador{};
    const TFComparativa::Cuotas4x3 cuotas{};
    for (auto _ : state) {
        std::array<std::uint8_t, 3> signos{1, 0, 0};
        TFComparativa v(nullptr, kTemporada, 1, p, false, signos, {-1.0f, 0, 0}, resultados, marcador, cuotas, 400,
                        300);
        Pintar(v, state);
    }
}
BENCHMARK(BM_ComparativaFila)->Unit(benchmark::kMillisecond);

void BM_ComparativaFilaVacia(benchmark::State& state)
{
    Vacia(state, QSize(940, 568));
}
BENCHMARK(BM_ComparativaFilaVacia)->Unit(benchmark::kMillisecond);

// The free comparison from the main window.
void BM_ComparativaLibre(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    for (auto _ : state) {
        TFComparativa v(nullptr, kTemporada, 400, 300);
        Pintar(v, state);
    }
}
BENCHMARK(BM_ComparativaLibre)->Unit(benchmark::kMillisecond);

void BM_ComparativaLibreVacia(benchmark::State& state)
{
    Vacia(state, QSize(940, 581));
}
BENCHMARK(BM_ComparativaLibreVacia)->Unit(benchmark::kMillisecond);

// A league flag to its standings (league 1, first division).
void BM_Clasificacion(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    for (auto _ : state) {
        TBanderasClasificacion banderas(nullptr);
        TFClasif w(nullptr, kTemporada, 1, 1, &banderas, 100);
        Pintar(w, state);
    }
}
BENCHMARK(BM_Clasificacion)->Unit(benchmark::kMillisecond);

void BM_ClasificacionVacia(benchmark::State& state)
{
    if (!DatosDemo(state))
        return;
    TFClasif w(nullptr, kTemporada, 1, 1, nullptr, 100);
    w.show(); // sized by its rows
    QApplication::processEvents();
    Vacia(state, w.size());
}
BENCHMARK(BM_ClasificacionVacia)->Unit(benchmark::kMillisecond);

} // namespace
