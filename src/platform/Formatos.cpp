/*
 * Turns amounts, numbers and dates into Spanish-style text and reads prices and dates back. A
 * price text goes through LeerDecimal, then the limits of LeerPrecioValido, and LeerPrecio adds
 * the fallback. The cost texts round to cents first and leave the formatting to TextoMiles or
 * TextoGeneral. The functions share no state.
 */
#include "platform/Formatos.h"

#include "platform/Texto.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace brovena {

// The absolute value is printed and the sign put back at the end, so a '-' never counts as a digit
// when the dots are placed.
std::string TextoMiles(double valor, int decimales)
{
    if (decimales < 0)
        decimales = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, std::fabs(valor));
    std::string s = buf;
    std::string entera = s, fraccion;
    if (auto p = s.find('.'); p != std::string::npos) {
        entera = s.substr(0, p);
        fraccion = s.substr(p + 1);
    }
    std::string r;
    int n = int(entera.size());
    for (int i = 0; i < n; ++i) {
        r.push_back(entera[i]);
        // Digits still to come: in "1234" the '1' has 3 behind it, so a dot follows; the last
        // digit has 0 and gets none.
        int resto = n - 1 - i;
        if (resto > 0 && resto % 3 == 0)
            r.push_back('.');
    }
    if (!fraccion.empty())
        r += "," + fraccion;
    // A negative that rounds to nothing shows no sign: -0.004 with 2 decimals is "0,00".
    bool cero = true;
    for (char c : s)
        if (c >= '1' && c <= '9')
            cero = false;
    if (valor < 0 && !cero)
        r.insert(r.begin(), '-');
    return r;
}

std::optional<double> LeerDecimal(const std::string& texto)
{
    std::string s = Recortar(texto);
    if (s.empty())
        return std::nullopt;
    // Only the first ',' becomes a point, so "1.234,5" ends up with two points and is refused
    // below.
    for (char& c : s)
        if (c == ',') {
            c = '.';
            break;
        }
    // Only digits, one point and a leading sign: strtod alone would accept "inf".
    bool punto = false, digito = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9')
            digito = true;
        else if (c == '.' && !punto)
            punto = true;
        else if (!(i == 0 && (c == '-' || c == '+')))
            return std::nullopt;
    }
    if (!digito)
        return std::nullopt;
    // from_chars reads '.' whatever the C locale says; it takes no '+'.
    const char* p = s.c_str();
    const char* fin = p + s.size();
    if (*p == '+')
        ++p;
    double v = 0;
    auto [final, error] = std::from_chars(p, fin, v);
    if (error != std::errc() || final != fin)
        return std::nullopt;
    return v;
}

std::optional<double> LeerPrecioValido(const std::string& texto)
{
    const auto v = LeerDecimal(texto);
    if (!v || !std::isfinite(*v) || !(*v > 0.0) || *v > kPrecioMaximo)
        return std::nullopt;
    // The price is held as a float and shown to the cent: a tiny amount that
    // the float takes for 0, or that shows as "0,00", would price bets at 0.
    const float precio = static_cast<float>(*v);
    // 0.004 rounds to 0 cents and is refused; 0.006 rounds to 1 and passes.
    if (!(precio > 0.0f) || std::round(double(precio) * 100.0) < 1.0)
        return std::nullopt;
    return v;
}

float LeerPrecio(const std::string& texto, const std::string& por_defecto)
{
    // A value that is no price counts as if it were absent.
    auto v = LeerPrecioValido(texto);
    // The default is only parsed, not held to the price limits; if it is no number either, the
    // result is 0.
    if (!v)
        v = LeerDecimal(por_defecto);
    return v ? float(*v) : 0.0f;
}

std::string TextoGeneral(long double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.')
            c = ',';
    // Rounding -0.001 to cents leaves a negative zero, which prints as "-0".
    if (s == "-0")
        s = "0";
    return s;
}

std::string TextoGeneralCortado(long double v, int decimales)
{
    std::string s = TextoGeneral(v);
    const std::size_t coma = s.find(',');
    if (coma != std::string::npos && decimales >= 0 && s.size() > coma + 1 + std::size_t(decimales))
        s.resize(coma + 1 + std::size_t(decimales));
    // With decimales 0 the cut leaves "12,", so the bare ',' goes too.
    if (!s.empty() && s.back() == ',')
        s.pop_back();
    return s;
}

std::string FormatearEuros(double valor)
{
    return TextoMiles(std::round(valor * 100.0) / 100.0, 2);
}

std::string TextoCentimos(double importe) { return TextoGeneral(std::round(importe * 100.0) / 100.0); }

std::string TextoCoste(float precio, int apuestas)
{
    // 0.1f times 3 is slightly over 0.3 as a double; rounding to cents gives "0,3".
    return TextoCentimos(double(precio) * apuestas);
}

int IzquierdaAlineada(const std::string& texto, int base_entera, int base_decimal)
{
    const bool decimal = texto.find_first_of(".,") != std::string::npos;
    int caracteres = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so an accented letter counts once.
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++caracteres;
    return (decimal ? base_decimal : base_entera) - 6 * (caracteres - 1);
}

std::string MilesDeCifra(const std::string& cifra, int* puntos)
{
    std::string t = cifra;
    const std::size_t coma = t.find(',');
    const std::size_t fin = coma == std::string::npos ? t.size() : coma; // end of the integer part
    int dentro = 0;
    // Going from right to left keeps the positions still to visit valid: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (std::size_t i = fin; i >= 4; i -= 3) {
        t.insert(i - 3, 1, '.');
        ++dentro;
    }
    if (puntos)
        *puntos += dentro;
    // The dots have shifted the ',', so it is looked for again.
    const std::size_t coma2 = t.find(',');
    if (coma2 != std::string::npos && coma2 + 2 == t.size())
        t += "0";
    return t;
}

std::string FormatearFecha(int dia, int mes, int anio)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", dia, mes, anio);
    return buf;
}

bool LeerFecha(const std::string& texto, int& dia, int& mes, int& anio)
{
    int d, m, y;
    char s1, s2;
    // Each %c takes the separator before the next %d could read a '-' as a sign. The caller's
    // variables are written only once every check has passed.
    if (std::sscanf(texto.c_str(), "%d%c%d%c%d", &d, &s1, &m, &s2, &y) != 5)
        return false;
    if (!((s1 == '-' || s1 == '/') && s2 == s1))
        return false;
    if (m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    dia = d;
    mes = m;
    anio = y;
    return true;
}

} // namespace brovena
