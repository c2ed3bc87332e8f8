#pragma once
// Progress and stop requests of the long generation work. The work calls
// Seguir every few thousand columns or moves; the callback may update a bar,
// let a window process its messages, or read Esc, and returns false to stop.
// A flag that another thread sets is read at the same points.
#include <atomic>
#include <cstdint>
#include <functional>

#include "model/Claseapuestas.h"

namespace brovena {

class Avance {
public:
    using Funcion = std::function<bool(std::int64_t hecho, std::int64_t total)>;

    Avance() = default;
    explicit Avance(Funcion f, const std::atomic<bool>* parar = nullptr) : f_(std::move(f)), parar_(parar) {}
    explicit Avance(const std::atomic<bool>* parar) : parar_(parar) {}

    // True to go on.
    bool Seguir(std::int64_t hecho, std::int64_t total) const
    {
        if (parar_ && parar_->load(std::memory_order_relaxed))
            return false;
        return !f_ || f_(hecho, total);
    }

private:
    Funcion f_;
    const std::atomic<bool>* parar_ = nullptr;
};

// What a generator leaves: the set (row 0 the Pleno al 15 choices, rows 1 to
// generadas the columns) and whether it was stopped before the end.
struct ResultadoGeneracion {
    MTApuestas apuestas;
    int generadas = 0;
    bool cancelado = false;
};

} // namespace brovena
