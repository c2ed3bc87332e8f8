#include "controls/CasillasResult.h"

TCasillaResult::TCasillaResult(QWidget* Owner) : TCeldaLienzo(kAncho, kAlto, Owner) {}

void TCasillaResult::AnadirNumeroCasillaL(short n)
{
    NumeroCasillaL = n;
    Repintar();
}

void TCasillaResult::AnadirNumeroCasillaF(short n)
{
    NumeroCasillaF = n;
    Repintar();
}

void TCasillaResult::Seleccionar() { Seleccionada = true; Repintar(); }
void TCasillaResult::DeSeleccionar() { Seleccionada = false; Repintar(); }

void TCasillaResult::Paint()
{
    Lienzo& c = Canvas();
    c.anchoPluma = 1;
    c.estiloPluma = Lienzo::EstiloPluma::Solida;
    c.colorPluma = QColor(255, 0, 0);
    c.colorFuente = Seleccionada ? QColor(0, 0, 0) : QColor(255, 0, 0);
    c.colorPincel = Seleccionada ? QColor(166, 202, 240) : QColor(255, 255, 255);
    c.Rectangulo(0, 0, 13, 31);
    c.Linea(0, 15, 14, 15);
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 7;
    c.negrita = false;
    if (NumeroCasillaL == 21)
        c.Texto(3, 1, QStringLiteral("M"));
    else
        c.Texto(NumeroCasillaL < 10 ? 4 : 2, 2, QString::number(NumeroCasillaL));
    if (NumeroCasillaF == 21)
        c.Texto(3, 17, QStringLiteral("M"));
    else
        c.Texto(NumeroCasillaF < 10 ? 4 : 2, 17, QString::number(NumeroCasillaF));
}
