// The Multiple Directa bet file Qu<ss><jj>D<nn>.prq.
#include "FuzzEntorno.h"
#include "model/Clasequinielamd.h"

// Loads the input as a Multiple Directa bet and, if it is accepted, computes its bets, prizes and
// cost.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Qu0512D01.prq", datos, n);
    TQuinielaMD q(5, 12);
    q.PonerNumFichero(1);
    if (!q.CargarQuinielaMD())
        return 0;
    // With 14 matches, doubles and triples together cannot exceed 14.
    if (q.NumDobles() + q.NumTriples() > 14)
        std::abort();
    q.CalcularApuestasMD();
    q.CalcularPremiosMD(0, 0, 1);
    (void)TQuiniela::TextoCoste(q.CosteTotal());
    return 0;
}
