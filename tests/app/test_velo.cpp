// The job overlay under a window manager, reached by the player's own clicks
// on the build's demo data, offline. Over a bet editor the veil covers the
// editor's face exactly and the ticket window it holds stands whole inside
// it: in both games, covering and viewing, for every kind of ticket. At the
// start, with nothing to update and no message, no veil is ever mapped; with
// a message, the veil covers the main window's face and the message stands
// inside it. The main window the Quinigol editor hides comes back where it
// stood. The windows are read from the X server on a display of the test's
// own (Xvfb with openbox); the tests skip where those are not installed.
#include "Recorrido.h"
#include "app/CreaQuiniela.h"
#include "app/Comodin.h"
#include "app/Transparencia.h"
#include "app/WinMain.h"
#include "controls/CasillaNumerica.h"
#include "controls/CasillasResult.h"
#include "controls/RsultadoQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "forecast/GeneraPrns.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "scrutiny/Impresion.h"
#include "support/Entorno.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

// What lies over another on purpose on the tickets' veils.
const std::vector<SolapePermitido> kSolapes = {
    // Met by the surface check, not yet mended:
    kBoletoQuinielaSobreLista,
};

std::string Texto(const QRect& r)
{
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

// The window the modal window m stands over (its owner's window).
QWidget* Bajo(QWidget* m)
{
    return m && m->parentWidget() ? m->parentWidget()->window() : nullptr;
}

// The veil m stands on covers its owner's face exactly, without a frame of
// its own, and m stands whole inside it, on the screen: as the X server has
// them.
void DentroDelVelo(QWidget* m, const std::string& estado)
{
    SCOPED_TRACE(estado);
    QWidget* capa = Bajo(m);
    ASSERT_TRUE(qobject_cast<TFTransparencia*>(capa)) << "not held by the overlay";
    QWidget* dueno = Bajo(capa);
    ASSERT_TRUE(dueno);
    const std::optional<MarcoX> propio = EsperarQuietaX(m), velo = EsperarQuietaX(capa), suyo = LeerMarcoX(dueno);
    ASSERT_TRUE(propio && velo && suyo) << "not mapped";
    EXPECT_EQ(velo->marco, velo->cliente) << "the veil has a frame: " << Texto(velo->marco);
    EXPECT_EQ(velo->cliente, suyo->cliente)
        << "the veil " << Texto(velo->cliente) << " over the face of " << dueno->metaObject()->className() << " "
        << Texto(suyo->cliente);
    EXPECT_TRUE(velo->cliente.contains(propio->marco))
        << m->metaObject()->className() << " " << Texto(propio->marco) << " on the veil " << Texto(velo->cliente);
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(propio->marco)) << "off the screen: " << Texto(propio->marco);
}

// The goal cell of a Quinigol team slot, column and goal class.
std::string Gol(int lado, int columna, int gol)
{
    return "R" + std::string(lado < 10 ? "0" : "") + std::to_string(lado) + std::to_string(columna) +
           std::to_string(gol);
}

QRect EnPantalla(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The editor's shown cells of that class that r covers, on the screen.
template <class Celda> std::vector<Celda*> CeldasBajo(QWidget* editor, const QRect& r)
{
    std::vector<Celda*> bajo;
    for (Celda* c : editor->findChildren<Celda*>())
        if (c->window() == editor && c->isVisible() && EnPantalla(c).intersects(r))
            bajo.push_back(c);
    return bajo;
}

// A sample cell of the veil that stands on the editor's cells lies exactly
// over one of them, the one it stands for when it is named, and shows its
// number: it never straddles two cells, nor reads otherwise than the cell
// it covers.
template <class Celda> void SobreSuCelda(QWidget* muestra, QWidget* editor, const char* suya = nullptr)
{
    const QRect r = EnPantalla(muestra);
    const std::vector<Celda*> bajo = CeldasBajo<Celda>(editor, r);
    const std::string nombre = muestra->objectName().toStdString();
    if (bajo.empty()) {
        EXPECT_FALSE(suya) << nombre << " at " << Texto(r) << " stands on no cell of the editor";
        return;
    }
    Celda* debajo = nullptr;
    for (Celda* c : bajo)
        if (EnPantalla(c) == r)
            debajo = c;
    ASSERT_TRUE(debajo) << nombre << " at " << Texto(r) << " straddles the editor's cells, the first at "
                        << Texto(EnPantalla(bajo.front())) << " (" << bajo.front()->objectName().toStdString() << ")";
    if (suya)
        EXPECT_EQ(debajo->objectName().toStdString(), suya) << nombre;
    if constexpr (std::is_same_v<Celda, TCasillaNumerica>)
        EXPECT_EQ(static_cast<TCasillaNumerica*>(muestra)->LeerNumeroCasilla(), debajo->LeerNumeroCasilla())
            << nombre << " reads otherwise than the cell it covers, " << debajo->objectName().toStdString();
}

// On a ticket the veil's sample cells lie each over the editor's own cell it
// stands for, which shows dimmed around it, and show its number: on the
// Quiniela the sign cells over the first two rows of column 1; on the
// Quinigol the goals 0, 1, 2, M of the first match's two teams in the first
// column and the multiple's first doubles cell, and no other sample
// straddles a cell. No control of the ticket window covers a sample, and on
// the Quinigol none covers any of the editor's cells (the bet it prints
// shows whole around it).
void MuestrasSobreElEditor(QWidget* m, QWidget* editor, const std::string& estado)
{
    SCOPED_TRACE(estado);
    QWidget* capa = Bajo(m);
    ASSERT_TRUE(capa);
    const bool quiniela = qobject_cast<TFCubrirQuin*>(editor) != nullptr;
    if (quiniela) {
        for (const auto& [muestra, suya] : {std::pair{"RsultadoQuiniela1", "ResultQ11"},
                                            std::pair{"RsultadoQuiniela4", "ResultQ12"}}) {
            QWidget* w = Hijo(capa, muestra);
            ASSERT_TRUE(w && w->isVisible()) << muestra << " not shown";
            SobreSuCelda<TRsultadoQuiniela>(w, editor, suya);
        }
    } else {
        const char* goles = "012M";
        for (int equipo = 1; equipo <= 2; ++equipo)
            for (int g = 0; g < 4; ++g) {
                const std::string nombre = "CQG" + std::to_string(equipo) + goles[g];
                QWidget* muestra = Hijo(capa, nombre);
                ASSERT_TRUE(muestra && muestra->isVisible()) << nombre << " not shown";
                SobreSuCelda<TCasillaNumerica>(muestra, editor, Gol(equipo, 1, g).c_str());
            }
        for (auto* muestra : capa->findChildren<TCasillaNumerica*>(Qt::FindDirectChildrenOnly))
            if (muestra->isVisible())
                SobreSuCelda<TCasillaNumerica>(muestra, editor,
                                               muestra->objectName() == QLatin1String("DQG01") ? "D1" : nullptr);
    }
    std::vector<QWidget*> muestras;
    for (QWidget* w : capa->findChildren<TCeldaLienzo*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && capa->rect().intersects(w->geometry()))
            muestras.push_back(w);
    for (QWidget* c : m->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible())
            continue;
        std::vector<QWidget*> bajo;
        for (QWidget* w : muestras)
            if (EnPantalla(c).intersects(EnPantalla(w)))
                bajo.push_back(w);
        if (!quiniela) {
            for (QWidget* w : CeldasBajo<TCasillaNumerica>(editor, EnPantalla(c)))
                bajo.push_back(w);
            for (QWidget* w : CeldasBajo<TCasillaResult>(editor, EnPantalla(c)))
                bajo.push_back(w);
        }
        for (QWidget* w : bajo)
            ADD_FAILURE() << c->objectName().toStdString() << " " << Texto(EnPantalla(c)) << " covers "
                          << (w->window() == editor ? "the editor's " : "the veil's ") << w->objectName().toStdString()
                          << " at " << Texto(EnPantalla(w));
    }
}

// The multiple's gap on the veil, as its picture shows it: the bracket's line
// (the longest run of the guide's colour right of the origin's guide), its
// ends, and its stem (the longest run up from the line between the ends),
// on the screen.
struct Corchete {
    int linea = -1, izquierda = -1, derecha = -1; // the line's row and ends
    int tallo = -1, cima = -1;                     // the stem's column and its top
};

Corchete CorcheteDelVelo(QWidget* capa)
{
    const QImage im = capa->grab().toImage();
    const QRgb marino = qRgb(0, 0, 128);
    auto tinta = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < im.width() && y < im.height() && im.pixel(x, y) == marino;
    };
    Corchete c;
    const QPoint origen = capa->mapToGlobal(QPoint(0, 0));
    int mejor = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = im.width() / 3; x < im.width();) {
            if (!tinta(x, y)) {
                ++x;
                continue;
            }
            int fin = x;
            while (tinta(fin + 1, y))
                ++fin;
            if (fin - x > mejor) {
                mejor = fin - x;
                c.linea = y;
                c.izquierda = x;
                c.derecha = fin;
            }
            x = fin + 1;
        }
    if (c.linea < 0)
        return c;
    int alto = 0;
    for (int x = c.izquierda + 10; x <= c.derecha - 10; ++x) {
        int y = c.linea - 2; // the line is two pixels thick
        while (tinta(x, y - 1))
            --y;
        if (c.linea - y > alto) {
            alto = c.linea - y;
            c.tallo = x;
            c.cima = y;
        }
    }
    c.linea += origen.y();
    c.izquierda += origen.x();
    c.derecha += origen.x();
    if (c.tallo >= 0) {
        c.tallo += origen.x();
        c.cima += origen.y();
    }
    return c;
}

// On the multiple's ticket the veil's bracket spans the gap before the
// doubles, from over the last goal cell of the first column to over the
// first doubles cell, above them, and its stem rises from the bracket's
// line to the middle of the bottom of the gap's box (`ESpcMult`), which
// the ticket window shows there: the box and the figure that points at it
// stand together wherever either is placed.
void HuecoDelMultiple(QWidget* m, QWidget* editor, const std::string& estado)
{
    SCOPED_TRACE(estado);
    QWidget* capa = Bajo(m);
    ASSERT_TRUE(capa);
    QWidget* caja = Hijo(m, "ESpcMult");
    QWidget* ultima = Hijo(editor, Gol(1, 1, 3));
    QWidget* dobles = Hijo(editor, "D1");
    ASSERT_TRUE(caja && caja->isVisible()) << "the gap's box not shown";
    ASSERT_TRUE(ultima && dobles);
    const QRect hueco = EnPantalla(caja), gol = EnPantalla(ultima), doble = EnPantalla(dobles);
    const Corchete c = CorcheteDelVelo(capa);
    ASSERT_GE(c.linea, 0) << "no bracket on the veil";
    ASSERT_GE(c.tallo, 0) << "the bracket has no stem";
    const std::string visto = "the bracket's line at y " + std::to_string(c.linea) + " from x " +
                              std::to_string(c.izquierda) + " to " + std::to_string(c.derecha) + ", its stem at x " +
                              std::to_string(c.tallo) + " up to y " + std::to_string(c.cima) + "; the gap's box " +
                              Texto(hueco) + ", the last goal cell " + Texto(gol) + ", the doubles cell " +
                              Texto(doble);
    EXPECT_TRUE(c.izquierda >= gol.left() && c.izquierda <= gol.right()) << "not from over the last goal cell: "
                                                                         << visto;
    EXPECT_TRUE(c.derecha >= doble.left() && c.derecha <= doble.right()) << "not to over the doubles cell: "
                                                                         << visto;
    EXPECT_TRUE(c.linea < gol.top() && c.linea >= gol.top() - 12) << "not just above the cells: " << visto;
    EXPECT_LE(std::abs(c.tallo - hueco.center().x()), hueco.width() / 4)
        << "the stem does not rise to the middle of the gap's box: " << visto;
    EXPECT_LE(std::abs(c.cima - (hueco.bottom() + 1)), 2) << "the stem does not end at the gap's box: " << visto;
}

// Presses the button of the editor's ticket window, looks at the window and
// at the veil it stands on, and leaves it with Salir.
void Boleto(QWidget* editor, const std::string& estado, const char* boton = "BtImpresion")
{
    EnLaModal(
        estado, [&] { Clic(editor, boton); },
        [&](QWidget* m) {
            DentroDelVelo(m, estado);
            MuestrasSobreElEditor(m, editor, estado);
            if (auto* capa = qobject_cast<TFTransparencia*>(Bajo(m)); capa && !capa->EsQuiniela &&
                                                                      capa->ClaseImpresion == 2)
                HuecoDelMultiple(m, editor, estado);
            Clic(m, "Salir");
        },
        true, "brovena::TFImpresion");
}

// The Quiniela cover editor: a Sencilla of two columns saved (covering, a
// Sencilla has no ticket yet); then a Multiple Directa of two doubles,
// reduced to 13 hits (2 columns), on its tickets page, its ticket, saved
// from there.
void CubrirQuiniela(QWidget* e)
{
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(e, "ResultQ1" + std::to_string(fila), QPoint(9, 9));
        Clic(e, "ResultQ2" + std::to_string(fila), QPoint(27, 9));
    }
    Clic(e, "CPlenoL01", QPoint(7, 7));
    Clic(e, "CPlenoF01", QPoint(7, 7));
    Clic(e, "BtGuardar");

    Clic(e, "RMD", QPoint(7, 7));
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(e, "ResultQ1" + std::to_string(fila), QPoint(5, 9));
        if (fila <= 2)
            Clic(e, "ResultQ1" + std::to_string(fila), QPoint(25, 9));
    }
    Clic(e, "CPlenoL01", QPoint(7, 7));
    Clic(e, "CPlenoF01", QPoint(7, 7));
    Clic(e, "CReducc13", QPoint(7, 7));
    Clic(e, "BtBoletos");
    Boleto(e, "quiniela-cubrir-boletos");
    Clic(e, "BtGuardar");
    Clic(e, "BtSalir");
    Clic(e, "BtSalir");
}

// The Quiniela view editor: the saved Sencilla's ticket, then the system's
// tickets page and its ticket.
void VerQuiniela(QWidget* e)
{
    Boleto(e, "quiniela-ver-sencilla");
    Clic(e, "BotSiguiente");
    Clic(e, "BtImpresion"); // Boletos
    Boleto(e, "quiniela-ver-boletos");
    Clic(e, "BtBorrar"); // Volver
    Clic(e, "BtSalir");
}

// The Quinigol cover editor: a simple bet of one column, a multiple of two
// doubles, and the direct list of the multiple without one exact result,
// each saved and its ticket shown.
void CubrirQuiniGol(QWidget* e)
{
    auto* w = static_cast<TFCubrirQuiniG*>(e);
    for (int lado = 1; lado <= 12; ++lado)
        Clic(e, Gol(lado, 1, 1), QPoint(6, 6));
    Clic(e, "BtGuardar");
    Boleto(e, "quinigol-cubrir-sencilla");

    Clic(e, "LMultiple");
    for (int lado = 1; lado <= 12; ++lado) {
        Clic(e, Gol(lado, 1, 0), QPoint(6, 6));
        if (lado <= 2)
            Clic(e, Gol(lado, 1, 1), QPoint(6, 6));
    }
    Clic(e, "BtGuardar");
    Boleto(e, "quinigol-cubrir-multiple");
    for (char l = 'A'; l <= 'P'; ++l)
        if (w->Nucleo().ResultadosElegidos[1][std::size_t(l - 'A')]) {
            Clic(e, std::string("CR") + l + "1");
            break;
        }
    Clic(e, "BtGenerar");
    EXPECT_EQ(w->Nucleo().NumApuestasLista, 3);
    Clic(e, "BtGuardar");
    Boleto(e, "quinigol-cubrir-lista");
    Clic(e, "BtBorrar"); // Volver
    Clic(e, "BtSalir");
}

// The Quinigol view editor: the saved simple bet's ticket; the list, opened
// with Apuestas, and its ticket.
void VerQuiniGol(QWidget* e)
{
    auto* w = static_cast<TFCubrirQuiniG*>(e);
    Boleto(e, "quinigol-ver-sencilla");
    Clic(e, "BotSiguiente");
    Clic(e, "BotSiguiente");
    ASSERT_EQ(w->Nucleo().NumGuardadas[1], 3);
    Clic(e, "BtImpresion"); // Apuestas
    ASSERT_EQ(w->Nucleo().TipoQuiniela, 3);
    Boleto(e, "quinigol-ver-lista");
    Clic(e, "BtBorrar"); // Volver
    Clic(e, "BtSalir");
}

// The program as WinMain runs it, on the demo data, with hacer run once the
// start is done (then the main window is closed).
class Velo : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pantalla.Hay() || !HayX())
            GTEST_SKIP() << "Xvfb or openbox is not installed";
        ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        entorno.CrearRegistro();
        Registro r(true);
        r.EscribirCadena("Temp", "25");
        r.EscribirCadena("CosteQG", "1.5");
        r.EscribirBool("Virgen", false);
        r.EscribirBool("Mensaje", false);
        r.EscribirBool("Comodin", false);
        r.Sincronizar();
        // Online, but no settings name the service.
        PonerPruebaConexion([] { return true; });
        TFGeneraPrns::PausasReales = false;
        Mirada() = {"velo-", kSolapes, {}};
    }
    void TearDown() override
    {
        PonerPruebaConexion(nullptr);
        TFGeneraPrns::PausasReales = true;
    }
    void Programa(const std::function<void(TFCrearQuiniela&)>& hacer)
    {
        bool terminado = false;
        QObject contexto;
        QTimer::singleShot(0, &contexto, [&] {
            TFCrearQuiniela* v = VentanaPrincipal();
            ASSERT_TRUE(v);
            EXPECT_TRUE(QTest::qWaitFor([&] { return v->ArranqueHecho != 0; }, 30000)) << "the start never ends";
            hacer(*v);
            terminado = true;
            v->close();
        });
        EXPECT_EQ(WinMain(*static_cast<QApplication*>(QCoreApplication::instance())), 0);
        EXPECT_TRUE(terminado);
    }
    EntornoTemporal entorno;
};

TEST_F(Velo, TheVeilOfEveryTicketWindowCoversItsEditorAndHoldsItWhole)
{
    Programa([](TFCrearQuiniela& v) {
        Clic(&v, "RAct", QPoint(7, 8));
        EnLaModal("quiniela-cubrir", [&] { Clic(&v, "BotPronosticar"); }, CubrirQuiniela, false,
                  "brovena::TFCubrirQuin");
        EnLaModal("quiniela-ver", [&] { Clic(&v, "BotVer"); }, VerQuiniela, false, "brovena::TFCubrirQuin");
        QTest::mouseClick(v.BotQuiniGol, Qt::LeftButton);
        ASSERT_EQ(v.ModoQuiniela, 0);
        Clic(&v, "LAct");
        EnLaModal("quinigol-cubrir", [&] { Clic(&v, "BotPronosticar"); }, CubrirQuiniGol, false,
                  "brovena::TFCubrirQuiniG");
        EnLaModal("quinigol-ver", [&] { Clic(&v, "BotVer"); }, VerQuiniGol, false, "brovena::TFCubrirQuiniG");
    });
}

// The first Pronosticar of each game runs its forecast under a veil over the
// main window, which has no cells of a ticket: no sample cell shows on it.
TEST_F(Velo, TheForecastsVeilOverTheMainWindowShowsNoSampleCell)
{
    Programa([](TFCrearQuiniela& v) {
        for (bool quinigol : {false, true}) {
            SCOPED_TRACE(quinigol ? "quinigol" : "quiniela");
            if (quinigol) {
                QTest::mouseClick(v.BotQuiniGol, Qt::LeftButton);
                ASSERT_EQ(v.ModoQuiniela, 0);
                Clic(&v, "LAct");
            } else
                Clic(&v, "RAct", QPoint(7, 8));
            int velos = 0;
            std::set<std::string> vistas;
            QTimer vigia;
            vigia.setInterval(10);
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* velo = qobject_cast<TFTransparencia*>(w);
                    if (!velo || !velo->isVisible())
                        continue;
                    ++velos;
                    for (QWidget* c : velo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                        if (c->isVisible() && velo->rect().intersects(c->geometry()))
                            vistas.insert(c->objectName().toStdString() + " at " + Texto(c->geometry()));
                }
            });
            vigia.start();
            EnLaModal(
                quinigol ? "quinigol-pronostico" : "quiniela-pronostico", [&] { Clic(&v, "BotPronosticar"); },
                [](QWidget* e) { Clic(e, "BtSalir"); }, false,
                quinigol ? "brovena::TFCubrirQuiniG" : "brovena::TFCubrirQuin");
            vigia.stop();
            EXPECT_GT(velos, 0) << "no veil was seen";
            for (const std::string& c : vistas)
                ADD_FAILURE() << "on the veil: " << c;
        }
    });
}

// Pronosticar in the Quinigol game hides the main window behind the editor; a
// bet saved there, the main window shows again and lays out its matchdays and
// jackpot anew while the window manager frames it. It comes back where it
// stood, as the X server has its frame, each time (it came back a title's
// height above).
TEST_F(Velo, TheMainWindowComesBackWhereItStoodAfterABetIsSaved)
{
    Programa([](TFCrearQuiniela& v) {
        QTest::mouseClick(v.BotQuiniGol, Qt::LeftButton);
        Clic(&v, "LAct");
        const std::optional<MarcoX> antes = EsperarQuietaX(&v);
        ASSERT_TRUE(antes);
        for (int vez = 1; vez <= 4; ++vez) {
            SCOPED_TRACE("bet " + std::to_string(vez));
            EnLaModal(
                "quinigol-cubrir-" + std::to_string(vez), [&] { Clic(&v, "BotPronosticar"); },
                [](QWidget* e) {
                    // A simple bet of two columns.
                    Clic(e, "BAleat1");
                    Clic(e, "BAleat2");
                    Clic(e, "BtGuardar");
                    Clic(e, "BtSalir");
                },
                false, "brovena::TFCubrirQuiniG");
            const std::optional<MarcoX> ahora = EsperarQuietaX(&v);
            ASSERT_TRUE(ahora);
            EXPECT_EQ(Texto(ahora->marco), Texto(antes->marco));
        }
    });
}

TEST_F(Velo, AtTheStartNoVeilWithNothingToShowAndWithAMessageItHoldsIt)
{
    struct Caso {
        const char* nombre;
        bool mensaje;
    } casos[] = {{"nothing to update or say", false}, {"a message pending", true}};
    // The pointer away from where the main window opens: no hint of a
    // control it rests on opens a window of its own.
    QCursor::setPos(5, 995);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            Registro r(true);
            r.EscribirBool("Mensaje", c.mensaje);
            r.EscribirCadena("TextoL1", "Nuevas reducciones");
            r.Sincronizar();
        }
        // The message, when it opens, is looked at and closed as a player does.
        bool mensaje = false;
        QTimer vigia;
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* d = qobject_cast<TFComodin*>(QApplication::activeModalWidget());
            if (mensaje || !d || !d->isVisible())
                return;
            mensaje = true;
            DentroDelVelo(d, "mensaje");
            Clic(d, "BtGuardar");
        });
        vigia.start();
        std::uint32_t principal = 0;
        std::vector<VigiaMapeadas::Vista> vistas;
        int miradas = 0;
        {
            // Every window mapped over the whole start, looked at every few
            // milliseconds from the program's start to its end.
            VigiaMapeadas mapeadas;
            ASSERT_TRUE(mapeadas.Activa());
            Programa([&](TFCrearQuiniela& v) {
                principal = std::uint32_t(v.winId());
                // A moment more, as the start's last steps pass.
                QTest::qWait(600);
            });
            vistas = mapeadas.Vistas();
            miradas = mapeadas.Miradas();
        }
        vigia.stop();
        EXPECT_EQ(mensaje, c.mensaje);
        EXPECT_GT(miradas, 20) << "the watch hardly looked";
        int otras = 0;
        for (const VigiaMapeadas::Vista& w : vistas)
            if (!w.Contiene(principal)) {
                ++otras;
                if (!c.mensaje)
                    ADD_FAILURE() << "a window was mapped over the main window at its start: " << Texto(w.marco);
            }
        if (c.mensaje)
            EXPECT_GE(otras, 2) << "the veil and the message";
    }
}

} // namespace
