// The library built from its files: a file that is not what it should be
// stops the build, naming the file and the cell, and a search writes back the
// lines it did not touch as they were.
#include <gtest/gtest.h>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Fuentes.h"
#include "Lineas.h"
#include "platform/Archivos.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace brovena;
using namespace brovena::reducciones;

namespace {

std::string Texto(const std::string& ruta)
{
    std::vector<std::uint8_t> b;
    LeerArchivo(ruta, b);
    return std::string(b.begin(), b.end());
}

} // namespace

TEST(Fuentes, ADamagedFileStopsTheBuildNamingTheFileAndTheCell)
{
    const std::string dir = "/tmp/brovena_fuentes_" + std::to_string(getpid());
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
        Biblioteca b;
        ASSERT_TRUE(Cargar(b, bases, matrices));
        EXPECT_EQ(b.Tam(2, 6, 2), 54);
        EXPECT_EQ(b.Tam(9, 0, 2), 16);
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
        {"amalgamas.txt", "2 0 7 : 0 4 1 3 : 0 4 1 0 : 0 1 2\n",
         "amalgamas.txt:1: the amalgamated sum of D0T4 al 13 and D0T4 al 13 for D0T7 al 12 is not within radius 2"},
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
    const std::string ruta = "/tmp/brovena_lineas_" + std::to_string(getpid()) + ".txt";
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
