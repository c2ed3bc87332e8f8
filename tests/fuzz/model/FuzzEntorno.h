#pragma once
// A private program folder for the model fuzz targets: the input is written as
// the data file under test and the model reads it from there.
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz_modelo {

inline const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/brovena-fuzz-XXXXXX";
        if (!mkdtemp(plantilla))
            std::abort();
        std::string raiz = plantilla;
        std::string c = raiz + "/Brovena/";
        ::mkdir(c.c_str(), 0755);
        ::mkdir((c + "Dat").c_str(), 0755);
        ::mkdir((c + "Dat/T05").c_str(), 0755);
        brovena::PonerDirAplicacion(c);
        brovena::Registro::PonerArchivo(raiz + "/no-settings.ini"); // no key: prices 0
        static std::string borrar;
        borrar = raiz;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(borrar, ec);
        });
        return c;
    }();
    return carpeta;
}

// Writes the bytes as <program folder>/<relative> (plain write: no sync needed here).
inline void Escribir(const std::string& relativa, const std::uint8_t* datos, std::size_t n)
{
    std::FILE* f = std::fopen((Carpeta() + relativa).c_str(), "wb");
    if (!f)
        std::abort();
    if (n)
        std::fwrite(datos, 1, n, f);
    std::fclose(f);
}

} // namespace fuzz_modelo
