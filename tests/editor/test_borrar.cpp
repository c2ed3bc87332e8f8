// Clearing the bet of each method with "Borrar": the grid, the ticket marks,
// the forecast document (names kept), the counters and the method's bet
// object back to empty; a Directa's development and its filters go with it.
#include "FixturasGuardadas.h"

#include "filters/Claseopcfiltr.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {
class Borrar : public ConGuardadas, public ::testing::WithParamInterface<int> {};
} // namespace

TEST_P(Borrar, TheMethodStartsAgainFromAnEmptyGrid)
{
    const int metodo = GetParam();
    auto e = Escrita(metodo);
    ASSERT_TRUE(e->C("BtBorrar").habilitado);
    e->EncuentrosAfectados[3][4] = 0;
    e->BtBorrarKeyPress(13);

    for (int c = 1; c <= 8; ++c)
        for (int m = 1; m <= 14; ++m)
            ASSERT_EQ(e->Signo(c, m).NumeroResultados(), 0) << c << " " << m;
    EXPECT_EQ(Instantanea::De(*e).elegidas, std::vector<std::string>{});
    EXPECT_EQ(e->EstadoCasillas, (std::array<std::array<std::uint8_t, 44>, 16>{}));
    const DocumentoPronostico& d = *e->Documento;
    for (int m = 1; m <= 15; ++m)
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                ASSERT_FALSE(d.Signo(m, c, s));
    EXPECT_EQ(d.GolesLocal(), -1);
    EXPECT_EQ(d.GolesForaneo(), -1);
    EXPECT_EQ(d.Local(1), "L1");
    EXPECT_EQ(d.Foraneo(15), "V15");
    EXPECT_EQ(e->EncuentrosAfectados[3][4], metodo == 2 ? 1 : 0) << "the filters' tables of a Directa";
    EXPECT_EQ(e->NumElige8Elegidos, 0);
    EXPECT_EQ(e->DoblesApuesta + e->TriplesApuesta, 0);
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "");
    EXPECT_EQ(e->C("LAptEleg8").titulo, "0");
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->C("BtCocer").titulo, "Importar");
    EXPECT_TRUE(e->C("BtCocer").habilitado);

    switch (metodo) {
    case 1:
        EXPECT_EQ(e->QuinielaSN->NumElige8(), 0);
        EXPECT_EQ(e->QuinielaSN->PartidoElige8(1), 0);
        break;
    case 2:
        EXPECT_EQ(e->QuinielaMD->NumDobles() + e->QuinielaMD->NumTriples(), 0);
        break;
    case 3:
        // The whole reduced bet, its reduction included.
        EXPECT_EQ(e->QuinielaMR->NumReduccion(), 0);
        EXPECT_EQ(e->QuinielaMR->NumDoblesReduccion() + e->QuinielaMR->NumTriplesReduccion(), 0);
        EXPECT_FALSE(e->QuinielaMR->PartidoEnReduccion(1));
        EXPECT_EQ(e->CodigoReducciones, 0);
        EXPECT_EQ(e->MaxDoblesReduccion + e->MaxTriplesReduccion, 0);
        break;
    default:
        EXPECT_EQ(e->QuinielaMC->NumPartidosCondicionados(), 0);
        EXPECT_EQ(e->QuinielaMC->CondicionVariantes(1), 0);
        break;
    }

    // The method is whole again: the same bet written anew saves.
    EscribirMetodo(*e, metodo);
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->C("LApuestas").titulo, Instantanea::De(*Escrita(metodo)).apuestas);
}

INSTANTIATE_TEST_SUITE_P(Metodos, Borrar, ::testing::Values(1, 2, 3, 4));

// Whether a development shows or not (a sign taken away empties the summary
// but leaves the filters), Borrar drops the Directa's calculation: its sets,
// its filters and GuardaR, as a new Directa has them.
TEST_F(ConGuardadas, ClearingADirectaDropsItsCalculationWithOrWithoutADevelopment)
{
    for (const bool desarrollo : {false, true}) {
        SCOPED_TRACE(desarrollo ? "a development" : "no development");
        auto e = Escrita(2);
        if (desarrollo) {
            e->Apuestas = std::make_shared<MTApuestas>(Desarrollar("1X X2 1X2 1 1 1 1 1 1 1 1 1 1 1").apuestas);
            e->ApuestasFiltradas = e->Apuestas;
            e->NumApuestas = 12;
        }
        e->OpcFiltros->ActivarFiltro(3);
        e->Controles.Habilitado(e->Id("BGuardaR"), true);
        e->Pulsar("BtBorrar");
        EXPECT_FALSE(e->Apuestas);
        EXPECT_FALSE(e->ApuestasFiltradas);
        EXPECT_EQ(e->NumApuestas, 0);
        EXPECT_FALSE(e->OpcFiltros->FiltroActivo(3));
        EXPECT_FALSE(e->C("BGuardaR").habilitado);
        EXPECT_EQ(e->C("GEnActivos").titulo, "Encuentros afectados por todos los filtros ");
    }
}
