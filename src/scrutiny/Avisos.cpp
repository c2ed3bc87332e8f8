#include "scrutiny/Avisos.h"

#include <QMessageBox>

namespace brovena {

void AvisarVentana(QWidget* ventana, const DestinoMensajes& destino, TipoMensaje tipo, const std::string& texto)
{
    if (destino) {
        destino({tipo, texto});
        return;
    }
    QMessageBox box(tipo == TipoMensaje::Informacion ? QMessageBox::Information : QMessageBox::Critical, QString(),
                    QString::fromStdString(texto), QMessageBox::Ok, ventana);
    box.exec();
}

} // namespace brovena
