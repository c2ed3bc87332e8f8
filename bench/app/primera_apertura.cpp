// One first opening in a fresh program, for bench_primeras: the program (its
// entry WinMain, offline, on its own copy of the demo program folder and a
// settings file of its own) run to its main window, then, as a player does,
// the window that holds the control, and a click on the control timed until
// the window it opens is shown, exposed and painted whole (QWidget::grab).
// The milliseconds go to the descriptor BROVENA_AVISO_APERTURA names.
//
//   bench_primera_apertura <caso> [vacia]
//
// caso: calibrar (the main window's Calibrar: the weights editor),
// clasificacion (a league image of the Quiniela cover editor: the standings),
// comparativa (a match row of the editor: the comparison), filtros (the
// filter button of kind 1 of the editor's Multiple Directa: the filter
// editor). With vacia the same click opens an empty dialog of the window's
// size instead, the same way (modal, or on its own for the standings).
#include "app/CreaQuiniela.h"
#include "EditorAbierto.h"
#include "editor/calculation/CalculoQuin.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/VentanasFila.h"
#include "filters/NucleoFiltros.h"
#include "forecast/Factores.h"
#include "forecast/GeneraPrns.h"
#include "league/TablaClasificacion.h"
#include "platform/Servicio.h"
#include "support/Entorno.h"
#include "support/PrimeraPintura.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace brovena;

constexpr int kJornada = 28; // of 2025-26, still to be played

struct Caso {
    const char* nombre;
    const char* clase; // of the window the control opens
    QSize tam;         // its size, for the empty dialog
    bool modal;
};

const Caso kCasos[] = {
    {"calibrar", "brovena::TFFactores", QSize(TFFactores::kAncho, TFFactores::kAlto), true},
    {"clasificacion", "brovena::TFClasif", QSize(613, TTablaClasificacion::AltoVentana(20) - 30), false},
    {"comparativa", "brovena::TFComparativa", QSize(940, 568), true},
    {"filtros", "TFFiltros", QSize(NucleoFiltros::kAncho, NucleoFiltros::kAlto), true},
};

// The reference: an empty dialog of the window's size where the command
// opens its window, modal like it (or on its own for the standings).
int AbrirVacia(QWidget* dueno, const Caso& c)
{
    auto* d = new QDialog(dueno);
    d->setObjectName(QStringLiteral("Vacia"));
    d->setFixedSize(c.tam);
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (!c.modal) {
        d->show();
        return 1;
    }
    return d->exec();
}

// The main window whose Calibrar opens the reference.
class Principal : public TFCrearQuiniela {
public:
    explicit Principal(const Caso* vacia) : vacia_(vacia) {}
    int AbrirFactores(int jornada) override
    {
        return vacia_ ? AbrirVacia(this, *vacia_) : TFCrearQuiniela::AbrirFactores(jornada);
    }

private:
    const Caso* vacia_;
};

// The editor's row windows that open the reference.
class FilasVacias : public VentanasFilaQuin {
public:
    FilasVacias(QWidget* editor, const Caso& c) : editor_(editor), caso_(c) {}
    bool AbrirClasificacion(std::int16_t, std::int16_t, int, std::int16_t) override
    {
        return AbrirVacia(editor_, caso_) != 0;
    }
    int Comparar(const PeticionComparativa&, std::array<std::uint8_t, 3>&, MarcadorPleno&) override
    {
        return AbrirVacia(editor_, caso_);
    }

private:
    QWidget* editor_;
    const Caso& caso_;
};

// The window the click opens: the empty dialog, or the window of its class.
std::function<bool(const QWidget*)> Ventana(const Caso& c, bool vacia)
{
    return [&c, vacia](const QWidget* w) {
        return vacia ? w->objectName() == QLatin1String("Vacia") : w->inherits(c.clase);
    };
}

// Clicks the control and times it until the window it opens is painted on
// the screen; the window is then closed (and any message box over it). -1
// when none came.
double Abrir(QWidget* control, const Caso& c, bool vacia)
{
    QElapsedTimer reloj;
    banco::PrimeraPinturaDe pintura(Ventana(c, vacia), reloj);
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (pintura.ms < 0)
            return;
        // A reminder over the window goes first, then the window.
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caja->done(0);
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (pintura.Es(w) && w->isVisible()) {
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->done(2);
                else
                    w->close();
                return;
            }
        vigia.stop();
    });
    vigia.start();
    reloj.start();
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    // A window that is not modal is still open when the click returns.
    QElapsedTimer limite;
    limite.start();
    while (vigia.isActive() && limite.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return pintura.ms;
}

// A Multiple Directa of two doubles, for the filter buttons to work on.
void ApostarDirecta(TFCubrirQuin* e)
{
    const auto clic = [e](const std::string& n, QPoint p) { QTest::mouseClick(e->Control(n.c_str()), Qt::LeftButton, {}, p); };
    clic("RMD", QPoint(7, 7));
    for (int fila = 1; fila <= 14; ++fila) {
        clic("ResultQ1" + std::to_string(fila), QPoint(5, 9));
        if (fila <= 2)
            clic("ResultQ1" + std::to_string(fila), QPoint(25, 9));
    }
    clic("CPlenoL01", QPoint(7, 7));
    clic("CPlenoF01", QPoint(7, 7));
}

} // namespace

int main(int argc, char** argv)
{
    const Caso* caso = nullptr;
    for (const Caso& c : kCasos)
        if (argc > 1 && std::strcmp(argv[1], c.nombre) == 0)
            caso = &c;
    if (!caso)
        return 2;
    const bool vacia = argc > 2 && std::strcmp(argv[2], "vacia") == 0;
    QApplication app(argc, argv);
    prueba::EntornoTemporal entorno;
    if (!banco::CopiarDemo(entorno))
        return 3;
    PonerPruebaConexion([] { return false; });
    TFGeneraPrns::PausasReales = false;
    double ms = -1;
    banco::EnElPrograma(
        kJornada,
        [&](TFCrearQuiniela* v) {
            if (caso == &kCasos[0]) {
                ms = Abrir(v->BotCalibrar, *caso, vacia);
                return;
            }
            bool caja = false;
            banco::EnElEditor(
                v->BotPronosticar, QPoint(),
                [&](TFCubrirQuin* e) {
                    FilasVacias filas(e, *caso);
                    auto& filtros = VentanasCalculoQuin::Programa().editarFiltro;
                    const auto editar = filtros;
                    if (vacia) {
                        e->Nucleo().PonerVentanasFila(&filas);
                        filtros = [e, caso](NucleoCubrirQuin&, MotorFiltros&, int, float) {
                            return AbrirVacia(e, *caso);
                        };
                    }
                    if (caso == &kCasos[3])
                        ApostarDirecta(e);
                    const char* control = caso == &kCasos[1] ? "L1" : caso == &kCasos[2] ? "Encuentro1" : "BtNSig";
                    ms = Abrir(e->Control(control), *caso, vacia);
                    filtros = editar;
                    QTest::mouseClick(e->Control("BtSalir"), Qt::LeftButton);
                },
                caja);
        },
        app, [&] { return std::make_unique<Principal>(vacia ? caso : nullptr); });
    banco::AvisarApertura(ms);
    return ms < 0 ? 1 : 0;
}
