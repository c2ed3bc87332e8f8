// The page view of a developed set and its dictation, headless.
#include "model/Claseapuestas.h"
#include "scrutiny/Dictado.h"
#include "scrutiny/PaginasApuestas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brovena;

namespace {

// A set of n bets whose sign of bet j, match m is a function of both.
MTApuestas Conjunto(int n)
{
    MTApuestas a(n);
    // As 7 leaves 1 when divided by 3, the sign moves on one letter with each bet and each match:
    // bet 1, match 1 gives 8 % 3 = 2, a c. Reading the neighbouring bet, or the same column of the
    // next page, therefore gives a different sign.
    for (int j = 1; j <= n; ++j)
        for (int m = 1; m <= 14; ++m)
            a.PonerSigno(j, char(m), "abc"[(j * 7 + m) % 3]);
    return a;
}

// Skips changes that touch neither visibility nor enabling, such as a caption alone, and gives
// nullptr if nothing is left. The pointer leads into v, so v must outlive it.
const CambioControl* Buscar(const std::vector<CambioControl>& v, const std::string& n)
{
    const CambioControl* r = nullptr;
    for (const auto& c : v)
        if (c.control == n && (c.visible || c.habilitado))
            r = &c; // the last change of the control counts
    return r;
}

} // namespace

TEST(Paginas, PagesColumnsAndTheCellsOfTheLastPage)
{
    struct Caso {
        int n, paginas, ultimas;
    };
    // Eight columns to a page: 20 bets leave 20 - 16 = 4 for page 3, while 16 fill two pages
    // exactly and open no empty third one.
    for (const Caso& c : {Caso{20, 3, 4}, Caso{16, 2, 8}, Caso{5, 1, 5}, Caso{1000, 125, 8}}) {
        EXPECT_EQ(PaginasApuestas(c.n), c.paginas) << c.n;
        EXPECT_EQ(ColumnasPagina(c.n, c.paginas), c.ultimas) << c.n;
        EXPECT_EQ(ColumnasPagina(c.n, 1), c.paginas == 1 ? c.ultimas : 8) << c.n;
    }
    const MTApuestas a = Conjunto(20);
    std::uint8_t tabla[17][4] = {};
    tabla[15][3] = 1; // home M
    tabla[16][1] = 1; // away 1
    MarcasBoleto marcas{};
    const VistaPagina v = MostrarPagina(a, 20, 3, 0.75f, tabla, &marcas);
    EXPECT_EQ(v.columnas, 4);
    // Page 3 starts at bet 17; columns 5 to 8 have no bet and must be blank, not left over from a
    // full page.
    for (int c = 1; c <= 8; ++c)
        for (int m = 1; m <= 14; ++m)
            EXPECT_EQ(v.signos[c][m], c <= 4 ? a.LeerSigno(16 + c, short(m)) : ' ') << c << "," << m;
    // Each column takes three cells in a row, from 3 x column - 2: column 1 has cells 1 to 3, for
    // a, b and c.
    EXPECT_EQ(marcas[1][3 * 1 - 2 + (a.LeerSigno(17, 1) - 'a')], 1);
    EXPECT_EQ(marcas[15][3], 1);
    // Both Pleno sides share row 15: home M is at cell 3 and away 1 at cell 11.
    EXPECT_EQ(marcas[15][11], 1);
    EXPECT_EQ(marcas[15][0], 0);
    EXPECT_TRUE(v.plenoLocal[3]);
    EXPECT_TRUE(v.plenoVisitante[1]);
    EXPECT_EQ(v.filaPagina, "3");
    EXPECT_EQ(v.filaPaginas, "3");
    // Reads the classes back from the marks, giving the ones put in the table above.
    EXPECT_EQ(ClasePlenoImpresion(marcas, true), 3);
    EXPECT_EQ(ClasePlenoImpresion(marcas, false), 1);
}

TEST(Paginas, CountAndCostLabels)
{
    EXPECT_EQ(IzquierdaApuestas("1000"), 112);
    // The left edge depends on the text: 750 starts at 97 and the longer 2,25 at 94.
    EXPECT_EQ(IzquierdaCoste("750"), 97);
    EXPECT_EQ(IzquierdaCoste("2,25"), 94);
    // The cost is rounded to cents before its text: no float noise.
    EXPECT_EQ(TextoCostePagina(1000, 0.75f), "750");
    EXPECT_EQ(TextoCostePagina(3, 0.75f), "2,25");
    EXPECT_EQ(TextoCostePagina(3, 0.55f), "1,65");
    EXPECT_EQ(TextoCostePagina(19, 0.55f), "10,45");
}

TEST(Paginas, PageButtons)
{
    struct Caso {
        int p, paginas;
        bool panel, primera, anterior, siguiente, ultima;
    };
    // Page 1 turns off the two backward buttons and the last page the two forward ones. A single
    // page hides the panel too.
    const Caso casos[] = {
        {1, 3, true, false, false, true, true},
        {2, 3, true, true, true, true, true},
        {3, 3, true, true, true, false, false},
        {1, 1, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        const EstadoFlechas e = EstadoFlechasPaginas(c.p, c.paginas);
        EXPECT_EQ(e.panelVisible, c.panel) << c.p << "/" << c.paginas;
        EXPECT_EQ(e.primera, c.primera) << c.p << "/" << c.paginas;
        EXPECT_EQ(e.anterior, c.anterior) << c.p << "/" << c.paginas;
        EXPECT_EQ(e.siguiente, c.siguiente) << c.p << "/" << c.paginas;
        EXPECT_EQ(e.ultima, c.ultima) << c.p << "/" << c.paginas;
    }
}

TEST(Paginas, TicketsViewAndTheButtonsOfADictation)
{
    const EstadoFlechas f = EstadoFlechasPaginas(1, 3);
    const auto escrutinio = CambiosVistaBoletos(3, f);
    EXPECT_TRUE(*Buscar(escrutinio, "BtBorrar")->visible);
    EXPECT_FALSE(*Buscar(escrutinio, "BtImpresion")->visible);
    EXPECT_FALSE(*Buscar(escrutinio, "BtSalir")->visible);
    const auto ver = CambiosVistaBoletos(2, f);
    // Buscar passes over a change that only sets a caption, so this one needs its own search.
    const CambioControl* imp = nullptr;
    for (const auto& c : ver)
        if (c.control == "BtImpresion" && c.caption)
            imp = &c;
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(*imp->caption, "Impresion");
    EXPECT_EQ(*Buscar(ver, "BtPlayN")->izquierda, 172);
    EXPECT_FALSE(*Buscar(ver, "BtPlayN")->visible);

    const CaptionsEditor cubrir{".txt", "On Line", "Volver"};
    // true gives the changes for the start of a dictation, false those for its end.
    const auto inicio = CambiosDictado(true, cubrir, f);
    EXPECT_FALSE(*Buscar(inicio, "BtPlay")->visible);
    EXPECT_TRUE(*Buscar(inicio, "BtPlayN")->visible);
    EXPECT_FALSE(*Buscar(inicio, "BtEliminar")->habilitado);
    EXPECT_EQ(Buscar(inicio, "BtOnLine"), nullptr) << "On Line keeps its state";
    EXPECT_FALSE(*Buscar(inicio, "BtBorrar")->habilitado);
    EXPECT_FALSE(*Buscar(inicio, "TBUnaRMas")->habilitado);
    const auto fin = CambiosDictado(false, cubrir, f);
    EXPECT_TRUE(*Buscar(fin, "BtSalir")->habilitado);
    EXPECT_TRUE(*Buscar(fin, "TBUnaRMas")->habilitado);
    // The end does not simply turn everything back on: the page buttons return to the state in f,
    // where the first page is already on show.
    EXPECT_FALSE(*Buscar(fin, "TBRPrimera")->habilitado) << "page 1 of 3";
}

// --- Dictation -----------------------------------------------------------------------

namespace {

// Collects the signs as text instead of playing them.
struct Grabadora : SumideroSonido {
    std::string sonidos;
    void Reproducir(char s) override { sonidos += s; }
};

// Runs the dictation's steps, recording each wait, until n sounds were heard.
std::vector<int> Pasos(TDictado& d, Grabadora& g, std::size_t sonidos)
{
    std::vector<int> esperas;
    // Calls the steps directly, so no real time passes, and notes the wait that leads up to each
    // one. The limit on sounds is needed because a page repeats and would keep the dictation
    // active.
    while (d.Activo() && g.sonidos.size() < sonidos) {
        esperas.push_back(d.Espera());
        d.Paso();
    }
    return esperas;
}

} // namespace

TEST(Dictado, OrderAndWaitsOfAPageThatRepeats)
{
    const MTApuestas a = Conjunto(10);
    Grabadora g;
    TDictado d(g);
    d.Iniciar(&a, 10, 2); // bets 9 and 10
    ASSERT_TRUE(d.Activo());
    EXPECT_TRUE(d.Temporizador()->isSingleShot());
    EXPECT_EQ(d.Temporizador()->interval(), 500);
    // Two columns of 14 signs and the first sign of the repeat, which proves that the page starts
    // over.
    const auto esperas = Pasos(d, g, 28 + 1);
    std::string esperado;
    for (int j : {9, 10})
        for (int m = 1; m <= 14; ++m)
            esperado += a.LeerSigno(j, short(m));
    esperado += a.LeerSigno(9, 1); // the page again
    EXPECT_EQ(g.sonidos, esperado);
    // The start, 15 waits for each of the two columns and the restart make 32 waits for 29 sounds,
    // so three of the steps play nothing.
    std::vector<int> previstas = {500};
    for (int col = 0; col < 2; ++col) {
        for (int m = 1; m < 14; ++m)
            previstas.push_back(1400);
        previstas.push_back(1400);
        previstas.push_back(2000);
    }
    previstas.push_back(500);
    // The first sign of the next column follows the column wait at once.
    std::vector<int> reales = esperas;
    EXPECT_EQ(reales, previstas);
}

TEST(Dictado, StopMidColumnEndsAfterTheSignAndAStartWhileRunningDoesNothing)
{
    const MTApuestas a = Conjunto(8);
    Grabadora g;
    TDictado d(g);
    std::vector<bool> cambios;
    // Collects the state sent with each signal. The ignored second start must not send one, which
    // leaves a single true and a single false.
    QObject::connect(&d, &TDictado::Cambiado, [&](bool activo) { cambios.push_back(activo); });
    d.Iniciar(&a, 8, 1);
    Pasos(d, g, 5);
    d.Iniciar(&a, 8, 1); // no nested restart
    // Five signs were heard, so match 6 is next; a restart would have gone back to 1.
    EXPECT_EQ(d.Partido(), 6);
    d.Detener();
    EXPECT_FALSE(d.Activo());
    EXPECT_FALSE(d.Temporizador()->isActive()) << "no further wait";
    // A step taken after the stop, as from a late timer, must have no effect.
    d.Paso();
    EXPECT_EQ(g.sonidos.size(), 5u) << "no sound after the stop";
    EXPECT_EQ(cambios, (std::vector<bool>{true, false}));
    d.Iniciar(&a, 8, 1);
    EXPECT_TRUE(d.Activo()) << "a new start after the stop";
    EXPECT_EQ(d.Partido(), 1);
}

TEST(Dictado, ItsTimerRunsTheStepsAndABlankPlaysNothing)
{
    MTApuestas a = Conjunto(1);
    a.PonerSigno(1, 1, ' ');
    Grabadora g;
    TDictado d(g);
    d.Iniciar(&a, 1, 1);
    EXPECT_TRUE(d.Temporizador()->isActive());
    d.Paso(); // match 1: a blank
    EXPECT_EQ(g.sonidos, "");
    // A blank keeps the usual wait between signs, so the rhythm does not change.
    EXPECT_EQ(d.Temporizador()->interval(), 1400);
    // The timer itself takes the next step.
    QElapsedTimer t;
    t.start();
    // The timer fires only while events are processed. The wait is 1400 ms, and the limit of 5
    // seconds keeps a timer that never fires from hanging the test.
    while (g.sonidos.empty() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(g.sonidos, std::string(1, a.LeerSigno(1, 2)));
}
