// Systems of developed columns on the grid: the saved system view of each
// method that made one, the tickets view of a development in cover mode and
// the way back to the Directa, the page view of a saved system with its page
// buttons, dictation, printing and "Volver", and the hit count of a system
// against a count made here.
#include "FixturasGuardadas.h"

#include "editor/quiniela/ImpresionEditor.h"
#include "filters/Claseopcfiltr.h"
#include "model/Clasebdquinielas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Each test shares one CalculoNiveles recorder with the editor through calculo, so it can ask
// which panels the editor called for and set the answers the editor gets. Systems are written to
// disk with Guardar and read back through the editor, not handed over in memory.
class Sistema : public ConGuardadas {
protected:
    Sistema() { calculo = seam; }
    // A saved system of these columns and signs; f fills the rest.
    template <class F>
    void Guardar(const MTApuestas& columnas, const SignosCalculo& s, F f)
    {
        // The columns count and the numbers of doubles and triples are derived from the arguments,
        // so the saved system agrees with its own signs. f runs last before the save, so whatever
        // it marks reaches the file.
        TQuinielaRM q(15, 7, columnas);
        q.PonerNumApuestas(columnas.UltimaFila());
        q.PonerTablaSignos(s.s);
        q.PonerNumDobles(std::uint16_t(s.NumDobles()));
        q.PonerNumTriples(std::uint16_t(s.NumTriples()));
        f(q);
        ASSERT_TRUE(q.GuardarQuinielaRM());
    }
    // The sign of grid cell (c, m) as a set's letter, ' ' when empty.
    static char Letra(const NucleoCubrirQuin& e, int c, int m)
    {
        // A cell with two or three signs also reads as ' ', so this letter only suits grids that
        // show single columns.
        const EstadoSigno& s = e.Signo(c, m);
        return s.NumeroResultados() != 1 ? ' ' : s.SiUno() ? 'a' : s.SiEquis() ? 'b' : 'c';
    }
    // Grid column c stands for row primera + c - 1 of the set, and grid columns past columnas must
    // be blank. With primera 17 and columnas 4, cells 1 to 4 hold rows 17 to 20 and cells 5 to 8
    // are empty.
    static void EsPagina(const NucleoCubrirQuin& e, const MTApuestas& set, int primera, int columnas)
    {
        for (int c = 1; c <= 8; ++c)
            for (int m = 1; m <= 14; ++m)
                ASSERT_EQ(Letra(e, c, m), c <= columnas ? set.LeerSigno(primera + c - 1, short(m)) : ' ')
                    << "column " << c << " match " << m;
    }
    std::shared_ptr<CalculoNiveles> seam = std::make_shared<CalculoNiveles>();
};

} // namespace

// Three systems are saved to the same matchday and walked with BotSiguiente in the order of
// saving. Each step checks both the panel of the new method and that nothing of the previous
// system's panel is left.
TEST_F(Sistema, EachSavedSystemShowsThePanelOfItsMethod)
{
    SignosCalculo sencilla, multiple;
    const auto uno = Desarrollar("1 X 2 1 1 1 1 1 1 1 1 1 1 1", &sencilla, 0, 3);
    const auto dt = Desarrollar("1X X2 1X2 1 1 1 1 1 1 1 1 1 1 1", &multiple, 2, 1);
    Guardar(uno.apuestas, sencilla, [](TQuinielaRM& q) {
        q.PonerDistancia(2);
        q.MarcarFiltro(6);
    });
    Guardar(dt.apuestas, multiple, [](TQuinielaRM& q) { q.MarcarReduccion12(); });
    Guardar(dt.apuestas, multiple, [](TQuinielaRM& q) { q.MarcarFiltro(13); });

    auto e = Ver();
    // Covering errors, filtered by kind 6.
    EXPECT_EQ(e->C("GQuiniela").titulo, "  R E D U C I D A    M A N U A L   ( 1 / 3 )  ");
    EXPECT_TRUE(seam->Llamada("MostrarPanelCubrirFallos"));
    EXPECT_EQ(e->C("GInterrup").colorFuente, kColorRojo);
    EXPECT_TRUE(e->C("BtNumIntSeg").habilitado);
    EXPECT_FALSE(e->C("BtNumIntr").habilitado);
    EXPECT_EQ(e->C("GCantidad").colorFuente, e->C("GFiguras").colorFuente);
    EXPECT_NE(e->C("GCantidad").colorFuente, kColorRojo);
    EXPECT_EQ(e->C("GFiltros").colorFuente, kColorRojo);
    for (int m = 1; m <= 14; ++m) {
        EXPECT_EQ(Letra(*e, 1, m), uno.apuestas.LeerSigno(1, short(m))) << m;
        EXPECT_TRUE(e->Signo(1, m).SoloVerResult);
    }
    // The Pleno marks come from the 0 and 3 given to Desarrollar: home 0, away 3.
    EXPECT_TRUE(e->Casilla("CPlenoL00")->EstaSeleccionada());
    EXPECT_TRUE(e->Casilla("CPlenoF03")->EstaSeleccionada());
    EXPECT_EQ(e->NumApuestas, uno.apuestas.UltimaFila());
    EXPECT_EQ(e->ApuestasFiltradas.get(), &e->QuinielaRM->Apuestas()) << "the system's own columns, not a copy";

    // A reduction al 12 of two doubles and a triple.
    seam->llamadas.clear();
    // The recorded calls were cleared just before, so the check that MostrarPanelCubrirFallos is
    // absent speaks of this system and not of the first.
    e->Pulsar("BotSiguiente");
    EXPECT_TRUE(seam->Llamada("MostrarReduccionesPosibles"));
    EXPECT_FALSE(seam->Llamada("MostrarPanelCubrirFallos"));
    EXPECT_TRUE(e->C("CReducc12").marcado);
    EXPECT_FALSE(e->C("CReducc13").marcado);
    EXPECT_FALSE(e->C("CReducc11").marcado);
    EXPECT_TRUE(e->Casilla("Dobles2")->EstaSeleccionada());
    EXPECT_TRUE(e->Casilla("Triples1")->EstaSeleccionada());
    EXPECT_FALSE(e->Casilla("Dobles1")->EstaSeleccionada());
    EXPECT_EQ(e->C("Panel3").arriba, 249);
    EXPECT_NE(e->C("GInterrup").colorFuente, kColorRojo) << "the next system's filters";

    // A direct development; a flag beyond the filter kinds is none.
    e->Pulsar("BotSiguiente");
    EXPECT_EQ(e->C("LDirect").titulo, "S I S T E M A    D I R E C T O");
    EXPECT_TRUE(e->C("GSistemaNulo").visible);
    EXPECT_NE(e->C("GFiltros").colorFuente, kColorRojo);
    EXPECT_TRUE(e->C("BarrArrow").visible);
}

// Goes from the Directa (type 2) to the tickets view (type 5) and back, twice: first with a
// filtered set in force, then with filters changed since. Snapshots taken before and after the
// first trip prove that the Directa's signs and marks survive it.
TEST_F(Sistema, TheTicketsViewOfADevelopmentAndBackToTheDirecta)
{
    auto e = Abrir(2);
    Escribir(*e, Y({"1X", "X2", "1X2"}, Veces(11, "1")));
    // Only one Pleno side is set here, so the tickets view must refuse with a single message and
    // stay in type 2. The other side, set further down, makes the forecast complete and enables
    // saving.
    e->CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e->BtBoletosClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Los Resultados del Pleno al 15 aun no han sido asignados.");
    EXPECT_EQ(e->TipoQuiniela, 2);
    e->CPlenoL00MouseUp(1, 3, BotonRaton::Izquierdo);
    ASSERT_TRUE(e->C("BtGuardar").habilitado);

    // The calculation's development and a filtered half of it.
    SignosCalculo s;
    // Two doubles and a triple give 2 x 2 x 3 = 12 columns.
    auto completo = std::make_shared<MTApuestas>(Desarrollar("1X X2 1X2 1 1 1 1 1 1 1 1 1 1 1", &s, 1, 3).apuestas);
    auto filtrado = std::make_shared<MTApuestas>(0);
    // Odd rows 1, 3, 5, 7, 9 and 11: six columns, which fit one page of eight and so need no page
    // arrows.
    for (int i = 1; i <= completo->UltimaFila(); i += 2)
        filtrado->AnadirFila(completo->Fila(i));
    // The sets are put straight into the editor, standing in for a calculation and a filtering
    // that this test does not run.
    e->Apuestas = completo;
    e->ApuestasFiltradas = filtrado;
    e->NumApuestas = filtrado->UltimaFila();
    e->OpcFiltros = std::make_unique<TFiltrOpc>();
    e->OpcFiltrosAnterior = std::make_unique<TFiltrOpc>();
    const Instantanea directa = Instantanea::De(*e);

    e->BtBoletosClick();
    EXPECT_EQ(e->TipoQuiniela, 5);
    EXPECT_TRUE(e->C("PanelSencillas").visible);
    EXPECT_EQ(e->C("BtGuardar").titulo, "GuardaR");
    EXPECT_EQ(e->C("LApuestas").titulo, "6");
    EXPECT_FALSE(e->C("PFlchasRedc").visible) << "one page";
    EsPagina(*e, *filtrado, 1, 6);
    // The dictation's stop stands where play stood, clear of Impresion, and
    // gives GuardaR back only as it was (not offered here: a Directa the
    // table prices).
    const bool guardaR = e->C("BtGuardar").habilitado;
    e->Pulsar("BtPlay");
    const Control &parar = e->C("BtPlayN"), &play = e->C("BtPlay"), &impresion = e->C("BtImpresion");
    ASSERT_TRUE(parar.visible);
    EXPECT_EQ(parar.izquierda, play.izquierda);
    // Two spans are clear of each other when one starts at or after the end of the other; touching
    // edges pass.
    EXPECT_TRUE(parar.izquierda >= impresion.izquierda + impresion.ancho ||
                parar.izquierda + parar.ancho <= impresion.izquierda)
        << "stop at " << parar.izquierda << " over Impresion at " << impresion.izquierda;
    e->Pulsar("BtPlayN");
    EXPECT_EQ(e->C("BtGuardar").habilitado, guardaR);

    // From the tickets view Salir only steps back to the Directa. It closes the editor when
    // pressed in the Directa itself, which is why the end of the test presses it twice.
    e->Pulsar("BtSalir");
    EXPECT_FALSE(e->Cerrado);
    EXPECT_EQ(e->TipoQuiniela, 2);
    const Instantanea vuelta = Instantanea::De(*e);
    EXPECT_EQ(vuelta.signos, directa.signos);
    EXPECT_EQ(vuelta.marcas, directa.marcas) << "the ticket marks of the Directa again";
    EXPECT_EQ(vuelta.elegidas, directa.elegidas);
    EXPECT_EQ(e->C("BtGuardar").titulo, "Guardar");
    EXPECT_TRUE(e->C("BtGuardar").habilitado) << "a complete Directa the table prices";
    EXPECT_EQ(e->C("LApuestas").titulo, "12");

    // Filters changed without filtering again: the development as it is.
    seam->cambiados = true;
    // With cambiados true the filtered six no longer count, so the view shows all 12 columns:
    // eight on the first page and rows 9 to 12 on the second, which is the last.
    e->BtBoletosClick();
    EXPECT_EQ(e->C("LApuestas").titulo, "12");
    EXPECT_TRUE(e->C("PFlchasRedc").visible);
    EsPagina(*e, *completo, 1, 8);
    e->Pulsar("TBUnaRMas");
    EsPagina(*e, *completo, 9, 4);
    EXPECT_FALSE(e->C("TBUnaRMas").habilitado);
    EXPECT_TRUE(e->C("TBRPrimera").habilitado);
    e->Pulsar("BtSalir");
    e->Pulsar("BtSalir");
    EXPECT_TRUE(e->Cerrado);
    EXPECT_EQ(e->ResultadoModal, 2);
}

namespace {
// Stands in for the printer by recording what it is asked to print. The sides start at 9, outside
// the goals used here, so a print that never happened cannot pass for a right one. set is kept
// only to compare addresses and owns nothing.
struct Impresora : EntornoEditor {
    std::uint32_t pagina = 0, total = 0;
    std::uint8_t local = 9, visitante = 9;
    const MTApuestas* set = nullptr;
    void ImprimirDesarrollo(const MTApuestas* a, std::uint32_t p, std::uint32_t t, std::uint8_t l, std::uint8_t v,
                            std::uint8_t, int, int) override
    {
        set = a;
        pagina = p;
        total = t;
        local = l;
        visitante = v;
    }
};
} // namespace

// The button BtImpresion has two roles: with the title "Boletos" it opens the page view, and once
// there, titled "Impresion", it prints. BtBorrar serves as "Volver" meanwhile and leads back to
// the system's own view.
TEST_F(Sistema, PagesOfASavedSystemWithDictationPrintingAndVolver)
{
    SignosCalculo s;
    const auto r = Desarrollar("1X 1X 1X2 1X2 1 1 1 1 1 1 1 1 1 1", &s, 3, 1);
    // The development has 2 x 2 x 3 x 3 = 36 columns; the first 20 are kept to get three pages of
    // 8, 8 and 4.
    MTApuestas veinte(0);
    for (int i = 1; i <= 20; ++i)
        veinte.AnadirFila(r.apuestas.Fila(i));
    Guardar(veinte, s, [](TQuinielaRM&) {});
    Impresora pantalla;
    CosturasCubrirQuin c;
    c.escrutinio = std::make_shared<ImpresionEditor>();
    auto e = Ver(NucleoCubrirQuin::ModoVer, &pantalla, c);
    // Kept to tell by its address whether Volver returns to the same loaded object.
    const TQuinielaRM* sistema = e->QuinielaRM.get();
    ASSERT_EQ(e->C("BtImpresion").titulo, "Boletos");

    e->Pulsar("BtImpresion");
    EXPECT_TRUE(e->C("PanelSencillas").visible);
    EXPECT_EQ(e->C("BtImpresion").titulo, "Impresion");
    EXPECT_EQ(e->C("BtBorrar").titulo, "Volver");
    EXPECT_TRUE(e->C("BtBorrar").visible);
    // The current page and the number of pages, one in each column of the grid.
    EXPECT_EQ(e->C("StriNumApts").textos, (std::vector<std::vector<std::string>>{{"1"}, {"3"}}));
    EXPECT_FALSE(e->C("TBRPrimera").habilitado);
    EXPECT_TRUE(e->C("TBUnaRMas").habilitado);
    EsPagina(*e, veinte, 1, 8);
    e->Pulsar("TBRUltima");
    // Page 3 starts at column (3 - 1) x 8 + 1 = 17, which leaves four.
    EsPagina(*e, veinte, 17, 4);
    EXPECT_EQ(e->C("StriNumApts").textos[0][0], "3");

    e->Pulsar("BtPlay");
    EXPECT_TRUE(e->C("BtPlayN").visible);
    EXPECT_FALSE(e->C("BtPlay").visible);
    // Dictation locks the page buttons and Volver, so the page being read cannot change under it;
    // the stop gives them back.
    EXPECT_FALSE(e->C("TBRPrimera").habilitado);
    EXPECT_FALSE(e->C("BtBorrar").habilitado);
    e->Pulsar("BtPlayN");
    EXPECT_TRUE(e->C("BtPlay").visible);
    EXPECT_TRUE(e->C("TBRPrimera").habilitado);
    EXPECT_TRUE(e->C("BtBorrar").habilitado);

    e->Pulsar("BtImpresion");
    EXPECT_EQ(pantalla.set, &e->QuinielaRM->Apuestas());
    EXPECT_EQ(pantalla.pagina, 3u);
    // The total is in columns, not pages, while pagina counts pages.
    EXPECT_EQ(pantalla.total, 20u);
    EXPECT_EQ(pantalla.local, 3);
    EXPECT_EQ(pantalla.visitante, 1);

    e->Pulsar("BtBorrar");
    EXPECT_EQ(e->QuinielaRM.get(), sistema) << "back without reading the file again";
    EXPECT_EQ(e->C("BtImpresion").titulo, "Boletos");
    EXPECT_TRUE(e->C("BtEliminar").visible);
    EXPECT_FALSE(e->C("BtBorrar").visible);
    EXPECT_FALSE(e->C("PanelSencillas").visible);
    // The grid holds the system's signs again instead of single columns: two in match 1, three in
    // match 3, one from match 5 on.
    for (int m = 1; m <= 14; ++m)
        EXPECT_EQ(e->Signo(1, m).NumeroResultados(), s.NumSignos(m)) << m;
}

// Six rounds draw results and 400 columns, save both and compare the editor's count with one made
// here by plain comparison. Odd rounds may leave matches without a result and round 4 leaves the
// Pleno's home side without one, so partial matchdays are counted too.
TEST_F(Sistema, TheHitCountOfASystemIsTheCountOfItsColumns)
{
    CosturasCubrirQuin c;
    c.escrutinio = std::make_shared<EscrutinioEditor>();
    // The fixed seed makes each run draw the same rounds, so a failure can be repeated.
    std::mt19937 azar(20261215);
    const char letras[3] = {'a', 'b', 'c'};
    for (int ronda = 0; ronda < 6; ++ronda) {
        // Saves to a matchday add up, as the "1 / 3" of the first test shows, so the previous
        // round's systems must go before this one is saved.
        std::filesystem::remove_all(entorno.Ruta("Dat/T15/Qu1507M01.prq"));
        // Indexes 1 to 14 are the matches and 15 and 16 the home and away goals of the Pleno; 'n'
        // stands for no result yet.
        char resultados[17] = {};
        for (int m = 1; m <= 14; ++m)
            resultados[m] = ronda % 2 == 1 && azar() % 10 == 0 ? 'n' : letras[azar() % 3];
        resultados[15] = ronda == 4 ? 'n' : char('0' + azar() % 4);
        resultados[16] = char('0' + azar() % 4);
        ASSERT_TRUE(TBDQuinielas(15, 7).PonerResultados(resultados));
        // Columns near the results, so that every category is reached.
        MTApuestas columnas(0);
        for (int i = 0; i < 400; ++i) {
            char fila[15] = {' '};
            for (int m = 1; m <= 14; ++m)
                fila[m] = resultados[m] == 'n' ? letras[azar() % 3] : resultados[m];
            // At most five signs are redrawn, and a redraw may repeat the sign or the match. With
            // all results known a column thus keeps 9 to 14 hits, covering each category and the
            // case just below them.
            for (int cambios = int(azar() % 6); cambios > 0; --cambios)
                fila[1 + azar() % 14] = letras[azar() % 3];
            columnas.AnadirFila(fila);
        }
        SignosCalculo s = SignosCalculo::DesdeTexto("1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2");
        const int local = int(azar() % 4), foraneo = int(azar() % 4);
        s.s[15][local] = s.s[16][foraneo] = 1;
        Guardar(columnas, s, [](TQuinielaRM&) {});

        auto e = Ver(NucleoCubrirQuin::ModoEscrutinio, nullptr, c);
        ASSERT_EQ(e->TipoQuiniela, 5);
        // When the results are complete no button is pressed, yet the count is still expected
        // below, so opening must have made it. Otherwise BtGuardarClick asks for the count with
        // what is known.
        if (!(e->NumEncuentrosConSigno == 14 && e->PlenoCompleto))
            e->BtGuardarClick({});

        // Counted here: hits of known results; 14 with both Pleno sides right is a 15.
        auto acierta = [&](int lado) {
            // The range check comes before the index: an 'n' would otherwise reach far outside the
            // four goal marks.
            const char r = resultados[15 + lado];
            return r >= '0' && r <= '3' && s.s[15 + lado][r - '0'] != 0;
        };
        const bool pleno = acierta(0) && acierta(1);
        // Slot 0 is for 15 hits and slot 15 - hits for the rest, so 13 hits go to slot 2 and 10 to
        // slot 5. A column of 14 with the Pleno right counts as a 15 only, not also as a 14.
        std::array<std::uint32_t, 6> esperados{};
        for (int i = 1; i <= columnas.UltimaFila(); ++i) {
            int hits = 0;
            // A match without a result adds no hit, so one such match is enough to put 14 out of
            // reach.
            for (int m = 1; m <= 14; ++m)
                hits += resultados[m] != 'n' && columnas.LeerSigno(i, short(m)) == resultados[m];
            if (hits == 14)
                ++esperados[pleno ? 0 : 1];
            else if (hits >= 10)
                ++esperados[std::size_t(15 - hits)];
        }
        EXPECT_EQ(e->Aciertos, esperados) << "round " << ronda;
        EXPECT_TRUE(e->C("StringPrem").habilitado) << "round " << ronda;
    }
}
