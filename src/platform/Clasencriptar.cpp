/*
 * Turns a stored text back into plain bytes: it is reversed and trimmed, then each pair of
 * characters gives one number, from which the next byte of the repeating key is subtracted.
 */
#include "platform/Clasencriptar.h"

#include "platform/Ajustes.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <algorithm>

namespace brovena {
namespace {
int Bits(int v)
{
    int n = 0;
    while (v > 0) {
        ++n;
        v >>= 1;
    }
    return std::max(n, 4);
}
} // namespace

TDesEncriptar::TDesEncriptar()
{
    Registro r;
    clave_ = HaciaCp1252(r.LeerCadena(ajustes::ClaveDescifrado));
}

TDesEncriptar::TDesEncriptar(std::string clave) : clave_(HaciaCp1252(clave)) {}

std::optional<std::string> TDesEncriptar::Desencriptar(const std::string& texto) const
{
    std::string t(texto.rbegin(), texto.rend());
    auto blanco = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!t.empty() && blanco(t.front()))
        t.erase(t.begin());
    while (!t.empty() && blanco(t.back()))
        t.pop_back();
    // Tested before the key, so a blank text gives an empty result even when no key is set.
    if (t.empty())
        return std::string();
    if (clave_.empty() || t.size() % 2 != 0)
        return std::nullopt;
    std::string plano;
    std::size_t p = 0;
    for (std::size_t i = 0; i < t.size(); i += 2) {
        int a = static_cast<unsigned char>(t[i]) - '0';
        int b = static_cast<unsigned char>(t[i + 1]) - '0';
        if (a < 0 || b < 0)
            return std::nullopt;
        // The second character sets the shift, at least 4 bits: "A3" gives 17 and 3, so 17 * 16 +
        // 3 = 275, and a key byte of 100 leaves 175.
        long long v = (static_cast<long long>(a) << Bits(b)) + b;
        if (p >= clave_.size())
            p = 0;
        int k = static_cast<unsigned char>(clave_[p++]);
        plano.push_back(static_cast<char>(((v - k) % 256 + 256) % 256));
    }
    return plano;
}

} // namespace brovena
