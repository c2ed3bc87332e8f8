#pragma once
// What the dictation's sounds need of an audio output, and the module that
// gives it: the sound part of Qt (Qt Multimedia and the sound server's
// libraries under it, a fifth of what the program would load) stands in its
// own module, libbrovena_audio.so beside the program, loaded the first time a
// sign is played, so nothing of it is loaded at start-up.
#include <QByteArray>

#include <functional>

namespace brovena {

class SalidaAudio {
public:
    virtual ~SalidaAudio() = default;
    // Plays 16-bit PCM samples from memory, cutting what was playing; false
    // when nothing can play them (no output device, no event loop).
    virtual bool Reproducir(const QByteArray& muestras, int tasa, int canales) = 0;
    virtual void Detener() = 0;
    // Whether there is an output device to play on.
    virtual bool HayDispositivo() const = 0;
};

// The module's one entry point, by this name.
using CrearSalidaAudioFn = SalidaAudio* (*)();
inline constexpr const char* kSimboloSalidaAudio = "brovena_crear_salida_audio";
inline constexpr const char* kModuloAudio = "libbrovena_audio.so";

// The output of the loaded module, made on each call; nullptr when the module
// is not beside the program (nor in the build's program folder) or does not
// load: the signs are then silent. The module is looked for once.
SalidaAudio* NuevaSalidaAudio();

// Tests only: the outputs are made by crear in place of the module's (with
// or without a device, recording what is played). An empty one puts the
// module's back.
void PonerPruebaSalidaAudio(std::function<SalidaAudio*()> crear);

} // namespace brovena
