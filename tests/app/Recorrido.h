#pragma once
// What the walks through the program share: a press and release of the mouse
// on a control found by name, a window shown and waited for, the look at a
// state (the surface check and its picture), the modal window that opens
// while a step runs, looked at and answered as a player does, and a bet
// editor's ticket window opened and left.
//
//   prueba::Mirada() = {"quinigol-", kSolapes, {}};
//   prueba::EnLaModal("pregunta", [&] { prueba::Clic(&w, "BtEliminar"); },
//                     prueba::Responder(QMessageBox::Yes, "Seguro que quiere Eliminar la apuesta"));
#include "EditorLibre.h"
#include "app/CreaQuiniela.h"
#include "app/WinMain.h"
#include "support/Superficie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brovena::prueba {

// How a walk looks at its states: the prefix of its pictures, what its
// windows show over each other on purpose, and the last state looked at
// (named by the failures that follow it).
struct MiradaRecorrido {
    std::string prefijo;
    std::vector<SolapePermitido> solapes;
    std::string ultimo;
};

// The Quiniela ticket window's origin and row-gap boxes and its panels over
// the editor's match list beneath, which the surface check sees and which is
// not yet mended.
inline const SolapePermitido kBoletoQuinielaSobreLista = {
    "brovena::TFCubrirQuin", "<beneath>",
    "the Quiniela ticket window's origin and row-gap boxes and its panels stand on the editor's match list, "
    "which runs the whole height of the guide figure beside them: no place is clear of it"};

inline MiradaRecorrido& Mirada()
{
    static MiradaRecorrido m;
    return m;
}

// Checks what a person sees of the shown window w in this state and keeps its
// picture; leyendas are the captions the state must show whole.
inline void Estado(QWidget* w, const std::string& estado, const std::vector<std::string>& leyendas = {})
{
    Mirada().ultimo = estado;
    ComprobarSuperficie(w, Mirada().prefijo + estado, Mirada().solapes, leyendas);
}

// Shows the window and waits until the window system has it on screen (a
// window manager places it first).
inline void Mostrar(QWidget* w)
{
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(50);
}

inline QWidget* Hijo(QWidget* w, const std::string& nombre)
{
    return w->findChild<QWidget*>(QString::fromStdString(nombre));
}

// A press and release of the left button at p (the centre by default) of the
// control of that name, which must be shown and enabled, once its window
// takes clicks.
inline void Clic(QWidget* w, const std::string& nombre, QPoint p = {})
{
    QWidget* c = Hijo(w, nombre);
    ASSERT_TRUE(c) << nombre;
    EsperarEditorLibre(c);
    ASSERT_TRUE(c->isVisible()) << nombre << " is hidden after " << Mirada().ultimo;
    ASSERT_TRUE(c->isEnabled()) << nombre << " is disabled after " << Mirada().ultimo;
    QTest::mouseClick(c, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

// Looks at the modal window that opens while hacer runs and answers it with
// responder; a message box is answered on the button of that caption.
// (comprobar false: the window is another's to check; only its picture is kept.)
// (clase: the window of that class, when others open before it.)
inline void EnLaModal(const std::string& estado, const std::function<void()>& hacer,
                      const std::function<void(QWidget*)>& responder, bool comprobar = true,
                      const char* clase = nullptr)
{
    bool vista = false;
    QWidget* const antes = QApplication::activeModalWidget(); // the window it opens over
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (vista || !m || m == antes || !m->isVisible() || (clase && !m->inherits(clase)))
            return;
        vista = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
        QTest::qWait(50);
        if (comprobar)
            Estado(m, estado);
        else
            GuardarImagen(m, Mirada().prefijo + estado);
        responder(m);
        // A walk that failed half way does not leave the window up.
        if (m->isVisible()) {
            ADD_FAILURE() << estado << " is still open";
            if (auto* d = qobject_cast<QDialog*>(m))
                d->done(0);
            else
                m->close();
        }
    });
    t.start();
    hacer();
    t.stop();
    EXPECT_TRUE(vista) << estado << " did not open";
}

// Answers a message box on its button of that role; with a text, the box
// must say it.
inline std::function<void(QWidget*)> Responder(QMessageBox::StandardButton boton, const std::string& texto = {})
{
    return [boton, texto](QWidget* m) {
        auto* caja = qobject_cast<QMessageBox*>(m);
        ASSERT_TRUE(caja) << m->metaObject()->className();
        if (!texto.empty())
            EXPECT_EQ(caja->text().toStdString(), texto);
        for (QAbstractButton* b : caja->buttons()) {
            const QString t = b->text().remove(QLatin1Char('&'));
            EXPECT_TRUE(t != QStringLiteral("OK") && t != QStringLiteral("Yes"))
                << "a box speaks English: " << t.toStdString();
        }
        QAbstractButton* b = caja->button(boton);
        if (!b) {
            ADD_FAILURE() << "the box has no such button";
            caja->done(0);
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

// Runs the program's own start (WinMain, which must end with 0) and, once its
// main window is shown with the start done and nothing modal over it, paso on
// that window, once (paso ends the program, closing the window). False when
// the window never came up.
inline bool TrasArrancar(const std::function<void(TFCrearQuiniela*)>& paso)
{
    bool hecho = false;
    QTimer arranque;
    arranque.setInterval(20);
    QObject::connect(&arranque, &QTimer::timeout, [&] {
        TFCrearQuiniela* v = VentanaPrincipal();
        if (hecho || !v || !v->isVisible() || !v->ArranqueHecho || QApplication::activeModalWidget())
            return;
        hecho = true;
        arranque.stop();
        paso(v);
    });
    arranque.start();
    EXPECT_EQ(WinMain(*static_cast<QApplication*>(QCoreApplication::instance())), 0);
    return hecho;
}

// Opens the ticket window of the editor's bet with Impresion, looks at it
// and leaves it with Salir: the editor is the active window again, with the
// keyboard (a window manager gives it back to no window of its own).
inline void Boleto(QWidget* editor, const std::string& estado)
{
    EnLaModal(
        estado, [&] { Clic(editor, "BtImpresion"); }, [](QWidget* m) { Clic(m, "Salir"); }, true,
        "brovena::TFImpresion");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == editor; }, 2000))
        << "after " << estado << " the active window is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco && foco->window() == editor) << "after " << estado << " the editor has no keyboard focus";
}

} // namespace brovena::prueba
