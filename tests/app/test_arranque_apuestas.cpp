// A start's work does not grow with the bets a season folder holds: the
// main window built and started on the demo data lists the shown season's
// folder once for its view, before its first paint, with thousands of saved
// bets as with none, and a start that brings nothing to the folder lists it
// no more.
#include "ArranqueVisto.h"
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

    struct Listados {
        int antes = 0; // before the window's first paint
        int total = 0; // to the start's end
    };
    // The listings of the season folder in one start: before the window's
    // first paint, and to the start's end.
    Listados Contar()
    {
        const std::string carpeta = entorno.Ruta("Dat/T25");
        std::mutex m;
        Listados n;
        bool pintada = false;
        PonerPruebaListado([&](const std::string& c) {
            if (c == carpeta || c == carpeta + "/") {
                std::lock_guard<std::mutex> l(m);
                ++n.total;
                n.antes += pintada ? 0 : 1;
            }
        });
        {
            TFCrearQuiniela v;
            EXPECT_TRUE(ArrancarViendo(v, [&] { pintada = true; }, 20000));
        }
        PonerPruebaListado({});
        return n;
    }
};

} // namespace

TEST_F(ArranqueApuestas, TheShownSeasonsFolderIsListedOnceWithThousandsOfBets)
{
    const Listados sin_apuestas = Contar();
    // 3,000 saved Quiniela and Quinigol bets over the season's matchdays.
    const std::string sencilla(1300, '\0');
    for (int i = 0; i < 3000; ++i) {
        const std::string jj = DosDigitos(1 + i % 30), nn = DosDigitos(1 + i / 30);
        const std::string nombre = i % 2 ? "Dat/T25/Qu25" + jj + "S" + nn + ".prq" : "Dat/T25/QuG25" + jj + "S" + nn + ".prq";
        std::ofstream(entorno.Ruta(nombre), std::ios::binary) << sencilla; // no sync: a fixture
    }
    ASSERT_TRUE(ExisteArchivo(entorno.Ruta("Dat/T25/Qu2530S100.prq")));
    const Listados con_apuestas = Contar();
    EXPECT_EQ(con_apuestas.total, sin_apuestas.total);
    // The table of seasons looks into each folder for a file of each game
    // (a walk that stops there); the view reads its matchdays and the one it
    // shows from one listing.
    EXPECT_EQ(con_apuestas.antes, 2);
    EXPECT_EQ(con_apuestas.total, con_apuestas.antes) << "a start that brings nothing reads the view again";
}
