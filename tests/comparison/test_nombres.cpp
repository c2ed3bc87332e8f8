// Typed names against the stored ones: folding, normalisation and distance,
// the similar-name scans, completion, Up/Down and settling.
#include "comparison/Comparativa.h"
#include "comparison/FixturaComparativa.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

// Both names of a pair are normalised before they are compared, so 0 means equal once surplus
// blanks, punctuation and the folding accents are set aside.
TEST(NombresComparativa, FoldingNormalisationAndDistance)
{
    EXPECT_EQ(TComparativa::QuitarAcentos("ÁÄÉËÍÏÓÖÚÜ áäéëíïóöúü"), "AAEEIIOOUU aaeeiioouu");
    EXPECT_EQ(TComparativa::QuitarAcentos("ÀÂÃÕÑñÇç"), "ÀÂÃÕÑñÇç") << "only acute and diaeresis vowels fold";
    struct Caso {
        const char *escrito, *guardado;
        // Only insertions and deletions count, so a changed letter costs 2: BETIZ loses the Z and
        // gains an S. Case is not folded here, which makes Betis four changed letters, or 8, away
        // from BETIS. A letter that does not fold, such as Ñ against N, also costs 2.
        int distancia;
    };
    for (const Caso& c : {Caso{"REAL  MADRID ", "REAL MADRID", 0}, Caso{"ST. ETIENNE", "ST ETIENNE", 0},
                          Caso{"(A_B;C:D,E)-", "ABCDE", 0}, Caso{"ATLETICO", "ATLÉTICO", 0},
                          Caso{"KÖLN", "KOLN", 0}, Caso{"Köln", "Koln", 0}, Caso{"SEVILA", "SEVILLA", 1},
                          Caso{"BETIZ", "BETIS", 2}, Caso{"Betis", "BETIS", 8}, Caso{"CAÑADA", "CANADA", 2},
                          Caso{"ÀLAVA", "ALAVA", 2}, Caso{"--", "BETIS", 5}}) {
        SCOPED_TRACE(std::string(c.escrito) + " / " + c.guardado);
        EXPECT_EQ(TComparativa::DistanciaNombres(TComparativa::NormalizarNombre(c.escrito),
                                                 TComparativa::NormalizarNombre(c.guardado)),
                  c.distancia);
    }
    // Against an empty name the distance is the length of the other one. That is also why "--",
    // which normalises to nothing, is 5 away from BETIS.
    EXPECT_EQ(TComparativa::DistanciaNombres("ABC", ""), 3);
    EXPECT_EQ(TComparativa::DistanciaNombres("", ""), 0);
}

class NombresEntrada : public ConEntorno {
protected:
    void SetUp() override
    {
        // The engine lists the names sorted, so indexes do not follow this order: ATLÉTICO, third
        // here, has index 0. SEVILLA changes division between seasons, and CADIZ and CADIX differ
        // in one letter, which later tests depend on.
        GuardarEquipos(entorno, {{"BARCELONA", 1, {{25, 1}}},
                                 {"BETIS", 1, {{25, 1}}},
                                 {"ATLÉTICO", 1, {{25, 1}}},
                                 {"SEVILLA", 1, {{24, 1}, {25, 2}}},
                                 {"CADIZ", 1, {}},
                                 {"CADIX", 2, {}}});
        GuardarArbitros(entorno, {{"Mateu Lahoz"}, {"MARTÍNEZ MUNUERA"}, {"GIL MANZANO"}});
        // Created after both files are written, because the constructor loads the name lists from
        // them.
        motor = std::make_unique<TComparativa>(25);
    }
    // A name that is not in the list gives the list's size, not the -1 the engine uses for no
    // match.
    int Posicion(const std::string& n) const
    {
        const auto& l = motor->ListaEquipos();
        return int(std::find(l.begin(), l.end(), n) - l.begin());
    }
    std::unique_ptr<TComparativa> motor;
};

TEST_F(NombresEntrada, SimilarNameScans)
{
    // The scans read the Entrada fields, so these are set before each call. The result is true
    // only at distance 0; a nearer or farther best match is left in DistanciaSimilar and
    // NombreSimilar for the caller to judge.
    TComparativa& m = *motor;
    m.EntradaLocal = "ATLETICO";
    EXPECT_TRUE(m.EquipoSimilar(true));
    EXPECT_EQ(m.DistanciaSimilar, 0);
    EXPECT_EQ(m.NombreSimilar, "ATLÉTICO") << "the stored name it matched";
    m.EntradaForaneo = "SEVILA";
    EXPECT_FALSE(m.EquipoSimilar(false));
    EXPECT_EQ(m.DistanciaSimilar, 1);
    EXPECT_EQ(m.NombreSimilar, "SEVILLA");
    m.EntradaLocal = "CADI";
    EXPECT_FALSE(m.EquipoSimilar(true));
    // CADIX and CADIZ are both one insertion away. A later name has to be strictly nearer to
    // replace the one found, so the sorted order decides, although SetUp stores CADIZ first.
    EXPECT_EQ(m.NombreSimilar, "CADIX") << "the first of two names at the same distance";
    m.EntradaArbitro = "Mateu  Lahoz.";
    EXPECT_TRUE(m.ArbitroSimilar());
    EXPECT_EQ(m.NombreSimilar, "Mateu Lahoz");

    EntornoTemporal vacio;
    // Has to be created after `vacio`, whose files it then reads: there are no names to scan.
    TComparativa sin(25);
    sin.NombreSimilar = "PREVIO";
    sin.EntradaLocal = "BETIS";
    EXPECT_FALSE(sin.EquipoSimilar(true));
    // 1000 is the distance a scan starts from. It stays when nothing is compared, and so does the
    // previous NombreSimilar.
    EXPECT_EQ(sin.DistanciaSimilar, 1000);
    EXPECT_EQ(sin.NombreSimilar, "PREVIO");
}

TEST_F(NombresEntrada, CompletionOfTeamsAndReferees)
{
    TComparativa& m = *motor;
    // A match returns the full stored name and sets that side's index. Without one the typed text
    // comes back as it was and the index becomes -1.
    EXPECT_EQ(m.BuscarEquipo("B", "", true), "BARCELONA");
    EXPECT_EQ(m.IndiceLocal, Posicion("BARCELONA"));
    EXPECT_EQ(m.BuscarEquipo("BE", "", true), "BETIS");
    EXPECT_EQ(m.BuscarEquipo("ATLE", "", false), "ATLÉTICO") << "accents fold";
    EXPECT_EQ(m.IndiceForaneo, Posicion("ATLÉTICO"));
    // Accents fold only after the first letter: Á and A differ there, while the plain E of ATLE
    // still finds É.
    EXPECT_EQ(m.BuscarEquipo("ÁT", "", false), "ÁT") << "the first letter must be the same";
    EXPECT_EQ(m.IndiceForaneo, -1);
    EXPECT_EQ(m.BuscarEquipo("B", "BARCELONA", true), "BETIS") << "the other side's club is passed over";

    EXPECT_EQ(m.BuscarArbitro("mart"), "MARTÍNEZ MUNUERA");
    EXPECT_EQ(m.ListaArbitros()[std::size_t(m.IndiceArbitro)], "MARTÍNEZ MUNUERA");
    EXPECT_EQ(m.BuscarArbitro("mateu l"), "Mateu Lahoz") << "both sides in capitals";
    EXPECT_EQ(m.BuscarArbitro("xyz"), "xyz");
    EXPECT_EQ(m.IndiceArbitro, -1);
}

TEST_F(NombresEntrada, UpAndDown)
{
    TComparativa& m = *motor;
    ASSERT_EQ(m.ListaEquipos(), (std::vector<std::string>{"ATLÉTICO", "BARCELONA", "BETIS", "CADIX", "CADIZ", "SEVILLA"}));
    // No name reached yet: Down starts at the first name beginning as typed.
    m.IndiceLocal = -1;
    // The blanks are trimmed and BE finds BETIS at index 2. That is the other side's club, so Down
    // moves on to index 3.
    RespuestaFlecha f = m.FlechaEquipo(true, " BE ", true, "BETIS");
    EXPECT_TRUE(f.Tragada);
    EXPECT_EQ(f.Texto, "CADIX") << "Down passes over the other side's club";
    EXPECT_EQ(m.IndiceLocal, 3);
    f = m.FlechaEquipo(true, "CADIX", true, "");
    EXPECT_EQ(f.Texto, "CADIZ");
    m.IndiceLocal = -1;
    // BE is found at index 2 again. Up steps to BARCELONA at 1, which the other edit holds, and so
    // ends at 0.
    f = m.FlechaEquipo(true, "BE", false, "BARCELONA");
    EXPECT_EQ(f.Texto, "ATLÉTICO") << "Up starts before the name found and passes over the other edit's text";
    f = m.FlechaEquipo(true, "ATLÉTICO", false, "");
    EXPECT_TRUE(f.Tragada);
    EXPECT_FALSE(f.Texto) << "Up on the first entry changes nothing";
    EXPECT_EQ(m.IndiceLocal, 0);
    m.IndiceLocal = 5;
    f = m.FlechaEquipo(true, "SEVILLA", true, "");
    EXPECT_TRUE(f.Tragada);
    EXPECT_FALSE(f.Texto) << "nor does Down on the last";
    m.IndiceForaneo = -1;
    // Tragada and Texto are separate answers: at either end of the list the key is swallowed
    // without new text, while here it is not swallowed at all.
    EXPECT_FALSE(m.FlechaEquipo(false, "Q", true, "").Tragada) << "no start: the key goes on to the edit";
    EXPECT_FALSE(m.FlechaEquipo(false, "  ", true, "").Tragada);

    ASSERT_EQ(m.ListaArbitros(), (std::vector<std::string>{"GIL MANZANO", "MARTÍNEZ MUNUERA", "Mateu Lahoz"}));
    m.IndiceArbitro = -1;
    EXPECT_EQ(m.FlechaArbitro("GIL", true).Texto, "GIL MANZANO");
    EXPECT_EQ(m.FlechaArbitro("GIL MANZANO", true).Texto, "MARTÍNEZ MUNUERA");
    // Once an index has been reached the typed text no longer matters: "x" matches no referee, yet
    // Up goes from 1 to 0.
    EXPECT_EQ(m.FlechaArbitro("x", false).Texto, "GIL MANZANO");
    f = m.FlechaArbitro("x", false);
    EXPECT_TRUE(f.Tragada);
    EXPECT_FALSE(f.Texto);
    EXPECT_EQ(m.IndiceArbitro, 0);
    m.IndiceArbitro = -1;
    EXPECT_EQ(m.FlechaArbitro("MAR", false).Texto, "GIL MANZANO");
}

TEST_F(NombresEntrada, Settling)
{
    TComparativa& m = *motor;
    // One letter missing: the stored name is offered; taking it sets the flag.
    EXPECT_TRUE(m.ProponerEquipo(true, "SEVILA"));
    // An offer alone does not mark the club as stored; that takes AceptarSimilar.
    EXPECT_EQ(m.LocalEnBD, 0);
    m.AceptarSimilar(true);
    m.AsentarEquipo(true);
    EXPECT_EQ(m.NombreLocal, "SEVILLA");
    EXPECT_EQ(m.LocalEnBD, 1);
    EXPECT_EQ(m.CodigoLigaL, 1);
    // SEVILLA is in division 1 in season 24 and in 2 in season 25, so a lookup in the wrong season
    // would show here.
    EXPECT_EQ(m.DivisionL, 2) << "the division of the comparison's season";
    EXPECT_EQ(m.NombreSimilar, "");

    // Distance 0 takes the stored name, however the blanks and accents were typed.
    EXPECT_FALSE(m.ProponerEquipo(false, "ATLETICO "));
    // A false result means there is nothing to ask, not that the club is unknown. LocalEnBD and
    // ForaneoEnBD tell those two cases apart.
    EXPECT_EQ(m.ForaneoEnBD, 1);
    m.AsentarEquipo(false);
    EXPECT_EQ(m.NombreForaneo, "ATLÉTICO");
    EXPECT_EQ(m.CodigoLigaF, 1);

    // Far from every stored name: no question, a club outside the database.
    m.CodigoLigaF = -1;
    EXPECT_FALSE(m.ProponerEquipo(false, "ZARAGOZÁ"));
    EXPECT_EQ(m.ForaneoEnBD, 0);
    m.AsentarEquipo(false);
    EXPECT_EQ(m.NombreForaneo, "ZARAGOZÁ");
    // The -1 set above is still there, so settling a club outside the database leaves the league
    // code as it was. A caller cannot rely on it being reset.
    EXPECT_EQ(m.CodigoLigaF, -1);
    // The entry is changed without a new proposal, so ForaneoEnBD is still 0 and the typed name
    // itself is settled.
    m.EntradaForaneo = "cañada";
    m.AsentarEquipo(false);
    EXPECT_EQ(m.NombreForaneo, "CAÑADA") << "settled names are in capitals";

    // The typed name has only surplus letters, at a cost of 1 each, which keeps it within the
    // limit.
    EXPECT_TRUE(m.ProponerArbitro("Mateu Lahozzzzzzzz")) << "referees are offered up to distance 10";
    m.AceptarSimilarArbitro();
    m.AsentarArbitro();
    EXPECT_EQ(m.NombreArbitro, "Mateu Lahoz");
    EXPECT_FALSE(m.ProponerArbitro("Alguien Distinto"));
    m.AsentarArbitro();
    EXPECT_EQ(m.NombreArbitro, "Alguien Distinto") << "referee names keep their case";
}
