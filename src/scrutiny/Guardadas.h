#pragma once
// The saved bets of a matchday as the editor's views and cover mode handle
// them outside the count: deleting the one on show, and writing a set of
// columns as the text file ApTemp.txt.
#include "platform/Archivos.h"
#include "scrutiny/Escrutinio.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <array>
#include <string>

class MTApuestas;

namespace brovena {


// Deletes the saved quiniela on show (its type and the type's current file
// number in quinielas), renumbering the following files of its letter, and
// lowers the counters as the navigation expects. mostrada: the identity of
// the file of the bet on show as it was read; a file under its number that is
// another one now (another copy of the program deleted or renumbered the
// bets) is not deleted. A failure is reported and leaves the files and the
// counters as they were.
TrasBorrado EliminarQuiniela(ContadorQuinielas& quinielas, TipoQuiniela tipo, int temporada, int jornada,
                             const HuellaArchivo& mostrada = {});

// The text of rows 1 to n of the set (n clipped to its rows): per row the 14
// signs "1", "X", "2" and, when both Pleno al 15 sides have a cell, their
// classes "0", "1", "2", "M" (the highest cell of a side), lines separated by
// CR LF and nothing after the last. A byte that is no sign is written blank.
std::string TextoExportacion(const MTApuestas& apuestas, int n, const std::array<bool, 4>& pleno_local,
                             const std::array<bool, 4>& pleno_visitante);

// The export file, ApTemp.txt in the player's folder.
std::string RutaExportacion();
// Tells the user that the export file could not be written (both editors).
void AvisarExportacionFallida();
// Writes that text there (replacing the last export). False after telling
// the user when it could not be written.
bool ExportarApuestas(const MTApuestas& apuestas, int n, const std::array<bool, 4>& pleno_local,
                      const std::array<bool, 4>& pleno_visitante);

} // namespace brovena
