// The season report file: its text as written, and as the viewer reads it.
#include "scrutiny/Informe.h"
#include "scrutiny/InformeDatos.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Composes the season report from records, reads report texts back into the viewer's table and
// checks the table's measures and looks. Registro makes records for the writer, while Dato,
// Informe and Campos put the XML together by hand, so that the reader also meets empty fields and
// counts that do not match. In the table, row 0 holds the headings, then comes a row for each
// record the file announces, and the last row holds the totals.
QPremiada Registro(int jornada, int tipo, int apuestas, std::int64_t centimos, const std::string& ganancias = "0")
{
    QPremiada r;
    r.Jornada = jornada;
    r.Tipo = tipo;
    r.NApuestas = apuestas;
    r.CosteCentimos = centimos;
    r.Ganancias = ganancias;
    return r;
}

std::string Dato(const std::string& campos)
{
    return "<DatQuiniela>" + campos + "</DatQuiniela>";
}

// The count n is written as given and not taken from registros, so a test can announce 5 records
// and supply 3, or announce -1.
std::string Informe(int n, const std::string& registros)
{
    return "<?xml version=\"1.0\"?><BDQUINIELAS><NTotalQ><NQuin>" + std::to_string(n) + "</NQuin></NTotalQ>" +
           registros + "</BDQUINIELAS>";
}

// Matchday, hits and the other categories are the same in each record, so their totals are simple
// multiples: three records with 5 in D10 add up to 15.
std::string Campos(const std::string& tipo, const std::string& apuestas, const std::string& coste,
                   const std::string& d13, const std::string& ganancias)
{
    return "<Jornada>3</Jornada><Tipo>" + tipo + "</Tipo><NApuestas>" + apuestas + "</NApuestas><Coste>" + coste +
           "</Coste><Aciertos>12</Aciertos><D15>0</D15><D14>1</D14><D13>" + d13 +
           "</D13><D12>2</D12><D11>0</D11><D10>5</D10><Ganancias>" + ganancias + "</Ganancias>";
}

} // namespace

TEST(Informe, TextByteForByte)
{
    QPremiada r = Registro(7, 2, 19, 1045, "3037,7");
    r.Aciertos = 13;
    // The categories run from 15 hits at index 0 down to 10 at index 5, so this is two of 13 and
    // three of 10.
    r.Categorias = {0, 0, 2, 0, 0, 3};
    const std::string t = ComponerInformeQ({r});
    const std::string esperado =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE BDQUINIELAS [\n"
        "<!ELEMENT BDQUINIELAS (NTotalQ,DatQuiniela)>\n<!ELEMENT NTotalQ (NQuin)>\n<!ELEMENT NQuin (#PCDATA)>\n"
        "<!ELEMENT DatQuiniela (Jornada,Tipo,NApuestas,Coste,Aciertos,D15,D14,D13,D12,D11,D10,Ganancias)>\n"
        "<!ELEMENT Jornada   (#PCDATA)>\n<!ELEMENT Tipo      (#PCDATA)>\n<!ELEMENT NApuestas (#PCDATA)>\n"
        "<!ELEMENT Coste     (#PCDATA)>\n<!ELEMENT Aciertos  (#PCDATA)>\n<!ELEMENT D15       (#PCDATA)>\n"
        "<!ELEMENT D14       (#PCDATA)>\n<!ELEMENT D13       (#PCDATA)>\n<!ELEMENT D12       (#PCDATA)>\n"
        "<!ELEMENT D11       (#PCDATA)>\n<!ELEMENT D10       (#PCDATA)>\n<!ELEMENT Ganancias (#PCDATA)>\n"
        "] >\n<BDQUINIELAS>\n<NTotalQ>\n<NQuin>1</NQuin>\n</NTotalQ>\n"
        "<DatQuiniela>\n<Jornada>7</Jornada>\n<Tipo>2</Tipo>\n<NApuestas>19</NApuestas>\n<Coste>10,45</Coste>\n"
        "<Aciertos>13</Aciertos>\n<D15>0</D15>\n<D14>0</D14>\n<D13>2</D13>\n<D12>0</D12>\n<D11>0</D11>\n"
        "<D10>3</D10>\n<Ganancias>3037,7</Ganancias>\n</DatQuiniela>\n</BDQUINIELAS>\n";
    // Equality of the whole text makes a changed line end, or a space in the declarations, fail as
    // well.
    EXPECT_EQ(t, esperado);
    // The viewer reads back what was written.
    const TablaInforme v = LeerTextoInforme(t);
    ASSERT_EQ(v.registros, 1);
    // The viewer turns type 2 into its name and gives the winnings thousands points and two
    // decimals, so 3037,7 shows as 3.037,70.
    EXPECT_EQ(v.filas[1], (FilaInforme{"7", "Directa", "19", "10,45", "13", "0", "0", "2", "0", "0", "3", "3.037,70"}));
}

TEST(Informe, OrderByMatchdayThenTypeKeepsTheListing)
{
    // Two records share matchday 3 and type 1 and differ in their bets, 1 and 2. They must keep
    // that order, so the sort has to be stable.
    std::vector<QPremiada> r = {Registro(3, 4, 1, 0), Registro(3, 1, 1, 0), Registro(2, 5, 1, 0),
                                Registro(3, 1, 2, 0)};
    OrdenarInforme(r);
    EXPECT_EQ(r[0].Jornada, 2);
    EXPECT_EQ(r[1].Tipo, 1);
    EXPECT_EQ(r[1].NApuestas, 1);
    EXPECT_EQ(r[2].NApuestas, 2);
    EXPECT_EQ(r[3].Tipo, 4);
}

TEST(Informe, WinningsAreCutNotRounded)
{
    // 2 x 1500.25 + 3 x 12.4 = 3037.7, written without a closing zero.
    EXPECT_EQ(TextoGanancias({0, 0, 1500.25, 0, 0, 12.4}, {0, 0, 2, 0, 0, 3}), "3037,7");
    // Rounding would give 1234,57.
    EXPECT_EQ(TextoGanancias({0, 0, 1234.5678, 0, 0, 0}, {0, 0, 1, 0, 0, 0}), "1234,56");
    // Prizes without winning columns add nothing.
    EXPECT_EQ(TextoGanancias({5, 4, 3, 2, 1, 1}, {}), "0");
    // The closing bracket in the searched text matters: the declarations also name DatQuiniela,
    // but never as this tag, so a match would mean a record.
    EXPECT_EQ(ComponerInformeQ({}).find("<DatQuiniela>"), std::string::npos);
}

TEST(InformeVisor, TotalsTypesAndThousands)
{
    // Type 6 and an empty type both leave the type cell blank, yet their records are summed like
    // the first.
    const std::string t = Informe(3, Dato(Campos("1", "12345", "0,5", "1", "12,4")) +
                                         Dato(Campos("6", "2", "0,5", "0", "0,1")) +
                                         Dato(Campos("", "3", "0,5", "0", "1234,56")));
    const TablaInforme v = LeerTextoInforme(t);
    ASSERT_EQ(v.filas.size(), 5u);
    EXPECT_EQ(v.filas[0][5], "De 15");
    EXPECT_EQ(v.filas[1][1], "Sencilla");
    EXPECT_EQ(v.filas[1][2], "12345") << "no grouping of the bets";
    EXPECT_EQ(v.filas[2][1], "");
    EXPECT_EQ(v.filas[3][1], "");
    EXPECT_EQ(v.filas[3][11], "1.234,56");
    // Bets 12345 + 2 + 3 = 12350, cost 3 x 0,5 = 1,50 and winnings 12,4 + 0,1 + 1234,56 = 1247,06.
    // The hits cell stays empty, since hits of different bets do not add up to anything useful.
    EXPECT_EQ(v.filas[4], (FilaInforme{"", "TOTALES :", "12350", "1,50", "", "0", "3", "1", "6", "0", "15",
                                       "1.247,06"}));
    EXPECT_TRUE(v.aviso.empty());

    // Decimals are filled up to two where there is a comma; a whole number such as 999 gets none.
    for (auto [entrada, salida] : {std::pair{"1234567", "1.234.567"}, {"1234,5", "1.234,50"}, {"999", "999"},
                                   {"0,5", "0,50"}, {"1000,25", "1.000,25"}, {"12", "12"}})
        EXPECT_EQ(FormatearMiles(entrada), salida);
}

TEST(InformeVisor, ARecordThatDoesNotReadEndsTheTableWithANotice)
{
    // An empty D13 in record 2: its cells show, its sums stop there, record 3 is not read.
    const std::string t = Informe(5, Dato(Campos("2", "4", "1", "1", "10")) + Dato(Campos("3", "6", "2", "", "7")) +
                                         Dato(Campos("4", "8", "3", "1", "9")));
    const TablaInforme v = LeerTextoInforme(t);
    ASSERT_EQ(v.filas.size(), 7u) << "header, five rows and the totals";
    EXPECT_EQ(v.filas[2][1], "Reducida");
    EXPECT_EQ(v.filas[2][7], "");
    EXPECT_EQ(v.filas[3][0], "");
    // Record 2 shows its cells but does not count as read.
    EXPECT_EQ(v.leidos, 1);
    EXPECT_NE(v.aviso.find("registro 2"), std::string::npos);
    const FilaInforme& total = v.filas[6];
    // Sums are taken field by field up to the one that fails. Record 2 still adds its 6 bets, its
    // cost of 2 and its D14, but not its winnings of 7, which come after the empty D13.
    EXPECT_EQ(total[2], "10");
    EXPECT_EQ(total[3], "3");
    EXPECT_EQ(total[6], "2") << "D14 of both";
    EXPECT_EQ(total[7], "1") << "D13 of the first only";
    EXPECT_EQ(total[11], "10");

    // A count of 5 with one record: the rows after it stay empty.
    const TablaInforme corta = LeerTextoInforme(Informe(5, Dato(Campos("1", "1", "1", "1", "1"))));
    // The announced count sets the number of rows: a header, five rows and the totals, whatever
    // records follow.
    EXPECT_EQ(corta.filas.size(), 7u);
    EXPECT_FALSE(corta.aviso.empty()) << "record 2 is missing";
}

TEST_F(ConEntorno, EmptyMissingAndUnreadableReports)
{
    // Only a report that is there and does not read is told: not well formed,
    // its count no number, or a folder under its name.
    entorno.Escribir("Dat/T06/InformeQ.xml/x", std::string());
    const struct {
        TablaInforme v;
        // Whether a notice is expected. A missing file and a report without records are ordinary
        // cases and give none.
        bool aviso;
    } casos[] = {{LeerInforme(entorno.Ruta("Dat/T05/InformeQ.xml")), false},
                 {LeerTextoInforme(ComponerInformeQ({})), false},
                 {LeerTextoInforme("<a><b>"), true},
                 {LeerTextoInforme(Informe(-1, "")), true},
                 {LeerTextoInforme("<a><b/></a>"), true},
                 {LeerInforme(entorno.Ruta("Dat/T06/InformeQ.xml")), true}};
    for (const auto& c : casos) {
        ASSERT_EQ(c.v.filas.size(), 2u);
        // Whatever went wrong, the table keeps its header and a totals row of plain zeros, even
        // for a count of -1.
        EXPECT_EQ(c.v.filas[1], (FilaInforme{"", "TOTALES :", "0", "0", "", "0", "0", "0", "0", "0", "0", "0"}));
        EXPECT_EQ(c.v.aviso.empty(), !c.aviso) << c.v.aviso;
    }
}

TEST(InformeVisor, MeasuresAndDrawing)
{
    struct Caso {
        int n, ancho, rejilla, ventana;
        bool desplazable;
    };
    // Each row adds 26 to the grid: 66 + 15 x 26 = 456. From 16 records the grid stays at 430, the
    // height for 14 rows, and scrolls, with the window 18 wider. The window is 77 taller than the
    // grid in the three cases.
    for (const Caso& c : {Caso{0, 954, 66, 143, false}, Caso{15, 954, 456, 533, false}, Caso{16, 972, 430, 507, true}}) {
        const MedidasInforme m = MedidasDe(c.n);
        EXPECT_EQ(m.anchoVentana, c.ancho) << c.n;
        EXPECT_EQ(m.altoRejilla, c.rejilla) << c.n;
        EXPECT_EQ(m.altoVentana, c.ventana) << c.n;
        EXPECT_EQ(m.desplazable, c.desplazable) << c.n;
        EXPECT_EQ(m.botonY, c.rejilla + 11);
        EXPECT_EQ(m.altoMarco, c.rejilla + 64);
    }
    EXPECT_EQ(MedidasDe(3).botonX, 430);
    // A scrolling window also moves the button, by 17.
    EXPECT_EQ(MedidasDe(30).botonX, 447);
    // Of five rows, row 0 is the header with its own background and row 4 the totals, bold and in
    // another text colour. Row 2 stands for the ordinary ones.
    EXPECT_EQ(DibujoCeldaInforme(0, 5).fondo, 0xC0DCC0u);
    EXPECT_TRUE(DibujoCeldaInforme(4, 5).negrita);
    EXPECT_FALSE(DibujoCeldaInforme(4, 5).relleno);
    EXPECT_EQ(DibujoCeldaInforme(4, 5).texto, 0xFF0000u);
    EXPECT_EQ(DibujoCeldaInforme(2, 5).texto, 0u);
}
