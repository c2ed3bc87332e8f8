#include "scrutiny/Avisos.h"

#include "controls/CajaMensaje.h"

namespace brovena {

void AvisarVentana(QWidget* ventana, const DestinoMensajes& destino, TipoMensaje tipo, const std::string& texto)
{
    if (destino) {
        destino({tipo, texto});
        return;
    }
    CajaMensaje box(tipo == TipoMensaje::Informacion ? QMessageBox::Information : QMessageBox::Critical, QString(),
                    QString::fromStdString(texto), QMessageBox::Ok, ventana);
    box.exec();
}

} // namespace brovena
