#pragma once
// The league results of the JSON folder, read into divisions and rounds, with
// the team names cut to the 15 characters of the program's name fields.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace demo {

struct Partido {
    int ronda = 0;
    std::string fecha; // "yyyy-mm-dd hh:mm", for ordering only
    std::string local, visitante; // short names (at most 15 characters)
    int golesLocal = -1, golesVisitante = -1; // -1 = no result
    bool Jugado() const { return golesLocal >= 0 && golesVisitante >= 0; }
};

struct Division {
    int liga = 0;      // 1 Spain, 2 England, 3 Italy, 4 Germany, 5 France
    int temporada = 0; // 15 for 2015-16
    int numero = 0;    // 1 or 2
    std::vector<std::string> equipos;              // short names, in the order of the season file
    std::map<int, std::vector<Partido>> rondas;    // round number -> matches in date order
    int NumJornadas() const
    {
        const int n = int(equipos.size());
        return n == 0 ? 0 : n % 2 ? 2 * n : 2 * n - 2;
    }
};

// Key of a division: league * 1000 + season * 10 + division.
using Divisiones = std::map<int, Division>;
inline int Clave(int liga, int temporada, int division) { return liga * 1000 + temporada * 10 + division; }

// Reads every <yyyy>-<yy>/<country>.<division>.json of the folder. Problems of
// the data (unknown rounds, surplus matches) are reported in avisos; a
// division that cannot fit the program's limits is left out with a notice.
// So is a file that is not an ordinary file (never opened, so a FIFO does not
// block), cannot be read or is no season file, and every entry that is no
// match (each note names the file, and the match by its number and teams); a
// final score beyond what a season file stores is refused, its match kept as
// not played. The other files are read on.
Divisiones LeerCarpeta(const std::string& carpeta, std::vector<std::string>& avisos);

// Where a club, by one of its full names, played: its league and seasons.
struct Club {
    int liga = 0;
    std::set<int> temporadas;
};

// The names under which one club appears over the seasons all map to the
// shortest of them: by league, names with the same words once club forms and
// years are left out, and a longer form of a name ("Real Sociedad de Fútbol",
// "Real Sociedad") or a full form of a shortened one ("Bor. Mönchengladbach",
// "Borussia Mönchengladbach"), as long as no two names of one club play in the
// same season. A reserve team ("Real Sociedad B") is never its club.
std::map<std::string, std::string> NombresCanonicos(const std::map<std::string, Club>& clubes);

// The short name of every canonical name, in capitals (CP1252 per character:
// "Atlético" is "ATLÉTICO", ß stays): at most 15 characters, distinct over the
// whole data set, so every division's names stay distinct
// and the team database has one record per club.
std::map<std::string, std::string> NombresCortos(const std::vector<std::string>& completos);

} // namespace demo
