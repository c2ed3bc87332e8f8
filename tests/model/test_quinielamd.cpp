#include "model/Clasequinielamd.h"

#include "Fixturas.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include "platform/Archivos.h"

#include <filesystem>
#include <functional>

using namespace brovena;
using namespace brovena::prueba;

namespace {

std::vector<std::uint8_t> Generado(const char* nombre)
{
    std::vector<std::uint8_t> d;
    LeerArchivo(std::string(BROVENA_PROGRAM_DIR) + "/Dat/" + nombre, d);
    return d;
}

// Walks every column of the development of a bet given as the number of signs
// of each match, calling f with the column's sign indexes.
void Desarrollar(const std::vector<int>& signos, const std::function<void(const std::vector<int>&)>& f)
{
    std::vector<int> col(signos.size(), 0);
    while (true) {
        f(col);
        std::size_t i = 0;
        while (i < col.size() && ++col[i] == signos[i])
            col[i++] = 0;
        if (i == col.size())
            return;
    }
}

// Signs per match of a bet with d doubles first, then t triples, then singles.
std::vector<int> Signos(int d, int t)
{
    std::vector<int> signos(14, 1);
    for (int i = 0; i < d + t; ++i)
        signos[i] = i < d ? 2 : 3;
    return signos;
}

class Directa : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
        entorno.CopiarTablas({"ApuestasMD.prq", "PremiosMD.prq"});
    }
    static void Contadores(TQuinielaMD& q, int dobles, int triples)
    {
        while (q.NumDobles() < dobles)
            q.SumarDoble();
        while (q.NumTriples() < triples)
            q.SumarTriple();
    }
};

} // namespace

TEST(TablasMD, BetCountTableMatchesTheDevelopments)
{
    auto t = Generado("ApuestasMD.prq");
    ASSERT_EQ(t.size(), 450u);
    for (int d = 0; d <= 14; ++d)
        for (int tr = 0; d + tr <= 14; ++tr) {
            std::vector<int> signos = Signos(d, tr);
            long columnas = 1;
            for (int s : signos)
                columnas *= s;
            if (columnas > 32767) {
                EXPECT_EQ(TomarU16(t, 30 * d + 2 * tr), 0) << d << "," << tr;
                continue;
            }
            long contadas = 0;
            Desarrollar(signos, [&](const std::vector<int>&) { ++contadas; });
            EXPECT_EQ(TomarU16(t, 30 * d + 2 * tr), contadas) << d << "," << tr;
        }
}

// The prize table against the developments themselves: singles 0..fs-1 and
// doubles 0..fd-1 miss the result; every other match has the result among its
// signs as its first sign; the columns are counted by hits.
TEST(TablasMD, PrizeTableMatchesCountedHitsOfSmallDevelopments)
{
    auto t = Generado("PremiosMD.prq");
    ASSERT_EQ(t.size(), 67500u);
    for (int d = 0; d <= 4; ++d)
        for (int tr = 0; d + tr <= 6; ++tr) {
            std::vector<int> signos = Signos(d, tr);
            for (int fs = 0; fs <= 4; ++fs)
                for (int fd = 0; fd <= std::min(d, 4); ++fd) {
                    int por_aciertos[15] = {};
                    Desarrollar(signos, [&](const std::vector<int>& col) {
                        int aciertos = 0;
                        for (int m = 0; m < 14; ++m) {
                            bool falla = (m < d && m < fd) || (m >= d + tr && m < d + tr + fs);
                            aciertos += !falla && col[m] == 0;
                        }
                        ++por_aciertos[aciertos];
                    });
                    for (int c = 1; c <= 5; ++c)
                        ASSERT_EQ(TomarU16(t, 13500 * fs + 2700 * fd + 180 * d + 12 * tr + 2 * c), por_aciertos[15 - c])
                            << "fs " << fs << " fd " << fd << " d " << d << " t " << tr << " c " << c;
                }
        }
}

// Every entry against a count by hit polynomials: a right single gives one hit,
// a failed single none, a right double one hit or one miss, a failed double two
// misses, a triple one hit or two misses.
TEST(TablasMD, PrizeTableMatchesHitPolynomialsEverywhere)
{
    auto t = Generado("PremiosMD.prq");
    ASSERT_EQ(t.size(), 67500u);
    for (int fs = 0; fs <= 4; ++fs)
        for (int fd = 0; fd <= 4; ++fd)
            for (int d = 0; d <= 14; ++d)
                for (int tr = 0; tr <= 14; ++tr) {
                    if (d + tr > 14 || fd > d || fs > 14 - d - tr)
                        continue;
                    std::vector<long> fallos(15, 0); // columns by number of misses
                    fallos[0] = 1;
                    auto por = [&](long sin_fallo, long con_fallo, int veces) {
                        for (int v = 0; v < veces; ++v)
                            for (int k = 14; k >= 0; --k)
                                fallos[k] = fallos[k] * sin_fallo + (k ? fallos[k - 1] * con_fallo : 0);
                    };
                    por(0, 1, fs);          // failed singles always miss
                    por(0, 2, fd);          // failed doubles miss in both columns
                    por(1, 1, d - fd);      // right doubles
                    por(1, 2, tr);          // triples
                    for (int c = 1; c <= 5; ++c)
                        ASSERT_EQ(TomarU16(t, 13500 * fs + 2700 * fd + 180 * d + 12 * tr + 2 * c), fallos[c - 1])
                            << "fs " << fs << " fd " << fd << " d " << d << " t " << tr << " c " << c;
                }
}

TEST_F(Directa, NumberOfBetsFromTheTableAndWideBeyondIt)
{
    struct Caso {
        int d, t;
        std::int32_t apuestas, entrada; // the table's own entry: 0 where it has none
    } casos[] = {{0, 0, 1, 1},         {7, 0, 128, 128},    {0, 9, 19683, 19683},    {1, 9, 39366, 0},
                 {5, 9, 629856, 0},    {14, 0, 16384, 16384}, {0, 14, 4782969, 0}};
    TQuinielaMD q(5, 12);
    q.CargarApuestasMD();
    for (const auto& c : casos) {
        q.PonerNumFichero(0);
        Contadores(q, c.d, c.t);
        EXPECT_EQ(q.CalcularApuestasMD(), c.apuestas) << c.d << "," << c.t;
        EXPECT_EQ(q.NumApuestas(), c.apuestas);
        EXPECT_EQ(q.EntradaApuestasMD(), c.entrada) << c.d << "," << c.t;
    }
    // 3^14 columns: the cost and its text are right.
    EXPECT_FLOAT_EQ(q.CosteTotal(), 4782969 * 0.75f);
    EXPECT_EQ(TQuiniela::TextoCoste(q.UltimoCosteTotal()), "3.587.226,75");
    // Counters beyond 14 in all (the editor keeps them below) never index out.
    Contadores(q, 14, 14);
    EXPECT_EQ(q.CalcularApuestasMD(), 0);
    q.SumarDoble();
    EXPECT_EQ(q.CalcularApuestasMD(), 0);
}

TEST_F(Directa, MissingOrShortBetCountTableGivesNoBets)
{
    for (bool corto : {false, true}) {
        if (corto)
            entorno.Escribir("Dat/ApuestasMD.prq", std::vector<std::uint8_t>(449, 1));
        else
            std::filesystem::remove(entorno.Ruta("Dat/ApuestasMD.prq"));
        TQuinielaMD q(5, 12);
        q.CargarApuestasMD();
        EXPECT_FALSE(q.TablaApuestasCargada());
        for (int t : {0, 14}) {
            q.PonerNumFichero(0);
            Contadores(q, 0, t);
            EXPECT_EQ(q.CalcularApuestasMD(), 0) << t;
            EXPECT_EQ(q.EntradaApuestasMD(), 0) << t;
        }
    }
}

TEST_F(Directa, PrizeCounting)
{
    TQuinielaMD q(5, 12);
    // A bet without doubles or triples, all right, Pleno right: one Pleno, one 14.
    EXPECT_TRUE(q.CalcularPremiosMD(0, 0, 1));
    EXPECT_EQ(q.PremiosCategoria(0), 1);
    EXPECT_EQ(q.PremiosCategoria(1), 1);
    EXPECT_EQ(q.PremiosCategoria(2), 0);
    // Pleno right but no 14.
    EXPECT_TRUE(q.CalcularPremiosMD(1, 0, 1));
    EXPECT_EQ(q.PremiosCategoria(0), 0);
    EXPECT_EQ(q.PremiosCategoria(1), 0);
    EXPECT_EQ(q.PremiosCategoria(2), 1);
    // 2 doubles, 1 triple, one failed double: columns of 13, 12, 11, 10 hits.
    Contadores(q, 2, 1);
    EXPECT_TRUE(q.CalcularPremiosMD(0, 1, 0));
    const std::uint16_t esperado[6] = {0, 0, 2, 6, 4, 0};
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(q.PremiosCategoria(std::int16_t(c)), esperado[c]) << c;
    // Nothing won.
    EXPECT_FALSE(q.CalcularPremiosMD(4, 1, 1));
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(q.PremiosCategoria(std::int16_t(c)), 0);
    // Arguments out of range give no prize rather than a stray read.
    EXPECT_FALSE(q.CalcularPremiosMD(5, 0, 1));
    EXPECT_FALSE(q.CalcularPremiosMD(0, -1, 1));
    EXPECT_EQ(q.PremiosCategoria(6), 0);

    std::filesystem::remove(entorno.Ruta("Dat/PremiosMD.prq"));
    TQuinielaMD sin_tabla(5, 12);
    EXPECT_FALSE(sin_tabla.CalcularPremiosMD(0, 0, 1));
    EXPECT_EQ(sin_tabla.PremiosCategoria(1), 0);
}

namespace {
// A Directa bet: odd matches 1X, matches 2 and 4 1X2, the other even ones 2;
// Pleno al 15 home 1, away M.
struct BetD {
    std::uint8_t marcas[16][3]; // column 1 of rows 1-15, column 5 of row 15 in [0]
    std::uint8_t pleno_visitante[3];
};
BetD BetDePrueba()
{
    BetD b{};
    for (int m = 1; m <= 14; ++m) {
        b.marcas[m][0] = m % 2 == 1 || m <= 4;
        b.marcas[m][1] = m % 2 == 1 || m <= 4;
        b.marcas[m][2] = m % 2 == 0;
    }
    b.marcas[15][1] = 1; // home class 1
    b.pleno_visitante[0] = b.pleno_visitante[1] = b.pleno_visitante[2] = 0; // away M
    return b;
}
} // namespace

TEST_F(Directa, WritesTheSlotsOfTheLayoutByteForByte)
{
    BetD b = BetDePrueba();
    TQuinielaMD q(5, 12);
    for (int m = 1; m <= 15; ++m)
        q.PonerMarcas(std::int16_t(m), 1, b.marcas[m]);
    q.PonerMarcas(15, 5, b.pleno_visitante);
    Contadores(q, 9, 2); // as the editor would count them; the file just carries them
    q.CalcularPremiosMD(0, 0, 1); // puts 1 in the Pleno count
    ASSERT_EQ(q.PremiosCategoria(0), 1);
    q.CargarApuestasMD();
    q.CalcularApuestasMD();
    q.MarcarElige8(1);
    q.MarcarElige8(14);
    q.PonerNumElige8(0x0203);
    float coste = q.CosteTotal();
    ASSERT_TRUE(q.GuardarQuinielaMD()) << q.UltimoError();

    std::vector<std::uint8_t> e;
    auto col1 = [&](int m, int s) -> std::uint8_t { return s < 3 ? b.marcas[m][s] : 0; }; // column 2 is empty
    for (int m = 1; m <= 15; ++m)
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 4; ++k)
                e.push_back(col1(m, s + k));
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k)
            e.push_back(s + k < 3 ? b.pleno_visitante[s + k] : 0);
    ASSERT_EQ(e.size(), 192u);
    const std::uint8_t contadores[] = {9, 0, 2, 0, /* triples slot: */ 2, 0, 1, 0};
    e.insert(e.end(), contadores, contadores + 8); // the Pleno count rides in the triples slot
    PonerI32(e, 200, 512 * 9);
    PonerF32(e, 204, coste);
    std::uint8_t e8[21] = {};
    e8[1] = e8[14] = 1;
    e8[17] = 0x03;
    for (int i = 0; i <= 14; ++i)
        e.insert(e.end(), e8 + i, e8 + i + 4);
    PonerI32(e, 268, 0x0203);
    EXPECT_EQ(entorno.Leer("Dat/T05/Qu0512D01.prq"), e);
}

TEST_F(Directa, ReadingLaysEachSlotOverTheRecordFromItsField)
{
    // Hand-laid: every slot's trailing bytes differ from what the next slot
    // says, so the last slot covering a byte decides it; the last slot's own
    // (the column after the bet's) are 0, as a save writes them.
    std::vector<std::uint8_t> b(272, 0);
    for (int m = 1; m <= 15; ++m) {
        std::size_t o = 12 * std::size_t(m - 1);
        const std::uint8_t r[12] = {1, 9, 9, 9, /* X */ 0, 8, 8, 8, /* 2 */ std::uint8_t(m < 15), 0, 0, 0};
        std::copy(r, r + 12, b.begin() + std::ptrdiff_t(o));
    }
    const std::uint8_t visit[12] = {0, 1, 1, 1, 1, 2, 2, 2, 0, 0, 0, 0};
    std::copy(visit, visit + 12, b.begin() + 180);
    const std::uint8_t cont[8] = {14, 0, 0xAA, 0xAA, /* triples */ 0, 0, 1, 0};
    std::copy(cont, cont + 8, b.begin() + 192);
    PonerI32(b, 200, 16384); // every match a double 1-2: 2^14 columns
    PonerF32(b, 204, 162.0f);
    for (int i = 0; i <= 14; ++i) {
        // Flags 15 and 16, after the last, belong to no match.
        const std::uint8_t f[4] = {std::uint8_t(i >= 2 && i <= 9), std::uint8_t(i < 14 ? 0x55 : 0),
                                   std::uint8_t(i < 14 ? 0x55 : 0), 0x55};
        std::copy(f, f + 4, b.begin() + 208 + 4 * i);
    }
    PonerI32(b, 268, 256); // the Elige8 of eight doubles
    entorno.Escribir("Dat/T05/Qu0512D01.prq", b);

    TQuinielaMD q(5, 12);
    q.PonerNumFichero(1);
    ASSERT_TRUE(q.CargarQuinielaMD()) << q.UltimoError();
    for (int m = 1; m <= 14; ++m) {
        auto p = q.LeerPartido(std::int16_t(m));
        EXPECT_EQ(p.Marca(1, 0), 1);
        EXPECT_EQ(p.Marca(1, 1), 0);
        EXPECT_EQ(p.Marca(1, 2), 1);
        EXPECT_EQ(p.Marca(2, 0) + p.Marca(2, 1) + p.Marca(2, 2), 0) << "column 2 as the last slot leaves it";
        EXPECT_EQ(p.Marca(3, 0), 0) << "beyond every slot";
        EXPECT_EQ(p.NombreLocal(), "Local" + std::to_string(m));
    }
    auto pleno = q.LeerPartido(15);
    EXPECT_EQ(pleno.Marca(1, 0), 1);
    EXPECT_EQ(pleno.Marca(1, 1), 0);
    EXPECT_EQ(pleno.Marca(1, 2), 0);
    EXPECT_EQ(pleno.Marca(5, 0), 0);
    EXPECT_EQ(pleno.Marca(5, 1), 1);
    EXPECT_EQ(pleno.Marca(5, 2), 0);
    EXPECT_EQ(q.NumDobles(), 14);
    EXPECT_EQ(q.NumTriples(), 0);
    EXPECT_EQ(q.PremiosCategoria(0), 1) << "the Pleno count comes from the triples slot";
    EXPECT_EQ(q.NumApuestas(), 16384);
    EXPECT_FLOAT_EQ(q.UltimoCosteTotal(), 162.0f);
    EXPECT_EQ(q.PartidoElige8(2), 1);
    EXPECT_EQ(q.PartidoElige8(9), 1);
    EXPECT_EQ(q.PartidoElige8(10), 0);
    EXPECT_EQ(q.NumElige8(), 256);
}

TEST_F(Directa, ShortOrInconsistentFileLeavesTheObjectUnchanged)
{
    // Seven doubles 1X and seven triples.
    std::vector<std::uint8_t> sano(272, 0);
    for (int m = 1; m <= 14; ++m)
        for (int s = 0; s < (m <= 7 ? 2 : 3); ++s)
            sano[std::size_t(12 * (m - 1) + 4 * s)] = 1;
    PonerU16(sano, 192, 7);
    PonerU16(sano, 194, 7);
    PonerU16(sano, 196, 7);
    PonerI32(sano, 200, 128 * 2187);
    auto corto = sano;
    corto.resize(271);
    auto quince = sano;
    PonerU16(quince, 196, 8); // 7 doubles + 8 triples
    auto enorme = sano;
    PonerU16(enorme, 192, 0xFFFF);
    for (const auto& f : {corto, quince, enorme}) {
        entorno.Escribir("Dat/T05/Qu0512D01.prq", f);
        TQuinielaMD q(5, 12);
        q.PonerNumFichero(1);
        Contadores(q, 1, 2);
        EXPECT_FALSE(q.CargarQuinielaMD());
        EXPECT_FALSE(q.UltimoError().empty());
        EXPECT_EQ(q.NumDobles(), 1);
        EXPECT_EQ(q.NumTriples(), 2);
    }
    entorno.Escribir("Dat/T05/Qu0512D01.prq", sano);
    TQuinielaMD q(5, 12);
    q.PonerNumFichero(1);
    EXPECT_TRUE(q.CargarQuinielaMD());
    EXPECT_EQ(q.NumDobles() + q.NumTriples(), 14);
}

// The number of bets must be the full development of the signs, and the
// Elige8 count that of its eight matches: any other makes the file
// unreadable, the object unchanged.
TEST_F(Directa, CountsTheSignsCannotGiveMakeTheFileUnreadable)
{
    {
        TQuinielaMD q(5, 12);
        const std::uint8_t doble[3] = {1, 1, 0}, triple[3] = {1, 1, 1}, uno[3] = {1, 0, 0};
        for (int m = 1; m <= 14; ++m)
            q.PonerMarcas(std::int16_t(m), 1, m <= 2 ? doble : m == 3 ? triple : uno);
        Contadores(q, 2, 1);
        q.CargarApuestasMD();
        ASSERT_EQ(q.CalcularApuestasMD(), 12);
        for (int m = 1; m <= 8; ++m)
            q.MarcarElige8(std::int16_t(m));
        q.PonerNumElige8(12);
        ASSERT_TRUE(q.GuardarQuinielaMD());
    }
    const std::vector<std::uint8_t> sana = entorno.Leer("Dat/T05/Qu0512D01.prq");
    struct Caso {
        std::size_t desplazamiento;
        std::int32_t valor;
    } casos[] = {{200, 11}, {200, 13}, {200, -1}, {200, 2147483647}, {268, 0},
                 {268, 11}, {268, 6561}, {268, -1}, {268, 2147483647}};
    for (const auto& c : casos) {
        auto b = sana;
        PonerI32(b, c.desplazamiento, c.valor);
        entorno.Escribir("Dat/T05/Qu0512D01.prq", b);
        TQuinielaMD q(5, 12);
        q.PonerNumFichero(1);
        EXPECT_FALSE(q.CargarQuinielaMD()) << c.desplazamiento << " " << c.valor;
        EXPECT_NE(q.UltimoError().find("Qu0512D01.prq"), std::string::npos);
        EXPECT_EQ(q.NumApuestas(), 0);
        EXPECT_EQ(q.NumDobles(), 0);
        EXPECT_EQ(q.NumElige8(), 0);
    }
    entorno.Escribir("Dat/T05/Qu0512D01.prq", sana);
    TQuinielaMD q(5, 12);
    q.PonerNumFichero(1);
    ASSERT_TRUE(q.CargarQuinielaMD()) << q.UltimoError();
    EXPECT_EQ(q.NumApuestas(), 12);
    EXPECT_EQ(q.NumElige8(), 12);
}

TEST_F(Directa, SaveLoadAndDeleteFollowTheirOwnLetter)
{
    entorno.Escribir("Dat/T05/Qu0512S01.prq", std::vector<std::uint8_t>(1440, 0));
    for (int n = 1; n <= 3; ++n) {
        TQuinielaMD q(5, 12);
        // n doubles: matches 1 to n with 1X, the others 1.
        Contadores(q, n, 0);
        const std::uint8_t uno_x[3] = {1, 1, 0}, uno[3] = {1, 0, 0};
        for (int m = 1; m <= 14; ++m)
            q.PonerMarcas(std::int16_t(m), 1, m <= n ? uno_x : uno);
        q.CargarApuestasMD();
        q.CalcularApuestasMD();
        ASSERT_TRUE(q.GuardarQuinielaMD());
        EXPECT_EQ(q.NumFicheroGuardado(), n);
        EXPECT_EQ(q.NumFicherosD(), n);
        EXPECT_EQ(q.NumFicherosS(), 1);
    }
    EXPECT_EQ(entorno.Leer("Dat/T05/Qu0512D03.prq").size(), 272u);
    TQuinielaMD q(5, 12);
    q.PonerNumFichero(1);
    ASSERT_TRUE(q.BorrarQuinielaMD());
    EXPECT_FALSE(entorno.Existe("Dat/T05/Qu0512D03.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/T05/Qu0512S01.prq"));
    for (int n = 1; n <= 2; ++n) {
        Contadores(q, 5, 5);
        q.PonerNumFichero(std::uint16_t(n));
        EXPECT_EQ(q.NumDobles(), 0) << "choosing a file clears the counters";
        ASSERT_TRUE(q.CargarQuinielaMD());
        EXPECT_EQ(q.NumDobles(), n + 1);
        EXPECT_EQ(q.LeerPartido(std::int16_t(n + 1)).Marca(1, 1), 1);
    }
}
