// The Quinigol matchday, its bets (S, M, R files) and the results base, from
// hand-laid files.
#include "platform/Archivos.h"
#include "platform/Settings.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"
#include "support/Entorno.h"
#include "support/VistaApuestas.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {
class Quinigol : public ConEntorno {};

// An 874-byte matchday file whose repeated mark bytes agree with each other.
std::vector<std::uint8_t> JornadaDePrueba()
{
    std::vector<std::uint8_t> b(874, 0);
    for (int m = 1; m <= 6; ++m) {
        std::size_t o = 140 * std::size_t(m - 1);
        b[o] = std::uint8_t(m % 5 + 1);
        std::string local = "Local" + std::to_string(m), visita = "Visita" + std::to_string(m);
        std::memcpy(&b[o + 1], local.data(), local.size());
        std::memcpy(&b[o + 17], visita.data(), visita.size());
        std::memcpy(&b[o + 33], "Arbitro", 7);
        b[o + 53] = 1;
        b[o + 54] = 101;
        b[o + 55] = 7;
        // One mark run per match: local goal (m % 4) and visitor goal ((m+1) % 4) in every row.
        std::uint8_t run[59] = {};
        for (int c = 1; c <= 6; ++c) {
            run[8 * c + m % 4] = 1;
            run[8 * c + 4 + (m + 1) % 4] = 1;
        }
        for (int c = 1; c <= 6; ++c)
            for (int j = 0; j <= 6; ++j) {
                b[o + 56 + 14 * (c - 1) + 2 * j] = run[8 * c + j];
                b[o + 56 + 14 * (c - 1) + 2 * j + 1] = (8 * c + 4 + j) < 56 ? run[8 * c + 4 + j] : 0;
            }
    }
    PonerI32(b, 840, 123456);
    for (int slot = 1; slot <= 12; ++slot)
        b[844 + slot - 1] = std::uint8_t(slot % 2);
    return b;
}
} // namespace

TEST_F(Quinigol, FileNamesAndSavedBetCounts)
{
    EXPECT_EQ(TQuiniGol(5, 7).NombreJornada(), "QuG0507.prq");
    EXPECT_EQ(TQuiniGol(12, 30).NombreJornada(), "QuG1230.prq");
    EXPECT_EQ(TQuiniGol(5, 7).NombreApuesta('S', 10), "QuG0507S10.prq");

    // Only the exact bet-file names of S, M and R count.
    for (const char* n : {"QuG0507S01.prq", "QuG0507S02.prq", "QuG0507M01.prq", "QuG0508R01.prq", "qug0507.prq",
                          "QuG0507S01.prq.bak", "QuG0507D01.prq", "QuG0507S1.prq", "QuG0507S00.prq",
                          "QuG0507Sx1.prq", "QuG0507M01.PRQ", "QuG0507R01prq"})
        entorno.Escribir(std::string("Dat/T05/") + n, std::string("x"));
    TQuiniGol q(5, 7);
    EXPECT_EQ(q.GetNumGuardadas(), 3);
    EXPECT_EQ(q.GetNumSencillas(), 2);
    EXPECT_EQ(q.GetNumMultiples(), 1);
    EXPECT_EQ(q.GetNumReducidas(), 0);
    EXPECT_FALSE(q.BuscarArchivos()) << "a name in other case is not the matchday file";
    EXPECT_EQ(q.GetBote(), 0);
    EXPECT_EQ(q.GetEncuentro(1).Division, 4);
    EXPECT_EQ(q.GetEncuentro(1).Local[0], '\0');
}

TEST_F(Quinigol, MatchdayFileReadsAndWritesBack)
{
    auto original = JornadaDePrueba();
    // Bytes that no reader keeps: the marks past row 6 and the flag slots 13-30.
    auto sucio = original;
    sucio[56 + 14 * 5 + 9] = 1;
    sucio[844 + 20] = 1;
    entorno.Escribir("Dat/T05/QuG0507.prq", sucio);

    TQuiniGol q(5, 7);
    EXPECT_EQ(q.GetBote(), 123456);
    PartidoQuiniGol p = q.GetEncuentro(3);
    EXPECT_EQ(p.Liga, 4);
    EXPECT_STREQ(p.Local, "Local3");
    EXPECT_STREQ(p.Visitante, "Visita3");
    EXPECT_EQ(std::string(p.Arbitro, 7), "Arbitro");
    EXPECT_EQ(p.Desplazamiento, 101);
    EXPECT_EQ(p.Reservado, 7);
    EXPECT_EQ(q.MarcaLocal(3, 6, 3), 1);
    EXPECT_EQ(q.MarcaVisitante(3, 6, 0), 1);
    EXPECT_EQ(q.MarcaVisitante(3, 6, 1), 0);
    EXPECT_EQ(q.GetOtraCompeticion(1), 1);
    EXPECT_EQ(q.GetOtraCompeticion(2), 0);

    q.GuardarJornada();
    EXPECT_EQ(entorno.Leer("Dat/T05/QuG0507.prq"), original);

    q.SetOtraCompeticion(2, 1);
    q.GuardarJornada();
    EXPECT_EQ(TQuiniGol(5, 7).GetOtraCompeticion(2), 1);
}

TEST_F(Quinigol, ShortMatchdayFileKeepsEmptyFieldsAndSaveMakesTheFolder)
{
    auto b = JornadaDePrueba();
    b.resize(160); // match 1 whole, match 2 cut inside its names
    entorno.Escribir("Dat/T05/QuG0507.prq", b);
    TQuiniGol q(5, 7);
    EXPECT_STREQ(q.GetEncuentro(1).Local, "Local1");
    EXPECT_EQ(q.GetEncuentro(2).Division, 4);
    EXPECT_EQ(q.GetBote(), 0);

    TQuiniGol nueva(9, 1);
    nueva.GuardarJornada();
    EXPECT_EQ(entorno.Leer("Dat/T09/QuG0901.prq").size(), 874u);
}

TEST_F(Quinigol, PriceFromSettings)
{
    EXPECT_EQ(TQuiniGol(5, 7).GetCoste(), 1.0f) << "no settings key: a first start's price";
    entorno.CrearRegistro();
    for (auto [texto, precio] : std::vector<std::pair<std::string, float>>{
             {"0,50", 0.5f}, {"0.50", 0.5f}, {" 1.25 ", 1.25f}, {"", 1.0f}, {"abc", 1.0f},
             {"0." + std::string(45, '0') + "1", 1.0f}}) {
        {
            Registro r(true);
            r.EscribirCadena("CosteQG", texto);
        }
        EXPECT_FLOAT_EQ(TQuiniGol(5, 7).GetCoste(), precio) << texto;
    }
    // Written by hand without quotes, as the settings file takes it for a list.
    entorno.CrearRegistro();
    {
        std::ofstream f(entorno.ArchivoRegistro());
        f << "[General]\nCosteQG=1,5\n";
    }
    EXPECT_FLOAT_EQ(TQuiniGol(5, 7).GetCoste(), 1.5f);
}

TEST_F(Quinigol, SimpleBetsSaveLoadDeleteAndRenumber)
{
    {
        // Two columns: match 1 of column 1 2 - M, every other side goal 3 (M).
        TQuiniGolS s(5, 7);
        for (short c = 1; c <= 2; ++c)
            for (short p = 1; p <= 6; ++p) {
                s.MarcarLocal(p, c, 3);
                s.MarcarVisitante(p, c, 3);
            }
        s.DesmarcarLocal(1, 1, 3);
        s.MarcarLocal(1, 1, 2);
        s.SetApuestas(2);
        EXPECT_EQ(s.GuardarQuiniGolS(), 1);
        s.DesmarcarLocal(1, 1, 2);
        s.MarcarLocal(1, 1, 0);
        EXPECT_EQ(s.GuardarQuiniGolS(), 2);
        EXPECT_EQ(s.GetNumSencillas(), 2);
    }
    auto f1 = entorno.Leer("Dat/T05/QuG0507S01.prq");
    ASSERT_EQ(f1.size(), 1156u);
    EXPECT_EQ(entorno.Leer("Dat/T05/QuG0507S02.prq").size(), 1156u);
    // Local slot of match 1, column 1, goal 2: positions 10-13 (local 2, local M, visitor 0, visitor 1).
    std::size_t slot = 32 * 0 + 8 * 2;
    EXPECT_EQ(std::vector<std::uint8_t>(f1.begin() + slot, f1.begin() + slot + 4),
              (std::vector<std::uint8_t>{1, 0, 0, 0}));
    // Visitor slot of match 1, column 1, goal 0: positions 12-15 (visitor 0,1,2,M).
    slot = 8 * 0 + 4;
    EXPECT_EQ(std::vector<std::uint8_t>(f1.begin() + slot, f1.begin() + slot + 4),
              (std::vector<std::uint8_t>{0, 0, 0, 1}));
    EXPECT_EQ(TomarI32(f1, 1152), 2);

    TQuiniGolS l(5, 7);
    l.PonerNumFichero(1);
    l.CargarQuiniGolS();
    EXPECT_EQ(l.MarcaLocal(1, 1, 2), 1);
    EXPECT_EQ(l.MarcaVisitante(1, 1, 3), 1);
    EXPECT_EQ(l.MarcaVisitante(2, 2, 3), 1);
    EXPECT_EQ(l.MarcaLocal(1, 1, 0), 0);
    EXPECT_EQ(l.GetApuestas(), 2);

    // Four files; deleting 02 moves 03 and 04 down.
    for (int i = 0; i < 2; ++i) {
        TQuiniGolS s(5, 7);
        s.SetApuestas(10 + i);
        s.GuardarQuiniGolS();
    }
    TQuiniGolS b(5, 7);
    ASSERT_EQ(b.GetNumSencillas(), 4);
    b.PonerNumFichero(2);
    b.BorrarQuiniGolS();
    EXPECT_FALSE(entorno.Existe("Dat/T05/QuG0507S04.prq"));
    EXPECT_EQ(TomarI32(entorno.Leer("Dat/T05/QuG0507S02.prq"), 1152), 10);
    EXPECT_EQ(TomarI32(entorno.Leer("Dat/T05/QuG0507S03.prq"), 1152), 11);
    EXPECT_EQ(b.GetNumSencillas(), 4) << "the counts are the caller's to adjust";

    TQuiniGolS u(5, 7);
    u.PonerNumFichero(3);
    u.BorrarQuiniGolS();
    EXPECT_TRUE(entorno.Existe("Dat/T05/QuG0507S02.prq"));
    EXPECT_FALSE(entorno.Existe("Dat/T05/QuG0507S03.prq"));
}

TEST_F(Quinigol, DeletingThatFailsHalfWayPutsEveryBetBack)
{
    for (int i = 1; i <= 4; ++i) {
        TQuiniGolS s(5, 7);
        s.SetApuestas(i);
        ASSERT_EQ(s.GuardarQuiniGolS(), i);
    }
    // The bet held by files 01 to 05 (0: no file).
    auto apuestas = [&] {
        std::vector<int> r;
        for (int i = 1; i <= 5; ++i) {
            const std::string n = "Dat/T05/QuG0507S0" + std::to_string(i) + ".prq";
            r.push_back(entorno.Existe(n) ? TomarI32(entorno.Leer(n), 1152) : 0);
        }
        return r;
    };
    // Deleting 01 when the renaming of 03 fails (after 02 has moved down), or
    // when 01 itself cannot be moved aside: every step undone.
    for (const char* falla : {"/QuG0507S03.prq", "/QuG0507S01.prq"}) {
        PonerPruebaRenombrar([&](const std::string& origen, const std::string&) {
            return origen.find(falla) == std::string::npos;
        });
        TQuiniGolS s(5, 7);
        s.PonerNumFichero(1);
        const bool borrada = s.BorrarQuiniGolS();
        PonerPruebaRenombrar(nullptr);
        EXPECT_FALSE(borrada) << falla;
        EXPECT_FALSE(s.UltimoError().empty()) << falla;
        EXPECT_EQ(apuestas(), (std::vector<int>{1, 2, 3, 4, 0})) << falla;
        EXPECT_EQ(TQuiniGolS(5, 7).GetNumSencillas(), 4) << "no file is left aside";
    }
    // Without a failure the same deletion goes through.
    TQuiniGolS s(5, 7);
    s.PonerNumFichero(1);
    EXPECT_TRUE(s.BorrarQuiniGolS());
    EXPECT_TRUE(s.UltimoError().empty());
    EXPECT_EQ(apuestas(), (std::vector<int>{2, 3, 4, 0, 0}));

    // A missing file: nothing deleted, a message.
    s.PonerNumFichero(9);
    EXPECT_FALSE(s.BorrarQuiniGolS());
    EXPECT_NE(s.UltimoError().find("QuG0507S09.prq"), std::string::npos);
    EXPECT_EQ(apuestas(), (std::vector<int>{2, 3, 4, 0, 0}));
}

TEST_F(Quinigol, SaveNeverReplacesAFileAndCountsOnlyWhatWasWritten)
{
    TQuiniGolS vieja(5, 7); // its counts were taken before the others saved
    for (int i = 0; i < 2; ++i) {
        TQuiniGolS s(5, 7);
        s.SetApuestas(i + 1);
        s.GuardarQuiniGolS();
    }
    entorno.Escribir("Dat/T05/QuG0507S05.prq", std::string("hueco"));
    vieja.SetApuestas(99);
    EXPECT_EQ(vieja.GuardarQuiniGolS(), 6) << "one more than the highest number present";
    EXPECT_EQ(vieja.GetNumSencillas(), 1);
    EXPECT_EQ(TomarI32(entorno.Leer("Dat/T05/QuG0507S01.prq"), 1152), 1);

    // A season "folder" that is a file: nothing written, the count stays.
    entorno.Escribir("Dat/T06", std::string("no soy carpeta"));
    TQuiniGolM m(6, 1);
    MTApuestasQG lista(1);
    m.PonerApuestasQG(&lista);
    m.SetApuestas(1);
    EXPECT_EQ(m.GuardarQuiniGolM(), 0);
    EXPECT_EQ(m.GetNumMultiples(), 0);
}

namespace {
// The marks of a multiple of 2 x 3 x 4 = 24 bets: match 1's local goals 0
// and 1, match 2's local 0 to 2, match 3's local all four, every other side
// one goal (match 6's visitor M), with the counters the editor keeps.
void MarcarMultiple(TQuiniGolM& m)
{
    for (short g = 0; g < 2; ++g)
        m.MarcarLocal(1, 1, g);
    for (short g = 0; g < 3; ++g)
        m.MarcarLocal(2, 1, g);
    for (short g = 0; g < 4; ++g)
        m.MarcarLocal(3, 1, g);
    for (short p = 4; p <= 6; ++p)
        m.MarcarLocal(p, 1, 1);
    for (short p = 1; p <= 5; ++p)
        m.MarcarVisitante(p, 1, 0);
    m.MarcarVisitante(6, 1, 3);
    m.SumarDoble();
    m.SumarTriple();
    m.SumarCuadruple();
}

// The development of a bet's marks of column 1, as the editor saves a multiple.
std::unique_ptr<MTApuestasQG> DesarrolloDe(const TQuiniGolM& m)
{
    return DesarrollarMultipleQG(m.GolesMarcados());
}
} // namespace

TEST_F(Quinigol, MultipleAndReducedBetFiles)
{
    std::unique_ptr<MTApuestasQG> desarrollo;
    {
        TQuiniGolM m(5, 7);
        MarcarMultiple(m);
        desarrollo = DesarrolloDe(m);
    }
    MTApuestasQG& lista = *desarrollo;
    ASSERT_EQ(lista.UltimaFila(), 24);
    {
        TQuiniGolM m(5, 7);
        MarcarMultiple(m);
        m.MarcarResultado(2, 15);
        m.SetApuestas(24);
        m.PonerApuestasQG(&lista);
        EXPECT_EQ(m.GuardarQuiniGolM(), 1);
        EXPECT_EQ(m.ApuestasQG(), nullptr) << "the multiple forgets the list once saved";

        TQuiniGolR r(5, 7);
        MarcarMultiple(r);
        r.MarcarAl4();
        r.SetApuestas(16);
        r.PonerApuestasQG(&lista);
        EXPECT_EQ(r.GuardarQuiniGolR(), 1);
        EXPECT_EQ(r.ApuestasQG(), &lista);
        EXPECT_TRUE(r.HayReduccion());
    }
    auto fm = entorno.Leer("Dat/T05/QuG0507M01.prq");
    ASSERT_EQ(fm.size(), 160u + 48u * 24u);
    EXPECT_EQ(fm[0], 1);                       // match 1, local goal 0
    EXPECT_EQ(fm[2], 1);                       // match 1, local goal 1
    EXPECT_EQ(fm[40 + 7], 1);                  // match 6, visitor goal M
    EXPECT_EQ(fm[48 + 16 + 15], 1);            // match 2, result P
    EXPECT_EQ(TomarU16(fm, 144), 1);
    EXPECT_EQ(TomarU16(fm, 146), 1);
    EXPECT_EQ(TomarU16(fm, 148), 1);
    EXPECT_EQ(TomarU16(fm, 150), 1);
    EXPECT_EQ(TomarU16(fm, 152), 1);
    EXPECT_EQ(TomarU16(fm, 154), 0);
    EXPECT_EQ(TomarI32(fm, 156), 24);
    // Bet 3, slot 5 (match 3's local goals, the fastest of the marked): '2', 5, 0, 0.
    std::size_t o = 160 + 48 * 2 + 4 * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(fm.begin() + o, fm.begin() + o + 4),
              (std::vector<std::uint8_t>{'2', 5, 0, 0}));
    auto fr = entorno.Leer("Dat/T05/QuG0507R01.prq");
    ASSERT_EQ(fr.size(), 356u);
    EXPECT_EQ(fr[160 + 12 * 2 + 4], '2');
    EXPECT_EQ(std::vector<std::uint8_t>(fr.end() - 4, fr.end()), (std::vector<std::uint8_t>{0, 1, 0, 0}));

    TQuiniGolM m(5, 7);
    m.PonerNumFichero(1);
    ASSERT_TRUE(m.CargarQuiniGolM());
    std::unique_ptr<MTApuestasQG> cargada = m.SoltarApuestasQG();
    ASSERT_TRUE(cargada);
    EXPECT_EQ(m.GetApuestas(), 24);
    EXPECT_EQ(m.NumDobles(), 1);
    EXPECT_EQ(m.NumTriples(), 1);
    EXPECT_EQ(m.NumCuadruples(), 1);
    EXPECT_EQ(m.ResultadoMarcado(2, 15), 1);
    EXPECT_EQ(m.MarcaVisitante(6, 1, 3), 1);
    for (int i = 1; i <= 24; ++i)
        for (int s = 1; s <= 12; ++s)
            ASSERT_EQ(cargada->GetSigno(i, short(s)), lista.GetSigno(i, short(s)));

    TQuiniGolR r(5, 7);
    r.PonerNumFichero(1);
    ASSERT_TRUE(r.CargarQuiniGolR());
    std::unique_ptr<MTApuestasQG> cargadaR = r.SoltarApuestasQG();
    ASSERT_TRUE(cargadaR);
    EXPECT_EQ(r.GetApuestas(), 16);
    EXPECT_EQ(r.ReducidaAl4(), 1);
    EXPECT_EQ(r.ReducidaAl5(), 0);
    EXPECT_EQ(r.NumDobles() + r.NumTriples() + r.NumCuadruples(), 3);
    EXPECT_EQ(cargadaR->GetSigno(16, 12), lista.GetSigno(16, 12));
}

TEST_F(Quinigol, LoadingAgainKeepsOneListOfItsOwn)
{
    for (int n : {2, 3}) {
        TQuiniGolM m(5, 7);
        // n goals for match 1's local team, one for every other side: n bets.
        for (short g = 0; g < n; ++g)
            m.MarcarLocal(1, 1, g);
        for (short p = 1; p <= 6; ++p) {
            if (p > 1)
                m.MarcarLocal(p, 1, 0);
            m.MarcarVisitante(p, 1, 0);
        }
        const std::unique_ptr<MTApuestasQG> lista = DesarrolloDe(m);
        m.SetApuestas(n);
        m.PonerApuestasQG(lista.get());
        ASSERT_EQ(m.GuardarQuiniGolM(), n - 1);
    }
    TQuiniGolM m(5, 7);
    m.PonerNumFichero(1);
    m.CargarQuiniGolM();
    ASSERT_TRUE(m.ApuestasQG());
    EXPECT_EQ(m.ApuestasQG()->UltimaFila(), 2);
    m.PonerNumFichero(2);
    m.CargarQuiniGolM(); // the first list is freed, not lost
    ASSERT_TRUE(m.ApuestasQG());
    EXPECT_EQ(m.ApuestasQG()->UltimaFila(), 3);

    std::unique_ptr<MTApuestasQG> mia = m.SoltarApuestasQG();
    ASSERT_EQ(mia.get(), m.ApuestasQG());
    EXPECT_FALSE(m.SoltarApuestasQG()) << "handed over once";
    m.PonerNumFichero(1);
    m.CargarQuiniGolM(); // a list handed over stays the caller's
    EXPECT_NE(m.ApuestasQG(), mia.get());
    EXPECT_EQ(mia->UltimaFila(), 3);
    EXPECT_EQ(mia->GetSigno(3, 1), '2');

    MTApuestasQG ajena(1);
    m.PonerApuestasQG(&ajena); // the loaded list is freed, the caller's is used and never owned
    EXPECT_EQ(m.ApuestasQG(), &ajena);
    EXPECT_FALSE(m.SoltarApuestasQG());
}

TEST_F(Quinigol, BetFilesAnnouncingMoreBetsThanTheyHoldMakeNoList)
{
    std::vector<std::uint8_t> b(160 + 48, 0);
    PonerI32(b, 156, 0x7FFFFFFF);
    entorno.Escribir("Dat/T05/QuG0507M01.prq", b);
    TQuiniGolM m(5, 7);
    m.PonerNumFichero(1);
    m.CargarQuiniGolM();
    EXPECT_EQ(m.ApuestasQG(), nullptr);
    EXPECT_EQ(m.GetApuestas(), 0);

    PonerI32(b, 156, -3);
    entorno.Escribir("Dat/T05/QuG0507M01.prq", b);
    m.CargarQuiniGolM();
    EXPECT_EQ(m.ApuestasQG(), nullptr);

    // A reduced bet is read in pieces: its count is checked against the whole
    // file all the same (two bets and the levels, three announced).
    std::vector<std::uint8_t> r(160 + 2 * 12 + 4, '1');
    std::fill(r.begin(), r.begin() + 144, 0); // no exact result; goal 1 marked on every side
    for (int t = 0; t < 12; ++t)
        r[std::size_t(8 * (t / 2) + 2 + t % 2)] = 1;
    r[4] = 1; // goal 2 of slot 1 too, which bet 1 holds: no two bets alike
    r[160] = '2';
    r[160 + 24] = 0;
    r[160 + 25] = 1;
    r[160 + 26] = 0;
    r[160 + 27] = 0;
    for (std::int32_t n : {3, 0x7FFFFFFF, -1}) {
        PonerI32(r, 156, n);
        entorno.Escribir("Dat/T05/QuG0507R01.prq", r);
        TQuiniGolR reducida(5, 7);
        reducida.PonerNumFichero(1);
        EXPECT_FALSE(reducida.CargarQuiniGolR()) << n;
        EXPECT_EQ(reducida.ApuestasQG(), nullptr) << n;
    }
    // Two announced: they read, and the levels after them.
    PonerI32(r, 156, 2);
    entorno.Escribir("Dat/T05/QuG0507R01.prq", r);
    TQuiniGolR reducida(5, 7);
    reducida.PonerNumFichero(1);
    ASSERT_TRUE(reducida.CargarQuiniGolR());
    ASSERT_NE(reducida.ApuestasQG(), nullptr);
    EXPECT_EQ(reducida.ApuestasQG()->UltimaFila(), 2);
    EXPECT_EQ(reducida.ApuestasQG()->GetSigno(2, 12), '1');
    EXPECT_EQ(reducida.ApuestasQG()->GetSigno(2, 0), 0);
    EXPECT_EQ(reducida.ReducidaAl5(), 0);
    EXPECT_EQ(reducida.ReducidaAl4(), 1);
    EXPECT_EQ(reducida.ReducidaAl3(), 0);
    EXPECT_EQ(reducida.ReducidaAl2(), 0);
}

// A simple bet is one bet per column: a file cut short, or whose count is not
// the number of its columns, reads as no bet at all (no marks, no count).
TEST_F(Quinigol, ASimpleBetFileCutShortOrAnnouncingOtherBetsThanColumnsDoesNotRead)
{
    {
        TQuiniGolS s(5, 7);
        for (short m = 1; m <= 6; ++m)
            for (short c = 1; c <= 2; ++c) {
                s.MarcarLocal(m, c, 1);
                s.MarcarVisitante(m, c, 2);
            }
        s.SetApuestas(2);
        ASSERT_EQ(s.GuardarQuiniGolS(), 1);
    }
    const auto sano = entorno.Leer("Dat/T05/QuG0507S01.prq");
    struct Caso {
        const char* dano;
        std::size_t tamano;
        std::int32_t cuenta;
        bool lee;
    };
    const Caso casos[] = {
        {"as saved", sano.size(), 2, true},         {"fewer bets than columns", sano.size(), 1, false},
        {"one bet too many", sano.size(), 3, false}, {"count 2^31-1", sano.size(), 0x7FFFFFFF, false},
        {"count -1", sano.size(), -1, false},        {"cut in the count", sano.size() - 2, 2, false},
        {"cut in the marks", 500, 2, false},         {"empty", 0, 2, false},
    };
    for (const Caso& c : casos) {
        auto b = sano;
        PonerI32(b, 1152, c.cuenta);
        b.resize(c.tamano);
        entorno.Escribir("Dat/T05/QuG0507S01.prq", b);
        TQuiniGolS s(5, 7);
        s.MarcarLocal(3, 4, 0); // left from an earlier bet: a load replaces it
        s.PonerNumFichero(1);
        EXPECT_EQ(s.CargarQuiniGolS(), c.lee) << c.dano;
        EXPECT_EQ(s.GetApuestas(), c.lee ? c.cuenta : 0) << c.dano;
        EXPECT_EQ(s.MarcaLocal(1, 1, 1), c.lee ? 1 : 0) << c.dano;
        EXPECT_EQ(s.MarcaLocal(3, 4, 0), 0) << c.dano;
    }
}

// A damaged multiple or reduced file is shown and counted as the empty bet:
// nothing of what it began with stays (marks, exact results, counters,
// levels, list). A file of its size whose every byte is 0 is damage too.
TEST_F(Quinigol, ADamagedOrAllZeroBetFileLeavesTheEmptyBet)
{
    std::mt19937 azar(2538);
    std::vector<std::uint8_t> ruido(300);
    for (auto& b : ruido)
        b = std::uint8_t(azar() | 1); // no byte 0
    struct Caso {
        const char* nombre;
        char letra;
        std::vector<std::uint8_t> bytes;
    } casos[] = {
        {"random M", 'M', ruido},
        {"random R", 'R', ruido},
        {"zeros S", 'S', std::vector<std::uint8_t>(1156, 0)},
        {"zeros M", 'M', std::vector<std::uint8_t>(160, 0)},
        {"zeros R", 'R', std::vector<std::uint8_t>(164, 0)},
    };
    for (const Caso& c : casos) {
        entorno.Escribir(std::string("Dat/T05/QuG0507") + c.letra + "01.prq", c.bytes);
        // Each bet is held as its own type: the base has no virtual destructor.
        std::unique_ptr<TQuiniGolS> s;
        std::unique_ptr<TQuiniGolM> x;
        std::unique_ptr<TQuiniGolR> y;
        const TQuiniGol* apuesta = nullptr;
        bool lee = true;
        const TQuiniGolM* m = nullptr;
        const TQuiniGolR* r = nullptr;
        if (c.letra == 'S') {
            s = std::make_unique<TQuiniGolS>(5, 7);
            s->PonerNumFichero(1);
            lee = s->CargarQuiniGolS();
            apuesta = s.get();
        } else if (c.letra == 'M') {
            x = std::make_unique<TQuiniGolM>(5, 7);
            x->PonerNumFichero(1);
            lee = x->CargarQuiniGolM();
            apuesta = m = x.get();
        } else {
            y = std::make_unique<TQuiniGolR>(5, 7);
            y->PonerNumFichero(1);
            lee = y->CargarQuiniGolR();
            apuesta = m = r = y.get();
        }
        EXPECT_FALSE(lee) << c.nombre;
        EXPECT_EQ(apuesta->GetApuestas(), 0) << c.nombre;
        int marcas = 0;
        for (short p = 1; p <= 6; ++p)
            for (short g = 0; g < 4; ++g)
                marcas += apuesta->MarcaLocal(p, 1, g) + apuesta->MarcaVisitante(p, 1, g);
        EXPECT_EQ(marcas, 0) << c.nombre;
        if (m) {
            EXPECT_EQ(m->ApuestasQG(), nullptr) << c.nombre;
            EXPECT_EQ(m->NumDobles() + m->NumTriples() + m->NumCuadruples(), 0) << c.nombre;
            int elegidos = 0;
            for (char p = 1; p <= 6; ++p)
                for (char i = 0; i < 16; ++i)
                    elegidos += m->ResultadoMarcado(p, i);
            EXPECT_EQ(elegidos, 0) << c.nombre;
        }
        if (r)
            EXPECT_FALSE(r->HayReduccion()) << c.nombre;
    }
}

TEST_F(Quinigol, EveryListTheProgramCanWriteReadsBackAndALongerFileIsRefused)
{
    // Every combination of the six matches' goals: 16^6 bets, 201 MB.
    const std::int32_t n = TQuiniGolR::kMaximoApuestasR;
    {
        MTApuestasQG lista(n);
        for (std::int32_t i = 1; i <= n; ++i) {
            char* fila = lista.Fila(i);
            std::uint32_t k = std::uint32_t(i - 1);
            for (int s = 1; s <= 12; ++s, k >>= 2)
                fila[s] = char('0' + (k & 3));
        }
        TQuiniGolR r(5, 7);
        for (short p = 1; p <= 6; ++p)
            for (short g = 0; g < 4; ++g) {
                r.MarcarLocal(p, 1, g);
                r.MarcarVisitante(p, 1, g);
            }
        r.MarcarAl2();
        r.SetApuestas(n);
        r.PonerApuestasQG(&lista);
        ASSERT_EQ(r.GuardarQuiniGolR(), 1);
    }
    const std::string ruta = entorno.Ruta("Dat/T05/QuG0507R01.prq");
    ASSERT_EQ(TamanoArchivo(ruta), std::int64_t(TQuiniGolR::kMaximoArchivoR));
    {
        TQuiniGolR r(5, 7);
        r.PonerNumFichero(1);
        ASSERT_TRUE(r.CargarQuiniGolR());
        std::unique_ptr<MTApuestasQG> cargada = r.SoltarApuestasQG();
        ASSERT_TRUE(cargada);
        EXPECT_EQ(r.GetApuestas(), n);
        EXPECT_EQ(r.ReducidaAl2(), 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            const char* fila = cargada->Fila(i);
            std::uint32_t k = std::uint32_t(i - 1);
            for (int s = 1; s <= 12; ++s, k >>= 2)
                if (fila[s] != char('0' + (k & 3)))
                    FAIL() << "bet " << i << ", slot " << s;
        }
    }

    // One byte more than an R file can be: refused, no list. (Sparse files: no
    // disk is spent.)
    ASSERT_EQ(::truncate(ruta.c_str(), off_t(TQuiniGolR::kMaximoArchivoR + 1)), 0);
    TQuiniGolR r(5, 7);
    r.PonerNumFichero(1);
    EXPECT_FALSE(r.CargarQuiniGolR());
    EXPECT_EQ(r.ApuestasQG(), nullptr);
    // The largest M file reads, one byte more does not.
    const std::string m = entorno.Ruta("Dat/T05/QuG0507M01.prq");
    std::vector<std::uint8_t> cabecera(160, 0);
    cabecera[0] = 1; // a goal marked: a file of zeros alone is damage
    entorno.Escribir("Dat/T05/QuG0507M01.prq", cabecera);
    for (std::size_t tamano : {TQuiniGolM::kMaximoArchivoM, TQuiniGolM::kMaximoArchivoM + 1}) {
        ASSERT_EQ(::truncate(m.c_str(), off_t(tamano)), 0);
        TQuiniGolM b(5, 7);
        b.PonerNumFichero(1);
        b.CargarQuiniGolM();
        std::unique_ptr<MTApuestasQG> lista = b.SoltarApuestasQG();
        EXPECT_EQ(lista != nullptr, tamano == TQuiniGolM::kMaximoArchivoM) << tamano;
    }
}

// A list of more bets than the reader takes in one piece (16,384), in the
// order a save writes: its goals are checked, and two bets alike told, in
// every piece and across the ends of each, the last bets of the list as well.
// Slot 1 has goals 0 and M marked, not those between them.
TEST_F(Quinigol, AListOfManyPiecesIsCheckedAtTheEndsOfEachPiece)
{
    constexpr std::int32_t kPieza = 16384, n = 2 * kPieza + 7;
    {
        MTApuestasQG lista(n);
        for (std::int32_t i = 1; i <= n; ++i)
            for (int s = 12, k = i - 1; s >= 1; --s, k >>= 2)
                lista.SetSigno(i, char(s), std::uint8_t('0' + (k & 3)));
        TQuiniGolR r(5, 7);
        for (short p = 1; p <= 6; ++p)
            for (short g = 0; g < 4; ++g) {
                if (p > 1 || g == 0 || g == 3)
                    r.MarcarLocal(p, 1, g);
                r.MarcarVisitante(p, 1, g);
            }
        r.MarcarAl5();
        r.SetApuestas(n);
        r.PonerApuestasQG(&lista);
        ASSERT_EQ(r.GuardarQuiniGolR(), 1);
    }
    using Bytes = std::vector<std::uint8_t>;
    const std::string archivo = "Dat/T05/QuG0507R01.prq";
    const Bytes sana = entorno.Leer(archivo);
    ASSERT_EQ(sana.size(), 164u + 12u * std::size_t(n));
    // Byte s (1 to 12) of bet i.
    auto byte = [](std::int32_t i, int s) { return std::size_t(160 + 12 * (i - 1) + s - 1); };
    auto copiar = [&](std::int32_t de, std::int32_t a) {
        return [=](Bytes& b) { std::copy_n(b.begin() + std::ptrdiff_t(byte(de, 1)), 12, b.begin() + std::ptrdiff_t(byte(a, 1))); };
    };
    auto poner = [&](std::int32_t i, int s, char c) { return [=](Bytes& b) { b[byte(i, s)] = std::uint8_t(c); }; };
    const struct {
        const char* dano;
        std::function<void(Bytes&)> danar;
        bool leida;
    } casos[] = {
        {"as saved", [](Bytes&) {}, true},
        // In order up to a bet alike to the one before it, at the start of a
        // piece, at the first of the last bets and at each of the last.
        {"bet 16,385 turned into bet 16,384", copiar(kPieza, kPieza + 1), false},
        {"bet 32,769 turned into bet 32,768", copiar(2 * kPieza, 2 * kPieza + 1), false},
        {"bet 32,773 turned into bet 32,772", copiar(2 * kPieza + 4, 2 * kPieza + 5), false},
        {"bet 32,774 turned into bet 32,773", copiar(2 * kPieza + 5, 2 * kPieza + 6), false},
        {"the last bet turned into the one before", copiar(n - 1, n), false},
        // Out of order: bets alike at both ends of a piece, at the ends of
        // the list, or none alike.
        {"bet 16,385 turned into bet 32,768", copiar(2 * kPieza, kPieza + 1), false},
        {"the last bet turned into the first", copiar(1, n), false},
        {"bets 16,384 and 16,385 swapped",
         [&](Bytes& b) {
             std::swap_ranges(b.begin() + std::ptrdiff_t(byte(kPieza, 1)), b.begin() + std::ptrdiff_t(byte(kPieza + 1, 1)),
                              b.begin() + std::ptrdiff_t(byte(kPieza + 1, 1)));
         },
         true},
        {"the first bet's slot 1 an M, which is marked", poner(1, 1, '3'), true},
        // A goal between those marked, or no goal, in each piece and among the last bets.
        {"a goal 1 in slot 1 of bet 16,386", poner(kPieza + 2, 1, '1'), false},
        {"a goal 2 in slot 1 of the last bet", poner(n, 1, '2'), false},
        {"a goal '4' in slot 12 of bet 32,773", poner(2 * kPieza + 5, 12, '4'), false},
        {"a goal '/' in slot 7 of bet 16,384", poner(kPieza, 7, '/'), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dano);
        Bytes b = sana;
        c.danar(b);
        entorno.Escribir(archivo, b);
        TQuiniGolR r(5, 7);
        r.PonerNumFichero(1);
        ASSERT_EQ(r.CargarQuiniGolR(), c.leida);
        if (!c.leida) {
            EXPECT_EQ(r.ApuestasQG(), nullptr);
            EXPECT_EQ(r.GetApuestas(), 0);
            continue;
        }
        // Each row as its bet in the file.
        const MTApuestasQG& lista = *r.ApuestasQG();
        ASSERT_EQ(lista.UltimaFila(), n);
        for (std::int32_t i = 1; i <= n; ++i)
            if (lista.GetSigno(i, 0) != 0 || std::memcmp(lista.Fila(i) + 1, &b[byte(i, 1)], 12) != 0)
                FAIL() << "bet " << i;
    }
}

TEST_F(Quinigol, BetCountTableAndHits)
{
    TQuiniGolM m(5, 7);
    m.CargarApuestasQGM();
    EXPECT_EQ(m.CalcularApuestasQGM(), 0) << "no table";

    std::vector<std::uint8_t> t(4394, 0);
    PonerU16(t, 2 * (169 * 2 + 13 * 1 + 0), 12);
    PonerU16(t, 0, 1);
    entorno.Escribir("Dat/ApuestasQGM.prq", t);
    m.CargarApuestasQGM();
    EXPECT_EQ(m.CalcularApuestasQGM(), 1);
    m.SumarDoble();
    m.SumarDoble();
    m.SumarTriple();
    EXPECT_EQ(m.CalcularApuestasQGM(), 12);
    EXPECT_EQ(m.GetApuestas(), 12);

    // Hits: bet 1 equal to the results, bet 2 with one match right, bet 3 with two.
    char res[14] = {'x', 'x', '1', '0', '2', '2', '3', '1', '0', '0', '1', '1', 'n', '2'};
    MTApuestasQG l(3);
    for (int i = 1; i <= 3; ++i)
        for (int s = 1; s <= 12; ++s)
            l.SetSigno(i, char(s), '3');
    for (int s = 1; s <= 12; ++s)
        l.SetSigno(1, char(s), std::uint8_t(res[s + 1]));
    l.SetSigno(1, 11, '0'); // a bet never holds 'n'
    l.SetSigno(2, 1, '1');
    l.SetSigno(2, 2, '0');
    l.SetSigno(3, 1, '1');
    l.SetSigno(3, 2, '0');
    l.SetSigno(3, 3, '2');
    l.SetSigno(3, 4, '2');
    m.PonerApuestasQG(&l);
    m.SetApuestas(3);
    m.CalcularAciertos(res);
    EXPECT_EQ(m.Aciertos(0), 0u) << "a match without result is never right";
    EXPECT_EQ(m.Aciertos(1), 1u);
    EXPECT_EQ(m.Aciertos(4), 1u);
    EXPECT_EQ(m.Aciertos(0) + m.Aciertos(1) + m.Aciertos(2) + m.Aciertos(3) + m.Aciertos(4), 2u);
    EXPECT_EQ(m.MejorAciertos(), 5) << "the best bet: five of the five results known";
    res[12] = '0';
    m.CalcularAciertos(res);
    EXPECT_EQ(m.Aciertos(0), 1u);
    EXPECT_EQ(m.MejorAciertos(), 6) << "a list holding the results' bet whole";
    m.SetApuestas(0);
    m.CalcularAciertos(res);
    EXPECT_EQ(m.MejorAciertos(), -1) << "no bets";

    EXPECT_EQ(MTApuestasQG(0).UltimaFila(), 0);
}

// A long list is counted by the rows' blocks and ends row by row: every row
// counts as a plain match-by-match comparison says, whatever its place.
TEST_F(Quinigol, HitsOfALongListMatchARowByRowCount)
{
    const std::int32_t n = 1003;
    MTApuestasQG l(n);
    std::uint32_t x = 12345;
    for (std::int32_t i = 1; i <= n; ++i)
        for (int s = 1; s <= 12; ++s) {
            x = x * 1103515245u + 12345u;
            // Mostly right signs, so every count from 0 to 6 matches appears.
            l.SetSigno(i, char(s), std::uint8_t((x >> 16) % 3 ? '1' : "0123"[(x >> 20) % 4]));
        }
    TQuiniGolM m(5, 7);
    m.PonerApuestasQG(&l);
    m.SetApuestas(n);
    for (char sexto : {'1', 'n'}) {
        char res[14] = {'x', 'x', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', sexto, '1'};
        std::uint32_t esperado[7] = {};
        for (std::int32_t i = 1; i <= n; ++i) {
            int bien = 0;
            for (int p = 1; p <= 6; ++p)
                bien += l.GetSigno(i, short(2 * p - 1)) == res[2 * p] && l.GetSigno(i, short(2 * p)) == res[2 * p + 1];
            ++esperado[bien];
        }
        m.CalcularAciertos(res);
        for (short k = 0; k <= 4; ++k)
            EXPECT_EQ(m.Aciertos(k), esperado[6 - k]) << k << " missed, sixth match " << sexto;
        EXPECT_GT(esperado[6] + esperado[5], 0u);
    }
    // Bets beyond the bet's count are not counted.
    m.SetApuestas(6);
    m.CalcularAciertos("xx111111111111");
    std::uint32_t total = 0;
    for (short k = 0; k <= 4; ++k)
        total += m.Aciertos(k);
    EXPECT_LE(total, 6u);
}

TEST_F(Quinigol, ResultsBase)
{
    TBDQuiniGol vacia(7, 1);
    EXPECT_FALSE(vacia.ExisteBD());
    EXPECT_FALSE(vacia.HayResultados());
    EXPECT_EQ(vacia.GetResultado(1, 0), 'n');

    std::vector<std::uint8_t> b(43, 'n');
    b[0] = 3;
    for (int j = 1; j <= 3; ++j)
        for (int k = 2; k < 14; ++k)
            b[1 + 14 * (j - 1) + k] = std::uint8_t('0' + (j + k) % 4);
    b[1 + 14 * 2 + 2] = 'n'; // matchday 3: only the visitor of match 6 is known
    for (int k = 2; k < 13; ++k)
        b[1 + 14 * 2 + k] = 'n';
    entorno.Escribir("Dat/T07/BDQuiG07.prq", b);

    TBDQuiniGol j1(7, 1);
    EXPECT_TRUE(j1.ExisteBD());
    EXPECT_EQ(j1.GetResultado(1, 0), '3');
    EXPECT_EQ(j1.GetResultado(6, 1), char('0' + (1 + 13) % 4));
    EXPECT_TRUE(TBDQuiniGol(7, 3).HayResultados());
    EXPECT_FALSE(TBDQuiniGol(7, 5).HayResultados());
    EXPECT_EQ(TBDQuiniGol(7, 5).GetResultado(2, 1), 'n');

    const char nuevos[14] = {'n', 'n', '0', '0', '1', '1', '2', '2', '3', '3', '0', '1', '2', '3'};
    TBDQuiniGol j2(7, 2);
    EXPECT_TRUE(j2.SetResultados(nuevos));
    auto f = entorno.Leer("Dat/T07/BDQuiG07.prq");
    ASSERT_EQ(f.size(), 43u);
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 15, f.begin() + 29), std::vector<std::uint8_t>(nuevos, nuevos + 14));
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 15), std::vector<std::uint8_t>(b.begin(), b.begin() + 15));

    // Typed results of a matchday beyond the stored ones make the base grow.
    TBDQuiniGol j5(7, 5);
    EXPECT_TRUE(j5.SetResultados(nuevos));
    f = entorno.Leer("Dat/T07/BDQuiG07.prq");
    ASSERT_EQ(f.size(), 1u + 14 * 5);
    EXPECT_EQ(f[0], 5);
    EXPECT_EQ(f[1 + 14 * 3 + 5], 'n');
    EXPECT_EQ(TBDQuiniGol(7, 5).GetResultado(6, 1), '3');

    // And a season without a folder gets one.
    TBDQuiniGol otra(8, 1);
    EXPECT_TRUE(otra.SetResultados(nuevos));
    EXPECT_EQ(entorno.Leer("Dat/T08/BDQuiG08.prq").size(), 15u);

    // A short file leaves the rest unknown; a count above 99 reads 99 rows at most.
    std::vector<std::uint8_t> corto = {200, '1', '1', '2'};
    entorno.Escribir("Dat/T09/BDQuiG09.prq", corto);
    TBDQuiniGol c(9, 1);
    EXPECT_EQ(c.GetResultado(0, 1), '1');
    EXPECT_EQ(c.GetResultado(1, 0), '2');
    EXPECT_EQ(c.GetResultado(1, 1), 'n');
    EXPECT_EQ(c.NumJornadas(), 99);
}

// What a Quinigol bet file must hold to be read: every goal sign of a list is
// '0' to '3', every mark, chosen result and level a flag, a simple bet's
// columns one goal a side (columns 1 to its count, the others empty), a
// multiple's list the development of its marks, a reduced bet's list inside
// its marks (a direct one, without a level, the combinations of its chosen
// results), its file whole up to its levels (one level at most). One damaged
// field and the file does not read: the empty bet. The counters of doubles,
// triples and quadruples are those of the marks, whatever the file stores.
namespace {

// The bets of each kind saved as the editor saves them: a simple bet of two
// columns (S01), the multiple of MarcarMultiple with its development (M01), a
// reduced bet of four of those bets at AL 3 (R01), and the direct list of
// match 1's four results of its goals 0 and 1 each side, F left out (R02).
void GuardarCadaTipo()
{
    TQuiniGolS s(5, 7);
    for (short c = 1; c <= 2; ++c)
        for (short p = 1; p <= 6; ++p) {
            s.MarcarLocal(p, c, short((p + c) % 4));
            s.MarcarVisitante(p, c, 2);
        }
    s.SetApuestas(2);
    ASSERT_EQ(s.GuardarQuiniGolS(), 1);

    TQuiniGolM m(5, 7);
    MarcarMultiple(m);
    m.MarcarResultado(1, 4);
    const std::unique_ptr<MTApuestasQG> desarrollo = DesarrolloDe(m);
    m.SetApuestas(24);
    m.PonerApuestasQG(desarrollo.get());
    ASSERT_EQ(m.GuardarQuiniGolM(), 1);

    TQuiniGolR r(5, 7);
    MarcarMultiple(r);
    MTApuestasQG cuatro(4);
    for (int i = 1; i <= 4; ++i)
        std::memcpy(cuatro.Fila(i), desarrollo->Fila(6 * i - 5), MTApuestasQG::kAncho);
    r.MarcarAl3();
    r.SetApuestas(4);
    r.PonerApuestasQG(&cuatro);
    ASSERT_EQ(r.GuardarQuiniGolR(), 1);

    TQuiniGolR d(5, 7);
    for (short g = 0; g < 2; ++g) {
        d.MarcarLocal(1, 1, g);
        d.MarcarVisitante(1, 1, g);
    }
    for (short p = 2; p <= 6; ++p) {
        d.MarcarLocal(p, 1, 1);
        d.MarcarVisitante(p, 1, 3);
        d.MarcarResultado(char(p), 4 + 3);
    }
    MTApuestasQG directa(3);
    const char* const primeros[3] = {"00", "01", "10"}; // A, B, E: F left out
    for (int i = 1; i <= 3; ++i) {
        d.MarcarResultado(1, char(4 * (primeros[i - 1][0] - '0') + (primeros[i - 1][1] - '0')));
        std::memcpy(directa.Fila(i) + 1, (std::string(primeros[i - 1]) + "1313131313").data(), 12);
    }
    d.SetApuestas(3);
    d.PonerApuestasQG(&directa);
    d.PonerNumReducidas(1);
    ASSERT_EQ(d.GuardarQuiniGolR(), 2);
}

std::string ArchivoQG(char letra)
{
    return letra == 'r' ? "Dat/T05/QuG0507R02.prq" : std::string("Dat/T05/QuG0507") + letra + "01.prq";
}

// A bet file of the letter ('r': the direct R02) loaded into a fresh object:
// whether it read and all it holds, in words.
struct LecturaQG {
    bool leida;
    std::int32_t apuestas;
    int marcas, contadores[3];
    bool lista;
    std::string vista;
};
LecturaQG CargarQG(char letra)
{
    std::unique_ptr<TQuiniGolS> s;
    std::unique_ptr<TQuiniGolM> m;
    std::unique_ptr<TQuiniGolR> r;
    const TQuiniGol* a = nullptr;
    const TQuiniGolM* x = nullptr;
    bool leida = false;
    if (letra == 'S') {
        s = std::make_unique<TQuiniGolS>(5, 7);
        s->PonerNumFichero(1);
        leida = s->CargarQuiniGolS();
        a = s.get();
    } else if (letra == 'M') {
        m = std::make_unique<TQuiniGolM>(5, 7);
        m->PonerNumFichero(1);
        leida = m->CargarQuiniGolM();
        a = x = m.get();
    } else {
        r = std::make_unique<TQuiniGolR>(5, 7);
        r->PonerNumFichero(letra == 'r' ? 2 : 1);
        leida = r->CargarQuiniGolR();
        a = x = r.get();
    }
    LecturaQG l{leida, a->GetApuestas(), 0, {0, 0, 0}, false, VistaQG(*a, x, r.get(), x ? x->ApuestasQG() : nullptr)};
    for (short p = 1; p <= 6; ++p)
        for (short g = 0; g < 4; ++g)
            l.marcas += a->MarcaLocal(p, 1, g) + a->MarcaVisitante(p, 1, g);
    if (x) {
        l.contadores[0] = x->NumDobles();
        l.contadores[1] = x->NumTriples();
        l.contadores[2] = x->NumCuadruples();
        l.lista = x->ApuestasQG() != nullptr;
    }
    return l;
}

} // namespace

TEST_F(Quinigol, EachBetReadsWhatTheEditorSavesAndRefusesOneFieldItCannotHold)
{
    GuardarCadaTipo();
    ASSERT_EQ(entorno.Leer("Dat/T05/QuG0507R01.prq").size(), 212u);
    using Bytes = std::vector<std::uint8_t>;
    // A simple bet's mark of match p, column c, goal g, local or visitor, set
    // to v in every slot that carries it (each slot repeats the three marks
    // after its own).
    auto poner_s = [](Bytes& b, int p, int c, int g, bool visitante, std::uint8_t v) {
        const int posicion = 8 * c + (visitante ? 4 : 0) + g;
        for (int cc = 1; cc <= 6; ++cc)
            for (int gg = 0; gg <= 3; ++gg)
                for (int lado = 0; lado < 2; ++lado)
                    for (int k = 0; k < 4; ++k)
                        if (8 * cc + 4 * lado + gg + k == posicion)
                            b[std::size_t(192 * (p - 1) + 32 * (cc - 1) + 8 * gg + 4 * lado + k)] = v;
    };
    const struct {
        char letra;
        const char* dano;
        std::function<void(Bytes&)> danar;
        bool leida;
    } casos[] = {
        {'M', "a goal 0xCF in the list", [](Bytes& b) { b[160 + 48 * 23 + 4 * 5] = 0xCF; }, false},
        {'M', "a goal '4' in the list", [](Bytes& b) { b[160] = '4'; }, false},
        {'R', "a goal 0x9E in the list", [](Bytes& b) { b[160 + 12 * 3 + 11] = 0x9E; }, false},
        {'R', "a NUL goal in the list", [](Bytes& b) { b[160 + 7] = 0; }, false},
        // One past each end of the goals '0' to '3' and of a flag.
        {'R', "a goal '/' in the list", [](Bytes& b) { b[160 + 12 * 2 + 4] = '/'; }, false},
        {'r', "a goal '4' in the list", [](Bytes& b) { b[160 + 12 * 1 + 2] = '4'; }, false},
        {'M', "a mark 2", [](Bytes& b) { b[0] = 2; }, false},
        {'R', "a mark 0x9E", [](Bytes& b) { b[2 * 4 + 1] = 0x9E; }, false},
        {'S', "a mark 0x9E", [](Bytes& b) { b[32] = 0x9E; }, false},
        {'S', "a mark 2", [](Bytes& b) { b[192 * 3 + 32 + 8 * 3 + 4] = 2; }, false},
        {'M', "a chosen result 0x9E", [](Bytes& b) { b[48 + 4] = 0x9E; }, false},
        {'R', "a chosen result 2", [](Bytes& b) { b[48 + 16 * 5] = 2; }, false},
        {'M', "23 bets for a development of 24", [](Bytes& b) { PonerI32(b, 156, 23); }, false},
        {'M', "a goal more marked", [](Bytes& b) { b[40 + 0] = 1; }, false},
        {'R', "cut inside the levels, 208 bytes", [](Bytes& b) { b.resize(208); }, false},
        {'R', "cut inside the levels, 209 bytes", [](Bytes& b) { b.resize(209); }, false},
        {'R', "cut inside the levels, 210 bytes", [](Bytes& b) { b.resize(210); }, false},
        {'R', "cut inside the levels, 211 bytes", [](Bytes& b) { b.resize(211); }, false},
        {'R', "a level 0x9E", [](Bytes& b) { b[208] = 0x9E; }, false},
        {'R', "a level 2", [](Bytes& b) { b[210] = 2; }, false},
        {'R', "two levels", [](Bytes& b) { b[209] = 1; }, false},
        // Two goals on a side of a simple bet's column, a column begun, one left out.
        {'S', "goals 1 and 2 for the local side of match 1, column 1",
         [&](Bytes& b) { poner_s(b, 1, 1, 1, false, 1); }, false},
        {'S', "a goal in column 3", [&](Bytes& b) { poner_s(b, 6, 3, 0, true, 1); }, false},
        {'S', "a goal less in column 2", [&](Bytes& b) { poner_s(b, 5, 2, 2, true, 0); }, false},
        // A multiple's list other than the development of its marks.
        {'M', "bet 1's slot 1 '0' for '1'", [](Bytes& b) { b[160] = '1'; }, false},
        {'M', "bets 1 and 2 swapped",
         [](Bytes& b) { std::swap_ranges(b.begin() + 160, b.begin() + 160 + 48, b.begin() + 160 + 48); }, false},
        // A reduced bet with a goal its marks do not give.
        {'R', "bet 4's slot 12 a goal not marked", [](Bytes& b) { b[160 + 12 * 3 + 11] = '0'; }, false},
        {'R', "the mark of a goal the list holds cleared", [](Bytes& b) { b[40 + 7] = 0; }, false},
        // Two bets alike: a goal turned into another its marks give (in a
        // direct list, with its result chosen), bets out of order or not.
        {'R', "bet 2 turned into bet 1", [](Bytes& b) { std::copy_n(b.begin() + 160, 12, b.begin() + 160 + 12); }, false},
        {'R', "bet 4 turned into bet 2, bets 1 and 3 swapped",
         [](Bytes& b) {
             std::copy_n(b.begin() + 160 + 12, 12, b.begin() + 160 + 36);
             std::swap_ranges(b.begin() + 160, b.begin() + 172, b.begin() + 184);
         }, false},
        {'r', "bet 3 turned into bet 1", [](Bytes& b) { b[160 + 12 * 2] = '0'; }, false},
        // A direct list with a result that is not chosen, or short of one.
        {'r', "bet 3 with the result F left out", [](Bytes& b) { b[160 + 12 * 2 + 1] = '1'; }, false},
        {'r', "result B no longer chosen", [](Bytes& b) { b[48 + 1] = 0; }, false},
        {'r', "result F chosen", [](Bytes& b) { b[48 + 5] = 1; }, false},
        // Stored counters that are not the marks' are not taken.
        {'M', "doubles stored as 254", [](Bytes& b) { PonerU16(b, 144, 254); }, true},
        {'R', "doubles stored as 65281", [](Bytes& b) { PonerU16(b, 144, 65281); }, true},
        {'M', "triples and quadruples stored as 0", [](Bytes& b) { std::fill(b.begin() + 146, b.begin() + 156, 0); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.letra) + ": " + c.dano);
        const std::string archivo = ArchivoQG(c.letra);
        const Bytes sana = entorno.Leer(archivo);
        const LecturaQG antes = CargarQG(c.letra);
        ASSERT_TRUE(antes.leida);
        Bytes b = sana;
        c.danar(b);
        ASSERT_NE(b, sana);
        entorno.Escribir(archivo, b);
        const LecturaQG l = CargarQG(c.letra);
        EXPECT_EQ(l.leida, c.leida);
        if (c.leida) {
            EXPECT_EQ(l.apuestas, antes.apuestas);
            EXPECT_EQ(l.marcas, antes.marcas);
            EXPECT_EQ(std::vector<int>(l.contadores, l.contadores + 3), (std::vector<int>{1, 1, 1}))
                << "the counters of the marks";
        } else {
            EXPECT_EQ(l.apuestas, 0);
            EXPECT_EQ(l.marcas, 0);
            EXPECT_EQ(l.contadores[0] + l.contadores[1] + l.contadores[2], 0);
            EXPECT_FALSE(l.lista);
        }
        entorno.Escribir(archivo, sana);
    }
}

// Every bit of every byte of a saved bet of each kind, changed in turn: the
// file reads as the bet saved, or does not read (the empty bet). Only where
// the format holds a field whose every value is a bet the editor saves may it
// read as another bet: a multiple's chosen results (its list is its marks'),
// a reduced bet's marks, chosen results and levels, and a goal of its list
// into another its marks give (in a direct list, its result one of those
// chosen) that makes no bet alike to another of the list.
TEST_F(Quinigol, EveryBitOfEverySavedBetChangedReadsAsSavedOrDoesNotRead)
{
    GuardarCadaTipo();
    using Bytes = std::vector<std::uint8_t>;
    // Of a list of n bets from byte 160: whether a bet holds goal g at slot s (0 to 11).
    auto en_lista = [](const Bytes& b, std::size_t n, std::size_t s, int g) {
        for (std::size_t i = 0; i < n; ++i)
            if (b[160 + 12 * i + s] == '0' + g)
                return true;
        return false;
    };
    // A mark: one set, or one cleared that no bet of the list uses.
    auto marca = [&](std::size_t n) {
        return [&, n](const Bytes& b, std::size_t i, std::uint8_t) {
            return b[i] == 0 || !en_lista(b, n, 2 * (i / 8) + i % 2, int(i % 8 / 2));
        };
    };
    // A goal of the list into another its side has marked (in a direct list,
    // its match's result one of those chosen).
    auto gol = [](bool directa) {
        return [directa](const Bytes& b, std::size_t i, std::uint8_t v) {
            const std::size_t s = (i - 160) % 12, m = s / 2;
            const int g = v - '0';
            if (g < 0 || g > 3 || b[8 * m + 2 * std::size_t(g) + s % 2] == 0)
                return false;
            const std::size_t local = i - s % 2;
            const int l = s % 2 ? b[local] - '0' : g, f = s % 2 ? g : b[local + 1] - '0';
            if (directa && b[48 + 16 * m + std::size_t(4 * l + f)] == 0)
                return false;
            // The bet as the change leaves it, against the others of the list.
            const std::size_t inicio = i - (i - 160) % 12;
            std::vector<std::uint8_t> apuesta(b.begin() + std::ptrdiff_t(inicio), b.begin() + std::ptrdiff_t(inicio + 12));
            apuesta[s] = v;
            for (std::size_t otra = 160; otra + 12 <= 160 + 12 * std::size_t(b[156]); otra += 12)
                if (otra != inicio && std::equal(apuesta.begin(), apuesta.end(), b.begin() + std::ptrdiff_t(otra)))
                    return false;
            return true;
        };
    };
    const struct {
        char letra;
        std::vector<CambioLibre> libres;
    } tipos[] = {
        {'S', {}},
        {'M', {{48, 144, 1}}},
        {'R', {{0, 48, 1, 1, marca(4)}, {48, 144, 1}, {160, 208, 3, 1, gol(false)}}},
        {'r', {{0, 48, 1, 1, marca(3)}, {160, 196, 3, 1, gol(true)}, {196, 0, 1}}},
    };
    CambiosBits visto;
    for (const auto& t : tipos) {
        SCOPED_TRACE(std::string(1, t.letra));
        const LecturaQG sana = CargarQG(t.letra);
        ASSERT_TRUE(sana.leida);
        LecturaQG l{};
        visto += CambiarCadaBit(
            entorno, ArchivoQG(t.letra), {true, sana.vista},
            [&] {
                l = CargarQG(t.letra);
                return Leida{l.leida, l.vista};
            },
            [&] {
                EXPECT_EQ(l.apuestas, 0);
                EXPECT_EQ(l.marcas, 0);
                EXPECT_FALSE(l.lista);
            },
            t.libres);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_TRUE(visto.refusadas > 0 && visto.iguales > 0 && visto.otras > 0);
}
