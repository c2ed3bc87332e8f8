// The season results base BDQui<ss>.prq.
#include "FuzzEntorno.h"
#include "model/Clasebdquinielas.h"

// Loads the input as the results base and reads the results of every matchday a byte can name,
// aborting if the last one is outside 0 to 99.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/BDQui05.prq", datos, n);
    TBDQuinielas bd(5);
    if (bd.UltimaJornada() < 0 || bd.UltimaJornada() > 99)
        std::abort();
    unsigned suma = 0;
    // An int counter, since a uint8_t would wrap at 255 and never end the loop.
    for (int j = 0; j <= 255; ++j) {
        bd.PonerJornada(std::uint8_t(j));
        suma += bd.HayResultados() + unsigned(bd.EsDeLiga());
        for (int p = -1; p <= 17; ++p)
            suma += unsigned(bd.Resultado(std::int8_t(p))) + unsigned(bd.ResultadoVirtual(std::int8_t(p)));
    }
    return suma == 0xFFFFFFFF;
}
