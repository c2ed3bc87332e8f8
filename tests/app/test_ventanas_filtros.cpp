// The program's filter windows in the bet editor: a filter button opens the
// filter editor and takes its options and bets back; the filter-set commands
// open the dialog.
#include "app/VentanasFiltros.h"
#include "editor/FixturasCalculo.h"
#include "filters/GestorBDFiltros.h"
#include "filters/VentanaArchFiltros.h"
#include "filters/VentanaFiltros.h"
#include "support/ProximaModal.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace brovena::prueba {
namespace {

class VentanasPrograma : public ConCalculo {
protected:
    void SetUp() override
    {
        // Must come before Programa(), so that the filter windows are already in place when the
        // test takes its set.
        PonerVentanasFiltros();
        ventanas = VentanasCalculoQuin::Programa();
    }
    // Runs accion on the modal window the next command opens.
    template <class T> void EnLaModal(std::function<void(T&)> accion) { EnLaProximaModal<T>(std::move(accion), abierta); }
    // Tells whether the action ran. Tests assert it because the checks inside the action would be
    // silently skipped if no window opened.
    bool abierta = false;
};

TEST_F(VentanasPrograma, AFilterButtonOpensTheFilterEditorOfItsKind)
{
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno()); // 12 columns, 11 to 13 ones
    ASSERT_EQ(e->NumApuestas, 12);
    // Set up before Pulsar, since a modal window holds that call until it closes.
    EnLaModal<TFFiltros>([](TFFiltros& f) {
        EXPECT_EQ(f.Nucleo().TipoFiltro, 1);
        EXPECT_EQ(f.pos(), QPoint(500 - 194 + 25, 100 + 20 + 5));
        // Comes to (331, 125).
        qobject_cast<QAbstractButton*>(f.Control("CUno13"))->click();
        qobject_cast<QAbstractButton*>(f.Control("BAplicar"))->click();
    });
    e->Pulsar("BtNSig");
    ASSERT_TRUE(abierta);
    // Clicking CUno13 cleared the option for 13 ones, the same one Excluir(guardado, 13, 0) clears
    // in the next test.
    EXPECT_FALSE(e->OpcFiltros->EsSelecNumSignos(13, 0));
    EXPECT_TRUE(e->OpcFiltros->FiltroActivo(1));
    EXPECT_EQ(e->NumApuestas, 10) << "the two columns with 13 ones are gone";
}

TEST_F(VentanasPrograma, TheFilterSetCommandsOpenTheDialog)
{
    TFiltrOpc guardado;
    Excluir(guardado, 13, 0);
    entorno.Escribir("Dat/Filtros/Lunes.pqf", ImagenFiltros(guardado));
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    EnLaModal<TFArchFiltros>([](TFArchFiltros& d) {
        EXPECT_EQ(d.ArchFiltros->count(), 1);
        // Nothing is picked first: with a single set in the list, the button takes that one.
        d.BtSelec->click();
    });
    e->Pulsar("BtCargar");
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(e->OpcFiltros->MismasOpciones(guardado));
    EXPECT_EQ(e->NumApuestas, 10) << "Inmediato: filtered at once";

    EnLaModal<TFArchFiltros>([](TFArchFiltros& d) {
        // Typed without extension; the file still ends in .pqf. The text goes in at the cursor, so
        // any unselected text already in the field would change the name.
        d.ENArchFilt->insert("Martes");
        d.BtSelec->click();
    });
    e->Pulsar("BtGuardFltr");
    ASSERT_TRUE(abierta);
    // The editor holds the options just loaded from Lunes, so the new file must match that set
    // byte for byte.
    EXPECT_EQ(entorno.Leer("Dat/Filtros/Martes.pqf"), ImagenFiltros(guardado));
}

TEST_F(VentanasPrograma, TheImportOpensTheDialogOverBetFiles)
{
    entorno.Escribir("Dat/Filtros/Jornada.txt", std::string("1X21X21X21X21X\r\n11111111111111\r\n"));
    auto e = AbrirDirecta();
    MTApuestas apuestas;
    // Indexed by match and then sign, both from 1; row 0 and column 0 are spare.
    std::uint8_t signos[17][4] = {};
    int cuenta = 0;
    EnLaModal<TFArchFiltros>([&e](TFArchFiltros& d) {
        EXPECT_EQ(d.pos(), QPoint(e->PosLeft + 460, e->PosTop + 142));
        EXPECT_EQ(d.ArchFiltros->count(), 1) << "the bet files, not the sets";
        d.BtSelec->click();
    });
    ASSERT_TRUE(ventanas.importarApuestas);
    // The result 1 is not the number of bets; that comes back in cuenta.
    EXPECT_EQ(ventanas.importarApuestas(*e, apuestas, signos, cuenta), 1);
    ASSERT_TRUE(abierta);
    ASSERT_EQ(cuenta, 2);
    // Rows count from 1 and their signs start at offset 1. A '1' in the text is stored as 'a', so
    // the second line becomes fourteen of them.
    EXPECT_EQ(std::string(apuestas.Fila(2) + 1, 14), std::string(14, 'a'));
    EXPECT_EQ(signos[2][1] + signos[2][2] + signos[2][3], 2) << "match 2 met X and 1";
}

} // namespace
} // namespace brovena::prueba
