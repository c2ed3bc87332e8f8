// The search for the cells above their published bounds, on a few small
// cells of a library of known codes only: what it finds makes those cells
// smaller, is proven, and is the same on one thread as on four.
#include <gtest/gtest.h>

#include "Amalgamas.h"
#include "Biblioteca.h"
#include "Campana.h"
#include "Mejora.h"
#include "platform/Archivos.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace brovena::reducciones;

namespace {

Biblioteca Conocidas()
{
    Biblioteca b;
    b.BasesConocidas();
    b.Calcular();
    return b;
}

OpcionesMejora Opciones(int hilos)
{
    OpcionesMejora o;
    o.rondas = 2;
    o.trabajo = 3000000;
    o.hilos = hilos;
    o.porCelda = 3;
    // 2 doubles and 3 triples al 13, 3 doubles and 3 triples al 12, 4 doubles and 5 triples al 11.
    o.celdas = {{2, 3, 1}, {3, 3, 2}, {4, 5, 3}};
    return o;
}

std::string Huella(const Mejoras& m)
{
    std::string s;
    for (const auto& c : m.matrices)
        s += Escribir(c) + "\n";
    for (const auto& [k, c] : m.columnas)
        s += std::to_string(c.n) + " " + std::string(c.v.begin(), c.v.end()) + "\n";
    for (const auto& l : m.amalgamas)
        s += Escribir(l) + "\n";
    for (const auto& l : m.particiones)
        s += Escribir(l) + "\n";
    return s;
}

} // namespace

TEST(Mejora, WhatItFindsMakesTheCellsSmallerAndIsTheSameOnOneThreadAsOnFour)
{
    const Biblioteca inicio = Conocidas();
    Biblioteca uno = inicio, cuatro = inicio;
    std::vector<std::string> lineas;
    int rondas = 0;
    const Mejoras a = Mejorar(uno, {}, Opciones(1), [&](const std::string& s) { lineas.push_back(s); },
                              [&](const Mejoras&, int hechas) { EXPECT_EQ(hechas, ++rondas); });
    const Mejoras b = Mejorar(cuatro, {}, Opciones(4), {});
    EXPECT_EQ(rondas, 2);
    EXPECT_EQ(Huella(a), Huella(b));
    ASSERT_GT(a.Total(), 0);
    // The cells it works on are named first, with their size.
    ASSERT_GE(lineas.size(), 3u);
    EXPECT_EQ(lineas[0].rfind("D2T3 al 13: " + std::to_string(inicio.Tam(2, 3, 1)), 0), 0u) << lineas[0];
    for (const auto& [d, t, r] : Opciones(1).celdas) {
        EXPECT_LE(uno.Tam(d, t, r), inicio.Tam(d, t, r));
        EXPECT_GE(uno.Tam(d, t, r), CotaEsferas(d, t, r));
        EXPECT_TRUE(Cubre(uno.Construir(d, t, r), r)) << "D" << d << "T" << t << " r" << r;
    }
    EXPECT_LT(TotalColumnas(uno), TotalColumnas(inicio));
    // What it found is taken again by a library of the same codes, proven.
    Biblioteca otra = Conocidas();
    EXPECT_TRUE(otra.PonerMatrices(a.matrices));
    for (const auto& [k, c] : a.columnas)
        EXPECT_TRUE(otra.Poner(c, std::get<2>(k)));
    otra.Calcular();
    EXPECT_EQ(otra.PonerParticiones(a.particiones), int(a.particiones.size()));
    EXPECT_EQ(otra.PonerAmalgamas(a.amalgamas), int(a.amalgamas.size()));
    EXPECT_EQ(TotalColumnas(otra), TotalColumnas(uno));
}

TEST(Mejora, TheTableOfBoundsOpensTheCellsAboveTheirBoundAndRefusesWhatIsNoLine)
{
    const std::string ruta = std::string(BROVENA_SOURCE_DIR) + "/tools/reducciones/cotas.tsv";
    std::vector<Cota> cotas;
    ASSERT_TRUE(LeerCotas(ruta, cotas));
    EXPECT_EQ(cotas.size(), 357u);
    // The cells it opens are those above their bound.
    Biblioteca b = Conocidas();
    const auto abiertas = CeldasAbiertas(b, cotas, OpcionesMejora{});
    EXPECT_FALSE(abiertas.empty());
    for (const auto& [d, t, r] : abiertas) {
        const auto c = std::find_if(cotas.begin(), cotas.end(),
                                    [&](const Cota& x) { return x.nivel == 14 - r && x.d == d && x.t == t; });
        ASSERT_NE(c, cotas.end());
        EXPECT_GT(b.Tam(d, t, r), c->arriba);
    }
    const std::string mala = "/tmp/brovena_cotas_" + std::to_string(getpid()) + ".tsv";
    for (const char* linea : {"13\t0\t4\t9\t\n", "13\t0\t4\t9x\t\t9\n", "10\t0\t4\t9\t\t9\n", "13\t0\t4\t9\t\t9\t1\n"}) {
        ASSERT_TRUE(brovena::GuardarArchivo(mala, std::string("# a comment\n13\t0\t5\t27\t\t27\n") + linea));
        EXPECT_FALSE(LeerCotas(mala, cotas)) << linea;
    }
    ASSERT_TRUE(brovena::GuardarArchivo(mala, std::string("13\t0\t5\t27\t23\t27\n")));
    ASSERT_TRUE(LeerCotas(mala, cotas));
    ASSERT_EQ(cotas.size(), 1u);
    EXPECT_EQ(cotas[0].abajo, 23);
    std::remove(mala.c_str());
}
