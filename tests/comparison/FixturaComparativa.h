#pragma once
// Hand-laid data files for the comparison tests: the team database, the
// referee database, other-competition files and the weights record, byte for
// byte in their record layouts, and small seasons.
#include "support/FixturaTemporada.h"

#include "model/Clasebdequipos.h"
#include "model/Clasebdotrorneos.h"
#include "model/Clasequiniela.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace brovena::prueba {

struct ClubFix {
    std::string nombre;
    std::uint8_t liga = 0;
    std::map<int, int> divisiones; // season -> 1 or 2
    std::map<int, std::uint16_t> torneos; // season -> other-competition matches
};

inline void GuardarEquipos(const EntornoTemporal& entorno, const std::vector<ClubFix>& clubes)
{
    std::vector<std::uint8_t> b;
    for (const ClubFix& c : clubes) {
        RegistroEquipo r;
        r.codigo = c.liga;
        r.PonerNombre(c.nombre);
        for (auto [s, d] : c.divisiones)
            (d == 1 ? r.temporadas[s].primera : r.temporadas[s].segunda) = 1;
        for (auto [s, n] : c.torneos)
            r.temporadas[s].cuenta = n;
        const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
        b.insert(b.end(), p, p + sizeof r);
    }
    entorno.Escribir("Dat\\BDEquipos.prq", b);
}

struct ArbitroFix {
    std::string nombre;
    std::uint16_t partidos = 0, locales = 0, empates = 0, visitantes = 0;
    // team, wins, draws, losses under this referee
    std::vector<std::tuple<std::string, int, int, int>> equipos;
};

inline void GuardarArbitros(const EntornoTemporal& entorno, const std::vector<ArbitroFix>& arbitros)
{
    std::vector<std::uint8_t> b;
    for (const ArbitroFix& a : arbitros) {
        std::vector<std::uint8_t> r;
        TextoFijo(r, HaciaCp1252(a.nombre), 20);
        for (std::uint16_t v : {std::uint16_t(0), a.partidos, a.locales, a.empates, a.visitantes,
                                std::uint16_t(a.equipos.size())})
            AnadirU16(r, v);
        r.resize(r.size() + 25, 0); // entry 0 is not used
        for (const auto& [n, g, e, p] : a.equipos) {
            TextoFijo(r, HaciaCp1252(n), 16);
            r.push_back(std::uint8_t(g));
            r.push_back(std::uint8_t(e));
            r.push_back(std::uint8_t(p));
            r.resize(r.size() + 6, 0);
        }
        r.resize(2532, 0);
        b.insert(b.end(), r.begin(), r.end());
    }
    entorno.Escribir("Dat\\BDArbitros.prq", b);
}

struct PartidoOT {
    std::uint16_t numero;
    std::string local, visitante;
    std::int16_t gl, gv; // -1 = not played
};

inline void GuardarTorneos(const EntornoTemporal& entorno, int temporada, const std::vector<PartidoOT>& partidos)
{
    std::vector<std::uint8_t> b;
    for (const PartidoOT& p : partidos) {
        AnadirU16(b, p.numero);
        TextoFijo(b, HaciaCp1252(p.local), 16);
        TextoFijo(b, HaciaCp1252(p.visitante), 16);
        b.resize(b.size() + 20, 0);
        AnadirU16(b, std::uint16_t(p.gl));
        AnadirU16(b, std::uint16_t(p.gv));
    }
    entorno.Escribir("Dat\\T" + DosDigitos(temporada) + "\\" + TBDOTrorneos::NombreArchivo(std::uint16_t(temporada)),
                     b);
}

inline void GuardarPesos(const EntornoTemporal& entorno, const std::vector<std::uint8_t>& bytes)
{
    entorno.Escribir("Dat\\PrcntFat.prq", bytes);
}

// The twelve weight bytes in record order: the six factors, other
// competitions, seasons, streak matches, duels, referee split.
inline std::vector<std::uint8_t> Pesos(int clas, int campo, int racha, int hist, int arb, int obj, int temporadas,
                                       int encuentros, int duelos, int general = 50, int particular = 50)
{
    return {std::uint8_t(clas), std::uint8_t(campo), std::uint8_t(racha), std::uint8_t(hist), std::uint8_t(arb),
            std::uint8_t(obj), 0, std::uint8_t(temporadas), std::uint8_t(encuentros), std::uint8_t(duelos),
            std::uint8_t(general), std::uint8_t(particular)};
}

// A played jornada (stored played flag set) and helpers to lay a division.
inline DivisionLiga Division(std::vector<std::string> equipos, std::vector<JornadaLiga> jornadas)
{
    DivisionLiga d;
    d.equipos = std::move(equipos);
    d.jornadas = std::move(jornadas);
    for (const JornadaLiga& j : d.jornadas) {
        bool jugada = false;
        for (const PartidoLiga& p : j)
            jugada = jugada || p.gl >= 0;
        d.jugadas.push_back(jugada ? 1 : 0);
    }
    return d;
}

} // namespace brovena::prueba

namespace brovena::prueba {

// Four teams, a double round robin in six matchdays:
// J1 0-1 2-3, J2 0-2 3-1, J3 0-3 1-2, J4 1-0 3-2, J5 2-0 1-3, J6 3-0 2-1.
// resultados: "g-h" per match in that order; "" or missing = not played.
inline DivisionLiga Liga4(const std::vector<std::string>& e, const std::vector<std::string>& resultados)
{
    static const int kCalendario[6][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {3, 1}}, {{0, 3}, {1, 2}},
                                             {{1, 0}, {3, 2}}, {{2, 0}, {1, 3}}, {{3, 0}, {2, 1}}};
    std::vector<JornadaLiga> jornadas;
    for (int j = 0; j < 6; ++j) {
        JornadaLiga jornada;
        for (int m = 0; m < 2; ++m) {
            const std::size_t k = std::size_t(2 * j + m);
            std::int16_t gl = -1, gv = -1;
            if (k < resultados.size() && !resultados[k].empty()) {
                const auto guion = resultados[k].find('-');
                gl = std::int16_t(std::stoi(resultados[k].substr(0, guion)));
                gv = std::int16_t(std::stoi(resultados[k].substr(guion + 1)));
            }
            jornada.push_back({e[std::size_t(kCalendario[j][m][0])], e[std::size_t(kCalendario[j][m][1])], gl, gv});
        }
        jornadas.push_back(jornada);
    }
    return Division(e, jornadas);
}

// A match row of the Quiniela editor naming the two clubs and the referee.
inline PartidoQuiniela FilaQuiniela(int numero, const std::string& local, const std::string& visitante,
                                    const std::string& arbitro = "")
{
    PartidoQuiniela p{};
    p.Numero = std::uint8_t(numero);
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Local), sizeof p.Local, local);
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Visitante), sizeof p.Visitante, visitante);
    EscribirCampoTexto(reinterpret_cast<unsigned char*>(p.Arbitro), sizeof p.Arbitro, arbitro);
    p.Division = 1;
    return p;
}

// Four clubs of league 1, first division, in three seasons.
inline const std::vector<std::string> kCuatroClubes = {"ALBA", "BRIO", "CIMA", "DUNA"};

// Seasons 23 and 24 complete, the current one (25) up to matchday 4.
inline void TresTemporadas(const EntornoTemporal& entorno)
{
    GuardarTemporada(entorno, 1, 25,
                     ArchivoTemporada(25,
                                      Liga4(kCuatroClubes, {"2-1", "0-0", "1-1", "0-3", "0-2", "5-4", "1-3", "1-0"}),
                                      DivisionLiga{}));
    GuardarTemporada(entorno, 1, 24,
                     ArchivoTemporada(24,
                                      Liga4(kCuatroClubes, {"0-0", "1-0", "2-0", "1-1", "1-0", "2-2", "2-0", "0-1",
                                                       "1-2", "3-0", "0-0", "0-1"}),
                                      DivisionLiga{}));
    GuardarTemporada(entorno, 1, 23,
                     ArchivoTemporada(23,
                                      Liga4(kCuatroClubes, {"1-0", "2-2", "3-3", "0-1", "1-2", "1-1", "0-1", "2-0",
                                                       "0-0", "1-0", "4-1", "0-2"}),
                                      DivisionLiga{}));
}

// The four clubs of the league, in every season; torneos: the
// other-competition counts of ALBA and BRIO.
inline std::vector<ClubFix> CuatroClubes(std::map<int, std::uint16_t> torneos = {})
{
    std::vector<ClubFix> c;
    for (const std::string& n : kCuatroClubes)
        c.push_back({n, 1, {{23, 1}, {24, 1}, {25, 1}}, n == "BRIO" || n == "ALBA" ? torneos : std::map<int, std::uint16_t>{}});
    return c;
}

} // namespace brovena::prueba
