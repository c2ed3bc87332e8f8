// The ticket window over a PDF printer: its variants, calibration, page range
// and the marks as they land on the page (read back with pdftotext -bbox).
#include "controls/Gancho.h"
#include "model/Claseapuestas.h"
#include "quinigol/Claseapuestasqg.h"
#include "scrutiny/AvanceImpresion.h"
#include "scrutiny/Impresion.h"
#include "scrutiny/Impresoras.h"
#include "support/Entorno.h"
#include "support/Superficie.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Opens the ticket window in its variants over a printer that writes PDF files, and checks its
// controls, stored calibration, page range and printed marks. The fixture installs the printers
// for the whole program and diverts the window's messages into a list. Printed pages are read back
// with external tools, and the 300 dots per inch set here serve both to print and to turn expected
// pixels into points. The last test leaves the real message boxes in place and answers them from
// the event loop while the window is printing.
constexpr int kPpp = 300;

struct CajaPdf {
    double x, y;
};

// waitForFinished gives false when the program cannot be started, which is how a missing tool is
// noticed; the exit code is not looked at.
bool HayPoppler()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return p.waitForFinished(5000);
}

// Waits up to 20 seconds. A program that does not start yields an empty text, so callers see no
// matches rather than an error.
std::string Ejecutar(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(20000);
    return p.readAllStandardOutput().toStdString();
}

// Every "X" of the first page: its top-left corner in points.
std::vector<CajaPdf> Equis(const std::string& pdf)
{
    // The final "-" sends the result to standard output, where Ejecutar reads it.
    const std::string html = Ejecutar(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), QString::fromStdString(pdf), QStringLiteral("-")});
    std::vector<CajaPdf> r;
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.\\-]+)\" yMin=\"([0-9.\\-]+)\" xMax=\"[0-9.\\-]+\" yMax=\"[0-9.\\-]+\">(X+)</word>"));
    auto it = re.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const auto m = it.next();
        // Marks side by side may be read as one word.
        const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        // A word of n letters adds n entries with the same corner: "XXX" counts as three marks,
        // all at the first one's place. Counts are exact for any page, positions only for marks
        // that stand apart.
        for (int i = 0; i < m.captured(3).size(); ++i)
            r.push_back({x, y});
    }
    return r;
}

// Whether the first page of a PDF is wider than high.
bool Apaisada(const std::string& pdf)
{
    const std::string info = Ejecutar(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    static const QRegularExpression re(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
    const auto m = re.match(QString::fromStdString(info));
    // If pdfinfo gives nothing, the failure is recorded here and both captures read as 0, so the
    // function returns false.
    EXPECT_TRUE(m.hasMatch()) << info;
    return m.captured(1).toDouble() > m.captured(2).toDouble();
}

class VentanaImpresion : public ConEntorno {
protected:
    void SetUp() override
    {
        auto pdf = std::make_unique<ImpresorasPdf>(entorno.Carpeta(), kPpp);
        // The plain pointer is taken before the move, because ownership passes to the program's
        // printers on the next line. It is valid only as long as those stay installed.
        impresoras = pdf.get();
        PonerImpresoras(std::move(pdf));
    }
    void TearDown() override { PonerImpresoras(nullptr); }
    template <class... A> std::unique_ptr<TFImpresion> Ventana(A... a)
    {
        // The argument types are deduced exactly as passed, and the windows differ by constructor.
        // That is why callers cast every pointer and number: a plain int or a non-const pointer
        // could pick another variant or none.
        auto w = std::make_unique<TFImpresion>(nullptr, a...);
        // The callback writes into the fixture, so a window must not outlive the test body that
        // made it.
        w->Mensajes = [this](const Mensaje& m) { mensajes.push_back(m.texto); };
        return w;
    }
    ImpresorasPdf* impresoras = nullptr;
    std::vector<std::string> mensajes;
    MarcasBoleto marcas{};
};

} // namespace

TEST_F(VentanaImpresion, DefaultsShapeAndPosition)
{
    auto w = Ventana(static_cast<const void*>(&marcas), std::uint8_t(2), std::uint8_t(0), std::uint8_t(2),
                     std::int16_t(40), std::int16_t(30));
    EXPECT_EQ(w->size(), QSize(776, 455));
    EXPECT_EQ(w->CajaDe(Caja::OrgX)->text(), "1");
    EXPECT_EQ(w->CajaDe(Caja::Mult)->text(), "1");
    EXPECT_EQ(w->CajaDe(Caja::DistCond)->text(), "0") << "a box the variant does not use keeps its design text";
    EXPECT_EQ(w->CBText->currentText(), "8");
    EXPECT_TRUE(w->RBApaisada->isChecked());
    EXPECT_TRUE(w->RActv->isChecked());
    // One ticket only, so there is no "all pages" to choose.
    EXPECT_FALSE(w->RTodas->isEnabled());
    // One printer: the list shows it and cannot be changed.
    EXPECT_FALSE(w->CBPrinters->isEnabled());
    EXPECT_EQ(w->CBPrinters->currentText(), "PDF");
    // The shape keeps the variant's controls only.
    EXPECT_TRUE(w->mask().contains(w->CajaDe(Caja::Mult)->geometry().center()));
    // The mask is the window's outline; a control outside it is neither drawn nor clickable.
    EXPECT_FALSE(w->mask().contains(w->CajaDe(Caja::DistCond)->geometry().center()));
    EXPECT_FALSE(w->mask().contains(w->CajaDe(Caja::Eleg8)->geometry().center()));
    // and hides the others, which the keyboard would reach unseen.
    EXPECT_TRUE(w->CajaDe(Caja::Mult)->isVisibleTo(w.get()));
    // isVisibleTo asks whether the control would show once the window does; isVisible would be
    // false for every control here, as the window is not shown yet.
    EXPECT_FALSE(w->CajaDe(Caja::DistCond)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->CajaDe(Caja::Eleg8)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("UpEleg8"))->isVisibleTo(w.get()));
    EXPECT_EQ(w->pos(), QPoint(40, 30));
    // Activation takes the click filter off, so its buttons take clicks.
    QWidget ocupada;
    // A filter is installed beforehand so that its absence after show can only come from the
    // window.
    PonerGanchoAplicacion(&ocupada, [](QObject*, QEvent*) { return false; });
    w->show();
    EXPECT_FALSE(HayGanchoAplicacion());
}

TEST_F(VentanaImpresion, StoredOrientationArrowsAndAplicar)
{
    CoordenadasImpresion c;
    c.Orientacion = 1;
    c.OrigenXB[1] = 120;
    c.OrigenYB[1] = 77;
    c.OrigenXB[0] = 5;
    // Saved before the window is made, since the boxes already hold these values right after
    // construction.
    ASSERT_TRUE(GuardarCalibracion(c, true));
    auto w = Ventana(static_cast<const void*>(&marcas), std::uint8_t(3), std::uint8_t(0), std::uint8_t(1),
                     std::int16_t(0), std::int16_t(0));
    EXPECT_TRUE(w->RBVertical->isChecked());
    EXPECT_EQ(w->CajaDe(Caja::OrgX)->text(), "120");
    EXPECT_EQ(w->CajaDe(Caja::OrgY)->text(), "77");
    auto* flecha = w->findChild<TUpDown*>(QStringLiteral("UpDOrgX"));
    ASSERT_NE(flecha, nullptr);
    // One click moves the value by one: 120 goes to 121, and two clicks down bring it to 119.
    QTest::mouseClick(flecha->Arriba(), Qt::LeftButton);
    EXPECT_EQ(w->CajaDe(Caja::OrgX)->text(), "121") << "up goes up";
    QTest::mouseClick(flecha->Abajo(), Qt::LeftButton);
    QTest::mouseClick(flecha->Abajo(), Qt::LeftButton);
    EXPECT_EQ(w->CajaDe(Caja::OrgX)->text(), "119");
    w->CBText->setCurrentIndex(17);
    QTest::mouseClick(w->BtAplicar, Qt::LeftButton);
    // Read back from the file, not from the window, so this checks what was really saved.
    const CoordenadasImpresion g = LeerCalibracion(true);
    EXPECT_EQ(g.OrigenXB[1], 119);
    EXPECT_EQ(g.OrigenXB[0], 5) << "the other orientation is written back as loaded";
    EXPECT_EQ(g.TamanoLetra, 17);
    EXPECT_TRUE(mensajes.empty());
    // A box without a number: nothing is saved, the user is told.
    w->CajaDe(Caja::OrgY)->setText(QStringLiteral("x"));
    w->BtAplicarClick();
    // The value from the earlier save is intact: one bad box stops the whole save rather than
    // writing the remaining boxes.
    EXPECT_EQ(LeerCalibracion(true).OrigenYB[1], 77);
    EXPECT_EQ(mensajes.size(), 1u);
    // A save that fails is reported.
    w->CajaDe(Caja::OrgY)->setText(QStringLiteral("7"));
    entorno.Escribir("Dat/Bloqueo/x", std::string("x"));
    std::filesystem::remove(entorno.Ruta("Dat/CordePrint.prq"));
    // A directory under the file's name makes the save fail. The file has to be removed first, as
    // create_directory does not replace one.
    std::filesystem::create_directory(entorno.Ruta("Dat/CordePrint.prq"));
    w->BtAplicarClick();
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[1], "No se ha podido guardar la calibracion..");
}

TEST_F(VentanaImpresion, MarksLandWhereTheGeometrySaysAndATicketPrintsOnce)
{
    // The skip leaves the test at once, so nothing below runs without the tool.
    if (!HayPoppler())
        GTEST_SKIP() << "pdftotext is not installed";
    CoordenadasImpresion c;
    c.OrigenXA[0] = 300;
    c.OrigenYA[0] = 600;
    c.EspacioColumnas = 40;
    c.EspacioFilas = 30;
    c.TamanoLetra = 10;
    ASSERT_TRUE(GuardarCalibracion(c, true));
    marcas[1][1] = 1;  // match 1, column 1, sign 1
    // Each column takes three positions in the order 1, X, 2, so column 8 covers 22 to 24 and its
    // sign 2 is 24.
    marcas[5][24] = 1; // match 5, column 8, sign 2
    marcas[15][13] = 1; // Pleno away M
    auto w = Ventana(static_cast<const void*>(&marcas), std::uint8_t(1), std::uint8_t(0), std::uint8_t(1),
                     std::int16_t(0), std::int16_t(0));
    w->BtImprimirClick();
    ASSERT_EQ(impresoras->archivos.size(), 1u);
    const auto equis = Equis(impresoras->archivos[0]);
    ASSERT_EQ(equis.size(), 3u);
    // The step from one mark to the next is the letter's size plus the calibrated gap, in printer
    // pixels.
    const int s = w->Letra.ancho + 40, t = w->Letra.alto + 30;
    // 5 mm in points, about 14.17. Pixel 300 is one inch at this resolution, so it lands at 72 +
    // 14.17 = 86.17 points.
    const double margen = 5 / 25.4 * 72; // the printable area's origin
    auto punto = [&](int px) { return px * 72.0 / kPpp + margen; };
    // The first mark sits at the origin. Position 24 is 23 steps to the right and match 5 is 4
    // steps down; the Pleno mark at position 13 of row 15 lands in that same last column, 14 steps
    // down.
    const std::vector<PuntoMarca> previstas = {{300, 600}, {300 + 23 * s, 600 + 4 * t}, {300 + 23 * s, 600 + 14 * t}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(equis[i].x, punto(previstas[i].x), 0.6) << i;
        EXPECT_NEAR(equis[i].y, punto(previstas[i].y), 1.5) << i;
    }
    EXPECT_FALSE(Apaisada(impresoras->archivos[0])) << "orientation 0 prints portrait";
    w->BtImprimirClick();
    EXPECT_EQ(impresoras->archivos.size(), 1u) << "Imprimir used up its range";
    w->RBVertical->click();
    // Calibration prints although the range is used up, because it does not draw on the range.
    w->BtCalibrarClick();
    ASSERT_EQ(impresoras->archivos.size(), 2u);
    // Every mark of the ticket: 14 rows of 24, 336, plus 8 for the Pleno, 344 in all.
    EXPECT_EQ(Equis(impresoras->archivos[1]).size(), 14u * 24 + 8);
    EXPECT_TRUE(Apaisada(impresoras->archivos[1])) << "orientation 1 prints landscape";
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(VentanaImpresion, DevelopedBetsAllPagesAndAFailingJob)
{
    // Eight bets fit on a ticket, so ten need two: one with 8 and one with 2.
    MTApuestas a(10);
    for (int j = 1; j <= 10; ++j)
        for (int m = 1; m <= 14; ++m)
            a.PonerSigno(j, char(m), 'a');
    auto w = Ventana(static_cast<const MTApuestas*>(&a), std::uint32_t(1), std::uint32_t(10), std::uint8_t(3),
                     std::uint8_t(1), std::uint8_t(1), std::int16_t(0), std::int16_t(0));
    EXPECT_TRUE(w->RTodas->isChecked());
    EXPECT_FALSE(w->RActv->isChecked());
    EXPECT_TRUE(w->EInic->isEnabled());
    EXPECT_EQ(w->Rango.Ultima, 2);
    // The second job fails, so page 1 goes out and page 2 does not.
    impresoras->fallarEn = 2;
    w->BtImprimirClick();
    ASSERT_EQ(mensajes, std::vector<std::string>{"Se ha producido un problema al imprimir"});
    EXPECT_TRUE(std::filesystem::exists(impresoras->archivos[0]));
    // A page leaves the range only once it is printed, so the next press resumes at the failed one
    // without repeating page 1.
    EXPECT_EQ(w->Rango.Primera, 2) << "the page that failed is kept";
    w->BtImprimirClick();
    // Three jobs for two pages: page 1, the failed page 2, and page 2 again, which is therefore at
    // index 2.
    ASSERT_EQ(impresoras->archivos.size(), 3u);
    if (HayPoppler()) {
        // Every bet has 14 marks and each ticket adds 2 for the Pleno: 8 * 14 + 2 = 114 on the
        // first and 2 * 14 + 2 = 30 on the last.
        EXPECT_EQ(Equis(impresoras->archivos[0]).size(), 8u * 14 + 2);
        EXPECT_EQ(Equis(impresoras->archivos[2]).size(), 2u * 14 + 2);
    }
    // Typing a range: a first 0 and a page above the last are refused.
    w->RTodasClick();
    // Clicking the box switches to a typed range and empties it, so printing is off until both
    // ends are filled in.
    QTest::mouseClick(w->EInic, Qt::LeftButton);
    EXPECT_FALSE(w->BtImprimir->isEnabled());
    // The 0 is refused as a first digit and the 3 lies above the last page, 2, so neither key
    // leaves anything in the box.
    QTest::keyClicks(w->EInic, QStringLiteral("03"));
    EXPECT_EQ(w->EInic->text(), "");
    QTest::keyClicks(w->EInic, QStringLiteral("2"));
    QTest::keyClicks(w->EFin, QStringLiteral("2"));
    EXPECT_TRUE(w->BtImprimir->isEnabled());
    EXPECT_EQ(w->Rango.Primera, 2);
    EXPECT_EQ(w->Rango.Ultima, 2);
}

TEST_F(VentanaImpresion, NoPrinterAndTheQuinigolWindows)
{
    // This takes the place of the fixture's printers, so the impresoras pointer is not to be used
    // in this test.
    PonerImpresoras(std::make_unique<SinImpresoras>());
    MarcasBoletoQG qg{};
    auto w = Ventana(static_cast<const void*>(&qg), std::uint8_t(2), std::int16_t(0), std::int16_t(0));
    EXPECT_EQ(w->size(), QSize(896, 476));
    EXPECT_FALSE(w->CBPrinters->isEnabled());
    EXPECT_EQ(w->CBPrinters->count(), 0);
    EXPECT_TRUE(w->mask().contains(w->CajaDe(Caja::Mult)->geometry().center()));
    w->BtImprimirClick();
    w->BtCalibrarClick();
    // Both buttons report the lack of a printer, one message each, and nothing is printed.
    EXPECT_EQ(mensajes, (std::vector<std::string>{"Niguna Impresora disponible", "Niguna Impresora disponible"}));
    // Saving the Quinigol window writes its own file.
    w->BtAplicarClick();
    // The two games keep separate calibrations; saving one must not create or touch the other's
    // file.
    EXPECT_EQ(entorno.Leer("Dat/CordePrintQG.prq").size(), kTamanoCalibracionQG);
    EXPECT_FALSE(entorno.Existe("Dat/CordePrint.prq"));
}

// Each kind of ticket holds the controls it shows inside the window: the
// Quinigol list's buttons, moved down, once passed its bottom edge.
TEST_F(VentanaImpresion, EveryKindHoldsWhatItShows)
{
    MTApuestas a(10);
    MTApuestasQG qg(10);
    MarcasBoletoQG marcasQG{};
    // Declared after the bets and marks the windows point to, so the windows are destroyed first.
    std::vector<std::pair<const char*, std::unique_ptr<TFImpresion>>> ventanas;
    ventanas.emplace_back("Quiniela", Ventana(static_cast<const void*>(&marcas), std::uint8_t(2), std::uint8_t(0),
                                              std::uint8_t(1), std::int16_t(0), std::int16_t(0)));
    ventanas.emplace_back("developed", Ventana(static_cast<const MTApuestas*>(&a), std::uint32_t(1), std::uint32_t(10),
                                               std::uint8_t(3), std::uint8_t(1), std::uint8_t(1), std::int16_t(0),
                                               std::int16_t(0)));
    for (const std::uint8_t metodo : {1, 2})
        ventanas.emplace_back(metodo == 1 ? "Quinigol simple" : "Quinigol multiple",
                              Ventana(static_cast<const void*>(&marcasQG), metodo, std::int16_t(0), std::int16_t(0)));
    ventanas.emplace_back("Quinigol list", Ventana(static_cast<const MTApuestasQG*>(&qg), std::uint32_t(1),
                                                   std::uint32_t(10), std::int16_t(0), std::int16_t(0), 1u));
    for (auto& [nombre, w] : ventanas) {
        const QRect ventana = w->rect();
        // Only direct children, because their geometry is relative to the window and can be
        // compared with its rectangle as it is. isHidden is used since the windows are never
        // shown: it is true just for controls hidden on purpose.
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden())
                EXPECT_TRUE(ventana.contains(c->geometry())) << nombre << ": " << c->objectName().toStdString();
        // mapTo converts the button's centre to window coordinates at whatever depth it sits.
        EXPECT_TRUE(w->mask().contains(w->Salir->mapTo(w.get(), w->Salir->rect().center()))) << nombre;
    }
}

namespace {

// The PDF printer of the tests that runs hacer(n) as job n is made, before
// the page of that job is printed.
class PdfConAviso : public ImpresorasPdf {
public:
    using ImpresorasPdf::ImpresorasPdf;
    std::function<void(int)> alCrear;
    std::unique_ptr<QPrinter> Crear(int indice, const std::string& documento) override
    {
        // The base call comes first so that trabajos already includes this job: the callback gets
        // 3 for the third.
        auto p = ImpresorasPdf::Crear(indice, documento);
        if (alCrear)
            alCrear(trabajos);
        return p;
    }
};

// While alive, presses the button of the next message box shown, from the
// event loop right after the box's own show; keeps its text.
class ResponderCaja : public QObject {
public:
    // Installed on the application, the filter sees the events of every object, including a box
    // that does not exist yet when this is built.
    explicit ResponderCaja(QMessageBox::StandardButton boton) : boton_(boton) { qApp->installEventFilter(this); }
    ~ResponderCaja() override { qApp->removeEventFilter(this); }
    std::string texto;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* caja = qobject_cast<QMessageBox*>(o);
        // The stored text also marks the work as done, so only the first box is answered and later
        // ones are left alone.
        if (caja && e->type() == QEvent::Show && texto.empty()) {
            texto = caja->text().toStdString();
            // Queued because the box is still in the middle of being shown; the click runs once
            // its event loop turns. The button is copied into the call, and Qt drops the call if
            // the box is destroyed before.
            QMetaObject::invokeMethod(
                caja, [caja, b = boton_] { QTest::mouseClick(caja->button(b), Qt::LeftButton); }, Qt::QueuedConnection);
        }
        // The event is only observed, never swallowed, or the box would not finish showing.
        return false;
    }

private:
    QMessageBox::StandardButton boton_;
};

int Impresos(const ImpresorasPdf& p)
{
    // Counts the files that exist, not the names: a job that was stopped or failed is listed too
    // but leaves no file.
    return int(std::count_if(p.archivos.begin(), p.archivos.end(),
                             [](const std::string& a) { return std::filesystem::exists(a); }));
}

} // namespace

TEST_F(VentanaImpresion, ManyPagesAskFirstShowTheirProgressAndStopAtOnce)
{
    auto pdf = std::make_unique<PdfConAviso>(entorno.Carpeta(), kPpp);
    PdfConAviso* impresora = pdf.get();
    PonerImpresoras(std::move(pdf));
    // 91 bets: eleven full tickets and one with the last three.
    const int apuestas = 8 * 11 + 3; // twelve tickets
    MTApuestas a(apuestas);
    for (int j = 1; j <= apuestas; ++j)
        for (int m = 1; m <= 14; ++m)
            a.PonerSigno(j, char(m), "abc"[(j + m) % 3]);
    auto w = Ventana(static_cast<const MTApuestas*>(&a), std::uint32_t(1), std::uint32_t(apuestas), std::uint8_t(0),
                     std::uint8_t(0), std::uint8_t(1), std::int16_t(0), std::int16_t(0));
    // Without the callback the window shows real message boxes, which is what ResponderCaja needs
    // to find.
    w->Mensajes = nullptr; // the player's own boxes
    w->show();
    ASSERT_EQ(w->Rango.Ultima, 12);

    // Asked first: No prints nothing and keeps the range.
    {
        // It has to exist before the click, because the click returns only after the box is
        // answered. The block's end removes the filter before the next question.
        ResponderCaja no(QMessageBox::No);
        QTest::mouseClick(w->BtImprimir, Qt::LeftButton);
        EXPECT_EQ(no.texto, "Se van a imprimir 12 paginas..");
    }
    EXPECT_EQ(impresora->trabajos, 0);
    EXPECT_EQ(w->Rango.Primera, 1);

    // Sí: the progress shows the ticket being printed; Detener, pressed as
    // the third is about to go, stops the print before it.
    std::string mostrada;
    impresora->alCrear = [&](int n) {
        if (n != 3)
            return;
        // Queued on the window, so it runs when the print lets the event loop turn, with the
        // progress already showing page 3 but that page not yet out.
        QMetaObject::invokeMethod(
            w.get(),
            [&] {
                auto* avance = w->findChild<TFAvanceImpresion*>();
                // A failure here leaves only this callback; the print would go on and the checks
                // after it would fail as well.
                ASSERT_TRUE(avance && avance->isVisible());
                mostrada = avance->LPagina->text().toStdString();
                prueba::ComprobarSuperficie(avance, "impresion-avance", {}, {"IMPRIMIENDO BOLETOS"});
                QTest::mouseClick(avance->BtDetener, Qt::LeftButton);
            },
            Qt::QueuedConnection);
    };
    {
        ResponderCaja si(QMessageBox::Yes);
        QTest::mouseClick(w->BtImprimir, Qt::LeftButton);
        EXPECT_EQ(si.texto, "Se van a imprimir 12 paginas..");
    }
    EXPECT_EQ(mostrada, "Pagina 3 de 12");
    // The third job was created, but its page was dropped, so only two files exist.
    EXPECT_EQ(Impresos(*impresora), 2) << "nothing after the stop went out";
    // A stop treats the page like one that failed: it stays first in the range.
    EXPECT_EQ(w->Rango.Primera, 3) << "the next Imprimir goes on from the third ticket";
    // The progress window is destroyed with the print, not just hidden.
    EXPECT_EQ(w->findChild<TFAvanceImpresion*>(), nullptr);

    // The ten left are no longer many: printed without a question.
    impresora->alCrear = nullptr;
    // Tickets 3 to 12 are ten, which is below the point where the window asks. No ResponderCaja is
    // active here, so a question would leave the test waiting.
    QTest::mouseClick(w->BtImprimir, Qt::LeftButton);
    // The two files from before the stop plus these ten.
    EXPECT_EQ(Impresos(*impresora), 12);
    EXPECT_FALSE(w->Rango.Pendiente());
    if (HayPoppler())
        EXPECT_EQ(Equis(impresora->archivos.back()).size(), 3u * 14 + 2) << "the last ticket's three bets";
}
