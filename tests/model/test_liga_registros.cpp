// Matches, jornadas and team records: defaults, the 678-byte jornada record,
// the counters and the per-jornada history.
#include "model/Clasejornada.h"
#include "model/Clasequipo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Goals are 16-bit because Registro copies exactly two bytes of each into the record; a wider type
// would lose its upper half there.
struct Partido {
    std::string local, visitante;
    std::int16_t gl, gv;
    std::string arbitro;
};

// A jornada record laid out by hand: 56 bytes per match, count at 672,
// played, complete and reserved flags at 674..676.
std::vector<std::uint8_t> Registro(const std::vector<Partido>& ps, std::uint16_t cuenta, std::uint8_t jugada = 0,
                                   std::uint8_t completa = 0, std::uint8_t reservado = 0)
{
    // Zero filling does the padding: a name shorter than its field is followed by NULs, and a slot
    // with no match stays all zero.
    std::vector<std::uint8_t> r(678, 0);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        // Slot 2 starts at byte 112, so its goals are at 144 and 146 and its referee fills 148 to
        // 167. Longer names are cut to the field width, and a name of exactly that width leaves no
        // NUL.
        const std::size_t b = 56 * i;
        std::memcpy(&r[b], ps[i].local.data(), std::min<std::size_t>(16, ps[i].local.size()));
        std::memcpy(&r[b + 16], ps[i].visitante.data(), std::min<std::size_t>(16, ps[i].visitante.size()));
        std::memcpy(&r[b + 32], &ps[i].gl, 2);
        std::memcpy(&r[b + 34], &ps[i].gv, 2);
        std::memcpy(&r[b + 36], ps[i].arbitro.data(), std::min<std::size_t>(20, ps[i].arbitro.size()));
    }
    // The count is stored low byte first, so 13 becomes 0x0D, 0x00. It is passed apart from the
    // matches, which lets a test declare a number that the slots do not bear out.
    r[672] = std::uint8_t(cuenta);
    r[673] = std::uint8_t(cuenta >> 8);
    r[674] = jugada;
    r[675] = completa;
    r[676] = reservado;
    return r;
}

} // namespace

TEST(LigaEncuentro, DefaultsAreEmptyAndUnplayed)
{
    // A new match has -1 goals, not 0, because 0 is a real score.
    TEncuentro e;
    EXPECT_EQ(e.Local(), "");
    EXPECT_EQ(e.Visitante(), "");
    EXPECT_EQ(e.Arbitro(), "");
    EXPECT_EQ(e.GolesLocal(), -1);
    EXPECT_EQ(e.GolesVisitante(), -1);

    TJornada j;
    EXPECT_EQ(j.NumPartidos(), 0);
    EXPECT_FALSE(j.Jugada());
    EXPECT_FALSE(j.Completa());
    // Index 11 is the last real slot; 40 lies outside the array and must still be answerable.
    EXPECT_EQ(j.Encuentro(11).GolesLocal(), -1);
    EXPECT_EQ(j.Encuentro(40).Local(), "") << "an index past the twelve slots gives a default match";
}

TEST(LigaJornada, RecordFieldsAndTextWidths)
{
    // 15 characters fill a team field but for its NUL; a name with all 16 bytes
    // set has no NUL and reads as its first 15.
    auto r = Registro({{"Abcdefghijklmno", "", 2, 0, "Referee Nineteen Ch"},
                       {"Betis", "Zaragoza", 0, 3, ""},
                       {"SixteenCharsName", "Rayo", 1, 1, "TwentyCharactersLong"}},
                      3, 1, 1, 7);
    TJornada j;
    ASSERT_TRUE(j.LeerRegistro(r.data()));
    EXPECT_EQ(j.NumPartidos(), 3);
    EXPECT_TRUE(j.Jugada());
    EXPECT_TRUE(j.Completa());
    // The reserved byte is kept as a number: 7 comes back as 7 and is not reduced to a flag.
    EXPECT_EQ(j.Reservado(), 7);
    EXPECT_EQ(j.Encuentro(0).Local(), "Abcdefghijklmno");
    EXPECT_EQ(j.Encuentro(0).Visitante(), "");
    EXPECT_EQ(j.Encuentro(0).GolesLocal(), 2);
    EXPECT_EQ(j.Encuentro(0).Arbitro(), "Referee Nineteen Ch");
    EXPECT_EQ(j.Encuentro(1).Visitante(), "Zaragoza");
    EXPECT_EQ(j.Encuentro(1).GolesVisitante(), 3);
    // The last byte of a text field never shows: 16 set bytes read as 15 characters here, and the
    // 20-byte referee field below gives 19.
    EXPECT_EQ(j.Encuentro(2).Local(), "SixteenCharsNam");
    EXPECT_EQ(j.Encuentro(2).Arbitro(), "TwentyCharactersLon");
}

TEST(LigaJornada, MoreThanTwelveMatchesIsRejected)
{
    TJornada j;
    // The vector is a temporary that is gone after this statement, so the checks that follow need
    // the jornada to hold its own copy of the bytes.
    ASSERT_TRUE(j.LeerRegistro(Registro({{"A", "B", 1, 0, ""}}, 1).data()));
    // All slots are empty, so the count of 13 alone causes the refusal. It has to be checked
    // before anything is stored, or the match read above would be lost.
    EXPECT_FALSE(j.LeerRegistro(Registro({}, 13).data()));
    EXPECT_EQ(j.NumPartidos(), 1) << "a rejected record leaves the jornada as it was";
    // Twelve is the limit itself and is accepted, even with every slot blank.
    EXPECT_TRUE(j.LeerRegistro(Registro({}, 12).data()));
}

TEST(LigaJornada, UnusedSlotsAndPaddingAreCarriedByteForByte)
{
    // Three matches used; the nine other slots and the padding hold bytes no
    // field rule allows (names with no NUL), which a read and a copy carry.
    auto r = Registro({{"Betis", "Rayo", 1, 0, "Arbitro"}, {"Celta", "Getafe", 2, 2, ""}, {"Elche", "Girona", 0, 1, ""}},
                      3, 1, 0, 9);
    // Bytes 168 to 671 get letters from A to Z, starting with M because 168 % 26 is 12. None is
    // zero, so code that stopped at a NUL or cleaned unused slots would change the result.
    for (std::size_t b = 3 * 56; b < 12 * 56; ++b)
        r[b] = std::uint8_t(0x41 + b % 26);
    r[677] = 0x5a;
    TJornada leida;
    ASSERT_TRUE(leida.LeerRegistro(r.data()));
    // Comparing the copy and not the object that was read puts the copy constructor under the same
    // byte check.
    const TJornada copia = leida;
    std::vector<std::uint8_t> escrito(TJornada::kTamanoRegistro);
    // This takes the object's own memory as the record. It holds only while the 678 record bytes
    // sit at the start of TJornada in file order; a virtual method or a member placed before them
    // would break it.
    std::memcpy(escrito.data(), static_cast<const void*>(&copia), escrito.size());
    EXPECT_EQ(escrito, r);
}

TEST(LigaJornada, CopiesAreIndependent)
{
    TJornada a;
    ASSERT_TRUE(a.LeerRegistro(Registro({{"A", "B", 1, 0, ""}}, 1).data()));
    TJornada b = a;
    // Only the copy is marked, after it was made, so a flag showing up in the first jornada would
    // mean shared storage.
    b.MarcarJugada();
    b.MarcarCompleta();
    EXPECT_FALSE(a.Jugada());
    EXPECT_FALSE(a.Completa());
    EXPECT_EQ(b.Encuentro(0).Local(), "A");
    b.MarcarIncompleta();
    EXPECT_FALSE(b.Completa());
}

TEST(LigaEquipo, ResultsGoToTheCountersAndTheCurrentEntry)
{
    TEquipo e;
    e.PonerNombre("Deportivo Alaves SAD");
    EXPECT_EQ(e.Nombre(), "Deportivo Alave") << "at most 15 characters";

    // PonerJornada picks the history entry that later results write to, so it has to come before
    // them.
    e.PonerJornada(5);
    // The argument is the side: 1 is home and 2 is away. Any win raises the totals, and the side
    // picks which of the two split counters goes up as well.
    e.SumarVictoria(2);
    EXPECT_EQ(e.Jugados(), 1);
    EXPECT_EQ(e.Ganados(), 1);
    EXPECT_EQ(e.JugadosFuera(), 1);
    EXPECT_EQ(e.GanadosFuera(), 1);
    EXPECT_EQ(e.JugadosCasa(), 0);
    EXPECT_EQ(e.GanadosCasa(), 0);
    const HistorialJornada& h = e.Historial()[5];
    EXPECT_EQ(h.casa, 0);
    EXPECT_EQ(h.ganado, 1);
    EXPECT_EQ(h.empatado, 0);
    EXPECT_EQ(h.perdido, 0);

    e.PonerJornada(6);
    e.SumarDerrota(1);
    // For goals the side comes first and the amount second: one scored at home here, three
    // conceded at home on the next line.
    e.SumarGolesFavor(1, 1);
    e.SumarGolesContra(1, 3);
    e.SumarGolesFavor(3, 2); // no side: totals only
    EXPECT_EQ(e.Perdidos(), 1);
    EXPECT_EQ(e.PerdidosCasa(), 1);
    // The total is 1 + 2 = 3, while the home count stays at 1 because the second call named no
    // side.
    EXPECT_EQ(e.GolesFavor(), 3);
    EXPECT_EQ(e.GolesFavorCasa(), 1);
    EXPECT_EQ(e.GolesFavorFuera(), 0);
    EXPECT_EQ(e.GolesContraCasa(), 3);
    EXPECT_EQ(e.Historial()[6].casa, 1);
    EXPECT_EQ(e.Historial()[6].perdido, 1);

    // The current entry is still 6, so this draw lands beside the defeat recorded there.
    e.SumarEmpate(3);
    EXPECT_EQ(e.Empatados(), 1);
    EXPECT_EQ(e.EmpatadosCasa() + e.EmpatadosFuera(), 0);
    EXPECT_EQ(e.Historial()[6].empatado, 1) << "each result sets its own byte and leaves the others";
    EXPECT_EQ(e.Historial()[6].perdido, 1);
}

TEST(LigaEquipo, ResetKeepsTheNameAndPositionsGoToEntryZero)
{
    TEquipo e;
    e.PonerNombre("Getafe");
    e.PonerJornada(3);
    e.SumarEmpate(1);
    e.PonerPosicion(4);
    // Reiniciar clears counters and history and also moves the current entry back to 0, which is
    // why the next position lands there and not in entry 3.
    e.Reiniciar();
    EXPECT_EQ(e.Nombre(), "Getafe");
    EXPECT_EQ(e.Jugados(), 0);
    EXPECT_EQ(e.EmpatadosCasa(), 0);
    EXPECT_EQ(e.Historial()[3].posicion, 0);
    e.PonerPosicion(2);
    EXPECT_EQ(e.Historial()[0].posicion, 2);
}

TEST(LigaEquipo, HistoryBeyondFiftyEntriesIsNotWritten)
{
    TEquipo e;
    // Neither 50 nor 65535 is a usable history index. The counters still take both results, giving
    // two played, but the write to the entry must be skipped or it would run past the array.
    e.PonerJornada(50);
    e.SumarVictoria(1);
    e.PonerPosicion(1);
    e.PonerJornada(65535);
    e.SumarDerrota(2);
    EXPECT_EQ(e.Jugados(), 2);
    for (const auto& h : e.Historial())
        EXPECT_EQ(h.ganado + h.perdido + h.posicion, 0);
}

TEST(LigaEquipo, CopiesAreDeep)
{
    TEquipo a;
    a.PonerNombre("Elche");
    a.PonerJornada(2);
    a.SumarVictoria(1);
    TEquipo b(a);
    // The copy records a defeat in the same entry where the first team has its win, so a shared
    // history would show up at once.
    b.PonerJornada(2);
    b.SumarDerrota(2);
    EXPECT_EQ(a.Historial()[2].perdido, 0);
    EXPECT_EQ(b.Historial()[2].perdido, 1);
    TEquipo c;
    c = a;
    // Self-assignment must not lose data: code that released its own history before reading the
    // source would fail the two checks below.
    c = c;
    EXPECT_EQ(c.Historial()[2].ganado, 1);
    EXPECT_EQ(c.Nombre(), "Elche");
}
