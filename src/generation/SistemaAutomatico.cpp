/*
 * Builds a set of signs in three passes: triples, then doubles, then singles. The puesto flags
 * carry what is already placed from one pass to the next, so a later pass does not overwrite an
 * earlier one.
 */
#include "generation/SistemaAutomatico.h"

namespace brovena {

int DobleMasProbable(int p1, int px, int p2)
{
    // True whenever 2 is not above either other sign: 40/30/30 gives 1X. 30/30/40 fails it and
    // goes on to 12, 25/35/40 to X2.
    if ((p2 <= px && px <= p1) || (p2 <= p1 && p1 < px))
        return 0b011; // 1X
    if (px <= p1 && px < p2)
        return 0b101; // 12
    return 0b110;     // X2
}

int SencilloMasProbable(int p1, int px, int p2)
{
    if (p1 >= px && p1 >= p2)
        return 0;
    return px >= p2 ? 1 : 2;
}

SignosCalculo AsignarDoblesTriplesAuto(const std::int16_t (&porcentajes)[15][3],
                                       const std::uint16_t (&orden_triples)[15],
                                       const std::uint16_t (&orden_dobles)[15], int dobles, int triples)
{
    SignosCalculo s;
    bool puesto[15] = {};
    for (int k = 1; k <= 14 && triples > 0; ++k) {
        const int m = orden_triples[k];
        if (m < 1 || m > 14)
            break;
        s.Poner(m, true, true, true);
        puesto[m] = true;
        --triples;
    }
    for (int k = 1; k <= 14 && dobles > 0; ++k) {
        const int m = orden_dobles[k];
        if (m < 1 || m > 14)
            break;
        // A match that already has a triple uses up no double; the next in the order is tried.
        if (puesto[m])
            continue;
        const int b = DobleMasProbable(porcentajes[m][0], porcentajes[m][1], porcentajes[m][2]);
        s.Poner(m, b & 1, b & 2, b & 4);
        puesto[m] = true;
        --dobles;
    }
    for (int m = 1; m <= 14; ++m) {
        if (puesto[m])
            continue;
        const int p1 = porcentajes[m][0], px = porcentajes[m][1], p2 = porcentajes[m][2];
        // Without percentages no single is chosen and the match stays empty.
        if (p1 == 0 && px == 0 && p2 == 0)
            continue;
        const int g = SencilloMasProbable(p1, px, p2);
        s.Poner(m, g == 0, g == 1, g == 2);
    }
    return s;
}

} // namespace brovena
