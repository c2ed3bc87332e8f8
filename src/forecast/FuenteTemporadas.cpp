/*
 * Hands out league seasons, computed standings, played-match lists, other tournaments and referees
 * through one lookup that keeps each result for the run or, without the store, makes it anew.
 * Standings and match lists are built from a season asked of this same object, so a season placed
 * with PonerTemporada reaches them too. Results are shared and constant; a caller that needs to
 * alter a season takes the copy from Temporada.
 */
#include "forecast/FuenteTemporadas.h"

namespace brovena {

template <class T, class F>
std::shared_ptr<const T> FuenteTemporadas::Dar(std::map<std::uint32_t, std::shared_ptr<const T>>& m,
                                               std::uint32_t clave, F hacer)
{
    // Without the store the maps are not looked at, not even for a season placed by
    // PonerTemporada.
    if (!guardar_)
        return hacer();
    // The reference stays good while `hacer` runs, although Clasificada and Partidos may add a
    // season meanwhile: std::map does not move its entries. If `hacer` throws, the entry stays
    // null and the next request tries again.
    auto& v = m[clave];
    if (!v)
        v = hacer();
    return v;
}

std::shared_ptr<const TTemporada> FuenteTemporadas::Lectura(std::uint16_t liga, std::uint16_t temporada)
{
    return Dar(temporadas_, Clave(liga, temporada),
               [&] { return std::make_shared<const TTemporada>(liga, temporada); });
}

TTemporada FuenteTemporadas::Temporada(std::uint16_t liga, std::uint16_t temporada)
{
    if (!guardar_)
        return TTemporada(liga, temporada);
    return *Lectura(liga, temporada);
}

std::shared_ptr<const TTemporada> FuenteTemporadas::Clasificada(std::uint16_t liga, std::uint16_t temporada,
                                                                int division)
{
    return Dar(clasificadas_, Clave(liga, temporada, division), [&] {
        // Computing standings changes the season, so it is done on a copy and the stored one stays
        // as loaded.
        auto t = std::make_shared<TTemporada>(Temporada(liga, temporada));
        if (division == 1)
            t->CalcularClasificacionDiv1(false);
        else
            t->CalcularClasificacionDiv2(false);
        return std::shared_ptr<const TTemporada>(std::move(t));
    });
}

std::shared_ptr<const std::vector<PartidoJugado>> FuenteTemporadas::Partidos(std::uint16_t liga,
                                                                             std::uint16_t temporada, int division)
{
    return Dar(partidos_, Clave(liga, temporada, division), [&] {
        auto r = std::make_shared<std::vector<PartidoJugado>>();
        const auto t = Lectura(liga, temporada);
        const TDivision& d = division == 1 ? t->Division1() : t->Division2();
        // 20 teams give slots 0 to 9 in each round; rounds themselves count from 1.
        const int porJornada = d.NumEquipos() / 2;
        for (std::uint16_t j = 1; j <= d.NumJornadas(); ++j) {
            const TJornada jornada = d.Jornada(j);
            for (int i = 0; i < porJornada; ++i) {
                const TEncuentro m = jornada.Encuentro(std::uint16_t(i));
                // Not played (-1); any other negative count is no score either.
                if (m.GolesLocal() < 0 || m.GolesVisitante() < 0)
                    continue;
                r->push_back({j, m.Local(), m.Visitante(), m.GolesLocal(), m.GolesVisitante()});
            }
        }
        return std::shared_ptr<const std::vector<PartidoJugado>>(std::move(r));
    });
}

void FuenteTemporadas::PonerTemporada(std::uint16_t liga, std::uint16_t temporada, TTemporada t)
{
    // Replaces the entry, while pointers handed out earlier keep the old season alive and
    // unchanged.
    temporadas_[Clave(liga, temporada)] = std::make_shared<const TTemporada>(std::move(t));
    // What was derived from the old season must go, or later requests would mix both. Division
    // sits in the top byte of the key: league 1, season 24, division 2 is 0x02010018.
    for (int division = 1; division <= 2; ++division) {
        clasificadas_.erase(Clave(liga, temporada, division));
        partidos_.erase(Clave(liga, temporada, division));
    }
}

std::shared_ptr<const TBDOTrorneos> FuenteTemporadas::OtrosTorneos(std::uint16_t temporada)
{
    return Dar(torneos_, temporada, [&] { return std::make_shared<const TBDOTrorneos>(temporada); });
}

std::shared_ptr<const TBDArbitros> FuenteTemporadas::Arbitros()
{
    if (!guardar_)
        return std::make_shared<const TBDArbitros>();
    if (!arbitros_)
        arbitros_ = std::make_shared<const TBDArbitros>();
    return arbitros_;
}

} // namespace brovena
