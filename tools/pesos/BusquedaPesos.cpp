/*
 * Replays stored matchdays as forecasts and searches for the factor weights that call the most
 * real signs right. The constructor does the slow part once: for each matchday it cuts the season
 * back to before its rounds, runs the factor functions on it and keeps, per match, the real sign
 * and each factor's value under each option. Aciertos then scores a set of weights from those
 * stored values without reading a season again. Mejores calls it thousands of times, first over a
 * coarse grid and then in small moves from the best set found.
 */
#include "BusquedaPesos.h"

#include "forecast/FuenteTemporadas.h"
#include "forecast/GeneradorPronostico.h"
#include "forecast/ModeloPorcentajes.h"
#include "forecast/ReglasSignos.h"
#include "model/Clasebdequipos.h"
#include "model/Clasequiniela.h"
#include "model/Clasetemporada.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasequinigol.h"

#include <algorithm>
#include <cstring>
#include <map>

using namespace brovena;

namespace pesos {
namespace {

// The jornada as it stood before it was played: every score -1, no flag.
TJornada SinJugar(const TJornada& j)
{
    // Works on the raw record: the object's first kTamanoRegistro bytes must be the image
    // LeerRegistro reads, so a change in TJornada's layout breaks these offsets.
    std::uint8_t b[TJornada::kTamanoRegistro];
    std::memcpy(b, &j, sizeof b);
    const std::int16_t nada = -1;
    // Each match takes 56 bytes, with its two scores as 16-bit numbers at 32 and 34: for match 1
    // they lie at bytes 88 and 90.
    for (std::size_t i = 0; i < TJornada::kMaxPartidos; ++i) {
        std::memcpy(b + 56 * i + 32, &nada, 2);
        std::memcpy(b + 56 * i + 34, &nada, 2);
    }
    b[674] = 0; // played
    b[675] = 0; // complete
    TJornada r;
    r.LeerRegistro(b);
    return r;
}

// The season as it stood before round desde[d] of each division d was played.
TTemporada Anterior(const TTemporada& completa, const std::array<int, 3>& desde)
{
    TTemporada t = completa;
    for (int d = 1; d <= 2; ++d) {
        // 0 means that the matchday has no match in this division, which is then left as it is.
        if (desde[std::size_t(d)] <= 0)
            continue;
        const TDivision& division = d == 1 ? completa.Division1() : completa.Division2();
        // Later rounds are cleared as well as the first one: with desde[1] = 12, rounds 12 to the
        // last lose their scores and 1 to 11 keep them.
        for (int j = desde[std::size_t(d)]; j <= division.NumJornadas(); ++j) {
            const TJornada sin = SinJugar(division.Jornada(std::uint16_t(j)));
            d == 1 ? t.PonerJornadaDiv1(std::uint16_t(j), sin) : t.PonerJornadaDiv2(std::uint16_t(j), sin);
        }
    }
    return t;
}

// The real sign of a match (1, 2 = X, 3 = 2) in the whole season; 0 when it
// has no score.
int SignoReal(const TTemporada& t, const EntradaPartido& e)
{
    // A match outside both divisions or rounds 1 to 100 gets 0, as does one whose pair of teams is
    // not found in its round.
    if ((e.Division != 1 && e.Division != 2) || e.Ronda <= 0 || e.Ronda > 100)
        return 0;
    const TDivision& d = e.Division == 1 ? t.Division1() : t.Division2();
    const TJornada j = d.Jornada(std::uint16_t(e.Ronda));
    for (std::uint16_t i = 0; i < TJornada::kMaxPartidos; ++i) {
        const TEncuentro m = j.Encuentro(i);
        if (m.Local() != e.Local || m.Visitante() != e.Visitante)
            continue;
        if (m.GolesLocal() < 0 || m.GolesVisitante() < 0)
            return 0;
        return m.GolesLocal() > m.GolesVisitante() ? 1 : m.GolesLocal() == m.GolesVisitante() ? 2 : 3;
    }
    return 0;
}

template <std::size_t N> int Indice(const std::array<std::uint8_t, N>& valores, std::uint8_t v)
{
    // -1 tells Aciertos that no values were stored for this option.
    for (std::size_t i = 0; i < N; ++i)
        if (valores[i] == v)
            return int(i);
    return -1;
}

} // namespace

std::vector<int> TemporadasEvaluadas(int cuantas)
{
    // Returns up to cuantas seasons, the latest ones, oldest first. A season without the file of
    // its first quiniela is passed over and does not count towards cuantas.
    std::vector<int> almacenadas = CarpetasTemporadas();
    std::sort(almacenadas.begin(), almacenadas.end(),
              [](int a, int b) { return EscalaTemporada(a) < EscalaTemporada(b); });
    std::vector<int> r;
    // The test comes before the decrement, so the last index used is 2 and the two oldest seasons
    // are left out: with five stored, 4, 3 and 2 are tried.
    for (std::size_t i = almacenadas.size(); i-- > 2 && int(r.size()) < cuantas;) {
        const std::string ss = DosDigitos(almacenadas[i]);
        if (ExisteArchivo(RutaPrograma("Dat/T" + ss + "/Qu" + ss + "01.prq")))
            r.insert(r.begin(), almacenadas[i]);
    }
    return r;
}

Evaluacion::Evaluacion(bool quiniela, const std::vector<int>& temporadas)
{
    const TBDEquipos equipos;
    std::vector<int> almacenadas = CarpetasTemporadas();
    for (const int s : temporadas) {
        const std::uint16_t ss = std::uint16_t(s);
        // Historial reads the seasons up to this one only.
        std::vector<std::uint16_t> pasadas;
        for (const int a : almacenadas)
            if (EscalaTemporada(a) <= EscalaTemporada(s))
                pasadas.push_back(std::uint16_t(EscalaTemporada(a)));
        std::sort(pasadas.begin(), pasadas.end());
        // Whole seasons by league, loaded once and left uncut: SignoReal takes the results from
        // them and Anterior its copies.
        std::map<int, TTemporada> completas;
        for (int j = 1; j <= 99; ++j) {
            const std::string ruta = RutaPrograma("Dat/T" + DosDigitos(s) + "/" + (quiniela ? "Qu" : "QuG") +
                                                  DosDigitos(s) + DosDigitos(j) + ".prq");
            if (!ExisteArchivo(ruta))
                continue;
            std::vector<EntradaPartido> filas;
            if (quiniela) {
                const TQuiniela q(ss, std::uint16_t(j));
                for (int k = 1; k <= 14; ++k)
                    filas.push_back(EntradaPartido::DeQuiniela(q, k));
            } else {
                const TQuiniGol q(ss, std::uint16_t(j));
                for (int k = 1; k <= 6; ++k)
                    filas.push_back(EntradaPartido::DeQuiniGol(q, k));
            }
            // The league of the matchday's matches, seen before their rounds.
            int liga = 0;
            // The earliest round per division, indexed by division with 0 unused. A matchday with
            // first division matches of rounds 12 and 13 gives desde[1] = 12, so neither round's
            // results reach the forecast.
            std::array<int, 3> desde{0, 0, 0};
            for (const EntradaPartido& e : filas) {
                if ((e.Division != 1 && e.Division != 2) || e.Ronda <= 0 || e.Ronda > 100)
                    continue;
                liga = liga ? liga : equipos.CodigoEquipo(e.Local);
                int& d = desde[std::size_t(e.Division)];
                d = d == 0 ? e.Ronda : std::min(d, int(e.Ronda));
            }
            if (liga == 0)
                continue;
            auto it = completas.find(liga);
            if (it == completas.end())
                it = completas.emplace(liga, TTemporada(std::uint16_t(liga), ss)).first;
            // A new source for each matchday, given the cut season in place of the stored one, so
            // nothing carries over from a matchday cut at another round.
            FuenteTemporadas fuente(true);
            fuente.PonerTemporada(std::uint16_t(liga), ss, Anterior(it->second, desde));
            for (const EntradaPartido& e : filas) {
                Partido p;
                p.real = SignoReal(it->second, e);
                // Without a real sign there is nothing to score the forecast against.
                if (p.real == 0)
                    continue;
                arbitros_ = arbitros_ || !e.Arbitro.empty();
                const ContextoPartido c0 = PrepararPartido(e, ss, equipos, fuente);
                p.sinObjetivos = c0.SinObjetivos;
                PesoFactores w;
                // The values are gathered with every weight at 1; the weights being tried come in
                // later, in Aciertos.
                for (std::size_t f = 0; f < kNumFactores; ++f)
                    w.Byte(f) = 1;
                auto guardar = [&](int factor, int v, const ContextoPartido& c) {
                    p.valores[std::size_t(factor)][std::size_t(v)] = {c.ValorLocal[std::size_t(factor)],
                                                                      c.ValorVisitante[std::size_t(factor)]};
                };
                {
                    ContextoPartido c = c0;
                    FactorClasificacion(w, e, c, fuente);
                    guardar(kClasificacion, 0, c);
                }
                // The three option tables are walked in step, four runs instead of 64
                // combinations. This counts on each factor's value depending on its own option
                // alone.
                for (std::size_t v = 0; v < 4; ++v) {
                    w.EncuentrosRacha = kEncuentrosRacha[v];
                    w.TemporadasCampo = kTemporadasCampo[v];
                    w.DuelosHistorial = kDuelosHistorial[v];
                    ContextoPartido c = c0;
                    FactorRacha(w, e, c, fuente);
                    FactorCampo(w, e, c, equipos, fuente);
                    FilaResultados fila{};
                    FactorHistorial(w, e, c, pasadas, equipos, fuente, fila);
                    guardar(kRacha, int(v), c);
                    guardar(kCampo, int(v), c);
                    guardar(kHistorial, int(v), c);
                }
                {
                    // These two factors, like Clasificacion, have no options: their values go in
                    // slot 0, where Aciertos looks by default.
                    ContextoPartido c = c0;
                    FactorArbitros(w, e, c, fuente);
                    FactorObjetivos(w, e, c, fuente);
                    guardar(kArbitros, 0, c);
                    guardar(kObjetivos, 0, c);
                }
                partidos_.push_back(p);
            }
        }
    }
}

int Evaluacion::Aciertos(const PesoFactores& w) const
{
    const int r = Indice(kEncuentrosRacha, w.EncuentrosRacha), c = Indice(kTemporadasCampo, w.TemporadasCampo),
              h = Indice(kDuelosHistorial, w.DuelosHistorial);
    if (r < 0 || c < 0 || h < 0)
        return -1;
    std::array<int, kNumFactores> opcion{};
    opcion[kRacha] = r;
    opcion[kCampo] = c;
    opcion[kHistorial] = h;
    // For matches marked sinObjetivos that weight drops to 0 and the others stay, so their weights
    // may add up to less than 100.
    PesoFactores sinObjetivos = w;
    sinObjetivos.PesoObjetivos = 0;
    int aciertos = 0;
    for (const Partido& p : partidos_) {
        std::array<float, kNumFactores> local{}, visitante{};
        for (std::size_t f = 0; f < kNumFactores; ++f) {
            local[f] = p.valores[f][std::size_t(opcion[f])][0];
            visitante[f] = p.valores[f][std::size_t(opcion[f])][1];
        }
        const PesoFactores& q = p.sinObjetivos ? sinObjetivos : w;
        // The home side's score less the visitor's gives the three percentages, and the likeliest
        // sign counts 1 when it equals the real one.
        const auto fila = PorcentajesDeFactor(GeneradorPronostico::Puntuacion(local, q, 0) -
                                              GeneradorPronostico::Puntuacion(visitante, q, 0));
        aciertos += SignoMasProbable(fila[0], fila[1], fila[2]) == p.real;
    }
    return aciertos;
}

PesoFactores Evaluacion::Mejores() const
{
    // These starting options stay fixed through the whole grid, so each must be in its table, or
    // Aciertos would give -1 and no split would be taken.
    PesoFactores mejor;
    mejor.EncuentrosRacha = 5;
    mejor.TemporadasCampo = 3;
    mejor.DuelosHistorial = 0;
    int aciertos = -1;
    // Only a strict gain is taken: a tie keeps the earlier weights, and the search cannot go round
    // in circles. Without any referee known, a weight on referees is refused.
    auto probar = [&](const PesoFactores& w) {
        if (!arbitros_ && w.PesoArbitros != 0)
            return false;
        const int a = Aciertos(w);
        if (a > aciertos) {
            aciertos = a;
            mejor = w;
            return true;
        }
        return false;
    };
    // Every split of 100 in steps of 10 first.
    auto Todas = [&] {
        PesoFactores w = mejor;
        for (int a = 0; a <= 10; ++a)
            for (int b = 0; a + b <= 10; ++b)
                for (int c = 0; a + b + c <= 10; ++c)
                    for (int d = 0; a + b + c + d <= 10; ++d)
                        for (int e = 0; a + b + c + d + e <= 10; ++e) {
                            // The sixth factor takes what is left, so the sum is 100: a = 2, b = 3
                            // and the rest 0 give 20, 30, 0, 0, 0, 50.
                            const int v[kNumFactores] = {a, b, c, d, e, 10 - a - b - c - d - e};
                            for (std::size_t f = 0; f < kNumFactores; ++f)
                                w.Byte(f) = std::uint8_t(10 * v[f]);
                            probar(w);
                        }
    };
    Todas();
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        bool cambio = false;
        // The options, one at a time.
        for (int o = 0; o < 3; ++o)
            for (std::size_t v = 0; v < 4; ++v) {
                PesoFactores w = mejor;
                (o == 0 ? w.EncuentrosRacha : o == 1 ? w.TemporadasCampo : w.DuelosHistorial) =
                    (o == 0 ? kEncuentrosRacha : o == 1 ? kTemporadasCampo : kDuelosHistorial)[v];
                // probar goes first in the "or": the other way round, one gain would skip the
                // tries after it.
                cambio = probar(w) || cambio;
            }
        // Then 5 points moved from one factor to another while that helps.
        for (bool mejora = true; mejora;) {
            mejora = false;
            for (std::size_t de = 0; de < kNumFactores; ++de)
                for (std::size_t a = 0; a < kNumFactores; ++a) {
                    // Below 5 the subtraction would wrap round in the unsigned byte. mejor is read
                    // afresh for each pair, since the previous move may have changed it.
                    if (de == a || mejor.Byte(de) < 5)
                        continue;
                    PesoFactores w = mejor;
                    w.Byte(de) = std::uint8_t(w.Byte(de) - 5);
                    w.Byte(a) = std::uint8_t(w.Byte(a) + 5);
                    mejora = probar(w) || mejora;
                }
            cambio = cambio || mejora;
        }
        // A round without gain has tried every option and move from the same weights, so another
        // would repeat it.
        if (!cambio)
            break;
    }
    return mejor;
}

} // namespace pesos
