/*
 * Supplies a text width estimate that needs no screen, the delete question and the picture check
 * made before a control changes.
 */
#include "editor/common/EntornoEditor.h"

#include "editor/common/TablaControles.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"

namespace brovena {

int EntornoEditor::AnchoTexto(const Control& c, std::string_view texto)
{
    int letras = 0;
    // UTF-8 continuation bytes are skipped, so "ñ" counts as one letter.
    for (unsigned char ch : texto)
        letras += (ch & 0xC0) != 0x80;
    // Points to pixels at 96 dpi, rounded: size 8 gives 11, and then 7 pixels a letter.
    const int pixeles = (c.tamanoFuente * 96 + 36) / 72;
    return letras * ((pixeles * 3 + 4) / 5) + int(c.espaciado * letras);
}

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
