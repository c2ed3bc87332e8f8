#pragma once
// Hand-laid files shared by the model tests.
#include "model/Clasequinielamd.h"
#include "model/Clasequinielasn.h"
#include "support/Entorno.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brovena::prueba {

// A matchday file laid out byte by byte: row m at 83 (m - 1) (number, home,
// away, referee, division, round, third byte, 27 marks), the 30 flags at
// 1245, the jackpot at 1275. Row m's home team is "Local<m>", its away team
// "Visit<m>"; its division is 1 + m % 2, or 0 for the row division_cero_en.
inline std::vector<std::uint8_t> FicheroJornada(int division_cero_en = 0)
{
    std::vector<std::uint8_t> b(1279, 0);
    for (int m = 1; m <= 15; ++m) {
        std::size_t r = 83 * std::size_t(m - 1);
        b[r] = std::uint8_t(m);
        std::string local = "Local" + std::to_string(m), visit = "Visit" + std::to_string(m);
        std::memcpy(&b[r + 1], local.data(), local.size());
        std::memcpy(&b[r + 17], visit.data(), visit.size());
        std::memcpy(&b[r + 33], "Arbitro", 7);
        b[r + 53] = std::uint8_t(m == division_cero_en ? 0 : 1 + m % 2);
        b[r + 54] = std::uint8_t(m == 3 ? 103 : 20);
        b[r + 55] = std::uint8_t(7);
        b[r + 56 + 3 * 1 + 1] = 1; // column 1, sign X
    }
    b[1245 + 0] = 1;  // flag 1: home team of match 1
    b[1245 + 29] = 1; // flag 30: away team of the Pleno al 15
    PonerI32(b, 1275, 1234567);
    return b;
}

// The signs of match m of a multiple bet written as "1", "1X", "X2", "1X2",
// with its doubles and triples counted as the editor counts them.
inline void MarcarSignos(TQuinielaMD& q, int m, const std::string& s)
{
    std::uint8_t f[3] = {std::uint8_t(s.find('1') != std::string::npos), std::uint8_t(s.find('X') != std::string::npos),
                         std::uint8_t(s.find('2') != std::string::npos)};
    q.PonerMarcas(std::int16_t(m), 1, f);
    if (s.size() == 2)
        q.SumarDoble();
    if (s.size() == 3)
        q.SumarTriple();
}

// A saved Sencilla recognisable by a number below 2^13, written in binary
// over the sign 1 of column 1 of matches 1 to 13 (a column never complete: no
// count to state).
inline void MarcarSencilla(TQuinielaSN& q, int marca)
{
    const std::uint8_t uno[3] = {1, 0, 0};
    for (int b = 0; b < 13; ++b)
        if (marca >> b & 1)
            q.PonerMarcas(std::int16_t(b + 1), 1, uno);
}

// The number saved Sencilla numero of that matchday carries; -1 when it does
// not load.
inline int MarcaSencilla(std::uint16_t temporada, std::uint16_t jornada, int numero)
{
    TQuinielaSN q(temporada, jornada);
    q.PonerNumFichero(std::uint16_t(numero));
    if (!q.CargarQuinielaSN())
        return -1;
    int marca = 0;
    for (int b = 0; b < 13; ++b)
        marca |= (q.LeerPartido(std::int16_t(b + 1)).Marca(1, 0) != 0) << b;
    return marca;
}

} // namespace brovena::prueba
