// The season file Temp<league><ss>.prq, and the standings computed from it.
#include "../model/FuzzEntorno.h"
#include "model/Clasetemporada.h"

// Loads the input as a season file, checks the sizes of both divisions, then computes the
// standings with each value of the flag and reads teams, matchdays and matches back through the
// accessors.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Temp105.prq", datos, n);
    TTemporada t(1, 5);
    if (t.NumEquiposDiv1() > 24 || t.NumEquiposDiv2() > 24 || t.NumJornadasDiv1() > 46 || t.NumJornadasDiv2() > 46)
        std::abort();
    unsigned suma = t.Cargada() + t.Temporada() + t.Zona4Div2();
    for (bool porJornada : {false, true}) {
        t.CalcularClasificacionDiv1(porJornada);
        t.CalcularClasificacionDiv2(porJornada);
        for (std::uint16_t i = 0; i <= t.NumEquiposDiv1(); ++i) {
            const TEquipo e = t.EquipoDiv1(i);
            suma += e.Jugados() + e.GolesFavor() + e.Historial()[49].posicion + t.Division1().Puntos(e);
            suma += t.EquipoPorNombreDiv2(e.Nombre()).Ganados();
        }
        // Matchdays 0 and NumJornadasDiv2() + 1 are asked for as well, and the limit of 12 matches
        // holds for what they return too.
        for (std::uint16_t j = 0; j <= t.NumJornadasDiv2() + 1; ++j) {
            const TJornada jo = t.JornadaDiv2(j);
            if (jo.NumPartidos() > 12)
                std::abort();
            for (std::uint16_t k = 0; k < jo.NumPartidos(); ++k)
                suma += unsigned(jo.Encuentro(k).GolesLocal()) + unsigned(jo.Encuentro(k).Local().size());
        }
    }
    // The last matchday is set to 3 whatever the file holds, so the standings are computed again
    // from it.
    t.PonerUltimaJornadaDiv1(3);
    t.CalcularClasificacionDiv1(true);
    suma += t.UltimaJornadaJugadaDiv1() + t.UltimaJornadaJugadaDiv2() + t.HayPartidosDiv1();
    suma += unsigned(t.ArbitrosDiv1().size() + t.ListaEquiposDiv2().size());
    return suma == 0xFFFFFFFF;
}
