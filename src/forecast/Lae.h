#pragma once
// TFLae: the read-only window of the operator's published percentages of the
// matchday open in the bet editor: 1, X and 2 of the 14 matches and the goal
// classes 0, 1, 2, M of each Pleno al 15 side, the most probable choice of
// each line in blue. Modeless; the editor makes a new one on every click of
// its operator image and owns it. It is handed a copy of the editor's table.
#include "model/TablasPronostico.h"

#include "forecast/VisorFormulario.h"

#include <cstdint>

namespace brovena {

class TFLae : public TVisorFormulario {
    Q_OBJECT
public:
    static constexpr int kAncho = 558, kAlto = 397;

    // Left and Top are the editor's (the window opens centred on its owner).
    TFLae(QWidget* owner, std::uint16_t temporada, std::uint16_t jornada, const PorcentajesSignos& lae,
          std::int16_t left, std::int16_t top);

    std::uint16_t Temporada, Jornada;
    PorcentajesSignos Lae;

protected:
    void FormShow() override;
};

} // namespace brovena
