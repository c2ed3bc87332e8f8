/*
 * Keeps the state shared by nested waits: the watcher and its thread under a mutex, and the depth,
 * task name and stop flag that only that thread touches. The outermost EsperaServicio creates the
 * flag and starts the watcher, and its destructor undoes both. Workers hold the same flag through
 * parada_heredada, so one stop reaches their waits too.
 */
#include "platform/EsperaServicio.h"

#include "platform/Red.h"

#include <mutex>
#include <thread>

namespace brovena {
namespace {

struct Estado {
    std::mutex cerrojo;
    VigiaEspera* vigia = nullptr;
    std::thread::id hilo; // the watcher's thread
};

Estado& Global()
{
    static Estado e;
    return e;
}

// The watcher's thread only: the depth of its waits and the stop of the outermost.
int profundidad = 0;
std::shared_ptr<std::atomic<bool>> parada_principal;
const char* tarea_principal = nullptr;
// Any thread: the stop of the wait a worker was started by.
thread_local std::shared_ptr<std::atomic<bool>> parada_heredada;

VigiaEspera* VigiaDeEsteHilo()
{
    Estado& e = Global();
    std::lock_guard<std::mutex> l(e.cerrojo);
    // Null on other threads, which keeps them away from the unlocked globals below.
    return e.vigia && e.hilo == std::this_thread::get_id() ? e.vigia : nullptr;
}

} // namespace

long TopeServicio()
{
    return LimitesActuales().arranque;
}

void PonerVigiaEspera(VigiaEspera* vigia)
{
    Estado& e = Global();
    std::lock_guard<std::mutex> l(e.cerrojo);
    e.vigia = vigia;
    e.hilo = std::this_thread::get_id();
}

bool HayEsperaEnCurso()
{
    return VigiaDeEsteHilo() && profundidad > 0;
}

const char* TareaEnCurso()
{
    return HayEsperaEnCurso() ? tarea_principal : nullptr;
}

void DetenerEsperaEnCurso()
{
    if (HayEsperaEnCurso() && parada_principal)
        parada_principal->store(true);
}

namespace detalle {

std::shared_ptr<std::atomic<bool>> ParadaDelHilo()
{
    // A worker passes on the flag it inherited, so work it starts in turn can be stopped as well.
    if (VigiaDeEsteHilo())
        return parada_principal;
    return parada_heredada;
}

void HeredarParada(std::shared_ptr<std::atomic<bool>> parada)
{
    parada_heredada = std::move(parada);
}

} // namespace detalle

EsperaServicio::EsperaServicio(const char* tarea)
{
    VigiaEspera* v = VigiaDeEsteHilo();
    if (!v)
        return;
    activa_ = true;
    // Only the wait that set the name clears it, so a named wait inside another leaves the outer
    // name standing.
    if (tarea && !tarea_principal) {
        tarea_principal = tarea;
        nombra_ = true;
    }
    if (profundidad++ == 0) {
        // A fresh flag for each outermost wait, so an earlier stop does not end the next one.
        parada_principal = std::make_shared<std::atomic<bool>>(false);
        v->Empezar();
    }
}

EsperaServicio::~EsperaServicio()
{
    if (!activa_)
        return;
    if (nombra_)
        tarea_principal = nullptr;
    if (--profundidad == 0) {
        if (VigiaEspera* v = VigiaDeEsteHilo())
            v->Terminar();
        parada_principal.reset();
    }
}

bool EsperaServicio::Atender(bool ya)
{
    if (!activa_) {
        // Off the watcher's thread no windows are served; the wait only reads the inherited flag.
        if (parada_heredada && parada_heredada->load())
            detenida_ = true;
        return detenida_;
    }
    const auto ahora = std::chrono::steady_clock::now();
    if (!ya && ahora - ultima_ < std::chrono::milliseconds(50))
        return detenida_;
    ultima_ = ahora;
    VigiaEspera* v = VigiaDeEsteHilo();
    if (v && v->Atender() && parada_principal)
        parada_principal->store(true);
    // Read even when the watcher reports nothing, since DetenerEsperaEnCurso or a nested wait may
    // have set it. Once true, detenida_ stays true.
    if (parada_principal && parada_principal->load())
        detenida_ = true;
    return detenida_;
}

} // namespace brovena
