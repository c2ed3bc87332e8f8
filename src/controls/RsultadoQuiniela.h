#pragma once
// TRsultadoQuiniela: the 1/X/2 cell of one match, 54 x 18 pixels: three boxes
// labelled "1", "X" and "2" in which a chosen sign is marked with a bold "X".
// It also keeps the match's three percentages, the most probable sign derived
// from them and a suggested sign, and in percentage mode shows the percentages
// while the pointer rests on it. It shows state; the window decides what a
// click means and calls the operations below.
#include "controls/CeldaLienzo.h"

#include <cstdint>

enum class TResultados { Todos, SoloUno };

class TRsultadoQuiniela : public TCeldaLienzo {
    Q_OBJECT
public:
    static constexpr int kAncho = 54, kAlto = 18;

    explicit TRsultadoQuiniela(QWidget* Owner = nullptr);

    // Published properties, read and written directly.
    TResultados ResultadoSelecionables = TResultados::Todos;
    bool SoloVerResult = false;
    bool EsCursorPincel = true; // true: sign mode; false: percentage mode
    bool ESVirtual = false;

    // The user's click on a sign: toggles it.
    void ResultUno();
    void ResultEquis();
    void ResultDos();
    // Set / clear a sign from the program; nothing is checked.
    void AsignarUno();
    void AsignarEquis();
    void AsignarDos();
    void EliminaResultadoUno();
    void EliminaResultadoEquis();
    void EliminaResultadoDos();

    bool SiUno() const { return SignoUno; }
    bool SiEquis() const { return SignoEquis; }
    bool SiDos() const { return SignoDos; }
    short NumeroResultados() const { return NumResultados; }
    bool Completos() const { return Completo; }
    bool OtroResultado() const { return NuevoResultado; }

    void SeleccionablesUno();
    void SeleccionablesTodos();
    void RestaurarC();
    void AsignarPPorcent(int p1, int pX, int p2);
    void VerSMP(char c);
    void AnularSMP();
    void ActSig() { EsCursorPincel = true; }
    void DesActSig() { EsCursorPincel = false; }
    bool EsActSig() const { return EsCursorPincel; }
    void SoloLectura() { SoloVerResult = true; }
    void Liberar() { SoloVerResult = false; }
    void VirtualSi() { ESVirtual = true; }
    void VirtualNo() { ESVirtual = false; }
    void Inhabilitar();
    void Habilitar();
    void MostrarSignos();
    void MostrarPorcentajes();

    // Read-only view of the private state.
    bool EstaInhabilitada() const { return Inhabilitada; }
    int LeerSignoProbable() const { return SignoProbable; }
    int LeerSignoSugerido() const { return SignoSugerido; }
    int LeerPorcentUno() const { return PorcentUno; }
    int LeerPorcentEquis() const { return PorcentEquis; }
    int LeerPorcentDos() const { return PorcentDos; }

    void Paint() override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;

protected:
    // Mouse moves and the right button going down never reach the window.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Alternar(bool& signo, bool& otro1, bool& otro2);
    void Asignar(bool& signo);
    void Eliminar(bool& signo);

    bool SignoUno = false, SignoEquis = false, SignoDos = false;
    short NumResultados = 0;
    bool Completo = false;
    bool NuevoResultado = false;
    bool Inhabilitada = false;
    std::int8_t PorcentUno = 0, PorcentEquis = 0, PorcentDos = 0;
    std::uint8_t SignoProbable = 0; // 0 none, 1 = 1, 2 = X, 3 = 2
    std::uint8_t SignoSugerido = 0;
    bool RepintarSignos = false;
};
