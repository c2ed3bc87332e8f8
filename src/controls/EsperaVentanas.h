#pragma once
// The windows' side of the waits on the service (platform/EsperaServicio.h).
// While a wait of the window thread lasts: the busy cursor; the program's
// windows painted and their timers served; the player's clicks, keys, wheel
// and closes swallowed, so the action that waits cannot be started again nor
// its window closed under it, except in a message box and on a stop. A press
// on a stop reaches it (its own handler runs) and ends the wait as well. A
// named wait that has lasted 0.3 s says what it waits for in a TFVentanaEspera
// centred over the active window, which goes with the wait.
class QWidget;

namespace brovena {

// Sets the program's watcher of the waits; once, on the window thread, with
// the application object made. Calling it again changes nothing.
void InstalarEsperaVentanas();

// Marks boton as a stop of the waits that run while it is enabled.
void MarcarParada(QWidget* boton);

// Presses the stop of the window (its first marked button, shown and
// enabled) as the player would, its own handler run; false when it has none.
bool PulsarParada(QWidget* ventana);

} // namespace brovena
