#pragma once
// One match of a team chart's series: what the chart draws and what the match
// comparison gathers for it. Plain data, without the chart, so engines that do
// not draw can build series.
#include <cstdint>
#include <string>

struct DatosEncuentro {
    std::string Texto;           // match text for the read-out
    bool EnCasa = false;         // the club played at home
    std::uint16_t Resultado = 0; // 1 won, 2 drawn, 3 lost; 0 or 0xFFFF no match
};
