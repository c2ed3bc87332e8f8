// Saving the quiniela: each method saved in cover mode and shown again in view
// mode, every save a file of its own, a save that cannot be written, the
// developed system saved with "GuardaR", and the forecast document sent after
// a save while online.
#include "FixturasGuardadas.h"

#include "filters/Claseopcfiltr.h"
#include "platform/XmlServicio.h"
#include "service/ServicioPrueba.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Base for the tests that save. Each one writes a bet into an editor, presses a save button and
// then looks at the files on disk, the button states and the recorded messages. The connection
// probe is replaced because a save made while online also sends a forecast document.
class Guardar : public ConGuardadas {
protected:
    // Answering false keeps a save from going on to the forecast step. A test that needs the
    // online path installs its own probe after this one.
    Guardar() { PonerPruebaConexion([] { return false; }); }
    // The probe is set through a free function, so it is taken out here to keep it from reaching
    // the next test.
    ~Guardar() override { PonerPruebaConexion(nullptr); }
};

struct Metodo {
    // The number given to Escrita when writing the bet and expected back as TipoQuiniela when it
    // is viewed.
    int metodo;
    // The letter that Archivo looks for in the saved file's name, next to the sequence number.
    char letra;
    // The group box title without its counter. The spaces count, because the test compares the
    // whole string after appending "( 1 / 2 )  ".
    const char* titulo;
};

class GuardarMetodo : public Guardar, public ::testing::WithParamInterface<Metodo> {};

} // namespace

// The bet is captured before saving and compared field by field with what a second editor in view
// mode rebuilds from the file, so writing and reading are checked against each other.
TEST_P(GuardarMetodo, SavedInCoverModeShowsTheSameInViewMode)
{
    const Metodo p = GetParam();
    auto e = Escrita(p.metodo);
    ASSERT_TRUE(e->C("BtGuardar").habilitado);
    // Taken before the first save, since the later clicks act on the same editor.
    const Instantanea escrita = Instantanea::De(*e);
    // Two empty snapshots would compare equal, so the signs and the cost must hold something for
    // the comparison below to mean anything.
    ASSERT_FALSE(escrita.elegidas.empty());
    ASSERT_FALSE(escrita.coste.empty());

    e->Pulsar("BtGuardar");
    EXPECT_TRUE(Archivo(p.letra, 1));
    EXPECT_EQ(e->QuinielaGuardada, 1);
    // A saved bet cannot be saved twice by accident: the button stays disabled until the grid is
    // touched again.
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EXPECT_EQ(e->NumQuinielas.total, 0) << "the counts stay as loaded";

    // The same method saved again while the editor stays open: a new file.
    Clic(*e, 1, 14, Signo(p.metodo == 3 ? '2' : p.metodo == 4 ? 'X' : '1'));
    // The second click on the same sign of match 14. The sign depends on the method: '2' for 3,
    // 'X' for 4 and '1' for 1 and 2. After the pair of clicks the button must be enabled again.
    Clic(*e, 1, 14, Signo(p.metodo == 3 ? '2' : p.metodo == 4 ? 'X' : '1'));
    ASSERT_TRUE(e->C("BtGuardar").habilitado);
    // 13 is the Enter key, so the second save goes through the keyboard handler instead of the
    // click.
    e->BtGuardarKeyPress(13);
    EXPECT_TRUE(Archivo(p.letra, 2));
    // The first file must survive the second save, which takes the next number rather than
    // overwriting.
    EXPECT_TRUE(Archivo(p.letra, 1));
    e->BtSalirClick();
    EXPECT_EQ(e->ResultadoModal, 1);

    auto v = Ver();
    EXPECT_EQ(v->TipoQuiniela, p.metodo);
    // View mode opens on the first of the two saved files, which is the one written from the state
    // in the snapshot.
    EXPECT_EQ(v->C("GQuiniela").titulo, std::string(p.titulo) + "( 1 / 2 )  ");
    const Instantanea vista = Instantanea::De(*v);
    EXPECT_EQ(vista.signos, escrita.signos);
    EXPECT_EQ(vista.elegidas, escrita.elegidas);
    EXPECT_EQ(vista.marcas, escrita.marcas);
    EXPECT_EQ(vista.apuestas, escrita.apuestas);
    EXPECT_EQ(vista.coste, escrita.coste);
    EXPECT_EQ(vista.elige8, escrita.elige8);
    // Column 1 of each match must be read-only in view mode.
    for (int m = 1; m <= 14; ++m)
        EXPECT_TRUE(v->Signo(1, m).SoloVerResult) << m;
}

INSTANTIATE_TEST_SUITE_P(Metodos, GuardarMetodo,
                         ::testing::Values(Metodo{1, 'S', "  S E N C I L L A   "},
                                           Metodo{2, 'D', "  M U L T I P L E    D I R E C T A   "},
                                           Metodo{3, 'R', "  M U L T I P L E   R E D U C I D A   "},
                                           Metodo{4, 'C', "  M U L T I P L E   C O N D I C I O N A D A   "}));

// The failure is forced on disk, then each trace that a successful save would leave is checked to
// be absent.
TEST_F(Guardar, AFailedSaveIsToldAndChangesNothing)
{
    auto e = Escrita(2);
    // Online on purpose: a missing forecast document is then due to the failed save and not to the
    // connection.
    PonerPruebaConexion([] { return true; });
    // The season folder is gone and a file holds its name.
    std::filesystem::rename(entorno.Ruta("Dat/T15"), entorno.Ruta("Dat/T15x"));
    // With a plain file called T15 in the way, the season folder can be neither opened nor
    // created.
    entorno.Escribir("Dat/T15", std::string("x"));
    e->Pulsar("BtGuardar");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(e->QuinielaGuardada, 0);
    // The button stays enabled, so the user can try again with the bet still on screen.
    EXPECT_TRUE(e->C("BtGuardar").habilitado);
    EXPECT_TRUE(e->PronosticoEnviado.empty());
    EXPECT_TRUE(ListarArchivos(temporal).empty()) << "no forecast document";
    EXPECT_EQ(e->Libre, 1);
}

TEST_F(Guardar, AnIncompleteBetIsNotSaved)
{
    // A Directa whose bet-count table holds no entry is saved only as a system.
    auto e = Escrita(2);
    // A fresh object replaces the one in the editor, and RefrescarApuesta then works the bet out
    // again from it.
    e->QuinielaMD = std::make_unique<TQuinielaMD>(15, 7);
    e->RefrescarApuesta();
    // The button is enabled by hand so that the press reaches the save handler, whose own
    // completeness check is what is tested here.
    e->Controles.Habilitado(e->Id("BtGuardar"), true);
    e->Pulsar("BtGuardar");
    EXPECT_FALSE(Archivo('D', 1));
    EXPECT_FALSE(e->C("BtGuardar").habilitado);

    auto s = Escrita(1);
    // For match 5 the expression gives 5 % 3 + 1 = 3, the sign column 2 holds there, so the click
    // takes it away.
    Clic(*s, 2, 5, 5 % 3 + 1); // column 2 loses a sign
    s->Controles.Habilitado(s->Id("BtGuardar"), true);
    s->Pulsar("BtGuardar");
    EXPECT_FALSE(Archivo('S', 1));
}

// ------------------------------------------------------------ GuardaR

namespace {

// Base for the tests of the developed system. The fixture keeps the calculation seam and both
// column sets, so a test can steer the calculation and later compare the file with the very
// objects the editor held.
class GuardaR : public Guardar {
protected:
    GuardaR()
    {
        // Default member initialisers run before the constructor body, so seam already exists
        // here. It is set before a test opens its editor.
        calculo = seam;
        // Without the bet-count table every complete Directa is development only.
        std::filesystem::remove(entorno.Ruta("Dat/ApuestasMD.prq"));
    }
    // A Directa of two doubles and a triple, its development and a filtered
    // part of it (every other column), as the calculation leaves them.
    std::unique_ptr<NucleoCubrirQuin> Desarrollada()
    {
        auto e = Abrir(2);
        // Three multiple signs and eleven fixed ones make up the 14 matches.
        Escribir(*e, Y({"1X", "X2", "1X2"}, Veces(11, "1")));
        Pleno(*e, 1, 3);
        SignosCalculo s;
        auto r = Desarrollar("1X X2 1X2 1 1 1 1 1 1 1 1 1 1 1", &s, 1, 3);
        completo = std::make_shared<MTApuestas>(std::move(r.apuestas));
        // Starts with no rows. Rows count from 1, so the loop below copies 1, 3, 5, 7, 9 and 11.
        filtrado = std::make_shared<MTApuestas>(0);
        for (int i = 1; i <= completo->UltimaFila(); i += 2)
            filtrado->AnadirFila(completo->Fila(i));
        // Ownership is shared with the fixture, so the sets can still be compared after the save.
        e->Apuestas = completo;
        e->ApuestasFiltradas = filtrado;
        // The count follows the filtered set, 6, and not the 12 developed columns.
        e->NumApuestas = filtrado->UltimaFila();
        e->SignosCalculo = std::make_unique<NucleoCubrirQuin::Tabla17x4>();
        // A raw byte copy: the editor's table and s.s need the same size and layout.
        std::memcpy(e->SignosCalculo->data(), s.s, sizeof s.s);
        e->OpcFiltros = std::make_unique<TFiltrOpc>();
        e->OpcFiltros->ActivarFiltro(3);
        e->OpcFiltros->ActivarFiltro(6);
        // A copy of the current options, so that the filters do not look changed since the
        // filtering.
        e->OpcFiltrosAnterior = std::make_unique<TFiltrOpc>(*e->OpcFiltros);
        return e;
    }
    std::shared_ptr<CalculoNiveles> seam = std::make_shared<CalculoNiveles>();
    std::shared_ptr<MTApuestas> completo, filtrado;
};

} // namespace

// With one side of the Pleno given and the other open, the save must stop with a message before a
// file is written.
TEST_F(GuardaR, HalfAPlenoIsRefused)
{
    auto e = Abrir(2);
    Escribir(*e, Y({"1X"}, Veces(13, "1")));
    // The first argument picks the side, so the click gives a single side its goals.
    e->CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    // Columns are supplied so that the refusal cannot come from their absence.
    e->Apuestas = std::make_shared<MTApuestas>(Desarrollar("1X 1 1 1 1 1 1 1 1 1 1 1 1 1").apuestas);
    e->Controles.Habilitado(e->Id("BGuardaR"), true);
    e->Pulsar("BGuardaR");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Los Resultados del Pleno al 15 aun no han sido asignados.");
    EXPECT_FALSE(Archivo('M', 1));
    EXPECT_EQ(e->QuinielaGuardada, 0);
}

// Saves a system and reads the file back through TQuinielaRM, comparing the columns, sign table,
// filters, distance and annulled signs with what the editor held.
TEST_F(GuardaR, TheSystemFileHoldsWhatTheCalculationLeft)
{
    auto e = Desarrollada();
    ASSERT_TRUE(e->C("BGuardaR").habilitado);
    // Covering errors with the second alternative of match 4 annulled.
    e->TipoCalculo = 1;
    seam->niveles.distancia = 3;
    // The control name carries the match and the alternative: 04 and 2. The file counts
    // alternatives from 0, so it appears below as match 4, index 1.
    e->CambiarCasilla(e->Id("As042"), [](EstadoCasilla& c) { return c.Seleccionar(); });
    e->Pulsar("BGuardaR");
    ASSERT_TRUE(Archivo('M', 1));
    EXPECT_EQ(e->QuinielaGuardada, 1) << "any save tells the main window";
    EXPECT_FALSE(e->C("BGuardaR").habilitado);
    EXPECT_TRUE(e->C("BtBoletos").habilitado);

    // The third argument is the file number, here the first system saved for the matchday.
    TQuinielaRM q(15, 7, std::uint16_t(1));
    // Fatal on a mismatch, because the loop below reads rows of q up to the filtered count.
    ASSERT_EQ(q.NumApuestas(), filtrado->UltimaFila());
    for (int i = 1; i <= filtrado->UltimaFila(); ++i)
        ASSERT_EQ(std::string(q.Apuestas().Fila(i) + 1, 14), std::string(filtrado->Fila(i) + 1, 14)) << i;
    EXPECT_EQ(std::memcmp(q.TablaSignos(), e->SignosCalculo->data(), sizeof q.TablaSignos()), 0);
    EXPECT_EQ(q.NumDobles(), 2);
    EXPECT_EQ(q.NumTriples(), 1);
    // The flags that were not activated are checked too, so a filter stored under a neighbouring
    // number would show.
    for (int k = 0; k <= 14; ++k)
        EXPECT_EQ(q.FiltroAplicado(std::uint8_t(k)), k == 3 || k == 6) << k;
    EXPECT_EQ(q.Distancia(), 3);
    for (int m = 1; m <= 14; ++m)
        for (int a = 0; a < 2; ++a)
            EXPECT_EQ(q.AnulaSigno(std::uint8_t(m), std::uint8_t(a)), m == 4 && a == 1) << m << a;
    // No reduction was ticked or developed, so no mark may be stored.
    EXPECT_FALSE(q.HayReduccion());
}

namespace {
// A Generar button that develops the Directa on show, noting how it was asked.
class CalculoGenerar : public CalculoNiveles {
public:
    int generaciones = 0;
    // Copies of the editor's flags taken during the press. They have to be noted then, because the
    // editor is expected to have both back at 0 once the save ends.
    bool generando = false, inmediato = false;
    bool Pulsar(NucleoCubrirQuin& e, std::string_view control, BotonRaton) override
    {
        // False tells the editor that this press was not handled here.
        if (control != "BtGenerar")
            return false;
        ++generaciones;
        generando = e.Generando != 0;
        inmediato = e.Inmediato != 0;
        e.Apuestas = std::make_shared<MTApuestas>(Desarrollar("1X X2 1X2 1 1 1 1 1 1 1 1 1 1 1").apuestas);
        // Without a filtered set, the full development is what remains to be saved.
        e.ApuestasFiltradas.reset();
        e.NumApuestas = e.Apuestas->UltimaFila();
        return true;
    }
};
} // namespace

// Signs are on the grid but no columns exist, so BGuardaR has to run the generation itself before
// it can write the file.
TEST_F(GuardaR, TheColumnsBehindTheSignsAreGeneratedFirst)
{
    auto generar = std::make_shared<CalculoGenerar>();
    calculo = generar;
    auto e = Abrir(2);
    Escribir(*e, Y({"1X", "X2", "1X2"}, Veces(11, "1")));
    Pleno(*e, 1, 3);
    // Starting from 0 shows that the save itself turns Inmediato on for the generation and then
    // off again.
    e->Inmediato = 0;
    e->Controles.Habilitado(e->Id("BtGenerar"), true);
    e->Pulsar("BGuardaR");
    EXPECT_EQ(generar->generaciones, 1);
    EXPECT_TRUE(generar->generando);
    EXPECT_TRUE(generar->inmediato);
    EXPECT_EQ(e->Generando, 0);
    EXPECT_EQ(e->Inmediato, 0) << "ChInmediato unticked";
    EXPECT_FALSE(e->C("BtGenerar").habilitado);
    // The 12 columns (2 x 2 x 3) exist only if the generation ran before the file was written.
    EXPECT_EQ(TQuinielaRM(15, 7, std::uint16_t(1)).NumApuestas(), 12);
}

// Covers where the reduction marks come from and which column set goes into the file.
TEST_F(GuardaR, ReductionMarksAndTheSetChosen)
{
    struct Caso {
        bool desarrollada;  // a level was developed (the coverage is stored)
        bool cambiados;     // filters changed since the filtering: the full set
        bool r13, r12, r11; // marks expected
    };
    // Ticked: al 13 and al 11. Offered: al 13 and al 12. Developed: al 11.
    const Caso casos[] = {{false, false, true, false, false}, {true, true, false, false, true}};
    // In the first case nothing was developed, so a mark needs to be both ticked and offered: al
    // 13 passes, al 11 is not offered and al 12 is not ticked. In the second case the developed
    // level decides: al 11 is marked and al 13 is not, although it is ticked.
    for (const Caso& c : casos) {
        // Removed so that each case saves under number 1, the number read back below.
        std::filesystem::remove_all(entorno.Ruta("Dat/T15/Qu1507M01.prq"));
        auto e = Desarrollada();
        // The seam is shared by both cases, so the levels of the previous one are cleared.
        seam->niveles = {};
        seam->niveles.ofrecido = {true, true, false};
        if (c.desarrollada) {
            seam->niveles.desarrollado[2][1] = true;
            seam->niveles.cobertura = 97;
        }
        seam->cambiados = c.cambiados;
        e->Controles.Marcado(e->Id("CReducc13"), true);
        e->Controles.Marcado(e->Id("CReducc11"), true);
        e->Pulsar("BGuardaR");
        TQuinielaRM q(15, 7, std::uint16_t(1));
        EXPECT_EQ(q.Reduccion13() != 0, c.r13);
        EXPECT_EQ(q.Reduccion12() != 0, c.r12);
        EXPECT_EQ(q.Reduccion11() != 0, c.r11);
        EXPECT_EQ(q.Cobertura(), c.desarrollada ? 97 : 0);
        // Changed filters make the filtered set stale, so all 12 columns are stored; otherwise the
        // 6 filtered ones are.
        EXPECT_EQ(q.NumApuestas(), (c.cambiados ? completo : filtrado)->UltimaFila());
    }
}

// ------------------------------------------------------------ the forecast document

TEST_F(Guardar, OfflineNoForecastIsWritten)
{
    auto e = Escrita(1);
    e->Pulsar("BtGuardar");
    EXPECT_TRUE(Archivo('S', 1));
    // The bet itself is saved as usual; being offline affects just the forecast.
    EXPECT_TRUE(e->PronosticoEnviado.empty());
    EXPECT_TRUE(ListarArchivos(temporal).empty());
}

// Runs without the Guardar fixture, so the offline probe is not in place and the save goes through
// to the test service.
TEST(GuardarServicio, OnlineTheForecastReachesTheService)
{
    EntornoTemporal entorno;
    ServicioPrueba servicio;
    // Written before the editor exists, so that the save finds the service settings.
    servicio.EscribirAjustes();
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
    // One quiniela saved already: the document is ProXML1.xml.
    TQuinielaSN previa(15, 7);
    // This save must succeed, since the number in the document's name depends on it.
    ASSERT_TRUE(previa.GuardarQuinielaSN());
    NucleoCubrirQuin e;
    TablasPropias t;
    e.CrearCubrir(15, 7, t.propio.data(), &t.pleno, &t.resultados, &t.confianza, 500, 100);
    e.FormShow();
    // Each match gets one sign per column. The x position picks the sign box: 5 is the first, 25
    // the second and 45 the third, so column 2 holds X in match 3 and 2 in the others.
    for (int m = 1; m <= 14; ++m) {
        e.ResultQ11MouseUp(1, m, BotonRaton::Izquierdo, 5, 9);
        e.ResultQ11MouseUp(2, m, BotonRaton::Izquierdo, m == 3 ? 25 : 45, 9);
    }
    // Home side 3 and away side 0, read back from the last element of the document.
    e.CPlenoL00MouseUp(0, 3, BotonRaton::Izquierdo);
    e.CPlenoL00MouseUp(1, 0, BotonRaton::Izquierdo);
    ASSERT_TRUE(e.C("BtGuardar").habilitado);
    e.Pulsar("BtGuardar");
    EXPECT_EQ(e.PronosticoEnviado, "ProXML1.xml");
    // Waiting for the request comes first: the uploaded file is read only once the service has
    // been called.
    ASSERT_TRUE(servicio.EsperarPeticion("//BPrUsers//BPrUsers.php"));
    const std::string subido = servicio.Leer("public_ftp/PrQ/ProXML1.xml");
    EXPECT_EQ(subido, e.Documento->Bytes());
    // Well formed, and the signs where the grid has them.
    const auto raiz = LeerXmlServicio(subido);
    ASSERT_TRUE(raiz);
    // Fifteen match rows and then the Pleno, at index 15.
    ASSERT_EQ(raiz->hijos.size(), 16u);
    // m counts from 1, while c and s are plain child indexes. Child 0 of a row holds the names, so
    // c is 1 or 2 for the two columns.
    auto texto = [&](int m, int c, int s) { return raiz->hijos[std::size_t(m - 1)].hijos[std::size_t(c)].hijos[std::size_t(s)].texto; };
    EXPECT_EQ(texto(3, 1, 0), "X");
    EXPECT_EQ(texto(3, 2, 1), "X");
    EXPECT_EQ(texto(3, 2, 2), "");
    EXPECT_EQ(texto(4, 2, 2), "X");
    // The fifteenth row carries no sign, because its forecast goes in the Pleno element.
    EXPECT_EQ(texto(15, 1, 0), "");
    EXPECT_EQ(raiz->hijos[15].hijos[0].texto, "3");
    EXPECT_EQ(raiz->hijos[15].hijos[1].texto, "0");
    EXPECT_EQ(raiz->hijos[0].hijos[0].hijos[0].texto, "L1");
}
