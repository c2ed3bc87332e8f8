#pragma once
// A saved bet of either game in words, all it holds that its file keeps (not
// the cost it stores: every view prices the bet anew), to tell a bet read
// from the one saved; and the walk that changes every bit of a bet file in
// turn. Header only: the tests that use it link the bet classes.
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "quinigol/Clasequinigolr.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

namespace brovena::prueba {

// The marks of every row, the counts and the Elige8 ...
inline void Escribir(std::ostringstream& o, const TQuiniela& q)
{
    for (int m = 0; m <= 15; ++m) {
        for (std::uint8_t x : q.LeerPartido(std::int16_t(m)).Marcas)
            o << int(x) << ',';
        o << '|';
    }
    o << q.NumApuestas() << ' ' << q.NumElige8() << ' ';
    for (int i = 0; i <= 16; ++i)
        o << int(q.PartidoElige8(std::int16_t(i)));
}
// ... and what each type adds.
inline void Escribir(std::ostringstream& o, const TQuinielaMD& q)
{
    Escribir(o, static_cast<const TQuiniela&>(q));
    o << " d" << q.NumDobles() << " t" << q.NumTriples();
}
inline void Escribir(std::ostringstream& o, const TQuinielaMR& q)
{
    Escribir(o, static_cast<const TQuinielaMD&>(q));
    o << " r";
    for (int m = 0; m <= 16; ++m)
        o << int(q.PartidoEnReduccion(std::int16_t(m)));
    o << ' ' << q.NumDoblesReduccion() << ' ' << q.NumTriplesReduccion() << ' ' << int(q.NumReduccion());
}
inline void Escribir(std::ostringstream& o, const TQuinielaMC& q)
{
    Escribir(o, static_cast<const TQuinielaMR&>(q));
    o << " c";
    for (int k = 0; k <= 14; ++k)
        o << int(q.CondicionVariantes(std::int16_t(k))) << int(q.CondicionEquis(std::int16_t(k)))
          << int(q.CondicionDoses(std::int16_t(k)));
    o << int(q.HayCondicionVariantes()) << int(q.HayCondicionEquis()) << int(q.HayCondicionDoses());
}
inline void Escribir(std::ostringstream& o, const TQuinielaRM& q)
{
    Escribir(o, static_cast<const TQuinielaMD&>(q));
    o << " s";
    for (const auto& fila : q.TablaSignos())
        for (std::uint8_t x : fila)
            o << int(x);
    o << " f";
    for (int k = 0; k < 15; ++k)
        o << int(q.FiltroAplicado(std::uint8_t(k)));
    o << " a";
    for (int m = 0; m < 15; ++m)
        o << int(q.AnulaSigno(std::uint8_t(m), 0)) << int(q.AnulaSigno(std::uint8_t(m), 1));
    o << ' ' << int(q.Distancia()) << ' ' << int(q.Reduccion11()) << int(q.Reduccion12()) << int(q.Reduccion13()) << ' '
      << q.Cobertura() << ' ';
    const MTApuestas& a = q.Apuestas();
    for (int r = 1; !a.Vacia() && r <= a.UltimaFila(); ++r)
        o << std::string(a.Fila(r) + 1, 14) << '/';
}
template <class Q> std::string Vista(const Q& q)
{
    std::ostringstream o;
    Escribir(o, q);
    return o.str();
}

// A Quinigol bet: the marks of every column, the count, and for a multiple or
// reduced bet its chosen results, the bets of a list (up to the count) and
// its levels.
inline std::string VistaQG(const TQuiniGol& a, const TQuiniGolM* x = nullptr, const TQuiniGolR* r = nullptr,
                           const MTApuestasQG* lista = nullptr)
{
    std::ostringstream o;
    for (short p = 1; p <= 6; ++p) {
        for (const auto& fila : a.GetEncuentro(p).Marcas)
            for (std::uint8_t b : fila)
                o << int(b);
        o << '|';
    }
    o << a.GetApuestas();
    if (x)
        for (char p = 1; p <= 6; ++p)
            for (char i = 0; i < 16; ++i)
                o << int(x->ResultadoMarcado(p, i));
    for (std::int32_t i = 1; lista && i <= lista->UltimaFila() && i <= a.GetApuestas(); ++i)
        o << '/' << std::string(lista->Fila(i) + 1, 12);
    if (r)
        o << " al" << int(r->ReducidaAl5()) << int(r->ReducidaAl4()) << int(r->ReducidaAl3()) << int(r->ReducidaAl2());
    return o.str();
}

// What a load of a bet file gave: whether it read, and the bet in words.
struct Leida {
    bool leida = false;
    std::string vista;
};
// What the walk over the bits saw: changes refused, read as before, read as
// another bet where that is free.
struct CambiosBits {
    int refusadas = 0, iguales = 0, otras = 0;
    CambiosBits& operator+=(const CambiosBits& o)
    {
        refusadas += o.refusadas;
        iguales += o.iguales;
        otras += o.otras;
        return *this;
    }
};

// Where a change may read as another bet: bits (a mask) of bytes desde to
// hasta (0: to the end), every paso bytes, and when si is given only where it
// holds for the file's bytes, the byte changed and its new value.
struct CambioLibre {
    std::size_t desde, hasta;
    unsigned bits;
    std::size_t paso = 1;
    std::function<bool(const std::vector<std::uint8_t>&, std::size_t, std::uint8_t)> si = {};
};

// Every bit of every byte of the program folder's file `relativa` changed in
// turn and put back: cargar reads it each time. A change must make the file
// one that does not read (then refusada looks at what the reader left), or
// read the bet as it is unchanged (sana), or, only where libres allow it,
// read another bet.
inline CambiosBits CambiarCadaBit(const EntornoTemporal& entorno, const std::string& relativa, const Leida& sana,
                                  const std::function<Leida()>& cargar, const std::function<void()>& refusada,
                                  const std::vector<CambioLibre>& libres)
{
    CambiosBits c;
    const std::vector<std::uint8_t> bytes = entorno.Leer(relativa);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        for (unsigned bit = 0; bit < 8; ++bit) {
            const auto nuevo = std::uint8_t(bytes[i] ^ (1u << bit));
            entorno.CambiarByte(relativa, i, nuevo);
            const Leida l = cargar();
            entorno.CambiarByte(relativa, i, bytes[i]);
            SCOPED_TRACE("byte " + std::to_string(i) + " bit " + std::to_string(bit));
            if (!l.leida) {
                ++c.refusadas;
                refusada();
            } else if (l.vista == sana.vista) {
                ++c.iguales;
            } else {
                const bool libre = std::any_of(libres.begin(), libres.end(), [&](const CambioLibre& r) {
                    return i >= r.desde && (r.hasta == 0 || i < r.hasta) && (i - r.desde) % r.paso == 0 &&
                           (r.bits >> bit & 1u) && (!r.si || r.si(bytes, i, nuevo));
                });
                EXPECT_TRUE(libre) << "it reads as another bet: " << l.vista;
                ++c.otras;
            }
            if (::testing::Test::HasFailure())
                return c;
        }
    return c;
}

} // namespace brovena::prueba
