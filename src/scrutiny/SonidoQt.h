#pragma once
// The dictation's sounds in the program: Img/1.wav, x.wav and 2.wav played
// through the audio module (SalidaAudio.h), a new sound cutting the one still
// playing. The waves are read into memory when the object is made and handed
// to an audio sink of our own when played, so nothing loads in the background
// and nothing waits for a device: a missing or unreadable file, no audio
// module, no audio device or no application object plays nothing, and the
// dictation keeps its timing. The module is loaded by the first sign played.
#include "scrutiny/Dictado.h"
#include "scrutiny/SalidaAudio.h"

#include <QByteArray>

#include <array>
#include <memory>

namespace brovena {

// The format of a 16-bit PCM wave.
struct FormatoOnda {
    int tasa = 0;    // samples per second
    int canales = 0; // 1 or 2
};

// The samples and format of a 16-bit PCM RIFF wave; false for anything else
// (another encoding, a short or corrupt file).
bool LeerOndaPcm(const QByteArray& archivo, FormatoOnda& formato, QByteArray& muestras);

class SonidoWav : public SumideroSonido {
public:
    SonidoWav();
    ~SonidoWav() override;
    void Reproducir(char signo) override;
    void Detener() override;
    // Whether the file of the sign was found and can be played.
    bool Disponible(char signo) const;
    // A sound of the three was read and the system has an output device.
    bool PuedeSonar() const override;

private:
    struct Onda {
        FormatoOnda formato;
        QByteArray muestras;
    };
    std::array<Onda, 3> ondas_{};
    // Made by the first sign played or the first question for a device.
    mutable std::unique_ptr<SalidaAudio> salida_;
};

} // namespace brovena
