/*
 * Computes the summary's percentages and cuts figures to two decimals.
 */
#include "generation/Resumen.h"

#include <cmath>
#include <cstdio>

#include "generation/Signos.h"

namespace brovena {

std::string TextoDosDecimales(double p) { return TextoGeneral(std::trunc(p * 100.0) / 100.0); }

float PorcentajeDe14(int v, int dobles, int triples)
{
    const float F = float(ColumnasDesarrollo(dobles, triples));
    return float(v) * 100.0f / F;
}

// Widened before multiplying: v x 100 would overflow an int from 21,474,837 on.
int PorcentajeNivel(int v, int columnas) { return columnas == 0 ? -1 : int((long long)v * 100 / columnas); }

} // namespace brovena
