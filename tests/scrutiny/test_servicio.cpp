// The scrutiny against the test service: the official results, the prize
// document behind the winnings, and the ranking submission.
#include "scrutiny/Descargas.h"
#include "scrutiny/Escrutinio.h"

#include "Vistas.h"
#include "model/Claseapuestas.h"
#include "model/Clasebdquinielas.h"
#include "platform/Ajustes.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const std::string kTodo1 = "11111111111111";
constexpr const char* kErrorConexion = "Se ha producido un error en la conexion..";

// A results base: per matchday its 16 result bytes (entries 1 to 16).
std::string Base(const std::map<int, std::string>& jornadas)
{
    // The map is ordered, so its last key is the highest matchday; that number becomes the first
    // byte. Each matchday up to it then takes 17 bytes, a 1 and its 16 results, and gaps are
    // filled with 'n'. With matchdays 3 and 5 the text is 1 + 5 * 17 + 17 = 103 bytes.
    const int ultima = jornadas.empty() ? 0 : jornadas.rbegin()->first;
    std::string b(1, char(ultima));
    for (int j = 1; j <= ultima; ++j) {
        b += char(1);
        auto it = jornadas.find(j);
        b += it == jornadas.end() ? std::string(16, 'n') : it->second;
    }
    // The zero tail is as long as one matchday's record.
    return b + std::string(17, '\0');
}

// Results bytes of a matchday from 14 signs and the two Pleno classes.
std::string Bytes(const std::string& signos, char local, char visitante)
{
    const ResultadosJornada r = Res(signos, local, visitante);
    // Entry 0 is dropped because results are indexed from 1, while the base's record starts
    // directly with match 1.
    return std::string(r.begin() + 1, r.end());
}

// Six categories from the highest down, so index 3 is the prize of 12 hits and index 5 that of 10.
// Only the 12-hit prize varies, which lets a test tell one document from another or pick an amount
// to add up.
std::string Premios(const std::string& premio12 = "12,5")
{
    std::string xml = "<?xml version=\"1.0\"?><Premios>";
    const char* premios[6] = {"1000000", "80000", "900", premio12.c_str(), "4", "1,5"};
    for (const char* p : premios)
        xml += std::string("<C><A>1.234</A><P>") + p + "</P></C>";
    return xml + "</Premios>";
}

// Stands in for the editor's window: it hands the scrutiny a view of the bet and records what the
// scrutiny asks of it. The lists and counters grow over the whole test, so a test that runs
// several cases has to clear those it compares.
class Lado : public LadoEscrutinio {
public:
    std::vector<std::string> paginas;
    std::vector<std::string> archivos;
    int ganancias = 0;
    Categorias mostradas{};
    int altas = 0;
    std::string alta_nombre; // the name the sign-up dialog leaves
    int filtros_quitados = 0;
    // Holds the last value given, so a false after a flow shows that the busy state was released
    // on that path, errors included.
    bool ocupado = false;

    void Ocupado(bool si) override { ocupado = si; }
    void QuitarFiltroRaton() override { ++filtros_quitados; }
    void MostrarGanancias(const Categorias& a, int, int) override
    {
        ++ganancias;
        mostradas = a;
    }
    void AltaUsuario() override
    {
        ++altas;
        if (!alta_nombre.empty()) {
            // Writes the name into the settings, where the submission finds it afterwards. An
            // empty alta_nombre leaves the setting as it was, like a dialog closed without signing
            // up.
            Registro r(true);
            r.EscribirCadena(ajustes::NUsuario, alta_nombre);
        }
    }
    bool AbrirPagina(const std::string& url, bool) override
    {
        paginas.push_back(url);
        return true;
    }
};

class EnServicio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service's settings go in before a test adds its own, and both season folders used
        // here are made up front.
        servicio.EscribirAjustes();
        PonerNotificador(&mensajes);
        ASSERT_TRUE(CrearCarpetas(entorno.Ruta("Dat/T08")));
        ASSERT_TRUE(CrearCarpetas(entorno.Ruta("Dat/T15")));
    }
    // The notifier is a member of the fixture, so it is withdrawn before the fixture is destroyed
    // and its pointer goes stale.
    void TearDown() override { PonerNotificador(nullptr); }
    void Ajuste(const char* nombre, const std::string& valor)
    {
        Registro r(true);
        r.EscribirCadena(nombre, valor);
    }
    std::string Local(const std::string& relativa)
    {
        // Built from the byte range, so zero bytes inside a base stay in the string and whole
        // files can be compared.
        const auto d = entorno.Leer(relativa);
        return std::string(d.begin(), d.end());
    }

    // Members are destroyed in reverse order, so the service and the message log go while the
    // temporary folder still exists.
    EntornoTemporal entorno;
    ServicioPrueba servicio;
    RegistroMensajes mensajes;
    Lado lado;
};

} // namespace

TEST(Descargas, RemotePathsAndTheMarkerName)
{
    EXPECT_EQ(RemotoBaseResultados(8), "//NewDatos//Dat//T08//BDQui08.prq");
    EXPECT_EQ(RemotoPremios(8, 5), "//NewDatos//Dat//T08/PreTQ08J05.xml");
    EntornoTemporal entorno;
    // The season is padded to two digits in the folder, T07, but the matchday in the file name is
    // not: 5UPrm.prq.
    EXPECT_EQ(RutaMarcadorRanking(7, 5), entorno.Carpeta() + "Dat/T07/5UPrm.prq");
    EXPECT_EQ(RutaMarcadorRanking(15, 12), entorno.Carpeta() + "Dat/T15/12UPrm.prq");

    // A marker is written over what an existing one holds; a short one is
    // extended and counts as sent already.
    std::vector<std::uint8_t> corta(3, 0);
    // Three bytes do not reach position 12, where matchday 12 has its mark. After writing, the
    // file must be 100 bytes long with the 7 at position 2 kept and a 1 at position 12.
    corta[2] = 7;
    entorno.Escribir("Dat/T15/12UPrm.prq", corta);
    EXPECT_TRUE(MarcadorRankingEnviado(15, 12));
    EXPECT_FALSE(MarcadorRankingEnviado(15, 11));
    ASSERT_TRUE(EscribirMarcadorRanking(15, 12));
    const auto d = entorno.Leer("Dat/T15/12UPrm.prq");
    ASSERT_EQ(d.size(), 100u);
    EXPECT_EQ(d[2], 7);
    EXPECT_EQ(d[12], 1);
    EXPECT_FALSE(EscribirMarcadorRanking(15, 100)) << "the marker holds matchdays 0 to 99";
}

TEST_F(EnServicio, OfficialResultsOfSeasonEightReplaceTheBaseAndKeepWhatItLacks)
{
    Ajuste(ajustes::DEUrl, "http://resultados.invalid/jornada");
    // The local base differs from the server's in every result of matchday 5, so a leftover of it
    // would show in the comparison.
    entorno.Escribir("Dat/T08/BDQui08.prq", Base({{5, Bytes("XXXXXXXXXXXXXX", '0', '0')}}));
    // The base knows matches 1-13 and the home Pleno side only.
    const std::string base = Base({{3, Bytes(kTodo1, '1', '1')}, {5, Bytes("1111111111111-", '2', 'n')}});
    servicio.Escribir("NewDatos/Dat/T08/BDQui08.prq", base);
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1});
    EscrutinioQuiniela e(lado, 8, 5);
    // Nothing is known at loading, so whatever is in Resultados afterwards was either typed or
    // downloaded.
    ResultadosJornada tecleados = ResultadosDesconocidos();
    e.PonerResultadosCargados(tecleados);
    e.Resultados[14] = 'c'; // typed, not in the base
    e.Resultados[16] = '1';
    e.DescargarResultados();

    // The streamed text is evaluated only when the check fails, that is when there is a first
    // message to index.
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos()[0];
    EXPECT_EQ(Local("Dat/T08/BDQui08.prq"), base);
    EXPECT_EQ(lado.paginas, (std::vector<std::string>{"http://resultados.invalid/jornada"}));
    EXPECT_TRUE(e.ResultadosDescargados);
    // Official values win and typed ones fill the gaps. Matches 1 to 13 and the home side come
    // from the base; match 14 is '-' there, so the typed 'c' (sign 2) stays, and the away side is
    // 'n' there, so the typed '1' stays.
    EXPECT_EQ(e.Resultados, Res("1111111111111" "2", '2', '1'));
    EXPECT_EQ(e.ResultadosCargados[14], 'n') << "a typed result still counts as a change for Salir";
    EXPECT_EQ(e.ResultadosCargados[15], '2');
    // Thirteen official signs plus the typed one.
    EXPECT_EQ(e.NumEncuentrosConSigno, 14);
    EXPECT_TRUE(e.PlenoCompleto);
    EXPECT_EQ(e.Mandos.LR[15].texto, "2");
    EXPECT_FALSE(lado.ocupado);

    // Without the typed away side the Pleno stays incomplete.
    EscrutinioQuiniela f(lado, 8, 5);
    // The same base with nothing typed: entry 16 remains unknown, and an incomplete Pleno keeps
    // the prizes button off.
    f.PonerResultadosCargados(ResultadosDesconocidos());
    f.DescargarResultados();
    EXPECT_EQ(f.Resultados[16], 'n');
    EXPECT_FALSE(f.PlenoCompleto);
    EXPECT_FALSE(f.Mandos.BtPremios);
}

TEST_F(EnServicio, CompleteOfficialResultsEndWithTheScrutiny)
{
    servicio.Escribir("NewDatos/Dat/T08/BDQui08.prq", Base({{5, Bytes(kTodo1, '1', '1')}}));
    MTApuestas columnas(2);
    for (char m = 1; m <= 14; ++m) {
        columnas.PonerSigno(1, m, 'a');
        // Column 1 has all 14 signs right and column 2 only the first 11, so each falls in a
        // different category.
        columnas.PonerSigno(2, m, m <= 11 ? 'a' : 'b');
    }
    lado.vista = Vista(TipoQuiniela::ReduccionManual, {kTodo1}, 1, 1);
    // The view keeps a pointer to the local columns, which therefore have to outlive the use of
    // the view.
    lado.vista.columnas = &columnas;
    lado.vista.numColumnas = 2;
    EscrutinioQuiniela e(lado, 8, 5);
    e.PonerResultadosCargados(ResultadosDesconocidos());
    e.DescargarResultados();
    // No separate count is requested here: with every result known, the download itself runs the
    // scrutiny. Categories go from 14 plus Pleno down to 10 hits, so column 1 adds to index 0 and
    // column 2 to index 4.
    EXPECT_EQ(e.ResultadosEscrutados, e.Resultados);
    EXPECT_EQ(e.Aciertos, (Categorias{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(e.Mandos.StringPrem[4], "1");
}

TEST_F(EnServicio, NoResultsABrokenTransferAndABaseThatDoesNotRead)
{
    const std::string local = Base({{5, Bytes("XXXXXXXXXXXXXX", '0', '0')}});
    entorno.Escribir("Dat/T08/BDQui08.prq", local);
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1});
    // One download per case. A base that reads replaces the local one even if it lacks the
    // matchday, because it is still the newer base; a transfer cut short, or a file whose first
    // byte announces 120 matchdays with only 50 bytes behind it, must leave the local one
    // untouched.
    struct Caso {
        const char* nombre;
        std::string remoto; // empty: not on the server
        bool cortar;
        std::vector<std::string> mensajes;
        bool reemplazada;
    } casos[] = {
        {"absent", "", false, {"Aun NO hay Resultados."}, false},
        {"without the matchday", Base({{3, Bytes(kTodo1, '1', '1')}}), false, {"Aun NO hay Resultados."}, true},
        {"cut half way", Base({{5, Bytes(kTodo1, '1', '1')}}) + std::string(400, 'n'), true, {kErrorConexion}, false},
        {"not a base", std::string(1, char(120)) + std::string(50, 'a'), false, {kErrorConexion}, false},
    };
    for (const Caso& c : casos) {
        // Both sides are reset every round, since the second case replaces the local base.
        // Removing a server file that is not there is no error, only a false result.
        entorno.Escribir("Dat/T08/BDQui08.prq", local);
        mensajes.mensajes.clear();
        std::filesystem::remove(servicio.Ruta("NewDatos/Dat/T08/BDQui08.prq"));
        if (!c.remoto.empty())
            servicio.Escribir("NewDatos/Dat/T08/BDQui08.prq", c.remoto);
        // The other cases send an explicit empty list, so the cut of one round does not carry over
        // to the next.
        servicio.Configurar(c.cortar ? R"({"cortar": ["BDQui08.prq"]})" : R"({"cortar": []})");
        EscrutinioQuiniela e(lado, 8, 5);
        e.PonerResultadosCargados(ResultadosDesconocidos());
        e.Resultados[1] = 'b'; // typed
        e.DescargarResultados();
        EXPECT_EQ(mensajes.Textos(), c.mensajes) << c.nombre;
        EXPECT_EQ(Local("Dat/T08/BDQui08.prq"), c.reemplazada ? c.remoto : local) << c.nombre;
        // A failed download must not cost the user what was typed.
        EXPECT_EQ(e.Resultados[1], 'b') << c.nombre;
        EXPECT_FALSE(e.ResultadosDescargados) << c.nombre;
        EXPECT_FALSE(lado.ocupado);
        // No partly received file may be left in the temporary folder, whichever way the download
        // ended.
        EXPECT_TRUE(ListarArchivos(servicio.Temporal(), "BDQui").empty()) << c.nombre;
    }

    PonerPruebaConexion([] { return false; });
    mensajes.mensajes.clear();
    EscrutinioQuiniela e(lado, 8, 5);
    e.DescargarResultados();
    // TearDown does not undo this replacement, so the normal connection check is put back right
    // after the call.
    PonerPruebaConexion({});
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Parece que el Pc no esta conectado a internet.."}));
}

TEST_F(EnServicio, WinningsTakeThePrizeDocumentFromTheFolderOrTheServer)
{
    Ajuste(ajustes::DPUrl, "https://premios.invalid/");
    // Against fourteen 1s the first column has 14 hits and the second 13, which gives the
    // categories {0, 1, 1, 0, 0, 0}.
    lado.vista = Vista(TipoQuiniela::Sencilla, {kTodo1, "1111111111111X"});
    const ResultadosJornada r = Res(kTodo1, '0', '0');
    // The three steps Ganancias depends on, in order: load the results, show them, count the hits.
    auto preparar = [&](EscrutinioQuiniela& e) {
        e.PonerResultadosCargados(r);
        e.MostrarResultados();
        e.ContarAciertos();
    };
    struct Caso {
        const char* nombre;
        std::string local, remoto; // empty: no file
        // conexion says whether the prize page is opened, which goes with asking the server;
        // dialogo says whether the winnings are shown at the end.
        bool conexion, dialogo;
        std::vector<std::string> mensajes;
    } casos[] = {
        {"present", Premios(), "<roto", false, true, {}},
        {"absent everywhere", "", "", true, false, {"Aun no hay datos sobre importe de los premios.."}},
        {"unreadable here, fetched again", Premios("7"), Premios(), true, true, {}},
        {"unreadable everywhere", "<Premios><C/></Premios>", "<Premios>", true, false,
         {"El importe de los premios que ha llegado del servicio (PreTQ08J05.xml) no se puede leer; no se ha "
          "guardado.."}},
    };
    // The third case starts from a local file that does not read.
    casos[2].local = "<Premios><C><A>1</A></C></Premios>";
    for (const Caso& c : casos) {
        mensajes.mensajes.clear();
        lado.paginas.clear();
        lado.ganancias = 0;
        // Neither side may keep a document from the previous case, since an empty text in the
        // table stands for no file.
        std::filesystem::remove(entorno.Ruta("Dat/T08/PreTQ08J05.xml"));
        std::filesystem::remove(servicio.Ruta("NewDatos/Dat/T08/PreTQ08J05.xml"));
        if (!c.local.empty())
            entorno.Escribir("Dat/T08/PreTQ08J05.xml", c.local);
        if (!c.remoto.empty())
            servicio.Escribir("NewDatos/Dat/T08/PreTQ08J05.xml", c.remoto);
        EscrutinioQuiniela e(lado, 8, 5);
        preparar(e);
        e.Ganancias();
        EXPECT_EQ(mensajes.Textos(), c.mensajes) << c.nombre;
        EXPECT_EQ(lado.paginas.size(), c.conexion ? 1u : 0u) << c.nombre;
        EXPECT_EQ(lado.ganancias, c.dialogo ? 1 : 0) << c.nombre;
        if (c.dialogo)
            EXPECT_EQ(lado.mostradas, (Categorias{0, 1, 1, 0, 0, 0})) << c.nombre;
        // The server's document is stored only if it was fetched and could be read. Otherwise the
        // folder keeps what it had, even an unreadable file, or stays without one.
        const std::string queda = c.dialogo && c.conexion ? c.remoto : c.local;
        if (!queda.empty())
            EXPECT_EQ(Local("Dat/T08/PreTQ08J05.xml"), queda) << c.nombre;
        else
            EXPECT_FALSE(entorno.Existe("Dat/T08/PreTQ08J05.xml")) << c.nombre;
        EXPECT_FALSE(lado.ocupado);
    }

    // A broken link: one message, no dialog; the next click tries again.
    servicio.Escribir("NewDatos/Dat/T08/PreTQ08J05.xml", Premios() + std::string(5000, ' '));
    servicio.Configurar(R"({"cortar": ["PreTQ08J05.xml"]})");
    mensajes.mensajes.clear();
    lado.ganancias = 0;
    std::filesystem::remove(entorno.Ruta("Dat/T08/PreTQ08J05.xml"));
    EscrutinioQuiniela e(lado, 8, 5);
    preparar(e);
    e.Ganancias();
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{kErrorConexion}));
    EXPECT_EQ(lado.ganancias, 0);
    servicio.Configurar(R"({"cortar": []})");
    // The same object is used again: the broken transfer left nothing behind that blocks a second
    // try.
    e.Ganancias();
    EXPECT_EQ(lado.ganancias, 1);
}

namespace {

// The ranking example: season 15, matchday 5, a Sencilla of 3 columns whose
// best has 12 hits (and another of 10), the user Ana; the winnings are the
// prizes of 12 and of 10 hits, 1.234,50 + 1,50.
class Ranking : public EnServicio {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the settings and folders it prepares are needed by
        // the lines below.
        EnServicio::SetUp();
        Ajuste(ajustes::NUsuario, "Ana");
        servicio.Escribir("NewDatos/Dat/T15/BDQui15.prq", Base({{5, Bytes(kTodo1, '1', '3')}}));
        servicio.Escribir("NewDatos/Dat/T15/PreTQ15J05.xml", Premios("1234,5"));
        lado.vista = Vista(TipoQuiniela::Sencilla, {"111111111111XX", "1111111111XXXX", "XXXXXXXXXXXXXX"}, 1, 3);
        lado.vista.numApuestas = 3;
        // The loaded results equal the official ones placed on the server, so the comparison made
        // at submission passes unless a test changes one.
        e.PonerResultadosCargados(Res(kTodo1, '1', '3'));
        e.MostrarResultados();
        e.ContarAciertos();
        // A single saved bet: with more than one, the submission first asks for confirmation.
        quinielas.total = 1;
        // Clears the log so that a test sees only the requests it causes itself.
        servicio.OlvidarPeticiones();
    }
    std::vector<std::string> Envios()
    {
        std::vector<std::string> r;
        // rfind from position 0 is a prefix test. It leaves out the downloads of the base and the
        // prizes, which a submission also requests.
        for (const auto& p : servicio.Peticiones())
            if (p.rfind("//BPrUsers//Zarevezer.php", 0) == 0)
                r.push_back(p);
        return r;
    }
    // Built along with the fixture, before SetUp fills the view, so the loading and counting
    // happen in SetUp and not here.
    EscrutinioQuiniela e{lado, 15, 5};
    ContadorQuinielas quinielas;
};

} // namespace

TEST_F(Ranking, SubmissionSendsTheHitsOnceAndLeavesTheMarker)
{
    ASSERT_TRUE(e.Mandos.BtEliminar);
    e.EnviarRanking(quinielas);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos()[0];
    // Apt is the number of bets, Acrt the best column's hits, and Prm the sum over all winning
    // columns: 1234.50 for 12 hits plus 1.50 for 10 gives 1236.00.
    EXPECT_EQ(Envios(), (std::vector<std::string>{"//BPrUsers//Zarevezer.php?&Temp=15&Usr=Ana&Apt=3&Prm=1236.00&Jor=5&Acrt=12"}));
    const auto marca = entorno.Leer("Dat/T15/5UPrm.prq");
    ASSERT_EQ(marca.size(), 100u);
    // A new marker is all zeros except for the byte at the matchday's own number.
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_EQ(marca[i], i == 5 ? 1 : 0) << i;
    EXPECT_EQ(lado.paginas, (std::vector<std::string>{"http://" + servicio.AnfitrionWeb() +
                                                      "/Ranking.php?Tmp=15&Mtd=Ganancias&Lst=Parciales&Nx=&J=&A=$NAleat"}));
    EXPECT_FALSE(e.Mandos.BtEliminar);
    EXPECT_FALSE(e.Mandos.BtGuardar);
    EXPECT_FALSE(lado.ocupado);
    // SetUp put this document on the server only, so the submission itself fetched and stored it.
    EXPECT_EQ(Local("Dat/T15/PreTQ15J05.xml"), Premios("1234,5"));

    // A second submission of the matchday is refused.
    e.EnviarRanking(quinielas);
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Ya se han contabilizado aciertos correspondientes a esta Jornada.."}));
    EXPECT_EQ(Envios().size(), 1u);
}

TEST_F(Ranking, TypedResultsThatDifferAreRefusedAndTheBaseIsReplaced)
{
    // Match 3 becomes an X while the official result is a 1; one difference is enough to refuse.
    e.Resultados[3] = 'b';
    e.EnviarRanking(quinielas);
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Tus Resultados en la Quiniela, difieren de los resultados oficiales."}));
    EXPECT_TRUE(Envios().empty());
    EXPECT_FALSE(entorno.Existe("Dat/T15/5UPrm.prq"));
    // Read from the local folder, where SetUp left no base: the official one is stored even though
    // the submission is refused.
    TBDQuinielas base(15, 5);
    EXPECT_EQ(base.Resultado(3), 'a');
    EXPECT_EQ(base.Resultado(16), '3');
}

TEST_F(Ranking, AnErrorStatusOrNoAnswerLeavesNoMarker)
{
    servicio.Configurar(R"({"estado": {"/BPrUsers/Zarevezer.php": 500}})");
    e.EnviarRanking(quinielas);
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{kErrorConexion}));
    // The request did reach the service. The marker depends on a good answer, not on having sent,
    // so the user can try again.
    EXPECT_EQ(Envios().size(), 1u);
    EXPECT_FALSE(entorno.Existe("Dat/T15/5UPrm.prq"));
    EXPECT_EQ(lado.filtros_quitados, 1);
    EXPECT_TRUE(lado.paginas.empty());
    EXPECT_TRUE(e.Mandos.BtEliminar);
    EXPECT_FALSE(lado.ocupado);

    // No results base on the server: the submission ends without a word.
    servicio.Configurar(R"({"estado": {}})");
    std::filesystem::remove(servicio.Ruta("NewDatos/Dat/T15/BDQui15.prq"));
    mensajes.mensajes.clear();
    e.EnviarRanking(quinielas);
    EXPECT_TRUE(mensajes.mensajes.empty());
    // Still the one request of the first attempt.
    EXPECT_EQ(Envios().size(), 1u);
}

TEST_F(Ranking, TheUserNameIsEncodedAndAskedForWhenMissing)
{
    Ajuste(ajustes::NUsuario, "");
    lado.alta_nombre = "Ana & Luis";
    quinielas.total = 2;
    mensajes.respuesta = false; // Cancel in the "solo un logro" box ends it
    e.EnviarRanking(quinielas);
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Recuerda que solo puedes enviar un solo 'logro' por jornada"}));
    // The confirmation comes before the check of the name, so cancelling it never reaches the
    // sign-up.
    EXPECT_EQ(lado.altas, 0);
    EXPECT_TRUE(Envios().empty());

    mensajes.mensajes.clear();
    mensajes.respuesta = true;
    e.EnviarRanking(quinielas);
    // Stops the test here if a message is lacking, since the lines below index the second one.
    ASSERT_EQ(mensajes.mensajes.size(), 2u);
    EXPECT_EQ(mensajes.mensajes[1].tipo, TipoMensaje::Aviso);
    EXPECT_EQ(mensajes.mensajes[1].texto, "Es necesario estar dado se alta como usuario de BV para enviar aciertos ");
    EXPECT_EQ(lado.altas, 1);
    ASSERT_EQ(Envios().size(), 1u);
    // An unencoded '&' in the name would end the Usr value and start another parameter.
    EXPECT_NE(Envios()[0].find("&Usr=Ana%20%26%20Luis&Apt=3&"), std::string::npos) << Envios()[0];

    // Still no name after the sign-up: nothing is sent.
    EscrutinioQuiniela otra(lado, 15, 6);
    // Matchday 6 is used because 5 now has its marker and would be refused for that.
    Ajuste(ajustes::NUsuario, "");
    lado.alta_nombre.clear();
    quinielas.total = 1;
    otra.EnviarRanking(quinielas);
    EXPECT_EQ(Envios().size(), 1u);
}

TEST_F(Ranking, ASystemSendsItsBestColumnAndNineHitsNeedNoPrizes)
{
    std::filesystem::remove(servicio.Ruta("NewDatos/Dat/T15/PreTQ15J05.xml"));
    MTApuestas columnas(3);
    // Against fourteen 1s these rows have 9, 8 and 0 hits.
    const char* filas[3] = {"aaaaaaaaabbbbb", "aaaaaaaabbbbbb", "bbbbbbbbbbbbbb"};
    for (int f = 1; f <= 3; ++f)
        for (char m = 1; m <= 14; ++m)
            columnas.PonerSigno(f, m, filas[f - 1][m - 1]);
    lado.vista = Vista(TipoQuiniela::ReduccionManual, {"1X 1X 1X 1X 1X 1X 1X 1X 1X X X X X X"}, 1, 3);
    lado.vista.columnas = &columnas;
    lado.vista.numColumnas = 3;
    lado.vista.numApuestas = 3;
    // The view is swapped after SetUp's count and the request still carries 9, so the hits are
    // worked out from the view when sending. Nine hits win nothing, hence the amount .00 without a
    // prize document.
    e.EnviarRanking(quinielas);
    EXPECT_TRUE(mensajes.mensajes.empty());
    EXPECT_EQ(Envios(), (std::vector<std::string>{"//BPrUsers//Zarevezer.php?&Temp=15&Usr=Ana&Apt=3&Prm=.00&Jor=5&Acrt=9"}));
    EXPECT_FALSE(entorno.Existe("Dat/T15/PreTQ15J05.xml"));
}

// A Reducida and a Condicionada whose multiple in column 1 holds every result
// send the hits of the best column they play.
TEST_F(Ranking, AReducedOrConditionedBetSendsItsBestColumn)
{
    entorno.CopiarTablas({"ApuestasMD.prq", "PremiosMD.prq", "ApuestasMR.prq", "PronosticosMR.prq"});
    TresMultiples t;
    ASSERT_TRUE(t.r.Identificada());
    // Matches 1-4 as none of the Reducida's nine columns has them.
    std::string fuera = "1111";
    for (int c = 1; c <= 9; ++c)
        if (t.r.ColumnaPronosticos(std::int16_t(c)).substr(11, 4) == fuera)
            fuera = "X111";
    // Checked again over all nine, because the first loop may change the candidate midway, after
    // some columns were compared only with the old one.
    for (int c = 1; c <= 9; ++c)
        ASSERT_NE(t.r.ColumnaPronosticos(std::int16_t(c)).substr(11, 4), fuera);
    struct Caso {
        VistaApuesta vista;
        std::string signos;
    } const casos[] = {{VistaDe(t.r), fuera + kTodo1.substr(4)}, {VistaDe(t.c), "X" + kTodo1.substr(1)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.vista.tipo));
        // The official results have to match the ones loaded below, or the submission would be
        // refused as different.
        servicio.Escribir("NewDatos/Dat/T15/BDQui15.prq", Base({{5, Bytes(c.signos, '1', '3')}}));
        // The previous case left its marker for the same matchday, which would block this one.
        std::filesystem::remove(entorno.Ruta("Dat/T15/5UPrm.prq"));
        lado.vista = c.vista;
        EscrutinioQuiniela otra(lado, 15, 5);
        otra.PonerResultadosCargados(Res(c.signos, '1', '3'));
        otra.MostrarResultados();
        otra.ContarAciertos();
        // The multiple covers all 14 results but no column actually played does; the best of them
        // misses one.
        ASSERT_EQ(otra.Mandos.LECostAcrt.texto, "13");
        servicio.OlvidarPeticiones();
        otra.EnviarRanking(quinielas);
        ASSERT_EQ(Envios().size(), 1u) << (mensajes.mensajes.empty() ? "" : mensajes.mensajes.back().texto);
        EXPECT_NE(Envios()[0].find("&Acrt=13"), std::string::npos) << Envios()[0];
    }
}

TEST(ImporteRanking, AmountTextOfTheRequest)
{
    // Amounts come with a decimal comma and points between thousands; the request takes a decimal
    // point and no grouping, so 1.234,56 turns into 1234.56. Zero arrives as 0.0 and goes out
    // without a leading digit.
    EXPECT_EQ(EscrutinioQuiniela::TextoImporteRanking("0.0"), ".00");
    EXPECT_EQ(EscrutinioQuiniela::TextoImporteRanking("12,50"), "12.50");
    EXPECT_EQ(EscrutinioQuiniela::TextoImporteRanking("1.234,56"), "1234.56");
    EXPECT_EQ(EscrutinioQuiniela::TextoImporteRanking("1.234.567,89"), "1234567.89");
}
