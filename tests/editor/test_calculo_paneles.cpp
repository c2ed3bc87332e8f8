// The covering-errors, reductions and automatic-system panels of the bet
// editor.
#include "FixturasCalculo.h"

#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"

#include <gtest/gtest.h>

namespace brovena::prueba {
namespace {

class Paneles : public ConCalculo {
protected:
    // The bet of a single column (every match 1) with its cover generated.
    std::unique_ptr<NucleoCubrirQuin> Columna(EntornoEditor* pantalla = nullptr)
    {
        auto e = AbrirDirecta(pantalla);
        Apostar(*e, Veces(14, "1"));
        return e;
    }
    static int Fallos(const MTApuestas& a, int fila)
    {
        int n = 0;
        for (int m = 1; m <= 14; ++m)
            n += a.Fila(fila)[m] != 'a';
        return n;
    }
};

// ------------------------------------------------------------ covering errors

TEST_F(Paneles, CoveringErrorsCountsAndAnnulledSigns)
{
    auto e = Columna();
    EXPECT_TRUE(e->C("GDistancia").visible);
    EXPECT_TRUE(e->C("PAnulaSignos").visible);
    EXPECT_EQ(e->Inmediato, 0) << "the panel starts with Inmediato off";
    EXPECT_EQ(e->NumApuestas, 29);
    e->Pulsar("BtGenerar");
    ASSERT_TRUE(e->ApuestasFiltradas);
    ASSERT_EQ(e->ApuestasFiltradas->UltimaFila(), 29);
    for (int i = 1; i <= 29; ++i)
        EXPECT_LE(Fallos(*e->ApuestasFiltradas, i), 1);

    // The second alternative of match 1 (base 1: the 2) annulled: 28 bets,
    // none with 2 in match 1.
    e->Pulsar("As012");
    EXPECT_EQ(e->SignosAnulados[1][2], 1);
    EXPECT_EQ(e->C("PAnulaSignos").alto, 272);
    EXPECT_TRUE(e->C("BtDelNullSig").visible) << "the grown panel shows its button";
    EXPECT_EQ(e->NumApuestas, 28);
    e->Pulsar("BtGenerar");
    ASSERT_EQ(e->ApuestasFiltradas->UltimaFila(), 28);
    for (int i = 1; i <= 28; ++i)
        EXPECT_NE(e->ApuestasFiltradas->Fila(i)[1], 'c');
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));

    // Clearing the annulments: the panel shrinks, the count comes back.
    e->Pulsar("BtDelNullSig");
    EXPECT_EQ(e->C("PAnulaSignos").alto, 250);
    EXPECT_FALSE(e->C("BtDelNullSig").visible);
    EXPECT_EQ(e->NumApuestas, 29);
    EXPECT_FALSE(e->Casilla("As012")->EstaSeleccionada());
}

// GuardaR saves a cover with an alternative annulled, and it reads back as
// saved: its table is the column it covers, and its columns fail on the
// alternatives left (the reader refused the file as not valid).
TEST_F(Paneles, ACoverSavedByGuardaRReadsBackAsSaved)
{
    auto e = Columna();
    e->Pulsar("As012");
    e->Pulsar("BtGenerar");
    ASSERT_EQ(e->NumApuestas, 28);
    const MTApuestas cubierta = *e->ApuestasFiltradas;
    ASSERT_TRUE(Hab(*e, "BGuardaR"));
    e->Pulsar("BGuardaR");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
    TQuinielaRM q(15, 7, std::uint16_t(1));
    ASSERT_EQ(q.UltimoError(), "");
    ASSERT_EQ(q.NumApuestas(), 28);
    EXPECT_TRUE(MismasColumnas(q.Apuestas(), cubierta));
    EXPECT_EQ(q.Distancia(), 1);
    EXPECT_EQ(q.AnulaSigno(1, 1), 1);
    for (int m = 1; m <= 14; ++m)
        EXPECT_EQ(q.TablaSignos()[m][1] + q.TablaSignos()[m][2] + q.TablaSignos()[m][3], 1) << "the column covered";
}

TEST_F(Paneles, AFixedSignRefusesTooManyFailures)
{
    auto e = Columna();
    CalculoQuin& k = K(*e);
    ASSERT_TRUE(k.ElegirLista(*e, "ComDist", 13)); // Max. Fallos 14
    e->Pulsar("As011");
    EXPECT_TRUE(mensajes.mensajes.empty());
    e->Pulsar("As012"); // both alternatives: a fixed sign, 13 matches may fail
    EXPECT_EQ(mensajes.Textos(),
              std::vector<std::string>{"El numero de Signos Fijos no es compatible con el numero de Max Fallos seleccionados"});
    EXPECT_FALSE(e->Casilla("As012")->EstaSeleccionada());
    EXPECT_EQ(e->SignosAnulados[1][2], 0);
    EXPECT_EQ(k.MaxFallos(*e), 14);
    // With Max. Fallos 13 the fixed sign is taken and the list ends at 13.
    ASSERT_TRUE(k.ElegirLista(*e, "ComDist", 12));
    e->Pulsar("As012");
    EXPECT_EQ(k.NumSignosFijos, 1);
    EXPECT_EQ(e->C("ComDist").elementos.size(), 13u);
    EXPECT_EQ(k.MaxFallos(*e), 13);
    EXPECT_EQ(e->NumApuestas, int(ContarCubrirFallos(0, 1, 13)));
}

TEST_F(Paneles, TheAnnulCellsShowTheAlternativesOfEachBase)
{
    auto e = AbrirDirecta();
    Apostar(*e, Y({"2", "X"}, Veces(12, "1")));
    // Base 2: 1 and X; base X: 1 and 2; base 1: X and 2 (20 is painted X).
    EXPECT_EQ(e->Casilla("As011")->LeerNumeroCasilla(), 1);
    EXPECT_EQ(e->Casilla("As012")->LeerNumeroCasilla(), 20);
    EXPECT_EQ(e->Casilla("As021")->LeerNumeroCasilla(), 1);
    EXPECT_EQ(e->Casilla("As022")->LeerNumeroCasilla(), 2);
    EXPECT_EQ(e->Casilla("As031")->LeerNumeroCasilla(), 20);
    EXPECT_EQ(e->Casilla("As032")->LeerNumeroCasilla(), 2);
    // Annulling the first alternative of base 2 annuls the 1.
    e->Pulsar("As011");
    e->Pulsar("BtGenerar");
    for (int i = 1; i <= e->ApuestasFiltradas->UltimaFila(); ++i)
        EXPECT_NE(e->ApuestasFiltradas->Fila(i)[1], 'a');
}

TEST_F(Paneles, AMissingCountTableIsToldAndTheCountStillRight)
{
    std::remove(entorno.Ruta("Dat/DiSigNulos.prq").c_str());
    auto e = Columna();
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_NE(mensajes.mensajes[0].texto.find("DiSigNulos"), std::string::npos);
    EXPECT_EQ(e->NumApuestas, 29);
    e->Pulsar("BtGenerar");
    EXPECT_EQ(e->ApuestasFiltradas->UltimaFila(), 29);
}

TEST_F(Paneles, OnlyMaxFallosChangedMakesTheSignsChanged)
{
    auto e = Columna();
    e->Pulsar("BtGenerar");
    CalculoQuin& k = K(*e);
    EXPECT_FALSE(k.SignosCambiados(*e));
    e->Controles.IndiceLista(e->Id("ComDist"), 1);
    EXPECT_TRUE(k.SignosCambiados(*e));
}

// ------------------------------------------------------------ reductions

TEST_F(Paneles, TheOfferedLevelFollowsTheUsersChoice)
{
    Biblioteca();
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    CalculoQuin& k = K(*e);
    // Nothing chosen yet: the levels are offered and none is taken.
    EXPECT_EQ(k.NivelMarcado(*e), 0);
    EXPECT_EQ(e->TipoCalculo, CalculoDirecto);
    EXPECT_EQ(e->NumApuestas, 12);
    for (const char* n : {"CReducc13", "CReducc12", "CReducc11"})
        EXPECT_TRUE(Hab(*e, n)) << n;
    // The user's al 13: the reductions captions.
    e->Pulsar("CReducc13");
    EXPECT_EQ(k.NivelMarcado(*e), 13);
    EXPECT_EQ(e->NumApuestas, 3);
    EXPECT_EQ(Tit(*e, "GReducciones").find("R  E  D  U  C  C  I  O  N  E  S"), 15u);
    EXPECT_EQ(Tit(*e, "LReducc13"), "AL  13");
    EXPECT_EQ(e->C("LReducc13").colorFuente, kColorMarino);
    EXPECT_EQ(e->C("LReducc11").colorFuente, kColorRojo) << "al 11 is a user reduction";
    // The user's al 11 stays through a refresh.
    e->Pulsar("CReducc11");
    EXPECT_EQ(k.NivelMarcado(*e), 11);
    EXPECT_EQ(e->NumApuestas, 1);
    k.MostrarReduccionesPosibles(*e);
    EXPECT_EQ(k.NivelMarcado(*e), 11);
    // Unticked by the user: a refresh brings no level back.
    e->Pulsar("CReducc11");
    EXPECT_EQ(k.NivelMarcado(*e), 0);
    EXPECT_EQ(e->TipoCalculo, CalculoDirecto);
    k.MostrarReduccionesPosibles(*e);
    EXPECT_EQ(k.NivelMarcado(*e), 0);
    EXPECT_EQ(e->NumApuestas, 12);
    EXPECT_EQ(Tit(*e, "LReducc12"), "R. AL 12") << "the direct captions";
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
}

TEST_F(Paneles, AChosenLevelThatDisappearsGivesTheHighest)
{
    Biblioteca();
    // For 3 doubles and 1 triple only al 13 and al 11.
    entorno.Escribir("Rdc/AlXIII/Reduc13D3T1.prq", std::string("aaaa"));
    entorno.Escribir("Rdc/AlXI/Reduc11D3T1.prq", std::string("aaaa"));
    std::vector<std::uint8_t> i13 = entorno.Leer("Rdc/AlXIII/ApstR13.prq");
    PonerI32(i13, 4 * (15 * 3 + 1), 1);
    entorno.Escribir("Rdc/AlXIII/ApstR13.prq", i13);
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    CalculoQuin& k = K(*e);
    e->Pulsar("CReducc12");
    EXPECT_EQ(k.ReduccionElegida[1], 1);
    Clic(*e, 1, 4, 2); // match 4 becomes 1X
    EXPECT_EQ(k.NivelMarcado(*e), 13);
    EXPECT_EQ(k.ReduccionElegida[1], 1) << "the record still says al 12";
    EXPECT_EQ(e->NumApuestas, 1);
}

TEST_F(Paneles, ABrokenSystemFileGivesNoBets)
{
    Biblioteca();
    // The index says 3 columns, the file holds 2.
    entorno.Escribir("Rdc/AlXIII/Reduc13D2T1.prq", std::string("aaabbb"));
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    e->Pulsar("CReducc13");
    EXPECT_EQ(K(*e).NivelMarcado(*e), 13);
    EXPECT_EQ(e->NumApuestas, 0);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"No se ha podido leer la reduccion.."});
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
}

TEST_F(Paneles, CocerByTheOneRule)
{
    Biblioteca();
    auto e = AbrirDirecta();
    Apostar(*e, ApuestaDosUno());
    // The library lacks al 11 (only a user reduction): the search may cook.
    EXPECT_TRUE(Hab(*e, "BtCocer"));
    // With all three levels in the library, only a filter opens it.
    entorno.Escribir("Rdc/AlXI/Reduc11D2T1.prq", std::string("aba"));
    std::vector<std::uint8_t> i11 = entorno.Leer("Rdc/AlXI/ApstR11.prq");
    PonerI32(i11, 4 * (15 * 2 + 1), 1);
    entorno.Escribir("Rdc/AlXI/ApstR11.prq", i11);
    K(*e).MostrarReduccionesPosibles(*e);
    EXPECT_FALSE(Hab(*e, "BtCocer"));
    e->Pulsar("CReducc12");
    EXPECT_FALSE(Hab(*e, "BtCocer"));
    Excluir(*e->OpcFiltros, 13, 0);
    K(*e).RecalcularReduccion(*e);
    EXPECT_TRUE(Hab(*e, "BtCocer"));
    // Covering errors never cooks.
    e->TipoCalculo = CalculoFallos;
    K(*e).ReglaCocer(*e);
    EXPECT_FALSE(Hab(*e, "BtCocer"));
}

TEST_F(Paneles, OneDoubleSwitchesCoveringErrorsOffAndInmediatoOn)
{
    entorno.Escribir("Rdc/AlXIII/Reduc13D1T0.prq", std::string("a"));
    std::vector<std::uint8_t> b(900, 0);
    PonerI32(b, 4 * 15, 1);
    entorno.Escribir("Rdc/AlXIII/ApstR13.prq", b);
    auto e = AbrirDirecta();
    Apostar(*e, Veces(14, "1")); // covering errors, Inmediato off
    ASSERT_EQ(e->Inmediato, 0);
    Clic(*e, 1, 1, 2); // 1X: one double, al 13 offered
    EXPECT_EQ(e->C("ComDist").indice, -1);
    EXPECT_EQ(e->Inmediato, 1);
    EXPECT_TRUE(e->C("ChInmediato").marcado);
    EXPECT_EQ(e->NumApuestas, 2) << "the development until al 13 is taken";
    e->Pulsar("CReducc13");
    EXPECT_EQ(K(*e).NivelMarcado(*e), 13);
    EXPECT_EQ(e->NumApuestas, 1);
}

// ------------------------------------------------------------ automatic system

class Automatico : public Paneles {
protected:
    // The most probable signs of every match from a source (p1, pX, p2) and
    // the orders the source buttons build.
    std::unique_ptr<NucleoCubrirQuin> Sistema()
    {
        auto e = AbrirDirecta();
        for (int m = 1; m <= 14; ++m)
            e->PorcentActivo[std::size_t(m)] = {std::int16_t(50), std::int16_t(30), std::int16_t(20), 0};
        e->PorcentActivo[1] = {40, 40, 20, 0};
        e->PorcentActivo[2] = {30, 30, 40, 0};
        e->PorcentActivo[3] = {20, 40, 40, 0};
        for (int k = 1; k <= 14; ++k)
            e->OrdenTriples[std::size_t(k)] = e->OrdenDobles[std::size_t(k)] = std::uint16_t(k);
        e->OrdenDobles[1] = 3;
        e->OrdenDobles[2] = 1;
        e->OrdenDobles[3] = 2;
        Apostar(*e, Veces(14, "1"));
        e->NumEncuentrosAuto = 14;
        // As the most-probable-sign assignment does.
        K(*e).MostrarSistemaAutomatico(*e);
        e->Controles.Visible(e->Id("GSistemaNulo"), true);
        return e;
    }
    static std::string Fila(const NucleoCubrirQuin& e, int m)
    {
        std::string s;
        const char* sig = "1X2";
        for (int k = 0; k < 3; ++k)
            if (e.Signo(1, m).Si(k))
                s += sig[k];
        return s;
    }
};

TEST_F(Automatico, StartsEmptyWithInmediatoOn)
{
    auto e = Sistema();
    EXPECT_EQ(e->C("ND").elementos, std::vector<std::string>{"0"});
    EXPECT_EQ(e->C("NT").indice, 0);
    EXPECT_TRUE(e->C("NR").visible);
    EXPECT_FALSE(Hab(*e, "NR"));
    EXPECT_TRUE(e->SistemaPorcentajes);
    EXPECT_EQ(e->Inmediato, 1);
    for (const char* n : {"BtBoletos", "BGuardaR", "BtGenerar", "BtCocer"})
        EXPECT_FALSE(Hab(*e, n)) << n;
    EXPECT_FALSE(e->C("LDirect").visible);
    K(*e).Mover(*e, "GDatReduc");
    EXPECT_EQ(Tit(*e, "EInfor").substr(0, 24), "Selecciona en Panel Colu");
}

TEST_F(Automatico, EnteringAListOffersWhatIsLeft)
{
    auto e = Sistema();
    e->NumEncuentrosAuto = 12;
    Escribir(*e, Veces(3, "X2")); // 3 triples
    K(*e).EntrarLista(*e, "ND");
    EXPECT_EQ(e->C("ND").elementos.size(), 10u) << "0 to 9";
    EXPECT_EQ(e->C("ND").elementos.back(), "9");
    EXPECT_EQ(e->C("ND").indice, 0);
}

TEST_F(Automatico, PlacesTriplesDoublesAndSinglesThenGenerates)
{
    Biblioteca();
    auto e = Sistema();
    CalculoQuin& k = K(*e);
    k.EntrarLista(*e, "NT");
    ASSERT_TRUE(k.ElegirLista(*e, "NT", 1)); // one triple: match 1
    EXPECT_EQ(Fila(*e, 1), "1X2");
    EXPECT_EQ(e->NumApuestas, 3);
    k.EntrarLista(*e, "ND");
    ASSERT_TRUE(k.ElegirLista(*e, "ND", 2)); // two doubles: 3 then 2 (1 holds the triple)
    EXPECT_EQ(Fila(*e, 1), "1X2");
    EXPECT_EQ(Fila(*e, 3), "X2") << "20/40/40";
    EXPECT_EQ(Fila(*e, 2), "12") << "30/30/40";
    EXPECT_EQ(Fila(*e, 4), "1");
    EXPECT_TRUE(e->Casilla("CPlenoL01")->EstaSeleccionada()) << "the Pleno stays";
    EXPECT_EQ(e->NumApuestas, 12);
    EXPECT_TRUE(MismasColumnas(*e->ApuestasFiltradas, Referencia(*e)));
    EXPECT_EQ(e->C("NR").elementos, (std::vector<std::string>{"", "Al.13", "Al.12", "Al.11"}));
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
    // A reduction from NR, the user one sized by its own count, and back.
    ASSERT_TRUE(k.ElegirLista(*e, "NR", 1));
    EXPECT_EQ(e->NumApuestas, 3);
    EXPECT_EQ(Tit(*e, "LPrcj13"), "100%");
    ASSERT_TRUE(k.ElegirLista(*e, "NR", 3));
    EXPECT_EQ(e->NumApuestas, 1);
    ASSERT_TRUE(k.ElegirLista(*e, "NR", 0));
    EXPECT_EQ(e->NumApuestas, 12);
    EXPECT_EQ(e->TipoCalculo, CalculoDirecto);
}

TEST_F(Automatico, NoDoublesNorTriplesAsksTheSourceAgain)
{
    struct Fuentes : FuentesCubrirQuin {
        int veces = 0;
        void BtPrActClick(NucleoCubrirQuin&) override { ++veces; }
    };
    auto fuentes = std::make_shared<Fuentes>();
    CosturasCubrirQuin c;
    c.calculo = std::make_shared<CalculoQuin>(&ventanas);
    c.fuentes = fuentes;
    NucleoCubrirQuin e(nullptr, c);
    e.CrearCubrir(15, 7, propias.propio.data(), &propias.pleno, &propias.resultados, &propias.confianza, 500, 100);
    e.FormShow();
    e.Pulsar("RMD");
    K(e).MostrarSistemaAutomatico(e);
    K(e).EntrarLista(e, "ND");
    e.NumEncuentrosAuto = 14;
    K(e).EntrarLista(e, "ND");
    ASSERT_TRUE(K(e).ElegirLista(e, "ND", 1));
    ASSERT_TRUE(K(e).ElegirLista(e, "ND", 0));
    EXPECT_EQ(fuentes->veces, 1);
    EXPECT_FALSE(e.C("NR").visible);
}

} // namespace
} // namespace brovena::prueba
