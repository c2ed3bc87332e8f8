// Test entry: a Qt application object exists for the whole run (offscreen),
// so widget tests and Qt-based logic can share one main.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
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
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    if (aparte)
        QDir(QString::fromStdString(propia)).removeRecursively();
    return r;
}
