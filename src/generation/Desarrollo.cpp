#include "generation/Desarrollo.h"

#include <cstring>

namespace brovena {

namespace {

// Rows are written in blocks; progress and the stop request are looked at
// between blocks.
constexpr int kBloque = 8192;

} // namespace

std::int64_t Combinaciones(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

std::vector<char> TablaDesarrollo(int dobles, int triples)
{
    const int L = dobles + triples;
    const std::int64_t C = ColumnasDesarrollo(dobles, triples);
    std::vector<char> t(std::size_t(C * L));
    std::vector<int> dig(std::size_t(L), 0);
    for (std::int64_t k = 0; k < C; ++k) {
        for (int j = 0; j < L; ++j)
            t[std::size_t(k * L + j)] = char('a' + dig[std::size_t(j)]);
        for (int j = L - 1; j >= 0; --j) {
            const int base = j < dobles ? 2 : 3;
            if (++dig[std::size_t(j)] < base)
                break;
            dig[std::size_t(j)] = 0;
        }
    }
    return t;
}

ResultadoGeneracion GenerarDirecta(const SignosCalculo& signos, const Avance& avance)
{
    ResultadoGeneracion r;
    const PosicionesDesarrollo pos = Posiciones(signos);
    const int L = pos.L;
    const int* partido = pos.partido;
    const int* base = pos.base;
    const auto& letras = pos.letras;
    std::int64_t C = 1;
    for (int j = 0; j < L; ++j)
        C *= base[j];
    char fila[MTApuestas::kAncho];
    pos.FilaBase(signos, fila);
    int dig[14] = {};

    r.apuestas = MTApuestas::EnPaginasGrandes(int(C));
    signos.EscribirPleno(r.apuestas.Fila(0));
    char* destino = r.apuestas.Fila(1);
    std::int64_t k = 0;
    while (k < C) {
        const std::int64_t fin = std::min<std::int64_t>(C, k + kBloque);
        for (; k < fin; ++k) {
            std::memcpy(destino, fila, MTApuestas::kAncho);
            destino += MTApuestas::kAncho;
            for (int j = L - 1; j >= 0; --j) {
                if (++dig[j] < base[j]) {
                    fila[partido[j]] = letras[j][dig[j]];
                    break;
                }
                dig[j] = 0;
                fila[partido[j]] = letras[j][0];
            }
        }
        if (k < C && !avance.Seguir(k, C)) {
            r.apuestas.Truncar(int(k));
            r.generadas = int(k);
            r.cancelado = true;
            return r;
        }
    }
    r.generadas = int(C);
    avance.Seguir(C, C);
    return r;
}

int SignosAnulados::NumFijos() const
{
    int n = 0;
    for (int m = 1; m <= 14; ++m)
        n += a[m][1] && a[m][2];
    return n;
}

int SignosAnulados::NumUnaAnulada() const
{
    int n = 0;
    for (int m = 1; m <= 14; ++m)
        n += (a[m][1] != 0) != (a[m][2] != 0);
    return n;
}

std::int64_t EntradaDistancias(int una_anulada, int fijos, int k)
{
    const int libres = 14 - una_anulada - fijos;
    if (libres < 0)
        return 0;
    std::int64_t n = 0;
    for (int j = 0; j <= k; ++j)
        n += Combinaciones(una_anulada, j) * Combinaciones(libres, k - j) * (std::int64_t(1) << (k - j));
    return n;
}

std::int64_t CalcularApuestasCubrirFallos(const TDistancias& distancias, const SignosAnulados& anulados,
                                          int max_fallos)
{
    return CalcularApuestasCubrirFallos(distancias.Tabla(), anulados.NumUnaAnulada(), anulados.NumFijos(),
                                        max_fallos);
}

std::int64_t ContarCubrirFallos(int una_anulada, int fijos, int max_fallos)
{
    std::int64_t n = 1;
    for (int k = 1; k <= max_fallos && k <= 14; ++k)
        n += EntradaDistancias(una_anulada, fijos, k);
    return n;
}

namespace {

// Depth-first walk of the columns in lexicographic order, cutting every
// branch that has spent its failures.
struct Cubridor {
    char letras[15][3]; // allowed letters per match, in 'a' < 'b' < 'c' order
    char fallo[15][3];  // whether the letter is a failure
    int num[15];
    char fila[MTApuestas::kAncho];
    char* destino;
    std::int64_t hechas = 0, total = 0, siguiente_aviso = 0;
    const Avance* avance;
    bool parado = false;

    void Recorrer(int m, int restantes)
    {
        if (m == 15) {
            std::memcpy(destino, fila, MTApuestas::kAncho);
            destino += MTApuestas::kAncho;
            if (++hechas >= siguiente_aviso && hechas < total) {
                siguiente_aviso = hechas + kBloque;
                if (!avance->Seguir(hechas, total))
                    parado = true;
            }
            return;
        }
        for (int i = 0; i < num[m] && !parado && hechas < total; ++i) {
            const int coste = fallo[m][i];
            if (coste > restantes)
                continue;
            fila[m] = letras[m][i];
            Recorrer(m + 1, restantes - coste);
        }
    }
};

} // namespace

ResultadoGeneracion GenerarCubrirFallos(const SignosCalculo& signos, const SignosAnulados& anulados,
                                        int max_fallos, const Avance& avance)
{
    ResultadoGeneracion r;
    if (max_fallos < 0)
        max_fallos = 0;
    if (max_fallos > 14)
        max_fallos = 14;
    Cubridor c;
    c.avance = &avance;
    std::memset(c.fila, ' ', sizeof c.fila);
    for (int m = 1; m <= 14; ++m) {
        int b = 0;
        while (b < 3 && !signos.Tiene(m, b))
            ++b;
        if (b == 3)
            b = 0; // a match without a sign counts as 1
        const int alt1 = b == 0 ? 1 : 0;
        const int alt2 = b == 2 ? 1 : 2;
        c.num[m] = 0;
        for (int s = 0; s < 3; ++s) {
            const bool anulada = (s == alt1 && anulados.a[m][1]) || (s == alt2 && anulados.a[m][2]);
            if (s != b && anulada)
                continue;
            c.letras[m][c.num[m]] = char('a' + s);
            c.fallo[m][c.num[m]] = s != b;
            ++c.num[m];
        }
    }
    // The exact count of this selection.
    int una = 0, fijos = 0;
    for (int m = 1; m <= 14; ++m) {
        una += c.num[m] == 2;
        fijos += c.num[m] == 1;
    }
    const std::int64_t E = ContarCubrirFallos(una, fijos, max_fallos);
    c.total = E;
    c.siguiente_aviso = kBloque;
    r.apuestas = MTApuestas::EnPaginasGrandes(int(E));
    signos.EscribirPleno(r.apuestas.Fila(0));
    c.destino = r.apuestas.Fila(1);
    c.Recorrer(1, max_fallos);
    r.generadas = int(c.hechas);
    if (c.parado) {
        r.apuestas.Truncar(r.generadas);
        r.cancelado = true;
        return r;
    }
    avance.Seguir(E, E);
    return r;
}

} // namespace brovena
