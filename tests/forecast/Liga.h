#pragma once
// Hand-laid league data for the forecast tests: season files, the team,
// referee and other-tournament databases and weights records, written into
// the test's program folder in the layouts of the data files.
#include "forecast/PesoFactores.h"
#include "support/Entorno.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brovena::prueba {

struct Resultado {
    std::string local, visitante;
    int gl = -1, gv = -1; // -1: not played
};
using Ronda = std::vector<Resultado>;

struct DivisionPrueba {
    std::vector<std::string> equipos;
    std::vector<Ronda> rondas; // round 1 first; missing rounds are empty
};

struct TemporadaPrueba {
    int liga = 1, temporada = 10;
    std::vector<std::uint16_t> zonas = {0, 0, 0, 0, 0, 0, 0, 0}; // Z1..Z4 of division 1, then of division 2
    std::uint16_t victoria = 3, empate = 1, derrota = 0;
    DivisionPrueba d1, d2;
};

namespace detalle {
inline void Texto(std::vector<std::uint8_t>& b, const std::string& s, std::size_t ancho)
{
    std::vector<std::uint8_t> campo(ancho, 0);
    std::memcpy(campo.data(), s.data(), std::min(ancho - 1, s.size()));
    b.insert(b.end(), campo.begin(), campo.end());
}
inline void U16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
} // namespace detalle

// Dat/T<ss>/Temp<l><ss>.prq; a round's played flag is set when it has a result.
inline void EscribirTemporada(const EntornoTemporal& entorno, const TemporadaPrueba& t)
{
    using namespace detalle;
    std::vector<std::uint8_t> b;
    U16(b, std::uint16_t(t.temporada));
    for (auto z : t.zonas)
        U16(b, z);
    U16(b, t.victoria);
    U16(b, t.empate);
    U16(b, t.derrota);
    b.push_back(1);
    for (const DivisionPrueba* d : {&t.d1, &t.d2}) {
        const std::size_t n = d->equipos.size();
        U16(b, std::uint16_t(n));
        U16(b, 0);
        if (n == 0)
            continue;
        for (const auto& e : d->equipos)
            Texto(b, e, 16);
        const std::size_t jornadas = n % 2 ? 2 * n : 2 * n - 2;
        for (std::size_t j = 0; j < jornadas; ++j) {
            const Ronda vacia;
            const Ronda& r = j < d->rondas.size() ? d->rondas[j] : vacia;
            bool jugada = false;
            for (std::size_t i = 0; i < 12; ++i) {
                const Resultado p = i < r.size() ? r[i] : Resultado{};
                Texto(b, p.local, 16);
                Texto(b, p.visitante, 16);
                U16(b, std::uint16_t(std::int16_t(p.gl)));
                U16(b, std::uint16_t(std::int16_t(p.gv)));
                Texto(b, "", 20);
                jugada = jugada || (i < r.size() && p.gl >= 0);
            }
            U16(b, std::uint16_t(r.size()));
            b.push_back(jugada ? 1 : 0);
            b.push_back(0);
            b.push_back(0);
            b.push_back(0);
        }
    }
    const std::string ss = (t.temporada < 10 ? "0" : "") + std::to_string(t.temporada);
    entorno.Escribir("Dat/T" + ss + "/Temp" + std::to_string(t.liga) + ss + ".prq", b);
}

// The double round robin of 2n teams (circle method): round r of the first
// half and, in the second half, the same pairings with home and away
// exchanged. resultado(round, home, away) gives the goals, {-1, -1} unplayed.
template <class F> std::vector<Ronda> Calendario(const std::vector<std::string>& equipos, F resultado)
{
    const std::size_t n = equipos.size();
    std::vector<std::size_t> idx(n);
    for (std::size_t i = 0; i < n; ++i)
        idx[i] = i;
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> ida;
    for (std::size_t r = 0; r + 1 < n; ++r) {
        std::vector<std::pair<std::size_t, std::size_t>> ps;
        for (std::size_t i = 0; i < n / 2; ++i)
            ps.push_back(r % 2 ? std::make_pair(idx[n - 1 - i], idx[i]) : std::make_pair(idx[i], idx[n - 1 - i]));
        ida.push_back(ps);
        // Rotate all but the first.
        std::size_t ultimo = idx[n - 1];
        for (std::size_t i = n - 1; i > 1; --i)
            idx[i] = idx[i - 1];
        idx[1] = ultimo;
    }
    std::vector<Ronda> rondas;
    int numero = 0;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const auto& ps : ida) {
            ++numero;
            Ronda r;
            for (auto [a, b] : ps) {
                const std::string& l = equipos[vuelta ? b : a];
                const std::string& v = equipos[vuelta ? a : b];
                const std::pair<int, int> g = resultado(numero, l, v);
                r.push_back({l, v, g.first, g.second});
            }
            rondas.push_back(r);
        }
    return rondas;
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
