// The start-up exchange against the test service.
#include "platform/Ajustes.h"
#include "app/Arranque.h"
#include "platform/Archivos.h"
#include "platform/Red.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <QDate>

#include <chrono>

using namespace brovena;
using brovena::prueba::RelojPrueba;

namespace {

class Arranque : public ::testing::Test {
protected:
    prueba::EntornoTemporal entorno;
    prueba::ServicioPrueba servicio;
    RelojPrueba reloj;
    int cuentas = 0;
    EstadoArranque visto;

    void SetUp() override
    {
        servicio.EscribirAjustes();
        Registro r;
        r.EscribirBool(ajustes::Virgen, true);
        r.EscribirBool(ajustes::Mensaje, false);
        servicio.Escribir("public_ftp/XMLDat.xml", servicio.ArchivoAjustes("27"));
    }

    // With cierre the service is to drop the closing-time file: the
    // 8-second poll for it cannot end before the service has answered this
    // start's closing-time request, however late the request's thread is.
    EstadoArranque Ejecutar(bool cierre = false)
    {
        const char* pagina = "//BPrUsers//FeChlose.php";
        const int antes = servicio.Atendidas(pagina);
        reloj.EsperarA(cierre ? std::function<bool()>([=, this] { return servicio.Atendidas(pagina) > antes; })
                              : nullptr);
        OpcionesArranque o;
        o.reloj = &reloj;
        o.MostrarCuentaAtras = [this](const EstadoArranque& e) {
            ++cuentas;
            visto = e;
        };
        return IntercambioArranque(o);
    }

    std::vector<std::string> Paginas()
    {
        auto p = servicio.Peticiones();
        servicio.OlvidarPeticiones();
        return p;
    }
};

} // namespace

TEST_F(Arranque, EnLineaPideElCierreLoTraeYCopiaLosAjustes)
{
    servicio.Configurar(R"({"cierre": "16-12-2026\r\n21:30 h\r\n"})");
    EstadoArranque e = Ejecutar(true);
    ASSERT_TRUE(e.EnLinea);
    EXPECT_EQ(e.ClaveIP, ClaveIP());
    EXPECT_EQ(e.Ftp.Anfitrion, "127.0.0.1");
    EXPECT_EQ(e.Ftp.Usuario, servicio.Usuario());
    EXPECT_EQ(Paginas(), (std::vector<std::string>{"//BPrUsers//FeChlose.php?Key=" + e.ClaveIP, "//UnoMas.php?Real=Si"}));
    EXPECT_EQ(Registro().LeerBool(ajustes::Virgen), false);

    ASSERT_TRUE(e.CierreLeido);
    EXPECT_EQ(cuentas, 1);
    EXPECT_EQ(visto.HoraCierre, "21:30 h");
    EXPECT_EQ(e.FechaCierre, QDate(1899, 12, 30).daysTo(QDate(2026, 12, 16)));
    EXPECT_FALSE(servicio.Existe("public_ftp/Temp/" + e.ClaveIP + "Close.txt")) << "the answer file is deleted";

    EXPECT_TRUE(e.AjustesCopiados);
    EXPECT_EQ(Registro().LeerCadena(ajustes::Temp), "27");
    EXPECT_EQ(Registro().LeerCadena(ajustes::TextoL1), "Aviso");
    EXPECT_TRUE(servicio.Existe("public_ftp/XMLDat.xml")) << "the settings file stays on the server";
    EXPECT_FALSE(ExisteArchivo(servicio.Temporal() + "QClose.txt"));
    EXPECT_FALSE(ExisteArchivo(servicio.Temporal() + "XMLDat.xml"));

    // Later starts send the other ping.
    Ejecutar(true);
    auto p = Paginas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1], "//Accesos.php?Real=Si");
}

TEST_F(Arranque, FueraDeLineaSoloElPingYNadaDeFtp)
{
    PonerPruebaConexion([] { return false; });
    EstadoArranque e = Ejecutar();
    EXPECT_FALSE(e.EnLinea);
    EXPECT_EQ(e.ClaveIP, "");
    EXPECT_TRUE(e.ClaveRegistro);
    EXPECT_EQ(Paginas(), std::vector<std::string>{"//UnoMas.php?Real=Si"});
    EXPECT_EQ(Registro().LeerBool(ajustes::Virgen), false);
    EXPECT_FALSE(e.CierreLeido);
    EXPECT_EQ(cuentas, 0);
    EXPECT_EQ(Registro().LeerCadena(ajustes::Temp), "");
    EXPECT_EQ(reloj.Milisegundos(), 0);
}

TEST_F(Arranque, SinClaveDeAjustesNadaMas)
{
    // The web host is a setting too: without the key no request can be sent.
    std::remove(entorno.ArchivoRegistro().c_str());
    EstadoArranque e = Ejecutar();
    EXPECT_TRUE(e.EnLinea);
    EXPECT_FALSE(e.ClaveRegistro);
    EXPECT_TRUE(Paginas().empty());
    EXPECT_FALSE(e.CierreLeido);
    EXPECT_FALSE(Registro().Abierto()) << "the key is not created";
}

TEST_F(Arranque, PuertoVacioNiPingNiFtp)
{
    Registro().EscribirCadena(ajustes::Puerto, "");
    EstadoArranque e = Ejecutar();
    EXPECT_EQ(e.Ftp.Usuario, "");
    EXPECT_EQ(Paginas().size(), 1u) << "only the closing-time request";
    EXPECT_FALSE(e.CierreLeido);
    EXPECT_EQ(Registro().LeerBool(ajustes::Virgen), true);
}

TEST_F(Arranque, CierreQueNoLlegaOQueNoEsFecha)
{
    // The closing file does not arrive: the 8-second poll ends, the settings still come.
    servicio.Configurar(R"({"cierre_retardo": -1})");
    EstadoArranque e = Ejecutar();
    EXPECT_FALSE(e.CierreLeido);
    EXPECT_EQ(cuentas, 0);
    EXPECT_GE(reloj.Milisegundos(), 8000);
    EXPECT_TRUE(e.AjustesCopiados);

    // A first line that is no date ends the FTP step: no settings copy in that start.
    servicio.Escribir("public_ftp/XMLDat.xml", servicio.ArchivoAjustes("28"));
    servicio.Configurar(R"({"cierre_retardo": 0, "cierre": "no es fecha\n21:30\n"})");
    e = Ejecutar(true);
    EXPECT_FALSE(e.CierreLeido);
    EXPECT_EQ(cuentas, 0);
    EXPECT_EQ(Registro().LeerCadena(ajustes::Temp), "27");

    // An empty first line: no date (0), the countdown still starts. The
    // service answers late, as on a loaded machine: the poll waits for the
    // file, not for the request's thread to win.
    servicio.Configurar(R"({"cierre": "\n21:30\n", "lento_http": 0.3})");
    e = Ejecutar(true);
    EXPECT_TRUE(e.CierreLeido);
    EXPECT_EQ(e.FechaCierre, 0);
    EXPECT_EQ(cuentas, 1);
    EXPECT_EQ(Registro().LeerCadena(ajustes::Temp), "28");
}

TEST_F(Arranque, UnArchivoDeAjustesViejoNuncaSeToma)
{
    std::remove(servicio.Ruta("public_ftp/XMLDat.xml").c_str());
    ASSERT_TRUE(GuardarArchivo(servicio.Temporal() + "XMLDat.xml", servicio.ArchivoAjustes("99")));
    EstadoArranque e = Ejecutar();
    EXPECT_FALSE(e.AjustesCopiados);
    EXPECT_EQ(Registro().LeerCadena(ajustes::Temp), "");
    EXPECT_GE(reloj.Milisegundos(), 10000);
}

TEST(FechaCierre, FormasAceptadas)
{
    const double d = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 16));
    EXPECT_EQ(LeerFechaCierre("16-12-2026"), d);
    EXPECT_EQ(LeerFechaCierre("16/12/2026"), d);
    EXPECT_EQ(LeerFechaCierre("2026-12-16"), d);
    EXPECT_EQ(LeerFechaCierre("16/12/26"), d);
    EXPECT_EQ(LeerFechaCierre("46372"), 46372.0);
    EXPECT_FALSE(LeerFechaCierre("31-02-2026"));
    EXPECT_FALSE(LeerFechaCierre("manana"));
    EXPECT_EQ(LeerFechaCierre("31-12-9999"), QDate(1899, 12, 30).daysTo(QDate(9999, 12, 31)));
    EXPECT_FALSE(LeerFechaCierre("16-12-22026621")) << "no date of our calendar";

    // Years at the century's edges: a two-digit 00 is 2000 (a leap year),
    // 49 the last of the 2000s and 50 the first of the 1900s.
    const struct {
        const char* texto;
        int anio, mes, dia;
    } bordes[] = {
        {"31-12-99", 1999, 12, 31}, {"01-01-00", 2000, 1, 1},   {"29-02-00", 2000, 2, 29},
        {"16/12/00", 2000, 12, 16}, {"01-01-01", 2001, 1, 1},   {"31-12-49", 2049, 12, 31},
        {"01-01-50", 1950, 1, 1},   {"31-12-1999", 1999, 12, 31}, {"01-01-2000", 2000, 1, 1},
        {"2000-01-01", 2000, 1, 1}, {"1999-12-31", 1999, 12, 31},
    };
    for (const auto& b : bordes)
        EXPECT_EQ(LeerFechaCierre(b.texto), QDate(1899, 12, 30).daysTo(QDate(b.anio, b.mes, b.dia))) << b.texto;
    EXPECT_FALSE(LeerFechaCierre("29-02-01")) << "2001 is no leap year";
}

TEST_F(Arranque, UnServicioQueNoContestaSeDejaEnPocosSegundos)
{
    // Both servers take the connection and never answer.
    servicio.Configurar(R"({"mudo": true})");
    const auto inicio = std::chrono::steady_clock::now();
    EstadoArranque e = Ejecutar();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    servicio.Configurar(R"({"mudo": false})");
    // One wait for the web host, and beside it one for the FTP connection; a
    // loaded machine may run the two one after the other, still far from the
    // twenty seconds an unbounded wait took.
    EXPECT_LT(segundos, 2 * LimitesActuales().arranque / 1000.0 + 2.0);
    EXPECT_TRUE(e.EnLinea);
    EXPECT_FALSE(e.CierreLeido);
    EXPECT_FALSE(e.AjustesCopiados);
    EXPECT_EQ(cuentas, 0);
    // The host that gave no answer is not asked for the ping: the first start
    // is still to be reported.
    EXPECT_EQ(Paginas(), std::vector<std::string>{"//BPrUsers//FeChlose.php?Key=" + e.ClaveIP});
    EXPECT_EQ(Registro().LeerBool(ajustes::Virgen), true);
    EXPECT_EQ(Registro().LeerCadena(ajustes::Temp), "");
}

// A served price that is no price is not stored: the price kept stays and
// every other value of the file is copied as usual.
TEST_F(Arranque, UnPrecioServidoQueNoEsPrecioNoSeGuarda)
{
    {
        Registro r;
        r.EscribirCadena(ajustes::CosteQ, "0.80");
        r.EscribirCadena(ajustes::CosteQG, "1.25");
        r.EscribirCadena(ajustes::CostE8, "0.60");
    }
    const std::string kPrecios = "<s><i>0.75</i><i>1</i><i>0.5</i></s>";
    const struct {
        std::string precio;
        bool guardado;
    } casos[] = {
        {"0,90", true},  {"2.5", true},   {"1000", true},  {"-5", false},  {"-1", false},
        {"0", false},    {"1e999", false}, {"1" + std::string(39, '0'), false},
        {"inf", false},  {"nan", false},  {"1000,01", false}, {"", false}, {"caro", false},
    };
    std::string guardados[3] = {"0.80", "1.25", "0.60"};
    int temporada = 30;
    for (const auto& c : casos) {
        SCOPED_TRACE("'" + c.precio + "'");
        std::string xml = servicio.ArchivoAjustes(std::to_string(++temporada));
        const std::string i = "<i>" + c.precio + "</i>";
        xml.replace(xml.find(kPrecios), kPrecios.size(), "<s>" + i + i + i + "</s>");
        servicio.Escribir("public_ftp/XMLDat.xml", xml);
        const EstadoArranque e = Ejecutar();
        ASSERT_TRUE(e.AjustesCopiados);
        if (c.guardado)
            for (auto& g : guardados)
                g = c.precio;
        Registro r;
        EXPECT_EQ(r.LeerCadena(ajustes::CosteQ), guardados[0]);
        EXPECT_EQ(r.LeerCadena(ajustes::CosteQG), guardados[1]);
        EXPECT_EQ(r.LeerCadena(ajustes::CostE8), guardados[2]);
        EXPECT_EQ(r.LeerCadena(ajustes::Temp), std::to_string(temporada)) << "the rest of the file is copied";
    }
}
