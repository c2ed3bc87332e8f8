#include "model/Claseapuestas.h"

std::uint64_t MTApuestas::Huella() const
{
    // FNV-1a over the bytes of the rows; the count goes in first.
    std::uint64_t h = 0xcbf29ce484222325ull ^ std::uint64_t(ultima_);
    if (datos_.size() > std::size_t(kAncho))
        for (auto it = datos_.begin() + kAncho; it != datos_.end(); ++it)
            h = (h ^ std::uint8_t(*it)) * 0x100000001b3ull;
    return h;
}
