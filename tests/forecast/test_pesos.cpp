// The factor weights record and its files: the choice of a match's record,
// short files, the enabling renames and the removal of stale match records.
#include "forecast/PesoFactores.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <vector>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

// The consecutive values let a byte read back give away its offset: in Registro(10), offset 12
// holds 22. A different first value for each file also tells which file a record came from.
std::vector<std::uint8_t> Registro(std::uint8_t primero)
{
    std::vector<std::uint8_t> b(13);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = std::uint8_t(primero + i);
    return b;
}

// The tests count on starting without weight files: several expect a failure or a fallback because
// a general or match file is absent.
class Pesos : public ConEntorno {};

TEST_F(Pesos, FileNamesHaveNoLeadingZeros)
{
    const std::string dat = entorno.Ruta("Dat/");
    EXPECT_EQ(ArchivoPesosGeneral(JuegoPesos::Quiniela), dat + "PrcntFat.prq");
    EXPECT_EQ(ArchivoPesosGeneral(JuegoPesos::QuiniGol), dat + "PrcntFatQG.prq");
    EXPECT_EQ(ArchivoPesosDesactivado(JuegoPesos::Quiniela), dat + "PrcntFatOut.prq");
    EXPECT_EQ(ArchivoPesosDesactivado(JuegoPesos::QuiniGol), dat + "PrcntFatQGOut.prq");
    // The match number comes before the matchday, both unpadded: match 5 of matchday 7 gives
    // Fact5Jor7, not Fact05Jor07.
    EXPECT_EQ(ArchivoPesosPartido(JuegoPesos::Quiniela, 5, 7), dat + "Fact5Jor7.prq");
    EXPECT_EQ(ArchivoPesosPartido(JuegoPesos::Quiniela, 15, 38), dat + "Fact15Jor38.prq");
    EXPECT_EQ(ArchivoPesosPartido(JuegoPesos::QuiniGol, 3, 12), dat + "FactQG3Jor12.prq");
}

TEST_F(Pesos, MatchRecordWinsOverTheGeneralOneWhole)
{
    entorno.Escribir("Dat/PrcntFat.prq", Registro(10));
    // Two bytes only, so a reader that filled the gaps from the general record would show values
    // of 10 or more in the checks below.
    entorno.Escribir("Dat/Fact5Jor20.prq", std::vector<std::uint8_t>{40, 60});
    PesoFactores p;
    ASSERT_TRUE(LeerPesosPartido(JuegoPesos::Quiniela, 5, 20, p));
    // The short match file fills its two bytes; the rest keeps the defaults,
    // nothing is merged from the general record.
    EXPECT_EQ(p.PesoClasificacion, 40);
    EXPECT_EQ(p.PesoCampo, 60);
    EXPECT_EQ(p.PesoRacha, 0);
    EXPECT_EQ(p.EncuentrosRacha, 1);
    EXPECT_EQ(p.PorcentArbitroGeneral, 100);
    EXPECT_EQ(p.MarcaPesos, 1);

    PesoFactores q;
    // Match 6 has no file for matchday 20, so the read falls back to the general record, whose
    // last byte is 10 + 12 = 22.
    ASSERT_TRUE(LeerPesosPartido(JuegoPesos::Quiniela, 6, 20, q));
    EXPECT_EQ(q.PesoClasificacion, 10);
    EXPECT_EQ(q.MarcaPesos, 22);
    // A name in other case is not the match's file.
    entorno.Escribir("Dat/fact6Jor20.prq", Registro(90));
    EXPECT_EQ(ArchivoPesosDe(JuegoPesos::Quiniela, 6, 20), ArchivoPesosGeneral(JuegoPesos::Quiniela));
}

TEST_F(Pesos, PrefixReadsMissingAndLongFiles)
{
    entorno.Escribir("Dat/PrcntFatQG.prq", Registro(1));
    PesoFactores p;
    ASSERT_TRUE(LeerPesos(ArchivoPesosGeneral(JuegoPesos::QuiniGol), p, PesoFactores::kBytesOtrasCompeticiones));
    // Offset 6 of Registro(1) holds 7 and is the last byte the prefix takes in. Offset 7 holds 8,
    // so TemporadasCampo would be 8 had the read gone further.
    EXPECT_EQ(p.PesoOtrasCompeticiones, 7);
    EXPECT_EQ(p.TemporadasCampo, 0) << "byte 7 is beyond the prefix";

    PesoFactores antes = p;
    EXPECT_FALSE(LeerPesos(ArchivoPesosGeneral(JuegoPesos::Quiniela), p));
    EXPECT_EQ(p, antes) << "a missing file keeps what the reader held";

    std::vector<std::uint8_t> largo = Registro(30);
    // 27 surplus bytes follow the 13 of the record. The last field must still come from offset 12,
    // 30 + 12 = 42, and not from the 0xEE filler.
    largo.resize(40, 0xEE);
    entorno.Escribir("Dat/PrcntFat.prq", largo);
    ASSERT_TRUE(LeerPesos(ArchivoPesosGeneral(JuegoPesos::Quiniela), p));
    EXPECT_EQ(p.MarcaPesos, 42);
}

TEST_F(Pesos, WritesThirteenBytesInFieldOrder)
{
    PesoFactores p;
    p.PesoClasificacion = 20;
    p.PesoHistorial = 80;
    p.PesoOtrasCompeticiones = 15;
    p.TemporadasCampo = 5;
    p.DuelosHistorial = 0;
    p.PorcentArbitroGeneral = 30;
    p.PorcentArbitroParticular = 70;
    ASSERT_TRUE(EscribirPesos(ArchivoPesosPartido(JuegoPesos::QuiniGol, 2, 9), p));
    // Fields not set above go out with their defaults, such as the 1 at offset 8 (EncuentrosRacha)
    // and the closing 1 (MarcaPesos).
    EXPECT_EQ(entorno.Leer("Dat/FactQG2Jor9.prq"),
              (std::vector<std::uint8_t>{20, 0, 0, 80, 0, 0, 15, 5, 1, 0, 30, 70, 1}));
    PesoFactores q;
    // Differs from the 1 on file, so the equality below holds only if the read overwrites what q
    // held.
    q.EncuentrosRacha = 9;
    ASSERT_TRUE(LeerPesosPartido(JuegoPesos::QuiniGol, 2, 9, q));
    EXPECT_EQ(q, p);
}

TEST_F(Pesos, DisablingAndEnablingRenameOnlyTheGeneralFile)
{
    entorno.Escribir("Dat/PrcntFat.prq", Registro(1));
    // The rename has to cope with a target that already exists. First bytes 1 and 50 tell which of
    // the two records survives.
    entorno.Escribir("Dat/PrcntFatOut.prq", Registro(50)); // left from an earlier time
    entorno.Escribir("Dat/Fact3Jor4.prq", Registro(2));
    EXPECT_TRUE(PesosActivados(JuegoPesos::Quiniela));
    ASSERT_TRUE(DesactivarPesos(JuegoPesos::Quiniela));
    EXPECT_FALSE(PesosActivados(JuegoPesos::Quiniela));
    EXPECT_EQ(entorno.Leer("Dat/PrcntFatOut.prq"), Registro(1)) << "the older disabled file is replaced";
    EXPECT_TRUE(entorno.Existe("Dat/Fact3Jor4.prq"));
    EXPECT_FALSE(DesactivarPesos(JuegoPesos::Quiniela)) << "nothing left to disable";

    ASSERT_TRUE(ActivarPesos(JuegoPesos::Quiniela));
    EXPECT_EQ(entorno.Leer("Dat/PrcntFat.prq"), Registro(1));
    EXPECT_FALSE(entorno.Existe("Dat/PrcntFatOut.prq"));
    // Enabling again, or with neither file, renames nothing.
    EXPECT_TRUE(ActivarPesos(JuegoPesos::Quiniela));
    // The Quinigol has neither file at this point, so there is nothing to enable and the call
    // reports false.
    EXPECT_FALSE(ActivarPesos(JuegoPesos::QuiniGol));
    EXPECT_FALSE(entorno.Existe("Dat/PrcntFatQG.prq"));
    // The Quinigol's own pair.
    entorno.Escribir("Dat/PrcntFatQG.prq", Registro(3));
    ASSERT_TRUE(DesactivarPesos(JuegoPesos::QuiniGol));
    EXPECT_TRUE(entorno.Existe("Dat/PrcntFatQGOut.prq"));
    EXPECT_TRUE(PesosActivados(JuegoPesos::Quiniela));
}

TEST_F(Pesos, StaleMatchRecordsGoOnlyForMatchesWithoutARecordOfTheMatchday)
{
    for (const char* n : {"Fact1Jor2.prq", "Fact1Jor7.prq", "Fact12Jor2.prq", "Fact12Jor3.prq", "Fact15Jor1.prq",
                          "FactQG1Jor2.prq", "PrcntFat.prq"})
        entorno.Escribir(std::string("Dat/") + n, Registro(1));
    // Matches 1 and 15 have no record for matchday 3, so all of theirs go, even the later
    // Fact1Jor7. The match number is compared whole: clearing match 1 must not take Fact12Jor2.
    BorrarPesosAntiguos(JuegoPesos::Quiniela, 3);
    EXPECT_FALSE(entorno.Existe("Dat/Fact1Jor2.prq"));
    EXPECT_FALSE(entorno.Existe("Dat/Fact1Jor7.prq"));
    EXPECT_FALSE(entorno.Existe("Dat/Fact15Jor1.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/Fact12Jor2.prq")) << "match 12 has a record for matchday 3";
    EXPECT_TRUE(entorno.Existe("Dat/Fact12Jor3.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/FactQG1Jor2.prq")) << "the other game's files are not touched";
    EXPECT_TRUE(entorno.Existe("Dat/PrcntFat.prq"));

    // No file is named for matchday 0, so without a special case every Quinigol record would count
    // as stale.
    BorrarPesosAntiguos(JuegoPesos::QuiniGol, 0);
    EXPECT_TRUE(entorno.Existe("Dat/FactQG1Jor2.prq")) << "no matchday, nothing deleted";
    BorrarPesosAntiguos(JuegoPesos::QuiniGol, 5);
    EXPECT_FALSE(entorno.Existe("Dat/FactQG1Jor2.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/Fact12Jor2.prq"));
}

} // namespace
