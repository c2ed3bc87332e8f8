#pragma once
// The references of the figures that read the program's data: every file of a
// folder read whole into one buffer that is kept between calls, the bytes the
// work itself has to read at the least; and one file read whole into fresh
// memory, as a load lays out the set it fills.
#include "platform/Archivos.h"
#include "platform/Memoria.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brovena::banco {

// The whole file read into fresh memory hinted for huge pages; false when it
// did not read (or is larger than limite).
inline bool LeerEnMemoriaNueva(const std::string& ruta, std::size_t limite)
{
    ArchivoLectura f;
    std::vector<char, SinIniciar<char>> bytes;
    if (f.Abrir(ruta, limite)) {
        bytes.reserve(f.Tamano());
        PedirPaginasGrandes(bytes.data(), f.Tamano());
        bytes.resize(f.Tamano());
    }
    const bool leido = !bytes.empty() && f.Leer(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(bytes.data());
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
