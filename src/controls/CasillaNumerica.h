#pragma once
// TCasillaNumerica: a 14 x 14 box with a number (20 reads "X", 21 "M") that
// can be selected (crossed in blue), annulled, disabled, attenuated or
// switched off, and shows its percentage while hovered in percentage mode.
//
// The state and its rules are the value EstadoCasilla (EstadoCeldas.h); the
// widget paints it. A window that keeps the state itself hands it over with
// PonerEstado and sets PonerEstadoAjeno.
#include "controls/CeldaLienzo.h"
#include "controls/EstadoCeldas.h"

class TCasillaNumerica : public TCeldaLienzo, public EstadoCasilla {
    Q_OBJECT
    Q_PROPERTY(short NumeroCasilla READ LeerNumeroCasilla WRITE AnadirNumeroCasilla)
public:
    static constexpr int kLado = 14;

    explicit TCasillaNumerica(QWidget* Owner = nullptr);

    const EstadoCasilla& Estado() const { return *this; }
    // Shows the given state (as it stands after its last paint).
    void PonerEstado(const EstadoCasilla& e);

    void AnadirNumeroCasilla(short n) { Refrescar(EstadoCasilla::AnadirNumeroCasilla(n)); }
    void Seleccionar() { Refrescar(EstadoCasilla::Seleccionar()); }
    void DeSeleccionar() { Refrescar(EstadoCasilla::DeSeleccionar()); }
    void Atenuar() { Refrescar(EstadoCasilla::Atenuar()); }
    void DesAtenuar() { Refrescar(EstadoCasilla::DesAtenuar()); }
    void Apagar() { Refrescar(EstadoCasilla::Apagar()); }
    void Encender() { Refrescar(EstadoCasilla::Encender()); }
    void DesHabilitarCasilla() { Refrescar(EstadoCasilla::DesHabilitarCasilla()); }
    void HabilitarCasilla() { Refrescar(EstadoCasilla::HabilitarCasilla()); }
    void Anular() { Refrescar(EstadoCasilla::Anular()); }
    void DesAnular() { Refrescar(EstadoCasilla::DesAnular()); }
    void VerSMP() { Refrescar(EstadoCasilla::VerSMP()); }
    void AnularSMP() { Refrescar(EstadoCasilla::AnularSMP()); }
    void VerPorcent();
    void Restaurar() { Refrescar(EstadoCasilla::Restaurar()); }

    void Paint() override;
    void Redibujar() override { Pintar(); }
    void CMMouseEnter() override;
    void CMMouseLeave() override;

private:
    void Refrescar(bool repintar);
    void Pintar();
    void PintarPorcentaje();
};
