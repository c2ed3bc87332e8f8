// The ten filter buttons and their activation boxes: the filter editor of a
// kind on a left click, the row of affected matches on a right click, the
// reset of a kind when its box is unticked.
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

constexpr const char* kTextoAfinar = "AFINAR FILTROS: Puedes seleccionar los signos o encuentros que NO seran "
                                     "afectados por todos o algunos de los filtros activos";

std::string Act(int m) { return "EAct" + std::string(m < 10 ? "0" : "") + std::to_string(m); }

} // namespace

void CalculoQuin::BtNSigMouseMove(NucleoCubrirQuin& e)
{
    if (!Reloj)
        e.Controles.Titulo(e.Id("EInfor"), kTextoAfinar);
    e.Controles.Visible(e.Id("PSigDes"), false);
}

// ------------------------------------------------------------ the buttons

void CalculoQuin::BtFiltroMouseUp(NucleoCubrirQuin& e, int k, BotonRaton boton)
{
    TablaControles& t = e.Controles;
    const int quiniela = e.Id("GQuiniela");
    if (e.Modo != NucleoCubrirQuin::ModoCubrir) {
        t.Foco(quiniela);
        return;
    }
    e.Entorno().CursorPantalla(kCursorEspera);
    Reloj = true;
    if (boton == BotonRaton::Derecho) {
        // The row of affected matches: this kind's, or all filters' again.
        const int act = e.Id("GEnActivos");
        int r;
        if (t[act].titulo == TituloAfectados(k)) {
            t.Titulo(act, kTodosFiltros);
            FiltroMostrado = 0;
            r = 0;
        } else {
            FiltroMostrado = std::uint8_t(k);
            t.Titulo(act, TituloAfectados(k));
            r = k;
        }
        for (int m = 1; m <= 14; ++m)
            e.CambiarCasilla(e.Id(Act(m)), [&](EstadoCasilla& c) {
                if (e.EncuentrosAfectados[r][m] != 0) {
                    c.DesAnular();
                    if (e.SignosInmunizados[r][m][0] && e.SignosInmunizados[r][m][1] && e.SignosInmunizados[r][m][2]) {
                        c.Encender();
                        return c.HabilitarCasilla();
                    }
                    return c.Apagar();
                }
                c.Encender();
                return c.Anular();
            });
    } else {
        // The filter editor of the kind.
        const float precio = e.QuinielaMD ? e.QuinielaMD->CosteApuesta() : 0.0f;
        if (!e.OpcFiltros)
            e.OpcFiltros = std::make_unique<TFiltrOpc>();
        MotorFiltros motor(e.Temporada, {}, e.OpcFiltros.get(), &e.SignosInmunizados, &e.EncuentrosAfectados);
        motor.PonerTipoFiltro(std::uint8_t(k));
        motor.PonerCalculoInmediato(e.Inmediato != 0);
        Filtros = &motor;
        bool rehusar = false;
        const bool desdeFiltradas = !t[e.Id(CajaFiltro(k))].marcado;
        if (e.Inmediato) {
            FiltradoEnCurso = 0;
            if (!e.ApuestasImportadas) {
                rehusar = PrepararFiltrado(e, desdeFiltradas);
            } else if (e.NumApuestasFiltradas == 0) {
                motor.AsigNumApuestas(e.NumApuestasGeneradas);
                motor.AsigApuestas(e.Apuestas.get());
            } else if (desdeFiltradas) {
                motor.AsigNumApuestas(e.NumApuestasFiltradas);
                motor.AsigNumFiltradas(e.NumApuestasFiltradas);
                motor.AsigApuestas(e.ApuestasFiltradas.get());
            } else {
                motor.AsigNumApuestas(e.NumApuestasGeneradas);
                motor.AsigApuestas(e.Apuestas.get());
                motor.AsigNumFiltradas(e.NumApuestasFiltradas);
                motor.AsigApuestasFiltradas(e.ApuestasFiltradas.get());
            }
        }
        if (!rehusar) {
            e.Entorno().OcultarVentana(true);
            const int resultado = Ventanas().editarFiltro ? Ventanas().editarFiltro(e, motor, k, precio) : 2;
            if (resultado == 1) {
                e.OpcFiltros = motor.OpcionesEditadas();
                if (e.Inmediato) {
                    OlvidarCocida(e);
                    bool completo = true;
                    if (!motor.CalculoInmediato() && motor.HayRestricciones()) {
                        const int barra = e.Id("PBTemp");
                        e.Libre = 0;
                        t.Visible(barra, true);
                        t.Titulo(e.Id("EInfor"), kTextoEsc);
                        const auto avance = Progreso(e);
                        motor.AsigBarraProgreso([&avance](int hechas, int total) { return avance(hechas, total); });
                        completo = motor.FiltrarApuestas();
                        t.IndiceLista(barra, 0);
                        t.Visible(barra, false);
                        t.Titulo(e.Id("EInfor"), "");
                        e.Libre = 1;
                    }
                    // The Pleno al 15 row of the set the pass read (a set
                    // the search returned stands alone).
                    const MTApuestas* base = e.Apuestas ? e.Apuestas.get() : e.ApuestasFiltradas.get();
                    const bool conPleno = base && !base->Vacia();
                    char pleno[MTApuestas::kAncho];
                    if (conPleno)
                        std::memcpy(pleno, base->Fila(0), MTApuestas::kAncho);
                    // The kept rows take the room of the filtered set they
                    // replace, as after a sign change, unless the pass read
                    // that set: a fresh room of tens of megabytes is what
                    // kept the editor waiting after Aplicar.
                    MTApuestas sala;
                    if (completo && motor.HayResultado() && e.ApuestasFiltradas != e.Apuestas &&
                        !motor.ResultadoLee(e.ApuestasFiltradas.get()))
                        sala = Sala(e.ApuestasFiltradas);
                    std::shared_ptr<MTApuestas> resultado(completo ? motor.ApuestasResultado(std::move(sala)) : nullptr);
                    if (resultado) {
                        if (conPleno)
                            std::memcpy(resultado->Fila(0), pleno, MTApuestas::kAncho);
                        e.NumApuestasFiltradas = motor.NumApuestasResultado();
                        e.ApuestasFiltradas = std::move(resultado);
                        TomarInstantanea(e);
                        PonerGuardaR(e);
                        e.NumApuestas = e.NumApuestasFiltradas;
                        MostrarResumenApuestas(e);
                        if (e.TipoCalculo == CalculoFallos)
                            MaxFallosAnterior = MaxFallos(e);
                        DesactivarProbabilidades(e);
                        t.Habilitado(e.Id("BtGenerar"), false);
                        // Cocer by its rule, as after any calculation: a
                        // set the search returned was forgotten above, so
                        // the Cocer it left disabled no longer holds.
                        ReglaCocer(e);
                        t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
                    } else {
                        // Stopped, or no set handed back: the new options are
                        // taken, the previous set, count and snapshot stay,
                        // and what they are worth is decided as after any
                        // filter change.
                        ActualizarBotonesCalculo(e);
                    }
                } else {
                    ActualizarBotonesCalculo(e);
                }
                SincronizarFiltros(e);
            }
        }
        Filtros = nullptr;
        e.Entorno().OcultarVentana(false);
        PonerFiltroClics(e);
    }
    e.Entorno().CursorPantalla(kCursorDefecto);
    Reloj = false;
    t.Foco(quiniela);
}

bool CalculoQuin::PrepararFiltrado(NucleoCubrirQuin& e, bool desdeFiltradas)
{
    TablaControles& t = e.Controles;
    t.Foco(e.IdSigno(1, 1));
    e.Entorno().CursorPantalla(kCursorEspera);
    PonerPlenoConjuntos(e);
    // A set the search returned is the base of its own filtering: its
    // columns are all the reduction has, whichever kind is edited.
    if (e.TipoCalculo == CalculoReduccion && CocidaVigente(e) && e.ApuestasFiltradas && Filtros) {
        Filtros->AsigNumApuestas(e.NumApuestasFiltradas);
        Filtros->AsigNumFiltradas(e.NumApuestasFiltradas);
        Filtros->AsigApuestas(e.ApuestasFiltradas.get());
        return false;
    }
    if (!GeneradasVigentes(e)) {
        if (!GenerarApuestas(e)) {
            t.Habilitado(e.Id("BtCocer"), e.TipoCalculo != CalculoFallos);
            t.Habilitado(e.Id("BtBoletos"), false);
            CalculoPedido = 0;
            t.Habilitado(e.Id("BtGenerar"), true);
            e.NumApuestas = 0;
            MostrarResumenApuestas(e);
            return true;
        }
        // The new set is the bet only where no filter applies: a filtered
        // bet waits for the filter editor's Aplicar, or for Generar.
        if (FiltroActivo(e)) {
            e.NumApuestas = 0;
            t.Habilitado(e.Id("BtBoletos"), false);
            t.Habilitado(e.Id("BtGenerar"), true);
        }
        MostrarResumenApuestas(e);
    } else if (e.ApuestasFiltradas && e.OpcFiltrosAnterior && FiltrosCambiados(e)) {
        e.NumApuestasFiltradas = 0;
        e.ApuestasFiltradas.reset();
        e.OpcFiltrosAnterior.reset();
    }
    if (e.NumApuestasGeneradas == 0 || !Filtros)
        return true;
    if (e.NumApuestasFiltradas == 0 || !e.ApuestasFiltradas) {
        Filtros->AsigNumApuestas(e.NumApuestasGeneradas);
        Filtros->AsigApuestas(e.Apuestas.get());
    } else if (desdeFiltradas) {
        Filtros->AsigNumApuestas(e.NumApuestasFiltradas);
        Filtros->AsigNumFiltradas(e.NumApuestasFiltradas);
        Filtros->AsigApuestas(e.ApuestasFiltradas.get());
    } else {
        Filtros->AsigNumApuestas(e.NumApuestasGeneradas);
        Filtros->AsigApuestas(e.Apuestas.get());
        Filtros->AsigNumFiltradas(e.NumApuestasFiltradas);
        Filtros->AsigApuestasFiltradas(e.ApuestasFiltradas.get());
    }
    return false;
}

// ------------------------------------------------------------ the boxes

void CalculoQuin::CajaFiltroClick(NucleoCubrirQuin& e, int k)
{
    TablaControles& t = e.Controles;
    const int caja = e.Id(CajaFiltro(k));
    const bool activo = e.OpcFiltros && e.OpcFiltros->FiltroActivo(k);
    // A box never switches its kind on: it shows the kind's flag, and
    // unticking it resets the kind.
    if (t[caja].marcado && !activo)
        t.Marcado(caja, false);
    else if (!t[caja].marcado && activo)
        RestablecerFiltro(e, k);
    t.Foco(e.Id("GQuiniela"));
}

void CalculoQuin::RecalcularTipo(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    switch (e.TipoCalculo) {
    case CalculoDirecto:
        if (!e.ApuestasImportadas) {
            RecalcularDirecta(e);
        } else {
            // Imported bets are only filtered again.
            PonerPlenoConjuntos(e);
            const bool completo = AplicarFiltros(e);
            t.Habilitado(e.Id("BtGenerar"), false);
            if (completo) {
                t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
                MostrarResumenApuestas(e);
            } else {
                ActualizarBotonesCalculo(e);
            }
        }
        break;
    case CalculoFallos: RecalcularCubrirFallos(e); break;
    case CalculoReduccion: RecalcularReduccion(e); break;
    default: break;
    }
}

void CalculoQuin::RestablecerFiltro(NucleoCubrirQuin& e, int k)
{
    if (!e.OpcFiltros)
        e.OpcFiltros = std::make_unique<TFiltrOpc>();
    // The kind goes inactive with every value allowed (kinds 1 and 2 derive
    // the flags of the kinds coupled to them).
    e.OpcFiltros->RestablecerFiltro(k);
    for (int m = 0; m < 15; ++m)
        for (int s = 0; s < 3; ++s)
            e.SignosInmunizados[k][m][s] = 1;
    if (k == 1 || k == 2)
        SincronizarFiltros(e);
    // The immediate recalculation.
    if (!e.Inmediato) {
        ActualizarBotonesCalculo(e);
    } else if (HayFiltrosActivos(e)) {
        CalculoPedido = 1;
        RecalcularTipo(e);
        CalculoPedido = 0;
    } else if (e.Apuestas && (e.ApuestasImportadas || GeneradasVigentes(e))) {
        // No filter left: the generated set is the one on show.
        SinFiltrar(e);
        e.NumApuestas = e.NumApuestasGeneradas;
        e.Controles.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
        MostrarResumenApuestas(e);
    } else {
        CalculoPedido = 1;
        RecalcularTipo(e);
        CalculoPedido = 0;
    }
    e.Controles.Foco(e.Id("GQuiniela"));
}

} // namespace brovena
