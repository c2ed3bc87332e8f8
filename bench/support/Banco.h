#pragma once
// What the benchmarks share: a throwaway program folder with the settings key
// and the shipped tables, and the filter options a player sets on every kind.
#include "filters/Claseopcfiltr.h"
#include "filters/Figuras.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <unistd.h>

namespace brovena::banco {

// The program folder lives as long as the object; prices are read from its
// settings (a Quiniela column at 0,75).
struct CarpetaPrograma {
    std::string raiz;
    explicit CarpetaPrograma(std::initializer_list<const char*> tablas)
    {
        raiz = (std::filesystem::temp_directory_path() / ("brovena-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(raiz + "/Dat/T15");
        std::filesystem::create_directories(raiz + "/Tmp");
        for (const char* tabla : tablas) {
            std::error_code ec;
            std::filesystem::copy_file(std::string(BROVENA_PROGRAM_DIR) + "/Dat/" + tabla, raiz + "/Dat/" + tabla, ec);
        }
        PonerDirAplicacion(raiz + "/");
        PonerCarpetaTemporal(raiz + "/Tmp/");
        Registro::PonerArchivo(raiz + "/Brovena.ini");
        Registro(true).EscribirCadena("CosteQ", "0.75");
    }
    ~CarpetaPrograma() { std::filesystem::remove_all(raiz); }
    CarpetaPrograma(const CarpetaPrograma&) = delete;
    CarpetaPrograma& operator=(const CarpetaPrograma&) = delete;
};

// Every kind active, each excluding a few values the way a player would.
inline void Restringir(TFiltrOpc& o)
{
    for (int k = 1; k <= 10; ++k)
        o.ActivarFiltro(k);
    for (int c : {0, 1, 2, 11, 12, 13, 14})
        for (int s = 0; s < 3; ++s)
            o.DeSeleccionarNumSignos(c, s);
    for (int c : {0, 1, 2, 3, 12, 13, 14})
        o.DeSeleccionarNumVariant(c);
    for (int c = 8; c <= 14; ++c)
        for (int s = 0; s < 3; ++s)
            o.DeSeleccionarMaxSignoSeg(c, s);
    o.DeSeleccionarMinVariantSeg(9);
    o.DeSeleccionarMaxVariantSeg(12);
    for (int c : {0, 1, 2, 3, 13})
        o.DeSeleccionarInterrup(c);
    for (int c = 11; c <= 14; ++c)
        o.DeSeleccionarInterrupSeg(c);
    for (const auto& f : ListarFiguras(6))
        if (f.nombre.find("-1-1-1") != std::string::npos)
            for (int t = 0; t < 4; ++t)
                o.DeSeleccionarFigura(t, f.codigo);
    o.DeSeleccionarDibujo(5, 5, 4);
    o.DeSeleccionarDibujo(4, 5, 5);
    o.DeSeleccionarDibujo(10, 2, 2);
}

inline TFiltrOpc OpcionesDeJuego()
{
    TFiltrOpc o;
    Restringir(o);
    return o;
}

} // namespace brovena::banco
