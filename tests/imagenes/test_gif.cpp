// The GIF coder: pictures of few and of many colours, with and without
// transparency, large enough to fill the coder's table, read back through
// Qt's own reader; and every .gif the build ships, read back the same way,
// is the picture the drawing tools draw for it.
#include "Dibujos.h"
#include "Gif.h"

#include "platform/ProgramDir.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

using namespace brovena;
namespace fs = std::filesystem;

namespace {

QImage LeerGif(QIODevice* fuente, QByteArray& formato)
{
    QImageReader lector(fuente);
    lector.setDecideFormatFromContent(true);
    formato = lector.format();
    const QImage img = lector.read();
    return img.convertToFormat(QImage::Format_ARGB32);
}

std::set<QRgb> ColoresOpacos(const QImage& img)
{
    std::set<QRgb> r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) >= 128)
                r.insert(img.pixel(x, y) | 0xFF000000u);
    return r;
}

// What a GIF keeps of the picture: a pixel less than half opaque is
// transparent, every other one opaque with its colour, exactly where the
// picture has no more colours than the table holds, else within tolerancia
// on each channel. "" when the picture read back is that.
std::string Diferencia(const QImage& dibujo, const QImage& leida, int tolerancia)
{
    const QImage d = dibujo.convertToFormat(QImage::Format_ARGB32);
    if (leida.size() != d.size())
        return "size " + std::to_string(leida.width()) + "x" + std::to_string(leida.height());
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const QRgb a = d.pixel(x, y), b = leida.pixel(x, y);
            const bool transparente = qAlpha(a) < 128;
            const bool bien = transparente ? qAlpha(b) == 0
                                           : qAlpha(b) == 255 && std::abs(qRed(a) - qRed(b)) <= tolerancia &&
                                                 std::abs(qGreen(a) - qGreen(b)) <= tolerancia &&
                                                 std::abs(qBlue(a) - qBlue(b)) <= tolerancia;
            if (!bien)
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": drawn " +
                       QString::number(a, 16).toStdString() + ", read " + QString::number(b, 16).toStdString();
        }
    return std::string();
}

int Tolerancia(const QImage& dibujo, int reducida)
{
    bool transparencia = false;
    for (int y = 0; y < dibujo.height(); ++y)
        for (int x = 0; x < dibujo.width(); ++x)
            transparencia = transparencia || qAlpha(dibujo.pixel(x, y)) < 128;
    return ColoresOpacos(dibujo).size() <= (transparencia ? 255u : 256u) ? 0 : reducida;
}

QImage Ruido(int w, int h, int colores, unsigned semilla)
{
    std::mt19937 azar(semilla);
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = int(azar() % unsigned(colores));
            img.setPixel(x, y, qRgb(c, (c * 7) & 0xFF, 255 - c));
        }
    return img;
}

TEST(Gif, QtsReaderReadsBackWhatWasCoded)
{
    QImage un_pixel(1, 1, QImage::Format_RGB32);
    un_pixel.fill(qRgb(10, 20, 30));
    QImage dos(7, 3, QImage::Format_RGB32);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 3; ++y)
            dos.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 128));
    // Transparent around a disc, its edge half opaque on either side of half.
    QImage transparente(33, 17, QImage::Format_ARGB32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 8) * (y - 8);
            const int alfa = d < 40 ? 255 : d < 50 ? 128 : d < 60 ? 127 : 0;
            transparente.setPixel(x, y, qRgba(200, x * 7, y * 15, alfa));
        }
    // Every colour of a gradient: 64 x 64 colours, reduced.
    QImage degradado(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            degradado.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    // The same with a transparent corner: 255 colours beside it.
    QImage degradado_transparente = degradado.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            degradado_transparente.setPixel(x, y, qRgba(0, 0, 0, 0));
    struct Caso {
        const char* nombre;
        QImage imagen;
        int tolerancia;
    } casos[] = {
        {"one pixel", un_pixel, 0},
        {"two colours, the smallest table", dos, 0},
        {"transparency, half opaque edges", transparente, 0},
        // Noise fills the 4096 codes of the table again and again.
        {"256 colours of noise", Ruido(300, 200, 256, 1), 0},
        {"255 colours of noise beside transparency",
         [] {
             QImage r = Ruido(250, 250, 255, 2).convertToFormat(QImage::Format_ARGB32);
             r.setPixel(0, 0, qRgba(1, 2, 3, 0));
             return r;
         }(),
         0},
        {"4096 colours", degradado, 16},
        {"4032 colours and transparency", degradado_transparente, 16},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray datos = CodificarGif(c.imagen);
        ASSERT_TRUE(datos.startsWith("GIF89a"));
        QBuffer fuente(&datos);
        ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
        QByteArray formato;
        const QImage leida = LeerGif(&fuente, formato);
        EXPECT_EQ(formato, "gif");
        EXPECT_EQ(Diferencia(c.imagen, leida, c.tolerancia), "");
        const std::size_t colores = ColoresOpacos(leida).size();
        EXPECT_LE(colores, 256u);
        if (c.tolerancia > 0)
            EXPECT_GE(colores, 200u) << "the reduction spends the table";
    }
}

TEST(Gif, AFileThatCannotBeWrittenLeavesTheOldOne)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("a.gif"));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(GuardarGif(img, ruta));
    EXPECT_FALSE(GuardarGif(QImage(), ruta));
    EXPECT_EQ(QImage(ruta).pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.gif")});
}

TEST(Gif, EveryShippedGifIsWhatWasDrawn)
{
    const QString img = QString::fromStdString(std::string(BROVENA_PROGRAM_DIR) + "/Img");
    QTemporaryDir otro;
    std::set<std::string> vistos;
    auto Comparar = [&](const QString& base, const QString& en_img) {
        return [&, base, en_img](const QImage& dibujo, const QString& ruta, const char* formato) {
            if (qstrcmp(formato, "GIF") != 0)
                return true;
            const QString rel = en_img + QDir(base).relativeFilePath(ruta);
            vistos.insert(rel.toStdString());
            QFile f(img + QLatin1Char('/') + rel);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
            QByteArray leido;
            const QImage leida = LeerGif(&f, leido);
            EXPECT_EQ(leido, "gif") << rel.toStdString();
            EXPECT_EQ(Diferencia(dibujo, leida, Tolerancia(dibujo, 24)), "") << rel.toStdString();
            return true;
        };
    };
    EXPECT_TRUE(DibujarImagenes(otro.path(), Comparar(otro.path(), QString())));
    // The badges of the build's team database.
    PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    EXPECT_TRUE(DibujarEscudos(otro.path(), Comparar(otro.path(), QStringLiteral("Escudos/"))));
    std::set<std::string> enviados;
    for (const auto& e : fs::recursive_directory_iterator(img.toStdString()))
        if (e.is_regular_file() && e.path().extension() == ".gif")
            enviados.insert(e.path().lexically_relative(img.toStdString()).string());
    EXPECT_EQ(enviados, vistos) << "every .gif shipped is one the tools draw";
    EXPECT_GT(vistos.size(), 300u);
}

} // namespace
