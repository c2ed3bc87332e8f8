// The reduction library: for every number of doubles d and triples t
// (1 <= d + t <= 14) and every level (al 13, 12, 11: covering radius 1, 2, 3)
// a set of columns of the development within the radius of every column.
//
//   generar_reducciones <program folder> <bases folder> <matrices file>
//       writes Rdc/AlXIII, Rdc/AlXII, Rdc/AlXI: Reduc<L>D<d>T<t>.prq and the
//       library index ApstR<L>.prq (the user index ApstusR<L>.prq is the
//       player's, made in the player's folder by the first reduction kept). The systems are built from known codes, the annealing
//       results of bases/ and the codes of the matrix method kept in the
//       matrices file (check columns and syndromes, expanded here), combined by
//       direct sums, by reading ternary coordinates as binary ones, and by
//       dropping coordinates, always keeping the smallest. Every code is proven
//       before it is taken and every system before it is written. A source
//       the record beside the matrices file (fuentes.tsv) names and the files
//       do not hold, or a cell larger than cotas.tsv beside it ships, stops
//       it, naming the file and the cell, before anything is written.
//   generar_reducciones --matrices <matrices file> <bases folder> [rounds [work [threads [d:t:r ...]]]]
//       the search of the matrix method over every cell of the library (or
//       those named), from the library the files make (Campana.h); adds the
//       codes it finds that make the library smaller below the file's own. It
//       prints a line of progress; Ctrl-C stops it and keeps what the finished
//       tasks found. Its results follow from the files and its arguments.
//   generar_reducciones --mejorar <folder> [rounds [work [threads]]] [options] [d:t:r ...]
//       the search for the cells above their published bound (cotas.tsv of
//       the folder), from everything the library ships: the whole-column
//       search, matrix codes and sums (Mejora.h). It says which cells it works
//       on and how far each is from its bound, writes what it finds into the
//       folder after every round (and at Ctrl-C), never a file set that makes
//       a cell larger, keeps every task ended in the store .mejora/ of the
//       folder, and says what the build makes of the files.
//   generar_reducciones --buscar <bases folder> <radius> [<max universe>]
//       runs the annealing search over the columns from fixed seeds for the
//       small developments of that radius and writes every system it reaches
//       that is smaller than the constructions alone give, as
//       Base<r>D<d>T<t>.prq.
//   generar_reducciones --encargos <bases folder>
//       then runs the longer searches of kEncargos, each replacing its base
//       when it is smaller. bases/ is what --buscar for radius 1 (universes up
//       to 2187 columns), 2 and 3 (up to 6561), then --encargos, write.
//   generar_reducciones --registrar <folder>
//       writes the record of the sources (fuentes.tsv) from the files of the
//       folder as they stand, once they make the library within cotas.tsv:
//       after a source was added or removed by hand, or bases/ made again.
//   generar_reducciones --tabla <program folder> <bases folder> <matrices file>
//       prints the tables of docs/reductions.md: the size shipped of every cell,
//       the best published size of the pure cells, the sphere-covering bound
//       and how the system is made.
//
// A column holds d + t letters, the doubles first ('a', 'b') then the triples
// ('a', 'b', 'c'), as the library files do.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "Biblioteca.h"
#include "Campana.h"
#include "Fuentes.h"
#include "Mejora.h"
#include "generation/CoceReduccion.h"
#include "generation/Reducciones.h"
#include "platform/Archivos.h"

using namespace brovena;
using namespace brovena::reducciones;

namespace {

// --- The searches ------------------------------------------------------------

// Moves allowed to one attempt at one target.
std::int64_t Presupuesto(int r) { return r == 1 ? 40000000 : r == 2 ? 20000000 : 8000000; }

int Buscar(const std::string& bases, int r, std::int64_t tope)
{
    // The constructions alone, so that every search starts from the same target
    // whatever the other searches found.
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    CrearCarpetas(bases);
    for (int d = 0; d <= 14; ++d)
        for (int t = 0; d + t <= 14; ++t) {
            const std::int64_t V = Volumen(d, t);
            if (d + t < 2 || V > tope || r >= d + t)
                continue;
            const std::int64_t cota = CotaEsferas(d, t, r);
            std::int64_t mejor = b.R[d][t][r].tam;
            if (mejor <= cota)
                continue;
            std::vector<std::uint8_t> hallado;
            std::int64_t paso = std::max<std::int64_t>(1, (mejor - cota) / 8);
            std::int64_t objetivo = mejor - paso;
            while (objetivo >= cota && objetivo >= 1) {
                TCoceReduccion motor;
                motor.Temperatura = 98;
                motor.Remover = 100;
                motor.Sembrar(std::uint32_t(100000 * r + 1000 * d + 10 * t) + std::uint32_t(objetivo));
                motor.ConstruirUniverso(d, t);
                MTApuestas m(static_cast<int>(V));
                const std::int64_t limite = Presupuesto(r);
                Avance av([&](std::int64_t, std::int64_t) { return motor.Movimientos() < limite; });
                const auto fin = motor.CocerReduccion(m, std::int32_t(objetivo), 14 - r, std::int32_t(V), av);
                if (fin == TCoceReduccion::Fin::Completa) {
                    hallado.clear();
                    for (int k = 1; k <= objetivo; ++k)
                        for (int j = 1; j <= d + t; ++j)
                            hallado.push_back(std::uint8_t(m.LeerSigno(k, short(j))));
                    mejor = objetivo;
                    std::printf("D%dT%d r%d: %lld\n", d, t, r, (long long)objetivo);
                    std::fflush(stdout);
                    objetivo -= paso;
                } else if (paso > 1) {
                    paso = 1;
                    objetivo = mejor - 1;
                } else {
                    break;
                }
            }
            if (!hallado.empty() && !EscribirDatos(bases + "/" + NombreBase(r, d, t), hallado))
                return 1;
        }
    return 0;
}


// The tables of docs/reductions.md, one a level: the size shipped, the
// published bounds of cotas.tsv, the sphere bound and how the system is made.
int Tabla(const std::string& dir, const std::string& bases, const std::string& matrices)
{
    Biblioteca b;
    std::vector<Cota> cotas;
    std::string error;
    if (!LeerCotas(CarpetaDe(matrices) + "/cotas.tsv", cotas, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Fuentes f;
    if (!ConstruirEnviada(bases, matrices, f, b))
        return 2;
    for (int nivel = 13; nivel >= 11; --nivel) {
        const int r = 14 - nivel;
        IndiceReducciones ind;
        if (!LeerIndice(dir + "/" + CarpetaNivel(nivel) + NombreIndice(nivel), ind)) {
            std::fprintf(stderr, "no index for level %d\n", nivel);
            return 1;
        }
        std::printf("### Al %d\n\n", nivel);
        std::printf("| d | t | shipped | published upper | published lower | sphere bound | how it is made |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t) {
                if (d + t == 0)
                    continue;
                const std::int64_t n = ind[std::size_t(15 * d + t)];
                if (n != b.Tam(d, t, r)) {
                    std::fprintf(stderr, "D%dT%d al %d: the index says %lld, the library makes %lld\n", d, t, nivel,
                                 (long long)n, (long long)b.Tam(d, t, r));
                    return 1;
                }
                const auto c = std::find_if(cotas.begin(), cotas.end(),
                                            [&](const Cota& x) { return x.nivel == nivel && x.d == d && x.t == t; });
                const std::string arriba = c == cotas.end() ? "-" : std::to_string(c->arriba);
                const std::string abajo = c == cotas.end() || c->abajo == 0 ? "-" : std::to_string(c->abajo);
                const char* marca = c != cotas.end() && n < c->arriba ? " (below)" : c != cotas.end() && n > c->arriba ? " (above)" : "";
                std::printf("| %d | %d | %lld%s | %s | %s | %lld | %s |\n", d, t, (long long)n, marca, arriba.c_str(),
                            abajo.c_str(), (long long)CotaEsferas(d, t, r), b.Construccion(d, t, r).c_str());
            }
        std::printf("\n");
    }
    return 0;
}

std::atomic<bool> gParar{false};

// The command as it was given, for the comment above the lines a search adds.
std::string Orden(int argc, char** argv)
{
    std::string s = "generar_reducciones";
    for (int k = 1; k < argc; ++k)
        s += std::string(" ") + argv[k];
    return s;
}

void Senales()
{
    std::signal(SIGINT, [](int) { gParar = true; });
    std::signal(SIGTERM, [](int) { gParar = true; });
}

int Matrices(const std::string& archivo, const std::string& bases, int argc, char** argv)
{
    OpcionesCampana o;
    if (argc >= 5)
        o.rondas = std::atoi(argv[4]);
    if (argc >= 6)
        o.trabajo = std::atoll(argv[5]);
    if (argc >= 7)
        o.hilos = std::atoi(argv[6]);
    for (int k = 7; k < argc; ++k) {
        int d = 0, t = 0, r = 0;
        if (std::sscanf(argv[k], "%d:%d:%d", &d, &t, &r) != 3) {
            std::fprintf(stderr, "not a cell: %s\n", argv[k]);
            return 1;
        }
        o.celdas.push_back({d, t, r});
    }
    // The search starts from the library the files make, with the unions of
    // cosets of the generator's own short searches the file does not hold yet,
    // so that a run goes on from the one before it. Its result follows from
    // the files and the arguments.
    Fuentes f;
    Biblioteca enviada;
    if (!ConstruirEnviada(bases, archivo, f, enviada))
        return 2;
    std::vector<CodigoMatriz> cogrupos;
    for (const CodigoMatriz& c : CodigosCogrupos())
        if (std::none_of(f.codigos.items.begin(), f.codigos.items.end(),
                         [&](const CodigoMatriz& x) { return Escribir(x) == Escribir(c); }))
            cogrupos.push_back(c);
    Biblioteca inicio = enviada;
    if (!inicio.PonerMatrices(cogrupos))
        return 2;
    inicio.Calcular();
    Senales();
    // On a terminal the line is rewritten in place; in a log, a line every minute.
    const bool terminal = isatty(fileno(stderr));
    auto ultima = std::chrono::steady_clock::now() - std::chrono::hours(1);
    auto progreso = [&](const std::string& s) {
        const auto ahora = std::chrono::steady_clock::now();
        if (terminal)
            std::fprintf(stderr, "\r%s   ", s.c_str());
        else if (ahora - ultima >= std::chrono::minutes(1)) {
            std::fprintf(stderr, "%s\n", s.c_str());
            ultima = ahora;
        }
    };
    // The codes found go below the file's own, under a comment that says what
    // ran; each write is the library proven, no cell larger than shipped.
    const std::string orden = Orden(argc, argv);
    std::size_t escritos = 0;
    auto guardar = [&](const std::vector<CodigoMatriz>& nuevos, int ronda) {
        std::vector<CodigoMatriz> todos = cogrupos;
        todos.insert(todos.end(), nuevos.begin(), nuevos.end());
        Fuentes g = f;
        const std::vector<CodigoMatriz> usados = Podar(enviada, todos);
        for (const CodigoMatriz& c : usados)
            g.codigos.Anadir(c);
        Biblioteca b;
        if (Asegurar(g, enviada, b, o.semilla, OpcionesMejora{}.arreglo, [](const std::string& s) { std::fprintf(stderr, "%s\n", s.c_str()); }) < 0)
            return false;
        g.Nota(NotaRondas(orden, ronda, o.rondas, gParar));
        if (!Publicar(g, enviada, b))
            return false;
        escritos = usados.size();
        return true;
    };
    int hechas = 0;
    const auto codigos = Campana(
        inicio, o, progreso, [&](const std::vector<CodigoMatriz>& c, int r) { guardar(c, hechas = r); }, &gParar);
    if (terminal)
        std::fprintf(stderr, "\n");
    if (!guardar(codigos, std::max(hechas, 1)))
        return 1;
    Biblioteca b;
    if (!Cargar(b, bases, archivo))
        return 2;
    std::printf("%zu codes; the library's columns %lld -> %lld, as the build makes them from the files written\n",
                escritos, (long long)TotalColumnas(enviada), (long long)TotalColumnas(b));
    return 0;
}

// The search for the cells above their published bound (Mejora.h), from
// everything the library ships: the folder holds bases/, matrices.txt,
// columnas/, particiones.txt, amalgamas.txt and cotas.tsv, and gets what each
// round finds (the matrix codes added to matrices.txt, the whole-column codes
// into columnas/, the sums into particiones.txt and amalgamas.txt), and its
// store of the tasks ended, .mejora/.
int Mejorar(const std::string& carpeta, int argc, char** argv)
{
    OpcionesMejora o;
    int k = 3;
    if (argc > k && argv[k][0] != '-')
        o.rondas = std::atoi(argv[k++]);
    if (argc > k && argv[k][0] != '-')
        o.trabajo = std::atoll(argv[k++]);
    if (argc > k && argv[k][0] != '-')
        o.hilos = std::atoi(argv[k++]);
    o.diario = carpeta + "/.mejora";
    for (; k < argc; ++k) {
        const std::string w = argv[k];
        int d = 0, t = 0, r = 0;
        if (w == "--sin-columnas")
            o.columnas = false;
        else if (w == "--sin-acoplados")
            o.acoplados = false;
        else if (w == "--sin-matrices")
            o.matrices = false;
        else if (w == "--sin-sumas")
            o.amalgamas = false;
        else if (w == "--sin-particiones")
            o.particiones = false;
        else if (w == "--sin-diario")
            o.diario.clear();
        else if (w.rfind("--semilla=", 0) == 0)
            o.semilla = std::strtoull(w.c_str() + 10, nullptr, 10);
        else if (w.rfind("--por-celda=", 0) == 0)
            o.porCelda = std::atoi(w.c_str() + 12);
        else if (w.rfind("--grande=", 0) == 0)
            o.grande = std::atoll(w.c_str() + 9);
        else if (std::sscanf(w.c_str(), "%d:%d:%d", &d, &t, &r) == 3)
            o.celdas.push_back({d, t, r});
        else {
            std::fprintf(stderr, "not an option: %s\n", w.c_str());
            return 1;
        }
    }
    o.publicar = true;
    o.orden = Orden(argc, argv);
    const std::string bases = carpeta + "/bases", matrices = carpeta + "/matrices.txt";
    std::vector<Cota> cotas;
    std::string error;
    if (!LeerCotas(carpeta + "/cotas.tsv", cotas, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Fuentes f;
    Biblioteca b;
    if (!ConstruirEnviada(bases, matrices, f, b))
        return 2;
    Senales();
    auto progreso = [](const std::string& s) {
        std::fprintf(stderr, "%s\n", s.c_str());
        std::fflush(stderr);
    };
    const std::int64_t antes = TotalColumnas(b);
    const Mejoras m = Mejorar(f, b, cotas, o, progreso, {}, &gParar);
    // What the build makes of the files as they now are.
    Biblioteca hecha;
    if (!Cargar(hecha, bases, matrices))
        return 2;
    std::printf("%d codes and sums, %d %s; the library's columns %lld -> %lld, as the build makes them from the files\n",
                m.Total(), m.guardadas,
                m.guardadas == 1 ? "cell kept as the columns of its system" : "cells kept as the columns of their systems",
                (long long)antes, (long long)TotalColumnas(hecha));
    return TotalColumnas(hecha) <= antes ? 0 : 1;
}

// The record of the sources as the files of the folder now stand, once they
// make the library within cotas.tsv: what the build then expects to find.
int Registrar(const std::string& carpeta)
{
    const std::string bases = carpeta + "/bases", matrices = carpeta + "/matrices.txt";
    Fuentes f;
    Biblioteca b;
    std::vector<Cota> cotas;
    std::string error;
    if (!LeerFuentes(bases, matrices, f) || !Construir(f, b))
        return 2;
    if (!LeerCotas(carpeta + "/cotas.tsv", cotas, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!DentroDeCotas(b, cotas, carpeta + "/cotas.tsv"))
        return 2;
    const RegistroFuentes r = RegistroDe(f);
    if (!GuardarArchivo(carpeta + "/" + kRegistro, TextoRegistro(r))) {
        std::fprintf(stderr, "cannot write %s/%s\n", carpeta.c_str(), kRegistro);
        return 1;
    }
    std::printf("%zu sources recorded in %s/%s\n", r.size(), carpeta.c_str(), kRegistro);
    return 0;
}

// Longer runs for developments where the general search above stops short:
// each is one search at one target from its own seed and settings.
struct EncargoBase {
    int d, t, r, objetivo;
    std::uint32_t semilla;
    int temperatura;
    std::int64_t movimientos;
};
const EncargoBase kEncargos[] = {
    {0, 6, 1, 73, 1, 98, 100000000},
    {0, 7, 1, 195, 2, 99, 150000000},
};

int Encargos(const std::string& bases)
{
    for (const auto& e : kEncargos) {
        const std::string ruta = bases + "/" + NombreBase(e.r, e.d, e.t);
        Codigo previo;
        if (LeerBase(ruta, e.d, e.t, previo) && previo.n <= e.objetivo)
            continue;
        TCoceReduccion motor;
        motor.Temperatura = e.temperatura;
        motor.Remover = 100;
        motor.Sembrar(e.semilla);
        motor.ConstruirUniverso(e.d, e.t);
        const std::int64_t V = Volumen(e.d, e.t);
        MTApuestas m(static_cast<int>(V));
        Avance av([&](std::int64_t, std::int64_t) { return motor.Movimientos() < e.movimientos; });
        if (motor.CocerReduccion(m, e.objetivo, 14 - e.r, std::int32_t(V), av) != TCoceReduccion::Fin::Completa) {
            std::printf("D%dT%d r%d: %d not reached\n", e.d, e.t, e.r, e.objetivo);
            continue;
        }
        std::vector<std::uint8_t> hallado;
        for (int k = 1; k <= e.objetivo; ++k)
            for (int j = 1; j <= e.d + e.t; ++j)
                hallado.push_back(std::uint8_t(m.LeerSigno(k, short(j))));
        std::printf("D%dT%d r%d: %d\n", e.d, e.t, e.r, e.objetivo);
        if (!EscribirDatos(ruta, hallado))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string modo = argc >= 2 ? argv[1] : "";
    if (argc == 3 && modo == "--encargos")
        return Encargos(argv[2]);
    if (argc == 3 && modo == "--registrar")
        return Registrar(argv[2]);
    if (argc == 5 && modo == "--tabla")
        return Tabla(argv[2], argv[3], argv[4]);
    if (argc >= 3 && modo == "--mejorar")
        return Mejorar(argv[2], argc, argv);
    if (argc >= 4 && modo == "--matrices")
        return Matrices(argv[2], argv[3], argc, argv);
    if (argc >= 4 && modo == "--buscar")
        return Buscar(argv[2], std::atoi(argv[3]), argc >= 5 ? std::atoll(argv[4]) : 2187);
    if (argc == 4 && modo.rfind("--", 0) != 0)
        return GenerarBiblioteca(argv[1], argv[2], argv[3]);
    std::fprintf(stderr, "usage: generar_reducciones <program folder> <bases folder> <matrices file>\n"
                         "       generar_reducciones --matrices <matrices file> <bases folder> [rounds [work [threads [d:t:r ...]]]]\n"
                         "       generar_reducciones --mejorar <folder> [rounds [work [threads]]] [options] [d:t:r ...]\n"
                         "       generar_reducciones --buscar <bases folder> <radius> [<max universe>]\n"
                         "       generar_reducciones --encargos <bases folder>\n"
                         "       generar_reducciones --tabla <program folder> <bases folder> <matrices file>\n"
                         "       generar_reducciones --registrar <folder>\n");
    return 1;
}
