// The manual the build ships, Inf/ManualBV.pdf, read back as a reader
// would: its title and version, one chapter from the top of a page of its
// own in the order of the text, every page numbered, and the words a player
// looks for (both games, the editors' captions, the data folder, the
// settings), accents and all; its commands whole on a line; its bytes the
// same whenever the same text is written, dated by the release.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::string kManual = std::string(BROVENA_PROGRAM_DIR) + "/Inf/ManualBV.pdf";

std::string Salida(const std::string& orden)
{
    std::string r;
    if (FILE* f = ::popen(orden.c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;)
            r.append(b, n);
        ::pclose(f);
    }
    return r;
}

// The text of each page (pdftotext ends each with a form feed).
std::vector<std::string> Paginas()
{
    std::vector<std::string> r;
    const std::string texto = Salida("pdftotext -enc UTF-8 '" + kManual + "' -");
    std::size_t i = 0;
    for (std::size_t j; (j = texto.find('\f', i)) != std::string::npos; i = j + 1)
        r.push_back(texto.substr(i, j - i));
    return r;
}

std::string PrimeraLinea(const std::string& pagina)
{
    const std::size_t i = pagina.find_first_not_of("\n ");
    return i == std::string::npos ? std::string() : pagina.substr(i, pagina.find('\n', i) - i);
}

TEST(Manual, ItsPagesHoldTheChaptersInOrderNumberedWithTheWordsAPlayerLooksFor)
{
    if (std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string info = Salida("pdfinfo '" + kManual + "'");
    ASSERT_NE(info.find("Title:           Manual de Brovena"), std::string::npos) << info;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages: +([0-9]+)"))) << info;
    const std::vector<std::string> paginas = Paginas();
    ASSERT_EQ(paginas.size(), std::size_t(std::stoi(m[1]))) << "pdftotext reads every page";

    EXPECT_EQ(PrimeraLinea(paginas[0]), "Manual de Brovena");
    EXPECT_NE(paginas[0].find("Versión " BROVENA_VERSION "\n"), std::string::npos) << paginas[0];
    const std::vector<std::string> capitulos = {
        "Primeros pasos", "La ventana principal", "Una apuesta de Quiniela", "El Quinigol",
        "El servicio y la conexión", "La carpeta de datos", "Los ajustes", "Mensajes frecuentes"};
    std::vector<std::string> abren;
    for (std::size_t p = 1; p < paginas.size(); ++p)
        for (const std::string& c : capitulos)
            if (PrimeraLinea(paginas[p]) == c)
                abren.push_back(c);
    EXPECT_EQ(abren, capitulos) << "each chapter opens a page of its own, in order";
    EXPECT_LE(paginas.size(), 2 * (capitulos.size() + 1)) << "no chapter runs over two pages";
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        const std::string& t = paginas[p];
        const std::size_t fin = t.find_last_not_of("\n ");
        const std::size_t inicio = t.find_last_of('\n', fin);
        EXPECT_EQ(t.substr(inicio + 1, fin - inicio), std::to_string(p + 1)) << "the number at the foot of page " << p + 1;
    }

    std::string todo;
    for (const std::string& p : paginas)
        todo += p;
    // The text as a reader copies it: lines joined, no ligature for fi or fl.
    todo = std::regex_replace(todo, std::regex("\\s+"), " ");
    for (const char* palabra :
         {"CUBRIR QUINIELA", "CUBRIR QUINIGOL", "METODO APUESTA", "Pleno al 15", "PRONOSTICABLE", "CON RESULTADOS",
          "Pronosticar", "Escrutinio", "QuiniGol", "~/.local/share/Brovena", "cp -a ~/.local/share/Brovena",
          "BROVENA_DATOS=~/copia-brovena brovena", "~/.config/Software/Brovena.ini", "BROVENA_SETTINGS", "CosteQ",
          "brovena --help", "filtros de columnas", "pronóstico", "conexión", "Parece que el Pc no esta conectado"})
        EXPECT_NE(todo.find(palabra), std::string::npos) << palabra;
}

// A command or name in code letters stands whole on one line of the manual,
// as the player reads and copies it: "brovena --version" broken after its
// "--" read "brovena -" and "version" (a reader of the text takes a hyphen at
// the end of a line for a broken word). Every code span of the text is found
// whole in the PDF's text as its lines stand, not joined.
TEST(Manual, ItsCommandsAndNamesStandWholeOnALine)
{
    if (std::system("command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    std::ifstream f(std::string(BROVENA_SOURCE_DIR) + "/tools/manual/ManualBV.md");
    ASSERT_TRUE(f) << "the manual's text";
    std::string md, linea;
    bool bloque = false;
    while (std::getline(f, linea)) {
        if (linea.rfind("```", 0) == 0)
            bloque = !bloque;
        else if (!bloque)
            md += linea + "\n";
    }
    std::string texto;
    for (const std::string& p : Paginas())
        texto += p;
    int vistos = 0;
    const std::regex codigo("`([^`]+)`");
    for (auto i = std::sregex_iterator(md.begin(), md.end(), codigo); i != std::sregex_iterator(); ++i) {
        std::string c = std::regex_replace((*i)[1].str(), std::regex("\\s+"), " ");
        c = std::regex_replace(c, std::regex("@VERSION@"), BROVENA_VERSION);
        ++vistos;
        EXPECT_NE(texto.find(c), std::string::npos) << "\"" << c << "\" is not whole on a line";
    }
    EXPECT_GT(vistos, 20);
    EXPECT_NE(texto.find("brovena --version"), std::string::npos);
}

// The manual is dated by the release, not by the build's clock, and the same
// text makes the same bytes: written again, with another time zone and
// another seed for Qt's hashes, it is the build's to the byte.
TEST(Manual, TheSameTextMakesTheSameBytesDatedByTheRelease)
{
    if (std::system("command -v pdfinfo >/dev/null") != 0)
        GTEST_SKIP() << "pdfinfo is not installed";
    const std::string info = Salida("pdfinfo -isodates '" + kManual + "'");
    const std::time_t epoca = std::time_t(std::stoll(BROVENA_EPOCA));
    char fecha[64];
    std::strftime(fecha, sizeof fecha, "CreationDate:    %Y-%m-%dT%H:%M:%SZ\n", std::gmtime(&epoca));
    EXPECT_NE(info.find(fecha), std::string::npos) << info;

    const std::string otro = std::string(::testing::TempDir()) + "manual-" + std::to_string(::getpid()) + ".pdf";
    const std::string orden = "env QT_QPA_PLATFORM=offscreen TZ=America/Havana QT_HASH_SEED=12345 '" BROVENA_GENERAR_MANUAL
                              "' '" + std::string(BROVENA_SOURCE_DIR) + "/tools/manual/ManualBV.md' '" + otro +
                              "' " BROVENA_VERSION " " BROVENA_EPOCA " 2>/dev/null";
    ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
    std::ifstream a(kManual, std::ios::binary), b(otro, std::ios::binary);
    const std::string de_la_build((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    const std::string de_nuevo((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    std::remove(otro.c_str());
    EXPECT_FALSE(de_la_build.empty());
    EXPECT_TRUE(de_la_build == de_nuevo) << "the manual written again differs from the build's";
}

// The manual is set in the program's letters, Liberation Sans and Mono, not
// in the building machine's default family.
TEST(Manual, ItIsSetInTheProgramsLetters)
{
    if (std::system("command -v pdffonts >/dev/null") != 0)
        GTEST_SKIP() << "pdffonts is not installed";
    const std::string lista = Salida("pdffonts '" + kManual + "'");
    // A line a font, after the heading and its rule: its name (a subset's
    // tag before it), then its type.
    std::vector<std::string> familias;
    const std::regex linea("\\n([A-Z]{6}\\+)?([A-Za-z][A-Za-z0-9-]*) ");
    for (auto i = std::sregex_iterator(lista.begin(), lista.end(), linea); i != std::sregex_iterator(); ++i)
        familias.push_back((*i)[2]);
    ASSERT_FALSE(familias.empty()) << lista;
    for (const std::string& f : familias)
        EXPECT_TRUE(f.rfind("LiberationSans", 0) == 0 || f.rfind("LiberationMono", 0) == 0) << f;
}

} // namespace
