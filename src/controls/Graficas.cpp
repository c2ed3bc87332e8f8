// The chart component: kinds and layouts, data setters, the base chart, the
// clearing operations and the frame and block primitives.
#include "controls/Graficas.h"

#include "controls/UltimaEntrada.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
// Colours are 0x00BBGGRR, blue in the high byte: kSalmon 0x7DA8FF is red 255, green 168, blue 125.
// They go through ColorBGR before they reach the canvas.
constexpr std::uint32_t kRojo = 0x0000FF;
constexpr std::uint32_t kMarino = 0x800000;
constexpr std::uint32_t kPlata = 0xC0C0C0;
constexpr std::uint32_t kVerdeAzul = 0x808000;
constexpr std::uint32_t kSalmon = 0x7DA8FF;
constexpr std::uint32_t kNegro = 0x000000;
} // namespace

// The canvas takes its size here, once; resizing the chart later does not enlarge it, which is why
// TipoGrafico makes a new image. Mouse tracking delivers moves with no button held, as the
// read-out needs. The opaque attribute spares Qt the background fill, since paintEvent covers the
// widget with the image.
TImagenGrafica::TImagenGrafica(TGraficas* grafica, int ancho, int alto)
    : QWidget(grafica), grafica_(grafica), lienzo_(ancho, alto, ColorCaraBoton())
{
    setObjectName(QStringLiteral("Grafica"));
    setGeometry(0, 0, ancho, alto);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImagenGrafica::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, lienzo_.Imagen());
}

// The image stands at (0, 0) of the chart, so its coordinates serve as the chart's without
// conversion. The event stays accepted and does not go on to TGraficas::mouseMoveEvent: moves over
// the image drive the read-out and do not emit OnMouseMove.
void TImagenGrafica::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    grafica_->MoveRaton(e->modifiers(), p.x(), p.y());
}

TFormaRect::TFormaRect(QWidget* padre) : QWidget(padre) {}

// Fills everything with the pen colour, then all but a one-pixel border with the brush colour. At
// two pixels or less in either direction there is no inside left, and the pen colour covers it
// all.
void TFormaRect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colorPluma);
    if (width() > 2 && height() > 2)
        p.fillRect(1, 1, width() - 2, height() - 2, colorPincel);
}

// A new chart has neither image nor timer: until TipoGrafico is called Canvas() gives null, and
// the drawing operations here that check it return without painting.
TGraficas::TGraficas(QWidget* Owner) : QWidget(Owner)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorCaraBoton());
    setPalette(pal);
    resize(51, 51);
    setMouseTracking(true);
    brovena::VigilarEntrada();
}

// The read-out's parts are held by QPointer, which turns null when its object dies, so a part
// already destroyed along with its parent is not deleted twice. Timer and Grafica are plain
// pointers and are cleared by hand.
TGraficas::~TGraficas()
{
    delete Label.data();
    delete Shape.data();
    delete PanelInf.data();
    delete Timer;
    Timer = nullptr;
    delete Grafica;
    Grafica = nullptr;
}

QImage TGraficas::Imagen() const
{
    return Grafica ? Grafica->Imagen() : QImage();
}

// Null before the kind is set. The public drawing methods check it; Marca and LineasSuelo do not,
// so their callers must have checked first.
Lienzo* TGraficas::Canvas()
{
    return Grafica ? &Grafica->Canvas() : nullptr;
}

void TGraficas::Refrescar()
{
    if (Grafica)
        Grafica->update();
}

// Sets the widget's size and the layout the drawing methods read, but leaves the image as it is.
// ProfX and ProfY are stored in 8 bits, so depths must stay below 128.
void TGraficas::Disponer(int ancho, int alto, int origenX, int origenY, int finX, int finY, int profX, int profY)
{
    resize(ancho, alto);
    OrigenX = origenX;
    OrigenY = origenY;
    FinX = finX;
    FinY = finY;
    ProfX = std::int8_t(profX);
    ProfY = std::int8_t(profY);
}

// Comodin passes the current origin and ends back to Disponer, so only its size and depths change;
// the other kinds replace the whole layout.
void TGraficas::TipoGrafico(TiposGraf kind)
{
    TipoGrafica = kind;
    switch (kind) {
    case Comodin:
        Disponer(50, 50, OrigenX, OrigenY, FinX, FinY, 10, 9);
        break;
    case DatEquipo:
        Disponer(330, 252, 40, 230, 310, 6, 6, 5);
        break;
    case NumSignos:
        Disponer(740, 294, 30, 274, 710, 14, 10, 9);
        break;
    case DatEquipoT:
        Disponer(870, 306, 30, 274, 850, 6, 10, 9);
        break;
    default:
        Disponer(730, 294, 30, 274, 700, 14, 10, 9);
        break;
    }

    // A second call reuses the timer and gives the chart a new image.
    if (!Timer) {
        Timer = new QTimer(this);
        Timer->setInterval(100);
        connect(Timer, &QTimer::timeout, this, &TGraficas::TimerTimer);
    }
    Timer->start();
    // The layout must be set by now, because the image takes the chart's width and height.
    // Everything drawn before is lost with the old image. A child made after its parent is visible
    // stays hidden until show(), and lower() puts it beneath the chart's other children.
    delete Grafica;
    Grafica = new TImagenGrafica(this, width(), height());
    Grafica->lower();
    Grafica->show();
    LimpiarGrafica();
}

// The columns are the signs 1, X and 2, in that order. The row goes from 0 to 14; the test for
// negatives matters because char may be signed.
void TGraficas::AsignaCantSig(char i, short uno, short equis, short dos)
{
    if (i < 0 || i > 14)
        return;
    CantidadSignos[int(i)][0] = uno;
    CantidadSignos[int(i)][1] = equis;
    CantidadSignos[int(i)][2] = dos;
}

void TGraficas::AsigNumElemnt(char i, short n)
{
    if (i < 0 || i > 14)
        return;
    NumElementos[int(i)] = n;
}

void TGraficas::AsigNomFig(short i, const std::string& nombre)
{
    if (i < 0 || i > 9)
        return;
    NombresFiguras[i] = nombre;
}

// The flag has to change before GraficaBase runs, as the axis and floor colours and the choice of
// drawing the X axis depend on it.
void TGraficas::Activada()
{
    EsAnulada = false;
    GraficaBase();
}

void TGraficas::Anulada()
{
    EsAnulada = true;
    GraficaBase();
}

// Sets the scale, then draws in a fixed order: DibujarEjes wipes the image, so it must come first.
// A team chart has 20 divisions of 11 pixels, from y = 216 up to 7. The others have 7 of 40, from
// 272 up to 32, which makes 4 pixels per percentage point.
void TGraficas::GraficaBase()
{
    if (TipoGrafica == DatEquipo) {
        Disponer(330, 252, 40, 230, 310, 6, 6, 5);
        DivisionesY = 20;
        BaseBloque = 216;
        PasoY = 11;
    } else {
        Disponer(730, 294, 30, 274, 700, 14, 10, 9);
        DivisionesY = 7;
        BaseBloque = 272;
        PasoY = 40;
    }
    DibujarEjes();
    DividirEjeY();
    // A cancelled chart gets its silver floor from DividirEjeX, which leaves out marks and labels
    // in that state. An active one gets only the floor here, without the marks of the X axis.
    if (EsAnulada) {
        DividirEjeX();
        return;
    }
    if (!Canvas())
        return;
    LineasSuelo(FinX - 8);
    Refrescar();
}

// The salmon floor of a filter chart as pen lines; row k ends at fin + k.
void TGraficas::LineasSuelo(int fin)
{
    Lienzo* c = Canvas();
    c->colorPluma = ColorBGR(kSalmon);
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    // Both ends shift one pixel right per row upwards, which gives the floor its slant. With
    // OrigenY = 274 and ProfY = 9 the rows run from 272 to 265, ProfY - 1 of them.
    for (int k = 0;; ++k) {
        const int y = OrigenY - 2 - k;
        if (y <= OrigenY - 1 - ProfY)
            break;
        c->Linea(OrigenX + 1 + k, y, fin + k, y);
    }
}

// Wipes the label strips on both sides, the 23 rows under the axis and the plot area. No loop
// touches row OrigenY, so the horizontal axis line survives.
void TGraficas::LimpiarGrafica()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    c->colorPluma = ColorCaraBoton();
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    for (int y = 0; y <= OrigenY - 1; ++y) {
        c->Linea(15, y, 29, y);
        c->Linea(FinX + 1, y - 2, FinX + 18, y - 2);
    }
    for (int i = 1; i <= 23; ++i)
        c->Linea(1, OrigenY + i, FinX - 2, OrigenY + i);
    for (int y = 0; y <= OrigenY - 2; ++y)
        c->Linea(OrigenX + 1, y, FinX, y);
    Refrescar();
}

// Clears only the back wall and then repaints the floor and its back edge. With OrigenY = 274 and
// ProfX = 10 the wall is rows 0 to 263, the edge row 264 and the floor 265 to 272. The wall's
// vertical line at OrigenX + ProfX - 1 stays, while the guide lines across the wall go with the
// bars.
void TGraficas::LimpiarDatos()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    c->colorPluma = ColorCaraBoton();
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    for (int y = 0; y <= OrigenY - ProfX - 1; ++y)
        c->Linea(OrigenX + ProfX, y, FinX, y);
    LineasSuelo(FinX - (ProfX - 2));
    c->colorPluma = ColorBGR(kRojo);
    c->Linea(OrigenX + ProfX, OrigenY - ProfX, FinX, OrigenY - ProfX);
    Refrescar();
}

// Being cancelled outranks the kind: silver replaces both the team and the filter colours.
std::uint32_t TGraficas::ColorEje() const
{
    if (EsAnulada)
        return kPlata;
    return EsEquipo() ? kMarino : kRojo;
}

std::uint32_t TGraficas::ColorSuelo() const
{
    if (EsAnulada)
        return kPlata;
    return EsEquipo() ? kVerdeAzul : kSalmon;
}

// Starts by painting over the full height of the chart, so whatever is to remain must be drawn
// afterwards. The right-hand corner is cut at 45 degrees, ProfX being used both across and up:
// with FinX = 700, OrigenY = 274 and ProfX = 10 it runs from (700, 264) to (690, 274).
void TGraficas::DibujarEjes()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    const int dx = ProfX;
    EstiloFuenteNegrita = true;
    c->colorPluma = ColorCaraBoton();
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    for (int y = 0; y <= height() - 1; ++y)
        c->Linea(0, y, width(), y);
    c->colorPluma = ColorBGR(ColorEje());
    c->anchoPluma = 2;
    c->Linea(OrigenX, OrigenY, FinX - dx, OrigenY);
    c->Linea(OrigenX, OrigenY, OrigenX, FinY);
    c->anchoPluma = 1;
    c->Linea(FinX, OrigenY - dx, FinX - dx, OrigenY);
    c->Linea(FinX, OrigenY - dx, FinX, FinY - 4);
    c->colorFuente = ColorBGR(kMarino);
    c->negrita = EstiloFuenteNegrita;
    c->tamanoFuente = 8;

    if (!EsAnulada && !EsTorneo && EsEquipo()) {
        static const char kTitulo[] = "CLASIFICACION";
        c->colorPincel = ColorCaraBoton();
        if (TipoGrafica == DatEquipo) {
            static const int kX[13] = {10, 11, 10, 10, 11, 10, 11, 10, 10, 10, 11, 10, 10};
            static const int kY[13] = {10, 26, 42, 58, 74, 90, 106, 122, 138, 154, 170, 186, 200};
            for (int i = 0; i < 13; ++i)
                c->Texto(kX[i], kY[i], QString(QChar(kTitulo[i])));
        } else {
            for (int i = 0; i < 13; ++i) {
                const bool estrecha = kTitulo[i] == 'L' || kTitulo[i] == 'I';
                c->Texto(estrecha ? 3 : 2, 12 + 20 * i, QString(QChar(kTitulo[i])));
            }
        }
    }
    Refrescar();
}

// Needs DivisionesY, BaseBloque and PasoY set. TopeBloque serves as the cursor and ends one step
// above the last division (272 - 7 * 40 = -8), so it must be given a new value before PintarBloque
// uses it.
void TGraficas::DividirEjeY()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    const int dx = ProfX, dy = ProfY;
    const QColor eje = ColorBGR(ColorEje());
    EstiloFuenteNegrita = true;
    TopeBloque = BaseBloque;
    c->colorPluma = eje;
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    c->Linea(OrigenX + dx - 1, OrigenY - 1 - dy, OrigenX + dx - 1, 0);
    c->fuente = QStringLiteral("Liberation Sans");
    c->colorFuente = Qt::black;
    c->tamanoFuente = 7;
    c->negrita = EstiloFuenteNegrita;
    c->colorPincel = ColorCaraBoton();

    for (int n = DivisionesY; n >= 1; --n) {
        const int y = TopeBloque;
        c->Linea(TipoGrafica == DatEquipo ? 36 : 26, y, OrigenX, y);
        const QString num = QString::number(n);
        if (!EsAnulada && TipoGrafica == DatEquipo && !EsTorneo) {
            c->colorFuente = n == PosicionDestacada ? ColorBGR(kRojo) : QColor(Qt::black);
            c->Texto(n < 10 ? 30 : 25, y - dy + 1, num);
            c->Texto(FinX + 8, y - 2 * dy + 2, num);
        }
        if (!EsAnulada && TipoGrafica == DatEquipoT) {
            c->colorFuente = n == PosicionDestacada ? ColorBGR(kRojo) : QColor(Qt::black);
            c->Texto(n < 10 ? 20 : 15, y - dy + 1, num);
            c->Texto(FinX + 8, y - 2 * dy + 2, num);
        }
        if (!EsEquipo()) {
            // Division 7 is the lowest, so the label runs backwards: n = 7 gives 0% at y = 272 and
            // n = 1 gives 60% at y = 32.
            const QString etiqueta = QString::number(70 - 10 * n) + QStringLiteral("%");
            c->Texto(5, y - 5, etiqueta);
            c->Texto(FinX + 6, y - 13, etiqueta);
            // The half-step guide lies below its division, about halfway to the next one down; the
            // lowest division has none below it.
            if (n != 7) {
                const int h = y + PasoY / 2 + 1;
                c->Linea(26, h, OrigenX, h);
                c->estiloPluma = Lienzo::EstiloPluma::Punteada;
                c->Linea(OrigenX, h, OrigenX + dx - 1, h - dy);
                // Draws dashes of five pixels with gaps of five: after a multiple of 5 the step is
                // 6, so 50 is followed by 56 to 60. Starting at x = 39, the first dash is only 39
                // and 40.
                for (int x = OrigenX + dx - 1; x < FinX; x += (x % 5 == 0) ? 6 : 1)
                    c->Pixel(x, h - dy, ColorBGR(kRojo));
                c->estiloPluma = Lienzo::EstiloPluma::Solida;
            }
        }
        c->Linea(OrigenX, y, OrigenX + dx - 1, y - dy);
        c->Relleno(OrigenX + dx - 1, y - dy + 1, FinX - 1, y - dy + 1, eje);
        c->Linea(FinX - 4, y - dy + 1, FinX + 3, y - dy + 1);
        // After the loop this holds the topmost guide line, from which BorrarBloque works down to
        // restore the guides.
        UltimaGuia = y - dy + 1;
        TopeBloque = y - PasoY;
    }
    Refrescar();
}

void TGraficas::Marca(int x)
{
    Canvas()->Linea(x, OrigenY - 1, x, OrigenY + 4);
}

// Needs PrimeraMarca, PasoX, PrimerIndice and UltimoIndice set. PosX is the cursor and in most
// branches ends one step past the last mark; in subtype 1 a local x moves instead and PosX stays
// at the first mark.
void TGraficas::DividirEjeX()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    const int dx = ProfX, dy = ProfY;
    EstiloFuenteNegrita = true;
    PosX = PrimeraMarca;
    c->fuente = QStringLiteral("Liberation Sans");
    c->negrita = EstiloFuenteNegrita;
    c->colorPluma = ColorBGR(ColorEje());
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    c->colorPincel = ColorCaraBoton();

    if (!EsAnulada) {
        c->anchoPluma = 2;
        const auto escribir = [c](int x, int y, const QString& t, std::uint32_t color) {
            c->colorFuente = ColorBGR(color);
            c->Texto(x, y, t);
        };
        if (TipoGrafica == Dibujo) {
            c->tamanoFuente = 8;
            const int ty = OrigenY + 3;
            // Both numbers in a label are the same index: 3 reads "3X-32", with the counts in
            // black and the signs in red. From 10 on the offsets widen to make room for two
            // digits.
            if (SubTipoDibujo == 1) {
                int x = PosX;
                for (int i = PrimerIndice; i <= UltimoIndice; ++i) {
                    Marca(x);
                    const QString t = QString::number(i);
                    if (i < 10) {
                        escribir(x - 15, ty, t, kNegro);
                        escribir(x - 9, ty, QStringLiteral("X-"), kRojo);
                        escribir(x + 2, ty, t, kNegro);
                        escribir(x + 8, ty, QStringLiteral("2"), kRojo);
                    } else {
                        escribir(x - 21, ty, t, kNegro);
                        escribir(x - 9, ty, QStringLiteral("X-"), kRojo);
                        escribir(x + 3, ty, t, kNegro);
                        escribir(x + 15, ty, QStringLiteral("2"), kRojo);
                    }
                    x += PasoX;
                }
            } else if (SubTipoDibujo == 4) {
                // The second number counts down as the first counts up, so their sum stays
                // PrimerIndice + UltimoIndice: with indexes 0 to 14 the first label is "0X-142"
                // and the next "1X-132".
                int cuenta = UltimoIndice;
                PosX += 2;
                for (int i = PrimerIndice; i <= UltimoIndice; ++i) {
                    const int b = PosX - 14;
                    Marca(PosX);
                    if (i < 10) {
                        escribir(b - 1, ty, QString::number(i), kNegro);
                        escribir(b + 5, ty, QStringLiteral("X-"), kRojo);
                    } else {
                        escribir(b - 7, ty, QString::number(i), kNegro);
                        escribir(b + 5, ty, QStringLiteral("X-"), kRojo);
                    }
                    if (cuenta > 9) {
                        escribir(b + 16, ty, QString::number(cuenta), kNegro);
                        escribir(b + 28, ty, QStringLiteral("2"), kRojo);
                    } else {
                        escribir(b + 17, ty, QString::number(cuenta), kNegro);
                        escribir(b + 23, ty, QStringLiteral("2"), kRojo);
                    }
                    --cuenta;
                    PosX += PasoX;
                }
            } else {
                PosX += 2;
                for (int i = PrimerIndice; i <= UltimoIndice; ++i) {
                    const int b = PosX - 5;
                    Marca(PosX);
                    escribir(i < 10 ? b - 3 : b - 8, ty, QString::number(i), kNegro);
                    escribir(b + 4, ty, QStringLiteral("-1"), kRojo);
                    PosX += PasoX;
                }
            }
        } else {
            for (int i = PrimerIndice; i <= UltimoIndice; ++i) {
                Marca(PosX);
                if (TipoGrafica != Figura) {
                    c->colorFuente = Qt::black;
                    c->tamanoFuente = 7;
                    if (EsTorneo) {
                        // An index outside the table counts as 0 and is labelled "0-1"; a stored 4
                        // gives "4-5".
                        const int v = (i >= 0 && i < 100) ? ValoresTorneo[i] : 0;
                        c->Texto(PosX - 12, OrigenY + 5,
                                 QString::number(v) + QStringLiteral("-") + QString::number(v + 1));
                    } else {
                        c->Texto(i < 10 ? PosX - 2 : PosX - 4, OrigenY + 5, QString::number(i));
                    }
                }
                PosX += PasoX;
            }
        }
    }
    if (EsEquipo()) {
        c->colorPluma = ColorBGR(EsAnulada ? kPlata : kVerdeAzul);
        c->anchoPluma = 1;
        c->Linea(OrigenX + dy, OrigenY - dy - 1, FinX, OrigenY - dy - 1);
    }
    const QColor suelo = ColorBGR(ColorSuelo());
    // The same slanted rows as LineasSuelo, but filled in ColorSuelo, so they also serve team and
    // cancelled charts.
    for (int k = 0;; ++k) {
        const int y = OrigenY - 2 - k;
        if (y <= OrigenY - 1 - dy)
            break;
        c->Relleno(OrigenX + 1 + k, y, FinX - (dx - 2) + k - 1, y, suelo);
    }
    Refrescar();
}

// Paints one block from the state the caller has set: PosX is its left edge, BaseBloque and
// TopeBloque its bottom and top, ColorRelleno the front and ColorSombra the top and side. Later
// strokes cover earlier ones, so the order of faces and black edges matters.
void TGraficas::PintarBloque()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    const int dx = ProfX, dy = ProfY;
    const int x = PosX, t = TopeBloque, b = BaseBloque;
    const QColor F = ColorBGR(ColorRelleno), S = ColorBGR(ColorSombra), N = Qt::black;
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    const auto linea = [c](QColor color, int x1, int y1, int x2, int y2) {
        c->colorPluma = color;
        c->Linea(x1, y1, x2, y2);
    };

    // Front face.
    for (int i = 0; i <= dx - 1; ++i)
        linea(i == 0 || i == dx - 1 ? N : F, x + i, b, x + i, t);
    linea(N, x, b, x + dx, b);
    linea(N, x, t + 1, x + dx, t + 1);
    // Top face.
    if (EsEquipo() || DentroEscala) {
        // Each line goes ProfY pixels right and as many up, shearing the top edge into the top
        // face; the first and last are black edges.
        for (int i = 0; i <= dx; ++i)
            linea(i == 0 || i == dx ? N : S, x + i, t, x + i + dy, t - dy);
        linea(N, x + dx - 1, t - dy + 1, x + dx + dy, t - dy + 1);
    }
    // Side face.
    for (int i = 0; i <= dy - 1; ++i)
        linea(i == dy - 1 ? N : S, x + dx + i, b - i, x + dx + i, t - i);
    linea(N, x + dx, b, x + dx + dy - 1, b - dy + 1);
    // The cap of a bar cut at the top of the scale.
    if (!EsEquipo() && !DentroEscala) {
        // The cap is a separate piece at fixed rows, 12 to 31, whatever TopeBloque is. In the
        // filter layout the 60% division is at y = 32, so the piece stands just above the scale.
        // The literal offsets go with depths of 10 and 9 and must change together with them.
        linea(N, x + dx, t + 1, x + dx + dy, t - dy + 1);
        linea(N, x, t, x + dx - 3, t);
        linea(F, x + 1, t + 1, x + dx - 4, t + 1);
        for (int i = 0; i <= dx - 1; ++i)
            linea(S, x + i + 1, 20, x + dy + i, 12);
        for (int j = 0; j <= 8; ++j)
            linea(S, x + dx + 1, 20 + j, x + dy + 10, 12 + j);
        for (int j = 1; j <= 8; ++j)
            linea(F, x + 1, 20 + j, x + dx, 20 + j);
        linea(F, x + 6, 29, x + dx, 29);
        linea(N, x, 20, x, 30);
        linea(N, x + dx, 20, x + dx, 31);
        linea(N, x, 29, x + dx, 30);
        linea(N, x + dx, 30, x + dy + 9, 22);
        linea(N, x + dy + 9, 22, x + dy + 9, 12);
        linea(N, x + 1, 20, x + dx + 1, 20);
        linea(N, x + dx, 20, x + dy + 9, 12);
        linea(N, x, 20, x + dy - 1, 12);
        linea(N, x + dy - 1, 12, x + dy + 10, 12);
    }
    // The cut top applies to one block only: a caller has to clear DentroEscala again before each
    // bar that goes beyond the scale.
    DentroEscala = true;
    Refrescar();
}

// Removes the block at PosX by painting over columns PosX to PosX + 10, then redraws the
// background it covered: guides, wall edge and floor. Eleven columns are the front and side of a
// DatEquipo block, 6 + 5. DividirEjeY must have run before, for UltimaGuia.
void TGraficas::BorrarBloque()
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    const int dx = ProfX, dy = ProfY;
    const int x = PosX;
    const int w = OrigenX + dx - 1;
    // True when the block begins left of the wall's vertical line, and so also hid the slanted
    // starts of the guides and the line itself. With OrigenX = 40 and ProfX = 6 that line is at x
    // = 45.
    const bool cercaPared = w > x;
    c->colorPluma = ColorCaraBoton();
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    for (int i = 0; i <= 10; ++i)
        c->Linea(x + i, BaseBloque, x + i, 0);
    const std::uint32_t tinta = EsEquipo() ? kMarino : kRojo;
    c->colorPluma = ColorBGR(tinta);
    if (cercaPared) {
        // Goes up from the lowest division, redrawing the slanted piece between the axis and the
        // wall.
        int y = TipoGrafica == DatEquipo ? 216 : BaseBloque;
        for (int n = 0; n < DivisionesY; ++n) {
            c->Linea(OrigenX, y, w, y - dy);
            y -= PasoY;
        }
    }
    {
        // Goes down from the topmost guide, redrawing the stretch behind the block; near the wall
        // it starts at the wall line, since the guides do not run flat to the left of it.
        int y = UltimaGuia;
        const int s = cercaPared ? w : x;
        for (int n = 0; n < DivisionesY; ++n) {
            c->Linea(s, y, s + 12, y);
            y += PasoY;
        }
    }
    if (cercaPared)
        c->Linea(w, OrigenY - 1 - dy, w, 0);
    const QColor suelo = ColorBGR(EsEquipo() ? kVerdeAzul : kSalmon);
    int s = cercaPared ? x - 2 : x - 3;
    // The same rows as LineasSuelo. The left end moves one pixel right per row to follow the
    // slant, while the right end stays fixed.
    for (int y = OrigenY - 2; y >= OrigenY - dy; --y) {
        c->Relleno(s, y, x + 11, y, suelo);
        ++s;
    }
    c->Linea(cercaPared ? x + 2 : x, OrigenY - dy - 1, x + 16, OrigenY - dy - 1);
    Refrescar();
}

void TGraficas::enterEvent(QEnterEvent*)
{
    CMMouseEnter();
}

// Qt sends a parent no leave event when the pointer passes onto its child, so moving from the
// chart onto its image does not end up here.
void TGraficas::leaveEvent(QEvent*)
{
    CMMouseLeave();
}

// Receives only moves the image has not taken, and passes them on as a signal without touching the
// read-out.
void TGraficas::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit OnMouseMove(this, e->modifiers(), p.x(), p.y());
}
