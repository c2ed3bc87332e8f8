#include "quinigol/Clasequinigols.h"

#include "platform/Binario.h"

using namespace brovena;

namespace {
constexpr int kRecorrido = 56;
}

TQuiniGolS::TQuiniGolS(std::uint16_t temporada, std::uint16_t jornada) : TQuiniGol(temporada, jornada)
{
    tipo_ = 1;
    Inicializar();
}

int TQuiniGolS::GuardarQuiniGolS()
{
    EscritorBinario e;
    for (int m = 1; m <= 6; ++m) {
        const std::uint8_t* run = partidos_[m].Recorrido();
        for (int c = 1; c <= 6; ++c)
            for (int g = 0; g <= 3; ++g) {
                // The local slot, then the visitor slot: four run positions each.
                for (int base : {8 * c + g, 8 * c + 4 + g})
                    for (int k = 0; k < 4; ++k)
                        e.U8(base + k < kRecorrido ? run[base + k] : 0);
            }
    }
    e.I32(apuestas_);
    return GuardarNueva('S', e.Datos());
}

void TQuiniGolS::CargarQuiniGolS()
{
    LectorBinario l;
    if (!l.Abrir(CarpetaTemporada() + "/" + NombreApuesta('S', numFichero_), 1 << 20))
        return;
    for (int m = 1; m <= 6; ++m) {
        std::uint8_t* run = partidos_[m].Recorrido();
        for (int c = 1; c <= 6; ++c)
            for (int g = 0; g <= 3; ++g)
                for (int base : {8 * c + g, 8 * c + 4 + g})
                    for (int k = 0; k < 4; ++k) {
                        std::uint8_t v;
                        if (!l.U8(v))
                            return;
                        if (base + k < kRecorrido)
                            run[base + k] = v;
                    }
    }
    l.I32(apuestas_);
}

bool TQuiniGolS::BorrarQuiniGolS()
{
    return BorrarYRenumerar('S', numFichero_);
}
