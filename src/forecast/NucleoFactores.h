#pragma once
// The factor weights editor without its window: the general record of a game
// or the record of one match of the newest matchday, edited with six weight
// bars (summing to 100), the other-competitions bar and the options of the
// factors Campo, Racha, Historial and Arbitros; saved, or the weights
// disabled. What the editor sets on each control is kept here as plain
// fields; the window TFFactores (Factores.h) shows them and forwards the
// user's actions to the operations, which keep their handlers' names.
#include "forecast/PesoFactores.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brovena {

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kFactoresVerdeAzulado = 0x008080; // teal
inline constexpr std::uint32_t kFactoresPlata = 0xC0C0C0;
inline constexpr std::uint32_t kFactoresNegro = 0x000000;

struct MandoFactores {
    bool visible = true;
    bool habilitado = true;
    int left = 0, top = 0;
    std::uint32_t color = kFactoresNegro; // font colour
};

// An option list (a combo box with an edit): its items, the item chosen last,
// and the text its edit shows (which typing may change).
struct ListaFactores : MandoFactores {
    std::vector<std::string> items;
    int indice = -1;
    std::string texto;
    int filas = 8; // items dropped down
};

struct RadioFactores : MandoFactores {
    bool marcado = false;
};

class NucleoFactores {
public:
    // The weight bars, in the order of the record's fields.
    enum Barra { kClasificacion = 0, kCampo, kRacha, kHistorial, kArbitros, kObjetivos, kOtrasCompeticiones };
    static constexpr int kBarras = 7;
    // Control names of the bars and of their groups.
    static const char* NombreBarra(int barra);
    static const char* NombreGrupo(int barra);
    static const char* TituloGrupo(int barra);
    // The option lists, by the key rule's name.
    enum Lista { kCNTemp = 0, kCNEc, kCNEnfr, kCArG, kCArP };
    static constexpr int kListas = 5;
    static const char* NombreLista(int lista);
    // The option panel on show.
    enum Rango { kSinRango = 0, kRangoCampo, kRangoRacha, kRangoHistorial, kRangoArbitros };

    static constexpr const char* kRecordatorio =
        "Recuerda que la suma del Peso Porcetual de todos los Factores, sin contar Factor Otras Competiciones tiene que ser 100%";
    static constexpr const char* kAvisoInhabilitar =
        "INHABILITAR Peso Porcetual Factores, hara que NO se generen PRONOSTICOS AUTOMATICOS BROVENA";

    // season, matchday (0 = none), game (non-zero Quiniela), the caller's Left
    // and Top. Prepares the editor (Inicializar).
    NucleoFactores(std::uint8_t temporada, std::uint16_t jornada, std::uint8_t juego, std::int16_t left,
                   std::int16_t top);

    // --- What the window answers -------------------------------------------
    std::function<void()> Pitido;
    std::function<void(const std::string&)> Informar;  // information box, OK
    std::function<bool(const std::string&)> Confirmar; // warning box, OK (true) or No
    std::function<void(const std::string&)> Error;     // stop icon
    std::function<void()> PlegarListas;                // close any dropped-down list
    std::function<void()> QuitarFiltro;                // the application's click filter
    std::function<void()> Reloj;                       // hourglass on
    std::function<void()> RelojFuera;                  // hourglass off

    // --- Operations and handlers -----------------------------------------------
    void Inicializar();
    void CargarPesos();
    void FormActivate();
    void CEncuentrosChange(int indice);
    // A weight bar (0 to 5) moved to the position.
    void BarClasChange(int barra, int posicion);
    void BarOCompChange(int posicion);
    void RTCampClick();
    void RNTCampClick();
    void REnfrenTClick();
    void RDuelosClick();
    // An item chosen in an option list.
    void ElegirEnLista(int lista, int indice);
    // A key typed into an option list whose edit shows its text with the caret
    // at `caret` and `seleccion` characters selected from `inicio`. True when
    // the key goes on to the list as typed (Backspace); the list's text is
    // then the window's to report through TextoEscrito.
    bool TeclaLista(int lista, char tecla, int caret, int inicio, int seleccion);
    // The list's edit now shows this text (typed through to it).
    void TextoEscrito(int lista, const std::string& texto);
    void BtAplicarClick();
    void BtAplicarKeyPress(char tecla);
    void BtSalirClick();
    void BtSalirKeyPress(char tecla);
    void iaClick();

    // The record the controls show, or the text of the first list whose text
    // holds no number.
    bool RegistroDeMandos(PesoFactores& pesos, std::string& sinNumero) const;
    // The highest position a weight bar may take now.
    int MaximoBarra(int barra) const;

    // --- State -------------------------------------------------------------------
    std::uint8_t Temporada;
    std::uint16_t Jornada;
    std::uint8_t Juego;
    std::int16_t Left, Top; // where the editor stands (caller's Left - 190, Top + 12)
    std::uint16_t EntradaActiva = 0;
    PesoFactores Pesos{};
    int SumaPesos = 0;
    std::uint16_t NumTemporadasCampo = 1;
    std::string UltimaBarra;
    // Closed, with the modal result 1 (OK).
    bool Cerrado = false;
    int ResultadoModal = 0;

    // --- Controls ----------------------------------------------------------------
    ListaFactores CEncuentros;
    std::array<int, kBarras> Posicion{};
    std::array<std::uint32_t, kBarras> ColorGrupo{};
    std::array<ListaFactores, kListas> Listas;
    RadioFactores RTCamp, RNTCamp, REnfrenT, RDuelos;
    // The labels beside the options: "Temporada Actual", "Ultimas", "Temporadas",
    // "Encuentros Anteriores", "Todos", "Ultimos", "Duelos", "Totales : ", "%",
    // "Particular : ", "%".
    MandoFactores LTempActual, LUltimas, LTemporadas, LEncAnteriores, LTodos, LUltimos, LDuelos, LTotales,
        LPorcentG, LParticular, LPorcentP;
    // The option panel PRango, its header PNomR ("RANGO" and the factor) and
    // its help memo MRang.
    bool PRangoVisible = false;
    int PRangoAlto = 160;
    Rango RangoMostrado = kSinRango;
    bool PNomRVisible = false;
    std::string NombreRango;
    std::vector<std::string> MRang;
    int MRangAlto = 82;
    // The indicator PPorcnt with the bar's position LReal and the sum LTotal.
    bool PPorcntVisible = false;
    int PPorcntLeft = 0, PPorcntTop = 0;
    std::string LRealTexto = "00", LTotalTexto = "00";
    int LRealLeft = 4, LTotalLeft = 26;
    bool AplicarHabilitado = false;
    bool InhabilitarHabilitado = true;

    ListaFactores& Lista(int lista) { return Listas[std::size_t(lista)]; }
    const ListaFactores& Lista(int lista) const { return Listas[std::size_t(lista)]; }

private:
    JuegoPesos JuegoDe() const { return Juego ? JuegoPesos::Quiniela : JuegoPesos::QuiniGol; }
    void Comprobar(); // "Aplicar" enabled when the sum is 100
    void PonerBarra(int barra, int posicion);
    void OcultarRangos();
    void MostrarRango(Rango r);
    void MostrarRangoCampo();
    void MostrarRangoRacha();
    void MostrarRangoHistorial();
    void MostrarRangoArbitros();
    void OcultarPanel();
    void CambioLista(int lista);
    // A radio pair of Campo (seasons) or Historial (duels): ultimas chooses the
    // second radio and the number in its list.
    void ElegirOpcion(bool ultimas, RadioFactores& todas, RadioFactores& unas, int lista, MandoFactores& etiquetaTodas,
                      MandoFactores& etiquetaUnas, MandoFactores& etiquetaFin, std::uint8_t& campo);
    void OpcionesDelRegistro(bool campo);
    void PonerLista(int lista, int numero);
    void Indicador(int barra, int posicion);
};

// The number an option list's text holds (its whole text, a decimal number of
// at most three digits); -1 when it holds none.
int NumeroLista(const std::string& texto);

} // namespace brovena
