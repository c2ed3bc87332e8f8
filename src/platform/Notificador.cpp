/*
 * Sends messages through one process-wide notifier pointer, with a recorder built on first use
 * behind it; the pointer is looked up at each call, so a newly installed notifier gets the very
 * next message.
 */
#include "platform/Notificador.h"

namespace brovena {
namespace {
RegistroMensajes& PorDefecto()
{
    static RegistroMensajes r;
    return r;
}
Notificador*& Actual()
{
    static Notificador* n = nullptr;
    return n;
}
} // namespace

Notificador& NotificadorActual()
{
    return Actual() ? *Actual() : PorDefecto();
}

void PonerNotificador(Notificador* n)
{
    Actual() = n;
}

void MostrarError(const std::string& texto)
{
    NotificadorActual().Mostrar({TipoMensaje::Error, texto});
}

bool Preguntar(const std::string& texto)
{
    return NotificadorActual().Mostrar({TipoMensaje::Pregunta, texto});
}

Respuesta Contestar(const std::string& pregunta)
{
    return NotificadorActual().Contestar(pregunta);
}

} // namespace brovena
