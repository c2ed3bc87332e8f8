// The annealing search: its counts against a brute force, its schedule, its
// refusals, and the systems it must reach from a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "generation/CoceReduccion.h"
#include "platform/Notificador.h"

using namespace brovena;

namespace {

int Distancia(std::int32_t a, std::int32_t b)
{
    int d = 0;
    for (int m = 0; m < 14; ++m, a /= 3, b /= 3)
        d += a % 3 != b % 3;
    return d;
}

std::int32_t IndiceFila(const MTApuestas& m, int fila)
{
    std::int32_t v = 0, p = 1;
    for (int j = 1; j <= 14; ++j, p *= 3)
        v += (m.LeerSigno(fila, short(j)) - 'a') * p;
    return v;
}

// Every universe column within the radius of some chosen one.
bool CubreTodo(const TCoceReduccion& motor, const MTApuestas& filas, int objetivo, int radio)
{
    std::vector<std::int32_t> elegidas;
    for (int k = 1; k <= objetivo; ++k)
        elegidas.push_back(IndiceFila(filas, k));
    const auto& u = motor.Universo();
    for (std::size_t c = u.find_first(); c != u.npos; c = u.find_next(c)) {
        bool cubierta = false;
        for (auto e : elegidas)
            if (Distancia(std::int32_t(c), e) <= radio) {
                cubierta = true;
                break;
            }
        if (!cubierta)
            return false;
    }
    return true;
}

class Coce : public ::testing::Test {
protected:
    void SetUp() override { PonerNotificador(&registro); }
    void TearDown() override { PonerNotificador(nullptr); }
    RegistroMensajes registro;
};

// A stop after that many moves of the search: a search that can never reach
// its goal (a wrong cover, say) then ends stopped and fails its test instead
// of running for ever. Each search bounded so reaches its goal in a small
// part of its bound.
Avance Tope(const TCoceReduccion& motor, std::int64_t movimientos)
{
    return Avance([&motor, movimientos](std::int64_t, std::int64_t) { return motor.Movimientos() < movimientos; });
}

} // namespace

TEST(CoceEtapas, StageLengthsInExtendedPrecision)
{
    const double a60 = 60 * 0.01, a50 = 50 * 0.01;
    EXPECT_EQ(TCoceReduccion::SiguienteEtapa(1000, 2.0 - a60), 1399);
    EXPECT_EQ(TCoceReduccion::SiguienteEtapa(1399, 2.0 - a60), 1958);
    EXPECT_EQ(TCoceReduccion::SiguienteEtapa(1000, 2.0 - a50), 1500);
    EXPECT_EQ(TCoceReduccion::SiguienteEtapa(1500, 2.0 - a50), 2250);
    EXPECT_EQ(TCoceReduccion::SiguienteEtapa(2250, 2.0 - a50), 3375);
    EXPECT_EQ(TCoceReduccion::SiguienteEtapa(2000000000, 1.5), 2147483647) << "kept within 32 bits";
    EXPECT_EQ(TCoceReduccion::DosDecimales(99.996), 99.99);
    EXPECT_EQ(TCoceReduccion::DosDecimales(100.0), 100.0);
    EXPECT_EQ(TCoceReduccion::DosDecimales(87.5), 87.5);
}

TEST(CoceBola, BallSizesOverTheWholeUniverse)
{
    TCoceReduccion motor;
    motor.ConstruirUniverso(0, 14);
    ASSERT_EQ(motor.NumUniverso(), 4782969);
    const std::pair<int, int> radios[] = {{1, 29}, {2, 393}, {3, 3305}};
    for (auto [radio, bola] : radios)
        for (std::int32_t c : {0, 1234567, 4782968}) {
            motor.Preparar(radio);
            motor.AnadirColumna(c);
            EXPECT_EQ(motor.NumCubiertas(), bola) << radio << " " << c;
            motor.QuitarColumna(c);
            EXPECT_EQ(motor.NumCubiertas(), 0);
        }
}

TEST(CoceBola, IncrementalCountsMatchABruteForce)
{
    // A canonical development and a sparse universe of a bet set's columns,
    // where most neighbours fall outside the universe or its range.
    for (int caso = 0; caso < 2; ++caso) {
        TCoceReduccion motor;
        motor.Sembrar(11);
        if (caso == 0) {
            motor.ConstruirUniverso(2, 3);
            EXPECT_EQ(motor.NumUniverso(), 108);
        } else {
            MTApuestas filas(300);
            for (int r = 1; r <= 300; ++r)
                for (int m = 1; m <= 14; ++m)
                    filas.PonerSigno(r, char(m), char('a' + (m < 9 ? motor.Aleatorio(3) : motor.Aleatorio(2) * 2)));
            motor.ConstruirUniverso(filas, 300);
        }
        for (int radio = 1; radio <= 3; ++radio) {
            motor.Preparar(radio);
            motor.ConjuntoInicial(7);
            for (int i = 0; i < 200; ++i) {
                std::int32_t entra, sale;
                const std::int32_t p = motor.Mover(entra, sale);
                const double nueva = motor.PctNueva();
                if (i % 3 == 0) {
                    motor.Deshacer(entra, sale);
                } else {
                    motor.Aceptar(p, entra);
                    EXPECT_DOUBLE_EQ(motor.Porcentaje(), nueva);
                }
            }
            const auto& u = motor.Universo();
            std::int32_t cubiertas = 0;
            for (std::size_t c = u.find_first(); c != u.npos; c = u.find_next(c)) {
                int n = 0;
                for (auto e : motor.Elegidas())
                    n += Distancia(std::int32_t(c), e) <= radio;
                ASSERT_EQ(motor.Cobertura(std::int32_t(c)), n) << caso << " radius " << radio << " column " << c;
                cubiertas += n > 0;
            }
            EXPECT_EQ(motor.NumCubiertas(), cubiertas);
        }
    }
}

TEST_F(Coce, RefusesTargetsItCouldNeverDrawAndEmptyStageCounts)
{
    TCoceReduccion motor;
    motor.ConstruirUniverso(0, 2);
    MTApuestas m(9);
    EXPECT_EQ(motor.CocerReduccion(m, 9, 13, 9), TCoceReduccion::Fin::Rechazada);
    EXPECT_EQ(motor.CocerReduccion(m, 10, 13, 9), TCoceReduccion::Fin::Rechazada);
    EXPECT_EQ(motor.CocerReduccion(m, 0, 13, 9), TCoceReduccion::Fin::Rechazada);
    motor.Remover = 0;
    EXPECT_EQ(motor.CocerReduccion(m, 3, 13, 9), TCoceReduccion::Fin::Rechazada);
    ASSERT_EQ(registro.mensajes.size(), 4u);
    for (const auto& x : registro.mensajes)
        EXPECT_EQ(x.tipo, TipoMensaje::Error);

    // A stage count emptied during the search ends it at the next pass.
    TCoceReduccion grande;
    grande.ConstruirUniverso(0, 6);
    grande.Remover = 1;
    grande.Sembrar(3);
    MTApuestas g(729);
    int vistas = 0;
    Avance av([&](std::int64_t, std::int64_t) {
        if (++vistas == 50)
            grande.Remover = 0;
        return true;
    });
    EXPECT_EQ(grande.CocerReduccion(g, 40, 13, 729, av), TCoceReduccion::Fin::Parada);
    EXPECT_EQ(registro.mensajes.size(), 5u);
}

TEST_F(Coce, ReachesTheBestKnownSystemsFromAFixedSeed)
{
    struct Caso {
        int dobles, triples, objetivo, temperatura;
        std::int64_t movimientos; // about four times the search's own
    };
    const Caso casos[] = {{0, 4, 9, 60, 5000},
                          {0, 5, 27, 60, 150000},
                          {7, 0, 16, 60, 20000},
                          {0, 6, 73, 98, 10000000}};
    for (const auto& c : casos) {
        TCoceReduccion motor;
        motor.Temperatura = c.temperatura;
        motor.Sembrar(1);
        motor.ConstruirUniverso(c.dobles, c.triples);
        const int n = int(motor.NumUniverso());
        MTApuestas m(n);
        ASSERT_EQ(motor.CocerReduccion(m, c.objetivo, 13, n, Tope(motor, c.movimientos)), TCoceReduccion::Fin::Completa)
            << c.triples;
        EXPECT_EQ(motor.PctMejor(), 100.0);
        EXPECT_TRUE(CubreTodo(motor, m, c.objetivo, 1));
        for (int k = 2; k <= c.objetivo; ++k)
            EXPECT_LT(IndiceFila(m, k - 1), IndiceFila(m, k)) << "ascending, no repeats";
    }
}

TEST_F(Coce, SameSeedSameSearch)
{
    std::string primera;
    for (int vez = 0; vez < 2; ++vez) {
        TCoceReduccion motor;
        motor.Sembrar(12345);
        motor.ConstruirUniverso(3, 4);
        MTApuestas m(648);
        int paradas = 0;
        Avance av([&](std::int64_t, std::int64_t) { return ++paradas < 300; });
        motor.CocerReduccion(m, 30, 12, 648, av);
        std::string s;
        for (int k = 1; k <= 30; ++k)
            s += std::string(m.Fila(k) + 1, 14);
        if (vez == 0)
            primera = s;
        else
            EXPECT_EQ(s, primera);
    }
}

TEST_F(Coce, StopRequestEndsWithinTwoHundredMovesAndLeavesTheBest)
{
    // Stops early and late: the best written is the best counted, however
    // far the search walked from it before the stop.
    for (const std::int64_t parada : {1000, 5000, 60000}) {
        TCoceReduccion motor;
        motor.Sembrar(5);
        motor.ConstruirUniverso(0, 8);
        MTApuestas m(6561);
        std::memcpy(m.Fila(0), "a a       aa a ", 15);
        std::int64_t antes = 0;
        Avance av([&](std::int64_t, std::int64_t) {
            if (motor.Movimientos() > parada && !motor.Parar) {
                motor.Parar = true;
                antes = motor.Movimientos();
            }
            return true;
        });
        EXPECT_EQ(motor.CocerReduccion(m, 300, 13, 6561, av), TCoceReduccion::Fin::Parada);
        EXPECT_LE(motor.Movimientos() - antes, 200);
        EXPECT_EQ(std::string(m.Fila(0), 15), "a a       aa a ") << "row 0 is not touched";
        int cubiertas = 0;
        std::vector<std::int32_t> elegidas;
        for (int k = 1; k <= 300; ++k)
            elegidas.push_back(IndiceFila(m, k));
        EXPECT_TRUE(std::adjacent_find(elegidas.begin(), elegidas.end(), std::greater_equal<>()) == elegidas.end())
            << "ascending, no repeats";
        const auto& u = motor.Universo();
        for (std::size_t c = u.find_first(); c != u.npos; c = u.find_next(c))
            cubiertas += std::any_of(elegidas.begin(), elegidas.end(),
                                     [&](std::int32_t e) { return Distancia(std::int32_t(c), e) <= 1; });
        EXPECT_EQ(cubiertas, motor.CubiertasMejor()) << parada;
        EXPECT_DOUBLE_EQ(cubiertas * 100.0 / 6561, motor.PctMejor()) << parada;
    }
}

// The stop and the progress are looked at after every few thousand columns
// of work, wherever the search is: in the start set, in the warm-up (where
// the old search never looked) and in the annealing, at every level; a stop
// asked is taken at the next look. What a stop leaves: before a whole start
// set nothing is written; in the warm-up the start set is the best.
TEST_F(Coce, LooksAtTheStopAfterEveryFewThousandColumnsOfWorkInEveryPhase)
{
    struct Caso {
        int nivel;
        const char* parar; // where the stop is asked: "inicial", "calentamiento", "recocido"
        TCoceReduccion::Fin fin;
    };
    const Caso casos[] = {
        {11, "inicial", TCoceReduccion::Fin::Cancelada},
        {11, "calentamiento", TCoceReduccion::Fin::Parada},
        {11, "recocido", TCoceReduccion::Fin::Parada},
        {13, "calentamiento", TCoceReduccion::Fin::Parada},
        {13, "recocido", TCoceReduccion::Fin::Parada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.nivel) + " " + c.parar);
        TCoceReduccion motor;
        motor.Sembrar(5);
        motor.ConstruirUniverso(0, 8);
        // A start set of 2000 columns lists 2000 balls: many looks at level 11;
        // 8 columns at 11, or 300 at 13, can never cover the 6,561.
        const int objetivo = std::string(c.parar) == "inicial" ? 2000 : c.nivel == 11 ? 8 : 300;
        bool calentada = false;
        motor.AlCalentar = [&] { calentada = true; };
        std::int64_t trabajo = 0, hueco = 0, mirado = -1, miradas_calentando = 0;
        Avance av([&](std::int64_t, std::int64_t) {
            hueco = std::max(hueco, motor.Trabajo() - trabajo);
            trabajo = motor.Trabajo();
            const std::int64_t mov = motor.Movimientos();
            miradas_calentando += mov > 0 && !calentada;
            const bool ahora = std::string(c.parar) == "inicial" ? mov == 0
                               : std::string(c.parar) == "calentamiento" ? mov > 100 && !calentada
                                                                         : calentada && mov > 2000;
            if (ahora && mirado < 0) {
                motor.Parar = true;
                mirado = mov;
            }
            return true;
        });
        MTApuestas m(6561);
        const char antes = m.LeerSigno(1, 1);
        EXPECT_EQ(motor.CocerReduccion(m, objetivo, c.nivel, 6561, av), c.fin);
        ASSERT_GE(mirado, 0) << "never looked there";
        EXPECT_EQ(motor.Movimientos(), mirado) << "the stop is taken at the look";
        // Between two looks, one look's work and at most one move's (two balls
        // and their draws), or the start set's last column and a move.
        EXPECT_LE(hueco, TCoceReduccion::kTrabajoEntreMiradas + 3 * 577 + 64);
        if (std::string(c.parar) != "inicial")
            EXPECT_GT(miradas_calentando, 0) << "the warm-up looked";
        EXPECT_EQ(calentada, std::string(c.parar) == "recocido");
        if (c.fin == TCoceReduccion::Fin::Cancelada) {
            EXPECT_EQ(m.LeerSigno(1, 1), antes) << "nothing written";
            continue;
        }
        std::vector<std::int32_t> elegidas;
        for (int k = 1; k <= objetivo; ++k)
            elegidas.push_back(IndiceFila(m, k));
        EXPECT_TRUE(std::adjacent_find(elegidas.begin(), elegidas.end(), std::greater_equal<>()) == elegidas.end())
            << "a whole set, ascending, no repeats";
    }
}

TEST_F(Coce, StartSetFromTheUsersFileAndAStartThatCoversAll)
{
    // d + t = 3, columns ending in 'b': matches 4 to 14 take sign 1.
    TCoceReduccion motor;
    motor.Sembrar(2);
    motor.ConstruirUniverso(1, 2);
    const std::string f = "aab" "bab" "acb" "aab" "bcb";
    const std::vector<std::uint8_t> archivo(f.begin(), f.end());
    motor.Preparar(1);
    motor.ConjuntoInicial(5, {}, &archivo, 3);
    ASSERT_EQ(motor.Elegidas().size(), 5u);
    EXPECT_EQ(motor.Elegidas()[0], 0 + 0 * 3 + 1 * 9);
    EXPECT_EQ(motor.Elegidas()[1], 1 + 0 * 3 + 1 * 9);
    EXPECT_EQ(motor.Elegidas()[2], 0 + 2 * 3 + 1 * 9);
    EXPECT_EQ(motor.Elegidas()[3], 1 + 2 * 3 + 1 * 9) << "the repeated column gives way to the next";

    // One column covers the whole development at level 11: the warm-up finds
    // no worsening (T = 1) and no pass runs.
    TCoceReduccion uno;
    uno.ConstruirUniverso(0, 3);
    MTApuestas m(27);
    EXPECT_EQ(uno.CocerReduccion(m, 1, 11, 27, Tope(uno, 1000)), TCoceReduccion::Fin::Completa);
    EXPECT_EQ(uno.TempRecocido(), 1.0);
    EXPECT_EQ(uno.Movimientos(), 300);
    EXPECT_EQ(uno.PctMejor(), 100.0);
}

// The level sets the radius, 14 - level: one column of the development of
// four triples covers itself and the columns within one, two or three
// changes of it. The search is stopped at its first look at the stop, so a
// wrong radius shows in the count at once (with it the search below would
// never reach 100 % and never end).
TEST_F(Coce, TheLevelGivesTheRadiusOfTheCover)
{
    const struct {
        int nivel, cubiertas;
    } casos[] = {{13, 1 + 4 * 2}, {12, 1 + 4 * 2 + 6 * 4}, {11, 1 + 4 * 2 + 6 * 4 + 4 * 8}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        TCoceReduccion motor;
        motor.Sembrar(7);
        motor.ConstruirUniverso(0, 4);
        ASSERT_EQ(motor.NumUniverso(), 81);
        MTApuestas m(81);
        Avance parar([](std::int64_t, std::int64_t) { return false; });
        EXPECT_EQ(motor.CocerReduccion(m, 1, c.nivel, 81, parar), TCoceReduccion::Fin::Parada);
        EXPECT_EQ(motor.CubiertasMejor(), c.cubiertas);
        EXPECT_DOUBLE_EQ(motor.PctMejor(), c.cubiertas * 100.0 / 81);
        const std::int32_t elegida = IndiceFila(m, 1);
        int cerca = 0;
        const auto& u = motor.Universo();
        for (std::size_t k = u.find_first(); k != u.npos; k = u.find_next(k))
            cerca += Distancia(std::int32_t(k), elegida) <= 14 - c.nivel;
        EXPECT_EQ(cerca, c.cubiertas) << "the column written is the one counted";
    }
}
