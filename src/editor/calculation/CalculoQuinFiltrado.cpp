// Filtering in the bet editor: the pass over the generated set, the record of
// a generation and the tests against it, Inmediato, the buttons after a
// filter change, and the filters panel enabled or greyed.
#include "editor/calculation/CalculoQuin.h"

#include "filters/Claseopcfiltr.h"
#include "generation/Reducciones.h"
#include "filters/Filtros.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamd.h"

#include <cstring>
#include <string>

namespace brovena {

namespace {

// Shared by the enabling and the disabling of the panel, so that both recolour the same captions.
const char* const kGruposFiltros[] = {"GCalculo", "GFiltros", "GCantidad", "GLimiteSeg",
                                      "GInterrup", "GFiguras", "GDibujos", "PBaseDat"};
const Color kBarraFiltrado = Rgb(64, 128, 128);
const Color kGrisPanel = Rgb(200, 200, 200);

} // namespace

// A missing QuinielaMD gives false here, so its absence alone does not open BGuardaR.
bool CalculoQuin::SinDirectaOficial(NucleoCubrirQuin& e) const
{
    return e.QuinielaMD && e.QuinielaMD->EntradaApuestasMD() == 0;
}

bool CalculoQuin::GuardaRPermitido(NucleoCubrirQuin& e) const
{
    // Every set the calculation shows as the bet that is not the Directa of
    // the marks (a cover of errors, a reduction, a filtering, the bets imported,
    // a set the search returned), and any set where the table has no Directa.
    const bool elegida = ReduccionElegida[0] || ReduccionElegida[1] || ReduccionElegida[2];
    return e.TipoCalculo == CalculoFallos || e.TipoCalculo == CalculoReduccion || elegida || SinDirectaOficial(e) ||
           FiltroActivo(e) || e.ApuestasImportadas || NumApuestasCocer != 0;
}

// While HuellaGuardaR is held and matches the fingerprint of the current set, the button stays off
// whatever the general rule says. A different set, or none, drops the record, and from then on
// GuardaRPermitido decides. Call it after the set has been replaced, since the comparison reads
// the set in place at that moment.
void CalculoQuin::PonerGuardaR(NucleoCubrirQuin& e)
{
    if (e.HuellaGuardaR) {
        const std::shared_ptr<MTApuestas>& conjunto = e.ConjuntoDelDesarrollo();
        if (conjunto && e.HuellaSistema(conjunto) == *e.HuellaGuardaR) {
            e.Controles.Habilitado(e.Id("BGuardaR"), false);
            return;
        }
        e.HuellaGuardaR.reset();
    }
    e.Controles.Habilitado(e.Id("BGuardaR"), GuardaRPermitido(e));
}

// ------------------------------------------------------------ the pass

bool CalculoQuin::AplicarFiltros(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // 1.
    Ocupar(e);
    t.Titulo(e.Id("LApuesta2"), "");
    t.Titulo(e.Id("LCoste2"), "");
    // 2.
    if (!e.OpcFiltros)
        e.OpcFiltros = std::make_unique<TFiltrOpc>();
    // Declared before the engine because the engine's callback holds a reference to it; it has to
    // outlive the pass.
    const auto avance = Progreso(e);
    MotorFiltros motor(e.Temporada, [&avance](int hechas, int total) { return avance(hechas, total); },
                       e.OpcFiltros.get(), &e.SignosInmunizados, &e.EncuentrosAfectados);
    // Points to a local object, so it is valid only during this call and is cleared below on the
    // completed and the stopped path alike.
    Filtros = &motor;
    FiltradoEnCurso = 1;
    // 3.
    const int barra = e.Id("PBTemp"), boletos = e.Id("BtBoletos");
    t.Habilitado(e.Id("BtGenerar"), false);
    t.Visible(barra, true);
    t.Titulo(e.Id("EInfor"), kTextoEsc);
    t.ColorFondo(barra, kBarraFiltrado);
    // 4.
    motor.AsigNumApuestas(e.NumApuestasGeneradas);
    motor.AsigApuestas(e.Apuestas.get());
    // The earlier state is kept because the button is off during the pass. Afterwards it comes
    // back only if it was on before and there are bets to show.
    const bool boletosAntes = t[boletos].habilitado;
    t.Habilitado(boletos, false);
    // 5.
    const bool completo = motor.FiltrarApuestas();
    // 6.
    if (completo) {
        // The filtered set replaces a set the search returned.
        OlvidarCocida(e);
        // The kept rows take the room of the filtered set they replace (or
        // of the one a new development replaced).
        MTApuestas sala = e.ApuestasFiltradas != e.Apuestas ? Sala(e.ApuestasFiltradas) : MTApuestas();
        // No room came from an earlier filtered set. That is so when ApuestasFiltradas and
        // Apuestas are one object, whose rows are the source of this pass and cannot be reused;
        // the room GenerarDirecta put aside is then taken instead.
        if (sala.Vacia())
            sala = std::move(salaFiltradas_);
        std::shared_ptr<MTApuestas> resultado(motor.ApuestasResultado(std::move(sala)));
        // After a completed pass the pointer is not null even if no bet was kept.
        // ActualizarBotonesCalculo and ChInmediatoClick test that pointer to learn whether there
        // is a filtered set.
        if (!resultado)
            resultado = std::make_shared<MTApuestas>(0);
        // The Pleno al 15 row goes with the columns.
        if (e.Apuestas && !e.Apuestas->Vacia())
            std::memcpy(resultado->Fila(0), e.Apuestas->Fila(0), MTApuestas::kAncho);
        e.ApuestasFiltradas = std::move(resultado);
        e.NumApuestasFiltradas = motor.NumApuestasResultado();
        e.NumApuestas = e.NumApuestasFiltradas;
        // Taken only after a completed pass. A stopped one leaves the earlier result and snapshot
        // as they were, so FiltrosCambiados goes on comparing with the options that result was
        // made under.
        TomarInstantanea(e);
        if (e.TipoCalculo == CalculoFallos)
            MaxFallosAnterior = MaxFallos(e);
        PonerGuardaR(e);
    }
    // 7.
    salaFiltradas_ = MTApuestas();
    Filtros = nullptr;
    FiltradoEnCurso = 0;
    t.IndiceLista(barra, 0);
    t.Visible(barra, false);
    t.Titulo(e.Id("EInfor"), "");
    t.Habilitado(boletos, boletosAntes && e.NumApuestas != 0);
    Desocupar(e);
    PonerFiltroClics(e);
    return completo;
}

// ------------------------------------------------------------ the record

void CalculoQuin::GuardarEstadoCalculo(NucleoCubrirQuin& e)
{
    // Copies what SignosCambiados compares later: the kind of calculation, the signs of column 1,
    // the annulments, the maximum of failures and the reduction level. A value added to one of the
    // two methods has to be added to the other, or a stale set passes for a valid one.
    TipoCalculoAnterior = e.TipoCalculo;
    // Annulments and maximum count only for a cover of errors; for the other kinds zeros are
    // recorded.
    const bool fallos = e.TipoCalculo == CalculoFallos;
    for (int m = 1; m <= 14; ++m) {
        const EstadoSigno& s = e.Signo(1, m);
        for (int k = 0; k < 3; ++k)
            e.SignosEstadoCalculo[std::size_t(m)][std::size_t(k)] = s.Si(k) ? 1 : 0;
        for (int i = 1; i <= 2; ++i)
            e.SignosAnuladosCalculo[std::size_t(m)][std::size_t(i)] =
                fallos ? e.SignosAnulados[std::size_t(m)][std::size_t(i)] : 0;
    }
    MaxFallosAnterior = fallos ? MaxFallos(e) : 0;
    // The level the set was built on.
    NivelReduccionAnterior = e.TipoCalculo == CalculoReduccion ? std::uint8_t(NivelElegido(e)) : 0;
}

// Tells whether the generated set still belongs to what is marked now. Annulments and maximum are
// compared only for a cover of errors, and the level only for a reduction, so a change in a value
// the current kind does not use leaves the set valid.
bool CalculoQuin::SignosCambiados(NucleoCubrirQuin& e)
{
    if (e.TipoCalculo != TipoCalculoAnterior)
        return true;
    for (int m = 1; m <= 14; ++m) {
        const EstadoSigno& s = e.Signo(1, m);
        for (int k = 0; k < 3; ++k)
            if ((s.Si(k) ? 1 : 0) != e.SignosEstadoCalculo[std::size_t(m)][std::size_t(k)])
                return true;
    }
    if (e.TipoCalculo == CalculoFallos) {
        for (int m = 1; m <= 14; ++m)
            for (int i = 1; i <= 2; ++i)
                if (e.SignosAnulados[std::size_t(m)][std::size_t(i)] !=
                    e.SignosAnuladosCalculo[std::size_t(m)][std::size_t(i)])
                    return true;
        if (MaxFallosAnterior != MaxFallos(e))
            return true;
    }
    // While a level comes from the search the level is left out of the comparison. Callers then
    // compare NivelMarcado with NivelCocido themselves, so that ticking another level is not taken
    // for a change of signs.
    if (e.TipoCalculo == CalculoReduccion && !ReduccionCocida[0] && !ReduccionCocida[1] && !ReduccionCocida[2] &&
        NivelElegido(e) != NivelReduccionAnterior)
        return true;
    return false;
}

// Copies the options by value, so later edits of the live ones do not reach the record. OpcFiltros
// must exist: AplicarFiltros creates it before the pass. The sizes come from sizeof on the array
// members; were these turned into pointers, only a few bytes would be copied.
void CalculoQuin::TomarInstantanea(NucleoCubrirQuin& e)
{
    e.OpcFiltrosAnterior = std::make_unique<TFiltrOpc>(*e.OpcFiltros);
    std::memcpy(InmunizadosAnteriores, e.SignosInmunizados, sizeof InmunizadosAnteriores);
    std::memcpy(AfectadosAnteriores, e.EncuentrosAfectados, sizeof AfectadosAnteriores);
}

// Without a snapshot the answer is true, so callers that want another meaning for that case test
// OpcFiltrosAnterior first. Row 0 of the immunization is compared in every case, rows 1 to 10 only
// for active kinds: editing row 4 while filter 4 is off counts as no change.
bool CalculoQuin::FiltrosCambiados(NucleoCubrirQuin& e)
{
    if (!e.OpcFiltrosAnterior || !e.OpcFiltros)
        return true;
    if (!e.OpcFiltros->MismasOpciones(*e.OpcFiltrosAnterior))
        return true;
    // The immunization of all filters and of the active kinds.
    for (int k = 0; k <= 10; ++k)
        if ((k == 0 || e.OpcFiltros->FiltroActivo(k)) &&
            (std::memcmp(e.SignosInmunizados[k], InmunizadosAnteriores[k], sizeof InmunizadosAnteriores[k]) != 0 ||
             std::memcmp(e.EncuentrosAfectados[k], AfectadosAnteriores[k], sizeof AfectadosAnteriores[k]) != 0))
            return true;
    return false;
}

bool CalculoQuin::FiltroActivo(const NucleoCubrirQuin& e) const
{
    return e.OpcFiltros && e.OpcFiltros->HayFiltroActivo();
}

// More than a query: it also sets Anular and Guardar. Cover mode switches them both ways; the
// other modes only switch them off when no filter is active, and with an active filter leave them
// as they are.
bool CalculoQuin::HayFiltrosActivos(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const bool activo = FiltroActivo(e);
    if (!activo || e.Modo == NucleoCubrirQuin::ModoCubrir) {
        t.Habilitado(e.Id("BtAnular"), activo);
        t.Habilitado(e.Id("BtGuardFltr"), activo);
    }
    return activo;
}

void CalculoQuin::SincronizarFiltros(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const bool cubrir = e.Modo == NucleoCubrirQuin::ModoCubrir;
    for (int k = 1; k <= 10; ++k) {
        const int caja = e.Id(CajaFiltro(k));
        if (e.OpcFiltros && e.OpcFiltros->FiltroActivo(k)) {
            t.Marcado(caja, true);
            if (cubrir) {
                t.Habilitado(e.Id("BtAnular"), true);
                t.Habilitado(e.Id("BtGuardFltr"), true);
            } else {
                // Shown, and read-only: the boxes take no click outside cover mode.
                t.Habilitado(caja, true);
            }
        } else {
            t.Marcado(caja, false);
            // Tests all the filters and not just this kind. With kind 3 alone active, step 3
            // enables the two buttons and steps 4 to 10 must not switch them off again.
            if (!FiltroActivo(e)) {
                t.Habilitado(e.Id("BtAnular"), false);
                t.Habilitado(e.Id("BtGuardFltr"), false);
            }
        }
    }
    e.Entorno().ProcesarMensajes();
}

// ------------------------------------------------------------ Inmediato

void CalculoQuin::ChInmediatoClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int boletos = e.Id("BtBoletos");
    // The box already holds its new state here; the handler follows it and does not toggle it.
    if (!e.C("ChInmediato").marcado) {
        t.ColorFuente(e.Id("RInmediato"), kColorPlata);
        e.Inmediato = 0;
    } else {
        t.ColorFuente(e.Id("RInmediato"), kColorMarino);
        t.Habilitado(e.Id("BtGenerar"), false);
        e.Inmediato = 1;
        // With Boletos enabled the set on show is already usable, and ticking Inmediato calculates
        // nothing.
        if (!t[boletos].habilitado) {
            // Without a snapshot no pass stands behind the set, so the options agree with it only
            // if no filter is active now.
            const bool iguales = e.OpcFiltrosAnterior ? !FiltrosCambiados(e) : !FiltroActivo(e);
            // A set the search returned is the bet only at its own level.
            const bool cocida = NumApuestasCocer == 0 || NivelMarcado(e) == NivelCocido();
            if (e.ApuestasFiltradas && !SignosCambiados(e) && iguales && cocida) {
                if (NivelMarcado(e) != 0) {
                    if (e.NumApuestas != 0)
                        t.Habilitado(boletos, true);
                    MostrarResumenApuestas(e);
                }
            } else {
                switch (e.TipoCalculo) {
                case CalculoDirecto:
                    if (!e.ApuestasImportadas) {
                        RecalcularDirecta(e);
                    } else {
                        t.Habilitado(e.Id("BtGenerar"), false);
                        // The pass is the last operand, so it runs only when there is no snapshot
                        // or the options differ from it. Imported bets have no development to
                        // repeat and go straight to filtering.
                        if (!(e.OpcFiltrosAnterior && !FiltrosCambiados(e)) && AplicarFiltros(e)) {
                            if (e.NumApuestas != 0)
                                t.Habilitado(boletos, true);
                            MostrarResumenApuestas(e);
                        }
                    }
                    break;
                case CalculoFallos: RecalcularCubrirFallos(e); break;
                case CalculoReduccion:
                    RecalcularReduccion(e);
                    if (e.NumApuestas != 0)
                        t.Habilitado(boletos, true);
                    break;
                default: break;
                }
            }
        }
    }
    t.Foco(e.Id("GQuiniela"));
}

// ------------------------------------------------------------ after a filter change

void CalculoQuin::ActualizarBotonesCalculo(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const int generar = e.Id("BtGenerar"), boletos = e.Id("BtBoletos");
    // Reads NumApuestas, so the count has to be set before the call, as vigente does.
    auto boletosSi = [&] { t.Habilitado(boletos, e.NumApuestas != 0); };
    // The set on show no longer matches the marks or the options: Generar is offered, Boletos
    // closed and the count set to zero. The sets themselves are not released here.
    auto obsoleto = [&] {
        t.Habilitado(generar, true);
        ReglaCocer(e);
        t.Habilitado(boletos, false);
        e.NumApuestas = 0;
    };
    auto vigente = [&](std::int32_t n) {
        t.Habilitado(generar, false);
        ReglaCocer(e);
        e.NumApuestas = n;
        boletosSi();
    };
    const bool activos = FiltroActivo(e);
    const bool reduccion = e.TipoCalculo == CalculoReduccion;
    if (NumApuestasCocer != 0) {
        // The options the returned set was made under changed: with a
        // snapshot, by it; without one, a filter applies now.
        const bool otrasOpciones = e.OpcFiltrosAnterior ? !activos || FiltrosCambiados(e) : activos;
        // Changed signs come first: they invalidate the returned set whatever the options are, and
        // no library level is looked for in its place.
        if (SignosCambiados(e)) {
            obsoleto();
        } else if (otrasOpciones) {
            e.NumApuestas = 0;
            if (reduccion) {
                // The returned set no longer holds: a level of the library
                // takes its place, or the development; either waits for
                // Generar (Boletos too, whichever level is ticked).
                bool libreria = false;
                const Soltada s = SoltarCocida(e, libreria);
                // Directa means that no library level could replace the returned one, and the
                // direct development is calculated at once. With Nivel a library level is ticked
                // and waits for Generar.
                if (s == Soltada::Directa) {
                    RecalcularDirecta(e);
                } else if (s == Soltada::Nivel) {
                    t.Habilitado(boletos, false);
                    ReglaCocer(e);
                    t.Habilitado(generar, true);
                }
            } else {
                t.Habilitado(boletos, false);
                ReglaCocer(e);
                t.Habilitado(generar, true);
                DesactivarProbabilidades(e);
            }
        } else if (reduccion) {
            // The returned bets belong to one level. With another level ticked neither Boletos nor
            // Generar is offered, because the count on hand is not that level's.
            if (NivelCocido() != 0 && NivelMarcado(e) == NivelCocido()) {
                vigente(NumApuestasCocer);
            } else {
                ReglaCocer(e);
                t.Habilitado(boletos, false);
                t.Habilitado(generar, false);
            }
        } else {
            vigente(NumApuestasCocer);
        }
    } else if (activos && e.OpcFiltrosAnterior) {
        // The filtered set can be shown again without a pass only if the options, the signs and
        // the set itself all still hold.
        if (!FiltrosCambiados(e) && e.ApuestasFiltradas && !SignosCambiados(e))
            vigente(e.NumApuestasFiltradas);
        else
            obsoleto();
    } else if (activos || !e.Apuestas) {
        // An active filter without a snapshot has not been applied yet, and without a generated
        // set there is nothing to show; both wait for Generar.
        obsoleto();
    } else if (!e.ApuestasImportadas && SignosCambiados(e)) {
        // Imported bets do not come from the marks, so a change of signs does not make them stale.
        obsoleto();
    } else {
        // No filter: the generated set is the one on show.
        SinFiltrar(e);
        if (e.ApuestasImportadas) {
            e.NumApuestas = e.NumApuestasGeneradas;
            t.Habilitado(generar, false);
            boletosSi();
        } else {
            vigente(e.NumApuestasGeneradas);
        }
    }
    MostrarResumenApuestas(e);
}

// ------------------------------------------------------------ the panel

void CalculoQuin::HabilitarPanelFiltros(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    for (const char* g : kGruposFiltros)
        t.ColorFuente(e.Id(g), kColorRojo);
    t.Habilitado(e.Id("BtCargar"), true);
    // Both start off even if a box is ticked below; SincronizarFiltros and HayFiltrosActivos
    // switch them on in cover mode once a filter is active.
    t.Habilitado(e.Id("BtAnular"), false);
    t.Habilitado(e.Id("BtGuardFltr"), false);
    const int inmediato = e.Id("ChInmediato");
    t.Habilitado(inmediato, true);
    // The flag outlives a disabled panel, and box and caption are restored from it.
    t.Marcado(inmediato, e.Inmediato != 0);
    t.ColorFuente(e.Id("RInmediato"), e.Inmediato ? kColorMarino : kColorPlata);
    for (int k = 1; k <= 10; ++k) {
        const int boton = e.Id(BotonFiltro(k)), caja = e.Id(CajaFiltro(k));
        t.Plano(boton, false);
        t.Habilitado(boton, true);
        t.Habilitado(caja, true);
        // Ticked exactly while its kind restricts something: a box ticked
        // under the options of an earlier bet would claim a filter.
        t.Marcado(caja, e.OpcFiltros && e.OpcFiltros->FiltroActivo(k));
    }
    t.Habilitado(e.Id("GEnActivos"), true);
    PonerGuardaR(e);
    t.Habilitado(e.Id("BtBoletos"), true);
    for (int m = 1; m <= 14; ++m) {
        const int act = e.Id("EAct" + std::string(m < 10 ? "0" : "") + std::to_string(m));
        e.CambiarCasilla(act, [](EstadoCasilla& c) { return c.HabilitarCasilla(); });
        // A match with a single sign gets no cell in the row; one with two or three does.
        t.Visible(act, e.Signo(1, m).NumeroResultados() >= 2);
    }
    e.FiltrosHabilitados = true;
    e.Entorno().ProcesarMensajes();
}

void CalculoQuin::InhabilitarPanelFiltros(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    for (const char* g : kGruposFiltros)
        t.ColorFuente(e.Id(g), kGrisPanel);
    t.ColorFuente(e.Id("RInmediato"), kGrisPanel);
    for (const char* n : {"BtCargar", "BtAnular", "BtGuardFltr"})
        t.Habilitado(e.Id(n), false);
    for (int k = 1; k <= 10; ++k) {
        const int boton = e.Id(BotonFiltro(k)), caja = e.Id(CajaFiltro(k));
        t.Plano(boton, true);
        t.Habilitado(boton, false);
        // Only scrutiny clears the ticks. In the other modes the disabled boxes go on showing
        // which filters were active.
        if (e.Modo == NucleoCubrirQuin::ModoEscrutinio)
            t.Marcado(caja, false);
        t.Habilitado(caja, false);
    }
    t.Habilitado(e.Id("ChInmediato"), false);
    t.ColorPluma(e.Id("ShapCost2"), kColorPlata);
    t.ColorPluma(e.Id("ShapApst2"), kColorPlata);
    for (const char* n : {"LCoste2", "LApuesta2"}) {
        t.Titulo(e.Id(n), "");
        t.Izquierda(e.Id(n), 109);
    }
    t.ColorFuente(e.Id("GrpPorcent"), kColorPlata);
    for (int n = 11; n <= 14; ++n) {
        t.ColorFuente(e.Id("L" + std::to_string(n) + "pr"), kColorPlata);
        const int lectura = e.Id("LPrcj" + std::to_string(n));
        t.ColorFuente(lectura, kColorPlata);
        t.Titulo(lectura, "");
        // The readings of 13 and 14 go back to 70 and those of 11 and 12 to 122, as their text is
        // now empty.
        t.Izquierda(lectura, n >= 13 ? 70 : 122);
    }
    t.Habilitado(e.Id("GEnActivos"), false);
    for (int m = 1; m <= 14; ++m) {
        const int act = e.Id("EAct" + std::string(m < 10 ? "0" : "") + std::to_string(m));
        // The index is tested before the table is read with it. Hidden cells are left alone;
        // HabilitarPanelFiltros enables the 14 cells again, hidden or not.
        if (act >= 0 && t[act].visible)
            e.CambiarCasilla(act, [](EstadoCasilla& c) { return c.DesHabilitarCasilla(); });
    }
    for (const char* n : {"BtBoletos", "BGuardaR", "BtGenerar"})
        t.Habilitado(e.Id(n), false);
    e.FiltrosHabilitados = false;
    e.Entorno().ProcesarMensajes();
}

} // namespace brovena
