// The multi-purpose dialog's sign-up of a community user name, or its change.
#include "app/Comodin.h"
#include "app/ComodinPiezas.h"

#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace brovena {
using namespace comodin;

// Asks for a community user name, registers it with the service and stores it in the settings. An
// empty usuario makes the dialog a sign-up, which also asks for an email; otherwise it is a
// rename. Alta keeps that choice for NUsuarKeyUp, which decides when Registrar is enabled, and for
// TorClick, which builds the request. The dialog closes with mrOk only after the service has
// accepted the name; a refusal or a missing answer leaves it open.
TFComodin::TFComodin(QWidget* owner, const std::string& usuario, int left, int top) : QDialog(owner)
{
    Construir();
    Alta = usuario.empty();
    Situar(*this, left, top);
    // The background frames the whole dialog, as in every other use: at 270
    // high the buttons at 260 and 266 and the rows below 253 crossed its
    // bottom line.
    SFondo->setGeometry(0, 0, 440, 296);
    STitle->setGeometry(0, 0, 440, STitle->height());
    LTitle->setText(Alta ? QStringLiteral("Alta Nuevo Usuario")
                         : Q("Modificar " + usuario + " como nombre de Usuario"));
    LTitle->adjustSize();
    STitle->show();
    LTitle->show();
    LTitle->raise();
    BtCancelar->move(75, 260);
    BtCancelar->show();
    BtAsignar->move(280, 260);
    BtAsignar->setText(QStringLiteral("Registrar"));
    BtAsignar->show();
    // Both fields start empty, so Registrar stays disabled until NUsuarKeyUp finds the required
    // text.
    BtAsignar->setEnabled(false);
    connect(BtAsignar, &QPushButton::clicked, this, [this] { TorClick(); });
    // TorClick sends this as the name to be replaced; it is empty in a sign-up.
    NombreAnterior = usuario;

    auto rotulo = [this](const QString& texto, int x, int y) {
        QLabel* l = Etiqueta(this, QString(), texto, x, y, false, 12);
        Colorear(l, Qt::black);
        l->show();
    };
    rotulo(Alta ? QStringLiteral("Nombre :") : QStringLiteral("Nuevo Nombre :"), 22, 50);
    NUsuar = new QLineEdit(this);
    NUsuar->setObjectName(QStringLiteral("NUsuar"));
    NUsuar->setGeometry(Alta ? 105 : 160, 51, 190, 21);
    NUsuar->setMaxLength(20);
    NUsuar->installEventFilter(this);
    if (Alta) {
        rotulo(QStringLiteral("Email :"), 22, 90);
        NEmail = new QLineEdit(this);
        NEmail->setObjectName(QStringLiteral("NEmail"));
        NEmail->setGeometry(105, 89, 300, 21);
        NEmail->setMaxLength(35);
        NEmail->installEventFilter(this);
    }
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImgLogo"));
    // A rename has no email row, so the logo stands 20 px higher.
    logo->setGeometry(128, Alta ? 135 : 115, 169, 104);
    CargarImagen(logo, RutaPrograma("Img/Logo.bmp"), true);
}

void TFComodin::reject()
{
    // NUsuar is created only by the sign-up and rename constructor, so it tells this use from the
    // others, where Escape does nothing.
    if (NUsuar)
        BtCancelarClick();
}

void TFComodin::NUsuarKeyUp()
{
    const bool nombre = NUsuar && !NUsuar->text().isEmpty();
    // A rename has no NEmail and passes this test at once. Only emptiness is checked, not the form
    // of the address.
    const bool email = !Alta || (NEmail && !NEmail->text().isEmpty());
    BtAsignar->setEnabled(nombre && email);
}

void TFComodin::TorClick()
{
    if (!HayConexion()) {
        Aviso("Parece que el Pc no esta conectado a internet..");
        QApplication::restoreOverrideCursor();
        ClicsPermitidos = true;
        return;
    }
    if (!HayServicioWeb()) {
        // No web host to register with: the dialog stays, the name typed.
        Aviso(kSinServicio);
        QApplication::restoreOverrideCursor();
        ClicsPermitidos = true;
        return;
    }
    const std::string nombre = NUsuar ? NUsuar->text().toStdString() : std::string();
    if (nombre.empty())
        return;
    // Set before the answer is known, so a value here does not prove that the name was registered;
    // the mrOk result does.
    NombreNuevo = nombre;
    const std::string email = Alta && NEmail ? NEmail->text().toStdString() : std::string();
    // Name and email travel as one text: "Pepe" and "abc" give "Pepe-abc". The field limits keep
    // it within 20 + 1 + 35 = 56 characters. A rename sends it empty.
    EmailEnvio = Alta ? NombreNuevo + "-" + email : std::string();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RespuestaRegistro r = PedirRegistro(NombreNuevo, EmailEnvio, NombreAnterior);
    // Restored before the answer is examined, so the messages below appear without the hourglass.
    QApplication::restoreOverrideCursor();
    if (r == RespuestaRegistro::Rechazado) {
        Aviso("Ese Nombre de Usuario ya esta asignado. Elija otro.", "AVISO");
        return;
    }
    if (r == RespuestaRegistro::SinRespuesta) {
        // The service did not answer: the name is not registered, so it is not
        // kept as if it were; the user can try again.
        Aviso("Se ha producido un error en la conexion..");
        return;
    }
    {
        Registro reg(true);
        if (reg.Abierto()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ClicsPermitidos = false;
            reg.EscribirCadena("NUsuario", NombreNuevo);
            reg.Sincronizar();
            QApplication::restoreOverrideCursor();
            ClicsPermitidos = true;
        }
    }
    Cerrar(mrOk);
}

} // namespace brovena
