/*
 * Turns a match row's request into a viewer window built from the data handed over and shown
 * without waiting for it to close, so the editor stays usable meanwhile.
 */
#include "editor/quiniela/VentanaVisores.h"

#include "forecast/Cuotas.h"
#include "forecast/Lae.h"

namespace brovena {

// Both pointers are dereferenced without a test, so the caller must pass them non-null.
void VentanasVisores::AbrirCuotas(std::int16_t temporada, std::int16_t jornada, std::unique_ptr<TextosCuotas> textos,
                                  std::unique_ptr<PorcentajesSignos> porcentajes, std::int16_t left, std::int16_t top)
{
    // The editor owns the viewer: it stays until closed or the editor goes.
    auto* v = new TFCuotas(editor_, std::uint16_t(temporada), std::uint16_t(jornada), *textos, *porcentajes, left, top);
    v->show();
}

void VentanasVisores::AbrirLae(std::int16_t temporada, std::int16_t jornada,
                               std::unique_ptr<PorcentajesSignos> porcentajes, std::int16_t left, std::int16_t top)
{
    auto* v = new TFLae(editor_, std::uint16_t(temporada), std::uint16_t(jornada), *porcentajes, left, top);
    v->show();
}

} // namespace brovena
