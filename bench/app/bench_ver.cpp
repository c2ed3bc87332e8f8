// Ver and Escrutinio to the editor, on the demo data with a saved bet: the
// program (its entry WinMain, on a copy of the demo program folder, matchday
// 28 of 2025-26, offline) saves one Multiple Directa from Pronosticar, then
// each press of Ver or Escrutinio is timed until the Quiniela editor is shown,
// exposed, done opening, without the hourglass and painted whole
// (QWidget::grab); then the editor's Salir. Beside it, the reference: an empty
// QDialog of the editor's size shown, exposed and painted.
#include "app/CreaQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "forecast/GeneraPrns.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "EditorAbierto.h"
#include "support/AplicacionBanco.h"
#include "support/Entorno.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QCursor>
#include <QWindow>
#include <QToolButton>

#include <filesystem>
#include <functional>

namespace {

using namespace brovena;
constexpr int kJornada = 28;

void Clic(QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }

void Salir(TFCubrirQuin* e) { Clic(e->Control("BtSalir"), QPoint(7, 7)); }

// One Multiple Directa of singles, Pleno 1 - 2, saved.
void Guardar(TFCubrirQuin* e)
{
    Clic(e->Control("RMD"), QPoint(7, 7));
    for (int m = 1; m <= 14; ++m)
        Clic(e->Control(("ResultQ1" + std::to_string(m)).c_str()), QPoint(5, 9));
    Clic(e->Control("CPlenoL01"), QPoint(7, 7));
    Clic(e->Control("CPlenoF02"), QPoint(7, 7));
    Clic(e->Control("BtGuardar"), QPoint(7, 7));
    Salir(e);
}

void Abrir(benchmark::State& state, bool escrutinio)
{
    banco::Aplicacion();
    prueba::EntornoTemporal entorno;
    if (!banco::ProgramaDemo(state, entorno))
        return;
    PonerPruebaConexion([] { return false; });
    TFGeneraPrns::PausasReales = false;

    bool caja = false;
    const char* error = nullptr;
    banco::EnElPrograma(kJornada, [&](TFCrearQuiniela* v) {
        const double guardada = banco::EnElEditor(v->BotPronosticar, QPoint(7, 7), Guardar, caja);
        if (guardada < 0 || caja || !v->BotVer->isEnabled()) {
            error = "no bet saved";
            return;
        }
        QWidget* boton = escrutinio ? static_cast<QWidget*>(v->BotEscrutinio) : v->BotVer;
        for (auto _ : state) {
            const double segundos = banco::EnElEditor(boton, QPoint(7, 7), Salir, caja);
            if (segundos < 0) {
                error = "no editor";
                break;
            }
            state.SetIterationTime(segundos);
        }
    });
    TFGeneraPrns::PausasReales = true;
    PonerPruebaConexion(nullptr);
    if (error)
        state.SkipWithError(error);
    else if (caja)
        state.SkipWithError("a message box was shown");
}

void BM_Ver(benchmark::State& state) { Abrir(state, false); }
void BM_Escrutinio(benchmark::State& state) { Abrir(state, true); }

// The reference: an empty dialog of the editor's size, shown and painted.
void BM_DialogoVacio(benchmark::State& state)
{
    banco::Aplicacion();
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        QDialog d;
        d.setFixedSize(809, 534);
        d.show();
        while (!d.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        benchmark::DoNotOptimize(d.grab());
        state.SetIterationTime(double(reloj.nsecsElapsed()) * 1e-9);
    }
}

BENCHMARK(BM_DialogoVacio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Ver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Escrutinio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
