/*
 * Passes files through the temporary folder: a service file is read and then deleted whether or
 * not the reading worked, and a forecast is written there for the upload thread.
 */
#include "editor/common/TemporalEditor.h"

#include "platform/Archivos.h"
#include "platform/Hilopronost.h"
#include "platform/Servicio.h"

#include <cstdint>
#include <vector>

namespace brovena {

namespace {
constexpr std::size_t kLimiteServicio = std::size_t(4) << 20;
}

std::optional<std::string> ConsumirArchivoServicio(const std::string& ruta)
{
    if (!ExisteArchivo(ruta))
        return std::nullopt;
    std::vector<std::uint8_t> datos;
    const bool leido = LeerArchivo(ruta, datos, kLimiteServicio);
    BorrarArchivo(ruta);
    if (!leido)
        return std::string();
    return std::string(datos.begin(), datos.end());
}

bool EnviarPronostico(const std::string& nombre, const std::string& bytes)
{
    if (!NombreLocalSeguro(nombre) || !HayConexion() || !HayServicioFtp())
        return false;
    if (!GuardarArchivo(CarpetaTemporal() + nombre, bytes))
        return false;
    // The thread is given only the name, so the file has to be written first.
    THiloPronost::Lanzar(nombre);
    return true;
}

} // namespace brovena
