#pragma once
// What the library's searches share: draws and a mixing of seeds that are
// the same on every machine, and the tasks of a round run on every core, each
// result in its task's place whatever the order they end in.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

namespace brovena::reducciones {

// splitmix64: small, fast, and the same on every machine.
struct Azar {
    std::uint64_t s;
    std::uint64_t operator()()
    {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    std::uint32_t Menor(std::uint32_t n) { return std::uint32_t(((*this)() >> 32) * n >> 32); }
};

inline std::uint64_t Mezclar(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A task's seed: the base and the task's numbers mixed one after another.
inline std::uint64_t Semilla(std::uint64_t base, std::initializer_list<int> v)
{
    std::uint64_t s = Mezclar(base);
    for (int x : v)
        s = Mezclar(s ^ std::uint64_t(x + 1));
    return s;
}

// hacer(task) for every task on `hilos` threads (0: every core), the costliest
// first (coste), so that the cores end together; avance gets the number ended
// now and then. A stop ends the run once the tasks under way return.
template <class R, class T, class Coste, class Hacer>
std::vector<R> EnHilos(const std::vector<T>& tareas, int hilos, const std::atomic<bool>* parar,
                       const std::function<void(std::size_t)>& avance, Coste coste, Hacer hacer)
{
    std::vector<R> r(tareas.size());
    std::vector<std::size_t> orden(tareas.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return coste(tareas[a]) > coste(tareas[b]); });
    std::atomic<std::size_t> siguiente{0}, hechas{0};
    auto trabajar = [&] {
        for (;;) {
            const std::size_t k = siguiente.fetch_add(1);
            if (k >= orden.size() || (parar && parar->load()))
                return;
            r[orden[k]] = hacer(tareas[orden[k]]);
            hechas.fetch_add(1);
        }
    };
    if (hilos <= 0)
        hilos = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> th;
    for (int i = 0; i < hilos; ++i)
        th.emplace_back(trabajar);
    while (hechas.load() < orden.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (avance)
            avance(hechas.load());
        if (parar && parar->load())
            break;
    }
    for (auto& x : th)
        x.join();
    return r;
}

} // namespace brovena::reducciones
