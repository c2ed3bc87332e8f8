/*
 * Loads a matchday by copying its whole record into a local object, checking the match count there
 * and replacing *this only after that check, so a refused record changes nothing.
 */
#include "model/Clasejornada.h"

#include <cstring>
#include <type_traits>

// LeerRegistro copies raw bytes over an object, which is defined only for trivially copyable
// types.
static_assert(std::is_trivially_copyable_v<TJornada>);

TJornada::TJornada() : numPartidos_(0), jugada_(0), completa_(0), reservado_(0), relleno_(0) {}

TEncuentro TJornada::Encuentro(std::uint16_t i) const
{
    if (i >= kMaxPartidos)
        return TEncuentro();
    return encuentros_[i];
}

bool TJornada::LeerRegistro(const std::uint8_t* registro)
{
    TJornada j;
    std::memcpy(static_cast<void*>(&j), registro, kTamanoRegistro);
    if (j.numPartidos_ > kMaxPartidos)
        return false;
    // Only the used matches are read; the other slots are carried as stored.
    for (std::uint16_t i = 0; i < j.numPartidos_; ++i)
        j.encuentros_[i].Terminar();
    *this = j;
    return true;
}
