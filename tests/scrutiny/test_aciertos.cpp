// The hit count of the grid, the count of a system's columns against a
// brute-force count, the prize categories of the multiples, and how the
// counts are drawn.
#include "scrutiny/Aciertos.h"

#include "Vistas.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Fixturas.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <random>

using namespace brovena;
using namespace brovena::prueba;

namespace {
// Scores bets against results and compares hits, prize categories and cell drawing with expected
// values. ContarAciertos turns a view and the results into a CuentaAciertos, which
// EscrutarCategorias then takes with the same view and results to fill the categories.
// ContarSistema counts the rows of a column set directly and is checked against the plain loop in
// Fuerza. Category arrays run downwards, from 15 hits at index 0 to 10 hits at index 5. The tests
// of the multiples need their tables in place before a bet is built.
const std::string kTodo1 = "11111111111111";
} // namespace

TEST(ContarAciertos, SencillaFifteenNeedsBothPlenoSidesRight)
{
    struct Caso {
        char local, visitante;
        std::int32_t aciertos;
        int categoria;
    } casos[] = {
        {'1', '3', 15, 0}, // both right: 15
        {'1', '2', 14, 1}, // away wrong
        {'0', '3', 14, 1}, // home wrong
        {'1', 'n', 14, 1}, // an unknown side is never right, not even the M cell
        {'n', 'n', 14, 1},
    };
    // The 14 signs are right in each case, so the Pleno alone decides between categories 0 and 1.
    for (const Caso& c : casos) {
        VistaApuesta v = Vista(TipoQuiniela::Sencilla, {kTodo1}, 1, 3);
        const CuentaAciertos k = ContarAciertos(v, Res(kTodo1, c.local, c.visitante));
        EXPECT_EQ(k.porColumna[1], c.aciertos) << c.local << c.visitante;
        EXPECT_EQ(k.MaxAciertos, c.aciertos);
        EXPECT_EQ(k.AciertosColumna, 0) << "column 2 starts again and has no signs";
        EXPECT_EQ(k.PlenoAcertado, c.aciertos == 15);
        Categorias esperado{};
        esperado[std::size_t(c.categoria)] = 1;
        EXPECT_EQ(k.Aciertos, esperado) << c.local << c.visitante;
    }
    // The M cell is right for the class '3' only.
    VistaApuesta v = Vista(TipoQuiniela::Sencilla, {kTodo1}, 3, 3);
    EXPECT_EQ(PlenosAcertados(v, Res(kTodo1, '3', '3')), 2);
    EXPECT_EQ(PlenosAcertados(v, Res(kTodo1, '2', 'n')), 0);
}

TEST(ContarAciertos, SencillaColumnsEachCountedAndABlankCellEndsTheCount)
{
    //                  hits vs the results below: 13, 10, 9, (blank in match 7: not counted)
    VistaApuesta v = Vista(TipoQuiniela::Sencilla,
                           {"1111111111111X", "1111111111XXXX", "111111111XXXXX",
                            "1 1 1 1 1 1 - 1 1 1 1 1 1 1", "11111111111111"});
    const CuentaAciertos k = ContarAciertos(v, Res(kTodo1));
    // The blank in column 4 ends the whole count, not just that column: column 5 has 14 hits but
    // is never reached, so the maximum stays 13.
    EXPECT_EQ(k.columnasMostradas, 3);
    EXPECT_EQ(k.porColumna[1], 13);
    EXPECT_EQ(k.porColumna[2], 10);
    EXPECT_EQ(k.porColumna[3], 9);
    EXPECT_EQ(k.MaxAciertos, 13);
    EXPECT_EQ(k.AciertosColumna, 6) << "the column cut short keeps what it had counted";
    // The index is 15 minus the hits: 13 goes to index 2 and 10 to index 5. The column of 9 is
    // below the lowest category and appears nowhere.
    EXPECT_EQ(k.Aciertos, (Categorias{0, 0, 1, 0, 0, 1}));

    // Unknown results are misses; the best column still leads.
    const CuentaAciertos parcial = ContarAciertos(v, Res("1111111-------"));
    EXPECT_EQ(parcial.porColumna[1], 7);
    EXPECT_EQ(parcial.MaxAciertos, 7);
}

TEST(ContarAciertos, Elige8HitsAndTheMissesThePrizeTablesNeed)
{
    // Sencilla with Elige8: hits among the marked matches of column 1 only.
    VistaApuesta s = Vista(TipoQuiniela::Sencilla, {"1111111XXXXXXX", "11111111111111"});
    s.numElige8 = 1;
    for (int m : {1, 2, 3, 8, 9, 10, 11, 12})
        s.elige8[std::size_t(m)] = true;
    CuentaAciertos k = ContarAciertos(s, Res(kTodo1));
    EXPECT_TRUE(k.hayElige8);
    // Column 1 has a 1 in matches 1 to 7 only, so marks 1, 2 and 3 hit and marks 8 to 12 miss.
    // Column 2 would have given 8.
    EXPECT_EQ(k.AciertosElige8, 3);
    s.numElige8 = 0; // marks without Elige8 bets count nothing
    EXPECT_FALSE(ContarAciertos(s, Res(kTodo1)).hayElige8);
    EXPECT_EQ(ContarAciertos(s, Res(kTodo1)).AciertosElige8, 0);

    // Directa: every miss counts by the signs of its cell; triples never miss.
    const std::string celdas = "1 1 1X 1X X2 12 1X2 1X2 X 2 1 1 1 1";
    const ResultadosJornada r = Res("X2X2122---1111");
    VistaApuesta d = Vista(TipoQuiniela::MultipleDirecta, {celdas});
    k = ContarAciertos(d, r);
    // hits: 3 (1X / X), 6 (12 / 2), 7 (1X2 / 2), 11-14: 7; misses: singles 1, 2, 9, 10; doubles 4, 5
    EXPECT_EQ(k.AciertosColumna, 7);
    EXPECT_EQ(k.MaxAciertos, 7);
    EXPECT_EQ(k.FallosSencillos, 4);
    EXPECT_EQ(k.FallosDobles, 2);
    // Stays 0 in spite of the 7 hits, because a Directa has no reduction to be outside of.
    EXPECT_EQ(k.AciertosFueraReduccion, 0);

    // Reducida: misses and hits outside the reduction only.
    VistaApuesta rd = Vista(TipoQuiniela::MultipleReducida, {celdas});
    for (int m : {4, 5, 7, 8})
        rd.enReduccion[std::size_t(m)] = true;
    k = ContarAciertos(rd, r);
    // The four single misses lie outside the reduction and remain, while the missed doubles 4 and
    // 5 lie inside it and drop out. Of the 7 hits, match 7 is inside, which leaves 6.
    EXPECT_EQ(k.FallosSencillos, 4);
    EXPECT_EQ(k.FallosDobles, 0);
    EXPECT_EQ(k.AciertosFueraReduccion, 6);

    // Condicionada: no misses are kept.
    k = ContarAciertos(Vista(TipoQuiniela::MultipleCondicionada, {celdas}), r);
    EXPECT_EQ(k.FallosSencillos + k.FallosDobles, 0);
}

TEST(ContarAciertos, SystemViewRunsOnWhileTheTicketsViewCountsEachColumn)
{
    const std::vector<std::string> columnas = {"1111111111XXXX", "11111111111111"};
    VistaApuesta v = Vista(TipoQuiniela::ReduccionManual, columnas, 0, 0);
    // The running count is not reset between columns here: 10 + 14 = 24, and the right Pleno adds
    // nothing.
    EXPECT_EQ(ContarAciertos(v, Res(kTodo1, '0', '0')).porColumna[2], 24);
    EXPECT_EQ(ContarAciertos(v, Res(kTodo1, '0', '0')).MaxAciertos, 0) << "a system's best comes from its columns";
    v.vistaBoletos = true;
    const CuentaAciertos k = ContarAciertos(v, Res(kTodo1, '0', '0'));
    // The Pleno is right for both columns but raises only the one with 14 hits, so column 1 stays
    // at 10 and column 2 becomes 15.
    EXPECT_EQ(k.porColumna[1], 10);
    EXPECT_EQ(k.porColumna[2], 15);
}

namespace {

// The hits of a row as the rule says: a byte equal to a known result.
int Fuerza(const MTApuestas& a, int fila, const ResultadosJornada& r)
{
    int h = 0;
    for (short m = 1; m <= 14; ++m)
        h += SignoConocido(r[std::size_t(m)]) && a.LeerSigno(fila, m) == r[std::size_t(m)];
    return h;
}

} // namespace

TEST(ContarSistema, MatchesABruteForceCountOverRandomSets)
{
    // The fixed seed makes every run draw the same sets, so the case number in a failure can be
    // reproduced. Adding or removing a draw changes all the cases after it.
    std::mt19937 azar(21);
    // Besides the three signs, rows get bytes that must never count as hits, among them the 'n'
    // that also marks an unknown result.
    const char bytes[] = {'a', 'b', 'c', ' ', 'n', 0};
    for (int caso = 0; caso < 40; ++caso) {
        const int filas = caso == 0 ? 1 : 1 + int(azar() % 9000);
        MTApuestas a(filas);
        const int sesgo = int(azar() % 3); // some sets close to the results, so 10 to 14 hits occur
        ResultadosJornada r = ResultadosDesconocidos();
        for (int m = 1; m <= 14; ++m)
            r[std::size_t(m)] = azar() % 8 == 0 ? 'n' : "abc"[azar() % 3];
        r[15] = "0123n"[azar() % 5];
        r[16] = "0123n"[azar() % 5];
        // Each cell copies the result with a chance of 1, 2 or 3 in 4, depending on sesgo, and
        // otherwise takes a random byte, which may still match by luck.
        for (int f = 1; f <= filas; ++f)
            for (char m = 1; m <= 14; ++m)
                a.PonerSigno(f, m, azar() % 4 < unsigned(sesgo) + 1 ? r[std::size_t(m)] : bytes[azar() % 6]);
        // Counted rows: all, or fewer than the set holds, or more (clipped).
        const int n = caso % 3 == 0 ? filas : caso % 3 == 1 ? filas / 2 : filas + 5;
        VistaApuesta v;
        v.tipo = TipoQuiniela::ReduccionManual;
        v.columnas = &a;
        v.numColumnas = n;
        v.plenoLocal[std::size_t(azar() % 4)] = true;
        v.plenoVisitante[std::size_t(azar() % 4)] = true;

        std::array<std::int64_t, 15> esperado{};
        // Stays at -1 when no row is counted, which can happen when half of a one-row set is
        // taken; 0 means that rows were counted without a hit.
        int mejor = -1;
        for (int f = 1; f <= std::min(n, filas); ++f) {
            const int h = Fuerza(a, f, r);
            ++esperado[std::size_t(h)];
            mejor = std::max(mejor, h);
        }
        const HistogramaSistema h = ContarSistema(a, n, r);
        ASSERT_EQ(h.columnas, esperado) << "case " << caso;
        ASSERT_EQ(h.mejor, mejor);

        const bool pleno = PlenosAcertados(v, r) == 2;
        // An empty CuentaAciertos is enough here, because the categories of a system come from its
        // column set.
        const EscrutinioCategorias e = EscrutarCategorias(v, CuentaAciertos{}, r);
        Categorias cat{};
        for (int k = 10; k <= 13; ++k)
            cat[std::size_t(15 - k)] = std::uint32_t(esperado[std::size_t(k)]);
        // For a system the Pleno moves all the columns of 14 to category 0 and leaves category 1
        // empty, unlike the multiples below, where one winning column fills both.
        cat[pleno ? 0 : 1] = std::uint32_t(esperado[14]);
        EXPECT_EQ(e.Aciertos, cat) << "case " << caso;
        // The view reports 0, not -1, when no row was counted.
        EXPECT_EQ(ContarAciertos(v, r).MaxAciertos, mejor == 14 && pleno ? 15 : std::max(mejor, 0));
        EXPECT_TRUE(e.hecho);
    }
}

TEST(ContarSistema, StopsWhenAskedAndLeavesNothing)
{
    MTApuestas a(20000);
    for (int f = 1; f <= 20000; ++f)
        for (char m = 1; m <= 14; ++m)
            a.PonerSigno(f, m, 'a');
    int llamadas = 0;
    std::int64_t ultima = 0;
    const HistogramaSistema todo = ContarSistema(a, 20000, Res(kTodo1), [&](std::int64_t hechas, std::int64_t total) {
        ++llamadas;
        ultima = hechas;
        EXPECT_EQ(total, 20000);
        return true;
    });
    EXPECT_EQ(todo.columnas[14], 20000);
    // The calls come at 4096, 8192, 12288, 16384 and finally 20000, the incomplete last block.
    EXPECT_EQ(llamadas, 5) << "every 4,096 columns and at the end";
    EXPECT_EQ(ultima, 20000);

    VistaApuesta v;
    v.tipo = TipoQuiniela::ReduccionManual;
    v.columnas = &a;
    v.numColumnas = 20000;
    // The callback returns false on its second call, at 8192 rows. All of those had 14 hits, yet
    // the partial count must be discarded, and detenido with hecho false tells this apart from a
    // finished count without prizes.
    const EscrutinioCategorias e =
        EscrutarCategorias(v, CuentaAciertos{}, Res(kTodo1), [](std::int64_t hechas, std::int64_t) { return hechas < 8192; });
    EXPECT_TRUE(e.detenido);
    EXPECT_FALSE(e.hecho);
    EXPECT_EQ(e.Aciertos, Categorias{});
}

// Prepares the program folder before each test body runs: the file of matchday 12 of season 5,
// which is the default of TresMultiples, and the bet, prize and system tables that its constructor
// needs.
class Multiples : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
        entorno.CopiarTablas({"ApuestasMD.prq", "PremiosMD.prq", "ApuestasMR.prq", "PronosticosMR.prq"});
    }
};

TEST_F(Multiples, DirectaReducidaCondicionadaCountOneFourteenAndOneFifteen)
{
    // Results 1 ... 1, Pleno 1-M; each bet holds the column of 14 hits.
    TresMultiples t;
    // If the reduction or the condition had not been recognised, the counts below would belong to
    // a different bet, so the test stops here.
    ASSERT_TRUE(t.r.Identificada());
    ASSERT_TRUE(t.c.HayCondicionEquis());
    struct Caso {
        VistaApuesta vista;
        ResultadosJornada res;
    } casos[] = {{VistaDe(t.d), Res(kTodo1, '1', '3')},
                 {VistaDe(t.r), Res(t.signosReducida, '1', '3')},
                 {VistaDe(t.c), Res(kTodo1, '1', '3')}};
    for (Caso& k : casos) {
        const CuentaAciertos cuenta = ContarAciertos(k.vista, k.res);
        ASSERT_TRUE(cuenta.PlenoAcertado) << int(k.vista.tipo);
        const EscrutinioCategorias e = EscrutarCategorias(k.vista, cuenta, k.res);
        EXPECT_TRUE(e.premio);
        // The column of 14 hits counts once as a 15 and once more as a 14, so both categories hold
        // 1; losing the Pleno below empties only the first.
        EXPECT_EQ(e.Aciertos[0], 1u) << int(k.vista.tipo);
        EXPECT_EQ(e.Aciertos[1], 1u) << int(k.vista.tipo);
        // Without the Pleno the same bet has no 15.
        ResultadosJornada sin = k.res;
        // Changing the away side alone is enough, since a 15 needs both sides.
        sin[16] = '0';
        const EscrutinioCategorias s = EscrutarCategorias(k.vista, ContarAciertos(k.vista, sin), sin);
        EXPECT_EQ(s.Aciertos[0], 0u);
        EXPECT_EQ(s.Aciertos[1], 1u);
    }
    // Matches 1 and 2 are marked 1X and the rest 1, which makes four columns: 11 has 14 hits, 1X
    // and X1 have 13, and XX has 12.
    EXPECT_EQ(EscrutarCategorias(VistaDe(t.d), ContarAciertos(VistaDe(t.d), Res(kTodo1, '1', '3')), Res(kTodo1, '1', '3')).Aciertos,
              (Categorias{1, 1, 2, 1, 0, 0}))
        << "two doubles: one column of 14, two of 13, one of 12";
}

TEST(DibujoPremios, CountsOnPaleGreenZerosOnWhiteHeadersByState)
{
    // Row 0 is the header, where the same "3" goes from navy on pale green to silver on white once
    // disabled, and only then takes the button background. In row 1 a blank is drawn like a zero,
    // so only a real count turns green.
    struct Caso {
        int fila;
        const char* texto;
        bool habilitada;
        std::uint32_t fondo, color;
        bool negrita, boton;
    } casos[] = {
        {1, "3", true, kVerdePalido, kAzul, false, false},  {1, "0", true, kBlanco, 0, false, false},
        {1, " ", true, kBlanco, 0, false, false},          {1, "", false, kBlanco, 0, false, false},
        {0, "3", true, kVerdePalido, kAzulMarino, true, false}, {0, "3", false, kBlanco, kPlata, true, true},
    };
    for (const Caso& c : casos) {
        const DibujoCelda d = DibujoCeldaPremios(c.fila, c.texto, c.habilitada);
        EXPECT_EQ(d.fondo, c.fondo) << c.fila << c.texto;
        EXPECT_EQ(d.texto, c.color) << c.fila << c.texto;
        EXPECT_EQ(d.negrita, c.negrita);
        EXPECT_EQ(d.fondoBoton, c.boton);
    }
    EXPECT_EQ(IzquierdaCifra(kAnclaAciertosColumna1, "12"), 103);
    EXPECT_EQ(IzquierdaCifra(AnclaAciertosColumna(3), "9"), 220);
}
