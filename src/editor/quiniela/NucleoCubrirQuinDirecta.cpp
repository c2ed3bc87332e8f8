// The Multiple Directa: its view in cover mode, the doubles and triples
// counters kept in step with the signs of column 1, and the central refresh
// that decides, from the grid and the bet, what the calculation side shows.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "filters/Claseopcfiltr.h"
#include "filters/Filtros.h"
#include "generation/Signos.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "platform/Formatos.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brovena {

namespace {

// Both ends are included, so Numeros(0, 14) gives the fifteen texts "0" to "14" and Numeros(1, 14)
// gives fourteen. With desde above hasta the list comes back empty.
std::vector<std::string> Numeros(int desde, int hasta)
{
    std::vector<std::string> v;
    for (int i = desde; i <= hasta; ++i)
        v.push_back(std::to_string(i));
    return v;
}

} // namespace

// One button serves two tasks, so the stored task, the picture and the title change together here.
// Whether the button is enabled is left to the caller, which sets it after this call.
void NucleoCubrirQuin::PonerTareaCocer(TareaCocer tarea)
{
    const int cocer = Id("BtCocer");
    TareaBtCocer = tarea;
    CargarImagen(cocer, tarea == TareaCocer::Cocer ? "Img/icCocer.bmp" : "Img/IcLeer.bmp");
    Controles.Titulo(cocer, tarea == TareaCocer::Cocer ? "Cocer" : "Importar");
}

void NucleoCubrirQuin::PonerImportadas(bool importadas)
{
    // The flag has to be stored before the title is refreshed, because TituloDirecto picks the
    // text from it.
    ApuestasImportadas = importadas;
    TituloDirecto();
}

void NucleoCubrirQuin::TituloDirecto()
{
    // Outside cover mode the label is left as it was, even though PonerImportadas has already
    // stored the new flag.
    if (Modo != ModoCubrir)
        return;
    const int direct = Id("LDirect");
    // The text for imported bets is the longer of the two, so it starts further to the left.
    Controles.Izquierda(direct, ApuestasImportadas ? 17 : 30);
    Controles.Titulo(direct, ApuestasImportadas ? "A P U E S T A S   I M P O R T A D A S"
                                                : "I M P O R T A R    A P U E S T A S");
}

EstadoDirecta NucleoCubrirQuin::EstadoApuestaDirecta() const
{
    // This is the state left by the last RefrescarApuesta, or Vacia after VerDirecta. It is not
    // worked out again here, so a change of signs shows only once the refresh has run.
    return estadoDirecta_;
}

// ------------------------------------------------------------ the view

void NucleoCubrirQuin::VerDirecta()
{
    TablaControles& t = Controles;
    // MultipleEnUso chooses the model from this number, so 2 makes the counter methods work on
    // QuinielaMD.
    TipoQuiniela = 2;
    PrepararMetodo();
    for (int i = 10; i <= 14; ++i) {
        t.Visible(idTriples_[std::size_t(i)], true);
        // A new bet holds no triples, so these cells are shown but disabled. AjustarTriplesAltos
        // enables them as the triples of the bet grow.
        CambiarCasilla(idTriples_[std::size_t(i)], [](EstadoCasilla& c) { return c.DesHabilitarCasilla(); });
    }
    UltimoTriple = 14;
    t.Arriba(Id("Panel3"), 252);
    t.Visible(Id("PanelReduSel"), true);
    t.Visible(Id("PanelSencillas"), false);
    for (const char* n : {"CReducc13", "LReducc13", "CReducc12", "LReducc12", "CReducc11", "LReducc11"})
        t.Habilitado(Id(n), false);
    t.Visible(Id("SPSist"), false);
    t.Visible(Id("LAptElec8"), false);
    t.MostrarSugerencia(idBtGuardar_, true);
    t.Sugerencia(idBtGuardar_, "Guardar Quiniela Multiple Directo");
    t.MostrarSugerencia(Id("BGuardaR"), true);
    t.Visible(Id("PanelCombinaciones"), true);
    if (Modo == ModoVer)
        t.Visible(Id("PanelReduSel"), false);
    Columna1Todos();
    // The new model replaces the one of an earlier bet, and the copies of its counters and the
    // state go back to empty with it.
    QuinielaMD = std::make_unique<TQuinielaMD>(Temporada, Jornada);
    DoblesApuesta = TriplesApuesta = 0;
    estadoDirecta_ = EstadoDirecta::Vacia;
    // The other modes show a saved bet and leave here, so the lists, sign tables, filters and
    // calculation panels below are set up in cover mode only.
    if (Modo != ModoCubrir) {
        VerDirectaGuardada();
        return;
    }

    // The number is one past the count kept for this type: with 5 counted, the new bet takes 6.
    QuinielaMD->PonerNumFichero(std::uint16_t(NumQuinielas.cuenta[2] + 1));
    QuinielaMD->CargarApuestasMD();
    NumApuestasGeneradas = NumApuestasFiltradas = 0;
    const int comDist = Id("ComDist"), nt = Id("NT"), nd = Id("ND");
    t.Elementos(comDist, Numeros(1, 14));
    t.Elementos(nt, Numeros(0, 14));
    t.Elementos(nd, Numeros(0, 14));
    // Index 0 means a different number in each list: 1 in ComDist, but 0 in ND and NT.
    for (int lista : {comDist, nd, nt})
        t.IndiceLista(lista, 0);
    SignosAnulados = {};
    SignosAnuladosCalculo = {};
    // With this base empty, the first single column that RefrescarApuesta meets counts as changed
    // in each match that holds a sign.
    SignosBaseFallos = {};
    SignosEstadoCalculo = {};
    Calculo().Reiniciar(*this);
    Inmediato = 1;
    OpcFiltros = std::make_unique<TFiltrOpc>();
    LimiteFiltros = std::uint8_t(MotorFiltros::NumTiposFiltro() + 1);

    t.Visible(Id("PanelCombinaciones"), true);
    for (const char* n : {"CReducc11", "CReducc12", "CReducc13"})
        t.Marcado(Id(n), false);
    for (const char* n : {"LReducc11", "LReducc12", "LReducc13"})
        t.Habilitado(Id(n), false);
    for (const char* n : {"GReducciones", "GDistancia", "ImgJS"})
        t.Visible(Id(n), false);
    for (const char* n : {"GSistemaNulo", "LDirect", "GFiltros", "PCocer", "GDatReduc"})
        t.Visible(Id(n), true);
    Calculo().InhabilitarPanelFiltros(*this);
    t.Visible(Id("PReducM"), true);
}

// ------------------------------------------------------------ the counters

void NucleoCubrirQuin::AjustarTriplesAltos()
{
    // Triples10 to Triples14 can be chosen only up to the triples the bet holds.
    const int triples = QuinielaMD ? QuinielaMD->NumTriples() : 0;
    // With 12 triples, cells 10 to 12 end enabled and 13 and 14 disabled. Without a model the
    // count is 0 and all five are disabled.
    for (int i = 10; i <= 14; ++i)
        CambiarCasilla(idTriples_[std::size_t(i)], [&](EstadoCasilla& c) {
            const bool habilitada = i <= triples;
            // A cell already in the wanted state is left alone, and false tells the caller that
            // nothing changed.
            if (habilitada == !c.EstaDesHabilitada())
                return false;
            return habilitada ? c.HabilitarCasilla() : c.DesHabilitarCasilla();
        });
}

// Copies the counters from the model to the cells and to DoblesApuesta and TriplesApuesta without
// recounting the grid. The model must therefore be up to date already; ContarSignosPartido is the
// path that recounts first.
void NucleoCubrirQuin::MarcarContadores()
{
    TQuinielaMD* q = MultipleEnUso();
    if (!q)
        return;
    // AjustarTriplesAltos reads QuinielaMD and not the multiple in use, so it is kept to the
    // Directa.
    if (TipoQuiniela == 2)
        AjustarTriplesAltos();
    MarcarNumDobles(q->NumDobles());
    MarcarNumTriples(q->NumTriples());
    DoblesApuesta = q->NumDobles();
    TriplesApuesta = q->NumTriples();
}

// The three multiples are handled through their common base, which lets one set of counter methods
// serve them all. The pointer is borrowed from the member that owns it, and is null for another
// type or when that model has not been created, so callers test it first.
TQuinielaMD* NucleoCubrirQuin::MultipleEnUso()
{
    switch (TipoQuiniela) {
    case 2: return QuinielaMD.get();
    case 3: return QuinielaMR.get();
    case 4: return QuinielaMC.get();
    default: return nullptr;
    }
}

void NucleoCubrirQuin::RecontarDoblesTriples()
{
    // The counters of the multiple are the cells of column 1 with two and with
    // three signs, whichever way the signs came in.
    TQuinielaMD* q = MultipleEnUso();
    if (!q)
        return;
    int dobles = 0, triples = 0;
    for (int m = 1; m <= 14; ++m) {
        const int n = Signo(1, m).NumeroResultados();
        // Each comparison adds 1 or 0, so empty matches and matches with one sign count for
        // neither.
        dobles += n == 2;
        triples += n == 3;
    }
    // The model's counters move one step at a time until they equal the recount, and at most one
    // loop of each pair runs. If the model holds 3 doubles and 1 triple and a double gains its
    // third sign, the recount gives 2 and 2: one RestarDoble and one SumarTriple.
    while (q->NumDobles() > dobles)
        q->RestarDoble();
    while (q->NumDobles() < dobles)
        q->SumarDoble();
    while (q->NumTriples() > triples)
        q->RestarTriple();
    while (q->NumTriples() < triples)
        q->SumarTriple();
}

void NucleoCubrirQuin::ContarSignosPartido(int n)
{
    // A match of the multiple now holds n signs (1 to 3): the counters, their
    // cells (the triples' only once a double or a triple is involved) and
    // their copies follow.
    TQuinielaMD* q = MultipleEnUso();
    if (!q)
        return;
    // The recount comes first because the cells and copies below are read from the model.
    RecontarDoblesTriples();
    if (TipoQuiniela == 2)
        AjustarTriplesAltos();
    MarcarNumDobles(q->NumDobles());
    // Going from three signs to two arrives here with n = 2, so a lost triple is shown too. Going
    // from two to one leaves the triples as they were.
    if (n >= 2)
        MarcarNumTriples(q->NumTriples());
    DoblesApuesta = q->NumDobles();
    TriplesApuesta = q->NumTriples();
}

void NucleoCubrirQuin::ActualizarDoblesTriples(int m)
{
    TablaControles& t = Controles;
    t.Habilitado(idBtImpresion_, false);
    // Any other m skips the work on a match and goes straight to the refresh.
    if (m >= 1 && m <= 14 && QuinielaMD) {
        const EstadoSigno& celda = Signo(1, m);
        const int n = celda.NumeroResultados();
        // An emptied match cannot stay picked for Elige 8. The pick is withdrawn from the cell,
        // the model, the grid mark and the running count, which must agree, and the count is kept
        // from going below zero.
        if (n == 0) {
            t.ColorFuente(idEncuentro_[std::size_t(m)], kColorGris);
            const int elige = idCReduc_[std::size_t(m)];
            if (CasillaDe(elige).EstaSeleccionada()) {
                CambiarCasilla(elige, [](EstadoCasilla& c) { return c.DeSeleccionar(); });
                QuinielaMD->DesmarcarElige8(std::int16_t(m));
                EstadoCasillas[std::size_t(m)][43] = 0;
                if (NumElige8Elegidos > 0)
                    --NumElige8Elegidos;
            }
        } else {
            ContarSignosPartido(n);
            entorno_->ProcesarMensajes();
        }
    }
    // The refresh runs last because it classifies the bet from the doubles and triples just
    // recounted in the model.
    RefrescarApuesta();
}

// ------------------------------------------------------------ the refresh

std::int64_t NucleoCubrirQuin::MostrarApuestasDirecta()
{
    // Outside the Directa in cover mode the labels are left untouched, so a return of 0 here does
    // not mean that a zero was shown.
    if (!QuinielaMD || TipoQuiniela != 2 || Modo != ModoCubrir)
        return 0;
    std::int64_t apuestas = 0;
    std::string coste;
    if (ContarEncuentrosConSigno()) {
        // A nonzero table entry means the bet exists as a Multiple Directa, and the model gives
        // both its bets and its total cost.
        if (QuinielaMD->EntradaApuestasMD() != 0) {
            apuestas = QuinielaMD->CalcularApuestasMD();
            coste = TextoCentimos(QuinielaMD->CosteTotal());
        } else if (ApuestasImportadas) {
            // No Directa of this size: the bet is the file's set as it stands
            // now (filtered, or cooked), which GuardaR saves and Boletos shows.
            apuestas = std::max<std::int32_t>(NumApuestas, 0);
            if (apuestas > 0)
                coste = TextoCoste(QuinielaMD->CosteApuesta(), int(apuestas));
        } else {
            // A plain development shows its number of columns but no cost: coste stays empty and
            // the cost label is cleared below.
            apuestas = ColumnasDesarrollo(QuinielaMD->NumDobles(), QuinielaMD->NumTriples());
        }
    }
    AlinearNumero(idLApuestas_, std::to_string(apuestas), 130, 130);
    if (coste.empty()) {
        Controles.Izquierda(idLECostAcrt_, 109);
        Controles.Titulo(idLECostAcrt_, "");
        CajaCoste();
    } else {
        AlinearNumero(idLECostAcrt_, coste, 109, 112);
    }
    CosteMostrado = !coste.empty();
    return apuestas;
}

// Shared by the Directa and the Condicionada. It clears only the screen, so callers also reset the
// bets held by the model with ReiniciarApuestas.
void NucleoCubrirQuin::SinApuestas()
{
    // No bet to save or print: no bets, no cost.
    TablaControles& t = Controles;
    t.Habilitado(idBtGuardar_, false);
    t.Habilitado(idBtImpresion_, false);
    t.Izquierda(idLApuestas_, 130);
    t.Titulo(idLApuestas_, "0");
    t.Izquierda(idLECostAcrt_, 109);
    t.Titulo(idLECostAcrt_, "");
    CajaCoste();
    CosteMostrado = false;
}

void NucleoCubrirQuin::VaciarCalculoDirecta()
{
    TablaControles& t = Controles;
    CalculoCubrirQuin& k = Calculo();
    t.Visible(Id("SPSist"), false);
    SinApuestas();
    k.OcultarPanelDistancia(*this);
    k.OcultarPanelReducciones(*this);
    k.InhabilitarPanelFiltros(*this);
    k.DesactivarApuestasCoste(*this);
    k.DesactivarProbabilidades(*this);
    k.DeshabilitarCalculo(*this);
    t.Habilitado(Id("BtBoletos"), false);
    t.Visible(idGSistemaNulo_, true);
}

// Classifies the grid and then takes one of three ways: empty or incomplete, complete with doubles
// or triples, or a single column. It can be called repeatedly, and several steps test the current
// state so as not to redo a panel or lose a button's setting.
void NucleoCubrirQuin::RefrescarApuesta()
{
    if (!QuinielaMD)
        return;
    TablaControles& t = Controles;
    CalculoCubrirQuin& k = Calculo();
    const int lDirect = Id("LDirect"), aleat = idBAleat_[1];
    // The result is ignored; the call is made so that the number of matches with a sign is current
    // for the classification below.
    ContarEncuentrosConSigno();
    const EntradaDirecta entrada{NumEncuentrosConSigno, PlenoCompleto != 0, QuinielaMD->NumDobles(),
                                 QuinielaMD->NumTriples(), QuinielaMD->EntradaApuestasMD()};
    estadoDirecta_ = ClasificarDirecta(entrada);
    // True when the signs were neither imported nor assigned automatically. Only then may the
    // refresh put away the automatic system and the import label.
    const bool manual = !ApuestasImportadas && !AsignacionAutomatica;

    if (estadoDirecta_ == EstadoDirecta::Vacia || estadoDirecta_ == EstadoDirecta::Incompleta) {
        const int cocer = Id("BtCocer");
        if (estadoDirecta_ == EstadoDirecta::Vacia) {
            // An empty grid offers the import, whatever the label said.
            TituloDirecto();
            t.Visible(lDirect, true);
            PonerTareaCocer(TareaCocer::Importar);
            t.Habilitado(cocer, true);
        } else {
            if (manual) {
                k.OcultarSistemaAutomatico(*this);
                t.Visible(lDirect, false);
            }
            // The button is disabled only on the change of task. If it was already set to cook,
            // its enabled state is kept.
            if (TareaBtCocer != TareaCocer::Cocer) {
                PonerTareaCocer(TareaCocer::Cocer);
                t.Habilitado(cocer, false);
            }
        }
        QuinielaMD->ReiniciarApuestas();
        // Back from a complete bet: the calculation side returns to empty.
        if (FiltrosHabilitados && !AsignacionAutomatica)
            VaciarCalculoDirecta();
        t.Habilitado(aleat, true);
        QuinielaMD->PonerNumElige8(0);
        MostrarCuentaElige8(0);
        return;
    }

    // Complete.
    const int spSist = Id("SPSist");
    t.ColorPluma(spSist, kColorMarino);
    t.Izquierda(spSist, 0);
    t.Arriba(spSist, 0);
    t.Alto(spSist, 347);
    t.Ancho(spSist, 309);
    t.Visible(spSist, true);
    t.Habilitado(aleat, false);
    // This decides which save button is live: idBtGuardar_ for a bet in the table, BGuardaR for a
    // development.
    const bool tabla = entrada.entradaTabla != 0;
    if (tabla) {
        QuinielaMD->CalcularApuestasMD();
        t.Habilitado(idBtGuardar_, true);
        t.Habilitado(Id("BGuardaR"), false);
        ContarElige8();
        MostrarCuentaElige8(QuinielaMD->NumElige8());
    } else {
        // No Multiple Directa of this size: only the development can be saved.
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(Id("BGuardaR"), true);
        t.Habilitado(idBtImpresion_, false);
        QuinielaMD->ReiniciarApuestas();
        QuinielaMD->PonerNumElige8(0);
        MostrarCuentaElige8(0);
    }
    // The bets and the cost with the Elige 8 bets just counted.
    const std::int64_t columnas = MostrarApuestasDirecta();

    if (estadoDirecta_ != EstadoDirecta::Sencilla) {
        k.OcultarPanelDistancia(*this);
        t.Visible(Id("PanelCombinaciones"), true);
        // The panel is enabled only on the first complete bet, not again on each later change of
        // sign.
        if (!FiltrosHabilitados)
            k.HabilitarPanelFiltros(*this);
        if (manual) {
            k.OcultarSistemaAutomatico(*this);
            k.MostrarReduccionesPosibles(*this);
        }
        // Without a table entry the main cost can be blank, so here the price is the number of
        // columns times the price of one bet.
        if (!Inmediato && !tabla) {
            t.ColorFondo(Id("ShapCost2"), kColorBlanco);
            t.ColorFuente(Id("LCost2"), kColorRojo);
            const int coste2 = Id("LCoste2");
            t.ColorFuente(coste2, kColorMarino);
            AlinearNumero(coste2, TextoCentimos(double(columnas) * QuinielaMD->CosteApuesta()), 70, 73);
        }
        return;
    }

    // A single column: covering errors; but the bets imported stay the bet
    // (the file's lines, as many as it has), which GuardaR saves: the cover
    // of that column counted 29 bets over a set of one.
    if (AsignacionAutomatica)
        return;
    // The imported set can be saved only while it has lines: 0 bets leaves the button disabled.
    if (ApuestasImportadas) {
        t.Habilitado(Id("BGuardaR"), NumApuestas > 0);
        return;
    }
    if (TipoCalculo == 2)
        k.OcultarPanelReducciones(*this);
    TipoCalculo = 1;
    t.Visible(Id("PanelCombinaciones"), false);
    k.DesactivarApuestasCoste(*this);
    k.DesactivarProbabilidades(*this);
    k.OcultarSistemaAutomatico(*this);
    for (int m = 1; m <= 14; ++m) {
        const EstadoSigno& celda = Signo(1, m);
        auto& base = SignosBaseFallos[std::size_t(m)];
        bool cambiado = false;
        // A match has changed when it holds a sign its base lacks. With base 1 and the cell now X,
        // s = 1 finds the difference, the annul marks are cleared and the base becomes X.
        for (int s = 0; s < 3; ++s)
            cambiado = cambiado || (celda.Si(s) && !base[std::size_t(s)]);
        if (!cambiado)
            continue; // a match whose sign did not change keeps its annul marks
        SignosAnulados[std::size_t(m)][1] = SignosAnulados[std::size_t(m)][2] = 0;
        for (int s = 0; s < 3; ++s)
            base[std::size_t(s)] = celda.Si(s);
    }
    k.MostrarPanelCubrirFallos(*this);
    k.HabilitarPanelFiltros(*this);
    k.RecalcularCubrirFallos(*this);
}

} // namespace brovena
