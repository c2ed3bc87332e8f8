#pragma once
// The program's notifier (platform/Notificador.h): every message goes to a
// message box owned by the player's window (DuenoMensajes), with an empty caption; errors and notices
// carry the stop icon, questions the question icon and the buttons Yes and No, No
// being the default. The program installs it at start-up; tests keep the
// recorder.
#include "platform/Notificador.h"

class QWidget;

namespace brovena {

// The window a message of the logic is asked over: the active window, or,
// while the window system has made none active (no window manager, a window
// just shown), the modal window the player is in. A box is centred on its
// owner and kept on the screen; with no owner it would stand in the middle of
// the screen, away from the window it asks about or across its edge.
QWidget* DuenoMensajes();

// The message in a box owned by dueno: errors and notices with the stop icon
// and OK, information with its icon, questions with the question icon and Yes
// and No (No the default). False only for a question answered No.
bool MostrarCaja(QWidget* dueno, const Mensaje& m);
// A question in such a box: Cerrada when the player closed it without
// answering (the title bar's X, Esc).
Respuesta PreguntarCaja(QWidget* dueno, const std::string& pregunta);

class NotificadorCajas : public Notificador {
public:
    bool Mostrar(const Mensaje& m) override;
    Respuesta Contestar(const std::string& pregunta) override;
};

} // namespace brovena
