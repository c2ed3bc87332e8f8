// The reduction library read from disk: an index (ApstR<L>.prq, or the user's
// ApstusR<L>.prq) and a system file (Reduc<L>D<d>T<t>.prq, or RedUser...) in
// the program folder, found, sized from the index and developed onto the signs
// as the bet editor does.
//   byte 0: bits 0-1 the level (13, 12, 11), bit 2 the user's files
//   bytes 1-14: the signs of the 14 matches (bits 1, X, 2)
//   bytes 15-16: the length of the index file, then its bytes; the rest is the system
#include "../model/FuzzEntorno.h"
#include "generation/Reducciones.h"
#include "platform/Archivos.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace brovena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    if (n < 17)
        return 0;
    const std::string& dir = fuzz_modelo::Carpeta();
    const int nivel = 13 - (datos[0] & 3) % 3;
    const bool usuario = datos[0] & 4;
    SignosCalculo s;
    for (int m = 1; m <= 14; ++m) {
        const int b = datos[m] & 7;
        s.Poner(m, b & 1 || b == 0, b & 2, b & 4);
    }
    const int d = s.NumDobles(), t = s.NumTriples();
    std::size_t largo = std::size_t(datos[15] | (datos[16] << 8));
    if (largo > n - 17)
        largo = n - 17;
    const std::uint8_t* indice = datos + 17;
    const std::vector<std::uint8_t> sistema(indice + largo, datos + n);

    for (int nv : {11, 12, 13}) // nothing left of the last input
        for (const std::string& f : ListarArchivos(dir + CarpetaNivel(nv)))
            BorrarArchivo(dir + CarpetaNivel(nv) + f);
    CrearCarpetas(dir + CarpetaNivel(nivel));
    const std::string carpeta = CarpetaNivel(nivel);
    fuzz_modelo::Escribir(carpeta + (usuario ? NombreIndiceUsuario(nivel) : NombreIndice(nivel)), indice, largo);
    if (d + t >= 1)
        fuzz_modelo::Escribir(carpeta + (usuario ? NombreReduccionUsuario(nivel, d, t) : NombreReduccion(nivel, d, t)),
                              sistema.data(), sistema.size());

    const ReduccionesExistentes e = BuscarReducciones(d, t, dir);
    const int i = PosNivel(nivel);
    if (d + t >= 1 && (e.libreria[i] == usuario || e.usuario[i] != usuario))
        std::abort();
    IndiceReducciones todo;
    LeerIndice(dir + carpeta + (usuario ? NombreIndiceUsuario(nivel) : NombreIndice(nivel)), todo);

    int capacidad;
    if (usuario) {
        const ReduccionUsuario u = LeerReduccionUsuario(nivel, d, t, dir);
        if (u.cobertura < 0 || u.cobertura > 100 || u.columnas < 0)
            std::abort();
        capacidad = u.columnas;
    } else {
        capacidad = LeerColumnasReduccion(nivel, d, t, dir);
        if (capacidad < 0 || (d + t >= 1 && capacidad > ColumnasDesarrollo(d, t)))
            std::abort();
    }
    const ResultadoGeneracion r = GenerarReduccion(s, nivel, !usuario, capacidad, {}, dir);
    if (r.generadas < 0 || r.generadas > capacidad || r.apuestas.UltimaFila() != r.generadas)
        std::abort();
    for (int k = 1; k <= r.generadas; ++k)
        for (int m = 1; m <= 14; ++m) {
            const char c = r.apuestas.LeerSigno(k, short(m));
            if (c < 'a' || c > 'c' || !s.Tiene(m, c - 'a'))
                std::abort();
        }
    return 0;
}
