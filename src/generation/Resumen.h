#pragma once
// The figures of the development summary: the bet count and cost, and the hit
// read-outs "De 14" to "De 11" of a reduced system, as texts with their
// right-aligned positions.
#include "platform/Formatos.h"

#include <string>

namespace brovena {

// The value cut (never rounded) to two decimals, in the general form:
// 99.996 -> "99,99", 100 -> "100", 11.1111 -> "11,11".
std::string TextoDosDecimales(double p);

// De 14 of a reduced system of v columns over the 2^d 3^t of its development,
// in single precision as the read-out computes it.
float PorcentajeDe14(int v, int dobles, int triples);
// The share of a higher level: (v x 100) / columnas as integers; -1 when
// columnas is 0 (the read-out is then left as it was).
int PorcentajeNivel(int v, int columnas);

// The cost (TextoCoste) and the right alignment (IzquierdaAlineada) of the
// read-outs are the platform's number texts; these are the summary's bases.
// "100%" goes at 54.
inline int IzquierdaApuestas(const std::string& t) { return IzquierdaAlineada(t, 70, 70); }
inline int IzquierdaCoste(const std::string& t) { return IzquierdaAlineada(t, 70, 73); }
inline int IzquierdaPorcentaje(const std::string& t) { return t == "100%" ? 54 : IzquierdaAlineada(t, 72, 75); }

} // namespace brovena
