#pragma once
// The program's scrutiny of the Quiniela editor (the one WinMain installs),
// for as long as the object lives; the seam before it comes back after.
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/ImpresionEditor.h"

#include <memory>

namespace brovena::prueba {

struct EscrutinioDelPrograma {
    EscrutinioDelPrograma() : antes(CosturasCubrirQuin::Programa().escrutinio)
    {
        CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
    }
    ~EscrutinioDelPrograma() { CosturasCubrirQuin::Programa().escrutinio = antes; }
    EscrutinioDelPrograma(const EscrutinioDelPrograma&) = delete;
    EscrutinioDelPrograma& operator=(const EscrutinioDelPrograma&) = delete;
    std::shared_ptr<EscrutinioCubrirQuin> antes;
};

} // namespace brovena::prueba
