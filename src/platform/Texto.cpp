/*
 * Converts text between the CP1252 bytes of the files and the UTF-8 used in memory, and trims,
 * cuts and upper-cases it. Decoding goes byte by byte, with kAlto for 0x80 to 0x9F and PonerUtf8
 * to write the result. Encoding takes one character at a time from SiguienteUtf8 and makes one
 * byte of it with ACp1252. The fixed-width fields are built on these two directions, and
 * Mayusculas passes through CP1252 and back for each character. No function keeps state or reports
 * an error.
 */
#include "platform/Texto.h"

#include <array>
#include <cstring>

namespace brovena {
namespace {
// 0x80..0x9F of CP1252; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void PonerUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s.push_back(char(c));
    } else if (c < 0x800) {
        s.push_back(char(0xC0 | (c >> 6)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(char(0xE0 | (c >> 12)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (c >> 18)));
        s.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 character at i; advances i. Malformed bytes give U+FFFD.
char32_t SiguienteUtf8(std::string_view s, std::size_t& i)
{
    // The caller must ensure i < s.size(); at least one byte is consumed, so loops over a text
    // always advance.
    unsigned char b = s[i++];
    if (b < 0x80)
        return b;
    // The lead byte tells how many continuation bytes follow; a stray continuation byte (0x80 to
    // 0xBF) gives -1 and is used up alone.
    int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for one, two or three more
    // bytes. For € (E2 82 AC) c is 2, then 0x82, then 0x20AC.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it and a
        // cut character does not swallow its neighbour.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

unsigned char ACp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t k = 0; k < kAlto.size(); ++k)
        if (kAlto[k] == c)
            return static_cast<unsigned char>(0x80 + k);
    return '?';
}
} // namespace

std::string DesdeCp1252(std::string_view cp)
{
    std::string r;
    r.reserve(cp.size());
    for (unsigned char b : cp) {
        if (b < 0x80)
            r.push_back(char(b));
        else if (b < 0xA0)
            PonerUtf8(r, kAlto[b - 0x80]);
        else
            PonerUtf8(r, b);
    }
    return r;
}

std::string HaciaCp1252(std::string_view utf8)
{
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        r.push_back(char(ACp1252(SiguienteUtf8(utf8, i))));
    return r;
}

std::string LeerCampoTexto(const unsigned char* campo, std::size_t ancho)
{
    std::size_t n = 0;
    while (n < ancho && campo[n] != 0)
        ++n;
    return DesdeCp1252(std::string_view(reinterpret_cast<const char*>(campo), n));
}

void EscribirCampoTexto(unsigned char* campo, std::size_t ancho, std::string_view utf8, bool terminado)
{
    std::memset(campo, 0, ancho);
    std::string cp = HaciaCp1252(utf8);
    // The cut is made on CP1252 bytes, one per character, so it cannot split a character.
    std::size_t max = terminado ? (ancho ? ancho - 1 : 0) : ancho;
    std::memcpy(campo, cp.data(), std::min(max, cp.size()));
}

std::string Recortar(std::string_view s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32)
        --b;
    return std::string(s.substr(a, b - a));
}

std::string PrefijoUtf8(std::string_view utf8, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < utf8.size(); ++k)
        SiguienteUtf8(utf8, i);
    return std::string(utf8.substr(0, i));
}

unsigned char MayusculaCp1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ but ÷
        return static_cast<unsigned char>(c - 0x20);
    // These capitals do not lie 0x20 lower: 0xFF - 0x20 would be 0xDF, which is ß.
    switch (c) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

std::string MayusculasCp1252(std::string_view cp1252)
{
    std::string r(cp1252);
    for (char& c : r)
        c = static_cast<char>(MayusculaCp1252(static_cast<unsigned char>(c)));
    return r;
}

std::string Mayusculas(std::string_view utf8)
{
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t inicio = i;
        const char32_t c = SiguienteUtf8(utf8, i);
        const unsigned char b = ACp1252(c);
        // ACp1252 gives '?' both for a real question mark and for what it cannot hold; c tells
        // them apart. Malformed bytes, decoded as U+FFFD, also leave here unchanged.
        if (b == '?' && c != U'?') {
            r.append(utf8.substr(inicio, i - inicio)); // not CP1252: as it was
            continue;
        }
        const unsigned char m = MayusculaCp1252(b);
        // Capitals in 0x80 to 0x9F need the table to get their code back: š is 0x9A, its capital
        // 0x8A, and kAlto[10] is U+0160.
        PonerUtf8(r, m >= 0x80 && m < 0xA0 ? kAlto[m - 0x80] : char32_t(m));
    }
    return r;
}

} // namespace brovena
