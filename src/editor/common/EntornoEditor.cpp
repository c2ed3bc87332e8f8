#include "editor/common/EntornoEditor.h"

#include "editor/common/TablaControles.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"

namespace brovena {

bool ConfirmarEliminarApuesta()
{
    return Preguntar(kPreguntaEliminarApuesta);
}

bool CargarImagenControl(EntornoEditor& e, TablaControles& t, int control, std::string_view relativa)
{
    if (control < 0)
        return false;
    const std::string ruta = RutaPrograma(relativa);
    if (!e.ImagenLegible(ruta))
        return false;
    t.Imagen(control, ruta);
    return true;
}

} // namespace brovena
