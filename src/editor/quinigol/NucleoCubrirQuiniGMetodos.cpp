// The simple and the multiple methods: choosing them, their views in each
// mode, counting a simple bet, keeping a multiple's number of bets, cost and
// groups up to date, and developing a multiple.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/quinigol/GuardableQG.h"
#include "platform/Formatos.h"
#include "platform/Notificador.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigols.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <cmath>

namespace brovena {

namespace {

// 2^D x 3^T x 4^Q.
double Desarrollo(const TQuiniGolM& m)
{
    // Teams with a single goal add a factor of 1 and need no term: three doubles, two triples and
    // one quadruple give 8 * 9 * 4 = 288.
    return std::pow(2.0, m.NumDobles()) * std::pow(3.0, m.NumTriples()) * std::pow(4.0, m.NumCuadruples());
}
} // namespace

// ------------------------------------------------------------ the method choice

void NucleoCubrirQuiniG::LSencillaClick()
{
    // Checking the radio button runs its click, unless it was checked already.
    if (C("RSencilla").marcado && TipoQuiniela == 1)
        return;
    // Both marks are set here because the handler is called directly. The test above asks for
    // TipoQuiniela too: in the list view the radio button may be marked while the type is 3.
    Controles.Marcado(Id("RSencilla"), true);
    Controles.Marcado(Id("RMultiple"), false);
    RSencillaClick();
}

void NucleoCubrirQuiniG::RSencillaClick()
{
    // Makes the chosen label red, larger and two units higher than the silver one, and then
    // MostrarSencilla builds the view.
    TablaControles& t = Controles;
    const int s = Id("LSencilla"), m = Id("LMultiple");
    t.Marcado(Id("RSencilla"), true);
    t.Marcado(Id("RMultiple"), false);
    t.ColorFuente(s, kColorRojo);
    t.TamanoFuente(s, 10);
    t.Arriba(s, 10);
    t.ColorFuente(m, kColorPlata);
    t.TamanoFuente(m, 8);
    t.Arriba(m, 12);
    MostrarSencilla();
}

void NucleoCubrirQuiniG::LMultipleClick()
{
    // Same double test as in LSencillaClick: the radio button alone does not prove that the
    // multiple is on show.
    if (C("RMultiple").marcado && TipoQuiniela == 2)
        return;
    Controles.Marcado(Id("RMultiple"), true);
    Controles.Marcado(Id("RSencilla"), false);
    RMultipleClick();
}

void NucleoCubrirQuiniG::RMultipleClick()
{
    // Mirror of RSencillaClick; a change in the look of the labels has to be made in both.
    TablaControles& t = Controles;
    const int s = Id("LSencilla"), m = Id("LMultiple");
    t.Marcado(Id("RMultiple"), true);
    t.Marcado(Id("RSencilla"), false);
    t.ColorFuente(s, kColorPlata);
    t.TamanoFuente(s, 8);
    t.Arriba(s, 12);
    t.ColorFuente(m, kColorRojo);
    t.TamanoFuente(m, 10);
    t.Arriba(m, 10);
    MostrarMultiple();
}

// ------------------------------------------------------------ simple bets

void NucleoCubrirQuiniG::MostrarSencilla()
{
    // Sets the layout common to all modes first. Then cover prepares a new bet under the next file
    // number, while the other modes load a saved one, paint it and adjust the panels to their
    // buttons.
    TablaControles& t = Controles;
    TipoQuiniela = 1;
    PrepararApuesta();
    NotaMultipleNoJugable(*this, false);
    t.Visible(Id("PanelReduSel"), false);
    t.Visible(Id("PResult"), false);
    t.Ancho(idGQuiniGol_, 778);
    t.Izquierda(idGQuiniGol_, 62);
    t.Izquierda(Id("PComb"), 668);
    t.Izquierda(Id("PanelApuestas"), 62);
    t.Izquierda(Id("PanelOpciones"), 418);
    // A new object replaces the simple bet held before, which is released here; nothing of it
    // carries over to the bet about to be shown.
    QuiniGolS = std::make_unique<TQuiniGolS>(Temporada, Jornada);
    DesactivarCombinaciones();
    ColumnasRejilla(true);
    t.Visible(Id("Sp100"), false);
    ApuestasSencilla = 0;
    if (Modo == ModoCubrir) {
        // The new bet takes the number after the saved ones: with 7 simple bets saved it will be
        // 8.
        QuiniGolS->PonerNumFichero(std::uint16_t(NumGuardadasTipo[0][0] + 1));
        t.Izquierda(Id("PanelCoste"), 237);
        // Every column offers its random fill (the multiple hid columns 2 to 6).
        for (int c = 1; c <= 6; ++c) {
            t.Visible(Id("BAleat" + std::to_string(c)), true);
            t.Habilitado(Id("BAleat" + std::to_string(c)), true);
        }
    } else {
        LimpiarCasillas();
        // The direct list's group as a multiple leaves it, whichever bet stood before.
        DesactivarDirecto();
        t.Titulo(idGQuiniGol_, "  S E N C I L L A   ( " + std::to_string(NumGuardadasTipo[0][1]) + " / " +
                                   std::to_string(NumGuardadasTipo[0][0]) + " )  ");
        // The position in the saved bets is turned into a file number before loading; the number
        // set in the object is the one CargarQuiniGolS works with.
        const int nn = FicheroGuardado(Contador(), 1);
        QuiniGolS->PonerNumFichero(std::uint16_t(nn));
        // QuiniGolS is used again straight after a failed load, so VaciarNoLeida has to leave an
        // object in it.
        if (!QuiniGolS->CargarQuiniGolS())
            VaciarNoLeida(QuiniGolS, 'S', nn);
        MostrarApuesta();
        MostrarNumero("LApuestas", QuiniGolS->GetApuestas(), 128);
        if (Modo == ModoVer) {
            t.Izquierda(Id("PanelCoste"), 237);
            CargarImagenControl(*entorno_, t, idBtImpresion_, "Img/IcImpresora.bmp");
            t.Titulo(idBtImpresion_, "Impresion");
            TareaBtImpresion = TareaImpresion::Impresion;
            t.Izquierda(Id("PanelOpciones"), 443);
            MostrarCoste("LECostAcrt", QuiniGolS->GetApuestas(), 110, 112);
        } else if (Modo == ModoEscrutinio) {
            const int op = Id("PanelOpciones"), sop = Id("SOpciones"), coste = Id("PanelCoste");
            t.Arriba(Id("PanelApuestas"), 413);
            t.Lugar(coste, 219, 413);
            for (int i : {op, sop})
                t.Medidas(i, 228, 32);
            t.Arriba(op, 441);
            const int online = Id("BtOnLine"), premios = Id("BtPremios"), salir = Id("BtSalir");
            t.Mostrar(online, 6, 4, 0);
            t.Izquierda(premios, 105);
            t.Visible(premios, true);
            t.Mostrar(salir, 160, 4, 4);
            t.Visible(op, true);
            // Calcular belongs to a multiple: hidden, and not left enabled by one.
            t.Visible(idBtGuardar_, false);
            t.Habilitado(idBtGuardar_, false);
            t.Visible(idBtImpresion_, false);
            t.Visible(idBtBorrar_, false); // no list view: the result labels take clicks
            // The hit panel as wide as the bet's columns.
            int ancho = 77;
            // Adds 72 for each column whose team 1 has a goal: three columns give 77 + 3 * 72 =
            // 293. AnchoAciertos then shows the hit labels that fit in that width.
            for (int c = 1; c <= 6; ++c)
                if (TieneGol(1, c)) {
                    ancho += 72;
                    if (c >= 2)
                        t.Titulo(Id("LEAcrT" + std::to_string(c)), " ");
                }
            AnchoAciertos(ancho);
            t.Visible(coste, true);
            t.Izquierda(op, 62);
            ContarAciertos();
        }
    }
    t.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::ContarApuestasSencilla()
{
    // Each column is one bet, in which both teams of all six matches have a goal. The bets count
    // only if the whole columns run from column 1 without gaps and nothing is filled part of the
    // way; otherwise the count, the cost and Guardar are withdrawn.
    TablaControles& t = Controles;
    int apuestas = 0;
    bool valida = true, marcas = false, superiorCompleta = false;
    // The first empty column before a filled one, any column filled part of
    // the way, and a whole one that lost a goal before another whole one.
    int hueco = 0, incompleta = 0;
    bool aMedias = false;
    std::array<bool, 7> enteras{};
    // Read from right to left, so that on reaching a column superiorCompleta already tells whether
    // a whole one stands after it, which is what makes an empty column a gap.
    for (int c = 6; c >= 1; --c) {
        bool completa = false, todos = true, vacia = true;
        for (int m = 1; m <= 6; ++m) {
            const int n = EquiposConGol(m, c);
            vacia = vacia && n == 0;
            // A match with one team marked spoils the column whatever follows, so the rest is not
            // read; vacia is already false by then.
            if (n == 1) {
                marcas = true;
                valida = false;
                todos = completa = false;
                break;
            }
            if (n == 2) {
                marcas = true;
                // Match 1 starts a whole column and each later match must keep it so. With matches
                // 1 to 3 filled and 4 empty, completa is true until match 4, where the column is
                // rejected.
                if (m == 1 || completa) {
                    completa = true;
                    continue;
                }
                valida = false; // match 1 of the column was empty
                todos = false;
                break;
            }
            if (completa) {
                valida = false; // a column filled part of the way
                todos = completa = false;
                break;
            }
        }
        // While valida still holds, a column that is not whole can only be an empty one. With
        // columns 1 and 3 whole and 2 empty, the bet stops being valid at column 2.
        if (valida && !completa && superiorCompleta)
            valida = false; // an empty column before a filled one
        // Later passes overwrite this with a lower column: if 1 and 4 are whole, it takes 3 and
        // then 2, so the notice names the first column to fill.
        if (vacia && superiorCompleta)
            hueco = c;
        aMedias = aMedias || (!vacia && !completa);
        enteras[std::size_t(c)] = completa;
        // Needs the column to have been whole at the previous call. Once it is recorded as short,
        // further changes to it do not repeat the notice.
        if (!vacia && !completa && superiorCompleta && AvisoSencilla.enteras[std::size_t(c)])
            incompleta = c;
        if (todos && completa)
            t.Habilitado(Id("BAleat" + std::to_string(c)), false);
        if (completa) {
            superiorCompleta = true;
            ++apuestas;
        }
    }
    t.Habilitado(idBtBorrar_, marcas);
    // Both flags are needed: an empty grid breaks no rule and leaves valida true, but has nothing
    // to save.
    if (valida && marcas) {
        t.Habilitado(idBtGuardar_, true);
        ApuestasSencilla = apuestas;
        if (QuiniGolS)
            QuiniGolS->SetApuestas(apuestas);
        MostrarNumero("LApuestas", apuestas, 128);
        MostrarCoste("LECostAcrt", apuestas, 105, 108);
    } else {
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(idBtImpresion_, false);
        ApuestasSencilla = 0;
        if (QuiniGolS)
            QuiniGolS->AnularApuestas();
        t.Titulo(idLApuestas_, "");
        t.Izquierda(idLApuestas_, 130);
        t.Titulo(idLECostAcrt_, " ");
        t.Izquierda(idLECostAcrt_, 109);
    }
    // Whole columns with an empty one among them count nothing: the player is
    // told why once, as the gap appears; and so when a goal taken from a whole
    // column leaves it short before another whole one.
    const bool avisar = hueco != 0 && !aMedias;
    // Told only when the gap was absent at the previous call, and held back while a column is half
    // filled, since the player may still be working on it.
    if (avisar && !AvisoSencilla.hueco)
        NotificadorActual().Mostrar({TipoMensaje::Aviso, "La columna " + std::to_string(hueco) +
                                                             " esta vacia: las columnas de una apuesta sencilla van "
                                                             "seguidas desde la 1, y hasta rellenarla no se cuentan "
                                                             "ni se pueden guardar.."});
    // Does not coincide with the notice above: a column left short sets aMedias, and that keeps
    // avisar false.
    if (incompleta != 0)
        NotificadorActual().Mostrar({TipoMensaje::Aviso, "La columna " + std::to_string(incompleta) +
                                                             " esta incompleta: en una apuesta sencilla cada columna "
                                                             "da un gol a cada equipo, y hasta completarla no se "
                                                             "cuentan ni se pueden guardar.."});
    // Stored after both notices, which compare with the previous state. Filling the gap resets
    // hueco, so a new gap will be told again.
    AvisoSencilla.hueco = avisar;
    AvisoSencilla.enteras = enteras;
}

// ------------------------------------------------------------ multiple bets

void NucleoCubrirQuiniG::MostrarMultiple()
{
    // Cover starts an empty multiple with its results and random fill ready; the other modes load
    // the saved one and show its figures and groups. In both, the grid is left with column 1 alone
    // in view.
    TablaControles& t = Controles;
    TipoQuiniela = 2;
    PrepararApuesta();
    NotaMultipleNoJugable(*this, false);
    QuiniGolM = std::make_unique<TQuiniGolM>(Temporada, Jornada);
    if (Modo != ModoCubrir) {
        Ocupar(*entorno_, Libre);
        const int nn = FicheroGuardado(Contador(), 2);
        QuiniGolM->PonerNumFichero(std::uint16_t(nn));
        // As with a simple bet, the object is used again below whether or not the load succeeded.
        if (!QuiniGolM->CargarQuiniGolM())
            VaciarNoLeida(QuiniGolM, 'M', nn);
        Desocupar(*entorno_, Libre);
    }
    GrupoPronosticosAncho();
    t.Visible(Id("PanelReduSel"), true);
    t.Izquierda(Id("PanelApuestas"), 10);
    ActivarCombinaciones();
    t.Izquierda(Id("PComb"), 563);
    if (Modo == ModoCubrir) {
        t.Visible(Id("PResult"), true);
        QuiniGolM->PonerNumFichero(std::uint16_t(NumGuardadasTipo[1][0] + 1));
        QuiniGolM->CargarApuestasQGM();
        NumApuestasLista = 0;
        ActivarResultados();
        // No result has been generated for this bet yet: the picture is emptied so that the one
        // from the previous bet is not compared with it.
        ResultadosGenerados = {};
        t.Izquierda(Id("PanelCoste"), 184);
        for (int c = 2; c <= 6; ++c)
            t.Visible(Id("BAleat" + std::to_string(c)), false);
        DesactivarReducciones();
        t.Visible(Id("GDatAptCost"), true);
    } else {
        t.Titulo(idGQuiniGol_, "  M U L T I P L E  ( " + std::to_string(NumGuardadasTipo[1][1]) + " / " +
                                   std::to_string(NumGuardadasTipo[1][0]) + " )  ");
        // The cells and both groups are cleared before MostrarApuesta paints the loaded bet, or
        // the clearing would wipe what it has just shown.
        LimpiarCasillas();
        DesactivarReducciones();
        DesactivarDirecto();
        t.Visible(Id("PanelReduSel"), true);
        t.Visible(Id("PResult"), true);
        MostrarNumero("LApuestas", QuiniGolM->GetApuestas(), 130);
        MostrarCoste("LECostAcrt", QuiniGolM->GetApuestas(), 110, 112);
        MostrarApuesta();
        if (Modo == ModoVer) {
            t.Izquierda(Id("PanelCoste"), 184);
            t.Arriba(Id("PResult"), 109);
            t.Arriba(Id("PanelReduSel"), 109);
            CargarImagenControl(*entorno_, t, idBtImpresion_, "Img/IcImpresora.bmp");
            t.Titulo(idBtImpresion_, "Impresion");
            TareaBtImpresion = TareaImpresion::Impresion;
        } else if (Modo == ModoEscrutinio) {
            const int op = Id("PanelOpciones"), sop = Id("SOpciones"), coste = Id("PanelCoste");
            t.Arriba(Id("PResult"), 89);
            t.Visible(Id("PResult"), true);
            t.Arriba(Id("PanelReduSel"), 89);
            for (int i : {op, sop})
                t.Medidas(i, 274, 32);
            t.Lugar(op, 10, 441);
            // In scrutiny the Guardar button serves to calculate; the task has to change along
            // with its image and title.
            CargarImagenControl(*entorno_, t, idBtGuardar_, "Img/IcGenerar.bmp");
            t.Titulo(idBtGuardar_, "Calcular");
            TareaBtGuardar = TareaGuardar::Calcular;
            for (const auto& [b, x] : {std::pair{Id("BtOnLine"), 5}, std::pair{Id("BtPremios"), 88},
                                       std::pair{idBtGuardar_, 128}, std::pair{Id("BtSalir"), 208}}) {
                t.Izquierda(b, x);
                t.Visible(b, true);
            }
            t.Arriba(idBtGuardar_, 4);
            t.Visible(idBtBorrar_, false);
            t.Visible(idBtImpresion_, false);
            t.Visible(op, true);
            AnchoAciertos(148);
            t.Izquierda(coste, 165);
            t.Arriba(Id("PanelApuestas"), 413);
            t.Arriba(coste, 413);
            t.Visible(coste, true);
            // With no result known there is nothing to compare the bet with, and the hits are not
            // counted.
            if (NumResultadosConocidos() != 0)
                ContarAciertos();
        }
    }
    t.Tocar(idGQuiniGol_);
}

void NucleoCubrirQuiniG::ActualizarMultiple()
{
    // Brings the figures and buttons into line with column 1. An incomplete column withdraws
    // everything; a complete one gets its number of bets and cost, the direct list's group if it
    // applies, and the reduced figures if they still hold.
    TablaControles& t = Controles;
    if (!QuiniGolM)
        return;
    const int aleat = Id("BAleat1");
    if (!ColumnaCompleta(1)) {
        NotaMultipleNoJugable(*this, false);
        t.ColorPluma(Id("SPSist"), kColorPlata);
        t.Habilitado(aleat, true);
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(idBtImpresion_, false);
        t.Titulo(idLApuestas_, " ");
        t.Izquierda(idLApuestas_, 130);
        t.Titulo(idLECostAcrt_, " ");
        t.Izquierda(idLECostAcrt_, 109);
        // The count in the object is withdrawn along with the texts, so that a figure from when
        // the column was complete does not survive in it.
        QuiniGolM->AnularApuestas();
        t.Visible(Id("GReducciones"), true);
        DesactivarReducciones();
        DesactivarDirecto();
        t.Habilitado(Id("BtGenerar"), false);
        return;
    }
    // The random fill is the reverse of the rest: offered while the column lacks something and
    // disabled once it is complete.
    t.Habilitado(aleat, false);
    ActivarReducciones();
    const std::int32_t n = QuiniGolM->CalcularApuestasQGM();
    if (n != 0) {
        NotaMultipleNoJugable(*this, false);
        t.Habilitado(idBtGuardar_, true);
        MostrarNumero("LApuestas", n, 130);
        MostrarCoste("LECostAcrt", n, 109, 112);
        const std::int32_t d = ContarApuestasDirecta();
        // If the chosen results leave every bet in, a direct list would repeat the multiple and
        // its group is turned off. With n = 12 and 9 combinations left, the group shows 9.
        if (d != n) {
            NumApuestas = d;
            ActivarDirecto();
            MostrarApuestasDirecto();
        } else {
            DesactivarDirecto();
        }
    } else {
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(idBtImpresion_, false);
        // The developed number is still shown although the table has no count for it, since it
        // comes from the doubles, triples and quadruples alone.
        TituloAlineado(t, idLApuestas_, TextoGeneral(Desarrollo(*QuiniGolM)), 130, 130);
        t.Titulo(idLECostAcrt_, " ");
        t.Izquierda(idLECostAcrt_, 109);
        // No cost and no Guardar: the player is told why where the cost goes.
        NotaMultipleNoJugable(*this, true, QuiniGolM->NumDobles(), QuiniGolM->NumTriples(),
                              QuiniGolM->NumCuadruples(), std::int64_t(Desarrollo(*QuiniGolM)));
        QuiniGolM->AnularApuestas();
        // There is no table count to compare with here, so the direct list is offered whatever its
        // size.
        NumApuestas = ContarApuestasDirecta();
        ActivarDirecto();
        MostrarApuestasDirecto();
    }
    // The reduced figures belong to the results chosen when the reduction ran; if a result cell
    // has changed since, they are removed rather than shown beside another selection.
    if (NumApuestasReducidas != 0) {
        if (ResultadosSinCambios()) {
            MostrarApuestasReducidas();
            const int boletos = Id("BtGRedcAl");
            t.Visible(boletos, true);
            t.Habilitado(boletos, Apuestas != nullptr);
        } else {
            DesactivarCosteReducido();
        }
    }
}

std::int32_t NucleoCubrirQuiniG::ContarApuestasDirecta() const
{
    // Counts without building a list. Six matches with 16 results each give at most 16^6 =
    // 16,777,216, which fits in 32 bits.
    return std::int32_t(CombinacionesQG(Seleccion()));
}

void NucleoCubrirQuiniG::RecordarMarcasColumna1()
{
    // A new table replaces the earlier copy. Teams take rows 1 to 12, and goals columns 0 to 3,
    // one less than their positions in Marcas.
    MarcasColumna1 = std::make_unique<Tabla13x4>();
    for (int s = 1; s <= 12; ++s)
        for (int g = 0; g < 4; ++g)
            (*MarcasColumna1)[std::size_t(s)][std::size_t(g)] = Gol(s, 1, g).EstaSeleccionada() ? 1 : 0;
}

GolesQG NucleoCubrirQuiniG::GolesColumna1() const
{
    // Packs the goals of each team into bits: goals 0 and 2 give 1 + 4 = 5. It reads the stored
    // copy and not the grid; without a copy the loop does not start and all teams stay at zero.
    GolesQG goles{};
    for (int s = 1; s <= 12 && MarcasColumna1; ++s)
        for (int g = 0; g < 4; ++g)
            if ((*MarcasColumna1)[std::size_t(s)][std::size_t(g)])
                goles[std::size_t(s)] |= std::uint8_t(1u << g);
    return goles;
}

void NucleoCubrirQuiniG::DesarrollarMultiple()
{
    Ocupar(*entorno_, Libre);
    // Must come before GolesColumna1, which reads the copy made here.
    RecordarMarcasColumna1();
    Apuestas = DesarrollarMultipleQG(GolesColumna1());
    // Developed from a multiple, the list is neither direct nor reduced: with this origin
    // BtGenerarClick does not show it again as its own and BtGRedcAlClick does not open it.
    Origen = OrigenLista::Ninguno;
    NumApuestasLista = Apuestas->UltimaFila();
    Desocupar(*entorno_, Libre);
}

// The grid group over the whole width, its result column narrowed to the
// forecasts' heading: the layout of a developed list.
void NucleoCubrirQuiniG::GrupoPronosticosAncho()
{
    TablaControles& t = Controles;
    t.Izquierda(idGQuiniGol_, 10);
    t.Ancho(idGQuiniGol_, 883);
    ColumnasRejilla(false);
    t.Visible(Id("Sp100"), true);
}

void NucleoCubrirQuiniG::ColumnasRejilla(bool seis)
{
    // Switches the grid between six columns, for simple bets and lists, and column 1 alone, for a
    // multiple. Column 1 is not touched, and hidden cells keep their state, so callers must clear
    // or repaint them.
    TablaControles& t = Controles;
    t.Ancho(Id("PanelResult"), seis ? 435 : 74);
    const int lpr = Id("LPr");
    t.Titulo(lpr, seis ? "P      R      O      N      O      S      T        I      C      O      S" : "Pronosticos");
    t.Izquierda(lpr, seis ? 49 : 3);
    t.Ancho(lpr, seis ? 380 : 70);
    // The cells of columns 2 to 6 go with the width that shows them.
    for (int c = 2; c <= 6; ++c) {
        t.Visible(Id("Label" + std::to_string(c)), seis);
        for (int s = 1; s <= 12; ++s)
            for (int gol = 0; gol < 4; ++gol)
                t.Visible(idGol_[IndiceGol(s, c, gol)], seis);
    }
}

void NucleoCubrirQuiniG::AnchoAciertos(int ancho)
{
    TablaControles& t = Controles;
    t.Ancho(Id("PanelCoste"), ancho);
    t.Ancho(Id("SCostes"), ancho);
    for (int c = 2; c <= 6; ++c) {
        const brovena::Control& caja = C("Shape" + std::to_string(c));
        // A label is shown only if its whole box fits: one at left 150 and 60 wide appears with a
        // width of 210 and not with 209. Column 1 has no label here, as its hits go in LECostAcrt.
        t.Visible(Id("LEAcrT" + std::to_string(c)), caja.izquierda + caja.ancho <= ancho);
    }
}

} // namespace brovena
