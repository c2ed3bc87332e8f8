#pragma once
// Small pieces of the league windows' look: a frame shape with a pen and an
// optional brush, fonts without antialiasing, text and background colours.
#include <QColor>
#include <QWidget>

#include <cstdint>

namespace brovena::liga {

// A rectangle outlined with a pen of the given width, filled with the brush
// unless the brush is clear.
class TForma : public QWidget {
public:
    TForma(QWidget* padre, QColor pluma, int anchoPluma, QColor pincel, bool pincelVacio = false);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor pluma_, pincel_;
    int anchoPluma_;
    bool pincelVacio_;
};

// The Liberation fonts stand for the program's own (Arial, Arial Narrow, MS
// Sans Serif); sizes are in pixels.
void PonerFuente(QWidget* w, int pixeles, bool negrita, bool estrecha = false);
void PonerColorTexto(QWidget* w, QColor c);
void PonerFondo(QWidget* w, QColor c);

inline QColor ColorRGB(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace brovena::liga
