#pragma once
// The rules that turn 1/X/2 percentages into signs and goal classes: the bet
// editor's sign assignment from its percentage sources, the automatic
// system's two match orders, the agreement of several sources, the random
// forecasts, and what the odds and operator viewers mark and show.
//
// Signs are coded as the grid takes them: 1 = "1", 2 = "X", 3 = "2"; 0 = none.
#include "generation/SistemaAutomatico.h"
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brovena {

// The most probable sign of a row in the grid's coding: none when all three
// are 0; else the automatic system's single sign (SencilloMasProbable of
// generation/SistemaAutomatico.h: 1 when p1 is not below the other two; X
// when pX is above p1 and not below p2; else 2; ties to 1, then X).
int SignoMasProbable(int p1, int pX, int p2);

// What the viewers mark: the most probable sign, and 1 for a row of zeros.
int SignoMarcado(int p1, int pX, int p2);

// Whether the sign is the row's favourite: 1 when p1 >= pX and p1 >= p2; X
// when pX > p1 and pX >= p2; 2 when p2 > p1 and p2 >= pX.
bool SignoFavorito(int signo, int p1, int pX, int p2);

// The best sign a match does not hold yet: the largest percentage above 0
// among the signs not held, the candidates taken in the order 2, X, 1 and a
// later one winning only when strictly larger (ties to 2, then X). 0 when no
// sign not held has a percentage above 0.
int MejorSignoLibre(int p1, int pX, int p2, bool con1, bool conX, bool con2);

// The first largest of the four goal classes 0, 1, 2, M of a Pleno side (a
// later class wins only when strictly larger): 0 for four zeros.
int PrimeraClaseMayor(const std::array<std::int16_t, 4>& fila);
// The class a source offers for a Pleno side: the first largest, 4 (none)
// when all four values are 0.
std::uint8_t ClasePlenoProbable(const std::array<std::int16_t, 4>& fila);

// The orders of the automatic doubles-and-triples system from the active rows
// 1 to 14: the matches with some percentage, by increasing spread
// (|p1-pX| + |p1-p2| + |pX-p2|) in `triples` and by increasing lead of the
// favourite over the second sign in `dobles`, from position 1; a selection
// sort that takes the first smallest in the current order for each position.
// Positions after the last match, and position 0, hold 0.
void OrdenesSistemaAutomatico(const PorcentajesSignos& activo, std::array<std::uint16_t, 17>& triples,
                              std::array<std::uint16_t, 17>& dobles);

// Sincronia for one match over the rows of the sources that take part, in
// their order: -1 when none takes part; the first source's most probable
// sign, 0 when its row is all zero; any later row of zeros or with another
// sign makes it 0 (disagreement), which is final.
int SignoConcordante(const std::vector<std::array<int, 3>>& filas);

// The pseudo-random numbers of the random forecasts, 0 to 32767 each. An
// editor seeds its own generator once; every draw continues the sequence.
class AzarPronosticos {
public:
    explicit AzarPronosticos(std::uint32_t semilla = 1) : estado_(semilla) {}
    void Sembrar(std::uint32_t semilla) { estado_ = semilla; }
    int Sacar()
    {
        estado_ = estado_ * 214013u + 2531011u;
        return int((estado_ >> 16) & 0x7FFFu);
    }
    // A seed that differs from one editor to the next.
    static std::uint32_t SemillaNueva();

private:
    std::uint32_t estado_;
};

// A whole percentage with at least two digits: "07", "45", "100".
std::string DosCifras(int porcentaje);

// The x of an odds text of 1 to 4 characters in the odds viewer's bookmaker
// column 1 to 4: right-aligned on the column.
int PosicionCuota(int columna, int longitud);

} // namespace brovena
