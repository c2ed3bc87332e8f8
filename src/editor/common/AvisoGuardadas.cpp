/*
 * Words the message about unreadable saved bets, with Nuevas first dropping the names its set
 * already holds.
 */
#include "editor/common/AvisoGuardadas.h"

namespace brovena {

std::string TextoGuardadasIlegibles(const std::vector<std::string>& nombres)
{
    if (nombres.empty())
        return {};
    if (nombres.size() == 1)
        return "No se ha podido leer la apuesta guardada " + nombres[0] + "..";
    std::string lista;
    // The separator goes before each name but the first, so A, B, C gives "A, B y C".
    for (std::size_t i = 0; i < nombres.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == nombres.size() ? " y " : ", ") + nombres[i];
    return "No se han podido leer las apuestas guardadas " + lista + "..";
}

std::string AvisoGuardadas::Nuevas(const std::vector<std::string>& nombres)
{
    std::vector<std::string> nuevas;
    // A name repeated within one call is dropped too.
    for (const std::string& n : nombres)
        if (dichas_.insert(n).second)
            nuevas.push_back(n);
    return TextoGuardadasIlegibles(nuevas);
}

} // namespace brovena
