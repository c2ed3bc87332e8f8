// The forecast upload thread against the test service.
#include "platform/Hilopronost.h"
#include "platform/Servicio.h"
#include "platform/Archivos.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
namespace fs = std::filesystem;

namespace {

// Each test gets its own fixture, with a fresh environment and test service. Members are destroyed
// in reverse order, so entorno outlives servicio.
class Subida : public ::testing::Test {
protected:
    prueba::EntornoTemporal entorno;
    prueba::ServicioPrueba servicio;

    void SetUp() override { servicio.EscribirAjustes(); }

    void Pronostico(const std::string& nombre, const std::string& contenido)
    {
        // A fatal assertion here leaves only this helper: the test that called it is marked failed
        // but runs on.
        ASSERT_TRUE(GuardarArchivo(servicio.Temporal() + nombre, contenido));
    }
    std::vector<std::string> Temporales() { return ListarArchivos(servicio.Temporal()); }
    bool QuedaMarcador()
    {
        // Walks the service's whole tree, since a marker could be left in any folder the upload
        // touched, and stops at the first one found.
        for (auto& p : fs::recursive_directory_iterator(servicio.Raiz()))
            if (p.path().filename() == "fch.tmp")
                return true;
        return false;
    }
};

} // namespace

TEST_F(Subida, QuinielaVaAPrQYAvisaALaPagina)
{
    // The folder starts one day old (86400 s), so the ten-minute check below passes only if the
    // upload renews its date.
    servicio.PonerFecha("public_ftp/PrQ", Reloj::Sistema().Ahora() - 86400);
    Pronostico("ProXML7.xml", "<pronostico/>");
    {
        // The inner scope destroys the thread object before the folders and requests are examined.
        THiloPronost h("ProXML7.xml");
        h.Esperar();
        EXPECT_TRUE(h.Subido());
    }
    EXPECT_EQ(servicio.Leer("public_ftp/PrQ/ProXML7.xml"), "<pronostico/>");
    EXPECT_TRUE(Temporales().empty()) << "the forecast and the marker are gone";
    EXPECT_FALSE(QuedaMarcador());
    EXPECT_GT(fs::last_write_time(servicio.Ruta("public_ftp/PrQ")),
              std::chrono::file_clock::now() - std::chrono::minutes(10)) << "the folder's date is renewed";
    EXPECT_EQ(servicio.Peticiones(), std::vector<std::string>{"//BPrUsers//BPrUsers.php"});
}

TEST_F(Subida, QuinigolVaALaRaizPublica)
{
    Pronostico("ProQGXML7.xml", "<qg/>");
    // Lanzar returns nothing to wait on, so the page request is the signal; the checks after it
    // need the upload and the clean-up to be finished by then.
    THiloPronost::Lanzar("ProQGXML7.xml");
    ASSERT_TRUE(servicio.EsperarPeticion("//BPrUsers//BPrUsersQG.php"));
    EXPECT_EQ(servicio.Leer("public_ftp/ProQGXML7.xml"), "<qg/>");
    EXPECT_TRUE(Temporales().empty());
    EXPECT_FALSE(QuedaMarcador());
}

TEST_F(Subida, UnaSubidaFallidaBorraElPronosticoYNoAvisa)
{
    // Port 1: nobody answers, the upload fails. A port that is not a number:
    // nothing is tried and the forecast stays.
    for (const auto& [puerto, queda] : {std::pair{"1", false}, std::pair{"x1", true}}) {
        SCOPED_TRACE(puerto);
        // Replaces the port written by SetUp, and must come before the thread object is built.
        Registro().EscribirCadena("Puerto", puerto);
        Pronostico("ProXML3.xml", "<guardado/>");
        {
            THiloPronost h("ProXML3.xml");
            h.Esperar();
            EXPECT_FALSE(h.Subido());
        }
        EXPECT_EQ(Temporales(), queda ? std::vector<std::string>{"ProXML3.xml"} : std::vector<std::string>{})
            << "the marker never stays";
        EXPECT_TRUE(servicio.Peticiones().empty());
        BorrarArchivo(servicio.Temporal() + "ProXML3.xml");
    }
}

TEST_F(Subida, DosSubidasDelMismoNombreNoSeMezclan)
{
    Pronostico("ProXML5.xml", "primero");
    // With true the upload waits for Iniciar. The file is overwritten before either one starts, so
    // "primero" can arrive only if each object took its content when built.
    THiloPronost uno("ProXML5.xml", true);
    Pronostico("ProXML5.xml", "segundo");
    THiloPronost dos("ProXML5.xml", true);
    uno.Iniciar();
    uno.Esperar();
    EXPECT_EQ(servicio.Leer("public_ftp/PrQ/ProXML5.xml"), "primero");
    dos.Iniciar();
    dos.Esperar();
    EXPECT_EQ(servicio.Leer("public_ftp/PrQ/ProXML5.xml"), "segundo");
    EXPECT_TRUE(uno.Subido() && dos.Subido());
    EXPECT_TRUE(Temporales().empty());
    EXPECT_EQ(servicio.Peticiones().size(), 2u);
}

TEST_F(Subida, TocarCarpetasSubeHastaLaRaizPublicaYNoMas)
{
    fs::create_directories(servicio.Ruta("public_ftp/PrQ/a/b"));
    fs::create_directories(servicio.Ruta("otra/x"));
    const std::string marcador = servicio.Temporal() + "m.tmp";
    ASSERT_TRUE(GuardarArchivo(marcador, std::string("1")));
    auto ftp = AbrirSesionFtp(servicio.Ajustes());
    ftp->CambiarCarpeta("//public_ftp//PrQ//a//b");
    // From /public_ftp/PrQ/a/b the climb passes a and PrQ and ends at /public_ftp.
    THiloPronost::TocarCarpetas(*ftp, marcador);
    EXPECT_EQ(ftp->CarpetaActual(), "/public_ftp");
    ftp->CambiarCarpeta("/otra/x");
    // Outside public_ftp nothing stops the climb early: from /otra/x it ends at the root.
    THiloPronost::TocarCarpetas(*ftp, marcador);
    EXPECT_EQ(ftp->CarpetaActual(), "/");
    EXPECT_FALSE(QuedaMarcador());
}
