// The generation driver, the three generators over the engines, the
// recalculation pattern shared by the three calculation kinds, the Generar
// button and the summary panel's hint.
#include "editor/calculation/CalculoQuin.h"

#include "filters/Claseopcfiltr.h"
#include "generation/Desarrollo.h"
#include "generation/Reducciones.h"
#include "model/Claseapuestas.h"
#include "model/Clasedistancias.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"
#include "platform/Notificador.h"

namespace brovena {

namespace {

constexpr const char* kTextoSistema = "Selecciona en Panel Columnas Porcentajes Dobles o Triples,BV asignar\u00e1 los mas "
                                      "necesarios atendiendo a los porcentajes signos activos";
const Color kBarraGeneracion = Rgb(92, 184, 92);

// Hands the engines their own copy of the sign table, 17 rows by 4. Without a table they get a
// default SignosCalculo. GenerarApuestas calls TomarSignos before any generator reaches this.
SignosCalculo SignosDe(const NucleoCubrirQuin& e)
{
    SignosCalculo s;
    if (e.SignosCalculo)
        for (int r = 0; r < 17; ++r)
            for (int k = 0; k < 4; ++k)
                s.s[r][k] = (*e.SignosCalculo)[std::size_t(r)][std::size_t(k)];
    return s;
}

} // namespace

// Type 5 counts on QuinielaRM when there is one; otherwise QuinielaMD is used. With neither object
// both counts are 0, so d and t are set in every case.
void CalculoQuin::DoblesTriples(const NucleoCubrirQuin& e, int& d, int& t)
{
    const TQuinielaMD* q = e.TipoQuiniela == 5 && e.QuinielaRM ? static_cast<const TQuinielaMD*>(e.QuinielaRM.get())
                                                               : e.QuinielaMD.get();
    d = q ? q->NumDobles() : 0;
    t = q ? q->NumTriples() : 0;
}

std::int64_t CalculoQuin::Desarrollo(const NucleoCubrirQuin& e)
{
    int d, t;
    DoblesTriples(e, d, t);
    return ColumnasDesarrollo(d, t);
}

// Both pointers share one set afterwards, and nothing is copied. AplicarFiltros therefore compares
// them before it reuses the filtered rows. Dropping the snapshot makes a later filter count as not
// yet applied. NumApuestas is left to the caller.
void CalculoQuin::SinFiltrar(NucleoCubrirQuin& e)
{
    // No pass stands behind the set on show any more, nor the search.
    e.ApuestasFiltradas = e.Apuestas;
    e.NumApuestasFiltradas = 0;
    e.OpcFiltrosAnterior.reset();
    OlvidarCocida(e);
}

void CalculoQuin::OlvidarCocida(NucleoCubrirQuin& e)
{
    for (int nivel = 11; nivel <= 13; ++nivel) {
        auto& cocida = ReduccionCocida[std::size_t(PosNivel(nivel))];
        // Levels that did not come from the search keep their box and label as they are.
        if (!cocida)
            continue;
        e.Controles.Habilitado(e.Id(CajaNivel(nivel)), false);
        e.Controles.Habilitado(e.Id(EtiquetaNivel(nivel)), false);
        cocida = 0;
    }
    NumApuestasCocer = 0;
}

// Leaves NumApuestas right in each case: set by AplicarFiltros after a complete pass, 0 after a
// stopped one, and the generated count when no filter is active.
void CalculoQuin::TrasGenerar(NucleoCubrirQuin& e)
{
    if (FiltroActivo(e) && e.Apuestas) {
        if (!AplicarFiltros(e))
            e.NumApuestas = 0;
        return;
    }
    salaFiltradas_ = MTApuestas();
    if (e.Apuestas)
        SinFiltrar(e);
    e.NumApuestas = e.NumApuestasGeneradas;
}

void CalculoQuin::ExpedirResultado(NucleoCubrirQuin& e, ResultadoGeneracion&& r)
{
    if (r.cancelado) {
        // The partial set is not kept: the driver leaves none.
        e.Cancelado = 1;
        return;
    }
    e.Apuestas = std::make_shared<MTApuestas>(std::move(r.apuestas));
    e.NumApuestasGeneradas = r.generadas;
    GuardarEstadoCalculo(e);
}

// ------------------------------------------------------------ generators

void CalculoQuin::GenerarDirecta(NucleoCubrirQuin& e)
{
    // The new columns take the old development's room, and the pass that
    // follows the filtered set's (where one set was both, the development's).
    salaFiltradas_ = Sala(e.ApuestasFiltradas);
    MTApuestas sala = Sala(e.Apuestas);
    // Both rooms have to be taken before this call, which lets go of the sets they come from.
    LiberarConjuntos(e);
    e.Controles.ColorFondo(e.Id("PBTemp"), kBarraGeneracion);
    ExpedirResultado(e, brovena::GenerarDirecta(SignosDe(e), Avance(Progreso(e)), std::move(sala)));
}

// The expected count is put in NumApuestas first; the number really built arrives in
// NumApuestasGeneradas through ExpedirResultado. The annulments are copied into the engine's own
// type with the same indices from 1, and a maximum not chosen (-1) goes in as 0.
void CalculoQuin::GenerarCubrirFallos(NucleoCubrirQuin& e)
{
    CalcularApuestasCubrirFallos(e);
    LiberarConjuntos(e);
    e.Controles.ColorFondo(e.Id("PBTemp"), kBarraGeneracion);
    SignosAnulados anulados;
    for (int m = 1; m <= 14; ++m)
        for (int i = 1; i <= 2; ++i)
            anulados.a[m][i] = e.SignosAnulados[std::size_t(m)][std::size_t(i)];
    ExpedirResultado(e, brovena::GenerarCubrirFallos(SignosDe(e), anulados, std::max(0, MaxFallos(e)),
                                                     Avance(Progreso(e))));
}

void CalculoQuin::GenerarReduccion(NucleoCubrirQuin& e)
{
    LiberarConjuntos(e);
    e.Controles.ColorFondo(e.Id("PBTemp"), kBarraGeneracion);
    const SignosCalculo signos = SignosDe(e);
    const int d = signos.NumDobles(), t = signos.NumTriples();
    const int nivel = NivelElegido(e);
    // Level 0 means none chosen and has no position in the array, so it is ruled out before
    // PosNivel is used.
    const bool libreria = nivel != 0 && ReduccionLibreria[std::size_t(PosNivel(nivel))];
    // The set is sized by the system it is built from (the library's index,
    // or the user file), whatever count was shown before.
    int columnas = 0;
    if (nivel != 0)
        columnas = libreria ? brovena::LeerColumnasReduccion(nivel, d, t, e.DirAplicacion)
                            : brovena::LeerReduccionUsuario(nivel, d, t, e.DirAplicacion).columnas;
    ResultadoGeneracion r =
        brovena::GenerarReduccion(signos, nivel, libreria, columnas, Avance(Progreso(e)), e.DirAplicacion);
    // Worked out before the result is moved away in the next line. A stopped generation does not
    // count as empty, so it brings no error message.
    const bool vacia = !r.cancelado && r.generadas == 0;
    ExpedirResultado(e, std::move(r));
    if (vacia) {
        // A missing or inconsistent system file: no bets, never its index count.
        e.NumApuestas = 0;
        MostrarError("No se ha podido leer la reduccion..");
    } else if (!e.Cancelado) {
        e.NumApuestas = e.NumApuestasGeneradas;
    }
}

// ------------------------------------------------------------ the driver

bool CalculoQuin::GenerarApuestas(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    Ocupar(e);
    const int boletos = e.Id("BtBoletos"), guarda = e.Id("BGuardaR"), barra = e.Id("PBTemp"), infor = e.Id("EInfor");
    const bool boletosVisible = t[boletos].visible;
    t.Visible(boletos, false);
    t.Visible(guarda, false);
    // A fresh generation ends the validity of a set the search returned, whichever kind is
    // generated now.
    OlvidarCocida(e);
    TomarSignos(e);
    t.Visible(barra, true);
    t.Titulo(infor, kTextoEsc);
    // Cleared before the generator runs, because ExpedirResultado sets it when the engine reports
    // a stop and the test below relies on it.
    e.Cancelado = 0;
    switch (e.TipoCalculo) {
    case CalculoDirecto: GenerarDirecta(e); break;
    case CalculoFallos: GenerarCubrirFallos(e); break;
    case CalculoReduccion: GenerarReduccion(e); break;
    default: break;
    }
    t.IndiceLista(barra, 0);
    if (e.Cancelado) {
        // Nothing of a stopped generation stays: no set, no snapshot.
        e.NumApuestasFiltradas = 0;
        e.NumApuestasGeneradas = 0;
        e.SignosCalculo.reset();
        e.Apuestas.reset();
        e.ApuestasFiltradas.reset();
        t.Visible(barra, false);
        t.Titulo(infor, "");
        e.Entorno().ProcesarMensajes();
        // The flag is used up here; from now on the false result is what tells the caller of the
        // stop.
        e.Cancelado = 0;
        Desocupar(e);
        MostrarResumenApuestas(e);
        // Boletos comes back, but it has no set to show.
        t.Visible(boletos, boletosVisible);
        t.Habilitado(boletos, false);
        t.Visible(guarda, true);
        return false;
    }
    t.Visible(barra, false);
    t.Titulo(infor, "");
    e.Entorno().ProcesarMensajes();
    Desocupar(e);
    t.Visible(boletos, true);
    t.Visible(guarda, true);
    // The visibility on entry matters too: if Boletos was hidden before, it is shown now but stays
    // disabled, even with bets.
    t.Habilitado(boletos, boletosVisible && e.NumApuestas != 0);
    return true;
}

// ------------------------------------------------------------ the pattern

void CalculoQuin::ReglaCocer(NucleoCubrirQuin& e)
{
    // The search is not offered for a cover of errors. For the other kinds one reason is enough:
    // an active filter, imported bets, or a level the library lacks. With the three levels in the
    // library and neither filter nor import, the button is off.
    const bool todas = ReduccionLibreria[0] && ReduccionLibreria[1] && ReduccionLibreria[2];
    e.Controles.Habilitado(e.Id("BtCocer"), e.TipoCalculo != CalculoFallos &&
                                                (FiltroActivo(e) || e.ApuestasImportadas || !todas));
}

// Buttons of a finished calculation. NumApuestas must hold its final value before the call,
// because Boletos is opened by it.
void CalculoQuin::Hecho(NucleoCubrirQuin& e)
{
    e.Controles.Habilitado(e.Id("BtGenerar"), false);
    ReglaCocer(e);
    PonerGuardaR(e);
    e.Controles.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
}

void CalculoQuin::Pendiente(NucleoCubrirQuin& e)
{
    e.Controles.Habilitado(e.Id("BtGenerar"), true);
    ReglaCocer(e);
    PonerGuardaR(e);
    e.Controles.Habilitado(e.Id("BtBoletos"), false);
}

// Buttons after a stop by the user. For direct and reduction Inmediato is switched off as well;
// left on, the next change of a sign would start the stopped calculation again. A cover keeps it,
// since without filters it is generated only on request.
void CalculoQuin::Detenido(NucleoCubrirQuin& e, int tipo)
{
    Pendiente(e);
    CalculoPedido = 0;
    if (tipo != CalculoFallos) {
        e.Controles.Marcado(e.Id("ChInmediato"), false);
        e.Controles.ColorFuente(e.Id("RInmediato"), kColorPlata);
        e.Inmediato = 0;
    }
    if (tipo == CalculoReduccion)
        e.Controles.Habilitado(e.Id("BGuardaR"), true);
}

// The returned set holds while signs and options are those it was made under. Without a snapshot
// it was made with no filter, so any active filter ends its validity.
bool CalculoQuin::CocidaVigente(NucleoCubrirQuin& e)
{
    if (NumApuestasCocer == 0 || SignosCambiados(e))
        return false;
    if (!e.OpcFiltrosAnterior)
        return !FiltroActivo(e);
    return !FiltrosCambiados(e);
}

// For a reduction with a returned set the answer is false, because SignosCambiados does not
// compare the level in that state and could not notice that the generated set belongs to another
// one.
bool CalculoQuin::GeneradasVigentes(NucleoCubrirQuin& e)
{
    return e.Apuestas && !SignosCambiados(e) && !(e.TipoCalculo == CalculoReduccion && NumApuestasCocer != 0);
}

// Looks from 13 down to 11, so the highest returned level wins; 0 means there is none.
int CalculoQuin::NivelCocido() const
{
    for (int nivel = 13; nivel >= 11; --nivel)
        if (ReduccionCocida[std::size_t(PosNivel(nivel))])
            return nivel;
    return 0;
}

// Looks for what replaces a returned set that no longer holds: its own level if the library has
// it, else another library level, else the direct development. It works on the boxes only;
// ReduccionCocida and NumApuestasCocer stay set until OlvidarCocida runs.
CalculoQuin::Soltada CalculoQuin::SoltarCocida(NucleoCubrirQuin& e, bool& libreria)
{
    TablaControles& t = e.Controles;
    libreria = false;
    const int nivel = NivelCocido();
    if (nivel == 0)
        return Soltada::Nada;
    if (ReduccionLibreria[std::size_t(PosNivel(nivel))]) {
        libreria = true;
        return Soltada::Nivel;
    }
    const int caja = e.Id(CajaNivel(nivel));
    t.Habilitado(caja, false);
    t.Marcado(caja, false);
    t.Habilitado(e.Id(EtiquetaNivel(nivel)), false);
    // For al 13: al 12, else al 11; for al 12: al 13, else al 11; for al 11:
    // al 13, else al 12.
    const int otros[3][2] = {{12, 11}, {13, 11}, {13, 12}};
    // Level 13 reads row 0, 12 row 1 and 11 row 2. For level 12 with only 11 in the library, row 1
    // tries 13, finds nothing, and then ticks 11.
    for (int otro : otros[13 - nivel])
        if (ReduccionLibreria[std::size_t(PosNivel(otro))]) {
            MarcarCaja(e, otro, true);
            return Soltada::Nivel;
        }
    return Soltada::Directa;
}

void CalculoQuin::Recalcular(NucleoCubrirQuin& e, int T)
{
    // Room kept for a pass is not held past the calculation.
    struct SoltarSala {
        // A reference to the member, so the destructor empties the room itself on every way out of
        // Recalcular, the early returns included.
        MTApuestas& sala;
        ~SoltarSala() { sala = MTApuestas(); }
    } soltar{salaFiltradas_};
    TablaControles& t = e.Controles;
    PonerPlenoConjuntos(e);
    // 1.
    e.TipoCalculo = std::uint8_t(T);
    if (T == CalculoDirecto && NumApuestasCocer != 0) {
        // A direct development never shows a set the search returned, nor
        // takes it for its filtering.
        OlvidarCocida(e);
        e.ApuestasFiltradas.reset();
        e.NumApuestasFiltradas = 0;
        e.OpcFiltrosAnterior.reset();
    }
    if (T == CalculoDirecto && !CalculoPedido)
        MostrarPanelDirecto(e);
    if (T == CalculoReduccion)
        t.Habilitado(e.Id("BGuardaR"), true);

    // 2. The set the reduction search returned, still valid; once the
    // options changed under it, a level of the library takes its place, or
    // the development, as after a filter change that waits for Generar.
    if (T == CalculoReduccion && NumApuestasCocer != 0 && !CocidaVigente(e) && NivelMarcado(e) == NivelCocido()) {
        bool libreria = false;
        // With Directa the whole calculation passes to RecalcularDirecta. With Nivel the method
        // goes on to the branches below, now with a library level ticked.
        if (SoltarCocida(e, libreria) == Soltada::Directa) {
            RecalcularDirecta(e);
            return;
        }
    }
    if (T != CalculoDirecto && CocidaVigente(e)) {
        const int cocido = NivelCocido();
        // A cover of errors has no level to compare; a reduction shows the returned count only
        // while the returned level is the one ticked.
        if (T == CalculoFallos || (cocido != 0 && NivelMarcado(e) == cocido)) {
            e.NumApuestas = NumApuestasCocer;
            t.Habilitado(e.Id("BtGenerar"), false);
            ReglaCocer(e);
            t.Habilitado(e.Id("BtBoletos"), true);
            if (T == CalculoReduccion)
                t.Habilitado(e.Id("BGuardaR"), true);
            MostrarResumenApuestas(e);
            return;
        }
    }

    // 3. The branch.
    const bool ahora = e.Inmediato || CalculoPedido;
    const bool activos = HayFiltrosActivos(e);
    // A returned set that was not accepted above sends the calculation through the filter pass
    // even when no filter is active.
    const bool filtrada = activos || (ahora && T != CalculoDirecto && NumApuestasCocer != 0);
    bool obsoleto = !GeneradasVigentes(e);
    // Changed immunization forces a new generation for a direct development or a cover. A
    // reduction keeps its generated set and only repeats the filter pass, by the condition further
    // down.
    if (ahora && filtrada && T != CalculoReduccion && InmunizacionCambiada)
        obsoleto = true;
    const std::int64_t desarrollo = Desarrollo(e);

    if (ahora && filtrada) {
        // 4.
        if (obsoleto) {
            if (T == CalculoFallos)
                CalcularApuestasCubrirFallos(e);
            if (!GenerarApuestas(e)) {
                e.NumApuestas = 0;
                Detenido(e, T);
            } else {
                if (T == CalculoFallos) {
                    // The generated total is not the answer while filters are active, so the
                    // summary shows 0 until the pass gives the real count.
                    e.NumApuestas = 0;
                    MostrarResumenApuestas(e);
                }
                if (!AplicarFiltros(e)) {
                    e.NumApuestas = 0;
                    Detenido(e, T);
                } else {
                    Hecho(e);
                    if (T == CalculoReduccion)
                        t.Habilitado(e.Id("BGuardaR"), true);
                }
            }
        } else if (!e.OpcFiltrosAnterior || FiltrosCambiados(e) || (T == CalculoReduccion && InmunizacionCambiada) ||
                   NumApuestasCocer != 0) {
            if (T == CalculoFallos) {
                e.NumApuestas = 0;
                MostrarResumenApuestas(e);
            }
            if (!AplicarFiltros(e)) {
                e.NumApuestas = 0;
                Detenido(e, T);
            } else {
                Hecho(e);
            }
        } else {
            // Signs and options are unchanged, so the count of the last pass is shown again
            // without generating or filtering.
            e.NumApuestas = e.NumApuestasFiltradas;
            Hecho(e);
            if (T == CalculoFallos)
                CalculoPedido = 0;
        }
    } else if (ahora && T != CalculoFallos) {
        // 5.
        const int marcado = NivelMarcado(e);
        // GenerarApuestas runs only for a stale set; a valid one goes straight to being shown
        // unfiltered.
        if (!obsoleto || GenerarApuestas(e)) {
            SinFiltrar(e);
            e.NumApuestas = T == CalculoDirecto ? int(desarrollo) : e.NumApuestasGeneradas;
            Hecho(e);
        } else {
            // After a stop the summary shows the size the set would have had: the whole
            // development, or the columns of the ticked level, or 0 with no level ticked.
            e.NumApuestas = T == CalculoDirecto ? int(desarrollo)
                                                : (marcado ? ColumnasReduccion[std::size_t(PosNivel(marcado))] : 0);
            Detenido(e, T);
        }
    } else if (ahora) {
        // 6. A cover of errors is scanned without filters only when asked for.
        CalcularApuestasCubrirFallos(e);
        if (!obsoleto) {
            SinFiltrar(e);
            e.NumApuestas = e.NumApuestasGeneradas;
            Hecho(e);
        } else if (CalculoPedido) {
            // Shows the expected count while the generation runs; afterwards the number really
            // built replaces it.
            MostrarResumenApuestas(e);
            if (GenerarApuestas(e)) {
                SinFiltrar(e);
                e.NumApuestas = e.NumApuestasGeneradas;
                Hecho(e);
            } else {
                Pendiente(e);
                CalcularApuestasCubrirFallos(e);
            }
        } else {
            Pendiente(e);
        }
    } else if (!filtrada) {
        // 7.
        if (T == CalculoFallos)
            t.Habilitado(e.Id("BtGuardFltr"), false);
        // A set that still matches the marks is shown again without Generar, and whatever
        // filtering stood over it is dropped.
        if (e.Apuestas && !SignosCambiados(e) && (T != CalculoReduccion || NumApuestasCocer == 0)) {
            SinFiltrar(e);
            e.NumApuestas = e.NumApuestasGeneradas;
            if (T == CalculoFallos) {
                t.Habilitado(e.Id("BtGenerar"), false);
                t.Habilitado(e.Id("BtCocer"), false);
            } else {
                Hecho(e);
            }
        } else {
            if (T == CalculoDirecto)
                e.NumApuestas = 0;
            else if (T == CalculoFallos)
                CalcularApuestasCubrirFallos(e);
            Pendiente(e);
        }
    } else {
        // 8.
        if (e.Modo == NucleoCubrirQuin::ModoCubrir) {
            t.Habilitado(e.Id("BtGuardFltr"), true);
            // Filters are active but nothing may be calculated now. The last filtered set is shown
            // if it still holds; otherwise the count is 0 and Generar is offered.
            if (e.OpcFiltrosAnterior && !SignosCambiados(e) && !FiltrosCambiados(e) && NumApuestasCocer == 0) {
                e.NumApuestas = e.NumApuestasFiltradas;
                Hecho(e);
            } else {
                e.NumApuestas = 0;
                Pendiente(e);
            }
        } else if (T != CalculoFallos) {
            // Outside cover mode no count is worked out here, so the method leaves before the
            // summary is refreshed.
            DesactivarApuestasCoste(e);
            return;
        }
    }
    // 9.
    MostrarResumenApuestas(e);
}

// ------------------------------------------------------------ Generar, hint

void CalculoQuin::BtGenerarClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.Habilitado(e.Id("BtGenerar"), false);
    // Lets one recalculation run as if Inmediato were on, which is what Recalcular reads in ahora.
    // It is cleared after the switch, so later changes of signs wait again.
    CalculoPedido = 1;
    switch (e.TipoCalculo) {
    case CalculoFallos: RecalcularCubrirFallos(e); break;
    case CalculoReduccion: RecalcularReduccion(e); break;
    case CalculoDirecto:
        if (!e.ApuestasImportadas) {
            RecalcularDirecta(e);
        } else {
            // Imported bets are never generated again: only filtered.
            PonerPlenoConjuntos(e);
            // The order of the operands keeps an unchanged filtering from being repeated, and
            // Boletos is opened only after a complete pass that left bets.
            if ((!e.OpcFiltrosAnterior || FiltrosCambiados(e)) && AplicarFiltros(e) && e.NumApuestas != 0)
                t.Habilitado(e.Id("BtBoletos"), true);
            MostrarResumenApuestas(e);
        }
        break;
    default: break;
    }
    CalculoPedido = 0;
    t.Foco(e.Id("GQuiniela"));
}

void CalculoQuin::GDatReducMouseMove(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // While Reloj is set the hint text is left alone. Otherwise the percentages text comes before
    // the progress text, and with neither panel visible the hint is emptied. The sign pop-up is
    // closed in both cases.
    if (!Reloj) {
        const char* texto = "";
        if (t[e.Id("GSistemaNulo")].visible && e.SistemaPorcentajes)
            texto = kTextoSistema;
        else if (t[e.Id("PBTemp")].visible)
            texto = kTextoEsc;
        t.Titulo(e.Id("EInfor"), texto);
    }
    t.Visible(e.Id("PSigDes"), false);
}

void CalculoQuin::DeshabilitarCalculo(NucleoCubrirQuin& e)
{
    e.Controles.Habilitado(e.Id("BtCocer"), false);
    e.Controles.Habilitado(e.Id("BtGenerar"), false);
}

} // namespace brovena
