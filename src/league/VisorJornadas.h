#pragma once
// What the matchday window shows, without a screen: the matches of one
// matchday of a division (row number, home team and goals, away team and
// goals, referee), the list of matchdays, the back and forward arrows, and
// where the window and its rows stand.
//
// The season object is this core's own, loaded by the constructor. The
// matchday shown always lies within 1 .. the division's matchday count (0 when
// the division has no matchdays, and then nothing is shown).
#include "model/Clasetemporada.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brovena {

class TVisorJornadas {
public:
    static constexpr int kFilas = 12;
    static constexpr std::uint16_t kSinGoles = 65535;
    static constexpr int kTopPrimeraFila = 27;
    static constexpr int kDesplegados = 8; // items of the dropped-down list
    static const char* const kSinEquipo;   // "_____________"
    static const char* const kSinArbitro;  // "_______________"

    // One match of the matchday shown.
    struct TJ {
        std::string local, visitante, arbitro;
        std::uint16_t golesLocal = kSinGoles, golesVisitante = kSinGoles;
    };
    // Row k (1..12): Label<k>, Equipo<2k-2>, LResult<2k-2>, Equipo<2k-1>,
    // LResult<2k-1>, Arbitro<k-1>.
    struct Fila {
        bool visible = false;
        int top = 0;
        std::string local, visitante; // Equipo captions
        std::string golesLocal, golesVisitante; // LResult captions
        bool golesVisibles = false;
        std::string arbitro;
    };

    // alto, left, top: the standings window's Height, Left and Top.
    // jornada 0 (or below) means 1; beyond the matchday count it is the last.
    TVisorJornadas(std::uint16_t temporada, std::uint16_t liga, std::uint16_t division, int jornada, int alto,
                   int left, int top);
    ~TVisorJornadas();

    // Lays out the rows for the division's match count, fills the list and
    // the arrows, and shows the current matchday.
    void FormShow();
    // Fills the rows from the current matchday.
    void MostrarJornada();
    // The arrows were released after moving their position to posicion: one
    // matchday back or forward.
    void UpJorMouseUp(int posicion);
    // Item indice of the list was chosen.
    void CNListJorSelect(int indice);

    const TTemporada* Temporada() const { return temporada_.get(); }

    int PinnedLeft = 0, PinnedTop = 0;
    std::array<TJ, kFilas> Partidos;
    std::uint16_t JornadaActual = 0;
    std::uint16_t NumJornadas = 0;
    std::uint16_t Division = 1;
    std::uint16_t FilasPartidos = 0;  // teams / 2, at most 12
    std::uint16_t NumEtiquetas = 0;   // twice the match rows

    // What the controls show.
    int Alto = 0;       // the window's Height
    int AltoPanel = 0;  // PJorn
    int AltoMarco = 0;  // Shape1
    int AltoGrupo = 0;  // GJornada
    std::string CaptionGrupo;
    int Paso = 0; // between the rows' Tops
    std::array<Fila, kFilas> Filas;
    std::vector<std::string> Lista; // CNListJor items
    int IndiceLista = -1;
    bool ListaVisible = false;
    int PosicionFlechas = 0;        // UpJor's position
    bool FlechaAtras = false;       // the left half of UpJor shows
    bool FlechaAdelante = false;    // the right half shows
    int AnchoPanelFlechas = 0;      // Panel1, which clips UpJor
    int LeftFlechas = 0;            // UpJor inside Panel1
    bool PanelVisible = false;      // PJorn

private:
    void PonerJornada(int jornada);
    void PonerFlechas();

    std::unique_ptr<TTemporada> temporada_;
};

} // namespace brovena
