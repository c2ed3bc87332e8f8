// The prize document PreTQ<ss>J<jj>.xml: how far any bytes read, and the one
// reader's answer, which is all six categories or none.
#include "FuzzEntorno.h"
#include "model/PremiosJornada.h"

#include <cmath>
#include <cstdlib>

using namespace brovena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    const LecturaPremios l = LeerTextoPremios(std::string(reinterpret_cast<const char*>(datos), n));
    if (l.ConAcertantes < 0 || l.ConAcertantes > 6 || l.ConImporte > l.ConPremio || l.ConPremio > 6 ||
        (l.ConPremio > 0 && l.ConAcertantes < 6) || l.ConPremio > l.ConImporte + 1)
        std::abort();
    for (int k = 0; k < l.ConImporte; ++k)
        if (!std::isfinite(l.Premios.Categorias[std::size_t(k)].Importe))
            std::abort();
    // The file reader for some of the inputs (files are slow to write).
    if (n % 8 == 0) {
        fuzz_modelo::Escribir("Dat/T05/PreTQ05J12.xml", datos, n);
        const std::optional<PremiosJornada> p = LeerPremiosJornada(RutaPremiosJornada(true, 5, 12));
        if (p.has_value() != l.Legible())
            std::abort();
    }
    return 0;
}
