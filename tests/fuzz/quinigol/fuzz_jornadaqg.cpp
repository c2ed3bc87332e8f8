// The Quinigol matchday file QuG<ss><jj>.prq, read and written back.
#include "fuzz/model/FuzzEntorno.h"
#include "quinigol/Clasequinigol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/QuG0512.prq", datos, n);
    TQuiniGol q(5, 12);
    for (short m = 0; m <= 6; ++m)
        (void)q.GetEncuentro(m);
    for (short s = 0; s <= 12; ++s)
        (void)q.GetOtraCompeticion(s);
    q.GuardarJornada();
    return 0;
}
