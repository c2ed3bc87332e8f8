/*
 * Holds a referee record as raw bytes: the 2532 bytes are copied straight over the object, and the
 * text and team lookups then decode the members on demand. LeerRegistro works on a local copy and
 * assigns it last.
 */
#include "model/Clasearbitro.h"

#include "platform/Texto.h"

#include <cstring>
#include <type_traits>

// Limpiar and LeerRegistro write the object with memset and memcpy, which is defined only while
// the class stays trivially copyable.
static_assert(std::is_trivially_copyable_v<TArbitro>);

std::string EquipoArbitro::Equipo() const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(equipo), sizeof equipo);
}

void TArbitro::Limpiar()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

std::string TArbitro::Nombre() const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(nombre_), sizeof nombre_);
}

EquipoArbitro TArbitro::BuscarEquipo(const std::string& equipo) const
{
    EquipoArbitro vacio;
    std::memset(&vacio, 0, sizeof vacio);
    const std::uint16_t n = NumEquipos();
    if (n == 0 || n > kMaxEquipos)
        return vacio;
    // Entries count from 1, so slot 0 is skipped and index 99 still fits the 100 slots.
    for (std::uint16_t i = 1; i <= n; ++i)
        if (equipos_[i].Equipo() == equipo)
            return equipos_[i];
    return vacio;
}

bool TArbitro::LeerRegistro(const std::uint8_t* registro)
{
    TArbitro a;
    std::memcpy(static_cast<void*>(&a), registro, kTamanoRegistro);
    if (a.NumEquipos() > kMaxEquipos)
        return false;
    a.nombre_[sizeof a.nombre_ - 1] = 0;
    for (auto& e : a.equipos_)
        e.equipo[sizeof e.equipo - 1] = 0;
    *this = a;
    return true;
}
