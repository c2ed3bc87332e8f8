#pragma once
// TCasillaResult: a 13 x 31 cell with an exact score, home goals above and
// away goals below (21 reads "M"), that can be selected.
//
// The state is the value EstadoResultado (EstadoCeldas.h); the widget paints
// it. A window that keeps the state itself hands it over with PonerEstado.
#include "controls/CeldaLienzo.h"
#include "controls/EstadoCeldas.h"

class TCasillaResult : public TCeldaLienzo, public EstadoResultado {
    Q_OBJECT
    Q_PROPERTY(short NumeroCasillaL READ LeerNumeroCasillaL WRITE AnadirNumeroCasillaL)
    Q_PROPERTY(short NumeroCasillaF READ LeerNumeroCasillaF WRITE AnadirNumeroCasillaF)
public:
    static constexpr int kAncho = 13, kAlto = 31;

    explicit TCasillaResult(QWidget* Owner = nullptr);

    const EstadoResultado& Estado() const { return *this; }
    // Shows the given state.
    void PonerEstado(const EstadoResultado& e);

    void AnadirNumeroCasillaL(short n) { Refrescar(EstadoResultado::AnadirNumeroCasillaL(n)); }
    void AnadirNumeroCasillaF(short n) { Refrescar(EstadoResultado::AnadirNumeroCasillaF(n)); }
    void Seleccionar() { Refrescar(EstadoResultado::Seleccionar()); }
    void DeSeleccionar() { Refrescar(EstadoResultado::DeSeleccionar()); }

    void Paint() override;

private:
    void Refrescar(bool repintar)
    {
        if (repintar)
            Repintar();
    }
};
