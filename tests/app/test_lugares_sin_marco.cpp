// Under a window manager, before the program has seen the frame of any window
// of its own, the standings a player opens with a click stand where they are
// given. Until a frame has been seen the program gives a window's place as its
// frame's; the standings take their division's height as they show, and that
// resize goes to the window system as the client area's, which the manager
// keeps as such: unless the place is given again after the resize, they stood
// a frame's width left and a title's height up. The opener is pinned, as the
// bet editors are, and the screen guard learns no frame from a pinned window:
// the first standings are the first framed window whose frame the program
// reads. The player's clicks and the title bar's X are real X input on a
// display of the test's own (support/PantallaPropia.h); the test skips where
// Xvfb or openbox are not installed. (A program of its own: the frame the
// program has seen is kept for its whole run.)
#include "controls/BanderasClasificacion.h"
#include "controls/Gancho.h"
#include "league/Clasificacion.h"
#include "support/EntradaX.h"
#include "support/Entorno.h"
#include "support/Esperas.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

void PrintTo(const QPoint& p, std::ostream* o) { *o << p.x() << "," << p.y(); }

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

EntradaX& Entrada() { return EntradaComun(); }

// The frame of w on the X server once it stands still (read from the server
// only: the program learns nothing from it).
QRect Quieto(QWidget* w)
{
    const std::optional<MarcoX> m = EsperarQuietaX(w);
    return m ? m->marco : QRect();
}

TFClasif* Abierta(QWidget* dueno)
{
    for (TFClasif* c : dueno->findChildren<TFClasif*>())
        if (c->isVisible())
            return c;
    return nullptr;
}

class LugaresSinMarco : public ConEntorno {
protected:
    void SetUp() override
    {
        if (const std::string falta = FaltaParaEntradaX(pantalla); !falta.empty())
            GTEST_SKIP() << falta;
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        // The manager frames windows: a probe read from the server only
        // (PantallaPropia::GestorListo asks the program for the probe's frame,
        // and a frame it has seen is what this test goes without).
        bool listo = false;
        for (int vez = 0; vez < 3 && !listo; ++vez) {
            QWidget sonda;
            sonda.setGeometry(700, 400, 120, 60);
            sonda.show();
            listo = Hasta([&] {
                const QRect m = Entrada().Marco(&sonda);
                return !m.isEmpty() && m.size() != sonda.size();
            }, 10);
        }
        ASSERT_TRUE(listo) << "openbox frames no window on " << pantalla.Nombre();
        // As the program keeps its windows.
        MantenerVentanasEnPantalla();
    }
};

TEST_F(LugaresSinMarco, LaPrimeraClasificacionSeAbreDondeSeDaAunqueCrezcaAlMostrarse)
{
    QDialog dueno;
    dueno.setWindowTitle(QStringLiteral("Editor"));
    dueno.setFixedSize(700, 500);
    FijarPosicion(&dueno, QPoint(150, 110));
    TBanderasClasificacion banderas(&dueno);
    int liga = 1;
    auto* bandera = new QPushButton(QStringLiteral("Liga"), &dueno);
    bandera->setGeometry(20, 20, 120, 40);
    QObject::connect(bandera, &QPushButton::clicked, &dueno,
                     [&] { TFClasif::Abrir(&dueno, 24, std::int16_t(liga), 1, banderas, 300); });
    dueno.show();
    ASSERT_FALSE(Quieto(&dueno).isEmpty()) << "the opener never came on the screen";

    // The leagues in turn, divisions of 20 and 18 teams.
    for (liga = 1; liga <= 5; ++liga) {
        SCOPED_TRACE("league " + std::to_string(liga));
        ASSERT_TRUE(Entrada().Clic(bandera));
        TFClasif* c = nullptr;
        ASSERT_TRUE(Hasta([&] { return (c = Abierta(&dueno)) != nullptr; })) << "no standings opened";
        const QPointer<TFClasif> abierta = c;
        QRect marco;
        ASSERT_TRUE(Hasta([&] { return !(marco = Entrada().Marco(c)).isEmpty(); })) << "never on the screen";
        // Their frame at Left 191 and 40 above the top they are given.
        const QPoint dado(191, 260);
        EXPECT_EQ(marco.topLeft(), dado) << "as it was mapped";
        EXPECT_EQ(Quieto(c).topLeft(), dado) << "once still";
        Entrada().CerrarPorTitulo(c);
        ASSERT_TRUE(Hasta([&] { return !abierta || !abierta->isVisible(); })) << "the title bar's X left it open";
        ASSERT_TRUE(Hasta([&] { return Abierta(&dueno) == nullptr; }));
    }
}

} // namespace
