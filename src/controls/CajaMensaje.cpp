#include "controls/CajaMensaje.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace brovena {

namespace {

// r moved into z as far as it fits (its top left on z's where it does not).
QRect Dentro(QRect r, const QRect& z)
{
    r.moveLeft(std::max(z.left(), std::min(r.left(), z.right() - r.width() + 1)));
    r.moveTop(std::max(z.top(), std::min(r.top(), z.bottom() - r.height() + 1)));
    return r;
}

bool Cabe(QSize s, const QRect& z)
{
    return s.width() <= z.width() && s.height() <= z.height();
}

} // namespace

QRect LugarCaja(QSize marco, const QRect& dueno, const QRect& zona)
{
    QRect r(QPoint(), marco);
    if (dueno.isEmpty()) {
        r.moveCenter(zona.center());
        return Dentro(r, zona);
    }
    r.moveCenter(dueno.center());
    const QRect visible = dueno & zona;
    return Dentro(r, Cabe(marco, visible) ? visible : zona);
}

void CajaMensaje::showEvent(QShowEvent* e)
{
    // The box has its final size here (the message box lays its text out in
    // its own show event) and is not yet on the screen.
    QMessageBox::showEvent(e);
    QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr;
    if (dueno && !dueno->isVisible())
        dueno = nullptr;
    QScreen* pantalla = dueno ? dueno->screen() : screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    // Before it is mapped the box's own frame is unknown: it takes its owner's
    // (the same window manager draws both).
    QMargins margen;
    if (dueno) {
        const QRect g = dueno->geometry(), f = dueno->frameGeometry();
        margen = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    const QRect lugar = LugarCaja(size().grownBy(margen), dueno ? dueno->frameGeometry() : QRect(),
                                  pantalla->availableGeometry());
    // The window itself goes inside that frame: before the box is first on
    // the screen its frame is not known to the window system either, and a
    // move would place the window where its frame should begin.
    setGeometry(QRect(lugar.topLeft() + QPoint(margen.left(), margen.top()), size()));
}

} // namespace brovena
