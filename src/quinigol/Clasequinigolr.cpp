#include "quinigol/Clasequinigolr.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include <cstring>

using namespace brovena;

namespace {

// What the bets of a reduced list may hold: on each side of a match a goal
// of its marks; and, in a list without a level, which is the direct list of
// the chosen results, one of those results in each match, as many bets as
// they combine into.
class DentroDeLaApuesta {
public:
    DentroDeLaApuesta(const PartidoQuiniGol* partidos, const std::uint8_t (*resultados)[16])
    {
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
                const int ranura = 2 * (m - 1) + lado;
                int marcados = 0;
                for (int g = 0; g < 4; ++g) {
                    const bool marcado = partidos[m].Marcas[1][4 * lado + g] != 0;
                    marcados += marcado;
                    for (int j = ranura; j < kBloque; j += 12)
                        prohibidos_[g][j] = marcado ? 0 : std::uint8_t('0' + g);
                }
                sinGoles_ = sinGoles_ || marcados == 0;
                todas_ = todas_ && marcados == 4;
            }
        }
    }

    // Whether n bets of 12 goal signs ('0' to '3' each) have every goal
    // among the marks of its side.
    bool EnLasMarcas(const char* p, std::size_t n) const
    {
        if (todas_ || n == 0)
            return true;
        if (sinGoles_)
            return false;
        // Four bets at a time, each byte against the goals its side lacks:
        // a reduction the compiler makes over whole vectors.
        std::uint8_t mal[kBloque] = {};
        const auto* b = reinterpret_cast<const std::uint8_t*>(p);
        std::size_t i = 0;
        for (; i + 4 <= n; i += 4, b += kBloque)
            for (int j = 0; j < kBloque; ++j)
                mal[j] |= std::uint8_t((b[j] == prohibidos_[0][j]) | (b[j] == prohibidos_[1][j]) |
                                       (b[j] == prohibidos_[2][j]) | (b[j] == prohibidos_[3][j]));
        for (int j = 0; j < int(12 * (n - i)); ++j)
            mal[j] |= std::uint8_t((b[j] == prohibidos_[0][j]) | (b[j] == prohibidos_[1][j]) |
                                   (b[j] == prohibidos_[2][j]) | (b[j] == prohibidos_[3][j]));
        std::uint8_t alguno = 0;
        for (std::uint8_t x : mal)
            alguno |= x;
        return alguno == 0;
    }

    // The bets of the direct list of the chosen results (0 when a match has none).
    std::int64_t Combinaciones() const { return combinaciones_; }

    // Whether they have, in each match whose chosen results leave out some
    // its marks give, one of the chosen results.
    bool EnLosResultados(const char* p, std::size_t n) const
    {
        bool bien = true;
        for (int k = 0; k < conElegidos_; ++k) {
            const auto [m, elegidas] = elegidos_[k];
            const char* fila = p + 2 * (m - 1);
            for (std::size_t i = 0; i < n; ++i, fila += 12)
                bien &= (elegidas >> (4 * (fila[0] - '0') + (fila[1] - '0')) & 1u) != 0;
        }
        return bien;
    }

private:
    static constexpr int kBloque = 48; // four bets
    // For each goal g, at each byte of four bets: '0' + g where that side
    // does not have goal g marked, 0 (no goal sign) where it does.
    std::uint8_t prohibidos_[4][kBloque] = {};
    bool todas_ = true, sinGoles_ = false;
    std::int64_t combinaciones_ = 1;
    // The matches whose chosen results must hold their bets, with those results.
    struct Elegidos {
        int partido;
        std::uint16_t resultados;
    };
    Elegidos elegidos_[6] = {};
    int conElegidos_ = 0;
};

// Whether a list holds two bets alike: one goal turned into another its marks
// give reads as a bet the list already has, and would be counted twice. The
// lists a save writes go in the order of the development, each bet after the
// one before it, which alone says they are all different; a list in any
// other order is looked at again, every bet a bit of its own.
class SinRepetidas {
public:
    // The n bets at p (12 goal signs each, checked as such), after those
    // given before.
    void Anadir(const char* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n && enOrden_; ++i, p += 12) {
            const Clave c = ClaveDe(p);
            enOrden_ = primera_ || anterior_ < c;
            anterior_ = c;
            primera_ = false;
        }
    }
    // Whether the bets given hold two alike; a list out of order is looked
    // at in rows 1 to n of the list they went into.
    bool Repetidas(const MTApuestasQG& lista, std::int32_t n) const
    {
        if (enOrden_)
            return false;
        std::vector<std::uint64_t> vistas(std::size_t(1) << 18); // 16^6 bits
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
    // Slot 1 first: the bet's goals in the order of their bytes.
    struct Clave {
        std::uint64_t alta;
        std::uint32_t baja;
        bool operator<(const Clave& o) const { return alta < o.alta || (alta == o.alta && baja < o.baja); }
    };
    static Clave ClaveDe(const char* p)
    {
        std::uint64_t a;
        std::uint32_t b;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 4);
        if constexpr (std::endian::native == std::endian::little)
            return {__builtin_bswap64(a), __builtin_bswap32(b)};
        else
            return {a, b};
    }
    // The bet's place among the 16^6: two bits a slot.
    static std::uint32_t Indice(const char* p)
    {
        std::uint32_t k = 0;
        for (int s = 0; s < 12; ++s)
            k = k << 2 | std::uint32_t(p[s] - '0');
        return k;
    }
    Clave anterior_{0, 0};
    bool primera_ = true, enOrden_ = true;
};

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

bool TQuiniGolR::CargarQuiniGolR(const std::function<void(std::int64_t, std::int64_t)>& progreso)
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
    const DentroDeLaApuesta dentro(partidos_, resultados_);
    bool en_resultados = true;
    SinRepetidas distintas;
    constexpr std::int32_t kPieza = 16384;
    // The piece at a 64-byte boundary: the system copies into it at its fastest.
    std::vector<char> reserva(std::size_t(std::min(apuestas_, kPieza)) * 12 + 64);
    const std::span<char> pieza(
        reserva.data() + (64 - reinterpret_cast<std::uintptr_t>(reserva.data()) % 64) % 64, reserva.size() - 64);
    for (std::int32_t i = 1; i <= apuestas_;) {
        const std::int32_t k = std::min(kPieza, apuestas_ - i + 1);
        if (!f.Leer(pieza.data(), std::size_t(k) * 12))
            return danada(); // the file changed under the reader
        if (!SonGoles(pieza.data(), std::size_t(k) * 12))
            return danada(); // a byte that is no goal would count no bet right
        if (!dentro.EnLasMarcas(pieza.data(), std::size_t(k)))
            return danada();
        en_resultados = en_resultados && dentro.EnLosResultados(pieza.data(), std::size_t(k));
        distintas.Anadir(pieza.data(), std::size_t(k));
        const char* origen = pieza.data();
        char* fila = lista_->Fila(i);
        for (std::int32_t j = 0; j < k; ++j, origen += 12, fila += MTApuestasQG::kAncho) {
            fila[0] = 0;
            std::memcpy(fila + 1, origen, 12);
        }
        i += k;
        if (progreso)
            progreso(i - 1, apuestas_);
    }
    // The four levels, which every save writes after the list: a file that
    // ends before them is cut short (read as far as it went, it showed a
    // reduced bet as a direct list). Each is a flag, and the editor marks one
    // level at most.
    // Two bets alike: no save writes them, and both would be counted.
    if (distintas.Repetidas(*lista_, apuestas_))
        return danada();
    std::uint8_t niveles[4];
    if (!f.Leer(niveles, 4))
        return danada();
    int marcados = 0;
    for (std::uint8_t v : niveles) {
        if (v > 1)
            return danada();
        marcados += v;
    }
    if (marcados > 1 || (marcados == 0 && (!en_resultados || apuestas_ != dentro.Combinaciones())))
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
