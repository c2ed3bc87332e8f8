// The conditioned bet: refusals, agreement of the conditions, the counts of
// its combinations and its prizes (against a column-by-column walk), the C file.
#include "model/Clasequinielamc.h"

#include "Fixturas.h"
#include "platform/Notificador.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The conditioned matches with the editor's counters.
void Condicionar(TQuinielaMC& q, int m, const std::string& s)
{
    // Looks the three signs up by character, so their order in the string does not matter. An
    // empty string would give three false values and add to none of the four counters.
    const bool uno = s.find('1') != std::string::npos, equis = s.find('X') != std::string::npos,
               dos = s.find('2') != std::string::npos;
    // Conditioning a match takes this call and the counter calls after it, because the limits
    // PonerCondicion applies depend on them. "1X2" counts as with X, with 2 and with both; "X2"
    // adds to those and to the X2 doubles; "12" adds to the 2 counter alone.
    q.AnadirPartidoCondicionado(std::int16_t(m), uno, equis, dos);
    if (equis)
        q.SumarPartidoConEquis();
    if (dos)
        q.SumarPartidoConDos();
    if (equis && dos)
        q.SumarPartidoConEquisDos();
    // An X2 double has no 1, so it puts one variant in every column. These doubles therefore set a
    // lowest possible variant count, which the refusal and agreement tests below rely on.
    if (equis && dos && !uno)
        q.SumarDobleX2();
}

// A bet of 14 sign sets whose first n matches are conditioned.
void Preparar(TQuinielaMC& q, const std::vector<std::string>& signos, int condicionados)
{
    // Matches are numbered from 1 and the vector from 0, hence m - 1. The vector must hold at
    // least 14 sets. Signs are marked for the whole bet, while the conditioned counters see the
    // first matches alone.
    for (int m = 1; m <= 14; ++m) {
        MarcarSignos(q, m, signos[std::size_t(m - 1)]);
        if (m <= condicionados)
            Condicionar(q, m, signos[std::size_t(m - 1)]);
    }
}

std::vector<std::string> Todos(const std::string& s, int n, const std::string& resto = "1")
{
    std::vector<std::string> v(14, resto);
    for (int i = 0; i < n; ++i)
        v[std::size_t(i)] = s;
    return v;
}

class Condicionada : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
        // The notifier is a plain pointer to a member of this fixture, so the refusal messages of
        // a test land in its own list.
        PonerNotificador(&mensajes);
    }
    // The pointer must be cleared before the fixture and its message list are destroyed, or a
    // later notice would go through a dangling pointer.
    void TearDown() override { PonerNotificador(nullptr); }
    RegistroMensajes mensajes;
};

// The prizes as the bet's columns give them one by one.
void PremiosRecorriendo(const TQuinielaMC& q, const char* res, bool pleno, long premios[6])
{
    for (int c = 0; c < 6; ++c)
        premios[c] = 0;
    std::vector<int> signo(15, 0);
    const char letra[3] = {'a', 'b', 'c'};
    // Decides whether a column is played from its X count x and its 2 count y. A kind with no
    // allowed count sets no limit; a kind with some must allow the column's count. Variants are
    // the sum: x = 2 and y = 1 is looked up as variant count 3.
    auto jugada = [&](int x, int y) {
        if (q.HayCondicionVariantes() && (x + y > 14 || !q.CondicionVariantes(std::int16_t(x + y))))
            return false;
        if (q.HayCondicionEquis() && !q.CondicionEquis(std::int16_t(x)))
            return false;
        if (q.HayCondicionDoses() && !q.CondicionDoses(std::int16_t(y)))
            return false;
        return true;
    };
    // Recursive walk over the marked signs: m is the next match, x and y the X and 2 signs so far
    // in conditioned matches, h the hits so far. A match without signs ends its branch, so such a
    // bet yields no column.
    std::function<void(int, int, int, int)> paso = [&](int m, int x, int y, int h) {
        // Past match 14 the column is complete. Hits map to categories as 15 - h: 14 hits go to
        // category 1 and 10 hits to category 5. Fewer than 10 must be dropped, since 15 - 9 = 6 is
        // outside the array.
        if (m > 14) {
            if (jugada(x, y) && h >= 10)
                ++premios[15 - h];
            return;
        }
        for (int s = 0; s < 3; ++s)
            if (q.LeerPartido(std::int16_t(m)).Marca(1, s)) {
                // Signs outside the conditioned matches leave x and y alone, but a hit counts in
                // any match. The index s follows the order 1, X, 2, so s == 1 is an X and s == 2 a
                // 2.
                const bool c = q.PartidoEnReduccion(std::int16_t(m));
                paso(m + 1, x + (c && s == 1), y + (c && s == 2), h + (res[m] == letra[s]));
            }
    };
    paso(1, 0, 0, 0);
    // A single column can equal the result in all 14 matches, so category 1 is 0 or 1, and
    // category 0 needs both that column and the Pleno.
    if (pleno && premios[1])
        premios[0] = 1;
}

} // namespace

TEST_F(Condicionada, RefusedCountsShowTheirMessageAndChangeNothing)
{
    TQuinielaMC q(5, 12);
    // Eight conditioned matches can hold at most eight variants, so 9 is refused and 8 accepted.
    Preparar(q, Todos("1X2", 8), 8);
    EXPECT_FALSE(q.PonerCondicion(1, 9));
    EXPECT_EQ(q.CondicionVariantes(9), 0);
    EXPECT_EQ(q.HayCondicionVariantes(), 0);
    EXPECT_EQ(q.NumCondiciones(), 0);
    EXPECT_TRUE(q.PonerCondicion(1, 8));

    TQuinielaMC d(5, 12);
    // With two X2 doubles every column has exactly two variants, so allowing a count of 1 alone
    // could never be met.
    Preparar(d, Todos("X2", 2), 2);
    EXPECT_FALSE(d.PonerCondicion(1, 1));
    EXPECT_TRUE(d.PonerCondicion(2, 1));
    EXPECT_TRUE(d.PonerCondicion(1, 1)) << "accepted once an X count is allowed";

    TQuinielaMC e(5, 12);
    // An X fits in matches 1, 2 and 3, and a 2 in matches 3 and 4. The highest counts accepted are
    // therefore three X and two 2, although four matches are conditioned.
    Preparar(e, {"1X", "1X", "X2", "12", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 4);
    EXPECT_FALSE(e.PonerCondicion(2, 4));
    EXPECT_TRUE(e.PonerCondicion(2, 3));
    EXPECT_FALSE(e.PonerCondicion(3, 3));
    EXPECT_TRUE(e.PonerCondicion(3, 2));

    // The list covers three bets in order, one message for each refusal, which also shows that the
    // accepted counts raised none.
    EXPECT_EQ(mensajes.Textos(),
              (std::vector<std::string>{TQuinielaMC::kMensajeVariantesMayor, TQuinielaMC::kMensajeVariantesDobleX2,
                                        TQuinielaMC::kMensajeEquisMayor, TQuinielaMC::kMensajeDosesMayor}));
    EXPECT_EQ(std::string(TQuinielaMC::kMensajeVariantesDobleX2).back(), ' ');
    for (const auto& m : mensajes.mensajes)
        EXPECT_EQ(m.tipo, TipoMensaje::Error);
}

TEST_F(Condicionada, ConditionsAreCountedOnceAndTheirFlagsFollow)
{
    TQuinielaMC q(5, 12);
    Preparar(q, Todos("1X2", 3), 3);
    EXPECT_TRUE(q.PonerCondicion(2, 1));
    EXPECT_TRUE(q.PonerCondicion(2, 1));
    EXPECT_TRUE(q.PonerCondicion(2, 2));
    EXPECT_EQ(q.NumCondiciones(), 2) << "the same count allowed twice is one condition";
    // The flag for a kind belongs to its whole set of counts: taking 1 away leaves 2 allowed, so
    // the flag stays up until that one goes too.
    q.QuitarCondicion(2, 1);
    EXPECT_EQ(q.HayCondicionEquis(), 1);
    q.QuitarCondicion(2, 2);
    EXPECT_EQ(q.HayCondicionEquis(), 0);
    EXPECT_EQ(q.NumCondiciones(), 0);
    EXPECT_FALSE(q.CondicionesValidas());
    q.QuitarCondicion(2, 2);
    EXPECT_EQ(q.NumCondiciones(), 0) << "disallowing what is not allowed changes nothing";

    // A condition is set here, so the result false comes from the number of conditioned matches
    // and not from a lack of conditions.
    TQuinielaMC uno(5, 12);
    Preparar(uno, Todos("1X2", 1), 1);
    EXPECT_TRUE(uno.PonerCondicion(1, 1));
    EXPECT_FALSE(uno.CondicionesValidas()) << "one conditioned match";
}

TEST_F(Condicionada, AgreementOfTheKinds)
{
    // Allowed counts of variants, X and 2, with the expected answers of the two checks. Validity
    // is the stricter one: a set can be coherent and still not valid.
    struct Caso {
        std::vector<int> v, x, d;
        bool coherentes, validas;
    };
    // In the third row each variant count is a sum of an allowed X and an allowed 2: 3 = 1 + 2 and
    // 4 = 2 + 2. In the fourth, 3 = 1 + 2 and 4 = 1 + 3 work, but the 2 count 1 reaches only 2
    // variants, which is not allowed.
    const std::vector<Caso> casos = {
        {{3, 4}, {1}, {}, false, false},
        {{3, 4}, {1, 2}, {1}, true, false}, // 3 = 2 + 1 but 4 has no pair
        {{3, 4}, {1, 2}, {1, 2}, true, true},
        {{3, 4}, {1}, {1, 2, 3}, false, false},
        {{5}, {1}, {2}, true, false},         // no pair makes 5
        {{2, 3}, {}, {}, true, true},
        {{}, {2}, {}, true, true},
    };
    for (const auto& c : casos) {
        TQuinielaMC q(5, 12);
        // Six conditioned triples accept every count in the table, the highest being 5, so the
        // ASSERT lines below hold and the verdict rests on the agreement alone.
        Preparar(q, Todos("1X2", 6), 6);
        for (int v : c.v)
            ASSERT_TRUE(q.PonerCondicion(1, std::int16_t(v)));
        for (int x : c.x)
            ASSERT_TRUE(q.PonerCondicion(2, std::int16_t(x)));
        for (int d : c.d)
            ASSERT_TRUE(q.PonerCondicion(3, std::int16_t(d)));
        EXPECT_EQ(q.CondicionesCoherentes(), c.coherentes) << c.v.size() << c.x.size() << c.d.size();
        EXPECT_EQ(q.CondicionesValidas(), c.validas) << c.v.size() << c.x.size() << c.d.size();
    }
    // The lowest variant count below the X2 doubles, with no X or 2 condition.
    TQuinielaMC x2(5, 12);
    // The variant count of this bet is always 3. Count 1 gets in while an X count is allowed, and
    // removing that X count does not take it out again, so the coherence check has to catch it.
    Preparar(x2, Todos("X2", 3), 3);
    ASSERT_TRUE(x2.PonerCondicion(1, 3));
    EXPECT_TRUE(x2.CondicionesCoherentes());
    ASSERT_TRUE(x2.PonerCondicion(2, 1));
    ASSERT_TRUE(x2.PonerCondicion(1, 1));
    x2.QuitarCondicion(2, 1);
    EXPECT_FALSE(x2.CondicionesCoherentes());
}

TEST_F(Condicionada, CountsOfTheCombinations)
{
    {
        TQuinielaMC q(5, 12);
        // The two matches give four combinations: 1X, 12, XX and X2. The histogram has one in each
        // of its cells (x, y), including those the condition rejects; two variants leave just XX
        // and X2, hence 2 bets.
        Preparar(q, {"1X", "X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 2);
        ASSERT_TRUE(q.PonerCondicion(1, 2));
        ASSERT_TRUE(q.CondicionesValidas());
        EXPECT_EQ(q.CalcularApuestasMC(), 2);
        EXPECT_EQ(q.Histograma(1, 0), 1u);
        EXPECT_EQ(q.Histograma(0, 1), 1u);
        EXPECT_EQ(q.Histograma(2, 0), 1u);
        EXPECT_EQ(q.Histograma(1, 1), 1u);
        EXPECT_EQ(q.NumDoblesReduccion(), 2);
    }
    {
        TQuinielaMC q(5, 12);
        // Exactly two X among six triples: 15 ways to place them, and the other four matches take
        // 1 or 2, which gives 2^4 = 16.
        Preparar(q, Todos("1X2", 6), 6);
        ASSERT_TRUE(q.PonerCondicion(2, 2));
        EXPECT_EQ(q.CalcularApuestasMC(), 15 * 16);
    }
    {
        // Three conditioned triples, one variant; two doubles and a triple outside.
        TQuinielaMC q(5, 12);
        // One variant in three triples: 3 places times 2 signs = 6. The matches outside the
        // condition multiply that by their own number of signs.
        Preparar(q, {"1X2", "1X2", "1X2", "1X", "X2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1"}, 3);
        ASSERT_TRUE(q.PonerCondicion(1, 1));
        EXPECT_EQ(q.CalcularApuestasMC(), 6 * 2 * 2 * 3);
        EXPECT_EQ(q.NumTriplesReduccion(), 3);
    }
    {
        // Conditioned doubles and triples equal to the bet's: no multiplication.
        TQuinielaMC q(5, 12);
        // One X in all: X in the triple with 1 in the double is one column; 1 or 2 in the triple
        // with X in the double are two more.
        Preparar(q, {"1X2", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 2);
        ASSERT_TRUE(q.PonerCondicion(2, 1));
        EXPECT_EQ(q.CalcularApuestasMC(), 2 + 1);
    }
    {
        // Fourteen conditioned triples: cells pass 65,535.
        TQuinielaMC q(5, 12);
        // Five X, five 2 and four 1 can be arranged in 14! / (5! 5! 4!) = 252,252 ways. The cells
        // together must hold the full development, 3^14 = 4,782,969.
        Preparar(q, Todos("1X2", 14), 14);
        ASSERT_TRUE(q.PonerCondicion(2, 5));
        ASSERT_TRUE(q.PonerCondicion(3, 5));
        ASSERT_TRUE(q.CondicionesValidas());
        EXPECT_EQ(q.CalcularApuestasMC(), 252252);
        EXPECT_EQ(q.Histograma(5, 5), 252252u);
        long total = 0;
        for (int x = 0; x <= 14; ++x)
            for (int y = 0; y <= 14; ++y)
                total += q.Histograma(x, y);
        EXPECT_EQ(total, 4782969);
    }
}

TEST_F(Condicionada, PrizesEqualTheColumnsPlayed)
{
    // The fixed seed repeats the same 60 bets on every run, so a failing case number can be
    // reproduced. The draws are taken straight from the generator, as library distributions may
    // differ between platforms.
    std::mt19937 azar(11);
    const char* conjuntos[] = {"1", "X", "2", "1X", "12", "X2", "1X2"};
    const char letras[3] = {'a', 'b', 'c'};
    for (int prueba = 0; prueba < 60; ++prueba) {
        TQuinielaMC q(5, 12);
        std::vector<std::string> signos(14);
        for (auto& s : signos)
            s = conjuntos[azar() % 7];
        // Mostly narrow bets, so that the walk below stays small.
        for (int i = 0; i < 6; ++i)
            signos[std::size_t(azar() % 14)] = "1";
        int n = 2 + int(azar() % 6);
        Preparar(q, signos, n);
        // The return value is ignored on purpose: a refused count changes nothing, and both
        // calculations read the conditions that remain in the bet. They need not be coherent
        // either.
        for (int tipo = 1; tipo <= 3; ++tipo)
            for (int c = 0; c <= n; ++c)
                if (azar() % 3 == 0)
                    q.PonerCondicion(std::uint16_t(tipo), std::int16_t(c));
        // Index 0 stays unused, as matches start at 1. The result is mostly the first sign of the
        // match's set, for "X2" the letter b, so that prizes do come up; otherwise it is any of
        // the three.
        char res[15] = {};
        for (int m = 1; m <= 14; ++m)
            res[m] = signos[std::size_t(m - 1)].find("1X2"[azar() % 3]) != std::string::npos || azar() % 2
                         ? letras[std::string("1X2").find(signos[std::size_t(m - 1)][0])]
                         : letras[azar() % 3];
        const bool pleno = azar() % 2;
        long esperado[6];
        PremiosRecorriendo(q, res, pleno, esperado);
        // Category 0 is left out because it cannot be won without category 1.
        bool alguno = false;
        for (int c = 1; c <= 5; ++c)
            alguno = alguno || esperado[c] != 0;
        EXPECT_EQ(q.CalcularPremiosMC(res, pleno), alguno);
        for (int c = 0; c <= 5; ++c)
            ASSERT_EQ(q.PremiosCategoria(std::int16_t(c)), esperado[c]) << "case " << prueba << " category " << c;
    }
}

TEST_F(Condicionada, PrizeEdgeCases)
{
    TQuinielaMC q(5, 12);
    Preparar(q, Todos("1X2", 3), 3);
    ASSERT_TRUE(q.PonerCondicion(2, 0));
    ASSERT_TRUE(q.PonerCondicion(2, 1));
    char res[15] = {};
    for (int m = 1; m <= 14; ++m)
        res[m] = 'a';
    // The column 1 1 1 ... has no X in the conditioned matches: it is played.
    EXPECT_TRUE(q.CalcularPremiosMC(res, false));
    EXPECT_EQ(q.PremiosCategoria(1), 1);
    EXPECT_EQ(q.PremiosCategoria(0), 0);
    EXPECT_TRUE(q.CalcularPremiosMC(res, true));
    EXPECT_EQ(q.PremiosCategoria(0), 1);
    // The column with 14 hits now needs two X in the conditioned matches and only 0 or 1 are
    // allowed. Columns with one X still reach 13 hits, so the call returns true while category 1,
    // and with it the Pleno, stays at 0.
    res[1] = 'b';
    res[2] = 'b';
    EXPECT_TRUE(q.CalcularPremiosMC(res, true));
    EXPECT_EQ(q.PremiosCategoria(1), 0) << "X X needs two X: not played";
    EXPECT_EQ(q.PremiosCategoria(0), 0);

    // A match without signs leaves the bet with no columns. The counts of the previous call must
    // be cleared as well, not just the return value.
    std::uint8_t nada[3] = {0, 0, 0};
    q.PonerMarcas(9, 1, nada);
    EXPECT_FALSE(q.CalcularPremiosMC(res, true));
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(q.PremiosCategoria(std::int16_t(c)), 0);
}

TEST_F(Condicionada, CFileLayoutAndReload)
{
    {
        TQuinielaMC q(5, 12);
        Preparar(q, {"1X2", "X2", "1X2", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "X2"}, 3);
        ASSERT_TRUE(q.PonerCondicion(1, 1));
        ASSERT_TRUE(q.PonerCondicion(1, 2));
        ASSERT_TRUE(q.PonerCondicion(2, 1));
        ASSERT_TRUE(q.PonerCondicion(3, 0));
        // The count and the cost are worked out before saving because the file carries them, at
        // 448 and 452, and loading checks the count against the bet.
        q.CalcularApuestasMC();
        q.CosteTotal();
        ASSERT_TRUE(q.GuardarQuinielaMC()) << q.UltimoError();
    }
    auto f = entorno.Leer("Dat/T05/Qu0512C01.prq");
    // Flags are stored in slots of four bytes: the flag itself, then the three bytes that follow
    // it in the record. That is why neighbouring flags show up in the checks below.
    ASSERT_EQ(f.size(), 456u);
    EXPECT_EQ(TomarU16(f, 260), 1); // conditioned doubles
    EXPECT_EQ(TomarU16(f, 262), 2); // conditioned triples
    // Variant flag 1 at 268 + 12: flags 1, 2, 3, 4 of the variants.
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 280, f.begin() + 284), (std::vector<std::uint8_t>{1, 1, 0, 0}));
    // X flag 0 at 272: X flags 0-3.
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 272, f.begin() + 276), (std::vector<std::uint8_t>{0, 1, 0, 0}));
    // The slot of the 2 flag 14 carries the three any-condition flags.
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 444, f.begin() + 448), (std::vector<std::uint8_t>{0, 1, 1, 1}));
    // The slot of the variant flag 14 carries the X flags 0, 1, 2.
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 436, f.begin() + 440), (std::vector<std::uint8_t>{0, 0, 1, 0}));
    // The conditions force X in match 2 and 1 in matches 1 and 3. The doubles in matches 4 and 14
    // stay free, which makes 1 * 2 * 2 = 4 columns.
    const std::int32_t apuestas = TomarI32(f, 448);
    EXPECT_GT(apuestas, 0);

    TQuinielaMC l(5, 12);
    l.PonerNumFichero(1);
    ASSERT_TRUE(l.CargarQuinielaMC()) << l.UltimoError();
    EXPECT_EQ(l.NumApuestas(), apuestas);
    // A count one below or one above is refused, so loading compares it with the bet's exact
    // number and not with a mere range.
    for (std::int32_t n : {apuestas - 1, apuestas + 1}) {
        auto otro = f;
        PonerI32(otro, 448, n);
        entorno.Escribir("Dat/T05/Qu0512C02.prq", otro);
        TQuinielaMC r(5, 12);
        r.PonerNumFichero(2);
        EXPECT_FALSE(r.CargarQuinielaMC()) << n;
    }
    // The altered copy must go before the saves below, which expect to continue from file 01 and
    // fill 02 to 10.
    std::filesystem::remove(entorno.Ruta("Dat/T05/Qu0512C02.prq"));
    EXPECT_EQ(l.CondicionVariantes(2), 1);
    EXPECT_EQ(l.CondicionEquis(1), 1);
    EXPECT_EQ(l.CondicionDoses(0), 1);
    EXPECT_EQ(l.HayCondicionDoses(), 1);
    EXPECT_TRUE(l.PartidoEnReduccion(3));
    EXPECT_FALSE(l.PartidoEnReduccion(4));
    EXPECT_EQ(l.NumDobles(), 3);
    EXPECT_EQ(l.NumTriples(), 2);
    EXPECT_EQ(l.NumPartidosCondicionados(), 0) << "not stored";
    EXPECT_FALSE(l.CondicionesValidas()) << "a loaded bet has no counted conditions";
    // Its prizes work from what was loaded.
    char res[15] = {};
    for (int m = 1; m <= 14; ++m)
        res[m] = 'a';
    res[2] = 'b'; // X on the conditioned X2 double, 1 on the others
    res[14] = 'b';
    long esperado[6];
    PremiosRecorriendo(l, res, false, esperado);
    l.CalcularPremiosMC(res, false);
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(l.PremiosCategoria(std::int16_t(c)), esperado[c]);
    // The column with 14 hits has 1, X, 1 in the conditioned matches: one X, no 2 and one variant,
    // each an allowed count.
    EXPECT_EQ(l.PremiosCategoria(1), 1);

    // A tenth C file is named with 10; deleting 02 of four renumbers.
    for (int i = 2; i <= 10; ++i) {
        TQuinielaMC q(5, 12);
        MarcarSignos(q, 1, "1X");
        for (int k = 0; k < i; ++k)
            q.SumarDoble(); // a mark of which file is which
        ASSERT_TRUE(q.GuardarQuinielaMC());
    }
    EXPECT_TRUE(entorno.Existe("Dat/T05/Qu0512C10.prq"));
    TQuinielaMC b(5, 12);
    b.PonerNumFichero(2);
    ASSERT_TRUE(b.BorrarQuinielaMC());
    EXPECT_FALSE(entorno.Existe("Dat/T05/Qu0512C10.prq"));
    // Former file 03 has moved down to 02. Its count of doubles, at 192, is 4: one from marking
    // match 1 with 1X and three added by hand.
    EXPECT_EQ(TomarU16(entorno.Leer("Dat/T05/Qu0512C02.prq"), 192), 4);
}

TEST_F(Condicionada, ReadingAHandLaidCFileLaysEachSlotFromItsField)
{
    // Every slot's trailing bytes differ from the fields they cover, so the
    // last slot that covers a byte decides it.
    std::vector<std::uint8_t> b(456, 0);
    // A match takes three slots of four bytes. Laid one byte apart in the record, 1 9 9 9, then 1
    // 8 8 8, then 1 0 0 0 leave 1 1 1 for match 1, as later slots cover the 9s and 8s.
    for (int m = 1; m <= 15; ++m) {
        const std::uint8_t uno[12] = {1, 9, 9, 9, /* X */ 0, 8, 8, 8, /* 2 */ 0, 0, 0, 0};
        std::copy(uno, uno + 12, b.begin() + 12 * (m - 1));
    }
    const std::uint8_t tres[12] = {1, 9, 9, 9, 1, 8, 8, 8, 1, 0, 0, 0};
    std::copy(tres, tres + 12, b.begin() + 0);  // match 1: 1X2
    const std::uint8_t x2[12] = {0, 9, 9, 9, 1, 8, 8, 8, 1, 0, 0, 0};
    std::copy(x2, x2 + 12, b.begin() + 12); // match 2: X2
    PonerU16(b, 192, 1);
    // Filler in the tail of the doubles slot. The triples slot at 196 is laid later over the same
    // bytes, so the 1 there must win; the 0x3333 at 262 plays the same part for the conditioned
    // triples.
    PonerU16(b, 194, 0xAAAA);
    PonerU16(b, 196, 1);
    for (int i = 0; i <= 14; ++i) {
        const std::uint8_t f[4] = {std::uint8_t(i == 1 || i == 2), 0x55, 0x55, 0x55};
        std::copy(f, f + 4, b.begin() + 200 + 4 * i);
    }
    b[257] = 0; // in-reduction flags 15 and 16 from the slot of flag 14
    b[258] = 0;
    PonerU16(b, 260, 1);
    PonerU16(b, 262, 0x3333);
    const std::uint8_t triples_red[4] = {1, 0, /* code */ 0, 0};
    std::copy(triples_red, triples_red + 4, b.begin() + 264);
    // The slots alternate variant, X and 2 for each count k. The loop allows X count 1 and 2 count
    // 0, but the count-14 slots laid afterwards replace them with X count 2 and 2 count 1.
    for (int k = 0; k <= 14; ++k)
        for (int tipo = 0; tipo < 3; ++tipo) {
            const bool permitida = (tipo == 0 && k == 1) || (tipo == 1 && k == 1) || (tipo == 2 && k == 0);
            const std::uint8_t f[4] = {std::uint8_t(permitida), 0x77, 0x77, 0x77};
            std::copy(f, f + 4, b.begin() + 268 + 12 * k + 4 * tipo);
        }
    // The variant-14 slot covers X flags 0-2, the X-14 slot 2 flags 0-2, and
    // the 2-14 slot the three any-condition flags.
    const std::uint8_t v14[4] = {0, 0, 0, 1}, x14[4] = {0, 0, 1, 0}, d14[4] = {0, 1, 1, 1};
    std::copy(v14, v14 + 4, b.begin() + 268 + 12 * 14);
    std::copy(x14, x14 + 4, b.begin() + 272 + 12 * 14);
    std::copy(d14, d14 + 4, b.begin() + 276 + 12 * 14);
    PonerI32(b, 448, 0); // two X and one 2 in two conditioned matches: no column is played
    PonerF32(b, 452, 3.75f);
    entorno.Escribir("Dat/T05/Qu0512C01.prq", b);

    TQuinielaMC q(5, 12);
    q.PonerNumFichero(1);
    ASSERT_TRUE(q.CargarQuinielaMC()) << q.UltimoError();
    EXPECT_EQ(q.LeerPartido(1).Marca(1, 0), 1);
    EXPECT_EQ(q.LeerPartido(1).Marca(1, 1), 1);
    EXPECT_EQ(q.LeerPartido(1).Marca(1, 2), 1);
    EXPECT_EQ(q.LeerPartido(2).Marca(1, 0), 0);
    EXPECT_EQ(q.LeerPartido(3).Marca(1, 1), 0);
    EXPECT_EQ(q.NumDobles(), 1);
    EXPECT_EQ(q.NumTriples(), 1);
    EXPECT_TRUE(q.PartidoEnReduccion(1));
    EXPECT_TRUE(q.PartidoEnReduccion(2));
    EXPECT_FALSE(q.PartidoEnReduccion(3));
    EXPECT_FALSE(q.PartidoEnReduccion(15));
    EXPECT_EQ(q.NumDoblesReduccion(), 1);
    EXPECT_EQ(q.NumTriplesReduccion(), 1);
    EXPECT_EQ(q.NumReduccion(), 0);
    EXPECT_EQ(q.CondicionVariantes(1), 1);
    EXPECT_EQ(q.CondicionVariantes(2), 0);
    EXPECT_EQ(q.CondicionEquis(0), 0) << "taken from the variant-14 slot";
    EXPECT_EQ(q.CondicionEquis(1), 0) << "taken from the variant-14 slot";
    EXPECT_EQ(q.CondicionEquis(2), 1) << "taken from the variant-14 slot";
    EXPECT_EQ(q.CondicionDoses(0), 0) << "taken from the X-14 slot";
    EXPECT_EQ(q.CondicionDoses(1), 1) << "taken from the X-14 slot";
    EXPECT_EQ(q.HayCondicionVariantes(), 1);
    EXPECT_EQ(q.HayCondicionEquis(), 1);
    EXPECT_EQ(q.HayCondicionDoses(), 1);
    EXPECT_EQ(q.NumApuestas(), 0);
    // The cost is taken as stored, even though the bet has no columns.
    EXPECT_FLOAT_EQ(q.UltimoCosteTotal(), 3.75f);
    EXPECT_EQ(q.NumCondiciones(), 0) << "not stored";
    // Any other count is one the bet cannot give: the file does not read.
    for (std::int32_t n : {1, -1, 2147483647}) {
        PonerI32(b, 448, n);
        entorno.Escribir("Dat/T05/Qu0512C01.prq", b);
        TQuinielaMC r(5, 12);
        r.PonerNumFichero(1);
        EXPECT_FALSE(r.CargarQuinielaMC()) << n;
        EXPECT_NE(r.UltimoError().find("Qu0512C01.prq"), std::string::npos);
        EXPECT_FALSE(r.PartidoEnReduccion(1));
        EXPECT_EQ(r.NumApuestas(), 0);
    }
}
