#pragma once
// A drawing surface with the pixel rules of the program's controls: pen lines
// that leave out their end point, rectangles with a centred pen, text whose
// top-left corner is the given point on a box filled with the brush colour.
// Nothing is antialiased, so every colour the controls paint can be read back
// exactly from the image.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// A colour written as 0x00BBGGRR (blue in the high byte, red in the low byte).
inline QColor ColorBGR(std::uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The system colour of window backgrounds and button faces.
QColor ColorCaraBoton();

class Lienzo {
public:
    enum class EstiloPluma { Solida, Punteada };

    Lienzo() = default;
    Lienzo(int ancho, int alto, QColor fondo = Qt::white);

    void Redimensionar(int ancho, int alto, QColor fondo);
    QImage& Imagen() { return imagen_; }
    const QImage& Imagen() const { return imagen_; }
    int Ancho() const { return imagen_.width(); }
    int Alto() const { return imagen_.height(); }

    // Pen, brush and font of the next operations.
    QColor colorPluma = Qt::black;
    int anchoPluma = 1;
    EstiloPluma estiloPluma = EstiloPluma::Solida;
    QColor colorPincel = Qt::white;
    QString fuente = QStringLiteral("Liberation Sans");
    int tamanoFuente = 8; // in points at 96 dpi
    bool negrita = false;
    // Pixels added after every letter (figures that would touch stand apart).
    int espaciado = 0;
    QColor colorFuente = Qt::black;

    // Line from (x1, y1) to (x2, y2), without the end point.
    void Linea(int x1, int y1, int x2, int y2);
    void Pixel(int x, int y, QColor c);
    // The pixels from (x1, y1) to (x2, y2), corners included, in colour c
    // (what lies outside the image left out).
    void Relleno(int x1, int y1, int x2, int y2, QColor c);
    QColor LeerPixel(int x, int y) const;
    // Rectangle with corners (x1, y1) and (x2, y2), the right and bottom edge
    // excluded: filled with the brush, outlined with the pen.
    void Rectangulo(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), on a box of the brush colour.
    void Texto(int x, int y, const QString& texto);
    int AnchoTexto(const QString& texto) const;

    // The font of the canvas as a Qt font (pixel size from the point size).
    QFont FuenteQt() const;

    // The texts the canvas shows now, each with the box it was drawn on and
    // its font (what a later fill or text covered is gone).
    struct TextoDibujado {
        QString texto;
        QRect caja;
        QFont fuente;
    };
    const std::vector<TextoDibujado>& Textos() const { return textos_; }

private:
    void Tapar(const QRect& r); // forgets the texts a fill of r covers
    void LineaFina(int x1, int y1, int x2, int y2, int& paso);

    QImage imagen_;
    std::vector<TextoDibujado> textos_;
};
