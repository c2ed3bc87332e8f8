#include "scrutiny/SonidoQt.h"

#include "platform/Archivos.h"
#include "platform/ProgramDir.h"

#include <QSoundEffect>
#include <QUrl>

namespace brovena {

namespace {
int Indice(char signo)
{
    return signo == 'a' ? 0 : signo == 'b' ? 1 : signo == 'c' ? 2 : -1;
}
const char* const kArchivos[] = {"Img/1.wav", "Img/x.wav", "Img/2.wav"};
} // namespace

SonidoWav::SonidoWav()
{
    for (int i = 0; i < 3; ++i) {
        const std::string ruta = RutaPrograma(kArchivos[i]);
        if (!ExisteArchivo(ruta))
            continue;
        auto* e = new QSoundEffect;
        e->setSource(QUrl::fromLocalFile(QString::fromStdString(ruta)));
        efectos_[std::size_t(i)] = e;
    }
}

SonidoWav::~SonidoWav()
{
    for (QSoundEffect* e : efectos_)
        delete e;
}

void SonidoWav::Reproducir(char signo)
{
    const int i = Indice(signo);
    if (i < 0)
        return;
    Detener();
    if (QSoundEffect* e = efectos_[std::size_t(i)])
        e->play();
}

void SonidoWav::Detener()
{
    for (QSoundEffect* e : efectos_)
        if (e && e->isPlaying())
            e->stop();
}

bool SonidoWav::Disponible(char signo) const
{
    const int i = Indice(signo);
    return i >= 0 && efectos_[std::size_t(i)] != nullptr;
}

} // namespace brovena
