// The percentage sources and the sign assignment of the cover editor, driven
// through the core by control name with hand-made source tables: switching
// and marking sources, the most probable signs of the whole bet with locked
// matches, the per-match buttons, the Pleno picks, Sincronia, the random
// forecasts, the information line; and every place a sign lives kept in step.
#include "FixturasEditor.h"

#include "editor/quiniela/FuentesEditor.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielasn.h"

#include <gtest/gtest.h>

#include <random>

using namespace brovena;
using namespace brovena::prueba;

namespace {

using Fila = std::array<std::int16_t, 4>;

struct CalculoVisto : CalculoCubrirQuin {
    int sistema = 0;
    void MostrarSistemaAutomatico(NucleoCubrirQuin&) override { ++sistema; }
};

class Fuentes : public ConEditor {
protected:
    std::shared_ptr<CalculoVisto> calculo = std::make_shared<CalculoVisto>();

    Fuentes()
    {
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        entorno.CopiarTablas({"ApuestasMD.prq"});
    }
    // Every source on offer: the own forecast (confidence 80 but match 3),
    // LAE, the odds and the users; their tables are then set by hand.
    std::unique_ptr<NucleoCubrirQuin> Abrir(bool propia = true)
    {
        for (int m = 1; m <= 16; ++m)
            propias.confianza[std::size_t(m)] = propia && m != 3 ? 80.0f : 0.0f;
        for (int m = 1; m <= 15; ++m)
            propias.propio[std::size_t(m)] = {45, 30, 25};
        std::vector<int> lae(50, 10);
        Temporal("ArchP.txt", TextoLae(lae));
        Temporal("Cuotas.xml", XmlCuotas({{{"2", "3", "4"}}}));
        Temporal("BDPrUsers.xml", XmlUsuarios(9, {{1, 1, 1}}));
        CosturasCubrirQuin c;
        c.calculo = calculo;
        c.fuentes = std::make_shared<FuentesEditor>();
        auto e = AbrirCubrir(nullptr, c);
        e->Azar.Sembrar(11);
        return e;
    }
    static void Filas(PorcentajesSignos& t, const std::array<int, 3>& f)
    {
        for (int m = 1; m <= 14; ++m)
            t[std::size_t(m)] = {std::int16_t(f[0]), std::int16_t(f[1]), std::int16_t(f[2]), 0};
    }
    static void Clic(NucleoCubrirQuin& e, int c, int r, int s)
    {
        constexpr int kX[3] = {5, 25, 45};
        e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, kX[s - 1], 9);
    }
    static std::array<bool, 3> Signos(const NucleoCubrirQuin& e, int c, int m)
    {
        const EstadoSigno& s = e.Signo(c, m);
        return {s.Si(0), s.Si(1), s.Si(2)};
    }
    static bool Elegida(const NucleoCubrirQuin& e, const char* n) { return e.Casilla(n)->EstaSeleccionada(); }
    static bool Marcada(const NucleoCubrirQuin& e, const char* n) { return e.Casilla(n)->TieneMarcaSMP(); }

    // Grid, ticket marks, forecast document and the bet of the method agree.
    static void EnPaso(const NucleoCubrirQuin& e)
    {
        const TQuiniela* q = e.TipoQuiniela == 1 ? static_cast<const TQuiniela*>(e.QuinielaSN.get())
                                                 : static_cast<const TQuiniela*>(e.QuinielaMD.get());
        for (int c = 1; c <= 8; ++c)
            for (int m = 1; m <= 14; ++m)
                for (int k = 0; k < 3; ++k) {
                    const bool si = e.Signo(c, m).Si(k);
                    ASSERT_EQ(e.EstadoCasillas[std::size_t(m)][std::size_t(3 * c - 2 + k)], si) << c << "," << m;
                    ASSERT_EQ(e.Documento->Signo(m, c, k), si) << c << "," << m;
                    ASSERT_EQ(q->LeerPartido(std::int16_t(m)).Marca(c, k), si) << c << "," << m;
                }
        for (int lado = 0; lado < 2; ++lado) {
            int elegida = -1;
            for (int k = 0; k < 4; ++k)
                if (e.CasillaDe(e.IdPleno(lado, k)).EstaSeleccionada())
                    elegida = k;
            ASSERT_EQ(lado == 0 ? e.Documento->GolesLocal() : e.Documento->GolesForaneo(), elegida);
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(e.EstadoCasillas[15][std::size_t(10 * lado + k)], elegida == k);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(q->LeerPartido(15).Marca(lado == 0 ? 1 : 5, k), elegida == k);
        }
        if (e.TipoQuiniela == 2) {
            int d = 0, t = 0;
            for (int m = 1; m <= 14; ++m) {
                d += e.Signo(1, m).NumeroResultados() == 2;
                t += e.Signo(1, m).NumeroResultados() == 3;
            }
            ASSERT_EQ(e.QuinielaMD->NumDobles(), d);
            ASSERT_EQ(e.QuinielaMD->NumTriples(), t);
        }
    }
};

TEST_F(Fuentes, ActivatingASourceSetsTheGridUp)
{
    auto e = Abrir();
    // The own source is active: match 3 has no own forecast.
    EXPECT_EQ(e->FuenteEnUso, FuentePropia);
    EXPECT_FALSE(e->C("BPrAuto03").visible);
    EXPECT_FALSE(e->C("SPrAuto03").visible);
    EXPECT_EQ(e->PorcentActivo[3], (Fila{0, 0, 0, 0}));
    EXPECT_EQ(e->Signo(1, 3).LeerPorcentUno(), 0);
    for (int i = 1; i <= 14; ++i)
        EXPECT_NE(e->OrdenTriples[std::size_t(i)], 3);

    Filas(e->PorcentLAE, {50, 30, 20});
    e->PorcentLAE[2] = {36, 33, 31, 0};
    e->PorcentLAE[15] = {10, 40, 30, 20};
    e->PorcentLAE[16] = {30, 30, 20, 20};
    e->Pulsar("BtLae");
    EXPECT_EQ(e->C("BtPrAct").sugerencia, "Asignar signos pronosticos LAE");
    EXPECT_EQ(e->FuenteEnUso, FuenteLae);
    EXPECT_EQ(e->PorcentActivo[2], (Fila{36, 33, 31, 0}));
    EXPECT_EQ(e->OrdenTriples[1], 2); // the most open match first
    EXPECT_EQ(e->PlenoProbableL, 1);
    EXPECT_EQ(e->PlenoProbableF, 0);
    EXPECT_TRUE(e->C("BPrAuto15").visible);
    EXPECT_EQ(e->C("BPrAuto15").titulo, "");
    EXPECT_EQ(e->C("BPrAuto15").arriba, 327);
    EXPECT_FALSE(e->C("BPrAuto16").visible);
    EXPECT_EQ(e->Casilla("CPlenoL01")->LeerPorcentaje(), 40);
    EXPECT_TRUE(e->C("BPrAuto03").visible);

    // The odds after LAE: no Pleno al 15 from them.
    e->Pulsar("BtPrCuot");
    EXPECT_FALSE(e->C("BPrAuto15").visible);
    EXPECT_FALSE(e->C("BPrAuto16").visible);
    EXPECT_EQ(e->PlenoProbableL, 4);
    EXPECT_EQ(e->PlenoProbableF, 4);
    for (const char* n : {"CPlenoL00", "CPlenoF03"})
        EXPECT_TRUE(e->Casilla(n)->EsActSig());

    // Users in Sencilla: a match that holds its one sign has no marker.
    Filas(e->PorcentUsuarios, {40, 30, 30});
    Clic(*e, 1, 5, 2);
    e->Pulsar("BtPUsers");
    EXPECT_FALSE(e->C("BPrAuto05").visible);
    EXPECT_TRUE(e->C("BPrAuto06").visible);
    // In a Multiple Directa it stays until the match holds all three.
    e->ElegirMetodo(2);
    e->Pulsar("BtLae");
    Clic(*e, 1, 5, 2);
    Clic(*e, 1, 5, 1);
    e->Pulsar("BtPUsers");
    EXPECT_TRUE(e->C("BPrAuto05").visible);
    Clic(*e, 1, 5, 3);
    e->Pulsar("BtLae");
    EXPECT_FALSE(e->C("BPrAuto05").visible);
}

TEST_F(Fuentes, RightButtonMarksASourcesMostProbableSigns)
{
    auto e = Abrir();
    Filas(e->PorcentUsuarios, {20, 30, 50});
    e->PorcentUsuarios[15] = {0, 0, 0, 0};
    e->PorcentUsuarios[16] = {10, 40, 30, 20};
    Filas(e->PorcentLAE, {20, 50, 30});
    e->PorcentLAE[15] = {0, 0, 0, 0};
    e->PorcentLAE[16] = {10, 40, 30, 20};

    e->Pulsar("BtPUsers", BotonRaton::Derecho);
    EXPECT_EQ(e->FuenteActiva, FuenteUsuarios);
    EXPECT_EQ(e->Signo(1, 4).LeerSignoSugerido(), 3);
    // The percentages on mouse-over stay those of the active own source.
    EXPECT_EQ(e->Signo(1, 4).LeerPorcentUno(), 45);
    for (const char* n : {"CPlenoL00", "CPlenoL01", "CPlenoL02", "CPlenoL03"})
        EXPECT_FALSE(Marcada(*e, n)) << n;
    EXPECT_TRUE(Marcada(*e, "CPlenoF01"));

    // Another source's marks replace them in one step.
    e->Pulsar("BtLae", BotonRaton::Derecho);
    EXPECT_EQ(e->FuenteActiva, FuenteLae);
    EXPECT_EQ(e->Signo(1, 4).LeerSignoSugerido(), 2);
    EXPECT_TRUE(Marcada(*e, "CPlenoL00")); // LAE marks class 0 for a side without data
    EXPECT_TRUE(Marcada(*e, "CPlenoF01"));

    // Clicking the active source changes nothing, not even the marks.
    e->Pulsar("BtPrBV");
    EXPECT_EQ(e->FuenteActiva, FuenteLae);
    // A second right button on the same source removes them.
    e->Pulsar("BtLae", BotonRaton::Derecho);
    EXPECT_EQ(e->FuenteActiva, 0);
    EXPECT_EQ(e->Signo(1, 4).LeerSignoSugerido(), 0);
    EXPECT_FALSE(Marcada(*e, "CPlenoF01"));
    // The own source marks the matches it forecasts, and no Pleno cell.
    e->Pulsar("BtPrBV", BotonRaton::Derecho);
    EXPECT_EQ(e->Signo(1, 4).LeerSignoSugerido(), 1);
    EXPECT_EQ(e->Signo(1, 3).LeerSignoSugerido(), 0);
    EXPECT_FALSE(Marcada(*e, "CPlenoF01"));
    // Switching the active source takes every mark away.
    e->Pulsar("BtLae");
    EXPECT_EQ(e->FuenteActiva, 0);
    EXPECT_EQ(e->Signo(1, 4).LeerSignoSugerido(), 0);
}

TEST_F(Fuentes, MostProbableSignsForTheWholeBet)
{
    auto e = Abrir(false);
    e->PorcentLAE[1] = {40, 40, 20, 0};
    e->PorcentLAE[2] = {20, 40, 40, 0};
    e->PorcentLAE[3] = {50, 0, 50, 0};
    e->PorcentLAE[4] = {0, 100, 0, 0};
    for (int m = 5; m <= 14; ++m)
        e->PorcentLAE[std::size_t(m)] = {20, 30, 50, 0};
    e->PorcentLAE[15] = {10, 40, 30, 20};
    e->PorcentLAE[16] = {50, 20, 20, 10};
    e->Pulsar("BtPrCuot");
    e->Pulsar("BtLae");
    // Something to reset first.
    Clic(*e, 1, 1, 3);
    Clic(*e, 2, 1, 1);
    e->Pulsar("BtPrAct");
    EXPECT_EQ(Signos(*e, 1, 1), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(Signos(*e, 1, 2), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(Signos(*e, 1, 3), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(Signos(*e, 1, 4), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(Signos(*e, 1, 9), (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(Elegida(*e, "CPlenoL01"));
    EXPECT_TRUE(Elegida(*e, "CPlenoF00"));
    EXPECT_EQ(e->PlenoCompleto, 1);
    EXPECT_EQ(e->NumEncuentrosAuto, 14);
    EXPECT_EQ(e->Libre, 1);
    EXPECT_FALSE(e->C("BAleat1").habilitado); // the bet is complete
    // The Sencilla's other columns stay, in the grid and in the bet.
    EXPECT_TRUE(e->Signo(2, 1).SiUno());
    EXPECT_FALSE(e->C("BtGuardar").habilitado); // column 2 is not complete
    EXPECT_FALSE(e->C("BPrAuto05").visible);
    EnPaso(*e);

    // A source that has nothing for a match leaves it empty.
    e->PorcentLAE[7] = {0, 0, 0, 0};
    e->Pulsar("BtPrCuot");
    e->Pulsar("BtLae");
    e->Pulsar("BtPrAct");
    EXPECT_EQ(e->Signo(1, 7).NumeroResultados(), 0);
    EXPECT_EQ(e->NumEncuentrosAuto, 13);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EnPaso(*e);
}

TEST_F(Fuentes, LockedMatchesKeepTheirSigns)
{
    auto e = Abrir(false);
    e->ElegirMetodo(2);
    Filas(e->PorcentLAE, {50, 30, 20});
    e->PorcentLAE[15] = {10, 40, 30, 20};
    e->PorcentLAE[16] = {50, 20, 20, 10};
    e->Pulsar("BtPrCuot");
    e->Pulsar("BtLae");

    // Match 5 locked with 2 while LAE favours 1: it keeps 2, the column is one
    // bet (nothing to save), and no automatic system is offered.
    Clic(*e, 1, 5, 3);
    e->Pulsar("BPrAuto05", BotonRaton::Derecho);
    EXPECT_EQ(e->C("BPrAuto05").sugerencia, "Inhabilitado");
    e->Pulsar("BtPrAct");
    EXPECT_EQ(Signos(*e, 1, 5), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(Signos(*e, 1, 6), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(e->NumEncuentrosAuto, 13);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(calculo->sistema, 0);
    EnPaso(*e);

    // Locked on its favourite: the automatic system is offered.
    Clic(*e, 1, 5, 3);
    Clic(*e, 1, 5, 1);
    e->Pulsar("BtPrAct");
    EXPECT_EQ(calculo->sistema, 1);
    EXPECT_TRUE(e->C("GSistemaNulo").visible);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);

    // Locked with 1 and X: a multiple to save, refreshed.
    Clic(*e, 1, 5, 2);
    e->Pulsar("BtPrAct");
    EXPECT_EQ(Signos(*e, 1, 5), (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->QuinielaMD->NumDobles(), 1);
    EXPECT_EQ(e->C("LApuestas").titulo, "2");
    EXPECT_EQ(calculo->sistema, 1);
    EnPaso(*e);

    // A locked match is skipped by its button; unlocking takes the colour back.
    e->Pulsar("BPrAuto05");
    EXPECT_EQ(e->Signo(1, 5).NumeroResultados(), 2);
    e->Pulsar("BPrAuto05", BotonRaton::Derecho);
    EXPECT_EQ(e->PrAutoHabilitado[5], 1);
}

TEST_F(Fuentes, MatchButtonAddsTheStrongestSignLeft)
{
    auto e = Abrir(false);
    e->ElegirMetodo(2);
    Filas(e->PorcentLAE, {40, 30, 30});
    e->PorcentLAE[8] = {100, 0, 0, 0};
    e->Pulsar("BtPrCuot");
    e->Pulsar("BtLae");
    e->Pulsar("BPrAuto04");
    EXPECT_EQ(Signos(*e, 1, 4), (std::array<bool, 3>{true, false, false}));
    e->Pulsar("BPrAuto04");
    EXPECT_EQ(Signos(*e, 1, 4), (std::array<bool, 3>{true, false, true}));
    e->Pulsar("BPrAuto04");
    EXPECT_EQ(Signos(*e, 1, 4), (std::array<bool, 3>{true, true, true}));
    // No sign left with a percentage: nothing changes.
    e->Pulsar("BPrAuto08");
    ASSERT_EQ(Signos(*e, 1, 8), (std::array<bool, 3>{true, false, false}));
    e->Pulsar("BPrAuto08");
    EXPECT_EQ(Signos(*e, 1, 8), (std::array<bool, 3>{true, false, false}));
    EnPaso(*e);
}

TEST_F(Fuentes, PlenoPicksOfTheOwnForecast)
{
    propias.pleno = {1, 0, 2, 1};
    auto e = Abrir();
    ASSERT_EQ(e->FuenteEnUso, FuentePropia);
    ASSERT_TRUE(e->C("BPrAuto15").visible);
    e->Pulsar("BPrAuto15");
    EXPECT_TRUE(Elegida(*e, "CPlenoL01"));
    EXPECT_TRUE(Elegida(*e, "CPlenoF00"));
    EXPECT_FALSE(e->C("BPrAuto15").visible);
    EXPECT_TRUE(e->C("BPrAuto16").visible);
    e->Pulsar("BPrAuto16");
    EXPECT_TRUE(Elegida(*e, "CPlenoL02"));
    EXPECT_TRUE(Elegida(*e, "CPlenoF01"));
    EXPECT_FALSE(Elegida(*e, "CPlenoL01"));
    EXPECT_TRUE(e->C("BPrAuto15").visible);
    EXPECT_FALSE(e->C("BPrAuto16").visible);
    EXPECT_EQ(e->PlenoCompleto, 1);
    EnPaso(*e);

    // The users' "D" takes their classes; a side without data stays as it is.
    Filas(e->PorcentUsuarios, {50, 30, 20});
    e->PorcentUsuarios[15] = {10, 10, 10, 70};
    e->PorcentUsuarios[16] = {0, 0, 0, 0};
    e->Pulsar("BtPUsers");
    e->Pulsar("BPrAuto15");
    EXPECT_TRUE(Elegida(*e, "CPlenoL03"));
    EXPECT_TRUE(Elegida(*e, "CPlenoF01"));
    EnPaso(*e);
}

TEST_F(Fuentes, SincroniaTakesTheSignsAllTickedSourcesAgreeOn)
{
    auto e = Abrir();
    Filas(e->PorcentLAE, {50, 30, 20});
    Filas(e->PorcentCuotas, {20, 30, 50});
    e->PorcentCuotas[9] = {60, 20, 20, 0};
    Filas(e->PorcentUsuarios, {30, 40, 30});
    ASSERT_TRUE(e->C("CUser").marcado);
    e->Pulsar("CUser"); // unticked
    EXPECT_FALSE(e->C("CUser").marcado);
    EXPECT_EQ(e->C("LUser").colorFuente, kColorPlata);

    // Own 45/30/25, LAE 50/30/20 and odds 20/30/50 disagree but on match 9.
    Clic(*e, 2, 1, 1);
    e->Pulsar("BtInter");
    for (int m = 1; m <= 14; ++m)
        EXPECT_EQ(e->Signo(1, m).NumeroResultados(), m == 9 ? 1 : 0) << m;
    EXPECT_EQ(e->Signo(2, 1).NumeroResultados(), 0); // the whole grid was reset
    EXPECT_TRUE(mensajes.mensajes.empty());

    // The odds unticked: 1 everywhere (the own row counts whatever its confidence).
    e->Pulsar("CCuot");
    e->Pulsar("BtInter");
    for (int m = 1; m <= 14; ++m)
        EXPECT_TRUE(e->Signo(1, m).SiUno()) << m;
    EnPaso(*e);

    // Only the odds: 2.
    e->Pulsar("CCuot");
    e->Pulsar("CBV");
    e->Pulsar("CLAE");
    e->Pulsar("BtInter");
    EXPECT_TRUE(e->Signo(1, 1).SiDos());
    EXPECT_TRUE(e->Signo(1, 9).SiUno());

    // None ticked: the warning, and the grid stays reset.
    e->Pulsar("CCuot");
    e->Pulsar("BtInter");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Aviso);
    EXPECT_EQ(mensajes.mensajes[0].texto, FuentesEditor::kAvisoSincronia);
    EXPECT_EQ(e->Signo(1, 1).NumeroResultados(), 0);
    EnPaso(*e);
}

TEST_F(Fuentes, RandomForecastsDrawFromTheEditorsGenerator)
{
    auto e = Abrir();
    e->CPlenoL00MouseUp(0, 2, BotonRaton::Izquierdo); // the home side is entered
    Clic(*e, 3, 4, 1);
    AzarPronosticos azar(11);
    e->Pulsar("BAleat3");
    for (int m = 1; m <= 14; ++m) {
        const int r = azar.Sacar();
        if (m == 4)
            EXPECT_TRUE(e->Signo(3, 4).SiUno());
        else
            EXPECT_TRUE(e->Signo(3, m).Si(r % 3)) << m;
    }
    // Only the away side is drawn.
    const int fuera = azar.Sacar() & 3;
    EXPECT_TRUE(Elegida(*e, "CPlenoL02"));
    EXPECT_TRUE(e->CasillaDe(e->IdPleno(1, fuera)).EstaSeleccionada());
    EXPECT_EQ(e->PlenoCompleto, 1);
    EnPaso(*e);

    // The next column right after continues the sequence: other signs.
    e->Pulsar("BAleat2");
    int iguales = 0;
    for (int m = 1; m <= 14; ++m) {
        const int r = azar.Sacar();
        EXPECT_TRUE(e->Signo(2, m).Si(r % 3)) << m;
        iguales += Signos(*e, 2, m) == Signos(*e, 3, m);
    }
    EXPECT_LT(iguales, 14);
    EnPaso(*e);
}

TEST_F(Fuentes, InformationLineAndTheSincroniaPanel)
{
    auto e = Abrir();
    e->MoverSobre("BtLae");
    EXPECT_EQ(e->C("EInfor").titulo, "Boton IZQUIERDO raton: Activar boton Porcentajes signos activos.  Boton DERECHO "
                                     "raton: Mostrar/ocultar signos mas probables activos.");
    e->MoverSobre("BPrAuto01");
    EXPECT_EQ(e->C("EInfor").titulo, "Boton IZQUIERDO raton: Asigna signo mas probable.    Boton DERECHO "
                                     "raton:Inhabilitar boton (recomedable al asignar signo Fijo)");
    // While the automatic system shows its percentages' columns the line keeps its text.
    e->Controles.Visible(e->Id("GSistemaNulo"), true);
    e->SistemaPorcentajes = true;
    e->MoverSobre("BtPrAct");
    EXPECT_EQ(e->C("EInfor").titulo.substr(0, 26), "Boton IZQUIERDO raton: Asi");
    e->MoverSobre("Shape17");
    EXPECT_EQ(e->C("EInfor").titulo,
              "Selecciona los porcentajes 'tipo' que se tendran encuenta para mostrar signos fijos coincidentes");

    e->Pulsar("BtInter", BotonRaton::Derecho);
    EXPECT_TRUE(e->C("PInter").visible);
    e->MoverSobre("BAleat2");
    EXPECT_FALSE(e->C("PInter").visible);
}

TEST_F(Fuentes, EveryOperationKeepsEveryPlaceInStep)
{
    auto e = Abrir();
    for (int m = 1; m <= 14; ++m) {
        e->PorcentLAE[std::size_t(m)] = {std::int16_t(10 + 5 * (m % 7)), 30, std::int16_t(60 - 5 * (m % 7)), 0};
        e->PorcentUsuarios[std::size_t(m)] = {std::int16_t(m % 3 ? 40 : 0), 30, 30, 0};
    }
    e->PorcentLAE[15] = {10, 40, 30, 20};
    e->PorcentLAE[16] = {50, 20, 20, 10};
    std::mt19937 azar(77);
    auto uno = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const char* const fuentes[4] = {"BtPrBV", "BtLae", "BtPrCuot", "BtPUsers"};
    for (int paso = 0; paso < 600; ++paso) {
        const int tirada = uno(0, 99);
        if (tirada < 30) {
            Clic(*e, uno(1, e->TipoQuiniela == 1 ? 8 : 1), uno(1, 14), uno(1, 3));
        } else if (tirada < 40) {
            e->Pulsar(fuentes[uno(0, 3)], uno(0, 3) ? BotonRaton::Izquierdo : BotonRaton::Derecho);
        } else if (tirada < 48) {
            e->Pulsar("BtPrAct");
        } else if (tirada < 70) {
            const std::string b = "BPrAuto" + std::string(uno(0, 1) ? "0" : "1") + std::to_string(uno(0, 6));
            e->Pulsar(b, uno(0, 4) ? BotonRaton::Izquierdo : BotonRaton::Derecho);
        } else if (tirada < 78) {
            e->Pulsar("BAleat" + std::to_string(uno(1, 8)));
        } else if (tirada < 84) {
            e->Pulsar("BtInter");
        } else if (tirada < 92) {
            e->CPlenoL00MouseUp(uno(0, 1), uno(0, 3), BotonRaton::Izquierdo);
        } else if (tirada < 94) {
            e->ElegirMetodo(uno(1, 2));
        } else {
            e->Pulsar(uno(0, 1) ? "BPrAuto15" : "BPrAuto16");
        }
        EnPaso(*e);
        if (HasFatalFailure())
            FAIL() << "after step " << paso;
    }
}

} // namespace
