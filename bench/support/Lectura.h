#pragma once
// The references of the figures that read the program's data: every file of a
// folder read whole into one buffer that is kept between calls, the bytes the
// work itself has to read at the least; and one file read whole into fresh
// memory, as a load lays out the set it fills.
#include "platform/Archivos.h"
#include "platform/Memoria.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace brovena::banco {

// The whole file read into fresh memory hinted for huge pages, aligned on a
// large page (a buffer 16 bytes off a 64-byte boundary, as the heap gives a
// large block, makes the system's copy into it twice as slow, and no load
// reads into such memory); false when it did not read (or is larger than
// limite).
inline bool LeerEnMemoriaNueva(const std::string& ruta, std::size_t limite)
{
    constexpr std::size_t kPagina = std::size_t(2) << 20;
    ArchivoLectura f;
    if (!f.Abrir(ruta, limite) || f.Tamano() == 0)
        return false;
    const std::size_t reservado = (f.Tamano() + kPagina - 1) / kPagina * kPagina;
    const std::unique_ptr<char, decltype(&std::free)> bytes(static_cast<char*>(std::aligned_alloc(kPagina, reservado)),
                                                            &std::free);
    if (!bytes)
        return false;
    PedirPaginasGrandes(bytes.get(), reservado);
    const bool leido = f.Leer(bytes.get(), f.Tamano());
    benchmark::DoNotOptimize(bytes.get());
    return leido;
}

// The bytes read; the files are taken in the order the folder gives them.
inline std::int64_t LeerCarpeta(const std::filesystem::path& carpeta, std::vector<char>& buffer)
{
    std::int64_t total = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta, ec)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream f(e.path(), std::ios::binary);
        const auto n = std::size_t(e.file_size());
        if (buffer.size() < n)
            buffer.resize(n);
        f.read(buffer.data(), std::streamsize(n));
        total += f.gcount();
    }
    return total;
}

} // namespace brovena::banco
