// The hover read-outs of the comparison window: a count under the pointer
// becomes its share, every other count comes back first, and each group keeps
// its own rules (what is tested for zero, when the restore runs, the shifts).
#include "FixturaComparativa.h"
#include "FixturaVentana.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class Lecturas : public ConEntorno {
protected:
    void SetUp() override
    {
        GuardarArbitros(entorno, {{"PEREZ", 150, 0, 20, 1, {{"ALBA", 5, 3, 0}}},
                                  {"SOLA", 12, 3, 0, 9, {{"ALBA", 8, 0, 0}}},
                                  {"GIL", 300, 123, 100, 77, {}}});
        v = std::make_unique<TFComparativa>(nullptr, 25, 0, 0);
    }
    QLabel* L(const char* n) { return v->C<QLabel>(QLatin1String(n)); }
    void Sobre(const char* forma) { Mover(v->Control(QLatin1String(forma))); }
    void Arbitro(const char* nombre)
    {
        auto& m = v->Motor();
        m.NombreArbitro = nombre;
        m.NombreLocal = "ALBA";
        v->MostrarArbitro();
        v->MostrarArbitroL();
    }
    std::unique_ptr<TFComparativa> v;
};

} // namespace

TEST_F(Lecturas, LeagueRecordAndHeadToHeadCounts)
{
    auto& m = v->Motor();
    // 30 won (7 at home, 23 away), no draw, 2 lost away.
    m.RecuentoL = {{{30, 7, 23}, {0, 0, 0}, {2, 0, 2}}};
    v->MostrarLigaL();
    Sobre("SLGCL");
    EXPECT_EQ(L("LGCL")->text(), "23%");
    EXPECT_EQ(L("LGCL")->x(), 176 - 2);
    EXPECT_EQ(m.PorcentajeMostrado, 1);
    // Its own label changes nothing; the next count puts the first back.
    Entrar(L("LGCL"));
    EXPECT_EQ(L("LGCL")->text(), "23%");
    Sobre("SLGTL");
    EXPECT_EQ(L("LGCL")->text(), "07");
    EXPECT_EQ(L("LGCL")->x(), 176);
    EXPECT_EQ(L("LGTL")->text(), "93%") << "a total of the three totals";
    // A zero count keeps 00 and puts back what was shown.
    Sobre("SLECL");
    EXPECT_EQ(L("LECL")->text(), "00");
    EXPECT_EQ(L("LGTL")->text(), "30");
    EXPECT_EQ(m.PorcentajeMostrado, 0);
    // The panel's frame restores too.
    Sobre("SLPFL");
    EXPECT_EQ(L("LPFL")->text(), "100%");
    EXPECT_EQ(L("LPFL")->x(), 220 - 6);
    Sobre("Shape14");
    EXPECT_EQ(L("LPFL")->text(), "02");

    // The foraneo's shape around GFF shows GFF of GFT.
    m.NumEnfrentamientos = 1;
    m.RecuentoEnfrent[0][0][1] = 3;
    m.RecuentoEnfrent[0][2][1] = 1;
    v->MostrarEnfrentamientos();
    Sobre("SGFF");
    EXPECT_EQ(L("GFF")->text(), "33%");
    EXPECT_EQ(L("GFF")->x(), 121 - 2);
    Sobre("Shape2");
    EXPECT_EQ(L("GFF")->text(), "01");
    EXPECT_EQ(L("GFF")->x(), 120) << "its resting place, not the layout's 121";
}

TEST_F(Lecturas, RefereesRecord)
{
    Arbitro("PEREZ");
    // 01 of 150: the quotient is truncated; the label moves before its caption changes.
    Sobre("SAVF");
    EXPECT_EQ(L("AVF")->text(), "00%");
    EXPECT_EQ(L("AVF")->x(), 99 - 3);
    Sobre("Shape109");
    EXPECT_EQ(L("AVF")->text(), "01");
    EXPECT_EQ(L("AVF")->x(), 99);
    Arbitro("SOLA");
    Entrar(L("AEL"));
    EXPECT_EQ(L("AEL")->text(), "00%") << "a count of 00 is not skipped here";
    Arbitro("GIL");
    Sobre("SAVL");
    EXPECT_EQ(L("AVL")->text(), "41%");
    EXPECT_EQ(L("AVL")->x(), 69) << "a caption of three digits does not move";
    Sobre("Shape109");
    EXPECT_EQ(L("AVL")->x(), 69) << "a count of 100 or more rests at its second place";
    // Without matches of the referee nothing is shown, but what was shown
    // elsewhere comes back.
    auto& m = v->Motor();
    m.RecuentoL = {{{4, 4, 0}, {}, {}}};
    v->MostrarLigaL();
    Sobre("SLGCL");
    ASSERT_EQ(L("LGCL")->text(), "100%");
    m.RecuentoArbitro = {};
    Sobre("SAVF");
    EXPECT_EQ(L("LGCL")->text(), "04");
    EXPECT_EQ(L("AVF")->text(), "77");
    EXPECT_EQ(m.PorcentajeMostrado, 0);
}

TEST_F(Lecturas, AClubWithTheReferee)
{
    Arbitro("PEREZ");
    Sobre("SALV");
    EXPECT_EQ(L("ALV")->text(), "62%");
    EXPECT_EQ(L("ALV")->x(), 21);
    Arbitro("SOLA");
    Entrar(L("ALV"));
    EXPECT_EQ(L("ALV")->text(), "100%");
    EXPECT_EQ(L("ALV")->x(), 18);
    // A club without matches with him changes nothing anywhere.
    Sobre("SAVL");
    ASSERT_EQ(L("AVL")->text(), "25%");
    Sobre("SAFV");
    EXPECT_EQ(L("AVL")->text(), "25%");
}

TEST_F(Lecturas, ScoreGrids)
{
    auto& m = v->Motor();
    // Local at home: 3 of 40 in cell (1, 2); an exact score of 120.
    m.Resultados[8 + 1][2] = 3;
    m.Resultados[8 + 0][0] = 37;
    m.Resultados[12 + 1][2] = 3;
    m.Resultados[12 + 0][0] = 37;
    m.Resultados[0 + 2][1] = 120;
    m.Resultados[4 + 2][1] = 120;
    m.TotalizarResultados();
    v->MostrarResultados();
    Sobre("S12L");
    EXPECT_EQ(L("R12L")->text(), "07%");
    EXPECT_EQ(L("R12L")->x(), 84 - 4);
    Sobre("SE21");
    EXPECT_EQ(L("RE21")->text(), "100%");
    EXPECT_EQ(L("RE21")->x(), 357 - 3 - 8) << "from where the restore put it";
    EXPECT_EQ(L("R12L")->text(), "03");
    // A zero cell restores, rests, and shows nothing.
    Entrar(L("R33L"));
    EXPECT_EQ(L("RE21")->text(), "120");
    EXPECT_EQ(L("RE21")->x(), 357 - 3);
    EXPECT_EQ(L("R33L")->x(), 110);
    EXPECT_EQ(m.PorcentajeMostrado, 0);
    // A heading puts the count back at its column's place.
    Sobre("S00L");
    EXPECT_EQ(L("R00L")->text(), "92%");
    Sobre("Shape42");
    EXPECT_EQ(L("R00L")->text(), "37");
    EXPECT_EQ(L("R00L")->x(), 32);
    // With the head-to-head view shown the restore leaves the grids alone.
    Sobre("S00L");
    v->MostrarEnfrentamientos();
    Sobre("Shape118");
    EXPECT_EQ(L("R00L")->text(), "92%");
}
