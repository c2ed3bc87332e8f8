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

void TCasillaNumerica::AnadirNumeroCasilla(short n)
{
    NumeroCasilla = n;
    Repintar();
}

void TCasillaNumerica::Seleccionar() { Seleccionada = true; Repintar(); }
void TCasillaNumerica::DeSeleccionar() { Seleccionada = false; Repintar(); }
void TCasillaNumerica::Atenuar() { Atenuada = true; Repintar(); }
void TCasillaNumerica::DesAtenuar() { Atenuada = false; Repintar(); }
void TCasillaNumerica::Apagar() { Apagada = true; Repintar(); }
void TCasillaNumerica::Encender() { Apagada = false; Repintar(); }
void TCasillaNumerica::Anular() { Nula = true; Repintar(); }
void TCasillaNumerica::DesAnular() { Nula = false; Repintar(); }
void TCasillaNumerica::VerSMP() { MarcaSMP = true; Repintar(); }
void TCasillaNumerica::AnularSMP() { MarcaSMP = false; Repintar(); }

void TCasillaNumerica::DesHabilitarCasilla()
{
    Seleccionada = false;
    DEShabilitar = true;
    Repintar();
}

void TCasillaNumerica::HabilitarCasilla()
{
    DEShabilitar = false;
    Repintar();
}

void TCasillaNumerica::Paint()
{
    Lienzo& c = Canvas();
    const bool anuladaSeleccionada = ESAnuladora && Seleccionada;
    c.anchoPluma = 1;
    c.estiloPluma = Lienzo::EstiloPluma::Solida;
    c.colorPluma = ((DEShabilitar || anuladaSeleccionada) && !Apagada) ? kPlata : kRojo;
    c.colorPincel = Qt::white;
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 7;
    c.negrita = false;
    c.colorFuente = (anuladaSeleccionada || DEShabilitar || Nula) ? kPlata : kRojo;
    c.Rectangulo(0, 0, 14, 14);
    if (!Nula) {
        if (MarcaSMP) {
            const QColor color = c.colorFuente;
            c.negrita = true;
            c.colorFuente = kGrisOscuro;
            c.Texto(4, 1, QStringLiteral("X"));
            c.negrita = false;
            c.colorFuente = color;
        } else if (NumeroCasilla == 20) {
            c.Texto(4, 1, QStringLiteral("X"));
        } else if (NumeroCasilla == 21) {
            c.Texto(3, 1, QStringLiteral("M"));
        } else {
            c.Texto(NumeroCasilla >= 10 ? 2 : 5, 1, QString::number(NumeroCasilla));
        }
    }
    if (Atenuada) {
        c.anchoPluma = 2;
        c.colorPluma = kGris;
        c.Linea(1, 1, 12, 12);
        c.Linea(12, 1, 1, 12);
    }
    if (Seleccionada && !ESAnuladora) {
        c.anchoPluma = 2;
        c.colorPluma = ESVirtual ? kLima : kAzul;
        c.Linea(1, 1, 12, 12);
        c.Linea(12, 1, 1, 12);
    }
    c.anchoPluma = 1;
}

void TCasillaNumerica::VerPorcent()
{
    Lienzo& c = Canvas();
    c.colorFuente = kMarino;
    c.negrita = true;
    c.colorPincel = Qt::white;
    c.Texto(2, 1, Porcentaje < 10 ? QStringLiteral("0") + QString::number(Porcentaje) : QString::number(Porcentaje));
    c.negrita = false;
    Mostrar();
}

void TCasillaNumerica::CMMouseEnter()
{
    if (ESeleccionable && !ModoSignos)
        VerPorcent();
    TCeldaLienzo::CMMouseEnter();
}

void TCasillaNumerica::CMMouseLeave()
{
    if (ESeleccionable && !ModoSignos)
        Repintar();
    TCeldaLienzo::CMMouseLeave();
}
