#pragma once
// TRsultadoQuiniela: the 1/X/2 cell of one match, 54 x 18 pixels: three boxes
// labelled "1", "X" and "2" in which a chosen sign is marked with a bold "X".
// It also keeps the match's three percentages, the most probable sign derived
// from them and a suggested sign, and in percentage mode shows the percentages
// while the pointer rests on it. It shows state; the window decides what a
// click means and calls the operations below.
//
// The state and its rules are the value EstadoSigno (EstadoCeldas.h); the
// widget paints it. A window that keeps its grid's state itself hands it over
// with PonerEstado and sets PonerEstadoAjeno, so the pointer only reports.
#include "controls/CeldaLienzo.h"
#include "controls/EstadoCeldas.h"

class TRsultadoQuiniela : public TCeldaLienzo, public EstadoSigno {
    Q_OBJECT
public:
    static constexpr int kAncho = 54, kAlto = 18;

    explicit TRsultadoQuiniela(QWidget* Owner = nullptr);

    const EstadoSigno& Estado() const { return *this; }
    // Shows the given state (as it stands after its last paint).
    void PonerEstado(const EstadoSigno& e);

    void ResultUno() { Refrescar(EstadoSigno::ResultUno()); }
    void ResultEquis() { Refrescar(EstadoSigno::ResultEquis()); }
    void ResultDos() { Refrescar(EstadoSigno::ResultDos()); }
    void AsignarUno() { Refrescar(EstadoSigno::AsignarUno()); }
    void AsignarEquis() { Refrescar(EstadoSigno::AsignarEquis()); }
    void AsignarDos() { Refrescar(EstadoSigno::AsignarDos()); }
    void EliminaResultadoUno() { Refrescar(EstadoSigno::EliminaResultadoUno()); }
    void EliminaResultadoEquis() { Refrescar(EstadoSigno::EliminaResultadoEquis()); }
    void EliminaResultadoDos() { Refrescar(EstadoSigno::EliminaResultadoDos()); }
    void RestaurarC() { Refrescar(EstadoSigno::RestaurarC()); }
    void VerSMP(char c) { Refrescar(EstadoSigno::VerSMP(c)); }
    void AnularSMP() { Refrescar(EstadoSigno::AnularSMP()); }
    void Inhabilitar() { Refrescar(EstadoSigno::Inhabilitar()); }
    void Habilitar() { Refrescar(EstadoSigno::Habilitar()); }
    void MostrarSignos() { Refrescar(EstadoSigno::MostrarSignos()); }
    void MostrarPorcentajes();

    void Paint() override;
    void Redibujar() override { Pintar(); }
    void CMMouseEnter() override;
    void CMMouseLeave() override;

protected:
    // Mouse moves and the right button going down never reach the window.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Refrescar(bool repintar);
    // Draws the state on the canvas: frame, labels, marks, and the
    // percentages when they are on show.
    void Pintar();
    void PintarSignos();
    void PintarPorcentajes();
};
