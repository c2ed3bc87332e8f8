#pragma once
// TComparativa: the match comparison engine. It holds the comparison state
// (EstadoComparativa) and runs on it: the stored seasons and graph series,
// the statistics run in its phases (start and names, the head-to-head gate,
// the season walk, the six-factor forecast, the final-score totals, what the
// display needs), the exact-score pick, the view copies of the final-score
// grids, the matching of typed names and the clearing of a side.
//
// The window owns one engine. A statistics run is GenerarEstadistica, or its
// phases one by one, so the window can put the odds request after the start
// and the odds download after the totals, then draw from the state.
//
// Names are UTF-8 in memory; they are compared, counted and limited as the
// CP1252 text they are on disk (one character, one byte).
#include "comparison/EstadoComparativa.h"

#include "model/Clasebdarbitros.h"
#include "model/Clasebdequipos.h"
#include "model/Clasebdotrorneos.h"
#include "model/Clasetemporada.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brovena {

// The run's own tallies, handed from the season walk to the forecast.
struct AcumuladosRecorrido {
    float GanadosCasaL = 0, EmpatesCasaL = 0, JugadosCasaL = 0;    // draws counted 0.5
    float GanadosFueraF = 0, EmpatesFueraF = 0, JugadosFueraF = 0;
    float PesoTotal = 0, PesoL = 0, PesoF = 0; // head-to-head weights
    int DuelosPendientes = 0;                  // meetings still to weigh
    std::int8_t DivisionCompartida = 0;        // 0: the clubs share none
};

// What the display of a run draws, once PrepararPresentacion has set the state.
struct Presentacion {
    bool Signo = false;        // the forecast goes to the sign cell
    std::uint8_t SignoCelda = 0; // 1, 2 (X) or 3 (sign 2); 0: a tie, no sign
    bool DibujarL = false, DibujarF = false; // a side's graph and panels are drawn
    bool AnularL = false, AnularF = false;   // ... or its graph is annulled
    bool EscudoL = false, EscudoF = false;   // editor modes: MostrarEscudo first,
    bool VistaLigaL = false, VistaLigaF = false; // with this view
    bool Resultados = false;      // show the results view (the clubs never met)
    bool Enfrentamientos = false; // show the head-to-head table
};

// The outcome of Up or Down in a name edit.
struct RespuestaFlecha {
    bool Tragada = false;            // the key is swallowed
    std::optional<std::string> Texto; // the new text, all of it selected
};

class TComparativa : public EstadoComparativa {
public:
    using Cuotas4x3 = std::array<std::array<std::string, 3>, 4>;

    // Free mode, from the main window (its season, Left and Top).
    TComparativa(std::int16_t temporada, std::int16_t left = 0, std::int16_t top = 0);
    // The Quiniela bet editor's row fila (1-15). porcentajes[0] == -1 means
    // none. The caller's table is read, never written.
    TComparativa(std::int16_t temporada, std::int8_t fila, const PartidoQuiniela& partido, bool soloUnSigno,
                 const std::array<std::uint8_t, 3>& signos, const std::array<float, 3>& porcentajes,
                 const TablaResultadosPartidos& resultados, const MarcadorPleno& marcador, const Cuotas4x3& cuotas,
                 std::int16_t left = 0, std::int16_t top = 0);
    // The Quinigol bet editor's match fila; goles: the row's local and
    // foraneo goal classes.
    TComparativa(std::int16_t temporada, std::int8_t fila, const PartidoQuiniGol& partido,
                 const TablaResultadosPartidos& resultados, const std::array<std::uint8_t, 2>& goles,
                 const MarcadorPleno& marcador, std::int16_t left = 0, std::int16_t top = 0);
    ~TComparativa();
    TComparativa(const TComparativa&) = delete;
    TComparativa& operator=(const TComparativa&) = delete;

    const std::vector<std::string>& ListaEquipos() const { return BDEquipos->ListaNombres(); }
    const std::vector<std::string>& ListaArbitros() const { return BDArbitros->ListaNombres(); }
    TBDEquipos& BaseEquipos() { return *BDEquipos; }
    const TBDArbitros& BaseArbitros() const { return *BDArbitros; }

    // --- Stored seasons and graph series ----------------------------------
    // Fills Temporadas from the Dat/T<ss> folders holding a league file,
    // oldest first, the current season last; returns the index of the last.
    std::int16_t BuscarTemporadas();
    // Inserts s among the cuenta entries of Temporadas in season order.
    void InsertarTemporada(int s, std::uint8_t cuenta, std::int16_t actual);
    void SerieLigaL();
    void SerieLigaF();
    void SerieTorneosL();
    void SerieTorneosF();

    // --- A statistics run -------------------------------------------------
    struct Ganchos {
        std::function<void()> PedirCuotas;    // free mode, both names: after the start
        std::function<void()> DescargarCuotas; // both names: after the totals
    };
    // The whole run up to what the display needs (PrepararPresentacion),
    // then its end. The odds hooks run where the run puts them.
    Presentacion GenerarEstadistica(const Ganchos& ganchos = {});

    // The phases, in this order:
    void IniciarEstadistica();        // Libre 0, filters, names, codes
    bool DosNombres() const { return !NombreLocal.empty() && !NombreForaneo.empty(); }
    bool PrepararEnfrentamientos();   // head-to-head storage and the gate
    void RecorrerTemporadas();        // the season walk
    void PronosticarFactores();       // factor inputs and values, mixing, forecast, pick
    void TotalizarResultados();       // TotalesResultados from the row
    Presentacion PrepararPresentacion(); // series, views and flags of the display
    void TerminarEstadistica();       // Libre 1
    const AcumuladosRecorrido& Acumulados() const { return acumulados_; }

    // --- Factors, percentages and the exact-score pick ----------------------
    void FactorPuntos();
    void FactorRacha();
    void FactorArbitro();
    void FactorObjetivos(char division);
    // The slope follows the program's decimal separator (',' in this program).
    void CalcularPronostico(char separadorDecimal = ',');
    void ElegirMarcador();

    // --- Views of the final-score grids ---------------------------------------
    void ResultadosCasaL();
    void ResultadosFueraL();
    void ResultadosTotalL();
    void ResultadosFueraF();
    void ResultadosCasaF();
    void ResultadosTotalF();
    void SelResultadoCasa();
    void SelResultadoTotal();
    // The views the results view opens with: each grid's letter and counts
    // by the totals, and the exact-score grid's first view when the clubs met.
    void VistasResultados();

    // The state part of a side's header: the country folder, the division of
    // the season, and the league image's view.
    void PonerEscudoL(bool vistaLiga);
    void PonerEscudoF(bool vistaLiga);

    // --- Names ------------------------------------------------------------
    // The acute and diaeresis vowels folded to plain ones of the same case.
    static std::string QuitarAcentos(std::string_view utf8);
    // The name as the similarity compares it: accents folded, trimmed, the
    // separators "() .,;:_-" removed. CP1252 bytes in, CP1252 bytes out.
    static std::string NormalizarNombre(std::string_view cp1252);
    // Deletions plus insertions turning a into b, over CP1252 characters.
    static std::int16_t DistanciaNombres(std::string_view a, std::string_view b);
    // Whether the typed name (EntradaLocal or EntradaForaneo) is a stored
    // name once normalised; NombreSimilar and DistanciaSimilar describe the
    // nearest stored name, the matched one at distance 0.
    bool EquipoSimilar(bool local);
    bool ArbitroSimilar();
    // Completion of a typed team name (already in capitals) in the edit of
    // one side; otroLado: the club settled on the other side, passed over.
    std::string BuscarEquipo(const std::string& texto, const std::string& otroLado, bool local);
    std::string BuscarArbitro(const std::string& texto);
    // Up (abajo false) or Down in a team edit; excluir: for Down the club
    // settled on the other side, for Up the other edit's text.
    RespuestaFlecha FlechaEquipo(bool local, const std::string& texto, bool abajo, const std::string& excluir);
    RespuestaFlecha FlechaArbitro(const std::string& texto, bool abajo);

    // Settling a typed team name: the text becomes the side's entry and the
    // side's club is looked up. Returns true when the similar stored name
    // (NombreSimilar) should be offered; AceptarSimilar takes it.
    bool ProponerEquipo(bool local, const std::string& texto);
    void AceptarSimilar(bool local);
    // Then the entry in capitals becomes the side's name, with its league
    // code and division when it is a club of the database.
    void AsentarEquipo(bool local);
    bool ProponerArbitro(const std::string& texto);
    void AceptarSimilarArbitro();
    void AsentarArbitro();

    // Clearing a side: its fields, the match-wide results and the side's
    // blocks of the final-score row. Returns the side's previous entry, which
    // goes back into its edit.
    std::string LimpiarLocal();
    std::string LimpiarForaneo();

private:
    void Preparar();
    void CargarPesos();
    // The season as read from its file (each file is read once a run), and a
    // copy of it for a reader that computes standings on it.
    const TTemporada& Leida(std::int16_t liga, int s);
    TTemporada Temporada_(std::int16_t liga, int s) { return Leida(liga, s); }
    const TBDOTrorneos& Torneos(int s);
    void RecordCampo(int s, const TemporadaEquipo& eL, const TemporadaEquipo& eF);
    void LigaLocal(const TTemporada& T, int s, const TemporadaEquipo& eL, bool& compartida);
    void LigaForanea(const TTemporada& T, int s, const TemporadaEquipo& eF);
    void Liga(const TTemporada& T, int s, int d, bool delLocal, bool& compartida);
    void FijarJornadas(bool local, int ultima, int equipos, const TEquipo& e);
    void OtrosTorneos(int s, int edad);
    void Enfrentamiento_(int s, const std::string& local, const std::string& visitante, int g, int h,
                         bool localEnCasa);
    void Contar(int bloque, int g, int h);
    void SerieLiga(bool local);
    void SerieTorneos(bool local);
    void PonerEscudo(bool local, bool vistaLiga);
    void VistaResultados(bool local, bool total);
    std::string Limpiar(bool local);
    bool Similar(const std::string& escrito, const std::vector<std::string>& lista,
                 std::vector<std::string>& normalizados);
    int EdadTemporada(int s) const;

    bool quinigol_ = false;
    std::unique_ptr<TBDEquipos> BDEquipos;
    std::unique_ptr<TBDArbitros> BDArbitros;
    AcumuladosRecorrido acumulados_;
    // Seasons and tournament files as read during one run.
    std::map<int, std::unique_ptr<TTemporada>> temporadas_;
    std::map<int, std::unique_ptr<TBDOTrorneos>> torneos_;
    int nTorneosL_ = 0, nTorneosF_ = 0; // other-competition matches of the run, per side
    bool calcularL_ = false, calcularF_ = false; // the sides this run computes
    // The stored names as the similarity compares them.
    std::vector<std::string> normalizadosEquipos_, normalizadosArbitros_;
};

} // namespace brovena
