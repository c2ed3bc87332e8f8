// Sign immunization (the row GEnActivos and its pop-up PSigDes), Anular, and
// saving and reading filter sets.
#include "editor/calculation/CalculoQuin.h"

#include "filters/Claseopcfiltr.h"
#include "generation/Reducciones.h"
#include "platform/Notificador.h"

#include <string>

namespace brovena {

namespace {

// Lets the player exempt signs or whole matches from the filter on show (FiltroMostrado), clears
// the filters and exchanges filter sets with the file window. Moving over a cell stores its match
// in EncuentroInmunizar and opens the pop-up. The pop-up's boxes then write SignosInmunizados for
// that match, and a click on the cell itself switches EncuentrosAfectados. In both tables a
// nonzero value means the filter still applies and 0 means exempt. Each change ends in
// RecalcularTipo when calculation is immediate and filters are active; otherwise an active filter
// only has the buttons refreshed.
constexpr const char* kTextoAfinar = "AFINAR FILTROS: Puedes seleccionar los signos o encuentros que NO seran "
                                     "afectados por todos o algunos de los filtros activos";
constexpr const char* kTextoCelda = "Posiciona el raton: Panel Activar/Desactivar INMUNIZAR signos (NO sera "
                                    "filtrado). Click raton: El encuentro NO se filtrara";
// The pop-up's Left below the cell of each match.
constexpr int kIzquierdaPanel[15] = {0, 25, 44, 63, 82, 100, 120, 139, 158, 177, 196, 215, 234, 253, 272};

// Cell names carry two digits: 3 gives EAct03 and 12 gives EAct12.
std::string Act(int m) { return "EAct" + std::string(m < 10 ? "0" : "") + std::to_string(m); }
// Rows count from 1 to 3, so entry 0 only fills the place.
const char* const kEtiquetas[4] = {"", "SA", "SB", "SC"};
const char* const kCasillas[4] = {"", "CA", "CB", "CC"};

// The sign a row's label names: 0 = 1, 1 = X, 2 = 2.
int SignoEtiqueta(const NucleoCubrirQuin& e, int fila)
{
    // Any title other than X or 2 counts as sign 1, so the labels must be set before this is
    // asked.
    const std::string& s = e.C(kEtiquetas[fila]).titulo;
    return s == "X" ? 1 : s == "2" ? 2 : 0;
}

// The label's colour doubles as state: red means the sign is still filtered, silver that it is
// immunized.
bool Roja(const NucleoCubrirQuin& e, int fila) { return e.C(kEtiquetas[fila]).colorFuente == kColorRojo; }

} // namespace

// ------------------------------------------------------------ the row

void CalculoQuin::EAct01MouseEnter(NucleoCubrirQuin& e, int)
{
    // MostrarPanelSignos does nothing while the pop-up is visible, so it must close here before it
    // can open for the new match.
    e.Controles.Visible(e.Id("PSigDes"), false);
    if (!Reloj)
        e.Controles.Titulo(e.Id("EInfor"), kTextoCelda);
}

// Over the row's background the first move closes an open pop-up and blanks the hint; only a later
// move puts the general hint back.
void CalculoQuin::GEnActivosMouseMove(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int panel = e.Id("PSigDes");
    if (t[panel].visible) {
        t.Titulo(e.Id("EInfor"), "");
        t.Visible(panel, false);
    } else if (!Reloj) {
        t.Titulo(e.Id("EInfor"), kTextoAfinar);
    }
}

void CalculoQuin::EAct01MouseLeave(NucleoCubrirQuin& e, int m)
{
    if (e.Modo != NucleoCubrirQuin::ModoCubrir || !e.FiltrosHabilitados)
        return;
    const int panel = e.Id("PSigDes");
    // The cell that owns the pop-up leaves it open, so the mouse can travel from the cell down to
    // the boxes.
    if (e.Controles[panel].visible && m != EncuentroInmunizar)
        e.Controles.Visible(panel, false);
}

void CalculoQuin::EAct01MouseMove(NucleoCubrirQuin& e, int m)
{
    if (e.Modo != NucleoCubrirQuin::ModoCubrir || !e.FiltrosHabilitados)
        return;
    // Stored before the test for an annulled cell: the match becomes current even when no pop-up
    // opens for it.
    EncuentroInmunizar = std::uint8_t(m);
    const int act = e.Id(Act(m));
    if (act >= 0 && !e.CasillaDe(act).EsNula())
        MostrarPanelSignos(e);
}

void CalculoQuin::MostrarPanelSignos(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int m = EncuentroInmunizar, r = FiltroMostrado;
    const int panel = e.Id("PSigDes"), act = e.Id(Act(m));
    // The range check also protects the index into kIzquierdaPanel, whose usable entries are 1 to
    // 14.
    if (m < 1 || m > 14 || t[panel].visible || act < 0 || e.CasillaDe(act).EsNula())
        return;
    // 1.
    const char* const signos[4] = {"", "1", "X", "2"};
    for (int fila = 1; fila <= 3; ++fila) {
        t.Titulo(e.Id(kEtiquetas[fila]), signos[fila]);
        t.ColorFuente(e.Id(kEtiquetas[fila]), kColorPlata);
    }
    // CAClick returns at once while this is set, so ticking the boxes below to show stored values
    // cannot pass for a choice of the player.
    e.GuardaInmunizacion = 1;
    t.Alto(panel, 55);
    t.Alto(e.Id("SPSigDes"), 55);
    // 2, 3.
    const EstadoSigno& s = e.Signo(1, m);
    int filas = 3;
    // A double needs two rows, relabelled with its own signs. With X and 2, row 1 becomes X and
    // row 2 becomes 2; with 1 and 2, row 1 already reads 1 and only row 2 changes.
    if (s.NumeroResultados() == 2) {
        filas = 2;
        if (s.SiUno() && s.SiDos()) {
            t.Titulo(e.Id("SB"), "2");
        } else if (s.SiEquis() && s.SiDos()) {
            t.Titulo(e.Id("SA"), "X");
            t.Titulo(e.Id("SB"), "2");
        } else {
            t.Titulo(e.Id("SA"), "1");
            t.Titulo(e.Id("SB"), "X");
        }
        t.Alto(panel, 36);
        t.Alto(e.Id("SPSigDes"), 36);
    }
    // 4.
    for (int fila = 1; fila <= filas; ++fila) {
        // The index comes from the label and not from the row: for a double X2, row 1 reads entry
        // 1, the X. Nonzero gives a red label and a ticked box.
        const bool libre = e.SignosInmunizados[r][m][SignoEtiqueta(e, fila)] != 0;
        if (libre)
            t.ColorFuente(e.Id(kEtiquetas[fila]), kColorRojo);
        t.Marcado(e.Id(kCasillas[fila]), libre);
    }
    // 5, 6.
    e.GuardaInmunizacion = 0;
    t.Izquierda(panel, kIzquierdaPanel[m]);
    t.Visible(panel, true);
    e.Entorno().ProcesarMensajes();
}

void CalculoQuin::EAct01MouseUp(NucleoCubrirQuin& e, int m)
{
    TablaControles& t = e.Controles;
    if (e.Modo != NucleoCubrirQuin::ModoCubrir || !e.FiltrosHabilitados)
        return;
    EncuentroInmunizar = std::uint8_t(m);
    const int r = FiltroMostrado, act = e.Id(Act(m));
    if (act < 0)
        return;
    // A click on an annulled cell brings the match back under the filter. The sign flags were not
    // touched when it was annulled, so earlier sign choices return, and the cell lights up only if
    // all three flags are set.
    if (e.CasillaDe(act).EsNula()) {
        e.EncuentrosAfectados[r][m] = 1;
        const bool todos = e.SignosInmunizados[r][m][0] && e.SignosInmunizados[r][m][1] && e.SignosInmunizados[r][m][2];
        e.CambiarCasilla(act, [&](EstadoCasilla& c) {
            c.DesAnular();
            return todos ? c.Encender() : c.Apagar();
        });
    } else {
        e.EncuentrosAfectados[r][m] = 0;
        e.CambiarCasilla(act, [](EstadoCasilla& c) {
            c.Encender();
            return c.Anular();
        });
        // EAct01MouseMove opens no pop-up for an annulled cell, so the one on show goes too.
        t.Visible(e.Id("PSigDes"), false);
    }
    if (e.Inmediato && HayFiltrosActivos(e)) {
        // Raised only around the recalculation and lowered straight after, so later calculations
        // do not see it.
        InmunizacionCambiada = 1;
        RecalcularTipo(e);
        InmunizacionCambiada = 0;
    } else if (FiltroActivo(e)) {
        // Filtered with other tables: the bet waits for Generar.
        ActualizarBotonesCalculo(e);
    }
    t.Foco(e.Id("GQuiniela"));
}

// ------------------------------------------------------------ the pop-up

void CalculoQuin::CAClick(NucleoCubrirQuin& e, int fila)
{
    if (e.GuardaInmunizacion)
        return;
    TablaControles& t = e.Controles;
    const int m = EncuentroInmunizar, r = FiltroMostrado;
    if (m < 1 || m > 14)
        return;
    const int etiqueta = e.Id(kEtiquetas[fila]), caja = e.Id(kCasillas[fila]);
    // Row and sign differ in some doubles, so the flag to change is found through the label.
    const int signo = SignoEtiqueta(e, fila);
    // The box already holds its new state: ticked means the filter applies to the sign again,
    // unticked asks to immunize it.
    if (t[caja].marcado) {
        // The sign is released.
        t.ColorFuente(etiqueta, kColorRojo);
        e.SignosInmunizados[r][m][signo] = 1;
    } else {
        // The last sign not immunized cannot be: a whole match is immunized
        // with a click on its cell.
        const int n = e.Signo(1, m).NumeroResultados();
        // The clicked label is still red at this point, so the test looks at the other rows. In a
        // triple with only row 2 red, unticking row 2 finds rows 1 and 3 silver and is refused.
        bool rehusar = false;
        if (n == 2)
            rehusar = !Roja(e, 1) || !Roja(e, 2);
        else if (n == 3)
            rehusar = (fila == 1 && !Roja(e, 2) && !Roja(e, 3)) || (fila == 2 && !Roja(e, 1) && !Roja(e, 3)) ||
                      (fila == 3 && !Roja(e, 1) && !Roja(e, 2));
        if (rehusar) {
            NotificadorActual().Mostrar(
                {TipoMensaje::Aviso, "Inmunizar todos los Signos del encuentro haria que NO se filtrara ninguna apuesta."});
            // Puts the tick back under the guard, so this correction is not handled as another
            // click. Label and flag have not changed yet and need no undoing.
            e.GuardaInmunizacion = 1;
            t.Marcado(caja, true);
            e.GuardaInmunizacion = 0;
            return;
        }
        t.ColorFuente(etiqueta, kColorPlata);
        e.SignosInmunizados[r][m][signo] = 0;
    }
    // Must follow the colour change above, because the cell's state is worked out by counting red
    // labels.
    ActualizarCasillaEncuentro(e);
    if (e.Inmediato && HayFiltrosActivos(e)) {
        InmunizacionCambiada = 1;
        CalculoPedido = 1;
        RecalcularTipo(e);
        InmunizacionCambiada = 0;
        CalculoPedido = 0;
    } else if (FiltroActivo(e)) {
        ActualizarBotonesCalculo(e);
    }
}

void CalculoQuin::ActualizarCasillaEncuentro(NucleoCubrirQuin& e)
{
    // Reads the pop-up's labels and not the stored flags, so it holds only while they show the
    // match in EncuentroInmunizar.
    const int m = EncuentroInmunizar;
    if (m < 1 || m > 14)
        return;
    const int n = e.Signo(1, m).NumeroResultados();
    if (n < 2)
        return;
    int rojas = 0;
    for (int fila = 1; fila <= n; ++fila)
        rojas += Roja(e, fila);
    // A mixed match turns the cell off: in a triple, one or two red labels give off, three give
    // on.
    const bool encender = rojas == n || rojas == 0;
    e.CambiarCasilla(e.Id(Act(m)), [&](EstadoCasilla& c) { return encender ? c.Encender() : c.Apagar(); });
}

// ------------------------------------------------------------ Anular, filter sets

void CalculoQuin::BtAnularClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // 1, 2.
    e.OpcFiltros = std::make_unique<TFiltrOpc>();
    SinFiltrar(e);
    // Without filters every generated bet counts again.
    e.NumApuestas = e.NumApuestasGeneradas;
    // 3.
    for (int k = 1; k <= 10; ++k)
        t.Marcado(e.Id(CajaFiltro(k)), false);
    // 4.
    ReduccionCocida = {};
    for (int nivel = 11; nivel <= 13; ++nivel) {
        const std::size_t p = std::size_t(PosNivel(nivel));
        // Levels that the library or the user provides stay on offer. The others are unticked and
        // disabled, which has to happen before NivelMarcado is asked further down.
        if (ReduccionLibreria[p] || ReduccionUsuario[p])
            continue;
        MarcarCaja(e, nivel, false);
        t.Habilitado(e.Id("CReducc" + std::to_string(nivel)), false);
        t.Habilitado(e.Id("LReducc" + std::to_string(nivel)), false);
    }
    // With this at 0, CReducc13Click cannot take the search's set again and Niveles reports none
    // as developed.
    NumApuestasCocer = 0;
    // 5.
    t.Habilitado(e.Id("BtAnular"), false);
    t.Habilitado(e.Id("BtGuardFltr"), false);
    // 6. A reduction whose only level was the search's has none left: the
    // direct development, as when its box is unticked.
    switch (e.TipoCalculo) {
    case CalculoFallos: RecalcularCubrirFallos(e); break;
    case CalculoReduccion:
        if (NivelMarcado(e) == 0)
            RecalcularDirecta(e);
        else
            RecalcularReduccion(e);
        break;
    case CalculoDirecto:
        if (!e.ApuestasImportadas) {
            RecalcularDirecta(e);
        } else {
            // Imported bets are not developed again from the signs; only the rule, the button and
            // the summary are brought up to date.
            ReglaCocer(e);
            t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
            MostrarResumenApuestas(e);
        }
        break;
    default: break;
    }
    // 7.
    t.Foco(e.Id("GQuiniela"));
}

void CalculoQuin::BtGuardFltrClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int grupo = e.Id("GFiltros");
    // The window receives the set by reference, so one must exist even if no filter was ever
    // defined.
    if (!e.OpcFiltros)
        e.OpcFiltros = std::make_unique<TFiltrOpc>();
    t.Titulo(grupo, "");
    if (Ventanas().archivoFiltros)
        Ventanas().archivoFiltros(e, 1, *e.OpcFiltros);
    t.Titulo(grupo, kCaptionFiltros);
    t.Foco(e.Id("GQuiniela"));
}

void CalculoQuin::BtCargarClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int grupo = e.Id("GFiltros");
    if (!e.OpcFiltros)
        e.OpcFiltros = std::make_unique<TFiltrOpc>();
    t.Titulo(grupo, "");
    // Mode 2 loads, where the save button passes 1. Only a result of 1 applies the set; a window
    // that is not installed counts as 2 and leaves the calculation alone.
    const int resultado = Ventanas().archivoFiltros ? Ventanas().archivoFiltros(e, 2, *e.OpcFiltros) : 2;
    if (resultado == 1) {
        // Stays up through the synchronization and the recalculation, and is lowered below whether
        // or not a set was loaded.
        FiltradoEnCurso = 1;
        SincronizarFiltros(e);
        if (e.Inmediato)
            RecalcularTipo(e);
        else
            ActualizarBotonesCalculo(e);
    }
    e.Libre = 1;
    FiltradoEnCurso = 0;
    t.Titulo(grupo, kCaptionFiltros);
    t.Foco(e.Id("GQuiniela"));
}

} // namespace brovena
