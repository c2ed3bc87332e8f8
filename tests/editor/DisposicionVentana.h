#pragma once
// What both editors' windows are built from: every control of the core's
// table stands under its name where the table lays it out.
#include "editor/common/TablaControles.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace brovena::prueba {

// Every entry of t is a widget of w under its name at the table's place; a
// label without a picture may grow to fit its caption, from where the layout
// puts it. With visibles, each is shown exactly when the table shows it and
// its holder.
inline void ComprobarDisposicion(QWidget* w, const TablaControles& t, bool visibles = false)
{
    for (int i = 0; i < t.Tamano(); ++i) {
        QWidget* c = w->findChild<QWidget*>(QString::fromStdString(t[i].nombre));
        ASSERT_TRUE(c) << t[i].nombre;
        const QRect r(t[i].izquierda, t[i].arriba, t[i].ancho, t[i].alto);
        if (t[i].clase == ClaseControl::Etiqueta && t[i].imagen.empty()) {
            EXPECT_EQ(c->pos(), r.topLeft()) << t[i].nombre;
            EXPECT_TRUE(c->width() >= r.width() && c->height() >= r.height()) << t[i].nombre;
        } else {
            EXPECT_EQ(c->geometry(), r) << t[i].nombre;
        }
        if (visibles)
            EXPECT_EQ(c->isVisibleTo(w), t[i].visible && (t[i].padre < 0 || c->parentWidget()->isVisibleTo(w)))
                << t[i].nombre;
    }
}

} // namespace brovena::prueba
