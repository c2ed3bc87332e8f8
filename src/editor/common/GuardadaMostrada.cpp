/*
 * Remembers which commands it has had the table hold, so that showing another bet first releases
 * exactly those, and then holds the new set only when that bet did not read or is empty.
 */
#include "editor/common/GuardadaMostrada.h"

namespace brovena {

void GuardadaMostrada::Mostrar(TablaControles& t, bool leida, std::vector<int> mandos, bool sinApuestas)
{
    Soltar(t);
    leida_ = leida;
    if (leida && !sinApuestas)
        return;
    retenidos_ = std::move(mandos);
    for (int i : retenidos_)
        t.Retener(i, true);
}

void GuardadaMostrada::Ninguna(TablaControles& t, std::vector<int> mandos, int eliminar)
{
    mandos.push_back(eliminar);
    Mostrar(t, false, std::move(mandos));
}

void GuardadaMostrada::Soltar(TablaControles& t)
{
    for (int i : retenidos_)
        t.Retener(i, false);
    retenidos_.clear();
    leida_ = true;
}

} // namespace brovena
