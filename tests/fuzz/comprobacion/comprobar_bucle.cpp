// An endless loop on purpose: the input "LOOP" never returns. The test beside
// it proves that a fuzz run stops such an input at its time bound and fails,
// keeping the input, instead of hanging.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    if (n < 4 || datos[0] != 'L' || datos[1] != 'O' || datos[2] != 'O' || datos[3] != 'P')
        return 0;
    volatile unsigned vueltas = 0;
    for (;;)
        vueltas = vueltas + 1;
}
