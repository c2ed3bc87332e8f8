/*
 * Puts the Quinigol core on screen: the core holds the bet's state and the table of controls, and
 * the window mirrors them. Construir makes the core, then the mirror over its table, and hooks
 * clicks, mouse moves, keys and focus; those handlers call a core operation and then Tras(), while
 * Esc during a run only leaves a stop request. The loading constructors build first, then load the
 * core, synchronise the widgets and place the window. Printing goes through job hooks that may be
 * unset.
 */
#include "editor/quinigol/CubrirQuiniG.h"

#include "controls/CasillaNumerica.h"
#include "controls/CasillasResult.h"
#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "comparison/VentanaComparativa.h"
#include "editor/quiniela/VentanasFila.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QTableWidget>

namespace brovena {

namespace {

constexpr int kAncho = 902, kAlto = 480;

// StriNumApts: the page over the pages, each centred on its own colours.
class DibujoPaginas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The base paint is not called, so no selection highlight or focus frame appears. The fill
        // has to come before the text, or it would cover it.
        const NucleoCubrirQuiniG::CeldaPagina c = NucleoCubrirQuiniG::DibujoCeldaPagina(i.row());
        p->fillRect(o.rect, ColorQt(c.fondo));
        p->setPen(ColorQt(c.texto));
        QFont f = o.font;
        f.setBold(true);
        p->setFont(f);
        p->drawText(o.rect, Qt::AlignCenter, i.data().toString());
    }
};

// StringPrem: the category headings over their counts.
class DibujoPremios : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString texto = i.data().toString();
        // The colours here depend on the text as well as the row, so the core must get the same
        // string that is drawn.
        const NucleoCubrirQuiniG::CeldaPagina c =
            NucleoCubrirQuiniG::DibujoCeldaPremios(i.row(), texto.toStdString());
        p->fillRect(o.rect, ColorQt(c.fondo));
        p->setPen(ColorQt(c.texto));
        p->setFont(o.font);
        p->drawText(o.rect, Qt::AlignCenter, texto);
    }
};

// The match comparison of a row, modal; the score picked comes back in marcador.
class ComparacionQG : public VentanasFilaQuin {
public:
    explicit ComparacionQG(QWidget* editor) : editor_(editor) {}
    int CompararQG(const PeticionComparativaQG& p, MarcadorPleno& marcador) override
    {
        // The comparison takes a table by reference even when the request carries none, so a
        // static empty one stands in. Both branches are const lvalues of one type, so no table is
        // copied at this point.
        static const TablaResultadosPartidos vacia{};
        TFComparativa v(editor_, p.temporada, std::int8_t(p.fila), p.partido, p.resultados ? *p.resultados : vacia,
                        p.goles, marcador, p.left, p.top);
        // exec() blocks until the window closes, which keeps the request and marcador alive for as
        // long as the window uses them.
        return v.exec();
    }

private:
    QWidget* editor_;
};

} // namespace

void EntornoVentanaQG::ImprimirQuiniGol(const std::uint8_t* marcas, std::uint8_t clase, int left, int top)
{
    // The job is tested before SobreLaVentana, so an unregistered one leaves the window untouched
    // and the request simply does nothing.
    if (Trabajos().ImprimirQuiniGol)
        SobreLaVentana([&] {
            Trabajos().ImprimirQuiniGol(ventana_, marcas, clase, std::int16_t(left), std::int16_t(top));
        });
}

void EntornoVentanaQG::ImprimirListaQG(const MTApuestasQG* lista, std::uint32_t paginas, std::uint32_t apuestas,
                                       int left, int top, std::uint8_t marca)
{
    if (Trabajos().ImprimirListaQG)
        SobreLaVentana([&] {
            Trabajos().ImprimirListaQG(ventana_, lista, paginas, apuestas, std::int16_t(left), std::int16_t(top),
                                       marca);
        });
}

TFCubrirQuiniG::TFCubrirQuiniG(QWidget* owner) : TVentanaNucleo(owner)
{
    // The other two constructors delegate here, which guarantees that nucleo_ and its widgets
    // exist before they load anything.
    Construir();
}

TFCubrirQuiniG::TFCubrirQuiniG(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada,
                               NucleoCubrirQuiniG::TablaGolesQG* pronosticoQuiniGol,
                               TablaResultadosPartidos* tablaResultados, TablaConfianza* confianzaPronostico,
                               std::int16_t left, std::int16_t top)
    : TFCubrirQuiniG(owner)
{
    nucleo_->CrearCubrir(temporada, jornada, pronosticoQuiniGol, tablaResultados, confianzaPronostico, left, top);
    Sincronizar();
    // The place is read back from the core after loading, not taken from the arguments, so the
    // core has the last word on it.
    FijarPosicion(this, QPoint(nucleo_->PosLeft, nucleo_->PosTop));
}

TFCubrirQuiniG::TFCubrirQuiniG(QWidget* owner, std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo,
                               std::int16_t left, std::int16_t top)
    : TFCubrirQuiniG(owner)
{
    nucleo_->CrearVer(temporada, jornada, modo, left, top);
    Sincronizar();
    FijarPosicion(this, QPoint(nucleo_->PosLeft, nucleo_->PosTop));
}

TFCubrirQuiniG::~TFCubrirQuiniG()
{
    // Removed before the members go, so that no application event reaches a window already half
    // destroyed.
    qApp->removeEventFilter(this);
}

void TFCubrirQuiniG::Construir()
{
    // The core must exist first: the mirror is built over its Controles table, and CrearCelda and
    // ActualizarCelda read it.
    nucleo_ = std::make_unique<NucleoCubrirQuiniG>(&entorno_);
    espejo_ = std::make_unique<EspejoControles>(
        nucleo_->Controles, this, [this](int c, QWidget* p) { return CrearCelda(c, p); },
        [this](int c, QWidget* w) { ActualizarCelda(c, w); });
    espejo_->AlSoltar = [this](int control, BotonRaton boton) {
        if (boton != BotonRaton::Izquierdo)
            return;
        // The control's name is the command the core receives, so renaming an entry of the table
        // also changes what a click asks for.
        nucleo_->Pulsar(nucleo_->Controles[control].nombre);
        Tras();
    };
    setFixedSize(kAncho, kAlto);
    if (auto* paginas = qobject_cast<QTableWidget*>(Control("StriNumApts"))) {
        paginas->setItemDelegate(new DibujoPaginas(paginas));
        paginas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        paginas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        paginas->setShowGrid(false);
        paginas->setFrameStyle(QFrame::Box | QFrame::Plain);
        paginas->setLineWidth(1);
        // Rows of 14 under the page's own font, one column.
        paginas->setColumnCount(1);
        // Qt's default minimum depends on style and font and may exceed 14, so it is lowered
        // before the rows are sized.
        paginas->verticalHeader()->setMinimumSectionSize(14);
        for (int f = 0; f < 2; ++f)
            paginas->setRowHeight(f, 14);
        paginas->setColumnWidth(0, 85);
    }
    if (auto* premios = qobject_cast<QTableWidget*>(Control("StringPrem"))) {
        // The five categories 6 to 2 whole: columns of 50 over rows of 30.
        premios->setItemDelegate(new DibujoPremios(premios));
        // The columns must exist before their widths can be set; five of 50 take 250 pixels.
        premios->setColumnCount(5);
        premios->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        premios->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int k = 0; k < 5; ++k)
            premios->setColumnWidth(k, 50);
        for (int f = 0; f < 2; ++f)
            premios->setRowHeight(f, 30);
        // The table only displays results, so neither Tab nor a click may move the focus to it.
        premios->setFocusPolicy(Qt::NoFocus);
        premios->setFrameStyle(QFrame::Box | QFrame::Plain);
        premios->setLineWidth(1);
    }
    espejo_->AlMover = [this](int control) {
        const std::string& n = nucleo_->Controles[control].nombre;
        // Ten characters leave exactly one after the nine of the prefix: "Encuentro4" yields match
        // 4, and a two-digit name is passed over.
        if (n.size() == 10 && n.compare(0, 9, "Encuentro") == 0) {
            nucleo_->EncuentroMouseMove(n[9] - '0');
            Tras();
        }
    };
    // The window owns the opener and the core gets a plain pointer, so filas_ must not be replaced
    // while the core can still open a comparison.
    filas_ = std::make_unique<ComparacionQG>(this);
    nucleo_->PonerVentanasFila(filas_.get());
    // Installed on the application, the filter sees keys before the focused widget does, but also
    // events of other windows, so eventFilter has to check whose they are.
    qApp->installEventFilter(this);
}

QWidget* TFCubrirQuiniG::CrearCelda(int control, QWidget* padre)
{
    // The type is qualified because the inherited Control() lookup hides its name inside this
    // class.
    const brovena::Control& c = nucleo_->Controles[control];
    if (c.clase == ClaseControl::CeldaResultado) {
        auto* r = new TCasillaResult(padre);
        // The third character counts from 'A' and the fourth is a digit: "CRA1" gives i = 0 and m
        // = 1, "CRB3" gives 1 and 3.
        const int i = c.nombre[2] - 'A', m = c.nombre[3] - '0';
        connect(r, &TCeldaLienzo::OnClick, this, [this, i, m](QObject*) {
            nucleo_->CRA1Click(i, m);
            Tras();
        });
        return r;
    }
    auto* n = new TCasillaNumerica(padre);
    n->PonerEstadoAjeno(true);
    // The name is copied because the click handler outlives this call. Only five-character names
    // starting with R get one; the other numeric cells do not answer clicks here.
    const std::string nombre = c.nombre;
    if (nombre.size() == 5 && nombre[0] == 'R')
        connect(n, &TCeldaLienzo::OnClick, this, [this, nombre](QObject*) {
            nucleo_->Pulsar(nombre);
            Tras();
        });
    return n;
}

void TFCubrirQuiniG::ActualizarCelda(int control, QWidget* celda)
{
    // This test must stay the same as the one in CrearCelda, because the static casts rely on it
    // for the widget's real type.
    if (nucleo_->Controles[control].clase == ClaseControl::CeldaResultado)
        static_cast<TCasillaResult*>(celda)->PonerEstado(nucleo_->ResultadoDe(control));
    else
        static_cast<TCasillaNumerica*>(celda)->PonerEstado(nucleo_->CasillaDe(control));
}

bool TFCubrirQuiniG::eventFilter(QObject* o, QEvent* e)
{
    // Esc in the editor stops a run; it closes nothing. A box a command
    // opens over the editor (a message, the winnings) takes its own Esc.
    if (e->type() == QEvent::KeyPress && nucleo_ && nucleo_->Libre == 0 &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == this) {
        nucleo_->PedirParada();
        return true;
    }
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::FocusOut) && o->isWidgetType()) {
        const QString nombre = o->objectName();
        if (nombre.startsWith(QLatin1String("EResult"))) {
            // "EResult12" gives 12, while a suffix that is not a number gives 0 and fails the
            // range test. Comparing the widget with Control() then rules out a box of the same
            // name in another window.
            const int caja = nombre.mid(7).toInt();
            if (caja >= 1 && caja <= 12 && Control(("EResult" + std::to_string(caja)).c_str()) == o)
                return EventoCaja(caja, e);
        }
    }
    return TDialogoEditor::eventFilter(o, e);
}

bool TFCubrirQuiniG::EventoCaja(int caja, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        // Leaving the box is reported to the core but the event is not consumed, so the widget
        // still does its own focus handling.
        nucleo_->EResult1Exit(caja);
        Tras();
        return false;
    }
    const TeclaCaja t = TraducirTeclaCaja(*static_cast<QKeyEvent*>(e));
    // The key-down goes first: if the core takes it, no character follows; otherwise the same key
    // may still arrive below as a character. Character 8, the backspace, is not passed on there.
    if (t.virtual_ != 0 && nucleo_->EResult1KeyDown(caja, t.virtual_)) {
        Tras();
        return true;
    }
    // The core keeps the box's text: the box itself takes no key.
    if (t.tecla != 0 && t.tecla != 8)
        nucleo_->EResult1KeyPress(caja, t.tecla);
    Tras();
    return true;
}

bool TFCubrirQuiniG::RetieneTab(QWidget* foco) const
{
    // The same name prefix opens the way to EventoCaja in eventFilter, so the boxes that claim Tab
    // are the ones whose keys the core handles.
    return foco->objectName().startsWith(QLatin1String("EResult"));
}

} // namespace brovena
