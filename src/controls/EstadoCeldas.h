#pragma once
// The state of the grid cells as plain values: what a sign cell and a numbered
// cell hold, their rules of change, and what their canvas shows after the last
// change. No screen is needed: the editors keep their grids as arrays of these
// values, and the cell widgets (RsultadoQuiniela.h, CasillaNumerica.h,
// CasillasResult.h) are these values plus the painting of them.
//
// Every operation that makes a cell repaint returns true and leaves the state
// as it stands after that paint (Pintado): a sign cell in percentage mode
// draws its signs only on the paint that follows MostrarSignos. Drawing the
// percentages over the canvas changes no state but what the canvas shows, so
// it is kept too (PorcentajesVisibles) until the next paint.
#include <cstdint>

enum class TResultados { Todos, SoloUno };

// The 1/X/2 cell of one match.
class EstadoSigno {
public:
    // Published properties, read and written directly.
    TResultados ResultadoSelecionables = TResultados::Todos;
    bool SoloVerResult = false;
    bool EsCursorPincel = true; // true: sign mode; false: percentage mode
    bool ESVirtual = false;

    // The user's click on a sign: toggles it (nothing in a read-only cell).
    bool ResultUno() { return Alternar(SignoUno, SignoEquis, SignoDos); }
    bool ResultEquis() { return Alternar(SignoEquis, SignoUno, SignoDos); }
    bool ResultDos() { return Alternar(SignoDos, SignoUno, SignoEquis); }
    // Set / clear a sign from the program; nothing is checked.
    bool AsignarUno() { return Asignar(SignoUno); }
    bool AsignarEquis() { return Asignar(SignoEquis); }
    bool AsignarDos() { return Asignar(SignoDos); }
    bool EliminaResultadoUno() { return Eliminar(SignoUno); }
    bool EliminaResultadoEquis() { return Eliminar(SignoEquis); }
    bool EliminaResultadoDos() { return Eliminar(SignoDos); }

    bool SiUno() const { return SignoUno; }
    bool SiEquis() const { return SignoEquis; }
    bool SiDos() const { return SignoDos; }
    // Sign k (0 = 1, 1 = X, 2 = 2) chosen.
    bool Si(int k) const { return k == 0 ? SignoUno : k == 1 ? SignoEquis : SignoDos; }
    short NumeroResultados() const { return NumResultados; }
    bool Completos() const { return Completo; }
    bool OtroResultado() const { return NuevoResultado; }

    void SeleccionablesUno() { ResultadoSelecionables = TResultados::SoloUno; }
    void SeleccionablesTodos()
    {
        ResultadoSelecionables = TResultados::Todos;
        Completo = false;
    }
    // No sign, sign mode, not inhibited; percentages, suggestion, read-only
    // and the one-sign setting are kept.
    bool RestaurarC()
    {
        SignoUno = SignoEquis = SignoDos = false;
        NumResultados = 0;
        Completo = false;
        EsCursorPincel = true;
        Inhabilitada = false;
        return Pintado();
    }
    void AsignarPPorcent(int p1, int pX, int p2)
    {
        PorcentUno = std::int8_t(p1);
        PorcentEquis = std::int8_t(pX);
        PorcentDos = std::int8_t(p2);
        const int a = PorcentUno, b = PorcentEquis, c = PorcentDos;
        if (a == 0 && b == 0 && c == 0)
            SignoProbable = 0;
        else if (a >= b && a >= c)
            SignoProbable = 1; // ties with 1 go to 1
        else if (b >= c)
            SignoProbable = 2; // a tie between X and 2 goes to X
        else
            SignoProbable = 3;
    }
    // Marks sign c (1, 2, 3) as a suggestion; 0 marks the most probable one.
    bool VerSMP(char c)
    {
        SignoSugerido = c != 0 ? std::uint8_t(c) : SignoProbable;
        return Pintado();
    }
    bool AnularSMP()
    {
        SignoSugerido = 0;
        return Pintado();
    }
    void ActSig() { EsCursorPincel = true; }
    void DesActSig() { EsCursorPincel = false; }
    bool EsActSig() const { return EsCursorPincel; }
    void SoloLectura() { SoloVerResult = true; }
    void Liberar() { SoloVerResult = false; }
    void VirtualSi() { ESVirtual = true; }
    void VirtualNo() { ESVirtual = false; }
    bool Inhabilitar()
    {
        Inhabilitada = true;
        SignoUno = SignoEquis = SignoDos = false;
        NumResultados = 0;
        SoloVerResult = true;
        return Pintado();
    }
    bool Habilitar()
    {
        Inhabilitada = false;
        return Pintado();
    }
    // Paints the chosen signs once, in percentage mode too.
    bool MostrarSignos()
    {
        RepintarSignos = true;
        return Pintado();
    }
    // The percentages drawn over what the cell shows.
    void MostrarPorcentajes() { PorcentajesVisibles = true; }
    // The pointer entered or left the cell: in percentage mode of a writable
    // cell the percentages come up, and the signs come back. True when the
    // canvas changed.
    bool Entrar()
    {
        if (SoloVerResult || EsCursorPincel)
            return false;
        MostrarPorcentajes();
        return true;
    }
    bool Salir() { return !SoloVerResult && !EsCursorPincel && MostrarSignos(); }

    bool EstaInhabilitada() const { return Inhabilitada; }
    int LeerSignoProbable() const { return SignoProbable; }
    int LeerSignoSugerido() const { return SignoSugerido; }
    int LeerPorcentUno() const { return PorcentUno; }
    int LeerPorcentEquis() const { return PorcentEquis; }
    int LeerPorcentDos() const { return PorcentDos; }

    // What the canvas shows since the last paint: the chosen signs (or only the
    // empty boxes), and the percentages over it.
    bool SignosDibujados() const { return SignosVisibles; }
    bool PorcentajesDibujados() const { return PorcentajesVisibles; }

    // The state after a paint of the cell; always true (the cell repaints).
    bool Pintado()
    {
        SignosVisibles = EsCursorPincel || RepintarSignos;
        RepintarSignos = false;
        PorcentajesVisibles = false;
        return true;
    }

    bool operator==(const EstadoSigno&) const = default;

private:
    bool Alternar(bool& signo, bool& otro1, bool& otro2)
    {
        if (SoloVerResult)
            return false;
        if (signo) {
            signo = false;
            --NumResultados;
            Completo = false;
            NuevoResultado = false;
        } else {
            signo = true;
            if (ResultadoSelecionables == TResultados::SoloUno && NumResultados != 0) {
                otro1 = false; // the new sign replaces the old one
                otro2 = false;
            } else {
                ++NumResultados;
                NuevoResultado = true;
            }
            if (NumResultados == 3 || (NumResultados == 1 && ResultadoSelecionables == TResultados::SoloUno))
                Completo = true;
        }
        return Pintado();
    }
    bool Asignar(bool& signo)
    {
        signo = true;
        ++NumResultados;
        return Pintado();
    }
    bool Eliminar(bool& signo)
    {
        signo = false;
        --NumResultados;
        Completo = false;
        NuevoResultado = false;
        return Pintado();
    }

    bool SignoUno = false, SignoEquis = false, SignoDos = false;
    short NumResultados = 0;
    bool Completo = false;
    bool NuevoResultado = false;
    bool Inhabilitada = false;
    std::int8_t PorcentUno = 0, PorcentEquis = 0, PorcentDos = 0;
    std::uint8_t SignoProbable = 0; // 0 none, 1 = 1, 2 = X, 3 = 2
    std::uint8_t SignoSugerido = 0;
    bool RepintarSignos = false;
    bool SignosVisibles = true;
    bool PorcentajesVisibles = false;
};

// A numbered box (20 reads "X", 21 "M"): selected, annulled, disabled,
// attenuated or switched off, with a percentage shown while hovered in
// percentage mode.
class EstadoCasilla {
public:
    // Published properties, read and written directly.
    bool ESeleccionable = false;
    bool ESAnuladora = false;
    bool DEShabilitar = false;
    bool ESVirtual = false;

    short LeerNumeroCasilla() const { return NumeroCasilla; }
    bool AnadirNumeroCasilla(short n)
    {
        NumeroCasilla = n;
        return Pintado();
    }

    bool Seleccionar() { return Poner(Seleccionada, true); }
    bool DeSeleccionar() { return Poner(Seleccionada, false); }
    bool EstaSeleccionada() const { return Seleccionada; }
    bool Atenuar() { return Poner(Atenuada, true); }
    bool DesAtenuar() { return Poner(Atenuada, false); }
    bool Apagar() { return Poner(Apagada, true); }
    bool Encender() { return Poner(Apagada, false); }
    bool DesHabilitarCasilla()
    {
        Seleccionada = false;
        DEShabilitar = true;
        return Pintado();
    }
    bool HabilitarCasilla() { return Poner(DEShabilitar, false); }
    bool EstaDesHabilitada() const { return DEShabilitar; }
    bool Anular() { return Poner(Nula, true); }
    bool DesAnular() { return Poner(Nula, false); }
    bool EsNula() const { return Nula; }
    bool VerSMP() { return Poner(MarcaSMP, true); }
    bool AnularSMP() { return Poner(MarcaSMP, false); }
    short CifraCasilla() const { return NumeroCasilla; }
    bool EsSelecionable() const { return ESeleccionable; }
    void SoloLectura() { ESeleccionable = false; }
    void EscrituraSi() { ESeleccionable = true; }
    void AsignarPorcent(short p) { Porcentaje = p; }
    // The percentage drawn over what the cell shows.
    void VerPorcent() { PorcentajeVisible = true; }
    void ActSig() { ModoSignos = true; }
    void DesActSig() { ModoSignos = false; }
    bool EsActSig() const { return ModoSignos; }
    bool Restaurar() { return Pintado(); }
    void VirtualSi() { ESVirtual = true; }
    void VirtualNo() { ESVirtual = false; }
    // The pointer entered or left: a selectable cell in percentage mode shows
    // its percentage, then its number again. True when the canvas changed.
    bool Entrar()
    {
        if (!ESeleccionable || ModoSignos)
            return false;
        VerPorcent();
        return true;
    }
    bool Salir() { return ESeleccionable && !ModoSignos && Pintado(); }

    bool EstaAtenuada() const { return Atenuada; }
    bool EstaApagada() const { return Apagada; }
    bool TieneMarcaSMP() const { return MarcaSMP; }
    short LeerPorcentaje() const { return Porcentaje; }
    bool PorcentajeDibujado() const { return PorcentajeVisible; }

    // The state after a paint; always true.
    bool Pintado()
    {
        PorcentajeVisible = false;
        return true;
    }

    bool operator==(const EstadoCasilla&) const = default;

private:
    bool Poner(bool& campo, bool v)
    {
        campo = v;
        return Pintado();
    }

    short NumeroCasilla = 0;
    bool Seleccionada = false;
    bool Atenuada = false;
    bool Apagada = false;
    bool Nula = false;
    bool ModoSignos = true;
    bool MarcaSMP = false;
    short Porcentaje = 0;
    bool PorcentajeVisible = false;
};

// An exact-score cell: home goals above and away goals below (21 reads "M"),
// selected or not; whether the window lets the user select it is only kept.
class EstadoResultado {
public:
    // Published property, read and written directly.
    bool ESeleccionable = false;

    short LeerNumeroCasillaL() const { return NumeroCasillaL; }
    short LeerNumeroCasillaF() const { return NumeroCasillaF; }
    bool AnadirNumeroCasillaL(short n)
    {
        NumeroCasillaL = n;
        return true;
    }
    bool AnadirNumeroCasillaF(short n)
    {
        NumeroCasillaF = n;
        return true;
    }

    bool Seleccionar()
    {
        Seleccionada = true;
        return true;
    }
    bool DeSeleccionar()
    {
        Seleccionada = false;
        return true;
    }
    bool EstaSeleccionada() const { return Seleccionada; }
    short CifraCasillaL() const { return NumeroCasillaL; }
    short CifraCasillaF() const { return NumeroCasillaF; }
    bool SiSelecionable() const { return ESeleccionable; }
    bool EsSelecionable() const { return ESeleccionable; }
    void SoloLectura() { ESeleccionable = false; }
    void EscrituraSi() { ESeleccionable = true; }

    bool operator==(const EstadoResultado&) const = default;

private:
    short NumeroCasillaL = 0;
    short NumeroCasillaF = 0;
    bool Seleccionada = false;
};
