#include "quinigol/Clasequinigolr.h"

#include "platform/Binario.h"

#include <cstring>

using namespace brovena;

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
    EscritorBinario e;
    const std::int32_t n = EscribirCabecera(e);
    e.Reservar(std::size_t(n) * 12 + 4);
    for (std::int32_t i = 1; i <= n; ++i)
        for (int s = 1; s <= 12; ++s)
            e.U8(std::uint8_t(lista_->GetSigno(i, short(s))));
    e.U8(al5_);
    e.U8(al4_);
    e.U8(al3_);
    e.U8(al2_);
    return GuardarNueva('R', e.Datos()); // the reduced bet keeps its list
}

bool TQuiniGolR::CargarQuiniGolR()
{
    LectorBinario l;
    if (!l.Abrir(CarpetaTemporada() + "/" + NombreApuesta('R', numFichero_), kMaximoArchivoR))
        return false;
    if (!LeerCabeceraYLista(l, 12))
        return false;
    for (std::int32_t i = 1; i <= apuestas_; ++i)
        for (int s = 1; s <= 12; ++s) {
            std::uint8_t v;
            if (!l.U8(v))
                return false;
            lista_->SetSigno(i, char(s), v);
        }
    l.U8(al5_) && l.U8(al4_) && l.U8(al3_) && l.U8(al2_);
    return true;
}

bool TQuiniGolR::BorrarQuiniGolR()
{
    return BorrarYRenumerar('R', numFichero_);
}
