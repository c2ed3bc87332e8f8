// The FTP settings of the key Software\Brovena: the input's lines are the
// values Anfitrion, Puerto, Usuario, Clave and ClaveDescifrado as installed or
// copied from the server; the reading deciphers them and parses the port.
#include "platform/Ajustes.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace brovena;

namespace {

// The port as the settings hold it, decimal text with an optional '+', from 1
// to 65535; no value when it is not one (a bigger number is no port, not its
// low 16 bits).
std::optional<std::int16_t> Puerto(const std::string& t)
{
    std::size_t i = !t.empty() && t[0] == '+' ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    long n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        n = std::min(n * 10 + (t[i] - '0'), 100000L);
    }
    if (n < 1 || n > 65535)
        return std::nullopt;
    return std::int16_t(std::uint16_t(n));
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
    // The port is read only after the host, and only a port from 1 to 65535
    // lets the reading go on; then it holds that number.
    const std::optional<std::int16_t> puerto = Puerto(r.LeerCadena(ajustes::Puerto));
    if (!l.ajustes.Usuario.empty() && (!puerto || l.ajustes.Puerto != *puerto))
        std::abort();
    if (!puerto && (l.completa || l.ajustes.Puerto != 0))
        std::abort();
    return 0;
}
