#include "quinigol/Clasequinigolr.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"

#include <algorithm>
#include <vector>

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
    EscritorBinario cabecera;
    const std::int32_t n = EscribirCabecera(cabecera);
    // Millions of bets go out in pieces, slots 1 to 12 of each row.
    return GuardarNueva('R', [&](ArchivoEnCurso& a) {
        if (!a.Escribir(cabecera.Datos().data(), cabecera.Tamano()))
            return false;
        constexpr std::int32_t kPieza = 8192;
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

bool TQuiniGolR::CargarQuiniGolR()
{
    LectorBinario l;
    if (!l.Abrir(CarpetaTemporada() + "/" + NombreApuesta('R', numFichero_), kMaximoArchivoR))
        return false;
    if (!LeerCabeceraYLista(l, 12))
        return false;
    for (std::int32_t i = 1; i <= apuestas_; ++i)
        if (!l.Bytes(lista_->Fila(i) + 1, 12))
            return false;
    l.U8(al5_) && l.U8(al4_) && l.U8(al3_) && l.U8(al2_);
    return true;
}

bool TQuiniGolR::BorrarQuiniGolR()
{
    return BorrarYRenumerar('R', numFichero_);
}
