// The season report run over saved bet files, results bases and prize files.
#include "Vistas.h"
#include "model/Claseapuestas.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "platform/Settings.h"
#include "scrutiny/Informe.h"
#include "scrutiny/InformeDatos.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/inotify.h>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Fills a season folder with saved bets, results and prize files, runs GenerarInformeTemporada
// over it and checks the records returned and the report written. Sencilla, Directa and Sistema
// save a bet per call, Resultados stores the outcome of a matchday, and Premios gives the text of
// a prize file. They must come before Correr, because the run works from what is on disk. Records
// come back by matchday and then type, so the index of a record in a test follows from the bets
// saved.
constexpr int kSs = 5;
// The base text for both results and bets: when the results are all 1, a bet with k positions
// passed to Fallos has 14 - k hits.
const std::string kTodo1 = "11111111111111";

// Sets one of the three marks 1, X, 2 for each match; another character sets none. signos must
// hold at least 14 characters.
void Marcar(TQuiniela& q, int columna, const std::string& signos)
{
    for (int m = 1; m <= 14; ++m) {
        const char s = signos[std::size_t(m - 1)];
        const std::uint8_t b[3] = {std::uint8_t(s == '1'), std::uint8_t(s == 'X'), std::uint8_t(s == '2')};
        q.PonerMarcas(std::int16_t(m), std::int16_t(columna), b);
    }
}

// The Pleno al 15 classes 0, 1, 2 or 3 (M: no mark) of a bet's row 15.
void Pleno(TQuiniela& q, int local, int visitante)
{
    const std::uint8_t l[3] = {std::uint8_t(local == 0), std::uint8_t(local == 1), std::uint8_t(local == 2)};
    const std::uint8_t v[3] = {std::uint8_t(visitante == 0), std::uint8_t(visitante == 1),
                               std::uint8_t(visitante == 2)};
    q.PonerMarcas(15, TQuiniela::kColumnaPlenoLocal, l);
    q.PonerMarcas(15, TQuiniela::kColumnaPlenoVisitante, v);
}

// Element c of the vector becomes column c + 1. The Pleno belongs to the bet, so its columns share
// it.
void Sencilla(int jornada, const std::vector<std::string>& columnas, int local = 0, int visitante = 0)
{
    TQuinielaSN q(kSs, std::uint16_t(jornada));
    for (std::size_t c = 0; c < columnas.size(); ++c)
        Marcar(q, int(c) + 1, columnas[c]);
    Pleno(q, local, visitante);
    q.PonerNumApuestas(std::int16_t(columnas.size()));
    ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
}

// A Directa of single signs: one bet.
void Directa(int jornada, const std::string& signos)
{
    TQuinielaMD q(kSs, std::uint16_t(jornada));
    Marcar(q, 1, signos);
    Pleno(q, 0, 0);
    // Unlike in Sencilla, no number of bets is set here; the record of such a bet is still
    // expected to show 1, so the number has to come out of these calls.
    q.CargarApuestasMD();
    q.CalcularApuestasMD();
    ASSERT_TRUE(q.GuardarQuinielaMD()) << q.UltimoError();
}

// Keeps the signs twice: column by column in the set of bets, and merged by match in the sign
// table. Where columns differ, the table has several signs in one row and so can hold more right
// results than any single column does.
void Sistema(int jornada, const std::vector<std::string>& columnas)
{
    MTApuestas a(int(columnas.size()));
    TQuinielaRM::TablaSignosRM tabla{};
    for (std::size_t j = 0; j < columnas.size(); ++j)
        for (int m = 1; m <= 14; ++m) {
            const char s = columnas[j][std::size_t(m - 1)];
            a.PonerSigno(int(j) + 1, char(m), s == '1' ? 'a' : s == 'X' ? 'b' : 'c');
            tabla[m][s == '1' ? 1 : s == 'X' ? 2 : 3] = 1;
        }
    // Class 0 for both sides of the Pleno, which matches the default of Resultados.
    tabla[15][0] = tabla[16][0] = 1;
    TQuinielaRM q(kSs, std::uint16_t(jornada), a);
    q.PonerTablaSignos(tabla);
    q.PonerNumApuestas(std::int32_t(columnas.size()));
    ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
}

// Matches are stored as a, b, c, or n for any other character, which means unknown. The two Pleno
// sides keep their own characters, '0' to '3' with '3' for M, or 'n'. Index 0 of the array is
// unused.
void Resultados(int jornada, const std::string& signos, char local = '0', char visitante = '0')
{
    TBDQuinielas bd(kSs);
    // PonerResultados takes no matchday, so it has to be set first.
    bd.PonerJornada(std::uint8_t(jornada));
    std::uint8_t r[17] = {};
    for (int m = 1; m <= 14; ++m) {
        const char s = signos[std::size_t(m - 1)];
        r[m] = s == '1' ? 'a' : s == 'X' ? 'b' : s == '2' ? 'c' : 'n';
    }
    r[15] = std::uint8_t(local);
    r[16] = std::uint8_t(visitante);
    ASSERT_TRUE(bd.PonerResultados(r)) << bd.UltimoError();
}

// Takes the prizes from 15 hits down to 10, as texts with a decimal comma.
std::string Premios(const std::array<const char*, 6>& importes)
{
    std::string t = "<?xml version=\"1.0\"?><Premios>";
    for (const char* i : importes)
        t += std::string("<C><A>1</A><P>") + i + "</P></C>";
    return t + "</Premios>";
}

// Replaces the matches of a text of 14 signs given by position (from 1) with '2'.
std::string Fallos(std::string s, std::initializer_list<int> partidos)
{
    for (int m : partidos)
        s[std::size_t(m - 1)] = '2';
    return s;
}

// The opens of a folder itself (each listing of it opens it) and of one file
// of another folder, as the system tells them.
class Aperturas {
public:
    // The queue is non-blocking, so that the read in Contar returns at once when nothing is left
    // instead of waiting. nombre_ drops the path because events carry the bare name.
    Aperturas(const std::string& carpeta, const std::string& archivo)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), nombre_(archivo.substr(archivo.rfind('/') + 1))
    {
        carpeta_ = inotify_add_watch(fd_, carpeta.c_str(), IN_OPEN);
        // The watch is on the folder around the file and not on the file, so opens are still seen
        // if the file is replaced by a new one of the same name.
        otra_ = inotify_add_watch(fd_, archivo.substr(0, archivo.rfind('/')).c_str(), IN_OPEN);
    }
    // Closing the descriptor also removes its watches.
    ~Aperturas() { ::close(fd_); }
    bool Vigila() const { return fd_ >= 0 && carpeta_ >= 0 && otra_ >= 0; }
    // The opens since the last call: of the folder and of the file.
    std::pair<int, int> Contar()
    {
        // Reading empties the queue, so a call whose result is dropped serves to start counting
        // afresh.
        std::pair<int, int> n{0, 0};
        // The buffer is read through inotify_event pointers, hence the alignment.
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t leidos; (leidos = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + leidos;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                // An event without a name concerns the watched folder itself; an open of a file
                // inside it carries that file's name and is not counted here.
                if (e->wd == carpeta_ && e->len == 0)
                    ++n.first;
                if (e->wd == otra_ && e->len > 0 && nombre_ == e->name)
                    ++n.second;
                // Events vary in length: the name follows the fixed part and len includes its
                // padding.
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    }

private:
    int fd_;
    int carpeta_ = -1, otra_ = -1;
    std::string nombre_;
};

class InformeTemporada : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.CopiarTablas({"ApuestasMD.prq", "PremiosMD.prq", "ApuestasMR.prq", "PronosticosMR.prq"});
        // The price of a bet: three bets cost 165 cents.
        Registro(true).EscribirCadena("CosteQ", "0.55");
        // Makes sure the season folder exists even before a bet is saved. The file is also one
        // that the report has to pass over.
        entorno.Escribir("Dat/T05/.carpeta", std::string());
    }
    ResultadoInforme Correr()
    {
        ResultadoInforme r = GenerarInformeTemporada(kSs);
        // An ASSERT needs a function that returns void, so a failed write is recorded here and the
        // test goes on.
        EXPECT_TRUE(r.escrito);
        return r;
    }
};

} // namespace

TEST_F(InformeTemporada, NoBetsGiveAnEmptyReportAndOtherFilesAreSkipped)
{
    // A bet's name is Qu, season, matchday, a type letter and a number. This one stops before the
    // letter, and the next has a G after Qu.
    entorno.Escribir("Dat/T05/Qu0503.prq", std::string(1279, '\0'));
    entorno.Escribir("Dat/T05/QuG0503S01.prq", std::string(100, '\0'));
    entorno.Escribir("Dat/T05/Qu05x3S01.prq", std::string(100, '\0')); // no matchday number
    entorno.Escribir("Dat/T05/Qu0503s01.prq", std::string(100, '\0')); // no type letter
    const ResultadoInforme r = Correr();
    EXPECT_TRUE(r.registros.empty());
    const TablaInforme t = LeerInforme(RutaInformeTemporada(kSs));
    EXPECT_EQ(t.registros, 0);
    EXPECT_EQ(t.filas.size(), 2u);
}

TEST_F(InformeTemporada, SencillaColumnsByTheirHitsAndThePleno)
{
    // The Pleno of this matchday is 1 at home and 2 away.
    Resultados(3, kTodo1, '1', '2');
    // 12, 10 and 9 hits.
    Sencilla(3, {Fallos(kTodo1, {1, 2}), Fallos(kTodo1, {1, 2, 3, 4}), Fallos(kTodo1, {1, 2, 3, 4, 5})});
    // 14 hits with both Pleno sides right, and with only the home side.
    Sencilla(3, {kTodo1}, 1, 2);
    Sencilla(3, {kTodo1}, 1, 0);
    // Matchday 4: the Pleno not known yet; the home side M right in matchday 6.
    Resultados(4, kTodo1, 'n', 'n');
    Sencilla(4, {kTodo1}, 0, 0);
    // Match 14 comes out as 2, so the column of ones has 13 hits while both its Pleno sides are
    // right.
    Resultados(6, Fallos(kTodo1, {14}), '3', '0');
    Sencilla(6, {kTodo1}, 3, 0);
    const auto r = Correr().registros;
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].Aciertos, 12);
    // The columns of 12 and 10 hits count at indexes 3 and 5; the one of 9 has no category.
    EXPECT_EQ(r[0].Categorias, (std::array<std::uint32_t, 6>{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(r[0].NApuestas, 3);
    // 3 x 0.55 = 1.65, kept in cents.
    EXPECT_EQ(r[0].CosteCentimos, 165);
    EXPECT_EQ(r[1].Aciertos, 15);
    EXPECT_EQ(r[1].Categorias, (std::array<std::uint32_t, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r[2].Aciertos, 14);
    EXPECT_EQ(r[2].Categorias, (std::array<std::uint32_t, 6>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(r[3].Categorias[1], 1u) << "an unknown Pleno is never right";
    // The Pleno counts on top of 14 hits only: with 13 it adds nothing.
    EXPECT_EQ(r[4].Aciertos, 13);
    for (const auto& x : r)
        EXPECT_EQ(x.Ganancias, "0") << "no prize file";
}

TEST_F(InformeTemporada, DirectaCountsOnlyFromTenHitsAndEachBetOnItsOwnSigns)
{
    Resultados(2, kTodo1);
    // Results and bets both default to 0 in the Pleno, so these eight columns reach 15.
    Sencilla(2, std::vector<std::string>(8, kTodo1));
    Directa(2, Fallos(kTodo1, {1, 2, 3, 4, 5}));
    Directa(2, Fallos(kTodo1, {1, 2, 3, 4}));
    const auto r = Correr().registros;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Tipo, 1);
    // A column of 15 is not counted among those of 14 as well.
    EXPECT_EQ(r[0].Categorias[1], 0u);
    EXPECT_EQ(r[0].Categorias[0], 8u) << "eight columns of 15";
    // The hits are reported even below the lowest category, which is 10.
    EXPECT_EQ(r[1].Aciertos, 9);
    EXPECT_EQ(r[1].Categorias, (std::array<std::uint32_t, 6>{}));
    EXPECT_EQ(r[2].Aciertos, 10);
    EXPECT_EQ(r[2].Categorias[5], 1u);
    EXPECT_EQ(r[2].NApuestas, 1);
}

TEST_F(InformeTemporada, WinningsOrderingAndAnUnreadablePrizeFile)
{
    Resultados(3, kTodo1);
    Resultados(2, kTodo1);
    Resultados(7, kTodo1);
    // Two columns of 13 and three of 10 at 1500,25 and 12,4.
    Sistema(3, {Fallos(kTodo1, {1}), Fallos(kTodo1, {2}), Fallos(kTodo1, {1, 2, 3, 4}),
                Fallos(kTodo1, {1, 2, 3, 5}), Fallos(kTodo1, {1, 2, 3, 6}), Fallos(kTodo1, {1, 2, 3, 4, 5, 6})});
    entorno.Escribir("Dat/T05/PreTQ05J03.xml", Premios({"0", "0", "1500,25", "0", "0", "12,4"}));
    Sencilla(3, {Fallos(kTodo1, {1})});
    Sencilla(2, {Fallos(kTodo1, {1})});
    entorno.Escribir("Dat/T05/PreTQ05J02.xml", Premios({"0", "0", "1234,5678", "0", "0", "0"}));
    Sencilla(7, {Fallos(kTodo1, {1})});
    // Unfinished XML: the winnings of that matchday become 0 and it is named in the notice, but
    // the report is still written.
    entorno.Escribir("Dat/T05/PreTQ05J07.xml", std::string("<Premios><C>"));
    const ResultadoInforme res = Correr();
    const auto& r = res.registros;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Jornada, 2);
    EXPECT_EQ(r[0].Ganancias, "1234,56");
    EXPECT_EQ(r[1].Jornada, 3);
    EXPECT_EQ(r[1].Tipo, 1);
    EXPECT_EQ(r[2].Tipo, 5);
    EXPECT_EQ(r[2].Categorias, (std::array<std::uint32_t, 6>{0, 0, 2, 0, 0, 3}));
    EXPECT_EQ(r[2].Aciertos, 13) << "its best column, though column 1 of its sign table holds every result and the Pleno";
    // 2 x 1500,25 + 3 x 12,4.
    EXPECT_EQ(r[2].Ganancias, "3037,7");
    EXPECT_EQ(r[3].Ganancias, "0");
    EXPECT_EQ(res.jornadasSinPremios, std::vector<int>{7});
    EXPECT_NE(res.Aviso().find("jornada 7"), std::string::npos);
    // The viewer sums what was written.
    const TablaInforme t = LeerInforme(RutaInformeTemporada(kSs));
    ASSERT_EQ(t.registros, 4);
    EXPECT_EQ(r[1].Ganancias, "1500,25");
    // Row 5 is the totals, after a header and four records: 1234,56 + 1500,25 + 3037,7 + 0 =
    // 5772,51.
    EXPECT_EQ(t.filas[5][11], "5.772,51");
    // Six bets of the system and one from each of the three Sencillas.
    EXPECT_EQ(t.filas[5][2], "9");
}

TEST_F(InformeTemporada, AReducedOrConditionedSetHasTheHitsOfItsBestColumn)
{
    // Matchday 12: a Reducida of four triples whose results in them are no
    // column of its system; matchday 13: a Condicionada without X in its
    // three conditioned triples, whose first result is an X. Both multiples
    // drawn in column 1 hold every result and the Pleno.
    TresMultiples en12(12), en13(13);
    ASSERT_TRUE(en12.r.Identificada());
    // Gathers the signs that the nine columns play in the four triples. Four triples have 81
    // combinations, so at least one is left over for fuera.
    std::set<std::string> jugadas;
    for (int c = 1; c <= 9; ++c)
        jugadas.insert(en12.r.ColumnaPronosticos(std::int16_t(c)).substr(11, 4));
    std::string fuera;
    // Goes through the combinations in the order 1, X, 2 and keeps the first that no column plays.
    for (const char* x : {"1", "X", "2"})
        for (const char* y : {"1", "X", "2"})
            for (const char* z : {"1", "X", "2"})
                for (const char* w : {"1", "X", "2"})
                    if (fuera.empty() && !jugadas.count(std::string(x) + y + z + w))
                        fuera = std::string(x) + y + z + w;
    ASSERT_FALSE(fuera.empty());
    // The triples are matches 1 to 4, so their results are the unplayed combination and the rest
    // are 1. Each column thus misses at least one match and none can reach 14.
    Resultados(12, fuera + kTodo1.substr(4), '1', '3');
    en12.r.CalcularApuestasMR();
    ASSERT_TRUE(en12.r.GuardarQuinielaMR()) << en12.r.UltimoError();
    Resultados(13, "X" + kTodo1.substr(1), '1', '3');
    en13.c.CalcularApuestasMC();
    ASSERT_TRUE(en13.c.GuardarQuinielaMC()) << en13.c.UltimoError();
    // The Directa of the same signs plays every column: its hits are column 1's.
    Resultados(14, kTodo1, '1', '3');
    TresMultiples en14(14);
    en14.d.CargarApuestasMD();
    en14.d.CalcularApuestasMD();
    ASSERT_TRUE(en14.d.GuardarQuinielaMD()) << en14.d.UltimoError();

    const auto r = Correr().registros;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Tipo, 3);
    EXPECT_EQ(r[0].Aciertos, 13) << "a system of four triples covers three of them";
    EXPECT_EQ(r[0].Categorias[0] + r[0].Categorias[1], 0u);
    EXPECT_GT(r[0].Categorias[2], 0u);
    EXPECT_EQ(r[1].Tipo, 4);
    EXPECT_EQ(r[1].Aciertos, 13);
    // Eight columns, all missing match 1, where both signs played are wrong. Matches 2 and 3 are
    // both right in 1 of 4 ways, one is right in 2 and neither in 1; doubled by the two signs of
    // match 1 this gives 2 of 13, 4 of 12 and 2 of 11.
    EXPECT_EQ(r[1].Categorias, (std::array<std::uint32_t, 6>{0, 0, 2, 4, 2, 0}))
        << "match 1 plays 1 or 2; matches 2 and 3 play 1 or 2";
    EXPECT_EQ(r[2].Tipo, 2);
    EXPECT_EQ(r[2].Aciertos, 15);
    EXPECT_EQ(r[2].Categorias[0], 1u);
}

TEST_F(InformeTemporada, UnknownResultsAndAFailedWriteKeepTheOldReport)
{
    // No results are stored for matchday 9, so no sign can be right, and the prize file beside it
    // must not yield winnings.
    Sencilla(9, {kTodo1});
    entorno.Escribir("Dat/T05/PreTQ05J09.xml", Premios({"1", "1", "1", "1", "1", "1"}));
    const auto r = Correr().registros;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Aciertos, 0);
    EXPECT_EQ(r[0].Ganancias, "0");
    // A folder where the report goes: nothing is written, the run says so.
    entorno.Escribir("Dat/T06/InformeQ.xml/x", std::string("x"));
    // Called directly because Correr expects the report to be written.
    EXPECT_FALSE(GenerarInformeTemporada(6).escrito);
}

// A report makes an object for every bet of the season: the folder is listed,
// the prices are read and the results base is opened once for the whole run,
// so that the report grows with its bets, not with their square.
TEST_F(InformeTemporada, TheFolderAndThePricesAreReadOnceWhateverTheBets)
{
    Resultados(2, kTodo1);
    Resultados(3, kTodo1);
    auto guardar = [](int jornada) {
        Sencilla(jornada, {kTodo1, Fallos(kTodo1, {1})});
        Directa(jornada, kTodo1);
        Sistema(jornada, {kTodo1, Fallos(kTodo1, {2, 3})});
    };
    guardar(2);
    // The watch starts after the first bets are saved, so that only the run is counted.
    Aperturas aperturas(entorno.Ruta("Dat/T05"), entorno.ArchivoRegistro());
    ASSERT_TRUE(aperturas.Vigila());
    ASSERT_EQ(Correr().registros.size(), 3u);
    const auto pocas = aperturas.Contar();
    // Four more rounds of three bets bring the 3 records to 15.
    for (int k = 0; k < 4; ++k)
        guardar(3);
    // Drops the opens caused by saving these bets, which would otherwise be added to those of the
    // second run.
    aperturas.Contar();
    ASSERT_EQ(Correr().registros.size(), 15u);
    const auto muchas = aperturas.Contar();
    // Without this, two counts of zero would be equal and the comparison below would prove
    // nothing.
    EXPECT_GE(pocas.first, 1) << "the folder is listed";
    EXPECT_EQ(muchas.first, pocas.first) << "listings of the season folder";
    EXPECT_EQ(muchas.second, pocas.second) << "opens of the settings";
}
