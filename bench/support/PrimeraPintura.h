#pragma once
// Opening a window to its first complete paint, and its reference: an empty
// QDialog of the same size shown and grabbed the same way; and, in a program
// started afresh for one measure, the first paint on the screen of the window
// it opens, told to the measuring program (support/Hijo.h).
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "support/AplicacionBanco.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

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

// Whether the window system shows the window.
inline bool Expuesta(const QWidget* w)
{
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// The first paint on the screen (exposed) of the window es() picks: the whole
// window is grabbed there, when its own paint begins, and the milliseconds
// of reloj taken (ms; negative until then).
class PrimeraPinturaDe : public QObject {
public:
    PrimeraPinturaDe(std::function<bool(const QWidget*)> es, const QElapsedTimer& reloj)
        : es_(std::move(es)), reloj_(reloj)
    {
        qApp->installEventFilter(this);
    }
    ~PrimeraPinturaDe() override { qApp->removeEventFilter(this); }
    bool Es(const QWidget* w) const { return es_(w); }
    double ms = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (ms >= 0 || e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() && es_(w) && Expuesta(w)) {
            ms = 0; // the grab paints it too
            benchmark::DoNotOptimize(w->grab());
            ms = double(reloj_.nsecsElapsed()) * 1e-6;
        }
        return false;
    }

private:
    std::function<bool(const QWidget*)> es_;
    const QElapsedTimer& reloj_;
};

// Tells the measuring program the milliseconds, on the descriptor that
// BROVENA_AVISO_APERTURA names (support/Hijo.h).
inline void AvisarApertura(double ms)
{
    const char* fd = std::getenv("BROVENA_AVISO_APERTURA");
    if (!fd)
        return;
    char b[32];
    const int n = std::snprintf(b, sizeof b, "%.3f\n", ms);
    if (::write(std::atoi(fd), b, std::size_t(n)) != n)
        std::perror("aviso");
}

} // namespace brovena::banco
