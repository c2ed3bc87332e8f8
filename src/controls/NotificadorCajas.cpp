#include "controls/NotificadorCajas.h"

#include <QApplication>
#include "controls/CajaMensaje.h"

namespace brovena {

QWidget* DuenoMensajes()
{
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible())
        return w;
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible())
        return w;
    return nullptr;
}

bool MostrarCaja(QWidget* dueno, const Mensaje& m)
{
    const QString texto = QString::fromStdString(m.texto);
    if (m.tipo == TipoMensaje::Pregunta) {
        CajaMensaje box(QMessageBox::Question, QString(), texto, QMessageBox::Yes | QMessageBox::No, dueno);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    // Errors and notices carry the stop icon.
    const QMessageBox::Icon icono =
        m.tipo == TipoMensaje::Informacion ? QMessageBox::Information : QMessageBox::Critical;
    CajaMensaje box(icono, QString(), texto, QMessageBox::Ok, dueno);
    box.exec();
    return true;
}

bool NotificadorCajas::Mostrar(const Mensaje& m)
{
    return MostrarCaja(DuenoMensajes(), m);
}

} // namespace brovena
