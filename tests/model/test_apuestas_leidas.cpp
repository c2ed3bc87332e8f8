// What a saved Quiniela bet file must hold to be read, bet type by bet type:
// each bet saved as the editor saves it reads back, and one damaged field of
// it (a mark or flag that is no 0 or 1, a column byte that is no sign or a
// sign its match does not play, an Elige8 count its chosen matches do not
// give, counters its signs do not give, a match in the reduction that is no
// double or triple, a double in a Sencilla, a mark past the bet's column, two
// classes on a side of the Pleno al 15) makes the file one that does not read: named in the reason, nothing
// of it taken. Every single bit of every byte of each file changed in turn
// reads as the bet saved, or does not read.
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"

#include "Fixturas.h"
#include "platform/Notificador.h"
#include "support/Entorno.h"
#include "support/VistaApuestas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Marks a sign set ("1", "1X", "1X2" ...) on match m, column c.
void Signos(TQuiniela& q, int m, int c, const std::string& s)
{
    const std::uint8_t f[3] = {std::uint8_t(s.find('1') != std::string::npos),
                               std::uint8_t(s.find('X') != std::string::npos),
                               std::uint8_t(s.find('2') != std::string::npos)};
    q.PonerMarcas(std::int16_t(m), std::int16_t(c), f);
}

// The signs of the multiples: two doubles, a triple, singles; the Elige8 on
// matches 1 to 8 (2 x 2 x 3 bets).
const std::vector<std::string> kSignos = {"1X", "X2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};

void Elige8(TQuiniela& q)
{
    for (int m = 1; m <= 8; ++m)
        q.MarcarElige8(std::int16_t(m));
}

class Leidas : public ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        entorno.Escribir("Dat/T05/Qu0512.prq", FicheroJornada());
        entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq", "PronosticosMR.prq", "PremiosMD.prq"});
        PonerNotificador(&mensajes);
    }
    void TearDown() override { PonerNotificador(nullptr); }
    RegistroMensajes mensajes;

    // Bet 01 of the letter, saved as the editor saves it.
    void Guardar(char letra)
    {
        switch (letra) {
        case 'S': {
            // Five columns of eight, the Pleno home 0 and away M.
            TQuinielaSN q(5, 12);
            for (int c = 1; c <= 5; ++c)
                for (int m = 1; m <= 14; ++m)
                    Signos(q, m, c, std::string(1, "1X2"[(m + c) % 3]));
            Signos(q, 15, TQuiniela::kColumnaPlenoLocal, "1");
            q.PonerNumApuestas(5);
            Elige8(q);
            q.PonerNumElige8(1);
            q.CosteTotal();
            ASSERT_TRUE(q.GuardarQuinielaSN()) << q.UltimoError();
            break;
        }
        case 'D': {
            TQuinielaMD q(5, 12);
            for (int m = 1; m <= 14; ++m)
                MarcarSignos(q, m, kSignos[std::size_t(m - 1)]);
            q.CargarApuestasMD();
            ASSERT_EQ(q.CalcularApuestasMD(), 12);
            Elige8(q);
            q.PonerNumElige8(12);
            q.CosteTotal();
            ASSERT_TRUE(q.GuardarQuinielaMD()) << q.UltimoError();
            break;
        }
        case 'R': {
            // System 2: seven doubles of nine, and a triple outside.
            TQuinielaMR q(5, 12);
            q.CargarApuestasMR();
            for (int m = 1; m <= 14; ++m)
                MarcarSignos(q, m, m <= 9 ? "1X" : m == 10 ? "1X2" : "1");
            for (int m = 1; m <= 7; ++m) {
                q.MarcarPartidoReduccion(std::int16_t(m));
                q.SumarDobleReduccion();
            }
            std::int8_t d, t;
            q.ReduccionesPosibles(d, t);
            ASSERT_TRUE(q.IdentificarReduccion());
            ASSERT_EQ(q.NumApuestas(), 192);
            q.CosteTotal();
            ASSERT_TRUE(q.GuardarQuinielaMR()) << q.UltimoError();
            break;
        }
        case 'C': {
            // Matches 1 to 3 conditioned, one or two variants among them.
            TQuinielaMC q(5, 12);
            for (int m = 1; m <= 14; ++m) {
                const std::string& s = kSignos[std::size_t(m - 1)];
                MarcarSignos(q, m, s);
                if (m <= 3) {
                    q.AnadirPartidoCondicionado(std::int16_t(m), s.find('1') != std::string::npos,
                                                s.find('X') != std::string::npos, s.find('2') != std::string::npos);
                    if (s.find('X') != std::string::npos)
                        q.SumarPartidoConEquis();
                    if (s.find('2') != std::string::npos)
                        q.SumarPartidoConDos();
                }
            }
            ASSERT_TRUE(q.PonerCondicion(1, 1));
            ASSERT_TRUE(q.PonerCondicion(1, 2));
            ASSERT_TRUE(q.CondicionesValidas());
            ASSERT_GT(q.CalcularApuestasMC(), 0);
            q.CosteTotal();
            ASSERT_TRUE(q.GuardarQuinielaMC()) << q.UltimoError();
            break;
        }
        case 'M': {
            // Three columns of a cover of errors, two filters applied; the
            // sign table the signs they play: the triples 2, 5, 8 and 11,
            // 1X on match 14 and 12 on the others.
            MTApuestas columnas(0);
            for (const char* fila : {" aaaaaaaaaaaaaa", " abcabcabcabcab", " ccccccccccccc "})
                columnas.AnadirFila(fila);
            TQuinielaRM q(5, 12, columnas);
            q.PonerNumApuestas(3);
            TQuinielaRM::TablaSignosRM tabla{};
            for (int m = 1; m <= 14; ++m)
                for (int i = 1; i <= 3; ++i)
                    if (const char s = columnas.LeerSigno(i, short(m)); s != ' ')
                        tabla[m][s - 'a' + 1] = 1;
            tabla[15][0] = tabla[16][1] = 1;
            q.PonerTablaSignos(tabla);
            q.PonerNumDobles(10);
            q.PonerNumTriples(4);
            q.MarcarFiltro(2);
            q.MarcarFiltro(7);
            q.PonerDistancia(3);
            q.MarcarAnulaSigno(4, 1);
            q.PonerCobertura(9713);
            q.CosteTotal();
            ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
            break;
        }
        default: FAIL() << letra;
        }
    }

    // Loads bet 01 of the letter into a fresh object: whether it read, the
    // reason given, the number of bets and Elige8 bets it holds after, and
    // all it holds in words (Vista).
    struct Lectura {
        bool leida;
        std::string razon;
        std::int32_t apuestas, elige8;
        std::string vista;
    };
    static Lectura Cargar(char letra)
    {
        auto de = [](auto& q, bool leida) {
            return Lectura{leida, q.UltimoError(), q.NumApuestas(), q.NumElige8(), Vista(q)};
        };
        switch (letra) {
        case 'S': {
            TQuinielaSN q(5, 12);
            q.PonerNumFichero(1);
            const bool b = q.CargarQuinielaSN();
            return de(q, b);
        }
        case 'D': {
            TQuinielaMD q(5, 12);
            q.PonerNumFichero(1);
            const bool b = q.CargarQuinielaMD();
            return de(q, b);
        }
        case 'R': {
            TQuinielaMR q(5, 12);
            q.PonerNumFichero(1);
            const bool b = q.CargarQuinielaMR();
            return de(q, b);
        }
        case 'C': {
            TQuinielaMC q(5, 12);
            q.PonerNumFichero(1);
            const bool b = q.CargarQuinielaMC();
            return de(q, b);
        }
        default: {
            TQuinielaRM q(5, 12, std::uint16_t(1));
            return de(q, q.UltimoError().empty());
        }
        }
    }
    std::string Archivo(char letra) const { return std::string("Dat/T05/Qu0512") + letra + "01.prq"; }
};

// The offset in an S file of the slot of (match, column, sign).
constexpr std::size_t MarcaS(int m, int c, int s) { return 96 * std::size_t(m - 1) + 12 * std::size_t(c - 1) + 4 * std::size_t(s); }
// ... and in a D, R or C file of the column-1 sign of a match.
constexpr std::size_t MarcaMultiple(int m, int s) { return 12 * std::size_t(m - 1) + 4 * std::size_t(s); }
// The Elige8 flag of match m and the count: S and D files.
constexpr std::size_t Elige8S(int m) { return 1376 + 4 * std::size_t(m); }
constexpr std::size_t Elige8D(int m) { return 208 + 4 * std::size_t(m); }

} // namespace

TEST_F(Leidas, EachTypeReadsWhatTheEditorSavesAndRefusesOneFieldItCannotHold)
{
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        char letra;
        const char* dano;
        std::function<void(Bytes&)> danar;
    } casos[] = {
        // A sign byte that is no sign.
        {'S', "a mark 0x9E", [](Bytes& b) { b[MarcaS(1, 1, 1)] = 0x9E; }},
        {'S', "a Pleno mark 2", [](Bytes& b) { b[1344] = 2; }},
        {'D', "a mark 0x9E", [](Bytes& b) { b[MarcaMultiple(4, 0)] = 0x9E; }},
        {'D', "a Pleno mark 0xCF", [](Bytes& b) { b[184] = 0xCF; }},
        {'R', "a mark 0x9E", [](Bytes& b) { b[MarcaMultiple(12, 0)] = 0x9E; }},
        {'C', "a mark 0x9E", [](Bytes& b) { b[MarcaMultiple(2, 1)] = 0x9E; }},
        {'M', "a column sign 0x9E", [](Bytes& b) { b[68 + 14 + 5] = 0x9E; }},
        {'M', "a column sign 0xCF", [](Bytes& b) { b[68 + 0] = 0xCF; }},
        {'M', "a column sign 'X'", [](Bytes& b) { b[68 + 2 * 14 + 13] = 'X'; }},
        {'M', "a NUL in a column", [](Bytes& b) { b[68 + 2 * 14 + 1] = 0; }},
        // One past each end of the ranges read: signs ' ' and 'a' to 'c', a flag.
        {'M', "a column sign '`'", [](Bytes& b) { b[68 + 3] = '`'; }},
        {'M', "a column sign 'd'", [](Bytes& b) { b[68 + 14 + 2] = 'd'; }},
        {'M', "a column sign '!'", [](Bytes& b) { b[68 + 2 * 14 + 13] = '!'; }},
        {'M', "a column sign 0x1F", [](Bytes& b) { b[68 + 2 * 14 + 13] = 0x1F; }},
        // A sign its match does not play: X on match 1, 2 on match 14, and
        // a sign the table no longer marks.
        {'M', "a column sign X on a 12", [](Bytes& b) { b[68 + 0] = 'b'; }},
        {'M', "a column sign 2 on a 1X", [](Bytes& b) { b[68 + 14 + 13] = 'c'; }},
        {'M', "the table's 2 of match 3 cleared", [](Bytes& b) { b[4 + 4 * 2 + 3] = 0; }},
        {'S', "a mark 2", [](Bytes& b) { b[MarcaS(7, 2, 0)] = 2; }},
        {'D', "a mark 2", [](Bytes& b) { b[MarcaMultiple(9, 2)] = 2; }},
        // Two or three signs on a match of a Sencilla, a sign in a column left empty.
        {'S', "1X on match 1 of column 1", [](Bytes& b) { b[MarcaS(1, 1, 1)] = 1; }},
        {'S', "1X2 on match 14 of column 5",
         [](Bytes& b) {
             for (int s = 0; s < 3; ++s)
                 b[MarcaS(14, 5, s)] = 1;
         }},
        {'S', "a sign in column 7", [](Bytes& b) { b[MarcaS(3, 7, 0)] = 1; }},
        {'S', "column 8 with a sign on 13 matches",
         [](Bytes& b) {
             for (int m = 1; m <= 13; ++m)
                 b[MarcaS(m, 8, 1)] = 1;
         }},
        // The column after the bet's, which the slots of its last sign reach.
        {'D', "a column-2 mark 1 on match 1", [](Bytes& b) { b[MarcaMultiple(1, 2) + 1] = 1; }},
        {'D', "a column-2 mark 2 on match 14", [](Bytes& b) { b[MarcaMultiple(14, 2) + 3] = 1; }},
        {'R', "a column-2 mark X on match 5", [](Bytes& b) { b[MarcaMultiple(5, 2) + 2] = 1; }},
        {'C', "a column-2 mark 1 on match 12", [](Bytes& b) { b[MarcaMultiple(12, 2) + 1] = 1; }},
        {'D', "a column-2 mark of the Pleno al 15", [](Bytes& b) { b[176 + 1] = 1; }},
        {'D', "a column-6 mark of the Pleno al 15", [](Bytes& b) { b[188 + 3] = 1; }},
        // Two classes on a side of the Pleno al 15.
        {'S', "the home side 0 and 1", [](Bytes& b) { b[1348] = 1; }},
        {'S', "the away side 1 and 2", [](Bytes& b) { b[1360] = b[1364] = 1; }},
        {'D', "the away side 0 and 2", [](Bytes& b) { b[180] = b[188] = 1; }},
        {'R', "the home side 0, 1 and 2", [](Bytes& b) { b[168] = b[172] = b[176] = 1; }},
        {'C', "the home side 1 and 2", [](Bytes& b) { b[172] = b[176] = 1; }},
        {'M', "the home side 0 and 1", [](Bytes& b) { b[4 + 4 * 14 + 1] = 1; }},
        {'M', "the away side 1 and M", [](Bytes& b) { b[4 + 4 * 15 + 3] = 1; }},
        // A system's sign table and record: flags, the maximum of failures.
        {'M', "a sign table flag 2", [](Bytes& b) { b[4 + 4 * 3 + 2] = 2; }},
        {'M', "byte 0 of a match's row", [](Bytes& b) { b[4 + 4 * 6] = 1; }},
        {'M', "the Al 11 flag 255", [](Bytes& b) { b[68 + 3 * 14 + 50] = 0xFF; }},
        {'M', "the Al 12 flag 2", [](Bytes& b) { b[68 + 3 * 14 + 51] = 2; }},
        {'M', "the Al 13 flag 255", [](Bytes& b) { b[68 + 3 * 14 + 52] = 0xFF; }},
        {'M', "a filter flag 2", [](Bytes& b) { b[68 + 3 * 14 + 4 + 7] = 2; }},
        {'M', "an annulled-sign flag 0x9E", [](Bytes& b) { b[68 + 3 * 14 + 20 + 2 * 4 + 1] = 0x9E; }},
        {'M', "a maximum of failures of 15", [](Bytes& b) { b[68 + 3 * 14 + 19] = 15; }},
        {'M', "15 doubles", [](Bytes& b) { PonerU16(b, 68 + 3 * 14, 15); }},
        {'M', "14 triples and a double",
         [](Bytes& b) {
             PonerU16(b, 68 + 3 * 14, 1);
             PonerU16(b, 70 + 3 * 14, 14);
         }},
        // An Elige8 count its chosen matches do not give.
        {'S', "Elige8 1 with seven matches", [](Bytes& b) { b[Elige8S(8)] = 0; }},
        {'S', "Elige8 1 with no match", [](Bytes& b) { for (int m = 1; m <= 14; ++m) b[Elige8S(m)] = 0; }},
        {'S', "an Elige8 flag 0x9E", [](Bytes& b) { b[Elige8S(3)] = 0x9E; }},
        {'S', "nine matches chosen", [](Bytes& b) { b[Elige8S(9)] = 1; }},
        {'S', "nine matches chosen and no Elige8 bet",
         [](Bytes& b) {
             b[Elige8S(9)] = 1;
             PonerI32(b, 1436, 0);
         }},
        {'D', "Elige8 255 with no match",
         [](Bytes& b) {
             for (int m = 1; m <= 14; ++m)
                 b[Elige8D(m)] = 0;
             b[Elige8D(14) + 3] = 0xFF; // the count's low byte the slot carries
             PonerI32(b, 268, 255);
         }},
        {'D', "Elige8 12 with seven matches", [](Bytes& b) { b[Elige8D(5)] = 0; }},
        {'D', "Elige8 13 for 2 x 2 x 3", [](Bytes& b) { PonerI32(b, 268, 13); }},
        {'D', "an Elige8 flag on no match", [](Bytes& b) { b[Elige8D(0)] = 1; }},
        {'D', "Elige8 flag 15, past match 14", [](Bytes& b) { b[Elige8D(14) + 1] = 1; }},
        {'D', "nine matches chosen and no Elige8 bet",
         [](Bytes& b) {
             b[Elige8D(9)] = 1;
             b[Elige8D(14) + 3] = 0;
             PonerI32(b, 268, 0);
         }},
        // Counters its signs do not give (the number of bets taken from them).
        {'R', "a sign more on a single", [](Bytes& b) { b[MarcaMultiple(14, 1)] = 1; }},
        {'C', "a sign more on a single", [](Bytes& b) { b[MarcaMultiple(14, 1)] = 1; }},
        {'R', "a sign less on a triple", [](Bytes& b) { b[MarcaMultiple(10, 2)] = 0; }},
        // Matches in the reduction or conditioned that are no double or triple.
        {'R', "a single in the reduction", [](Bytes& b) { b[200 + 4 * 12] = 1; }},
        {'R', "a double out of the reduction", [](Bytes& b) { b[200 + 4 * 7] = 0; }},
        {'R', "an in-reduction flag 0x9E", [](Bytes& b) { b[200 + 4 * 3] = 0x9E; }},
        {'R', "an in-reduction flag 2", [](Bytes& b) { b[200 + 4 * 2] = 2; }},
        {'R', "the in-reduction flag 15, past match 14", [](Bytes& b) { b[200 + 4 * 14 + 1] = 1; }},
        {'R', "the in-reduction flag 0, of no match", [](Bytes& b) { b[200] = 1; }},
        {'C', "an allowed count 2", [](Bytes& b) { b[268 + 12 * 2] = 2; }},
        {'C', "a single conditioned", [](Bytes& b) { b[200 + 4 * 5] = 1; }},
        {'C', "an allowed count 0x9E", [](Bytes& b) { b[268 + 12 * 1] = 0x9E; }},
    };
    std::string guardada;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.letra) + ": " + c.dano);
        if (guardada.find(c.letra) == std::string::npos) {
            Guardar(c.letra);
            guardada += c.letra;
            const Lectura sana = Cargar(c.letra);
            ASSERT_TRUE(sana.leida) << sana.razon;
            EXPECT_GT(sana.apuestas, 0);
        }
        Bytes b = entorno.Leer(Archivo(c.letra));
        const Bytes sana = b;
        c.danar(b);
        ASSERT_NE(b, sana);
        entorno.Escribir(Archivo(c.letra), b);
        const Lectura l = Cargar(c.letra);
        EXPECT_FALSE(l.leida);
        EXPECT_NE(l.razon.find(std::string("Qu0512") + c.letra + "01.prq"), std::string::npos) << l.razon;
        EXPECT_EQ(l.apuestas, 0) << "nothing of the file is taken";
        EXPECT_EQ(l.elige8, 0);
        entorno.Escribir(Archivo(c.letra), sana);
    }
    EXPECT_TRUE(mensajes.mensajes.empty()) << "a reader shows no message itself";
}

// Every bit of every byte of a saved file of each type, changed in turn: the
// file reads as the bet saved, or does not read (named, nothing of it taken).
// Only where the format holds a field whose every value is a bet the editor
// saves may it read as another bet, and then only in that field: the class of
// a side of the Pleno al 15 set or cleared (a side without one is M), an
// allowed count of a Condicionada that adds no column, a system's columns,
// sign table and record (the format stores them as they are).
TEST_F(Leidas, EveryBitOfEverySavedTypeChangedReadsAsSavedOrDoesNotRead)
{
    using Bytes = std::vector<std::uint8_t>;
    // A class of a side of the Pleno al 15 set or cleared: free while it
    // leaves the side one class at most (slots of three classes a side
    // from base, four bytes apart).
    auto pleno = [](std::size_t base) {
        return [base](const Bytes& b, std::size_t i, std::uint8_t) {
            const std::size_t lado = base + 12 * ((i - base) / 12);
            int otras = 0;
            for (std::size_t k = lado; k < lado + 12; k += 4)
                otras += k != i && b[k] != 0;
            return otras == 0;
        };
    };
    const std::size_t cola = 68 + 3 * 14; // where the M file's record begins
    const std::vector<CambioLibre> plenoS = {{1344, 1368, 1, 4, pleno(1344)}},
                                   plenoMultiple = {{168, 192, 1, 4, pleno(168)}};
    const struct {
        char letra;
        std::vector<CambioLibre> libres;
    } tipos[] = {
        {'S', plenoS},
        {'D', plenoMultiple},
        {'R', plenoMultiple},
        {'C', {{168, 192, 1, 4, pleno(168)}, {268, 448, 1, 4}}},
        {'M',
         {{4, 60, 1},                  // the sign table's flags of the matches
          {60, 68, 1, 1,               // of the Pleno: one class a side at most
           [](const Bytes& b, std::size_t i, std::uint8_t) {
               const std::size_t fila = i - (i - 60) % 4;
               return b[fila] + b[fila + 1] + b[fila + 2] + b[fila + 3] == b[i];
           }},
          {68, cola, 3, 1,             // a column's sign into another its match plays ('a' / 'c', 'b' / 'c')
           [](const Bytes& b, std::size_t i, std::uint8_t v) {
               return v >= 'a' && v <= 'c' && b[4 + 4 * ((i - 68) % 14) + std::size_t(v - 'a' + 1)] == 1;
           }},
          {cola, cola + 4, 0xF},       // doubles and triples
          {cola + 4, cola + 19, 1},    // filters
          {cola + 19, cola + 20, 0xF}, // maximum of failures
          {cola + 20, cola + 53, 1},   // annulled signs, reductions
          {cola + 57, cola + 59, 0xFF}}}, // coverage
    };
    CambiosBits visto;
    for (const auto& t : tipos) {
        SCOPED_TRACE(std::string(1, t.letra));
        Guardar(t.letra);
        const Lectura sana = Cargar(t.letra);
        ASSERT_TRUE(sana.leida) << sana.razon;
        const std::string nombre = std::string("Qu0512") + t.letra + "01.prq";
        Lectura l{};
        visto += CambiarCadaBit(
            entorno, Archivo(t.letra), {true, sana.vista},
            [&] {
                l = Cargar(t.letra);
                return prueba::Leida{l.leida, l.vista};
            },
            [&] {
                EXPECT_NE(l.razon.find(nombre), std::string::npos) << l.razon;
                EXPECT_EQ(l.apuestas, 0);
                EXPECT_EQ(l.elige8, 0);
            },
            t.libres);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_TRUE(visto.refusadas > 0 && visto.iguales > 0 && visto.otras > 0);
    EXPECT_TRUE(mensajes.mensajes.empty()) << "a reader shows no message itself";
}
