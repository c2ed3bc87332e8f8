#pragma once
// A private program folder for the fuzz targets: it holds the tables the build
// ships in Dat/ (so the count and prize paths are reached), the input is
// written as the data file under test and the code reads it from there.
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

// The shipped tables of Dat/, copied from the build's program folder.
inline constexpr const char* kTablas[] = {"ApuestasMD.prq",    "PremiosMD.prq",   "DiSigNulos.prq",
                                          "ApuestasMR.prq",    "PronosticosMR.prq", "ApuestasQGM.prq"};

inline std::string TablaOriginal(const std::string& nombre)
{
    return std::string(BROVENA_PROGRAM_DIR) + "/Dat/" + nombre;
}

// Puts the shipped table back in the folder (a target that changes one restores it).
inline void RestaurarTabla(const std::string& carpeta, const std::string& nombre)
{
    std::error_code ec;
    std::filesystem::copy_file(TablaOriginal(nombre), carpeta + "Dat/" + nombre,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        // Without the tables the targets would miss the paths they are for.
        std::fprintf(stderr, "fuzz: table %s missing (%s)\n", TablaOriginal(nombre).c_str(), ec.message().c_str());
        std::abort();
    }
}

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
        for (const char* t : kTablas)
            RestaurarTabla(c, t);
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
