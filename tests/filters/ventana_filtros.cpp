// The filter editor window driven by its controls' names: what a user does,
// and what the window shows back from its core.
#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "filters/FixturaResultados.h"
#include "filters/VentanaFiltros.h"
#include "platform/Archivos.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace brovena::prueba;

namespace {

// Opens the real filter editor window, clicks and types on controls looked up by name, and
// compares labels, tick boxes, chart and statistics with what each action must leave. SetUp writes
// the season data and fills 32 columns; a test may then change opciones or add files, and must
// call Abrir before it uses W, Texto, Clic or Cerrada, which all go through the window in v. That
// window works on the engine in motor, which is given the addresses of opciones and apuestas. A
// second Abrir in one test therefore makes a new window and engine over the same options and
// columns.
class Ventana : public ConEntorno {
protected:
    void SetUp() override
    {
        EscribirDosTemporadas(entorno);
        char f[15] = {' '};
        for (int i = 0; i < 32; ++i) {
            // Positions 1 to 5 spell the bits of i and the other nine are always 'a', so the 32
            // columns are all different: i = 5 gives 'b' at 1 and 3, and only i = 31 has five of
            // them.
            for (int m = 1; m <= 14; ++m)
                f[m] = m <= 5 && (i >> (m - 1)) & 1 ? 'b' : 'a';
            apuestas.AnadirFila(f);
        }
    }
    TFFiltros& Abrir(int tipo, bool conApuestas)
    {
        // The window refers to the engine, so it has to go before the next line replaces, and
        // thereby destroys, the old engine.
        v.reset();
        motor = std::make_unique<MotorFiltros>(20, nullptr, &opciones, nullptr, nullptr);
        if (conApuestas) {
            motor->AsigNumApuestas(apuestas.UltimaFila());
            motor->AsigApuestas(&apuestas);
        }
        v = std::make_unique<TFFiltros>(nullptr, 100, 200, std::uint8_t(tipo), 20, 0.5f, conApuestas, *motor);
        v->show();
        QApplication::processEvents();
        return *v;
    }
    // A name that is not found and a control of another type both end as null here, and the
    // expectation reports the name.
    template <class T = QWidget> T* W(const char* nombre)
    {
        auto* w = qobject_cast<T*>(v->Control(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QString Texto(const char* etiqueta) { return W<QLabel>(etiqueta)->text(); }
    void Clic(const char* nombre) { QTest::mouseClick(W(nombre), Qt::LeftButton); }
    // Closing only hides the window; v still owns it, so its result can be read afterwards.
    bool Cerrada() { return !v->isVisible(); }

    // Members are destroyed in reverse order: first the window, then its engine, then the options
    // and columns whose addresses the engine was given. Keep this order.
    MTApuestas apuestas{0, 0};
    TFiltrOpc opciones;
    std::unique_ptr<MotorFiltros> motor;
    std::unique_ptr<TFFiltros> v;
};

} // namespace

TEST_F(Ventana, IsPinnedAndAplicarSalirOrTheCloseBoxCloseIt)
{
    Abrir(1, true);
    EXPECT_EQ(v->size(), QSize(757, 465));
    EXPECT_EQ(v->windowTitle(), "FILTRO");
    // Opened with 100 and 200, the window stands 25 to the right and 5 below.
    EXPECT_EQ(v->pos(), QPoint(125, 205));
    v->move(300, 300);
    EXPECT_EQ(v->pos(), QPoint(125, 205)) << "a move is undone";

    QTest::keyClick(v.get(), Qt::Key_Escape);
    EXPECT_FALSE(Cerrada()) << "Esc does not close it";
    EXPECT_FALSE(W("BAplicar")->isEnabled());
    EXPECT_EQ(Texto("LApuesta2"), "32");
    // 32 columns at the 0.5 passed by Abrir make 16.
    EXPECT_EQ(Texto("LCoste2"), "16");

    // A tick box clicked by the user reaches the options; the ones the page set did not.
    EXPECT_TRUE(motor->Editadas().MismasOpciones(opciones));
    // Exactly one of the 32 columns has five 'b' signs, so unticking this count leaves 31.
    Clic("CEquis05");
    EXPECT_FALSE(W<QCheckBox>("CEquis05")->isChecked());
    EXPECT_FALSE(motor->Editadas().EsSelecNumSignos(5, 1));
    EXPECT_EQ(Texto("LApuesta2"), "31") << "Inmediato: at once";
    ASSERT_TRUE(W("BAplicar")->isEnabled());
    QTest::keyClick(W("BAplicar"), Qt::Key_Return);
    ASSERT_TRUE(Cerrada());
    EXPECT_EQ(v->result(), 1);
    EXPECT_TRUE(motor->OpcionesEditadas()->FiltroActivo(1));
    // The engine belongs to the fixture, so the result is still there once the window has closed.
    EXPECT_EQ(motor->NumApuestasResultado(), 31);
    EXPECT_FALSE(brovena::HayGanchoAplicacion());

    Abrir(1, true);
    QTest::keyClick(W("BSalir"), Qt::Key_Return);
    ASSERT_TRUE(Cerrada());
    EXPECT_EQ(v->result(), 2);

    // The window manager's close box is Salir: the edits stay the editor's.
    Abrir(1, true);
    Clic("CEquis05");
    v->close();
    ASSERT_TRUE(Cerrada());
    EXPECT_EQ(v->result(), 2);
    EXPECT_FALSE(brovena::HayGanchoAplicacion());
}

TEST_F(Ventana, FigureAndDrawingKindsWaitForACount)
{
    for (int tipo = 7; tipo <= 10; ++tipo)
        for (bool conApuestas : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << tipo << (conApuestas ? " with bets" : " without bets"));
            Abrir(tipo, conApuestas);
            for (const char* g : {"GTemp", "GTQui", "PAptCost", "GCalculo"})
                EXPECT_FALSE(W(g)->isEnabled()) << g;
            EXPECT_FALSE(W("RBLiga")->isEnabled());
            // Taken before a count is chosen, as the picture the drawn chart must differ from.
            const QImage vacia = v->Grafica()->Imagen();
            Clic("BtNFD05");
            EXPECT_TRUE(W("GTemp")->isEnabled());
            EXPECT_TRUE(W("RBLiga")->isEnabled());
            // The season controls wake up with the count in both cases, while the cost and
            // calculation groups also need columns to work on.
            EXPECT_EQ(W("PAptCost")->isEnabled(), conApuestas);
            EXPECT_EQ(W("GCalculo")->isEnabled(), conApuestas);
            EXPECT_EQ(W("ChInmediato")->isEnabled(), conApuestas);
            EXPECT_FALSE(W("BtNFD05")->isEnabled()) << "the chosen count";
            EXPECT_NE(v->Grafica()->Imagen(), vacia) << "the chart is drawn";
            EXPECT_TRUE(W("LNumSig")->isVisible());
        }
}

TEST_F(Ventana, TheSeasonBox)
{
    Abrir(2, true);
    Clic("RNTemp");
    auto* combo = W<QComboBox>("CombNQui");
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->count(), 2);
    // Selecting the old text first makes the typed digit replace it instead of being added to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "5");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(combo->isVisible()) << "5 seasons are refused";
    QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_TRUE(combo->lineEdit()->hasFocus()) << "Tab never leaves the box with a refused number";
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "0");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(Texto("LNTemp"), " Actual");
    EXPECT_EQ(v->Nucleo().Est.TotalQuinielas, 3);
    // A click on the label has to act as a click on its radio button, and the statistics are
    // recounted at once, from 3 to 4.
    QTest::mouseClick(W("LTTemp"), Qt::LeftButton);
    EXPECT_TRUE(W<QRadioButton>("RTTemp")->isChecked());
    EXPECT_EQ(v->Nucleo().Est.TotalQuinielas, 4);
    Clic("LMixta");
    EXPECT_TRUE(W<QRadioButton>("RBMixta")->isChecked());
    EXPECT_FALSE(W<QRadioButton>("RBTodas")->isChecked());
    EXPECT_EQ(v->Nucleo().Est.TotalQuinielas, 1);
}

TEST_F(Ventana, ABlockedCellTellsWhyAndStaysOff)
{
    // Has to come before Abrir, so that the window opens with the nine ones already deselected.
    opciones.DeSeleccionarNumSignos(9, 0);
    Abrir(2, false);
    auto* c = W<QCheckBox>("C05");
    EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(c->toolTip(), "Las Quinielas con 9 UNOS han sido Deseleccionadas");
    Clic("C05");
    EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(W("BAplicar")->isEnabled());
    Clic("C06");
    EXPECT_TRUE(W("BAplicar")->isEnabled()) << "without bets a change enables Aplicar";
    // The second click restores the starting state, and Aplicar goes off again: it follows the
    // difference from the original options, not the fact that something was clicked.
    Clic("C06");
    EXPECT_FALSE(W("BAplicar")->isEnabled());
}

TEST_F(Ventana, TheFigureArrowsAreTheBuildsPicturesAndAMissingOneStaysBlank)
{
    const std::string dibujada = std::string(BROVENA_PROGRAM_DIR) + "/Img/FlechD.bmp";
    std::vector<std::uint8_t> datos;
    ASSERT_TRUE(brovena::LeerArchivo(dibujada, datos)) << "drawn by the build";
    // Written before Abrir so that the picture is in place when the window opens; only the right
    // arrow gets one.
    entorno.Escribir("Img/FlechD.bmp", datos); // FlechI.bmp is missing
    Abrir(7, true);
    Clic("BtNFD06"); // eleven figures: the arrows show
    ASSERT_TRUE(W("PFD")->isVisible());
    EXPECT_FALSE(W<QLabel>("ImgFD")->pixmap().isNull());
    EXPECT_TRUE(W<QLabel>("ImgFI")->pixmap().isNull());
    // Read before the click, since only a change of the name shows that the arrow without a
    // picture moved to another figure.
    const std::string antes = Texto("LNomF").toStdString();
    Clic("ImgFI");
    EXPECT_NE(Texto("LNomF").toStdString(), antes) << "a blank arrow still browses";
}
