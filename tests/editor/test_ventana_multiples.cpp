// The editor's window, headless: each multiple written by clicks on its
// controls, found by name, as the user writes it.
#include "FixturasEditor.h"

#include "controls/CasillaNumerica.h"
#include "controls/Gancho.h"
#include "controls/RsultadoQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamr.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Drives the multiple-bet editor window through real mouse events, then compares what its labels
// show with the state held in its Nucleo. The constructor prepares the matchday and table files,
// Cubrir opens a window with a method already chosen, and Escribir and Pulsar do the clicking.
class VentanaMultiples : public ConEditor {
protected:
    VentanaMultiples()
    {
        // The 15 and 07 in the path match the 15 and 7 Cubrir passes to the window, so this has to
        // be written before one is opened.
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq"});
    }
    ~VentanaMultiples() override { QuitarGanchoAplicacion(); }
    std::unique_ptr<TFCubrirQuin> Cubrir(const char* metodo)
    {
        auto w = std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propias.propio.data(), &propias.pleno,
                                                &propias.resultados, &propias.confianza, 500, 100);
        w->show();
        w->activateWindow();
        // EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        Pulsar(*w, metodo);
        return w;
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on to its next click.
    static void Pulsar(TFCubrirQuin& w, const std::string& nombre, QPoint donde = QPoint(7, 7))
    {
        QWidget* c = w.Control(nombre.c_str());
        ASSERT_TRUE(c) << nombre;
        ASSERT_TRUE(c->isVisibleTo(&w)) << nombre;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, donde);
    }
    // Column 1 by clicks on the sign boxes: each match's signs ("1", "1X2" ...).
    static void Escribir(TFCubrirQuin& w, const std::vector<std::string>& partidos)
    {
        // Names carry the match number without padding, from ResultQ11 to ResultQ114; x = 5, 25 or
        // 45 picks 1, X or 2 inside the box.
        for (std::size_t m = 0; m < partidos.size(); ++m)
            for (char ch : partidos[m])
                Pulsar(w, "ResultQ1" + std::to_string(m + 1), QPoint(ch == '1' ? 5 : ch == 'X' ? 25 : 45, 9));
    }
    // Doubles come first, then triples, then single 1s up to 14 matches: Forma(2, 2) gives 1X, 1X,
    // 1X2, 1X2 and ten 1s.
    static std::vector<std::string> Forma(int dobles, int triples)
    {
        std::vector<std::string> v;
        for (int m = 0; m < 14; ++m)
            v.push_back(m < dobles ? "1X" : m < dobles + triples ? "1X2" : "1");
        return v;
    }
    static std::string Texto(TFCubrirQuin& w, const char* nombre)
    {
        // The cast is unchecked: the name must belong to an existing QLabel.
        return static_cast<QLabel*>(w.Control(nombre))->text().toStdString();
    }
};

TEST_F(VentanaMultiples, EachMultipleWrittenByClicks)
{
    {
        SCOPED_TRACE("Multiple Directa with Elige 8");
        auto w = Cubrir("RMD");
        EXPECT_EQ(w->Nucleo().TipoQuiniela, 2);
        Escribir(*w, Forma(2, 2));
        Pulsar(*w, "CPlenoL01");
        Pulsar(*w, "CPlenoF02");
        // Two doubles and two triples: 2 x 2 x 3 x 3 = 36.
        EXPECT_EQ(Texto(*w, "LApuestas"), "36");
        EXPECT_TRUE(w->Control("BtGuardar")->isEnabled());
        EXPECT_EQ(static_cast<TCasillaNumerica*>(w->Control("Dobles2"))->Estado(),
                  *w->Nucleo().Casilla("Dobles2"));
        EXPECT_TRUE(w->Nucleo().Casilla("Triples2")->EstaSeleccionada());
        // The eight matches ticked include all four multiple ones, so the Elige 8 count is again
        // 36.
        for (int k = 1; k <= 8; ++k)
            Pulsar(*w, "CReduc" + std::to_string(k));
        EXPECT_EQ(Texto(*w, "LAptEleg8"), "36");
        EXPECT_EQ(Texto(*w, "LECostAcrt"), "45");
        EXPECT_EQ(w->Nucleo().Elige8Activo, 1);
    }
    {
        SCOPED_TRACE("Multiple Reducida");
        auto w = Cubrir("RMR");
        EXPECT_EQ(w->Nucleo().TipoQuiniela, 3);
        Escribir(*w, Forma(0, 4));
        Pulsar(*w, "CPlenoL00");
        Pulsar(*w, "CPlenoF03");
        for (int k = 1; k <= 4; ++k)
            Pulsar(*w, "CReduc" + std::to_string(k));
        EXPECT_EQ(w->Nucleo().QuinielaMR->NumReduccion(), 1);
        // Four triples make 3^4 = 81 columns in full; the reduction leaves 9.
        EXPECT_EQ(Texto(*w, "LApuestas"), "9");
        EXPECT_EQ(static_cast<QLabel*>(w->Control("LReduc1"))->text().toStdString(), "REDUCCION  PRIMERA   (4 Triples)");
        EXPECT_TRUE(w->Control("BtGuardar")->isEnabled());
    }
    {
        SCOPED_TRACE("Multiple Condicionada");
        auto w = Cubrir("RMC");
        EXPECT_EQ(w->Nucleo().TipoQuiniela, 4);
        Escribir(*w, Forma(3, 0));
        Pulsar(*w, "CPlenoL02");
        Pulsar(*w, "CPlenoF02");
        for (int k = 1; k <= 3; ++k)
            Pulsar(*w, "CReduc" + std::to_string(k));
        Pulsar(*w, "CPV1");
        Pulsar(*w, "CPV2");
        EXPECT_EQ(w->Nucleo().QuinielaMC->NumPartidosCondicionados(), 3);
        // Three 1X matches give 8 columns; dropping the one with no X and the one with three
        // leaves 3 + 3 = 6.
        EXPECT_EQ(Texto(*w, "LApuestas"), "6") << "one or two X among three 1X";
        EXPECT_TRUE(w->Control("BtGuardar")->isEnabled());
        // Checked before the next click, so that the single message expected below can only come
        // from CPV4.
        EXPECT_TRUE(mensajes.mensajes.empty());
        Pulsar(*w, "CPV4");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{TQuinielaMC::kMensajeVariantesMayor});
        // The refused click must also leave the box unmarked, not just show the message.
        EXPECT_FALSE(w->Nucleo().Casilla("CPV4")->EstaSeleccionada());
    }
}

} // namespace
