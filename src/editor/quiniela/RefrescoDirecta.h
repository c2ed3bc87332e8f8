#pragma once
// The states of a Multiple Directa bet as its refresh sees them, from what the
// grid and the bet hold. The refresh (NucleoCubrirQuin::RefrescarApuesta)
// classifies first, then writes each state's controls and asks the
// calculation for what the state needs.
#include <cstdint>

namespace brovena {

enum class EstadoDirecta : std::uint8_t {
    Vacia,          // no match has a sign: the import is offered
    Incompleta,     // some matches without a sign, or the Pleno al 15 missing
    Directa,        // complete with doubles or triples, and the table prices it
    SoloDesarrollo, // complete with doubles or triples, no table entry: saved only as a system
    Sencilla,       // complete single column: covering errors
};

struct EntradaDirecta {
    int conSigno = 0;          // matches 1 to 14 whose column-1 cell holds a sign
    bool plenoCompleto = false;
    int dobles = 0, triples = 0;
    std::int32_t entradaTabla = 0; // the bet-count table's entry for them (0: none)
};

constexpr EstadoDirecta ClasificarDirecta(const EntradaDirecta& e)
{
    if (e.conSigno < 14 || !e.plenoCompleto)
        return e.conSigno == 0 ? EstadoDirecta::Vacia : EstadoDirecta::Incompleta;
    if (e.dobles == 0 && e.triples == 0)
        return EstadoDirecta::Sencilla;
    return e.entradaTabla != 0 ? EstadoDirecta::Directa : EstadoDirecta::SoloDesarrollo;
}

} // namespace brovena
