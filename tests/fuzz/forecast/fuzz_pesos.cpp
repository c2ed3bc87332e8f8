// The factor weights files: the general record and a match's own record,
// read whole or by the prefix each reader takes; the bytes the file does not
// hold keep the values the reader started with.
#include "../model/FuzzEntorno.h"
#include "forecast/PesoFactores.h"

#include <cstdio>
#include <cstdlib>

using namespace brovena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Carpeta();
    // The input is the match's record when its first byte is odd, else the general one.
    const bool partido = n > 0 && (datos[0] & 1);
    const std::string ruta = partido ? ArchivoPesosPartido(JuegoPesos::Quiniela, 3, 7)
                                     : ArchivoPesosGeneral(JuegoPesos::Quiniela);
    std::remove(ArchivoPesosPartido(JuegoPesos::Quiniela, 3, 7).c_str());
    fuzz_modelo::Escribir(ruta.substr(fuzz_modelo::Carpeta().size()), datos, n);
    if (ArchivoPesosDe(JuegoPesos::Quiniela, 3, 7) != ruta) // the match's own file wins
        std::abort();
    for (std::size_t bytes : {PesoFactores::kTamano, PesoFactores::kBytesGenerador,
                              PesoFactores::kBytesOtrasCompeticiones}) {
        const PesoFactores antes;
        PesoFactores p;
        if (!LeerPesosPartido(JuegoPesos::Quiniela, 3, 7, p, bytes))
            std::abort();
        for (std::size_t i = 0; i < PesoFactores::kTamano; ++i) {
            const bool leido = i < bytes && i < n;
            if (p.Byte(i) != (leido ? datos[i] : antes.Byte(i)))
                std::abort();
        }
    }
    return 0;
}
