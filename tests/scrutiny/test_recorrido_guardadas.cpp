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
        const TrasBorrado tras = ContarBorrado(q, b);
        EXPECT_EQ(tras, c.tras) << c.posicion;
        b = tras == TrasBorrado::Siguiente ? SiguienteGuardada(q, b, 3) : AnteriorGuardada(q, b);
        EXPECT_EQ(Mostrada(q, b, 3), c.despues) << c.posicion;
        EXPECT_EQ(q.total, c.total);
        EXPECT_EQ(q.posicion, c.posicion == 4 ? 3 : c.posicion);
    }
    ContadorQuinielas sola = Contador({0, 0, 1});
    EXPECT_EQ(ContarBorrado(sola, PrimeraGuardada(sola, 3)), TrasBorrado::Cerrar);
    EXPECT_EQ(sola.total, 1) << "closing changes no counter";
}

} // namespace
