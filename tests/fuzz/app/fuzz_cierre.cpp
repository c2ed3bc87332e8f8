// The closing-time file QClose.txt, its date and time, and the countdown the
// main window starts from them.
#include "app/Arranque.h"
#include "app/Cronos.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace brovena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    EstadoArranque e;
    LeerTextoCierre(std::string(reinterpret_cast<const char*>(datos), n), e);
    if (e.TextoFechaCierre.empty())
        return 0;
    const std::optional<double> fecha = LeerFechaCierre(e.TextoFechaCierre);
    if (!fecha)
        return 0;
    const double ahora = DiasDeFecha(15, 12, 2026) + 0.5;
    const CuentaAtras c = CalcularCuentaAtras(*fecha, e.HoraCierre, ahora);
    if (c.dias < 0 || c.horas < 0 || c.horas > 23 || c.minutos < 0 || c.minutos > 59)
        std::abort();
    if (!c.hora_valida && (c.dias || c.horas || c.minutos))
        std::abort();
    return TextoCuenta(c.dias).empty();
}
