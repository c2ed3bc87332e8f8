/*
 * Shows the reduction search dialog and passes its input to a NucleoCoceR, which holds the state.
 * Construir builds the widgets and connects them; a user action goes through Hacer, which runs the
 * core's handler, copies the core's state back with Reflejar, moves the focus if asked and closes
 * the window once the core says so. The worker's reports are queued to the window's thread and
 * take the same path. reflejando_ stops that copying from being read as input, and cerrando_ drops
 * operations that arrive after closing. Minimising also hides the owner windows until the dialog
 * is restored.
 */
#include "generation/VentanaCoceR.h"

#include "controls/AvisosVentana.h"
#include "controls/Gancho.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using namespace brovena;

namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int x, int y, int w = 0)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    if (nombre)
        l->setObjectName(QString::fromLatin1(nombre));
    l->move(x, y);
    if (w > 0)
        l->resize(w, 16);
    else
        l->adjustSize();
    return l;
}

// Where what a caption names starts: a blank after the caption's text (after
// the blanks the caption ends in, when it has them), as "Triples : 14" reads.
int TrasLeyenda(const QLabel* leyenda)
{
    const QFontMetrics fm(leyenda->font());
    const QString t = leyenda->text();
    // With x 10, a text 50 wide and a blank of 4, "Dobles :" gives 64, while "% " already ends in
    // its blank and adds none.
    return leyenda->x() + fm.horizontalAdvance(t) +
           (t.endsWith(QLatin1Char(' ')) ? 0 : fm.horizontalAdvance(QLatin1Char(' ')));
}

// A value after the caption that names it (at a fixed place "Dobles :02" ran
// into its colon).
QLabel* Valor(QLabel* leyenda, const char* nombre, const char* texto, int w)
{
    return Etiqueta(leyenda->parentWidget(), nombre, texto, TrasLeyenda(leyenda), leyenda->y(), w);
}

QGroupBox* Panel(QWidget* padre, const char* nombre, const char* titulo, const QRect& r)
{
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setGeometry(r);
    return g;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, const QRect& r, bool derecha)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setGeometry(r);
    e->setMaxLength(7);
    if (derecha)
        e->setAlignment(Qt::AlignRight);
    return e;
}

QToolButton* BotonBarra(QToolBar* barra, const char* nombre, const char* pista, QStyle::StandardPixmap icono)
{
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(QString::fromLatin1(pista));
    // The style's own pictures; a disabled button greys its picture itself.
    b->setIcon(barra->style()->standardIcon(icono));
    b->setAutoRaise(true);
    barra->addWidget(b);
    return b;
}

// Padded to six hex digits: 0xFF gives "color: #0000ff;".
QString Color(std::uint32_t rgb) { return QStringLiteral("color: #%1;").arg(rgb, 6, 16, QLatin1Char('0')); }

void PonerColor(QWidget* w, std::uint32_t rgb)
{
    const QString estilo = Color(rgb);
    // Setting a style sheet makes Qt restyle the widget even when the text is the same, so an
    // equal one is skipped.
    if (w->styleSheet() != estilo)
        w->setStyleSheet(estilo);
}

void PonerTexto(QLabel* l, const std::string& t)
{
    const QString q = QString::fromStdString(t);
    if (l->text() != q)
        l->setText(q);
}

void PonerTexto(QLineEdit* e, const std::string& t)
{
    const QString q = QString::fromStdString(t);
    // setText moves the cursor to the end and clears the selection and undo history, so a box that
    // already holds the text is left alone while the user types.
    if (e->text() != q)
        e->setText(q);
}

void PonerMando(QWidget* w, const NucleoCoceR::Mando& m)
{
    if (w->isEnabled() != m.habilitado)
        w->setEnabled(m.habilitado);
    // isHidden is the widget's own flag, whereas isVisible is also false while the window around
    // it is not shown. Hidden equal to visible means the widget disagrees with the core.
    if (w->isHidden() == m.visible)
        w->setVisible(m.visible);
}

void PonerBarra(QProgressBar* b, const NucleoCoceR::Barra& m)
{
    PonerMando(b, m);
    // The range goes first, as QProgressBar ignores a value outside its current range: going from
    // maximum 100 to 500 with position 300, the reverse order would lose the 300.
    if (b->maximum() != m.maximo)
        b->setRange(0, m.maximo);
    if (b->value() != m.posicion)
        b->setValue(m.posicion);
    // What the bar says over itself ("Parando..."), or nothing.
    const QString texto = QString::fromStdString(m.texto);
    if (b->isTextVisible() != !texto.isEmpty() || (!texto.isEmpty() && b->format() != texto)) {
        b->setFormat(texto);
        b->setTextVisible(!texto.isEmpty());
        b->setAlignment(Qt::AlignCenter);
    }
}

// The character of a key as the key filters read it (8 Backspace, 9 Tab, 13
// Enter), or 0 for a key they leave to the box (arrows, Delete, shortcuts).
char Tecla(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    const QString t = k->text();
    if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127)
        return 0;
    // Text above 126, such as "ñ" (241), becomes 1 rather than 0, so it is still put to the core's
    // key filter instead of going straight to the box.
    return t[0].unicode() > 126 ? char(1) : char(t[0].unicode());
}

} // namespace

// The core gets its callbacks before Construir, which connects the controls to it and reads the
// window position from it; Reflejar then fills the controls from its starting state.
TFCoceR::TFCoceR(QWidget* owner, std::int8_t dobles, std::int8_t triples, MTApuestas* apuestas,
                 std::int32_t* num_apuestas, std::int16_t* cobertura, std::int32_t (*niveles)[2][2],
                 const std::uint8_t (*signos)[4], std::uint8_t* resultado, short left, short top)
    : QDialog(owner), nucleo_(std::make_unique<NucleoCoceR>(dobles, triples, apuestas, num_apuestas, cobertura,
                                                            niveles, signos, resultado, left, top))
{
    Pitido = [] { QApplication::beep(); };
    NucleoCoceR& n = *nucleo_;
    // The worker's reports come back to this thread; once the window is gone
    // they are dropped.
    n.Publicar = [this](std::function<void()> f) {
        // Queued whatever thread calls, so f never runs inside the call that published it; going
        // through Hacer, a report also refreshes the window.
        QMetaObject::invokeMethod(
            this, [this, f = std::move(f)] { Hacer(f); }, Qt::QueuedConnection);
    };
    n.Pitido = [this] {
        if (Pitido)
            Pitido();
    };
    n.Ocupado = [this](bool ocupado) {
        // Override cursors form a stack in Qt. reloj_ lets only one be pushed and popped, so
        // repeated calls with the same value change nothing.
        if (ocupado && !reloj_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (!ocupado && reloj_)
            QApplication::restoreOverrideCursor();
        reloj_ = ocupado;
    };
    Construir();
    Reflejar();
}

TFCoceR::~TFCoceR()
{
    nucleo_.reset(); // stops and waits for the search
    // The cursor belongs to the whole application and the owners were hidden by this window, so
    // both must be put back if it goes while busy or minimised.
    if (reloj_)
        QApplication::restoreOverrideCursor();
    if (minimizada_)
        Minimizar(false);
}

// Lays the window out in fixed pixels, apart from the parts placed by font metrics. The object
// names matter: Hacer looks up the control to focus by them.
void TFCoceR::Construir()
{
    setObjectName(QStringLiteral("TFCoceR"));
    setWindowTitle(QString::fromUtf8("COCER  REDUCCIÓN"));
    // No close button: the window is left through Salir or Boletos.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setModal(true);

    PCombinacion = Panel(this, "PCombinacion", "C  O  M  B  I  N  A  C  I Ó  N", QRect(8, 4, 314, 44));
    LDobles = Valor(Etiqueta(PCombinacion, nullptr, "Dobles :", 10, 20), "LDobles", "--", 24);
    LTriples = Valor(Etiqueta(PCombinacion, nullptr, "Triples :", 92, 20), "LTriples", "--", 24);
    LApuestasT = Valor(Etiqueta(PCombinacion, nullptr, "Apuestas :  ", 176, 20), "LApuestasT", "", 70);

    PObjetivo = Panel(this, "PObjetivo", " OBJETIVO", QRect(8, 52, 314, 46));
    EObjApts = Caja(PObjetivo, "EObjApts", QRect(10, 18, 90, 21), true);
    Etiqueta(PObjetivo, nullptr, "Reducción al :", 130, 21);
    // LRed and CReduc lie over the same spot; Reflejar shows or hides each as the core says.
    LRed = Etiqueta(PObjetivo, "LRed", "00", 224, 21, 30);
    CReduc = new QComboBox(PObjetivo);
    CReduc->setObjectName(QStringLiteral("CReduc"));
    CReduc->setGeometry(222, 18, 56, 21);

    PResultado = Panel(this, "PResultado", " RESULTADO", QRect(8, 102, 314, 64));
    LNColumnas = Valor(Etiqueta(PResultado, nullptr, "Apuestas :", 10, 20), "LNColumnas", "0", 90);
    DPorcnt = Valor(Etiqueta(PResultado, nullptr, "% ", 180, 20), "DPorcnt", "00,00", 70);
    BarraProgreso = new QProgressBar(PResultado);
    BarraProgreso->setObjectName(QStringLiteral("BarraProgreso"));
    BarraProgreso->setGeometry(10, 42, 294, 14);
    BarraProgreso->setTextVisible(false);

    GFogones = Panel(this, "GFogones", " Fogones ", QRect(8, 170, 150, 74));
    RX = new QRadioButton(QStringLiteral("Semilla"), GFogones);
    RX->setObjectName(QStringLiteral("RX"));
    RX->setGeometry(8, 20, 70, 20);
    E1 = Caja(GFogones, "E1", QRect(80, 19, 62, 21), true);
    RZ = new QRadioButton(QStringLiteral("Aleatorios"), GFogones);
    RZ->setObjectName(QStringLiteral("RZ"));
    RZ->setGeometry(8, 46, 120, 20);

    PVariables = Panel(this, "PVariables", " VARIABLES", QRect(166, 170, 156, 74));
    // The temperature's arrows and box start after the caption and its
    // blank: at x 82 the arrow touched "Temperatura".
    const int xFlecha = TrasLeyenda(Etiqueta(PVariables, nullptr, "Temperatura ", 4, 22));
    UpDown3 = new QToolButton(PVariables);
    UpDown3->setObjectName(QStringLiteral("UpDown3"));
    UpDown3->setArrowType(Qt::LeftArrow);
    // Counted from xFlecha, the left arrow takes 0 to 18, the box 18 to 48 and the right arrow 48
    // to 66.
    UpDown3->setGeometry(xFlecha, 19, 18, 21);
    EH = Caja(PVariables, "EH", QRect(xFlecha + 18, 19, 30, 21), false);
    EH->setReadOnly(true);
    EH->setAlignment(Qt::AlignCenter);
    UpDown1 = new QToolButton(PVariables);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setArrowType(Qt::RightArrow);
    UpDown1->setGeometry(xFlecha + 48, 19, 18, 21);
    // The box stands clear of its caption's end.
    Etiqueta(PVariables, nullptr, "Remover :", 4, 48);
    ERemover = Caja(PVariables, "ERemover", QRect(68, 45, 46, 21), true);
    Etiqueta(PVariables, nullptr, "veces", 118, 48);

    BarrBot = new QToolBar(this);
    BarrBot->setObjectName(QStringLiteral("BarrBot"));
    BarrBot->setGeometry(8, 252, 112, 32);
    BarrBot->setIconSize(QSize(22, 22));
    BotComenzar = BotonBarra(BarrBot, "BotComenzar", "Comenzar", QStyle::SP_MediaPlay);
    BotParar = BotonBarra(BarrBot, "BotParar", "Parar", QStyle::SP_MediaStop);
    BotGuardar = BotonBarra(BarrBot, "BotGuardar", "Guardar", QStyle::SP_DialogSaveButton);

    BtBoletos = new QPushButton(QStringLiteral("Boletos"), this);
    BtBoletos->setObjectName(QStringLiteral("BtBoletos"));
    BtBoletos->setGeometry(160, 256, 76, 26);
    BtBoletos->setAutoDefault(false);
    BtSalir = new QPushButton(QStringLiteral("Salir"), this);
    BtSalir->setObjectName(QStringLiteral("BtSalir"));
    BtSalir->setGeometry(246, 256, 76, 26);
    BtSalir->setAutoDefault(false);

    // A thin bar, tall enough for "Parando..." and inside the window (at 6
    // pixels on the bottom edge the text was cut in half).
    BTG = new QProgressBar(this);
    BTG->setObjectName(QStringLiteral("BTG"));
    BTG->setTextVisible(false);
    // For a font 14 high the bar gets max(6, 16) = 16, and the window's height grows with it so
    // that 6 pixels stay free below.
    const int altoBarra = std::max(6, QFontMetrics(BTG->font()).height() + 2);
    BTG->setGeometry(8, kAltoSinBarra, 314, altoBarra);
    setFixedSize(kAncho, kAltoSinBarra + altoBarra + 6);

    // The boxes need their keys checked before they insert them; the buttons need Enter to press
    // them, which a push button without auto-default does not do by itself.
    for (QWidget* w : {static_cast<QWidget*>(EObjApts), static_cast<QWidget*>(E1), static_cast<QWidget*>(ERemover),
                       static_cast<QWidget*>(BtBoletos), static_cast<QWidget*>(BtSalir)})
        w->installEventFilter(this);

    NucleoCoceR& n = *nucleo_;
    connect(EObjApts, &QLineEdit::textChanged, this, [this, &n](const QString& t) {
        // textChanged also fires for Reflejar's own setText; without this test the core would get
        // its own output back as typing. n refers to the object nucleo_ owns, kept until the
        // destructor.
        if (!reflejando_)
            Hacer([&n, t] { n.EObjAptsChange(t.toStdString()); });
    });
    connect(E1, &QLineEdit::textChanged, this, [this, &n](const QString& t) {
        if (!reflejando_)
            Hacer([&n, t] { n.E1Change(t.toStdString()); });
    });
    connect(ERemover, &QLineEdit::textChanged, this, [this, &n](const QString& t) {
        if (!reflejando_)
            Hacer([&n, t] { n.ERemoverChange(t.toStdString()); });
    });
    connect(CReduc, &QComboBox::currentIndexChanged, this, [this, &n](int i) {
        if (!reflejando_)
            Hacer([&n, i] { n.CReducChange(i); });
    });
    // clicked comes from a click, not from setChecked, so these need no reflejando_ test.
    connect(RX, &QRadioButton::clicked, this, [this, &n] { Hacer([&n] { n.RXClick(); }); });
    connect(RZ, &QRadioButton::clicked, this, [this, &n] { Hacer([&n] { n.RZClick(); }); });
    connect(UpDown1, &QToolButton::clicked, this, [this, &n] { Hacer([&n] { n.UpDown1MouseUp(); }); });
    connect(UpDown3, &QToolButton::clicked, this, [this, &n] { Hacer([&n] { n.UpDown3MouseUp(); }); });
    connect(BotComenzar, &QToolButton::clicked, this, [this, &n] { Hacer([&n] { n.BotComenzarClick(); }); });
    connect(BotParar, &QToolButton::clicked, this, [this, &n] { Hacer([&n] { n.BotPararClick(); }); });
    connect(BotGuardar, &QToolButton::clicked, this, [this, &n] { Hacer([&n] { n.BotGuardarClick(); }); });
    connect(BtBoletos, &QPushButton::clicked, this, [this, &n] { Hacer([&n] { n.BtBoletosClick(); }); });
    connect(BtSalir, &QPushButton::clicked, this, [this, &n] { Hacer([&n] { n.BtSalirClick(); }); });

    FijarPosicion(this, QPoint(n.PosX, n.PosY));
}

void TFCoceR::Hacer(const std::function<void()>& op)
{
    // Late worker reports and events raised while the dialog closes end here, without op being
    // run.
    if (cerrando_)
        return;
    {
        AvisosVentana avisos(this, Mensajes);
        op();
    }
    Reflejar();
    NucleoCoceR& n = *nucleo_;
    if (!n.Foco.empty()) {
        // Foco is an object name given in Construir. A control that is not visible is passed over,
        // and the request is cleared either way.
        if (auto* w = findChild<QWidget*>(QString::fromStdString(n.Foco)); w && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
        n.Foco.clear();
    }
    if (n.Cerrado && !cerrando_) {
        // Set before done(), so that events raised while closing do not enter Hacer again or put
        // the hook back on activation.
        cerrando_ = true;
        QuitarGanchoAplicacion();
        done(n.ResultadoModal);
    }
}

void TFCoceR::Reflejar()
{
    const NucleoCoceR& n = *nucleo_;
    reflejando_ = true;
    PonerTexto(LDobles, n.LDobles.texto);
    PonerTexto(LTriples, n.LTriples.texto);
    PonerTexto(LApuestasT, n.LApuestasT.texto);
    PonerTexto(EObjApts, n.EObjApts.texto);
    PonerMando(EObjApts, n.EObjApts);
    PonerTexto(LRed, n.LRed.texto);
    PonerMando(LRed, n.LRed);
    if (CReduc->count() != int(n.CReduc.elementos.size())) {
        // clear() sets the index to -1 and the first addItem to 0, so the core's index is applied
        // only after refilling.
        CReduc->clear();
        for (const auto& t : n.CReduc.elementos)
            CReduc->addItem(QString::fromStdString(t));
    }
    if (CReduc->currentIndex() != n.CReduc.indice)
        CReduc->setCurrentIndex(n.CReduc.indice);
    PonerMando(CReduc, n.CReduc);
    PonerTexto(LNColumnas, n.LNColumnas.texto);
    PonerTexto(DPorcnt, n.DPorcnt.texto);
    PonerBarra(BarraProgreso, n.BarraProgreso);
    if (RX->isChecked() != n.RX.marcado)
        RX->setChecked(n.RX.marcado);
    // Qt refuses to uncheck the checked radio button of a group, so a change from RX to RZ takes
    // effect here, where checking RZ unchecks RX.
    if (RZ->isChecked() != n.RZ.marcado)
        RZ->setChecked(n.RZ.marcado);
    PonerColor(RX, n.RX.color);
    PonerColor(RZ, n.RZ.color);
    PonerTexto(E1, n.E1.texto);
    PonerMando(E1, n.E1);
    PonerTexto(EH, n.EH.texto);
    PonerTexto(ERemover, n.ERemover.texto);
    PonerMando(BotComenzar, n.BotComenzar);
    PonerMando(BotParar, n.BotParar);
    PonerMando(BotGuardar, n.BotGuardar);
    PonerMando(BtBoletos, n.BtBoletos);
    PonerMando(BtSalir, n.BtSalir);
    PonerBarra(BTG, n.BTG);
    // The hourglass over the read-outs while the search runs.
    if (n.RelojVentana != reloj_ventana_) {
        reloj_ventana_ = n.RelojVentana;
        for (QWidget* w : {static_cast<QWidget*>(PCombinacion), static_cast<QWidget*>(PObjetivo),
                           static_cast<QWidget*>(PResultado), static_cast<QWidget*>(GFogones),
                           static_cast<QWidget*>(RX), static_cast<QWidget*>(RZ),
                           static_cast<QWidget*>(BarraProgreso)}) {
            if (n.RelojVentana)
                w->setCursor(Qt::WaitCursor);
            else
                w->unsetCursor();
        }
    }
    reflejando_ = false;
}

void TFCoceR::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Clicks are swallowed while the window is busy.
    PonerGanchoAplicacion(this, FiltroClics([this] { return nucleo_ && nucleo_->Libre != 0; }, true, BotParar));
    // Show events come again, for instance after hiding; the hook is set each time but FormShow
    // runs once.
    if (mostrada_)
        return;
    mostrada_ = true;
    Hacer([this] { nucleo_->FormShow(); });
    if (nucleo_->SinNiveles) {
        // Queued so that Rehusar runs after this show event has returned, and through Hacer, so it
        // is dropped if the window has closed meanwhile.
        QMetaObject::invokeMethod(
            this, [this] { Hacer([this] { nucleo_->Rehusar(); }); }, Qt::QueuedConnection);
    }
}

bool TFCoceR::event(QEvent* e)
{
    // The hook is set again each time the window becomes active, but not once closing, when Hacer
    // has removed it.
    if (e->type() == QEvent::WindowActivate && !cerrando_)
        PonerGanchoAplicacion(this, FiltroClics([this] { return nucleo_ && nucleo_->Libre != 0; }, true, BotParar));
    return QDialog::event(e);
}

void TFCoceR::closeEvent(QCloseEvent* e)
{
    // Only Boletos and Salir close the window: the window manager's close box
    // is Salir, and does nothing while Salir is off (during a search).
    if (nucleo_->Cerrado) {
        QDialog::closeEvent(e);
        return;
    }
    // The event is refused even when Salir may run: Hacer closes the dialog itself through done()
    // if the core then sets Cerrado.
    e->ignore();
    if (nucleo_->Libre != 0)
        Hacer([this] { nucleo_->BtSalirClick(); });
}

void TFCoceR::keyPressEvent(QKeyEvent* e)
{
    // Enter does nothing here, nor Esc but while a search runs, where it is
    // Parar; Tab moves the focus as usual.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        QDialog::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Escape)
        Hacer([this] { nucleo_->BotPararClick(); });
    // Kept from QDialog, which would reject() on Esc and so close the window without going through
    // the core.
    e->accept();
}

// Sees a key before the control does; true swallows it, false lets it through. For a box the
// core's filter decides first, and if the key passes, the box's textChanged then gives the core
// the new text.
bool TFCoceR::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const char c = Tecla(k);
    NucleoCoceR& n = *nucleo_;
    if (o == BtBoletos || o == BtSalir) {
        if (c == 13) {
            auto* b = static_cast<QPushButton*>(o);
            if (b->isEnabled())
                b->click();
            // Swallowed even when the button is disabled; other keys, such as Space and Tab, keep
            // their usual effect.
            return true;
        }
        return false;
    }
    if (c == 0)
        return false;
    // op runs inside Hacer, so pasa is set on return; if the window is closing, op is skipped and
    // the key is swallowed.
    bool pasa = false;
    if (o == EObjApts)
        Hacer([&] { pasa = n.EObjAptsKeyPress(c); });
    else
        Hacer([&] { pasa = n.E1KeyPress(c); });
    return !pasa;
}

void TFCoceR::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // minimizada_ lets only a real change through, so other state changes, such as maximising, do
    // nothing.
    if (isMinimized() && !minimizada_)
        Minimizar(true);
    else if (!isMinimized() && minimizada_)
        Minimizar(false);
}

void TFCoceR::Minimizar(bool minimizar)
{
    // Minimised, the window takes the editor and the main window (its chain of
    // owners) out of sight with it, and is itself fully transparent.
    if (minimizar) {
        minimizada_ = true;
        ocultadas_.clear();
        // window() climbs from an owner that may be a child widget to its top-level window.
        // Windows already hidden are not recorded, so restoring does not bring them up.
        for (QWidget* w = parentWidget() ? parentWidget()->window() : nullptr; w;
             w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            if (w->isVisible()) {
                ocultadas_.append(w);
                w->hide();
            }
        setWindowOpacity(0.0);
    } else {
        minimizada_ = false;
        // Shown in reverse, outermost owner first: with the editor at 0 and the main window at 1,
        // the main window comes up before the editor.
        for (int i = int(ocultadas_.size()) - 1; i >= 0; --i)
            if (QWidget* w = ocultadas_[i])
                w->showNormal();
        ocultadas_.clear();
        setWindowOpacity(1.0);
    }
}
