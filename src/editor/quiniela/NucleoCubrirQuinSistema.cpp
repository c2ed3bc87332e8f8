// The systems of developed columns (type 5) on the grid: the tickets view of
// the development in cover mode ("Boletos"), the view of a saved system in
// view and scrutiny mode, the page view of a system's columns eight at a time
// with its page buttons and its dictation, and the routing of the buttons of
// the saved bets, saving and clearing.
//
// A saved system's columns belong to its QuinielaRM: while it is shown the
// filtered set refers to them, and PrepararMetodo forgets that reference when
// it deletes the system. The tickets view's system shares the development's
// set: the editor writes that set in place only through ParaEscribir, and the
// system lets go of it on the way back to the Directa.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "editor/calculation/CalculoQuin.h"
#include "filters/Claseopcfiltr.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "platform/Notificador.h"
#include "scrutiny/Dictado.h"
#include "scrutiny/PaginasApuestas.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace brovena {

namespace {

// The dictation's sounds when the screen plays none.
class Silencio : public SumideroSonido {
public:
    // Swallows the sound, so a dictation can be built and run when the environment offers no sink
    // at all.
    void Reproducir(char) override {}
};

// Shown by PlayClick when a sound sink exists but reports that it cannot sound.
constexpr const char* kSinSonido = "No se puede dictar: no hay dispositivo de sonido o faltan los sonidos del dictado..";

// The group boxes of the filter kinds, two kinds a group.
constexpr const char* kGruposFiltro[5] = {"GCantidad", "GLimiteSeg", "GInterrup", "GFiguras", "GDibujos"};

} // namespace

// ------------------------------------------------------------ the set on show

HuellaArchivo NucleoCubrirQuin::HuellaMostrada() const
{
    // TipoQuiniela chooses which of the five objects answers. A type outside 1 to 5, or a type
    // whose object does not exist, ends in a null pointer and yields a default HuellaArchivo, so
    // callers need no check of their own.
    const TQuiniela* q = TipoQuiniela == 1   ? static_cast<const TQuiniela*>(QuinielaSN.get())
                         : TipoQuiniela == 2 ? static_cast<const TQuiniela*>(QuinielaMD.get())
                         : TipoQuiniela == 3 ? static_cast<const TQuiniela*>(QuinielaMR.get())
                         : TipoQuiniela == 4 ? static_cast<const TQuiniela*>(QuinielaMC.get())
                         : TipoQuiniela == 5 ? static_cast<const TQuiniela*>(QuinielaRM.get())
                                             : nullptr;
    return q ? q->Huella() : HuellaArchivo{};
}

// The set whose columns are on screen. The order matters: a type 5 system answers with its own
// columns before the editor's sets are looked at, and a filtered set hides the developed one. The
// result is null when nothing has been developed, and callers must allow for that.
const MTApuestas* NucleoCubrirQuin::ConjuntoMostrado() const
{
    if (TipoQuiniela == 5 && QuinielaRM)
        return &QuinielaRM->Apuestas();
    return ApuestasFiltradas ? ApuestasFiltradas.get() : Apuestas.get();
}

// Picks the set that stands for the development: the filtered one while its filters still hold,
// otherwise the unfiltered one. With no OpcFiltrosAnterior to compare against, an existing
// filtered set is taken as current. The reference is to the editor's own member, so a caller that
// wants to keep the set must copy the pointer, as the construction of the tickets system does.
const std::shared_ptr<MTApuestas>& NucleoCubrirQuin::ConjuntoDelDesarrollo()
{
    const bool filtrado = ApuestasFiltradas && (!OpcFiltrosAnterior || !Calculo().FiltrosCambiados(*this));
    return filtrado ? ApuestasFiltradas : Apuestas;
}

// Number of columns that may be shown, printed or dictated. The declared count is held to the rows
// really present: a count of 120 over a set whose last row is 100 gives 100, and a negative count
// gives 0. A null or empty set is settled as 0 rows first, so UltimaFila is asked only of a set
// with content.
std::int32_t NucleoCubrirQuin::ApuestasMostradas() const
{
    const MTApuestas* set = ConjuntoMostrado();
    const std::int32_t filas = !set || set->Vacia() ? 0 : set->UltimaFila();
    const std::int32_t n = TipoQuiniela == 5 && QuinielaRM ? QuinielaRM->NumApuestas() : NumApuestas;
    return std::clamp(n, 0, filas);
}

// Carries out a list of layout changes computed elsewhere. Each property is optional, and one left
// unset keeps the control's present value, so a list needs to name only what differs.
void NucleoCubrirQuin::AplicarCambios(const std::vector<CambioControl>& cambios)
{
    TablaControles& t = Controles;
    for (const CambioControl& c : cambios) {
        const int i = Id(c.control);
        // A name that Id does not resolve is passed over and the rest of the list still applies.
        if (i < 0)
            continue;
        if (c.visible)
            t.Visible(i, *c.visible);
        if (c.habilitado)
            t.Habilitado(i, *c.habilitado);
        if (c.izquierda)
            t.Izquierda(i, *c.izquierda);
        if (c.arriba)
            t.Arriba(i, *c.arriba);
        if (c.ancho)
            t.Ancho(i, *c.ancho);
        if (c.alto)
            t.Alto(i, *c.alto);
        if (c.caption) {
            t.Titulo(i, *c.caption);
            // The caption of this button also decides what it does: exactly "Volver" makes it
            // return, other text makes it delete. Code that sets the title directly through
            // Controles bypasses this and must set TareaBtBorrar itself, as the scrutiny layout
            // does.
            if (i == idBtBorrar_)
                TareaBtBorrar = *c.caption == "Volver" ? TareaBorrar::Volver : TareaBorrar::Borrar;
        }
        if (c.glyph)
            CargarImagen(i, *c.glyph);
    }
}

// Copy on write for the development's sets. A set that QuinielaRM is showing is duplicated before
// the editor may change it, so the system's columns stay as they were; other sets are handed out
// for writing in place. Pass the member itself, since it is redirected to the copy. The result is
// null for a null set.
MTApuestas* NucleoCubrirQuin::ParaEscribir(std::shared_ptr<MTApuestas>& set)
{
    if (set && QuinielaRM && set.get() == &QuinielaRM->Apuestas()) {
        auto propio = std::make_shared<MTApuestas>(*set);
        // Where the developed and the filtered set were one, they stay one.
        for (std::shared_ptr<MTApuestas>* otro : {&Apuestas, &ApuestasFiltradas})
            if (otro != &set && *otro == set)
                *otro = propio;
        // This must follow the loop, which finds the twin member by comparing it with the old
        // pointer still held in set.
        set = std::move(propio);
    }
    return set.get();
}

// ------------------------------------------------------------ the tickets view

void NucleoCubrirQuin::BtBoletosClick()
{
    // Checked before Ocupar, so this early return leaves no busy state behind; past this point
    // Ocupar and Desocupar must stay paired.
    if (!PlenoCompleto) {
        MostrarError("Los Resultados del Pleno al 15 aun no han sido asignados.");
        return;
    }
    Ocupar(*entorno_, Libre);
    Controles.Titulo(idEInfor_, "");
    // What the return to the Directa restores.
    ImpresionHabilitada = C("BtImpresion").habilitado ? 1 : 0;
    // Rows 1 to 14 keep the three signs of a match in columns 1 to 3, while rows 15 and 16 keep
    // the two sides of the Pleno in columns 0 to 3. A match with its first and third sign marked
    // is stored as 0, 1, 0, 1. The grid has to be read now, because VerSistemaGuardado ends by
    // drawing the first page of columns over these same cells.
    SignosBoletos = {};
    for (int m = 1; m <= 14; ++m)
        for (int s = 0; s < 3; ++s)
            SignosBoletos[std::size_t(m)][std::size_t(s + 1)] = Signo(1, m).Si(s) ? 1 : 0;
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            SignosBoletos[std::size_t(15 + lado)][std::size_t(k)] = CasillaDe(IdPleno(lado, k)).EstaSeleccionada() ? 1 : 0;
    VerSistemaGuardado();
    Desocupar(*entorno_, Libre);
}

// Serves two cases. In cover mode it wraps the development in a temporary system, shows its first
// page and returns. In view and scrutiny it lays out the controls, loads the saved file if needed,
// and then fills the grid, the method panel and the filter marks from it.
void NucleoCubrirQuin::VerSistemaGuardado()
{
    TablaControles& t = Controles;
    // Set before anything else because ConjuntoMostrado and ApuestasMostradas use the system's
    // columns only for type 5.
    TipoQuiniela = 5;
    PaginaApuestas = 1;
    for (const char* n : {"ImgElig8", "PSeleccionables", "PCostElg8", "LAptElec8"})
        t.Visible(Id(n), false);
    const int op = Id("PanelOpciones"), sOp = Id("SOpciones");

    if (Modo == ModoCubrir) {
        // The development on show as the system it would be saved as.
        t.Visible(op, false);
        // Destroys the previous system before the next is built; the assignment alone would keep
        // both alive during construction.
        QuinielaRM.reset();
        // The system shows the development's own set, no copy of it.
        QuinielaRM = std::make_unique<TQuinielaRM>(Temporada, Jornada, ConjuntoDelDesarrollo());
        TQuinielaRM& q = *QuinielaRM;
        // The count comes from the rows of the set, with 0 for an empty one, and not from
        // NumApuestas, which may belong to the other of the two sets.
        q.PonerNumApuestas(q.Apuestas().Vacia() ? 0 : q.Apuestas().UltimaFila());
        TQuinielaRM::TablaSignosRM tabla{};
        // The signs in SignosCalculo are preferred, since the grid may have been altered after the
        // calculation; without them the table BtBoletosClick has just read is used. This is a raw
        // copy of sizeof tabla bytes, so both sources must keep the element size and row layout of
        // TablaSignosRM.
        std::memcpy(tabla, SignosCalculo ? SignosCalculo->data() : SignosBoletos.data(), sizeof tabla);
        q.PonerTablaSignos(tabla);
        q.PonerNumDobles(DoblesApuesta);
        q.PonerNumTriples(TriplesApuesta);
        t.Visible(idPBTemp_, false);
        t.Titulo(idEInfor_, "");
        for (const char* n : {"BtBorrar", "L1", "L2", "L3", "L4", "L5", "ImgCt", "ImgLae", "BtPrAct", "BAleat1", "BtLae",
                              "BtPrBV", "BtPUsers", "BtPrCuot", "BtInter"})
            t.Visible(Id(n), false);
        if (FuenteActiva >= 1 && FuenteActiva <= 4) {
            // Copied first because FuenteActiva is cleared before FuenteMouseUp is called, yet the
            // source is still needed to find its button. The 1 to 4 test above also keeps the null
            // entry 0 of the name table from being used.
            const Fuente f = Fuente(FuenteActiva);
            FuenteActiva = 0;
            Fuentes().FuenteMouseUp(*this, f, BotonRaton::Izquierdo);
            const char* const botones[5] = {nullptr, "BtPrBV", "BtPUsers", "BtLae", "BtPrCuot"};
            t.Visible(Id(botones[f]), false);
        }
        for (int i = 1; i <= 16; ++i) {
            t.Visible(idBPrAuto_[std::size_t(i)], false);
            t.Visible(idSPrAuto_[std::size_t(i)], false);
        }
        t.Visible(Id("PBotAt"), false);
        t.Izquierda(op, 6);
        t.Ancho(op, 295);
        t.Ancho(sOp, 295);
        t.Titulo(idBtGuardar_, "GuardaR");
        // The task is set together with the caption: a title put directly on the control does not
        // change what the button does.
        TareaBtGuardar = TareaGuardar::GuardaR;
        t.Ancho(idBtGuardar_, 80);
        t.Sugerencia(idBtGuardar_, "");
        t.Izquierda(idBtGuardar_, 8);
        // In this view BtGuardar stands in for BGuardaR, so it takes over whether that button was
        // enabled.
        t.Habilitado(idBtGuardar_, C("BGuardaR").habilitado);
        t.Izquierda(idBtImpresion_, 95);
        t.Habilitado(idBtImpresion_, true);
        const int play = Id("BtPlay");
        t.Izquierda(play, 181);
        t.Visible(play, true);
        t.Izquierda(Id("BtSalir"), 226);
        for (const char* n : {"PanelReduSel", "PAnulaSignos", "PanelCombinaciones", "PReducM"})
            t.Visible(Id(n), false);
        t.Visible(Id("PanelSencillas"), true);
        MostrarPaginaApuestas();
        t.Visible(op, true);
        return;
    }

    // View and scrutiny: a saved system.
    const bool escrutinio = Modo == ModoEscrutinio;
    for (int i = 1; i <= 14; ++i) {
        t.Habilitado(Id("EResult" + std::to_string(i)), true);
        CambiarCasilla(idEAct_[std::size_t(i)], [](EstadoCasilla& c) {
            c.DEShabilitar = c.ESAnuladora = c.ESeleccionable = true;
            return false;
        });
    }
    // The browsing bars are of use only with more than one saved bet, counted over all types and
    // not just type 5.
    if (NumQuinielas.total > 1) {
        t.Visible(Id("BarrArrow"), true);
        t.Visible(Id("BarrArrow2"), true);
    }
    // The layout of the view; the file is read at its first showing (a
    // return from the tickets page view keeps the system already loaded).
    RestaurarSignos();
    for (int c = 1; c <= 8; ++c)
        t.Visible(idBAleat_[std::size_t(c)], false);
    t.Izquierda(Id("PanelApuestas"), 6);
    for (const char* n : {"PAnulaSignos", "BtGuardar", "BtLae", "BtPrBV", "BtPUsers", "BtPrCuot", "BtInter", "BtPrAct",
                          "BPrAuto15", "BPrAuto16"})
        t.Visible(Id(n), false);
    PonerTareaCocer(TareaCocer::Cocer);
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            CambiarCasilla(IdPleno(lado, k), [](EstadoCasilla& c) {
                c.SoloLectura();
                return true;
            });
    const int eliminar = Id("BtEliminar"), salir = Id("BtSalir"), onLine = Id("BtOnLine"), premios = Id("BtPremios");
    if (!escrutinio) {
        // The title has an effect beyond its looks: PulsarGuardadas opens the page view from this
        // button only while its title is not "Impresion".
        t.Titulo(idBtImpresion_, "Boletos");
        CargarImagen(idBtImpresion_, "Img/IcVer.bmp");
        t.Visible(Id("BtBoletos"), false);
        t.Visible(Id("BGuardaR"), false);
        t.Izquierda(op, 6);
        t.Ancho(op, 286);
        t.Ancho(sOp, 286);
        t.Izquierda(eliminar, 10);
        t.Visible(eliminar, true);
        t.Habilitado(idBtImpresion_, true);
        t.Izquierda(idBtImpresion_, 110);
        t.Izquierda(salir, 215);
    } else {
        // Prepares the scrutiny layout before the file is read. The lasting left positions of the
        // six option buttons and the final size and place of their panel are set further down,
        // after loading, so adjust them there.
        t.Izquierda(Id("StringPrem"), 422);
        t.Visible(Id("GDatReduc"), true);
        for (int i : {op, onLine, idBtGuardar_, idBtImpresion_, salir})
            t.Visible(i, false);
        // The filters without their row of affected matches (hidden below),
        // then the totals, all above the prize grid at Top 355; the
        // development's buttons have no use here, as in view.
        t.Alto(Id("GFiltros"), 116);
        t.Arriba(Id("GDatReduc"), 228);
        t.Arriba(Id("PCocer"), 228);
        t.Visible(Id("BtBoletos"), false);
        t.Visible(Id("BGuardaR"), false);
        const int shape1 = Id("Shape1");
        t.Ancho(shape1, 53);
        t.Izquierda(shape1, 67);
        t.Medidas(op, 227, 32);
        t.Medidas(sOp, 227, 32);
        t.Mostrar(onLine, 6, 4, 0);
        t.Izquierda(premios, 107);
        t.Visible(premios, true);
        t.Izquierda(eliminar, 137);
        t.Visible(eliminar, true);
        t.Mostrar(salir, 161, 4, 4);
        t.Titulo(idBtBorrar_, "Volver");
        // Set by hand because the title above did not go through AplicarCambios, which would have
        // derived the task from it.
        TareaBtBorrar = TareaBorrar::Volver;
        t.Habilitado(idBtBorrar_, true);
        CargarImagen(idBtBorrar_, "Img/IcVolver.bmp");
        t.Arriba(idBtBorrar_, 2);
        t.Izquierda(idBtBorrar_, 2);
        t.Visible(idBtBorrar_, false);
        t.Arriba(idBtImpresion_, 4);
        t.Ancho(idBtImpresion_, 74);
        t.Titulo(idBtImpresion_, "Aciertos");
        CargarImagen(idBtImpresion_, "Img/IcVer.bmp");
        t.Izquierda(idBtImpresion_, 96);
        t.Orden(idBtImpresion_, 1);
        t.Habilitado(idBtImpresion_, false);
        t.Arriba(idBtGuardar_, 4);
        t.Ancho(idBtGuardar_, 74);
        t.Titulo(idBtGuardar_, "Calcular");
        TareaBtGuardar = TareaGuardar::Calcular;
        CargarImagen(idBtGuardar_, "Img/IcGenerar.bmp");
        t.Izquierda(idBtGuardar_, 130);
        t.Orden(idBtGuardar_, 3);
        t.Habilitado(idBtGuardar_, false);
        t.Mostrar(op, 6, 342);
        const int direct = Id("LDirect");
        t.Titulo(direct, "S I S T E M A    D I R E C T O");
        t.Izquierda(direct, 49);
        t.Visible(direct, true);
        const int reduSel = Id("PanelReduSel"), sp = Id("SPSist");
        t.Alto(reduSel, 287);
        t.ColorPluma(sp, kColorMarino);
        t.Izquierda(sp, 0);
        t.Arriba(sp, 0);
        t.Alto(sp, 287);
        t.Visible(sp, true);
        t.Arriba(Id("PFlchasRedc"), 379);
    }
    const int k = NumQuinielas.actual[5], n = NumQuinielas.cuenta[5];
    t.Titulo(idGQuiniela_, "  R E D U C I D A    M A N U A L   ( " + std::to_string(k) + " / " + std::to_string(n) + " )  ");
    // The file is read once and then reused, so a return from the page view costs no second read.
    // Whoever moves on to another saved system has to clear SistemaCargado, or the old one stays
    // on show.
    if (!SistemaCargado || !QuinielaRM) {
        entorno_->CursorPantalla(kCursorEspera);
        const auto numero = std::uint16_t(FicheroGuardado(NumQuinielas, 5));
        QuinielaRM = std::make_unique<TQuinielaRM>(Temporada, Jornada, numero);
        // Has to be taken now: after a failure the object holding the error is replaced just
        // below.
        const bool leida = QuinielaRM->UltimoError().empty();
        if (!leida) {
            // The empty system: nothing of what the reader took in before it gave up.
            const HuellaArchivo huella = QuinielaRM->Huella();
            // The fingerprint was copied out above because this assignment destroys the system it
            // came from. File number and fingerprint are carried over to the empty system, so
            // HuellaMostrada still answers for the file that failed to read.
            QuinielaRM = std::make_unique<TQuinielaRM>(Temporada, Jornada, MTApuestas(0));
            QuinielaRM->PonerNumFichero(numero);
            QuinielaRM->PonerHuella(huella);
        }
        // The system's columns, which the view and the scrutiny only read
        // (a writer would take its own copy first: ParaEscribir).
        ApuestasFiltradas = std::const_pointer_cast<MTApuestas>(QuinielaRM->ApuestasCompartidas());
        NumApuestas = QuinielaRM->NumApuestas();
        // Set after a failed read too, so the empty replacement stays in place and the file is not
        // tried again at the next showing.
        SistemaCargado = true;
        entorno_->CursorPantalla(kCursorDefecto);
        // A system of no column (a file GuardaR wrote when the filters left
        // none) reads, and has nothing to show, print, dictate or count.
        GuardadaCargada(*QuinielaRM, leida, ApuestasMostradas() == 0);
    } else {
        // Nothing was read this time. The system is passed on only if its earlier read failed;
        // null stands for a file that did read.
        AvisarLectura(EnVista.Leida() ? nullptr : QuinielaRM.get());
    }
    // Bound only here because the loading above may have replaced the object, even twice. The
    // reference is good only while QuinielaRM keeps this system.
    const TQuinielaRM& q = *QuinielaRM;
    t.ColorFuente(Id("Label42"), kColorPlata);
    t.ColorFuente(Id("Label17"), kColorPlata);
    t.ColorFondo(Id("ShapApst"), kColorCaraBoton);
    if (!escrutinio)
        t.ColorFondo(Id("Shape1"), kColorCaraBoton);
    // The kinds the system was filtered with; flags above the filter kinds
    // (the program never sets them) are no kinds.
    OpcFiltros = std::make_unique<TFiltrOpc>();
    // The options object is new, so no kind from the system shown before survives. Kinds 0 to 11
    // are taken over, though only 1 to 10 have a button and a group box below.
    for (int f = 0; f <= 11; ++f)
        if (q.FiltroAplicado(std::uint8_t(f)))
            OpcFiltros->ActivarFiltro(f);
    t.Visible(Id("GDatReduc"), true);

    t.Visible(Id("PanelSencillas"), false);
    t.Visible(Id("PFlchasRedc"), false);
    t.Visible(Id("PanelReduSel"), true);
    t.Visible(Id("PReducM"), true);
    t.Ancho(idPanelCoste_, 123);
    t.Medidas(idSCoste_, 123, 25);
    t.Visible(idPanelCoste_, true);
    t.Visible(idLApuestas_, false);
    const int reduSel = Id("PanelReduSel"), sp = Id("SPSist");
    if (escrutinio) {
        t.Ancho(op, 370);
        t.Alto(op, 32);
        t.Arriba(op, 386);
        t.Medidas(sOp, 370, 32);
        // Left positions of the six buttons along the 370 wide panel.
        const std::pair<int, int> lugares[6] = {{onLine, 5},   {idBtImpresion_, 83}, {idBtGuardar_, 160},
                                                {premios, 237}, {eliminar, 271},      {salir, 305}};
        for (const auto& [b, x] : lugares)
            t.Izquierda(b, x);
        for (int b : {idBtImpresion_, onLine, premios, idBtGuardar_})
            t.Visible(b, true);
        t.Visible(idBtBorrar_, false);
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(idBtImpresion_, false);
        t.Visible(reduSel, false);
        t.Alto(Id("PReducM"), 300);
        t.Alto(Id("Shape15"), 300);
        t.Visible(Id("GEnActivos"), false);
        Escrutinio().LimpiarAciertos(*this);
        t.Visible(Id("StringPrem"), true);
    } else {
        t.Alto(reduSel, 347);
        t.Alto(sp, 347);
        // The frame lies wholly under the system panel, which is narrower
        // than the frame's own panel (and may stand right of it): no empty
        // strip beside it.
        const brovena::Control& sis = t[Id("PReducM")];
        // Turns the system panel's position into one relative to PanelReduSel, which holds the
        // frame: a system panel at 300 with PanelReduSel at 290 puts the frame at 10.
        t.Izquierda(sp, sis.izquierda - t[reduSel].izquierda);
        t.Ancho(sp, sis.ancho);
        t.Izquierda(idBtImpresion_, 110);
        t.Visible(idLECostAcrt_, false);
        t.Arriba(op, 382);
    }
    t.Visible(salir, true);
    t.Izquierda(op, 6);
    t.Visible(op, true);
    t.Izquierda(Id("PanelApuestas"), 6);
    // The method panels start hidden. PanelMetodoSistema, called below, turns on what this
    // system's method needs, so it must come after this.
    for (const char* c : {"GDistancia", "GReducciones", "GSistemaNulo"})
        t.Visible(Id(c), false);
    Calculo().InhabilitarPanelFiltros(*this);
    Calculo().OcultarPanelReducciones(*this);
    // Repeated after the two calls above, so that the system panel is visible whatever they have
    // hidden.
    t.Visible(Id("PReducM"), true);

    CargarSistemaEnRejilla(q);
    if (escrutinio && !ResultadosMostrados)
        Escrutinio().MostrarResultados(*this);
    PanelMetodoSistema(q);

    // The filter kinds applied.
    Calculo().SincronizarFiltros(*this);
    // The previous system's kinds go grey first, whatever the calculation greys.
    for (const char* g : kGruposFiltro)
        t.ColorFuente(Id(g), DesdeBGR(0xC8C8C8));
    // All ten are switched off before the loop below enables the applied ones; otherwise a kind
    // used only by the previous system would keep its button.
    for (int f = 1; f <= 10; ++f)
        t.Habilitado(Id(CalculoQuin::BotonFiltro(f)), false);
    bool alguno = false;
    for (int f = 1; f <= 10; ++f)
        if (OpcFiltros->FiltroActivo(f)) {
            alguno = true;
            // Two consecutive kinds share a box through integer division: kinds 5 and 6 both give
            // index 2, "GInterrup", and kind 10 gives index 4, "GDibujos".
            t.ColorFuente(Id(kGruposFiltro[(f - 1) / 2]), kColorRojo);
            t.Habilitado(Id(CalculoQuin::BotonFiltro(f)), true);
        }
    if (alguno)
        t.ColorFuente(Id("GFiltros"), kColorRojo);
    if (NumEncuentrosConSigno > 0)
        Escrutinio().ContarAciertos(*this);
}

// The saved system's forecast in grid column 1 and the Pleno al 15, read-only.
void NucleoCubrirQuin::CargarSistemaEnRejilla(const TQuinielaRM& q)
{
    // Reads the same table layout that BtBoletosClick writes: columns 1 to 3 for the matches,
    // columns 0 to 3 for the two Pleno rows. A match row of 0, 1, 1, 0 receives AsignarUno and
    // AsignarEquis and so appears as a double.
    const auto& tabla = q.TablaSignos();
    for (int r = 1; r <= 14; ++r)
        CambiarSigno(1, r, [&](EstadoSigno& s) {
            s.RestaurarC();
            s.SoloLectura();
            if (tabla[r][1])
                s.AsignarUno();
            if (tabla[r][2])
                s.AsignarEquis();
            if (tabla[r][3])
                s.AsignarDos();
            return true;
        });
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const bool elegida = tabla[15 + lado][k] != 0;
            CambiarCasilla(IdPleno(lado, k), [elegida](EstadoCasilla& c) { return elegida ? c.Seleccionar() : c.DeSeleccionar(); });
        }
}

// The panel of the method that produced the saved system.
void NucleoCubrirQuin::PanelMetodoSistema(const TQuinielaRM& q)
{
    TablaControles& t = Controles;
    CalculoCubrirQuin& k = Calculo();
    // Marks the system's number of doubles and triples among the counter boxes, read-only. Earlier
    // marks are removed first. With 3 doubles and 2 triples, boxes 3 and 2 of their rows are
    // selected; a count of 0 or above 14 selects none, which also keeps the index within the
    // boxes.
    auto contadores = [&] {
        DeseleccionarDobles();
        DeseleccionarTriples();
        const int d = q.NumDobles(), tr = q.NumTriples();
        auto fijar = [this](int id) {
            CambiarCasilla(id, [](EstadoCasilla& c) {
                c.SoloLectura();
                return c.Seleccionar();
            });
        };
        if (d >= 1 && d <= 14)
            fijar(idDobles_[std::size_t(d)]);
        if (tr >= 1 && tr <= 14)
            fijar(idTriples_[std::size_t(tr)]);
    };
    // Taken over before the calls into k, which are handed only the editor and no counts of their
    // own.
    DoblesApuesta = q.NumDobles();
    TriplesApuesta = q.NumTriples();
    // The order of the tests decides the panel: a nonzero distance comes first, even if the system
    // also has a reduction, and a system with neither is shown as direct.
    if (q.Distancia() != 0) {
        k.MostrarPanelCubrirFallos(*this);
        k.MostrarResumenApuestas(*this);
    } else if (q.HayReduccion()) {
        k.MostrarReduccionesPosibles(*this);
        // A level without a library reduction was the user's own.
        const CalculoCubrirQuin::NivelesReduccion libreria = k.Niveles(*this);
        // Ordered from 13 down, so index n stands for level 13 - n: index 1 is level 12 and the
        // box CReducc12. The lookup in libreria.ofrecido relies on the same order.
        const bool niveles[3] = {q.Reduccion13() != 0, q.Reduccion12() != 0, q.Reduccion11() != 0};
        for (int n = 0; n < 3; ++n) {
            t.Marcado(Id("CReducc" + std::to_string(13 - n)), niveles[n]);
            if (niveles[n] && !libreria.ofrecido[std::size_t(n)])
                k.LeerReduccionUsuario(*this, 13 - n);
        }
        k.MostrarPanelReducciones(*this);
        t.Habilitado(Id("BtCocer"), false);
        for (int i = 11; i <= 14; ++i)
            t.Visible(idTriples_[std::size_t(i)], true);
        t.Arriba(Id("Panel3"), 249);
        t.Visible(Id("PanelCombinaciones"), true);
        contadores();
        k.ActivarProbabilidades(*this);
        k.MostrarResumenApuestas(*this);
        t.Visible(Id("GDatReduc"), true);
    } else {
        t.Visible(Id("PanelCombinaciones"), true);
        contadores();
        t.Visible(idGSistemaNulo_, true);
        const int direct = Id("LDirect");
        t.Titulo(direct, "S I S T E M A    D I R E C T O");
        t.Izquierda(direct, 49);
        t.Visible(direct, true);
        k.MostrarResumenApuestas(*this);
    }
}

// ------------------------------------------------------------ the page view

void NucleoCubrirQuin::MostrarBoletos()
{
    // The page count is needed here because the arrows' state is derived from it.
    // MostrarPaginaApuestas works it out again, brings the page number into range and refreshes
    // the arrows.
    NumPaginas = PaginasApuestas(ApuestasMostradas());
    AplicarCambios(CambiosVistaBoletos(Modo, brovena::EstadoFlechasPaginas(PaginaApuestas, NumPaginas)));
    MostrarPaginaApuestas();
    Controles.Foco(idGQuiniela_);
}

// Draws the current page of up to eight columns, with its cost, page figures and arrows. Both the
// tickets view and the saved systems come through here, and it accepts a page number out of range,
// so callers may step the page without testing the ends.
void NucleoCubrirQuin::MostrarPaginaApuestas()
{
    TablaControles& t = Controles;
    const MTApuestas* set = ConjuntoMostrado();
    const std::int32_t n = ApuestasMostradas();
    NumPaginas = PaginasApuestas(n);
    // Brings a page of 0, or one past the last, back to the nearest valid page. Without columns
    // the upper bound is raised to 1, because std::clamp needs bounds in order; the view then
    // stands at page 1.
    PaginaApuestas = std::clamp(PaginaApuestas, 1, std::max(1, NumPaginas));
    TQuinielaRM::TablaSignosRM sinTabla{};
    const auto& tabla = QuinielaRM ? QuinielaRM->TablaSignos() : sinTabla;
    const float precio = QuinielaRM ? QuinielaRM->CosteApuesta() : 0.0f;
    // The marks of the columns are those of the page.
    for (int m = 1; m <= 14; ++m)
        std::fill(EstadoCasillas[std::size_t(m)].begin() + 1, EstadoCasillas[std::size_t(m)].begin() + 25, std::uint8_t(0));
    // MostrarPagina writes its marks straight into EstadoCasillas through the cast below. Equal
    // size is all this assertion can check, so a change to either type must also keep the element
    // order. The fill above clears entries 1 to 24 of each match, three signs for eight columns,
    // and leaves entry 0 alone.
    static_assert(sizeof(EstadoCasillas) == sizeof(MarcasBoleto), "the grid's marks are a ticket's marks");
    static const MTApuestas ninguno; // a page of no set, read in place
    const VistaPagina v = MostrarPagina(set ? *set : ninguno, n, PaginaApuestas, precio, tabla,
                                        reinterpret_cast<MarcasBoleto*>(EstadoCasillas.data()));
    for (int c = 1; c <= 8; ++c)
        for (int m = 1; m <= 14; ++m) {
            t.Cursor(IdSigno(c, m), kCursorDefecto);
            // The codes 'a', 'b' and 'c' stand for 1, X and 2. Any other character leaves the cell
            // without a sign, so what the previous page showed there does not remain.
            const char s = v.signos[std::size_t(c)][std::size_t(m)];
            CambiarSigno(c, m, [s](EstadoSigno& e) {
                e.AnularSMP();
                e.RestaurarC();
                e.SoloLectura();
                if (s == 'a')
                    e.AsignarUno();
                else if (s == 'b')
                    e.AsignarEquis();
                else if (s == 'c')
                    e.AsignarDos();
                return true;
            });
        }
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const bool elegida = (lado == 0 ? v.plenoLocal : v.plenoVisitante)[std::size_t(k)];
            const int id = IdPleno(lado, k);
            CambiarCasilla(id, [elegida](EstadoCasilla& c) {
                c.DesAtenuar();
                elegida ? c.Seleccionar() : c.DeSeleccionar();
                c.SoloLectura();
                return true;
            });
            t.Cursor(id, kCursorDefecto);
        }
    t.Cursor(Id("SResult"), kCursorDefecto);
    t.ColorFuente(Id("Label42"), kColorRojo);
    t.ColorFuente(Id("Label17"), kColorRojo);
    t.Visible(idLApuestas_, true);
    t.Visible(idLECostAcrt_, true);
    t.ColorFondo(Id("ShapApst"), kColorBlanco);
    t.ColorFondo(Id("Shape1"), kColorBlanco);
    t.Titulo(idLApuestas_, v.textoApuestas);
    t.Izquierda(idLApuestas_, v.izquierdaApuestas);
    t.Titulo(idLECostAcrt_, v.textoCoste);
    t.Izquierda(idLECostAcrt_, v.izquierdaCoste);
    CajaCoste();
    CosteMostrado = true;
    const int numero = Id("StriNumApts");
    t.Texto(numero, 0, 0, v.filaPagina);
    t.Texto(numero, 1, 0, v.filaPaginas);
    t.Visible(numero, true);
    t.Visible(Id("PFlchasRedc"), true);
    EstadoFlechasPaginas();
    t.Visible(Id("PanelOpciones"), true);
    // In scrutiny the hits belong to the columns on show, so they are counted again at each page
    // change.
    if (Modo == ModoEscrutinio) {
        AjustarPanelCoste();
        Escrutinio().ContarAciertos(*this);
        t.Foco(idGQuiniela_);
    }
}

void NucleoCubrirQuin::EstadoFlechasPaginas()
{
    AplicarCambios(CambiosFlechas(brovena::EstadoFlechasPaginas(PaginaApuestas, NumPaginas)));
    // The environment gets its turn to process messages here, in the middle of
    // MostrarPaginaApuestas. By then the page number, the page count and the grid already agree,
    // and that order should be kept.
    entorno_->ProcesarMensajes();
}

// Button 1 goes to the first page, 2 back one, 3 forward one, and other values to the last. The
// number may leave the range here, for example 0 when stepping back from page 1;
// MostrarPaginaApuestas corrects it before use.
void NucleoCubrirQuin::PaginaClick(int boton)
{
    switch (boton) {
    case 1: PaginaApuestas = 1; break;
    case 2: --PaginaApuestas; break;
    case 3: ++PaginaApuestas; break;
    default: PaginaApuestas = NumPaginas; break;
    }
    Controles.Visible(Id("BtPlay"), true);
    Controles.Visible(Id("BtPlayN"), false);
    MostrarPaginaApuestas();
}

// ------------------------------------------------------------ dictation

void NucleoCubrirQuin::PlayClick()
{
    // Built at the first play and then kept, with the sink available at that moment. The silent
    // sink is static so that it outlives the dictation given a reference to it.
    if (!dictado_) {
        static Silencio silencio;
        SumideroSonido* sonido = entorno_->Sonido();
        dictado_ = std::make_unique<TDictado>(sonido ? *sonido : silencio);
    }
    // A second press during a dictation is ignored. It would otherwise also overwrite
    // guardarAntesDictado_ with the button state that the dictation has set.
    if (dictado_->Activo())
        return;
    SumideroSonido* sonido = entorno_->Sonido();
    // Only a sink that exists and cannot sound is refused. With no sink at all the dictation goes
    // ahead through Silencio.
    if (sonido && !sonido->PuedeSonar()) {
        // Nothing would be heard: the player is told, and the view stays as
        // it is, every button usable, instead of waiting through a silent
        // dictation.
        MostrarError(kSinSonido);
        return;
    }
    Dictado = 1;
    // Remembered before CambiosDictado is applied, so that BtPlayNClick can put the save button
    // back as it was.
    guardarAntesDictado_ = C("BtGuardar").habilitado;
    const CaptionsEditor captions{C("BtEliminar").titulo, C("BtOnLine").titulo, C("BtBorrar").titulo};
    AplicarCambios(CambiosDictado(true, captions, brovena::EstadoFlechasPaginas(PaginaApuestas, NumPaginas)));
    // Stop takes the place of play, whichever view moved play.
    const int play = Id("BtPlay"), parar = Id("BtPlayN");
    Controles.Izquierda(parar, Controles[play].izquierda);
    Controles.Arriba(parar, Controles[play].arriba);
    entorno_->ProcesarMensajes();
    // Started last, once the buttons are in their dictation state, and from the page on show
    // rather than the first.
    dictado_->Iniciar(ConjuntoMostrado(), ApuestasMostradas(), PaginaApuestas);
}

void NucleoCubrirQuin::BtPlayNClick()
{
    // The dictation is stopped before the buttons are restored. Pressing stop when none was ever
    // built is allowed and merely restores them.
    Dictado = 0;
    if (dictado_)
        dictado_->Detener();
    const CaptionsEditor captions{C("BtEliminar").titulo, C("BtOnLine").titulo, C("BtBorrar").titulo};
    AplicarCambios(CambiosDictado(false, captions, brovena::EstadoFlechasPaginas(PaginaApuestas, NumPaginas)));
    // The general restoring knows nothing of the earlier state of BtGuardar, so a button that was
    // disabled before the dictation is disabled again here.
    if (!guardarAntesDictado_)
        Controles.Habilitado(idBtGuardar_, false);
    // Back to the neutral value, so a further stop without a play in between does not disable the
    // save button.
    guardarAntesDictado_ = true;
}

// ------------------------------------------------------------ the buttons

bool NucleoCubrirQuin::PulsarGuardadas(std::string_view control, BotonRaton boton)
{
    // The return value tells the caller whether the press was dealt with here; right clicks are
    // left to it.
    if (boton == BotonRaton::Derecho)
        return false;
    // Both save buttons share one handler, which receives the name to tell them apart.
    if (control == "BtGuardar" || control == "BGuardaR")
        BtGuardarClick(control);
    else if (control == "BtBorrar")
        BtBorrarClick();
    else if (control == "BtBoletos")
        BtBoletosClick();
    else if (control == "BotPrimera")
        BotPrimeraClick();
    else if (control == "BotAnterior")
        BotAnteriorClick();
    else if (control == "BotSiguiente")
        BotSiguienteClick();
    else if (control == "BotUltima")
        BotUltimaClick();
    else if (control == "TBRPrimera")
        PaginaClick(1);
    else if (control == "TBUnaRMenos")
        PaginaClick(2);
    else if (control == "TBUnaRMas")
        PaginaClick(3);
    else if (control == "TBRUltima")
        PaginaClick(4);
    else if (control == "BtPlay")
        PlayClick();
    else if (control == "BtPlayN")
        BtPlayNClick();
    else if (control == "BtImpresion" && C("BtImpresion").titulo != "Impresion") {
        // "Boletos" or "Aciertos": the tickets page view of the system.
        Controles.Visible(Id("StringPrem"), false);
        MostrarBoletos();
    } else {
        // Reached by controls not named above, and by BtImpresion while its title is "Impresion",
        // when the press means printing and is not handled here.
        return false;
    }
    return true;
}

} // namespace brovena
