#include "forecast/ModeloPorcentajes.h"

#include <algorithm>
#include <cmath>

namespace brovena {
namespace {

// The constants of the model, all single-precision.
constexpr float kEmpateMaximo = 40.0f;
constexpr float kEmpateMinimo = 15.0f;
constexpr float kRecorrido = 10.0f;   // factors beyond it are strong favourites
constexpr float kPendiente = 0.1f;    // of the logistic curve
constexpr float kLimiteExponente = 700.0f;
constexpr float kExcesoFavorito = 0.6f;
constexpr float kExcesoEmpate = 0.4f;
constexpr float kEpsilon = 1e-6f;

float Acotar(float x, float minimo, float maximo) { return x < minimo ? minimo : x > maximo ? maximo : x; }

} // namespace

int Redondear(float x)
{
    // In double the sum is exact for every float.
    return int(std::floor(double(x) + 0.5));
}

std::array<std::uint16_t, 3> PorcentajesDeFactor(float f)
{
    // The model is symmetric: a factor favouring the away team gives the row
    // of its opposite with 1 and 2 exchanged. Computing it that way keeps the
    // symmetry exact where the single-precision curve alone would break a tie
    // of the rounding one way on one side and the other way on the other.
    if (f < 0.0f) {
        const std::array<std::uint16_t, 3> r = PorcentajesDeFactor(-f);
        return {r[2], r[1], r[0]};
    }
    // 1. The factor truncated toward zero, without its sign.
    const float t = std::fabs(std::trunc(f));
    const int a = t <= 1000.0f ? int(t) : 1000; // a factor beyond any score (or not a number)
    // 2-3. The draw share falls from 40 at 0 to 15 at the span.
    float x = a > int(kRecorrido) ? kEmpateMinimo
                                  : kEmpateMaximo - (kEmpateMaximo - kEmpateMinimo) * (float(a) / kRecorrido);
    x = Acotar(x, 0.0f, 100.0f);
    const float resto = 100.0f - x;
    // 4-6. The rest shared by the logistic curve of the untruncated factor.
    const float z = Acotar(-kPendiente * f, -kLimiteExponente, kLimiteExponente);
    const float e = float(std::exp(double(z)));
    const float s = 1.0f / (1.0f + e);
    float p1 = Acotar(resto * s, 0.0f, resto);
    float p2 = Acotar((1.0f - s) * resto, 0.0f, resto);
    // 7. A strong favourite (f > 0 here): the underdog's share above the
    // draw's goes 60/40 to the favourite and the draw, then the row is
    // brought back to 100.
    if (a > int(kRecorrido)) {
        if (f > 0.0f && p2 > x) {
            const float exceso = std::min(p2 - x + kEpsilon, p2 - kEpsilon);
            p2 = p2 - exceso;
            p1 = p1 + kExcesoFavorito * exceso;
            x = x + kExcesoEmpate * exceso;
        }
        const float suma = p1 + x + p2;
        if (std::fabs(std::trunc(suma - 100.0f)) > kEpsilon) {
            const float k = 100.0f / suma;
            p1 = p1 * k;
            x = x * k;
            p2 = p2 * k;
        }
    }
    // 8-9. Whole percentages; the remainder goes to the largest (1, then X).
    int r1 = Redondear(p1), rx = Redondear(x), r2 = Redondear(p2);
    const int resta = 100 - (r1 + rx + r2);
    if (resta != 0) {
        if (r1 >= rx && r1 >= r2)
            r1 += resta;
        else if (rx >= r1 && rx >= r2)
            rx += resta;
        else
            r2 += resta;
    }
    return {std::uint16_t(r1), std::uint16_t(rx), std::uint16_t(r2)};
}

std::array<std::uint8_t, 4> GolesDePartido(const std::array<std::uint16_t, 3>& porcentajes,
                                           const std::array<std::array<std::uint16_t, 4>, 24>& resultados)
{
    const std::int16_t p1 = std::int16_t(porcentajes[0]);
    const std::int16_t px = std::int16_t(porcentajes[1]);
    const std::int16_t p2 = std::int16_t(porcentajes[2]);
    const bool hay = p1 != 0 || px != 0 || p2 != 0;
    // The favoured sign: 0 = 1, 1 = X, 2 = 2.
    int favorito = 0;
    if (hay)
        favorito = px >= p1 && px >= p2 ? 1 : p2 > p1 ? 2 : 0;
    float mejor1 = -1.0f, mejor2 = -1.0f;
    std::array<std::uint8_t, 4> r{0, 0, 0, 0};
    for (int h = 0; h < 4; ++h)
        for (int v = 0; v < 4; ++v) {
            const int signo = h > v ? 0 : h == v ? 1 : 2;
            if (hay && signo != favorito)
                continue;
            const std::int16_t p = signo == 0 ? p1 : signo == 1 ? px : p2;
            const float w = float(0.01L * p);
            const float enfrentamientos = float(resultados[std::size_t(h)][std::size_t(v)] + 1) * w;
            if (enfrentamientos > mejor1) {
                mejor1 = enfrentamientos;
                r[0] = std::uint8_t(h);
                r[1] = std::uint8_t(v);
            }
            const float equipos = float(resultados[std::size_t(8 + h)][std::size_t(v)] +
                                        resultados[std::size_t(16 + h)][std::size_t(v)] + 1) *
                                  w;
            if (equipos > mejor2) {
                mejor2 = equipos;
                r[2] = std::uint8_t(h);
                r[3] = std::uint8_t(v);
            }
        }
    return r;
}

} // namespace brovena
