#include "quinigol/Clasequinigolr.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BROVENA_AVX2 1
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace brovena;

namespace {

// The bets of a reduced list, checked as they are laid into their rows. Each
// goal must be one its side has marked; in a list without a level, which is
// the direct list of the chosen results, each match's result one of those
// chosen, and as many bets as they combine into. And no two bets may be
// alike: one goal turned into another its marks give reads as a bet the list
// already has, and would be counted twice. The lists a save writes go in the
// order of the development, each bet after the one before it (slot 1 first),
// which alone says they are all different; a list in any other order is
// looked at again once read, every bet a bit of its own.
class ApuestasDeLaLista {
public:
    ApuestasDeLaLista(const PartidoQuiniGol* partidos, const std::uint8_t (*resultados)[16])
    {
        std::memset(hueco_, '/', sizeof hueco_);
        for (int m = 1; m <= 6; ++m) {
            std::uint16_t marcadas = 0, elegidas = 0;
            for (int r = 0; r < 16; ++r) {
                marcadas |= std::uint16_t((partidos[m].Marcas[1][r / 4] & partidos[m].Marcas[1][4 + r % 4]) << r);
                elegidas |= std::uint16_t(resultados[m][r] << r);
            }
            combinaciones_ *= std::popcount(elegidas);
            // Only where the chosen results leave out one the marks give are
            // they a check of their own: elsewhere the marks' check holds.
            if (elegidas != 0 && (marcadas & ~elegidas) != 0)
                elegidos_[conElegidos_++] = {m, elegidas};
            for (int lado = 0; lado < 2; ++lado) {
                // The slot's lane of a bet's window (see Copiar): the least
                // and the greatest goal marked, and those between them not marked.
                const int carril = 2 * m - 1 + lado;
                int menor = 4, mayor = -1, huecos = 0;
                for (int g = 0; g < 4; ++g)
                    if (partidos[m].Marcas[1][4 * lado + g] != 0) {
                        menor = std::min(menor, g);
                        mayor = g;
                    }
                sinGoles_ = sinGoles_ || mayor < 0;
                menor_[carril] = std::uint8_t('0' + std::min(menor, 3));
                mayor_[carril] = std::uint8_t('0' + std::max(mayor, 0));
                for (int g = menor + 1; g < mayor; ++g)
                    if (partidos[m].Marcas[1][4 * lado + g] == 0)
                        hueco_[huecos++][carril] = std::uint8_t('0' + g);
                conHuecos_ = conHuecos_ || huecos > 0;
            }
        }
        // Before the first bet, one below any: each goal sign is above '/'.
        std::memset(anterior_, '/', sizeof anterior_);
    }

    // Lays k bets of 12 goal signs, read at p, into k rows from fila on (0,
    // then the goals), which may be where p lies: a row written reaches no
    // byte of the bets after its own, past the last of the bet before each
    // (see the load). The byte before p and the three after the piece are
    // read but not taken. False when a byte is no goal its side has marked.
    // Each bet is taken with the bytes beside it as 16, checked, compared with
    // the bet before it, and written as its row whole: its last three bytes
    // fall on the next row, which that row writes then. Past the last row of
    // the list (`final`) the last one is written as its 13 bytes.
    bool Copiar(const char* p, std::int32_t k, char* fila, bool final)
    {
        if (k > 0 && sinGoles_)
            return false;
        const std::int32_t enteras = final ? k - 1 : k;
        const char* origen = p - 1;
        std::int32_t j = 0;
        bool bien = true;
#if defined(BROVENA_AVX2)
        // Four bets at a time where the processor has AVX2, those left after them as below.
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2) {
            const std::int32_t cuartetos = enteras / 4 * 4;
            bien = conHuecos_ ? Cuartetos<true>(origen, cuartetos, fila) : Cuartetos<false>(origen, cuartetos, fila);
            j = cuartetos;
            origen += 12 * std::ptrdiff_t(cuartetos);
            fila += MTApuestasQG::kAncho * std::ptrdiff_t(cuartetos);
        }
#endif
#if defined(__SSE2__)
        bien &= conHuecos_ ? Vectores<true>(origen, enteras - j, fila) : Vectores<false>(origen, enteras - j, fila);
        origen += 12 * std::ptrdiff_t(enteras - j);
        fila += MTApuestasQG::kAncho * std::ptrdiff_t(enteras - j);
        j = enteras;
#endif
        for (; j < enteras; ++j, origen += 12, fila += MTApuestasQG::kAncho)
            bien &= Una(origen, fila, 16);
        if (enteras < k)
            bien &= Una(origen, fila, MTApuestasQG::kAncho);
        return bien;
    }

    // Whether the bets given were each after the one before.
    bool EnOrden() const { return enOrden_; }

    // The bets of the direct list of the chosen results (0 when a match has none).
    std::int64_t Combinaciones() const { return combinaciones_; }

    // Whether the n rows from fila on (their goals checked) have, in each
    // match whose chosen results leave out some its marks give, one of the
    // chosen results.
    bool EnLosResultados(const char* fila, std::size_t n) const
    {
        bool bien = true;
        for (int k = 0; k < conElegidos_; ++k) {
            const auto [m, elegidas] = elegidos_[k];
            const char* local = fila + 2 * m - 1;
            for (std::size_t i = 0; i < n; ++i, local += MTApuestasQG::kAncho)
                bien &= (elegidas >> (4 * (local[0] - '0') + (local[1] - '0')) & 1u) != 0;
        }
        return bien;
    }

    // Whether rows 1 to n of the list hold two bets alike, each its bit of
    // the 16^6 (only needed for a list out of order).
    static bool Repetidas(const MTApuestasQG& lista, std::int32_t n)
    {
        std::vector<std::uint64_t> vistas(std::size_t(1) << 18);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::uint32_t k = Indice(lista.Fila(i) + 1);
            std::uint64_t& w = vistas[k >> 6];
            const std::uint64_t bit = std::uint64_t(1) << (k & 63);
            if (w & bit)
                return true;
            w |= bit;
        }
        return false;
    }

private:
#if defined(__SSE2__)
    static __m128i Cargar(const std::uint8_t* v) { return _mm_load_si128(reinterpret_cast<const __m128i*>(v)); }

    // The n bets from origen + 1 on, a bet a vector: the least and greatest
    // byte of each lane kept, and whether one is a goal between them its
    // side has not marked (a lane with fewer such goals looks for '/', which
    // the least refuses anyway); each bet compared with the one before it,
    // and its row written.
    template <bool kHuecos> bool Vectores(const char* origen, std::int32_t n, char* fila)
    {
        const __m128i h0 = Cargar(hueco_[0]), h1 = Cargar(hueco_[1]);
        const __m128i apuesta = _mm_setr_epi8(0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0);
        __m128i menores = _mm_set1_epi8(-1), mayores = _mm_setzero_si128(), huecos = _mm_setzero_si128();
        __m128i anterior = Cargar(anterior_);
        // Bit 15 of each bet's figure is set when it comes after the one before.
        std::uint32_t enOrden = 0xFFFF;
        for (std::int32_t j = 0; j < n; ++j, origen += 12, fila += MTApuestasQG::kAncho) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origen));
            menores = _mm_min_epu8(menores, v);
            mayores = _mm_max_epu8(mayores, v);
            if constexpr (kHuecos)
                huecos = _mm_or_si128(huecos, _mm_or_si128(_mm_cmpeq_epi8(v, h0), _mm_cmpeq_epi8(v, h1)));
            // After the bet before it: at the first slot where they differ,
            // the lowest 0 of the lanes alike above lane 0, this one is
            // greater (a comparison of signed bytes, right for goal signs).
            const auto iguales = std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, anterior)));
            const auto mas = std::uint32_t(_mm_movemask_epi8(_mm_cmpgt_epi8(v, anterior)));
            enOrden &= ((((iguales | 1u) + 1u) & mas & 0x1FFEu) + 0x7FFFu);
            anterior = v;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fila), _mm_and_si128(v, apuesta));
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(anterior_), anterior);
        enOrden_ = enOrden_ && (enOrden & 0x8000u) != 0;
        return n == 0 || Dentro(menores, mayores, huecos);
    }
    // Whether the least and the greatest byte of each lane of a bet lie
    // among the goals of its side, and no byte was a goal between them it
    // has not marked. Lanes 0, 13, 14 and 15 are the bytes beside the bet.
    bool Dentro(__m128i menores, __m128i mayores, __m128i huecos) const
    {
        const __m128i bordes = _mm_setr_epi8(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1);
        const __m128i bien = _mm_andnot_si128(
            huecos, _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(menores, Cargar(menor_)), menores),
                                  _mm_cmpeq_epi8(_mm_min_epu8(mayores, Cargar(mayor_)), mayores)));
        return _mm_movemask_epi8(_mm_or_si128(bien, bordes)) == 0xFFFF;
    }
#endif
#if defined(BROVENA_AVX2)
    // The same for n bets (a multiple of four), four at a time, two to a
    // vector (bet j in the low half, bet j + 1 in the high one). The order is
    // told by each bet's place among the 16^6 (its goals as the digits of a
    // number in base 4, slot 1 first), which the multiplications of pairs of
    // lanes give four bets at a time, offset by the '0' of each digit: right
    // for goal signs and for the '/' before the first bet.
    template <bool kHuecos>
    __attribute__((target("avx2"))) bool Cuartetos(const char* origen, std::int32_t n, char* fila)
    {
        const __m256i h0 = _mm256_broadcastsi128_si256(Cargar(hueco_[0]));
        const __m256i h1 = _mm256_broadcastsi128_si256(Cargar(hueco_[1]));
        const __m256i apuesta = _mm256_broadcastsi128_si256(
            _mm_setr_epi8(0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0));
        // Slots 1, 2 and 3, 4 to 7 and 8 to 11 of each bet, and its slot 12,
        // into four 32-bit lanes; then into two of those, and into one.
        const __m256i pesos1 =
            _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 1, 0, 0, 0));
        const __m256i pesos2 = _mm256_broadcastsi128_si256(_mm_setr_epi16(16, 1, 16, 1, 16, 1, 1, 0));
        const __m256i pesos3 = _mm256_broadcastsi128_si256(_mm_setr_epi16(256, 1, 4, 1, 256, 1, 4, 1));
        __m256i menores = _mm256_set1_epi8(-1), mayores = _mm256_setzero_si256(), huecos = _mm256_setzero_si256();
        // Lane 2: the place of the bet before.
        __m128i anterior = _mm_set1_epi32(std::int32_t(Lugar(anterior_ + 1)));
        __m128i enOrden = _mm_set1_epi8(-1);
        __m256i ultimas = _mm256_setzero_si256(); // bets j + 2 and j + 3, as read
        for (std::int32_t j = 0; j < n; j += 4, origen += 48, fila += 4 * MTApuestasQG::kAncho) {
            const __m256i a = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(origen + 12),
                                                  reinterpret_cast<const __m128i*>(origen));
            const __m256i b = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(origen + 36),
                                                  reinterpret_cast<const __m128i*>(origen + 24));
            menores = _mm256_min_epu8(menores, _mm256_min_epu8(a, b));
            mayores = _mm256_max_epu8(mayores, _mm256_max_epu8(a, b));
            if constexpr (kHuecos)
                huecos = _mm256_or_si256(
                    huecos, _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(a, h0), _mm256_cmpeq_epi8(a, h1)),
                                            _mm256_or_si256(_mm256_cmpeq_epi8(b, h0), _mm256_cmpeq_epi8(b, h1))));
            const __m256i la = _mm256_madd_epi16(_mm256_maddubs_epi16(a, pesos1), pesos2);
            const __m256i lb = _mm256_madd_epi16(_mm256_maddubs_epi16(b, pesos1), pesos2);
            const __m256i l = _mm256_madd_epi16(_mm256_packs_epi32(la, lb), pesos3);
            // Lanes 0 and 2: the places of bets j and j + 2 in the low half,
            // of j + 1 and j + 3 in the high one.
            const __m256i lugar = _mm256_add_epi32(_mm256_slli_epi32(l, 10), _mm256_srli_epi64(l, 32));
            const __m128i pares = _mm256_castsi256_si128(lugar), impares = _mm256_extracti128_si256(lugar, 1);
            // Those of bets j - 1 and j + 1.
            const __m128i antes = _mm_castps_si128(
                _mm_shuffle_ps(_mm_castsi128_ps(anterior), _mm_castsi128_ps(impares), _MM_SHUFFLE(0, 0, 2, 2)));
            enOrden = _mm_and_si128(enOrden, _mm_and_si128(_mm_cmpgt_epi32(impares, pares), _mm_cmpgt_epi32(pares, antes)));
            anterior = impares;
            ultimas = b;
            const __m256i fa = _mm256_and_si256(a, apuesta), fb = _mm256_and_si256(b, apuesta);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fila), _mm256_castsi256_si128(fa));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fila + MTApuestasQG::kAncho), _mm256_extracti128_si256(fa, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fila + 2 * MTApuestasQG::kAncho), _mm256_castsi256_si128(fb));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fila + 3 * MTApuestasQG::kAncho),
                             _mm256_extracti128_si256(fb, 1));
        }
        if (n == 0)
            return true;
        _mm_store_si128(reinterpret_cast<__m128i*>(anterior_), _mm256_extracti128_si256(ultimas, 1));
        enOrden_ = enOrden_ && (_mm_movemask_epi8(enOrden) & 0x0F0F) == 0x0F0F;
        return Dentro(_mm_min_epu8(_mm256_castsi256_si128(menores), _mm256_extracti128_si256(menores, 1)),
                      _mm_max_epu8(_mm256_castsi256_si128(mayores), _mm256_extracti128_si256(mayores, 1)),
                      _mm_or_si128(_mm256_castsi256_si128(huecos), _mm256_extracti128_si256(huecos, 1)));
    }
    // The place as the loop above gives it of the 12 bytes at p.
    static std::uint32_t Lugar(const std::uint8_t* p)
    {
        std::uint32_t k = 0;
        for (int s = 0; s < 12; ++s)
            k = k * 4 + p[s];
        return k;
    }
#endif
    // One bet the same way, a byte at a time: the byte before it and its
    // 12 goals read, the row's bytes written.
    bool Una(const char* origen, char* destino, std::size_t bytes)
    {
        std::uint8_t v[16] = {};
        std::memcpy(v, origen, 13);
        bool bien = true;
        for (int c = 1; c <= 12; ++c)
            bien &= v[c] >= menor_[c] && v[c] <= mayor_[c] && v[c] != hueco_[0][c] && v[c] != hueco_[1][c];
        enOrden_ = enOrden_ && std::memcmp(v + 1, anterior_ + 1, 12) > 0;
        std::memcpy(anterior_, v, 16);
        v[0] = 0;
        std::memcpy(destino, v, bytes);
        return bien;
    }
    // The bet's place among the 16^6: two bits a slot.
    static std::uint32_t Indice(const char* p)
    {
        std::uint32_t k = 0;
        for (int s = 0; s < 12; ++s)
            k = k << 2 | std::uint32_t(p[s] - '0');
        return k;
    }

    // At lane s of a bet's window (slot s, 1 to 12): the least and the
    // greatest goal its side has marked, and up to two goals between them it
    // has not ('/', below any, where there are fewer).
    alignas(16) std::uint8_t menor_[16] = {}, mayor_[16] = {};
    alignas(16) std::uint8_t hueco_[2][16] = {};
    // The window of the last bet laid out.
    alignas(16) std::uint8_t anterior_[16] = {};
    bool sinGoles_ = false, conHuecos_ = false, enOrden_ = true;
    std::int64_t combinaciones_ = 1;
    // The matches whose chosen results must hold their bets, with those results.
    struct Elegidos {
        int partido;
        std::uint16_t resultados;
    };
    Elegidos elegidos_[6] = {};
    int conElegidos_ = 0;
};

// A piece of k bets read in the rows it fills lies at least k + 3 bytes into
// them (a row written then reaches no byte the bets after it still need),
// up to 63 more to its 64-byte boundary, and its last bet is taken with the
// three bytes after it: the rows after the piece this needs.
constexpr std::int32_t kFilasTrasPieza = (3 + 63 + 3 + MTApuestasQG::kAncho - 1) / MTApuestasQG::kAncho;

} // namespace

TQuiniGolR::TQuiniGolR(std::uint16_t temporada, std::uint16_t jornada) : TQuiniGolM(temporada, jornada)
{
    Inicializar();
}

void TQuiniGolR::Inicializar()
{
    al5_ = al4_ = al3_ = al2_ = 0;
    apuestas_ = 0;
    dobles_ = triples_ = cuadruples_ = 0;
    std::memset(resultados_, 0, sizeof resultados_);
}

int TQuiniGolR::GuardarQuiniGolR()
{
    EscritorBinario cabecera;
    const std::int32_t n = EscribirCabecera(cabecera);
    // Millions of bets go out in pieces, slots 1 to 12 of each row.
    return GuardarNueva('R', [&](ArchivoEnCurso& a) {
        if (!a.Escribir(cabecera.Datos().data(), cabecera.Tamano()))
            return false;
        constexpr std::int32_t kPieza = 16384;
        std::vector<char> pieza(std::size_t(kPieza) * 12);
        for (std::int32_t i = 1; i <= n;) {
            char* p = pieza.data();
            const std::int32_t fin = std::min(n, i + kPieza - 1);
            for (; i <= fin; ++i, p += 12)
                std::memcpy(p, lista_->Fila(i) + 1, 12);
            if (!a.Escribir(pieza.data(), std::size_t(p - pieza.data())))
                return false;
        }
        const std::uint8_t niveles[4] = {al5_, al4_, al3_, al2_};
        return a.Escribir(niveles, 4);
    }); // the reduced bet keeps its list
}

bool TQuiniGolR::CargarQuiniGolR(const std::function<bool(std::int64_t, std::int64_t)>& progreso)
{
    // A file that does not read leaves the empty bet: nothing of what it
    // began with is shown or counted.
    auto danada = [this] {
        Vaciar();
        Inicializar();
        return false;
    };
    ArchivoLectura f;
    const bool abierto = f.Abrir(CarpetaTemporada() + "/" + NombreApuesta('R', numFichero_), kMaximoArchivoR);
    huella_ = f.Huella();
    if (!abierto)
        return danada();
    // The header alone first; the bets then go from the file straight into
    // the list, a piece at a time, so the file is never held whole beside it.
    const std::size_t cabecera = std::min(f.Tamano(), kCabecera);
    std::vector<std::uint8_t> bytes(cabecera);
    if (!f.Leer(bytes.data(), cabecera))
        return danada();
    LectorBinario l(std::move(bytes));
    const bool cabecera_en_ceros = l.SoloCeros();
    if (!LeerCabeceraYLista(l, 12, f.Tamano() - cabecera, false))
        return danada();
    // Every bet is one the marks give (and the chosen results, for a direct
    // list): a goal changed to another would count bets the bet does not hold.
    // A piece of the file is read into the end of the rows it fills, at a
    // 64-byte boundary (the system copies into it at its fastest), and laid
    // out from there forward while it is still in cache, each bet checked as
    // it goes into its row. The last rows of the list, which have no room
    // after them for that, come through a piece of their own.
    ApuestasDeLaLista apuestas(partidos_, resultados_);
    bool en_resultados = true;
    constexpr std::int32_t kPieza = 16384;
    std::unique_ptr<PiezaAlineada> aparte;
    for (std::int32_t i = 1; i <= apuestas_;) {
        const std::int32_t k = std::min(kPieza, apuestas_ - i + 1);
        char* fila = lista_->Fila(i);
        const bool en_sitio = apuestas_ - (i + k - 1) >= kFilasTrasPieza;
        if (!en_sitio && !aparte)
            aparte = std::make_unique<PiezaAlineada>(std::size_t(k) * 12);
        char* origen = en_sitio ? Alinear64(fila + k + 3) : aparte->Datos();
        if (!f.Leer(origen, std::size_t(k) * 12))
            return danada(); // the file changed under the reader
        // A byte that is no goal, or no goal of its side, would count no bet right.
        if (!apuestas.Copiar(origen, k, fila, i + k > apuestas_))
            return danada();
        en_resultados = en_resultados && apuestas.EnLosResultados(fila, std::size_t(k));
        i += k;
        if (progreso && !progreso(i - 1, apuestas_))
            return danada(); // stopped: nothing of it is kept
    }
    // Two bets alike: no save writes them, and both would be counted.
    if (!apuestas.EnOrden() && ApuestasDeLaLista::Repetidas(*lista_, apuestas_))
        return danada();
    // The four levels, which every save writes after the list: a file that
    // ends before them is cut short (read as far as it went, it showed a
    // reduced bet as a direct list). Each is a flag, and the editor marks one
    // level at most.
    std::uint8_t niveles[4];
    if (!f.Leer(niveles, 4))
        return danada();
    int marcados = 0;
    for (std::uint8_t v : niveles) {
        if (v > 1)
            return danada();
        marcados += v;
    }
    if (marcados > 1 || (marcados == 0 && (!en_resultados || apuestas_ != apuestas.Combinaciones())))
        return danada();
    al5_ = niveles[0];
    al4_ = niveles[1];
    al3_ = niveles[2];
    al2_ = niveles[3];
    // No bets, no marks and no level: every byte 0, which no save writes.
    if (cabecera_en_ceros && apuestas_ == 0 && !HayReduccion())
        return danada();
    return true;
}

bool TQuiniGolR::BorrarQuiniGolR()
{
    return BorrarYRenumerar('R', numFichero_);
}
