#pragma once
// Hand-laid league data for the forecast tests: season files, the team,
// referee and other-tournament databases and weights records, written into
// the test's program folder in the layouts of the data files.
#include "forecast/PesoFactores.h"
#include "support/Entorno.h"
#include "league/FixturaLiga.h"
#include "support/FixturaTemporada.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brovena::prueba {

// A division as the tests lay it out: its teams and its rounds, round 1
// first (missing rounds are written empty).
using Ronda = JornadaLiga;
struct DivisionPrueba {
    std::vector<std::string> equipos;
    std::vector<Ronda> rondas;
};

struct TemporadaPrueba {
    int liga = 1, temporada = 10;
    std::vector<std::uint16_t> zonas = {0, 0, 0, 0, 0, 0, 0, 0}; // Z1..Z4 of division 1, then of division 2
    PuntosLiga puntos;
    DivisionPrueba d1, d2;
};

// Dat/T<ss>/Temp<l><ss>.prq; a round's played flag is set when it has a result.
inline void EscribirTemporada(const EntornoTemporal& entorno, const TemporadaPrueba& t)
{
    auto division = [](const DivisionPrueba& d) {
        DivisionLiga r;
        r.equipos = d.equipos;
        r.jornadas = d.rondas;
        for (const Ronda& ronda : d.rondas)
            r.jugadas.push_back(std::any_of(ronda.begin(), ronda.end(), [](const PartidoLiga& p) { return p.gl >= 0; }));
        return r;
    };
    GuardarTemporada(entorno, std::uint16_t(t.liga), std::uint16_t(t.temporada),
                     ArchivoTemporada(std::uint16_t(t.temporada), division(t.d1), division(t.d2), t.zonas, t.puntos));
}

// The double round robin of the teams (the pairings of the league tests'
// Liguilla), the goals given by resultado(round, home, away), {-1, -1} for
// not played.
template <class F> std::vector<Ronda> Calendario(const std::vector<std::string>& equipos, F resultado)
{
    DivisionLiga d = Liguilla(int(equipos.size()), 0, "#");
    for (std::size_t j = 0; j < d.jornadas.size(); ++j)
        for (PartidoLiga& p : d.jornadas[j]) {
            p.local = equipos[std::size_t(std::stoi(p.local.substr(1)) - 1)];
            p.visitante = equipos[std::size_t(std::stoi(p.visitante.substr(1)) - 1)];
            p.arbitro.clear();
            const std::pair<int, int> g = resultado(int(j + 1), p.local, p.visitante);
            p.gl = std::int16_t(g.first);
            p.gv = std::int16_t(g.second);
        }
    return d.jornadas;
}

struct EquipoPrueba {
    int liga;
    std::string nombre;
    struct Temporada {
        int s;
        std::uint8_t primera, segunda;
        std::uint16_t cuenta;
    };
    std::vector<Temporada> temporadas;
};

// Dat/BDEquipos.prq: 418-byte records.
inline void EscribirEquipos(const EntornoTemporal& entorno, const std::vector<EquipoPrueba>& equipos)
{
    std::vector<std::uint8_t> b;
    for (const auto& e : equipos) {
        std::vector<std::uint8_t> r(418, 0);
        r[0] = std::uint8_t(e.liga);
        std::memcpy(&r[1], e.nombre.data(), std::min<std::size_t>(16, e.nombre.size()));
        for (const auto& t : e.temporadas) {
            r[18 + 4 * std::size_t(t.s)] = t.primera;
            r[19 + 4 * std::size_t(t.s)] = t.segunda;
            PonerU16(r, 20 + 4 * std::size_t(t.s), t.cuenta);
        }
        b.insert(b.end(), r.begin(), r.end());
    }
    entorno.Escribir("Dat/BDEquipos.prq", b);
}

struct ArbitroPrueba {
    std::string nombre;
    std::uint16_t partidos, locales, empates, visitantes;
    struct Equipo {
        std::string nombre;
        std::int8_t v, e, d;
    };
    std::vector<Equipo> equipos;
};

// Dat/BDArbitros.prq: 2532-byte records (team entry i at 32 + 25 i, from 1).
inline void EscribirArbitros(const EntornoTemporal& entorno, const std::vector<ArbitroPrueba>& arbitros)
{
    std::vector<std::uint8_t> b;
    for (const auto& a : arbitros) {
        std::vector<std::uint8_t> r(2532, 0);
        std::memcpy(&r[0], a.nombre.data(), std::min<std::size_t>(19, a.nombre.size()));
        PonerU16(r, 22, a.partidos);
        PonerU16(r, 24, a.locales);
        PonerU16(r, 26, a.empates);
        PonerU16(r, 28, a.visitantes);
        PonerU16(r, 30, std::uint16_t(a.equipos.size()));
        for (std::size_t i = 0; i < a.equipos.size(); ++i) {
            const std::size_t p = 32 + 25 * (i + 1);
            std::memcpy(&r[p], a.equipos[i].nombre.data(), std::min<std::size_t>(15, a.equipos[i].nombre.size()));
            r[p + 16] = std::uint8_t(a.equipos[i].v);
            r[p + 17] = std::uint8_t(a.equipos[i].e);
            r[p + 18] = std::uint8_t(a.equipos[i].d);
        }
        b.insert(b.end(), r.begin(), r.end());
    }
    entorno.Escribir("Dat/BDArbitros.prq", b);
}

struct PartidoTorneo {
    std::uint16_t numero;
    std::string local, visitante;
    std::uint16_t gl, gv; // 65535: not played
};

// Dat/T<ss>/OTrorneo<ss>.prq: 58-byte records.
inline void EscribirOtrosTorneos(const EntornoTemporal& entorno, int temporada,
                                 const std::vector<PartidoTorneo>& partidos)
{
    std::vector<std::uint8_t> b;
    for (const auto& p : partidos) {
        std::vector<std::uint8_t> r(58, 0);
        PonerU16(r, 0, p.numero);
        std::memcpy(&r[2], p.local.data(), std::min<std::size_t>(15, p.local.size()));
        std::memcpy(&r[18], p.visitante.data(), std::min<std::size_t>(15, p.visitante.size()));
        PonerU16(r, 54, p.gl);
        PonerU16(r, 56, p.gv);
        b.insert(b.end(), r.begin(), r.end());
    }
    const std::string ss = (temporada < 10 ? "0" : "") + std::to_string(temporada);
    entorno.Escribir("Dat/T" + ss + "/OTrorneo" + ss + ".prq", b);
}

// A weights record with the six weights in order and the options given.
inline PesoFactores Pesos(std::array<std::uint8_t, 6> pesos, std::uint8_t otras = 0)
{
    PesoFactores p;
    for (std::size_t i = 0; i < 6; ++i)
        p.Byte(i) = pesos[i];
    p.PesoOtrasCompeticiones = otras;
    return p;
}

} // namespace brovena::prueba
