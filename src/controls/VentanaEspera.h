#pragma once
// TFVentanaEspera: a wait on the service as the player sees it, a navy caption
// bar naming what is waited for over a busy bar, in a framed face. It only
// shows the wait; whoever waits places it, shows it and closes it.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace brovena {

class TFVentanaEspera : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAncho = 368, kAlto = 62;

    // titulo: the caption, as the program writes them (" CUOTAS Y ...").
    TFVentanaEspera(QWidget* owner, const QString& titulo);

    QLabel* Label1 = nullptr;
    QProgressBar* PBTemp = nullptr;
};

} // namespace brovena
