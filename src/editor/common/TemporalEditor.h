#pragma once
// The files of the temporary folder that a bet editor owns: the service files
// it reads once and deletes (the users' forecasts, the odds, the operator's
// percentages), and the user's forecast document it writes there for the
// upload thread. Both bet editors go through here.
#include <optional>
#include <string>

namespace brovena {

// Reads a service file of the temporary folder (at most 4 MiB) and deletes it:
// once read it belongs to the editor. Nothing when the file is missing; an
// empty text when it is there but cannot be read (it is deleted all the same).
std::optional<std::string> ConsumirArchivoServicio(const std::string& ruta);

// Writes the forecast document (its file bytes) into the temporary folder as
// nombre ("ProXML3.xml", "ProQGXML3.xml") and hands it to the upload thread,
// which nobody waits for. Only when the computer is online and the settings
// name an FTP server: otherwise nothing is written. True when the upload was
// started.
bool EnviarPronostico(const std::string& nombre, const std::string& bytes);

} // namespace brovena
