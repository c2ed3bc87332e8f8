// The search for the cells above their published bounds, on a few small
// cells of a library of known codes only: what it finds makes those cells
// smaller, is what the build makes of the files, is the same on one thread as
// on four, and a run stopped and started again never writes a file set that
// makes a cell larger.
#include <gtest/gtest.h>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Campana.h"
#include "Cubiertas.h"
#include "Fuentes.h"
#include "FuentesPrueba.h"
#include "Mejora.h"
#include "platform/Archivos.h"
#include "support/Entorno.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace brovena::reducciones;

namespace {

// A folder of its own for the files of a library: an empty bases folder and
// matrices file, and beside them what the test puts there.
struct Carpeta {
    std::string ruta;
    Carpeta()
    {
        static int n = 0;
        ruta = std::filesystem::temp_directory_path().string() +
            "/brovena_mejora_" + std::to_string(getpid()) + "_" + std::to_string(n++);
        std::filesystem::remove_all(ruta);
        std::filesystem::create_directories(ruta + "/bases");
        brovena::GuardarArchivo(ruta + "/matrices.txt", std::string("# the codes of the test\n"));
    }
    ~Carpeta() { std::filesystem::remove_all(ruta); }
    Fuentes Leer() const
    {
        Fuentes f;
        EXPECT_TRUE(LeerFuentes(ruta + "/bases", ruta + "/matrices.txt", f));
        return f;
    }
    // What the build makes of the files as they are.
    Biblioteca Construida() const
    {
        Biblioteca b;
        EXPECT_TRUE(Cargar(b, ruta + "/bases", ruta + "/matrices.txt"));
        return b;
    }
    // The files as shipped: a partitioned sum of 2 doubles and 3 triples al 13
    // (18 columns, the whole-column search makes it 16 at once) for 2 doubles
    // and 6 triples al 12 (54).
    void ConParticion() const
    {
        Fuentes f = Leer();
        Biblioteca b;
        ASSERT_TRUE(Construir(f, b));
        LineaParticion l{2, 2, 6, 1, {}};
        ASSERT_TRUE(Colorear(b.Construir(2, 3, 1), 2, Companero::Hamming42, 1, 100000, l.clases));
        f.particiones.Anadir(l);
        ASSERT_TRUE(EscribirFuentes(f, ruta));
    }
};

OpcionesMejora Opciones(int hilos)
{
    OpcionesMejora o;
    o.rondas = 2;
    o.trabajo = 3000000;
    o.trabajoGrande = o.trabajo;
    o.hilos = hilos;
    o.porCelda = 3;
    // 2 doubles and 3 triples al 13, 3 doubles and 3 triples al 12, 4 doubles and 5 triples al 11.
    o.celdas = {{2, 3, 1}, {3, 3, 2}, {4, 5, 3}};
    return o;
}

std::string Huella(const Fuentes& f)
{
    std::string s = f.codigos.Texto() + f.particiones.Texto() + f.amalgamas.Texto();
    for (const auto& [k, c] : f.columnas)
        s += std::to_string(c.n) + " " + std::string(c.v.begin(), c.v.end()) + "\n";
    return s;
}

void NingunaMayor(const Biblioteca& despues, const Biblioteca& antes)
{
    PorCelda([&](int d, int t, int r) { EXPECT_LE(despues.Tam(d, t, r), antes.Tam(d, t, r)) << Celda(d, t, r); });
}

} // namespace

TEST(Mejora, WhatItFindsMakesTheCellsSmallerIsWhatTheBuildMakesAndIsTheSameOnOneThreadAsOnFour)
{
    Carpeta c;
    Fuentes f = c.Leer();
    Biblioteca uno;
    ASSERT_TRUE(Construir(f, uno));
    const Biblioteca inicio = uno;
    std::vector<std::string> lineas;
    int rondas = 0;
    OpcionesMejora o = Opciones(1);
    o.diario = c.ruta + "/.mejora";
    const Mejoras a = Mejorar(f, uno, {}, o, [&](const std::string& s) { lineas.push_back(s); },
                              [&](const Mejoras&, int hechas) { EXPECT_EQ(hechas, ++rondas); });
    EXPECT_EQ(rondas, 2);
    ASSERT_GT(a.Total(), 0);
    // The cells it works on are named first, with their size.
    ASSERT_GE(lineas.size(), 3u);
    EXPECT_EQ(lineas[0].rfind("D2T3 al 13: " + std::to_string(inicio.Tam(2, 3, 1)), 0), 0u) << lineas[0];
    for (const auto& [d, t, r] : Opciones(1).celdas) {
        EXPECT_LT(uno.Tam(d, t, r), inicio.Tam(d, t, r)) << Celda(d, t, r);
        EXPECT_GE(uno.Tam(d, t, r), CotaEsferas(d, t, r));
        EXPECT_TRUE(Cubre(uno.Construir(d, t, r), r)) << Celda(d, t, r);
    }
    NingunaMayor(uno, inicio);

    // Four threads without the store find the same; from the store of the
    // first run every task of a round is there and nothing runs again.
    Fuentes g = c.Leer(), h = c.Leer();
    Biblioteca cuatro, otra;
    ASSERT_TRUE(Construir(g, cuatro));
    ASSERT_TRUE(Construir(h, otra));
    Mejorar(g, cuatro, {}, Opciones(4), {});
    EXPECT_EQ(Huella(g), Huella(f));
    lineas.clear();
    Mejorar(h, otra, {}, o, [&](const std::string& s) { lineas.push_back(s); });
    EXPECT_EQ(Huella(h), Huella(f));
    const auto ronda1 = std::find_if(lineas.begin(), lineas.end(),
                                     [](const std::string& s) { return s.rfind("round 1/2: ", 0) == 0; });
    ASSERT_NE(ronda1, lineas.end());
    const std::string tareas = ronda1->substr(11, ronda1->find(' ', 11) - 11); // "n/n"
    EXPECT_NE(ronda1->find(tareas + " tasks (" + tareas.substr(tareas.find('/') + 1) + " from the store)"),
              std::string::npos)
        << *ronda1;

    // The files it leaves make, as the build makes them, what it reports.
    Biblioteca hecha;
    ASSERT_TRUE(Construir(f, hecha));
    EXPECT_EQ(TotalColumnas(hecha), TotalColumnas(uno));
}

// A partitioned sum over a system the search then makes smaller: the sum is
// split again over the new system, or, where no split is found, its cell is
// kept as the columns it had; either way no cell comes out larger, and the
// build over the files takes every line.
TEST(Mejora, ASumWhoseSystemChangesIsSplitAgainOrItsCellKept)
{
    struct Caso {
        int d, t;               // the system split, al 13
        std::int64_t pasos;     // steps for a new split
        std::int64_t antes;     // the system's size, and what the search makes it
        std::int64_t despues;
        std::int64_t suma;      // the sum's cell al 12 (three triples more), before and after
        std::int64_t sumaDespues;
    };
    const Caso casos[] = {
        {2, 3, 1000000, 18, 16, 54, 48}, // split again: 3 x 16
        {2, 3, 0, 18, 16, 54, 54},       // no steps for it: kept
    };
    for (const Caso& k : casos) {
        Carpeta c;
        Fuentes f = c.Leer();
        Biblioteca b;
        ASSERT_TRUE(Construir(f, b));
        const Codigo a = b.Construir(k.d, k.t, 1);
        ASSERT_EQ(a.n, k.antes);
        LineaParticion l{2, k.d, k.t + 3, 1, {}};
        ASSERT_TRUE(Colorear(a, 2, Companero::Hamming42, 1, 100000, l.clases));
        f.particiones.Anadir(l);
        ASSERT_TRUE(Construir(f, b));
        ASSERT_EQ(b.Tam(k.d, k.t + 3, 2), k.suma);
        Biblioteca tope = b;

        // A smaller system of the cell split, from the whole-column search.
        const EspacioColumnas e(k.d, k.t, 1);
        OpcionesCubierta o;
        o.kmax = int(a.n);
        o.kmin = int(CotaEsferas(k.d, k.t, 1));
        o.trabajo = 3000000;
        for (int i = 0; i < a.n; ++i)
            o.inicio.push_back(e.Indice(a.v.data() + std::size_t(i) * std::size_t(k.d + k.t)));
        const Cubierta menor = Cubrir(e, o);
        ASSERT_EQ(std::int64_t(menor.mejor.size()), k.despues);
        f.columnas[{k.d, k.t, 1}] = DeIndices(e, menor.mejor);
        // The build alone stops at the sum, naming it.
        Fuentes sola = f;
        Biblioteca x;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Construir(sola, x));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(
                      "particiones.txt:2: the partitioned sum of D2T3 al 13 for D2T6 al 12 has 18 classes for 16 columns"),
                  std::string::npos);

        const int guardadas = Asegurar(f, tope, b, 1, k.pasos);
        EXPECT_EQ(b.Tam(k.d, k.t, 1), k.despues);
        EXPECT_EQ(b.Tam(k.d, k.t + 3, 2), k.sumaDespues);
        NingunaMayor(b, tope);
        EXPECT_EQ(guardadas > 0, k.sumaDespues == k.suma);
        // The files written build the same, every line taken.
        Biblioteca escrita;
        ASSERT_TRUE(Publicar(f, tope, escrita));
        const Biblioteca leida = c.Construida();
        EXPECT_EQ(TotalColumnas(leida), TotalColumnas(b));
        EXPECT_EQ(leida.Tam(k.d, k.t + 3, 2), k.sumaDespues);
    }
}

// Stopped once a task has ended, the run writes what it found with the sums
// built on it still valid; started again it goes on from those files, and no
// file set it writes makes a cell larger than the shipped one.
TEST(Mejora, ARunStoppedInARoundAndStartedAgainNeverWritesALargerCell)
{
    Carpeta c;
    c.ConParticion();
    const Biblioteca enviada = c.Construida();
    ASSERT_EQ(enviada.Tam(2, 6, 2), 54);

    OpcionesMejora o;
    o.rondas = 1;
    o.hilos = 2;
    o.diario = c.ruta + "/.mejora";
    o.publicar = true;
    o.orden = "the test";
    o.acoplados = o.matrices = o.amalgamas = o.particiones = false;
    // 2 doubles and 3 triples al 13 reach the lower bound the table gives them
    // and end at once; 6 triples al 13 never reach theirs, and run until the
    // stop.
    o.celdas = {{2, 3, 1}, {0, 6, 1}};
    const std::vector<Cota> cotas = {Cota{13, 2, 3, 16, 16, 18}};
    o.trabajo = 3000000;
    o.grande = 0;
    o.trabajoGrande = std::int64_t(1) << 50;
    std::atomic<bool> parar{false};
    std::thread mira([&] {
        const auto hasta = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (brovena::ListarArchivos(o.diario).empty() && std::chrono::steady_clock::now() < hasta)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        parar = true;
    });
    {
        Fuentes f = c.Leer();
        Biblioteca b;
        ASSERT_TRUE(Construir(f, b));
        Mejorar(f, b, cotas, o, {}, {}, &parar);
    }
    mira.join();
    const Biblioteca parada = c.Construida();
    EXPECT_EQ(parada.Tam(2, 3, 1), 16);
    NingunaMayor(parada, enviada);

    // Started again, with budgets it ends within.
    o.trabajoGrande = o.trabajo;
    {
        Fuentes f = c.Leer();
        Biblioteca b;
        ASSERT_TRUE(Construir(f, b));
        Mejorar(f, b, cotas, o, {});
    }
    NingunaMayor(c.Construida(), enviada);
}

// The last check before a search writes: files that would make a cell larger
// than shipped (a partitioned sum dropped, a code added beside it) are not
// written, not one of them, and it says which cell and that nothing was.
TEST(Mejora, AFileSetThatWouldMakeACellLargerIsNotWrittenAndItSaysSo)
{
    Carpeta c;
    c.ConParticion();
    const Biblioteca enviada = c.Construida();
    ASSERT_EQ(enviada.Tam(2, 6, 2), 54);
    const auto antes = brovena::prueba::FotoCarpeta(c.ruta);

    Fuentes f = c.Leer();
    f.particiones.Quitar(0);
    CodigoMatriz hamming;
    ASSERT_TRUE(brovena::reducciones::Leer("1 0 4 0 2 : : 1 3 4 5 : 0", hamming));
    f.codigos.Anadir(hamming);
    f.Nota("# Written by the test");
    Biblioteca b;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Publicar(f, enviada, b));
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(dicho.find("the files would make D2T6 al 12 larger: "), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("shipped 54"), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("nothing written into " + c.ruta), std::string::npos) << dicho;
    EXPECT_EQ(brovena::prueba::FotoCarpeta(c.ruta), antes);
    EXPECT_EQ(TotalColumnas(c.Construida()), TotalColumnas(enviada));
}

TEST(Mejora, ACellSavesWhatEveryCellBuiltFromItSaves)
{
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    Ahorros a(b);
    // 11 triples al 13 at 9477 columns: 1 double and 11 triples, 12 triples
    // ... are sums with it, so the library saves more than the cell alone.
    const std::int64_t celda = b.Tam(0, 11, 1) - 9477;
    ASSERT_GT(celda, 0);
    EXPECT_GT(a.De(0, 11, 1, 9477), celda);
    EXPECT_EQ(a.De(0, 11, 1, b.Tam(0, 11, 1)), 0);
}

TEST(Mejora, TheTableOfBoundsOpensTheCellsAboveTheirBoundAndRefusesWhatIsNoLine)
{
    const std::string ruta = std::string(BROVENA_SOURCE_DIR) + "/tools/reducciones/cotas.tsv";
    std::vector<Cota> cotas;
    ASSERT_TRUE(LeerCotas(ruta, cotas));
    EXPECT_EQ(cotas.size(), 357u);
    // The cells it opens are those above their bound.
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    const auto abiertas = CeldasAbiertas(b, cotas, OpcionesMejora{});
    EXPECT_FALSE(abiertas.empty());
    for (const auto& [d, t, r] : abiertas) {
        const auto c = std::find_if(cotas.begin(), cotas.end(),
                                    [&](const Cota& x) { return x.nivel == 14 - r && x.d == d && x.t == t; });
        ASSERT_NE(c, cotas.end());
        EXPECT_GT(b.Tam(d, t, r), c->arriba);
    }
    const std::string mala = std::filesystem::temp_directory_path().string() +
        "/brovena_cotas_" + std::to_string(getpid()) + ".tsv";
    for (const char* linea : {"13\t0\t4\t9\t\n", "13\t0\t4\t9x\t\t9\n", "10\t0\t4\t9\t\t9\n", "13\t0\t4\t9\t\t9\t1\n"}) {
        ASSERT_TRUE(brovena::GuardarArchivo(mala, std::string("# a comment\n13\t0\t5\t27\t\t27\n") + linea));
        EXPECT_FALSE(LeerCotas(mala, cotas)) << linea;
    }
    ASSERT_TRUE(brovena::GuardarArchivo(mala, std::string("13\t0\t5\t27\t23\t27\n")));
    ASSERT_TRUE(LeerCotas(mala, cotas));
    ASSERT_EQ(cotas.size(), 1u);
    EXPECT_EQ(cotas[0].abajo, 23);
    std::remove(mala.c_str());
}

// The command at Ctrl-C, sent once the first task has ended (its result is in
// the store), while the second runs a budget it never ends within: the line
// says it stopped after one of the two tasks, what the first found is written
// with the comment naming the run and where it stopped (above the lines added,
// in the code of columns), the task cut short gives nothing, and the files
// build what the run reports. Once with the whole-column search, once with the
// matrix method.
TEST(Mejora, AtCtrlCItSaysHowManyTasksEndedAndWhatItWritesNamesTheRun)
{
    Biblioteca conocida;
    conocida.BasesConocidas();
    conocida.Calcular();
    ASSERT_EQ(conocida.Tam(2, 3, 1), 18);
    ASSERT_EQ(conocida.Tam(0, 6, 1), 81);
    struct Caso {
        const char* busqueda; // the kind the run keeps
        std::vector<std::string> cotas; // the lines of the table the cells get
        std::string hallada;  // the cell whose task ends at its lower bound
        const char* almacen;  // the store's file of a task ended
    };
    const Caso casos[] = {
        // 2 doubles and 3 triples al 13 reach 16 at once; 6 triples al 13 never reach the sphere bound.
        {"--sin-matrices", {"13\t2\t3\t16\t16\t18"}, "columnas", ".bin"},
        // 6 triples al 13 reach 73 syndromes of Z3^6 in a moment; no 4 syndromes of Z3^3 make 2 doubles and 3 triples.
        {"--sin-columnas", {"13\t2\t3\t16\t16\t18", "13\t0\t6\t73\t73\t81"}, "matrices.txt", ".txt"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.busqueda);
        const brovena::prueba::EntornoTemporal entorno;
        const std::string dir = entorno.Ruta("fuentes");
        std::filesystem::create_directories(dir + "/bases");
        std::string cotas = brovena::prueba::CotasDe(conocida);
        for (const std::string& l : k.cotas) {
            const std::string celda = l.substr(0, l.find('\t', 5) + 1);
            const std::size_t p = cotas.find("\n" + celda);
            ASSERT_NE(p, std::string::npos) << celda;
            cotas.replace(p + 1, cotas.find('\n', p + 1) - p - 1, l);
        }
        ASSERT_TRUE(brovena::GuardarArchivo(dir + "/cotas.tsv", cotas));
        ASSERT_TRUE(brovena::GuardarArchivo(dir + "/matrices.txt", std::string("# the codes of the test\n")));
        ASSERT_TRUE(brovena::GuardarArchivo(dir + "/" + kRegistro, TextoRegistro({})));

        const std::vector<std::string> args = {"--mejorar", dir, "1", "1000000000000", "2", "--sin-acoplados",
                                               k.busqueda, "--sin-sumas", "--sin-particiones", "--por-celda=1",
                                               "--semilla=1", "2:3:1", "0:6:1"};
        auto p = brovena::prueba::GenerarReducciones(args, entorno.Ruta("salida.txt"), entorno.Ruta("errores.txt"));
        ASSERT_TRUE(p.Empezo());
        auto terminada = [&] {
            for (const std::string& n : brovena::ListarArchivos(dir + "/.mejora"))
                if (n.ends_with(k.almacen))
                    return true;
            return false;
        };
        const auto hasta = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!terminada() && p.Vive() && std::chrono::steady_clock::now() < hasta)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(terminada()) << p.Errores();
        ASSERT_EQ(::kill(p.Pid(), SIGINT), 0);
        ASSERT_EQ(p.Fin(120), 0) << p.Errores();
        const std::string dicho = p.Errores();
        EXPECT_NE(dicho.find("round 1/1: stopped after 1 of 2 tasks (0 from the store)"), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("2/2 tasks"), std::string::npos) << dicho;

        std::string orden = "# Written by generar_reducciones";
        for (const std::string& a : args)
            orden += " " + a;
        orden += ": round 1 of 1, stopped in round 1 after 1 of 2 tasks";
        Fuentes f;
        Biblioteca b;
        ASSERT_TRUE(ConstruirEnviada(dir + "/bases", dir + "/matrices.txt", f, b));
        if (k.hallada == "columnas") {
            EXPECT_EQ(b.Tam(2, 3, 1), 16);
            EXPECT_EQ(b.Tam(0, 6, 1), 81);
            EXPECT_EQ(f.notas[Clave(2, 3, 1)], orden);
            EXPECT_EQ(f.columnas.size(), 1u);
        } else {
            EXPECT_EQ(b.Tam(0, 6, 1), 73);
            EXPECT_EQ(b.Tam(2, 3, 1), 18);
            ASSERT_EQ(f.codigos.items.size(), 1u);
            EXPECT_EQ(f.codigos.texto[f.codigos.donde[0] - 1], orden);
        }
        EXPECT_NE(p.Salida().find("1 codes and sums"), std::string::npos) << p.Salida();
    }
}
