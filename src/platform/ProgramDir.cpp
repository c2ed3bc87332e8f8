#include "platform/ProgramDir.h"

#include <filesystem>
#include <mutex>

namespace brovena {
namespace {
std::string& Carpeta()
{
    static std::string carpeta;
    return carpeta;
}
std::mutex& Cerrojo()
{
    static std::mutex m;
    return m;
}
std::string ConBarra(std::string s)
{
    if (s.empty() || s.back() != '/')
        s.push_back('/');
    return s;
}
} // namespace

void InicializarDirAplicacion()
{
    std::lock_guard<std::mutex> l(Cerrojo());
    if (!Carpeta().empty())
        return;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        Carpeta() = ConBarra(std::filesystem::current_path().string());
    else
        Carpeta() = ConBarra(exe.parent_path().string());
}

void PonerDirAplicacion(const std::string& carpeta)
{
    std::lock_guard<std::mutex> l(Cerrojo());
    Carpeta() = ConBarra(carpeta);
}

const std::string& DirAplicacion()
{
    if (Carpeta().empty())
        InicializarDirAplicacion();
    return Carpeta();
}

std::string RutaLocal(std::string_view ruta)
{
    std::string r(ruta);
    for (char& c : r)
        if (c == '\\')
            c = '/';
    return r;
}

std::string RutaPrograma(std::string_view relativa)
{
    std::string r = RutaLocal(relativa);
    if (!r.empty() && r.front() == '/')
        return r;
    return DirAplicacion() + r;
}

std::string DosDigitos(int n)
{
    if (n >= 0 && n < 10)
        return "0" + std::to_string(n);
    return std::to_string(n);
}

} // namespace brovena
