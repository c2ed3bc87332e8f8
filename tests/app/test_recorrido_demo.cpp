// The program as a player starts it on the build's demo data: the entry runs
// its message loop over a copy of the program folder, offline, printing to
// PDF, and a walk opens every window the main window reaches, does one
// typical thing in each and closes it. Each window must open and close, the
// main window must come back, only the message boxes a step expects may
// appear, and nothing may hang. At every state the walk reaches, the window
// on show passes the surface check (support/Superficie.h) and leaves its
// picture; message boxes are answered with the mouse, as a player does.
#include "EditorLibre.h"
#include "Recorrido.h"
#include "app/CreaQuiniela.h"
#include "app/WinMain.h"
#include "controls/RsultadoQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "filters/GestorBDFiltros.h"
#include "forecast/GeneraPrns.h"
#include "model/Clasebdquinielas.h"
#include "platform/Servicio.h"
#include "scrutiny/Impresoras.h"
#include "scrutiny/Informe.h"
#include "support/Entorno.h"
#include "support/Superficie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace brovena;
namespace fs = std::filesystem;

namespace {

using Accion = std::function<void(QWidget*)>;

// The name of the walk's step, which names the pictures of its states.
std::string PasoActual;

// What the walk's windows show on purpose against the surface check, each
// with its reason.
const std::vector<prueba::SolapePermitido> kPendientes = {
    {"brovena::TFClasif", "brovena::TFCubrirQuin",
     "the standings stand at Left 191 and the editor's Top minus 40, as they are laid out"},
    {"brovena::TFAltJorn", "brovena::TFClasif", "the matchday window stands at its caller's Left + 181, Top + 58"},
    {"brovena::TFAltJorn", "brovena::TFCubrirQuin", "the matchday window stands at its caller's Left + 181, Top + 58"},
    {"brovena::TFCubrirQuin", "",
     "in view and scrutiny the editor keeps its 534 pixels with the information line hidden, as laid out"},
    {"ImgCt", "<grey>", "with no odds read the odds picture is the grey one, and a click still opens the viewer"},
    {"ImgLae", "<grey>", "with no operator percentages read their picture is the grey one, and a click still opens the viewer"},
    {"ImgB*", "<grey>", "the comparison's odds panel is greyed while it has no odds, its pictures still open the sites"},
    {"ImgCod", "<grey>", "the comparison's odds panel is greyed while it has no odds, its pictures still open the sites"},
    {"ImgHill", "<grey>", "the comparison's odds panel is greyed while it has no odds, its pictures still open the sites"},
    {"FCuotas", "<title>", "the odds viewer is titled \"FCuotas\", as it is laid out"},
    {"FLae", "<title>", "the operator percentages viewer is titled \"FLae\", as it is laid out"},
    prueba::kBoletoQuinielaSobreLista,
};

// The surface check of the window on show, named by the step and the state.
// The Quinigol's states are checked by the Quinigol's own walk.
void Mirar(QWidget* w, const std::string& estado, const std::vector<std::string>& leyendas = {})
{
    if (PasoActual.rfind("Quinigol", 0) == 0)
        return;
    prueba::ComprobarSuperficie(w, PasoActual + "-" + estado, kPendientes, leyendas);
}

// The caption of the doubles and triples counters, shown with them.
const std::vector<std::string> kCombinaciones = {"COMBINACIONES"};

bool HayCaja()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(t) && t->isVisible())
            return true;
    return false;
}

// A step's action on its window waits for the message box shown over it to
// be answered, so the window is seen and clicked as it stands on its own,
// and for the window to take clicks: an editor serves the windows while it
// opens, and an action begun then (from within the opening) would have its
// clicks dropped.
void CuandoSinCajas(QWidget* w, const Accion& accion)
{
    if (HayCaja() || !prueba::EditorLibre(w))
        QTimer::singleShot(50, w, [w, accion] { CuandoSinCajas(w, accion); });
    else
        accion(w);
}

// Every top-level window shown while it lives: its class, the text of each
// message box (answered by its escape button, else its first; a question in
// `si` by Yes), and the
// step's action on the window of a class the step names, run once the window
// has had a moment to settle (its show may process messages itself).
class Vigia : public QObject {
public:
    Vigia() { qApp->installEventFilter(this); }
    ~Vigia() override { qApp->removeEventFilter(this); }

    std::vector<std::string> abiertas;
    std::vector<std::string> mensajes;
    std::map<std::string, Accion> acciones;
    std::set<std::string> si;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->inherits("QMenu") || w->inherits("QComboBoxPrivateContainer") ||
            w->inherits("QToolTip") || w->inherits("QTipLabel"))
            return false;
        const std::string clase = w->metaObject()->className();
        abiertas.push_back(clase);
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            mensajes.push_back(caja->text().toStdString());
            // The boxes speak Spanish.
            for (QAbstractButton* b : caja->buttons())
                EXPECT_TRUE(b->text() != QStringLiteral("OK") && b->text() != QStringLiteral("&Yes") &&
                            b->text() != QStringLiteral("&OK"))
                    << b->text().toStdString();
            const std::string estado = "message-" + std::to_string(mensajes.size());
            const bool afirmar = si.count(caja->text().toStdString()) != 0;
            QTimer::singleShot(0, caja, [caja, estado, afirmar] {
                Mirar(caja, estado);
                // Pressed and released with the mouse: a box shown while the
                // program is busy must take it.
                QAbstractButton* b = afirmar ? caja->button(QMessageBox::Yes) : caja->escapeButton();
                if (!b && !caja->buttons().isEmpty())
                    b = caja->buttons().front();
                if (b)
                    QTest::mouseClick(b, Qt::LeftButton);
            });
        } else if (auto a = acciones.find(clase); a != acciones.end()) {
            QTimer::singleShot(50, w, [w, accion = a->second] { CuandoSinCajas(w, accion); });
        }
        return false;
    }
};

QWidget* Hijo(QWidget* w, const char* nombre)
{
    return w->findChild<QWidget*>(QString::fromLatin1(nombre));
}

// Presses and releases the mouse on the button of that name of w, which
// must be there, shown and enabled, once w takes clicks.
void Pulsar(QWidget* w, const char* nombre)
{
    prueba::EsperarEditorLibre(w);
    auto* b = qobject_cast<QAbstractButton*>(Hijo(w, nombre));
    ASSERT_TRUE(b) << w->metaObject()->className() << " has no " << nombre;
    ASSERT_TRUE(b->isVisible()) << w->metaObject()->className() << ": " << nombre << " is hidden";
    ASSERT_TRUE(b->isEnabled()) << w->metaObject()->className() << ": " << nombre << " is disabled";
    QTest::mouseClick(b, Qt::LeftButton);
}

void Clic(QWidget* w, const std::string& nombre, QPoint p)
{
    QWidget* c = Hijo(w, nombre.c_str());
    ASSERT_TRUE(c) << nombre;
    prueba::EsperarEditorLibre(w);
    QTest::mouseClick(c, Qt::LeftButton, {}, p);
}

void Cerrar(QWidget* w)
{
    Mirar(w, w->metaObject()->className());
    w->close();
}

// Whether a window of that class is shown over w's window.
bool Visible(QWidget* w, const char* clase)
{
    for (QWidget* h : w->findChildren<QWidget*>())
        if (h->isWindow() && h->inherits(clase) && h->isVisible())
            return true;
    return false;
}

// The factor weights: 40 standings and 60 home ground, the others 0 (the
// shipped weights give them some), applied.
void Pesos(QWidget* w)
{
    Mirar(w, "weights");
    for (const char* barra : {"BaRacha", "BarEnfr", "BArbitr", "BarObj", "BarCampo", "BarClas"})
        w->findChild<QSlider*>(QString::fromLatin1(barra))->setValue(0);
    w->findChild<QSlider*>(QStringLiteral("BarClas"))->setValue(40);
    w->findChild<QSlider*>(QStringLiteral("BarCampo"))->setValue(60);
    Pulsar(w, "BtAplicar");
    Pulsar(w, "BtSalir");
}

// Cover: a Sencilla of two columns (all ones, all draws) and a Pleno 1-1,
// saved; the standings of the first league image opened and
// closed; then the editor is left.
void ApostarSencilla(QWidget* w)
{
    Clic(w, "CPlenoL01", QPoint(7, 7));
    Clic(w, "CPlenoF01", QPoint(7, 7));
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(w, "ResultQ1" + std::to_string(fila), QPoint(9, 9));
        Clic(w, "ResultQ2" + std::to_string(fila), QPoint(27, 9));
    }
    Mirar(w, "editor-sencilla");
    Pulsar(w, "BtGuardar");
    // The standings window is modeless: the walk waits for its own action.
    Clic(w, "L1", QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([w] { return !Visible(w, "brovena::TFClasif"); }, 10000));
    Pulsar(w, "BtSalir");
}

// The standings: the matchday window opened from its label, then closed.
void Clasificacion(QWidget* w)
{
    Mirar(w, "standings");
    Clic(w, "LJor", QPoint(5, 5));
    w->close();
}

// The matchday window: the first matchday picked from its list, then closed.
void Jornadas(QWidget* w)
{
    auto* lista = w->findChild<QComboBox*>(QStringLiteral("CNListJor"));
    ASSERT_TRUE(lista && lista->count() > 0);
    Mirar(w, "matchdays");
    lista->setCurrentIndex(0);
    emit lista->activated(0);
    Pulsar(w, "LMDButton1");
}

// Cover: a Multiple Directa of two doubles and a Pleno 1-1; the
// filter editor of the number of signs applied, the filters saved as a set,
// the comparison of the first match and the reduction search opened; then
// the Directa is saved (asked, as the filtered column is on show) and the
// editor left.
void ApostarDirecta(QWidget* w)
{
    Clic(w, "RMD", QPoint(7, 7));
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(w, "ResultQ1" + std::to_string(fila), QPoint(5, 9));
        if (fila <= 2)
            Clic(w, "ResultQ1" + std::to_string(fila), QPoint(25, 9));
    }
    Clic(w, "CPlenoL01", QPoint(7, 7));
    Clic(w, "CPlenoF01", QPoint(7, 7));
    // The library's levels are offered, none taken: the whole Directa.
    EXPECT_EQ(static_cast<TFCubrirQuin*>(w)->Nucleo().NumApuestas, 4);
    // Reduced to 13 hits once the player presses the level: 2 columns.
    Clic(w, "CReducc13", QPoint(7, 7));
    EXPECT_EQ(static_cast<TFCubrirQuin*>(w)->Nucleo().NumApuestas, 2);
    Mirar(w, "editor-directa");
    Pulsar(w, "BtNSig");
    Pulsar(w, "BtGuardFltr");
    Clic(w, "Encuentro1", QPoint(5, 5));
    Pulsar(w, "BtCocer");
    Pulsar(w, "BtGuardar");
    Pulsar(w, "BtSalir");
}

// Cover: a Multiple Directa of fourteen triples, whose count and cost read
// whole, and its Pleno 1-1; left unsaved.
void ApostarTriples(QWidget* w)
{
    Clic(w, "RMD", QPoint(7, 7));
    for (int fila = 1; fila <= 14; ++fila)
        for (int x : {9, 27, 45})
            Clic(w, "ResultQ1" + std::to_string(fila), QPoint(x, 9));
    Clic(w, "CPlenoL01", QPoint(7, 7));
    Clic(w, "CPlenoF01", QPoint(7, 7));
    auto* apuestas = w->findChild<QLabel*>(QStringLiteral("LApuestas"));
    ASSERT_TRUE(apuestas);
    EXPECT_EQ(apuestas->text(), QStringLiteral("4782969"));
    Mirar(w, "editor-directa-14-triples", kCombinaciones);
    // Its tickets, the whole development of millions of columns, whose
    // cost stays inside its box.
    Clic(w, "CReducc13", QPoint(7, 7));
    if (auto* generar = qobject_cast<QAbstractButton*>(Hijo(w, "BtGenerar")); generar && generar->isEnabled())
        Pulsar(w, "BtGenerar");
    Pulsar(w, "BtBoletos");
    Mirar(w, "editor-tickets-14-triples");
    Pulsar(w, "BtSalir");
    Clic(w, "RMR", QPoint(7, 7));
    Mirar(w, "editor-reducida", kCombinaciones);
    Clic(w, "RMC", QPoint(7, 7));
    Mirar(w, "editor-condicionada", kCombinaciones);
    Pulsar(w, "BtSalir");
}


// The results of a matchday of the demo's newest season: entries 1 to 14
// 'a', 'b', 'c' or 'n', 15 and 16 the Pleno's goal classes.
std::string ResultadosJornada(int jornada)
{
    TBDQuinielas b(25, std::uint8_t(jornada));
    std::string r(17, 'n');
    for (int i = 1; i <= 16; ++i)
        r[std::size_t(i)] = b.Resultado(std::int8_t(i));
    return r;
}

// The column of matchday 27 as its results stand, its five unknown matches
// a 1: the bets the walk lays on later matchdays and then scrutinizes
// there (the results typed for them are 1s too).
std::string ColumnaDel27()
{
    const std::string r = ResultadosJornada(27);
    std::string c;
    for (int m = 1; m <= 14; ++m)
        c += r[std::size_t(m)] == 'b' ? 'X' : r[std::size_t(m)] == 'c' ? '2' : '1';
    return c;
}

QPoint LugarSigno(char signo)
{
    return QPoint(signo == '1' ? 9 : signo == 'X' ? 27 : 45, 9);
}

// Clicks the signs of s ("1", "X", "2") in the sign cell of the match, each
// click turning its sign on or off.
void Signos(QWidget* w, int fila, const std::string& s)
{
    for (char ch : s)
        Clic(w, "ResultQ1" + std::to_string(fila), LugarSigno(ch));
}

// Clicks the sign cell of the match until it holds exactly the signs of s.
void Poner(QWidget* w, int fila, const std::string& s)
{
    auto* celda = w->findChild<TRsultadoQuiniela*>(QString::fromStdString("ResultQ1" + std::to_string(fila)));
    ASSERT_TRUE(celda) << fila;
    const bool quiero[3] = {s.find('1') != s.npos, s.find('X') != s.npos, s.find('2') != s.npos};
    const char signos[3] = {'1', 'X', '2'};
    for (int k = 0; k < 3; ++k) {
        const bool tiene = k == 0 ? celda->SiUno() : k == 1 ? celda->SiEquis() : celda->SiDos();
        if (tiene != quiero[k]) {
            prueba::EsperarEditorLibre(w);
            QTest::mouseClick(celda, Qt::LeftButton, {}, LugarSigno(signos[k]));
        }
    }
    EXPECT_EQ(celda->SiUno(), quiero[0]) << fila;
    EXPECT_EQ(celda->SiEquis(), quiero[1]) << fila;
    EXPECT_EQ(celda->SiDos(), quiero[2]) << fila;
}

// Writes the column in grid column 1, and the Pleno 1-1.
void Columna(QWidget* w, const std::string& c)
{
    for (int m = 1; m <= 14; ++m)
        Poner(w, m, std::string(1, c[std::size_t(m - 1)]));
    Clic(w, "CPlenoL01", QPoint(7, 7));
    Clic(w, "CPlenoF01", QPoint(7, 7));
}

// The reduction level's tick box clicked with the mouse.
void Nivel(QWidget* w, int nivel)
{
    Clic(w, "CReducc" + std::to_string(nivel), QPoint(7, 7));
}

// Picks entry i of a drop-down of the editor as a user does from its list.
void Elegir(QWidget* w, const char* nombre, int i)
{
    auto* lista = w->findChild<QComboBox*>(QString::fromLatin1(nombre));
    ASSERT_TRUE(lista && lista->isVisible()) << nombre;
    ASSERT_LT(i, lista->count()) << nombre;
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

bool Habilitado(QWidget* w, const char* nombre)
{
    QWidget* c = Hijo(w, nombre);
    return c && c->isVisible() && c->isEnabled();
}

// Cover: a Sencilla of two columns (all ones, all draws) with an Elige 8
// of its first eight matches, whose count reads as active; left unsaved.
void ApostarElige8(QWidget* w)
{
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(w, "ResultQ1" + std::to_string(fila), QPoint(9, 9));
        Clic(w, "ResultQ2" + std::to_string(fila), QPoint(27, 9));
    }
    Clic(w, "CPlenoL01", QPoint(7, 7));
    Clic(w, "CPlenoF01", QPoint(7, 7));
    for (int m = 1; m <= 8; ++m)
        Clic(w, "CReduc" + std::to_string(m), QPoint(7, 7));
    auto* cuenta = w->findChild<QLabel*>(QStringLiteral("LAptEleg8"));
    ASSERT_TRUE(cuenta);
    EXPECT_NE(cuenta->text(), QStringLiteral("0"));
    Mirar(w, "editor-elige-8");
    Pulsar(w, "BtSalir");
}

// Cover: a Multiple Directa whose system panel is seen at every stage. The
// single column of matchday 27 covers errors (Max. Fallos, then one more
// failure picked); three doubles and a triple are reduced to 13 once pressed,
// then to 12 and 11 and back to the whole development, without and with a
// filter; Inmediato off, a sign waits for Generar; the Pleno's comparison
// opens; the development is shown on the tickets page by page and saved as
// a system.
void ApostarSistema(QWidget* w)
{
    Clic(w, "RMD", QPoint(7, 7));
    Columna(w, ColumnaDel27());
    Mirar(w, "editor-max-fallos");
    Elegir(w, "ComDist", 1);
    Mirar(w, "editor-max-fallos-2");
    for (int m : {10, 11, 12})
        Poner(w, m, m == 12 ? "X2" : "1X");
    Poner(w, 13, "1X2");
    EXPECT_FALSE(w->findChild<QAbstractButton*>(QStringLiteral("CReducc13"))->isChecked());
    Nivel(w, 13);
    for (const char* filtro : {"", "-filters"}) {
        if (*filtro) {
            Pulsar(w, "BtNSig");
            // The level chosen before the filter keeps its place.
            Nivel(w, 13);
        }
        EXPECT_TRUE(w->findChild<QAbstractButton*>(QStringLiteral("CReducc13"))->isChecked());
        Mirar(w, std::string("editor-al-13") + filtro);
        Nivel(w, 12);
        Mirar(w, std::string("editor-al-12") + filtro);
        Nivel(w, 11);
        Mirar(w, std::string("editor-al-11") + filtro);
        Nivel(w, 11);
        Mirar(w, std::string("editor-direct") + filtro);
    }
    Clic(w, "ChInmediato", QPoint(7, 7));
    Signos(w, 14, "X");
    EXPECT_TRUE(Habilitado(w, "BtGenerar"));
    Mirar(w, "editor-inmediato-off");
    Pulsar(w, "BtGenerar");
    Mirar(w, "editor-generated");
    Signos(w, 14, "X");
    Pulsar(w, "BtGenerar");
    Clic(w, "Encuentro15", QPoint(5, 5));
    // The tickets of the development, eight columns a page, then back.
    Pulsar(w, "BtBoletos");
    Mirar(w, "editor-tickets-1");
    Pulsar(w, "TBUnaRMas");
    Mirar(w, "editor-tickets-2");
    Pulsar(w, "TBRUltima");
    Mirar(w, "editor-tickets-last");
    Pulsar(w, "BtSalir");
    // Reduced to 13 with the filter: a system, saved from its tickets.
    Nivel(w, 13);
    if (Habilitado(w, "BtGenerar"))
        Pulsar(w, "BtGenerar");
    Mirar(w, "editor-al-13-generated");
    Pulsar(w, "BtBoletos");
    Mirar(w, "editor-tickets-system");
    Pulsar(w, "BtGuardar");
    Pulsar(w, "BtSalir");
    Pulsar(w, "BtSalir");
}

// The comparison of the Pleno al 15: the score grid, the sign cell read-only.
void CompararPleno(QWidget* w)
{
    Mirar(w, "comparison-pleno");
    w->close();
}

// Cover: a Multiple Reducida of four triples (the first official system)
// and a Multiple Condicionada of three triples with one or two variants,
// both on the column of matchday 27, saved.
void ApostarReducidas(QWidget* w)
{
    const std::string c = ColumnaDel27();
    Clic(w, "RMR", QPoint(7, 7));
    Columna(w, c);
    // The triples first: a match joins the system once the system can be
    // formed.
    for (int m = 10; m <= 13; ++m)
        Poner(w, m, "1X2");
    for (int m = 10; m <= 13; ++m)
        Clic(w, "CReduc" + std::to_string(m), QPoint(7, 7));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LApuestas"))->text(), QStringLiteral("9")) << "the first official system";
    Mirar(w, "editor-reducida-4-triples");
    Pulsar(w, "BtGuardar");
    Clic(w, "RMC", QPoint(7, 7));
    Columna(w, c);
    // The triples first: a match joins the system once the system can be
    // formed.
    for (int m = 10; m <= 12; ++m)
        Poner(w, m, "1X2");
    for (int m = 10; m <= 12; ++m)
        Clic(w, "CReduc" + std::to_string(m), QPoint(7, 7));
    Clic(w, "CPV1", QPoint(7, 7));
    Clic(w, "CPV2", QPoint(7, 7));
    Mirar(w, "editor-condicionada-3-triples");
    Pulsar(w, "BtGuardar");
    Pulsar(w, "BtSalir");
}

// Cover: a Multiple Directa on an empty grid imports the bets of a text
// file; the editor shows them, unsaved.
void Importar(QWidget* w)
{
    Clic(w, "RMD", QPoint(7, 7));
    Pulsar(w, "BtCocer");
    Mirar(w, "editor-imported");
    Pulsar(w, "BtSalir");
}

// The import dialog: the first text file of the filters' folder, read.
void LeerApuestas(QWidget* w)
{
    Mirar(w, "import-dialog");
    Pulsar(w, "BtSelec");
}

// The viewer the editor opened over itself (modeless), seen and closed.
void VerVisor(QWidget* editor, const char* clase, const std::string& estado)
{
    QWidget* visor = nullptr;
    for (QWidget* h : editor->findChildren<QWidget*>())
        if (h->isWindow() && h->inherits(clase) && h->isVisible())
            visor = h;
    ASSERT_TRUE(visor) << clase;
    Mirar(visor, estado);
    visor->close();
}

// Cover with every percentage source on offer (the files of the service
// lie in the temporary folder): each source's button activates it, the
// operator's most probable signs marked by the right button, the grid
// turned to its percentages and a cell shown with them; the odds and the
// operator's viewers opened from their pictures.
void Fuentes(QWidget* w)
{
    const auto imagen = [w](const char* n) {
        auto* b = qobject_cast<QAbstractButton*>(Hijo(w, n));
        return b ? b->icon().pixmap(20, 20).toImage() : QImage();
    };
    for (const char* b : {"BtLae", "BtPrCuot", "BtPUsers", "BtPrBV"}) {
        Pulsar(w, b);
        Mirar(w, std::string("editor-source-") + b);
        // Each source's button shows its source's picture: the one the
        // active source's button takes.
        EXPECT_FALSE(imagen(b).isNull()) << b << " shows no picture";
        EXPECT_EQ(imagen(b), imagen("BtPrAct")) << b;
    }
    Pulsar(w, "BtLae");
    prueba::EsperarEditorLibre(w);
    QTest::mouseClick(Hijo(w, "BtLae"), Qt::RightButton, {}, QPoint(12, 12));
    Mirar(w, "editor-source-marks");
    QWidget* celda = Hijo(w, "ResultQ13");
    prueba::EsperarEditorLibre(w);
    QTest::mouseClick(celda, Qt::RightButton, {}, QPoint(27, 9));
    QTest::mouseMove(Hijo(w, "ResultQ12"), QPoint(27, 9));
    QTest::mouseMove(celda, QPoint(27, 9));
    Mirar(w, "editor-percentages");
    prueba::EsperarEditorLibre(w);
    QTest::mouseClick(celda, Qt::RightButton, {}, QPoint(27, 9));
    Clic(w, "ImgCt", QPoint(10, 10));
    VerVisor(w, "brovena::TFCuotas", "odds-viewer");
    Clic(w, "ImgLae", QPoint(10, 10));
    VerVisor(w, "brovena::TFLae", "operator-viewer");
    Pulsar(w, "BtSalir");
}

// View: every saved bet of the matchday in turn, each method's view seen;
// the system's columns on the tickets page view, and back.
void VerGuardadas(QWidget* w)
{
    auto* v = static_cast<TFCubrirQuin*>(w);
    static const char* const metodos[6] = {"", "sencilla", "directa", "reducida", "condicionada", "system"};
    for (int i = 1;; ++i) {
        const int tipo = v->Nucleo().TipoQuiniela;
        Mirar(w, "editor-view-" + std::to_string(i) + "-" + metodos[tipo % 6],
              tipo >= 2 && tipo <= 4 ? kCombinaciones : std::vector<std::string>{});
        if (!Habilitado(w, "BotSiguiente"))
            break;
        Pulsar(w, "BotSiguiente");
    }
    EXPECT_EQ(v->Nucleo().TipoQuiniela, 5) << "the system is the last";
    Pulsar(w, "BtImpresion");
    Mirar(w, "editor-view-tickets");
    Pulsar(w, "BtBorrar"); // Volver
    Mirar(w, "editor-view-system-again");
    Pulsar(w, "BtSalir");
}

// Scrutiny: the results the matchday lacks typed as 1s into their boxes,
// then the Pleno al 15 typed last as 1-1 (a side already known clicked off
// first): Return in the home box, Tab out of the away box. Then every saved
// bet in turn, its hits counted and, for the system, its prize categories by
// Calcular; the multiples read the best column they play.
void Escrutar(QWidget* w)
{
    auto* v = static_cast<TFCubrirQuin*>(w);
    Mirar(w, "editor-scrutiny-1");
    for (int caja = 1; caja <= 14; ++caja) {
        QWidget* c = Hijo(w, ("EResult" + std::to_string(caja)).c_str());
        if (!c || !c->isVisible())
            continue;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_1);
        QTest::keyClick(c, Qt::Key_Return);
    }
    EXPECT_EQ(v->Nucleo().NumEncuentrosConSigno, 14);
    for (int caja : {15, 16}) {
        const std::string n = std::to_string(caja);
        if (QWidget* etiqueta = Hijo(w, ("LR" + n).c_str()); etiqueta && etiqueta->isVisible())
            Clic(w, "LR" + n, QPoint(3, 3));
        QWidget* c = Hijo(w, ("EResult" + n).c_str());
        ASSERT_TRUE(c && c->isVisible()) << caja;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_1);
        QTest::keyClick(c, caja == 15 ? Qt::Key_Return : Qt::Key_Tab);
    }
    EXPECT_EQ(v->Nucleo().PlenoCompleto, 1);
    Mirar(w, "editor-scrutiny-pleno-last");
    static const char* const metodos[6] = {"", "sencilla", "directa", "reducida", "condicionada", "system"};
    for (int i = 1;; ++i) {
        const int tipo = v->Nucleo().TipoQuiniela;
        if (tipo == 5 && Habilitado(w, "BtGuardar"))
            Pulsar(w, "BtGuardar"); // Calcular
        Mirar(w, "editor-scrutiny-" + std::to_string(i) + "-" + metodos[tipo % 6]);
        if (tipo >= 3) {
            // The bets lie on the results: the grid counts their prizes.
            auto* premios = w->findChild<QTableView*>(QStringLiteral("StringPrem"));
            EXPECT_TRUE(premios && premios->isVisible() && premios->isEnabled()) << metodos[tipo];
            // The Reducida and the Condicionada read the best column they
            // play, the best category counted (their multiple holds the
            // matchday's column and Pleno).
            auto* aciertos = w->findChild<QLabel*>(QStringLiteral("LECostAcrt"));
            int mejor = 0;
            for (int k = 0; premios && mejor == 0 && k < premios->model()->columnCount(); ++k) {
                const QString n = premios->model()->index(1, k).data().toString();
                if (!n.isEmpty() && n != QStringLiteral("0"))
                    mejor = 15 - k;
            }
            if (tipo <= 4)
                EXPECT_TRUE(aciertos && aciertos->text() == QString::number(mejor)) << metodos[tipo];
        }
        if (!Habilitado(w, "BotSiguiente"))
            break;
        Pulsar(w, "BotSiguiente");
    }
    Pulsar(w, "BtSalir");
}

// The Quinigol editor: a simple bet of one column, every side one goal,
// saved; then the editor is left.
void ApostarQuiniGol(QWidget* w)
{
    for (int lado = 1; lado <= 12; ++lado)
        Clic(w, "R" + std::string(lado < 10 ? "0" : "") + std::to_string(lado) + "11", QPoint(6, 6));
    Pulsar(w, "BtGuardar");
    Pulsar(w, "BtSalir");
}

// The filter editor: the columns of 13 ones left out, applied.
void AplicarFiltro(QWidget* w)
{
    Mirar(w, "filter-editor");
    Pulsar(w, "CUno13");
    Pulsar(w, "BAplicar");
}

void GuardarFiltros(QWidget* w)
{
    auto* nombre = w->findChild<QLineEdit*>(QStringLiteral("ENArchFilt"));
    ASSERT_TRUE(nombre);
    Mirar(w, "filter-sets");
    nombre->insert(QStringLiteral("Recorrido"));
    Pulsar(w, "BtSelec");
}

// The ticket window: one print, then Salir.
void Imprimir(QWidget* w)
{
    Mirar(w, "ticket-window");
    Pulsar(w, "BtImprimir");
    Pulsar(w, "Salir");
}

void ImprimirInforme(QWidget* w)
{
    Mirar(w, "report-viewer");
    Pulsar(w, "BtImprimir");
    w->close();
}

void Salir(QWidget* w)
{
    Mirar(w, w->metaObject()->className());
    Pulsar(w, "BtSalir");
}



// View: the saved Sencilla printed, then the editor left. Once the ticket
// window closes the editor is the active window again, with the keyboard.
void ImprimirGuardada(QWidget* w)
{
    Mirar(w, "editor-view");
    Pulsar(w, "BtImpresion");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }, 2000))
        << "after the ticket window the active window is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    EXPECT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == w)
        << "after the ticket window the editor has no keyboard focus";
    Pulsar(w, "BtSalir");
}

// Picks a matchday from the list of all matchdays.
void Elegir(TFCrearQuiniela& v, int jornada)
{
    v.RTodas->click();
    const int i = v.CNListQui->findText(QString::number(jornada), Qt::MatchContains);
    ASSERT_GE(i, 0) << jornada;
    v.CNListQui->setCurrentIndex(i);
    emit v.CNListQui->activated(i);
    ASSERT_EQ(v.JornadaElegida, jornada);
}

void Pulsar(QToolButton* b)
{
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString() << " is disabled";
    QTest::mouseClick(b, Qt::LeftButton);
}

// The main window under each filter, each chosen by a click on its radio
// circle.
void Filtros(TFCrearQuiniela& v)
{
    for (QRadioButton* r : {v.RTodas, v.RConPronost, v.RConResult, v.RAct}) {
        if (!r->isEnabled())
            continue;
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(7, 8));
        EXPECT_TRUE(r->isChecked()) << r->objectName().toStdString();
        Mirar(&v, "main-" + r->objectName().toStdString());
    }
}

// What the service would have left in the temporary folder for the editor:
// the operator's percentages, the bookmakers' odds and the users' forecasts,
// a different lean in each match.
void DejarFuentes(const std::string& carpeta)
{
    std::string lae;
    for (int m = 1; m <= 14; ++m) {
        const int p1 = 20 + (m * 7) % 50, px = (100 - p1) / 2;
        lae += std::to_string(p1) + "\n" + std::to_string(px) + "\n" + std::to_string(100 - p1 - px) + "\n";
    }
    for (int v : {25, 40, 20, 15, 30, 35, 25, 10})
        lae += std::to_string(v) + "\n";
    std::string cuotas = "<Cuotas>\n";
    for (int m = 1; m <= 15; ++m) {
        cuotas += "<Partido>";
        for (int b = 0; b < 4; ++b) {
            const int a = 130 + 12 * m + 5 * b, c = 720 - 30 * m - 5 * b;
            auto texto = [](int centesimas) {
                return std::to_string(centesimas / 100) + "," + std::to_string(centesimas % 100 / 10) +
                       std::to_string(centesimas % 10);
            };
            cuotas += "<C><a>" + texto(a) + "</a><b>3,40</b><c>" + texto(c) + "</c></C>";
        }
        cuotas += "</Partido>\n";
    }
    cuotas += "</Cuotas>\n";
    std::string usuarios = "<?xml version=\"1.0\"?>\n<BDPrUsers>\n<N>37</N>\n<Partidos>\n";
    for (int m = 1; m <= 14; ++m)
        usuarios += "<P><U>" + std::to_string(10 + m) + "</U><X>" + std::to_string(12) + "</X><D>" +
                    std::to_string(25 - m) + "</D></P>\n";
    usuarios += "</Partidos>\n";
    for (int k = 0; k < 16; ++k)
        usuarios += "<R>" + std::to_string(k % 5 + 1) + "</R>\n";
    usuarios += "</BDPrUsers>\n";
    fs::create_directories(carpeta);
    for (const auto& [nombre, texto] : std::map<std::string, std::string>{
             {"ArchP.txt", lae}, {"Cuotas.xml", cuotas}, {"BDPrUsers.xml", usuarios}}) {
        std::ofstream f(carpeta + nombre, std::ios::binary);
        f << texto;
    }
}

struct Paso {
    const char* nombre;
    std::function<void(TFCrearQuiniela&)> hacer; // what the player does in the main window
    std::map<std::string, Accion> acciones;      // what is done in each window it opens
    std::vector<std::string> ventanas;           // the windows that must open (besides those acted on)
    std::vector<std::string> mensajes;           // the message boxes that must appear, in order
    std::set<std::string> si = {};               // the questions answered Yes
};

const std::string kRecordatorio =
    "Recuerda que la suma del Peso Porcetual de todos los Factores, sin contar Factor Otras Competiciones tiene "
    "que ser 100%";
const std::string kSinConexion = "Parece que el Pc no esta conectado a internet..";
// The Directa of two doubles saved while its filtered column is on show.
const std::string kGuardarDirecta = "Guardar guarda la Quiniela Multiple Directa de 4 apuestas, no la apuesta que se "
                                    "muestra, que se guarda con GuardaR. Guardar la Multiple Directa?";

TEST(RecorridoDemo, EveryWindowOfTheMainWindowOpensAndClosesOnTheDemoData)
{
    prueba::EntornoTemporal entorno;
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    PonerPruebaConexion([] { return false; });
    PonerCarpetaTemporal(entorno.Carpeta() + "tmp/");
    fs::create_directories(entorno.Carpeta() + "tmp");
    TFGeneraPrns::PausasReales = false;
    auto pdf = std::make_unique<ImpresorasPdf>(entorno.Carpeta() + "pdf", 150);
    ImpresorasPdf* impresora = pdf.get();
    fs::create_directories(entorno.Carpeta() + "pdf");
    PonerImpresoras(std::move(pdf));

    // The demo's newest season, 2025-26, has results up to matchday 27.
    const std::vector<Paso> pasos = {
        {"weights",
         [](TFCrearQuiniela& v) { Pulsar(v.BotCalibrar); },
         {{"brovena::TFFactores", Pesos}},
         {},
         {kRecordatorio}},
        {"filters", Filtros, {}, {}, {}},
        {"matchday 28", [](TFCrearQuiniela& v) { Elegir(v, 28); }, {}, {}, {}},
        {"cover",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuin", ApostarSencilla}, {"brovena::TFClasif", Clasificacion},
          {"brovena::TFAltJorn", Jornadas}},
         {"brovena::TFTransparencia", "brovena::TFGeneraPrns"},
         {}},
        // Saved from the list of all matchdays: its buttons know the bet at once.
        {"view",
         [](TFCrearQuiniela& v) { Pulsar(v.BotVer); },
         {{"brovena::TFCubrirQuin", ImprimirGuardada}, {"brovena::TFImpresion", Imprimir}},
         {"brovena::TFTransparencia"},
         {}},
        {"scrutiny", [](TFCrearQuiniela& v) { Pulsar(v.BotEscrutinio); }, {{"brovena::TFCubrirQuin", Salir}}, {}, {}},
        {"report",
         [](TFCrearQuiniela& v) {
             // As the pointer resting on Escrutinio shows it.
             v.ToolBarMas->show();
             v.ToolBarMas->raise();
             Mirar(&v, "main-report-bar", {"Informe Ganancias"});
             Pulsar(v.BotIfor);
         },
         {{"brovena::TFINforme", ImprimirInforme}},
         {},
         {}},
        {"comparison", [](TFCrearQuiniela& v) { Pulsar(v.uuu); }, {{"brovena::TFComparativa", Cerrar}}, {}, {}},
        {"matchday 29", [](TFCrearQuiniela& v) { Elegir(v, 29); }, {}, {}, {}},
        {"cover with filters",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuin", ApostarDirecta}, {"TFFiltros", AplicarFiltro},
          {"TFArchFiltros", GuardarFiltros}, {"brovena::TFComparativa", Cerrar},
          {"TFCoceR", Salir}},
         {"brovena::TFTransparencia", "brovena::TFGeneraPrns"},
         {kGuardarDirecta},
         {kGuardarDirecta}},
        {"cover with triples",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuin", ApostarTriples}},
         {},
         {}},
        {"cover with Elige 8",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuin", ApostarElige8}},
         {},
         {}},
        {"cover with a system",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuin", ApostarSistema}, {"TFFiltros", AplicarFiltro},
          {"brovena::TFComparativa", CompararPleno}},
         {},
         {}},
        {"cover of reduced systems",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuin", ApostarReducidas}},
         {},
         {}},
        {"import",
         [&entorno](TFCrearQuiniela& v) {
             entorno.Escribir("Dat/Filtros/Apuestas.txt", ColumnaDel27() + "11\r\n" +
                                                             std::string(ColumnaDel27()).replace(13, 1, "X") +
                                                             "1M\r\n22222222222222\r\n");
             Pulsar(v.BotPronosticar);
         },
         {{"brovena::TFCubrirQuin", Importar}, {"TFArchFiltros", LeerApuestas}},
         {},
         // The second line's away side is not the one played.
         {AvisoPlenosDistintos(1, 1, 1, 1)}},
        {"cover with every source",
         [&entorno](TFCrearQuiniela& v) {
             DejarFuentes(entorno.Carpeta() + "tmp/");
             Pulsar(v.BotPronosticar);
         },
         {{"brovena::TFCubrirQuin", Fuentes}},
         {"brovena::TFCuotas", "brovena::TFLae"},
         {}},
        {"view of every method", [](TFCrearQuiniela& v) { Pulsar(v.BotVer); }, {{"brovena::TFCubrirQuin", VerGuardadas}},
         {},
         {}},
        // Last week's bets (the Sencilla of matchday 28 and the systems of 29 laid
        // on matchday 27, whose results are in), seen when the game's matchdays are read again.
        {"scrutiny with results",
         [&entorno](TFCrearQuiniela& v) {
             fs::copy_file(entorno.Ruta("Dat/T25/Qu2528S01.prq"), entorno.Ruta("Dat/T25/Qu2527S01.prq"));
             for (const char* b : {"D01", "R01", "C01", "M01"})
                 fs::copy_file(entorno.Ruta(std::string("Dat/T25/Qu2529") + b + ".prq"),
                               entorno.Ruta(std::string("Dat/T25/Qu2527") + b + ".prq"));
             Pulsar(v.BotQuiniGol);
             Pulsar(v.BotQuiniela);
             Elegir(v, 27);
             Pulsar(v.BotEscrutinio);
         },
         {{"brovena::TFCubrirQuin", Escrutar}},
         {},
         {"Los signos han variado, quiere Guardarlos."}},
        {"prizes of a matchday without bets",
         [](TFCrearQuiniela& v) {
             Elegir(v, 26);
             Pulsar(v.BotEscrutinio);
         },
         {},
         {},
         {kSinConexion}},
        {"Quinigol", [](TFCrearQuiniela& v) { Pulsar(v.BotQuiniGol); }, {}, {}, {}},
        {"Quinigol weights",
         [](TFCrearQuiniela& v) { Pulsar(v.BotCalibrar); },
         {{"brovena::TFFactores", Pesos}},
         {},
         {kRecordatorio}},
        {"Quinigol cover",
         [](TFCrearQuiniela& v) { Pulsar(v.BotPronosticar); },
         {{"brovena::TFCubrirQuiniG", ApostarQuiniGol}},
         {"brovena::TFTransparencia", "brovena::TFGeneraPrns"},
         {}},
        {"Quiniela again", [](TFCrearQuiniela& v) { Pulsar(v.BotQuiniela); }, {}, {}, {}},
    };

    Vigia vigia;
    QElapsedTimer reloj;
    bool terminado = false;
    QObject contexto;
    QTimer::singleShot(0, &contexto, [&] {
        TFCrearQuiniela* v = VentanaPrincipal();
        ASSERT_TRUE(v);
        ASSERT_TRUE(QTest::qWaitFor([&] { return v->ArranqueHecho != 0; }, 10000));
        EXPECT_EQ(vigia.mensajes, std::vector<std::string>{}) << "at the start";
        EXPECT_EQ(v->Temporadas.TemporadaVista, 25);
        for (const Paso& p : pasos) {
            SCOPED_TRACE(p.nombre);
            PasoActual = p.nombre;
            for (char& ch : PasoActual)
                if (ch == ' ')
                    ch = '-';
            vigia.abiertas.clear();
            vigia.mensajes.clear();
            vigia.acciones = p.acciones;
            vigia.si = p.si;
            reloj.start();
            p.hacer(*v);
            reloj.invalidate();
            QApplication::processEvents();
            std::set<std::string> abiertas(vigia.abiertas.begin(), vigia.abiertas.end());
            for (const auto& a : p.acciones)
                EXPECT_TRUE(abiertas.count(a.first)) << a.first << " did not open";
            for (const auto& c : p.ventanas)
                EXPECT_TRUE(abiertas.count(c)) << c << " did not open";
            EXPECT_EQ(vigia.mensajes, p.mensajes);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != v && w->isVisible())
                    ADD_FAILURE() << w->metaObject()->className() << " is still open";
            EXPECT_TRUE(v->isVisible()) << "the main window is back";
            Mirar(v, "main");
            EXPECT_EQ(v->Libre, 1);
        }
        terminado = true;
        v->close();
    });
    // A step that has not come back within its time is stuck: its windows
    // are ended from outside, so the walk goes on and the failure is told.
    // The time is a bound for a walk that went wrong, not a measure: past
    // every wait a step's clicks make for a busy window (EsperarEditorLibre),
    // so a loaded machine's slow step is never taken for a stuck one.
    QTimer vigilante;
    QObject::connect(&vigilante, &QTimer::timeout, [&] {
        if (!reloj.isValid() || reloj.elapsed() < 180000)
            return;
        if (QWidget* m = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "stuck in " << m->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(m))
                d->done(2);
            else
                m->hide();
        }
    });
    vigilante.start(500);
    const int r = WinMain(*static_cast<QApplication*>(QCoreApplication::instance()));
    vigia.acciones.clear();
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(terminado);

    // What the walk left: the weights of both games, the saved Sencilla, a
    // ticket and the report printed.
    for (const char* pesos : {"Dat/PrcntFat.prq", "Dat/PrcntFatQG.prq"}) {
        const auto b = entorno.Leer(pesos);
        ASSERT_EQ(b.size(), 13u) << pesos;
        EXPECT_EQ(int(b[0]), 40) << pesos;
        EXPECT_EQ(int(b[1]), 60) << pesos;
    }
    EXPECT_TRUE(entorno.Existe("Dat/T25/Qu2528S01.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/T25/Qu2529D01.prq"));
    for (const char* b : {"R01", "C01", "M01"})
        EXPECT_TRUE(entorno.Existe(std::string("Dat/T25/Qu2529") + b + ".prq")) << b;
    EXPECT_FALSE(entorno.Existe("Dat/T25/Qu2529D02.prq")) << "the import was left unsaved";
    EXPECT_TRUE(entorno.Existe("Dat/Filtros/Recorrido.pqf"));
    EXPECT_TRUE(entorno.Existe("Dat/T25/QuG2538S01.prq"));
    EXPECT_EQ(impresora->trabajos, 2);
    // The season report of every bet the walk left agrees with itself: no
    // column counted above a row's hits, and the hits' own category counted.
    const ResultadoInforme informe = GenerarInformeTemporada(25);
    ASSERT_TRUE(informe.escrito);
    for (const QPremiada& p : informe.registros) {
        const std::string fila = "matchday " + std::to_string(p.Jornada) + ", type " + std::to_string(p.Tipo);
        for (int k = 0; k < 6; ++k)
            if (15 - k > p.Aciertos)
                EXPECT_EQ(p.Categorias[std::size_t(k)], 0u) << fila << ": " << p.Aciertos << " hits";
        if (p.Aciertos >= 10)
            EXPECT_NE(p.Categorias[std::size_t(15 - p.Aciertos)], 0u) << fila;
    }
    PonerImpresoras(nullptr);
    PonerPruebaConexion(nullptr);
    PonerCarpetaTemporal("");
    TFGeneraPrns::PausasReales = true;
}

} // namespace
