#pragma once
// What the dictation's sounds need of an audio output, and the module that
// gives it: the sound part of Qt (Qt Multimedia and the sound server's
// libraries under it, a fifth of what the program would load) stands in its
// own module, libbrovena_audio.so beside the program, loaded the first time a
// sign is played, so nothing of it is loaded at start-up.
#include <QByteArray>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// Where the program at `programa` (its executable's path) looks for the
// module, in this order: beside itself (the build's program folder, where the
// build puts both), then the install's lib/brovena/ found from its bin/. Code
// is loaded only from where the program itself stands: no path of the build
// that made it is carried.
std::vector<std::string> RutasModuloAudio(const std::filesystem::path& programa);

// The entry point of the module at `ruta`, which stays loaded to the end;
// nullptr when there is no such file or it is no module of ours.
CrearSalidaAudioFn CargarModuloAudio(const std::string& ruta);

// The output of the loaded module, made on each call; nullptr when the module
// is found at none of the program's RutasModuloAudio or does not load: the
// signs are then silent. The module is looked for once.
SalidaAudio* NuevaSalidaAudio();

// Tests only: the outputs are made by crear in place of the module's (with
// or without a device, recording what is played, or the build's module the
// test loads itself). An empty one puts the module's back.
void PonerPruebaSalidaAudio(std::function<SalidaAudio*()> crear);

} // namespace brovena
