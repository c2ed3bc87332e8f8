// The matchday file Qu<ss><jj>.prq.
#include "FuzzEntorno.h"
#include "model/Clasequiniela.h"

// Loads the input as a matchday file and reads its flags, 15 matches and 30 other-competition
// entries; it compares nothing, so only a crash or a sanitizer report fails it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Qu0512.prq", datos, n);
    TQuiniela q(5, 12);
    unsigned suma = q.DatosCompletos() + unsigned(q.Bote());
    for (int m = 1; m <= 15; ++m) {
        PartidoQuiniela p = q.LeerPartido(std::int16_t(m));
        suma += unsigned(p.NombreLocal().size() + p.NombreVisitante().size() + p.NombreArbitro().size());
        suma += p.Marca(8, 2) + unsigned(p.Division);
    }
    for (int i = 1; i <= 30; ++i)
        suma += unsigned(q.OtraCompeticion(std::int16_t(i)));
    return suma == 0xFFFFFFFF;
}
