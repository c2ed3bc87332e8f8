// The FTP settings of the key Software\Brovena: the input's lines are the
// values Anfitrion, Puerto, Usuario, Clave and ClaveDescifrado as installed or
// copied from the server; the reading deciphers them and parses the port.
#include "platform/Ajustes.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace brovena;

namespace {

// The port as the settings hold it, decimal text with an optional sign; no
// value when it is not one.
std::optional<std::int16_t> Puerto(const std::string& t)
{
    if (t.empty() || t.size() > 11)
        return std::nullopt;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    long long n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        n = n * 10 + (t[i] - '0');
    }
    return std::int16_t(std::uint16_t((t[0] == '-' ? -n : n) & 0xffff));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    static const std::string archivo = [] {
        char plantilla[] = "/tmp/brovena-fuzz-ajustes-XXXXXX";
        std::string c = mkdtemp(plantilla) ? plantilla : "/tmp";
        return c + "/ajustes.ini";
    }();
    std::vector<std::string> lineas(5);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n && k < lineas.size(); ++i) {
        if (datos[i] == '\n')
            ++k;
        else
            lineas[k].push_back(char(datos[i]));
    }
    ::unlink(archivo.c_str());
    Registro::PonerArchivo(archivo);
    {
        Registro r(true);
        const char* nombres[] = {ajustes::Anfitrion, ajustes::Puerto, ajustes::Usuario, ajustes::Clave,
                                 ajustes::ClaveDescifrado};
        for (std::size_t i = 0; i < lineas.size(); ++i)
            r.EscribirCadena(nombres[i], lineas[i]);
    }
    Registro r;
    const LecturaConfiguracionFtp l = LeerConfiguracionFtp(r);
    if (!l.abierta)
        std::abort();
    // The port is read only after the host, and only a decimal one lets the
    // reading go on; then it holds that number's 16 bits.
    const std::optional<std::int16_t> puerto = Puerto(r.LeerCadena(ajustes::Puerto));
    if (!l.ajustes.Usuario.empty() && (!puerto || l.ajustes.Puerto != *puerto))
        std::abort();
    if (!puerto && (l.completa || l.ajustes.Puerto != 0))
        std::abort();
    return 0;
}
