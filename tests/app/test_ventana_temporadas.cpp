// The season table with its wrap order, the matchday flags, the four filters,
// the initial filter and the arrows of the main window's browser.
#include "app/CreaQuinielaTemporadas.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <set>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

// Copies only the first Entradas() slots, so a comparison checks length and order together and
// ignores the rest of the table.
std::vector<int> Tabla(const TemporadasGuardadas& t)
{
    return std::vector<int>(t.TablaTemporadas.begin(), t.TablaTemporadas.begin() + t.Entradas());
}

class Temporadas : public ConEntorno {
protected:
    void Archivo(const std::string& rel) { entorno.Escribir(rel, std::string("x")); }
    // The folders are read during the call, so a test writes its files first. Both seasons start
    // equal; CargarTemporadas may then move the viewed one, as it does for kNinguna.
    TemporadasGuardadas Cargar(int actual)
    {
        TemporadasGuardadas t;
        t.TemporadaActual = t.TemporadaVista = std::uint16_t(actual);
        t.CargarTemporadas(entorno.Ruta("Dat"));
        return t;
    }
};

TEST_F(Temporadas, SoloCarpetasConFicherosDeJuegoEnOrden)
{
    Archivo("Dat/T05/Qu0501.prq");
    Archivo("Dat/T24/Qu2401.prq");
    Archivo("Dat/T24/QuG2401.prq");
    Archivo("Dat/T23/BDQui23.prq");
    Archivo("Dat/T22/qu2201.prq"); // lower case marks nothing
    Archivo("Dat/t21/Qu2101.prq");  // the folder must begin with "T"
    auto t = Cargar(24);
    // T23 stays out because BDQui23.prq contains "Qu" but does not begin with it. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Tabla(t), (std::vector<int>{5, 24}));
    EXPECT_EQ(t.PrimeraTemporadaQuiniGol, 24);
    EXPECT_EQ(t.IndiceTemporada, 1);
    EXPECT_EQ(t.JuegosVista().quiniela, 1);
    EXPECT_EQ(t.JuegosVista().quinigol, 1);
    EXPECT_EQ(t.UltimaTemporada, 24);
    EXPECT_EQ(t.PrimeraTemporada, 5);
}

TEST_F(Temporadas, LaTemporadaCeroVaDetrasDeTodas)
{
    Archivo("Dat/T98/Qu9801.prq");
    Archivo("Dat/T00/Qu0001.prq");
    Archivo("Dat/T24/Qu2401.prq");
    auto t = Cargar(24);
    // Numbers go upwards except 0, which goes last: 98 follows 24, and 0 counts as the latest
    // season while the viewed one stays on 24.
    EXPECT_EQ(Tabla(t), (std::vector<int>{24, 98, 0}));
    EXPECT_EQ(t.UltimaTemporada, 0);
    EXPECT_EQ(t.IndiceTemporada, 0);
}

TEST_F(Temporadas, TemporadaActualSinCarpeta)
{
    Archivo("Dat/T10/Qu1001.prq");
    Archivo("Dat/T11/Xy.prq"); // any file beginning with "Qu" marks; this one does not
    auto t = Cargar(12);
    // Season 12 has no folder but enters the table because it is the current one; 11 has a folder
    // and stays out.
    EXPECT_EQ(Tabla(t), (std::vector<int>{10, 12}));
    EXPECT_EQ(t.JuegosVista().quiniela, 0);
    EXPECT_EQ(t.JuegosVista().quinigol, 0);
    // 100 is above any two-digit season, so it marks that no season has quinigol.
    EXPECT_EQ(t.PrimeraTemporadaQuiniGol, 100);
}

TEST_F(Temporadas, SinTemporadaActualSeMuestraLaMasReciente)
{
    Archivo("Dat/T10/Qu1001.prq");
    Archivo("Dat/T12/Qu1201.prq");
    Archivo("Dat/T11/Qu1101.prq");
    auto t = Cargar(TemporadasGuardadas::kNinguna);
    EXPECT_EQ(Tabla(t), (std::vector<int>{10, 11, 12}));
    // The viewed season falls back to the last entry, index 2 counted from 0, while
    // TemporadaActual keeps kNinguna.
    EXPECT_EQ(t.TemporadaVista, 12);
    EXPECT_EQ(t.IndiceTemporada, 2);
    EXPECT_EQ(t.TemporadaActual, TemporadasGuardadas::kNinguna);
}

TEST(TextoTemporada, DosCifrasYVuelta)
{
    EXPECT_EQ(TemporadasGuardadas::TextoTemporada(5), "05 - 06");
    EXPECT_EQ(TemporadasGuardadas::TextoTemporada(9), "09 - 10");
    // The second year wraps at 100: 99 + 1 shows as 00.
    EXPECT_EQ(TemporadasGuardadas::TextoTemporada(99), "99 - 00");
}

// A season with matchday files, bet files and results.
class Jornadas : public ConEntorno {
protected:
    JornadasTemporada j;
    // Matchdays for which the lookups given to Leer and FiltroInicial answer yes; results come
    // from here, not from files.
    std::set<int> resultados, completas;
    // Writes one file per matchday and one per bet, then reads the folder into j. It only adds
    // files. The sets are stored before Leer, whose lookup reads resultados through this.
    void Temporada(int temporada, int jornadas, std::set<int> apuestas, std::set<int> con_resultados,
                   std::set<int> completas_, bool quiniela = true)
    {
        const std::string ss = DosDigitos(temporada);
        const std::string pre = quiniela ? "Qu" : "QuG";
        for (int k = 1; k <= jornadas; ++k)
            entorno.Escribir("Dat/T" + ss + "/" + pre + ss + DosDigitos(k) + ".prq", std::string("x"));
        // A bet file is the matchday's name plus "S01", as in Qu2412S01.prq. Nothing ties k to
        // jornadas, so a bet can exist without its matchday.
        for (int k : apuestas)
            entorno.Escribir("Dat/T" + ss + "/" + pre + ss + DosDigitos(k) + "S01.prq", std::string("x"));
        resultados = con_resultados;
        completas = completas_;
        j.Leer(entorno.Ruta("Dat/T" + ss), temporada, quiniela, [this](int k) { return resultados.count(k) > 0; });
    }
    // Needs Temporada first: the answer depends on what Leer left in j.
    FiltroJornada Inicial(int vista, int actual)
    {
        return j.FiltroInicial(vista, actual, [this](int k) { return completas.count(k) > 0; });
    }
};

// Both ends are included; a > b gives an empty set.
std::set<int> Rango(int a, int b)
{
    std::set<int> s;
    for (int k = a; k <= b; ++k)
        s.insert(k);
    return s;
}

TEST_F(Jornadas, ApuestasSinJornadaMarcanPeroNoCuentan)
{
    Temporada(24, 11, {12}, {}, {});
    EXPECT_EQ(j.NumJornadas, 11);
    EXPECT_TRUE(j.Apuestas(12));
    // only matchdays 1..NumJornadas count for the first and last with bets
    EXPECT_EQ(j.PrimeraConApuestas, 0);
}

TEST_F(Jornadas, QuinielaYQuinigolNoSeMezclan)
{
    entorno.Escribir("Dat/T24/QuG2401.prq", std::string("x"));
    entorno.Escribir("Dat/T24/QuG2402.prq", std::string("x"));
    Temporada(24, 3, {}, {1}, {});
    // "QuG" names also begin with "Qu", so the prefix alone cannot tell the games apart. The same
    // folder must give 3 for quiniela and 2 for quinigol.
    EXPECT_EQ(j.NumJornadas, 3);
    EXPECT_EQ(j.PrimeraConResultados, 1);
    JornadasTemporada g;
    g.Leer(entorno.Ruta("Dat/T24"), 24, false, [](int) { return false; });
    EXPECT_EQ(g.NumJornadas, 2);
}

TEST_F(Jornadas, FiltroInicialSegunApuestasYResultados)
{
    // 38 matchdays, bets on 36 and 37, results 1..36 with 36 complete: CON RESULTADOS.
    Temporada(24, 38, {36, 37}, Rango(1, 36), {36});
    EXPECT_EQ(Inicial(24, 24), kConResultados);
    ListaJornadas l = j.Filtrar(kConResultados, 0, false);
    EXPECT_EQ(l.items.size(), 36u);
    // With no matchday asked for, the list opens on its newest: 36, at position 35 counted from 0.
    EXPECT_EQ(l.jornada, 36);
    EXPECT_EQ(l.item, 35);
    EXPECT_EQ(CalcularRotuloLista(l.jornada, l.primera, l.ultima).imagen, "FlechDchN.jpg");
}

TEST_F(Jornadas, FiltroInicialPronosticable)
{
    // No bets, results 1..37 complete, matchday 38 published: PRONOSTICABLE on 38.
    Temporada(24, 38, {}, Rango(1, 37), {37});
    EXPECT_EQ(Inicial(24, 24), kPronosticable);
    ListaJornadas l = j.Filtrar(kPronosticable, 0, false);
    EXPECT_EQ(l.jornada, 38);
    // An empty list still has a shown matchday, so callers must take it from jornada and not from
    // items. The label then hides the list and puts the number in the title, spaces included.
    EXPECT_TRUE(l.items.empty());
    RotuloLista r = CalcularRotuloLista(38, l.primera, l.ultima);
    EXPECT_FALSE(r.visibles);
    EXPECT_EQ(r.titulo, "  NUMERO: 38   ");
}

TEST_F(Jornadas, TablaDelFiltroInicial)
{
    // When vista is below actual the season is an older one. The two rows with bets on 10 differ
    // only in that, and it alone turns PRONOSTICABLE into CON RESULTADOS.
    struct Caso {
        std::set<int> apuestas, resultados, completas;
        int vista, actual;
        FiltroJornada esperado;
    } casos[] = {
        {{}, Rango(1, 10), Rango(1, 10), 23, 24, kConResultados}, // older season without bets
        {{}, {}, {}, 24, 24, kPronosticable},
        {{}, Rango(1, 5), {}, 24, 24, kConResultados},           // last results incomplete
        {{10}, Rango(1, 10), {10}, 24, 24, kPronosticable},       // bets up to the newest, complete
        {{10}, Rango(1, 10), {10}, 23, 24, kConResultados},       // the same in an older season
        {{3}, Rango(1, 5), {5}, 24, 24, kPronosticable},          // last with results has no bets
        {{3}, Rango(1, 5), {}, 24, 24, kConResultados},
    };
    for (const Caso& c : casos) {
        // A fresh object, so no flags of the previous row carry over.
        j = JornadasTemporada{};
        Temporada(c.vista, 10, c.apuestas, c.resultados, c.completas);
        EXPECT_EQ(Inicial(c.vista, c.actual), c.esperado) << "vista " << c.vista;
    }
}

TEST_F(Jornadas, FiltrosYFlechas)
{
    Temporada(24, 6, {2, 4}, {1, 2, 3}, {});
    ListaJornadas t = j.Filtrar(kTodas, 0, false);
    EXPECT_EQ(t.items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(t.jornada, 1);
    EXPECT_EQ(t.item, 0);
    // This filter opens on its newest matchday, 4, whereas kTodas opened on 1.
    ListaJornadas p = j.Filtrar(kConPronosticos, 0, false);
    EXPECT_EQ(p.items, (std::vector<int>{2, 4}));
    EXPECT_EQ(p.jornada, 4);
    // after a bet saved from PRONOSTICABLE the shown matchday stays
    ListaJornadas m = j.Filtrar(kConPronosticos, 2, true);
    EXPECT_EQ(m.jornada, 2);
    EXPECT_EQ(m.item, 0);
    // arrows step to the next matchday the filter keeps
    EXPECT_EQ(j.Paso(kConPronosticos, 2, 2, 4, true), 4);
    // PRONOSTICABLE goes by missing bets: from 1 it skips 2, which has one, and stops on 3
    // although 3 already has results.
    EXPECT_EQ(j.Paso(kPronosticable, 1, 1, 6, true), 3);
    // 0 means there is nowhere to go; matchdays start at 1, so it cannot be mistaken for one.
    EXPECT_EQ(j.Paso(kConResultados, 3, 1, 3, true), 0);
    EXPECT_EQ(j.Paso(kTodas, 3, 1, 6, false), 2);
    EXPECT_EQ(CalcularRotuloLista(3, 1, 6).imagen, "FlechasP.jpg");
    EXPECT_EQ(CalcularRotuloLista(3, 1, 6).estado_flechas, 1);
    // The padding is part of the title, and its length differs between the first and the last
    // matchday.
    EXPECT_EQ(CalcularRotuloLista(1, 1, 6).titulo.size(), 49u);
    EXPECT_EQ(CalcularRotuloLista(6, 1, 6).titulo.size(), 48u);
}

TEST_F(Jornadas, BotonesPorApuestasYResultados)
{
    Temporada(24, 4, {2, 3}, {3, 4}, {});
    auto e = j.EstadoBotones(1);
    // The four matchdays cover each mix of bets and results. Results turn pronosticar to 0 and
    // calibrar to -1, bets turn ver to 1, and either one turns escrutinio to 1.
    EXPECT_EQ((std::vector<int>{e.pronosticar, e.ver, e.escrutinio, e.calibrar}), (std::vector<int>{1, 0, 0, 1}));
    e = j.EstadoBotones(2);
    EXPECT_EQ((std::vector<int>{e.pronosticar, e.ver, e.escrutinio, e.calibrar}), (std::vector<int>{1, 1, 1, 1}));
    e = j.EstadoBotones(3);
    EXPECT_EQ((std::vector<int>{e.pronosticar, e.ver, e.escrutinio, e.calibrar}), (std::vector<int>{0, 1, 1, -1}));
    e = j.EstadoBotones(4);
    EXPECT_EQ((std::vector<int>{e.pronosticar, e.ver, e.escrutinio, e.calibrar}), (std::vector<int>{0, 0, 1, -1}));
    // Without a Leer there are no matchdays, and all four give -1 instead of 0.
    JornadasTemporada vacia;
    e = vacia.EstadoBotones(1);
    EXPECT_EQ((std::vector<int>{e.pronosticar, e.ver, e.escrutinio, e.calibrar}), (std::vector<int>{-1, -1, -1, -1}));
}

TEST(TextoBote, MilesConPuntos)
{
    EXPECT_EQ(TextoBote(1000000), "1.000.000 \u20ac");
    EXPECT_EQ(TextoBote(75000), "75.000 \u20ac");
    // Groups are cut from the right and the first is not padded: 1234 gives 1 and 234.
    EXPECT_EQ(TextoBote(1234), "1.234 \u20ac");
    EXPECT_EQ(TextoBote(123456789), "123.456.789 \u20ac");
}

} // namespace
