#pragma once
// What the files of the multi-purpose dialog share: its navy, its labels and
// their colour, and the place of its 440 x 296 dialogs.
#include "app/Comodin.h"
#include "controls/Gancho.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>

#include <algorithm>
#include <string>

namespace brovena::comodin {

inline const QColor kMarino(0, 0, 128);

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

inline QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, bool negrita = false,
                        int puntos = 0)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    QFont f = l->font();
    f.setBold(negrita);
    if (puntos)
        f.setPointSize(puntos);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    return l;
}

inline void Colorear(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// The 440 x 296 dialog of the other competitions and of the sign-up, pinned
// at the overlay's Left + 3, Top + 146, raised as far as it needs to end
// inside the overlay it stands over (146 + 296 is 2 px more than the overlay
// is high below its job's corner).
inline void Situar(TFComodin& d, int left, int top)
{
    d.setFixedSize(440, 296);
    const QWidget* padre = d.parentWidget();
    const int alto = padre ? padre->window()->geometry().bottom() + 1 - top : 0;
    const int propio = std::max(d.height(), d.frameGeometry().height());
    d.PosX = left + 3;
    d.PosY = propio > alto ? top + 146 : top + std::min(146, alto - propio);
    FijarPosicion(&d, QPoint(d.PosX, d.PosY));
}

} // namespace brovena::comodin
