// Under a window manager a window the program places stands where it is
// given, every time it opens: the standings of a league flag beside the
// window that opened them. The test
// runs on a display of its own (Xvfb with openbox) and skips where those are
// not installed.
#include "controls/BanderasClasificacion.h"
#include "controls/Gancho.h"
#include "league/Clasificacion.h"
#include "support/Entorno.h"
#include "support/PantallaPropia.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

constexpr int kVeces = 16;

class Lugares : public ConEntorno {
protected:
    void SetUp() override
    {
        if (!pantalla.Hay())
            GTEST_SKIP() << "Xvfb or openbox is not installed";
        // As the program keeps them.
        MantenerVentanasEnPantalla();
        ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
        // The window the standings are opened from, where an editor stands.
        dueno.setWindowTitle(QStringLiteral("Editor"));
        dueno.setGeometry(150, 110, 1000, 700);
        // Modal, as the bet editors are.
        dueno.setModal(true);
        dueno.show();
        ASSERT_TRUE(EsperarColocada(&dueno));
    }
    QDialog dueno;
};

TEST_F(Lugares, LaClasificacionDeUnaBanderaSeAbreCadaVezDondeSeDa)
{
    // Its frame at Left 191 and 40 above the top it is given; a top near the
    // screen's edge keeps the title bar on the screen.
    struct Caso {
        std::int16_t top;
        QPoint marco;
    } casos[] = {{300, {191, 260}}, {20, {191, 0}}};
    TBanderasClasificacion banderas(&dueno);
    for (const Caso& c : casos)
        for (int vez = 1; vez <= kVeces; ++vez) {
            SCOPED_TRACE("top " + std::to_string(c.top) + ", opening " + std::to_string(vez));
            QPointer<TFClasif> w = TFClasif::Abrir(&dueno, 24, 1, 1, banderas, c.top);
            ASSERT_TRUE(w);
            ASSERT_TRUE(EsperarColocada(w));
            EXPECT_EQ(MarcoVentana(w).topLeft(), c.marco);
            w->close();
            while (w)
                QApplication::processEvents();
        }
}

} // namespace
