#pragma once
// TFGeneraPrns: the small borderless progress window of Pronosticar. Shown
// modally by the overlay's automatic-forecast job, it opens the service's
// forecast page, computes the own forecast into the main window's tables and,
// for the Quiniela when online, fetches the operator's percentages and the
// odds into the temporary folder; then it closes itself. The run is
// NucleoGeneraPrns; the window shows its fields.
#include "forecast/NucleoGeneraPrns.h"
#include "model/TablasPronostico.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace brovena {
class Reloj;

class TFGeneraPrns : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAncho = 368, kAlto = 93;

    // The Quiniela; left and top are the overlay's.
    TFGeneraPrns(QWidget* owner, std::uint8_t pronostico_desactivado, std::uint8_t temporada, std::uint8_t jornada,
                 FilaPronostico* propio, brovena::PronosticoGoles* pleno, TablaResultadosPartidos* resultados,
                 TablaConfianza* confianza, const std::string& clave_ip, std::int32_t left, std::int32_t top);
    // The Quinigol.
    TFGeneraPrns(QWidget* owner, std::uint8_t temporada, std::uint8_t jornada, TablaResultadosPartidos* resultados,
                 std::array<brovena::PronosticoGoles, 7>* quinigol, TablaConfianza* confianza, std::int32_t left,
                 std::int32_t top);
    ~TFGeneraPrns() override;

    // The pauses of the run wait with events running; tests turn them off.
    static bool PausasReales;
    // The clock of the download polls (tests give their own); null: the system's.
    static Reloj* RelojDescargas;

    NucleoGeneraPrns& Nucleo() { return *nucleo_; }
    QPoint PosicionFijada() const { return fija_; }

    // The window's operations, as the run calls them.
    void FormShow();
    void FormActivate();
    void BSalirClick();
    std::int16_t TemporadasConTemp() { return nucleo_->TemporadasConTemp(); }
    void GenerarPorcentajes() { nucleo_->GenerarPorcentajes(); }
    void FactorAPorcentajes() { nucleo_->FactorAPorcentajes(); }
    void PronosticoGoles() { nucleo_->PronosticoGoles(); }
    static int Redondear(float x) { return NucleoGeneraPrns::Redondear(x); }

    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LMensaje = nullptr;
    QProgressBar* PBTemp = nullptr;
    QPushButton* BSalir = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    // Only the run closes the window; Escape does not.
    void reject() override {}

private:
    void Construir(std::int32_t left, std::int32_t top);
    void Reflejar();

    std::unique_ptr<NucleoGeneraPrns> nucleo_;
    QPoint fija_;
    bool mostrada_ = false;
    bool activada_ = false;
};

} // namespace brovena
