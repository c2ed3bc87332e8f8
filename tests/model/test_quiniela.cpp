/*
 * Checks how matchdays and bets are named, counted, loaded, priced and saved, with real files and
 * settings inside a temporary environment. The constructors read the disk and the settings, so a
 * test writes both first and then builds the object. The season's listing and prices can also be
 * read once and handed to the constructor, and both ways have to agree. Failures come back as a
 * false result, an unloaded object or a text in UltimoError, which the last tests provoke on
 * purpose.
 */
#include "model/Clasequiniela.h"

#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"

#include "platform/Settings.h"
#include "Fixturas.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;


TEST(TQuinielaNombres, SeasonMatchdayAndFileNumbersInTwoDigits)
{
    // The environment has to exist before the object, whose season folder is expected inside it.
    EntornoTemporal e;
    TQuiniela q(5, 12);
    EXPECT_EQ(q.CarpetaTemporada(), e.Ruta("Dat/T05/"));
    EXPECT_EQ(q.NombreFichero(), "Qu0512.prq");
    // The bet's letter and a two-digit number go after the matchday's own name.
    EXPECT_EQ(q.NombreFicheroApuesta('S', 1), "Qu0512S01.prq");
    EXPECT_EQ(q.NombreFicheroApuesta('D', 9), "Qu0512D09.prq");
    EXPECT_EQ(q.NombreFicheroApuesta('D', 10), "Qu0512D10.prq");
    EXPECT_EQ(TQuiniela(12, 3).NombreFichero(), "Qu1203.prq");
    EXPECT_EQ(LetraFichero(TipoQuiniela::ReduccionManual), 'M');
}

TEST_F(ConEntorno, FolderScanCountsPerLetterCaseSensitively)
{
    // The five counted are S01, S02, D01, E01 and M01 of matchday 12. The bare Qu0512.prq is no
    // bet, two files belong to matchdays 11 and 13, and the one with a small q does not match. The
    // E file adds to the total but has no counter checked here.
    for (const char* n : {"Qu0512.prq", "Qu0512S01.prq", "Qu0512S02.prq", "Qu0512D01.prq", "Qu0513S01.prq",
                          "qu0512C01.prq", "Qu0512E01.prq", "Qu0511M01.prq", "Qu0512M01.prq"})
        entorno.Escribir(std::string("Dat/T05/") + n, "x");
    // The same counts whether the object lists the folder itself or is given
    // the listing a caller made once for the season.
    const LecturaTemporada lectura = TQuiniela::LeerTemporada(5);
    for (bool propia : {true, false}) {
        SCOPED_TRACE(propia ? "listed by the object" : "listed by the caller");
        TQuiniela q(5, 12, propia ? nullptr : &lectura);
        EXPECT_EQ(q.NumFicheros(), 5) << "four bets plus the E file";
        EXPECT_EQ(q.NumFicherosS(), 2);
        EXPECT_EQ(q.NumFicherosD(), 1);
        EXPECT_EQ(q.NumFicherosR(), 0);
        EXPECT_EQ(q.NumFicherosC(), 0);
        EXPECT_EQ(q.NumFicherosM(), 1);
    }
    TQuiniela q(5, 12);
    EXPECT_TRUE(q.BuscarFicheros());

    TQuiniela otra(5, 14); // no files of its own
    EXPECT_FALSE(otra.BuscarFicheros());
    EXPECT_EQ(otra.NumFicheros(), 0);
    TQuiniela sin_carpeta(6, 1);
    EXPECT_FALSE(sin_carpeta.BuscarFicheros());
}

TEST_F(ConEntorno, LoadsTheHandLaidMatchdayFileAndWritesItBackByteForByte)
{
    auto fichero = FicheroJornada();
    entorno.Escribir("Dat/T05/Qu0512.prq", fichero);
    TQuiniela q(5, 12);
    ASSERT_TRUE(q.Cargada());
    EXPECT_EQ(q.Bote(), 1234567);
    EXPECT_EQ(q.DatosCompletos(), 1);
    PartidoQuiniela p = q.LeerPartido(3);
    EXPECT_EQ(p.Numero, 3);
    EXPECT_EQ(p.NombreLocal(), "Local3");
    EXPECT_EQ(p.NombreVisitante(), "Visit3");
    EXPECT_EQ(p.NombreArbitro(), "Arbitro");
    EXPECT_EQ(p.Division, 2);
    EXPECT_EQ(p.Ronda, 103);
    EXPECT_EQ(p.Tercero, 7);
    EXPECT_EQ(p.Marca(1, 1), 1);
    EXPECT_EQ(p.Marca(1, 0), 0);
    EXPECT_EQ(q.OtraCompeticion(1), 1);
    EXPECT_EQ(q.OtraCompeticion(2), 0);
    EXPECT_EQ(q.OtraCompeticion(30), 1);
    EXPECT_EQ(q.LeerPartido(15).NombreLocal(), "Local15");

    q.PonerOtraCompeticion(2, 1);
    ASSERT_TRUE(q.Guardar());
    // Setting the second flag may change only byte 1246. Comparing the whole file shows that
    // saving keeps every other byte, including those no getter reads.
    fichero[1246] = 1;
    EXPECT_EQ(entorno.Leer("Dat/T05/Qu0512.prq"), fichero);

    entorno.Escribir("Dat/T05/Qu0513.prq", FicheroJornada(9));
    EXPECT_EQ(TQuiniela(5, 13).DatosCompletos(), 0);
}

TEST_F(ConEntorno, ShortOrMissingMatchdayFileGivesTheEmptyMatchday)
{
    entorno.CrearRegistro();
    auto corto = FicheroJornada();
    corto.resize(1278);
    entorno.Escribir("Dat/T05/Qu0512.prq", corto);
    // Matchday 12 has the cut file and 20 has none; both must look the same to the caller.
    for (int jornada : {12, 20}) {
        TQuiniela q(5, jornada);
        EXPECT_FALSE(q.Cargada());
        EXPECT_EQ(q.Bote(), 0);
        EXPECT_FLOAT_EQ(q.CosteApuesta(), 0.75f);
        // Without a loaded matchday the Elige8 price stays 0, while a loaded one falls back to 0.5
        // when no setting exists.
        EXPECT_FLOAT_EQ(q.CosteElige8(), 0.0f);
        EXPECT_EQ(q.LeerPartido(1).Division, 4);
        EXPECT_EQ(q.LeerPartido(1).Numero, 0);
        EXPECT_EQ(q.LeerPartido(1).NombreLocal(), "");
        // This is 1 even though nothing was read, so it cannot stand in for Cargada.
        EXPECT_EQ(q.DatosCompletos(), 1);
        EXPECT_EQ(q.NumApuestas(), 0);
    }
}

TEST_F(ConEntorno, PricesFromTheSettings)
{
    entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
    {
        // This block runs before the loop below writes any setting; moved after it, it would no
        // longer test the missing key.
        TQuiniela q(5, 12);
        EXPECT_EQ(q.CosteApuesta(), 0.75f) << "no key: a first start's prices";
        EXPECT_EQ(q.CosteElige8(), 0.5f);
    }
    struct Caso {
        const char* costeQ;
        const char* costE8;
        // Comma and point both work and blanks around the number are dropped. An absent, empty or
        // non-numeric text gives the default price, for each setting on its own: 1.5 is kept
        // beside abc, which becomes 0.5.
        float q, e8;
    } casos[] = {{nullptr, nullptr, 0.75f, 0.5f}, {"", "", 0.75f, 0.5f}, {"0,75", "0.5", 0.75f, 0.5f},
                 {" 0.75 ", "0,5", 0.75f, 0.5f}, {"1.5", "abc", 1.5f, 0.5f}};
    for (const auto& c : casos) {
        {
            Registro r(true);
            // Both values are removed first, or a case with an absent value would read what the
            // case before it left.
            r.Borrar("CosteQ");
            r.Borrar("CostE8");
            if (c.costeQ)
                r.EscribirCadena("CosteQ", c.costeQ);
            if (c.costE8)
                r.EscribirCadena("CostE8", c.costE8);
        }
        // Read by the bet itself, or once for the season by its caller.
        const LecturaTemporada lectura = TQuiniela::LeerTemporada(5);
        // The cast gives both elements of the braced list the same type; a bare nullptr beside a
        // pointer would not compile here.
        for (const LecturaTemporada* l : {static_cast<const LecturaTemporada*>(nullptr), &lectura}) {
            TQuiniela q(5, 12, l);
            EXPECT_FLOAT_EQ(q.CosteApuesta(), c.q) << (c.costeQ ? c.costeQ : "(absent)") << (l ? ", the season's" : "");
            EXPECT_FLOAT_EQ(q.CosteElige8(), c.e8) << (c.costE8 ? c.costE8 : "(absent)") << (l ? ", the season's" : "");
        }
    }
    // A Sencilla with an Elige8 bet made from the season's reading: each
    // bet at its own price.
    {
        Registro r(true);
        r.EscribirCadena("CosteQ", "0,55");
        r.EscribirCadena("CostE8", "1,25");
    }
    const LecturaTemporada lectura = TQuiniela::LeerTemporada(5);
    TQuinielaSN s(5, 12, &lectura);
    s.PonerNumApuestas(2);
    s.PonerNumElige8(1);
    // Two bets at 0.55 and one Elige8 at 1.25 make 2.35. Prices other than the defaults show that
    // the season's reading was really used.
    EXPECT_FLOAT_EQ(s.CosteTotal(), 2 * 0.55f + 1.25f);
}

TEST_F(ConEntorno, TotalCostAndItsShownText)
{
    entorno.CrearRegistro();
    entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
    // The derived type opens up the bet counter, so the cost can be tested without making any bet.
    struct TQ : TQuiniela {
        using TQuiniela::TQuiniela;
        void Apuestas(int n) { numApuestas_ = n; }
    } q(5, 12);
    q.Apuestas(3);
    q.PonerNumElige8(2);
    // 3 * 0.75 + 2 * 0.5 = 3.25. This call also stores the figure that UltimoCosteTotal returns on
    // the next line, so the order matters.
    EXPECT_FLOAT_EQ(q.CosteTotal(), 3.25f);
    EXPECT_EQ(TQuiniela::TextoCoste(q.UltimoCosteTotal()), "3,25");
    q.Apuestas(4782969);
    q.PonerNumElige8(0);
    // 4782969 * 0.75 is 3587226.75, which a float still holds exactly; above 4194304 its steps
    // grow to 0.5 and the cents would suffer.
    EXPECT_EQ(TQuiniela::TextoCoste(q.CosteTotal()), "3.587.226,75");
    // The sum is not exactly 0.3 in binary, so the text has to round to two decimals and keep the
    // final zero.
    EXPECT_EQ(TQuiniela::TextoCoste(0.1f + 0.2f), "0,30");
    q.ReiniciarApuestas();
    EXPECT_EQ(q.NumApuestas(), 0);
}

TEST_F(ConEntorno, MarksAndElige8)
{
    TQuiniela q(5, 12);
    const std::uint8_t uno_dos[3] = {1, 0, 1};
    // The second argument chooses one set of three marks in match 4, and element i of the array is
    // read back as Marca(2, i).
    q.PonerMarcas(4, 2, uno_dos);
    EXPECT_EQ(q.LeerPartido(4).Marca(2, 0), 1);
    EXPECT_EQ(q.LeerPartido(4).Marca(2, 1), 0);
    EXPECT_EQ(q.LeerPartido(4).Marca(2, 2), 1);
    q.MarcarElige8(14);
    EXPECT_EQ(q.PartidoElige8(14), 1);
    q.DesmarcarElige8(14);
    EXPECT_EQ(q.PartidoElige8(14), 0);
    q.BorrarMarcas();
    EXPECT_EQ(q.LeerPartido(4).Marca(2, 0), 0);
}

TEST_F(ConEntorno, FailedMatchdayWriteIsReportedAndKeepsTheOldFile)
{
    // The season folder cannot be created when Dat itself is missing.
    std::filesystem::remove_all(entorno.Ruta("Dat"));
    TQuiniela sin_dat(5, 12);
    EXPECT_FALSE(sin_dat.Guardar());
    EXPECT_FALSE(sin_dat.UltimoError().empty());

    // A name taken by a folder: the write fails and what was there stays.
    std::filesystem::create_directories(entorno.Ruta("Dat/T05/Qu0512.prq"));
    TQuiniela q(5, 12);
    // A folder in the file's place blocks the write even for a user whom file permissions would
    // not stop.
    EXPECT_FALSE(q.Guardar());
    EXPECT_TRUE(std::filesystem::is_directory(entorno.Ruta("Dat/T05/Qu0512.prq")));
}

// No bet the program writes is all zeros: a file of its type's size whose
// every byte is 0 is damage, named like any other, and loads nothing.
TEST_F(ConEntorno, ABetFileOfZerosDoesNotReadInAnyType)
{
    entorno.CrearRegistro();
    // The files have the size each loader expects, so a check of length alone would accept them.
    // For M only a minimum size is given.
    struct Caso {
        char letra;
        std::size_t tamano;
    } casos[] = {{'S', TQuinielaSN::kTamanoFicheroS}, {'D', TQuinielaMD::kTamanoFicheroD},
                 {'R', TQuinielaMR::kTamanoFicheroR}, {'C', TQuinielaMC::kTamanoFicheroC},
                 {'M', TQuinielaRM::kTamanoMinimoM}};
    for (const Caso& c : casos) {
        const std::string nombre = std::string("Qu0507") + c.letra + "01.prq";
        entorno.Escribir("Dat/T05/" + nombre, std::vector<std::uint8_t>(c.tamano, 0));
        // This starts as true and the error as empty, so a case that never reached its loader
        // would fail the checks.
        bool lee = true;
        std::string error;
        // The loaders are members with different names in different classes, hence a generic
        // lambda with a member pointer. The file number has to be set before loading, because it
        // is part of the name to open.
        auto leer = [&](auto& q, auto cargar) {
            q.PonerNumFichero(1);
            lee = (q.*cargar)();
            error = q.UltimoError();
        };
        TQuinielaSN sn(5, 7);
        TQuinielaMD md(5, 7);
        TQuinielaMR mr(5, 7);
        TQuinielaMC mc(5, 7);
        switch (c.letra) {
        case 'S': leer(sn, &TQuinielaSN::CargarQuinielaSN); break;
        case 'D': leer(md, &TQuinielaMD::CargarQuinielaMD); break;
        case 'R': leer(mr, &TQuinielaMR::CargarQuinielaMR); break;
        case 'C': leer(mc, &TQuinielaMC::CargarQuinielaMC); break;
        default: {
            // This type loads in its constructor, which returns nothing, so an empty error text is
            // the only sign of success used here.
            const TQuinielaRM q(5, 7, 1); // the loading constructor
            error = q.UltimoError();
            lee = error.empty();
            break;
        }
        }
        EXPECT_FALSE(lee) << c.letra;
        // The message names the file, such as Qu0507S01.prq, and the two final dots are part of
        // the expected text.
        EXPECT_EQ(error, "La apuesta " + nombre + " no es valida..") << c.letra;
    }
}
