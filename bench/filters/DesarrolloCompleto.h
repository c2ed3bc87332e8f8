#pragma once
// The full development of 14 triples (4,782,969 columns), built once per
// benchmark program.
#include "model/Claseapuestas.h"

inline const MTApuestas& DesarrolloCompleto()
{
    static const MTApuestas a = [] {
        int n = 1;
        for (int m = 0; m < 14; ++m)
            n *= 3;
        MTApuestas r(n, 0);
        char f[15] = {' '};
        for (int i = 0; i < n; ++i) {
            int v = i;
            for (int m = 14; m >= 1; --m, v /= 3)
                f[m] = char('a' + v % 3);
            r.AnadirFila(f);
        }
        return r;
    }();
    return a;
}
