#pragma once
// The Quiniela bet editor's printing and season report over the scrutiny
// seam: BtImpresion captioned "Impresion" hands the bet on show to the job
// overlay's print job (types 1 to 4: the grid's marks; type 5: the shown set,
// the page on the grid and the Pleno al 15 classes), and the report constructor writes the
// season report. The program sets it at start-up in place of the plain
// scrutiny seam:
//
//   CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
#include "editor/quiniela/EscrutinioEditor.h"

namespace brovena {

class ImpresionEditor : public EscrutinioEditor {
public:
    void GenerarInformeTemporada(NucleoCubrirQuin& e) override;
    void BtImpresionClick(NucleoCubrirQuin& e) override;
};

} // namespace brovena
