#pragma once
// The program's two folders and the mapping of its own backslash paths
// ("Dat\T05\Qu0512.prq") onto them.
//
// What ships is read from the installed folder and never written: the
// pictures, sounds and manual (Img/, Inf/), the generated tables of Dat/
// (ApuestasMD.prq, ...), the reduction library (Rdc/, see
// generation/Reducciones.h) and the demo seasons as a first seed. It is
// <prefix>/share/brovena for an installed program, or the build's Brovena/
// folder, beside the executable, for one run from the build tree.
//
// What the program writes for the player lives in the player's folder:
// $XDG_DATA_HOME/Brovena (~/.local/share/Brovena by default), or the folder
// the environment variable BROVENA_DATOS names. Dat/ there holds the seasons
// (copied in from the shipped seed, platform/CarpetaJugador.h), the bets,
// the results bases, filter sets, weights, reports and what the service's
// updates bring; Rdc/ the player's own reductions and their index.
//
// A shipped kind of file that the player's folder also holds (a picture or a
// table the service's update brought) is read from the player's folder.
#include <string>
#include <string_view>

namespace brovena {

// The two folders, each ending in '/'. One folder for both is what the build
// tools and most tests use.
struct CarpetasPrograma {
    std::string distribuida;
    std::string jugador;

    CarpetasPrograma(const std::string& una); // NOLINT: one folder stands for both
    CarpetasPrograma(const char* una) : CarpetasPrograma(std::string(una)) {} // NOLINT
    CarpetasPrograma(const std::string& distribuida_, const std::string& jugador_);

    bool Separadas() const { return distribuida != jugador; }
    // relativa (slashes) in the player's folder when anything stands there
    // under that name, else in the shipped one.
    std::string Lectura(const std::string& relativa) const;
};

// The folders of this run: the shipped folder from the executable's place,
// the player's from the environment; either one already set is kept.
void InicializarDirAplicacion();

// One folder for both (the build tools, tests).
void PonerDirAplicacion(const std::string& carpeta);
// The two folders apart.
void PonerCarpetasPrograma(const std::string& distribuida, const std::string& jugador);

// The player's folder, ending in '/'.
const std::string& DirAplicacion();
// The shipped folder, ending in '/'.
const std::string& DirDistribucion();
CarpetasPrograma CarpetasActuales();

// Where a run started now would find them: the player's folder from
// BROVENA_DATOS (made absolute), else $XDG_DATA_HOME/Brovena (an absolute
// XDG_DATA_HOME only), else <home>/.local/share/Brovena; the shipped folder
// from the executable: <bin>/../share/brovena when it holds Dat/, else the
// executable's own folder.
std::string CarpetaJugadorPorDefecto();
std::string CarpetaDistribuidaPorDefecto();

// Whether the path names a kind of file that ships and that the program
// never writes for the player: anything under Img/ or Inf/, and the tables
// of Dat/ the build computes.
bool EsArchivoDistribuido(std::string_view relativa);

// "Dat\T05\Qu0512.prq" -> "<player's folder>/Dat/T05/Qu0512.prq"; a shipped
// kind (EsArchivoDistribuido) -> the shipped folder's, unless the player's
// folder holds one; Dat/ while a new player's folder is still to be prepared
// (PreparacionPendiente) -> the shipped folder's. Absolute paths are returned
// with their separators mapped only.
std::string RutaPrograma(std::string_view relativa);
// The same path in the player's folder, whatever its kind (where a download
// of a shipped kind is written).
std::string RutaJugador(std::string_view relativa);

// A new player's folder, until its first preparation (platform/CarpetaJugador.h)
// has copied in what ships, is read where it ships: while pendiente,
// RutaPrograma names Dat/ and what lies under it in the shipped folder, which
// holds what the player's folder is about to, so what the program shows before
// the copy is what it shows after it. RutaJugador still names the player's
// folder. Setting the folders (PonerCarpetasPrograma, PonerDirAplicacion) ends it.
void PonerPreparacionPendiente(bool pendiente);
bool PreparacionPendiente();

// Backslashes to slashes.
std::string RutaLocal(std::string_view ruta);

// A number in at least two digits: 5 -> "05", 12 -> "12", 100 -> "100".
std::string DosDigitos(int n);

} // namespace brovena
