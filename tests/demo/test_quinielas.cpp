// The Quiniela matchdays and results base of the demo data agree with the
// season files they were laid from: every row names teams of the division
// and round it states, and every stored result is that match's result.
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "model/Clasetemporada.h"
#include "platform/ProgramDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The match of the jornada between the two teams, or a default match.
TEncuentro Buscar(const TJornada& j, const std::string& local, const std::string& visitante)
{
    // Both names must match in their home and away places, so the return fixture with the sides
    // swapped is not taken for this one.
    for (std::uint16_t k = 0; k < j.NumPartidos(); ++k)
        if (j.Encuentro(k).Local() == local && j.Encuentro(k).Visitante() == visitante)
            return j.Encuentro(k);
    // The empty home name of a default match is the caller's sign that nothing was found, which is
    // why it asserts on Local() before it compares results.
    return TEncuentro();
}

// The sign as the results base stores it: 'a' home win, 'b' draw, 'c' away win, 'n' while the
// match has no score, which shows as negative home goals.
char Signo(const TEncuentro& e)
{
    if (e.GolesLocal() < 0)
        return 'n';
    return e.GolesLocal() > e.GolesVisitante() ? 'a' : e.GolesLocal() == e.GolesVisitante() ? 'b' : 'c';
}

// Goal class of one side in the Pleno: 0, 1 and 2 stand for themselves and anything higher is
// capped, so 5 goals give '3'. A negative count gives 'n'.
char Clase(int goles) { return goles < 0 ? 'n' : char('0' + std::min(goles, 3)); }

} // namespace

TEST(DemoQuinielas, RowsAndResultsComeFromTheSeasonFiles)
{
    ASSERT_TRUE(std::filesystem::is_directory(DEMO_JSON_DIR)) << "no league results in " << DEMO_JSON_DIR;
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    int temporadas = 0, resultados = 0;
    // Seasons that do not load or have no first division are skipped, so the totals after the loop
    // are what stop the test from passing with nothing compared.
    for (int ss = 10; ss <= 30; ++ss) {
        TTemporada t{1, std::uint16_t(ss)};
        if (!t.Cargada() || !t.DefinidaDiv1())
            continue;
        SCOPED_TRACE("season " + std::to_string(ss));
        ++temporadas;
        TBDQuinielas base{std::uint16_t(ss)};
        ASSERT_EQ(base.UltimaJornada(), t.NumJornadasDiv1());
        for (int jj = 1; jj <= base.UltimaJornada(); ++jj) {
            TQuiniela q{std::uint16_t(ss), std::uint16_t(jj)};
            ASSERT_TRUE(q.Cargada()) << q.NombreFichero();
            EXPECT_EQ(q.Bote(), 0);
            // Resultado takes only a row number, so the matchday has to be set on the base before
            // its results are read.
            base.PonerJornada(std::uint8_t(jj));
            EXPECT_EQ(base.EsDeLiga(), 1);
            for (int m = 1; m <= 15; ++m) {
                const PartidoQuiniela p = q.LeerPartido(std::int16_t(m));
                EXPECT_EQ(p.Numero, m);
                EXPECT_EQ(p.NombreArbitro(), "");
                if (m >= 10 && m <= 14)
                    EXPECT_TRUE(p.Division == 2 || p.Division == 0) << "row " << m;
                else
                    EXPECT_EQ(p.Division, 1) << "row " << m;
                // Division 0 marks a row of 10 to 14 with no match in it: its result must be 'n',
                // and there are no teams to look up.
                if (p.Division == 0) {
                    EXPECT_EQ(base.Resultado(std::int8_t(m)), 'n');
                    continue;
                }
                // Only the first-division rows must carry the matchday's own number. Rows 10 to 14
                // compare the round with itself, since the second division's round may differ from
                // jj; the search below still uses the round they state.
                EXPECT_EQ(p.Ronda, m >= 10 && m <= 14 ? p.Ronda : jj);
                const TJornada j = p.Division == 1 ? t.JornadaDiv1(std::uint16_t(p.Ronda)) : t.JornadaDiv2(std::uint16_t(p.Ronda));
                const TEncuentro e = Buscar(j, p.NombreLocal(), p.NombreVisitante());
                ASSERT_FALSE(e.Local().empty()) << "row " << m << " " << p.NombreLocal() << " - " << p.NombreVisitante();
                if (m < 15) {
                    EXPECT_EQ(base.Resultado(std::int8_t(m)), Signo(e)) << "row " << m;
                } else {
                    EXPECT_EQ(base.Resultado(15), Clase(e.GolesLocal()));
                    // Row 15 fills two results, home class in 15 and away class in 16. The home
                    // goals decide for both whether there is a score, so an unplayed match gives
                    // 'n' twice.
                    EXPECT_EQ(base.Resultado(16), Clase(e.GolesLocal() < 0 ? -1 : e.GolesVisitante()));
                }
                resultados += base.Resultado(std::int8_t(m)) != 'n';
            }
        }
    }
    EXPECT_GE(temporadas, 10);
    EXPECT_GT(resultados, 5000);
    // 2015-16, matchday 1: the Pleno al 15 was Granada - Eibar, 1-3.
    TBDQuinielas b15{15, 1};
    EXPECT_EQ(b15.Resultado(15), '1');
    EXPECT_EQ(b15.Resultado(16), '3');
}
