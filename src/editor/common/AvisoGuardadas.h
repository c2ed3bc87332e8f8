#pragma once
// What both editors tell of the saved bets of a matchday that could not be
// read (a file cut short or damaged, a folder or a FIFO under a bet's name).
#include <set>
#include <string>
#include <vector>

namespace brovena {

// "No se ha podido leer la apuesta guardada A.." for one name, "No se han
// podido leer las apuestas guardadas A, B y C.." for more; "" for none.
std::string TextoGuardadasIlegibles(const std::vector<std::string>& nombres);

// The names already told while one matchday is shown, so that each is told
// once however often the walk passes it.
class AvisoGuardadas {
public:
    // The text of the names not told yet (they count as told from now on).
    std::string Nuevas(const std::vector<std::string>& nombres);

private:
    std::set<std::string> dichas_;
};

} // namespace brovena
