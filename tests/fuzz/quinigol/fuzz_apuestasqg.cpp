// The Quinigol bet files QuG<ss><jj>S/M/R<nn>.prq: the same bytes as each kind.
#include "fuzz/model/FuzzEntorno.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"

#include <cstdlib>

// Loads the input through three Quinigol bet classes and scores the M and R bets against fixed
// results, aborting if a table has more rows than the input could hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/QuG0512S01.prq", datos, n);
    fuzz_modelo::Escribir("Dat/T05/QuG0512M01.prq", datos, n);
    fuzz_modelo::Escribir("Dat/T05/QuG0512R01.prq", datos, n);
    TQuiniGolS s(5, 12);
    s.PonerNumFichero(1);
    s.CargarQuiniGolS();

    const char res[14] = {'n', 'n', '0', '1', '2', '3', '0', '0', '1', '1', '2', '2', '3', 'n'};
    TQuiniGolM m(5, 12);
    m.PonerNumFichero(1);
    m.CargarQuiniGolM();
    const MTApuestasQG* lm = m.ApuestasQG();
    // A row takes 48 bytes after the first 160, so 3 rows need at least 304 bytes of input.
    if (lm && (lm->UltimaFila() != m.GetApuestas() || 160 + 48 * std::size_t(lm->UltimaFila()) > n))
        std::abort();
    m.CalcularAciertos(res);

    TQuiniGolR r(5, 12);
    r.PonerNumFichero(1);
    r.CargarQuiniGolR();
    const MTApuestasQG* lr = r.ApuestasQG();
    // Here a row takes 12 bytes, so 3 rows need 196.
    if (lr && 160 + 12 * std::size_t(lr->UltimaFila()) > n)
        std::abort();
    r.CalcularAciertos(res);
    return 0;
}
