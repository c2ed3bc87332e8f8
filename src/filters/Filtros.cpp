#include "filters/Filtros.h"

#include "filters/Figuras.h"
#include "platform/Memoria.h"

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
    Tramo = 1;
    LetraAnterior = 0;
}

void EstadisticaColumna::Analizar(const char* letras)
{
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
    for (int s = 0; s < 4; ++s) {
        cerrar(s);
        if (Cantidad[s] == 0)
            Minima[s] = 0;
    }
    if (Tramo > MejorTramo)
        MejorTramo = Tramo;
}

int EstadisticaColumna::Codigo(int serie) const
{
    return CodigoFigura(Cantidad[serie], Rachas[serie], Producto[serie]);
}

// ---------------------------------------------------------------------------
// Tables over the matches a series occupies (bit m - 1 for match m).

namespace {

struct InfoSerie {
    std::uint8_t cantidad, maxima, minima;
    std::uint16_t codigo;
};

const InfoSerie* TablaSeries()
{
    static const std::vector<InfoSerie> tabla = [] {
        std::vector<InfoSerie> t(1 << 14);
        for (unsigned x = 0; x < (1u << 14); ++x) {
            int racha = 0, cantidad = 0, maxima = 0, minima = 14, producto = 1, rachas = 0;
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
    Evaluador(const TFiltrOpc& o, std::uint16_t probados, const TablaInmunizados* si, const TablaAfectados* ea,
              bool parcial)
        : parcial_(parcial)
    {
        const InfoSerie* serie = TablaSeries();
        const std::uint8_t* tramos = TablaTramos();
        auto p = [&](int k) { return (probados >> k & 1) != 0; };
        for (unsigned x = 0; x < (1u << 14); ++x) {
            const InfoSerie& i = serie[x];
            for (int s = 0; s < 3; ++s) {
                std::uint16_t f = 0;
                if (p(1) && !o.EsSelecNumSignos(i.cantidad, s))
                    f |= 1 << 1;
                if (p(3) && (!o.EsSelecMaxSignoSeg(i.maxima, s) || !o.EsSelecMinSignoSeg(i.minima, s)))
                    f |= 1 << 3;
                if (p(7) && !o.EsSelecFigura(kFiguraSigno[s], i.codigo))
                    f |= 1 << 7;
                fs_[s][x] = f;
            }
            std::uint16_t f = 0;
            if (p(2) && !o.EsSelecNumVariant(i.cantidad))
                f |= 1 << 2;
            if (p(4) && (!o.EsSelecMaxVariantSeg(i.maxima) || !o.EsSelecMinVariantSeg(i.minima)))
                f |= 1 << 4;
            if (p(8) && !o.EsSelecFigura(0, i.codigo))
                f |= 1 << 8;
            fv_[x] = f;
        }
        for (int c = 0; c <= 14; ++c) {
            interrup_[c] = p(5) && c <= 13 && !o.EsSelecInterrup(c);
            tramo_[c] = p(6) && c >= 1 && !o.EsSelecInterrupSeg(c);
        }
        for (unsigned e = 0; e < (1u << 13); ++e)
            fe_[e] = std::uint16_t(interrup_[13 - std::popcount(e)] << 5 | tramo_[tramos[e]] << 6);
        for (int a = 0; a <= 14; ++a)
            for (int b = 0; b <= 14; ++b)
                for (int c = 0; c <= 14; ++c)
                    fd_[a * 225 + b * 15 + c] =
                        o.EsSelecDibujo(a, b, c) ? 0 : std::uint16_t((p(9) << 9) | (p(10) << 10));

        completo_ = true;
        if (!parcial_)
            return;
        // Matches of each kind among those that take part at all.
        for (int k = 0; k <= 10; ++k) {
            unsigned mk = 0;
            for (int m = 1; m <= 14; ++m)
                if ((!ea || ((*ea)[0][m] && (*ea)[k][m])))
                    mk |= 1u << (m - 1);
            m_[k] = std::uint16_t(mk);
            if (mk != 0x3FFF)
                completo_ = false;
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
        unsigned g5 = 0, g6 = 0;
        for (int i = 0; i + 1 < n0; ++i) {
            const int m = lista[i + 1];
            if (!ea || (*ea)[5][m])
                g5 |= 1u << i;
            if (!ea || (*ea)[6][m])
                g6 |= 1u << i;
        }
        pares_ = std::uint16_t(n0 >= 1 ? (1u << (n0 - 1)) - 1 : 0);
        g5_ = std::uint16_t(g5);
        if (g5 != 0x1FFF || g6 != 0x1FFF)
            completo_ = false;
        for (unsigned v = 0; v < 128; ++v) {
            lo6_[v] = std::uint8_t(Comprimir(v, g6 & 0x7F));
            if (v < 64)
                hi6_[v] = std::uint8_t(Comprimir(v, g6 >> 7 & 0x3F));
        }
        sh6_ = std::uint8_t(std::popcount(g6 & 0x7F));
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
        const unsigned v = b | c;
        unsigned f;
        if (completo_) {
            const unsigned e = ((a & a >> 1) | (b & b >> 1) | (c & c >> 1)) & 0x1FFF;
            f = fs_[0][a] | fs_[1][b] | fs_[2][c] | fv_[v] | fe_[e] | fd_[unos_[a] * 225 + unos_[b] * 15 + unos_[c]];
        } else {
            f = Parcial(a, b, c, v);
        }
        if (f == 0)
            return true;
        if (!parcial_)
            return false;
        const int k = std::countr_zero(f);
        return Inmune(0, a, b, c) || Inmune(k, a, b, c);
    }

private:
    unsigned Comp(unsigned x, int k) const { return lo_[k][x & 0x7F] | unsigned(hi_[k][x >> 7]) << sh_[k]; }

    bool Inmune(int k, unsigned a, unsigned b, unsigned c) const
    {
        return ((a & ia_[k]) | (b & ib_[k]) | (c & ic_[k])) != 0;
    }

    // The kinds in order; the first failing one decides, so the walk stops there.
    unsigned Parcial(unsigned a, unsigned b, unsigned c, unsigned v) const
    {
        unsigned f = (fs_[0][a & m_[1]] | fs_[1][b & m_[1]] | fs_[2][c & m_[1]]) & (1u << 1);
        f |= fv_[v & m_[2]] & (1u << 2);
        if (f)
            return f;
        f = (fs_[0][Comp(a, 3)] | fs_[1][Comp(b, 3)] | fs_[2][Comp(c, 3)]) & (1u << 3);
        f |= fv_[Comp(v, 4)] & (1u << 4);
        if (f)
            return f;
        const unsigned a0 = Comp(a, 0), b0 = Comp(b, 0), c0 = Comp(c, 0);
        const unsigned e = ((a0 & a0 >> 1) | (b0 & b0 >> 1) | (c0 & c0 >> 1)) & pares_;
        f = unsigned(interrup_[unos_[~e & g5_]]) << 5;
        const unsigned e6 = lo6_[e & 0x7F] | unsigned(hi6_[e >> 7 & 0x3F]) << sh6_;
        f |= unsigned(tramo_[tramos_[e6]]) << 6;
        if (f)
            return f;
        f = (fs_[0][Comp(a, 7)] | fs_[1][Comp(b, 7)] | fs_[2][Comp(c, 7)]) & (1u << 7);
        f |= fv_[Comp(v, 8)] & (1u << 8);
        if (f)
            return f;
        for (int k = 9; k <= 10; ++k)
            f |= fd_[unos_[a & m_[k]] * 225 + unos_[b & m_[k]] * 15 + unos_[c & m_[k]]] & (1u << k);
        return f;
    }

    const std::uint8_t* unos_ = TablaUnos();
    const std::uint8_t* tramos_ = TablaTramos();
    bool parcial_;
    bool completo_ = true;
    std::uint16_t fs_[3][1 << 14];
    std::uint16_t fv_[1 << 14];
    std::uint16_t fe_[1 << 13];
    std::uint16_t fd_[15 * 15 * 15];
    std::uint8_t interrup_[15];
    std::uint8_t tramo_[15];
    std::uint16_t m_[11] = {};
    std::uint8_t lo_[11][128] = {}, hi_[11][128] = {}, sh_[11] = {};
    std::uint16_t pares_ = 0, g5_ = 0;
    std::uint8_t lo6_[128] = {}, hi6_[64] = {}, sh6_ = 0;
    std::uint16_t ia_[11] = {}, ib_[11] = {}, ic_[11] = {};
};

// ---------------------------------------------------------------------------

namespace {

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
    indice_ = tipo >= 1 && tipo <= kNumTiposFiltro ? std::uint8_t(tipo - 1) : 10;
}

std::uint16_t MotorFiltros::KindsProbados() const
{
    std::uint16_t r = 0;
    for (int j = 1; j <= kNumTiposFiltro; ++j)
        if ((indice_ == 10 && editadas_.FiltroActivo(j)) || indice_ == j - 1 || desdeDesarrollo_)
            r |= std::uint16_t(1u << j);
    return r;
}

const MTApuestas* MotorFiltros::ApuestasEntrada(int* n) const
{
    const MTApuestas* entrada;
    int num;
    if (desdeDesarrollo_) {
        entrada = apuestas_;
        num = numApuestas_;
    } else if (!resultado_) {
        entrada = filtradas_;
        num = numFiltradas_;
    } else {
        entrada = resultado_.get();
        num = numResultado_;
    }
    if (!entrada || entrada->Vacia())
        num = 0;
    else if (num > entrada->UltimaFila())
        num = entrada->UltimaFila();
    if (num < 0)
        num = 0;
    *n = num;
    return entrada;
}

int MotorFiltros::HilosPara(int n) const
{
    // Threads pay off only on big sets; the result is the same with any number.
    if (n < (1 << 18))
        return 1;
    int h = hilos_ > 0 ? hilos_ : int(std::thread::hardware_concurrency());
    return std::clamp(h, 1, 16);
}

bool MotorFiltros::FiltrarApuestas()
{
    libre_ = false;
    int n = 0;
    const MTApuestas* entrada = ApuestasEntrada(&n);
    const auto ev = std::make_unique<Evaluador>(editadas_, KindsProbados(), signos_, encuentros_, parcial_);

    // First the verdicts, bit i - 1 for column i, in blocks of 4096 columns
    // (whole words, so blocks never share one); then the result is laid out
    // at its final size and each block copies its kept rows to its place.
    constexpr int kBloque = 4096;
    const int bloques = (n + kBloque - 1) / kBloque;
    std::vector<std::uint64_t> veredictos(std::size_t(bloques) * (kBloque / 64), 0);
    std::vector<int> cuentas(std::size_t(bloques) + 1, 0);
    const int ultimaFila = entrada && !entrada->Vacia() ? entrada->UltimaFila() : 0;

    auto evaluar = [&](int bloque) {
        const int inicio = 1 + bloque * kBloque;
        const int fin = std::min(n, inicio + kBloque - 1);
        // The 16-byte load of a row reads the first byte of the next one; the
        // matrix's last row is read from a copy.
        const int finSeguro = std::min(fin, ultimaFila - 1);
        std::uint64_t* bits = &veredictos[std::size_t(bloque) * (kBloque / 64)];
        int cuenta = 0;
        auto probar = [&](const char* fila, int i) {
            unsigned a, b, c;
            Mascaras(fila, a, b, c);
            const bool pasa = ev->Cumple(a, b, c);
            bits[(i - inicio) >> 6] |= std::uint64_t(pasa) << ((i - inicio) & 63);
            cuenta += pasa;
        };
        int i = inicio;
        for (; i <= finSeguro; ++i)
            probar(entrada->Fila(i), i);
        for (; i <= fin; ++i) {
            char copia[16] = {};
            std::memcpy(copia, entrada->Fila(i), MTApuestas::kAncho);
            probar(copia, i);
        }
        cuentas[std::size_t(bloque) + 1] = cuenta;
    };

    // Blocks are taken in turn by the threads; the calling thread also reports
    // the progress before each of its blocks, and a stop ends every thread.
    const int hilos = HilosPara(n);
    std::atomic<int> siguiente{0}, hechos{0};
    std::atomic<bool> parado{false};
    auto trabajar = [&](bool informa) {
        for (;;) {
            // A stop counts only once some columns have been tested: a pass
            // over an empty set always runs to its end.
            if (informa && barra_) {
                const int h = hechos.load();
                if (!barra_(std::min(n, h * kBloque), n) && h > 0)
                    parado = true;
            }
            if (parado)
                return;
            const int bloque = siguiente++;
            if (bloque >= bloques)
                return;
            evaluar(bloque);
            ++hechos;
        }
    };
    {
        std::vector<std::thread> otros;
        for (int h = 1; h < hilos; ++h)
            otros.emplace_back(trabajar, false);
        trabajar(true);
        for (auto& t : otros)
            t.join();
    }
    if (parado) {
        // Nothing of the stopped pass is kept: the previous result and its
        // count stay, and the filter editor's options go back to those of its
        // last successful pass (only the edited kind's entries differ).
        if (indice_ != 10) {
            editadas_ = originales_;
            if (aplicadas_)
                CopiarEntradasTipo(indice_ + 1, *aplicadas_, editadas_);
        }
        libre_ = true;
        return false;
    }
    for (int bloque = 0; bloque < bloques; ++bloque)
        cuentas[std::size_t(bloque) + 1] += cuentas[std::size_t(bloque)];
    const int cuenta = cuentas[std::size_t(bloques)];

    // Room first, advice on the pages, then the rows laid out in that room.
    auto nuevo = std::make_unique<MTApuestas>(cuenta, 0);
    brovena::PedirPaginasGrandes(nuevo->Fila(0), (std::size_t(cuenta) + 1) * MTApuestas::kAncho);
    nuevo->RedimensionarSinBlancos(cuenta); // every row is written whole below
    auto copiar = [&](int bloque) {
        int k = cuentas[std::size_t(bloque)];
        const std::uint64_t* bits = &veredictos[std::size_t(bloque) * (kBloque / 64)];
        // Runs of kept columns are contiguous on both sides: one copy a run,
        // then byte 0 of each row is blanked.
        for (int w = 0; w < kBloque / 64; ++w)
            for (std::uint64_t palabra = bits[w]; palabra;) {
                const int desde = std::countr_zero(palabra);
                const int largo = std::countr_one(palabra >> desde);
                const int i = 1 + bloque * kBloque + w * 64 + desde;
                char* fila = nuevo->Fila(k + 1);
                std::memcpy(fila, entrada->Fila(i), std::size_t(largo) * MTApuestas::kAncho);
                for (int r = 0; r < largo; ++r)
                    fila[std::size_t(r) * MTApuestas::kAncho] = ' ';
                k += largo;
                palabra = largo + desde >= 64 ? 0 : palabra & ~((std::uint64_t(1) << (desde + largo)) - 1);
            }
    };
    siguiente = 0;
    {
        auto copiarTodos = [&] {
            for (int bloque; (bloque = siguiente++) < bloques;)
                copiar(bloque);
        };
        std::vector<std::thread> otros;
        for (int h = 1; h < hilos; ++h)
            otros.emplace_back(copiarTodos);
        copiarTodos();
        for (auto& t : otros)
            t.join();
    }
    if (barra_)
        barra_(n, n);
    resultado_ = std::move(nuevo);
    numResultado_ = cuenta;
    libre_ = true;
    return true;
}

bool MotorFiltros::CumpleFiltros(const char* fila) const
{
    const auto ev = std::make_unique<Evaluador>(editadas_, KindsProbados(), signos_, encuentros_, parcial_);
    char copia[16] = {};
    std::memcpy(copia, fila, MTApuestas::kAncho);
    unsigned a, b, c;
    Mascaras(copia, a, b, c);
    return ev->Cumple(a, b, c);
}

bool MotorFiltros::CumpleFiltros(int columna) const
{
    int n = 0;
    const MTApuestas* entrada = ApuestasEntrada(&n);
    if (columna < 1 || columna > n)
        return false;
    return CumpleFiltros(entrada->Fila(columna));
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
            if (resultado_) {
                resultado_.reset();
                aplicadas_.reset();
                numResultado_ = numFiltradas_;
                desdeDesarrollo_ = false;
            }
        } else {
            r.MostrarApuestas = (numFiltradas_ == 0 && hayFiltroActivo_) ? numFiltradas_ : numApuestas_;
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
    if (!aplicadas_)
        aplicadas_ = std::make_unique<TFiltrOpc>();
    CopiarOpciones();
    r.BAplicar = CambiosVentana::Si;
    desdeDesarrollo_ = false;
    r.Etiquetas = CambiosVentana::Si;
    return r;
}

void MotorFiltros::CopiarOpciones()
{
    if (indice_ < 10 && aplicadas_)
        CopiarEntradasTipo(indice_ + 1, editadas_, *aplicadas_);
}

bool MotorFiltros::OpcionesIguales() const
{
    if (indice_ == 10)
        return true;
    return EntradasTipoIguales(indice_ + 1, editadas_, originales_);
}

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
        for (int codigo : CodigosFiguras())
            for (int t : tipo == 7 ? std::vector<int>{1, 2, 3} : std::vector<int>{0})
                if (!f(Tabla::Figura, t, codigo, 0))
                    return false;
        return true;
    case 9:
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

void CopiarEntradasTipo(int tipo, const TFiltrOpc& origen, TFiltrOpc& destino)
{
    Recorrer(tipo, [&](Tabla t, int i, int j, int k) {
        Poner(destino, t, i, j, k, Leer(origen, t, i, j, k) != 0);
        return true;
    });
}

bool EntradasTipoIguales(int tipo, const TFiltrOpc& a, const TFiltrOpc& b)
{
    return Recorrer(tipo, [&](Tabla t, int i, int j, int k) {
        return (Leer(a, t, i, j, k) != 0) == (Leer(b, t, i, j, k) != 0);
    });
}
