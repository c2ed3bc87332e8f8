#pragma once
// The season report file Dat/T<ss>/InformeQ.xml as the report viewer shows
// it: the table of its records with their totals, the window's measures for
// the number of records, and how each cell is drawn. Headless; the viewer
// TFINforme paints what this gives.
//
// The file is read by element position (element nodes only): the root's
// first child holds the count NQuin, its children 1 to N the records, each
// with its twelve fields Jornada ... Ganancias in order. Nothing of the DTD is
// used or resolved (read through platform/XmlServicio.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brovena {

inline constexpr int kColumnasInforme = 12;
using FilaInforme = std::array<std::string, kColumnasInforme>;

// The twelve headers: NUMERO, TIPO, APUESTAS, COSTE, ACIERTOS, De 15 ... De 10, GANANCIAS.
const FilaInforme& CabecerasInforme();
// The type name of a Tipo text ("1" Sencilla ... "5" R. Manual); any other text gives "".
std::string NombreTipoInforme(const std::string& tipo);
// Thousands dots into a figure as written, ',' before the decimals and one
// decimal made two: 1234567 -> 1.234.567, 1234,5 -> 1.234,50, 999 stays.
std::string FormatearMiles(const std::string& cifra);

struct TablaInforme {
    // Row 0 the headers, rows 1 to N the records, row N + 1 the totals.
    std::vector<FilaInforme> filas;
    std::int32_t registros = 0; // N, the file's count
    std::int32_t leidos = 0;    // records read whole
    // A record that does not read ends the table here; the notice tells which.
    // A file that does not read at all is told too.
    std::string aviso;
    // Sums of what was read: bets and the six counts, the money in cents.
    std::int64_t apuestas = 0;
    std::array<std::int64_t, 6> categorias{};
    std::int64_t costeCentimos = 0, gananciasCentimos = 0;
};

// Reads the report. A missing file gives an empty report (N = 0: the header
// and the totals row); so does one that cannot be read, does not parse or
// whose count does not read, with a notice that says so.
TablaInforme LeerInforme(const std::string& ruta);
TablaInforme LeerTextoInforme(const std::string& contenido);

// The window's measures for N records.
struct MedidasInforme {
    int anchoVentana = 972; // client width; the grid and the frame are as wide
    int altoRejilla = 430;
    int altoCliente = 482;  // grid + 52 (the outer window, with its border, grid + 77)
    int altoVentana = 507;  // the outer height, border and caption included
    int altoMarco = 494;    // Shape1: grid + 64
    int botonX = 447, botonY = 441;
    bool desplazable = false; // 16 records or more scroll under the header
};
MedidasInforme MedidasDe(std::int32_t registros);
inline constexpr int kAltoFilaInforme = 25, kAltoCabeceraInforme = 38;
extern const std::array<int, kColumnasInforme> kAnchosInforme; // 74, 99, 91, ...

// How a cell is drawn (0xRRGGBB): the header on money green, navy bold; the
// last row (the totals) red bold on the grid's own background; the rest black
// on white. Text centred on one line.
struct DibujoInforme {
    bool relleno = true;
    std::uint32_t fondo = 0xFFFFFF;
    std::uint32_t texto = 0x000000;
    bool negrita = false;
};
DibujoInforme DibujoCeldaInforme(int fila, int filas);

} // namespace brovena
