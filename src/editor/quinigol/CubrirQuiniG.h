#pragma once
// TFCubrirQuiniG: the window of the Quinigol bet editor, a fixed dialog of
// 902 x 480 pixels of client area with no border icons, over the editor's
// core (NucleoCubrirQuiniG.h). It builds every control of the core's table
// under its name, hands the user's events to the core's operations and
// mirrors what they changed. Shown modally by its caller, which deletes it.
//
// Esc and Enter never close it; a close from the window manager goes through
// Salir. While a run is in progress (the core's Libre is 0) the click filter
// swallows every press and Esc, pressed anywhere in the program, stops it
// (the environment's Esc watch, read at each step of the progress bar).
#include "editor/common/VentanaEditor.h"
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include <memory>

namespace brovena {

class VentanasFilaQuin;

// The screen the Quinigol core runs on: the editors' environment and the
// Quinigol print jobs of the job overlay (controls/Trabajos.h).
class EntornoVentanaQG : public EntornoVentana {
public:
    EntornoVentanaQG(QWidget* ventana, std::function<void()> mostrar)
        : EntornoVentana(ventana, std::move(mostrar)), ventana_(ventana)
    {
    }
    void ImprimirQuiniGol(const std::uint8_t* marcas, std::uint8_t clase, int left, int top) override;
    void ImprimirListaQG(const MTApuestasQG* lista, std::uint32_t paginas, std::uint32_t apuestas, int left, int top,
                         std::uint8_t marca) override;

private:
    QWidget* ventana_;
};

class TFCubrirQuiniG : public TVentanaNucleo<NucleoCubrirQuiniG, EntornoVentanaQG> {
    Q_OBJECT
public:
    // The window as laid out; showing it does nothing.
    explicit TFCubrirQuiniG(QWidget* owner);
    // Cover a new bet with the main window's own-forecast tables.
    TFCubrirQuiniG(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada,
                   NucleoCubrirQuiniG::TablaGolesQG* pronosticoQuiniGol, TablaResultadosPartidos* tablaResultados,
                   TablaConfianza* confianzaPronostico, std::int16_t left, std::int16_t top);
    // View (modo 2) or scrutiny (3) of the saved bets.
    TFCubrirQuiniG(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo,
                   std::int16_t left, std::int16_t top);
    ~TFCubrirQuiniG() override;

protected:
    bool RetieneTab(QWidget* foco) const override;
    // The result boxes' keys and focus, and Esc while a run goes on.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construir();
    QWidget* CrearCelda(int control, QWidget* padre);
    void ActualizarCelda(int control, QWidget* celda);
    // A key or the loss of the focus in a result box EResult<caja>: true when
    // the event was taken.
    bool EventoCaja(int caja, QEvent* e);

    // The match comparison the match rows open.
    std::unique_ptr<VentanasFilaQuin> filas_;
};

} // namespace brovena
