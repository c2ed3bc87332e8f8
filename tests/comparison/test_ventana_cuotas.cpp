// The odds of one match against the test service and its clock: the request
// and its keys, an odds file, an "N" answer, no answer, a short document,
// closing during the wait; the panel's places; the bookmakers' images.
#include "FixturaComparativa.h"
#include "FixturaVentana.h"

#include "comparison/CuotasPartido.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "platform/EsperaServicio.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

using namespace brovena;
using namespace brovena::prueba;

namespace {

std::string Documento(int casas = 4)
{
    // Comments and processing instructions shift nothing; the second
    // bookmaker offers only its sign 2.
    const char* const k[4] = {"<C><a>1,50</a><b>3,40</b><c>6,00</c></C>", "<C><a/><b/><c>12,5</c></C>",
                              "<C><a>1,5</a><b>3,5</b><c>6,50</c></C>", "<C><a>1,53</a><b>3,4</b><c>6,2</c></C>"};
    std::string d = "<?xml version=\"1.0\"?>\n<!-- odds -->\n<Cuotas><?x y?>";
    for (int i = 0; i < casas; ++i)
        d += std::string(k[i]) + "<!-- -->";
    return d + "</Cuotas>";
}

class Cuotas : public ConEntorno {
protected:
    void SetUp() override
    {
        clave = ClaveIP();
        if (clave.empty())
            GTEST_SKIP() << "no PC key here";
        servicio = std::make_unique<ServicioPrueba>();
        servicio->EscribirAjustes();
        TresTemporadas(entorno);
        GuardarEquipos(entorno, CuatroClubes());
        TFComparativa::RelojCuotas = &reloj;
        PonerEscritorio([this](const std::string& d) {
            abiertos.push_back(d);
            return true;
        });
    }
    void TearDown() override
    {
        TFComparativa::RelojCuotas = nullptr;
        PonerEscritorio(nullptr);
        QuitarGanchoAplicacion();
    }
    // The service answers the request with this file (under public_ftp/Cuotas),
    // retardo seconds after it. The request and the poll for its answer run
    // side by side: the poll's first pause is held until the answer lies on
    // the server, so the poll meets it within one pause of the test clock
    // however late the request arrives or is answered.
    void Respuesta(const std::string& sufijo, const std::string& contenido, double retardo = 0)
    {
        servicio->Configurar(R"({"soltar": [{"pagina": "/BPrUsers/Cuotas.php", "archivo": "public_ftp/Cuotas/{Key})" +
                             sufijo + R"(", "contenido": ")" + contenido +
                             R"(", "retardo": )" + std::to_string(retardo) + "}]}");
        reloj.EsperarA([this, archivo = "public_ftp/Cuotas/" + clave + sufijo] { return servicio->Existe(archivo); },
                       120);
    }
    // The free comparison with the two clubs typed in, shown first when
    // `mostrar`.
    std::unique_ptr<TFComparativa> Equipos(const char* local = "ALBA", bool mostrar = false)
    {
        auto v = std::make_unique<TFComparativa>(nullptr, 25, 0, 0);
        if (mostrar)
            v->show();
        for (auto [e, n] : {std::pair{v->ElLocal, local}, std::pair{v->ElForaneo, "BRIO"}}) {
            Clic(e);
            Escribir(e, QLatin1String(n));
            Tecla(e, Qt::Key_Return);
        }
        return v;
    }
    std::unique_ptr<TFComparativa> Correr(const char* local = "ALBA")
    {
        auto v = Equipos(local);
        v->BtGenerar->click();
        reloj.EsperarA(nullptr); // a hold the poll never met is not left for the next run
        return v;
    }
    QLabel* L(TFComparativa& v, const char* n) { return v.C<QLabel>(QLatin1String(n)); }

    std::string clave;
    std::unique_ptr<ServicioPrueba> servicio;
    RelojPrueba reloj;
    std::vector<std::string> abiertos;
};

std::string Escapado(std::string s)
{
    std::string r;
    for (char c : s)
        r += c == '"' ? std::string("\\\"") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return r;
}

} // namespace

TEST_F(Cuotas, TheRequestAndAnOddsFile)
{
    Respuesta(".xml", Escapado(Documento()));
    auto v = Correr();
    const auto p = servicio->Peticiones();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], "//BPrUsers//Cuotas.php?Jorn&Local=ALBA&Foraneo=BRIO&Key=" + clave);
    EXPECT_FALSE(v->CuotasGrises);
    EXPECT_EQ(L(*v, "Label70")->text(), "1,50");
    EXPECT_EQ(L(*v, "Label70")->x(), 43);
    EXPECT_EQ(L(*v, "Label75")->text(), "6,00");
    EXPECT_FALSE(L(*v, "Label70")->isHidden());
    // A bookmaker with only its third text shows only that label.
    EXPECT_EQ(L(*v, "Label76")->text(), "12,5");
    EXPECT_EQ(L(*v, "Label76")->x(), 113);
    EXPECT_TRUE(L(*v, "Label78")->isHidden() && L(*v, "Label77")->isHidden());
    EXPECT_EQ(L(*v, "Label80")->x(), 191) << "column 3, a text of three characters";
    EXPECT_EQ(Texto(L(*v, "Label71")), kNavy);
    EXPECT_EQ(v->Motor().Cuotas[0][1], "3,40");
    // Fetched, then deleted on the server; the local copy is gone too.
    EXPECT_FALSE(servicio->Existe("public_ftp/Cuotas/" + clave + ".xml"));
    EXPECT_FALSE(std::filesystem::exists(servicio->Temporal() + clave + ".xml"));
    EXPECT_LT(reloj.Milisegundos(), 20000);
}

TEST_F(Cuotas, NoOddsNoAnswerAndAShortDocument)
{
    // The "N" companion, late as on a loaded machine: no odds, deleted on the
    // server, the wait ends at once (the first poll after it lies there).
    Respuesta("N.xml", "1", 0.5);
    auto v = Correr();
    EXPECT_TRUE(v->CuotasGrises);
    EXPECT_FALSE(servicio->Existe("public_ftp/Cuotas/" + clave + "N.xml"));
    EXPECT_LE(reloj.Milisegundos(), 100);
    EXPECT_TRUE(v->Motor().Cuotas[0][0].empty());

    // No answer: a little more than 20 seconds of the clock, and grey.
    servicio->Configurar(R"({"soltar": []})");
    const auto antes = reloj.Milisegundos();
    auto w = Correr();
    EXPECT_GT(reloj.Milisegundos() - antes, 20000);
    EXPECT_LT(reloj.Milisegundos() - antes, 21000);
    EXPECT_TRUE(w->CuotasGrises);

    // A document of three bookmakers leaves the panel as it was: the odds of
    // the run before stay; nothing is left on either side.
    Respuesta(".xml", Escapado(Documento()));
    auto x = Correr();
    ASSERT_FALSE(x->CuotasGrises);
    Respuesta(".xml", Escapado(Documento(3)));
    Raton(x->Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
    Clic(x->ElLocal);
    Escribir(x->ElLocal, "CIMA");
    Tecla(x->ElLocal, Qt::Key_Return);
    x->BtGenerar->click();
    EXPECT_FALSE(x->CuotasGrises);
    EXPECT_EQ(L(*x, "Label70")->text(), "1,50");
    EXPECT_FALSE(servicio->Existe("public_ftp/Cuotas/" + clave + ".xml"));
    EXPECT_FALSE(std::filesystem::exists(servicio->Temporal() + clave + ".xml"));
}

TEST_F(Cuotas, NoSettingsOrNoConnectionGreyThePanelSilently)
{
    Registro(true).Borrar("Anfitrion");
    auto v = Correr();
    EXPECT_TRUE(v->CuotasGrises);
    servicio.reset(); // the service is gone
    auto w = Correr();
    EXPECT_TRUE(w->CuotasGrises);
}

TEST_F(Cuotas, ClosingDuringTheWaitStopsItAndClosesAfterTheRun)
{
    auto v = Equipos("ALBA", true);
    bool duranteLaEspera = false;
    QTimer::singleShot(0, v.get(), [&] {
        duranteLaEspera = v->Motor().Libre == 0;
        v->close();
        EXPECT_TRUE(v->isVisible()) << "not while the run works";
    });
    v->BtGenerar->click();
    EXPECT_TRUE(duranteLaEspera);
    EXPECT_FALSE(v->isVisible());
    EXPECT_LT(reloj.Milisegundos(), 20000);
    EXPECT_EQ(v->Motor().Libre, 1);
}

TEST_F(Cuotas, ASilentServiceIsGivenUpAtTheServicesBound)
{
    // The host takes the connections and never answers: the request and the
    // poll for its answer wait side by side, each at most the service's bound.
    servicio->Configurar(R"({"mudo": true})");
    auto v = Equipos("ALBA", true);
    const auto inicio = std::chrono::steady_clock::now();
    QTest::mouseClick(v->BtGenerar, Qt::LeftButton);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    servicio->Configurar(R"({"mudo": false})");
    EXPECT_LT(segundos, TopeServicio() / 1000.0 + 2.5);
    EXPECT_TRUE(v->CuotasGrises);
    EXPECT_EQ(v->Motor().Libre, 1);
}

TEST_F(Cuotas, TheEditorsOddsAndThePanelsPlaces)
{
    TablaResultadosPartidos tabla{};
    MarcadorPleno marcador{};
    std::array<std::uint8_t, 3> signos{};
    TFComparativa::Cuotas4x3 c; // (no braces: clang 14 crashes on them here)
    TFComparativa vacia(nullptr, 25, 3, FilaQuiniela(3, "ALBA", "BRIO"), false, signos, {-1, -1, -1}, tabla,
                        marcador, c, 0, 0);
    EXPECT_TRUE(vacia.CuotasGrises);
    c[3] = {"2,10", "", "3"};
    TFComparativa dada(nullptr, 25, 3, FilaQuiniela(3, "ALBA", "BRIO"), false, signos, {-1, -1, -1}, tabla, marcador,
                       c, 0, 0);
    EXPECT_FALSE(dada.CuotasGrises);
    EXPECT_EQ(L(dada, "Label84")->text(), "2,10");
    EXPECT_EQ(L(dada, "Label84")->x(), 263);
    EXPECT_EQ(L(dada, "Label82")->x(), 271);
    EXPECT_TRUE(L(dada, "Label83")->isHidden());
    EXPECT_TRUE(servicio->Peticiones().empty()) << "the editors' windows ask nothing";

    const int tabla_[4][4] = {{51, 48, 46, 43}, {121, 118, 116, 113}, {197, 194, 191, 188}, {271, 268, 265, 263}};
    for (int col = 1; col <= 4; ++col)
        for (int len = 1; len <= 4; ++len)
            EXPECT_EQ(TFComparativa::PosicionCuota(std::uint8_t(col), std::uint8_t(len)), tabla_[col - 1][len - 1]);
    EXPECT_EQ(TFComparativa::PosicionCuota(2, 5), 0);
    EXPECT_EQ(TFComparativa::PosicionCuota(0, 1), 252);
    EXPECT_EQ(TFComparativa::PosicionCuota(7, 1), 3);
}

TEST_F(Cuotas, BookmakersOpenTheirSitesAndCountTheClick)
{
    TFComparativa v(nullptr, 25, 0, 0);
    Clic(v.Control(QStringLiteral("ImgCod")));
    EXPECT_EQ(abiertos, std::vector<std::string>{"https://www.888sport.es/"});
    EXPECT_TRUE(servicio->EsperarPeticion("/ACasApuestas.php?CApts=888Sport"));
    Registro(true).EscribirCadena("WebBwin", "https://apuestas.example/");
    Clic(v.Control(QStringLiteral("ImgBwin")));
    EXPECT_EQ(abiertos.back(), "https://apuestas.example/");
    EXPECT_TRUE(servicio->EsperarPeticion("/ACasApuestas.php?CApts=Bwin"));
}

TEST(CuotasPartido, TheRequestEncodesTheNames)
{
    EXPECT_EQ(PaginaCuotasPartido("ATLÉTICO MADRID", "B. DORTMUND", "1921680010"),
              "//BPrUsers//Cuotas.php?Jorn&Local=ATL%C9TICO%20MADRID&Foraneo=B.%20DORTMUND&Key=1921680010");
    EXPECT_FALSE(LeerCuotasPartido("<C><a><b/><c/></a></C>"));
    EXPECT_FALSE(LeerCuotasPartido("<!DOCTYPE C [<!ENTITY e \"x\">]><C/>"));
}
