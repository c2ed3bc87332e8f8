#pragma once
// The dictation's sounds in tests: a RIFF wave laid by hand, and an audio
// output the test makes in place of the module's (PonerPruebaSalidaAudio),
// with or without a device, noting the samples it is handed.
#include "scrutiny/SalidaAudio.h"

#include <QByteArray>

#include <vector>

namespace brovena::prueba {

// A RIFF wave of the given encoding and bits with n frames of mono samples at
// 22,050 Hz; its data chunk claims datosDeclarados bytes when that is given.
inline QByteArray Onda(int codigo, int bits, int frames, int datosDeclarados = -1)
{
    QByteArray fmt(16, '\0');
    auto pon16 = [](QByteArray& a, int p, int v) { a[p] = char(v & 0xff); a[p + 1] = char(v >> 8 & 0xff); };
    auto pon32 = [&](QByteArray& a, int p, int v) { pon16(a, p, v & 0xffff); pon16(a, p + 2, v >> 16 & 0xffff); };
    pon16(fmt, 0, codigo);
    pon16(fmt, 2, 1);
    pon32(fmt, 4, 22050);
    pon32(fmt, 8, 22050 * bits / 8);
    pon16(fmt, 12, bits / 8);
    pon16(fmt, 14, bits);
    const QByteArray muestras(frames * bits / 8, '\x40');
    QByteArray r = "RIFF" + QByteArray(4, '\0') + "WAVE";
    r += "fmt " + QByteArray(4, '\0') + fmt;
    pon32(r, 16, 16);
    r += "LIST" + QByteArray(4, '\0') + "abcd"; // a chunk the reader steps over
    pon32(r, r.size() - 8, 4);
    const int p = int(r.size());
    r += "data" + QByteArray(4, '\0') + muestras;
    pon32(r, p + 4, datosDeclarados < 0 ? int(muestras.size()) : datosDeclarados);
    pon32(r, 4, int(r.size()) - 8);
    return r;
}

class SalidaPrueba : public SalidaAudio {
public:
    SalidaPrueba(bool dispositivo, std::vector<QByteArray>& tocadas) : dispositivo_(dispositivo), tocadas_(tocadas) {}
    bool Reproducir(const QByteArray& muestras, int, int) override
    {
        if (dispositivo_)
            tocadas_.push_back(muestras);
        return dispositivo_;
    }
    void Detener() override {}
    bool HayDispositivo() const override { return dispositivo_; }

private:
    bool dispositivo_;
    std::vector<QByteArray>& tocadas_;
};

} // namespace brovena::prueba
