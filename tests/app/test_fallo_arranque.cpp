// A start that cannot prepare the player's folder ends in the program's error
// box, which comes before anything else of the program: it reads as every
// later box does (Qt's "Aceptar", the program's icon) and tells the system's
// error in words, its number after them.
#include "app/WinMain.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// What the box showed, closed with a click on its button.
struct Caja {
    std::string texto, boton;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    bool conIconoPrograma = false;
};

TEST(FalloArranque, APlayersFolderThatCannotBeWrittenIsToldInTheProgramsBox)
{
    EntornoTemporal entorno;
    // What ships: a table and the program's icon.
    entorno.Escribir("Dat/PrcntFat.prq", std::vector<std::uint8_t>(13, 10));
    QImage icono(16, 16, QImage::Format_ARGB32);
    icono.fill(Qt::darkBlue);
    ASSERT_TRUE(icono.save(QString::fromStdString(entorno.Ruta("Img/Brovena-16.png")), "PNG"));
    // The player's folder holds a folder where its record of the copies goes.
    QTemporaryDir datos;
    const std::string jugador = datos.path().toStdString() + "/";
    std::filesystem::create_directories(jugador + ".copias");
    const PreparacionCarpeta p = PrepararCarpetaJugador(CarpetasPrograma(entorno.Carpeta(), jugador));
    ASSERT_FALSE(p.bien);

    Caja visto;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!b || !b->isVisible())
            return;
        vigia.stop();
        visto = {b->text().toStdString(), b->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')).toStdString(),
                 b->icon(), !b->windowIcon().isNull()};
        QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
    });
    vigia.start(10);
    MostrarFalloPrograma(*qApp, p.error);
    EXPECT_EQ(visto.texto, "No se puede escribir en la carpeta de datos " + datos.path().toStdString() +
                               ": es una carpeta (error del sistema 21)..");
    EXPECT_EQ(visto.boton, "Aceptar");
    EXPECT_EQ(visto.icono, QMessageBox::Critical);
    EXPECT_TRUE(visto.conIconoPrograma) << "the program's icon on its title bar";
}

} // namespace
