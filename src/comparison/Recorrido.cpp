// The stored seasons, the season walk of a statistics run and the graph
// series built from what it gathered.
#include "comparison/Comparativa.h"

#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <algorithm>
#include <optional>

namespace brovena {

namespace {

// 1 won, 2 drawn, 3 lost, from the side that scored a against b.
std::uint16_t Resultado(int a, int b)
{
    return a > b ? 1 : a == b ? 2 : 3;
}

// Home club first whichever side the series belongs to, for example "ALFA 2 - BETA 1".
std::string TextoPartido(const std::string& local, int g, const std::string& visitante, int h)
{
    return local + " " + std::to_string(g) + " - " + visitante + " " + std::to_string(h);
}

// A goal count as a grid class 0-3 (3 = three or more).
std::size_t Clase(int goles)
{
    // A 5-2 result falls in row class 3 and column class 2, so the four-by-four grids have a cell
    // for every score.
    return std::size_t(std::clamp(goles, 0, 3));
}

bool EsDigito(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// --- Stored seasons -------------------------------------------------------------

std::int16_t TComparativa::BuscarTemporadas()
{
    // 65535 marks an unused slot. The current season takes the first slot at once, so it is
    // present even when no folder is found.
    Temporadas.fill(65535);
    Temporadas[0] = std::uint16_t(Temporada);
    int cuenta = 0;
    const std::string dat = RutaPrograma("Dat");
    for (const std::string& carpeta : ListarCarpetas(dat)) {
        // Season folders are "T" and two digits, as the program names them,
        // and hold a league file.
        if (carpeta.size() != 3 || carpeta[0] != 'T' || !EsDigito(carpeta[1]) || !EsDigito(carpeta[2]))
            continue;
        if (ListarArchivos(dat + "/" + carpeta, "Temp").empty())
            continue;
        const int s = (carpeta[1] - '0') * 10 + (carpeta[2] - '0');
        // The current season is already in the list, and the limit keeps one slot for it, so the
        // insertion below stays inside the array.
        if (s == Temporada || cuenta >= int(Temporadas.size()) - 1)
            continue;
        ++cuenta;
        InsertarTemporada(s, std::uint8_t(cuenta), Temporada);
    }
    // The current season is not counted, which makes the result the index of the last entry as
    // well; RecorrerTemporadas uses it that way.
    return std::int16_t(cuenta);
}

void TComparativa::InsertarTemporada(int s, std::uint8_t cuenta, std::int16_t actual)
{
    // A season above the current one belongs to the previous century.
    auto clave = [actual](int t) { return t > actual ? t - 100 : t; };
    // The caller has already counted the new season but not the current one, so cuenta equals the
    // number of entries held before this insertion.
    const std::size_t n = std::min<std::size_t>(cuenta, Temporadas.size() - 1);
    std::size_t i = 0;
    // Keeps the list from oldest to newest. With 4 as the current season, 98 counts as -2 and goes
    // before it; adding 2 then gives 98, 2, 4. The current season has the highest key and so stays
    // last.
    while (i < n && clave(Temporadas[i]) <= clave(s))
        ++i;
    for (std::size_t k = n; k > i; --k)
        Temporadas[k] = Temporadas[k - 1];
    Temporadas[i] = std::uint16_t(s);
}

// Gives the age in years across the turn of the century: with 4 as the current season, 2 has age 2
// and 98 has age 4 - (-2) = 6.
int TComparativa::EdadTemporada(int s) const
{
    return Temporada - (s > Temporada ? s - 100 : s);
}

// --- The season walk --------------------------------------------------------------

void TComparativa::RecorrerTemporadas()
{
    // A side already computed (the one kept when the other was cleared) keeps
    // what it gathered; the walk adds only to the sides it computes, so every
    // run gives what a first run over the same two clubs gives.
    calcularL_ = CalculadoL == 0;
    calcularF_ = CalculadoF == 0;
    for (bool local : {true, false}) {
        if (!(local ? calcularL_ : calcularF_))
            continue;
        (local ? NumTorneosL : NumTorneosF) = 0;
        for (auto& e : local ? PartidosTorneosL : PartidosTorneosF)
            e = DatosEncuentro{};
        (local ? TemporadaTorneoL : TemporadaTorneoF).fill(0);
        (local ? EquipoL : EquipoF) = TEquipo();
    }
    // The meetings belong to both clubs, so their counts restart even when one side is kept. The
    // list of meetings is not emptied here: the walk appends to it, and Limpiar is what resets it.
    RecuentoEnfrent = {};
    // Both counters restart, also for a kept side, because OtrosTorneos goes on counting its
    // matches without storing them.
    nTorneosL_ = nTorneosF_ = 0;

    const int k = BuscarTemporadas();
    const RegistroEquipo regL = BDEquipos->DatosEquipo(NombreLocal);
    const RegistroEquipo regF = BDEquipos->DatosEquipo(NombreForaneo);
    // Runs from the current season back to the oldest, so the limited number of weighed meetings
    // is spent on the newest seasons first.
    for (int i = k; i >= 0; --i) {
        const int s = Temporadas[std::size_t(i)];
        // This age counts stored seasons, not years: with 98, 2 and 4 in the list, 98 has age 2
        // here but 6 in EdadTemporada.
        const int edad = k - i;
        const TemporadaEquipo& eL = regL.temporadas[s];
        const TemporadaEquipo& eF = regF.temporadas[s];
        // Each standings computation starts from the season as read.
        if (edad <= Pesos[7])
            RecordCampo(s, eL, eF);
        // Set by LigaLocal when both clubs play in the same division. That pass has then counted
        // the foraneo's matches too, and a second pass would count them twice.
        bool compartida = false;
        if (CodigoLigaL != 0 && CodigoLigaL != -1)
            LigaLocal(Leida(CodigoLigaL, s), s, eL, compartida);
        if (CodigoLigaF != 0 && CodigoLigaF != -1 && !compartida)
            LigaForanea(Leida(CodigoLigaF, s), s, eF);
        if (eL.cuenta != 0 || eF.cuenta != 0)
            OtrosTorneos(s, edad);
    }
    // Element 0 of both lists is a placeholder and the meetings start at 1, hence the extra
    // element. Enfrentamiento_ must keep the counter and the list growing together.
    MarcaEnfrent.assign(std::size_t(NumEnfrentamientos) + 1, 0);
    for (std::size_t r = 1; r < Enfrentamientos.size(); ++r)
        MarcaEnfrent[r] = Enfrentamientos[r].Local == NombreLocal ? 1 : 0;
}

void TComparativa::RecordCampo(int s, const TemporadaEquipo& eL, const TemporadaEquipo& eF)
{
    // The local club's home record and the foraneo's away record, both from
    // the local club's league (the totals do not depend on the order).
    TTemporada T = Temporada_(CodigoLigaL, s);
    // Each division's table is computed at most once, on first need, even when both clubs are in
    // it. Index 0 is unused, as divisions are numbered from 1.
    bool calculada[3] = {};
    auto equipo = [&](int d, const std::string& nombre) {
        if (!calculada[d]) {
            d == 1 ? T.CalcularClasificacionDiv1(false) : T.CalcularClasificacionDiv2(false);
            calculada[d] = true;
        }
        return d == 1 ? T.EquipoPorNombreDiv1(nombre) : T.EquipoPorNombreDiv2(nombre);
    };
    auto& a = acumulados_;
    for (int d = 1; d <= 2; ++d) {
        if (!(d == 1 ? eL.primera : eL.segunda))
            continue;
        const TEquipo e = equipo(d, NombreLocal);
        a.GanadosCasaL += float(e.GanadosCasa());
        // A draw is worth half a win: 10 wins and 4 draws in 19 home matches add 10, 2 and 19.
        a.EmpatesCasaL += 0.5f * float(e.EmpatadosCasa());
        a.JugadosCasaL += float(e.JugadosCasa());
    }
    for (int d = 1; d <= 2; ++d) {
        if (!(d == 1 ? eF.primera : eF.segunda))
            continue;
        const TEquipo e = equipo(d, NombreForaneo);
        a.GanadosFueraF += float(e.GanadosFuera());
        a.EmpatesFueraF += 0.5f * float(e.EmpatadosFuera());
        a.JugadosFueraF += float(e.JugadosFuera());
    }
}

void TComparativa::LigaLocal(const TTemporada& T, int s, const TemporadaEquipo& eL, bool& compartida)
{
    // The first division wins when both flags are set. With neither, d is 0 and Liga returns at
    // once, leaving compartida false so that the foraneo's own pass still runs.
    Liga(T, s, eL.primera ? 1 : eL.segunda ? 2 : 0, true, compartida);
}

void TComparativa::LigaForanea(const TTemporada& T, int s, const TemporadaEquipo& eF)
{
    bool compartida = false;
    Liga(T, s, eF.primera ? 1 : eF.segunda ? 2 : 0, false, compartida);
}

// The matchdays of division d of a season, from the last played down. The
// local club's part (delLocal) applies every rule and tells whether the
// foraneo shares the division; the foraneo's part applies only the foraneo's
// rules and the meetings.
void TComparativa::Liga(const TTemporada& T, int s, int d, bool delLocal, bool& compartida)
{
    if (d == 0)
        return;
    // A matchday number is used directly as an index into the sides' arrays, whose last usable
    // element is 99.
    const int ultima = std::min<int>(d == 1 ? T.UltimaJornadaJugadaDiv1() : T.UltimaJornadaJugadaDiv2(), 99);
    const int t = d == 1 ? T.NumEquiposDiv1() : T.NumEquiposDiv2();
    const bool actual = s == Temporada;
    TEquipo eqL, eqF;
    bool hayF = false;
    if (actual) {
        // The compared season's standings after each matchday give the
        // clubs' positions; of an older season only its matches are read,
        // and whether the foraneo plays in the division.
        TTemporada C = T;
        // The standings are computed on a copy because T is const and is still read for its
        // matchdays below.
        d == 1 ? C.CalcularClasificacionDiv1(true) : C.CalcularClasificacionDiv2(true);
        for (int i = 0; i < t; ++i) {
            TEquipo e = d == 1 ? C.EquipoDiv1(std::uint16_t(i)) : C.EquipoDiv2(std::uint16_t(i));
            if (delLocal && e.Nombre() == NombreLocal)
                eqL = e;
            if (!hayF && e.Nombre() == NombreForaneo) {
                eqF = e;
                hayF = true;
            }
        }
    } else {
        hayF = d == 1 ? T.ExisteEquipoDiv1(NombreForaneo) : T.ExisteEquipoDiv2(NombreForaneo);
    }
    if (delLocal)
        compartida = hayF;
    // The local club's data is gathered only in its own pass and only when that side is being
    // computed. The foraneo's depends on calcularF_ alone, since either pass may meet its matches.
    const bool conL = delLocal && calcularL_;
    if (actual && conL) {
        EquipoL = eqL;
        FijarJornadas(true, ultima, t, eqL);
    }
    if (actual && (hayF || !delLocal) && calcularF_) {
        EquipoF = eqF;
        FijarJornadas(false, ultima, t, eqF);
    }
    // The clubs are found by the bytes the file stores; a name no file can
    // hold is the name of no club there.
    const auto enArchivo = [](const std::string& n) -> std::optional<std::string> {
        std::string cp = HaciaCp1252(n);
        return DesdeCp1252(cp) == n ? std::optional<std::string>(std::move(cp)) : std::nullopt;
    };
    // Both names are converted once, before the loops, so each match costs only byte comparisons.
    const std::optional<std::string> cpL = enArchivo(NombreLocal), cpF = enArchivo(NombreForaneo);
    const auto es = [](std::string_view nombre, const std::optional<std::string>& cp) { return cp && nombre == *cp; };
    for (int r = ultima; r >= 1; --r) {
        const TJornada j = d == 1 ? T.JornadaDiv1(std::uint16_t(r)) : T.JornadaDiv2(std::uint16_t(r));
        for (int m = 0; m < t / 2; ++m) {
            const TEncuentro e = j.Encuentro(std::uint16_t(m));
            const int g = e.GolesLocal(), h = e.GolesVisitante();
            // A home score of -1 marks a match without a result, which must not reach the grids or
            // the series.
            if (g == -1)
                continue;
            const bool localEsL = es(e.LocalCp1252(), cpL), localEsF = es(e.LocalCp1252(), cpF);
            const bool visitanteEsL = es(e.VisitanteCp1252(), cpL), visitanteEsF = es(e.VisitanteCp1252(), cpF);
            // Only the compared season feeds the league series. The result is seen from the side's
            // own position: a 1-2 score stored for the visitor swaps the goals and gives 1, a win.
            auto serie = [&](bool deLocal, bool enCasa) {
                if (actual)
                    (deLocal ? PartidosLigaL : PartidosLigaF)[std::size_t(r)] = {
                        TextoPartido(e.Local(), g, e.Visitante(), h), enCasa, enCasa ? Resultado(g, h) : Resultado(h, g)};
            };
            bool enfrentamiento = false;
            if (localEsL && conL) {
                serie(true, true);
                // The grids lie four rows apart: 0 holds the meetings on the local club's ground,
                // 4 all meetings, 8 the local club at home, 12 all its matches, 16 the foraneo
                // away and 20 all its matches. A match is therefore added to its venue's block and
                // to the total.
                Contar(8, g, h);
                Contar(12, g, h);
            }
            if (visitanteEsF) {
                if (calcularF_) {
                    serie(false, false);
                    Contar(16, g, h);
                    Contar(20, g, h);
                }
                if (localEsL) {
                    // Meetings are recorded whatever side is being computed, because their list
                    // and counts restart for both clubs together.
                    Enfrentamiento_(s, NombreLocal, NombreForaneo, g, h, true);
                    Contar(4, g, h);
                    Contar(0, g, h);
                    enfrentamiento = true;
                }
            }
            if (localEsF && calcularF_) {
                serie(false, true);
                Contar(20, g, h);
            }
            if (visitanteEsL) {
                if (conL) {
                    serie(true, false);
                    Contar(12, g, h);
                }
                if (localEsF) {
                    Enfrentamiento_(s, NombreForaneo, NombreLocal, g, h, false);
                    Contar(4, g, h);
                    enfrentamiento = true;
                }
            }
            // A club plays once per matchday, so after the meeting no other match of the day can
            // concern either side.
            if (enfrentamiento)
                break;
        }
    }
}

// The graph's first matchday leaves at most twenty to show: with 38 played it starts at 19, with
// 12 played at 1. The history bound in the loop keeps the reads inside the club's stored
// positions.
void TComparativa::FijarJornadas(bool local, int ultima, int equipos, const TEquipo& e)
{
    (local ? UltimaJornadaL : UltimaJornadaF) = std::uint8_t(ultima);
    (local ? PrimeraJornadaL : PrimeraJornadaF) = std::int8_t(std::max(1, ultima - 19));
    (local ? EquiposDivisionL : EquiposDivisionF) = std::uint8_t(equipos);
    Bytes100& pos = local ? PosicionJornadaL : PosicionJornadaF;
    for (int r = 1; r <= ultima && r < TEquipo::kEntradasHistorial; ++r)
        pos[std::size_t(r)] = std::uint8_t(e.Historial()[std::size_t(r)].posicion);
}

void TComparativa::OtrosTorneos(int s, int edad)
{
    const TBDOTrorneos& ot = Torneos(s);
    auto& a = acumulados_;
    const bool campo = edad <= Pesos[7];
    // Stores a match in a side's series (at most 99); false when it is full.
    auto guardar = [&](bool local, const std::string& l, int g, const std::string& v, int h, bool enCasa) {
        int& n = local ? nTorneosL_ : nTorneosF_;
        if (n >= 99)
            return false;
        ++n;
        // For a kept side the count still grows, so the limit of 99 works the same, but its stored
        // series is left alone.
        if (local ? calcularL_ : calcularF_) {
            (local ? NumTorneosL : NumTorneosF) = std::int8_t(n);
            (local ? PartidosTorneosL : PartidosTorneosF)[std::size_t(n)] = {
                TextoPartido(l, g, v, h), enCasa, enCasa ? Resultado(g, h) : Resultado(h, g)};
            (local ? TemporadaTorneoL : TemporadaTorneoF)[std::size_t(n)] = std::uint8_t(s);
        }
        return true;
    };
    // Going backwards puts the last stored match in element 1, the order SerieTorneos expects. The
    // signed index also lets an empty list start at -1 and skip the loop.
    for (int i = int(ot.NumPartidos()) - 1; i >= 0; --i) {
        const PartidoOTorneo& p = ot.Partido(std::uint16_t(i));
        if (p.numero >= 200)
            continue;
        // Passing through a signed 16-bit value makes a stored 0xFFFF read as -1, the mark of a
        // match without a score tested next.
        const int g = std::int16_t(p.golesLocal), h = std::int16_t(p.golesVisitante);
        if (g == -1)
            continue;
        const std::string local = ot.Local(std::uint16_t(i)), visitante = ot.Visitante(std::uint16_t(i));
        if (local == NombreLocal) {
            if (guardar(true, local, g, visitante, h, true) && campo) {
                a.JugadosCasaL += 1;
                if (g > h)
                    a.GanadosCasaL += 1;
                else if (g == h)
                    a.EmpatesCasaL += 0.5f;
            }
            if (calcularL_) {
                Contar(12, g, h);
                Contar(8, g, h);
            }
            // A meeting enters the branches of both clubs and so reaches both series, but it is
            // recorded only in the local club's branches, which keeps it from being counted twice.
            if (visitante == NombreForaneo) {
                Enfrentamiento_(s, local, visitante, g, h, true);
                Contar(4, g, h);
                Contar(0, g, h);
            }
        }
        if (visitante == NombreLocal) {
            guardar(true, local, g, visitante, h, false);
            if (calcularL_)
                Contar(12, g, h);
            if (local == NombreForaneo) {
                Enfrentamiento_(s, local, visitante, g, h, false);
                Contar(4, g, h);
            }
        }
        if (local == NombreForaneo) {
            guardar(false, local, g, visitante, h, true);
            if (calcularF_)
                Contar(20, g, h);
        }
        if (visitante == NombreForaneo) {
            guardar(false, local, g, visitante, h, false);
            if (campo) {
                a.JugadosFueraF += 1;
                if (h > g)
                    a.GanadosFueraF += 1;
                else if (g == h)
                    a.EmpatesFueraF += 0.5f;
            }
            if (calcularF_) {
                Contar(20, g, h);
                Contar(16, g, h);
            }
        }
    }
}

void TComparativa::Enfrentamiento_(int s, const std::string& local, const std::string& visitante, int g, int h,
                                   bool localEnCasa)
{
    ++NumEnfrentamientos;
    Enfrentamientos.push_back({std::int16_t(s), local, visitante, std::to_string(g), std::to_string(h)});
    // Each club's view: its total and its venue (1 home, 2 away).
    const int casa = localEnCasa ? 0 : 1, fuera = 1 - casa;
    // Rows are win, draw and loss, and the away club's row mirrors the home club's: 0 becomes 2
    // and 1 stays 1. The last index is the club, 0 for the local and 1 for the foraneo.
    const int rCasa = g > h ? 0 : g == h ? 1 : 2;
    const int rFuera = 2 - rCasa;
    for (int v : {0, 1}) {
        ++RecuentoEnfrent[std::size_t(rCasa)][std::size_t(v == 0 ? 0 : 1)][std::size_t(casa)];
        ++RecuentoEnfrent[std::size_t(rFuera)][std::size_t(v == 0 ? 0 : 2)][std::size_t(fuera)];
    }
    auto& a = acumulados_;
    // Past the limit a meeting still stands in the list and the counts above but no longer carries
    // weight.
    if (a.DuelosPendientes <= 0)
        return;
    const int b = 100 - EdadTemporada(s);
    // The newer the season, the heavier the meeting, with 30 percent more in whole numbers: age 6
    // gives b = 94 and w = 28 + 94 = 122. The winner gets w when the local club was at home and b
    // otherwise; a draw adds to PesoTotal alone.
    const int w = b * 30 / 100 + b;
    a.PesoTotal += float(w);
    if (localEnCasa) {
        if (g > h)
            a.PesoL += float(w);
        else if (g < h)
            a.PesoF += float(w);
    } else {
        if (g > h)
            a.PesoF += float(b);
        else if (g < h)
            a.PesoL += float(b);
    }
    --a.DuelosPendientes;
}

void TComparativa::Contar(int bloque, int g, int h)
{
    if (HayPorcentajes)
        return;
    // Home goals pick the row and away goals the column, whichever club is being counted: block 12
    // with a 5-1 score adds to row 15, column 1.
    std::uint16_t& c = Resultados[std::size_t(bloque) + Clase(g)][Clase(h)];
    c = std::uint16_t(c + 1);
}

// --- Graph series ---------------------------------------------------------------

void TComparativa::SerieLigaL()
{
    SerieLiga(true);
}

void TComparativa::SerieLigaF()
{
    SerieLiga(false);
}

void TComparativa::SerieTorneosL()
{
    SerieTorneos(true);
}

void TComparativa::SerieTorneosF()
{
    SerieTorneos(false);
}

namespace {

void Anotar(Recuento3x3& r, const DatosEncuentro& e)
{
    // Result 0 is an element with no match, such as a matchday the club did not play, and must not
    // be used as a row. Column 0 is the total, 1 home and 2 away, so a home draw adds to [1][0]
    // and [1][1].
    if (e.Resultado < 1 || e.Resultado > 3)
        return;
    auto& fila = r[std::size_t(e.Resultado - 1)];
    ++fila[0];
    ++fila[e.EnCasa ? 1 : 2];
}

} // namespace

void TComparativa::SerieLiga(bool local)
{
    SerieEncuentros& serie = local ? SerieL : SerieF;
    Bytes100& posiciones = local ? PosicionesL : PosicionesF;
    const SerieEncuentros& partidos = local ? PartidosLigaL : PartidosLigaF;
    const Bytes100& jornadas = local ? PosicionJornadaL : PosicionJornadaF;
    const int ultima = std::min<int>(local ? UltimaJornadaL : UltimaJornadaF, 99);
    const int primera = local ? PrimeraJornadaL : PrimeraJornadaF;
    Recuento3x3& recuento = local ? RecuentoL : RecuentoF;
    std::size_t j = 0;
    for (int r = 1; r <= ultima; ++r) {
        // Only matchdays from primera on reach the graph, packed from element 1: with 19 as the
        // first, matchday 38 lands in element 20. The tally below takes every matchday, and adds
        // to what recuento holds.
        if (r >= primera && j + 1 < serie.size()) {
            ++j;
            serie[j] = partidos[std::size_t(r)];
            posiciones[j] = jornadas[std::size_t(r)];
        }
        Anotar(recuento, partidos[std::size_t(r)]);
    }
    (local ? NumSerieL : NumSerieF) = std::int8_t(local ? UltimaJornadaL : UltimaJornadaF);
    (local ? EscalaGraficaL : EscalaGraficaF) = std::int8_t(local ? EquiposDivisionL : EquiposDivisionF);
    (local ? VistaTorneosL : VistaTorneosF) = 0;
}

void TComparativa::SerieTorneos(bool local)
{
    SerieEncuentros& serie = local ? SerieL : SerieF;
    // In this view the array carries the season of each match in place of a league position.
    Bytes100& posiciones = local ? PosicionesL : PosicionesF;
    const SerieEncuentros& partidos = local ? PartidosTorneosL : PartidosTorneosF;
    const Bytes100& temporadas = local ? TemporadaTorneoL : TemporadaTorneoF;
    const int n = std::clamp<int>(local ? NumTorneosL : NumTorneosF, 0, 99);
    Recuento3x3& recuento = local ? RecuentoL : RecuentoF;
    int j = std::min(n, 10);
    (local ? NumSerieL : NumSerieF) = std::int8_t(j);
    // The ten newest fill the series from element 10 (the newest) down, so
    // the graph reads oldest to newest.
    for (int r = 1; r <= n; ++r) {
        // With three matches, match 1 goes to element 3 and match 3 to element 1. Matches past the
        // tenth find j at 0 and are only tallied.
        if (j > 0) {
            serie[std::size_t(j)] = partidos[std::size_t(r)];
            posiciones[std::size_t(j)] = temporadas[std::size_t(r)];
            --j;
        }
        Anotar(recuento, partidos[std::size_t(r)]);
    }
    (local ? EscalaGraficaL : EscalaGraficaF) = 10;
    (local ? VistaTorneosL : VistaTorneosF) = 1;
}

} // namespace brovena
