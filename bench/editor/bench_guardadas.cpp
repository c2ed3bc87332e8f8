// The bet editor's saved systems at full size, headless: the 4,782,969 columns
// of fourteen triples loaded and shown in view mode, their hit count in
// scrutiny mode, and in cover mode the tickets view of the development and
// its save with "GuardaR"; beside them, what one copy of the columns costs.
#include "editor/quiniela/EscrutinioEditor.h"
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "generation/Desarrollo.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielarm.h"
#include "platform/Servicio.h"
#include "support/AplicacionBanco.h"
#include "support/Banco.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace brovena;

// The program folder of the benchmarks, offline, whose saved systems can be
// removed between two saves.
struct Carpeta : banco::CarpetaPrograma {
    Carpeta() : banco::CarpetaPrograma({}) { PonerPruebaConexion([] { return false; }); }
    ~Carpeta() { PonerPruebaConexion(nullptr); }
    void BorrarSistemas() const
    {
        for (const auto& f : std::filesystem::directory_iterator(raiz + "/Dat/T15"))
            if (f.path().filename().string().find('M') != std::string::npos)
                std::filesystem::remove(f.path());
    }
};

QCoreApplication& Aplicacion()
{
    return banco::AplicacionDe<QCoreApplication>();
}

// Fourteen triples, Pleno 1 - 2: every column of the matchday.
SignosCalculo Triples()
{
    SignosCalculo s{};
    for (int m = 1; m <= 14; ++m)
        for (int k = 1; k <= 3; ++k)
            s.s[m][k] = 1;
    s.s[15][1] = 1;
    s.s[16][2] = 1;
    return s;
}

const MTApuestas& Desarrollo()
{
    static const MTApuestas columnas = GenerarDirecta(Triples()).apuestas;
    return columnas;
}

void GuardarSistema()
{
    TQuinielaRM q(15, 7, Desarrollo());
    q.PonerNumApuestas(Desarrollo().UltimaFila());
    q.PonerTablaSignos(Triples().s);
    q.PonerNumTriples(14);
    if (!q.GuardarQuinielaRM())
        throw std::runtime_error("the system was not saved");
}

std::unique_ptr<NucleoCubrirQuin> Ver(std::uint8_t modo, const CosturasCubrirQuin& costuras = {})
{
    auto e = std::make_unique<NucleoCubrirQuin>(nullptr, costuras);
    e->CrearVer(15, 7, modo, 500, 100);
    e->FormShow();
    e->FormActivate();
    return e;
}

// The floor of the figures below: one copy of the columns, as the machine
// gives fresh memory (each of the others makes one or two).
void CopiaColumnas(benchmark::State& st)
{
    const MTApuestas& columnas = Desarrollo();
    for (auto _ : st) {
        MTApuestas copia(columnas);
        benchmark::DoNotOptimize(copia.Fila(1));
    }
}
BENCHMARK(CopiaColumnas)->Unit(benchmark::kMillisecond);

void VerSistema(benchmark::State& st)
{
    Aplicacion();
    Carpeta carpeta;
    GuardarSistema();
    for (auto _ : st) {
        auto e = Ver(NucleoCubrirQuin::ModoVer);
        benchmark::DoNotOptimize(e->NumApuestas);
        st.PauseTiming();
        if (e->NumApuestas != Desarrollo().UltimaFila())
            st.SkipWithError("the system was not loaded whole");
        e.reset();
        st.ResumeTiming();
    }
    st.counters["columnas"] = double(Desarrollo().UltimaFila());
}
BENCHMARK(VerSistema)->Unit(benchmark::kMillisecond);

void CalcularSistema(benchmark::State& st)
{
    Aplicacion();
    Carpeta carpeta;
    GuardarSistema();
    char resultados[17] = {};
    for (int m = 1; m <= 14; ++m)
        resultados[m] = "abc"[m % 3];
    resultados[15] = '1';
    resultados[16] = '2';
    if (!TBDQuinielas(15, 7).PonerResultados(resultados))
        throw std::runtime_error("no results base");
    CosturasCubrirQuin c;
    c.escrutinio = std::make_shared<EscrutinioEditor>();
    auto e = Ver(NucleoCubrirQuin::ModoEscrutinio, c);
    for (auto _ : st) {
        e->BtGuardarClick({});
        benchmark::DoNotOptimize(e->Aciertos);
    }
    st.counters["plenos"] = double(e->Aciertos[0]);
}
BENCHMARK(CalcularSistema)->Unit(benchmark::kMillisecond);

// A cover editor with the Directa of fourteen triples on the grid and its
// development as the calculation leaves it.
std::unique_ptr<NucleoCubrirQuin> Desarrollada()
{
    static std::array<FilaPronostico, 16> propio{};
    static PronosticoGoles pleno{4, 4, 4, 4};
    static TablaResultadosPartidos resultados{};
    static TablaConfianza confianza{};
    auto e = std::make_unique<NucleoCubrirQuin>(nullptr, CosturasCubrirQuin{});
    e->CrearCubrir(15, 7, propio.data(), &pleno, &resultados, &confianza, 500, 100);
    e->FormShow();
    e->FormActivate();
    e->Pulsar("RMD");
    for (int m = 1; m <= 14; ++m)
        for (int x : {5, 25, 45})
            e->ResultQ11MouseUp(1, m, BotonRaton::Izquierdo, x, 9);
    e->CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e->CPlenoL00MouseUp(1, 2, BotonRaton::Izquierdo);
    e->Apuestas = std::make_shared<MTApuestas>(Desarrollo());
    e->NumApuestas = e->Apuestas->UltimaFila();
    e->SignosCalculo = std::make_unique<NucleoCubrirQuin::Tabla17x4>();
    std::memcpy(e->SignosCalculo->data(), Triples().s, sizeof(Triples().s));
    return e;
}

void Boletos(benchmark::State& st)
{
    Aplicacion();
    Carpeta carpeta;
    auto e = Desarrollada();
    for (auto _ : st) {
        e->BtBoletosClick();
        benchmark::DoNotOptimize(e->QuinielaRM.get());
        st.PauseTiming();
        e->BtSalirClick();
        st.ResumeTiming();
    }
}
BENCHMARK(Boletos)->Unit(benchmark::kMillisecond);

void GuardaR(benchmark::State& st)
{
    Aplicacion();
    Carpeta carpeta;
    for (auto _ : st) {
        st.PauseTiming();
        carpeta.BorrarSistemas();
        auto e = Desarrollada();
        e->Controles.Habilitado(e->Id("BGuardaR"), true);
        st.ResumeTiming();
        e->Pulsar("BGuardaR");
        benchmark::DoNotOptimize(e->QuinielaGuardada);
        st.PauseTiming();
        if (!e->QuinielaGuardada)
            st.SkipWithError("not saved");
        e.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(GuardaR)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
