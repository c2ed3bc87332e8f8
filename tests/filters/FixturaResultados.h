#pragma once
// Hand-laid results bases Dat/T<ss>/BDQui<ss>.prq for the statistics of past
// winning quinielas.
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brovena::prueba {

struct JornadaResultados {
    bool liga;
    std::string resultados; // 14 signs "1X2", or 'n' / '0' (NUL) for unknown
};

inline std::vector<std::uint8_t> BaseResultados(const std::vector<JornadaResultados>& jornadas)
{
    std::vector<std::uint8_t> b{std::uint8_t(jornadas.size())};
    for (const auto& j : jornadas) {
        b.push_back(j.liga ? 1 : 0);
        for (char c : j.resultados)
            b.push_back(c == '1' ? 'a' : c == 'X' ? 'b' : c == '2' ? 'c' : c == '0' ? 0 : std::uint8_t(c));
        b.push_back('1');
        b.push_back('2');
    }
    b.insert(b.end(), 17, 0);
    return b;
}

inline std::string RutaBaseResultados(int s)
{
    return "Dat/T" + DosDigitos(s) + "/BDQui" + DosDigitos(s) + ".prq";
}

// The filter editor's two seasons: 20 (the one it is opened on) with two
// league quinielas and a mixed one, and 19 with one league quiniela.
inline void EscribirDosTemporadas(EntornoTemporal& entorno)
{
    entorno.Escribir(RutaBaseResultados(20), BaseResultados({{true, "11X2221XX111X2"},
                                                             {false, "11111111111111"},
                                                             {true, "1X21X21X21X21X"}}));
    entorno.Escribir(RutaBaseResultados(19), BaseResultados({{true, "1111XXXXX22222"}}));
}

} // namespace brovena::prueba
