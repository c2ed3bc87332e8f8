// The program entry: the main window's message loop ends when the window
// closes, and the C library's number conversions stay on '.' before the
// decimals whatever locale the application object picked up.
#include "app/CreaQuiniela.h"
#include "app/WinMain.h"
#include "platform/Servicio.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

TEST_F(ConEntorno, EntradaConNumerosDelLenguajeC)
{
    PonerPruebaConexion([] { return false; });
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "C.UTF-8"));
    std::string durante;
    QObject contexto; // the timer goes with the test, never into a later one
    QTimer::singleShot(300, &contexto, [&] {
        durante = std::setlocale(LC_NUMERIC, nullptr);
        if (TFCrearQuiniela* v = VentanaPrincipal())
            v->close();
    });
    const int r = WinMain(*static_cast<QApplication*>(QCoreApplication::instance()));
    PonerPruebaConexion(nullptr);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(durante, "C");
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
