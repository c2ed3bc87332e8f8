#include "platform/BusSesion.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace brovena {

namespace {
bool HayBusUsuario()
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (!xdg || *xdg != '/')
        return false;
    struct stat st {};
    return ::stat((std::string(xdg) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
} // namespace

SinArranqueBusSesion::SinArranqueBusSesion()
{
    const char* direccion = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((direccion && *direccion) || HayBusUsuario())
        return;
    // A transport libdbus does not know: the connection fails without a
    // process started.
    activo_ = ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) == 0;
}

SinArranqueBusSesion::~SinArranqueBusSesion()
{
    if (activo_)
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace brovena
