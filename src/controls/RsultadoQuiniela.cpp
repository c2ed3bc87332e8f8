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
const int kXPorcent[3] = {4, 21, 39};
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

void TRsultadoQuiniela::Alternar(bool& signo, bool& otro1, bool& otro2)
{
    if (SoloVerResult)
        return;
    if (signo) {
        signo = false;
        --NumResultados;
        Completo = false;
        NuevoResultado = false;
    } else {
        signo = true;
        if (ResultadoSelecionables == TResultados::SoloUno && NumResultados != 0) {
            otro1 = false; // the new sign replaces the old one
            otro2 = false;
        } else {
            ++NumResultados;
            NuevoResultado = true;
        }
        if (NumResultados == 3 || (NumResultados == 1 && ResultadoSelecionables == TResultados::SoloUno))
            Completo = true;
    }
    Repintar();
}

void TRsultadoQuiniela::ResultUno() { Alternar(SignoUno, SignoEquis, SignoDos); }
void TRsultadoQuiniela::ResultEquis() { Alternar(SignoEquis, SignoUno, SignoDos); }
void TRsultadoQuiniela::ResultDos() { Alternar(SignoDos, SignoUno, SignoEquis); }

void TRsultadoQuiniela::Asignar(bool& signo)
{
    signo = true;
    ++NumResultados;
    Repintar();
}

void TRsultadoQuiniela::Eliminar(bool& signo)
{
    signo = false;
    --NumResultados;
    Completo = false;
    NuevoResultado = false;
    Repintar();
}

void TRsultadoQuiniela::AsignarUno() { Asignar(SignoUno); }
void TRsultadoQuiniela::AsignarEquis() { Asignar(SignoEquis); }
void TRsultadoQuiniela::AsignarDos() { Asignar(SignoDos); }
void TRsultadoQuiniela::EliminaResultadoUno() { Eliminar(SignoUno); }
void TRsultadoQuiniela::EliminaResultadoEquis() { Eliminar(SignoEquis); }
void TRsultadoQuiniela::EliminaResultadoDos() { Eliminar(SignoDos); }

void TRsultadoQuiniela::SeleccionablesUno()
{
    ResultadoSelecionables = TResultados::SoloUno;
}

void TRsultadoQuiniela::SeleccionablesTodos()
{
    ResultadoSelecionables = TResultados::Todos;
    Completo = false;
}

void TRsultadoQuiniela::RestaurarC()
{
    SignoUno = SignoEquis = SignoDos = false;
    NumResultados = 0;
    Completo = false;
    EsCursorPincel = true;
    Inhabilitada = false;
    Repintar();
}

void TRsultadoQuiniela::AsignarPPorcent(int p1, int pX, int p2)
{
    PorcentUno = std::int8_t(p1);
    PorcentEquis = std::int8_t(pX);
    PorcentDos = std::int8_t(p2);
    const int a = PorcentUno, b = PorcentEquis, c = PorcentDos;
    if (a == 0 && b == 0 && c == 0)
        SignoProbable = 0;
    else if (a >= b && a >= c)
        SignoProbable = 1; // ties with 1 go to 1
    else if (b >= c)
        SignoProbable = 2; // a tie between X and 2 goes to X
    else
        SignoProbable = 3;
}

void TRsultadoQuiniela::VerSMP(char c)
{
    SignoSugerido = c != 0 ? std::uint8_t(c) : SignoProbable;
    Repintar();
}

void TRsultadoQuiniela::AnularSMP()
{
    SignoSugerido = 0;
    Repintar();
}

void TRsultadoQuiniela::Inhabilitar()
{
    Inhabilitada = true;
    SignoUno = SignoEquis = SignoDos = false;
    NumResultados = 0;
    SoloVerResult = true;
    Repintar();
}

void TRsultadoQuiniela::Habilitar()
{
    Inhabilitada = false;
    Repintar();
}

void TRsultadoQuiniela::MostrarSignos()
{
    RepintarSignos = true;
    Repintar();
}

void TRsultadoQuiniela::Paint()
{
    Lienzo& c = Canvas();
    c.anchoPluma = 3;
    c.estiloPluma = Lienzo::EstiloPluma::Solida;
    c.colorPluma = Inhabilitada ? kPlata : kRojo;
    c.colorPincel = Qt::white;
    c.Rectangulo(1, 1, 53, 17);
    c.Linea(18, 0, 18, 16);
    c.Linea(35, 0, 35, 16);
    if (!EsCursorPincel && !RepintarSignos)
        return;

    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 8;
    const bool elegido[3] = {SignoUno, SignoEquis, SignoDos};
    if (SignoSugerido >= 1 && SignoSugerido <= 3 && !elegido[SignoSugerido - 1]) {
        c.negrita = true;
        c.colorFuente = kGrisOscuro;
        c.Texto(kXCaja[SignoSugerido - 1], 2, QStringLiteral("X"));
        c.negrita = false;
    }
    for (int k = 0; k < 3; ++k) {
        if (elegido[k]) {
            c.negrita = true;
            c.colorFuente = ESVirtual ? kLima : kAzul;
            c.Texto(kXCaja[k], 2, QStringLiteral("X"));
            c.negrita = false;
        } else if (SignoSugerido != k + 1) {
            c.negrita = false;
            c.colorFuente = Inhabilitada ? kPlata : kRojo;
            c.Texto(kXCaja[k], 2, QString::fromLatin1(kEtiqueta[k]));
        }
    }
    RepintarSignos = false;
}

void TRsultadoQuiniela::MostrarPorcentajes()
{
    Lienzo& c = Canvas();
    c.fuente = QStringLiteral("Liberation Sans");
    c.tamanoFuente = 8;
    c.negrita = true;
    c.colorFuente = kMarino;
    c.colorPincel = Qt::white;
    const int p[3] = {PorcentUno, PorcentEquis, PorcentDos};
    for (int k = 0; k < 3; ++k)
        c.Texto(kXPorcent[k], 2, DosCifras(p[k]));
    c.negrita = false;
    Mostrar();
}

void TRsultadoQuiniela::CMMouseEnter()
{
    if (!SoloVerResult && !EsCursorPincel)
        MostrarPorcentajes();
    TCeldaLienzo::CMMouseEnter();
}

void TRsultadoQuiniela::CMMouseLeave()
{
    if (!SoloVerResult && !EsCursorPincel)
        MostrarSignos();
    TCeldaLienzo::CMMouseLeave();
}
