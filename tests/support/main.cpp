// Test entry: a Qt application object exists for the whole run (offscreen),
// so widget tests and Qt-based logic can share one main.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Test programs run side by side: each gets a temporary folder of its own,
    // so files one downloads or leaves there are never seen by another.
    std::string base = std::getenv("TMPDIR") && *std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string propia = base + "/brovena-prueba-XXXXXX";
    bool aparte = mkdtemp(propia.data()) != nullptr;
    if (aparte) {
        setenv("TMPDIR", propia.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    // No test ever reaches the player's own folder: a test that sets no
    // folder of its own (support/Entorno.h) and anything it starts get this one.
    const std::string datos = (aparte ? propia : base) + "/datos-jugador";
    setenv("BROVENA_DATOS", datos.c_str(), 1);
    // The offscreen screen is as large as the display the program is tried
    // on (1600 x 1000 at 96 dots per inch), not the platform's 800 x 600.
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (aparte && (!plataforma || std::strcmp(plataforma, "offscreen") == 0)) {
        const std::string config = propia + "/pantalla.json";
        std::ofstream(config) << R"({"screens": [{"name": "Pantalla", "x": 0, "y": 0, "width": 1600, )"
                                 R"("height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    if (aparte)
        QDir(QString::fromStdString(propia)).removeRecursively();
    return r;
}
