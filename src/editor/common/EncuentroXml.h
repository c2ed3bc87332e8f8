#pragma once
// The match element both forecast documents write: the two rivals, then one
// <Resultado> a bet column holding its items, each marked X when the column
// forecasts it.
#include "platform/XmlServicio.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace brovena {

// The start both documents' headings share, up to the list of a match's
// items, which each game names its own way ("Uno,Equis,Dos)>\n...").
inline constexpr const char* kCabeceraPronosticosXml =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<!DOCTYPE PRONOSTICOS [\n"
    "<!ELEMENT PRONOSTICOS (Encuentro,PlenoQ)>\n"
    "<!ELEMENT Encuentro (Rivales,Resultados)>\n"
    "<!ELEMENT Rivales   (Local,Foraneo)>\n"
    "<!ELEMENT Local   (#PCDATA)>\n"
    "<!ELEMENT Foraneo (#PCDATA)>\n"
    "<!ELEMENT Resultados (";

// An item's opening and closing tag ("<Uno>", "</Uno>\n").
using EtiquetasXml = std::pair<std::string, std::string>;

template <std::size_t C, std::size_t K>
void EscribirEncuentroXml(std::string& t, const std::string& local, const std::string& foraneo,
                          const std::array<std::array<bool, K>, C>& marcas, const std::array<EtiquetasXml, K>& items)
{
    t += "<Encuentro>\n<Rivales>\n<Local>";
    t += EscaparXml(local);
    t += "</Local>\n<Foraneo>";
    t += EscaparXml(foraneo);
    t += "</Foraneo>\n</Rivales>\n";
    for (const auto& columna : marcas) {
        t += "<Resultado>\n";
        for (std::size_t i = 0; i < K; ++i) {
            t += items[i].first;
            if (columna[i])
                t += 'X';
            t += items[i].second;
        }
        t += "</Resultado>\n";
    }
    t += "</Encuentro>\n";
}

} // namespace brovena
