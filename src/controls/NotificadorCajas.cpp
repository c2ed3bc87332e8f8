#include "controls/NotificadorCajas.h"

#include <QApplication>
#include <QMessageBox>

namespace brovena {

bool NotificadorCajas::Mostrar(const Mensaje& m)
{
    const QString texto = QString::fromStdString(m.texto);
    QWidget* dueno = QApplication::activeWindow();
    if (m.tipo == TipoMensaje::Pregunta) {
        QMessageBox box(QMessageBox::Question, QString(), texto, QMessageBox::Yes | QMessageBox::No, dueno);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    // Errors and notices carry the stop icon.
    const QMessageBox::Icon icono =
        m.tipo == TipoMensaje::Informacion ? QMessageBox::Information : QMessageBox::Critical;
    QMessageBox box(icono, QString(), texto, QMessageBox::Ok, dueno);
    box.exec();
    return true;
}

} // namespace brovena
