#include "app/Actualizar.h"

#include "controls/EsperaVentanas.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "app/Arranque.h"
#include "app/Espejo.h"
#include "platform/EsperaServicio.h"
#include "platform/Servicio.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace brovena {

TFActualizar::TFActualizar(QWidget* owner, int left, int top, Reloj* reloj) : QDialog(owner), reloj_(reloj)
{
    setObjectName(QStringLiteral("FActualizar"));
    setWindowTitle(QStringLiteral("Actualizar"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(290, 156);
    const QColor marino(0, 0, 128);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 290, 156);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(2);
    QPalette pf = Shape1->palette();
    pf.setColor(QPalette::WindowText, marino);
    Shape1->setPalette(pf);

    ImgLog = new QLabel(this);
    ImgLog->setObjectName(QStringLiteral("ImgLog"));
    ImgLog->setGeometry(21, 25, 64, 64);
    ImgLog->setToolTip(QStringLiteral("Descargando Datos"));
    ImgLog->setCursor(Qt::WaitCursor);

    auto etiqueta = [&](const char* nombre, const char* texto, int x, int y) {
        auto* l = new QLabel(QString::fromLatin1(texto), this);
        l->setObjectName(QString::fromLatin1(nombre));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, marino);
        l->setPalette(p);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    Label1 = etiqueta("Label1", "ACTUALIZANDO DATOS", 110, 40);
    Label2 = etiqueta("Label2", kNota, 19, 100);

    PBTemp = new QProgressBar(this);
    PBTemp->setObjectName(QStringLiteral("PBTemp"));
    PBTemp->setGeometry(100, 69, 157, 19);
    PBTemp->setRange(0, 100);
    PBTemp->setValue(0);
    PBTemp->setTextVisible(false);
    PBTemp->setCursor(Qt::WaitCursor);

    BtSalir = new QPushButton(QStringLiteral("Detener"), this);
    BtSalir->setObjectName(QStringLiteral("BtSalir"));
    BtSalir->setGeometry(111, 120, 76, 29);
    BtSalir->setAutoDefault(false);
    connect(BtSalir, &QPushButton::clicked, this, [this] { BtSalirClick(); });
    MarcarParada(BtSalir);

    // Where this platform's fonts need more room than the window has, the
    // window grows to its longest caption (as far on its right as on its
    // left), what it waits for included.
    int texto = 0;
    for (const char* t : {kNota, kEsperaConexion, kEsperaCierre, kEsperaAjustes})
        texto = std::max(texto, Label2->fontMetrics().horizontalAdvance(QString::fromLatin1(t)));
    Label2->resize(texto, Label2->height());
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const int ancho = std::max(290, 2 * Label2->x() + Label2->width());
    if (ancho > 290) {
        setFixedSize(ancho, 156);
        Shape1->setGeometry(0, 0, ancho, 156);
        const int dx = (ancho - 290) / 2;
        for (QWidget* w : std::initializer_list<QWidget*>{ImgLog, Label1, PBTemp, BtSalir})
            w->move(w->x() + dx, w->y());
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    PosX = left + 66;
    PosY = top + 210;
    FijarPosicion(this, QPoint(PosX, PosY));
}

TFActualizar::~TFActualizar() = default;

void TFActualizar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DirAplicacion = brovena::DirAplicacion();
    CargarImagen(ImgLog, RutaPrograma("Img/bajar.bmp"), true);
    // The activation of the window: no click hook survives it, and the update
    // starts once.
    QuitarGanchoAplicacion();
    if (!hecho_)
        Timer1->start();
}

bool TFActualizar::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        QuitarGanchoAplicacion();
    return QDialog::event(e);
}

void TFActualizar::Timer1Timer()
{
    Timer1->stop();
    if (hecho_)
        return;
    hecho_ = true;
    DescargarDatos();
}

void TFActualizar::BtSalirClick()
{
    BtSalir->setEnabled(false);
    ProcesarMensajes();
    Detenido = true;
    if (espejo_)
        espejo_->Detener();
    ProcesarMensajes();
}

void TFActualizar::MostrarEspera(const char* que)
{
    // Nothing tells how far a wait for an answer has come: the bar says it
    // waits, not a progress it does not know.
    PBTemp->setRange(0, 0);
    Label2->setText(QString::fromLatin1(que));
}

void TFActualizar::MostrarProgreso(int posicion)
{
    if (PBTemp->maximum() == 0) {
        PBTemp->setRange(0, 100);
        Label2->setText(QString::fromLatin1(kNota));
    }
    PBTemp->setValue(posicion);
    PBTemp->repaint();
}

void TFActualizar::DescargarDatos()
{
    BtSalir->show();
    BtSalir->setEnabled(true);
    // Until a session of the service is open, the window waits for it.
    MostrarEspera(kEsperaConexion);
    repaint();
    ProcesarMensajes();
    Detenido = false;
    if (AntesDeActualizar) {
        // The work names its waits from its own thread; the window shows them
        // between its events (the work ends before the window can go).
        const auto esperando = [this](const char* que) {
            QMetaObject::invokeMethod(this, [this, que] { MostrarEspera(que); }, Qt::QueuedConnection);
        };
        const bool contesto = EnSegundoPlano([&] { return AntesDeActualizar(esperando); });
        if (Detenido || !contesto) {
            done(Detenido ? mrCancel : mrOk);
            return;
        }
    }
    const LecturaConfiguracionFtp ftp = LeerConfiguracionFtp();
    AvisosEspejo avisos;
    avisos.progreso = [this](int p) { MostrarProgreso(p); };
    avisos.procesar_mensajes = [] { ProcesarMensajes(); };
    espejo_ = std::make_unique<Espejo>(brovena::CarpetasActuales(), ftp.ajustes, reloj_ ? *reloj_ : Reloj::Sistema(),
                                       std::move(avisos));
    espejo_->LeerUltimaDescarga();
    setCursor(Qt::WaitCursor);
    MostrarEspera(kEsperaConexion);
    PBTemp->show();
    // A stop asked before the walk began counts too.
    const ResultadoEspejo r = Detenido ? ResultadoEspejo::Detenido : espejo_->DescargarDatos();
    unsetCursor();
    if (r != ResultadoEspejo::Detenido)
        PBTemp->hide();
    Detenido = r == ResultadoEspejo::Detenido;
    done(Detenido ? mrCancel : mrOk);
}

} // namespace brovena
