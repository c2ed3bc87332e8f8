/*
 * Counts how many results a bet got right and sorts its columns into prize categories.
 * ContarAciertos walks the grid first and, for bets that play only part of their multiple,
 * replaces that count with the best column really played. EscrutarCategorias then needs the misses
 * and the Pleno flag of that count, so it runs second. Developed systems go through ContarSistema
 * in both steps, which tallies rows by hits in blocks and can be stopped between them.
 */
#include "scrutiny/Aciertos.h"

#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brovena {

// The class check comes first in each condition because the result character, less '0', is used as
// the array index.
int PlenosAcertados(const VistaApuesta& v, const ResultadosJornada& r)
{
    int n = 0;
    if (ClasePlenoConocida(r[15]) && v.plenoLocal[std::size_t(r[15] - '0')])
        ++n;
    if (ClasePlenoConocida(r[16]) && v.plenoVisitante[std::size_t(r[16] - '0')])
        ++n;
    return n;
}

namespace {

// The best column of a bet that plays only some of the columns of the
// multiple in grid column 1, -1 for the others (and without the bet's
// columns): outside the reduction a Reducida's best column holds every sign
// that was right. A system of no column plays none: the forecast in grid
// column 1 is none of its columns, and it hits nothing.
std::int32_t MejorColumnaJugada(const VistaApuesta& v, const ResultadosJornada& r, const CuentaAciertos& c)
{
    switch (v.tipo) {
    case TipoQuiniela::MultipleReducida:
        return v.reducida ? v.reducida->MejorColumnaMR(r.data(), c.AciertosFueraReduccion) : -1;
    case TipoQuiniela::MultipleCondicionada:
        return v.condicionada ? v.condicionada->MejorColumnaMC(r.data()) : -1;
    case TipoQuiniela::ReduccionManual:
        if (!v.columnas)
            return -1;
        // ContarSistema would answer -1 for no columns and leave the multiple's count standing; 0
        // makes the caller overwrite it.
        if (v.numColumnas == 0 && !v.vistaBoletos)
            return 0;
        return ContarSistema(*v.columnas, v.numColumnas, r).mejor;
    default:
        return -1;
    }
}

} // namespace

CuentaAciertos ContarAciertos(const VistaApuesta& v, const ResultadosJornada& r)
{
    CuentaAciertos c;
    const int tipo = int(v.tipo);
    const int plenos = PlenosAcertados(v, r);
    const bool por_columna = v.tipo == TipoQuiniela::Sencilla || (v.tipo == TipoQuiniela::ReduccionManual && v.vistaBoletos);
    c.hayElige8 = (tipo == 1 || tipo == 2) && v.numElige8 != 0;
    for (int col = 1; col <= 8; ++col) {
        if (por_columna)
            c.AciertosColumna = 0;
        bool fin = false;
        for (int m = 1; m <= 14; ++m) {
            // A cell without signs ends the whole count, not just this column: the column gets no
            // entry in porColumna and later ones are not visited.
            const int n = v.NumSignos(col, m);
            if (n == 0) {
                fin = true;
                break;
            }
            const std::uint8_t bit = BitResultado(r[std::size_t(m)]);
            if (bit != 0 && v.TieneSigno(col, m, bit)) {
                ++c.AciertosColumna;
                if (col == 1 && c.hayElige8 && v.elige8[std::size_t(m)])
                    ++c.AciertosElige8;
                if (tipo == 3 && !v.enReduccion[std::size_t(m)])
                    ++c.AciertosFueraReduccion;
            } else if (tipo == 2 || (tipo == 3 && !v.enReduccion[std::size_t(m)])) {
                // An unknown result also arrives here as a miss. Cells with three signs add to
                // neither counter.
                if (n == 1)
                    ++c.FallosSencillos;
                else if (n == 2)
                    ++c.FallosDobles;
            }
        }
        if (fin)
            break;
        // Raised before the count is stored, so that a 14 with both Pleno sides right falls into
        // category 0 below; 12 hits give index 15 - 12 = 3.
        if (plenos == 2 && c.AciertosColumna == 14)
            c.AciertosColumna = 15;
        c.porColumna[std::size_t(col)] = c.AciertosColumna;
        c.columnasMostradas = col;
        if (tipo == 1) {
            if (c.AciertosColumna >= 10 && c.AciertosColumna <= 15)
                ++c.Aciertos[std::size_t(15 - c.AciertosColumna)];
            if (c.AciertosColumna >= c.MaxAciertos)
                c.MaxAciertos = c.AciertosColumna;
        }
    }
    c.PlenoAcertado = plenos == 2;
    // Only type 1 has set the maximum by now, so types 2 to 4 take the running count here. Type 5
    // keeps 0 unless its system gives a best column next.
    if (c.MaxAciertos == 0 && tipo < 5)
        c.MaxAciertos = c.AciertosColumna;
    // A negative answer means there is no separate best column, and the grid count stays as it is.
    if (std::int32_t mejor = MejorColumnaJugada(v, r, c); mejor >= 0) {
        if (mejor == 14 && plenos == 2)
            mejor = 15;
        c.MaxAciertos = mejor;
        // The tickets view of a system shows columns it plays, each its own.
        if (c.columnasMostradas >= 1 && !v.vistaBoletos)
            c.AciertosColumna = c.porColumna[1] = mejor;
    }
    return c;
}

namespace {

constexpr std::int32_t kBloque = 4096;

// Byte-by-byte equivalent of the fast row count; both must give the same hits for a row.
inline int AciertosFila(const char* fila, const char* res, std::uint16_t mascara)
{
    int h = 0;
    for (int m = 1; m <= 14; ++m)
        h += ((mascara >> m) & 1) && fila[m] == res[m];
    return h;
}

} // namespace

HistogramaSistema ContarSistema(const MTApuestas& columnas, std::int32_t n, const ResultadosJornada& r,
                                const AvanceEscrutinio& avance)
{
    HistogramaSistema h;
    n = std::clamp(n, 0, columnas.UltimaFila());
    if (n == 0 || columnas.Vacia())
        return h;
    alignas(16) char res[16] = {};
    // Bit m is set only for a known result. Without it, the 0 left in res for an unknown one would
    // match a 0 byte in a row.
    std::uint16_t mascara = 0;
    for (int m = 1; m <= 14; ++m)
        if (SignoConocido(r[std::size_t(m)])) {
            res[m] = r[std::size_t(m)];
            mascara = std::uint16_t(mascara | (1u << m));
        }
    const char* base = columnas.Fila(0);
    // The last row of the set is read byte by byte: a 16-byte load there
    // would pass the end of the buffer.
    const std::int32_t ultima_rapida = std::min(n, columnas.UltimaFila() - 1);
    std::int64_t cuenta[4][15] = {};
#if defined(__SSE2__)
    // Bytes 0 and 15 stay 0, so whatever the 16-byte load picks up outside matches 1 to 14 is
    // never counted.
    alignas(16) std::uint8_t unos[16] = {};
    for (int m = 1; m <= 14; ++m)
        unos[m] = (mascara >> m) & 1;
    const __m128i vres = _mm_load_si128(reinterpret_cast<const __m128i*>(res));
    const __m128i vunos = _mm_load_si128(reinterpret_cast<const __m128i*>(unos));
    const __m128i cero = _mm_setzero_si128();
    auto fila_rapida = [&](std::int32_t i) {
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + std::size_t(i) * MTApuestas::kAncho));
        // Each hit becomes a byte of 1, and the sum of differences against zero adds them up in
        // two halves: 5 hits in matches 1 to 7 and 6 in matches 8 to 14 give 5 + 6 = 11.
        const __m128i s = _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(f, vres), vunos), cero);
        return _mm_cvtsi128_si32(s) + _mm_extract_epi16(s, 4);
    };
#else
    auto fila_rapida = [&](std::int32_t i) {
        return AciertosFila(base + std::size_t(i) * MTApuestas::kAncho, res, mascara);
    };
#endif
    // With n = 10000 the blocks are 1 to 4096, 4097 to 8192 and 8193 to 10000.
    for (std::int32_t desde = 1; desde <= n; desde += kBloque) {
        const std::int32_t hasta = std::min(n, desde + kBloque - 1);
        std::int32_t i = desde;
        const std::int32_t rapida = std::min(hasta, ultima_rapida);
        // Four separate tallies keep consecutive rows with equal hits from waiting on the same
        // counter; they are added together at the end.
        for (; i + 3 <= rapida; i += 4) {
            ++cuenta[0][fila_rapida(i)];
            ++cuenta[1][fila_rapida(i + 1)];
            ++cuenta[2][fila_rapida(i + 2)];
            ++cuenta[3][fila_rapida(i + 3)];
        }
        for (; i <= rapida; ++i)
            ++cuenta[0][fila_rapida(i)];
        // Has work only when the block reaches the last row of the set.
        for (; i <= hasta; ++i)
            ++cuenta[0][AciertosFila(base + std::size_t(i) * MTApuestas::kAncho, res, mascara)];
        // Asked after the final block too. A stop returns before the tallies are added, so
        // columnas stays at zero and mejor at -1.
        if (avance && !avance(hasta, n)) {
            h.detenido = true;
            return h;
        }
    }
    for (int k = 0; k <= 14; ++k) {
        h.columnas[std::size_t(k)] = cuenta[0][k] + cuenta[1][k] + cuenta[2][k] + cuenta[3][k];
        // k rises, so the last value with columns is the best one.
        if (h.columnas[std::size_t(k)] > 0)
            h.mejor = k;
    }
    return h;
}

EscrutinioCategorias EscrutarCategorias(const VistaApuesta& v, const CuentaAciertos& cuenta, const ResultadosJornada& r,
                                        const AvanceEscrutinio& avance)
{
    EscrutinioCategorias e;
    auto copiar = [&e](const TQuinielaMD& q) {
        for (int k = 0; k < 6; ++k)
            e.Aciertos[std::size_t(k)] = q.PremiosCategoria(std::int16_t(k));
    };
    const std::uint8_t pleno = cuenta.PlenoAcertado ? 1 : 0;
    switch (v.tipo) {
    case TipoQuiniela::MultipleDirecta:
        // Set even without a bet object: the scrutiny then counts as done, with no prize and empty
        // categories.
        e.hecho = true;
        if (v.directa) {
            e.premio = v.directa->CalcularPremiosMD(cuenta.FallosSencillos, cuenta.FallosDobles, pleno);
            copiar(*v.directa);
        }
        break;
    case TipoQuiniela::MultipleReducida:
        e.hecho = true;
        if (v.reducida) {
            // Needs the counts from outside the reduction as well, which ContarAciertos gathers
            // for type 3 only.
            e.premio = v.reducida->CalcularPremiosMR(r.data(), cuenta.FallosSencillos, cuenta.FallosDobles,
                                                     cuenta.AciertosFueraReduccion, pleno);
            copiar(*v.reducida);
        }
        break;
    case TipoQuiniela::MultipleCondicionada:
        e.hecho = true;
        if (v.condicionada) {
            e.premio = v.condicionada->CalcularPremiosMC(r.data(), cuenta.PlenoAcertado);
            copiar(*v.condicionada);
        }
        break;
    case TipoQuiniela::ReduccionManual: {
        if (!v.columnas) {
            e.hecho = true;
            break;
        }
        const HistogramaSistema h = ContarSistema(*v.columnas, v.numColumnas, r, avance);
        // hecho stays false, so a stopped scrutiny can be told from one that found nothing.
        if (h.detenido) {
            e.detenido = true;
            break;
        }
        e.hecho = true;
        // 13 hits go to category 2 and 10 hits to category 5.
        for (int hits = 10; hits <= 13; ++hits)
            e.Aciertos[std::size_t(15 - hits)] = std::uint32_t(h.columnas[std::size_t(hits)]);
        const bool pleno_bien = PlenosAcertados(v, r) == 2;
        // The Pleno belongs to the whole bet, so the columns of 14 hits all go to category 0 or
        // all to category 1.
        e.Aciertos[pleno_bien ? 0 : 1] = std::uint32_t(h.columnas[14]);
        for (std::uint32_t a : e.Aciertos)
            e.premio = e.premio || a != 0;
        break;
    }
    default:
        break;
    }
    return e;
}

bool ResultadosCambiados(const ResultadosJornada& escrutados, const ResultadosJornada& actuales)
{
    // Index 0 is left out: matches use 1 to 14 and the Pleno sides 15 and 16.
    for (int i = 1; i <= 16; ++i)
        if (escrutados[std::size_t(i)] != actuales[std::size_t(i)])
            return true;
    return false;
}

int IzquierdaCifra(int ancla, const std::string& texto)
{
    // Each character after the first moves the label 6 to the left: "12" on anchor 109 starts at
    // 103, "7" at 109. An empty text would start at 115.
    return ancla - 6 * (int(texto.size()) - 1);
}

DibujoCelda DibujoCeldaPremios(int fila, const std::string& texto_fila1, bool habilitada)
{
    DibujoCelda d;
    if (fila == 0) {
        d.negrita = true;
        if (habilitada) {
            d.fondo = kVerdePalido;
            d.texto = kAzulMarino;
        } else {
            d.fondoBoton = true;
            d.texto = kPlata;
        }
        return d;
    }
    // Below the header a cell is coloured only when its column has a count to show; habilitada
    // plays no part there.
    if (!texto_fila1.empty() && texto_fila1 != "0" && texto_fila1 != " ") {
        d.fondo = kVerdePalido;
        d.texto = kAzul;
    }
    return d;
}

} // namespace brovena
