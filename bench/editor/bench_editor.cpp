// The bet editor's sign click: through the headless core, with the method's
// refresh (Sencilla, the three multiples), on a program folder of its own with
// the shipped bet-count tables; and through the offscreen window with the
// repaint of what changed, and the grid's reset on the window.
#include "controls/RsultadoQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "support/AplicacionBanco.h"
#include "support/Banco.h"
#include "TablasEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

namespace {

using namespace brovena;

using banco::Tablas;

constexpr int kX[3] = {5, 25, 45};

void ClicSencilla(benchmark::State& st)
{
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "ApuestasMR.prq"};
    NucleoCubrirQuin e;
    Tablas tablas;
    tablas.Abrir(e);
    // Seven whole columns and the Pleno: each click completes or breaks the eighth.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 14; ++r)
            e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, 5, 5);
    e.CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e.CPlenoL00MouseUp(1, 1, BotonRaton::Izquierdo);
    int r = 1;
    for (auto _ : st) {
        e.ResultQ11MouseUp(8, r, BotonRaton::Izquierdo, 25, 5);
        r = r % 14 + 1;
        e.Controles.TomarCambios();
    }
    benchmark::DoNotOptimize(e.C("LApuestas").titulo);
}
BENCHMARK(ClicSencilla)->Unit(benchmark::kMicrosecond);

// A complete multiple of every method (the Pleno set, the reduction or the
// conditions chosen) whose match 14 flips between two forecasts: each click
// changes the doubles and triples and runs the method's whole refresh.
//   2 Directa: 4 doubles, 4 triples, 8 Elige 8 matches chosen; 14 is 1 or 1X.
//   3 Reducida: 7 doubles, 6 triples, the first reduction on four of them; 14
//     is 1 or 1X.
//   4 Condicionada: 14 conditioned matches, 7 doubles and 6 triples, 14 is 1X
//     or 1X2, at most two variants allowed.
void ClicMultiple(benchmark::State& st)
{
    const int metodo = int(st.range(0));
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "ApuestasMR.prq"};
    NucleoCubrirQuin e;
    Tablas tablas;
    tablas.Abrir(e);
    e.Pulsar(metodo == 2 ? "RMD" : metodo == 3 ? "RMR" : "RMC");
    auto escribir = [&](int m, const char* signos) {
        for (const char* p = signos; *p; ++p)
            e.ResultQ11MouseUp(1, m, BotonRaton::Izquierdo, kX[*p == '1' ? 0 : *p == 'X' ? 1 : 2], 5);
    };
    for (int m = 1; m <= 13; ++m) {
        const bool doble = metodo == 2 ? m <= 4 : m <= 7;
        const bool triple = metodo == 2 ? m > 4 && m <= 8 : !doble;
        escribir(m, triple ? "1X2" : doble ? "1X" : "1");
    }
    escribir(14, metodo == 4 ? "1X" : "1");
    e.CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e.CPlenoL00MouseUp(1, 2, BotonRaton::Izquierdo);
    if (metodo == 2)
        for (int k = 1; k <= 8; ++k)
            e.Pulsar("CReduc" + std::to_string(k));
    else if (metodo == 3)
        for (int k = 8; k <= 11; ++k)
            e.Pulsar("CReduc" + std::to_string(k));
    else
        for (int k = 1; k <= 14; ++k)
            e.Pulsar("CReduc" + std::to_string(k));
    if (metodo == 4)
        for (int v = 0; v <= 2; ++v)
            e.Pulsar("CPV" + std::to_string(v));
    const int signo = metodo == 4 ? 2 : 1;
    for (auto _ : st) {
        e.ResultQ11MouseUp(1, 14, BotonRaton::Izquierdo, kX[signo], 5);
        e.Controles.TomarCambios();
    }
    benchmark::DoNotOptimize(e.C("LApuestas").titulo);
    st.SetLabel(e.C("LApuestas").titulo + " bets");
}
BENCHMARK(ClicMultiple)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// A release of the left button at x on a cell, as the window system gives it.
void Soltar(QWidget* celda, int x)
{
    const QPointF p(x, 9);
    QMouseEvent sube(QEvent::MouseButtonRelease, p, celda->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(celda, &sube);
}

struct VentanaAbierta {
    banco::Tablas tablas;
    std::unique_ptr<TFCubrirQuin> w;
    VentanaAbierta()
    {
        w = tablas.Ventana();
        w->show();
        QApplication::processEvents();
    }
};

void ClicVentana(benchmark::State& st)
{
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "ApuestasMR.prq"};
    VentanaAbierta v;
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 14; ++r)
            Soltar(v.w->Control(("ResultQ" + std::to_string(c) + std::to_string(r)).c_str()), 5);
    QApplication::processEvents();
    int r = 1;
    for (auto _ : st) {
        Soltar(v.w->Control(("ResultQ8" + std::to_string(r)).c_str()), 25);
        QApplication::processEvents();
        r = r % 14 + 1;
    }
}
BENCHMARK(ClicVentana)->Unit(benchmark::kMicrosecond);

void RestaurarSignosVentana(benchmark::State& st)
{
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "ApuestasMR.prq"};
    VentanaAbierta v;
    for (auto _ : st) {
        st.PauseTiming();
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 14; ++r)
                Soltar(v.w->Control(("ResultQ" + std::to_string(c) + std::to_string(r)).c_str()), 5 + 20 * (r % 3));
        QApplication::processEvents();
        st.ResumeTiming();
        v.w->Nucleo().RestaurarSignos();
        v.w->Sincronizar();
        QApplication::processEvents();
    }
}
BENCHMARK(RestaurarSignosVentana)->Unit(benchmark::kMillisecond);

} // namespace
