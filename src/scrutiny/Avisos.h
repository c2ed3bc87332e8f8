#pragma once
// A message of a scrutiny window: to the window's own recipient when it has
// one (tests; a question is taken as answered "Sí"), else in a message box
// owned by the window (empty caption; information or stop icon, or for a
// question the question icon with Sí and No, No the default).
#include "platform/Notificador.h"

#include <functional>
#include <string>

class QWidget;

namespace brovena {

using DestinoMensajes = std::function<void(const Mensaje&)>;
// False only for a question answered "No".
bool AvisarVentana(QWidget* ventana, const DestinoMensajes& destino, TipoMensaje tipo, const std::string& texto);

} // namespace brovena
