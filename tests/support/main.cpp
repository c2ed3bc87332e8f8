// Test entry: a Qt application object exists for the whole run (offscreen),
// so widget tests and Qt-based logic can share one main.
//
// The test files of a folder are linked into one program (cmake/Brovena.cmake);
// ctest runs each file's tests in a process of their own:
//
//     pruebas_editor --pruebas_de=tests/editor/test_cocer.cpp
//
// runs only the tests written in that file (a list separated by commas; paths
// relative to the source folder or absolute), within what --gtest_filter
// selects. The build checks with --reparto=<every file of the program> that
// each test of the program is written in one of them.
#include <gtest/gtest.h>

#include "controls/FuentePrograma.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// A source file's path relative to the source folder, however the compiler
// was given it: absolute, or relative to the build folder (as ccache passes
// it), whose leading ".." are dropped.
std::string Normal(const std::string& ruta)
{
    std::filesystem::path p = std::filesystem::path(ruta).lexically_normal();
    if (p.is_absolute()) {
        const std::filesystem::path r = p.lexically_relative(BROVENA_SOURCE_DIR);
        return r.empty() || *r.begin() == ".." ? p.string() : r.string();
    }
    std::filesystem::path r;
    bool inicio = true;
    for (const auto& parte : p) {
        if (inicio && (parte == ".." || parte == "."))
            continue;
        inicio = false;
        r /= parte;
    }
    return r.string();
}

std::set<std::string> Archivos(const std::string& lista)
{
    std::set<std::string> r;
    std::size_t i = 0;
    while (i <= lista.size()) {
        std::size_t j = lista.find(',', i);
        if (j == std::string::npos)
            j = lista.size();
        if (j > i)
            r.insert(Normal(lista.substr(i, j - i)));
        i = j + 1;
    }
    return r;
}

// Takes --<nombre>=<value> out of argv; true when it was there.
bool TomarOpcion(int& argc, char** argv, const char* nombre, std::string& valor)
{
    const std::string prefijo = std::string("--") + nombre + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefijo.c_str(), prefijo.size()) == 0) {
            valor = argv[i] + prefijo.size();
            for (int j = i; j < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    }
    return false;
}

// The full names of the program's tests, split by whether the file they are
// written in is one of archivos.
void Repartir(const std::set<std::string>& archivos, std::vector<std::string>& dentro,
              std::vector<std::string>& fuera, std::set<std::string>& otros)
{
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < u.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *u.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            const std::string nombre = std::string(suite.name()) + "." + info.name();
            const std::string archivo = Normal(info.file());
            if (archivos.count(archivo)) {
                dentro.push_back(nombre);
            } else {
                fuera.push_back(nombre);
                otros.insert(archivo);
            }
        }
    }
}

// Narrows the filter to the tests of archivos: every other test joins its
// negative patterns. False when none of the program's tests is written there.
bool Restringir(const std::set<std::string>& archivos)
{
    std::vector<std::string> dentro, fuera;
    std::set<std::string> otros;
    Repartir(archivos, dentro, fuera, otros);
    if (dentro.empty())
        return false;
    std::string filtro = GTEST_FLAG_GET(filter);
    if (filtro.empty())
        filtro = "*";
    bool negativos = filtro.find('-') != std::string::npos;
    for (const std::string& n : fuera) {
        filtro += negativos ? ":" : "-";
        filtro += n;
        negativos = true;
    }
    GTEST_FLAG_SET(filter, filtro);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string reparto, propias;
    if (TomarOpcion(argc, argv, "reparto", reparto)) {
        ::testing::InitGoogleTest(&argc, argv);
        std::vector<std::string> dentro, fuera;
        std::set<std::string> otros;
        Repartir(Archivos(reparto), dentro, fuera, otros);
        for (const std::string& a : otros)
            std::fprintf(stderr, "%s: tests written outside the program's test files run under no ctest entry; "
                                 "move them into a .cpp\n", a.c_str());
        return fuera.empty() ? 0 : 1;
    }
    const bool solo = TomarOpcion(argc, argv, "pruebas_de", propias);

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
    // The windows under test are drawn in the program's letters, as the
    // program draws them once its start is done.
    brovena::PonerFuentePrograma(app);
    brovena::CargarLetrasRestantes();
    ::testing::InitGoogleTest(&argc, argv);
    int r;
    if (solo && !Restringir(Archivos(propias))) {
        std::fprintf(stderr, "no test of this program is written in %s\n", propias.c_str());
        r = 1;
    } else {
        r = RUN_ALL_TESTS();
    }
    if (aparte)
        QDir(QString::fromStdString(propia)).removeRecursively();
    return r;
}
