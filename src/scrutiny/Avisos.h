#pragma once
// A message of a scrutiny window: to the window's own recipient when it has
// one (tests), else in a message box owned by the window (empty caption,
// information or stop icon).
#include "platform/Notificador.h"

#include <functional>
#include <string>

class QWidget;

namespace brovena {

using DestinoMensajes = std::function<void(const Mensaje&)>;
void AvisarVentana(QWidget* ventana, const DestinoMensajes& destino, TipoMensaje tipo, const std::string& texto);

} // namespace brovena
