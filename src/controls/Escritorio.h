#pragma once
// The one way the program opens pages, mail and files through the desktop.
//
// Only what is safe to hand to the desktop is opened: an http or https address
// as the service's links are accepted (platform/Ajustes.h, EnlaceServicio), a
// mailto: of one address with no header fields, a file inside the program's
// folders (the player's or what ships), or a file the program has just
// written and marked with PermitirArchivo. Anything else is refused without
// opening anything.
#include <functional>
#include <string>

namespace brovena {

// The address the desktop would be given for destino, or "" when it is none of
// the above. Files come back as file:// addresses of their canonical path.
std::string EnlaceSeguro(const std::string& destino);

// Marks a file the program has just written as one the desktop may open. The
// mark holds for that path, as long as it is a plain file.
void PermitirArchivo(const std::string& ruta);

// Opens destino through the desktop when EnlaceSeguro accepts it; false when it
// is refused or the desktop fails.
bool AbrirEnEscritorio(const std::string& destino);

// Why the desktop did not open something.
enum class SinAbrir {
    Rechazado,   // EnlaceSeguro refused it
    SinPrograma, // the desktop has no program to take it (no opener, or the
                 // opener found none)
    Fallo,       // the desktop's opener ended in another failure
};

// The same, and sin_abrir is told why when the desktop cannot open it: at once
// (false returned) when it is refused or no opener starts, or later, on the
// window thread, when the desktop's opener (xdg-open, xdg-email) ends in
// failure within its first seconds (its exit 3: no browser, mail or text
// program to take it).
bool AbrirOExplicar(const std::string& destino, std::function<void(SinAbrir)> sin_abrir);
// AbrirOExplicar, told only that it did not open.
bool AbrirOAvisar(const std::string& destino, std::function<void()> sin_abrir);

// Whether the desktop names a program of its own to open files of the MIME
// type with (xdg-mime query default; a wait of at most 3 s).
bool HayProgramaPara(const std::string& tipo);

// The desktop itself, given the address EnlaceSeguro made. Tests put their own
// to record what would open (false: it has no program to take it); an empty
// one restores the real desktop.
using Escritorio = std::function<bool(const std::string& direccion)>;
void PonerEscritorio(Escritorio escritorio);

// The desktop's answer to HayProgramaPara. Tests put their own; an empty one
// restores the desktop's.
using ProgramasEscritorio = std::function<bool(const std::string& tipo)>;
void PonerProgramasEscritorio(ProgramasEscritorio programas);

} // namespace brovena
