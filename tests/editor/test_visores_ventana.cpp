// The viewers the editor's match rows open through the window's opener: a new
// modeless window on every click, owned by the editor, over copies; and the
// sources' buttons clicked on the editor's window.
#include "FixturasEditor.h"

#include "controls/Gancho.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/FuentesEditor.h"
#include "editor/quiniela/VentanaVisores.h"
#include "forecast/Cuotas.h"
#include "forecast/Lae.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class Visores : public ConEditor {};

TEST_F(Visores, EveryClickOpensANewViewerOverCopies)
{
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    Temporal("Cuotas.xml", XmlCuotas({{{"1,85", "3,40", "4,50"}}}));
    Temporal("ArchP.txt", TextoLae(std::vector<int>(50, 5)));
    auto e = AbrirCubrir();
    QWidget ventana;
    VentanasVisores visores(&ventana);
    e->PonerVentanasFila(&visores);

    e->Pulsar("ImgCt");
    e->PorcentCuotas[1] = {10, 10, 80, 0}; // the open viewer keeps its copy
    e->Pulsar("ImgCt");
    const auto cuotas = ventana.findChildren<TFCuotas*>();
    ASSERT_EQ(cuotas.size(), 2);
    for (TFCuotas* c : cuotas) {
        EXPECT_TRUE(c->isVisible());
        EXPECT_FALSE(c->isModal());
    }
    EXPECT_EQ(cuotas[0]->findChild<QLabel*>(QStringLiteral("B101"))->text(), QStringLiteral("1,85"));
    EXPECT_EQ(cuotas[0]->findChild<QLabel*>(QStringLiteral("P101"))->text(), QStringLiteral("53"));
    EXPECT_EQ(cuotas[1]->findChild<QLabel*>(QStringLiteral("P201"))->text(), QStringLiteral("80"));
    EXPECT_EQ(cuotas[0]->findChild<QLabel*>(QStringLiteral("Enc01"))->text(), QStringLiteral("L1 - V1"));

    e->Pulsar("ImgLae");
    const auto lae = ventana.findChildren<TFLae*>();
    ASSERT_EQ(lae.size(), 1);
    EXPECT_EQ(lae[0]->findChild<QLabel*>(QStringLiteral("PX14"))->text(), QStringLiteral("05"));
    // Closing hides a viewer; the editor's window destroys them with itself.
    cuotas[0]->close();
    EXPECT_EQ(ventana.findChildren<TFCuotas*>().size(), 2);
}

TEST_F(Visores, TheEditorsWindowWiresTheSourcesAndTheViewers)
{
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    std::vector<std::vector<OddsCasa>> cuotas(15, std::vector<OddsCasa>{{"4", "3,4", "1,5"}});
    Temporal("Cuotas.xml", XmlCuotas(cuotas));
    Temporal("ArchP.txt", TextoLae(std::vector<int>(50, 5)));
    auto& programa = CosturasCubrirQuin::Programa();
    const auto antes = programa.fuentes;
    programa.fuentes = std::make_shared<FuentesEditor>();
    {
        TFCubrirQuin w(nullptr, 15, 7, propias.propio.data(), &propias.pleno, &propias.resultados,
                       &propias.confianza, 500, 100);
        w.show();
        QApplication::processEvents();
        QTest::mouseClick(w.Control("BtPrCuot"), Qt::LeftButton);
        EXPECT_EQ(w.Nucleo().FuenteEnUso, FuenteCuotas);
        QTest::mouseClick(w.Control("BtPrAct"), Qt::LeftButton);
        for (int m = 1; m <= 14; ++m)
            EXPECT_TRUE(w.Nucleo().Signo(1, m).SiDos()) << m;
        QTest::mouseClick(w.Control("ImgCt"), Qt::LeftButton);
        QTest::mouseClick(w.Control("ImgCt"), Qt::LeftButton);
        EXPECT_EQ(w.findChildren<TFCuotas*>().size(), 2);
        QTest::mouseClick(w.Control("ImgLae"), Qt::LeftButton);
        EXPECT_EQ(w.findChildren<TFLae*>().size(), 1);
        w.Nucleo().BtSalirClick();
    }
    programa.fuentes = antes;
    QuitarGanchoAplicacion();
}

} // namespace
