// A start's work does not grow with the bets a season folder holds: the
// main window built and started on the demo data lists the shown season's
// folder as few times with thousands of saved bets as with none.
#include "app/Arranque.h"
#include "app/CreaQuiniela.h"
#include "platform/Archivos.h"
#include "platform/Servicio.h"
#include "support/Entorno.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class ArranqueApuestas : public ConEntorno {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        entorno.CrearRegistroDeTemporada("25");
        PonerPruebaConexion([] { return false; });
    }
    void TearDown() override
    {
        PonerPruebaListado({});
        PonerPruebaConexion(nullptr);
    }

    // The listings of the season folder in one start, to its end.
    int Listados()
    {
        const std::string carpeta = entorno.Ruta("Dat/T25");
        std::mutex m;
        int n = 0;
        PonerPruebaListado([&](const std::string& c) {
            if (c == carpeta || c == carpeta + "/") {
                std::lock_guard<std::mutex> l(m);
                ++n;
            }
        });
        {
            TFCrearQuiniela v;
            v.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, 20000));
        }
        PonerPruebaListado({});
        return n;
    }
};

} // namespace

TEST_F(ArranqueApuestas, TheShownSeasonsFolderIsListedAsOftenWithThousandsOfBets)
{
    const int sin_apuestas = Listados();
    // 3,000 saved Quiniela and Quinigol bets over the season's matchdays.
    const std::string sencilla(1300, '\0');
    for (int i = 0; i < 3000; ++i) {
        const std::string jj = DosDigitos(1 + i % 30), nn = DosDigitos(1 + i / 30);
        const std::string nombre = i % 2 ? "Dat/T25/Qu25" + jj + "S" + nn + ".prq" : "Dat/T25/QuG25" + jj + "S" + nn + ".prq";
        std::ofstream(entorno.Ruta(nombre), std::ios::binary) << sencilla; // no sync: a fixture
    }
    ASSERT_TRUE(ExisteArchivo(entorno.Ruta("Dat/T25/Qu2530S100.prq")));
    const int con_apuestas = Listados();
    EXPECT_EQ(con_apuestas, sin_apuestas);
    EXPECT_LE(con_apuestas, 10) << "a few listings a start, not one a matchday";
}
