// The referee, team and other-tournament databases on files laid out by hand.
#include "model/Clasebdarbitros.h"
#include "model/Clasebdequipos.h"
#include "model/Clasebdotrorneos.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using brovena::prueba::ConEntorno;
using brovena::prueba::PonerU16;

namespace {

// Copies at most ancho bytes and writes no terminator: a shorter text ends in the zeros already in
// the buffer, and one that fills its field has no zero after it. The caller makes sure that pos +
// ancho lies inside b.
void Texto(std::vector<std::uint8_t>& b, std::size_t pos, const std::string& s, std::size_t ancho)
{
    std::memcpy(&b[pos], s.data(), std::min(ancho, s.size()));
}

struct EntradaArbitro {
    std::string equipo;
    // Stored in this order at bytes 16 to 18 of the entry; the tests read v back as victorias and
    // d as derrotas.
    std::int8_t v, e, d;
};

// A 2532-byte referee record: name at 0, header words at 20..31, team entry i
// at 32 + 25 i.
std::vector<std::uint8_t> Arbitro(const std::string& nombre, std::uint16_t partidos, std::uint16_t locales,
                                  std::uint16_t empates, std::uint16_t visitantes,
                                  const std::vector<EntradaArbitro>& entradas, int cuenta = -1)
{
    std::vector<std::uint8_t> r(2532, 0);
    Texto(r, 0, nombre, 20);
    PonerU16(r, 22, partidos);
    PonerU16(r, 24, locales);
    PonerU16(r, 26, empates);
    PonerU16(r, 28, visitantes);
    // A cuenta of 0 or more is written as it is, so that a test can make the count disagree with
    // the entries; the default -1 writes their real number.
    PonerU16(r, 30, std::uint16_t(cuenta < 0 ? int(entradas.size()) : cuenta));
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        // Entries count from 1: the first lies at 57 and the slot at 32 stays zero. With 2532
        // bytes the last slot is 99, at 2507, so entradas must not hold more than 99.
        const std::size_t b = 32 + 25 * (i + 1);
        Texto(r, b, entradas[i].equipo, 16);
        r[b + 16] = std::uint8_t(entradas[i].v);
        r[b + 17] = std::uint8_t(entradas[i].e);
        r[b + 18] = std::uint8_t(entradas[i].d);
    }
    return r;
}

// Joins the parts in order with nothing between them, so a part of odd length shifts whatever
// follows it.
std::vector<std::uint8_t> Unir(std::initializer_list<std::vector<std::uint8_t>> partes)
{
    std::vector<std::uint8_t> r;
    for (const auto& p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// A 418-byte team record: code at 0, name at 1, season s at 18 + 4 s.
struct Temporadas {
    // From 0 to 99: season 99 takes the last four bytes of the record, 414 to 417.
    int s;
    std::uint8_t primera, segunda;
    std::uint16_t cuenta;
};
std::vector<std::uint8_t> Equipo(std::uint8_t codigo, const std::string& nombre, const std::vector<Temporadas>& ts)
{
    std::vector<std::uint8_t> r(418, 0);
    r[0] = codigo;
    Texto(r, 1, nombre, 17);
    for (const auto& t : ts) {
        r[18 + 4 * t.s] = t.primera;
        r[19 + 4 * t.s] = t.segunda;
        PonerU16(r, 20 + 4 * t.s, t.cuenta);
    }
    return r;
}

// A 58-byte other-tournament record.
std::vector<std::uint8_t> Partido(std::uint16_t numero, const std::string& l, const std::string& v, std::uint16_t gl,
                                  std::uint16_t gv)
{
    // Bytes 34 to 53, between the names and the goals, stay zero.
    std::vector<std::uint8_t> r(58, 0);
    PonerU16(r, 0, numero);
    Texto(r, 2, l, 16);
    Texto(r, 18, v, 16);
    PonerU16(r, 54, gl);
    PonerU16(r, 56, gv);
    return r;
}

} // namespace

using LigaArbitros = ConEntorno;

TEST_F(LigaArbitros, FilesRecordsAndLookups)
{
    // Two records named "Perez" in different files, with 30 and 99 matches, tell which one a
    // lookup returns.
    auto uno = Arbitro("Perez", 30, 12, 10, 8, {{"Betis", 3, 2, 1}, {"Sevilla", 1, 0, 4}});
    auto dos = Arbitro("alonso", 5, 1, 1, 3, {});
    auto otro = Arbitro("Perez", 99, 0, 0, 0, {});
    // Two whole records and 6 stray bytes: 5070 bytes.
    entorno.Escribir("Dat\\BDArbitros.prq", Unir({uno, dos, std::vector<std::uint8_t>(6, 0x41)}));
    entorno.Escribir("Dat\\BDArbitros2.prq", Unir({otro, Arbitro("Zubizarreta", 1, 1, 0, 0, {})}));
    entorno.Escribir("Dat\\bdarbitros.prq", Arbitro("Ignored", 1, 1, 0, 0, {}));
    TBDArbitros bd;
    // Two records from each of the two files; the stray bytes make no record, and the file named
    // in lower case is not read.
    EXPECT_EQ(bd.NumRegistros(), 4);
    // The order ignores case, since by byte value "alonso" would come after the capitals, and a
    // repeated name is listed twice.
    EXPECT_EQ(bd.ListaNombres(), (std::vector<std::string>{"alonso", "Perez", "Perez", "Zubizarreta"}));
    const TArbitro p = bd.BuscarArbitro("Perez");
    EXPECT_EQ(p.Partidos(), 30) << "the record loaded first";
    EXPECT_EQ(p.VictoriasLocales(), 12);
    EXPECT_EQ(p.Empates(), 10);
    EXPECT_EQ(p.VictoriasVisitantes(), 8);
    const EquipoArbitro s = p.BuscarEquipo("Sevilla");
    EXPECT_EQ(s.Equipo(), "Sevilla");
    EXPECT_EQ(s.victorias, 1);
    EXPECT_EQ(s.derrotas, 4);
    EXPECT_EQ(p.BuscarEquipo("sevilla").Equipo(), "") << "names compare case-sensitively";
    EXPECT_EQ(bd.BuscarArbitro("perez").Partidos(), 0);
    // A name that is not found gives a blank record, not an error.
    EXPECT_EQ(bd.BuscarArbitro("Ignored").Nombre(), "");
}

TEST_F(LigaArbitros, EntryCountsBoundTheTeamEntries)
{
    entorno.Escribir("Dat\\BDArbitros.prq",
                     Unir({Arbitro("Cero", 1, 1, 0, 0, {{"Betis", 1, 0, 0}}, 0),
                           Arbitro("Uno", 1, 1, 0, 0, {{"Betis", 1, 0, 0}, {"Cadiz", 0, 1, 0}}, 1)}));
    // One record claims 100 entries: the whole file is not ours.
    entorno.Escribir("Dat\\BDArbitros9.prq",
                     Unir({Arbitro("Bueno", 1, 1, 0, 0, {}), Arbitro("Malo", 1, 1, 0, 0, {}, 100)}));
    TBDArbitros bd;
    // Only the first file counts: "Bueno" is well formed but is dropped along with the bad record
    // that shares its file.
    EXPECT_EQ(bd.NumRegistros(), 2);
    EXPECT_EQ(bd.BuscarArbitro("Cero").BuscarEquipo("Betis").Equipo(), "") << "count 0: no entries in use";
    EXPECT_EQ(bd.BuscarArbitro("Uno").BuscarEquipo("Betis").victorias, 1);
    EXPECT_EQ(bd.BuscarArbitro("Uno").BuscarEquipo("Cadiz").Equipo(), "") << "entry 2 lies beyond the count";
    EXPECT_EQ(bd.BuscarArbitro("Bueno").Nombre(), "");
}

TEST_F(LigaArbitros, NoFileGivesAnEmptyDatabase)
{
    TBDArbitros bd;
    EXPECT_TRUE(bd.ListaNombres().empty());
    EXPECT_EQ(bd.BuscarArbitro("x").Partidos(), 0);
}

using LigaEquipos = ConEntorno;

TEST_F(LigaEquipos, LookupsAndComparison)
{
    // 1000 bytes: two records and a partial one.
    auto datos = Unir({Equipo(1, "Atletico", {{3, 1, 0, 3}, {4, 1, 0, 0}, {5, 0, 1, 0}, {7, 1, 0, 3}}),
                       Equipo(1, "Betis", {{4, 1, 0, 0}, {5, 1, 0, 0}, {7, 1, 0, 1}, {8, 0, 0, 3}})});
    // Two records take 836 bytes, so the 164 zeros after them must not count as a third.
    datos.resize(1000, 0);
    entorno.Escribir("Dat\\BDEquipos.prq", datos);
    entorno.Escribir("Dat\\BDEquipos15.prq", Equipo(2, "Arsenal", {{15, 1, 0, 2}}));
    entorno.Escribir("Dat\\bdequipos.prq", Equipo(3, "Ignored", {}));
    TBDEquipos bd;
    EXPECT_EQ(bd.NumRegistros(), 3);
    EXPECT_EQ(bd.ListaNombres(), (std::vector<std::string>{"Arsenal", "Atletico", "Betis"}));
    EXPECT_EQ(bd.CodigoEquipo("Arsenal"), 2);
    // 0 is the answer for an unknown name, and here a different case is enough to make it unknown.
    EXPECT_EQ(bd.CodigoEquipo("arsenal"), 0);
    EXPECT_EQ(bd.DatosTemporada("Atletico", 5).segunda, 1);
    EXPECT_EQ(bd.DatosTemporada("Atletico", 100).primera, 0) << "no season 100";
    EXPECT_EQ(bd.DatosTemporada("Atletico", -1).primera, 0);
    // An unknown club gives a record with the name asked for and zeros elsewhere. The reference is
    // checked before DatosEquipo is called again, so the checks do not depend on it outliving that
    // call.
    const RegistroEquipo& nadie = bd.DatosEquipo("Nadie");
    EXPECT_EQ(nadie.Nombre(), "Nadie");
    EXPECT_EQ(nadie.codigo, 0);
    EXPECT_EQ(nadie.temporadas[4].primera, 0);
    EXPECT_EQ(bd.DatosEquipo("Betis").temporadas[5].primera, 1);

    // Season 4 shared in the first division (2), season 7 too (2) with counts 3
    // and 1 (1 more); season 8 counts 0 and 3 add nothing.
    const RegistroEquipo& c = bd.CompararEquipos("Atletico", "Betis");
    // The comparison comes back in a team record whose name field holds the total as text: 2 + 2 +
    // 1.
    EXPECT_EQ(c.Nombre(), "5");
    EXPECT_EQ(c.temporadas[4].primera, 1);
    EXPECT_EQ(c.temporadas[3].primera, 0);
    // In season 5 one club was in the second division and the other in the first, so nothing is
    // shared.
    EXPECT_EQ(c.temporadas[5].primera + c.temporadas[5].segunda, 0);
    // The smaller of the two counts, 3 and 1.
    EXPECT_EQ(c.temporadas[7].cuenta, 1);
    EXPECT_EQ(c.temporadas[8].cuenta, 0);
    EXPECT_EQ(bd.CompararEquipos("Atletico", "Nadie").Nombre(), "0");
}

TEST_F(LigaEquipos, NoFileGivesAnEmptyDatabase)
{
    TBDEquipos bd;
    EXPECT_TRUE(bd.ListaNombres().empty());
    EXPECT_EQ(bd.CodigoEquipo("Betis"), 0);
    EXPECT_EQ(bd.DatosEquipo("Betis").Nombre(), "Betis");
    // Even a club compared with itself scores 0 when it has no record, since blank seasons share
    // nothing.
    EXPECT_EQ(bd.CompararEquipos("Betis", "Betis").Nombre(), "0");
}

using LigaOtrosTorneos = ConEntorno;

TEST_F(LigaOtrosTorneos, RecordsOfTheSeasonFile)
{
    EXPECT_EQ(TBDOTrorneos::NombreArchivo(7), "OTrorneo07.prq");
    auto datos = Unir({Partido(199, "Betis", "Sevilla", 2, 1), Partido(200, "Sevilla", "Betis", 0, 0),
                       Partido(3, "Sevilla", "Betis", 65535, 65535)});
    // 178 bytes: three whole records of 58 and a rest of 4 that makes no match.
    datos.resize(58 * 2 + 4 + 58); // three records and 4 stray bytes
    entorno.Escribir("Dat\\T07\\OTrorneo07.prq", datos);
    TBDOTrorneos o(7);
    EXPECT_EQ(o.Temporada(), 7);
    ASSERT_EQ(o.NumPartidos(), 3);
    EXPECT_EQ(o.Numero(0), 199);
    EXPECT_EQ(o.Numero(1), 200) << "kept; the users skip it";
    EXPECT_EQ(o.Local(0), "Betis");
    EXPECT_EQ(o.Visitante(0), "Sevilla");
    EXPECT_EQ(o.GolesLocal(0), 2);
    EXPECT_EQ(o.GolesVisitante(0), 1);
    // The goals are read as signed 16-bit numbers, so 65535 becomes -1, the mark of a match not
    // played.
    EXPECT_EQ(o.GolesVisitante(2), -1);
    EXPECT_TRUE(o.Enfrentados("Sevilla", "Betis", 0)) << "either order";
    EXPECT_TRUE(o.Enfrentados("Betis", "Sevilla", 0));
    EXPECT_FALSE(o.Enfrentados("Betis", "Sevilla", 2)) << "not played yet";
    EXPECT_FALSE(o.Enfrentados("Betis", "Cadiz", 0));
    // Index 9 is past the three records: Enfrentados answers false, and the lookups below give a
    // blank record and an empty name.
    EXPECT_FALSE(o.Enfrentados("Betis", "Sevilla", 9));
    EXPECT_EQ(o.Partido(9).numero, 0);
    EXPECT_EQ(o.Local(9), "");
}

TEST_F(LigaOtrosTorneos, SizesAndNames)
{
    auto dos = Unir({Partido(1, "A", "B", 0, 0), Partido(2, "C", "D", 1, 0)});
    // The 4 bytes over 2 * 58 = 116 are ignored and do not spoil the file.
    dos.resize(120, 0);
    entorno.Escribir("Dat\\T15\\OTrorneo15.prq", dos);
    EXPECT_EQ(TBDOTrorneos(15).NumPartidos(), 2) << "a 120-byte file holds two records";
    entorno.Escribir("Dat\\T16\\otrorneo16.prq", dos);
    // The same bytes under a lower-case name give no matches, just as season 17 does without a
    // file.
    EXPECT_EQ(TBDOTrorneos(16).NumPartidos(), 0);
    EXPECT_EQ(TBDOTrorneos(17).NumPartidos(), 0);
}
