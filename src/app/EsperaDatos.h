#pragma once
// TFEsperaDatos: what Pronosticar still waits for before its editor opens
// (the matchday's odds request and the users' forecasts, asked of the service
// when the command was pressed), shown over the main window where the
// forecast window stands: its caption names them and its bar is busy. It
// only shows the wait; the main window waits (bounded by the service's
// bound) and closes it.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace brovena {

class TFEsperaDatos : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAncho = 368, kAlto = 62;
    static constexpr const char* kTitulo = " CUOTAS Y PRONOSTICOS DE USUARIOS";

    // left, top: the main window's position.
    TFEsperaDatos(QWidget* owner, int left, int top);

    QLabel* Label1 = nullptr;
    QProgressBar* PBTemp = nullptr;
};

} // namespace brovena
