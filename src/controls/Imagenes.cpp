/*
 * Reads pictures and mouse cursors from disk into Qt objects and gives the caller a plain failure
 * result when a file is missing or malformed. Pictures are decoded by Qt from the file's bytes;
 * cursor files are taken apart here, with the directory leading to an embedded PNG or a bitmap
 * decoded pixel by pixel. Files are loaded whole under a size limit, and lengths are checked
 * before the pixels are read. Results reach the caller's control or cursor after decoding has
 * succeeded, so a failure leaves the old one in place.
 */
#include "controls/Imagenes.h"

#include "platform/Archivos.h"

#include <QBitmap>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <vector>

namespace brovena {

namespace {
// The largest picture or cursor file read.
constexpr std::size_t kMaximoImagen = std::size_t(16) << 20;
} // namespace

QPixmap LeerImagen(const std::string& ruta, bool transparente)
{
    // A picture is opened by its name whatever the case of its letters, and
    // read through the platform's reader, which refuses what is not an
    // ordinary file (a FIFO there would block the window for ever).
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(RutaSinMayusculas(ruta), datos, kMaximoImagen))
        return QPixmap();
    QByteArray bytes(reinterpret_cast<const char*>(datos.data()), qsizetype(datos.size()));
    // The buffer reads from bytes without owning it, so bytes has to outlive the reader.
    QBuffer fuente(&bytes);
    fuente.open(QIODevice::ReadOnly);
    QImageReader lector(&fuente);
    lector.setDecideFormatFromContent(true);
    const QImage img = lector.read();
    if (img.isNull())
        return QPixmap();
    QPixmap px = QPixmap::fromImage(img);
    // Each pixel of that colour becomes transparent, including those inside the drawing, not just
    // the ones joined to the border.
    if (transparente)
        px.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, img.height() - 1), Qt::MaskInColor)));
    return px;
}

namespace {

// Reads a little-endian number: bytes 28 00 00 00 in hex give 40. There is no bounds check, so the
// caller must have made sure that p + 3 is inside the array.
std::uint32_t U32(const QByteArray& b, qsizetype p)
{
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(b[p + k]);
    return v;
}

int U16(const QByteArray& b, qsizetype p)
{
    return static_cast<unsigned char>(b[p]) | (static_cast<unsigned char>(b[p + 1]) << 8);
}

// The picture of a DIB as a cursor file holds it: the header's height counts
// the colour rows and the mask rows; rows go bottom-up.
QImage LeerDib(const QByteArray& d)
{
    if (d.size() < 40 || U32(d, 0) < 40)
        return QImage();
    const std::int32_t w = std::int32_t(U32(d, 4)), h2 = std::int32_t(U32(d, 8));
    const int bits = U16(d, 14);
    // The height must be even and positive because it counts colour and mask rows together: a 32
    // by 32 cursor says 64. Compressed data is refused, as the code below expects plain rows.
    if (w <= 0 || w > 256 || h2 <= 0 || h2 > 512 || h2 % 2 || U32(d, 16) != 0)
        return QImage();
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return QImage();
    const int h = h2 / 2;
    const qsizetype cabecera = qsizetype(U32(d, 0));
    std::uint32_t colores = U32(d, 32);
    // A count of 0 means the full palette, 16 colours at 4 bits; a larger count than the depth can
    // address is cut to that.
    if (bits <= 8 && (colores == 0 || colores > (1u << bits)))
        colores = 1u << bits;
    if (bits > 8)
        colores = 0;
    const qsizetype paleta = cabecera, datos = paleta + 4 * qsizetype(colores);
    // Rows are padded to 4 bytes: 20 pixels at 1 bit take 4 bytes, 32 pixels at 4 bits take 16.
    const qsizetype fila = ((qsizetype(w) * bits + 31) / 32) * 4;
    const qsizetype fila_mascara = ((qsizetype(w) + 31) / 32) * 4;
    const qsizetype mascara = datos + fila * h;
    // The mask is the last block, so this one test covers the palette, colour and mask reads
    // below.
    if (mascara + fila_mascara * h > d.size())
        return QImage();
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(0);
    bool alfa = false;
    for (int y = 0; y < h; ++y) {
        const qsizetype r = datos + fila * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            QRgb c = 0;
            if (bits == 32) {
                const qsizetype p = r + 4 * x;
                c = qRgba(static_cast<unsigned char>(d[p + 2]), static_cast<unsigned char>(d[p + 1]),
                          static_cast<unsigned char>(d[p]), static_cast<unsigned char>(d[p + 3]));
                // One pixel with some alpha is enough to make the picture's own alpha count and
                // the mask be ignored.
                alfa = alfa || qAlpha(c) != 0;
            } else if (bits == 24) {
                const qsizetype p = r + 3 * x;
                c = qRgb(static_cast<unsigned char>(d[p + 2]), static_cast<unsigned char>(d[p + 1]),
                         static_cast<unsigned char>(d[p]));
            } else {
                const int porbyte = 8 / bits;
                const unsigned char b = static_cast<unsigned char>(d[r + x / porbyte]);
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0.
                const int indice = (b >> (8 - bits * (x % porbyte + 1))) & ((1 << bits) - 1);
                if (std::uint32_t(indice) >= colores)
                    continue; // beyond the palette: stays clear
                const qsizetype p = paleta + 4 * indice;
                c = qRgb(static_cast<unsigned char>(d[p + 2]), static_cast<unsigned char>(d[p + 1]),
                         static_cast<unsigned char>(d[p]));
            }
            img.setPixel(x, y, c);
        }
    }
    // Without alpha in the colours, the AND mask says which pixels show.
    for (int y = 0; y < h; ++y) {
        const qsizetype r = mascara + fila_mascara * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const bool fuera = (static_cast<unsigned char>(d[r + x / 8]) >> (7 - x % 8)) & 1;
            if (!alfa)
                img.setPixel(x, y, fuera ? qRgba(0, 0, 0, 0) : (img.pixel(x, y) | 0xFF000000u));
        }
    }
    return img;
}

} // namespace

bool LeerCursor(const std::string& ruta, QCursor& cursor)
{
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta, datos, std::size_t(1) << 20))
        return false;
    const QByteArray b(reinterpret_cast<const char*>(datos.data()), qsizetype(datos.size()));
    // The directory: reserved 0, type 2 (cursor), at least one entry.
    if (b.size() < 6 + 16 || U16(b, 0) != 0 || U16(b, 2) != 2 || U16(b, 4) < 1)
        return false;
    const int x = U16(b, 10), y = U16(b, 12);
    const std::uint32_t largo = U32(b, 14), inicio = U32(b, 18);
    // Subtracting keeps the test in range, where inicio + largo could wrap around in 32 bits.
    if (inicio > std::uint32_t(b.size()) || largo > std::uint32_t(b.size()) - inicio)
        return false;
    const QByteArray d = b.mid(qsizetype(inicio), qsizetype(largo));
    QImage img;
    if (d.startsWith("\x89PNG"))
        img = QImage::fromData(d, "PNG");
    else
        img = LeerDib(d);
    // The hot spot must lie inside the picture; with a width of 32, x can be 31 at most.
    if (img.isNull() || x >= img.width() || y >= img.height())
        return false;
    cursor = QCursor(QPixmap::fromImage(img), x, y);
    return true;
}

QCursor CargarCursor(const std::string& ruta)
{
    // Starts as the arrow and relies on LeerCursor not touching it on failure, so its result needs
    // no test.
    QCursor c(Qt::ArrowCursor);
    LeerCursor(ruta, c);
    return c;
}

bool CargarImagen(QLabel* imagen, const std::string& ruta, bool transparente)
{
    if (!imagen)
        return false;
    const QPixmap px = LeerImagen(ruta, transparente);
    if (px.isNull())
        return false;
    imagen->setPixmap(px);
    return true;
}

} // namespace brovena
