// Scrutiny's result boxes typed as a player types them, with real X input on
// a display of the test's own (Xvfb with openbox): over results kept before,
// a click on the first label, then a sign and Enter for every match; each
// Enter leaves the next box holding its sign selected, to be typed over. In
// the Quinigol a "3" is M. The tests skip where Xvfb or openbox is not
// installed.
#include "EscrutinioPrograma.h"
#include "FixturasQuiniGol.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielasn.h"
#include "platform/Settings.h"
#include "support/EntradaX.h"
#include "support/Entorno.h"
#include "support/Esperas.h"
#include "support/FixturaJornada.h"
#include "support/PantallaPropia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

EntradaX& Entrada() { return EntradaComun(); }

constexpr std::uint32_t kDos = 0x32, kTres = 0x33; // the keysyms of "2" and "3"

class CajasEscrutinio : public ConEntorno {
protected:
    void SetUp() override
    {
        ExigirEntradaX(pantalla);
    }
    void Ajustes(const char* temporada)
    {
        entorno.CrearRegistro();
        Registro r(true);
        r.EscribirCadena("Temp", temporada);
        r.EscribirCadena("CosteQG", "0.75");
        r.EscribirBool("Virgen", false);
        r.EscribirBool("Mensaje", false);
        r.Sincronizar();
    }
    // The box that has the keyboard holds what it shows selected.
    static bool Seleccionada(QWidget* w)
    {
        auto* caja = qobject_cast<QLineEdit*>(w);
        return caja && caja->hasFocus() && !caja->text().isEmpty() && caja->selectedText() == caja->text();
    }
};

} // namespace

// Every match's result kept as a 1: the label of match 1 clicked, then "2"
// and Enter fourteen times change all fourteen.
TEST_F(CajasEscrutinio, QuinielaDosYEnterCatorceVecesSobreResultadosGuardados)
{
    Ajustes("15");
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    TQuinielaSN q(15, 7);
    ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    ASSERT_TRUE(TBDQuinielas(15, 7).PonerResultados("xaaaaaaaaaaaaaa12"));
    const EscrutinioDelPrograma escrutinio;

    TFCubrirQuin editor(nullptr, 15, 7, 3, 0, 0);
    editor.show();
    ASSERT_TRUE(EsperarColocada(&editor));
    ASSERT_TRUE(editor.Control("LR1") && editor.Control("LR1")->isVisible()) << "the kept result shows";
    ASSERT_TRUE(Entrada().Clic(editor.Control("LR1")));
    ASSERT_TRUE(Hasta([&] { return editor.Control("EResult1")->hasFocus(); }));
    for (int m = 1; m <= 14; ++m) {
        SCOPED_TRACE(m);
        ASSERT_TRUE(Entrada().Tecla(kDos));
        ASSERT_TRUE(Entrada().Tecla(EntradaX::kEnter));
        EXPECT_EQ(editor.Nucleo().Resultados[std::size_t(m)], 'c');
        if (m < 14) {
            QWidget* siguiente = editor.Control(("EResult" + std::to_string(m + 1)).c_str());
            EXPECT_TRUE(Hasta([&] { return Seleccionada(siguiente); }, 5)) << "the next box is not ready to be typed over";
        }
    }
    editor.done(2);
}

// Every side of the six results kept: the label of match 1's home side
// clicked, then "3" and Enter twelve times make every side M.
TEST_F(CajasEscrutinio, QuinigolTresYEnterDoceVecesSonM)
{
    Ajustes("24");
    entorno.CopiarTablas({"ApuestasQGM.prq"});
    entorno.Escribir("Dat/T24/QuG2401.prq", ArchivoJornadaQG({{"SEVILLA", "BETIS"}}));
    GuardarSimpleCeroUno(24, 1);
    ResultadosQuiniGolJornada1(entorno, "24");

    TFCubrirQuiniG editor(nullptr, 24, 1, 3, 0, 0);
    editor.show();
    ASSERT_TRUE(EsperarColocada(&editor));
    ASSERT_TRUE(editor.Control("LR1") && editor.Control("LR1")->isVisible()) << "the kept result shows";
    ASSERT_TRUE(Entrada().Clic(editor.Control("LR1")));
    ASSERT_TRUE(Hasta([&] { return editor.Control("EResult1")->hasFocus(); }));
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Entrada().Tecla(kTres));
        ASSERT_TRUE(Entrada().Tecla(EntradaX::kEnter));
        EXPECT_EQ(editor.Nucleo().Resultados[std::size_t((n + 1) / 2)][std::size_t((n + 1) % 2)], '3');
        if (n < 12) {
            QWidget* siguiente = editor.Control(("EResult" + std::to_string(n + 1)).c_str());
            EXPECT_TRUE(Hasta([&] { return Seleccionada(siguiente); }, 5)) << "the next box is not ready to be typed over";
        }
    }
    editor.done(2);
}
