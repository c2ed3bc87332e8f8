#include "editor/quinigol/GeneracionQuiniGol.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace brovena {

namespace {

// Candidates between two progress reports.
constexpr std::int64_t kPaso = 4096;

// The chosen letters of each match, ascending, and their two goal characters.
struct Letras {
    std::array<std::array<std::uint8_t, 16>, 7> letra{};
    std::array<int, 7> n{};
    explicit Letras(const SeleccionQG& s)
    {
        for (int m = 1; m <= 6; ++m)
            for (int i = 0; i < 16; ++i)
                if (s[std::size_t(m)] & (1u << i))
                    letra[std::size_t(m)][std::size_t(n[std::size_t(m)]++)] = std::uint8_t(i);
    }
    std::uint8_t Letra(int m, int j) const { return letra[std::size_t(m)][std::size_t(j)]; }
    int Cuenta(int m) const { return n[std::size_t(m)]; }
};

inline char Local(int letra) { return char('0' + letra / 4); }
inline char Visitante(int letra) { return char('0' + letra % 4); }

// Reports progress every kPaso candidates; false when the run must stop.
class Informe {
public:
    Informe(const Avance& a, std::int64_t total) : avance_(a), total_(total) {}
    bool Sumar(std::int64_t n)
    {
        hecho_ += n;
        if (hecho_ < siguiente_)
            return true;
        siguiente_ = hecho_ + kPaso;
        return avance_.Seguir(hecho_, total_);
    }
    bool Final() const { return avance_.Seguir(hecho_, total_); }

private:
    const Avance& avance_;
    std::int64_t total_, hecho_ = 0, siguiente_ = kPaso;
};

} // namespace

std::int64_t CombinacionesQG(const SeleccionQG& s)
{
    std::int64_t p = 1;
    for (int m = 1; m <= 6; ++m)
        p *= std::popcount(s[std::size_t(m)]);
    return p;
}

std::int64_t CotaReduccionQG(const SeleccionQG& s, int k)
{
    if (k < 1 || k > 6)
        return 0;
    std::array<int, 6> c{};
    for (int m = 1; m <= 6; ++m)
        c[std::size_t(m - 1)] = std::popcount(s[std::size_t(m)]);
    std::sort(c.begin(), c.end());
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= c[std::size_t(i)];
    return p;
}

std::unique_ptr<MTApuestasQG> GenerarDirectoQG(const SeleccionQG& s, const Avance& avance)
{
    // Every bet row is written whole below, so the list is not cleared first:
    // clearing millions of rows took seconds of fresh memory before the
    // first bet, with the bar standing at 0 %; the rows' memory is now first
    // touched as the bets are written, and the bar moves from the start.
    auto lista = std::make_unique<MTApuestasQG>(std::int32_t(CombinacionesQG(s)), MTApuestasQG::SinBorrar{});
    if (!GenerarDirectoQG(s, *lista, avance))
        return nullptr;
    return lista;
}

bool GenerarDirectoQG(const SeleccionQG& s, MTApuestasQG& lista, const Avance& avance)
{
    const std::int64_t total = CombinacionesQG(s);
    if (total == 0 || lista.UltimaFila() < total)
        return total == 0;
    const Letras l(s);
    Informe informe(avance, total);
    // Matches 1 to 5 walk as an odometer; match 6 is the inner loop.
    std::array<int, 7> j{};
    char fila[MTApuestasQG::kAncho] = {};
    for (int m = 1; m <= 5; ++m) {
        fila[2 * m - 1] = Local(l.Letra(m, 0));
        fila[2 * m] = Visitante(l.Letra(m, 0));
    }
    const int n6 = l.Cuenta(6);
    char sexto[16][2];
    for (int x = 0; x < n6; ++x) {
        sexto[x][0] = Local(l.Letra(6, x));
        sexto[x][1] = Visitante(l.Letra(6, x));
    }
    char* p = lista.Fila(1);
    for (;;) {
        for (int x = 0; x < n6; ++x) {
            fila[11] = sexto[x][0];
            fila[12] = sexto[x][1];
            std::memcpy(p, fila, MTApuestasQG::kAncho);
            p += MTApuestasQG::kAncho;
        }
        if (!informe.Sumar(n6))
            return false;
        int m = 5;
        for (; m >= 1; --m) {
            int& i = j[std::size_t(m)];
            i = i + 1 < l.Cuenta(m) ? i + 1 : 0;
            fila[2 * m - 1] = Local(l.Letra(m, i));
            fila[2 * m] = Visitante(l.Letra(m, i));
            if (i != 0)
                break;
        }
        if (m < 1)
            break;
    }
    return informe.Final();
}

// Two bets agree in k or more matches exactly when they agree on all the
// matches of some k-subset. So the run keeps, for every k-subset of the six
// matches, one bit per projection of the kept bets onto it (16^k entries),
// and a candidate is kept when none of its projections is marked.
//
// The candidates come with match 6 varying fastest. For the subsets without
// match 6 the projection is fixed while match 6 runs; for those with it the
// 16 projections that differ only in match 6 are the 16 bits of one word. So
// a run of match 6 costs one look per subset, and since all candidates of a
// run agree in 5 matches, a run keeps at most one bet: the first chosen letter
// of match 6 that none of the words rejects.
std::unique_ptr<MTApuestasQG> ReducirAlQG(const SeleccionQG& s, int k, const Avance& avance)
{
    if (k < 2 || k > 5)
        return nullptr;
    const std::int64_t total = CombinacionesQG(s);
    auto lista = std::make_unique<MTApuestasQG>(std::int32_t(CotaReduccionQG(s, k)));
    if (total == 0)
        return lista;
    const Letras l(s);
    Informe informe(avance, total);

    // The subsets, by the matches 1 to 5 (bits 0 to 4) they hold; for each of
    // matches 1 to 5 the weight of its letter in the subset's projection.
    struct Proyeccion {
        std::array<std::uint32_t, 5> peso{};
    };
    std::vector<Proyeccion> sin6, con6;
    for (unsigned sub = 0; sub < 64; ++sub) {
        if (std::popcount(sub) != k)
            continue;
        Proyeccion p;
        std::uint32_t w = 1;
        for (int m = 0; m < 5; ++m)
            if (sub & (1u << m)) {
                p.peso[std::size_t(m)] = w;
                w *= 16;
            }
        ((sub & 32u) ? con6 : sin6).push_back(p);
    }
    const std::size_t entradas0 = std::size_t(1) << (4 * k), entradas1 = std::size_t(1) << (4 * (k - 1));
    std::vector<std::vector<std::uint64_t>> bits0(sin6.size(), std::vector<std::uint64_t>((entradas0 + 63) / 64));
    std::vector<std::vector<std::uint16_t>> bits1(con6.size(), std::vector<std::uint16_t>(entradas1));

    // Projections of the current prefix (matches 1 to m) per level.
    std::array<std::array<std::uint32_t, 10>, 6> par0{}, par1{};
    std::array<int, 7> j{};
    auto nivel = [&](int m) { // match m (1 to 5) took letter j[m]
        const std::uint32_t c = l.Letra(m, j[std::size_t(m)]);
        for (std::size_t i = 0; i < sin6.size(); ++i)
            par0[std::size_t(m)][i] = par0[std::size_t(m - 1)][i] + sin6[i].peso[std::size_t(m - 1)] * c;
        for (std::size_t i = 0; i < con6.size(); ++i)
            par1[std::size_t(m)][i] = par1[std::size_t(m - 1)][i] + con6[i].peso[std::size_t(m - 1)] * c;
    };
    for (int m = 1; m <= 5; ++m)
        nivel(m);

    const std::uint16_t sexto = s[6];
    const int n6 = l.Cuenta(6);
    std::int32_t kept = 0;
    for (;;) {
        const auto& p0 = par0[5];
        const auto& p1 = par1[5];
        bool libre = true;
        for (std::size_t i = 0; i < sin6.size() && libre; ++i)
            libre = !(bits0[i][p0[i] >> 6] >> (p0[i] & 63) & 1u);
        if (libre) {
            std::uint16_t rechazo = 0;
            for (std::size_t i = 0; i < con6.size(); ++i)
                rechazo |= bits1[i][p1[i]];
            const std::uint16_t quedan = std::uint16_t(sexto & ~rechazo);
            if (quedan) {
                const int x = std::countr_zero(quedan);
                for (std::size_t i = 0; i < sin6.size(); ++i)
                    bits0[i][p0[i] >> 6] |= std::uint64_t(1) << (p0[i] & 63);
                for (std::size_t i = 0; i < con6.size(); ++i)
                    bits1[i][p1[i]] |= std::uint16_t(1u << x);
                char* f = lista->Fila(++kept);
                for (int m = 1; m <= 5; ++m) {
                    const int letra = l.Letra(m, j[std::size_t(m)]);
                    f[2 * m - 1] = Local(letra);
                    f[2 * m] = Visitante(letra);
                }
                f[11] = Local(x);
                f[12] = Visitante(x);
            }
        }
        if (!informe.Sumar(n6))
            return nullptr;
        int m = 5;
        for (; m >= 1; --m) {
            int& i = j[std::size_t(m)];
            i = i + 1 < l.Cuenta(m) ? i + 1 : 0;
            if (i != 0)
                break;
        }
        if (m < 1)
            break;
        for (int n = m; n <= 5; ++n)
            nivel(n);
    }
    if (!informe.Final())
        return nullptr;
    lista->Truncar(kept);
    return lista;
}

} // namespace brovena
