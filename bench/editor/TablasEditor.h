// The main window's tables the editor benchmarks lend the Quiniela cover
// editor: 50/30/20 and a confidence of 80 in every match, no results.
#pragma once

#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "support/AplicacionBanco.h"

#include <array>
#include <memory>

namespace brovena::banco {

struct Tablas {
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    Tablas()
    {
        for (int i = 1; i <= 14; ++i) {
            propio[std::size_t(i)] = {50, 30, 20};
            confianza[std::size_t(i)] = 80.0f;
        }
    }
    // The editor's core over them, matchday 7 of 2015-16, shown and active.
    void Abrir(NucleoCubrirQuin& e)
    {
        e.CrearCubrir(15, 7, propio.data(), &pleno, &resultados, &confianza, 500, 100);
        e.FormShow();
        e.FormActivate();
    }
    // The editor's window over them, the same matchday, not shown yet.
    std::unique_ptr<TFCubrirQuin> Ventana()
    {
        Aplicacion();
        return std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propio.data(), &pleno, &resultados, &confianza, 500,
                                              100);
    }
};

} // namespace brovena::banco
