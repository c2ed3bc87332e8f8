/*
 * Fills the table from 3150 consecutive 32-bit integers, k running fastest; k = 0 is not in the
 * file and stays 0.
 */
#include "model/Clasedistancias.h"

#include "platform/Binario.h"
#include "platform/ProgramDir.h"

using namespace brovena;

TDistancias::TDistancias()
{
    LectorBinario l;
    if (!l.Abrir(RutaPrograma("Dat\\DiSigNulos.prq"), 1 << 20) || l.Tamano() < kTamanoFichero)
        return;
    for (int a = 0; a < 15; ++a)
        for (int f = 0; f < 15; ++f)
            for (int k = 1; k < 15; ++k)
                l.I32(tabla_[a][f][k]);
    cargada_ = true;
}
