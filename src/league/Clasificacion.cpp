#include "league/Clasificacion.h"

#include "controls/Gancho.h"
#include "controls/Formas.h"
#include "league/GestorJornadas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace brovena {

using liga::ColorRGB;
using liga::PonerColorTexto;
using liga::PonerFondo;
using liga::PonerFuente;
using liga::TForma;

namespace {

constexpr int kAnchoCliente = 613;
// The designed Height counts the caption bar and the borders; the client area
// is this much lower.
constexpr int kMarcoVentana = 30;
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kClaro3D(227, 227, 227);
constexpr int kTopFila1 = 64;
constexpr int kPasoFila = 16;
constexpr int kAltoCelda = 17;

QLineEdit* Celda(QWidget* padre, int left, int top, int ancho)
{
    auto* e = new QLineEdit(padre);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setTextMargins(0, 0, 0, 0);
    e->setGeometry(left, top, ancho, kAltoCelda);
    return e;
}

// A heading: its caption whole from the cell's left edge (an edit's margins
// would cut "POS" in its 22 pixels).
void Cabecera(QWidget* padre, int left, int top, int ancho, const char* texto)
{
    auto* e = new QLabel(QString::fromLatin1(texto), padre);
    e->setGeometry(left, top, ancho, kAltoCelda);
    PonerFuente(e, 10, true);
    PonerFondo(e, kTeal);
    PonerColorTexto(e, Qt::white);
}

} // namespace

TFClasif* TFClasif::Abrir(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
                          TBanderasClasificacion& banderas, std::int16_t top)
{
    if (!TBanderasClasificacion::Valida(liga) || banderas.Abierta(liga))
        return nullptr;
    banderas.Marcar(liga);
    auto* w = new TFClasif(owner, temporada, liga, division, &banderas, top);
    w->show();
    return w;
}

TFClasif::TFClasif(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
                   TBanderasClasificacion* banderas, std::int16_t top)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      tabla_(std::uint16_t(temporada), std::uint16_t(liga), division, top), banderas_(banderas)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Clasificacion"));
    Construir();
    Refrescar();
    ColocarVentana(this, QPoint(tabla_.Left, tabla_.Top));
    // A busy window may have left its click filter behind.
    QuitarGanchoAplicacion();
}

TFClasif::~TFClasif()
{
    // Destroyed with its owner, never closed: the flag goes too, if its
    // object still lives.
    if (!cerrada_ && banderas_)
        banderas_->Limpiar(tabla_.Liga);
}

void TFClasif::Construir()
{
    SClasf = new TForma(this, kNavy, 3, kClaro3D);
    SClasf->setObjectName(QStringLiteral("SClasf"));
    SClasf->setGeometry(0, 0, kAnchoCliente, tabla_.AltoMarco);

    PClasf = new QWidget(this);
    PClasf->setObjectName(QStringLiteral("PClasf"));
    PClasf->setGeometry(3, 3, kAnchoCliente - 6, tabla_.AltoPanel);
    PonerFondo(PClasf, kClaro3D);
    PClasf->hide();

    Shape1 = new TForma(PClasf, kTeal, 1, kTeal);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(2, 3, 168, 39);
    Shape2 = new TForma(PClasf, kTeal, 1, kTeal);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(174, 3, 428, 20);

    EDivision = new QLabel(PClasf);
    EDivision->setObjectName(QStringLiteral("EDivision"));
    PonerFuente(EDivision, 19, true, true);
    PonerColorTexto(EDivision, Qt::white);
    EDivision->move(tabla_.LeftCaptionDivision, 12);
    EDivision->installEventFilter(this);

    LJor = new QLabel(PClasf);
    LJor->setObjectName(QStringLiteral("LJor"));
    PonerFuente(LJor, 11, true);
    PonerColorTexto(LJor, Qt::white);
    LJor->setText(QStringLiteral(" J O  R  N  A  D  A  S"));
    LJor->setGeometry(314, 6, 150, 14);
    LJor->installEventFilter(this);

    Cabecera(PClasf, 174, 25, 141, "          T O T A L");
    Cabecera(PClasf, 318, 25, 141, "          C  A  S  A");
    Cabecera(PClasf, 462, 25, 141, "        F  U  E  R  A");
    Cabecera(PClasf, 2, 45, 22, "POS");
    Cabecera(PClasf, 29, 45, 141, "       E Q U  I  P  O  S");
    for (int grupo = 0; grupo < 3; ++grupo) {
        const char* textos[7] = {"PJ", "PG", "PE", "PP", "GF", "GC", "Pts"};
        for (int k = 0; k < 7; ++k)
            Cabecera(PClasf, 174 + 144 * grupo + 20 * k, 45, 21, textos[k]);
    }

    for (int r = 1; r <= TTablaClasificacion::kFilas; ++r) {
        for (int c = 0; c < TTablaClasificacion::kCeldas; ++c) {
            const auto& col = TTablaClasificacion::kColumnas[std::size_t(c)];
            QLineEdit* e = Celda(PClasf, col.left, kTopFila1 + kPasoFila * (r - 1), col.ancho);
            e->setObjectName(QString::fromLatin1(col.prefijo) + QString::number(r));
            PonerFuente(e, 9, col.negrita);
            if (c != 1) // the numbers ("22" and "54" ran into one glyph)
                liga::SepararCifras(e);
            PonerFondo(e, Qt::white);
            e->hide();
            Celdas[std::size_t(r - 1)][std::size_t(c)] = e;
        }
    }
}

void TFClasif::Refrescar()
{
    const TTablaClasificacion& t = tabla_;
    EDivision->setText(QString::fromStdString(t.CaptionDivision));
    EDivision->adjustSize();
    EDivision->move(t.LeftCaptionDivision, EDivision->y());
    EDivision->setCursor(t.ManoDivision ? Qt::PointingHandCursor : Qt::ArrowCursor);
    LJor->setCursor(t.ManoJornadas ? Qt::PointingHandCursor : Qt::ArrowCursor);

    setFixedSize(kAnchoCliente, t.Alto - kMarcoVentana);
    SClasf->resize(kAnchoCliente, t.AltoMarco);
    PClasf->resize(PClasf->width(), t.AltoPanel);

    for (int r = 0; r < TTablaClasificacion::kFilas; ++r)
        for (int c = 0; c < TTablaClasificacion::kCeldas; ++c) {
            const auto& estado = t.Filas[std::size_t(r)][std::size_t(c)];
            QLineEdit* e = Celdas[std::size_t(r)][std::size_t(c)];
            const QString texto = QString::fromStdString(estado.texto);
            if (e->text() != texto)
                e->setText(texto);
            const QColor color = ColorRGB(estado.color);
            if (e->palette().color(QPalette::Base) != color)
                PonerFondo(e, color);
            e->setVisible(estado.visible);
        }
    PClasf->setVisible(t.PanelVisible);
}

void TFClasif::MostrarClasificacion()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabla_.MostrarClasificacion();
    Refrescar();
    QApplication::restoreOverrideCursor();
}

void TFClasif::EDivisionClick()
{
    if (!tabla_.ManoDivision)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabla_.EDivisionClick();
    Refrescar();
    QApplication::restoreOverrideCursor();
}

void TFClasif::LJorClick()
{
    if (!tabla_.ManoJornadas)
        return;
    const TTablaClasificacion& t = tabla_;
    QPointer<TFAltJorn> jornadas =
        new TFAltJorn(this, std::int16_t(t.NumTemporada), std::int16_t(t.Liga), std::int16_t(t.Division),
                      std::int16_t(t.UltimaJornada), std::int16_t(t.Alto), std::int16_t(x()), std::int16_t(y()));
    jornadas->exec();
    // Should the owner go while the matchday window runs, this window and the
    // matchday window go with it.
    delete jornadas.data();
}

void TFClasif::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        MostrarClasificacion();
}

void TFClasif::closeEvent(QCloseEvent* e)
{
    tabla_.Cerrar();
    if (!cerrada_) {
        cerrada_ = true;
        if (banderas_)
            banderas_->Limpiar(tabla_.Liga);
        emit Cerrada(tabla_.Liga);
    }
    QuitarGanchoAplicacion();
    e->accept();
}

bool TFClasif::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && (o == EDivision || o == LJor)) {
        auto* m = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
            if (o == EDivision)
                EDivisionClick();
            else
                LJorClick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace brovena
