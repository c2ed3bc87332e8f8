#pragma once
// The reduction library as it is put together: codes of the developments of d
// doubles and t triples (1 <= d + t <= 14), the known ones and those searched,
// and for every (d, t) and radius r (al 13, 12, 11: r = 1, 2, 3) the smallest
// system they make by direct sums (radii add up), by reading a triple as a
// double, by dropping a match, or by taking a system of a smaller radius.
//
// A column holds d + t digits, the doubles first (0, 1) then the triples (0, 1,
// 2); the library files write them as the letters 'a', 'b', 'c'.
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Matrices.h"

namespace brovena::reducciones {

struct Codigo {
    int d = 0, t = 0;
    int n = 0;                   // columns
    std::vector<std::uint8_t> v; // digits, d + t per column
    std::string origen;          // what made it, for the table of the library
    int L() const { return d + t; }
};

std::int64_t Volumen(int d, int t);
// The columns within r of one column (the sphere), and the sphere-covering
// bound: no system of (d, t) at radius r has fewer than Volumen / TamBola.
std::int64_t TamBola(int d, int t, int r);
std::int64_t CotaEsferas(int d, int t, int r);

// Sorts the columns and drops repeated ones.
void Normalizar(Codigo& c);
// Whether every column of the development lies within r (at most 3) of the
// code, marked ball by ball over the whole development.
bool Cubre(const Codigo& c, int r);

Codigo Completo(int d, int t);
Codigo Suma(const Codigo& a, const Codigo& b);
Codigo Perforar(const Codigo& a, bool doble);
Codigo Binarizar(const Codigo& a);
// The columns of a code of the matrix method.
Codigo DeMatriz(const CodigoMatriz& m);
// Unions of cosets of ternary linear codes found by short fixed-seed searches:
// 62 cosets of a [7, 1] code (186 columns within 1 of every column of 7
// triples) and 6 cosets of an [8, 4] code (486 columns for 8 triples), as codes
// of the matrix method. The library's search starts from them.
std::vector<CodigoMatriz> CodigosCogrupos();

// "D4T7 al 12", "D1T0 in full": a cell in the messages and the tables.
std::string Celda(int d, int t, int r);

std::string NombreBase(int r, int d, int t);
// False for a file that is not a system of (d, t): empty, not a whole number
// of columns, or a letter that is not one of its match's signs.
bool LeerBase(const std::string& ruta, int d, int t, Codigo& c);
std::vector<std::uint8_t> Letras(const Codigo& c);

// The codes of the matrix method kept in a text file, one a line (lines
// starting with '#' and empty ones are passed over). False, with the line and
// its fault, when a line is not a code.
bool LeerMatrices(const std::string& ruta, std::vector<CodigoMatriz>& codigos, std::string* error = nullptr);
// Writes a file of the library or of bases/ (to a temporary name renamed into
// place); false, said on stderr, when it cannot.
bool EscribirDatos(const std::string& ruta, const std::vector<std::uint8_t>& datos);

using Clave = std::tuple<int, int, int>; // d, t, r

struct LineaAmalgama; // Amalgamas.h
struct LineaParticion;

struct Receta {
    enum Tipo { Ninguna, Completa, UnaColumna, Base, Menor, Sum, Binar, PerfD, PerfT } tipo = Ninguna;
    int d1 = 0, t1 = 0, r1 = 0; // first term of a sum
    std::int64_t tam = std::numeric_limits<std::int64_t>::max();
};

class Biblioteca {
public:
    std::map<Clave, Codigo> bases;
    Receta R[15][15][4];

    // The known codes: ternary Hamming codes of length 4 and 13, the ternary
    // Golay code and its extension, binary Hamming and repetition codes.
    void BasesConocidas();
    // Takes a code as a base of (d, t) at radius r where it is smaller than the
    // one there; a code that does not cover is refused (false).
    bool Poner(const Codigo& c, int r);
    // The codes of the matrix method, each proven before it is taken; false
    // when one does not cover (its cell is named on stderr).
    bool PonerMatrices(const std::vector<CodigoMatriz>& codigos);
    // The smallest system of every (d, t, r) from the bases.
    void Calcular();
    // Takes the amalgamated sum of the line over the systems the library makes
    // now, its radius checked from the profiles of its two terms and proven over
    // the whole development, and computes the library again. False, with the
    // reason in por, when it does not apply to those systems.
    bool PonerAmalgama(const LineaAmalgama& l, std::string* por = nullptr);
    // Likewise a partitioned sum (Amalgamas.h): false when the system it splits
    // has another number of columns than the line has classes, or the sum does
    // not cover.
    bool PonerParticion(const LineaParticion& l, std::string* por = nullptr);
    std::int64_t Tam(int d, int t, int r) const { return R[d][t][r].tam; }
    // The system of (d, t, r), made as its recipe says.
    const Codigo& Construir(int d, int t, int r);
    // How the system of (d, t, r) is made, in words ("sum of D2T1 al 13 and
    // D3T4 al 12", "matrix code ...").
    std::string Construccion(int d, int t, int r) const;

    // A system can come out smaller than its recipe's count (a sum, a triple
    // read as a double or a match dropped can give the same column twice, and
    // the copies go): each such system is taken as a base of its cell, proven,
    // and the library computed again, until none is; the number taken.
    int Asentar();
    // Forgets the systems built, after the bases changed.
    void Olvidar() { hechos_.clear(); }

private:
    std::map<Clave, Codigo> hechos_;
};

// The library with every code it is made of: the known ones, the annealing
// results of the bases folder, the matrix codes of the matrices file, the codes
// kept as columns in the folder columnas/ beside it, the partitioned sums of
// particiones.txt and the amalgamated sums of amalgamas.txt beside it, each
// proven before it is taken (Fuentes.h); false, with the file and the cell on
// stderr, when one does not read, does not cover or does not apply.
bool Cargar(Biblioteca& b, const std::string& bases, const std::string& matrices);
// Writes the library into the program folder dir: Rdc/AlXIII, Rdc/AlXII,
// Rdc/AlXI with every system (each proven again before it is written) and
// the library index of each level, from the sources as they ship
// (ConstruirEnviada, Fuentes.h: every source the record names there, no cell
// larger than cotas.tsv ships). 0 when done, 1 when a file cannot be written,
// 2 when a source is missing or wrong or a cell would be larger.
int GenerarBiblioteca(const std::string& dir, const std::string& bases, const std::string& matrices);

} // namespace brovena::reducciones
