#include "quinigol/Claseapuestasqg.h"

MTApuestasQG::MTApuestasQG(std::int32_t n)
{
    if (n < 0)
        n = 0;
    ultima_ = n;
    filas_.assign((std::size_t(n) + 1) * kAncho, '\0');
}
