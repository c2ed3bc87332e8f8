#pragma once
// The values of the settings key Software\Brovena (platform/Settings.h) and
// the copy of the server settings file XMLDat.xml into it.
//
// Strings: an absent value reads as the empty text. Booleans: an absent value
// is a failure of the reader (Registro::LeerBool gives no value).
#include <string>
#include <vector>

namespace brovena {
class Registro;

namespace ajustes {
// FTP connection (host, user and password enciphered by the service).
inline constexpr const char* Anfitrion = "Anfitrion";
inline constexpr const char* Puerto = "Puerto";
inline constexpr const char* Usuario = "Usuario";
inline constexpr const char* Clave = "Clave";
inline constexpr const char* Path = "Path";
// Links published by the service.
inline constexpr const char* DABanner = "DABanner";
inline constexpr const char* DATimeBanner = "DATimeBanner";
inline constexpr const char* DAUrl = "DAUrl";
inline constexpr const char* DPBanner = "DPBanner";
inline constexpr const char* DPTimeBanner = "DPTimeBanner";
inline constexpr const char* DPUrl = "DPUrl";
inline constexpr const char* DEBanner = "DEBanner";
inline constexpr const char* DETimeBanner = "DETimeBanner";
inline constexpr const char* DEUrl = "DEUrl";
// The pending server message.
inline constexpr const char* TextoL1 = "TextoL1";
inline constexpr const char* TextoL2 = "TextoL2";
inline constexpr const char* TextoL3 = "TextoL3";
inline constexpr const char* TextoL4 = "TextoL4";
inline constexpr const char* TextoL5 = "TextoL5";
inline constexpr const char* Icono = "Icono";
inline constexpr const char* Mensaje = "Mensaje";   // boolean
inline constexpr const char* Comodin = "Comodin";   // boolean
// Prices ("0.75" or "0,75"), season, forum.
inline constexpr const char* CosteQ = "CosteQ";
inline constexpr const char* CosteQG = "CosteQG";
inline constexpr const char* CostE8 = "CostE8";
inline constexpr const char* Temp = "Temp";
inline constexpr const char* Foro = "Foro";
// Start-up and community.
inline constexpr const char* Virgen = "Virgen";     // boolean
inline constexpr const char* NUsuario = "NUsuario";
inline constexpr const char* UrlNews = "UrlNews";
// Values the service does not publish; set at installation (see the README).
inline constexpr const char* AnfitrionWeb = "AnfitrionWeb";
inline constexpr const char* ClaveDescifrado = "ClaveDescifrado";

// The icon shown with a server message when Icono is empty.
inline constexpr const char* IconoPorDefecto = "Inf.bmp";
} // namespace ajustes

// What a copy of the server settings did.
struct ResultadoCopia {
    bool completa = false;             // false: it ended at a failure
    std::vector<std::string> escritos; // the values written, in order
};

// Copies the server settings file into the open key: every value written only
// when it changed, the message taken only by its rule, Comodin at every copy.
// A failure ends the copy where it happens; what was written stays.
ResultadoCopia CopiarAjustesServidor(const std::string& ruta_xml, Registro& registro);

// The key as a first start makes it, when it does not exist yet: the prices
// CosteQ and CostE8 empty, so that their defaults (0.75 and 0.5) apply, and the
// Quinigol's CosteQG at 1, until the service's settings file writes its own;
// the first start still to be reported (Virgen true); and no server message
// pending (Mensaje false), so that the first settings copy gets past the
// message rule to the prices, the season and the forum flag. A key that
// exists is left as it is. True when the key was made here.
bool CrearAjustesIniciales();

// When the settings file cannot be read (it is a FIFO, a folder, a file
// without read permission), the run takes its key from a file of its own in
// the temporary folder instead, removed at the end, and the file that could
// not be read is left as it stands; CrearAjustesIniciales then gives that key
// its first values. The name of the file that could not be read, or "".
std::string ApartarAjustesIlegibles();
// What the player is told of it.
std::string TextoAjustesIlegibles(const std::string& archivo);
// Removes from the folder the files of their own that runs whose settings
// file could not be read left there when a signal, a crash or a logout ended
// them before they could (ordinary files "Ajustes<pid>.ini" whose process no
// longer runs; never this run's, nor one of a run that goes on). The count
// removed.
int BorrarAjustesHuerfanos(const std::string& carpeta);
// What the player is told when, after those two steps, the key still cannot
// be opened: no settings file can be made where it goes (a home folder that
// is missing or read-only, a BROVENA_SETTINGS in a folder that cannot be
// made), or the one that cannot be read (ilegible, its name) has no file of
// the run's own beside it for want of a temporary folder. The run then
// starts with the first values and keeps none of the settings it is given.
std::string TextoAjustesSinGuardar(const std::string& archivo, bool ilegible);
// What the player is told when the settings file opens but cannot be written
// (read-only, another user's): its values are read, and none set during the
// run is kept.
std::string TextoAjustesSoloLectura(const std::string& archivo);
// What the start tells the player of the settings, once (empty: nothing),
// after ApartarAjustesIlegibles (ilegible, what it gave) and
// CrearAjustesIniciales: a key that cannot be opened, a file that could not
// be read, or one that cannot be written.
std::string AvisoAjustes(const std::string& ilegible);

// A link from the service, usable only when it is http or https with a host;
// otherwise the empty text.
std::string EnlaceServicio(const std::string& url);

// The picture file of a server message: Img/<base name> under the program
// folder; an empty name, or a name that is not a plain base name, gives Inf.bmp.
std::string RutaIcono(const std::string& icono);

} // namespace brovena
