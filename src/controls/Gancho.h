#pragma once
// The application-wide message hook and the pinned window position.
//
// One hook at a time, as the program has always had it: a window that is busy
// installs a filter that swallows mouse clicks everywhere in the program, and
// the next activation of the main window, the overlay or the update window sets
// the hook back to none.
//
// Dialogs keep the screen position their constructor computed: a window
// manager that moves them is answered by moving them back.
#include <QPoint>
#include <QRect>
#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace brovena {

// The hook sees every event of the application before its receiver; returning
// true swallows it. Replaces any hook installed before.
// The hook belongs to the window that installs it (it holds that window): it
// goes with the window however the window ends, destroyed or hidden by the
// program (a dialog's done() before any activation took the hook away
// included), and never runs on a window that is gone.
using GanchoAplicacion = std::function<bool(QObject*, QEvent*)>;
void PonerGanchoAplicacion(QWidget* ventana, GanchoAplicacion gancho);
// Sets the hook to none.
void QuitarGanchoAplicacion();
bool HayGanchoAplicacion();

// A hook that swallows the given clicks while permitir() is false.
// izquierdo: left button presses and double clicks; derecho: the right ones too.
// A message or question box always takes the mouse: shown while the program
// is busy, it is the user's only way on.
// A stop given (parada) takes the mouse as well while it is enabled: a busy
// window's stop is the player's way out of the work.
GanchoAplicacion FiltroClics(std::function<bool()> permitir, bool derecho, QWidget* parada = nullptr);

// Keeps a top-level widget at pos: it is moved there now and every time it is
// moved elsewhere. The position is kept inside the available area of the
// screen it falls on.
void FijarPosicion(QWidget* ventana, QPoint pos);

// How far a window kept by FijarPosicion stands from where it was asked to
// (kept inside the screen, or moved by the window manager): what is laid out
// from the asked place moves with it. Nothing for a window never kept.
QPoint DesvioDePosicion(const QWidget* ventana);

// Whether the window system shows the window. Until then a window manager is
// still framing it, and where the window system says the window stands
// meanwhile (in the frame the manager makes at the screen's corner before it
// places it) is not where it will stand.
bool EnPantalla(const QWidget* ventana);

// The frame of a top-level window (the window manager's included) as the
// window system has it now: QWidget::frameGeometry keeps the frame it first
// learnt, none when that was before the window manager framed the window.
QRect MarcoVentana(const QWidget* ventana);

// Places a top-level window with its frame's top-left corner (the frame the
// window manager adds included) at pos, kept inside the screen's available
// area: now, and again as it is shown and as it lays itself out until it is
// on the screen. The place goes to the window system as the client area's,
// inside the frame the window manager draws around the program's windows, as
// Qt hands it every resize (a window that sizes itself in its own show, or a
// message box laying out its text, handed the place once as the frame's and
// once as the client area's, and the manager kept it a title's height off);
// as the frame's only until a frame has been seen. Called from within the
// window's own show, it holds for that show. The player may move the window
// afterwards.
void ColocarVentana(QWidget* ventana, QPoint pos);

// A top-level window the program hides and shows again comes back where its
// frame stood when it was hidden (as the window system had it, wherever the
// player had moved it), given as ColocarVentana gives a place: a window
// manager places anew a window mapped without a place of its own.
void RecordarPosicion(QWidget* ventana);

// The nearest position to pos at which the window, frame included, lies
// inside the available area of the screen (the one pos falls on, else the
// primary one); a window larger than the area keeps its top-left corner on it.
QPoint DentroDePantalla(const QWidget* ventana, QPoint pos);

// Keeps every top-level window of the program on screen: each is moved inside
// the available area when it is shown or moved out of it. What the window
// system reports while a window manager frames a window (the frame it makes
// at the screen's corner before it places it) is not such a move.
void MantenerVentanasEnPantalla();

// Processes the pending events once (the program's "process messages").
void ProcesarMensajes();

// Waits the given milliseconds while processing events.
void Esperar(int ms);

} // namespace brovena
