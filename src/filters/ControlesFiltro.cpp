/*
 * Appends controls to a vector and maps each name to its position there; a repeated name keeps its
 * first position, so the later entry answers only by index.
 */
#include "filters/ControlesFiltro.h"

#include <stdexcept>

int ControlesFiltro::Anadir(ControlFiltro c)
{
    const int i = int(c_.size());
    nombres_.emplace(c.nombre, i);
    c_.push_back(std::move(c));
    return i;
}

int ControlesFiltro::Indice(std::string_view nombre) const
{
    const auto it = nombres_.find(std::string(nombre));
    return it == nombres_.end() ? -1 : it->second;
}

const ControlFiltro& ControlesFiltro::Por(std::string_view nombre) const
{
    const int i = Indice(nombre);
    if (i < 0)
        throw std::out_of_range(std::string(nombre));
    return c_[std::size_t(i)];
}
