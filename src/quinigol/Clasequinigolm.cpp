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

void TQuiniGolM::CalcularAciertos(const char* resultados)
{
    std::memset(aciertos_, 0, sizeof aciertos_);
    if (!lista_ || !resultados)
        return;
    std::int32_t n = apuestas_ < lista_->UltimaFila() ? apuestas_ : lista_->UltimaFila();
    for (std::int32_t i = 1; i <= n; ++i) {
        const char* fila = lista_->Fila(i);
        int bien = 0;
        for (int m = 1; m <= 6; ++m)
            if (fila[2 * m - 1] == resultados[2 * m] && fila[2 * m] == resultados[2 * m + 1])
                ++bien;
        if (bien >= 2)
            ++aciertos_[6 - bien];
    }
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
