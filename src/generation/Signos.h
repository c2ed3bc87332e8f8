#pragma once
// The snapshot of the editor's signs that every generation works from: rows 1
// to 14 the matches (bytes 1, 2, 3 set when 1, X, 2 is chosen), row 15 the home
// side of the Pleno al 15 (bytes 0 to 3 for goal classes 0, 1, 2, M), row 16
// the away side. Row 0 and byte 0 of the match rows are not used.
#include <cstdint>
#include <string>

namespace brovena {

struct SignosCalculo {
    std::uint8_t s[17][4] = {};

    // From 14 sign groups such as "1", "1X", "X2", "1X2" (or letters "a", "ab" ...).
    static SignosCalculo Desde(const std::string (&partidos)[14]);
    // "1 1X 12 ..." separated by spaces, 14 groups; the Pleno is left empty.
    static SignosCalculo DesdeTexto(const std::string& texto);

    void Poner(int partido, bool uno, bool equis, bool dos);
    bool Tiene(int partido, int signo) const { return s[partido][signo + 1] != 0; } // signo 0, 1, 2
    int NumSignos(int partido) const { return (s[partido][1] != 0) + (s[partido][2] != 0) + (s[partido][3] != 0); }
    int NumDobles() const;
    int NumTriples() const;
    // Row 0 of a bet set: 'a' for each selected goal class, ' ' otherwise.
    void EscribirPleno(char* fila0) const;
    // The sign letter of a match with one sign ('a', 'b', 'c'); ' ' with none.
    char LetraUnica(int partido) const;
};

// The letters of a double's two signs in the order 1, X, 2 ('a' and 'b' for 1X).
void LetrasDoble(const SignosCalculo& s, int partido, char& primera, char& segunda);

// The positions of a development column: the doubles in match order, then the
// triples; for each its match, its number of letters and the row letter of
// each of its letters ('a' the first sign of a double, 'b' the second).
struct PosicionesDesarrollo {
    int L = 0;
    int partido[14] = {};
    int base[14] = {};
    char letras[14][3] = {};
    // The row every column starts from: singles with their sign, the
    // development's matches with their first letter, byte 0 blank.
    void FilaBase(const SignosCalculo& s, char* fila) const;
};
PosicionesDesarrollo Posiciones(const SignosCalculo& s);

// 2^d 3^t.
std::int64_t ColumnasDesarrollo(int dobles, int triples);

} // namespace brovena
