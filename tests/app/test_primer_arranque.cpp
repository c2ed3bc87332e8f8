// The first start of a new user: no settings file yet. The program makes the
// settings key with its first values, so the prices are the defaults and not
// 0, and the service's first settings copy gets as far as the prices.
#include "editor/FixturasEditor.h"
#include "model/Clasequiniela.h"
#include "platform/Ajustes.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigol.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;

namespace {

class PrimerArranque : public prueba::ConEditor {
protected:
    PrimerArranque()
    {
        entorno.Escribir("Dat/T15/Qu1507.prq", prueba::ArchivoJornada(prueba::FilasSimples()));
        std::filesystem::remove(entorno.ArchivoRegistro());
    }
    // Column c of the Sencilla: sign 1 in every match, written with the mouse.
    static void Columna(NucleoCubrirQuin& e, int c)
    {
        for (int r = 1; r <= 14; ++r)
            e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, 5, 9);
    }
};

} // namespace

TEST_F(PrimerArranque, TheKeyIsMadeAndASencillaIsPricedByTheDefaults)
{
    // Without a key every price reads 0.
    ASSERT_FALSE(Registro(false).Abierto());
    EXPECT_EQ(TQuiniela(15, 7).CosteApuesta(), 0.0f);

    ASSERT_TRUE(CrearAjustesIniciales());
    EXPECT_TRUE(std::filesystem::exists(entorno.ArchivoRegistro()));
    const TQuiniela q(15, 7);
    EXPECT_EQ(q.CosteApuesta(), 0.75f);
    EXPECT_EQ(q.CosteElige8(), 0.5f);
    EXPECT_EQ(TQuiniGol(15, 7).GetCoste(), 1.0f);

    // A Sencilla of two columns and the Pleno al 15 in the cover editor.
    auto e = AbrirCubrir();
    Columna(*e, 1), Columna(*e, 2);
    e->CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e->CPlenoL00MouseUp(1, 2, BotonRaton::Izquierdo);
    EXPECT_EQ(e->C("LApuestas").titulo, "2");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "1,5");
}

TEST_F(PrimerArranque, AKeyThatExistsIsLeftAlone)
{
    ASSERT_TRUE(CrearAjustesIniciales());
    {
        Registro r(false);
        r.EscribirCadena(ajustes::CosteQ, "0,80");
        r.Borrar(ajustes::Mensaje);
    }
    EXPECT_FALSE(CrearAjustesIniciales());
    Registro r(false);
    EXPECT_EQ(r.LeerCadena(ajustes::CosteQ), "0,80");
    EXPECT_FALSE(r.LeerBool(ajustes::Mensaje).has_value());
}

TEST_F(PrimerArranque, TheFirstSettingsCopyTakesThePricesSeasonAndForum)
{
    ASSERT_TRUE(CrearAjustesIniciales());
    const std::string xml = entorno.Ruta("XMLDat.xml");
    entorno.Escribir("XMLDat.xml",
                     "<D><s><i/><i>21</i><i/><i/><i/></s><s><b><i/><i/><i/></b><b><i/><i/><i/></b><b><i/><i/><i/></b>"
                     "</s><s><i>Bienvenido</i><i/><i/><i/><i/><i/></s><s><i/><i>0</i><i>0</i></s>"
                     "<s><i>0.80</i><i>1.5</i><i>0.6</i></s><s><i>25</i></s><s><i>SI</i></s></D>");
    Registro r(false);
    const ResultadoCopia c = CopiarAjustesServidor(xml, r);
    EXPECT_TRUE(c.completa);
    EXPECT_EQ(r.LeerBool(ajustes::Mensaje), true);
    EXPECT_EQ(r.LeerCadena(ajustes::TextoL1), "Bienvenido");
    EXPECT_EQ(r.LeerCadena(ajustes::CosteQ), "0.80");
    EXPECT_EQ(r.LeerCadena(ajustes::CosteQG), "1.5");
    EXPECT_EQ(r.LeerCadena(ajustes::CostE8), "0.6");
    EXPECT_EQ(r.LeerCadena(ajustes::Temp), "25");
    EXPECT_EQ(r.LeerCadena(ajustes::Foro), "SI");
}
