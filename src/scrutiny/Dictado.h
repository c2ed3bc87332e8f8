#pragma once
// The spoken dictation of a page of bets: column by column, match by match,
// the sound of each sign ("1.wav", "x.wav", "2.wav" of Img/), 1,400 ms a sign,
// 2,000 ms more after a column's fourteenth sign, and the page again from its
// start (after 500 ms, as at the start) until it is stopped.
//
// One single-shot timer drives it: nothing waits or spins the event loop, a
// stop takes effect at once (no sound and no wait after it), and a start
// while it runs does nothing. Tests run the pending step with Paso() and read
// the wait it set with Espera().
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class MTApuestas;
class QTimer;

namespace brovena {

// Where the sounds go: a sign 'a', 'b' or 'c' starts its sound, cutting the
// one still playing. The program plays the WAV files; tests record.
class SumideroSonido {
public:
    virtual ~SumideroSonido() = default;
    virtual void Reproducir(char signo) = 0;
    virtual void Detener() {}
    // Whether a sign started now would be heard: false with no sound device
    // or no sound to play, and then nothing is dictated.
    virtual bool PuedeSonar() const { return true; }
};

class TDictado : public QObject {
    Q_OBJECT
public:
    static constexpr int kEsperaInicio = 500, kEsperaSigno = 1400, kEsperaColumna = 2000;

    explicit TDictado(SumideroSonido& sonido, QObject* padre = nullptr);
    ~TDictado() override;

    // Starts dictating page p of the n bets of the set (kept, not owned, until
    // the dictation stops). Nothing happens while a dictation runs.
    void Iniciar(const MTApuestas* conjunto, std::int32_t n, std::int32_t p);
    // Stops it: the sign being heard is the last.
    void Detener();
    bool Activo() const { return activo_; }

    // The wait now pending in ms (0 when idle) and the step it leads to.
    int Espera() const { return activo_ ? espera_ : 0; }
    void Paso();
    // Where it stands: grid column 1-8 and match 1-14 of the next sign.
    int Columna() const { return columna_; }
    int Partido() const { return partido_; }
    QTimer* Temporizador() const { return timer_; }

signals:
    void Cambiado(bool activo);

private:
    enum class Siguiente { Signo, PausaColumna, FinColumna };
    void Programar(int ms, Siguiente s);
    void TocarSigno();

    SumideroSonido& sonido_;
    QTimer* timer_;
    const MTApuestas* conjunto_ = nullptr;
    std::int32_t n_ = 0, pagina_ = 0;
    int columnas_ = 0, columna_ = 1, partido_ = 1;
    bool activo_ = false;
    int espera_ = 0;
    Siguiente siguiente_ = Siguiente::Signo;
};

} // namespace brovena
