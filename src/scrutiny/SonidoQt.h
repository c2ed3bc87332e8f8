#pragma once
// The dictation's sounds in the program: Img/1.wav, x.wav and 2.wav played
// through Qt Multimedia, a new sound cutting the one still playing. The waves
// are read into memory when the object is made and handed to an audio sink
// of our own when played, so nothing loads in the background and nothing
// waits for a device: a missing or unreadable file, no audio device or no
// application object plays nothing, and the dictation keeps its timing.
#include "scrutiny/Dictado.h"

#include <QAudioFormat>
#include <QByteArray>

#include <array>
#include <memory>

class QAudioSink;
class QBuffer;

namespace brovena {

// The samples and format of a 16-bit PCM RIFF wave; false for anything else
// (another encoding, a short or corrupt file).
bool LeerOndaPcm(const QByteArray& archivo, QAudioFormat& formato, QByteArray& muestras);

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
        QAudioFormat formato;
        QByteArray muestras;
    };
    std::array<Onda, 3> ondas_{};
    std::unique_ptr<QBuffer> fuente_;
    std::unique_ptr<QAudioSink> salida_;
};

} // namespace brovena
