/*
 * Turns a run of radius-1 searches into tasks, carries them out on threads and keeps the ended
 * ones as lines of text. CorrerRadio1 loads the state file into a map keyed by task, hands the
 * tasks the map lacks to EnHilos and rewrites the file as each one ends. Whether a task counts as
 * done rests on its key alone, so another budget, seed or setting makes new tasks. The threads
 * share the map, the counters and the write flag under one mutex, while the searches themselves
 * run outside it.
 */
#include "Radio1Tareas.h"

#include "Hilos.h"
#include "Lineas.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

namespace brovena::reducciones {

namespace {

// The shape comes first, so the sorted state file keeps the tasks of one shape together. A field
// left out here would let two different tasks pass for the same one.
auto Clave(const TareaRadio1& x)
{
    const FormaRadio1& f = x.forma;
    return std::make_tuple(f.d, f.t, f.a, f.b, f.acoplados, f.K, x.metodo, x.pasos, x.ajustes, x.semilla, x.indice);
}

} // namespace

std::uint64_t TareaRadio1::Semilla() const
{
    const FormaRadio1& f = forma;
    // The product keeps a small budget and a small seed from cancelling out: with a plain xor,
    // seed 1 with budget 2 and seed 2 with budget 1 would both give 3. The namespace is spelled
    // out because the member of the same name hides the function.
    return reducciones::Semilla(semilla ^ std::uint64_t(pasos) * 0x9E3779B97F4A7C15ull ^ ajustes,
                                {f.d, f.t, f.a, f.b, f.acoplados, f.K, metodo, indice});
}

bool TareaRadio1::operator<(const TareaRadio1& o) const { return Clave(*this) < Clave(o); }

// "tarea d t a b c K metodo pasos ajustes semilla indice faltan | code"
std::string Escribir(const HechoRadio1& h)
{
    const TareaRadio1& x = h.tarea;
    const FormaRadio1& f = x.forma;
    std::ostringstream o;
    o << "tarea " << f.d << ' ' << f.t << ' ' << f.a << ' ' << f.b << ' ' << f.acoplados << ' ' << f.K << ' '
      << x.metodo << ' ' << x.pasos << ' ' << x.ajustes << ' ' << x.semilla << ' ' << x.indice << ' ' << h.faltan
      << " | " << Escribir(h.codigo);
    return o.str();
}

// Fills a local first, so h is untouched when the line is refused.
bool Leer(const std::string& linea, HechoRadio1& h, std::string* error)
{
    auto fallo = [error](const char* por) {
        if (error)
            *error = por;
        return false;
    };
    const std::size_t barra = linea.find(" | ");
    if (barra == std::string::npos)
        return fallo("no code after the task");
    std::istringstream in(linea.substr(0, barra));
    std::string w;
    HechoRadio1 x;
    FormaRadio1& f = x.tarea.forma;
    // The last read has to fail: a further word before the bar means the line has another layout.
    if (!(in >> w) || w != "tarea" ||
        !(in >> f.d >> f.t >> f.a >> f.b >> f.acoplados >> f.K >> x.tarea.metodo >> x.tarea.pasos >>
          x.tarea.ajustes >> x.tarea.semilla >> x.tarea.indice >> x.faltan) ||
        (in >> w))
        return fallo("not a task");
    if (!Admisible(f) || x.tarea.metodo < 0 || x.tarea.metodo > 2 || x.faltan < 0)
        return fallo("not a task of the search");
    std::string por;
    if (!Leer(linea.substr(barra + 3), x.codigo, &por))
        return fallo("its code does not read");
    const CodigoMatriz& c = x.codigo;
    if (c.r != 1 || c.d != f.d || c.t != f.t || c.a != f.a || c.b != f.b || int(c.S.size()) != f.K)
        return fallo("its code is not of its shape");
    h = std::move(x);
    return true;
}

// Numbers run from 0, so raising tareas from 6 to 8 keeps the keys of tasks 0 to 5 and adds only 6
// and 7.
std::vector<TareaRadio1> TareasRadio1(const OpcionesTareasRadio1& o)
{
    std::vector<TareaRadio1> v;
    for (const FormaRadio1& f : o.formas)
        for (int i = 0; i < o.tareas; ++i) {
            TareaRadio1 x;
            x.forma = f;
            x.metodo = int(o.busqueda.metodo);
            x.pasos = o.busqueda.pasos;
            x.ajustes = Ajustes(o.busqueda);
            x.semilla = o.busqueda.semilla;
            x.indice = i;
            v.push_back(x);
        }
    return v;
}

bool CorrerRadio1(const OpcionesTareasRadio1& o, const std::string& estado, std::vector<HechoRadio1>& hechos,
                  const std::atomic<bool>* parar, const std::function<void(const std::string&)>& avance,
                  std::string* error)
{
    std::vector<HechoRadio1> previos;
    if (!LeerLineas(estado, previos, error, true))
        return false;
    std::map<TareaRadio1, HechoRadio1> hecho;
    // Of two lines with the same key the later one stays.
    for (HechoRadio1& h : previos)
        hecho[h.tarea] = std::move(h);
    const std::vector<TareaRadio1> todas = TareasRadio1(o);
    std::vector<TareaRadio1> faltan;
    for (const TareaRadio1& x : todas)
        if (!hecho.count(x))
            faltan.push_back(x);

    std::mutex m;
    bool escrito = true;
    // The whole file again, in the order of the tasks' keys: what it holds
    // depends only on the tasks ended.
    auto guardar = [&] {
        // Reads the whole map, so the caller must hold m.
        std::vector<HechoRadio1> v;
        for (const auto& [k, h] : hecho)
            v.push_back(h);
        return EscribirLineas(estado, v,
                              "# The tasks ended of a run of buscar_radio1 (tools/reducciones/Radio1Tareas.h):\n"
                              "# tarea d t a b coupled K method budget settings seed index uncovered | code\n");
    };
    const auto inicio = std::chrono::steady_clock::now();
    std::size_t terminadas = 0, halladas = 0;
    auto hacer = [&](const TareaRadio1& x) {
        OpcionesRadio1 b = o.busqueda;
        b.semilla = x.Semilla();
        const ResultadoRadio1 r = BuscarRadio1(x.forma, b, parar);
        // A cover may end a search early, so a short count means a stop only where none was found:
        // 4,000,000 steps of 10,000,000 without a cover are dropped.
        if (!r.hallado && r.pasos < x.pasos)
            return 0; // stopped: done again by the next run
        HechoRadio1 h{x, r.faltan, r.codigo};
        std::lock_guard<std::mutex> l(m);
        hecho[x] = h;
        ++terminadas;
        halladas += r.hallado;
        // guardar stands first so that it still runs after an earlier failure, and a later success
        // does not clear that failure.
        escrito = guardar() && escrito;
        return 0;
    };
    // Takes m itself, so it must not be called with the lock held; avance runs under it, one line
    // at a time.
    auto progreso = [&](std::size_t) {
        if (!avance)
            return;
        std::lock_guard<std::mutex> l(m);
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio);
        // The fewest uncovered of each shape so far.
        std::map<std::tuple<int, int, int, int, int, int>, int> menor;
        // The map also holds tasks read from the file, so these minima may come from earlier runs,
        // while the counts above are of this run alone.
        for (const auto& [k, h] : hecho) {
            const FormaRadio1& f = k.forma;
            const auto c = std::make_tuple(f.d, f.t, f.a, f.b, f.acoplados, f.K);
            menor[c] = menor.count(c) ? std::min(menor[c], h.faltan) : h.faltan;
        }
        std::ostringstream linea;
        linea << terminadas << " of " << faltan.size() << " tasks in " << s.count() << " s, " << halladas
              << " covers;";
        for (const auto& [c, n] : menor)
            linea << " D" << std::get<0>(c) << "T" << std::get<1>(c) << " Z2^" << std::get<2>(c) << "xZ3^"
                  << std::get<3>(c) << " c" << std::get<4>(c) << " K" << std::get<5>(c) << ": " << n;
        avance(linea.str());
    };
    EnHilos<int>(faltan, o.hilos, parar, progreso, [](const TareaRadio1& x) { return x.forma.Columnas(); }, hacer);
    progreso(0);
    if (!escrito) {
        if (error)
            *error = "cannot write " + estado;
        return false;
    }
    hechos.clear();
    // Taking each entry out as it is listed leaves only other runs' tasks for the loop below, and
    // lists a shape asked for twice once. Stopped tasks are simply absent.
    for (const TareaRadio1& x : todas)
        if (auto p = hecho.find(x); p != hecho.end()) {
            hechos.push_back(p->second);
            hecho.erase(p);
        }
    for (auto& [k, h] : hecho)
        hechos.push_back(std::move(h));
    return true;
}

} // namespace brovena::reducciones
