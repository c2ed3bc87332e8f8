#pragma once
// TFiltrOpc: one complete configuration of the ten column filters. For each
// filter kind an active flag and one or two tables that say, value by value,
// which values of the kind's statistic a bet column may have (1 allowed,
// 0 excluded). Sets are copied, never shared.
//
// A set made with parte 0 holds every table; parte 1 to 8 is a partial copy
// that holds the flags and the tables of one part only (the other tables are
// absent and must not be read or written). The Seleccionar / DeSeleccionar /
// EsSelec operations check nothing: callers keep the indexes in range.
#include <array>
#include <cstdint>
#include <memory>

// The ten filter kinds; the number indexes the active flags and names the page
// of the filter editor.
enum TipoFiltro : std::uint8_t {
    FiltroNumSignos = 1,      // Cantidad / Signos
    FiltroNumVariantes = 2,   // Cantidad / Variantes
    FiltroLimiteSignos = 3,   // Limites / Signos
    FiltroLimiteVariantes = 4, // Limites / Variantes
    FiltroInterrupciones = 5, // Interrupciones / Cantidad
    FiltroInterrupSucesivas = 6, // Interrupciones / Sucesivas
    FiltroFigurasSignos = 7,  // Figuras / Signos
    FiltroFigurasVariantes = 8, // Figuras / Variantes
    FiltroDibujosSignos = 9,  // Dibujos / Signos
    FiltroDibujosVariantes = 10, // Dibujos / Variantes
};
constexpr int kNumTiposFiltro = 10;
// Codes of the figure tables (CodigoFigura of a series) run 0 to 14,999.
constexpr int kNumCodigosFigura = 15000;
// Size of a saved filter set (.pqf).
constexpr std::size_t kTamanoArchivoFiltros = 63597;

class TFiltrOpc {
public:
    // A full set (parte 0), every value allowed, no kind active.
    TFiltrOpc();
    // A copy of the tables of part `parte` (all for 0) and of the 12 flags.
    TFiltrOpc(const TFiltrOpc* origen, std::uint8_t parte);
    // Deep copy of the same part.
    TFiltrOpc(const TFiltrOpc& otro) : TFiltrOpc(&otro, otro.Parte) {}
    TFiltrOpc& operator=(const TFiltrOpc& otro);
    ~TFiltrOpc() = default;

    // Replaces the 12 flags by the source's and the tables of this set's part
    // by copies of the source's. A table the source lacks is left as it is.
    void Copiar(const TFiltrOpc* origen);
    // Creates every table, every entry 1, the 12 flags 0.
    void Inicializar();

    std::uint8_t ParteSet() const { return Parte; }
    // Whether the table group of this part is held (for partial copies).
    bool TieneNumSignos() const { return bool(NumSignos); }
    bool TieneDibujo() const { return bool(Dibujo); }

    // Flags, k = TipoFiltro 1-10 (entries 0 and 11 exist and are never set).
    void ActivarFiltro(int k) { Activos[k] = 1; }
    void DesActivarFiltro(int k) { Activos[k] = 0; }
    std::uint8_t FiltroActivo(int k) const { return Activos[k]; }
    // Some kind 1-10 is active.
    bool HayFiltroActivo() const;

    // Table access: c count or length 0-14, s sign 0 = 1, 1 = X, 2 = 2.
    void SeleccionarNumSignos(int c, int s) { (*NumSignos)[c][s] = 1; }
    void DeSeleccionarNumSignos(int c, int s) { (*NumSignos)[c][s] = 0; }
    std::uint8_t EsSelecNumSignos(int c, int s) const { return (*NumSignos)[c][s]; }

    void SeleccionarNumVariant(int c) { (*NumVariant)[c] = 1; }
    void DeSeleccionarNumVariant(int c) { (*NumVariant)[c] = 0; }
    std::uint8_t EsSelecNumVariant(int c) const { return (*NumVariant)[c]; }

    void SeleccionarMaxSignoSeg(int c, int s) { (*MaxSignoSeg)[c][s] = 1; }
    void DeSeleccionarMaxSignoSeg(int c, int s) { (*MaxSignoSeg)[c][s] = 0; }
    std::uint8_t EsSelecMaxSignoSeg(int c, int s) const { return (*MaxSignoSeg)[c][s]; }

    void SeleccionarMinSignoSeg(int c, int s) { (*MinSignoSeg)[c][s] = 1; }
    void DeSeleccionarMinSignoSeg(int c, int s) { (*MinSignoSeg)[c][s] = 0; }
    std::uint8_t EsSelecMinSignoSeg(int c, int s) const { return (*MinSignoSeg)[c][s]; }

    void SeleccionarMaxVariantSeg(int c) { (*MaxVariantSeg)[c] = 1; }
    void DeSeleccionarMaxVariantSeg(int c) { (*MaxVariantSeg)[c] = 0; }
    std::uint8_t EsSelecMaxVariantSeg(int c) const { return (*MaxVariantSeg)[c]; }

    void SeleccionarMinVariantSeg(int c) { (*MinVariantSeg)[c] = 1; }
    void DeSeleccionarMinVariantSeg(int c) { (*MinVariantSeg)[c] = 0; }
    std::uint8_t EsSelecMinVariantSeg(int c) const { return (*MinVariantSeg)[c]; }

    // u ones, x X, d twos.
    void SeleccionarDibujo(int u, int x, int d) { (*Dibujo)[u][x][d] = 1; }
    void DeSeleccionarDibujo(int u, int x, int d) { (*Dibujo)[u][x][d] = 0; }
    std::uint8_t EsSelecDibujo(int u, int x, int d) const { return (*Dibujo)[u][x][d]; }

    // t = 0 variants, 1 ones, 2 twos, 3 X; k = CodigoFigura 0-14,999.
    void SeleccionarFigura(int t, int k) { (*Figura)[t][k] = 1; }
    void DeSeleccionarFigura(int t, int k) { (*Figura)[t][k] = 0; }
    std::uint8_t EsSelecFigura(int t, int k) const { return (*Figura)[t][k]; }

    void SeleccionarInterrup(int c) { (*Interrup)[c] = 1; }
    void DeSeleccionarInterrup(int c) { (*Interrup)[c] = 0; }
    std::uint8_t EsSelecInterrup(int c) const { return (*Interrup)[c]; }

    void SeleccionarInterrupSeg(int c) { (*InterrupSeg)[c] = 1; }
    void DeSeleccionarInterrupSeg(int c) { (*InterrupSeg)[c] = 0; }
    std::uint8_t EsSelecInterrupSeg(int c) const { return (*InterrupSeg)[c]; }

    // Reset of kind k from the bet editor's check box: the kind becomes
    // inactive and every value of its statistic is allowed again (value 0 of
    // kinds 4 to 6 and the drawings without ones included, so that a kind shown
    // as "all allowed" filters nothing); kinds 1 and 2 then derive the flags of
    // the kinds coupled to them. Full sets only.
    void RestablecerFiltro(int k);

    // Full sets: same flags of kinds 1-10 and same tables entry by entry.
    bool MismasOpciones(const TFiltrOpc& otro) const;

private:
    using Tabla15x3 = std::array<std::array<std::uint8_t, 3>, 15>;
    using Tabla15 = std::array<std::uint8_t, 15>;
    using Cubo = std::array<std::array<std::array<std::uint8_t, 15>, 15>, 15>;
    using Figuras = std::array<std::array<std::uint8_t, kNumCodigosFigura>, 4>;

    void CopiarTablas(const TFiltrOpc& origen);
    void DerivarAcoplados(int k);

    std::array<std::uint8_t, 12> Activos{};
    std::unique_ptr<Tabla15x3> NumSignos;
    std::unique_ptr<Tabla15> NumVariant;
    std::unique_ptr<Tabla15x3> MaxSignoSeg;
    std::unique_ptr<Tabla15x3> MinSignoSeg;
    std::unique_ptr<Tabla15> MaxVariantSeg;
    std::unique_ptr<Tabla15> MinVariantSeg;
    std::unique_ptr<Tabla15> Interrup;
    std::unique_ptr<Tabla15> InterrupSeg;
    std::unique_ptr<Cubo> Dibujo;
    std::unique_ptr<Figuras> Figura;
    std::uint8_t Parte = 0;
};
