#pragma once
// The open flags of a window that opens standings windows, one per league:
// a league's flag is held while its standings window is open, so the window
// that opens them shows each league once (league/Clasificacion.h keeps the
// protocol).
#include <QObject>

#include <array>
#include <cstdint>

namespace brovena {

// Indexed by league 1..5: a league's flag is 1 while a standings window of
// that league, opened by this caller, is open.
class TBanderasClasificacion : public QObject {
public:
    using QObject::QObject;
    bool Abierta(int liga) const { return Valida(liga) && banderas_[std::size_t(liga)] != 0; }
    void Marcar(int liga)
    {
        if (Valida(liga))
            banderas_[std::size_t(liga)] = 1;
    }
    void Limpiar(int liga)
    {
        if (Valida(liga))
            banderas_[std::size_t(liga)] = 0;
    }
    static bool Valida(int liga) { return liga >= 1 && liga <= 5; }

private:
    std::array<std::uint8_t, 6> banderas_{};
};

} // namespace brovena
