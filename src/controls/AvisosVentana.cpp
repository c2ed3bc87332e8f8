/*
 * Makes itself the current notifier for as long as it lives, passing each message to the given
 * recipient or else to a box.
 */
#include "controls/AvisosVentana.h"

#include "controls/CajaMensaje.h"

namespace brovena {

// destino is kept by reference, so the function must outlive this object.
AvisosVentana::AvisosVentana(QWidget* dueno, const std::function<bool(const Mensaje&)>& destino)
    : dueno_(dueno), destino_(destino), anterior_(&NotificadorActual())
{
    PonerNotificador(this);
}

AvisosVentana::~AvisosVentana() { PonerNotificador(anterior_); }

bool AvisosVentana::Mostrar(const Mensaje& m)
{
    if (destino_)
        return destino_(m);
    const bool pregunta = m.tipo == TipoMensaje::Pregunta;
    CajaMensaje caja(pregunta ? QMessageBox::Warning : QMessageBox::Critical, QString(),
                     QString::fromStdString(m.texto), pregunta ? QMessageBox::Ok | QMessageBox::No : QMessageBox::Ok,
                     dueno_);
    // Any answer but OK, No included, gives false.
    return caja.exec() == QMessageBox::Ok;
}

} // namespace brovena
