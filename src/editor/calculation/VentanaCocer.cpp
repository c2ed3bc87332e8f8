/*
 * Fills the cocerReduccion hook with a lambda that builds a TFCoceR from the request, runs it with
 * exec and returns its result.
 */
#include "editor/calculation/VentanaCocer.h"

#include "generation/VentanaCoceR.h"

#include <QApplication>

namespace brovena {

void PonerVentanasCocer(VentanasCalculoQuin& v)
{
    v.cocerReduccion = [](NucleoCubrirQuin& e, const EncargoCocer& c) {
        TFCoceR w(QApplication::activeWindow(), std::int8_t(c.dobles), std::int8_t(c.triples), c.apuestas,
                  c.num_apuestas, c.cobertura, c.niveles, c.signos, c.completo, e.PosLeft, e.PosTop);
        return w.exec();
    };
}

} // namespace brovena
