// The bet editor's calculation through its headless core, on a Multiple
// Directa of 14 triples (4,782,969 columns) with all ten filter kinds
// restricting: a sign change with Inmediato (a new development, its
// filtering and the summary), the same with an immunized match and sign, a
// filter change that only filters again beside the filter engine alone on the
// same columns, a recalculation with nothing changed, and how soon Esc stops
// a sign change's calculation; without filters, the development of the sign
// changes beside a fill of memory in use of the same size. One core unless
// the caller gives the process more.
#include "editor/calculation/CalculoQuin.h"
#include "filters/Filtros.h"
#include "filters/GestorBDFiltros.h"
#include "model/Claseapuestas.h"
#include "platform/Archivos.h"
#include "support/Banco.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

using namespace brovena;
using Reloj = std::chrono::steady_clock;

// Esc pressed once a time has passed since the mark (never while unset).
struct Pantalla : EntornoEditor {
    Reloj::time_point desde{};
    std::chrono::milliseconds tras{0};
    bool armado = false;
    Reloj::time_point visto{};
    bool TeclaEscape() override
    {
        if (!armado || Reloj::now() - desde < tras)
            return false;
        visto = Reloj::now();
        armado = false;
        return true;
    }
};

// The cover editor with a Multiple Directa of 14 triples, filtered, up to date.
struct Editor {
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "DiSigNulos.prq"};
    Pantalla pantalla;
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    std::unique_ptr<NucleoCubrirQuin> e;

    explicit Editor(bool inmunizado = false, bool filtros = true)
    {
        CosturasCubrirQuin c;
        c.calculo = std::make_shared<CalculoQuin>();
        e = std::make_unique<NucleoCubrirQuin>(&pantalla, c);
        e->CrearCubrir(15, 7, propio.data(), &pleno, &resultados, &confianza, 500, 100);
        e->FormShow();
        e->FormActivate();
        e->Pulsar("RMD");
        if (filtros)
            banco::Restringir(*e->OpcFiltros);
        if (inmunizado) {
            e->EncuentrosAfectados[0][4] = 0;
            e->SignosInmunizados[0][7][1] = 0;
        }
        for (int m = 1; m <= 14; ++m)
            for (int s : {5, 25, 45})
                e->ResultQ11MouseUp(1, m, BotonRaton::Izquierdo, s, 9);
        e->CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
        e->CPlenoL00MouseUp(1, 2, BotonRaton::Izquierdo);
    }
    // Takes the X of match 14 out, or puts it back: a new development either way.
    void Signo() { e->ResultQ11MouseUp(1, 14, BotonRaton::Izquierdo, 25, 9); }
    CalculoQuin& K() { return *CalculoQuin::De(*e); }
};

void BM_CambioSignoInmediato(benchmark::State& st)
{
    Editor ed(st.range(0) != 0);
    for (auto _ : st) {
        ed.Signo();
        benchmark::DoNotOptimize(ed.e->NumApuestas);
    }
    st.counters["bets"] = ed.e->NumApuestas;
    st.counters["columns"] = ed.e->NumApuestasGeneradas;
}
// Argument: 1 with an immunized match and an immunized sign.
BENCHMARK(BM_CambioSignoInmediato)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CambioFiltro(benchmark::State& st)
{
    Editor ed;
    const auto generadas = ed.e->Apuestas;
    bool excluido = false;
    for (auto _ : st) {
        excluido = !excluido;
        if (excluido)
            ed.e->OpcFiltros->DeSeleccionarInterrup(4);
        else
            ed.e->OpcFiltros->SeleccionarInterrup(4);
        ed.K().RecalcularDirecta(*ed.e);
        benchmark::DoNotOptimize(ed.e->NumApuestas);
    }
    if (ed.e->Apuestas != generadas)
        st.SkipWithError("the development was generated again");
    st.counters["bets"] = ed.e->NumApuestas;
}
BENCHMARK(BM_CambioFiltro)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference of the filter change: the engine alone over the editor's
// development, with the editor's options and immunization tables, the same
// value excluded and allowed again: the pass and its kept rows laid out in
// fresh memory, as the engine's own benchmark does (0), the pass alone (1),
// and the pass with its rows laid out in the room of the previous result (2).
void BM_MotorMismasColumnas(benchmark::State& st)
{
    Editor ed;
    TFiltrOpc opciones(*ed.e->OpcFiltros);
    bool excluido = false;
    int kept = 0;
    std::unique_ptr<MTApuestas> anterior;
    for (auto _ : st) {
        excluido = !excluido;
        if (excluido)
            opciones.DeSeleccionarInterrup(4);
        else
            opciones.SeleccionarInterrup(4);
        MotorFiltros m(ed.e->Temporada, [](int, int) { return true; }, &opciones, &ed.e->SignosInmunizados,
                       &ed.e->EncuentrosAfectados);
        m.AsigNumApuestas(ed.e->NumApuestasGeneradas);
        m.AsigApuestas(ed.e->Apuestas.get());
        m.FiltrarApuestas();
        kept = m.NumApuestasResultado();
        if (st.range(0) == 0)
            anterior = m.ApuestasResultado();
        else if (st.range(0) == 2)
            anterior = m.ApuestasResultado(anterior ? std::move(*anterior) : MTApuestas());
        benchmark::DoNotOptimize(kept);
    }
    st.counters["bets"] = kept;
}
BENCHMARK(BM_MotorMismasColumnas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Without filters, with Inmediato: the X of match 14 taken out and put back,
// two developments (2 x 3^13 and 3^14 columns) and their summaries.
void BM_DesarrolloSinFiltros(benchmark::State& st)
{
    Editor ed(false, false);
    for (auto _ : st) {
        ed.Signo();
        ed.Signo();
        benchmark::DoNotOptimize(ed.e->NumApuestas);
    }
    if (ed.e->NumApuestas != 4782969 || !ed.e->Apuestas || ed.e->Apuestas->UltimaFila() != 4782969)
        st.SkipWithError("not developed");
    st.counters["columns"] = ed.e->NumApuestasGeneradas;
}
BENCHMARK(BM_DesarrolloSinFiltros)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its reference: the same two sets' bytes filled, in memory in use (0), and
// in fresh memory hinted for huge pages (1).
void BM_RellenoMismoTamano(benchmark::State& st)
{
    const int filas[2] = {2 * 1594323, 4782969};
    MTApuestas reusado[2] = {MTApuestas::EnPaginasGrandes(filas[0]), MTApuestas::EnPaginasGrandes(filas[1])};
    for (auto _ : st)
        for (int k = 0; k < 2; ++k) {
            if (st.range(0) == 0) {
                std::memset(reusado[k].Fila(1), 'a', std::size_t(filas[k]) * MTApuestas::kAncho);
                benchmark::DoNotOptimize(reusado[k].Fila(filas[k]));
            } else {
                MTApuestas nuevo = MTApuestas::EnPaginasGrandes(filas[k], false);
                std::memset(nuevo.Fila(1), 'a', std::size_t(filas[k]) * MTApuestas::kAncho);
                benchmark::DoNotOptimize(nuevo.Fila(filas[k]));
            }
            benchmark::ClobberMemory();
        }
}
BENCHMARK(BM_RellenoMismoTamano)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecalculoSinCambios(benchmark::State& st)
{
    Editor ed;
    const auto filtradas = ed.e->ApuestasFiltradas;
    for (auto _ : st) {
        ed.K().RecalcularDirecta(*ed.e);
        benchmark::DoNotOptimize(ed.e->NumApuestas);
    }
    if (ed.e->ApuestasFiltradas != filtradas)
        st.SkipWithError("a pass ran");
}
BENCHMARK(BM_RecalculoSinCambios)->Unit(benchmark::kMicrosecond);

// Esc pressed 10 ms (0), or when three quarters of a whole sign change's
// calculation have passed (1, timed on this machine first), into a sign
// change's calculation: the time from the press to the editor idle again. A
// calculation that ends before the press (a loaded machine shifts the timing)
// is a miss and the sign is changed again.
void BM_Escape(benchmark::State& st)
{
    Editor ed;
    std::chrono::milliseconds tras(10);
    if (st.range(0)) {
        auto mas_corta = Reloj::duration::max();
        for (int k = 0; k < 4; ++k) {
            const auto t0 = Reloj::now();
            ed.Signo();
            mas_corta = std::min(mas_corta, Reloj::now() - t0);
        }
        tras = std::max(std::chrono::milliseconds(1),
                        std::chrono::duration_cast<std::chrono::milliseconds>(mas_corta * 3 / 4));
        st.counters["press_ms"] = double(tras.count());
    }
    double peor = 0;
    for (auto _ : st) {
        bool visto = false;
        Reloj::time_point fin{};
        for (int intento = 0; intento < 6 && !visto; ++intento) {
            ed.pantalla.tras = tras;
            ed.pantalla.desde = Reloj::now();
            ed.pantalla.armado = true;
            ed.Signo();
            fin = Reloj::now();
            visto = !ed.pantalla.armado;
            ed.pantalla.armado = false;
        }
        if (!visto) {
            st.SkipWithError("the calculation always ended before Esc");
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(fin - ed.pantalla.visto).count();
        peor = std::max(peor, ms);
        st.SetIterationTime(ms / 1000.0);
        // Back to a calculated bet for the next press.
        ed.e->Pulsar("BtGenerar");
        ed.e->Pulsar("ChInmediato");
    }
    st.counters["worst_ms"] = peor;
}
BENCHMARK(BM_Escape)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// BtCocer on that editor (filtered, up to date) with a search window that is
// left at once: the backup of both sets and their restore, nothing copied.
void BM_CocerCopiaYRestauracion(benchmark::State& st)
{
    Editor ed;
    VentanasCalculoQuin::Programa().cocerReduccion = [](NucleoCubrirQuin&, const EncargoCocer&) { return 2; };
    const auto generadas = ed.e->Apuestas, filtradas = ed.e->ApuestasFiltradas;
    for (auto _ : st) {
        ed.e->Controles.Habilitado(ed.e->Id("BtCocer"), true);
        ed.e->Pulsar("BtCocer");
        benchmark::DoNotOptimize(ed.e->NumApuestas);
    }
    VentanasCalculoQuin::Programa().cocerReduccion = nullptr;
    if (ed.e->Apuestas != generadas || ed.e->ApuestasFiltradas != filtradas)
        st.SkipWithError("the sets did not come back");
    st.counters["columns"] = ed.e->NumApuestasGeneradas;
    st.counters["bets"] = ed.e->NumApuestas;
}
BENCHMARK(BM_CocerCopiaYRestauracion)->Unit(benchmark::kMillisecond)->UseRealTime();

// Importing a text file of 100,000 bets (14 signs and the Pleno al 15 a line)
// into an empty Multiple Directa: the file read by the import dialog's reader,
// the signs onto the grid, the Pleno, the cost and the summary.
void BM_Importar(benchmark::State& st)
{
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq"};
    std::string texto;
    std::uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 100000; ++i) {
        for (int m = 0; m < 14; ++m) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            texto += "1X2"[x % 3];
        }
        texto += "12\r\n";
    }
    const std::string ruta = carpeta.raiz + "/Tmp/apuestas.txt";
    GuardarArchivo(ruta, texto);
    VentanasCalculoQuin::Programa().importarApuestas = [&ruta](NucleoCubrirQuin&, MTApuestas& a,
                                                              std::uint8_t (*s)[4], int& n) {
        return LeerApuestasTexto(ruta, a, s, n) ? 1 : 2;
    };
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    int bets = 0;
    for (auto _ : st) {
        st.PauseTiming();
        CosturasCubrirQuin c;
        c.calculo = std::make_shared<CalculoQuin>();
        auto e = std::make_unique<NucleoCubrirQuin>(nullptr, c);
        e->CrearCubrir(15, 7, propio.data(), &pleno, &resultados, &confianza, 500, 100);
        e->FormShow();
        e->FormActivate();
        e->Pulsar("RMD");
        st.ResumeTiming();
        e->Pulsar("BtCocer");
        bets = e->NumApuestas;
        st.PauseTiming();
        e.reset();
        st.ResumeTiming();
    }
    VentanasCalculoQuin::Programa().importarApuestas = nullptr;
    if (bets != 100000)
        st.SkipWithError("the file was not imported");
    st.counters["bets"] = bets;
}
BENCHMARK(BM_Importar)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
