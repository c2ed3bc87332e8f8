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
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// The temporaries that saves killed half way left in the program's folders
// and in the temporary folder go at the start, though nothing is saved there
// again, and so does the settings file of its own that a run ended by a
// signal or a crash left in the temporary folder; one of a process that
// still runs stays, and so does a file that is not one of ours.
TEST_F(ConEntorno, ElArranqueBorraLosTemporalesDeGuardadosMuertos)
{
    PonerPruebaConexion([] { return false; });
    const pid_t muerto = ::fork();
    if (muerto == 0)
        ::_exit(0);
    ::waitpid(muerto, nullptr, 0);
    const std::string m = std::to_string(muerto), vivo = std::to_string(::getppid());
    const std::string temporal = CarpetaTemporal();
    ASSERT_FALSE(temporal.empty());
    const std::string huerfanos[] = {entorno.Ruta("Dat/T15/.QuG1507R01.prq.tmp" + m + "_0"),
                                     entorno.Ruta("Dat/.PrcntFat.prq.tmp" + m + "_3"),
                                     entorno.Ruta("Rdc/AlXIII/.RedUserAD0T7.prq.tmp" + m + "_1"),
                                     temporal + ".ProXML1.xml.tmp" + m + "_2", temporal + "Ajustes" + m + ".ini"};
    const std::string de_vivo = entorno.Ruta("Dat/T15/.QuG1507R02.prq.tmp" + vivo + "_0");
    const std::string quedan[] = {de_vivo, temporal + "Ajustes" + vivo + ".ini", temporal + "Ajustes" + m + ".ini.bak",
                                  temporal + "Ajustes" + m + "x.ini", entorno.Ruta("Dat/Ajustes" + m + ".ini")};
    auto escribir = [](const std::string& ruta) {
        std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
        std::ofstream(ruta) << "a medias";
    };
    for (const std::string& r : huerfanos)
        escribir(r);
    for (const std::string& r : quedan)
        escribir(r);
    QObject contexto;
    QTimer::singleShot(300, &contexto, [] {
        if (TFCrearQuiniela* v = VentanaPrincipal())
            v->close();
    });
    WinMain(*static_cast<QApplication*>(QCoreApplication::instance()));
    PonerPruebaConexion(nullptr);
    for (const std::string& r : huerfanos)
        EXPECT_FALSE(std::filesystem::exists(r)) << r;
    for (const std::string& r : quedan)
        EXPECT_TRUE(std::filesystem::exists(r)) << r;
}

} // namespace
