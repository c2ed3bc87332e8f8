#include "Fuentes.h"

#include <cstdio>

#include "platform/Archivos.h"

namespace brovena::reducciones {

namespace {

bool Falla(const std::string& s)
{
    std::fprintf(stderr, "%s\n", s.c_str());
    return false;
}

// A file of text written only when its text changes.
bool Poner(const std::string& ruta, const std::string& texto)
{
    std::vector<std::uint8_t> antes;
    if (LeerArchivo(ruta, antes) && std::string(antes.begin(), antes.end()) == texto)
        return true;
    if (GuardarArchivo(ruta, texto))
        return true;
    return Falla("cannot write " + ruta);
}

// Puts the sums of a file into the library in their order. One that does not
// apply is mended (kept as mended) or dropped by arreglar when there is one;
// else the build stops with what mensaje tells of the line.
template <class L, class Poner, class Mensaje>
bool PonerSumas(ArchivoLineas<L>& archivo, Poner&& poner, const std::function<bool(L&)>& arreglar,
                Mensaje&& mensaje)
{
    for (std::size_t k = 0; k < archivo.items.size(); ++k) {
        L l = archivo.items[k];
        std::string por;
        if (poner(l, &por))
            continue;
        if (!arreglar)
            return Falla(mensaje(l, k, por));
        if (arreglar(l) && poner(l, nullptr)) {
            archivo.Cambiar(k, l);
        } else {
            archivo.Quitar(k);
            --k;
        }
    }
    return true;
}

} // namespace

std::string Fuentes::Carpeta() const { return CarpetaDe(matrices); }

std::string Fuentes::NombreMatrices() const
{
    const std::size_t barra = matrices.find_last_of('/');
    return barra == std::string::npos ? matrices : matrices.substr(barra + 1);
}

bool LeerFuentes(const std::string& bases, const std::string& matrices, Fuentes& f)
{
    f = Fuentes{};
    f.bases = bases;
    f.matrices = matrices;
    bool bien = true;
    PorCelda([&](int d, int t, int r) {
        const std::string ruta = bases + "/" + NombreBase(r, d, t);
        if (!bien || !ExisteArchivo(ruta))
            return;
        Codigo c;
        if (!LeerBase(ruta, d, t, c)) {
            bien = Falla(ruta + " is not a system of " + Celda(d, t, r));
            return;
        }
        c.origen = "annealing over the columns (bases/)";
        f.recocidos[{d, t, r}] = std::move(c);
    });
    const std::string carpeta = f.Carpeta();
    PorCelda([&](int d, int t, int r) {
        const std::string ruta = carpeta + "/columnas/" + NombreColumnas(r, d, t);
        if (!bien || !ExisteArchivo(ruta))
            return;
        Codigo c;
        int rr = 0;
        if (!LeerColumnas(ruta, c, rr) || rr != r || c.d != d || c.t != t)
            bien = Falla(ruta + " is not a code of " + Celda(d, t, r));
        else
            f.columnas[{d, t, r}] = std::move(c);
    });
    std::string error;
    if (bien && (!f.codigos.LeerDe(matrices, &error, false) ||
                 !f.particiones.LeerDe(carpeta + "/particiones.txt", &error, true) ||
                 !f.amalgamas.LeerDe(carpeta + "/amalgamas.txt", &error, true)))
        bien = Falla(error);
    return bien;
}

bool Construir(Fuentes& f, Biblioteca& b, const Arreglos* arreglos)
{
    b = Biblioteca{};
    b.BasesConocidas();
    for (const auto& [k, c] : f.recocidos) {
        const auto [d, t, r] = k;
        if (!b.Poner(c, r))
            return Falla(f.bases + "/" + NombreBase(r, d, t) + ": the system of " + Celda(d, t, r) + " does not cover");
    }
    for (std::size_t k = 0; k < f.codigos.items.size(); ++k) {
        const CodigoMatriz& m = f.codigos.items[k];
        if (!b.Poner(DeMatriz(m), m.r))
            return Falla(f.matrices + ":" + std::to_string(f.codigos.Linea(k)) + ": the matrix code of " +
                         Celda(m.d, m.t, m.r) + " does not cover");
    }
    for (const auto& [k, c] : f.columnas) {
        const auto [d, t, r] = k;
        if (!b.Poner(c, r))
            return Falla(f.Carpeta() + "/columnas/" + NombreColumnas(r, d, t) + ": the code of " + Celda(d, t, r) +
                         " does not cover");
    }
    b.Calcular();
    std::function<bool(LineaParticion&)> particion;
    if (arreglos && arreglos->particion)
        particion = [&](LineaParticion& l) {
            return arreglos->particion(l, b.Construir(l.d1(), l.t1(), l.r1), b.Tam(l.d, l.t, l.r));
        };
    const bool particiones = PonerSumas(
        f.particiones, [&](const LineaParticion& l, std::string* por) { return b.PonerParticion(l, por); }, particion,
        [&](const LineaParticion& l, std::size_t k, const std::string& por) {
            return f.Carpeta() + "/particiones.txt:" + std::to_string(f.particiones.Linea(k)) +
                   ": the partitioned sum of " + Celda(l.d1(), l.t1(), l.r1) + " for " + Celda(l.d, l.t, l.r) + " " +
                   por;
        });
    if (!particiones)
        return false;
    std::function<bool(LineaAmalgama&)> amalgama;
    if (arreglos && arreglos->amalgama)
        amalgama = [&](LineaAmalgama& l) {
            return arreglos->amalgama(l, b.Construir(l.d1, l.t1, l.r1), b.Construir(l.d2, l.t2, l.r2),
                                      b.Tam(l.d, l.t, l.r));
        };
    const bool amalgamas = PonerSumas(
        f.amalgamas, [&](const LineaAmalgama& l, std::string* por) { return b.PonerAmalgama(l, por); }, amalgama,
        [&](const LineaAmalgama& l, std::size_t k, const std::string& por) {
            return f.Carpeta() + "/amalgamas.txt:" + std::to_string(f.amalgamas.Linea(k)) +
                   ": the amalgamated sum of " + Celda(l.d1, l.t1, l.r1) + " and " + Celda(l.d2, l.t2, l.r2) +
                   " for " + Celda(l.d, l.t, l.r) + " " + por;
        });
    if (!amalgamas)
        return false;
    b.Asentar();
    return true;
}

bool EscribirFuentes(const Fuentes& f, const std::string& carpeta)
{
    bool bien = CrearCarpetas(carpeta + "/columnas") || Falla("cannot create " + carpeta + "/columnas");
    bien = Poner(carpeta + "/" + f.NombreMatrices(), f.codigos.Texto()) && bien;
    for (const auto& [k, c] : f.columnas) {
        const auto [d, t, r] = k;
        const std::string ruta = carpeta + "/columnas/" + NombreColumnas(r, d, t);
        Codigo leido;
        int rr = 0;
        if (LeerColumnas(ruta, leido, rr) && rr == r && leido.origen == c.origen && leido.v == c.v)
            continue;
        if (!GuardarColumnas(ruta, c, r))
            bien = Falla("cannot write " + ruta);
    }
    if (!f.particiones.texto.empty() || ExisteArchivo(carpeta + "/particiones.txt"))
        bien = Poner(carpeta + "/particiones.txt", f.particiones.Texto()) && bien;
    if (!f.amalgamas.texto.empty() || ExisteArchivo(carpeta + "/amalgamas.txt"))
        bien = Poner(carpeta + "/amalgamas.txt", f.amalgamas.Texto()) && bien;
    return bien;
}

} // namespace brovena::reducciones
