// The mirror's date of the last completed update, Dat/LastDescarga.dat: any
// bytes give a day of the calendar that is not after today, 01-01-2000 when
// they hold none.
#include "../model/FuzzEntorno.h"
#include "app/Cronos.h"
#include "app/Espejo.h"

#include <cmath>
#include <cstdlib>

using namespace brovena;

namespace {

// 15-12-2026 12:00 UTC.
struct RelojFijo : Reloj {
    std::int64_t Ahora() override { return 1797336000; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    static RelojFijo reloj;
    fuzz_modelo::Escribir("Dat/LastDescarga.dat", datos, n);
    Espejo e(fuzz_modelo::Carpeta(), ConfiguracionFtp{}, reloj);
    e.LeerUltimaDescarga();
    const int hoy = int(std::floor(FechaHoraLocal(reloj.Ahora())));
    if (e.UltimaDescarga() > hoy || e.UltimaDescarga() < int(DiasDeFecha(1, 1, 1)))
        std::abort();
    return 0;
}
