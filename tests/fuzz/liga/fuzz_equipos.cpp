// The team files Dat/BDEquipos*.
#include "../model/FuzzEntorno.h"
#include "model/Clasebdequipos.h"

// Loads the input as the team file and runs each listed name through the lookups and the
// comparison, aborting if the count is not the number of whole 418-byte records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/BDEquipos.prq", datos, n);
    TBDEquipos bd;
    if (std::size_t(bd.NumRegistros()) != bd.ListaNombres().size() || bd.ListaNombres().size() != n / 418)
        std::abort();
    unsigned suma = 0;
    const auto nombres = bd.ListaNombres();
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        suma += bd.CodigoEquipo(nombres[i]) + bd.DatosEquipo(nombres[i]).temporadas[99].cuenta;
        // The seasons asked for lie between -10 and 109: i = 0 gives -10, i = 3 gives 101.
        suma += bd.DatosTemporada(nombres[i], std::int16_t(i * 37 % 120 - 10)).primera;
        const RegistroEquipo& c = bd.CompararEquipos(nombres[i], nombres[(i + 1) % nombres.size()]);
        suma += unsigned(c.Nombre().size());
    }
    return suma == 0xFFFFFFFF;
}
