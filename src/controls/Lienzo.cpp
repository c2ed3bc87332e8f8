#include "controls/Lienzo.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

QColor ColorCaraBoton()
{
    return QApplication::palette().color(QPalette::Button);
}

Lienzo::Lienzo(int ancho, int alto, QColor fondo)
{
    Redimensionar(ancho, alto, fondo);
}

void Lienzo::Redimensionar(int ancho, int alto, QColor fondo)
{
    imagen_ = QImage(ancho > 0 ? ancho : 1, alto > 0 ? alto : 1, QImage::Format_RGB32);
    imagen_.fill(fondo);
    textos_.clear();
}

void Lienzo::Tapar(const QRect& r)
{
    std::erase_if(textos_, [&](const TextoDibujado& t) { return t.caja.intersects(r); });
}

namespace {

// Whether the pixels are 32-bit words written straight, as setPixel writes
// them in the format the canvas is made in (0xFF, then red, green, blue).
bool PalabraPorPixel(const QImage& i)
{
    return i.format() == QImage::Format_RGB32;
}

} // namespace

void Lienzo::Pixel(int x, int y, QColor c)
{
    if (x < 0 || y < 0 || x >= imagen_.width() || y >= imagen_.height())
        return;
    if (PalabraPorPixel(imagen_))
        reinterpret_cast<QRgb*>(imagen_.scanLine(y))[x] = 0xFF000000u | c.rgb();
    else
        imagen_.setPixel(x, y, c.rgb());
}

QColor Lienzo::LeerPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= imagen_.width() || y >= imagen_.height())
        return QColor();
    return QColor(imagen_.pixel(x, y));
}

void Lienzo::Relleno(int x1, int y1, int x2, int y2, QColor c)
{
    // Only what lies inside the image, a row at a time.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, imagen_.width() - 1);
    y2 = std::min(y2, imagen_.height() - 1);
    if (x1 > x2 || y1 > y2)
        return;
    if (!PalabraPorPixel(imagen_)) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                imagen_.setPixel(x, y, c.rgb());
        return;
    }
    const QRgb v = 0xFF000000u | c.rgb();
    for (int y = y1; y <= y2; ++y) {
        QRgb* fila = reinterpret_cast<QRgb*>(imagen_.scanLine(y));
        std::fill(fila + x1, fila + x2 + 1, v);
    }
}

// Bresenham from (x1, y1) towards (x2, y2), the end point left out. A dotted
// pen draws three pixels and skips three.
void Lienzo::LineaFina(int x1, int y1, int x2, int y2, int& paso)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1, y = y1;
    // The pixels straight into the image's words (one detach for the line).
    const bool directo = PalabraPorPixel(imagen_);
    uchar* bits = directo ? imagen_.bits() : nullptr;
    const qsizetype linea = imagen_.bytesPerLine();
    const int ancho = imagen_.width(), alto = imagen_.height();
    const QRgb v = 0xFF000000u | colorPluma.rgb();
    while (x != x2 || y != y2) {
        if (estiloPluma == EstiloPluma::Solida || (paso % 6) < 3) {
            if (!directo)
                Pixel(x, y, colorPluma);
            else if (x >= 0 && y >= 0 && x < ancho && y < alto)
                reinterpret_cast<QRgb*>(bits + y * linea)[x] = v;
        }
        ++paso;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void Lienzo::Linea(int x1, int y1, int x2, int y2)
{
    int paso = 0;
    const int w = anchoPluma < 1 ? 1 : anchoPluma;
    if (w == 1) {
        LineaFina(x1, y1, x2, y2, paso);
        return;
    }
    // A wide pen: parallel lines across the minor axis, centred on the line.
    const bool horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (int o = -(w / 2); o <= (w - 1) / 2; ++o) {
        paso = 0;
        if (horizontal)
            LineaFina(x1, y1 + o, x2, y2 + o, paso);
        else
            LineaFina(x1 + o, y1, x2 + o, y2, paso);
    }
}

void Lienzo::Rectangulo(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int xd = x2 - 1, yd = y2 - 1; // last pixel inside
    Tapar(QRect(QPoint(x1, y1), QPoint(xd, yd)));
    Relleno(x1, y1, xd, yd, colorPincel);
    const int w = anchoPluma < 1 ? 1 : anchoPluma;
    const int lo = w / 2, hi = (w - 1) / 2;
    Relleno(x1 - lo, y1 - lo, xd + hi, y1 + hi, colorPluma); // top
    Relleno(x1 - lo, yd - lo, xd + hi, yd + hi, colorPluma); // bottom
    Relleno(x1 - lo, y1 - lo, x1 + hi, yd + hi, colorPluma); // left
    Relleno(xd - lo, y1 - lo, xd + hi, yd + hi, colorPluma); // right
}

QFont Lienzo::FuenteQt() const
{
    QFont f(fuente);
    // Points at 96 dpi, rounded as the original platform does (8 -> 11 px, 7 -> 9 px).
    f.setPixelSize((tamanoFuente * 96 + 36) / 72);
    f.setBold(negrita);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    if (espaciado != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, espaciado);
    return f;
}

int Lienzo::AnchoTexto(const QString& texto) const
{
    return QFontMetrics(FuenteQt()).horizontalAdvance(texto) - (texto.isEmpty() ? 0 : espaciado);
}

void Lienzo::Texto(int x, int y, const QString& texto)
{
    if (texto.isEmpty())
        return;
    const QFont f = FuenteQt();
    const QFontMetrics fm(f);
    // (The spacing after the last letter is not the text's.)
    const QRect caja(x, y, AnchoTexto(texto), fm.height());
    Tapar(caja);
    textos_.push_back({texto, caja, f});
    QPainter p(&imagen_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(caja, colorPincel);
    p.setFont(f);
    p.setPen(colorFuente);
    p.drawText(x, y + fm.ascent(), texto);
}
