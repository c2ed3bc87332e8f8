#pragma once
// What the files of the multi-purpose dialog share: its navy, its labels and
// their colour.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>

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

} // namespace brovena::comodin
