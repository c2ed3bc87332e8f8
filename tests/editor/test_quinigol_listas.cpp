// The Quinigol editor's lists: direct generation, the AL reductions, the bet
// list view with its pages, clearing and Volver, through its headless core.
#include "FixturasQuiniGol.h"

#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolm.h"

#include <gtest/gtest.h>

namespace {

using namespace brovena;
using namespace brovena::prueba;

class QuiniGolListas : public ConEditorQG {
protected:
    // Thirteen combinations: 16 results in match 1 with 3 dropped.
    std::unique_ptr<NucleoCubrirQuiniG> Trece()
    {
        auto e = Multiple({{1, "0123"}, {2, "0123"}});
        for (char l : {'N', 'O', 'P'})
            e->CRA1Click(l - 'A', 1);
        return e;
    }
};

// The goal of slot t shown in column c, -1 none.
int Mostrado(const NucleoCubrirQuiniG& e, int t, int c)
{
    for (int g = 0; g < 4; ++g)
        if (e.Gol(t, c, g).EstaSeleccionada())
            return g;
    return -1;
}

TEST_F(QuiniGolListas, GenerarShowsTheDirectListSixBetsAPage)
{
    auto e = Trece();
    ASSERT_EQ(e->NumApuestas, 13);
    ASSERT_TRUE(e->C("BtGenerar").habilitado);
    e->Pulsar("BtGenerar");
    ASSERT_TRUE(e->Apuestas);
    EXPECT_EQ(e->TipoQuiniela, 3);
    EXPECT_EQ(e->NumApuestasLista, 13);
    EXPECT_EQ(e->NumPaginas, 3);
    EXPECT_EQ(e->C("StriNumApts").textos[0][0], "1");
    EXPECT_EQ(e->C("StriNumApts").textos[1][0], "3");
    EXPECT_EQ(e->C("BtBorrar").titulo, "Volver");
    EXPECT_EQ(e->TareaBtBorrar, NucleoCubrirQuiniG::TareaBorrar::Volver);
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_TRUE(e->C("BtEliminar").visible);
    EXPECT_FALSE(e->C("BtEliminar").habilitado);
    EXPECT_FALSE(e->C("BtSalir").visible);
    EXPECT_FALSE(e->C("PanelReduSel").visible);
    EXPECT_EQ(e->C("LApuestas").titulo, "13");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "9,75");
    // Page 1: bets 1 to 6, letters A to F of match 1, one per column.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(Mostrado(*e, 1, c), (c - 1) / 4) << c;
        EXPECT_EQ(Mostrado(*e, 2, c), (c - 1) % 4) << c;
        EXPECT_EQ(Mostrado(*e, 12, c), 0) << c;
        EXPECT_FALSE(e->Gol(1, c, 0).EsSelecionable());
    }
    EXPECT_FALSE(e->C("TBRPrimera").habilitado);
    EXPECT_TRUE(e->C("TBRUltima").habilitado);
    e->Pulsar("TBUnaRMas");
    EXPECT_EQ(e->PaginaActual, 2);
    for (const char* n : {"TBRPrimera", "TBUnaRMenos", "TBUnaRMas", "TBRUltima"})
        EXPECT_TRUE(e->C(n).habilitado) << n;
    e->Pulsar("TBRUltima");
    EXPECT_EQ(e->PaginaActual, 3);
    EXPECT_TRUE(e->C("TBUnaRMenos").habilitado);
    EXPECT_FALSE(e->C("TBUnaRMas").habilitado);
    EXPECT_EQ(Mostrado(*e, 1, 1), 3); // bet 13: M-0 of match 1
    EXPECT_EQ(Mostrado(*e, 2, 1), 0);
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(Mostrado(*e, 1, c), -1) << c;
    // Back and forth: the cells show exactly the page's bets.
    e->Pulsar("TBRPrimera");
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(Mostrado(*e, 2, c), (c - 1) % 4) << c;
    // Generar again over the same cells shows the list it has; over other
    // cells it develops them.
    const char marca = e->Apuestas->Fila(13)[12];
    e->Apuestas->Fila(13)[12] = 'z'; // a developed list would not hold it
    e->Pulsar("TBRUltima");
    e->BtGenerarClick();
    EXPECT_EQ(e->Apuestas->Fila(13)[12], 'z');
    e->Apuestas->Fila(13)[12] = marca;
    EXPECT_EQ(e->PaginaActual, 1);
    EXPECT_EQ(e->NumApuestasLista, 13);
    e->ResultadosGenerados[1]['N' - 'A'] = 1; // as if N had been chosen when it was made
    e->BtGenerarClick();
    EXPECT_EQ(e->NumApuestasLista, 13);
    EXPECT_EQ(e->ResultadosGenerados[1]['N' - 'A'], 0);
}

TEST_F(QuiniGolListas, PageCountsCostsAndTheirPlaces)
{
    auto e = Multiple({});
    struct Caso {
        std::int32_t n;
        float precio;
        int paginas;
        bool flechas;
        const char* coste;
        int izquierda;
    };
    for (const Caso& c : {Caso{6, 0.75f, 1, false, "4,5", 100}, Caso{7, 0.75f, 2, true, "5,25", 94},
                          Caso{1234, 1.5f, 206, true, "1851", 91}, Caso{3, 0.75f, 1, false, "2,25", 94},
                          Caso{16777216, 0.75f, 2796203, true, "12582912", 67}}) {
        e->Coste = c.precio;
        e->Apuestas = std::make_unique<MTApuestasQG>(c.n);
        for (std::int32_t i = 1; i <= c.n && i <= 12; ++i)
            for (int s = 1; s <= 12; ++s)
                e->Apuestas->SetSigno(i, char(s), '1');
        e->NumApuestasLista = c.n;
        e->VerApuestas();
        EXPECT_EQ(e->NumPaginas, c.paginas) << c.n;
        EXPECT_EQ(e->C("PFlchasRedc").visible, c.flechas) << c.n;
        EXPECT_EQ(e->C("LECostAcrt").titulo, c.coste) << c.n;
        EXPECT_EQ(e->C("LECostAcrt").izquierda, c.izquierda) << c.n;
        EXPECT_EQ(e->C("LApuestas").titulo, std::to_string(c.n));
        e->TBRUltimaClick();
        const int ultimas = c.n % 6 == 0 ? 6 : c.n % 6;
        EXPECT_EQ(Mostrado(*e, 5, ultimas), c.n <= 12 ? 1 : -1) << c.n;
        if (ultimas < 6)
            EXPECT_EQ(Mostrado(*e, 5, ultimas + 1), -1) << c.n;
    }
}

TEST_F(QuiniGolListas, EscDuringAGenerationLeavesNoList)
{
    auto e = Trece();
    pantalla.alProcesar = [&] {
        if (e->C("PBTemp").visible)
            e->PedirParada();
    };
    e->Pulsar("BtGenerar");
    EXPECT_FALSE(e->Apuestas);
    EXPECT_FALSE(e->MarcasColumna1);
    EXPECT_EQ(e->TipoQuiniela, 2);
    EXPECT_TRUE(e->C("BtGenerar").visible);
    EXPECT_FALSE(e->C("PBTemp").visible);
    EXPECT_EQ(e->Libre, 1);
    EXPECT_EQ(e->NumApuestas, 13);
    pantalla.alProcesar = {};
    e->Pulsar("BtGenerar");
    EXPECT_TRUE(e->Apuestas);
    EXPECT_EQ(e->TipoQuiniela, 3);
}

TEST_F(QuiniGolListas, ReductionsKeepTheirLevelAndBoletosOpensTheList)
{
    // Two results in matches 5 and 6, one elsewhere: four candidates.
    auto e = Multiple({{9, "01"}, {11, "01"}});
    ASSERT_EQ(e->ContarApuestasDirecta(), 4);
    e->Pulsar("BtAl5");
    ASSERT_TRUE(e->Apuestas);
    EXPECT_EQ(e->NumApuestasReducidas, 2);
    EXPECT_EQ(e->NivelMarcado, 5);
    EXPECT_TRUE(e->C("CReduc5").marcado);
    EXPECT_EQ(e->C("LApuestas3").titulo, "2");
    EXPECT_EQ(e->C("LCoste3").titulo, "1,5");
    EXPECT_TRUE(e->C("BtGRedcAl").habilitado);
    EXPECT_EQ(e->ReduccionAl, 5);
    const MTApuestasQG* lista = e->Apuestas.get();
    e->Pulsar("BtAl5"); // the checked level: nothing computed again
    EXPECT_EQ(e->Apuestas.get(), lista);
    e->Pulsar("BtAl4");
    EXPECT_EQ(e->NumApuestasReducidas, 1);
    e->Pulsar("BtAl3");
    e->Pulsar("BtAl5");
    EXPECT_EQ(e->NumApuestasReducidas, 2);
    for (int k = 2; k <= 4; ++k)
        EXPECT_FALSE(e->C("CReduc" + std::to_string(k)).marcado) << k;
    EXPECT_TRUE(e->C("CReduc5").marcado);
    e->Pulsar("BtGRedcAl");
    EXPECT_EQ(e->TipoQuiniela, 3);
    EXPECT_EQ(e->NumApuestasLista, 2);
    EXPECT_EQ(Mostrado(*e, 9, 2), 1); // candidate 4: 1-0 and 1-0 in matches 5 and 6
    EXPECT_EQ(Mostrado(*e, 11, 2), 1);

    // Volver drops the list and the level: the next AL click computes.
    e->Pulsar("BtBorrar");
    EXPECT_EQ(e->TipoQuiniela, 2);
    EXPECT_FALSE(e->Apuestas);
    EXPECT_EQ(e->NumApuestasReducidas, 0);
    EXPECT_FALSE(e->C("CReduc5").marcado);
    EXPECT_FALSE(e->C("BtGRedcAl").habilitado);
    e->Pulsar("BtGRedcAl");
    EXPECT_EQ(e->TipoQuiniela, 2) << "Boletos never opens the view without a list";
    e->Pulsar("BtAl5");
    EXPECT_EQ(e->NumApuestasReducidas, 2);

    // Changing a result after the reduction greys it and unchecks the level.
    e->CRA1Click(0, 5);
    EXPECT_FALSE(e->C("CReduc5").marcado);
    EXPECT_FALSE(e->C("BtGRedcAl").habilitado);

    // Generar after a reduction makes the full direct list and clears the levels.
    auto d = Multiple({{1, "01"}, {2, "01"}});
    d->CRA1Click('F' - 'A', 1);
    d->Pulsar("BtAl3");
    EXPECT_TRUE(d->C("CReduc3").marcado);
    d->Pulsar("BtGenerar");
    EXPECT_EQ(d->NumApuestasLista, 3);
    EXPECT_EQ(d->NumApuestasReducidas, 0);
    EXPECT_FALSE(d->C("CReduc3").marcado);
}

TEST_F(QuiniGolListas, EscDuringAReductionLeavesNoListAndNoLevel)
{
    auto e = Multiple({{9, "01"}, {11, "01"}});
    pantalla.alProcesar = [&] {
        if (e->C("PBTemp").visible)
            e->PedirParada();
    };
    e->Pulsar("BtAl4");
    EXPECT_FALSE(e->Apuestas);
    EXPECT_EQ(e->NumApuestasReducidas, 0);
    EXPECT_EQ(e->NivelMarcado, 0);
    EXPECT_FALSE(e->C("CReduc4").marcado);
    EXPECT_TRUE(e->C("BtGRedcAl").visible);
    EXPECT_FALSE(e->C("BtGRedcAl").habilitado);
    EXPECT_FALSE(e->C("PBTemp").visible);
    EXPECT_EQ(e->Libre, 1);
    // Outside cover mode the AL buttons do nothing.
    NucleoCubrirQuiniG ver(&pantalla);
    ver.CrearVer(15, 7, NucleoCubrirQuiniG::ModoVer, 500, 100);
    ver.BtAl5Click(4);
    EXPECT_EQ(ver.ReduccionAl, 0);
}

TEST_F(QuiniGolListas, VolverBringsTheMultipleBackWithItsOwnMarks)
{
    auto e = Multiple({{1, "01"}, {2, "01"}, {4, "123"}});
    e->CRA1Click('F' - 'A', 1); // 1-1 out of match 1: 9 direct bets beside the multiple's 12
    const bool guardar = e->C("BtGuardar").habilitado;
    e->Pulsar("BtGenerar");
    ASSERT_EQ(e->NumApuestasLista, 9);
    e->Pulsar("TBRUltima");
    e->Pulsar("BtBorrar");
    EXPECT_EQ(e->TipoQuiniela, 2);
    EXPECT_EQ(e->C("BtBorrar").titulo, "Borrar");
    EXPECT_TRUE(e->C("BtSalir").visible);
    EXPECT_FALSE(e->Apuestas);
    EXPECT_EQ(e->C("BtGuardar").habilitado, guardar);
    EXPECT_EQ(e->C("BtImpresion").habilitado, !guardar);
    EXPECT_EQ(e->C("LApuestas").titulo, "12");
    EXPECT_EQ(e->C("LApuestas").izquierda, 128 - 6);
    // The multiple's cost beside its count, and the direct list's own count
    // and cost in their group, as before the list was shown.
    EXPECT_EQ(e->C("LECostAcrt").titulo, "9");
    EXPECT_EQ(e->C("LApuesta2").titulo, "9");
    EXPECT_EQ(e->C("LCoste2").titulo, "6,75");
    EXPECT_TRUE(e->Doble(2).EstaSeleccionada());
    EXPECT_TRUE(e->Triple(1).EstaSeleccionada());
    // Column 1 holds the user's marks; the list's columns 2 to 6 left nothing.
    EXPECT_EQ(Mostrado(*e, 1, 1), 0);
    EXPECT_TRUE(e->Gol(1, 1, 1).EstaSeleccionada());
    EXPECT_TRUE(e->Gol(4, 1, 3).EstaSeleccionada());
    EXPECT_FALSE(e->Gol(4, 1, 0).EstaSeleccionada());
    for (int t = 1; t <= 12; ++t)
        for (int x = 5; x <= 24; ++x)
            EXPECT_EQ((*e->Marcas)[std::size_t(t)][std::size_t(x)], 0) << t << " " << x;
    EXPECT_EQ((*e->Marcas)[4][4], 1);
    EXPECT_EQ((*e->Marcas)[2][25], 1) << "the counters' marks stay";
    // The user edits column 1 again.
    e->R0720Click(4, 1, 3);
    EXPECT_EQ(e->C("LApuestas").titulo, "8");
}

TEST_F(QuiniGolListas, BorrarClearsTheBetBeingComposed)
{
    auto s = Abrir();
    Columna(*s, 1, "012301230123");
    s->Pulsar("BtBorrar");
    for (int t = 1; t <= 12; ++t)
        EXPECT_EQ(Mostrado(*s, t, 1), -1);
    EXPECT_EQ(*s->Marcas, MarcasBoletoQG{});
    EXPECT_FALSE(s->C("BtGuardar").habilitado);
    EXPECT_FALSE(s->C("BtBorrar").habilitado);
    EXPECT_EQ(s->C("LApuestas").titulo, "");
    EXPECT_EQ(s->C("LApuestas").izquierda, 130);
    EXPECT_EQ(s->C("LECostAcrt").titulo, " ");
    EXPECT_EQ(s->C("LECostAcrt").izquierda, 109);

    auto m = Multiple({{3, "012"}, {5, "01"}});
    m->Pulsar("BtAl2");
    m->Pulsar("BtBorrar");
    EXPECT_FALSE(m->Triple(1).EstaSeleccionada());
    EXPECT_FALSE(m->Doble(1).EstaSeleccionada());
    EXPECT_FALSE(m->C("GDirecto").habilitado);
    EXPECT_FALSE(m->C("BtAl2").habilitado);
    EXPECT_EQ(m->QuiniGolM->NumTriples(), 0);
    EXPECT_EQ(m->ResultadosElegidos, NucleoCubrirQuiniG::Tabla7x16{}) << "no stale result choice is saved later";
    EXPECT_FALSE(m->Apuestas);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(m->Resultado(i, 2).EstaSeleccionada());
}

} // namespace
