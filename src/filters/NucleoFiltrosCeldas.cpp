// The filter editor's cells (what a tick allows and an untick excludes, the
// blocked cells, the follow-up of each change) and the drawing pages of
// kinds 9 and 10.
#include "filters/NucleoFiltros.h"
#include "platform/ProgramDir.h"

using namespace colores;

namespace {

// Titles of the page before a count is chosen; once one is, MostrarDibujos replaces them with the
// two titles below.
constexpr const char* kTituloDibujosSignos =
    "  QUINIELAS GANADORAS CON DIBUJOS FORMADOS CON UN NUMERO DE SIGNOS DEL MISMO TIPO";
constexpr const char* kTituloDibujosVariantes =
    "QUINIELAS GANADORAS CON DIBUJOS FORMADOS CON UN NUMERO DETERMINADO DE VARIANTES";
// The wide gap inside the text is deliberate: MostrarDibujos lays the label LNumSig over it with
// the count and the name of the sign, so changing the blanks means changing its x there too.
constexpr const char* kTituloDibujoSignos =
    "            POCENTAJE DE QUINIELAS GANADORAS CON                       Y UN DETERMINADO DIBUJO ";
// Same gap, here for the two digits alone, which LNumSig shows at x 385.
constexpr const char* kTituloDibujoVariantes =
    "         POCENTAJE DE QUINIELAS GANADORAS CON         VARIANTES Y UN DETERMINADO DIBUJO";

// A drawing is the number of ones, X and twos of a column, in that order; the three add up to 14.
struct Dibujo {
    int u, x, d;
};

// The drawing a cell of the drawing page stands for.
Dibujo DibujoDeCelda(int tipo, int signo, int c, int k, bool derecha)
{
    // On the variants page c is the count of variants and k the X among them: with c = 5, cell 2
    // is 9 ones, 2 X and 3 twos. k must stay within 0 to c, or the twos go negative.
    if (tipo == 10)
        return {14 - c, k, c - k};
    // The right row counts twos instead of X: with c = 5, CFD02 is {5, 7, 2} while CF02 is {5, 2,
    // 7}.
    if (derecha) // CFD on the ones page
        return {c, 14 - c - k, k};
    // c belongs to the chosen sign and k to the first of the other two: with c = 4 and k = 3, sign
    // 2 gives {3, 4, 7} and sign 3 gives {3, 7, 4}. k runs from 0 to 14 - c.
    switch (signo) {
    case 1: return {c, k, 14 - c - k};
    case 2: return {k, c, 14 - c - k};
    default: return {k, 14 - c - k, c};
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Cells.

void NucleoFiltros::ClicCelda(const std::string& nombre)
{
    // Events can come in while a pass runs, so a click is dropped until the engine is free again;
    // otherwise the options would change under the pass.
    if (Cerrado || !motor_.Libre())
        return;
    const int i = Controles.Indice(nombre);
    // ChInmediato has a handler of its own, ChInmediatoClick, and its name would not parse as a
    // cell below.
    if (i < 0 || Controles[i].clase != ClaseControlFiltro::Casilla || !Controles[i].visible ||
        !Controles[i].habilitado || nombre == "ChInmediato")
        return;
    // The toggle comes first because Celda reads the new mark to tell a tick from an untick.
    Controles.Marcado(i, !Controles[i].marcado);
    Celda(nombre);
}

// Turns the changed mark of a cell into a change of the options. The name gives the family and the
// number, the kind and mode pick the list to edit, and then either a pass runs at once or BAplicar
// is updated. If that pass is stopped, the mark is taken back.
void NucleoFiltros::Celda(const std::string& nombre)
{
    const int i = Controles.Indice(nombre);
    // A blocked cell never changes the options: its hint says which filter excludes it.
    if (!Controles[i].sugerencia.empty()) {
        // Undoes the tick that ClicCelda has just made. This test stands before the one on
        // Dibujando, so it also holds for marks set by code.
        Controles.Marcado(i, false);
        return;
    }
    enum { Cant, Signos, Dibujos, DibujosDerecha } familia;
    int dd, s = 0;
    // The longest prefix is tried first: CFD03 also begins with CF, and both begin with C, so in
    // another order stoi would be handed letters and throw.
    if (nombre.rfind("CFD", 0) == 0) {
        familia = DibujosDerecha;
        dd = std::stoi(nombre.substr(3));
    } else if (nombre.rfind("CF", 0) == 0) {
        familia = Dibujos;
        dd = std::stoi(nombre.substr(2));
    } else if (nombre.rfind("CUno", 0) == 0 || nombre.rfind("CEquis", 0) == 0 || nombre.rfind("CDos", 0) == 0) {
        familia = Signos;
        // The second letter is enough to tell the signs apart: CUno07 gives sign 0, CEquis07 sign
        // 1 and CDos07 sign 2, all with dd = 7.
        s = nombre[1] == 'U' ? 0 : nombre[1] == 'E' ? 1 : 2;
        dd = std::stoi(nombre.substr(nombre.size() - 2));
    } else {
        familia = Cant;
        dd = std::stoi(nombre.substr(1));
    }
    const bool marcado = Controles[i].marcado;
    // Listo stays at 0 while the change is under way; ColoresBotonesDibujo reads it and then
    // checks the drawings even if the filter does not count as active.
    if (familia != Cant)
        Listo = 0;
    // The mark was set while a page was being shown, so the options already hold this value and
    // must stay as they are.
    if (Dibujando) {
        if (familia != Cant)
            Listo = 1;
        return;
    }

    TFiltrOpc& o = Opc();
    // Runs the first action for a tick and the second for an untick.
    auto poner = [&](auto seleccionar, auto deseleccionar) { marcado ? seleccionar() : deseleccionar(); };
    // Index of the twin cell on the ones page; -1 means that this change has none.
    int acoplada = -1;
    const int c = CantidadDibujo;
    switch (familia) {
    case Cant:
        switch (TipoFiltro) {
        case 2: poner([&] { o.SeleccionarNumVariant(dd); }, [&] { o.DeSeleccionarNumVariant(dd); }); break;
        case 4:
            if (ModoMaximo)
                poner([&] { o.SeleccionarMaxVariantSeg(dd); }, [&] { o.DeSeleccionarMaxVariantSeg(dd); });
            else
                poner([&] { o.SeleccionarMinVariantSeg(dd); }, [&] { o.DeSeleccionarMinVariantSeg(dd); });
            break;
        case 5: poner([&] { o.SeleccionarInterrup(dd); }, [&] { o.DeSeleccionarInterrup(dd); }); break;
        case 6: poner([&] { o.SeleccionarInterrupSeg(dd); }, [&] { o.DeSeleccionarInterrupSeg(dd); }); break;
        case 8: {
            // Here dd is a place on the screen, not a figure. With ten or more figures the places
            // form a ring, so the place is first turned into a figure and then into its code.
            const int k = CodigoFiguraN(FiguraDeHueco(dd));
            poner([&] { o.SeleccionarFigura(0, k); }, [&] { o.DeSeleccionarFigura(0, k); });
            break;
        }
        // Kinds without plain count cells leave here with nothing changed; Listo needs no
        // restoring because this family never lowered it.
        default: return;
        }
        break;
    case Signos:
        switch (TipoFiltro) {
        case 1: poner([&] { o.SeleccionarNumSignos(dd, s); }, [&] { o.DeSeleccionarNumSignos(dd, s); }); break;
        case 3:
            if (ModoMaximo)
                poner([&] { o.SeleccionarMaxSignoSeg(dd, s); }, [&] { o.DeSeleccionarMaxSignoSeg(dd, s); });
            else
                poner([&] { o.SeleccionarMinSignoSeg(dd, s); }, [&] { o.DeSeleccionarMinSignoSeg(dd, s); });
            break;
        case 7: {
            // The figure tables are not in the order of the signs: ones use table 1, X table 3 and
            // twos table 2. Table 0 belongs to the variants.
            const int t = s == 0 ? 1 : s == 1 ? 3 : 2;
            const int k = CodigoFiguraN(FiguraDeHueco(dd));
            poner([&] { o.SeleccionarFigura(t, k); }, [&] { o.DeSeleccionarFigura(t, k); });
            break;
        }
        default: Listo = 1; return;
        }
        break;
    case Dibujos:
    case DibujosDerecha: {
        // CantidadDibujo starts at 15, which stands for no count chosen yet; without a count a
        // cell has no drawing.
        if (TipoFiltro < 9 || c > 14) {
            Listo = 1;
            return;
        }
        const Dibujo b = DibujoDeCelda(TipoFiltro, SignoDibujo, c, dd, familia == DibujosDerecha);
        poner([&] { o.SeleccionarDibujo(b.u, b.x, b.d); }, [&] { o.DeSeleccionarDibujo(b.u, b.x, b.d); });
        // On the ones page both rows show every drawing once each.
        if (TipoFiltro == 9 && SignoDibujo == 1) {
            // The twin is the cell of the other row with the same drawing: with c = 5, CF02 is {5,
            // 2, 7} and so is CFD07, since 14 - 5 - 2 = 7.
            acoplada = Controles.Indice(NombreDd(familia == Dibujos ? "CFD" : "CF", 14 - c - dd));
            // With Dibujando up, the handler of the twin leaves the options alone; the drawing has
            // already been changed once above.
            Dibujando = 1;
            Controles.Marcado(acoplada, marcado);
            Dibujando = 0;
        }
        break;
    }
    }
    // Only a tick, which may allow more columns than before, raises this flag; an untick leaves it
    // as it was.
    if (marcado)
        motor_.PonerDesdeDesarrollo(true);

    if (Inmediato) {
        const CambiosVentana r = motor_.ActualizarEstado();
        AplicarCambios(r);
        // All three must hold: passes run at once, this change did start one, and that pass did
        // not reach its end.
        if (motor_.CalculoInmediato() && r.Filtrado && !r.FiltradoCompleto) {
            // The pass was stopped: the engine is back at the options of its
            // last pass, and the cell goes back with them.
            Dibujando = 1;
            // marcado is the state after the click, so its opposite is the one to return to.
            // Dibujando keeps the two restored marks from being taken as new changes.
            Controles.Marcado(i, !marcado);
            if (acoplada >= 0)
                Controles.Marcado(acoplada, !marcado);
            Dibujando = 0;
            // The options are again those of the last pass, so its bets and cost are shown once
            // more and nothing is left to calculate.
            Controles.Visible("LApuesta2", true);
            Controles.Visible("LCoste2", true);
            Controles.Habilitado("BtCalcular", false);
        }
    } else
        Controles.Habilitado("BAplicar", !motor_.OpcionesIguales());

    // One figure more or less can turn the button of the current count red or blue; the call
    // redraws the chart as well.
    if ((TipoFiltro == 7 && familia == Signos) || (TipoFiltro == 8 && familia == Cant))
        ColorBotonFiguras();
    if (familia == Dibujos || familia == DibujosDerecha) {
        // The colours must be worked out before Listo returns to 1 below, because
        // ColoresBotonesDibujo depends on it being 0.
        Dibujando = 0;
        ColoresBotonesDibujo();
    }
    if (familia != Cant)
        Listo = 1;
}

// ---------------------------------------------------------------------------
// Drawing pages.

void NucleoFiltros::PrepararDibujos()
{
    // The six groups of the lower row with their x; all of them get the same y.
    const std::pair<const char*, int> fila[] = {{"PCantSigFD", 12}, {"GTemp", 138}, {"GTQui", 235},
                                                {"PAptCost", 345}, {"GCalculo", 500}, {"POpc", 657}};
    for (const auto& [n, x] : fila)
        Controles.Lugar(n, x, 384);
    Titulo = TipoFiltro == 9 ? kTituloDibujosSignos : kTituloDibujosVariantes;
    Controles.Titulo("LTFiltro", Titulo);
    if (TipoFiltro == 10) {
        Controles.Visible(NombreDd("BtNFD", 0), false);
        Controles.Visible(NombreDd("BtNFD", 14), false);
    }
    ColoresBotonesDibujo();
    Controles.Visible("LTFiltro", true);
}

// Colours the count buttons. A count that other filters exclude is greyed with the reason as its
// hint, one with an excluded drawing turns red and the rest are navy.
void NucleoFiltros::ColoresBotonesDibujo()
{
    const TFiltrOpc& o = Opc();
    // The button of the current count is not enabled here: BtNFD00Click disabled it, and it has to
    // stay so until another count is chosen.
    auto habilitar = [&](int b, int cuenta, bool roja) {
        if (cuenta != CantidadDibujo)
            Controles.Habilitado(b, true);
        Controles.Cursor(b, CursorFiltro::Mano);
        Controles.ColorFuente(b, roja ? kRojo : kMarino);
    };
    if (TipoFiltro == 9) {
        // With the filter inactive the search through the drawings is skipped and the buttons stay
        // navy.
        const bool activo = !Listo || o.FiltroActivo(9);
        for (int c = 0; c <= 14; ++c) {
            const int b = Controles.Indice(NombreDd("BtNFD", c));
            const bool a1 = o.EsSelecNumSignos(c, 0), aX = o.EsSelecNumSignos(c, 1), a2 = o.EsSelecNumSignos(c, 2);
            // The count is out of reach only when none of the three signs may appear c times; one
            // allowed sign keeps the button usable.
            if (!a1 && !aX && !a2) {
                Agrisar(b, DeseleccionadasSignos(c));
                continue;
            }
            Controles.ColorFuente(b, kMarino);
            Controles.Cursor(b, CursorFiltro::Mano);
            if (activo) {
                bool roja = false;
                // The 14 - c signs left are split into k and r in each possible way, stopping at
                // the first excluded drawing. With c = 5 and k = 2, r is 7 and the drawings looked
                // up are {5, 2, 7}, {2, 5, 7} and {2, 7, 5}.
                for (int k = 0; k <= 14 - c && !roja; ++k) {
                    const int r = 14 - c - k;
                    roja = (a1 && !o.EsSelecDibujo(c, k, r) && o.EsSelecNumSignos(k, 1) && o.EsSelecNumSignos(r, 2)) ||
                           (aX && !o.EsSelecDibujo(k, c, r) && o.EsSelecNumSignos(k, 0)) ||
                           (a2 && !o.EsSelecDibujo(k, r, c) && o.EsSelecNumSignos(k, 0));
                }
                habilitar(b, c, roja);
            }
            Controles.Visible(b, true);
        }
        return;
    }
    // Kind 10: the variant counts 1 to 14 (count 0 has a single drawing).
    const bool activo = !Listo || o.FiltroActivo(10);
    for (int v = 1; v <= 14; ++v) {
        const int b = Controles.Indice(NombreDd("BtNFD", v));
        // v variants leave 14 - v ones, so both counts must be allowed: 5 variants also need 9
        // ones.
        if (o.EsSelecNumVariant(v) && o.EsSelecNumSignos(14 - v, 0)) {
            Controles.ColorFuente(b, kMarino);
            Controles.Cursor(b, CursorFiltro::Mano);
            if (activo) {
                bool roja = false;
                // Goes through the ways to split v into X and twos; for v = 3 and x = 1 the
                // drawing is {11, 1, 2}. A drawing that is out because of its X or twos count does
                // not turn the button red.
                for (int x = 0; x <= v && !roja; ++x)
                    roja = !o.EsSelecDibujo(14 - v, x, v - x) && o.EsSelecNumSignos(x, 1) && o.EsSelecNumSignos(v - x, 2);
                habilitar(b, v, roja);
            }
            Controles.Visible(b, true);
        } else
            Agrisar(b, o.EsSelecNumVariant(v) ? Deseleccionadas(14 - v, "UNOS") : Deseleccionadas(v, "VARIABLES"));
    }
}

// Selects the sign (1 ones, 2 X, 3 twos) whose drawings the page shows, keeping one of the three
// radio buttons ticked, and rebuilds the page if the choice changed.
void NucleoFiltros::ElegirSigno(int s)
{
    if (TipoFiltro != 9 || CantidadDibujo > 14)
        return;
    const char* const radios[3] = {"RSelec1", "RSelecX", "RSelec2"};
    const char* const etiquetas[3] = {"LSelec1", "LSelecX", "LSelec2"};
    // Read before the marks are set. BtNFD00Click unticks all three buttons on a new count, so
    // that the first choice made for that count passes as a change and gets drawn.
    const bool cambia = !Controles.Por(radios[s - 1]).marcado;
    for (int i = 0; i < 3; ++i)
        Controles.Marcado(radios[i], i == s - 1);
    if (!cambia)
        return; // a button already ticked runs nothing
    SignoDibujo = std::uint8_t(s);
    for (int i = 0; i < 3; ++i)
        Controles.ColorFuente(etiquetas[i], i == s - 1 ? kRojo : kPlata);
    MostrarDibujos();
}

// Offers the signs that may appear c times and selects the first of them. The layout is reset to
// three buttons, then the cases below hide what does not apply; the panel stays hidden when there
// is no choice to make.
void NucleoFiltros::MostrarTiposSigno()
{
    const int c = CantidadDibujo;
    const TFiltrOpc& o = Opc();
    const char* const radios[3] = {"RSelec1", "RSelecX", "RSelec2"};
    const char* const etiquetas[3] = {"LSelec1", "LSelecX", "LSelec2"};
    const int xr[3] = {13, 64, 112}, xl[3] = {30, 82, 129};
    for (int i = 0; i < 3; ++i) {
        Controles.Visible(radios[i], true);
        Controles.Visible(etiquetas[i], true);
        Controles.X(radios[i], xr[i]);
        Controles.X(etiquetas[i], xl[i]);
    }
    Controles.Ancho("PRTipSig", 151);
    Controles.Ancho("ShTipSig", 151);
    Controles.X("PRTipSig", 284);
    Controles.Visible("PRTipSig", false);
    const bool a1 = o.EsSelecNumSignos(c, 0), aX = o.EsSelecNumSignos(c, 1), a2 = o.EsSelecNumSignos(c, 2);
    // Layout for two buttons: 102 wide at 308 keeps the middle of the panel where 151 wide at 284
    // had it, near x 359.
    auto estrecho = [&] {
        Controles.Ancho("PRTipSig", 102);
        Controles.Ancho("ShTipSig", 102);
        Controles.X("PRTipSig", 308);
        Controles.Visible("PRTipSig", true);
    };
    if (a1 && aX && a2) {
        ElegirSigno(1);
        Controles.Visible("PRTipSig", true);
    }
    if (a1 && !aX && !a2) {
        ElegirSigno(1);
        Controles.Visible("PRTipSig", false);
    }
    if (a1 && aX && !a2) {
        ElegirSigno(1);
        Controles.Visible("RSelec2", false);
        Controles.Visible("LSelec2", false);
        estrecho();
    }
    // The twos move into the place of the hidden X button, so that no gap is left.
    if (a1 && a2 && !aX) {
        ElegirSigno(1);
        Controles.Visible("RSelecX", false);
        Controles.Visible("LSelecX", false);
        Controles.X("RSelec2", 62);
        Controles.X("LSelec2", 82);
        estrecho();
    }
    if (aX && !a1 && !a2) {
        ElegirSigno(2);
        Controles.Visible("PRTipSig", false);
    }
    // c ones mean 14 - c variants, so the ones also drop out when that variant count is excluded:
    // 9 ones need 5 variants. This second condition can hold after an earlier case has already
    // chosen the ones; the choice then moves on to X.
    if ((aX && a2 && !a1) || !o.EsSelecNumVariant(14 - c)) {
        ElegirSigno(2);
        Controles.Visible("RSelec1", false);
        Controles.Visible("LSelec1", false);
        Controles.X("RSelecX", 13);
        Controles.X("LSelecX", 30);
        Controles.X("RSelec2", 64);
        Controles.X("LSelec2", 82);
        estrecho();
    }
    if (a2 && !a1 && !aX) {
        ElegirSigno(3);
        Controles.Visible("PRTipSig", false);
    }
}

// Builds the page of the chosen count: title, one cell per drawing with its mark or its blocking
// hint, the panel fitted to the cells, and finally the chart. It does nothing until a count has
// been chosen.
void NucleoFiltros::MostrarDibujos()
{
    const int c = CantidadDibujo;
    if (c > 14)
        return;
    Listo = 0;
    Comando(ComandoGrafica::Tipo::Limpiar);
    Controles.Visible("LNumSig", false);
    // From here on marks are set by code and must not reach the options; it is lowered again once
    // the cells and the panel are done.
    Dibujando = 1;
    const TFiltrOpc& o = Opc();
    const bool variantes = TipoFiltro == 10;
    const bool unos = !variantes && SignoDibujo == 1;
    int ultima; // the last cell of the page
    if (variantes) {
        Titulo = kTituloDibujoVariantes;
        Controles.Titulo("LNumSig", brovena::DosDigitos(c));
        Controles.X("LNumSig", 385);
        // c variants can hold from 0 to c X, which makes c + 1 cells; on the sign pages the other
        // two signs share 14 - c.
        ultima = c;
        for (int k = 0; k <= 14; ++k) {
            Controles.Marcado(NombreDd("CF", k), true);
            Controles.Sugerencia(NombreDd("CF", k), "");
        }
    } else {
        Titulo = kTituloDibujoSignos;
        ultima = 14 - c;
        if (SignoDibujo == 1) {
            // One is written in the singular, and the shorter or longer text gets its own x to sit
            // in the gap of the title.
            Controles.Titulo("LNumSig", c == 1 ? "  " + brovena::DosDigitos(c) + " UNO" : " " + brovena::DosDigitos(c) + " UNOS");
            Controles.X("LNumSig", c == 1 ? 402 : 399);
        } else if (SignoDibujo == 2) {
            Controles.Titulo("LNumSig", " " + brovena::DosDigitos(c) + " EQUIS");
            Controles.X("LNumSig", 399);
        } else {
            Controles.Titulo("LNumSig", c == 1 ? " " + brovena::DosDigitos(c) + " DOS" : " " + brovena::DosDigitos(c) + " DOSES");
            Controles.X("LNumSig", c == 1 ? 405 : 394);
        }
    }
    Controles.Titulo("LTFiltro", Titulo);

    // Cell k of a row: usable when the two other counts of its drawing are
    // allowed; the hint of a blocked one names the first excluded count.
    auto celda = [&](const std::string& nombre, const Dibujo& b, int x, int primero, const char* finPrimero,
                     int segundo, const char* finSegundo, bool primeroPermitido, bool segundoPermitido) {
        const int i = Controles.Indice(nombre);
        Controles.Visible(i, true);
        Controles.X(i, x);
        // The old hint goes before the mark is set, because Celda unticks a cell that still
        // carries one.
        Controles.Sugerencia(i, "");
        if (primeroPermitido && segundoPermitido) {
            Controles.Habilitado(i, true);
            Controles.Marcado(i, o.EsSelecDibujo(b.u, b.x, b.d) != 0);
            return i;
        }
        // The cell is not disabled; its hint alone makes Celda refuse the tick. When both counts
        // are excluded, the first one is named.
        Controles.Marcado(i, false);
        Controles.Sugerencia(i, primeroPermitido ? Deseleccionadas(segundo, finSegundo)
                                                 : Deseleccionadas(primero, finPrimero));
        return i;
    };
    // Both rows are hidden in full first, since the page before may have had more cells than this
    // one.
    for (int k = 0; k <= 14; ++k) {
        Controles.Visible(NombreDd("CF", k), false);
        Controles.Visible(NombreDd("CFD", k), false);
    }
    for (int k = 0; k <= ultima; ++k) {
        const Dibujo b = DibujoDeCelda(TipoFiltro, SignoDibujo, c, k, false);
        if (variantes)
            celda(NombreDd("CF", k), b, 9 + 42 * k, k, "EQUIS", c - k, "DOSES", o.EsSelecNumSignos(k, 1) != 0,
                  o.EsSelecNumSignos(c - k, 2) != 0);
        else if (unos) {
            const int r = 14 - c - k;
            celda(NombreDd("CF", k), b, 5 + 44 * k, k, "EQUIS", r, "DOSES", o.EsSelecNumSignos(k, 1) != 0,
                  o.EsSelecNumSignos(r, 2) != 0);
            // The right row shows the same drawings counted by twos, set 16 pixels further to the
            // right.
            const Dibujo bd = DibujoDeCelda(TipoFiltro, SignoDibujo, c, k, true);
            celda(NombreDd("CFD", k), bd, 21 + 44 * k, k, "DOSES", r, "EQUIS", o.EsSelecNumSignos(k, 2) != 0,
                  o.EsSelecNumSignos(r, 1) != 0);
        } else {
            const int r = 14 - c - k;
            const bool equis = SignoDibujo == 2;
            const int i = celda(NombreDd("CF", k), b, 9 + 42 * k, k, "UNOS", r, equis ? "DOSES" : "EQUIS",
                                o.EsSelecNumSignos(k, 0) != 0, o.EsSelecNumSignos(r, equis ? 2 : 1) != 0);
            // On these pages k is the number of ones, which fixes the variants at 14 - k: cell 9
            // needs 5 variants to be allowed. If they are not, this overrides the mark and the
            // hint just given.
            if (!o.EsSelecNumVariant(14 - k)) {
                Controles.Marcado(i, false);
                Controles.Sugerencia(i, Deseleccionadas(14 - k, "VARIANTES"));
            }
        }
    }
    // Panel and chart stay centred together.
    const int ancho = variantes ? (c + 3) * 42 : unos ? (15 - c) * 42 + 84 - 2 * c : (17 - c) * 42;
    // With 5 variants the chart is 8 * 42 = 336 wide and starts at (757 - 336) / 2 = 210.
    GraficaIzquierda = (kAncho - ancho) / 2;
    Controles.X("Grafica", GraficaIzquierda);
    // The panel ends 18 pixels after the left edge of its last cell: with 5 variants, 9 + 210 + 18
    // = 237.
    const int finCeldas = (unos ? 21 + 44 * ultima : 9 + 42 * ultima) + 13 + 5;
    Controles.X("PFDSelec", GraficaIzquierda + (unos ? 31 : 50));
    Controles.Ancho("PFDSelec", finCeldas);
    Controles.Ancho("ShapFig", finCeldas);
    Controles.Y("PFDSelec", 344);
    Controles.Visible("PFDSelec", true);
    Dibujando = 0;
    Listo = 1;
    Controles.Visible("LNumSig", true);
    DibujarGrafica();
}

// Fills the chart with the past results of the drawings on the page, one row per cell and in the
// same order as DibujoDeCelda.
void NucleoFiltros::GraficaDibujos()
{
    const int c = CantidadDibujo;
    if (c > 14) {
        Controles.Visible("Grafica", true);
        Comando(ComandoGrafica::Tipo::Base);
        return;
    }
    DatosGrafica d;
    d.parametro = c;
    if (TipoFiltro == 10) {
        d.operacion = DatosGrafica::Operacion::DibujosVar;
        // The total is the number of past columns with this count, not of all columns, so the bars
        // are shares within the count.
        d.total = Est.EstNumVariant[c];
        for (int k = 0; k <= c; ++k) {
            d.filasElementos[std::size_t(k)] = true;
            d.elementos[std::size_t(k)] = Est.EstDibujo[14 - c][k][c - k];
        }
    } else if (SignoDibujo == 1) {
        d.operacion = DatosGrafica::Operacion::DibujoSigUnos;
        d.total = Est.EstNumSignos[c][0];
        for (int k = 0; k <= 14 - c; ++k) {
            d.filasSignos[std::size_t(k)] = true;
            // The ones are fixed on this page and their place stays 0. The X place takes the
            // drawing of cell CF k and the twos place that of CFD k.
            d.signos[std::size_t(k)] = {0, Est.EstDibujo[c][k][14 - c - k], Est.EstDibujo[c][14 - c - k][k]};
        }
    } else {
        d.operacion = DatosGrafica::Operacion::DibujoSigX2;
        // SignoDibujo counts from 1 and the statistics from 0.
        d.total = Est.EstNumSignos[c][SignoDibujo - 1];
        for (int k = 0; k <= 14 - c; ++k) {
            d.filasElementos[std::size_t(k)] = true;
            d.elementos[std::size_t(k)] =
                SignoDibujo == 2 ? Est.EstDibujo[k][c][14 - c - k] : Est.EstDibujo[k][14 - c - k][c];
        }
    }
    Dibujar(d);
}
