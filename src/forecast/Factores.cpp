/*
 * Builds the modal window that sets the factor weights and keeps it in step with NucleoFactores,
 * which holds the state and takes the decisions. The widgets' signals call a method of the nucleus
 * and then Tras, which has Reflejar copy the whole state back into the widgets and ends the dialog
 * once the nucleus reports itself closed. The nucleus reaches the screen through the callbacks set
 * in the constructor. Its activation runs once after the window is first seen, and again when the
 * user comes back from another window.
 */
#include "forecast/Factores.h"

#include "controls/CajaMensaje.h"
#include "controls/Formas.h"
#include "controls/Gancho.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace brovena {

namespace {

// The width of a list of the option panel, and of the yellow indicator.
constexpr int kAnchoLista = 46, kAnchoIndicador = 46;

constexpr int kAltoGrupo = 54;
constexpr int kAnchoGrupo = 640;
// The bars run 6 pixels a point from x 10 of their group.
constexpr int kBarraX = 10;

QFont Letra(int pixeles, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setStyleStrategy(QFont::NoAntialias);
    // Letters without antialiasing stand on whole pixels: hinted in full
    // each advances a whole number of them. With the widths as designed
    // every letter was rounded on its own and words broke and ran together
    // ("PREDETERM INADO", "REALOVIEDO").
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, const QRect& r)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(r);
    l->setFont(Letra(11));
    return l;
}

// The letters' colour of the program's windows, 0xRRGGBB.
std::uint32_t Negro()
{
    // The mask drops the alpha byte: opaque black, 0xFF000000, becomes 0.
    return QApplication::palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
}

// The colour of a control's letters (a palette: a style sheet of its own
// costs every control it holds a style of its own).
void PonerColor(QWidget* w, std::uint32_t rgb)
{
    const QColor c = liga::ColorRGB(rgb);
    // An equal colour is not enough to stop here: a colour merely inherited from the parent would
    // change with it. Only a control that already has a palette of its own may skip the work.
    if (w->palette().color(QPalette::WindowText) == c && w->testAttribute(Qt::WA_SetPalette))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace

// The order matters: Construir reads lists and position from the nucleus, so that exists first,
// and the callbacks touch widgets, so they are set once those are built. The last Reflejar gives
// the widgets their initial state.
TFFactores::TFFactores(QWidget* owner, std::uint8_t temporada, std::uint16_t jornada, std::uint8_t juego,
                       std::int16_t left, std::int16_t top)
    : QDialog(owner), nucleo_(std::make_unique<NucleoFactores>(temporada, jornada, juego, left, top))
{
    Construir();
    NucleoFactores& n = *nucleo_;
    n.Pitido = [] { QApplication::beep(); };
    // Each box stands over the window as its state is then: the reminder of
    // an activation over the window with its indicator hidden.
    n.Informar = [this](const std::string& t) {
        Reflejar();
        // Tells event() that the window loses its activation to its own box, which must not count
        // as the user leaving. It stays set while the box runs its own event loop.
        avisando_ = true;
        CajaMensaje(QMessageBox::Information, QString(), QString::fromStdString(t), QMessageBox::Ok, this).exec();
        avisando_ = false;
    };
    n.Confirmar = [this](const std::string& t) {
        Reflejar();
        avisando_ = true;
        CajaMensaje caja(QMessageBox::Warning, QString(), QString::fromStdString(t), QMessageBox::No | QMessageBox::Ok,
                         this);
        // Enter on the freshly opened box answers No, and any result but Ok counts as a refusal.
        caja.setDefaultButton(QMessageBox::No);
        const int r = caja.exec();
        avisando_ = false;
        return r == QMessageBox::Ok;
    };
    n.Error = [this](const std::string& t) {
        Reflejar();
        avisando_ = true;
        CajaMensaje(QMessageBox::Critical, QString(), QString::fromStdString(t), QMessageBox::Ok, this).exec();
        avisando_ = false;
    };
    n.PlegarListas = [this] {
        for (QComboBox* c : Listas)
            c->hidePopup();
    };
    n.QuitarFiltro = [] { QuitarGanchoAplicacion(); };
    // Override cursors are stacked by Qt, so each call of Reloj needs its RelojFuera or the wait
    // cursor stays on.
    n.Reloj = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    n.RelojFuera = [] { QApplication::restoreOverrideCursor(); };
    Reflejar();
}

TFFactores::~TFFactores() = default;

void TFFactores::Construir()
{
    setObjectName(QStringLiteral("FFactores"));
    // With CustomizeWindowHint only the hints named here apply, which leaves a title without a
    // close button. A close request from the window system can still arrive and is dealt with in
    // closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(kAncho, kAlto);
    setFont(Letra(11));
    const QString titulo = QStringLiteral("PESO PORCENTUAL DE LOS FACTORES EN EL RESULTADO DEL ENCUENTRO");
    setWindowTitle(titulo);
    LTitulo = new QLabel(titulo, this);
    LTitulo->setObjectName(QStringLiteral("LTitulo"));
    LTitulo->setGeometry(0, 0, kAncho, 24);
    LTitulo->setAlignment(Qt::AlignCenter);
    LTitulo->setFont(Letra(13, true));
    LTitulo->setStyleSheet(QStringLiteral("color: white; background: #000080;"));

    const NucleoFactores& n = *nucleo_;
    CEncuentros = new QComboBox(this);
    CEncuentros->setObjectName(QStringLiteral("CEncuentros"));
    CEncuentros->setGeometry(652, 34, 240, 22);
    for (const std::string& s : n.CEncuentros.items)
        CEncuentros->addItem(QString::fromStdString(s));
    // The activated signal comes from a choice by the user, even of the row already shown, and not
    // from the setCurrentIndex in Reflejar.
    connect(CEncuentros, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        nucleo_->CEncuentrosChange(i);
        Tras();
    });

    // The seven factors, one group each.
    PFactores = new QFrame(this);
    PFactores->setObjectName(QStringLiteral("PFactores"));
    PFactores->setGeometry(4, 30, kAnchoGrupo, NucleoFactores::kBarras * kAltoGrupo);
    for (int b = 0; b < NucleoFactores::kBarras; ++b) {
        auto* g = new QGroupBox(QString::fromLatin1(NucleoFactores::TituloGrupo(b)), PFactores);
        g->setObjectName(QString::fromLatin1(NucleoFactores::NombreGrupo(b)));
        g->setGeometry(0, b * kAltoGrupo, kAnchoGrupo, kAltoGrupo - 2);
        g->setFont(Letra(11, true));
        Grupos[std::size_t(b)] = g;
        auto* s = new QSlider(Qt::Horizontal, g);
        s->setObjectName(QString::fromLatin1(NucleoFactores::NombreBarra(b)));
        s->setRange(0, 100);
        s->setSingleStep(1);
        s->setPageStep(10);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(10);
        // The bar begins 4 pixels left of kBarraX and is 608 wide: 100 points of 6 pixels plus 4
        // at each end. Point 0 falls at x 10 and point 100 at x 610.
        s->setGeometry(kBarraX - 4, 18, 608, 18);
        // A colour of its own keeps the bar from inheriting the group's, which Reflejar changes to
        // colour the title. The scale labels below get theirs for the same reason.
        PonerColor(s, Negro());
        Barras[std::size_t(b)] = s;
        for (int k = 0; k <= 10; ++k) {
            // This factor's scale reads as a deduction, "-30%" at k = 3 with a plain "0%" at the
            // start, though the bar itself still runs from 0 to 100.
            const QString t = b == NucleoFactores::kOtrasCompeticiones
                                  ? (k == 0 ? QStringLiteral("0%") : QStringLiteral("-%1%").arg(10 * k))
                                  : QStringLiteral("%1%").arg(10 * k);
            auto* l = new QLabel(t, g);
            PonerColor(l, Negro());
            l->setFont(Letra(9));
            liga::SepararCifras(l); // "100%" read "1" and one wide "0"
            l->setGeometry(kBarraX + 60 * k - 12, 36, 32, 12);
            l->setAlignment(Qt::AlignHCenter);
        }
        // The signal also fires for values set by code, hence the test of reflejando_. If the
        // nucleus settles on another position than the one dragged to, Tras puts the bar back on
        // it.
        connect(s, &QSlider::valueChanged, this, [this, b](int v) {
            if (reflejando_)
                return;
            if (b == NucleoFactores::kOtrasCompeticiones)
                nucleo_->BarOCompChange(v);
            else
                nucleo_->BarClasChange(b, v);
            Tras();
        });
    }

    // The indicator over the bar being moved.
    PPorcnt = new QFrame(PFactores);
    // Created after the groups, its siblings in PFactores, so it is stacked above them and can lie
    // over any bar.
    PPorcnt->setObjectName(QStringLiteral("PPorcnt"));
    PPorcnt->setGeometry(0, 5, kAnchoIndicador, 15);
    PPorcnt->setStyleSheet(QStringLiteral("QFrame#PPorcnt { background: #ffff00; border: 1px solid #808080; }"));
    LReal = Etiqueta(PPorcnt, "LReal", QStringLiteral("00"), QRect(4, 1, 20, 13));
    LSimbolo = Etiqueta(PPorcnt, "LPorcnt", QStringLiteral("%"), QRect(17, 1, 9, 13));
    LTotal = Etiqueta(PPorcnt, "LTotal", QStringLiteral("00"), QRect(26, 1, 20, 13));
    liga::SepararCifras(LReal);
    liga::SepararCifras(LTotal);
    PPorcnt->hide();

    // The option panel of the factor being moved.
    PRango = new QFrame(this);
    PRango->setObjectName(QStringLiteral("PRango"));
    PRango->setGeometry(652, 64, 240, 160);
    PRango->setStyleSheet(QStringLiteral("QFrame#PRango { border: 1px solid #008080; }"));
    PNomR = new QFrame(PRango);
    PNomR->setObjectName(QStringLiteral("PNomR"));
    PNomR->setGeometry(1, 1, 238, 18);
    LRango = Etiqueta(PNomR, "LRango", QStringLiteral("RANGO"), QRect(6, 2, 60, 14));
    LNomR = Etiqueta(PNomR, "LNomR", QString(), QRect(70, 2, 160, 14));
    for (QLabel* l : {LRango, LNomR}) {
        l->setFont(Letra(11, true));
        PonerColor(l, kFactoresVerdeAzulado);
    }
    MRang = new QPlainTextEdit(PRango);
    MRang->setObjectName(QStringLiteral("MRang"));
    MRang->setReadOnly(true);
    MRang->setFrameShape(QFrame::NoFrame);
    MRang->setGeometry(4, 20, 232, 82);
    MRang->setFont(Letra(10));

    auto radio = [this](const char* nombre) {
        auto* r = new QRadioButton(PRango);
        r->setObjectName(QString::fromLatin1(nombre));
        r->resize(14, 14);
        // The four buttons share a parent, so Qt would treat them as one exclusive group and
        // refuse to uncheck the marked one. Which are marked is for the nucleus to decide, and
        // Reflejar must be able to clear each of them.
        r->setAutoExclusive(false);
        return r;
    };
    RTCamp = radio("RTCamp");
    RNTCamp = radio("RNTCamp");
    REnfrenT = radio("REnfrenT");
    RDuelos = radio("RDuelos");
    const std::pair<QRadioButton*, void (NucleoFactores::*)()> radios[4] = {
        {RTCamp, &NucleoFactores::RTCampClick},
        {RNTCamp, &NucleoFactores::RNTCampClick},
        {REnfrenT, &NucleoFactores::REnfrenTClick},
        {RDuelos, &NucleoFactores::RDuelosClick}};
    // The clicked signal is not raised by setChecked, so Reflejar cannot come back in here. A
    // click on a marked button unchecks it on screen, and Tras then restores whatever the nucleus
    // holds. The method pointer is copied by an init capture because a structured binding could
    // not be captured directly before C++20.
    for (const auto& [r, f] : radios)
        connect(r, &QRadioButton::clicked, this, [this, f = f] {
            (nucleo_.get()->*f)();
            Tras();
        });
    // The captions are created at 0, 0 with only their size settled; Reflejar moves each to the
    // place the nucleus gives it.
    LTempActual = Etiqueta(PRango, "LTempActual", QStringLiteral("Temporada Actual"), QRect(0, 0, 110, 14));
    LUltimas = Etiqueta(PRango, "LUltimas", QStringLiteral("Ultimas"), QRect(0, 0, 40, 14));
    LTemporadas = Etiqueta(PRango, "LTemporadas", QStringLiteral("Temporadas"), QRect(0, 0, 80, 14));
    LEncAnteriores = Etiqueta(PRango, "LEncAnteriores", QStringLiteral("Encuentros Anteriores"), QRect(0, 0, 140, 14));
    LTodos = Etiqueta(PRango, "LTodos", QStringLiteral("Todos"), QRect(0, 0, 50, 14));
    LUltimos = Etiqueta(PRango, "LUltimos", QStringLiteral("Ultimos"), QRect(0, 0, 40, 14));
    LDuelos = Etiqueta(PRango, "LDuelos", QStringLiteral("Duelos"), QRect(0, 0, 60, 14));
    LTotales = Etiqueta(PRango, "LTotales", QStringLiteral("Totales : "), QRect(0, 0, 70, 14));
    LPorcentG = Etiqueta(PRango, "LPorcentG", QStringLiteral("%"), QRect(0, 0, 14, 14));
    LParticular = Etiqueta(PRango, "LParticular", QStringLiteral("Particular : "), QRect(0, 0, 70, 14));
    LPorcentP = Etiqueta(PRango, "LPorcentP", QStringLiteral("%"), QRect(0, 0, 14, 14));
    for (int i = 0; i < NucleoFactores::kListas; ++i) {
        auto* c = new QComboBox(PRango);
        c->setObjectName(QString::fromLatin1(NucleoFactores::NombreLista(i)));
        c->setEditable(true);
        // Text typed by the user never becomes a new row, so row numbers stay those of the
        // nucleus's list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->resize(kAnchoLista, 21);
        for (const std::string& s : n.Lista(i).items)
            c->addItem(QString::fromStdString(s));
        c->lineEdit()->installEventFilter(this);
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, i](int k) {
            nucleo_->ElegirEnLista(i, k);
            Tras();
        });
        // Receives edits the user makes in the field itself, such as a Backspace let through by
        // eventFilter or a paste from its menu. Text written by Reflejar does not raise
        // textEdited.
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString& t) {
            if (reflejando_)
                return;
            nucleo_->TextoEscrito(i, t.toStdString());
            Tras();
        });
        Listas[std::size_t(i)] = c;
    }

    auto boton = [this](const char* nombre, const char* texto, int x) {
        auto* b = new QPushButton(QString::fromLatin1(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setGeometry(x, 400, 76, 26);
        // In a dialog push buttons are auto-default, and Enter in another control could press one
        // of them. Enter is handled in eventFilter instead.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    BtAplicar = boton("BtAplicar", "Aplicar", 652);
    BtSalir = boton("BtSalir", "Salir", 734);
    Ihatar = boton("Ihatar", "Inhabilitar", 816);
    connect(BtAplicar, &QPushButton::clicked, this, [this] {
        nucleo_->BtAplicarClick();
        Tras();
    });
    connect(BtSalir, &QPushButton::clicked, this, [this] {
        nucleo_->BtSalirClick();
        Tras();
    });
    connect(Ihatar, &QPushButton::clicked, this, [this] {
        nucleo_->iaClick();
        Tras();
    });

    fija_ = QPoint(n.Left, n.Top);
    FijarPosicion(this, fija_);
}

// Copies state one way, from the nucleus to the widgets, and asks for no decision. It also runs
// from the message callbacks, in the middle of a nucleus method, so it has to cope with any state
// in which a box may be raised. The signal blockers and reflejando_ keep the values written here
// from returning as user input.
void TFFactores::Reflejar()
{
    reflejando_ = true;
    const NucleoFactores& n = *nucleo_;
    {
        const QSignalBlocker b(CEncuentros);
        CEncuentros->setCurrentIndex(n.CEncuentros.indice);
        CEncuentros->setMaxVisibleItems(n.CEncuentros.filas);
    }
    for (int b = 0; b < NucleoFactores::kBarras; ++b) {
        QSlider* s = Barras[std::size_t(b)];
        if (s->value() != n.Posicion[std::size_t(b)]) {
            const QSignalBlocker bloqueo(s);
            s->setValue(n.Posicion[std::size_t(b)]);
        }
        // The title takes the group's colour; what the group holds keeps its own.
        PonerColor(Grupos[std::size_t(b)], n.ColorGrupo[std::size_t(b)]);
    }
    PPorcnt->move(n.PPorcntLeft, n.PPorcntTop);
    // The bar's value, "%" and the running sum, each clear of the one
    // before it: the indicator widens for letters wider than its own.
    const auto poner = [](QLabel* l, int x) {
        l->setGeometry(x, 1, QFontMetrics(l->font()).horizontalAdvance(l->text()) + 1, 13);
    };
    LReal->setText(QString::fromStdString(n.LRealTexto));
    poner(LReal, n.LRealLeft);
    // right() is the last pixel inside the label, so + 3 leaves two clear pixels. With LReal at x
    // 4 and text 12 wide, the label is 13 wide and ends at 16, and "%" starts at 19.
    poner(LSimbolo, LReal->geometry().right() + 3);
    LTotal->setText(QString::fromStdString(n.LTotalTexto));
    poner(LTotal, std::max(n.LTotalLeft, LSimbolo->geometry().right() + 3));
    // LTotal at x 29 with text 18 wide ends at 47, so the indicator grows to 51; shorter text
    // leaves it at 46.
    PPorcnt->resize(std::max(kAnchoIndicador, LTotal->geometry().right() + 4), PPorcnt->height());
    PPorcnt->setVisible(n.PPorcntVisible);

    PRango->resize(PRango->width(), n.PRangoAlto);
    PRango->setVisible(n.PRangoVisible);
    PNomR->setVisible(n.PNomRVisible);
    LNomR->setText(QString::fromStdString(n.NombreRango));
    QStringList lineas;
    for (const std::string& l : n.MRang)
        lineas << QString::fromStdString(l);
    // Written only when the text differs, since setPlainText would throw the reader's scroll
    // position back to the start.
    if (MRang->toPlainText() != lineas.join(QLatin1Char('\n')))
        MRang->setPlainText(lineas.join(QLatin1Char('\n')));
    MRang->resize(MRang->width(), n.MRangAlto);

    auto mando = [](QWidget* w, const MandoFactores& m) {
        w->move(m.left, m.top);
        w->setEnabled(m.habilitado);
        w->setVisible(m.visible);
    };
    const std::pair<QRadioButton*, const RadioFactores*> radios[4] = {
        {RTCamp, &n.RTCamp}, {RNTCamp, &n.RNTCamp}, {REnfrenT, &n.REnfrenT}, {RDuelos, &n.RDuelos}};
    for (const auto& [w, m] : radios) {
        const QSignalBlocker b(w);
        w->setChecked(m->marcado);
        mando(w, *m);
    }
    // This table serves twice: it places the captions now, and the lists below measure themselves
    // against it. The captions must therefore be moved before the lists are handled.
    const std::pair<QLabel*, const MandoFactores*> etiquetas[11] = {
        {LTempActual, &n.LTempActual}, {LUltimas, &n.LUltimas},       {LTemporadas, &n.LTemporadas},
        {LEncAnteriores, &n.LEncAnteriores}, {LTodos, &n.LTodos},     {LUltimos, &n.LUltimos},
        {LDuelos, &n.LDuelos},         {LTotales, &n.LTotales},       {LPorcentG, &n.LPorcentG},
        {LParticular, &n.LParticular}, {LPorcentP, &n.LPorcentP}};
    for (const auto& [w, m] : etiquetas) {
        mando(w, *m);
        PonerColor(w, m->color);
    }
    for (int i = 0; i < NucleoFactores::kListas; ++i) {
        QComboBox* c = Listas[std::size_t(i)];
        const ListaFactores& l = n.Lista(i);
        const QSignalBlocker b(c);
        if (c->count() != int(l.items.size())) {
            c->clear();
            for (const std::string& s : l.items)
                c->addItem(QString::fromStdString(s));
        }
        c->setMaxVisibleItems(l.filas);
        const QString texto = QString::fromStdString(l.texto);
        // The row goes first because setCurrentIndex overwrites the edit with that row's text; the
        // text held by the nucleus, perhaps half typed, has to come last. When both already agree
        // nothing is written, which leaves the caret where it was.
        if (c->currentText() != texto || c->currentIndex() != l.indice) {
            c->setCurrentIndex(l.indice);
            c->setEditText(texto);
        }
        // Puts the list back at its own left edge before it is fitted, so the shortening below
        // starts afresh on each pass and does not add up.
        mando(c, l);
        // The list ends clear of the caption laid right of it on its line
        // and starts clear of the end of the one left of it ("Ultimas [3]
        // Temporadas").
        int izquierda = c->x(), derecha = c->x() + kAnchoLista;
        for (const auto& [e, m] : etiquetas) {
            // Centres less than 8 pixels apart count as the same line. isVisible is false while
            // the window or the option panel is hidden, so the pass made by the constructor leaves
            // the lists at full width and a later one fits them.
            if (!e->isVisible() || std::abs(e->geometry().center().y() - c->geometry().center().y()) >= 8)
                continue;
            if (e->x() > c->x())
                derecha = std::min(derecha, e->x() - 3);
            else
                izquierda = std::max(izquierda, e->x() + e->fontMetrics().horizontalAdvance(e->text()) + 3);
        }
        // A list at x 60 would end at 106. A caption at x 100 pulls the end back to 97, and one at
        // x 6 with text 52 wide pushes the start to 61, which leaves a width of 36. The text is
        // measured rather than the label, whose box may be wider.
        c->setGeometry(izquierda, c->y(), derecha - izquierda, c->height());
    }
    BtAplicar->setEnabled(n.AplicarHabilitado);
    Ihatar->setEnabled(n.InhabilitarHabilitado);
    reflejando_ = false;
}

// Has to follow each call into the nucleus made from an event. The nucleus cannot close the window
// itself: it sets Cerrado and ResultadoModal, and done() then ends exec() with that result.
void TFFactores::Tras()
{
    Reflejar();
    if (nucleo_->Cerrado)
        done(nucleo_->ResultadoModal);
}

void TFFactores::Activar()
{
    nucleo_->FormActivate();
    Tras();
}

// Show events can come more than once in a window's life; mostrada_ lets only the first start the
// timer.
void TFFactores::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (mostrada_)
        return;
    mostrada_ = true;
    // The window on screen first, then its activation (and the reminder it
    // shows): after its first paint, or soon if the window system shows it
    // without one.
    QTimer::singleShot(100, this, [this] { ActivarUnaVez(); });
}

void TFFactores::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    // Painted on the screen, not only into the window's own store.
    if (mostrada_ && !activada_ && windowHandle() && windowHandle()->isExposed())
        QTimer::singleShot(0, this, [this] { ActivarUnaVez(); });
}

// Both the timer of showEvent and those queued by paintEvent lead here, and several may be
// pending; the first to arrive does the work.
void TFFactores::ActivarUnaVez()
{
    if (activada_)
        return;
    // Set before Activar, which may open a box with an event loop of its own. A timer that fires
    // inside that loop would otherwise activate a second time.
    activada_ = true;
    Activar();
}

// Runs the activation again when the user returns from elsewhere. Leaving sets desactivadaFuera_,
// and coming back clears it and queues Activar. A box of the window's own leaves the flag unset,
// so closing the box triggers nothing, even if the activation event arrives after avisando_ is
// cleared.
bool TFFactores::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && !avisando_)
        desactivadaFuera_ = true;
    else if (e->type() == QEvent::WindowActivate && mostrada_ && desactivadaFuera_ && !avisando_) {
        desactivadaFuera_ = false;
        // Queued so that this event is finished before Activar can open a box.
        QTimer::singleShot(0, this, [this] { Activar(); });
    }
    return QDialog::event(e);
}

// Offers keys to the nucleus before the control sees them. Returning true consumes the key; false
// lets the control act on it as usual.
bool TFFactores::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == BtAplicar || o == BtSalir) {
        // Other keys stay with the button, so Space still presses it and arrives through clicked.
        if (!enter)
            return false;
        if (o == BtAplicar)
            nucleo_->BtAplicarKeyPress(13);
        else
            nucleo_->BtSalirKeyPress(13);
        Tras();
        return true;
    }
    for (int i = 0; i < NucleoFactores::kListas; ++i) {
        QLineEdit* edicion = Listas[std::size_t(i)]->lineEdit();
        if (o != edicion)
            continue;
        // The nucleus takes one character per key: 13 for Enter, 8 for Backspace, ASCII as it is,
        // and 1 for anything from 128 up. "7" arrives as 55 and "é" as 1. It stays 0 for keys that
        // carry no text.
        char tecla = 0;
        if (enter)
            tecla = 13;
        else if (k->key() == Qt::Key_Backspace)
            tecla = 8;
        else if (!k->text().isEmpty())
            tecla = k->text().at(0).unicode() < 128 ? char(k->text().at(0).unicode()) : char(1);
        if (tecla == 0)
            return false; // caret keys and the like act on the edit
        // The selection's start, or the caret when nothing is selected. In "100" with the last two
        // digits selected the start is 1 and the length 2.
        const int inicio = edicion->hasSelectedText() ? edicion->selectionStart() : edicion->cursorPosition();
        const int seleccion = edicion->hasSelectedText() ? int(edicion->selectedText().size()) : 0;
        if (nucleo_->TeclaLista(i, tecla, inicio, inicio, seleccion))
            return false; // Backspace goes on to the edit
        Tras();
        // The nucleus has dealt with the key and Reflejar may have rewritten the text, so the
        // caret is put after the last character for the next key.
        edicion->setCursorPosition(int(edicion->text().size()));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFFactores::closeEvent(QCloseEvent* e)
{
    // Once the nucleus is closed the event passes. Before that it is refused and turned into
    // BtSalirClick, so the nucleus can still keep the window open; if it agrees, Tras ends the
    // dialog. With BtSalir disabled the request has no effect.
    if (nucleo_->Cerrado) {
        QDialog::closeEvent(e);
        return;
    }
    // The window manager's close box leaves as Salir does.
    e->ignore();
    if (BtSalir->isEnabled()) {
        nucleo_->BtSalirClick();
        Tras();
    }
}

} // namespace brovena
