// The developed-system bet and its M file.
#include "model/Clasequinielarm.h"

#include "Fixturas.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {
class Manual : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
    }
};

MTApuestas Columnas(int n)
{
    MTApuestas m(n);
    for (int i = 1; i <= n; ++i)
        for (int p = 1; p <= 14; ++p)
            m.PonerSigno(i, char(p), char("abc"[(i * 7 + p) % 3]));
    return m;
}
} // namespace

TEST_F(Manual, SaveAndLoadGiveBackEveryField)
{
    // More columns than the loader reads at a time, the last piece short.
    constexpr int kN = 9000;
    constexpr std::size_t kC = 14 * kN;
    MTApuestas columnas = Columnas(kN);
    columnas.PonerSigno(3, 5, ' ');
    // Every sign on every match, as the columns play them.
    TQuinielaRM::TablaSignosRM tabla = {};
    for (int m = 1; m <= 14; ++m)
        tabla[m][1] = tabla[m][2] = tabla[m][3] = 1;
    tabla[15][3] = 1;
    tabla[16][2] = 1;
    {
        TQuinielaRM q(5, 12, columnas);
        columnas.PonerSigno(1, 1, 'c'); // the bet keeps its own copy
        q.PonerNumApuestas(kN);
        q.PonerTablaSignos(tabla);
        tabla[1][1] = 0; // and of the table
        q.PonerNumDobles(3);
        q.PonerNumTriples(4);
        q.MarcarFiltro(1);
        q.MarcarFiltro(10);
        q.MarcarFiltro(200); // out of range: ignored
        q.PonerDistancia(2);
        q.MarcarAnulaSigno(1, 0);
        q.MarcarAnulaSigno(14, 1);
        q.MarcarReduccion12();
        q.PonerCobertura(9876);
        q.CosteTotal();
        EXPECT_TRUE(q.HayReduccion());
        ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
        EXPECT_EQ(q.TablaSignos()[1][1], 1);
    }
    auto f = entorno.Leer("Dat/T05/Qu0512M01.prq");
    ASSERT_EQ(f.size(), 127 + kC);
    EXPECT_EQ(TomarI32(f, 0), kN);
    EXPECT_EQ(f[4 + 4 * 0 + 1], 1);        // row 1, sign X
    EXPECT_EQ(f[4 + 4 * 14 + 3], 1);       // row 15, home goals M
    EXPECT_EQ(f[68 + 14 * 2 + 4], ' ');    // bet 3, match 5
    EXPECT_EQ(TomarU16(f, 68 + kC), 3);
    EXPECT_EQ(f[72 + kC + 10], 1);
    EXPECT_EQ(f[87 + kC], 2);
    EXPECT_EQ(f[88 + kC + 2], 1);       // match 1, cell 0
    EXPECT_EQ(f[88 + kC + 29], 1);      // match 14, cell 1
    EXPECT_EQ(f[119 + kC], 1);
    EXPECT_FLOAT_EQ(TomarF32(f, 121 + kC), 0.75f * kN);
    EXPECT_EQ(TomarU16(f, 125 + kC), 9876);

    TQuinielaRM l(5, 12, std::uint16_t(1));
    EXPECT_EQ(l.NumApuestas(), kN);
    ASSERT_EQ(l.Apuestas().UltimaFila(), kN);
    for (int i = 1; i <= kN; ++i)
        for (int p = 0; p <= 14; ++p)
            ASSERT_EQ(l.Apuestas().LeerSigno(i, short(p)), p == 0 || (i == 3 && p == 5) ? ' ' : char("abc"[(i * 7 + p) % 3]));
    EXPECT_EQ(l.TablaSignos()[1][1], 1);
    EXPECT_EQ(l.TablaSignos()[16][2], 1);
    EXPECT_EQ(l.TablaSignos()[15][3], 1);
    EXPECT_EQ(l.NumDobles(), 3);
    EXPECT_EQ(l.NumTriples(), 4);
    EXPECT_EQ(l.FiltroAplicado(10), 1);
    EXPECT_EQ(l.FiltroAplicado(2), 0);
    EXPECT_EQ(l.Distancia(), 2);
    EXPECT_EQ(l.AnulaSigno(1, 0), 1);
    EXPECT_EQ(l.AnulaSigno(14, 1), 1);
    EXPECT_EQ(l.AnulaSigno(14, 0), 0);
    EXPECT_EQ(l.Reduccion12(), 1);
    EXPECT_EQ(l.Reduccion11(), 0);
    EXPECT_FLOAT_EQ(l.UltimoCosteTotal(), 0.75f * kN);
    EXPECT_EQ(l.Cobertura(), 9876);
}

// The columns are read and checked a piece at a time: a byte that is no sign
// is found at either end of a column, of a piece and of the whole set.
TEST_F(Manual, AByteThatIsNoSignIsFoundWhereverItStands)
{
    constexpr int kN = 9000; // pieces of 4,096 columns, the last one short
    TQuinielaRM q(5, 12, Columnas(kN));
    q.PonerNumApuestas(kN);
    ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
    const auto sano = entorno.Leer("Dat/T05/Qu0512M01.prq");
    const struct {
        const char* donde;
        int columna, partido;
    } casos[] = {
        {"first byte of the set", 1, 1},         {"last byte of a column", 2, 14},
        {"last byte of a piece", 4096, 14},       {"first byte of a piece", 4097, 1},
        {"first byte of the last column", kN, 1}, {"last byte of the set", kN, 14},
    };
    for (const auto& c : casos)
        for (std::uint8_t malo : {std::uint8_t('a' - 1), std::uint8_t('c' + 1), std::uint8_t(0)}) {
            SCOPED_TRACE(std::string(c.donde) + ", byte " + std::to_string(malo));
            auto b = sano;
            b[68 + 14 * std::size_t(c.columna - 1) + std::size_t(c.partido - 1)] = malo;
            entorno.Escribir("Dat/T05/Qu0512M01.prq", b);
            TQuinielaRM l(5, 12, Columnas(2));
            l.PonerNumApuestas(2);
            l.PonerNumFichero(1);
            EXPECT_FALSE(l.CargarQuinielaRM());
            EXPECT_EQ(l.Apuestas().UltimaFila(), 2) << "the object keeps what it held";
        }
}

// A column reads only with signs its match's row of the table marks, whichever
// signs the row marks; a row that marks none takes any sign.
TEST_F(Manual, AColumnReadsOnlyWithTheSignsItsMatchMarks)
{
    const struct {
        const char* marcas; // of match 5, of "1X2"
    } casos[] = {{"1"}, {"X"}, {"2"}, {"1X"}, {"X2"}, {"12"}, {"1X2"}, {""}};
    for (const auto& c : casos) {
        const std::string marcas = c.marcas;
        for (const char signo : {'1', 'X', '2'}) {
            SCOPED_TRACE("row \"" + marcas + "\", sign " + signo);
            TQuinielaRM::TablaSignosRM tabla = {};
            for (int m = 1; m <= 14; ++m)
                tabla[m][1] = tabla[m][2] = tabla[m][3] = m != 5;
            for (const char s : marcas)
                tabla[5][s == '1' ? 1 : s == 'X' ? 2 : 3] = 1;
            // Column 2 plays the sign, the others one the row marks.
            auto letra = [](char s) { return s == '1' ? 'a' : s == 'X' ? 'b' : 'c'; };
            MTApuestas columnas = Columnas(3);
            for (int f : {1, 3})
                columnas.PonerSigno(f, 5, letra(marcas.empty() ? '1' : marcas[0]));
            columnas.PonerSigno(2, 5, letra(signo));
            TQuinielaRM q(5, 12, columnas);
            q.PonerNumApuestas(3);
            q.PonerTablaSignos(tabla);
            ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
            TQuinielaRM l(5, 12, std::uint16_t(q.NumFicherosM()));
            const bool juega = marcas.empty() || marcas.find(signo) != std::string::npos;
            EXPECT_EQ(l.UltimoError().empty(), juega) << l.UltimoError();
            EXPECT_EQ(l.NumApuestas(), juega ? 3 : 0);
        }
    }
}

// A system of covering errors keeps the column it covers as its table (as
// GuardaR writes the grid's signs): its columns also play, at each match, the
// alternatives its annul marks leave, and no others; without a maximum of
// failures, none.
TEST_F(Manual, ASystemOfCoveringErrorsPlaysTheAlternativesItLeaves)
{
    const struct {
        char base;             // of match 5
        int distancia;         // its maximum of failures
        bool primera, segunda; // its alternatives annulled
        const char* juegan;    // the signs a column may hold there
    } casos[] = {
        {'1', 1, false, false, "1X2"}, {'1', 2, true, false, "12"}, {'1', 1, false, true, "1X"},
        {'1', 1, true, true, "1"},     {'X', 1, true, false, "X2"}, {'X', 1, false, true, "1X"},
        {'2', 1, true, false, "2X"},   {'2', 1, false, true, "12"}, {'1', 0, false, false, "1"},
    };
    auto letra = [](char s) { return s == '1' ? 'a' : s == 'X' ? 'b' : 'c'; };
    for (const auto& c : casos)
        for (const char signo : {'1', 'X', '2'}) {
            SCOPED_TRACE(std::string("base ") + c.base + ", distance " + std::to_string(c.distancia) + ", annulled " +
                         std::to_string(c.primera) + std::to_string(c.segunda) + ", sign " + signo);
            TQuinielaRM::TablaSignosRM tabla = {};
            for (int m = 1; m <= 14; ++m)
                tabla[m][1] = 1;
            tabla[5][1] = 0;
            tabla[5][c.base == '1' ? 1 : c.base == 'X' ? 2 : 3] = 1;
            MTApuestas columnas(2);
            for (int f = 1; f <= 2; ++f)
                for (int m = 1; m <= 14; ++m)
                    columnas.PonerSigno(f, char(m), 'a');
            columnas.PonerSigno(1, 5, letra(c.base));
            columnas.PonerSigno(2, 5, letra(signo));
            TQuinielaRM q(5, 12, columnas);
            q.PonerNumApuestas(2);
            q.PonerTablaSignos(tabla);
            q.PonerDistancia(std::uint8_t(c.distancia));
            if (c.primera)
                q.MarcarAnulaSigno(5, 0);
            if (c.segunda)
                q.MarcarAnulaSigno(5, 1);
            ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
            TQuinielaRM l(5, 12, std::uint16_t(q.NumFicherosM()));
            EXPECT_EQ(l.UltimoError().empty(), std::string(c.juegan).find(signo) != std::string::npos)
                << l.UltimoError();
        }

    // A column failing more matches than the maximum allows, or a table that
    // is no single column, is no cover: the sign off its row does not read.
    const struct {
        const char* caso;
        int distancia, fallos; // of the second column
        bool doble;            // match 9 of the table 1X
        bool lee;
    } mas[] = {
        {"two failures within two", 2, 2, false, true},
        {"three failures over two", 2, 3, false, false},
        {"one failure of a table with a double", 2, 1, true, false},
    };
    for (const auto& c : mas) {
        SCOPED_TRACE(c.caso);
        TQuinielaRM::TablaSignosRM tabla = {};
        for (int m = 1; m <= 14; ++m)
            tabla[m][1] = 1;
        tabla[9][2] = c.doble;
        MTApuestas columnas(2);
        for (int f = 1; f <= 2; ++f)
            for (int m = 1; m <= 14; ++m)
                columnas.PonerSigno(f, char(m), f == 2 && m <= c.fallos ? 'c' : 'a');
        TQuinielaRM q(5, 12, columnas);
        q.PonerNumApuestas(2);
        q.PonerTablaSignos(tabla);
        q.PonerDistancia(std::uint8_t(c.distancia));
        ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
        TQuinielaRM l(5, 12, std::uint16_t(q.NumFicherosM()));
        EXPECT_EQ(l.UltimoError().empty(), c.lee) << l.UltimoError();
    }
}

TEST_F(Manual, EmptySystemAndFlags)
{
    TQuinielaRM q(5, 12, MTApuestas(0));
    EXPECT_FALSE(q.HayReduccion());
    ASSERT_TRUE(q.GuardarQuinielaRM());
    EXPECT_EQ(entorno.Leer("Dat/T05/Qu0512M01.prq").size(), 127u);
    TQuinielaRM l(5, 12, std::uint16_t(1));
    EXPECT_EQ(l.Apuestas().UltimaFila(), 0);

    // More bets announced than columns held: only the columns there are.
    TQuinielaRM c(5, 12, Columnas(2));
    c.PonerNumApuestas(5);
    ASSERT_TRUE(c.GuardarQuinielaRM());
    EXPECT_EQ(entorno.Leer("Dat/T05/Qu0512M02.prq").size(), 127u + 28u);

    // No season folder: nothing is written, the count stays.
    TQuinielaRM sin(9, 1, Columnas(1));
    sin.PonerNumApuestas(1);
    EXPECT_FALSE(sin.GuardarQuinielaRM());
    EXPECT_FALSE(entorno.Existe("Dat/T09"));
    EXPECT_EQ(sin.NumFicherosM(), 0);
}

TEST_F(Manual, ACountThatDoesNotFitTheFileIsRefusedBeforeAllocating)
{
    TQuinielaRM q(5, 12, Columnas(3));
    q.PonerNumApuestas(3);
    q.PonerCobertura(5);
    for (auto [n, tamano] : std::vector<std::pair<std::int32_t, std::size_t>>{
             {0x7FFFFFFF, 169}, {-1, 169}, {4, 169}, {0, 126}}) {
        std::vector<std::uint8_t> b(tamano, 0);
        PonerI32(b, 0, n);
        entorno.Escribir("Dat/T05/Qu0512M01.prq", b);
        q.PonerNumFichero(1);
        EXPECT_FALSE(q.CargarQuinielaRM()) << n;
        EXPECT_EQ(q.NumApuestas(), 3);
        EXPECT_EQ(q.Apuestas().UltimaFila(), 3);
        EXPECT_EQ(q.Cobertura(), 5);
    }
    // Three columns of 'a' in 169 bytes, the sign 1 of every match in the
    // table, two doubles and a triple.
    std::vector<std::uint8_t> b(127 + 14 * 3, 0);
    for (int m = 1; m <= 14; ++m)
        b[4 + 4 * std::size_t(m - 1) + 1] = 1;
    std::fill(b.begin() + 68, b.begin() + 68 + 42, 'a');
    PonerI32(b, 0, 3);
    PonerU16(b, 68 + 42, 2);
    PonerU16(b, 70 + 42, 1);
    entorno.Escribir("Dat/T05/Qu0512M01.prq", b);
    EXPECT_TRUE(q.CargarQuinielaRM());
    EXPECT_EQ(q.NumDobles(), 2);
    EXPECT_EQ(q.Apuestas().LeerSigno(3, 14), 'a');

    // Sized right, but more doubles and triples than matches: refused too.
    PonerI32(b, 0, 2);
    std::fill(b.begin() + 68 + 28, b.end(), 0);
    PonerU16(b, 68 + 28, 9);
    PonerU16(b, 70 + 28, 6);
    entorno.Escribir("Dat/T05/Qu0512M01.prq", b);
    EXPECT_FALSE(q.CargarQuinielaRM());
    EXPECT_EQ(q.Apuestas().UltimaFila(), 3);
    EXPECT_EQ(q.NumDobles(), 2);
}

TEST_F(Manual, TenthFileAndRenumbering)
{
    for (int i = 1; i <= 10; ++i) {
        TQuinielaRM q(5, 12, Columnas(i));
        q.PonerNumApuestas(i);
        ASSERT_TRUE(q.GuardarQuinielaRM());
    }
    EXPECT_EQ(entorno.Leer("Dat/T05/Qu0512M10.prq").size(), 127u + 140u);
    TQuinielaRM b(5, 12, std::uint16_t(1));
    ASSERT_TRUE(b.BorrarQuinielaRM());
    EXPECT_EQ(TomarI32(entorno.Leer("Dat/T05/Qu0512M01.prq"), 0), 2);
    EXPECT_EQ(TomarI32(entorno.Leer("Dat/T05/Qu0512M09.prq"), 0), 10);
    EXPECT_FALSE(entorno.Existe("Dat/T05/Qu0512M10.prq"));
}

// A save killed half way left its hidden temporary in the season folder; the
// next save into that folder removes it (its process has ended), and keeps
// the temporary of a save that still runs.
TEST_F(Manual, ASaveRemovesTheTemporaryOfAKilledSave)
{
    const pid_t hijo = ::fork();
    if (hijo == 0)
        ::_exit(0);
    ::waitpid(hijo, nullptr, 0);
    const std::string muerto = "Dat/T05/.Qu0512M01.prq.tmp" + std::to_string(hijo) + "_0";
    const std::string vivo = "Dat/T05/.Qu0512M01.prq.tmp" + std::to_string(::getppid()) + "_0";
    entorno.Escribir(muerto, std::string(1000, 'x'));
    entorno.Escribir(vivo, std::string(1000, 'y'));
    TQuinielaRM q(5, 12, Columnas(3));
    q.PonerNumApuestas(3);
    ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
    EXPECT_FALSE(entorno.Existe(muerto));
    EXPECT_TRUE(entorno.Existe(vivo));
    EXPECT_TRUE(entorno.Existe("Dat/T05/Qu0512M01.prq"));
}
