#pragma once
// What the window tests of both editors' saved bets share: the view or
// scrutiny window of matchday 7 of season 15 opened and active, and the walk
// over three saved bets of which the first and the last did not read, with
// the commands that would act on a damaged bet pressed and found held.
#include "FotoVentana.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace brovena::prueba {

// The editor (TFCubrirQuin or TFCubrirQuiniG) of matchday 7 in that mode, shown and active.
template <class Editor> std::unique_ptr<Editor> AbrirGuardadas(std::uint8_t modo)
{
    auto w = std::make_unique<Editor>(nullptr, 15, 7, modo, 500, 100);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
}

// Presses at p each control named in mandos that w shows: each must be
// disabled and its press change nothing of the window; tras(name) runs after
// each press (what else the press must not have started). At least one of
// them is shown.
template <class Editor>
void PulsarRetenidos(Editor& w, const std::vector<const char*>& mandos, QPoint p,
                     const std::function<void(const char*)>& tras)
{
    int vistos = 0;
    for (const char* m : mandos) {
        QWidget* control = w.Control(m);
        ASSERT_TRUE(control) << m;
        if (!control->isVisibleTo(&w))
            continue;
        ++vistos;
        EXPECT_FALSE(control->isEnabled()) << m << " is offered";
        const FotoVentana antes = FotoVentana::De(w);
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(FotoVentana::De(w).Diferencias(antes), "") << "a click on " << m;
        tras(m);
    }
    EXPECT_GE(vistos, 1);
}

// Saved bets 1 and 3 damaged, 2 sound: danada(path, number) looks at a
// damaged one at the opening and as each arrow reaches it, sana() at bet 2;
// numero() is the number of the bet on show, pulsar(name) presses an arrow.
inline void RecorrerDanadas(const std::function<void(const char*)>& pulsar, const std::function<int()>& numero,
                            const std::function<void(const char*, int)>& danada, const std::function<void()>& sana)
{
    danada("at the opening", 1);
    pulsar("BotSiguiente");
    ASSERT_EQ(numero(), 2);
    sana();
    pulsar("BotSiguiente");
    danada("by Siguiente", 3);
    pulsar("BotAnterior");
    pulsar("BotAnterior");
    danada("by Anterior", 1);
    pulsar("BotUltima");
    danada("by Ultima", 3);
    pulsar("BotPrimera");
    danada("by Primera", 1);
}

} // namespace brovena::prueba
