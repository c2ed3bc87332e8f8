/*
 * Walks a page of bets as a small state machine on one timer. Iniciar fixes the page and arms the
 * first wait; each timeout runs Paso, which plays a sign through TocarSigno or just arms the next
 * wait. Programar stores wait and step together, so a direct call to Paso does what the timer
 * would.
 */
#include "scrutiny/Dictado.h"

#include "model/Claseapuestas.h"
#include "scrutiny/PaginasApuestas.h"

#include <QTimer>

namespace brovena {

TDictado::TDictado(SumideroSonido& sonido, QObject* padre) : QObject(padre), sonido_(sonido), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &TDictado::Paso);
}

TDictado::~TDictado()
{
    timer_->stop();
}

void TDictado::Iniciar(const MTApuestas* conjunto, std::int32_t n, std::int32_t p)
{
    if (activo_ || !conjunto || n <= 0 || p < 1 || p > PaginasApuestas(n))
        return;
    conjunto_ = conjunto;
    n_ = n;
    pagina_ = p;
    columnas_ = ColumnasPagina(n, p);
    columna_ = partido_ = 1;
    activo_ = true;
    Programar(kEsperaInicio, Siguiente::Signo);
    emit Cambiado(true);
}

void TDictado::Detener()
{
    if (!activo_)
        return;
    timer_->stop();
    activo_ = false;
    conjunto_ = nullptr;
    emit Cambiado(false);
}

void TDictado::Programar(int ms, Siguiente s)
{
    espera_ = ms;
    siguiente_ = s;
    timer_->start(ms);
}

void TDictado::TocarSigno()
{
    const std::int64_t fila = FilaDeColumna(pagina_, columna_);
    // A column past the set's last row plays nothing, yet its matches still advance at the same
    // pace.
    if (fila <= conjunto_->UltimaFila()) {
        const char s = conjunto_->LeerSigno(int(fila), short(partido_));
        if (s == 'a' || s == 'b' || s == 'c')
            sonido_.Reproducir(s);
    }
    if (partido_ < 14) {
        ++partido_;
        Programar(kEsperaSigno, Siguiente::Signo);
    } else {
        Programar(kEsperaSigno, Siguiente::PausaColumna);
    }
}

void TDictado::Paso()
{
    if (!activo_)
        return;
    timer_->stop();
    switch (siguiente_) {
    case Siguiente::Signo:
        TocarSigno();
        break;
    case Siguiente::PausaColumna:
        Programar(kEsperaColumna, Siguiente::FinColumna);
        break;
    case Siguiente::FinColumna:
        // Reached 1,400 + 2,000 = 3,400 ms after the fourteenth sign; the next column's first sign
        // plays in this same step, while a new pass over the page waits 500 ms more.
        partido_ = 1;
        if (columna_ < columnas_) {
            ++columna_;
            TocarSigno();
        } else {
            // The page again, as from a new start.
            columna_ = 1;
            Programar(kEsperaInicio, Siguiente::Signo);
        }
        break;
    }
}

} // namespace brovena
