#include "generation/Signos.h"

#include <sstream>

namespace brovena {

SignosCalculo SignosCalculo::Desde(const std::string (&partidos)[14])
{
    SignosCalculo r;
    for (int m = 1; m <= 14; ++m) {
        const std::string& g = partidos[m - 1];
        bool uno = false, equis = false, dos = false;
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
        segunda = s.Tiene(partido, 1) ? 'b' : 'c';
    } else {
        primera = 'b';
        segunda = 'c';
    }
}

std::int64_t ColumnasDesarrollo(int dobles, int triples)
{
    std::int64_t c = 1;
    for (int i = 0; i < dobles; ++i)
        c *= 2;
    for (int i = 0; i < triples; ++i)
        c *= 3;
    return c;
}

} // namespace brovena
