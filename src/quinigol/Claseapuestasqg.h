#pragma once
// MTApuestasQG: a list of developed Quinigol bets, one row of 13 goal-sign
// bytes per bet. Slot 2m - 1 holds the local and slot 2m the visitor goal sign
// ('0' to '3', 3 = M) of match m; slot 0 is not used. Bets are rows 1 to last.
#include "platform/Memoria.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MTApuestasQG {
public:
    static constexpr int kAncho = 13;

    // A list for n bets: rows 0 to n, zeroed (a negative n gives only row 0).
    explicit MTApuestasQG(std::int32_t n);
    // The same for a caller that writes all 13 bytes of every bet row before
    // anything reads them: only row 0 is zeroed, the others are left as the
    // memory comes (millions of rows are then written once, not twice).
    struct SinBorrar {};
    MTApuestasQG(std::int32_t n, SinBorrar);

    void SetSigno(std::int32_t apuesta, char slot, std::uint8_t signo)
    {
        filas_[Indice(apuesta, slot)] = char(signo);
    }
    char GetSigno(std::int32_t apuesta, short slot) const { return filas_[Indice(apuesta, slot)]; }

    // Row access (13 bytes).
    char* Fila(std::int32_t apuesta) { return filas_.data() + std::size_t(apuesta) * kAncho; }
    const char* Fila(std::int32_t apuesta) const { return filas_.data() + std::size_t(apuesta) * kAncho; }

    std::int32_t UltimaFila() const { return ultima_; }
    // Keeps rows 0 to n (n below the last row; otherwise nothing changes).
    void Truncar(std::int32_t n);
    std::int16_t AnchoFila() const { return ancho_; }

private:
    std::size_t Indice(std::int32_t apuesta, int slot) const
    {
        return std::size_t(apuesta) * kAncho + std::size_t(slot);
    }
    void Reservar(std::int32_t n);
    std::vector<char, brovena::SinIniciar<char>> filas_;
    std::int32_t ultima_ = 0;
    std::int16_t ancho_ = kAncho;
};

namespace brovena {

// The goals marked per team slot: entry t (1 to 12) has bit g set when goal
// class g (0 to 3) is marked.
using GolesQG = std::array<std::uint8_t, 13>;

// Every bet of a multiple: one goal per team slot among those marked, slot 1
// varying slowest, goals ascending (the development that is saved with it).
std::unique_ptr<MTApuestasQG> DesarrollarMultipleQG(const GolesQG& goles);

} // namespace brovena
