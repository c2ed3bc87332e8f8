#pragma once
// TFCubrirQuin: the window of the Quiniela bet editor, 809 x 524 pixels of
// client area with an empty caption and no border icons, over the editor's
// core (NucleoCubrirQuin.h). It builds every control of the core's table under
// its name, hands the user's events to the core's operations and mirrors what
// they changed. Shown modally by its caller, which deletes it.
#include "editor/common/VentanaEditor.h"
#include "editor/quiniela/NucleoCubrirQuin.h"

#include <memory>

namespace brovena {

class TFCubrirQuin : public TVentanaNucleo<NucleoCubrirQuin> {
    Q_OBJECT
public:
    // The virtual constructor: the window as laid out; showing it does nothing.
    explicit TFCubrirQuin(QWidget* owner);
    // The season report: written at once; the window is never shown.
    TFCubrirQuin(QWidget* owner, std::uint16_t temporada);
    // Cover a new bet with the main window's own-forecast tables.
    TFCubrirQuin(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada, FilaPronostico* pronosticoPropio,
                 PronosticoGoles* pronosticoPleno, TablaResultadosPartidos* tablaResultados,
                 TablaConfianza* confianzaPronostico, std::int16_t left, std::int16_t top);
    // View (modo 2) or scrutiny (3) of the saved bets.
    TFCubrirQuin(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo, std::int16_t left,
                 std::int16_t top);
    ~TFCubrirQuin() override;

protected:
    bool RetieneTab(QWidget* foco) const override;
    // The form's height follows the core's.
    void Sincronizado() override;
    // The result boxes: their keys and leaving go to the scrutiny.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construir();
    void PrepararRejillaPremios();
    QWidget* CrearCelda(int control, QWidget* padre);
    void ActualizarCelda(int control, QWidget* celda);

    std::unique_ptr<VentanasFilaQuin> filas_;
};

} // namespace brovena
