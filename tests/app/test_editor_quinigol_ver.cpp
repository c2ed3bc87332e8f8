// Ver and Escrutinio of the main window in the Quinigol game open the
// Quinigol editor in view and scrutiny mode on the matchday chosen.
#include "app/CreaQuiniela.h"
#include "controls/Gancho.h"
#include "editor/FixturasQuiniGol.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigols.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class EditorQuiniGolVer : public ConEntorno {};

TEST_F(EditorQuiniGolVer, VerAndEscrutinioOpenTheQuinigolEditorInTheirModes)
{
    ServicioPrueba servicio;
    TemporadaQuiniGolEnLinea(entorno, servicio);
    // One simple bet is saved before the window opens, so the editor has one to count in
    // NumGuardadas[0].
    TQuiniGolS s(24, 1);
    s.SetApuestas(1);
    ASSERT_GT(s.GuardarQuiniGolS(), 0);

    RelojPrueba reloj;
    TFCrearQuiniela ventana(nullptr, &reloj);
    ventana.ArranqueHecho = 1;
    ventana.RefrescarTemporada();
    ventana.BotQuiniGolClick();
    ASSERT_EQ(ventana.JornadaElegida, 1);

    std::vector<int> modos;
    QTimer espera;
    espera.setInterval(10);
    // BotVerClick and BotEscrutinioClick do not return while their editor is up, so this timer
    // works from inside the modal loop.
    QObject::connect(&espera, &QTimer::timeout, &ventana, [&] {
        auto* w = qobject_cast<TFCubrirQuiniG*>(QApplication::activeModalWidget());
        // A tick may come while the editor is not yet shown or already closing; passing over both
        // notes each opening only once.
        if (!w || !w->isVisible() || w->Nucleo().Cerrado)
            return;
        modos.push_back(w->Nucleo().Modo);
        EXPECT_EQ(w->Nucleo().Temporada, 24);
        EXPECT_EQ(w->Nucleo().NumGuardadas[0], 1);
        // The core decides the modal result; Sincronizar passes its state to the widget, and
        // done() ends the loop that holds the click.
        w->Nucleo().BtSalirClick();
        w->Sincronizar();
        w->done(w->Nucleo().ResultadoModal);
    });
    espera.start();
    // The second click starts only when the first editor is gone, so modos keeps the order of the
    // clicks.
    ventana.BotVerClick();
    ventana.BotEscrutinioClick();
    espera.stop();
    EXPECT_EQ(modos, (std::vector<int>{NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}));
    EXPECT_FALSE(QApplication::activeModalWidget());
}

} // namespace
