// Pronosticar to the editor, with no service reachable: the program (its
// entry WinMain, on a copy of the demo program folder, matchday 28 of
// 2025-26, the demo's weights) with the test service refusing connections
// (its ports closed) and with it silent (it takes connections and never
// answers), each press timed until the Quiniela cover editor is shown and
// painted whole (QWidget::grab); then the editor's Salir. Beside it, the
// reference: the forecast engine alone over the same matchday. The machine
// is told it is online, so the program does ask the service.
#include "app/CreaQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "forecast/GeneradorPronostico.h"
#include "forecast/GeneraPrns.h"
#include "model/Clasequiniela.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "service/ServicioPrueba.h"
#include "EditorAbierto.h"
#include "support/AplicacionBanco.h"
#include "support/Entorno.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using namespace brovena;
constexpr int kTemporada = 25, kJornada = 28;

void Pronosticar(benchmark::State& state, bool mudo)
{
    banco::Aplicacion();
    prueba::EntornoTemporal entorno;
    if (!banco::ProgramaDemo(state, entorno))
        return;
    auto servicio = std::make_unique<prueba::ServicioPrueba>();
    servicio->EscribirAjustes();
    if (mudo)
        servicio->Configurar(R"({"mudo": true})");
    else
        servicio.reset(); // its ports closed: every connection is refused
    PonerPruebaConexion([] { return true; });
    TFGeneraPrns::PausasReales = true;

    bool caja = false;
    banco::EnElPrograma(kJornada, [&](TFCrearQuiniela* v) {
        for (auto _ : state) {
            const double segundos = banco::EnElEditor(v->BotPronosticar, QPoint(), [](TFCubrirQuin* e) {
                QTest::mouseClick(static_cast<QAbstractButton*>(e->Control("BtSalir")), Qt::LeftButton);
            }, caja);
            if (segundos < 0) {
                state.SkipWithError("no editor");
                break;
            }
            state.SetIterationTime(segundos);
        }
    });
    if (caja)
        state.SkipWithError("a message box was shown");
    PonerPruebaConexion(nullptr);
}

void BM_Pronosticar_Rechazado(benchmark::State& state) { Pronosticar(state, false); }
void BM_Pronosticar_Mudo(benchmark::State& state) { Pronosticar(state, true); }

// The reference: the engine's forecast of the same matchday, over the same
// seasons and weights.
void BM_Pronosticar_Motor(benchmark::State& state)
{
    prueba::EntornoTemporal entorno;
    if (!entorno.CopiarPrograma()) {
        state.SkipWithError("no demo data");
        return;
    }
    const TQuiniela q(kTemporada, kJornada);
    for (auto _ : state) {
        std::array<FilaPronostico, 16> propio{};
        PronosticoGoles pleno{4, 4, 4, 4};
        auto resultados = std::make_unique<TablaResultadosPartidos>();
        TablaConfianza confianza{};
        GeneradorPronostico g(true, kTemporada, kJornada, {propio.data(), &pleno, resultados.get(), confianza.data()});
        g.GenerarPorcentajes(q);
        benchmark::DoNotOptimize(propio);
    }
}

BENCHMARK(BM_Pronosticar_Motor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Pronosticar_Rechazado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Pronosticar_Mudo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
