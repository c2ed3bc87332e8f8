#pragma once
// Hints to the system about large buffers, and the allocator setting of the start.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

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

// Sets the process's allocator to keep what it frees for the next allocation
// instead of giving it back to the system after each large piece of work: a
// block of up to 32 MiB comes from the heap (not a mapping of its own, which
// every free unmaps and the next allocation faults in again), and the heap
// keeps up to 64 MiB of free room at its top, growing 16 MiB at a time. A
// load, a report or a forecast then finds the pages the last one left. Called
// once at start-up, before any thread. An environment that sets the
// allocator's own tunables keeps them (AsignadorDelEntorno). Does nothing
// where the C library has no such settings.
void ConservarMemoriaLiberada();
// Whether the environment tunes the allocator itself (GLIBC_TUNABLES naming
// glibc.malloc.*): whoever does so measures or needs that setting.
bool AsignadorDelEntorno();

// An allocator whose growth without a value leaves the new elements as they
// come (a vector of millions of rows that a caller writes whole is not cleared
// first).
template <class T> struct SinIniciar : std::allocator<T> {
    template <class U> struct rebind {
        using other = SinIniciar<U>;
    };
    SinIniciar() = default;
    template <class U> SinIniciar(const SinIniciar<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

} // namespace brovena
