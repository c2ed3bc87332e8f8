// The season report over a whole season: 38 matchdays with one bet of each
// letter, the systems of 6,561 columns (8 triples developed); beside it, a
// plain read of every file of that season's folder.
#include "model/Claseapuestas.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "platform/ProgramDir.h"
#include "scrutiny/Informe.h"
#include "support/Lectura.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kSs = 7;

struct Temporada {
    Temporada()
    {
        ruta = std::filesystem::temp_directory_path() / "brovena-bench-informe";
        std::filesystem::remove_all(ruta);
        std::filesystem::create_directories(ruta / "Dat" / "T07");
        for (const char* t : {"ApuestasMD.prq", "PremiosMD.prq", "ApuestasMR.prq", "PronosticosMR.prq"})
            std::filesystem::copy_file(std::filesystem::path(BROVENA_PROGRAM_DIR) / "Dat" / t, ruta / "Dat" / t);
        brovena::PonerDirAplicacion(ruta.string());
        MTApuestas sistema(6561);
        TQuinielaRM::TablaSignosRM tabla{};
        for (int j = 0; j < 6561; ++j)
            for (int m = 1, v = j; m <= 14; ++m) {
                const char s = m <= 8 ? "abc"[v % 3] : 'a';
                if (m <= 8)
                    v /= 3;
                sistema.PonerSigno(j + 1, char(m), s);
                tabla[m][1 + (s - 'a')] = 1;
            }
        tabla[15][1] = tabla[16][0] = 1;
        for (int jj = 1; jj <= 38; ++jj) {
            TBDQuinielas bd(kSs);
            bd.PonerJornada(std::uint8_t(jj));
            std::uint8_t r[17] = {};
            for (int m = 1; m <= 14; ++m)
                r[m] = std::uint8_t("abc"[(m + jj) % 3]);
            r[15] = '1';
            r[16] = '0';
            bd.PonerResultados(r);
            const auto j = std::uint16_t(jj);
            TQuinielaSN s(kSs, j);
            const std::uint8_t uno[3] = {1, 0, 0}, tres[3] = {1, 1, 1};
            for (int c = 1; c <= 8; ++c)
                for (int m = 1; m <= 14; ++m)
                    s.PonerMarcas(std::int16_t(m), std::int16_t(c), uno);
            s.PonerNumApuestas(8);
            s.GuardarQuinielaSN();
            TQuinielaMD d(kSs, j);
            for (int m = 1; m <= 14; ++m)
                d.PonerMarcas(std::int16_t(m), 1, m <= 4 ? tres : uno);
            for (int m = 0; m < 4; ++m)
                d.SumarTriple();
            d.CargarApuestasMD();
            d.CalcularApuestasMD();
            d.GuardarQuinielaMD();
            TQuinielaMR(kSs, j).GuardarQuinielaMR();
            TQuinielaMC(kSs, j).GuardarQuinielaMC();
            TQuinielaRM m(kSs, j, sistema);
            m.PonerTablaSignos(tabla);
            m.PonerNumApuestas(6561);
            m.GuardarQuinielaRM();
        }
    }
    ~Temporada() { std::filesystem::remove_all(ruta); }
    std::filesystem::path ruta;
};

void BM_InformeTemporada(benchmark::State& state)
{
    Temporada t;
    for (auto _ : state) {
        const brovena::ResultadoInforme r = brovena::GenerarInformeTemporada(kSs);
        if (r.registros.size() != 38 * 5)
            state.SkipWithError("not every bet was reported");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_InformeTemporada)->Unit(benchmark::kMillisecond);

void BM_LecturaTemporada(benchmark::State& state)
{
    Temporada t;
    std::vector<char> buffer;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes = brovena::banco::LeerCarpeta(t.ruta / "Dat" / "T07", buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LecturaTemporada)->Unit(benchmark::kMillisecond);

} // namespace
