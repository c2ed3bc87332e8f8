/*
 * Checks how TBDQuinielas reads, rejects and stores the results base of a season, on files written
 * byte by byte into a test folder. Base and Virtuales build the bytes and Poner puts them at the
 * path of season 7; each base is written before the object that is to read it is made. The reading
 * tests compare single positions, while the storing tests read the whole file back and compare it
 * with expected bytes.
 */
#include "model/Clasebdquinielas.h"

#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace brovena::prueba;

namespace {

// A results base laid out byte by byte: last matchday L, then per matchday the
// league flag and positions 1-16, then (optionally) the 17 virtual flags.
// Matchday j: league flag j % 2; results "abc" cycling from position j % 3;
// Pleno al 15 '0' + j % 4 and 'M' as '3'.
std::vector<std::uint8_t> Base(int ultima)
{
    std::vector<std::uint8_t> b{std::uint8_t(ultima)};
    // A matchday takes 17 bytes, so Base(3) is 1 + 3 * 17 = 52 bytes long. Adding j shifts the
    // letters by one per matchday, so a read from the neighbouring record shows: position 1 is 'c'
    // in matchday 1 and 'a' in matchday 2.
    for (int j = 1; j <= ultima; ++j) {
        b.push_back(std::uint8_t(j % 2));
        for (int p = 1; p <= 14; ++p)
            b.push_back(std::uint8_t('a' + (p + j) % 3));
        b.push_back(std::uint8_t('0' + j % 4));
        b.push_back('3');
    }
    return b;
}

std::vector<std::uint8_t> Virtuales()
{
    std::vector<std::uint8_t> v(17, 0);
    // Index 16 is the last of the 17, so a reader that stops one flag early fails.
    v[3] = v[16] = 1;
    return v;
}

class BDQuinielas : public ConEntorno {
protected:
    void Poner(const std::vector<std::uint8_t>& b) { entorno.Escribir("Dat/T07/BDQui07.prq", b); }
};

} // namespace

TEST_F(BDQuinielas, ReadsTheHandLaidBase)
{
    auto b = Base(3);
    auto v = Virtuales();
    b.insert(b.end(), v.begin(), v.end());
    Poner(b);
    TBDQuinielas bd(7, 2);
    EXPECT_TRUE(bd.Existe());
    EXPECT_EQ(bd.Ruta(), entorno.Ruta("Dat/T07/BDQui07.prq"));
    EXPECT_EQ(bd.UltimaJornada(), 3);
    // The flag byte of matchday 2 is 0, unlike the 1 given for a matchday without a record, so
    // this shows that the byte was read.
    EXPECT_EQ(bd.EsDeLiga(), 0);
    EXPECT_TRUE(bd.HayResultados());
    // Position 0 of the record is the league flag; Resultado answers 'n' there instead of giving
    // that byte.
    EXPECT_EQ(bd.Resultado(0), 'n');
    EXPECT_EQ(bd.Resultado(1), 'a');
    EXPECT_EQ(bd.Resultado(2), 'b');
    EXPECT_EQ(bd.Resultado(14), 'a' + 16 % 3);
    EXPECT_EQ(bd.Resultado(15), '2');
    EXPECT_EQ(bd.Resultado(16), '3');
    EXPECT_EQ(bd.ResultadoVirtual(3), 1);
    EXPECT_EQ(bd.ResultadoVirtual(16), 1);
    EXPECT_EQ(bd.ResultadoVirtual(4), 0);
    bd.PonerJornada(3);
    EXPECT_EQ(bd.EsDeLiga(), 1);
    EXPECT_EQ(bd.Resultado(15), '3');
    bd.PonerJornada(4); // not in the file
    EXPECT_FALSE(bd.HayResultados());
    EXPECT_EQ(bd.Resultado(1), 'n');
    EXPECT_EQ(bd.EsDeLiga(), 1);
    bd.PonerJornada(250); // beyond the tables: defaults, never a stray read
    EXPECT_EQ(bd.Resultado(1), 'n');
    EXPECT_EQ(bd.EsDeLiga(), 1);
    EXPECT_EQ(bd.Resultado(-1), 'n');
    EXPECT_EQ(bd.ResultadoVirtual(17), 0);
}

TEST_F(BDQuinielas, VirtualFlagsOnlyWhenAllSeventeenAreThere)
{
    auto v = Virtuales();
    struct Caso {
        std::size_t extra;
        bool leidos;
    } casos[] = {{0, false}, {10, false}, {17, true}, {20, true}};
    // Ten extra bytes include flag 3, which is set, yet a partial block is ignored as a whole.
    // With 20, the first 17 are the flags and the three 9s after them change nothing.
    for (const auto& c : casos) {
        auto b = Base(2);
        for (std::size_t i = 0; i < c.extra; ++i)
            b.push_back(i < 17 ? v[i] : 9);
        Poner(b);
        TBDQuinielas bd(7, 2);
        EXPECT_EQ(bd.UltimaJornada(), 2) << c.extra;
        EXPECT_EQ(bd.ResultadoVirtual(3), c.leidos ? 1 : 0) << c.extra;
        EXPECT_EQ(bd.Resultado(15), '2') << c.extra;
    }
}

TEST_F(BDQuinielas, MissingShortOrInconsistentBaseIsEmpty)
{
    auto cortada = Base(3);
    // The count of 3 asks for 52 bytes and 47 are left.
    cortada.resize(cortada.size() - 5);
    auto grande = Base(99);
    // The count says 100 over the bytes of 99 matchdays: 1684 are there and 1701 would be needed.
    grande[0] = 100;
    auto negativa = Base(2);
    // 0xC8 is 200 as an unsigned byte and -56 as a signed one; neither agrees with the two
    // matchdays that follow.
    negativa[0] = 0xC8;
    for (const auto* b : {&cortada, &grande, &negativa, static_cast<std::vector<std::uint8_t>*>(nullptr)}) {
        std::filesystem::remove(entorno.Ruta("Dat/T07/BDQui07.prq"));
        if (b)
            Poner(*b);
        TBDQuinielas bd(7, 1);
        // Existe tells only that the file is there: a rejected base exists and still reads as
        // empty.
        EXPECT_EQ(bd.Existe(), b != nullptr);
        EXPECT_EQ(bd.UltimaJornada(), 0);
        EXPECT_FALSE(bd.HayResultados());
        EXPECT_EQ(bd.Resultado(1), 'n');
        EXPECT_EQ(bd.EsDeLiga(), 1);
    }
    // The name is exact: another case is not the base.
    entorno.Escribir("Dat/T07/bdqui07.prq", Base(1));
    EXPECT_FALSE(TBDQuinielas(7).Existe());
    EXPECT_EQ(TBDQuinielas(7, 1).UltimaJornada(), 0);
}

TEST_F(BDQuinielas, PlenoAloneCountsAsResults)
{
    std::vector<std::uint8_t> b{1, 1};
    b.insert(b.end(), 14, 'n');
    b.push_back('2');
    b.push_back('n');
    Poner(b);
    EXPECT_TRUE(TBDQuinielas(7, 1).HayResultados());
}

TEST_F(BDQuinielas, TypedResultsAreStoredAlsoAfterTheLastMatchday)
{
    Poner(Base(2));
    char typed[17];
    std::memset(typed, 'b', sizeof typed);
    typed[0] = 'x'; // position 0 is ignored
    typed[15] = '1';
    typed[16] = '3';
    {
        // The block ends this object before the file is compared, so the bytes checked below are
        // those it left on disk.
        TBDQuinielas bd(7, 5);
        ASSERT_TRUE(bd.PonerResultados(typed)) << bd.UltimoError();
        EXPECT_EQ(bd.UltimaJornada(), 5);
    }
    // Byte by byte: matchdays 1-2 as they were, 3-4 empty, 5 typed, 17 zero flags.
    auto esperado = Base(2);
    esperado[0] = 5;
    for (int j = 3; j <= 4; ++j) {
        esperado.push_back(1);
        esperado.insert(esperado.end(), 16, 'n');
    }
    esperado.push_back(1);
    esperado.insert(esperado.end(), typed + 1, typed + 17);
    // Base(2) carried no virtual flags; storing adds them as zeros, which makes 1 + 5 * 17 + 17 =
    // 103 bytes.
    esperado.insert(esperado.end(), 17, 0);
    EXPECT_EQ(entorno.Leer("Dat/T07/BDQui07.prq"), esperado);

    TBDQuinielas otra(7, 5);
    EXPECT_EQ(otra.UltimaJornada(), 5);
    EXPECT_EQ(otra.Resultado(0), 'n');
    EXPECT_EQ(otra.Resultado(7), 'b');
    EXPECT_EQ(otra.Resultado(16), '3');
    otra.PonerJornada(4);
    EXPECT_FALSE(otra.HayResultados());
    otra.PonerJornada(1);
    EXPECT_EQ(otra.Resultado(2), 'a' + 3 % 3);

    // An earlier matchday is replaced in place.
    TBDQuinielas tercera(7, 1);
    // Storing into matchday 1 must not lower the last matchday, which stays 5 below.
    ASSERT_TRUE(tercera.PonerResultados(typed));
    EXPECT_EQ(TBDQuinielas(7, 1).Resultado(1), 'b');
    EXPECT_EQ(TBDQuinielas(7).UltimaJornada(), 5);
}

TEST_F(BDQuinielas, ResultsThatCannotBeStoredAreReported)
{
    char typed[17];
    std::memset(typed, 'a', sizeof typed);
    TBDQuinielas sin_carpeta(8, 3); // no folder T08: nothing is written
    EXPECT_FALSE(sin_carpeta.PonerResultados(typed));
    EXPECT_FALSE(sin_carpeta.UltimoError().empty());
    EXPECT_FALSE(entorno.Existe("Dat/T08/BDQui08.prq"));

    Poner(Base(2));
    auto antes = entorno.Leer("Dat/T07/BDQui07.prq");
    // 0 and 100 lie just outside the storable range of 1 to 99, and a refusal leaves the file byte
    // for byte as it was.
    for (int j : {0, 100}) {
        TBDQuinielas bd(7, std::uint8_t(j));
        EXPECT_FALSE(bd.PonerResultados(typed)) << j;
    }
    EXPECT_EQ(entorno.Leer("Dat/T07/BDQui07.prq"), antes);
    TBDQuinielas bd(7, 99);
    EXPECT_TRUE(bd.PonerResultados(typed));
    EXPECT_EQ(TBDQuinielas(7).UltimaJornada(), 99);
}
