#pragma once
// The reduction library under Rdc/: per level (al 13, al 12, al 11) a folder
// with the library index ApstR<L>.prq (225 int32 column counts, [d][t] at
// 4 (15 d + t)), the library systems Reduc<L>D<d>T<t>.prq, the user systems
// RedUser<L>D<d>T<t>.prq and the user index ApstusR<L>.prq (coverage
// percentages). A system file holds N columns of d + t letters: bytes 1 to d
// the doubles ('a' the first of the two chosen signs in the order 1, X, 2, 'b'
// the second), then the triples ('a' 1, 'b' X, 'c' 2).
//
// Every function takes the program's folders (platform/ProgramDir.h; one
// folder stands for both); the default is the running program's. The library
// ships and is read in place: a library system of the player's folder (one
// the reduction search completed, or the service's update brought) is read
// instead of the shipped one of its (d, t), with the player's own index entry
// for it. The user systems and their index are the player's alone.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generation/Avance.h"
#include "generation/Signos.h"
#include "platform/ProgramDir.h"

namespace brovena {

using IndiceReducciones = std::array<std::int32_t, 225>;

// 14 - level: 1, 2 or 3.
inline int RadioNivel(int nivel) { return 14 - nivel; }

// "Rdc/AlXIII/", "Rdc/AlXII/", "Rdc/AlXI/" (empty for another level).
std::string CarpetaNivel(int nivel);
std::string NombreReduccion(int nivel, int dobles, int triples);        // Reduc13D2T10.prq
std::string NombreReduccionUsuario(int nivel, int dobles, int triples); // RedUser13D2T10.prq
std::string NombreIndice(int nivel);                                    // ApstR13.prq
std::string NombreIndiceUsuario(int nivel);                             // ApstusR13.prq

// Reads a whole index; false when it is missing or shorter than 900 bytes (the
// entries it does not hold are then 0).
bool LeerIndice(const std::string& ruta, IndiceReducciones& indice);
// Entry [d][t] of an index; -1 when the file is missing or does not reach it.
std::int32_t LeerEntradaIndice(const std::string& ruta, int dobles, int triples);
// Encodes an index (900 bytes).
std::vector<std::uint8_t> BytesIndice(const IndiceReducciones& indice);

// What the library offers for (d, t): the library flag of each level, and the
// user flag only where no library system exists. Indexes 0, 1, 2 = al 13, 12, 11.
struct ReduccionesExistentes {
    bool libreria[3] = {};
    bool usuario[3] = {};
};
// Whether a library system of the level exists for (d, t) in either folder.
bool ExisteReduccionLibreria(int nivel, int dobles, int triples, const CarpetasPrograma& dir = CarpetasActuales());
ReduccionesExistentes BuscarReducciones(int dobles, int triples, const CarpetasPrograma& dir = CarpetasActuales());
inline int PosNivel(int nivel) { return 13 - nivel; }

// The level a refresh of the reductions ticks (13, 12, 11), or 0 for the
// direct development: none available, or the user dropped the level once
// chosen (primera_elegida set and nothing chosen). The chosen level stays
// while it is available, else the highest available one is taken. Indexes
// 0, 1, 2 = al 13, 12, 11; disponible = a library or a user system.
int ElegirNivelReduccion(const bool (&disponible)[3], const bool (&elegida)[3], bool primera_elegida);

// The column count of the library system (entry [d][t] of ApstR<L>); 0 when the
// index is missing, short, or holds no usable count, so that no set is ever
// sized from an undefined value.
int LeerColumnasReduccion(int nivel, int dobles, int triples, const CarpetasPrograma& dir = CarpetasActuales());

struct ReduccionUsuario {
    int columnas = 0;  // file size / (d + t); 0 when missing
    int cobertura = 0; // entry of ApstusR<L>; 0 when missing
};
ReduccionUsuario LeerReduccionUsuario(int nivel, int dobles, int triples, const CarpetasPrograma& dir = CarpetasActuales());

// Develops a reduced system onto the signs: each column of the file becomes a
// row (doubles mapped onto the chosen signs, triples as they stand, singles
// their own sign). The set holds at most capacidad columns: a file of more
// columns is read only that far. A missing file, one shorter than capacidad
// columns, a size that is not a whole number of columns, or a letter out of
// range gives the empty set (row 0 only, no bets).
ResultadoGeneracion ExpandirReduccion(const SignosCalculo& signos, const std::vector<std::uint8_t>& sistema,
                                      int capacidad, const Avance& avance = {});
// The same from the library (libreria true) or the user file of the level.
ResultadoGeneracion GenerarReduccion(const SignosCalculo& signos, int nivel, bool libreria, int capacidad,
                                     const Avance& avance = {}, const CarpetasPrograma& dir = CarpetasActuales());

// Saving the result of the reduction search (rows 1 to objetivo of columnas, in
// canonical letters: the doubles in matches 1 to d, the triples in d+1 to d+t).
// A complete result (100 %) whose covered count equals the library index's
// count for (d, t) becomes the library system, and the index entry is written
// with it (the file and its index never disagree); any other goes to the user
// file and its coverage to the user index. A user
// system that is better (higher coverage, or the same coverage with no more
// columns) is replaced only when the user says so. A failed write is reported.
enum class ResultadoGuardado { Libreria, Usuario, NoReemplazada, Error };
ResultadoGuardado GuardarReduccionEncontrada(int nivel, int dobles, int triples, const MTApuestas& columnas,
                                             int objetivo, double pct_mejor, int num_cubiertas,
                                             const CarpetasPrograma& dir = CarpetasActuales());

// Maps the canonical columns of a search (rows 1 to objetivo) onto the real
// matches of the signs, in place: the column of canonical row r >= 2 goes to row
// r - 1 and that of row 1 to row objetivo.
void MapearColumnasCanonicas(MTApuestas& columnas, int objetivo, const SignosCalculo& signos);

} // namespace brovena
