/*
 * Rebuilds a season's results base from its matchday files and league data. For each matchday file
 * found, the raw match rows give the league, division, round and team names; Ligas looks the match
 * up and returns its goals, which become one-letter signs or goal classes in a fixed-width record.
 * Records start out filled with 'n', so whatever is not found stays unknown. The result is cut
 * after the highest matchday read.
 */
#include "model/ResultadosLiga.h"

#include "model/Clasequiniela.h"
#include "model/Clasetemporada.h"
#include "platform/Archivos.h"
#include "platform/FusionTemporada.h"
#include "platform/ProgramDir.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

namespace brovena {
namespace {

// The match rows of a matchday file: Quiniela rows of 83 bytes (number, home,
// away, referee, division at 53, round at 54), Quinigol matches of 140 (league
// at 0, home, away, referee, division at 53, round at 54).
using fusion::kFilaQuiniela;
using fusion::kFilaQuiniGol;
// The code below reads rows at fixed byte offsets, so a change in these layouts must stop the
// build.
static_assert(sizeof(PartidoQuiniela) == kFilaQuiniela);
static_assert(15 * kFilaQuiniela == fusion::kBanderasQuiniela);
static_assert(TQuiniela::kTamanoFichero == fusion::kJornadaQuiniela);
static_assert(6 * kFilaQuiniGol + 4 == fusion::kBanderasQuiniGol);

// The text ends at the first zero byte or, when the field is full, at its width. The view points
// into the file buffer and is valid only while that lives.
std::string_view Texto(const std::uint8_t* p, std::size_t ancho)
{
    std::size_t n = 0;
    while (n < ancho && p[n] != 0)
        ++n;
    return {reinterpret_cast<const char*>(p), n};
}

// Keeps one TTemporada per league and season, made at the first lookup and shared by the later
// ones, whichever matchday they come from.
class Ligas {
public:
    explicit Ligas(std::string carpeta_dat) : dat_(std::move(carpeta_dat)) {}

    // The goals of the match of a row (home, away; -1 where not known).
    std::pair<int, int> Goles(int liga, int temporada, int division, int ronda, std::string_view local,
                              std::string_view visitante)
    {
        // A round above 100 belongs to the following season: 103 in season 8 is looked up as round
        // 3 of season 9, in that season's folder.
        if (ronda > 100) {
            ronda -= 100;
            ++temporada;
        }
        if (ronda < 1 || (division != 1 && division != 2))
            return {-1, -1};
        auto& t = ligas_[{liga, temporada}];
        if (!t)
            t = std::make_unique<TTemporada>(std::uint16_t(liga), std::uint16_t(temporada),
                                             dat_ + "/T" + DosDigitos(temporada) + "/");
        const TJornada j = division == 1 ? t->JornadaDiv1(std::uint16_t(ronda)) : t->JornadaDiv2(std::uint16_t(ronda));
        for (std::uint16_t i = 0; i < j.NumPartidos(); ++i) {
            const TEncuentro e = j.Encuentro(i);
            // Both names must match byte for byte in code page 1252; a difference in case or
            // accents leaves the result unknown.
            if (e.LocalCp1252() == local && e.VisitanteCp1252() == visitante)
                return {e.GolesLocal(), e.GolesVisitante()};
        }
        return {-1, -1};
    }

private:
    std::string dat_;
    std::map<std::pair<int, int>, std::unique_ptr<TTemporada>> ligas_;
};

char Signo(std::pair<int, int> g)
{
    if (g.first < 0 || g.second < 0)
        return 'n';
    return g.first > g.second ? 'a' : g.first == g.second ? 'b' : 'c';
}

// Three goals or more share the last class: 5 gives '3'.
char ClaseGoles(int g) { return g < 0 ? 'n' : char('0' + std::min(g, 3)); }

} // namespace

std::optional<std::vector<std::uint8_t>> ResultadosSegunLiga(const std::string& carpeta_dat, int temporada,
                                                             bool quiniela)
{
    const std::string ss = DosDigitos(temporada);
    const std::string carpeta = carpeta_dat + "/T" + ss + "/";
    // Quiniela: a leading byte, 14 signs and the two goal classes of match 15. Quinigol: two
    // leading bytes, which stay 'n', and two goal classes for each of six matches.
    const std::size_t ancho = quiniela ? 17 : 14;
    Ligas ligas(carpeta_dat);
    std::vector<std::uint8_t> registros(99 * ancho, 'n');
    int ultima = 0;
    for (int jj = 1; jj <= 99; ++jj) {
        const std::string nombre = (quiniela ? "Qu" : "QuG") + ss + DosDigitos(jj) + ".prq";
        std::vector<std::uint8_t> d;
        if (!ExisteArchivoExacto(carpeta, nombre) || !LeerArchivo(carpeta + nombre, d, 1 << 16))
            continue;
        // A missing or unreadable matchday before a later one keeps its place as a record of 'n'.
        ultima = jj;
        std::uint8_t* r = registros.data() + std::size_t(jj - 1) * ancho;
        if (quiniela) {
            r[0] = 1; // league only
            // A file cut short still gives the rows it holds whole.
            for (int m = 1; m <= 15 && d.size() >= std::size_t(m) * kFilaQuiniela; ++m) {
                const std::uint8_t* f = d.data() + std::size_t(m - 1) * kFilaQuiniela;
                // Read as signed, a round byte of 128 or more turns negative and Goles refuses it.
                const auto g = ligas.Goles(1, temporada, std::int8_t(f[53]), std::int8_t(f[54]), Texto(f + 1, 16),
                                           Texto(f + 17, 16));
                if (m < 15) {
                    r[m] = std::uint8_t(Signo(g));
                } else {
                    r[15] = std::uint8_t(ClaseGoles(g.first));
                    r[16] = std::uint8_t(ClaseGoles(g.second));
                }
            }
        } else {
            for (int m = 1; m <= 6 && d.size() >= std::size_t(m) * kFilaQuiniGol; ++m) {
                const std::uint8_t* f = d.data() + std::size_t(m - 1) * kFilaQuiniGol;
                const auto g = ligas.Goles(f[0], temporada, f[53], std::int8_t(f[54]), Texto(f + 1, 16),
                                           Texto(f + 17, 16));
                // Match 1 fills bytes 2 and 3 of the record, match 6 bytes 12 and 13.
                r[2 * m] = std::uint8_t(ClaseGoles(g.first));
                r[2 * m + 1] = std::uint8_t(ClaseGoles(g.second));
            }
        }
    }
    if (ultima == 0)
        return std::nullopt;
    // The count, the records, and for the Quiniela 17 virtual flags of 0 (no
    // result shown as virtual).
    const std::size_t bytes = std::size_t(ultima) * ancho;
    // With 38 as the last matchday, a Quiniela base takes 1 + 38 x 17 + 17 = 664 bytes and a
    // Quinigol one 1 + 38 x 14 = 533.
    std::vector<std::uint8_t> base(1 + bytes + (quiniela ? 17 : 0), 0);
    base[0] = std::uint8_t(ultima);
    std::copy_n(registros.begin(), bytes, base.begin() + 1);
    return base;
}

} // namespace brovena
