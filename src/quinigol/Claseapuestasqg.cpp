#include "quinigol/Claseapuestasqg.h"

#include <cstring>

void MTApuestasQG::Reservar(std::int32_t n)
{
    ultima_ = n < 0 ? 0 : n;
    // Millions of rows: large pages are asked for before the rows are first
    // written, so the list costs a few page faults instead of thousands.
    const std::size_t bytes = (std::size_t(ultima_) + 1) * kAncho;
    filas_.reserve(bytes);
    brovena::PedirPaginasGrandes(filas_.data(), bytes);
    filas_.resize(bytes);
}

MTApuestasQG::MTApuestasQG(std::int32_t n)
{
    Reservar(n);
    std::memset(filas_.data(), 0, filas_.size());
}

MTApuestasQG::MTApuestasQG(std::int32_t n, SinBorrar)
{
    Reservar(n);
    std::memset(filas_.data(), 0, kAncho);
}

void MTApuestasQG::Truncar(std::int32_t n)
{
    if (n < 0 || n >= ultima_)
        return;
    ultima_ = n;
    filas_.resize((std::size_t(n) + 1) * kAncho);
}
