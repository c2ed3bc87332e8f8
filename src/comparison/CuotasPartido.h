#pragma once
// The odds of one match from the service (the comparison window in free
// mode): the request naming the two clubs and this PC's key, the wait for the
// answer the service prepares for this PC, and the reading of its twelve
// texts. Everything here may run off the window's thread.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brovena {

class Reloj;

// Bookmaker 0-3 by sign 1, X, 2; an empty text: no odds.
using TextosCuotasPartido = std::array<std::array<std::string, 3>, 4>;

// The page of the request: //BPrUsers//Cuotas.php?Jorn&Local=..&Foraneo=..&Key=..
// (the names as the service's CP1252 text, percent-encoded).
std::string PaginaCuotasPartido(const std::string& local, const std::string& foraneo, const std::string& clave);

// Sends the request and forgets it; nothing when offline or when the settings
// name no FTP server (the odds could not be fetched).
void PedirCuotasPartido(const std::string& local, const std::string& foraneo, const std::string& clave);

// The twelve texts of an odds document, taken by position among the element
// children (their names, comments and processing instructions play no part):
// child j of child i of the root is sign j of bookmaker i. Nothing when the
// document does not read or has fewer than four bookmakers or three texts.
std::optional<TextosCuotasPartido> LeerCuotasPartido(std::string_view bytes);

struct DescargaCuotas {
    bool archivo = false;                      // the service's answer arrived
    std::optional<TextosCuotasPartido> cuotas; // ... and read
};

// Waits up to 20 seconds for //public_ftp//Cuotas//<clave>.xml (fetched into
// the temporary folder and deleted on the server) or its <clave>N.xml
// companion (no odds: deleted on the server too). The local copy is deleted
// whatever happens. detener, asked during the wait, ends it at once. Nothing
// is reported: no settings, no connection, a broken transfer and no answer
// all give an empty result.
DescargaCuotas DescargarCuotasPartido(const std::string& clave, const std::function<bool()>& detener, Reloj& reloj);

} // namespace brovena
