#include "controls/Lienzo.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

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
    if (directo && y1 == y2 && estiloPluma == EstiloPluma::Solida) {
        // A solid row, as the walk below draws it: x1 up to x2 left out.
        paso += dx;
        if (dx == 0 || y1 < 0 || y1 >= alto)
            return;
        const int desde = std::max(std::min(x1, x2 - sx), 0), hasta = std::min(std::max(x1, x2 - sx), ancho - 1);
        if (desde <= hasta) {
            QRgb* fila = reinterpret_cast<QRgb*>(bits + y1 * linea);
            std::fill(fila + desde, fila + hasta + 1, v);
        }
        return;
    }
    if (directo && x1 == x2 && estiloPluma == EstiloPluma::Solida) {
        // A solid column, the same way: y1 up to y2 left out.
        paso += dy;
        if (dy == 0 || x1 < 0 || x1 >= ancho)
            return;
        const int desde = std::max(std::min(y1, y2 - sy), 0), hasta = std::min(std::max(y1, y2 - sy), alto - 1);
        uchar* p = bits + desde * linea + qsizetype(x1) * qsizetype(sizeof(QRgb));
        for (int fila = desde; fila <= hasta; ++fila, p += linea)
            *reinterpret_cast<QRgb*>(p) = v;
        return;
    }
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
    // Points at 96 dpi, rounded to the nearest pixel (8 -> 11 px, 7 -> 9 px).
    f.setPixelSize((tamanoFuente * 96 + 36) / 72);
    f.setBold(negrita);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    if (espaciado != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, espaciado);
    return f;
}

namespace {

// A text in a font as the canvas draws it: its width (the spacing after its
// last letter left out), its box's height and the pixels its letters ink,
// from the box's top-left corner (without antialiasing every pixel is inked
// or not, and may lie outside the box). Worked out once per text and font:
// the same figures and captions come back on every chart and cell.
struct Letras {
    int ancho = 0, alto = 0;
    std::vector<QPoint> tinta;
};

const Letras& LetrasDe(const QString& texto, const QFont& f, int espaciado)
{
    using Clave = std::tuple<QString, QString, int, bool, int>;
    thread_local std::map<Clave, Letras> hechas;
    const Clave clave{texto, f.family(), f.pixelSize(), f.bold(), espaciado};
    if (auto i = hechas.find(clave); i != hechas.end())
        return i->second;
    if (hechas.size() >= 4096)
        hechas.clear();
    const QFontMetrics fm(f);
    Letras l;
    l.ancho = fm.horizontalAdvance(texto) - espaciado;
    l.alto = fm.height();
    const int m = std::max(f.pixelSize(), 8);
    QImage img(l.ancho + espaciado + 2 * m, l.alto + 2 * m, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(m, m + fm.ascent(), texto);
    }
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(fila[x]) != 0)
                l.tinta.emplace_back(x - m, y - m);
    }
    return hechas.emplace(clave, std::move(l)).first->second;
}

} // namespace

int Lienzo::AnchoTexto(const QString& texto) const
{
    return texto.isEmpty() ? 0 : LetrasDe(texto, FuenteQt(), espaciado).ancho;
}

void Lienzo::Texto(int x, int y, const QString& texto)
{
    if (texto.isEmpty())
        return;
    const QFont f = FuenteQt();
    const Letras& l = LetrasDe(texto, f, espaciado);
    const QRect caja(x, y, l.ancho, l.alto);
    Tapar(caja);
    textos_.push_back({texto, caja, f});
    // The box in the brush's colour, then the letters' pixels in the font's.
    Relleno(caja.left(), caja.top(), caja.right(), caja.bottom(), colorPincel);
    if (!PalabraPorPixel(imagen_)) {
        for (const QPoint& p : l.tinta)
            Pixel(x + p.x(), y + p.y(), colorFuente);
        return;
    }
    // The letters' pixels straight into the image's words, as a line's.
    const QRgb v = 0xFF000000u | colorFuente.rgb();
    uchar* bits = imagen_.bits();
    const qsizetype linea = imagen_.bytesPerLine();
    const int ancho = imagen_.width(), alto = imagen_.height();
    for (const QPoint& p : l.tinta) {
        const int px = x + p.x(), py = y + p.y();
        if (px >= 0 && py >= 0 && px < ancho && py < alto)
            reinterpret_cast<QRgb*>(bits + py * linea)[px] = v;
    }
}
