// The radius-1 search over checks and syndromes together: its moves keep the
// count of what is left uncovered exact, it refuses a column or a syndrome it
// may not take, what it reports as a cover is one, and its runs give the same
// state file whatever the cores and however often they are started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <set>

#include "Biblioteca.h"
#include "Campana.h"
#include "Cubiertas.h"
#include "Fuentes.h"
#include "Hilos.h"
#include "Radio1Tareas.h"
#include "platform/Archivos.h"

#include <algorithm>

using namespace brovena;
using namespace brovena::reducciones;

namespace {

// The elements of every copy of G no syndrome covers, counted by the coupled
// problem of the whole-column search, which knows nothing of this search's counts.
int SinCubrir(const CodigoMatriz& c)
{
    const GrupoAcoplado p(c);
    std::vector<char> cubierto(p.Elementos(), 0);
    std::vector<std::uint32_t> v;
    for (std::uint32_t s : c.S) {
        p.Cubre(s, v);
        for (std::uint32_t e : v)
            cubierto[e] = 1;
    }
    int n = 0;
    for (std::uint32_t e = 0; e < p.Elementos(); ++e)
        n += p.Requerido(e) && !cubierto[e];
    return n;
}

CodigoMatriz Matriz(const char* linea)
{
    CodigoMatriz c;
    EXPECT_TRUE(Leer(linea, c)) << linea;
    return c;
}

std::string Texto(const std::string& ruta)
{
    std::vector<std::uint8_t> b;
    return LeerArchivo(ruta, b) ? std::string(b.begin(), b.end()) : std::string();
}

} // namespace

// A run searches only the shapes where a code can exist: K syndromes that
// reach the sphere bound of the group and that the count of its classes
// allows (PuedeCubrir). 2 doubles and 12 triples over Z2 x Z3^3 with 2
// syndromes meet the sphere bound exactly (2 x 27 = 54 elements), but each
// class of 27 elements holds one syndrome, which reaches 25 of them and 1 of
// the other class's.
TEST(Radio1, TheShapesOfACellAreOnlyThoseTheCountOfItsClassesAllows)
{
    std::vector<Cota> cotas;
    ASSERT_TRUE(LeerCotas(std::string(BROVENA_SOURCE_DIR) + "/tools/reducciones/cotas.tsv", cotas));
    int formas = 0;
    for (const Cota& c : cotas) {
        if (c.nivel != 13 || c.tope <= c.arriba) // the cells al 13 above their published bound
            continue;
        for (const FormaRadio1& f : FormasRadio1(c.d, c.t, c.arriba)) {
            ++formas;
            EXPECT_TRUE(PuedeCubrir(f.d, f.t, 1, f.a, f.b, f.acoplados, f.K))
                << Celda(f.d, f.t, 1) << " over Z2^" << f.a << " x Z3^" << f.b << ", " << f.acoplados
                << " coupled, K = " << f.K;
        }
    }
    EXPECT_GT(formas, 100);
    const std::vector<FormaRadio1> v = FormasRadio1(2, 12, 2 * 39366);
    EXPECT_FALSE(v.empty());
    EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const FormaRadio1& f) {
        return f.a == 1 && f.b == 3 && f.acoplados == 0;
    }));
}

TEST(Radio1, EveryMoveChangesTheUncoveredByWhatARecountGives)
{
    // A ternary, a binary and a mixed group, doubles coupled and not; moves
    // of every kind drawn at random, the search's own steps among them.
    const FormaRadio1 formas[] = {
        {0, 5, 0, 3, 0, 3}, {7, 0, 3, 0, 0, 2}, {2, 3, 2, 2, 0, 4}, {2, 4, 0, 3, 2, 3}, {3, 3, 1, 2, 1, 4}};
    for (const FormaRadio1& f : formas) {
        SCOPED_TRACE("D" + std::to_string(f.d) + "T" + std::to_string(f.t) + " c" + std::to_string(f.acoplados));
        BusquedaRadio1 b(f, 3);
        Azar azar{17};
        const std::uint32_t N = std::uint32_t(Potencia(2, f.a) * Potencia(3, f.b));
        OpcionesRadio1 o;
        int tomadas = 0;
        for (int i = 0; i < 600; ++i) {
            const int antes = b.Faltan();
            const std::int64_t pesaba = b.PesoFaltante();
            const CodigoMatriz previo = b.Codigo();
            const int tipo = int(azar.Menor(4));
            if (tipo >= 2) {
                // The search's own steps.
                if (antes == 0)
                    continue;
                if (tipo == 2)
                    b.PasoTabu(o);
                else
                    b.PasoRecocido(o, 0.5);
            } else {
                // A move drawn at random, weighed first: what it is weighed by
                // is what it does, and one refused changes nothing.
                int cambio = 0, previsto = 0;
                std::int64_t peso = 0;
                bool prevista, hecho;
                if (tipo == 0) {
                    const int r = int(azar.Menor(std::uint32_t(f.K)));
                    const std::uint32_t s = azar.Menor(N);
                    prevista = b.PreverSindrome(r, s, previsto, peso);
                    hecho = b.CambiarSindrome(r, s, &cambio);
                } else {
                    const int j = int(azar.Menor(std::uint32_t(f.d + f.t)));
                    const std::uint32_t v = azar.Menor(j < f.d ? N : std::uint32_t(Potencia(3, f.b)));
                    prevista = b.PreverColumna(j, v, previsto, peso);
                    hecho = b.CambiarColumna(j, v, &cambio);
                }
                ASSERT_EQ(prevista, hecho) << i;
                if (!hecho) {
                    ASSERT_EQ(Escribir(b.Codigo()), Escribir(previo));
                    continue;
                }
                ASSERT_EQ(b.Faltan(), antes + cambio) << i;
                ASSERT_EQ(previsto, cambio) << i;
                ASSERT_EQ(peso, b.PesoFaltante() - pesaba) << i;
            }
            ++tomadas;
            ASSERT_EQ(b.Faltan(), SinCubrir(b.Codigo())) << i << ": " << Escribir(b.Codigo());
            ASSERT_EQ(b.Faltan() == 0, CubreGrupo(b.Codigo()));
            if (i % 25 == 0)
                ASSERT_TRUE(b.Coherente()) << i;
        }
        EXPECT_TRUE(b.Coherente());
        EXPECT_GT(tomadas, 200);
    }
}

TEST(Radio1, AColumnOrSyndromeItMayNotTakeIsRefused)
{
    struct Caso {
        const char* codigo;
        int partido; // -1: a syndrome into slot `valor2`
        std::uint32_t valor, valor2;
        const char* por;
    };
    const Caso casos[] = {
        {"1 0 4 0 2 : : 1 3 4 5 : 0", 0, 0, 0, "a triple's column 0"},
        {"1 0 4 0 2 : : 1 3 4 5 : 0", 0, 7, 0, "the opposite of a point, not the point"},
        {"1 0 4 0 2 : : 1 3 4 5 : 0", 0, 9, 0, "a triple's column outside GF(3)^2"},
        {"1 0 2 0 2 : : 1 3 : 0", 0, 3, 0, "the triples' rank broken"},
        {"1 2 4 0 2 : 3 1 : 1 3 4 5 : 0", 0, 0, 0, "a coupled double with no ternary part"},
        {"1 2 2 1 1 : 1 1 : 1 2 : 0 3", 0, 3, 0, "a double not coupled given a ternary part"},
        {"1 2 2 2 1 : 1 2 : 1 2 : 0 3", 1, 1, 0, "the doubles' binary rank broken"},
        {"1 0 4 0 2 : : 1 3 4 5 : 0 4", -1, 4, 0, "a syndrome already taken"},
        {"1 0 4 0 2 : : 1 3 4 5 : 0 4", -1, 9, 0, "a syndrome outside the group"},
        {"1 0 4 0 2 : : 1 3 4 5 : 0 4", -1, 2, 2, "a slot that is not there"},
    };
    for (const Caso& c : casos) {
        BusquedaRadio1 b(Matriz(c.codigo));
        const std::string antes = Escribir(b.Codigo());
        const int faltan = b.Faltan();
        const bool tomada =
            c.partido < 0 ? b.CambiarSindrome(int(c.valor2), c.valor) : b.CambiarColumna(c.partido, c.valor);
        EXPECT_FALSE(tomada) << c.por;
        EXPECT_EQ(Escribir(b.Codigo()), antes) << c.por;
        EXPECT_EQ(b.Faltan(), faltan) << c.por;
    }
    // The same codes take a move that is right.
    BusquedaRadio1 b(Matriz("1 0 4 0 2 : : 1 3 4 5 : 0 4"));
    EXPECT_TRUE(b.CambiarColumna(0, 4));
    EXPECT_TRUE(b.CambiarSindrome(1, 2));
}

TEST(Radio1, TheProofRefusesWhatDoesNotCover)
{
    // The ternary Hamming code of 4 triples, and a code of 3 doubles (the
    // first coupled) and 3 triples over Z_2^2 x Z_3^3 (24 columns), both covers.
    const char* hamming = "1 0 4 0 2 : : 1 3 4 5 : 0";
    const char* acoplado = "1 3 3 2 3 : 89 2 3 : 15 12 11 : 1 18 19 32 38 39 52 69 72 89 106 107";
    EXPECT_TRUE(ProbarRadio1(Matriz(hamming)));
    EXPECT_TRUE(ProbarRadio1(Matriz(acoplado)));
    const char* malas[] = {
        "1 0 4 0 2 : : 1 3 1 3 : 0",     // full rank, four of the nine syndromes left uncovered
        "1 0 4 0 2 : : 1 1 1 1 : 0 1 2", // not of full rank: its count of columns is not what it says
        "1 3 3 2 3 : 88 2 3 : 15 12 11 : 1 18 19 32 38 39 52 69 72 89 106 107", // the coupled double moved
        "1 3 3 2 3 : 89 2 3 : 15 12 11 : 1 18 19 32 38 39 52 69 73 89 106 107", // a syndrome moved
        "2 0 4 0 2 : : 1 3 4 5 : 0",     // not a code at radius 1
    };
    for (const char* m : malas)
        EXPECT_FALSE(ProbarRadio1(Matriz(m))) << m;
}

TEST(Radio1, BothMethodsReachKnownCodesAndTheSameSeedGivesTheSameCode)
{
    struct Caso {
        FormaRadio1 forma;
        std::int64_t columnas;
    };
    // The ternary Hamming code of 4 triples; 6 cosets of an [8, 4] code for 8
    // triples; cells of doubles and triples at the library's size, with
    // doubles coupled or not; by each method.
    const Caso casos[] = {{{0, 4, 0, 2, 0, 1}, 9},
                          {{0, 8, 0, 4, 0, 6}, 486},
                          {{1, 4, 0, 3, 1, 3}, 18},
                          {{2, 4, 0, 3, 2, 3}, 36},
                          {{3, 3, 2, 2, 0, 4}, 24}};
    for (const auto metodo : {OpcionesRadio1::Tabu, OpcionesRadio1::Recocido, OpcionesRadio1::Simetrico})
        for (const Caso& c : casos) {
            SCOPED_TRACE("D" + std::to_string(c.forma.d) + "T" + std::to_string(c.forma.t) + " method " +
                         std::to_string(int(metodo)));
            OpcionesRadio1 o;
            o.metodo = metodo;
            o.pasos = 400000;
            o.reinicio = 20000;
            o.semilla = 9;
            o.t0 = o.t1 = 0.5;
            const ResultadoRadio1 r = BuscarRadio1(c.forma, o);
            ASSERT_TRUE(r.hallado);
            EXPECT_EQ(r.codigo.Columnas(), c.columnas);
            EXPECT_TRUE(ProbarRadio1(r.codigo));
            const ResultadoRadio1 otra = BuscarRadio1(c.forma, o);
            EXPECT_EQ(Escribir(otra.codigo), Escribir(r.codigo));
            EXPECT_EQ(otra.pasos, r.pasos);
        }
    // The codes a map keeps reach the best known size of 11 triples: 13
    // syndromes over Z_3^5, 9.477 columns.
    OpcionesRadio1 o;
    o.metodo = OpcionesRadio1::Simetrico;
    o.pasos = 20000000;
    const ResultadoRadio1 r = BuscarRadio1({0, 11, 0, 5, 0, 13}, o);
    ASSERT_TRUE(r.hallado);
    EXPECT_EQ(r.codigo.Columnas(), 9477);
    EXPECT_TRUE(ProbarRadio1(r.codigo));
}

TEST(Radio1, ARunGivesOneStateFileWhateverTheCoresAndTheStartsAgain)
{
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("radio1_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    OpcionesTareasRadio1 o;
    o.formas = {{0, 5, 0, 3, 0, 3}, {0, 6, 0, 4, 0, 8}, {2, 3, 0, 3, 2, 3}};
    o.tareas = 3;
    o.busqueda.pasos = 3000;
    o.busqueda.semilla = 4;
    std::vector<HechoRadio1> hechos;
    std::string error;

    // In one go on one core.
    o.hilos = 1;
    ASSERT_TRUE(CorrerRadio1(o, dir + "/uno.txt", hechos, nullptr, {}, &error)) << error;
    ASSERT_EQ(hechos.size(), 9u);
    const std::string uno = Texto(dir + "/uno.txt");
    std::set<std::string> lineas;
    for (const HechoRadio1& h : hechos) {
        lineas.insert(Escribir(h.codigo));
        if (h.faltan == 0)
            EXPECT_TRUE(ProbarRadio1(h.codigo));
    }
    EXPECT_EQ(lineas.size(), 9u); // every task its own seed, its own code

    // A run stopped before any task ends writes nothing.
    const std::atomic<bool> parado{true};
    ASSERT_TRUE(CorrerRadio1(o, dir + "/dos.txt", hechos, &parado, {}, &error)) << error;
    EXPECT_FALSE(ExisteArchivo(dir + "/dos.txt"));

    // One task a shape first, then again with three on three cores: only the
    // tasks not held are done (a line planted in the file stays as it is), and
    // the file is the one-go run's.
    o.tareas = 1;
    o.hilos = 3;
    ASSERT_TRUE(CorrerRadio1(o, dir + "/dos.txt", hechos, nullptr, {}, &error)) << error;
    std::string a = Texto(dir + "/dos.txt");
    const std::string primera = Escribir(hechos[0]);
    HechoRadio1 plantado = hechos[0];
    plantado.faltan += 7;
    a.replace(a.find(primera), primera.size(), Escribir(plantado));
    ASSERT_TRUE(GuardarArchivo(dir + "/dos.txt", a));
    o.tareas = 3;
    ASSERT_TRUE(CorrerRadio1(o, dir + "/dos.txt", hechos, nullptr, {}, &error)) << error;
    ASSERT_EQ(hechos.size(), 9u);
    EXPECT_EQ(hechos[0].faltan, plantado.faltan);
    std::string b = Texto(dir + "/dos.txt");
    b.replace(b.find(Escribir(plantado)), Escribir(plantado).size(), primera);
    EXPECT_EQ(b, uno);

    // A state file with a line that is not a task is named and left as it is.
    const std::string roto = uno + "tarea 0 5 0 3 0 3 0 3000 0 4 7 x | 1 0 5 0 3 : : 1 3 9 4 10 : 0 1 2\n";
    ASSERT_TRUE(GuardarArchivo(dir + "/tres.txt", roto));
    EXPECT_FALSE(CorrerRadio1(o, dir + "/tres.txt", hechos, nullptr, {}, &error));
    EXPECT_NE(error.find("tres.txt:"), std::string::npos) << error;
    EXPECT_EQ(Texto(dir + "/tres.txt"), roto);
    std::filesystem::remove_all(dir);
}
