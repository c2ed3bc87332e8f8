/*
 * Shows the matches of a matchday in a frameless modal dialog, with the state held in visor_. The
 * arrows and the drop-down list both pass the choice to visor_ first and then copy its answer into
 * the labels, which keeps the two in step. The constructor only builds hidden rows and takes the
 * heights from the core; the first show loads the data, places the rows and reveals them. Later
 * changes rewrite texts and the visibility of the goals.
 */
#include "league/GestorJornadas.h"

#include "controls/Gancho.h"
#include "controls/Formas.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace brovena {

using liga::PonerColorTexto;
using liga::PonerFuente;
using liga::TForma;

namespace {

constexpr int kAncho = 428;
// Differs from QDialog's own results, Rejected (0) and Accepted (1).
constexpr int kMrCancel = 2;

QLabel* Etiqueta(QWidget* padre, const QString& nombre, int left, int pixeles, bool negrita, QColor color)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    PonerFuente(l, pixeles, negrita);
    PonerColorTexto(l, color);
    // The top is provisional: showEvent moves the label to its row and shows it, keeping the left
    // given here.
    l->move(left, 0);
    l->hide();
    return l;
}

// A label keeps its designed width and grows with a longer caption.
void Poner(QLabel* l, const std::string& texto, int anchoMinimo)
{
    l->setText(QString::fromStdString(texto));
    // adjustSize also shrinks, so a short name would lose the designed width without the next
    // step. The goals pass 0 and keep their exact width.
    l->adjustSize();
    if (l->width() < anchoMinimo)
        l->resize(anchoMinimo, l->height());
}

} // namespace

TFlechasJornada::TFlechasJornada(QWidget* padre) : QWidget(padre)
{
    resize(38, 19);
    Atras = new QToolButton(this);
    Atras->setArrowType(Qt::LeftArrow);
    Atras->setGeometry(0, 0, 19, 19);
    Adelante = new QToolButton(this);
    Adelante->setArrowType(Qt::RightArrow);
    Adelante->setGeometry(19, 0, 19, 19);
    connect(Atras, &QToolButton::clicked, this, [this] { Mover(-1); });
    connect(Adelante, &QToolButton::clicked, this, [this] { Mover(1); });
}

// A maximum below the minimum is raised to it, since std::clamp needs ordered bounds. The position
// is then fitted again: with 1 to 38, a position of 0 becomes 1.
void TFlechasJornada::PonerRango(int minimo, int maximo)
{
    minimo_ = minimo;
    maximo_ = std::max(minimo, maximo);
    PonerPosicion(posicion_);
}

// Sends no signal, so a position set by the program does not come back as a click.
void TFlechasJornada::PonerPosicion(int posicion)
{
    posicion_ = std::clamp(posicion, minimo_, maximo_);
}

// Soltada is sent even at an end: at 38 of 38, a step forward stays at 38 and is still reported.
void TFlechasJornada::Mover(int paso)
{
    PonerPosicion(posicion_ + paso);
    emit Soltada(posicion_);
}

TFAltJorn::TFAltJorn(QWidget* owner, std::int16_t temporada, std::int16_t liga, std::int16_t division,
                     std::int16_t jornada, std::int16_t alto, std::int16_t left, std::int16_t top)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      visor_(std::uint16_t(temporada), std::uint16_t(liga), std::uint16_t(division), jornada, alto, left, top)
{
    setModal(true);
    Construir();
    // The heights from the core replace the designed ones of Construir, so these lines must follow
    // it. The height is kept at 1 or more.
    setFixedSize(kAncho, std::max(visor_.Alto, 1));
    PJorn->resize(PJorn->width(), visor_.AltoPanel);
    Shape1->resize(Shape1->width(), visor_.AltoMarco);
    GJornada->resize(GJornada->width(), visor_.AltoGrupo);
    // A busy window may have left its click filter behind.
    QuitarGanchoAplicacion();
    FijarPosicion(this, QPoint(visor_.PinnedLeft, visor_.PinnedTop));
}

TFAltJorn::~TFAltJorn() = default;

void TFAltJorn::Construir()
{
    PJorn = new QFrame(this);
    PJorn->setObjectName(QStringLiteral("PJorn"));
    PJorn->setFrameStyle(QFrame::Box | QFrame::Plain);
    PJorn->setLineWidth(2);
    PJorn->setGeometry(0, 0, 430, 348);
    PJorn->hide();

    Shape1 = new TForma(PJorn, QColor(0, 0, 128), 3, Qt::white, true);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(-1, -1, 430, 347);

    GJornada = new QGroupBox(PJorn);
    GJornada->setObjectName(QStringLiteral("GJornada"));
    GJornada->setGeometry(6, 24, 414, 308);
    PonerFuente(GJornada, 15, true);
    PonerColorTexto(GJornada, Qt::red);

    for (int k = 1; k <= TVisorJornadas::kFilas; ++k) {
        const std::size_t i = std::size_t(k - 1);
        Label[i] = Etiqueta(GJornada, QStringLiteral("Label%1").arg(k), 8, 11, true, Qt::red);
        Label[i]->setText(QString::number(k));
        Label[i]->adjustSize();
        // Home sides have the even places and away sides the odd ones: row 3 uses 4 and 5. The
        // referee's name counts from 0, so that row has Arbitro2.
        const int casa = 2 * k - 2, fuera = 2 * k - 1;
        Equipo[std::size_t(casa)] = Etiqueta(GJornada, QStringLiteral("Equipo%1").arg(casa), 27, 10, false, Qt::blue);
        LResult[std::size_t(casa)] = Etiqueta(GJornada, QStringLiteral("LResult%1").arg(casa), 145, 11, false, Qt::black);
        Equipo[std::size_t(fuera)] = Etiqueta(GJornada, QStringLiteral("Equipo%1").arg(fuera), 164, 10, false, Qt::blue);
        LResult[std::size_t(fuera)] = Etiqueta(GJornada, QStringLiteral("LResult%1").arg(fuera), 284, 11, false, Qt::black);
        Arbitro[i] = Etiqueta(GJornada, QStringLiteral("Arbitro%1").arg(k - 1), 303, 11, false, QColor(0, 128, 0));
    }

    CNListJor = new QComboBox(PJorn);
    CNListJor->setObjectName(QStringLiteral("CNListJor"));
    CNListJor->setGeometry(86, 23, 43, 19);
    PonerFuente(CNListJor, 11, false);
    CNListJor->hide();
    // activated comes only from the user's choice, so UpJorMouseUp can set the index without
    // calling CNListJorSelect.
    connect(CNListJor, qOverload<int>(&QComboBox::activated), this, &TFAltJorn::CNListJorSelect);

    Panel1 = new QWidget(PJorn);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(140, 24, 37, 19);
    UpJor = new TFlechasJornada(Panel1);
    UpJor->setObjectName(QStringLiteral("UpJor"));
    UpJor->move(0, -1);
    connect(UpJor, &TFlechasJornada::Soltada, this, &TFAltJorn::UpJorMouseUp);

    LMDButton1 = new QToolButton(PJorn);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setGeometry(393, 7, 24, 19);
    LMDButton1->setAutoRaise(true);
    LMDButton1->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    LMDButton1->setFocusPolicy(Qt::NoFocus);
    connect(LMDButton1, &QToolButton::clicked, this, &TFAltJorn::LMDButton1Click);
}

void TFAltJorn::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    visor_.FormShow();
    GJornada->setTitle(QString::fromStdString(visor_.CaptionGrupo));
    // Only the rows in use are placed and shown; the others stay hidden as Etiqueta left them.
    for (int k = 1; k <= visor_.FilasPartidos; ++k) {
        const auto& f = visor_.Filas[std::size_t(k - 1)];
        for (QLabel* l : {Label[std::size_t(k - 1)], Arbitro[std::size_t(k - 1)], Equipo[std::size_t(2 * k - 2)],
                          Equipo[std::size_t(2 * k - 1)], LResult[std::size_t(2 * k - 2)],
                          LResult[std::size_t(2 * k - 1)]}) {
            l->move(l->x(), f.top);
            l->show();
        }
    }
    // Filling the list changes its current index by itself, so signals are held back until the
    // core's index has been set.
    CNListJor->blockSignals(true);
    CNListJor->clear();
    CNListJor->setMaxVisibleItems(TVisorJornadas::kDesplegados);
    for (const std::string& s : visor_.Lista)
        CNListJor->addItem(QString::fromStdString(s));
    CNListJor->setCurrentIndex(visor_.IndiceLista);
    CNListJor->blockSignals(false);
    CNListJor->setVisible(visor_.ListaVisible);
    // The range must be set before the position, which would otherwise be clamped to the old one.
    // Without matchdays the range is 0 to 0.
    UpJor->PonerRango(visor_.NumJornadas ? 1 : 0, visor_.NumJornadas);
    RefrescarFlechas();
    PJorn->setVisible(visor_.PanelVisible);
    // Runs after the loop that shows the labels, because it hides again the goals that the core
    // marks as not visible.
    Refrescar();
}

void TFAltJorn::RefrescarFlechas()
{
    UpJor->PonerPosicion(visor_.PosicionFlechas);
    // The panel cuts off whatever of the 38 pixel pair reaches beyond it, so its width and the
    // pair's left decide how much of the arrows is seen. A width of 0 hides the panel.
    Panel1->setVisible(visor_.AnchoPanelFlechas > 0);
    Panel1->resize(visor_.AnchoPanelFlechas, Panel1->height());
    UpJor->move(visor_.LeftFlechas, UpJor->y());
    UpJor->Atras->setEnabled(visor_.FlechaAtras);
    UpJor->Adelante->setEnabled(visor_.FlechaAdelante);
}

void TFAltJorn::Refrescar()
{
    // Here rows count from 0, so row 4 fills places 8 (home) and 9 (away), the same labels that
    // Construir made for k = 5.
    for (int m = 0; m < visor_.FilasPartidos; ++m) {
        const auto& f = visor_.Filas[std::size_t(m)];
        Poner(Equipo[std::size_t(2 * m)], f.local, 78);
        Poner(Equipo[std::size_t(2 * m + 1)], f.visitante, 78);
        Poner(Arbitro[std::size_t(m)], f.arbitro, 144);
        for (int lado = 0; lado < 2; ++lado) {
            QLabel* l = LResult[std::size_t(2 * m + lado)];
            Poner(l, lado ? f.golesVisitante : f.golesLocal, 0);
            l->setVisible(f.golesVisibles);
        }
    }
}

void TFAltJorn::MostrarJornada()
{
    visor_.MostrarJornada();
    Refrescar();
}

void TFAltJorn::UpJorMouseUp(int posicion)
{
    visor_.UpJorMouseUp(posicion);
    // Brings the list to the matchday chosen with the arrows. CNListJorSelect needs no such line,
    // as the list has already moved.
    CNListJor->setCurrentIndex(visor_.IndiceLista);
    RefrescarFlechas();
    Refrescar();
}

void TFAltJorn::CNListJorSelect(int indice)
{
    visor_.CNListJorSelect(indice);
    RefrescarFlechas();
    Refrescar();
}

void TFAltJorn::LMDButton1Click()
{
    // Removes the application's click filter before done ends the exec loop of the caller.
    QuitarGanchoAplicacion();
    done(kMrCancel);
}

} // namespace brovena
