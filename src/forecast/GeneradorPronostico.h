#pragma once
// GeneradorPronostico: the own forecast of one matchday, the engine of the
// generator window. For each match it reads the factor weights, scores both
// teams on the six factors, subtracts the other-competitions penalty and keeps
// the difference of the two scores as the match factor; along the way it adds
// the final scores of both teams and of their meetings in every stored season
// to the score grids. At the end the factors become the 1/X/2 percentages and
// the goal-class picks (the Pleno al 15, or the six Quinigol matches).
//
// It writes only into the tables it is given: rows 1..15 of the percentages
// (the Quinigol's go to a table of its own), the confidence of each Quiniela
// match, the grids (which only grow) and the goal-class picks.
#include "forecast/FactoresPartido.h"
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TQuiniela;
class TQuiniGol;

namespace brovena {

// The two-digit numbers of the stored seasons: every Dat/T<digits> folder of a
// season 0 to 99 holding a file whose name begins with "Temp", in folder order.
std::vector<int> CarpetasTemporadas();

class GeneradorPronostico {
public:
    struct Tablas {
        FilaPronostico* Propio = nullptr;            // 16 rows (Quiniela) or 7 (Quinigol); null: the generator's own
        brovena::PronosticoGoles* Pleno = nullptr;            // Quiniela
        TablaResultadosPartidos* Resultados = nullptr;
        float* Confianza = nullptr;                  // 17 entries, by match number (Quiniela)
        std::array<brovena::PronosticoGoles, 7>* QuiniGol = nullptr; // rows 1..6 (Quinigol)
    };

    GeneradorPronostico(bool quiniela, std::uint16_t temporada, std::uint16_t jornada, const Tablas& tablas);

    bool EsQuiniela() const { return quiniela_; }
    int Primero() const { return 1; }
    int Ultimo() const { return quiniela_ ? 15 : 6; }
    std::uint16_t Temporada() const { return temporada_; }
    std::uint16_t Jornada() const { return jornada_; }

    // Seasons read once per run (the default) or loaded again by every step
    // that needs them; both give the same tables.
    bool GuardarTemporadas = true;
    // Called after every match (its number): the window's progress.
    std::function<void(int)> PartidoHecho;
    // Asked after every match: true ends the run there, its percentages and
    // goal classes not worked out.
    std::function<bool()> Detenido;

    // The stored seasons (CarpetasTemporadas) as ss + 100 below 90,
    // ascending; 65535 beyond them. Returns the number found minus 1.
    std::int16_t TemporadasConTemp();
    const std::array<std::uint16_t, 100>& Temporadas() const { return temporadas_; }

    // The whole run over the matchday's rows (entry k = match k; entries
    // beyond the vector are empty matches).
    void GenerarPorcentajes(const std::vector<EntradaPartido>& partidos);
    void GenerarPorcentajes(const TQuiniela& quiniela);
    void GenerarPorcentajes(const TQuiniGol& quinigol);

    // A team's score: its six factor values weighed by the record, less the
    // other-competitions penalty, kept within 0..100.
    static float Puntuacion(const std::array<float, kNumFactores>& valores, const PesoFactores& p,
                            float penalizacion);

    // The percentages of every match from its factor, then the goal classes.
    void FactorAPorcentajes();
    void PronosticoGoles();
    static int Redondear(float x);

    // Per match number the factor of the last run.
    std::array<float, 16> FactorPartido{};
    // The percentage rows: the given table, or the generator's own.
    FilaPronostico* Propio() { return propio_; }

private:
    bool quiniela_;
    std::uint16_t temporada_, jornada_;
    Tablas tablas_;
    std::array<FilaPronostico, 16> propioPropio_{};
    FilaPronostico* propio_;
    std::array<std::uint16_t, 100> temporadas_{};
    int numTemporadas_ = 0;
};

} // namespace brovena
