#pragma once
// MTApuestas: a set of Quiniela bet columns, one row of 15 sign bytes per
// column ('a' = 1, 'b' = X, 'c' = 2 in bytes 1 to 14). Row 0 is the header row,
// where the generators keep the Pleno al 15 choice of the whole set (bytes 0-3
// home goal classes 0/1/2/M, bytes 10-13 away, 'a' chosen or ' ').
//
// Rows live in one contiguous buffer, so a copy of a full development
// (4,782,969 rows) costs one memory copy.
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Memoria.h"

class MTApuestas {
public:
    static constexpr int kAncho = 15;

    // Empty: no rows at all.
    MTApuestas() = default;
    // Rows 0 to n, contents blank; last row n.
    explicit MTApuestas(int n) { Redimensionar(n); }
    // Room for capacidad bets; only row 0 exists; rows are appended with NuevaApuesta.
    MTApuestas(int capacidad, int /*selecciona esta forma*/)
    {
        datos_.reserve(std::size_t(capacidad < 0 ? 0 : capacidad) * kAncho + kAncho);
        datos_.assign(kAncho, ' ');
        ultima_ = 0;
        ancho_ = kAncho;
    }
    MTApuestas(const MTApuestas&) = default;
    MTApuestas(MTApuestas&&) noexcept = default;
    MTApuestas& operator=(const MTApuestas&) = default;
    MTApuestas& operator=(MTApuestas&&) noexcept = default;

    void Redimensionar(int n)
    {
        if (n < 0)
            n = 0;
        datos_.assign(std::size_t(n + 1) * kAncho, ' ');
        ultima_ = n;
        ancho_ = kAncho;
    }
    // Appends a blank row; the set grows beyond its capacity if a caller asks.
    void NuevaApuesta()
    {
        if (ancho_ == 0) {
            datos_.assign(kAncho, ' ');
            ancho_ = kAncho;
            ultima_ = 0;
        }
        datos_.resize(datos_.size() + kAncho, ' ');
        ++ultima_;
    }
    // Appends a row copied from 15 bytes (byte 0 included).
    void AnadirFila(const char* fila)
    {
        NuevaApuesta();
        std::memcpy(Fila(ultima_), fila, kAncho);
    }
    void PonerSigno(int fila, char partido, char signo) { datos_[Indice(fila, partido)] = signo; }
    char LeerSigno(int fila, short partido) const { return datos_[Indice(fila, partido)]; }

    // Direct access to a row's 15 bytes.
    char* Fila(int fila) { return datos_.data() + std::size_t(fila) * kAncho; }
    const char* Fila(int fila) const { return datos_.data() + std::size_t(fila) * kAncho; }

    int UltimaFila() const { return ultima_; }
    // A hash of rows 1 to the last (every byte), to tell one set from another.
    std::uint64_t Huella() const;
    short AnchoFila() const { return ancho_; }
    bool Vacia() const { return datos_.empty(); }
    // Keeps rows 0 to n (n at most the last row).
    void Truncar(int n)
    {
        if (n < 0 || n >= ultima_)
            return;
        datos_.resize(std::size_t(n + 1) * kAncho);
        ultima_ = n;
    }
    void Reservar(int capacidad) { datos_.reserve(std::size_t(capacidad + 1) * kAncho); }
    // A set of rows 0 to n laid out in room of its own hinted for huge pages
    // before it is first touched (millions of rows then cost a few page faults).
    // Blank; or, en_blanco false, row 0 blank and rows 1 to n holding whatever
    // was in memory, for a caller that writes every byte of them.
    static MTApuestas EnPaginasGrandes(int n, bool en_blanco = true)
    {
        if (n < 0)
            n = 0;
        MTApuestas m(n, 0);
        brovena::PedirPaginasGrandes(m.Fila(0), std::size_t(n + 1) * kAncho);
        // Within the room reserved: nothing moves.
        if (en_blanco) {
            m.Redimensionar(n);
        } else {
            m.datos_.clear();
            m.datos_.resize(std::size_t(n + 1) * kAncho);
            std::memset(m.datos_.data(), ' ', kAncho);
            m.ultima_ = n;
        }
        return m;
    }

    // Rows 0 to n for a caller that writes every byte of rows 1 to n, row 0
    // blank: in the room the set already holds when it is large enough and
    // not more than twice what is needed (its pages are in use: no faults),
    // else in fresh room as EnPaginasGrandes(n, false) gives. The rows held
    // before are lost.
    void Reaprovechar(int n)
    {
        if (n < 0)
            n = 0;
        const std::size_t bytes = std::size_t(n + 1) * kAncho;
        if (datos_.capacity() < bytes || datos_.capacity() / 2 > bytes) {
            // The old room goes before the new one is taken.
            decltype(datos_)().swap(datos_);
            *this = EnPaginasGrandes(n, false);
            return;
        }
        datos_.resize(bytes);
        std::memset(datos_.data(), ' ', kAncho);
        ultima_ = n;
        ancho_ = kAncho;
    }

private:
    std::size_t Indice(int fila, int partido) const
    {
        assert(fila >= 0 && fila <= ultima_ && partido >= 0 && partido < kAncho);
        return std::size_t(fila) * kAncho + std::size_t(partido);
    }
    // Growth without a value leaves the new bytes as they come, for rows a
    // caller writes whole.
    std::vector<char, brovena::SinIniciar<char>> datos_;
    std::int32_t ultima_ = 0;
    std::int16_t ancho_ = 0;
};
