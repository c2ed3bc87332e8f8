// The matchday-closing countdown.
#include "app/Cronos.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace brovena;

namespace {
const double kCierre = DiasDeFecha(16, 12, 2026); // closing at 21:30 that day
// Gives a moment as a day number with a fraction, counted back from 21:30 on the closing day.
// Antes(2, 3, 4, 30) is kCierre + 0.8958 - 2 - 0.1281, which is 18:25:30 two days before the
// closing day. A negative dias gives a moment after the close.
double Antes(int dias, int horas, int minutos, int segundos)
{
    return kCierre + (21 * 3600 + 30 * 60) / 86400.0 - dias - (horas * 3600 + minutos * 60 + segundos) / 86400.0;
}
} // namespace

TEST(CuentaAtras, DiasHorasYMinutosQueQuedan)
{
    // Left-over seconds are dropped, so 30 seconds before the close already counts as 0 minutes.
    // Past the close the figures stay at zero with the hour still valid, while an hour that can't
    // be read gives zeros with hora_valida false.
    struct Caso {
        const char* hora;
        double ahora;
        bool valida;
        int d, h, m;
    } casos[] = {
        {"21:30", Antes(2, 3, 4, 30), true, 2, 3, 4},
        {"21:30 h", Antes(0, 0, 1, 5), true, 0, 0, 1},
        {"21:30", Antes(0, 0, 0, 30), true, 0, 0, 0},
        {"21:30", Antes(-1, 0, 0, 0), true, 0, 0, 0},
        {"21:30", Antes(123, 0, 0, 0), true, 123, 0, 0},
        {"21:30:00", Antes(0, 23, 59, 0), true, 0, 23, 59},
        {"21.30", Antes(1, 0, 0, 0), false, 0, 0, 0},
        {"", Antes(1, 0, 0, 0), false, 0, 0, 0},
        {"25:00", Antes(1, 0, 0, 0), false, 0, 0, 0},
    };
    for (const auto& c : casos) {
        CuentaAtras r = CalcularCuentaAtras(kCierre, c.hora, c.ahora);
        EXPECT_EQ(r.hora_valida, c.valida) << c.hora;
        EXPECT_EQ(r.dias, c.d) << c.hora;
        EXPECT_EQ(r.horas, c.h) << c.hora;
        EXPECT_EQ(r.minutos, c.m) << c.hora;
    }
    // A closing date never read (0) lies in the past.
    EXPECT_EQ(CalcularCuentaAtras(0, "21:30", Antes(1, 0, 0, 0)).dias, 0);
    // Two digits are a minimum width, not a limit: 7 gains a zero and 123 stays whole.
    EXPECT_EQ(TextoCuenta(7), "07");
    EXPECT_EQ(TextoCuenta(123), "123");
    EXPECT_EQ(NumeroDeEtiqueta("--"), 0);
    EXPECT_EQ(NumeroDeEtiqueta("07"), 7);
}

TEST(Cronos, QuitaUnMinutoPorTicYTerminaEnCero)
{
    std::vector<EstadoCronos> vistos;
    TCronos c(2, 0, 1, [&](const EstadoCronos& e) { vistos.push_back(e); });
    // Ticks are made by hand here; no events are processed in this test, so the count moves only
    // with these calls.
    c.Avanzar();
    c.Avanzar();
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ((std::vector<int>{vistos[0].Dias, vistos[0].Horas, vistos[0].Minutos}), (std::vector<int>{2, 0, 0}));
    // The minute is borrowed through both units: 2 days 0:00 less one minute is 1 day 23:59.
    EXPECT_EQ((std::vector<int>{vistos[1].Dias, vistos[1].Horas, vistos[1].Minutos}), (std::vector<int>{1, 23, 59}));
    EXPECT_TRUE(c.Activo());

    // Two days, three hours and four minutes left: one minute later 02, 03, 03.
    std::vector<EstadoCronos> ejemplo;
    TCronos dos(2, 3, 4, [&](const EstadoCronos& e) { ejemplo.push_back(e); });
    dos.Avanzar();
    ASSERT_EQ(ejemplo.size(), 1u);
    EXPECT_EQ((std::vector<int>{ejemplo[0].Dias, ejemplo[0].Horas, ejemplo[0].Minutos}), (std::vector<int>{2, 3, 3}));
    EXPECT_FALSE(ejemplo[0].Terminado);

    std::vector<EstadoCronos> fin;
    TCronos uno(0, 0, 1, [&](const EstadoCronos& e) { fin.push_back(e); });
    uno.Avanzar();
    // This tick comes after the end and must not reach the callback, so fin keeps one entry.
    uno.Avanzar();
    ASSERT_EQ(fin.size(), 1u) << "the count stops at zero";
    EXPECT_TRUE(fin[0].Terminado);
    EXPECT_FALSE(uno.Activo());

    // Started at zero (the close has passed): "--" at the first wake-up, never below zero.
    std::vector<EstadoCronos> cero;
    TCronos pasado(0, 0, 0, [&](const EstadoCronos& e) { cero.push_back(e); });
    pasado.Avanzar();
    ASSERT_EQ(cero.size(), 1u);
    EXPECT_TRUE(cero[0].Terminado);
    EXPECT_EQ(cero[0].Minutos, 0);
}

TEST(Cronos, ElTemporizadorDeLaVentanaLlamaYSeParaAlDestruirse)
{
    int llamadas = 0;
    {
        TCronos c(0, 0, 3, [&](const EstadoCronos&) { ++llamadas; }, 5);
        QElapsedTimer t;
        t.start();
        // Leaves at the third call; the 2 second limit keeps a timer that never fires from hanging
        // the test.
        while (llamadas < 3 && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(llamadas, 3);
        EXPECT_FALSE(c.Activo());
    }
    int despues = 0;
    {
        // Five days are left, so the count can't run out during the wait: only the destruction can
        // explain the silence.
        auto c = std::make_unique<TCronos>(5, 0, 0, [&](const EstadoCronos&) { ++despues; }, 5);
        c.reset();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(despues, 0);
}
