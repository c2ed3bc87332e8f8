#pragma once
// Saved filter sets (Dat/Filtros/<name>.pqf) and bet text files.
//
// A .pqf file holds one complete TFiltrOpc in exactly 63,597 one-byte fields
// (1 allowed or active, 0 excluded or inactive; the reader takes any non-zero
// byte as 1): the 12 active flags, then one block of 239 bytes per count
// c = 0 to 14 (NumSignos[c][1 X 2], NumVariant[c], MaxSignoSeg[c][1 X 2],
// MaxVariantSeg[c], MinSignoSeg[c][1 X 2], MinVariantSeg[c], Interrup[c],
// InterrupSeg[c], Dibujo[c][x][y] at 14 + 15x + y), then the four Figura
// tables of 15,000 codes (0 variants, 1 ones, 2 twos, 3 X).
//
// A bet text file holds one bet per line, lines ended by CR LF, LF or CR: 14
// signs '1', 'X' or 'x', '2', optionally followed by the Pleno al 15 goals of
// the home and the away side ('0', '1', '2'; '3' to '9', 'm' or 'M' for M).
#include "filters/Claseopcfiltr.h"
#include "model/Claseapuestas.h"

#include <cstdint>
#include <string>
#include <vector>

// Messages of the file dialog.
extern const char* const kMsgErrorLeerArchivo;      // "Se ha producido un error al leer el archivo"
extern const char* const kMsgSignosIncorrectos;     // line of wrong length
extern const char* const kMsgSignoIncorrecto;       // wrong sign character
extern const char* const kMsgArchivoFiltrosInvalido; // a .pqf of the wrong size
extern const char* const kMsgErrorGuardarFiltros;   // a save that failed
extern const char* const kMsgErrorGuardarApuestas;

// The default folder of the filter sets, Dat/Filtros under the program folder.
std::string CarpetaFiltros();
// A filter-set name: 1 to 10 ASCII letters or digits.
bool NombreFiltrosValido(const std::string& nombre);
// Whether a key typed into the name box is kept: digits, ASCII letters and
// Backspace (8). Enter is handled by the dialog itself.
bool TeclaNombreFiltros(char tecla);

// The 63,597 bytes of a full set, in file order.
std::vector<std::uint8_t> ImagenFiltros(const TFiltrOpc& opciones);
// Overwrites every flag and value of a full set from a file image; false (and
// the set untouched) when the image is not exactly 63,597 bytes.
bool LeerImagenFiltros(const std::vector<std::uint8_t>& datos, TFiltrOpc& opciones);

// Save under <carpeta>/<nombre>.pqf, replacing a file of that name. An invalid
// name or a failed write is reported with a message and gives false.
bool GuardarFiltros(const std::string& carpeta, const std::string& nombre, const TFiltrOpc& opciones);
// Load a .pqf file into the caller's set. A missing or unreadable file, or one
// of the wrong size, is reported and leaves the set as it was.
bool CargarFiltros(const std::string& ruta, TFiltrOpc& opciones);

// Import of bets. cuenta is the number of lines of the file; row n of the
// matrix holds line n, row 0 the Pleno al 15 of the first lines that give each
// side; signos[m][1..3] (m = 1-14, the caller clears it) marks the signs that
// occur in match m. false after a message on a file that cannot be read or a
// line that is not a bet; the matrix (rows up to the line refused) and the
// table are then left as far as filled. The set keeps one Pleno al 15 for
// all its bets: when lines give a side other classes, the player is told
// which is kept (AvisoPlenosDistintos).
bool LeerApuestasTexto(const std::string& ruta, MTApuestas& apuestas, std::uint8_t (*signos)[4], int& cuenta);
// The same from text already in memory.
bool LeerApuestasDeTexto(const std::string& texto, MTApuestas& apuestas, std::uint8_t (*signos)[4], int& cuenta);
// The notice of a file whose lines give the Pleno al 15 other classes: the
// class kept per side (0 to 3 for 0, 1, 2, M; -1 none) and its line.
std::string AvisoPlenosDistintos(int local, int lineaLocal, int foraneo, int lineaForaneo);

// Writes rows 1 to n as bet lines ended by CR LF; with the Pleno al 15 marked
// in row 0 (one class per side), each line carries the two goal characters.
bool GuardarApuestasTexto(const std::string& ruta, const MTApuestas& apuestas, int n);
std::string TextoApuestas(const MTApuestas& apuestas, int n);
