#include "quinigol/Claseapuestasqg.h"

#include "platform/Memoria.h"

MTApuestasQG::MTApuestasQG(std::int32_t n)
{
    if (n < 0)
        n = 0;
    ultima_ = n;
    // Millions of rows: large pages are asked for before the rows are first
    // written, so the list costs a few page faults instead of thousands.
    const std::size_t bytes = (std::size_t(n) + 1) * kAncho;
    filas_.reserve(bytes);
    brovena::PedirPaginasGrandes(filas_.data(), bytes);
    filas_.assign(bytes, '\0');
}

void MTApuestasQG::Truncar(std::int32_t n)
{
    if (n < 0 || n >= ultima_)
        return;
    ultima_ = n;
    filas_.resize((std::size_t(n) + 1) * kAncho);
}
