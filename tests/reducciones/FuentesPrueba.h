#pragma once
// What the tests of the library's build and searches lay beside the sources of
// a folder of their own, and the build's tool run over it as a shell runs it.
#include "Biblioteca.h"
#include "Fuentes.h"
#include "support/Lanzado.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace brovena::prueba {

// A table of bounds (cotas.tsv) that ships every cell at the size b gives it.
inline std::string CotasDe(const reducciones::Biblioteca& b)
{
    std::string s = "# level\td\tt\tupper\tlower\tshipped\n";
    reducciones::PorCelda([&](int d, int t, int r) {
        const std::string n = std::to_string(b.Tam(d, t, r));
        s += std::to_string(14 - r) + "\t" + std::to_string(d) + "\t" + std::to_string(t) + "\t" + n + "\t\t" + n + "\n";
    });
    return s;
}

// generar_reducciones with the arguments given, in this test's environment,
// its output and errors in the files named.
inline ProgramaLanzado GenerarReducciones(const std::vector<std::string>& argumentos, const std::string& salida,
                                          const std::string& errores)
{
    std::vector<std::string> entorno;
    for (char** e = environ; *e; ++e)
        entorno.emplace_back(*e);
    return ProgramaLanzado(BROVENA_GENERAR_REDUCCIONES, argumentos, entorno, salida, errores);
}

} // namespace brovena::prueba
