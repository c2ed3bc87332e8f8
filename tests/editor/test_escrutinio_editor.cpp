// The editor's scrutiny seam filled with the scrutiny: results typed into the
// editor's boxes, the count on its controls, the winnings, the deletion of a
// saved bet and the text export.
#include "editor/quiniela/EscrutinioEditor.h"

#include "FixturasEditor.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielasn.h"
#include "scrutiny/Guardadas.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

struct Entorno : EntornoEditor {
    std::vector<std::string> archivos;
    std::vector<std::uint32_t> ganancias; // the 36 counts handed over
    int filtrosQuitados = 0;
    void QuitarFiltroClics() override { ++filtrosQuitados; }
    bool AbrirArchivo(const std::string& ruta) override
    {
        archivos.push_back(ruta);
        return true;
    }
    void Ganancias(const std::uint32_t* a, std::uint8_t, std::uint8_t, int, int) override { ganancias.assign(a, a + 36); }
};

class Escrutinio : public ConEditor {
protected:
    Escrutinio()
    {
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        costuras.escrutinio = seam;
    }
    std::unique_ptr<NucleoCubrirQuin> Abrir(std::uint8_t modo)
    {
        auto n = std::make_unique<NucleoCubrirQuin>(&pantalla, costuras);
        n->CrearVer(15, 7, modo, 500, 100);
        n->FormShow();
        return n;
    }
    // Column 1 of the grid: the sign 1 in every match, and the Pleno 1-M.
    static void Apostar(NucleoCubrirQuin& e)
    {
        for (int m = 1; m <= 14; ++m)
            e.CambiarSigno(1, m, [](EstadoSigno& s) { return s.AsignarUno(); });
        e.CambiarCasilla(e.IdPleno(0, 1), [](EstadoCasilla& c) { return c.Seleccionar(); });
        e.CambiarCasilla(e.IdPleno(1, 3), [](EstadoCasilla& c) { return c.Seleccionar(); });
    }
    Entorno pantalla;
    std::shared_ptr<EscrutinioEditor> seam = std::make_shared<EscrutinioEditor>();
    CosturasCubrirQuin costuras;
};

} // namespace

TEST_F(Escrutinio, ResultsTypedIntoTheEditorCountOnItsControls)
{
    // A saved Sencilla on show (with no bet on show nothing is counted or won):
    // the sign 1 in every match, the Pleno 1-M, as Apostar draws it.
    TQuinielaSN q(15, 7);
    const std::uint8_t uno[3] = {1, 0, 0}, localUno[3] = {0, 1, 0};
    for (int m = 1; m <= 14; ++m)
        q.PonerMarcas(std::int16_t(m), 1, uno);
    q.PonerMarcas(15, TQuiniela::kColumnaPlenoLocal, localUno);
    q.PonerNumApuestas(1);
    ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    auto e = Abrir(NucleoCubrirQuin::ModoEscrutinio);
    e->TipoQuiniela = 1;
    Apostar(*e);
    EscrutinioCubrirQuin& s = e->Escrutinio();
    s.MostrarResultados(*e);
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(e->C("EResult" + std::to_string(i)).visible) << i;

    s.EResultKeyPress(*e, 1, 'x');
    EXPECT_EQ(e->C("EResult1").titulo, "X");
    s.EResultKeyPress(*e, 1, 13);
    EXPECT_EQ(e->Resultados[1], 'b');
    EXPECT_EQ(e->NumEncuentrosConSigno, 1);
    EXPECT_FALSE(e->C("EResult1").visible);
    EXPECT_TRUE(e->C("LR1").visible);
    EXPECT_EQ(e->C("LR1").titulo, "X");
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult2"));
    EXPECT_EQ(e->C("LECostAcrt").titulo, "0");
    EXPECT_EQ(e->C("LECostAcrt").izquierda, 109);
    EXPECT_TRUE(s.EResultKeyDown(*e, 2, 39)) << "arrows are swallowed";

    // The other thirteen and the Pleno: the winnings and the ranking open.
    for (int i = 2; i <= 14; ++i) {
        s.EResultKeyPress(*e, i, '1');
        s.EResultKeyPress(*e, i, 13);
    }
    s.EResultKeyPress(*e, 15, '1');
    s.EResultKeyPress(*e, 15, 13);
    s.EResultKeyPress(*e, 16, 'm');
    s.EResultExit(*e, 16);
    EXPECT_TRUE(e->PlenoCompleto);
    EXPECT_TRUE(e->C("BtPremios").habilitado);
    EXPECT_TRUE(e->C("BtEliminar").habilitado);
    EXPECT_EQ(e->C("LR16").titulo, "M");
    s.ContarAciertos(*e);
    EXPECT_EQ(e->C("LECostAcrt").titulo, "13");
    EXPECT_EQ(e->C("Shape1").color, Color(kAguamarina));
    ASSERT_NE(seam->Actual(), nullptr);
    EXPECT_EQ(seam->Actual()->Aciertos, (Categorias{0, 0, 1, 0, 0, 0}));

    // The winnings: the prize document is there, the overlay gets the counts.
    std::string xml = "<Premios>";
    for (int k = 0; k < 6; ++k)
        xml += "<C><A>1</A><P>2,5</P></C>";
    entorno.Escribir("Dat/T15/PreTQ15J07.xml", xml + "</Premios>");
    s.BtPremiosClick(*e);
    ASSERT_EQ(pantalla.ganancias.size(), 36u);
    EXPECT_EQ(pantalla.ganancias[12], 1u);
    EXPECT_EQ(pantalla.ganancias[6], 0u);
    EXPECT_TRUE(e->Libre);

    // A label click makes the result unknown again.
    s.LRMouseUp(*e, 3);
    EXPECT_EQ(e->Resultados[3], 'n');
    EXPECT_EQ(e->NumEncuentrosConSigno, 13);
    EXPECT_TRUE(e->C("EResult3").visible);
    EXPECT_FALSE(e->C("BtPremios").habilitado);
    EXPECT_EQ(e->Controles.Foco(), e->Id("EResult3"));
}

TEST_F(Escrutinio, ViewModeDeletesTheOnlyBetAndExportsTheShownSet)
{
    TQuinielaSN q(15, 7);
    ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    auto e = Abrir(NucleoCubrirQuin::ModoVer);
    EXPECT_EQ(e->NumQuinielas.total, 1);

    // The shown set as text: two columns, Pleno 1-M (over the empty bet on show).
    e->RestaurarSignos();
    Apostar(*e);
    auto set = std::make_shared<MTApuestas>(2);
    for (char m = 1; m <= 14; ++m) {
        set->PonerSigno(1, m, 'a');
        set->PonerSigno(2, m, m <= 7 ? 'b' : 'c');
    }
    e->Apuestas = set;
    e->NumApuestas = 2;
    ASSERT_EQ(e->C("BtOnLine").titulo, ".txt");
    e->Controles.Habilitado(e->Id("BtOnLine"), true);
    e->Escrutinio().BtOnLineClick(*e);
    const auto texto = entorno.Leer("ApTemp.txt"); // in the player's folder
    EXPECT_EQ(std::string(texto.begin(), texto.end()), "111111111111111M\r\nXXXXXXX22222221M");
    EXPECT_EQ(pantalla.archivos, (std::vector<std::string>{entorno.Ruta("ApTemp.txt")}));
    EXPECT_TRUE(e->C("BtOnLine").habilitado) << "on for the next export";

    ASSERT_EQ(e->C("BtEliminar").titulo, "Eliminar");
    e->NumQuinielas.posicion = 1;
    e->NumQuinielas.actual[1] = 1;
    e->TipoQuiniela = 1;
    const int quitados = pantalla.filtrosQuitados;
    e->Escrutinio().BtEliminarClick(*e);
    EXPECT_FALSE(entorno.Existe("Dat/T15/Qu1507S01.prq"));
    EXPECT_TRUE(e->Cerrado);
    EXPECT_EQ(e->ResultadoModal, 2);
    EXPECT_EQ(pantalla.filtrosQuitados, quitados + 1);
}
