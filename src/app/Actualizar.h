#pragma once
// TFActualizar: the data update window. It runs the mirror of the service's
// data tree (app/Espejo.h) once, from its timer, with a progress bar and a
// "Detener" button, and closes itself: exec() answers 1 after a completed or
// failed update and 2 after a stop.
#include <QDialog>

#include <memory>
#include <string>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace brovena {
class Espejo;
class Reloj;

class TFActualizar : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;

    // reloj: the clock of the mirror's pauses and dates (tests give their own).
    TFActualizar(QWidget* owner, int left, int top, Reloj* reloj = nullptr);
    ~TFActualizar() override;

    int PosX = 0, PosY = 0;
    std::string DirAplicacion;
    bool Detenido = false;

    QFrame* Shape1 = nullptr;
    QLabel *ImgLog = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    QProgressBar* PBTemp = nullptr;
    QPushButton* BtSalir = nullptr;
    QTimer* Timer1 = nullptr;

    void BtSalirClick();
    void Timer1Timer();
    void DescargarDatos();
    // The mirror of the running update (null outside it).
    Espejo* EspejoActual() const { return espejo_.get(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    // The update ends by itself or through "Detener", never by Escape.
    void reject() override {}

private:
    Reloj* reloj_;
    std::unique_ptr<Espejo> espejo_;
    bool hecho_ = false;
};

} // namespace brovena
