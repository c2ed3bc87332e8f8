// The goal grid, the exact results and the counters of doubles, triples and
// quadruples; the random fill; the method panels and their read-outs.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/common/DisenoControles.h"
#include "generation/Resumen.h"
#include "quinigol/Clasequinigolm.h"

namespace brovena {

// ------------------------------------------------------------ queries

bool NucleoCubrirQuiniG::TieneGol(int t, int c) const
{
    // Team t has a goal in column c when at least one of its four cells, g from 0 to 3, is
    // selected; the scan stops at the first one found.
    for (int g = 0; g < 4; ++g)
        if (Gol(t, c, g).EstaSeleccionada())
            return true;
    return false;
}

// Gives 0, 1 or 2. Match m is played by teams 2m-1 and 2m, so match 3 looks at teams 5 and 6.
int NucleoCubrirQuiniG::EquiposConGol(int m, int c) const
{
    return int(TieneGol(2 * m - 1, c)) + int(TieneGol(2 * m, c));
}

// A column is complete only when all twelve teams have a goal in it; one empty team is enough to
// answer false.
bool NucleoCubrirQuiniG::ColumnaCompleta(int c) const
{
    for (int t = 1; t <= 12; ++t)
        if (!TieneGol(t, c))
            return false;
    return true;
}

// Counts 0 to 4 selected goals for a team in column 1. The transition methods need this count as
// it was before a click changes the cell, so callers read it first.
int NucleoCubrirQuiniG::GolesColumna1(int t) const
{
    int k = 0;
    for (int g = 0; g < 4; ++g)
        k += Gol(t, 1, g).EstaSeleccionada();
    return k;
}

SeleccionQG NucleoCubrirQuiniG::Seleccion() const
{
    // One 16-bit mask per match, with bit i set for result i. Result 9, for instance, adds 0x0200.
    // Matches count from 1, so entry 0 stays zero.
    SeleccionQG s{};
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            if (Resultado(i, m).EstaSeleccionada())
                s[std::size_t(m)] |= std::uint16_t(1u << i);
    return s;
}

// ------------------------------------------------------------ cells and marks

void NucleoCubrirQuiniG::PonerMarca(int t, int entrada, bool v)
{
    // Without a Marcas table the write is skipped, so callers need no check of their own.
    if (Marcas)
        (*Marcas)[std::size_t(t)][std::size_t(entrada)] = v ? 1 : 0;
}

// Changes the cell and its entry in Marcas together, so the two agree. Entries run column by
// column from 1: column 1 goal 0 is entry 1, column 2 goal 0 is entry 5, column 6 goal 3 is entry
// 24. The counters use 25 to 27, right after them.
void NucleoCubrirQuiniG::PonerGol(int t, int c, int g, bool elegido)
{
    CambiarGol(t, c, g, [&](EstadoCasilla& e) { return elegido ? e.Seleccionar() : e.DeSeleccionar(); });
    PonerMarca(t, 4 * (c - 1) + g + 1, elegido);
}

// Keeps the cell and ResultadosElegidos in step. Note the index order: the cell takes the result
// first and then the match, the table takes the match first.
void NucleoCubrirQuiniG::PonerResultado(int i, int m, bool elegido)
{
    CambiarResultado(i, m, [&](EstadoResultado& e) { return elegido ? e.Seleccionar() : e.DeSeleccionar(); });
    ResultadosElegidos[std::size_t(m)][std::size_t(i)] = elegido ? 1 : 0;
}

void NucleoCubrirQuiniG::ResaltarEquipo(int t)
{
    for (const char* n : {"LEqu", "Equipo", "Pqg"})
        Controles.ColorFuente(Id(n + diseno::N2(t)), kColorVerde);
}

void NucleoCubrirQuiniG::AtenuarEquipo(int t)
{
    for (const char* n : {"LEqu", "Equipo", "Pqg"})
        Controles.ColorFuente(Id(n + diseno::N2(t)), kColorGris);
}

// Lights the single cell n of the doubles counter (counter 0) and sets entry 25 of row n; here the
// row is the counter's figure, not a team. A count of 0 lights nothing, which leaves the column
// blank. Earlier figures stay lit, so BorrarDobles has to run first.
void NucleoCubrirQuiniG::MarcarDobles(int n)
{
    if (n < 1 || n > 12)
        return;
    CambiarContador(0, n, [](EstadoCasilla& e) { return e.Seleccionar(); });
    PonerMarca(n, 25, true);
}

void NucleoCubrirQuiniG::MarcarTriples(int n)
{
    if (n < 1 || n > 12)
        return;
    CambiarContador(1, n, [](EstadoCasilla& e) { return e.Seleccionar(); });
    PonerMarca(n, 26, true);
}

void NucleoCubrirQuiniG::MarcarCuadruples(int n)
{
    if (n < 1 || n > 12)
        return;
    CambiarContador(2, n, [](EstadoCasilla& e) { return e.Seleccionar(); });
    PonerMarca(n, 27, true);
}

// Goes over all twelve cells because the previously lit figure isn't passed in.
void NucleoCubrirQuiniG::BorrarDobles()
{
    for (int n = 1; n <= 12; ++n) {
        CambiarContador(0, n, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
        PonerMarca(n, 25, false);
    }
}

void NucleoCubrirQuiniG::BorrarTriples()
{
    for (int n = 1; n <= 12; ++n) {
        CambiarContador(1, n, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
        PonerMarca(n, 26, false);
    }
}

void NucleoCubrirQuiniG::BorrarCuadruples()
{
    for (int n = 1; n <= 12; ++n) {
        CambiarContador(2, n, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
        PonerMarca(n, 27, false);
    }
}

// ------------------------------------------------------------ the counters of a multiple

void NucleoCubrirQuiniG::TransicionAnadir(int k)
{
    // k is the number of goals the team had before the new one. Going from 1 to 2 makes a double;
    // from 2 to 3 turns a double into a triple; from 3 to 4 turns a triple into a quadruple.
    TQuiniGolM* mult = QuiniGolM.get();
    switch (k) {
    // A first goal creates no multiple, so no count changes and the method ends before any
    // redrawing.
    case 0:
        Controles.Habilitado(Id("BAleat1"), true);
        return;
    case 1:
        if (mult)
            mult->SumarDoble();
        break;
    case 2:
        if (mult) {
            mult->RestarDoble();
            mult->SumarTriple();
        }
        break;
    case 3:
        if (mult) {
            mult->RestarTriple();
            mult->SumarCuadruple();
        }
        break;
    default:
        return;
    }
    if (!mult)
        return;
    // The counter columns that changed, drawn again.
    if (k <= 2) {
        // Each column is wiped before its new figure is lit. With k = 2 both doubles and triples
        // changed, so this block and the next one run; with k = 3 it is triples and quadruples.
        BorrarDobles();
        MarcarDobles(mult->NumDobles());
    }
    if (k >= 2) {
        BorrarTriples();
        MarcarTriples(mult->NumTriples());
    }
    if (k == 3) {
        BorrarCuadruples();
        MarcarCuadruples(mult->NumCuadruples());
    }
}

// The reverse of TransicionAnadir, but k still counts the goals before the change, so here it runs
// from 1 to 4. Removing a goal from a team with three takes away a triple and adds a double.
void NucleoCubrirQuiniG::TransicionQuitar(int t, int k)
{
    TQuiniGolM* mult = QuiniGolM.get();
    switch (k) {
    case 1:
        // The only goal was removed: the team's labels go grey and the random fill is offered
        // again, since it has a slot to fill. No multiple is lost.
        AtenuarEquipo(t);
        Controles.Habilitado(Id("BAleat1"), true);
        return;
    case 2:
        if (mult)
            mult->RestarDoble();
        break;
    case 3:
        if (mult) {
            mult->RestarTriple();
            mult->SumarDoble();
        }
        break;
    case 4:
        if (mult) {
            mult->RestarCuadruple();
            mult->SumarTriple();
        }
        break;
    default:
        return; // no goal was there: nothing changes
    }
    if (!mult)
        return;
    // The limits sit one higher than in TransicionAnadir because k includes the goal being
    // removed: 2 redraws doubles, 3 doubles and triples, 4 triples and quadruples.
    if (k <= 3) {
        BorrarDobles();
        MarcarDobles(mult->NumDobles());
    }
    if (k >= 3) {
        BorrarTriples();
        MarcarTriples(mult->NumTriples());
    }
    if (k == 4) {
        BorrarCuadruples();
        MarcarCuadruples(mult->NumCuadruples());
    }
}

// ------------------------------------------------------------ clicks

void NucleoCubrirQuiniG::R0720Click(int t, int c, int g)
{
    if (Modo != ModoCubrir || t < 1 || t > 12 || c < 1 || c > 6 || g < 0 || g > 3)
        return;
    // Both teams of a pair give the same match: teams 5 and 6 give (5+1)/2 = 3 and (6+1)/2 = 3 in
    // integer division.
    const int m = (t + 1) / 2;
    TablaControles& tabla = Controles;
    if (TipoQuiniela == 1) {
        // In this type a team holds at most one goal per column. The other three cells are cleared
        // and the clicked one is toggled, so a second click on it leaves the slot empty and
        // enables that column's random button.
        for (int otro = 0; otro < 4; ++otro) {
            if (otro != g) {
                PonerGol(t, c, otro, false);
            } else if (Gol(t, c, g).EstaSeleccionada()) {
                PonerGol(t, c, g, false);
                tabla.Habilitado(Id("BAleat" + std::to_string(c)), true);
                if (c == 1)
                    AtenuarEquipo(t);
            } else {
                PonerGol(t, c, g, true);
                if (c == 1)
                    ResaltarEquipo(t);
            }
        }
        ContarApuestasSencilla();
    } else if (TipoQuiniela == 2) {
        if (c != 1)
            return; // the multiple shows column 1 only
        // Must be read before PonerGol, because the transitions work out which multiple is gained
        // or lost from the earlier count.
        const int k = GolesColumna1(t);
        if (Gol(t, 1, g).EstaSeleccionada()) {
            PonerGol(t, 1, g, false);
            // The match's results are rebuilt from the marks, so this has to follow the change of
            // the goal.
            ActualizarResultados(m);
            TransicionQuitar(t, k);
            // The clear button is disabled only once no team has a goal left in column 1.
            bool alguno = false;
            for (int s = 1; s <= 12 && !alguno; ++s)
                alguno = TieneGol(s, 1);
            if (!alguno)
                tabla.Habilitado(idBtBorrar_, false);
        } else {
            ResaltarEquipo(t);
            PonerGol(t, 1, g, true);
            ActualizarResultados(m);
            TransicionAnadir(k);
            tabla.Habilitado(idBtBorrar_, true);
        }
        ActualizarMultiple();
    }
}

void NucleoCubrirQuiniG::CRA1Click(int i, int m)
{
    // The ranges are tested before Resultado is called, so an index out of range never reaches the
    // cell. Clicks are also ignored while LeyendoLista is set.
    if (LeyendoLista || i < 0 || i > 15 || m < 1 || m > 6 || !Resultado(i, m).SiSelecionable())
        return;
    // Turns a cell's figure into a goal index from 0 to 3: 21 becomes 3 and other figures are used
    // as they are.
    auto clase = [](short n) { return n == 21 ? 3 : int(n); };
    const int l = clase(Resultado(i, m).CifraCasillaL()), f = clase(Resultado(i, m).CifraCasillaF());
    const int local = 2 * m - 1, visitante = 2 * m;
    if (!Resultado(i, m).EstaSeleccionada()) {
        PonerResultado(i, m, true);
        // Choosing a result also marks the goals it needs. A goal already marked is skipped, so
        // the counts don't move twice for it. If the home side has goal 0 and result 1-2 is
        // chosen, goal 1 is added with k = 1 and the home side becomes a double.
        for (const auto& [t, gol] : {std::pair{local, l}, std::pair{visitante, f}})
            if (!Gol(t, 1, gol).EstaSeleccionada()) {
                const int k = GolesColumna1(t);
                ResaltarEquipo(t);
                PonerGol(t, 1, gol, true);
                TransicionAnadir(k);
            }
        Controles.Habilitado(idBtBorrar_, true);
    } else {
        // The result is deselected before the search below, which would otherwise find it and keep
        // both goals.
        PonerResultado(i, m, false);
        // A side keeps its goal while another chosen result of the match uses it.
        bool otroLocal = false, otroVisitante = false;
        // Results are laid out as 4 * home + away. For result 1-2 the home goal is looked for in
        // cells 4 to 7 and the away goal in 2, 6, 10 and 14.
        for (int j = 0; j < 4; ++j) {
            otroLocal = otroLocal || Resultado(4 * l + j, m).EstaSeleccionada();
            otroVisitante = otroVisitante || Resultado(4 * j + f, m).EstaSeleccionada();
        }
        for (const auto& [t, gol, otro] : {std::tuple{local, l, otroLocal}, std::tuple{visitante, f, otroVisitante}})
            if (!otro && Gol(t, 1, gol).EstaSeleccionada()) {
                // Each side is handled on its own, so one may lose its goal while the other keeps
                // it. The count is again taken before the goal goes.
                const int k = GolesColumna1(t);
                PonerGol(t, 1, gol, false);
                TransicionQuitar(t, k);
            }
    }
    // Runs once, after both teams and the counters have settled.
    ActualizarMultiple();
}

// Selects exactly the home goals crossed with the away goals. Home 0 and 2 with away 1 gives
// results 1 and 9 and deselects the other fourteen. This replaces a narrower choice made in
// CRA1Click, which for that reason doesn't call it.
void NucleoCubrirQuiniG::ActualizarResultados(int m)
{
    // The chosen results always lie inside the marks: a side left without
    // goals takes the match's results with it (kept, they came back in the
    // lists of a result chosen later, with a goal the side no longer has).
    for (int l = 0; l < 4; ++l)
        for (int f = 0; f < 4; ++f)
            PonerResultado(4 * l + f, m, Gol(2 * m - 1, 1, l).EstaSeleccionada() && Gol(2 * m, 1, f).EstaSeleccionada());
}

void NucleoCubrirQuiniG::BAleat1Click(int c)
{
    if (c < 1 || c > 6)
        return;
    std::uniform_int_distribution<int> goles(0, 3);
    for (int m = 1; m <= 6; ++m) {
        for (int t : {2 * m - 1, 2 * m}) {
            // Drawing for filled slots too keeps the goal a slot receives independent of which
            // other slots were already taken.
            const int g = goles(Aleatorio); // a draw for every slot
            // Only empty slots are filled, so existing goals stay. A filled slot goes from no
            // goals to one, which makes no multiple, so no transition is needed.
            if (!TieneGol(t, c)) {
                if (c == 1)
                    ResaltarEquipo(t);
                PonerGol(t, c, g, true);
            }
        }
        if (TipoQuiniela == 2)
            ActualizarResultados(m);
    }
    // Every team now has a goal in this column, so there is nothing left to fill until one is
    // removed.
    Controles.Habilitado(Id("BAleat" + std::to_string(c)), false);
    Controles.Habilitado(idBtBorrar_, true);
    if (TipoQuiniela == 1)
        ContarApuestasSencilla();
    else if (TipoQuiniela == 2)
        ActualizarMultiple();
    Controles.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::LimpiarCasillas()
{
    for (int t = 1; t <= 12; ++t) {
        // All six columns are cleared, whatever the quiniela type; going through PonerGol clears
        // their entries in Marcas as well.
        for (int c = 1; c <= 6; ++c)
            for (int g = 0; g < 4; ++g)
                PonerGol(t, c, g, false);
        AtenuarEquipo(t);
    }
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            CambiarResultado(i, m, [](EstadoResultado& e) { return e.DeSeleccionar(); });
    Controles.Habilitado(idBtBorrar_, false);
    Controles.Titulo(idLApuestas_, "");
    BorrarDobles();
    BorrarTriples();
    BorrarCuadruples();
}

// ------------------------------------------------------------ panels

namespace {
const char* const kLetrasCombinaciones[] = {"Label7",  "Label36", "Label9",  "Label39", "Label41", "Label40",
                                             "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
                                             "Label16", "Label17", "Label18", "Label19", "Label24", "Label25",
                                             "Label26", "Label20", "Label21", "Label22", "Label23"};
}

void NucleoCubrirQuiniG::ActivarCombinaciones()
{
    TablaControles& t = Controles;
    for (const char* n : {"SPComb", "Shape51", "Shape53", "Shape7"})
        t.ColorPluma(Id(n), kColorRojo);
    t.ColorFuente(Id("Label8"), kColorRojo);
    for (const char* n : kLetrasCombinaciones)
        t.ColorFuente(Id(n), kColorRojo);
    // The three counters have different reach: doubles offer 1 to 12, triples 1 to 7 and
    // quadruples 1 to 6. The triple and quadruple cells beyond that are disabled explicitly,
    // whatever state they were in.
    for (int n = 1; n <= 12; ++n) {
        CambiarContador(0, n, [](EstadoCasilla& e) { return e.HabilitarCasilla(); });
        CambiarContador(1, n, [n](EstadoCasilla& e) { return n <= 7 ? e.HabilitarCasilla() : e.DesHabilitarCasilla(); });
        CambiarContador(2, n, [n](EstadoCasilla& e) { return n <= 6 ? e.HabilitarCasilla() : e.DesHabilitarCasilla(); });
    }
    for (int id : idContador_)
        t.Visible(id, true);
}

// Greys the same controls that ActivarCombinaciones colours, so a label added to the panel belongs
// in both or in their shared list. The counters are disabled but their visibility is left alone.
void NucleoCubrirQuiniG::DesactivarCombinaciones()
{
    TablaControles& t = Controles;
    for (const char* n : {"SPComb", "Shape51", "Shape53", "Shape7"})
        t.ColorPluma(Id(n), kColorPlata);
    t.ColorFuente(Id("Label8"), kColorPlata);
    for (const char* n : kLetrasCombinaciones)
        t.ColorFuente(Id(n), kColorPlata);
    for (int k = 0; k < 3; ++k)
        for (int n = 1; n <= 12; ++n)
            CambiarContador(k, n, [](EstadoCasilla& e) { return e.DesHabilitarCasilla(); });
}

void NucleoCubrirQuiniG::ActivarResultados()
{
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            resultados_[IndiceResultado(i, m)].EscrituraSi();
}

// A count passes the same anchor for both positions; MostrarCoste takes a separate one for the
// decimal part.
void NucleoCubrirQuiniG::MostrarNumero(std::string_view control, std::int64_t n, int base)
{
    TituloAlineado(Controles, Id(control), std::to_string(n), base, base);
}

void NucleoCubrirQuiniG::MostrarCoste(std::string_view control, std::int64_t n, int base, int baseDecimal)
{
    TituloAlineado(Controles, Id(control), TextoCoste(Coste, int(n)), base, baseDecimal);
}

void NucleoCubrirQuiniG::ActivarDirecto()
{
    TablaControles& t = Controles;
    const int g = Id("GDirecto");
    t.Habilitado(g, true);
    t.ColorFuente(g, kColorMarino);
    t.Colores(Id("ShapApst2"), kColorBlanco);
    t.Colores(Id("ShapCost2"), kColorBlanco);
    t.ColorFuente(Id("LApuest2"), kColorRojo);
    t.ColorFuente(Id("LCost2"), kColorRojo);
    t.ColorFuente(Id("LApuesta2"), kColorMarino);
    t.ColorFuente(Id("LCoste2"), kColorMarino);
    t.Habilitado(Id("BtGenerar"), true);
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuiniG::DesactivarDirecto()
{
    TablaControles& t = Controles;
    const int g = Id("GDirecto");
    t.Habilitado(g, false);
    t.ColorFuente(g, kColorPlata);
    t.Colores(Id("ShapApst2"), kColorCaraBoton);
    t.Colores(Id("ShapCost2"), kColorCaraBoton);
    t.ColorFuente(Id("LApuest2"), kColorPlata);
    t.ColorFuente(Id("LCost2"), kColorPlata);
    // The empty read-outs back at their anchors (a list's figures moved them).
    for (const char* n : {"LApuesta2", "LCoste2"}) {
        t.Titulo(Id(n), "");
        // 116 is the anchor that MostrarApuestasDirecto passes for both read-outs, so the two
        // places must change together.
        t.Izquierda(Id(n), 116);
    }
    t.Habilitado(Id("BtGenerar"), false);
    // The button is left visible but disabled.
    t.Visible(Id("BtGenerar"), true);
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuiniG::MostrarApuestasDirecto()
{
    MostrarNumero("LApuesta2", NumApuestas, 116);
    MostrarCoste("LCoste2", NumApuestas, 116, 119);
    // The panel is lit only in ModoCubrir, but the figures are written and the button enabled in
    // the other modes too.
    if (Modo == ModoCubrir)
        ActivarDirecto();
    Controles.Visible(Id("BtGenerar"), true);
    Controles.Habilitado(Id("BtGenerar"), true);
    Controles.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::ActivarReducciones()
{
    TablaControles& t = Controles;
    t.ColorPluma(Id("SPSist"), kColorMarino);
    t.ColorFuente(Id("LReduc"), kColorRojo);
    t.ColorFuente(Id("GReducciones"), kColorMarino);
    // The reduction levels run from 2 to 5, and each has its own check box and button. Enabling
    // them marks none.
    for (int k = 2; k <= 5; ++k) {
        t.Habilitado(Id("CReduc" + std::to_string(k)), true);
        t.Habilitado(Id("BtAl" + std::to_string(k)), true);
    }
}

void NucleoCubrirQuiniG::DesactivarReducciones()
{
    TablaControles& t = Controles;
    t.ColorPluma(Id("SPSist"), kColorPlata);
    t.ColorFuente(Id("LReduc"), kColorPlata);
    t.ColorFuente(Id("GReducciones"), kColorPlata);
    for (int k = 2; k <= 5; ++k) {
        const int caja = Id("CReduc" + std::to_string(k));
        t.Marcado(caja, false);
        t.Habilitado(caja, false);
        t.Habilitado(Id("BtAl" + std::to_string(k)), false);
    }
    // NivelMarcado has to be reset along with the boxes, or it would still name a level that no
    // box shows.
    NivelMarcado = 0;
    DesactivarCosteReducido();
}

void NucleoCubrirQuiniG::MostrarApuestasReducidas()
{
    // The figures are written before the panel is lit; DesactivarCosteReducido is what empties
    // them again.
    MostrarNumero("LApuestas3", NumApuestasReducidas, 116);
    MostrarCoste("LCoste3", NumApuestasReducidas, 116, 119);
    ActivarCosteReducido();
    Controles.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::ActivarCosteReducido()
{
    TablaControles& t = Controles;
    t.Habilitado(Id("GCostR"), true);
    t.Colores(Id("ShapApst3"), kColorBlanco);
    t.Colores(Id("ShapCost3"), kColorBlanco);
    t.ColorFuente(Id("LApuest3"), kColorRojo);
    t.ColorFuente(Id("LCost3"), kColorRojo);
    t.ColorFuente(Id("LApuestas3"), kColorMarino);
    t.ColorFuente(Id("LCoste3"), kColorMarino);
}

void NucleoCubrirQuiniG::DesactivarCosteReducido()
{
    TablaControles& t = Controles;
    t.Habilitado(Id("GCostR"), false);
    // The boxes are unmarked here too because this method can run without DesactivarReducciones.
    // It leaves them enabled, so a level can still be picked.
    for (int k = 5; k >= 2; --k)
        t.Marcado(Id("CReduc" + std::to_string(k)), false);
    NivelMarcado = 0;
    t.Colores(Id("ShapApst3"), kColorCaraBoton);
    t.Colores(Id("ShapCost3"), kColorCaraBoton);
    t.ColorFuente(Id("LApuest3"), kColorPlata);
    t.ColorFuente(Id("LCost3"), kColorPlata);
    t.Titulo(Id("LApuestas3"), "");
    t.Titulo(Id("LCoste3"), "");
    const int boletos = Id("BtGRedcAl");
    t.Habilitado(boletos, false);
    t.Visible(boletos, true);
}

void NucleoCubrirQuiniG::VaciarPronosticos()
{
    // With no document there is nothing to empty and the call does nothing.
    if (Documento)
        Documento->Vaciar();
}

} // namespace brovena
