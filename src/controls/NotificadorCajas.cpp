/*
 * Shows messages as modal boxes and turns the button pressed into the caller's answer. Both
 * notifier methods look up the owner window at the moment of the call, then go through the same
 * box functions.
 */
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

Respuesta PreguntarCaja(QWidget* dueno, const std::string& pregunta)
{
    CajaMensaje box(QMessageBox::Question, QString(), QString::fromStdString(pregunta),
                    QMessageBox::Yes | QMessageBox::No, dueno);
    box.setDefaultButton(QMessageBox::No);
    const bool si = box.exec() == QMessageBox::Yes;
    // Cerrada() is tested first: exec() returns a value for a closed box too, which would
    // otherwise pass for an answer.
    return box.Cerrada() ? Respuesta::Cerrada : si ? Respuesta::Si : Respuesta::No;
}

bool MostrarCaja(QWidget* dueno, const Mensaje& m)
{
    // A question closed without an answer gives false as well, since just Respuesta::Si counts
    // here.
    if (m.tipo == TipoMensaje::Pregunta)
        return PreguntarCaja(dueno, m.texto) == Respuesta::Si;
    // Errors and notices carry the stop icon.
    const QMessageBox::Icon icono =
        m.tipo == TipoMensaje::Informacion ? QMessageBox::Information : QMessageBox::Critical;
    CajaMensaje box(icono, QString(), QString::fromStdString(m.texto), QMessageBox::Ok, dueno);
    box.exec();
    return true;
}

bool NotificadorCajas::Mostrar(const Mensaje& m)
{
    return MostrarCaja(DuenoMensajes(), m);
}

Respuesta NotificadorCajas::Contestar(const std::string& pregunta)
{
    return PreguntarCaja(DuenoMensajes(), pregunta);
}

} // namespace brovena
