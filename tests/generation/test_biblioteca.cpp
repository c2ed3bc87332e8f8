// Proves the guarantee of every system of the reduction library laid out by the
// build: each file holds exactly the index's count of distinct columns of the
// development, and every column of the development lies within the level's
// radius of one of them (marked ball by ball over the whole development).
#include <gtest/gtest.h>

#include <boost/dynamic_bitset.hpp>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "generation/Reducciones.h"
#include "platform/Archivos.h"

using namespace brovena;

namespace {

const std::string kPrograma = std::string(BROVENA_PROGRAM_DIR) + "/";

struct Marcador {
    int d, t, L;
    std::int64_t peso[14];
    boost::dynamic_bitset<> marcas;

    Marcador(int d_, int t_) : d(d_), t(t_), L(d_ + t_)
    {
        std::int64_t p = 1;
        for (int j = 0; j < L; ++j) {
            peso[j] = p;
            p *= j < d ? 2 : 3;
        }
        marcas.resize(std::size_t(p));
    }
    void Bola(std::int64_t idx, const int* dig, int desde, int resto)
    {
        marcas.set(std::size_t(idx));
        if (resto == 0)
            return;
        for (int j = desde; j < L; ++j)
            for (int s = 0; s < (j < d ? 2 : 3); ++s)
                if (s != dig[j])
                    Bola(idx + (s - dig[j]) * peso[j], dig, j + 1, resto - 1);
    }
};

} // namespace

TEST(BibliotecaReducciones, EverySystemCoversItsWholeDevelopment)
{
    for (int nivel = 13; nivel >= 11; --nivel) {
        const int radio = 14 - nivel;
        const std::string carpeta = kPrograma + CarpetaNivel(nivel);
        IndiceReducciones indice;
        ASSERT_TRUE(LeerIndice(carpeta + NombreIndice(nivel), indice)) << carpeta;
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t) {
                if (d + t == 0)
                    continue;
                const int L = d + t;
                const int n = indice[std::size_t(15 * d + t)];
                std::vector<std::uint8_t> datos;
                ASSERT_TRUE(LeerArchivo(carpeta + NombreReduccion(nivel, d, t), datos)) << nivel << " D" << d << "T" << t;
                ASSERT_GT(n, 0);
                ASSERT_EQ(datos.size(), std::size_t(n) * std::size_t(L)) << nivel << " D" << d << "T" << t;
                EXPECT_TRUE(BuscarReducciones(d, t, kPrograma).libreria[PosNivel(nivel)]);

                Marcador m(d, t);
                std::set<std::int64_t> vistas;
                for (int k = 0; k < n; ++k) {
                    int dig[14];
                    std::int64_t idx = 0;
                    for (int j = 0; j < L; ++j) {
                        dig[j] = datos[std::size_t(k) * L + j] - 'a';
                        ASSERT_TRUE(dig[j] >= 0 && dig[j] < (j < d ? 2 : 3)) << nivel << " D" << d << "T" << t;
                        idx += dig[j] * m.peso[j];
                    }
                    ASSERT_TRUE(vistas.insert(idx).second) << "repeated column in " << nivel << " D" << d << "T" << t;
                    m.Bola(idx, dig, 0, radio);
                }
                EXPECT_TRUE(m.marcas.all()) << nivel << " D" << d << "T" << t << ": "
                                            << m.marcas.size() - m.marcas.count() << " columns uncovered";
            }
    }
}

TEST(BibliotecaReducciones, TheBestKnownSizesAreShipped)
{
    struct Caso {
        int nivel, d, t, columnas;
    };
    const Caso casos[] = {{13, 0, 4, 9},   {13, 0, 5, 27},  {13, 0, 6, 73},     {13, 0, 7, 186},
                          {13, 0, 8, 486}, {13, 7, 0, 16},  {13, 0, 13, 59049}, {12, 0, 11, 729}};
    for (const auto& c : casos)
        EXPECT_EQ(LeerColumnasReduccion(c.nivel, c.d, c.t, kPrograma), c.columnas)
            << c.nivel << " D" << c.d << "T" << c.t;
}

// Systems a short search over the group of the doubles and triples finds, and
// published covering codes: the library ships none larger.
TEST(BibliotecaReducciones, NoSystemIsLargerThanOneAShortSearchOrAPublishedCodeGives)
{
    struct Caso {
        int nivel, d, t, columnas;
    };
    const Caso casos[] = {{13, 8, 4, 1296}, {13, 9, 5, 7776}, {12, 9, 3, 192}, {12, 6, 4, 78},
                          {11, 2, 7, 36},   {11, 6, 4, 28},   {11, 0, 14, 2187}, {12, 13, 0, 128},
                          {13, 0, 10, 3645}, {12, 0, 11, 729}, {12, 11, 0, 44}, {11, 0, 11, 243},
                          {11, 11, 0, 16}};
    for (const auto& c : casos)
        EXPECT_LE(LeerColumnasReduccion(c.nivel, c.d, c.t, kPrograma), c.columnas)
            << c.nivel << " D" << c.d << "T" << c.t;
}

// The table of published bounds kept beside the library's codes: every cell of
// every level is in it once, and no shipped system is larger than the size the
// table holds the cell to (the library's size when the table was last lowered,
// at or below the published upper bound wherever the library has reached it).
TEST(BibliotecaReducciones, NoCellIsLargerThanTheTableOfBoundsHoldsItTo)
{
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(LeerArchivo(std::string(BROVENA_SOURCE_DIR) + "/tools/reducciones/cotas.tsv", bytes));
    const std::string texto(bytes.begin(), bytes.end());
    std::set<std::tuple<int, int, int>> vistas;
    std::size_t p = 0;
    int alcanzadas = 0;
    while (p < texto.size()) {
        const std::size_t fin = std::min(texto.find('\n', p), texto.size());
        const std::string linea = texto.substr(p, fin - p);
        p = fin + 1;
        if (linea.empty() || linea[0] == '#')
            continue;
        // level, d, t, upper, lower (may be empty), shipped: separated by tabs.
        std::vector<std::string> c(1);
        for (char x : linea) {
            if (x == '\t')
                c.emplace_back();
            else
                c.back().push_back(x);
        }
        ASSERT_EQ(c.size(), 6u) << linea;
        const int nivel = std::stoi(c[0]), d = std::stoi(c[1]), t = std::stoi(c[2]);
        const long long arriba = std::stoll(c[3]), tope = std::stoll(c[5]);
        ASSERT_TRUE(vistas.insert({nivel, d, t}).second) << linea;
        EXPECT_LE(LeerColumnasReduccion(nivel, d, t, kPrograma), tope) << nivel << " D" << d << "T" << t;
        if (tope <= arriba)
            ++alcanzadas;
    }
    EXPECT_EQ(vistas.size(), 357u);
    EXPECT_GE(alcanzadas, 244); // the cells at their published bound when the table was made
}
