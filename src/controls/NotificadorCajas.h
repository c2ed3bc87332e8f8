#pragma once
// The program's notifier (platform/Notificador.h): every message goes to a
// message box owned by the active window, with an empty caption; errors and notices
// carry the stop icon, questions the question icon and the buttons Yes and No, No
// being the default. The program installs it at start-up; tests keep the
// recorder.
#include "platform/Notificador.h"

namespace brovena {

class NotificadorCajas : public Notificador {
public:
    bool Mostrar(const Mensaje& m) override;
};

} // namespace brovena
