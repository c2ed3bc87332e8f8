#pragma once
// The calculation of the Quiniela bet editor: turning the grid's signs into
// the editor's bet set (full development, cover of errors, reduced systems of
// the library), filtering it, and keeping the calculation panels of the
// system panel PReducM (reductions, covering errors, automatic system,
// filters with the immunization row, the development summary, Generar and
// Boletos) in step with that set.
//
// One CalculoQuin serves one editor (CosturasCubrirQuin::nuevoCalculo gives
// every editor its own). It keeps the state these operations share; the
// state the editor's other parts read (the sets, the counts, the option sets,
// the calculation type, Inmediato, the immunization tables, the annul marks)
// stays in the editor core. It reads the grid through the core and writes
// what the panels show into the core's control table.
//
// Files by group: CalculoQuin.cpp (the seam, events by control name, the
// busy state and progress), CalculoQuinGeneracion.cpp (the driver, the
// recalculation pattern, Generar), CalculoQuinResumen.cpp (the summary),
// CalculoQuinFallos.cpp (covering errors), CalculoQuinReducciones.cpp
// (reductions), CalculoQuinAutomatico.cpp (the automatic system),
// CalculoQuinFiltrado.cpp (filtering and the filters panel),
// CalculoQuinBotones.cpp (the filter buttons and boxes),
// CalculoQuinInmunizacion.cpp (immunization, Anular, filter sets),
// CalculoQuinDiseno.cpp (the panels' controls as laid out).
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "model/Claseapuestas.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class MotorFiltros;
class TFiltrOpc;

namespace brovena {

struct ResultadoGeneracion;

// What the cook hands the reduction search window: the doubles and triples of
// the bet, the set it reads (or, with *completo 1, the set it fills from the
// full development) and writes back on Boletos, the count, the coverage, the
// level table ([i][0][0] the level is closed, [i][1] a user reduction's
// columns and coverage; i 0 al 11, 1 al 12, 2 al 13), the signs table and the
// full-development flag (1 on return when the found reduction was saved).
struct EncargoCocer {
    int dobles = 0, triples = 0;
    MTApuestas* apuestas = nullptr;
    std::int32_t* num_apuestas = nullptr;
    std::int16_t* cobertura = nullptr;
    std::int32_t (*niveles)[2][2] = nullptr;
    const std::uint8_t (*signos)[4] = nullptr;
    std::uint8_t* completo = nullptr;
};

// The windows the calculation opens over the bet editor; the program fills
// them at start-up (tests fill them with fakes). An empty one opens nothing.
struct VentanasCalculoQuin {
    // The filter editor of kind `tipo` (1 to 10), shown modally over the
    // engine the bet editor made for it (the options, the immunization
    // tables, the bets handed over, the Inmediato flag); the window edits
    // the engine's options and may filter through it. The price of one column
    // is for its cost read-out. Returns the modal result: 1 Aplicar.
    std::function<int(NucleoCubrirQuin& e, MotorFiltros& motor, int tipo, float precio)> editarFiltro;
    // The filter-set dialog: modo 1 saves `opciones`, modo 2 reads a set into
    // it. Returns the modal result: 1 when a set was read.
    std::function<int(NucleoCubrirQuin& e, int modo, TFiltrOpc& opciones)> archivoFiltros;
    // The same dialog over bet text files (the import of bets): the bets in
    // rows 1 to `cuenta` of `apuestas`, the Pleno al 15 marks in row 0 and
    // signos[m][1..3] the signs met in match m (rows 1-14, cleared by the
    // caller). Returns the modal result: 1 when bets were read; with 2 (Salir
    // or a file that breaks a rule, already reported) take nothing.
    std::function<int(NucleoCubrirQuin& e, MTApuestas& apuestas, std::uint8_t (*signos)[4], int& cuenta)>
        importarApuestas;
    // The reduction search window over what the cook hands it. Returns the
    // modal result: 1 Boletos (the set, count, coverage and level table
    // written), 2 Salir (nothing of the editor's changed).
    std::function<int(NucleoCubrirQuin& e, const EncargoCocer& encargo)> cocerReduccion;

    static VentanasCalculoQuin& Programa();
};

// What a calculation kind is: 0 full development, 1 cover of errors, 2
// reduced system.
enum : std::uint8_t { CalculoDirecto = 0, CalculoFallos = 1, CalculoReduccion = 2 };

class CalculoQuin : public CalculoCubrirQuin {
public:
    // ventanas null: the program's.
    explicit CalculoQuin(VentanasCalculoQuin* ventanas = nullptr) : ventanas_(ventanas) {}

    // The calculation of an editor whose seam is a CalculoQuin (null otherwise).
    static CalculoQuin* De(NucleoCubrirQuin& e);

    // --- The seam ---------------------------------------------------------------
    void RecalcularDirecta(NucleoCubrirQuin& e) override { Recalcular(e, CalculoDirecto); }
    void RecalcularCubrirFallos(NucleoCubrirQuin& e) override { Recalcular(e, CalculoFallos); }
    void RecalcularReduccion(NucleoCubrirQuin& e) override { Recalcular(e, CalculoReduccion); }
    void MostrarReduccionesPosibles(NucleoCubrirQuin& e) override;
    void MostrarResumenApuestas(NucleoCubrirQuin& e) override;
    void MostrarPanelCubrirFallos(NucleoCubrirQuin& e) override;
    void MostrarPanelReducciones(NucleoCubrirQuin& e) override;
    void DesactivarApuestasCoste(NucleoCubrirQuin& e) override;
    void ActivarProbabilidades(NucleoCubrirQuin& e) override;
    void DesactivarProbabilidades(NucleoCubrirQuin& e) override;
    void DeshabilitarCalculo(NucleoCubrirQuin& e) override;
    void SincronizarFiltros(NucleoCubrirQuin& e) override;
    bool AplicarFiltros(NucleoCubrirQuin& e) override;
    bool FiltrosCambiados(NucleoCubrirQuin& e) override;
    void HabilitarPanelFiltros(NucleoCubrirQuin& e) override;
    void InhabilitarPanelFiltros(NucleoCubrirQuin& e) override;
    void Reiniciar(NucleoCubrirQuin& e) override;
    void MostrarSistemaAutomatico(NucleoCubrirQuin& e) override;
    void LimpiarCalculo(NucleoCubrirQuin& e, bool borrar) override;
    void LeerReduccionUsuario(NucleoCubrirQuin& e, int nivel) override;
    // What a saved system records: the library's levels as offered, a user
    // reduction or the search's set as developed with its coverage, Max. Fallos.
    NivelesReduccion Niveles(NucleoCubrirQuin& e) override;
    bool Pulsar(NucleoCubrirQuin& e, std::string_view control, BotonRaton boton) override;
    bool Mover(NucleoCubrirQuin& e, std::string_view control) override;
    bool Entrar(NucleoCubrirQuin& e, std::string_view control) override;
    bool Salir(NucleoCubrirQuin& e, std::string_view control) override;
    bool ElegirLista(NucleoCubrirQuin& e, std::string_view control, int indice) override;
    bool EntrarLista(NucleoCubrirQuin& e, std::string_view control) override;

    // --- Generation (the driver, the recalculation pattern) ----------------------
    // True when the generator of TipoCalculo finished, false when Esc stopped it.
    bool GenerarApuestas(NucleoCubrirQuin& e);
    // The recalculation entry of calculation kind `tipo`.
    void Recalcular(NucleoCubrirQuin& e, int tipo);
    void BtGenerarClick(NucleoCubrirQuin& e);
    void GDatReducMouseMove(NucleoCubrirQuin& e);
    // The generators (called by GenerarApuestas for the calculation kind).
    void GenerarDirecta(NucleoCubrirQuin& e);
    void GenerarCubrirFallos(NucleoCubrirQuin& e);
    void GenerarReduccion(NucleoCubrirQuin& e);
    // The Cocer rule: BtCocer enabled when the calculation is not a cover of
    // errors and some filter is active, or the bets are imported, or the
    // library lacks a level for the doubles and triples.
    void ReglaCocer(NucleoCubrirQuin& e);

    // --- BtCocer: import and cook ------------------------------------------------
    // With no sign in grid column 1 the button imports a text file of bets,
    // otherwise it cooks the editor's bets into a reduction.
    void BtCocerClick(NucleoCubrirQuin& e);
    void ImportarApuestas(NucleoCubrirQuin& e);
    // boletos, generar: BtBoletos, BtGenerar were enabled at the click.
    void CocerApuestas(NucleoCubrirQuin& e, bool boletos, bool generar);

    // --- Covering errors -----------------------------------------------------------
    void ContarSignosAnulados(NucleoCubrirQuin& e);
    void CalcularApuestasCubrirFallos(NucleoCubrirQuin& e);
    void ComDistChange(NucleoCubrirQuin& e);
    // An annul cell As<mm><i> clicked (m 1 to 14, i 1 or 2).
    void As011Click(NucleoCubrirQuin& e, int m, int i);
    void BtDelNullSigClick(NucleoCubrirQuin& e);
    // Max. Fallos: the number of ComDist's selected item; -1 with none.
    int MaxFallos(const NucleoCubrirQuin& e) const;

    // --- Reductions ----------------------------------------------------------------
    // A press on, then a click of, the box of a level (13, 12, 11).
    void CReducc13MouseDown(NucleoCubrirQuin& e, int nivel);
    void CReducc13Click(NucleoCubrirQuin& e, int nivel);
    void MostrarPanelDirecto(NucleoCubrirQuin& e);
    // The index readers and the existence test for the bet on show.
    void LeerColumnasReduccion(NucleoCubrirQuin& e, int nivel);
    void BuscarReducciones(NucleoCubrirQuin& e);
    // The level a reduced set is built on: the ticked box or the automatic
    // system's choice in NR (the later of al 11, al 12, al 13 wins); 0 none.
    int NivelElegido(const NucleoCubrirQuin& e) const;
    // The level ticked in its box (13, 12, 11); 0 none.
    int NivelMarcado(const NucleoCubrirQuin& e) const;

    // --- The automatic system --------------------------------------------------------
    void NDEnter(NucleoCubrirQuin& e, bool triples);
    void NDChange(NucleoCubrirQuin& e, bool triples);
    void AsignarDoblesTriplesAuto(NucleoCubrirQuin& e);
    void BuscarReduccionesSistema(NucleoCubrirQuin& e);
    void NRChange(NucleoCubrirQuin& e);

    // --- Filtering -----------------------------------------------------------------
    void GuardarEstadoCalculo(NucleoCubrirQuin& e);
    bool SignosCambiados(NucleoCubrirQuin& e);
    // HayFiltrosActivos with its effect on BtAnular and BtGuardFltr;
    // FiltroActivo only tells.
    bool HayFiltrosActivos(NucleoCubrirQuin& e);
    bool FiltroActivo(const NucleoCubrirQuin& e) const;
    void ChInmediatoClick(NucleoCubrirQuin& e);
    void ActualizarBotonesCalculo(NucleoCubrirQuin& e);

    // --- Filter buttons and boxes --------------------------------------------------
    // A button of kind k (1 to 10) released with a mouse button.
    void BtFiltroMouseUp(NucleoCubrirQuin& e, int k, BotonRaton boton);
    void BtNSigMouseMove(NucleoCubrirQuin& e);
    // The activation box of kind k clicked.
    void CajaFiltroClick(NucleoCubrirQuin& e, int k);
    // True when the filter editor must not be opened.
    bool PrepararFiltrado(NucleoCubrirQuin& e, bool desdeFiltradas);
    // The reset of kind k (1 to 10) from its box.
    void RestablecerFiltro(NucleoCubrirQuin& e, int k);
    // The recalculation of the calculation kind after a filter or
    // immunization change (imported bets are only filtered again).
    void RecalcularTipo(NucleoCubrirQuin& e);

    // --- Immunization, Anular, filter sets -------------------------------------------
    void EAct01MouseEnter(NucleoCubrirQuin& e, int m);
    void EAct01MouseMove(NucleoCubrirQuin& e, int m);
    void EAct01MouseLeave(NucleoCubrirQuin& e, int m);
    void EAct01MouseUp(NucleoCubrirQuin& e, int m);
    void GEnActivosMouseMove(NucleoCubrirQuin& e);
    void MostrarPanelSignos(NucleoCubrirQuin& e);
    void ActualizarCasillaEncuentro(NucleoCubrirQuin& e);
    // A box of the sign pop-up clicked: fila 1 CA, 2 CB, 3 CC.
    void CAClick(NucleoCubrirQuin& e, int fila);
    void BtAnularClick(NucleoCubrirQuin& e);
    void BtGuardFltrClick(NucleoCubrirQuin& e);
    void BtCargarClick(NucleoCubrirQuin& e);

    // --- State -----------------------------------------------------------------------
    // Per reduction level, positions 0 al 13, 1 al 12, 2 al 11 (PosNivel).
    // The library holds the level for the doubles and triples on show; a
    // user reduction of it is offered; its column count and the user
    // reduction's coverage; the level the user chose; the level of a set the
    // reduction search returned.
    std::array<std::uint8_t, 3> ReduccionLibreria{}, ReduccionUsuario{}, ReduccionElegida{}, ReduccionCocida{};
    std::array<std::int32_t, 3> ColumnasReduccion{}, CoberturaUsuario{};
    // The set the reduction search returned (held in ApuestasFiltradas): its
    // count (0: none) and coverage.
    std::int32_t NumApuestasCocer = 0;
    std::int16_t CoberturaCocida = 0;
    // The calculation asked for explicitly (Generar, a reset); a
    // recalculation for an immunization change; a filtering that follows.
    std::uint8_t CalculoPedido = 0, InmunizacionCambiada = 0, FiltradoEnCurso = 0;
    // The record of the last generation: the calculation kind, the Max.
    // Fallos (also of the last filtering of a cover of errors; -1 none) and
    // the level of a reduced set (13, 12, 11; 0 none). The signs and the
    // annul marks are recorded in the core (SignosEstadoCalculo,
    // SignosAnuladosCalculo).
    std::uint8_t TipoCalculoAnterior = 0;
    int MaxFallosAnterior = 0;
    std::uint8_t NivelReduccionAnterior = 0;
    // Covering errors: matches with both alternatives annulled, with one.
    std::uint8_t NumSignosFijos = 0, NumSignosUnaAnulada = 0;
    // The kind whose row of immunization GEnActivos shows (0: all filters),
    // and the match of the sign pop-up.
    std::uint8_t FiltroMostrado = 0, EncuentroInmunizar = 0;
    // The immunization tables the last successful pass filtered with, kept
    // with the option snapshot: a change of them, as of the options, makes
    // the filtered set out of date.
    std::uint8_t InmunizadosAnteriores[15][15][3] = {};
    std::uint8_t AfectadosAnteriores[15][15] = {};
    // The engine while a filtering pass or a filter editor runs.
    MotorFiltros* Filtros = nullptr;
    // The screen shows the hourglass (set by the calculation's busy state).
    bool Reloj = false;

    // Texts the editor shows.
    static constexpr const char* kTextoEsc = "Puedes detener el calculo de apuestas pulsando la tecla ESC";
    static constexpr const char* kTodosFiltros = "Encuentros afectados por todos los filtros ";
    static constexpr const char* kCaptionFiltros = "                        F I L T R O S                       ";

    // The controls of filter kind k (1 to 10): button, box, GEnActivos caption.
    static const char* BotonFiltro(int k);
    static const char* CajaFiltro(int k);
    static const char* TituloAfectados(int k);
    // The tick box ("CReducc11" to "CReducc13") and the label of a reduction level.
    static std::string CajaNivel(int nivel) { return "CReducc" + std::to_string(nivel); }
    static std::string EtiquetaNivel(int nivel) { return "LReducc" + std::to_string(nivel); }

private:
    friend class PasoOcupado;
    // The parts of the recalculation pattern.
    void Hecho(NucleoCubrirQuin& e);
    void Pendiente(NucleoCubrirQuin& e);
    void Detenido(NucleoCubrirQuin& e, int tipo);
    bool CocidaVigente(NucleoCubrirQuin& e);
    // The generated set is the system of the calculation on show: it exists,
    // the record matches the grid, and no set the search returned stands over
    // a reduction (the set under it is the unreduced one the search was
    // handed, never the level's system).
    bool GeneradasVigentes(NucleoCubrirQuin& e);
    // The set the search returned no longer holds (the options changed): its
    // level, unless the library holds it, goes out of play and a level of
    // the library is ticked in its place. Nada: no level was returned;
    // Directa: no level of the library is left, the direct development takes
    // over. libreria: the library holds the returned level.
    enum class Soltada { Nada, Nivel, Directa };
    Soltada SoltarCocida(NucleoCubrirQuin& e, bool& libreria);
    // The level of the set the search returned (13, 12, 11; 0 none).
    int NivelCocido() const;
    // The Pleno al 15 of the grid into row 0 of the sets and the snapshot.
    void PonerPlenoConjuntos(NucleoCubrirQuin& e);
    // The snapshot of the grid's signs into the core's SignosCalculo.
    void TomarSignos(NucleoCubrirQuin& e);
    void LiberarConjuntos(NucleoCubrirQuin& e);
    // The room of a set the editor lets go of, when nothing else holds it
    // (empty otherwise); the handle is dropped either way. A new set written
    // into memory already in use costs no page faults.
    static MTApuestas Sala(std::shared_ptr<MTApuestas>& set);
    // The filtered set's room, between a new development and the pass that
    // filters it; dropped when the calculation is over.
    MTApuestas salaFiltradas_;
    // The options and the immunization tables of a successful pass recorded.
    void TomarInstantanea(NucleoCubrirQuin& e);
    // The progress of a long step on PBTemp: the bar follows, the screen is
    // refreshed at most every 30 ms, Esc stops.
    std::function<bool(std::int64_t, std::int64_t)> Progreso(NucleoCubrirQuin& e);
    void ColumnaElegida(NucleoCubrirQuin& e, int nivel);
    void ExpedirResultado(NucleoCubrirQuin& e, ResultadoGeneracion&& r);
    void PonerFiltroClics(NucleoCubrirQuin& e);
    void Ocupar(NucleoCubrirQuin& e);
    void Desocupar(NucleoCubrirQuin& e);
    void Recalcular8(NucleoCubrirQuin& e);
    // The doubles and triples of the bet on show: the saved system's for a
    // developed system, else the Multiple Directa's; and its 2^d 3^t.
    static void DoblesTriples(const NucleoCubrirQuin& e, int& d, int& t);
    static std::int64_t Desarrollo(const NucleoCubrirQuin& e);
    // The generated set is the one on show (no filter applies).
    void SinFiltrar(NucleoCubrirQuin& e);
    // No set the search returned is held any more: its level's box and label
    // are disabled.
    void OlvidarCocida(NucleoCubrirQuin& e);
    // After a generation outside the recalculation entries: filtered when
    // some filter applies, the count the columns on show.
    void TrasGenerar(NucleoCubrirQuin& e);
    bool SinDirectaOficial(NucleoCubrirQuin& e) const;
    // Whether GuardaR saves the set of the calculation as it stands.
    bool GuardaRPermitido(NucleoCubrirQuin& e) const;
    // GuardaR by that rule, and off while the set on show is the one it saved
    // last (it comes back once the set is another one).
    void PonerGuardaR(NucleoCubrirQuin& e);
    void MarcarCaja(NucleoCubrirQuin& e, int nivel, bool marcado);

    VentanasCalculoQuin& Ventanas() { return ventanas_ ? *ventanas_ : VentanasCalculoQuin::Programa(); }
    VentanasCalculoQuin* ventanas_;
    std::chrono::steady_clock::time_point ultimoRefresco_{};
};

// The panels' controls, added to the editor's layout (called while the core
// lays out its controls).
void DisenarPanelesCalculo(TablaControles& t);

} // namespace brovena
