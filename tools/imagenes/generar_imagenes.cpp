// Draws the program's pictures: the program's icon, the icons of the top
// panel, the matchday arrows, the message icon, the logo, the download picture, the editors'
// button glyphs, the grid cursors, and the match comparison's
// other-competitions image and greyed bookmaker headers. Qt writes neither GIF nor cursor files:
// the .gif icons are coded by Gif.h, the .cur files laid out here (one 32 x 32 picture of
// 32-bit colour with its mask and hot spot).
#include "Dibujos.h"
#include "Gif.h"
#include "controls/FuentePrograma.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

const QColor kNavy(0, 0, 128);
// The ground of most pictures here. It also serves as paint where a shape should look pierced, as
// in the middle of the gear wheel.
const QColor kFondo(236, 233, 216);

// Every file goes to a temporary name and is renamed into place.
bool GuardarArchivo(const QImage& img, const QString& ruta, const char* formato)
{
    bool bien = false;
    // The name is compared exactly, so the format has to be given in capitals to reach the GIF
    // coder; anything else goes to QImage::save as it stands.
    if (qstrcmp(formato, "GIF") == 0) {
        bien = brovena::GuardarGif(img, ruta);
    } else {
        QSaveFile f(ruta);
        // Without the commit the temporary file is dropped and the one at ruta stays, which is why
        // it comes last, after a successful save.
        bien = f.open(QIODevice::WriteOnly) && img.save(&f, formato) && f.commit();
    }
    // The failure is told here with its path, because the caller merely folds the result into one
    // flag and goes on with the next picture.
    if (!bien) {
        std::fprintf(stderr, "cannot write %s\n", ruta.toLocal8Bit().constData());
        return false;
    }
    return true;
}

// Fills the whole picture at once, since a new QImage holds undefined pixels. The callers pass
// opaque colours; the pictures that need clear corners, Icono and the cursors, make their own
// canvas.
QImage Lienzo(int w, int h, const QColor& fondo)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fondo);
    return img;
}

// A person: head and shoulders.
void Persona(QPainter& p, int cx, int top, int escala, const QColor& c)
{
    // The painter's brush and pen are left changed on return, so a caller that goes on drawing has
    // to set its own.
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(cx, top + escala), escala, escala);
    // Angles are in sixteenths of a degree, so this keeps the upper half of the ellipse. With top
    // 4 and escala 6 the head spans y 4 to 16 and the shoulders run from 18 to 30, inside a
    // 32-pixel picture.
    p.drawChord(QRect(cx - 2 * escala, top + 2 * escala + 2, 4 * escala, 4 * escala), 0, 180 * 16);
}

// One figure, or three when varios is set. The paler pair is drawn first so that the smaller-set
// front figure, painted last, overlaps them.
QImage Usuario(bool varios)
{
    QImage img = Lienzo(32, 32, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (varios) {
        Persona(p, 10, 6, 4, QColor(90, 90, 170));
        Persona(p, 22, 6, 4, QColor(90, 90, 170));
        Persona(p, 16, 9, 5, kNavy);
    } else {
        Persona(p, 16, 4, 6, kNavy);
    }
    return img;
}

// A red rounded plate with a white triangle pointing right, drawn after the plate so that it lies
// on top.
QImage Video()
{
    QImage img = Lienzo(32, 32, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(2, 7, 28, 18), 5, 5);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(13, 11), QPoint(13, 21), QPoint(21, 16)}));
    return img;
}

// Two speech bubbles, green when activo and grey otherwise. The front one takes a lighter shade of
// the same colour, so a single choice settles both, and it is drawn second to cover the corner of
// the rear one.
QImage Foro(bool activo)
{
    QImage img = Lienzo(32, 32, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = activo ? QColor(20, 120, 40) : QColor(160, 160, 160);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRect(3, 5, 20, 14), 4, 4);
    p.drawPolygon(QPolygon({QPoint(7, 18), QPoint(7, 24), QPoint(12, 18)}));
    p.setBrush(c.lighter(140));
    p.drawRoundedRect(QRect(11, 12, 18, 12), 4, 4);
    p.drawPolygon(QPolygon({QPoint(25, 23), QPoint(25, 28), QPoint(20, 23)}));
    return img;
}

// The arrow picture, 38 x 24: left half steps back, right half forward.
// estado: 0 active, 1 off, 2 pressed.
QImage Flechas(int izq, int dch)
{
    QImage img = Lienzo(38, 24, kFondo);
    QPainter p(&img);
    auto flecha = [&](int x0, bool derecha, int estado) {
        const QColor cara = estado == 1 ? QColor(190, 190, 190) : (estado == 2 ? QColor(220, 30, 30) : kNavy);
        // A pressed arrow moves one pixel right and down. For the right half, x0 = 19, its corners
        // become (25, 6), (25, 19) and (33, 12).
        const int d = estado == 2 ? 1 : 0;
        p.setPen(QColor(128, 128, 128));
        p.setBrush(estado == 2 ? QColor(200, 200, 200) : kFondo);
        // An outlined rectangle takes one pixel more than its size each way, here 19 x 24, so the
        // halves at x 0 and 19 fill the 38 x 24 picture exactly.
        p.drawRect(QRect(x0, 0, 18, 23));
        p.setPen(Qt::NoPen);
        p.setBrush(cara);
        if (derecha)
            p.drawPolygon(QPolygon({QPoint(x0 + 5 + d, 5 + d), QPoint(x0 + 5 + d, 18 + d), QPoint(x0 + 13 + d, 11 + d)}));
        else
            p.drawPolygon(QPolygon({QPoint(x0 + 13 + d, 5 + d), QPoint(x0 + 13 + d, 18 + d), QPoint(x0 + 5 + d, 11 + d)}));
    };
    flecha(0, false, izq);
    flecha(19, true, dch);
    return img;
}

// A white dot and bar, forming an "i", on a blue disc. The ground is magenta, the colour
// FlechaFiguras uses for a clear ground.
QImage Informacion()
{
    QImage img = Lienzo(46, 47, QColor(255, 0, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 80, 200));
    p.setPen(QPen(kNavy, 2));
    p.drawEllipse(QRect(3, 3, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(20, 10, 6, 6));
    p.drawRect(QRect(20, 19, 6, 17));
    return img;
}

// A bordered plate with a ball on the left and three rising bars on the right. The navy pen set
// for the border stays in use for the outline of the ball and the pentagon, and is switched off
// before the bars.
QImage Logo()
{
    QImage img = Lienzo(169, 104, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kNavy, 3));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRect(4, 4, 161, 96), 10, 10);
    // A ball: a circle with a pentagon.
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(20, 22, 60, 60));
    QPainterPath pent;
    const QPointF c(50, 52);
    for (int i = 0; i < 5; ++i) {
        // Starting at minus a quarter turn puts the first corner straight up, at (50, 40), because
        // y grows downwards; the others follow in steps of 72 degrees.
        const double a = -3.14159265 / 2 + i * 2 * 3.14159265 / 5;
        const QPointF q(c.x() + 12 * std::cos(a), c.y() + 12 * std::sin(a));
        if (i == 0)
            pent.moveTo(q);
        else
            pent.lineTo(q);
    }
    pent.closeSubpath();
    p.setBrush(kNavy);
    p.drawPath(pent);
    // Three bars: the 1, X and 2 columns.
    p.setPen(Qt::NoPen);
    const QColor barras[3] = {QColor(200, 30, 30), QColor(30, 140, 40), QColor(30, 60, 190)};
    for (int i = 0; i < 3; ++i) {
        // Heights are 22, 36 and 50. Subtracting h from 82 keeps the feet of the bars on one line
        // while the tops rise.
        const int h = 22 + 14 * i;
        p.setBrush(barras[i]);
        p.drawRect(QRect(95 + 20 * i, 82 - h, 14, h));
    }
    return img;
}

// The program's icon at n x n pixels, the logo's ball and 1, X, 2 bars on a
// rounded navy square; the corners stay transparent.
QImage Icono(int n)
{
    QImage img(n, n, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All measures are given on a 64-unit square and scaled by u, so one drawing serves each size:
    // u is 0.25 at 16 pixels and 4 at 256.
    const double u = n / 64.0;
    QLinearGradient fondo(0, 0, 0, n);
    fondo.setColorAt(0, QColor(30, 50, 170));
    fondo.setColorAt(1, kNavy);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(1 * u, 1 * u, 62 * u, 62 * u), 12 * u, 12 * u);
    // The bars, tallest on the right, standing on the square's foot.
    const QColor barras[3] = {QColor(225, 45, 45), QColor(40, 175, 60), QColor(70, 140, 255)};
    for (int i = 0; i < 3; ++i) {
        // Heights are 16, 26 and 36 units, with the feet at 56. At n = 128 the last bar is 72
        // pixels high and starts at y 40.
        const double h = (16 + 10 * i) * u;
        p.setBrush(barras[i]);
        p.drawRoundedRect(QRectF((31 + 10 * i) * u, 56 * u - h, 8 * u, h), 1.5 * u, 1.5 * u);
    }
    // The ball, over the top left.
    const QPointF c(21 * u, 22 * u);
    const double r = 15 * u;
    // The outline is held to at least one pixel. At n = 16 the scaled width would be 0.375 and the
    // ball would lose its edge; from 48 upwards the scaled width applies.
    p.setPen(QPen(QColor(20, 20, 60), std::max(1.0, 1.5 * u)));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    QPainterPath pent;
    for (int i = 0; i < 5; ++i) {
        const double a = -3.14159265 / 2 + i * 2 * 3.14159265 / 5;
        const QPointF q(c.x() + 6 * u * std::cos(a), c.y() + 6 * u * std::sin(a));
        if (i == 0)
            pent.moveTo(q);
        else
            pent.lineTo(q);
    }
    pent.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPath(pent);
    return img;
}

// The head of an odds viewer column: a plain caption, no bookmaker's mark.
QImage Cabecera(const QString& linea1, const QString& linea2)
{
    QImage img = Lienzo(52, 36, Qt::white);
    QPainter p(&img);
    p.setPen(QPen(kNavy, 1));
    p.setBrush(QColor(230, 236, 250));
    // One less than the picture each way, because the one-pixel outline adds a column and a row; a
    // full 52 x 36 would lose the right and bottom edges.
    p.drawRect(QRect(0, 0, 51, 35));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 3, 52, 15), Qt::AlignCenter, linea1);
    p.drawText(QRect(0, 18, 52, 15), Qt::AlignCenter, linea2);
    return img;
}

// A glyph of the bet editor's percentage sources: a coloured disc with its
// letters (the users' source shows a person).
QImage Fuente(const QString& letras, const QColor& color)
{
    QImage img = Lienzo(20, 20, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRect(1, 1, 18, 18));
    // Empty letters select the person. Persona sets its own white brush, and the early return
    // skips the font work that only the lettered glyphs need.
    if (letras.isEmpty()) {
        Persona(p, 10, 4, 3, Qt::white);
        return img;
    }
    QFont f(QStringLiteral("Liberation Sans"));
    // Three letters such as "LAE" need the smaller size to stay within the 18-pixel disc; one or
    // two get 9 pixels.
    f.setPixelSize(letras.size() > 2 ? 7 : 9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, letras);
    return img;
}

// A green arrow pointing down into a tray, on a magenta ground. The tray comes first because the
// arrow's tip, at y 44, reaches past its upper edge at 40 and has to lie over it.
QImage Bajar()
{
    QImage img = Lienzo(64, 64, QColor(255, 0, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(QColor(210, 220, 240));
    p.drawRoundedRect(QRect(6, 40, 52, 18), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 130, 40));
    p.drawRect(QRect(26, 6, 12, 22));
    p.drawPolygon(QPolygon({QPoint(16, 26), QPoint(48, 26), QPoint(32, 44)}));
    return img;
}

// The editors' button glyphs, 20 x 20 on the button face colour.
QImage Glifo(const std::function<void(QPainter&)>& dibujo)
{
    QImage img = Lienzo(20, 20, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter lives only for this call, so dibujo must draw at once and not keep it. For the
    // same reason the functions passed in may capture their caller's parameters by reference, as
    // Insignia does.
    dibujo(p);
    return img;
}

// Generar: a gear wheel.
QImage IcGenerar()
{
    return Glifo([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 40));
        for (int k = 0; k < 8; ++k) {
            // Each tooth is the same rectangle above the centre, turned by 45 degrees more. Save
            // and restore undo the move and the turn; without them the shifts would add up from
            // tooth to tooth.
            p.save();
            p.translate(10, 10);
            p.rotate(45.0 * k);
            p.drawRect(QRectF(-1.6, -9, 3.2, 4));
            p.restore();
        }
        // The disc's radius of 6.2 covers the inner ends of the teeth, which lie 5 from the
        // centre, so no gap shows between them.
        p.drawEllipse(QPointF(10, 10), 6.2, 6.2);
        p.setBrush(kFondo);
        p.drawEllipse(QPointF(10, 10), 2.4, 2.4);
    });
}

// Impresion: a printer with its sheet.
QImage IcImpresora()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRect(5, 2, 10, 6));
        // The order makes the depth: the body hides the foot of the upper sheet, and the lower
        // sheet is then drawn over the body, as if coming out of it.
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRect(2, 7, 16, 7), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRect(5, 12, 10, 6));
        p.setPen(QPen(kNavy, 1));
        p.drawLine(7, 14, 13, 14);
        p.drawLine(7, 16, 12, 16);
    });
}

// Borrar: a red cross.
QImage IcBorrar()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(4, 4, 16, 16);
        p.drawLine(16, 4, 4, 16);
    });
}

// Volver: an arrow back to the left.
QImage IcVolver()
{
    return Glifo([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        // The seven corners run from the tip round the head and shaft, mirrored about y = 10; a
        // change on one side needs its twin on the other.
        p.drawPolygon(QPolygon({QPoint(2, 10), QPoint(9, 3), QPoint(9, 7), QPoint(17, 7), QPoint(17, 13),
                                QPoint(9, 13), QPoint(9, 17)}));
    });
}

// Ver: an eye.
QImage IcVer()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(kNavy, 1.5));
        p.setBrush(Qt::white);
        QPainterPath ojo;
        ojo.moveTo(1, 10);
        // A quadratic curve reaches halfway to its control point, so with controls at y 1 and 19
        // the lids peak at 5.5 and 14.5. The iris, from 6.5 to 13.5, fits between them.
        ojo.quadTo(10, 1, 19, 10);
        ojo.quadTo(10, 19, 1, 10);
        p.drawPath(ojo);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 170));
        p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(10, 10), 1.5, 1.5);
    });
}

// A cursor's picture, 32 x 32, clear; cursors are drawn without antialiasing.
QImage LienzoCursor()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    // The clear ground matters beyond looks: GuardarCursor builds the mask from the pixels whose
    // alpha is 0.
    img.fill(Qt::transparent);
    return img;
}

// The pen of sign entry: a pencil down to the left, its point the hot spot.
QImage Pincel(QPoint& punta)
{
    QImage img = LienzoCursor();
    QPainter p(&img);
    // The hot spot goes back through punta, and the tip is drawn from the same point, so picture
    // and hot spot move together if it is changed.
    punta = QPoint(1, 30);
    // The body along the diagonal from the point up to the right.
    const QPolygon cuerpo({QPoint(7, 21), QPoint(24, 4), QPoint(28, 8), QPoint(11, 25)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawPolygon(cuerpo);
    p.setBrush(QColor(230, 120, 120));
    p.drawPolygon(QPolygon({QPoint(24, 4), QPoint(27, 1), QPoint(31, 5), QPoint(28, 8)}));
    p.setBrush(QColor(240, 220, 180));
    // The sharpened end shares the body's lower edge and runs to (2, 29), one pixel short of the
    // hot spot; the two black pixels set afterwards make the lead.
    p.drawPolygon(QPolygon({QPoint(7, 21), QPoint(11, 25), QPoint(punta.x() + 1, punta.y() - 1)}));
    // Painting ends before the image is changed directly, so that setPixel does not work on a
    // picture a painter still holds.
    p.end();
    img.setPixel(punta, qRgba(0, 0, 0, 255));
    img.setPixel(punta.x() + 1, punta.y() - 1, qRgba(0, 0, 0, 255));
    return img;
}

// The percentage cursor: an arrow with a "%" beside it, the arrow's tip the hot spot.
QImage Porcentaje(QPoint& punta)
{
    QImage img = LienzoCursor();
    QPainter p(&img);
    // The same point as the first corner of the arrow below; the two have to be changed together.
    punta = QPoint(1, 1);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, 17), QPoint(5, 13), QPoint(8, 20), QPoint(10, 19),
                            QPoint(7, 12), QPoint(12, 12)}));
    p.setPen(QPen(kNavy, 2));
    p.setBrush(Qt::NoBrush);
    // Two small rings and a slanting line make the percent sign from shapes, so this cursor needs
    // no font.
    p.drawEllipse(QRect(16, 16, 4, 4));
    p.drawEllipse(QRect(25, 25, 4, 4));
    p.drawLine(QPoint(28, 16), QPoint(17, 29));
    p.end();
    img.setPixel(punta, qRgba(0, 0, 0, 255));
    return img;
}

// Low byte first, the order of the cursor file; local to this file, like its namesake in the GIF
// coder.
void U16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Four bytes, lowest first: 40 is written as 28 00 00 00 in hexadecimal.
void U32(QByteArray& b, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b.append(char((v >> (8 * k)) & 0xFF));
}

// A .cur file of one picture: the directory, its entry with the hot spot, and
// the picture as a bottom-up 32-bit DIB followed by its 1-bit AND mask.
bool GuardarCursor(const QImage& origen, QPoint punta, const QString& ruta)
{
    const QImage img = origen.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Mask rows are padded to whole groups of 4 bytes: a width of 32 gives 4 bytes, 33 would give
    // 8.
    const int fila_mascara = ((w + 31) / 32) * 4;
    QByteArray dib;
    // The bitmap header, whose first field is its own size of 40 bytes. The fields are written in
    // file order, so none can be moved or left out.
    U32(dib, 40);
    U32(dib, quint32(w));
    U32(dib, quint32(2 * h)); // colour picture and mask
    U16(dib, 1);
    U16(dib, 32);
    U32(dib, 0);
    // The bytes of picture and mask together: 4096 + 128 = 4224 for a 32 x 32 cursor.
    U32(dib, quint32(w * h * 4 + fila_mascara * h));
    U32(dib, 0);
    U32(dib, 0);
    U32(dib, 0);
    U32(dib, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            // Bytes go out as blue, green, red, alpha. Four bytes a pixel make each row a multiple
            // of 4 already, so colour rows need no padding.
            const QRgb c = img.pixel(x, y);
            dib.append(char(qBlue(c)));
            dib.append(char(qGreen(c)));
            dib.append(char(qRed(c)));
            dib.append(char(qAlpha(c)));
        }
    // A set bit marks a fully clear pixel; partly clear ones stay unset and rely on their alpha.
    // The leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1. Rows run bottom-up like the
    // colours.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray fila(fila_mascara, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0)
                fila[x / 8] = char(fila[x / 8] | (0x80 >> (x % 8)));
        dib.append(fila);
    }
    QByteArray cur;
    U16(cur, 0);
    U16(cur, 2); // cursor
    U16(cur, 1);
    // One byte each, so the picture may be at most 256 a side; 256 becomes 0, which is how the
    // format spells it.
    cur.append(char(w));
    cur.append(char(h));
    cur.append(char(0));
    cur.append(char(0));
    // In a cursor file these two fields of the entry hold the hot spot, counted from the top left
    // corner even though the rows are stored bottom-up.
    U16(cur, punta.x());
    U16(cur, punta.y());
    U32(cur, quint32(dib.size()));
    // Where the picture starts: 6 bytes of directory and 16 of its single entry. A second entry
    // would move this offset.
    U32(cur, 6 + 16);
    cur.append(dib);
    // The folder has to exist, since QFile creates the file but not the path to it; main makes it
    // beforehand.
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(cur) != cur.size()) {
        std::fprintf(stderr, "cannot write %s\n", ruta.toLocal8Bit().constData());
        return false;
    }
    return true;
}

// ------------------------------------------------------------ bet editor

// A league button: the colours of the country in three bands.
QImage Liga(int liga)
{
    // One row for each league, read with liga - 1, so liga must be 1 to 5; there is no check here
    // and the caller's loop keeps to that range.
    const QColor bandas[5][3] = {{QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)},
                                 {QColor(255, 255, 255), QColor(200, 16, 46), QColor(255, 255, 255)},
                                 {QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55)},
                                 {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)},
                                 {QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57)}};
    QImage img = Lienzo(30, 30, kFondo);
    QPainter p(&img);
    const bool vertical = liga == 3 || liga == 5;
    for (int k = 0; k < 3; ++k) {
        // The bands start at 2, 11 and 20 and end at pixel 28. The frame is drawn afterwards on 1
        // and 28, and so covers the last line of the third band.
        const QRect r = vertical ? QRect(2 + 9 * k, 2, 9, 26) : QRect(2, 2 + 9 * k, 26, 9);
        p.fillRect(r, bandas[liga - 1][k]);
    }
    p.setPen(kNavy);
    p.drawRect(1, 1, 27, 27);
    return img;
}

// A sheet with a figure on it, grey when the source was not read.
QImage Hoja(const QString& texto, bool leida)
{
    QImage img = Lienzo(36, 36, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The flag leida switches ink, paper and text colour together, while the shapes stay the same
    // for both states.
    const QColor tinta = leida ? kNavy : QColor(160, 160, 160);
    p.setPen(QPen(tinta, 1.5));
    p.setBrush(leida ? QColor(255, 255, 240) : QColor(230, 230, 230));
    p.drawRect(QRectF(6.5, 3.5, 23, 29));
    // Gives four lines, at y 9, 15, 21 and 27; the text is drawn later and lies over them.
    for (int y = 9; y <= 27; y += 6)
        p.drawLine(QPointF(10, y), QPointF(26, y));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(leida ? QColor(200, 30, 30) : QColor(140, 140, 140));
    p.drawText(QRect(6, 3, 24, 30), Qt::AlignCenter, texto);
    return img;
}

// A round badge with a short text (the active source's glyphs).
QImage Insignia(const QString& texto, const QColor& color)
{
    return Glifo([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(1, 1, 18, 18));
        QFont f(QStringLiteral("Liberation Sans"));
        // A single character can fill the disc at 12 pixels; longer texts drop to 8.
        f.setPixelSize(texto.size() > 1 ? 8 : 12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, texto);
    });
}

// A blue rounded plate with a large white 8. It has the 36 x 36 size of the sheets made by Hoja.
QImage Elige8()
{
    QImage img = Lienzo(36, 36, kFondo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kNavy, 2));
    p.setBrush(QColor(51, 153, 204));
    p.drawRoundedRect(QRectF(3, 3, 30, 30), 6, 6);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 3, 30, 30), Qt::AlignCenter, QStringLiteral("8"));
    return img;
}

// A page of text lines.
QImage IcTexto()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 11, 17));
        // The step of 3 stops at 14, giving four lines; the bound of 15 is not itself reached.
        for (int y = 5; y <= 15; y += 3)
            p.drawLine(QPointF(7, y), QPointF(13, y));
    });
}

// A coin with the euro sign: the winnings.
QImage IcGanancias()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(QColor(150, 110, 0), 1));
        p.setBrush(QColor(230, 180, 30));
        p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        // Starts from the painter's own font and changes just size and weight, unlike the other
        // lettered glyphs, which name theirs. The look of the sign therefore follows the
        // application's font.
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(120, 80, 0));
        p.drawText(QRectF(2.5, 2.5, 15, 15), Qt::AlignCenter, QString(QChar(0x20AC)));
    });
}

// Dictation: a play triangle to start, a square to stop.
QImage IcDictado(bool parar)
{
    return Glifo([parar](QPainter& p) {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(parar ? QColor(200, 30, 30) : QColor(30, 150, 30));
        if (parar) {
            p.drawRect(QRectF(5.5, 5.5, 9, 9));
        } else {
            // The polygon is closed by drawPolygon itself, so three points are enough.
            const QPointF punta[3] = {QPointF(6, 4), QPointF(15, 10), QPointF(6, 16)};
            p.drawPolygon(punta, 3);
        }
    });
}

// A cup.
QImage IcPremios()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(QColor(150, 110, 0), 1));
        p.setBrush(QColor(230, 180, 30));
        QPainterPath copa;
        copa.moveTo(5, 3);
        copa.lineTo(15, 3);
        // The two curves mirror each other about x = 10 and meet at the bottom; the second ends on
        // the starting corner, which closes the bowl. Stem and foot then stack below it, from y 12
        // to 16 and 16 to 18.
        copa.cubicTo(15, 10, 12, 12, 10, 12);
        copa.cubicTo(8, 12, 5, 10, 5, 3);
        p.drawPath(copa);
        p.drawRect(QRectF(9, 12, 2, 4));
        p.drawRect(QRectF(6, 16, 8, 2));
    });
}

// A pot on a flame.
QImage IcCocer()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(120, 120, 130));
        p.drawRoundedRect(QRectF(3, 5, 14, 9), 2, 2);
        p.drawLine(QPointF(1, 6), QPointF(3, 6));
        p.drawLine(QPointF(17, 6), QPointF(19, 6));
        // The outline is switched off here so that the flames, below the pot at y 15 to 19, come
        // out as plain orange.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 20));
        p.drawEllipse(QRectF(6, 15, 3, 4));
        p.drawEllipse(QRectF(11, 15, 3, 4));
    });
}

// The filter editor's arrows for browsing figures: a navy head on a clear
// (magenta) ground, pointing right or left.
QImage FlechaFiguras(bool derecha)
{
    QImage img = Lienzo(24, 20, QColor(255, 0, 255));
    QPainter p(&img);
    // With neither outline nor antialiasing each pixel is plain navy or plain magenta, and no
    // blended edge colour mixes into the clear ground.
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    if (derecha)
        p.drawPolygon(QPolygon({QPoint(6, 3), QPoint(6, 17), QPoint(18, 10)}));
    else
        p.drawPolygon(QPolygon({QPoint(18, 3), QPoint(18, 17), QPoint(6, 10)}));
    return img;
}

// An open book.
QImage IcLeer()
{
    return Glifo([](QPainter& p) {
        p.setPen(QPen(kNavy, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 4.5, 7, 11));
        p.drawRect(QRectF(10.5, 4.5, 7, 11));
        // Three lines a page, at y 7, 10 and 13, drawn for both pages in one pass so that they
        // stay level.
        for (int y = 7; y <= 13; y += 3) {
            p.drawLine(QPointF(4, y), QPointF(8, y));
            p.drawLine(QPointF(12, y), QPointF(16, y));
        }
    });
}

// The responsible-gambling banner of the Sencilla.
QImage Banner()
{
    QImage img = Lienzo(150, 60, QColor(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 120, 60), 2));
    p.drawRoundedRect(QRectF(2, 2, 146, 56), 8, 8);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 120, 60));
    // Word wrap lets the sentence break over several lines within the frame; without it the text
    // would stay on one line, whatever its length.
    p.drawText(QRect(6, 6, 138, 48), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Juega con responsabilidad"));
    return img;
}

} // namespace

// ------------------------------------------------------------ match comparison

// The other competitions: a cup.
QImage Torneo()
{
    QImage img = Lienzo(32, 32, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor oro(214, 170, 40), borde(150, 110, 10);
    p.setPen(QPen(borde, 1));
    p.setBrush(oro);
    QPainterPath copa;
    copa.moveTo(8, 4);
    copa.lineTo(24, 4);
    copa.quadTo(24, 17, 16, 19);
    copa.quadTo(8, 17, 8, 4);
    p.drawPath(copa);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(oro, 2));
    // Angles count anticlockwise in sixteenths of a degree. Starting at the top, 90, a half turn
    // draws the left side of the circle; starting at the bottom, 270, it draws the right side, so
    // each handle bulges away from the bowl.
    p.drawArc(QRect(3, 6, 8, 8), 90 * 16, 180 * 16);
    p.drawArc(QRect(21, 6, 8, 8), 270 * 16, 180 * 16);
    p.setPen(QPen(borde, 1));
    p.setBrush(oro);
    p.drawRect(QRect(14, 19, 4, 5));
    p.drawRect(QRect(10, 24, 12, 4));
    return img;
}

// A picture greyed: its lightness kept, lifted towards white.
QImage Gris(const QImage& origen)
{
    QImage img = origen.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Halving the grey and adding 128 maps black to 128 and white to 255, so the result
            // cannot overflow. Navy, grey 20, becomes 138. The new pixel is opaque whatever the
            // old alpha was.
            const int g = 128 + qGray(img.pixel(x, y)) / 2;
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// The calls stand on the right of &=, which does not short-circuit, so after a failure the
// remaining pictures are still drawn and handed over; the result is true only if all of them
// succeeded. Writing ok && Guardar(...) instead would stop at the first failure.
bool brovena::DibujarImagenes(const QString& dir, const GuardarImagen& Guardar)
{
    // Builds a new QString from the name, so callers may pass the c_str() of a temporary string
    // that lasts only until the end of the statement.
    auto ruta = [&](const char* n) { return dir + QLatin1Char('/') + QLatin1String(n); };
    bool ok = true;
    ok &= Guardar(Usuario(false), ruta("Usuario.gif"), "GIF");
    ok &= Guardar(Usuario(true), ruta("Usuarios.gif"), "GIF");
    ok &= Guardar(Video(), ruta("Youtube.gif"), "GIF");
    ok &= Guardar(Foro(true), ruta("Foro.gif"), "GIF");
    ok &= Guardar(Foro(false), ruta("ForoNo.gif"), "GIF");
    // left, right: 0 active, 1 off, 2 pressed
    ok &= Guardar(Flechas(1, 0), ruta("FlechIzqNo.jpg"), "JPG");
    ok &= Guardar(Flechas(0, 1), ruta("FlechDchN.jpg"), "JPG");
    ok &= Guardar(Flechas(0, 0), ruta("FlechasP.jpg"), "JPG");
    ok &= Guardar(Flechas(0, 2), ruta("FlechasDchPuls.jpg"), "JPG");
    ok &= Guardar(Flechas(1, 2), ruta("FlechDchPIzqN.jpg"), "JPG");
    ok &= Guardar(Flechas(2, 0), ruta("FlechIzqPuls.jpg"), "JPG");
    ok &= Guardar(Flechas(2, 1), ruta("FlecIzqPDchN.jpg"), "JPG");
    ok &= Guardar(Informacion(), ruta("Inf.bmp"), "BMP");
    ok &= Guardar(Logo(), ruta("Logo.bmp"), "BMP");
    ok &= Guardar(Bajar(), ruta("bajar.bmp"), "BMP");
    ok &= Guardar(IcGenerar(), ruta("IcGenerar.bmp"), "BMP");
    ok &= Guardar(IcImpresora(), ruta("IcImpresora.bmp"), "BMP");
    ok &= Guardar(IcBorrar(), ruta("IcBorrar.bmp"), "BMP");
    ok &= Guardar(IcVolver(), ruta("IcVolver.bmp"), "BMP");
    ok &= Guardar(IcVer(), ruta("IcVer.bmp"), "BMP");
    for (int k = 1; k <= 4; ++k) {
        // Drawn once and used twice, so the greyed picture, named with a final N, matches the
        // coloured one in everything but its colours.
        const QImage casa = Cabecera(QStringLiteral("CASA %1").arg(k), QStringLiteral("Cuota"));
        ok &= Guardar(casa, ruta(("Cuota" + std::to_string(k) + ".bmp").c_str()), "BMP");
        ok &= Guardar(Gris(casa), ruta(("Cuota" + std::to_string(k) + "N.bmp").c_str()), "BMP");
    }
    ok &= Guardar(Torneo(), ruta("Torneo.bmp"), "BMP");
    ok &= Guardar(Cabecera(QStringLiteral("BV"), QStringLiteral("%")), ruta("EnBV.bmp"), "BMP");
    ok &= Guardar(Fuente(QStringLiteral("BV"), kNavy), ruta("BV.bmp"), "BMP");
    ok &= Guardar(Fuente(QStringLiteral("LAE"), QColor(0, 128, 0)), ruta("Lae.bmp"), "BMP");
    ok &= Guardar(Fuente(QStringLiteral("C"), QColor(200, 110, 0)), ruta("Cuotas.bmp"), "BMP");
    ok &= Guardar(Fuente(QString(), QColor(90, 90, 170)), ruta("User.bmp"), "BMP");
    // The league number is followed by a fixed 1, giving 11.bmp, 21.bmp and so on to 51.bmp.
    for (int k = 1; k <= 5; ++k)
        ok &= Guardar(Liga(k), ruta((std::to_string(k) + "1.bmp").c_str()), "BMP");
    ok &= Guardar(Hoja(QStringLiteral("1X2"), true), ruta("BolFich.bmp"), "BMP");
    ok &= Guardar(Hoja(QStringLiteral("1X2"), false), ruta("BolFichN.bmp"), "BMP");
    ok &= Guardar(Hoja(QStringLiteral("%"), true), ruta("BoLae.bmp"), "BMP");
    ok &= Guardar(Hoja(QStringLiteral("%"), false), ruta("BoLaeN.bmp"), "BMP");
    ok &= Guardar(Elige8(), ruta("Elige8.bmp"), "BMP");
    ok &= Guardar(Insignia(QStringLiteral("i"), QColor(40, 90, 200)), ruta("infP.bmp"), "BMP");
    ok &= Guardar(IcTexto(), ruta("Ictxt.bmp"), "BMP");
    ok &= Guardar(IcPremios(), ruta("IcPremios.bmp"), "BMP");
    ok &= Guardar(IcGanancias(), ruta("IcGanancias.bmp"), "BMP");
    ok &= Guardar(IcDictado(false), ruta("IcDictar.bmp"), "BMP");
    ok &= Guardar(IcDictado(true), ruta("IcDetener.bmp"), "BMP");
    ok &= Guardar(IcCocer(), ruta("icCocer.bmp"), "BMP");
    ok &= Guardar(IcLeer(), ruta("IcLeer.bmp"), "BMP");
    ok &= Guardar(FlechaFiguras(true), ruta("FlechD.bmp"), "BMP");
    ok &= Guardar(FlechaFiguras(false), ruta("FlechI.bmp"), "BMP");
    ok &= Guardar(Banner(), ruta("JBien.bmp"), "BMP");
    // The program's icon at the sizes of the desktop's icon theme.
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Guardar(Icono(n), ruta(("Brovena-" + std::to_string(n) + ".png").c_str()), "PNG");
    QPoint punta;
    // Drawn in a statement of its own because Pincel fills punta: inside the GuardarCursor call,
    // punta could be copied before it was set, as the order of arguments is not fixed. Porcentaje
    // then overwrites the same variable.
    const QImage pincel = Pincel(punta);
    ok &= GuardarCursor(pincel, punta, ruta("CrPen.cur"));
    const QImage porcentaje = Porcentaje(punta);
    ok &= GuardarCursor(porcentaje, punta, ruta("porcent.cur"));
    return ok;
}

#ifndef BROVENA_SOLO_DIBUJOS
// Exit code 0 means that all pictures were written, 1 that at least one failed, and 2 that the
// folder argument is missing.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: generar_imagenes <Img folder>\n");
        return 2;
    }
    // Captions are drawn with fonts, which need the application object.
    QGuiApplication aplicacion(argc, argv);
    brovena::PonerFuentePrograma(aplicacion);
    brovena::CargarLetrasRestantes();
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The folder is made before drawing, since neither way of writing creates it. The result is
    // not looked at here; if the folder is missing, the writes themselves fail and are reported
    // one by one.
    QDir().mkpath(dir);
    return brovena::DibujarImagenes(dir, GuardarArchivo) ? 0 : 1;
}
#endif
