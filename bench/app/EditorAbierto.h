// What the program benchmarks over the whole program share: the program run
// until its main window has done its start, the matchday chosen on it, and a
// press timed until the Quiniela editor it opens is shown, exposed, done
// opening, without the hourglass and painted whole (QWidget::grab).
#pragma once

#include "app/CreaQuiniela.h"
#include "app/WinMain.h"
#include "editor/quiniela/CubrirQuin.h"
#include "platform/Servicio.h"
#include "support/AplicacionBanco.h"
#include "support/Entorno.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>

namespace brovena::banco {

// A copy of the demo program folder in `entorno`, with its own temporary
// folder; false without demo data.
inline bool CopiarDemo(prueba::EntornoTemporal& entorno)
{
    if (!entorno.CopiarPrograma())
        return false;
    std::filesystem::create_directories(entorno.Carpeta() + "tmp");
    PonerCarpetaTemporal(entorno.Carpeta() + "tmp/");
    return true;
}

// The same, the run skipped without demo data.
inline bool ProgramaDemo(benchmark::State& state, prueba::EntornoTemporal& entorno)
{
    if (CopiarDemo(entorno))
        return true;
    state.SkipWithError("no demo data");
    return false;
}

// The editor shown, exposed and taking clicks, or nullptr.
inline TFCubrirQuin* EditorMostrado()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TFCubrirQuin*>(w); e && e->isVisible() && !e->Nucleo().PrimeraVez &&
                                                       e->windowHandle() && e->windowHandle()->isExposed() &&
                                                       e->Nucleo().Libre != 0 &&
                                                       !(QApplication::overrideCursor() &&
                                                         QApplication::overrideCursor()->shape() == Qt::WaitCursor))
            return e;
    return nullptr;
}

// Every matchday listed, and `jornada` chosen in the list.
inline void ElegirJornada(TFCrearQuiniela* v, int jornada)
{
    v->RTodas->click();
    const int i = v->CNListQui->findText(QString::number(jornada), Qt::MatchContains);
    v->CNListQui->setCurrentIndex(i);
    emit v->CNListQui->activated(i);
}

// Presses `boton` at `punto` (its centre when null) and, once the editor is
// shown, hands it to `hecho`; a message box on the way is closed and noted
// in `caja`. Returns the seconds to the editor painted, or -1.
inline double EnElEditor(QWidget* boton, QPoint punto, const std::function<void(TFCubrirQuin*)>& hecho, bool& caja)
{
    QElapsedTimer reloj;
    double segundos = -1;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caja = true;
            m->done(0);
            return;
        }
        TFCubrirQuin* e = EditorMostrado();
        if (!e)
            return;
        benchmark::DoNotOptimize(e->grab());
        segundos = double(reloj.nsecsElapsed()) * 1e-9;
        vigia.stop();
        hecho(e);
    });
    vigia.start();
    reloj.start();
    QTest::mouseClick(boton, Qt::LeftButton, {}, punto);
    vigia.stop();
    return segundos;
}

// Runs the program and, once its main window has done its start (its
// deferred start, the exchange with the service included), chooses `jornada`
// and hands the window to `trabajo`; the program is closed after it.
inline void EnElPrograma(int jornada, const std::function<void(TFCrearQuiniela*)>& trabajo,
                         QApplication& app = Aplicacion(),
                         const std::function<std::unique_ptr<TFCrearQuiniela>()>& crear = {})
{
    QTimer arranque;
    arranque.setInterval(20);
    QObject::connect(&arranque, &QTimer::timeout, [&] {
        TFCrearQuiniela* v = VentanaPrincipal();
        if (!v || !v->ArranqueHecho || !v->isVisible())
            return;
        arranque.stop();
        ElegirJornada(v, jornada);
        trabajo(v);
        v->close();
    });
    arranque.start();
    WinMain(app, crear);
}

} // namespace brovena::banco
