// The editor's print button and report constructor through the printing seam.
#include "editor/quiniela/ImpresionEditor.h"

#include "FixturasEditor.h"
#include "model/Claseapuestas.h"
#include "scrutiny/Informe.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Stands in for the screen and records what a print job receives instead of printing. Both Pleno
// sides start at 9, so a value that was never handed over cannot pass for the expected 3 or 1.
struct Impresora : EntornoEditor {
    int trabajos = 0;
    std::uint8_t tipo = 0, elige8 = 0, modo = 0, local = 9, visitante = 9;
    std::uint8_t celda = 0;
    std::uint32_t total = 0;
    // Kept for comparing addresses; the set belongs to the editor.
    const MTApuestas* conjunto = nullptr;
    void ImprimirQuiniela(const std::uint8_t* m, std::uint8_t t, std::uint8_t e, std::uint8_t md, int, int) override
    {
        ++trabajos;
        tipo = t, elige8 = e, modo = md;
        // The marks arrive as one flat table of 44 boxes per row, so row 3, box 25 is element 157.
        celda = m[3 * 44 + 25]; // row 3, the doubles box
    }
    void ImprimirDesarrollo(const MTApuestas* a, std::uint32_t, std::uint32_t n, std::uint8_t l, std::uint8_t v,
                            std::uint8_t md, int, int) override
    {
        ++trabajos;
        conjunto = a, total = n, local = l, visitante = v, modo = md;
    }
};

// Puts the real ImpresionEditor behind the editor's scrutiny seam, with the recording screen at
// the far end. Both are fixture members and so outlive the editor made inside a test.
class ImpresionEnEditor : public ConEditor {
protected:
    ImpresionEnEditor() { costuras.escrutinio = std::make_shared<ImpresionEditor>(); }
    Impresora pantalla;
    CosturasCubrirQuin costuras;
};

} // namespace

// Checks that the caption gives the button its role, then that the bet type decides which job
// runs: type 2 prints the grid, type 5 the developed columns.
TEST_F(ImpresionEnEditor, ThePrintButtonHandsTheBetToThePrintJob)
{
    NucleoCubrirQuin e(&pantalla, costuras);
    e.Modo = NucleoCubrirQuin::ModoCubrir;
    e.TipoQuiniela = 2;
    e.Elige8Activo = 1;
    // The box that Impresora reads back as celda.
    e.EstadoCasillas[3][25] = 1;
    e.Controles.Visible(e.Id("BtImpresion"), true);
    e.Controles.Habilitado(e.Id("BtImpresion"), true);
    e.Controles.Titulo(e.Id("BtImpresion"), "Boletos");
    e.Pulsar("BtImpresion");
    EXPECT_EQ(pantalla.trabajos, 0) << "another caption is not the print role";
    e.Controles.Titulo(e.Id("BtImpresion"), "Impresion");
    // Visibility and enabling are set again so that the caption is the one thing that differs from
    // the first press.
    e.Controles.Visible(e.Id("BtImpresion"), true);
    e.Controles.Habilitado(e.Id("BtImpresion"), true);
    e.Pulsar("BtImpresion");
    ASSERT_EQ(pantalla.trabajos, 1);
    EXPECT_EQ(pantalla.tipo, 2);
    EXPECT_EQ(pantalla.elige8, 1);
    EXPECT_EQ(pantalla.celda, 1);
    EXPECT_TRUE(e.C("PanelOpciones").visible) << "the panels come back after the job";

    e.TipoQuiniela = 5;
    e.Apuestas = std::make_shared<MTApuestas>(12);
    e.NumApuestas = 12;
    e.EstadoCasillas[15][3] = 1;  // home M
    e.EstadoCasillas[15][11] = 1; // away 1
    e.Pulsar("BtImpresion");
    ASSERT_EQ(pantalla.trabajos, 2);
    // The same object must arrive, not an equal copy.
    EXPECT_EQ(pantalla.conjunto, e.Apuestas.get());
    EXPECT_EQ(pantalla.total, 12u);
    EXPECT_EQ(pantalla.local, 3);
    EXPECT_EQ(pantalla.visitante, 1);
}

// The constructor path writes the report without a button press or a loaded bet.
TEST_F(ImpresionEnEditor, TheReportConstructorWritesTheReport)
{
    // An empty file inside Dat/T05 is enough to make the season folder exist.
    entorno.Escribir("Dat/T05/.carpeta", std::string());
    NucleoCubrirQuin e(&pantalla, costuras);
    e.CrearInforme(5);
    EXPECT_TRUE(entorno.Existe("Dat/T05/InformeQ.xml"));
}
