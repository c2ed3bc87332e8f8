// BtCocer of the bet editor: importing a text file of bets through the real
// file dialog, and cooking the editor's bets into a reduction through a fake
// search window that records what it is handed and answers as told.
#include "FixturasCalculo.h"

#include "filters/GestorBDFiltros.h"
#include "filters/VentanaArchFiltros.h"
#include "generation/Reducciones.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"
#include "platform/Servicio.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace brovena::prueba {
namespace {

// All rows of a set, byte for byte.
std::string Bytes(const MTApuestas& a)
{
    return a.Vacia() ? std::string() : std::string(a.Fila(0), std::size_t(a.UltimaFila() + 1) * MTApuestas::kAncho);
}

class Cocer : public ConCalculo {
protected:
    Cocer()
    {
        // The real import dialog, driven by its controls: the file of that
        // name in the folder it opens on, then Leer.
        ventanas.importarApuestas = [this](NucleoCubrirQuin& e, MTApuestas& a, std::uint8_t (*s)[4], int& n) {
            TFArchFiltros d(nullptr, &a, s, &n, e.PosLeft, e.PosTop);
            d.Mensajes = [this](const Mensaje& m) {
                avisos.push_back(m.texto);
                return true;
            };
            d.show();
            auto* lista = d.findChild<QListWidget*>(QStringLiteral("ArchFiltros"));
            const auto items = lista->findItems(QString::fromStdString(archivo), Qt::MatchExactly);
            if (!items.empty())
                lista->setCurrentItem(items.front());
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtSelec")), Qt::LeftButton);
            return d.result();
        };
        // The search window: records the hand-over and gives back `devueltas`
        // at `nivel` with `cobertura`, or leaves.
        ventanas.cocerReduccion = [this](NucleoCubrirQuin&, const EncargoCocer& c) {
            ++aperturas;
            dobles = c.dobles;
            triples = c.triples;
            entregadas = c.apuestas;
            filasEntregadas = c.apuestas->UltimaFila();
            fila0 = std::string(c.apuestas->Fila(0), MTApuestas::kAncho);
            numEntregado = *c.num_apuestas;
            completo = *c.completo;
            std::memcpy(niveles, c.niveles, sizeof niveles);
            *c.completo = 0;
            if (resultado != 1)
                return resultado;
            c.apuestas->Redimensionar(int(devueltas.size()));
            std::memcpy(c.apuestas->Fila(0), fila0.data(), MTApuestas::kAncho);
            for (std::size_t i = 0; i < devueltas.size(); ++i)
                std::memcpy(c.apuestas->Fila(int(i + 1)) + 1, devueltas[i].data(), 14);
            *c.num_apuestas = std::int32_t(devueltas.size());
            *c.cobertura = cobertura;
            for (int i = 0; i < 3; ++i)
                c.niveles[i][0][0] = 11 + i == nivel;
            return 1;
        };
    }

    // A file of bets where the import dialog opens.
    void Archivo(const std::string& nombre, const std::string& texto)
    {
        entorno.Escribir("Dat/Filtros/" + nombre, texto);
        archivo = nombre;
    }

    std::string archivo;
    std::vector<std::string> avisos;
    // What the fake search window saw and answers.
    int aperturas = 0, dobles = -1, triples = -1, numEntregado = -1, completo = -1;
    MTApuestas* entregadas = nullptr;
    int filasEntregadas = -1;
    std::string fila0;
    std::int32_t niveles[3][2][2] = {};
    int resultado = 2, nivel = 12;
    std::int16_t cobertura = 97;
    std::vector<std::string> devueltas{"aaaaaaaaaaaaaa", "bbaaaaaaaaaaaa"};
};

// ------------------------------------------------------------ import

TEST_F(Cocer, ImportsAFileOfBetsOntoTheGridAndItsPleno)
{
    Archivo("apuestas.txt", "1X21111111111X0M\r\n1111111111111X1M\r\n2111111111111X00\r\n");
    auto e = AbrirDirecta();
    EXPECT_EQ(Tit(*e, "BtCocer"), "Importar");
    e->Pulsar("BtCocer");
    EXPECT_EQ(avisos, std::vector<std::string>{AvisoPlenosDistintos(0, 1, 3, 1)}) << "lines 2 and 3 are not played";
    EXPECT_EQ(e->ApuestasImportadas, 1);
    EXPECT_EQ(e->TipoCalculo, CalculoDirecto);
    EXPECT_EQ(e->NumApuestas, 3);
    EXPECT_EQ(e->NumApuestasGeneradas, 3);
    ASSERT_TRUE(e->Apuestas);
    EXPECT_EQ(std::string(e->Apuestas->Fila(3) + 1, 14), "caaaaaaaaaaaab");
    // The signs the file uses, on column 1.
    EXPECT_TRUE(e->Signo(1, 1).SiUno() && !e->Signo(1, 1).SiEquis() && e->Signo(1, 1).SiDos());
    EXPECT_TRUE(e->Signo(1, 2).SiEquis() && e->Signo(1, 2).SiUno() && !e->Signo(1, 2).SiDos());
    EXPECT_TRUE(e->Signo(1, 14).SiEquis() && e->Signo(1, 14).NumeroResultados() == 1);
    // The first line's Pleno: home 0, away M.
    EXPECT_TRUE(Elegida(*e, "CPlenoL00"));
    EXPECT_TRUE(Elegida(*e, "CPlenoF03"));
    EXPECT_FALSE(Elegida(*e, "CPlenoL01"));
    EXPECT_EQ(e->PlenoCompleto, 1);
    EXPECT_EQ(e->C("Encuentro15").colorFuente, kColorAzul);
    // A complete bet: its cost under the grid and Guardar.
    EXPECT_TRUE(Hab(*e, "BtGuardar"));
    EXPECT_TRUE(Hab(*e, "BtBoletos"));
    EXPECT_TRUE(Hab(*e, "BtCocer")) << "the imported set may be cooked";
    EXPECT_EQ(Tit(*e, "BtCocer"), "Cocer");
    EXPECT_EQ(Tit(*e, "LDirect"), "A P U E S T A S   I M P O R T A D A S");
    EXPECT_EQ(e->C("LDirect").izquierda, 17);
    EXPECT_EQ(Tit(*e, "GFiltros"), CalculoQuin::kCaptionFiltros);
    // The imported set is what Generar filters, never developed again.
    EXPECT_FALSE(K(*e).SignosCambiados(*e));
}

TEST_F(Cocer, AnImportShowsTheCostOfTheGridsDirectaRightAligned)
{
    // The signs a file leaves on the grid price a Multiple Directa (0,75 a
    // column): its cost goes under the grid, right-aligned (left edge 109
    // for a whole number, 112 with decimals, 6 pixels a further character).
    struct Caso {
        const char* lineas;
        const char* coste;
        int izquierda;
    } const casos[] = {
        {"1X21111111111X0M\r\n1111111111111X1M\r\n2111111111111X00\r\n", "6", 109}, // 3 doubles, 8 columns
        {"11111111111111\r\n1X111111111111\r\n", "1,5", 100},                        // 1 double, 2 columns
        {"11111111111111\r\nXXXX1111111111\r\n", "12", 103},                         // 4 doubles, 16 columns
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coste);
        Archivo("coste.txt", c.lineas);
        auto e = AbrirDirecta();
        Pleno(*e);
        e->Pulsar("BtCocer");
        ASSERT_EQ(e->ApuestasImportadas, 1);
        EXPECT_EQ(Tit(*e, "LECostAcrt"), c.coste);
        EXPECT_EQ(e->C("LECostAcrt").izquierda, c.izquierda);
    }
}

TEST_F(Cocer, AFileWithoutPlenoLeavesThePlenoToTheUser)
{
    const std::string sin = "1X21111111111X\r\n111111111111X1\r\n";
    {
        Archivo("sin.txt", sin);
        auto e = AbrirDirecta();
        e->Pulsar("BtCocer");
        ASSERT_EQ(e->ApuestasImportadas, 1);
        EXPECT_EQ(e->NumApuestas, 2);
        for (const char* c : {"CPlenoL00", "CPlenoL01", "CPlenoL02", "CPlenoL03", "CPlenoF00", "CPlenoF03"})
            EXPECT_FALSE(Elegida(*e, c)) << c;
        EXPECT_EQ(e->PlenoCompleto, 0) << "no side was entered";
        EXPECT_EQ(e->PlenoLocalCompleto + e->PlenoForaneoCompleto, 0);
        EXPECT_TRUE(Tit(*e, "LECostAcrt").empty());
        EXPECT_FALSE(Hab(*e, "BtGuardar")) << "the bet cannot be saved without its Pleno";
        Pleno(*e);
        EXPECT_EQ(e->PlenoCompleto, 1);
        EXPECT_TRUE(Hab(*e, "BtGuardar"));
        EXPECT_EQ(e->ApuestasImportadas, 1) << "the Pleno does not drop the imported bets";
    }
    {
        // A Pleno selected before stays: the import only adds.
        Archivo("sin.txt", sin);
        auto e = AbrirDirecta();
        Pleno(*e, 2, 1);
        e->Pulsar("BtCocer");
        EXPECT_TRUE(Elegida(*e, "CPlenoL02"));
        EXPECT_TRUE(Elegida(*e, "CPlenoF01"));
        EXPECT_EQ(e->PlenoCompleto, 1);
        EXPECT_TRUE(Hab(*e, "BtGuardar"));
    }
}

TEST_F(Cocer, AnEmptyFileAndABrokenOne)
{
    {
        Archivo("vacio.txt", "");
        auto e = AbrirDirecta();
        e->Pulsar("BtCocer");
        EXPECT_EQ(e->ApuestasImportadas, 1);
        EXPECT_EQ(e->NumApuestas, 0);
        EXPECT_FALSE(Hab(*e, "BtBoletos"));
        EXPECT_EQ(Tit(*e, "LDirect"), "A P U E S T A S   I M P O R T A D A S");
    }
    Archivo("mala.txt", "1X21111111111X\r\n1X2111\r\n");
    auto e = AbrirDirecta();
    e->Pulsar("BtCocer");
    EXPECT_EQ(avisos, (std::vector<std::string>{kMsgSignosIncorrectos}));
    EXPECT_EQ(e->ApuestasImportadas, 0);
    EXPECT_FALSE(e->Apuestas);
    EXPECT_FALSE(e->SignosCalculo);
    EXPECT_EQ(e->TipoCalculo, CalculoDirecto);
    EXPECT_EQ(e->Signo(1, 1).NumeroResultados(), 0) << "no sign of a refused file reaches the grid";
    EXPECT_TRUE(Hab(*e, "BtCocer"));
    EXPECT_FALSE(Hab(*e, "BtGenerar"));
    EXPECT_FALSE(Hab(*e, "BtBoletos"));
    EXPECT_EQ(Tit(*e, "GFiltros"), CalculoQuin::kCaptionFiltros);
}

// ------------------------------------------------------------ cook

struct CasoCocer {
    const char* nombre;
    char variante; // A filtered, B covering errors without a set, C imported, D development
    int resultado; // 1 Boletos, 2 Salir
    int entregadas; // bets handed over
    int generadas;  // the generated (or imported) set
    int tipoTras;   // TipoCalculo after
};

TEST_F(Cocer, EachVariantHandsOverItsBetsAndTakesBackOrRestores)
{
    const CasoCocer casos[] = {
        {"A accepted", 'A', 1, 10, 12, CalculoReduccion}, {"A left", 'A', 2, 10, 12, CalculoDirecto},
        {"B accepted", 'B', 1, 29, 29, CalculoFallos},    {"B left", 'B', 2, 29, 29, CalculoFallos},
        {"C accepted", 'C', 1, 3, 3, CalculoReduccion},   {"C left", 'C', 2, 3, 3, CalculoDirecto},
        {"D accepted", 'D', 1, 12, 0, CalculoReduccion},  {"D left", 'D', 2, 12, 12, CalculoDirecto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        aperturas = 0;
        resultado = c.resultado;
        // Two doubles and a triple, as the other variants' bet.
        Archivo("tres.txt", "11111111111111\r\nXX111111111111\r\n21X11111111111\r\n");
        auto e = AbrirDirecta();
        CalculoQuin& k = K(*e);
        switch (c.variante) {
        case 'A':
            Excluir(*e->OpcFiltros, 13, 0);
            Apostar(*e, ApuestaDosUno());
            break;
        case 'B':
            // A single column: covering errors, Inmediato off, no set yet.
            Apostar(*e, Veces(14, "1"));
            ASSERT_EQ(e->TipoCalculo, CalculoFallos);
            e->Controles.Habilitado(e->Id("BtCocer"), true);
            break;
        case 'C':
            e->Pulsar("BtCocer");
            Pleno(*e);
            ASSERT_EQ(e->ApuestasImportadas, 1);
            break;
        default: Apostar(*e, ApuestaDosUno()); break;
        }
        ASSERT_TRUE(Hab(*e, "BtCocer"));
        const auto apuestas = e->Apuestas, filtradas = e->ApuestasFiltradas;
        const std::string bytesApuestas = apuestas ? Bytes(*apuestas) : "", bytesFiltradas = filtradas ? Bytes(*filtradas) : "";
        const int num = e->NumApuestas, generadas = e->NumApuestasGeneradas, numFiltradas = e->NumApuestasFiltradas;
        const int tipo = e->TipoCalculo;
        const auto estado = e->SignosEstadoCalculo;
        const bool boletos = Hab(*e, "BtBoletos");

        e->Pulsar("BtCocer");
        ASSERT_EQ(aperturas, 1);
        EXPECT_EQ(numEntregado, c.entregadas);
        EXPECT_EQ(dobles, c.variante == 'B' ? 0 : 2);
        EXPECT_EQ(triples, c.variante == 'B' ? 0 : 1);
        EXPECT_EQ(completo, c.variante == 'D');
        // Over the editor's own columns every level is open; the development
        // closes nothing here (no library).
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(niveles[i][0][0], 0);
        if (c.variante == 'D')
            EXPECT_EQ(filasEntregadas, 0) << "the window fills it";
        else
            EXPECT_EQ(filasEntregadas, c.entregadas);
        EXPECT_EQ(fila0[1], 'a') << "row 0 holds the editor's Pleno";
        EXPECT_EQ(fila0[12], 'a');
        EXPECT_NE(entregadas, e->Apuestas.get()) << "never the generated set itself";
        EXPECT_EQ(Tit(*e, "GFiltros"), CalculoQuin::kCaptionFiltros);
        EXPECT_EQ(e->TipoCalculo, c.tipoTras);

        if (c.resultado == 1) {
            EXPECT_EQ(e->NumApuestas, 2);
            ASSERT_TRUE(e->ApuestasFiltradas);
            EXPECT_EQ(e->ApuestasFiltradas->UltimaFila(), 2);
            EXPECT_EQ(std::string(e->ApuestasFiltradas->Fila(2) + 1, 14), devueltas[1]);
            EXPECT_EQ(k.ReduccionCocida[std::size_t(PosNivel(12))], 1);
            EXPECT_EQ(k.CoberturaCocida, 97);
            EXPECT_EQ(Tit(*e, "LReducc12"), "AL  12");
            EXPECT_TRUE(e->C("CReducc12").marcado);
            EXPECT_FALSE(e->C("CReducc13").marcado);
            EXPECT_EQ(e->C("LReducc12").colorFuente, kColorRojo) << "a user's level";
            EXPECT_TRUE(Hab(*e, "CReducc12"));
            EXPECT_FALSE(Hab(*e, "CReducc13")) << "a level without a reduction is disabled";
            EXPECT_FALSE(Hab(*e, "BtGenerar"));
            EXPECT_FALSE(Hab(*e, "BtCocer")) << "the bet was not a reduction at the click";
            // The returned columns open as tickets.
            EXPECT_EQ(e->TipoQuiniela, 5);
            EXPECT_EQ(e->ApuestasMostradas(), 2);
            ASSERT_TRUE(e->ConjuntoMostrado());
            EXPECT_EQ(std::string(e->ConjuntoMostrado()->Fila(2) + 1, 14), devueltas[1]);
            if (c.tipoTras == CalculoReduccion)
                EXPECT_TRUE(e->C("GReducciones").visible);
            if (c.variante != 'D') {
                ASSERT_TRUE(e->Apuestas);
                EXPECT_EQ(e->Apuestas->UltimaFila(), c.generadas) << "the unreduced set stays";
            } else {
                EXPECT_FALSE(e->Apuestas);
            }
        } else if (c.variante == 'B') {
            // The set generated in this click is the one kept.
            ASSERT_TRUE(e->Apuestas);
            EXPECT_EQ(e->Apuestas->UltimaFila(), 29);
            EXPECT_EQ(e->NumApuestas, 29);
            EXPECT_FALSE(Hab(*e, "BtCocer")) << "covering errors never cooks";
            EXPECT_TRUE(Hab(*e, "BtBoletos"));
            EXPECT_FALSE(Hab(*e, "BtGenerar"));
        } else {
            EXPECT_EQ(e->Apuestas, apuestas) << "the same set, not a copy";
            EXPECT_EQ(e->ApuestasFiltradas, filtradas);
            if (apuestas)
                EXPECT_EQ(Bytes(*e->Apuestas), bytesApuestas);
            if (filtradas)
                EXPECT_EQ(Bytes(*e->ApuestasFiltradas), bytesFiltradas);
            EXPECT_EQ(e->NumApuestas, num);
            EXPECT_EQ(e->NumApuestasGeneradas, generadas);
            EXPECT_EQ(e->NumApuestasFiltradas, numFiltradas);
            EXPECT_EQ(e->TipoCalculo, tipo);
            EXPECT_EQ(k.NumApuestasCocer, 0);
            EXPECT_EQ(e->SignosEstadoCalculo, estado);
            EXPECT_TRUE(Hab(*e, "BtCocer"));
            EXPECT_EQ(Hab(*e, "BtBoletos"), boletos && e->NumApuestas != 0);
            EXPECT_EQ(Hab(*e, "BtGenerar"), !boletos);
        }
    }
}

TEST_F(Cocer, TheDevelopmentClosesTheLibrarysLevelsAndALevelIsTheLibrarysOnlyWithItsFile)
{
    Biblioteca();
    resultado = 1;
    cobertura = 100;
    struct Caso {
        int nivel;
        bool libreria;
    };
    // The library holds al 13 and al 12 (file and index), al 11 only as a
    // user reduction: the search may look only for al 11.
    for (const Caso& c : {Caso{11, false}, Caso{13, true}}) {
        SCOPED_TRACE(c.nivel);
        nivel = c.nivel;
        auto e = AbrirDirecta();
        Apostar(*e, ApuestaDosUno());
        e->Pulsar("CReducc13"); // a reduction at the click
        ASSERT_TRUE(Hab(*e, "BtCocer"));
        e->Pulsar("BtCocer");
        EXPECT_EQ(completo, 1);
        EXPECT_EQ(niveles[2][0][0], 1);
        EXPECT_EQ(niveles[1][0][0], 1);
        EXPECT_EQ(niveles[0][0][0], 0);
        EXPECT_EQ(niveles[0][1][0], 1) << "the user's reduction of al 11: its columns";
        EXPECT_EQ(niveles[0][1][1], 95) << "and its coverage";
        const std::string n = std::to_string(c.nivel);
        // Complete at 100 %: al 13 has its library file, al 11 has none.
        EXPECT_EQ(e->C("LReducc" + n).colorFuente, c.libreria ? kColorMarino : kColorRojo);
        EXPECT_EQ(K(*e).ReduccionLibreria[std::size_t(PosNivel(c.nivel))], c.libreria ? 1 : 0);
        if (!c.libreria)
            EXPECT_EQ(K(*e).CoberturaUsuario[std::size_t(PosNivel(c.nivel))], 100);
        EXPECT_TRUE(e->C("CReducc" + n).marcado);
        EXPECT_EQ(e->TipoCalculo, CalculoReduccion);
        // A reduction at the click: the search may be asked again while the
        // library lacks al 11.
        EXPECT_TRUE(Hab(*e, "BtCocer"));
    }
}

TEST_F(Cocer, AStepStoppedWithEscEndsTheCookWithoutTheWindow)
{
    struct Caso {
        const char* nombre;
        bool grande; // nine triples: the generation asks for Esc before its end
        bool pasada; // an earlier pass stands (Inmediato), the options changed since
    } const casos[] = {
        {"generation stopped", true, false},
        {"first filtering stopped", false, false},
        {"filtering stopped over an earlier pass", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        aperturas = 0;
        EntornoEsc esc;
        auto e = AbrirDirecta(&esc);
        Excluir(*e->OpcFiltros, 13, 0);
        if (!c.pasada)
            SinInmediato(*e);
        std::vector<std::string> bet = ApuestaDosUno();
        if (c.grande)
            std::fill(bet.begin(), bet.begin() + 9, "1X2");
        Apostar(*e, bet);
        if (c.pasada) {
            ASSERT_EQ(e->NumApuestasFiltradas, 10);
            Excluir(*e->OpcFiltros, 12, 0);
        } else {
            ASSERT_FALSE(e->Apuestas);
        }
        const auto filtradas = e->ApuestasFiltradas;
        const int num = e->NumApuestas;
        const bool boletos = Hab(*e, "BtBoletos");
        ASSERT_TRUE(Hab(*e, "BtCocer"));
        esc.escEn = 1;
        e->Pulsar("BtCocer");
        ASSERT_GT(esc.preguntas, 0);
        EXPECT_EQ(aperturas, 0);
        EXPECT_EQ(e->ApuestasFiltradas, filtradas) << "the pass of the click, or none";
        EXPECT_EQ(K(*e).NumApuestasCocer, 0);
        EXPECT_EQ(e->TipoCalculo, CalculoDirecto);
        EXPECT_TRUE(Hab(*e, "BtCocer"));
        EXPECT_EQ(Tit(*e, "GFiltros"), CalculoQuin::kCaptionFiltros);
        if (c.pasada) {
            EXPECT_EQ(e->NumApuestas, num);
            EXPECT_EQ(Hab(*e, "BtBoletos"), boletos);
        } else {
            // Nothing filtered stands: the bet is out of date, never the
            // unfiltered development shown as the bet.
            EXPECT_EQ(e->NumApuestas, 0);
            EXPECT_FALSE(Hab(*e, "BtBoletos"));
            EXPECT_TRUE(Hab(*e, "BtGenerar"));
        }
    }
}

// ------------------------------------------------------------ after a cook

// A filter change with Inmediato off after a cook accepted at a level: the
// returned set no longer holds once the options change, and a level of the
// library takes its place, or the direct development; with the options as
// they were the returned set stays the bet.
TEST_F(Cocer, AFilterChangeAfterACookTakesALibraryLevelOrTheDevelopment)
{
    // Systems of 2 doubles and 1 triple that the library may hold per level;
    // the bet is a reduction at the click, so the cook keeps its record.
    const std::map<int, std::string> sistemas = {{13, "aaabbbabc"}, {12, "aabbac"}, {11, "aaa"}};
    struct Caso {
        const char* nombre;
        std::vector<int> libreria; // the levels the library holds
        int usuario;               // a level with a user reduction only (0 none)
        int cocido;                // the level the search returned
        bool cambia;               // the filter editor changes the options
        int marcado;               // the box ticked after (0 none)
        int tipo;                  // TipoCalculo after
        bool generar;
        bool boletos;
        int apuestas;              // NumApuestas after
    } const casos[] = {
        {"al 11 of the user: al 13 of the library", {13, 12}, 0, 11, true, 13, CalculoReduccion, true, false, 0},
        {"al 12 of the user: al 13 of the library", {13, 11}, 0, 12, true, 13, CalculoReduccion, true, false, 0},
        {"al 12 of the user: al 11 without al 13", {11}, 0, 12, true, 11, CalculoReduccion, true, false, 0},
        {"al 13 of the user: al 12 of the library", {12, 11}, 0, 13, true, 12, CalculoReduccion, true, false, 0},
        {"al 13 of the user: al 11 without al 12", {11}, 0, 13, true, 11, CalculoReduccion, true, false, 0},
        {"no level in the library: the development", {}, 12, 12, true, 0, CalculoDirecto, true, false, 0},
        {"a level of the library stays", {13, 12}, 0, 12, true, 12, CalculoReduccion, true, false, 0},
        {"the options as they were: the returned set", {13}, 0, 12, false, 12, CalculoReduccion, false, true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int nivel = 11; nivel <= 13; ++nivel) {
            const std::string carpeta = CarpetaNivel(nivel);
            const bool tiene = std::find(c.libreria.begin(), c.libreria.end(), nivel) != c.libreria.end();
            std::vector<std::uint8_t> indice(900, 0);
            if (tiene)
                PonerI32(indice, 4 * (15 * 2 + 1), std::int32_t(sistemas.at(nivel).size() / 3));
            entorno.Escribir(carpeta + NombreIndice(nivel), indice);
            const std::string sistema = carpeta + NombreReduccion(nivel, 2, 1);
            if (tiene)
                entorno.Escribir(sistema, sistemas.at(nivel));
            else
                std::filesystem::remove(entorno.Ruta(sistema));
            // A user reduction (90 %) offers its level without the library.
            std::vector<std::uint8_t> usuario(900, 0);
            if (nivel == c.usuario)
                PonerI32(usuario, 4 * (15 * 2 + 1), 90);
            entorno.Escribir(carpeta + NombreIndiceUsuario(nivel), usuario);
            const std::string propia = carpeta + NombreReduccionUsuario(nivel, 2, 1);
            if (nivel == c.usuario)
                entorno.Escribir(propia, std::string("aab"));
            else
                std::filesystem::remove(entorno.Ruta(propia));
        }
        resultado = 1;
        nivel = c.cocido;
        cobertura = 97;
        auto e = AbrirDirecta();
        Excluir(*e->OpcFiltros, 13, 0);
        Apostar(*e, ApuestaDosUno());
        // The player takes the highest level offered.
        for (int n = 13; n >= 11; --n)
            if (Hab(*e, CalculoQuin::CajaNivel(n).c_str())) {
                e->Pulsar(CalculoQuin::CajaNivel(n));
                break;
            }
        ASSERT_EQ(e->TipoCalculo, CalculoReduccion) << "a reduction at the click";
        ASSERT_TRUE(Hab(*e, "BtCocer"));
        e->Pulsar("BtCocer");
        ASSERT_EQ(aperturas, 1);
        aperturas = 0;
        ASSERT_EQ(e->TipoQuiniela, 5) << "the returned columns open as tickets";
        e->Pulsar("BtSalir");
        ASSERT_EQ(e->TipoQuiniela, 2);
        CalculoQuin& k = K(*e);
        ASSERT_EQ(k.NumApuestasCocer, 2);
        ASSERT_EQ(k.NivelMarcado(*e), c.cocido);
        e->Pulsar("ChInmediato");
        ASSERT_EQ(e->Inmediato, 0);

        ventanas.editarFiltro = [&](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
            if (c.cambia)
                Excluir(m.Editadas(), 12, 0);
            return 1;
        };
        e->Pulsar("BtNSig");
        EXPECT_EQ(k.NivelMarcado(*e), c.marcado);
        EXPECT_EQ(e->TipoCalculo, c.tipo);
        EXPECT_EQ(Hab(*e, "BtGenerar"), c.generar);
        EXPECT_EQ(Hab(*e, "BtBoletos"), c.boletos) << "Boletos waits for Generar as well";
        EXPECT_EQ(e->NumApuestas, c.apuestas);
        EXPECT_EQ(Hab(*e, "BtCocer"), true) << "Cocer as usual";
        const bool deLibreria = std::find(c.libreria.begin(), c.libreria.end(), c.cocido) != c.libreria.end();
        if (c.cambia && !deLibreria) {
            // The returned level's box and label are out of play.
            EXPECT_FALSE(Hab(*e, CalculoQuin::CajaNivel(c.cocido).c_str()));
            EXPECT_FALSE(e->C(CalculoQuin::CajaNivel(c.cocido)).marcado);
            EXPECT_FALSE(Hab(*e, CalculoQuin::EtiquetaNivel(c.cocido).c_str()));
        }
        if (c.tipo == CalculoDirecto)
            EXPECT_EQ(Tit(*e, "GReducciones"), "                     D  I  R  E  C  T  O                   ");
        EXPECT_EQ(aperturas, 0);
    }
}

// ------------------------------------------------------------ what is saved

// Every set the calculation shows as the bet of a Directa the table prices
// (filtered, imported, returned by the search) is offered to GuardaR, in the
// editor and in its tickets view, is saved as it shows and reads back so;
// Guardar, which saves the Directa of the marks, says so first.
TEST_F(Cocer, EverySetShownAsTheBetIsSavedAsItShows)
{
    PonerPruebaConexion([] { return false; });
    struct Caso {
        const char* nombre;
        std::function<void(NucleoCubrirQuin&)> hacer;
        int columnas; // of the set on show
        int directa;  // of the Directa of the marks
    };
    const Caso casos[] = {
        {"filtered", [](NucleoCubrirQuin& e) { Excluir(*e.OpcFiltros, 13, 0), Apostar(e, ApuestaDosUno()); }, 10, 12},
        {"imported",
         [this](NucleoCubrirQuin& e) {
             Archivo("tres.txt", "11111111111111\r\nXX111111111111\r\n21X11111111111\r\n");
             e.Pulsar("BtCocer");
             Pleno(e);
         },
         3, 12},
        // Lines alike: the grid is a single column, which stays the file's
        // two bets (it went to covering errors, 29 bets over a set of two).
        {"imported on a single column",
         [this](NucleoCubrirQuin& e) {
             Archivo("dos.txt", "11111111111111\r\n11111111111111\r\n");
             e.Pulsar("BtCocer");
             Pleno(e);
         },
         2, 1},
        {"cooked", [this](NucleoCubrirQuin& e) { resultado = 1, Apostar(e, ApuestaDosUno()), e.Pulsar("BtCocer"); },
         2, 12},
        {"filtered and cooked",
         [this](NucleoCubrirQuin& e) {
             resultado = 1;
             Excluir(*e.OpcFiltros, 13, 0);
             Apostar(e, ApuestaDosUno());
             e.Pulsar("BtCocer");
         },
         2, 12},
    };
    // Columns the marks of the Directa play.
    devueltas = {"bbaaaaaaaaaaaa", "acbaaaaaaaaaaa"};
    int sistemas = 0, directas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        resultado = 2;
        auto e = AbrirDirecta();
        c.hacer(*e);
        ASSERT_EQ(e->QuinielaMD->CalcularApuestasMD(), c.directa) << "a Directa the table prices";
        if (e->TipoQuiniela == 2) {
            ASSERT_EQ(e->NumApuestas, c.columnas);
            EXPECT_TRUE(Hab(*e, "BGuardaR")) << "the set on show can be saved";
            e->Pulsar("BtBoletos");
        }
        // The tickets view of the set.
        ASSERT_EQ(e->TipoQuiniela, 5);
        ASSERT_EQ(Tit(*e, "BtGuardar"), "GuardaR");
        ASSERT_TRUE(Hab(*e, "BtGuardar"));
        const std::string mostradas(e->ConjuntoMostrado()->Fila(1), std::size_t(c.columnas) * MTApuestas::kAncho);
        mensajes.mensajes.clear();
        e->Pulsar("BtGuardar");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
        TQuinielaRM q(15, 7, std::uint16_t(++sistemas));
        ASSERT_EQ(q.UltimoError(), "");
        ASSERT_EQ(q.NumApuestas(), c.columnas);
        EXPECT_EQ(std::string(q.Apuestas().Fila(1), mostradas.size()), mostradas) << "the columns shown";

        // Back in the Directa: Guardar asks before it saves another set than
        // the one on show; No saves nothing.
        e->Pulsar("BtSalir");
        ASSERT_EQ(e->TipoQuiniela, 2);
        ASSERT_TRUE(Hab(*e, "BtGuardar"));
        mensajes.respuesta = false;
        mensajes.mensajes.clear();
        e->Pulsar("BtGuardar");
        ASSERT_EQ(mensajes.mensajes.size(), 1u);
        EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Pregunta);
        EXPECT_EQ(mensajes.mensajes[0].texto,
                  "Guardar guarda la Quiniela Multiple Directa de " + std::to_string(c.directa) +
                      " apuestas, no las " + std::to_string(c.columnas) +
                      " apuestas que se muestran, que se guardan con GuardaR. Guardar la Multiple Directa?");
        EXPECT_FALSE(entorno.Existe("Dat/T15/Qu1507D0" + std::to_string(directas + 1) + ".prq"));
        mensajes.respuesta = true;
        e->Pulsar("BtGuardar");
        EXPECT_TRUE(entorno.Existe("Dat/T15/Qu1507D0" + std::to_string(++directas) + ".prq"));
    }
    PonerPruebaConexion(nullptr);
}

// A filter that leaves no column: GuardaR and Cocer are off or say why, and
// nothing is written or searched (GuardaR wrote a system of no column, which
// scrutiny read as the 15 hits of its forecast). Over the Directa and over a
// reduction whose level is chosen (GuardaR stays on there).
TEST_F(Cocer, AFilterThatLeavesNoColumnIsNeitherSavedNorCooked)
{
    for (const bool reduccion : {false, true}) {
        SCOPED_TRACE(reduccion ? "a reduction" : "the Directa");
        if (reduccion)
            Biblioteca();
        auto e = AbrirDirecta();
        Apostar(*e, ApuestaDosUno());
        if (reduccion)
            e->Pulsar("CReducc13");
        ASSERT_EQ(e->TipoCalculo, reduccion ? CalculoReduccion : CalculoDirecto);
        ventanas.editarFiltro = [](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
            for (int unos = 11; unos <= 14; ++unos)
                Excluir(m.Editadas(), unos, 0);
            return 1;
        };
        e->Pulsar("BtNSig");
        ASSERT_EQ(e->NumApuestas, 0);
        ASSERT_TRUE(e->ApuestasFiltradas);
        int pulsados = 0;
        for (const char* boton : {"BGuardaR", "BtCocer"}) {
            SCOPED_TRACE(boton);
            mensajes.mensajes.clear();
            if (!Hab(*e, boton))
                continue;
            ++pulsados;
            const bool generar = Hab(*e, "BtGenerar"), boletos = Hab(*e, "BtBoletos");
            e->Pulsar(boton);
            if (std::string(boton) == "BtCocer") {
                // The bet stays as up to date as it was (GuardaR generates
                // first what is behind).
                EXPECT_EQ(Hab(*e, "BtGenerar"), generar);
                EXPECT_EQ(Hab(*e, "BtBoletos"), boletos);
            }
            ASSERT_EQ(mensajes.mensajes.size(), 1u);
            EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Error);
            EXPECT_EQ(mensajes.mensajes[0].texto, std::string(boton) == "BGuardaR" ? "No hay columnas que guardar.."
                                                                                  : "No hay columnas que cocer..");
        }
        EXPECT_GT(pulsados, 0);
        EXPECT_FALSE(entorno.Existe("Dat/T15/Qu1507M01.prq"));
        EXPECT_EQ(e->QuinielaGuardada, 0);
        EXPECT_EQ(aperturas, 0) << "no search over no column";
        EXPECT_EQ(e->NumApuestas, 0);
        EXPECT_EQ(e->TipoQuiniela, 2);
    }
}

} // namespace
} // namespace brovena::prueba
