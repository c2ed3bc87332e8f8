#pragma once
// The filter editor of one filter kind, headless: the window TFFiltros only
// mirrors this. It edits the options of a MotorFiltros that the bet editor
// handed in (the engine holds the caller's options, the working copy that
// every cell edits, the bets and the result of the last pass), shows per value
// the statistics of past winning quinielas as chart rows and as hints, and
// keeps what every control shows in a table by the controls' names.
//
// Cells are tick boxes whose handlers run whenever their state changes, from a
// click or from code; the page routines set Dibujando while they set cells, so
// that showing a page never changes the options. A click of the user goes
// through ClicCelda, which toggles the cell and runs its handler.
#include "filters/ControlesFiltro.h"
#include "filters/EstadisticasQuinielas.h"
#include "filters/Filtros.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What the editor needs of the screen while it filters.
class EntornoFiltros {
public:
    virtual ~EntornoFiltros() = default;
    // Lets the application process its pending events (during a pass).
    virtual void ProcesarMensajes() {}
    // Whether Esc went down since the last question: the pass stops.
    virtual bool EscPulsada() { return false; }
    // The hourglass over the whole window.
    virtual void Espera(bool /*activa*/) {}
};

// What one chart drawing hands to TGraficas.
struct DatosGrafica {
    enum class Operacion : std::uint8_t {
        NumeroSignos,
        CantVariantes,
        LimiteSignoSeg,
        VarianteSeg,
        Interrupciones,
        Figuras, // GrafFig(NumFiguras) then FiguraS(NumFiguras, Totales)
        DibujoSigUnos,
        DibujoSigX2,
        DibujosVar,
    };
    Operacion operacion = Operacion::NumeroSignos;
    int total = 0;                 // AsigNumQuinielas
    std::array<bool, 15> filasSignos{};    // rows handed with AsignaCantSig
    std::array<std::array<int, 3>, 15> signos{};
    std::array<bool, 15> filasElementos{}; // rows handed with AsigNumElemnt
    std::array<int, 15> elementos{};
    int numFiguras = 0;                    // GrafFig
    std::array<std::string, 10> nombres{}; // AsigNomFig, slots 1-9
    std::array<int, 3> totales{};          // FiguraS (tX -1: single bars)
    int parametro = 0;                     // the drawing charts' count
};

// One step for the chart, in order.
struct ComandoGrafica {
    enum class Tipo : std::uint8_t { Limpiar, LimpiarDatos, Base, Dibujar };
    Tipo tipo;
    DatosGrafica datos; // Dibujar only
};

class NucleoFiltros {
public:
    static constexpr int kAncho = 757, kAlto = 465;
    static constexpr int kResultadoAplicar = 1, kResultadoSalir = 2;
    static constexpr std::int16_t NumTiposFiltro = 10;

    // The editor of kind `tipo` (1-10) over the caller's engine, which holds
    // the options, the immunization tables and, when inmediato is 1, the bets
    // (AsigApuestas, AsigNumApuestas, and the filtered set if any). left and
    // top are the caller's; price is that of one column.
    NucleoFiltros(MotorFiltros& motor, int left, int top, std::uint8_t tipo, std::uint16_t temporada, float precio,
                  std::uint8_t inmediato, EntornoFiltros* entorno = nullptr);
    ~NucleoFiltros();
    NucleoFiltros(const NucleoFiltros&) = delete;
    NucleoFiltros& operator=(const NucleoFiltros&) = delete;

    MotorFiltros& Motor() { return motor_; }
    TFiltrOpc& Opc() { return motor_.Editadas(); }
    const TFiltrOpc& Opc() const { return motor_.Editadas(); }

    // The window's events.
    void FormShow();
    void DibujarGrafica();
    void LTTempClick();
    void RTTempClick();
    void LNultClick();
    void RNTempClick();
    void LNTempClick();
    void CombNQuiKeyDown();
    // Enter (13) or Tab (9) typed into CombNQui: true when the key is swallowed.
    bool CombNQuiKeyPress(char tecla);
    void CombNQuiClick();
    // The box lost the focus (or was hidden) with this text.
    void CombNQuiExit();
    void CombNQuiTexto(const std::string& texto) { TextoCombo = texto; }
    void LTodasClick() { ElegirTipo(0); }
    void LLigaClick() { ElegirTipo(1); }
    void LMixtaClick() { ElegirTipo(2); }
    void RBTodasClick() { ElegirTipo(0); }
    void RBLigaClick() { ElegirTipo(1); }
    void RBMixtaClick() { ElegirTipo(2); }
    void RLMaxClick() { ElegirModo(true); }
    void RLMinClick() { ElegirModo(false); }
    void ChInmediatoClick();
    void BtCalcularClick();
    void BAplicarClick();
    void LMDButton1Click(); // BSalir
    // The fifteen count buttons of kinds 7-10 (dd 0-14).
    void BtNFD00Click(int dd);
    void ImgFDClick();
    void ImgFIClick();
    void RSelec1Click() { ElegirSigno(1); }
    void RSelecXClick() { ElegirSigno(2); }
    void RSelec2Click() { ElegirSigno(3); }
    // A click of the user on a cell (C, CUno, CEquis, CDos, CF, CFD + two
    // digits): the cell toggles and its handler runs.
    void ClicCelda(const std::string& nombre);
    // A label, picture or radio button clicked by name (the window's routing).
    void Pulsar(const std::string& nombre);

    // Operations of the pages.
    void PrepararNumSignos();
    void PrepararNumVariant();
    void PrepararSignoSeg();
    void PrepararVariantSeg();
    void PrepararInterrup();
    void PrepararFiguras();
    void PrepararDibujos();
    void GraficaNumSignos();
    void GraficaNumVariant();
    void GraficaSignoSeg();
    void GraficaVariantSeg();
    void GraficaInterrup();
    void GraficaFiguras();
    void GraficaDibujos();
    void ListarFiguras();
    int CodigoFiguraN(int f) const;
    void MostrarFiguraActual();
    void MostrarFigurasSignos();
    void MostrarFigurasVariantes();
    void ColorBotonFiguras();
    void ColoresBotonesDibujo();
    void MostrarTiposSigno();
    void MostrarDibujos();
    void MostrarApuestasCoste(int n);
    void OcultarApuestasCoste();
    void CursoresEspera();
    void CursoresNormales();
    void AplicarNUltimas();

    // State (the window's fields).
    int Izquierda, Arriba; // the caller's Left + 25, Top + 5
    std::uint8_t TipoFiltro;
    std::uint16_t Temporada;
    float PrecioApuesta;
    std::uint8_t Dibujando = 0;
    std::uint8_t TecladoCombo = 0;
    std::uint8_t Listo = 1;
    std::uint8_t Inmediato;
    std::uint8_t ModoMaximo = 0;
    std::string Titulo;
    EstadisticasQuinielas Est;
    // Figure and drawing pages.
    std::int8_t CantidadFigura = 0;
    std::vector<std::string> NombresFigura; // [1..NumFiguras]; [0] unused
    std::int8_t NumFiguras = 0;
    std::int8_t FigurasVisibles = 0;
    std::int8_t FiguraActual = 1;
    std::array<std::int8_t, 10> AnilloFiguras{}; // slots 1-9
    std::uint8_t CantidadDibujo = 15;
    std::uint8_t SignoDibujo = 1;
    std::string TextoCombo; // what CombNQui holds

    ControlesFiltro Controles;
    // The control the window gives the focus to next ("" none).
    std::string FocoPedido;
    // The chart's steps since the window last took them.
    std::vector<ComandoGrafica> Grafica;
    std::vector<ComandoGrafica> TomarGrafica();
    // The chart's place (its size follows what it draws).
    int GraficaIzquierda = 8, GraficaArriba = 22;

    bool Cerrado = false;
    int ResultadoModal = 0;

    // The control of a name (for the routing and the tests).
    const ControlFiltro& Control(const std::string& nombre) const { return Controles.Por(nombre); }

private:
    void Disenar();
    void IniciarFiltro();
    void CalcularEstadisticas();
    void ElegirTipo(int t);
    void ElegirModo(bool maximo);
    void ElegirSigno(int s);
    void PasosComunes();
    void AplicarCambios(const CambiosVentana& r);
    void Celda(const std::string& nombre);
    void CerrarCombo();
    void AgruposGrises();
    void Dibujar(const DatosGrafica& d);
    void Comando(ComandoGrafica::Tipo t);
    void FocoA(const std::string& n) { FocoPedido = n; }
    bool EsGris(int boton) const;
    // Greys a count button out, with the hint that says why.
    void Agrisar(int boton, const std::string& pista);
    // The calculation group of an editor opened without bets, greyed out.
    void SinCalculo();
    int FiguraDeHueco(int k) const;
    void PonerCursores(CursorFiltro c);

    MotorFiltros& motor_;
    EntornoFiltros* entorno_;
    bool primeraPasoFiltro_ = false; // the current pass has reported once
    std::chrono::steady_clock::time_point ultimoAvance_{};
    bool empaquetadoSignos_ = false, empaquetadoCant_ = false;
};

// "BtNFD" + two digits, "C" + two digits, ...
std::string NombreDd(const char* prefijo, int dd);

// The hint of a cell or count button whose value the options exclude: "Las
// Quinielas con <n> <que> han sido Deseleccionadas".
std::string Deseleccionadas(int n, const char* que);
// The hint of a count the options exclude for the three signs.
std::string DeseleccionadasSignos(int n);
