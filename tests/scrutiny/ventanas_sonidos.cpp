// The dictation's sounds that the build speaks into Img/.
#include "platform/ProgramDir.h"
#include "scrutiny/SonidoQt.h"
#include "support/Cargadas.h"
#include "support/Sonidos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace brovena;

using prueba::Onda;

// The sound part of Qt is not loaded with the program: it comes with the
// audio module the first sign played loads (and nothing breaks without an
// audio device). It stands first: the tests below play signs. This program
// stands outside the build's program folder, so it finds no module where the
// program looks (beside itself): it loads the build's, as the program does.
TEST(Sonidos, TheSoundPartLoadsWithTheFirstSignPlayed)
{
    EXPECT_FALSE(prueba::BibliotecaCargada("libQt6Multimedia")) << "linked into the program";
    PonerPruebaSalidaAudio([] {
        static const CrearSalidaAudioFn crear =
            CargarModuloAudio(RutasModuloAudio(std::string(BROVENA_PROGRAM_DIR) + "/brovena").front());
        return crear ? crear() : nullptr;
    });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("Img");
    QFile f(dir.filePath("Img/1.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Onda(1, 16, 2000));
    f.close();
    PonerDirAplicacion(dir.path().toStdString() + "/");
    SonidoWav s;
    EXPECT_FALSE(prueba::BibliotecaCargada("libQt6Multimedia")) << "loaded by the waves read";
    s.Reproducir('a');
    EXPECT_TRUE(prueba::BibliotecaCargada("libbrovena_audio.so"));
    EXPECT_TRUE(prueba::BibliotecaCargada("libQt6Multimedia"));
    s.Detener();
    PonerPruebaSalidaAudio(nullptr);
}

// A program finds the module only from its own place: this one, outside the
// build's program folder, finds none (no path of the build is compiled in to
// fall back on), so its dictation would tell the player it cannot sound.
TEST(Sonidos, AProgramAwayFromItsModuleFindsNone)
{
    PonerPruebaSalidaAudio(nullptr);
    const std::unique_ptr<SalidaAudio> salida(NuevaSalidaAudio());
    EXPECT_EQ(salida, nullptr);
}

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


TEST(Sonidos, OnlyWholePcmWavesAreTakenAndABadFileIsSilent)
{
    struct Caso {
        const char* que;
        QByteArray archivo;
        bool valida;
        qsizetype bytes;
    };
    const QByteArray buena = Onda(1, 16, 100);
    const Caso casos[] = {
        {"16-bit PCM", buena, true, 200},
        {"data longer than the file: whole frames kept", Onda(1, 16, 100, 1000).left(buena.size() - 3), true, 196},
        {"8-bit", Onda(1, 8, 100), false, 0},
        {"not PCM", Onda(3, 16, 100), false, 0},
        {"no samples", Onda(1, 16, 0), false, 0},
        {"cut in the header", buena.left(30), false, 0},
        {"not a wave", QByteArray("RIFF\x10\0\0\0AVI LIST", 16), false, 0},
        {"empty", QByteArray(), false, 0},
    };
    for (const Caso& c : casos) {
        FormatoOnda f;
        QByteArray m;
        EXPECT_EQ(LeerOndaPcm(c.archivo, f, m), c.valida) << c.que;
        if (c.valida) {
            EXPECT_EQ(m.size(), c.bytes) << c.que;
            EXPECT_EQ(f.tasa, 22050) << c.que;
            EXPECT_EQ(f.canales, 1) << c.que;
        }
    }

    // In the program folder: a good 1.wav, a corrupt x.wav, no 2.wav.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("Img");
    for (const auto& [nombre, datos] : {std::pair{"Img/1.wav", buena}, std::pair{"Img/x.wav", buena.left(40)}}) {
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    PonerDirAplicacion(dir.path().toStdString() + "/");
    SonidoWav s;
    EXPECT_TRUE(s.Disponible('a'));
    EXPECT_FALSE(s.Disponible('b'));
    EXPECT_FALSE(s.Disponible('c'));
    for (char signo : {'a', 'b', 'c', 'a'})
        s.Reproducir(signo);
    s.Detener();
}

// With the three sounds in place, whether a sign is heard is the output's
// answer: with no device nothing can sound (and the editors start no
// dictation); with one, a sign hands its wave's samples to it.
TEST(Sonidos, WithTheSoundsInPlaceTheOutputsDeviceDecides)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("Img");
    for (const char* nombre : {"Img/1.wav", "Img/x.wav", "Img/2.wav"}) {
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Onda(1, 16, 100));
    }
    PonerDirAplicacion(dir.path().toStdString() + "/");
    for (const bool dispositivo : {false, true}) {
        SCOPED_TRACE(dispositivo ? "a device" : "no device");
        std::vector<QByteArray> tocadas;
        PonerPruebaSalidaAudio([&] { return new prueba::SalidaPrueba(dispositivo, tocadas); });
        SonidoWav s;
        ASSERT_TRUE(s.Disponible('a') && s.Disponible('b') && s.Disponible('c'));
        EXPECT_EQ(s.PuedeSonar(), dispositivo);
        if (dispositivo) {
            s.Reproducir('b');
            EXPECT_EQ(tocadas, std::vector<QByteArray>{QByteArray(200, '\x40')});
        }
    }
    PonerPruebaSalidaAudio(nullptr);
}
