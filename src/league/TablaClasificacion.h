#pragma once
// What the standings window shows, without a screen: the league table of one
// division of one league's season (total, home, away) in 24 rows of 23 cells,
// the zone colours, the division caption and its switch, the sizes of the
// window, and whether the matchday window can be opened.
//
// The season object is this core's own: it is loaded by the constructor and
// released by Cerrar(). A missing or unreadable season file gives an empty
// table (no rows, no switch, no matchdays).
#include "model/Clasetemporada.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace brovena {

class TTablaClasificacion {
public:
    static constexpr int kFilas = 24;
    static constexpr int kCeldas = 23;
    static constexpr int kLeftVentana = 191;

    // Colours as 0xRRGGBB.
    static constexpr std::uint32_t kBlanco = 0xFFFFFF;
    static constexpr std::uint32_t kZona1 = 0xDEF6D2; // pale green (222, 246, 210)
    static constexpr std::uint32_t kZona2 = 0xFFFF99; // pale yellow (255, 255, 153)
    static constexpr std::uint32_t kZona3 = 0x78BC71; // green (120, 188, 113)
    static constexpr std::uint32_t kZona4 = 0x7D74FB; // blue-violet (125, 116, 251)

    // The cells of a row, left to right: the object name is the prefix and the
    // row number 1..24.
    enum Celda {
        Pos, EEquip,
        PJT, PGT, PET, PPT, GFT, GCT, PTT,
        PJC, PGC, PEC, PPC, GFC, GCC, PTC,
        PJF, PGF, PEF, PPF, GFF, GCF, PTF,
    };
    struct Columna {
        const char* prefijo;
        int left;
        int ancho;
        bool negrita;
    };
    static const std::array<Columna, kCeldas> kColumnas;

    struct EstadoCelda {
        std::string texto;
        bool visible = false;
        std::uint32_t color = kBlanco;
    };
    using Fila = std::array<EstadoCelda, kCeldas>;

    // Loads the season of the league (1..5) and sets the caption of the
    // division (1 or 2; any other value is taken as 1). top is the caller's
    // vertical position; the window stands 40 pixels above it.
    TTablaClasificacion(std::uint16_t temporada, std::uint16_t liga, int division, int top);
    ~TTablaClasificacion();

    // Fills the table of the division shown: counters, points, zones, sizes.
    void MostrarClasificacion();
    // Shows rows 1..team count and colours each by its zone (white outside).
    void MostrarZonas();
    // The switch to the league's other division and its fill; false, and
    // nothing changed, when the league has no second division.
    bool EDivisionClick();
    // Releases the season object; the table stays as it was shown.
    void Cerrar();

    // Blanks before a number text: two before a single character, one before
    // anything longer.
    static std::string RellenarNumero(const std::string& numero);
    // Caption of a division of a league; empty for a league outside 1..5.
    static std::string NombreDivision(std::uint16_t liga, std::uint16_t division);
    // Left of the caption, at opening or after a switch.
    static int LeftDivision(std::uint16_t liga, std::uint16_t division, bool cambio);
    static int AltoVentana(int equipos) { return equipos * 16 + 109; }

    const TTemporada* Temporada() const { return temporada_.get(); }

    // State of the window.
    std::uint16_t NumTemporada = 0;
    std::uint16_t Liga = 0;
    std::uint16_t Division = 1;
    std::uint16_t NumEquipos = 0;
    std::uint16_t UltimaJornada = 0; // last matchday played of the division shown
    std::array<std::uint16_t, 8> Zonas{}; // Z1..Z4 of division 1, then of division 2
    int Left = kLeftVentana;
    int Top = 0;

    // What the controls show.
    std::string CaptionDivision;       // EDivision
    int LeftCaptionDivision = 0;
    bool ManoDivision = false;         // EDivision acts as the switch
    bool ManoJornadas = false;         // LJor opens the matchday window
    int Alto = AltoVentana(0);         // the window's Height
    int AltoPanel = AltoVentana(0) - 39; // PClasf
    int AltoMarco = AltoVentana(0) - 34; // SClasf
    bool PanelVisible = false;         // PClasf, once the first fill is complete
    std::array<Fila, kFilas> Filas;    // rows 1..24 at index 0..23

private:
    std::unique_ptr<TTemporada> temporada_;
};

} // namespace brovena
