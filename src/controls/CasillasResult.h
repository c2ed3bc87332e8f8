#pragma once
// TCasillaResult: a 13 x 31 cell with an exact score, home goals above and
// away goals below (21 reads "M"), that can be selected.
#include "controls/CeldaLienzo.h"

class TCasillaResult : public TCeldaLienzo {
    Q_OBJECT
    Q_PROPERTY(short NumeroCasillaL READ LeerNumeroCasillaL WRITE AnadirNumeroCasillaL)
    Q_PROPERTY(short NumeroCasillaF READ LeerNumeroCasillaF WRITE AnadirNumeroCasillaF)
public:
    static constexpr int kAncho = 13, kAlto = 31;

    explicit TCasillaResult(QWidget* Owner = nullptr);

    // Published: whether the window may select the cell (only stored here).
    bool ESeleccionable = false;

    short LeerNumeroCasillaL() const { return NumeroCasillaL; }
    void AnadirNumeroCasillaL(short n);
    short LeerNumeroCasillaF() const { return NumeroCasillaF; }
    void AnadirNumeroCasillaF(short n);

    void Seleccionar();
    void DeSeleccionar();
    bool EstaSeleccionada() const { return Seleccionada; }
    short CifraCasillaL() const { return NumeroCasillaL; }
    short CifraCasillaF() const { return NumeroCasillaF; }
    bool SiSelecionable() const { return ESeleccionable; }
    bool EsSelecionable() const { return ESeleccionable; }
    void SoloLectura() { ESeleccionable = false; }
    void EscrituraSi() { ESeleccionable = true; }

    void Paint() override;

private:
    short NumeroCasillaL = 0;
    short NumeroCasillaF = 0;
    bool Seleccionada = false;
};
