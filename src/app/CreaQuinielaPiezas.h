#pragma once
// What the files of the main window share: the clickable picture of its top
// panel and of the matchday arrows, the colours of the filter captions, the
// toolbar's image list and the values of the settings set at installation.
#include "app/CreaQuiniela.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QString>

#include <functional>
#include <string>

namespace brovena {

// A picture that answers clicks and reports where the mouse went down and up.
class TImagenPulsable : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> alPulsar;
    std::function<void(int)> alBajar, alSubir;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && alBajar)
            alBajar(int(e->position().x()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        if (alSubir)
            alSubir(int(e->position().x()));
        if (alPulsar && rect().contains(e->position().toPoint()))
            alPulsar();
    }
};

namespace principal {

inline const QColor kRojo(255, 0, 0);
inline const QColor kMarino(0, 0, 128);
inline const QColor kPlata(192, 192, 192);

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The toolbar's image list: simple drawn glyphs, one for each command (0
// Pronosticar, 1 Ver, 2 Escrutinio, 3 Ranking, 5 Apuesta, 6 Manual, 7 Correo,
// 8 Informe Ganancias), the weights button showing image 4 (weights in use)
// or 9 (weights disabled).
QIcon IconoLista(int indice);

// A value of the settings that the service does not publish (set at
// installation, see the README), or its default.
std::string Ajuste(const char* nombre, const char* por_defecto);

} // namespace principal
} // namespace brovena
