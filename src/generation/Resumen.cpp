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

int PorcentajeNivel(int v, int columnas) { return columnas == 0 ? -1 : int((long long)v * 100 / columnas); }

std::string TextoCoste(float precio, int apuestas)
{
    return TextoCentimos(double(precio) * apuestas);
}

int IzquierdaAlineada(const std::string& texto, int base_entera, int base_decimal)
{
    const bool decimal = texto.find_first_of(".,") != std::string::npos;
    int caracteres = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++caracteres;
    return (decimal ? base_decimal : base_entera) - 6 * (caracteres - 1);
}

} // namespace brovena
