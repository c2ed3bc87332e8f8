// The library built from its files: a file that is not what it should be,
// a source the record names and the files lack, or a cell larger than the
// table of bounds ships stops the build, naming the file and the cell; a
// search writes back the lines it did not touch as they were.
#include <gtest/gtest.h>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Fuentes.h"
#include "FuentesPrueba.h"
#include "Lineas.h"
#include "platform/Archivos.h"
#include "support/Entorno.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace brovena;
using namespace brovena::reducciones;
namespace fs = std::filesystem;

namespace {

std::string Texto(const std::string& ruta)
{
    std::vector<std::uint8_t> b;
    LeerArchivo(ruta, b);
    return std::string(b.begin(), b.end());
}

// The text without the first line that starts so.
std::string SinLinea(const std::string& texto, const std::string& comienzo)
{
    const std::size_t p = texto.find("\n" + comienzo);
    EXPECT_NE(p, std::string::npos) << comienzo;
    if (p == std::string::npos)
        return texto;
    return texto.substr(0, p + 1) + texto.substr(texto.find('\n', p + 1) + 1);
}

// The build's tool over a folder of sources, as the build runs it: its exit
// code and what it said.
std::pair<int, std::string> Construccion(const std::string& dir, const std::string& programa)
{
    auto p = prueba::GenerarReducciones({programa, dir + "/bases", dir + "/matrices.txt"}, dir + "/../salida.txt",
                                        dir + "/../errores.txt");
    const int codigo = p.Fin(120);
    return {codigo, p.Errores()};
}

} // namespace

// Every source the library is made with, taken from a copy of the shipped
// ones: removed (a base, each text file, one line, a code of columns, the
// matrix code of 11 triples) or replaced by one that makes its cell larger,
// it stops the build's tool before anything is written, naming the file and
// the cell, where the whole copy builds.
TEST(Fuentes, AMissingSourceOrALargerCellStopsTheBuildNamingTheFileAndTheCell)
{
    const prueba::EntornoTemporal entorno;
    const std::string dir = entorno.Ruta("fuentes"), programa = entorno.Ruta("programa");
    const fs::path enviadas = fs::path(BROVENA_SOURCE_DIR) / "tools" / "reducciones";
    fs::create_directories(dir);
    for (const char* x : {"bases", "columnas", "matrices.txt", "particiones.txt", "amalgamas.txt", "cotas.tsv", kRegistro})
        fs::copy(enviadas / x, fs::path(dir) / x, fs::copy_options::recursive);
    const std::string matrices = Texto(dir + "/matrices.txt"), particiones = Texto(dir + "/particiones.txt"),
                      registro = Texto(dir + "/" + kRegistro);

    auto quitar = [&](const std::string& archivo) { return [&, archivo] { fs::remove(dir + "/" + archivo); }; };
    auto poner = [&](const std::string& archivo, const std::string& texto) {
        return [&, archivo, texto] { ASSERT_TRUE(GuardarArchivo(dir + "/" + archivo, texto)); };
    };
    // Every column of 3 triples: a system that covers, larger than the base.
    std::string completo;
    for (int k = 0; k < 27; ++k)
        completo += {char('a' + k / 9), char('a' + k / 3 % 3), char('a' + k % 3)};
    struct Caso {
        std::string que;
        std::function<void()> danar;
        std::vector<std::string> dice;
        std::string nodice;
    };
    const Caso casos[] = {
        {"a base", quitar("bases/Base1D0T3.prq"), {"bases/Base1D0T3.prq: missing: the system of D0T3 al 13"}},
        // Without the record a partitioned sum split over it stopped the build, naming the sum.
        {"a base a sum splits", quitar("bases/Base1D0T6.prq"), {"bases/Base1D0T6.prq: missing: the system of D0T6 al 13"},
         "the partitioned sum of D0T6 al 13 for"},
        {"particiones.txt", quitar("particiones.txt"),
         {"particiones.txt: missing: the library is made with its lines",
          "particiones.txt: missing the partitioned sum of D2T11 al 11"}},
        {"amalgamas.txt", quitar("amalgamas.txt"), {"amalgamas.txt: missing the amalgamated sum of D2T8 al 11"}},
        {"a line of particiones.txt", poner("particiones.txt", SinLinea(particiones, "3 2 11 : 0 11 2 :")),
         {"particiones.txt: missing the partitioned sum of D2T11 al 11"}},
        {"a code of columnas/", quitar("columnas/Col2D10T1.bin"),
         {"columnas/Col2D10T1.bin: missing: the code of D10T1 al 12"}},
        {"the matrix code of 11 triples", poner("matrices.txt", SinLinea(matrices, "1 0 11 0 5 :")),
         {"matrices.txt: missing the matrix code of D0T11 al 13"}},
        {"a base that makes its cell larger", poner("bases/Base1D0T3.prq", completo),
         {"cotas.tsv: D0T3 al 13 comes out at 9 columns", "above the 5 it ships",
          "the sources of the cell: bases/Base1D0T3.prq"}},
        {"the record", quitar(kRegistro), {"cannot read", "fuentes.tsv, the record of the sources"}},
        {"a line of the record that names another cell's file",
         poner(kRegistro, registro + "bases/Base1D0T4.prq\t13\t0\t3\t1\n"),
         {"fuentes.tsv:" + std::to_string(std::count(registro.begin(), registro.end(), '\n') + 1) +
          ": not a line of the record of the sources"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string copia = entorno.Ruta("aparte");
        fs::remove_all(copia);
        fs::copy(dir, copia, fs::copy_options::recursive);
        c.danar();
        const auto [codigo, dicho] = Construccion(dir, programa);
        EXPECT_EQ(codigo, 2);
        for (const std::string& x : c.dice)
            EXPECT_NE(dicho.find(x), std::string::npos) << x << "\n" << dicho;
        if (!c.nodice.empty())
            EXPECT_EQ(dicho.find(c.nodice), std::string::npos) << dicho;
        EXPECT_FALSE(fs::exists(programa + "/Rdc"));
        fs::remove_all(dir);
        fs::rename(copia, dir);
    }
    const auto [codigo, dicho] = Construccion(dir, programa);
    EXPECT_EQ(codigo, 0) << dicho;
    EXPECT_TRUE(ExisteArchivo(programa + "/Rdc/.reducciones"));
}

TEST(Fuentes, ADamagedFileStopsTheBuildNamingTheFileAndTheCell)
{
    const std::string dir = std::filesystem::temp_directory_path().string() +
        "/brovena_fuentes_" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/bases");
    std::filesystem::create_directories(dir + "/columnas");
    // One file of each kind: the ternary Hamming code [4, 2] as a base and as a
    // matrix code, the known system of 2 doubles and 3 triples al 13 as columns,
    // a partitioned sum of it and an amalgamated sum of two known codes.
    Biblioteca conocida;
    conocida.BasesConocidas();
    conocida.Calcular();
    const Codigo h4 = conocida.Construir(0, 4, 1), d2t3 = conocida.Construir(2, 3, 1);
    ASSERT_TRUE(GuardarArchivo(dir + "/bases/Base1D0T4.prq", Letras(h4)));
    ASSERT_TRUE(GuardarArchivo(dir + "/matrices.txt", std::string("# codes\n1 0 4 0 2 : : 1 3 4 5 : 0\n")));
    ASSERT_TRUE(GuardarColumnas(dir + "/columnas/Col1D2T3.bin", d2t3, 1));
    LineaParticion l{2, 2, 6, 1, {}};
    ASSERT_TRUE(Colorear(d2t3, 2, Companero::Hamming42, 1, 100000, l.clases));
    const std::string particion = Escribir(l);
    ASSERT_TRUE(GuardarArchivo(dir + "/particiones.txt", "# sums\n" + particion + "\n"));
    ASSERT_TRUE(GuardarArchivo(dir + "/amalgamas.txt", std::string("2 9 0 : 7 0 1 6 : 3 0 1 0 : 0 1\n")));
    const std::string bases = dir + "/bases", matrices = dir + "/matrices.txt";
    {
        Fuentes f;
        Biblioteca b;
        ASSERT_TRUE(LeerFuentes(bases, matrices, f));
        ASSERT_TRUE(Construir(f, b));
        EXPECT_EQ(b.Tam(2, 6, 2), 54);
        EXPECT_EQ(b.Tam(9, 0, 2), 16);
        // The build reads the sources as they ship: their record and the sizes shipped.
        ASSERT_TRUE(GuardarArchivo(dir + "/" + kRegistro, TextoRegistro(RegistroDe(f))));
        ASSERT_TRUE(GuardarArchivo(dir + "/cotas.tsv", prueba::CotasDe(b)));
        ASSERT_EQ(GenerarBiblioteca(dir + "/programa", bases, matrices), 0);
        fs::remove_all(dir + "/programa");
    }

    std::string letras(h4.v.size(), 'a');
    for (std::size_t i = 0; i < h4.v.size(); ++i)
        letras[i] = char('a' + h4.v[i]);
    auto cambiada = [&](std::size_t i, char c) {
        std::string x = letras;
        x[i] = c;
        return x;
    };
    struct Caso {
        std::string archivo, texto, dice;
    };
    const Caso casos[] = {
        {"bases/Base1D0T4.prq", cambiada(5, letras[5] == 'a' ? 'b' : 'a'),
         "bases/Base1D0T4.prq: the system of D0T4 al 13 does not cover"},
        {"bases/Base1D0T4.prq", cambiada(5, 'd'), "bases/Base1D0T4.prq is not a system of D0T4 al 13"},
        {"bases/Base1D0T4.prq", letras.substr(1), "bases/Base1D0T4.prq is not a system of D0T4 al 13"},
        {"matrices.txt", "# codes\n1 0 4 0 2 : : 1 3 4 4 : 0\n",
         "matrices.txt:2: the matrix code of D0T4 al 13 does not cover"},
        {"columnas/Col1D2T3.bin", Texto(dir + "/columnas/Col1D2T3.bin").substr(0, 20),
         "columnas/Col1D2T3.bin is not a code of D2T3 al 13"},
        {"particiones.txt", "# sums\n" + particion.substr(0, particion.size() - 1) + "\n",
         "particiones.txt:2: the partitioned sum of D2T3 al 13 for D2T6 al 12 has 17 classes for 18 columns"},
        {"amalgamas.txt", "2 9 0 : 7 0 1 6 : 3 0 1 0 : 0 1\n2 0 7 : 0 4 1 3 : 0 4 1 0 : 0 1 2\n",
         "amalgamas.txt:2: the amalgamated sum of D0T4 al 13 and D0T4 al 13 for D0T7 al 12 is not within radius 2"},
    };
    for (const Caso& c : casos) {
        const std::string ruta = dir + "/" + c.archivo, sano = Texto(ruta);
        ASSERT_TRUE(GuardarArchivo(ruta, c.texto));
        testing::internal::CaptureStderr();
        EXPECT_EQ(GenerarBiblioteca(dir + "/programa", bases, matrices), 2) << c.archivo;
        const std::string dicho = testing::internal::GetCapturedStderr();
        EXPECT_NE(dicho.find(c.dice), std::string::npos) << dicho;
        EXPECT_FALSE(ExisteArchivo(dir + "/programa/Rdc/.reducciones"));
        ASSERT_TRUE(GuardarArchivo(ruta, sano));
    }
    std::filesystem::remove_all(dir);
}

TEST(Fuentes, ASearchWritesBackTheLinesItDidNotTouchAsTheyWere)
{
    const std::string ruta = std::filesystem::temp_directory_path().string() +
        "/brovena_lineas_" + std::to_string(getpid()) + ".txt";
    const std::string antes = "# Written by someone else\n"
                              "2 9 0 : 7 0 1 6 : 3 0 1 0 : 0 1\n"
                              "\n"
                              "# their codes\n"
                              "2 4 8 : 2 5 1 0 : 3 3 1 0 : 0 1\n"
                              "2 7 6 : 1 6 1 0 : 7 0 1 0 : 0 1\n";
    ASSERT_TRUE(GuardarArchivo(ruta, antes));
    ArchivoLineas<LineaAmalgama> a;
    ASSERT_TRUE(a.LeerDe(ruta, nullptr, false));
    ASSERT_EQ(a.items.size(), 3u);
    EXPECT_EQ(a.Linea(2), 6);
    EXPECT_EQ(a.Texto(), antes);
    // One mended, one dropped, one added under a comment of its own.
    LineaAmalgama x = a.items[0];
    x.m.renombre = {1, 0};
    a.Cambiar(0, x);
    a.Quitar(1);
    a.Anadir(a.items[0]);
    a.Nota("# Written by this search");
    EXPECT_EQ(a.Texto(), "# Written by someone else\n"
                         "2 9 0 : 7 0 1 6 : 3 0 1 0 : 1 0\n"
                         "\n"
                         "# their codes\n"
                         "2 7 6 : 1 6 1 0 : 7 0 1 0 : 0 1\n"
                         "# Written by this search\n"
                         "2 9 0 : 7 0 1 6 : 3 0 1 0 : 1 0\n");
    EXPECT_EQ(a.Linea(2), 7);
    std::remove(ruta.c_str());
}
