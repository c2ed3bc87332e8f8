// The Quinigol editor's frame: constructors, the opening of each mode, the
// common reset of every method view, the click and key dispatch, leaving.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/common/FuentesPorcentajes.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"

#include <chrono>

namespace brovena {

// A null entorno is replaced by the shared EntornoNulo, so the other methods use entorno_ without
// testing it.
NucleoCubrirQuiniG::NucleoCubrirQuiniG(EntornoEditor* entorno)
    : Aleatorio(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())),
      entorno_(entorno ? entorno : &EntornoNulo())
{
    // The qualified name is needed: inside the class, plain DirAplicacion is the member being
    // assigned.
    DirAplicacion = brovena::DirAplicacion();
    Disenar();
    Controles.TomarCambios();
}

NucleoCubrirQuiniG::~NucleoCubrirQuiniG() = default;

// Call this or CrearVer before FormShow, which chooses what to build and show by Modo. The three
// tables are kept as pointers, not copied, so they must outlive their use here.
void NucleoCubrirQuiniG::CrearCubrir(std::uint16_t temporada, std::uint8_t jornada, TablaGolesQG* pronosticoQuiniGol,
                                     TablaResultadosPartidos* tablaResultados, TablaConfianza* confianzaPronostico,
                                     std::int16_t left, std::int16_t top)
{
    // The filter captures this and reads Libre at each call, so it follows later changes of Libre.
    // It must be removed before the editor is destroyed; BtSalirClick does so on leaving.
    entorno_->PonerFiltroClics([this] { return Libre != 0; });
    Temporada = temporada;
    PronosticoQuiniGol = pronosticoQuiniGol;
    TablaResultados = tablaResultados;
    ConfianzaPronostico = confianzaPronostico;
    Jornada = jornada;
    Modo = ModoCubrir;
    Libre = 1;
    // The subtraction is done in int and then narrowed: a left of 500 gives 275.
    PosLeft = std::int16_t(left - 225);
    PosTop = top;
}

// Opens the editor on saved bets. modo should be ModoVer or ModoEscrutinio: with a value FormShow
// does not know, no view is opened and Libre stays 0 from here.
void NucleoCubrirQuiniG::CrearVer(std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo,
                                  std::int16_t left, std::int16_t top)
{
    entorno_->PonerFiltroClics([this] { return Libre != 0; });
    Temporada = temporada;
    Jornada = jornada;
    Modo = modo;
    // Busy until the first saved bet is shown, which removes the click filter.
    Libre = 0;
    PosLeft = std::int16_t(left - 228);
    PosTop = top;
}

// ------------------------------------------------------------ opening

void NucleoCubrirQuiniG::FormShow()
{
    TablaControles& t = Controles;
    Abriendo = true;
    // Clears Abriendo on every way out of FormShow, an exception included, so the flag cannot stay
    // set after a failed opening.
    struct Abierta {
        bool& a;
        ~Abierta() { a = false; }
    } abierta{Abriendo};
    Marcas = std::make_unique<MarcasBoletoQG>();
    if (Modo == ModoCubrir) {
        NumUsuarios = 0;
        PronosticoUsuarios = std::make_unique<Tabla13x4>();
        LeerPronosticosUsuarios();
        Documento = std::make_unique<DocumentoPronosticoQG>();
        VaciarPronosticos();
    }
    t.Titulo(idGQuiniGol_, C("GQuiniGol").titulo + DosDigitos(Jornada) + "  ");
    MostrarEncuentros();

    const int lMenu = Id("LMenu");
    // The laid-out form serves all three modes; each case retitles and moves shared controls, then
    // starts its first view. The captions and counters are set before that call.
    switch (Modo) {
    case ModoCubrir:
        t.Titulo(lMenu, "C U B R I R     Q U I N I G O L");
        t.Izquierda(lMenu, 314);
        CargarImagenControl(*entorno_, t, idBtEliminar_, "Img/IcGenerar.bmp");
        t.Titulo(idBtEliminar_, ".TXT");
        t.Sugerencia(idBtEliminar_, "Generar Archivo .txt");
        t.MostrarSugerencia(idBtEliminar_, true);
        // The button named for deleting exports a text file in cover mode, so its picture,
        // caption, hint and task are changed together.
        TareaBtEliminar = TareaEliminar::Exportar;
        LSencillaClick();
        if (SinRespuestaServicio) {
            t.Titulo(Id("LSinServicio"), TextoSinRespuestaServicio(false));
            t.Visible(Id("LSinServicio"), true);
        }
        break;
    case ModoVer:
        t.Titulo(lMenu, "V E R      Q U I N I G O L");
        t.Izquierda(lMenu, 336);
        t.Arriba(Id("LNQui"), 40);
        t.Izquierda(Id("BarrArrow"), 394);
        MostrarPrimeraApuesta();
        break;
    case ModoEscrutinio:
        t.Titulo(lMenu, "E S C R U T I N I O    Q U I N I G O L");
        t.Izquierda(lMenu, 280);
        // ResultadosGuardados also decides the modal result in BtSalirClick, so it has to start at
        // 0: leaving with nothing saved must not report a save.
        NumResultados = HayAciertos = ResultadosGuardados = EnEntradaResultado = ResultadosMostrados = 0;
        t.Arriba(Id("LNQui"), 30);
        t.Lugar(Id("BarrArrow"), 374, 57);
        for (int n = 1; n <= 12; ++n)
            t.Visible(Id("EResult" + std::to_string(n)), true);
        t.Titulo(Id("Label35"), "ACIERTOS :");
        // The winnings button is a picture, as the Quiniela editor's.
        CargarImagenControl(*entorno_, t, Id("BtPremios"), "Img/IcPremios.bmp");
        IniciarEscrutinio();
        break;
    default:
        break;
    }
}

void NucleoCubrirQuiniG::FormActivate()
{
    TablaControles& t = Controles;
    // What could not be read of the saved bets, once the window is on show.
    if (!AvisoPendiente.empty()) {
        // The member is emptied before the message is shown. If closing the message activates the
        // window again, this method finds nothing pending and does not show it twice. The clear is
        // needed because a moved-from string has no guaranteed content.
        const std::string texto = std::move(AvisoPendiente);
        AvisoPendiente.clear();
        MostrarError(texto);
    }
    // Only cover mode marks goals by hand, so view and scrutiny do not get the brush cursor.
    if (Modo == ModoCubrir) {
        for (const char* n : {"Shapee1", "Shape15", "Shape16", "Shape17", "Shape18", "Shape19"})
            t.Cursor(Id(n), kNumCursorPincel);
        for (int k = 1; k <= 30; ++k)
            t.Cursor(Id("L" + std::to_string(k)), kNumCursorPincel);
    }
    t.Cursor(idGQuiniGol_, kCursorDefecto);
}

// ------------------------------------------------------------ the common reset

void NucleoCubrirQuiniG::PrepararApuesta()
{
    // Brings data and controls back to a known state before a method view or a saved bet fills
    // them. The steps go from data to layout to counters, and later views rely on both the visible
    // and the enabled state set here, since Pulsar obeys them.
    TablaControles& t = Controles;
    // 1. What the previous view held, the bet list with it: in cover mode a
    // method view starts from no list; in view and scrutiny the saved reduced
    // bet goes first, so no list outlives the bet it came with.
    QuiniGol.reset();
    QuiniGolS.reset();
    QuiniGolM.reset();
    MarcasColumna1.reset();
    AvisoSencilla = {};
    // Cover mode leaves QuiniGolR as it is; there it goes in LiberarTodo.
    if (Modo != ModoCubrir)
        QuiniGolR.reset();
    Apuestas.reset();
    // Changes together with Apuestas: with no list there is no origin either.
    Origen = OrigenLista::Ninguno;
    if (Modo == ModoCubrir) {
        NumApuestasReducidas = 0;
        NivelMarcado = 0;
    } else {
        // Nothing of the bet shown before stays on the page while the next
        // one is read (a long list shows its progress meanwhile).
        VaciarCifras();
    }
    // 2.
    if (Modo != ModoEscrutinio) {
        // Scrutiny skips this block because it uses the same box for its hits: FormShow titles it
        // "ACIERTOS :" and gives BtPremios its picture, and this block would shrink the box and
        // hide the button.
        AnchoAciertos(126);
        for (const char* n : {"PanelCoste", "SCostes"})
            t.Alto(Id(n), 25);
        t.Titulo(idLECostAcrt_, " ");
        t.Izquierda(idLECostAcrt_, 109);
        t.Izquierda(Id("Shape1"), 60);
        t.Visible(Id("BtPremios"), false);
    }
    // 3, 4.
    if (Modo == ModoCubrir) {
        // Emptying the boxes and forecasts is what makes the disabled Guardar and Impresion below
        // correct; whatever fills the bet later has to enable them again.
        LimpiarCasillas();
        VaciarPronosticos();
        // (A bet saved earlier keeps the window's OK result.)
        t.Izquierda(Id("PanelOpciones"), 369);
        t.Ancho(Id("PanelOpciones"), 309);
        t.Ancho(Id("SOpciones"), 309);
        t.Visible(idBtBorrar_, true);
        t.Visible(idBtGuardar_, true);
        t.Izquierda(idBtGuardar_, 76);
        t.Habilitado(idBtGuardar_, false);
        t.Visible(idBtImpresion_, true);
        t.Izquierda(idBtImpresion_, 156);
        // The new bet is empty: nothing to print until its marks make one (a
        // bet saved before this view is no longer on the grid).
        t.Habilitado(idBtImpresion_, false);
        const int salir = Id("BtSalir");
        t.Visible(salir, true);
        t.Izquierda(salir, 244);
        t.Habilitado(Id("BAleat1"), true);
    } else {
        // The tools for making a bet are hidden in view and scrutiny. Hiding is enough to stop
        // them, as Pulsar ignores a control that is not visible.
        t.Visible(Id("GMetodos"), false);
        // The count-and-cost group is the reduced bet's with a level alone.
        t.Visible(Id("GDatAptCost"), false);
        for (int c = 1; c <= 6; ++c)
            t.Visible(Id("BAleat" + std::to_string(c)), false);
        t.Visible(Id("BtPUsers"), false);
        // The names are put together from prefix and match, BPrD1 to SPrT6, so renaming one of
        // these controls in the layout breaks this loop without a compile error.
        for (int m = 1; m <= 6; ++m)
            for (const char* n : {"BPrD", "SPrD", "BPrT", "SPrT"})
                t.Visible(Id(n + std::to_string(m)), false);
        if (Modo == ModoVer) {
            t.Izquierda(Id("BarrArrow"), 388);
            const int op = Id("PanelOpciones");
            t.Izquierda(op, 392);
            t.Ancho(op, 285);
            t.Arriba(op, 436);
            t.Ancho(Id("SOpciones"), 285);
            t.Izquierda(idBtEliminar_, 10);
            t.Visible(idBtEliminar_, true);
            t.Habilitado(idBtImpresion_, true);
            t.Visible(idBtImpresion_, true);
            t.Izquierda(idBtImpresion_, 108);
            const int salir = Id("BtSalir");
            t.Izquierda(salir, 215);
            t.Visible(salir, true);
            t.Foco(salir);
        } else if (Modo == ModoEscrutinio) {
            t.Arriba(idGQuiniGol_, 48);
            const int prem = Id("StringPrem");
            OcultarCategorias();
            // Reads TipoQuiniela, so it has to be set before this method is called. The rows are
            // labelled 6 - k, that is 6, 5, 4, 3 and 2, each starting at "0"; for other types the
            // categories stay hidden.
            if (TipoQuiniela == 1 || TipoQuiniela == 2)
                for (int k = 0; k < 5; ++k) {
                    t.Texto(prem, 0, k, std::to_string(6 - k));
                    t.Texto(prem, 1, k, "0");
                }
        }
    }
    // 5.
    t.Habilitado(Id("Label42"), true);
    t.Habilitado(Id("Label35"), true);
    t.Visible(idLApuestas_, true);
    t.Visible(idLECostAcrt_, true);
    // Entry 0 is left alone, since matches are numbered from 1.
    for (int m = 1; m <= 6; ++m) {
        ResultadosElegidos[std::size_t(m)] = {};
        ResultadosGenerados[std::size_t(m)] = {};
    }
    NumApuestas = 0;
    NumApuestasLista = 0;
}

NucleoCubrirQuiniG::CeldaPagina NucleoCubrirQuiniG::DibujoCeldaPagina(int fila)
{
    // Row 1 keeps the grid's own brush (white as laid out).
    return fila == 0 ? CeldaPagina{kColorBlanco, kColorMarino} : CeldaPagina{kColorBlanco, kColorRojo};
}

// ------------------------------------------------------------ dispatch

void NucleoCubrirQuiniG::Pulsar(std::string_view control)
{
    // One gate for every click: an unknown name (a negative index), a hidden or disabled control,
    // or one held back during a reading does nothing. The handlers below are reached only past it,
    // so a button's state also protects its action.
    const int i = Id(control);
    if (i < 0 || !Controles[i].visible || !Controles[i].habilitado || RetenidoPorLectura(control))
        return;
    // Reads the decimal number from position desde to the end of the name: "BAleat6" from 6 gives
    // 6, "LR12" from 2 gives 12. It does not check for digits, so the caller must know that only
    // digits follow.
    auto numero = [&](std::size_t desde) {
        int n = 0;
        for (std::size_t k = desde; k < control.size(); ++k)
            n = 10 * n + (control[k] - '0');
        return n;
    };
    // Grid cells are told apart by class, before any name is compared, and return at once so that
    // a cell's name cannot match a button's prefix further down.
    const ClaseControl clase = Controles[i].clase;
    if (clase == ClaseControl::CeldaNumerica) {
        // The name carries the position: "R0720" calls R0720Click(7, 2, 0), the first two digits
        // making one number.
        if (control.size() == 5 && control[0] == 'R')
            R0720Click(10 * (control[1] - '0') + (control[2] - '0'), control[3] - '0', control[4] - '0');
        return;
    }
    if (clase == ClaseControl::CeldaResultado) {
        // "CRA1" gives (0, 1) and "CRF3" gives (5, 3): the letter counts from 'A', the digit is
        // taken as it is.
        CRA1Click(control[2] - 'A', control[3] - '0');
        return;
    }
    // The first match wins, so a new name must not begin with a prefix tested earlier, such as
    // "BtAl" or "BPrD". A "CReduc" box calls Pulsar again with its button's name, so it does
    // nothing while that button is hidden or disabled. The "LR" test also asks for a digit and a
    // short name, which lets numero(2) read it. A name that matches nothing is ignored.
    if (control == "BtSalir")
        BtSalirClick();
    else if (control == "LSencilla")
        LSencillaClick();
    else if (control == "RSencilla")
        RSencillaClick();
    else if (control == "LMultiple")
        LMultipleClick();
    else if (control == "RMultiple")
        RMultipleClick();
    else if (control == "BtPUsers")
        BtPUsersClick();
    else if (control.substr(0, 4) == "BPrD")
        BPrD1Click(numero(4));
    else if (control.substr(0, 4) == "BPrT")
        BPrT1Click(numero(4));
    else if (control.substr(0, 6) == "BAleat")
        BAleat1Click(numero(6));
    else if (control == "BtGenerar")
        BtGenerarClick();
    else if (control.substr(0, 4) == "BtAl")
        BtAl5Click(numero(4));
    else if (control.substr(0, 6) == "CReduc")
        Pulsar("BtAl" + std::string(control.substr(6))); // the tick box under a level takes its button's click
    else if (control == "BtGRedcAl")
        BtGRedcAlClick();
    else if (control == "BtBorrar")
        BtBorrarClick();
    else if (control == "BtGuardar")
        BtGuardarClick();
    else if (control == "BtImpresion")
        BtImpresionClick();
    else if (control == "BtEliminar")
        BtEliminarClick();
    else if (control == "TBRPrimera")
        TBRPrimeraClick();
    else if (control == "TBUnaRMenos")
        TBUnaRMenosClick();
    else if (control == "TBUnaRMas")
        TBUnaRMasClick();
    else if (control == "TBRUltima")
        TBRUltimaClick();
    else if (control.substr(0, 9) == "Encuentro")
        EncuentroClick(numero(9));
    else if (control == "BotPrimera")
        BotPrimeraClick();
    else if (control == "BotAnterior")
        BotAnteriorClick();
    else if (control == "BotSiguiente")
        BotSiguienteClick();
    else if (control == "BotUltima")
        BotUltimaClick();
    else if (control == "BtOnLine")
        BtOnLineClick();
    else if (control == "BtPremios")
        BtPremiosClick();
    else if (control.size() >= 3 && control.size() <= 4 && control.substr(0, 2) == "LR" && control[2] >= '0' &&
             control[2] <= '9')
        LR1MouseUp(numero(2));
}

// ------------------------------------------------------------ leaving

void NucleoCubrirQuiniG::LiberarTodo()
{
    // Calling this twice does no harm, as reset on an empty pointer does nothing. Marcas and
    // Documento are not made again until FormShow, so methods that need them must not run in
    // between.
    QuiniGol.reset();
    QuiniGolS.reset();
    QuiniGolM.reset();
    QuiniGolR.reset();
    Apuestas.reset();
    Marcas.reset();
    MarcasColumna1.reset();
    PronosticoUsuarios.reset();
    Documento.reset();
    Origen = OrigenLista::Ninguno;
}

void NucleoCubrirQuiniG::BtSalirClick()
{
    if (RetenidoPorLectura("BtSalir"))
        return; // a close from the window manager too
    // From here on each return needs its own Desocupar: the unanswered question has one and the
    // normal end another. A new early return without it would leave the editor busy.
    Ocupar(*entorno_, Libre);
    if (Modo == ModoEscrutinio) {
        // Half a result is none; the results typed stay as they are until
        // the editor is left.
        auto salida = Resultados;
        bool cambiados = false;
        for (int m = 1; m <= 6; ++m) {
            // A reference into the copy, so Resultados is not touched yet. A result typed as '2'
            // and 'n' becomes 'n', 'n' before the comparison, so a half-typed match that had no
            // official result does not count as a change.
            auto& r = salida[std::size_t(m)];
            if (r[0] == 'n' || r[1] == 'n')
                r[0] = r[1] = 'n';
            cambiados = cambiados || r != ResultadosOficiales[std::size_t(m)];
        }
        if (cambiados) {
            const Respuesta respuesta = Contestar("Los Resultados han variado, quiere Guardarlos?");
            if (respuesta == Respuesta::Cerrada) {
                // The question closed unanswered: the player stays in scrutiny.
                Desocupar(*entorno_, Libre);
                // Nothing has been freed and only the copy was tidied, so scrutiny goes on with
                // the half-typed results still in place.
                return;
            }
            if (respuesta == Respuesta::Si) {
                // Seven pairs, with match m at 2m and 2m + 1: match 1 at 2 and 3, match 6 at 12
                // and 13. Pair 0 belongs to no match and is filled with 'n'. There is no closing
                // zero, so this is not a C string.
                char pares[14];
                for (int m = 0; m <= 6; ++m) {
                    pares[2 * m] = m == 0 ? 'n' : salida[std::size_t(m)][0];
                    pares[2 * m + 1] = m == 0 ? 'n' : salida[std::size_t(m)][1];
                }
                TBDQuiniGol base(Temporada, Jornada);
                // A failed save is reported but does not keep the editor open; it leaves with 2 as
                // its result below.
                ResultadosGuardados = base.SetResultados(pares) ? 1 : 0;
                if (!ResultadosGuardados)
                    MostrarError("No se han podido guardar los resultados..");
            } else {
                // Answering no cancels the mark of an earlier save. When nothing has changed the
                // question is skipped and ResultadosGuardados keeps its value.
                ResultadosGuardados = 0;
            }
        }
        Resultados = salida;
    }
    // Comes after the question and the save, because the return above needs the editor's data
    // whole. The click filter goes next, while the object its lambda points to still exists.
    LiberarTodo();
    entorno_->QuitarFiltroClics();
    Desocupar(*entorno_, Libre);
    // The caller gets 1 or 2: covering gives 1 only if a bet was saved, viewing gives 1 in every
    // case, and scrutiny gives 1 only if the results were saved.
    if (Modo == ModoCubrir)
        ResultadoModal = Guardada ? 1 : 2;
    else if (Modo == ModoVer)
        ResultadoModal = 1;
    else
        ResultadoModal = ResultadosGuardados ? 1 : 2;
    // Set last, so whoever sees Cerrado finds ResultadoModal already decided.
    Cerrado = true;
}

} // namespace brovena
