// The referee files Dat/BDArbitros*.
#include "../model/FuzzEntorno.h"
#include "model/Clasebdarbitros.h"

// Feeds the input to TBDArbitros as its data file and looks up each listed name, aborting on a
// mismatched count or more than 99 teams.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/BDArbitros.prq", datos, n);
    TBDArbitros bd;
    if (std::size_t(bd.NumRegistros()) != bd.ListaNombres().size())
        std::abort();
    unsigned suma = 0;
    for (const auto& nombre : bd.ListaNombres()) {
        const TArbitro a = bd.BuscarArbitro(nombre);
        if (a.NumEquipos() > 99)
            std::abort();
        // The referee's own name doubles as the team searched for.
        suma += a.Partidos() + a.VictoriasLocales() + unsigned(a.BuscarEquipo(nombre).victorias);
        suma += unsigned(a.BuscarEquipo("").derrotas);
    }
    return suma == 0xFFFFFFFF;
}
