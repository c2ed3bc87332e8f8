#pragma once
// Pixel helpers for the controls' rendered images.
#include <QColor>
#include <QImage>
#include <QRect>

namespace prueba_controles {

// How many pixels of the rectangle (inclusive corners) have colour c.
inline int Contar(const QImage& img, QRect r, QColor c)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.valid(x, y) && QColor(img.pixel(x, y)) == c)
                ++n;
    return n;
}

inline QColor En(const QImage& img, int x, int y)
{
    return QColor(img.pixel(x, y));
}

} // namespace prueba_controles
