// The calibration files, the ticket geometry and the ticket window's rules,
// without a screen.
#include "model/Claseapuestas.h"
#include "quinigol/Claseapuestasqg.h"
#include "scrutiny/Boleto.h"
#include "scrutiny/Calibracion.h"
#include "scrutiny/DisenoImpresion.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Distinct values everywhere, so a value written to the wrong place shows.
CoordenadasImpresion Distintas()
{
    CoordenadasImpresion c;
    c.TamanoLetra = 12;
    c.OrigenXA[0] = 101, c.OrigenYA[0] = 102, c.OrigenXB[0] = 103, c.OrigenYB[0] = 104;
    c.EspacioColumnas = 105, c.EspacioFilas = 106, c.DesplDirecta = 107, c.DesplReducida = 108,
    c.DesplCondicion = 109;
    // The second pair of origins is filled as XA, XB, YA, YB, unlike the first pair (XA, YA, XB,
    // YB). That is the order the quiniela file holds them in, so 110 to 113 come out as a rising
    // run at offsets 20 to 26.
    c.OrigenXA[1] = 110, c.OrigenXB[1] = 111, c.OrigenYA[1] = 112, c.OrigenYB[1] = 113;
    c.Orientacion = 1;
    // Negative on purpose: the value travels as 16 raw bits and has to come back with its sign.
    c.DesplElige8 = -114;
    return c;
}

} // namespace

TEST(Calibracion, LayoutOfBothFilesByteForByte)
{
    const auto q = CodificarCalibracion(Distintas(), true);
    ASSERT_EQ(q.size(), kTamanoCalibracion);
    // Value i sits at offset 2 * i, so the fourteen of them fill bytes 0 to 27: 105, the column
    // spacing, is number 6 and lies at offset 10. The orientation then takes the single byte 28,
    // which pushes the Elige8 offset to the odd position 29.
    const int esperados[] = {12, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(TomarU16(q, std::size_t(2 * i)), std::uint16_t(esperados[i])) << "offset " << 2 * i;
    EXPECT_EQ(q[28], 1);
    EXPECT_EQ(std::int16_t(TomarU16(q, 29)), -114); // unaligned, after the orientation byte

    const auto g = CodificarCalibracion(Distintas(), false);
    ASSERT_EQ(g.size(), kTamanoCalibracionQG);
    // The QuiniGol file packs eight values with no gaps. The B origins (103, 104, 111, 113) and
    // the Reducida and condition offsets (108, 109) are not among them, so 105 moves from offset
    // 10 to 6 and the orientation byte from 28 to 16.
    const int qg[] = {12, 101, 102, 105, 106, 107, 110, 112};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TomarU16(g, std::size_t(2 * i)), std::uint16_t(qg[i])) << "offset " << 2 * i;
    EXPECT_EQ(g[16], 1);

    // The round trip covers the reading side: a decoder that swapped two fields would fail here
    // even though the encoder's bytes are right.
    EXPECT_EQ(DecodificarCalibracion(q, true), Distintas());
}

TEST(Calibracion, ShortFileKeepsDefaultsForWhatItLacks)
{
    auto q = CodificarCalibracion(Distintas(), true);
    q.resize(11); // five values whole, the sixth cut in half
    const CoordenadasImpresion c = DecodificarCalibracion(q, true);
    EXPECT_EQ(c.TamanoLetra, 12);
    EXPECT_EQ(c.OrigenYB[0], 104);
    // Bytes 10 and 11 hold EspacioColumnas and the cut leaves just the first of them. Half a value
    // counts as missing, so the field keeps its default 1 instead of a number built from one byte.
    EXPECT_EQ(c.EspacioColumnas, 1);
    EXPECT_EQ(c.DesplElige8, 1);
    // Distintas sets the orientation to 1, so a 0 here shows that the default was left in place.
    EXPECT_EQ(c.Orientacion, 0);
}

TEST_F(ConEntorno, CalibrationFileIsFoundByItsExactNameAndSaved)
{
    EXPECT_EQ(LeerCalibracion(true), CoordenadasImpresion{}); // no file: the defaults
    entorno.Escribir("Dat/cordeprint.prq", CodificarCalibracion(Distintas(), true));
    EXPECT_EQ(LeerCalibracion(true), CoordenadasImpresion{}) << "a name in other letter case is not the file";
    // Saving creates the file under the name that LeerCalibracion looks for, which is why the next
    // read succeeds although the one before found nothing usable.
    ASSERT_TRUE(GuardarCalibracion(Distintas(), true));
    EXPECT_EQ(LeerCalibracion(true), Distintas());
    // The two games keep separate files: saving the quiniela calibration must leave the QuiniGol
    // one at its defaults.
    EXPECT_EQ(LeerCalibracion(false), CoordenadasImpresion{});
    // A folder in the way of the file: the save fails and says so.
    entorno.Escribir("Dat/CordePrintQG.prq/x", std::string("x"));
    EXPECT_FALSE(GuardarCalibracion(Distintas(), false));
}

// --- Geometry ------------------------------------------------------------------------

namespace {

// The origins lie a thousand apart and the offsets 30, 50, 70 and 90 all differ, so a wrong
// coordinate tells which origin or offset was mixed up. Orientacion stays at its default 0, which
// selects the [0] origins; the small values 5 to 8 belong to orientation 1.
CoordenadasImpresion Geometria()
{
    CoordenadasImpresion c;
    c.OrigenXA[0] = 1000, c.OrigenYA[0] = 2000;
    c.OrigenXB[0] = 3000, c.OrigenYB[0] = 4000;
    c.OrigenXA[1] = 5, c.OrigenYA[1] = 6, c.OrigenXB[1] = 7, c.OrigenYB[1] = 8;
    c.EspacioColumnas = 4, c.EspacioFilas = 10;
    c.DesplDirecta = 30, c.DesplReducida = 50, c.DesplCondicion = 70, c.DesplElige8 = 90;
    return c;
}
// S and T are the steps from one box to the next, the box size plus the gap of Geometria: 16 + 4 =
// 20 across and 20 + 10 = 30 down. They must follow any change to EspacioColumnas or EspacioFilas
// there.
constexpr int W = 16, H = 20, S = W + 4, T = H + 10;

bool Tiene(const std::vector<PuntoMarca>& v, int x, int y)
{
    return std::find(v.begin(), v.end(), PuntoMarca{x, y}) != v.end();
}

// Sets one cell in an otherwise empty ticket and returns what would be printed for it: one point
// if that ticket type has the box, none if it lacks it. The closing false asks for the marks
// themselves, not for a calibration page.
std::vector<PuntoMarca> UnaMarca(int tipo, bool elige8, int fila, int celda)
{
    MarcasBoleto m{};
    m[fila][celda] = 1;
    return MarcasQuiniela(m, tipo, elige8, CopiaDe(Geometria()), W, H, false);
}

} // namespace

TEST(Geometria, EveryBoxOfTheQuinielaTicketTable)
{
    const int xa = 1000, ya = 2000, xb = 3000, yb = 4000;
    // Rows count from 1 and row 1 lies on the origin, so row 3 of group A is at 2000 + 2 * 30 =
    // 2060.
    auto y = [](int y0, int fila) { return y0 + (fila - 1) * T; };
    struct Caso {
        int tipo;
        bool e8;
        int fila, celda, x, y;
    };
    // Expected positions are written as sums so that each term shows. Row 15 holds the Pleno: home
    // cells 0 to 3 start 7 steps in, away cells 10 to 13 start 20 steps in. For a Directa with
    // Elige8, the doubles box of row 3 is at 1000 + 480 + 90 + 30 = 1600; without Elige8 the 90
    // drops out and it is at 1510. In group B the home Pleno cell 0 lies left of the origin, at
    // 3000 - 50 - 80 = 2870.
    const Caso casos[] = {
        {1, false, 1, 1, xa, y(ya, 1)},
        {1, false, 3, 24, xa + 23 * S, y(ya, 3)},
        {5, false, 14, 13, xa + 12 * S, y(ya, 14)},
        {1, false, 15, 0, xa + 7 * S, y(ya, 15)},
        {5, false, 15, 3, xa + 10 * S, y(ya, 15)},
        {2, false, 15, 10, xa + 20 * S, y(ya, 15)},
        {1, false, 15, 13, xa + 23 * S, y(ya, 15)},
        {1, true, 4, 43, xa + 24 * S + 90, y(ya, 4)},
        {2, true, 4, 43, xa + 24 * S + 90, y(ya, 4)},
        {2, false, 2, 3, xa + 2 * S, y(ya, 2)},
        // Doubles and triples of a Directa, with and without the Elige8 boxes.
        {2, true, 3, 25, xa + 24 * S + 90 + 30, y(ya, 3)},
        {2, true, 2, 26, xa + 24 * S + 90 + 30 + S, y(ya, 2)},
        {2, false, 3, 25, xa + 24 * S + 30, y(ya, 3)},
        {2, false, 9, 26, xa + 24 * S + 30 + 2 * S, y(ya, 9)},
        // Group B: the Pleno boxes left of the origin, in rows 14 and 15.
        {3, false, 1, 2, xb + S, y(yb, 1)},
        {3, false, 15, 3, xb - 50 - S, y(yb, 14)},
        {4, false, 15, 0, xb - 50 - 4 * S, y(yb, 14)},
        {3, false, 15, 13, xb - 50 - S, y(yb, 15)},
        {3, false, 5, 25, xb + 3 * S + 50, y(yb, 5)},
        {4, false, 5, 26, xb + 4 * S + 50, y(yb, 5)},
        {3, false, 7, 27, xb + 5 * S + 100, y(yb, 7)},
        {4, false, 6, 28, xb + 5 * S + 100 + 70, y(yb, 6)},
        {4, false, 10, 42, xb + 5 * S + 100 + 70 + 14 * S, y(yb, 10)},
    };
    for (const Caso& c : casos) {
        const auto v = UnaMarca(c.tipo, c.e8, c.fila, c.celda);
        // Used in the failure message alone. In types 3 and 4 the home Pleno cells 0 to 3 are
        // stored in row 15 but drawn at the height of row 14; the expected y in the table already
        // allows for that.
        const int filaPintada = (c.tipo == 3 || c.tipo == 4) && c.fila == 15 && c.celda < 4 ? 14 : c.fila;
        // This has to be an ASSERT: v[0] is read next, and an empty result would make that an
        // out-of-range access.
        ASSERT_EQ(v.size(), 1u) << "type " << c.tipo << " row " << c.fila << " cell " << c.celda;
        // The extra parentheses around PuntoMarca are needed because the preprocessor would
        // otherwise split the macro argument at the comma inside the braces.
        EXPECT_EQ(v[0], (PuntoMarca{c.x, c.y}))
            << "type " << c.tipo << " row " << c.fila << " (drawn " << filaPintada << ") cell " << c.celda;
    }
    // Boxes the ticket of the type does not have print nothing.
    EXPECT_TRUE(UnaMarca(2, false, 10, 26).empty()) << "no Directa box for 10 triples";
    // The same cell printed in the table above with the flag set, so it is the flag, not the mark,
    // that decides.
    EXPECT_TRUE(UnaMarca(1, false, 4, 43).empty()) << "no Elige8 box without the flag";
    // A Directa has three sign boxes per match, one column, so cell 4, which would open a second
    // column, has no place.
    EXPECT_TRUE(UnaMarca(2, false, 1, 4).empty());
    EXPECT_TRUE(UnaMarca(3, false, 7, 28).empty()) << "condition boxes only on a Condicionada";
    EXPECT_TRUE(UnaMarca(4, false, 7, 28).empty()) << "condition boxes only in rows 6, 8, 10";
    EXPECT_TRUE(UnaMarca(5, false, 4, 43).empty());
}

TEST(Geometria, OrientationChoosesItsOrigins)
{
    CoordenadasImpresion c = Geometria();
    c.Orientacion = 1;
    MarcasBoleto m{};
    // Row 1, cell 1 is the box that lies exactly on the origin, so the point returned is the
    // origin itself: group A for type 1 and group B for type 3.
    m[1][1] = 1;
    EXPECT_EQ(MarcasQuiniela(m, 1, false, CopiaDe(c), W, H, false)[0], (PuntoMarca{5, 6}));
    EXPECT_EQ(MarcasQuiniela(m, 3, false, CopiaDe(c), W, H, false)[0], (PuntoMarca{7, 8}));
}

// With the last argument true the marks are ignored and each box of the ticket is returned, which
// is why empty tickets are passed in.
TEST(Geometria, CalibrationPagesMarkEveryBox)
{
    const auto k = CopiaDe(Geometria());
    struct Caso {
        int tipo;
        bool e8;
        std::size_t cajas;
    };
    // The sums follow the ticket's parts: 14 rows of signs, 8 Pleno boxes, then the extras. A
    // Directa has 14 boxes for doubles but 9 for triples, giving 42 + 8 + 14 + 9 = 73, and 87 with
    // its Elige8 column. A Condicionada adds three condition rows of 15 to the 92 of a Reducida,
    // making 137.
    const Caso casos[] = {
        {1, false, 14 * 24 + 8}, {1, true, 14 * 24 + 8 + 14}, {5, false, 14 * 24 + 8},
        {2, false, 14 * 3 + 8 + 14 + 9}, {2, true, 14 * 3 + 8 + 14 + 14 + 9},
        {3, false, 14 * 3 + 8 + 14 * 3}, {4, false, 14 * 3 + 8 + 14 * 3 + 3 * 15},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MarcasQuiniela(MarcasBoleto{}, c.tipo, c.e8, k, W, H, true).size(), c.cajas) << "type " << c.tipo;
    // Row 14 of a Reducida draws its Pleno boxes before its signs.
    const auto v = MarcasQuiniela(MarcasBoleto{}, 3, false, k, W, H, true);
    // Both the signs of match 14 and the home Pleno boxes have y = 4000 + 13 * 30 = 4390, so the
    // first point found at that height tells which group was emitted first.
    const auto fila14 = std::find_if(v.begin(), v.end(), [](const PuntoMarca& p) { return p.y == 4000 + 13 * T; });
    EXPECT_EQ(fila14->x, 3000 - 50 - 4 * S);

    EXPECT_EQ(MarcasQuiniGol(MarcasBoletoQG{}, 1, k, W, H, true).size(), 12u * 24);
    // The multiple ticket adds 12 boxes for doubles, 7 for triples and 6 for quadruples to the 288
    // goal boxes.
    EXPECT_EQ(MarcasQuiniGol(MarcasBoletoQG{}, 2, k, W, H, true).size(), 12u * 24 + 12 + 7 + 6);
}

TEST(Geometria, QuinigolBoxes)
{
    const auto k = CopiaDe(Geometria());
    MarcasBoletoQG m{};
    // The row is the slot, two per match with home first, so slot 3 is the home side of match 2.
    // Each column has four goal boxes, 0 to M, so cell 6 is the second box of column 2.
    m[3][6] = 1;  // match 2 home, column 2, one goal
    m[12][25] = 1; // twelve doubles
    m[7][26] = 1;  // seven triples
    m[6][27] = 1;  // six quadruples
    m[8][26] = 1;  // no box for eight triples
    const auto v = MarcasQuiniGol(m, 2, k, W, H, false);
    // Five cells were marked and four points come back: the eight triples are dropped without
    // disturbing the others.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(Tiene(v, 1000 + 5 * S, 2000 + 2 * T));
    // The count gives the row and the kind gives the column: twelve doubles go to row 12, 2000 +
    // 11 * 30 = 2330. Triples and quadruples lie 30 and 60 further right than the doubles.
    EXPECT_TRUE(Tiene(v, 1000 + 24 * S + 30, 2000 + 11 * T));
    EXPECT_TRUE(Tiene(v, 1000 + 24 * S + 60, 2000 + 6 * T));
    EXPECT_TRUE(Tiene(v, 1000 + 24 * S + 90, 2000 + 5 * T));
    EXPECT_EQ(MarcasQuiniGol(m, 1, k, W, H, false).size(), 1u) << "a simple bet has no multiple boxes";
}

TEST(Geometria, DevelopedBetsPageByPageWithTheirPleno)
{
    MTApuestas a(10);
    for (int j = 1; j <= 10; ++j)
        for (int m = 1; m <= 14; ++m)
            a.PonerSigno(j, char(m), "abc"[(j + m) % 3]);
    // A blank sign prints nothing, which takes one mark away from page 2.
    a.PonerSigno(9, 5, ' ');
    SolicitudImpresion s;
    s.tipo = 5;
    s.desarrollo = &a;
    s.apuestas = 10;
    // The Pleno is given as a number of goals, with 3 standing for M.
    s.plenoLocal = 3;
    s.plenoVisitante = 1;
    // Type 5 prints eight bets to a page, so ten bets need a second page for the last two.
    EXPECT_EQ(PaginasDe(s.apuestas, ApuestasPorPagina(s)), 2);
    const auto trabajos = MarcasTrabajos(s, Geometria(), W, H, 1, 2);
    ASSERT_EQ(trabajos.size(), 2u);
    // Eight full columns of 14 signs plus the two Pleno marks make 114. Page 2 has 28 signs less
    // the blank one, plus its own two Pleno marks: 29.
    EXPECT_EQ(trabajos[0].size(), 8u * 14 + 2);
    EXPECT_EQ(trabajos[1].size(), 2u * 14 - 1 + 2);
    for (const auto& t : trabajos) {
        EXPECT_TRUE(Tiene(t, 1000 + 10 * S, 2000 + 14 * T)) << "home M";
        EXPECT_TRUE(Tiene(t, 1000 + 21 * S, 2000 + 14 * T)) << "away 1";
    }
    // Bet 9 is column 1 of page 2, its sign of match 1 'b' (X): cell 2.
    EXPECT_TRUE(Tiene(trabajos[1], 1000 + S, 2000));
    // The Pleno row is left out because its boxes lie further right whatever the number of bets.
    // Two columns of three signs use x from 1000 to 1100, so 1120 is the first position that must
    // stay empty.
    for (const auto& p : trabajos[1])
        if (p.y < 2000 + 14 * T)
            EXPECT_LT(p.x, 1000 + 6 * S) << "columns 3 to 8 of the last page stay empty";
}

TEST(Geometria, QuinigolListPagesOfSix)
{
    MTApuestasQG l(7);
    // The signs are the characters '0' to '3', not numbers. For bet 7 and slot 1, (7 + 1) % 4
    // gives '0'.
    for (int b = 1; b <= 7; ++b)
        for (int s = 1; s <= 12; ++s)
            l.SetSigno(b, char(s), std::uint8_t('0' + (b + s) % 4));
    SolicitudImpresion s;
    s.quiniela = false;
    s.lista = &l;
    s.apuestas = 7;
    // QuiniGol lists go six bets to a page, so the seventh opens page 2.
    EXPECT_EQ(PaginasDe(s.apuestas, ApuestasPorPagina(s)), 2);
    const auto p2 = MarcasPagina(s, Geometria(), W, H, 2, false);
    ASSERT_EQ(p2.size(), 12u); // bet 7 alone, one goal box per side
    // Bet 7, slot 1 (match 1 home) holds '0': cell 1 of column 1.
    EXPECT_TRUE(Tiene(p2, 1000, 2000));
    EXPECT_EQ(MarcasPagina(s, Geometria(), W, H, 1, false).size(), 6u * 12);
}

TEST(Geometria, CountBoxesTheTicketLacksAreTold)
{
    MarcasBoleto m{};
    SolicitudImpresion s;
    s.tipo = 2;
    s.marcas = &m;
    // The row is the count itself, so this marks nine triples, the highest number the Directa
    // ticket has a box for.
    m[9][26] = 1;
    EXPECT_EQ(CasillasInexistentes(s), "");
    m[11][26] = 1;
    EXPECT_NE(CasillasInexistentes(s).find("11 triples"), std::string::npos);
    MarcasBoletoQG g{};
    SolicitudImpresion q;
    q.quiniela = false;
    q.metodo = 2;
    q.marcasQG = &g;
    // Seven triples and six quadruples are the last counts with a box on the QuiniGol ticket; one
    // more of either must be told.
    g[7][26] = g[6][27] = 1;
    EXPECT_EQ(CasillasInexistentes(q), "");
    g[8][26] = g[7][27] = 1;
    // Both kinds go into the same text, so one missing box does not hide the other.
    const std::string aviso = CasillasInexistentes(q);
    EXPECT_NE(aviso.find("8 triples"), std::string::npos);
    EXPECT_NE(aviso.find("7 cuadruples"), std::string::npos);
}

// --- The window's rules -----------------------------------------------------------------

TEST(DisenoImpresion, BoxesShowAndTakeTheValuesOfTheVariant)
{
    CoordenadasImpresion k = Distintas();
    k.Orientacion = 1;
    VarianteImpresion v{1, 1, 3, false, 0};
    const ValoresCajas c = CajasDeCalibracion(v, k);
    // Type 3 prints from group B and the orientation is 1, so the boxes show OrigenXB[1] and
    // OrigenYB[1], and the multiples box shows the Reducida offset, 108.
    EXPECT_EQ(c[int(Caja::OrgX)], 111);
    EXPECT_EQ(c[int(Caja::OrgY)], 113);
    EXPECT_EQ(c[int(Caja::Mult)], 108);
    // A box the variant does not show holds no value at all, which is different from holding 0.
    EXPECT_FALSE(c[int(Caja::DistCond)]);
    EXPECT_FALSE(c[int(Caja::Eleg8)]);

    // Aplicar in a type 3 window, orientation 1: only its boxes change.
    std::array<std::string, kCajas> t = {"21", "22", "23", "24", "25", "junk", "junk"};
    CoordenadasImpresion nueva = k;
    // The two \"junk\" texts do not spoil the result: their boxes are not part of this window, so
    // they are not read. The 5 is the letter size, passed apart from the boxes.
    ASSERT_TRUE(TomarCajas(v, t, 5, nueva));
    const auto b = CodificarCalibracion(nueva, true);
    // Checking the encoded bytes rather than the fields lets one loop compare the rest below.
    // Offsets 22 and 26 are OrigenXB[1] and OrigenYB[1], 10 and 12 the spacings, and 16 the
    // Reducida offset.
    EXPECT_EQ(TomarU16(b, 22), 21);
    EXPECT_EQ(TomarU16(b, 26), 22);
    EXPECT_EQ(TomarU16(b, 10), 23);
    EXPECT_EQ(TomarU16(b, 12), 24);
    EXPECT_EQ(TomarU16(b, 16), 25);
    EXPECT_EQ(TomarU16(b, 0), 5);
    EXPECT_EQ(b[28], 1);
    const auto antes = CodificarCalibracion(k, true);
    for (std::size_t i : {2u, 4u, 6u, 8u, 14u, 18u, 20u, 24u, 29u})
        EXPECT_EQ(TomarU16(b, i), TomarU16(antes, i)) << "offset " << i;

    // A type 5 window never touches the Reducida offset.
    CoordenadasImpresion m = k;
    // The 999 in the multiples box must be ignored as well, since type 5 has no such box; the
    // origin goes to group A because of the type.
    ASSERT_TRUE(TomarCajas({2, 2, 5, false, 0}, {"1", "2", "3", "4", "999", "999", "999"}, 8, m));
    EXPECT_EQ(m.DesplReducida, k.DesplReducida);
    EXPECT_EQ(m.OrigenXA[1], 1);

    // A box that holds no number changes nothing.
    CoordenadasImpresion x = k;
    std::string error;
    // The other boxes of the window still hold good numbers. The comparison with k shows that
    // TomarCajas is all or nothing: none of them may be stored when one fails.
    t[int(Caja::SpcRY)] = "1a";
    EXPECT_FALSE(TomarCajas(v, t, 5, x, &error));
    EXPECT_EQ(x, k);
    EXPECT_FALSE(error.empty());
    // The five boxes in use are good here, so it is the letter size of -1 that is refused. The
    // error text may be left out of the call.
    EXPECT_FALSE(TomarCajas(v, {"1", "1", "1", "1", "1", "", ""}, -1, x));
}

TEST(DisenoImpresion, ElegirOffsetAndQuinigolMultiple)
{
    const CoordenadasImpresion k = Distintas();
    EXPECT_EQ(CajasDeCalibracion({1, 2, 1, true, 0}, k)[int(Caja::Eleg8)], -114);
    EXPECT_FALSE(CajasDeCalibracion({1, 2, 1, false, 0}, k)[int(Caja::Eleg8)]);
    // A QuiniGol multiple borrows the Directa offset, 107; the simple one on the next line has no
    // multiples box.
    EXPECT_EQ(CajasDeCalibracion({3, 0, 0, false, 2}, k)[int(Caja::Mult)], 107);
    EXPECT_FALSE(CajasDeCalibracion({3, 0, 0, false, 1}, k)[int(Caja::Mult)]);
    EXPECT_FALSE(CajasDeCalibracion({4, 0, 3, false, 0}, k)[int(Caja::Mult)]);
}

TEST(DisenoImpresion, ArrowsStepTheirOwnWayWithinTheirLimits)
{
    const Flecha& orgx = kFlechas[0];
    EXPECT_EQ(PasoFlecha(120, true, orgx), 121);
    EXPECT_EQ(PasoFlecha(120, false, orgx), 119);
    // At a limit the value stays where it is. The first arrow runs from 1 to 1000, while the
    // second one goes down to 0.
    EXPECT_EQ(PasoFlecha(1, false, orgx), 1);
    EXPECT_EQ(PasoFlecha(1000, true, orgx), 1000);
    EXPECT_EQ(PasoFlecha(0, false, kFlechas[1]), 0);
}

TEST(DisenoImpresion, ShapeAndSizeOfEachVariant)
{
    auto tiene = [](const std::vector<std::string>& v, const char* n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    EXPECT_FALSE(tiene(ControlesRegion({1, 1, 1, false, 0}), "ESpcMult"));
    EXPECT_TRUE(tiene(ControlesRegion({1, 1, 2, false, 0}), "ESpcMult"));
    EXPECT_TRUE(tiene(ControlesRegion({1, 1, 4, true, 0}), "EDistCond"));
    EXPECT_TRUE(tiene(ControlesRegion({1, 1, 4, true, 0}), "UpEleg8"));
    EXPECT_TRUE(tiene(ControlesRegion({3, 0, 0, false, 2}), "UpDMult"));
    EXPECT_EQ(ControlesRegion({4, 0, 3, false, 0}).size(), 10u);
    // Region and control table are tied by name alone, so a misspelt name would surface as a null
    // pointer here.
    for (const auto& n : ControlesRegion({1, 1, 4, true, 0}))
        EXPECT_NE(BuscarControlImpresion(n), nullptr) << n;
    EXPECT_EQ(TamanoVentanaImpresion({1, 2, 1, false, 0}).ancho, 776);
    EXPECT_EQ(TamanoVentanaImpresion({1, 3, 1, false, 0}).alto, 445);
    EXPECT_EQ(TamanoVentanaImpresion({3, 0, 0, false, 1}).ancho, 896);
    EXPECT_TRUE(MovimientosImpresion({1, 2, 1, false, 0}).empty());
    // Moves also refer to controls by name, so each layout that shifts controls is checked against
    // the table.
    for (const VarianteImpresion& v : {VarianteImpresion{2, 1, 5, false, 0}, VarianteImpresion{3, 0, 0, false, 2},
                                       VarianteImpresion{3, 0, 0, false, 1}, VarianteImpresion{4, 0, 3, false, 0}})
        for (const auto& m : MovimientosImpresion(v))
            EXPECT_NE(BuscarControlImpresion(m.control), nullptr) << m.control;
}

TEST(DisenoImpresion, PageRange)
{
    // Pages of eight (page count 0 for no bets, 1 for 8, 2 for 9).
    EXPECT_EQ(PaginasDe(0, 8), 0);
    EXPECT_EQ(PaginasDe(8, 8), 1);
    EXPECT_EQ(PaginasDe(9, 8), 2);

    // Three pages with page 2 on show: the range starts as all pages, 1 to 3.
    RangoImpresion r({2, 1, 5, false, 0}, 3, 2);
    EXPECT_TRUE(r.MarcaTodas);
    EXPECT_FALSE(r.MarcaActiva);
    EXPECT_EQ(r.Primera, 1);
    EXPECT_EQ(r.Ultima, 3);
    EXPECT_FALSE(r.AceptarTecla("", '0'));
    // A key is judged by the number it would produce: '4' is beyond the last page, a leading '0'
    // names no page, and '0' after \"3\" would make 30. Backspace, 8, has to pass so the box can
    // be corrected.
    EXPECT_FALSE(r.AceptarTecla("", '4'));
    EXPECT_TRUE(r.AceptarTecla("", '3'));
    EXPECT_FALSE(r.AceptarTecla("3", '0'));
    EXPECT_FALSE(r.AceptarTecla("", 'a'));
    EXPECT_TRUE(r.AceptarTecla("2", 8));

    r.ClicCaja();
    EXPECT_FALSE(r.ImprimirHabilitado);
    // With one end typed, both ends of the range take that page, but printing stays off until the
    // other end is given.
    r.Cambio("2", "");
    EXPECT_FALSE(r.ImprimirHabilitado);
    EXPECT_EQ(r.Primera, 2);
    EXPECT_EQ(r.Ultima, 2);
    r.Cambio("2", "3");
    EXPECT_TRUE(r.ImprimirHabilitado);
    EXPECT_EQ(r.Ultima, 3);
    // Emptying both boxes goes back to printing all pages rather than leaving an empty range.
    r.Cambio("", "");
    EXPECT_TRUE(r.MarcaTodas);
    EXPECT_EQ(r.Primera, 1);

    r.ClicActiva();
    EXPECT_EQ(r.Primera, 2);
    EXPECT_EQ(r.Ultima, 2);
    // Printing the one page of the range moves past its end, so nothing is pending.
    r.PaginaImpresa();
    EXPECT_FALSE(r.Pendiente()) << "Imprimir uses up its range";

    // With no page count at all there is still something to print: the bet on show, with the
    // choice of all pages disabled.
    RangoImpresion uno({1, 1, 1, false, 0}, 0, 0);
    EXPECT_TRUE(uno.MarcaActiva);
    EXPECT_FALSE(uno.TodasHabilitada);
    EXPECT_TRUE(uno.Pendiente());
}
