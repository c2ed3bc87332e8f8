/*
 * Works out how many threads are worth running as the smaller of two numbers: the CPUs in the
 * affinity mask and the cores' worth of time the control groups allow. The quota comes from
 * walking the groups in /proc/self/cgroup up to the root and keeping the tightest limit. A limit
 * of 0 means none, so files that can't be read leave the affinity to decide.
 */
#include "platform/Nucleos.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace brovena {

namespace {

std::string LeerLinea(const std::string& ruta)
{
    std::ifstream f(ruta);
    std::string linea;
    std::getline(f, linea);
    return linea;
}

long long LeerEntero(const std::string& ruta, bool* leido)
{
    std::istringstream in(LeerLinea(ruta));
    // A missing file gives an empty line and the read fails; a quota of -1 reads well and is left
    // for NucleosCuota to discard.
    long long v = 0;
    *leido = bool(in >> v);
    return v;
}

// The smallest limit of the process's control group and of the groups
// above it, as far as they can be read; 0 with none.
int CuotaGrupo()
{
#if defined(__linux__)
    std::ifstream grupos("/proc/self/cgroup");
    std::string linea;
    int menor = 0;
    auto tomar = [&menor](int n) {
        if (n > 0 && (menor == 0 || n < menor))
            menor = n;
    };
    while (std::getline(grupos, linea)) {
        // "<id>:<controllers>:<path>"
        const auto a = linea.find(':'), b = a == std::string::npos ? a : linea.find(':', a + 1);
        if (b == std::string::npos)
            continue;
        const std::string controles = linea.substr(a + 1, b - a - 1);
        std::string ruta = linea.substr(b + 1);
        // The v2 line looks like "0::/a/b"; a v1 line counts only when its list holds exactly
        // "cpu", so "cpuset" alone is passed over.
        const bool v2 = linea.compare(0, a, "0") == 0 && controles.empty();
        bool cpu = false;
        std::istringstream lista(controles);
        for (std::string c; std::getline(lista, c, ',');)
            cpu = cpu || c == "cpu";
        if (!v2 && !cpu)
            continue;
        // The group's folder, then each one above it; inside a container the
        // mount already is the container's group, so its root counts too.
        for (;;) {
            if (v2) {
                tomar(NucleosCuotaCpuMax(LeerLinea("/sys/fs/cgroup" + ruta + "/cpu.max")));
            } else {
                for (const char* montaje : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
                    bool c = false, p = false;
                    const std::string carpeta = montaje + ruta;
                    const long long cuota = LeerEntero(carpeta + "/cpu.cfs_quota_us", &c);
                    const long long periodo = LeerEntero(carpeta + "/cpu.cfs_period_us", &p);
                    if (c && p)
                        tomar(NucleosCuota(cuota, periodo));
                }
            }
            if (ruta.empty() || ruta == "/")
                break;
            const auto barra = ruta.find_last_of('/');
            // "/a/b" becomes "/a" and then "/", which is still read before the loop ends.
            ruta = barra == 0 || barra == std::string::npos ? "/" : ruta.substr(0, barra);
        }
    }
    return menor;
#else
    return 0;
#endif
}

int Afinidad()
{
#if defined(__linux__)
    // Large enough for any machine: the mask is asked again, larger, while
    // the system says it is too small.
    for (int cpus = 1024; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* m = CPU_ALLOC(std::size_t(cpus));
        if (!m)
            break;
        const std::size_t tam = CPU_ALLOC_SIZE(std::size_t(cpus));
        CPU_ZERO_S(tam, m);
        const bool bien = ::sched_getaffinity(0, tam, m) == 0;
        const int n = bien ? CPU_COUNT_S(tam, m) : 0;
        CPU_FREE(m);
        if (bien)
            return n;
        // EINVAL is how the kernel reports a mask too small for its CPUs; after another error a
        // larger one would not help.
        if (errno != EINVAL)
            break;
    }
#endif
    return int(std::thread::hardware_concurrency());
}

} // namespace

int NucleosCuota(long long cuota, long long periodo)
{
    if (cuota <= 0 || periodo <= 0)
        return 0;
    // 150000 over 100000 gives 249999 / 100000 = 2. Rounding down would turn half a core into 0,
    // which means no limit.
    const long long n = (cuota + periodo - 1) / periodo;
    return int(std::min<long long>(n, 1 << 16));
}

int NucleosCuotaCpuMax(const std::string& texto)
{
    std::istringstream in(texto);
    std::string cuota;
    long long periodo = 0;
    if (!(in >> cuota >> periodo) || cuota == "max")
        return 0;
    try {
        std::size_t usado = 0;
        const long long c = std::stoll(cuota, &usado);
        // stoll stops at the first character that isn't a digit, so a word like "200000x" is
        // refused by its length.
        return usado == cuota.size() ? NucleosCuota(c, periodo) : 0;
    } catch (...) {
        return 0;
    }
}

int NucleosDisponibles()
{
    static const int cuota = CuotaGrupo();
    int n = Afinidad();
    if (cuota > 0)
        n = std::min(n, cuota);
    // hardware_concurrency may return 0 when it can't tell.
    return std::max(n, 1);
}

} // namespace brovena
