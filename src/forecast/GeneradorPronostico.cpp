/*
 * Works out one factor per match and turns the factors into percentages and goal picks. The two
 * public overloads for a matchday convert its rows to EntradaPartido and pass them to the vector
 * version, which lists the stored seasons, reads each match's weights and runs the factors over
 * one shared ContextoPartido. The score difference lands in FactorPartido; FactorAPorcentajes
 * reads it to fill the percentage rows, and PronosticoGoles reads those rows, so the three steps
 * must keep this order. A single FuenteTemporadas serves the whole run.
 */
#include "forecast/GeneradorPronostico.h"

#include "forecast/FuenteTemporadas.h"
#include "forecast/ModeloPorcentajes.h"
#include "model/Clasebdequipos.h"
#include "model/Clasequiniela.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasequinigol.h"

#include <algorithm>

namespace brovena {

// Without a given table propio_ points into this very object, so the generator must not be copied
// or moved while in use.
GeneradorPronostico::GeneradorPronostico(bool quiniela, std::uint16_t temporada, std::uint16_t jornada,
                                         const Tablas& tablas)
    : quiniela_(quiniela), temporada_(temporada), jornada_(jornada), tablas_(tablas),
      propio_(tablas.Propio ? tablas.Propio : propioPropio_.data())
{
    temporadas_.fill(65535);
}

int GeneradorPronostico::Redondear(float x) { return brovena::Redondear(x); }

std::vector<int> CarpetasTemporadas()
{
    std::vector<int> r;
    const std::string dat = RutaPrograma("Dat/");
    for (const std::string& n : ListarCarpetas(dat)) {
        // Accepts T5 or T98; T alone, T123 and Tx1 are skipped. The length test comes first, so
        // that n[0] exists and stoi gets at least one digit.
        if (n.size() < 2 || n.size() > 3 || n[0] != 'T' ||
            !std::all_of(n.begin() + 1, n.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int s = std::stoi(n.substr(1));
        if (s > 99)
            continue;
        const auto archivos = ListarArchivos(dat + n, "Temp");
        if (std::none_of(archivos.begin(), archivos.end(), [](const std::string& a) { return a.rfind("Temp", 0) == 0; }))
            continue;
        r.push_back(s);
    }
    return r;
}

std::int16_t GeneradorPronostico::TemporadasConTemp()
{
    // Refilled on each call so that no season of an earlier listing stays behind.
    temporadas_.fill(65535);
    numTemporadas_ = 0;
    for (const int s : CarpetasTemporadas()) {
        // T5 and T05 both give season 5, so there can be more folders than the 100 places.
        if (numTemporadas_ >= int(temporadas_.size()))
            break;
        temporadas_[std::size_t(numTemporadas_++)] = std::uint16_t(EscalaTemporada(s));
    }
    // On this scale 98 stays 98 and 5 becomes 105, so the sort puts T98 before T5. With no season
    // found the result is -1.
    std::sort(temporadas_.begin(), temporadas_.begin() + numTemporadas_);
    return std::int16_t(numTemporadas_ - 1);
}

void GeneradorPronostico::GenerarPorcentajes(const TQuiniela& q)
{
    // One entry more than the matches: index 0 stays empty so that the index is the match number.
    std::vector<EntradaPartido> e(16);
    for (int k = 1; k <= 15; ++k)
        e[std::size_t(k)] = EntradaPartido::DeQuiniela(q, k);
    GenerarPorcentajes(e);
}

void GeneradorPronostico::GenerarPorcentajes(const TQuiniGol& q)
{
    std::vector<EntradaPartido> e(7);
    for (int k = 1; k <= 6; ++k)
        e[std::size_t(k)] = EntradaPartido::DeQuiniGol(q, k);
    GenerarPorcentajes(e);
}

void GeneradorPronostico::GenerarPorcentajes(const std::vector<EntradaPartido>& partidos)
{
    const TBDEquipos equipos;
    TemporadasConTemp();
    // Takes just the seasons found, leaving out the 65535 filler.
    const std::vector<std::uint16_t> temporadas(temporadas_.begin(), temporadas_.begin() + numTemporadas_);
    FuenteTemporadas fuente(GuardarTemporadas);
    const JuegoPesos juego = quiniela_ ? JuegoPesos::Quiniela : JuegoPesos::QuiniGol;
    // Before the first match every weight is 0; a record that cannot be read
    // leaves those of the previous match.
    PesoFactores leidos;
    for (std::size_t i = 0; i < PesoFactores::kTamano; ++i)
        leidos.Byte(i) = 0;
    for (int k = Primero(); k <= Ultimo(); ++k) {
        LeerPesosPartido(juego, k, jornada_, leidos, PesoFactores::kBytesGenerador);
        const EntradaPartido e = std::size_t(k) < partidos.size() ? partidos[std::size_t(k)] : EntradaPartido{};
        ContextoPartido c = PrepararPartido(e, temporada_, equipos, fuente);
        propio_[0][0] = 1;
        // A next season without any round played weighs Objetivos 0, for this match only.
        PesoFactores p = leidos;
        if (c.SinObjetivos)
            p.PesoObjetivos = 0;
        // A factor with weight 0 is skipped: its two values stay 0 and it takes nothing from the
        // confidence.
        if (p.PesoClasificacion != 0)
            FactorClasificacion(p, e, c, fuente);
        if (p.PesoRacha != 0)
            FactorRacha(p, e, c, fuente);
        if (p.PesoCampo != 0)
            FactorCampo(p, e, c, equipos, fuente);
        // FactorHistorial counts the score grids whatever the weights and needs a row to add to;
        // without a table the counts go into this one and are dropped.
        FilaResultados basura{};
        FactorHistorial(p, e, c, temporadas, equipos, fuente,
                        tablas_.Resultados ? (*tablas_.Resultados)[std::size_t(k)] : basura);
        if (p.PesoArbitros != 0)
            FactorArbitros(p, e, c, fuente);
        if (p.PesoObjetivos != 0)
            FactorObjetivos(p, e, c, fuente);
        float penL = 0, penV = 0;
        // The weight itself is the penalty, in points of the 0 to 100 score, taken from each team
        // that played another competition.
        if (quiniela_ && p.PesoOtrasCompeticiones != 0) {
            penL = e.OtraLocal ? p.PesoOtrasCompeticiones : 0;
            penV = e.OtraVisitante ? p.PesoOtrasCompeticiones : 0;
        }
        const float local = Puntuacion(c.ValorLocal, p, penL), visitante = Puntuacion(c.ValorVisitante, p, penV);
        if (quiniela_ && tablas_.Confianza)
            tablas_.Confianza[k] = c.Confianza;
        // Both scores lie within 0 to 100, so the factor lies within -100 to 100; a positive one
        // favours the home team.
        FactorPartido[std::size_t(k)] = local - visitante;
        // Called before Detenido is asked, so a stop requested inside the callback takes effect at
        // this match.
        if (PartidoHecho)
            PartidoHecho(k);
        if (Detenido && Detenido())
            return;
    }
    FactorAPorcentajes();
    PronosticoGoles();
}

float GeneradorPronostico::Puntuacion(const std::array<float, kNumFactores>& v, const PesoFactores& p,
                                      float penalizacion)
{
    long double suma = 0;
    for (int f = 0; f < kNumFactores; ++f)
        suma += (long double)v[std::size_t(f)] * p.Peso(std::size_t(f));
    // Weights count as hundredths: values 80 and 40 with weights 60 and 40, the rest 0, sum to
    // 6400 and give 64; a penalty of 5 leaves 59. The limits apply after the penalty, so a large
    // one ends at 0.
    const float s = float(0.01L * suma - penalizacion);
    return s < 0 ? 0.0f : s > 100 ? 100.0f : s;
}

void GeneradorPronostico::FactorAPorcentajes()
{
    // Reads what the last run left in FactorPartido and starts at row 1, leaving row 0 alone.
    for (int k = Primero(); k <= Ultimo(); ++k)
        propio_[k] = PorcentajesDeFactor(FactorPartido[std::size_t(k)]);
}

void GeneradorPronostico::PronosticoGoles()
{
    // Stands in for the grid of a match when no results table was given, so GolesDePartido still
    // gets a row.
    static const FilaResultados vacia{};
    auto fila = [&](int k) -> const FilaResultados& {
        return tablas_.Resultados ? (*tablas_.Resultados)[std::size_t(k)] : vacia;
    };
    if (quiniela_) {
        // Match 15 is the one whose goals are picked in the Quiniela; without a place for it
        // nothing is worked out.
        if (tablas_.Pleno)
            *tablas_.Pleno = GolesDePartido(propio_[15], fila(15));
        return;
    }
    // Row 0 of the seven is left untouched, as rows go by match number.
    if (tablas_.QuiniGol)
        for (int k = 1; k <= 6; ++k)
            (*tablas_.QuiniGol)[std::size_t(k)] = GolesDePartido(propio_[k], fila(k));
}

} // namespace brovena
