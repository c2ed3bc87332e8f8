// Under a window manager every window the program places stands where it is
// given, each time the player opens it with a click: the standings of the
// Quiniela editor's league flags and of the comparison's league images (from
// the editors of both games), the main window back from Calibrar after a
// drag of a weight's handle, and every message box, centred on its owner
// (those that say where the bets' text file lies and why nothing opened it,
// as the desktop's opener tells it, and that there is no sound device among
// them, with Qt's own words kept off stderr).
// The program's real windows run on the demo data on a display of their own
// (Xvfb with openbox); the player's clicks, drags and keys are real X input
// (support/EntradaX.h), and the windows are closed as a player closes them
// (the title bar's X, Esc, their own buttons). Each frame is read from the X
// server once the window is mapped and again a second later. The tests skip
// where Xvfb or openbox are not installed.
#include "EditorLibre.h"
#include "app/CreaQuiniela.h"
#include "app/Transparencia.h"
#include "app/WinMain.h"
#include "comparison/VentanaComparativa.h"
#include "controls/BanderasClasificacion.h"
#include "controls/Gancho.h"
#include "controls/NotificadorCajas.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/FuentesEditor.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "forecast/Factores.h"
#include "forecast/GeneraPrns.h"
#include "league/Clasificacion.h"
#include "platform/Notificador.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "model/Clasequinielarm.h"
#include "quinigol/Clasequinigols.h"
#include "scrutiny/Guardadas.h"
#include "support/EntradaX.h"
#include "support/Entorno.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

// Places and frames printed as a person reads them.
void PrintTo(const QPoint& p, std::ostream* o) { *o << p.x() << "," << p.y(); }
void PrintTo(const QRect& r, std::ostream* o) { *o << r.x() << "," << r.y() << " " << r.width() << "x" << r.height(); }

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

constexpr int kVeces = 16;

EntradaX& Entrada()
{
    static EntradaX x;
    return x;
}

// Serves the program's events until hecho() holds, at most segundos; whether
// it held.
bool Hasta(const std::function<bool()>& hecho, double segundos = 30)
{
    QElapsedTimer t;
    t.start();
    while (!hecho()) {
        if (t.elapsed() > segundos * 1000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void Servir(int ms)
{
    QElapsedTimer t;
    t.start();
    Hasta([&] { return t.elapsed() >= ms; }, ms / 1000.0 + 1);
}

// A player's click on the control, once its window takes clicks.
void Pulsar(QWidget* c)
{
    ASSERT_TRUE(c);
    // (A window the program shows again takes clicks once it is on the screen.)
    ASSERT_TRUE(Hasta([c] { return !Entrada().Marco(c->window()).isEmpty(); }))
        << c->window()->metaObject()->className() << " is not on the screen";
    // As a player waits for the pointer: a window filling itself shows the
    // hourglass, and a busy editor drops the click; it is sent once the
    // window takes it, never before, however long that takes.
    EsperarEditorLibre(c);
    ASSERT_TRUE(EditorLibre(c)) << "not sent to a busy window";
    ASSERT_TRUE(Hasta(
        [] {
            const QCursor* r = QApplication::overrideCursor();
            return !r || r->shape() != Qt::WaitCursor;
        },
        120))
        << "the hourglass stays";
    ASSERT_TRUE(c->isVisible() && c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(Entrada().Clic(c)) << c->objectName().toStdString() << " never had the click";
}

// The frame of a window once the X server shows it, and a second later.
struct Lugar {
    QRect mapeado, despues;
};

Lugar LugarDe(QWidget* w)
{
    Lugar l;
    EXPECT_TRUE(Hasta([&] { return !(l.mapeado = Entrada().Marco(w)).isEmpty(); }))
        << w->metaObject()->className() << " never came on the screen";
    Servir(1000);
    l.despues = Entrada().Marco(w);
    return l;
}

// The window found by buscar, once it is up, gets hacer; the window opens
// (modally, most of them) while abrir runs.
void AlAbrirse(const std::function<QWidget*()>& buscar, const std::function<void(QWidget*)>& hacer,
               const std::function<void()>& abrir)
{
    bool hecho = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = hecho ? nullptr : buscar();
        if (!w)
            return;
        hecho = true;
        t.stop();
        const QPointer<QWidget> abierta = w;
        hacer(w);
        // A step that failed half way does not leave its window up.
        if (abierta && abierta->isModal() && !Hasta([&] { return !abierta || !abierta->isVisible(); }, 10)) {
            ADD_FAILURE() << w->metaObject()->className() << " is still open";
            if (auto* d = qobject_cast<QDialog*>(abierta.data()))
                d->done(0);
            else
                abierta->close();
        }
    });
    t.start();
    abrir();
    if (!Hasta([&] { return hecho; })) {
        // What stands instead, as the program has it.
        std::string vistas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                vistas += std::string(" ") + w->metaObject()->className() + (EditorLibre(w) ? "" : " (busy)") +
                          (Entrada().Marco(w).isEmpty() ? " (not on the screen)" : "");
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "the window did not open; the modal window is "
                      << (modal ? modal->metaObject()->className() : "none") << ", shown:" << vistas;
    }
    t.stop();
}

// The modal window of that class, shown and taking clicks, with no message box over it.
template <class T> std::function<QWidget*()> Modal()
{
    return []() -> QWidget* {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        return w && w->isVisible() && EditorLibre(w) && !Entrada().Marco(w).isEmpty() ? w : nullptr;
    };
}

// The shown standings window over w.
TFClasif* ClasificacionSobre(QWidget* w)
{
    for (TFClasif* c : w->findChildren<TFClasif*>())
        if (c->isVisible())
            return c;
    return nullptr;
}


// The place given to a window's frame, kept inside the screen.
QPoint Dentro(const QWidget* w, QPoint dado)
{
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize marco = Entrada().Marco(w).size();
    return {std::max(zona.left(), std::min(dado.x(), zona.right() + 1 - marco.width())),
            std::max(zona.top(), std::min(dado.y(), zona.bottom() + 1 - marco.height()))};
}

// A pinned window (a bet editor, the comparison) stands where it is given,
// as it is found on the screen and a second later.
void EnSuSitio(QWidget* w, QPoint dado)
{
    const Lugar l = LugarDe(w);
    dado = Dentro(w, dado);
    EXPECT_EQ(l.mapeado.topLeft(), dado) << w->metaObject()->className();
    EXPECT_EQ(l.despues.topLeft(), dado) << w->metaObject()->className() << ", a second later";
}

template <class T> void EditorEnSuSitio(T* editor)
{
    EnSuSitio(editor, QPoint(editor->Nucleo().PosLeft, editor->Nucleo().PosTop));
}

// The standings opened by a click on the image, looked at where they stand,
// and closed by their title bar's X.
void AbrirYCerrarClasificacion(QWidget* imagen, QWidget* llamador, int top, const std::string& que)
{
    SCOPED_TRACE(que);
    Pulsar(imagen);
    TFClasif* c = nullptr;
    ASSERT_TRUE(Hasta([&] { return (c = ClasificacionSobre(llamador)) != nullptr; })) << "no standings opened";
    QPointer<TFClasif> abierta = c;
    const Lugar l = LugarDe(c);
    // Their frame at Left 191 and 40 above their caller's top.
    const QPoint dado = Dentro(c, QPoint(191, top - 40));
    EXPECT_EQ(l.mapeado.topLeft(), dado) << "as it was mapped";
    EXPECT_EQ(l.despues.topLeft(), dado) << "a second later";
    Entrada().CerrarPorTitulo(c);
    EXPECT_TRUE(Hasta([&] { return !abierta || !abierta->isVisible(); })) << "the title bar's X left it open";
    EXPECT_TRUE(Hasta([&] { return ClasificacionSobre(llamador) == nullptr; }));
}

// The comparison of the editor's first match row: its league images, each
// in turn, open the standings kVeces times; its title bar's X closes it.
void LigasDeLaComparativa(QWidget* editor, const std::string& juego)
{
    AlAbrirse(
        Modal<TFComparativa>(),
        [&](QWidget* w) {
            auto* comparativa = static_cast<TFComparativa*>(w);
            EnSuSitio(comparativa, QPoint(comparativa->Motor().PosLeft, comparativa->Motor().PosTop));
            QWidget* ligas[] = {comparativa->findChild<QWidget*>(QStringLiteral("LigL")),
                                comparativa->findChild<QWidget*>(QStringLiteral("LigF"))};
            for (QWidget* l : ligas)
                ASSERT_TRUE(l && Hasta([l] { return l->isVisible(); }));
            for (int vez = 0; vez < kVeces; ++vez)
                AbrirYCerrarClasificacion(ligas[vez % 2], comparativa, comparativa->Motor().PosTop,
                                          juego + ", comparison, opening " + std::to_string(vez + 1));
            Entrada().CerrarPorTitulo(comparativa);
        },
        [&] { Pulsar(editor->findChild<QWidget*>(QStringLiteral("Encuentro1"))); });
}

// Every message box shown while it lives: its frame once mapped and a
// second later, against its owner's frame, then answered on its own button.
class Cajas : public QObject {
public:
    Cajas() { qApp->installEventFilter(this); }
    ~Cajas() override { qApp->removeEventFilter(this); }

    struct Vista {
        std::string texto;
        QRect mapeada, despues;          // its frame as mapped, a second later
        QRect duenoAlMapearse, dueno;    // its owner's then
    };
    std::vector<Vista> vistas;
    // The boxes' texts in their order.
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> t;
        for (const Vista& v : vistas)
            t.push_back(v.texto);
        return t;
    }
    // Looks at what the box stands over while it is up (when set).
    std::function<void(QMessageBox*)> mirar;

    // Each box stood where it is given: its frame's centre on its owner's
    // frame's (the screen's without one), as mapped and a second later.
    void Comprobar() const
    {
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        for (const Vista& v : vistas) {
            SCOPED_TRACE("\"" + v.texto + "\"");
            for (const auto& [caja, dueno] : {std::pair{v.mapeada, v.duenoAlMapearse}, std::pair{v.despues, v.dueno}}) {
                const QPoint centro = (dueno.isEmpty() ? pantalla : dueno).center();
                EXPECT_LE((caja.center() - centro).manhattanLength(), 1)
                    << "the box at " << caja.x() << "," << caja.y() << " " << caja.width() << "x" << caja.height()
                    << ", its owner at " << dueno.x() << "," << dueno.y() << " " << dueno.width() << "x"
                    << dueno.height();
            }
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* caja = qobject_cast<QMessageBox*>(o);
        if (caja && e->type() == QEvent::Show && !e->spontaneous())
            QTimer::singleShot(0, caja, [this, caja] { Atender(caja); });
        return false;
    }

private:
    void Atender(QMessageBox* caja)
    {
        Vista v;
        v.texto = caja->text().toStdString();
        QWidget* dueno = caja->parentWidget() ? caja->parentWidget()->window() : nullptr;
        EXPECT_TRUE(Hasta([&] { return !(v.mapeada = Entrada().Marco(caja)).isEmpty(); })) << "never shown";
        v.duenoAlMapearse = dueno ? Entrada().Marco(dueno) : QRect();
        Servir(1000);
        v.despues = Entrada().Marco(caja);
        v.dueno = dueno ? Entrada().Marco(dueno) : QRect();
        vistas.push_back(v);
        if (mirar)
            mirar(caja);
        QAbstractButton* b = caja->escapeButton() ? caja->escapeButton() : caja->buttons().value(0);
        if (b)
            EXPECT_TRUE(Entrada().Clic(b)) << "its button never had the click";
        if (caja->isVisible()) {
            ADD_FAILURE() << v.texto << " is still open";
            caja->done(0);
        }
    }
};

class Lugares : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pantalla.Hay())
            GTEST_SKIP() << "Xvfb or openbox is not installed";
        if (!Entrada().Hay())
            GTEST_SKIP() << "no XTEST on " << pantalla.Nombre();
        ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        entorno.CrearRegistro();
        Registro r(true);
        r.EscribirCadena("Temp", "25");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
        PonerPruebaConexion([] { return false; });
        PonerCarpetaTemporal(entorno.Carpeta() + "tmp/");
        std::filesystem::create_directories(entorno.Carpeta() + "tmp");
        PonerNotificador(&notificador_);
        // As the program's entry prepares it.
        PrepararAplicacion(*static_cast<QApplication*>(QCoreApplication::instance()));
        PonerAbridoresTrabajo();
        fuentes_ = CosturasCubrirQuin::Programa().fuentes;
        CosturasCubrirQuin::Programa().fuentes = std::make_shared<FuentesEditor>();
        TFComparativa::AbrirClasificacion() = &TFClasif::Abrir;
        TFGeneraPrns::PausasReales = false;
        preparado_ = true;
    }
    void TearDown() override
    {
        principal.reset();
        if (!preparado_)
            return;
        TFGeneraPrns::PausasReales = true;
        TFComparativa::AbrirClasificacion() = nullptr;
        CosturasCubrirQuin::Programa().fuentes = fuentes_;
        PonerNotificador(nullptr);
        PonerPruebaConexion(nullptr);
        PonerCarpetaTemporal("");
        QuitarGanchoAplicacion();
        cajas.Comprobar();
    }

    // The main window as the program opens it, placed by the window manager.
    void AbrirPrincipal()
    {
        principal = std::make_unique<TFCrearQuiniela>();
        principal->ArranqueHecho = 1;
        principal->show();
        ASSERT_TRUE(EsperarColocada(principal.get()));
        principal->RefrescarTemporada();
        sitio = Entrada().Marco(principal.get()).topLeft();
    }

    EntornoTemporal entorno;
    Cajas cajas;
    std::unique_ptr<TFCrearQuiniela> principal;
    QPoint sitio; // where the main window stands

private:
    NotificadorCajas notificador_;
    decltype(CosturasCubrirQuin::Programa().fuentes) fuentes_;
    bool preparado_ = false;
};

// The Quiniela editor opened by Pronosticar on PRONOSTICABLE: its five flags,
// ES EN IT DE FR over and over, and its first match's comparison; then the
// Quinigol editor's first match's comparison.
TEST_F(Lugares, LaClasificacionDeCadaBanderaYCadaLigaSeAbreDondeSeDa)
{
    AbrirPrincipal();
    Pulsar(principal->LAct);
    AlAbrirse(
        Modal<TFCubrirQuin>(),
        [&](QWidget* w) {
            auto* editor = static_cast<TFCubrirQuin*>(w);
            EditorEnSuSitio(editor);
            for (int vez = 0; vez < kVeces; ++vez) {
                const int liga = vez % 5 + 1;
                AbrirYCerrarClasificacion(editor->Control(("L" + std::to_string(liga)).c_str()), editor,
                                          editor->Nucleo().PosTop,
                                          "Quiniela editor, flag L" + std::to_string(liga) + ", opening " +
                                              std::to_string(vez + 1));
            }
            LigasDeLaComparativa(editor, "Quiniela");
            Pulsar(editor->Control("BtSalir"));
        },
        [&] { Pulsar(principal->BotPronosticar); });
    ASSERT_TRUE(Hasta([&] { return principal->isVisible(); }));

    Pulsar(principal->BotQuiniGol);
    ASSERT_EQ(principal->ModoQuiniela, 0);
    Pulsar(principal->LAct);
    AlAbrirse(
        Modal<TFCubrirQuiniG>(),
        [&](QWidget* w) {
            EditorEnSuSitio(static_cast<TFCubrirQuiniG*>(w));
            LigasDeLaComparativa(w, "Quinigol");
            Pulsar(static_cast<TFCubrirQuiniG*>(w)->Control("BtSalir"));
        },
        [&] { Pulsar(principal->BotPronosticar); });
    EXPECT_TRUE(Hasta([&] { return principal->isVisible(); }));
}

// The title the window manager shows is the window's own caption, with
// nothing added: "APUESTA" for the main window's comparison, "COMPARATIVA"
// for an editor's match; a window without a caption of its own (the bet
// editors) shows the program's name (the test program's own here).
TEST_F(Lugares, CadaVentanaMuestraSuPropioTitulo)
{
    auto titulo = [](QWidget* w, const std::string& dado) {
        std::optional<std::string> visto;
        Hasta([&] { return (visto = LeerTituloX(w)) && *visto == dado; });
        EXPECT_EQ(visto.value_or("(none)"), dado) << w->metaObject()->className();
    };
    AbrirPrincipal();
    titulo(principal.get(), "Brovena");
    AlAbrirse(
        Modal<TFComparativa>(),
        [&](QWidget* comparativa) {
            titulo(comparativa, "APUESTA");
            Entrada().CerrarPorTitulo(comparativa);
        },
        [&] { Pulsar(principal->uuu); });
    Pulsar(principal->LAct);
    AlAbrirse(
        Modal<TFCubrirQuin>(),
        [&](QWidget* editor) {
            titulo(editor, QCoreApplication::applicationName().toStdString());
            AlAbrirse(
                Modal<TFComparativa>(),
                [&](QWidget* comparativa) {
                    titulo(comparativa, "COMPARATIVA");
                    Entrada().CerrarPorTitulo(comparativa);
                },
                [&] { Pulsar(editor->findChild<QWidget*>(QStringLiteral("Encuentro1"))); });
            Pulsar(static_cast<TFCubrirQuin*>(editor)->Control("BtSalir"));
        },
        [&] { Pulsar(principal->BotPronosticar); });
    EXPECT_TRUE(Hasta([&] { return principal->isVisible(); }));
}

// Calibrar, Aceptar on its reminder, a drag of the "Factor Campo" handle and
// Salir or the title bar's close box: the main window comes back where it
// stood, also after the player has dragged it elsewhere by its title bar.
// While the reminder is up, Calibrar behind it shows no weight's yellow
// indicator (no bar is being moved).
TEST_F(Lugares, LaVentanaPrincipalVuelveASuSitioTrasCalibrar)
{
    cajas.mirar = [](QMessageBox* caja) {
        auto* f = qobject_cast<TFFactores*>(caja->parentWidget() ? caja->parentWidget()->window() : nullptr);
        QWidget* indicador = f ? f->findChild<QWidget*>(QStringLiteral("PPorcnt")) : nullptr;
        ASSERT_TRUE(indicador) << "the reminder is not over Calibrar";
        EXPECT_FALSE(indicador->isVisible()) << "the indicator stands behind the reminder";
    };
    AbrirPrincipal();
    for (int vez = 0; vez < kVeces; ++vez) {
        SCOPED_TRACE("Calibrar " + std::to_string(vez + 1));
        if (vez == kVeces / 2) {
            const QPoint titulo = sitio + QPoint(120, 10);
            Entrada().ArrastrarAlGestor(titulo, titulo + QPoint(-150, 60));
            ASSERT_TRUE(Hasta([&] { return Entrada().Marco(principal.get()).topLeft() != sitio; }))
                << "the main window's title bar did not take the drag";
            ASSERT_TRUE(EsperarColocada(principal.get()));
            sitio = Entrada().Marco(principal.get()).topLeft();
        }
        const std::size_t recordatorios = cajas.vistas.size();
        AlAbrirse(
            []() -> QWidget* {
                auto* w = qobject_cast<TFFactores*>(QApplication::activeModalWidget());
                return w && w->isActiveWindow() && !Entrada().Marco(w).isEmpty() ? w : nullptr;
            },
            [&](QWidget* w) {
                EXPECT_EQ(cajas.vistas.size(), recordatorios + 1) << "the reminder was not shown first";
                auto* barra = w->findChild<QSlider*>(QStringLiteral("BarCampo"));
                ASSERT_TRUE(barra);
                QStyleOptionSlider o;
                o.initFrom(barra);
                o.orientation = barra->orientation();
                o.minimum = barra->minimum();
                o.maximum = barra->maximum();
                o.sliderPosition = o.sliderValue = barra->value();
                o.subControls = QStyle::SC_All;
                const QRect asa =
                    barra->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, barra);
                const QPoint desde = barra->mapToGlobal(asa.center());
                const int antes = barra->value();
                // (Down: the weights the editor opens with sum 100, and a
                // weight raised past that is put back.)
                EXPECT_TRUE(Entrada().Arrastrar(desde, desde - QPoint(40, 0)));
                EXPECT_NE(barra->value(), antes) << "the drag did not move the handle";
                // Every other time by its title bar's close box, which is Salir.
                if (vez % 2)
                    Entrada().CerrarPorTitulo(w);
                else
                    Pulsar(w->findChild<QWidget*>(QStringLiteral("BtSalir")));
            },
            [&] { Pulsar(principal->BotCalibrar); });
        ASSERT_TRUE(Hasta([&] { return principal->isVisible(); }));
        const Lugar l = LugarDe(principal.get());
        EXPECT_EQ(l.mapeado.topLeft(), sitio) << "as it was mapped";
        EXPECT_EQ(l.despues.topLeft(), sitio) << "a second later";
    }
}

// Quinigol scrutiny over damaged saved bets: the box of the first comes as
// the editor opens, the one of the third as the arrows reach it; each stands
// centred on the editor.
TEST_F(Lugares, CadaCajaDeUnaApuestaIlegibleSeCentraEnElEditor)
{
    for (int n = 1; n <= 3; ++n) {
        TQuiniGolS s(25, 27);
        for (short m = 1; m <= 6; ++m) {
            s.MarcarLocal(m, 1, 0);
            s.MarcarVisitante(m, 1, short(n % 4));
        }
        s.SetApuestas(1);
        ASSERT_GT(s.GuardarQuiniGolS(), 0);
    }
    for (const char* danada : {"Dat/T25/QuG2527S01.prq", "Dat/T25/QuG2527S03.prq"})
        entorno.Escribir(danada, std::vector<std::uint8_t>(1156, 0));
    AbrirPrincipal();
    Pulsar(principal->BotQuiniGol);
    Pulsar(principal->LConResult);
    ASSERT_EQ(principal->JornadaElegida, 27);
    for (int vez = 0; vez < kVeces / 2; ++vez) {
        SCOPED_TRACE("scrutiny " + std::to_string(vez + 1));
        AlAbrirse(
            Modal<TFCubrirQuiniG>(),
            [&](QWidget* w) {
                auto* editor = static_cast<TFCubrirQuiniG*>(w);
                EditorEnSuSitio(editor);
                for (int k = 0; k < 2; ++k)
                    Pulsar(editor->Control("BotSiguiente"));
                Pulsar(editor->Control("BtSalir"));
            },
            [&] { Pulsar(principal->BotEscrutinio); });
        ASSERT_TRUE(Hasta([&] { return principal->isVisible(); }));
    }
    std::vector<std::string> esperados;
    for (int vez = 0; vez < kVeces / 2; ++vez)
        for (const char* n : {"S01", "S03"})
            esperados.push_back(std::string("No se ha podido leer la apuesta guardada QuG2527") + n + ".prq..");
    EXPECT_EQ(cajas.Textos(), esperados);
}

// What the process writes on stderr while it lives (its descriptor 2 into a
// file of its own), for the steps where the player is told in a box.
class Stderr {
public:
    Stderr() : archivo_(std::tmpfile()), antes_(::dup(2))
    {
        std::fflush(stderr);
        if (archivo_ && antes_ >= 0)
            ::dup2(::fileno(archivo_), 2);
    }
    ~Stderr() { Devolver(); }
    // Gives descriptor 2 back and answers what went to it meanwhile.
    std::string Devolver()
    {
        std::string texto;
        if (!archivo_)
            return texto;
        std::fflush(stderr);
        ::dup2(antes_, 2);
        ::close(antes_);
        std::rewind(archivo_);
        for (int c; (c = std::fgetc(archivo_)) != EOF;)
            texto += char(c);
        std::fclose(archivo_);
        archivo_ = nullptr;
        return texto;
    }

private:
    std::FILE* archivo_;
    int antes_;
};

// An environment variable set while it lives, then as it was.
class Variable {
public:
    Variable(const char* nombre, const std::string& valor) : nombre_(nombre)
    {
        if (const char* v = std::getenv(nombre))
            antes_ = v;
        setenv(nombre, valor.c_str(), 1);
    }
    ~Variable()
    {
        if (antes_)
            setenv(nombre_, antes_->c_str(), 1);
        else
            unsetenv(nombre_);
    }

private:
    const char* nombre_;
    std::optional<std::string> antes_;
};

// A system of two columns saved on matchday 27 of season 25, the one
// CON PRONOSTICOS chooses.
void GuardarSistemaDeDos()
{
    MTApuestas columnas(0);
    TQuinielaRM::TablaSignosRM tabla{};
    for (const char* fila : {" aaaaaaaaaaaaaa", " bbbbbbbbbbbbbb"}) {
        columnas.AnadirFila(fila);
        for (int m = 1; m <= 14; ++m)
            tabla[m][fila[m] - 'a' + 1] = 1;
    }
    tabla[15][1] = tabla[16][2] = 1;
    TQuinielaRM q(25, 27, columnas);
    q.PonerNumApuestas(columnas.UltimaFila());
    q.PonerTablaSignos(tabla);
    ASSERT_TRUE(q.GuardarQuinielaRM());
}

// Ver on a saved system, its tickets view: ".txt" writes the text file in
// the player's folder, not in the session's, and says where; with nothing on
// the system to open it, and the dictation with no sound device, each tell
// the player why in a box, centred on the editor, and nothing goes to stderr.
TEST_F(Lugares, SinVisorNiSonidoSeLeDiceAlJugadorYNadaVaAStderr)
{
    GuardarSistemaDeDos();
    // No program opens a file (no xdg-open nor any other on the path) and
    // there is no sound server; the dictation's sounds are in place. The
    // session has its own folder, as a player's desktop gives it.
    const std::string vacia = entorno.Carpeta() + "vacia", sesion = entorno.Carpeta() + "sesion";
    for (const std::string& c : {vacia, sesion})
        std::filesystem::create_directories(c);
    std::filesystem::permissions(sesion, std::filesystem::perms::owner_all);
    const Variable path("PATH", vacia), pulse("PULSE_SERVER", "unix:" + entorno.Carpeta() + "sin-sonido"),
        xdg("XDG_RUNTIME_DIR", sesion);
    // The editor's export and dictation, as the program has them.
    const auto escrutinio = CosturasCubrirQuin::Programa().escrutinio;
    CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
    Stderr salida;
    AbrirPrincipal();
    Pulsar(principal->LConPronost);
    ASSERT_EQ(principal->JornadaElegida, 27);
    AlAbrirse(
        Modal<TFCubrirQuin>(),
        [&](QWidget* w) {
            auto* editor = static_cast<TFCubrirQuin*>(w);
            Pulsar(editor->Control("BtImpresion")); // Boletos: the tickets view
            Pulsar(editor->Control("BtOnLine"));    // .txt
            ASSERT_TRUE(Hasta([&] { return cajas.vistas.size() == 2; })) << "no boxes for the text file";
            Pulsar(editor->Control("BtPlay"));
            ASSERT_TRUE(Hasta([&] { return cajas.vistas.size() == 3; })) << "no box for the dictation";
            Pulsar(editor->Control("BtBorrar")); // Volver
            Pulsar(editor->Control("BtSalir"));
        },
        [&] { Pulsar(principal->BotVer); });
    const std::string escrito = salida.Devolver();
    CosturasCubrirQuin::Programa().escrutinio = escrutinio;
    const std::string txt = entorno.Ruta("ApTemp.txt");
    EXPECT_EQ(cajas.Textos(), (std::vector<std::string>{
                          "Las apuestas se han escrito en " + txt + ".",
                          "No se ha podido abrir " + txt +
                              ": el escritorio no tiene ningun programa para abrir archivos de texto..",
                          "No se puede dictar: no hay dispositivo de sonido o faltan los sonidos del dictado.."}));
    EXPECT_TRUE(entorno.Existe("ApTemp.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(sesion)) << "nothing in the session's folder";
    EXPECT_EQ(escrito, "");
}

// ".txt" hands the file to the desktop's opener (xdg-open): the player is
// told where the bets lie, then the text opens, or the box says why not as
// the opener's end tells it (3: it found no program; any other failure).
TEST_F(Lugares, ElTxtDiceDondeQuedaYPorQueNoSeAbrio)
{
    GuardarSistemaDeDos();
    const std::string txt = entorno.Ruta("ApTemp.txt");
    const std::string escritas = "Las apuestas se han escrito en " + txt + ".";
    struct Caso {
        int salida; // the opener's exit
        std::vector<std::string> cajas;
    } casos[] = {
        {0, {escritas}},
        {3, {escritas, "No se ha podido abrir " + txt +
                           ": el escritorio no tiene ningun programa para abrir archivos de texto.."}},
        {4, {escritas, "No se ha podido abrir " + txt +
                           ": el programa del escritorio para los archivos de texto no lo ha abierto.."}},
    };
    const std::string abridor = entorno.Carpeta() + "abridor", dado = entorno.Carpeta() + "dado";
    std::filesystem::create_directories(abridor);
    const Variable path("PATH", abridor);
    // The editor's export, as the program has it.
    const auto escrutinio = CosturasCubrirQuin::Programa().escrutinio;
    CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
    AbrirPrincipal();
    Pulsar(principal->LConPronost);
    ASSERT_EQ(principal->JornadaElegida, 27);
    for (const Caso& c : casos) {
        SCOPED_TRACE("xdg-open ends with " + std::to_string(c.salida));
        entorno.Escribir("abridor/xdg-open",
                         "#!/bin/sh\necho \"$1\" > " + dado + "\nexit " + std::to_string(c.salida) + "\n");
        std::filesystem::permissions(abridor + "/xdg-open", std::filesystem::perms::owner_all);
        std::filesystem::remove(dado);
        cajas.vistas.clear();
        AlAbrirse(
            Modal<TFCubrirQuin>(),
            [&](QWidget* w) {
                auto* editor = static_cast<TFCubrirQuin*>(w);
                Pulsar(editor->Control("BtImpresion")); // Boletos: the tickets view
                Pulsar(editor->Control("BtOnLine"));    // .txt
                ASSERT_TRUE(Hasta([&] {
                    return cajas.vistas.size() == c.cajas.size() && std::filesystem::exists(dado) &&
                           QApplication::activeModalWidget() == editor;
                })) << cajas.vistas.size() << " boxes";
                Servir(300); // no further box comes
                Pulsar(editor->Control("BtBorrar")); // Volver
                Pulsar(editor->Control("BtSalir"));
            },
            [&] { Pulsar(principal->BotVer); });
        EXPECT_EQ(cajas.Textos(), c.cajas);
        const std::vector<std::uint8_t> abierto = entorno.Leer("dado");
        EXPECT_EQ(std::string(abierto.begin(), abierto.end()), "file://" + txt + "\n") << "what the opener was given";
    }
    CosturasCubrirQuin::Programa().escrutinio = escrutinio;
}

// The standings opened beside a plain modal dialog, the place given straight
// to them: their frame at Left 191 and 40 above the top they are given, and a
// top near the screen's edge keeps the title bar on the screen.
class LugaresDados : public ConEntorno {
protected:
    void SetUp() override
    {
        if (!pantalla.Hay())
            GTEST_SKIP() << "Xvfb or openbox is not installed";
        // As the program keeps them.
        MantenerVentanasEnPantalla();
        ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
        // The window the standings are opened from, where an editor stands.
        dueno.setWindowTitle(QStringLiteral("Editor"));
        dueno.setGeometry(150, 110, 1000, 700);
        // Modal, as the bet editors are.
        dueno.setModal(true);
        dueno.show();
        ASSERT_TRUE(EsperarColocada(&dueno));
    }
    QDialog dueno;
};

TEST_F(LugaresDados, LaClasificacionDeUnaBanderaSeAbreCadaVezDondeSeDa)
{
    struct Caso {
        std::int16_t top;
        QPoint marco;
    } casos[] = {{300, {191, 260}}, {20, {191, 0}}};
    TBanderasClasificacion banderas(&dueno);
    for (const Caso& c : casos)
        for (int vez = 1; vez <= kVeces; ++vez) {
            SCOPED_TRACE("top " + std::to_string(c.top) + ", opening " + std::to_string(vez));
            QPointer<TFClasif> w = TFClasif::Abrir(&dueno, 24, 1, 1, banderas, c.top);
            ASSERT_TRUE(w);
            ASSERT_TRUE(EsperarColocada(w));
            EXPECT_EQ(MarcoVentana(w).topLeft(), c.marco);
            w->close();
            while (w)
                QApplication::processEvents();
        }
}

} // namespace
