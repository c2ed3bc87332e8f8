#pragma once
// The window manager's close of a window (its title bar's ×), heard from the
// window system itself. Qt drops that close for a window that a modal window
// blocks (the main window under the update window or a viewer), so the
// program never learns it was asked; here it does.
#include <cstdint>
#include <functional>

namespace brovena {

// oido runs, on the window thread from its event loop, each time the window
// manager asks to close the window wid; conexion is the program's X
// connection (an xcb_connection_t). A close the window takes itself still
// reaches it as well. Where the program does not run on X (offscreen, or the
// build has no X client library) nothing is heard, and false is returned.
// A window given again replaces its handler; none (an empty oido) stops.
bool OirCierreVentana(void* conexion, std::uintptr_t wid, std::function<void()> oido);

} // namespace brovena
