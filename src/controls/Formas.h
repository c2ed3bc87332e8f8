#pragma once
// Small pieces of a window's look, shared by the league windows and the match
// comparison window: a frame shape with a pen and an optional brush, fonts
// without antialiasing, text and background colours. (They keep the namespace
// of the league windows, where they were first drawn.)
#include <QColor>
#include <QFont>
#include <QWidget>

#include <cstdint>

namespace brovena::liga {

// A rectangle (or a circle) outlined with a pen of the given width, filled
// with the brush unless the brush is clear. A shape built with a clear brush
// lets the mouse through; one that reports the mouse says so with
// setAttribute(Qt::WA_TransparentForMouseEvents, false).
class TForma : public QWidget {
public:
    TForma(QWidget* padre, QColor pluma, int anchoPluma, QColor pincel, bool pincelVacio = false);

    // What the shape paints; each setter repaints when it changes something.
    QColor Pluma() const { return pluma_; }
    QColor Pincel() const { return pincel_; }
    bool PincelVacio() const { return pincelVacio_; }
    int AnchoPluma() const { return anchoPluma_; }
    void PonerPluma(QColor c);
    // A colour for the brush, which becomes solid.
    void PonerPincel(QColor c);
    void PonerPincelVacio(bool vacio);
    void PonerCirculo(bool circulo);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor pluma_, pincel_;
    int anchoPluma_;
    bool pincelVacio_;
    bool circulo_ = false;
};

// The program's letters (controls/FuentePrograma.h) stand for the original's
// (Arial, Arial Narrow, MS Sans Serif); sizes are in pixels.
QFont Fuente(int pixeles, bool negrita, bool estrecha = false);
void PonerFuente(QWidget* w, int pixeles, bool negrita, bool estrecha = false);
// A pixel after each figure of the control's numbers, the blanks as wide as
// before: small figures without antialiasing touch otherwise, and "00" or
// "54" reads as one glyph.
QFont ConCifrasSeparadas(QFont f);
void SepararCifras(QWidget* w);
void PonerColorTexto(QWidget* w, QColor c);
void PonerFondo(QWidget* w, QColor c);

inline QColor ColorRGB(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace brovena::liga
