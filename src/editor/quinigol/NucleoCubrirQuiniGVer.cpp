// The view and scrutiny modes: showing the first saved bet and walking the
// saved bets (the walk both editors share, scrutiny/RecorridoGuardadas.h),
// putting a saved bet on the grid, the saved reduced bet view, deleting a
// saved bet, the hit counts and the prize categories.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "platform/Notificador.h"
#include "platform/ProgramDir.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigol.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <utility>

namespace brovena {

namespace {
// The saved bets are walked in three blocks: simple, multiple, reduced.
constexpr int kBloques = 3;
// The bet-file letter of each block (index 1 to 3).
constexpr char kLetras[4] = {'\0', 'S', 'M', 'R'};
constexpr Color kColorAgua = Rgb(0, 255, 255), kColorVerdeClaro = Rgb(0xE0, 0xFF, 0xE0);
} // namespace

// ------------------------------------------------------------ the walk

ContadorQuinielas NucleoCubrirQuiniG::Contador() const
{
    ContadorQuinielas q;
    q.total = NumGuardadas[0];
    q.posicion = NumGuardadas[1];
    for (int k = 0; k < kBloques; ++k) {
        q.cuenta[std::size_t(k + 1)] = NumGuardadasTipo[std::size_t(k)][0];
        q.actual[std::size_t(k + 1)] = NumGuardadasTipo[std::size_t(k)][1];
    }
    q.numeros = NumerosGuardados;
    q.ilegibles = IlegiblesGuardados;
    return q;
}

void NucleoCubrirQuiniG::PonerContador(const ContadorQuinielas& q)
{
    NumGuardadas[0] = q.total;
    NumGuardadas[1] = q.posicion;
    for (int k = 0; k < kBloques; ++k) {
        NumGuardadasTipo[std::size_t(k)][0] = q.cuenta[std::size_t(k + 1)];
        NumGuardadasTipo[std::size_t(k)][1] = q.actual[std::size_t(k + 1)];
    }
    NumerosGuardados = q.numeros;
    IlegiblesGuardados = q.ilegibles;
}

void NucleoCubrirQuiniG::MostrarBloque(int bloque)
{
    switch (bloque) {
    case 1: MostrarSencilla(); break;
    case 2: MostrarMultiple(); break;
    case 3:
        TipoQuiniela = 3;
        HayAciertos = 0;
        VerQuiniGolR();
        break;
    default: break;
    }
    if (!LecturaDetenida) {
        // The prizes follow the results whichever bet was shown before.
        if (Modo == ModoEscrutinio)
            HabilitarPremios();
        // A bet on show that did not read is the empty bet, with nothing to
        // page, print, count or win, whatever the results do afterwards; the
        // next one that reads has its commands again.
        EnVista.Mostrar(Controles, NoLeidas.empty(), MandosGuardada());
        AvisarLectura();
    }
    if (LecturaDetenida || !MovimientosPendientes.empty())
        SeguirPendientes(bloque);
}

bool NucleoCubrirQuiniG::SigueEnLectura(std::string_view control)
{
    for (const char* movimiento : {"BotPrimera", "BotAnterior", "BotSiguiente", "BotUltima", "BtSalir"})
        if (control == movimiento)
            return true;
    return false;
}

bool NucleoCubrirQuiniG::RetenidoPorLectura(std::string_view control)
{
    if (!LeyendoLista)
        return false;
    if (SigueEnLectura(control))
        MovimientosPendientes.emplace_back(control);
    return true;
}

void NucleoCubrirQuiniG::SeguirPendientes(int bloque)
{
    const bool mostrada = !std::exchange(LecturaDetenida, false);
    while (!MovimientosPendientes.empty()) {
        const std::string siguiente = MovimientosPendientes.front();
        MovimientosPendientes.erase(MovimientosPendientes.begin());
        if (siguiente == "BtSalir") {
            BtSalirClick();
            if (Cerrado) {
                MovimientosPendientes.clear();
                return;
            }
            continue; // the player stays
        }
        const int i = Id(siguiente);
        if (i >= 0 && Controles[i].visible && Controles[i].habilitado) {
            // The arrow moves on from the bet that was being read.
            Pulsar(siguiente);
            return;
        }
    }
    if (!mostrada)
        MostrarBloque(bloque); // the bet whose read stopped is read after all
}

std::vector<int> NucleoCubrirQuiniG::MandosGuardada()
{
    // Printing or the list ("Impresion", "Apuestas", "Aciertos"), and in
    // scrutiny "Calcular" and the prizes. Deleting the file, the results and
    // "On Line" stay.
    if (Modo == ModoEscrutinio)
        return {idBtImpresion_, idBtGuardar_, Id("BtPremios")};
    return {idBtImpresion_};
}

void NucleoCubrirQuiniG::NoLeida(char letra, int numero)
{
    NoLeidas.push_back(TQuiniGol(Temporada, Jornada).NombreApuesta(letra, numero));
}

void NucleoCubrirQuiniG::AvisarLectura()
{
    // The files the walk leaves out and the one on show that did not read,
    // each told once while this matchday is shown; the bet is shown empty.
    std::vector<std::string> nombres = Ilegibles(Contador());
    nombres.insert(nombres.end(), NoLeidas.begin(), NoLeidas.end());
    NoLeidas.clear();
    const std::string texto = AvisoLectura.Nuevas(nombres);
    if (texto.empty())
        return;
    // While the window opens the message waits until it is on the screen;
    // otherwise the bet it names is on the screen before it.
    if (Abriendo) {
        AvisoPendiente += (AvisoPendiente.empty() ? "" : "\n") + texto;
    } else {
        entorno_->ProcesarMensajes();
        MostrarError(texto);
    }
}

void NucleoCubrirQuiniG::MostrarPrimeraApuesta()
{
    TablaControles& t = Controles;
    const int numero = Id("LNQui");
    if (numero >= 0 && !Controles[numero].visible) {
        // The matchday in two digits: 07, 12.
        t.Titulo(numero, Controles[numero].titulo + DosDigitos(Jornada));
        t.Visible(numero, true);
    }
    t.ColorFuente(idGQuiniGol_, kColorRojo);
    NumGuardadas[1] = 1;
    ActualizarFlechasApuestas();
    if (TipoQuiniela < 1 || TipoQuiniela > 3) {
        // No saved bet that reads: the mode's layout, nothing on the grid and
        // nothing to act on.
        Libre = 1;
        PrepararApuesta();
        EnVista.Ninguna(Controles, MandosGuardada(), idBtEliminar_);
        AvisarLectura();
        return;
    }
    NumGuardadasTipo[std::size_t(TipoQuiniela - 1)][1] = 1;
    MostrarBloque(TipoQuiniela);
}

void NucleoCubrirQuiniG::IniciarEscrutinio()
{
    MostrarPrimeraApuesta();
}

void NucleoCubrirQuiniG::ActualizarFlechasApuestas()
{
    TablaControles& t = Controles;
    const int barra = Id("BarrArrow");
    const FlechasGuardadas f = EstadoFlechasGuardadas(Contador());
    t.Visible(barra, f.visible);
    if (f.visible) {
        t.Habilitado(Id("BotPrimera"), f.atras);
        t.Habilitado(Id("BotAnterior"), f.atras);
        t.Habilitado(Id("BotSiguiente"), f.adelante);
        t.Habilitado(Id("BotUltima"), f.adelante);
    }
    // From the first saved bet on, clicks are no longer swallowed.
    entorno_->QuitarFiltroClics();
    Libre = 1;
}

void NucleoCubrirQuiniG::BotPrimeraClick()
{
    ContadorQuinielas q = Contador();
    const int bloque = PrimeraGuardada(q, kBloques);
    PonerContador(q);
    ActualizarFlechasApuestas();
    MostrarBloque(bloque);
}

void NucleoCubrirQuiniG::BotUltimaClick()
{
    ContadorQuinielas q = Contador();
    const int bloque = UltimaGuardada(q, kBloques);
    PonerContador(q);
    ActualizarFlechasApuestas();
    MostrarBloque(bloque);
}

void NucleoCubrirQuiniG::BotSiguienteClick()
{
    ContadorQuinielas q = Contador();
    const int bloque = SiguienteGuardada(q, TipoBloque(), kBloques);
    PonerContador(q);
    ActualizarFlechasApuestas();
    MostrarBloque(bloque);
}

void NucleoCubrirQuiniG::BotAnteriorClick()
{
    ContadorQuinielas q = Contador();
    const int bloque = AnteriorGuardada(q, TipoBloque());
    PonerContador(q);
    ActualizarFlechasApuestas();
    MostrarBloque(bloque);
}

int NucleoCubrirQuiniG::TipoBloque() const
{
    // The bet list view of a saved reduced bet is still that bet.
    if (QuiniGolR && Modo != ModoCubrir)
        return 3;
    return TipoQuiniela;
}

// ------------------------------------------------------------ deleting

void NucleoCubrirQuiniG::BorrarApuestaGuardada()
{
    if (!ConfirmarEliminarApuesta())
        return;
    Ocupar(*entorno_, Libre);
    const int bloque = TipoBloque();
    TQuiniGol* apuesta = bloque == 1 ? static_cast<TQuiniGol*>(QuiniGolS.get())
                         : bloque == 2 ? static_cast<TQuiniGol*>(QuiniGolM.get())
                         : bloque == 3 ? static_cast<TQuiniGol*>(QuiniGolR.get())
                                       : nullptr;
    bool borrada = false;
    if (bloque == 1 && QuiniGolS)
        borrada = QuiniGolS->BorrarQuiniGolS();
    else if (bloque == 2 && QuiniGolM)
        borrada = QuiniGolM->BorrarQuiniGolM();
    else if (bloque == 3 && QuiniGolR)
        borrada = QuiniGolR->BorrarQuiniGolR();
    if (!borrada) {
        // Nothing was deleted: the counts and the bet on show stay.
        const std::string razon = apuesta ? apuesta->UltimoError() : std::string();
        MostrarError(razon.empty() ? std::string("No se ha podido eliminar la apuesta..") : razon);
        Desocupar(*entorno_, Libre);
        return;
    }
    // The files after it were renumbered down: the walk takes them as they are now.
    ContadorQuinielas q = Contador();
    const TrasBorrado tras = ContarBorrado(q, bloque, apuesta->ApuestasGuardadas(kLetras[bloque]));
    PonerContador(q);
    switch (tras) {
    case TrasBorrado::Siguiente:
        BotSiguienteClick();
        break;
    case TrasBorrado::Anterior:
        BotAnteriorClick();
        break;
    case TrasBorrado::Cerrar:
        // The only saved bet is gone: the editor closes with Cancel.
        LiberarTodo();
        Desocupar(*entorno_, Libre);
        entorno_->QuitarFiltroClics();
        ResultadoModal = 2;
        Cerrado = true;
        return;
    case TrasBorrado::Fallo:
        break;
    }
    Desocupar(*entorno_, Libre);
}

// ------------------------------------------------------------ a saved bet on the grid

void NucleoCubrirQuiniG::MostrarApuesta()
{
    const TQuiniGol* apuesta = TipoQuiniela == 1   ? static_cast<const TQuiniGol*>(QuiniGolS.get())
                               : TipoQuiniela == 2 ? static_cast<const TQuiniGol*>(QuiniGolM.get())
                               : TipoQuiniela == 3 ? static_cast<const TQuiniGol*>(QuiniGolR.get())
                                                   : nullptr;
    if (!apuesta || !Marcas)
        return;
    const TQuiniGolM* mult = TipoQuiniela == 2 ? QuiniGolM.get() : TipoQuiniela == 3 ? QuiniGolR.get() : nullptr;
    // 1. The marks of the record into the goal-marks table.
    for (int m = 1; m <= 6; ++m) {
        const PartidoQuiniGol p = apuesta->GetEncuentro(short(m));
        if (mult) {
            for (int i = 0; i < 16; ++i)
                ResultadosElegidos[std::size_t(m)][std::size_t(i)] = mult->ResultadoMarcado(char(m), char(i)) ? 1 : 0;
        }
        for (int c = 1; c <= 6; ++c)
            for (int g = 0; g < 4; ++g) {
                const int e = 4 * (c - 1) + g + 1;
                if (p.Marcas[c][g])
                    PonerMarca(2 * m - 1, e, true);
                if (p.Marcas[c][4 + g])
                    PonerMarca(2 * m, e, true);
            }
    }
    // 2, 3. The goal cells: column 1 for every bet, the other columns for a simple one.
    const int columnas = TipoQuiniela == 1 ? 6 : 1;
    for (int t = 1; t <= 12; ++t) {
        ResaltarEquipo(t);
        for (int c = 1; c <= columnas; ++c)
            for (int g = 0; g < 4; ++g)
                if ((*Marcas)[std::size_t(t)][std::size_t(4 * (c - 1) + g + 1)])
                    CambiarGol(t, c, g, [](EstadoCasilla& e) { return e.Seleccionar(); });
    }
    // 4. The chosen exact results and the counters, read-only.
    if (mult) {
        for (int m = 1; m <= 6; ++m)
            for (int i = 0; i < 16; ++i)
                if (ResultadosElegidos[std::size_t(m)][std::size_t(i)])
                    CambiarResultado(i, m, [](EstadoResultado& e) { return e.Seleccionar(); });
        const int cuentas[3] = {mult->NumDobles(), mult->NumTriples(), mult->NumCuadruples()};
        for (int k = 0; k < 3; ++k) {
            const int n = cuentas[k];
            if (n < 1 || n > 12)
                continue;
            CambiarContador(k, n, [](EstadoCasilla& e) {
                e.SoloLectura();
                return e.Seleccionar();
            });
            PonerMarca(n, 25 + k, true);
        }
    }
    // 5.
    if (Modo == ModoEscrutinio) {
        if (!ResultadosMostrados)
            MostrarResultados();
        // No hits until they are counted, whatever the bet before left there.
        TituloAlineado(Controles, idLECostAcrt_, " ", 127, 127);
    }
}

void NucleoCubrirQuiniG::VaciarCifras()
{
    TablaControles& t = Controles;
    TituloAlineado(t, idLApuestas_, " ", 130, 130);
    TituloAlineado(t, idLECostAcrt_, " ", Modo == ModoEscrutinio ? 127 : 109, Modo == ModoEscrutinio ? 127 : 109);
    for (int c = 1; c <= 6; ++c) {
        if (c > 1)
            TituloAlineado(t, Id("LEAcrT" + std::to_string(c)), " ", 200 + 71 * (c - 2), 200 + 71 * (c - 2));
        t.ColorFondo(Id("Shape" + std::to_string(c)), kColorBlanco);
    }
    for (const char* n : {"LApuesta2", "LCoste2", "LApuestas3", "LCoste3"}) {
        t.Titulo(Id(n), "");
        t.Izquierda(Id(n), 116);
    }
    // No level either, ticked or offered, until the bet read shows its own.
    for (int k = 5; k >= 2; --k) {
        const int caja = Id("CReduc" + std::to_string(k));
        t.Marcado(caja, false);
        t.Habilitado(caja, false);
        t.Habilitado(Id("BtAl" + std::to_string(k)), false);
    }
    NivelMarcado = 0;
}

// ------------------------------------------------------------ the saved reduced bet

void NucleoCubrirQuiniG::VerQuiniGolR()
{
    TablaControles& t = Controles;
    TipoQuiniela = 3;
    PrepararApuesta(); // the bet shown before and its list go
    Ocupar(*entorno_, Libre);
    const int nn = NumGuardadasTipo[2][1];
    QuiniGolR = std::make_unique<TQuiniGolR>(Temporada, Jornada);
    QuiniGolR->PonerNumFichero(std::uint16_t(FicheroGuardado(Contador(), 3)));
    // The page of a reduced bet, then its list: a list of millions of bets
    // takes seconds to read, and its progress shows as Generar's does, in
    // the panel the bet shows in.
    LimpiarCasillas();
    GrupoPronosticosAncho();
    t.Izquierda(Id("PanelApuestas"), 10);
    t.ColorPluma(Id("SPSist"), kColorMarino);
    t.ColorFuente(Id("LReduc"), kColorRojo);
    ActivarCombinaciones();
    t.Izquierda(Id("PComb"), 563);
    t.Titulo(idGQuiniGol_, "  R E D U C I D O   ( " + std::to_string(nn) + " / " +
                               std::to_string(NumGuardadasTipo[2][0]) + " )  ");
    const int panel = Id("PanelReduSel");
    t.Arriba(panel, Modo == ModoEscrutinio ? 89 : 109);
    t.Visible(panel, true);
    // While it is read the window is served, and a press of the player's
    // is held (RetenidoPorLectura): an arrow or Salir stops the read. What
    // takes no press meanwhile shows so, held disabled until the read ends.
    LeyendoLista = true;
    std::vector<int> retenidos;
    for (int i = 0; i < t.Tamano(); ++i) {
        const Control& c = t[i];
        const bool pulsable = c.clase == ClaseControl::Boton || c.clase == ClaseControl::Radio ||
                              c.clase == ClaseControl::Casilla || c.clase == ClaseControl::Edicion ||
                              c.clase == ClaseControl::Lista;
        if (pulsable && c.visible && c.habilitado && !c.retenido && !SigueEnLectura(c.nombre)) {
            t.Retener(i, true);
            retenidos.push_back(i);
        }
    }
    PrepararBarra(119, "BtGenerar");
    const Avance avance = AvanceBarra(false);
    const bool leida = MovimientosPendientes.empty() &&
                       QuiniGolR->CargarQuiniGolR([&](std::int64_t leidas, std::int64_t total) {
                           avance.Seguir(leidas, total);
                           return MovimientosPendientes.empty();
                       });
    TerminarBarra("BtGenerar", false);
    for (int i : retenidos)
        t.Retener(i, false);
    LeyendoLista = false;
    if (!MovimientosPendientes.empty()) {
        // Another bet (or Salir) was asked for first: this one is neither
        // shown nor named as unreadable; what was asked follows (MostrarBloque).
        LecturaDetenida = true;
        QuiniGolR.reset();
        Desocupar(*entorno_, Libre);
        return;
    }
    if (!leida) {
        // (A file that does not read gives no list either.)
        VaciarNoLeida(QuiniGolR, 'R', FicheroGuardado(Contador(), 3));
    }
    // The list is the editor's from here on; the bet keeps reading it.
    Apuestas = QuiniGolR->SoltarApuestasQG();
    Desocupar(*entorno_, Libre);

    const std::int32_t n = Apuestas ? QuiniGolR->GetApuestas() : 0;
    if (QuiniGolR->HayReduccion()) {
        NumApuestasReducidas = NumApuestasLista = n;
        DesactivarDirecto();
        ActivarReducciones();
        const std::uint8_t niveles[4] = {QuiniGolR->ReducidaAl5(), QuiniGolR->ReducidaAl4(), QuiniGolR->ReducidaAl3(),
                                         QuiniGolR->ReducidaAl2()};
        // Each box ticked as the bet's own flag, whatever the bet before ticked.
        NivelMarcado = 0;
        for (int k = 5; k >= 2; --k) {
            const std::string s = std::to_string(k);
            const bool propio = niveles[5 - k] != 0;
            t.Marcado(Id("CReduc" + s), propio);
            if (propio) {
                if (NivelMarcado == 0)
                    NivelMarcado = k;
            } else {
                t.Habilitado(Id("CReduc" + s), false);
                t.Habilitado(Id("BtAl" + s), false);
            }
        }
        ReduccionAl = std::int16_t(NivelMarcado);
        MostrarApuestasReducidas();
        // The group of the reduced count, as the multiple shows it in cover.
        t.Visible(Id("GDatAptCost"), true);
        t.Visible(Id("BtGRedcAl"), false);
    } else {
        NumApuestas = NumApuestasLista = n;
        DesactivarReducciones();
        DesactivarCosteReducido();
        ActivarDirecto();
        MostrarApuestasDirecto();
        t.Visible(Id("BtGenerar"), false);
    }
    Origen = Apuestas ? OrigenLista::Guardada : OrigenLista::Ninguno;
    MostrarApuesta();
    MostrarNumero("LApuestas", n, 130);

    const int op = Id("PanelOpciones"), sop = Id("SOpciones"), coste = Id("PanelCoste");
    if (Modo == ModoVer) {
        t.Arriba(idGQuiniGol_, 68);
        for (const char* p : {"PanelReduSel", "PResult"}) {
            t.Visible(Id(p), true);
            t.Arriba(Id(p), 109);
        }
        CargarImagenControl(*entorno_, t, idBtImpresion_, "Img/IcVer.bmp");
        t.Titulo(idBtImpresion_, "Apuestas");
        TareaBtImpresion = TareaImpresion::Apuestas;
        t.Habilitado(Id("Label42"), false);
        t.Habilitado(Id("Label35"), false);
        t.Visible(idLApuestas_, false);
        t.Visible(idLECostAcrt_, false);
        MostrarCoste("LECostAcrt", n, 110, 112);
        t.Izquierda(coste, 186);
    } else if (Modo == ModoEscrutinio) {
        t.Arriba(idGQuiniGol_, 48);
        for (const char* p : {"PanelReduSel", "PResult"}) {
            t.Visible(Id(p), true);
            t.Arriba(Id(p), 89);
        }
        for (int i : {op, sop})
            t.Medidas(i, 359, 32);
        t.Lugar(op, 10, 441);
        t.Habilitado(Id("Label42"), false);
        t.Visible(idLApuestas_, false);
        t.Titulo(idBtImpresion_, "Aciertos");
        TareaBtImpresion = TareaImpresion::Aciertos;
        // A picture that cannot be shown leaves its glyph; the roles stay.
        CargarImagenControl(*entorno_, t, idBtImpresion_, "Img/IcVer.bmp");
        CargarImagenControl(*entorno_, t, idBtGuardar_, "Img/IcGenerar.bmp");
        t.Titulo(idBtGuardar_, "Calcular");
        TareaBtGuardar = TareaGuardar::Calcular;
        for (const auto& [b, x] : {std::pair{Id("BtOnLine"), 5}, std::pair{idBtImpresion_, 88},
                                   std::pair{Id("BtPremios"), 175}, std::pair{idBtGuardar_, 215},
                                   std::pair{Id("BtSalir"), 294}}) {
            t.Izquierda(b, x);
            t.Visible(b, true);
        }
        t.Arriba(idBtImpresion_, 4);
        t.Arriba(idBtGuardar_, 4);
        t.Visible(op, true);
        t.Visible(idBtBorrar_, false);
        t.Izquierda(coste, 167);
        AnchoAciertos(148);
        t.Visible(coste, true);
        if (NumResultadosConocidos() != 0)
            ContarAciertos();
    }
    t.Tocar(idGQuiniGol_);
}

// ------------------------------------------------------------ hits

int NucleoCubrirQuiniG::NumResultadosConocidos() const
{
    int n = 0;
    for (int m = 1; m <= 6; ++m)
        if (Resultados[std::size_t(m)][0] != 'n' && Resultados[std::size_t(m)][1] != 'n')
            ++n;
    return n;
}

std::int32_t NucleoCubrirQuiniG::MejorApuestaJugada()
{
    if (TipoQuiniela != 3 || !C("PanelReduSel").visible || !QuiniGolR || !QuiniGolR->ApuestasQG())
        return -1;
    QuiniGolR->CalcularAciertos(&Resultados[0][0]);
    return QuiniGolR->MejorAciertos();
}

void NucleoCubrirQuiniG::ContarAciertos()
{
    TablaControles& t = Controles;
    // The hits are counted for the results on show: counts of others go.
    if (C("StringPrem").visible && !CategoriasAlDia()) {
        OcultarCategorias();
        HayAciertos = 0;
    }
    AciertosColumna = 0;
    Aciertos = {};
    NumResultados = 0;
    // A saved multiple or reduced bet has its goals in column 1 only: its
    // count runs on over the empty columns. The simple bet and the bet list
    // view count column by column. A bet's hits are those of the best bet it
    // plays: a multiple plays every bet its column 1 develops into, a saved
    // reduced bet or direct list only those of its list.
    const bool porColumna = TipoQuiniela == 1 || (TipoQuiniela == 3 && !C("PanelReduSel").visible);
    const std::int32_t mejor = MejorApuestaJugada();
    for (int c = 1; c <= 6; ++c) {
        if (porColumna)
            AciertosColumna = 0;
        for (int m = 1; m <= 6; ++m) {
            const auto& r = Resultados[std::size_t(m)];
            if (EquiposConGol(m, c) != 2 || r[0] < '0' || r[0] > '3' || r[1] < '0' || r[1] > '3')
                continue;
            if (c == 1)
                ++NumResultados;
            if (Gol(2 * m - 1, c, r[0] - '0').EstaSeleccionada() && Gol(2 * m, c, r[1] - '0').EstaSeleccionada())
                ++AciertosColumna;
        }
        if (c == 1 && mejor >= 0)
            AciertosColumna = mejor;
        const std::string texto = NumResultados != 0 ? std::to_string(AciertosColumna) : std::string(" ");
        const int ancho = int(texto.size()) - 1;
        if (c == 1) {
            t.Titulo(idLECostAcrt_, texto);
            t.Izquierda(idLECostAcrt_, 127 - 6 * ancho);
        } else {
            const int l = Id("LEAcrT" + std::to_string(c));
            t.Titulo(l, texto);
            t.Izquierda(l, 200 + 71 * (c - 2) - 6 * ancho);
        }
        t.ColorFondo(Id("Shape" + std::to_string(c)), AciertosColumna > 1 ? kColorAgua : kColorBlanco);
        if (TipoQuiniela == 1 && AciertosColumna >= 2 && AciertosColumna <= 6)
            ++Aciertos[std::size_t(6 - AciertosColumna)];
    }
    if (TipoQuiniela > 1) {
        bool coherentes = true;
        for (int m = 1; m <= 6; ++m)
            if ((Resultados[std::size_t(m)][0] == 'n') != (Resultados[std::size_t(m)][1] == 'n'))
                coherentes = false;
        t.Habilitado(idBtGuardar_, AciertosColumna > 1 && coherentes && !C("StringPrem").visible);
    }
    t.Habilitado(Id("BtPremios"), NumResultados == 6);
}

void NucleoCubrirQuiniG::ContarCategorias()
{
    TQuiniGolM* apuesta = TipoQuiniela == 2 ? QuiniGolM.get() : TipoQuiniela == 3 ? QuiniGolR.get() : nullptr;
    if (!apuesta)
        return;
    Aciertos = {};
    apuesta->CalcularAciertos(&Resultados[0][0]);
    for (short k = 0; k <= 4; ++k)
        Aciertos[std::size_t(k)] = apuesta->Aciertos(k);
}

void NucleoCubrirQuiniG::CalcularCategorias()
{
    Ocupar(*entorno_, Libre);
    if (TipoQuiniela == 2 || TipoQuiniela == 3) {
        ContarCategorias();
        for (short k = 0; k <= 4; ++k)
            if (Aciertos[std::size_t(k)] != 0)
                HayAciertos = 1;
    }
    MostrarCategorias(Aciertos);
    Controles.Habilitado(idBtImpresion_, HayAciertos == 1 && Apuestas != nullptr);
    Desocupar(*entorno_, Libre);
}

void NucleoCubrirQuiniG::MostrarCategorias(const std::array<std::uint32_t, 6>& cuentas)
{
    TablaControles& t = Controles;
    const int prem = Id("StringPrem");
    for (int i = 0; i < 5; ++i)
        t.Texto(prem, 1, i, std::to_string(cuentas[std::size_t(i)]));
    t.Arriba(prem, 412);
    t.Visible(prem, true);
    ResultadosCategorias = Resultados;
    CategoriasVistas = true;
    t.Habilitado(idBtGuardar_, false);
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuiniG::OcultarCategorias()
{
    Controles.Visible(Id("StringPrem"), false);
    CategoriasVistas = false;
}

NucleoCubrirQuiniG::CeldaPagina NucleoCubrirQuiniG::DibujoCeldaPremios(int fila, std::string_view texto)
{
    if (fila == 0)
        return {kColorVerdeClaro, kColorMarino};
    if (texto != "0" && texto != " " && !texto.empty())
        return {kColorVerdeClaro, kColorAzul};
    return {kColorBlanco, kColorNegro};
}

} // namespace brovena
