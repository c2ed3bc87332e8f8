#pragma once
// The season data one forecast run reads: league seasons, their standings and
// played matches, other tournaments and the referees, from the program
// folder. Without the store every request loads its file again, as each
// factor reads its own copy; with it every file is read, and every full
// standings and match list worked out, once per run, and each request gets
// the same values a fresh load gives.
#include "model/Clasebdarbitros.h"
#include "model/Clasebdotrorneos.h"
#include "model/Clasetemporada.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brovena {

// A played match of a division, names as read.
struct PartidoJugado {
    std::uint16_t jornada;
    std::string local, visitante;
    std::int16_t gl, gv;
};

class FuenteTemporadas {
public:
    explicit FuenteTemporadas(bool guardar = true) : guardar_(guardar) {}

    // A season of a league as loaded, standings not computed (an empty
    // season when the file is missing); the caller may limit and compute it.
    TTemporada Temporada(std::uint16_t liga, std::uint16_t temporada);
    // The same for reading only.
    std::shared_ptr<const TTemporada> Lectura(std::uint16_t liga, std::uint16_t temporada);
    // The season with the standings of division 1 or 2 computed over every
    // round, without per-round entries.
    std::shared_ptr<const TTemporada> Clasificada(std::uint16_t liga, std::uint16_t temporada, int division);
    // The played matches of division 1 or 2, round by round, taking in each
    // round the first half-the-teams slots.
    std::shared_ptr<const std::vector<PartidoJugado>> Partidos(std::uint16_t liga, std::uint16_t temporada,
                                                               int division);
    std::shared_ptr<const TBDOTrorneos> OtrosTorneos(std::uint16_t temporada);
    std::shared_ptr<const TBDArbitros> Arbitros();

    // With the store: the season stands in for its file in every later
    // request (its standings and matches worked out from it), as a season
    // seen before some of its rounds were played.
    void PonerTemporada(std::uint16_t liga, std::uint16_t temporada, TTemporada t);

    bool Guarda() const { return guardar_; }

private:
    static std::uint32_t Clave(std::uint16_t liga, std::uint16_t temporada, int division = 0)
    {
        return (std::uint32_t(division) << 24) | (std::uint32_t(liga & 0xFF) << 16) | temporada;
    }
    // The stored value of the key, made by `hacer` when missing (always made
    // without the store).
    template <class T, class F> std::shared_ptr<const T> Dar(std::map<std::uint32_t, std::shared_ptr<const T>>& m,
                                                           std::uint32_t clave, F hacer);

    bool guardar_;
    std::map<std::uint32_t, std::shared_ptr<const TTemporada>> temporadas_, clasificadas_;
    std::map<std::uint32_t, std::shared_ptr<const std::vector<PartidoJugado>>> partidos_;
    std::map<std::uint32_t, std::shared_ptr<const TBDOTrorneos>> torneos_;
    std::shared_ptr<const TBDArbitros> arbitros_;
};

} // namespace brovena
