#pragma once
// The calibration of the paper tickets: where the letter "X" of each box is
// drawn, in printer pixels. Kept in Dat/CordePrint.prq (Quiniela, 31 bytes)
// and Dat/CordePrintQG.prq (Quinigol, 17 bytes), little-endian, every value a
// signed 16-bit number but the orientation byte.
//
// Group A tickets are the Quiniela types 1, 2 and 5 and every Quinigol ticket;
// group B the Quiniela types 3 and 4. Each orientation has its own origins.
#include <cstdint>
#include <string>
#include <vector>

namespace brovena {

struct CoordenadasImpresion {
    std::int16_t TamanoLetra = 8; // item of the size list: 0 to 16 points, 17 = 18 points
    std::uint8_t Orientacion = 0; // 0 portrait, 1 landscape
    // Origins [orientation]: group A and group B.
    std::int16_t OrigenXA[2] = {1, 1};
    std::int16_t OrigenYA[2] = {1, 1};
    std::int16_t OrigenXB[2] = {1, 1};
    std::int16_t OrigenYB[2] = {1, 1};
    std::int16_t EspacioColumnas = 1; // added to the letter's width between boxes of a row
    std::int16_t EspacioFilas = 1;    // added to the letter's height between rows
    std::int16_t DesplDirecta = 1;    // before the side columns of a Directa; Quinigol: before each multiple column
    std::int16_t DesplReducida = 1;   // before the side columns of a Reducida or Condicionada and their Pleno boxes
    std::int16_t DesplCondicion = 1;  // before the condition boxes of a Condicionada
    std::int16_t DesplElige8 = 1;     // before the Elige8 box of a Sencilla or Directa

    bool operator==(const CoordenadasImpresion&) const = default;
};

inline constexpr std::size_t kTamanoCalibracion = 31;
inline constexpr std::size_t kTamanoCalibracionQG = 17;

// Point size of a size-list item (17 stands for 18).
int PuntosLetra(int indice);

// The file's bytes (the Quinigol file holds only what its ticket uses).
std::vector<std::uint8_t> CodificarCalibracion(const CoordenadasImpresion& c, bool quiniela);
// The values of a file's bytes over the defaults: a short file gives the
// values it holds whole and the defaults for the rest.
CoordenadasImpresion DecodificarCalibracion(const std::vector<std::uint8_t>& datos, bool quiniela);

// "CordePrint.prq" or "CordePrintQG.prq".
std::string NombreCalibracion(bool quiniela);
// Reads the game's file of Dat/ in the program folder; a file whose name
// differs in letter case counts as missing, and a missing one gives the defaults.
CoordenadasImpresion LeerCalibracion(bool quiniela);
// Writes it through a temporary file; false when it could not be written
// (the old file is then as it was).
bool GuardarCalibracion(const CoordenadasImpresion& c, bool quiniela);

} // namespace brovena
