// One first opening of the comparison in a fresh program, for
// bench_primera_comparativa: the program's look and the comparison's letters
// its start loads (PrepararLetrasComparativa), the Quiniela cover editor of
// a matchday shown, painted and settled (what the program has on the screen
// and in use when the player opens a comparison), then a click on the
// editor's first match row timed until the comparison it opens is shown,
// exposed and painted whole (QWidget::grab). With vacia the same click opens
// an empty dialog of the comparison's size, modal as it is, instead. The
// milliseconds go to the descriptor BROVENA_AVISO_APERTURA names.
//
//   bench_primera_comparativa_hijo [vacia]
#include "comparison/VentanaComparativa.h"
#include "controls/Estilo.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/VentanasFila.h"
#include "platform/ProgramDir.h"
#include "support/PrimeraPintura.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

using namespace brovena;

constexpr std::uint16_t kTemporada = 25;
constexpr std::uint8_t kJornada = 28; // of 2025-26, still to be played
const QSize kTam(940, 568);           // the comparison of a match row

// The editor's row windows with the comparison replaced by the reference.
class ComparacionVacia : public VentanasFilaQuin {
public:
    explicit ComparacionVacia(QWidget* editor) : editor_(editor) {}
    int Comparar(const PeticionComparativa&, std::array<std::uint8_t, 3>&, MarcadorPleno&) override
    {
        QDialog d(editor_);
        d.setObjectName(QStringLiteral("Vacia"));
        d.setFixedSize(kTam);
        return d.exec();
    }

private:
    QWidget* editor_;
};

// Serves the events until listo() holds, for at most 30 s; then as long again
// as it took, at least 200 ms, for what the window has still to do.
bool Servir(const std::function<bool()>& listo)
{
    QElapsedTimer t;
    t.start();
    while (!listo() && t.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 hasta = std::max<qint64>(2 * t.elapsed(), 200);
    while (t.elapsed() < hasta)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return listo();
}

} // namespace

int main(int argc, char** argv)
{
    const bool vacia = argc > 1 && std::strcmp(argv[1], "vacia") == 0;
    QApplication app(argc, argv);
    PonerEstiloPrograma(app);
    PonerDirAplicacion(BROVENA_PROGRAM_DIR);

    TFCubrirQuin editor(nullptr, kTemporada, kJornada, NucleoCubrirQuin::ModoCubrir, 30, 40);
    ComparacionVacia filas(&editor);
    if (vacia)
        editor.Nucleo().PonerVentanasFila(&filas);
    QElapsedTimer reloj;
    {
        banco::PrimeraPinturaDe pintado([&](const QWidget* w) { return w == &editor; }, reloj);
        reloj.start();
        editor.show();
        if (!Servir([&] { return pintado.ms >= 0 && !editor.Nucleo().PrimeraVez && editor.Nucleo().Libre != 0; }))
            return 3;
    }
    // What the program's start loads once its main window shows.
    PrepararLetrasComparativa();

    banco::PrimeraPinturaDe pintura(
        [vacia](const QWidget* w) {
            return vacia ? w->objectName() == QLatin1String("Vacia") : w->inherits("brovena::TFComparativa");
        },
        reloj);
    // Once painted the window is closed, as the player closes it.
    QTimer cierre;
    QObject::connect(&cierre, &QTimer::timeout, [&] {
        if (pintura.ms < 0)
            return;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != &editor)
            d->done(1);
    });
    cierre.start(1);
    reloj.start();
    QTest::mouseClick(editor.Control("Encuentro1"), Qt::LeftButton, {}, QPoint(5, 5));
    banco::AvisarApertura(pintura.ms);
    return pintura.ms < 0 ? 1 : 0;
}
