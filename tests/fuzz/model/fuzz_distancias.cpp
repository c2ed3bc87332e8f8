// The sign-distance table DiSigNulos.prq.
#include "FuzzEntorno.h"
#include "model/Clasedistancias.h"

// Loads the input as the distance table and totals entry 0 of each row, which must come to zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/DiSigNulos.prq", datos, n);
    TDistancias d;
    long suma = 0;
    for (int a = 0; a < 15; ++a)
        for (int f = 0; f < 15; ++f)
            suma += d.Tabla()[a][f][0];
    // A table that is not loaded must also hold zero at [0][0][1].
    if (suma != 0 || (!d.Cargada() && d.Tabla()[0][0][1] != 0))
        std::abort();
    return 0;
}
