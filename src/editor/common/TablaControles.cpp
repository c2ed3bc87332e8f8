/*
 * Stores the values an editor sets on its controls and queues the index of an entry at its first
 * change. A value equal to the stored one is skipped, and the cambiado flag keeps an index from
 * being queued twice until TomarCambios empties the queue. An index is a position in controles_,
 * which only grows, so it stays good for the table's life.
 */
#include "editor/common/TablaControles.h"

#include "generation/Resumen.h"

#include <stdexcept>

namespace brovena {

int TablaControles::Anadir(Control c)
{
    // The name goes in before the entry, so a repeated name throws with the table unchanged.
    const int i = int(controles_.size());
    const auto [it, nuevo] = nombres_.emplace(c.nombre, i);
    if (!nuevo)
        throw std::logic_error("control named twice: " + c.nombre);
    c.cambiado = false;
    controles_.push_back(std::move(c));
    return i;
}

int TablaControles::Indice(std::string_view nombre) const
{
    const auto it = nombres_.find(nombre);
    return it == nombres_.end() ? -1 : it->second;
}

const Control& TablaControles::Por(std::string_view nombre) const
{
    const int i = Indice(nombre);
    if (i < 0)
        throw std::out_of_range("no control named " + std::string(nombre));
    return controles_[std::size_t(i)];
}

void TablaControles::Habilitado(int i, bool v)
{
    if (i >= 0 && controles_[std::size_t(i)].retenido) {
        controles_[std::size_t(i)].habilitadoPedido = v;
        return;
    }
    Poner(i, &Control::habilitado, v);
}

void TablaControles::Retener(int i, bool retener)
{
    if (i < 0)
        return;
    Control& c = controles_[std::size_t(i)];
    if (c.retenido == retener)
        return;
    // The noted state starts as the present one, so a control that nobody sets meanwhile comes
    // back as it was. Poner is called directly because Habilitado only takes note of the value on
    // a held control.
    if (retener) {
        c.habilitadoPedido = c.habilitado;
        Poner(i, &Control::habilitado, false);
        c.retenido = true;
    } else {
        c.retenido = false;
        Poner(i, &Control::habilitado, c.habilitadoPedido);
    }
}

void TablaControles::Titulo(int i, std::string_view v)
{
    if (i < 0 || controles_[std::size_t(i)].titulo == v)
        return;
    controles_[std::size_t(i)].titulo.assign(v);
    Marcar(controles_[std::size_t(i)], i);
}

void TablaControles::Sugerencia(int i, std::string_view v)
{
    if (i < 0 || controles_[std::size_t(i)].sugerencia == v)
        return;
    controles_[std::size_t(i)].sugerencia.assign(v);
    Marcar(controles_[std::size_t(i)], i);
}

void TablaControles::Imagen(int i, std::string_view ruta)
{
    if (i < 0 || controles_[std::size_t(i)].imagen == ruta)
        return;
    controles_[std::size_t(i)].imagen.assign(ruta);
    Marcar(controles_[std::size_t(i)], i);
}

void TablaControles::Texto(int i, int fila, int columna, std::string_view v)
{
    if (i < 0 || fila < 0 || columna < 0)
        return;
    // Growing the grid for an empty text does not list the entry: the new cell already equals it.
    Control& c = controles_[std::size_t(i)];
    if (std::size_t(fila) >= c.textos.size())
        c.textos.resize(std::size_t(fila) + 1);
    auto& f = c.textos[std::size_t(fila)];
    if (std::size_t(columna) >= f.size())
        f.resize(std::size_t(columna) + 1);
    if (f[std::size_t(columna)] == v)
        return;
    f[std::size_t(columna)].assign(v);
    Marcar(c, i);
}

void TablaControles::Tocar(int i)
{
    if (i >= 0)
        Marcar(controles_[std::size_t(i)], i);
}

void TablaControles::Foco(int i)
{
    if (i < 0)
        return;
    // The control stays known through Foco after TomarFoco has cleared the request.
    foco_ = i;
    focoPedido_ = true;
}

std::vector<int> TablaControles::TomarCambios()
{
    // The flags are cleared along with the queue; left set, later changes to these entries would
    // never be listed.
    std::vector<int> r;
    r.swap(cambios_);
    for (int i : r)
        controles_[std::size_t(i)].cambiado = false;
    return r;
}

bool TablaControles::TomarFoco()
{
    const bool r = focoPedido_;
    focoPedido_ = false;
    return r;
}

void TituloAlineado(TablaControles& t, int control, const std::string& texto, int base, int baseDecimal)
{
    t.Titulo(control, texto);
    t.Izquierda(control, IzquierdaAlineada(texto, base, baseDecimal));
}

} // namespace brovena
