/*
 * Hands out the fixed-width text fields of a match either decoded through LeerCampoTexto or as
 * views of the stored bytes. The views point into the match itself, so they must not outlive it,
 * nor a temporary copy such as Encuentro returns.
 */
#include "model/Clasencuentro.h"

#include "platform/Texto.h"

#include <cstring>

TEncuentro::TEncuentro() : golesLocal_(-1), golesVisitante_(-1)
{
    std::memset(local_, 0, sizeof local_);
    std::memset(visitante_, 0, sizeof visitante_);
    std::memset(arbitro_, 0, sizeof arbitro_);
}

std::string TEncuentro::Local() const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(local_), kAnchoEquipo);
}

std::string TEncuentro::Visitante() const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(visitante_), kAnchoEquipo);
}

namespace {

std::string_view Campo(const char* campo, std::size_t ancho)
{
    std::size_t n = 0;
    // The width is tested before the byte, so a field filled without a NUL gives its whole width
    // and no byte beyond is read.
    while (n < ancho && campo[n] != 0)
        ++n;
    return {campo, n};
}

} // namespace

std::string_view TEncuentro::LocalCp1252() const
{
    return Campo(local_, kAnchoEquipo);
}

std::string_view TEncuentro::VisitanteCp1252() const
{
    return Campo(visitante_, kAnchoEquipo);
}

std::string TEncuentro::Arbitro() const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(arbitro_), kAnchoArbitro);
}

void TEncuentro::Terminar()
{
    local_[kAnchoEquipo - 1] = 0;
    visitante_[kAnchoEquipo - 1] = 0;
    arbitro_[kAnchoArbitro - 1] = 0;
}
