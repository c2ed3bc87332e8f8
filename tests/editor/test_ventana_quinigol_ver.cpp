// The Quinigol editor's window in view and scrutiny mode, headless: the
// result boxes by their keys, the labels, the saved-bet arrows and the
// deletion through the buttons.
#include "CajasPrograma.h"
#include "FixturasQuiniGol.h"
#include "VentanaGuardadas.h"

#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "quinigol/Clasebdquinigol.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class VentanaQGVer : public ConEditorQG {
protected:
    ~VentanaQGVer() override
    {
        Trabajos() = {};
        QuitarGanchoAplicacion();
    }
    std::unique_ptr<TFCubrirQuiniG> Abrir(std::uint8_t modo) { return AbrirGuardadas<TFCubrirQuiniG>(modo); }
    static QLineEdit* Caja(TFCubrirQuiniG& w, int n)
    {
        return qobject_cast<QLineEdit*>(w.Control(("EResult" + std::to_string(n)).c_str()));
    }
    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
};

TEST_F(VentanaQGVer, TheResultBoxesTakeGoalsByTheirKeys)
{
    GuardarSencilla({"001122330110"});
    char pares[14] = {'n', 'n', '0', '0', '1', '1', '2', '2', '3', '3', '0', '1', 'n', 'n'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    auto w = Abrir(NucleoCubrirQuiniG::ModoEscrutinio);
    NucleoCubrirQuiniG& n = w->Nucleo();
    ASSERT_TRUE(Caja(*w, 11) && Caja(*w, 12));
    EXPECT_TRUE(Caja(*w, 11)->isVisible());
    EXPECT_FALSE(Caja(*w, 1)->isVisible()) << "a known result shows as its label";
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LR4"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->Control("BtPremios")->isEnabled());

    Caja(*w, 11)->setFocus();
    QTest::keyClicks(Caja(*w, 11), "m");
    EXPECT_EQ(Caja(*w, 11)->text(), QStringLiteral("M"));
    QTest::keyClick(Caja(*w, 11), Qt::Key_Left); // swallowed
    QTest::keyClick(Caja(*w, 11), Qt::Key_Return);
    EXPECT_EQ(n.Resultados[6][0], '3');
    EXPECT_FALSE(Caja(*w, 11)->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LR11"))->text(), QStringLiteral("M"));
    EXPECT_EQ(QApplication::focusWidget(), Caja(*w, 12));

    QTest::keyClicks(Caja(*w, 12), "10");
    EXPECT_EQ(Caja(*w, 12)->text(), QStringLiteral("0")) << "a sign typed takes the place of the one held";
    EXPECT_EQ(n.Resultados[6][1], 'n');
    EXPECT_FALSE(w->Control("BtPremios")->isEnabled()) << "five complete results";
    QTest::keyClick(Caja(*w, 12), Qt::Key_Tab);
    EXPECT_EQ(n.Resultados[6][1], '0');
    EXPECT_TRUE(w->Control("BtPremios")->isEnabled()) << "the sixth result enables the prizes";
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LECostAcrt"))->text(), QStringLiteral("5")) << "match 6 is M-0, the bet 1-0";

    // A label clicked opens its box again.
    Clic(w->Control("LR1"));
    EXPECT_EQ(n.Resultados[1][0], 'n');
    EXPECT_TRUE(Caja(*w, 1)->isVisible());
    EXPECT_FALSE(w->Control("BtPremios")->isEnabled());
}

TEST_F(VentanaQGVer, ArrowsAndEliminarThroughTheButtons)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    auto w = Abrir(NucleoCubrirQuiniG::ModoVer);
    EXPECT_TRUE(w->Control("BarrArrow")->isVisible());
    EXPECT_FALSE(w->Control("BotAnterior")->isEnabled());
    Clic(w->Control("BotSiguiente"));
    EXPECT_EQ(w->Nucleo().NumGuardadas[1], 2);
    EXPECT_FALSE(w->Control("BotSiguiente")->isEnabled());
    // Eliminar asks first in the program's box, No its default.
    const CajasVistas no = ResponderCajas(QMessageBox::No, [&] { Clic(w->Control("BtEliminar")); });
    EXPECT_EQ(no.textos, std::vector<std::string>{"Seguro que quiere Eliminar la apuesta"});
    EXPECT_TRUE(no.noPorDefecto);
    EXPECT_EQ(w->Nucleo().NumGuardadas[0], 2) << "No deletes nothing";
    EXPECT_TRUE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    const CajasVistas si = ResponderCajas(QMessageBox::Yes, [&] { Clic(w->Control("BtEliminar")); });
    EXPECT_EQ(si.textos.size(), 1u);
    EXPECT_FALSE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    EXPECT_EQ(w->Nucleo().NumGuardadas[0], 1);
    EXPECT_FALSE(w->Control("BarrArrow")->isVisible());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
