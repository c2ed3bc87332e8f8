#pragma once
// What a player sees of a bet editor's window, to compare the same bet reached
// by two paths: per named control whether it is shown and enabled, and while
// it is shown its place, size and texts (caption, title, the cells of a grid).
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include <map>
#include <string>

namespace brovena::prueba {

struct FotoVentana {
    std::map<std::string, std::string> controles;

    static FotoVentana De(const QWidget& ventana)
    {
        FotoVentana f;
        for (const QWidget* w : ventana.findChildren<QWidget*>()) {
            const std::string nombre = w->objectName().toStdString();
            if (nombre.empty() || nombre.rfind("qt_", 0) == 0)
                continue;
            const bool visto = w->isVisibleTo(&ventana);
            std::string v = std::string(visto ? "shown" : "hidden") + (w->isEnabled() ? " enabled" : " disabled");
            if (visto) {
                const QRect r(w->mapTo(&ventana, QPoint(0, 0)), w->size());
                v += " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
                     "x" + std::to_string(r.height());
                QString texto;
                if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                    texto = b->text();
                else if (const auto* l = qobject_cast<const QLabel*>(w))
                    texto = l->text();
                else if (const auto* g = qobject_cast<const QGroupBox*>(w))
                    texto = g->title();
                else if (const auto* e = qobject_cast<const QLineEdit*>(w))
                    texto = e->text();
                else if (const auto* t = qobject_cast<const QTableWidget*>(w))
                    for (int fila = 0; fila < t->rowCount(); ++fila)
                        for (int col = 0; col < t->columnCount(); ++col)
                            texto += "|" + (t->item(fila, col) ? t->item(fila, col)->text() : QString());
                v += " '" + texto.toStdString() + "'";
            }
            f.controles[nombre] = v;
        }
        return f;
    }
    bool operator==(const FotoVentana&) const = default;

    // The controls that differ, one a line, for a failure message.
    std::string Diferencias(const FotoVentana& otra) const
    {
        std::string r;
        for (const auto& [nombre, v] : controles) {
            const auto it = otra.controles.find(nombre);
            const std::string w = it == otra.controles.end() ? "(none)" : it->second;
            if (v != w)
                r += "\n  " + nombre + ": " + v + "  /  " + w;
        }
        return r;
    }
};

} // namespace brovena::prueba
