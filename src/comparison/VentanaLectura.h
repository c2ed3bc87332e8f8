#pragma once
// One count label of the comparison window that can show its count as a
// percentage (the window's read-outs, VentanaLecturas.cpp).
#include "comparison/VentanaComparativa.h"

#include <QLabel>

namespace brovena {

struct TFComparativa::Lectura {
    enum Clase {
        Arbitro,       // the referee's record: shares of his matches
        ArbitroEquipo, // a club with the referee: shares of its matches with him
        Liga,          // the league record panels
        Enfrent,       // the head-to-head counts
        Final,         // a club's final-score grid
        Marcador,      // the exact-score grid
    };
    QLabel* etiqueta = nullptr;
    Clase clase = Liga;
    bool local = true;
    int i = 0, j = 0; // grid cell, or [result][venue] of a record panel
    int reposo = 0;       // the resting Left
    int reposoAncho = 0;  // referee labels: the Left of a count of 100 or more
    std::function<std::uint16_t(const TComparativa&)> cuenta;
    std::function<int(const TComparativa&)> divisor;
    std::vector<Lectura*> panel; // a club's table with the referee: its three counts
    bool porcentaje = false;     // the caption shows a percentage
};

} // namespace brovena
