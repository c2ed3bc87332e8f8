#pragma once
// The process's memory as Linux counts it: the resident memory (VmRSS) or its
// peak since the last reset (VmHWM), in bytes (-1 where it is not told), and
// the reset of the peak.
#include <cstdint>
#include <fstream>
#include <string>

namespace brovena::banco {

inline std::int64_t Memoria(const std::string& campo)
{
    std::ifstream f("/proc/self/status");
    for (std::string linea; std::getline(f, linea);)
        if (linea.rfind(campo + ":", 0) == 0)
            return std::stoll(linea.substr(campo.size() + 1)) * 1024;
    return -1;
}

inline bool ReiniciarPico()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    return bool(f.flush());
}

} // namespace brovena::banco
