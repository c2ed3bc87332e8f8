#pragma once
// The factors of one match of the own forecast. Each scores the home and the
// away team on a 0..100 scale (or gives fixed fallback values) and takes from
// the match's confidence the part of its weight the stored data cannot
// support. The standings context of the match comes first; the factors then
// run in the order Clasificacion, Racha, Campo, Historial (with the score
// grids, counted whatever the weights), Arbitros, Objetivos.
#include "forecast/PesoFactores.h"
#include "model/Clasequipo.h"
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TBDEquipos;
class TQuiniela;
class TQuiniGol;

namespace brovena {
class FuenteTemporadas;

// Index of each factor: the order of the weights in the record.
enum FactorPronostico : int {
    kClasificacion = 0,
    kCampo = 1,
    kRacha = 2,
    kHistorial = 3,
    kArbitros = 4,
    kObjetivos = 5,
    kNumFactores = 6,
};

// What the forecast takes of a matchday row.
struct EntradaPartido {
    std::string Local, Visitante, Arbitro;
    int Division = 0; // 1 or 2; 0 = not a league match; other values: neither
    int Ronda = 0;    // 0 none; up to 100 this season; above 100 round - 100 of the next season
    bool OtraLocal = false, OtraVisitante = false; // played other competitions

    static EntradaPartido DeQuiniela(const TQuiniela& q, int partido);
    static EntradaPartido DeQuiniGol(const TQuiniGol& q, int partido);
};

// The working values of one match.
struct ContextoPartido {
    float Confianza = 100.0f;
    std::array<float, kNumFactores> ValorLocal{}, ValorVisitante{};
    int LigaLocal = 0, LigaVisitante = 0; // league codes; 0 = unknown team
    std::uint16_t TemporadaDatos = 0;
    bool SinObjetivos = false; // the next season has no round played: Objetivos weighs 0
    std::uint16_t PuntosVictoria = 0, PuntosEmpate = 0; // only when both leagues are one
    std::uint16_t PosicionLocal = 0, PosicionVisitante = 0; // 1-based; 0 = not found
    bool LocalDiv1 = false, LocalDiv2 = false, VisitanteDiv1 = false, VisitanteDiv2 = false;
    std::uint16_t Ronda = 0; // the standings round R
    std::array<std::uint16_t, 3> JornadasDiv{}, EquiposDiv{}; // by division 1, 2
    // Last played round of each team's division, set only for a round code 0.
    std::uint16_t UltimaLocal = 0, UltimaVisitante = 0;
    // The round each team's standings were limited to.
    std::uint16_t LimiteLocal = 0, LimiteVisitante = 0;
    TEquipo EquipoLocal, EquipoVisitante;
};

// League codes, data season and standings context of a match of season
// `temporada`.
ContextoPartido PrepararPartido(const EntradaPartido& e, std::uint16_t temporada, const TBDEquipos& equipos,
                                FuenteTemporadas& fuente);

void FactorClasificacion(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f);
void FactorRacha(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f);
void FactorCampo(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, const TBDEquipos& equipos,
                 FuenteTemporadas& f);
// The score grids of the match (added to `fila`) and, when its weight is not
// 0, the factor Historial, over the stored seasons (ascending on the scale
// where a year below 90 counts as 100 + year).
void FactorHistorial(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c,
                     const std::vector<std::uint16_t>& temporadas, const TBDEquipos& equipos, FuenteTemporadas& f,
                     FilaResultados& fila);
void FactorArbitros(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f);
void FactorObjetivos(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f);

// A season on the scale of the season list: a year below 90 counts as 100 + year.
inline int EscalaTemporada(int s) { return s < 90 ? s + 100 : s; }

} // namespace brovena
