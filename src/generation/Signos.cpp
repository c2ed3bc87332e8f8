/*
 * Turns the chosen signs into the data a development needs. The sign table is filled from texts or
 * by Poner; Posiciones then lists the doubles and triples with their letters, and FilaBase writes
 * the starting row from both. ColumnasDesarrollo gives the number of columns from the two counts.
 */
#include "generation/Signos.h"

#include <cstring>
#include <sstream>

namespace brovena {

SignosCalculo SignosCalculo::Desde(const std::string (&partidos)[14])
{
    SignosCalculo r;
    for (int m = 1; m <= 14; ++m) {
        const std::string& g = partidos[m - 1];
        bool uno = false, equis = false, dos = false;
        // Order and repeats within a group do not matter and other characters are ignored: "X1"
        // and "1X" give the same bytes, "" gives none.
        for (char c : g) {
            uno |= c == '1' || c == 'a';
            equis |= c == 'X' || c == 'x' || c == 'b';
            dos |= c == '2' || c == 'c';
        }
        r.Poner(m, uno, equis, dos);
    }
    return r;
}

SignosCalculo SignosCalculo::DesdeTexto(const std::string& texto)
{
    std::istringstream in(texto);
    std::string g[14];
    // With fewer than 14 groups the remaining strings stay empty, so those matches get no sign.
    for (auto& x : g)
        in >> x;
    return Desde(g);
}

void SignosCalculo::Poner(int partido, bool uno, bool equis, bool dos)
{
    s[partido][1] = uno;
    s[partido][2] = equis;
    s[partido][3] = dos;
}

int SignosCalculo::NumDobles() const
{
    int n = 0;
    for (int m = 1; m <= 14; ++m)
        n += NumSignos(m) == 2;
    return n;
}

int SignosCalculo::NumTriples() const
{
    int n = 0;
    for (int m = 1; m <= 14; ++m)
        n += NumSignos(m) == 3;
    return n;
}

void SignosCalculo::EscribirPleno(char* fila0) const
{
    // The home side fills bytes 0 to 3 and the away side 10 to 13; bytes 4 to 9 are not touched.
    for (int g = 0; g < 4; ++g) {
        fila0[g] = s[15][g] ? 'a' : ' ';
        fila0[10 + g] = s[16][g] ? 'a' : ' ';
    }
}

char SignosCalculo::LetraUnica(int partido) const
{
    if (s[partido][1])
        return 'a';
    if (s[partido][2])
        return 'b';
    if (s[partido][3])
        return 'c';
    return ' ';
}

void LetrasDoble(const SignosCalculo& s, int partido, char& primera, char& segunda)
{
    if (s.Tiene(partido, 0)) {
        primera = 'a';
        // Needs exactly two signs: 1X gives a b, 12 gives a c, and X2 falls to the other branch.
        segunda = s.Tiene(partido, 1) ? 'b' : 'c';
    } else {
        primera = 'b';
        segunda = 'c';
    }
}

PosicionesDesarrollo Posiciones(const SignosCalculo& s)
{
    PosicionesDesarrollo p;
    for (int tipo = 2; tipo <= 3; ++tipo)
        for (int m = 1; m <= 14; ++m) {
            if (s.NumSignos(m) != tipo)
                continue;
            p.partido[p.L] = m;
            p.base[p.L] = tipo;
            if (tipo == 2) {
                LetrasDoble(s, m, p.letras[p.L][0], p.letras[p.L][1]);
            } else {
                p.letras[p.L][0] = 'a';
                p.letras[p.L][1] = 'b';
                p.letras[p.L][2] = 'c';
            }
            ++p.L;
        }
    return p;
}

void PosicionesDesarrollo::FilaBase(const SignosCalculo& s, char* fila) const
{
    // Byte 0 and the 14 matches; a match without signs stays blank.
    std::memset(fila, ' ', 15);
    for (int m = 1; m <= 14; ++m)
        if (s.NumSignos(m) == 1)
            fila[m] = s.LetraUnica(m);
    for (int j = 0; j < L; ++j)
        fila[partido[j]] = letras[j][0];
}

std::int64_t ColumnasDesarrollo(int dobles, int triples)
{
    // 2 doubles and 3 triples: 4 x 27 = 108.
    std::int64_t c = 1;
    for (int i = 0; i < dobles; ++i)
        c *= 2;
    for (int i = 0; i < triples; ++i)
        c *= 3;
    return c;
}

} // namespace brovena
