/*
 * Paints a filled or hollow frame and sets a widget's font and colours through its own font and
 * palette.
 */
#include "league/Formas.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

namespace brovena::liga {

TForma::TForma(QWidget* padre, QColor pluma, int anchoPluma, QColor pincel, bool pincelVacio)
    : QWidget(padre), pluma_(pluma), pincel_(pincel), anchoPluma_(anchoPluma), pincelVacio_(pincelVacio)
{
    // A hollow shape may lie over other controls, so it lets their clicks through.
    if (pincelVacio_)
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TForma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int a = anchoPluma_;
    if (!pincelVacio_)
        p.fillRect(rect(), pincel_);
    if (a <= 0)
        return;
    // The pen lies inside the shape's rectangle.
    p.fillRect(0, 0, width(), a, pluma_);
    // Subtracting the pen width keeps the strip inside: with height 39 and pen 3 it covers rows 36
    // to 38.
    p.fillRect(0, height() - a, width(), a, pluma_);
    p.fillRect(0, 0, a, height(), pluma_);
    p.fillRect(width() - a, 0, a, height(), pluma_);
}

void PonerFuente(QWidget* w, int pixeles, bool negrita, bool estrecha)
{
    QFont f(estrecha ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    if (estrecha)
        f.setStretch(QFont::Condensed);
    f.setStyleStrategy(QFont::NoAntialias);
    w->setFont(f);
}

void PonerColorTexto(QWidget* w, QColor c)
{
    QPalette p = w->palette();
    // Labels draw with WindowText and edit boxes with Text, so both are set.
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
    // Without this a plain child widget would not paint its Window colour.
    w->setAutoFillBackground(true);
}

} // namespace brovena::liga
