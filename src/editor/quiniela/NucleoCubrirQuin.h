#pragma once
// The Quiniela bet editor without its window: the state of one matchday's
// quiniela in one of the three modes (cover a new bet, view the saved bets,
// scrutiny), the state of the 112 sign cells and the 137 numbered cells, what
// the editor sets on every other control (TablaControles, by control name),
// and the editor's operations under their own names. The window TFCubrirQuin
// (CubrirQuin.h) builds a widget per control, forwards the user's events to
// the operations here and mirrors what changed.
//
// The operations of other parts of the program that run inside the editor
// (generation and filters, the percentage sources and sign assignment,
// scrutiny, printing and the season report) are reached through the seams
// below; until those parts exist the plain seams leave on the controls what
// the operations leave there and do nothing else.
//
// Files by group, all in editor/quiniela/ (the calculation is in
// editor/calculation/, what both editors share in editor/common/):
// NucleoCubrirQuin.cpp (constructors, activation, opening,
// leaving, clicks), NucleoCubrirQuinDiseno.cpp (the controls as laid out),
// NucleoCubrirQuinJornada.cpp (the sources and the matchday),
// NucleoCubrirQuinMetodo.cpp (preparing a method, the method choice, the
// Sencilla), NucleoCubrirQuinRejilla.cpp (the grid operations, the sign
// assignment, the mouse), NucleoCubrirQuinDirecta.cpp (the Multiple Directa
// and its refresh), NucleoCubrirQuinReducida.cpp, NucleoCubrirQuinCondicionada.cpp,
// NucleoCubrirQuinEleccion.cpp (the match choice of Elige 8, a reduction or
// the conditions), NucleoCubrirQuinFilas.cpp (the match rows' doors: the
// standings, the viewers, the match comparison; VentanasFila.h and
// VentanaVisores.h their openers), NucleoCubrirQuinGuardadas.cpp (the saved
// bets' views), NucleoCubrirQuinNavegacion.cpp, NucleoCubrirQuinGuardar.cpp,
// NucleoCubrirQuinSistema.cpp (the system and tickets views),
// NucleoCubrirQuinBorrar.cpp; the seams the program fills:
// FuentesEditor.h (the percentage sources and sign assignment),
// EscrutinioEditor.h (scrutiny), ImpresionEditor.h (printing, the season
// report); the window: CubrirQuin.h.
#include "controls/EstadoCeldas.h"
#include "editor/common/DocumentoPronostico.h"
#include "editor/common/EntornoEditor.h"
#include "editor/common/FuentesPorcentajes.h"
#include "editor/common/GuardadaMostrada.h"
#include "editor/common/TablaControles.h"
#include "editor/quiniela/RefrescoDirecta.h"
#include "forecast/ReglasSignos.h"
#include "model/TablasPronostico.h"
#include "platform/ProgramDir.h"
#include "scrutiny/ContadorQuinielas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MTApuestas;
class TBDEquipos;
class TDistancias;
class TFiltrOpc;
class TQuiniela;
class TQuinielaMC;
class TQuinielaMD;
class TQuinielaMR;
class TQuinielaRM;
class TQuinielaSN;
struct PartidoQuiniela;

namespace brovena {

class NucleoCubrirQuin;
class TDictado;
class VentanasFilaQuin;
struct CambioControl;

// The percentage sources, as the editor numbers them.
enum Fuente : std::uint8_t { FuenteNinguna = 0, FuentePropia = 1, FuenteUsuarios = 2, FuenteLae = 3, FuenteCuotas = 4 };

// Generation and filtering inside the editor. The plain seam leaves on the
// controls what these operations leave there and calculates nothing: a
// recalculation does nothing and a filtering changes nothing.
class CalculoCubrirQuin {
public:
    virtual ~CalculoCubrirQuin() = default;
    virtual void OcultarSistemaAutomatico(NucleoCubrirQuin& e);
    virtual void RecalcularDirecta(NucleoCubrirQuin&) {}
    virtual void RecalcularCubrirFallos(NucleoCubrirQuin&) {}
    virtual void RecalcularReduccion(NucleoCubrirQuin&) {}
    virtual void MostrarReduccionesPosibles(NucleoCubrirQuin&) {}
    virtual void MostrarResumenApuestas(NucleoCubrirQuin&) {}
    virtual void MostrarPanelCubrirFallos(NucleoCubrirQuin&) {}
    virtual void OcultarPanelDistancia(NucleoCubrirQuin& e);
    virtual void MostrarPanelReducciones(NucleoCubrirQuin& e);
    virtual void OcultarPanelReducciones(NucleoCubrirQuin& e);
    virtual void DesactivarApuestasCoste(NucleoCubrirQuin& e);
    virtual void ActivarProbabilidades(NucleoCubrirQuin&) {}
    virtual void DesactivarProbabilidades(NucleoCubrirQuin& e);
    virtual void DeshabilitarCalculo(NucleoCubrirQuin& e);
    virtual void SincronizarFiltros(NucleoCubrirQuin&) {}
    // False when the filtering was stopped.
    virtual bool AplicarFiltros(NucleoCubrirQuin&) { return true; }
    virtual bool FiltrosCambiados(NucleoCubrirQuin&) { return false; }
    virtual void HabilitarPanelFiltros(NucleoCubrirQuin& e);
    virtual void InhabilitarPanelFiltros(NucleoCubrirQuin& e);
    // Preparing a method: what the calculation keeps beyond the editor's own
    // fields goes back to its start.
    virtual void Reiniciar(NucleoCubrirQuin&) {}
    // The automatic doubles and triples system in its start state; the
    // most-probable-sign assignment calls it, then shows GSistemaNulo.
    virtual void MostrarSistemaAutomatico(NucleoCubrirQuin&) {}
    // What the most-probable-sign assignment and Sincronia clear before they
    // rewrite the grid, and Borrar (borrar true, which also forgets the
    // imported bets and the reduction the user dropped): a fresh all-allowed
    // option set, no snapshot and no sets, the counts 0, the covering-errors
    // and reductions panels hidden, the ten filter boxes unticked, the
    // all-filters caption of GEnActivos, the filters panel and the read-outs
    // grey.
    virtual void LimpiarCalculo(NucleoCubrirQuin& e, bool borrar);
    // The user reduction of a level (13, 12, 11) for the bet on show: its
    // column count and coverage into the reduction state.
    virtual void LeerReduccionUsuario(NucleoCubrirQuin&, int nivel) {}
    // The events of the calculation's own controls, by control name; true
    // when the calculation took the event. A click (or a button released), the
    // pointer moving over, entering or leaving, an item chosen in a list, the
    // focus entering a list.
    virtual bool Pulsar(NucleoCubrirQuin&, std::string_view control, BotonRaton) { return false; }
    virtual bool Mover(NucleoCubrirQuin&, std::string_view control) { return false; }
    virtual bool Entrar(NucleoCubrirQuin&, std::string_view control) { return false; }
    virtual bool Salir(NucleoCubrirQuin&, std::string_view control) { return false; }
    virtual bool ElegirLista(NucleoCubrirQuin&, std::string_view control, int indice) { return false; }
    virtual bool EntrarLista(NucleoCubrirQuin&, std::string_view control) { return false; }
    // The reduction levels and the covering-errors distance a saved system
    // records. The plain seam takes the levels the CReducc boxes offer
    // (enabled) and the Max. Fallos chosen in ComDist.
    struct NivelesReduccion {
        // Per level al 13, al 12, al 11 (index 0, 1, 2): the library offers it
        // for the forecast's doubles and triples, and the two flags of a
        // development at that level.
        std::array<bool, 3> ofrecido{};
        std::array<std::array<bool, 2>, 3> desarrollado{};
        std::uint16_t cobertura = 100; // of the developed reduction, 100 = full
        std::uint8_t distancia = 0;    // Max. Fallos (0 none)
    };
    virtual NivelesReduccion Niveles(NucleoCubrirQuin& e);
};

// The percentage-source buttons and the sign assignment from the sources.
// The plain seam does nothing.
class FuentesCubrirQuin {
public:
    virtual ~FuentesCubrirQuin() = default;
    // BtPrBV, BtPUsers, BtLae, BtPrCuot released (f: the source).
    virtual void FuenteMouseUp(NucleoCubrirQuin&, Fuente f, BotonRaton b) {}
    virtual void BtPrActClick(NucleoCubrirQuin&) {}
    // BPrAuto01 to BPrAuto16 released.
    virtual void BPrAutoMouseUp(NucleoCubrirQuin&, int partido, BotonRaton b) {}
    // BAleat1 to BAleat8.
    virtual void BAleatClick(NucleoCubrirQuin&, int columna) {}
    virtual void BtInterClick(NucleoCubrirQuin&) {}
    // BtInter released with the right (or middle) button.
    virtual void BtInterMouseUp(NucleoCubrirQuin&, BotonRaton b) {}
    // The Sincronia tick boxes CBV, CUser, CLAE, CCuot.
    virtual void SincroniaClick(NucleoCubrirQuin&, Fuente f) {}
    // The pointer moves over a control of the sources (their hints); true
    // when the control is one of them.
    virtual bool MoverSobre(NucleoCubrirQuin&, std::string_view control) { return false; }
};

// Scrutiny, the saved bets' pages, printing and the season report. The plain
// seam does nothing.
class EscrutinioCubrirQuin {
public:
    virtual ~EscrutinioCubrirQuin() = default;
    virtual void MostrarResultados(NucleoCubrirQuin&) {}
    virtual void ContarAciertos(NucleoCubrirQuin&) {}
    virtual void LimpiarAciertos(NucleoCubrirQuin&) {}
    virtual void MostrarAciertos(NucleoCubrirQuin&) {}
    virtual void GenerarInformeTemporada(NucleoCubrirQuin&) {}
    // The print job: EstadoCasillas, TipoQuiniela, Elige8Activo, Modo and the
    // position go to the ticket printer.
    virtual void BtImpresionClick(NucleoCubrirQuin&) {}
    virtual void BtEliminarClick(NucleoCubrirQuin&) {}
    virtual void BtOnLineClick(NucleoCubrirQuin&) {}
    virtual void BtPremiosClick(NucleoCubrirQuin&) {}
    // "Calcular": BtGuardar in scrutiny mode, or the hit count with no button.
    virtual void Calcular(NucleoCubrirQuin&) {}
    // The result boxes EResult1-16 and labels LR1-16 of scrutiny mode: a key
    // typed (Tab 9 and Enter 13 arrive here as characters in boxes 1 to 15),
    // a key down (true: swallowed), the box left, a button up on the label.
    virtual void EResultKeyPress(NucleoCubrirQuin&, int caja, char tecla) {}
    virtual bool EResultKeyDown(NucleoCubrirQuin&, int caja, int tecla_virtual) { return false; }
    virtual void EResultExit(NucleoCubrirQuin&, int caja) {}
    virtual void LRMouseUp(NucleoCubrirQuin&, int etiqueta) {}
};

struct CosturasCubrirQuin {
    std::shared_ptr<CalculoCubrirQuin> calculo;
    // When set, every new editor takes a calculation of its own from it (the
    // calculation keeps the state of one editor); calculo is then unused.
    std::function<std::shared_ptr<CalculoCubrirQuin>()> nuevoCalculo;
    std::shared_ptr<FuentesCubrirQuin> fuentes;
    std::shared_ptr<EscrutinioCubrirQuin> escrutinio;

    // The seams every new editor takes (the program sets them at start-up);
    // the plain ones while nothing was set.
    static CosturasCubrirQuin& Programa();
};

class NucleoCubrirQuin {
public:
    static constexpr std::uint8_t ModoCubrir = 1, ModoVer = 2, ModoEscrutinio = 3;
    using Tabla17x4 = std::array<std::array<std::uint8_t, 4>, 17>;

    // The editor as laid out (the virtual constructor: Modo 0, PrimeraVez 0).
    explicit NucleoCubrirQuin(EntornoEditor* entorno = nullptr, CosturasCubrirQuin costuras = CosturasCubrirQuin::Programa());
    ~NucleoCubrirQuin();
    NucleoCubrirQuin(const NucleoCubrirQuin&) = delete;
    NucleoCubrirQuin& operator=(const NucleoCubrirQuin&) = delete;

    // --- The four constructors of the form ---------------------------------
    // Cover a new bet with the main window's own-forecast tables (lent, not
    // owned; ConfianzaPronostico is rewritten in place when the editor opens;
    // PronosticoPropio has 16 rows).
    void CrearCubrir(std::uint16_t temporada, std::uint8_t jornada, FilaPronostico* pronosticoPropio,
                     PronosticoGoles* pronosticoPleno, TablaResultadosPartidos* tablaResultados,
                     TablaConfianza* confianzaPronostico, std::int16_t left, std::int16_t top);
    // View (modo 2) or scrutiny (3) of the saved bets.
    void CrearVer(std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo, std::int16_t left, std::int16_t top);
    // Writes the season report at once; the editor is never shown.
    void CrearInforme(std::uint16_t temporada);

    // --- Window events -------------------------------------------------------
    void FormActivate();
    void FormShow();
    // The form's size and place as the window keeps it.
    int AltoFormulario = 524;
    std::int16_t LeftFormulario = 0, TopFormulario = 0;

    // Sign cells: column c 1 to 8, match r 1 to 14.
    void ResultQ11MouseUp(int c, int r, BotonRaton boton, int x, int y);
    void ResultQ12MouseEnter(int c, int r); // the cell's own reaction, then the handler
    void ResultQMouseLeave(int c, int r);   // the cell's own reaction
    // Pleno cells: lado 0 home (CPlenoL0k), 1 away (CPlenoF0k), k 0 to 3.
    void CPlenoL00MouseUp(int lado, int k, BotonRaton boton);
    void CPlenoL00MouseMove(int lado, int k);
    void CPlenoL00MouseEnter(int lado, int k);
    void CPlenoL00MouseLeave(int lado, int k);
    // Other numbered cells: their own hover reaction.
    void EntrarCasilla(int control);
    void SalirCasilla(int control);
    // A click (or a release of button b) on the control named so; controls
    // without a handler here do nothing.
    void Pulsar(std::string_view control, BotonRaton boton = BotonRaton::Izquierdo);
    // Enter on BtSalir acts as its click.
    void BtSalirKeyPress(char tecla);

    // --- Operations -----------------------------------------------------------
    // Opening and loading.
    void LeerFuentes();
    void CargarJornada();
    // Methods.
    void PrepararMetodo();
    void ElegirMetodo(int metodo); // the radio click of method 1 to 4
    void LSencillaClick();
    void VerSencilla();
    void ContarApuestasSencilla();
    void ImgJSClick();
    // Until the multiples and the saved bets are built: the entries the rest
    // of the editor calls.
    void VerDirecta();
    void VerReducida();
    void VerCondicionada();
    void RefrescarApuesta();
    void ActualizarDoblesTriples(int partido);
    void ActualizarReducida(int partido, int flag);
    void ActualizarCondicionada(int partido, int flag);
    void MostrarApuestasReducida();
    void MostrarApuestasCondicionada();
    void AbrirPrimeraQuiniela();
    void IniciarEscrutinio();
    // The Multiple Directa: its classification by the refresh, and the
    // counters' cells of doubles and triples with what the bet holds.
    EstadoDirecta EstadoApuestaDirecta() const;
    void MarcarContadores();
    // The bets and cost under the grid (LApuestas, LECostAcrt) of the
    // Multiple Directa being covered, for the bet as it stands: "0" until it
    // is complete; the Directa of the grid where the class has one;
    // otherwise the set GuardaR saves when it came from a file (its bets and
    // their cost, as the development's summary counts them), or the
    // development's columns without a cost. Every command that leaves the
    // Directa on show writes them through here. Returns the bets shown.
    std::int64_t MostrarApuestasDirecta();
    // The Multiple Reducida and Condicionada.
    bool PuedeAnadirReduccion(bool doble);
    void MostrarReduccionesOficiales();
    void HabilitarCondiciones();
    // A click on a condition cell: tipo 1 variants (CPV<i>), 2 X (CSE<i>),
    // 3 2 (CTD<i>).
    void CondicionClick(int tipo, int i);
    void CPV0Click(int i) { CondicionClick(1, i); }
    void CSE0Click(int i) { CondicionClick(2, i); }
    void CTD0Click(int i) { CondicionClick(3, i); }
    // The match choice CReduc<k> (Elige 8, a reduction, a condition), and the
    // pointer over it, over the condition cells and over the annul cells.
    void CReduc1Click(int k);
    void CPV0MouseMove(int control);
    // The match rows: league images (liga 1 to 5), the viewers' images, the
    // match labels (fila 1 to 15), the grid's background and Shape15.
    void L1Click(int liga);
    void L1MouseMove(int liga);
    void ImgCtClick();
    void ImgCtMouseMove();
    void ImgLaeClick();
    void ImgLaeMouseMove();
    void Encuentro1MouseMove(int fila);
    void Encuentro1MouseEnter(int fila);
    void Encuentro1MouseUp(int fila, BotonRaton boton);
    void GQuinielaMouseMove();
    void Shape15MouseMove();
    // The standings window of a league has closed.
    void ClasificacionCerrada(int liga);
    // The pointer moves over, or enters, the control named so (the handlers
    // above by name; other controls do nothing).
    void MoverSobre(std::string_view control);
    void EntrarEn(std::string_view control);
    // The windows the rows open (not owned; null: the plain ones).
    void PonerVentanasFila(VentanasFilaQuin* v) { ventanasFila_ = v; }
    VentanasFilaQuin& VentanasFila();
    // The grid.
    void ActualizarBotonesAuto();
    bool ContarEncuentrosConSigno();
    // Why the class of the method on show (1 to 4) cannot save the bet on the
    // grid, for the player; empty when Guardar can write it.
    std::string MotivoNoGuardable();
    bool ContarElige8();
    void DeseleccionarCReduc();
    void LimpiarCReduc();
    void LiberarCasillas();
    void CasillasSoloUno();
    void Columna1Todos();
    void MarcarNumDobles(int n);
    void MarcarNumTriples(int n);
    void DeseleccionarDobles();
    void DeseleccionarTriples();
    bool HaySignos() const;
    void LimpiarCondiciones();
    void RestaurarSignos();
    void LimpiarPronosticosXML();
    void AjustarPanelCoste();
    void AsignarSignoFila(int m, int c, int s);
    // A Pleno side (0 home, 1 away) takes goal class k (0 to 3): its cell
    // alone selected, the ticket marks, the document, the bet of the method,
    // the side entered, its label blue (and the match label once both are).
    void AnotarPleno(int lado, int k);
    // The end of a Pleno change: the method's refresh.
    void FinPleno();
    // The shape of an automatic button in the colour of the own forecast's
    // confidence (75 green, 50 yellow, 10 red; others leave it).
    void ColorConfianza(int forma, float confianza);
    // Whether the information line may explain the element under the pointer.
    bool PermiteInforme() const;
    // Enters goal class k (0 to 3) of a side of the Pleno al 15 (lado 0 home,
    // 1 away) as a click on its cell does.
    void ElegirPleno(int lado, int k) { EligePleno(lado, k); }
    // Whether a file's bets are the bet (ApuestasImportadas). In cover mode
    // LDirect says so while they are, and offers the import again as soon as
    // they are not, however the set went.
    void PonerImportadas(bool importadas);
    // Leaving.
    void BtSalirClick();

    // --- The saved bets, saving, the system views, clearing ----------------
    // Showing a saved bet of types 1 to 4 on the grid, read-only
    // (NucleoCubrirQuinGuardadas.cpp, with the view branches of the four
    // methods' views).
    void MostrarApuestasGuardadas();
    // Navigation over the saved quinielas (NucleoCubrirQuinNavegacion.cpp):
    // the position and the type's current file numbers of NumQuinielas keep
    // their invariant (the type on show at its file, the types before it at
    // their counts, the types after it at 0).
    void EstadoNavegacion();
    void BotPrimeraClick();
    void BotAnteriorClick();
    void BotSiguienteClick();
    void BotUltimaClick();
    // BtGuardar or BGuardaR pressed (boton: its name), or the hit count with
    // no button (boton empty) (NucleoCubrirQuinGuardar.cpp).
    void BtGuardarClick(std::string_view boton);
    void BtGuardarKeyPress(char tecla);
    void BGuardaRMouseMove();
    // The tickets view of a development and the saved system view, the page
    // view of a system's columns with its dictation, clearing and the return
    // to the Directa (NucleoCubrirQuinSistema.cpp).
    void BtBoletosClick();
    void VerSistemaGuardado();
    void MostrarBoletos();
    void MostrarPaginaApuestas();
    void EstadoFlechasPaginas();
    // The page buttons: 1 first, 2 previous, 3 next, 4 last.
    void PaginaClick(int boton);
    void PlayClick();
    void BtPlayNClick();
    void BtBorrarClick();
    void BtBorrarKeyPress(char tecla);
    void VolverDeSistema();
    // The identity of the file of the saved bet on show, as it was read.
    HuellaArchivo HuellaMostrada() const;
    // The system on show (type 5): its columns and their number; null when none.
    const MTApuestas* ConjuntoMostrado() const;
    std::int32_t ApuestasMostradas() const;
    // The set a system of the development (tickets view, GuardaR) is built
    // from: the filtered set while it stands for the filters as they are,
    // otherwise the development itself.
    const std::shared_ptr<MTApuestas>& ConjuntoDelDesarrollo();
    // What GuardaR writes of a set of the development: its columns and what
    // its system records of the calculation (filter kinds, the cover of
    // errors, the levels and coverage), so the same columns under another
    // level are another system.
    std::uint64_t HuellaSistema(const std::shared_ptr<MTApuestas>& conjunto);

    // --- State -----------------------------------------------------------------
    // Context and life cycle.
    std::uint16_t Temporada = 0;
    std::uint8_t Jornada = 0;
    CarpetasPrograma DirAplicacion = CarpetasActuales();
    std::uint8_t Modo = 0;
    std::uint8_t Libre = 1;
    std::uint8_t PrimeraVez = 0;
    std::int16_t PosLeft = 0, PosTop = 0;
    std::uint8_t CursorPincel = 1;
    // Closed, and with which modal result (1 OK, 2 Cancel).
    bool Cerrado = false;
    int ResultadoModal = 0;

    // Lent by the main window (cover mode).
    FilaPronostico* PronosticoPropio = nullptr; // rows 1 to 15
    PronosticoGoles* PronosticoPleno = nullptr;
    TablaResultadosPartidos* TablaResultados = nullptr;
    TablaConfianza* ConfianzaPronostico = nullptr; // entries 1 to 16

    // The percentage sources.
    PorcentajesSignos PorcentLAE{}, PorcentUsuarios{}, PorcentCuotas{}, PorcentActivo{};
    // The table of a source that has one (users, LAE, odds); null for the
    // own forecast and for none.
    const PorcentajesSignos* PorcentajesDe(Fuente f) const
    {
        return f == FuenteUsuarios ? &PorcentUsuarios
               : f == FuenteLae    ? &PorcentLAE
               : f == FuenteCuotas ? &PorcentCuotas
                                   : nullptr;
    }
    brovena::TextosCuotas TextosCuotas{};
    std::int16_t NumUsuarios = 0;
    std::uint8_t CuotasLeidas = 0, LaeLeido = 0, NumFuentes = 0;
    // Set by Pronosticar before the editor opens: the service did not answer,
    // so the sources it brings did not come (the information line says so).
    bool SinRespuestaServicio = false;
    std::uint8_t PlenoProbableL = 4, PlenoProbableF = 4;
    // The source in use in the grid (what BtPrAct's hint names), and the one
    // whose most probable signs are marked.
    Fuente FuenteEnUso = FuenteNinguna;
    std::uint8_t FuenteActiva = 0;
    std::array<std::uint8_t, 6> FlagsClasificacion{};

    // Bets.
    std::unique_ptr<TQuiniela> Quiniela;
    std::uint8_t TipoQuiniela = 0;
    ContadorQuinielas NumQuinielas;
    // The notice of an unreadable saved bet last put on the information line.
    std::string AvisoLectura;
    // The saved bet on show read or not, and its commands held while it did not.
    GuardadaMostrada EnVista;
    std::unique_ptr<TQuinielaSN> QuinielaSN;
    std::unique_ptr<TQuinielaMD> QuinielaMD;
    std::unique_ptr<TQuinielaMR> QuinielaMR;
    std::unique_ptr<TQuinielaMC> QuinielaMC;
    std::unique_ptr<TQuinielaRM> QuinielaRM;
    // The developed and the filtered columns; one set may be both, and the
    // tickets view's system may show either.
    std::shared_ptr<MTApuestas> Apuestas, ApuestasFiltradas;
    // One of the two sets, about to be written in place: when the system on
    // show holds it, the editor first takes a copy of its own, so that the
    // system keeps the columns it shows. The set to write.
    MTApuestas* ParaEscribir(std::shared_ptr<MTApuestas>& set);
    std::unique_ptr<TFiltrOpc> OpcFiltros, OpcFiltrosAnterior;
    std::unique_ptr<TDistancias> Distancias;
    std::array<std::uint16_t, 17> OrdenTriples{}, OrdenDobles{};
    // The matches the most-probable-sign assignment gave a sign (14: all).
    std::uint8_t NumEncuentrosAuto = 0;
    // Makes the automatic system's next recalculation run without immediate mode.
    std::uint8_t ForzarRecalculo = 0;
    // The random forecasts' numbers, seeded once per editor.
    AzarPronosticos Azar{AzarPronosticos::SemillaNueva()};
    std::array<std::uint8_t, 17> PrAutoHabilitado{};
    std::array<std::array<std::uint8_t, 44>, 16> EstadoCasillas{};

    // Generation and filter state.
    std::uint8_t TipoCalculo = 0;
    std::int32_t NumApuestas = 0, NumApuestasGeneradas = 0, NumApuestasFiltradas = 0;
    std::unique_ptr<Tabla17x4> SignosCalculo;
    std::array<std::array<std::uint8_t, 3>, 15> SignosEstadoCalculo{};
    std::uint8_t SignosInmunizados[15][15][3] = {};
    std::uint8_t EncuentrosAfectados[15][15] = {};
    std::uint8_t Inmediato = 0, Generando = 0, AsignacionAutomatica = 0, ApuestasImportadas = 0;
    std::uint8_t Cancelado = 0, GuardaInmunizacion = 0;
    std::uint8_t Elige8Activo = 0, NumElige8Elegidos = 0, QuinielaGuardada = 0;
    std::uint8_t Dictado = 0;
    // The system GuardaR saved last (HuellaSistema), while GuardaR is off
    // because that system is on show.
    std::optional<std::uint64_t> HuellaGuardaR;
    // The filters group enabled (its caption red), and the automatic system's
    // group showing its percentages caption.
    bool FiltrosHabilitados = false;
    bool SistemaPorcentajes = false;
    // What BtGuardar and BtBorrar do now.
    enum class TareaGuardar : std::uint8_t { Guardar, GuardaR, Calcular } TareaBtGuardar = TareaGuardar::Guardar;
    enum class TareaBorrar : std::uint8_t { Borrar, Volver } TareaBtBorrar = TareaBorrar::Borrar;
    // LECostAcrt shows a cost.
    bool CosteMostrado = false;

    // Scrutiny.
    std::array<char, 17> ResultadosOriginales{}, Resultados{}, ResultadosEscrutados{};
    std::uint8_t PlenoLocalCompleto = 0, PlenoForaneoCompleto = 0, PlenoCompleto = 0;
    std::uint8_t NumEncuentrosConSigno = 0;
    std::uint8_t EntradaResultados = 0, ResultadosMostrados = 0, AciertosMostrados = 0, ResultadosGuardados = 0;

    // The grid's marks of the last sign change.
    std::array<std::uint8_t, 3> SignosCondicionados{}, SignoPulsado{};

    // The multiples: the doubles and triples of the bet as last shown; the
    // official reductions still reachable (0 none, 2 only all-doubles, 3 only
    // all-triples, 5 both or a mixed one) with their largest doubles and
    // triples; the last match of the triples column laid out (13 in the
    // Reducida, 14 otherwise; 0 none); the filter kinds + 1.
    std::uint16_t DoblesApuesta = 0, TriplesApuesta = 0;
    std::int8_t CodigoReducciones = 0, MaxDoblesReduccion = 0, MaxTriplesReduccion = 0;
    int UltimoTriple = 0;
    std::uint8_t LimiteFiltros = 0;
    // Covering errors: per match 1 to 14 the two annul marks (entries 1, 2),
    // as recorded at the last calculation, and the signs 1, X, 2 (entries 0 to
    // 2) of the base column the panel last took over.
    std::array<std::array<std::uint8_t, 3>, 15> SignosAnulados{}, SignosAnuladosCalculo{}, SignosBaseFallos{};
    // What BtCocer offers now.
    enum class TareaCocer : std::uint8_t { Importar, Cocer } TareaBtCocer = TareaCocer::Importar;
    // The editor's own cursor (the hourglass while busy).
    int CursorFormulario = kCursorDefecto;
    // The league of the standings window opened last from a league image (0 none).
    int VentanaClasif = 0;

    // The forecast document (cover mode only).
    std::unique_ptr<DocumentoPronostico> Documento;

    // The saved bets and the systems on show. The six winning-column counts
    // (15 to 10 hits) of the bet on show. The page of the system's columns
    // on the grid and their pages. The saved system on show is loaded (its
    // view shown once since the last PrepararMetodo). A development of the
    // Directa is summarised in the calculation's box (LApuesta2): the
    // calculation's summary sets it, the bets and cost box's inactive state
    // clears it. BtImpresion was enabled when Boletos opened the tickets
    // view. The grid's column 1 and Pleno al 15 (17 x 4, as SignosCalculo)
    // when Boletos opened it, for the return to the Directa.
    std::array<std::uint32_t, 6> Aciertos{};
    std::int32_t PaginaApuestas = 1, NumPaginas = 0;
    bool SistemaCargado = false;
    std::uint8_t HayDesarrollo = 0;
    std::uint8_t ImpresionHabilitada = 0;
    Tabla17x4 SignosBoletos{};
    // The name of the last forecast document written and handed to the upload
    // (empty when none, as offline).
    std::string PronosticoEnviado;

    // --- Controls and cells ------------------------------------------------------
    TablaControles Controles;
    const Control& C(std::string_view nombre) const { return Controles.Por(nombre); }
    int Id(std::string_view nombre) const { return Controles.Indice(nombre); }
    // The cell states; a cell control's entry names its index (Control::celda).
    const EstadoSigno& Signo(int c, int r) const { return signos_[IndiceSigno(c, r)]; }
    const EstadoSigno& SignoDe(int control) const { return signos_[std::size_t(Controles[control].celda)]; }
    const EstadoCasilla& CasillaDe(int control) const { return casillas_[std::size_t(Controles[control].celda)]; }
    const EstadoCasilla* Casilla(std::string_view nombre) const;
    // Changes a cell's state: f(state) returns whether it repainted.
    template <class F>
    void CambiarSigno(int c, int r, F f)
    {
        if (f(signos_[IndiceSigno(c, r)]))
            Controles.Tocar(idSigno_[std::size_t(c)][std::size_t(r)]);
    }
    template <class F>
    void CambiarCasilla(int control, F f)
    {
        if (control >= 0 && Controles[control].celda >= 0 && f(casillas_[std::size_t(Controles[control].celda)]))
            Controles.Tocar(control);
    }

    EntornoEditor& Entorno() { return *entorno_; }
    CalculoCubrirQuin& Calculo() { return *costuras_.calculo; }
    FuentesCubrirQuin& Fuentes() { return *costuras_.fuentes; }
    EscrutinioCubrirQuin& Escrutinio() { return *costuras_.escrutinio; }

    // The hint of BtPrAct for a source: it names the source in use, which is
    // kept in FuenteEnUso (never read back from the hint).
    static const char* SugerenciaFuente(Fuente f);
    // The picture of a source, on its button and on BtPrAct while it is active.
    static const char* GlifoFuente(Fuente f);
    // The league of a match row: 0 (another tournament) when its division is 0
    // or its home team is not in the team database, else the home team's code.
    static std::uint8_t LigaPartido(const PartidoQuiniela& p, const TBDEquipos& equipos);
    // A number label right-aligned on its anchor: Left = anchor - 6 (chars - 1);
    // a text holding ',' or '.' takes the decimal anchor.
    void AlinearNumero(int control, const std::string& texto, int ancla, int anclaDecimal);
    // The cost's white box reaches left to the cost it holds (its right edge
    // stays): a cost of millions no longer runs over its left edge.
    void CajaCoste();
    // A picture file under the program folder, loaded into a control when it
    // can be; false (control as it was) when it cannot.
    bool CargarImagen(int control, std::string_view relativa);

    // Cell families by number (-1 where the family has no such member).
    int IdSigno(int c, int r) const { return idSigno_[std::size_t(c)][std::size_t(r)]; }
    int IdPleno(int lado, int k) const { return idPleno_[std::size_t(lado)][std::size_t(k)]; }
    int IdEncuentro(int i) const { return idEncuentro_[std::size_t(i)]; }
    int IdBPrAuto(int i) const { return idBPrAuto_[std::size_t(i)]; }
    int IdSPrAuto(int i) const { return idSPrAuto_[std::size_t(i)]; }
    int IdBAleat(int c) const { return idBAleat_[std::size_t(c)]; }

private:
    static std::size_t IndiceSigno(int c, int r) { return std::size_t((c - 1) * 14 + (r - 1)); }
    void Disenar();
    void ConfiguracionComun();
    void PonerFuenteEnUso(Fuente f);
    void RefrescoMetodo();
    void SoltarImportadas();
    void TituloDirecto();
    void CambiarVistaSignos(bool porcentajes, int c, int r);
    void CambiarVistaPleno(bool porcentajes, int lado);
    void EligePleno(int lado, int k);
    void QuitaPleno(int lado, int k);
    void LimpiarCeldasFamilia(const std::array<int, 15>& ids);
    void MarcarContador(const std::array<int, 15>& ids, int byte, int n);
    // The multiples' own steps.
    void PonerTareaCocer(TareaCocer tarea);
    void VaciarCalculoDirecta();
    TQuinielaMD* MultipleEnUso();
    void RecontarDoblesTriples();
    // The Sencilla's columns read from 8 down to the first one partly signed
    // (columns 2-8; column 1 is never partial): the matches each has signed,
    // the whole columns among them, and that partial column (0 none).
    struct ColumnasSencilla {
        std::array<int, 9> signados{};
        int completas = 0;
        int incompleta = 0;
    };
    ColumnasSencilla ContarColumnasSencilla() const;
    void ContarSignosPartido(int n);
    void SinApuestas();
    void SacarDeReduccion(int m, int antes);
    void ReiniciarInmunidad(int m, int signo);
    void AjustarFiltroPartido(int m);
    void AjustarTriplesAltos();
    // The Elige 8 count of the bet being covered: navy while bets are
    // priced, silver "0" when none.
    void MostrarCuentaElige8(std::int32_t n);
    void MostrarElige8Sencilla();
    bool RechazarTripleReducida(int m, int c, int s);
    void ReconocerReduccion();
    void AportarCondicionado(const std::array<std::uint8_t, 3>& signos, int delta);
    void RetirarCondiciones();
    void FijarMarcaCondicion(int tipo, int i, bool v);
    bool EditorOcupado() const;
    void DevolverFila(int r, const std::array<std::uint8_t, 3>& signos, int antes);
    void DevolverPleno(const MarcadorPleno& marcador);
    bool PulsarMultiples(std::string_view control, BotonRaton boton);
    // The saved bets' views, saving and the system views.
    bool PulsarGuardadas(std::string_view control, BotonRaton boton);
    void VerSencillaGuardada();
    void VerDirectaGuardada();
    void PanelMultipleGuardada(std::int32_t apuestas, float coste);
    void MarcoReduccionGuardada();
    void VerReducidaGuardada();
    void VerCondicionadaGuardada();
    void CajaElige8Guardada(const TQuiniela& q);
    // The information line once a saved bet is on show: the file of no_leida
    // (the bet on show when its file could not be read), else the matchday's
    // bet files that cannot be read at all, else nothing (a notice of ours
    // before is taken away).
    void AvisarLectura(const TQuiniela* no_leida);
    // A saved bet of the view was loaded into q, or did not read: its commands
    // follow the rule both editors share, and the line names a file that did not read.
    // sinApuestas: it read, and holds no bet to act on (a system of no column).
    void GuardadaCargada(const TQuiniela& q, bool leida, bool sinApuestas = false);
    // The commands of this mode that act on the saved bet on show.
    std::vector<int> MandosGuardada();
    void MostrarGuardada(int tipo, int flecha);
    void MostrarTipo(int tipo);
    void BotonesAutoPorFuente(bool borrar);
    void LimpiarInmunidad();
    bool GuardarMetodo();
    bool GuardarSistema(bool desdeGuardaR);
    void MarcarSistema(TQuinielaRM& q);
    void EnviarPronosticoGuardado();
    void AplicarCambios(const std::vector<CambioControl>& cambios);
    void CargarSistemaEnRejilla(const TQuinielaRM& q);
    void PanelMetodoSistema(const TQuinielaRM& q);
    std::unique_ptr<TDictado> dictado_;
    // Whether Guardar was offered when the dictation started: the stop gives
    // it back only then (a saved system is not offered again).
    bool guardarAntesDictado_ = true;

    EntornoEditor* entorno_;
    CosturasCubrirQuin costuras_;
    VentanasFilaQuin* ventanasFila_ = nullptr;
    EstadoDirecta estadoDirecta_ = EstadoDirecta::Vacia;
    std::array<EstadoSigno, 112> signos_{};
    std::vector<EstadoCasilla> casillas_;

    std::array<std::array<int, 15>, 9> idSigno_{};
    std::array<std::array<int, 4>, 2> idPleno_{};
    std::array<int, 16> idEncuentro_{};
    std::array<int, 17> idBPrAuto_{}, idSPrAuto_{};
    std::array<int, 9> idBAleat_{};
    std::array<int, 15> idDobles_{}, idTriples_{}, idCReduc_{}, idCPV_{}, idCSE_{}, idCTD_{}, idEAct_{};
    std::array<int, 9> idLEAcrT_{};
    int idGQuiniela_ = -1, idBtPrAct_ = -1, idBtBorrar_ = -1, idBtGuardar_ = -1, idBtImpresion_ = -1,
        idLApuestas_ = -1, idLECostAcrt_ = -1, idGSistemaNulo_ = -1, idPBTemp_ = -1, idEInfor_ = -1,
        idPInter_ = -1, idLPlenoL_ = -1, idLPlenoF_ = -1, idPanelCoste_ = -1, idSCoste_ = -1;

    friend class CalculoCubrirQuin;
};

} // namespace brovena
