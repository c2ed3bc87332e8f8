/*
 * Turns the runs of a series into a single number and lists the figures each count can have.
 * ListarFiguras enumerates the run lengths that fit in fourteen matches, names each figure and
 * drops repeats by their CodigoFigura; CodigosFiguras gathers the codes for counts 0 to 14 into
 * one sorted list, built on the first call and kept. CodigoFiguraN leads from a name back to the
 * same code.
 */
#include "filters/Figuras.h"

#include "filters/Claseopcfiltr.h"

#include <algorithm>
#include <functional>

namespace {

// The smallest power of ten above v, and at least 10, so that v fits in the digits it frees: 7
// gives 10, 12 gives 100.
int Escala(int v)
{
    int e = 10;
    while (v >= e)
        e *= 10;
    return e;
}

int SegundaRacha(const std::string& nombre)
{
    const auto p = nombre.find('-');
    return p == std::string::npos ? 0 : std::stoi(nombre.substr(p + 1));
}

} // namespace

int CodigoFigura(int cantidad, int rachas, int producto)
{
    // Twelve matches in runs 4, 4, 4 give (12 * 10 + 3) * 100 + 64 = 12364.
    return (cantidad * Escala(rachas) + rachas) * Escala(producto) + producto;
}

int CodigoFiguraN(const std::string& nombre)
{
    int cantidad = 0, rachas = 0, producto = 1;
    std::size_t i = 0;
    while (i < nombre.size()) {
        std::size_t j = nombre.find('-', i);
        if (j == std::string::npos)
            j = nombre.size();
        const int r = std::stoi(nombre.substr(i, j - i));
        cantidad += r;
        ++rachas;
        producto *= r;
        i = j + 1;
    }
    // Parsing "0" leaves one run with product 0, which would code as 10; a series without matches
    // must give 1, as in ListarFiguras.
    if (cantidad == 0) // the figure "0": a series that never occurs
        return CodigoFigura(0, 0, 1);
    return CodigoFigura(cantidad, rachas, producto);
}

std::vector<FiguraListada> ListarFiguras(int n)
{
    std::vector<FiguraListada> lista;
    lista.push_back({std::to_string(n), n == 0 ? CodigoFigura(0, 0, 1) : CodigoFigura(n, 1, n)});
    std::vector<bool> visto(kNumCodigosFigura, false);
    visto[lista[0].codigo] = true;

    for (int k = n - 1; k >= 1; --k) {
        std::vector<FiguraListada> lote;
        std::vector<int> sec{k};
        // Depth first: each next run from the smallest upwards, never below the
        // run before it (the first run excepted).
        std::function<void(int, int)> enumerar = [&](int suma, int minimo) {
            if (suma == n) {
                const int r = int(sec.size());
                if (n + r - 1 > 14)
                    return;
                std::string nombre = std::to_string(sec[0]);
                int producto = 1;
                for (int v : sec)
                    producto *= v;
                for (int i = r - 1; i >= 1; --i)
                    nombre += "-" + std::to_string(sec[i]);
                lote.push_back({nombre, CodigoFigura(n, r, producto)});
                return;
            }
            for (int t = minimo; suma + t <= n; ++t) {
                // runs plus one gap after each must still fit in 14 matches
                if (suma + int(sec.size()) + t > 14)
                    break;
                sec.push_back(t);
                enumerar(suma + t, t);
                sec.pop_back();
            }
        };
        enumerar(k, 1);

        std::vector<FiguraListada> nuevos;
        // The first run does not cap the later ones, so a figure can come up again from a smaller
        // first run: for n = 5, runs 3, 2 and later 2, 3 both have code 526, and only the first is
        // kept.
        for (auto& f : lote)
            if (!visto[f.codigo]) {
                visto[f.codigo] = true;
                nuevos.push_back(f);
            }
        // Ordered by the second run with the exchange procedure the pages use.
        for (std::size_t i = 0; i + 1 < nuevos.size(); ++i) {
            std::size_t m = i;
            for (std::size_t j = i + 1; j < nuevos.size(); ++j)
                if (SegundaRacha(nuevos[j].nombre) < SegundaRacha(nuevos[m].nombre)) {
                    m = j;
                    std::swap(nuevos[i], nuevos[j]);
                }
        }
        lista.insert(lista.end(), nuevos.begin(), nuevos.end());
    }
    return lista;
}

const std::vector<int>& CodigosFiguras()
{
    static const std::vector<int> codigos = [] {
        std::vector<int> v;
        for (int n = 0; n <= 14; ++n)
            for (const auto& f : ListarFiguras(n))
                v.push_back(f.codigo);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }();
    return codigos;
}
