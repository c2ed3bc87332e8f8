/*
 * Paints an exact-score cell as two stacked numbers from its EstadoResultado value, and repaints
 * for a handed-over state only when it differs from the current one.
 */
#include "controls/CasillasResult.h"

TCasillaResult::TCasillaResult(QWidget* Owner) : TCeldaLienzo(kAncho, kAlto, Owner) {}

void TCasillaResult::PonerEstado(const EstadoResultado& e)
{
    if (e == Estado())
        return;
    static_cast<EstadoResultado&>(*this) = e;
    Repintar();
}

void TCasillaResult::Paint()
{
    Lienzo& c = Canvas();
    c.anchoPluma = 1;
    c.estiloPluma = Lienzo::EstiloPluma::Solida;
    c.colorPluma = QColor(255, 0, 0);
    // Selected reads black on light blue, otherwise red on white.
    c.colorFuente = EstaSeleccionada() ? QColor(0, 0, 0) : QColor(255, 0, 0);
    c.colorPincel = EstaSeleccionada() ? QColor(166, 202, 240) : QColor(255, 255, 255);
    c.Rectangulo(0, 0, 13, 31);
    // Divides the 31 rows: the upper number starts at y 1 or 2, the lower one at 17.
    c.Linea(0, 15, 14, 15);
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 7;
    c.negrita = false;
    // One figure starts at x 4 and two at x 2, so 3 and 12 both look centred.
    if (LeerNumeroCasillaL() == 21)
        c.Texto(3, 1, QStringLiteral("M"));
    else
        c.Texto(LeerNumeroCasillaL() < 10 ? 4 : 2, 2, QString::number(LeerNumeroCasillaL()));
    if (LeerNumeroCasillaF() == 21)
        c.Texto(3, 17, QStringLiteral("M"));
    else
        c.Texto(LeerNumeroCasillaF() < 10 ? 4 : 2, 17, QString::number(LeerNumeroCasillaF()));
}
