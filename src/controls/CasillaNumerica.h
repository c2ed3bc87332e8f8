#pragma once
// TCasillaNumerica: a 14 x 14 box with a number (20 reads "X", 21 "M") that
// can be selected (crossed in blue), annulled, disabled, attenuated or
// switched off, and shows its percentage while hovered in percentage mode.
#include "controls/CeldaLienzo.h"

class TCasillaNumerica : public TCeldaLienzo {
    Q_OBJECT
    Q_PROPERTY(short NumeroCasilla READ LeerNumeroCasilla WRITE AnadirNumeroCasilla)
public:
    static constexpr int kLado = 14;

    explicit TCasillaNumerica(QWidget* Owner = nullptr);

    // Published properties, read and written directly.
    bool ESeleccionable = false;
    bool ESAnuladora = false;
    bool DEShabilitar = false;
    bool ESVirtual = false;

    short LeerNumeroCasilla() const { return NumeroCasilla; }
    void AnadirNumeroCasilla(short n);

    void Seleccionar();
    void DeSeleccionar();
    bool EstaSeleccionada() const { return Seleccionada; }
    void Atenuar();
    void DesAtenuar();
    void Apagar();
    void Encender();
    void DesHabilitarCasilla();
    void HabilitarCasilla();
    bool EstaDesHabilitada() const { return DEShabilitar; }
    void Anular();
    void DesAnular();
    bool EsNula() const { return Nula; }
    void VerSMP();
    void AnularSMP();
    short CifraCasilla() const { return NumeroCasilla; }
    bool EsSelecionable() const { return ESeleccionable; }
    void SoloLectura() { ESeleccionable = false; }
    void EscrituraSi() { ESeleccionable = true; }
    void AsignarPorcent(short p) { Porcentaje = p; }
    void VerPorcent();
    void ActSig() { ModoSignos = true; }
    void DesActSig() { ModoSignos = false; }
    bool EsActSig() const { return ModoSignos; }
    void Restaurar() { Repintar(); }
    void VirtualSi() { ESVirtual = true; }
    void VirtualNo() { ESVirtual = false; }

    // Read-only view of the private state.
    bool EstaAtenuada() const { return Atenuada; }
    bool EstaApagada() const { return Apagada; }
    bool TieneMarcaSMP() const { return MarcaSMP; }
    short LeerPorcentaje() const { return Porcentaje; }

    void Paint() override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;

private:
    short NumeroCasilla = 0;
    bool Seleccionada = false;
    bool Atenuada = false;
    bool Apagada = false;
    bool Nula = false;
    bool ModoSignos = true;
    bool MarcaSMP = false;
    short Porcentaje = 0;
};
