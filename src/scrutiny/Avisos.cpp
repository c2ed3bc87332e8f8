/*
 * Routes one message: a set recipient takes it and yields true, otherwise the box's answer is
 * returned.
 */
#include "scrutiny/Avisos.h"

#include "controls/NotificadorCajas.h"

namespace brovena {

bool AvisarVentana(QWidget* ventana, const DestinoMensajes& destino, TipoMensaje tipo, const std::string& texto)
{
    if (destino) {
        destino({tipo, texto});
        return true;
    }
    return MostrarCaja(ventana, {tipo, texto});
}

} // namespace brovena
