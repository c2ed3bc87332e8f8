// The developed-system bet file Qu<ss><jj>M<nn>.prq.
#include "fuzz/model/FuzzEntorno.h"
#include "model/Clasequinielarm.h"

#include <cstdlib>

// Loads the bytes as a bet file, checks that an accepted one's bet count fits its size, then reads
// each row's last sign.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Qu0512M01.prq", datos, n);
    TQuinielaRM q(5, 12, MTApuestas(0));
    q.PonerNumFichero(1);
    if (!q.CargarQuinielaRM())
        return 0;
    // Two bets need at least 155 bytes.
    if (q.NumApuestas() < 0 || q.NumApuestas() != q.Apuestas().UltimaFila() ||
        127 + 14 * std::size_t(q.NumApuestas()) > n)
        std::abort();
    for (int i = 1; i <= q.Apuestas().UltimaFila(); ++i)
        (void)q.Apuestas().LeerSigno(i, 14);
    return 0;
}
