// The audio module (libbrovena_audio.so): the dictation's samples handed to a
// Qt Multimedia audio sink, loaded by the program the first time a sign plays.
#include "scrutiny/SalidaAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>

#include <memory>

namespace {

class SalidaQt : public brovena::SalidaAudio {
public:
    ~SalidaQt() override { Detener(); }

    bool Reproducir(const QByteArray& muestras, int tasa, int canales) override
    {
        Detener();
        // An audio sink needs the application's event loop; without one, or
        // without an output device, the sign is silent.
        if (muestras.isEmpty() || !QCoreApplication::instance())
            return false;
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
        if (dispositivo.isNull())
            return false;
        QAudioFormat formato;
        formato.setSampleRate(tasa);
        formato.setChannelCount(canales);
        formato.setSampleFormat(QAudioFormat::Int16);
        fuente_ = std::make_unique<QBuffer>();
        fuente_->setData(muestras);
        fuente_->open(QIODevice::ReadOnly);
        salida_ = std::make_unique<QAudioSink>(dispositivo, formato);
        salida_->start(fuente_.get());
        if (salida_->error() != QAudio::NoError) {
            Detener();
            return false;
        }
        return true;
    }

    void Detener() override
    {
        if (salida_)
            salida_->stop();
        salida_.reset();
        fuente_.reset();
    }

    bool HayDispositivo() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }

private:
    std::unique_ptr<QBuffer> fuente_;
    std::unique_ptr<QAudioSink> salida_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) brovena::SalidaAudio* brovena_crear_salida_audio()
{
    return new SalidaQt;
}
