// The season report over a whole season of 38 matchdays whose bets are of
// every type, saved as the editors save them and taken in turn: a Sencilla of
// eight columns, a Directa of four triples, a Reducida of four triples in
// reduced system 1, a Condicionada of three triples with no X among them and
// a system of 6,561 columns (eight triples developed). 190 bets (one of each
// type a matchday) and 1,000, under the allocator as the program sets it and,
// for reference, with glibc's trim held off (support/Asignador.h), with the
// page faults of a run; beside each, a plain read of every file of that
// season's folder.
#include "model/Claseapuestas.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "scrutiny/Informe.h"
#include "support/Asignador.h"
#include "support/Banco.h"
#include "support/Lectura.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr int kSs = 15;
constexpr int kJornadas = 38;

void Comprobar(bool hecho, const TQuiniela& q)
{
    if (!hecho)
        throw std::runtime_error("not saved: " + q.UltimoError());
}

// A match's signs "1", "X", "2" or "1X2" in column 1, counted as the editor counts them.
void Signos(TQuinielaMD& q, int m, bool triple, int signo)
{
    const std::uint8_t tres[3] = {1, 1, 1};
    const std::uint8_t uno[3] = {std::uint8_t(signo == 0), std::uint8_t(signo == 1), std::uint8_t(signo == 2)};
    q.PonerMarcas(std::int16_t(m), 1, triple ? tres : uno);
    if (triple)
        q.SumarTriple();
}

void Pleno(TQuiniela& q)
{
    const std::uint8_t uno[3] = {0, 1, 0}, cero[3] = {1, 0, 0};
    q.PonerMarcas(15, TQuiniela::kColumnaPlenoLocal, uno);
    q.PonerMarcas(15, TQuiniela::kColumnaPlenoVisitante, cero);
}

// The k-th bet of the season, of type 1 + k % 5; its signs move with k so
// that the bets of a matchday differ.
void GuardarApuesta(int k, std::uint16_t jj, const MTApuestas& sistema, const TQuinielaRM::TablaSignosRM& tabla)
{
    const int giro = k / 5;
    switch (k % 5) {
    case 0: {
        TQuinielaSN q(kSs, jj);
        for (int c = 1; c <= 8; ++c)
            for (int m = 1; m <= 14; ++m) {
                const int s = (m + c + giro) % 3;
                const std::uint8_t b[3] = {std::uint8_t(s == 0), std::uint8_t(s == 1), std::uint8_t(s == 2)};
                q.PonerMarcas(std::int16_t(m), std::int16_t(c), b);
            }
        Pleno(q);
        q.PonerNumApuestas(8);
        q.CosteTotal();
        Comprobar(q.GuardarQuinielaSN(), q);
        break;
    }
    case 1: {
        TQuinielaMD q(kSs, jj);
        for (int m = 1; m <= 14; ++m)
            Signos(q, m, (m + giro) % 14 < 4, (m + giro) % 3);
        Pleno(q);
        q.CargarApuestasMD();
        q.CalcularApuestasMD();
        q.CosteTotal();
        Comprobar(q.GuardarQuinielaMD(), q);
        break;
    }
    case 2: {
        TQuinielaMR q(kSs, jj);
        q.CargarApuestasMR();
        for (int m = 1; m <= 14; ++m) {
            const bool triple = (m + giro) % 14 < 4;
            Signos(q, m, triple, (m + giro) % 3);
            if (triple) {
                q.MarcarPartidoReduccion(std::int16_t(m));
                q.SumarTripleReduccion();
            }
        }
        Pleno(q);
        std::int8_t d, t;
        q.ReduccionesPosibles(d, t);
        if (!q.IdentificarReduccion())
            throw std::runtime_error("no reduced system");
        q.CosteTotal();
        Comprobar(q.GuardarQuinielaMR(), q);
        break;
    }
    case 3: {
        TQuinielaMC q(kSs, jj);
        for (int m = 1; m <= 14; ++m) {
            const bool triple = (m + giro) % 14 < 3;
            Signos(q, m, triple, (m + giro) % 3);
            if (triple) {
                q.AnadirPartidoCondicionado(std::int16_t(m), 1, 1, 1);
                q.SumarPartidoConEquis();
                q.SumarPartidoConDos();
                q.SumarPartidoConEquisDos();
            }
        }
        Pleno(q);
        if (!q.PonerCondicion(2, 0) || !q.CondicionesValidas() || q.CalcularApuestasMC() <= 0)
            throw std::runtime_error("no conditioned bet");
        q.CosteTotal();
        Comprobar(q.GuardarQuinielaMC(), q);
        break;
    }
    default: {
        TQuinielaRM q(kSs, jj, sistema);
        q.PonerTablaSignos(tabla);
        q.PonerNumApuestas(sistema.UltimaFila());
        q.PonerNumTriples(8);
        q.CosteTotal();
        Comprobar(q.GuardarQuinielaRM(), q);
        break;
    }
    }
}

// The season's folder with its results and its bets, once per benchmark.
struct Temporada : brovena::banco::CarpetaPrograma {
    explicit Temporada(int apuestas)
        : CarpetaPrograma({"ApuestasMD.prq", "PremiosMD.prq", "ApuestasMR.prq", "PronosticosMR.prq"})
    {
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
        for (int jj = 1; jj <= kJornadas; ++jj) {
            TBDQuinielas bd(kSs);
            bd.PonerJornada(std::uint8_t(jj));
            std::uint8_t r[17] = {};
            for (int m = 1; m <= 14; ++m)
                r[m] = std::uint8_t("abc"[(m + jj) % 3]);
            r[15] = '1';
            r[16] = '0';
            bd.PonerResultados(r);
        }
        for (int k = 0; k < apuestas; ++k)
            GuardarApuesta(k, std::uint16_t(1 + (k / 5) % kJornadas), sistema, tabla);
    }
    std::filesystem::path Carpeta() const { return std::filesystem::path(raiz) / "Dat" / "T15"; }
};

void BM_InformeTemporada(benchmark::State& state)
{
    const auto apuestas = std::size_t(state.range(0));
    const Temporada t{int(apuestas)};
    const brovena::banco::AsignadorDe asignador(state, state.range(1) != 0);
    const long fallos = brovena::banco::FallosPagina();
    for (auto _ : state) {
        const brovena::ResultadoInforme r = brovena::GenerarInformeTemporada(kSs);
        if (!r.escrito || r.registros.size() != apuestas || !r.apuestasIlegibles.empty())
            state.SkipWithError(("not every bet was read and reported: " + r.Aviso()).c_str());
        benchmark::DoNotOptimize(r);
    }
    brovena::banco::ContarFallos(state, fallos);
}
BENCHMARK(BM_InformeTemporada)
    ->ArgNames({"apuestas", "recorte_retenido"})
    ->ArgsProduct({{190, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_LecturaTemporada(benchmark::State& state)
{
    const Temporada t{int(state.range(0))};
    std::vector<char> buffer;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        bytes = brovena::banco::LeerCarpeta(t.Carpeta(), buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LecturaTemporada)->Arg(190)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
