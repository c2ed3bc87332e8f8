// A small stand-in for libFuzzer where the compiler has none (gcc): replays
// every file of the corpus folders, then feeds random mutations of them (bit
// flips, cuts, insertions, splices) for the given number of seconds. The code
// under test is built with -fsanitize-coverage=trace-pc: every basic block it
// enters calls __sanitizer_cov_trace_pc below, and an input that reaches a pair
// of blocks not seen before (or one seen before a new number of times, in
// powers of two) joins the corpus, so that the mutations go on from it. A crash
// or a sanitizer report ends the run with a failure, as libFuzzer's would, and
// leaves the input that caused it as fuzz-fallo in the working folder; so does
// an input that runs longer than the bound (a hang).
//   fuzz_x [-seconds=N] [-runs=N] [-seed=N] [-timeout=S] [-keep_new=1] <folder or file>...
// -seed: the mutations' seed (by default one from the clock, printed, so a
// run can be repeated); -timeout: the seconds one input may run (20);
// -keep_new=1: each input that reached new code is written into the first
// corpus folder named, under the hash of its bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <random>
#include <sanitizer/common_interface_defs.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t kMapa = std::size_t(1) << 16;
constexpr std::size_t kMaximoCorpus = 8192;
constexpr std::size_t kMaximoEntrada = std::size_t(1) << 20;

std::uint8_t g_golpes[kMapa];   // what the current input reached
std::uint8_t g_vistos[kMapa];   // the count classes reached so far
thread_local std::uintptr_t g_anterior = 0;

// The class of a hit count: 1, 2, 3, 4-7, 8-15, 16-31, 32-127, 128+.
std::uint8_t Clase(std::uint8_t n)
{
    if (n >= 128) return 128;
    if (n >= 32) return 64;
    if (n >= 16) return 32;
    if (n >= 8) return 16;
    if (n >= 4) return 8;
    return std::uint8_t(1u << (n - 1));
}

// Folds the current input's hits into what was seen; true when anything was new.
bool Nuevo()
{
    bool nuevo = false;
    for (std::size_t i = 0; i < kMapa; i += 8) {
        std::uint64_t bloque;
        std::memcpy(&bloque, g_golpes + i, 8);
        if (!bloque)
            continue;
        for (std::size_t j = i; j < i + 8; ++j) {
            if (!g_golpes[j])
                continue;
            const std::uint8_t c = Clase(g_golpes[j]);
            if (c & ~g_vistos[j]) {
                g_vistos[j] |= c;
                nuevo = true;
            }
            g_golpes[j] = 0;
        }
    }
    g_anterior = 0;
    return nuevo;
}

std::size_t Cubiertos()
{
    return std::size_t(std::count_if(g_vistos, g_vistos + kMapa, [](std::uint8_t v) { return v != 0; }));
}

std::vector<std::uint8_t> LeerTodo(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The input being run, for the report of a failure.
const std::vector<std::uint8_t>* g_actual = nullptr;

// Keeps the input that failed (only async-signal-safe calls).
void GuardarFallo()
{
    static bool hecho = false;
    if (hecho || !g_actual)
        return;
    hecho = true;
    const int f = ::open("fuzz-fallo", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (f >= 0) {
        if (!g_actual->empty() && ::write(f, g_actual->data(), g_actual->size()) < 0) {
        }
        ::close(f);
    }
    const char aviso[] = "fuzz: the failing input is in ./fuzz-fallo\n";
    if (::write(2, aviso, sizeof aviso - 1) < 0) {
    }
}

void Senal(int s)
{
    GuardarFallo();
    std::signal(s, SIG_DFL);
    std::raise(s);
}

// When the input being run started (milliseconds of the steady clock), 0
// between inputs; the watchdog ends a run whose input passes the bound.
std::atomic<long long> g_inicio{0};

long long AhoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Vigilar(double limite)
{
    const long long bound = (long long)(limite * 1000);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long long t0 = g_inicio.load();
        if (t0 != 0 && AhoraMs() - t0 > bound) {
            std::fprintf(stderr, "fuzz: an input ran for more than %g s (a hang or an endless loop)\n", limite);
            GuardarFallo();
            std::_Exit(70);
        }
    }
}

// The name a kept input is written under: the hash of its bytes (FNV-1a).
std::string NombreEntrada(const std::vector<std::uint8_t>& v)
{
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : v)
        h = (h ^ b) * 1099511628211ull;
    char nombre[17];
    std::snprintf(nombre, sizeof nombre, "%016llx", (unsigned long long)h);
    return nombre;
}

// Writes an input that reached new code into the corpus folder (through a
// temporary name, so a stopped run leaves no half input there).
void GuardarEntrada(const std::filesystem::path& carpeta, const std::vector<std::uint8_t>& v)
{
    const std::filesystem::path destino = carpeta / NombreEntrada(v);
    if (std::filesystem::exists(destino))
        return;
    const std::filesystem::path temporal = carpeta / ("." + NombreEntrada(v) + ".tmp");
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size()));
        if (!f)
            return;
    }
    std::error_code ec;
    std::filesystem::rename(temporal, destino, ec);
    if (ec)
        std::filesystem::remove(temporal, ec);
}

bool Probar(const std::vector<std::uint8_t>& v)
{
    g_actual = &v;
    // Copy into an exact-size heap block so the sanitizer sees any over-read.
    std::uint8_t* p = static_cast<std::uint8_t*>(std::malloc(v.size() ? v.size() : 1));
    if (!v.empty())
        std::memcpy(p, v.data(), v.size());
    g_inicio = AhoraMs();
    LLVMFuzzerTestOneInput(p, v.size());
    g_inicio = 0;
    std::free(p);
    g_actual = nullptr;
    return Nuevo();
}

void Mutar(std::vector<std::uint8_t>& v, const std::vector<std::vector<std::uint8_t>>& corpus, std::mt19937_64& rng)
{
    const int cambios = 1 + int(rng() % 8);
    for (int c = 0; c < cambios; ++c) {
        switch (rng() % 7) {
        case 0:
            if (!v.empty())
                v[rng() % v.size()] ^= std::uint8_t(1u << (rng() % 8));
            break;
        case 1:
            if (!v.empty())
                v[rng() % v.size()] = std::uint8_t(rng());
            break;
        case 2:
            if (!v.empty())
                v.resize(rng() % v.size());
            break;
        case 3:
            if (v.size() < kMaximoEntrada)
                v.insert(v.begin() + std::ptrdiff_t(v.empty() ? 0 : rng() % v.size()), std::uint8_t(rng()));
            break;
        case 4: {
            const auto& o = corpus[rng() % corpus.size()];
            if (!o.empty() && !v.empty()) {
                std::size_t a = rng() % v.size(), b = rng() % o.size();
                std::size_t n = std::min(v.size() - a, o.size() - b);
                std::memcpy(v.data() + a, o.data() + b, rng() % (n + 1));
            }
            break;
        }
        case 5:
            if (!v.empty()) {
                // extreme values in a 1/2/4-byte field
                std::size_t a = rng() % v.size();
                std::uint8_t x = (rng() & 1) ? 0xFF : ((rng() & 1) ? 0x7F : 0x80);
                for (std::size_t k = a; k < std::min(v.size(), a + 1 + rng() % 4); ++k)
                    v[k] = x;
            }
            break;
        case 6:
            if (!v.empty()) {
                // a small step of a byte, as counts and lengths move
                std::uint8_t& b = v[rng() % v.size()];
                b = std::uint8_t(b + int(rng() % 9) - 4);
            }
            break;
        }
    }
}

} // namespace

// An undefined behaviour report ends the run through abort, whose handler
// keeps the input (the sanitizer's own exit would not).
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

// Called by every instrumented basic block: counts the pair (previous block,
// this block) in the map of the current input.
extern "C" void __sanitizer_cov_trace_pc()
{
    const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uintptr_t h = pc ^ (pc >> 17);
    std::uint8_t& g = g_golpes[(h ^ g_anterior) & (kMapa - 1)];
    if (g != 255)
        ++g;
    g_anterior = h >> 1;
}

int main(int argc, char** argv)
{
    double segundos = 3, limite = 20;
    long long maxRuns = -1;
    bool guardar = false, con_semilla = false;
    std::uint64_t semilla = 0;
    std::filesystem::path carpeta; // the first corpus folder
    std::vector<std::vector<std::uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("-seconds=", 0) == 0)
            segundos = std::atof(a.c_str() + 9);
        else if (a.rfind("-runs=", 0) == 0)
            maxRuns = std::atoll(a.c_str() + 6);
        else if (a.rfind("-seed=", 0) == 0) {
            semilla = std::strtoull(a.c_str() + 6, nullptr, 10);
            con_semilla = true;
        } else if (a.rfind("-timeout=", 0) == 0)
            limite = std::atof(a.c_str() + 9);
        else if (a.rfind("-keep_new=", 0) == 0)
            guardar = std::atoi(a.c_str() + 10) != 0;
        else if (std::filesystem::is_directory(a)) {
            if (carpeta.empty())
                carpeta = a;
            for (auto& e : std::filesystem::recursive_directory_iterator(a))
                if (e.is_regular_file())
                    corpus.push_back(LeerTodo(e.path()));
        } else if (std::filesystem::is_regular_file(a))
            corpus.push_back(LeerTodo(a));
    }
    corpus.push_back({});
    const std::size_t iniciales = corpus.size();
    __sanitizer_set_death_callback(GuardarFallo);
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, Senal);
    if (limite > 0)
        std::thread(Vigilar, limite).detach();
    if (!con_semilla)
        semilla = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) ^
                  (std::uint64_t(::getpid()) << 32);
    std::printf("fuzz: seed %llu (-seed=%llu repeats this run)\n", (unsigned long long)semilla,
                (unsigned long long)semilla);
    std::fflush(stdout);
    if (guardar && carpeta.empty())
        std::fprintf(stderr, "fuzz: -keep_new=1 without a corpus folder: nothing is kept\n");
    Nuevo(); // what start-up reached is no input's
    std::memset(g_vistos, 0, sizeof g_vistos);
    for (const auto& c : corpus)
        Probar(c);

    std::mt19937_64 rng(semilla);
    std::size_t guardadas = 0;
    auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    long long runs = 0;
    while (std::chrono::steady_clock::now() < fin && (maxRuns < 0 || runs < maxRuns)) {
        for (int k = 0; k < 64; ++k, ++runs) {
            std::vector<std::uint8_t> v = corpus[rng() % corpus.size()];
            Mutar(v, corpus, rng);
            if (Probar(v) && corpus.size() < kMaximoCorpus) {
                if (guardar && !carpeta.empty()) {
                    GuardarEntrada(carpeta, v);
                    ++guardadas;
                }
                corpus.push_back(std::move(v));
            }
        }
    }
    std::printf("fuzz: %lld runs, %zu corpus inputs (%zu found, %zu written), %zu coverage points, no crash\n", runs,
                corpus.size(), corpus.size() - iniciales, guardadas, Cubiertos());
    return 0;
}
