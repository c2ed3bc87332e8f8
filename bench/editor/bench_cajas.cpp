// Message boxes as a player meets them over the bet editor (the Quiniela cover
// editor shown, on a program folder of its own):
//   Aceptar/*: a box shown over the editor and closed by a mouse press and
//     release on its button, timed from the press until the box is gone (its
//     modal loop returned) and the events that followed are done (the
//     editor's repaint under the box among them). Caja: the program's box
//     (MostrarError through NotificadorCajas); Referencia: a plain QMessageBox
//     of the same text, the same way.
//   Leer/*: the bet import's dialog over the editor, a file of a line of the
//     wrong length chosen, timed from the press and release on Leer until the
//     box "Hay Apuestas con un numero total de signos incorrectos" is first
//     painted; Referencia: a plain QMessageBox shown over the same dialog,
//     timed from its show() to its first paint.
// Offscreen unless the environment names a platform: run it under Xvfb too,
// with and without a window manager.
#include "controls/NotificadorCajas.h"
#include "editor/quiniela/CubrirQuin.h"
#include "filters/GestorBDFiltros.h"
#include "filters/VentanaArchFiltros.h"
#include "platform/Notificador.h"
#include "support/AplicacionBanco.h"
#include "support/Banco.h"
#include "TablasEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using namespace brovena;

// Tells the first paint of a message box; then runs what was asked (the
// box's close) once the paint is done.
class Vigia : public QObject {
public:
    QElapsedTimer reloj;
    qint64 pintada = -1;
    std::function<void(QMessageBox*)> alPintar;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && pintada < 0)
            if (auto* caja = qobject_cast<QMessageBox*>(o)) {
                pintada = reloj.nsecsElapsed();
                if (alPintar)
                    QTimer::singleShot(0, caja, [this, caja] { alPintar(caja); });
            }
        return false;
    }
};

struct EditorAbierto {
    banco::CarpetaPrograma carpeta{"ApuestasMD.prq", "ApuestasMR.prq"};
    banco::Tablas tablas;
    std::unique_ptr<TFCubrirQuin> w;
    NotificadorCajas cajas;
    Vigia vigia;
    bool expuesto = false;
    EditorAbierto()
    {
        w = tablas.Ventana();
        w->show();
        w->activateWindow();
        expuesto = QTest::qWaitForWindowExposed(w.get());
        QApplication::processEvents();
        PonerNotificador(&cajas);
        qApp->installEventFilter(&vigia);
    }
    ~EditorAbierto()
    {
        qApp->removeEventFilter(&vigia);
        PonerNotificador(nullptr);
    }
};

// The press and release on the box's one button.
void Pulsar(QMessageBox* caja)
{
    QAbstractButton* b = caja->buttons().value(0);
    if (!b)
        return;
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}

void Aceptar(benchmark::State& st, bool programa)
{
    EditorAbierto e;
    if (!e.expuesto) {
        st.SkipWithError("the editor was not shown");
        return;
    }
    qint64 pulsada = 0;
    bool cajasExpuestas = true;
    e.vigia.alPintar = [&](QMessageBox* caja) {
        // The box is up and painted: let the window system settle it first.
        cajasExpuestas = QTest::qWaitForWindowExposed(caja) && cajasExpuestas;
        QApplication::processEvents();
        pulsada = e.vigia.reloj.nsecsElapsed();
        Pulsar(caja);
    };
    double total = 0;
    for (auto _ : st) {
        e.vigia.pintada = -1;
        e.vigia.reloj.start();
        if (programa) {
            MostrarError(kMsgSignosIncorrectos);
        } else {
            QMessageBox caja(QMessageBox::Critical, QString(), QString::fromLatin1(kMsgSignosIncorrectos),
                             QMessageBox::Ok, e.w.get());
            caja.exec();
        }
        QApplication::processEvents();
        const double s = double(e.vigia.reloj.nsecsElapsed() - pulsada) / 1e9;
        st.SetIterationTime(s);
        total += s;
    }
    if (!cajasExpuestas)
        st.SkipWithError("a box was not shown");
    st.counters["ms"] = benchmark::Counter(total * 1e3 / double(st.iterations()));
}

void AceptarCaja(benchmark::State& st)
{
    Aceptar(st, true);
}
void AceptarReferencia(benchmark::State& st)
{
    Aceptar(st, false);
}
BENCHMARK(AceptarCaja)->Name("Aceptar/Caja")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(AceptarReferencia)->Name("Aceptar/Referencia")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void Leer(benchmark::State& st, bool programa)
{
    EditorAbierto e;
    if (!e.expuesto) {
        st.SkipWithError("the editor was not shown");
        return;
    }
    const std::string carpeta = e.carpeta.raiz + "/Dat/Filtros";
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta + "/malas.txt") << "1X21X21X21X21X\r\n1X21X21X21X2\r\n";
    e.vigia.alPintar = [](QMessageBox* caja) { Pulsar(caja); };
    for (auto _ : st) {
        MTApuestas apuestas;
        std::uint8_t signos[17][4] = {};
        int cuenta = 0;
        TFArchFiltros d(e.w.get(), &apuestas, signos, &cuenta, 0, 0);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d)) {
            st.SkipWithError("the filter sets window was not shown");
            break;
        }
        QApplication::processEvents();
        auto* lista = d.findChild<QListWidget*>(QStringLiteral("ArchFiltros"));
        lista->setCurrentRow(0);
        QApplication::processEvents();
        e.vigia.pintada = -1;
        e.vigia.reloj.start();
        if (programa) {
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtSelec")), Qt::LeftButton);
        } else {
            QMessageBox caja(QMessageBox::Critical, QString(), QString::fromLatin1(kMsgSignosIncorrectos),
                             QMessageBox::Ok, &d);
            caja.exec();
        }
        if (e.vigia.pintada < 0) {
            st.SkipWithError("no box");
            return;
        }
        st.SetIterationTime(double(e.vigia.pintada) / 1e9);
        d.close();
        QApplication::processEvents();
    }
}

void LeerCaja(benchmark::State& st)
{
    Leer(st, true);
}
void LeerReferencia(benchmark::State& st)
{
    Leer(st, false);
}
BENCHMARK(LeerCaja)->Name("Leer/Caja")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(LeerReferencia)->Name("Leer/Referencia")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
