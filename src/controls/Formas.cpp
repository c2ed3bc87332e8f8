/*
 * Draws a flat outlined shape and sets the fonts and colours of other widgets. TForma keeps its
 * look in fields; its setters schedule a repaint only on a real change, and paintEvent reads the
 * fields afresh. The free functions work on a copy of the widget's font or palette and hand it
 * back, so settings they don't touch in a palette survive.
 */
#include "controls/Formas.h"

#include "controls/FuentePrograma.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

namespace brovena::liga {

TForma::TForma(QWidget* padre, QColor pluma, int anchoPluma, QColor pincel, bool pincelVacio)
    : QWidget(padre), pluma_(pluma), pincel_(pincel), anchoPluma_(anchoPluma), pincelVacio_(pincelVacio)
{
    // Decided only here: changing the brush later leaves the mouse attribute as it is.
    if (pincelVacio_)
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TForma::PonerPluma(QColor c)
{
    if (c != pluma_) {
        pluma_ = c;
        update();
    }
}

void TForma::PonerPincel(QColor c)
{
    // With a clear brush even the same colour is a change, as the brush turns solid.
    if (c != pincel_ || pincelVacio_) {
        pincel_ = c;
        pincelVacio_ = false;
        update();
    }
}

void TForma::PonerPincelVacio(bool vacio)
{
    if (vacio != pincelVacio_) {
        pincelVacio_ = vacio;
        update();
    }
}

void TForma::PonerCirculo(bool circulo)
{
    if (circulo != circulo_) {
        circulo_ = circulo;
        update();
    }
}

void TForma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int a = anchoPluma_;
    if (circulo_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(pincelVacio_ ? QBrush(Qt::NoBrush) : QBrush(pincel_));
        p.setPen(a > 0 ? QPen(pluma_, a) : QPen(Qt::NoPen));
        // A stroke is centred on its path, so the ellipse shrinks by half the pen: a pen of 3
        // moves each side in by 1.5.
        const qreal m = a / 2.0;
        p.drawEllipse(QRectF(rect()).adjusted(m, m, -m, -m));
        return;
    }
    if (!pincelVacio_)
        p.fillRect(rect(), pincel_);
    if (a <= 0)
        return;
    // The pen lies inside the shape's rectangle.
    p.fillRect(0, 0, width(), a, pluma_);
    p.fillRect(0, height() - a, width(), a, pluma_);
    p.fillRect(0, 0, a, height(), pluma_);
    p.fillRect(width() - a, 0, a, height(), pluma_);
}

QFont Fuente(int pixeles, bool negrita, bool estrecha)
{
    QFont f(kFamiliaPrograma);
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    if (estrecha)
        f.setStretch(kAnchoEstrecha);
    f.setStyleStrategy(QFont::NoAntialias);
    // Letters without antialiasing stand on whole pixels: hinted in full, each
    // advances a whole number of pixels, so a name keeps its spacing ("LA S
    // PALMA S" came of fractional advances rounded letter by letter).
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void PonerFuente(QWidget* w, int pixeles, bool negrita, bool estrecha)
{
    w->setFont(Fuente(pixeles, negrita, estrecha));
}

QFont ConCifrasSeparadas(QFont f)
{
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // Takes back the pixel that letter spacing adds to a blank: 1 - 1 = 0.
    f.setWordSpacing(-1);
    return f;
}

void SepararCifras(QWidget* w)
{
    // Goes after PonerFuente, which sets a new font without this spacing.
    w->setFont(ConCifrasSeparadas(w->font()));
}

void PonerColorTexto(QWidget* w, QColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void PonerFondo(QWidget* w, QColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without this, a plain child widget would not paint its Window colour.
    w->setAutoFillBackground(true);
}

} // namespace brovena::liga
