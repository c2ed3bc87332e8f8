#pragma once
// Work left for the end of a benchmark program: run by its main once the
// benchmarks are done, last registered first, before the exit handlers. An
// application object of Qt must go then: deleted among the statics, it would
// outlive Qt's own (its input devices) and crash the exit.
#include <functional>

namespace brovena::banco {

void AlTerminar(std::function<void()> tarea);

} // namespace brovena::banco
