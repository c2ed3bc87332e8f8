#include "controls/CajaMensaje.h"

#include "controls/Gancho.h"

#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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

QWidget* CajaMensaje::Dueno() const
{
    QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr;
    return dueno && dueno->isVisible() ? dueno : nullptr;
}

void CajaMensaje::showEvent(QShowEvent* e)
{
    // The box has its final size here (the message box lays its text out in
    // its own show event) and is not yet on the screen.
    QMessageBox::showEvent(e);
    puesta_ = false;
    Centrar();
    if (QWindow* propia = windowHandle())
        propia->installEventFilter(this);
    if (QWidget* dueno = Dueno()) {
        dueno->installEventFilter(this);
        if (QWindow* w = dueno->windowHandle())
            w->installEventFilter(this);
    }
}

void CajaMensaje::hideEvent(QHideEvent* e)
{
    if (QWindow* propia = windowHandle())
        propia->removeEventFilter(this);
    if (QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr) {
        dueno->removeEventFilter(this);
        if (QWindow* w = dueno->windowHandle())
            w->removeEventFilter(this);
    }
    QMessageBox::hideEvent(e);
}

void CajaMensaje::closeEvent(QCloseEvent* e)
{
    // (A button's answer closes the box without this event.)
    QMessageBox::closeEvent(e);
    cerrada_ = cerrada_ || e->isAccepted();
}

void CajaMensaje::keyPressEvent(QKeyEvent* e)
{
    const bool escape = e->matches(QKeySequence::Cancel);
    QMessageBox::keyPressEvent(e);
    cerrada_ = cerrada_ || (escape && !isVisible());
}

bool CajaMensaje::eventFilter(QObject* o, QEvent* e)
{
    const bool expuesta = e->type() == QEvent::Expose && o->isWindowType();
    if (o == windowHandle()) {
        // The box itself came on the screen, its own frame known only now:
        // before the program's first window was framed no frame had been
        // seen, and a box with no owner to take one from was centred without
        // its title bar (it stood half a title's height low).
        if (expuesta && isVisible() && EnPantalla(this) && !windowHandle()->frameMargins().isNull() &&
            MarcoVentana(this).size() != marco_ && MarcoVentana(this).topLeft() == lugar_)
            Centrar();
        return QMessageBox::eventFilter(o, e);
    }
    // The owner came on the screen (its frame known only now) or moved.
    const bool movido = e->type() == QEvent::Move || expuesta;
    if (movido && isVisible()) {
        QWidget* dueno = Dueno();
        const bool quieta = !puesta_ || !EnPantalla(this) || MarcoVentana(this).topLeft() == lugar_;
        if (EnPantalla(dueno) && quieta)
            Centrar();
    }
    return QMessageBox::eventFilter(o, e);
}

void CajaMensaje::Centrar()
{
    QWidget* dueno = Dueno();
    QScreen* pantalla = dueno ? dueno->screen() : screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    // The owner's frame as the window system has it now; before the box is
    // on the screen its own frame is not known, and it takes its owner's
    // margins (the same window manager draws both).
    QRect marcoDueno;
    QMargins margen;
    if (dueno) {
        marcoDueno = MarcoVentana(dueno);
        const QRect g = dueno->windowHandle() ? dueno->windowHandle()->geometry() : dueno->geometry();
        margen = QMargins(g.left() - marcoDueno.left(), g.top() - marcoDueno.top(), marcoDueno.right() - g.right(),
                          marcoDueno.bottom() - g.bottom());
    }
    marco_ = EnPantalla(this) ? MarcoVentana(this).size() : size().grownBy(margen);
    lugar_ = LugarCaja(marco_, marcoDueno, pantalla->availableGeometry()).topLeft();
    puesta_ = true;
    // Its frame goes there, as the frame's place (kept through the box's own
    // layout until it is on the screen).
    ColocarVentana(this, lugar_);
}

} // namespace brovena
