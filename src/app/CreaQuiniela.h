#pragma once
// TFCrearQuiniela: the main window. It does the start-up before it is first
// shown, browses the stored seasons and the matchdays of the Quiniela or the
// Quinigol, shows the selected matchday with its results and jackpot, and opens
// every other window of the program for the season and matchday shown.
//
// The browser's arithmetic lives in CreaQuinielaTemporadas.h; the window holds
// the controls (named as the rest of the program knows them) and the state
// that the commands act on.
//
// Files by part, all in app/: CreaQuiniela.cpp (the window, its start values,
// the label colours), CreaQuinielaControles.cpp (the controls as laid out, the
// toolbar's images), CreaQuinielaArranque.cpp (the start-up and life cycle,
// the countdown), CreaQuinielaServicio.cpp (the commands' exchanges with the
// service), CreaQuinielaJuego.cpp (the season arrows, the game switch),
// CreaQuinielaJornadas.cpp (the matchday browser: the list, the arrows, the
// matchday's buttons), CreaQuinielaFiltros.cpp (the filters of the list),
// CreaQuinielaPartidos.cpp (the matchday shown, its hints, the report button),
// CreaQuinielaComandos.cpp (the toolbar's commands, the top panel's links),
// CreaQuinielaVentanas.cpp (the windows it opens, the overlay's jobs); what
// they share: CreaQuinielaPiezas.h.
#include "app/CreaQuinielaTemporadas.h"
#include "model/TablasPronostico.h"

#include <QColor>
#include <QEvent>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;
class QToolButton;
class QMouseEvent;
class TQuiniela;
class TQuiniGol;
struct LecturaTemporada;
class TRsultadoQuiniela;
class TCasillaNumerica;

namespace brovena {
class Reloj;
class TCronos;
struct EstadoArranque;

class TImagenPulsable;

class TFCrearQuiniela : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAncho = 458, kAlto = 548;
    // Top of the Quinigol panel in the matchday group, below the caption line
    // where the matchday list and the arrows stand.
    static constexpr int kTopPanelQuiniGol = 24;
    // The message by which the window asks itself for its deferred start.
    static constexpr int kMensajeArranque = QEvent::User + 101;

    // reloj: the clock of the start-up's polls (tests give their own).
    explicit TFCrearQuiniela(QWidget* owner = nullptr, Reloj* reloj = nullptr);
    ~TFCrearQuiniela() override;

    // --- State of the main window ------------------------------------------
    std::string DirAplicacion;
    std::string NombreUsuario;
    std::string AnfitrionFtp, UsuarioFtp, ClaveFtp;
    std::int16_t PuertoFtp = 0;
    std::string ClaveIP;
    std::string TextoFechaCierre, HoraCierre;
    // What the last season report run told the player, printed with the report.
    std::string AvisoInforme;
    double FechaCierre = 0;
    std::uint8_t ModoQuiniela = 1;
    std::uint8_t Libre = 1;
    std::uint8_t ArranqueHecho = 0;
    std::uint8_t ArranqueEnCurso = 0; // the deferred start is running or posted
    std::uint8_t PesosDesactivados = 0;
    std::uint8_t PronosticoHecho = 0;
    std::uint8_t EscrutinioEnCurso = 0;
    bool EnLinea = false; // the connection test of the start-up

    TemporadasGuardadas Temporadas; // table of seasons; TemporadaActual / TemporadaVista
    JornadasTemporada Jornadas;     // flags of the shown season and game
    std::uint8_t JornadaElegida = 0;
    std::uint8_t FiltroJornadas = 0;
    std::uint16_t PrimeraJornadaLista = 0, UltimaJornadaLista = 0;
    std::uint8_t EstadoFlechas = 0;
    std::uint8_t RefrescarLista = 0;
    std::uint8_t FilaRotulo = 1;
    std::array<std::uint8_t, 16> ResultadosVirtuales{};
    int ImagenCalibrar = 4; // image of BotCalibrar: 4 weights in use, 9 disabled

    // The countdown: running from MostrarCuentaAtras until it reaches zero.
    std::unique_ptr<TCronos> Cronos;
    // The local date-time now, in days (tests give their own).
    std::function<double()> AhoraLocal;

    std::unique_ptr<TQuiniela> QuinielaVista;
    std::unique_ptr<TQuiniGol> QuiniGolVista;

    std::unique_ptr<TablaConfianza> ConfianzaPronostico;
    std::unique_ptr<FilaPronostico[]> PronosticoPropio; // 16 rows
    std::unique_ptr<TablaResultadosPartidos> TablaResultados;
    std::unique_ptr<PronosticoGoles> PronosticoPleno;
    std::unique_ptr<std::array<PronosticoGoles, 7>> PronosticoQuiniGol;

    // --- Start-up -----------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void ArranqueDiferido();
    void FormDestroy();
    void MostrarCuentaAtras();

    // --- Seasons and game ---------------------------------------------------
    void CargarTemporadas();
    std::string TextoTemporada() const { return Temporadas.TextoTemporada(); }
    void LBotMeClick();
    void LBtMasClick();
    void BotQuinielaClick();
    void BotQuiniGolClick();
    void CambiarJuego(bool quiniela);
    // The rows of the shown game in the matchday group: the Quinigol panel
    // below the caption line, or the Quiniela rows.
    void MostrarPanelJuego();
    // The shown season's view built again (its matchdays, the list's filter
    // and the matchday shown); RefrescarTemporada keeps the current season in
    // the settings first, which the window's construction leaves for after
    // its first paint.
    void RefrescarTemporada();
    void MostrarTemporada();
    // The season arrows, as the shown season and the table allow.
    void FlechasTemporada();

    // --- Matchday browser ---------------------------------------------------
    void InicializarJornadasQuiniela();
    void InicializarJornadasQuiniGol();
    void LeerJornadasQuiniela();
    void LeerJornadasQuiniGol();
    // The shown game's flags read again after an editor saved or deleted
    // bets, and the matchday's buttons set from them (Ver, Escrutinio).
    void ReleerApuestas();
    void LlenarListaJornadas();
    void AplicarFiltroInicial();
    void RTodasClick();
    void RActClick();
    void RConPronostClick();
    void RConResultClick();
    void LTodasClick();
    void LActClick();
    void LConPronostClick();
    void LConResultClick();
    void CNListQuiSelect(int indice);
    void ImgFlechMouseDown(int x);
    void ImgFlechMouseUp(int x);
    void EstadoBotones();
    void RotuloYFlechas(bool caso_unico = true);

    // --- Matchday display ---------------------------------------------------
    void MostrarJornada();
    void MostrarJornadaQuiniela();
    void ColocarBote(int left);
    void OcultarBote();
    void MostrarJornadaQuiniGol();
    void RotularEncuentro(const std::string& texto);
    void Encuentro1MouseEnter(QLabel* etiqueta);
    void Sp1MouseMove(QWidget* forma);
    void Timer1Timer();
    void SFondoMouseMove();
    void LiberarTablas();

    // --- Commands -------------------------------------------------------------
    void BotPronosticarClick();
    void BotVerClick();
    void BotEscrutinioClick();
    void BotIforClick();
    void BotCalibrarClick();
    void MClick();
    void BotBajarClick();
    void BotMaClick();
    void BotCorreoClick();
    void ImgUsuarioClick();
    void ImgUsuariosClick();
    void ImgForoClick();
    void ImgYClick();

    // Seams for the windows of the bet editors, the forecast and the reports:
    // each opens its window modally and answers its modal result (1 OK, 2
    // Cancel). Until a window exists its seam answers 2 without opening anything.
    virtual int AbrirEditorQuinielaCubrir();
    virtual int AbrirEditorQuiniGolCubrir();
    virtual int AbrirEditorVer();
    virtual int AbrirEditorEscrutinio();
    // The Quinigol editor in view (2) or scrutiny (3) mode.
    int AbrirEditorQuiniGolVer(std::uint8_t modo);
    // Rebuilds the season report; false when it could not be written (told).
    virtual bool EscribirInformeTemporada();
    // The viewer of the report just written, which prints what its run told.
    virtual void AbrirInformeTemporada();
    virtual int AbrirFactores(int jornada);
    virtual void AbrirComparativa();
    // The jobs of the overlay window.
    virtual void TrabajoArranque();
    virtual void TrabajoAlta();
    virtual void TrabajoPronosticoQuiniela();
    virtual void TrabajoPronosticoQuiniGol();
    virtual void TrabajoImportePremios();
    // Messages of the main window (stop icon, empty caption); the tests record them.
    virtual void Aviso(const std::string& texto);
    // Opens a page, mail or file through the desktop (controls/Escritorio.h
    // says what may be opened); sin_abrir is called when the desktop cannot
    // open it, at once or later (AbrirOAvisar).
    virtual bool AbrirEnlace(const std::string& destino, std::function<void()> sin_abrir = {});
    // A page or a mail opened, or the player told in aviso that it could not be.
    void AbrirPagina(const std::string& destino);
    // A page of the service's web host (pagina: its path and query), or the
    // player told that no service is configured when no web host is named.
    void AbrirPaginaServicio(const std::string& pagina);
    void AbrirOAvisarAqui(const std::string& destino, const std::string& aviso);

    // Colour of a filter label (red active, navy available, silver not).
    static QColor ColorEtiqueta(const QLabel* etiqueta);
    QWidget* Control(const char* nombre) const;

    // --- Controls ---------------------------------------------------------------
    QFrame* PMenu = nullptr;
    QLabel *LTemp = nullptr, *LDias = nullptr, *LHoras = nullptr, *LMinut = nullptr;
    QLabel *Label21 = nullptr, *LH = nullptr, *LM = nullptr;
    QLabel *Label18 = nullptr, *Label16 = nullptr, *Label20 = nullptr, *Label19 = nullptr;
    TImagenPulsable *ImgUsuario = nullptr, *ImgUsuarios = nullptr, *ImgForo = nullptr, *ImgY = nullptr;
    QToolButton *LBotMe = nullptr, *LBtMas = nullptr;
    QToolButton *BotQuiniela = nullptr, *BotQuiniGol = nullptr;
    QFrame* BarrBot = nullptr;
    QToolButton *BotPronosticar = nullptr, *BotVer = nullptr, *BotEscrutinio = nullptr, *BotCalibrar = nullptr;
    QToolButton *BotBajar = nullptr, *uuu = nullptr, *BotMa = nullptr, *BotCorreo = nullptr;
    QFrame* ToolBarMas = nullptr;
    QToolButton* BotIfor = nullptr;
    QGroupBox* GQuiniela = nullptr;
    QComboBox* CNListQui = nullptr;
    QFrame* PFlech = nullptr;
    TImagenPulsable* ImgFlech = nullptr;
    std::array<QLabel*, 16> Encuentro{}; // 1..15
    std::array<QLabel*, 16> P{};         // 1..15
    QLabel *Encuentro15B = nullptr, *P15B = nullptr;
    std::array<TRsultadoQuiniela*, 15> RSultQ{}; // 1..14
    std::array<TCasillaNumerica*, 4> CL{}, CF{};
    QFrame* PQuiniGol = nullptr;
    std::array<QLabel*, 13> Equipo{};   // 1..12
    std::array<QLabel*, 7> PqgL{}, PqgF{}; // 1..6
    std::array<std::array<TCasillaNumerica*, 4>, 7> RL{}, RF{}; // [match 1..6][goals]
    std::array<QFrame*, 7> Sp{};
    QFrame* PBote = nullptr;
    QLabel* LBot = nullptr;
    // What the start still does once the window is on the screen (the player's
    // folder being prepared), shown at the window's foot while it lasts.
    QLabel* LPreparacion = nullptr;
    QFrame* ShapQui = nullptr;
    QRadioButton *RTodas = nullptr, *RAct = nullptr, *RConPronost = nullptr, *RConResult = nullptr;
    QLabel *LTodas = nullptr, *LAct = nullptr, *LConPronost = nullptr, *LConResult = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void CrearControles();
    void PonerColor(QLabel* etiqueta, const QColor& color);
    void ActualizarBotonCalibrar();
    // al_pulsar: the arrow pressed, shown at once.
    void PonerImagenFlechas(const std::string& nombre, bool al_pulsar);
    void ControlesFiltro(QRadioButton* propio, QLabel* etiqueta);
    // PRONOSTICABLE's circle and its caption enabled (navy) or not (silver).
    void HabilitarPronosticable(bool si);
    void AplicarFiltro(FiltroJornada filtro);
    bool FiltroVacio(QRadioButton* propio, bool vacio);
    void Marcar(QRadioButton* boton); // checks a button as a click would
    bool ProgramaOcupado(bool ocupado);
    // A window the player works in opens now: the hourglass of the work
    // before it goes (the main window, hidden, stays busy until it closes).
    void CederCursor();
    void MostrarResultadosEscrutinio();
    bool HayResultadosQuiniela(int jornada) const;
    bool JornadaCompleta(int jornada) const;
    void LeerUsuario();
    // Steps 9 and 10 of the start-up: the season, the user name and the
    // forum flag of the settings; the season table (again after the
    // start-up's exchange and update).
    void LeerAjustesGuardados();
    // The current season taken from the program folder (the settings had
    // none), kept in Temp once the window is on the screen.
    void GuardarTemporadaActual();
    bool temporadaPorGuardar_ = false;
    // The start-up's exchange with the service (app/Arranque.h), on the
    // thread that calls it (never the window's): esperando is told what it
    // waits for; the countdown comes to the window through its events.
    EstadoArranque IntercambioServicio(const std::function<void(const char*)>& esperando);
    // The exchange on a thread of its own, nothing shown; its outcome comes
    // to the window through its events.
    void IntercambioDeFondo();
    void AplicarArranque(const EstadoArranque& e);
    std::future<void> intercambio_;
    // The start's job ran the update window, which may have brought seasons
    // and files: the deferred start reads the view again after it.
    bool actualizacionEnArranque_ = false;
    // The stops of the waits of the window's own threads (the exchange
    // above, Pronosticar's requests below): set when the wait for them is
    // stopped and when the window goes, which then waits for them no longer
    // than they take to stop.
    std::shared_ptr<std::atomic<bool>> paradaIntercambio_, paradaDatos_;
    // Pronosticar's odds request and the users' forecasts, asked off the
    // window's thread: started when Pronosticar is pressed, so a silent
    // service is waited for beside the forecast's own downloads and not after
    // them, and waited for (the windows painted) before the editor, which
    // reads them. The exchange tells whether the service answered; the
    // editor says what did not come of a service that did not.
    void PedirDatosPronostico();
    void EsperarDatosPronostico();
    std::future<bool> datosPronostico_;
    bool datosSinRespuesta_ = false;
    // The prize document of the matchday shown, from the season folder or the
    // service (scrutiny/Descargas.h); false, the player told why, when none
    // reads.
    bool TraerPremios();
    std::string UrlServicio(const std::string& pagina) const;

    // The window manager's close (the title bar's ×) asked while a wait runs
    // or a window of the program holds the main window (Qt drops the close of
    // a window that a modal one blocks): a wait is stopped, the report
    // viewer (it only shows) is closed, and the program closes once nothing
    // holds it; any other window that holds it is brought to the front.
    void CierreDelGestor();
    void CerrarAlQuedarLibre();
    // The player asked to close the window (the × heard, or the window
    // closed): a wait it ends is followed by no window or message of the
    // command, and the deferred start runs no further.
    bool cierrePendiente_ = false;
    bool cierreOido_ = false;

    bool destruida_ = false;
    bool pintada_ = false; // the window has had its first paint
    // The player pressed a key or a button on the window before the deferred
    // start ended: what it chose stays when the start reads the seasons again.
    bool actuo_ = false;
    void VigilarJugador();
    std::unique_ptr<QObject> vigia_;
    // The season view after the deferred start read the seasons again: built
    // afresh, or, once the player acted, the season, game, filter and
    // matchday the player chose kept with their files read again.
    void VistaTrasArranque(std::uint16_t vista);
    // The listing of the shown season's folder while its view is built
    // (MostrarTemporada), which every reader of the view takes; null outside it.
    const LecturaTemporada* lecturaVista_ = nullptr;
    // While the view is built, the filters applied one after the other show
    // their matchday once, at the end (muestraPendiente_: one of them asked).
    bool armandoVista_ = false;
    bool muestraPendiente_ = false;
    void LineaPreparacion(const std::string& texto);
    Reloj* reloj_ = nullptr;
};

// The window of the program (the first one created), or null.
TFCrearQuiniela* VentanaPrincipal();

} // namespace brovena
