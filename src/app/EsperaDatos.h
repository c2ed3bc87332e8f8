#pragma once
// TFEsperaDatos: what Pronosticar still waits for before its editor opens
// (the matchday's odds request and the users' forecasts, asked of the service
// when the command was pressed), shown over the main window where the
// forecast window stands: its caption names them and its bar is busy. It
// only shows the wait; the main window waits (bounded by the service's
// bound) and closes it.
#include "controls/VentanaEspera.h"

namespace brovena {

class TFEsperaDatos : public TFVentanaEspera {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = " CUOTAS Y PRONOSTICOS DE USUARIOS";

    // left, top: the main window's position.
    TFEsperaDatos(QWidget* owner, int left, int top);
};

} // namespace brovena
