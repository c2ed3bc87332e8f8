// A message the program shows before its main window, as its first window,
// stands centred on the screen's available area, its frame (the window
// manager's title bar included) as the other boxes of the program stand on
// theirs: the program itself starts on a display of its own (Xvfb with
// openbox), on a data folder that cannot be made, or on settings in a folder
// that cannot be made; where its box stands is read from the X server, on a
// connection apart, once it has stood still for a second. The test skips where
// Xvfb or openbox are not installed.
#include "support/Entorno.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

// The frame of the window the program mapped, once it has stood still for a
// second (the looks go on and nothing new is seen); nothing within 60 s.
std::optional<QRect> MarcoQuieto(const VigiaMapeadas& vigia)
{
    QElapsedTimer reloj, quieto;
    reloj.start();
    std::size_t vistas = 0;
    int miradas = 0;
    while (reloj.elapsed() < 60000) {
        QThread::msleep(20);
        const std::vector<VigiaMapeadas::Vista> v = vigia.Vistas();
        if (v.size() != vistas) {
            vistas = v.size();
            quieto.start();
            miradas = vigia.Miradas();
        } else if (vistas > 0 && quieto.elapsed() >= 1000 && vigia.Miradas() > miradas + 20) {
            return v.back().marco;
        }
    }
    return std::nullopt;
}

TEST(PrimeraCaja, AMessageBeforeTheMainWindowStandsCentredOnTheScreen)
{
    if (!pantalla.Hay() || !HayX())
        GTEST_SKIP() << "Xvfb or openbox is not installed";
    ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    struct Arranque {
        const char* caso;
        bool datos, ajustes; // the one that cannot be made
    } const arranques[] = {
        {"a data folder that cannot be made", true, false},
        {"settings in a folder that cannot be made", false, true},
    };
    for (const Arranque& a : arranques) {
        SCOPED_TRACE(a.caso);
        EntornoTemporal entorno;
        // A file where the folders would go.
        const std::string archivo = entorno.Carpeta() + "archivo";
        std::ofstream(archivo) << "x";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BROVENA_DATOS",
                   QString::fromStdString(a.datos ? archivo + "/datos" : entorno.Carpeta() + "datos"));
        env.insert("BROVENA_SETTINGS", QString::fromStdString((a.ajustes ? archivo : entorno.Carpeta()) +
                                                              "/ajustes/brovena.ini"));
        VigiaMapeadas vigia;
        ASSERT_TRUE(vigia.Activa());
        QElapsedTimer mirando;
        mirando.start();
        while (vigia.Miradas() == 0 && mirando.elapsed() < 30000)
            QThread::msleep(5);
        ASSERT_GT(vigia.Miradas(), 0) << "the display was never looked at";
        QProcess programa;
        programa.setProcessEnvironment(env);
        programa.start(QStringLiteral(BROVENA_EJECUTABLE), {});
        ASSERT_TRUE(programa.waitForStarted(30000));
        const std::optional<QRect> caja = MarcoQuieto(vigia);
        programa.kill();
        programa.waitForFinished(30000);
        ASSERT_TRUE(caja) << "no window of the program stood still on the screen";
        EXPECT_LE((caja->center() - zona.center()).manhattanLength(), 1)
            << "the box at " << caja->x() << "," << caja->y() << " " << caja->width() << "x" << caja->height()
            << ", the screen's area " << zona.width() << "x" << zona.height();
    }
}

} // namespace
