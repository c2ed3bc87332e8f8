// A start's main window is on the screen with the matchday it offers, a
// later start's and a new player's first alike: a player's click on the
// matchday arrow as soon as the window maps, while the start still works (a
// post-paint job that takes its time, and the copy of a first start), is
// answered, and the end of the start keeps the matchday it chose. The window runs on the
// demo data on a display of its own (Xvfb with openbox) and the click is real
// X input (support/EntradaX.h); the test skips where Xvfb or openbox are not
// installed.
#include "app/Arranque.h"
#include "app/CreaQuiniela.h"
#include "app/CreaQuinielaPiezas.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "support/EntradaX.h"
#include "support/Entorno.h"
#include "support/PantallaPropia.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

} // namespace

TEST(ClicAlMapear, TheMatchdayArrowClickedAsTheWindowMapsIsAnsweredAndKept)
{
    ExigirEntradaX(pantalla);
    if (IsSkipped() || HasFatalFailure())
        return;
    EntradaX& entrada = EntradaComun();
    // A later start, and a new player's first, whose folder is made from what
    // ships while the click waits.
    for (const bool primero : {false, true}) {
        SCOPED_TRACE(primero ? "a new player's first start" : "a later start");
        EntornoTemporal entorno;
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        entorno.CrearRegistroDeTemporada("25");
        PonerPruebaConexion([] { return false; });
        const std::string jugador =
            std::filesystem::path(entorno.Carpeta()).parent_path().parent_path().string() + "/jugador/";
        if (primero)
            PonerCarpetasPrograma(entorno.Carpeta(), jugador);

        // Once the window is painted, while the start still works: the
        // player clicks the left arrow of the matchday it shows, and the start
        // goes on a moment before it serves the click (and makes the player's
        // folder, on a first start).
        std::unique_ptr<TFCrearQuiniela> ventana;
        bool visible = false;
        int antes = 0;
        HacerTrasPintado([&] {
            TFCrearQuiniela& v = *ventana;
            QElapsedTimer t;
            t.start();
            while (entrada.Marco(&v).isEmpty() && t.elapsed() < 10000)
                QThread::msleep(1);
            visible = v.ImgFlech->isVisible() && !entrada.Marco(&v).isEmpty();
            antes = v.JornadaElegida;
            entrada.ClicAlGestor(v.ImgFlech->mapToGlobal(QPoint(6, v.ImgFlech->height() / 2)));
            QThread::msleep(400);
        });
        // As the program does: the copy is left for after the first paint
        // before the window is made.
        if (primero)
            PrepararCarpetaTrasPintado(CarpetasActuales());
        ventana = std::make_unique<TFCrearQuiniela>();
        TFCrearQuiniela& v = *ventana;
        v.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, 30000));
        if (primero)
            EXPECT_TRUE(ExisteArchivo(jugador + "Dat/T25/Qu2501.prq")) << "the player's folder was not made";
        ASSERT_TRUE(visible) << "no matchday arrows as the window maps";
        ASSERT_GT(antes, 1);
        // What the X server still holds of the click reaches the window in its
        // own time on a busy machine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.JornadaElegida < antes; }, 10000)) << "the click was lost";
        EXPECT_EQ(v.CNListQui->currentText(), QString::number(v.JornadaElegida));
        // The arrow answers as at any time after the start.
        const int elegida = v.JornadaElegida;
        ASSERT_TRUE(entrada.Clic(v.ImgFlech->mapToGlobal(QPoint(6, v.ImgFlech->height() / 2))));
        EXPECT_LT(v.JornadaElegida, elegida);
        PonerPruebaConexion(nullptr);
    }
}
