#pragma once
// TEncuentro: one league match. Its bytes are the 56-byte match slot of the
// jornada record of the season file, so the field order and widths are fixed.
#include <cstdint>
#include <string>
#include <string_view>

class TEncuentro {
public:
    static constexpr std::size_t kAnchoEquipo = 16;
    static constexpr std::size_t kAnchoArbitro = 20;

    // Both names and the referee empty, both goal counts -1 (no result yet).
    TEncuentro();
    TEncuentro(const TEncuentro&) = default;
    TEncuentro& operator=(const TEncuentro&) = default;

    std::string Local() const;
    std::string Visitante() const;
    // The names as stored (CP1252, up to the first NUL): a name is looked
    // for match after match without converting each.
    std::string_view LocalCp1252() const;
    std::string_view VisitanteCp1252() const;
    std::int16_t GolesLocal() const { return golesLocal_; }
    std::int16_t GolesVisitante() const { return golesVisitante_; }
    std::string Arbitro() const;

    // Forces the NUL at the end of every text field, so a field stored without
    // one reads as its first width - 1 characters.
    void Terminar();

private:
    char local_[kAnchoEquipo];
    char visitante_[kAnchoEquipo];
    std::int16_t golesLocal_;
    std::int16_t golesVisitante_;
    char arbitro_[kAnchoArbitro];
};

static_assert(sizeof(TEncuentro) == 56, "match slot of the jornada record");
