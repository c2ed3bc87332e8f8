#pragma once
// TFFiltros: the modal filter editor of one filter kind (757 x 465, fixed,
// pinned at the caller's Left + 25, Top + 5). It mirrors NucleoFiltros, which
// edits the options of the engine the bet editor hands in:
//
//   MotorFiltros motor(temporada, nullptr, OpcFiltros.get(), &SignosInmunizados, &EncuentrosAfectados);
//   motor.AsigNumApuestas(n); motor.AsigApuestas(apuestas);   // when Inmediato
//   ... AsigApuestasFiltradas / AsigNumFiltradas when a filtered set exists
//   TFFiltros f(this, Left, Top, tipo, temporada, precio, inmediato, motor);
//   if (f.exec() == 1) { opciones = motor.OpcionesEditadas(); ... }
//
// After 1 the engine holds the edited options (their active flags worked out
// again by Aplicar), CalculoInmediato and, when the window filtered, the
// result of its last pass; the caller may run motor.FiltrarApuestas() with its
// own progress once the window is gone.
#include "filters/NucleoFiltros.h"

#include <QDialog>

#include <memory>
#include <vector>

class TGraficas;

class TFFiltros : public QDialog {
    Q_OBJECT
public:
    TFFiltros(QWidget* owner, short left, short top, std::uint8_t tipo, std::uint16_t temporada, float precio,
              std::uint8_t inmediato, MotorFiltros& motor);
    ~TFFiltros() override;

    NucleoFiltros& Nucleo() { return *nucleo_; }
    QWidget* Control(const std::string& nombre) const;
    TGraficas* Grafica() const { return grafica_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc does not close the window.
    void reject() override {}

private:
    class Entorno;
    void Construir();
    void Conectar(int i, QWidget* w);
    void Hacer(const std::function<void()>& op);
    void Reflejar();
    void ReflejarControl(int i);
    void ReplicarGrafica();

    std::unique_ptr<Entorno> entorno_;
    std::unique_ptr<NucleoFiltros> nucleo_;
    std::vector<QWidget*> widgets_;
    std::vector<std::uint32_t> versiones_;
    TGraficas* grafica_ = nullptr;
    bool mostrada_ = false;
    bool reflejando_ = false;
};
