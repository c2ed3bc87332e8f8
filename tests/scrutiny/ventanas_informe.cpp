// The season report viewer: its measures by the number of records, its
// totals, a record that does not read, and printing the whole table.
#include "scrutiny/Impresoras.h"
#include "scrutiny/Informe.h"
#include "scrutiny/InformeG.h"
#include "support/Entorno.h"

#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Builds synthetic season records, writes them as the report XML the viewer loads, and checks the
// table, window measures, messages and printed pages that come out. The fixture's Visor writes the
// file, hooks the message callback and then calls FormShow, so messages from loading are already
// collected. Record i sits in row i of the table, between the header in row 0 and the totals in
// the last row.
std::vector<QPremiada> Registros(int n)
{
    std::vector<QPremiada> r;
    for (int i = 1; i <= n; ++i) {
        QPremiada q;
        q.Jornada = i;
        q.Tipo = 1 + i % 5;
        q.NApuestas = 1000 + i; // a text no other cell holds
        q.CosteCentimos = 50;
        q.Categorias[5] = std::uint32_t(i % 2);
        q.Ganancias = i == 1 ? "1234,5" : "0";
        r.push_back(q);
    }
    return r;
}

class VisorInforme : public ConEntorno {
protected:
    // The printer list is set program-wide, so it is put back here lest a test's own list reach
    // the next one.
    void TearDown() override { PonerImpresoras(nullptr); }
    std::unique_ptr<TFINforme> Visor(int n)
    {
        // The file must exist before FormShow reads it, and its folder T05 matches the season 5
        // given to the viewer.
        entorno.Escribir("Dat/T05/InformeQ.xml", ComponerInformeQ(Registros(n)));
        auto v = std::make_unique<TFINforme>(nullptr, 5);
        v->Mensajes = [this](const Mensaje& m) { mensajes.push_back(m.texto); };
        v->FormShow();
        return v;
    }
    std::vector<std::string> mensajes;
};

} // namespace

TEST_F(VisorInforme, FitsTheRecordsAndShowsTheTotals)
{
    struct Caso {
        int n, ancho, rejilla, alto;
    };
    // Up to 15 records the grid grows 26 pixels a record: 66 + 15 * 26 = 456. With 16 it is
    // shorter, 430, and the window 18 wider. The height is the grid's plus 52 in all three cases.
    for (const Caso& c : {Caso{0, 954, 66, 118}, Caso{15, 954, 456, 508}, Caso{16, 972, 430, 482}}) {
        auto v = Visor(c.n);
        EXPECT_EQ(v->width(), c.ancho) << c.n;
        EXPECT_EQ(v->StringDatEquip->height(), c.rejilla) << c.n;
        EXPECT_EQ(v->height(), c.alto) << c.n << ": the client area, border and caption excluded";
        EXPECT_EQ(v->BtImprimir->y(), c.rejilla + 11);
        EXPECT_EQ(v->StringDatEquip->Filas(), c.n + 2);
    }
    auto v = Visor(3);
    const FilaInforme& total = v->Tabla.filas.back();
    EXPECT_EQ(total[1], "TOTALES :");
    // Three records at 50 cents each make 1,50; only record 1 has winnings, and records 1 and 3
    // count in column 10.
    EXPECT_EQ(total[3], "1,50");
    EXPECT_EQ(total[11], "1.234,50");
    EXPECT_EQ(total[10], "2");
    EXPECT_EQ(v->Tabla.filas[2][1], "Reducida");
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(VisorInforme, ARecordThatDoesNotReadIsTold)
{
    std::string t = ComponerInformeQ(Registros(2));
    // rfind takes the last match, so the emptied field belongs to record 2, the one the message
    // must name.
    t.replace(t.rfind("<D13>0</D13>"), 12, "<D13></D13>");
    entorno.Escribir("Dat/T05/InformeQ.xml", t);
    TFINforme v(nullptr, 5);
    v.Mensajes = [this](const Mensaje& m) { mensajes.push_back(m.texto); };
    v.FormShow();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("registro 2"), std::string::npos);
    // The header, both records and the totals: the record that failed keeps its row.
    EXPECT_EQ(v.Tabla.filas.size(), 4u);
}

// A season of 8,000 bets is shown whole; a report that does not read is told,
// never shown as an empty table with no word.
TEST_F(VisorInforme, ALargeReportShowsAndAnUnreadableOneIsTold)
{
    auto grande = Visor(8000);
    EXPECT_EQ(grande->StringDatEquip->Filas(), 8002);
    EXPECT_EQ(grande->Tabla.leidos, 8000);
    EXPECT_EQ(grande->Tabla.filas[8000][2], "9000");
    EXPECT_EQ(grande->Tabla.filas.back()[10], "4000");
    EXPECT_TRUE(mensajes.empty());

    const std::string bueno = ComponerInformeQ(Registros(3));
    std::string cuenta = bueno;
    cuenta.replace(cuenta.find("<NQuin>3<"), 9, "<NQuin>tres<");
    // One text is cut in half, the other is whole but its record count is not a number.
    for (const std::string& roto : {bueno.substr(0, bueno.size() / 2), cuenta}) {
        mensajes.clear();
        entorno.Escribir("Dat/T05/InformeQ.xml", roto);
        TFINforme v(nullptr, 5);
        v.Mensajes = [this](const Mensaje& m) { mensajes.push_back(m.texto); };
        v.FormShow();
        EXPECT_EQ(v.StringDatEquip->Filas(), 2) << "the header and the totals";
        ASSERT_EQ(mensajes.size(), 1u) << roto.size();
        EXPECT_NE(mensajes[0].find("InformeQ.xml"), std::string::npos) << mensajes[0];
    }
}

TEST_F(VisorInforme, PrintsEveryRowPageByPage)
{
    auto v = Visor(20);
    PonerImpresoras(std::make_unique<SinImpresoras>());
    EXPECT_FALSE(v->ImprimirInforme());
    EXPECT_EQ(mensajes, std::vector<std::string>{"La Impresora no esta disponible"});
    auto pdf = std::make_unique<ImpresorasPdf>(entorno.Carpeta(), 150);
    // Taken before the move hands ownership over; it stays good while this list is the one
    // installed.
    ImpresorasPdf* p = pdf.get();
    PonerImpresoras(std::move(pdf));
    ASSERT_TRUE(v->ImprimirInforme());
    ASSERT_EQ(p->archivos.size(), 1u);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QString::fromStdString(p->archivos[0]), QStringLiteral("-")});
    // This is also false when pdftotext could not start, so only the text checks are skipped; the
    // printing itself is already checked.
    if (!texto.waitForFinished(20000))
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string salida = texto.readAllStandardOutput().toStdString();
    for (int i = 1; i <= 20; ++i)
        EXPECT_NE(salida.find(std::to_string(1000 + i)), std::string::npos) << "row " << i;
    EXPECT_NE(salida.find("TOTALES"), std::string::npos);
    EXPECT_NE(salida.find("GANANCIAS"), std::string::npos);
}
