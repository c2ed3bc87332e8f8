/*
 * Holds the teams, referees and matchdays of one division and works out its table from the match
 * results. PonerNumEquipos fixes the team slots, PonerEquipos names them and sizes the matchday
 * list, and PonerJornada then fills it; in another order, names or matchdays are dropped.
 * CalcularClasificacion rebuilds the team totals from the matchdays and reorders equipos_ itself,
 * so a team's index is its place in the table afterwards, not its original slot.
 */
#include "model/Clasedivision.h"

#include "platform/Listas.h"

#include <algorithm>

void TDivision::PonerNumEquipos(std::uint16_t n)
{
    numEquipos_ = std::min(n, kMaxEquipos);
    equipos_.assign(numEquipos_, TEquipo());
}

void TDivision::PonerEquipos(const std::vector<std::string>& nombres)
{
    definida_ = false;
    // Runs over the slots, not the names given: extra names are ignored and missing ones become
    // empty. One non-empty name is enough to make the division defined.
    for (std::uint16_t i = 0; i < numEquipos_; ++i) {
        std::string n = i < nombres.size() ? nombres[i] : std::string();
        if (!n.empty())
            definida_ = true;
        equipos_[i].PonerNombre(n);
    }
    CalcularNumJornadas();
    // Matchdays already stored with matches are kept when the teams are named again. Slot 0 exists
    // only so that matchday j sits at index j.
    if (contadorPartidos_ == 0)
        jornadas_.assign(std::size_t(numJornadas_) + 1, TJornada());
}

void TDivision::PonerArbitros(const std::vector<std::string>& nombres)
{
    arbitros_ = nombres;
    brovena::OrdenarNombres(arbitros_);
}

void TDivision::PonerJornada(std::uint16_t j, const TJornada& jornada)
{
    if (j == 0 || j >= jornadas_.size())
        return;
    jornadas_[j] = jornada;
    if (jornada.NumPartidos() != 0)
        ++contadorPartidos_;
}

void TDivision::CalcularNumJornadas()
{
    std::uint16_t n = numEquipos_;
    if (n == 0)
        numJornadas_ = 0;
    else
        numJornadas_ = std::uint16_t(n % 2 ? 2 * n : 2 * n - 2);
    jornadasEquipos_ = numJornadas_;
}

void TDivision::PonerUltimaJornada(std::uint16_t n)
{
    // Can shorten the season but not extend it past what the number of teams gives. PonerEquipos
    // computes the number again, so this call has to follow it.
    numJornadas_ = std::min(n, jornadasEquipos_);
}

std::uint16_t TDivision::Puntos(const TEquipo& e) const
{
    // Losses are not stored but derived: 10 played, 5 won and 3 drawn leave 2 lost.
    unsigned perdidos = unsigned(e.Jugados()) - e.Ganados() - e.Empatados();
    return std::uint16_t(e.Ganados() * unsigned(puntosVictoria_) + e.Empatados() * unsigned(puntosEmpate_) +
                         perdidos * unsigned(puntosDerrota_));
}

void TDivision::OrdenarClasificacion()
{
    if (numEquipos_ < 2)
        return;
    // Selection sort on points alone; goals play no part. The strict comparison keeps the first of
    // equals as best, but a swap can still reverse a tie: A 3, B 3, C 5 becomes C, B, A.
    for (std::size_t i = 0; i + 1 < numEquipos_; ++i) {
        std::size_t mejor = i;
        std::uint16_t puntosMejor = Puntos(equipos_[i]);
        for (std::size_t k = i; k < numEquipos_; ++k) {
            std::uint16_t p = Puntos(equipos_[k]);
            if (p > puntosMejor) {
                mejor = k;
                puntosMejor = p;
            }
        }
        if (mejor != i)
            std::swap(equipos_[i], equipos_[mejor]);
    }
}

void TDivision::CalcularClasificacion(bool porJornada)
{
    // Totals start from zero on each call, so calculating again does not count matches twice.
    for (auto& e : equipos_)
        e.Reiniciar();
    for (std::uint16_t j = 1; j <= numJornadas_ && j < jornadas_.size(); ++j) {
        TJornada& jornada = jornadas_[j];
        contadorPartidos_ = 0;
        bool conResultado = false;
        // Complete is assumed first and withdrawn by the first match without a result. A matchday
        // without matches gets no mark.
        if (jornada.NumPartidos() != 0)
            jornada.MarcarCompleta();
        for (std::uint16_t k = 0; k < jornada.NumPartidos(); ++k) {
            ++contadorPartidos_;
            TEncuentro m = jornada.Encuentro(k);
            // A home score of -1 means no result yet; the match adds nothing to either team.
            if (m.GolesLocal() == -1) {
                jornada.MarcarIncompleta();
                continue;
            }
            jornada.MarcarJugada();
            conResultado = true;
            const std::int16_t hg = m.GolesLocal(), ag = m.GolesVisitante();
            const std::string local = m.Local(), visitante = m.Visitante();
            // A result for one side of the match: side 1 at home, 2 away.
            auto Anotar = [j](TEquipo& e, std::uint16_t lado, std::int16_t favor, std::int16_t contra) {
                e.PonerJornada(j);
                if (favor > contra)
                    e.SumarVictoria(lado);
                else if (favor == contra)
                    e.SumarEmpate(lado);
                else
                    e.SumarDerrota(lado);
                e.SumarGolesFavor(std::int16_t(lado), std::uint16_t(favor));
                e.SumarGolesContra(std::int16_t(lado), std::uint16_t(contra));
            };
            int encontrados = 0;
            // Teams are looked up by name for each match because sorting moves them between
            // matchdays. The search ends once both sides are found; a side that matches no team is
            // left out.
            for (auto& e : equipos_) {
                if (encontrados >= 2)
                    break;
                if (e.Llamado(local)) {
                    // Each side sees the score from its own end: a 2-1 is noted as 2 for and 1
                    // against at home, and as 1 for and 2 against away.
                    Anotar(e, 1, hg, ag);
                    ++encontrados;
                }
                if (e.Llamado(visitante)) {
                    Anotar(e, 2, ag, hg);
                    ++encontrados;
                }
            }
        }
        if (porJornada) {
            OrdenarClasificacion();
            // Once a jornada has results, every team gets its position after
            // it in that jornada's entry, the one that rests (or whose match
            // is still to be played) too; its earlier entries stay as they
            // were. A jornada without any result records no position.
            if (conResultado)
                for (std::size_t i = 0; i < equipos_.size(); ++i) {
                    // Teams without a result in j did not go through Anotar, so the matchday has
                    // to be set here before the position.
                    equipos_[i].PonerJornada(j);
                    equipos_[i].PonerPosicion(std::uint16_t(i + 1));
                }
        }
    }
    // Without positions per matchday, one sort of the final totals is enough.
    if (!porJornada)
        OrdenarClasificacion();
}

bool TDivision::ExisteEquipo(const std::string& nombre) const
{
    return std::any_of(equipos_.begin(), equipos_.end(), [&](const TEquipo& e) { return e.Nombre() == nombre; });
}

TEquipo TDivision::Equipo(std::uint16_t i) const
{
    return i < equipos_.size() ? equipos_[i] : TEquipo();
}

TEquipo TDivision::EquipoPorNombre(const std::string& nombre) const
{
    for (const auto& e : equipos_)
        if (e.Nombre() == nombre)
            return e;
    return TEquipo();
}

std::vector<std::string> TDivision::ListaEquipos() const
{
    std::vector<std::string> r;
    r.reserve(equipos_.size());
    for (const auto& e : equipos_)
        r.push_back(e.Nombre());
    return r;
}

TJornada TDivision::Jornada(std::uint16_t j) const
{
    // A stored matchday beyond numJornadas_ is hidden too, so PonerUltimaJornada also limits what
    // is seen here.
    return j <= numJornadas_ && j < jornadas_.size() ? jornadas_[j] : TJornada();
}

std::uint16_t TDivision::UltimaJornadaJugada() const
{
    // Searches backwards, so the first hit is the latest. The empty case is apart because size() -
    // 1 would wrap, and stopping at 1 keeps the unsigned j from passing below 0. It relies on the
    // played marks, which CalcularClasificacion sets.
    for (std::uint16_t j = std::min<std::size_t>(numJornadas_, jornadas_.empty() ? 0 : jornadas_.size() - 1); j >= 1; --j)
        if (jornadas_[j].Jugada())
            return j;
    return 0;
}
