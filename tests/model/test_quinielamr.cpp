// The official reduced bet: which systems a bet can form, its bet count, its
// prizes against a brute-force development, and the R file.
#include "model/Clasequinielamr.h"

#include "Fixturas.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// A bet written as 14 sign sets ("1", "1X", "X2", "1X2", ...) and the matches in
// the reduction; the editor's counters are kept as the editor keeps them.
void Preparar(TQuinielaMR& q, const std::vector<std::string>& signos, const std::vector<int>& en_reduccion)
{
    for (int m = 1; m <= 14; ++m)
        MarcarSignos(q, m, signos[std::size_t(m - 1)]);
    for (int m : en_reduccion) {
        q.MarcarPartidoReduccion(std::int16_t(m));
        const std::string& s = signos[std::size_t(m - 1)];
        if (s.size() == 2)
            q.SumarDobleReduccion();
        if (s.size() == 3)
            q.SumarTripleReduccion();
    }
}

std::vector<std::string> Signos(int dobles, int triples)
{
    std::vector<std::string> s(14, "1");
    int m = 0;
    for (int i = 0; i < dobles; ++i)
        s[std::size_t(m++)] = i % 3 == 0 ? "1X" : i % 3 == 1 ? "12" : "X2";
    for (int i = 0; i < triples; ++i)
        s[std::size_t(m++)] = "1X2";
    return s;
}

std::vector<int> Primeros(int n, int desde = 1)
{
    std::vector<int> r;
    for (int i = 0; i < n; ++i)
        r.push_back(desde + i);
    return r;
}

// A bet whose matches in the reduction form an official system, recognised as
// the editor recognises it, with the system's columns loaded.
bool Identificar(TQuinielaMR& q, const std::vector<std::string>& signos, const std::vector<int>& en_reduccion)
{
    q.CargarApuestasMR();
    Preparar(q, signos, en_reduccion);
    std::int8_t md, mt;
    q.ReduccionesPosibles(md, mt);
    q.CargarPronosticosMR();
    return q.IdentificarReduccion();
}

class Reducida : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
        entorno.CopiarTablas({"ApuestasMR.prq", "PronosticosMR.prq", "PremiosMD.prq"});
    }
};

} // namespace

TEST_F(Reducida, RecognisesTheSystemsAndCountsTheirBets)
{
    struct Caso {
        int D, T;
        std::vector<int> reduccion;
        std::string posibles; // availability of systems 1-6
        int clase, mayor_dobles, mayor_triples, codigo, apuestas;
    };
    const std::vector<Caso> casos = {
        {11, 0, {}, "010001", 2, 11, 0, 0, 0},
        {11, 0, Primeros(11), "000001", 2, 11, 0, 6, 132},
        {9, 1, Primeros(7), "010000", 2, 7, 0, 2, 16 * 4 * 3},
        {3, 3, Primeros(6), "001000", 5, 3, 3, 3, 24},
        {6, 2, {}, "000100", 5, 6, 2, 0, 0},
        {0, 8, {}, "100010", 3, 0, 8, 0, 0},
        {0, 8, Primeros(8), "000010", 3, 0, 8, 5, 81},
        {8, 0, Primeros(8), "000000", 0, 7, 0, 0, 0},
        {1, 5, Primeros(4, 2), "100000", 3, 0, 4, 1, 9 * 2 * 3},
        {6, 3, {1, 2, 3, 4, 5, 6, 7, 8}, "000100", 5, 6, 3, 4, 64 * 3},
        {0, 0, {}, "000000", 0, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.D) + " doubles, " + std::to_string(c.T) + " triples, " +
                     std::to_string(c.reduccion.size()) + " in the reduction");
        TQuinielaMR q(5, 12);
        q.CargarApuestasMR();
        Preparar(q, Signos(c.D, c.T), c.reduccion);
        std::int8_t md = -1, mt = -1;
        EXPECT_EQ(q.ReduccionesPosibles(md, mt), c.clase);
        EXPECT_EQ(md, c.mayor_dobles);
        EXPECT_EQ(mt, c.mayor_triples);
        std::string posibles;
        for (int k = 0; k < 6; ++k)
            posibles += q.ReduccionPosible(std::int16_t(k)) ? '1' : '0';
        EXPECT_EQ(q.IdentificarReduccion(), c.codigo != 0);
        EXPECT_EQ(posibles, c.posibles);
        EXPECT_EQ(q.NumReduccion(), c.codigo);
        EXPECT_EQ(q.NumApuestas(), c.apuestas);
        EXPECT_EQ(q.CalcularApuestasMR(), c.apuestas);
    }
}

TEST_F(Reducida, MissingTableFormsNothing)
{
    std::filesystem::remove(entorno.Ruta("Dat/ApuestasMR.prq"));
    TQuinielaMR q(5, 12);
    q.CargarApuestasMR();
    Preparar(q, Signos(11, 0), Primeros(11));
    std::int8_t md, mt;
    EXPECT_EQ(q.ReduccionesPosibles(md, mt), 0);
    EXPECT_FALSE(q.IdentificarReduccion());
    EXPECT_EQ(q.CalcularApuestasMR(), 0);
    char res[15] = {};
    EXPECT_FALSE(q.CalcularPremiosMR(res, 0, 0, 3, 1));
}

TEST_F(Reducida, ShortTablesAreNoTables)
{
    // The shipped tables first, then tables cut short: what was loaded stays
    // whole, so system 6 keeps its 132 bets and its columns.
    TQuinielaMR q(5, 12);
    ASSERT_TRUE(Identificar(q, Signos(11, 0), Primeros(11)));
    const std::string columna = q.ColumnaPronosticos(326);
    for (const char* tabla : {"Dat/ApuestasMR.prq", "Dat/PronosticosMR.prq"}) {
        std::vector<std::uint8_t> b = entorno.Leer(tabla);
        b.resize(b.size() - 2);
        entorno.Escribir(tabla, b);
    }
    q.CargarApuestasMR();
    q.CargarPronosticosMR();
    EXPECT_EQ(q.TablaApuestasMR(5, 11, 0), 132);
    EXPECT_EQ(q.CalcularApuestasMR(), 132);
    EXPECT_EQ(q.ColumnaPronosticos(326), columna);

    // A fresh bet with only the short tables forms nothing.
    TQuinielaMR nueva(5, 12);
    EXPECT_FALSE(Identificar(nueva, Signos(11, 0), Primeros(11)));
    EXPECT_EQ(nueva.TablaApuestasMR(0, 0, 4), 0);
    EXPECT_EQ(nueva.ColumnaPronosticos(1), std::string(23, '0'));
}

TEST_F(Reducida, ACountBeyondThirtyTwoBitsIsNoCount)
{
    // A damaged table with an entry for system 2 at no doubles and no triples:
    // the base cell goes down there, and 32,767 * 2^7 * 3^7 does not fit.
    std::vector<std::uint8_t> b = entorno.Leer("Dat/ApuestasMR.prq");
    PonerU16(b, 450, 32767);
    entorno.Escribir("Dat/ApuestasMR.prq", b);
    TQuinielaMR q(5, 12);
    ASSERT_TRUE(Identificar(q, Signos(7, 7), Primeros(7)));
    EXPECT_EQ(q.NumReduccion(), 2);
    EXPECT_EQ(q.CalcularApuestasMR(), 0);
    EXPECT_EQ(q.NumApuestas(), 0);
}

TEST_F(Reducida, ColumnsAsText)
{
    TQuinielaMR q(5, 12);
    EXPECT_EQ(q.ColumnaPronosticos(1), std::string(23, '0')) << "all 0 until loaded";
    q.CargarPronosticosMR();
    const std::string c = q.ColumnaPronosticos(195);
    ASSERT_EQ(c.size(), 23u);
    for (int r = 1; r <= 23; ++r) {
        char x = c[std::size_t(r - 1)];
        if (r <= 11)
            EXPECT_TRUE(x == '1' || x == 'X') << r;
        else
            EXPECT_EQ(x, '0') << r;
    }
}

// Every system, every result of its matches, with the other matches right or
// partly wrong: the prize counts equal those of the columns actually played
// (each system column developed over the doubles and triples outside it).
TEST_F(Reducida, PrizesEqualTheDevelopedColumnsForEveryResult)
{
    struct Caso {
        int D, T;
        std::vector<int> reduccion;
    };
    // Systems 1-6, each with something outside the reduction.
    const std::vector<Caso> casos = {
        {1, 4, {2, 3, 4, 5}},          {8, 0, Primeros(7)},          {4, 3, {1, 2, 3, 5, 6, 7}},
        {6, 3, Primeros(8)},           {0, 8, Primeros(8)},          {11, 0, Primeros(11)},
    };
    std::mt19937 azar(7);
    const char letras[3] = {'a', 'b', 'c'};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.D) + "/" + std::to_string(c.T));
        auto signos = Signos(c.D, c.T);
        TQuinielaMR q(5, 12);
        ASSERT_TRUE(Identificar(q, signos, c.reduccion));
        const auto& s = TQuinielaMR::kSistemas[q.NumReduccion() - 1];

        std::vector<int> dentro = c.reduccion, fuera;
        for (int m = 1; m <= 14; ++m)
            if (std::find(dentro.begin(), dentro.end(), m) == dentro.end())
                fuera.push_back(m);
        for (int prueba = 0; prueba < 300; ++prueba) {
            char res[15] = {};
            for (int m = 1; m <= 14; ++m)
                res[m] = letras[azar() % 3];
            // Mostly right outside, so that prizes are won.
            for (int m : fuera)
                if (azar() % 4 != 0)
                    res[m] = signos[std::size_t(m - 1)][0] == '1' ? 'a' : signos[std::size_t(m - 1)][0] == 'X' ? 'b' : 'c';
            auto cubre = [&](int m) {
                const char sg = res[m] == 'a' ? '1' : res[m] == 'b' ? 'X' : '2';
                return signos[std::size_t(m - 1)].find(sg) != std::string::npos;
            };
            int fs = 0, fd = 0, aciertos_fuera = 0;
            for (int m : fuera) {
                if (cubre(m))
                    ++aciertos_fuera;
                else if (signos[std::size_t(m - 1)].size() == 1)
                    ++fs;
                else
                    ++fd;
            }
            // Brute force: columns by hits.
            long esperado[6] = {};
            for (int col = s.primera_columna; col < s.primera_columna + s.columnas; ++col) {
                const std::string texto = q.ColumnaPronosticos(std::int16_t(col));
                int h = 0, id = 0, it = 0;
                for (int m : dentro) {
                    const std::string& sg = signos[std::size_t(m - 1)];
                    char x;
                    if (sg.size() == 2) {
                        char codigo = texto[std::size_t(s.primera_fila_dobles + id++ - 1)];
                        x = codigo == '1' ? sg[0] : sg[1];
                    } else {
                        x = texto[std::size_t(11 + ++it - 1)];
                    }
                    h += x == (res[m] == 'a' ? '1' : res[m] == 'b' ? 'X' : '2');
                }
                // Develop the outside matches: count of sub-columns by outside hits.
                std::vector<long> por(15, 0);
                por[0] = 1;
                for (int m : fuera) {
                    std::vector<long> nueva(15, 0);
                    for (char sg : signos[std::size_t(m - 1)]) {
                        bool bien = sg == (res[m] == 'a' ? '1' : res[m] == 'b' ? 'X' : '2');
                        for (int k = 0; k + bien < 15; ++k)
                            nueva[std::size_t(k + bien)] += por[std::size_t(k)];
                    }
                    por = nueva;
                }
                for (int k = 0; h + k <= 14; ++k) // no column has more than 14 hits
                    if (h + k >= 10)
                        esperado[14 - (h + k) + 1] += por[std::size_t(k)];
            }
            q.CalcularPremiosMR(res, std::int16_t(fs), std::int16_t(fd), std::int16_t(aciertos_fuera), 0);
            for (int cat = 1; cat <= 5; ++cat)
                ASSERT_EQ(q.PremiosCategoria(std::int16_t(cat)), esperado[cat]) << "category " << cat;
        }
    }
}

TEST_F(Reducida, ColumnsWithoutAHitInsideStillCount)
{
    // System 1 with all ten other matches right: a column that misses all four
    // triples still has 10 hits.
    TQuinielaMR q(5, 12);
    ASSERT_TRUE(Identificar(q, Signos(0, 4), Primeros(4)));
    // Results the opposite of column 2 on every triple ('1'->'X', 'X'->'2', '2'->'1').
    const std::string col = q.ColumnaPronosticos(2);
    char res[15] = {};
    for (int m = 1; m <= 14; ++m)
        res[m] = 'a';
    for (int i = 0; i < 4; ++i) {
        char x = col[std::size_t(11 + i)];
        res[1 + i] = x == '1' ? 'b' : x == 'X' ? 'c' : 'a';
    }
    EXPECT_TRUE(q.CalcularPremiosMR(res, 0, 0, 10, 0));
    int total = 0;
    for (int cat = 1; cat <= 5; ++cat)
        total += q.PremiosCategoria(std::int16_t(cat));
    EXPECT_EQ(total, 9) << "each of the nine columns has at least 10 hits";
}

TEST_F(Reducida, PrizesOfSystem6WithThreeSinglesRight)
{
    TQuinielaMR q(5, 12);
    auto signos = Signos(11, 0);
    ASSERT_TRUE(Identificar(q, signos, Primeros(11)));
    // The results are column 195 exactly: it has 11 hits inside.
    const std::string col = q.ColumnaPronosticos(195);
    char res[15] = {};
    for (int m = 1; m <= 14; ++m) {
        const std::string& sg = signos[std::size_t(m - 1)];
        char x = m <= 11 ? (col[std::size_t(m - 1)] == '1' ? sg[0] : sg[1]) : '1';
        res[m] = x == '1' ? 'a' : x == 'X' ? 'b' : 'c';
    }
    EXPECT_TRUE(q.CalcularPremiosMR(res, 0, 0, 3, 1));
    EXPECT_EQ(q.PremiosCategoria(1), 1);
    EXPECT_EQ(q.PremiosCategoria(0), 1) << "Pleno al 15 right with a 14";
    q.CalcularPremiosMR(res, 0, 0, 3, 0);
    EXPECT_EQ(q.PremiosCategoria(0), 0);
}

TEST_F(Reducida, RFileLayoutAndReload)
{
    {
        TQuinielaMR q(5, 12);
        ASSERT_TRUE(Identificar(q, Signos(9, 1), Primeros(7)));
        q.CosteTotal();
        ASSERT_TRUE(q.GuardarQuinielaMR()) << q.UltimoError();
    }
    auto f = entorno.Leer("Dat/T05/Qu0512R01.prq");
    ASSERT_EQ(f.size(), 280u);
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 200, f.begin() + 204), (std::vector<std::uint8_t>{0, 1, 1, 1}));
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 228, f.begin() + 232), (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 256, f.begin() + 260), (std::vector<std::uint8_t>{0, 0, 0, 7}));
    EXPECT_EQ(TomarU16(f, 260), 7);
    EXPECT_EQ(TomarU16(f, 262), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 264, f.begin() + 272), (std::vector<std::uint8_t>{0, 0, 2, 0, 2, 0, 0, 0}));
    EXPECT_EQ(TomarI32(f, 272), 192);
    EXPECT_FLOAT_EQ(TomarF32(f, 276), 192 * 0.75f);
    EXPECT_EQ(TomarU16(f, 192), 9);
    EXPECT_EQ(TomarU16(f, 196), 1);

    // A loaded bet is recognised again by its code: it counts and prices at once.
    TQuinielaMR l(5, 12);
    l.PonerNumFichero(1);
    ASSERT_TRUE(l.CargarQuinielaMR());
    EXPECT_EQ(l.NumReduccion(), 2);
    EXPECT_EQ(l.NumApuestas(), 192);
    EXPECT_EQ(l.CalcularApuestasMR(), 192);
    EXPECT_EQ(l.NumDoblesReduccion(), 7);
    EXPECT_EQ(l.NumDobles(), 9);
    EXPECT_EQ(l.NumTriples(), 1);
    EXPECT_TRUE(l.PartidoEnReduccion(7));
    EXPECT_FALSE(l.PartidoEnReduccion(8));
    EXPECT_EQ(l.LeerPartido(10).Marca(1, 2), 1);
    char res[15] = {};
    for (int m = 1; m <= 14; ++m)
        res[m] = 'a';
    EXPECT_TRUE(l.CalcularPremiosMR(res, 0, 0, 7, 0)) << "the stored code is used";

    // A hand-laid file of system 6: the in-reduction flags 15 and 16 come from
    // the slot of flag 14; a short file leaves the object as it was.
    std::vector<std::uint8_t> b(280, 0);
    for (int m = 1; m <= 11; ++m) {
        b[std::size_t(12 * (m - 1))] = 1;
        b[std::size_t(12 * (m - 1) + 4)] = 1;
        b[std::size_t(200 + 4 * m)] = 1;
    }
    for (int m = 12; m <= 14; ++m)
        b[std::size_t(12 * (m - 1))] = 1;
    PonerU16(b, 192, 11);
    PonerU16(b, 260, 11);
    b[268] = 6;
    PonerI32(b, 272, 132);
    entorno.Escribir("Dat/T05/Qu0512R02.prq", b);
    TQuinielaMR h(5, 12);
    h.PonerNumFichero(2);
    ASSERT_TRUE(h.CargarQuinielaMR());
    EXPECT_EQ(h.NumReduccion(), 6);
    EXPECT_EQ(h.CalcularApuestasMR(), 132);
    // A number of bets the system does not give makes the file unreadable;
    // without the bet-count table it may be anything from one bet to the
    // full development of the signs (2^11).
    for (std::int32_t n : {131, 133, 0, -1, 2147483647}) {
        PonerI32(b, 272, n);
        entorno.Escribir("Dat/T05/Qu0512R02.prq", b);
        TQuinielaMR r(5, 12);
        r.PonerNumFichero(2);
        EXPECT_FALSE(r.CargarQuinielaMR()) << n;
        EXPECT_NE(r.UltimoError().find("Qu0512R02.prq"), std::string::npos);
        EXPECT_EQ(r.NumReduccion(), 0);
        EXPECT_EQ(r.NumApuestas(), 0);
    }
    std::filesystem::remove(entorno.Ruta("Dat/ApuestasMR.prq"));
    for (std::int32_t n : {131, 2048}) {
        PonerI32(b, 272, n);
        entorno.Escribir("Dat/T05/Qu0512R02.prq", b);
        TQuinielaMR r(5, 12);
        r.PonerNumFichero(2);
        EXPECT_TRUE(r.CargarQuinielaMR()) << n;
        EXPECT_EQ(r.NumApuestas(), n);
    }
    PonerI32(b, 272, 2049);
    entorno.Escribir("Dat/T05/Qu0512R02.prq", b);
    EXPECT_FALSE(h.CargarQuinielaMR());
    PonerI32(b, 272, 132);
    b.resize(279);
    entorno.Escribir("Dat/T05/Qu0512R03.prq", b);
    h.PonerNumFichero(3);
    EXPECT_FALSE(h.CargarQuinielaMR());
    EXPECT_EQ(h.NumReduccion(), 6);
}
