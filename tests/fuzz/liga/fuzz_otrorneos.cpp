// The other-tournament file OTrorneo<ss>.prq.
#include "../model/FuzzEntorno.h"
#include "model/Clasebdotrorneos.h"

// Reads the input as a tournament file, requires one match per whole 58-byte record (115 bytes
// give 1), and queries the matches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/OTrorneo05.prq", datos, n);
    TBDOTrorneos o(5);
    if (o.NumPartidos() != n / 58)
        std::abort();
    unsigned suma = 0;
    // Both 0 and NumPartidos() are asked for, one index more than there are matches.
    for (std::uint16_t i = 0; i <= o.NumPartidos(); ++i) {
        suma += unsigned(o.Numero(i)) + o.GolesLocal(i) + unsigned(o.GolesVisitante(i));
        suma += o.Enfrentados(o.Local(i), o.Visitante(i), i) + o.Enfrentados(o.Visitante(i), o.Local(i), i);
    }
    return suma == 0xFFFFFFFF;
}
