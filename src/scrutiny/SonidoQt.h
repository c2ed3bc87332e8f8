#pragma once
// The dictation's sounds in the program: Img/1.wav, x.wav and 2.wav played
// through Qt Multimedia, a new sound cutting the one still playing. A missing
// file or no audio device plays nothing; the dictation keeps its timing.
#include "scrutiny/Dictado.h"

#include <array>

class QSoundEffect;

namespace brovena {

class SonidoWav : public SumideroSonido {
public:
    SonidoWav();
    ~SonidoWav() override;
    void Reproducir(char signo) override;
    void Detener() override;
    // Whether the file of the sign was found.
    bool Disponible(char signo) const;

private:
    std::array<QSoundEffect*, 3> efectos_{};
};

} // namespace brovena
