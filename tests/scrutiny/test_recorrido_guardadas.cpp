// The walk over a matchday's saved bets that both editors share, by block
// counts: forward and back to both ends, and the counters after deletions.
#include "scrutiny/RecorridoGuardadas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace brovena;

ContadorQuinielas Contador(std::vector<int> cuentas)
{
    ContadorQuinielas q;
    for (std::size_t k = 0; k < cuentas.size(); ++k) {
        q.cuenta[k + 1] = cuentas[k];
        q.total += cuentas[k];
    }
    return q;
}

// "block/file" of the bet on show, checking the invariant on the way: blocks
// before it at their counts, blocks after it at 0.
std::string Mostrada(const ContadorQuinielas& q, int bloque, int bloques)
{
    for (int k = 1; k <= bloques; ++k) {
        if (k < bloque)
            EXPECT_EQ(q.actual[std::size_t(k)], q.cuenta[std::size_t(k)]) << "block " << k << " before " << bloque;
        if (k > bloque)
            EXPECT_EQ(q.actual[std::size_t(k)], 0) << "block " << k << " after " << bloque;
    }
    return std::to_string(bloque) + "/" + std::to_string(q.actual[std::size_t(bloque)]);
}

struct Caso {
    std::vector<int> cuentas;
    std::vector<std::string> orden; // every bet from the first to the last
};

TEST(RecorridoGuardadas, ForwardAndBackOverEveryBlockLayout)
{
    const std::vector<Caso> casos = {
        {{2, 1, 2}, {"1/1", "1/2", "2/1", "3/1", "3/2"}},
        {{0, 0, 2}, {"3/1", "3/2"}},
        {{2, 0, 1}, {"1/1", "1/2", "3/1"}},
        {{0, 1, 0}, {"2/1"}},
        {{1, 0, 0, 0, 2}, {"1/1", "5/1", "5/2"}}, // the Quiniela's five blocks
    };
    for (const Caso& c : casos) {
        const int bloques = int(c.cuentas.size());
        ContadorQuinielas q = Contador(c.cuentas);
        int b = PrimeraGuardada(q, bloques);
        std::vector<std::string> adelante{Mostrada(q, b, bloques)};
        EXPECT_EQ(q.posicion, 1);
        while (q.posicion < q.total) {
            b = SiguienteGuardada(q, b, bloques);
            adelante.push_back(Mostrada(q, b, bloques));
        }
        EXPECT_EQ(adelante, c.orden);
        std::vector<std::string> atras{adelante.back()};
        while (q.posicion > 1) {
            b = AnteriorGuardada(q, b);
            atras.insert(atras.begin(), Mostrada(q, b, bloques));
        }
        EXPECT_EQ(atras, c.orden);

        // The ends from anywhere.
        b = UltimaGuardada(q, bloques);
        EXPECT_EQ(Mostrada(q, b, bloques), c.orden.back());
        EXPECT_EQ(q.posicion, q.total);
        b = PrimeraGuardada(q, bloques);
        EXPECT_EQ(Mostrada(q, b, bloques), c.orden.front());
    }
}

// The numbers 1 to n.
Numerados Hasta(int n)
{
    Numerados r;
    for (int k = 1; k <= n; ++k)
        r.legibles.push_back(k);
    return r;
}

TEST(RecorridoGuardadas, DeletingMovesToTheBetThatTakesItsPlace)
{
    // 2 simple, 1 multiple, 1 reduced; delete at each position in turn.
    struct Borrado {
        int posicion;
        TrasBorrado tras;
        std::string despues; // the bet shown after the move
        int total;
    };
    const std::vector<Borrado> casos = {
        {1, TrasBorrado::Siguiente, "1/1", 3}, // simple 2 is simple 1 now
        {2, TrasBorrado::Siguiente, "2/1", 3}, // the last simple: the multiple follows
        {3, TrasBorrado::Siguiente, "3/1", 3}, // the only multiple: the reduced one
        {4, TrasBorrado::Anterior, "2/1", 3},  // the last bet: back to the multiple
    };
    for (const Borrado& c : casos) {
        ContadorQuinielas q = Contador({2, 1, 1});
        int b = PrimeraGuardada(q, 3);
        while (q.posicion < c.posicion)
            b = SiguienteGuardada(q, b, 3);
        const TrasBorrado tras = ContarBorrado(q, b, Hasta(q.cuenta[std::size_t(b)] - 1));
        EXPECT_EQ(tras, c.tras) << c.posicion;
        b = tras == TrasBorrado::Siguiente ? SiguienteGuardada(q, b, 3) : AnteriorGuardada(q, b);
        EXPECT_EQ(Mostrada(q, b, 3), c.despues) << c.posicion;
        EXPECT_EQ(q.total, c.total);
        EXPECT_EQ(q.posicion, c.posicion == 4 ? 3 : c.posicion);
    }
    ContadorQuinielas sola = Contador({0, 0, 1});
    EXPECT_EQ(ContarBorrado(sola, PrimeraGuardada(sola, 3), {}), TrasBorrado::Cerrar);
}

// The block's files as they stand after the deletion, whatever the counters
// held: another copy of the program deleted or saved bets of it meanwhile, or
// a name in it is no bet that reads. The bet shown next is the one that took
// the deleted one's place, else the one before it, by its file.
TEST(RecorridoGuardadas, AfterADeletionTheBlockIsTakenAsItsFilesStand)
{
    struct Caso {
        const char* que;
        std::vector<int> numeros; // the block's files before, as the walk holds them
        int lugar;                // the place of the bet deleted
        Numerados hallados;       // the files after the deletion
        TrasBorrado tras;
        int bloque, fichero; // the bet shown next
        int posicion, total;
    };
    const std::vector<Caso> casos = {
        {"the last one deleted elsewhere", {1, 2, 3}, 2, Hasta(1), TrasBorrado::Anterior, 2, 1, 2, 2},
        {"a bet saved elsewhere", {1, 2, 3}, 3, Hasta(3), TrasBorrado::Siguiente, 2, 3, 4, 4},
        {"an unreadable file after it", {1, 3}, 1, {{2}, {"QuG1507M01.prq"}}, TrasBorrado::Siguiente, 2, 2, 2, 2},
        {"every other one deleted elsewhere", {1, 2, 3}, 1, {}, TrasBorrado::Anterior, 1, 1, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The multiples after one simple bet, no reduced bet.
        ContadorQuinielas q = Contador({1, int(c.numeros.size()), 0});
        q.numeros[2] = c.numeros;
        int b = PrimeraGuardada(q, 3);
        while (b != 2 || q.actual[2] < c.lugar)
            b = SiguienteGuardada(q, b, 3);
        const TrasBorrado tras = ContarBorrado(q, 2, c.hallados);
        ASSERT_EQ(tras, c.tras);
        b = tras == TrasBorrado::Siguiente ? SiguienteGuardada(q, b, 3) : AnteriorGuardada(q, b);
        ASSERT_EQ(b, c.bloque);
        Mostrada(q, b, 3);
        EXPECT_EQ(FicheroGuardado(q, b), c.fichero);
        EXPECT_EQ(q.posicion, c.posicion);
        EXPECT_EQ(q.total, c.total);
        EXPECT_EQ(q.ilegibles[2], c.hallados.ilegibles);
    }
}

} // namespace
