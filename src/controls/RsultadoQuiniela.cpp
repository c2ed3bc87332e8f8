#include "controls/RsultadoQuiniela.h"

#include <QMouseEvent>

namespace {
const QColor kRojo(255, 0, 0);
const QColor kPlata(192, 192, 192);
const QColor kAzul(0, 0, 255);
const QColor kLima(0, 255, 0);
const QColor kGrisOscuro(100, 100, 100);
const QColor kMarino(0, 0, 128);
const int kXCaja[3] = {8, 25, 42};
// The percentages stand a pixel apart figure by figure: the small bold
// figures without antialiasing touch otherwise, and "00" reads as one wide
// "0". So spread, two figures take 13 of a box's 14 pixels: the last box's
// starts at 38, clear of the frame. A 100 is wider than any box: in smaller
// figures, centred on its box, it covers a part of each line beside it and
// leaves the rest of them red between it and the texts of the boxes beside.
const int kXPorcent[3] = {4, 21, 38};
const int kXCien[3] = {1, 18, 35};
constexpr int kEspacioCifras = 1;
const char* const kEtiqueta[3] = {"1", "X", "2"};

QString DosCifras(int v)
{
    return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}
} // namespace

TRsultadoQuiniela::TRsultadoQuiniela(QWidget* Owner) : TCeldaLienzo(kAncho, kAlto, Owner) {}

void TRsultadoQuiniela::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::RightButton)
        TCeldaLienzo::mousePressEvent(e);
}

void TRsultadoQuiniela::Refrescar(bool repintar)
{
    if (!repintar)
        return;
    Pintar();
    Mostrar();
}

void TRsultadoQuiniela::PonerEstado(const EstadoSigno& e)
{
    if (e == Estado())
        return;
    static_cast<EstadoSigno&>(*this) = e;
    Refrescar(true);
}

void TRsultadoQuiniela::Paint()
{
    Pintado();
    Pintar();
}

void TRsultadoQuiniela::Pintar()
{
    Lienzo& c = Canvas();
    c.anchoPluma = 3;
    c.estiloPluma = Lienzo::EstiloPluma::Solida;
    const bool inhabilitada = EstaInhabilitada();
    c.colorPluma = inhabilitada ? kPlata : kRojo;
    c.colorPincel = Qt::white;
    c.Rectangulo(1, 1, 53, 17);
    c.Linea(18, 0, 18, 16);
    c.Linea(35, 0, 35, 16);
    if (SignosDibujados())
        PintarSignos();
    if (PorcentajesDibujados())
        PintarPorcentajes();
}

void TRsultadoQuiniela::PintarSignos()
{
    Lienzo& c = Canvas();
    const bool inhabilitada = EstaInhabilitada();
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 8;
    const bool elegido[3] = {SiUno(), SiEquis(), SiDos()};
    const int sugerido = LeerSignoSugerido();
    if (sugerido >= 1 && sugerido <= 3 && !elegido[sugerido - 1]) {
        c.negrita = true;
        c.colorFuente = kGrisOscuro;
        c.Texto(kXCaja[sugerido - 1], 2, QStringLiteral("X"));
        c.negrita = false;
    }
    for (int k = 0; k < 3; ++k) {
        if (elegido[k]) {
            c.negrita = true;
            c.colorFuente = ESVirtual ? kLima : kAzul;
            c.Texto(kXCaja[k], 2, QStringLiteral("X"));
            c.negrita = false;
        } else if (sugerido != k + 1) {
            c.negrita = false;
            c.colorFuente = inhabilitada ? kPlata : kRojo;
            c.Texto(kXCaja[k], 2, QString::fromLatin1(kEtiqueta[k]));
        }
    }
}

void TRsultadoQuiniela::MostrarPorcentajes()
{
    EstadoSigno::MostrarPorcentajes();
    PintarPorcentajes();
    Mostrar();
}

void TRsultadoQuiniela::PintarPorcentajes()
{
    Lienzo& c = Canvas();
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 8;
    c.negrita = true;
    c.espaciado = kEspacioCifras;
    c.colorFuente = kMarino;
    c.colorPincel = Qt::white;
    const int p[3] = {LeerPorcentUno(), LeerPorcentEquis(), LeerPorcentDos()};
    for (int k = 0; k < 3; ++k) {
        const QString t = DosCifras(p[k]);
        c.tamanoFuente = t.size() > 2 ? 7 : 8;
        c.Texto(t.size() > 2 ? kXCien[k] : kXPorcent[k], t.size() > 2 ? 3 : 2, t);
    }
    c.tamanoFuente = 8;
    c.negrita = false;
    c.espaciado = 0;
}

void TRsultadoQuiniela::CMMouseEnter()
{
    if (!EstadoAjeno() && EstadoSigno::Entrar()) {
        PintarPorcentajes();
        Mostrar();
    }
    TCeldaLienzo::CMMouseEnter();
}

void TRsultadoQuiniela::CMMouseLeave()
{
    if (!EstadoAjeno())
        Refrescar(EstadoSigno::Salir());
    TCeldaLienzo::CMMouseLeave();
}
