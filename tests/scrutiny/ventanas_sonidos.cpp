// The dictation's sounds that the build speaks into Img/.
#include "platform/ProgramDir.h"
#include "scrutiny/SonidoQt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

using namespace brovena;

TEST(Sonidos, EachSignIsAShortAudiblePcmWave)
{
    for (const char* n : {"1.wav", "x.wav", "2.wav"}) {
        std::ifstream f(std::string(BROVENA_PROGRAM_DIR) + "/Img/" + n, std::ios::binary);
        if (!f)
            GTEST_SKIP() << "no espeak-ng at build time: the dictation is silent";
        const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_GT(b.size(), 44u) << n;
        auto u16 = [&](std::size_t p) { return std::uint32_t(b[p] | b[p + 1] << 8); };
        auto u32 = [&](std::size_t p) { return u16(p) | u16(p + 2) << 16; };
        ASSERT_EQ(std::memcmp(b.data(), "RIFF", 4), 0) << n;
        ASSERT_EQ(std::memcmp(b.data() + 8, "WAVE", 4), 0) << n;
        // Walk the chunks to "fmt " and "data".
        std::uint32_t formato = 0, canales = 0, tasa = 0, bits = 0;
        std::size_t datos = 0, tamano = 0;
        for (std::size_t p = 12; p + 8 <= b.size();) {
            const std::uint32_t largo = u32(p + 4);
            if (std::memcmp(b.data() + p, "fmt ", 4) == 0) {
                formato = u16(p + 8);
                canales = u16(p + 10);
                tasa = u32(p + 12);
                bits = u16(p + 22);
            } else if (std::memcmp(b.data() + p, "data", 4) == 0) {
                datos = p + 8;
                tamano = std::min<std::size_t>(largo, b.size() - datos);
                break;
            }
            p += 8 + largo + (largo & 1);
        }
        ASSERT_EQ(formato, 1u) << n << " is PCM";
        ASSERT_EQ(bits, 16u) << n;
        ASSERT_GT(tamano, 0u) << n;
        const double ms = 1000.0 * double(tamano) / double(tasa * canales * 2);
        EXPECT_LT(ms, 1400.0) << n << " must end before the next sign";
        int pico = 0;
        for (std::size_t i = 0; i + 1 < tamano; i += 2)
            pico = std::max(pico, std::abs(int(std::int16_t(b[datos + i] | b[datos + i + 1] << 8))));
        EXPECT_GT(pico, 3000) << n << " is not silent";
    }
    PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    SonidoWav s;
    EXPECT_TRUE(s.Disponible('a') && s.Disponible('b') && s.Disponible('c'));
    s.Reproducir('b'); // no audio device here: nothing is heard, nothing breaks
    s.Reproducir('z');
}
