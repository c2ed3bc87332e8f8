#pragma once
// Saved bets for the editor's views, saving and navigation: the four methods
// written with the mouse, what the grid shows of a bet, saved files of every
// type, and the development of a forecast by the generation engine.
#include "FixturasMultiples.h"

#include "generation/Desarrollo.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"

#include <array>
#include <string>
#include <vector>

namespace brovena::prueba {

// What the grid shows of a bet: the signs of the eight columns, the Pleno al
// 15, the numbered cells selected, the ticket marks and the read-outs.
struct Instantanea {
    std::array<std::array<std::array<bool, 3>, 15>, 9> signos{};
    std::vector<std::string> elegidas;
    std::array<std::array<std::uint8_t, 44>, 16> marcas{};
    std::string apuestas, coste, elige8;

    static Instantanea De(const NucleoCubrirQuin& e)
    {
        Instantanea i;
        for (int c = 1; c <= 8; ++c)
            for (int m = 1; m <= 14; ++m)
                for (int s = 0; s < 3; ++s)
                    i.signos[std::size_t(c)][std::size_t(m)][std::size_t(s)] = e.Signo(c, m).Si(s);
        for (int k = 0; k < e.Controles.Tamano(); ++k) {
            const Control& c = e.Controles[k];
            if (c.clase == ClaseControl::CeldaNumerica && e.CasillaDe(k).EstaSeleccionada())
                i.elegidas.push_back(c.nombre);
        }
        i.marcas = e.EstadoCasillas;
        i.apuestas = e.C("LApuestas").titulo;
        i.coste = e.C("LECostAcrt").titulo;
        i.elige8 = e.C("LAptEleg8").titulo;
        return i;
    }
    bool operator==(const Instantanea&) const = default;
};

// A calculation that reports its reduction levels and whether the filters
// changed since the last filtering.
class CalculoNiveles : public CalculoGrabado {
public:
    NivelesReduccion niveles;
    bool cambiados = false;
    NivelesReduccion Niveles(NucleoCubrirQuin&) override { return niveles; }
    bool FiltrosCambiados(NucleoCubrirQuin&) override { return cambiados; }
};

// A cover editor with each method's bet written, complete and saveable.
class ConGuardadas : public ConMultiples {
protected:
    std::unique_ptr<NucleoCubrirQuin> Escrita(int metodo, EntornoEditor* pantalla = nullptr)
    {
        auto e = Abrir(metodo, pantalla);
        EscribirMetodo(*e, metodo);
        return e;
    }
    void EscribirMetodo(NucleoCubrirQuin& editor, int metodo)
    {
        NucleoCubrirQuin* e = &editor;
        switch (metodo) {
        case 1:
            // Two single columns with an Elige 8 of the first eight matches.
            for (int m = 1; m <= 14; ++m) {
                Clic(*e, 1, m, 1);
                Clic(*e, 2, m, m % 3 + 1);
            }
            Pleno(*e, 1, 3);
            for (int k = 1; k <= 8; ++k)
                e->Pulsar("CReduc" + std::to_string(k));
            break;
        case 2:
            Escribir(*e, Y({"1X", "X2", "1X2"}, Veces(11, "1")));
            Pleno(*e, 0, 2);
            break;
        case 3:
            // The first reduction: four triples.
            Escribir(*e, Y(Veces(4, "1X2"), Veces(10, "2")));
            Pleno(*e, 2, 2);
            for (int k = 1; k <= 4; ++k)
                e->Pulsar("CReduc" + std::to_string(k));
            break;
        default:
            // Three conditioned triples with one or two variants.
            Escribir(*e, Y(Veces(3, "1X2"), Veces(11, "X")));
            Pleno(*e, 3, 0);
            for (int k = 1; k <= 3; ++k)
                e->Pulsar("CReduc" + std::to_string(k));
            e->Pulsar("CPV1");
            e->Pulsar("CPV2");
            break;
        }
    }
    // A view or scrutiny editor of the matchday.
    std::unique_ptr<NucleoCubrirQuin> Ver(std::uint8_t modo = NucleoCubrirQuin::ModoVer, EntornoEditor* pantalla = nullptr,
                                          CosturasCubrirQuin costuras = {})
    {
        if (!costuras.calculo)
            costuras.calculo = calculo;
        auto e = std::make_unique<NucleoCubrirQuin>(pantalla, costuras);
        e->CrearVer(15, 7, modo, 500, 100);
        e->FormShow();
        e->FormActivate();
        return e;
    }
    bool Archivo(char letra, int n) const
    {
        return entorno.Existe(std::string("Dat/T15/Qu1507") + letra + (n < 10 ? "0" : "") + std::to_string(n) + ".prq");
    }
};

// The development of a forecast ("1 1X X2 ...", 14 groups) by the engine,
// its Pleno classes in the sign table.
inline ResultadoGeneracion Desarrollar(const std::string& texto, SignosCalculo* signos = nullptr, int local = 1,
                                        int foraneo = 2)
{
    SignosCalculo s = SignosCalculo::DesdeTexto(texto);
    s.s[15][local] = 1;
    s.s[16][foraneo] = 1;
    if (signos)
        *signos = s;
    return GenerarDirecta(s);
}

} // namespace brovena::prueba
