// The Quinigol of the demo data against the league results themselves: every
// matchday holds the first six matches of the Spanish first-division round in
// date order, with their real goal classes.
#include "platform/ProgramDir.h"
#include "platform/Texto.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Resultado {
    std::string fecha, local, visitante;
    int gl = -1, gv = -1;
};

// The league rounds of a results file: round -> matches in date order (a
// team met twice in one round is the data's slip and is left out, as the demo
// tool does).
std::map<int, std::vector<Resultado>> Rondas(const std::string& ruta)
{
    static const std::regex ronda(R"((?:Regular, )?Matchday (\d+))");
    std::ifstream f(ruta);
    const auto j = nlohmann::json::parse(f);
    std::map<int, std::vector<Resultado>> r;
    for (const auto& m : j.at("matches")) {
        std::smatch s;
        const std::string texto = m.value("round", "");
        if (!std::regex_match(texto, s, ronda))
            continue;
        Resultado p;
        p.fecha = m.value("date", "") + " " + m.value("time", "");
        p.local = m.at("team1").get<std::string>();
        p.visitante = m.at("team2").get<std::string>();
        if (m.contains("score") && m["score"].contains("ft") && m["score"]["ft"].size() == 2) {
            p.gl = m["score"]["ft"][0].get<int>();
            p.gv = m["score"]["ft"][1].get<int>();
        }
        auto& v = r[std::stoi(s[1])];
        if (std::none_of(v.begin(), v.end(), [&](const Resultado& q) {
                return q.local == p.local || q.visitante == p.local || q.local == p.visitante ||
                       q.visitante == p.visitante;
            }))
            v.push_back(p);
    }
    for (auto& [n, v] : r)
        std::stable_sort(v.begin(), v.end(), [](const Resultado& a, const Resultado& b) { return a.fecha < b.fecha; });
    return r;
}

// A stored name stands for a full one when each of its words begins a word of
// the full name in capitals ("B. DORTMUND" for "Borussia Dortmund"), club forms
// of two or three letters aside (one club appears as "CD Alavés" and as
// "Deportivo Alavés" over the seasons, and keeps one name).
bool Abrevia(const std::string& corto, const std::string& completo)
{
    std::istringstream c(corto), l(brovena::Mayusculas(completo));
    std::vector<std::string> largas;
    for (std::string w; l >> w;)
        largas.push_back(w);
    for (std::string w; c >> w;) {
        if (w.size() <= 3 && std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
            continue;
        if (w.size() > 1 && w.back() == '.')
            w.pop_back();
        if (std::none_of(largas.begin(), largas.end(), [&](const std::string& x) { return x.rfind(w, 0) == 0; }))
            return false;
    }
    return true;
}

char Clase(int goles) { return goles < 0 ? 'n' : char('0' + std::min(goles, 3)); }

std::string Campo(const char (&c)[16]) { return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(c), 16); }

} // namespace

TEST(DemoQuinigol, EveryMatchdayIsTheRoundsFirstSixMatchesWithTheirGoals)
{
    ASSERT_TRUE(fs::is_directory(DEMO_JSON_DIR)) << "no league results in " << DEMO_JSON_DIR;
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    int jornadas = 0, resultados = 0;
    for (const auto& carpeta : fs::directory_iterator(DEMO_JSON_DIR)) {
        const fs::path json = carpeta.path() / "es.1.json";
        if (!fs::is_regular_file(json))
            continue;
        const int ss = std::stoi(carpeta.path().filename().string().substr(0, 4)) % 100;
        SCOPED_TRACE("season " + std::to_string(ss));
        const auto rondas = Rondas(json.string());
        for (const auto& [jj, partidos] : rondas) {
            SCOPED_TRACE("matchday " + std::to_string(jj));
            TQuiniGol q{std::uint16_t(ss), std::uint16_t(jj)};
            ASSERT_TRUE(q.BuscarArchivos()) << q.NombreJornada();
            ASSERT_GE(partidos.size(), 6u);
            EXPECT_EQ(q.GetBote(), 0);
            TBDQuiniGol base{std::uint16_t(ss), std::uint8_t(jj)};
            for (short m = 1; m <= 6; ++m) {
                const PartidoQuiniGol p = q.GetEncuentro(m);
                const Resultado& r = partidos[std::size_t(m - 1)];
                EXPECT_TRUE(Abrevia(Campo(p.Local), r.local)) << Campo(p.Local) << " for " << r.local;
                EXPECT_TRUE(Abrevia(Campo(p.Visitante), r.visitante)) << Campo(p.Visitante) << " for " << r.visitante;
                EXPECT_EQ(p.Liga, 1);
                EXPECT_EQ(p.Division, 1);
                EXPECT_EQ(p.Desplazamiento, jj);
                EXPECT_EQ(base.GetResultado(m, 0), Clase(r.gl)) << "match " << m;
                EXPECT_EQ(base.GetResultado(m, 1), Clase(r.gl < 0 ? -1 : r.gv)) << "match " << m;
                resultados += r.gl >= 0;
            }
            ++jornadas;
        }
        TQuiniGol despues{std::uint16_t(ss), std::uint16_t(rondas.size() + 1)};
        EXPECT_FALSE(despues.BuscarArchivos()) << "no matchday beyond the rounds";
    }
    EXPECT_GT(jornadas, 300);
    EXPECT_GT(resultados, 1500);
}
