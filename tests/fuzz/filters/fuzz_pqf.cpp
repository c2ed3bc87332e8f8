// The .pqf filter-set reader on arbitrary bytes: a file of the wrong size is
// refused and leaves the set as it was; an accepted one writes back as the
// same bytes, each non-zero byte read as 1.
#include "filters/GestorBDFiltros.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Short inputs grow to the file's size, so the mutations reach the fields.
    std::vector<std::uint8_t> d(data, data + size);
    if (size > 0 && size < 64)
        d.resize(kTamanoArchivoFiltros, data[0]);
    static TFiltrOpc opciones;
    const std::vector<std::uint8_t> antes = ImagenFiltros(opciones);
    if (!LeerImagenFiltros(d, opciones)) {
        if (d.size() == kTamanoArchivoFiltros || ImagenFiltros(opciones) != antes)
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> despues = ImagenFiltros(opciones);
    for (std::size_t i = 0; i < d.size(); ++i)
        if (despues[i] != (d[i] != 0))
            std::abort();
    return 0;
}
