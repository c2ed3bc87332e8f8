#pragma once
// TFActualizar: the data update window. It runs the mirror of the service's
// data tree (app/Espejo.h) once, from its timer, with a progress bar and a
// "Detener" button, and closes itself: exec() answers 1 after a completed or
// failed update and 2 after a stop. While it waits for the service (the work
// run before the update, the mirror's connection) its bar is busy and the line
// under it says what it waits for; the bar tells the walk's progress.
#include <QDialog>

#include <functional>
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

    // The text under the bar while nothing is waited for.
    static constexpr const char* kNota = "Esta operacion puede tardar varios segundos";

    // Work run before the update (the start-up's exchange with the service),
    // off the window thread and under a wait that "Detener" stops; it names
    // what it waits for through its argument, from its own thread. It answers
    // whether the service answered at all: when it did not, or when it was
    // stopped, the update is not tried (a silent service is waited for once).
    using Previo = std::function<bool(const std::function<void(const char*)>& esperando)>;
    Previo AntesDeActualizar;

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
    // The bar busy and what the window waits for under it; the bar's
    // progress and the note back.
    void MostrarEspera(const char* que);
    void MostrarProgreso(int posicion);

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
