#pragma once
// Opening a window to its first complete paint, and its reference: an empty
// QDialog of the same size shown and grabbed the same way.
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "support/AplicacionBanco.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace brovena::banco {

// The application, the program folder over the demo data; false (the
// benchmark skipped) when the build laid out no results bases.
inline bool DatosDemo(benchmark::State& state)
{
    Aplicacion();
    brovena::PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    for (const auto& c : brovena::ListarCarpetas(brovena::RutaPrograma("Dat")))
        if (c.size() == 3 && c[0] == 'T')
            return true;
    state.SkipWithError("no results bases in the program folder");
    return false;
}

// The window shown, its events run and grabbed: the first complete paint.
inline void Pintar(QWidget& w, benchmark::State& state)
{
    w.show();
    QApplication::processEvents();
    const QPixmap p = w.grab();
    if (p.isNull())
        state.SkipWithError("nothing painted");
    benchmark::DoNotOptimize(p.cacheKey());
}

// The reference: an empty dialog of the size of the window opened.
inline void Vacia(benchmark::State& state, QSize tam)
{
    Aplicacion();
    for (auto _ : state) {
        QDialog d;
        d.setFixedSize(tam);
        Pintar(d, state);
    }
}

} // namespace brovena::banco
