// The filter option set, the figure lists, the .pqf filter-set files and the
// bet text files.
#include "filters/Claseopcfiltr.h"
#include "filters/Figuras.h"
#include "filters/GestorBDFiltros.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

using brovena::prueba::ConEntorno;

namespace {

// Fixture for tests that check what the player is told: messages sent through the program's
// notifier end up in mensajes, in order, so a test can compare the whole list or require it to be
// empty.
class ConMensajes : public ConEntorno {
protected:
    // The constructor body runs once mensajes is built, and the destructor body runs before it is
    // destroyed. Setting the notifier back to nullptr there keeps the global pointer from
    // outliving the recorder it points to.
    ConMensajes() { brovena::PonerNotificador(&mensajes); }
    ~ConMensajes() override { brovena::PonerNotificador(nullptr); }
    brovena::RegistroMensajes mensajes;
};

bool TodoPermitido(const TFiltrOpc& o)
{
    return o.MismasOpciones(TFiltrOpc());
}

} // namespace

// ---- option set ------------------------------------------------------------

TEST(TFiltrOpc, ANewSetAllowsEverythingAndCopiesAreIndependent)
{
    TFiltrOpc o;
    // The twelve flags are kinds 0 to 11, the same twelve that open a saved filter file.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(o.FiltroActivo(k), 0) << k;
    // 3 and 14999 are the last group and the last code of the figure tables, so this probes their
    // far corner; the next line probes the near one.
    EXPECT_EQ(o.EsSelecFigura(3, 14999), 1);
    EXPECT_EQ(o.EsSelecFigura(0, 0), 1);
    EXPECT_EQ(o.EsSelecDibujo(14, 14, 14), 1);
    EXPECT_EQ(o.EsSelecInterrupSeg(0), 1);

    // Part 0 copies the whole set. The changes below go both ways, first in the copy and then in
    // the source, because tables shared between the two would show up in either direction.
    TFiltrOpc copia(&o, 0);
    copia.DeSeleccionarFigura(1, 636);
    copia.ActivarFiltro(7);
    EXPECT_EQ(o.EsSelecFigura(1, 636), 1);
    EXPECT_EQ(o.FiltroActivo(7), 0);
    o.DeSeleccionarNumSignos(4, 2);
    EXPECT_EQ(copia.EsSelecNumSignos(4, 2), 1);
    EXPECT_FALSE(o.MismasOpciones(copia));
    TFiltrOpc otra = copia;
    EXPECT_TRUE(otra.MismasOpciones(copia));

    // A partial copy takes the flags whatever its part, and only its tables.
    TFiltrOpc parte3(&copia, 3);
    EXPECT_EQ(parte3.FiltroActivo(7), 1);
    // The copy of part 3 reports that it has no sign-count or drawing table, so a reader of a
    // partial copy has to ask with the Tiene methods before relying on one. The flag of kind 7
    // came along although part 3 has nothing to do with it.
    EXPECT_FALSE(parte3.TieneNumSignos());
    EXPECT_FALSE(parte3.TieneDibujo());
    EXPECT_TRUE(TFiltrOpc(&copia, 1).TieneNumSignos());
    EXPECT_TRUE(TFiltrOpc(&copia, 8).TieneDibujo());
    EXPECT_EQ(TFiltrOpc(&copia, 7).EsSelecFigura(1, 636), 0);
}

TEST(TFiltrOpc, AResetKindAllowsEveryValueOfItsStatistic)
{
    using Excluir = void (*)(TFiltrOpc&);
    // Each entry pairs a kind with a function that excludes values of that kind's statistic,
    // mostly at the ends of the range, such as interruptions 0 and 13: fourteen signs have
    // thirteen places where one can change. Kind 2 is missing here because its reset reaches into
    // other kinds, which the next test covers.
    const std::pair<int, Excluir> casos[] = {
        {1, [](TFiltrOpc& o) { o.DeSeleccionarNumSignos(0, 1); }},
        {3, [](TFiltrOpc& o) { o.DeSeleccionarMinSignoSeg(0, 2); o.DeSeleccionarMaxSignoSeg(14, 0); }},
        {4, [](TFiltrOpc& o) { o.DeSeleccionarMaxVariantSeg(0); o.DeSeleccionarMinVariantSeg(0); }},
        {5, [](TFiltrOpc& o) { o.DeSeleccionarInterrup(0); o.DeSeleccionarInterrup(13); }},
        {6, [](TFiltrOpc& o) { o.DeSeleccionarInterrupSeg(0); o.DeSeleccionarInterrupSeg(14); }},
        {7, [](TFiltrOpc& o) { o.DeSeleccionarFigura(1, 14114); o.DeSeleccionarFigura(3, 0); }},
        {8, [](TFiltrOpc& o) { o.DeSeleccionarFigura(0, 9220); }},
        {9, [](TFiltrOpc& o) { o.DeSeleccionarDibujo(0, 7, 7); o.DeSeleccionarDibujo(5, 5, 4); }},
        {10, [](TFiltrOpc& o) { o.DeSeleccionarDibujo(0, 14, 0); }},
    };
    for (const auto& [k, excluir] : casos) {
        SCOPED_TRACE(k);
        // Each case starts from a new set, so an exclusion left behind by one kind cannot be
        // blamed on the next.
        TFiltrOpc o;
        excluir(o);
        o.ActivarFiltro(k);
        o.RestablecerFiltro(k);
        // Comparing with a new set looks beyond the values excluded above: a reset that cleared
        // the flag but left a table entry at 0 would be caught here.
        EXPECT_TRUE(TodoPermitido(o)) << "no hidden exclusion is left behind";
    }
}

TEST(TFiltrOpc, ResettingKinds1And2DerivesTheCoupledKinds)
{
    // Kinds 2 and 7 are not switched on by hand here. After the reset of kind 1 they come on
    // because NumVariant(5) and figure 423 are still excluded, while kind 9 stays off because no
    // drawing is.
    TFiltrOpc o;
    o.ActivarFiltro(1);
    o.DeSeleccionarNumSignos(3, 0);
    o.DeSeleccionarNumVariant(5);
    o.DeSeleccionarFigura(2, 423);
    o.RestablecerFiltro(1);
    EXPECT_EQ(o.FiltroActivo(1), 0);
    EXPECT_EQ(o.EsSelecNumSignos(3, 0), 1);
    EXPECT_EQ(o.FiltroActivo(2), 1) << "NumVariant still excludes a value";
    EXPECT_EQ(o.FiltroActivo(7), 1);
    EXPECT_EQ(o.FiltroActivo(9), 0);

    // Kind 2 allows the drawings of whole columns too, so kind 9 and 10
    // exclusions go with it.
    TFiltrOpc p;
    p.ActivarFiltro(2);
    p.ActivarFiltro(9);
    p.DeSeleccionarNumVariant(8);
    // Drawing (6, 4, 4) has 4 X and 4 twos, which is 8 variants, the same count that is excluded
    // on the line above.
    p.DeSeleccionarDibujo(6, 4, 4);
    p.RestablecerFiltro(2);
    EXPECT_EQ(p.EsSelecDibujo(6, 4, 4), 1);
    EXPECT_EQ(p.FiltroActivo(9), 1) << "the box of kind 9 keeps its state";
    EXPECT_EQ(p.FiltroActivo(8), 0);

    // Kinds 9 and 10 come on alike: for an excluded drawing (10 ones, 2 X, 2
    // twos) whose variant count 4 is allowed, not on the count of X alone.
    for (const auto& [excluida, activo] : {std::pair{4, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE(excluida);
        TFiltrOpc q;
        q.ActivarFiltro(1);
        q.DeSeleccionarDibujo(10, 2, 2);
        // Excluding count 4 already rules out the drawing, as 2 X and 2 twos make 4 variants, so
        // kinds 9 and 10 stay off. Excluding 2 leaves count 4 allowed, so the drawing is an
        // exclusion of its own and both come on.
        q.DeSeleccionarNumVariant(excluida);
        q.RestablecerFiltro(1);
        EXPECT_EQ(q.FiltroActivo(9), activo);
        EXPECT_EQ(q.FiltroActivo(10), activo);
    }
}

// ---- figures ---------------------------------------------------------------

TEST(Figuras, ListsOfEveryCount)
{
    // A figure splits n equal signs into runs. The other 14 - n signs can separate at most 15 - n
    // runs, which limits the longer counts: 9 has 30 partitions, but the 26 with six runs or fewer
    // remain, and 13 keeps the 7 with one or two runs.
    const int cuantas[15] = {1, 1, 2, 3, 5, 7, 11, 15, 21, 26, 30, 27, 19, 7, 1};
    for (int n = 0; n <= 14; ++n) {
        const auto l = ListarFiguras(n);
        ASSERT_EQ(int(l.size()), cuantas[n]) << n;
        // The name alone must lead back to the listed code, so that a figure can be found from
        // either.
        for (const auto& f : l)
            EXPECT_EQ(CodigoFiguraN(f.nombre), f.codigo) << f.nombre;
    }
    auto nombres = [](int n) {
        std::vector<std::string> r;
        for (const auto& f : ListarFiguras(n))
            r.push_back(f.nombre);
        return r;
    };
    // The order is checked too, and it is not the order of the codes: 2-1-1 (432) comes before 2-2
    // (424).
    EXPECT_EQ(nombres(4), (std::vector<std::string>{"4", "3-1", "2-1-1", "2-2", "1-1-1-1"}));
    std::vector<int> codigos;
    for (const auto& f : ListarFiguras(4))
        codigos.push_back(f.codigo);
    // In these codes the digits are the count, the number of runs and the product of their
    // lengths: 3-1 gives 4, 2, 3 and 2-2 gives 4, 2, 4.
    EXPECT_EQ(codigos, (std::vector<int>{414, 423, 432, 424, 441}));
    // Nine has the order at its least regular: 5-1-1-1-1 stands before 5-2-1-1, yet 3-2-2-2 stands
    // before 3-2-2-1-1. A sort by name or by code would not reproduce this list.
    EXPECT_EQ(nombres(9), (std::vector<std::string>{
                              "9", "8-1", "7-1-1", "7-2", "6-1-1-1", "6-2-1", "6-3", "5-1-1-1-1", "5-2-1-1",
                              "5-2-2", "5-3-1", "5-4", "4-1-1-1-1-1", "4-2-1-1-1", "4-2-2-1", "4-3-1-1", "4-3-2",
                              "4-4-1", "3-2-1-1-1-1", "3-2-2-2", "3-2-2-1-1", "3-3-2-1", "3-3-1-1-1", "3-3-3",
                              "2-2-2-1-1-1", "2-2-2-2-1"}));
    EXPECT_EQ(nombres(13), (std::vector<std::string>{"13", "12-1", "11-2", "10-3", "9-4", "8-5", "7-6"}));
    EXPECT_EQ(ListarFiguras(14)[0].codigo, 14114);
    // With no signs there are no runs, and the empty product 1 is all that remains of the code.
    EXPECT_EQ(ListarFiguras(0)[0].codigo, 1);
    // Ten equal signs leave four others to separate them, so there are at most five runs and four
    // hyphens in the name.
    for (const auto& f : ListarFiguras(10))
        EXPECT_LE(std::count(f.nombre.begin(), f.nombre.end(), '-'), 4) << f.nombre;
    EXPECT_EQ(CodigoFigura(5, 3, 2), 532);
    // The parts are joined as decimal digits, so a count or a last part of 10 takes two places:
    // 10, 1, 10 becomes 10110.
    EXPECT_EQ(CodigoFigura(10, 1, 10), 10110);
}

// ---- filter-set files --------------------------------------------------------

class ArchivosFiltros : public ConMensajes {};

TEST_F(ArchivosFiltros, LayoutOfAFreshAndOfAnEditedSet)
{
    const auto limpio = ImagenFiltros(TFiltrOpc());
    // The size is 12 flags, 15 rows of 239 bytes and 4 figure tables of 15000 codes: 12 + 3585 +
    // 60000 = 63597. In a new set the flags are 0 (off) and the rest is 1 (allowed).
    ASSERT_EQ(limpio.size(), 63597u);
    for (std::size_t i = 0; i < limpio.size(); ++i)
        ASSERT_EQ(limpio[i], i < 12 ? 0 : 1) << i;

    TFiltrOpc o;
    o.ActivarFiltro(10);
    o.DeSeleccionarNumSignos(3, 1);
    o.DeSeleccionarMaxVariantSeg(2);
    o.DeSeleccionarMinSignoSeg(4, 2);
    o.DeSeleccionarMinVariantSeg(5);
    o.DeSeleccionarInterrupSeg(14);
    o.DeSeleccionarDibujo(2, 3, 4);
    o.DeSeleccionarFigura(2, 636);
    const auto d = ImagenFiltros(o);
    // Within a row of 239 bytes, sign counts start at 0, MaxVariantSeg is at 7, MinSignoSeg starts
    // at 8, MinVariantSeg is at 11, InterrupSeg at 13, and the 15 by 15 drawings start at 14.
    // Drawing (2, 3, 4) is therefore row 2, byte 14 + 3 * 15 + 4. Figures start at 3597, so (2,
    // 636) lies 2 * 15000 + 636 further on.
    const std::size_t ceros[] = {12 + 239 * 3 + 1,  12 + 239 * 2 + 7,  12 + 239 * 4 + 10,          12 + 239 * 5 + 11,
                                 12 + 239 * 14 + 13, 12 + 239 * 2 + 14 + 45 + 4, 3597 + 30000 + 636};
    EXPECT_EQ(d[10], 1);
    for (std::size_t i : ceros)
        EXPECT_EQ(d[i], 0) << i;
    // Seven exclusions must give exactly seven zeros, so a setter that also cleared a neighbouring
    // value would fail here. The flags are skipped because most of them are 0 anyway.
    EXPECT_EQ(std::count(d.begin() + 12, d.end(), 0), 7);
}

TEST_F(ArchivosFiltros, SaveAndLoadBack)
{
    // The fixed seed gives the same image on every run. About one byte in five is 0, flags
    // included, which spreads exclusions over all the tables without calling each setter.
    std::mt19937 g(3);
    TFiltrOpc o;
    auto img = ImagenFiltros(o);
    for (auto& b : img)
        b = g() % 5 == 0 ? 0 : 1;
    ASSERT_TRUE(LeerImagenFiltros(img, o));
    ASSERT_TRUE(GuardarFiltros(CarpetaFiltros(), "Mio2", o));
    const std::string ruta = entorno.Ruta("Dat/Filtros/Mio2.pqf");
    TFiltrOpc leido;
    ASSERT_TRUE(CargarFiltros(ruta, leido));
    EXPECT_TRUE(leido.MismasOpciones(o));
    // The images can be compared byte for byte because img holds just 0 and 1, the values that are
    // written back.
    EXPECT_EQ(ImagenFiltros(leido), img);

    // Any non-zero byte reads as 1, the two unused flags included; saving
    // under the same name replaces the file.
    img.assign(63597, 7);
    entorno.Escribir("Dat/Filtros/Mio2.pqf", img);
    ASSERT_TRUE(CargarFiltros(ruta, leido));
    EXPECT_EQ(leido.FiltroActivo(0), 1);
    EXPECT_EQ(leido.FiltroActivo(11), 1);
    EXPECT_EQ(leido.EsSelecFigura(3, 14999), 1);
    ASSERT_TRUE(GuardarFiltros(CarpetaFiltros(), "Mio2", TFiltrOpc()));
    EXPECT_EQ(entorno.Leer("Dat/Filtros/Mio2.pqf"), ImagenFiltros(TFiltrOpc()));
    EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(ArchivosFiltros, WrongFilesAndFailedSavesAreReported)
{
    TFiltrOpc o;
    // The exclusion makes the set differ from a new one. The files below are filled with 1, so a
    // refused load that still copied part of its bytes, or reset the set, would allow count 4
    // again and be noticed.
    o.DeSeleccionarNumVariant(4);
    const TFiltrOpc antes = o;
    // The sizes are an empty file, one byte short, one byte long and far too long; just the exact
    // length is accepted.
    for (std::size_t tam : {0u, 63596u, 63598u, 200000u}) {
        entorno.Escribir("Dat/Filtros/Malo.pqf", std::vector<std::uint8_t>(tam, 1));
        EXPECT_FALSE(CargarFiltros(entorno.Ruta("Dat/Filtros/Malo.pqf"), o)) << tam;
        EXPECT_TRUE(o.MismasOpciones(antes));
    }
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>(4, kMsgArchivoFiltrosInvalido));
    mensajes.mensajes.clear();
    EXPECT_FALSE(CargarFiltros(entorno.Ruta("Dat/Filtros/NoEsta.pqf"), o));
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{kMsgErrorLeerArchivo});

    mensajes.mensajes.clear();
    EXPECT_FALSE(GuardarFiltros(entorno.Ruta("NoHay/Carpeta"), "Uno", o));
    for (const char* nombre : {"", "abc-d", "12345678901", "a b", "x.pqf", "../Uno", "\xc3\xb1"})
        EXPECT_FALSE(GuardarFiltros(CarpetaFiltros(), nombre, o)) << nombre;
    // Eight messages: one for the folder that does not exist and one for each of the seven names,
    // which are refused for being empty, for having eleven characters, or for a character other
    // than a letter or digit. That also keeps a path such as ../Uno out of the file name.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>(8, kMsgErrorGuardarFiltros));
    EXPECT_TRUE(NombreFiltrosValido("AbCdEfGh09"));
    // 8 is the backspace character, which has to pass or a typed name could not be corrected.
    EXPECT_TRUE(TeclaNombreFiltros('z') && TeclaNombreFiltros('Q') && TeclaNombreFiltros('5') && TeclaNombreFiltros(8));
    // '\xf1' is a negative value where char is signed, so the check must not take it for a letter
    // or use it as an index.
    EXPECT_FALSE(TeclaNombreFiltros(' ') || TeclaNombreFiltros('-') || TeclaNombreFiltros('.') ||
                 TeclaNombreFiltros('\xf1'));
}

// ---- bet text files ----------------------------------------------------------

class ApuestasTexto : public ConMensajes {
protected:
    bool Leer(const std::string& texto)
    {
        // Marks from an earlier read would otherwise add to the sums checked below. The bets are
        // not cleared here, so the tests also show that a read replaces the bets and the Pleno of
        // the one before.
        std::memset(signos, 0, sizeof signos);
        return LeerApuestasDeTexto(texto, apuestas, signos, cuenta);
    }
    std::string Pleno() const
    {
        std::string r;
        // Row 0 keeps the Pleno apart from the bets: columns 0 to 3 are the home classes and 10 to
        // 13 the away classes. A chosen class reads as 'a' and the others as a space, so no Pleno
        // gives eight spaces.
        for (int k : {0, 1, 2, 3, 10, 11, 12, 13})
            r += apuestas.LeerSigno(0, short(k));
        return r;
    }
    MTApuestas apuestas;
    std::uint8_t signos[17][4];
    // Starts at -1 so that a count of 0 for an empty text proves that the reader wrote it.
    int cuenta = -1;
};

TEST_F(ApuestasTexto, ImportsBetsAndThePlenoOfTheFirstLines)
{
    EXPECT_TRUE(Leer(""));
    EXPECT_EQ(cuenta, 0);

    ASSERT_TRUE(Leer("1X21X21X21X21X"));
    EXPECT_EQ(cuenta, 1);
    // Bets start at row 1 and their signs at column 1; a, b and c stand for 1, X and 2.
    EXPECT_EQ(std::string(apuestas.Fila(1) + 1, 14), "abcabcabcabcab");
    EXPECT_EQ(Pleno(), "        ");
    EXPECT_EQ(signos[1][1] + signos[1][2] + signos[1][3], 1);
    EXPECT_EQ(signos[14][2], 1);

    ASSERT_TRUE(Leer("1x21X21X21X21X0m"));
    EXPECT_EQ(std::string(apuestas.Fila(1) + 1, 14), "abcabcabcabcab");
    EXPECT_EQ(Pleno(), "a      a");

    // The text mixes the endings CR LF, LF and CR alone, and each must end exactly one line to
    // give four bets. The first 14 characters of a line are the bet and the last two the Pleno.
    ASSERT_TRUE(Leer("1111111111111110\r\n22222222222222" "2M\nXXXXXXXXXXXXXX\r111111111111111X"));
    EXPECT_EQ(cuenta, 4);
    EXPECT_EQ(Pleno(), " a  a   ") << "home 1 and away 0, both from the first line";
    EXPECT_EQ(std::string(apuestas.Fila(3) + 1, 14), std::string(14, 'b'));
    // Four bets give a sum of 3, because signos marks which signs occur in a match and does not
    // count them: match 7 has 1, 2, X and 1 again.
    EXPECT_EQ(signos[7][1] + signos[7][2] + signos[7][3], 3);

    // A hyphen leaves a side without a class, and 3 counts as M. The line break at the end does
    // not add an empty bet.
    ASSERT_TRUE(Leer("11111111111111-3\n"));
    EXPECT_EQ(cuenta, 1);
    EXPECT_EQ(Pleno(), "       a");
    // Only the file whose lines disagree on the Pleno said anything.
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{AvisoPlenosDistintos(1, 1, 0, 1)});
}

// One Pleno al 15 goes with every bet of the set: the first line that gives
// a side gives its class, and when another line gives that side another
// class the player is told which one is kept, as a notice.
TEST_F(ApuestasTexto, ThePlenoKeptOfSeveralIsTold)
{
    const std::string a = "1X21X21X21X21X", b = "11111111111111";
    struct Caso {
        std::string texto;
        const char* pleno; // row 0: home 0, 1, 2, M, then away 0, 1, 2, M
        const char* aviso; // "" none
    } const casos[] = {
        {a + "\r\n" + b + "0M\r\n" + a + "11\r\n" + b + "\r\n" + b + "02\r\n", "a      a",
         "Las Apuestas del archivo traen distintos Plenos al 15: todas se juegan con el de la linea 2 (0 - M).."},
        {a + "0M\n" + b + "\n" + a + "0M\n", "a      a", ""},
        {a + "0-\n" + b + "-1\n" + a + "21\n", "a    a  ",
         "Las Apuestas del archivo traen distintos Plenos al 15: todas se juegan con el Pleno 0 - 1 (Local de la "
         "linea 1, Visitante de la linea 2).."},
        {a + "-2\n" + b + "-M\n", "      a ",
         "Las Apuestas del archivo traen distintos Plenos al 15: todas se juegan con el Visitante 2 de la linea 1.."},
        {a + "5M\n" + b + "MM\n" + a + "9m\n", "   a   a", ""}, // '3' to '9', 'm' and 'M' are all M
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        mensajes.mensajes.clear();
        ASSERT_TRUE(Leer(c.texto));
        EXPECT_EQ(Pleno(), c.pleno);
        if (*c.aviso) {
            ASSERT_EQ(mensajes.mensajes.size(), 1u);
            // The text is compared with a literal instead of the result of AvisoPlenosDistintos,
            // so the wording itself is checked.
            EXPECT_EQ(mensajes.mensajes[0].texto, c.aviso);
            EXPECT_EQ(mensajes.mensajes[0].tipo, brovena::TipoMensaje::Aviso);
        } else {
            EXPECT_TRUE(mensajes.mensajes.empty());
        }
    }
    // A file refused after disagreeing lines tells only why it was refused.
    mensajes.mensajes.clear();
    EXPECT_FALSE(Leer(a + "0M\n" + b + "11\n" + "1X2\n"));
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{kMsgSignosIncorrectos});
}

TEST_F(ApuestasTexto, RefusesLinesThatAreNotBets)
{
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    // The length is judged apart from the characters: 15 signs or an empty line between bets give
    // the first message, while 14 characters with a hyphen or a space among them give the second.
    for (const Caso& c : {Caso{"111111111111111", kMsgSignosIncorrectos},
                          Caso{"11111111111111\n\n11111111111111", kMsgSignosIncorrectos},
                          Caso{"1X21X21X21X21-", kMsgSignoIncorrecto},
                          Caso{"11111111111111\r\n1111111111111 ", kMsgSignoIncorrecto}}) {
        SCOPED_TRACE(c.texto);
        mensajes.mensajes.clear();
        EXPECT_FALSE(Leer(c.texto));
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje});
    }
    // A refused first line of a file of endless empty lines: the lines are
    // counted, yet no room is made for bets that are never read.
    mensajes.mensajes.clear();
    EXPECT_FALSE(Leer("1111111111111\n" + std::string(2000000, '\n')));
    // The count is filled in even though the read is refused, so a caller must go by the returned
    // value and not by cuenta.
    EXPECT_EQ(cuenta, 2000001);
    EXPECT_EQ(apuestas.UltimaFila(), 0);
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{kMsgSignosIncorrectos});
    mensajes.mensajes.clear();
    EXPECT_FALSE(LeerApuestasTexto(entorno.Ruta("no.txt"), apuestas, signos, cuenta));
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{kMsgErrorLeerArchivo});
}

TEST_F(ApuestasTexto, WrittenBetsReadBack)
{
    ASSERT_TRUE(Leer("1X21X21X21X21X2M\n22222222222222"));
    const std::string ruta = entorno.Ruta("apuestas.txt");
    ASSERT_TRUE(GuardarApuestasTexto(ruta, apuestas, cuenta));
    std::vector<std::uint8_t> d;
    brovena::LeerArchivo(ruta, d);
    // The second bet was read without a Pleno but is written with 2M, since the set has a single
    // Pleno for all its bets. Every line, the last included, ends in CR LF.
    EXPECT_EQ(std::string(d.begin(), d.end()), "1X21X21X21X21X2M\r\n222222222222222M\r\n");
    MTApuestas otra;
    int n = 0;
    // A caller that does not need the marks passes nullptr for them.
    ASSERT_TRUE(LeerApuestasTexto(ruta, otra, nullptr, n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(std::string(otra.Fila(2) + 1, 14), std::string(14, 'c'));
    EXPECT_FALSE(GuardarApuestasTexto(entorno.Ruta("no/hay/a.txt"), apuestas, cuenta));
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{kMsgErrorGuardarApuestas});
}
