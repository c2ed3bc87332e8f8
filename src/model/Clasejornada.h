#pragma once
// TJornada: one matchday of a division, up to twelve matches and three flags.
// Its bytes are the 678-byte jornada record of the season file.
#include "model/Clasencuentro.h"

#include <cstdint>
#include <vector>

class TJornada {
public:
    static constexpr std::uint16_t kMaxPartidos = 12;
    static constexpr std::size_t kTamanoRegistro = 678;

    // Twelve default matches, match count 0, all flags 0.
    TJornada();
    TJornada(const TJornada&) = default;
    TJornada& operator=(const TJornada&) = default;

    // Copy of match i (0-based); a default match for i of 12 or more.
    TEncuentro Encuentro(std::uint16_t i) const;
    std::uint16_t NumPartidos() const { return numPartidos_; }
    bool Jugada() const { return jugada_ != 0; }
    bool Completa() const { return completa_ != 0; }
    std::uint8_t Reservado() const { return reservado_; }

    void MarcarJugada() { jugada_ = 1; }
    void MarcarCompleta() { completa_ = 1; }
    void MarcarIncompleta() { completa_ = 0; }

    // Reads a jornada record from 678 bytes. False, and the jornada untouched,
    // when the record states more than twelve matches. Text fields of the used
    // matches stored without a NUL are cut to their width less one; the
    // unused slots and the padding stay byte for byte as stored.
    bool LeerRegistro(const std::uint8_t* registro);

private:
    TEncuentro encuentros_[kMaxPartidos];
    std::uint16_t numPartidos_;
    std::uint8_t jugada_;
    std::uint8_t completa_;
    std::uint8_t reservado_;
    std::uint8_t relleno_;
};

static_assert(sizeof(TJornada) == TJornada::kTamanoRegistro, "jornada record of the season file");
