#pragma once
// Hints to the system about large buffers.
#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace brovena {

// Asks for large pages over the whole 2 MiB pages inside [p, p + n) before
// the buffer is first written: a set of millions of bet rows then costs a few
// page faults instead of thousands. Only advice; does nothing where the
// system has no such pages.
inline void PedirPaginasGrandes(void* p, std::size_t n)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto pagina = std::uintptr_t(2) << 20;
    const auto inicio = (reinterpret_cast<std::uintptr_t>(p) + pagina - 1) & ~(pagina - 1);
    const auto fin = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(pagina - 1);
    if (fin > inicio)
        ::madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_HUGEPAGE);
#else
    (void)p;
    (void)n;
#endif
}

} // namespace brovena
