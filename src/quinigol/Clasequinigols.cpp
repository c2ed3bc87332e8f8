/*
 * Stores simple Quinigol bets as S files. Saving flattens each match's marks into four-byte
 * windows followed by the number of bets, and loading walks the same loops in the same order, so
 * the two must change together. A load writes the marks in place and sets apuestas_ only after the
 * columns agree with the stored number.
 */
#include "quinigol/Clasequinigols.h"

#include "platform/Binario.h"

using namespace brovena;

namespace {
// Run positions go from 0 to 55. The last window starts at 55 (column 6, visitor goal 3) and would
// reach 58, so positions from 56 on are saved as 0 and skipped on loading.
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

bool TQuiniGolS::CargarQuiniGolS()
{
    LimpiarMarcas();
    apuestas_ = 0;
    LectorBinario l;
    const bool abierto = l.Abrir(CarpetaTemporada() + "/" + NombreApuesta('S', numFichero_), 1 << 20);
    huella_ = l.Huella();
    if (!abierto)
        return false;
    auto danada = [this] {
        LimpiarMarcas();
        apuestas_ = 0;
        return false;
    };
    // A full-length file of zeros would pass every check below as 0 bets without marks, so it has
    // to be refused here.
    if (l.SoloCeros())
        return danada();
    for (int m = 1; m <= 6; ++m) {
        std::uint8_t* run = partidos_[m].Recorrido();
        for (int c = 1; c <= 6; ++c)
            for (int g = 0; g <= 3; ++g)
                for (int base : {8 * c + g, 8 * c + 4 + g})
                    for (int k = 0; k < 4; ++k) {
                        std::uint8_t v;
                        if (!l.U8(v))
                            return danada();
                        if (v > 1)
                            return danada(); // a mark is a flag
                        // Windows overlap, so a position can be read up to four times; the copy
                        // read last stays.
                        if (base + k < kRecorrido)
                            run[base + k] = v;
                    }
    }
    std::int32_t n;
    if (!l.I32(n) || n < 0 || n > 6)
        return danada();
    // Each bet is a column of its own, as the editor saves them: columns 1 to
    // n hold one goal on each side of every match, the others none.
    for (int c = 1; c <= 6; ++c)
        for (int m = 1; m <= 6; ++m)
            for (int lado = 0; lado < 2; ++lado) {
                int goles = 0;
                for (int g = 0; g < 4; ++g)
                    goles += Marca(short(m), short(c), short(4 * lado + g));
                if (goles != (c <= n ? 1 : 0))
                    return danada();
            }
    apuestas_ = n;
    return true;
}

bool TQuiniGolS::BorrarQuiniGolS()
{
    return BorrarYRenumerar('S', numFichero_);
}
