// The six-factor forecast: its inputs from the current season, the four
// factor operations, Campo and Historial, and the mixing into the two scores.
// Values are 32-bit floats, the mixing sums extended precision, and integer
// divisions truncate, so the values come out as the factors define them.
#include "comparison/Comparativa.h"

#include <algorithm>
#include <cmath>

namespace brovena {

namespace {

// The index of a name in a list, or -1.
int Indice(const std::vector<std::string>& lista, const std::string& nombre)
{
    // First match wins. The -1 for a missing name matters to PronosticarFactores, which adds 1 and
    // so stores place 0 for a club that is not in the list.
    const auto it = std::find(lista.begin(), lista.end(), nombre);
    return it == lista.end() ? -1 : int(it - lista.begin());
}

// Points of team i of division d in the standings order, 0 for a place
// outside the division.
int PuntosEn(const TTemporada& t, int d, int i)
{
    const TDivision& div = d == 1 ? t.Division1() : t.Division2();
    // FactorObjetivos works out places from zone sizes and may land outside the table, for example
    // at -1, so the bounds test has to come before the conversion to an unsigned index.
    if (i < 0 || i >= div.NumEquipos())
        return 0;
    return div.Puntos(div.Equipo(std::uint16_t(i)));
}

} // namespace

// Runs after the season walk, because Campo, Historial and the shared division come from
// acumulados_. It first fills DatosObjetivos, EquipoL and EquipoF, which the factor methods read,
// then runs each factor that has a weight, then mixes them. Without weights or without both names
// it returns at once and the previous forecast stays as it was.
void TComparativa::PronosticarFactores()
{
    if (!HayPesos || !DosNombres())
        return;
    // Confidence starts full, and each factor takes off part or all of its own weight when its
    // data is thin or absent.
    Confianza = 100.0f;
    ValorFactor = {};
    ValorHistorial = {};
    DatosObjetivos = {};
    auto& D = DatosObjetivos;

    // Factor inputs: the division data of the current season.
    TTemporada T = Temporada_(CodigoLigaL, Temporada);
    if (CodigoLigaL != 0) {
        // The loop does not stop at the first hit: a name found in both divisions ends with the
        // second division's team, place and last matchday.
        for (int d = 1; d <= 2; ++d) {
            if (!(d == 1 ? T.ExisteEquipoDiv1(NombreLocal) : T.ExisteEquipoDiv2(NombreLocal)))
                continue;
            D[std::size_t(d == 1 ? 1 : 3)] = std::int8_t(d == 1 ? T.NumJornadasDiv1() : T.NumJornadasDiv2());
            D[std::size_t(d == 1 ? 2 : 4)] = std::int8_t(d == 1 ? T.NumEquiposDiv1() : T.NumEquiposDiv2());
            D[0] = D[5] = std::int8_t(d == 1 ? T.UltimaJornadaJugadaDiv1() : T.UltimaJornadaJugadaDiv2());
            d == 1 ? T.CalcularClasificacionDiv1(true) : T.CalcularClasificacionDiv2(true);
            EquipoL = d == 1 ? T.EquipoPorNombreDiv1(NombreLocal) : T.EquipoPorNombreDiv2(NombreLocal);
            // Place counted from 1. It stays 0 when the club is in neither division, and
            // FactorRacha tests for that 0.
            D[7] = std::int8_t(1 + Indice(d == 1 ? T.ListaEquiposDiv1() : T.ListaEquiposDiv2(), NombreLocal));
        }
        if (CodigoLigaF == CodigoLigaL) {
            // Points per win and per draw are set only when both clubs share a league. Otherwise
            // they stay 0, and the code that uses them is reached only for a shared league.
            D[9] = std::int8_t(T.PuntosVictoria());
            D[10] = std::int8_t(T.PuntosEmpate());
        }
    }
    if (CodigoLigaF != 0) {
        TTemporada TF = Temporada_(CodigoLigaF, Temporada);
        const int d = TF.ExisteEquipoDiv1(NombreForaneo) ? 1 : TF.ExisteEquipoDiv2(NombreForaneo) ? 2 : 0;
        if (d != 0) {
            const std::int8_t v = std::int8_t(d == 1 ? TF.UltimaJornadaJugadaDiv1() : TF.UltimaJornadaJugadaDiv2());
            // D[0] becomes the smaller of the two last matchdays, with 0 taken as not set: 12 and
            // 10 give 10, 0 and 3 give 3. D[5] and D[6] keep each club's own matchday.
            if (v < D[0] || D[0] == 0)
                D[0] = v;
            D[6] = v;
            d == 1 ? TF.CalcularClasificacionDiv1(true) : TF.CalcularClasificacionDiv2(true);
            EquipoF = d == 1 ? TF.EquipoPorNombreDiv1(NombreForaneo) : TF.EquipoPorNombreDiv2(NombreForaneo);
            D[8] = std::int8_t(1 + Indice(d == 1 ? TF.ListaEquiposDiv1() : TF.ListaEquiposDiv2(), NombreForaneo));
        }
    }

    const auto& w = Pesos;
    if (w[0] != 0)
        FactorPuntos();
    if (w[2] != 0)
        FactorRacha();
    const auto& a = acumulados_;
    if (w[1] != 0) {
        // Campo: the local club's home record against the foraneo's away one.
        if (a.JugadosCasaL <= 14.0f || a.JugadosFueraF <= 14.0f) {
            // With 14 matches or fewer on either side the records are not used: the local side
            // gets a fixed 25 and half the weight leaves the confidence, truncated, so a weight of
            // 15 costs 7.
            ValorFactor[1] = {25.0f, 0.0f};
            Confianza -= float(w[1] / 2);
        } else {
            // The draws already count 0.5 each here, so 10 wins and 4 draws in 20 matches give (10
            // + 2) * 100 / 20 = 60.
            ValorFactor[1][0] = (a.GanadosCasaL + a.EmpatesCasaL) * 100.0f / a.JugadosCasaL;
            ValorFactor[1][1] = (a.GanadosFueraF + a.EmpatesFueraF) * 100.0f / a.JugadosFueraF;
        }
    }
    if (w[3] != 0 && a.PesoTotal != 0.0f) {
        // Historial: the weighed meetings, scaled down when fewer were found
        // than asked for.
        ValorHistorial[0] = a.PesoL * 100.0f / a.PesoTotal;
        ValorHistorial[1] = a.PesoF * 100.0f / a.PesoTotal;
        if (a.DuelosPendientes > 0) {
            // The percentage of the requested meetings that was found. With 10 asked for and 4
            // still pending f is 60, so a share of 50 drops to 30, and a weight of 15 takes 15 - 9
            // = 6 off the confidence.
            const int f = (w[9] - a.DuelosPendientes) * 100 / w[9];
            ValorHistorial[0] = float(ValorHistorial[0] * (0.01 * f));
            ValorHistorial[1] = float(ValorHistorial[1] * (0.01 * f));
            Confianza -= float(w[3] - f * w[3] / 100);
        }
    }
    if (w[4] != 0) {
        if (NombreArbitro.empty())
            Confianza -= float(w[4]);
        else
            FactorArbitro();
    }
    if (w[5] != 0) {
        // This factor compares both clubs within one table, so without a common league and
        // division its whole weight is lost from the confidence.
        if (CodigoLigaL == 0 || CodigoLigaF != CodigoLigaL || a.DivisionCompartida == 0)
            Confianza -= float(w[5]);
        else
            FactorObjetivos(char(a.DivisionCompartida));
    }

    // Mixing.
    long double sL = 0, sF = 0;
    // Each value is a percentage scaled by its weight: weight 20 and value 60 add 12 points.
    // Historial, factor 3, is read from ValorHistorial because its slot in ValorFactor stays 0.
    for (std::size_t k = 0; k < 6; ++k) {
        const float vL = k == 3 ? ValorHistorial[0] : ValorFactor[k][0];
        const float vF = k == 3 ? ValorHistorial[1] : ValorFactor[k][1];
        sL += (long double)w[k] * 0.01 * vL;
        sF += (long double)w[k] * 0.01 * vF;
    }
    // Keeps both scores within 0 to 100 whatever the weights add up to. Diferencia is taken from
    // the clamped scores.
    PuntuacionL = std::clamp(float(sL), 0.0f, 100.0f);
    PuntuacionF = std::clamp(float(sF), 0.0f, 100.0f);
    Diferencia = PuntuacionL - PuntuacionF;
    CalcularPronostico();
    ElegirMarcador();
}

// --- Clasificacion ---------------------------------------------------------------

void TComparativa::FactorPuntos()
{
    // The references write straight into ValorFactor, so every early return below leaves its
    // values as the result. The method relies on PronosticarFactores having set EquipoL, EquipoF
    // and DatosObjetivos.
    float& vL = ValorFactor[0][0];
    float& vF = ValorFactor[0][1];
    vL = vF = 0;
    const auto& D = DatosObjetivos;
    auto flags = [this](const std::string& n) {
        const TemporadaEquipo& e = BDEquipos->DatosTemporada(n, Temporada);
        return std::pair<bool, bool>(e.primera != 0, e.segunda != 0);
    };
    const auto [L1, L2] = flags(NombreLocal);
    const auto [F1, F2] = flags(NombreForaneo);
    if (CodigoLigaL != 0 && CodigoLigaF != 0 && CodigoLigaL == CodigoLigaF) {
        if (!((L1 && F1) || (L2 && F2))) {
            // Not in the same division: fixed values.
            const bool fNinguna = !F1 && !F2, lNinguna = !L1 && !L2;
            // Each rule gives points to the better placed club only: first against second division
            // scores 35 to 0, first against neither 80 to 0. When neither club is in a division
            // both stay 0.
            if (L1 && F2)
                vL = 35;
            if (L1 && fNinguna)
                vL = 80;
            if (L2 && fNinguna)
                vL = 35;
            if (F1 && L2)
                vF = 35;
            if (F1 && lNinguna)
                vF = 80;
            if (F2 && lNinguna)
                vF = 35;
            return;
        }
        const int r = D[0], pW = D[9], pD = D[10];
        const float n = float(r * pW);
        // n is the most points that could be won by now. After 10 matchdays at 3 points a win, 5
        // wins and 2 draws worth 1 give 17 * 100 / 30, about 56.7. Before the first matchday n is
        // 0 and the division is skipped.
        if (n != 0) {
            vL = float(EquipoL.Ganados() * pW + EquipoL.Empatados() * pD) * 100 / n;
            vF = float(EquipoF.Ganados() * pW + EquipoF.Empatados() * pD) * 100 / n;
        }
        if (r > 5)
            return;
        // Early in the season the previous one is blended in: alone after 0
        // matchdays, half and half after 5. The season before 00 is 99.
        const int anterior = Temporada == 0 ? 99 : Temporada - 1;
        // A separate copy, because the standings are computed on it below. If that season did not
        // load, the current values stand unblended.
        TTemporada P = Temporada_(CodigoLigaF, anterior);
        if (!P.Cargada())
            return;
        const bool l1 = P.ExisteEquipoDiv1(NombreLocal), l2 = P.ExisteEquipoDiv2(NombreLocal);
        const bool f1 = P.ExisteEquipoDiv1(NombreForaneo), f2 = P.ExisteEquipoDiv2(NombreForaneo);
        float prevL = 0, prevF = 0;
        if ((l1 && f1) || (l2 && f2)) {
            const int d = l1 ? 1 : 2;
            d == 1 ? P.CalcularClasificacionDiv1(true) : P.CalcularClasificacionDiv2(true);
            const TEquipo eL = d == 1 ? P.EquipoPorNombreDiv1(NombreLocal) : P.EquipoPorNombreDiv2(NombreLocal);
            const TEquipo eF = d == 1 ? P.EquipoPorNombreDiv1(NombreForaneo) : P.EquipoPorNombreDiv2(NombreForaneo);
            const int m = d == 1 ? P.UltimaJornadaJugadaDiv1() : P.UltimaJornadaJugadaDiv2();
            // The earlier season is scored with its own points per win and draw, so a different
            // points rule still yields a comparable percentage.
            const int pW2 = P.PuntosVictoria(), pD2 = P.PuntosEmpate();
            const float den = float(m * pW2);
            if (den != 0) {
                prevL = float(eL.Ganados() * pW2 + eL.Empatados() * pD2) * 100 / den;
                prevF = float(eF.Ganados() * pW2 + eF.Empatados() * pD2) * 100 / den;
            }
        } else {
            // Same scheme as for the current season, but with 50 and 100 in place of 35 and 80.
            const bool fNinguna = !f1 && !f2, lNinguna = !l1 && !l2;
            if (l1 && f2)
                prevL = 50;
            if (l1 && fNinguna)
                prevL = 100;
            if (l2 && fNinguna)
                prevL = 50;
            if (f1 && l2)
                prevF = 50;
            if (f1 && lNinguna)
                prevF = 100;
            if (f2 && lNinguna)
                prevF = 50;
        }
        // c is the previous season's share in percent. After 2 matchdays c is 80, so a current 60
        // and a previous 50 give 12 + 40 = 52.
        const int c = 100 - 10 * r;
        vL = float(0.01 * vL * (100 - c) + 0.01 * prevL * c);
        vF = float(0.01 * vF * (100 - c) + 0.01 * prevF * c);
        return;
    }
    // When only one club has a league it gets a fixed 25. Two clubs from different leagues have no
    // common scale, so both stay at 0 and the full weight leaves the confidence.
    if (CodigoLigaL != 0 && CodigoLigaF == 0)
        vL = 25;
    else if (CodigoLigaF != 0 && CodigoLigaL == 0)
        vF = 25;
    else if (CodigoLigaL != 0 && CodigoLigaF != 0)
        Confianza -= float(Pesos[0]);
}

// --- Racha ---------------------------------------------------------------------------

void TComparativa::FactorRacha()
{
    float& vL = ValorFactor[2][0];
    float& vF = ValorFactor[2][1];
    vL = vF = 0;
    auto& D = DatosObjetivos;
    const int w2 = Pesos[2];
    // The lists of the other-competitions case have 50 places.
    const int w8 = std::clamp<int>(Pesos[8], 0, 50);
    // cur is what remains of w8 after one step per match counted, so it is the number of matches
    // short. With w8 10, cur 4 and weight 20 the loss is 20 - 60 * 20 / 100 = 8. When w8 is 0 cur
    // is 0 too, which keeps the division from being reached.
    auto perdida = [&](int cur) {
        if (cur != 0)
            Confianza -= float(w2 - ((w8 - cur) * 100 / w8) * w2 / 100);
    };
    if (CodigoLigaL != 0 && CodigoLigaF != 0 && D[7] != 0 && D[8] != 0) {
        const int r = D[0];
        int S = 0;
        // The highest sum a club could reach by winning every counted match: 10 + 9 + 8 = 27 for
        // w8 10 and 3 matchdays.
        for (int t = 0; t < std::min(r, w8); ++t)
            S += w8 - t;
        int cur = w8;
        const bool mismaLiga = CodigoLigaL == CodigoLigaF;
        // Captures cur by reference, so the same result is worth less the further back it lies. A
        // matchday outside the stored history counts 0.
        auto valor = [&cur](const TEquipo& e, int j) -> float {
            if (j < 0 || j >= TEquipo::kEntradasHistorial)
                return 0;
            const HistorialJornada& h = e.Historial()[std::size_t(j)];
            return h.ganado ? float(cur) : h.empatado ? float(cur) * 0.5f : 0.0f;
        };
        // Walks back from the latest common matchday. Clubs of one league are read at the same
        // matchday j, while clubs of different leagues each follow their own counter, D[5] or
        // D[6].
        for (int j = r; j >= 1; --j) {
            const float dL = valor(EquipoL, mismaLiga ? j : D[5]);
            const float dF = valor(EquipoF, mismaLiga ? j : D[6]);
            if (cur != 0) {
                vL += dL;
                vF += dF;
                --cur;
            }
            if (!mismaLiga) {
                // These counters live in the shared DatosObjetivos, so after a comparison across
                // leagues they no longer hold the last matchdays.
                --D[5];
                --D[6];
            }
        }
        perdida(cur);
        // Scales the sum to a percentage: a win, a draw and a loss, newest first with w8 10, give
        // 10 + 4.5 + 0 = 14.5 of 27, about 53.7. S is 0 when no matchday has been played or w8 is
        // 0.
        if (S != 0) {
            vL = vL * 100 / float(S);
            vF = vF * 100 / float(S);
        }
        return;
    }
    if (CodigoLigaL == 0 || CodigoLigaF == 0) {
        // A club outside the database: its other-competition matches.
        float tL[50] = {}, tF[50] = {};
        int nL = 0, nF = 0;
        const TBDOTrorneos& ot = Torneos(Temporada);
        // Takes the club's own goals first, so callers swap them for an away match. Here each win
        // is worth the full w8 and a draw half, with no fading by age. The limit w8, at most 50,
        // also keeps n inside the arrays.
        auto anotar = [w8](float* t, int& n, int propios, int ajenos) {
            if (n >= w8)
                return;
            t[n] = propios > ajenos ? float(w8) : propios == ajenos ? float(w8) * 0.5f : 0.0f;
            ++n;
        };
        // Goes from the last stored match to the first, so once a list is full the earlier entries
        // are the ones left out.
        for (int i = int(ot.NumPartidos()) - 1; i >= 0; --i) {
            const PartidoOTorneo& p = ot.Partido(std::uint16_t(i));
            // The goals are read as signed 16-bit values so that the -1 of an unplayed match is
            // recognised.
            const int g = std::int16_t(p.golesLocal), h = std::int16_t(p.golesVisitante);
            // A match not played yet is no result.
            if (p.numero >= 200 || g == -1)
                continue;
            const std::string local = ot.Local(std::uint16_t(i)), visitante = ot.Visitante(std::uint16_t(i));
            if (local == NombreLocal)
                anotar(tL, nL, g, h);
            else if (visitante == NombreLocal)
                anotar(tL, nL, h, g);
            // Tested apart from the local club, so a meeting of the two clubs enters both lists.
            if (local == NombreForaneo)
                anotar(tF, nF, g, h);
            else if (visitante == NombreForaneo)
                anotar(tF, nF, h, g);
        }
        // Both clubs are judged on the same number of matches: with 6 and 4 found, only the first
        // 4 of each list count.
        const int m = std::min(nL, nF);
        int S = 0;
        for (int t = 0; t <= m; ++t)
            S += w8 - t;
        int cur = w8;
        for (int k = 0; k < m; ++k) {
            vL += tL[k];
            vF += tF[k];
            --cur;
        }
        if (S != 0) {
            vL = vL * 100 / float(S);
            vF = vF * 100 / float(S);
        }
        perdida(cur);
        return;
    }
    // Reached when both clubs have a league but at least one has no place in this season's
    // divisions.
    Confianza -= float(w2);
}

// --- Arbitros ------------------------------------------------------------------------

void TComparativa::FactorArbitro()
{
    float& vL = ValorFactor[4][0];
    float& vF = ValorFactor[4][1];
    vL = vF = 0;
    const int w4 = Pesos[4], w10 = Pesos[10], w11 = Pesos[11];
    const TArbitro arb = BDArbitros->BuscarArbitro(NombreArbitro);
    const int T = arb.Partidos();
    int gL = 0, gF = 0;
    if (T != 0) {
        // Whole percentages by truncation: 11 home wins in 23 matches give 47. With no matches
        // both stay 0.
        gL = arb.VictoriasLocales() * 100 / T;
        gF = arb.VictoriasVisitantes() * 100 / T;
    }
    // The part of the weight that rests on the referee's overall record. Below 20 matches it is
    // lost in proportion: weight 10 with w10 60 makes 6, and 5 matches cost 6 * 15 / 20, truncated
    // to 4.
    const int parte = w10 * w4 / 100;
    if (T == 0)
        Confianza -= float(parte);
    else if (T < 20)
        Confianza -= float(parte * (20 - T) / 20);
    // The club's own record under this referee, with draws as half a win: 4 wins and 2 draws in 8
    // matches give 62.5. n returns the number of matches for the confidence test below.
    auto particular = [&arb](const std::string& equipo, int& n) -> float {
        const EquipoArbitro e = arb.BuscarEquipo(equipo);
        const int g = std::uint8_t(e.victorias), d = std::uint8_t(e.empates), p = std::uint8_t(e.derrotas);
        n = g + d + p;
        return n != 0 ? float((0.5 * d + g) * 100 / n) : 0.0f;
    };
    int NL = 0, NF = 0;
    const float pL = particular(NombreLocal, NL);
    const float pF = particular(NombreForaneo, NF);
    // Fewer than 9 matches for either club costs the w11 part of the weight, though the values
    // found are still used.
    if (NL < 9 || NF < 9)
        Confianza -= float(w11 * w4 / 100);
    // Blends the overall and the club's own percentage by w10 and w11: 47 at 60 and 62.5 at 40
    // give 28.2 + 25 = 53.2.
    vL = float(0.01 * gL * w10 + 0.01 * pL * w11);
    vF = float(0.01 * gF * w10 + 0.01 * pF * w11);
}

// --- Objetivos -----------------------------------------------------------------------

void TComparativa::FactorObjetivos(char division)
{
    // Rates how much each club still has to play for, as its closest target in the table. It needs
    // both clubs in the same division, with their teams and places already set by
    // PronosticarFactores.
    float& vL = ValorFactor[5][0];
    float& vF = ValorFactor[5][1];
    vL = vF = 0;
    const int d = division == 2 ? 2 : 1;
    TTemporada T = Temporada_(CodigoLigaL, Temporada);
    if (!T.Cargada())
        return;
    d == 1 ? T.CalcularClasificacionDiv1(false) : T.CalcularClasificacionDiv2(false);
    const auto& D = DatosObjetivos;
    const int N = d == 1 ? D[2] : D[4];
    const int Z1 = d == 1 ? T.Zona1Div1() : T.Zona1Div2();
    const int Z2 = d == 1 ? T.Zona2Div1() : T.Zona2Div2();
    const int Z3 = d == 1 ? T.Zona3Div1() : T.Zona3Div2();
    const int Z4 = d == 1 ? T.Zona4Div1() : T.Zona4Div2();
    // Points still to be won: 38 matchdays with 30 played, at 3 a win, leave 24.
    const int R = ((d == 1 ? D[1] : D[3]) - D[0]) * D[9];
    auto puntos = [&](int i) { return PuntosEn(T, d, i); };
    // The title counts as a target in the first division only.
    const int lider = d == 1 ? puntos(0) : 0, segundo = d == 1 ? puntos(1) : 0;
    // A and B hold the points on the two sides of each zone border. Zones 1 and 2 are counted from
    // the top: a first zone of 4 puts the 4th place in A[1] and the 5th in B[1].
    int A[5] = {}, B[5] = {};
    if (Z1 != 0) {
        A[1] = puntos(Z1 - 1);
        B[1] = puntos(Z1);
    }
    if (Z2 != 0) {
        A[2] = puntos(Z1 + Z2 - 1);
        B[2] = puntos(Z1 + Z2);
    }
    if (Z3 != 0) {
        // Zones 3 and 4 are counted from the bottom, with zone 3 just above zone 4. With 20 teams,
        // Z3 1 and Z4 3, A[3] is the 16th place and B[3] the 17th.
        A[3] = puntos(N - (Z3 + Z4) - 1);
        B[3] = puntos(N - (Z3 + Z4));
    }
    if (Z4 != 0) {
        A[4] = puntos(N - Z4 - 1);
        B[4] = puntos(N - Z4);
    }
    // How close a gap of g points is with R points still to play: 100 at 0,
    // 0 at R and beyond.
    auto cercania = [R](double g) -> int {
        // This test also avoids dividing by 0 once the season is over. With 24 points left, a gap
        // of 6 gives 75.
        if (R == 0 || g > R)
            return 0;
        return std::abs(int(std::trunc(100.0 - g * 100.0 / R)));
    };
    const TDivision& div = d == 1 ? T.Division1() : T.Division2();
    auto valor = [&](const TEquipo& e, int pos) {
        const int P = div.Puntos(e);
        int mejor = 0;
        // The leader is measured by its margin over the second place, the other clubs by their
        // distance to the leader.
        if (d == 1)
            mejor = std::max(mejor, cercania(P == lider ? P - segundo : lider - P));
        for (int k = 1; k <= 4; ++k) {
            const bool prueba = k >= 3 ? B[k] != 0 : d == 2 && k == 1 ? Z1 != 0 : A[k] != 0;
            if (!prueba)
                continue;
            int v;
            if (P == A[k]) {
                v = R >= puntos(pos - 1) ? 100 : 0;
            } else {
                int g;
                if (P > A[k])
                    g = d == 2 && k == 2 ? std::abs(A[2] - B[2]) : std::abs(P - B[k]);
                else
                    g = std::abs(A[k] - P);
                v = cercania(g);
            }
            // Only the nearest target counts; the targets are not added up.
            mejor = std::max(mejor, v);
        }
        return float(mejor);
    };
    vL = valor(EquipoL, D[7]);
    vF = valor(EquipoF, D[8]);
}

} // namespace brovena
