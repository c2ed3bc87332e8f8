#pragma once
// TFArchFiltros: the small borderless file dialog of the bet editor's filter
// sets and bet import, modal, pinned at the caller's Left + 460, Top + 142.
//
//   TFArchFiltros d(this, 1, Izquierda, Arriba, OpcFiltros.get());   // save
//   TFArchFiltros d(this, 2, Izquierda, Arriba, OpcFiltros.get());   // load
//   TFArchFiltros d(this, &apuestas, SignosCalculo, &cuenta, Izquierda, Arriba); // import
//   int r = d.exec();   // 1 done, 2 Salir or failed
//
// After a load with 1 the caller's set holds the file's values (Opciones() is
// that same set); after an import with 1 the matrix holds the bets in rows 1
// to cuenta and the Pleno al 15 in row 0, and signos[m][1..3] the signs of
// match m. With 2 the caller takes nothing. The logic is NucleoArchFiltros.
#include "filters/NucleoArchFiltros.h"
#include "platform/Notificador.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFArchFiltros : public QDialog {
    Q_OBJECT
public:
    TFArchFiltros(QWidget* owner, std::uint8_t modo, short left, short top, TFiltrOpc* opciones);
    TFArchFiltros(QWidget* owner, MTApuestas* apuestas, std::uint8_t (*signos)[4], int* cuenta, short left,
                  short top);
    ~TFArchFiltros() override;

    TFiltrOpc* Opciones() const { return nucleo_.Opciones(); }
    NucleoArchFiltros& Nucleo() { return nucleo_; }

    // Where the dialog's messages go: a message box owned by the dialog, or
    // this recipient when set (tests; for a question it answers).
    std::function<bool(const brovena::Mensaje&)> Mensajes;

    QFrame* Shape1 = nullptr;
    QLabel* LFiltArch = nullptr;
    QFrame* Shape2 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirFiltros = nullptr;
    QListWidget* ArchFiltros = nullptr;
    QLineEdit* ENArchFilt = nullptr;
    QPushButton* BtBorrar = nullptr;
    QPushButton* BtSalir = nullptr;
    QPushButton* BtSelec = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc does not close the dialog.
    void reject() override {}

private:
    void Construir();
    void Reflejar();
    // Runs an operation of the core with the dialog's messages, then mirrors
    // it and closes when it is done.
    void Hacer(const std::function<void()>& op);

    NucleoArchFiltros nucleo_;
    bool mostrada_ = false;
    bool reflejando_ = false;
};
