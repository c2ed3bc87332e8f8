/*
 * Paints a numbered box from its EstadoCasilla value and answers the pointer. The state operations
 * return whether the canvas must change, and Refrescar turns a true into a draw plus Mostrar.
 * Paint first clears the percentage flag through Pintado, while Pintar draws the flag as it
 * stands. System repaints and states handed over by a window therefore go through Pintar, so a
 * visible percentage survives them.
 */
#include "controls/CasillaNumerica.h"

namespace {
const QColor kRojo(255, 0, 0);
const QColor kPlata(192, 192, 192);
const QColor kAzul(0, 0, 255);
const QColor kLima(0, 255, 0);
const QColor kGris(128, 128, 128);
const QColor kGrisOscuro(68, 68, 68);
const QColor kMarino(0, 0, 128);
} // namespace

TCasillaNumerica::TCasillaNumerica(QWidget* Owner) : TCeldaLienzo(kLado, kLado, Owner) {}

void TCasillaNumerica::Refrescar(bool repintar)
{
    if (!repintar)
        return;
    Pintar();
    Mostrar();
}

void TCasillaNumerica::PonerEstado(const EstadoCasilla& e)
{
    if (e == Estado())
        return;
    // Assigns the value base alone; the widget, its canvas and its connections stay as they are.
    static_cast<EstadoCasilla&>(*this) = e;
    Refrescar(true);
}

void TCasillaNumerica::Paint()
{
    Pintado();
    Pintar();
}

void TCasillaNumerica::Pintar()
{
    Lienzo& c = Canvas();
    const bool seleccionada = EstaSeleccionada(), apagada = EstaApagada(), nula = EsNula();
    const bool anuladaSeleccionada = ESAnuladora && seleccionada;
    c.anchoPluma = 1;
    c.estiloPluma = Lienzo::EstiloPluma::Solida;
    // Switched off wins for the frame only: a box both disabled and switched off has a red frame
    // around a silver number.
    c.colorPluma = ((DEShabilitar || anuladaSeleccionada) && !apagada) ? kPlata : kRojo;
    c.colorPincel = Qt::white;
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 7;
    c.negrita = false;
    c.colorFuente = (anuladaSeleccionada || DEShabilitar || nula) ? kPlata : kRojo;
    c.Rectangulo(0, 0, 14, 14);
    const short numero = LeerNumeroCasilla();
    if (!nula) {
        // The SMP mark takes the place of the number, whatever it is.
        if (TieneMarcaSMP()) {
            const QColor color = c.colorFuente;
            c.negrita = true;
            c.colorFuente = kGrisOscuro;
            c.Texto(4, 1, QStringLiteral("X"));
            c.negrita = false;
            c.colorFuente = color;
        } else if (numero == 20) {
            c.Texto(4, 1, QStringLiteral("X"));
        } else if (numero == 21) {
            c.Texto(3, 1, QStringLiteral("M"));
        } else {
            // One figure starts further right to look centred: 7 goes at x 5, 12 at x 2.
            c.Texto(numero >= 10 ? 2 : 5, 1, QString::number(numero));
        }
    }
    if (EstaAtenuada()) {
        c.anchoPluma = 2;
        c.colorPluma = kGris;
        c.Linea(1, 1, 12, 12);
        c.Linea(12, 1, 1, 12);
    }
    // Drawn after the grey cross on the same lines, so a box both attenuated and selected shows
    // the selection colour. An annulling box gets no cross; its selection shows in silver.
    if (seleccionada && !ESAnuladora) {
        c.anchoPluma = 2;
        c.colorPluma = ESVirtual ? kLima : kAzul;
        c.Linea(1, 1, 12, 12);
        c.Linea(12, 1, 1, 12);
    }
    c.anchoPluma = 1;
    if (PorcentajeDibujado())
        PintarPorcentaje();
}

void TCasillaNumerica::VerPorcent()
{
    EstadoCasilla::VerPorcent();
    PintarPorcentaje();
    Mostrar();
}

void TCasillaNumerica::PintarPorcentaje()
{
    Lienzo& c = Canvas();
    const short p = LeerPorcentaje();
    c.colorFuente = kMarino;
    c.negrita = true;
    // A pixel between the figures, which touch otherwise ("00" read as one).
    c.espaciado = 1;
    c.colorPincel = Qt::white;
    // Padded to two figures: 7 reads "07", 45 stays "45".
    c.Texto(2, 1, p < 10 ? QStringLiteral("0") + QString::number(p) : QString::number(p));
    c.negrita = false;
    c.espaciado = 0;
}

void TCasillaNumerica::CMMouseEnter()
{
    // Entrar has already set the percentage flag, so only the figures are drawn, over the canvas
    // as it was.
    if (!EstadoAjeno() && EstadoCasilla::Entrar()) {
        PintarPorcentaje();
        Mostrar();
    }
    TCeldaLienzo::CMMouseEnter();
}

void TCasillaNumerica::CMMouseLeave()
{
    // Salir is false for a box that is not selectable or is in sign mode, and then nothing is
    // redrawn.
    if (!EstadoAjeno())
        Refrescar(EstadoCasilla::Salir());
    TCeldaLienzo::CMMouseLeave();
}
