#pragma once
// The files the reduction library is made of, as they were read: the annealing
// results of bases/, the matrix codes of the matrices file and, beside it, the
// codes kept as columns in columnas/, the partitioned sums of particiones.txt
// and the amalgamated sums of amalgamas.txt. The build reads them and makes
// the library from them (Construir); the searches add what they find and write
// them back (EscribirFuentes), every line they did not touch as it was.
//
// Beside the matrices file lie two more: cotas.tsv, the published bounds and
// the most columns the library may ship for each cell, and fuentes.tsv, the
// record of what the library is made with. The build reads the sources as
// they ship (ConstruirEnviada): a source the record names and the files do
// not hold, or a cell they make larger than cotas.tsv ships, stops it.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Lineas.h"
#include "Matrices.h"

namespace brovena::reducciones {

struct Fuentes {
    std::string bases;    // the folder of the annealing results
    std::string matrices; // the matrices file; the other files lie beside it
    std::map<Clave, Codigo> recocidos; // bases/, by cell
    ArchivoLineas<CodigoMatriz> codigos;
    std::map<Clave, Codigo> columnas;  // columnas/, by cell
    std::map<Clave, std::string> notas; // the comment a code of columnas/ carries, where it has one
    ArchivoLineas<LineaParticion> particiones;
    ArchivoLineas<LineaAmalgama> amalgamas;
    std::set<Clave> puestas;           // the codes of columnas/ put in since the files were read

    std::string Carpeta() const;
    std::string NombreMatrices() const; // the matrices file's name within its folder
    // A code of columnas/ a search puts in, in place of the one of its cell.
    void PonerColumnas(const Clave& celda, Codigo c);
    // The comment of a run ("# Written by ..."): above the lines it added to
    // the text files, and in every code of columnas/ it put in.
    void Nota(const std::string& comentario);
};

// A line of the table of published bounds (cotas.tsv): the level, the cell,
// the published upper bound, the lower bound (0 where none is given) and the
// size the library holds itself to (no shipped system may be larger).
struct Cota {
    int nivel = 0, d = 0, t = 0;
    std::int64_t arriba = 0, abajo = 0, tope = 0;
};
bool LeerCotas(const std::string& ruta, std::vector<Cota>& cotas, std::string* error = nullptr);

// The record of the sources (fuentes.tsv): for every file of bases/ and of
// columnas/, and for every cell of the items of each text file, the number
// of them the library is made with. A line a file and cell:
//   <file>\t<level>\t<d>\t<t>\t<items>
// the file named within the folder (bases/Base1D0T3.prq, columnas/Col2D10T1.bin,
// matrices.txt, particiones.txt, amalgamas.txt), 1 item for the files of a cell.
using RegistroFuentes = std::map<std::pair<std::string, Clave>, int>;
inline constexpr const char* kRegistro = "fuentes.tsv";
RegistroFuentes RegistroDe(const Fuentes& f);
std::string TextoRegistro(const RegistroFuentes& r);
bool LeerRegistro(const std::string& ruta, RegistroFuentes& r, std::string* error = nullptr);
// Whether f holds every source the record names; each one it lacks said on
// stderr, with its file and its cell.
bool Completas(const Fuentes& f, const RegistroFuentes& r);

// f(d, t, r) for every cell of the library, level by level.
template <class F>
void PorCelda(F&& f)
{
    for (int r = 1; r <= 3; ++r)
        for (int d = 0; d <= 14; ++d)
            for (int t = 0; d + t <= 14; ++t)
                if (d + t >= 1)
                    f(d, t, r);
}

// Reads every file; false, with the file and the cell on stderr, when one is
// not what it should be (a base or a code of columns that does not read, a line
// that is not a code or a sum).
bool LeerFuentes(const std::string& bases, const std::string& matrices, Fuentes& f);

// What a search does with a sum that no longer applies to the systems the
// library makes at its place in the build (a system it is built on changed):
// mends the line (true) or lets it be dropped (false). tam is the size the
// library has for the sum's cell at that point.
struct Arreglos {
    std::function<bool(LineaParticion&, const Codigo& sistema, std::int64_t tam)> particion;
    std::function<bool(LineaAmalgama&, const Codigo& a, const Codigo& b, std::int64_t tam)> amalgama;
};

// The library of the files, made as the build makes it: the known codes, the
// bases, the matrix codes and the codes of columns, each proven before it is
// taken, then the partitioned and the amalgamated sums in the order of their
// files, each over the systems the library makes at that point. False, with
// the file, the line and the cell on stderr, when a code does not cover or a
// sum does not apply, unless arreglos mends or drops it (in f).
bool Construir(Fuentes& f, Biblioteca& b, const Arreglos* arreglos = nullptr);

// The library as it ships, as the build makes it: the sources read
// (LeerFuentes), every source the record beside the matrices file names among
// them (Completas), the library made (Construir), and every cell at most the
// size cotas.tsv beside it ships. False, with the file and the cell on
// stderr, at the first of these that fails.
bool ConstruirEnviada(const std::string& bases, const std::string& matrices, Fuentes& f, Biblioteca& b);
// Every cell of b at most the size the table ships; false, with the table
// and each cell larger (or missing from it) on stderr, when one is not, a
// larger one with the sources the record names for it.
bool DentroDeCotas(const Biblioteca& b, const std::vector<Cota>& cotas, const std::string& ruta,
                   const RegistroFuentes* registro = nullptr);

// Writes the matrices file, the codes of columns, particiones.txt,
// amalgamas.txt and the record of them all (fuentes.tsv) of f into the folder
// carpeta (each to a temporary name renamed into place, a file whose text
// would not change left alone); false, said on stderr, when one cannot be
// written.
bool EscribirFuentes(const Fuentes& f, const std::string& carpeta);

} // namespace brovena::reducciones
