#pragma once
// Files and folders: listings with exact names, whole-file reads with a size
// limit, and writes that go to a temporary name in the same folder and are
// renamed into place, so a failed write never damages the file it replaces.
#include <cstdint>
#include <string>
#include <vector>

namespace brovena {

// Names of the ordinary files (no folders, no hidden files) of a folder whose
// name begins with the prefix (case-insensitive, as the original listing), in
// ascending byte order. A missing folder gives an empty list.
std::vector<std::string> ListarArchivos(const std::string& carpeta, const std::string& prefijo = "");

// Names of the sub-folders of a folder, sorted.
std::vector<std::string> ListarCarpetas(const std::string& carpeta);

// Whether the folder lists an ordinary file named exactly (case-sensitively) nombre.
bool ExisteArchivoExacto(const std::string& carpeta, const std::string& nombre);

bool ExisteArchivo(const std::string& ruta);
bool ExisteCarpeta(const std::string& ruta);
std::int64_t TamanoArchivo(const std::string& ruta); // -1 when missing

// Reads the whole file, at most limite bytes; false when it cannot be opened or
// is larger than the limit.
bool LeerArchivo(const std::string& ruta, std::vector<std::uint8_t>& datos,
                 std::size_t limite = std::size_t(64) << 20);

// Writes the bytes to a temporary file beside ruta, flushes it and renames it
// over ruta. False (and ruta untouched) on any failure.
bool GuardarArchivo(const std::string& ruta, const std::vector<std::uint8_t>& datos);
bool GuardarArchivo(const std::string& ruta, const std::string& datos);

// Writes ruta only when no file of that name exists (a saved bet is never
// replaced): the temporary file is linked into place, failing if it exists.
bool GuardarArchivoNuevo(const std::string& ruta, const std::vector<std::uint8_t>& datos);

// Creates only the last level of the folder; true when it exists afterwards.
bool CrearCarpeta(const std::string& ruta);
// Creates every missing level.
bool CrearCarpetas(const std::string& ruta);

bool BorrarArchivo(const std::string& ruta);
// Renames without replacing an existing target.
bool RenombrarArchivo(const std::string& origen, const std::string& destino);

// Whether a name from outside may be used as one plain path component: not
// empty, not "." or "..", no separators, drive colons or control characters.
bool NombreLocalSeguro(const std::string& nombre);

// The folder of a path, without its trailing '/'.
std::string CarpetaDe(const std::string& ruta);

} // namespace brovena
