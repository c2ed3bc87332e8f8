// The amalgamated direct sum: its radius read from the profiles of its two
// terms against an exhaustive cover check, the norm of known codes, its line
// in the library's file, and the compact file of a code kept as its columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <unistd.h>
#include <utility>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Cubiertas.h"
#include "platform/Archivos.h"

using namespace brovena::reducciones;

namespace {

Codigo Columnas(int d, int t, const std::vector<std::vector<std::uint8_t>>& filas)
{
    Codigo c;
    c.d = d;
    c.t = t;
    for (const auto& f : filas) {
        c.v.insert(c.v.end(), f.begin(), f.end());
        ++c.n;
    }
    return c;
}

// The exact radius of a code, by trying every radius up to 3.
int Radio(const Codigo& c)
{
    for (int r = 0; r <= 3; ++r)
        if (Cubre(c, r))
            return r;
    return 4;
}

// The ternary Hamming code of length 4 (generator rows 1011 and 0112).
Codigo Hamming4()
{
    Codigo c;
    c.t = 4;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const std::uint8_t w[4] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t((x + y) % 3),
                                       std::uint8_t((x + 2 * y) % 3)};
            c.v.insert(c.v.end(), w, w + 4);
            ++c.n;
        }
    return c;
}

} // namespace

TEST(Amalgamas, TheRadiusFromTheProfilesIsTheRadiusOfTheColumns)
{
    const Codigo rep3 = Columnas(3, 0, {{0, 0, 0}, {1, 1, 1}});
    const Codigo ham7 = [] {
        Codigo c;
        c.d = 7;
        for (int x = 0; x < 128; ++x) {
            int s = 0;
            for (int k = 0; k < 7; ++k)
                if ((x >> k) & 1)
                    s ^= k + 1;
            if (s == 0) {
                for (int k = 0; k < 7; ++k)
                    c.v.push_back(std::uint8_t((x >> k) & 1));
                ++c.n;
            }
        }
        return c;
    }();
    const Codigo h4 = Hamming4();
    // A code of 2 doubles and 2 triples al 13 whose double is not acceptable.
    const Codigo mixto = Columnas(1, 2, {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 0, 1}, {1, 1, 2}, {1, 2, 0}});
    // A double and a triple al 13 whose triple is always 1, and always 0: merged
    // on the triple they share no sign until B's 1 is renamed to A's 0.
    const Codigo cero = Columnas(1, 1, {{0, 0}, {1, 0}}), uno = Columnas(1, 1, {{0, 1}, {1, 1}});
    ASSERT_EQ(Radio(rep3), 1);
    ASSERT_EQ(Radio(ham7), 1);
    ASSERT_EQ(Radio(h4), 1);
    struct Caso {
        const Codigo* a;
        int ra;
        const Codigo* b;
        int rb;
        int i, j;
        std::vector<int> renombre;
        std::int64_t tam;
    };
    const Caso casos[] = {
        {&rep3, 1, &rep3, 1, 2, 0, {0, 1}, 2},       // the repetition code of length 5
        {&rep3, 1, &rep3, 1, 2, 0, {1, 0}, 2},       // signs crossed: 00011 and 11100
        {&ham7, 1, &rep3, 1, 6, 0, {0, 1}, 16},      // 9 doubles al 12 from the Hamming code
        {&h4, 1, &h4, 1, 3, 0, {0, 1, 2}, 27},       // [4, 2] is not normal: radius 3
        {&h4, 1, &h4, 1, 3, 0, {1, 2, 0}, 27},
        {&mixto, 1, &rep3, 1, 0, 0, {0, 1}, 6},
        {&mixto, 1, &h4, 1, 2, 1, {0, 2, 1}, 18},
        {&cero, 1, &uno, 1, 1, 1, {1, 0, 2}, 4},
    };
    for (const Caso& c : casos) {
        const Amalgama m{c.i, c.j, c.renombre};
        const Codigo s = Amalgamar(*c.a, *c.b, m);
        EXPECT_EQ(TamAmalgama(*c.a, *c.b, m), c.tam);
        ASSERT_EQ(s.n, c.tam);
        if (s.n == 0)
            continue;
        const int exacto = Radio(s);
        const int tope = c.ra + c.rb;
        const int perfiles = RadioAmalgama(*c.a, *c.b, m, tope);
        // Within the bound the two agree exactly; above it the profiles say so.
        EXPECT_EQ(std::min(exacto, tope + 1), perfiles) << "i " << c.i << " j " << c.j;
    }
}

TEST(Amalgamas, TheNormOfKnownCodes)
{
    // The repetition code of length 3 has norm 3 at every coordinate; the
    // ternary [4, 2] Hamming code 6 (above 3R + 2 = 5: not normal).
    const Codigo rep3 = Columnas(3, 0, {{0, 0, 0}, {1, 1, 1}});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Norma(rep3, i, 4), 3);
    const Codigo h4 = Hamming4();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Norma(h4, i, 4), 6);
}

TEST(Amalgamas, TheBestSumOfTwoCodesIsFoundAndProven)
{
    // The Hamming code of 7 doubles with the repetition code: 16 columns within
    // 2 of every column of 9 doubles (the sphere bound is 12).
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    const Codigo a = b.Construir(7, 0, 1), c = b.Construir(3, 0, 1);
    Amalgama m;
    std::int64_t tam = 0;
    ASSERT_TRUE(MejorAmalgama(a, 1, c, 1, true, 100, m, tam));
    EXPECT_EQ(tam, 16);
    const Codigo s = Amalgamar(a, c, m);
    EXPECT_EQ(s.d, 9);
    EXPECT_TRUE(Cubre(s, 2));
    // Nothing smaller than what is asked for: none.
    EXPECT_FALSE(MejorAmalgama(a, 1, c, 1, true, 16, m, tam));
}

TEST(Amalgamas, TheLineOfASumReadsBackAndRefusesWhatIsNoSum)
{
    LineaAmalgama l{2, 9, 0, 7, 0, 1, 3, 0, 1, {6, 0, {0, 1}}};
    const std::string s = Escribir(l);
    EXPECT_EQ(s, "2 9 0 : 7 0 1 6 : 3 0 1 0 : 0 1");
    LineaAmalgama x;
    ASSERT_TRUE(Leer(s, x));
    EXPECT_EQ(Escribir(x), s);
    const char* malas[] = {
        "2 9 0 : 7 0 1 6 : 3 0 1 0",         // no renaming
        "2 9 0 : 7 0 1 6 : 3 0 1 0 : 0 0",   // a renaming that is no permutation
        "2 9 0 : 7 0 1 6 : 3 0 1 0 : 0 1 2", // three signs for a double
        "3 9 0 : 7 0 1 6 : 3 0 1 0 : 0 1",   // radii that do not add up
        "2 8 0 : 7 0 1 6 : 3 0 1 0 : 0 1",   // not the sum's cell
        "2 9 0 : 7 0 1 7 : 3 0 1 0 : 0 1",   // a coordinate outside the code
        "2 9 0 : 7 0 1 6x : 3 0 1 0 : 0 1",  // not a number
        "2 8 1 : 7 0 1 6 : 2 2 1 2 : 0 1",   // a double merged with a triple
    };
    for (const char* m : malas)
        EXPECT_FALSE(Leer(m, x)) << m;
}

TEST(Amalgamas, ACodeKeptAsItsColumnsReadsBackAndACutFileIsRefused)
{
    const std::string ruta = std::filesystem::temp_directory_path().string() +
        "/brovena_columnas_" + std::to_string(getpid()) + ".bin";
    Codigo c = Hamming4();
    c.origen = "a test";
    Normalizar(c);
    ASSERT_TRUE(GuardarColumnas(ruta, c, 1));
    Codigo x;
    int r = 0;
    ASSERT_TRUE(LeerColumnas(ruta, x, r));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(x.origen, "a test");
    EXPECT_EQ(x.t, 4);
    EXPECT_EQ(x.v, c.v);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(brovena::LeerArchivo(ruta, bytes));
    // Cut short, one byte more, a count larger than the development.
    for (std::size_t n : {bytes.size() - 1, bytes.size() + 1}) {
        std::vector<std::uint8_t> otro = bytes;
        otro.resize(n, 5);
        ASSERT_TRUE(brovena::GuardarArchivo(ruta, otro));
        EXPECT_FALSE(LeerColumnas(ruta, x, r)) << n;
    }
    ASSERT_TRUE(brovena::GuardarArchivo(ruta, std::string("x\n1 0 4 82\n")));
    EXPECT_FALSE(LeerColumnas(ruta, x, r));
    std::remove(ruta.c_str());
}

namespace {

// The library's 27 columns of 5 triples al 13, made from its known codes.
Codigo CincoTriplesAl13()
{
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    return b.Construir(0, 5, 1);
}

} // namespace

TEST(Amalgamas, ThePartitionedSumWithTheHammingCodeAddsThreeTriplesAndOneToTheRadius)
{
    // 5 triples al 13 (27 columns) split in three classes, each within 2 of
    // every column it has to reach: 81 columns within 2 of every column of 8
    // triples, the published size. A split that leaves a class short is not
    // one: its sum does not cover.
    const Codigo a = CincoTriplesAl13();
    ASSERT_EQ(a.n, 27);
    std::vector<std::uint8_t> clases;
    ASSERT_TRUE(Colorear(a, 2, Companero::Hamming42, 1, 200000, clases));
    const Codigo w = SumaParticion(a, clases);
    EXPECT_EQ(w.t, 8);
    EXPECT_EQ(w.n, 81);
    EXPECT_TRUE(Cubre(w, 2));
    std::vector<std::uint8_t> mal(std::size_t(a.n), 0);
    mal[0] = 1;
    mal[1] = 2;
    EXPECT_FALSE(Cubre(SumaParticion(a, mal), 2));

    // A column of the code needs only its own class, so 6 triples al 13 (73
    // columns) splits too, and gives 219 columns within 2 of every column of
    // 9 triples, the published size.
    const EspacioColumnas e6(0, 6, 1);
    OpcionesCubierta o;
    o.kmax = int(e6.Elementos());
    o.kmin = 73;
    o.trabajo = 20000000;
    for (std::uint32_t i = 0; i < e6.Elementos(); ++i)
        o.inicio.push_back(i);
    const Codigo seis = DeIndices(e6, Cubrir(e6, o).mejor);
    ASSERT_EQ(seis.n, 73);
    ASSERT_TRUE(Cubre(seis, 1));
    ASSERT_TRUE(Colorear(seis, 2, Companero::Hamming42, 1, 200000, clases));
    const Codigo nueve = SumaParticion(seis, clases);
    EXPECT_EQ(nueve.t, 9);
    EXPECT_EQ(nueve.n, 219);
    EXPECT_TRUE(Cubre(nueve, 2));
    ASSERT_TRUE(Colorear(a, 2, Companero::Hamming42, 1, 200000, clases));

    // Its line, and the library taking it.
    const LineaParticion l{2, 0, 8, 1, clases};
    LineaParticion x;
    ASSERT_TRUE(Leer(Escribir(l), x));
    EXPECT_EQ(x.clases, clases);
    for (const char* m : {"2 0 8 : 0 5 1 : 0123", "2 0 8 : 0 4 1 : 012", "3 0 8 : 0 5 1 : 012", "2 0 8 : 0 5 1"})
        EXPECT_FALSE(Leer(m, x)) << m;
    // The line with a number that has something glued to it, in each place.
    const std::string linea = Escribir(l);
    ASSERT_EQ(linea.rfind("2 0 8 : 0 5 1 : ", 0), 0u) << linea;
    for (const auto& [donde, pegado] : {std::pair{1, "x"}, std::pair{5, "x"}, std::pair{11, ","}, std::pair{13, "x"}}) {
        const std::string m = linea.substr(0, std::size_t(donde)) + pegado + linea.substr(std::size_t(donde));
        EXPECT_FALSE(Leer(m, x)) << m;
    }
    Biblioteca c;
    c.BasesConocidas();
    c.Calcular();
    const std::int64_t antes = c.Tam(0, 8, 2);
    ASSERT_GE(antes, 81);
    EXPECT_TRUE(c.PonerParticion(l));
    EXPECT_EQ(c.Tam(0, 8, 2), 81);
    std::string por;
    EXPECT_FALSE(c.PonerParticion(LineaParticion{2, 0, 8, 1, mal}, &por)); // proven, refused
    EXPECT_EQ(por, "does not cover");
    EXPECT_FALSE(c.PonerParticion(LineaParticion{2, 0, 8, 1, {0, 1, 2}}, &por));
    EXPECT_EQ(por, "has 3 classes for 27 columns");
}

TEST(Amalgamas, ThePartitionedSumsWithABinaryPartnerAddDoublesAndOneToTheRadius)
{
    // 5 triples al 13 (27 columns) split in two classes by the same rule: with
    // the repetition code of length 3, 27 columns within 2 of every column of
    // 2 doubles and 5 triples; with the Hamming code [7, 4], 216 of 6 doubles
    // and 5 triples. A line names its partner by its cell.
    const Codigo a = CincoTriplesAl13();
    ASSERT_EQ(a.n, 27);
    std::vector<std::uint8_t> clases;
    ASSERT_TRUE(Colorear(a, 2, Companero::Repeticion3, 1, 200000, clases));
    ASSERT_TRUE(std::all_of(clases.begin(), clases.end(), [](std::uint8_t c) { return c < 2; }));
    struct Caso {
        Companero p;
        int d, n;
    };
    for (const Caso& c : {Caso{Companero::Repeticion3, 2, 27}, Caso{Companero::Hamming74, 6, 216}}) {
        const Codigo w = SumaParticion(a, clases, c.p);
        EXPECT_EQ(w.d, c.d);
        EXPECT_EQ(w.t, 5);
        EXPECT_EQ(w.n, c.n);
        EXPECT_TRUE(Cubre(w, 2)) << c.d;
        // One class alone is not a split: its sum leaves columns out.
        EXPECT_FALSE(Cubre(SumaParticion(a, std::vector<std::uint8_t>(clases.size(), 0), c.p), 2)) << c.d;

        const LineaParticion l{2, c.d, 5, 1, clases, c.p};
        LineaParticion x;
        ASSERT_TRUE(Leer(Escribir(l), x));
        EXPECT_EQ(x.companero, c.p);
        EXPECT_EQ(x.clases, clases);
        std::string m = Escribir(l);
        m.back() = '2'; // a class the partner does not have
        EXPECT_FALSE(Leer(m, x)) << m;
    }
    LineaParticion x;
    EXPECT_FALSE(Leer("2 1 5 : 0 5 1 : 01", x)); // no partner adds one double
    EXPECT_FALSE(Leer("2 2 6 : 0 3 1 : 01", x)); // nor two doubles and three triples
}

TEST(Amalgamas, ThePartitionedSumWithTwoHammingCodesAddsSixTriplesAndTwoToTheRadius)
{
    // 5 triples al 13 (27 columns) in nine classes, rows and columns each a
    // split for one code [4, 2]: 243 columns within 3 of every column of 11
    // triples, the published size. Its line reads back; one radius more is
    // not the sum's cell.
    const Codigo a = CincoTriplesAl13();
    std::vector<std::uint8_t> clases;
    ASSERT_TRUE(Colorear(a, 3, Companero::Hamming42Doble, 1, 200000, clases));
    const Codigo w = SumaParticion(a, clases, Companero::Hamming42Doble);
    EXPECT_EQ(w.t, 11);
    EXPECT_EQ(w.n, 243);
    EXPECT_TRUE(Cubre(w, 3));
    // The rows alone beside one code [4, 2] are the first sum: within 2 of 8 triples.
    std::vector<std::uint8_t> filas;
    for (std::uint8_t c : clases)
        filas.push_back(std::uint8_t(c / 3));
    EXPECT_TRUE(Cubre(SumaParticion(a, filas), 2));

    const LineaParticion l{3, 0, 11, 1, clases, Companero::Hamming42Doble};
    LineaParticion x;
    ASSERT_TRUE(Leer(Escribir(l), x));
    EXPECT_EQ(x.companero, Companero::Hamming42Doble);
    EXPECT_EQ(x.clases, clases);
    EXPECT_FALSE(Leer("2 0 11 : 0 5 1 : 0", x));
}
