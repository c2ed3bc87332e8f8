#pragma once
// TFCoceR: the modal window "COCER  REDUCCIÓN" of the reduction search, pinned
// at the caller's Left + 443, Top + 125, without a close button: it is left
// only through Salir (result 2) or Boletos (result 1).
//
//   std::int32_t niveles[3][2][2] = ...;  // 0 al 11, 1 al 12, 2 al 13
//   std::uint8_t completo = 1;            // 1: the full development of d, t
//   TFCoceR w(this, d, t, &apuestas, &n, &cobertura, niveles, signos, &completo, Izquierda, Arriba);
//   int r = w.exec();
//
// After Boletos the caller's set holds the columns in rows 1 to n (its row 0
// stays), n is their count, cobertura the integer part of their coverage and
// niveles[i][0][0] is 1 for their level only. After Salir nothing of the
// caller's has changed. completo comes back 1 when the found reduction was
// saved. The logic is NucleoCoceR; the search runs on a worker thread.
#include "generation/NucleoCoceR.h"
#include "platform/Notificador.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

class TFCoceR : public QDialog {
    Q_OBJECT
public:
    TFCoceR(QWidget* owner, std::int8_t dobles, std::int8_t triples, MTApuestas* apuestas, std::int32_t* num_apuestas,
            std::int16_t* cobertura, std::int32_t (*niveles)[2][2], const std::uint8_t (*signos)[4],
            std::uint8_t* resultado, short left, short top);
    ~TFCoceR() override;

    brovena::NucleoCoceR& Nucleo() { return *nucleo_; }

    // Where the window's messages go: a message box owned by the window, or
    // this recipient when set (tests; for a question it answers).
    std::function<bool(const brovena::Mensaje&)> Mensajes;
    // The default beep of a refused digit (tests count it).
    std::function<void()> Pitido;

    // The window's width, and its height but for the bar under the buttons,
    // which is as tall as the text it may carry ("Parando...").
    static constexpr int kAncho = 330, kAltoSinBarra = 290;

    QGroupBox* PCombinacion = nullptr;
    QLabel* LDobles = nullptr;
    QLabel* LTriples = nullptr;
    QLabel* LApuestasT = nullptr;
    QGroupBox* PObjetivo = nullptr;
    QLineEdit* EObjApts = nullptr;
    QLabel* LRed = nullptr;
    QComboBox* CReduc = nullptr;
    QGroupBox* PResultado = nullptr;
    QLabel* LNColumnas = nullptr;
    QLabel* DPorcnt = nullptr;
    QProgressBar* BarraProgreso = nullptr;
    QGroupBox* GFogones = nullptr;
    QRadioButton* RX = nullptr;
    QLineEdit* E1 = nullptr;
    QRadioButton* RZ = nullptr;
    QGroupBox* PVariables = nullptr;
    QToolButton* UpDown3 = nullptr;
    QLineEdit* EH = nullptr;
    QToolButton* UpDown1 = nullptr;
    QLineEdit* ERemover = nullptr;
    QToolBar* BarrBot = nullptr;
    QToolButton* BotComenzar = nullptr;
    QToolButton* BotParar = nullptr;
    QToolButton* BotGuardar = nullptr;
    QPushButton* BtBoletos = nullptr;
    QPushButton* BtSalir = nullptr;
    QProgressBar* BTG = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Esc does not close the window.
    void reject() override {}

private:
    void Construir();
    void Reflejar();
    // Runs an operation of the core with the window's messages, mirrors it,
    // and closes when the core is done.
    void Hacer(const std::function<void()>& op);
    void Minimizar(bool minimizar);

    std::unique_ptr<brovena::NucleoCoceR> nucleo_;
    bool mostrada_ = false;
    bool reflejando_ = false;
    bool cerrando_ = false;
    bool reloj_ = false;
    bool reloj_ventana_ = false;
    bool minimizada_ = false;
    QList<QPointer<QWidget>> ocultadas_;
};
