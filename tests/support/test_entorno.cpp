// A test's copy of the build's program folder holds what ships and nothing a
// player of an earlier version left in the build folder beside it, and what
// a test writes there stays its own.
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena::prueba;
namespace fs = std::filesystem;

namespace {

TEST(Entorno, TheProgramsCopyHoldsWhatShipsAndNothingOfAPlayers)
{
    // A build folder with what ships and a player's files beside it.
    EntornoTemporal construccion;
    const std::string enviados[] = {"Dat/BDEquipos.prq", "Dat/PrcntFat.prq", "Dat/T25/Qu2530.prq",
                                    "Dat/T25/BDQui25.prq", "Rdc/AlXIII/Reduc13D2T0.prq", "Rdc/AlXIII/ApstR13.prq"};
    const std::string del_jugador[] = {"Dat/T25/Qu2530S01.prq",       "Dat/T25/QuG2527M02.prq",
                                       "Dat/Fact3Jor30.prq",          "Dat/Filtros/Mios.pqf",
                                       "Dat/CordePrint.prq",          "Dat/T25/InformeQ.xml",
                                       "Rdc/AlXIII/RedUser13D2T0.prq", "Rdc/AlXIII/ApstusR13.prq"};
    for (const std::string& r : enviados)
        construccion.Escribir(r, r);
    for (const std::string& r : del_jugador)
        construccion.Escribir(r, r);
    fs::create_directories(construccion.Carpeta() + "Img");
    fs::create_directories(construccion.Carpeta() + "Inf");

    EntornoTemporal prueba;
    ASSERT_TRUE(prueba.CopiarPrograma(construccion.Carpeta()));
    for (const std::string& r : enviados) {
        EXPECT_TRUE(prueba.Existe(r)) << r;
        // The readers take no link: a file of their own, whose rewrite
        // leaves the build's as it was.
        EXPECT_FALSE(fs::is_symlink(prueba.Ruta(r))) << r;
    }
    for (const std::string& r : del_jugador)
        EXPECT_FALSE(prueba.Existe(r)) << r << " came from the build folder";
    prueba.Escribir("Rdc/AlXIII/RedUser13D3T0.prq", "nueva");
    EXPECT_FALSE(construccion.Existe("Rdc/AlXIII/RedUser13D3T0.prq")) << "a test's save reached the build folder";
}

} // namespace
