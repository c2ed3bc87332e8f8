// The comparison opened from a match row of either bet editor, with the mouse:
// a club outside the team database facing a club of it shows its own badge
// from Img/Escudos/Otr/ under the other-competitions image and hint, and the
// database club keeps its league's.
#include "FixturasEditor.h"
#include "FixturasQuiniGol.h"

#include "comparison/FixturaComparativa.h"
#include "comparison/VentanaComparativa.h"
#include "controls/Gancho.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// A picture of one colour, written where the program reads it (PNG data: the
// program reads pictures by content, whatever their extension).
void Pintura(const EntornoTemporal& entorno, const std::string& relativa, QColor color, int lado = 25)
{
    QImage i(lado, lado, QImage::Format_RGB32);
    i.fill(color);
    const std::string ruta = entorno.Ruta(relativa);
    CrearCarpetas(ruta.substr(0, ruta.rfind('/')));
    ASSERT_TRUE(i.save(QString::fromStdString(ruta), "PNG")) << relativa;
}

// The colour in the middle of a label's picture ("" for none).
std::string Color(const QLabel* l)
{
    const QPixmap p = l->pixmap();
    return p.isNull() ? std::string() : p.toImage().pixelColor(p.width() / 2, p.height() / 2).name().toStdString();
}

std::string Nombre(Qt::GlobalColor c)
{
    return QColor(c).name().toStdString();
}

// What the header of a side showed.
struct Cabecera {
    std::string escudo, liga, pista;
};

class EscudosComparativa : public ConEditor {
protected:
    EscudosComparativa()
    {
        // ALBA plays league 1; FORASTERO is no club of the database.
        GuardarEquipos(entorno, {{"ALBA", 1, {{15, 1}}}});
        Pintura(entorno, "Img/Escudos/Sp/ALBA.gif", Qt::yellow);
        Pintura(entorno, "Img/Escudos/Otr/FORASTERO.gif", Qt::red);
        Pintura(entorno, "Img/Escudos/COMODIN.gif", Qt::green);
        Pintura(entorno, "Img/11.bmp", Qt::cyan, 32);
        Pintura(entorno, "Img/Torneo.bmp", Qt::blue, 32);
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada({{"ALBA", "FORASTERO"}}));
        entorno.CopiarTablas({"ApuestasQGM.prq"});
        entorno.Escribir("Dat/T15/QuG1507.prq", ArchivoJornadaQG({{"ALBA", "FORASTERO"}}));
    }
    ~EscudosComparativa() override { QuitarGanchoAplicacion(); }

    // Clicks the editor's first match row and reads both headers of the
    // comparison it opens, then closes it.
    void Comparar(QWidget* editor, QWidget* fila, Cabecera& local, Cabecera& foraneo)
    {
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        bool vista = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, editor, [&] {
            auto* c = qobject_cast<TFComparativa*>(QApplication::activeModalWidget());
            if (!c || !c->isVisible() || vista)
                return;
            vista = true;
            local = {Color(c->EscudoL), Color(c->LigL), c->LigL->toolTip().toStdString()};
            foraneo = {Color(c->EscudoF), Color(c->LigF), c->LigF->toolTip().toStdString()};
            c->close();
        });
        espera.start(10);
        QTest::mouseClick(fila, Qt::LeftButton);
        EXPECT_TRUE(vista) << "the comparison opened";
    }
};

TEST_F(EscudosComparativa, AClubOutsideTheDatabaseShowsItsOwnBadgeInBothEditors)
{
    TablasQuiniGol qg;
    Cabecera local[2], foraneo[2];
    {
        TFCubrirQuin e(nullptr, 15, 7, propias.propio.data(), &propias.pleno, &propias.resultados,
                       &propias.confianza, 500, 100);
        Comparar(&e, e.Control("Encuentro1"), local[0], foraneo[0]);
    }
    {
        TFCubrirQuiniG e(nullptr, 15, 7, &qg.goles, &qg.resultados, &qg.confianza, 500, 100);
        Comparar(&e, e.Control("Encuentro1"), local[1], foraneo[1]);
    }
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "Quiniela" : "Quinigol");
        EXPECT_EQ(foraneo[k].escudo, Nombre(Qt::red)) << "the club's own badge, not the generic one";
        EXPECT_EQ(foraneo[k].liga, Nombre(Qt::blue));
        EXPECT_EQ(foraneo[k].pista, "Torneos");
        EXPECT_EQ(local[k].escudo, Nombre(Qt::yellow));
        EXPECT_EQ(local[k].liga, Nombre(Qt::cyan));
        EXPECT_EQ(local[k].pista, "La Liga");
    }
}

} // namespace
