#include "quinigol/Clasequinigolm.h"

#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace brovena;

TQuiniGolM::TQuiniGolM(std::uint16_t temporada, std::uint16_t jornada) : TQuiniGol(temporada, jornada)
{
    tipo_ = 2;
    Inicializar();
}

void TQuiniGolM::Inicializar()
{
    apuestas_ = 0;
    dobles_ = triples_ = cuadruples_ = 0;
    std::memset(resultados_, 0, sizeof resultados_);
    LimpiarMarcas();
}

void TQuiniGolM::PonerNumFichero(std::uint16_t nn)
{
    numFichero_ = nn;
    apuestas_ = 0;
    dobles_ = triples_ = cuadruples_ = 0;
}

void TQuiniGolM::CargarApuestasQGM()
{
    std::memset(tabla_, 0, sizeof tabla_);
    LectorBinario l;
    if (!l.Abrir(RutaPrograma("Dat/ApuestasQGM.prq"), 1 << 20))
        return;
    for (auto& plano : tabla_)
        for (auto& fila : plano)
            for (auto& v : fila)
                if (!l.U16(v))
                    return; // entries past the end of a short file stay 0
}

std::int32_t TQuiniGolM::CalcularApuestasQGM()
{
    if (dobles_ > 12 || triples_ > 12 || cuadruples_ > 12)
        apuestas_ = 0;
    else
        apuestas_ = tabla_[dobles_][triples_][cuadruples_];
    return apuestas_;
}

namespace {

// The matches right of a row from the mask of its slots 1 to 12 that equal
// the results (bit s - 1 for slot s): a match counts when both its bits are set.
struct TablaAciertos {
    std::uint8_t v[4096];
    constexpr TablaAciertos() : v()
    {
        for (unsigned x = 0; x < 4096; ++x) {
            unsigned dobles = x & (x >> 1) & 0x555u, n = 0;
            for (; dobles; dobles &= dobles - 1)
                ++n;
            v[x] = std::uint8_t(n);
        }
    }
};
constexpr TablaAciertos kAciertos;

// The mask of one row, byte by byte.
inline unsigned MascaraFila(const char* fila, const unsigned char* r)
{
    unsigned m = 0;
    for (int s = 0; s < 12; ++s)
        m |= unsigned(static_cast<unsigned char>(fila[s + 1]) == r[s]) << s;
    return m;
}

} // namespace

void TQuiniGolM::CalcularAciertos(const char* resultados)
{
    std::memset(aciertos_, 0, sizeof aciertos_);
    mejor_ = -1;
    if (!lista_ || !resultados)
        return;
    // The twelve signs as a row holds them (slots 1 to 12).
    unsigned char r[12];
    for (int m = 1; m <= 6; ++m) {
        r[2 * m - 2] = static_cast<unsigned char>(resultados[2 * m]);
        r[2 * m - 1] = static_cast<unsigned char>(resultados[2 * m + 1]);
    }
    const std::int32_t n = apuestas_ < lista_->UltimaFila() ? apuestas_ : lista_->UltimaFila();
    // Four sets of counters, one per row of a group of four, so consecutive
    // rows with the same count never wait on one another.
    std::uint32_t cuenta[4][8] = {};
    std::int32_t i = 1;
#if defined(__SSE2__)
    // Sixteen bytes from the start of a row cover its twelve slots (and the
    // first three bytes of the next row, whose bits are dropped); the last
    // row is done byte by byte, as the list ends there.
    alignas(16) unsigned char patron[16] = {};
    std::memcpy(patron + 1, r, 12);
    const __m128i p = _mm_load_si128(reinterpret_cast<const __m128i*>(patron));
    auto aciertos = [&](const char* fila) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fila));
        const unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, p)));
        return kAciertos.v[(m >> 1) & 0xFFFu];
    };
    const char* fila = n > 0 ? lista_->Fila(1) : nullptr;
    for (; i + 4 <= n; i += 4, fila += 4 * MTApuestasQG::kAncho) {
        ++cuenta[0][aciertos(fila)];
        ++cuenta[1][aciertos(fila + MTApuestasQG::kAncho)];
        ++cuenta[2][aciertos(fila + 2 * MTApuestasQG::kAncho)];
        ++cuenta[3][aciertos(fila + 3 * MTApuestasQG::kAncho)];
    }
#endif
    for (; i <= n; ++i)
        ++cuenta[0][kAciertos.v[MascaraFila(lista_->Fila(i), r)]];
    for (int k = 0; k <= 4; ++k)
        aciertos_[k] = cuenta[0][6 - k] + cuenta[1][6 - k] + cuenta[2][6 - k] + cuenta[3][6 - k];
    for (int h = 0; h <= 6; ++h)
        if (cuenta[0][h] + cuenta[1][h] + cuenta[2][h] + cuenta[3][h] != 0)
            mejor_ = h;
}

void TQuiniGolM::EscribirMarcasYContadores(EscritorBinario& e) const
{
    for (int m = 1; m <= 6; ++m)
        for (int g = 0; g <= 3; ++g) {
            e.U8(partidos_[m].Marcas[1][g]);
            e.U8(partidos_[m].Marcas[1][4 + g]);
        }
    for (int m = 1; m <= 6; ++m)
        e.Bytes(resultados_[m], 16);
    e.U16(dobles_);
    e.U16(triples_);
    e.U16(triples_);
    e.U16(cuadruples_);
    e.U16(cuadruples_);
    e.U16(0);
}

bool TQuiniGolM::LeerCabeceraYLista(LectorBinario& l, std::size_t bytes_por_apuesta, std::size_t despues,
                                    bool en_blanco)
{
    // Marks and chosen results are flags: any other byte is damage.
    auto leer_bandera = [&l](std::uint8_t& destino) {
        std::uint8_t b;
        if (!l.U8(b) || b > 1)
            return false;
        destino = b;
        return true;
    };
    for (int m = 1; m <= 6; ++m)
        for (int g = 0; g <= 3; ++g)
            if (!leer_bandera(partidos_[m].Marcas[1][g]) || !leer_bandera(partidos_[m].Marcas[1][4 + g]))
                return false;
    for (int m = 1; m <= 6; ++m)
        for (int r = 0; r < 16; ++r)
            if (!leer_bandera(resultados_[m][r]))
                return false;
    // The counters are those of the marks, as the editor keeps them while
    // the goals are chosen; the stored ones are not taken (a damaged one
    // showed a counter no mark gives).
    std::uint32_t campo;
    for (int k = 0; k < 3; ++k)
        if (!l.U32(campo))
            return false;
    ContarDesdeMarcas();
    std::int32_t n;
    if (!l.I32(n))
        return false;
    // The count is checked against what the file holds before the list is made.
    if (n < 0 || std::size_t(n) > (l.Restante() + despues) / bytes_por_apuesta)
        return false;
    apuestas_ = n;
    propia_ = en_blanco ? std::make_unique<MTApuestasQG>(n) : std::make_unique<MTApuestasQG>(n, MTApuestasQG::SinBorrar{});
    lista_ = propia_.get();
    return true;
}

int TQuiniGolM::GolesMarcados(int partido, int lado) const
{
    int goles = 0;
    for (int g = 0; g <= 3; ++g)
        goles += partidos_[partido].Marcas[1][4 * lado + g] != 0;
    return goles;
}

void TQuiniGolM::ContarDesdeMarcas()
{
    dobles_ = triples_ = cuadruples_ = 0;
    for (int m = 1; m <= 6; ++m)
        for (int lado = 0; lado < 2; ++lado) {
            const int goles = GolesMarcados(m, lado);
            dobles_ += goles == 2;
            triples_ += goles == 3;
            cuadruples_ += goles == 4;
        }
}

std::int32_t TQuiniGolM::Desarrollo() const
{
    std::int32_t n = 1;
    for (int m = 1; m <= 6; ++m)
        for (int lado = 0; lado < 2; ++lado)
            n *= GolesMarcados(m, lado);
    return n;
}

brovena::GolesQG TQuiniGolM::GolesMarcados() const
{
    GolesQG goles{};
    for (int m = 1; m <= 6; ++m)
        for (int g = 0; g <= 3; ++g) {
            goles[std::size_t(2 * m - 1)] |= std::uint8_t((partidos_[m].Marcas[1][g] != 0) << g);
            goles[std::size_t(2 * m)] |= std::uint8_t((partidos_[m].Marcas[1][4 + g] != 0) << g);
        }
    return goles;
}

bool TQuiniGolM::SonGoles(const char* p, std::size_t n)
{
    return CadaByteVale(p, n, [](std::uint8_t c) { return std::uint8_t(c - '0') <= 3u; });
}

std::int32_t TQuiniGolM::EscribirCabecera(EscritorBinario& e) const
{
    EscribirMarcasYContadores(e);
    // As many bets as the list holds, at most the bet's number of bets.
    std::int32_t n = apuestas_ < 0 || !lista_ ? 0 : apuestas_;
    if (lista_ && n > lista_->UltimaFila())
        n = lista_->UltimaFila();
    e.I32(n);
    return n;
}

int TQuiniGolM::GuardarQuiniGolM()
{
    EscritorBinario e;
    const std::int32_t n = EscribirCabecera(e);
    for (std::int32_t i = 1; i <= n; ++i)
        for (int s = 1; s <= 12; ++s) {
            e.U8(std::uint8_t(lista_->GetSigno(i, short(s))));
            e.U8(std::uint8_t(s));
            e.U8(0);
            e.U8(0);
        }
    int nn = GuardarNueva('M', e.Datos());
    lista_ = nullptr;
    propia_.reset();
    return nn;
}

void TQuiniGolM::Vaciar()
{
    propia_.reset();
    lista_ = nullptr;
    TQuiniGolM::Inicializar();
}

bool TQuiniGolM::CargarQuiniGolM()
{
    LectorBinario l;
    auto danada = [this] {
        Vaciar();
        return false;
    };
    // The list is the development of the marks, bet by bet and in its order,
    // as the editor saves it: as many bets as they give, the same goals.
    const bool abierto = l.Abrir(CarpetaTemporada() + "/" + NombreApuesta('M', numFichero_), kMaximoArchivoM);
    huella_ = l.Huella();
    if (!abierto || l.SoloCeros() || !LeerCabeceraYLista(l, 48) || apuestas_ != Desarrollo())
        return danada();
    for (std::int32_t i = 1; i <= apuestas_; ++i)
        for (int s = 1; s <= 12; ++s) {
            std::uint32_t ranura;
            if (!l.U32(ranura))
                return danada();
            lista_->SetSigno(i, char(s), std::uint8_t(ranura & 0xFF));
        }
    const std::unique_ptr<MTApuestasQG> desarrollo = DesarrollarMultipleQG(GolesMarcados());
    if (apuestas_ > 0 &&
        std::memcmp(lista_->Fila(1), desarrollo->Fila(1), std::size_t(apuestas_) * MTApuestasQG::kAncho) != 0)
        return danada();
    return true;
}

bool TQuiniGolM::BorrarQuiniGolM()
{
    return BorrarYRenumerar('M', numFichero_);
}
