/*
 * Turns saved bets into the plain view the hit count reads. Each VistaDe starts from a default
 * view, copies the bet's marks into sign bits and Pleno flags, mostly through the helpers here,
 * and fills the fields of its type. Results map to the same bits as the cells, so one AND tells a
 * hit. Apart from the Sencilla's, the views also hold a pointer to the bet or its columns, so the
 * bet must outlive them.
 */
#include "scrutiny/VistaApuesta.h"

#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"

#include <algorithm>

namespace brovena {

ResultadosJornada ResultadosDesconocidos()
{
    ResultadosJornada r;
    r.fill('n');
    return r;
}

ResultadosJornada ResultadosEnBlanco()
{
    ResultadosJornada r;
    r.fill(' ');
    return r;
}

bool SignoConocido(char r)
{
    return r == 'a' || r == 'b' || r == 'c';
}

bool ClasePlenoConocida(char r)
{
    return r >= '0' && r <= '3';
}

// An unknown result gives 0, so TieneSigno with that bit is false for any cell, full or empty.
std::uint8_t BitResultado(char r)
{
    switch (r) {
    case 'a':
        return kSigno1;
    case 'b':
        return kSignoX;
    case 'c':
        return kSigno2;
    default:
        return 0;
    }
}

int VistaApuesta::NumSignos(int columna, int partido) const
{
    // 1 and 2 marked make 5, which counts 1 + 0 + 1 = 2.
    const std::uint8_t s = signos[columna][partido];
    return ((s & kSigno1) != 0) + ((s & kSignoX) != 0) + ((s & kSigno2) != 0);
}

std::string VistaApuesta::TextoCelda(int columna, int partido) const
{
    std::string t;
    if (TieneSigno(columna, partido, kSigno1))
        t += '1';
    if (TieneSigno(columna, partido, kSignoX))
        t += 'X';
    if (TieneSigno(columna, partido, kSigno2))
        t += '2';
    return t;
}

// Replaces the whole cell. Order, repeats and the case of the X don't matter, and other characters
// add nothing: "2x" gives 4 | 2 = 6, which TextoCelda writes as "X2".
void VistaApuesta::PonerCelda(int columna, int partido, const std::string& texto)
{
    std::uint8_t s = 0;
    for (char c : texto)
        s |= c == '1' ? kSigno1 : c == 'X' || c == 'x' ? kSignoX : c == '2' ? kSigno2 : 0;
    signos[columna][partido] = s;
}

namespace {

std::uint8_t Celda(const PartidoQuiniela& p, int columna)
{
    return std::uint8_t((p.Marca(columna, 0) ? kSigno1 : 0) | (p.Marca(columna, 1) ? kSignoX : 0) |
                        (p.Marca(columna, 2) ? kSigno2 : 0));
}

void ColumnaDeMarcas(const TQuiniela& q, VistaApuesta& v, int columna)
{
    // Row 15 is left to PlenoDeMarcas, as its marks are goal classes, not signs.
    for (int m = 1; m <= 14; ++m)
        v.signos[columna][m] = Celda(q.LeerPartido(std::int16_t(m)), columna);
}

void Elige8DeMarcas(const TQuiniela& q, VistaApuesta& v)
{
    v.numElige8 = q.NumElige8();
    for (int m = 1; m <= 14; ++m)
        v.elige8[std::size_t(m)] = q.PartidoElige8(std::int16_t(m)) != 0;
}

// Three marks are read for a side and M is derived from them: marks 0, 1, 0 give class 1 alone,
// while no marks give lado[3] alone.
void PlenoLado(const PartidoQuiniela& p, int columna, std::array<bool, 4>& lado)
{
    bool alguna = false;
    for (int s = 0; s < 3; ++s) {
        lado[std::size_t(s)] = p.Marca(columna, s) != 0;
        alguna = alguna || lado[std::size_t(s)];
    }
    lado[3] = !alguna;
}

} // namespace

void PlenoDeMarcas(const TQuiniela& q, VistaApuesta& v)
{
    const PartidoQuiniela p = q.LeerPartido(15);
    PlenoLado(p, TQuiniela::kColumnaPlenoLocal, v.plenoLocal);
    PlenoLado(p, TQuiniela::kColumnaPlenoVisitante, v.plenoVisitante);
}

VistaApuesta VistaDe(const TQuinielaSN& q)
{
    VistaApuesta v;
    v.tipo = TipoQuiniela::Sencilla;
    for (int c = 1; c <= 8; ++c)
        ColumnaDeMarcas(q, v, c);
    PlenoDeMarcas(q, v);
    Elige8DeMarcas(q, v);
    v.panelSencillas = true;
    v.numApuestas = q.NumApuestas();
    return v;
}

namespace {

// A multiple: its signs in column 1, its Pleno and its number of bets.
VistaApuesta VistaMultiple(TQuiniela& q, TipoQuiniela tipo)
{
    VistaApuesta v;
    v.tipo = tipo;
    ColumnaDeMarcas(q, v, 1);
    PlenoDeMarcas(q, v);
    v.numApuestas = q.NumApuestas();
    return v;
}

} // namespace

VistaApuesta VistaDe(TQuinielaMD& q)
{
    VistaApuesta v = VistaMultiple(q, TipoQuiniela::MultipleDirecta);
    Elige8DeMarcas(q, v);
    v.directa = &q;
    return v;
}

VistaApuesta VistaDe(TQuinielaMR& q)
{
    VistaApuesta v = VistaMultiple(q, TipoQuiniela::MultipleReducida);
    for (int m = 1; m <= 14; ++m)
        v.enReduccion[std::size_t(m)] = q.PartidoEnReduccion(std::int16_t(m));
    v.reducida = &q;
    return v;
}

VistaApuesta VistaDe(TQuinielaMC& q)
{
    VistaApuesta v = VistaMultiple(q, TipoQuiniela::MultipleCondicionada);
    v.condicionada = &q;
    return v;
}

VistaApuesta VistaDe(const TQuinielaRM& q)
{
    VistaApuesta v;
    v.tipo = TipoQuiniela::ReduccionManual;
    const auto& t = q.TablaSignos();
    // The signs are read from index 1 on, whereas the Pleno rows 15 and 16 below use 0 to 3 as the
    // goal class itself; M is read there, not derived as in PlenoLado.
    for (int m = 1; m <= 14; ++m)
        v.signos[1][m] = std::uint8_t((t[m][1] ? kSigno1 : 0) | (t[m][2] ? kSignoX : 0) | (t[m][3] ? kSigno2 : 0));
    for (int k = 0; k < 4; ++k) {
        v.plenoLocal[std::size_t(k)] = t[15][k] != 0;
        v.plenoVisitante[std::size_t(k)] = t[16][k] != 0;
    }
    v.numApuestas = q.NumApuestas();
    v.columnas = &q.Apuestas();
    // Held within the rows of the table: 50 bets over 40 rows give 40 columns, while numApuestas
    // still says 50.
    v.numColumnas = std::clamp(q.NumApuestas(), 0, q.Apuestas().UltimaFila());
    return v;
}

} // namespace brovena
