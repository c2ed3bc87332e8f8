#pragma once
// Figures: the shape of the runs of one sign (or of the variants) in a column
// that holds n of them, an unordered set of run lengths adding up to n. The
// code of a figure, CodigoFigura, is the number written as the count, the
// number of runs and the product of the run lengths one after another
// (5 ones in runs 2, 2, 1: 534; a series that never occurs: 1; fourteen
// equal signs: 14114). Codes index the Figura tables of TFiltrOpc and the
// figure statistics.
#include <string>
#include <vector>

int CodigoFigura(int cantidad, int rachas, int producto);

struct FiguraListada {
    std::string nombre; // run lengths from the longest down, joined by "-"
    int codigo;
};

// The figures of count n (0-14) in the order the figure pages show them: the
// single run first, then one batch per longest run from n - 1 down to 1.
std::vector<FiguraListada> ListarFiguras(int n);

// CodigoFigura of a figure name such as "3-1-1".
int CodigoFiguraN(const std::string& nombre);

// Every code that the figures of counts 0 to 14 have, ascending, no repeats.
const std::vector<int>& CodigosFiguras();
