// The viewers the editor's match rows open through the window's opener: a new
// modeless window on every click, owned by the editor, over copies.
#include "FixturasEditor.h"

#include "editor/VentanaVisores.h"
#include "forecast/Cuotas.h"
#include "forecast/Lae.h"

#include <QApplication>
#include <QLabel>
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

} // namespace
