// The team names of the demo data: one name, one club. In every season the
// clubs of the league results (both divisions of every league) and the names
// of the season files are as many, so no two clubs share a name anywhere (a
// reserve team and its club, two clubs of two leagues); every name is stored in
// capitals.
#include "model/Clasebdequipos.h"
#include "model/Clasetemporada.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The clubs of one season of the results, both divisions of every league.
// Every club plays in every round of its division, so two names of one
// division that never play in the same round are one club under two forms
// ("Watford" once, "Watford FC" the other rounds); names of different
// divisions or leagues are different clubs.
int Clubes(const fs::path& carpeta)
{
    static const std::regex ronda(R"((?:Regular, )?Matchday (\d+)|(\d+)\. Round)");
    int clubes = 0;
    for (const char* pais : {"es", "en", "it", "de", "fr"})
        for (const char* division : {".1.json", ".2.json"}) {
            std::ifstream f(carpeta / (std::string(pais) + division));
            if (!f)
                continue;
            const auto j = nlohmann::json::parse(f);
            std::map<std::string, std::set<std::string>> rondas;
            for (const auto& m : j.at("matches")) {
                const std::string r = m.value("round", "");
                if (std::regex_match(r, ronda))
                    for (const char* equipo : {"team1", "team2"})
                        rondas[m.at(equipo).get<std::string>()].insert(r);
            }
            std::vector<std::pair<std::string, std::set<std::string>>> nombres(rondas.begin(), rondas.end());
            std::stable_sort(nombres.begin(), nombres.end(),
                             [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
            std::vector<std::set<std::string>> grupos;
            for (const auto& nombre : nombres) {
                const std::set<std::string>& rs = nombre.second;
                auto g = std::find_if(grupos.begin(), grupos.end(), [&](const std::set<std::string>& x) {
                    return std::none_of(rs.begin(), rs.end(), [&](const std::string& r) { return x.count(r) > 0; });
                });
                if (g == grupos.end())
                    grupos.push_back(rs);
                else
                    g->insert(rs.begin(), rs.end());
            }
            clubes += int(grupos.size());
        }
    return clubes;
}

} // namespace

TEST(DemoNombres, OneNameOneClubInEverySeasonInCapitals)
{
    ASSERT_TRUE(fs::is_directory(DEMO_JSON_DIR)) << "no league results in " << DEMO_JSON_DIR;
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    const TBDEquipos equipos;
    int temporadas = 0, acentos = 0;
    for (const auto& carpeta : fs::directory_iterator(DEMO_JSON_DIR)) {
        if (!carpeta.is_directory())
            continue;
        const int ss = std::stoi(carpeta.path().filename().string().substr(0, 4)) % 100;
        const int clubes = Clubes(carpeta.path());
        if (clubes == 0)
            continue;
        ++temporadas;
        // The names of the season files, every league and division: each
        // name in one place only.
        std::map<std::string, std::string> lugar;
        for (int liga = 1; liga <= 5; ++liga) {
            TTemporada t{std::uint16_t(liga), std::uint16_t(ss)};
            for (int div = 1; div <= 2 && t.Cargada(); ++div)
                for (const auto& n : div == 1 ? t.ListaEquiposDiv1() : t.ListaEquiposDiv2()) {
                    const std::string aqui = std::to_string(liga) + "/" + std::to_string(div);
                    const auto [it, nuevo] = lugar.emplace(n, aqui);
                    EXPECT_TRUE(nuevo) << n << " of season " << ss << " in " << it->second << " and " << aqui;
                    EXPECT_EQ(n, brovena::Mayusculas(n));
                    EXPECT_EQ(equipos.CodigoEquipo(n), liga) << n;
                    acentos += n.find("É") != std::string::npos || n.find("Ñ") != std::string::npos ||
                               n.find("Ö") != std::string::npos;
                }
        }
        EXPECT_EQ(int(lugar.size()), clubes) << "season " << ss << ": clubs and names";
    }
    EXPECT_GE(temporadas, 16);
    EXPECT_GT(acentos, 0) << "accented letters become their capitals";
}
