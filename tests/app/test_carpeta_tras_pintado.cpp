// A start on a player's folder an earlier start made: what ships is brought
// in once the main window has been painted, not before, and a current season
// the folder gave is the newest of the folder as it then stands.
#include "app/Arranque.h"
#include "app/CreaQuiniela.h"
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Whether the shipped season had come into the player's folder at the
// window's first paint.
struct AlPintar : QObject {
    std::string ruta;
    bool pintada = false, yaEstaba = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !pintada) {
            pintada = true;
            yaEstaba = ExisteArchivo(ruta);
        }
        return false;
    }
};

class CarpetaTrasPintado : public ConEntorno {
protected:
    void SetUp() override { PonerPruebaConexion([] { return false; }); }
    void TearDown() override
    {
        PonerPruebaConexion(nullptr);
        PonerDirAplicacion(entorno.Carpeta());
    }
};

} // namespace

TEST_F(CarpetaTrasPintado, WhatShipsComesOnceTheWindowIsPaintedAndItsNewestSeasonIsShown)
{
    // Settings without Temp: the folder says which season is the current one.
    entorno.CrearRegistro();
    {
        Registro r(true);
        r.EscribirBool("Virgen", false);
        r.EscribirBool("Mensaje", false);
        r.Sincronizar();
    }
    const std::string jugador = entorno.Carpeta();
    const std::string distribuida = std::filesystem::path(jugador).parent_path().parent_path().string() + "/share/";
    const auto jornada = ArchivoJornada(FilasSimples());
    ASSERT_TRUE(CrearCarpetas(distribuida + "Dat/T24"));
    ASSERT_TRUE(GuardarArchivo(distribuida + "Dat/T24/Qu2401.prq", jornada));
    PonerCarpetasPrograma(distribuida, jugador);
    // An earlier start made the folder from what shipped then: season 24.
    ASSERT_TRUE(PrepararCarpetaJugador(CarpetasActuales()).bien);
    ASSERT_TRUE(ExisteArchivo(jugador + "Dat/T24/Qu2401.prq"));
    // A newer version ships season 25.
    ASSERT_TRUE(CrearCarpetas(distribuida + "Dat/T25"));
    ASSERT_TRUE(GuardarArchivo(distribuida + "Dat/T25/Qu2501.prq", jornada));

    PrepararCarpetaTrasPintado(CarpetasActuales());
    TFCrearQuiniela v;
    EXPECT_EQ(v.Temporadas.TemporadaActual, 24) << "the window is built on the folder as it stands";
    AlPintar al_pintar;
    al_pintar.ruta = jugador + "Dat/T25/Qu2501.prq";
    v.installEventFilter(&al_pintar);
    v.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, 20000));
    v.removeEventFilter(&al_pintar);

    EXPECT_TRUE(al_pintar.pintada);
    EXPECT_FALSE(al_pintar.yaEstaba) << "the folder was brought up to date before the first paint";
    EXPECT_TRUE(entorno.Existe("Dat/T25/Qu2501.prq"));
    EXPECT_EQ(v.Temporadas.TemporadaActual, 25);
    EXPECT_EQ(v.Temporadas.TemporadaVista, 25);
    EXPECT_EQ(v.LTemp->text(), QStringLiteral("25 - 26"));
    EXPECT_EQ(Registro(false).LeerCadena("Temp"), "25") << "kept as it is shown";
    EXPECT_FALSE(HacerTrabajosTrasPintado()) << "it runs once";
}
