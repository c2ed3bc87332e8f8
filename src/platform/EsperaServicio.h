#pragma once
// How the program waits on the service.
//
// Every exchange with the service is bounded as the start-up's is (TopeServicio(),
// the setting LimitesRed::arranque): a silent host is given up after that, and
// the caller's message comes then. While a wait lasts, the program stays
// alive: the window layer sets a watcher (PonerVigiaEspera) that the waits of
// the program's own thread call about every 50 ms. It shows the busy cursor,
// keeps the windows painted, swallows the player's clicks and keys (so the
// action that waits is not started again) and tells the wait when the player
// pressed a stop. A wait given a name (what it waits for, as the player reads
// it) lets the watcher say so on screen once it lasts. Waits of other threads
// never call it.
//
// The FTP client and the web requests (Red.h) hold an EsperaServicio through
// every wait of theirs; work that is not a single exchange (a session of
// several) runs off the thread through EnSegundoPlano.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace brovena {

// The bound of every wait on the service, in milliseconds (LimitesRed::arranque).
long TopeServicio();

class VigiaEspera {
public:
    virtual ~VigiaEspera() = default;
    // The outermost wait begins and ends (the busy cursor, the swallowed input).
    virtual void Empezar() {}
    virtual void Terminar() {}
    // About every 50 ms while a wait lasts: the windows' events are served.
    // True when the player asked to stop since the outermost wait began.
    virtual bool Atender() { return false; }
};

// Sets the watcher of the waits of the calling thread (the window thread);
// nullptr: none (the waits only wait).
void PonerVigiaEspera(VigiaEspera* vigia);

// Whether a wait of the watcher's thread is running (called from that thread).
bool HayEsperaEnCurso();
// What the running wait of the watcher's thread waits for: the name of its
// outermost named wait, null when none runs or none was named.
const char* TareaEnCurso();
// Asks the running wait of the watcher's thread to stop, as a press on a stop
// asks it (a close the player asked while it lasted): it ends as a stopped
// wait ends, and so do the waits of its workers. Nothing when none runs.
void DetenerEsperaEnCurso();

// One wait on the service, for as long as it lives. Waits nest: the watcher
// begins and ends with the outermost. tarea, when given, names what it waits
// for (text that outlives the wait) unless a wait around it named it already.
class EsperaServicio {
public:
    explicit EsperaServicio(const char* tarea = nullptr);
    ~EsperaServicio();
    EsperaServicio(const EsperaServicio&) = delete;
    EsperaServicio& operator=(const EsperaServicio&) = delete;

    // Serves the windows when 50 ms have passed since the last time (at
    // once with ya); true when the player asked to stop this wait.
    bool Atender(bool ya = false);
    bool Detenida() const { return detenida_; }

private:
    bool activa_ = false; // this thread is the watcher's
    bool nombra_ = false; // its name is the running wait's
    bool detenida_ = false;
    std::chrono::steady_clock::time_point ultima_{};
};

namespace detalle {
// The stop flag of the calling thread's outermost wait (null when none), and
// the one a worker of EnSegundoPlano takes from the thread that waits on it.
std::shared_ptr<std::atomic<bool>> ParadaDelHilo();
void HeredarParada(std::shared_ptr<std::atomic<bool>> parada);
} // namespace detalle

// Runs trabajo on a thread of its own and waits here for it, the windows
// served meanwhile; returns what it returns, or throws what it threw. trabajo
// must touch no window. A stop the player asks reaches the waits of the work
// (they end as a stopped wait ends), not the work between them.
template <class F>
auto EnSegundoPlano(F&& trabajo) -> std::invoke_result_t<F>
{
    EsperaServicio espera;
    auto futuro = std::async(std::launch::async,
                             [parada = detalle::ParadaDelHilo(), t = std::forward<F>(trabajo)]() mutable {
                                 detalle::HeredarParada(parada);
                                 return t();
                             });
    while (futuro.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        espera.Atender();
    return futuro.get();
}

} // namespace brovena
