#include "app/CreaQuiniela.h"

#include "app/Arranque.h"
#include "controls/CajaMensaje.h"
#include "controls/Escritorio.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "app/Cronos.h"
#include "platform/Servicio.h"
#include "app/Transparencia.h"
#include "comparison/VentanaComparativa.h"
#include "forecast/Factores.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "controls/UltimaEntrada.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "model/PremiosJornada.h"
#include "platform/Ajustes.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"
#include "quinigol/Clasebdquinigol.h"
#include "scrutiny/Informe.h"
#include "scrutiny/InformeG.h"
#include "quinigol/Clasequinigol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace brovena {

// A picture that answers clicks and reports where the mouse went down and up.
class TImagenPulsable : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> alPulsar;
    std::function<void(int)> alBajar, alSubir;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && alBajar)
            alBajar(int(e->position().x()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        if (alSubir)
            alSubir(int(e->position().x()));
        if (alPulsar && rect().contains(e->position().toPoint()))
            alPulsar();
    }
};

namespace {

QPointer<TFCrearQuiniela>& Principal()
{
    static QPointer<TFCrearQuiniela> v;
    return v;
}

const QColor kRojo(255, 0, 0);
const QColor kMarino(0, 0, 128);
const QColor kPlata(192, 192, 192);

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class T> T* Nuevo(QWidget* padre, const char* nombre, int x, int y, int w, int h)
{
    auto* c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(x, y, w, h);
    return c;
}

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
    l->adjustSize();
    return l;
}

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

// The toolbar's image list: simple drawn glyphs, one for each command (0
// Pronosticar, 1 Ver, 2 Escrutinio, 3 Ranking, 5 Apuesta, 6 Manual, 7 Correo,
// 8 Informe Ganancias), the weights button showing image 4 (weights in use)
// or 9 (weights disabled).
QIcon IconoLista(int indice)
{
    QPixmap px(24, 24);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMarino, 2));
    switch (indice) {
    case 4: // a balance
        p.drawLine(12, 4, 12, 20);
        p.drawLine(4, 8, 20, 8);
        p.drawArc(2, 8, 8, 8, 180 * 16, 180 * 16);
        p.drawArc(14, 8, 8, 8, 180 * 16, 180 * 16);
        break;
    case 9: // the balance crossed out
        p.setPen(QPen(kPlata, 2));
        p.drawLine(12, 4, 12, 20);
        p.drawLine(4, 8, 20, 8);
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

// Appends dots to a leader label from x until its right edge reaches fin,
// then places it so that it ends at fin.
void Puntos(QLabel* p, int x, int fin)
{
    p->setText(QStringLiteral("."));
    QFontMetrics fm(p->font());
    p->move(x, p->y());
    QString s = QStringLiteral(".");
    while (x + fm.horizontalAdvance(s) < fin)
        s += QLatin1Char('.');
    p->setText(s);
    const int w = fm.horizontalAdvance(s);
    p->setGeometry(fin - w, p->y(), w, 17);
    p->show();
}

int AnchoTexto(QLabel* l)
{
    return QFontMetrics(l->font()).horizontalAdvance(l->text());
}

// A value of the settings that the service does not publish (set at
// installation, see the README), or its default.
std::string Ajuste(const char* nombre, const char* por_defecto)
{
    const std::string v = Registro(false).LeerCadena(nombre);
    return v.empty() ? std::string(por_defecto) : v;
}

} // namespace

TFCrearQuiniela* VentanaPrincipal() { return Principal().data(); }

TFCrearQuiniela::TFCrearQuiniela(QWidget* owner, Reloj* reloj) : QWidget(owner), reloj_(reloj)
{
    if (!Principal())
        Principal() = this;
    setObjectName(QStringLiteral("FCrearQuiniela"));
    setWindowTitle(QStringLiteral("Brovena"));
    setFixedSize(kAncho, kAlto);
    // Hidden while an editor or another window of its own is up.
    RecordarPosicion(this);
    CrearControles();

    // 1. Start values; the program folder.
    DirAplicacion = brovena::DirAplicacion();
    // 2. The click filter.
    PonerGanchoAplicacion(FiltroClics([this] { return Libre != 0; }, true));
    // 3-8. The connection test, the PC key, the FTP settings, the usage ping
    // and the closing time go through the service layer.
    ArranqueServicio();
    // 5. The fixed icons.
    CargarImagen(ImgUsuario, RutaPrograma("Img/Usuario.gif"));
    CargarImagen(ImgUsuarios, RutaPrograma("Img/Usuarios.gif"));
    CargarImagen(ImgY, RutaPrograma("Img/Youtube.gif"));
    // 9. Season, user name and forum flag.
    {
        Registro reg(false);
        if (reg.Abierto()) {
            const std::string temp = Recortar(reg.LeerCadena("Temp"));
            bool ok = false;
            const int t = QString::fromStdString(temp).toInt(&ok);
            if (ok && t >= 0 && t < 65535) {
                Temporadas.TemporadaActual = Temporadas.TemporadaVista = std::uint16_t(t);
                LTemp->setText(Q(TextoTemporada()));
                LTemp->adjustSize();
                LeerUsuario();
            }
            const std::string foro = reg.LeerCadena("Foro");
            if (foro == "SI") {
                CargarImagen(ImgForo, RutaPrograma("Img/Foro.gif"));
            } else {
                CargarImagen(ImgForo, RutaPrograma("Img/ForoNo.gif"));
                ImgForo->setEnabled(false);
                ImgForo->setToolTip(QStringLiteral("Foro no activo"));
            }
        }
    }
    // 10. The season table.
    CargarTemporadas();
    if (Temporadas.TemporadaActual == TemporadasGuardadas::kNinguna &&
        Temporadas.TemporadaVista != TemporadasGuardadas::kNinguna) {
        // No service has said which season is the current one yet (the
        // settings have no Temp): the newest of the program folder is, until
        // the service's settings file says otherwise.
        Temporadas.TemporadaActual = Temporadas.TemporadaVista;
        Registro reg(false);
        if (reg.Abierto()) {
            reg.EscribirCadena(ajustes::Temp, std::to_string(Temporadas.TemporadaActual));
            reg.Sincronizar();
        }
        LTemp->setText(Q(TextoTemporada()));
        LTemp->adjustSize();
        LeerUsuario();
    }
    // 11. The creation handler.
    FormCreate();
}

TFCrearQuiniela::~TFCrearQuiniela()
{
    FormDestroy();
    if (Principal() == this)
        Principal() = nullptr;
}

void TFCrearQuiniela::LeerUsuario()
{
    Registro reg(false);
    const std::string nombre = reg.LeerCadena("NUsuario");
    if (!nombre.empty()) {
        setWindowTitle(Q(nombre));
        NombreUsuario = nombre;
        ImgUsuario->setToolTip(QStringLiteral("Modificar Usuario"));
    } else {
        ImgUsuario->setToolTip(QStringLiteral("Registrarse"));
        NombreUsuario.clear();
    }
}

void TFCrearQuiniela::CrearControles()
{
    setAutoFillBackground(true);
    // Top panel: the pictures, the title, the season selector and the countdown.
    PMenu = Nuevo<QFrame>(this, "PMenu", 0, 0, kAncho, 102);
    PMenu->setFocusPolicy(Qt::StrongFocus);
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
    for (QLabel* l : {Label18, Label16, Label20, Label19}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, kMarino);
        l->setPalette(pal);
    }
    Label19->setMinimumWidth(100);

    BotQuiniela = Boton(PMenu, "BotQuiniela", QStringLiteral("Quiniela"), QStringLiteral("Gestionar Quiniela"), 180, 44, 70, 22);
    BotQuiniela->setEnabled(false);
    BotQuiniGol = Boton(PMenu, "BotQuiniGol", QStringLiteral("QuiniGol"), QStringLiteral("Gestionar QuiniGol"), 256, 44, 70, 22);
    BotQuiniela->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BotQuiniGol->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(BotQuiniela, &QToolButton::clicked, this, [this] { BotQuinielaClick(); });
    connect(BotQuiniGol, &QToolButton::clicked, this, [this] { BotQuiniGolClick(); });

    LBotMe = Boton(PMenu, "LBotMe", QStringLiteral("<"), QStringLiteral("Temporada anterior"), 17, 72, 40, 22);
    LTemp = Etiqueta(PMenu, "LTemp", QStringLiteral("Temporada"), 66, 74, 16, true);
    LBtMas = Boton(PMenu, "LBtMas", QStringLiteral(">"), QStringLiteral("Temporada siguiente"), 157, 72, 40, 22);
    for (auto* b : {LBotMe, LBtMas}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);
    }
    LTemp->setEnabled(false);
    connect(LBotMe, &QToolButton::clicked, this, [this] { LBotMeClick(); });
    connect(LBtMas, &QToolButton::clicked, this, [this] { LBtMasClick(); });

    LDias = Etiqueta(PMenu, "LDias", QStringLiteral("--"), 272, 74, 16, true);
    Label21 = Etiqueta(PMenu, "Label21", QStringLiteral("d:"), 302, 74, 16, true);
    LHoras = Etiqueta(PMenu, "LHoras", QStringLiteral("--"), 330, 74, 16, true);
    LH = Etiqueta(PMenu, "LH", QStringLiteral("h:"), 360, 74, 16, true);
    LMinut = Etiqueta(PMenu, "LMinut", QStringLiteral("--"), 388, 74, 16, true);
    LM = Etiqueta(PMenu, "LM", QStringLiteral("m"), 418, 74, 16, true);

    // The toolbar.
    BarrBot = Nuevo<QFrame>(this, "BarrBot", 0, 104, kAncho, 72);
    BarrBot->setFrameShape(QFrame::StyledPanel);
    BarrBot->setEnabled(false);
    {
        QFont f = BarrBot->font();
        f.setPixelSize(10);
        BarrBot->setFont(f);
    }
    // "Pronosticar" keeps clear of the window's left edge.
    BotPronosticar = Boton(BarrBot, "BotPronosticar", QStringLiteral("Pronosticar"), {}, 3, 2, 58, 68);
    BotVer = Boton(BarrBot, "BotVer", QStringLiteral("Ver"), {}, 61, 2, 45, 68);
    BotEscrutinio = Boton(BarrBot, "BotEscrutinio", QStringLiteral("Escrutinio"), {}, 106, 2, 64, 68);
    BotCalibrar = Boton(BarrBot, "BotCalibrar", QStringLiteral("Calibrar"), QStringLiteral("Calibrar Peso Factores"), 170, 2, 64, 68);
    BotBajar = Boton(BarrBot, "BotBajar", QStringLiteral("Ranking"), QStringLiteral("Ranking"), 234, 2, 52, 68);
    uuu = Boton(BarrBot, "uuu", QStringLiteral("Apuesta"), QStringLiteral("Apuesta"), 286, 2, 52, 68);
    BotMa = Boton(BarrBot, "BotMa", QStringLiteral("Manual"), {}, 338, 2, 52, 68);
    BotCorreo = Boton(BarrBot, "BotCorreo", QStringLiteral("Correo"),
                      Q("Contacto: " + Ajuste("CorreoSoporte", "soporte@brovena.invalid")), 390, 2, 60, 68);
    BotBajar->setEnabled(false);
    BotPronosticar->setEnabled(false);
    BotEscrutinio->setEnabled(false);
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
    connect(CNListQui, &QComboBox::activated, this, [this](int i) { CNListQuiSelect(i); });
    PFlech = Nuevo<QFrame>(GQuiniela, "PFlech", 146, 0, 38, 24);
    ImgFlech = Nuevo<TImagenPulsable>(PFlech, "ImgFlech", 0, 0, 38, 24);
    ImgFlech->alBajar = [this](int x) { ImgFlechMouseDown(x); };
    ImgFlech->alSubir = [this](int x) { ImgFlechMouseUp(x); };
    PFlech->hide();
    for (int k = 1; k <= 15; ++k) {
        const std::string n = "Encuentro" + std::to_string(k);
        Encuentro[k] = Etiqueta(GQuiniela, n.c_str(), QString(), 15, k < 15 ? 16 * k + 7 : 256, 19);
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
    for (int i = 1; i <= 14; ++i) {
        auto* r = new TRsultadoQuiniela(GQuiniela);
        r->setObjectName(Q("RSultQ" + std::to_string(i)));
        r->setGeometry(340, 16 * i + 6, TRsultadoQuiniela::kAncho, TRsultadoQuiniela::kAlto);
        r->SoloLectura();
        RSultQ[i] = r;
    }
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
    const int tops[7][2] = {{0, 0}, {34, 51}, {73, 90}, {111, 128}, {149, 166}, {186, 203}, {223, 240}};
    for (int m = 1; m <= 6; ++m) {
        Sp[m] = Nuevo<QFrame>(PQuiniGol, ("Sp" + std::to_string(m)).c_str(), 4, tops[m][0] - 2, 434, 36);
        Sp[m]->setFrameShape(QFrame::NoFrame);
        Sp[m]->setMouseTracking(true);
        Sp[m]->installEventFilter(this);
        for (int lado = 0; lado < 2; ++lado) {
            const int e = 2 * m - 1 + lado;
            const std::string en = "Equipo" + DosDigitos(e);
            Equipo[e] = Etiqueta(PQuiniGol, en.c_str(), QString(), 10, tops[m][lado]);
            const std::string pn = (lado ? "PqgF" : "PqgL") + DosDigitos(m);
            QLabel* pl = Etiqueta(PQuiniGol, pn.c_str(), QStringLiteral("."), 0, tops[m][lado]);
            pl->hide();
            (lado ? PqgF : PqgL)[m] = pl;
            for (int g = 0; g < 4; ++g) {
                auto* c = new TCasillaNumerica(PQuiniGol);
                c->setObjectName(Q("R" + std::to_string(m) + (lado ? "F" : "L") + std::to_string(g)));
                c->setGeometry(330 + 16 * g, tops[m][lado] + 1, TCasillaNumerica::kLado, TCasillaNumerica::kLado);
                c->AnadirNumeroCasilla(short(g == 3 ? 21 : g));
                (lado ? RF : RL)[m][g] = c;
            }
        }
        Sp[m]->lower();
    }
    PQuiniGol->hide();

    // The jackpot.
    PBote = Nuevo<QFrame>(this, "PBote", 240, 508, 210, 30);
    PBote->setFrameShape(QFrame::StyledPanel);
    Etiqueta(PBote, "Label17", QStringLiteral("BOTE : "), 6, 6, 14, true);
    LBot = Etiqueta(PBote, "LBot", QString(), 70, 6, 14, true);
    PBote->hide();

    // The filters.
    ShapQui = Nuevo<QFrame>(this, "ShapQui", 8, 474, 442, 30);
    ShapQui->setFrameShape(QFrame::Box);
    auto filtro = [&](const char* rn, const char* ln, const char* texto, int x, QRadioButton*& r, QLabel*& l) {
        r = Nuevo<QRadioButton>(ShapQui, rn, x, 7, 16, 16);
        r->setAutoExclusive(false);
        l = Etiqueta(ShapQui, ln, QString::fromLatin1(texto), x + 17, 8, 10, true);
        l->setCursor(Qt::PointingHandCursor);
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
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
    setMouseTracking(true);
}

QWidget* TFCrearQuiniela::Control(const char* nombre) const
{
    return findChild<QWidget*>(QString::fromLatin1(nombre));
}

QColor TFCrearQuiniela::ColorEtiqueta(const QLabel* etiqueta)
{
    return etiqueta->property("colorEtiqueta").value<QColor>();
}

void TFCrearQuiniela::PonerColor(QLabel* l, const QColor& c)
{
    l->setProperty("colorEtiqueta", c);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

// ---------------------------------------------------------------------------
// Start-up and life cycle

void TFCrearQuiniela::FormCreate()
{
    // Every date text of the program is "dd-mm-yyyy" (platform/Formatos.h);
    // nothing to set per process.
}

bool TFCrearQuiniela::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        FormActivate();
    } else if (e->type() == QEvent::Show && !ArranqueHecho && !ArranqueEnCurso) {
        // A window manager that does not activate the window still gets the start.
        FormActivate();
    } else if (e->type() == QEvent::Type(kMensajeArranque)) {
        ArranqueDiferido();
        return true;
    }
    return QWidget::event(e);
}

void TFCrearQuiniela::FormActivate()
{
    QuitarGanchoAplicacion();
    LTemp->setEnabled(true);
    // The ranking is the Quiniela's: it stays off in the Quinigol game.
    BotBajar->setEnabled(ModoQuiniela != 0);
    ActualizarBotonCalibrar();
    if (!ArranqueHecho && !ArranqueEnCurso) {
        ArranqueEnCurso = 1;
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kMensajeArranque)));
    }
}

void TFCrearQuiniela::ActualizarBotonCalibrar()
{
    const bool existe = ExisteArchivo(RutaPrograma(ModoQuiniela ? "Dat/PrcntFat.prq" : "Dat/PrcntFatQG.prq"));
    ImagenCalibrar = existe ? 4 : 9;
    PesosDesactivados = existe ? 0 : 1;
    BotCalibrar->setIcon(IconoLista(ImagenCalibrar));
}

void TFCrearQuiniela::ArranqueDiferido()
{
    if (ArranqueHecho)
        return;
    ArranqueEnCurso = 1;
    repaint();
    Esperar(200);
    TrabajoArranque();
    ProcesarMensajes();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RefrescarTemporada();
    QApplication::restoreOverrideCursor();
    ArranqueHecho = 1;
    ArranqueEnCurso = 0;
}

void TFCrearQuiniela::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
}

void TFCrearQuiniela::FormDestroy()
{
    if (destruida_)
        return;
    destruida_ = true;
    if (datosPronostico_.valid())
        datosPronostico_.wait();
    Cronos.reset();
    QuinielaVista.reset();
    QuiniGolVista.reset();
    LiberarTablas();
    PronosticoQuiniGol.reset();
    // A batch file left in the temporary folder is never run at the end: any
    // process could have put it there. Updates arrive through the mirror.
}

void TFCrearQuiniela::ArranqueServicio()
{
    OpcionesArranque o;
    o.reloj = reloj_;
    o.MostrarCuentaAtras = [this](const EstadoArranque& e) {
        TextoFechaCierre = e.TextoFechaCierre;
        HoraCierre = e.HoraCierre;
        FechaCierre = e.FechaCierre;
        MostrarCuentaAtras();
    };
    const EstadoArranque e = IntercambioArranque(o);
    EnLinea = e.EnLinea;
    ClaveIP = e.ClaveIP;
    AnfitrionFtp = e.Ftp.Anfitrion;
    PuertoFtp = e.Ftp.Puerto;
    UsuarioFtp = e.Ftp.Usuario;
    ClaveFtp = e.Ftp.Clave;
}

void TFCrearQuiniela::MostrarCuentaAtras()
{
    if (ModoQuiniela != 1)
        return;
    QLabel* etiquetas[3] = {LDias, LHoras, LMinut};
    const double ahora = AhoraLocal ? AhoraLocal() : FechaHoraLocal((reloj_ ? *reloj_ : Reloj::Sistema()).Ahora());
    const CuentaAtras c = CalcularCuentaAtras(FechaCierre, HoraCierre, ahora);
    if (!c.hora_valida) {
        for (QLabel* l : etiquetas) {
            l->setText(QStringLiteral("00"));
            l->adjustSize();
        }
        return;
    }
    const int cifras[3] = {c.dias, c.horas, c.minutos};
    for (int i = 0; i < 3; ++i) {
        etiquetas[i]->setText(Q(TextoCuenta(cifras[i])));
        etiquetas[i]->adjustSize();
        etiquetas[i]->move(kPosicionCuenta[i], etiquetas[i]->y());
    }
    // The count starts from what the labels show.
    Cronos = std::make_unique<TCronos>(
        NumeroDeEtiqueta(LDias->text().toStdString()), NumeroDeEtiqueta(LHoras->text().toStdString()),
        NumeroDeEtiqueta(LMinut->text().toStdString()), [this](const EstadoCronos& e) {
            QLabel* ls[3] = {LDias, LHoras, LMinut};
            const int v[3] = {e.Dias, e.Horas, e.Minutos};
            for (int i = 0; i < 3; ++i) {
                if (e.Terminado) {
                    ls[i]->move(kPosicionFin[i], ls[i]->y());
                    ls[i]->setText(QStringLiteral("--"));
                } else {
                    ls[i]->setText(Q(TextoCuenta(v[i])));
                }
                ls[i]->adjustSize();
            }
        });
}

void TFCrearQuiniela::PedirDatosPronostico()
{
    if (!HayConexion())
        return;
    // The odds of the matchday shown, of the game shown.
    const int jornada = ModoQuiniela ? (QuinielaVista ? QuinielaVista->Jornada() : JornadaElegida)
                                     : (QuiniGolVista ? QuiniGolVista->GetJornada() : JornadaElegida);
    const std::string pagina = "//BPrUsers//Cuotas.php?Jorn=" + std::to_string(jornada);
    const std::string nombre = ModoQuiniela ? "BDPrUsers.xml" : "BDPrUsersQG.xml";
    const ConfiguracionFtp ajustes{AnfitrionFtp, PuertoFtp, UsuarioFtp, ClaveFtp};
    // Off the window's thread; the request goes out beside the download, as
    // at the start, so a silent service costs one bound of the service's, not
    // two. A request still under way is waited for first.
    EsperarDatosPronostico();
    datosPronostico_ = std::async(std::launch::async, [pagina, nombre, ajustes] {
        auto web = std::async(std::launch::async, [pagina] { EnviarPeticionWeb(pagina); });
        std::unique_ptr<ClienteFtp> ftp;
        try {
            ftp = AbrirSesionFtp(ajustes);
            const std::string remoto = "//public_ftp//NewDatos//Dat//" + nombre;
            if (const std::string t = CarpetaTemporal(); !t.empty() && ftp->Tamano(remoto) > 0)
                ftp->Descargar(remoto, t + nombre);
        } catch (const std::exception&) {
        }
        CerrarSesionFtp(ftp);
        web.wait();
    });
}

void TFCrearQuiniela::EsperarDatosPronostico()
{
    if (!datosPronostico_.valid())
        return;
    // The window painted meanwhile.
    EnSegundoPlano([this] { datosPronostico_.wait(); });
    try {
        datosPronostico_.get();
    } catch (const std::exception&) {
        // Nothing arrived: the editor goes without the users' forecasts.
    }
}

void TFCrearQuiniela::DescargarPremios(const std::string& ss, const std::string& nombre, const std::string& ruta)
{
    if (!HayConexion()) {
        Aviso("Parece que el Pc no esta conectado a internet..");
        return;
    }
    std::unique_ptr<ClienteFtp> ftp;
    try {
        ftp = AbrirSesionFtp(ConfiguracionFtp{AnfitrionFtp, PuertoFtp, UsuarioFtp, ClaveFtp});
        const std::string remoto = "//public_ftp//NewDatos//Dat//T" + ss + "/" + nombre;
        if (ftp->Tamano(remoto) <= 0) {
            CerrarSesionFtp(ftp);
            Aviso("Aun no hay datos sobre importe de los premios..");
            return;
        }
        ftp->Descargar(remoto, ruta);
    } catch (const std::exception&) {
        CerrarSesionFtp(ftp);
        Aviso("Se ha producido un error en la conexion..");
        return;
    }
    CerrarSesionFtp(ftp);
}

std::string TFCrearQuiniela::UrlServicio(const std::string& pagina) const
{
    const std::string web = AnfitrionWeb();
    return web.empty() ? std::string() : "http://" + web + pagina;
}

// ---------------------------------------------------------------------------
// Seasons and game

void TFCrearQuiniela::CargarTemporadas()
{
    DirAplicacion = brovena::DirAplicacion();
    Temporadas.CargarTemporadas(RutaPrograma("Dat"));
}

void TFCrearQuiniela::LBotMeClick()
{
    if (Temporadas.IndiceTemporada <= 0)
        return;
    --Temporadas.IndiceTemporada;
    Temporadas.TemporadaVista = Temporadas.TablaTemporadas[Temporadas.IndiceTemporada];
    LTemp->setText(Q(TextoTemporada()));
    LTemp->adjustSize();
    RefrescarTemporada();
    LBtMas->setEnabled(true);
}

void TFCrearQuiniela::LBtMasClick()
{
    if (Temporadas.IndiceTemporada + 1 >= Temporadas.Entradas())
        return;
    ++Temporadas.IndiceTemporada;
    Temporadas.TemporadaVista = Temporadas.TablaTemporadas[Temporadas.IndiceTemporada];
    LTemp->setText(Q(TextoTemporada()));
    LTemp->adjustSize();
    RefrescarTemporada();
    LBotMe->setEnabled(true);
}

void TFCrearQuiniela::BotQuinielaClick() { CambiarJuego(true); }

void TFCrearQuiniela::BotQuiniGolClick() { CambiarJuego(false); }

void TFCrearQuiniela::CambiarJuego(bool quiniela)
{
    const auto& juegos = Temporadas.JuegosVista();
    if (!(quiniela ? juegos.quiniela : juegos.quinigol) || ModoQuiniela == (quiniela ? 1 : 0))
        return;
    ModoQuiniela = quiniela ? 1 : 0;
    PronosticoHecho = 0;
    BotQuiniela->setEnabled(!quiniela);
    BotQuiniGol->setEnabled(quiniela);
    Label19->setText(quiniela ? QStringLiteral("UINIELA") : QStringLiteral("UINIGOL"));
    MostrarPanelJuego();
    BotBajar->setToolTip(QStringLiteral("Ranking"));
    BotBajar->setEnabled(quiniela);
    for (QLabel* l : {LDias, Label21, LHoras, LH, LMinut, LM})
        l->setVisible(quiniela);
    LBotMe->move(quiniela ? 17 : 134, LBotMe->y());
    LTemp->move(quiniela ? 66 : 184, LTemp->y());
    LBtMas->move(quiniela ? 157 : 278, LBtMas->y());
    ActualizarBotonCalibrar();
    RefrescarTemporada();
}

void TFCrearQuiniela::RefrescarTemporada()
{
    RefrescarLista = 1;
    CNListQui->setMaxVisibleItems(8);
    PronosticoHecho = 0;
    const std::int16_t vista = std::int16_t(Temporadas.TemporadaVista);
    LBtMas->setEnabled(Temporadas.UltimaTemporada > vista &&
                       Temporadas.IndiceTemporada + 1 < Temporadas.Entradas());
    if (ModoQuiniela)
        LBotMe->setEnabled(Temporadas.IndiceTemporada > 0);
    else
        LBotMe->setEnabled(vista != Temporadas.PrimeraTemporadaQuiniGol && Temporadas.IndiceTemporada > 0);
    MostrarPanelJuego();
    if (ModoQuiniela)
        InicializarJornadasQuiniela();
    else
        InicializarJornadasQuiniGol();
    LlenarListaJornadas();
    AplicarFiltroInicial();
}

// ---------------------------------------------------------------------------
// Matchday browser

void TFCrearQuiniela::InicializarJornadasQuiniela()
{
    PrimeraJornadaLista = UltimaJornadaLista = 0;
    EstadoFlechas = 0;
    FilaRotulo = 1;
    BotPronosticar->setEnabled(false);
    BotEscrutinio->setEnabled(false);
    LeerJornadasQuiniela();
}

void TFCrearQuiniela::InicializarJornadasQuiniGol()
{
    PrimeraJornadaLista = UltimaJornadaLista = 0;
    EstadoFlechas = 0;
    FilaRotulo = 1;
    BotPronosticar->setEnabled(false);
    BotEscrutinio->setEnabled(false);
    LeerJornadasQuiniGol();
}

void TFCrearQuiniela::ReleerApuestas()
{
    if (ModoQuiniela)
        LeerJornadasQuiniela();
    else
        LeerJornadasQuiniGol();
    EstadoBotones();
}

bool TFCrearQuiniela::HayResultadosQuiniela(int jornada) const
{
    TBDQuinielas bd(Temporadas.TemporadaVista, std::uint8_t(jornada));
    return bd.HayResultados();
}

void TFCrearQuiniela::LeerJornadasQuiniela()
{
    const std::uint16_t t = Temporadas.TemporadaVista;
    Jornadas.Leer(RutaPrograma("Dat/T" + DosDigitos(t)), t, true,
                  [t](int jj) { return TBDQuinielas(t, std::uint8_t(jj)).HayResultados(); });
}

void TFCrearQuiniela::LeerJornadasQuiniGol()
{
    const std::uint16_t t = Temporadas.TemporadaVista;
    Jornadas.Leer(RutaPrograma("Dat/T" + DosDigitos(t)), t, false,
                  [t](int jj) { return TBDQuiniGol(t, std::uint8_t(jj)).HayResultados(); });
}

bool TFCrearQuiniela::JornadaCompleta(int jornada) const
{
    const std::uint16_t t = Temporadas.TemporadaVista;
    if (ModoQuiniela) {
        TBDQuinielas bd(t, std::uint8_t(jornada));
        for (int i = 1; i <= 16; ++i)
            if (bd.Resultado(std::int8_t(i)) == 'n')
                return false;
        return true;
    }
    // The Quinigol: complete when both goals of all six matches are known.
    TBDQuiniGol bd(t, std::uint8_t(jornada));
    for (short m = 1; m <= 6; ++m)
        for (char lado = 0; lado < 2; ++lado)
            if (bd.GetResultado(m, lado) == 'n')
                return false;
    return true;
}

void TFCrearQuiniela::LlenarListaJornadas()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ShapQui, RTodas, LTodas})
        w->show();
    RTodas->setChecked(false);
    RTodas->setEnabled(Jornadas.NumJornadas > 0);
    PonerColor(LTodas, Jornadas.NumJornadas > 0 ? kRojo : kPlata);
    RAct->show();
    RAct->setChecked(false);
    LAct->show();
    PonerColor(LAct, kMarino);
    RConPronost->show();
    RConPronost->setChecked(false);
    LConPronost->show();
    RConPronost->setEnabled(Jornadas.PrimeraConApuestas > 0);
    PonerColor(LConPronost, Jornadas.PrimeraConApuestas > 0 ? kMarino : kPlata);
    RConResult->show();
    RConResult->setChecked(false);
    LConResult->show();
    RConResult->setEnabled(Jornadas.PrimeraConResultados > 0);
    PonerColor(LConResult, Jornadas.PrimeraConResultados > 0 ? kMarino : kPlata);
    if (std::int16_t(Temporadas.TemporadaVista) >= std::int16_t(Temporadas.TemporadaActual)) {
        PonerColor(LAct, palette().color(QPalette::WindowText));
        LAct->setEnabled(true);
        RAct->setEnabled(true);
        Marcar(RAct);
    } else {
        PonerColor(LAct, kPlata);
        LAct->setEnabled(false);
        RAct->setChecked(false);
        RAct->setEnabled(false);
    }
}

void TFCrearQuiniela::AplicarFiltroInicial()
{
    const FiltroJornada f = Jornadas.FiltroInicial(Temporadas.TemporadaVista, Temporadas.TemporadaActual,
                                                   [this](int j) { return JornadaCompleta(j); });
    if (f == kPronosticable)
        LActClick();
    else
        LConResultClick();
}

void TFCrearQuiniela::Marcar(QRadioButton* boton)
{
    if (boton->isChecked())
        return;
    boton->setChecked(true);
    if (boton == RTodas)
        RTodasClick();
    else if (boton == RAct)
        RActClick();
    else if (boton == RConPronost)
        RConPronostClick();
    else if (boton == RConResult)
        RConResultClick();
}

void TFCrearQuiniela::ControlesFiltro(QRadioButton* propio, QLabel* etiqueta)
{
    const bool todas = Jornadas.NumJornadas > 0;
    PonerColor(LTodas, todas ? kMarino : kPlata);
    RTodas->setEnabled(todas);
    HabilitarPronosticable(Temporadas.TemporadaVista == Temporadas.TemporadaActual);
    PonerColor(LConPronost, Jornadas.PrimeraConApuestas > 0 ? kMarino : kPlata);
    RConPronost->setEnabled(Jornadas.PrimeraConApuestas > 0);
    PonerColor(LConResult, Jornadas.PrimeraConResultados > 0 ? kMarino : kPlata);
    RConResult->setEnabled(Jornadas.PrimeraConResultados > 0);
    for (QRadioButton* r : {RTodas, RAct, RConPronost, RConResult})
        if (r != propio)
            r->setChecked(false);
    propio->setEnabled(true);
    propio->setChecked(true);
    PonerColor(etiqueta, kRojo);
}

void TFCrearQuiniela::AplicarFiltro(FiltroJornada filtro)
{
    const bool mantener = FiltroJornadas == kMantener;
    const ListaJornadas l = Jornadas.Filtrar(filtro, JornadaElegida, mantener);
    CNListQui->clear();
    for (int j : l.items)
        CNListQui->addItem(QString::number(j));
    CNListQui->setCurrentIndex(l.item);
    PrimeraJornadaLista = std::uint16_t(l.primera);
    UltimaJornadaLista = std::uint16_t(l.ultima);
    JornadaElegida = std::uint8_t(l.jornada);
    FiltroJornadas = filtro;
    RefrescarLista = 1;
    MostrarJornada();
}

void TFCrearQuiniela::RTodasClick()
{
    ControlesFiltro(RTodas, LTodas);
    AplicarFiltro(kTodas);
}

void TFCrearQuiniela::RActClick()
{
    ControlesFiltro(RAct, LAct);
    AplicarFiltro(kPronosticable);
}

bool TFCrearQuiniela::FiltroVacio(QRadioButton* propio, bool vacio)
{
    if (!vacio)
        return false;
    // Nothing to list: the active filter stays and takes the focus again.
    propio->setChecked(false);
    if (Temporadas.TemporadaVista == Temporadas.TemporadaActual)
        HabilitarPronosticable(true);
    QRadioButton* activo[] = {nullptr, RTodas, RAct, RConPronost, RConResult};
    QLabel* etiquetas[] = {nullptr, LTodas, LAct, LConPronost, LConResult};
    // PRONOSTICABLE belongs to the current season: the reload of another
    // season that finds nothing to list does not take it back.
    const bool fuera = FiltroJornadas == kPronosticable && Temporadas.TemporadaVista != Temporadas.TemporadaActual;
    if (FiltroJornadas >= 1 && FiltroJornadas <= 4 && !fuera) {
        activo[FiltroJornadas]->setChecked(true);
        activo[FiltroJornadas]->setFocus();
        PonerColor(etiquetas[FiltroJornadas], kRojo);
    }
    return true;
}

void TFCrearQuiniela::HabilitarPronosticable(bool si)
{
    // The caption is the circle's: it looks and answers as the circle does.
    RAct->setEnabled(si);
    LAct->setEnabled(si);
    PonerColor(LAct, si ? kMarino : kPlata);
}

void TFCrearQuiniela::RConPronostClick()
{
    if (FiltroVacio(RConPronost, Jornadas.PrimeraConApuestas == 0))
        return;
    ControlesFiltro(RConPronost, LConPronost);
    AplicarFiltro(kConPronosticos);
}

void TFCrearQuiniela::RConResultClick()
{
    if (FiltroVacio(RConResult, Jornadas.PrimeraConResultados == 0))
        return;
    ControlesFiltro(RConResult, LConResult);
    AplicarFiltro(kConResultados);
}

void TFCrearQuiniela::LTodasClick()
{
    if (Jornadas.NumJornadas > 0)
        Marcar(RTodas);
}
void TFCrearQuiniela::LActClick() { RActClick(); }
void TFCrearQuiniela::LConPronostClick() { RConPronostClick(); }
void TFCrearQuiniela::LConResultClick() { RConResultClick(); }

void TFCrearQuiniela::CNListQuiSelect(int indice)
{
    if (indice < 0 || indice >= CNListQui->count())
        return;
    JornadaElegida = std::uint8_t(CNListQui->itemText(indice).toInt());
    QRadioButton* activo[] = {nullptr, RTodas, RAct, RConPronost, RConResult};
    if (FiltroJornadas >= 1 && FiltroJornadas <= 4)
        activo[FiltroJornadas]->setFocus();
    RefrescarLista = 1;
    MostrarJornada();
}

void TFCrearQuiniela::PonerImagenFlechas(const std::string& nombre)
{
    CargarImagen(ImgFlech, RutaPrograma("Img/" + nombre));
    ImgFlech->repaint();
    ProcesarMensajes();
}

void TFCrearQuiniela::ImgFlechMouseDown(int x)
{
    if ((EstadoFlechas == 1 || EstadoFlechas == 2) && x > 17)
        PonerImagenFlechas(EstadoFlechas == 1 ? "FlechasDchPuls.jpg" : "FlechDchPIzqN.jpg");
    else if ((EstadoFlechas == 1 || EstadoFlechas == 3) && x < 17)
        PonerImagenFlechas(EstadoFlechas == 1 ? "FlechIzqPuls.jpg" : "FlecIzqPDchN.jpg");
}

void TFCrearQuiniela::ImgFlechMouseUp(int x)
{
    const auto filtro = FiltroJornada(FiltroJornadas);
    if (x >= 18 && JornadaElegida != UltimaJornadaLista) {
        const int k = Jornadas.Paso(filtro, JornadaElegida, PrimeraJornadaLista, UltimaJornadaLista, true);
        if (k) {
            JornadaElegida = std::uint8_t(k);
            CNListQui->setCurrentIndex(CNListQui->currentIndex() + 1);
        }
    } else if (x < 17 && JornadaElegida != PrimeraJornadaLista) {
        const int k = Jornadas.Paso(filtro, JornadaElegida, PrimeraJornadaLista, UltimaJornadaLista, false);
        if (k) {
            JornadaElegida = std::uint8_t(k);
            CNListQui->setCurrentIndex(CNListQui->currentIndex() - 1);
        }
    }
    RotuloYFlechas(false);
    RefrescarLista = 0;
    MostrarJornada();
}

void TFCrearQuiniela::RotuloYFlechas(bool caso_unico)
{
    const RotuloLista r = CalcularRotuloLista(JornadaElegida, PrimeraJornadaLista, UltimaJornadaLista, caso_unico);
    GQuiniela->setTitle(Q(r.titulo));
    CNListQui->setVisible(r.visibles);
    PFlech->setVisible(r.visibles);
    if (r.estado_flechas >= 0)
        EstadoFlechas = std::uint8_t(r.estado_flechas);
    if (!r.imagen.empty())
        PonerImagenFlechas(r.imagen);
}

void TFCrearQuiniela::MostrarPanelJuego()
{
    const bool quiniela = ModoQuiniela != 0;
    PQuiniGol->setVisible(!quiniela);
    // The Quiniela rows under the Quinigol panel are hidden with it; their dot
    // leaders come back with the next Quiniela display.
    for (int k = 1; k <= 15; ++k) {
        Encuentro[k]->setVisible(quiniela);
        if (!quiniela)
            P[k]->hide();
    }
    Encuentro15B->setVisible(quiniela);
    if (!quiniela)
        P15B->hide();
    for (int i = 1; i <= 14; ++i)
        RSultQ[i]->setVisible(quiniela);
    for (int g = 0; g < 4; ++g) {
        CL[g]->setVisible(quiniela);
        CF[g]->setVisible(quiniela);
    }
}

void TFCrearQuiniela::EstadoBotones()
{
    const EstadoBotonesJornada e = Jornadas.EstadoBotones(JornadaElegida);
    auto poner = [](QToolButton* b, int v) {
        if (v >= 0)
            b->setEnabled(v == 1);
    };
    poner(BotPronosticar, e.pronosticar);
    poner(BotVer, e.ver);
    poner(BotEscrutinio, e.escrutinio);
    poner(BotCalibrar, e.calibrar);
}

// ---------------------------------------------------------------------------
// Matchday display

void TFCrearQuiniela::MostrarJornada()
{
    if (ModoQuiniela)
        MostrarJornadaQuiniela();
    else
        MostrarJornadaQuiniGol();
}

void TFCrearQuiniela::LiberarTablas()
{
    TablaResultados.reset();
    PronosticoPleno.reset();
    ConfianzaPronostico.reset();
    PronosticoPropio.reset();
}

void TFCrearQuiniela::MostrarJornadaQuiniela()
{
    OcultarBote();
    LiberarTablas();
    ResultadosVirtuales.fill(0);
    PronosticoHecho = 0;
    if (RefrescarLista) {
        RotuloYFlechas();
        RefrescarLista = 0;
    }
    QuinielaVista = std::make_unique<TQuiniela>(Temporadas.TemporadaVista, JornadaElegida);
    TBDQuinielas bd(Temporadas.TemporadaVista, JornadaElegida);
    FilaRotulo = 1;
    if (Jornadas.NumJornadas > 0) {
        for (int i = 1; i <= 15; ++i) {
            const PartidoQuiniela p = QuinielaVista->LeerPartido(std::int16_t(i));
            RotularEncuentro(p.NombreLocal() + " - " + p.NombreVisitante());
            ResultadosVirtuales[i] = bd.ResultadoVirtual(std::int8_t(i)) ? 1 : 0;
            if (i < 15) {
                TRsultadoQuiniela* r = RSultQ[i];
                r->RestaurarC();
                switch (bd.Resultado(std::int8_t(i))) {
                case 'a': r->AsignarUno(); break;
                case 'b': r->AsignarEquis(); break;
                case 'c': r->AsignarDos(); break;
                default: break;
                }
                if (ResultadosVirtuales[i])
                    r->VirtualSi();
                else
                    r->VirtualNo();
                r->update();
            } else {
                for (int g = 0; g < 4; ++g) {
                    CL[g]->DeSeleccionar();
                    CF[g]->DeSeleccionar();
                }
                const char l = bd.Resultado(15), f = bd.Resultado(16);
                if (l != 'n') {
                    auto celda = [](char c) { return c >= '3' ? 3 : (c == '2' ? 2 : (c == '1' ? 1 : 0)); };
                    TCasillaNumerica* cl = CL[celda(l)];
                    TCasillaNumerica* cf = f != 'n' ? CF[celda(f)] : nullptr;
                    for (TCasillaNumerica* c : {cl, cf}) {
                        if (!c)
                            continue;
                        if (ResultadosVirtuales[15])
                            c->VirtualSi();
                        else
                            c->VirtualNo();
                        c->Seleccionar();
                    }
                }
            }
        }
    }
    const std::int32_t b = QuinielaVista->Bote();
    if (b != 0) {
        LBot->setText(Q(TextoBote(b)));
        LBot->adjustSize();
        ColocarBote(240);
    }
    EstadoBotones();
    BarrBot->setEnabled(true);
}

// The jackpot panel at its Left, as wide as its value needs and kept inside
// the window: where it would pass the right edge, it moves left.
void TFCrearQuiniela::ColocarBote(int left)
{
    const int ancho = std::max(210, LBot->x() + LBot->width() + 8);
    PBote->setGeometry(std::min(left, width() - ancho - 2), PBote->y(), ancho, PBote->height());
    PBote->show();
    setFixedSize(kAncho, kAlto);
}

// Without a jackpot the window ends below the filters, with no empty band
// where the jackpot stands.
void TFCrearQuiniela::OcultarBote()
{
    PBote->hide();
    setFixedSize(kAncho, ShapQui->geometry().bottom() + 1 + 8);
}

void TFCrearQuiniela::MostrarJornadaQuiniGol()
{
    OcultarBote();
    TablaResultados.reset();
    PronosticoHecho = 0;
    if (RefrescarLista) {
        RotuloYFlechas();
        RefrescarLista = 0;
    }
    FilaRotulo = 1;
    QuiniGolVista = std::make_unique<TQuiniGol>(Temporadas.TemporadaVista, JornadaElegida);
    TBDQuiniGol bd(Temporadas.TemporadaVista, JornadaElegida);
    if (Jornadas.NumJornadas > 0) {
        for (short m = 1; m <= 6; ++m) {
            const PartidoQuiniGol p = QuiniGolVista->GetEncuentro(m);
            RotularEncuentro(LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), 16) + " - " +
                             LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), 16));
            const char l = bd.GetResultado(m, 0), f = bd.GetResultado(m, 1);
            for (int g = 0; g < 4; ++g) {
                RL[m][g]->DeSeleccionar();
                RF[m][g]->DeSeleccionar();
                if (l != 'n') {
                    if (l == char('0' + g))
                        RL[m][g]->Seleccionar();
                    if (f == char('0' + g))
                        RF[m][g]->Seleccionar();
                }
            }
        }
    }
    const std::int32_t b = QuiniGolVista->GetBote();
    LBot->setText(Q(TextoBote(b)));
    LBot->adjustSize();
    ColocarBote(268);
    EstadoBotones();
    BarrBot->setEnabled(true);
}

void TFCrearQuiniela::RotularEncuentro(const std::string& texto)
{
    const int k = FilaRotulo;
    if (ModoQuiniela) {
        if (k < 1 || k > 15)
            return;
        QLabel* e = Encuentro[k];
        QLabel* p = P[k];
        p->setText(QStringLiteral("."));
        p->hide();
        QFont f = e->font();
        f.setPointSize(9);
        e->setFont(f);
        e->move(e->x(), k < 15 ? 16 * k + 7 : 256);
        p->setFont(f);
        p->move(p->x(), e->y());
        if (k < 15) {
            e->setText(Q(texto + "  "));
            e->adjustSize();
            Puntos(p, AnchoTexto(e) + 15, 327);
        } else {
            const std::size_t guion = texto.find('-');
            const std::string local = Recortar(texto.substr(0, guion));
            const std::string visitante = guion == std::string::npos ? std::string() : Recortar(texto.substr(guion + 1));
            e->setText(Q(local + "  "));
            e->adjustSize();
            Puntos(p, e->x() + AnchoTexto(e), 148);
            P15B->setText(QStringLiteral("."));
            P15B->setFont(f);
            Encuentro15B->setFont(f);
            Encuentro15B->move(217, e->y());
            Encuentro15B->setText(Q(visitante + "  "));
            Encuentro15B->adjustSize();
            P15B->move(P15B->x(), e->y());
            Puntos(P15B, AnchoTexto(Encuentro15B) + 217, 352);
        }
    } else {
        if (k < 1 || k > 6)
            return;
        const int tops[7][2] = {{0, 0}, {34, 51}, {73, 90}, {111, 128}, {149, 166}, {186, 203}, {223, 240}};
        const std::size_t guion = texto.find('-');
        const std::string lados[2] = {Recortar(texto.substr(0, guion)),
                                      guion == std::string::npos ? std::string() : Recortar(texto.substr(guion + 1))};
        for (int lado = 0; lado < 2; ++lado) {
            QLabel* e = Equipo[2 * k - 1 + lado];
            QLabel* p = (lado ? PqgF : PqgL)[k];
            QFont f = e->font();
            f.setPointSize(8);
            e->setFont(f);
            p->setFont(f);
            e->move(e->x(), tops[k][lado]);
            p->setText(QStringLiteral("."));
            p->hide();
            e->setText(Q(lados[lado] + "  "));
            e->adjustSize();
            p->move(p->x(), e->y());
            Puntos(p, e->x() + AnchoTexto(e), 319);
        }
    }
    ++FilaRotulo;
}

void TFCrearQuiniela::Encuentro1MouseEnter(QLabel* etiqueta)
{
    if (!ModoQuiniela || !QuinielaVista)
        return;
    const QString nombre = etiqueta->objectName().mid(9, 2);
    QString cifras;
    for (QChar c : nombre)
        if (c.isDigit())
            cifras += c;
        else
            break;
    const int fila = cifras.toInt();
    if (fila < 1 || fila > 15)
        return;
    const PartidoQuiniela p = QuinielaVista->LeerPartido(std::int16_t(fila));
    etiqueta->setCursor(Qt::ArrowCursor);
    if (!p.NombreLocal().empty()) {
        const std::string arbitro = p.NombreArbitro();
        etiqueta->setToolTip(Q(arbitro.empty() ? std::string("Arbitro aun NO Asignado") : arbitro));
    } else {
        etiqueta->setToolTip(QString());
    }
}

void TFCrearQuiniela::Sp1MouseMove(QWidget* forma)
{
    if (ModoQuiniela || !QuiniGolVista)
        return;
    const QString n = forma->objectName();
    if (n.size() < 3)
        return;
    const int m = n.at(2).digitValue();
    if (m < 1 || m > 6)
        return;
    const PartidoQuiniGol p = QuiniGolVista->GetEncuentro(short(m));
    const std::string local = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), 16);
    const std::string arbitro = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Arbitro), 20);
    forma->setCursor(Qt::ArrowCursor);
    if (!local.empty())
        forma->setToolTip(Q(arbitro.empty() ? std::string("Arbitro aun NO Asignado") : arbitro));
    else
        forma->setToolTip(QString());
}

bool TFCrearQuiniela::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        if (auto* l = qobject_cast<QLabel*>(o); l && l->objectName().startsWith(QStringLiteral("Encuentro")))
            Encuentro1MouseEnter(l);
    } else if (e->type() == QEvent::MouseMove) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->objectName().startsWith(QStringLiteral("Sp")))
            Sp1MouseMove(w);
        if (w && w->window() == this && !ToolBarMas->isAncestorOf(w) && w != ToolBarMas)
            SFondoMouseMove();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        if (o == LTodas)
            LTodasClick();
        else if (o == LAct && LAct->isEnabled())
            LActClick();
        else if (o == LConPronost)
            LConPronostClick();
        else if (o == LConResult)
            LConResultClick();
    }
    return QWidget::eventFilter(o, e);
}

void TFCrearQuiniela::Timer1Timer()
{
    if (!ModoQuiniela || EscrutinioEnCurso || !isVisible())
        return;
    // Idle for more than 1.8 s over the Escrutinio button: offer the report.
    const QPoint c = mapFromGlobal(QCursor::pos());
    if (MsDesdeUltimaEntrada() > 1800 && c.x() > 106 && c.x() < 170 && c.y() > 106 && c.y() < 175) {
        QToolTip::hideText();
        ToolBarMas->show();
        ToolBarMas->raise();
        BotIfor->setToolTip(QStringLiteral("Informe Ganancias"));
    }
}

void TFCrearQuiniela::mouseMoveEvent(QMouseEvent* e)
{
    // Moves over the report button, the Escrutinio button or the way from the
    // one to the other keep the report button.
    const QPoint p = e->position().toPoint();
    const QRect escrutinio = BotEscrutinio->geometry().translated(BarrBot->pos());
    const QRect paso = ToolBarMas->isVisible() ? escrutinio.united(ToolBarMas->geometry()) : escrutinio;
    if (!ToolBarMas->geometry().contains(p) && !paso.contains(p))
        SFondoMouseMove();
    QWidget::mouseMoveEvent(e);
}

void TFCrearQuiniela::SFondoMouseMove()
{
    ToolBarMas->hide();
    BotEscrutinio->setToolTip(QStringLiteral("Escrutinio"));
    if (Libre)
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Commands

bool TFCrearQuiniela::ProgramaOcupado(bool ocupado)
{
    if (ocupado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Libre = 0;
        ProcesarMensajes();
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        Libre = 1;
    }
    return true;
}

void TFCrearQuiniela::CederCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFCrearQuiniela::BotPronosticarClick()
{
    ProgramaOcupado(true);
    ToolBarMas->hide();
    PonerGanchoAplicacion(FiltroClics([this] { return Libre != 0; }, true));
    PedirDatosPronostico();
    int resultado = 2;
    if (ModoQuiniela) {
        ConfianzaPronostico = std::make_unique<TablaConfianza>();
        PronosticoPropio = std::make_unique<FilaPronostico[]>(16);
        TablaResultados = std::make_unique<TablaResultadosPartidos>();
        PronosticoPleno = std::make_unique<PronosticoGoles>();
        PronosticoPleno->fill(4);
        TrabajoPronosticoQuiniela();
        PronosticoHecho = 1;
        EsperarDatosPronostico();
        hide();
        QuitarGanchoAplicacion();
        ProcesarMensajes();
        CederCursor();
        resultado = AbrirEditorQuinielaCubrir();
    } else {
        if (!PronosticoHecho) {
            ConfianzaPronostico = std::make_unique<TablaConfianza>();
            TablaResultados = std::make_unique<TablaResultadosPartidos>();
            PronosticoQuiniGol = std::make_unique<std::array<PronosticoGoles, 7>>();
            for (auto& f : *PronosticoQuiniGol)
                f.fill(4);
            if (!PesosDesactivados) {
                TrabajoPronosticoQuiniGol();
                PronosticoHecho = 1;
            }
        }
        EsperarDatosPronostico();
        hide();
        ProcesarMensajes();
        CederCursor();
        resultado = AbrirEditorQuiniGolCubrir();
        ToolBarMas->hide();
        show();
        QuitarGanchoAplicacion();
    }
    if (resultado == 1) {
        if (FiltroJornadas == kPronosticable) {
            if (ModoQuiniela)
                LeerJornadasQuiniela();
            else
                LeerJornadasQuiniGol();
            FiltroJornadas = kMantener;
            RConPronost->setChecked(false);
            Marcar(RConPronost);
        } else {
            // Saved from another view: the browser stays as it was, but the
            // matchday's buttons know its new bets.
            ReleerApuestas();
        }
    }
    ToolBarMas->hide();
    show();
    PMenu->setFocus();
    ProcesarMensajes();
    PonerGanchoAplicacion(FiltroClics([this] { return Libre != 0; }, true));
    ProgramaOcupado(false);
}

void TFCrearQuiniela::BotVerClick()
{
    hide();
    ProcesarMensajes();
    const int r = AbrirEditorVer();
    // Bets may have been deleted in the view, whatever it closed with (the
    // only one closes it with Cancel, where PRONOSTICABLE may already be the
    // filter and is not applied again): Ver and Escrutinio follow the bets
    // that are left, never offering a view of none.
    ReleerApuestas();
    if (r == 2) {
        if (Temporadas.TemporadaVista == Temporadas.TemporadaActual)
            Marcar(RAct);
        PMenu->setFocus();
    }
    ToolBarMas->hide();
    show();
    QuitarGanchoAplicacion();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFCrearQuiniela::BotEscrutinioClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Libre = 0;
    ToolBarMas->hide();
    EscrutinioEnCurso = 1;
    if (!Jornadas.Apuestas(JornadaElegida)) {
        const std::string ss = DosDigitos(Temporadas.TemporadaVista), jj = DosDigitos(JornadaElegida);
        const std::string nombre = NombrePremiosJornada(ModoQuiniela, Temporadas.TemporadaVista, JornadaElegida);
        const std::string ruta = RutaPrograma("Dat/T" + ss + "/" + nombre);
        if (!ExisteArchivo(ruta))
            DescargarPremios(ss, nombre, ruta);
        if (ExisteArchivo(ruta))
            TrabajoImportePremios();
    } else {
        hide();
        ProcesarMensajes();
        CederCursor();
        if (AbrirEditorEscrutinio() == 1)
            MostrarResultadosEscrutinio();
        ToolBarMas->hide();
        show();
        QuitarGanchoAplicacion();
    }
    EscrutinioEnCurso = 0;
    ProgramaOcupado(false);
}

void TFCrearQuiniela::MostrarResultadosEscrutinio()
{
    bool alguno = false;
    if (ModoQuiniela) {
        TBDQuinielas bd(Temporadas.TemporadaVista, JornadaElegida);
        for (int i = 1; i <= 14; ++i) {
            RSultQ[i]->RestaurarC();
            switch (bd.Resultado(std::int8_t(i))) {
            case 'a': RSultQ[i]->AsignarUno(); alguno = true; break;
            case 'b': RSultQ[i]->AsignarEquis(); alguno = true; break;
            case 'c': RSultQ[i]->AsignarDos(); alguno = true; break;
            default: break;
            }
        }
        for (int g = 0; g < 4; ++g) {
            CL[g]->DeSeleccionar();
            CF[g]->DeSeleccionar();
        }
        const char l = bd.Resultado(15), f = bd.Resultado(16);
        if (l >= '0' && l <= '3') {
            CL[l - '0']->Seleccionar();
            alguno = true;
        }
        if (f >= '0' && f <= '3') {
            CF[f - '0']->Seleccionar();
            alguno = true;
        }
        LeerJornadasQuiniela();
    } else {
        TBDQuiniGol bd(Temporadas.TemporadaVista, JornadaElegida);
        for (short m = 1; m <= 6; ++m) {
            for (int g = 0; g < 4; ++g) {
                RL[m][g]->DeSeleccionar();
                RF[m][g]->DeSeleccionar();
                if (bd.GetResultado(m, 0) == char('0' + g)) {
                    RL[m][g]->Seleccionar();
                    alguno = true;
                }
                if (bd.GetResultado(m, 1) == char('0' + g)) {
                    RF[m][g]->Seleccionar();
                    alguno = true;
                }
            }
        }
        LeerJornadasQuiniGol();
    }
    EstadoBotones();
    if (FiltroJornadas == kConResultados && !alguno) {
        Marcar(RConPronost);
        PMenu->setFocus();
    } else if (FiltroJornadas != kConResultados) {
        RConResult->setEnabled(true);
        PonerColor(LConResult, kMarino);
    }
}

void TFCrearQuiniela::BotIforClick()
{
    ToolBarMas->hide();
    ProgramaOcupado(true);
    // A report that could not be written is not replaced by an older one.
    if (EscribirInformeTemporada() &&
        ExisteArchivo(RutaPrograma("Dat/T" + DosDigitos(Temporadas.TemporadaVista) + "/InformeQ.xml")))
        AbrirInformeTemporada();
    else
        Aviso("No ha sido posible editar el Informe");
    ProgramaOcupado(false);
}

void TFCrearQuiniela::BotCalibrarClick()
{
    ProgramaOcupado(true);
    const int m = JornadaElegida == Jornadas.NumJornadas ? JornadaElegida : 0;
    hide();
    ProcesarMensajes();
    CederCursor();
    if (AbrirFactores(m) == 1)
        PronosticoHecho = 0;
    ActualizarBotonCalibrar();
    ToolBarMas->hide();
    show();
    QuitarGanchoAplicacion();
    ProgramaOcupado(false);
}

void TFCrearQuiniela::MClick() { AbrirComparativa(); }

void TFCrearQuiniela::BotBajarClick()
{
    ToolBarMas->hide();
    AbrirPagina(UrlServicio("/Ranking.php?Tmp=" + std::to_string(Temporadas.TemporadaVista)));
}

void TFCrearQuiniela::ImgUsuariosClick() { AbrirPagina(UrlServicio("/Comunidad.php")); }
void TFCrearQuiniela::ImgForoClick() { AbrirPagina(UrlServicio("/foros/")); }
void TFCrearQuiniela::ImgYClick() { AbrirPagina(Ajuste("CanalVideo", "https://www.youtube.com/")); }

void TFCrearQuiniela::BotCorreoClick()
{
    const std::string direccion = Ajuste("CorreoSoporte", "soporte@brovena.invalid");
    AbrirOAvisarAqui("mailto:" + direccion,
                     "No se ha podido abrir el programa de correo. Puede escribir a " + direccion + "..");
}

void TFCrearQuiniela::AbrirPagina(const std::string& destino)
{
    AbrirOAvisarAqui(destino, "No se ha podido abrir la pagina en el navegador..");
}

void TFCrearQuiniela::AbrirOAvisarAqui(const std::string& destino, const std::string& aviso)
{
    // The desktop may tell only later that nothing took it.
    QPointer<TFCrearQuiniela> yo(this);
    AbrirEnlace(destino, [yo, aviso] {
        if (yo)
            yo->Aviso(aviso);
    });
}

void TFCrearQuiniela::BotMaClick()
{
    // A PDF reader must be registered with the desktop.
    QProcess q;
    q.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    const bool lector = q.waitForFinished(3000) && q.exitCode() == 0 && !q.readAllStandardOutput().trimmed().isEmpty();
    if (!lector) {
        Aviso("Debe tener instalado un lector de archivos Pdf en su PC");
        return;
    }
    AbrirEnlace(RutaPrograma("Inf/ManualBV.pdf"));
}

void TFCrearQuiniela::ImgUsuarioClick()
{
    TrabajoAlta();
    Registro reg(true);
    const std::string nombre = reg.LeerCadena("NUsuario");
    if (!nombre.empty()) {
        setWindowTitle(Q(nombre));
        NombreUsuario = nombre;
    }
}

bool TFCrearQuiniela::AbrirEnlace(const std::string& destino, std::function<void()> sin_abrir)
{
    return AbrirOAvisar(destino, std::move(sin_abrir));
}

void TFCrearQuiniela::Aviso(const std::string& texto)
{
    CajaMensaje box(QMessageBox::Critical, QString(), Q(texto), QMessageBox::Ok, this);
    box.exec();
}

// Seams: the windows of later parts of the program.
int TFCrearQuiniela::AbrirEditorQuinielaCubrir()
{
    const std::uint16_t temporada = QuinielaVista ? std::uint16_t(QuinielaVista->Temporada()) : Temporadas.TemporadaVista;
    TFCubrirQuin editor(this, temporada, JornadaElegida, PronosticoPropio.get(), PronosticoPleno.get(),
                        TablaResultados.get(), ConfianzaPronostico.get(), std::int16_t(x()), std::int16_t(y()));
    return editor.exec();
}
int TFCrearQuiniela::AbrirEditorQuiniGolCubrir()
{
    const std::uint16_t temporada = QuiniGolVista ? QuiniGolVista->GetTemporada() : std::uint16_t(Temporadas.TemporadaVista);
    TFCubrirQuiniG editor(this, temporada, JornadaElegida, PronosticoQuiniGol.get(), TablaResultados.get(),
                          ConfianzaPronostico.get(), std::int16_t(x()), std::int16_t(y()));
    return editor.exec();
}
// View and scrutiny open the editor of the game on show.
int TFCrearQuiniela::AbrirEditorQuiniGolVer(std::uint8_t modo)
{
    const std::uint16_t temporada = QuiniGolVista ? QuiniGolVista->GetTemporada() : std::uint16_t(Temporadas.TemporadaVista);
    TFCubrirQuiniG editor(this, temporada, JornadaElegida, modo, std::int16_t(x()), std::int16_t(y()));
    return editor.exec();
}

int TFCrearQuiniela::AbrirEditorVer()
{
    if (!ModoQuiniela)
        return AbrirEditorQuiniGolVer(NucleoCubrirQuiniG::ModoVer);
    TFCubrirQuin editor(this, Temporadas.TemporadaVista, JornadaElegida, NucleoCubrirQuin::ModoVer, std::int16_t(x()),
                        std::int16_t(y()));
    return editor.exec();
}

int TFCrearQuiniela::AbrirEditorEscrutinio()
{
    if (!ModoQuiniela)
        return AbrirEditorQuiniGolVer(NucleoCubrirQuiniG::ModoEscrutinio);
    TFCubrirQuin editor(this, Temporadas.TemporadaVista, JornadaElegida, NucleoCubrirQuin::ModoEscrutinio,
                        std::int16_t(x()), std::int16_t(y()));
    return editor.exec();
}

bool TFCrearQuiniela::EscribirInformeTemporada()
{
    const ResultadoInforme r = GenerarInformeTemporada(Temporadas.TemporadaVista);
    if (!r.Aviso().empty())
        Aviso(r.Aviso());
    return r.escrito;
}

void TFCrearQuiniela::AbrirInformeTemporada()
{
    ProgramaOcupado(false);
    TFINforme v(this, std::uint16_t(Temporadas.TemporadaVista));
    v.exec();
}
void TFCrearQuiniela::AbrirComparativa()
{
    TFComparativa v(this, std::int16_t(Temporadas.TemporadaVista), std::int16_t(x()), std::int16_t(y()));
    v.exec();
}

int TFCrearQuiniela::AbrirFactores(int jornada)
{
    TFFactores f(this, std::uint8_t(Temporadas.TemporadaVista), std::uint16_t(jornada), ModoQuiniela ? 1 : 0,
                 std::int16_t(x()), std::int16_t(y()));
    return f.exec();
}

// The jobs of the overlay.
void TFCrearQuiniela::TrabajoArranque()
{
    TFTransparencia t(this, false, NombreUsuario, std::int16_t(x()), std::int16_t(y()));
    t.exec();
}

void TFCrearQuiniela::TrabajoAlta()
{
    TFTransparencia t(this, true, NombreUsuario, std::int16_t(x()), std::int16_t(y()));
    t.exec();
}

void TFCrearQuiniela::TrabajoPronosticoQuiniela()
{
    TFTransparencia t(this, PesosDesactivados, QuinielaVista.get(), PronosticoPropio.get(), PronosticoPleno.get(),
                      TablaResultados.get(), ConfianzaPronostico.get(), true, ClaveIP, std::int16_t(x()),
                      std::int16_t(y()));
    t.exec();
}

void TFCrearQuiniela::TrabajoPronosticoQuiniGol()
{
    TFTransparencia t(this, QuiniGolVista.get(), TablaResultados.get(), PronosticoQuiniGol.get(),
                      ConfianzaPronostico.get(), false, std::int16_t(x()), std::int16_t(y()));
    t.exec();
}

void TFCrearQuiniela::TrabajoImportePremios()
{
    TFTransparencia t(this, std::uint8_t(Temporadas.TemporadaVista), JornadaElegida, std::int16_t(x()),
                      std::int16_t(y() - 4), ModoQuiniela != 0);
    t.exec();
}

} // namespace brovena
