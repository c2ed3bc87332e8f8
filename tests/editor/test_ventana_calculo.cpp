// The calculation panels on the editor's window, headless: found by name,
// they follow the calculation after the user's clicks; the lists take no
// keys; Esc reaches a busy calculation.
#include "FixturasCalculo.h"

#include "controls/Gancho.h"
#include "controls/RsultadoQuiniela.h"
#include "editor/quiniela/CubrirQuin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace brovena::prueba {
namespace {

class VentanaCalculo : public ConCalculo {
protected:
    VentanaCalculo()
    {
        CosturasCubrirQuin::Programa().nuevoCalculo = [this] { return std::make_shared<CalculoQuin>(&ventanas); };
    }
    ~VentanaCalculo() override
    {
        CosturasCubrirQuin::Programa().nuevoCalculo = nullptr;
        QuitarGanchoAplicacion();
    }
    std::unique_ptr<TFCubrirQuin> Directa(const std::vector<std::string>& partidos)
    {
        auto w = std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propias.propio.data(), &propias.pleno,
                                                &propias.resultados, &propias.confianza, 500, 100);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::mouseClick(w->Control("RMD"), Qt::LeftButton);
        constexpr int kX[3] = {5, 25, 45};
        for (std::size_t m = 0; m < partidos.size(); ++m)
            for (char ch : partidos[m])
                QTest::mouseClick(w->Control(("ResultQ1" + std::to_string(m + 1)).c_str()), Qt::LeftButton,
                                  Qt::NoModifier, QPoint(kX[Signo(ch) - 1], 9));
        ClicCelda(*w, "CPlenoL01");
        ClicCelda(*w, "CPlenoF02");
        return w;
    }
    static void ClicCelda(TFCubrirQuin& w, const char* nombre)
    {
        QTest::mouseClick(w.Control(nombre), Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
    }
    template <class W>
    static W* De(TFCubrirQuin& w, const char* nombre)
    {
        return qobject_cast<W*>(w.Control(nombre));
    }
};

TEST_F(VentanaCalculo, ThePanelsFollowTheCalculation)
{
    auto w = Directa(ApuestaDosUno());
    NucleoCubrirQuin& e = w->Nucleo();
    ASSERT_EQ(e.NumApuestas, 12);
    EXPECT_EQ(De<QLabel>(*w, "LApuesta2")->text(), QStringLiteral("12"));
    EXPECT_EQ(De<QLabel>(*w, "LCoste2")->text(), QStringLiteral("9"));
    EXPECT_TRUE(w->Control("BtBoletos")->isEnabled());
    EXPECT_FALSE(w->Control("BtGenerar")->isEnabled());
    EXPECT_TRUE(De<QCheckBox>(*w, "ChInmediato")->isChecked());
    EXPECT_FALSE(De<QPushButton>(*w, "BtNSig")->isFlat());
    EXPECT_TRUE(w->Control("EAct01")->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Control("EAct04")->isVisibleTo(w.get()));

    // Inmediato off by its box, then a sign: the bet waits for Generar.
    QTest::mouseClick(w->Control("ChInmediato"), Qt::LeftButton);
    EXPECT_FALSE(De<QCheckBox>(*w, "ChInmediato")->isChecked());
    EXPECT_EQ(e.Inmediato, 0);
    QTest::mouseClick(w->Control("ResultQ14"), Qt::LeftButton, Qt::NoModifier, QPoint(25, 9));
    EXPECT_TRUE(w->Control("BtGenerar")->isEnabled());
    EXPECT_FALSE(w->Control("BtBoletos")->isEnabled());
    QTest::mouseClick(w->Control("BtGenerar"), Qt::LeftButton);
    EXPECT_EQ(De<QLabel>(*w, "LApuesta2")->text(), QStringLiteral("24"));
    EXPECT_TRUE(w->Control("BtBoletos")->isEnabled());

    // A right click on a filter button: the row of its kind.
    QTest::mouseClick(w->Control("BtNVar"), Qt::RightButton);
    EXPECT_EQ(De<QGroupBox>(*w, "GEnActivos")->title(), QStringLiteral("Encuentros afectados por Numeros Variantes "));
    // A click on a match's cell immunizes it.
    ClicCelda(*w, "EAct02");
    EXPECT_EQ(e.EncuentrosAfectados[2][2], 0);
}

TEST_F(VentanaCalculo, TheListsArePickedOnly)
{
    auto w = Directa(Veces(14, "1"));
    NucleoCubrirQuin& e = w->Nucleo();
    auto* lista = De<QComboBox>(*w, "ComDist");
    ASSERT_TRUE(lista && lista->isVisible());
    ASSERT_EQ(e.NumApuestas, 29);
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_5);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(e.C("ComDist").indice, 0);
    // An item picked from the list reaches the calculation.
    lista->setCurrentIndex(1);
    emit lista->activated(1);
    EXPECT_EQ(K(e).MaxFallos(e), 2);
    EXPECT_EQ(e.NumApuestas, 1 + 28 + 364);
    EXPECT_EQ(De<QLabel>(*w, "LApuesta2")->text(), QStringLiteral("393"));
}

TEST_F(VentanaCalculo, EscIsSeenWhileBusyOnly)
{
    auto w = Directa(ApuestaDosUno());
    NucleoCubrirQuin& e = w->Nucleo();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(e.Entorno().TeclaEscape()) << "idle: nothing to stop";
    EXPECT_TRUE(w->isVisible()) << "Esc never closes the editor";
    e.Libre = 0;
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(e.Entorno().TeclaEscape());
    EXPECT_FALSE(e.Entorno().TeclaEscape()) << "told once";
    e.Libre = 1;
}

// A filter box is ticked exactly when its kind restricts something: a
// Cantidad / Signos filter applied in a Directa, then Reducida, Condicionada
// and Directa again, whose new bet has no filter at all.
TEST_F(VentanaCalculo, AFilterBoxIsTickedOnlyWhileItsKindRestricts)
{
    ventanas.editarFiltro = [](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
        Excluir(m.Editadas(), 13, 0);
        return 1;
    };
    auto w = Directa(ApuestaDosUno());
    NucleoCubrirQuin& e = w->Nucleo();
    auto cajasComoFiltros = [&] {
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(De<QCheckBox>(*w, CalculoQuin::CajaFiltro(k))->isChecked(),
                      e.OpcFiltros && e.OpcFiltros->FiltroActivo(k))
                << CalculoQuin::CajaFiltro(k);
    };
    QTest::mouseClick(w->Control("BtNSig"), Qt::LeftButton);
    ASSERT_TRUE(De<QCheckBox>(*w, "CSelCS")->isChecked());
    cajasComoFiltros();
    constexpr int kX[3] = {5, 25, 45};
    for (const char* metodo : {"RMR", "RMC", "RMD"}) {
        SCOPED_TRACE(metodo);
        QTest::mouseClick(w->Control(metodo), Qt::LeftButton);
        if (std::string(metodo) == "RMD")
            EXPECT_EQ(De<QPushButton>(*w, "BtCocer")->text().toStdString(), "Importar") << "on the empty grid";
        const auto apuesta = ApuestaDosUno();
        for (std::size_t m = 0; m < apuesta.size(); ++m)
            for (char ch : apuesta[m])
                if (!e.Signo(1, int(m + 1)).Si(Signo(ch) - 1))
                    QTest::mouseClick(w->Control(("ResultQ1" + std::to_string(m + 1)).c_str()), Qt::LeftButton,
                                      Qt::NoModifier, QPoint(kX[Signo(ch) - 1], 9));
        for (const char* pleno : {"CPlenoL01", "CPlenoF02"})
            if (!e.Casilla(pleno)->EstaSeleccionada())
                ClicCelda(*w, pleno);
        cajasComoFiltros();
    }
    EXPECT_TRUE(w->Control("CSelCS")->isEnabled()) << "the Directa's panel is on";
    EXPECT_FALSE(De<QCheckBox>(*w, "CSelCS")->isChecked());
}

// Cocer follows its one rule in every path (enabled exactly when the method
// is not covering errors and the search has something to do: here the filter
// applies): after a filter's Aplicar over the set a cook returned, as after a
// sign change.
TEST_F(VentanaCalculo, CocerFollowsItsRuleAfterAFiltersAplicar)
{
    ventanas.cocerReduccion = CocerDosAl12("abcaaaaaaaaaaa");
    ventanas.editarFiltro = [](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
        Excluir(m.Editadas(), 13, 0);
        m.PonerCalculoInmediato(false);
        return 1;
    };
    auto w = Directa(ApuestaDosUno());
    NucleoCubrirQuin& e = w->Nucleo();
    QTest::mouseClick(w->Control("BtCocer"), Qt::LeftButton);
    ASSERT_EQ(e.TipoQuiniela, 5) << "the returned bets as tickets";
    QTest::mouseClick(w->Control("BtSalir"), Qt::LeftButton);
    ASSERT_EQ(e.TipoCalculo, CalculoReduccion);
    QTest::mouseClick(w->Control("BtNSig"), Qt::LeftButton);
    ASSERT_TRUE(K(e).FiltroActivo(e));
    EXPECT_TRUE(w->Control("BtCocer")->isEnabled()) << "after Aplicar";
    // A sign changed and back gives the same kind of filtered set: the same state.
    QTest::mouseClick(w->Control("ResultQ14"), Qt::LeftButton, Qt::NoModifier, QPoint(25, 9));
    QTest::mouseClick(w->Control("ResultQ14"), Qt::LeftButton, Qt::NoModifier, QPoint(25, 9));
    EXPECT_TRUE(w->Control("BtCocer")->isEnabled()) << "after a sign change";
}

} // namespace
} // namespace brovena::prueba
