#pragma once
// The main window shown and its start waited for, with a look at the window
// at each of its own paints meanwhile (not its children's):
//
//   EXPECT_TRUE(prueba::ArrancarViendo(v, [&] { vistas.push_back(VistaDe(v)); }));
#include "app/CreaQuiniela.h"

#include <QEvent>
#include <QObject>
#include <QTest>

#include <functional>

namespace brovena::prueba {

// True when the start ended within limite_ms.
inline bool ArrancarViendo(TFCrearQuiniela& v, const std::function<void()>& al_pintar, int limite_ms = 30000)
{
    struct Filtro : QObject {
        const std::function<void()>& al_pintar;
        explicit Filtro(const std::function<void()>& f) : al_pintar(f) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                al_pintar();
            return false;
        }
    } filtro(al_pintar);
    v.installEventFilter(&filtro);
    v.show();
    const bool hecho = QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, limite_ms);
    v.removeEventFilter(&filtro);
    return hecho;
}

} // namespace brovena::prueba
