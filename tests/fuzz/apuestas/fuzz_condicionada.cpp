// The Multiple Condicionada bet file Qu<ss><jj>C<nn>.prq.
#include "fuzz/model/FuzzEntorno.h"
#include "model/Clasequinielamc.h"

// Loads the bytes as a bet file and runs an accepted one through validation, bets, prizes and
// cost, comparing no result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Qu0512C01.prq", datos, n);
    TQuinielaMC q(5, 12);
    q.PonerNumFichero(1);
    if (!q.CargarQuinielaMC())
        return 0;
    q.CondicionesValidas();
    q.CalcularApuestasMC();
    // Index 0 is filler; signs start at 1.
    char res[15] = {0, 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b'};
    q.CalcularPremiosMC(res, true);
    q.CosteTotal();
    return 0;
}
