#pragma once
// Whether a shared library whose path holds the name is loaded in this
// process now (the libraries the program loads only when it needs them).
#include <cstring>

#include <link.h>

namespace brovena::prueba {

inline bool BibliotecaCargada(const char* nombre)
{
    struct Busca {
        const char* nombre;
        bool hallada = false;
    } b{nombre};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* datos) {
            auto* b = static_cast<Busca*>(datos);
            if (info->dlpi_name && std::strstr(info->dlpi_name, b->nombre))
                b->hallada = true;
            return 0;
        },
        &b);
    return b.hallada;
}

} // namespace brovena::prueba
