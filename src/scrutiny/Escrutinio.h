#pragma once
// The scrutiny of a matchday's saved bet in the Quiniela bet editor, without a
// screen: the sixteen result boxes and labels, the hit count of the bet on
// show with its labels, the hit-count grid StringPrem, the "Calcular" count by
// categories, the official results download, the winnings command and the
// ranking submission.
//
// The editor owns one EscrutinioQuiniela per scrutiny, gives it the bet on
// show through its LadoEscrutinio, routes the events of EResult1-16, LR1-16,
// BtGuardar ("Calcular"), BtPremios, BtOnLine ("On Line") and BtEliminar (no
// caption) to the operations below, and mirrors Mandos onto its controls
// after each call. Messages go through the platform notifier.
#include "scrutiny/ContadorQuinielas.h"
#include "scrutiny/Aciertos.h"
#include "scrutiny/VistaApuesta.h"
#include "platform/Servicio.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace brovena {

struct PremiosJornada;

// What the scrutiny needs of the editor around it. Every operation has a
// harmless default, so a test side overrides only what it watches.
class LadoEscrutinio {
public:
    virtual ~LadoEscrutinio() = default;
    // The bet on show, as the grid holds it now (by default the one set here).
    virtual const VistaApuesta& Vista() { return vista; }
    // EResult<caja> takes the focus. Called while the entry is in course, so
    // the exit event of the box it leaves does nothing.
    virtual void PonerFoco(int caja) {}
    // A long step starts (hourglass cursor, Libre = 0) or ends (default cursor, Libre = 1).
    virtual void Ocupado(bool ocupado) {}
    // The editor's click filter goes (the ranking's connection failed).
    virtual void QuitarFiltroRaton() {}
    // The system count moved its progress bar (Mandos.PBTemp); false stops it.
    virtual bool Avance() { return true; }
    // The winnings overlay of the matchday with the bet's six category counts
    // (the editor: Trabajos().Ganancias with TablaGanancias(aciertos), its Left and Top).
    virtual void MostrarGanancias(const Categorias& aciertos, int temporada, int jornada) {}
    // The sign-up dialog with an empty name, shown modally; it may set NUsuario
    // (the editor: Trabajos().AltaUsuario at its Left + 196 and Top).
    virtual void AltaUsuario() {}
    // The desktop opener (controls/Escritorio.h): a page of the service,
    // already checked to be http or https, and the text file just written
    // (the editor's AbrirArchivo, which says where it lies).
    virtual bool AbrirPagina(const std::string& url, bool minimizada) { return false; }
    virtual bool AbrirArchivo(const std::string& ruta) { return false; }

    VistaApuesta vista;
};

// What the scrutiny sets on the editor's controls, by control name.
struct MandosEscrutinio {
    struct Caja {
        bool visible = false;
        std::string texto;
    };
    struct Etiqueta {
        bool visible = false;
        std::string texto;
        int izquierda = 0;
    };
    std::array<Caja, 17> EResult{};  // 1 to 16
    std::array<Etiqueta, 17> LR{};   // 1 to 16; "1", "X", "2" or "0", "1", "2", "M"
    Etiqueta LECostAcrt;            // hits of grid column 1
    std::array<Etiqueta, 9> LEAcrT{}; // columns 2 to 8
    bool Label17Rojo = false;       // Label17's font turned red
    std::array<std::uint32_t, 9> Shape{}; // frames of columns 1 to 8: kAguamarina above 9 hits, else kBlanco
    Etiqueta LAptEleg8;
    std::array<std::string, 6> StringPrem{}; // row 1: counts of the categories 15 to 10
    bool StringPremVisible = false;
    bool StringPremHabilitado = false;
    bool BtPremios = false;
    bool BtEliminar = false;
    std::string BtEliminarHint = "Enviar a Ranking";
    bool BtImpresion = false;
    bool BtGuardar = false;
    bool BtOnLine = true;
    struct Barra {
        bool visible = false;
        int top = 0;
        std::int64_t posicion = 0;
        std::int64_t maximo = 0;
        std::uint32_t color = 0;
    } PBTemp;
    int Foco = 0; // the result box that has the focus (0: none of them)
};

// The hit-count table the winnings overlay takes: entry 6k holds category k.
inline std::array<std::uint32_t, 36> TablaGanancias(const Categorias& aciertos)
{
    std::array<std::uint32_t, 36> t{};
    for (std::size_t k = 0; k < 6; ++k)
        t[6 * k] = aciertos[k];
    return t;
}

inline constexpr const char* kHintRanking = "Enviar a Ranking";
inline constexpr const char* kHintYaContabilizados = "Aciertos ya contabilizados";
inline constexpr std::uint32_t kColorBarra = 0x5CB85C; // red 92, green 184, blue 92


class EscrutinioQuiniela {
public:
    EscrutinioQuiniela(LadoEscrutinio& lado, int temporada, int jornada);

    // The results as the matchday loading found them: they become the loaded
    // and the current results; the scrutinised copy is blank.
    void PonerResultadosCargados(const ResultadosJornada& r);

    // --- Results on the form and their entry ----------------------------------
    void MostrarResultados();
    // Key press in EResult<caja> (the character, Tab 9, Enter 13, Backspace 8).
    // The box's text follows in Mandos; keys outside the accepted sets are swallowed.
    void TeclaCaja(int caja, char tecla);
    // Key down in EResult1-14 and 16 (virtual key): true when it is swallowed
    // (the arrows); Delete and Backspace empty the box.
    bool TeclaAbajoCaja(int caja, int tecla_virtual);
    // EResult<caja> loses the focus.
    void SalirCaja(int caja);
    // A mouse button goes up on LR<etiqueta>.
    void SoltarEtiqueta(int etiqueta);

    // --- Counting --------------------------------------------------------------
    void ContarAciertos();
    // The "Calcular" command (BtGuardar in scrutiny mode, or the call with no button).
    void Calcular();
    bool EscrutarCategorias();
    void LimpiarAciertos();
    void MostrarAciertos(const Categorias& aciertos);
    // BtEliminar from the ranking marker.
    void PruebaMarcador();

    // --- The service ------------------------------------------------------------
    // BtOnLine captioned "On Line": the official results.
    void DescargarResultados();
    // BtPremios: the winnings.
    void Ganancias();
    // BtEliminar without caption: the hits to the ranking.
    void EnviarRanking(const ContadorQuinielas& quinielas);

    // The prize document of the matchday, fetched when it is missing or does
    // not read. With avisos the failures are told (and DPUrl is opened before
    // a download); without them they are silent.
    std::optional<PremiosJornada> AsegurarPremios(bool avisos);

    // The bet's winnings by its category counts and the prize document.
    static double ImporteGanancias(const Categorias& aciertos, const PremiosJornada& premios);
    // The amount of the ranking request from its "1.234,56" text: thousands
    // dots out, the decimal comma a point, or a point in front when it has none.
    static std::string TextoImporteRanking(const std::string& texto);

    // --- State (the editor's fields of the scrutiny) ----------------------------
    int Temporada = 0;
    int Jornada = 0;
    ResultadosJornada Resultados = ResultadosDesconocidos();
    ResultadosJornada ResultadosCargados = ResultadosDesconocidos();
    ResultadosJornada ResultadosEscrutados = ResultadosEnBlanco();
    int NumEncuentrosConSigno = 0;
    bool PlenoLAnotado = false, PlenoFAnotado = false, PlenoCompleto = false;
    bool EntradaEnCurso = false;
    bool ResultadosMostrados = false;
    bool ResultadosDescargados = false;
    bool AciertosMostrados = false;
    // The last count of the grid (AciertosColumna, MaxAciertos, the misses, PlenoAcertado ...).
    CuentaAciertos Cuenta;
    // The bet's hits, as the last count of the grid gives them.
    std::int32_t MaxAciertos = 0;
    Categorias Aciertos{};
    MandosEscrutinio Mandos;

private:
    // The busy state of a long step; nested steps keep it until the outermost ends.
    class Ocupacion {
    public:
        explicit Ocupacion(EscrutinioQuiniela& e);
        ~Ocupacion() { Terminar(); }
        void Terminar();

    private:
        EscrutinioQuiniela& e_;
        bool activa_ = true;
    };

    const VistaApuesta& Vista() { return lado_.Vista(); }
    TipoQuiniela Tipo() { return Vista().tipo; }
    void Completar();
    void TrasEntrada();
    void TrasPleno();
    bool GuardarSigno(int caja, const std::string& texto);
    void GuardarPleno(int caja, const std::string& texto);
    void MoverFoco(int desde);
    void RecontarResultados();
    void MostrarEtiquetaResultado(int i);
    // Reads the FTP settings and the link of the key when it opens; the last
    // ones stay when it does not.
    std::string LeerAjustes(const char* enlace);
    // One connection that fetches the official base over the local one; the
    // matchday's results from it, no value when the server has none or when
    // the connection failed or the base did not read (fallo).
    std::optional<ResultadosJornada> BaseOficial(bool& fallo);

    // A connection failure of the ranking: the busy state ends, the click
    // filter goes and the message is shown.
    void ErrorConexionRanking(Ocupacion& ocupacion);

    LadoEscrutinio& lado_;
    ConfiguracionFtp ajustes_;
    int ocupado_ = 0;
    bool detenido_ = false;
};

} // namespace brovena
