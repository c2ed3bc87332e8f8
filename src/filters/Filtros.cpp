/*
 * Tests bet columns against the ten filter kinds and keeps the verdicts as one bit per row,
 * copying the passing rows out only on request. FiltrarApuestas takes its rows from Entrada,
 * builds an Evaluador from the edited options and marks blocks of rows on one or more threads;
 * Disponer later lays the marked rows out in a new matrix. The Evaluador answers by lookup on
 * 14-bit masks, one per sign. ActualizarEstado and AplicarFiltro run passes for the filter editor
 * and report what the window must refresh, comparing and copying just the entries of the edited
 * kind.
 */
#include "filters/Filtros.h"

#include "filters/Figuras.h"
#include "platform/Nucleos.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---------------------------------------------------------------------------
// Statistics of one column, step by step.

void EstadisticaColumna::Reiniciar()
{
    // Series 0, 1 and 2 are the ones, X and twos, 3 the variants (X or 2). Minima starts at 14 so
    // that the first closed run replaces it, and Producto at 1 so that it can be multiplied.
    for (int s = 0; s < 4; ++s) {
        Racha[s] = 0;
        Cantidad[s] = 0;
        Maxima[s] = 0;
        Minima[s] = 14;
        Producto[s] = 1;
        Rachas[s] = 0;
    }
    Interrupciones = 0;
    MejorTramo = 0;
    // The first match is already a stretch of one; comparisons start at the second.
    Tramo = 1;
    LetraAnterior = 0;
}

// Adds to the counters as they are, so Reiniciar must come first; letras is read from index 1 to
// 14. If the ones stand at matches 1, 2 and 4, series 0 ends with Cantidad 3, Rachas 2, Maxima 2,
// Minima 1 and Producto 2, which Codigo turns into 322.
void EstadisticaColumna::Analizar(const char* letras)
{
    // Called at every match outside the series, so it is often reached with no run open; the tests
    // on Racha keep such calls from setting Minima or Producto to 0.
    auto cerrar = [&](int s) {
        if (Racha[s] > 0 && Racha[s] < Minima[s])
            Minima[s] = Racha[s];
        if (Racha[s] > Maxima[s])
            Maxima[s] = Racha[s];
        if (Racha[s] > 0)
            Producto[s] = std::int16_t(Producto[s] * Racha[s]);
        Racha[s] = 0;
    };
    for (int m = 1; m <= 14; ++m) {
        const auto l = std::uint8_t(letras[m]);
        for (int s = 0; s < 4; ++s) {
            const bool es = s < 3 ? l == std::uint8_t('a' + s) : (l == 'b' || l == 'c');
            if (es) {
                ++Cantidad[s];
                if (Racha[s] == 0)
                    ++Rachas[s];
                ++Racha[s];
            } else {
                cerrar(s);
            }
        }
        // The first match has no predecessor, so there are 13 pairs and Interrupciones goes from 0
        // to 13.
        if (m >= 2) {
            if (l == LetraAnterior) {
                ++Tramo;
            } else {
                ++Interrupciones;
                if (Tramo > MejorTramo) {
                    MejorTramo = Tramo;
                    Tramo = 1;
                }
            }
        }
        LetraAnterior = l;
    }
    // A run that reaches match 14 has no later letter to close it, so every series is closed once
    // more here. A series that never occurred gets Minima 0 in place of its starting 14.
    for (int s = 0; s < 4; ++s) {
        cerrar(s);
        if (Cantidad[s] == 0)
            Minima[s] = 0;
    }
    if (Tramo > MejorTramo)
        MejorTramo = Tramo;
}

// Valid after Analizar. The index is that of the series, not that of the Figura tables, which hold
// the signs in another order.
int EstadisticaColumna::Codigo(int serie) const
{
    return CodigoFigura(Cantidad[serie], Rachas[serie], Producto[serie]);
}

// ---------------------------------------------------------------------------
// Tables over the matches a series occupies (bit m - 1 for match m).

namespace {

// What the filters need to know of one series, worked out beforehand for every mask. The largest
// figure code is 14114, so 16 bits hold it.
struct InfoSerie {
    std::uint8_t cantidad, maxima, minima;
    std::uint16_t codigo;
};

// One entry for each of the 16,384 sets of matches, built on the first call and shared by every
// Evaluador; the language makes the initialization of a local static happen once even with several
// threads. Mask 11 (binary 1011, matches 1, 2 and 4) gives count 3, longest run 2, shortest 1 and
// code 322, the same values as Analizar.
const InfoSerie* TablaSeries()
{
    static const std::vector<InfoSerie> tabla = [] {
        std::vector<InfoSerie> t(1 << 14);
        for (unsigned x = 0; x < (1u << 14); ++x) {
            int racha = 0, cantidad = 0, maxima = 0, minima = 14, producto = 1, rachas = 0;
            // Position 14 is past the last match and reads as empty, which closes a run that
            // reaches match 14.
            for (int i = 0; i <= 14; ++i) {
                if (i < 14 && (x >> i & 1)) {
                    ++cantidad;
                    if (racha == 0)
                        ++rachas;
                    ++racha;
                } else if (racha > 0) {
                    minima = std::min(minima, racha);
                    maxima = std::max(maxima, racha);
                    producto *= racha;
                    racha = 0;
                }
            }
            if (cantidad == 0)
                minima = 0;
            t[x] = {std::uint8_t(cantidad), std::uint8_t(maxima), std::uint8_t(minima),
                    std::uint16_t(CodigoFigura(cantidad, rachas, producto))};
        }
        return t;
    }();
    return tabla.data();
}

// Consecutive-interruptions value of a column from its 13 match pairs (bit i:
// matches i + 1 and i + 2 hold the same letter). Pairs after the last real one
// read as changes, which never alter the value.
const std::uint8_t* TablaTramos()
{
    static const std::vector<std::uint8_t> tabla = [] {
        std::vector<std::uint8_t> t(1 << 13);
        for (unsigned e = 0; e < (1u << 13); ++e) {
            int tramo = 1, mejor = 0;
            for (int i = 0; i < 13; ++i) {
                if (e >> i & 1) {
                    ++tramo;
                } else if (tramo > mejor) {
                    mejor = tramo;
                    tramo = 1;
                }
            }
            t[e] = std::uint8_t(std::max(mejor, tramo));
        }
        return t;
    }();
    return tabla.data();
}

// Ones of a 14-bit mask (the baseline instruction set has no popcount).
const std::uint8_t* TablaUnos()
{
    static const std::vector<std::uint8_t> tabla = [] {
        std::vector<std::uint8_t> t(1 << 14);
        for (unsigned x = 0; x < (1u << 14); ++x)
            t[x] = std::uint8_t(std::popcount(x));
        return t;
    }();
    return tabla.data();
}

// Picks the bits of x at the places set in mascara and packs them at the low end in the same
// order: x = 1010 with mascara = 1110 gives 101. Matches left out thus vanish, and runs on both
// sides of them join.
unsigned Comprimir(unsigned x, unsigned mascara)
{
    unsigned r = 0, b = 0;
    for (int i = 0; i < 16; ++i)
        if (mascara >> i & 1)
            r |= (x >> i & 1u) << b++;
    return r;
}

// The sign masks of a row (bytes 1-14).
inline void Mascaras(const char* fila, unsigned& a, unsigned& b, unsigned& c)
{
#if defined(__SSE2__)
    // The load covers 16 bytes of a 15-byte row. The shift drops byte 0 and the 14-bit mask drops
    // the last byte, which belongs to the next row. A letter other than a, b or c sets no bit in
    // any of the masks.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fila));
    a = (unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('a')))) >> 1) & 0x3FFF;
    b = (unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('b')))) >> 1) & 0x3FFF;
    c = (unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('c')))) >> 1) & 0x3FFF;
#else
    a = b = c = 0;
    for (int m = 1; m <= 14; ++m) {
        a |= unsigned(fila[m] == 'a') << (m - 1);
        b |= unsigned(fila[m] == 'b') << (m - 1);
        c |= unsigned(fila[m] == 'c') << (m - 1);
    }
#endif
}

constexpr int kFiguraSigno[3] = {1, 3, 2}; // Figura table of the ones, the X, the twos

} // namespace

// ---------------------------------------------------------------------------
// The test of a column, prepared once per pass for the options, the kinds
// tested and the immunization tables. Every statistic is a function of the
// matches a series occupies, so each kind becomes a lookup in a table built
// here: a bit per failing kind (bit k for kind k), only for the kinds tested.

class MotorFiltros::Evaluador {
public:
    // Reads the options and both tables here and keeps no pointer to them, so later edits do not
    // reach an Evaluador already built. The options must be a full set, since the drawings are
    // read whatever kinds are tested. Either table may be null: no immunization, or every match
    // taking part.
    Evaluador(const TFiltrOpc& o, std::uint16_t probados, const TablaInmunizados* si, const TablaAfectados* ea,
              bool parcial)
        : parcial_(parcial)
    {
        const InfoSerie* serie = TablaSeries();
        const std::uint8_t* tramos = TablaTramos();
        auto p = [&](int k) { return (probados >> k & 1) != 0; };
        for (unsigned x = 0; x < (1u << 14); ++x) {
            const InfoSerie& i = serie[x];
            // The same mask is judged once per sign because the allowed values differ between
            // signs. Kind 3 fails when either the longest or the shortest run is excluded.
            for (int s = 0; s < 3; ++s) {
                std::uint16_t f = 0;
                if (p(3) && (!o.EsSelecMaxSignoSeg(i.maxima, s) || !o.EsSelecMinSignoSeg(i.minima, s)))
                    f |= 1 << 3;
                if (p(7) && !o.EsSelecFigura(kFiguraSigno[s], i.codigo))
                    f |= 1 << 7;
                fs_[s][x] = f;
                conSeries_ = conSeries_ || f != 0;
            }
            std::uint16_t f = 0;
            if (p(4) && (!o.EsSelecMaxVariantSeg(i.maxima) || !o.EsSelecMinVariantSeg(i.minima)))
                f |= 1 << 4;
            if (p(8) && !o.EsSelecFigura(0, i.codigo))
                f |= 1 << 8;
            fv_[x] = f;
            conVariantes_ = conVariantes_ || f != 0;
        }
        // There are at most 13 changes and a stretch is at least 1 long, so entry 14 of the first
        // table and entry 0 of the second never fail. Both hold 0 or 1, which lets them be shifted
        // into bits 5 and 6.
        for (int c = 0; c <= 14; ++c) {
            interrup_[c] = p(5) && c <= 13 && !o.EsSelecInterrup(c);
            tramo_[c] = p(6) && c >= 1 && !o.EsSelecInterrupSeg(c);
        }
        for (unsigned e = 0; e < (1u << 13); ++e) {
            // Each pair that is not equal is a change. With all 13 pairs equal, e is 0x1FFF, so
            // the entries read are 0 changes and a stretch of 14.
            fe_[e] = std::uint16_t(interrup_[13 - std::popcount(e)] << 5 | tramo_[tramos[e]] << 6);
            conTramos_ = conTramos_ || fe_[e] != 0;
        }
        // Kinds 1, 2, 9 and 10 read only the counts of the three signs.
        for (int a = 0; a <= 14; ++a)
            for (int b = 0; b <= 14; ++b)
                for (int c = 0; c <= 14; ++c) {
                    std::uint16_t f = o.EsSelecDibujo(a, b, c) ? 0 : std::uint16_t((p(9) << 9) | (p(10) << 10));
                    if (p(1) && (!o.EsSelecNumSignos(a, 0) || !o.EsSelecNumSignos(b, 1) || !o.EsSelecNumSignos(c, 2)))
                        f |= 1 << 1;
                    // The loops also pass through triples that add up to more than 14, which no
                    // column has; without the cap their index into NumVariant would reach 28.
                    if (p(2) && !o.EsSelecNumVariant(std::min(b + c, 14)))
                        f |= 1 << 2;
                    fc_[a * 225 + b * 15 + c] = f;
                }
        // When no table holds a zero, the data below stay unused: completo_ sends every column
        // through Fallos, which reads none of them.
        completo_ = true;
        if (!parcial_)
            return;
        // Matches of each kind among those that take part at all.
        for (int k = 0; k <= 10; ++k) {
            // Row 0 of the table is the general switch: a match counts for kind k only if both row
            // 0 and row k hold something other than zero for it.
            unsigned mk = 0;
            for (int m = 1; m <= 14; ++m)
                if ((!ea || ((*ea)[0][m] && (*ea)[k][m])))
                    mk |= 1u << (m - 1);
            m_[k] = std::uint16_t(mk);
            if (mk != 0x3FFF)
                completo_ = false;
            // Comprimir is too slow to run per column, so its answers are stored for the low and
            // the high seven matches apart; sh_ is how many low matches remain, hence how far the
            // high part must move up.
            for (unsigned v = 0; v < 128; ++v) {
                lo_[k][v] = std::uint8_t(Comprimir(v, mk & 0x7F));
                hi_[k][v] = std::uint8_t(Comprimir(v, mk >> 7 & 0x7F));
            }
            sh_[k] = std::uint8_t(std::popcount(mk & 0x7F));
        }
        // Match pairs of consecutive taking-part matches, pair i ending at the
        // (i + 2)-th taking-part match, and the pairs kinds 5 and 6 count.
        int lista[14], n0 = 0;
        for (int m = 1; m <= 14; ++m)
            if (m_[0] >> (m - 1) & 1)
                lista[n0++] = m;
        // A pair belongs to its later match: kind 5 or 6 skips the pair when that match is
        // switched off for the kind, even if the earlier one is on.
        unsigned g5 = 0, g6 = 0;
        for (int i = 0; i + 1 < n0; ++i) {
            const int m = lista[i + 1];
            if (!ea || (*ea)[5][m])
                g5 |= 1u << i;
            if (!ea || (*ea)[6][m])
                g6 |= 1u << i;
        }
        // With n0 matches taking part there are n0 - 1 pairs: 14 give 0x1FFF, while one or none
        // gives 0.
        pares_ = std::uint16_t(n0 >= 1 ? (1u << (n0 - 1)) - 1 : 0);
        g5_ = std::uint16_t(g5);
        if (g5 != 0x1FFF || g6 != 0x1FFF)
            completo_ = false;
        // Same split as above, for the pairs: seven in the low part and only six in the high one,
        // hence 64 entries.
        for (unsigned v = 0; v < 128; ++v) {
            lo6_[v] = std::uint8_t(Comprimir(v, g6 & 0x7F));
            if (v < 64)
                hi6_[v] = std::uint8_t(Comprimir(v, g6 >> 7 & 0x3F));
        }
        sh6_ = std::uint8_t(std::popcount(g6 & 0x7F));
        // A zero in the immunization table marks the sign as immunized at that match. Matches that
        // do not take part are left out, so they cannot rescue a column; without the table all
        // masks stay 0.
        for (int k = 0; k <= 10; ++k) {
            unsigned ia = 0, ib = 0, ic = 0;
            for (int m = 1; m <= 14; ++m) {
                if (!(m_[0] >> (m - 1) & 1) || !si)
                    continue;
                ia |= unsigned((*si)[k][m][0] == 0) << (m - 1);
                ib |= unsigned((*si)[k][m][1] == 0) << (m - 1);
                ic |= unsigned((*si)[k][m][2] == 0) << (m - 1);
            }
            ia_[k] = std::uint16_t(ia);
            ib_[k] = std::uint16_t(ib);
            ic_[k] = std::uint16_t(ic);
        }
    }

    bool Cumple(unsigned a, unsigned b, unsigned c) const
    {
        // The test for f == 0 must come first: Rescatada takes the lowest set bit of f as a table
        // index, and zero has none.
        const unsigned f = completo_ ? Fallos<true, true, true>(a, b, c) : Parcial(a, b, c, b | c);
        return f == 0 || (parcial_ && Rescatada(f, a, b, c));
    }

    // The verdicts of `filas` (at most 64) consecutive rows from `fila`, bit j
    // for row j; every row's 16-byte load must stay inside the set.
    std::uint64_t Marcar(const char* fila, int filas) const
    {
        // When some kind sees fewer than 14 matches, its masks must be compressed row by row,
        // which only the path through Parcial does.
        if (!completo_)
            return MarcarFilas(fila, filas, [this](unsigned a, unsigned b, unsigned c) { return Cumple(a, b, c); });
        // Chooses one of 16 versions of the loop, so that the checks on what to read are made once
        // per call and not for each row. Bit 0 stands for the tables per sign, bit 1 for the
        // variants, bit 2 for the pairs and bit 3 for parcial_: 5 means signs and pairs can fail
        // and nobody is rescued.
        switch (unsigned(conSeries_) | unsigned(conVariantes_) << 1 | unsigned(conTramos_) << 2 |
                unsigned(parcial_) << 3) {
        case 0: return MarcarCompleto<false, false, false, false>(fila, filas);
        case 1: return MarcarCompleto<true, false, false, false>(fila, filas);
        case 2: return MarcarCompleto<false, true, false, false>(fila, filas);
        case 3: return MarcarCompleto<true, true, false, false>(fila, filas);
        case 4: return MarcarCompleto<false, false, true, false>(fila, filas);
        case 5: return MarcarCompleto<true, false, true, false>(fila, filas);
        case 6: return MarcarCompleto<false, true, true, false>(fila, filas);
        case 7: return MarcarCompleto<true, true, true, false>(fila, filas);
        case 8: return MarcarCompleto<false, false, false, true>(fila, filas);
        case 9: return MarcarCompleto<true, false, false, true>(fila, filas);
        case 10: return MarcarCompleto<false, true, false, true>(fila, filas);
        case 11: return MarcarCompleto<true, true, false, true>(fila, filas);
        case 12: return MarcarCompleto<false, false, true, true>(fila, filas);
        case 13: return MarcarCompleto<true, false, true, true>(fila, filas);
        case 14: return MarcarCompleto<false, true, true, true>(fila, filas);
        default: return MarcarCompleto<true, true, true, true>(fila, filas);
        }
    }

private:
    // The failing kinds of a column when every match takes part; the tables
    // left out are those that fail nothing.
    template <bool Series, bool Variantes, bool Tramos> unsigned Fallos(unsigned a, unsigned b, unsigned c) const
    {
        unsigned f = fc_[unos_[a] * 225 + unos_[b] * 15 + unos_[c]];
        if (Series && conSeries_)
            f |= fs_[0][a] | fs_[1][b] | fs_[2][c];
        if (Variantes && conVariantes_)
            f |= fv_[b | c];
        // a & a >> 1 has bit i set when matches i + 1 and i + 2 both hold a 1. Joining the three
        // signs gives the mask of equal pairs that fe_ expects.
        if (Tramos && conTramos_)
            f |= fe_[((a & a >> 1) | (b & b >> 1) | (c & c >> 1)) & 0x1FFF];
        return f;
    }

    // A failing column still passes when one of its signs is immunized
    // against all kinds or against the first kind it fails.
    bool Rescatada(unsigned f, unsigned a, unsigned b, unsigned c) const
    {
        // Bit k stands for kind k, so the lowest set bit is the first failing kind. Immunity
        // against a later failing kind does not help.
        const int k = std::countr_zero(f);
        return Inmune(0, a, b, c) || Inmune(k, a, b, c);
    }

    template <class Prueba> static std::uint64_t MarcarFilas(const char* fila, int filas, Prueba prueba)
    {
        // The shift by j is why a call may cover at most 64 rows.
        std::uint64_t r = 0;
        for (int j = 0; j < filas; ++j, fila += MTApuestas::kAncho) {
            unsigned a, b, c;
            Mascaras(fila, a, b, c);
            r |= std::uint64_t(prueba(a, b, c)) << j;
        }
        return r;
    }

    template <bool Series, bool Variantes, bool Tramos, bool Inmunes>
    std::uint64_t MarcarCompleto(const char* fila, int filas) const
    {
        return MarcarFilas(fila, filas, [this](unsigned a, unsigned b, unsigned c) {
            const unsigned f = Fallos<Series, Variantes, Tramos>(a, b, c);
            if constexpr (Inmunes)
                return f == 0 || Rescatada(f, a, b, c);
            else
                return f == 0;
        });
    }

    // Example: if kind k skips only match 3, the low part keeps 6 of its 7 bits and the high part
    // moves up by 6, so the full mask 0x3FFF becomes 0x1FFF, thirteen matches without a gap. x
    // must not exceed 14 bits, or hi_ would be read past its end.
    unsigned Comp(unsigned x, int k) const { return lo_[k][x & 0x7F] | unsigned(hi_[k][x >> 7]) << sh_[k]; }

    bool Inmune(int k, unsigned a, unsigned b, unsigned c) const
    {
        return ((a & ia_[k]) | (b & ib_[k]) | (c & ic_[k])) != 0;
    }

    // The kinds in order; the first failing one decides, so the walk stops there.
#if defined(__GNUC__)
    [[gnu::noinline]]
#endif
    unsigned Parcial(unsigned a, unsigned b, unsigned c, unsigned v) const
    {
        // Kinds 1, 2, 9 and 10 share fc_, but here each may see different matches. The counts are
        // therefore taken with the matches of one kind and only the bit of that kind is kept. The
        // kinds are tested in pairs and in rising order, so leaving at the first failing pair
        // still gives Rescatada the lowest failing kind.
        unsigned f = fc_[unos_[a & m_[1]] * 225 + unos_[b & m_[1]] * 15 + unos_[c & m_[1]]] & (1u << 1);
        // Kind 2 does not look at the ones, so their count is left at 0 in the index.
        f |= fc_[unos_[b & m_[2]] * 15 + unos_[c & m_[2]]] & (1u << 2);
        if (f)
            return f;
        f = (fs_[0][Comp(a, 3)] | fs_[1][Comp(b, 3)] | fs_[2][Comp(c, 3)]) & (1u << 3);
        f |= fv_[Comp(v, 4)] & (1u << 4);
        if (f)
            return f;
        // Compressed with row 0, so two taking-part matches become neighbours even when matches
        // between them are switched off.
        const unsigned a0 = Comp(a, 0), b0 = Comp(b, 0), c0 = Comp(c, 0);
        const unsigned e = ((a0 & a0 >> 1) | (b0 & b0 >> 1) | (c0 & c0 >> 1)) & pares_;
        // ~e also has ones beyond the last pair; g5_ removes them together with the pairs kind 5
        // does not count, leaving the changes that matter.
        f = unsigned(interrup_[unos_[~e & g5_]]) << 5;
        const unsigned e6 = lo6_[e & 0x7F] | unsigned(hi6_[e >> 7 & 0x3F]) << sh6_;
        f |= unsigned(tramo_[tramos_[e6]]) << 6;
        if (f)
            return f;
        f = (fs_[0][Comp(a, 7)] | fs_[1][Comp(b, 7)] | fs_[2][Comp(c, 7)]) & (1u << 7);
        f |= fv_[Comp(v, 8)] & (1u << 8);
        if (f)
            return f;
        // With matches left out the three counts add up to less than 14. fc_ has entries for these
        // too, because it was filled for every triple.
        for (int k = 9; k <= 10; ++k)
            f |= fc_[unos_[a & m_[k]] * 225 + unos_[b & m_[k]] * 15 + unos_[c & m_[k]]] & (1u << k);
        return f;
    }

    const std::uint8_t* unos_ = TablaUnos();
    const std::uint8_t* tramos_ = TablaTramos();
    bool parcial_;
    // True when every match and every pair counts for every kind, so that masks can index the
    // tables without compression. It can be true together with parcial_, for example when only
    // immunizations are present.
    bool completo_ = true;
    // Failing kinds by sign and by the mask of its matches; fv_ is the same for the mask of the
    // variants.
    std::uint16_t fs_[3][1 << 14];
    std::uint16_t fv_[1 << 14];
    // Indexed by the 13 equal-pair bits.
    std::uint16_t fe_[1 << 13];
    // Indexed by ones * 225 + X * 15 + twos: 7, 4 and 3 read entry 1638.
    std::uint16_t fc_[15 * 15 * 15];
    // Whether a table fails anything: those that fail nothing are not read.
    bool conSeries_ = false, conVariantes_ = false, conTramos_ = false;
    std::uint8_t interrup_[15];
    std::uint8_t tramo_[15];
    // Matches taking part in each kind, row 0 for those taking part at all; filled only when
    // parcial_ is set.
    std::uint16_t m_[11] = {};
    std::uint8_t lo_[11][128] = {}, hi_[11][128] = {}, sh_[11] = {};
    std::uint16_t pares_ = 0, g5_ = 0;
    std::uint8_t lo6_[128] = {}, hi6_[64] = {}, sh6_ = 0;
    // Immunized matches by kind for the 1, the X and the 2, row 0 covering all kinds.
    std::uint16_t ia_[11] = {}, ib_[11] = {}, ic_[11] = {};
};

// ---------------------------------------------------------------------------

namespace {

// A single zero is enough to need the partial machinery. The whole tables are scanned, also
// entries the Evaluador never reads; a zero there costs some time but changes no verdict.
bool TablasConCeros(const TablaInmunizados* si, const TablaAfectados* ea)
{
    for (int k = 0; k < 15; ++k)
        for (int m = 0; m < 15; ++m) {
            if (ea && (*ea)[k][m] == 0)
                return true;
            for (int s = 0; s < 3; ++s)
                if (si && (*si)[k][m][s] == 0)
                    return true;
        }
    return false;
}

} // namespace

// Copies the options twice: one copy stays as the reference for comparing and restoring, the other
// is edited. The two tables are kept by pointer, so they must outlive this object, and parcial_ is
// worked out from what they hold at this moment.
MotorFiltros::MotorFiltros(std::uint16_t temporada, Progreso barra, const TFiltrOpc* opciones,
                           const TablaInmunizados* signos, const TablaAfectados* encuentros)
    : temporada_(temporada), barra_(std::move(barra)), originales_(opciones, 0), editadas_(opciones, 0),
      signos_(signos), encuentros_(encuentros)
{
    parcial_ = TablasConCeros(signos, encuentros);
    hayFiltroActivo_ = originales_.HayFiltroActivo();
}

MotorFiltros::~MotorFiltros() = default;

void MotorFiltros::PonerTipoFiltro(std::uint8_t tipo)
{
    tipo_ = tipo;
    // Kinds 1 to 10 become 0 to 9, and any other number becomes 10, which stands for the whole
    // set: type 7 gives 6, type 0 gives 10.
    indice_ = tipo >= 1 && tipo <= kNumTiposFiltro ? std::uint8_t(tipo - 1) : 10;
}

// Bit j is set when kind j must be tested. For the whole set these are the active kinds; with one
// kind chosen it is that kind, active or not. When the rows come from apuestas_ (desdeDesarrollo_)
// all ten are tested, whatever their flags say.
std::uint16_t MotorFiltros::KindsProbados() const
{
    std::uint16_t r = 0;
    for (int j = 1; j <= kNumTiposFiltro; ++j)
        if ((indice_ == 10 && editadas_.FiltroActivo(j)) || indice_ == j - 1 || desdeDesarrollo_)
            r |= std::uint16_t(1u << j);
    return r;
}

// Chooses the rows of the next pass: the held result if there is one, otherwise filtradas_, with
// desdeDesarrollo_ forcing apuestas_. A missing or empty matrix gives 0 rows, and the count never
// goes beyond the matrix's last row. Null marks mean that every row is a candidate.
const MTApuestas* MotorFiltros::Entrada(int* filas, const std::uint64_t** marcas) const
{
    *marcas = nullptr;
    // The held result is read as its base matrix plus marks, so several passes can narrow one
    // another without a row being copied.
    if (!desdeDesarrollo_ && hayResultado_) {
        *filas = seleccion_.filas;
        *marcas = seleccion_.marcas.data();
        return seleccion_.base;
    }
    const MTApuestas* entrada = desdeDesarrollo_ ? apuestas_ : filtradas_;
    int num = desdeDesarrollo_ ? numApuestas_ : numFiltradas_;
    if (!entrada || entrada->Vacia())
        num = 0;
    else if (num > entrada->UltimaFila())
        num = entrada->UltimaFila();
    *filas = std::max(num, 0);
    return entrada;
}

// The limit is 262,144 rows, or 64 blocks. Above it hilos_ applies when positive, otherwise the
// number of available cores, in both cases held between 1 and 16.
int MotorFiltros::HilosPara(int n) const
{
    // Threads pay off only on big sets; the result is the same with any number.
    if (n < (1 << 18))
        return 1;
    int h = hilos_ > 0 ? hilos_ : brovena::NucleosDisponibles();
    return std::clamp(h, 1, 16);
}

namespace {

// Columns are tested and marked in blocks of 4096 (64 words of marks, so
// blocks never share a word); the progress is reported between blocks.
constexpr int kBloque = 4096;
constexpr int kPalabrasBloque = kBloque / 64;

int Unos(std::uint64_t x)
{
    return std::popcount(x);
}

// Runs `trabajo(bloque)` for blocks 0 to bloques - 1 on `hilos` threads, the
// calling thread among them; `antes` runs on the calling thread before each
// of its blocks and returning false stops every thread. False when stopped.
template <class Antes, class Trabajo> bool PorBloques(int bloques, int hilos, Antes antes, Trabajo trabajo)
{
    // The shared counter gives each block to exactly one thread, so blocks may finish in any
    // order. A stop is seen only between blocks: those already begun are completed, and all
    // threads are joined before returning, because they use variables of the caller by reference.
    std::atomic<int> siguiente{0}, hechos{0};
    std::atomic<bool> parado{false};
    auto trabajar = [&](bool informa) {
        for (;;) {
            if (informa && !antes(hechos.load()))
                parado = true;
            if (parado)
                return;
            const int bloque = siguiente++;
            if (bloque >= bloques)
                return;
            trabajo(bloque);
            ++hechos;
        }
    };
    std::vector<std::thread> otros;
    for (int h = 1; h < hilos; ++h)
        otros.emplace_back(trabajar, false);
    trabajar(true);
    for (auto& t : otros)
        t.join();
    return !parado;
}

} // namespace

// Returns false when the progress callback stopped the pass. The new marks become the held result
// only after every block is done, so until then the previous result is intact.
bool MotorFiltros::FiltrarApuestas()
{
    libre_ = false;
    int n = 0;
    const std::uint64_t* candidatas = nullptr;
    const MTApuestas* entrada = Entrada(&n, &candidatas);
    // Kept on the heap because its tables take about 154 KB. It is only read during the pass, so
    // the threads can share it.
    const auto ev = std::make_unique<Evaluador>(editadas_, KindsProbados(), signos_, encuentros_, parcial_);

    // The verdicts are marks over the rows read, bit i - 1 for row i; only
    // the rows the previous result marked are candidates when it narrows.
    const int palabras = (n + 63) / 64;
    // 5000 rows need 79 words of marks and so 2 blocks.
    const int bloques = (palabras + kPalabrasBloque - 1) / kPalabrasBloque;
    // The marks go to the spare selection because seleccion_ may be supplying the candidates of
    // this same pass and must survive a stop. Old contents need no clearing, since each word is
    // assigned whole.
    std::vector<std::uint64_t>& marcas = siguiente_.marcas;
    marcas.resize(std::size_t(palabras));
    // One count per block, added up at the end, so that the threads share no counter.
    std::vector<int> cuentas(std::size_t(bloques), 0);
    // The 16-byte load of a row reads the first byte of the next one; the
    // matrix's last row is read from a copy.
    const int ultimaFila = entrada && !entrada->Vacia() ? entrada->UltimaFila() : 0;
    auto probar = [&](int i) {
        unsigned a, b, c;
        if (i < ultimaFila) {
            Mascaras(entrada->Fila(i), a, b, c);
        } else {
            char copia[16] = {};
            std::memcpy(copia, entrada->Fila(i), MTApuestas::kAncho);
            Mascaras(copia, a, b, c);
        }
        return ev->Cumple(a, b, c);
    };
    auto evaluar = [&](int bloque) {
        const int w0 = bloque * kPalabrasBloque, w1 = std::min(palabras, w0 + kPalabrasBloque);
        int cuenta = 0;
        for (int w = w0; w < w1; ++w) {
            const int primera = 1 + w * 64;
            const int filas = std::min(64, n - primera + 1);
            // A shift by 64 is undefined, so a full word is handled apart. With 100 rows the
            // second word has 36, and its upper 28 bits stay 0.
            std::uint64_t cand = filas == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << filas) - 1;
            if (candidatas)
                cand &= candidatas[w];
            std::uint64_t pasan = 0;
            // With fewer than 16 candidates in the word, testing just those is less work. The
            // second condition keeps the matrix's last row away from Marcar, whose load would run
            // past the end; probar has the copy for it.
            if (Unos(cand) >= 16 && primera + filas - 1 < ultimaFila) {
                // Most rows are candidates: every row is tested, in a row.
                pasan = ev->Marcar(entrada->Fila(primera), filas) & cand;
            } else {
                for (std::uint64_t resto = cand; resto; resto &= resto - 1) {
                    const int j = std::countr_zero(resto);
                    pasan |= std::uint64_t(probar(primera + j)) << j;
                }
            }
            marcas[std::size_t(w)] = pasan;
            cuenta += Unos(pasan);
        }
        cuentas[std::size_t(bloque)] = cuenta;
    };

    // A stop counts only once some columns have been tested: a pass over an
    // empty set always runs to its end.
    auto informar = [&](int hechos) {
        // The callback runs even when nothing is done yet, so the progress shows its start
        // although that answer is ignored. The minimum is needed because the last block may be
        // partly filled: 5000 rows in 2 blocks would otherwise report 8192.
        return !barra_ || barra_(std::min(n, hechos * kBloque), n) || hechos == 0;
    };
    if (!PorBloques(bloques, HilosPara(n), informar, evaluar)) {
        // Nothing of the stopped pass is kept: the previous result and its
        // count stay, and the filter editor's options go back to those of its
        // last successful pass (only the edited kind's entries differ).
        if (indice_ != 10) {
            // First everything returns to the originals, then the entries of the last applied pass
            // are laid over them; in the reverse order the applied values would be lost.
            editadas_ = originales_;
            if (aplicadas_)
                CopiarEntradasTipo(indice_ + 1, *aplicadas_, editadas_);
        }
        libre_ = true;
        return false;
    }
    int cuenta = 0;
    for (int c : cuentas)
        cuenta += c;
    // The new marks refer to the base matrix itself and not to the earlier result, so a chain of
    // passes stays one level deep however long it grows.
    siguiente_.base = entrada;
    siguiente_.filas = n;
    std::swap(seleccion_, siguiente_);
    // Any matrix laid out before belongs to the previous marks and must go, or Disponer would take
    // it as done.
    resultado_.reset();
    hayResultado_ = true;
    numResultado_ = cuenta;
    if (barra_)
        barra_(n, n);
    libre_ = true;
    return true;
}

// Turns the marks into a matrix the first time it is wanted; with no result, or one already laid
// out, it does nothing. sala is a matrix whose room can be reused for the rows.
void MotorFiltros::Disponer(MTApuestas sala) const
{
    if (!hayResultado_ || resultado_)
        return;
    const Seleccion& s = seleccion_;
    const int palabras = int(s.marcas.size());
    const int bloques = (palabras + kPalabrasBloque - 1) / kPalabrasBloque;
    // Where each block's rows start in the result.
    std::vector<int> desde(std::size_t(bloques) + 1, 0);
    for (int w = 0; w < palabras; ++w)
        desde[std::size_t(w / kPalabrasBloque) + 1] += Unos(s.marcas[std::size_t(w)]);
    // Running totals: blocks with 3, 0 and 5 passing rows give 0, 3, 3, 8, so the third block
    // writes result rows 4 to 8. The ranges do not overlap, which lets threads copy without locks.
    for (int b = 0; b < bloques; ++b)
        desde[std::size_t(b) + 1] += desde[std::size_t(b)];
    const int cuenta = desde[std::size_t(bloques)];

    // Room first (the caller's, or fresh with advice on the pages), then the
    // rows laid out in that room, each written once.
    auto nuevo = std::make_unique<MTApuestas>(std::move(sala));
    nuevo->Reaprovechar(cuenta);
    const int ultimaBase = s.base && !s.base->Vacia() ? s.base->UltimaFila() : 0;
    auto copiar = [&](int bloque) {
        const int primera = desde[std::size_t(bloque)], fin = desde[std::size_t(bloque) + 1];
        // A block without marks must leave here: if it is the last one, row k + 1 would lie beyond
        // the result.
        if (primera == fin)
            return;
        int k = primera;
        char* destino = nuevo->Fila(k + 1);
        const int w1 = std::min(palabras, (bloque + 1) * kPalabrasBloque);
        // A row at a time, its byte 0 blanked on the way. With SSE2 a row
        // goes as one 16-byte word whose last byte falls on the next row and
        // is written again with it; the block's last row, whose next one may
        // belong to another thread, and the base's last row, which has no
        // byte after it, go as 15 bytes.
        auto una = [&](const char* origen) {
            std::memcpy(destino, origen, MTApuestas::kAncho);
            destino[0] = ' ';
        };
#if defined(__SSE2__)
        const __m128i conservar = _mm_setr_epi8(0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i blanco = _mm_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
#endif
        for (int w = bloque * kPalabrasBloque; w < w1; ++w)
            for (std::uint64_t palabra = s.marcas[std::size_t(w)]; palabra; palabra &= palabra - 1) {
                const int fila = 1 + w * 64 + std::countr_zero(palabra);
                const char* origen = s.base->Fila(fila);
#if defined(__SSE2__)
                if (k + 1 < fin && fila < ultimaBase) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origen));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(destino),
                                     _mm_or_si128(_mm_and_si128(v, conservar), blanco));
                } else {
                    una(origen);
                }
#else
                una(origen);
#endif
                ++k;
                destino += MTApuestas::kAncho;
            }
    };
    // The callback always agrees, so the copy cannot be stopped and the return value needs no
    // check. The matrix is published only once all the threads have ended.
    PorBloques(bloques, HilosPara(cuenta), [](int) { return true; }, copiar);
    resultado_ = std::move(nuevo);
}

// True while the held result exists only as marks over set. Until it is laid out or discarded,
// that matrix must be neither changed nor destroyed.
bool MotorFiltros::ResultadoLee(const MTApuestas* set) const
{
    return set && hayResultado_ && !resultado_ && seleccion_.base == set;
}

// Hands the matrix over to the caller, or null when there is no result. The flag is cleared after
// Disponer, which would otherwise return without laying anything out. The next pass then starts
// from the stored sets again.
std::unique_ptr<MTApuestas> MotorFiltros::ApuestasResultado(MTApuestas sala)
{
    if (!hayResultado_)
        return nullptr;
    Disponer(std::move(sala));
    hayResultado_ = false;
    return std::move(resultado_);
}

// The matrix stays property of this object: the pointer is good until the next completed pass, a
// hand-over or a discard.
const MTApuestas* MotorFiltros::Resultado() const
{
    if (!hayResultado_)
        return nullptr;
    Disponer();
    return resultado_.get();
}

// Goes back to the state before any pass. The applied options are dropped with the result, so
// HayRestricciones answers true again and a stopped pass restores the originals alone.
void MotorFiltros::DescartarResultado()
{
    hayResultado_ = false;
    resultado_.reset();
    aplicadas_.reset();
    numResultado_ = numFiltradas_;
    desdeDesarrollo_ = false;
}

// Builds a complete Evaluador for a single row, so this suits single questions and not loops over
// a set. The row is copied first because Mascaras may read one byte more than a row has.
bool MotorFiltros::CumpleFiltros(const char* fila) const
{
    const auto ev = std::make_unique<Evaluador>(editadas_, KindsProbados(), signos_, encuentros_, parcial_);
    char copia[16] = {};
    std::memcpy(copia, fila, MTApuestas::kAncho);
    unsigned a, b, c;
    Mascaras(copia, a, b, c);
    return ev->Cumple(a, b, c);
}

// columna counts from 1 among the candidate rows, which are not the matrix rows when a result is
// held. A number beyond the last candidate gives false.
bool MotorFiltros::CumpleFiltros(int columna) const
{
    int n = 0;
    const std::uint64_t* marcas = nullptr;
    const MTApuestas* entrada = Entrada(&n, &marcas);
    if (columna < 1 || columna > n)
        return false;
    if (!marcas)
        return CumpleFiltros(entrada->Fila(columna));
    // The columna-th marked row.
    int resto = columna;
    for (int w = 0; w < (n + 63) / 64; ++w) {
        const int unos = Unos(marcas[w]);
        if (resto > unos) {
            resto -= unos;
            continue;
        }
        std::uint64_t palabra = marcas[w];
        // Removes the lowest marks until the wanted one is lowest: in 10110 the second mark is
        // reached by clearing bit 1, which leaves bit 2, row 3 of that word.
        for (int r = 1; r < resto; ++r)
            palabra &= palabra - 1;
        return CumpleFiltros(entrada->Fila(1 + w * 64 + std::countr_zero(palabra)));
    }
    return false;
}

// ---------------------------------------------------------------------------
// Filter editor operations.

CambiosVentana MotorFiltros::ActualizarEstado()
{
    CambiosVentana r;
    if (numFiltradas_ == 0 && hayFiltroActivo_ && !originales_.FiltroActivo(tipo_)) {
        r.BAplicar = OpcionesIguales() ? CambiosVentana::No : CambiosVentana::Si;
        return r;
    }
    if (OpcionesIguales()) {
        r.BAplicar = CambiosVentana::No;
        if (!calculoInmediato_)
            r.Etiquetas = CambiosVentana::Si;
        if (filtradas_) {
            r.MostrarApuestas = numFiltradas_;
            if (hayResultado_)
                DescartarResultado();
        } else {
            r.MostrarApuestas = (numFiltradas_ == 0 && hayFiltroActivo_) ? numFiltradas_ : numApuestas_;
            // Without filtradas_ the next pass has to read apuestas_.
            desdeDesarrollo_ = true;
        }
        r.BtCalcular = CambiosVentana::No;
        return r;
    }
    if (calculoInmediato_)
        return AplicarFiltro();
    r.Etiquetas = CambiosVentana::No;
    r.BtCalcular = CambiosVentana::Si;
    r.BAplicar = CambiosVentana::Si;
    return r;
}

// A stopped pass returns with Filtrado set and FiltradoCompleto not, and leaves aplicadas_ and
// desdeDesarrollo_ as they were, so another attempt reads the same rows.
CambiosVentana MotorFiltros::AplicarFiltro()
{
    CambiosVentana r;
    r.Etiquetas = CambiosVentana::No;
    r.Filtrado = true;
    r.BtCalcular = CambiosVentana::No;
    if (!FiltrarApuestas())
        return r;
    r.FiltradoCompleto = true;
    r.MostrarApuestas = numResultado_;
    // The new set allows every value; CopiarOpciones then overwrites only the entries of the
    // edited kind.
    if (!aplicadas_)
        aplicadas_ = std::make_unique<TFiltrOpc>();
    CopiarOpciones();
    r.BAplicar = CambiosVentana::Si;
    // From here on Entrada offers the rows just marked, so the next pass narrows this result.
    desdeDesarrollo_ = false;
    r.Etiquetas = CambiosVentana::Si;
    return r;
}

void MotorFiltros::CopiarOpciones()
{
    if (indice_ < 10 && aplicadas_)
        CopiarEntradasTipo(indice_ + 1, editadas_, *aplicadas_);
}

// For the whole set there is no edited kind to compare, so the options count as equal.
bool MotorFiltros::OpcionesIguales() const
{
    if (indice_ == 10)
        return true;
    return EntradasTipoIguales(indice_ + 1, editadas_, originales_);
}

// True when no pass has been applied yet or when the edited entries have changed since the last
// applied one. The comparison is with aplicadas_, whereas OpcionesIguales looks at the originals.
bool MotorFiltros::HayRestricciones() const
{
    if (!aplicadas_)
        return true;
    if (indice_ == 10)
        return false;
    return !EntradasTipoIguales(indice_ + 1, editadas_, *aplicadas_);
}

// ---------------------------------------------------------------------------
// The entries of one kind. f(get, set) is called per entry with accessors of
// that entry; returning false stops the walk.

namespace {

enum class Tabla { NumSignos, NumVariant, MaxSigno, MinSigno, MaxVariant, MinVariant, Interrup, InterrupSeg, Dibujo, Figura };

// The meaning of i, j and k depends on the table, and indexes a table does not need are ignored.
// For Figura, i is the table and j the code.
std::uint8_t Leer(const TFiltrOpc& o, Tabla t, int i, int j, int k)
{
    switch (t) {
    case Tabla::NumSignos: return o.EsSelecNumSignos(i, j);
    case Tabla::NumVariant: return o.EsSelecNumVariant(i);
    case Tabla::MaxSigno: return o.EsSelecMaxSignoSeg(i, j);
    case Tabla::MinSigno: return o.EsSelecMinSignoSeg(i, j);
    case Tabla::MaxVariant: return o.EsSelecMaxVariantSeg(i);
    case Tabla::MinVariant: return o.EsSelecMinVariantSeg(i);
    case Tabla::Interrup: return o.EsSelecInterrup(i);
    case Tabla::InterrupSeg: return o.EsSelecInterrupSeg(i);
    case Tabla::Dibujo: return o.EsSelecDibujo(i, j, k);
    case Tabla::Figura: return o.EsSelecFigura(i, j);
    }
    return 1;
}

void Poner(TFiltrOpc& o, Tabla t, int i, int j, int k, bool v)
{
    switch (t) {
    case Tabla::NumSignos: v ? o.SeleccionarNumSignos(i, j) : o.DeSeleccionarNumSignos(i, j); break;
    case Tabla::NumVariant: v ? o.SeleccionarNumVariant(i) : o.DeSeleccionarNumVariant(i); break;
    case Tabla::MaxSigno: v ? o.SeleccionarMaxSignoSeg(i, j) : o.DeSeleccionarMaxSignoSeg(i, j); break;
    case Tabla::MinSigno: v ? o.SeleccionarMinSignoSeg(i, j) : o.DeSeleccionarMinSignoSeg(i, j); break;
    case Tabla::MaxVariant: v ? o.SeleccionarMaxVariantSeg(i) : o.DeSeleccionarMaxVariantSeg(i); break;
    case Tabla::MinVariant: v ? o.SeleccionarMinVariantSeg(i) : o.DeSeleccionarMinVariantSeg(i); break;
    case Tabla::Interrup: v ? o.SeleccionarInterrup(i) : o.DeSeleccionarInterrup(i); break;
    case Tabla::InterrupSeg: v ? o.SeleccionarInterrupSeg(i) : o.DeSeleccionarInterrupSeg(i); break;
    case Tabla::Dibujo: v ? o.SeleccionarDibujo(i, j, k) : o.DeSeleccionarDibujo(i, j, k); break;
    case Tabla::Figura: v ? o.SeleccionarFigura(i, j) : o.DeSeleccionarFigura(i, j); break;
    }
}

// Visits the entries of kind `tipo`: those its page edits, so a kind is
// copied and compared over the same entries (kind 10 over every drawing of
// its variant counts, the ones without X or without 2 included).
template <class F> bool Recorrer(int tipo, F f)
{
    // True when every entry was visited, false as soon as f refuses one. An unknown kind has no
    // entries and gives true.
    switch (tipo) {
    case 1:
        for (int c = 0; c <= 14; ++c)
            for (int s = 0; s < 3; ++s)
                if (!f(Tabla::NumSignos, c, s, 0))
                    return false;
        return true;
    case 2:
        for (int c = 0; c <= 14; ++c)
            if (!f(Tabla::NumVariant, c, 0, 0))
                return false;
        return true;
    case 3:
        // Value 0 is not visited for kinds 3 to 6, so copying leaves it alone and comparing does
        // not notice it.
        for (int c = 1; c <= 14; ++c)
            for (int s = 0; s < 3; ++s)
                if (!f(Tabla::MaxSigno, c, s, 0) || !f(Tabla::MinSigno, c, s, 0))
                    return false;
        return true;
    case 4:
        for (int c = 1; c <= 14; ++c)
            if (!f(Tabla::MaxVariant, c, 0, 0) || !f(Tabla::MinVariant, c, 0, 0))
                return false;
        return true;
    case 5:
    case 6:
        for (int c = 1; c <= 14; ++c)
            if (!f(tipo == 5 ? Tabla::Interrup : Tabla::InterrupSeg, c, 0, 0))
                return false;
        return true;
    case 7:
    case 8:
        // Only codes that some figure really has are walked, which avoids most of the 15,000
        // entries of each table.
        for (int codigo : CodigosFiguras())
            for (int t : tipo == 7 ? std::vector<int>{1, 2, 3} : std::vector<int>{0})
                if (!f(Tabla::Figura, t, codigo, 0))
                    return false;
        return true;
    case 9:
        // Kinds 9 and 10 cover the same 120 drawings that add up to 14, in a different order. As
        // they share one table, copying the entries of one also copies those of the other.
        for (int u = 0; u <= 14; ++u)
            for (int x = 0; u + x <= 14; ++x)
                if (!f(Tabla::Dibujo, u, x, 14 - u - x))
                    return false;
        return true;
    case 10:
        for (int x = 0; x <= 14; ++x)
            for (int d = 0; x + d <= 14; ++d)
                if (!f(Tabla::Dibujo, 14 - x - d, x, d))
                    return false;
        return true;
    default:
        return true;
    }
}

} // namespace

// Copies table entries only, not the active flag, and writes every nonzero value as 1. Both sets
// must hold the tables of this kind.
void CopiarEntradasTipo(int tipo, const TFiltrOpc& origen, TFiltrOpc& destino)
{
    Recorrer(tipo, [&](Tabla t, int i, int j, int k) {
        Poner(destino, t, i, j, k, Leer(origen, t, i, j, k) != 0);
        return true;
    });
}

// Stops at the first difference. Values count as equal when both are zero or both are not, and the
// active flags play no part.
bool EntradasTipoIguales(int tipo, const TFiltrOpc& a, const TFiltrOpc& b)
{
    return Recorrer(tipo, [&](Tabla t, int i, int j, int k) {
        return (Leer(a, t, i, j, k) != 0) == (Leer(b, t, i, j, k) != 0);
    });
}
