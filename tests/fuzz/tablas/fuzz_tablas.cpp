// The tables shipped in Dat/ (ApuestasMD, PremiosMD, DiSigNulos, ApuestasMR,
// PronosticosMR, ApuestasQGM) as the bets read them: the input changes the
// shipped tables, and a few saved bets of every multiple kind count their
// bets and their prizes from them.
//   bytes 0-3: the results of the 14 matches (two bits each: 1, X, 2, 1), the
//              Pleno right when bit 28 is set, bits 29-31 the shape of a bet
//              made as the editor makes it
//   then records of 6 bytes: table (bits 0-2), operation (bits 3-4: set a byte,
//   set a 16-bit entry, cut the file there, fill 16 bytes), offset (3 bytes,
//   taken modulo the table's size + 1), value (2 bytes)
#include "../model/FuzzEntorno.h"
#include "model/Clasedistancias.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamr.h"
#include "quinigol/Clasequinigolm.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::uint8_t> Leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        std::abort();
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

constexpr std::size_t kNumTablas = std::size(fuzz_modelo::kTablas);

struct Estado {
    std::array<std::vector<std::uint8_t>, kNumTablas> originales;
    std::array<bool, kNumTablas> cambiada{};
};

// The shipped tables, and a few saved bets from the bet files' corpus.
Estado& Preparar()
{
    static Estado e = [] {
        Estado r;
        const std::string& c = fuzz_modelo::Carpeta();
        for (std::size_t i = 0; i < kNumTablas; ++i)
            r.originales[i] = Leer(fuzz_modelo::TablaOriginal(fuzz_modelo::kTablas[i]));
        const std::string fuente = std::string(BROVENA_SOURCE_DIR) + "/tests/fuzz/";
        const std::pair<const char*, const char*> apuestas[] = {
            {"model/corpus/directa/siete_dobles.prq", "Qu0512D01.prq"},
            {"model/corpus/directa/catorce_triples.prq", "Qu0512D02.prq"},
            {"apuestas/corpus/reducida/sistema1.prq", "Qu0512R01.prq"},
            {"apuestas/corpus/reducida/sistema6.prq", "Qu0512R02.prq"},
            {"apuestas/corpus/condicionada/tres_triples.prq", "Qu0512C01.prq"},
            {"apuestas/corpus/condicionada/con_equis.prq", "Qu0512C02.prq"},
            {"quinigol/corpus/apuestasqg/multiple.prq", "QuG0512M01.prq"},
        };
        for (const auto& [origen, destino] : apuestas) {
            const std::vector<std::uint8_t> b = Leer(fuente + origen);
            fuzz_modelo::Escribir(std::string("Dat/T05/") + destino, b.data(), b.size());
        }
        (void)c;
        return r;
    }();
    return e;
}

void Guardar(std::size_t i, const std::vector<std::uint8_t>& b)
{
    fuzz_modelo::Escribir(std::string("Dat/") + fuzz_modelo::kTablas[i], b.data(), b.size());
}

// Failed singles and doubles and the hits of the matches that count (all, or
// those outside the reduction), as the scrutiny counts them.
struct Fallos {
    int simples = 0, dobles = 0, aciertos = 0;
};
Fallos Contar(const TQuiniela& q, const char* res, const TQuinielaMR* fuera_de)
{
    Fallos f;
    for (int m = 1; m <= 14; ++m) {
        if (fuera_de && fuera_de->PartidoEnReduccion(std::int16_t(m)))
            continue;
        const PartidoQuiniela p = q.LeerPartido(std::int16_t(m));
        const int signos = (p.Marca(1, 0) != 0) + (p.Marca(1, 1) != 0) + (p.Marca(1, 2) != 0);
        const int r = res[m] - 'a';
        if (p.Marca(1, r))
            ++f.aciertos;
        else if (signos <= 1)
            ++f.simples;
        else
            ++f.dobles;
    }
    return f;
}

// A Reducida made as the bet editor makes it: D doubles then T triples, the
// first d doubles and the first t triples in the reduction.
struct Forma {
    int D, T, d, t;
};
constexpr Forma kFormas[8] = {{7, 7, 7, 0}, {11, 3, 11, 0}, {0, 14, 0, 8}, {3, 11, 3, 3},
                              {6, 8, 6, 2}, {0, 4, 0, 4},   {10, 4, 0, 4}, {14, 0, 7, 0}};

void Construir(TQuinielaMR& r, const Forma& f)
{
    for (int m = 1; m <= 14; ++m) {
        const bool doble = m <= f.D, triple = m > f.D && m <= f.D + f.T;
        const std::uint8_t marcas[3] = {1, std::uint8_t(doble || triple), std::uint8_t(triple)};
        r.PonerMarcas(std::int16_t(m), 1, marcas);
        if (doble)
            r.SumarDoble();
        if (triple)
            r.SumarTriple();
        if ((doble && m <= f.d) || (triple && m <= f.D + f.t)) {
            r.MarcarPartidoReduccion(std::int16_t(m));
            if (doble)
                r.SumarDobleReduccion();
            else
                r.SumarTripleReduccion();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    Estado& e = Preparar();
    if (n < 4)
        return 0;
    std::uint32_t bits;
    std::memcpy(&bits, datos, 4);
    char res[15] = {};
    for (int m = 1; m <= 14; ++m)
        res[m] = "abca"[(bits >> (2 * (m - 1))) & 3];
    const std::uint8_t pleno = (bits >> 28) & 1;

    std::array<std::vector<std::uint8_t>, kNumTablas> tablas = e.originales;
    std::array<bool, kNumTablas> tocada{};
    for (std::size_t p = 4; p + 6 <= n; p += 6) {
        const std::size_t i = (datos[p] & 7) % kNumTablas;
        std::vector<std::uint8_t>& t = tablas[i];
        const std::size_t o = (datos[p + 1] | datos[p + 2] << 8 | std::size_t(datos[p + 3]) << 16) % (t.size() + 1);
        const std::uint8_t v0 = datos[p + 4], v1 = datos[p + 5];
        switch ((datos[p] >> 3) & 3) {
        case 0:
            if (o < t.size())
                t[o] = v0;
            break;
        case 1:
            if (o + 1 < t.size()) {
                t[o] = v0;
                t[o + 1] = v1;
            }
            break;
        case 2:
            t.resize(o);
            break;
        case 3:
            for (std::size_t k = o; k < t.size() && k < o + 16; ++k)
                t[k] = v0;
            break;
        }
        tocada[i] = true;
    }
    for (std::size_t i = 0; i < kNumTablas; ++i)
        if (tocada[i] || e.cambiada[i]) {
            Guardar(i, tablas[i]);
            e.cambiada[i] = tocada[i];
        }

    for (std::uint16_t nn : {1, 2}) {
        TQuinielaMD d(5, 12);
        d.PonerNumFichero(nn);
        if (d.CargarQuinielaMD()) {
            d.CargarApuestasMD();
            d.CalcularApuestasMD();
            const Fallos f = Contar(d, res, nullptr);
            d.CalcularPremiosMD(std::int16_t(f.simples), std::int16_t(f.dobles), pleno);
        }
        TQuinielaMR r(5, 12);
        r.PonerNumFichero(nn);
        if (r.CargarQuinielaMR()) {
            std::int8_t md, mt;
            r.ReduccionesPosibles(md, mt);
            r.IdentificarReduccion();
            r.CalcularApuestasMR();
            const Fallos f = Contar(r, res, &r);
            r.CalcularPremiosMR(res, std::int16_t(f.simples), std::int16_t(f.dobles), std::int16_t(f.aciertos), pleno);
        }
        TQuinielaMC c(5, 12);
        c.PonerNumFichero(nn);
        if (c.CargarQuinielaMC()) {
            c.CargarApuestasMR();
            if (c.CondicionesValidas())
                c.CalcularApuestasMC();
            c.CalcularPremiosMC(res, pleno != 0);
        }
    }
    {
        TQuinielaMR r(5, 12);
        Construir(r, kFormas[bits >> 29]);
        r.CargarApuestasMR();
        std::int8_t md, mt;
        r.ReduccionesPosibles(md, mt);
        r.IdentificarReduccion();
        const Fallos f = Contar(r, res, &r);
        r.CalcularPremiosMR(res, std::int16_t(f.simples), std::int16_t(f.dobles), std::int16_t(f.aciertos), pleno);
    }
    TQuiniGolM g(5, 12);
    g.CargarApuestasQGM();
    g.PonerNumFichero(1);
    g.CargarQuiniGolM();
    g.CalcularApuestasQGM();
    const char resqg[14] = {'n', 'n', '0', '1', '2', '3', '0', '0', '1', '1', '2', '2', '3', 'M'};
    g.CalcularAciertos(resqg);

    TDistancias dist;
    long suma = 0;
    for (int a = 0; a < 15; ++a)
        for (int k = 1; k < 15; ++k)
            suma += dist.Tabla()[a][0][k];
    return suma == 1;
}
