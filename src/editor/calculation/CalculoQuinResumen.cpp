// The development summary GDatReduc: the bets, their cost and the hit
// read-outs De 14 to De 11, and the active and inactive looks of its halves.
#include "editor/calculation/CalculoQuin.h"

#include "generation/Reducciones.h"
#include "generation/Resumen.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"

#include <string>

namespace brovena {

namespace {

// Both helpers build control names from a hit level: 14 gives the read-out "LPrcj14" here and the
// caption "L14pr" in Titulo.
std::string Lectura(int n) { return "LPrcj" + std::to_string(n); }
std::string Titulo(int n) { return "L" + std::to_string(n) + "pr"; }

// The text of NR's selected item ("" with none).
std::string TextoNR(const NucleoCubrirQuin& e)
{
    // The index is tested at both ends, so no selection, or one past the end of the list, reads as
    // "" instead of reaching outside elementos.
    const Control& c = e.C("NR");
    return c.indice >= 0 && c.indice < int(c.elementos.size()) ? c.elementos[std::size_t(c.indice)] : std::string();
}

} // namespace

void CalculoQuin::DesactivarApuestasCoste(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.ColorFondo(e.Id("ShapApst2"), kColorCaraBoton);
    t.ColorFondo(e.Id("ShapCost2"), kColorCaraBoton);
    t.ColorFuente(e.Id("LApuest2"), kColorPlata);
    t.ColorFuente(e.Id("LCost2"), kColorPlata);
    t.Titulo(e.Id("LApuesta2"), "");
    t.Titulo(e.Id("LCoste2"), "");
    e.HayDesarrollo = 0;
}

void CalculoQuin::ActivarProbabilidades(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.ColorFuente(e.Id("GrpPorcent"), kColorRojo);
    for (int n = 11; n <= 14; ++n) {
        t.ColorFuente(e.Id(Titulo(n)), kColorRojo);
        t.ColorFuente(e.Id(Lectura(n)), kColorAzul);
    }
}

// Puts the four levels back to their neutral state. Besides the colour it shows again the labels
// ocultar hid and undoes the text and left position set by poner, so nothing of an earlier summary
// lingers.
void CalculoQuin::DesactivarProbabilidades(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.ColorFuente(e.Id("GrpPorcent"), kColorPlata);
    for (int n = 11; n <= 14; ++n) {
        const int titulo = e.Id(Titulo(n)), lectura = e.Id(Lectura(n));
        t.ColorFuente(titulo, kColorPlata);
        t.Visible(titulo, true);
        t.ColorFuente(lectura, kColorPlata);
        t.Titulo(lectura, "- %");
        t.Visible(lectura, true);
        t.Izquierda(lectura, 58);
    }
}

// Works through early returns: no bets, not reduced, no level chosen, filter active, and last the
// percentages of a reduction. With bets present, their count and cost are written first, so they
// stay filled whichever later return is taken.
void CalculoQuin::MostrarResumenApuestas(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int apuesta2 = e.Id("LApuesta2"), coste2 = e.Id("LCoste2");
    // The bets under the grid follow: a filtered or cooked set from a file is
    // counted there as here.
    if (e.Modo == NucleoCubrirQuin::ModoCubrir && e.TipoQuiniela == 2)
        e.MostrarApuestasDirecta();
    // Shared by the empty and the filled case: with no bets the panel still turns white, though
    // its figures are blank.
    auto activar = [&] {
        t.ColorFondo(e.Id("ShapApst2"), kColorBlanco);
        t.ColorFondo(e.Id("ShapCost2"), kColorBlanco);
        t.ColorFuente(e.Id("LApuest2"), kColorRojo);
        t.ColorFuente(e.Id("LCost2"), kColorRojo);
        t.ColorFuente(apuesta2, kColorMarino);
        t.ColorFuente(coste2, kColorMarino);
    };
    // 1.
    if (e.NumApuestas == 0) {
        activar();
        t.Titulo(apuesta2, "");
        t.Titulo(coste2, "");
        e.HayDesarrollo = 0;
        DesactivarProbabilidades(e);
        return;
    }
    // 2, 3.
    TituloAlineado(t, apuesta2, std::to_string(e.NumApuestas), 70, 70);
    e.HayDesarrollo = 1;
    // Outside ModoCubrir the price comes from QuinielaRM, or from QuinielaMD when there is none. A
    // null result prices each bet at 0.
    const TQuinielaMD* precio = e.Modo == NucleoCubrirQuin::ModoCubrir || !e.QuinielaRM
                                    ? e.QuinielaMD.get()
                                    : static_cast<const TQuinielaMD*>(e.QuinielaRM.get());
    TituloAlineado(t, coste2, TextoCoste(precio ? precio->CosteApuesta() : 0.0f, e.NumApuestas), 70, 73);
    activar();

    // 4. The read-out of a reduced system.
    const TQuinielaRM* rm = e.QuinielaRM.get();
    // A loaded system counts as reduced only with Cobertura 0. One with a coverage figure goes to
    // the branch below, unless the current calculation is itself a reduction.
    const bool reducido = e.TipoCalculo == CalculoReduccion ||
                          (e.Modo != NucleoCubrirQuin::ModoCubrir && rm && rm->HayReduccion() && rm->Cobertura() == 0);
    if (!reducido) {
        // 12.
        DesactivarProbabilidades(e);
        // Runs after DesactivarProbabilidades has greyed everything, so just the levels it is
        // called for light up: a coverage of 87 at level 12 writes "87%" in LPrcj12.
        auto mostrar = [&](int nivel, int cobertura) {
            TituloAlineado(t, e.Id(Lectura(nivel)), std::to_string(cobertura) + "%", 72, 75);
            t.ColorFuente(e.Id(Titulo(nivel)), kColorRojo);
            t.ColorFuente(e.Id(Lectura(nivel)), kColorAzul);
        };
        if (rm && rm->Cobertura() != 0) {
            // The entries run 13, 12, 11 and are read through PosNivel, so this order and that
            // function must agree.
            const bool flags[3] = {rm->Reduccion13() != 0, rm->Reduccion12() != 0, rm->Reduccion11() != 0};
            for (int nivel = 13; nivel >= 11; --nivel)
                if (flags[PosNivel(nivel)])
                    mostrar(nivel, rm->Cobertura());
        } else if (CocidaVigente(e)) {
            for (int nivel = 13; nivel >= 11; --nivel)
                if (ReduccionCocida[std::size_t(PosNivel(nivel))])
                    mostrar(nivel, CoberturaCocida);
        }
        return;
    }
    // 5.
    const int nivel = NivelElegido(e);
    if (nivel == 0) {
        DesactivarProbabilidades(e);
        return;
    }
    // 6, 7. The chosen level's column count, library or user reduction alike.
    int d, tr;
    DoblesTriples(e, d, tr);
    // A saved system counts its own columns: the library may have been made
    // anew, with fewer columns for the same level, since it was saved.
    const int v = e.Modo != NucleoCubrirQuin::ModoCubrir && rm ? rm->NumApuestas()
                                                               : ColumnasReduccion[std::size_t(PosNivel(nivel))];
    // 8.
    if (FiltroActivo(e)) {
        DesactivarProbabilidades(e);
        return;
    }
    // Sets text, place and visibility but no colour. Both labels are made visible because an
    // earlier summary may have hidden them.
    auto poner = [&](int n, const std::string& texto) {
        const int lectura = e.Id(Lectura(n));
        t.Titulo(lectura, texto);
        t.Izquierda(lectura, IzquierdaPorcentaje(texto));
        t.Visible(e.Id(Titulo(n)), true);
        t.Visible(lectura, true);
    };
    auto propia = [&](int n) {
        const std::size_t p = std::size_t(PosNivel(n));
        poner(n, ReduccionLibreria[p] ? std::string("100%") : std::to_string(CoberturaUsuario[p]) + "%");
    };
    auto superior = [&](int n) {
        // A negative q means there is no figure, and the label then keeps its former text and
        // visibility.
        const int q = PorcentajeNivel(v, ColumnasReduccion[std::size_t(PosNivel(n))]);
        if (q >= 0)
            poner(n, TextoDosDecimales(q) + "%");
    };
    auto ocultar = [&](int n) {
        t.Visible(e.Id(Titulo(n)), false);
        t.Visible(e.Id(Lectura(n)), false);
    };
    const std::string nr = TextoNR(e);
    // 9.
    poner(14, TextoDosDecimales(PorcentajeDe14(v, d, tr)) + "%");
    // 10, 11.
    if (nivel == 13) {
        // At level 13 only 14 and 13 are written. "Al.13" also hides 12 and 11; with another item
        // those two are not touched.
        if (nr == "Al.13") {
            ocultar(12);
            ocultar(11);
        }
        propia(13);
        return;
    }
    // Levels above the chosen one compare v with their own ColumnasReduccion entry: 13 when the
    // choice is 12, then 13 and 12 when it is 11. The chosen level itself goes through propia.
    superior(13);
    if (nivel == 12) {
        if (nr == "Al.12")
            ocultar(11);
        propia(12);
        return;
    }
    superior(12);
    propia(11);
}

} // namespace brovena
