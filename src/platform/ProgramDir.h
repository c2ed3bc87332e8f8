#pragma once
// The program folder (where Dat/, Rdc/, Img/, Inf/ live) and the mapping of the
// program's own backslash paths onto it.
#include <string>
#include <string_view>

namespace brovena {

// Sets the program folder to the folder of the running executable, unless a
// folder was already set (tests set a temporary one first).
void InicializarDirAplicacion();

// Sets the program folder explicitly.
void PonerDirAplicacion(const std::string& carpeta);

// The program folder, always ending in '/'.
const std::string& DirAplicacion();

// "Dat\T05\Qu0512.prq" -> "<program folder>/Dat/T05/Qu0512.prq". Absolute paths
// are returned with their separators mapped only.
std::string RutaPrograma(std::string_view relativa);

// Backslashes to slashes.
std::string RutaLocal(std::string_view ruta);

// A number in at least two digits: 5 -> "05", 12 -> "12", 100 -> "100".
std::string DosDigitos(int n);

} // namespace brovena
