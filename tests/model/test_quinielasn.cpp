#include "model/Clasequinielasn.h"

#include "Fixturas.h"
#include "platform/Archivos.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The mark a test bet gives (match m, column c, sign s): column c of the
// ticket picks sign (m + c) % 3, and row 15 holds home class 2, away class 0.
std::uint8_t MarcaDePrueba(int m, int c, int s)
{
    if (m == 15)
        return std::uint8_t((c == 1 && s == 2) || (c == 5 && s == 0));
    return std::uint8_t(c >= 1 && c <= 8 && (m + c) % 3 == s);
}

void PonerBetDePrueba(TQuinielaSN& q)
{
    for (int m = 1; m <= 15; ++m)
        for (int c = 1; c <= 8; ++c) {
            std::uint8_t s[3] = {MarcaDePrueba(m, c, 0), MarcaDePrueba(m, c, 1), MarcaDePrueba(m, c, 2)};
            q.PonerMarcas(std::int16_t(m), std::int16_t(c), s);
        }
    q.PonerNumApuestas(8);
    for (int m = 3; m <= 10; ++m) // the eight matches of the Elige8
        q.MarcarElige8(std::int16_t(m));
    q.PonerNumElige8(1);
}

// The S file of the test bet laid out from the layout table: each mark slot
// holds the mark and the three bytes after it in its row (after the last mark
// of a row, the next row's number and two first home characters), each
// Elige8 slot the flag and the following flags, then the count's low byte.
std::vector<std::uint8_t> FicheroSDePrueba(float coste)
{
    std::vector<std::uint8_t> b;
    // The bytes of row m from byte 56 (the marks) onward, and a few of the next row.
    auto tras = [](int m, int indice) -> std::uint8_t {
        if (indice < 27)
            return MarcaDePrueba(m, indice / 3, indice % 3);
        const char* local = m + 1 == 15 ? "Local15" : "Local";
        return indice == 27 ? std::uint8_t(m + 1) : std::uint8_t(local[indice - 28]);
    };
    auto ranura = [&](int m, int c, int s) {
        for (int k = 0; k < 4; ++k)
            b.push_back(tras(m, 3 * c + s + k));
    };
    for (int m = 1; m <= 14; ++m)
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                ranura(m, c, s);
    for (int c : {1, 5})
        for (int s = 0; s < 3; ++s)
            ranura(15, c, s);
    EXPECT_EQ(b.size(), 1368u);
    PonerI32(b, 1368, 8);
    PonerF32(b, 1372, coste);
    std::uint8_t e8[21] = {};
    for (int m = 3; m <= 10; ++m)
        e8[m] = 1;
    e8[17] = 0x01; // low byte of the Elige8 count
    for (int i = 0; i <= 14; ++i)
        b.insert(b.end(), e8 + i, e8 + i + 4);
    PonerI32(b, 1436, 1);
    return b;
}

class Sencilla : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
    }
    void Guardar(int marca)
    {
        TQuinielaSN q(5, 12);
        MarcarSencilla(q, marca);
        ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    }
    int Marca(int numero) { return MarcaSencilla(5, 12, numero); }
    std::string Nombre(int nn) { return "Dat/T05/Qu0512S" + std::string(nn < 10 ? "0" : "") + std::to_string(nn) + ".prq"; }
};

} // namespace

TEST_F(Sencilla, NewObjectIsEmpty)
{
    TQuinielaSN q(5, 12);
    EXPECT_EQ(q.Tipo(), TipoQuiniela::Sencilla);
    EXPECT_EQ(q.NumApuestas(), 0);
    EXPECT_EQ(q.UltimoCosteTotal(), 0.0f);
    EXPECT_EQ(q.NumElige8(), 0);
    EXPECT_EQ(q.LeerPartido(1).Marca(1, 1), 0) << "the matchday file's marks are cleared";
    EXPECT_EQ(q.LeerPartido(1).NombreLocal(), "Local1");
}

TEST_F(Sencilla, WritesTheSlotsOfTheLayoutByteForByte)
{
    TQuinielaSN q(5, 12);
    PonerBetDePrueba(q);
    float coste = q.CosteTotal();
    EXPECT_FLOAT_EQ(coste, 8 * 0.75f + 0.5f);
    ASSERT_TRUE(q.GuardarQuinielaSN());
    auto escrito = entorno.Leer("Dat/T05/Qu0512S01.prq");
    ASSERT_EQ(escrito.size(), 1440u);
    EXPECT_EQ(escrito, FicheroSDePrueba(coste));
    // Pleno al 15 home 2, away 0: slots 1344..1364 hold 0, 0, 1, 1, 0, 0.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(escrito[1344 + 4 * k], std::uint8_t(k == 2 || k == 3)) << k;
}

TEST_F(Sencilla, ReadsEachFieldFromTheFirstByteOfItsSlot)
{
    // Hand-laid: home side M (no class), away class 2 at 1364; junk in every
    // slot's trailing bytes, which must not reach the object.
    std::vector<std::uint8_t> b(1440, 0xEE);
    for (int m = 1; m <= 14; ++m)
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                b[96 * (m - 1) + 12 * (c - 1) + 4 * s] = std::uint8_t(s == (m * c) % 3);
    for (int k = 0; k < 6; ++k)
        b[1344 + 4 * k] = std::uint8_t(k == 5);
    PonerI32(b, 1368, 8); // a sign in every match of the eight columns
    PonerF32(b, 1372, 3.75f);
    for (int i = 0; i <= 14; ++i)
        b[1376 + 4 * i] = std::uint8_t(i >= 7); // eight matches: 7 to 14
    PonerI32(b, 1436, 1);
    entorno.Escribir("Dat/T05/Qu0512S01.prq", b);

    TQuinielaSN q(5, 12);
    q.PonerNumFichero(1);
    ASSERT_TRUE(q.CargarQuinielaSN());
    for (int m = 1; m <= 14; ++m)
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                ASSERT_EQ(q.LeerPartido(std::int16_t(m)).Marca(c, s), std::uint8_t(s == (m * c) % 3)) << m << c << s;
    auto pleno = q.LeerPartido(15);
    EXPECT_EQ(pleno.Marca(1, 0) + pleno.Marca(1, 1) + pleno.Marca(1, 2), 0);
    EXPECT_EQ(pleno.Marca(5, 2), 1);
    EXPECT_EQ(pleno.Marca(6, 0), 0) << "trailing bytes are not taken";
    EXPECT_EQ(q.NumApuestas(), 8);
    EXPECT_FLOAT_EQ(q.UltimoCosteTotal(), 3.75f);
    EXPECT_EQ(q.PartidoElige8(7), 1);
    EXPECT_EQ(q.PartidoElige8(6), 0);
    EXPECT_EQ(q.NumElige8(), 1);
    EXPECT_EQ(q.LeerPartido(2).Numero, 2);
    EXPECT_EQ(q.LeerPartido(15).NombreLocal(), "Local15");
}

TEST_F(Sencilla, RoundTripKeepsTheBetAndTheMatchRows)
{
    TQuinielaSN q(5, 12);
    PonerBetDePrueba(q);
    q.CosteTotal();
    ASSERT_TRUE(q.GuardarQuinielaSN());
    TQuinielaSN r(5, 12);
    r.PonerNumFichero(1);
    ASSERT_TRUE(r.CargarQuinielaSN());
    for (int m = 1; m <= 15; ++m) {
        auto a = q.LeerPartido(std::int16_t(m)), b = r.LeerPartido(std::int16_t(m));
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << m;
    }
    EXPECT_EQ(r.NumApuestas(), 8);
    EXPECT_EQ(r.UltimoCosteTotal(), q.UltimoCosteTotal());
    EXPECT_EQ(r.NumElige8(), 1);
    EXPECT_EQ(r.PartidoElige8(10), 1);
    EXPECT_EQ(r.PartidoElige8(11), 0);
}

TEST_F(Sencilla, MissingOrShortFileLeavesTheObjectUnchanged)
{
    auto b = FicheroSDePrueba(1.0f);
    b.resize(1439);
    entorno.Escribir("Dat/T05/Qu0512S01.prq", b);
    for (int numero : {1, 2}) {
        TQuinielaSN q(5, 12);
        q.PonerNumApuestas(3);
        q.PonerNumFichero(std::uint16_t(numero));
        EXPECT_FALSE(q.CargarQuinielaSN());
        EXPECT_FALSE(q.UltimoError().empty());
        EXPECT_EQ(q.NumApuestas(), 3);
        EXPECT_EQ(q.LeerPartido(1).Marca(2, 0), 0);
    }
}

// A count the marks cannot give (the complete columns; one Elige8 bet
// exactly when eight matches are chosen) makes the file unreadable: nothing
// of it reaches the object.
TEST_F(Sencilla, CountsTheMarksCannotGiveMakeTheFileUnreadable)
{
    TQuinielaSN buena(5, 12);
    PonerBetDePrueba(buena);
    buena.CosteTotal();
    ASSERT_TRUE(buena.GuardarQuinielaSN());
    const std::vector<std::uint8_t> sana = entorno.Leer(Nombre(1));
    struct Caso {
        std::size_t desplazamiento;
        std::int32_t valor;
    } casos[] = {{1368, 7}, {1368, 9}, {1368, -1}, {1368, 2147483647}, {1436, 0},
                 {1436, 2}, {1436, -1}, {1436, 2147483647}};
    for (const auto& c : casos) {
        auto b = sana;
        PonerI32(b, c.desplazamiento, c.valor);
        entorno.Escribir(Nombre(1), b);
        TQuinielaSN q(5, 12);
        q.PonerNumFichero(1);
        EXPECT_FALSE(q.CargarQuinielaSN()) << c.desplazamiento << " " << c.valor;
        EXPECT_NE(q.UltimoError().find("Qu0512S01.prq"), std::string::npos) << q.UltimoError();
        EXPECT_EQ(q.NumApuestas(), 0);
        EXPECT_EQ(q.NumElige8(), 0);
        EXPECT_EQ(q.LeerPartido(1).Marca(1, 0) + q.LeerPartido(1).Marca(1, 1) + q.LeerPartido(1).Marca(1, 2), 0);
    }
    // Column 8 emptied: seven complete columns, and a column 8 begun is no column.
    auto b = sana;
    for (int m = 1; m <= 14; ++m)
        for (int s = 0; s < 3; ++s)
            b[std::size_t(96 * (m - 1) + 12 * 7 + 4 * s)] = 0;
    entorno.Escribir(Nombre(1), b);
    TQuinielaSN q(5, 12);
    q.PonerNumFichero(1);
    EXPECT_FALSE(q.CargarQuinielaSN());
    PonerI32(b, 1368, 7);
    entorno.Escribir(Nombre(1), b);
    EXPECT_TRUE(q.CargarQuinielaSN()) << q.UltimoError();
    EXPECT_EQ(q.NumApuestas(), 7);
    b[std::size_t(12 * 7)] = 1;
    entorno.Escribir(Nombre(1), b);
    TQuinielaSN r(5, 12);
    r.PonerNumFichero(1);
    EXPECT_FALSE(r.CargarQuinielaSN());
}

TEST_F(Sencilla, SavingNumbersFromTheFolderNeverReplacesAndCountsOnlySuccess)
{
    // The folder is created when missing.
    std::filesystem::remove_all(entorno.Ruta("Dat/T05"));
    TQuinielaSN a(5, 12), b(5, 12); // both counted an empty folder
    MarcarSencilla(a, 1);
    ASSERT_TRUE(a.GuardarQuinielaSN());
    EXPECT_EQ(a.NumFicheroGuardado(), 1);
    EXPECT_EQ(a.NumFicherosS(), 1);
    EXPECT_EQ(a.NumFichero(), 0) << "the object's file number is not changed";
    MarcarSencilla(b, 2);
    ASSERT_TRUE(b.GuardarQuinielaSN());
    EXPECT_EQ(b.NumFicheroGuardado(), 2) << "the stale count must not replace file 01";
    EXPECT_EQ(b.NumFicherosS(), 2);
    EXPECT_EQ(b.NumFicheros(), 0) << "the total is what the folder scan found";
    EXPECT_EQ(Marca(1), 1);
    EXPECT_EQ(Marca(2), 2);

    // A file taken out of order is skipped, not replaced.
    entorno.Escribir(Nombre(3), std::vector<std::uint8_t>(1440, 0));
    entorno.Escribir(Nombre(4), std::vector<std::uint8_t>(1440, 0));
    std::filesystem::remove(entorno.Ruta(Nombre(3)));
    Guardar(5); // three files counted: number 4 is taken, so 05
    EXPECT_TRUE(entorno.Existe(Nombre(5)));
    EXPECT_EQ(entorno.Leer(Nombre(4)), std::vector<std::uint8_t>(1440, 0)) << "file 4 is left as it was";

    for (int n = 6; n <= 10; ++n)
        Guardar(n);
    EXPECT_TRUE(entorno.Existe("Dat/T05/Qu0512S09.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/T05/Qu0512S10.prq"));
}

TEST_F(Sencilla, FailedSaveIsReportedAndChangesNothing)
{
    Guardar(1);
    auto antes = entorno.Leer(Nombre(1));
    // The season folder replaced by a file: nothing can be written.
    std::filesystem::rename(entorno.Ruta("Dat/T05"), entorno.Ruta("Dat/T05.bak"));
    entorno.Escribir("Dat/T05", "not a folder");
    TQuinielaSN q(5, 12);
    EXPECT_FALSE(q.GuardarQuinielaSN());
    EXPECT_EQ(q.UltimoError(), "No se ha podido guardar la apuesta en Qu0512S01.prq: la ruta no es una carpeta..");
    EXPECT_EQ(q.NumFicherosS(), 0);
    EXPECT_EQ(q.NumFicheroGuardado(), 0);
    std::filesystem::remove(entorno.Ruta("Dat/T05"));
    std::filesystem::rename(entorno.Ruta("Dat/T05.bak"), entorno.Ruta("Dat/T05"));
    EXPECT_EQ(entorno.Leer(Nombre(1)), antes);

    // A full disk: the file and the cause are told, no file is left.
    PonerPruebaGuardado([](PasoGuardado p, const std::string&) {
        if (p == PasoGuardado::Escritura)
            errno = ENOSPC;
        return p != PasoGuardado::Escritura;
    });
    TQuinielaSN lleno(5, 12);
    EXPECT_FALSE(lleno.GuardarQuinielaSN());
    PonerPruebaGuardado({});
    EXPECT_EQ(lleno.UltimoError(), "No se ha podido guardar la apuesta en Qu0512S02.prq: el disco esta lleno..");
    EXPECT_FALSE(entorno.Existe(Nombre(2)));
}

TEST_F(Sencilla, DeletingRenumbersTheFollowingFiles)
{
    struct Caso {
        int total, borrado;
    } casos[] = {{5, 2}, {5, 5}, {3, 1}, {1, 1}};
    for (const auto& c : casos) {
        for (const auto& f : std::filesystem::directory_iterator(entorno.Ruta("Dat/T05")))
            if (f.path().filename().string().find('S') != std::string::npos)
                std::filesystem::remove(f.path());
        for (int n = 1; n <= c.total; ++n)
            Guardar(10 * n);
        TQuinielaSN q(5, 12);
        q.PonerNumFichero(std::uint16_t(c.borrado));
        ASSERT_TRUE(q.BorrarQuinielaSN()) << q.UltimoError();
        EXPECT_EQ(q.NumFicherosS(), c.total) << "the object's count is left as it was";
        for (int n = 1; n < c.total; ++n)
            EXPECT_EQ(Marca(n), 10 * (n < c.borrado ? n : n + 1)) << c.total << "/" << c.borrado << " file " << n;
        EXPECT_FALSE(entorno.Existe(Nombre(c.total)));
        EXPECT_EQ(TQuinielaSN(5, 12).NumFicheros(), c.total - 1) << "no leftover file is counted";
    }
}

TEST_F(Sencilla, DeletingAMissingFileOrFailingHalfWayLosesNoBet)
{
    for (int n = 1; n <= 3; ++n)
        Guardar(n);
    TQuinielaSN q(5, 12);
    q.PonerNumFichero(7);
    EXPECT_FALSE(q.BorrarQuinielaSN());
    EXPECT_FALSE(q.UltimoError().empty());

    // File 03 cannot be moved: deleting 01 stops at it and undoes the rest.
    if (!PonerInmutable(entorno.Ruta(Nombre(3)), true))
        GTEST_SKIP() << "the file system cannot hold a file in place";
    q.PonerNumFichero(1);
    bool borrado = q.BorrarQuinielaSN();
    PonerInmutable(entorno.Ruta(Nombre(3)), false);
    EXPECT_FALSE(borrado);
    EXPECT_FALSE(q.UltimoError().empty());
    EXPECT_EQ(Marca(1), 1);
    EXPECT_EQ(Marca(2), 2);
    EXPECT_EQ(Marca(3), 3);
    EXPECT_EQ(TQuinielaSN(5, 12).NumFicheros(), 3);
}
