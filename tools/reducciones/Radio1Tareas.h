#pragma once
// The runs of the radius-1 search (Radio1.h): for each cell asked for, every
// shape of code that would reach its target size (FormasRadio1), each given a
// number of searches, one a task, on every core. A task's seed is mixed from
// the run's seed and the task itself, so what a task finds depends only on
// the seed and its budget, never on the cores or the order tasks end in.
//
// The run keeps a file of its state: a line for every task ended, with the
// fewest elements its search left uncovered and the code of that state. Each
// task ended is written into it at once (to a temporary name renamed into
// place), and a run started again over the same file does only the tasks it
// does not hold. A task stopped before its end is not written.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Radio1.h"

namespace brovena::reducciones {

struct TareaRadio1 {
    FormaRadio1 forma;
    int metodo = 0; // OpcionesRadio1::Metodo
    std::int64_t pasos = 0;
    std::uint64_t ajustes = 0; // Ajustes of the search's options
    std::uint64_t semilla = 0; // the run's
    int indice = 0;            // the task's number among those of its shape
    // Its own seed, mixed from all of the above.
    std::uint64_t Semilla() const;
    bool operator<(const TareaRadio1& o) const;
    bool operator==(const TareaRadio1& o) const { return !(*this < o) && !(o < *this); }
};

struct HechoRadio1 {
    TareaRadio1 tarea;
    int faltan = 0;
    CodigoMatriz codigo; // the state that left fewest uncovered (a cover where faltan is 0)
};

// The state file: a line a task ended (lines starting with '#' passed over).
std::string Escribir(const HechoRadio1& h);
bool Leer(const std::string& linea, HechoRadio1& h, std::string* error = nullptr);

struct OpcionesTareasRadio1 {
    std::vector<FormaRadio1> formas; // the shapes to search
    int tareas = 1;                  // searches of each shape
    OpcionesRadio1 busqueda;         // method, budget, restarts, tenures, temperatures; its seed is the run's
    int hilos = 0;                   // 0: every core
};

// The tasks of the run, shape after shape, each shape's in the order of their
// numbers.
std::vector<TareaRadio1> TareasRadio1(const OpcionesTareasRadio1& o);

// Runs the tasks the state file does not hold yet, writing each into it as it
// ends; every task ended of the file and of this run, in the order of the
// tasks (the file's own ones of other runs after them). avance gets a line of
// progress now and then. False, with the reason, when the state file cannot be
// read or written.
bool CorrerRadio1(const OpcionesTareasRadio1& o, const std::string& estado, std::vector<HechoRadio1>& hechos,
                  const std::atomic<bool>* parar = nullptr,
                  const std::function<void(const std::string&)>& avance = {}, std::string* error = nullptr);

} // namespace brovena::reducciones
