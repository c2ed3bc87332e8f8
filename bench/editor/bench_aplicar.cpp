// Aplicar in the filter editor over a Multiple Directa of 14 triples
// (4,782,969 columns) with every filter kind restricting, through the
// offscreen windows: the bet editor's Numero Signos button opens the filter
// editor, a value of the kind is excluded or allowed again (Inmediato: the
// kind's pass runs there), and the time runs from the press of Aplicar to the
// bet editor settled again (its filtered set taken, counts and cost shown,
// every event handled and the window grabbed): from the filtered set with
// every kind restricting, with Inmediato on in the filter editor (0) or off,
// the pass then run at Aplicar (1), and from the development with no filter
// yet (2). Beside it, the filter engine's
// pass over the same columns with the same options. One core, as a player's
// machine.
#include "editor/calculation/CalculoQuin.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "filters/Filtros.h"
#include "filters/VentanaFiltros.h"
#include "model/Claseapuestas.h"
#include "support/AplicacionBanco.h"
#include "support/Banco.h"
#include "TablasEditor.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace brovena;
using Reloj = std::chrono::steady_clock;

// A press and a release of the left button in the middle of a control, as
// the window system gives them.
void Clic(QWidget* w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &baja);
    QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &sube);
}

// Every event handled, posted ones and paints included.
void HastaQuieto()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

// The cover editor's window with a Multiple Directa of 14 triples, filtered.
struct Editor {
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "DiSigNulos.prq"};
    banco::Tablas tablas;
    std::unique_ptr<TFCubrirQuin> w;
    explicit Editor(bool filtros = true)
    {
        banco::Aplicacion();
        CosturasCubrirQuin::Programa().nuevoCalculo = [] { return std::make_shared<CalculoQuin>(); };
        w = tablas.Ventana();
        w->show();
        HastaQuieto();
        NucleoCubrirQuin& e = w->Nucleo();
        e.Pulsar("RMD");
        if (!e.OpcFiltros)
            e.OpcFiltros = std::make_unique<TFiltrOpc>();
        if (filtros)
            banco::Restringir(*e.OpcFiltros);
        for (int m = 1; m <= 14; ++m)
            for (int s : {5, 25, 45})
                e.ResultQ11MouseUp(1, m, BotonRaton::Izquierdo, s, 9);
        e.CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
        e.CPlenoL00MouseUp(1, 2, BotonRaton::Izquierdo);
        w->Sincronizar();
        HastaQuieto();
    }
    NucleoCubrirQuin& e() { return w->Nucleo(); }
};

void BM_AplicarHastaPantalla(benchmark::State& st)
{
    const bool sinInmediato = st.range(0) == 1;
    Editor ed(st.range(0) != 2);
    VentanasCalculoQuin& v = VentanasCalculoQuin::Programa();
    const auto antes = v.editarFiltro;
    bool excluido = false;
    Reloj::time_point pulsado{}, cerrado{};
    double aCerrado = 0, aTomado = 0, aQuieto = 0;
    bool aplicado = false;
    // The filter editor as the program opens it; once painted, the cell
    // clicked and then Aplicar.
    v.editarFiltro = [&](NucleoCubrirQuin& e, MotorFiltros& motor, int tipo, float precio) {
        TFFiltros f(QApplication::activeWindow(), e.PosLeft, e.PosTop, std::uint8_t(tipo), e.Temporada, precio,
                    e.Inmediato, motor);
        QTimer::singleShot(0, &f, [&] {
            HastaQuieto();
            if (sinInmediato)
                Clic(f.Control("ChInmediato"));
            Clic(f.Control("CUno05"));
            HastaQuieto();
            pulsado = Reloj::now();
            Clic(f.Control("BAplicar"));
        });
        const int r = f.exec();
        cerrado = Reloj::now();
        aplicado = r == 1;
        return r;
    };
    QWidget* boton = ed.w->Control(CalculoQuin::BotonFiltro(1));
    for (auto _ : st) {
        excluido = !excluido;
        aplicado = false;
        Clic(boton);
        const auto tomado = Reloj::now();
        HastaQuieto();
        const auto quieto = Reloj::now();
        const QPixmap foto = ed.w->grab();
        const auto fin = Reloj::now();
        auto ms = [&](Reloj::time_point t) { return std::chrono::duration<double, std::milli>(t - pulsado).count(); };
        aCerrado += ms(cerrado);
        aTomado += ms(tomado);
        aQuieto += ms(quieto);
        benchmark::DoNotOptimize(foto.cacheKey());
        if (!aplicado) {
            st.SkipWithError("Aplicar did not end the filter editor");
            break;
        }
        st.SetIterationTime(std::chrono::duration<double>(fin - pulsado).count());
    }
    v.editarFiltro = antes;
    // Milliseconds from the press of Aplicar, on average: the filter editor
    // closed, the bet editor done with the kept rows, every event handled.
    const double n = double(st.iterations());
    st.counters["closed_ms"] = aCerrado / n;
    st.counters["taken_ms"] = aTomado / n;
    st.counters["idle_ms"] = aQuieto / n;
    st.counters["bets"] = ed.e().NumApuestas;
    st.counters["columns"] = ed.e().NumApuestasGeneradas;
}
BENCHMARK(BM_AplicarHastaPantalla)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The reference: the engine's pass alone over the editor's development, with
// its options and immunization tables, the same value excluded and allowed,
// and the kept rows laid out as the editor takes them: every kind
// restricting (0), or the kind alone (2).
void BM_PasoMotor(benchmark::State& st)
{
    Editor ed(st.range(0) != 2);
    NucleoCubrirQuin& e = ed.e();
    TFiltrOpc opciones(*e.OpcFiltros);
    opciones.ActivarFiltro(1);
    bool excluido = false;
    int kept = 0;
    for (auto _ : st) {
        excluido = !excluido;
        if (excluido)
            opciones.DeSeleccionarNumSignos(5, 0);
        else
            opciones.SeleccionarNumSignos(5, 0);
        MotorFiltros m(e.Temporada, [](int, int) { return true; }, &opciones, &e.SignosInmunizados,
                       &e.EncuentrosAfectados);
        m.AsigNumApuestas(e.NumApuestasGeneradas);
        m.AsigApuestas(e.Apuestas.get());
        m.FiltrarApuestas();
        kept = m.NumApuestasResultado();
        auto r = m.ApuestasResultado();
        benchmark::DoNotOptimize(r.get());
    }
    st.counters["bets"] = kept;
}
BENCHMARK(BM_PasoMotor)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
