// The filter editor through its offscreen window, over the demo data's
// results bases: opening each kind (statistics of every season, the page,
// the chart drawn), a cell click with Inmediato over a full development of 14
// triples (from the development, narrowing the previous pass, with immunized
// signs) to the bets and cost painted, the same click followed by Aplicar and
// the bet editor taking the kept rows, and a change of the quiniela type or of
// the seasons counted.
// Each window is painted before the timed step, which ends with its own
// painting. One core, as a player's machine.
#include "controls/Graficas.h"
#include "filters/DesarrolloCompleto.h"
#include "filters/VentanaFiltros.h"
#include "support/AplicacionBanco.h"
#include "support/PrimeraPintura.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

using brovena::banco::DatosDemo;

void Clic(TFFiltros& v, const char* nombre)
{
    static_cast<QAbstractButton*>(v.Control(nombre))->click();
}

// The window of a kind opened over its own engine and painted, the first
// count picked on kinds 7-10.
struct Pagina {
    Pagina(const TFiltrOpc& o, int tipo)
        : m(25, nullptr, &o, nullptr, nullptr), v(nullptr, 0, 0, std::uint8_t(tipo), 25, 0.75f, 0, m)
    {
        v.show();
        if (tipo >= 7)
            Clic(v, "BtNFD06");
        QApplication::processEvents(); // painted on the screen
    }
    MotorFiltros m;
    TFFiltros v;
};

// Opening the window of a kind (argument).
void BM_AbrirVentana(benchmark::State& state)
{
    brovena::banco::Aplicacion();
    if (!DatosDemo(state))
        return;
    const int tipo = int(state.range(0));
    TFiltrOpc o;
    for (auto _ : state) {
        Pagina p(o, tipo);
        benchmark::DoNotOptimize(p.v.Grafica()->Imagen().constBits());
    }
}
BENCHMARK(BM_AbrirVentana)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// The reference of an opening: an empty dialog of the window's size, shown
// and grabbed.
void BM_AbrirVentanaVacia(benchmark::State& state)
{
    brovena::banco::Aplicacion();
    if (!DatosDemo(state))
        return;
    TFiltrOpc o;
    MotorFiltros m(25, nullptr, &o, nullptr, nullptr);
    const QSize tam = TFFiltros(nullptr, 0, 0, std::uint8_t(1), 25, 0.75f, 0, m).size();
    brovena::banco::Vacia(state, tam);
}
BENCHMARK(BM_AbrirVentanaVacia)->Unit(benchmark::kMillisecond);

// A cell click with Inmediato: 0 from the development, 1 narrowing a
// previous pass, 2 with immunized signs (every column walked in partial mode).
void BM_ClicInmediato(benchmark::State& state)
{
    brovena::banco::Aplicacion();
    if (!DatosDemo(state))
        return;
    const MTApuestas& a = DesarrolloCompleto();
    const int caso = int(state.range(0));
    static TablaInmunizados si;
    static TablaAfectados ea;
    std::memset(si, 1, sizeof si);
    std::memset(ea, 1, sizeof ea);
    si[0][4][1] = 0;
    si[1][9][2] = 0;
    TFiltrOpc o;
    int kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<MotorFiltros>(25, nullptr, &o, caso == 2 ? &si : nullptr, nullptr);
        m->AsigNumApuestas(a.UltimaFila());
        m->AsigApuestas(&a);
        auto v = std::make_unique<TFFiltros>(nullptr, 0, 0, std::uint8_t(1), 25, 0.75f, 1, *m);
        v->show();
        if (caso == 1)
            Clic(*v, "CEquis06");
        // The window is on screen, painted, before the user clicks.
        QApplication::processEvents();
        state.ResumeTiming();
        Clic(*v, "CUno05");
        QApplication::processEvents(); // the new bets and cost painted
        kept = m->NumApuestasResultado();
        state.PauseTiming();
        v.reset();
        m.reset();
        state.ResumeTiming();
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_ClicInmediato)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same click from the development, then Aplicar and the bet editor
// taking the kept rows as its filtered set (laid out once, here).
void BM_ClicYAplicar(benchmark::State& state)
{
    brovena::banco::Aplicacion();
    if (!DatosDemo(state))
        return;
    const MTApuestas& a = DesarrolloCompleto();
    TFiltrOpc o;
    int kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<MotorFiltros>(25, nullptr, &o, nullptr, nullptr);
        m->AsigNumApuestas(a.UltimaFila());
        m->AsigApuestas(&a);
        auto v = std::make_unique<TFFiltros>(nullptr, 0, 0, std::uint8_t(1), 25, 0.75f, 1, *m);
        v->show();
        QApplication::processEvents();
        state.ResumeTiming();
        Clic(*v, "CUno05");
        QApplication::processEvents();
        Clic(*v, "BAplicar");
        auto tomadas = m->ApuestasResultado();
        kept = tomadas->UltimaFila();
        state.PauseTiming();
        tomadas.reset();
        v.reset();
        m.reset();
        state.ResumeTiming();
    }
    state.counters["kept"] = kept;
}
BENCHMARK(BM_ClicYAplicar)->Unit(benchmark::kMillisecond);

// The quiniela type changed on a kind's page (statistics again, chart redrawn).
void BM_CambioTipo(benchmark::State& state)
{
    brovena::banco::Aplicacion();
    if (!DatosDemo(state))
        return;
    TFiltrOpc o;
    Pagina p(o, int(state.range(0)));
    TFFiltros& v = p.v;
    bool liga = false;
    for (auto _ : state) {
        liga = !liga;
        Clic(v, liga ? "RBLiga" : "RBTodas");
        QApplication::processEvents(); // the new chart painted
        benchmark::DoNotOptimize(v.Grafica()->Imagen().constBits());
    }
}
BENCHMARK(BM_CambioTipo)->Arg(1)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);

// The seasons counted changed on a kind's page, by turns the last three
// picked from the box and every season again (statistics, chart redrawn).
void BM_CambioTemporadas(benchmark::State& state)
{
    brovena::banco::Aplicacion();
    if (!DatosDemo(state))
        return;
    TFiltrOpc o;
    Pagina p(o, int(state.range(0)));
    TFFiltros& v = p.v;
    auto* caja = static_cast<QComboBox*>(v.Control("CombNQui"));
    const int tres = caja->findText("3");
    if (tres < 0) {
        state.SkipWithError("fewer than three other seasons in the demo data");
        return;
    }
    bool ultimas = false;
    for (auto _ : state) {
        ultimas = !ultimas;
        if (ultimas) {
            Clic(v, "RNTemp");
            QApplication::processEvents(); // the box shown
            caja->setCurrentIndex(tres);
            emit caja->activated(tres);
        } else {
            Clic(v, "RTTemp");
        }
        QApplication::processEvents(); // the new chart painted
        benchmark::DoNotOptimize(v.Grafica()->Imagen().constBits());
    }
    if (v.Nucleo().Control("LNTemp").titulo != "3 Ultimas" && ultimas)
        state.SkipWithError("the last three seasons were not picked");
}
BENCHMARK(BM_CambioTemporadas)->Arg(1)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace
