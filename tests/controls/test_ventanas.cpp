// What every window shares: the desktop opener's rules, the pictures loaded by
// content, and the click hook.
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

class Ventanas : public ConEntorno {
protected:
    void SetUp() override
    {
        PonerEscritorio([this](const std::string& d) {
            abiertos.push_back(d);
            return true;
        });
    }
    void TearDown() override { PonerEscritorio(nullptr); }
    std::vector<std::string> abiertos;
};

TEST_F(Ventanas, ElEscritorioSoloAbrePaginasCorreoYArchivosDelPrograma)
{
    entorno.Escribir("Inf/ManualBV.pdf", std::string("%PDF"));
    EXPECT_EQ(EnlaceSeguro("http://example.org/Ranking.php?Tmp=24"), "http://example.org/Ranking.php?Tmp=24");
    EXPECT_FALSE(EnlaceSeguro("https://example.org/foros/").empty());
    EXPECT_FALSE(EnlaceSeguro("mailto:soporte@brovena.invalid").empty());
    EXPECT_FALSE(EnlaceSeguro(entorno.Ruta("Inf/ManualBV.pdf")).empty());
    for (const char* malo : {"file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "ftp://example.org/x",
                             "http://", "http:///etc/passwd", "http://a b.es/", "smb://host/share",
                             "mailto:a@b.c?attach=/etc/passwd"})
        EXPECT_TRUE(EnlaceSeguro(malo).empty()) << malo;
    EXPECT_TRUE(EnlaceSeguro(entorno.Ruta("Inf/../../fuera.pdf")).empty());
    EXPECT_TRUE(EnlaceSeguro(entorno.Ruta("Inf")).empty()) << "a folder is not a file";

    // Only what passes reaches the desktop, as the address it checked.
    EXPECT_TRUE(AbrirEnEscritorio(" https://example.org/foros/ "));
    EXPECT_FALSE(AbrirEnEscritorio("/etc/passwd"));
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(abiertos[0], "https://example.org/foros/");
}

TEST_F(Ventanas, UnArchivoRecienEscritoFueraDelProgramaSeAbreSoloSiSeMarco)
{
    QTemporaryDir fuera;
    const std::string texto = fuera.filePath(QStringLiteral("ApTemp.txt")).toStdString();
    const std::string otro = fuera.filePath(QStringLiteral("Otro.txt")).toStdString();
    for (const std::string& r : {texto, otro})
        if (FILE* f = std::fopen(r.c_str(), "w"))
            std::fclose(f);
    EXPECT_TRUE(EnlaceSeguro(texto).empty());
    PermitirArchivo(texto);
    EXPECT_FALSE(EnlaceSeguro(texto).empty());
    EXPECT_TRUE(EnlaceSeguro(otro).empty()) << "only the file marked";

    // Replaced by a link elsewhere after it was marked: refused.
    ASSERT_EQ(std::remove(texto.c_str()), 0);
    ASSERT_EQ(::symlink("/etc/hostname", texto.c_str()), 0);
    EXPECT_TRUE(EnlaceSeguro(texto).empty());
}

TEST_F(Ventanas, LasImagenesSeLeenPorSuContenidoYUnaQueFaltaNoCambiaNada)
{
    QImage png(4, 3, QImage::Format_RGB32);
    png.fill(Qt::red);
    png.setPixel(0, 2, qRgb(0, 0, 255));
    const std::string ruta = entorno.Ruta("Img/Icono.gif");
    QDir().mkpath(QString::fromStdString(entorno.Ruta("Img")));
    ASSERT_TRUE(png.save(QString::fromStdString(ruta), "PNG"));

    QLabel l;
    ASSERT_TRUE(CargarImagen(&l, ruta, true));
    EXPECT_EQ(l.pixmap().size(), QSize(4, 3));
    const QImage mascara = l.pixmap().mask().toImage();
    EXPECT_NE(mascara.pixel(0, 2), mascara.pixel(1, 1)) << "the bottom-left colour shows the background";

    EXPECT_FALSE(CargarImagen(&l, entorno.Ruta("Img/NoEsta.bmp")));
    EXPECT_EQ(l.pixmap().size(), QSize(4, 3));
    entorno.Escribir("Img/Roto.bmp", std::string("BM no es una imagen"));
    EXPECT_FALSE(CargarImagen(&l, entorno.Ruta("Img/Roto.bmp")));
    EXPECT_FALSE(CargarImagen(nullptr, ruta));
}

TEST(Gancho, ElFiltroTragaLosClicsMientrasNoSePermitenYUnoNuevoReemplazaAlViejo)
{
    bool libre = false;
    PonerGanchoAplicacion(FiltroClics([&] { return libre; }, false));
    ASSERT_TRUE(HayGanchoAplicacion());
    QWidget w;
    int clics = 0;
    struct Cuenta : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            *n += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } cuenta;
    cuenta.n = &clics;
    w.installEventFilter(&cuenta);
    auto pulsar = [&](Qt::MouseButton b) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), b, b, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    pulsar(Qt::LeftButton);
    pulsar(Qt::RightButton); // the right button only with derecho
    EXPECT_EQ(clics, 1);
    libre = true;
    pulsar(Qt::LeftButton);
    EXPECT_EQ(clics, 2);

    libre = false;
    PonerGanchoAplicacion(FiltroClics([] { return false; }, true));
    pulsar(Qt::RightButton);
    EXPECT_EQ(clics, 2);
    QuitarGanchoAplicacion();
    EXPECT_FALSE(HayGanchoAplicacion());
    pulsar(Qt::RightButton);
    EXPECT_EQ(clics, 3);
}

} // namespace
