// The chart's hover read-out: when the pointer rests on a bar, a small panel
// next to it shows the data behind the bar.
#include "controls/Graficas.h"

#include "controls/UltimaEntrada.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
constexpr std::uint32_t kAzul = 0xFF0000, kAzulSombra = 0xAA0000;
constexpr std::uint32_t kVerdeAzul = 0x808000, kVerdeAzulSombra = 0x595900;
constexpr std::uint32_t kAmbar = 0x16AAE9;

// Runs waiting events in the middle of a method. One of them may be CMMouseLeave, which deletes
// the panel, so callers test the panel pointers again before using them.
void ProcesarPendientes()
{
    QCoreApplication::processEvents();
}

QString DosCifras(int v)
{
    return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}

// Blanks and control characters off both ends.
QString Recortar(const QString& t)
{
    // Text made up of blanks ends with a equal to b and gives an empty string.
    int a = 0, b = int(t.size());
    while (a < b && t[a].unicode() <= ' ')
        ++a;
    while (b > a && t[b - 1].unicode() <= ' ')
        --b;
    return t.mid(a, b - a);
}

QFont FuenteLectura(int puntos)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Points become pixels at 96 dpi, and the 36 rounds to the nearest: 8 points give 11 pixels, 7
    // give 9.
    f.setPixelSize((puntos * 96 + 36) / 72);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void PonerColorTexto(QLabel* l, QColor c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}
} // namespace

// Builds the panel hidden; MoveRaton calls this when there is none. Shape is created before Label
// because later siblings lie on top in Qt, and the text would otherwise be covered by the
// rectangle.
void TGraficas::CrearPanel()
{
    PanelInf = new QFrame(this);
    PanelInf->setObjectName(QStringLiteral("PanelInf"));
    PanelInf->setFrameShape(QFrame::NoFrame);
    PanelInf->setAutoFillBackground(true);
    QPalette pal = PanelInf->palette();
    pal.setColor(QPalette::Window, ColorBGR(0xFFFFFE));
    PanelInf->setPalette(pal);
    PanelInf->setGeometry(0, 0, 10, 10);
    PanelInf->hide();

    Shape = new TFormaRect(PanelInf);
    Shape->setObjectName(QStringLiteral("Shape"));
    Shape->setGeometry(0, 0, 10, 10);
    Shape->show();

    Label = new QLabel(PanelInf);
    Label->setObjectName(QStringLiteral("Label"));
    Label->move(8, 2);
    Label->setFont(FuenteLectura(8));
    PonerColorTexto(Label, ColorBGR(ColorDato));
    Label->show();
}

void TGraficas::MoveRaton(Qt::KeyboardModifiers, int X, int Y)
{
    if (!PanelInf)
        CrearPanel();
    // An event at the same place leaves the panel open; a real move hides it and clears
    // PanelVisible, which lets TimerTimer open it again.
    if ((X != RatonX || Y != RatonY) && PanelInf && !PanelInf->isHidden()) {
        ProcesarPendientes();
        RestaurAreaPanel();
        PanelVisible = false;
        ProcesarPendientes();
    }
    RatonX = X;
    RatonY = Y;
    ProcesarPendientes();
    if (Timer) {
        // Restarting on each event makes the interval count from the latest one, so the timer
        // fires once the pointer rests.
        Timer->stop();
        Timer->start();
    }
    ProcesarPendientes();
}

// Finds a bar by the colours already painted on the canvas, not by its geometry. For a black pixel
// it looks right, below and left for a face, and just inside the axes, so that black axis lines
// and captions are not taken for an outline.
bool TGraficas::BarraBajoRaton(std::uint32_t relleno, std::uint32_t sombra) const
{
    if (!Grafica)
        return false;
    const Lienzo& c = const_cast<TImagenGrafica*>(Grafica)->Canvas();
    const QColor F = ColorBGR(relleno), S = ColorBGR(sombra);
    const auto es = [&](int x, int y) {
        const QColor p = c.LeerPixel(x, y);
        return p.isValid() && (p == F || p == S);
    };
    if (es(RatonX, RatonY))
        return true;
    // The block's black outline counts when a face lies beside it.
    return c.LeerPixel(RatonX, RatonY) == QColor(Qt::black) && OrigenX < RatonX && RatonX < FinX &&
           RatonY < OrigenY && (es(RatonX + 1, RatonY) || es(RatonX, RatonY + 1) || es(RatonX - 1, RatonY));
}

// Inverts the layouts of the chart methods: from RatonX and the bar's colour (0, 1, 2 for signs 1,
// X, 2) it works out the category. In NumeroSignos the X bar of category 3 starts at 35 + 3 * 45 +
// 12 = 182, and 182 / 45 - 1 gives 3. A colour the chart does not use leaves k at -1 and
// ValorRaton unchanged.
void TGraficas::TomarValor(int barra)
{
    const int x = RatonX;
    const int N = NumFiguras;
    int k = -1;
    bool elementos = false; // NumElementos instead of CantidadSignos[k][barra]
    switch (TipoGrafica) {
    case NumSignos:
        k = barra == 0 ? x / 47 : x / 45 - 1;
        break;
    case NumVariant:
        if (barra == 0) {
            k = (x - 67) / 42;
            elementos = true;
        }
        break;
    case SignoSeg:
        k = barra == 2 ? x / 47 : (x - 42) / 47 + 1;
        break;
    case VariantSeg:
    case Interrup:
        if (barra == 0) {
            k = (x - 60) / 46 + 1;
            elementos = true;
        }
        break;
    case Figura:
        // Without the -1 marker there are three bars per figure, each with its own offset and so
        // its own divisor; with it, just the blue bar exists and its count is in NumElementos.
        if (TotalesFigura[1] != -1) {
            if (barra == 0)
                k = N == 9 ? x / 74 + 1 : x / 70;
            else if (barra == 1)
                k = N == 9 ? x / 71 : x / 70;
            else
                k = N == 9 ? x / 72 : x / 70;
        } else if (barra == 0) {
            k = N == 9 ? x / 70 : x / 72;
            elementos = true;
        }
        break;
    case Dibujo:
        if (SubTipoDibujo == 1) {
            if (barra != 0)
                k = (x - 37) / 44;
        } else if (barra == 2) {
            k = (x - 62) / 41;
            elementos = true;
        }
        break;
    default:
        break;
    }
    // A category outside the tables (the pointer beyond the last bar) takes no value.
    if (k < 0 || k > 14)
        return;
    ValorRaton = elementos ? NumElementos[k] : CantidadSignos[k][barra];
}

void TGraficas::TimerTimer()
{
    // Waits for half a second without input, and does not reopen a panel that is already showing.
    if (brovena::MsDesdeUltimaEntrada() < 500 || PanelVisible || !PanelInf || !Grafica)
        return;
    if (EsEquipo()) {
        const std::uint32_t rojoSombra = TipoGrafica == DatEquipo ? 0x0000E6 : 0x000E62;
        const std::uint32_t barras[3][2] = {{0xFF0000, 0xAA0000}, {0x16AAE9, 0x1289BC}, {0x0000FF, rojoSombra}};
        for (const auto& b : barras) {
            // PanelInf is tested on each turn because MostrarPanelDatos runs events that may
            // delete it.
            if (!PanelInf || !BarraBajoRaton(b[0], b[1]))
                continue;
            if (PasoX != 0) {
                // Undoes the placing of the team bars, which start at PrimeraMarca - 4. With a
                // first mark of 49 and a step of 27, x = 75 gives k = 1, so the text comes from
                // entry 2, as the entries count from 1.
                const int k = (RatonX - (PrimeraMarca - 4)) / PasoX;
                if (k + 1 >= 0 && k + 1 < 100)
                    TextoRaton = Encuentros[k + 1].Texto;
            }
            MostrarPanelDatos();
        }
        return;
    }
    // The order matters: b is also the sign column for TomarValor and the index into
    // TotalesFigura.
    const std::uint32_t barras[3][2] = {{kAzul, kAzulSombra}, {kVerdeAzul, kVerdeAzulSombra}, {kAmbar, 0x0E6A92}};
    for (int b = 0; b < 3; ++b) {
        if (!PanelInf || !BarraBajoRaton(barras[b][0], barras[b][1]))
            continue;
        TomarValor(b);
        ColorDato = barras[b][0];
        signoRaton_ = b;
        MostrarPanelDatos();
    }
}

void TGraficas::MostrarPanelDatos()
{
    if (!PanelInf || !Shape || !Label)
        return;
    const QColor color = ColorBGR(ColorDato);
    PonerColorTexto(Label, color);
    Shape->colorPluma = color;
    Shape->update();

    if (!EsEquipo()) {
        PanelX = RatonX + 14;
        PanelY = RatonY + 12;
        if (TipoGrafica == Figura) {
            // Near the right edge the panel goes to the left of the pointer; 68 is its width of 66
            // plus a gap of 2.
            if (FinX - 42 < PanelX)
                PanelX = RatonX - 68;
            if (NumFiguras >= 8) {
                if (PanelY > OrigenY - 15)
                    PanelY = OrigenY - 15;
            } else if (PanelY > OrigenY) {
                PanelY = OrigenY - 1;
            }
        } else {
            if (FinX - 30 < PanelX)
                PanelX = RatonX - 68;
            if (PanelY > OrigenY)
                PanelY = OrigenY;
        }
        PanelInf->resize(66, 18);
        Shape->setGeometry(0, 0, 66, 18);
        Label->setFont(FuenteLectura(8));
        int total = TotalQuinielas;
        // The divisor must be the one the bar was drawn with: the total of its sign, or the first
        // total when the figure has a single bar.
        if (TipoGrafica == Figura)
            total = TotalesFigura[TotalesFigura[1] == -1 ? 0 : signoRaton_];
        const QString texto = DosCifras(ValorRaton) + QStringLiteral(" / ") + DosCifras(total);
        // Centres the text by estimate at 5 pixels a character: "07 / 20" has 7, so it starts at
        // 32 - 17 = 15.
        Label->move(32 - (5 * int(texto.size())) / 2, Label->y());
        Label->setText(texto);
        Label->adjustSize();
    } else if (TipoGrafica == DatEquipo) {
        Label->move(8, Label->y());
        PanelInf->resize(PanelInf->width(), 15);
        Shape->resize(Shape->width(), 15);
        Label->setFont(FuenteLectura(7));
        Label->setText(Recortar(QString::fromStdString(TextoRaton)));
        Label->adjustSize();
        // The label starts at 8, so 16 more than its width leaves 8 on each side. This has to
        // follow adjustSize, which sets the width for the new text.
        PanelInf->resize(Label->width() + 16, PanelInf->height());
        ProcesarPendientes();
        if (!PanelInf || !Shape)
            return;
        Shape->resize(PanelInf->size());
        PanelY = RatonY + 14;
        PanelX = RatonX + 11;
        // A panel that would pass FinX + 20 moves left of the pointer: 120 wide at RatonX 250, it
        // goes from 261 to 137. It also drops 4 pixels lower.
        if (PanelInf->width() + PanelX > FinX + 20) {
            PanelY = RatonY + 18;
            PanelX = PanelX - PanelInf->width() - 4;
            if (PanelX < 0)
                PanelX = 0;
        }
        if (PanelY > OrigenY)
            PanelY = OrigenY + 1;
    } else {
        PanelInf->resize(PanelInf->width(), 18);
        Shape->resize(Shape->width(), 18);
        Label->setFont(FuenteLectura(8));
        Label->setText(QString::fromStdString(TextoRaton));
        Label->adjustSize();
        PanelInf->resize(Label->width() + 16, PanelInf->height());
        ProcesarPendientes();
        if (!PanelInf || !Shape)
            return;
        Shape->resize(PanelInf->width(), Shape->height());
        PanelX = RatonX + 14;
        PanelY = RatonY + 10;
        if (PanelInf->width() + PanelX > FinX + 20) {
            PanelX = RatonX - PanelInf->width() + 2;
            PanelY = RatonY + 17;
        }
    }
    PanelInf->move(PanelX, PanelY);
    PanelInf->raise();
    PanelInf->show();
    // Set last, once the panel is really shown; it stops TimerTimer from opening it again.
    PanelVisible = true;
    ProcesarPendientes();
}

// Hides the panel but leaves PanelVisible to the caller.
void TGraficas::RestaurAreaPanel()
{
    if (PanelInf)
        PanelInf->hide();
    ProcesarPendientes();
}

void TGraficas::CMMouseLeave()
{
    delete Label.data();
    delete Shape.data();
    delete PanelInf.data();
    // Without this reset no panel would open again: the next MoveRaton builds a hidden one, and
    // its own reset runs just for a panel on show.
    PanelVisible = false;
}
