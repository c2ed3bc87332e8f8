// The multi-purpose dialog: thousands formatting and the winnings of a
// matchday from its prize document, the other-competition flags written to the
// matchday file, the server message's link and result, and the sign-up against
// the test service (accepted, refused, unanswered, offline).
#include "app/Comodin.h"
#include "controls/Gancho.h"
#include "platform/Red.h"
#include "platform/Servicio.h"
#include "model/Clasequiniela.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigol.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"
#include "support/Superficie.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

// Stands in for the dialog in these tests: the two virtual calls that would put up a message or
// open a link only note their arguments, so no step waits for a player and each test can compare
// what was asked for.
class Dialogo : public TFComodin {
public:
    using TFComodin::TFComodin;
    std::vector<std::string> avisos, enlaces;
    // Kept as title, '|' and text, although the text is the first argument; a notice without a
    // title therefore begins with '|', as the connection ones below do.
    void Aviso(const std::string& t, const std::string& titulo) override { avisos.push_back(titulo + "|" + t); }
    // Answers true, so the dialog goes on as if the link had opened.
    bool AbrirEnlace(const std::string& url) override
    {
        enlaces.push_back(url);
        return true;
    }
};

// Each case gives the amount as text with a decimal comma, the text expected and the dots put in.
// "1234,5" gains one dot and a second decimal, "1.234,50", while "1000" gets no decimals at all.
TEST(FormatearMiles, PuntosDeMilesYDosDecimales)
{
    struct {
        const char* entrada;
        const char* salida;
        int puntos;
    } casos[] = {{"1234567", "1.234.567", 2}, {"1234,5", "1.234,50", 1}, {"123456", "123.456", 1},
                 {"72,85", "72,85", 0},       {"0", "0", 0},             {"1000", "1.000", 1}};
    for (const auto& c : casos) {
        // The form for a server message is used with empty lines, since it needs no matchday or
        // prize document to be built.
        Dialogo d(nullptr, std::array<std::string, 5>{}, "", "", 0, 0);
        // Zeroed here so that the count checked below is this call's own.
        d.PuntosMiles = 0;
        EXPECT_EQ(d.FormatearMiles(c.entrada), c.salida);
        EXPECT_EQ(d.PuntosMiles, c.puntos) << c.entrada;
    }
}

// Gives each test a folder with a prize document for season 24, matchday 5, the pair the dialogs
// below are built with, and a zeroed table of hits. Category k, counted from 0, takes its hits
// from entry 6 * k of the table: 0, 6, 12, 18, 24 and 30.
class Premios : public ConEntorno {
protected:
    // A prize document of six categories: {winners, prize} each.
    void Documento(const std::vector<std::pair<std::string, std::string>>& items, int corte_item = -1)
    {
        std::string xml = "<?xml version=\"1.0\"?>\n<Premios>\n";
        for (std::size_t k = 0; k < items.size(); ++k) {
            xml += "  <Categoria><Acertantes>" + items[k].first + "</Acertantes>";
            // The category numbered corte_item is written without its prize, which makes a
            // document that breaks off there; the default -1 matches no category, so the document
            // is whole.
            if (int(k) != corte_item)
                xml += "<Premio>" + items[k].second + "</Premio>";
            xml += "</Categoria>\n";
        }
        xml += "</Premios>\n";
        entorno.Escribir("Dat/T24/PreTQ24J05.xml", xml);
    }
    std::array<std::uint32_t, 36> aciertos{};
};

TEST_F(Premios, GananciasDelEjemplo)
{
    // Amounts are written as the dialog must read them, with a decimal comma and no thousands
    // dots.
    Documento({{"1", "1000000"}, {"3", "72,85"}, {"1234", "3,5"}, {"40000", "12"}, {"500000", "4"}, {"1", "2"}});
    aciertos[0] = 1;
    aciertos[12] = 2;
    aciertos[1] = 99; // not a category entry: never read
    // The arguments after the table are season, matchday, Quiniela or Quinigol, the position asked
    // for, and whether hits and winnings are shown or only the amounts.
    Dialogo d(nullptr, aciertos.data(), 24, 5, true, 100, 100, true);
    EXPECT_EQ(d.Ga[0]->text(), QStringLiteral("1.000.000"));
    // There is a prize of 72,85 here but entry 6 of the table is 0, so nothing is won.
    EXPECT_EQ(d.Ga[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(d.Ga[2]->text(), QStringLiteral("7"));
    EXPECT_EQ(d.Ga[3]->text(), QStringLiteral("0"));
    // 1 x 1000000 from the first category plus 2 x 3,5 from the third; the 99 in entry 1 adds
    // nothing.
    EXPECT_EQ(d.GTot->text(), QStringLiteral("1.000.007"));
    // An amount with one decimal is filled up to two, whereas the winnings of 7 above, a whole
    // number, show none.
    EXPECT_EQ(d.Pr[2]->text(), QStringLiteral("3,50"));
    EXPECT_EQ(d.Pr[0]->text(), QStringLiteral("1.000.000"));
    EXPECT_EQ(d.Ac[2]->text(), QStringLiteral("1.234"));
    EXPECT_EQ(d.Ac[4]->text(), QStringLiteral("500.000"));
    // right alignment: winners with one dot end at 224
    EXPECT_EQ(d.Ac[2]->x(), 224 - (8 * 5 - 1));
    EXPECT_EQ(d.width(), 484);
    EXPECT_EQ(d.height(), 282);
    // The dialog shifts the position it is given: here 100 becomes 266 across and 172 down.
    EXPECT_EQ(d.PosX, 266);
    EXPECT_EQ(d.PosY, 172);
}

// Puts LC_NUMERIC on a locale that writes ',' before the decimals, built in
// the test's folder when the system has none installed.
bool NumerosConComa(const std::string& carpeta)
{
    // setlocale gives null for a locale that is not installed, so the first one found stays set.
    // The caller must put "C" back.
    for (const char* n : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, n))
            return true;
    // The folder must exist already; the caller sees to that by writing a file in it.
    const std::string orden = "localedef -i es_ES -f UTF-8 '" + carpeta + "/es_ES.UTF-8' >/dev/null 2>&1";
    // Only a failure to start the command shows here. If localedef itself fails or is missing, the
    // setlocale below finds no locale and the answer is false.
    if (std::system(orden.c_str()) == -1)
        return false;
    // The C library looks for locales in LOCPATH, so the one just built is found without
    // installing it.
    setenv("LOCPATH", carpeta.c_str(), 1);
    const bool hecho = std::setlocale(LC_NUMERIC, "es_ES.UTF-8") != nullptr;
    // Removed once the locale is loaded, so that later lookups go to the system's own folders
    // again; the loaded locale stays in force.
    unsetenv("LOCPATH");
    return hecho;
}

// Under a locale with a decimal comma the C number functions read and write ',' where they
// otherwise use '.'. The winnings must come out the same either way.
TEST_F(Premios, GananciasIgualesConComaDecimalEnElSistema)
{
    // Written only to make the "loc" folder, where a locale may have to be built.
    entorno.Escribir("loc/x", std::string());
    if (!NumerosConComa(entorno.Ruta("loc")))
        GTEST_SKIP() << "no locale with ',' before the decimals";
    Documento({{"1", "1000000"}, {"3", "72,85"}, {"1234", "3,5"}, {"4", "12"}, {"5", "4"}, {"1", "2,25"}});
    aciertos[12] = 2;
    aciertos[30] = 1;
    // The sums are done and the labels filled while the dialog is built, so the comma locale has
    // to be in force on this line.
    Dialogo d(nullptr, aciertos.data(), 24, 5, true, 100, 100, true);
    // The locale belongs to the whole process: it goes back to "C" before any check, so that the
    // tests that follow do not inherit it.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(d.Ga[2]->text(), QStringLiteral("7"));
    EXPECT_EQ(d.Ga[5]->text(), QStringLiteral("2,25"));
    // 2 x 3,5 from entry 12 plus 1 x 2,25 from entry 30.
    EXPECT_EQ(d.GTot->text(), QStringLiteral("9,25"));
}

// One hit in the second category wins its 12,5 although the document counts 0 winners there:
// winnings come from the hits and the prize, not from the winners' column.
TEST_F(Premios, DoceEurosYMedio)
{
    Documento({{"0", "1"}, {"0", "12,5"}, {"0", "1"}, {"0", "1"}, {"0", "1"}, {"0", "1"}});
    aciertos[6] = 1;
    Dialogo d(nullptr, aciertos.data(), 24, 5, true, 0, 0, true);
    EXPECT_EQ(d.Ga[1]->text(), QStringLiteral("12,50"));
    EXPECT_EQ(d.Ga[1]->x(), 428);
    EXPECT_EQ(d.GTot->text(), QStringLiteral("12,50"));
}

TEST_F(Premios, DocumentoCortoODesaparecido)
{
    // The fourth category has its winners but no prize.
    Documento({{"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}, {"5", "50"}, {"6", "60"}}, 3);
    // One hit in each of the first four categories, so the gap falls on a category that has a hit.
    aciertos[0] = aciertos[6] = aciertos[12] = aciertos[18] = 1;
    {
        Dialogo d(nullptr, aciertos.data(), 24, 5, true, 0, 0, true);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(d.Ac[k]->text(), QString::number(k + 1));
        // Categories before the gap keep their prize and winnings, and all six winners' counts are
        // still read.
        EXPECT_EQ(d.Pr[2]->text(), QStringLiteral("30"));
        EXPECT_EQ(d.Ga[2]->text(), QStringLiteral("30"));
        EXPECT_EQ(d.Pr[3]->text(), QStringLiteral("0"));
        EXPECT_EQ(d.Ga[3]->text(), QStringLiteral("0"));
        // The total stays 0 and is not the 10 + 20 + 30 of the rows before the gap: an incomplete
        // document gives no partial sum.
        EXPECT_EQ(d.GTot->text(), QStringLiteral("0"));
    }
    // Same name, but no longer well-formed XML: the dialog still opens, with zeros.
    entorno.Escribir("Dat/T24/PreTQ24J05.xml", std::string("<no es xml"));
    Dialogo d(nullptr, aciertos.data(), 24, 5, true, 0, 0, true);
    EXPECT_EQ(d.Ac[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(d.GTot->text(), QStringLiteral("0"));
}

TEST_F(Premios, QuinigolSumaLosSeisYSoloImportes)
{
    // The tags differ from those of Documento and the figures are still found, so the reading does
    // not hang on the tag names.
    std::string xml = "<P>";
    for (int k = 0; k < 6; ++k)
        xml += "<C><A>1</A><I>10</I></C>";
    xml += "</P>";
    // Quinigol has a document of its own, PreTQG where the Quiniela has PreTQ.
    entorno.Escribir("Dat/T24/PreTQG24J05.xml", xml);
    aciertos.fill(0);
    for (int k = 0; k < 6; ++k)
        aciertos[std::size_t(6 * k)] = 1;
    Dialogo g(nullptr, aciertos.data(), 24, 5, false, 0, 0, true);
    // One hit in each of the six categories at 10 apiece.
    EXPECT_EQ(g.GTot->text(), QStringLiteral("60"));
    EXPECT_EQ(g.height(), 247);
    std::array<std::uint32_t, 36> ceros{};
    // With the last argument false the dialog shows the amounts only: it is narrower, 362 against
    // 484, and the prizes are filled in even with no hits.
    Dialogo solo(nullptr, ceros.data(), 24, 5, false, 0, 0, false);
    EXPECT_EQ(solo.Pr[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(solo.GTot->text(), QStringLiteral("0"));
    EXPECT_EQ(solo.width(), 362);
    EXPECT_EQ(solo.PosY, 180);
}

// The prize dialog as the player sees it: the row rules at y 204 and 238 in
// every variant of both games, where the dialog reaches them (the Quiniela's
// amounts hide the lower one, a shorter dialog ends above it), drawn across
// the dialog and beneath the button that stands on one.
TEST_F(Premios, EveryVariantDrawsTheRowRulesBelowTheCategories)
{
    // Both games need their document, as the cases below go through the two. Quinigol's has a
    // single category, and its rules are expected all the same.
    Documento({{"1", "10"}, {"1", "10"}, {"1", "10"}, {"1", "10"}, {"1", "10"}, {"1", "10"}});
    entorno.Escribir("Dat/T24/PreTQG24J05.xml", "<P><C><A>1</A><I>10</I></C></P>");
    struct Caso {
        const char* nombre;
        bool quiniela, con_aciertos;
        bool r204, r238;
    } casos[] = {
        {"Quiniela with hits", true, true, true, true},
        {"Quiniela amounts", true, false, true, false},
        {"Quinigol with hits", false, true, true, true},
        {"Quinigol amounts", false, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dialogo d(nullptr, aciertos.data(), 24, 5, c.quiniela, 100, 100, c.con_aciertos);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QImage imagen = d.grab().toImage();
        // The rules' heights are counted from the top of the panel, while the picture is of the
        // whole dialog, so every point is moved by the panel's origin.
        const QPoint panel = d.PGanancias->mapTo(&d, QPoint(0, 0));
        // Navy at the rule's row on both sides of the first column rule and
        // at the dialog's right edge; or nowhere on it.
        for (const int y : {204, 238}) {
            const bool regla = y == 204 ? c.r204 : c.r238;
            int azules = 0, vistos = 0;
            for (const int x : {60, 100, d.width() - 6}) {
                const QPoint p = panel + QPoint(x, y);
                // A point outside the picture is left out of both counts. Where a rule is expected
                // that makes vistos fall short of 3 and fails; where none is, a dialog ending
                // above the height passes.
                if (!imagen.rect().contains(p))
                    continue;
                ++vistos;
                const QColor k = imagen.pixelColor(p);
                // Counts as navy when blue is over 100 and red and green are under 60, which
                // leaves out white and greys.
                azules += k.blue() > 100 && k.red() < 60 && k.green() < 60;
            }
            if (regla) {
                EXPECT_EQ(vistos, 3) << "the rule at " << y << " lies outside the dialog";
                EXPECT_EQ(azules, 3) << "no rule drawn at y " << y;
            } else {
                EXPECT_EQ(azules, 0) << "a rule drawn at y " << y;
            }
        }
        // The button over the rule at 204 is drawn whole.
        const QRect salir(d.LMDButton1->mapTo(&d, QPoint(0, 0)), d.LMDButton1->size());
        // Checked only where the button really covers the rule, since its place depends on the
        // variant. The point taken is the middle of the button at the rule's height.
        if (salir.top() <= panel.y() + 204 && salir.bottom() >= panel.y() + 205) {
            const QColor k = imagen.pixelColor(QPoint(salir.center().x(), panel.y() + 204));
            EXPECT_FALSE(k.blue() > 100 && k.red() < 60 && k.green() < 60) << "the rule is drawn across Salir";
        }
        // (The amounts cut the winnings column on purpose: its picture only.)
        prueba::GuardarImagen(&d, std::string("premios-") + (c.quiniela ? "quiniela" : "quinigol") +
                                      (c.con_aciertos ? "-aciertos" : "-importes"));
    }
}

// --- Other competitions -------------------------------------------------------

struct JornadaFijada : TQuiniela {
    // Opens up the protected match table, so that a test can put team names in a matchday before
    // saving it.
    JornadaFijada(int t, int j) : TQuiniela(std::uint16_t(t), std::uint16_t(j)) {}
    void Partido(int i, const char* local, const char* visitante)
    {
        // The 16 bytes are cleared and at most 15 copied, so a long name is cut and still ends in
        // a zero.
        std::memset(partidos_[i].Local, 0, 16);
        std::memset(partidos_[i].Visitante, 0, 16);
        std::strncpy(partidos_[i].Local, local, 15);
        std::strncpy(partidos_[i].Visitante, visitante, 15);
    }
};

// Presses and releases the mouse on a tick box's indicator.
void PulsarCasilla(QCheckBox* c)
{
    // The style says where the indicator is drawn; a click in the middle of the widget could miss
    // the part that answers, depending on the style.
    QStyleOptionButton op;
    op.initFrom(c);
    QTest::mouseClick(c, Qt::LeftButton, {}, c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &op, c).center());
}

// Only match 3 is offered; its away flag and match 5's home flag were set
// before. The player ticks match 3's home box, unticks its away box, tries
// match 5's greyed box and presses "Asignar": the matchday file then holds
// match 3's home flag and nothing else. The dialog's loop is shared, Quinigol
// on its even rows.
TEST_F(ConEntorno, OtrasCompeticionesAsignarBorraLoNoOfrecido)
{
    // Match m has slot 2m - 1 for its home flag and 2m for its away flag, so there are 30 slots
    // for 15 matches and 12 for 6. Rows are the match number in the Quiniela and twice that in
    // Quinigol: match 5 is row 5 or row 10.
    struct Modo {
        bool quiniela;
        int ranuras, fila3, fila5;
    };
    for (const Modo modo : {Modo{true, 30, 3, 5}, Modo{false, 12, 6, 10}}) {
        SCOPED_TRACE(modo.quiniela ? "Quiniela" : "Quinigol");
        std::uint8_t tabla[16] = {};
        // A nonzero entry offers the match of that number; entry 0 stays 0, as a 1 there would
        // offer them all.
        tabla[3] = 1;
        std::unique_ptr<TQuiniela> q;
        std::unique_ptr<TQuiniGol> g;
        std::unique_ptr<Dialogo> d;
        if (modo.quiniela) {
            JornadaFijada antes(24, 5);
            antes.Partido(3, "Sevilla", "Betis");
            // Slot 6 is match 3's away flag, and slot 9 below is match 5's home flag.
            antes.PonerOtraCompeticion(6, 1);
            antes.PonerOtraCompeticion(9, 1);
            ASSERT_TRUE(antes.Guardar());
            // Read back from the file just saved, so the dialog starts from stored flags and not
            // from those of the object above.
            q = std::make_unique<TQuiniela>(24, 5);
            d = std::make_unique<Dialogo>(nullptr, q.get(), tabla, 10, 20);
        } else {
            TQuiniGol antes(24, 5);
            antes.SetOtraCompeticion(6, 1);
            antes.SetOtraCompeticion(9, 1);
            ASSERT_TRUE(antes.GuardarJornada());
            g = std::make_unique<TQuiniGol>(24, 5);
            d = std::make_unique<Dialogo>(nullptr, g.get(), tabla, 10, 20);
        }
        // From the 10 and 20 asked for, this form moves 3 across and 146 down.
        EXPECT_EQ(d->PosX, 13);
        EXPECT_EQ(d->PosY, 166);
        if (modo.quiniela)
            EXPECT_EQ(d->LEncL[3]->text(), QStringLiteral("Sevilla"));
        EXPECT_FALSE(d->CEncL[modo.fila3]->isChecked());
        EXPECT_TRUE(d->CEncF[modo.fila3]->isChecked());
        EXPECT_FALSE(d->CEncL[modo.fila5]->isEnabled());
        EXPECT_FALSE(d->CEncL[modo.fila5]->isChecked()) << "match 5 was not offered";
        EXPECT_FALSE(d->LEncL[modo.fila5]->isEnabled());
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        PulsarCasilla(d->CEncL[modo.fila3]);
        PulsarCasilla(d->CEncF[modo.fila3]);
        PulsarCasilla(d->CEncL[modo.fila5]);
        EXPECT_TRUE(d->CEncL[modo.fila3]->isChecked());
        EXPECT_FALSE(d->CEncF[modo.fila3]->isChecked());
        EXPECT_FALSE(d->CEncL[modo.fila5]->isChecked()) << "a greyed box takes no tick";
        QTest::mouseClick(d->BtAsignar, Qt::LeftButton);
        EXPECT_EQ(d->result(), TFComodin::mrOk);
        EXPECT_FALSE(d->isVisible());
        std::vector<int> leidas;
        // Fresh objects read the file again, so what is checked is what "Asignar" saved and not
        // what the dialog's object holds in memory.
        const TQuiniela leidaQ(24, 5);
        const TQuiniGol leidaG(24, 5);
        for (int ranura = 1; ranura <= modo.ranuras; ++ranura)
            leidas.push_back(modo.quiniela ? leidaQ.OtraCompeticion(std::int16_t(ranura))
                                           : leidaG.GetOtraCompeticion(short(ranura)));
        // Slot 5, match 3's home flag, is the only one left: slot 6 was unticked, and slot 9 was
        // cleared because match 5 was not offered, though the player could not touch its box.
        for (int ranura = 1; ranura <= modo.ranuras; ++ranura)
            EXPECT_EQ(leidas[std::size_t(ranura - 1)], ranura == 5 ? 1 : 0) << "slot " << ranura;
    }
}

// Escape and close() would each end an ordinary QDialog; this one must stay up until one of its
// own buttons is pressed.
TEST_F(ConEntorno, SoloLosBotonesCierranElDialogo)
{
    std::array<std::uint32_t, 36> ceros{};
    Dialogo d(nullptr, ceros.data(), 24, 5, true, 0, 0, false);
    d.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &esc);
    d.close();
    EXPECT_TRUE(d.isVisible());
    d.LMDButton1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), TFComodin::mrCancel);
}

// The prize dialog filters clicks from its construction; ended by done()
// before any activation, or destroyed, it takes that filter along.
TEST_F(ConEntorno, ElDialogoTerminadoAntesDeActivarseSeLlevaSuFiltro)
{
    std::array<std::uint32_t, 36> ceros{};
    for (bool borrado : {false, true}) {
        auto d = std::make_unique<Dialogo>(nullptr, ceros.data(), 24, 5, true, 0, 0, false);
        d->show();
        // The filter must be there first, or its absence at the end would prove nothing.
        ASSERT_TRUE(HayGanchoAplicacion());
        if (borrado)
            d.reset();
        else
            d->done(TFComodin::mrCancel);
        EXPECT_FALSE(HayGanchoAplicacion()) << borrado;
    }
}

TEST_F(ConEntorno, OtrasCompeticionesQuinigolEnFilasPares)
{
    // Slot 12 is the away flag of match 6, the last one. It is set in memory and not saved, so the
    // dialog has to take the flags from the object it is given.
    TQuiniGol g(24, 2);
    g.SetOtraCompeticion(12, 1);
    std::uint8_t tabla[7] = {1, 0, 0, 0, 0, 0, 0}; // entry 0: every match
    Dialogo d(nullptr, &g, tabla, 0, 0);
    for (int m = 1; m <= 6; ++m)
        EXPECT_TRUE(d.CEncL[2 * m]->isEnabled()) << m;
    // Odd rows have no match in Quinigol and are hidden.
    EXPECT_TRUE(d.LEncL[1]->isHidden());
    EXPECT_TRUE(d.CEncF[12]->isChecked());
    // Row 2 is match 1, whose home flag is slot 1.
    d.CEncL[2]->setChecked(true);
    d.CEncF[12]->setChecked(false);
    d.BtAsignarClick();
    TQuiniGol leida(24, 2);
    EXPECT_EQ(leida.GetOtraCompeticion(1), 1);
    EXPECT_EQ(leida.GetOtraCompeticion(12), 0);
}

// --- Server message -------------------------------------------------------------

TEST_F(ConEntorno, MensajeDelServidor)
{
    Dialogo d(nullptr, {"Hola", "Visita WWW.ejemplo.es", "www en minusculas", "", ""}, "Inf.bmp",
              "http://ejemplo.es/novedades", 100, 50);
    EXPECT_EQ(d.width(), 389);
    EXPECT_EQ(d.height(), 170);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bienvenido"));
    // The message form moves 28 across and 205 down: 100 + 28 and 50 + 205.
    EXPECT_EQ(d.PosX, 128);
    EXPECT_EQ(d.PosY, 255);
    EXPECT_TRUE(d.LineaEnlace[2]);
    EXPECT_FALSE(d.LineaEnlace[3]);
    EXPECT_TRUE(d.Linea[2]->font().underline());
    EXPECT_FALSE(d.Linea[4]->isHidden()); // empty lines are shown too
    // Released over a line that is no link, the mouse opens nothing.
    d.Linea1MouseUp(3);
    EXPECT_TRUE(d.enlaces.empty());
    d.Linea1MouseUp(2);
    EXPECT_EQ(d.enlaces, (std::vector<std::string>{"http://ejemplo.es/novedades"}));
    EXPECT_EQ(d.LEncL[15]->text(), QStringLiteral("No volver a mostrar este mensaje"));
    // With the box left unticked the result is mrCancel, and with it ticked, as in the next
    // dialog, mrOk: the result is how the caller learns that the message is not to be shown again.
    d.BtGuardarClick();
    EXPECT_EQ(d.result(), TFComodin::mrCancel);
    Dialogo e(nullptr, {"", "", "", "", ""}, "", "", 0, 0);
    e.CAnular->setChecked(true);
    e.BtGuardarClick();
    EXPECT_EQ(e.result(), TFComodin::mrOk);
    // the dialog is kept where it was placed
    e.show();
    // A move is undone: the dialog goes back to 0 + 28 and 0 + 205, its place for the 0, 0 it was
    // built with.
    e.move(3, 3);
    EXPECT_EQ(e.pos(), QPoint(28, 205));
}

// A long line of the server's message widens the dialog: every line reads
// whole, and the dialog passes the surface check.
TEST_F(ConEntorno, MensajeConLineasLargas)
{
    const std::string larga = "Ya puedes consultar en la web los resultados de la jornada y el ranking de la temporada";
    Dialogo d(nullptr, {"Bienvenido a Brovena", larga, "", "", ""}, "Inf.bmp", "", 100, 50);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // 389 is the width of a message whose lines fit.
    EXPECT_GT(d.width(), 389);
    EXPECT_LE(d.Linea[2]->geometry().right(), d.width());
    prueba::ComprobarSuperficie(&d, "message-long-lines");
}

// --- Sign-up -----------------------------------------------------------------------

void Soltar(QLineEdit* l, const QString& texto)
{
    // setText sends no key event, and the dialog looks at its fields when a key is released, so a
    // release is sent by hand. Which key it is does not matter here, as the text is already in
    // place.
    l->setText(texto);
    QKeyEvent k(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(l, &k);
}

TEST_F(ConEntorno, AltaHabilitaRegistrarConNombreYCorreo)
{
    // An empty name opens the sign-up, which needs both name and e-mail; a name already held, as
    // in the second dialog below, opens the change of name, which has no e-mail field.
    Dialogo d(nullptr, "", 0, 0);
    EXPECT_EQ(d.LTitle->text(), QStringLiteral("Alta Nuevo Usuario"));
    ASSERT_TRUE(d.NEmail);
    EXPECT_FALSE(d.BtAsignar->isEnabled());
    Soltar(d.NUsuar, "Ana");
    EXPECT_FALSE(d.BtAsignar->isEnabled());
    Soltar(d.NEmail, "ana@x.es");
    EXPECT_TRUE(d.BtAsignar->isEnabled());
    // Emptying a field greys the button again, so it follows the fields both ways.
    Soltar(d.NUsuar, "");
    EXPECT_FALSE(d.BtAsignar->isEnabled());
    Dialogo r(nullptr, "Pepe", 0, 0);
    EXPECT_EQ(r.LTitle->text(), QStringLiteral("Modificar Pepe como nombre de Usuario"));
    EXPECT_FALSE(r.NEmail);
    Soltar(r.NUsuar, "P");
    EXPECT_TRUE(r.BtAsignar->isEnabled());
}

TEST_F(ConEntorno, AltaSinConexion)
{
    // The replaced connection check is shared by the whole program, so it is put back right after
    // the click, before anything can fail.
    PonerPruebaConexion([] { return false; });
    Dialogo d(nullptr, "", 0, 0);
    Soltar(d.NUsuar, "Ana");
    Soltar(d.NEmail, "ana@x.es");
    d.TorClick();
    PonerPruebaConexion(nullptr);
    EXPECT_EQ(d.avisos, (std::vector<std::string>{"|Parece que el Pc no esta conectado a internet.."}));
    // Without a connection the name must not be stored, or the program would take the player for
    // registered.
    EXPECT_EQ(brovena::Registro(false).LeerCadena("NUsuario"), "");
}

TEST_F(ConEntorno, AltaContraElServicio)
{
    prueba::ServicioPrueba servicio;
    servicio.EscribirAjustes();
    // refused, with blanks around the answer: the dialog stays, nothing stored
    servicio.Configurar(R"({"registro": "  S\r\n"})");
    Dialogo d(nullptr, "", 0, 0);
    Soltar(d.NUsuar, "Ana Sol");
    Soltar(d.NEmail, "ana@x.es");
    d.TorClick();
    EXPECT_EQ(d.avisos, (std::vector<std::string>{"AVISO|Ese Nombre de Usuario ya esta asignado. Elija otro."}));
    EXPECT_EQ(brovena::Registro(false).LeerCadena("NUsuario"), "");
    EXPECT_NE(d.result(), TFComodin::mrOk);
    ASSERT_EQ(servicio.Peticiones().size(), 1u);
    // The e-mail field carries the name, a hyphen and the address; blanks go as %20 and the @ as
    // %40. OldNUser is empty in a sign-up, as there is no earlier name.
    EXPECT_EQ(servicio.Peticiones()[0], "//BPrUsers//Registro.php?Nombre=Ana%20Sol&Email=Ana%20Sol-ana%40x.es&OldNUser=");
    // accepted: the name is stored and the dialog closes with OK
    servicio.Configurar(R"({"registro": "OK"})");
    // The same dialog goes on after the refusal with its e-mail still filled in, so a new name is
    // enough.
    Soltar(d.NUsuar, "Ana2");
    d.TorClick();
    EXPECT_EQ(d.result(), TFComodin::mrOk);
    EXPECT_EQ(brovena::Registro(false).LeerCadena("NUsuario"), "Ana2");
    // unanswered: not taken for an acceptance
    const long antes = LimitesActuales().http_total;
    // The limit is cut so that the slow answer set on the next line comes too late; it is shared,
    // and is put back before the checks.
    LimitesActuales().http_total = 300;
    servicio.Configurar(R"({"lento_http": 2})");
    Dialogo r(nullptr, "Ana2", 0, 0);
    Soltar(r.NUsuar, "Ana3");
    r.TorClick();
    LimitesActuales().http_total = antes;
    EXPECT_EQ(r.avisos, (std::vector<std::string>{"|Se ha producido un error en la conexion.."}));
    // The name accepted before is kept, since silence counts neither as a yes nor as a reason to
    // clear it.
    EXPECT_EQ(brovena::Registro(false).LeerCadena("NUsuario"), "Ana2");
}

} // namespace
