// The controls of the main window as laid out, and the toolbar's images.
#include "app/CreaQuinielaPiezas.h"
#include "app/Cronos.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "controls/UltimaEntrada.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace brovena {
using namespace principal;

namespace {

// Each control is created with padre as its parent, so Qt deletes it together with that parent and
// x and y count from the parent's corner. T needs a constructor that takes just the parent widget.
template <class T> T* Nuevo(QWidget* padre, const char* nombre, int x, int y, int w, int h)
{
    auto* c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(x, y, w, h);
    return c;
}

// The label is measured once, from the text and font it has here. QLabel does not resize itself
// when its text changes outside a layout, so one created empty, such as the match names, needs a
// new size when its text is set. A pixeles of 0 keeps the default font size.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int pixeles = 0,
                 bool negrita = false)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    if (pixeles)
        f.setPixelSize(pixeles);
    f.setBold(negrita);
    l->setFont(f);
    l->move(x, y);
    // This must follow setFont, because the size is worked out from the font in force at the time
    // of the call.
    l->adjustSize();
    return l;
}

// An empty ayuda makes the caption serve as the tooltip too. The style set here leaves room for an
// icon above the text; the low, text-only buttons replace it after the call.
QToolButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda, int x, int y,
                   int w, int h)
{
    auto* b = Nuevo<QToolButton>(padre, nombre, x, y, w, h);
    b->setText(texto);
    b->setToolTip(ayuda.isEmpty() ? texto : ayuda);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    return b;
}

} // namespace

namespace principal {

// The icon is drawn by hand on a transparent 24 by 24 pixmap, so every coordinate below must stay
// within 0 to 23. An index without a case of its own gets a plain square.
QIcon IconoLista(int indice)
{
    QPixmap px(24, 24);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // This pen is what the cases start from; those that need another colour or thickness set their
    // own before drawing.
    p.setPen(QPen(kMarino, 2));
    switch (indice) {
    case 4: // a balance
        p.drawLine(12, 4, 12, 20);
        p.drawLine(4, 8, 20, 8);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A
        // start of 180 * 16 and a span of 180 * 16 therefore draw the lower half of the circle,
        // which gives the hanging pan.
        p.drawArc(2, 8, 8, 8, 180 * 16, 180 * 16);
        p.drawArc(14, 8, 8, 8, 180 * 16, 180 * 16);
        break;
    case 9: // the balance crossed out
        p.setPen(QPen(kPlata, 2));
        p.drawLine(12, 4, 12, 20);
        p.drawLine(4, 8, 20, 8);
        // The red stroke comes last so that it lies over the grey balance.
        p.setPen(QPen(kRojo, 2));
        p.drawLine(4, 4, 20, 20);
        break;
    case 0: { // the three signs
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawRect(1, 5, 22, 14);
        p.drawText(QRect(1, 5, 22, 14), Qt::AlignCenter, QStringLiteral("1X2"));
        break;
    }
    case 1: // an eye
        p.drawEllipse(2, 7, 20, 10);
        p.setBrush(kMarino);
        p.drawEllipse(9, 9, 6, 6);
        break;
    case 2: // a ticked box
        p.drawRect(3, 3, 18, 18);
        p.setPen(QPen(kRojo, 3));
        p.drawLine(7, 12, 11, 17);
        p.drawLine(11, 17, 18, 6);
        break;
    case 3: // the ranking's bars
        p.setBrush(kMarino);
        p.drawRect(3, 12, 4, 9);
        p.drawRect(10, 5, 4, 16);
        p.drawRect(17, 9, 4, 12);
        break;
    case 5: // a betting ticket
        p.drawRect(5, 2, 14, 20);
        // The lines fall at y = 6, 10, 14 and 18, inside the frame that runs from 2 to 22.
        for (int y = 6; y <= 18; y += 4)
            p.drawLine(8, y, 16, y);
        break;
    case 6: // a book
        p.drawRect(4, 3, 16, 18);
        p.drawLine(8, 3, 8, 21);
        break;
    case 7: // an envelope
        p.drawRect(2, 6, 20, 13);
        p.drawLine(2, 6, 12, 14);
        p.drawLine(22, 6, 12, 14);
        break;
    case 8: // a page of figures
        p.drawRect(5, 2, 14, 20);
        p.drawText(QRect(5, 2, 14, 20), Qt::AlignCenter, QStringLiteral("€"));
        break;
    default:
        p.drawRect(4, 4, 16, 16);
        break;
    }
    return QIcon(px);
}

// An empty string read from the settings gives way to por_defecto, so a setting stored as empty
// cannot blank the value shown.
std::string Ajuste(const char* nombre, const char* por_defecto)
{
    const std::string v = Registro(false).LeerCadena(nombre);
    return v.empty() ? std::string(por_defecto) : v;
}

} // namespace principal

// Builds the whole window at fixed pixel positions, each panel before the controls it holds. Much
// of it starts hidden or disabled: LlenarListaJornadas later shows the filters, RotuloYFlechas the
// list and arrows, and EstadoBotones sets the matchday's buttons. Handlers use these member
// pointers without testing them, so this has to run before any of those methods.
void TFCrearQuiniela::CrearControles()
{
    setAutoFillBackground(true);
    // Top panel: the pictures, the title, the season selector and the countdown.
    PMenu = Nuevo<QFrame>(this, "PMenu", 0, 0, kAncho, 102);
    PMenu->setFocusPolicy(Qt::StrongFocus);
    // The pictures are 32 pixels wide and placed every 40, at x = 10, 50, 90 and 130, so the last
    // one ends at 162, before the title at 180.
    auto imagen = [&](const char* nombre, const char* ayuda, int x) {
        auto* i = Nuevo<TImagenPulsable>(PMenu, nombre, x, 8, 32, 32);
        i->setToolTip(QString::fromUtf8(ayuda));
        i->setCursor(Qt::PointingHandCursor);
        return i;
    };
    ImgUsuario = imagen("ImgUsuario", "Alta Usuario", 10);
    ImgUsuarios = imagen("ImgUsuarios", "Comunidad", 50);
    ImgForo = imagen("ImgForo", "Foro", 90);
    ImgY = imagen("ImgY", "Canal Youtube", 130);
    ImgUsuario->alPulsar = [this] { ImgUsuarioClick(); };
    ImgUsuarios->alPulsar = [this] { ImgUsuariosClick(); };
    ImgForo->alPulsar = [this] { ImgForoClick(); };
    ImgY->alPulsar = [this] { ImgYClick(); };

    Label18 = Etiqueta(PMenu, "Label18", QStringLiteral("G"), 180, 6, 26, true);
    Label16 = Etiqueta(PMenu, "Label16", QStringLiteral("ESTIONAR"), 200, 14, 14, true);
    Label20 = Etiqueta(PMenu, "Label20", QStringLiteral("Q"), 300, 6, 26, true);
    Label19 = Etiqueta(PMenu, "Label19", QStringLiteral("UINIELA"), 322, 14, 14, true);
    // Only the text colour changes; each label keeps the rest of its own palette.
    for (QLabel* l : {Label18, Label16, Label20, Label19}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kMarino);
        l->setPalette(pal);
    }
    Label19->setMinimumWidth(100);

    BotQuiniela = Boton(PMenu, "BotQuiniela", QStringLiteral("Quiniela"), QStringLiteral("Gestionar Quiniela"), 180, 44, 70, 22);
    // The window starts on the Quiniela, with PQuiniGol hidden, so only the button that leads to
    // the other game can be pressed at first.
    BotQuiniela->setEnabled(false);
    BotQuiniGol = Boton(PMenu, "BotQuiniGol", QStringLiteral("QuiniGol"), QStringLiteral("Gestionar QuiniGol"), 256, 44, 70, 22);
    BotQuiniela->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BotQuiniGol->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(BotQuiniela, &QToolButton::clicked, this, [this] { BotQuinielaClick(); });
    connect(BotQuiniGol, &QToolButton::clicked, this, [this] { BotQuiniGolClick(); });

    LBotMe = Boton(PMenu, "LBotMe", QStringLiteral("<"), QStringLiteral("Temporada anterior"), 17, 72, 40, 22);
    LTemp = Etiqueta(PMenu, "LTemp", QStringLiteral("Temporada"), 66, 74, 16, true);
    LBtMas = Boton(PMenu, "LBtMas", QStringLiteral(">"), QStringLiteral("Temporada siguiente"), 157, 72, 40, 22);
    // The season arrows start disabled and nothing in this method enables them, so a season cannot
    // be changed while the controls are still being built.
    for (auto* b : {LBotMe, LBtMas}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);
    }
    LTemp->setEnabled(false);
    connect(LBotMe, &QToolButton::clicked, this, [this] { LBotMeClick(); });
    connect(LBtMas, &QToolButton::clicked, this, [this] { LBtMasClick(); });

    // Each figure sits 58 pixels after the one before, at 272, 330 and 388, and its unit 30 pixels
    // after the figure. The dashes stand until the first values are written, and the labels are
    // sized for them.
    LDias = Etiqueta(PMenu, "LDias", QStringLiteral("--"), 272, 74, 16, true);
    Label21 = Etiqueta(PMenu, "Label21", QStringLiteral("d:"), 302, 74, 16, true);
    LHoras = Etiqueta(PMenu, "LHoras", QStringLiteral("--"), 330, 74, 16, true);
    LH = Etiqueta(PMenu, "LH", QStringLiteral("h:"), 360, 74, 16, true);
    LMinut = Etiqueta(PMenu, "LMinut", QStringLiteral("--"), 388, 74, 16, true);
    LM = Etiqueta(PMenu, "LM", QStringLiteral("m"), 418, 74, 16, true);

    // The toolbar.
    BarrBot = Nuevo<QFrame>(this, "BarrBot", 0, 104, kAncho, 72);
    BarrBot->setFrameShape(QFrame::StyledPanel);
    // Disabling the frame blocks every button in it, whatever the button's own state. When the
    // frame is enabled again, Qt gives back to each child the state it was explicitly given.
    BarrBot->setEnabled(false);
    {
        // The buttons set no font of their own, so they inherit these 10 pixels from the bar; that
        // is what their widths below are chosen for.
        QFont f = BarrBot->font();
        f.setPixelSize(10);
        BarrBot->setFont(f);
    }
    // "Pronosticar" keeps clear of the window's left edge.
    BotPronosticar = Boton(BarrBot, "BotPronosticar", QStringLiteral("Pronosticar"), {}, 3, 2, 58, 68);
    // Each x is the previous x plus the previous width: 3 + 58 = 61, 61 + 45 = 106, and so on up
    // to 390 + 60 = 450. Widening one button means moving all those to its right.
    BotVer = Boton(BarrBot, "BotVer", QStringLiteral("Ver"), {}, 61, 2, 45, 68);
    BotEscrutinio = Boton(BarrBot, "BotEscrutinio", QStringLiteral("Escrutinio"), {}, 106, 2, 64, 68);
    BotCalibrar = Boton(BarrBot, "BotCalibrar", QStringLiteral("Calibrar"), QStringLiteral("Calibrar Peso Factores"), 170, 2, 64, 68);
    BotBajar = Boton(BarrBot, "BotBajar", QStringLiteral("Ranking"), QStringLiteral("Ranking"), 234, 2, 52, 68);
    uuu = Boton(BarrBot, "uuu", QStringLiteral("Apuesta"), QStringLiteral("Apuesta"), 286, 2, 52, 68);
    BotMa = Boton(BarrBot, "BotMa", QStringLiteral("Manual"), {}, 338, 2, 52, 68);
    // The contact address is read from the settings once, here, so a later change to the setting
    // does not reach this tooltip until the window is built again.
    BotCorreo = Boton(BarrBot, "BotCorreo", QStringLiteral("Correo"),
                      Q("Contacto: " + Ajuste("CorreoSoporte", "soporte@brovena.invalid")), 390, 2, 60, 68);
    // These three are disabled on their own account, so they stay grey when the bar as a whole is
    // enabled. EstadoBotones decides later on BotPronosticar and BotEscrutinio, but does not touch
    // BotBajar.
    BotBajar->setEnabled(false);
    BotPronosticar->setEnabled(false);
    BotEscrutinio->setEnabled(false);
    // The numbers are the cases of IconoLista and do not follow the order of the buttons: Calibrar
    // is fourth on the bar and takes 4, while Ranking is fifth and takes 3.
    BotCalibrar->setIcon(IconoLista(4));
    BotPronosticar->setIcon(IconoLista(0));
    BotVer->setIcon(IconoLista(1));
    BotEscrutinio->setIcon(IconoLista(2));
    BotBajar->setIcon(IconoLista(3));
    uuu->setIcon(IconoLista(5));
    BotMa->setIcon(IconoLista(6));
    BotCorreo->setIcon(IconoLista(7));
    connect(BotPronosticar, &QToolButton::clicked, this, [this] { BotPronosticarClick(); });
    connect(BotVer, &QToolButton::clicked, this, [this] { BotVerClick(); });
    connect(BotEscrutinio, &QToolButton::clicked, this, [this] { BotEscrutinioClick(); });
    connect(BotCalibrar, &QToolButton::clicked, this, [this] { BotCalibrarClick(); });
    connect(BotBajar, &QToolButton::clicked, this, [this] { BotBajarClick(); });
    connect(uuu, &QToolButton::clicked, this, [this] { MClick(); });
    connect(BotMa, &QToolButton::clicked, this, [this] { BotMaClick(); });
    connect(BotCorreo, &QToolButton::clicked, this, [this] { BotCorreoClick(); });

    // Below the toolbar, right of the matchday list and its arrows, which it
    // would cover under the Escrutinio button; wide enough for its caption.
    ToolBarMas = Nuevo<QFrame>(this, "ToolBarMas", 196, 176, 124, 22);
    BotIfor = Boton(ToolBarMas, "BotIfor", QStringLiteral("Informe Ganancias"), QStringLiteral("Informe Ganancias"), 0,
                    0, 124, 22);
    BotIfor->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(BotIfor, &QToolButton::clicked, this, [this] { BotIforClick(); });
    ToolBarMas->hide();

    // The Quiniela matchday.
    GQuiniela = Nuevo<QGroupBox>(this, "GQuiniela", 8, 180, 442, 290);
    GQuiniela->setTitle(QStringLiteral("   NUMERO:"));
    CNListQui = Nuevo<QComboBox>(GQuiniela, "CNListQui", 84, 0, 56, 20);
    CNListQui->setMaxVisibleItems(8);
    CNListQui->hide();
    // The activated signal comes only from a choice made by the user. The calls to setCurrentIndex
    // in AplicarFiltro and ImgFlechMouseUp therefore do not run CNListQuiSelect and show the
    // matchday twice.
    connect(CNListQui, &QComboBox::activated, this, [this](int i) { CNListQuiSelect(i); });
    PFlech = Nuevo<QFrame>(GQuiniela, "PFlech", 146, 0, 38, 24);
    ImgFlech = Nuevo<TImagenPulsable>(PFlech, "ImgFlech", 0, 0, 38, 24);
    // Both handlers get the x of the pointer within the single 38 pixel picture and tell the left
    // arrow from the right one by comparing it with a point near 17.
    ImgFlech->alBajar = [this](int x) { ImgFlechMouseDown(x); };
    ImgFlech->alSubir = [this](int x) { ImgFlechMouseUp(x); };
    PFlech->hide();
    // The arrays count from 1, as the matches do. Matches 1 to 14 stand 16 pixels apart, from y =
    // 23 to y = 231; match 15 is set apart at 256 because its two teams have separate labels, the
    // second being Encuentro15B.
    for (int k = 1; k <= 15; ++k) {
        const std::string n = "Encuentro" + std::to_string(k);
        Encuentro[k] = Etiqueta(GQuiniela, n.c_str(), QString(), 15, k < 15 ? 16 * k + 7 : 256, 19);
        // Without tracking, Qt reports movement only while a button is held. With it, the window's
        // event filter also sees the pointer pass over a match.
        Encuentro[k]->setMouseTracking(true);
        Encuentro[k]->installEventFilter(this);
        const std::string pn = "P" + std::to_string(k);
        P[k] = Etiqueta(GQuiniela, pn.c_str(), QStringLiteral("."), 0, Encuentro[k]->y());
        P[k]->hide();
    }
    Encuentro15B = Etiqueta(GQuiniela, "Encuentro15B", QString(), 217, 256, 19);
    Encuentro15B->installEventFilter(this);
    P15B = Etiqueta(GQuiniela, "P15B", QStringLiteral("."), 0, 256);
    P15B->hide();
    // Only matches 1 to 14 have this control; the fifteenth uses the goal cells below. The y is
    // one pixel above the match's label: 22 against 23 for the first.
    for (int i = 1; i <= 14; ++i) {
        auto* r = new TRsultadoQuiniela(GQuiniela);
        r->setObjectName(Q("RSultQ" + std::to_string(i)));
        r->setGeometry(340, 16 * i + 6, TRsultadoQuiniela::kAncho, TRsultadoQuiniela::kAlto);
        r->SoloLectura();
        RSultQ[i] = r;
    }
    // One row of four cells for each team of match 15: CL at x = 152, 167, 182 and 197, and CF
    // from 356 with the same step. The first three cells are given their own index, the fourth is
    // given 21 instead of 3.
    for (int g = 0; g < 4; ++g) {
        auto* l = new TCasillaNumerica(GQuiniela);
        l->setObjectName(Q("CL" + std::to_string(g)));
        l->setGeometry(152 + 15 * g, 258, TCasillaNumerica::kLado, TCasillaNumerica::kLado);
        l->AnadirNumeroCasilla(short(g == 3 ? 21 : g));
        CL[g] = l;
        auto* f = new TCasillaNumerica(GQuiniela);
        f->setObjectName(Q("CF" + std::to_string(g)));
        f->setGeometry(356 + 15 * g, 258, TCasillaNumerica::kLado, TCasillaNumerica::kLado);
        f->AnadirNumeroCasilla(short(g == 3 ? 21 : g));
        CF[g] = f;
    }

    // The Quinigol matchday, in the same group below its caption line, so the
    // matchday number, the list and the arrows serve both games.
    PQuiniGol = Nuevo<QFrame>(GQuiniela, "PQuiniGol", 1, kTopPanelQuiniGol, 440, 290 - kTopPanelQuiniGol - 2);
    PQuiniGol->setFrameShape(QFrame::NoFrame);
    // Row 0 is a filler so that m can run from 1 to 6. Each row holds the y of a match's two
    // teams, 17 pixels apart: 34 and 51 for the first match. The gap between matches varies from
    // 37 to 39.
    const int tops[7][2] = {{0, 0}, {34, 51}, {73, 90}, {111, 128}, {149, 166}, {186, 203}, {223, 240}};
    for (int m = 1; m <= 6; ++m) {
        // The frame starts 2 pixels above the first team and is 36 high, so match 1 covers y = 32
        // to 68 and match 2 begins at 71. It takes the mouse for the whole match without
        // overlapping its neighbour.
        Sp[m] = Nuevo<QFrame>(PQuiniGol, ("Sp" + std::to_string(m)).c_str(), 4, tops[m][0] - 2, 434, 36);
        Sp[m]->setFrameShape(QFrame::NoFrame);
        Sp[m]->setMouseTracking(true);
        Sp[m]->installEventFilter(this);
        for (int lado = 0; lado < 2; ++lado) {
            // Teams are numbered straight through the matches: match 1 has teams 1 and 2, match 6
            // has 11 and 12.
            const int e = 2 * m - 1 + lado;
            const std::string en = "Equipo" + DosDigitos(e);
            Equipo[e] = Etiqueta(PQuiniGol, en.c_str(), QString(), 10, tops[m][lado]);
            const std::string pn = (lado ? "PqgF" : "PqgL") + DosDigitos(m);
            QLabel* pl = Etiqueta(PQuiniGol, pn.c_str(), QStringLiteral("."), 0, tops[m][lado]);
            pl->hide();
            (lado ? PqgF : PqgL)[m] = pl;
            for (int g = 0; g < 4; ++g) {
                auto* c = new TCasillaNumerica(PQuiniGol);
                // The name gives match, side and cell, so R3F2 is the third cell of the second
                // team of match 3.
                c->setObjectName(Q("R" + std::to_string(m) + (lado ? "F" : "L") + std::to_string(g)));
                c->setGeometry(330 + 16 * g, tops[m][lado] + 1, TCasillaNumerica::kLado, TCasillaNumerica::kLado);
                c->AnadirNumeroCasilla(short(g == 3 ? 21 : g));
                (lado ? RF : RL)[m][g] = c;
            }
        }
        // The team labels and cells are siblings of this frame, not its children. Sending it to
        // the back keeps it behind them, so they stay visible and get the mouse first.
        Sp[m]->lower();
    }
    // The panel shares its group with the Quiniela's labels and was created after them, so it
    // would cover them if it were left visible.
    PQuiniGol->hide();

    // The jackpot.
    PBote = Nuevo<QFrame>(this, "PBote", 240, 508, 210, 30);
    PBote->setFrameShape(QFrame::StyledPanel);
    // No member keeps this caption; it is shown, hidden and deleted with PBote.
    Etiqueta(PBote, "Label17", QStringLiteral("BOTE : "), 6, 6, 14, true);
    LBot = Etiqueta(PBote, "LBot", QString(), 70, 6, 14, true);
    PBote->hide();

    // What the start still does once the window is shown: on the matchday's
    // caption line, right of its arrows, over the group's frame line as the
    // caption is, so the window keeps its height and its view.
    const int tras_flechas = GQuiniela->x() + PFlech->x() + PFlech->width() + 12;
    // With the positions above, tras_flechas is 8 + 146 + 38 + 12 = 204. The label belongs to the
    // window and is created after GQuiniela, which is what puts it on top of the group.
    LPreparacion = Etiqueta(this, "LPreparacion", QString(), tras_flechas, GQuiniela->y() + 3, 11, true);
    // The label is created empty, so its measured width would leave no room for later messages.
    // The fixed width runs to 8 pixels from the right edge.
    LPreparacion->setFixedWidth(kAncho - 8 - tras_flechas);
    // Without a filled background the group's frame line would show through the text.
    LPreparacion->setAutoFillBackground(true);
    PonerColor(LPreparacion, kMarino);
    LPreparacion->hide();

    // The filters.
    ShapQui = Nuevo<QFrame>(this, "ShapQui", 8, 474, 442, 30);
    ShapQui->setFrameShape(QFrame::Box);
    // Creates one circle and its caption and stores them through r and l, which refer to the
    // window's members. The caption is a separate label so that its colour can show the filter's
    // state.
    auto filtro = [&](const char* rn, const char* ln, const char* texto, int x, QRadioButton*& r, QLabel*& l) {
        r = Nuevo<QRadioButton>(ShapQui, rn, x, 7, 16, 16);
        // Qt makes radio buttons with the same parent exclusive by default, and then the checked
        // one cannot simply be unchecked. LlenarListaJornadas needs all four off at once, so
        // ControlesFiltro and FiltroVacio keep the single choice by hand.
        r->setAutoExclusive(false);
        l = Etiqueta(ShapQui, ln, QString::fromLatin1(texto), x + 17, 8, 10, true);
        l->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so presses on the caption must be caught in the window's
        // event filter.
        l->installEventFilter(this);
    };
    // Each caption ends clear of the next circle ("CON PRONOSTICOS" ran into
    // the CON RESULTADOS circle at 182 and 310), the last inside the frame.
    filtro("RTodas", "LTodas", "TODAS", 5, RTodas, LTodas);
    filtro("RAct", "LAct", "PRONOSTICABLE", 64, RAct, LAct);
    filtro("RConPronost", "LConPronost", "CON PRONOSTICOS", 179, RConPronost, LConPronost);
    filtro("RConResult", "LConResult", "CON RESULTADOS", 313, RConResult, LConResult);
    // A click on the filter already checked leaves it checked and changes nothing.
    auto alPulsar = [this](QRadioButton* r, void (TFCrearQuiniela::*manejador)()) {
        // The clicked signal arrives after the circle has toggled, so marcado is false when it was
        // already on. Checking it again from code does not emit clicked, so this cannot loop. The
        // handler runs with its circle already checked, which FiltroVacio has to undo when there
        // is nothing to list.
        connect(r, &QRadioButton::clicked, this, [this, r, manejador](bool marcado) {
            if (!marcado) {
                r->setChecked(true);
                return;
            }
            (this->*manejador)();
        });
    };
    alPulsar(RTodas, &TFCrearQuiniela::RTodasClick);
    alPulsar(RAct, &TFCrearQuiniela::RActClick);
    alPulsar(RConPronost, &TFCrearQuiniela::RConPronostClick);
    alPulsar(RConResult, &TFCrearQuiniela::RConResultClick);
    for (QLabel* l : {LTodas, LAct, LConPronost, LConResult})
        PonerColor(l, kMarino);

    VigilarEntrada();
    // The timer fires once a second and is started at the end, when the controls already exist.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
    setMouseTracking(true);
}

} // namespace brovena
