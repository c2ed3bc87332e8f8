// Deleting the saved quiniela on show, and the bets as the text file ApTemp.txt.
#include "scrutiny/Guardadas.h"

#include "model/Claseapuestas.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "model/Fixturas.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/Servicio.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Saves numbered bets as files, deletes them through EliminarQuiniela and exports columns of signs
// through ExportarApuestas, checking the files, counters and notices that result. The fixture
// sends notices into mensajes and points the temporary folder into the test environment; both are
// set through free functions, so TearDown has to undo them. Sencilla writes a number into the
// marks of a bet and MarcaDe reads it back, which shows whether a deletion has renumbered the
// files that remain.
class Guardadas : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
        PonerNotificador(&mensajes);
        PonerCarpetaTemporal(entorno.Ruta("Tmp/"));
        ASSERT_TRUE(CrearCarpetas(entorno.Ruta("Tmp")));
    }
    void TearDown() override
    {
        PonerCarpetaTemporal("");
        // mensajes is a member of the fixture, so a pointer left in place would dangle once the
        // test object is destroyed.
        PonerNotificador(nullptr);
    }
    // Saves a Sencilla told apart by a number, in binary over its marks.
    void Sencilla(int marca)
    {
        TQuinielaSN q(5, 12);
        MarcarSencilla(q, marca);
        ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
    }
    // The tests take -1 to mean that no bet is saved under that number.
    int MarcaDe(int numero) { return MarcaSencilla(5, 12, numero); }
    RegistroMensajes mensajes;
};

// Fills the slot of one type in cuenta and actual; total and posicion are not tied to a type.
ContadorQuinielas Contador(int total, int posicion, int tipo, int cuenta, int actual)
{
    ContadorQuinielas q;
    q.total = total;
    q.posicion = posicion;
    q.cuenta[std::size_t(tipo)] = cuenta;
    q.actual[std::size_t(tipo)] = actual;
    return q;
}

// String f becomes bet f + 1 and its character m - 1 the sign of match m. The indexing is
// unchecked, so each string needs at least 14 characters.
MTApuestas Columnas(const std::vector<std::string>& filas)
{
    MTApuestas a(int(filas.size()));
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (int m = 1; m <= 14; ++m)
            a.PonerSigno(int(f) + 1, char(m), filas[f][std::size_t(m - 1)]);
    return a;
}

} // namespace

TEST_F(Guardadas, DeletingTheSecondTheLastAndTheOnlyOne)
{
    Sencilla(1);
    Sencilla(2);
    Sencilla(3);
    // The third of three: the one before it is shown.
    ContadorQuinielas q = Contador(3, 3, 1, 3, 3);
    EXPECT_EQ(EliminarQuiniela(q, TipoQuiniela::Sencilla, 5, 12), TrasBorrado::Anterior);
    EXPECT_EQ(q.total, 2);
    EXPECT_EQ(q.cuenta[1], 2);
    EXPECT_EQ(q.actual[1], 3) << "the previous-button step moves the number";
    EXPECT_EQ(MarcaDe(3), -1);

    // The second of three: the third takes its place and is shown next.
    Sencilla(4);
    // The file numbered 3 moves down to 2, so mark 4 is found under 2 and nothing under 3.
    // posicion and actual step back to 1, so that the move to the next bet lands on the one that
    // took the place.
    q = Contador(3, 2, 1, 3, 2);
    EXPECT_EQ(EliminarQuiniela(q, TipoQuiniela::Sencilla, 5, 12), TrasBorrado::Siguiente);
    EXPECT_EQ(q.total, 2);
    EXPECT_EQ(q.posicion, 1);
    EXPECT_EQ(q.cuenta[1], 2);
    EXPECT_EQ(q.actual[1], 1);
    EXPECT_EQ(MarcaDe(1), 1);
    EXPECT_EQ(MarcaDe(2), 4);
    EXPECT_EQ(MarcaDe(3), -1);

    // The only one, a system: the editor closes.
    TQuinielaRM s(5, 12, Columnas({"aaaaaaaaaaaaaa"}));
    s.PonerNumApuestas(1);
    ASSERT_TRUE(s.GuardarQuinielaRM()) << s.UltimoError();
    // Index 5 goes with ReduccionManual, whose file name carries the letter M, as index 1 goes
    // with Sencilla.
    q = Contador(1, 1, 5, 1, 1);
    EXPECT_EQ(EliminarQuiniela(q, TipoQuiniela::ReduccionManual, 5, 12), TrasBorrado::Cerrar);
    EXPECT_FALSE(entorno.Existe("Dat/T05/Qu0512M01.prq"));
    EXPECT_TRUE(mensajes.mensajes.empty());

    // A file that is no longer there: told, nothing changes.
    q = Contador(2, 1, 5, 2, 1);
    EXPECT_EQ(EliminarQuiniela(q, TipoQuiniela::ReduccionManual, 5, 12), TrasBorrado::Fallo);
    EXPECT_EQ(q.total, 2);
    EXPECT_EQ(q.cuenta[5], 2);
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, "No se encuentra la apuesta Qu0512M01.prq..");
    EXPECT_EQ(MarcaDe(1), 1);
}

TEST_F(Guardadas, ExportWritesSixteenCharactersALineBetweenLineEnds)
{
    const MTApuestas a = Columnas({"abcaaabbccacab", "aaaaaaaaaaaaaa", "cccccccccccccc"});
    const std::array<bool, 4> uno{false, true, false, false}, m{false, false, false, true};
    // With several classes set the last one counts: varias has 0 and 2 and writes a 2. With none
    // set that side adds no character, so the line is shorter.
    const std::array<bool, 4> varias{true, false, true, false}, ninguna{};
    struct Caso {
        // n is how many bets are asked for; 9 with three bets gives three lines, and 0 gives an
        // empty file.
        int n;
        std::array<bool, 4> local, visitante;
        std::string texto;
    } casos[] = {
        {3, uno, m, "1X2111XX22121X1M\r\n111111111111111M\r\n222222222222221M"},
        {1, varias, uno, "1X2111XX22121X21"},
        {0, uno, m, ""},
        {2, ninguna, m, "1X2111XX22121X\r\n11111111111111"},
        {9, uno, uno, "1X2111XX22121X11\r\n1111111111111111\r\n2222222222222211"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(ExportarApuestas(a, c.n, c.local, c.visitante));
        const auto d = entorno.Leer("ApTemp.txt");
        EXPECT_EQ(std::string(d.begin(), d.end()), c.texto) << c.n;
    }
    // In the player's folder, not the temporary one.
    EXPECT_EQ(RutaExportacion(), entorno.Ruta("ApTemp.txt"));
    // Three lines of 16 and two line ends of 2 make 52; the last line has no line end.
    EXPECT_EQ(TextoExportacion(a, 3, uno, m).size(), 52u);
    EXPECT_EQ(TextoExportacion(a, 1, uno, m).size(), 16u);

    MTApuestas blanco(1);
    // Signs that were not set come out as spaces.
    EXPECT_EQ(TextoExportacion(blanco, 1, ninguna, ninguna), std::string(14, ' '));

    // A folder of that name in the way: the text cannot take its place.
    std::filesystem::remove(RutaExportacion());
    ASSERT_TRUE(std::filesystem::create_directory(RutaExportacion()));
    EXPECT_FALSE(ExportarApuestas(a, 3, uno, m));
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"No se ha podido escribir el archivo ApTemp.txt.."}));
}
