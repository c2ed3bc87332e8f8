// Every picture the sources load is a file the build ships, under its exact
// name: the program folder is on a file system where letter case counts. The
// names are read from the sources themselves: each string literal naming a
// picture (a literal that only ends a name built in code, after a '+', is not
// one), and the few names the code builds from numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Uso {
    std::string nombre; // under Img/, with '/' between folders
    std::string donde;  // source file and line
};

std::vector<Uso> NombresDeLasFuentes()
{
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex imagen(R"(\.(bmp|gif|jpg|jpeg|png|cur|ico)$)", std::regex::icase);
    std::vector<Uso> r;
    for (const auto& e : fs::recursive_directory_iterator(std::string(BROVENA_SOURCE_DIR) + "/src")) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream f(e.path());
        const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(texto.begin(), texto.end(), literal); it != std::sregex_iterator(); ++it) {
            std::string n = (*it)[1].str();
            if (!std::regex_search(n, imagen))
                continue;
            // The end of a name built in code ("Img/" + k + "1.bmp").
            auto antes = texto.find_last_not_of(" \t\n", std::size_t(it->position()) - 1);
            if (antes != std::string::npos && texto[antes] == '+')
                continue;
            for (std::size_t p; (p = n.find("\\\\")) != std::string::npos;)
                n.replace(p, 2, "/");
            if (n.rfind("Img/", 0) == 0)
                n = n.substr(4);
            const auto linea = std::count(texto.begin(), texto.begin() + it->position(), '\n') + 1;
            r.push_back({n, fs::relative(e.path(), BROVENA_SOURCE_DIR).string() + ":" + std::to_string(linea)});
        }
    }
    // Names built from numbers: the league images and the bookmakers' heads.
    for (int liga = 1; liga <= 5; ++liga)
        r.push_back({std::to_string(liga) + "1.bmp", "league images"});
    for (int casa = 1; casa <= 4; ++casa)
        for (const char* fin : {".bmp", "N.bmp"})
            r.push_back({"Cuota" + std::to_string(casa) + fin, "bookmakers' heads"});
    return r;
}

} // namespace

TEST(NombresImagenes, EveryPictureTheSourcesLoadIsShippedUnderItsExactName)
{
    const std::string img = std::string(BROVENA_PROGRAM_DIR) + "/Img/";
    const std::vector<Uso> usos = NombresDeLasFuentes();
    for (const Uso& u : usos)
        EXPECT_TRUE(fs::is_regular_file(img + u.nombre)) << "Img/" << u.nombre << " (" << u.donde << ")";
    EXPECT_GT(usos.size(), 50u) << "the scan found the names";
}
