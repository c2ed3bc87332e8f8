#include "quinigol/Clasequinigolm.h"

#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstring>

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
// The number of 16-bit lanes of x that are not zero: a match whose two goal
// signs differ from the result in some byte.
inline int CarrilesDistintos(std::uint64_t x)
{
    constexpr std::uint64_t kBajo = 0x00FF00FF00FF00FFull, kAlto = 0x0100010001000100ull;
    const std::uint64_t y = (x | (x >> 8)) & kBajo;
    return __builtin_popcountll((y + kBajo) & kAlto);
}
} // namespace

void TQuiniGolM::CalcularAciertos(const char* resultados)
{
    std::memset(aciertos_, 0, sizeof aciertos_);
    if (!lista_ || !resultados)
        return;
    // The twelve signs as a row holds them (slots 1 to 12), compared eight
    // and four bytes at a time: a match is right when both its bytes agree.
    unsigned char r[12];
    for (int m = 1; m <= 6; ++m) {
        r[2 * m - 2] = static_cast<unsigned char>(resultados[2 * m]);
        r[2 * m - 1] = static_cast<unsigned char>(resultados[2 * m + 1]);
    }
    std::uint64_t r8;
    std::uint32_t r4;
    std::memcpy(&r8, r, 8);
    std::memcpy(&r4, r + 8, 4);
    std::uint32_t cuenta[7] = {};
    const std::int32_t n = apuestas_ < lista_->UltimaFila() ? apuestas_ : lista_->UltimaFila();
    for (std::int32_t i = 1; i <= n; ++i) {
        const char* fila = lista_->Fila(i) + 1;
        std::uint64_t a8;
        std::uint32_t a4;
        std::memcpy(&a8, fila, 8);
        std::memcpy(&a4, fila + 8, 4);
        const int mal = CarrilesDistintos(a8 ^ r8) + CarrilesDistintos(std::uint64_t(a4 ^ r4));
        ++cuenta[mal]; // 6 - mal right
    }
    for (int k = 0; k <= 4; ++k)
        aciertos_[k] = cuenta[k];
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

bool TQuiniGolM::LeerCabeceraYLista(LectorBinario& l, std::size_t bytes_por_apuesta)
{
    for (int m = 1; m <= 6; ++m)
        for (int g = 0; g <= 3; ++g)
            if (!l.U8(partidos_[m].Marcas[1][g]) || !l.U8(partidos_[m].Marcas[1][4 + g]))
                return false;
    for (int m = 1; m <= 6; ++m)
        if (!l.Bytes(resultados_[m], 16))
            return false;
    std::uint32_t campo;
    if (!l.U32(campo))
        return false;
    dobles_ = std::uint16_t(campo);
    if (!l.U32(campo))
        return false;
    triples_ = std::uint16_t(campo);
    if (!l.U32(campo))
        return false;
    cuadruples_ = std::uint16_t(campo);
    std::int32_t n;
    if (!l.I32(n))
        return false;
    // The count is checked against what the file holds before the list is made.
    if (n < 0 || std::size_t(n) > l.Restante() / bytes_por_apuesta)
        return false;
    apuestas_ = n;
    propia_ = std::make_unique<MTApuestasQG>(n);
    lista_ = propia_.get();
    return true;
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

void TQuiniGolM::CargarQuiniGolM()
{
    LectorBinario l;
    if (!l.Abrir(CarpetaTemporada() + "/" + NombreApuesta('M', numFichero_), kMaximoArchivoM))
        return;
    if (!LeerCabeceraYLista(l, 48))
        return;
    for (std::int32_t i = 1; i <= apuestas_; ++i)
        for (int s = 1; s <= 12; ++s) {
            std::uint32_t ranura;
            if (!l.U32(ranura))
                return;
            lista_->SetSigno(i, char(s), std::uint8_t(ranura & 0xFF));
        }
}

bool TQuiniGolM::BorrarQuiniGolM()
{
    return BorrarYRenumerar('M', numFichero_);
}
