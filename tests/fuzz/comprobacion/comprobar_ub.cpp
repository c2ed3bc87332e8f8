// A signed overflow on purpose: the input "UB" followed by a byte adds it to
// the largest int. The tests beside it prove that such a report ends a run
// with a failure, in a fuzz target and in a test of the sanitizer build.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    if (n < 3 || datos[0] != 'U' || datos[1] != 'B')
        return 0;
    volatile int mayor = INT_MAX;
    const int suma = mayor + int(datos[2] | 1);
    std::printf("%d\n", suma);
    return 0;
}

#ifdef COMPROBAR_UB_MAIN
int main()
{
    const std::uint8_t entrada[] = {'U', 'B', 1};
    LLVMFuzzerTestOneInput(entrada, sizeof entrada);
    return 0;
}
#endif
