#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/Formatos.h"
#include "platform/Memoria.h"
#include "platform/Nucleos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"
#include "support/Entorno.h"
#include "support/LimiteFifo.h"

#include <QLocale>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace brovena;
using brovena::prueba::ConEntorno;

TEST(Rutas, BackslashPathsMapUnderProgramFolder)
{
    prueba::EntornoTemporal e;
    EXPECT_EQ(RutaPrograma("Dat\\T05\\Qu0512.prq"), e.Carpeta() + "Dat/T05/Qu0512.prq");
    EXPECT_EQ(RutaPrograma("/abs\\x"), "/abs/x");
    EXPECT_EQ(DosDigitos(5), "05");
    EXPECT_EQ(DosDigitos(12), "12");
    EXPECT_EQ(DosDigitos(100), "100");
}

TEST(Texto, Cp1252RoundTripKeepsEuroAndAccents)
{
    const std::string utf8 = "Atlético € Málaga ñÑ ü";
    std::string cp = HaciaCp1252(utf8);
    EXPECT_EQ(cp.size(), std::string("Atletico E Malaga nN u").size());
    EXPECT_EQ(static_cast<unsigned char>(cp[9]), 0x80); // the euro sign
    EXPECT_EQ(DesdeCp1252(cp), utf8);
    // every byte survives a round trip the other way
    std::string todos;
    for (int b = 1; b < 256; ++b)
        todos.push_back(char(b));
    EXPECT_EQ(HaciaCp1252(DesdeCp1252(todos)), todos);
    EXPECT_EQ(HaciaCp1252("日本"), "??");
}

TEST(Texto, FixedFieldsAreNulPaddedAndCutByCharacters)
{
    unsigned char campo[16];
    EscribirCampoTexto(campo, sizeof campo, "Deportivo Alavés Sociedad");
    EXPECT_EQ(campo[15], 0);
    EXPECT_EQ(LeerCampoTexto(campo, sizeof campo), "Deportivo Alavé");
    EscribirCampoTexto(campo, sizeof campo, "Betis");
    for (int i = 5; i < 16; ++i)
        EXPECT_EQ(campo[i], 0);
    EXPECT_EQ(LeerCampoTexto(campo, sizeof campo), "Betis");
    EXPECT_EQ(PrefijoUtf8("Málaga", 2), "Má");
}

TEST(Texto, CapitalsCharacterByCharacterAsCp1252Has)
{
    EXPECT_EQ(Mayusculas("Atlético Málaga, Cádiz ñ ü ç"), "ATLÉTICO MÁLAGA, CÁDIZ Ñ Ü Ç");
    EXPECT_EQ(Mayusculas("Gießen µ ÷ 1. FC"), "GIEßEN µ ÷ 1. FC") << "no single capital: unchanged";
    EXPECT_EQ(Mayusculas("šœžÿ"), "ŠŒŽŸ");
    EXPECT_EQ(Mayusculas("Łódź 日本"), "ŁÓDź 日本") << "outside CP1252 as it was";
    // Every byte: the CP1252 form and the UTF-8 form agree, and capitals stay capitals.
    for (int b = 1; b < 256; ++b) {
        const std::string c(1, char(b));
        const std::string m = MayusculasCp1252(c);
        EXPECT_EQ(Mayusculas(DesdeCp1252(c)), DesdeCp1252(m)) << b;
        EXPECT_EQ(MayusculasCp1252(m), m) << b;
    }
}

TEST(Binario, ReaderNeverReadsPastTheEnd)
{
    std::vector<std::uint8_t> b = {1, 2, 0, 3};
    LectorBinario r(b);
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 77;
    EXPECT_TRUE(r.U8(u8));
    EXPECT_TRUE(r.U16(u16));
    EXPECT_EQ(u16, 2);
    EXPECT_FALSE(r.I32(i32));
    EXPECT_EQ(i32, 77) << "a read that does not fit leaves the target";
    EXPECT_TRUE(r.U8(u8));
    EXPECT_EQ(u8, 3);
    EXPECT_FALSE(r.U8(u8));
}

TEST(Binario, SlotsCarryTheFollowingBytesOfTheRecord)
{
    std::uint8_t imagen[6] = {1, 2, 3, 4, 5, 6};
    EscritorBinario w;
    w.Ranura(imagen, 6, 0);
    w.Ranura(imagen, 6, 4);
    EXPECT_EQ(w.Datos(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0}));
    std::uint8_t leida[6] = {};
    LectorBinario r(w.Datos());
    EXPECT_TRUE(r.Ranura(leida, 6, 0));
    EXPECT_TRUE(r.Ranura(leida, 6, 4));
    EXPECT_FALSE(r.Ranura(leida, 6, 5));
    EXPECT_EQ(std::vector<std::uint8_t>(leida, leida + 6), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
}


// The all-zero check that tells a bet file of zeros from a bet: one byte that
// is not 0, wherever it stands, makes it no such file; no bytes at all is none.
TEST(Binario, OnlyZerosWhenEveryByteIsZero)
{
    const struct {
        const char* nombre;
        std::vector<std::uint8_t> bytes;
        bool ceros;
    } casos[] = {
        {"empty", {}, false},
        {"one zero", {0}, true},
        {"all zeros", std::vector<std::uint8_t>(1440, 0), true},
        {"one byte, not zero", {7}, false},
        {"non-zero first", {1, 0, 0, 0, 0, 0, 0}, false},
        {"non-zero in the middle", {0, 0, 0, 0x80, 0, 0, 0}, false},
        {"non-zero last", {0, 0, 0, 0, 0, 0, 1}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(SoloCeros(c.bytes.data(), c.bytes.size()), c.ceros);
        EXPECT_EQ(LectorBinario(c.bytes).SoloCeros(), c.ceros);
    }
}

// The byte check the readers run over millions of bytes goes in blocks: one
// byte that fails, in a block or in the bytes after the last whole block, and
// at any offset of the buffer from an aligned start, fails the whole check.
TEST(Binario, EveryByteIsCheckedWhereverItFallsInTheBlocks)
{
    const auto vale = [](std::uint8_t c) { return std::uint8_t(c - 'a') <= 2u; };
    std::vector<std::uint8_t> buffer(80 + 15);
    for (std::size_t desplazamiento : {0u, 1u, 7u, 15u})
        for (std::size_t n = 0; n <= 80; ++n) {
            std::uint8_t* p = buffer.data() + desplazamiento;
            for (std::size_t i = 0; i < n; ++i)
                p[i] = std::uint8_t("abc"[i % 3]);
            ASSERT_TRUE(CadaByteVale(p, n, vale)) << n;
            for (std::size_t i = 0; i < n; ++i)
                for (std::uint8_t malo : {std::uint8_t('a' - 1), std::uint8_t('c' + 1), std::uint8_t(0x80)}) {
                    const std::uint8_t antes = p[i];
                    p[i] = malo;
                    ASSERT_FALSE(CadaByteVale(p, n, vale)) << "byte " << i << " of " << n << " at +" << desplazamiento;
                    p[i] = antes;
                }
        }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BROVENA_ASIGNADOR_PROPIO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BROVENA_ASIGNADOR_PROPIO 1
#endif
#endif

// With the allocator set as the program sets it, the memory a piece of work
// frees (many small blocks and a few of megabytes, as a loaded list or a read
// file) stays with the process: the same work again takes no fresh pages from
// the system. Given back after each, every run faulted them in anew.
TEST(Memoria, WhatAPieceOfWorkFreesIsTakenAgainWithoutFreshPages)
{
#ifdef BROVENA_ASIGNADOR_PROPIO
    GTEST_SKIP() << "the sanitizer's allocator replaces the C library's";
#endif
    if (AsignadorDelEntorno())
        GTEST_SKIP() << "the environment sets the allocator";
    ConservarMemoriaLiberada();
    static volatile char sumidero;
    auto trabajo = [] {
        std::vector<std::vector<char>> bloques;
        for (int i = 0; i < 2000; ++i)
            bloques.emplace_back(4000, char(1));
        for (int i = 0; i < 4; ++i)
            bloques.emplace_back(std::size_t(3) << 20, char(1));
        for (const auto& b : bloques)
            sumidero = b[b.size() / 2];
    };
    auto fallos = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_minflt;
    };
    for (int vez = 0; vez < 3; ++vez) {
        const long antes = fallos();
        trabajo();
        if (vez > 0)
            EXPECT_LT(fallos() - antes, 100) << "run " << vez + 1 << " of the same work (about 5,000 pages)";
    }
}

TEST_F(ConEntorno, ListingIsExactSortedAndOrdinaryFilesOnly)
{
    entorno.Escribir("Dat/T05/Qu0512.prq", "x");
    entorno.Escribir("Dat/T05/qu0512C01.prq", "x");
    entorno.Escribir("Dat/T05/Qu0512S01.prq", "x");
    entorno.Escribir("Dat/T05/.Qu0512S09.prq", "x");
    CrearCarpeta(entorno.Ruta("Dat/T05/QuCarpeta"));
    // Links are neither files nor folders of the listing, whatever they name.
    std::filesystem::create_symlink("Qu0512S01.prq", entorno.Ruta("Dat/T05/Qu0512S02.prq"));
    std::filesystem::create_directory_symlink("QuCarpeta", entorno.Ruta("Dat/T05/QuEnlace"));
    auto l = ListarArchivos(entorno.Ruta("Dat/T05"), "Qu");
    EXPECT_EQ(l, (std::vector<std::string>{"Qu0512.prq", "Qu0512S01.prq", "qu0512C01.prq"}));
    EXPECT_EQ(ListarCarpetas(entorno.Ruta("Dat/T05")), (std::vector<std::string>{"QuCarpeta"}));
    EXPECT_TRUE(ExisteArchivoExacto(entorno.Ruta("Dat/T05"), "Qu0512S01.prq"));
    EXPECT_FALSE(ExisteArchivoExacto(entorno.Ruta("Dat/T05"), "Qu0512c01.prq"));
    EXPECT_TRUE(ListarArchivos(entorno.Ruta("Dat/T99")).empty());
}

// Whatever stands under a file's name, a reader gives up at once on what is
// not an ordinary file: a FIFO (whose open would wait for a writer for ever),
// a folder, a dangling link. A link to an ordinary file reads through.
TEST_F(ConEntorno, ReadersRefuseWhatIsNotAnOrdinaryFileWithoutWaiting)
{
    const std::string fifo = entorno.Ruta("Dat/fifo.prq"), carpeta = entorno.Ruta("Dat/carpeta.prq"),
                      colgante = entorno.Ruta("Dat/colgante.prq"), enlace = entorno.Ruta("Dat/enlace.prq");
    ASSERT_TRUE(brovena::prueba::CrearFifo(fifo));
    ASSERT_TRUE(CrearCarpeta(carpeta));
    ASSERT_EQ(symlink(entorno.Ruta("Dat/nada.prq").c_str(), colgante.c_str()), 0);
    entorno.Escribir("Dat/bueno.prq", "abc");
    ASSERT_EQ(symlink(entorno.Ruta("Dat/bueno.prq").c_str(), enlace.c_str()), 0);

    brovena::prueba::LimiteFifo limite({fifo});
    for (const std::string& ruta : {fifo, carpeta, colgante}) {
        std::vector<std::uint8_t> d;
        EXPECT_FALSE(LeerArchivo(ruta, d)) << ruta;
        LectorBinario l;
        EXPECT_FALSE(l.Abrir(ruta, 1 << 20)) << ruta;
        ArchivoLectura a;
        EXPECT_FALSE(a.Abrir(ruta, 1 << 20)) << ruta;
        EXPECT_FALSE(ArchivoLegible(ruta)) << ruta;
    }
    EXPECT_FALSE(limite.Vencido()) << "a reader waited on the FIFO";
    std::vector<std::uint8_t> d;
    EXPECT_TRUE(LeerArchivo(enlace, d));
    EXPECT_EQ(std::string(d.begin(), d.end()), "abc");
    EXPECT_TRUE(ArchivoLegible(enlace));
    if (geteuid() != 0) {
        chmod(entorno.Ruta("Dat/bueno.prq").c_str(), 0);
        EXPECT_FALSE(ArchivoLegible(entorno.Ruta("Dat/bueno.prq")));
    }
}

TEST_F(ConEntorno, SavesGoThroughATemporaryAndNeverHalfReplace)
{
    std::string ruta = entorno.Ruta("Dat/a.prq");
    ASSERT_TRUE(GuardarArchivo(ruta, std::string("primero")));
    ASSERT_TRUE(GuardarArchivo(ruta, std::string("segundo")));
    std::vector<std::uint8_t> d;
    ASSERT_TRUE(LeerArchivo(ruta, d));
    EXPECT_EQ(std::string(d.begin(), d.end()), "segundo");
    EXPECT_EQ(ListarArchivos(entorno.Ruta("Dat")).size(), 1u) << "no temporary left behind";

    EXPECT_FALSE(GuardarArchivoNuevo(ruta, {1, 2})) << "an existing file is never replaced";
    ASSERT_TRUE(LeerArchivo(ruta, d));
    EXPECT_EQ(std::string(d.begin(), d.end()), "segundo");

    // a folder that cannot be written: the save fails and the old file stays
    if (geteuid() != 0) {
        chmod(entorno.Ruta("Dat").c_str(), 0555);
        EXPECT_FALSE(GuardarArchivo(ruta, std::string("tercero")));
        chmod(entorno.Ruta("Dat").c_str(), 0755);
    }
    EXPECT_FALSE(GuardarArchivo(entorno.Ruta("NoHay/b.prq"), std::string("x")));
    EXPECT_FALSE(RenombrarArchivo(entorno.Ruta("Dat/zz"), ruta));
}

TEST_F(ConEntorno, AFileWrittenInPiecesIsInPlaceOnlyWhenFinished)
{
    const std::string ruta = entorno.Ruta("Dat/grande.prq");
    auto carpeta = [&] {
        std::vector<std::string> r; // hidden temporaries included
        for (const auto& e : std::filesystem::directory_iterator(entorno.Ruta("Dat")))
            r.push_back(e.path().filename().string());
        return r;
    };
    std::string esperado;
    {
        ArchivoEnCurso a(ruta);
        for (int i = 0; i < 3000; ++i) { // pieces small and beyond the buffer
            const std::string pieza(i % 7 == 0 ? 5000 : 300, char('a' + i % 26));
            ASSERT_TRUE(a.Escribir(pieza.data(), pieza.size()));
            esperado += pieza;
        }
        EXPECT_FALSE(ExisteArchivo(ruta));
        ASSERT_TRUE(a.Terminar(true));
    }
    std::vector<std::uint8_t> d;
    ASSERT_TRUE(LeerArchivo(ruta, d));
    EXPECT_TRUE(std::string(d.begin(), d.end()) == esperado);
    EXPECT_EQ(carpeta(), std::vector<std::string>{"grande.prq"});
    {
        ArchivoEnCurso b(ruta);
        ASSERT_TRUE(b.Escribir("x", 1));
        EXPECT_FALSE(b.Terminar(true)) << "only a new file";
        ArchivoEnCurso c(ruta);
        ASSERT_TRUE(c.Escribir("y", 1)); // never finished
    }
    ASSERT_TRUE(LeerArchivo(ruta, d));
    EXPECT_EQ(d.size(), esperado.size());
    EXPECT_EQ(carpeta(), std::vector<std::string>{"grande.prq"}) << "no temporary left behind";
}

TEST(Formatos, SpanishMoneyWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Caso {
        double v;
        int dec;
        const char* texto;
    } casos[] = {{1234.5, 2, "1.234,50"}, {0.75, 2, "0,75"}, {1234567, 0, "1.234.567"},
                 {999, 2, "999,00"}, {-1234.5, 2, "-1.234,50"}, {0.004, 2, "0,00"}};
    for (auto& c : casos)
        EXPECT_EQ(TextoMiles(c.v, c.dec), c.texto) << c.v;
    EXPECT_EQ(FormatearEuros(2.675000001), "2,68");
    EXPECT_EQ(FormatearEuros(1.5), "1,50");
}

TEST(Formatos, EachNumberTextRuleUnderItsOwnName)
{
    // The general form, and the same cut (never rounded) to two decimals.
    EXPECT_EQ(TextoGeneral(1234.5L), "1234,5");
    EXPECT_EQ(TextoGeneral(1.0L / 3), "0,333333333333333");
    EXPECT_EQ(TextoGeneralCortado(12.3456L), "12,34");
    EXPECT_EQ(TextoGeneralCortado(0.999L), "0,99");
    EXPECT_EQ(TextoGeneralCortado(7.5L), "7,5");
    EXPECT_EQ(TextoGeneralCortado(3.0L), "3");
    EXPECT_EQ(TextoGeneralCortado(3.004L), "3,00") << "cut as written, zeros kept";
    EXPECT_EQ(TextoGeneralCortado(3.5L, 0), "3");
    // An amount rounded to cents in the general form: no float noise, no zeros.
    EXPECT_EQ(TextoCentimos(double(0.3f) * 81), "24,3");
    EXPECT_EQ(TextoCentimos(1.5), "1,5");
    EXPECT_EQ(TextoCentimos(60.0), "60");

    // Thousands dots put into a figure as written, counting them.
    struct {
        const char* entrada;
        const char* salida;
        int puntos;
    } cifras[] = {{"1234567", "1.234.567", 2}, {"1234,5", "1.234,50", 1}, {"123456", "123.456", 1},
                  {"72,85", "72,85", 0},       {"0,5", "0,50", 0},       {"1000,25", "1.000,25", 1},
                  {"999", "999", 0},           {"", "", 0},              {"1234567890,123", "1.234.567.890,123", 3}};
    for (const auto& c : cifras) {
        int puntos = 0;
        EXPECT_EQ(MilesDeCifra(c.entrada, &puntos), c.salida);
        EXPECT_EQ(puntos, c.puntos) << c.entrada;
    }
}

TEST(Formatos, PricesAcceptPointOrComma)
{
    EXPECT_FLOAT_EQ(LeerPrecio("0,75", "0.75"), 0.75f);
    EXPECT_FLOAT_EQ(LeerPrecio(" 0.75 ", "0.75"), 0.75f);
    EXPECT_FLOAT_EQ(LeerPrecio("", "0.5"), 0.5f);
    EXPECT_FLOAT_EQ(LeerPrecio("caro", "0.5"), 0.5f);
    // A price the float or the cents take for 0 is no price.
    EXPECT_FLOAT_EQ(LeerPrecio("0." + std::string(45, '0') + "1", "0.75"), 0.75f);
    EXPECT_FLOAT_EQ(LeerPrecio("0,004", "0.75"), 0.75f);
    EXPECT_FLOAT_EQ(LeerPrecio("0,01", "0.75"), 0.01f);
    EXPECT_FALSE(LeerDecimal("inf"));
    {
        // Under a locale whose decimal point is ',' the reading is the same.
        const char* antes = std::setlocale(LC_NUMERIC, nullptr);
        std::string guardado = antes ? antes : "C";
        if (std::setlocale(LC_NUMERIC, "es_ES.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            EXPECT_DOUBLE_EQ(*LeerDecimal("3,5"), 3.5);
            EXPECT_DOUBLE_EQ(*LeerDecimal("+0.75"), 0.75);
        }
        std::setlocale(LC_NUMERIC, guardado.c_str());
    }
    EXPECT_FALSE(LeerDecimal("1.2.3"));
    int d, m, a;
    EXPECT_EQ(FormatearFecha(5, 3, 2024), "05-03-2024");
    ASSERT_TRUE(LeerFecha("15-12-2026", d, m, a));
    EXPECT_EQ(d * 10000 + m * 100 + a % 100, 151226);
    EXPECT_FALSE(LeerFecha("15-13-2026", d, m, a));
}

TEST_F(ConEntorno, SettingsKeyAbsentStringsEmptyBooleansFail)
{
    {
        Registro r;
        EXPECT_FALSE(r.Abierto()) << "opening never creates the key";
        EXPECT_EQ(r.LeerCadena("CosteQ"), "");
    }
    entorno.CrearRegistro();
    {
        Registro r;
        ASSERT_TRUE(r.Abierto());
        EXPECT_EQ(r.LeerCadena("CosteQ"), "");
        EXPECT_FALSE(r.LeerBool("Virgen").has_value());
        r.EscribirCadena("CosteQ", "0,75");
        r.EscribirBool("Virgen", false);
    }
    Registro r;
    EXPECT_EQ(r.LeerCadena("CosteQ"), "0,75");
    ASSERT_TRUE(r.LeerBool("Virgen").has_value());
    EXPECT_FALSE(*r.LeerBool("Virgen"));
}

// A value edited by hand with a ',' and no quotes reads as it was written,
// not as the empty text of a list.
TEST_F(ConEntorno, SettingsValueWithACommaAndNoQuotesReadsAsWritten)
{
    entorno.CrearRegistro();
    {
        std::ofstream f(entorno.ArchivoRegistro());
        f << "[General]\nCosteQG=1,5\nCosteQ=\"0,80\"\nTextoL1=a,b,c\n";
    }
    Registro r;
    ASSERT_TRUE(r.Abierto());
    EXPECT_EQ(r.LeerCadena("CosteQG"), "1,5");
    EXPECT_EQ(r.LeerCadena("CosteQ"), "0,80");
    EXPECT_EQ(r.LeerCadena("TextoL1"), "a,b,c");
}

// A thread pool is sized by the cores the process may run on: its affinity
// mask counts, not the machine's cores.
TEST(Nucleos, CountsTheAffinityMaskNotTheMachine)
{
    cpu_set_t antes;
    ASSERT_EQ(sched_getaffinity(0, sizeof antes, &antes), 0);
    EXPECT_EQ(NucleosDisponibles(), CPU_COUNT(&antes));
    int primera = 0;
    while (!CPU_ISSET(primera, &antes))
        ++primera;
    cpu_set_t una;
    CPU_ZERO(&una);
    CPU_SET(primera, &una);
    ASSERT_EQ(sched_setaffinity(0, sizeof una, &una), 0);
    EXPECT_EQ(NucleosDisponibles(), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof antes, &antes), 0);
}

TEST(Nucleos, QuotasRoundUpToWholeCores)
{
    struct Caso {
        const char* cpu_max;
        int nucleos;
    } casos[] = {
        {"max 100000", 0}, {"200000 100000", 2}, {"150000 100000", 2}, {"50000 100000", 1},
        {"400000 100000\n", 4}, {"", 0}, {"abc 100000", 0}, {"100000", 0}, {"12x 100000", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NucleosCuotaCpuMax(c.cpu_max), c.nucleos) << c.cpu_max;
    // cgroup v1: a negative quota is no limit.
    EXPECT_EQ(NucleosCuota(-1, 100000), 0);
    EXPECT_EQ(NucleosCuota(250000, 100000), 3);
}
