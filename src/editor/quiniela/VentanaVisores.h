#pragma once
// The viewers the Quiniela editor's match rows open, for its window: the odds
// viewer TFCuotas (ImgCt) and the operator percentages viewer TFLae (ImgLae),
// each a new modeless window owned by the editor's window on every click.
// The editor window's own opener of the rows' windows derives from this one
// (it adds the standings and the match comparison) and is set on the core
// with NucleoCubrirQuin::PonerVentanasFila.
#include "editor/quiniela/VentanasFila.h"

class QWidget;

namespace brovena {

class VentanasVisores : public VentanasFilaQuin {
public:
    explicit VentanasVisores(QWidget* editor) : editor_(editor) {}

    void AbrirCuotas(std::int16_t temporada, std::int16_t jornada, std::unique_ptr<TextosCuotas> textos,
                     std::unique_ptr<PorcentajesSignos> porcentajes, std::int16_t left, std::int16_t top) override;
    void AbrirLae(std::int16_t temporada, std::int16_t jornada, std::unique_ptr<PorcentajesSignos> porcentajes,
                  std::int16_t left, std::int16_t top) override;

private:
    QWidget* editor_;
};

} // namespace brovena
