// The Multiple Condicionada in the cover editor: the conditioned matches and
// their counts through sign changes, the allowed counts with their refusals
// and withdrawals, and the bounds of a bet that can be saved.
#include "FixturasMultiples.h"

#include "model/Clasequinielamc.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class Condicionada : public ConMultiples {
protected:
    // Matches 1-2 1X2, 3 X2, 4 1X, 5 12, the rest 1; 1 to 4 conditioned.
    std::unique_ptr<NucleoCubrirQuin> Preparada()
    {
        auto e = Abrir(4);
        Escribir(*e, Y({"1X2", "1X2", "X2", "1X", "12"}, Veces(9, "1")));
        Pleno(*e);
        for (int k = 1; k <= 4; ++k)
            e->Pulsar("CReduc" + std::to_string(k));
        return e;
    }
    static void Condicion(NucleoCubrirQuin& e, const char* fila, int i) { e.Pulsar(fila + std::to_string(i)); }
    struct Cuentas {
        int condicionados, equis, doses, x2;
        bool operator==(const Cuentas&) const = default;
    };
    static Cuentas De(const NucleoCubrirQuin& e)
    {
        const TQuinielaMC& q = *e.QuinielaMC;
        return {q.NumPartidosCondicionados(), q.NumPartidosConEquis(), q.NumPartidosConDos(), q.NumDoblesX2()};
    }
};

TEST_F(Condicionada, OpeningTheMethod)
{
    auto e = Abrir(4);
    EXPECT_EQ(e->TipoQuiniela, 4);
    EXPECT_EQ(e->QuinielaMC->NumFichero(), 1);
    EXPECT_EQ(e->C("TextReduc").titulo, "SISTEMA CONDICIONADO");
    EXPECT_EQ(e->C("TextReduc").izquierda, 69);
    EXPECT_EQ(e->C("Label37").titulo, "PARTIDOS EN SISTEMA");
    EXPECT_EQ(e->C("Label39").titulo, "del  partido  que  haya  elegido  condicionar");
    EXPECT_TRUE(e->C("PanelCondiciones").visible);
    EXPECT_EQ(e->C("Label35").colorFuente, kColorAzul);
    EXPECT_EQ(e->C("Panel3").arriba, 252);
    EXPECT_TRUE(e->C("Triples14").visible);
    EXPECT_FALSE(e->Casilla("CTD14")->EstaDesHabilitada());
    // A single cannot be conditioned.
    Clic(*e, 1, 6, 1);
    e->Pulsar("CReduc6");
    EXPECT_FALSE(Elegida(*e, "CReduc6"));
}

TEST_F(Condicionada, AfterACompleteDirectaTheFrameHoldsTheConditionsAgain)
{
    auto e = Abrir(2);
    Escribir(*e, Y({"1X", "X2"}, Veces(12, "1")));
    Pleno(*e);
    ASSERT_EQ(e->C("SPSist").ancho, 309) << "the Directa's own frame";
    e->Pulsar("RMC");
    const Control &marco = e->C("SPSist"), &cond = e->C("PanelCondiciones");
    EXPECT_EQ(marco.ancho, e->C("PanelReduSel").ancho);
    EXPECT_LE(cond.izquierda + cond.ancho, marco.izquierda + marco.ancho);
}

TEST_F(Condicionada, TheMatchesAndTheirCounts)
{
    auto e = Preparada();
    EXPECT_EQ(De(*e), (Cuentas{4, 4, 3, 1}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(e->EstadoCasillas[std::size_t(k)][27], 1);
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(3, 0), 0);
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(3, 2), 1);

    // 1X2 losing its 1 stays conditioned as X2.
    Clic(*e, 1, 1, 1);
    EXPECT_TRUE(Elegida(*e, "CReduc1"));
    EXPECT_EQ(De(*e), (Cuentas{4, 4, 3, 2}));
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(1, 0), 0);
    // And taking it back as 1X2.
    Clic(*e, 1, 1, 1);
    EXPECT_EQ(De(*e), (Cuentas{4, 4, 3, 1}));
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(1, 0), 1);
    // 1X2 losing its X: 12.
    Clic(*e, 1, 2, 2);
    EXPECT_EQ(De(*e), (Cuentas{4, 3, 3, 1}));
    // A 1X that loses its 1 leaves the conditions, and its ticket mark.
    Clic(*e, 1, 4, 1);
    EXPECT_FALSE(Elegida(*e, "CReduc4"));
    EXPECT_FALSE(e->QuinielaMC->PartidoEnReduccion(4));
    EXPECT_EQ(e->EstadoCasillas[4][27], 0);
    EXPECT_EQ(De(*e), (Cuentas{3, 2, 3, 1}));
    // A sign change outside the conditions changes only the doubles and triples.
    Clic(*e, 1, 5, 2);
    EXPECT_EQ(De(*e), (Cuentas{3, 2, 3, 1}));
    EXPECT_EQ(e->QuinielaMC->NumTriples(), 2);
    EXPECT_TRUE(Elegida(*e, "Triples2"));
    // A match cell clicked off withdraws its whole contribution.
    e->Pulsar("CReduc3");
    EXPECT_EQ(De(*e), (Cuentas{2, 1, 2, 0}));
}

TEST_F(Condicionada, TheFourRefusals)
{
    auto e = Preparada(); // 4 conditioned, 4 with X, 3 with 2, one X2
    struct Caso {
        const char* fila;
        int i;
        const char* mensaje;
    } const casos[] = {
        {"CPV", 5, TQuinielaMC::kMensajeVariantesMayor},
        {"CPV", 0, TQuinielaMC::kMensajeVariantesDobleX2},
        {"CSE", 5, TQuinielaMC::kMensajeEquisMayor},
        {"CTD", 4, TQuinielaMC::kMensajeDosesMayor},
    };
    const int filasMarca[3] = {6, 8, 10};
    for (const Caso& c : casos) {
        mensajes.mensajes.clear();
        Condicion(*e, c.fila, c.i);
        ASSERT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje});
        EXPECT_FALSE(Elegida(*e, c.fila + std::to_string(c.i)));
        const int tipo = c.fila[1] == 'P' ? 0 : c.fila[1] == 'S' ? 1 : 2;
        EXPECT_EQ(e->EstadoCasillas[std::size_t(filasMarca[tipo])][std::size_t(28 + c.i)], 0);
    }
    EXPECT_EQ(std::string(TQuinielaMC::kMensajeVariantesDobleX2).back(), ' ');
    // Allowed ones keep their cell and mark, and clicked again go.
    mensajes.mensajes.clear();
    Condicion(*e, "CSE", 4);
    EXPECT_TRUE(mensajes.mensajes.empty());
    EXPECT_TRUE(Elegida(*e, "CSE4"));
    EXPECT_EQ(e->EstadoCasillas[8][32], 1);
    EXPECT_TRUE(e->QuinielaMC->CondicionEquis(4));
    Condicion(*e, "CSE", 4);
    EXPECT_FALSE(e->QuinielaMC->CondicionEquis(4));
    EXPECT_EQ(e->EstadoCasillas[8][32], 0);
}

TEST_F(Condicionada, ConditionsThatCanNoLongerBeMetAreWithdrawn)
{
    auto e = Preparada();
    Condicion(*e, "CSE", 4);
    Condicion(*e, "CTD", 3);
    Condicion(*e, "CPV", 4);
    EXPECT_TRUE(mensajes.mensajes.empty());
    // The 1X leaves the conditions by its cell: 3 with X, 3 conditioned.
    e->Pulsar("CReduc4");
    EXPECT_FALSE(Elegida(*e, "CSE4"));
    EXPECT_FALSE(e->QuinielaMC->CondicionEquis(4));
    EXPECT_EQ(e->EstadoCasillas[8][32], 0);
    EXPECT_FALSE(Elegida(*e, "CPV4"));
    EXPECT_EQ(e->EstadoCasillas[6][32], 0);
    EXPECT_TRUE(Elegida(*e, "CTD3")) << "three with 2 still";
    // Not by a sign change: match 2, 1X2, loses its 2 and two matches with 2
    // are left; the count of 3 stays allowed and gives no column.
    Clic(*e, 1, 2, 3);
    EXPECT_EQ(De(*e), (Cuentas{3, 3, 2, 1}));
    EXPECT_TRUE(Elegida(*e, "CTD3"));
    EXPECT_TRUE(e->QuinielaMC->CondicionDoses(3));
    EXPECT_EQ(e->EstadoCasillas[10][31], 1);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    // A count still within reach counts its columns: two 2 are matches 1
    // and 3 at 2 with match 2's 1 or X, times the doubles 4 and 5 outside.
    Condicion(*e, "CTD", 2);
    EXPECT_EQ(e->C("LApuestas").titulo, "8");
    // The match cell withdraws what is out of reach.
    e->Pulsar("CReduc2");
    EXPECT_FALSE(Elegida(*e, "CTD3"));
    EXPECT_TRUE(Elegida(*e, "CTD2"));
}

TEST_F(Condicionada, TheRandomSignsComeBackWhileTheBetIsIncomplete)
{
    auto e = Preparada();
    Condicion(*e, "CPV", 2);
    ASSERT_NE(e->C("LApuestas").titulo, "0");
    EXPECT_FALSE(e->C("BAleat1").habilitado) << "a complete bet";
    // Match 6 loses its only sign.
    Clic(*e, 1, 6, 1);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    EXPECT_TRUE(e->C("BAleat1").habilitado);
}

TEST_F(Condicionada, BetsWithinTheBounds)
{
    struct Caso {
        const char* que;
        std::vector<std::string> partidos;
        std::vector<int> variantes;
        const char* apuestas;
    } const casos[] = {
        // Two conditioned doubles with every variant count: 4 columns, x 2^5 x 3^5.
        {"31104 bets", Y(Y({"1X", "1X"}, Veces(5, "1X")), Y(Veces(5, "1X2"), Veces(2, "1"))), {0, 1, 2}, "31104"},
        {"31105 or more", Y(Y({"1X", "1X"}, Veces(6, "1X")), Y(Veces(5, "1X2"), Veces(1, "1"))), {0, 1, 2}, "0"},
        {"a single bet", Y({"1X", "1X"}, Veces(12, "1")), {0}, "0"},
        {"two bets", Y({"1X", "1X"}, Veces(12, "1")), {1}, "2"},
        {"no condition", Y({"1X", "1X"}, Veces(12, "1")), {}, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = Abrir(4);
        Escribir(*e, c.partidos);
        Pleno(*e);
        e->Pulsar("CReduc1");
        e->Pulsar("CReduc2");
        for (int v : c.variantes)
            Condicion(*e, "CPV", v);
        EXPECT_TRUE(mensajes.mensajes.empty());
        EXPECT_EQ(e->C("LApuestas").titulo, c.apuestas);
        EXPECT_EQ(e->C("BtGuardar").habilitado, std::string(c.apuestas) != "0");
        EXPECT_EQ(e->C("LECostAcrt").titulo.empty(), std::string(c.apuestas) == "0");
    }
    // One conditioned match is not a system.
    auto e = Abrir(4);
    Escribir(*e, Y({"1X", "1X"}, Veces(12, "1")));
    Pleno(*e);
    e->Pulsar("CReduc1");
    Condicion(*e, "CPV", 1);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
}

} // namespace
