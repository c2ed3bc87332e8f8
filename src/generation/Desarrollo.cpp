#include "generation/Desarrollo.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brovena {

namespace {

// Rows are written in blocks; progress and the stop request are looked at
// between blocks.
constexpr int kBloque = 8192;

// Copies n rows from origen to destino (apart, not overlapping) with byte
// `byte` of every row set to `letra`: G rows at a time as fifteen words of G
// bytes, each merged with the letter where the byte falls, so every byte is
// stored once. The 32-byte form where the processor has it.
template <int G> struct Patron {
    alignas(32) unsigned char mascara[G * MTApuestas::kAncho];
    alignas(32) unsigned char valor[G * MTApuestas::kAncho];
    Patron(std::size_t byte, char letra)
    {
        std::memset(mascara, 0xFF, sizeof mascara);
        std::memset(valor, 0, sizeof valor);
        for (int r = 0; r < G; ++r) {
            mascara[r * MTApuestas::kAncho + byte] = 0;
            valor[r * MTApuestas::kAncho + byte] = static_cast<unsigned char>(letra);
        }
    }
};

void CopiarResto(char* destino, const char* origen, std::int64_t i, std::int64_t n, std::size_t byte, char letra)
{
    std::memcpy(destino + i * MTApuestas::kAncho, origen + i * MTApuestas::kAncho,
                std::size_t(n - i) * MTApuestas::kAncho);
    for (; i < n; ++i)
        destino[std::size_t(i) * MTApuestas::kAncho + byte] = letra;
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void CopiarConByte32(char* destino, const char* origen, std::int64_t n,
                                                     std::size_t byte, char letra)
{
    const Patron<32> p(byte, letra);
    std::int64_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const auto* o = reinterpret_cast<const __m256i*>(origen + i * MTApuestas::kAncho);
        auto* d = reinterpret_cast<__m256i*>(destino + i * MTApuestas::kAncho);
        for (int c = 0; c < MTApuestas::kAncho; ++c) {
            const __m256i m = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.mascara) + c);
            const __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(p.valor) + c);
            _mm256_storeu_si256(d + c, _mm256_or_si256(_mm256_and_si256(_mm256_loadu_si256(o + c), m), v));
        }
    }
    CopiarResto(destino, origen, i, n, byte, letra);
}
#endif

void CopiarConByte(char* destino, const char* origen, std::int64_t n, std::size_t byte, char letra)
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return CopiarConByte32(destino, origen, n, byte, letra);
#endif
    std::int64_t i = 0;
#if defined(__SSE2__)
    const Patron<16> p(byte, letra);
    for (; i + 16 <= n; i += 16) {
        const auto* o = reinterpret_cast<const __m128i*>(origen + i * MTApuestas::kAncho);
        auto* d = reinterpret_cast<__m128i*>(destino + i * MTApuestas::kAncho);
        for (int c = 0; c < MTApuestas::kAncho; ++c) {
            const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(p.mascara) + c);
            const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(p.valor) + c);
            _mm_storeu_si128(d + c, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(o + c), m), v));
        }
    }
#endif
    CopiarResto(destino, origen, i, n, byte, letra);
}

} // namespace

std::int64_t Combinaciones(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

std::vector<char> TablaDesarrollo(int dobles, int triples)
{
    const int L = dobles + triples;
    const std::int64_t C = ColumnasDesarrollo(dobles, triples);
    std::vector<char> t(std::size_t(C * L));
    std::vector<int> dig(std::size_t(L), 0);
    for (std::int64_t k = 0; k < C; ++k) {
        for (int j = 0; j < L; ++j)
            t[std::size_t(k * L + j)] = char('a' + dig[std::size_t(j)]);
        for (int j = L - 1; j >= 0; --j) {
            const int base = j < dobles ? 2 : 3;
            if (++dig[std::size_t(j)] < base)
                break;
            dig[std::size_t(j)] = 0;
        }
    }
    return t;
}

ResultadoGeneracion GenerarDirecta(const SignosCalculo& signos, const Avance& avance, MTApuestas sala)
{
    ResultadoGeneracion r;
    const PosicionesDesarrollo pos = Posiciones(signos);
    const int L = pos.L;
    std::int64_t C = 1;
    for (int j = 0; j < L; ++j)
        C *= pos.base[j];

    r.apuestas = std::move(sala);
    r.apuestas.Reaprovechar(int(C));
    signos.EscribirPleno(r.apuestas.Fila(0));
    char* const primera = r.apuestas.Fila(1);
    pos.FilaBase(signos, primera);
    auto fila = [primera](std::int64_t i) { return primera + std::size_t(i) * MTApuestas::kAncho; };

    // The columns are written by copying blocks of rows, each copy followed
    // by the one byte in which it differs from its source, written into every
    // row while the copy is still in cache. The last positions vary within a
    // block of a few thousand rows; block 0 is grown from the first row by
    // copying what is there once for each further letter of a position.
    constexpr std::int64_t kFilasBloque = 2048;
    int K = L;
    std::int64_t S = 1;
    while (K > 0 && S * pos.base[K - 1] <= kFilasBloque)
        S *= pos.base[--K];
    std::int64_t hechas = 1;
    for (int j = L - 1; j >= K; --j) {
        const std::int64_t parte = hechas;
        for (int l = 1; l < pos.base[j]; ++l) {
            CopiarConByte(fila(hechas), primera, parte, std::size_t(pos.partido[j]), pos.letras[j][l]);
            hechas += parte;
        }
    }
    // The blocks in order of their first positions, counted like an
    // odometer: where position q moves on and those after it go back to
    // their first letter, the block that differs from the new one only in
    // position q lies as many blocks back as those positions count together
    // (one block for the last position), so it is still in cache.
    int dig[14] = {};
    std::int64_t aviso = kBloque;
    while (hechas < C) {
        int q = K - 1;
        std::int64_t atras = 1;
        while (++dig[q] == pos.base[q]) {
            dig[q] = 0;
            atras *= pos.base[q];
            --q;
        }
        CopiarConByte(fila(hechas), fila(hechas - atras * S), S, std::size_t(pos.partido[q]), pos.letras[q][dig[q]]);
        hechas += S;
        if (hechas >= aviso && hechas < C) {
            aviso = hechas + kBloque;
            if (!avance.Seguir(hechas, C)) {
                r.apuestas.Truncar(int(hechas));
                r.generadas = int(hechas);
                r.cancelado = true;
                return r;
            }
        }
    }
    r.generadas = int(C);
    avance.Seguir(C, C);
    return r;
}

int SignosAnulados::NumFijos() const
{
    int n = 0;
    for (int m = 1; m <= 14; ++m)
        n += a[m][1] && a[m][2];
    return n;
}

int SignosAnulados::NumUnaAnulada() const
{
    int n = 0;
    for (int m = 1; m <= 14; ++m)
        n += (a[m][1] != 0) != (a[m][2] != 0);
    return n;
}

std::int64_t EntradaDistancias(int una_anulada, int fijos, int k)
{
    const int libres = 14 - una_anulada - fijos;
    if (libres < 0)
        return 0;
    std::int64_t n = 0;
    for (int j = 0; j <= k; ++j)
        n += Combinaciones(una_anulada, j) * Combinaciones(libres, k - j) * (std::int64_t(1) << (k - j));
    return n;
}

std::int64_t CalcularApuestasCubrirFallos(const TDistancias& distancias, const SignosAnulados& anulados,
                                          int max_fallos)
{
    return CalcularApuestasCubrirFallos(distancias.Tabla(), anulados.NumUnaAnulada(), anulados.NumFijos(),
                                        max_fallos);
}

std::int64_t ContarCubrirFallos(int una_anulada, int fijos, int max_fallos)
{
    std::int64_t n = 1;
    for (int k = 1; k <= max_fallos && k <= 14; ++k)
        n += EntradaDistancias(una_anulada, fijos, k);
    return n;
}

namespace {

// Depth-first walk of the columns in lexicographic order, cutting every
// branch that has spent its failures.
struct Cubridor {
    char letras[15][3]; // allowed letters per match, in 'a' < 'b' < 'c' order
    char fallo[15][3];  // whether the letter is a failure
    int num[15];
    char fila[MTApuestas::kAncho];
    char* destino;
    std::int64_t hechas = 0, total = 0, siguiente_aviso = 0;
    const Avance* avance;
    bool parado = false;

    void Recorrer(int m, int restantes)
    {
        if (m == 15) {
            std::memcpy(destino, fila, MTApuestas::kAncho);
            destino += MTApuestas::kAncho;
            if (++hechas >= siguiente_aviso && hechas < total) {
                siguiente_aviso = hechas + kBloque;
                if (!avance->Seguir(hechas, total))
                    parado = true;
            }
            return;
        }
        for (int i = 0; i < num[m] && !parado && hechas < total; ++i) {
            const int coste = fallo[m][i];
            if (coste > restantes)
                continue;
            fila[m] = letras[m][i];
            Recorrer(m + 1, restantes - coste);
        }
    }
};

} // namespace

ResultadoGeneracion GenerarCubrirFallos(const SignosCalculo& signos, const SignosAnulados& anulados,
                                        int max_fallos, const Avance& avance)
{
    ResultadoGeneracion r;
    if (max_fallos < 0)
        max_fallos = 0;
    if (max_fallos > 14)
        max_fallos = 14;
    Cubridor c;
    c.avance = &avance;
    std::memset(c.fila, ' ', sizeof c.fila);
    for (int m = 1; m <= 14; ++m) {
        int b = 0;
        while (b < 3 && !signos.Tiene(m, b))
            ++b;
        if (b == 3)
            b = 0; // a match without a sign counts as 1
        const int alt1 = b == 0 ? 1 : 0;
        const int alt2 = b == 2 ? 1 : 2;
        c.num[m] = 0;
        for (int s = 0; s < 3; ++s) {
            const bool anulada = (s == alt1 && anulados.a[m][1]) || (s == alt2 && anulados.a[m][2]);
            if (s != b && anulada)
                continue;
            c.letras[m][c.num[m]] = char('a' + s);
            c.fallo[m][c.num[m]] = s != b;
            ++c.num[m];
        }
    }
    // The exact count of this selection.
    int una = 0, fijos = 0;
    for (int m = 1; m <= 14; ++m) {
        una += c.num[m] == 2;
        fijos += c.num[m] == 1;
    }
    const std::int64_t E = ContarCubrirFallos(una, fijos, max_fallos);
    c.total = E;
    c.siguiente_aviso = kBloque;
    r.apuestas = MTApuestas::EnPaginasGrandes(int(E));
    signos.EscribirPleno(r.apuestas.Fila(0));
    c.destino = r.apuestas.Fila(1);
    c.Recorrer(1, max_fallos);
    r.generadas = int(c.hechas);
    if (c.parado) {
        r.apuestas.Truncar(r.generadas);
        r.cancelado = true;
        return r;
    }
    avance.Seguir(E, E);
    return r;
}

} // namespace brovena
