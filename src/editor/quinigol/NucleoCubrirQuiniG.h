#pragma once
// The Quinigol bet editor without its window: one matchday of one season in
// one of three modes (cover a new bet, view the saved bets, scrutiny), the
// state of its 288 goal cells, 36 counter cells and 96 exact-result cells,
// what the editor sets on every other control (TablaControles, by control
// name), and the editor's operations under their own names. The window
// TFCubrirQuiniG (CubrirQuiniG.h) builds a widget per control, forwards the
// user's events here and mirrors what changed.
//
// Team slot t (1 to 12): slot 2m - 1 is the local and slot 2m the visitor team
// of match m (1 to 6). Goal classes 0 to 3 (3 = M). Exact-result letter
// i = 4 x local + visitor (0 = 'A' ... 15 = 'P').
//
// Files by group, all in editor/quinigol/ (what both editors share is in
// editor/common/): NucleoCubrirQuiniG.cpp (constructors, opening, the common
// reset, the click and key dispatch, leaving), NucleoCubrirQuiniGDiseno.cpp
// (the controls as laid out), NucleoCubrirQuiniGEncuentros.cpp (the match
// rows, the users' forecasts, the forecast buttons), NucleoCubrirQuiniGRejilla.cpp
// (the goal grid, the exact results, the counters, the method panels),
// NucleoCubrirQuiniGMetodos.cpp (the simple and multiple methods),
// NucleoCubrirQuiniGListas.cpp (direct generation, reductions, the bet list
// view and its pages, clearing and Volver), NucleoCubrirQuiniGGuardar.cpp
// (saving, export, printing), NucleoCubrirQuiniGVer.cpp (the view and
// scrutiny entries the rest calls), NucleoCubrirQuiniGEscrutinio.cpp (the
// result boxes, On Line, the winnings), NucleoCubrirQuiniGComparativa.cpp
// (the match comparison of a row), GeneracionQuiniGol.h (the developments
// and reductions); the window: CubrirQuiniG.h.
#include "controls/EstadoCeldas.h"
#include "editor/common/AvisoGuardadas.h"
#include "editor/common/DocumentoPronosticoQG.h"
#include "editor/common/EntornoEditor.h"
#include "editor/common/GuardadaMostrada.h"
#include "editor/common/TablaControles.h"
#include "editor/quinigol/GeneracionQuiniGol.h"
#include "model/TablasPronostico.h"
#include "scrutiny/Boleto.h"
#include "scrutiny/ContadorQuinielas.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class MTApuestasQG;
class TQuiniGol;
class TQuiniGolM;
class TQuiniGolR;
class TQuiniGolS;
struct PartidoQuiniGol;

namespace brovena {

class VentanasFilaQuin;

class NucleoCubrirQuiniG {
public:
    static constexpr std::uint8_t ModoCubrir = 1, ModoVer = 2, ModoEscrutinio = 3;
    // The program's own goal forecast, rows 1 to 6: [0] [1] the head-to-head
    // pick, [2] [3] the totals pick; 4 = none.
    using TablaGolesQG = std::array<PronosticoGoles, 7>;
    using Tabla13x4 = std::array<std::array<std::uint8_t, 4>, 13>;
    using Tabla7x16 = std::array<std::array<std::uint8_t, 16>, 7>;

    // The editor as laid out (Modo 0). The random fill is seeded once here.
    explicit NucleoCubrirQuiniG(EntornoEditor* entorno = nullptr);
    ~NucleoCubrirQuiniG();
    NucleoCubrirQuiniG(const NucleoCubrirQuiniG&) = delete;
    NucleoCubrirQuiniG& operator=(const NucleoCubrirQuiniG&) = delete;

    // --- The two constructors of the form ------------------------------------
    // Cover a new bet with the main window's own-forecast tables (lent).
    void CrearCubrir(std::uint16_t temporada, std::uint8_t jornada, TablaGolesQG* pronosticoQuiniGol,
                     TablaResultadosPartidos* tablaResultados, TablaConfianza* confianzaPronostico, std::int16_t left,
                     std::int16_t top);
    // View (modo 2) or scrutiny (3) of the saved bets.
    void CrearVer(std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo, std::int16_t left,
                  std::int16_t top);
    // Tests: the random fill from a known seed.
    void SembrarAleatorio(std::uint32_t semilla) { Aleatorio.seed(semilla); }

    // --- Window events ----------------------------------------------------------
    void FormShow();
    void FormActivate();
    // Goal cell R<tt><c><g>: slot t 1-12, column c 1-6, goal g 0-3.
    void R0720Click(int t, int c, int g);
    // Exact-result cell CR<L><m>: letter i 0-15, match m 1-6.
    void CRA1Click(int i, int m);
    void BAleat1Click(int c);
    void BPrD1Click(int m);
    void BPrT1Click(int m);
    void BtPUsersClick();
    // A click on the control named so (buttons, labels, radio buttons, page
    // arrows, cells); one that is hidden, disabled or has no handler does
    // nothing. Enter on a focused button is its click (the window's rule).
    void Pulsar(std::string_view control);
    // Esc pressed in the program while a run goes on: the run stops.
    void PedirParada() { Parar = true; }

    // --- Operations ----------------------------------------------------------------
    // Opening (match rows and forecast sources).
    // The users' forecasts file BDPrUsersQG.xml, read by position: child 0 the
    // number of users, children 3m - 1 and 3m the goal class forecast for the
    // local and the visitor of match m (a value outside 0-3 marks nothing).
    // Nothing when it is not XML, has fewer than 19 children, or a value read
    // is not a whole number (or the number of users is not a 16-bit count).
    struct UsuariosQG {
        std::uint16_t NumUsuarios = 0;
        std::array<std::array<std::uint8_t, 4>, 13> marcas{};
    };
    static std::optional<UsuariosQG> LeerUsuariosQG(std::string_view bytes);
    void LeerPronosticosUsuarios();
    void MostrarEncuentros();
    void PrepararApuesta();
    // Grid queries: they read the cells.
    bool TieneGol(int t, int c) const;
    int EquiposConGol(int m, int c) const;
    bool ColumnaCompleta(int c) const;
    static std::string LetraResultado(int l, int f) { return std::string(1, char('A' + 4 * l + f)); }
    // Grid operations.
    void ResaltarEquipo(int t);
    void AtenuarEquipo(int t);
    void MarcarDobles(int n);
    void MarcarTriples(int n);
    void MarcarCuadruples(int n);
    void BorrarDobles();
    void BorrarTriples();
    void BorrarCuadruples();
    void ActivarCombinaciones();
    void DesactivarCombinaciones();
    void ActivarResultados();
    void ActualizarResultados(int m);
    void LimpiarCasillas();
    void ActivarDirecto();
    void DesactivarDirecto();
    void MostrarApuestasDirecto();
    void ActivarReducciones();
    void DesactivarReducciones();
    void MostrarApuestasReducidas();
    void ActivarCosteReducido();
    void DesactivarCosteReducido();
    void VaciarPronosticos();
    // Methods.
    void LSencillaClick();
    void RSencillaClick();
    void MostrarSencilla();
    void ContarApuestasSencilla();
    void LMultipleClick();
    void RMultipleClick();
    void MostrarMultiple();
    void ActualizarMultiple();
    std::int32_t ContarApuestasDirecta() const;
    void DesarrollarMultiple();
    // Direct generation and reductions.
    void BtGenerarClick();
    void GenerarDirecto();
    bool ResultadosSinCambios() const;
    void BtAl5Click(int k);
    void ReducirAl();
    void BtGRedcAlClick();
    // The bet list view and its pages.
    void VerApuestas();
    void MostrarPagina();
    void ActualizarFlechasPagina();
    void TBRPrimeraClick();
    void TBUnaRMenosClick();
    void TBUnaRMasClick();
    void TBRUltimaClick();
    // Clearing and leaving the list view.
    void BtBorrarClick();
    // Saving, export, printing, leaving.
    void BtGuardarClick();
    void BtEliminarClick();
    void BtImpresionClick();
    void BtSalirClick();
    // The selection of the exact-result cells, as the developments take it.
    SeleccionQG Seleccion() const;

    // --- View and scrutiny (NucleoCubrirQuiniGVer.cpp) ------------------------------
    // The entries the rest of the editor calls for the saved bets and the
    // scrutiny; what they do beyond the cover mode belongs to those modes.
    void MostrarPrimeraApuesta();
    void IniciarEscrutinio();
    void MostrarApuesta();
    // The figures of the saved bet shown before go, before the next one is
    // read: its counts and costs, its hits and their colours, its level.
    void VaciarCifras();
    void ContarAciertos();
    // BtGuardar as "Calcular": the hits of a shown multiple or reduced bet by category.
    void CalcularCategorias();
    void VerQuiniGolR();
    // BtEliminar as "Eliminar" (view mode).
    void BorrarApuestaGuardada();
    void BotPrimeraClick();
    void BotAnteriorClick();
    void BotSiguienteClick();
    void BotUltimaClick();
    void BtOnLineClick();
    void BtPremiosClick();
    // The saved-bet arrows' states (BarrArrow); removes the click filter.
    void ActualizarFlechasApuestas();
    // Scrutiny's result boxes EResult<n> and labels LR<n> (n = team slot 1-12).
    // A key down (virtual key): true when it is swallowed (the arrows).
    bool EResult1KeyDown(int n, int tecla);
    // A key typed (the character, Tab 9, Enter 13); what the box shows is its caption.
    void EResult1KeyPress(int n, char tecla);
    void EResult1Exit(int n);
    void LR1MouseUp(int n);
    void MostrarResultados();
    // The five category counts (6 to 2 right) into StringPrem.
    void MostrarCategorias(const std::array<std::uint32_t, 6>& cuentas);
    // A click on the match area Encuentro<m>: the match comparison (cover mode).
    void EncuentroClick(int m);
    // The pointer over Encuentro<m>: the hand in cover mode, else the default.
    void EncuentroMouseMove(int m);
    // The season whose statistics the comparison of a match shows: s0 (the
    // matchday's season, or the next one by the record's shift byte) when the
    // match's league has a played matchday in its division that season, else
    // the season before; s0 itself for a match of no league.
    static int TemporadaComparativa(const PartidoQuiniGol& partido, int temporada);
    // The windows of the match rows (the comparison); not owned, null: none.
    void PonerVentanasFila(VentanasFilaQuin* v) { ventanas_ = v; }

    // --- State -----------------------------------------------------------------------
    // Context and life cycle.
    std::string DirAplicacion;
    std::uint16_t Temporada = 0;
    std::uint8_t Jornada = 0;
    std::uint8_t Modo = 0;
    std::uint8_t TipoQuiniela = 0; // 1 simple, 2 multiple, 3 reduced bet or the bet list view
    std::uint8_t Libre = 1;
    std::int16_t PosLeft = 0, PosTop = 0;
    // Closed, and with which modal result (1 OK, 2 Cancel).
    bool Cerrado = false;
    int ResultadoModal = 0;

    // Saved bets: the total and the position shown; per method S, M, R the
    // count and the number shown.
    std::array<int, 2> NumGuardadas{};
    std::array<std::array<int, 2>, 3> NumGuardadasTipo{};
    // Per block the numbers of its saved bet files that can be read, in the
    // order walked, and the names of those that cannot (ContadorQuinielas).
    std::array<std::vector<int>, 6> NumerosGuardados{};
    std::array<std::vector<std::string>, 6> IlegiblesGuardados{};
    // The saved bet files that could not be read: those of the bets shown
    // since the last telling, the names told, the text waiting for the window.
    std::vector<std::string> NoLeidas;
    AvisoGuardadas AvisoLectura;
    // The saved bet on show read or not, and its commands held while it did not.
    GuardadaMostrada EnVista;
    std::string AvisoPendiente;
    bool Abriendo = false;
    // A saved list is being read, its bar serving the window meanwhile; the
    // saved-bet arrows or Salir pressed meanwhile, in their order: the first
    // stops the read (LecturaDetenida: the bet that was being read is not
    // shown), and they are done once it has stopped.
    bool LeyendoLista = false, LecturaDetenida = false;
    std::vector<std::string> MovimientosPendientes;
    float Coste = 0.0f;

    // Bets and the list shown. Pages and counts are 32-bit: 16^6 bets fill
    // 2,796,203 pages.
    std::int32_t NumApuestas = 0, NumApuestasReducidas = 0, NumApuestasLista = 0;
    std::int32_t PaginaActual = 0, NumPaginas = 0;
    // The simple bet's number of bets as counted (saving takes it from here).
    std::int32_t ApuestasSencilla = 0;
    // What the simple bet's count told the player: its empty column before a
    // filled one (told until the gap goes), and which columns were whole (a
    // whole column that loses a goal before another whole one is told).
    struct AvisosSencilla {
        bool hueco = false;
        std::array<bool, 7> enteras{};
    } AvisoSencilla;

    // The goal marks as the ticket printer reads them (row t, entry
    // 4(c - 1) + g + 1; entries 25-27 of row n the counter cells).
    std::unique_ptr<MarcasBoletoQG> Marcas;
    std::array<std::array<char, 2>, 7> ResultadosOficiales{}, Resultados{};
    // The results the category counts (StringPrem) were counted for, while
    // they are this bet's (hidden by the list of its bets, they come back).
    std::array<std::array<char, 2>, 7> ResultadosCategorias{};
    bool CategoriasVistas = false;
    std::unique_ptr<Tabla13x4> PronosticoUsuarios;
    std::uint16_t NumUsuarios = 0;
    // Set by Pronosticar before the editor opens: the service did not answer,
    // so the users' forecasts did not come (LSinServicio says so).
    bool SinRespuestaServicio = false;

    // Lent by the main window (cover mode).
    TablaResultadosPartidos* TablaResultados = nullptr;
    TablaGolesQG* PronosticoQuiniGol = nullptr;
    TablaConfianza* ConfianzaPronostico = nullptr;

    // The forecast document (cover mode).
    std::unique_ptr<DocumentoPronosticoQG> Documento;

    std::int16_t ReduccionAl = 0;
    std::uint8_t Guardada = 0, HayAciertos = 0, GuardarActivo = 0;

    // The matchday and the bet objects; the editor owns every list it makes.
    std::unique_ptr<TQuiniGol> QuiniGol;
    std::unique_ptr<TQuiniGolS> QuiniGolS;
    std::unique_ptr<TQuiniGolM> QuiniGolM;
    std::unique_ptr<TQuiniGolR> QuiniGolR;
    std::unique_ptr<MTApuestasQG> Apuestas;
    std::unique_ptr<Tabla13x4> MarcasColumna1;
    Tabla7x16 ResultadosElegidos{}, ResultadosGenerados{};

    // Scrutiny.
    std::int32_t AciertosColumna = 0;
    std::array<std::uint32_t, 6> Aciertos{};
    std::uint8_t NumResultados = 0, ResultadosGuardados = 0, EnEntradaResultado = 0, ResultadosMostrados = 0;

    // What the buttons with more than one role do now (their captions follow).
    enum class TareaBorrar : std::uint8_t { Borrar, Volver } TareaBtBorrar = TareaBorrar::Borrar;
    enum class TareaGuardar : std::uint8_t { Guardar, Calcular } TareaBtGuardar = TareaGuardar::Guardar;
    enum class TareaImpresion : std::uint8_t { Impresion, Apuestas, Aciertos } TareaBtImpresion = TareaImpresion::Impresion;
    enum class TareaEliminar : std::uint8_t { Eliminar, Exportar } TareaBtEliminar = TareaEliminar::Eliminar;
    // The level whose box CReduc<k> is checked (2 to 5), 0 none.
    int NivelMarcado = 0;
    // Where the list in Apuestas comes from.
    enum class OrigenLista : std::uint8_t { Ninguno, Directa, Reduccion, Guardada } Origen = OrigenLista::Ninguno;
    // The source whose crosses show on column 1: 0 none, D of match m = m,
    // T of match m = 6 + m, the users' = 13 (its button is down).
    int FuentePulsada = 0;

    // A run in progress stops when this is set (Esc).
    std::atomic<bool> Parar{false};
    std::mt19937 Aleatorio;

    // --- Controls and cells ------------------------------------------------------------
    TablaControles Controles;
    const Control& C(std::string_view nombre) const { return Controles.Por(nombre); }
    int Id(std::string_view nombre) const { return Controles.Indice(nombre); }
    // Goal cell of slot t, column c, goal g; counter cells D, T, C of number n.
    const EstadoCasilla& Gol(int t, int c, int g) const { return casillas_[IndiceGol(t, c, g)]; }
    const EstadoCasilla& Doble(int n) const { return casillas_[IndiceContador(0, n)]; }
    const EstadoCasilla& Triple(int n) const { return casillas_[IndiceContador(1, n)]; }
    const EstadoCasilla& Cuadruple(int n) const { return casillas_[IndiceContador(2, n)]; }
    // Exact-result cell of letter i, match m.
    const EstadoResultado& Resultado(int i, int m) const { return resultados_[IndiceResultado(i, m)]; }
    // The states behind cell controls (Control::celda indexes them).
    const EstadoCasilla& CasillaDe(int control) const { return casillas_[std::size_t(Controles[control].celda)]; }
    const EstadoResultado& ResultadoDe(int control) const { return resultados_[std::size_t(Controles[control].celda)]; }
    int IdGol(int t, int c, int g) const { return idGol_[IndiceGol(t, c, g)]; }
    int IdResultado(int i, int m) const { return idResultado_[IndiceResultado(i, m)]; }

    EntornoEditor& Entorno() { return *entorno_; }

    // The page-number grid StriNumApts as it draws its two rows: row 0 the
    // page (navy on white), row 1 the pages (red on the grid's brush).
    struct CeldaPagina {
        Color fondo, texto;
    };
    static CeldaPagina DibujoCeldaPagina(int fila);
    // The prize grid StringPrem as it draws a cell of the row with that text.
    static CeldaPagina DibujoCeldaPremios(int fila, std::string_view texto);

private:
    // The grid group over the whole width, the goal grid narrowed to column 1.
    void GrupoPronosticosAncho();
    // The goal grid with its six columns, their numbers and the spaced
    // heading, or column 1 alone under "Pronosticos".
    void ColumnasRejilla(bool seis);
    // The cost and hits panel this wide; the hit labels of the columns it
    // leaves out are hidden with them.
    void AnchoAciertos(int ancho);
    static std::size_t IndiceGol(int t, int c, int g) { return std::size_t((t - 1) * 24 + (c - 1) * 4 + g); }
    static std::size_t IndiceContador(int k, int n) { return std::size_t(288 + 12 * k + (n - 1)); }
    static std::size_t IndiceResultado(int i, int m) { return std::size_t((m - 1) * 16 + i); }
    template <class F>
    void CambiarGol(int t, int c, int g, F f)
    {
        if (f(casillas_[IndiceGol(t, c, g)]))
            Controles.Tocar(idGol_[IndiceGol(t, c, g)]);
    }
    template <class F>
    void CambiarContador(int k, int n, F f)
    {
        if (f(casillas_[IndiceContador(k, n)]))
            Controles.Tocar(idContador_[std::size_t(12 * k + (n - 1))]);
    }
    template <class F>
    void CambiarResultado(int i, int m, F f)
    {
        if (f(resultados_[IndiceResultado(i, m)]))
            Controles.Tocar(idResultado_[IndiceResultado(i, m)]);
    }
    void Disenar();
    void PonerGol(int t, int c, int g, bool elegido);
    void PonerResultado(int i, int m, bool elegido);
    void PonerMarca(int t, int entrada, bool v);
    // The add and drop transitions of a team's goals in column 1 (k goals
    // before an addition, or before a removal with the removed one counted).
    void TransicionAnadir(int k);
    void TransicionQuitar(int t, int k);
    int GolesColumna1(int t) const;
    void MostrarNumero(std::string_view control, std::int64_t n, int base);
    void MostrarCoste(std::string_view control, std::int64_t n, int base, int baseDecimal);
    void Cruces(int fuente);
    void LimpiarCruces();
    void RecordarMarcasColumna1();
    // The goals of column 1 as last remembered, a bit for each (none before).
    GolesQG GolesColumna1() const;
    void RecordarSeleccion();
    Avance AvanceBarra(bool con_parada = true);
    void PrepararBarra(int arriba, const char* sustituido);
    void TerminarBarra(const char* sustituido, bool mostrar);
    // Each false when nothing was saved; a file that could not be written
    // leaves its message (file and cause) in FalloGuardado.
    bool GuardarSencilla();
    bool GuardarMultiple();
    bool GuardarReducida();
    std::string FalloGuardado;
    void ExportarApuestas();
    void LiberarTodo();
    // View and scrutiny.
    ContadorQuinielas Contador() const;
    void PonerContador(const ContadorQuinielas& q);
    void MostrarBloque(int bloque);
    // Notes saved bet nn of the letter as a file that could not be read.
    void NoLeida(char letra, int numero);
    // Saved bet nn of the letter did not read: it is shown as the empty bet of
    // its number, nothing of what the file began with, and noted (NoLeida).
    template <class Apuesta> void VaciarNoLeida(std::unique_ptr<Apuesta>& apuesta, char letra, int nn)
    {
        ApuestaVacia(apuesta, Temporada, Jornada, nn);
        NoLeida(letra, nn);
    }
    // Tells the files that could not be read (AvisoLectura).
    void AvisarLectura();
    // While a saved list is read the editor takes no command of the player's:
    // true when this one is held so (a saved-bet arrow or Salir is kept for
    // when the read has stopped, which it asks for; anything else is dropped).
    bool RetenidoPorLectura(std::string_view control);
    // The presses a read of a saved list takes (to do once it has stopped):
    // the saved-bet arrows and Salir.
    static bool SigueEnLectura(std::string_view control);
    // The presses kept while a list was read, done in their order once the
    // view of block bloque is done (a press its control no longer offers is
    // dropped); when that view's read was stopped (LecturaDetenida) and no
    // press moves on, its bet is read again.
    void SeguirPendientes(int bloque);
    // The commands of this mode that act on the saved bet on show.
    std::vector<int> MandosGuardada();
    int TipoBloque() const;
    int NumResultadosConocidos() const;
    // The matches right of the best bet of a saved reduced bet or direct list
    // on show (it plays only some bets of the multiple in column 1); -1 for
    // any other bet, whose columns are counted as they are.
    std::int32_t MejorApuestaJugada();
    void ContarCategorias();
    // Hides the category counts: the bet or its results are no longer those
    // they were counted for.
    void OcultarCategorias();
    // The category counts shown stand for the bet on show and its results.
    bool CategoriasAlDia() const { return CategoriasVistas && ResultadosCategorias == Resultados; }
    void MostrarEtiquetaResultado(int n, int izquierda);
    bool GuardarResultado(int n, const std::string& texto);
    void HabilitarPremios();
    void SalirResultado(int n, const std::string& texto);
    void ElegirGolColumna1(int t, int g);
    void TomarMarcador(int m, const MarcadorPleno& marcador);

    EntornoEditor* entorno_;
    VentanasFilaQuin* ventanas_ = nullptr;
    std::vector<EstadoCasilla> casillas_; // 288 goal cells, then D1-12, T1-12, C1-12
    std::array<EstadoResultado, 96> resultados_{};
    std::array<int, 288> idGol_{};
    std::array<int, 36> idContador_{};
    std::array<int, 96> idResultado_{};
    int idGQuiniGol_ = -1, idLApuestas_ = -1, idLECostAcrt_ = -1, idBtBorrar_ = -1, idBtGuardar_ = -1,
        idBtImpresion_ = -1, idBtEliminar_ = -1, idPBTemp_ = -1;
};

} // namespace brovena
