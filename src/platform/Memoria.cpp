/*
 * Raises glibc's malloc thresholds for the whole process, unless GLIBC_TUNABLES already names a
 * malloc setting.
 */
#include "platform/Memoria.h"

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brovena {

bool AsignadorDelEntorno()
{
    const char* ajustes = std::getenv("GLIBC_TUNABLES");
    return ajustes && std::strstr(ajustes, "glibc.malloc.");
}

void ConservarMemoriaLiberada()
{
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    if (AsignadorDelEntorno())
        return;
    // Setting these also stops glibc from adjusting its mmap threshold by itself.
    constexpr int kMiB = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    ::mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
    ::mallopt(M_TOP_PAD, 16 * kMiB);
#endif
}

} // namespace brovena
