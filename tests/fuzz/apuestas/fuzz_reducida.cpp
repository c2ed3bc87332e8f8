// The Multiple Reducida bet file Qu<ss><jj>R<nn>.prq.
#include "fuzz/model/FuzzEntorno.h"
#include "model/Clasequinielamr.h"

// Runs an accepted bet file through reductions, bets, prizes, identification and cost on one
// object, comparing no result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Qu0512R01.prq", datos, n);
    TQuinielaMR q(5, 12);
    q.PonerNumFichero(1);
    if (!q.CargarQuinielaMR())
        return 0;
    std::int8_t md, mt;
    q.ReduccionesPosibles(md, mt);
    q.CalcularApuestasMR();
    // Index 0 is filler, so the 14 signs start at 1.
    char res[15] = {0, 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b'};
    q.CalcularPremiosMR(res, 0, 0, 4, 1);
    q.IdentificarReduccion();
    q.CosteTotal();
    return 0;
}
