// TFImpresion: what its controls do, saving, leaving and printing.
#include "scrutiny/Impresion.h"

#include "scrutiny/Avisos.h"
#include "controls/Gancho.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace brovena {

void TFImpresion::Avisar(TipoMensaje tipo, const std::string& texto)
{
    AvisarVentana(this, Mensajes, tipo, texto);
}

void TFImpresion::FormActivate()
{
    // The editor's click filter must not swallow this window's clicks.
    QuitarGanchoAplicacion();
    CBText->setMaxVisibleItems(6);
}

void TFImpresion::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TFImpresion::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QDialog::changeEvent(e);
}

bool TFImpresion::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (auto* b = qobject_cast<QPushButton*>(o)) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                b->click();
                return true;
            }
            return false;
        }
        if (o == EInic || o == EFin) {
            const QString t = k->text();
            char c = 0;
            if (k->key() == Qt::Key_Backspace)
                c = 8;
            else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                c = 13;
            else if (t.size() == 1 && t[0].unicode() < 128)
                c = char(t[0].unicode());
            else if (t.isEmpty())
                return false; // arrows, Delete and the like
            if (!Rango.AceptarTecla(static_cast<QLineEdit*>(o)->text().toStdString(), c))
                return true;
            return false;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease && (o == EInic || o == EFin)) {
        Rango.ClicCaja();
        MostrarRango();
    }
    return QDialog::eventFilter(o, e);
}

void TFImpresion::UpDownClick(Caja caja, bool arriba)
{
    QLineEdit* e = cajas_[std::size_t(caja)];
    bool ok = false;
    const int v = e->text().toInt(&ok);
    if (!ok) {
        Avisar(TipoMensaje::Error, "'" + e->text().toStdString() + "' no es un valor entero valido..");
        return;
    }
    for (const Flecha& f : kFlechas)
        if (f.caja == caja)
            e->setText(QString::number(PasoFlecha(v, arriba, f)));
}

void TFImpresion::RBApaisadaClick()
{
    if (!rellenando_)
        Calibracion.Orientacion = 0;
}

void TFImpresion::RBVerticalClick()
{
    Calibracion.Orientacion = 1;
}

void TFImpresion::CBPrintersSelect(int indice)
{
    PonerImpresoraActual(indice - 1);
}

void TFImpresion::RActvClick()
{
    Rango.ClicActiva();
    MostrarRango();
}

void TFImpresion::RTodasClick()
{
    Rango.ClicTodas();
    MostrarRango();
}

void TFImpresion::CambioPaginas()
{
    if (rellenando_)
        return;
    Rango.Cambio(EInic->text().toStdString(), EFin->text().toStdString());
    MostrarRango();
}

bool TFImpresion::AplicarCalibracion()
{
    std::array<std::string, kCajas> textos;
    for (int i = 0; i < kCajas; ++i)
        textos[std::size_t(i)] = cajas_[std::size_t(i)]->text().toStdString();
    std::string error;
    if (!TomarCajas(variante_, textos, CBText->currentIndex(), Calibracion, &error)) {
        Avisar(TipoMensaje::Error, error);
        return false;
    }
    return true;
}

void TFImpresion::BtAplicarClick()
{
    if (!AplicarCalibracion())
        return;
    if (!GuardarCalibracion(Calibracion, variante_.Quiniela()))
        Avisar(TipoMensaje::Error, "No se ha podido guardar la calibracion..");
}

void TFImpresion::SalirClick()
{
    QuitarGanchoAplicacion();
    solicitud_.marcas = nullptr;
    solicitud_.marcasQG = nullptr;
    done(1);
}

bool TFImpresion::Imprimir(bool calibracion)
{
    if (!AplicarCalibracion())
        return false;
    if (Impresoras().Nombres().empty()) {
        Avisar(TipoMensaje::Error, "Niguna Impresora disponible");
        return false;
    }
    const int puntos = PuntosLetra(Calibracion.TamanoLetra);
    const bool apaisada = Calibracion.Orientacion == 1;
    // One job of the pages primera to ultima. A user who gave up choosing the
    // PDF file has nothing to be told.
    bool renunciada = false;
    auto trabajo = [&](std::int32_t primera, std::int32_t ultima) {
        std::unique_ptr<QPrinter> p = Impresoras().Crear(ImpresoraActual(), calibracion ? "Calibracion" : "Boletos");
        if (!p) {
            renunciada = Impresoras().Renunciada();
            return false;
        }
        Letra = MedirX(*p, puntos);
        std::vector<std::vector<PuntoMarca>> paginas;
        for (std::int32_t k = primera; k <= ultima; ++k)
            paginas.push_back(MarcasPagina(solicitud_, Calibracion, Letra.ancho, Letra.alto, k, calibracion));
        return ImprimirMarcas(*p, puntos, apaisada, paginas);
    };
    if (calibracion) {
        if (!trabajo(1, 1)) {
            if (!renunciada)
                Avisar(TipoMensaje::Error, "La Impresora no esta disponible");
            return false;
        }
        return true;
    }
    if (!Rango.Pendiente())
        return true;
    const std::string faltan = CasillasInexistentes(solicitud_);
    if (!faltan.empty())
        Avisar(TipoMensaje::Informacion, faltan);
    // A file takes every page in one job; a printer one ticket a job.
    const bool uno = Impresoras().UnTrabajo(ImpresoraActual());
    while (Rango.Pendiente()) {
        if (!trabajo(Rango.Primera, uno ? Rango.Ultima : Rango.Primera)) {
            if (!renunciada)
                Avisar(TipoMensaje::Error, "Se ha producido un problema al imprimir");
            return false;
        }
        do
            Rango.PaginaImpresa();
        while (uno && Rango.Pendiente());
    }
    return true;
}

void TFImpresion::BtImprimirClick()
{
    Imprimir(false);
}

void TFImpresion::BtCalibrarClick()
{
    Imprimir(true);
}

} // namespace brovena
