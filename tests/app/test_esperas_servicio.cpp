// The windows' waits on a service that takes the connection and never
// answers (the test service's silent mode): each ends at the service's bound
// with the command's own outcome, and while it lasts the window is served
// (its timers run, it repaints), shows the busy cursor, says what it waits
// for and does not take the same command again.
#include "app/Actualizar.h"
#include "app/Arranque.h"
#include "app/CreaQuiniela.h"
#include "app/EsperaDatos.h"
#include "app/Transparencia.h"
#include "controls/EsperaVentanas.h"
#include "controls/NotificadorCajas.h"
#include "controls/VentanaEspera.h"
#include "editor/EscrutinioPrograma.h"
#include "editor/FixturasQuiniGol.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielasn.h"
#include "platform/EsperaServicio.h"
#include "platform/Notificador.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigols.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

using Cronometro = std::chrono::steady_clock;

double Segundos(Cronometro::time_point desde, Cronometro::time_point hasta = Cronometro::now())
{
    return std::chrono::duration<double>(hasta - desde).count();
}

// The bound of a wait, with room for a loaded machine.
double Limite()
{
    return TopeServicio() / 1000.0 + 3.0;
}

// Runs hacer once listo() holds, looking every 10 ms from the event loop
// (from inside any modal loop or wait that serves it).
class Cuando : public QObject {
public:
    Cuando(std::function<bool()> listo, std::function<void()> hacer) : listo_(std::move(listo)), hacer_(std::move(hacer))
    {
        connect(&t_, &QTimer::timeout, this, [this] {
            if (hecho_ || !listo_())
                return;
            hecho_ = true;
            t_.stop();
            hacer_();
        });
        t_.start(10);
    }
    bool Hecho() const { return hecho_; }

private:
    std::function<bool()> listo_;
    std::function<void()> hacer_;
    QTimer t_;
    bool hecho_ = false;
};

QMessageBox* Caja()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            return b;
    return nullptr;
}

// The wait's window on screen, its bar busy: what it says it waits for.
TFVentanaEspera* VentanaDeEspera()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<TFVentanaEspera*>(w); v && v->isVisible() && v->PBTemp->maximum() == 0)
            return v;
    return nullptr;
}

bool CursorOcupado()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// What a wait showed while it lasted.
struct Vistazo {
    bool servida = false;   // a timer of the window ran during the wait
    bool ocupado = false;   // with the busy cursor
    bool repintada = false; // and the window repainted when asked
    std::string espera;     // what the wait said it waited for, over the window
};

// A button of the editor pressed during a silent exchange: what its wait
// showed, the message it ended with and those that came after it.
struct Caso {
    const char* boton;
    const char* espera; // what its wait says it waits for
    Vistazo visto;
    std::string mensaje;
    double segundos = 0;
    std::vector<std::string> despues;
};

// Every button's wait was served, busy, repainted and said what it waited
// for, and ended at the bound with the connection's message alone.
template <std::size_t N>
void AvisaronEnElTope(const Caso (&casos)[N])
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        EXPECT_EQ(c.mensaje, "Se ha producido un error en la conexion..");
        EXPECT_LT(c.segundos, Limite());
        EXPECT_TRUE(c.visto.servida);
        EXPECT_TRUE(c.visto.ocupado);
        EXPECT_TRUE(c.visto.repintada);
        EXPECT_EQ(c.visto.espera, c.espera);
        EXPECT_EQ(c.despues, std::vector<std::string>{});
    }
    EXPECT_FALSE(VentanaDeEspera()) << "the wait's window goes with the wait";
}

// Repaints counted on a widget.
class Pintadas : public QObject {
public:
    explicit Pintadas(QWidget* w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

// A caption of an open editor as the player sees it: its text, and whether
// it stands on the screen with one.
struct Nota {
    std::string texto;
    bool visible = false;
    template <class Editor>
    static Nota De(Editor& e, const char* nombre)
    {
        e.Sincronizar();
        const std::string t = e.Nucleo().C(nombre).titulo;
        return {t, !t.empty() && e.Control(nombre) && e.Control(nombre)->isVisible()};
    }
};

class EsperasMudas : public ConEntorno {
protected:
    ServicioPrueba servicio;
    NotificadorCajas cajas;

    void SetUp() override
    {
        InstalarEsperaVentanas();
        PonerNotificador(&cajas);
    }
    void TearDown() override
    {
        PonerNotificador(nullptr);
        servicio.Configurar(R"({"mudo": false})");
    }

    // The settings of a program that has talked to the service before, on
    // that season, with no server message pending.
    void AjustesDeLaTemporada(const char* temporada)
    {
        entorno.CrearRegistro();
        servicio.EscribirAjustes();
        entorno.CrearRegistroDeTemporada(temporada);
    }

    // Presses c.boton's control in the open editor; the wait it starts is
    // watched and the message it ends with is noted, and so is every one
    // after it, each answered with a click on its button.
    void PulsarYEsperarMensaje(QWidget* boton, Caso& c)
    {
        ASSERT_TRUE(boton && boton->isEnabled() && boton->isVisible());
        Pintadas pintadas(boton->window());
        const auto inicio = Cronometro::now();
        int antes = 0;
        Cuando durante([&] { return Segundos(inicio) > 0.5 && !Caja(); },
                       [&] {
                           c.visto.servida = true;
                           c.visto.ocupado = CursorOcupado();
                           antes = pintadas.n;
                           boton->window()->update();
                       });
        Cuando repinte([&] { return durante.Hecho() && (pintadas.n > antes || Caja()); },
                       [&] { c.visto.repintada = pintadas.n > antes; });
        Cuando dicho([&] { return VentanaDeEspera() || Caja(); },
                     [&] {
                         const TFVentanaEspera* v = VentanaDeEspera();
                         if (v && boton->window()->frameGeometry().contains(v->frameGeometry().center()))
                             c.visto.espera = v->Label1->text().toStdString();
                     });
        bool respondida = false;
        QTimer respuestas;
        QObject::connect(&respuestas, &QTimer::timeout, [&] {
            QMessageBox* b = Caja();
            if (!b)
                return;
            if (!respondida) {
                c.segundos = Segundos(inicio);
                c.mensaje = b->text().toStdString();
                respondida = true;
            } else {
                c.despues.push_back(b->text().toStdString());
            }
            QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
        });
        respuestas.start(10);
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_TRUE(respondida);
    }
};

// The program starting on a silent service, as WinMain starts it: nothing is
// asked of the service before the main window is up; then the update window
// stands over it saying what it waits for, its bar busy, not empty; and the
// service is waited for once (one session), not once more for the update.
TEST_F(EsperasMudas, ArranqueConLaVentanaArribaYLaEsperaALaVista)
{
    AjustesDeLaTemporada("24");
    servicio.Configurar(R"({"mudo": true})");
    RelojPrueba reloj;
    TFTransparencia::RelojActualizar = &reloj;
    const auto inicio = Cronometro::now();
    TFCrearQuiniela ventana(nullptr, &reloj);
    EXPECT_EQ(servicio.SesionesFtp(), 0) << "the service is asked nothing before the window shows";
    EXPECT_TRUE(servicio.Peticiones().empty());

    struct {
        bool principal = false; // the main window on screen beneath
        bool ocupada = false;   // the bar busy, not standing empty
        QString texto;          // what the update window says it waits for
        bool servida = false;   // the main window repainted during the wait
    } visto;
    Pintadas pintadas(&ventana);
    int antes = 0;
    const auto actualizar = [&ventana] {
        auto* a = ventana.findChild<TFActualizar*>();
        return a && a->isVisible() ? a : nullptr;
    };
    // Once the update window's timer has started its work, it waits on the service.
    Cuando espera([&] { return actualizar() && !actualizar()->Timer1->isActive(); },
                  [&] {
                      TFActualizar* a = actualizar();
                      visto.principal = ventana.isVisible() && CursorOcupado();
                      visto.ocupada = a->PBTemp->isVisible() && a->PBTemp->maximum() == 0;
                      visto.texto = a->Label2->text();
                      antes = pintadas.n;
                      ventana.update();
                  });
    Cuando repinte([&] { return espera.Hecho() && (pintadas.n > antes || !actualizar()); },
                   [&] { visto.servida = pintadas.n > antes; });
    ventana.show();
    const bool hecho = QTest::qWaitFor([&] { return ventana.ArranqueHecho != 0; }, 20000);
    const double segundos = Segundos(inicio);
    TFTransparencia::RelojActualizar = nullptr;
    ASSERT_TRUE(hecho);
    ASSERT_TRUE(espera.Hecho()) << "no update window over the main window while the service was waited for";
    EXPECT_TRUE(visto.principal);
    EXPECT_TRUE(visto.ocupada);
    EXPECT_EQ(visto.texto.toStdString(), kEsperaConexion);
    EXPECT_TRUE(visto.servida);
    EXPECT_EQ(servicio.SesionesFtp(), 1) << "the update is not tried on a service that did not answer";
    // The deferred start's own pauses (about a second) and one bound.
    EXPECT_LT(segundos, Limite() + 1.5);
    EXPECT_TRUE(ventana.EnLinea);
    EXPECT_EQ(ventana.LDias->text(), QStringLiteral("--"));
    EXPECT_FALSE(CursorOcupado());
}

// Pronosticar of the Quinigol on a silent service: what it waits for before
// the editor (the odds request and the users' forecasts) shows while it
// lasts, as the Quiniela's forecast window shows its downloads.
TEST_F(EsperasMudas, QuinigolPronosticarAbreElEditorEnElTopeConLaVentanaViva)
{
    TemporadaQuiniGolEnLinea(entorno, servicio);
    RelojPrueba reloj;
    TFCrearQuiniela ventana(nullptr, &reloj);
    ventana.ArranqueHecho = 1;
    ventana.RefrescarTemporada();
    ventana.BotQuiniGolClick();
    ventana.PesosDesactivados = 1; // no forecast job: the wait, then the editor
    ventana.show();
    ASSERT_TRUE(ventana.BotPronosticar->isEnabled());
    servicio.Configurar(R"({"mudo": true})");

    Pintadas pintadas(&ventana);
    Vistazo visto;
    QString espera; // what the wait says it waits for, its bar busy
    int editores = 0, antes = 0;
    const auto inicio = Cronometro::now();
    double hasta_editor = 0;
    Cuando durante([&] { return Segundos(inicio) > 0.5; },
                   [&] {
                       if (auto* e = ventana.findChild<TFEsperaDatos*>();
                           e && e->isVisible() && e->PBTemp->maximum() == 0)
                           espera = e->Label1->text();
                       visto.servida = !QApplication::activeModalWidget();
                       visto.ocupado = CursorOcupado();
                       antes = pintadas.n;
                       ventana.update();
                       // Pronosticar pressed again while it waits starts nothing.
                       QTest::mouseClick(ventana.BotPronosticar, Qt::LeftButton);
                   });
    Cuando repinte([&] { return durante.Hecho() && (pintadas.n > antes || QApplication::activeModalWidget()); },
                   [&] { visto.repintada = pintadas.n > antes; });
    Nota nota;
    Cuando editor([] { return qobject_cast<TFCubrirQuiniG*>(QApplication::activeModalWidget()) != nullptr; },
                  [&] {
                      ++editores;
                      hasta_editor = Segundos(inicio);
                      auto* w = qobject_cast<TFCubrirQuiniG*>(QApplication::activeModalWidget());
                      nota = Nota::De(*w, "LSinServicio");
                      w->Nucleo().BtSalirClick();
                      w->Sincronizar();
                      w->done(w->Nucleo().ResultadoModal);
                  });
    QTest::mouseClick(ventana.BotPronosticar, Qt::LeftButton);

    EXPECT_EQ(editores, 1);
    EXPECT_GT(hasta_editor, 0);
    EXPECT_LT(hasta_editor, Limite());
    EXPECT_EQ(espera.trimmed().toStdString(), "CUOTAS Y PRONOSTICOS DE USUARIOS");
    EXPECT_FALSE(ventana.findChild<TFEsperaDatos*>()) << "the wait's window goes with the wait";
    EXPECT_TRUE(visto.servida);
    EXPECT_TRUE(visto.ocupado);
    EXPECT_TRUE(visto.repintada);
    EXPECT_EQ(ventana.Libre, 1);
    EXPECT_FALSE(CursorOcupado());
    // The editor says what did not come, where the player reads it.
    EXPECT_TRUE(nota.visible);
    EXPECT_EQ(nota.texto, "El servicio no ha respondido: sin pronosticos de usuarios.");
}

// Pronosticar of the Quiniela on a silent service, as of the Quinigol above:
// the editor says, once it is up, what of the service did not come; with the
// service answering it says nothing.
TEST_F(EsperasMudas, PronosticarDiceEnElEditorLoQueNoLlegoDelServicio)
{
    struct {
        bool quiniela;
        bool mudo;
        const char* nota; // empty: nothing said
    } const casos[] = {
        {true, true, "El servicio no ha respondido: sin cuotas ni pronosticos de usuarios."},
        {false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.quiniela ? "Quiniela" : "Quinigol") + (c.mudo ? ", silent" : ", answering"));
        TemporadaQuiniGolEnLinea(entorno, servicio);
        entorno.Escribir("Dat/T24/Qu2401.prq", ArchivoJornada(FilasSimples()));
        RelojPrueba reloj;
        TFCrearQuiniela ventana(nullptr, &reloj);
        ventana.ArranqueHecho = 1;
        ventana.RefrescarTemporada();
        QTest::mouseClick(c.quiniela ? ventana.BotQuiniela : ventana.BotQuiniGol, Qt::LeftButton);
        ASSERT_EQ(ventana.ModoQuiniela, c.quiniela ? 1 : 0);
        ventana.PesosDesactivados = 1;
        ventana.show();
        ASSERT_TRUE(ventana.BotPronosticar->isEnabled());
        servicio.Configurar(c.mudo ? R"({"mudo": true})" : R"({"mudo": false})");
        Nota nota;
        bool abierto = false;
        auto salir = [](auto* w) {
            w->Nucleo().BtSalirClick();
            w->Sincronizar();
            w->done(w->Nucleo().ResultadoModal);
        };
        Cuando editor([] { return qobject_cast<TDialogoEditor*>(QApplication::activeModalWidget()) != nullptr; },
                      [&] {
                          abierto = true;
                          QWidget* m = QApplication::activeModalWidget();
                          if (auto* q = qobject_cast<TFCubrirQuin*>(m)) {
                              nota = Nota::De(*q, "EInfor");
                              salir(q);
                          } else if (auto* g = qobject_cast<TFCubrirQuiniG*>(m)) {
                              nota = Nota::De(*g, "LSinServicio");
                              salir(g);
                          }
                      });
        QTest::mouseClick(ventana.BotPronosticar, Qt::LeftButton);
        ASSERT_TRUE(abierto);
        EXPECT_EQ(nota.texto, c.nota);
        EXPECT_EQ(nota.visible, *c.nota != 0);
    }
}

TEST_F(EsperasMudas, EscrutinioQuinigolOnLineYGananciasAvisanEnElTope)
{
    TemporadaQuiniGolEnLinea(entorno, servicio);
    GuardarSimpleCeroUno(24, 1);
    // The matchday's six results are known here: the winnings button is on.
    ResultadosQuiniGolJornada1(entorno, "24");

    RelojPrueba reloj;
    TFCrearQuiniela ventana(nullptr, &reloj);
    ventana.ArranqueHecho = 1;
    ventana.RefrescarTemporada();
    ventana.BotQuiniGolClick();
    servicio.Configurar(R"({"mudo": true})");

    Caso casos[] = {{"BtOnLine", " RESULTADOS OFICIALES"}, {"BtPremios", " IMPORTE DE LOS PREMIOS"}};
    Cuando editor([] { return qobject_cast<TFCubrirQuiniG*>(QApplication::activeModalWidget()) != nullptr; },
                  [&] {
                      auto* w = qobject_cast<TFCubrirQuiniG*>(QApplication::activeModalWidget());
                      for (Caso& c : casos)
                          PulsarYEsperarMensaje(w->Control(c.boton), c);
                      w->Nucleo().BtSalirClick();
                      w->Sincronizar();
                      w->done(w->Nucleo().ResultadoModal);
                  });
    ventana.BotEscrutinioClick();
    ASSERT_TRUE(editor.Hecho());
    AvisaronEnElTope(casos);
}

// Escrutinio of a matchday without bets fetches its prize amounts, and says
// so over the main window while the service is silent.
TEST_F(EsperasMudas, EscrutinioSinApuestasTraeLosPremiosAvisandoEnElTope)
{
    TemporadaQuiniGolEnLinea(entorno, servicio);
    ResultadosQuiniGolJornada1(entorno, "24");
    RelojPrueba reloj;
    TFCrearQuiniela ventana(nullptr, &reloj);
    ventana.ArranqueHecho = 1;
    ventana.RefrescarTemporada();
    ventana.BotQuiniGolClick();
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    servicio.Configurar(R"({"mudo": true})");

    Caso casos[] = {{"BotEscrutinio", " IMPORTE DE LOS PREMIOS"}};
    PulsarYEsperarMensaje(ventana.BotEscrutinio, casos[0]);
    AvisaronEnElTope(casos);
}

TEST_F(EsperasMudas, EscrutinioQuinielaOnLineYGananciasAvisanEnElTope)
{
    AjustesDeLaTemporada("15");
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    TQuinielaSN q(15, 7);
    ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    // Every result of the matchday known (every match a 1, the Pleno 1 - 2):
    // the winnings button is on.
    ASSERT_TRUE(TBDQuinielas(15, 7).PonerResultados("xaaaaaaaaaaaaaa12"));
    servicio.Configurar(R"({"mudo": true})");

    const EscrutinioDelPrograma escrutinio;
    TFCubrirQuin editor(nullptr, 15, 7, 3, 0, 0);
    // On Line says nothing of results after the failed connection: whether
    // the server has them is not known.
    Caso casos[] = {{"BtOnLine", " RESULTADOS OFICIALES"}, {"BtPremios", " IMPORTE DE LOS PREMIOS"}};
    Cuando abierto([&] { return editor.isVisible() && QApplication::activeModalWidget() == &editor; },
                   [&] {
                       for (Caso& c : casos)
                           PulsarYEsperarMensaje(editor.Control(c.boton), c);
                       editor.done(2);
                   });
    editor.exec();
    ASSERT_TRUE(abierto.Hecho());
    AvisaronEnElTope(casos);
}

TEST_F(EsperasMudas, DetenerDeLaActualizacionLlegaAunqueLaEsperaTragueLoDemas)
{
    servicio.EscribirAjustes();
    servicio.Configurar(R"({"mudo": true})");
    RelojPrueba reloj;
    TFActualizar v(nullptr, 0, 0, &reloj);
    Cronometro::time_point pulsado{};
    bool ocupado = false;
    Cuando durante([&] { return v.isVisible() && v.BtSalir->isEnabled() && CursorOcupado(); },
                   [&] {
                       ocupado = true;
                       pulsado = Cronometro::now();
                       QTest::mouseClick(v.BtSalir, Qt::LeftButton);
                   });
    QTimer::singleShot(20000, &v, [&v] { v.done(99); }); // a hang ends here
    EXPECT_EQ(v.exec(), TFActualizar::mrCancel);
    ASSERT_TRUE(ocupado);
    EXPECT_LT(Segundos(pulsado), 1.0);
    EXPECT_TRUE(v.Detenido);
}

} // namespace
