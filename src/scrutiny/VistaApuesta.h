#pragma once
// What the hit count needs of a bet, without a screen: the signs of the eight
// grid columns, the Pleno al 15 cells, the bet type with its Elige8 and
// reduction marks, the developed columns of a system, and the bet objects
// whose prize tables count the multiples.
//
// The bet editor fills it from its grid; the season report fills it from the
// saved bet files through the VistaDe builders below.
#include "model/Clasequiniela.h"

#include <array>
#include <cstdint>
#include <string>

class MTApuestas;
class TQuinielaSN;
class TQuinielaMD;
class TQuinielaMR;
class TQuinielaMC;
class TQuinielaRM;

namespace brovena {

// The results of a matchday, entries 1 to 16 (entry 0 unused): 1 to 14 'a' (1),
// 'b' (X), 'c' (2) or 'n' (not known); 15 and 16 the home and away goal class
// of the Pleno al 15 as '0', '1', '2', '3' (M) or 'n'.
using ResultadosJornada = std::array<char, 17>;
// Every entry 'n'.
ResultadosJornada ResultadosDesconocidos();
// Every entry ' ', as the scrutinised copy starts.
ResultadosJornada ResultadosEnBlanco();
bool SignoConocido(char r);     // 'a', 'b' or 'c'
bool ClasePlenoConocida(char r); // '0' to '3'

// Sign bits of a grid cell.
inline constexpr std::uint8_t kSigno1 = 1, kSignoX = 2, kSigno2 = 4;
// The bit of a result letter ('a' -> kSigno1 ...), 0 for any other byte.
std::uint8_t BitResultado(char r);

struct VistaApuesta {
    TipoQuiniela tipo = TipoQuiniela::Sencilla;
    // Cell of grid column c (1-8) and match m (1-14): kSigno1 | kSignoX | kSigno2.
    std::uint8_t signos[9][15] = {};
    // Pleno al 15 cells CPlenoL00-03 and CPlenoF00-03: goal class 0, 1, 2, M selected.
    std::array<bool, 4> plenoLocal{}, plenoVisitante{};
    // Elige8 of a Sencilla or a Directa: the number of Elige8 bets and the marked matches.
    std::int32_t numElige8 = 0;
    std::array<bool, 15> elige8{};
    // Multiple Reducida: the matches in the reduction.
    std::array<bool, 15> enReduccion{};
    // The tickets view of a system is on show (BtBorrar visible): each grid
    // column is one developed bet and is counted on its own.
    bool vistaBoletos = false;
    // PanelSencillas is visible.
    bool panelSencillas = false;
    // Number of bets of the bet object of the type (the ranking's Apt).
    std::int32_t numApuestas = 0;
    // Type 5: the system's own columns, rows 1 to numColumnas (not owned).
    const MTApuestas* columnas = nullptr;
    std::int32_t numColumnas = 0;
    // Types 2 to 4: the bet object whose prize table counts the categories (not owned).
    TQuinielaMD* directa = nullptr;
    TQuinielaMR* reducida = nullptr;
    TQuinielaMC* condicionada = nullptr;

    int NumSignos(int columna, int partido) const;
    bool TieneSigno(int columna, int partido, std::uint8_t bit) const { return (signos[columna][partido] & bit) != 0; }
    // "1X2"-style text of a cell ("" without signs), for tests and messages.
    std::string TextoCelda(int columna, int partido) const;
    // Sets a cell from such a text ("1", "X2", "1X2", "").
    void PonerCelda(int columna, int partido, const std::string& texto);
};

// Views of saved bets, as the bet views of the editor show them.
VistaApuesta VistaDe(const TQuinielaSN& q);
VistaApuesta VistaDe(TQuinielaMD& q);
VistaApuesta VistaDe(TQuinielaMR& q);
VistaApuesta VistaDe(TQuinielaMC& q);
// The system view: column 1 holds the sign table, the columns are the bet's own.
VistaApuesta VistaDe(const TQuinielaRM& q);

// The Pleno al 15 cells of a bet's match row 15 (marks of columns 1 and 5; a
// side with none of its three marks set is M).
void PlenoDeMarcas(const TQuiniela& q, VistaApuesta& v);

} // namespace brovena
