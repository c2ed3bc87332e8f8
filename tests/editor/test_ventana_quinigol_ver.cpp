// The Quinigol editor's window in view and scrutiny mode, headless: the
// result boxes by their keys, the labels, the saved-bet arrows and the
// deletion through the buttons, and the figures each saved bet shows as the
// arrows reach it.
#include "CajasPrograma.h"
#include "FixturasQuiniGol.h"
#include "VentanaGuardadas.h"

#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "editor/quinigol/GeneracionQuiniGol.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigolr.h"
#include "service/ServicioPrueba.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class VentanaQGVer : public ConEditorQG {
protected:
    ~VentanaQGVer() override
    {
        Trabajos() = {};
        QuitarGanchoAplicacion();
    }
    std::unique_ptr<TFCubrirQuiniG> Abrir(std::uint8_t modo) { return AbrirGuardadas<TFCubrirQuiniG>(modo); }
    static QLineEdit* Caja(TFCubrirQuiniG& w, int n)
    {
        return qobject_cast<QLineEdit*>(w.Control(("EResult" + std::to_string(n)).c_str()));
    }
    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
    static void Clic(TFCubrirQuiniG& w, const char* nombre)
    {
        QWidget* c = w.Control(nombre);
        ASSERT_TRUE(c && c->isVisibleTo(&w) && c->isEnabled()) << nombre;
        Clic(c);
    }
    // A saved reduced bet of goals per slot ("012": goals 0, 1 and 2), every
    // exact result they give chosen, holding the first bets of their
    // development (all of them: 0), with the flag of its level (0: a direct
    // list).
    static void GuardarReducida(const std::array<std::string, 12>& goles, int nivel, std::int32_t apuestas = 0)
    {
        GolesQG g{};
        TQuiniGolR r(15, 7);
        for (int t = 1; t <= 12; ++t) {
            const std::string& s = goles[std::size_t(t - 1)];
            for (char c : s) {
                g[std::size_t(t)] |= std::uint8_t(1u << (c - '0'));
                if (t % 2)
                    r.MarcarLocal(short((t + 1) / 2), 1, short(c - '0'));
                else
                    r.MarcarVisitante(short(t / 2), 1, short(c - '0'));
            }
            if (s.size() == 2)
                r.SumarDoble();
            else if (s.size() == 3)
                r.SumarTriple();
            else if (s.size() == 4)
                r.SumarCuadruple();
        }
        for (int m = 1; m <= 6; ++m)
            for (char a : goles[std::size_t(2 * m - 2)])
                for (char b : goles[std::size_t(2 * m - 1)])
                    r.MarcarResultado(char(m), char(4 * (a - '0') + (b - '0')));
        switch (nivel) {
        case 5: r.MarcarAl5(); break;
        case 4: r.MarcarAl4(); break;
        case 3: r.MarcarAl3(); break;
        case 2: r.MarcarAl2(); break;
        default: break;
        }
        auto lista = DesarrollarMultipleQG(g);
        if (apuestas > 0)
            lista->Truncar(apuestas);
        r.SetApuestas(lista->UltimaFila());
        r.PonerApuestasQG(lista.get());
        ASSERT_GT(r.GuardarQuiniGolR(), 0);
    }
    // Slots 1 to 10 with every goal, 11 and 12 goal 0: 16^5 bets.
    static std::array<std::string, 12> Larga()
    {
        std::array<std::string, 12> g;
        g.fill("0");
        for (int t = 0; t < 10; ++t)
            g[std::size_t(t)] = "0123";
        return g;
    }
    // Slot 1 with goals 0, 1, 2, slot 2 with 0, 1, every other slot goal 0: six bets.
    static std::array<std::string, 12> Seis()
    {
        std::array<std::string, 12> g;
        g.fill("0");
        g[0] = "012";
        g[1] = "01";
        return g;
    }
    // The levels ticked on the window, highest first ("53": AL 5 and AL 3).
    static std::string Niveles(TFCubrirQuiniG& w)
    {
        std::string r;
        for (int k = 5; k >= 2; --k) {
            const auto* caja = qobject_cast<QCheckBox*>(w.Control(("CReduc" + std::to_string(k)).c_str()));
            if (caja && caja->isChecked())
                r += char('0' + k);
        }
        return r;
    }
    // The figures the player reads: each count, cost and hit count shown
    // with its text (blank or hidden: nothing), and the levels ticked and
    // offered.
    static std::map<std::string, std::string> Cifras(TFCubrirQuiniG& w)
    {
        std::vector<std::string> cifras = {"LApuestas", "LECostAcrt", "LApuestas3", "LCoste3", "LApuesta2", "LCoste2"};
        for (int c = 2; c <= 6; ++c)
            cifras.push_back("LEAcrT" + std::to_string(c));
        std::map<std::string, std::string> r;
        for (const std::string& c : cifras) {
            const auto* l = qobject_cast<QLabel*>(w.Control(c.c_str()));
            if (l && l->isVisibleTo(&w) && !l->text().trimmed().isEmpty())
                r[c] = l->text().toStdString();
        }
        r["ticked"] = Niveles(w);
        for (int k = 5; k >= 2; --k)
            if (w.Control(("BtAl" + std::to_string(k)).c_str())->isEnabled())
                r["offered"] += char('0' + k);
        return r;
    }
};

TEST_F(VentanaQGVer, TheResultBoxesTakeGoalsByTheirKeys)
{
    GuardarSencilla({"001122330110"});
    char pares[14] = {'n', 'n', '0', '0', '1', '1', '2', '2', '3', '3', '0', '1', 'n', 'n'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    auto w = Abrir(NucleoCubrirQuiniG::ModoEscrutinio);
    NucleoCubrirQuiniG& n = w->Nucleo();
    ASSERT_TRUE(Caja(*w, 11) && Caja(*w, 12));
    EXPECT_TRUE(Caja(*w, 11)->isVisible());
    EXPECT_FALSE(Caja(*w, 1)->isVisible()) << "a known result shows as its label";
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LR4"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->Control("BtPremios")->isEnabled());

    Caja(*w, 11)->setFocus();
    QTest::keyClicks(Caja(*w, 11), "m");
    EXPECT_EQ(Caja(*w, 11)->text(), QStringLiteral("M"));
    QTest::keyClick(Caja(*w, 11), Qt::Key_Left); // swallowed
    QTest::keyClick(Caja(*w, 11), Qt::Key_Return);
    EXPECT_EQ(n.Resultados[6][0], '3');
    EXPECT_FALSE(Caja(*w, 11)->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LR11"))->text(), QStringLiteral("M"));
    EXPECT_EQ(QApplication::focusWidget(), Caja(*w, 12));

    QTest::keyClicks(Caja(*w, 12), "10");
    EXPECT_EQ(Caja(*w, 12)->text(), QStringLiteral("0")) << "a sign typed takes the place of the one held";
    EXPECT_EQ(n.Resultados[6][1], 'n');
    EXPECT_FALSE(w->Control("BtPremios")->isEnabled()) << "five complete results";
    QTest::keyClick(Caja(*w, 12), Qt::Key_Tab);
    EXPECT_EQ(n.Resultados[6][1], '0');
    EXPECT_TRUE(w->Control("BtPremios")->isEnabled()) << "the sixth result enables the prizes";
    EXPECT_EQ(static_cast<QLabel*>(w->Control("LECostAcrt"))->text(), QStringLiteral("5")) << "match 6 is M-0, the bet 1-0";

    // A label clicked opens its box again.
    Clic(w->Control("LR1"));
    EXPECT_EQ(n.Resultados[1][0], 'n');
    EXPECT_TRUE(Caja(*w, 1)->isVisible());
    EXPECT_FALSE(w->Control("BtPremios")->isEnabled());
}

TEST_F(VentanaQGVer, ArrowsAndEliminarThroughTheButtons)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    auto w = Abrir(NucleoCubrirQuiniG::ModoVer);
    EXPECT_TRUE(w->Control("BarrArrow")->isVisible());
    EXPECT_FALSE(w->Control("BotAnterior")->isEnabled());
    Clic(w->Control("BotSiguiente"));
    EXPECT_EQ(w->Nucleo().NumGuardadas[1], 2);
    EXPECT_FALSE(w->Control("BotSiguiente")->isEnabled());
    // Eliminar asks first in the program's box, No its default.
    const CajasVistas no = ResponderCajas(QMessageBox::No, [&] { Clic(w->Control("BtEliminar")); });
    EXPECT_EQ(no.textos, std::vector<std::string>{"Seguro que quiere Eliminar la apuesta"});
    EXPECT_TRUE(no.noPorDefecto);
    EXPECT_EQ(w->Nucleo().NumGuardadas[0], 2) << "No deletes nothing";
    EXPECT_TRUE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    const CajasVistas si = ResponderCajas(QMessageBox::Yes, [&] { Clic(w->Control("BtEliminar")); });
    EXPECT_EQ(si.textos.size(), 1u);
    EXPECT_FALSE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    EXPECT_EQ(w->Nucleo().NumGuardadas[0], 1);
    EXPECT_FALSE(w->Control("BarrArrow")->isVisible());
    EXPECT_TRUE(w->isVisible());
}

// Each saved reduced bet ticks its own level and no other, however the
// arrows reach it: a level ticked by the bet shown before does not stay,
// greyed, beside it (AL 5 reached after AL 2, 3 and 4 showed all four).
TEST_F(VentanaQGVer, EachReducedBetTicksItsOwnLevelOnlyHoweverItIsReached)
{
    const int niveles[] = {2, 3, 4, 5, 0, 3}; // 0: a direct list
    for (int k : niveles)
        GuardarReducida(Seis(), k, k == 0 ? 0 : 4);
    const int n = int(std::size(niveles));
    auto propio = [&](int i) { return niveles[i] ? std::string(1, char('0' + niveles[i])) : std::string(); };
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoVer, NucleoCubrirQuiniG::ModoEscrutinio}) {
        SCOPED_TRACE(modo == NucleoCubrirQuiniG::ModoVer ? "view" : "scrutiny");
        auto w = Abrir(modo);
        NucleoCubrirQuiniG& e = w->Nucleo();
        auto comprobar = [&](const std::string& camino) {
            const int i = e.NumGuardadasTipo[2][1] - 1;
            ASSERT_GE(i, 0);
            EXPECT_EQ(Niveles(*w), propio(i)) << "bet " << i + 1 << " " << camino;
        };
        comprobar("at the opening");
        for (int i = 1; i < n; ++i) {
            Clic(*w, "BotSiguiente");
            comprobar("by Siguiente");
        }
        for (int i = n - 2; i >= 0; --i) {
            Clic(*w, "BotAnterior");
            comprobar("by Anterior");
        }
        Clic(*w, "BotUltima");
        comprobar("by Ultima");
        Clic(*w, "BotPrimera");
        comprobar("by Primera");
    }
}

// While a saved list of a million bets is read (its bar moving over the
// page), the page shows none of the figures of the bet shown before: every
// count, cost, hit count and level ticked or offered that the player sees is
// blank or already the new bet's own, whichever bet stood before and however
// the arrows (or Eliminar) reached it, in view and in scrutiny with the
// results known.
TEST_F(VentanaQGVer, WhileASavedListIsReadThePageShowsNoFigureOfTheBetBefore)
{
    const std::array<std::string, 12> larga = Larga();
    GuardarSencilla({"000000000000", "000000000011", "000000001111"});
    GuardarReducida(Seis(), 3, 4); // R01: AL 3, four bets
    GuardarReducida(larga, 0);     // R02: the long direct list
    GuardarReducida(Seis(), 5, 2); // R03: AL 5, two bets
    GuardarReducida(larga, 2);     // R04: the long list as AL 2
    // Match 5 3-3: the long lists hit 6, the short ones 5.
    char pares[14] = {'n', 'n', '0', '0', '0', '0', '0', '0', '0', '0', '3', '3', '0', '0'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));

    struct Pintadas : QObject {
        std::function<void()> mirar;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && mirar)
                mirar();
            return false;
        }
    };
    // Scrutiny first: Eliminar in view takes a bet away.
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoEscrutinio, NucleoCubrirQuiniG::ModoVer}) {
        SCOPED_TRACE(modo == NucleoCubrirQuiniG::ModoVer ? "view" : "scrutiny");
        auto w = Abrir(modo);
        NucleoCubrirQuiniG& e = w->Nucleo();
        QWidget* barra = w->Control("PBTemp");
        ASSERT_TRUE(barra);
        Pintadas pintadas;
        barra->installEventFilter(&pintadas);
        // The press, then the figures seen at every paint of the bar against
        // those the new bet shows at the end.
        auto mover = [&](const char* flecha, int reducida, const std::function<void()>& pulsar) {
            SCOPED_TRACE(std::string(flecha) + " to reduced bet " + std::to_string(reducida));
            std::vector<std::map<std::string, std::string>> vistas;
            pintadas.mirar = [&] { vistas.push_back(Cifras(*w)); };
            pulsar();
            pintadas.mirar = nullptr;
            ASSERT_EQ(e.NumGuardadasTipo[2][1], reducida);
            const auto propias = Cifras(*w);
            EXPECT_GE(vistas.size(), 3u) << "the bar shows while the list is read";
            std::set<std::string> ajenas; // what was read, then what the bet shows
            for (const auto& vista : vistas)
                for (const auto& [cifra, texto] : vista) {
                    const auto it = propias.find(cifra);
                    const std::string luego = it == propias.end() ? std::string() : it->second;
                    if (!texto.empty() && texto != luego)
                        ajenas.insert(cifra + " '" + texto + "', then '" + luego + "'");
                }
            EXPECT_EQ(ajenas, std::set<std::string>{}) << "figures read while the list is read";
        };
        auto flecha = [&](const char* nombre, int reducida) {
            mover(nombre, reducida, [&] { Clic(*w, nombre); });
        };
        Clic(*w, "BotSiguiente"); // R01, after the simple bet's three columns
        flecha("BotSiguiente", 2);
        Clic(*w, "BotSiguiente"); // R03
        flecha("BotSiguiente", 4);
        Clic(*w, "BotAnterior"); // R03
        flecha("BotAnterior", 2);
        Clic(*w, "BotPrimera");
        flecha("BotUltima", 4);
        if (modo == NucleoCubrirQuiniG::ModoVer) {
            // Eliminar on R03 shows the next, the long list renumbered R03.
            Clic(*w, "BotAnterior");
            ASSERT_EQ(e.NumGuardadasTipo[2][1], 3);
            mover("Eliminar", 3, [&] { ResponderCajas(QMessageBox::Yes, [&] { Clic(*w, "BtEliminar"); }); });
            EXPECT_EQ(e.NumGuardadasTipo[2][0], 3);
        }
        barra->removeEventFilter(&pintadas);
    }
}

// An arrow pressed while a long saved list is read stops the read, its bar
// moving no further, and moves on from that bet: the bet it reaches shows
// what it shows when the editor opens on it (nothing of the stopped read is
// taken for it, as its marks emptied or its file named unreadable), and the
// long list reads in full when it is reached again.
TEST_F(VentanaQGVer, AnArrowPressedWhileAListIsReadMovesOnAndTheBetItReachesReadsAsItIs)
{
    std::array<std::string, 12> doce;
    doce.fill("01"); // twelve doubles: 4.096 bets
    const std::array<std::string, 12> larga = Larga();
    GuardarReducida(doce, 0);  // R01
    GuardarReducida(larga, 0); // R02
    char pares[14] = {'n', 'n', '0', '0', '1', '1', '0', '1', '1', '0', '0', '0', '2', '2'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoEscrutinio, NucleoCubrirQuiniG::ModoVer}) {
        SCOPED_TRACE(modo == NucleoCubrirQuiniG::ModoVer ? "view" : "scrutiny");
        mensajes.mensajes.clear();
        std::map<std::string, std::string> primera;
        bool impresion = false; // "Apuestas" or "Aciertos" offered
        {
            auto w = Abrir(modo);
            primera = Cifras(*w);
            impresion = w->Control("BtImpresion")->isEnabled();
        }
        ASSERT_EQ(primera.at("LApuesta2"), "4096");
        auto w = Abrir(modo);
        NucleoCubrirQuiniG& e = w->Nucleo();
        auto* barra = qobject_cast<QProgressBar*>(w->Control("PBTemp"));
        ASSERT_TRUE(barra);
        // "<" pressed once the bar has moved: the long list is provably being
        // read. The bar's steps after the press, while the long list is the
        // bet read, are those of a read that went on.
        bool pulsada = false, leyendo = false;
        int al_pulsar = -1;
        std::vector<int> luego;
        const auto conexion = QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
            if (al_pulsar >= 0 && e.NumGuardadasTipo[2][1] == 2)
                luego.push_back(v);
            if (v <= 0 || pulsada)
                return;
            pulsada = true;
            QTimer::singleShot(0, w.get(), [&] {
                leyendo = barra->isVisible() && e.NumGuardadasTipo[2][1] == 2;
                al_pulsar = barra->value();
                Clic(*w, "BotAnterior");
            });
        });
        Clic(*w, "BotUltima");
        QObject::disconnect(conexion);
        ASSERT_TRUE(leyendo) << "the arrow was pressed while the long list was read";
        ASSERT_LT(al_pulsar, 50) << "pressed at " << al_pulsar << "%";
        const int lejos = luego.empty() ? al_pulsar : *std::max_element(luego.begin(), luego.end());
        EXPECT_LE(lejos, al_pulsar) << "the long list read on after the press at " << al_pulsar << "%, to " << lejos
                                    << "%";
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
        EXPECT_EQ(e.NumGuardadasTipo[2][1], 1);
        EXPECT_EQ(e.NumGuardadas[1], 1);
        EXPECT_EQ(Cifras(*w), primera);
        ASSERT_TRUE(e.Apuestas);
        EXPECT_EQ(e.Apuestas->UltimaFila(), 4096);
        EXPECT_EQ(w->Control("BtImpresion")->isEnabled(), impresion);
        EXPECT_FALSE(w->Control("PBTemp")->isVisible());

        Clic(*w, "BotSiguiente");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
        ASSERT_TRUE(e.Apuestas);
        EXPECT_EQ(e.Apuestas->UltimaFila(), 1 << 20);
        EXPECT_EQ(Cifras(*w).at("LApuesta2"), "1048576");
    }
    // The window closed by its title bar while the long list is read closes.
    auto w = Abrir(NucleoCubrirQuiniG::ModoVer);
    auto* barra = qobject_cast<QProgressBar*>(w->Control("PBTemp"));
    bool cerrada = false;
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
        if (v > 0 && !cerrada) {
            cerrada = true;
            QTimer::singleShot(0, w.get(), [&] { w->close(); });
        }
    });
    mensajes.mensajes.clear();
    Clic(*w, "BotSiguiente");
    ASSERT_TRUE(cerrada);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), 1) << "Salir's";
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
}

// The category counts shown (StringPrem's second row, "" when hidden).
std::string Categorias(TFCubrirQuiniG& w)
{
    auto* t = qobject_cast<QTableWidget*>(w.Control("StringPrem"));
    if (!t || !t->isVisibleTo(&w))
        return "";
    std::string r;
    for (int k = 0; k < 5; ++k)
        r += (k ? " " : "") + (t->item(1, k) ? t->item(1, k)->text().toStdString() : std::string("?"));
    return r;
}

// The bets of a saved list whose first match's sides take the goals of
// locales and visitantes and every other side goal 0 (Seis(): "012" and
// "01"), against results (one pair a match, 'n' unknown, '3' M): its best
// bet's hits and the bets of 6 to 2 hits, as the window shows them.
std::pair<std::string, std::string> CifrasDeLista(const std::string& locales, const std::string& visitantes,
                                                  const std::array<std::array<char, 2>, 7>& r)
{
    std::array<int, 5> categorias{};
    int mejor = 0;
    for (char a : locales)
        for (char b : visitantes) {
            int aciertos = 0;
            for (int m = 1; m <= 6; ++m)
                aciertos += r[std::size_t(m)][0] == (m == 1 ? a : '0') && r[std::size_t(m)][1] == (m == 1 ? b : '0');
            mejor = std::max(mejor, aciertos);
            if (aciertos >= 2)
                ++categorias[std::size_t(6 - aciertos)];
        }
    std::string c;
    for (int k = 0; k < 5; ++k)
        c += (k ? " " : "") + std::to_string(categorias[std::size_t(k)]);
    return {std::to_string(mejor), c};
}

// In scrutiny the hits and the category counts shown always stand for the
// same results, the results on show: a result opened by its label, typed
// over, taken by Enter or by Tab, or left with its box by a click elsewhere,
// never leaves the counts of the results before beside the hits of the new
// (the label clicked took match 1's result from the hits at once, the counts
// kept it until Enter).
TEST_F(VentanaQGVer, InScrutinyTheHitsAndTheCategoryCountsAlwaysStandForTheResultsOnShow)
{
    GuardarReducida(Seis(), 0); // R01: six bets
    std::array<std::string, 12> dos;
    dos.fill("0");
    dos[0] = "13";
    GuardarReducida(dos, 0); // R02: two bets
    char pares[14] = {'n', 'n', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    auto w = Abrir(NucleoCubrirQuiniG::ModoEscrutinio);
    NucleoCubrirQuiniG& e = w->Nucleo();
    ASSERT_EQ(e.TipoQuiniela, 3);
    auto mirar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        std::array<std::array<char, 2>, 7> r{};
        for (int m = 1; m <= 6; ++m)
            r[std::size_t(m)] = {e.Resultados[std::size_t(m)][0], e.Resultados[std::size_t(m)][1]};
        const bool primera = e.NumGuardadasTipo[2][1] == 1;
        const auto [aciertos, categorias] = CifrasDeLista(primera ? "012" : "13", primera ? "01" : "0", r);
        EXPECT_EQ(qobject_cast<QLabel*>(w->Control("LECostAcrt"))->text().toStdString(), aciertos) << "the hits";
        const std::string vistas = Categorias(*w);
        if (!vistas.empty())
            EXPECT_EQ(vistas, categorias) << "the category counts beside the hits";
    };
    // Calcular, and the counts it shows.
    auto contar = [&] {
        Clic(*w, "BtGuardar");
        return Categorias(*w);
    };
    mirar("at the opening");
    ASSERT_EQ(contar(), "1 5 0 0 0");
    mirar("counted");

    // Match 1's local opened by its label, typed over, taken by Enter.
    Clic(w->Control("LR1"));
    mirar("match 1's local opened");
    QTest::keyClicks(Caja(*w, 1), "m");
    mirar("M typed");
    QTest::keyClick(Caja(*w, 1), Qt::Key_Return);
    mirar("M taken by Enter");
    ASSERT_EQ(e.Resultados[1][0], '3');

    // Counted again, then the visitor's opened and left by Tab.
    ASSERT_EQ(contar(), "0 6 0 0 0");
    Clic(w->Control("LR2"));
    mirar("match 1's visitor opened");
    QTest::keyClicks(Caja(*w, 2), "1");
    QTest::keyClick(Caja(*w, 2), Qt::Key_Tab);
    mirar("1 taken by Tab");

    // Counted again, then match 1's local opened, typed and left by a click
    // on another label.
    ASSERT_NE(contar(), "");
    Clic(w->Control("LR1"));
    QTest::keyClicks(Caja(*w, 1), "1");
    Clic(w->Control("LR4"));
    mirar("left by a click on match 2's visitor");
    QTest::keyClicks(Caja(*w, 4), "0");
    QTest::keyClick(Caja(*w, 4), Qt::Key_Return);
    mirar("match 2's visitor taken by Enter");

    // Counted, then the next bet, the list of it and back.
    ASSERT_NE(contar(), "");
    Clic(*w, "BotSiguiente");
    ASSERT_EQ(e.NumGuardadasTipo[2][1], 2);
    mirar("the next bet");
    Clic(*w, "BtImpresion"); // Aciertos: the bets of the list
    Clic(*w, "BtBorrar");    // Volver
    mirar("back from the next bet's list");
    Clic(*w, "BotAnterior");
    ASSERT_NE(contar(), "");
    Clic(w->Control("LR1"));
    Clic(*w, "BtImpresion");
    Clic(*w, "BtBorrar");
    mirar("back from the list with match 1's local open");
}

// The buttons, boxes and lists w shows, each with whether it is enabled.
std::map<std::string, bool> Mandos(TFCubrirQuiniG& w)
{
    std::map<std::string, bool> r;
    for (QWidget* c : w.findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)) &&
            !c->objectName().isEmpty() && c->isVisibleTo(&w))
            r[c->objectName().toStdString()] = c->isEnabled();
    return r;
}

// While a long saved list is read, every button, box and list of the window
// that takes no press (all but the saved-bet arrows and Salir) shows
// disabled, and a press on it changes nothing: the buttons of the bet shown
// before looked enabled and took no press. Once the list is read the bet's
// own commands are offered, in view and in scrutiny, reached from a simple
// bet or from a reduced one.
TEST_F(VentanaQGVer, WhileAListIsReadWhatTakesNoPressShowsDisabled)
{
    const std::array<std::string, 12> larga = Larga();
    GuardarSencilla({"000000000000"});
    GuardarReducida(Seis(), 3, 4); // R01
    GuardarReducida(larga, 0);     // R02
    char pares[14] = {'n', 'n', '0', '0', '0', '0', '0', '0', '0', '0', '3', '3', '0', '0'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    const std::set<std::string> siguen = {"BotPrimera", "BotAnterior", "BotSiguiente", "BotUltima", "BtSalir"};
    for (std::uint8_t modo : {NucleoCubrirQuiniG::ModoEscrutinio, NucleoCubrirQuiniG::ModoVer}) {
        SCOPED_TRACE(modo == NucleoCubrirQuiniG::ModoVer ? "view" : "scrutiny");
        auto w = Abrir(modo);
        NucleoCubrirQuiniG& e = w->Nucleo();
        auto* barra = qobject_cast<QProgressBar*>(w->Control("PBTemp"));
        ASSERT_TRUE(barra);
        auto mandos = [&] { return Mandos(*w); };
        auto leer = [&](const char* flecha, const std::string& desde, std::map<std::string, bool>& leidos) {
            SCOPED_TRACE(std::string(flecha) + " from " + desde);
            bool visto = false;
            const auto conexion = QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
                if (v <= 0 || visto)
                    return;
                visto = true;
                QTimer::singleShot(0, w.get(), [&] {
                    ASSERT_TRUE(barra->isVisible() && e.NumGuardadasTipo[2][1] == 2) << "the long list not being read";
                    std::vector<std::string> nombres;
                    for (const auto& [nombre, habilitado] : mandos())
                        if (!siguen.count(nombre))
                            nombres.push_back(nombre);
                    std::vector<const char*> punteros;
                    for (const std::string& n : nombres)
                        punteros.push_back(n.c_str());
                    PulsarRetenidos(*w, punteros, QPoint(4, 4), [&](const char*) {
                        EXPECT_TRUE(barra->isVisible()) << "the read ended";
                    });
                });
            });
            Clic(*w, flecha);
            QObject::disconnect(conexion);
            ASSERT_TRUE(visto) << "the bar never moved";
            ASSERT_EQ(e.NumGuardadasTipo[2][1], 2);
            leidos = mandos();
        };
        Clic(*w, "BotSiguiente"); // R01
        std::map<std::string, bool> propios, otra_vez;
        leer("BotSiguiente", "a reduced bet", propios);
        Clic(*w, "BotPrimera"); // the simple bet
        leer("BotUltima", "a simple bet", otra_vez);
        EXPECT_EQ(otra_vez, propios);
        // As the editor opens on it.
        auto otra = Abrir(modo);
        Clic(*otra, "BotUltima");
        EXPECT_EQ(propios, Mandos(*otra));
        if (modo == NucleoCubrirQuiniG::ModoVer)
            EXPECT_TRUE(propios.at("BtImpresion")) << "the list offered";
    }
}

// Two copies of the program on one matchday: after the other deleted the
// last simple bet, Eliminar here deletes the bet on show and goes on to a bet
// that stands in the folder (it named "QuG1507S00.prq", a file no bet has).
TEST_F(VentanaQGVer, EliminarAfterAnotherCopyDeletedABetGoesOnToABetThatStands)
{
    GuardarSencilla({"000000000000"});
    GuardarSencilla({"111111111111"});
    GuardarSencilla({"222222222222"});
    const std::vector<std::uint8_t> primera = entorno.Leer("Dat/T15/QuG1507S01.prq");
    auto otra = Abrir(NucleoCubrirQuiniG::ModoVer);
    auto w = Abrir(NucleoCubrirQuiniG::ModoVer);
    Clic(*otra, "BotUltima");
    ResponderCajas(QMessageBox::Yes, [&] { Clic(*otra, "BtEliminar"); });
    ASSERT_FALSE(entorno.Existe("Dat/T15/QuG1507S03.prq"));

    Clic(*w, "BotSiguiente"); // S02, still under its number
    const CajasVistas cajas = ResponderCajas(QMessageBox::Yes, [&] { Clic(*w, "BtEliminar"); });
    EXPECT_EQ(cajas.textos, std::vector<std::string>{"Seguro que quiere Eliminar la apuesta"});
    EXPECT_FALSE(entorno.Existe("Dat/T15/QuG1507S02.prq"));
    EXPECT_EQ(entorno.Leer("Dat/T15/QuG1507S01.prq"), primera);
    NucleoCubrirQuiniG& e = w->Nucleo();
    EXPECT_EQ(e.NumGuardadas[0], 1);
    EXPECT_EQ(e.NumGuardadasTipo[0][1], 1);
    EXPECT_EQ(e.C("GQuiniGol").titulo, "  S E N C I L L A   ( 1 / 1 )  ");
    EXPECT_FALSE(w->Control("BarrArrow")->isVisible());
    EXPECT_TRUE(w->Control("BtImpresion")->isEnabled()) << "the bet shown read";
    EXPECT_TRUE(w->isVisible());
}

// A prize file of the matchday that does not read (a download cut short, a
// disk that filled) is fetched again from the service: the winnings come
// from the file it publishes, which takes the damaged one's place.
TEST_F(VentanaQGVer, ADamagedPrizeFileIsFetchedAgainForTheWinnings)
{
    ServicioPrueba servicio;
    servicio.EscribirAjustes();
    GuardarSencilla({"001122330110"});
    char pares[14] = {'n', 'n', '0', '0', '1', '1', '2', '2', '3', '3', '0', '1', '1', '0'};
    ASSERT_TRUE(TBDQuiniGol(15, 7).SetResultados(pares));
    std::string premios = "<?xml version=\"1.0\"?>\n<Premios>";
    for (int k = 0; k < 6; ++k)
        premios += "<C><A>" + std::to_string(k) + "</A><P>10,50</P></C>";
    premios += "</Premios>\n";
    servicio.Escribir("public_ftp/NewDatos/Dat/T15/PreTQG15J07.xml", premios);
    entorno.Escribir("Dat/T15/PreTQG15J07.xml", premios.substr(0, premios.size() / 2));
    std::vector<std::uint32_t> seis; // the bets of six right handed to each winnings shown
    Trabajos().Ganancias = [&](QWidget*, const std::uint32_t* aciertos, std::uint8_t temporada,
                               std::uint8_t jornada, bool quiniela, std::int16_t, std::int16_t) {
        EXPECT_EQ(temporada, 15);
        EXPECT_EQ(jornada, 7);
        EXPECT_FALSE(quiniela);
        seis.push_back(aciertos[0]);
    };
    auto w = Abrir(NucleoCubrirQuiniG::ModoEscrutinio);
    mensajes.mensajes.clear();
    Clic(*w, "BtPremios");
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
    const std::vector<std::uint8_t> local = entorno.Leer("Dat/T15/PreTQG15J07.xml");
    EXPECT_EQ(std::string(local.begin(), local.end()), premios);
    EXPECT_EQ(seis, std::vector<std::uint32_t>{1});
}

} // namespace
