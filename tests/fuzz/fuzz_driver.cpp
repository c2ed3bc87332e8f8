// A small stand-in for libFuzzer where the compiler has none: replays every
// file of the corpus folders, then feeds random mutations of them (bit flips,
// cuts, insertions, splices) for the given number of seconds. A crash or a
// sanitizer report ends the run with a failure, as libFuzzer's would.
//   fuzz_x [-seconds=N] [-runs=N] <folder>...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
std::vector<std::uint8_t> LeerTodo(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void Probar(const std::vector<std::uint8_t>& v)
{
    // Copy into an exact-size heap block so the sanitizer sees any over-read.
    std::uint8_t* p = static_cast<std::uint8_t*>(std::malloc(v.size() ? v.size() : 1));
    if (!v.empty())
        std::memcpy(p, v.data(), v.size());
    LLVMFuzzerTestOneInput(p, v.size());
    std::free(p);
}
} // namespace

int main(int argc, char** argv)
{
    double segundos = 3;
    long long maxRuns = -1;
    std::vector<std::vector<std::uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("-seconds=", 0) == 0)
            segundos = std::atof(a.c_str() + 9);
        else if (a.rfind("-runs=", 0) == 0)
            maxRuns = std::atoll(a.c_str() + 6);
        else if (std::filesystem::is_directory(a)) {
            for (auto& e : std::filesystem::recursive_directory_iterator(a))
                if (e.is_regular_file())
                    corpus.push_back(LeerTodo(e.path()));
        } else if (std::filesystem::is_regular_file(a))
            corpus.push_back(LeerTodo(a));
    }
    corpus.push_back({});
    for (const auto& c : corpus)
        Probar(c);

    std::mt19937_64 rng(12345);
    auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    long long runs = 0;
    while (std::chrono::steady_clock::now() < fin && (maxRuns < 0 || runs < maxRuns)) {
        for (int k = 0; k < 64; ++k, ++runs) {
            std::vector<std::uint8_t> v = corpus[rng() % corpus.size()];
            int cambios = 1 + int(rng() % 8);
            for (int c = 0; c < cambios; ++c) {
                switch (rng() % 6) {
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
                    v.insert(v.begin() + (v.empty() ? 0 : rng() % v.size()), std::uint8_t(rng()));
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
                        std::uint8_t x = (rng() & 1) ? 0xFF : 0x7F;
                        for (std::size_t k2 = a; k2 < std::min(v.size(), a + 1 + rng() % 4); ++k2)
                            v[k2] = x;
                    }
                    break;
                }
            }
            Probar(v);
        }
    }
    std::printf("fuzz: %lld runs over %zu corpus inputs, no crash\n", runs, corpus.size());
    return 0;
}
