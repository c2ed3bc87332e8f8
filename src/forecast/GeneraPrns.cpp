/*
 * Draws the progress window and ties it to NucleoGeneraPrns, which holds the state of the run and
 * acts on the window through callbacks. Both constructors create the core first and then call
 * Construir, which makes the widgets and sets those callbacks. The first show runs FormShow and
 * queues FormActivate, which starts the run. From then on Refrescar copies the core's fields into
 * the widgets and lets events through, so clicks are handled in the middle of the run, until
 * Cerrar ends the dialog.
 */
#include "forecast/GeneraPrns.h"

#include "controls/EsperaVentanas.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace brovena {

bool TFGeneraPrns::PausasReales = true;
// Construir copies this pointer into the core, so a test must set it before creating the window.
Reloj* TFGeneraPrns::RelojDescargas = nullptr;

namespace {

// The style is tied to the object name, so it does not spread to other frames. The parent owns the
// result.
QFrame* Forma(QWidget* padre, const char* nombre, const QRect& r, const QString& estilo)
{
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QString::fromLatin1(nombre), estilo));
    return f;
}

} // namespace

TFGeneraPrns::TFGeneraPrns(QWidget* owner, std::uint8_t pronostico_desactivado, std::uint8_t temporada,
                           std::uint8_t jornada, FilaPronostico* propio, brovena::PronosticoGoles* pleno,
                           TablaResultadosPartidos* resultados, TablaConfianza* confianza,
                           const std::string& clave_ip, std::int32_t left, std::int32_t top)
    : QDialog(owner),
      nucleo_(std::make_unique<NucleoGeneraPrns>(pronostico_desactivado, temporada, jornada, propio, pleno,
                                                 resultados, confianza, clave_ip))
{
    Construir(left, top);
}

TFGeneraPrns::TFGeneraPrns(QWidget* owner, std::uint8_t temporada, std::uint8_t jornada,
                           TablaResultadosPartidos* resultados, std::array<brovena::PronosticoGoles, 7>* quinigol,
                           TablaConfianza* confianza, std::int32_t left, std::int32_t top)
    : QDialog(owner), nucleo_(std::make_unique<NucleoGeneraPrns>(temporada, jornada, resultados, quinigol, confianza))
{
    Construir(left, top);
}

TFGeneraPrns::~TFGeneraPrns() = default;

// Order of creation is order of stacking: the title label comes after its blue band, and Shape1
// last. The window owns all the widgets as their parent.
void TFGeneraPrns::Construir(std::int32_t left, std::int32_t top)
{
    setObjectName(QStringLiteral("FGeneraPrns"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(kAncho, kAlto);
    setCursor(Qt::WaitCursor);

    Shape2 = Forma(this, "Shape2", QRect(0, 0, kAncho, 23), QStringLiteral("background: rgb(0, 0, 160); border: none;"));
    Shape4 = Forma(this, "Shape4", QRect(55, 30, 258, 31), QStringLiteral("background: transparent; border: none;"));
    Label1 = new QLabel(QString::fromLatin1(NucleoGeneraPrns::kTituloQuiniela), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias);
        Label1->setFont(f);
    }
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setGeometry(8, 4, kAncho - 16, 16);
    LMensaje = new QLabel(this);
    LMensaje->setObjectName(QStringLiteral("LMensaje"));
    LMensaje->setGeometry(8, 62, 120, 16);
    PBTemp = new QProgressBar(this);
    PBTemp->setObjectName(QStringLiteral("PBTemp"));
    PBTemp->setGeometry(63, 36, 242, 19);
    // A starting range; Reflejar later sets the maximum the core asks for.
    PBTemp->setRange(0, 200);
    PBTemp->setValue(0);
    PBTemp->setTextVisible(false);
    PBTemp->hide();
    BSalir = new QPushButton(QStringLiteral("Cancelar"), this);
    BSalir->setObjectName(QStringLiteral("BSalir"));
    BSalir->setGeometry(142, 62, 82, 24);
    // In a QDialog a button is auto-default unless told otherwise, and Enter could then press it.
    BSalir->setAutoDefault(false);
    BSalir->setEnabled(false);
    BSalir->setCursor(Qt::WaitCursor);
    connect(BSalir, &QPushButton::clicked, this, [this] { BSalirClick(); });
    MarcarParada(BSalir);
    // The frame lies over everything.
    Shape1 = Forma(this, "Shape1", QRect(0, 0, kAncho, kAlto),
                   QStringLiteral("background: transparent; border: 2px solid rgb(0, 64, 128);"));
    // The frame covers the whole window, so without this it would take the clicks meant for
    // BSalir.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    NucleoGeneraPrns& n = *nucleo_;
    // The fields are copied before events run, so the repaint shows the new values. A click on
    // BSalir can re-enter the core from here.
    n.Refrescar = [this] {
        Reflejar();
        ProcesarMensajes();
    };
    // A stop (the program closing) ends a pause where it stands.
    n.Pausa = [&n](int ms) {
        // With pauses off, pending events are still handled once, so a click is not lost.
        if (!PausasReales) {
            ProcesarMensajes();
            return;
        }
        QElapsedTimer t;
        t.start();
        // Waits in slices of at most 5 ms, looking at Detenido between them: a 12 ms pause goes 5,
        // 5 and about 2.
        while (!n.Detenido && t.elapsed() < ms)
            Esperar(int(std::min<qint64>(5, ms - t.elapsed())));
    };
    n.AbrirPagina = [](const std::string& pagina) { return AbrirEnEscritorio(pagina); };
    n.QuitarFiltro = [] { QuitarGanchoAplicacion(); };
    // Uses done because reject is overridden to do nothing. The dialog result is Accepted however
    // the run ended.
    n.Cerrar = [this] { done(QDialog::Accepted); };
    n.RelojDescargas = RelojDescargas;

    // Offset from the overlay's corner: left 100, top 50 puts the window at 136, 220.
    fija_ = QPoint(left + 36, top + 170);
    FijarPosicion(this, fija_);
}

void TFGeneraPrns::Reflejar()
{
    const NucleoGeneraPrns& n = *nucleo_;
    Label1->setText(QString::fromLatin1(n.Titulo.c_str()));
    // A colour of 0 leaves the bar as it is. Others are padded to six hex digits, so 0xFF becomes
    // #0000ff.
    if (n.ColorBarra) {
        const QString estilo = QStringLiteral("QProgressBar::chunk { background-color: #%1; }")
                                   .arg(n.ColorBarra, 6, 16, QLatin1Char('0'));
        // Setting a style sheet makes Qt restyle the widget, so an unchanged one is not set again
        // on each refresh.
        if (PBTemp->styleSheet() != estilo)
            PBTemp->setStyleSheet(estilo);
    }
    // The maximum goes first because QProgressBar ignores a value outside its range; for the same
    // reason the position is capped, 210 of 200 showing as 200.
    PBTemp->setMaximum(n.BarraMaximo);
    PBTemp->setValue(std::min(n.BarraPosicion, n.BarraMaximo));
    PBTemp->setVisible(n.BarraVisible);
    BSalir->setEnabled(n.SalirActivo);
}

void TFGeneraPrns::FormShow() { nucleo_->FormShow(); }

void TFGeneraPrns::FormActivate()
{
    if (activada_)
        return;
    // Set before the call: the run lets events through, and a second queued activation arriving
    // then must find it already true.
    activada_ = true;
    nucleo_->FormActivate();
}

void TFGeneraPrns::BSalirClick() { nucleo_->BSalirClick(); }

void TFGeneraPrns::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can get further show events, for instance when shown again after being hidden;
    // FormShow must run just once.
    if (mostrada_)
        return;
    mostrada_ = true;
    FormShow();
    // The run starts once the window is up, whether or not the window system
    // activates it.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

bool TFGeneraPrns::event(QEvent* e)
{
    // Waits for mostrada_ so that FormShow has come first. Queuing lets this handler finish before
    // the run begins; if showEvent has queued a call as well, FormActivate ignores the second.
    if (e->type() == QEvent::WindowActivate && mostrada_ && !activada_)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    return QDialog::event(e);
}

} // namespace brovena
