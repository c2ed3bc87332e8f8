// The comparison window on hand-laid data: its three modes, the sign cell
// and what each mode hands back, closing and keys, the panels a run draws,
// the head-to-head table, the final-score and exact-score grids with the
// choice, the view switch and the standings, clearing a side.
#include "FixturaComparativa.h"
#include "FixturaVentana.h"
#include "comparison/VentanaPiezas.h"

#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "controls/RsultadoQuiniela.h"
#include "league/Clasificacion.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

using Cuotas = TFComparativa::Cuotas4x3;
using comparativa::DosCifras;

// ALBA's record with the referee PEREZ: 5 won, 2 drawn, 1 lost; he refereed
// 150 matches, none won at home.
void Arbitros(const EntornoTemporal& e)
{
    GuardarArbitros(e, {{"PEREZ", 150, 0, 20, 1, {{"ALBA", 5, 2, 1}}}, {"RUIZ", 0, 0, 0, 0, {}}});
}

class Ventana : public ConEntorno {
protected:
    void SetUp() override
    {
        TresTemporadas(entorno);
        GuardarEquipos(entorno, CuatroClubes());
        Arbitros(entorno);
        PonerEscritorio([this](const std::string& d) {
            abiertos.push_back(d);
            return true;
        });
        // The league images open the standings as they do in the program.
        TFComparativa::AbrirClasificacion() = &TFClasif::Abrir;
    }
    void TearDown() override
    {
        TFComparativa::AbrirClasificacion() = nullptr;
        PonerEscritorio(nullptr);
        QuitarGanchoAplicacion();
    }

    // A Quiniela editor's row of ALBA - BRIO.
    std::unique_ptr<TFComparativa> Fila(int fila, std::array<std::uint8_t, 3> s, bool uno = false,
                                        std::array<float, 3> p = {-1, -1, -1})
    {
        signos = s;
        return std::make_unique<TFComparativa>(nullptr, 25, std::int8_t(fila), FilaQuiniela(fila, "ALBA", "BRIO", "PEREZ"),
                                               uno, signos, p, tabla, marcador, Cuotas{}, 500, 300);
    }
    // A free-mode window with the two clubs settled through the edits.
    std::unique_ptr<TFComparativa> Libre(const char* local = "ALBA", const char* foraneo = "BRIO")
    {
        auto v = std::make_unique<TFComparativa>(nullptr, 25, 500, 300);
        for (auto [e, n] : {std::pair{v->ElLocal, local}, std::pair{v->ElForaneo, foraneo}}) {
            Clic(e);
            Escribir(e, QLatin1String(n));
            Tecla(e, Qt::Key_Return);
        }
        return v;
    }

    std::array<std::uint8_t, 3> signos{};
    TablaResultadosPartidos tabla{};
    MarcadorPleno marcador{};
    std::vector<std::string> abiertos;
};

bool Visible(TFComparativa& v, const char* nombre)
{
    return !v.Control(QLatin1String(nombre))->isHidden();
}

} // namespace

// --- Modes, the sign cell and what goes back -----------------------------------------------

TEST_F(Ventana, FreeModeOpensEmptyAndWaitsForTwoClubs)
{
    TFComparativa v(nullptr, 25, 500, 300);
    EXPECT_EQ(v.windowTitle(), "APUESTA");
    EXPECT_EQ(v.height(), 581);
    EXPECT_EQ(v.pos(), QPoint(270, 240));
    const auto& m = v.Motor();
    EXPECT_EQ(m.ModoLibre, 1);
    EXPECT_EQ(m.Resultados, FilaResultados{});
    EXPECT_TRUE(v.RsultQui->SoloVerResult);
    EXPECT_TRUE(v.RsultQui->EstaInhabilitada());
    EXPECT_EQ(Forma(v, "Shape68")->Pluma(), kPlata);
    for (const char* n : {"ElLocal", "ElForaneo", "EAr", "BtGenerar", "SF", "Shape51", "PEnfreNo"})
        EXPECT_TRUE(Visible(v, n)) << n;
    for (const char* n : {"PArbitro", "LTemp", "BtNewL", "StringEnfrent", "PSelR"})
        EXPECT_FALSE(Visible(v, n)) << n;
    EXPECT_FALSE(v.BtGenerar->isEnabled());
    EXPECT_TRUE(v.CuotasGrises);
    EXPECT_TRUE(v.GrafiClasificacionL->EsAnulada);
    EXPECT_EQ(Titulo(v, "LEnfResult"), "ENFRENTAMIENTOS");
}

TEST_F(Ventana, QuinielaRowOpensComputedWithTheCallersSigns)
{
    auto v = Fila(3, {1, 0, 1});
    EXPECT_EQ(v->windowTitle(), "COMPARATIVA");
    EXPECT_EQ(v->height(), 568);
    EXPECT_EQ(v->pos(), QPoint(437, 259));
    EXPECT_EQ(Titulo(*v, "LTemp"), "25 - 26");
    EXPECT_TRUE(v->RsultQui->SiUno() && !v->RsultQui->SiEquis() && v->RsultQui->SiDos());
    EXPECT_FALSE(v->RsultQui->SoloVerResult);
    const auto& m = v->Motor();
    EXPECT_EQ(m.CalculadoL + m.CalculadoF, 2);
    EXPECT_EQ(m.Libre, 1);
    // The panels move up in the shorter window; no exact score here.
    EXPECT_EQ(v->Control(QStringLiteral("PEnfrent"))->y(), 444);
    EXPECT_EQ(v->Control(QStringLiteral("Shape2"))->height(), 116);
    EXPECT_TRUE(v->C<QRadioButton>(QStringLiteral("RB21"))->isHidden());
    // The referee's tables come with the run.
    EXPECT_EQ(v->PArbitro->text(), "PEREZ");
    EXPECT_EQ(Titulo(*v, "ALT"), "08");
    EXPECT_TRUE(HayGanchoAplicacion()) << "the click filter is left installed";
    v->FormActivate();
    EXPECT_FALSE(HayGanchoAplicacion());
}

// Ended by done() before the window manager activated it (its activation
// takes the click filter away), the window takes its filter along: the next
// click of the program does not run it on a window that is gone.
TEST_F(Ventana, EndedBeforeItsActivationItTakesItsClickFilterAlong)
{
    for (bool borrada : {false, true}) {
        auto v = Fila(3, {1, 0, 1});
        v->show();
        ASSERT_TRUE(HayGanchoAplicacion());
        if (borrada)
            v.reset();
        else
            v->done(2);
        EXPECT_FALSE(HayGanchoAplicacion()) << borrada;
    }
}

TEST_F(Ventana, SignCellReleasesAndTheSignsGoBack)
{
    // X < 18 toggles 1, 18..36 X, 37 on 2.
    auto v = Fila(3, {0, 0, 0});
    for (int x : {17, 18, 36, 37})
        v->RsultQuiMouseUp(Qt::LeftButton, x);
    EXPECT_TRUE(v->RsultQui->SiUno() && !v->RsultQui->SiEquis() && v->RsultQui->SiDos());
    QTimer::singleShot(0, v.get(), [&] { v->close(); });
    EXPECT_EQ(v->exec(), 1);
    EXPECT_EQ(signos, (std::array<std::uint8_t, 3>{1, 0, 1}));

    // The single bet keeps one sign.
    auto u = Fila(3, {1, 0, 0}, true);
    u->RsultQuiMouseUp(Qt::LeftButton, 40);
    u->RsultQuiMouseUp(Qt::LeftButton, 20);
    u->close();
    EXPECT_EQ(signos, (std::array<std::uint8_t, 3>{0, 1, 0}));
}

TEST_F(Ventana, RightButtonTogglesPercentagesOfAnEditableCell)
{
    auto v = Fila(3, {1, 0, 0}, false, {50.7f, 30.2f, 19.1f});
    EXPECT_EQ(v->RsultQui->LeerPorcentUno(), 50);
    v->RsultQuiMouseUp(Qt::RightButton, 5);
    EXPECT_EQ(v->CursorCelda, 12);
    v->RsultQuiMouseUp(Qt::RightButton, 5);
    EXPECT_EQ(v->CursorCelda, 14);
    // No percentages: the right button shows the signs only.
    auto s = Fila(4, {1, 0, 0});
    s->RsultQuiMouseUp(Qt::RightButton, 5);
    EXPECT_EQ(s->CursorCelda, 14);
}

TEST_F(Ventana, ReadOnlyMatchesShowTheScoreGridAndKeepTheCallersSigns)
{
    // Row 15: the signs as marks, the releases do nothing, the signs stay.
    auto v = Fila(15, {0, 1, 0});
    EXPECT_TRUE(v->RsultQui->SoloVerResult);
    EXPECT_EQ(v->RsultQui->LeerSignoSugerido(), 2);
    v->RsultQuiMouseUp(Qt::LeftButton, 5);
    EXPECT_FALSE(v->RsultQui->SiUno());
    EXPECT_TRUE(Visible(*v, "PSelR"));
    EXPECT_FALSE(v->VistaEnfrentamientos);
    EXPECT_TRUE(v->C<QRadioButton>(QStringLiteral("RB21"))->isEnabled());
    signos = {7, 7, 7};
    v->close();
    EXPECT_EQ(signos, (std::array<std::uint8_t, 3>{7, 7, 7}));

    // Quinigol: the sign of the entered goals as mark, the grid at once.
    PartidoQuiniGol p{};
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Local), sizeof p.Local, "ALBA");
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Visitante), sizeof p.Visitante, "BRIO");
    for (auto [goles, marca] : std::vector<std::pair<std::array<std::uint8_t, 2>, int>>{
             {{2, 1}, 1}, {{1, 1}, 2}, {{0, 3}, 3}}) {
        TFComparativa q(nullptr, 25, 2, p, tabla, goles, marcador, 500, 300);
        EXPECT_EQ(q.RsultQui->LeerSignoSugerido(), marca);
        EXPECT_TRUE(Visible(q, "PSelR"));
        EXPECT_EQ(q.height(), 568);
    }
}

TEST_F(Ventana, TheExactScoreChoiceRewritesTheMatrix)
{
    marcador[0][0] = 1; // the caller's own choice stays until one is picked
    auto v = Fila(15, {0, 0, 0});
    v->close();
    EXPECT_EQ(marcador[0][0], 1);
    v = Fila(15, {0, 0, 0});
    v->C<QRadioButton>(QStringLiteral("RB21"))->click();
    MarcadorPleno esperado{};
    esperado[2][1] = 1;
    EXPECT_EQ(marcador, esperado);
    EXPECT_EQ(Texto(v->Control(QStringLiteral("L21"))), kRojo);
    v->C<QRadioButton>(QStringLiteral("RB30"))->click();
    esperado[2][1] = 0;
    esperado[3][0] = 1;
    EXPECT_EQ(marcador, esperado);
    EXPECT_EQ(Texto(v->Control(QStringLiteral("L21"))), kTeal);
    // Free mode picks nothing.
    TFComparativa f(nullptr, 25, 0, 0);
    f.RB00Click(1, 1);
    EXPECT_EQ(f.Motor().Marcador, MarcadorPleno{});
}

TEST_F(Ventana, ClosingKeysAndPosition)
{
    Registro(true).EscribirCadena("DEUrl", "https://servicio.example/oferta");
    {
        auto v = Libre();
        v->show();
        Tecla(v.get(), Qt::Key_Escape);
        Tecla(v.get(), Qt::Key_Return);
        EXPECT_TRUE(v->isVisible()) << "Esc never closes";
        v->move(0, 0);
        EXPECT_EQ(v->pos(), QPoint(270, 240));
        v->close();
        EXPECT_FALSE(v->isVisible());
        EXPECT_EQ(abiertos, std::vector<std::string>{"https://servicio.example/oferta"});
    }
    // An editor's window opens nothing; a DEUrl that is no web page neither.
    Fila(3, {})->close();
    Registro(true).EscribirCadena("DEUrl", "file:///etc/passwd");
    TFComparativa(nullptr, 25, 0, 0).close();
    EXPECT_EQ(abiertos.size(), 1u);
}

TEST_F(Ventana, NewsButtonsFollowTheSetting)
{
    EXPECT_FALSE(Visible(*Libre(), "BtNewL"));
    Registro(true).EscribirCadena("UrlNews", "https://noticias.example/club?n=");
    auto v = Libre("ALBA", "CIMA");
    ASSERT_TRUE(Visible(*v, "BtNewL") && Visible(*v, "BtNewF"));
    v->BtNewF->click();
    EXPECT_EQ(abiertos.back(), "https://noticias.example/club?n=CIMA");
}

// --- What a run draws ------------------------------------------------------------------------

TEST_F(Ventana, ARunDrawsBothSidesAndTheMeetings)
{
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 0, 1, 5, 3));
    auto v = Libre();
    ASSERT_TRUE(v->BtGenerar->isEnabled());
    v->BtGenerar->click();
    const auto& m = v->Motor();
    EXPECT_EQ(m.CalculadoL + m.CalculadoF, 2);
    EXPECT_TRUE(Visible(*v, "BtGenerar")) << "the button stays, disabled";
    EXPECT_FALSE(v->BtGenerar->isEnabled());
    EXPECT_FALSE(v->GrafiClasificacionL->EsAnulada);
    EXPECT_EQ(Texto(v->Control(QStringLiteral("Label13"))), Rgb(0x000080));

    // The league record of the shown view, as counts of two digits.
    EXPECT_EQ(Titulo(*v, "LGTL"), "02");
    EXPECT_EQ(m.RecuentoMostradoL[0], 4);
    EXPECT_TRUE(v->C<QCheckBox>(QStringLiteral("ChCasaL"))->isChecked());

    // Six meetings: the table scrolls; the rows at ALBA's ground are green.
    EXPECT_TRUE(v->VistaEnfrentamientos);
    QTableWidget* t = v->StringEnfrent;
    EXPECT_FALSE(t->isHidden());
    EXPECT_EQ(t->rowCount(), 7);
    EXPECT_EQ(t->geometry(), QRect(242, 493, 453, 76));
    EXPECT_EQ(t->item(0, 0)->text(), "TEMPORADA");
    EXPECT_EQ(t->item(1, 0)->text(), "25-26");
    EXPECT_EQ(t->item(1, 1)->text(), "BRIO");
    EXPECT_EQ(v->StringEnfrentDrawCell(0).pincel, 0xFFA87Du);
    EXPECT_EQ(v->StringEnfrentDrawCell(1).pincel, 0xFFFFFFu);
    EXPECT_EQ(v->StringEnfrentDrawCell(2).pincel, 0xE0FFE0u);
    EXPECT_EQ(v->StringEnfrentDrawCell(40).pincel, 0xFFFFFFu) << "a row without a flag";
    EXPECT_EQ(Titulo(*v, "GLT"), "04");
    EXPECT_EQ(Titulo(*v, "PLC"), "00");
    EXPECT_EQ(Texto(v->Control(QStringLiteral("PLC"))), kPlata);

    // The caption toggles the two views, with the same rows.
    v->LEnfResultClick();
    EXPECT_EQ(Titulo(*v, "LEnfResult"), "R E S U L T A D O S");
    EXPECT_TRUE(Visible(*v, "PResultL") && Visible(*v, "PSelR"));
    EXPECT_TRUE(t->isHidden());
    EXPECT_EQ(Titulo(*v, "Label29"), "L");
    EXPECT_EQ(Titulo(*v, "R10L"), DosCifras(m.Resultados[8 + 1][0]));
    v->LEnfResultClick();
    EXPECT_EQ(t->rowCount(), 7);
    EXPECT_FALSE(t->isHidden());
}

TEST_F(Ventana, FewMeetingsMakeASmallTable)
{
    // Only season 25: two meetings.
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 0, 1, 5, 3));
    std::filesystem::remove_all(entorno.Ruta("Dat/T24"));
    std::filesystem::remove_all(entorno.Ruta("Dat/T23"));
    auto v = Libre();
    v->BtGenerar->click();
    ASSERT_EQ(v->Motor().NumEnfrentamientos, 2);
    EXPECT_EQ(v->StringEnfrent->geometry(), QRect(250, 493, 435, 15 * 2 + 17));
    EXPECT_EQ(v->Control(QStringLiteral("PEnfreNo"))->x(), 250);
}

TEST_F(Ventana, TheForecastGoesToTheSignCellWithItsConfidence)
{
    GuardarPesos(entorno, Pesos(20, 15, 20, 15, 15, 15, 3, 5, 10));
    auto v = Libre();
    Clic(v->EAr);
    Escribir(v->EAr, "PEREZ");
    Tecla(v->EAr, Qt::Key_Return);
    v->BtGenerar->click();
    const auto& m = v->Motor();
    ASSERT_TRUE(m.P1 != 0 || m.PX != 0 || m.P2 != 0);
    EXPECT_FALSE(v->RsultQui->EstaInhabilitada());
    EXPECT_EQ(v->RsultQui->LeerPorcentUno(), int(m.P1));
    const int signos = v->RsultQui->SiUno() + v->RsultQui->SiEquis() + v->RsultQui->SiDos();
    EXPECT_LE(signos, 1);
    const QColor c = Forma(*v, "SF")->Pincel();
    EXPECT_EQ(c, m.Confianza >= 65 ? Rgb(0x008000) : m.Confianza >= 30 ? Rgb(0xFFFF00) : Rgb(0xFF0000));
    EXPECT_EQ(Forma(*v, "Shape68")->Pluma(), kNavy);
    // With weights the results view marks the pick of the meetings at home.
    v->LEnfResultClick();
    ASSERT_LT(m.MarcadorElegido[0], 4);
    const QString n = QStringLiteral("L%1%2").arg(m.MarcadorElegido[0]).arg(m.MarcadorElegido[1]);
    EXPECT_EQ(Texto(v->Control(n)), kRojo);
    v->Label68Click();
    EXPECT_EQ(Texto(v->Control(n)), kTeal) << "the other end marks nothing";
}

TEST_F(Ventana, RefereePanels)
{
    auto v = Libre();
    Clic(v->EAr);
    Escribir(v->EAr, "PEREZ");
    Tecla(v->EAr, Qt::Key_Return);
    const auto& m = v->Motor();
    EXPECT_EQ(m.RecuentoArbitro, (std::array<std::uint16_t, 7>{150, 0, 1, 20, 20, 1, 0}));
    // 150 matches: ATE 4 pixels left of its place, and not further when shown again.
    auto* ate = v->C<QLabel>(QStringLiteral("ATE"));
    EXPECT_EQ(ate->text(), "150");
    EXPECT_EQ(ate->x(), 18);
    v->MostrarArbitro();
    EXPECT_EQ(ate->x(), 18);
    for (const char* n : {"AVL", "ADF"}) {
        EXPECT_EQ(Titulo(*v, n), "00");
        EXPECT_EQ(Texto(v->Control(QLatin1String(n))), kPlata);
    }
    EXPECT_EQ(Titulo(*v, "ALV"), "05");
    EXPECT_FALSE(Visible(*v, "AFV")) << "BRIO never played under him";
    // Reopening the referee greys everything and zeroes the counts.
    Raton(v->Control(QStringLiteral("Shape73")), QEvent::MouseButtonRelease);
    EXPECT_FALSE(Visible(*v, "PArbitro"));
    EXPECT_TRUE(Visible(*v, "EAr"));
    EXPECT_EQ(v->EAr->text(), "Arbitro");
    EXPECT_FALSE(Visible(*v, "ATE"));
    EXPECT_EQ(m.RecuentoArbitro, (std::array<std::uint16_t, 7>{}));
    EXPECT_EQ(m.RecuentoArbitroL, (std::array<std::uint16_t, 4>{}));
}

TEST_F(Ventana, LeagueRecordAndStreakPanels)
{
    TFComparativa v(nullptr, 25, 0, 0);
    auto& m = v.Motor();
    // Only away matches: the Casa column reads 00 in silver.
    m.RecuentoL = {{{3, 0, 3}, {2, 0, 2}, {120, 0, 120}}};
    v.ActivarRachaL();
    v.MostrarLigaL();
    EXPECT_EQ(Titulo(v, "LGCL"), "00");
    EXPECT_EQ(Texto(v.Control(QStringLiteral("LGCL"))), kPlata);
    EXPECT_EQ(Titulo(v, "LPTL"), "120");
    EXPECT_EQ(v.Control(QStringLiteral("LPTL"))->x(), 132) << "three digits, not moved";
    EXPECT_EQ(m.RecuentoMostradoL[0], 125);
    EXPECT_TRUE(v.C<QCheckBox>(QStringLiteral("ChFueraL"))->isEnabled());
    // A click of the user sets the filter; code does not.
    auto* casa = v.C<QCheckBox>(QStringLiteral("ChCasaL"));
    casa->click();
    EXPECT_EQ(m.FiltrosL[0], 0);
    EXPECT_EQ(Texto(v.Control(QStringLiteral("LCasaL"))), kPlata);
    casa->setChecked(true);
    EXPECT_EQ(m.FiltrosL[0], 0);
    // No match: both panels grey, the foraneo's left as it was.
    m.RecuentoF = {{{1, 1, 0}, {}, {}}};
    v.ActivarRachaF();
    m.RecuentoL = {};
    v.ActivarRachaL();
    v.MostrarLigaL();
    EXPECT_FALSE(Visible(v, "LGTL"));
    EXPECT_FALSE(casa->isEnabled() || casa->isChecked());
    EXPECT_TRUE(v.C<QCheckBox>(QStringLiteral("ChCasaF"))->isChecked());
}

// --- The results view --------------------------------------------------------------------------

namespace {

// A row of final scores: (block, class, count) triples.
FilaResultados Marcas(std::initializer_list<std::array<int, 3>> celdas)
{
    FilaResultados f{};
    for (const auto& [b, j, n] : celdas)
        f[std::size_t(b)][std::size_t(j)] = std::uint16_t(n);
    return f;
}

} // namespace

TEST_F(Ventana, FinalScoreGridViews)
{
    // Clubs outside the database and percentages given: nothing is counted,
    // the grids show the caller's table.
    GuardarEquipos(entorno, {});
    // Local: home results only, one of 120; foraneo: away results only; the
    // clubs met only at the foraneo's ground.
    tabla[15] = Marcas({{8 + 0, 0, 120}, {12 + 0, 0, 120}, {8 + 1, 0, 2}, {12 + 1, 0, 2}, {16, 1, 3}, {20, 1, 3},
                        {4 + 1, 1, 1}});
    auto v = Fila(15, {0, 0, 0}, false, {40, 30, 30});
    auto& m = v->Motor();
    EXPECT_EQ(m.TotalesResultados, (std::array<std::uint16_t, 8>{0, 1, 122, 0, 122, 3, 0, 3}));
    auto* l29 = v->C<QLabel>(QStringLiteral("Label29"));
    auto* l52 = v->C<QLabel>(QStringLiteral("Label52"));
    EXPECT_EQ(l29->text(), "L");
    EXPECT_EQ(Titulo(*v, "R00L"), "120");
    EXPECT_EQ(v->Control(QStringLiteral("R00L"))->x(), 29);
    EXPECT_EQ(Titulo(*v, "R10L"), "02");
    // The letters skip the views without matches.
    std::string vistas;
    for (int k = 0; k < 2; ++k) {
        v->Label29MouseUp();
        vistas += l29->text().toStdString();
    }
    EXPECT_EQ(vistas, "TL");
    EXPECT_EQ(l52->text(), "F");
    v->Label52MouseUp();
    EXPECT_EQ(l52->text(), "T");
    v->Label52MouseUp();
    EXPECT_EQ(l52->text(), "F");
    EXPECT_EQ(Titulo(*v, "R01F"), "03");
    // Met only at the foraneo's ground: the exact-score grid in view T at
    // both ends, and it stays there.
    EXPECT_EQ(Titulo(*v, "Label69") + Titulo(*v, "Label68"), "TT");
    EXPECT_EQ(Titulo(*v, "RE11"), "01");
    v->Label69Click();
    v->Label68Click();
    EXPECT_EQ(Titulo(*v, "Label69") + Titulo(*v, "Label68"), "TT");
}

TEST_F(Ventana, ClubsThatNeverMetGreyTheExactScoreGrid)
{
    GuardarEquipos(entorno, {});
    tabla[15] = Marcas({{8, 0, 1}, {12, 0, 1}});
    auto v = Fila(15, {0, 0, 0}, false, {40, 30, 30});
    EXPECT_TRUE(Visible(*v, "PSelR"));
    EXPECT_FALSE(v->C<QRadioButton>(QStringLiteral("RB00"))->isEnabled());
    EXPECT_EQ(Titulo(*v, "RE00"), "00");
    EXPECT_EQ(Forma(*v, "Shape118")->Pluma(), kPlata);
    // A foraneo without results: its grid grey, its letter kept.
    EXPECT_EQ(Titulo(*v, "R00F"), "00");
    EXPECT_EQ(Forma(*v, "S00F")->Pluma(), kPlata);
    // Filling the exact-score grid again never moves its labels further.
    tabla[15] = Marcas({{0, 0, 150}, {4, 0, 150}});
    auto w = Fila(15, {0, 0, 0}, false, {40, 30, 30});
    EXPECT_EQ(w->Control(QStringLiteral("RE00"))->x(), 25);
    w->Label69Click();
    w->Label69Click();
    EXPECT_EQ(w->Control(QStringLiteral("RE00"))->x(), 25);
}

// --- League images: the view switch and the standings --------------------------------------------

TEST_F(Ventana, TheLeagueImageSwitchesTheViewAndOpensTheStandings)
{
    // ALBA played other competitions in season 25.
    GuardarEquipos(entorno, CuatroClubes({{25, 1}}));
    GuardarTorneos(entorno, 25, {{1, "ALBA", "ZETA", 2, 0}});
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 0, 1, 5, 3));
    auto v = Libre();
    v->BtGenerar->click();
    auto& m = v->Motor();
    ASSERT_EQ(m.NumTorneosL, 1);
    EXPECT_EQ(v->LigL->toolTip(), "La Liga");
    Clic(v->LigL, Qt::RightButton);
    EXPECT_EQ(v->LigL->toolTip(), "Torneos");
    EXPECT_EQ(m.LigTorneosL, 1);
    EXPECT_EQ(m.NumSerieL, 1);
    EXPECT_EQ(m.EscalaGraficaL, 10);
    EXPECT_EQ(m.Libre, 1);
    // In the other-competitions view the image opens nothing; back in the
    // league view it opens its league once.
    Clic(v->LigL);
    EXPECT_FALSE(v->VentanaClasif);
    Clic(v->LigL, Qt::RightButton);
    EXPECT_EQ(m.LigTorneosL, 0);
    EXPECT_EQ(m.NumSerieL, 4);
    Clic(v->LigL);
    ASSERT_TRUE(v->VentanaClasif);
    QPointer<QWidget> primera = v->VentanaClasif;
    EXPECT_TRUE(qobject_cast<TFClasif*>(primera));
    Clic(v->LigF);
    EXPECT_EQ(v->VentanaClasif, primera) << "both sides share their league's window";
    EXPECT_TRUE(v->Abiertas.Abierta(1));
    primera->close();
    QApplication::processEvents();
    EXPECT_FALSE(v->Abiertas.Abierta(1));
    Clic(v->LigF);
    EXPECT_TRUE(v->VentanaClasif && v->VentanaClasif != primera);
    // BRIO has no other competitions: its image does not switch.
    Clic(v->LigF, Qt::RightButton);
    EXPECT_EQ(m.LigTorneosF, 0);
}

TEST_F(Ventana, WithoutAStandingsOpenerTheLeagueImageOpensNothing)
{
    TFComparativa::AbrirClasificacion() = nullptr;
    auto v = Libre();
    v->BtGenerar->click();
    ASSERT_EQ(v->Motor().CodigoLigaL, 1);
    Clic(v->LigL);
    EXPECT_FALSE(v->VentanaClasif);
    EXPECT_FALSE(v->Abiertas.Abierta(1));
    EXPECT_TRUE(v->findChildren<TFClasif*>().isEmpty());
}

TEST_F(Ventana, AViewSwitchWithoutPicturesStillEndsFree)
{
    GuardarEquipos(entorno, CuatroClubes({{25, 1}}));
    GuardarTorneos(entorno, 25, {{1, "ALBA", "ZETA", 2, 0}});
    auto v = Libre();
    v->BtGenerar->click();
    ASSERT_FALSE(entorno.Existe("Img/Torneo.bmp"));
    Clic(v->LigL, Qt::RightButton);
    EXPECT_EQ(v->Motor().LigTorneosL, 1);
    EXPECT_EQ(v->Motor().Libre, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- Clearing a side ------------------------------------------------------------------------------

TEST_F(Ventana, ClearingTheLocalKeepsTheForaneoAndComputesTheNewClubOnly)
{
    GuardarPesos(entorno, Pesos(0, 0, 0, 0, 0, 0, 1, 5, 3));
    auto v = Libre();
    v->BtGenerar->click();
    auto& m = v->Motor();
    Raton(v->Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
    EXPECT_FALSE(v->ElLocal->isHidden());
    EXPECT_EQ(v->ElLocal->text(), "ALBA");
    EXPECT_EQ(v->ElLocal->selectedText(), "ALBA");
    EXPECT_EQ(v->PNomLocal->text(), "");
    EXPECT_EQ(m.CodigoLigaL, -1);
    EXPECT_EQ(m.LocalEnBD, 0);
    EXPECT_TRUE(v->GrafiClasificacionL->EsAnulada);
    EXPECT_FALSE(v->GrafiClasificacionF->EsAnulada);
    EXPECT_FALSE(v->BtGenerar->isEnabled());
    EXPECT_FALSE(v->VistaEnfrentamientos) << "the foraneo has final scores";
    EXPECT_EQ(m.NumEnfrentamientos, 0);
    EXPECT_TRUE(v->RsultQui->EstaInhabilitada());
    EXPECT_EQ(v->LigL->cursor().shape(), Qt::ForbiddenCursor);
    Clic(v->LigL);
    EXPECT_FALSE(v->VentanaClasif);

    // Another club, and a second run gives what a first run over the two gives.
    Clic(v->ElLocal);
    Escribir(v->ElLocal, "CIMA");
    Tecla(v->ElLocal, Qt::Key_Return);
    ASSERT_TRUE(v->BtGenerar->isEnabled());
    v->BtGenerar->click();
    auto w = Libre("CIMA", "BRIO");
    w->BtGenerar->click();
    const auto& n = w->Motor();
    EXPECT_EQ(m.Resultados, n.Resultados);
    EXPECT_EQ(m.TotalesResultados, n.TotalesResultados);
    EXPECT_EQ(m.RecuentoEnfrent, n.RecuentoEnfrent);
    EXPECT_EQ(Titulo(*v, "LGTL"), Titulo(*w, "LGTL"));
    EXPECT_EQ(Titulo(*v, "LGTF"), Titulo(*w, "LGTF"));
    EXPECT_EQ(v->StringEnfrent->rowCount(), w->StringEnfrent->rowCount());
}

TEST_F(Ventana, ClearingASideWhoseOtherSideIsOpen)
{
    // The foraneo settled, never computed: the legend greys and the button
    // stays enabled; clearing both sides leaves the head-to-head view.
    auto v = Libre();
    Raton(v->Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
    EXPECT_TRUE(v->BtGenerar->isEnabled());
    EXPECT_EQ(Texto(v->Control(QStringLiteral("Label13"))), kPlata);
    Raton(v->Control(QStringLiteral("ShapeF")), QEvent::MouseButtonRelease);
    EXPECT_FALSE(v->BtGenerar->isEnabled());
    EXPECT_TRUE(v->VistaEnfrentamientos);
    // A frame click of an open side does nothing; nor in an editor's window.
    Raton(v->Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
    EXPECT_EQ(v->ElLocal->text(), "ALBA");
    auto e = Fila(3, {});
    Raton(e->Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
    EXPECT_TRUE(e->ElLocal->isHidden());
}
