#pragma once
// TEquipo: one team's line of the standings of a division: eighteen counters
// (total, at home, away) and a history of 50 per-jornada entries.
#include <array>
#include <cstdint>
#include <string>

struct HistorialJornada {
    std::uint8_t casa = 0;     // 1 = a home match
    std::uint8_t ganado = 0;   // 1 = won
    std::uint8_t empatado = 0; // 1 = drawn
    std::uint8_t perdido = 0;  // 1 = lost
    std::uint16_t posicion = 0; // position in the standings after the jornada; 0 = none
};

class TEquipo {
public:
    static constexpr std::size_t kAnchoNombre = 16;
    static constexpr std::uint16_t kEntradasHistorial = 50;
    using Historiales = std::array<HistorialJornada, kEntradasHistorial>;

    TEquipo();

    // Counters, current jornada and the whole history to 0; the name stays.
    void Reiniciar();
    // At most 15 characters are kept.
    void PonerNombre(const std::string& nombre);
    // The history entry the next result and position go to. An index of 50 or
    // more has no entry: results still count, but no entry is written.
    void PonerJornada(std::uint16_t j) { jornada_ = j; }
    // Side 1 = at home, 2 = away; any other side changes only the totals.
    void SumarVictoria(std::uint16_t lado);
    void SumarDerrota(std::uint16_t lado);
    void SumarEmpate(std::uint16_t lado);
    void SumarGolesFavor(std::int16_t lado, std::uint16_t goles);
    void SumarGolesContra(std::int16_t lado, std::uint16_t goles);
    void PonerPosicion(std::uint16_t posicion);

    std::string Nombre() const { return nombre_; }
    // Whether the team is the one of that name (without a copy of its own).
    bool Llamado(const std::string& nombre) const { return nombre_ == nombre; }
    std::uint16_t Jugados() const { return jugados_; }
    std::uint16_t Ganados() const { return ganados_; }
    std::uint16_t Perdidos() const { return perdidos_; }
    std::uint16_t Empatados() const { return empatados_; }
    std::uint16_t GolesFavor() const { return golesFavor_; }
    std::uint16_t GolesContra() const { return golesContra_; }
    std::uint16_t JugadosCasa() const { return casa_.jugados; }
    std::uint16_t GanadosCasa() const { return casa_.ganados; }
    std::uint16_t PerdidosCasa() const { return casa_.perdidos; }
    std::uint16_t EmpatadosCasa() const { return casa_.empatados; }
    std::uint16_t GolesFavorCasa() const { return casa_.favor; }
    std::uint16_t GolesContraCasa() const { return casa_.contra; }
    std::uint16_t JugadosFuera() const { return fuera_.jugados; }
    std::uint16_t GanadosFuera() const { return fuera_.ganados; }
    std::uint16_t PerdidosFuera() const { return fuera_.perdidos; }
    std::uint16_t EmpatadosFuera() const { return fuera_.empatados; }
    std::uint16_t GolesFavorFuera() const { return fuera_.favor; }
    std::uint16_t GolesContraFuera() const { return fuera_.contra; }
    // The jornada whose history entry the next result and position go to.
    std::uint16_t JornadaActual() const { return jornada_; }
    // Entries 0..49, indexed by jornada number.
    const Historiales& Historial() const { return historial_; }

private:
    struct Lado {
        std::uint16_t jugados = 0, ganados = 0, perdidos = 0, empatados = 0, favor = 0, contra = 0;
    };
    HistorialJornada* Entrada();
    Lado* DeLado(int lado);
    // One result: played and the given counters + 1, the entry's result byte set.
    void Sumar(std::uint16_t lado, std::uint16_t TEquipo::*total, std::uint16_t Lado::*delLado,
               std::uint8_t HistorialJornada::*marca);

    std::string nombre_;
    std::uint16_t jugados_ = 0, ganados_ = 0, perdidos_ = 0, empatados_ = 0, golesFavor_ = 0, golesContra_ = 0;
    Lado casa_, fuera_;
    std::uint16_t jornada_ = 0;
    Historiales historial_{};
};
