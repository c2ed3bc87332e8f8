// The manual the build ships, Inf/ManualBV.pdf, read back as a reader
// would: its title and version, one chapter from the top of a page of its
// own in the order of the text, every page numbered, and the words a player
// looks for (both games, the editors' captions, the data folder, the
// settings), accents and all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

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
