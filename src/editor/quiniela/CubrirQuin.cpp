/*
 * Puts a Qt window over the core held in nucleo_, which decides everything while this class only
 * carries events in and state out. Construir creates the core, the helper that opens the row
 * windows and the mirror that makes widgets from the core's control table. From then on each
 * handler follows one path: a signal calls an operation of the core, then Tras() runs. Cells get
 * their looks back through ActualizarCelda. The sixteen EResult boxes take another way, an event
 * filter that sends their keys and loss of focus to the core's scrutiny.
 */
#include "editor/quiniela/CubrirQuin.h"

#include "comparison/VentanaComparativa.h"
#include "controls/CasillaNumerica.h"
#include "controls/Gancho.h"
#include "controls/RsultadoQuiniela.h"
#include "editor/calculation/VentanaCalculo.h"
#include "editor/quiniela/VentanaVisores.h"
#include "editor/quiniela/VentanasFila.h"
#include "league/Clasificacion.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace brovena {

namespace {
BotonRaton Boton(Qt::MouseButton b)
{
    // A button that is neither right nor middle, such as a side button, counts as left.
    return b == Qt::RightButton ? BotonRaton::Derecho : b == Qt::MiddleButton ? BotonRaton::Medio : BotonRaton::Izquierdo;
}

// The windows of the match rows that exist: the standings of a league, the
// match comparison of a row and the two viewers. The core keeps the leagues'
// open flags; the window tells it when it closes.
class FilasVentana : public VentanasVisores {
public:
    FilasVentana(QWidget* editor, std::function<void(int)> cerrada)
        : VentanasVisores(editor), editor_(editor), cerrada_(std::move(cerrada))
    {
    }
    bool AbrirClasificacion(std::int16_t temporada, std::int16_t liga, int division, std::int16_t top) override
    {
        // The window is shown without blocking, so its closing comes back later through Cerrada,
        // which passes the league on to cerrada_.
        auto* w = new TFClasif(editor_, temporada, liga, division, nullptr, top);
        QObject::connect(w, &TFClasif::Cerrada, editor_, [this](int l) { cerrada_(l); });
        w->show();
        // Only the last window opened is remembered, and that is the one CerrarClasificacion
        // closes. The QPointer turns null once the window is destroyed, so the test there holds
        // even if the user closed it first.
        ultima_ = w;
        return true;
    }
    void CerrarClasificacion() override
    {
        if (ultima_)
            ultima_->close();
    }
    // The comparison writes the row's signs (rows 1-14) into signos when it
    // closes and the exact score picked into marcador; it always answers 1.
    int Comparar(const PeticionComparativa& p, std::array<std::uint8_t, 3>& signos, MarcadorPleno& marcador) override
    {
        // Stands in when the request carries no results table, because the comparison takes a
        // reference and not a pointer.
        static const TablaResultadosPartidos vacia{};
        TFComparativa v(editor_, p.temporada, std::int8_t(p.fila), p.partido, p.soloUnSigno, signos, p.porcentajes,
                        p.resultados ? *p.resultados : vacia, marcador, p.cuotas, p.left, p.top);
        // exec() blocks until the comparison closes, so signos and marcador, which belong to the
        // caller, outlive every write to them.
        return v.exec();
    }

private:
    QWidget* editor_;
    std::function<void(int)> cerrada_;
    QPointer<TFClasif> ultima_;
};
} // namespace

TFCubrirQuin::TFCubrirQuin(QWidget* owner) : TVentanaNucleo(owner)
{
    // The other three constructors delegate to this one, so nucleo_ and the controls already exist
    // when their bodies run.
    Construir();
}

TFCubrirQuin::TFCubrirQuin(QWidget* owner, std::uint16_t temporada) : TFCubrirQuin(owner)
{
    nucleo_->CrearInforme(temporada);
}

TFCubrirQuin::TFCubrirQuin(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada,
                           FilaPronostico* pronosticoPropio, PronosticoGoles* pronosticoPleno,
                           TablaResultadosPartidos* tablaResultados, TablaConfianza* confianzaPronostico,
                           std::int16_t left, std::int16_t top)
    : TFCubrirQuin(owner)
{
    nucleo_->CrearCubrir(temporada, jornada, pronosticoPropio, pronosticoPleno, tablaResultados, confianzaPronostico,
                         left, top);
    // The position is read from the core after its Crear call, not from the left and top
    // arguments, so the core has the last word on where the window goes.
    Sincronizar();
    FijarPosicion(this, QPoint(nucleo_->LeftFormulario, nucleo_->TopFormulario));
}

TFCubrirQuin::TFCubrirQuin(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo,
                           std::int16_t left, std::int16_t top)
    : TFCubrirQuin(owner)
{
    nucleo_->CrearVer(temporada, jornada, modo, left, top);
    Sincronizar();
    FijarPosicion(this, QPoint(nucleo_->LeftFormulario, nucleo_->TopFormulario));
}

TFCubrirQuin::~TFCubrirQuin()
{
    // The standings window goes first, while the core can hear of it.
    if (filas_)
        filas_->CerrarClasificacion();
}

namespace {
// The cells of the prize grid StringPrem: the headings of row 0 in bold, pale
// green with navy letters while the grid is enabled, the button face with
// silver letters while it is not; a count of row 1 other than "0" and " " on
// pale green in blue, any other on white in black; every text centred on one
// line.
class CeldasPremios : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The cast relies on the delegate having been created with the grid as its parent, as
        // PrepararRejillaPremios does.
        const auto* rejilla = static_cast<const QTableWidget*>(parent());
        const QColor verde(224, 255, 224);
        QColor fondo = Qt::white, letra = Qt::black;
        QFont fuente = o.font;
        const QString texto = i.data().toString();
        // Row 0 depends only on whether the grid is enabled. Below it the colour follows the item
        // of row 1 in the same column: "3" gives pale green and blue, while "0", a space, an empty
        // text or a missing item keeps white and black.
        if (i.row() == 0) {
            fuente.setBold(true);
            fondo = rejilla->isEnabled() ? verde : QApplication::palette().color(QPalette::Button);
            letra = rejilla->isEnabled() ? QColor(0, 0, 128) : QColor(192, 192, 192);
        } else if (const QTableWidgetItem* c = rejilla->item(1, i.column());
                   c && !c->text().isEmpty() && c->text() != QStringLiteral("0") && c->text() != QStringLiteral(" ")) {
            fondo = verde;
            letra = Qt::blue;
        }
        // The painter is shared with the other cells of the view, so its font and pen are put back
        // afterwards.
        p->save();
        p->fillRect(o.rect, fondo);
        p->setFont(fuente);
        p->setPen(letra);
        p->drawText(o.rect, Qt::AlignCenter | Qt::TextSingleLine, texto);
        p->restore();
    }
};
} // namespace

// Six columns of 50 pixels and two rows of 30, all in view: no headers of
// Qt's own and no scroll bars.
void TFCubrirQuin::PrepararRejillaPremios()
{
    // The cast gives null when the control is absent or is not a table, and the grid is then left
    // alone.
    auto* g = qobject_cast<QTableWidget*>(Control("StringPrem"));
    if (!g)
        return;
    g->setColumnCount(6);
    g->setRowCount(2);
    // The minimum is lowered before the sizes are set, because a header will not make a section
    // smaller than its minimum.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    for (int k = 0; k < 6; ++k)
        g->setColumnWidth(k, 50);
    for (int f = 0; f < 2; ++f)
        g->setRowHeight(f, 30);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFrameShape(QFrame::NoFrame);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    // setItemDelegate does not take ownership; the parent g deletes the delegate, and paint also
    // finds the grid through that parent.
    g->setItemDelegate(new CeldasPremios(g));
}

// The order matters: the callbacks of filas_ and of the mirror use nucleo_, so the core comes
// first, and the prize grid and result boxes can be looked up by name only once the mirror has
// made them.
void TFCubrirQuin::Construir()
{
    nucleo_ = std::make_unique<NucleoCubrirQuin>(&entorno_);
    filas_ = std::make_unique<FilasVentana>(this, [this](int liga) {
        nucleo_->ClasificacionCerrada(liga);
        Tras();
    });
    // The core receives a plain pointer; filas_ remains the owner.
    nucleo_->PonerVentanasFila(filas_.get());
    espejo_ = std::make_unique<EspejoControles>(
        nucleo_->Controles, this, [this](int c, QWidget* p) { return CrearCelda(c, p); },
        [this](int c, QWidget* w) { ActualizarCelda(c, w); });
    // The mirror reports a control by its index in the core's table, while Pulsar, MoverSobre and
    // EntrarEn take its name, so each callback translates one into the other.
    espejo_->AlSoltar = [this](int control, BotonRaton boton) {
        nucleo_->Pulsar(nucleo_->Controles[control].nombre, boton);
        Tras();
    };
    espejo_->AlMover = [this](int control) {
        nucleo_->MoverSobre(nucleo_->Controles[control].nombre);
        Tras();
    };
    espejo_->AlEntrar = [this](int control) {
        nucleo_->EntrarEn(nucleo_->Controles[control].nombre);
        Tras();
    };
    ConectarListasCalculo(*this);
    PrepararRejillaPremios();
    setFixedSize(809, nucleo_->AltoFormulario);
    // A box that is not found is skipped. eventFilter later tells the boxes apart by object name
    // alone.
    for (int i = 1; i <= 16; ++i)
        if (QWidget* w = Control(("EResult" + std::to_string(i)).c_str()))
            w->installEventFilter(this);
}

// Makes the widget for a cell that the mirror cannot build itself: a sign cell for CeldaSigno, a
// numeric box for anything else. Handlers capture plain numbers, not the reference c, so they do
// not depend on the table entry staying in place.
QWidget* TFCubrirQuin::CrearCelda(int control, QWidget* padre)
{
    const brovena::Control& c = nucleo_->Controles[control];
    if (c.clase == ClaseControl::CeldaSigno) {
        auto* s = new TRsultadoQuiniela(padre);
        s->PonerEstadoAjeno(true);
        // celda counts from 0 down each column of 14 matches, and the core wants both numbers from
        // 1: celda 17 gives column 17 / 14 + 1 = 2 and row 17 % 14 + 1 = 4.
        const int col = c.celda / 14 + 1, r = c.celda % 14 + 1;
        connect(s, &TCeldaLienzo::OnMouseUp, this, [this, col, r](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            nucleo_->ResultQ11MouseUp(col, r, Boton(b), x, y);
            Tras();
        });
        connect(s, &TCeldaLienzo::OnMouseEnter, this, [this, col, r](QObject*) {
            nucleo_->ResultQ12MouseEnter(col, r);
            Tras();
        });
        connect(s, &TCeldaLienzo::OnMouseLeave, this, [this, col, r](QObject*) {
            nucleo_->ResultQMouseLeave(col, r);
            Tras();
        });
        return s;
    }
    auto* n = new TCasillaNumerica(padre);
    n->PonerEstadoAjeno(true);
    // The side and number are read from fixed places in the name: "CPlenoL02" has 'L' at index 6
    // and '2' at index 8, giving lado 0 and k 2. Any other letter at index 6 means lado 1, and a
    // name with this prefix must have at least nine characters.
    if (c.nombre.rfind("CPleno", 0) == 0) {
        const int lado = c.nombre[6] == 'L' ? 0 : 1, k = c.nombre[8] - '0';
        connect(n, &TCeldaLienzo::OnMouseUp, this, [this, lado, k](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            nucleo_->CPlenoL00MouseUp(lado, k, Boton(b));
            Tras();
        });
        connect(n, &TCeldaLienzo::OnMouseMove, this, [this, lado, k](QObject*, Qt::KeyboardModifiers, int, int) {
            nucleo_->CPlenoL00MouseMove(lado, k);
            Tras();
        });
        connect(n, &TCeldaLienzo::OnMouseEnter, this, [this, lado, k](QObject*) {
            nucleo_->CPlenoL00MouseEnter(lado, k);
            Tras();
        });
        connect(n, &TCeldaLienzo::OnMouseLeave, this, [this, lado, k](QObject*) {
            nucleo_->CPlenoL00MouseLeave(lado, k);
            Tras();
        });
    } else {
        // These boxes are known to the core by name for clicks and moves, but by table index for
        // entering and leaving.
        connect(n, &TCeldaLienzo::OnClick, this, [this, control](QObject*) {
            nucleo_->Pulsar(nucleo_->Controles[control].nombre);
            Tras();
        });
        connect(n, &TCeldaLienzo::OnMouseMove, this, [this, control](QObject*, Qt::KeyboardModifiers, int, int) {
            nucleo_->MoverSobre(nucleo_->Controles[control].nombre);
            Tras();
        });
        connect(n, &TCeldaLienzo::OnMouseEnter, this, [this, control](QObject*) {
            nucleo_->EntrarCasilla(control);
            Tras();
        });
        connect(n, &TCeldaLienzo::OnMouseLeave, this, [this, control](QObject*) {
            nucleo_->SalirCasilla(control);
            Tras();
        });
    }
    return n;
}

// The casts are unchecked, so this test on clase must stay the same as the one in CrearCelda.
void TFCubrirQuin::ActualizarCelda(int control, QWidget* celda)
{
    if (nucleo_->Controles[control].clase == ClaseControl::CeldaSigno)
        static_cast<TRsultadoQuiniela*>(celda)->PonerEstado(nucleo_->SignoDe(control));
    else
        static_cast<TCasillaNumerica*>(celda)->PonerEstado(nucleo_->CasillaDe(control));
}

void TFCubrirQuin::Sincronizado()
{
    // The size is set only when the height differs, which spares a relayout on each
    // synchronisation.
    if (height() != nucleo_->AltoFormulario)
        setFixedSize(809, nucleo_->AltoFormulario);
}

bool TFCubrirQuin::eventFilter(QObject* o, QEvent* e)
{
    const QString nombre = o->objectName();
    if (!nombre.startsWith(QLatin1String("EResult")) || (e->type() != QEvent::KeyPress && e->type() != QEvent::FocusOut))
        return TDialogoEditor::eventFilter(o, e);
    // The number follows the seven letters of the prefix: "EResult12" gives 12.
    const int caja = nombre.mid(7).toInt();
    EscrutinioCubrirQuin& s = nucleo_->Escrutinio();
    if (e->type() == QEvent::FocusOut) {
        s.EResultExit(*nucleo_, caja);
        Tras();
        // False lets the box handle the loss of focus itself as well.
        return false;
    }
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab && caja == 16)
        return false; // the last box lets Tab move the focus
    const TeclaCaja t = TraducirTeclaCaja(*k);
    // The virtual key is offered first; if the scrutiny takes it, the character is not sent, so
    // one press is not handled twice.
    if (t.virtual_ != 0 && s.EResultKeyDown(*nucleo_, caja, t.virtual_)) {
        Tras();
        return true;
    }
    const char tecla = t.tecla;
    if (tecla != 0)
        s.EResultKeyPress(*nucleo_, caja, tecla);
    Tras();
    // The press is consumed even when nothing used it, so the box does not edit its own text; what
    // it shows comes from the core.
    return true;
}

// Must agree with eventFilter: boxes 1 to 15 keep Tab for the scrutiny and box 16 lets it go. A
// name with no number after the prefix fails the conversion and answers false.
bool TFCubrirQuin::RetieneTab(QWidget* foco) const
{
    const QString n = foco->objectName();
    if (!n.startsWith(QLatin1String("EResult")))
        return false;
    bool ok = false;
    const int i = n.mid(7).toInt(&ok);
    return ok && i >= 1 && i <= 15;
}

} // namespace brovena
