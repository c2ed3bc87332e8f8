// The grid cells: state through every operation, what each state paints, and
// the mouse as the windows see it.
#include "Pixeles.h"

#include "controls/CasillaNumerica.h"
#include "controls/Lienzo.h"
#include "controls/CasillasResult.h"
#include "controls/RsultadoQuiniela.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using prueba_controles::Contar;
using prueba_controles::En;

namespace {

const QColor kRojo(255, 0, 0), kPlata(192, 192, 192), kAzul(0, 0, 255), kLima(0, 255, 0), kMarino(0, 0, 128),
    kBlanco(255, 255, 255), kNegro(0, 0, 0);

// The inside of sign box k (0 = 1, 1 = X, 2 = 2) of a sign cell.
QRect Caja(int k)
{
    const int x0[3] = {3, 20, 37};
    return QRect(QPoint(x0[k], 3), QPoint(x0[k] + 13, 14));
}

// ---------------------------------------------------------------- sign cell

// The canvas's pixel rules where shapes leave the image: a rectangle and a
// wide pen are cut at its edges, a dotted line draws three pixels and skips
// three, a line leaves out its end point, and nothing lands outside.
TEST(Lienzo, ShapesAreCutAtTheEdgesWithTheirPixelRules)
{
    const QColor w = Qt::white, r = Qt::red, b = Qt::blue, k = Qt::black, g = Qt::green;
    Lienzo c(6, 5, w);
    c.colorPincel = b;
    c.colorPluma = r;
    c.Rectangulo(-2, 1, 3, 9); // right edge at x 2, the left and bottom ones outside
    c.colorPluma = k;
    c.anchoPluma = 3;
    c.Linea(4, -1, 4, 6); // x 3 to 5, from above the image to below it
    c.colorPluma = g;
    c.anchoPluma = 1;
    c.estiloPluma = Lienzo::EstiloPluma::Punteada;
    c.Linea(-1, 0, 7, 0); // steps 1, 2 and 6 of eight land inside
    c.Pixel(6, 2, g);
    c.Pixel(-1, 2, g);
    const QColor esperado[5][6] = {
        {g, g, w, k, k, g}, {r, r, r, k, k, k}, {b, b, r, k, k, k}, {b, b, r, k, k, k}, {b, b, r, k, k, k},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(c.LeerPixel(x, y), esperado[y][x]) << x << ", " << y;
}

// A solid row is drawn as the pixel walk draws any line: from its first
// point towards its last, which is left out, either way and cut at the
// image's edges.
TEST(Lienzo, SolidRowsLeaveOutTheirEndAndStayInside)
{
    const struct {
        int x1, x2, y;
    } filas[] = {{1, 5, 0}, {5, 1, 1}, {-3, 2, 2}, {4, 9, 3}, {2, 2, 4}, {-2, 8, 5}, {0, 6, -1}, {0, 6, 7}};
    for (const auto& f : filas) {
        SCOPED_TRACE(std::to_string(f.x1) + " to " + std::to_string(f.x2) + " at " + std::to_string(f.y));
        Lienzo c(6, 7, Qt::white);
        c.colorPluma = Qt::red;
        c.Linea(f.x1, f.y, f.x2, f.y);
        const int paso = f.x1 < f.x2 ? 1 : -1;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 6; ++x) {
                bool pintado = false;
                for (int p = f.x1; p != f.x2; p += paso)
                    pintado = pintado || (p == x && y == f.y);
                EXPECT_EQ(c.LeerPixel(x, y), pintado ? QColor(Qt::red) : QColor(Qt::white)) << x << ", " << y;
            }
    }
}

TEST(SignoCelda, MostProbableSignFromThePercentages)
{
    struct Caso {
        int p1, pX, p2, esperado;
    } casos[] = {{0, 0, 0, 0}, {40, 40, 20, 1}, {40, 20, 40, 1}, {20, 40, 40, 2}, {33, 33, 33, 1},
                 {10, 20, 70, 3}, {50, 30, 20, 1}, {20, 50, 30, 2}, {0, 0, 1, 3}};
    for (const Caso& c : casos) {
        TRsultadoQuiniela r;
        r.AsignarPPorcent(c.p1, c.pX, c.p2);
        EXPECT_EQ(r.LeerSignoProbable(), c.esperado) << c.p1 << "/" << c.pX << "/" << c.p2;
    }
}

TEST(SignoCelda, TogglingInAllSignsMode)
{
    TRsultadoQuiniela r;
    r.ResultUno();
    EXPECT_TRUE(r.SiUno());
    EXPECT_EQ(r.NumeroResultados(), 1);
    EXPECT_TRUE(r.OtroResultado());
    EXPECT_FALSE(r.Completos());
    r.ResultEquis();
    r.ResultDos();
    EXPECT_EQ(r.NumeroResultados(), 3);
    EXPECT_TRUE(r.Completos());
    r.ResultEquis();
    EXPECT_FALSE(r.SiEquis());
    EXPECT_EQ(r.NumeroResultados(), 2);
    EXPECT_FALSE(r.Completos());
    EXPECT_FALSE(r.OtroResultado());
    r.ResultEquis();
    EXPECT_TRUE(r.Completos());
    r.SeleccionablesTodos();
    EXPECT_FALSE(r.Completos());
}

TEST(SignoCelda, OneSignModeReplacesTheChosenSign)
{
    TRsultadoQuiniela r;
    r.SeleccionablesUno();
    r.ResultUno();
    EXPECT_TRUE(r.Completos());
    r.ResultDos();
    EXPECT_FALSE(r.SiUno());
    EXPECT_FALSE(r.SiEquis());
    EXPECT_TRUE(r.SiDos());
    EXPECT_EQ(r.NumeroResultados(), 1);
    EXPECT_TRUE(r.Completos());
    // Switching back to any number of signs keeps the chosen sign.
    r.SeleccionablesTodos();
    EXPECT_TRUE(r.SiDos());
    EXPECT_EQ(r.ResultadoSelecionables, TResultados::Todos);
}

TEST(SignoCelda, ReadOnlyIgnoresClicksButNotTheProgram)
{
    TRsultadoQuiniela r;
    r.Paint();
    const QImage antes = r.Imagen();
    r.SoloLectura();
    r.ResultUno();
    EXPECT_FALSE(r.SiUno());
    EXPECT_EQ(r.Imagen(), antes);
    r.AsignarUno();
    EXPECT_TRUE(r.SiUno());
    EXPECT_EQ(r.NumeroResultados(), 1);
    r.EliminaResultadoUno();
    EXPECT_FALSE(r.SiUno());
    EXPECT_EQ(r.NumeroResultados(), 0);
    r.Liberar();
    r.ResultUno();
    EXPECT_TRUE(r.SiUno());
}

TEST(SignoCelda, InhibitAndRestore)
{
    TRsultadoQuiniela r;
    r.ResultUno();
    r.ResultEquis();
    r.VirtualSi();
    r.AsignarPPorcent(50, 30, 20);
    r.Inhabilitar();
    EXPECT_TRUE(r.EstaInhabilitada());
    EXPECT_FALSE(r.SiUno() || r.SiEquis() || r.SiDos());
    EXPECT_EQ(r.NumeroResultados(), 0);
    EXPECT_TRUE(r.SoloVerResult);
    const QImage img = r.Imagen();
    EXPECT_EQ(En(img, 0, 0), kPlata);
    EXPECT_EQ(En(img, 18, 8), kPlata);
    EXPECT_EQ(Contar(img, QRect(0, 0, 54, 18), kRojo), 0);
    EXPECT_GT(Contar(img, Caja(1), kPlata), 0); // the labels are silver

    r.Habilitar();
    EXPECT_FALSE(r.EstaInhabilitada());
    EXPECT_TRUE(r.SoloVerResult);
    EXPECT_EQ(En(r.Imagen(), 0, 0), kRojo);

    r.DesActSig();
    r.RestaurarC();
    EXPECT_TRUE(r.EsActSig());
    EXPECT_TRUE(r.ESVirtual);
    EXPECT_EQ(r.LeerPorcentUno(), 50);
}

TEST(SignoCelda, PaintsFrameLabelsAndMarks)
{
    TRsultadoQuiniela r;
    r.Paint();
    QImage img = r.Imagen();
    // Frame three pixels wide round the cell and the two separators.
    for (QPoint p : {QPoint(0, 0), QPoint(2, 2), QPoint(53, 17), QPoint(51, 9), QPoint(17, 8), QPoint(19, 8),
                     QPoint(35, 8)})
        EXPECT_EQ(En(img, p.x(), p.y()), kRojo) << p.x() << "," << p.y();
    EXPECT_EQ(En(img, 4, 13), kBlanco);
    for (int k = 0; k < 3; ++k) {
        EXPECT_GT(Contar(img, Caja(k), kRojo), 0);
        EXPECT_EQ(Contar(img, Caja(k), kAzul), 0);
    }

    r.ResultEquis();
    img = r.Imagen();
    EXPECT_GT(Contar(img, Caja(1), kAzul), 0);
    EXPECT_EQ(Contar(img, Caja(1), kRojo), 0);

    r.ResultEquis();
    r.VirtualSi();
    r.ResultEquis();
    img = r.Imagen();
    EXPECT_GT(Contar(img, Caja(1), kLima), 0);
    EXPECT_EQ(Contar(img, Caja(1), kAzul), 0);
}

TEST(SignoCelda, SuggestionShowsAGreyMarkUntilTheSignIsChosen)
{
    const QColor gris(100, 100, 100);
    TRsultadoQuiniela r;
    r.AsignarPPorcent(20, 40, 40);
    r.VerSMP(0);
    EXPECT_EQ(r.LeerSignoSugerido(), 2);
    QImage img = r.Imagen();
    EXPECT_GT(Contar(img, Caja(1), gris), 0);
    EXPECT_EQ(Contar(img, Caja(1), kRojo), 0);
    EXPECT_GT(Contar(img, Caja(0), kRojo), 0);

    r.ResultEquis();
    img = r.Imagen();
    EXPECT_EQ(Contar(img, Caja(1), gris), 0);
    EXPECT_GT(Contar(img, Caja(1), kAzul), 0);

    r.VerSMP(3);
    EXPECT_EQ(r.LeerSignoSugerido(), 3);
    EXPECT_GT(Contar(r.Imagen(), Caja(2), gris), 0);
    r.AnularSMP();
    EXPECT_EQ(r.LeerSignoSugerido(), 0);
    EXPECT_EQ(Contar(r.Imagen(), Caja(2), gris), 0);
}

TEST(SignoCelda, PercentageModeShowsOnlyTheFrameUntilAsked)
{
    TRsultadoQuiniela r;
    r.ResultUno();
    r.DesActSig();
    r.Paint();
    QImage img = r.Imagen();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Contar(img, Caja(k), kBlanco), Caja(k).width() * Caja(k).height()) << k;

    r.MostrarSignos();
    EXPECT_GT(Contar(r.Imagen(), Caja(0), kAzul), 0);
    r.Paint(); // the request was one-shot
    EXPECT_EQ(Contar(r.Imagen(), Caja(0), kAzul), 0);
}

TEST(SignoCelda, PercentagesTextHasTwoFiguresAtLeast)
{
    // The text is drawn over the cell in navy; compare it with a reference
    // drawing of the expected text.
    TRsultadoQuiniela r;
    r.AsignarPPorcent(7, 100, 0);
    r.Paint();
    r.MostrarPorcentajes();
    const QImage img = r.Imagen();

    Lienzo ref(54, 18, Qt::white);
    ref.negrita = true;
    ref.espaciado = 1; // the figures a pixel apart
    ref.colorFuente = kMarino;
    const char* textos[3] = {"07", "100", "00"};
    // (A 100, wider than its box, in smaller figures.)
    const int xs[3] = {4, 18, 38}, ys[3] = {2, 3, 2}, tamanos[3] = {8, 7, 8};
    for (int k = 0; k < 3; ++k) {
        ref.tamanoFuente = tamanos[k];
        ref.Texto(xs[k], ys[k], QString::fromLatin1(textos[k]));
        const QRect caja(xs[k], 3, ref.AnchoTexto(QString::fromLatin1(textos[k])), 11);
        EXPECT_EQ(Contar(img, caja, kMarino), Contar(ref.Imagen(), caja, kMarino)) << textos[k];
        EXPECT_GT(Contar(img, caja, kMarino), 0);
    }
}

TEST(SignoCelda, KeepsItsSize)
{
    TRsultadoQuiniela r;
    EXPECT_EQ(r.size(), QSize(54, 18));
    r.resize(100, 40);
    r.setGeometry(5, 5, 3, 3);
    EXPECT_EQ(r.size(), QSize(54, 18));
}

// A window with cells placed on it, shown offscreen so the pointer can enter
// and leave them.
class ConVentana : public ::testing::Test {
protected:
    void SetUp() override
    {
        ventana.resize(200, 100);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QTest::mouseMove(&ventana, QPoint(190, 90));
    }
    void Entrar(QWidget* w) { QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2)); }
    void Salir() { QTest::mouseMove(&ventana, QPoint(190, 90)); }

    QWidget ventana;
};

TEST_F(ConVentana, SignCellHoverInPercentageMode)
{
    auto* r = new TRsultadoQuiniela(&ventana);
    r->move(10, 10);
    r->show();
    QSignalSpy entra(r, &TCeldaLienzo::OnMouseEnter), sale(r, &TCeldaLienzo::OnMouseLeave);
    r->AsignarPPorcent(45, 30, 25);
    r->ResultDos();
    r->DesActSig();
    r->Paint();

    Entrar(r);
    ASSERT_EQ(entra.count(), 1);
    EXPECT_EQ(entra.at(0).at(0).value<QObject*>(), r);
    EXPECT_GT(Contar(r->Imagen(), QRect(0, 0, 54, 18), kMarino), 0);
    // Repaints the system asks for while the pointer rests (the window
    // uncovered, a picture taken) keep what the cell shows.
    const QImage porcentajes = r->Imagen();
    r->repaint();
    r->repaint();
    EXPECT_EQ(r->Imagen(), porcentajes);

    Salir();
    ASSERT_EQ(sale.count(), 1);
    const QImage img = r->Imagen();
    EXPECT_EQ(Contar(img, QRect(0, 0, 54, 18), kMarino), 0);
    EXPECT_GT(Contar(img, Caja(2), kAzul), 0);
    r->repaint();
    r->repaint();
    EXPECT_EQ(r->Imagen(), img);

    // In sign mode, or read-only, hovering shows no percentages but still reports.
    r->ActSig();
    Entrar(r);
    EXPECT_EQ(Contar(r->Imagen(), QRect(0, 0, 54, 18), kMarino), 0);
    Salir();
    r->DesActSig();
    r->SoloLectura();
    Entrar(r);
    EXPECT_EQ(Contar(r->Imagen(), QRect(0, 0, 54, 18), kMarino), 0);
    Salir();
    EXPECT_EQ(entra.count(), 3);
    EXPECT_EQ(sale.count(), 3);
}

TEST_F(ConVentana, SignCellReportsButtonsGoingUpButNoMoves)
{
    auto* r = new TRsultadoQuiniela(&ventana);
    r->show();
    QSignalSpy arriba(r, &TCeldaLienzo::OnMouseUp), mueve(r, &TCeldaLienzo::OnMouseMove);
    QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(30, 9));
    QTest::mouseClick(r, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 4));
    QTest::mouseMove(r, QPoint(40, 5));
    ASSERT_EQ(arriba.count(), 2);
    EXPECT_EQ(arriba.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(arriba.at(0).at(3).toInt(), 30);
    EXPECT_EQ(arriba.at(0).at(4).toInt(), 9);
    EXPECT_EQ(arriba.at(1).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(arriba.at(1).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(mueve.count(), 0);
    // The cell itself does not decide what a click means.
    EXPECT_EQ(r->NumeroResultados(), 0);
}

// ------------------------------------------------------------ numbered cell

TEST(NumeradaCelda, StateOperations)
{
    TCasillaNumerica c;
    EXPECT_EQ(c.size(), QSize(14, 14));
    c.resize(50, 50);
    EXPECT_EQ(c.size(), QSize(14, 14));
    c.AnadirNumeroCasilla(7);
    EXPECT_EQ(c.CifraCasilla(), 7);
    EXPECT_EQ(c.property("NumeroCasilla").toInt(), 7);
    c.Seleccionar();
    EXPECT_TRUE(c.EstaSeleccionada());
    c.DesHabilitarCasilla();
    EXPECT_FALSE(c.EstaSeleccionada());
    EXPECT_TRUE(c.EstaDesHabilitada());
    c.HabilitarCasilla();
    EXPECT_FALSE(c.EstaDesHabilitada());
    EXPECT_FALSE(c.EstaSeleccionada());
    c.Anular();
    EXPECT_TRUE(c.EsNula());
    c.DesAnular();
    EXPECT_FALSE(c.EsNula());
    c.EscrituraSi();
    EXPECT_TRUE(c.EsSelecionable());
    c.SoloLectura();
    EXPECT_FALSE(c.EsSelecionable());
    c.DesActSig();
    EXPECT_FALSE(c.EsActSig());
    c.AsignarPorcent(45);
    EXPECT_EQ(c.LeerPorcentaje(), 45);
}

// Paints a cell set up by `preparar` and returns its image.
template <class F>
QImage Pintada(short numero, F preparar)
{
    TCasillaNumerica c;
    c.AnadirNumeroCasilla(numero);
    preparar(c);
    c.Paint();
    return c.Imagen();
}

TEST(NumeradaCelda, ColoursOfEachState)
{
    const QColor gris(128, 128, 128);
    const QRect dentro(1, 1, 12, 12);
    struct Caso {
        const char* nombre;
        void (*preparar)(TCasillaNumerica&);
        QColor marco, texto, cruz; // an invalid colour: none of it inside
    } casos[] = {
        {"plain", [](TCasillaNumerica&) {}, kRojo, kRojo, QColor()},
        {"selected", [](TCasillaNumerica& c) { c.Seleccionar(); }, kRojo, kRojo, kAzul},
        {"virtual", [](TCasillaNumerica& c) { c.VirtualSi(); c.Seleccionar(); }, kRojo, kRojo, kLima},
        {"disabled", [](TCasillaNumerica& c) { c.DesHabilitarCasilla(); }, kPlata, kPlata, QColor()},
        {"disabled off", [](TCasillaNumerica& c) { c.DesHabilitarCasilla(); c.Apagar(); }, kRojo, kPlata, QColor()},
        {"annulling selected", [](TCasillaNumerica& c) { c.ESAnuladora = true; c.Seleccionar(); }, kPlata, kPlata,
         QColor()},
        {"attenuated", [](TCasillaNumerica& c) { c.Atenuar(); }, kRojo, kRojo, gris},
    };
    for (const Caso& k : casos) {
        const QImage img = Pintada(8, k.preparar);
        EXPECT_EQ(En(img, 0, 7), k.marco) << k.nombre;
        EXPECT_EQ(En(img, 13, 7), k.marco) << k.nombre;
        EXPECT_GT(Contar(img, dentro, k.texto), 0) << k.nombre;
        if (k.cruz.isValid()) {
            EXPECT_EQ(En(img, 6, 6), k.cruz) << k.nombre;
            EXPECT_EQ(En(img, 11, 2), k.cruz) << k.nombre;
        } else {
            EXPECT_EQ(Contar(img, dentro, kAzul) + Contar(img, dentro, kLima), 0) << k.nombre;
        }
        // The number is red only where the cell's text colour is red.
        if (k.texto != kRojo)
            EXPECT_EQ(Contar(img, dentro, kRojo), 0) << k.nombre;
    }
}

TEST(NumeradaCelda, NumberTextAndPlace)
{
    // Each text is compared with a reference drawing at its place.
    struct Caso {
        short numero;
        const char* texto;
        int x;
    } casos[] = {{20, "X", 4}, {21, "M", 3}, {9, "9", 5}, {10, "10", 2}, {0, "0", 5}};
    for (const Caso& k : casos) {
        const QImage img = Pintada(k.numero, [](TCasillaNumerica&) {});
        Lienzo ref(14, 14, Qt::white);
        ref.colorPluma = kRojo;
        ref.Rectangulo(0, 0, 14, 14);
        ref.tamanoFuente = 7;
        ref.colorFuente = kRojo;
        ref.Texto(k.x, 1, QString::fromLatin1(k.texto));
        EXPECT_EQ(img, ref.Imagen()) << k.numero;
    }
}

TEST(NumeradaCelda, AnnulledAndSuggestion)
{
    const QRect dentro(1, 1, 12, 12);
    QImage img = Pintada(5, [](TCasillaNumerica& c) { c.Anular(); });
    EXPECT_EQ(Contar(img, dentro, kBlanco), 144);
    img = Pintada(5, [](TCasillaNumerica& c) { c.Anular(); c.Seleccionar(); });
    EXPECT_GT(Contar(img, dentro, kAzul), 0);
    img = Pintada(5, [](TCasillaNumerica& c) { c.VerSMP(); });
    EXPECT_GT(Contar(img, dentro, QColor(68, 68, 68)), 0);
    EXPECT_EQ(Contar(img, dentro, kRojo), 0);
}

TEST_F(ConVentana, NumberedCellHoverAndClick)
{
    auto* c = new TCasillaNumerica(&ventana);
    c->move(20, 20);
    c->show();
    c->AnadirNumeroCasilla(3);
    c->AsignarPorcent(7);
    c->EscrituraSi();
    c->DesActSig();
    QSignalSpy entra(c, &TCeldaLienzo::OnMouseEnter), sale(c, &TCeldaLienzo::OnMouseLeave),
        pulsa(c, &TCeldaLienzo::OnClick), mueve(c, &TCeldaLienzo::OnMouseMove);
    const QImage numero = c->Imagen();

    Entrar(c);
    EXPECT_EQ(entra.count(), 1);
    // "07" in bold navy at (2, 1) over the number.
    Lienzo ref(14, 14);
    ref.Imagen() = numero;
    ref.tamanoFuente = 7;
    ref.negrita = true;
    ref.espaciado = 1; // the figures a pixel apart
    ref.colorFuente = kMarino;
    ref.Texto(2, 1, QStringLiteral("07"));
    EXPECT_EQ(c->Imagen(), ref.Imagen());
    c->repaint();
    c->repaint();
    EXPECT_EQ(c->Imagen(), ref.Imagen()) << "a repaint by the system keeps the percentage";
    Salir();
    EXPECT_EQ(sale.count(), 1);
    EXPECT_EQ(c->Imagen(), numero);

    // Not selectable: never shows the percentage.
    c->SoloLectura();
    Entrar(c);
    EXPECT_EQ(Contar(c->Imagen(), QRect(1, 1, 12, 12), kMarino), 0);
    EXPECT_GT(mueve.count(), 0);
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_EQ(pulsa.count(), 1);
    EXPECT_EQ(pulsa.at(0).at(0).value<QObject*>(), c);
    QTest::mouseClick(c, Qt::RightButton);
    EXPECT_EQ(pulsa.count(), 1);
}

// --------------------------------------------------------------- goals cell

TEST(GolesCelda, SelectionColoursAndNumbers)
{
    const QColor celeste(166, 202, 240);
    TCasillaResult c;
    EXPECT_EQ(c.size(), QSize(13, 31));
    c.resize(40, 10);
    EXPECT_EQ(c.size(), QSize(13, 31));
    c.AnadirNumeroCasillaL(2);
    c.AnadirNumeroCasillaF(21);
    EXPECT_EQ(c.CifraCasillaL(), 2);
    EXPECT_EQ(c.CifraCasillaF(), 21);

    QImage img = c.Imagen();
    EXPECT_EQ(En(img, 0, 0), kRojo);
    EXPECT_EQ(En(img, 6, 15), kRojo); // the line between the halves
    EXPECT_EQ(En(img, 11, 28), kBlanco);
    EXPECT_GT(Contar(img, QRect(1, 1, 11, 14), kRojo), 0);

    c.Seleccionar();
    EXPECT_TRUE(c.EstaSeleccionada());
    img = c.Imagen();
    EXPECT_EQ(En(img, 11, 28), celeste);
    EXPECT_EQ(En(img, 0, 0), kRojo);
    EXPECT_EQ(Contar(img, QRect(1, 1, 11, 14), kRojo), 0);
    EXPECT_GT(Contar(img, QRect(1, 1, 11, 14), kNegro), 0);
    EXPECT_GT(Contar(img, QRect(1, 16, 11, 14), kNegro), 0);

    // "2" above and "M" below, at their places.
    Lienzo ref(13, 31, celeste);
    ref.colorPincel = celeste;
    ref.tamanoFuente = 7;
    ref.colorFuente = kNegro;
    ref.Texto(4, 2, QStringLiteral("2"));
    ref.Texto(3, 17, QStringLiteral("M"));
    EXPECT_EQ(Contar(img, QRect(1, 1, 11, 14), kNegro), Contar(ref.Imagen(), QRect(1, 1, 11, 14), kNegro));
    EXPECT_EQ(Contar(img, QRect(1, 16, 11, 14), kNegro), Contar(ref.Imagen(), QRect(1, 16, 11, 14), kNegro));

    c.DeSeleccionar();
    EXPECT_EQ(En(c.Imagen(), 11, 28), kBlanco);
    c.EscrituraSi();
    EXPECT_TRUE(c.SiSelecionable());
    EXPECT_TRUE(c.EsSelecionable());
}

// ------------------------------------------------------- state kept elsewhere

// A window may keep the cells' state itself and hand it over: the widget then
// shows exactly what it would show had it run the operations itself, the
// percentages drawn over it and the one-shot sign paint of percentage mode
// included, and the pointer no longer changes it.
void RepintadoSistema(EstadoSigno& e) { e.Pintado(); }
void RepintadoSistema(TRsultadoQuiniela& r) { r.Paint(); }

template <class Celda>
void Paso(int i, Celda& e)
{
    switch (i) {
    case 0: e.ResultUno(); break;
    case 1: e.SeleccionablesUno(); e.ResultDos(); break;
    case 2: e.AsignarPPorcent(20, 45, 35); e.VerSMP(0); break;
    case 3: e.DesActSig(); RepintadoSistema(e); break;
    case 4: e.MostrarSignos(); break;
    case 5: e.MostrarPorcentajes(); break;
    case 6: e.Inhabilitar(); break;
    default: e.Habilitar(); e.Liberar(); e.RestaurarC(); break;
    }
}

TEST(CeldasAjenas, HandedOverStatePaintsLikeTheCellItself)
{
    TRsultadoQuiniela propia, ajena;
    ajena.PonerEstadoAjeno(true);
    EstadoSigno e;
    for (int i = 0; i < 8; ++i) {
        Paso(i, e);
        Paso(i, propia);
        ajena.PonerEstado(e);
        EXPECT_EQ(ajena.Estado(), e) << i;
        EXPECT_EQ(ajena.Imagen(), propia.Imagen()) << i;
    }
    ajena.DesActSig();
    const EstadoSigno antes = ajena.Estado();
    ajena.CMMouseEnter();
    EXPECT_EQ(ajena.Estado(), antes);

    TCasillaNumerica c, d;
    d.PonerEstadoAjeno(true);
    EstadoCasilla n;
    n.AnadirNumeroCasilla(21);
    n.Seleccionar();
    n.AsignarPorcent(7);
    n.EscrituraSi();
    n.DesActSig();
    c.AnadirNumeroCasilla(21);
    c.Seleccionar();
    c.AsignarPorcent(7);
    c.EscrituraSi();
    c.DesActSig();
    c.CMMouseEnter(); // draws "07" over it
    EXPECT_TRUE(c.PorcentajeDibujado());
    n.Entrar();
    d.PonerEstado(n);
    EXPECT_EQ(d.Imagen(), c.Imagen());
    d.CMMouseLeave();
    EXPECT_EQ(d.Estado(), n);
}

} // namespace
