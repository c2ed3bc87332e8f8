#pragma once
// The percentage sources the cover editor reads when it opens: the users'
// forecasts (BDPrUsers.xml), the bookmakers' odds (Cuotas.xml) and the
// operator's percentages (ArchP.txt), each from the bytes of its file, and the
// confidence classes of the program's own forecast. A file that does not read
// as its kind gives nothing: the source is simply not offered.
#include "forecast/ReglasSignos.h"
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brovena {

struct LecturaUsuarios {
    std::int16_t NumUsuarios = 0;
    PorcentajesSignos tabla{};
    bool hayVotos = false; // some match had votes: the source is offered
    std::uint8_t plenoL = 4, plenoF = 4;
};
// BDPrUsers.xml: child 0 the number of users, child 1 the 14 matches with the
// votes for 1, X, 2, children 2 to 17 the votes for each Pleno score home h /
// away a at 2 + 4h + a. A count that is not a whole number or is negative
// makes the file unreadable.
std::optional<LecturaUsuarios> LeerPorcentajesUsuarios(std::string_view bytes);

struct LecturaCuotas {
    PorcentajesSignos tabla{};
    TextosCuotas textos{};
};
// Cuotas.xml: 15 matches of 4 bookmakers of the odds of 1, X, 2. A bookmaker
// whose odds of a match are missing, not a number, or 1.0 and below gives
// nothing for that match.
std::optional<LecturaCuotas> LeerCuotas(std::string_view bytes);

struct LecturaLae {
    PorcentajesSignos tabla{};
    std::uint8_t plenoL = 4, plenoF = 4;
};
// ArchP.txt: 50 whole numbers from 0 to 100, one a line (LF or CR LF), blanks
// around them ignored: 14 x (1, X, 2), then the four home and the four away
// Pleno classes.
std::optional<LecturaLae> LeerPorcentajesLae(std::string_view bytes);

// The own forecast's confidence of matches 1 to 16, rewritten in place as its
// class: 75 from 70 up, 50 above 20 and below 70, 10 for any other non-zero
// value; 0 stays 0. True when some entry is not 0 (the source is offered).
bool ClasificarConfianza(float* confianza);

// What the cover editor says when the service did not answer Pronosticar:
// the users' forecasts did not come, nor the odds when they are missing too.
std::string TextoSinRespuestaServicio(bool sinCuotas);

} // namespace brovena
