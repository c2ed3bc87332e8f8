// The toolbar's commands and the links of the top panel.
#include "app/CreaQuinielaPiezas.h"
#include "controls/CajaMensaje.h"
#include "controls/CasillaNumerica.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/RsultadoQuiniela.h"
#include "model/Clasebdquinielas.h"
#include "model/PremiosJornada.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasebdquinigol.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

namespace brovena {
using namespace principal;

// Runs the commands of the main window's toolbar and top panel, and opens the pages, the mail
// program and the manual outside it. Forecasting, viewing bets, scrutiny and calibration hide the
// main window while their editor runs, show it again and act on the number the editor returned.
// Libre is the busy flag they share with the rest of the window: the click filters read it, and
// CerrarAlQuedarLibre puts a requested close off while it is 0. A command that clears Libre must
// therefore set it again on every way out.
bool TFCrearQuiniela::ProgramaOcupado(bool ocupado)
{
    if (ocupado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Libre = 0;
        // Libre is already 0 when the queued events are served, so a click waiting among them
        // finds the program busy.
        ProcesarMensajes();
    } else {
        // Override cursors stack, so the loop takes off as many as were put on. Busy states do not
        // nest: a single ProgramaOcupado(false) ends them all.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        Libre = 1;
    }
    return true;
}

// Gives the pointer back without touching Libre: an override cursor would cover the editor's
// windows too, while the program still counts as busy behind them.
void TFCrearQuiniela::CederCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFCrearQuiniela::BotPronosticarClick()
{
    ProgramaOcupado(true);
    ToolBarMas->hide();
    // The filter receives a function instead of a value, so it reads Libre as it stands at the
    // moment it asks.
    PonerGanchoAplicacion(this, FiltroClics([this] { return Libre != 0; }, true));
    PedirDatosPronostico();
    // Only 1 makes the browser follow new bets. The 2 stands when a pending close keeps the editor
    // from opening, and the code below then just restores the window.
    int resultado = 2;
    if (ModoQuiniela) {
        // The Quiniela's tables are made anew on each click, without asking PronosticoHecho.
        ConfianzaPronostico = std::make_unique<TablaConfianza>();
        PronosticoPropio = std::make_unique<FilaPronostico[]>(16);
        TablaResultados = std::make_unique<TablaResultadosPartidos>();
        PronosticoPleno = std::make_unique<PronosticoGoles>();
        PronosticoPleno->fill(4);
        TrabajoPronosticoQuiniela();
        PronosticoHecho = 1;
        EsperarDatosPronostico();
        // A close the player asked during the waits opens no editor.
        if (!cierrePendiente_) {
            hide();
            QuitarGanchoAplicacion();
            ProcesarMensajes();
            CederCursor();
            resultado = AbrirEditorQuinielaCubrir();
        }
    } else {
        // The Quinigol's forecast is kept between clicks while PronosticoHecho is set;
        // BotCalibrarClick clears it when the weights dialog returns 1, and the next click then
        // works it out again.
        if (!PronosticoHecho) {
            ConfianzaPronostico = std::make_unique<TablaConfianza>();
            TablaResultados = std::make_unique<TablaResultadosPartidos>();
            PronosticoQuiniGol = std::make_unique<std::array<PronosticoGoles, 7>>();
            for (auto& f : *PronosticoQuiniGol)
                f.fill(4);
            // ActualizarBotonCalibrar sets PesosDesactivados when the weights file is not there.
            // The editor then opens on the tables as just filled, and since PronosticoHecho is not
            // set here, a later click tries again.
            if (!PesosDesactivados) {
                TrabajoPronosticoQuiniGol();
                PronosticoHecho = 1;
            }
        }
        EsperarDatosPronostico();
        if (!cierrePendiente_) {
            hide();
            ProcesarMensajes();
            CederCursor();
            resultado = AbrirEditorQuiniGolCubrir();
            ToolBarMas->hide();
            show();
            QuitarGanchoAplicacion();
        }
    }
    if (resultado == 1) {
        if (FiltroJornadas == kPronosticable) {
            if (ModoQuiniela)
                LeerJornadasQuiniela();
            else
                LeerJornadasQuiniGol();
            FiltroJornadas = kMantener;
            RConPronost->setChecked(false);
            Marcar(RConPronost);
        } else {
            // Saved from another view: the browser stays as it was, but the
            // matchday's buttons know its new bets.
            ReleerApuestas();
        }
    }
    ToolBarMas->hide();
    show();
    PMenu->setFocus();
    ProcesarMensajes();
    // The filter may have been taken off around the editor, so it is put back on every path.
    // FormActivate removes it the next time the window is activated.
    PonerGanchoAplicacion(this, FiltroClics([this] { return Libre != 0; }, true));
    ProgramaOcupado(false);
}

void TFCrearQuiniela::BotVerClick()
{
    hide();
    ProcesarMensajes();
    const int r = AbrirEditorVer();
    // Bets may have been deleted in the view, whatever it closed with (the
    // only one closes it with Cancel, where PRONOSTICABLE may already be the
    // filter and is not applied again): Ver and Escrutinio follow the bets
    // that are left, never offering a view of none.
    ReleerApuestas();
    if (r == 2) {
        if (Temporadas.TemporadaVista == Temporadas.TemporadaActual)
            Marcar(RAct);
        PMenu->setFocus();
    }
    ToolBarMas->hide();
    show();
    QuitarGanchoAplicacion();
    // Takes off whatever wait cursors are left. Libre needs no reset, as this command does not
    // clear it.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFCrearQuiniela::BotEscrutinioClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set by hand because ProgramaOcupado(true) would also serve the queued events at this point;
    // ProgramaOcupado(false) at the end undoes both settings.
    Libre = 0;
    ToolBarMas->hide();
    EscrutinioEnCurso = 1;
    // Without bets on the matchday there is nothing to check, so only the prize amounts are shown;
    // with bets the scrutiny editor opens.
    if (!Jornadas.Apuestas(JornadaElegida)) {
        // The amounts are shown only from a document that reads: a damaged
        // one here is fetched again, and one of the service's that does not
        // read never lands.
        if (TraerPremios() && !cierrePendiente_)
            TrabajoImportePremios();
    } else {
        hide();
        ProcesarMensajes();
        CederCursor();
        if (AbrirEditorEscrutinio() == 1)
            MostrarResultadosEscrutinio();
        ToolBarMas->hide();
        show();
        QuitarGanchoAplicacion();
    }
    EscrutinioEnCurso = 0;
    ProgramaOcupado(false);
}

// Brings the result buttons into line with what is stored for the matchday, then reads the
// matchday list again. alguno records whether at least one valid result was found, which decides
// below whether the results filter can stay.
void TFCrearQuiniela::MostrarResultadosEscrutinio()
{
    bool alguno = false;
    if (ModoQuiniela) {
        TBDQuinielas bd(Temporadas.TemporadaVista, JornadaElegida);
        for (int i = 1; i <= 14; ++i) {
            // Cleared first, so a match whose stored mark is none of the three letters ends with
            // no sign chosen.
            RSultQ[i]->RestaurarC();
            switch (bd.Resultado(std::int8_t(i))) {
            case 'a': RSultQ[i]->AsignarUno(); alguno = true; break;
            case 'b': RSultQ[i]->AsignarEquis(); alguno = true; break;
            case 'c': RSultQ[i]->AsignarDos(); alguno = true; break;
            default: break;
            }
        }
        for (int g = 0; g < 4; ++g) {
            CL[g]->DeSeleccionar();
            CF[g]->DeSeleccionar();
        }
        const char l = bd.Resultado(15), f = bd.Resultado(16);
        // The mark is a digit character used as an index: '2' - '0' gives 2 and selects CL[2]. The
        // range test keeps the index within the four buttons; another character leaves them all
        // off.
        if (l >= '0' && l <= '3') {
            CL[l - '0']->Seleccionar();
            alguno = true;
        }
        if (f >= '0' && f <= '3') {
            CF[f - '0']->Seleccionar();
            alguno = true;
        }
        LeerJornadasQuiniela();
    } else {
        TBDQuiniGol bd(Temporadas.TemporadaVista, JornadaElegida);
        for (short m = 1; m <= 6; ++m) {
            for (int g = 0; g < 4; ++g) {
                RL[m][g]->DeSeleccionar();
                RF[m][g]->DeSeleccionar();
                // Each of the four buttons is compared with the stored mark, so a '3' selects only
                // g = 3 and a mark outside '0' to '3' selects none.
                if (bd.GetResultado(m, 0) == char('0' + g)) {
                    RL[m][g]->Seleccionar();
                    alguno = true;
                }
                if (bd.GetResultado(m, 1) == char('0' + g)) {
                    RF[m][g]->Seleccionar();
                    alguno = true;
                }
            }
        }
        LeerJornadasQuiniGol();
    }
    EstadoBotones();
    // With no result left here, the results filter no longer suits this matchday, and the browser
    // moves to RConPronost.
    if (FiltroJornadas == kConResultados && !alguno) {
        Marcar(RConPronost);
        PMenu->setFocus();
    } else if (FiltroJornadas != kConResultados) {
        RConResult->setEnabled(true);
        PonerColor(LConResult, kMarino);
    }
}

void TFCrearQuiniela::BotIforClick()
{
    ToolBarMas->hide();
    ProgramaOcupado(true);
    // A report that could not be written is not replaced by an older one.
    if (EscribirInformeTemporada() &&
        ExisteArchivo(RutaPrograma("Dat/T" + DosDigitos(Temporadas.TemporadaVista) + "/InformeQ.xml")))
        AbrirInformeTemporada();
    else
        Aviso("No ha sido posible editar el Informe");
    ProgramaOcupado(false);
}

void TFCrearQuiniela::BotCalibrarClick()
{
    ProgramaOcupado(true);
    // The matchday is passed on only when it is the last one: with 38 matchdays, 38 gives 38 and
    // 37 gives 0.
    const int m = JornadaElegida == Jornadas.NumJornadas ? JornadaElegida : 0;
    hide();
    ProcesarMensajes();
    CederCursor();
    if (AbrirFactores(m) == 1)
        PronosticoHecho = 0;
    // Done whatever the dialog returned, so the icon and PesosDesactivados match the weights file
    // now on disk.
    ActualizarBotonCalibrar();
    ToolBarMas->hide();
    show();
    QuitarGanchoAplicacion();
    ProgramaOcupado(false);
}

void TFCrearQuiniela::MClick() { AbrirComparativa(); }

void TFCrearQuiniela::BotBajarClick()
{
    ToolBarMas->hide();
    // The season being viewed goes into the address, not the current one: a view of 25 asks for
    // Tmp=25.
    AbrirPaginaServicio("/Ranking.php?Tmp=" + std::to_string(Temporadas.TemporadaVista));
}

void TFCrearQuiniela::ImgUsuariosClick() { AbrirPaginaServicio("/Comunidad.php"); }
void TFCrearQuiniela::ImgForoClick() { AbrirPaginaServicio("/foros/"); }
void TFCrearQuiniela::ImgYClick() { AbrirPagina(Ajuste("CanalVideo", "https://www.youtube.com/")); }

void TFCrearQuiniela::BotCorreoClick()
{
    const std::string direccion = Ajuste("CorreoSoporte", "soporte@brovena.invalid");
    AbrirOAvisarAqui("mailto:" + direccion,
                     "No se ha podido abrir el programa de correo. Puede escribir a " + direccion + "..");
}

void TFCrearQuiniela::AbrirPagina(const std::string& destino)
{
    AbrirOAvisarAqui(destino, "No se ha podido abrir la pagina en el navegador..");
}

void TFCrearQuiniela::AbrirPaginaServicio(const std::string& pagina)
{
    const std::string url = UrlServicio(pagina);
    if (url.empty()) {
        // No web host: there is no page to hand to the browser.
        Aviso(kSinServicio);
        return;
    }
    AbrirPagina(url);
}

void TFCrearQuiniela::AbrirOAvisarAqui(const std::string& destino, const std::string& aviso)
{
    // The desktop may tell only later that nothing took it.
    QPointer<TFCrearQuiniela> yo(this);
    // The callback may run after this method has returned, so it holds its own copy of the text.
    // yo turns null once the window is destroyed, and the notice is then dropped.
    AbrirEnlace(destino, [yo, aviso] {
        if (yo)
            yo->Aviso(aviso);
    });
}

// A lacking manual, a lacking reader and a failed opening each have their own message, and the
// first two end the command before anything is launched.
void TFCrearQuiniela::BotMaClick()
{
    const std::string manual = RutaPrograma("Inf/ManualBV.pdf");
    if (!ExisteArchivo(manual)) {
        Aviso("No se encuentra el manual del programa en " + manual + "..");
        return;
    }
    // A PDF reader must be registered with the desktop.
    if (!HayProgramaPara("application/pdf")) {
        Aviso("Debe tener instalado un lector de archivos Pdf en su PC");
        return;
    }
    AbrirOAvisarAqui(manual, "No se ha podido abrir el manual con el lector de archivos Pdf..");
}

void TFCrearQuiniela::ImgUsuarioClick()
{
    TrabajoAlta();
    // Read after TrabajoAlta, so a name it stored is picked up. An empty name leaves the title and
    // NombreUsuario as they were.
    Registro reg(true);
    const std::string nombre = reg.LeerCadena("NUsuario");
    if (!nombre.empty()) {
        setWindowTitle(Q(nombre));
        NombreUsuario = nombre;
    }
}

bool TFCrearQuiniela::AbrirEnlace(const std::string& destino, std::function<void()> sin_abrir)
{
    return AbrirOAvisar(destino, std::move(sin_abrir));
}

void TFCrearQuiniela::Aviso(const std::string& texto)
{
    // Once the player has asked to close, what a command still has to say
    // (of a wait the close stopped) is not shown: the window closes.
    if (cierrePendiente_)
        return;
    CajaMensaje box(QMessageBox::Critical, QString(), Q(texto), QMessageBox::Ok, this);
    // exec() runs its own event loop: the calling command goes on only when the box is closed, and
    // until then CerrarAlQuedarLibre sees an active modal window and waits.
    box.exec();
}

} // namespace brovena
