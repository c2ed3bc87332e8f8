#pragma once
// The small pieces the comparison window's units share: its colours (given,
// as the window has always named them, as 0x00BBGGRR values), the look of a
// label or a shape, and the two-digit count text.
#include "controls/Formas.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace brovena::comparativa {

// A colour written as 0x00BBGGRR.
inline QColor Bgr(std::uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline const QColor kNavy = Bgr(0x800000);
inline const QColor kTeal = Bgr(0x808000);
inline const QColor kPlata = Bgr(0xC0C0C0);
inline const QColor kVerdeClaro = Bgr(0xE0FFE0);
inline const QColor kBlanco = Bgr(0xFFFFFF);
inline const QColor kNegro = Bgr(0x000000);
inline const QColor kRojo = Bgr(0x0000FF);
inline const QColor kAzul = Bgr(0xFF0000);
inline const QColor kNaranjaClaro = Bgr(0x7DA8FF);
inline const QColor kVerde = Bgr(0x008000);
inline const QColor kAmarillo = Bgr(0x00FFFF);
inline const QColor kAmbar = Bgr(0x16AAE9);
// The system colour of button faces.
inline const QColor kCaraBoton(212, 208, 200);

inline void PonerColor(QWidget* w, QColor c)
{
    if (w)
        liga::PonerColorTexto(w, c);
}

inline QColor ColorDe(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

// A caption: the text, and the label sized to it (labels size themselves).
inline void PonerTitulo(QLabel* l, const QString& texto)
{
    if (!l)
        return;
    l->setText(texto);
    // A plain line in a bare label is as wide as its letters and as high as
    // its font, what adjustSize() works out through a whole text layout.
    if (l->textFormat() == Qt::PlainText && !texto.contains(QLatin1Char('\n')) && l->frameWidth() == 0 &&
        l->margin() == 0 && l->indent() <= 0 && l->contentsMargins().isNull() && l->minimumSize().isNull() &&
        !l->wordWrap()) {
        // The same captions and counts ("00") come back label after label:
        // each is measured once in each font.
        static QHash<std::pair<QFont, QString>, QSize> medidos;
        std::pair<QFont, QString> clave{l->font(), texto};
        auto it = medidos.constFind(clave);
        if (it == medidos.constEnd()) {
            if (medidos.size() >= 4096)
                medidos.clear();
            const QFontMetrics fm(clave.first);
            it = medidos.insert(clave, QSize(fm.horizontalAdvance(texto), fm.height()));
        }
        l->resize(*it);
        return;
    }
    l->adjustSize();
}

// A count as the panels write it: at least two digits.
inline QString DosCifras(int v)
{
    return v < 10 && v >= 0 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}

inline void Pluma(liga::TForma* f, QColor c)
{
    if (f)
        f->PonerPluma(c);
}

inline void Pincel(liga::TForma* f, QColor c)
{
    if (f)
        f->PonerPincel(c);
}

inline void PincelVacio(liga::TForma* f)
{
    if (f)
        f->PonerPincelVacio(true);
}

} // namespace brovena::comparativa
