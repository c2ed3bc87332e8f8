// The reduction library: names, indexes, the existence test, developing a
// system onto the signs (within the set's room), and saving a search result.
#include <gtest/gtest.h>

#include <filesystem>

#include "generation/Reducciones.h"
#include "platform/Notificador.h"
#include "support/Entorno.h"

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// An index file with a single count or coverage in it, at cell 15 * d + t. The braces set the
// other cells to zero, which the tests rely on when they read a system that has none.
std::vector<std::uint8_t> Indice(int d, int t, std::int32_t v)
{
    IndiceReducciones i{};
    i[std::size_t(15 * d + t)] = v;
    return BytesIndice(i);
}

std::string Columna(const MTApuestas& m, int fila) { return std::string(m.Fila(fila) + 1, 14); }

class Reducciones : public ConEntorno {
protected:
    // Messages go to registro, where the tests count them and set the answer to a question.
    // TearDown takes the pointer away before registro is destroyed with the fixture.
    void SetUp() override { PonerNotificador(&registro); }
    void TearDown() override { PonerNotificador(nullptr); }
    std::string Dir() const { return entorno.Carpeta(); }
    RegistroMensajes registro;
};

} // namespace

TEST(NombresReduccion, FoldersFilesAndIndexOffset)
{
    EXPECT_EQ(CarpetaNivel(13), "Rdc/AlXIII/");
    EXPECT_EQ(CarpetaNivel(12), "Rdc/AlXII/");
    EXPECT_EQ(CarpetaNivel(11), "Rdc/AlXI/");
    EXPECT_EQ(NombreReduccion(13, 2, 10), "Reduc13D2T10.prq");
    EXPECT_EQ(NombreReduccionUsuario(13, 0, 2), "RedUser13D0T2.prq");
    EXPECT_EQ(NombreIndice(12), "ApstR12.prq");
    EXPECT_EQ(NombreIndiceUsuario(11), "ApstusR11.prq");
    IndiceReducciones i{};
    // Cell 50 of 4 bytes starts at byte 200, lowest byte first whatever the machine. The whole
    // index is 15 * 15 * 4 = 900 bytes.
    i[15 * 3 + 5] = 0x01020304;
    const auto b = BytesIndice(i);
    ASSERT_EQ(b.size(), 900u);
    EXPECT_EQ(b[200], 0x04);
    EXPECT_EQ(b[203], 0x01);
}

TEST(ElegirNivelReduccion, TheChosenLevelStaysWhileAvailable)
{
    // Places 0, 1 and 2 are levels 13, 12 and 11, as PosNivel orders them; e11 and e12 mark the
    // level chosen before.
    const bool todos[3] = {true, true, true}, sin12[3] = {true, false, true}, solo12[3] = {false, true, false};
    const bool nada[3] = {}, e11[3] = {false, false, true}, e12[3] = {false, true, false};
    // With nothing chosen the last argument decides: false takes the first level available, true
    // keeps it without a reduction. A chosen level that is gone gives way to an available one,
    // even a higher one.
    EXPECT_EQ(ElegirNivelReduccion(todos, nada, false), 13);
    EXPECT_EQ(ElegirNivelReduccion(todos, e11, true), 11);
    EXPECT_EQ(ElegirNivelReduccion(todos, nada, true), 0) << "the user dropped the reduction";
    EXPECT_EQ(ElegirNivelReduccion(sin12, e12, true), 13) << "the chosen al 12 is gone";
    EXPECT_EQ(ElegirNivelReduccion(solo12, e11, true), 12);
    EXPECT_EQ(ElegirNivelReduccion(nada, e12, true), 0);
}

TEST_F(Reducciones, ExistenceTestAndCounts)
{
    // A system file is just its columns, d + t letters each, with no header: 24 columns of 4
    // letters here. 24 is also 2^3 * 3, the highest count accepted for this cell.
    entorno.Escribir("Rdc/AlXII/Reduc12D3T1.prq", std::string(24 * 4, 'a'));
    entorno.Escribir("Rdc/AlXII/RedUser12D3T1.prq", std::string(10 * 4, 'a'));
    entorno.Escribir("Rdc/AlXIII/reduc13D2T1.prq", std::string(3 * 3, 'a'));
    entorno.Escribir("Rdc/AlXIII/RedUser13D2T1.prq", std::string(60, 'a'));
    // The same cell means different things in the two indexes: the coverage in per cent in the
    // user's, the number of columns in the library's.
    entorno.Escribir("Rdc/AlXIII/ApstusR13.prq", Indice(2, 1, 97));
    entorno.Escribir("Rdc/AlXII/ApstR12.prq", Indice(3, 1, 24));

    const auto a = BuscarReducciones(3, 1, Dir());
    EXPECT_TRUE(a.libreria[PosNivel(12)]);
    EXPECT_FALSE(a.usuario[PosNivel(12)]) << "a library system hides the user one";
    EXPECT_EQ(LeerColumnasReduccion(12, 3, 1, Dir()), 24);

    const auto b = BuscarReducciones(2, 1, Dir());
    EXPECT_FALSE(b.libreria[PosNivel(13)]) << "names are compared case included";
    EXPECT_TRUE(b.usuario[PosNivel(13)]);
    const auto u = LeerReduccionUsuario(13, 2, 1, Dir());
    // The user index has no count, so it comes from the file size: 60 letters / 3 per column = 20.
    EXPECT_EQ(u.columnas, 20);
    EXPECT_EQ(u.cobertura, 97);

    // A missing or short index gives no count at all.
    EXPECT_EQ(LeerColumnasReduccion(13, 2, 1, Dir()), 0);
    // Cut to 100 of its 900 bytes. Cell (14, 0) starts at byte 840, past the end, so the raw entry
    // is -1 and the count 0. Cell (1, 0) starts at byte 60, inside the file, but its bytes make a
    // number far above the 2 columns one double allows.
    entorno.Escribir("Rdc/AlXI/ApstR11.prq", std::vector<std::uint8_t>(100, 0x7f));
    EXPECT_EQ(LeerColumnasReduccion(11, 14, 0, Dir()), 0);
    EXPECT_EQ(LeerEntradaIndice(entorno.Ruta("Rdc/AlXI/ApstR11.prq"), 14, 0), -1);
    EXPECT_EQ(LeerColumnasReduccion(11, 1, 0, Dir()), 0) << "a count above 2^d 3^t is not usable";
}

TEST_F(Reducciones, DevelopingMapsDoublesAndTriplesOntoTheSigns)
{
    // d = 3 (1X in match 2, 12 in match 5, X2 in match 9), t = 1 (match 7).
    const SignosCalculo s = SignosCalculo::DesdeTexto("1 1X X 2 12 1 1X2 X X2 1 1 2 2 X");
    // Three columns of four letters, the three doubles first and the triple last, though the
    // triple is match 7 and comes before the X2 of match 9. Column "bbbc" puts 'b' in match 2, 'c'
    // in match 5, 'c' in match 9 and 'c' in match 7.
    entorno.Escribir("Rdc/AlXIII/Reduc13D3T1.prq", "aaaabbbcabab");
    const auto r = GenerarReduccion(s, 13, true, 3, {}, Dir());
    ASSERT_EQ(r.generadas, 3);
    EXPECT_EQ(Columna(r.apuestas, 1), "aabcaaabbaaccb");
    EXPECT_EQ(Columna(r.apuestas, 2), "abbccacbcaaccb");
    EXPECT_EQ(Columna(r.apuestas, 3), "aabccabbbaaccb");
}

TEST_F(Reducciones, NeverPastTheRoomAndNoGarbageFromBadFiles)
{
    const SignosCalculo s = SignosCalculo::DesdeTexto("1X2 1X2 1 1 1 1 1 1 1 1 1 1 1 1");
    // Ten letters, two per column: five columns, more than the 3 asked for first and fewer than
    // the 9 asked for later.
    entorno.Escribir("Rdc/AlXIII/Reduc13D0T2.prq", "aabbccabca");
    // More columns than the set's room: only the room is filled.
    const auto largo = GenerarReduccion(s, 13, true, 3, {}, Dir());
    EXPECT_EQ(largo.generadas, 3);
    EXPECT_EQ(largo.apuestas.UltimaFila(), 3);
    // Missing, short, ragged and corrupt files: an empty set and no bets.
    const auto falta = GenerarReduccion(s, 13, false, 3, {}, Dir());
    EXPECT_EQ(falta.generadas, 0);
    EXPECT_EQ(falta.apuestas.UltimaFila(), 0);
    // A file with fewer columns than asked gives none at all, not the five it has.
    const auto corto = GenerarReduccion(s, 13, true, 9, {}, Dir());
    EXPECT_EQ(corto.generadas, 0);
    EXPECT_EQ(corto.apuestas.UltimaFila(), 0);
    // Five letters are no whole number of columns of two. In the next two calls the first column
    // is good and the second has a bad letter: the whole system is refused, not just that column.
    EXPECT_EQ(ExpandirReduccion(s, Bytes("aabbc"), 2).generadas, 0);
    EXPECT_EQ(ExpandirReduccion(s, Bytes("aabd"), 2).generadas, 0);
    EXPECT_EQ(ExpandirReduccion(SignosCalculo::DesdeTexto("1X 1 1 1 1 1 1 1 1 1 1 1 1 1"), Bytes("ac"), 2).generadas, 0)
        << "a double has no third letter";
}

TEST_F(Reducciones, SavingAUserResultAndItsCoverage)
{
    MTApuestas cols(2);
    // Results come in canonical form, doubles in the first matches and triples next. Only the
    // first d + t signs are saved, so these two rows become "ab" and "bc".
    std::memcpy(cols.Fila(1) + 1, "abaaaaaaaaaaaa", 14);
    std::memcpy(cols.Fila(2) + 1, "bcaaaaaaaaaaaa", 14);
    EXPECT_EQ(GuardarReduccionEncontrada(13, 1, 1, cols, 2, 99.99, 5, Dir()), ResultadoGuardado::Usuario);
    EXPECT_EQ(entorno.Leer("Rdc/AlXIII/RedUser13D1T1.prq"), Bytes("abbc"));
    // The coverage is kept as a whole number rounded down, so 99.99 never shows as 100.
    EXPECT_EQ(LeerReduccionUsuario(13, 1, 1, Dir()).cobertura, 99);
    EXPECT_TRUE(registro.mensajes.empty());

    // A better one is not replaced silently: the user is asked.
    registro.respuesta = false;
    MTApuestas peor(1);
    std::memcpy(peor.Fila(1) + 1, "aaaaaaaaaaaaaa", 14);
    EXPECT_EQ(GuardarReduccionEncontrada(13, 1, 1, peor, 1, 50.0, 3, Dir()), ResultadoGuardado::NoReemplazada);
    ASSERT_EQ(registro.mensajes.size(), 1u);
    EXPECT_EQ(registro.mensajes[0].tipo, TipoMensaje::Pregunta);
    EXPECT_EQ(entorno.Leer("Rdc/AlXIII/RedUser13D1T1.prq"), Bytes("abbc"));
    registro.respuesta = true;
    EXPECT_EQ(GuardarReduccionEncontrada(13, 1, 1, peor, 1, 50.0, 3, Dir()), ResultadoGuardado::Usuario);
    // The new system is shorter than the old; the file must hold its two letters alone, with
    // nothing left of the four before, as the column count comes from the file size.
    EXPECT_EQ(entorno.Leer("Rdc/AlXIII/RedUser13D1T1.prq"), Bytes("aa"));
    EXPECT_EQ(LeerReduccionUsuario(13, 1, 1, Dir()).cobertura, 50);
    // A better result replaces it without a question.
    registro.mensajes.clear();
    EXPECT_EQ(GuardarReduccionEncontrada(13, 1, 1, cols, 2, 99.99, 5, Dir()), ResultadoGuardado::Usuario);
    EXPECT_TRUE(registro.mensajes.empty());
}

TEST_F(Reducciones, SavingALibraryResultWritesItsIndexToo)
{
    // The library branch: complete, and the index count equals the covered count.
    entorno.Escribir("Rdc/AlXII/ApstR12.prq", Indice(0, 3, 27));
    MTApuestas cols(1);
    std::memcpy(cols.Fila(1) + 1, "abcaaaaaaaaaaa", 14);
    EXPECT_EQ(GuardarReduccionEncontrada(12, 0, 3, cols, 1, 100.0, 27, Dir()), ResultadoGuardado::Libreria);
    EXPECT_EQ(entorno.Leer("Rdc/AlXII/Reduc12D0T3.prq"), Bytes("abc"));
    EXPECT_EQ(LeerColumnasReduccion(12, 0, 3, Dir()), 1) << "the index follows the file";
    const SignosCalculo s = SignosCalculo::DesdeTexto("1X2 1X2 1X2 1 1 1 1 1 1 1 1 1 1 1");
    // Were the index still at 27, this would ask 27 columns of a file with one and get an empty
    // set.
    EXPECT_EQ(GenerarReduccion(s, 12, true, LeerColumnasReduccion(12, 0, 3, Dir()), {}, Dir()).generadas, 1);
}

TEST_F(Reducciones, TheLibraryIsReadWhereItShipsAndTheSearchWritesInThePlayersFolder)
{
    // What ships in one folder, the player's in another.
    const std::string enviada = entorno.Ruta("share/"), propia = entorno.Ruta("jugador/");
    // Shipped folder first, the player's second. Reads look in both; saves go to the second.
    const CarpetasPrograma dir(enviada, propia);
    entorno.Escribir("share/Rdc/AlXII/ApstR12.prq", Indice(0, 3, 27));
    entorno.Escribir("share/Rdc/AlXII/Reduc12D0T3.prq", std::string(27 * 3, 'a'));
    entorno.Escribir("share/Rdc/AlXIII/ApstR13.prq", Indice(1, 1, 2));
    entorno.Escribir("share/Rdc/AlXIII/Reduc13D1T1.prq", "aabc");
    entorno.Escribir("jugador/Rdc/AlXIII/RedUser13D2T0.prq", "aabb");
    entorno.Escribir("jugador/Rdc/AlXIII/ApstusR13.prq", Indice(2, 0, 90));
    EXPECT_TRUE(BuscarReducciones(0, 3, dir).libreria[PosNivel(12)]);
    EXPECT_EQ(LeerColumnasReduccion(12, 0, 3, dir), 27);
    EXPECT_TRUE(BuscarReducciones(2, 0, dir).usuario[PosNivel(13)]);
    EXPECT_EQ(LeerReduccionUsuario(13, 2, 0, dir).cobertura, 90);
    const SignosCalculo s = SignosCalculo::DesdeTexto("1X 1X2 1 1 1 1 1 1 1 1 1 1 1 1");
    // Takes the second column of "aabc": 'b' for the double 1X and 'c' for the triple.
    EXPECT_EQ(Columna(GenerarReduccion(s, 13, true, 2, {}, dir).apuestas, 2), "bc" + std::string(12, 'a'));

    // A user result and a library result the search completed: both in the
    // player's folder, the shipped library untouched.
    MTApuestas cols(1);
    std::memcpy(cols.Fila(1) + 1, "abaaaaaaaaaaaa", 14);
    // Covers 40 per cent only, so it is kept as a user system and the library index is left alone.
    EXPECT_EQ(GuardarReduccionEncontrada(13, 1, 1, cols, 1, 40.0, 1, dir), ResultadoGuardado::Usuario);
    EXPECT_EQ(entorno.Leer("jugador/Rdc/AlXIII/RedUser13D1T1.prq"), Bytes("ab"));
    EXPECT_EQ(LeerColumnasReduccion(13, 1, 1, dir), 2) << "its library system is still the shipped one";
    // Complete, and its 27 covered columns equal the shipped index count, so it goes to the
    // library branch, but as a file in the player's folder.
    EXPECT_EQ(GuardarReduccionEncontrada(12, 0, 3, cols, 1, 100.0, 27, dir), ResultadoGuardado::Libreria);
    EXPECT_EQ(entorno.Leer("jugador/Rdc/AlXII/Reduc12D0T3.prq"), Bytes("aba"));
    EXPECT_EQ(entorno.Leer("share/Rdc/AlXII/Reduc12D0T3.prq"), Bytes(std::string(27 * 3, 'a')));
    EXPECT_EQ(entorno.Leer("share/Rdc/AlXII/ApstR12.prq"), Indice(0, 3, 27));
    // The player's system of (0, 3) is read with the player's own count; the
    // other cells keep the shipped index, whatever a newer version ships there.
    EXPECT_EQ(LeerColumnasReduccion(12, 0, 3, dir), 1);
    // The shipped count drops from 2 to 1 and the next read must show it: the count is not kept
    // from the earlier call, and the user system saved for the same cell does not hide it.
    entorno.Escribir("share/Rdc/AlXIII/ApstR13.prq", Indice(1, 1, 1));
    EXPECT_EQ(LeerColumnasReduccion(13, 1, 1, dir), 1);
}

TEST_F(Reducciones, AFailedWriteIsReported)
{
    // The level folder's place is taken by a file: nothing can be written there.
    entorno.Escribir("Rdc/AlXI", "no soy una carpeta");
    MTApuestas cols(1);
    std::memcpy(cols.Fila(1) + 1, "aaaaaaaaaaaaaa", 14);
    // The failure must reach the caller as a result and the user as a single message.
    EXPECT_EQ(GuardarReduccionEncontrada(11, 2, 0, cols, 1, 75.0, 3, Dir()), ResultadoGuardado::Error);
    ASSERT_EQ(registro.mensajes.size(), 1u);
    EXPECT_EQ(registro.mensajes[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(registro.mensajes[0].texto, "No se ha podido guardar la reduccion..");
}

// The mapping works in place and also turns the rows round by one: each canonical row moves up one
// place and the first becomes the last. Comparing rows of equal number before and after would
// therefore fail.
TEST(MapearColumnasCanonicas, DoubleX2AndTripleOntoTheRealMatches)
{
    // d = 1 (X2 in match 3), t = 1 (match 5): canonical cells 1 and 2.
    const SignosCalculo s = SignosCalculo::DesdeTexto("1 X X2 2 1X2 1 1 1 1 1 1 1 1 1");
    MTApuestas m(3);
    std::memcpy(m.Fila(1) + 1, "abaaaaaaaaaaaa", 14);
    std::memcpy(m.Fila(2) + 1, "bcaaaaaaaaaaaa", 14);
    std::memcpy(m.Fila(3) + 1, "aaaaaaaaaaaaaa", 14);
    // Canonical row 2, "bc", gives 'c' to the X2 of match 3, its second sign, and 'c' to the
    // triple of match 5. The other matches take their single sign from s, whatever the canonical
    // row held there.
    MapearColumnasCanonicas(m, 3, s);
    EXPECT_EQ(Columna(m, 1), "abccc" + std::string(9, 'a')); // canonical row 2
    EXPECT_EQ(Columna(m, 2), "abbca" + std::string(9, 'a')); // canonical row 3
    EXPECT_EQ(Columna(m, 3), "abbcb" + std::string(9, 'a')); // canonical row 1 goes last
}
