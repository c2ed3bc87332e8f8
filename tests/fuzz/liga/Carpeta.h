#pragma once
// A private program folder for the league fuzz targets: the input is written
// as the data file under test and the model reads it from there.
#include "platform/ProgramDir.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_liga {

inline const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/brovena-fuzz-liga-XXXXXX";
        if (!mkdtemp(plantilla))
            std::abort();
        static std::string raiz;
        raiz = plantilla;
        const std::string c = raiz + "/Brovena/";
        std::filesystem::create_directories(c + "Dat/T05");
        brovena::PonerDirAplicacion(c);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(raiz, ec);
        });
        return c;
    }();
    return carpeta;
}

inline void Escribir(const std::string& relativa, const std::uint8_t* datos, std::size_t n)
{
    std::FILE* f = std::fopen((Carpeta() + relativa).c_str(), "wb");
    if (!f)
        std::abort();
    if (n)
        std::fwrite(datos, 1, n, f);
    std::fclose(f);
}

} // namespace fuzz_liga
