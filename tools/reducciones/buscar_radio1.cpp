// The radius-1 search of the matrix method over the checks and the syndromes
// together (Radio1.h), run by tasks on every core (Radio1Tareas.h):
//
//   buscar_radio1 <state file> <d>:<t>[:<columns>] ... [options]
//
// searches, for every cell named (d doubles, t triples al 13), codes of every
// shape with at most that many columns (the published upper bound of the
// table given with --cotas where no count is named). Options:
//   --formas=a:b:c[,...]   only the groups Z2^a x Z3^b with c coupled doubles
//   --grupo=N              only groups of at most N elements (50.000)
//   --acoplados=N          at most N coupled doubles (4)
//   --tareas=N             searches of each shape (6)
//   --pasos=N              steps of each search, or nodes of the exact searches (10.000.000)
//   --reinicio=N           a tabu start ends after N steps with no new best; an
//                          annealing start is one cooling over N steps (0: the whole budget)
//   --metodo=tabu|recocido|simetria (tabu): the walks of Radio1.h, or the
//                          codes a linear map of the group keeps, each tried exactly
//   --tenencia=S:C         steps a syndrome taken out stays out, and a column changed stays (4:8)
//   --t0=X --t1=Y          the annealing's temperatures (2 and 0.2)
//   --columnas=X           the share of annealing moves that change a column (0.25)
//   --orden=N              the least order of a map (3)
//   --nodos-mapa=N         nodes one map takes at most (2.000.000)
//   --nodos-checks=N       nodes the syndromes of one choice of checks take at most (200.000)
//   --semilla=N            the run's seed (1)
//   --hilos=N              threads (every core)
//   --matrices=<file>      appends each cover found, proven, to the file of
//                          matrix codes under a comment naming the command (and
//                          counts them in the record of the sources beside it)
//   --formas-solo          prints the shapes each cell has and ends
// The state file keeps every task ended, so the same command started again
// goes on where it stopped; Ctrl-C stops it keeping the tasks ended.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "Biblioteca.h"
#include "Fuentes.h"
#include "Lineas.h"
#include "Mejora.h"
#include "Radio1Tareas.h"
#include "platform/Archivos.h"

using namespace brovena;
using namespace brovena::reducciones;

namespace {

std::atomic<bool> gParar{false};

const char* const kMetodos[] = {"tabu", "annealing", "the codes a linear map keeps"};

int Uso()
{
    std::fprintf(stderr, "usage: buscar_radio1 <state file> <d>:<t>[:<columns>] ... [--cotas=<file>] "
                         "[--formas=a:b:c,...] [--grupo=N] [--acoplados=N] [--tareas=N] [--pasos=N] [--reinicio=N] [--metodo=tabu|recocido|simetria] "
                         "[--tenencia=S:C] [--t0=X] [--t1=Y] [--columnas=X] [--orden=N] [--nodos-mapa=N] "
                         "[--nodos-checks=N] [--semilla=N] [--hilos=N] "
                         "[--matrices=<file>] [--formas-solo]\n");
    return 2;
}

std::vector<std::int64_t> Numeros(const std::string& s)
{
    std::vector<std::int64_t> v;
    std::size_t i = 0;
    while (i <= s.size()) {
        const std::size_t j = std::min(s.find(':', i), s.size());
        const std::string w = s.substr(i, j - i);
        if (w.empty() || w.find_first_not_of("0123456789") != std::string::npos)
            return {};
        v.push_back(std::atoll(w.c_str()));
        i = j + 1;
    }
    return v;
}

// The matrix codes found, appended to the file under a comment, each where
// the file does not hold it yet.
bool Anotar(const std::string& archivo, const std::string& orden, const std::vector<HechoRadio1>& hechos)
{
    std::vector<CodigoMatriz> previos;
    std::string error;
    if (ExisteArchivo(archivo) && !LeerMatrices(archivo, previos, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::set<std::string> hay;
    for (const CodigoMatriz& c : previos)
        hay.insert(Escribir(c));
    std::string bloque;
    std::vector<Clave> celdas;
    for (const HechoRadio1& h : hechos) {
        const std::string linea = Escribir(h.codigo);
        if (h.faltan != 0 || hay.count(linea))
            continue;
        hay.insert(linea);
        celdas.push_back({h.codigo.d, h.codigo.t, h.codigo.r});
        const TareaRadio1& x = h.tarea;
        bloque += "# " + Celda(x.forma.d, x.forma.t, 1) + ", " + std::to_string(h.codigo.Columnas()) +
                  " columns: task " + std::to_string(x.indice) + " of its shape, " + kMetodos[x.metodo] + ", seed " +
                  std::to_string(x.semilla) + ", a budget of " + std::to_string(x.pasos) +
                  (x.metodo == OpcionesRadio1::Simetrico ? " nodes" : " steps") + " a task\n" + linea + "\n";
    }
    if (bloque.empty())
        return true;
    std::vector<std::uint8_t> antes;
    if (ExisteArchivo(archivo) && !LeerArchivo(archivo, antes))
        return false;
    std::string texto(antes.begin(), antes.end());
    if (!texto.empty() && texto.back() != '\n')
        texto += '\n';
    texto += "# Found by the radius-1 search of checks and syndromes together:\n#   " + orden + "\n" + bloque;
    // The record of the sources beside the file, where there is one, counts
    // the codes added, so that the build expects them too.
    const std::string registro = CarpetaDe(archivo) + "/" + kRegistro;
    RegistroFuentes r;
    if (ExisteArchivo(registro) && !LeerRegistro(registro, r, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    if (!GuardarArchivo(archivo, texto))
        return false;
    if (!ExisteArchivo(registro))
        return true;
    const std::size_t barra = archivo.find_last_of('/');
    const std::string nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
    for (const Clave& c : celdas)
        ++r[{nombre, c}];
    return GuardarArchivo(registro, TextoRegistro(r));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Uso();
    const std::string estado = argv[1];
    OpcionesTareasRadio1 o;
    o.tareas = 6;
    o.busqueda.pasos = 10000000;
    std::string cotas, matrices;
    bool soloFormas = false;
    std::int64_t maxGrupo = 50000;
    int maxAcoplados = 4;
    std::vector<std::vector<std::int64_t>> celdas, formas;
    std::string orden = "buscar_radio1 <state file>";
    for (int i = 2; i < argc; ++i) {
        const std::string w = argv[i];
        const std::size_t igual = w.find('=');
        const std::string clave = w.substr(0, igual), valor = igual == std::string::npos ? "" : w.substr(igual + 1);
        // The command as the comment of the codes found names it: what the
        // results depend on (not the files, nor the threads).
        if (clave != "--matrices" && clave != "--cotas" && clave != "--hilos")
            orden += " " + w;
        if (w.rfind("--", 0) != 0) {
            const auto v = Numeros(w);
            if (v.size() < 2 || v.size() > 3)
                return Uso();
            celdas.push_back(v);
        } else if (clave == "--cotas") {
            cotas = valor;
        } else if (clave == "--matrices") {
            matrices = valor;
        } else if (clave == "--formas") {
            for (std::size_t p = 0; p <= valor.size();) {
                const std::size_t q = std::min(valor.find(',', p), valor.size());
                const auto v = Numeros(valor.substr(p, q - p));
                if (v.size() != 3)
                    return Uso();
                formas.push_back(v);
                p = q + 1;
            }
        } else if (clave == "--acoplados") {
            maxAcoplados = std::atoi(valor.c_str());
        } else if (clave == "--grupo") {
            maxGrupo = std::atoll(valor.c_str());
        } else if (clave == "--tareas") {
            o.tareas = std::atoi(valor.c_str());
        } else if (clave == "--pasos") {
            o.busqueda.pasos = std::atoll(valor.c_str());
        } else if (clave == "--reinicio") {
            o.busqueda.reinicio = std::atoll(valor.c_str());
        } else if (clave == "--metodo" && (valor == "tabu" || valor == "recocido" || valor == "simetria")) {
            o.busqueda.metodo = valor == "tabu"       ? OpcionesRadio1::Tabu
                                : valor == "recocido" ? OpcionesRadio1::Recocido
                                                      : OpcionesRadio1::Simetrico;
        } else if (clave == "--orden") {
            o.busqueda.ordenMinimo = std::atoi(valor.c_str());
        } else if (clave == "--nodos-mapa") {
            o.busqueda.nodosMapa = std::atoll(valor.c_str());
        } else if (clave == "--nodos-checks") {
            o.busqueda.nodosChecks = std::atoll(valor.c_str());
        } else if (clave == "--tenencia") {
            const auto v = Numeros(valor);
            if (v.size() != 2)
                return Uso();
            o.busqueda.tenenciaSindrome = int(v[0]);
            o.busqueda.tenenciaColumna = int(v[1]);
        } else if (clave == "--t0") {
            o.busqueda.t0 = std::atof(valor.c_str());
        } else if (clave == "--t1") {
            o.busqueda.t1 = std::atof(valor.c_str());
        } else if (clave == "--columnas") {
            o.busqueda.columnas = std::atof(valor.c_str());
        } else if (clave == "--semilla") {
            o.busqueda.semilla = std::strtoull(valor.c_str(), nullptr, 10);
        } else if (clave == "--hilos") {
            o.hilos = std::atoi(valor.c_str());
        } else if (w == "--formas-solo") {
            soloFormas = true;
        } else {
            return Uso();
        }
    }
    if (celdas.empty() || o.tareas < 1 || o.busqueda.pasos < 1 || !(o.busqueda.t0 > 0) || !(o.busqueda.t1 > 0))
        return Uso();
    std::vector<Cota> tabla;
    std::string error;
    if (!cotas.empty() && !LeerCotas(cotas, tabla, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (const auto& c : celdas) {
        const int d = int(c[0]), t = int(c[1]);
        std::int64_t columnas = c.size() == 3 ? c[2] : 0;
        for (const Cota& x : tabla)
            if (columnas == 0 && x.nivel == 13 && x.d == d && x.t == t)
                columnas = x.arriba;
        if (columnas == 0 || d + t < 1 || d + t > 14) {
            std::fprintf(stderr, "D%dT%d: no count of columns (name it, or give --cotas)\n", d, t);
            return 2;
        }
        // The counting check: the groups where a code of that size can exist
        // at all (K whole, K |B| >= |G|), smallest group first.
        for (const FormaRadio1& f : FormasRadio1(d, t, columnas, maxAcoplados, maxGrupo)) {
            const bool pedida = formas.empty() || std::any_of(formas.begin(), formas.end(), [&](const auto& v) {
                                    return v[0] == f.a && v[1] == f.b && v[2] == f.acoplados;
                                });
            if (soloFormas)
                std::printf("D%dT%d: Z2^%d x Z3^%d, %d coupled, K = %d: %lld columns, K|B|/|G| = %.3f%s\n", d, t,
                            f.a, f.b, f.acoplados, f.K, (long long)f.Columnas(),
                            double(f.K) * double(1 + d + 2 * t) / double(Potencia(2, f.a) * Potencia(3, f.b)),
                            pedida ? "" : " (not asked for)");
            if (pedida)
                o.formas.push_back(f);
        }
    }
    if (soloFormas)
        return 0;
    std::signal(SIGINT, [](int) { gParar = true; });
    std::signal(SIGTERM, [](int) { gParar = true; });
    const bool terminal = isatty(fileno(stderr));
    auto ultima = std::chrono::steady_clock::now() - std::chrono::hours(1);
    auto avance = [&](const std::string& s) {
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultima >= std::chrono::seconds(terminal ? 1 : 60)) {
            std::fprintf(stderr, "%s\n", s.c_str());
            ultima = ahora;
        }
    };
    std::vector<HechoRadio1> hechos;
    if (!CorrerRadio1(o, estado, hechos, &gParar, avance, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Every cover is proven again, over its group and its development, before
    // it is named or written.
    std::vector<HechoRadio1> probados;
    for (const HechoRadio1& h : hechos) {
        if (h.faltan != 0)
            continue;
        std::string por;
        if (!ProbarRadio1(h.codigo, &por)) {
            std::fprintf(stderr, "a cover of task %d of D%dT%d does not hold: %s\n", h.tarea.indice, h.tarea.forma.d,
                         h.tarea.forma.t, por.c_str());
            return 1;
        }
        std::printf("D%dT%d al 13: %lld columns (Z2^%d x Z3^%d, %d coupled, K = %d), task %d: %s\n", h.tarea.forma.d,
                    h.tarea.forma.t, (long long)h.codigo.Columnas(), h.codigo.a, h.codigo.b, h.tarea.forma.acoplados,
                    int(h.codigo.S.size()), h.tarea.indice, Escribir(h.codigo).c_str());
        probados.push_back(h);
    }
    if (!matrices.empty() && !Anotar(matrices, orden, probados)) {
        std::fprintf(stderr, "cannot write %s\n", matrices.c_str());
        return 1;
    }
    return gParar ? 130 : 0;
}
