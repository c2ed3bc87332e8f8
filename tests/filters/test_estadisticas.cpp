// Statistics of past winning quinielas on hand-laid results bases and on the
// real results of the demo data, against a count made here from the raw files.
#include "filters/EstadisticasQuinielas.h"
#include "filters/FixturaResultados.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using brovena::prueba::ConEntorno;

namespace {

using Jornada = brovena::prueba::JornadaResultados;
auto Base(const std::vector<Jornada>& j) { return brovena::prueba::BaseResultados(j); }
std::string Carpeta(int s) { return brovena::prueba::RutaBaseResultados(s); }

} // namespace

class Estadisticas : public ConEntorno {};

TEST_F(Estadisticas, CountsTheKnownMatchdaysOfTheChosenType)
{
    // Five matchdays go in and three are counted: the ones with an 'n' or a NUL among their signs
    // are skipped whole, not counted in part.
    entorno.Escribir(Carpeta(20), Base({
                                      {true, "11X2221XX111X2"},
                                      {false, "11111111111111"},
                                      {true, "1X21X2nX21X21X"}, // a result still unknown
                                      {true, "01111111111111"}, // NUL in match 1
                                      {true, "1X21X21X21X21X"},
                                  }));
    EstadisticasQuinielas e(20);
    e.CalcularEstadisticas();
    EXPECT_EQ(e.TotalQuinielas, 3);
    // The first column has 6 ones, 4 X and 4 twos, hence 8 variants and the drawing 6-4-4. The
    // counters are indexed by value first and sign second, with 0 for ones, 1 for X and 2 for
    // twos.
    EXPECT_EQ(e.EstNumSignos[6][0], 1);
    EXPECT_EQ(e.EstNumSignos[14][0], 1);
    EXPECT_EQ(e.EstNumSignos[0][1], 1);
    EXPECT_EQ(e.EstNumSignos[5][1], 1);
    EXPECT_EQ(e.EstNumVariant[8], 1);
    EXPECT_EQ(e.EstNumVariant[0], 1);
    EXPECT_EQ(e.EstDibujo[6][4][4], 1);
    EXPECT_EQ(e.EstDibujo[14][0][0], 1);
    EXPECT_EQ(e.EstMaxSignoSeg[14][0], 1);
    EXPECT_EQ(e.EstMaxSignoSeg[0][1], 1);
    // A sign that does not appear has shortest and longest run 0, so the column of fourteen ones
    // is counted here under 0 twos.
    EXPECT_EQ(e.EstMinSignoSeg[0][2], 1);
    EXPECT_EQ(e.EstMaxVariantSeg[4], 1);
    // The variants of the first column form the runs X222, XX and X2, of lengths 4, 2 and 2.
    EXPECT_EQ(e.EstMinVariantSeg[2], 1);
    EXPECT_EQ(e.EstMinVariantSeg[1], 1); // the alternating one ends with a lone X
    EXPECT_EQ(e.EstInterrup[7], 1);
    EXPECT_EQ(e.EstInterrup[13], 1);
    // The best stretch is 4 although no sign repeats more than three times in a row. The running
    // length restarts only when it beats the best so far: XX reaches 2, does not beat 3, and the
    // following 111 carries it on to 4.
    EXPECT_EQ(e.EstInterrupSeg[4], 1);
    EXPECT_EQ(e.EstInterrupSeg[14], 1);
    EXPECT_EQ(e.EstInterrupSeg[1], 1);
    // A figure code is count, number of runs and product of the runs written side by side. The
    // ones run 2, 1, 3, which gives 6, 3 and 6. Figure types are 0 for variants, 1 for ones, 2 for
    // twos and 3 for X.
    EXPECT_EQ(e.EstFigura[1][636], 1);
    EXPECT_EQ(e.EstFigura[3][432], 1);
    EXPECT_EQ(e.EstFigura[2][423], 1);
    EXPECT_EQ(e.EstFigura[0][8316], 1);
    EXPECT_EQ(e.EstFigura[1][14114], 1);
    EXPECT_EQ(e.EstFigura[2][1], 1) << "no 2 at all: code 1";

    // A change of type shows only after the next calculation, which starts the counters again: the
    // column of fourteen ones is mixed and drops back to 0 here.
    e.PonerTipo(EstadisticasQuinielas::Tipo::Liga);
    e.CalcularEstadisticas();
    EXPECT_EQ(e.TotalQuinielas, 2);
    EXPECT_EQ(e.EstNumSignos[14][0], 0);
    e.PonerTipo(EstadisticasQuinielas::Tipo::Mixta);
    e.CalcularEstadisticas();
    EXPECT_EQ(e.TotalQuinielas, 1);
    EXPECT_EQ(e.EstNumSignos[14][0], 1);
    // Only one season exists, so the list offers no earlier ones beyond "0".
    EXPECT_EQ(e.OpcionesNumTemporadas(), std::vector<std::string>{"0"});
}

TEST_F(Estadisticas, CountersHoldMoreQuinielasThanAByte)
{
    // Each base stays at 80 because its own count is a single byte. Only the sum over four
    // seasons, 320, goes past 255.
    for (int s = 1; s <= 4; ++s)
        entorno.Escribir(Carpeta(s), Base(std::vector<Jornada>(80, {true, "1X21X21X21X21X"})));
    EstadisticasQuinielas e(4);
    e.CalcularEstadisticas();
    EXPECT_EQ(e.TotalQuinielas, 320);
    EXPECT_EQ(e.EstDibujo[5][5][4], 320);
    EXPECT_EQ(e.EstFigura[1][551], 320);
}

TEST_F(Estadisticas, SeasonListAndTheLastSeasons)
{
    // Odd seasons hold fourteen ones and even seasons fourteen twos, so the counter of fourteen
    // ones tells how many odd seasons were read.
    for (int s = 5; s <= 11; ++s)
        entorno.Escribir(Carpeta(s), Base({{true, std::string(14, s % 2 ? '1' : '2')}}));
    brovena::CrearCarpetas(entorno.Ruta("Dat/T12")); // no results base
    brovena::CrearCarpetas(entorno.Ruta("Dat/Tx1"));
    EstadisticasQuinielas e(9);
    e.CalcularEstadisticas();
    ASSERT_EQ(e.NumTemporadas, 6);
    // The list is read from index 1. It runs down from the season before the chosen one, wraps to
    // the highest, and leaves out the chosen season 9 itself.
    const std::vector<int> orden(e.Temporadas + 1, e.Temporadas + 7);
    EXPECT_EQ(orden, (std::vector<int>{8, 7, 6, 5, 11, 10}));
    EXPECT_EQ(e.TotalQuinielas, 7);
    EXPECT_EQ(e.OpcionesNumTemporadas().size(), 7u);

    // The chosen season is counted besides the n others, so total is n + 1. For n = 5 the seasons
    // are 9, 8, 7, 6, 5 and 11, four of them odd.
    struct Caso {
        int n, total, unos;
    };
    // season 9 (ones), then 8 (twos), 7 (ones), ...; past 5 come 11 and 10
    for (const Caso& c : {Caso{0, 1, 1}, Caso{1, 2, 1}, Caso{2, 3, 2}, Caso{5, 6, 4}, Caso{6, 7, 4}}) {
        SCOPED_TRACE(c.n);
        e.PonerNUltimas(c.n);
        e.CalcularEstadisticas();
        EXPECT_EQ(e.TotalQuinielas, c.total);
        EXPECT_EQ(e.EstNumSignos[14][0], c.unos);
        EXPECT_EQ(e.NumTemporadas, 6) << "the list is built once";
    }
}

TEST_F(Estadisticas, NoResultsAndTheHintsOfTheCountButtons)
{
    EstadisticasQuinielas vacia(3);
    vacia.CalcularEstadisticas();
    EXPECT_EQ(vacia.TotalQuinielas, 0);
    EXPECT_EQ(vacia.OpcionesNumTemporadas(), std::vector<std::string>{"0"});
    TFiltrOpc o;
    // With no quinielas at all the percentage is still 0%, not a division by zero.
    EXPECT_EQ(vacia.PistaCantidad(8, 5, o), "0%");

    // 37 of 120 quinielas with five ones, over two seasons: 30%, not 31%.
    for (int s : {3, 4}) {
        std::vector<Jornada> j;
        for (int i = 0; i < 60; ++i)
            j.push_back({true, s == 3 && i < 37 ? "11111XXXXX2222" : "1111XXXXX22222"});
        entorno.Escribir(Carpeta(s), Base(j));
    }
    EstadisticasQuinielas e(3);
    e.CalcularEstadisticas();
    ASSERT_EQ(e.TotalQuinielas, 120);
    // The percentages are cut, not rounded: 37 of 120 is 30.8% and 83 of 120 is 69.2%.
    EXPECT_EQ(e.PistaCantidad(7, 5, o), "1 : 30%\nX : 100%\n2 : 69%");
    o.DeSeleccionarNumSignos(5, 1);
    EXPECT_EQ(e.PistaCantidad(9, 5, o), "1 : 30%\n2 : 69%");
    // Nine variants mean five ones, so this is the same group of 37 quinielas.
    EXPECT_EQ(e.PistaCantidad(10, 9, o), "30%");
    o.DeSeleccionarNumSignos(5, 0);
    o.DeSeleccionarNumSignos(5, 2);
    // Once the count is excluded for the three signs, no line of the hint is left.
    EXPECT_EQ(e.PistaCantidad(7, 5, o), "");
}

TEST(EstadisticasReales, AgreeWithACountOfTheRawResultsBases)
{
    const std::string programa = BROVENA_PROGRAM_DIR;
    std::vector<std::string> temporadas;
    for (const auto& c : brovena::ListarCarpetas(programa + "/Dat"))
        if (c.size() == 3 && c[0] == 'T' && brovena::ExisteArchivo(programa + "/Dat/" + c + "/BDQui" + c.substr(1) + ".prq"))
            temporadas.push_back(c.substr(1));
    ASSERT_GE(temporadas.size(), 2u) << "no demo data in " << programa;

    // The count: every matchday with fourteen known results, straight from the bytes.
    int total = 0, liga = 0;
    std::map<int, int> unos, interrupciones, figurasX;
    for (const auto& ss : temporadas) {
        std::vector<std::uint8_t> d;
        ASSERT_TRUE(brovena::LeerArchivo(programa + "/Dat/T" + ss + "/BDQui" + ss + ".prq", d));
        for (int j = 0; j < d[0]; ++j) {
            // A record is 17 bytes: the type, fourteen signs and two more bytes. The leading 1
            // skips the count at the start of the base.
            const std::uint8_t* r = &d[1 + 17 * std::size_t(j)];
            const std::string s(reinterpret_cast<const char*>(r + 1), 14);
            if (s.find_first_not_of("abc") != std::string::npos)
                continue;
            ++total;
            liga += r[0] != 0;
            int n1 = 0, cambios = 0;
            for (int m = 0; m < 14; ++m) {
                n1 += s[std::size_t(m)] == 'a';
                cambios += m > 0 && s[std::size_t(m)] != s[std::size_t(m - 1)];
            }
            ++unos[n1];
            ++interrupciones[cambios];
            // figure of the X: count, runs and product of the runs, written out
            int cuenta = 0, rachas = 0, producto = 1, racha = 0;
            // The loop goes one step past the last match so that a run ending there is closed too.
            // The test m < 14 comes first and keeps that step from reading a sign.
            for (int m = 0; m <= 14; ++m) {
                if (m < 14 && s[std::size_t(m)] == 'b') {
                    ++racha;
                } else if (racha) {
                    cuenta += racha;
                    ++rachas;
                    producto *= racha;
                    racha = 0;
                }
            }
            // Without any X the parts are 0, 0 and 1, and "001" converts to 1.
            ++figurasX[std::stoi(std::to_string(cuenta) + std::to_string(rachas) + std::to_string(producto))];
        }
    }
    // Keeps the comparison from passing on hardly any data.
    ASSERT_GT(total, 300);

    // Must come before the statistics are calculated, since they are given only a season number
    // and no path.
    brovena::PonerDirAplicacion(programa);
    EstadisticasQuinielas e(std::uint16_t(std::stoi(temporadas.back())));
    e.CalcularEstadisticas();
    EXPECT_EQ(e.NumTemporadas, temporadas.size() - 1);
    EXPECT_EQ(e.TotalQuinielas, total);
    // A count never seen is missing from the map, and indexing it yields 0, so the empty counters
    // are checked as well.
    for (int c = 0; c <= 14; ++c) {
        EXPECT_EQ(e.EstNumSignos[c][0], unos[c]) << c;
        EXPECT_EQ(e.EstInterrup[c], interrupciones[c]) << c;
    }
    for (const auto& [codigo, n] : figurasX)
        EXPECT_EQ(e.EstFigura[3][codigo], n) << codigo;
    e.PonerTipo(EstadisticasQuinielas::Tipo::Liga);
    e.CalcularEstadisticas();
    EXPECT_EQ(e.TotalQuinielas, liga);
    e.PonerTipo(EstadisticasQuinielas::Tipo::Mixta);
    e.CalcularEstadisticas();
    EXPECT_EQ(e.TotalQuinielas, total - liga);
}
