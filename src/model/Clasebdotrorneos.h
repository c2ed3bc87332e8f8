#pragma once
// TBDOTrorneos: the matches league teams played in other competitions during
// one season, read from Dat/T<ss>/OTrorneo<ss>.prq.
#include <cstdint>
#include <string>
#include <vector>

// One match record, byte for byte the 58-byte record of the file.
struct PartidoOTorneo {
    std::uint16_t numero = 0; // users skip records numbered 200 or more
    char local[16] = {};
    char visitante[16] = {};
    char noUsado[20] = {};
    std::uint16_t golesLocal = 0;     // 65535 = not played yet
    std::uint16_t golesVisitante = 0; // read as signed by the users
};
static_assert(sizeof(PartidoOTorneo) == 58, "other-tournament record");

class TBDOTrorneos {
public:
    static constexpr std::size_t kTamanoRegistro = 58;
    static constexpr std::uint16_t kNoJugado = 65535;

    explicit TBDOTrorneos(std::uint16_t temporada);

    static std::string NombreArchivo(std::uint16_t temporada);

    std::uint16_t NumPartidos() const { return std::uint16_t(partidos_.size()); }
    std::uint16_t Temporada() const { return temporada_; }
    // Record i; a blank record for i out of range.
    const PartidoOTorneo& Partido(std::uint16_t i) const;
    std::int16_t Numero(std::uint16_t i) const { return std::int16_t(Partido(i).numero); }
    std::string Local(std::uint16_t i) const;
    std::string Visitante(std::uint16_t i) const;
    std::uint16_t GolesLocal(std::uint16_t i) const { return Partido(i).golesLocal; }
    std::int16_t GolesVisitante(std::uint16_t i) const { return std::int16_t(Partido(i).golesVisitante); }
    // Record i is a played match between a and b, in either order.
    bool Enfrentados(const std::string& a, const std::string& b, std::uint16_t i) const;

private:
    std::vector<PartidoOTorneo> partidos_;
    std::uint16_t temporada_;
};
