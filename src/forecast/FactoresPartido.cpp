/*
 * Rates one match by weighing standings, streak, ground, past duels, referee and objectives,
 * leaving a value for the home side and one for the away side under each factor. PrepararPartido
 * has to run first: it finds the teams' leagues and fills the ContextoPartido with records,
 * positions and round limits that the factor functions then read. Each factor function writes its
 * own slot of ValorLocal and ValorVisitante, while they all draw on one shared Confianza, which
 * falls when a factor has too little data. Seasons are two-digit numbers that wrap from 99 to 0.
 */
#include "forecast/FactoresPartido.h"

#include "forecast/FuenteTemporadas.h"
#include "model/Clasebdequipos.h"
#include "model/Clasequiniela.h"
#include "quinigol/Clasequinigol.h"
#include "platform/Texto.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brovena {
namespace {

// Goal count that marks a match without a result; such a match must be left out before its goals
// are compared or used as an index.
constexpr std::uint16_t kNoJugado = TBDOTrorneos::kNoJugado;

// A division written as a ratio: 0 when the divisor is 0.
float Razon(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// One season before s, 0 followed by 99.
std::uint16_t Anterior(std::uint16_t s) { return s == 0 ? 99 : std::uint16_t(s - 1); }

// Per-division access of a season (1 or 2).
bool ExisteEquipo(const TTemporada& t, int div, const std::string& n)
{
    // Here and in the helpers below a division other than 1 is taken as the second, so callers
    // must pass 1 or 2.
    return div == 1 ? t.ExisteEquipoDiv1(n) : t.ExisteEquipoDiv2(n);
}
std::uint16_t NumJornadas(const TTemporada& t, int div) { return div == 1 ? t.NumJornadasDiv1() : t.NumJornadasDiv2(); }
std::uint16_t NumEquipos(const TTemporada& t, int div) { return div == 1 ? t.NumEquiposDiv1() : t.NumEquiposDiv2(); }
std::uint16_t UltimaJugada(const TTemporada& t, int div)
{
    return div == 1 ? t.UltimaJornadaJugadaDiv1() : t.UltimaJornadaJugadaDiv2();
}
// Changes the season it is given, so it belongs on a private copy, and it has to come before
// Clasificar for the standings to respect the limit.
void Limitar(TTemporada& t, int div, std::uint16_t n)
{
    div == 1 ? t.PonerUltimaJornadaDiv1(n) : t.PonerUltimaJornadaDiv2(n);
}
void Clasificar(TTemporada& t, int div, bool porJornada)
{
    div == 1 ? t.CalcularClasificacionDiv1(porJornada) : t.CalcularClasificacionDiv2(porJornada);
}
TEquipo PorNombre(const TTemporada& t, int div, const std::string& n)
{
    return div == 1 ? t.EquipoPorNombreDiv1(n) : t.EquipoPorNombreDiv2(n);
}
TEquipo PorIndice(const TTemporada& t, int div, std::uint16_t i) { return div == 1 ? t.EquipoDiv1(i) : t.EquipoDiv2(i); }
// Place of the team counted from 1, with 0 meaning that it is not in the division. PorIndice
// counts from 0, which is why FactorObjetivos takes 1 off.
std::uint16_t Posicion(const TTemporada& t, int div, const std::string& n)
{
    const std::vector<std::string> lista = div == 1 ? t.ListaEquiposDiv1() : t.ListaEquiposDiv2();
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == n)
            return std::uint16_t(i + 1);
    return 0;
}

// The record of a team in the division of the season that holds it (first
// division first), standings computed without per-round entries; a cleared
// record when neither holds it, or when the season file is not there.
TEquipo RegistroTemporada(FuenteTemporadas& f, std::uint16_t liga, std::uint16_t s, const std::string& n)
{
    // The plain reading is enough to learn which division holds the team; standings are then
    // requested for that division alone.
    const auto t = f.Lectura(liga, s);
    for (int div = 1; div <= 2; ++div)
        if (ExisteEquipo(*t, div, n))
            return PorNombre(*f.Clasificada(liga, s, div), div, n);
    return TEquipo();
}

bool EnLiga(const TemporadaEquipo& e) { return e.primera != 0 || e.segunda != 0; }

// The standings context of one side.
void ContextoLado(bool local, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& fuente)
{
    const int liga = local ? c.LigaLocal : c.LigaVisitante;
    if (liga == 0)
        return;
    const std::string& nombre = local ? e.Local : e.Visitante;
    // Held by value because Limitar and Clasificar below alter it, and each side may need a
    // different limit.
    TTemporada t = fuente.Temporada(std::uint16_t(liga), c.TemporadaDatos);
    // Points per win and draw make sense for the pair only within one league; the factors that use
    // them first check that the leagues match.
    if (c.LigaLocal == c.LigaVisitante) {
        c.PuntosVictoria = t.PuntosVictoria();
        c.PuntosEmpate = t.PuntosEmpate();
    }
    for (int div = 1; div <= 2; ++div) {
        if (!ExisteEquipo(t, div, nombre))
            continue;
        (local ? (div == 1 ? c.LocalDiv1 : c.LocalDiv2) : (div == 1 ? c.VisitanteDiv1 : c.VisitanteDiv2)) = true;
        c.JornadasDiv[std::size_t(div)] = NumJornadas(t, div);
        c.EquiposDiv[std::size_t(div)] = NumEquipos(t, div);
        std::uint16_t limite;
        // A Ronda above 100 carries the round itself: 105 gives j = 5 and a limit of 4, the round
        // before the match. Other non-zero values take the round after the last one played, so the
        // limit is the last one played. c.Ronda ends as the higher limit of the two sides.
        if (e.Ronda != 0) {
            const int j = e.Ronda > 100 ? e.Ronda - 100 : UltimaJugada(t, div) + 1;
            limite = std::uint16_t(j - 1);
            if (limite > c.Ronda)
                c.Ronda = limite;
        } else {
            // With Ronda 0 the limit is the last round played, and c.Ronda keeps the lower one of
            // the two sides, a value of 0 counting as not yet set.
            limite = UltimaJugada(t, div);
            if (limite < c.Ronda || c.Ronda == 0)
                c.Ronda = limite;
            (local ? c.UltimaLocal : c.UltimaVisitante) = limite;
        }
        // The order matters: limit, then standings, then the team's record and position are read
        // from them. Passing true asks for the per-round entries that FactorRacha walks through
        // Historial().
        Limitar(t, div, limite);
        (local ? c.LimiteLocal : c.LimiteVisitante) = limite;
        Clasificar(t, div, true);
        (local ? c.EquipoLocal : c.EquipoVisitante) = PorNombre(t, div, nombre);
        (local ? c.PosicionLocal : c.PosicionVisitante) = Posicion(t, div, nombre);
    }
}

// Win (1), draw (0.5) or nothing of a team in a match of another tournament.
float Resultado(bool local, const PartidoOTorneo& p)
{
    const int gl = p.golesLocal, gv = std::int16_t(p.golesVisitante);
    if (gl == gv)
        return 0.5f;
    return (local ? gl > gv : gv > gl) ? 1.0f : 0.0f;
}

} // namespace

EntradaPartido EntradaPartido::DeQuiniela(const TQuiniela& q, int partido)
{
    const PartidoQuiniela p = q.LeerPartido(std::int16_t(partido));
    EntradaPartido e;
    e.Local = p.NombreLocal();
    e.Visitante = p.NombreVisitante();
    e.Arbitro = p.NombreArbitro();
    e.Division = p.Division;
    e.Ronda = p.Ronda;
    // Matches are numbered from 1 and have two flags each, home side first: match 3 reads entries
    // 5 and 6.
    e.OtraLocal = q.OtraCompeticion(std::int16_t(2 * partido - 1)) != 0;
    e.OtraVisitante = q.OtraCompeticion(std::int16_t(2 * partido)) != 0;
    return e;
}

EntradaPartido EntradaPartido::DeQuiniGol(const TQuiniGol& q, int partido)
{
    const PartidoQuiniGol p = q.GetEncuentro(short(partido));
    EntradaPartido e;
    // The names sit in fixed-size arrays inside the record, so the size of each field goes along
    // with its pointer.
    e.Local = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), sizeof p.Local);
    e.Visitante = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), sizeof p.Visitante);
    e.Arbitro = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Arbitro), sizeof p.Arbitro);
    e.Division = p.Division;
    e.Ronda = std::int8_t(p.Desplazamiento);
    return e;
}

ContextoPartido PrepararPartido(const EntradaPartido& e, std::uint16_t temporada, const TBDEquipos& equipos,
                                FuenteTemporadas& fuente)
{
    ContextoPartido c;
    c.LigaLocal = equipos.CodigoEquipo(e.Local);
    c.LigaVisitante = equipos.CodigoEquipo(e.Visitante);
    c.TemporadaDatos = temporada;
    // A Ronda above 100 belongs to the following season: 24 becomes 25, and 99 becomes 0. If the
    // home team's league has no first-division round played there yet, SinObjetivos is set.
    if (e.Ronda > 100) {
        c.TemporadaDatos = std::uint16_t((temporada + 1) % 100);
        if (fuente.Lectura(std::uint16_t(c.LigaLocal), c.TemporadaDatos)->UltimaJornadaJugadaDiv1() == 0)
            c.SinObjetivos = true;
    }
    ContextoLado(true, e, c, fuente);
    ContextoLado(false, e, c, fuente);
    return c;
}

// --- Clasificacion ------------------------------------------------------------------

void FactorClasificacion(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f)
{
    float& vl = c.ValorLocal[kClasificacion];
    float& vv = c.ValorVisitante[kClasificacion];
    const bool misma = c.LigaLocal == c.LigaVisitante && c.LigaLocal != 0;
    // Points can be compared directly only when both teams are in the same division of the same
    // league; the branches further down use fixed values instead.
    if (misma && ((c.LocalDiv1 && c.VisitanteDiv1) || (c.LocalDiv2 && c.VisitanteDiv2))) {
        const int pw = c.PuntosVictoria, pd = c.PuntosEmpate;
        // Most points that could have been won by this round. With 3 for a win and 1 for a draw, 5
        // wins and 2 draws after 10 rounds give 17 * 100 / 30 = 56.7. In round 0 the divisor is 0
        // and Razon yields 0.
        const int m = c.Ronda * pw;
        auto puntos = [&](const TEquipo& t) {
            return Razon(float((t.Ganados() * pw + t.Empatados() * pd) * 100), float(m));
        };
        vl = puntos(c.EquipoLocal);
        vv = puntos(c.EquipoVisitante);
        if (c.Ronda > 5)
            return;
        // Early in the season the previous one is blended in.
        const std::uint16_t anterior = Anterior(c.TemporadaDatos);
        // Without the previous season's file the unblended values stand.
        const auto t0 = f.Lectura(std::uint16_t(c.LigaLocal), anterior);
        if (!t0->Cargada())
            return;
        // a and b tell whether the home team was in the first or second division of the previous
        // season, cc and d the same for the away team.
        const bool a = t0->ExisteEquipoDiv1(e.Local), b = t0->ExisteEquipoDiv2(e.Local);
        const bool cc = t0->ExisteEquipoDiv1(e.Visitante), d = t0->ExisteEquipoDiv2(e.Visitante);
        float previoL = 0, previoV = 0;
        // Both teams shared a division last season, so their rate of points is worked out as
        // above, over the rounds played in that season.
        if ((a && cc) || (b && d)) {
            const int div = a && cc ? 1 : 2;
            const auto t = f.Clasificada(std::uint16_t(c.LigaLocal), anterior, div);
            const int pw2 = t->PuntosVictoria(), pd2 = t->PuntosEmpate();
            const int m2 = UltimaJugada(*t, div) * pw2;
            auto previo = [&](const std::string& n) {
                const TEquipo r = PorNombre(*t, div, n);
                return Razon(float((r.Ganados() * pw2 + r.Empatados() * pd2) * 100), float(m2));
            };
            previoL = previo(e.Local);
            previoV = previo(e.Visitante);
        } else {
            // Last season gives no direct comparison, so the higher team gets a fixed value and
            // the other keeps 0: 50 for first division against second, 100 for first against
            // neither, 50 for second against neither. If neither team was there, both stay at 0.
            if (a && d)
                previoL = 50;
            if (a && !cc && !d)
                previoL = 100;
            if (b && !cc && !d)
                previoL = 50;
            if (cc && b)
                previoV = 50;
            if (cc && !a && !b)
                previoV = 100;
            if (d && !a && !b)
                previoV = 50;
        }
        // q is the percentage given to the previous season: 100 in round 0, 80 in round 2 and 50
        // in round 5, after which the blend stops. In round 2 a current value of 50 and a previous
        // one of 60 give 10 + 48 = 58.
        const int q = 100 - 10 * c.Ronda;
        vl = float(0.01 * vl * (100 - q) + 0.01 * previoL * q);
        vv = float(0.01 * vv * (100 - q) + 0.01 * previoV * q);
    } else if (misma) {
        // Same league but no common division. The higher team gets 35 for first against second or
        // second against neither, and 80 for first against neither; the other side's value is not
        // touched.
        const bool vNinguna = !c.VisitanteDiv1 && !c.VisitanteDiv2;
        const bool lNinguna = !c.LocalDiv1 && !c.LocalDiv2;
        if (c.LocalDiv1 && c.VisitanteDiv2)
            vl = 35;
        else if (c.LocalDiv1 && vNinguna)
            vl = 80;
        else if (c.LocalDiv2 && vNinguna)
            vl = 35;
        if (c.VisitanteDiv1 && c.LocalDiv2)
            vv = 35;
        else if (c.VisitanteDiv1 && lNinguna)
            vv = 80;
        else if (c.VisitanteDiv2 && lNinguna)
            vv = 35;
    } else {
        // A league team facing one from outside the leagues gets 25. Only when both are outside
        // does the factor lose its whole weight from the confidence.
        if (c.LigaLocal != 0 && c.LigaVisitante == 0)
            vl = 25;
        if (c.LigaLocal == 0 && c.LigaVisitante != 0)
            vv = 25;
        if (c.LigaLocal == 0 && c.LigaVisitante == 0)
            c.Confianza -= p.PesoClasificacion;
    }
}

// --- Racha --------------------------------------------------------------------------

namespace {
// The confidence a streak of fewer than N matches leaves: the weight less its
// share of the matches taken.
float FaltaRacha(int n, int tomados, int peso) { return float(peso - (tomados * 100 / n) * peso / 100); }
} // namespace

// Weights the matches taken N, N-1 and so on down, and gives the share of that weight each team
// won, a draw counting half. With N = 3, a win, a draw and a loss give 3 + 1 of 6, or 66.7. Two
// league teams are read from their round history; if either is outside the leagues, both are read
// from the other tournaments.
void FactorRacha(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f)
{
    float& vl = c.ValorLocal[kRacha];
    float& vv = c.ValorVisitante[kRacha];
    // At least 1, because FaltaRacha divides by it.
    const int n0 = std::max<int>(p.EncuentrosRacha, 1);
    if (c.LigaLocal != 0 && c.LigaVisitante != 0) {
        // Position 0 means the team has no place in the standings, hence no history to walk, so
        // the whole weight leaves the confidence.
        if (c.PosicionLocal == 0 || c.PosicionVisitante == 0) {
            c.Confianza -= p.PesoRacha;
            return;
        }
        const auto& hl = c.EquipoLocal.Historial();
        const auto& hv = c.EquipoVisitante.Historial();
        auto suma = [](const HistorialJornada& h, int n, float& v) {
            if (h.ganado)
                v += float(n);
            else if (h.empatado)
                v += float(n) / 2.0f;
        };
        // Teams of two leagues each walk their own rounds, from the round their
        // standings were limited to.
        int cuentaL = c.LimiteLocal, cuentaV = c.LimiteVisitante;
        int n = n0, s = 0;
        for (int j = c.Ronda; j >= 1; --j) {
            // s takes the weight of each round walked, lost ones included, so it is the most
            // either side could have reached and the divisor for both.
            s += n;
            if (c.LigaLocal == c.LigaVisitante) {
                if (j < TEquipo::kEntradasHistorial) {
                    suma(hl[std::size_t(j)], n, vl);
                    suma(hv[std::size_t(j)], n, vv);
                }
            } else {
                // The two counters start at different limits and can run below 1 while the other
                // still has rounds, so each is checked against the array on its own.
                if (cuentaL >= 1 && cuentaL < TEquipo::kEntradasHistorial)
                    suma(hl[std::size_t(cuentaL)], n, vl);
                if (cuentaV >= 1 && cuentaV < TEquipo::kEntradasHistorial)
                    suma(hv[std::size_t(cuentaV)], n, vv);
                --cuentaL;
                --cuentaV;
            }
            if (--n == 0)
                break;
        }
        // n is what remains of N when the rounds ran out early. With N = 6, 4 rounds taken and a
        // weight of 20, the integer steps give 4 * 100 / 6 = 66, then 66 * 20 / 100 = 13, and 7 is
        // taken off the confidence.
        if (n > 0)
            c.Confianza -= FaltaRacha(n0, n0 - n, p.PesoRacha);
        vl = Razon(vl * 100, float(s));
        vv = Razon(vv * 100, float(s));
        return;
    }
    // A team outside the leagues: its streak from the other tournaments.
    const auto torneos = f.OtrosTorneos(c.TemporadaDatos);
    // Results of the home and away teams, in the order found walking back from the last match
    // listed, at most N for each.
    std::vector<float> rl, rv;
    for (int i = int(torneos->NumPartidos()) - 1; i >= 0; --i) {
        const std::uint16_t k = std::uint16_t(i);
        if (torneos->Numero(k) >= 200 || torneos->GolesLocal(k) == kNoJugado)
            continue;
        const PartidoOTorneo& r = torneos->Partido(k);
        const std::string loc = torneos->Local(k), vis = torneos->Visitante(k);
        // Both sides are tried on each match, so one between these two teams adds a result to both
        // lists.
        for (int lado = 0; lado < 2; ++lado) {
            const std::string& equipo = lado == 0 ? e.Local : e.Visitante;
            std::vector<float>& lista = lado == 0 ? rl : rv;
            if (int(lista.size()) >= n0)
                continue;
            if (loc == equipo)
                lista.push_back(Resultado(true, r));
            else if (vis == equipo)
                lista.push_back(Resultado(false, r));
        }
    }
    // Only as many results as the shorter list holds are used, so both sides are measured over the
    // same weights. With N = 5 and lists of 5 and 3, the weights are 5, 4 and 3 and s is 12. If
    // one list is empty, both values are 0 and the whole weight leaves the confidence.
    const int m = int(std::min(rl.size(), rv.size()));
    int s = 0;
    for (int i = 0; i < m; ++i) {
        const int peso = n0 - i;
        s += peso;
        vl += float(peso) * rl[std::size_t(i)];
        vv += float(peso) * rv[std::size_t(i)];
    }
    vl = Razon(vl * 100, float(s));
    vv = Razon(vv * 100, float(s));
    if (m < n0)
        c.Confianza -= FaltaRacha(n0, m, p.PesoRacha);
}

// --- Campo --------------------------------------------------------------------------

void FactorCampo(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, const TBDEquipos& equipos,
                 FuenteTemporadas& f)
{
    // Wins, half points for draws, and matches played: h for the home team at home, a for the away
    // team away.
    float hw = 0, hd = 0, hp = 0, aw = 0, ad = 0, ap = 0;
    // The data season uses the records in the context, which stop at the round limit; older
    // seasons are fetched at the end of each pass.
    TEquipo rl = c.EquipoLocal, rv = c.EquipoVisitante;
    // N seasons in all, the data season included; 0 takes the data season only.
    const int total = std::max<int>(p.TemporadasCampo, 1);
    std::uint16_t s = c.TemporadaDatos;
    for (int n = 0;; ++n) {
        if (EnLiga(equipos.DatosTemporada(e.Local, std::int16_t(s))) ||
            EnLiga(equipos.DatosTemporada(e.Visitante, std::int16_t(s)))) {
            hw += rl.GanadosCasa();
            hd += 0.5f * rl.EmpatadosCasa();
            hp += rl.JugadosCasa();
            aw += rv.GanadosFuera();
            ad += 0.5f * rv.EmpatadosFuera();
            ap += rv.JugadosFuera();
        }
        const auto torneos = f.OtrosTorneos(s);
        // Matches of the other tournaments are added to the same sums, whether or not a league
        // record was added for the season.
        for (std::uint16_t i = 0; i < torneos->NumPartidos(); ++i) {
            if (torneos->Numero(i) >= 200)
                continue;
            const PartidoOTorneo& r = torneos->Partido(i);
            const int gl = r.golesLocal, gv = std::int16_t(r.golesVisitante);
            if (r.golesLocal != kNoJugado && torneos->Local(i) == e.Local) {
                hp += 1;
                if (gl > gv)
                    hw += 1;
                else if (gl == gv)
                    hd += 0.5f;
            }
            if (r.golesVisitante != kNoJugado && torneos->Visitante(i) == e.Visitante) {
                ap += 1;
                if (gv > gl)
                    aw += 1;
                else if (gl == gv)
                    ad += 0.5f;
            }
        }
        // Checked before stepping back, so a total of 3 covers the data season and the two before
        // it.
        if (n + 1 >= total)
            break;
        // On to the previous season, while either team played in a league.
        s = Anterior(s);
        rl = TEquipo();
        rv = TEquipo();
        // The first season in which neither team was in a league ends the walk, even if there are
        // older league seasons behind it.
        if (!EnLiga(equipos.DatosTemporada(e.Local, std::int16_t(s))) &&
            !EnLiga(equipos.DatosTemporada(e.Visitante, std::int16_t(s))))
            break;
        rl = RegistroTemporada(f, std::uint16_t(c.LigaLocal), s, e.Local);
        rv = RegistroTemporada(f, std::uint16_t(c.LigaLocal == c.LigaVisitante ? c.LigaLocal : c.LigaVisitante), s,
                               e.Visitante);
    }
    // Both teams need at least 15 matches. For the home team 12 wins and 4 draws in 20 home
    // matches give (12 + 2) * 100 / 20 = 70. With fewer on either side both sums are dropped for a
    // fixed 25 against 0, at the cost of half the weight.
    if (hp > 14 && ap > 14) {
        c.ValorLocal[kCampo] = (hw + hd) * 100 / hp;
        c.ValorVisitante[kCampo] = (aw + ad) * 100 / ap;
    } else {
        c.ValorLocal[kCampo] = 25;
        c.ValorVisitante[kCampo] = 0;
        c.Confianza -= float(p.PesoCampo / 2);
    }
}

// --- Historial and the score grids ----------------------------------------------------

namespace {

// Running sum of the duels between the two teams. It writes straight into the context's kHistorial
// values through its references, so it must not outlive the call that made it.
struct Duelos {
    const PesoFactores& p;
    ContextoPartido& c;
    int pesados = 0;
    float total = 0;

    // A DuelosHistorial of 0 means no limit; a factor weight of 0 means that no duel is weighed at
    // all.
    bool Pesa() const { return p.PesoHistorial != 0 && (p.DuelosHistorial == 0 || pesados < p.DuelosHistorial); }
    // A duel of season s: gl, gv its goals, localEnCasa whether the forecast's
    // home team was the home side.
    void Pesar(std::uint16_t s, int gl, int gv, bool localEnCasa)
    {
        // Older duels weigh less: a difference of 0 gives w = 1000, and a difference of 2 gives
        // 980.
        const int edad = EscalaTemporada(c.TemporadaDatos) - EscalaTemporada(s);
        const float w = float(10 * (100 - edad));
        // The total grows by w + 100 for every duel weighed, so draws lower both shares, and a win
        // with the grounds swapped earns less than a full share: at w = 980 it adds 980 of 1080,
        // or 90.7 percent.
        total += w + 100;
        float& vl = c.ValorLocal[kHistorial];
        float& vv = c.ValorVisitante[kHistorial];
        if (localEnCasa) {
            if (gl > gv)
                vl += w + 100;
            else if (gv > gl)
                vv += w + 100;
        } else {
            if (gl > gv)
                vv += w;
            else if (gv > gl)
                vl += w;
        }
        ++pesados;
    }
};

// Counts one played match into the grids; true when the two teams met in it.
bool Contar(const EntradaPartido& e, const std::string& loc, const std::string& vis, int gl, int gv,
            FilaResultados& fila)
{
    // Scores of 3 or more share the last row or column. Goals must not be negative, since they are
    // used directly as indexes.
    const std::size_t h = std::size_t(std::min(gl, 3)), a = std::size_t(std::min(gv, 3));
    // Each grid takes four rows, one per home score, with the away score as the column: a 5-1 in
    // grid 2 lands in row 4 * 2 + 3 = 11, column 1. The score stays as played, not turned round to
    // suit the forecast.
    auto sumar = [&](int rejilla) { ++fila[std::size_t(4 * rejilla) + h][a]; };
    // Grid 3 holds the home team's matches on either ground, grid 2 those at home; further down,
    // grids 5 and 4 do the same for the away team and its away matches.
    if (loc == e.Local || vis == e.Local) {
        sumar(3);
        if (loc == e.Local)
            sumar(2);
    }
    if (loc == e.Visitante || vis == e.Visitante) {
        sumar(5);
        if (vis == e.Visitante)
            sumar(4);
    }
    // A meeting of the two teams goes into grid 1 as well, and also into grid 0 when the grounds
    // are those of the forecast.
    if ((loc == e.Local && vis == e.Visitante) || (loc == e.Visitante && vis == e.Local)) {
        sumar(1);
        if (loc == e.Local)
            sumar(0);
        return true;
    }
    return false;
}

} // namespace

// Does two jobs in one walk over the chosen seasons, last in the list first: it fills the score
// grids and weighs the duels. The grids are filled even with a factor weight of 0 or once enough
// duels have been weighed, so the walk must not be cut short on those grounds.
void FactorHistorial(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c,
                     const std::vector<std::uint16_t>& temporadas, const TBDEquipos& equipos, FuenteTemporadas& f,
                     FilaResultados& fila)
{
    Duelos duelos{p, c};
    // A shared league is listed once; listing it twice would count its matches twice.
    std::vector<int> ligas{c.LigaVisitante};
    if (c.LigaLocal != c.LigaVisitante)
        ligas = {c.LigaLocal, c.LigaVisitante};
    for (auto it = temporadas.rbegin(); it != temporadas.rend(); ++it) {
        // Season values from 100 up are brought back to two digits: 105 becomes 5, while 98 stays.
        const std::uint16_t s = std::uint16_t(*it >= 100 ? *it - 100 : *it);
        const TemporadaEquipo el = equipos.DatosTemporada(e.Local, std::int16_t(s));
        const TemporadaEquipo ev = equipos.DatosTemporada(e.Visitante, std::int16_t(s));
        for (int liga : ligas) {
            for (int div = 1; div <= 2; ++div) {
                // A division is read only if at least one of the teams was in it that season.
                const bool toca = div == 1 ? (el.primera || ev.primera) : (el.segunda || ev.segunda);
                if (!toca)
                    continue;
                std::uint16_t saltada = 0; // a round whose rest is not looked at
                const auto partidos = f.Partidos(std::uint16_t(liga), s, div);
                for (const PartidoJugado& m : *partidos) {
                    if (m.jornada == saltada)
                        continue;
                    // Contar has to stand first: the test stops at the first true operand, and
                    // with Pesa in front the match would be missing from the grids once the quota
                    // is full.
                    if (!Contar(e, m.local, m.visitante, m.gl, m.gv, fila) || !duelos.Pesa())
                        continue;
                    duelos.Pesar(s, m.gl, m.gv, m.local == e.Local);
                    saltada = m.jornada;
                }
            }
        }
        if (el.cuenta == 0 && ev.cuenta == 0)
            continue;
        const auto torneos = f.OtrosTorneos(s);
        for (int i = int(torneos->NumPartidos()) - 1; i >= 0; --i) {
            const std::uint16_t k = std::uint16_t(i);
            const PartidoOTorneo& r = torneos->Partido(k);
            const int gv = std::int16_t(r.golesVisitante);
            // Dropping matches without a result or with negative away goals also keeps the indexes
            // in Contar within range.
            if (torneos->Numero(k) >= 200 || r.golesLocal == kNoJugado || gv < 0)
                continue;
            const std::string loc = torneos->Local(k), vis = torneos->Visitante(k);
            if (Contar(e, loc, vis, r.golesLocal, gv, fila) && duelos.Pesa())
                duelos.Pesar(s, r.golesLocal, gv, loc == e.Local);
        }
    }
    // The grids are complete by now; what follows concerns the factor's value alone.
    if (p.PesoHistorial == 0)
        return;
    float& vl = c.ValorLocal[kHistorial];
    float& vv = c.ValorVisitante[kHistorial];
    // No duel was weighed: the whole weight leaves the confidence, and the divisions below are
    // spared a zero divisor.
    if (duelos.total == 0) {
        c.Confianza -= p.PesoHistorial;
        return;
    }
    vl = vl * 100 / duelos.total;
    vv = vv * 100 / duelos.total;
    const int d = p.DuelosHistorial, hechos = duelos.pesados;
    // Too few duels shrink both values and the confidence in proportion. With 6 of 8 duels and a
    // weight of 20, the values are multiplied by 0.75 and the confidence loses 25 * 20 / 100 = 5.
    if (d > 0 && hechos < d) {
        const float parte = float(hechos * 100 / d * 0.01);
        vl *= parte;
        vv *= parte;
        c.Confianza -= float(((d - hechos) * 100 / d) * p.PesoHistorial / 100);
    }
}

// --- Arbitros -----------------------------------------------------------------------

void FactorArbitros(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f)
{
    const TArbitro a = f.Arbitros()->BuscarArbitro(e.Arbitro);
    const float m = a.Partidos();
    const int g = p.PorcentArbitroGeneral, pp = p.PorcentArbitroParticular;
    // The home team's share of home wins, the away team's of away wins.
    const float generalL = Razon(float(a.VictoriasLocales()) * 100, m);
    const float generalV = Razon(float(a.VictoriasVisitantes()) * 100, m);
    // Part of the weight that rests on the referee's general record. With g = 60 and a weight of
    // 10 it is 6; a referee with 5 matches costs 6 - 5 * 6 / 20 = 4.5, and from 20 matches on
    // nothing is lost.
    const int x = g * p.PesoArbitros / 100;
    if (m == 0)
        c.Confianza -= float(x);
    else if (m < 20)
        c.Confianza -= float(x) - m * float(x) / 20.0f;
    // The team's own record under this referee, a draw counting half; n hands back the number of
    // matches for the check below.
    auto particular = [&](const std::string& equipo, int& n) {
        const EquipoArbitro r = a.BuscarEquipo(equipo);
        n = r.victorias + r.empates + r.derrotas;
        return Razon((float(r.victorias) + 0.5f * float(r.empates)) * 100, float(n));
    };
    int nl = 0, nv = 0;
    const float partL = particular(e.Local, nl), partV = particular(e.Visitante, nv);
    // Fewer than 9 matches for either team costs the particular part of the weight, once even if
    // both fall short. The values still use whatever shares were found.
    if (nl < 9 || nv < 9)
        c.Confianza -= float(pp * p.PesoArbitros / 100);
    // The two percentages blend the shares: with g = 60 and pp = 40, a general 50 and a particular
    // 70 give 30 + 28 = 58.
    c.ValorLocal[kArbitros] = float(0.01 * generalL * g + 0.01 * partL * pp);
    c.ValorVisitante[kArbitros] = float(0.01 * generalV * g + 0.01 * partV * pp);
}

// --- Objetivos ----------------------------------------------------------------------

void FactorObjetivos(const PesoFactores& p, const EntradaPartido& e, ContextoPartido& c, FuenteTemporadas& f)
{
    // Objectives need both teams in one league and a division given with the match; otherwise the
    // whole weight leaves the confidence.
    if (c.LigaLocal != c.LigaVisitante || c.LigaLocal == 0 || e.Division == 0) {
        c.Confianza -= p.PesoObjetivos;
        return;
    }
    const int div = e.Division;
    if (div != 1 && div != 2)
        return;
    const auto tc = f.Clasificada(std::uint16_t(c.LigaLocal), c.TemporadaDatos, div);
    const TTemporada& t = *tc;
    const int pw = c.PuntosVictoria, pd = c.PuntosEmpate, pl = t.PuntosDerrota();
    auto puntos = [&](const TEquipo& r) {
        // Defeats are not read but derived as matches played less wins and draws.
        return r.Ganados() * pw + r.Empatados() * pd + (r.Jugados() - r.Ganados() - r.Empatados()) * pl;
    };
    const int ne = NumEquipos(t, div);
    // Points of the team at a standings index; 0 outside the division.
    auto en = [&](int i) { return i >= 0 && i < ne ? puntos(PorIndice(t, div, std::uint16_t(i))) : 0; };
    // Points still to be won: with 38 rounds, 30 of them gone and 3 for a win, 24.
    const int resto = (NumJornadas(t, div) - c.Ronda) * pw;
    // Turns a gap in points into closeness: with 24 points left, a gap of 6 gives 75 and a gap of
    // 0 gives 100. A gap wider than the points left, or a season with none left, gives 0.
    auto g = [&](float d) {
        if (resto == 0 || float(resto) < d)
            return 0.0f;
        return std::fabs(std::trunc(100.0f - d * 100.0f / float(resto)));
    };
    const int z1 = div == 1 ? t.Zona1Div1() : t.Zona1Div2();
    const int z2 = div == 1 ? t.Zona2Div1() : t.Zona2Div2();
    const int z3 = div == 1 ? t.Zona3Div1() : t.Zona3Div2();
    const int z4 = div == 1 ? t.Zona4Div1() : t.Zona4Div2();
    // Points of the last team above a zone's edge and of the first one below it. The first two
    // zones are counted from the top and the other two from the bottom: with 20 teams, z3 = 1 and
    // z4 = 3, f3 compares indexes 15 and 16, and f4 compares 16 and 17.
    struct Frontera {
        int encima = 0, debajo = 0;
    } f1, f2, f3, f4;
    const int lider = div == 1 ? en(0) : 0, segundo = div == 1 ? en(1) : 0;
    if (div == 2 || z1 > 0)
        f1 = {en(z1 - 1), en(z1)};
    if (z2 > 0)
        f2 = {en(z1 + z2 - 1), en(z1 + z2)};
    if (z3 > 0)
        f3 = {en(ne - z3 - z4 - 1), en(ne - z3 - z4)};
    if (z4 > 0)
        f4 = {en(ne - z4 - 1), en(ne - z4)};
    for (int lado = 0; lado < 2; ++lado) {
        const int pt = puntos(lado == 0 ? c.EquipoLocal : c.EquipoVisitante);
        const int idx = (lado == 0 ? c.PosicionLocal : c.PosicionVisitante) - 1;
        float mejor = 0;
        // The title counts in the first division only. A team level with the leader is measured by
        // its lead over the second, the rest by their distance to the leader.
        if (div == 1)
            mejor = g(float(pt == lider ? pt - segundo : lider - pt));
        // Borders to test for this team. Except for f1 in the second division, a border whose
        // tested side has 0 points is passed over, which is also how an unused zone is left out.
        std::vector<const Frontera*> orden;
        if (div == 2 || f1.encima != 0)
            orden.push_back(&f1);
        if (f2.encima != 0)
            orden.push_back(&f2);
        if (f3.debajo != 0)
            orden.push_back(&f3);
        if (f4.debajo != 0)
            orden.push_back(&f4);
        for (const Frontera* fr : orden) {
            float v;
            if (pt == fr->encima)
                v = resto >= en(idx) ? 100.0f : 0.0f;
            else if (pt > fr->encima)
                v = g(float(std::abs(pt - fr->debajo)));
            else
                v = g(float(std::abs(fr->encima - pt)));
            // The nearest goal decides, so the side's value is the highest among the title and the
            // borders, not their sum.
            if (v > mejor)
                mejor = v;
        }
        (lado == 0 ? c.ValorLocal : c.ValorVisitante)[kObjetivos] = mejor;
    }
}

} // namespace brovena
