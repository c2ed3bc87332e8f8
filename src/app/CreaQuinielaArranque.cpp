// The start-up and life cycle of the main window: the service's start-up
// exchange, the deferred start once on screen and the countdown.
#include "app/CreaQuinielaPiezas.h"
#include "app/Arranque.h"
#include "app/Cronos.h"
#include "app/Transparencia.h"
#include "comparison/VentanaComparativa.h"
#include "controls/FuentePrograma.h"
#include "controls/Gancho.h"
#include "forecast/GeneraPrns.h"
#include "model/Clasequiniela.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasequinigol.h"

#include "controls/EsperaVentanas.h"
#include "platform/CierreVentana.h"
#include "platform/EsperaServicio.h"
#include "scrutiny/InformeG.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace brovena {
using namespace principal;

void TFCrearQuiniela::FormCreate()
{
    // Every date text of the program is "dd-mm-yyyy" (platform/Formatos.h);
    // nothing to set per process.
}

bool TFCrearQuiniela::event(QEvent* e)
{
    if (e->type() == QEvent::Show && !cierreOido_) {
        // The title bar's × is heard however the window is held.
#if QT_CONFIG(xcb)
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            cierreOido_ = OirCierreVentana(x11->connection(), std::uintptr_t(winId()), [this] { CierreDelGestor(); });
#endif
    }
    if (e->type() == QEvent::Paint)
        pintada_ = true;
    if (e->type() == QEvent::WindowActivate) {
        FormActivate();
    } else if (e->type() == QEvent::Show && !ArranqueHecho && !ArranqueEnCurso) {
        // A window manager that does not activate the window still gets the start.
        FormActivate();
    } else if (e->type() == QEvent::Type(kMensajeArranque)) {
        ArranqueDiferido();
        return true;
    }
    return QWidget::event(e);
}

void TFCrearQuiniela::FormActivate()
{
    QuitarGanchoAplicacion();
    LTemp->setEnabled(true);
    // The ranking is the Quiniela's: it stays off in the Quinigol game.
    BotBajar->setEnabled(ModoQuiniela != 0);
    ActualizarBotonCalibrar();
    if (!ArranqueHecho && !ArranqueEnCurso) {
        ArranqueEnCurso = 1;
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kMensajeArranque)));
    }
}

void TFCrearQuiniela::ActualizarBotonCalibrar()
{
    const bool existe = ExisteArchivo(RutaPrograma(ModoQuiniela ? "Dat/PrcntFat.prq" : "Dat/PrcntFatQG.prq"));
    ImagenCalibrar = existe ? 4 : 9;
    PesosDesactivados = existe ? 0 : 1;
    BotCalibrar->setIcon(IconoLista(ImagenCalibrar));
}

namespace {

// Notes whether the player pressed a key or a button on the window.
class VigiaJugador : public QObject {
public:
    VigiaJugador(QWidget* ventana, bool& actuo) : ventana_(ventana), actuo_(actuo) { qApp->installEventFilter(this); }
    ~VigiaJugador() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::KeyPress)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == ventana_)
                actuo_ = true;
        return false;
    }

private:
    QWidget* ventana_;
    bool& actuo_;
};

} // namespace

void TFCrearQuiniela::VigilarJugador()
{
    vigia_ = std::make_unique<VigiaJugador>(this, actuo_);
}

void TFCrearQuiniela::ArranqueDiferido()
{
    // A window the player closed meanwhile starts nothing more: the program
    // ends at once, and a start after it finds the folder free.
    const auto terminar = [this] {
        vigia_.reset();
        ArranqueHecho = 1;
        ArranqueEnCurso = 0;
    };
    if (ArranqueHecho || cierrePendiente_)
        return terminar();
    ArranqueEnCurso = 1;
    repaint();
    // The window is on screen before the overlay: 200 ms, in which what the
    // start left for once the window is painted is done (HacerTrasPintado:
    // the program's icon, the player's folder made or brought up to date).
    // The player's clicks and keys wait until it is: what they open reads
    // that folder.
    QElapsedTimer pausa;
    pausa.start();
    while (!pintada_ && pausa.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (cierrePendiente_)
        return terminar();
    // The player's folder may take a moment: the busy pointer and the line
    // at the window's foot show it. The player's clicks meanwhile wait, and
    // are answered after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PonerLineaEspera([this](const std::string& texto) { LineaPreparacion(texto); });
    HacerTrabajosTrasPintado();
    PonerLineaEspera({});
    // The comparison's letters, which its first opening would wait for, and
    // the faces the main window does not draw in (the editors' fixed pitch).
    PrepararLetrasComparativa();
    CargarLetrasRestantes();
    QApplication::restoreOverrideCursor();
    Esperar(int(std::max<qint64>(0, 200 - pausa.elapsed())));
    if (cierrePendiente_)
        return terminar();
    TrabajoArranque();
    ProcesarMensajes();
    if (cierrePendiente_)
        return terminar();
    if (actualizacionEnArranque_) {
        // What the service's settings file may have changed, and the seasons
        // the update may have brought.
        const std::uint16_t vista = Temporadas.TemporadaVista;
        LeerAjustesGuardados();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        VistaTrasArranque(vista);
        QApplication::restoreOverrideCursor();
    } else {
        // Nothing has changed the folder since the view was read (the
        // copy's end reads it again): what the view shows stands, and only
        // what waited for the first paint is done.
        GuardarTemporadaActual();
        ActualizarBotonCalibrar();
    }
    terminar();
}

// The line on the matchday's caption line, right of its arrows: the window
// keeps its size and its view, which is filled again once the copy is done
// with what it brought (what shipped, for a new player, which the view was
// read from). Meanwhile the window is painted and what is not the player's
// input is served (a second start's call, the window system's); the
// player's clicks and keys wait for the start's next turn at them.
void TFCrearQuiniela::LineaPreparacion(const std::string& texto)
{
    if (LPreparacion->text() == Q(texto) && LPreparacion->isVisible() == !texto.empty()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    LPreparacion->setText(Q(texto));
    if (texto.empty()) {
        LPreparacion->hide();
        // What the copy brought is shown before anything is told of it.
        const std::uint16_t vista = Temporadas.TemporadaVista;
        LeerAjustesGuardados();
        VistaTrasArranque(vista);
    } else {
        LPreparacion->show();
        LPreparacion->raise();
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFCrearQuiniela::VistaTrasArranque(std::uint16_t vista)
{
    // What the weights are, as the folder now holds them (the copy or the
    // update may have brought them).
    ActualizarBotonCalibrar();
    int indice = -1;
    for (int i = 0; i < Temporadas.Entradas(); ++i)
        if (Temporadas.TablaTemporadas[std::size_t(i)] == vista)
            indice = i;
    if (!actuo_ || indice < 0) {
        RefrescarTemporada();
        return;
    }
    // The season the player shows, in the table as it now stands.
    Temporadas.TemporadaVista = vista;
    Temporadas.IndiceTemporada = std::int16_t(indice);
    LTemp->setText(Q(TextoTemporada()));
    LTemp->adjustSize();
    GuardarTemporadaActual();
    FlechasTemporada();
    ReleerApuestas();
    MostrarJornada();
}

void TFCrearQuiniela::CierreDelGestor()
{
    QWidget* modal = QApplication::activeModalWidget();
    const bool espera = HayEsperaEnCurso();
    if (!modal && !espera)
        return; // the window has the close itself
    // The program's own forecast stops where it stands (its Cancelar is not
    // pressed: it is the downloads'), and a job the close may end opens
    // nothing more.
    auto* generador = qobject_cast<TFGeneraPrns*>(modal);
    auto* trabajo = qobject_cast<TFTransparencia*>(modal);
    if (generador || (trabajo && trabajo->CierrePedido)) {
        if (generador)
            generador->Nucleo().Detener();
        if (espera)
            DetenerEsperaEnCurso();
    } else if (espera || (modal && PulsarParada(modal))) {
        // The wait ends as the player's stop ends it (the update window's
        // Detener pressed for it), and the program closes after it.
        if (modal)
            PulsarParada(modal);
        DetenerEsperaEnCurso();
    } else if (qobject_cast<TFINforme*>(modal)) {
        modal->close(); // it only shows: nothing is lost
    } else {
        // A window the player must answer or leave first: it comes forward.
        modal->raise();
        modal->activateWindow();
        return;
    }
    if (!cierrePendiente_) {
        cierrePendiente_ = true;
        CerrarAlQuedarLibre();
    }
}

void TFCrearQuiniela::CerrarAlQuedarLibre()
{
    if (QApplication::activeModalWidget() || HayEsperaEnCurso() || ArranqueEnCurso || !Libre) {
        if (HayEsperaEnCurso())
            DetenerEsperaEnCurso();
        QTimer::singleShot(50, this, [this] { CerrarAlQuedarLibre(); });
        return;
    }
    close();
}

void TFCrearQuiniela::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        cierrePendiente_ = true;
}

void TFCrearQuiniela::FormDestroy()
{
    if (destruida_)
        return;
    destruida_ = true;
#if QT_CONFIG(xcb)
    // The window system's close of this window is not heard for a window that is gone.
    if (cierreOido_)
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            OirCierreVentana(x11->connection(), std::uintptr_t(internalWinId()), {});
#endif
    // What the window's threads still wait for of the service is stopped.
    for (const auto& parada : {paradaDatos_, paradaIntercambio_})
        if (parada)
            parada->store(true);
    if (datosPronostico_.valid())
        datosPronostico_.wait();
    if (intercambio_.valid())
        intercambio_.wait();
    Cronos.reset();
    QuinielaVista.reset();
    QuiniGolVista.reset();
    LiberarTablas();
    PronosticoQuiniGol.reset();
    // A batch file left in the temporary folder is never run at the end: any
    // process could have put it there. Updates arrive through the mirror.
}

EstadoArranque TFCrearQuiniela::IntercambioServicio(const std::function<void(const char*)>& esperando)
{
    OpcionesArranque o;
    o.reloj = reloj_;
    o.Esperando = esperando;
    // The exchange runs off the window thread: the countdown is the window's.
    o.MostrarCuentaAtras = [this](const EstadoArranque& e) {
        QMetaObject::invokeMethod(
            this,
            [this, texto = e.TextoFechaCierre, hora = e.HoraCierre, fecha = e.FechaCierre] {
                TextoFechaCierre = texto;
                HoraCierre = hora;
                FechaCierre = fecha;
                MostrarCuentaAtras();
            },
            Qt::QueuedConnection);
    };
    return IntercambioArranque(o);
}

void TFCrearQuiniela::IntercambioDeFondo()
{
    // Nothing of it is waited for (the window's end waits for it); what it
    // found is the window's once it is done.
    paradaIntercambio_ = std::make_shared<std::atomic<bool>>(false);
    intercambio_ = std::async(std::launch::async, [this, parada = paradaIntercambio_] {
        detalle::HeredarParada(parada);
        const EstadoArranque e = IntercambioServicio({});
        QMetaObject::invokeMethod(this, [this, e] { AplicarArranque(e); }, Qt::QueuedConnection);
    });
}

void TFCrearQuiniela::AplicarArranque(const EstadoArranque& e)
{
    EnLinea = e.EnLinea;
    ClaveIP = e.ClaveIP;
}

void TFCrearQuiniela::MostrarCuentaAtras()
{
    if (ModoQuiniela != 1)
        return;
    QLabel* etiquetas[3] = {LDias, LHoras, LMinut};
    const double ahora = AhoraLocal ? AhoraLocal() : FechaHoraLocal((reloj_ ? *reloj_ : Reloj::Sistema()).Ahora());
    const CuentaAtras c = CalcularCuentaAtras(FechaCierre, HoraCierre, ahora);
    if (!c.hora_valida) {
        for (QLabel* l : etiquetas) {
            l->setText(QStringLiteral("00"));
            l->adjustSize();
        }
        return;
    }
    const int cifras[3] = {c.dias, c.horas, c.minutos};
    for (int i = 0; i < 3; ++i) {
        etiquetas[i]->setText(Q(TextoCuenta(cifras[i])));
        etiquetas[i]->adjustSize();
        etiquetas[i]->move(kPosicionCuenta[i], etiquetas[i]->y());
    }
    // The count starts from what the labels show.
    Cronos = std::make_unique<TCronos>(
        NumeroDeEtiqueta(LDias->text().toStdString()), NumeroDeEtiqueta(LHoras->text().toStdString()),
        NumeroDeEtiqueta(LMinut->text().toStdString()), [this](const EstadoCronos& e) {
            QLabel* ls[3] = {LDias, LHoras, LMinut};
            const int v[3] = {e.Dias, e.Horas, e.Minutos};
            for (int i = 0; i < 3; ++i) {
                if (e.Terminado) {
                    ls[i]->move(kPosicionFin[i], ls[i]->y());
                    ls[i]->setText(QStringLiteral("--"));
                } else {
                    ls[i]->setText(Q(TextoCuenta(v[i])));
                }
                ls[i]->adjustSize();
            }
        });
}

} // namespace brovena
