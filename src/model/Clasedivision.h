#pragma once
// TDivision: one division of one league season: its teams, referees and
// jornadas, the points per result and the standings computation.
#include "model/Clasejornada.h"
#include "model/Clasequipo.h"

#include <cstdint>
#include <string>
#include <vector>

class TDivision {
public:
    static constexpr std::uint16_t kMaxEquipos = 24;

    TDivision() = default;

    // Set-up, in the order the season loader calls it. Team counts above 24
    // are cut to 24.
    void PonerNumEquipos(std::uint16_t n);
    void PonerPuntosVictoria(std::uint16_t p) { puntosVictoria_ = p; }
    void PonerPuntosEmpate(std::uint16_t p) { puntosEmpate_ = p; }
    void PonerPuntosDerrota(std::uint16_t p) { puntosDerrota_ = p; }
    void PonerIndicador(std::uint8_t v) { indicador_ = v; }
    void PonerEquipos(const std::vector<std::string>& nombres);
    void PonerArbitros(const std::vector<std::string>& nombres);
    // Slot j (1..jornada count) takes the jornada; other slots are ignored.
    void PonerJornada(std::uint16_t j, const TJornada& jornada);

    // The standings from the stored results. With porJornada the teams are
    // sorted after every jornada and, once a jornada has results, every team,
    // resting or not, gets its position recorded in that jornada's entry.
    void CalcularClasificacion(bool porJornada);
    // Selection sort by points, descending, with no further tie-break.
    void OrdenarClasificacion();
    // Limits the jornadas taken to 1..n (n at most the count the teams give).
    void PonerUltimaJornada(std::uint16_t n);
    void CalcularNumJornadas();

    bool ExisteEquipo(const std::string& nombre) const;
    // Copy of team i in the current order; a default team when i is out of range.
    TEquipo Equipo(std::uint16_t i) const;
    TEquipo EquipoPorNombre(const std::string& nombre) const;
    std::vector<std::string> ListaEquipos() const;
    std::uint16_t NumEquipos() const { return numEquipos_; }
    bool Definida() const { return definida_; }
    const std::vector<std::string>& Arbitros() const { return arbitros_; }
    // Copy of slot j (0..jornada count); a default jornada outside that range.
    TJornada Jornada(std::uint16_t j) const;
    std::uint16_t NumJornadas() const { return numJornadas_; }
    std::uint16_t UltimaJornadaJugada() const;
    bool HayPartidos() const { return contadorPartidos_ != 0; }

    std::uint16_t PuntosVictoria() const { return puntosVictoria_; }
    std::uint16_t PuntosEmpate() const { return puntosEmpate_; }
    std::uint16_t PuntosDerrota() const { return puntosDerrota_; }
    std::uint8_t Indicador() const { return indicador_; }
    // Points of a team under this division's points per result.
    std::uint16_t Puntos(const TEquipo& e) const;

private:
    std::vector<TEquipo> equipos_;
    std::vector<std::string> arbitros_;
    std::uint16_t numEquipos_ = 0;
    bool definida_ = false;
    std::vector<TJornada> jornadas_;
    std::uint16_t numJornadas_ = 0;
    std::uint16_t jornadasEquipos_ = 0; // the count the teams give
    std::uint16_t contadorPartidos_ = 0;
    std::uint16_t puntosVictoria_ = 0;
    std::uint16_t puntosEmpate_ = 0;
    std::uint16_t puntosDerrota_ = 0;
    std::uint8_t indicador_ = 1;
};
