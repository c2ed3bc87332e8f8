// TFImpresion: what its controls do, saving, leaving and printing.
#include "scrutiny/Impresion.h"

#include "scrutiny/AvanceImpresion.h"
#include "scrutiny/Avisos.h"
#include "platform/Formatos.h"
#include "controls/Gancho.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace brovena {

// The result matters for a question, where false means not to go on; the calls that only inform
// ignore it.
bool TFImpresion::Avisar(TipoMensaje tipo, const std::string& texto)
{
    return AvisarVentana(this, Mensajes, tipo, texto);
}

// Runs when the window is shown and again whenever it becomes the active one.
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
    // The same event also comes when the window loses the activation, which must not count.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QDialog::changeEvent(e);
}

// Watches the four buttons and the two page boxes. Returning true swallows the event; false lets
// it reach the control.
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
            // Translates the key to the character AceptarTecla judges: 8 for Backspace, 13 for
            // Enter, otherwise the ASCII character typed. Text outside ASCII, such as an accented
            // letter, stays 0 and is judged as that.
            char c = 0;
            if (k->key() == Qt::Key_Backspace)
                c = 8;
            else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                c = 13;
            else if (t.size() == 1 && t[0].unicode() < 128)
                c = char(t[0].unicode());
            else if (t.isEmpty())
                return false; // arrows, Delete and the like
            // The text is the one before the key takes effect. A refused key stops here and never
            // changes the box.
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

// Changes the text of the box and nothing else; Calibracion gets the value when AplicarCalibracion
// reads the boxes. An empty box is no number either, so it gives the message.
void TFImpresion::UpDownClick(Caja caja, bool arriba)
{
    QLineEdit* e = cajas_[std::size_t(caja)];
    bool ok = false;
    const int v = e->text().toInt(&ok);
    if (!ok) {
        Avisar(TipoMensaje::Error, "'" + e->text().toStdString() + "' no es un valor entero valido..");
        return;
    }
    // The row of kFlechas that belongs to the box governs its step.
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
    // Item 0 is the repeated name, so item 3 is place 2 in the list.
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

// Rango interprets both texts and MostrarRango then shows what it made of them.
void TFImpresion::CambioPaginas()
{
    if (rellenando_)
        return;
    Rango.Cambio(EInic->text().toStdString(), EFin->text().toStdString());
    MostrarRango();
}

// Reads all the boxes in one go, and the letter size by its position in the list, so Calibracion
// matches the screen before it is saved or printed.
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

// This is where the calibration is written to disk; printing applies the boxes but does not save
// them.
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
    // These marks are not owned by the window, so the pointers are dropped before done gives
    // control back to the caller.
    solicitud_.marcas = nullptr;
    solicitud_.marcasQG = nullptr;
    done(1);
}

// The common path of both print buttons. A calibration is one page and neither reads nor advances
// Rango. False means that something failed or the user gave up or stopped.
bool TFImpresion::Imprimir(bool calibracion)
{
    if (!AplicarCalibracion())
        return false;
    if (Impresoras().Nombres().empty()) {
        Avisar(TipoMensaje::Error, "Niguna Impresora disponible");
        return false;
    }
    using Fin = ResultadoImpresion::Fin;
    const int puntos = PuntosLetra(Calibracion.TamanoLetra);
    const bool apaisada = Calibracion.Orientacion == 1;
    // ImprimirPaginas calls this for a page once the letter is measured on the real printer, as
    // the marks depend on its width and height. The last measure is left in Letra.
    auto marcas = [&](std::int32_t pagina, const MedidaLetra& letra) {
        Letra = letra;
        return MarcasPagina(solicitud_, Calibracion, letra.ancho, letra.alto, pagina, calibracion);
    };
    // A user who gave up choosing the PDF file has nothing to be told.
    if (calibracion) {
        const ResultadoImpresion r =
            ImprimirPaginas(Impresoras(), ImpresoraActual(), "Calibracion", puntos, apaisada, 1, 1, marcas);
        if (r.fin == Fin::Fallida)
            Avisar(TipoMensaje::Error, "La Impresora no esta disponible");
        return r.fin == Fin::Hecha;
    }
    if (!Rango.Pendiente())
        return true;
    // This only informs; the print goes on afterwards.
    const std::string faltan = CasillasInexistentes(solicitud_);
    if (!faltan.empty())
        Avisar(TipoMensaje::Informacion, faltan);
    // Many pages are asked about first, and printed with their progress and
    // a stop; each page's marks are made as it is printed.
    const std::int32_t paginas = Rango.Ultima - Rango.Primera + 1;
    // Pages 5 to 14 are 10 and go straight out; 5 to 15 are 11 and are asked about.
    const bool muchas = paginas > kPaginasSinPregunta;
    if (muchas && !Avisar(TipoMensaje::Pregunta, "Se van a imprimir " + TextoMiles(paginas, 0) + " paginas.."))
        return false;
    std::unique_ptr<TFAvanceImpresion> avance;
    AvanceImpresion seguir;
    if (muchas)
        seguir = [&](std::int32_t hechas, std::int32_t total) {
            // Made at the first call, which comes after the printer has been obtained, so the
            // progress window does not cover the choice of a file.
            if (!avance)
                avance = std::make_unique<TFAvanceImpresion>(this, total);
            // Counts the page about to be printed: with none done it shows page 1.
            return avance->Pagina(hechas + 1);
        };
    // If 7 pages of 1 to 20 go out before a stop, impresas is 7 and Primera moves on to 8.
    const ResultadoImpresion r = ImprimirPaginas(Impresoras(), ImpresoraActual(), "Boletos", puntos, apaisada,
                                                 Rango.Primera, Rango.Ultima, marcas, seguir);
    // The progress window goes before a message about the result can appear.
    avance.reset();
    // The pages that went out are done; a later Imprimir goes on from the
    // first that did not.
    Rango.Primera += r.impresas;
    if (r.fin == Fin::Fallida)
        Avisar(TipoMensaje::Error, "Se ha producido un problema al imprimir");
    return r.fin == Fin::Hecha;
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
