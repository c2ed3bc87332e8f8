/*
 * Installs the three hooks through which the bet editor's calculation opens its filter windows.
 * Each hook builds its dialog on the stack over the active window, runs it modally and returns the
 * result of exec(). The caller's objects are passed by reference or pointer, so they must outlive
 * the call. The hooks must be set before the calculation uses them.
 */
#include "app/VentanasFiltros.h"

#include "editor/calculation/CalculoQuin.h"
#include "filters/VentanaArchFiltros.h"
#include "filters/VentanaFiltros.h"

#include <QApplication>

namespace brovena {

void PonerVentanasFiltros()
{
    VentanasCalculoQuin& v = VentanasCalculoQuin::Programa();
    // Both stand at the bet editor's stored position; the editor itself is
    // hidden while the filter editor works.
    v.editarFiltro = [](NucleoCubrirQuin& e, MotorFiltros& motor, int tipo, float precio) {
        TFFiltros f(QApplication::activeWindow(), e.PosLeft, e.PosTop, std::uint8_t(tipo), e.Temporada, precio,
                    e.Inmediato, motor);
        return f.exec();
    };
    v.archivoFiltros = [](NucleoCubrirQuin& e, int modo, TFiltrOpc& opciones) {
        TFArchFiltros d(QApplication::activeWindow(), std::uint8_t(modo), e.PosLeft, e.PosTop, &opciones);
        return d.exec();
    };
    v.importarApuestas = [](NucleoCubrirQuin& e, MTApuestas& apuestas, std::uint8_t (*signos)[4], int& cuenta) {
        TFArchFiltros d(QApplication::activeWindow(), &apuestas, signos, &cuenta, e.PosLeft, e.PosTop);
        return d.exec();
    };
}

} // namespace brovena
