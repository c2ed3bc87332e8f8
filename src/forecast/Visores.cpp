/*
 * Fills plain view structures with finished texts, positions and marks for two read-only viewers,
 * so that a window has nothing left to compute. Both fillers take the match names from the
 * matchday and the percentages from the caller's tables, and leave the choice of mark to the
 * shared sign rules.
 */
#include "forecast/Visores.h"

#include "forecast/ReglasSignos.h"
#include "model/Clasequiniela.h"

namespace brovena {

std::array<std::string, 16> NombresEncuentros(std::uint16_t temporada, std::uint16_t jornada)
{
    std::array<std::string, 16> r;
    const TQuiniela q(temporada, jornada);
    for (int m = 1; m <= 15; ++m) {
        const PartidoQuiniela p = q.LeerPartido(std::int16_t(m));
        r[std::size_t(m)] = p.NombreLocal() + " - " + p.NombreVisitante();
    }
    return r;
}

VistaCuotas LlenarCuotas(std::uint16_t temporada, std::uint16_t jornada, const TextosCuotas& textos,
                         const PorcentajesSignos& porcentajes)
{
    VistaCuotas v;
    v.Encuentro = NombresEncuentros(temporada, jornada);
    for (std::size_t m = 1; m <= 15; ++m) {
        for (std::size_t b = 1; b <= 4; ++b)
            for (std::size_t s = 0; s < 3; ++s) {
                VistaCuotas::Cuota& c = v.Cuotas[m][b][s];
                c.texto = textos[m][b][s];
                c.x = PosicionCuota(int(b), int(c.texto.size()));
            }
        const auto& p = porcentajes[m];
        for (std::size_t s = 0; s < 3; ++s)
            v.Porcentajes[m][s] = DosCifras(p[s]);
        // The mark is a sign code from 1 to 3, while the percentage columns run from 0 to 2: mark
        // 2 belongs to column 1. A row of zeros still marks 1.
        v.Marcado[m] = SignoMarcado(p[0], p[1], p[2]);
    }
    return v;
}

VistaLae LlenarLae(std::uint16_t temporada, std::uint16_t jornada, const PorcentajesSignos& lae)
{
    VistaLae v;
    v.Encuentro = NombresEncuentros(temporada, jornada);
    for (std::size_t m = 1; m <= 14; ++m) {
        const auto& p = lae[m];
        for (std::size_t s = 0; s < 3; ++s)
            v.Porcentajes[m][s] = DosCifras(p[s]);
        v.Marcado[m] = SignoMarcado(p[0], p[1], p[2]);
    }
    for (std::size_t lado = 0; lado < 2; ++lado) {
        // Rows 15 and 16 hold four goal classes per side instead of three signs; here the mark
        // indexes the texts directly.
        const auto& f = lae[15 + lado];
        for (std::size_t k = 0; k < 4; ++k)
            v.Pleno[lado][k] = DosCifras(f[k]);
        v.ClaseMarcada[lado] = PrimeraClaseMayor(f);
    }
    return v;
}

} // namespace brovena
