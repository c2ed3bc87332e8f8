// The bet editor's sign click: through the headless core, with the method's
// refresh (Sencilla), on an empty program folder of its own.
#include "editor/NucleoCubrirQuin.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

namespace {

using namespace brovena;

// A throwaway program folder with the settings key, so prices are read.
struct Carpeta {
    std::string raiz;
    Carpeta()
    {
        raiz = (std::filesystem::temp_directory_path() / ("brovena-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(raiz + "/Dat/T15");
        std::filesystem::create_directories(raiz + "/Tmp");
        PonerDirAplicacion(raiz + "/");
        PonerCarpetaTemporal(raiz + "/Tmp/");
        Registro::PonerArchivo(raiz + "/Brovena.ini");
        Registro(true).EscribirCadena("CosteQ", "0.75");
    }
    ~Carpeta() { std::filesystem::remove_all(raiz); }
};

void ClicSencilla(benchmark::State& st)
{
    Carpeta carpeta;
    NucleoCubrirQuin e;
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    for (int i = 1; i <= 14; ++i) {
        propio[std::size_t(i)] = {50, 30, 20};
        confianza[std::size_t(i)] = 80.0f;
    }
    e.CrearCubrir(15, 7, propio.data(), &pleno, &resultados, &confianza, 500, 100);
    e.FormShow();
    e.FormActivate();
    // Seven whole columns and the Pleno: each click completes or breaks the eighth.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 14; ++r)
            e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, 5, 5);
    e.CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e.CPlenoL00MouseUp(1, 1, BotonRaton::Izquierdo);
    int r = 1;
    for (auto _ : st) {
        e.ResultQ11MouseUp(8, r, BotonRaton::Izquierdo, 25, 5);
        r = r % 14 + 1;
        e.Controles.TomarCambios();
    }
    benchmark::DoNotOptimize(e.C("LApuestas").titulo);
}
BENCHMARK(ClicSencilla)->Unit(benchmark::kMicrosecond);

} // namespace
