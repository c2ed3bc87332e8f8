// The Sí / No questions of both bet editors closed as a player closes a box
// without answering it, by its title bar's X and by Esc, under a window
// manager with real X input (support/EntradaX.h): the question is gone and
// nothing it asks about has happened. Leaving scrutiny with results typed
// keeps the player in scrutiny with those results; only "No" leaves without
// storing them. The boxes a command opens while it runs close the same way.
// The tests skip where Xvfb, openbox or XCB are missing.
#include "DesdePrincipal.h"

#include "model/Clasebdquinielas.h"
#include "model/Clasequinielasn.h"
#include "quinigol/Clasebdquinigol.h"
#include "service/ServicioPrueba.h"
#include "support/EntradaX.h"
#include "support/Esperas.h"
#include "support/PantallaPropia.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

EntradaX& Entrada()
{
    static EntradaX x;
    return x;
}

// A player's click on the control, once its window is on the screen and takes clicks.
void Clic(QWidget* c)
{
    ASSERT_TRUE(c);
    ASSERT_TRUE(Hasta([c] { return !Entrada().Marco(c->window()).isEmpty(); })) << "not on the screen";
    EsperarEditorLibre(c);
    ASSERT_TRUE(c->isVisible() && c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(Entrada().Clic(c)) << c->objectName().toStdString();
}

// The ways a player leaves a question unanswered.
enum class Cierre { Titulo, Escape };
const Cierre kCierres[] = {Cierre::Titulo, Cierre::Escape};
const char* Nombre(Cierre c) { return c == Cierre::Titulo ? "the title bar's X" : "Esc"; }

// Runs abrir, whose click asks a question, and closes the box that way once
// it is on the screen; its text, and whether it went.
std::string Cerrar(const std::function<void()>& abrir, Cierre como)
{
    std::string texto;
    bool hecho = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (hecho || !caja || !caja->isVisible() || Entrada().Marco(caja).isEmpty())
            return;
        hecho = true;
        t.stop();
        texto = caja->text().toStdString();
        const QPointer<QMessageBox> abierta = caja;
        if (como == Cierre::Titulo)
            Entrada().CerrarPorTitulo(caja);
        else
            EXPECT_TRUE(Entrada().Tecla(EntradaX::kEscape));
        // Gone from the screen too: a click meant for the editor would go to it.
        if (!Hasta([&] { return !abierta || (!abierta->isVisible() && Entrada().Marco(abierta).isEmpty()); }, 10)) {
            ADD_FAILURE() << "\"" << texto << "\" is still open after " << Nombre(como);
            abierta->done(QMessageBox::No);
        }
    });
    t.start();
    abrir();
    EXPECT_TRUE(Hasta([&] { return hecho; }, 10)) << "no question";
    t.stop();
    return texto;
}

// Runs abrir and answers its question on the box's own button.
void Contestar(const std::function<void()>& abrir, QMessageBox::StandardButton boton)
{
    bool hecho = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (hecho || !caja || !caja->isVisible() || Entrada().Marco(caja).isEmpty() || !caja->button(boton))
            return;
        hecho = true;
        t.stop();
        Clic(caja->button(boton));
    });
    t.start();
    abrir();
    EXPECT_TRUE(Hasta([&] { return hecho; }, 10)) << "no question";
    t.stop();
}

// A player's key on the focused widget.
void Tecla(std::uint32_t keysym) { EXPECT_TRUE(Entrada().Tecla(keysym)); }

class Preguntas : public JornadaSinApuestas {
protected:
    void SetUp() override
    {
        if (!pantalla.Hay() || !Entrada().Hay())
            GTEST_SKIP() << "no display of its own with Xvfb, openbox and XTEST";
        ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
    }
    // Quiniela matchday 1: a Sencilla of two columns of ones, Pleno 1 - 2, saved n times.
    static void Quinielas(int n)
    {
        for (int k = 0; k < n; ++k) {
            TQuinielaSN q(24, 1);
            const std::uint8_t uno[3] = {1, 0, 0}, pl[3] = {0, 1, 0}, pf[3] = {0, 0, 1};
            for (std::int16_t m = 1; m <= 14; ++m)
                for (std::int16_t c = 1; c <= 2; ++c)
                    q.PonerMarcas(m, c, uno);
            q.PonerMarcas(15, TQuiniela::kColumnaPlenoLocal, pl);
            q.PonerMarcas(15, TQuiniela::kColumnaPlenoVisitante, pf);
            q.PonerNumApuestas(2);
            ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
        }
    }
    // Its results, entries 1 to 16: every match a 1, the Pleno 1 - 2.
    static constexpr const char* kBase = " aaaaaaaaaaaaaa12";
    static void GuardarResultadosQuiniela()
    {
        TBDQuinielas bd(24);
        bd.PonerJornada(1);
        ASSERT_TRUE(bd.PonerResultados(kBase)) << bd.UltimoError();
    }
    static std::string ResultadosGuardados()
    {
        const TBDQuinielas bd(24, 1);
        std::string r = " ";
        for (int i = 1; i <= 16; ++i)
            r += bd.Resultado(std::int8_t(i));
        return r;
    }
    template <class Editor> std::unique_ptr<Editor> Abrir(std::uint8_t modo)
    {
        auto w = std::make_unique<Editor>(nullptr, 24, 1, modo, 300, 100);
        w->show();
        EXPECT_TRUE(EsperarColocada(w.get()));
        return w;
    }
};

} // namespace

// Quiniela scrutiny: match 1 typed again as an X, then Salir. The question
// closed unanswered leaves the editor open with the X on show; "No" leaves
// without storing it.
TEST_F(Preguntas, LeavingQuinielaScrutinyClosedUnansweredKeepsTheResultsTyped)
{
    Quinielas(1);
    GuardarResultadosQuiniela();
    auto w = Abrir<TFCubrirQuin>(NucleoCubrirQuin::ModoEscrutinio);
    Clic(w->Control("LR1"));
    ASSERT_TRUE(Hasta([&] { return w->Control("EResult1")->hasFocus(); }));
    Tecla('x');
    Tecla(EntradaX::kEnter);
    ASSERT_EQ(w->Nucleo().Resultados[1], 'b');
    for (Cierre como : kCierres) {
        SCOPED_TRACE(Nombre(como));
        EXPECT_EQ(Cerrar([&] { Clic(w->Control("BtSalir")); }, como), "Los signos han variado, quiere Guardarlos.");
        EXPECT_FALSE(w->Nucleo().Cerrado) << "the editor was left";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Nucleo().Resultados[1], 'b');
        EXPECT_EQ(static_cast<QLabel*>(w->Control("LR1"))->text().toStdString(), "X");
        EXPECT_EQ(ResultadosGuardados(), kBase) << "nothing stored";
        EXPECT_EQ(w->Nucleo().Libre, 1) << "the editor takes clicks again";
    }
    Contestar([&] { Clic(w->Control("BtSalir")); }, QMessageBox::No);
    EXPECT_TRUE(w->Nucleo().Cerrado);
    EXPECT_EQ(w->Nucleo().ResultadoModal, 2);
    EXPECT_EQ(ResultadosGuardados(), kBase);
}

// The same in the Quinigol: match 1's home side typed as a 2.
TEST_F(Preguntas, LeavingQuinigolScrutinyClosedUnansweredKeepsTheResultsTyped)
{
    GuardarSimpleCeroUno(24, 1);
    ResultadosQuiniGolJornada1(entorno, "24");
    auto w = Abrir<TFCubrirQuiniG>(NucleoCubrirQuiniG::ModoEscrutinio);
    Clic(w->Control("LR1"));
    ASSERT_TRUE(Hasta([&] { return w->Control("EResult1")->hasFocus(); }));
    Tecla('2');
    Tecla(EntradaX::kEnter);
    ASSERT_EQ(w->Nucleo().Resultados[1][0], '2');
    for (Cierre como : kCierres) {
        SCOPED_TRACE(Nombre(como));
        EXPECT_EQ(Cerrar([&] { Clic(w->Control("BtSalir")); }, como), "Los Resultados han variado, quiere Guardarlos?");
        EXPECT_FALSE(w->Nucleo().Cerrado) << "the editor was left";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Nucleo().Resultados[1][0], '2');
        EXPECT_EQ(static_cast<QLabel*>(w->Control("LR1"))->text().toStdString(), "2");
        EXPECT_EQ(TBDQuiniGol(24, 1).GetResultado(1, 0), '0') << "nothing stored";
        EXPECT_EQ(w->Nucleo().Libre, 1);
    }
    Contestar([&] { Clic(w->Control("BtSalir")); }, QMessageBox::No);
    EXPECT_TRUE(w->Nucleo().Cerrado);
    EXPECT_EQ(TBDQuiniGol(24, 1).GetResultado(1, 0), '0');
}

// Eliminar in the view of either game asks first; the question closed
// unanswered deletes nothing.
TEST_F(Preguntas, EliminarClosedUnansweredDeletesNothing)
{
    Quinielas(1);
    GuardarSimpleCeroUno(24, 1);
    struct Caso {
        const char* que;
        std::function<QWidget*()> abrir;
        const char* archivo;
    };
    std::unique_ptr<QWidget> w;
    const Caso casos[] = {
        {"Quiniela", [&] { return (w = Abrir<TFCubrirQuin>(NucleoCubrirQuin::ModoVer)).get(); }, "Dat/T24/Qu2401S01.prq"},
        {"Quinigol", [&] { return (w = Abrir<TFCubrirQuiniG>(NucleoCubrirQuiniG::ModoVer)).get(); },
         "Dat/T24/QuG2401S01.prq"},
    };
    for (const Caso& c : casos) {
        w.reset(); // the editor before goes first
        QWidget* editor = c.abrir();
        QWidget* eliminar = editor->findChild<QWidget*>(QStringLiteral("BtEliminar"));
        for (Cierre como : kCierres) {
            SCOPED_TRACE(std::string(c.que) + ", " + Nombre(como));
            EXPECT_EQ(Cerrar([&] { Clic(eliminar); }, como), kPreguntaEliminarApuesta);
            EXPECT_TRUE(entorno.Existe(c.archivo));
            EXPECT_TRUE(editor->isVisible());
        }
    }
}

// Enviar a Ranking with two bets saved asks first that only one may be sent;
// the question closed unanswered sends nothing.
TEST_F(Preguntas, TheRankingsQuestionClosedUnansweredSendsNothing)
{
    ServicioPrueba servicio;
    servicio.EscribirAjustes();
    Quinielas(2);
    GuardarResultadosQuiniela();
    auto w = Abrir<TFCubrirQuin>(NucleoCubrirQuin::ModoEscrutinio);
    servicio.OlvidarPeticiones();
    for (Cierre como : kCierres) {
        SCOPED_TRACE(Nombre(como));
        EXPECT_EQ(Cerrar([&] { Clic(w->Control("BtEliminar")); }, como),
                  "Recuerda que solo puedes enviar un solo 'logro' por jornada");
        EXPECT_TRUE(servicio.Peticiones().empty());
        EXPECT_FALSE(entorno.Existe("Dat/T24/1UPrm.prq"));
        EXPECT_TRUE(w->isVisible());
    }
}

// The boxes the Quinigol scrutiny's commands open while they run (On Line and
// the prizes, offline) close on Esc as on their title bar's X.
TEST_F(Preguntas, TheBoxesOfTheQuinigolScrutinysCommandsCloseOnEsc)
{
    GuardarSimpleCeroUno(24, 1);
    ResultadosQuiniGolJornada1(entorno, "24");
    auto w = Abrir<TFCubrirQuiniG>(NucleoCubrirQuiniG::ModoEscrutinio);
    for (const char* boton : {"BtOnLine", "BtPremios"})
        for (Cierre como : kCierres) {
            SCOPED_TRACE(std::string(boton) + ", " + Nombre(como));
            EXPECT_EQ(Cerrar([&] { Clic(w->Control(boton)); }, como), "Parece que el Pc no esta conectado a internet..");
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->Nucleo().Libre, 1);
        }
}
