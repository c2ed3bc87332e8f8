/*
 * Turns the bytes of three percentage sources into tables of whole-number shares, and sorts a
 * forecast's confidences into classes. Each reader fills a local result and returns it only when
 * everything it needs has been read, so a bad count or line never hands the caller a half-filled
 * table. Rows count from 1: the matches, then 15 and 16 for the home and away Pleno, except that
 * the odds put three shares of a fifteenth match in row 15. Shares are cut, not rounded, and the
 * points lost or left over are settled differently for each source.
 */
#include "editor/common/FuentesPorcentajes.h"

#include "platform/XmlServicio.h"
#include "platform/Formatos.h"
#include "platform/Texto.h"

#include <cmath>

namespace brovena {

namespace {

// A vote count: a whole number from 0 up, within 32 bits.
std::optional<std::int64_t> Votos(const NodoXml* n)
{
    // A missing child comes in as null and fails like a bad count, so callers pass Hijo's result
    // straight in.
    if (!n)
        return std::nullopt;
    auto v = LeerEnteroXml(n->texto);
    if (!v || *v < 0 || *v > 0x7FFFFFFF)
        return std::nullopt;
    return v;
}

// The zero rule: a share that came out 0 takes one point from the larger of
// the other two (from both when they are equal).
void ReglaCero(std::array<std::int16_t, 4>& p)
{
    // Votes 199, 1, 0 give the cut shares 99, 0, 0: the pass over X takes one point from 99, the
    // pass over 2 another, and the row ends as 97, 1, 1. An equal pair such as 50, 50, 0 becomes
    // 49, 49, 1, so the sum drops by one.
    for (int i = 0; i < 3; ++i) {
        if (p[std::size_t(i)] != 0)
            continue;
        std::int16_t& a = p[std::size_t((i + 1) % 3)];
        std::int16_t& b = p[std::size_t((i + 2) % 3)];
        if (a == b) {
            --a;
            --b;
        } else {
            --(a > b ? a : b);
        }
        p[std::size_t(i)] = 1;
    }
}

} // namespace

std::optional<LecturaUsuarios> LeerPorcentajesUsuarios(std::string_view bytes)
{
    const auto doc = LeerXmlServicio(bytes);
    // 18 children: the number of users, the matches and the 16 Pleno scores.
    if (!doc || doc->hijos.size() < 18)
        return std::nullopt;
    LecturaUsuarios r;
    const auto usuarios = LeerEnteroXml(doc->hijos[0].texto);
    if (!usuarios || *usuarios < 0 || *usuarios > 0x7FFF)
        return std::nullopt;
    r.NumUsuarios = std::int16_t(*usuarios);
    const NodoXml& partidos = doc->hijos[1];
    for (int i = 1; i <= 14; ++i) {
        const NodoXml* p = partidos.Hijo(std::size_t(i - 1));
        if (!p)
            return std::nullopt;
        std::int64_t c[3];
        for (int k = 0; k < 3; ++k) {
            const auto v = Votos(p->Hijo(std::size_t(k)));
            if (!v)
                return std::nullopt;
            c[k] = *v;
        }
        auto& fila = r.tabla[std::size_t(i)];
        const std::int64_t total = c[0] + c[1] + c[2];
        if (total <= 0) {
            fila = {50, 30, 20, 0};
            continue;
        }
        r.hayVotos = true;
        // The division cuts, so 100 comes out only when the other two signs have no votes. That
        // row is written as ReglaCero would have left it.
        const std::int64_t p1 = c[0] * 100 / total;
        if (p1 == 100) {
            fila = {98, 1, 1, 0};
        } else {
            const std::int64_t pX = c[1] * 100 / total;
            if (pX == 100) {
                fila = {1, 98, 1, 0};
            } else {
                const std::int64_t p2 = c[2] * 100 / total;
                if (p2 == 100)
                    fila = {1, 1, 98, 0};
                else
                    fila = {std::int16_t(p1), std::int16_t(pX), std::int16_t(p2), 0};
            }
        }
        ReglaCero(fila);
    }
    std::int64_t T[4][4];
    for (int h = 0; h < 4; ++h)
        for (int a = 0; a < 4; ++a) {
            const auto v = Votos(doc->Hijo(std::size_t(2 + 4 * h + a)));
            if (!v)
                return std::nullopt;
            T[h][a] = *v;
        }
    // Side 0 adds the rows of T (home classes), side 1 its columns (away classes). Without Pleno
    // votes both rows of the table stay at zero.
    for (int lado = 0; lado < 2; ++lado) {
        std::int64_t suma[4] = {};
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                suma[x] += lado == 0 ? T[x][y] : T[y][x];
        const std::int64_t n = suma[0] + suma[1] + suma[2] + suma[3];
        if (n == 0)
            continue;
        auto& fila = r.tabla[std::size_t(15 + lado)];
        int resto = 100;
        for (int x = 0; x < 3; ++x) {
            // The fourth class takes what the three cuts leave, so the row adds up to 100: sums 1,
            // 1, 1, 0 give 33, 33, 33, 1.
            std::int64_t v = suma[x] * 100 / n;
            if (v == 100)
                v = 99;
            fila[std::size_t(x)] = std::int16_t(v);
            resto -= int(v);
        }
        fila[3] = std::int16_t(resto);
    }
    r.plenoL = ClasePlenoProbable(r.tabla[15]);
    r.plenoF = ClasePlenoProbable(r.tabla[16]);
    return r;
}

std::optional<LecturaCuotas> LeerCuotas(std::string_view bytes)
{
    const auto doc = LeerXmlServicio(bytes);
    if (!doc)
        return std::nullopt;
    LecturaCuotas r;
    for (int i = 1; i <= 15; ++i) {
        const NodoXml* partido = doc->Hijo(std::size_t(i - 1));
        if (!partido)
            return std::nullopt;
        int s[3] = {}, n = 0;
        for (int b = 1; b <= 4; ++b) {
            const NodoXml* casa = partido->Hijo(std::size_t(b - 1));
            if (!casa || casa->hijos.size() < 3)
                return std::nullopt;
            int q[3];
            bool cotiza = true;
            // The first odds that cannot be used end this bookmaker's row: their text is kept, the
            // texts after them stay empty.
            for (int k = 0; k < 3 && cotiza; ++k) {
                std::string t = Recortar(casa->hijos[std::size_t(k)].texto);
                if (t.empty() || t == "-")
                    t = "0";
                t = PrefijoUtf8(t, 4);
                for (char sep : {'.', ','}) {
                    const auto pos = t.find(sep);
                    if (pos != std::string::npos)
                        t[pos] = ',';
                }
                r.textos[std::size_t(i)][std::size_t(b)][std::size_t(k)] = t;
                const auto v = t == "0" ? std::nullopt : LeerDecimal(t);
                if (!v || !(*v > 1.0)) {
                    cotiza = false;
                    break;
                }
                q[k] = int(100.0 / *v);
            }
            if (!cotiza)
                continue;
            // Odds 2.00, 3.40, 3.50 give 50, 29, 28, an excess of 7; each loses 7 / 3 = 2, leaving
            // 48, 27, 26. If this is the only bookmaker, the last point goes after the averaging,
            // where the third share takes the rest: 25.
            const int exceso = q[0] + q[1] + q[2] - 100;
            for (int k = 0; k < 3; ++k) {
                if (exceso > 0)
                    q[k] -= exceso / 3;
                s[k] += q[k];
            }
            ++n;
        }
        auto& fila = r.tabla[std::size_t(i)];
        if (n == 0)
            continue;
        int p[3] = {s[0] / n, s[1] / n, s[2] / n};
        const int exceso = p[0] + p[1] + p[2] - 100;
        if (exceso > 0) {
            p[0] -= exceso / 3;
            p[1] -= exceso / 3;
            p[2] = 100 - p[0] - p[1];
        }
        fila = {std::int16_t(p[0]), std::int16_t(p[1]), std::int16_t(p[2]), 0};
    }
    return r;
}

std::optional<LecturaLae> LeerPorcentajesLae(std::string_view bytes)
{
    LecturaLae r;
    std::size_t pos = 0;
    for (int k = 0; k < 50; ++k) {
        // After a last line without a line feed pos is one past the end, so a file short of lines
        // fails here.
        if (pos > bytes.size())
            return std::nullopt;
        const std::size_t fin = std::min(bytes.find('\n', pos), bytes.size());
        const std::string linea = Recortar(bytes.substr(pos, fin - pos));
        pos = fin + 1;
        const auto v = LeerEnteroXml(linea);
        if (linea.empty() || linea.find_first_not_of("0123456789") != std::string::npos || !v || *v > 100)
            return std::nullopt;
        // k = 41 is row 14, column 2; k = 42 row 15, column 0; k = 46 row 16, column 0.
        const int fila = k < 42 ? 1 + k / 3 : (k < 46 ? 15 : 16);
        const int col = k < 42 ? k % 3 : (k - 42) % 4;
        r.tabla[std::size_t(fila)][std::size_t(col)] = std::int16_t(*v);
    }
    r.plenoL = ClasePlenoProbable(r.tabla[15]);
    r.plenoF = ClasePlenoProbable(r.tabla[16]);
    return r;
}

// The array needs at least 17 entries; c[0] is not touched. Each class maps to itself, so a second
// run changes nothing.
bool ClasificarConfianza(float* c)
{
    bool alguna = false;
    for (int i = 1; i <= 16; ++i) {
        float& v = c[i];
        if (v == 0.0f)
            continue;
        alguna = true;
        v = v >= 70.0f ? 75.0f : (v > 20.0f ? 50.0f : 10.0f);
    }
    return alguna;
}

std::string TextoSinRespuestaServicio(bool sinCuotas)
{
    return sinCuotas ? "El servicio no ha respondido: sin cuotas ni pronosticos de usuarios."
                     : "El servicio no ha respondido: sin pronosticos de usuarios.";
}

} // namespace brovena
