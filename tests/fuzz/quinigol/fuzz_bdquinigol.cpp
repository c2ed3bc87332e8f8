// The Quinigol results base BDQuiG<ss>.prq, read and written back.
#include "fuzz/model/FuzzEntorno.h"
#include "quinigol/Clasebdquinigol.h"

// Loads the input as the results base for several matchdays and reads their results, then sets
// fixed results for matchday 3.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/BDQuiG05.prq", datos, n);
    // Besides ordinary matchdays, the list has 0 and the three-digit 100 and 200.
    for (int j : {0, 1, 50, 99, 100, 200}) {
        TBDQuiniGol b(5, std::uint8_t(j));
        (void)b.HayResultados();
        for (short m = 0; m <= 7; ++m)
            (void)b.GetResultado(m, 1);
    }
    TBDQuiniGol b(5, 3);
    const char pares[14] = {'n', 'n', '0', '1', '2', '3', '0', '0', '1', '1', '2', '2', '3', 'n'};
    b.SetResultados(pares);
    return 0;
}
