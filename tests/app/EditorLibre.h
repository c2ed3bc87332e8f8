#pragma once
// The walks through the program click as a player does: only once the window
// takes a click. A bet editor drops every click while it is busy (opening,
// or a calculation it started still running), as it does for a player, who
// sees the hourglass and waits for the pointer; a walk that clicked on
// regardless would lose its clicks on a loaded machine.
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace brovena::prueba {

// Whether w's window takes the next click: for a bet editor, no hourglass
// on the screen and the editor done opening and not busy; any other window
// at once (a window opened over a busy editor is the player's while the
// editor waits for it).
inline bool EditorLibre(QWidget* w)
{
    w = w->window();
    const QCursor* c = QApplication::overrideCursor();
    const bool reloj = c && c->shape() == Qt::WaitCursor;
    if (auto* e = qobject_cast<TFCubrirQuin*>(w))
        return !reloj && !e->Nucleo().PrimeraVez && e->Nucleo().Libre != 0;
    if (auto* g = qobject_cast<TFCubrirQuiniG*>(w))
        return !reloj && g->Nucleo().Libre != 0;
    return true;
}

// Waits, serving the windows, until w's window takes a click, however
// loaded the machine is; a failure when it is still busy after two minutes,
// which only a window that never frees itself reaches.
inline void EsperarEditorLibre(QWidget* w)
{
    if (!EditorLibre(w))
        EXPECT_TRUE(QTest::qWaitFor([w] { return EditorLibre(w); }, 120000))
            << w->window()->metaObject()->className() << " is still busy";
}

// Types the text into w's edit box of that name as a player does: a click on
// it, then key by key.
inline void Teclear(QWidget* w, const char* nombre, const char* texto)
{
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nombre));
    ASSERT_TRUE(e && e->isVisible()) << nombre;
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClicks(e, QString::fromLatin1(texto));
}

} // namespace brovena::prueba
