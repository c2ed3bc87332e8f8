// A matchday's only saved bet deleted from the main window's Ver, in both
// games, as a player does it with the mouse: the bet saved through
// Pronosticar, PRONOSTICABLE chosen again, Ver, Eliminar answered Sí in the
// program's question box. Once the editor closes, the main window's buttons
// follow the bets that are left (none: Ver and Escrutinio disabled), and the
// question box stood inside the editor it was asked over.
#include "DesdePrincipal.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class EliminarDesdeVer : public JornadaSinApuestas {};

// In the view editor w: Eliminar, answered Sí with the mouse in the question
// box; the box's frame and its owner's are noted while it is up. The only
// bet gone, the editor closes itself; should it not, Salir closes it.
template <class Editor>
void EliminarUnica(Editor* w, QRect& caja, QRect& dueno, std::string& texto)
{
    EnLaModal<QMessageBox>([&] { Pulsar(w->Control("BtEliminar")); },
                           [&](QMessageBox* m) {
                               EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
                               texto = m->text().toStdString();
                               caja = m->frameGeometry();
                               dueno = w->frameGeometry();
                               Pulsar(m->button(QMessageBox::Yes));
                           });
    QApplication::processEvents();
    if (w->isVisible()) {
        ADD_FAILURE() << "the view stayed open with no bet to show";
        Pulsar(w->Control("BtSalir"));
    }
}

TEST_F(EliminarDesdeVer, VerIsDisabledOnceTheOnlySavedBetIsDeleted)
{
    struct Caso {
        const char* juego;
        bool quiniela;
        const char* guardada; // the saved bet's file
    };
    const Caso casos[] = {
        {"Quiniela", true, "Dat/T24/Qu2401D01.prq"},
        {"Quinigol", false, "Dat/T24/QuG2401S01.prq"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        VentanaSinPronostico v;
        v.RefrescarTemporada();
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        if (!c.quiniela)
            Pulsar(v.BotQuiniGol);
        ASSERT_EQ(v.JornadaElegida, 1);
        ASSERT_FALSE(v.BotVer->isEnabled());

        if (c.quiniela)
            EnLaModal<TFCubrirQuin>([&] { Pulsar(v.BotPronosticar); }, GuardarDirectaDeSencillos);
        else
            EnLaModal<TFCubrirQuiniG>([&] { Pulsar(v.BotPronosticar); }, GuardarSimpleDeCeros);
        ASSERT_TRUE(entorno.Existe(c.guardada));
        ASSERT_TRUE(v.BotVer->isEnabled()) << "the save is told to the main window";
        // The player goes back to PRONOSTICABLE, the matchday still shown.
        Pulsar(v.RAct, QPoint(5, 5));
        ASSERT_EQ(v.JornadaElegida, 1);
        ASSERT_TRUE(v.BotVer->isEnabled());

        QRect caja, dueno;
        std::string texto;
        if (c.quiniela)
            EnLaModal<TFCubrirQuin>([&] { Pulsar(v.BotVer); },
                                    [&](TFCubrirQuin* w) { EliminarUnica(w, caja, dueno, texto); });
        else
            EnLaModal<TFCubrirQuiniG>([&] { Pulsar(v.BotVer); },
                                      [&](TFCubrirQuiniG* w) { EliminarUnica(w, caja, dueno, texto); });
        EXPECT_EQ(texto, "Seguro que quiere Eliminar la apuesta");
        EXPECT_FALSE(entorno.Existe(c.guardada));
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.JornadaElegida, 1);
        EXPECT_FALSE(v.BotVer->isEnabled()) << "Ver would open a view with no bet";
        EXPECT_FALSE(v.BotEscrutinio->isEnabled()) << "no bet and no result to scrutinise";
        EXPECT_TRUE(v.BotPronosticar->isEnabled());

        // The question box stood inside the editor it was asked over, centred on it.
        EXPECT_TRUE(dueno.contains(caja)) << "box " << caja.x() << "," << caja.y() << " " << caja.width() << "x"
                                          << caja.height() << " over editor " << dueno.x() << "," << dueno.y() << " "
                                          << dueno.width() << "x" << dueno.height();
        EXPECT_LE((caja.center() - dueno.center()).manhattanLength(), 2);
    }
}

} // namespace
