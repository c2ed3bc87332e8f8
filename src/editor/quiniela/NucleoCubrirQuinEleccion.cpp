// The match choice CReduc1-14: the eight matches of the Elige 8 bet of a
// Sencilla or a Multiple Directa, the matches of a Reducida's reduction, the
// conditioned matches of a Condicionada.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "model/Clasequinielamd.h"
#include "model/Clasequinielasn.h"

#include <string>

namespace brovena {

// Carries the Sencilla's Elige 8 count to the read-out; does nothing for another method or before
// the bet exists.
void NucleoCubrirQuin::MostrarElige8Sencilla()
{
    // The Elige 8 bet is priced, and marked for the tickets, only while the
    // Sencilla's cost is shown with it.
    if (TipoQuiniela != 1 || !QuinielaSN)
        return;
    const std::int32_t e8 = QuinielaSN->NumElige8();
    MostrarCuentaElige8(CosteMostrado ? e8 : 0);
}

// Sets the figure, its colour and Elige8Activo together, so the flag cannot disagree with what is
// shown. Zero or a negative count resets all three.
void NucleoCubrirQuin::MostrarCuentaElige8(std::int32_t n)
{
    const int l = Id("LAptEleg8");
    if (n > 0) {
        AlinearNumero(l, std::to_string(n), 32, 32);
        Elige8Activo = 1;
    } else {
        Controles.Izquierda(l, 32);
        Controles.Titulo(l, "0");
        Elige8Activo = 0;
    }
    Controles.ColorFuente(l, n > 0 ? kColorMarino : kColorPlata);
}

// Toggles match k. The cell, the bet's mark and column 43 of EstadoCasillas change together, and
// the recount comes last because it reads the new choice.
void NucleoCubrirQuin::CReduc1Click(int k)
{
    if (k < 1 || k > 14)
        return;
    const int id = idCReduc_[std::size_t(k)];
    const EstadoCasilla& casilla = CasillaDe(id);
    if (!casilla.EsSelecionable() || casilla.EstaDesHabilitada())
        return;
    // The signs are read from column 1 of the grid.
    const int n = Signo(1, k).NumeroResultados();
    auto seleccionar = [&](bool v) {
        CambiarCasilla(id, [v](EstadoCasilla& c) { return v ? c.Seleccionar() : c.DeSeleccionar(); });
    };

    if (!casilla.EstaSeleccionada()) {
        // Choosing the match: it needs a sign; a reduction or a condition takes
        // doubles and triples only.
        if (n == 0 || (n == 1 && TipoQuiniela != 1 && TipoQuiniela != 2))
            return;
        switch (TipoQuiniela) {
        case 1:
            // A ninth match is refused before anything has been changed.
            if (!QuinielaSN || NumElige8Elegidos >= 8)
                return;
            seleccionar(true);
            QuinielaSN->MarcarElige8(std::int16_t(k));
            EstadoCasillas[std::size_t(k)][43] = 1;
            ++NumElige8Elegidos;
            // The bet exists only with all eight: the eighth match sets its count to 1, and the
            // seventh still leaves it alone.
            if (NumElige8Elegidos == 8)
                QuinielaSN->PonerNumElige8(1);
            ContarApuestasSencilla();
            break;
        case 2:
            if (!QuinielaMD || NumElige8Elegidos >= 8)
                return;
            seleccionar(true);
            QuinielaMD->MarcarElige8(std::int16_t(k));
            EstadoCasillas[std::size_t(k)][43] = 1;
            ContarElige8();
            RefrescarApuesta();
            break;
        case 3:
            seleccionar(true);
            ActualizarReducida(0, k);
            break;
        case 4:
            seleccionar(true);
            ActualizarCondicionada(0, k);
            break;
        default: break;
        }
        return;
    }

    // Dropping the match.
    switch (TipoQuiniela) {
    case 1:
        if (!QuinielaSN)
            return;
        seleccionar(false);
        QuinielaSN->DesmarcarElige8(std::int16_t(k));
        EstadoCasillas[std::size_t(k)][43] = 0;
        if (NumElige8Elegidos > 0)
            --NumElige8Elegidos;
        // After the decrement, 7 means that the choice was complete until now, so the bet is
        // withdrawn. Going from 5 to 4 changes nothing.
        if (NumElige8Elegidos == 7)
            QuinielaSN->PonerNumElige8(0);
        ContarApuestasSencilla();
        break;
    case 2:
        if (!QuinielaMD)
            return;
        seleccionar(false);
        QuinielaMD->DesmarcarElige8(std::int16_t(k));
        EstadoCasillas[std::size_t(k)][43] = 0;
        ContarElige8();
        // Here the count is cleared at any drop, as fewer than eight matches remain.
        QuinielaMD->PonerNumElige8(0);
        RefrescarApuesta();
        break;
    case 3:
        seleccionar(false);
        ActualizarReducida(0, k);
        break;
    case 4:
        seleccionar(false);
        ActualizarCondicionada(0, k);
        break;
    default: break;
    }
}

// Takes a control number; a negative one, for a name not found, is ignored.
void NucleoCubrirQuin::CPV0MouseMove(int control)
{
    if (control < 0)
        return;
    if (!EditorOcupado())
        Controles.Titulo(idEInfor_, "ELIGE8: Selecciona ocho encuentros que tengan al menos un signo asignado");
    // The celda test comes first because CasillaDe needs a control that has a state.
    if (Controles[control].celda >= 0 && CasillaDe(control).EsSelecionable())
        Controles.Cursor(control, kNumCursorPincel);
}

} // namespace brovena
