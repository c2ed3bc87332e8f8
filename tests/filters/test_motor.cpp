// The column statistics, the column test and the filtering pass, checked on
// worked columns and, on random sets, options and immunization tables, column
// for column against a plain walk over each kind's matches written here.
#include "filters/Figuras.h"
#include "filters/Filtros.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// "11X2..." -> a bet row: byte 0 unused, bytes 1-14 'a', 'b', 'c'.
std::string Fila(const std::string& signos)
{
    // Rows are indexed by match number, so byte 0 is only a blank that keeps match m at byte m. A
    // sign other than '1' or 'X' becomes 'c', and the input must hold at least fourteen signs.
    std::string f(15, ' ');
    for (int m = 1; m <= 14; ++m) {
        const char s = signos[std::size_t(m - 1)];
        f[std::size_t(m)] = s == '1' ? 'a' : (s == 'X' ? 'b' : 'c');
    }
    return f;
}

// Builds a set from rows made by Fila. Rows are added in order and later read by numbers that
// start at 1.
MTApuestas Conjunto(const std::vector<std::string>& filas)
{
    MTApuestas a(int(filas.size()), 0);
    for (const auto& f : filas)
        a.AnadirFila(f.data());
    return a;
}

// Reads the first n rows back as 14-letter strings without byte 0, so that two sets compare by
// their signs alone. With n = 0 the set is not touched, and a null pointer does no harm.
std::vector<std::string> Filas(const MTApuestas* a, int n)
{
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i)
        r.emplace_back(a->Fila(i) + 1, 14);
    return r;
}

// The two tables of partial mode, indexed by kind and match, with row 0 standing for every kind. A
// 0 in ea leaves the match out, and a 0 in si immunizes that sign of the match.
struct Tablas {
    TablaInmunizados si;
    TablaAfectados ea;
    Tablas()
    {
        // Starts with nothing immunized and each match taking part, so a test needs to clear only
        // the cells it is about.
        std::memset(si, 1, sizeof si);
        std::memset(ea, 1, sizeof ea);
    }
};

// ---- plain reference -------------------------------------------------------

struct SerieRef {
    // The product starts at 1, so an absent sign gets "0", "0", "1" side by side, which is code 1.
    int cantidad = 0, rachas = 0, maxima = 0, minima = 0, producto = 1;
    int Codigo() const { return std::stoi(std::to_string(cantidad) + std::to_string(rachas) + std::to_string(producto)); }
};

// Run statistics of the letters that satisfy pertenece. The letters arrive with the left-out
// matches already removed, so the neighbours of such a match touch: 1X1 without its X is one run
// of 2.
template <class P> SerieRef Serie(const std::vector<char>& letras, P pertenece)
{
    SerieRef r;
    // 99 lies above any run of at most fourteen matches, so the first run found replaces it.
    int racha = 0, minima = 99;
    std::vector<int> rachas;
    for (char l : letras) {
        if (pertenece(l)) {
            ++racha;
        } else if (racha) {
            rachas.push_back(racha);
            racha = 0;
        }
    }
    // A run that reaches the last letter has no differing letter after it to close it.
    if (racha)
        rachas.push_back(racha);
    for (int x : rachas) {
        r.cantidad += x;
        r.maxima = std::max(r.maxima, x);
        minima = std::min(minima, x);
        r.producto *= x;
    }
    r.rachas = int(rachas.size());
    // Without runs the shortest is 0 and not the starting 99, because the options are indexed by
    // this value.
    r.minima = rachas.empty() ? 0 : minima;
    return r;
}

// The reference the engine is measured against: it decides one column by walking the matches anew
// for each kind. Bit k of probados asks for kind k, so 0x7FE means kinds 1 to 10 and 1u << 2 only
// kind 2. The activity flags in the options are not consulted. With parcial false no failure is
// forgiven.
bool CumpleRef(const char* fila, const TFiltrOpc& o, const Tablas& t, bool parcial, unsigned probados)
{
    // A match counts for kind k only if neither row 0 nor row k leaves it out.
    auto letras = [&](int k) {
        std::vector<char> v;
        for (int m = 1; m <= 14; ++m)
            if (t.ea[0][m] && t.ea[k][m])
                v.push_back(fila[m]);
        return v;
    };
    // One immunized sign that the column really has is enough. Matches out of every filter cannot
    // immunize, but a match left out of kind k alone still can, since only row 0 of ea is asked.
    auto inmune = [&](int k) {
        for (int m = 1; m <= 14; ++m)
            if (t.ea[0][m] && t.si[k][m][fila[m] - 'a'] == 0)
                return true;
        return false;
    };
    auto es = [](char s) { return [s](char l) { return l == s; }; };
    auto variante = [](char l) { return l == 'b' || l == 'c'; };
    // Figure types do not follow the order of the signs: sign 1 (X) has type 3 and sign 2 has type
    // 2.
    const int figura[3] = {1, 3, 2};
    for (int k = 1; k <= 10; ++k) {
        if (!(probados >> k & 1))
            continue;
        const std::vector<char> v = letras(k);
        bool falla = false;
        switch (k) {
        case 1:
        case 9:
        case 10: {
            // These three kinds work from the same counts. Kind 1 tests each sign by itself, while
            // 9 and 10 test the three together as one drawing.
            const int a = Serie(v, es('a')).cantidad, b = Serie(v, es('b')).cantidad, c = Serie(v, es('c')).cantidad;
            falla = k == 1 ? (!o.EsSelecNumSignos(a, 0) || !o.EsSelecNumSignos(b, 1) || !o.EsSelecNumSignos(c, 2))
                           : !o.EsSelecDibujo(a, b, c);
            break;
        }
        case 2: falla = !o.EsSelecNumVariant(Serie(v, variante).cantidad); break;
        case 3:
            for (int s = 0; s < 3; ++s) {
                // A sign that does not appear is tested too, at length 0, so excluding run length
                // 0 rejects columns that lack it.
                const SerieRef r = Serie(v, es(char('a' + s)));
                falla = falla || !o.EsSelecMaxSignoSeg(r.maxima, s) || !o.EsSelecMinSignoSeg(r.minima, s);
            }
            break;
        case 4: {
            const SerieRef r = Serie(v, variante);
            falla = !o.EsSelecMaxVariantSeg(r.maxima) || !o.EsSelecMinVariantSeg(r.minima);
            break;
        }
        case 5:
        case 6: {
            // Both statistics compare neighbouring matches and come from one walk, though they
            // obey different rows of ea.
            int interrupciones = 0, tramo = 1, mejor = 0;
            char anterior = 0;
            for (int m = 1; m <= 14; ++m) {
                // A match out of every filter leaves anterior as it was, so the next one is
                // compared across the gap.
                if (!t.ea[0][m])
                    continue;
                // The first match that takes part has nothing before it and can be neither a
                // change nor a repetition.
                if (anterior) {
                    if (fila[m] == anterior) {
                        // A match left out of kind 5 or 6 alone is not counted there, yet it still
                        // becomes the predecessor of the next match.
                        if (t.ea[6][m])
                            ++tramo;
                    } else {
                        if (t.ea[5][m])
                            ++interrupciones;
                        // The length restarts only when it beats the best. In 1112222X11XXXX the
                        // bests are 3 and then 4; the later 11 reaches 2, beats nothing, and the
                        // three repetitions in XXXX raise it to 5.
                        if (t.ea[6][m] && tramo > mejor) {
                            mejor = tramo;
                            tramo = 1;
                        }
                    }
                }
                anterior = fila[m];
            }
            // The last stretch has no change after it and is compared here.
            mejor = std::max(mejor, tramo);
            falla = k == 5 ? !o.EsSelecInterrup(interrupciones) : !o.EsSelecInterrupSeg(mejor);
            break;
        }
        case 7:
            for (int s = 0; s < 3; ++s)
                falla = falla || !o.EsSelecFigura(figura[s], Serie(v, es(char('a' + s))).Codigo());
            break;
        case 8: falla = !o.EsSelecFigura(0, Serie(v, variante).Codigo()); break;
        }
        // The first failing kind settles the column: immunity against that kind or against all of
        // them keeps it, and the later kinds are not looked at. The ascending order of kinds
        // therefore affects the result.
        if (falla)
            return parcial && (inmune(0) || inmune(k));
    }
    return true;
}

// ---- random material -------------------------------------------------------

void OpcionesAleatorias(std::mt19937& g, TFiltrOpc& o)
{
    // Each value is excluded with a chance of only 12%, because one hit in any of the ten kinds
    // rejects a column and some columns have to survive.
    std::bernoulli_distribution quitar(0.12), activo(0.5);
    // The flags are drawn at random because they must make no difference: the reference ignores
    // them, and the engine has to agree.
    for (int k = 1; k <= 10; ++k)
        activo(g) ? o.ActivarFiltro(k) : o.DesActivarFiltro(k);
    for (int c = 0; c <= 14; ++c) {
        for (int s = 0; s < 3; ++s) {
            if (quitar(g))
                o.DeSeleccionarNumSignos(c, s);
            if (quitar(g))
                o.DeSeleccionarMaxSignoSeg(c, s);
            if (quitar(g))
                o.DeSeleccionarMinSignoSeg(c, s);
        }
        if (quitar(g))
            o.DeSeleccionarNumVariant(c);
        if (quitar(g))
            o.DeSeleccionarMaxVariantSeg(c);
        if (quitar(g))
            o.DeSeleccionarMinVariantSeg(c);
        if (quitar(g))
            o.DeSeleccionarInterrup(c);
        if (quitar(g))
            o.DeSeleccionarInterrupSeg(c);
        // Drawings that add up to less than 14 are included, since matches left out of a filter
        // make the three counts fall short of fourteen.
        for (int x = 0; c + x <= 14; ++x)
            for (int d = 0; c + x + d <= 14; ++d)
                if (quitar(g))
                    o.DeSeleccionarDibujo(c, x, d);
    }
    for (int codigo : CodigosFiguras())
        for (int t = 0; t < 4; ++t)
            if (quitar(g))
                o.DeSeleccionarFigura(t, codigo);
}

void TablasAleatorias(std::mt19937& g, Tablas& t)
{
    // Immunity is kept rarer than absence. One immunized sign rescues a whole column, so a high
    // chance would leave little to reject.
    std::bernoulli_distribution fuera(0.15), inmune(0.04);
    for (int k = 0; k <= 10; ++k)
        for (int m = 1; m <= 14; ++m) {
            t.ea[k][m] = fuera(g) ? 0 : 1;
            for (int s = 0; s < 3; ++s)
                t.si[k][m][s] = inmune(g) ? 0 : 1;
        }
}

MTApuestas ColumnasAleatorias(std::mt19937& g, int n)
{
    MTApuestas a(n, 0);
    std::uniform_int_distribution<int> signo(0, 2), sesgo(0, 9);
    for (int i = 0; i < n; ++i) {
        char f[15];
        f[0] = char('0' + sesgo(g)); // byte 0 carries nothing
        // Some columns lean to one sign, so long runs and big figures occur.
        const int favorito = signo(g), peso = sesgo(g);
        // With peso 7, seven signs in ten are the favourite and the rest are drawn evenly. With
        // peso 0 the column is purely random.
        for (int m = 1; m <= 14; ++m)
            f[m] = char('a' + (sesgo(g) < peso ? favorito : signo(g)));
        a.AnadirFila(f);
    }
    return a;
}

} // namespace

// ---- statistics of one column ---------------------------------------------

TEST(EstadisticaColumna, WorkedColumns)
{
    struct Caso {
        const char* columna;
        int cantidad[4], rachas[4], maxima[4], minima[4], codigo[4];
        int interrupciones, tramo;
    };
    // In the first row the ones run 3 and 2: count 5, two runs, product 6, hence code 526. Its
    // four variants-side runs are seen as two, 2222X and XXXX, because X and 2 together form one
    // series.
    const Caso casos[] = {
        // ones, X, twos, variants
        {"1112222X11XXXX", {5, 5, 4, 9}, {2, 2, 1, 2}, {3, 4, 4, 5}, {2, 1, 4, 4}, {526, 524, 414, 9220}, 4, 5},
        {"21222222222222", {1, 0, 13, 13}, {1, 0, 2, 2}, {1, 0, 12, 12}, {1, 0, 1, 1}, {111, 1, 13212, 13212}, 2, 12},
        {"11X2221XX111X2", {6, 4, 4, 8}, {3, 3, 2, 3}, {3, 2, 3, 4}, {1, 1, 1, 2}, {636, 432, 423, 8316}, 7, 4},
        {"11111111111111", {14, 0, 0, 0}, {1, 0, 0, 0}, {14, 0, 0, 0}, {14, 0, 0, 0}, {14114, 1, 1, 1}, 0, 14},
        {"111XX222222222", {3, 2, 9, 11}, {1, 1, 1, 1}, {3, 2, 9, 11}, {3, 2, 9, 11}, {313, 212, 919, 11111}, 2, 10},
        {"1X21X21X21X21X", {5, 5, 4, 9}, {5, 5, 4, 5}, {1, 1, 1, 2}, {1, 1, 1, 1}, {551, 551, 441, 9516}, 13, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        EstadisticaColumna e;
        // The statistics are cleared before the column is analysed.
        e.Reiniciar();
        e.Analizar(Fila(c.columna).data());
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(e.Cantidad[s], c.cantidad[s]) << s;
            EXPECT_EQ(e.Rachas[s], c.rachas[s]) << s;
            EXPECT_EQ(e.Maxima[s], c.maxima[s]) << s;
            EXPECT_EQ(e.Minima[s], c.minima[s]) << s;
            // Here the code is asked for in the order ones, X, twos, variants, unlike the figure
            // types used by the options.
            EXPECT_EQ(e.Codigo(s), c.codigo[s]) << s;
        }
        EXPECT_EQ(e.Interrupciones, c.interrupciones);
        EXPECT_EQ(e.MejorTramo, c.tramo);
    }
}

// ---- the column test ------------------------------------------------------

class Motor : public ::testing::Test {
protected:
    // Runs an engine pass (every kind tested) and returns the kept columns.
    std::vector<std::string> Filtrar(const TFiltrOpc& o, const MTApuestas& a, const Tablas* t = nullptr)
    {
        // Without tables the engine gets two null pointers and runs in full mode. With them it
        // runs in partial mode, even if the tables restrict nothing.
        MotorFiltros m(0, nullptr, &o, t ? &t->si : nullptr, t ? &t->ea : nullptr);
        m.AsigNumApuestas(a.UltimaFila());
        m.AsigApuestas(&a);
        // A fatal assertion cannot be used in a function that returns a value, so a failed pass is
        // only recorded here.
        EXPECT_TRUE(m.FiltrarApuestas());
        return Filas(m.Resultado(), m.NumApuestasResultado());
    }
    bool Pasa(const TFiltrOpc& o, const std::string& col, const Tablas* t = nullptr)
    {
        // A set of one column makes the size of the result the verdict on that column.
        return Filtrar(o, Conjunto({Fila(col)}), t).size() == 1;
    }
};

TEST_F(Motor, AColumnWithoutTwosIsTestedAtCountZero)
{
    const std::string col = "111XXX111XXX11";
    using Excluir = void (*)(TFiltrOpc&);
    // Each entry excludes what an absent 2 amounts to: count 0, longest run 0, shortest run 0 and
    // figure code 1.
    const Excluir casos[] = {
        [](TFiltrOpc& o) { o.DeSeleccionarNumSignos(0, 2); },
        [](TFiltrOpc& o) { o.DeSeleccionarMaxSignoSeg(0, 2); },
        [](TFiltrOpc& o) { o.DeSeleccionarMinSignoSeg(0, 2); },
        [](TFiltrOpc& o) { o.DeSeleccionarFigura(2, 1); },
    };
    for (auto excluir : casos) {
        TFiltrOpc o;
        // The control comes first: with nothing excluded the column passes, so the later rejection
        // is due to the exclusion alone.
        EXPECT_TRUE(Pasa(o, col));
        excluir(o);
        EXPECT_FALSE(Pasa(o, col)) << "no kind is active, yet the engine tests every table";
    }
}

TEST_F(Motor, EachKindRejectsByItsOwnStatistic)
{
    const std::string col = "1112222X11XXXX"; // the worked column above
    using Excluir = void (*)(TFiltrOpc&);
    // The second of each pair is either a nearby value or the same value for another sign. Longest
    // run 4 is true of the twos, for example, but not of the ones, whose longest is 3. A table
    // indexed by the wrong sign would show up here.
    const std::pair<Excluir, Excluir> casos[] = {
        // excluding the column's value rejects it; a neighbouring value does not
        {[](TFiltrOpc& o) { o.DeSeleccionarNumSignos(5, 1); }, [](TFiltrOpc& o) { o.DeSeleccionarNumSignos(4, 1); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarNumVariant(9); }, [](TFiltrOpc& o) { o.DeSeleccionarNumVariant(8); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarMaxSignoSeg(4, 2); }, [](TFiltrOpc& o) { o.DeSeleccionarMaxSignoSeg(4, 0); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarMinSignoSeg(1, 1); }, [](TFiltrOpc& o) { o.DeSeleccionarMinSignoSeg(1, 0); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarMaxVariantSeg(5); }, [](TFiltrOpc& o) { o.DeSeleccionarMaxVariantSeg(4); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarMinVariantSeg(4); }, [](TFiltrOpc& o) { o.DeSeleccionarMinVariantSeg(5); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarInterrup(4); }, [](TFiltrOpc& o) { o.DeSeleccionarInterrup(5); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarInterrupSeg(5); }, [](TFiltrOpc& o) { o.DeSeleccionarInterrupSeg(4); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarFigura(3, 524); }, [](TFiltrOpc& o) { o.DeSeleccionarFigura(2, 524); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarFigura(0, 9220); }, [](TFiltrOpc& o) { o.DeSeleccionarFigura(1, 9220); }},
        {[](TFiltrOpc& o) { o.DeSeleccionarDibujo(5, 5, 4); }, [](TFiltrOpc& o) { o.DeSeleccionarDibujo(5, 4, 5); }},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        TFiltrOpc rechaza, deja;
        casos[i].first(rechaza);
        casos[i].second(deja);
        EXPECT_FALSE(Pasa(rechaza, col));
        EXPECT_TRUE(Pasa(deja, col));
    }
}

TEST_F(Motor, PartialModeLeavesMatchesOutAndImmunizes)
{
    {
        // Match 1 out of every filter: the first match that takes part has no
        // predecessor, so "X1111..." has no interruption at all.
        TFiltrOpc o;
        o.DeSeleccionarInterrup(1);
        Tablas t;
        // With match 1 taking part, the step from X to 1 is the single interruption excluded
        // above.
        EXPECT_FALSE(Pasa(o, "X1111111111111", &t));
        t.ea[0][1] = 0;
        EXPECT_TRUE(Pasa(o, "X1111111111111", &t));
    }
    {
        // Fails kind 2 (8 variants) and kind 5 (7 interruptions).
        const std::string col = "11X2221XX111X2";
        TFiltrOpc o;
        o.DeSeleccionarNumVariant(8);
        o.DeSeleccionarInterrup(7);
        Tablas t;
        // Kind 2 fails first and is forgiven, so kind 5, which would also fail, no longer counts.
        t.si[2][3][1] = 0; // the X of match 3 immunized against kind 2
        EXPECT_TRUE(Pasa(o, col, &t)) << "the first failing kind decides; the rest is not tested";
        Tablas u;
        u.si[5][3][1] = 0; // immunized against kind 5 only
        // Kind 2 still fails first, and immunity against kind 5 is of no use to it.
        EXPECT_FALSE(Pasa(o, col, &u));
        Tablas w;
        w.si[2][3][0] = 0; // another sign of the match: the column is not immune
        EXPECT_FALSE(Pasa(o, col, &w));
    }
    for (int fila : {0, 6}) {
        // A kind 6 failure is rescued by immunity against kind 6 or all kinds.
        TFiltrOpc o;
        o.DeSeleccionarInterrupSeg(4);
        Tablas t;
        // Match 14 of the column is a 2, which is sign index 2. Row 0 immunizes against every
        // kind, row 6 only against this one.
        t.si[fila][14][2] = 0;
        EXPECT_TRUE(Pasa(o, "11X2221XX111X2", &t)) << fila;
    }
    {
        // A match left out of kind 1 only changes kind 1's counts.
        TFiltrOpc o;
        o.DeSeleccionarNumSignos(14, 0);
        Tablas t;
        // Thirteen ones are left for kind 1, so the exclusion of fourteen no longer applies until
        // thirteen is excluded as well.
        t.ea[1][7] = 0;
        EXPECT_TRUE(Pasa(o, "11111111111111", &t));
        o.DeSeleccionarNumSignos(13, 0);
        EXPECT_FALSE(Pasa(o, "11111111111111", &t));
    }
}

TEST_F(Motor, AgreesWithThePlainWalkOnRandomSetsAndOptions)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937 g(20261215);
    for (int ronda = 0; ronda < 12; ++ronda) {
        SCOPED_TRACE(ronda);
        TFiltrOpc o;
        OpcionesAleatorias(g, o);
        Tablas t;
        // Rounds 0, 3, 6 and 9 run without tables and the other eight in partial mode.
        const bool parcial = ronda % 3 != 0;
        if (parcial)
            TablasAleatorias(g, t);
        if (ronda % 4 == 1) // immunized signs with every match taking part
            std::memset(t.ea, 1, sizeof t.ea);
        const MTApuestas a = ColumnasAleatorias(g, 6000);
        std::vector<std::string> esperado;
        for (int i = 1; i <= a.UltimaFila(); ++i)
            if (CumpleRef(a.Fila(i), o, t, parcial, 0x7FE))
                esperado.emplace_back(a.Fila(i) + 1, 14);
        const auto obtenido = Filtrar(o, a, parcial ? &t : nullptr);
        ASSERT_EQ(obtenido.size(), esperado.size());
        EXPECT_EQ(obtenido, esperado);
        // A reference that kept nothing or everything would prove little, so both extremes fail
        // the round.
        EXPECT_GT(esperado.size(), 0u);
        EXPECT_LT(esperado.size(), std::size_t(a.UltimaFila()));
    }
}

TEST_F(Motor, ThreadsGiveTheSameColumnsInTheSameOrder)
{
    std::mt19937 g(99);
    TFiltrOpc o;
    OpcionesAleatorias(g, o);
    Tablas t;
    TablasAleatorias(g, t);
    // 300001 columns cannot be split evenly among 3 or 8 threads, so shares of unequal size are
    // covered too.
    const MTApuestas a = ColumnasAleatorias(g, 300001);
    std::vector<std::string> esperado;
    for (int i = 1; i <= a.UltimaFila(); ++i)
        if (CumpleRef(a.Fila(i), o, t, true, 0x7FE))
            esperado.emplace_back(a.Fila(i) + 1, 14);
    for (int hilos : {1, 3, 8}) {
        SCOPED_TRACE(hilos);
        int llamadas = 0;
        // The callback returns true to go on. Progress beyond the total would return false, stop
        // the pass and fail the assertion below.
        MotorFiltros m(0, [&](int hechas, int total) { ++llamadas; return hechas <= total; }, &o, &t.si, &t.ea);
        m.AsigHilos(hilos);
        m.AsigNumApuestas(a.UltimaFila());
        m.AsigApuestas(&a);
        ASSERT_TRUE(m.FiltrarApuestas());
        // The vectors are compared in order, so the results of the threads must be joined in the
        // order of the input.
        EXPECT_EQ(Filas(m.Resultado(), m.NumApuestasResultado()), esperado);
        EXPECT_GE(llamadas, 2);
    }
    // A stop reaches every thread.
    MotorFiltros m(0, [](int hechas, int) { return hechas < 50000; }, &o, &t.si, &t.ea);
    m.AsigHilos(4);
    m.AsigNumApuestas(a.UltimaFila());
    m.AsigApuestas(&a);
    // A pass that is stopped reports failure and, with no earlier result to fall back on, offers
    // none.
    EXPECT_FALSE(m.FiltrarApuestas());
    EXPECT_EQ(m.Resultado(), nullptr);
}

TEST_F(Motor, ResultRowsCarryOnlyTheSignsAndAnEmptySetGivesAnEmptyResult)
{
    TFiltrOpc o;
    MTApuestas a = Conjunto({Fila("11111111111111"), Fila("1X21X21X21X21X")});
    // Spoils byte 0 of an input row to show that the result does not copy it.
    a.PonerSigno(1, 0, 'Z');
    MotorFiltros m(0, nullptr, &o, nullptr, nullptr);
    m.AsigNumApuestas(2);
    m.AsigApuestas(&a);
    ASSERT_TRUE(m.FiltrarApuestas());
    ASSERT_EQ(m.NumApuestasResultado(), 2);
    EXPECT_EQ(m.Resultado()->LeerSigno(1, 0), ' ');
    // Row 0 lies before the first column and reads as blank too.
    EXPECT_EQ(m.Resultado()->LeerSigno(0, 3), ' ');

    MTApuestas vacio(0, 0);
    MotorFiltros e(0, nullptr, &o, nullptr, nullptr);
    e.AsigNumApuestas(0);
    e.AsigApuestas(&vacio);
    EXPECT_TRUE(e.FiltrarApuestas());
    EXPECT_EQ(e.NumApuestasResultado(), 0);
    // Even a stop asked for at once: no column to test, nothing to stop.
    MotorFiltros parado(0, [](int, int) { return false; }, &o, nullptr, nullptr);
    parado.AsigNumApuestas(0);
    parado.AsigApuestas(&vacio);
    EXPECT_TRUE(parado.FiltrarApuestas());
    ASSERT_NE(parado.Resultado(), nullptr);
    EXPECT_EQ(parado.NumApuestasResultado(), 0);
    EXPECT_EQ(m.CumpleFiltros(2), true);
}

// ---- passes of the filter editor and stops --------------------------------

class Pases : public ::testing::Test {
protected:
    Pases()
    {
        std::mt19937 g(7);
        apuestas = ColumnasAleatorias(g, 20000);
        // The first pass tests every kind, so this exclusion takes effect there despite the clear
        // flag.
        originales.DeSeleccionarNumSignos(9, 0); // another kind's exclusion, its flag clear
    }
    // The columns the reference keeps out of entrada, in order and in full mode. Feeding one
    // pass's output into the next call reproduces a chain of passes.
    std::vector<std::string> Ref(const TFiltrOpc& o, const std::vector<std::string>& entrada, unsigned probados)
    {
        std::vector<std::string> r;
        Tablas t;
        for (const auto& s : entrada) {
            // Puts byte 0 back, because CumpleRef reads match m at byte m.
            const std::string f = " " + s;
            if (CumpleRef(f.data(), o, t, false, probados))
                r.push_back(s);
        }
        return r;
    }
    // The engines of these tests are given the addresses of both members, so the members have to
    // outlive them.
    MTApuestas apuestas;
    TFiltrOpc originales;
};

TEST_F(Pases, TheEditorNarrowsByItsKindAndAStopRestoresThePreviousPass)
{
    int llamadas = 0;
    bool parar = false;
    // parar is captured by reference, so the same engine can be stopped in a later pass.
    MotorFiltros m(0, [&](int, int) { ++llamadas; return !parar; }, &originales, nullptr, nullptr);
    m.PonerTipoFiltro(2);
    m.AsigNumApuestas(apuestas.UltimaFila());
    m.AsigApuestas(&apuestas);
    EXPECT_TRUE(m.HayRestricciones()) << "before any successful pass";
    EXPECT_TRUE(m.OpcionesIguales());

    // First pass: from the development, every kind tested.
    m.Editadas().DeSeleccionarNumVariant(7);
    // The options now differ from the caller's, so this call runs a pass by itself.
    CambiosVentana c = m.ActualizarEstado();
    ASSERT_TRUE(c.FiltradoCompleto);
    EXPECT_EQ(c.BAplicar, CambiosVentana::Si);
    EXPECT_GE(llamadas, 4) << "progress every few thousand columns";
    const auto todas = Filas(&apuestas, apuestas.UltimaFila());
    // No result exists yet, so the pass reads the whole development and tests kinds 1 to 10.
    auto paso1 = Ref(m.Editadas(), todas, 0x7FE);
    ASSERT_EQ(Filas(m.Resultado(), m.NumApuestasResultado()), paso1);
    EXPECT_EQ(c.MostrarApuestas, int(paso1.size()));
    EXPECT_FALSE(m.DesdeDesarrollo());
    // The result already reflects the edited options, so nothing is left to apply.
    EXPECT_FALSE(m.HayRestricciones());

    // Second pass narrows the first result by kind 2 only.
    m.Editadas().DeSeleccionarNumVariant(8);
    EXPECT_TRUE(m.HayRestricciones());
    c = m.ActualizarEstado();
    ASSERT_TRUE(c.FiltradoCompleto);
    // The input is the first result, which has already passed the other kinds, so only the edited
    // kind is tested.
    const auto paso2 = Ref(m.Editadas(), paso1, 1u << 2);
    ASSERT_EQ(Filas(m.Resultado(), m.NumApuestasResultado()), paso2);

    // A stopped third pass keeps the second result and its options.
    m.Editadas().DeSeleccionarNumVariant(6);
    parar = true;
    c = m.ActualizarEstado();
    // Filtrado tells that a pass was started, FiltradoCompleto whether it reached the end.
    EXPECT_TRUE(c.Filtrado);
    EXPECT_FALSE(c.FiltradoCompleto);
    EXPECT_EQ(c.Etiquetas, CambiosVentana::No);
    EXPECT_EQ(Filas(m.Resultado(), m.NumApuestasResultado()), paso2);
    // The exclusion of 6 belonged to the stopped pass and is undone, while 7 and 8 from the
    // finished passes remain.
    EXPECT_TRUE(m.Editadas().EsSelecNumVariant(6));
    EXPECT_FALSE(m.Editadas().EsSelecNumVariant(7));
    EXPECT_FALSE(m.Editadas().EsSelecNumVariant(8));
    EXPECT_FALSE(m.Editadas().EsSelecNumSignos(9, 0)) << "the other kinds keep their exclusions";

    // Back to the caller's options without a filtered set: the development again.
    m.Editadas().SeleccionarNumVariant(7);
    m.Editadas().SeleccionarNumVariant(8);
    // parar is still true, so a pass run here would be stopped. Options equal to the caller's
    // bring the development back without one.
    c = m.ActualizarEstado();
    EXPECT_EQ(c.BAplicar, CambiosVentana::No);
    EXPECT_EQ(c.MostrarApuestas, apuestas.UltimaFila());
    EXPECT_TRUE(m.DesdeDesarrollo());
}

TEST_F(Pases, AStoppedFollowUpPassIsNeverTakenAsAResult)
{
    // The bet editor's follow-up after the filter editor closed: its own
    // progress bar, a stop half way.
    MotorFiltros m(0, nullptr, &originales, nullptr, nullptr);
    m.PonerTipoFiltro(2);
    m.AsigNumApuestas(apuestas.UltimaFila());
    m.AsigApuestas(&apuestas);
    m.Editadas().DeSeleccionarNumVariant(7);
    ASSERT_TRUE(m.AplicarFiltro().FiltradoCompleto);
    const auto antes = Filas(m.Resultado(), m.NumApuestasResultado());
    m.Editadas().DeSeleccionarNumVariant(8);
    // Returns true only while nothing is done, so the pass stops at its first report of real
    // progress.
    m.AsigBarraProgreso([](int hechas, int) { return hechas == 0; });
    EXPECT_FALSE(m.FiltrarApuestas());
    // The count and the columns both stay those of the finished pass, although the edited options
    // had moved on.
    EXPECT_EQ(m.NumApuestasResultado(), int(antes.size()));
    auto r = m.ApuestasResultado();
    ASSERT_TRUE(r);
    EXPECT_EQ(Filas(r.get(), int(antes.size())), antes);

    // The bet editor's engine: a stop leaves no result at all.
    MotorFiltros e(0, [](int hechas, int) { return hechas == 0; }, &originales, nullptr, nullptr);
    e.AsigNumApuestas(apuestas.UltimaFila());
    e.AsigApuestas(&apuestas);
    EXPECT_FALSE(e.FiltrarApuestas());
    EXPECT_EQ(e.ApuestasResultado(), nullptr);
    EXPECT_EQ(e.NumApuestasResultado(), 0);
    // The engine counts as free again after the stop.
    EXPECT_TRUE(e.Libre());
}

TEST_F(Pases, AHandedFilteredSetIsNarrowedAndKind10ComparesEveryDrawingOfItsPage)
{
    // The three drawings are 14-0-0, 13-1-0 and 12-2-0.
    MTApuestas filtradas = Conjunto({Fila("11111111111111"), Fila("1111111111111X"), Fila("111111111111XX")});
    TFiltrOpc o;
    MotorFiltros m(0, nullptr, &o, nullptr, nullptr);
    m.PonerTipoFiltro(10);
    m.AsigNumApuestas(apuestas.UltimaFila());
    m.AsigApuestas(&apuestas);
    m.AsigApuestasFiltradas(&filtradas);
    // The development stays assigned as well, with its 20000 columns, and must not be read once a
    // filtered set is handed in.
    m.AsigNumFiltradas(3);
    // An end cell of the page (no 2) counts as any other: excluding it is a change.
    m.Editadas().DeSeleccionarDibujo(13, 1, 0);
    EXPECT_FALSE(m.OpcionesIguales());
    m.Editadas().SeleccionarDibujo(13, 1, 0);
    EXPECT_TRUE(m.OpcionesIguales());
    // A drawing with all three signs has to be noticed as a change just like the end cell above.
    m.Editadas().DeSeleccionarDibujo(12, 1, 1);
    EXPECT_FALSE(m.OpcionesIguales());
    m.Editadas().SeleccionarDibujo(12, 1, 1);
    // Removes the third column. The drawing 11-2-1 below matches none of the three.
    m.Editadas().DeSeleccionarDibujo(12, 2, 0);
    m.Editadas().DeSeleccionarDibujo(11, 2, 1);
    ASSERT_TRUE(m.AplicarFiltro().FiltradoCompleto);
    EXPECT_EQ(Filas(m.Resultado(), m.NumApuestasResultado()),
              (std::vector<std::string>{std::string(14, 'a'), std::string(13, 'a') + "b"}))
        << "only the handed set is read";
}

TEST_F(Pases, ChainedPassesKeepWhatThePlainWalkKeepsAtEveryStep)
{
    // Each round: a page's kind narrowed again and again by random
    // exclusions (so the kept columns thin out to a sparse few), the result
    // read at some steps and not at others, the rows the next pass reads
    // tested one by one, and the set handed over at the end.
    struct Ronda {
        int tipo;
        bool inmunes, fuera;
    };
    // The first round runs in full mode, the second with immunized signs only, the third with
    // matches left out as well.
    const Ronda rondas[] = {{1, false, false}, {9, true, false}, {5, true, true}};
    std::mt19937 g(1512);
    for (const Ronda& ronda : rondas) {
        SCOPED_TRACE(ronda.tipo);
        Tablas t;
        if (ronda.inmunes || ronda.fuera)
            TablasAleatorias(g, t);
        // TablasAleatorias fills both tables, so a round without left-out matches resets ea
        // afterwards.
        if (!ronda.fuera)
            std::memset(t.ea, 1, sizeof t.ea);
        const bool parcial = ronda.inmunes || ronda.fuera;
        MotorFiltros m(0, nullptr, &originales, parcial ? &t.si : nullptr, parcial ? &t.ea : nullptr);
        m.PonerTipoFiltro(std::uint8_t(ronda.tipo));
        m.AsigNumApuestas(apuestas.UltimaFila());
        m.AsigApuestas(&apuestas);
        std::vector<std::string> esperado = Filas(&apuestas, apuestas.UltimaFila());
        std::bernoulli_distribution quitar(0.25);
        for (int paso = 0; paso < 5; ++paso) {
            SCOPED_TRACE(paso);
            // The exclusions go into the engine's own options and are never taken back, so each
            // step narrows further.
            TFiltrOpc& o = m.Editadas();
            for (int c = 0; c <= 14; ++c) {
                if (ronda.tipo == 1)
                    for (int s = 0; s < 3; ++s)
                        if (quitar(g))
                            o.DeSeleccionarNumSignos(c, s);
                if (ronda.tipo == 5 && quitar(g))
                    o.DeSeleccionarInterrup(c);
                // Only drawings that add up to 14 are touched, which suffices because this round
                // leaves no match out.
                if (ronda.tipo == 9)
                    for (int x = 0; c + x <= 14; ++x)
                        if (quitar(g))
                            o.DeSeleccionarDibujo(c, x, 14 - c - x);
            }
            // Before the first pass there is no result to read, and an empty one would give the
            // random range 1 to 0.
            if (paso > 0 && !esperado.empty()) {
                // Before the pass: the rows it reads are the last result's.
                std::uniform_int_distribution<int> cual(1, int(esperado.size()));
                const int j = cual(g);
                const std::string f = " " + esperado[std::size_t(j - 1)];
                // Only the page's kind is tested, as in the coming pass, and the new exclusions
                // already count.
                EXPECT_EQ(m.CumpleFiltros(j), CumpleRef(f.data(), o, t, parcial, 1u << ronda.tipo)) << j;
                // A row number past the last one is answered with false.
                EXPECT_FALSE(m.CumpleFiltros(int(esperado.size()) + 1));
            }
            std::vector<std::string> siguen;
            for (const auto& s : esperado) {
                const std::string f = " " + s;
                // The first step tests every kind, the later ones just the kind being edited.
                if (CumpleRef(f.data(), o, t, parcial, paso == 0 ? 0x7FE : 1u << ronda.tipo))
                    siguen.push_back(s);
            }
            esperado = std::move(siguen);
            const CambiosVentana c = m.ActualizarEstado();
            ASSERT_TRUE(c.FiltradoCompleto);
            EXPECT_EQ(c.MostrarApuestas, int(esperado.size()));
            ASSERT_EQ(m.NumApuestasResultado(), int(esperado.size()));
            // The result is read only after steps 1 and 3, so the following pass has to work both
            // from a result that was read and from one that was not. The last step stays unread
            // until the set is handed over.
            if (paso % 2 == 1)
                EXPECT_EQ(Filas(m.Resultado(), m.NumApuestasResultado()), esperado);
        }
        // An eighth of 20000 is 2500 columns.
        if (!parcial) // immunized signs keep many columns
            EXPECT_LT(esperado.size(), std::size_t(apuestas.UltimaFila() / 8)) << "the chain reached a sparse result";
        // The caller takes the set over from the engine, which afterwards has no result of its
        // own.
        auto r = m.ApuestasResultado();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->UltimaFila(), int(esperado.size()));
        EXPECT_EQ(Filas(r.get(), r->UltimaFila()), esperado);
        EXPECT_EQ(r->LeerSigno(r->UltimaFila(), 0), ' ');
        EXPECT_EQ(m.Resultado(), nullptr) << "handed over";
    }
}
