#pragma once
// TFCuotas: the read-only odds window of the matchday open in the bet editor:
// four bookmakers' odds of 1, X and 2 for each of the 15 matches and the
// percentages the editor derived from them, the most probable sign marked in
// teal. Modeless; the editor makes a new one on every click of its odds image
// and owns it. It is handed copies of the editor's tables.
#include "model/TablasPronostico.h"

#include "forecast/VisorFormulario.h"

#include <cstdint>

class QScrollArea;

namespace brovena {

class TFCuotas : public TVisorFormulario {
    Q_OBJECT
public:
    // Shorter than the editor it is centred on, with room for a taller title
    // bar than the editor's (its rows scroll).
    static constexpr int kAncho = 700, kAlto = 480;
    static constexpr int kAltoBloque = 47;

    // Left and Top are the editor's (the window opens centred on its owner).
    TFCuotas(QWidget* owner, std::uint16_t temporada, std::uint16_t jornada, const TextosCuotas& textos,
             const PorcentajesSignos& porcentajes, std::int16_t left, std::int16_t top);

    static int PosicionCuota(int columna, int longitud);

    std::uint16_t Temporada, Jornada;
    TextosCuotas Textos;
    PorcentajesSignos Porcentajes;
    QScrollArea* Desplazamiento = nullptr;
    QWidget* Contenido = nullptr;

protected:
    void FormShow() override;
};

} // namespace brovena
