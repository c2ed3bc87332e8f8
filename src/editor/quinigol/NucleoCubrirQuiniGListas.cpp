// The lists of bets: the direct generation of the chosen exact results, the
// AL k reductions, the bet list view with its pages, and the button BtBorrar,
// which clears the bet being composed or leaves the list view (Volver).
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/quinigol/GuardableQG.h"
#include "platform/Formatos.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"
#include "scrutiny/PaginasApuestas.h"

#include <cmath>

namespace brovena {

namespace {
// Matches the six grid columns MostrarPagina fills; with a larger value the bets past column 6 of
// a page would not be shown.
constexpr int kPorPagina = 6;
} // namespace

// ------------------------------------------------------------ runs

void NucleoCubrirQuiniG::RecordarSeleccion()
{
    // Takes the picture of the 6 x 16 result cells, as 1 or 0, that ResultadosSinCambios compares
    // with later. Its callers take it only once a run has left a list; row 0 is unused, since
    // matches count from 1.
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            ResultadosGenerados[std::size_t(m)][std::size_t(i)] = Resultado(i, m).EstaSeleccionada() ? 1 : 0;
}

// Compares the result cells with the last picture and stops at the first difference.
// MostrarMultiple zeroes that picture for a new bet, so an untouched grid also reads as unchanged;
// callers must check separately that a list exists.
bool NucleoCubrirQuiniG::ResultadosSinCambios() const
{
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            if (Resultado(i, m).EstaSeleccionada() != (ResultadosGenerados[std::size_t(m)][std::size_t(i)] != 0))
                return false;
    return true;
}

// The progress bar PBTemp (0 to 100 in its position) over the button it
// replaces while the run lasts; the window is served at every step of the bar
// and Esc, which sets Parar, stops the run (con_parada: a load is not stopped).
void NucleoCubrirQuiniG::PrepararBarra(int arriba, const char* sustituido)
{
    // Lowered before the run starts: a stop left over from an earlier run would end this one at
    // its first progress step.
    Parar = false;
    Controles.IndiceLista(idPBTemp_, 0);
    Controles.Arriba(idPBTemp_, arriba);
    Controles.Visible(Id(sustituido), false);
    Controles.Visible(idPBTemp_, true);
    entorno_->ProcesarMensajes();
}

// With mostrar false the replaced button stays hidden: ReducirAl asks for this because BtAl5Click
// shows BtGRedcAl itself, enabled or not according to the result.
void NucleoCubrirQuiniG::TerminarBarra(const char* sustituido, bool mostrar)
{
    Controles.Visible(idPBTemp_, false);
    if (mostrar)
        Controles.Visible(Id(sustituido), true);
}

// Builds the callback a run calls with the work done and the total; a false return asks the run to
// stop. Without con_parada Esc is not read and the run gets no pointer to Parar.
Avance NucleoCubrirQuiniG::AvanceBarra(bool con_parada)
{
    // The last percentage is held through a shared pointer so that copies of the callback see the
    // same value. It starts at -1, so that 0 per cent already counts as a change and serves the
    // window.
    auto ultimo = std::make_shared<int>(-1);
    return Avance(
        [this, ultimo, con_parada](std::int64_t hecho, std::int64_t total) {
            // Multiplied before dividing, in 64 bits: 50 of 400 gives 5000 / 400 = 12. A total of
            // zero counts as finished and avoids the division.
            const int p = total > 0 ? int(hecho * 100 / total) : 100;
            // The window is served only when the whole percentage moves, so a run with a million
            // steps stops for messages about a hundred times and not a million.
            if (p != *ultimo) {
                *ultimo = p;
                Controles.IndiceLista(idPBTemp_, p);
                entorno_->ProcesarMensajes();
                if (con_parada && entorno_->TeclaEscape())
                    Parar = true;
            }
            return !Parar.load();
        },
        con_parada ? &Parar : nullptr);
}

void NucleoCubrirQuiniG::BtGenerarClick()
{
    // The list on hand is shown again without a run only if it came from a direct generation and
    // the chosen results are as they were then. A list from a reduction does not pass, as its
    // origin differs.
    if (ResultadosSinCambios() && Apuestas && NumApuestasReducidas == 0 && Origen == OrigenLista::Directa) {
        NumApuestasLista = NumApuestas;
        VerApuestas();
        return;
    }
    // Direct and reduced lists share Apuestas, so the reduced figures must go before
    // GenerarDirecto replaces the list they describe.
    DesactivarCosteReducido();
    NumApuestasReducidas = 0;
    GenerarDirecto();
    // A stopped run leaves no list: the view stays closed and the picture of the results is not
    // renewed. The next click finds Apuestas empty and runs again.
    if (!Apuestas)
        return;
    NumApuestasLista = NumApuestas;
    VerApuestas();
    RecordarSeleccion();
}

void NucleoCubrirQuiniG::GenerarDirecto()
{
    // Ocupar is paired with a Desocupar on both ways out, the stopped run and the finished one; a
    // new early return needs its own.
    Ocupar(*entorno_, Libre);
    // The marks of column 1 are kept apart before the run, because the list view will later paint
    // bets over the same grid cells. A stopped run drops them again.
    RecordarMarcasColumna1();
    // The old list is released before the new one is built, so both are not held at once, and
    // Origen follows it so that it does not describe a list that is gone.
    Apuestas.reset();
    Origen = OrigenLista::Ninguno;
    // Read once, before the bar starts serving window messages, so the whole run works from this
    // one reading of the grid.
    const SeleccionQG s = Seleccion();
    PrepararBarra(119, "BtGenerar");
    auto lista = GenerarDirectoQG(s, AvanceBarra());
    TerminarBarra("BtGenerar", true);
    if (!lista) {
        MarcasColumna1.reset();
        Desocupar(*entorno_, Libre);
        entorno_->ProcesarMensajes();
        return;
    }
    Apuestas = std::move(lista);
    Origen = OrigenLista::Directa;
    // The rows really generated replace the count that ActualizarMultiple had worked out
    // beforehand.
    NumApuestas = Apuestas->UltimaFila();
    Desocupar(*entorno_, Libre);
}

// Runs the AL k reduction for k from 2 to 5, in cover mode only. A click on the level already
// marked keeps the list it has and just refreshes the BtGRedcAl button.
void NucleoCubrirQuiniG::BtAl5Click(int k)
{
    if (Modo != ModoCubrir || k < 2 || k > 5)
        return;
    ReduccionAl = std::int16_t(k);
    if (NivelMarcado != k) {
        // All four marks and NivelMarcado are cleared before the run. If level 3 is stopped,
        // NivelMarcado stays 0, so another click on 3 differs from it and starts the reduction
        // again.
        for (int n = 5; n >= 2; --n)
            Controles.Marcado(Id("CReduc" + std::to_string(n)), false);
        NivelMarcado = 0;
        ReducirAl();
        if (Apuestas) {
            MostrarApuestasReducidas();
            NivelMarcado = k;
            Controles.Marcado(Id("CReduc" + std::to_string(k)), true);
            RecordarSeleccion();
        }
    }
    // "Boletos" opens a list only: after a stopped run there is none.
    const int boletos = Id("BtGRedcAl");
    Controles.Visible(boletos, true);
    Controles.Habilitado(boletos, Apuestas && Origen == OrigenLista::Reduccion);
}

// Follows the same steps as GenerarDirecto but counts into NumApuestasReducidas. NumApuestas is
// not touched, so the direct count can stand beside the reduced one.
void NucleoCubrirQuiniG::ReducirAl()
{
    Ocupar(*entorno_, Libre);
    RecordarMarcasColumna1();
    const SeleccionQG s = Seleccion();
    Apuestas.reset();
    Origen = OrigenLista::Ninguno;
    PrepararBarra(285, "BtGRedcAl");
    auto lista = ReducirAlQG(s, ReduccionAl, AvanceBarra());
    TerminarBarra("BtGRedcAl", false);
    if (!lista) {
        MarcasColumna1.reset();
        // Zero is how ActualizarMultiple and BtGRedcAlClick recognise that there is no reduction
        // to show.
        NumApuestasReducidas = 0;
        Desocupar(*entorno_, Libre);
        entorno_->ProcesarMensajes();
        return;
    }
    Apuestas = std::move(lista);
    Origen = OrigenLista::Reduccion;
    NumApuestasReducidas = Apuestas->UltimaFila();
    Desocupar(*entorno_, Libre);
}

void NucleoCubrirQuiniG::BtGRedcAlClick()
{
    if (!Apuestas || Origen != OrigenLista::Reduccion || NumApuestasReducidas == 0)
        return;
    // The list was built by the AL click; here it is only opened. NumApuestasLista must be set
    // before VerApuestas, since MostrarPagina works out the pages from it.
    NumApuestasLista = NumApuestasReducidas;
    VerApuestas();
}

// ------------------------------------------------------------ the bet list view

void NucleoCubrirQuiniG::VerApuestas()
{
    if (!Apuestas)
        return; // the view needs a list
    // Rearranges the window for the list according to Modo and then has MostrarPagina fill it. The
    // second half of BtBorrarClick undoes this layout, so a control moved, hidden or disabled here
    // needs its counterpart there.
    TablaControles& t = Controles;
    NotaMultipleNoJugable(*this, false); // the list has its own cost
    // Type 3 stands for the list view, neither simple (1) nor multiple (2); in cover mode Volver
    // sets it back to 2.
    TipoQuiniela = 3;
    PaginaActual = 1;
    t.Ancho(idGQuiniGol_, 778);
    t.Lugar(idGQuiniGol_, 62, 48);
    for (const char* n : {"BtBorrar", "BtPUsers", "BAleat1", "GMetodos"})
        t.Visible(Id(n), false);
    const int comb = Id("PComb");
    t.Izquierda(comb, 668);
    t.Visible(comb, true);
    DesactivarCombinaciones();
    ColumnasRejilla(true);
    for (const char* n : {"PResult", "PanelReduSel", "Sp100"})
        t.Visible(Id(n), false);
    t.Titulo(idBtBorrar_, "Volver");
    CargarImagenControl(*entorno_, t, idBtBorrar_, "Img/IcVolver.bmp");
    // BtBorrarClick decides by this task alone, so the title, the image and the task have to
    // change together.
    TareaBtBorrar = TareaBorrar::Volver;
    t.Visible(Id("BarrArrow"), false);
    t.Arriba(Id("LNQui"), 31);
    for (const auto& [n, x, y] : {std::tuple{"PanelApuestas", 62, 413}, std::tuple{"PanelCoste", 240, 413},
                                  std::tuple{"PanelOpciones", 62, 441}, std::tuple{"PFlchasRedc", 425, 425}}) {
        t.Lugar(Id(n), x, y);
    }
    // Kept before the cover branch enables Guardar for the list; read any later it would be 1 in
    // cover mode whatever the bet. Volver uses it to restore Guardar and to decide whether
    // Impresion is enabled.
    GuardarActivo = C("BtGuardar").habilitado ? 1 : 0;
    if (Modo == ModoCubrir) {
        // The forecast buttons are released as well as hidden, so none comes back pressed; Volver
        // shows again only those whose match has a forecast.
        for (int m = 1; m <= 6; ++m)
            for (const char* n : {"BPrD", "BPrT", "SPrD", "SPrT"}) {
                const int b = Id(n + std::to_string(m));
                t.Marcado(b, false);
                t.Visible(b, false);
            }
        t.Marcado(Id("BtPUsers"), false);
        FuentePulsada = 0;
        t.Ancho(Id("PanelOpciones"), 304);
        t.Ancho(Id("SOpciones"), 304);
        for (const auto& [b, x] : {std::pair{idBtGuardar_, 5}, std::pair{idBtImpresion_, 80},
                                   std::pair{idBtBorrar_, 163}, std::pair{idBtEliminar_, 231}})
            t.Izquierda(b, x);
        t.Visible(idBtGuardar_, true);
        t.Habilitado(idBtGuardar_, true);
        // Impresion prints the list on show, whatever the bet it came from left it.
        t.Visible(idBtImpresion_, true);
        t.Habilitado(idBtImpresion_, true);
        t.Visible(idBtBorrar_, true);
        t.Habilitado(idBtBorrar_, true);
        t.Visible(Id("BtSalir"), false);
        t.Visible(idBtEliminar_, true);
        t.Habilitado(idBtEliminar_, false);
    } else {
        t.Habilitado(Id("Label42"), true);
        t.Habilitado(Id("Label35"), true);
        t.Visible(idLApuestas_, true);
        t.Visible(idLECostAcrt_, true);
        const int op = Id("PanelOpciones");
        if (Modo == ModoVer) {
            t.Ancho(op, 178);
            t.Ancho(Id("SOpciones"), 178);
            t.Izquierda(op, 61);
            CargarImagenControl(*entorno_, t, idBtImpresion_, "Img/IcImpresora.bmp");
            t.Habilitado(idBtImpresion_, true);
            t.Titulo(idBtImpresion_, "Impresion");
            TareaBtImpresion = TareaImpresion::Impresion;
            t.Visible(idBtEliminar_, false);
            t.Habilitado(idBtBorrar_, true);
            t.Visible(idBtBorrar_, true);
            t.Izquierda(idBtImpresion_, 10);
            t.Izquierda(idBtBorrar_, 104);
            // Salir stands past the narrowed panel: the list is left by Volver.
            t.Visible(Id("BtSalir"), false);
        } else if (Modo == ModoEscrutinio) {
            // The result labels take no changes while the list is on show; Volver enables them
            // again.
            for (int n = 1; n <= 12; ++n)
                t.Habilitado(Id("EResult" + std::to_string(n)), false);
            t.Ancho(op, 74);
            t.Ancho(Id("SOpciones"), 74);
            t.Izquierda(idBtBorrar_, 5);
            t.Habilitado(idBtBorrar_, true);
            t.Visible(idBtBorrar_, true);
            // (Aciertos too stands past the narrowed panel.)
            for (const char* n : {"BtSalir", "BtPremios", "BtGuardar", "BtOnLine", "BtImpresion", "StringPrem"})
                t.Visible(Id(n), false);
            t.Izquierda(Id("PFlchasRedc"), 389);
        }
    }
    // Comes after the layout because it sets the final state of the page arrows and, in scrutiny,
    // moves PanelCoste and the arrows over the places given above.
    MostrarPagina();
    t.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::MostrarPagina()
{
    if (!Apuestas)
        return;
    TablaControles& t = Controles;
    const std::int32_t n = NumApuestasLista;
    NumPaginas = PaginasApuestas(n, kPorPagina);
    // The arrow handlers move PaginaActual without checking it, and the limits are applied here:
    // page 0 becomes 1, and page 4 of 3 becomes 3. An empty list stays on page 1.
    if (PaginaActual < 1)
        PaginaActual = 1;
    if (PaginaActual > NumPaginas)
        PaginaActual = NumPaginas > 0 ? NumPaginas : 1;
    const int columnas = n > 0 ? ColumnasPagina(n, PaginaActual, kPorPagina) : 0;
    // Row of the first bet on the page: on page 3 it is 6 * 2 + 1 = 13, so grid column 2 shows row
    // 13 + 2 - 1 = 14.
    const std::int64_t primera = std::int64_t(kPorPagina) * (PaginaActual - 1) + 1;
    for (int c = 1; c <= 6; ++c)
        for (int s = 1; s <= 12; ++s) {
            // Columns past the last bet get a sign of 0, which equals none of the characters '0'
            // to '3', so their cells are cleared of the page shown before.
            const char signo = c <= columnas ? Apuestas->GetSigno(std::int32_t(primera + c - 1), short(s)) : 0;
            for (int g = 0; g < 4; ++g) {
                const bool elegido = signo == char('0' + g);
                CambiarGol(s, c, g, [elegido](EstadoCasilla& e) {
                    e.DesAtenuar();
                    e.SoloLectura();
                    return elegido ? e.Seleccionar() : e.DeSeleccionar();
                });
                // The marks run from 1 to 24, four to a column: goal 2 of column 3 goes to 4 * 2 +
                // 2 + 1 = 11. Volver relies on this numbering when it clears 5 to 24.
                if (elegido)
                    PonerMarca(s, 4 * (c - 1) + g + 1, true); // set here, never cleared here
            }
        }
    MostrarNumero("LApuestas", n, 130);
    MostrarCoste("LECostAcrt", n, 109, 112);
    const int paginas = Id("StriNumApts");
    t.Texto(paginas, 0, 0, std::to_string(PaginaActual));
    t.Texto(paginas, 1, 0, std::to_string(NumPaginas));
    t.Visible(paginas, true);
    t.Visible(Id("PFlchasRedc"), true);
    ActualizarFlechasPagina();
    // The hit panel grows by 71 for each column with a bet, recognised by team 1 having a goal:
    // four bets give 77 + 4 * 71 = 361. Each label is blanked first, and column 1 uses LECostAcrt
    // for its hits.
    if (Modo == ModoEscrutinio) {
        int ancho = 77;
        for (int c = 1; c <= 6; ++c) {
            if (TieneGol(1, c)) {
                ancho += 71;
                AnchoAciertos(ancho);
                t.Titulo(c == 1 ? idLECostAcrt_ : Id("LEAcrT" + std::to_string(c)), " ");
            }
            t.Visible(Id("PanelCoste"), true);
            t.Izquierda(Id("PanelCoste"), 219);
        }
        ContarAciertos();
    }
    t.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::ActualizarFlechasPagina()
{
    TablaControles& t = Controles;
    // MostrarPagina has just made the panel visible, but this state has the last word; the four
    // buttons are updated only if the panel is to be seen.
    const EstadoFlechas e = EstadoFlechasPaginas(PaginaActual, NumPaginas);
    const int panel = Id("PFlchasRedc");
    t.Visible(panel, e.panelVisible);
    if (e.panelVisible) {
        t.Habilitado(Id("TBRPrimera"), e.primera);
        t.Habilitado(Id("TBUnaRMenos"), e.anterior);
        t.Habilitado(Id("TBUnaRMas"), e.siguiente);
        t.Habilitado(Id("TBRUltima"), e.ultima);
    }
    if (Modo == ModoEscrutinio)
        t.Arriba(panel, 440);
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuiniG::TBRPrimeraClick()
{
    PaginaActual = 1;
    MostrarPagina();
}

void NucleoCubrirQuiniG::TBUnaRMenosClick()
{
    // From page 1 this gives 0, which MostrarPagina turns back into 1 before reading any row;
    // TBUnaRMasClick relies on the upper limit in the same way.
    --PaginaActual;
    MostrarPagina();
}

void NucleoCubrirQuiniG::TBUnaRMasClick()
{
    ++PaginaActual;
    MostrarPagina();
}

void NucleoCubrirQuiniG::TBRUltimaClick()
{
    // NumPaginas is the count from the last MostrarPagina; if it is 0, the page is brought back to
    // 1 there.
    PaginaActual = NumPaginas;
    MostrarPagina();
}

// ------------------------------------------------------------ BtBorrar

void NucleoCubrirQuiniG::BtBorrarClick()
{
    // One button with two tasks: Borrar empties the bet being composed and returns early, while
    // Volver leaves the list and rebuilds the layout of the multiple for the current mode.
    TablaControles& t = Controles;
    if (TareaBtBorrar == TareaBorrar::Borrar) {
        VaciarPronosticos();
        for (int s = 1; s <= 12; ++s) {
            AtenuarEquipo(s);
            for (int c = 1; c <= 6; ++c)
                for (int g = 0; g < 4; ++g)
                    PonerGol(s, c, g, false);
        }
        for (int m = 1; m <= 6; ++m)
            for (int i = 0; i < 16; ++i)
                PonerResultado(i, m, false); // the chosen results go with their cells
        // The columns are empty again, so each random fill is offered, including those
        // ContarApuestasSencilla disabled for whole columns.
        for (int c = 1; c <= 6; ++c)
            t.Habilitado(Id("BAleat" + std::to_string(c)), true);
        AvisoSencilla = {}; // the grid is empty: nothing told stands
        if (TipoQuiniela == 1 && QuiniGolS) {
            QuiniGolS->Inicializar();
        } else if (TipoQuiniela == 2 && QuiniGolM) {
            QuiniGolM->Inicializar();
            BorrarDobles();
            BorrarTriples();
            BorrarCuadruples();
            DesactivarReducciones();
            DesactivarDirecto();
            Apuestas.reset(); // a reduction of the cleared bet goes too
            Origen = OrigenLista::Ninguno;
            NumApuestasReducidas = 0;
            NotaMultipleNoJugable(*this, false);
        }
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(idBtImpresion_, false);
        t.Titulo(idLApuestas_, "");
        t.Izquierda(idLApuestas_, 130);
        t.Titulo(idLECostAcrt_, " ");
        t.Izquierda(idLECostAcrt_, 109);
        t.Habilitado(idBtBorrar_, false);
        t.Foco(idGQuiniGol_);
        return;
    }

    // Volver: the layout of the multiple method comes back.
    ActivarCombinaciones();
    const int comb = Id("PComb");
    t.Izquierda(comb, 563);
    t.Visible(comb, true);
    GrupoPronosticosAncho();
    for (const char* n : {"PanelReduSel", "PResult"})
        t.Visible(Id(n), true);
    // A saved list is not developed again: outside cover Generar stays as
    // the saved bet showed it (hidden beside a direct list).
    if (Modo == ModoCubrir)
        t.Visible(Id("BtGenerar"), true);
    t.Visible(Id("PFlchasRedc"), false);
    t.Visible(idBtEliminar_, false);
    t.Izquierda(Id("PanelApuestas"), 10);
    const int op = Id("PanelOpciones"), sop = Id("SOpciones"), coste = Id("PanelCoste");
    // The two tops lead to the same places MostrarMultiple uses for the result panels: 48 + 41 =
    // 89 in scrutiny and 68 + 41 = 109 otherwise.
    const int arriba = Modo == ModoEscrutinio ? 48 : 68;
    t.Arriba(idGQuiniGol_, arriba);
    t.Arriba(Id("PResult"), arriba + 41);
    t.Arriba(Id("PanelReduSel"), arriba + 41);
    t.Arriba(Id("PanelApuestas"), Modo == ModoEscrutinio ? 413 : 440);
    // What the list view wrote into columns 2 to 6 of the marks goes: a print
    // of the multiple carries its own marks only.
    if (Marcas)
        for (int s = 1; s <= 12; ++s)
            for (int e = 5; e <= 24; ++e)
                (*Marcas)[std::size_t(s)][std::size_t(e)] = 0;

    // Cover returns to the bet being composed, the other modes to QuiniGolR. The pointer owns
    // nothing: QuiniGolR is released further down only in cover mode, where this points to
    // QuiniGolM, so it stays valid to the end.
    const TQuiniGolM* mult = Modo == ModoCubrir ? QuiniGolM.get() : QuiniGolR.get();
    // Shared by both branches below; a count of zero is skipped, so no group is marked for it.
    auto contadores = [&] {
        if (!mult)
            return;
        if (mult->NumDobles() > 0)
            MarcarDobles(mult->NumDobles());
        if (mult->NumTriples() > 0)
            MarcarTriples(mult->NumTriples());
        if (mult->NumCuadruples() > 0)
            MarcarCuadruples(mult->NumCuadruples());
    };
    if (Modo == ModoCubrir) {
        TipoQuiniela = 2;
        for (const char* n : {"GMetodos", "BtPUsers", "BAleat1"})
            t.Visible(Id(n), true);
        t.Habilitado(Id("BAleat1"), false);
        t.Titulo(idBtBorrar_, "Borrar");
        CargarImagenControl(*entorno_, t, idBtBorrar_, "Img/IcBorrar.bmp");
        TareaBtBorrar = TareaBorrar::Borrar;
        t.Habilitado(idBtGuardar_, GuardarActivo != 0);
        // The multiple's ticket once it is saved; a multiple the bets table
        // does not play, which has no Guardar either, has no ticket.
        t.Habilitado(idBtImpresion_, GuardarActivo == 0 && QuiniGolM && QuiniGolM->GetApuestas() != 0);
        contadores();
        // Entries 0 and 2 of a match's row govern its BPrD and BPrT buttons. A 4, outside the
        // goals 0 to 3, leaves them hidden as VerApuestas did.
        for (int m = 1; m <= 6; ++m)
            for (int k = 0; k < 2; ++k)
                if (PronosticoQuiniGol && (*PronosticoQuiniGol)[std::size_t(m)][std::size_t(2 * k)] != 4) {
                    t.Visible(Id((k == 0 ? "BPrD" : "BPrT") + std::to_string(m)), true);
                    t.Visible(Id((k == 0 ? "SPrD" : "SPrT") + std::to_string(m)), true);
                }
        if (mult) {
            // Product of the choices of each team: two doubles and one triple give 4 * 3 = 12. It
            // comes from the counts, so there is a figure to show even when GetApuestas is 0 and
            // the cost is left blank.
            const double d = std::pow(2.0, mult->NumDobles()) * std::pow(3.0, mult->NumTriples()) *
                             std::pow(4.0, mult->NumCuadruples());
            TituloAlineado(t, idLApuestas_, TextoGeneral(d), 128, 128);
            if (mult->GetApuestas() != 0)
                MostrarCoste("LECostAcrt", mult->GetApuestas(), 110, 112);
            else
                t.Titulo(idLECostAcrt_, "");
            if (mult == QuiniGolM.get() && mult->GetApuestas() == 0)
                NotaMultipleNoJugable(*this, true, mult->NumDobles(), mult->NumTriples(), mult->NumCuadruples(),
                                      std::int64_t(d));
        }
        // The list and the reduced bet end here; the next AL click computes again.
        QuiniGolR.reset();
        Apuestas.reset();
        Origen = OrigenLista::Ninguno;
        NumApuestasReducidas = 0;
        DesactivarCosteReducido();
        for (const auto& [b, x] : {std::pair{idBtBorrar_, 4}, std::pair{idBtGuardar_, 76},
                                   std::pair{idBtImpresion_, 156}, std::pair{Id("BtSalir"), 244}}) {
            t.Izquierda(b, x);
            t.Visible(b, true);
        }
        t.Lugar(coste, 184, 440);
        t.Izquierda(op, 369);
        t.Arriba(op, 436);
        t.Ancho(op, 309);
        t.Ancho(sop, 309);
    } else {
        t.Visible(Id("BarrArrow"), NumGuardadas[0] > 1);
        t.Visible(idBtBorrar_, false);
        t.Habilitado(Id("Label42"), false);
        t.Visible(idLApuestas_, false);
        // Scrutiny keeps its best hits in view, read as before the list.
        t.Habilitado(Id("Label35"), Modo == ModoEscrutinio);
        t.Visible(idLECostAcrt_, Modo == ModoEscrutinio);
        if (mult)
            MostrarNumero("LApuestas", mult->GetApuestas(), 128);
        contadores();
        if (Modo == ModoVer) {
            // The button that printed the list goes back to the task Apuestas; image, title and
            // task change together, as in VerApuestas.
            CargarImagenControl(*entorno_, t, idBtImpresion_, "Img/IcVer.bmp");
            t.Titulo(idBtImpresion_, "Apuestas");
            TareaBtImpresion = TareaImpresion::Apuestas;
            t.Habilitado(idBtImpresion_, true);
            if (mult)
                MostrarCoste("LECostAcrt", mult->GetApuestas(), 110, 112);
            t.Lugar(coste, 186, 440);
            t.Izquierda(op, 392);
            t.Arriba(op, 436);
            t.Ancho(op, 285);
            t.Ancho(sop, 285);
            for (const auto& [b, x] : {std::pair{idBtEliminar_, 10}, std::pair{idBtImpresion_, 108},
                                       std::pair{Id("BtSalir"), 215}}) {
                t.Izquierda(b, x);
                t.Visible(b, true);
            }
        } else {
            for (int n = 1; n <= 12; ++n)
                t.Habilitado(Id("EResult" + std::to_string(n)), true);
            t.Visible(Id("StringPrem"), CategoriasAlDia());
            t.Lugar(coste, 167, 413);
            AnchoAciertos(148);
            t.Visible(coste, true);
            t.Izquierda(op, 10);
            t.Arriba(op, 441);
            t.Ancho(op, 359);
            t.Ancho(sop, 359);
            t.Alto(op, 32);
            t.Alto(sop, 32);
            t.Visible(op, true);
            for (const auto& [b, x] : {std::pair{Id("BtOnLine"), 5}, std::pair{idBtImpresion_, 88},
                                       std::pair{Id("BtPremios"), 175}, std::pair{idBtGuardar_, 215},
                                       std::pair{Id("BtSalir"), 294}}) {
                t.Izquierda(b, x);
                t.Visible(b, true);
            }
        }
    }
    // Column 1 shows the marks again; the other columns are out of view and
    // hold nothing, as their marks.
    for (int s = 1; s <= 12; ++s)
        for (int c = 1; c <= 6; ++c)
            for (int g = 0; g < 4; ++g) {
                // Marks 1 to 4 of a team are the goals 0 to 3 of column 1, hence g + 1. Without
                // marks, all the cells end deselected.
                const bool elegido = c == 1 && Marcas && (*Marcas)[std::size_t(s)][std::size_t(g + 1)];
                CambiarGol(s, c, g, [elegido](EstadoCasilla& e) { return elegido ? e.Seleccionar() : e.DeSeleccionar(); });
            }
    // Left until the cells show the multiple again, so that the count does not follow the last
    // page of the list.
    if (Modo == ModoEscrutinio && NumResultados != 0)
        ContarAciertos();
    t.Foco(idGQuiniGol_);
}

} // namespace brovena
