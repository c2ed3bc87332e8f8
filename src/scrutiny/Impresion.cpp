// TFImpresion: construction, its controls, the window shape and the loading
// of the calibration.
#include "scrutiny/Impresion.h"

#include "controls/Gancho.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QToolButton>

#include <algorithm>

namespace brovena {

namespace {

// The string is taken as UTF-8, so accented printer names and texts survive the change of type.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

const QString kNegritaMarino = QStringLiteral("font-weight: bold; color: #000080;");

} // namespace

// Joins two tool buttons into a single signal, Flecha, true from arriba_ and false from abajo_, so
// that a listener needs no knowledge of the buttons. They get no geometry here: Crear places them
// once the size of the whole control is known.
TUpDown::TUpDown(QWidget* padre, bool horizontal) : QWidget(padre)
{
    arriba_ = new QToolButton(this);
    abajo_ = new QToolButton(this);
    arriba_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    abajo_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    arriba_->setObjectName(QStringLiteral("Arriba"));
    abajo_->setObjectName(QStringLiteral("Abajo"));
    setCursor(Qt::PointingHandCursor);
    connect(arriba_, &QToolButton::clicked, this, [this] { emit Flecha(true); });
    connect(abajo_, &QToolButton::clicked, this, [this] { emit Flecha(false); });
}

// --- The four variants -----------------------------------------------------------

TFImpresion::TFImpresion(QWidget* owner, const void* marcas, std::uint8_t tipo, std::uint8_t elige8,
                         std::uint8_t modo, std::int16_t left, std::int16_t top)
    : TFImpresion(owner, VarianteImpresion{1, modo, tipo, elige8 != 0, 0},
                  [&] {
                      SolicitudImpresion s;
                      s.tipo = tipo;
                      s.elige8 = elige8 != 0;
                      s.marcas = static_cast<const MarcasBoleto*>(marcas);
                      return s;
                  }(),
                  1, left, top)
{
}

// A type 5 has no marks from the caller. The delegated constructor makes them from the two Pleno
// classes and points solicitud_.marcas at them.
TFImpresion::TFImpresion(QWidget* owner, const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t num_apuestas,
                         std::uint8_t pleno_local, std::uint8_t pleno_visitante, std::uint8_t modo, std::int16_t left,
                         std::int16_t top)
    : TFImpresion(owner, VarianteImpresion{2, modo, 5, false, 0},
                  [&] {
                      SolicitudImpresion s;
                      s.tipo = 5;
                      s.desarrollo = apuestas;
                      // The count is clipped before it becomes signed: 3000000000 turns into
                      // 2147483647, where a plain cast would give a negative number of bets. The
                      // page below is clipped the same way.
                      s.apuestas = std::int32_t(std::min<std::uint32_t>(num_apuestas, INT32_MAX));
                      s.plenoLocal = pleno_local;
                      s.plenoVisitante = pleno_visitante;
                      return s;
                  }(),
                  std::int32_t(std::min<std::uint32_t>(pagina, INT32_MAX)), left, top)
{
}

// Only the marks and the method travel in the request; quiniela is turned off so that the page
// marks are made for the other game. The page in use is fixed at 1.
TFImpresion::TFImpresion(QWidget* owner, const void* marcas_qg, std::uint8_t metodo, std::int16_t left,
                         std::int16_t top)
    : TFImpresion(owner, VarianteImpresion{3, 0, 0, false, metodo},
                  [&] {
                      SolicitudImpresion s;
                      s.quiniela = false;
                      s.metodo = metodo;
                      s.marcasQG = static_cast<const MarcasBoletoQG*>(marcas_qg);
                      return s;
                  }(),
                  1, left, top)
{
}

// The list is kept as a pointer and read again as pages are printed, so it must outlive the
// window.
TFImpresion::TFImpresion(QWidget* owner, const MTApuestasQG* lista, std::uint32_t pagina, std::uint32_t num_apuestas,
                         std::int16_t left, std::int16_t top, std::uint32_t)
    : TFImpresion(owner, VarianteImpresion{4, 0, 3, false, 0},
                  [&] {
                      SolicitudImpresion s;
                      s.quiniela = false;
                      s.lista = lista;
                      s.apuestas = std::int32_t(std::min<std::uint32_t>(num_apuestas, INT32_MAX));
                      return s;
                  }(),
                  std::int32_t(std::min<std::uint32_t>(pagina, INT32_MAX)), left, top)
{
}

// The four public constructors end here. Rango gets its number of pages from the parameter s,
// since the members are set up in the order of their declaration and solicitud_ comes later than
// Rango.
TFImpresion::TFImpresion(QWidget* owner, VarianteImpresion v, SolicitudImpresion s, std::int32_t activa,
                         std::int16_t left, std::int16_t top)
    : QDialog(owner),
      Rango(v, PaginasDe(s.apuestas, ApuestasPorPagina(s)), activa),
      Posicion(left, top),
      variante_(v),
      solicitud_(s)
{
    // The marks must live as long as the request that points to them, so the window owns them in
    // propias_ and corrects its own copy, solicitud_, not the parameter s.
    if (v.variante == 2) {
        propias_ = std::make_unique<MarcasBoleto>(MarcasDesarrollo(s.plenoLocal, s.plenoVisitante));
        solicitud_.marcas = propias_.get();
    }
    setObjectName(QStringLiteral("FImpresion"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Disabled, a page box has the colour of the row it stands on; white
    // only while it takes a number.
    setStyleSheet(QStringLiteral("TFImpresion { background: palette(button); } "
                                 "QLineEdit#EInic:disabled, QLineEdit#EFin:disabled { background: palette(button); }"));
    // A size in pixels keeps the letters in proportion to the design's rectangles, which are in
    // pixels too.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
    // The order matters: Formar moves and hides the controls that Crear has put in controles_, and
    // MostrarCajas further down needs the Calibracion that CargarCalibracion reads.
    Crear();
    Formar();
    CargarCalibracion();
    // While rellenando_ is on, RBApaisadaClick does nothing, so showing the saved choice does not
    // count as the user making one.
    rellenando_ = true;
    (Calibracion.Orientacion == 1 ? RBVertical : RBApaisada)->setChecked(true);
    rellenando_ = false;
    MostrarCajas();
    PText->setVisible(true);
    MostrarRango();
    FijarPosicion(this, Posicion);
    ProcesarMensajes();
}

TFImpresion::~TFImpresion() = default;

// Builds the controls from the design tables and connects them. They are children of the window or
// of one of its two panels, so Qt deletes them with it. Nothing here depends on the variant;
// Formar adapts the result afterwards.
void TFImpresion::Crear()
{
    // Gives a control its name, its designed rectangle and its entry in controles_, by which
    // Formar finds it. The name must be in the design table, as the result is used without a test,
    // and the rectangle counts from the parent, so the parent has to be set already.
    auto lugar = [this](QWidget* w, const char* nombre) {
        const ControlDiseno* d = BuscarControlImpresion(nombre);
        w->setObjectName(QString::fromLatin1(nombre));
        w->setGeometry(d->r.x, d->r.y, d->r.ancho, d->r.alto);
        controles_[nombre] = w;
        return w;
    };
    auto marco = [&](QWidget* padre, const char* nombre, const char* estilo) {
        auto* f = new QFrame(padre);
        lugar(f, nombre);
        f->setStyleSheet(QString::fromLatin1(estilo));
        return f;
    };
    for (int i = 0; i < kCajas; ++i) {
        auto* e = new QLineEdit(this);
        lugar(e, kNombresCajas[std::size_t(i)]);
        e->setMaxLength(4);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setStyleSheet(kNegritaMarino);
        // A box the variant gives no value for keeps this 0, so AplicarCalibracion still reads a
        // number from it.
        e->setText(QStringLiteral("0"));
        cajas_[std::size_t(i)] = e;
    }
    // A row of kFlechas ties a pair of arrows to its box and says which way they point.
    for (const Flecha& fl : kFlechas) {
        auto* u = new TUpDown(this, fl.horizontal);
        lugar(u, fl.nombre);
        // The second button takes what the first leaves, so an odd size leaves no gap: a width of
        // 25 is split into 12 and 13. Lying flat, the button that raises is on the right; upright,
        // it is on top.
        const QRect r = u->rect();
        if (fl.horizontal) {
            u->Abajo()->setGeometry(0, 0, r.width() / 2, r.height());
            u->Arriba()->setGeometry(r.width() / 2, 0, r.width() - r.width() / 2, r.height());
        } else {
            u->Arriba()->setGeometry(0, 0, r.width(), r.height() / 2);
            u->Abajo()->setGeometry(0, r.height() / 2, r.width(), r.height() - r.height() / 2);
        }
        // Copied so that the lambda holds the box itself and nothing of the loop.
        const Caja c = fl.caja;
        connect(u, &TUpDown::Flecha, this, [this, c](bool arriba) { UpDownClick(c, arriba); });
    }

    QWidget* popc = marco(this, "POpc", "");
    // The frame goes to the bottom of the panel, where it cannot cover the buttons or take their
    // clicks.
    marco(popc, "ShOpc", "QFrame { border: 2px solid #000080; }")->lower();
    auto boton = [&](const char* nombre, const char* texto) {
        auto* b = new QPushButton(QString::fromLatin1(texto), popc);
        lugar(b, nombre);
        // In a dialog a push button is otherwise a candidate for Enter pressed elsewhere, and
        // Enter in a box could start a print. With this off, eventFilter gives Enter to the button
        // that has the focus.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    BtCalibrar = boton("BtCalibrar", "Calibrar");
    BtAplicar = boton("BtAplicar", "Aplicar");
    BtImprimir = boton("BtImprimir", "Imprimir");
    Salir = boton("Salir", "Salir");
    connect(BtCalibrar, &QPushButton::clicked, this, &TFImpresion::BtCalibrarClick);
    connect(BtAplicar, &QPushButton::clicked, this, &TFImpresion::BtAplicarClick);
    connect(BtImprimir, &QPushButton::clicked, this, &TFImpresion::BtImprimirClick);
    connect(Salir, &QPushButton::clicked, this, &TFImpresion::SalirClick);

    QWidget* pimpr = marco(this, "PImpr", "");
    marco(pimpr, "Shape1", "QFrame { border: 1px solid #000080; }");
    marco(pimpr, "Shape2", "QFrame { border: 1px solid #000080; }");
    marco(pimpr, "Shape3", "QFrame { border: 1px solid #000080; }");
    CBPrinters = new QComboBox(pimpr);
    lugar(CBPrinters, "CBPrinters");
    // The activated signal comes from a choice by the user and not from filling the list, so
    // CargarCalibracion can add items without changing the printer in use.
    connect(CBPrinters, qOverload<int>(&QComboBox::activated), this, &TFImpresion::CBPrintersSelect);
    // The four radio buttons share the parent pimpr. Without a group for each pair, Qt would treat
    // them as one set, and choosing a page range would clear the orientation.
    auto* orientacion = new QButtonGroup(this);
    RBApaisada = new QRadioButton(QStringLiteral("APAISADA"), pimpr);
    RBVertical = new QRadioButton(QStringLiteral("VERTICAL"), pimpr);
    lugar(RBApaisada, "RBApaisada");
    lugar(RBVertical, "RBVertical");
    orientacion->addButton(RBApaisada);
    orientacion->addButton(RBVertical);
    // A change of choice fires toggled on both buttons, so the one being turned off is ignored.
    connect(RBApaisada, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RBApaisadaClick();
    });
    connect(RBVertical, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RBVerticalClick();
    });
    PText = new QLabel(QString::fromUtf8("Tamaño X"), pimpr);
    lugar(PText, "PText");
    PText->setAlignment(Qt::AlignCenter);
    CBText = new QComboBox(pimpr);
    lugar(CBText, "CBText");
    // Up to 16 the item's position is the size it shows; the last item, 18, is at position 17. The
    // calibration is filled from the position, so a new item in the middle would change what saved
    // values mean.
    for (int i = 0; i <= 16; ++i)
        CBText->addItem(QString::number(i));
    CBText->addItem(QStringLiteral("18"));
    auto* rango = new QButtonGroup(this);
    RActv = new QRadioButton(QStringLiteral("Activa"), pimpr);
    RTodas = new QRadioButton(QStringLiteral("Todas"), pimpr);
    lugar(RActv, "RActv");
    lugar(RTodas, "RTodas");
    rango->addButton(RActv);
    rango->addButton(RTodas);
    // The clicked signal is not sent by setChecked, so MostrarRango can set these buttons without
    // coming back into the handlers.
    connect(RActv, &QRadioButton::clicked, this, &TFImpresion::RActvClick);
    connect(RTodas, &QRadioButton::clicked, this, &TFImpresion::RTodasClick);
    Label1 = new QLabel(QStringLiteral("De"), pimpr);
    Label2 = new QLabel(QStringLiteral("a"), pimpr);
    lugar(Label1, "Label1");
    lugar(Label2, "Label2");
    // Goes through the addresses of the two members, to fill them in place and to tell by address
    // which name each box gets.
    for (QLineEdit** e : {&EInic, &EFin}) {
        *e = new QLineEdit(pimpr);
        lugar(*e, e == &EInic ? "EInic" : "EFin");
        (*e)->setMaxLength(6);
        (*e)->setFrame(false);
        (*e)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*e)->installEventFilter(this);
        // Sent for typing but not for setText, so the texts written by MostrarRango are not taken
        // as edits.
        connect(*e, &QLineEdit::textEdited, this, [this] { CambioPaginas(); });
    }
}

// Fits the window to the variant: moves controls, cuts the window to those in use, then fixes the
// final size. The moves come first because the region is made from the geometry they leave.
void TFImpresion::Formar()
{
    const RectDiseno t = TamanoVentanaImpresion(variante_);
    setFixedSize(t.ancho, t.alto);
    // The moves are added to the present position, so a second call of Formar would shift the
    // controls twice.
    for (const Movimiento& m : MovimientosImpresion(variante_))
        if (QWidget* w = controles_[m.control])
            w->move(w->x() + m.dx, w->y() + m.dy);
    // Only the controls of the variant show; the overlay behind shows through
    // the rest. What the region leaves out is hidden too, so that neither Tab
    // nor a typed key reaches a box no one can see.
    const std::vector<std::string> usados = ControlesRegion(variante_);
    // A control's geometry counts from its parent, so the region is right for controls placed
    // directly on the window.
    QRegion region;
    for (const std::string& n : usados)
        if (QWidget* w = controles_[n])
            region += w->geometry();
    setMask(region);
    // The window holds every control it shows; the overlay behind it is made
    // to hold the same size.
    const RectDiseno entera = VentanaEnteraImpresion(variante_);
    const QRect todo = region.boundingRect();
    // In Qt right() is the last pixel inside, hence the 1 added: a region from 0 that is 110 wide
    // has right() 109 and needs a window of 110.
    setFixedSize(std::max(entera.ancho, todo.right() + 1), std::max(entera.alto, todo.bottom() + 1));
    // Controls with a parent in the design are passed over, since they show or hide with their
    // panel.
    for (const ControlDiseno& c : ControlesImpresion())
        if (!c.padre && std::find(usados.begin(), usados.end(), c.nombre) == usados.end())
            if (QWidget* w = controles_[c.nombre])
                w->setVisible(false);
}

// Fills the printer list and reads the saved calibration of the game. It leaves the boxes alone;
// MostrarCajas has to follow for the values to be seen.
void TFImpresion::CargarCalibracion()
{
    const auto nombres = Impresoras().Nombres();
    CBPrinters->clear();
    if (nombres.empty()) {
        CBPrinters->setEditable(false);
        CBPrinters->setEnabled(false);
    } else {
        // The first item repeats the name of the printer in use, which moves the listed ones down
        // by one. CBPrintersSelect takes that one off again.
        CBPrinters->addItem(Q(NombreImpresoraActual()));
        for (const auto& n : nombres)
            CBPrinters->addItem(Q(n));
        // With a single printer there is nothing to choose.
        CBPrinters->setEnabled(nombres.size() > 1);
        CBPrinters->setCurrentIndex(0);
    }
    Calibracion = LeerCalibracion(variante_.Quiniela());
}

// A box without a value in this variant is left with the text it had.
void TFImpresion::MostrarCajas()
{
    const ValoresCajas v = CajasDeCalibracion(variante_, Calibracion);
    for (int i = 0; i < kCajas; ++i)
        if (v[std::size_t(i)])
            cajas_[std::size_t(i)]->setText(QString::number(*v[std::size_t(i)]));
    // The list has 18 items, positions 0 to 17; a saved value outside them, such as 40, shows the
    // nearest end.
    CBText->setCurrentIndex(std::clamp<int>(Calibracion.TamanoLetra, 0, 17));
}

// Draws the whole print range from Rango, which holds the state. The handlers change Rango first
// and then call this, so the widgets never decide anything by themselves.
void TFImpresion::MostrarRango()
{
    // Keeps CambioPaginas from reading the boxes while they are half updated.
    rellenando_ = true;
    RActv->setChecked(Rango.MarcaActiva);
    RTodas->setChecked(Rango.MarcaTodas);
    if (!Rango.MarcaActiva && !Rango.MarcaTodas) {
        // No choice shown: both unchecked.
        for (QRadioButton* r : {RActv, RTodas}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    RTodas->setEnabled(Rango.TodasHabilitada);
    EInic->setEnabled(Rango.CajasHabilitadas);
    EFin->setEnabled(Rango.CajasHabilitadas);
    const QString etiqueta = Rango.CajasHabilitadas ? QStringLiteral("font-weight: bold; color: #000080;")
                                                    : QStringLiteral("font-weight: bold; color: #C0C0C0;");
    // Bold in this platform's font, a caption may need more room than laid out.
    for (QLabel* l : {Label1, Label2}) {
        l->setStyleSheet(etiqueta);
        // The bold of the style sheet reaches the label's font at this point; measured earlier,
        // the text would come out too narrow.
        l->ensurePolished();
        l->resize(std::max(l->width(), l->fontMetrics().horizontalAdvance(l->text())), l->height());
    }
    // Each page box starts clear of its caption and ends where it is laid
    // out: wider letters take from the box, not from the row's frame.
    const auto despues = [](QLineEdit* e, const QLabel* l) {
        // The label ends at right(), so 4 more leaves 3 clear pixels: a label ending at 49 lets
        // the box start at 53. The right edge stays: a box from 50 to 89 becomes 89 + 1 - 53 = 37
        // wide.
        const int izquierda = std::max(e->x(), l->geometry().right() + 4);
        e->setGeometry(izquierda, e->y(), e->geometry().right() + 1 - izquierda, e->height());
    };
    // From left to right, as each step measures from the control placed just before.
    despues(EInic, Label1);
    Label2->move(std::max(Label2->x(), EInic->geometry().right() + 4), Label2->y());
    despues(EFin, Label2);
    // Written only when different, because setText sends the cursor to the end and would disturb
    // someone typing in the middle of the number.
    if (EInic->text() != Q(Rango.Inicio))
        EInic->setText(Q(Rango.Inicio));
    if (EFin->text() != Q(Rango.Fin))
        EFin->setText(Q(Rango.Fin));
    BtImprimir->setEnabled(Rango.ImprimirHabilitado);
    rellenando_ = false;
}

} // namespace brovena
