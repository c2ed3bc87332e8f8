/*
 * Builds the bytes of a season file in memory, front to back and little-endian, from the teams,
 * referees and results a test states. ArchivoTemporada appends the header and both divisions,
 * taking each matchday from RegistroJornada, and GuardarTemporada puts the result into the test's
 * program folder.
 */
#pragma once
// Season files laid out by hand from the record layout of Temp<league><ss>.prq:
// the header (season, eight zone sizes, points per result, a flag), then two
// division blocks (teams, referees, one 678-byte record per jornada).
#include "support/Entorno.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brovena::prueba {

struct PartidoLiga {
    std::string local, visitante;
    // Goals left out of a braced list become 0, a played 0-0, so an unplayed match needs its -1
    // written out.
    std::int16_t gl, gv; // -1 = not played
    std::string arbitro = {};
};
using JornadaLiga = std::vector<PartidoLiga>;

struct DivisionLiga {
    std::vector<std::string> equipos;
    std::vector<std::string> arbitros;
    std::vector<JornadaLiga> jornadas; // missing ones are written empty
    // Another value is written as the count while the names still come from arbitros, so a test
    // can make the two disagree.
    std::uint16_t arbitrosDeclarados = 0xFFFF; // default: the list's size
    std::vector<std::uint8_t> jugadas;     // stored played flags, by jornada index
};

struct PuntosLiga {
    std::uint16_t victoria = 3, empate = 1, derrota = 0;
};

inline void TextoFijo(std::vector<std::uint8_t>& b, const std::string& s, std::size_t ancho)
{
    // Zeros fill the field and longer text is cut: a 16-character name in a 16-byte field has no
    // terminating zero.
    std::vector<std::uint8_t> campo(ancho, 0);
    std::memcpy(campo.data(), s.data(), std::min(ancho, s.size()));
    b.insert(b.end(), campo.begin(), campo.end());
}

inline void AnadirU16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// A 678-byte jornada record.
inline std::vector<std::uint8_t> RegistroJornada(const JornadaLiga& ps, std::uint8_t jugada = 0)
{
    std::vector<std::uint8_t> r;
    for (std::size_t i = 0; i < 12; ++i) {
        // Twelve slots are laid out whatever ps holds, 12 * 56 = 672 bytes, and the 6 that follow
        // make 678; an unused slot stores its goals as FF FF.
        const PartidoLiga p = i < ps.size() ? ps[i] : PartidoLiga{"", "", -1, -1};
        TextoFijo(r, p.local, 16);
        TextoFijo(r, p.visitante, 16);
        AnadirU16(r, std::uint16_t(p.gl));
        AnadirU16(r, std::uint16_t(p.gv));
        TextoFijo(r, p.arbitro, 20);
    }
    AnadirU16(r, std::uint16_t(std::min<std::size_t>(ps.size(), 12)));
    r.push_back(jugada);
    r.push_back(0);
    r.push_back(0);
    r.push_back(0);
    return r;
}

inline std::vector<std::uint8_t> ArchivoTemporada(std::uint16_t temporada, const DivisionLiga& d1,
                                                  const DivisionLiga& d2,
                                                  std::vector<std::uint16_t> zonas = {4, 2, 0, 3, 2, 4, 0, 4},
                                                  PuntosLiga puntos = {})
{
    std::vector<std::uint8_t> b;
    AnadirU16(b, temporada);
    for (auto z : zonas)
        AnadirU16(b, z);
    AnadirU16(b, puntos.victoria);
    AnadirU16(b, puntos.empate);
    AnadirU16(b, puntos.derrota);
    b.push_back(1);
    for (const DivisionLiga* d : {&d1, &d2}) {
        const std::size_t n = d->equipos.size();
        AnadirU16(b, std::uint16_t(n));
        AnadirU16(b, d->arbitrosDeclarados == 0xFFFF ? std::uint16_t(d->arbitros.size()) : d->arbitrosDeclarados);
        // An empty division ends after its two counts; going on, the unsigned 2 * n - 2 below
        // would wrap to a huge number of jornadas.
        if (n == 0)
            continue;
        for (const auto& e : d->equipos)
            TextoFijo(b, e, 16);
        for (const auto& a : d->arbitros)
            TextoFijo(b, a, 20);
        // Home and away against every rival, one team resting when n is odd: 20 teams give 38
        // jornadas, 5 give 10.
        const std::size_t jornadas = n % 2 ? 2 * n : 2 * n - 2;
        for (std::size_t j = 0; j < jornadas; ++j) {
            auto r = RegistroJornada(j < d->jornadas.size() ? d->jornadas[j] : JornadaLiga{},
                                     j < d->jugadas.size() ? d->jugadas[j] : 0);
            b.insert(b.end(), r.begin(), r.end());
        }
    }
    return b;
}

// Writes the season file of a league where TTemporada looks for it.
inline void GuardarTemporada(const EntornoTemporal& entorno, std::uint16_t liga, std::uint16_t temporada,
                             const std::vector<std::uint8_t>& datos)
{
    // Season 5 of league 1 goes to Dat\T05\Temp105.prq.
    const std::string ss = (temporada < 10 ? "0" : "") + std::to_string(temporada);
    entorno.Escribir("Dat\\T" + ss + "\\Temp" + std::to_string(liga) + ss + ".prq", datos);
}

} // namespace brovena::prueba
