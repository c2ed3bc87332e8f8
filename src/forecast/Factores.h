#pragma once
// TFFactores: the modal window in which the user sets the factor weights of a
// game (the general record or that of one match of the newest matchday),
// saves them or disables them. NucleoFactores holds its state and rules; the
// window shows it and forwards the user's actions. Every way out returns OK.
#include "forecast/NucleoFactores.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace brovena {

class TFFactores : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAncho = 900, kAlto = 436;

    // season, matchday (the newest of the season, else 0), game (1 Quiniela,
    // 0 Quinigol), the caller's Left and Top.
    TFFactores(QWidget* owner, std::uint8_t temporada, std::uint16_t jornada, std::uint8_t juego, std::int16_t left,
               std::int16_t top);
    ~TFFactores() override;

    NucleoFactores& Nucleo() { return *nucleo_; }
    QPoint PosicionFijada() const { return fija_; }
    // Shows the core's state on the controls.
    void Reflejar();

    QLabel* LTitulo = nullptr;
    QComboBox* CEncuentros = nullptr;
    QFrame* PFactores = nullptr;
    std::array<QGroupBox*, NucleoFactores::kBarras> Grupos{};
    std::array<QSlider*, NucleoFactores::kBarras> Barras{};
    QFrame* PPorcnt = nullptr;
    QLabel *LReal = nullptr, *LSimbolo = nullptr, *LTotal = nullptr;
    QFrame* PRango = nullptr;
    QFrame* PNomR = nullptr;
    QLabel *LRango = nullptr, *LNomR = nullptr;
    QPlainTextEdit* MRang = nullptr;
    QRadioButton *RTCamp = nullptr, *RNTCamp = nullptr, *REnfrenT = nullptr, *RDuelos = nullptr;
    std::array<QComboBox*, NucleoFactores::kListas> Listas{};
    QLabel *LTempActual = nullptr, *LUltimas = nullptr, *LTemporadas = nullptr, *LEncAnteriores = nullptr,
           *LTodos = nullptr, *LUltimos = nullptr, *LDuelos = nullptr, *LTotales = nullptr, *LPorcentG = nullptr,
           *LParticular = nullptr, *LPorcentP = nullptr;
    QPushButton *BtAplicar = nullptr, *BtSalir = nullptr, *Ihatar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc does not close it; the window manager's close box is Salir.
    void reject() override {}

private:
    void Construir();
    void Activar();
    // The first activation, once.
    void ActivarUnaVez();
    void Tras(); // after an operation: mirror, close when the core closed

    std::unique_ptr<NucleoFactores> nucleo_;
    QPoint fija_;
    bool mostrada_ = false;
    bool activada_ = false; // the first activation has run
    bool avisando_ = false;          // one of our own message boxes is up
    bool desactivadaFuera_ = false;  // another window took the focus
    bool reflejando_ = false;
};

} // namespace brovena
