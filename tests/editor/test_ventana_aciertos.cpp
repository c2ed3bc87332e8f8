// The hits every bet type of both games reads in the scrutiny window, against
// results its columns leave out: "ACIERTOS :", the frame of the count and the
// categories the window shows read the best column the bet plays, never the
// multiple drawn in column 1; the Quiniela's season report gives each bet the
// same number.
#include "FixturasGuardadas.h"
#include "FixturasQuiniGol.h"

#include "editor/common/VentanaEditor.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "model/Clasebdquinielas.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigolr.h"
#include "scrutiny/Guardadas.h"
#include "scrutiny/Informe.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace brovena;
using namespace brovena::prueba;

namespace {

constexpr QRgb kAgua = 0x00FFFF;

std::string Texto(QWidget& w, const char* control)
{
    auto* l = qobject_cast<QLabel*>(w.findChild<QWidget*>(QString::fromLatin1(control)));
    return l ? l->text().toStdString() : "(no label)";
}

QRgb Marco(QWidget& w)
{
    auto* f = qobject_cast<TForma*>(w.findChild<QWidget*>(QStringLiteral("Shape1")));
    return f ? f->pincel.rgb() & 0xFFFFFF : 0;
}

// The counts row of the prize grid, best category first ("" where empty).
std::vector<std::string> Categorias(QWidget& w)
{
    std::vector<std::string> r;
    if (auto* g = w.findChild<QTableWidget*>(QStringLiteral("StringPrem")))
        for (int k = 0; k < g->columnCount(); ++k)
            r.push_back(g->item(1, k) ? g->item(1, k)->text().toStdString() : "");
    return r;
}

// The hits of the best category counted (15 first), 0 when none is.
int MejorCategoria(const std::vector<std::string>& cuentas, int primera)
{
    for (std::size_t k = 0; k < cuentas.size(); ++k)
        if (!cuentas[k].empty() && cuentas[k] != "0")
            return primera - int(k);
    return 0;
}

// ------------------------------------------------------------ the Quiniela

class AciertosQuiniela : public ConVentanasGuardadas {
protected:
    AciertosQuiniela() { entorno.CopiarTablas({"PremiosMD.prq", "PronosticosMR.prq"}); }
    // The results of matchday 7: 14 signs and the Pleno al 15 classes.
    static void Resultados(const std::string& signos, char local, char foraneo)
    {
        TBDQuinielas bd(15);
        bd.PonerJornada(7);
        std::uint8_t r[17] = {};
        for (int m = 1; m <= 14; ++m) {
            const char s = signos[std::size_t(m - 1)];
            r[m] = s == '1' ? 'a' : s == 'X' ? 'b' : 'c';
        }
        r[15] = std::uint8_t(local);
        r[16] = std::uint8_t(foraneo);
        ASSERT_TRUE(bd.PonerResultados(r)) << bd.UltimoError();
    }
    // A system of these columns (14 signs each), the signs they use marked, Pleno 1 - 2.
    static void Sistema(const std::vector<std::string>& filas)
    {
        MTApuestas columnas(int(filas.size()));
        TQuinielaRM::TablaSignosRM tabla{};
        for (std::size_t f = 0; f < filas.size(); ++f)
            for (int m = 1; m <= 14; ++m) {
                const int s = filas[f][std::size_t(m - 1)] == '1' ? 1 : filas[f][std::size_t(m - 1)] == 'X' ? 2 : 3;
                columnas.PonerSigno(int(f) + 1, char(m), char('a' + s - 1));
                tabla[m][s] = 1;
            }
        tabla[15][1] = tabla[16][2] = 1;
        TQuinielaRM q(15, 7, columnas);
        q.PonerNumApuestas(int(filas.size()));
        q.PonerTablaSignos(tabla);
        ASSERT_TRUE(q.GuardarQuinielaRM());
    }
    // Signs of matches 1 to 4 that no column of the first official system
    // (four triples, nine columns) plays.
    static std::string FueraDeLaReducida()
    {
        TQuinielaMR r(15, 7);
        r.CargarPronosticosMR();
        const auto& s = TQuinielaMR::kSistemas[0];
        std::set<std::string> jugadas;
        for (int c = s.primera_columna; c < s.primera_columna + s.columnas; ++c)
            jugadas.insert(r.ColumnaPronosticos(std::int16_t(c)).substr(11, 4));
        for (const char* x : {"1", "X", "2"})
            for (const char* y : {"1", "X", "2"})
                for (const char* z : {"1", "X", "2"})
                    for (const char* v : {"1", "X", "2"})
                        if (!jugadas.count(std::string(x) + y + z + v))
                            return std::string(x) + y + z + v;
        return "";
    }
    void Limpiar() const
    {
        for (const auto& f : std::filesystem::directory_iterator(entorno.Ruta("Dat/T15")))
            if (f.path().filename().string().rfind("Qu1507", 0) == 0 && f.path().filename().string().size() == 13)
                std::filesystem::remove(f.path());
    }
};

TEST_F(AciertosQuiniela, EveryTypeReadsTheBestColumnItPlays)
{
    const std::string fuera = FueraDeLaReducida();
    ASSERT_EQ(fuera.size(), 4u) << "no PronosticosMR.prq in the program folder";
    const std::string unos(14, '1');
    struct Caso {
        const char* que;
        std::function<void()> guardar;
        std::string signos;
        char local, foraneo;
        int aciertos; // what every place reads
    } const casos[] = {
        // Column 1 of a Sencilla is a column of its own: all ones and the Pleno 1 - M
        // (its categories are not on the prize grid).
        {"Sencilla", [&] { GuardarTipo('S'); }, unos, '1', '3', 15},
        // A Directa plays every column of its multiple: 1, 2, X in its doubles and triple.
        {"Directa", [&] { GuardarTipo('D'); }, "12X" + unos.substr(3), '0', '2', 15},
        // Four triples reduced to nine columns, none of which holds matches 1-4.
        {"Reducida", [&] { GuardarTipo('R'); }, fuera + std::string(10, '2'), '2', '2', 13},
        // Three conditioned triples with one or two variants: three Xs are no column.
        {"Condicionada", [&] { GuardarTipo('C'); }, std::string(14, 'X'), '3', '0', 13},
        // Every result is in some column of the system, twelve at most in one.
        {"system of 12",
         [&] { Sistema({"111111111111XX", "XX111111111111", "22X2X2X2X2X2X1"}); }, unos, '1', '2', 12},
        // The best column has nine: no prize, however many its signs hold.
        {"system of 9", [&] { Sistema({"111111111XXXXX", "XXXXX111111111"}); }, unos, '1', '2', 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Limpiar();
        c.guardar();
        ASSERT_FALSE(HasFatalFailure());
        Resultados(c.signos, c.local, c.foraneo);
        auto w = Abrir(NucleoCubrirQuin::ModoEscrutinio);
        EXPECT_EQ(Texto(*w, "LECostAcrt"), std::to_string(c.aciertos));
        EXPECT_EQ(Marco(*w), c.aciertos > 9 ? kAgua : 0xFFFFFFu) << "the frame of the count";
        // The categories of a multiple, counted as the results came in, agree with it.
        if (&c != casos)
            EXPECT_EQ(MejorCategoria(Categorias(*w), 15), c.aciertos > 9 ? c.aciertos : 0);
        w.reset();
        const ResultadoInforme informe = GenerarInformeTemporada(15);
        ASSERT_EQ(informe.registros.size(), 1u);
        EXPECT_EQ(informe.registros[0].Aciertos, c.aciertos) << "the season report";
    }
}

// A system of no column, as GuardaR wrote when the filters left none: the
// grid shows the marks it was made of, and it plays none of them. Scrutiny
// reads no hit, frames nothing and offers no prize, the season report gives it
// no bet and no hit, and the view offers nothing to print, dictate or write
// out (it read the forecast of the grid as 15 with the trophy on).
TEST_F(AciertosQuiniela, ASystemOfNoColumnHitsNothingAndOffersNothing)
{
    TQuinielaRM::TablaSignosRM tabla{};
    for (int m = 1; m <= 14; ++m)
        for (int s = 1; s <= (m <= 10 ? 1 : 3); ++s)
            tabla[m][s] = 1;
    tabla[15][1] = tabla[16][2] = 1;
    TQuinielaRM q(15, 7, MTApuestas(0));
    q.PonerNumApuestas(0);
    q.PonerTablaSignos(tabla);
    ASSERT_TRUE(q.GuardarQuinielaRM());
    Resultados(std::string(14, '1'), '1', '2');

    auto w = Abrir(NucleoCubrirQuin::ModoEscrutinio);
    ASSERT_EQ(w->Nucleo().TipoQuiniela, 5);
    EXPECT_EQ(Texto(*w, "LECostAcrt"), "0");
    EXPECT_EQ(Marco(*w), 0xFFFFFFu) << "the frame of the count";
    EXPECT_EQ(MejorCategoria(Categorias(*w), 15), 0);
    for (const char* m : {"BtPremios", "BtImpresion", "BtPlay"})
        EXPECT_FALSE(w->Nucleo().C(m).habilitado) << m;
    w.reset();
    const ResultadoInforme informe = GenerarInformeTemporada(15);
    ASSERT_EQ(informe.registros.size(), 1u);
    EXPECT_EQ(informe.registros[0].NApuestas, 0);
    EXPECT_EQ(informe.registros[0].Aciertos, 0) << "the season report";

    w = Abrir(NucleoCubrirQuin::ModoVer);
    ASSERT_EQ(w->Nucleo().TipoQuiniela, 5);
    EXPECT_EQ(w->Nucleo().Signo(1, 11).NumeroResultados(), 3) << "the marks it was made of";
    PulsarRetenidos(*w, {"BtImpresion", "BtOnLine", "BtPlay"}, QPoint(7, 7), [&](const char* m) {
        EXPECT_EQ(trabajos, std::vector<std::string>{}) << "a click on " << m;
        EXPECT_FALSE(std::filesystem::exists(RutaExportacion())) << "a click on " << m;
    });
    EXPECT_FALSE(w->Nucleo().C("BtPlay").habilitado);
}

// ------------------------------------------------------------ the Quinigol

class AciertosQuiniGol : public ConEditorQG {
public:
    using ConEditorQG::Multiple;

protected:
    ~AciertosQuiniGol() override { QuitarGanchoAplicacion(); }
    // The results of matchday 7, slots 1 to 12.
    static void Resultados(const std::string& doce)
    {
        char pares[14] = {'n', 'n'};
        for (int i = 0; i < 12; ++i)
            pares[2 + i] = doce[std::size_t(i)];
        ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    }
    // The matches right of the best bet of saved reduced bet 1, bet by bet.
    static int MejorDeLaLista(const std::string& doce)
    {
        TQuiniGolR r(15, 7);
        r.PonerNumFichero(1);
        EXPECT_TRUE(r.CargarQuiniGolR());
        int mejor = -1;
        for (std::int32_t i = 1; r.ApuestasQG() && i <= r.GetApuestas(); ++i) {
            int bien = 0;
            for (short m = 1; m <= 6; ++m)
                bien += r.ApuestasQG()->GetSigno(i, short(2 * m - 1)) == doce[std::size_t(2 * m - 2)] &&
                        r.ApuestasQG()->GetSigno(i, short(2 * m)) == doce[std::size_t(2 * m - 1)];
            mejor = std::max(mejor, bien);
        }
        return mejor;
    }
    void Limpiar() const
    {
        for (const auto& f : std::filesystem::directory_iterator(entorno.Ruta("Dat/T15")))
            if (f.path().filename().string().rfind("QuG1507", 0) == 0 && f.path().filename().string().size() == 14)
                std::filesystem::remove(f.path());
    }
};

TEST_F(AciertosQuiniGol, EveryTypeReadsTheBestBetItPlays)
{
    struct Caso {
        const char* que;
        std::function<void(AciertosQuiniGol&)> guardar;
        std::string resultados;
        int aciertos;
        bool lista; // a saved list: its best bet is counted here too
    } const casos[] = {
        {"simple", [](AciertosQuiniGol&) { GuardarSencilla({"001122330110"}); }, "001122330100", 5, false},
        // Goals 0 and 1 of both sides of match 1 and of the home side of match 2.
        {"multiple",
         [](AciertosQuiniGol& f) {
             auto e = f.Multiple({{1, "01"}, {2, "01"}, {3, "01"}});
             e->Pulsar("BtGuardar");
         },
         "111000000000", 6, false},
        // Its AL 5 list keeps 0-0 0-0 and 0-1 1-0 of the eight bets: 1-1 1-0 is none.
        {"AL 5",
         [](AciertosQuiniGol& f) {
             auto e = f.Multiple({{1, "01"}, {2, "01"}, {3, "01"}});
             e->Pulsar("BtAl5");
             e->Pulsar("BtGRedcAl");
             e->Pulsar("BtGuardar");
         },
         "111000000000", 5, true},
        // A direct list of 0-0 and 1-1 in matches 1 and 2: 0-1 in both is in
        // the multiple's goals and in no bet; the other matches all wrong.
        {"direct list",
         [](AciertosQuiniGol& f) {
             auto e = f.Multiple({{1, "01"}, {2, "01"}, {3, "01"}, {4, "01"}});
             for (int m = 1; m <= 2; ++m)
                 for (char r : {'B', 'E'})
                     e->CRA1Click(r - 'A', m);
             e->Pulsar("BtGenerar");
             e->Pulsar("BtGuardar");
         },
         "010111111111", 0, true},
    };
    entorno.Escribir("Dat/T15/PreTQG15J07.xml", std::string("<Premios/>"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Limpiar();
        c.guardar(*this);
        ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.mensajes.front().texto;
        Resultados(c.resultados);
        if (c.lista)
            ASSERT_EQ(MejorDeLaLista(c.resultados), c.aciertos);
        auto w = AbrirGuardadas<TFCubrirQuiniG>(NucleoCubrirQuiniG::ModoEscrutinio);
        EXPECT_EQ(Texto(*w, "LECostAcrt"), std::to_string(c.aciertos));
        EXPECT_EQ(Marco(*w), c.aciertos > 1 ? kAgua : 0xFFFFFFu) << "the frame of the count";
        QWidget* calcular = w->Control("BtGuardar");
        const bool hay = calcular->isVisibleTo(w.get());
        // Calcular (and with it the winnings' count) is there for the bets that win.
        EXPECT_EQ(hay && calcular->isEnabled(), hay && c.aciertos > 1);
        if (hay && calcular->isEnabled()) {
            QTest::mouseClick(calcular, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
            EXPECT_EQ(MejorCategoria(Categorias(*w), 6), c.aciertos);
        }
    }
}

} // namespace
