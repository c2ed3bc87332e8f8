/*
 * Fills and runs one frameless dialog for two uses: a server message of five lines with an
 * optional link and a tick not to see it again, and a grid where the teams of a quiniela or
 * quinigol are ticked as having played in other competitions. Each constructor has Construir build
 * a shared set of mostly hidden widgets, then places and shows those its use needs. In the grid
 * use ClicsPermitidos gates the mouse through an application hook, and the ticks reach the model
 * when Asignar is pressed. The button handlers end in Cerrar, which takes the hook off and gives
 * exec() its result.
 */
#include "app/Comodin.h"
#include "app/ComodinPiezas.h"
#include "platform/Ajustes.h"
#include "controls/CajaMensaje.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "model/Clasequiniela.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"
#include "quinigol/Clasequinigol.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace brovena {
using namespace comodin;

namespace {
const QColor kAzulEnlace(0, 0, 255);

// The button starts hidden at the parent's origin, so each use has to move and show the ones it
// wants. Auto-default is off, which keeps QDialog from choosing a button for Enter by itself;
// eventFilter decides what Enter does on the focused one.
QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto)
{
    auto* b = new QPushButton(QString::fromLatin1(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->resize(75, 25);
    b->setAutoDefault(false);
    b->hide();
    return b;
}

} // namespace

// Has to run before anything else in a constructor, since the rest of the setup dereferences the
// widgets made here. The 484 by 322 size is only a starting point that the server message replaces
// with its own.
void TFComodin::Construir()
{
    setObjectName(QStringLiteral("FComodin"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(484, 322);
    Carpeta = DirAplicacion();

    SFondo = new QFrame(this);
    SFondo->setObjectName(QStringLiteral("SFondo"));
    SFondo->setGeometry(0, 0, 484, 322);
    SFondo->setFrameShape(QFrame::Box);
    SFondo->setLineWidth(1);
    {
        // A plain QFrame box draws its line in the palette's WindowText colour, so that role is
        // what colours the border.
        QPalette p = SFondo->palette();
        p.setColor(QPalette::WindowText, kMarino);
        SFondo->setPalette(p);
    }
    STitle = new QFrame(this);
    STitle->setObjectName(QStringLiteral("STitle"));
    STitle->setGeometry(0, 0, 484, 26);
    // Without the automatic fill the strip would ignore its Window colour and stay transparent. It
    // stands in for the caption that a frameless window lacks, with LTitle on top of it.
    STitle->setAutoFillBackground(true);
    {
        QPalette p = STitle->palette();
        p.setColor(QPalette::Window, QColor(0xEB, 0xED, 0xED));
        STitle->setPalette(p);
    }
    STitle->hide();
    LTitle = new QLabel(QStringLiteral("Han Participado en otras Competiciones :"), this);
    LTitle->setObjectName(QStringLiteral("LTitle"));
    {
        QFont f = LTitle->font();
        f.setBold(true);
        f.setPixelSize(16);
        LTitle->setFont(f);
    }
    LTitle->move(10, 4);
    LTitle->adjustSize();
    LTitle->hide();

    // Rows are 17 pixels apart and counted from 1 to match the match numbers: row 1 sits at y 34
    // and row 15 at 34 + 17 * 14 = 272. The L column holds the home team and the F column the
    // visitor. Slot 0 of these arrays is not filled here.
    for (int r = 1; r <= 15; ++r) {
        const QString rr = Q(DosDigitos(r));
        const int y = 34 + 17 * (r - 1);
        CEncL[r] = new QCheckBox(this);
        CEncL[r]->setObjectName(QStringLiteral("CEnc") + rr + QStringLiteral("L"));
        CEncL[r]->setGeometry(17, y, 18, 17);
        CEncF[r] = new QCheckBox(this);
        CEncF[r]->setObjectName(QStringLiteral("CEnc") + rr + QStringLiteral("F"));
        CEncF[r]->setGeometry(294, y, 18, 17);
        LEncL[r] = Etiqueta(this, QStringLiteral("LEnc") + rr + QStringLiteral("L"), QStringLiteral("E"), 39, y + 1);
        LEncF[r] = Etiqueta(this, QStringLiteral("LEnc") + rr + QStringLiteral("F"), QStringLiteral("E"), 316, y + 1);
        for (QWidget* w : std::initializer_list<QWidget*>{CEncL[r], CEncF[r], LEncL[r], LEncF[r]})
            w->hide();
    }
    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->resize(46, 47);
    Img->hide();
    for (int i = 1; i <= 5; ++i) {
        Linea[i] = Etiqueta(this, Q("Linea" + std::to_string(i)), QString(), 66, 16 * i, false, 10);
        // QLabel has no clicked signal, so a click on a line is picked up as a mouse release in
        // eventFilter.
        Linea[i]->installEventFilter(this);
        Linea[i]->hide();
    }
    CAnular = new QCheckBox(this);
    CAnular->setObjectName(QStringLiteral("CAnular"));
    CAnular->resize(18, 17);
    CAnular->hide();
    BtCancelar = Boton(this, "BtCancelar", "Cancelar");
    BtAsignar = Boton(this, "BtAsignar", "Asignar");
    // BtCancelar and BtGuardar are connected below because their action is fixed. BtAsignar is
    // left unconnected, as its action depends on the use; the competitions setup connects it to
    // BtAsignarClick.
    BtGuardar = Boton(this, "BtGuardar", "Aceptar");
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtGuardar, &QPushButton::clicked, this, [this] { BtGuardarClick(); });
    for (QPushButton* b : {BtCancelar, BtAsignar, BtGuardar})
        b->installEventFilter(this);

    PGanancias = new QFrame(this);
    PGanancias->setObjectName(QStringLiteral("PGanancias"));
    PGanancias->setGeometry(0, 0, 483, 281);
    PGanancias->hide();
    LMDButton1 = Boton(PGanancias, "LMDButton1", "Salir");
    connect(LMDButton1, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
}

TFComodin::~TFComodin() = default;

// The common way out for the button handlers. The hook goes first because its filter holds a
// pointer to this dialog, which may be destroyed once done() lets exec() return.
void TFComodin::Cerrar(int resultado)
{
    QuitarGanchoAplicacion();
    done(resultado);
}

// The lambda captures the dialog and not the flag's value, so changing ClicsPermitidos later takes
// effect without installing the hook again. The dialog must therefore outlive the hook.
void TFComodin::PonerClicsFiltrados()
{
    PonerGanchoAplicacion(this, FiltroClics([this] { return ClicsPermitidos; }, false));
}

// Mouse and key releases are only observed and still go on to QDialog. Enter on a button is
// consumed with true once its handler has run: passing it on would hand the same key to a dialog
// that may just have closed.
bool TFComodin::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 1; i <= 5; ++i)
            if (o == Linea[i])
                Linea1MouseUp(i);
    } else if (e->type() == QEvent::KeyRelease) {
        if (o == NUsuar || o == NEmail)
            NUsuarKeyUp();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == BtGuardar) {
                BtGuardarClick();
                return true;
            }
            if (o == BtCancelar) {
                BtCancelarClick();
                return true;
            }
            if (o == BtAsignar) {
                // The button is shared between uses, and a non-null NUsuar is what selects
                // TorClick. A new use of BtAsignar has to keep this choice in step with the slot
                // it connects to the button's click.
                if (NUsuar)
                    TorClick();
                else
                    BtAsignarClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFComodin::Aviso(const std::string& texto, const std::string& titulo)
{
    CajaMensaje box(QMessageBox::Critical, Q(titulo), Q(texto), QMessageBox::Ok, this);
    box.exec();
}

bool TFComodin::AbrirEnlace(const std::string& url)
{
    // A server message links only to pages.
    if (EnlaceServicio(url).empty())
        return false;
    return AbrirEnEscritorio(url);
}

// ---------------------------------------------------------------------------
// Server message

TFComodin::TFComodin(QWidget* owner, const std::array<std::string, 5>& lineas, const std::string& icono,
                     const std::string& enlace, int left, int top)
    : QDialog(owner)
{
    Construir();
    setFixedSize(389, 170);
    SFondo->setGeometry(0, 0, 389, 170);
    SFondo->setLineWidth(2);
    setWindowTitle(QStringLiteral("Bienvenido"));
    Enlace = enlace;
    for (int i = 1; i <= 5; ++i) {
        QLabel* l = Linea[i];
        const std::string& t = lineas[std::size_t(i - 1)];
        // The test is case sensitive: "WWW" marks a line as a link, "www" does not. Each marked
        // line opens the same Enlace, whatever its own text says. The array of texts counts from 0
        // and the labels from 1.
        if (t.find("WWW") != std::string::npos) {
            QFont f = l->font();
            f.setUnderline(true);
            l->setFont(f);
            Colorear(l, kAzulEnlace);
            l->setCursor(Qt::PointingHandCursor);
            LineaEnlace[i] = true;
        }
        l->setText(Q(t));
        l->adjustSize();
        l->show();
    }
    // A line longer than the dialog in this platform's font widens it, so it
    // reads whole; the button stays in the middle.
    int ancho = 389;
    for (int i = 1; i <= 5; ++i)
        ancho = std::max(ancho, Linea[i]->x() + Linea[i]->width() + 12);
    setFixedSize(ancho, 170);
    SFondo->setGeometry(0, 0, ancho, 170);
    // The image stays hidden when the icon cannot be loaded, and the message is shown without it.
    if (CargarImagen(Img, RutaIcono(icono), true)) {
        Img->move(10, 35);
        Img->show();
    }
    CAnular->move(95, 105);
    CAnular->show();
    // The label of grid row 15 is borrowed as the caption of the CAnular tick box, since the grid
    // itself is not shown in this use.
    LEncL[15]->move(115, 106);
    LEncL[15]->setText(QStringLiteral("No volver a mostrar este mensaje"));
    LEncL[15]->adjustSize();
    LEncL[15]->show();
    BtGuardar->move(150 + (ancho - 389) / 2, 130);
    BtGuardar->show();
    PosX = left + 28;
    PosY = top + 205;
    FijarPosicion(this, QPoint(PosX, PosY));
}

void TFComodin::Linea1MouseUp(int linea)
{
    if (linea >= 1 && linea <= 5 && LineaEnlace[std::size_t(linea)])
        AbrirEnlace(Enlace);
}

// The result carries the tick and not the button: mrOk means the user asked not to see the message
// again, mrCancel that it was accepted without the tick. The caller cannot tell the latter from
// BtCancelarClick.
void TFComodin::BtGuardarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClicsPermitidos = false;
    const int r = CAnular->isChecked() ? mrOk : mrCancel;
    QuitarGanchoAplicacion();
    QApplication::restoreOverrideCursor();
    ClicsPermitidos = true;
    Cerrar(r);
}

void TFComodin::BtCancelarClick() { Cerrar(mrCancel); }

// ---------------------------------------------------------------------------
// Other competitions

TFComodin::TFComodin(QWidget* owner, TQuiniela* quiniela, const std::uint8_t* tabla, int left, int top)
    : QDialog(owner)
{
    // The model pointer and EsQuiniela must be set before the fill, which reads both to choose the
    // model. The pointer is kept raw and is not deleted here, so the caller's object has to
    // outlive the dialog.
    Quiniela = quiniela;
    EsQuiniela = true;
    LlenarOtrasCompeticiones(tabla, left, top);
}

TFComodin::TFComodin(QWidget* owner, TQuiniGol* quinigol, const std::uint8_t* tabla, int left, int top)
    : QDialog(owner)
{
    JornadaQuinigol = quinigol;
    EsQuiniela = false;
    LlenarOtrasCompeticiones(tabla, left, top);
}

// Entry 0 of tabla, when non-zero, offers every match; otherwise entry m decides for match m, so
// the table must reach entry 15 for a quiniela and 6 for a quinigol. A null table offers none. The
// pointer is stored, not copied.
void TFComodin::LlenarOtrasCompeticiones(const std::uint8_t* tabla, int left, int top)
{
    Construir();
    TablaOtrasComp = tabla;
    PonerClicsFiltrados();
    ClicsPermitidos = true;
    Situar(*this, left, top);
    // The background frames the whole dialog, as in every other use: at 270
    // high the buttons at 260 and 266 and the rows below 253 crossed its
    // bottom line.
    SFondo->setGeometry(0, 0, 440, 296);
    STitle->setGeometry(0, 0, 440, STitle->height());
    STitle->show();
    LTitle->setText(QStringLiteral("Han Participado en otras Competiciones :"));
    LTitle->adjustSize();
    LTitle->show();
    LTitle->raise();
    BtAsignar->setText(QStringLiteral("Asignar"));
    BtAsignar->move(160, 266);
    BtAsignar->show();
    connect(BtAsignar, &QPushButton::clicked, this, [this] { BtAsignarClick(); });

    const int partidos = EsQuiniela ? 15 : 6;
    // A quinigol's six matches are spread over the even rows 2 to 12, so match 3 uses row 6, while
    // a quiniela's match number is its row.
    auto fila = [this](int m) { return EsQuiniela ? m : 2 * m; };
    for (int m = 1; m <= partidos; ++m) {
        const int r = fila(m);
        for (QCheckBox* c : {CEncL[r], CEncF[r]}) {
            c->setEnabled(true);
            c->show();
            c->setChecked(false);
        }
    }
    for (int m = 1; m <= partidos; ++m) {
        const int r = fila(m);
        const bool ofrecido = TablaOtrasComp && (TablaOtrasComp[0] || TablaOtrasComp[m]);
        if (ofrecido) {
            // The model numbers teams, not matches: match m has its home team in slot 2m - 1 and
            // its visitor in slot 2m, so match 7 reads slots 13 and 14.
            const bool local = EsQuiniela ? Quiniela->OtraCompeticion(std::int16_t(2 * m - 1)) != 0
                                          : JornadaQuinigol->GetOtraCompeticion(short(2 * m - 1)) != 0;
            const bool visitante = EsQuiniela ? Quiniela->OtraCompeticion(std::int16_t(2 * m)) != 0
                                              : JornadaQuinigol->GetOtraCompeticion(short(2 * m)) != 0;
            CEncL[r]->setChecked(local);
            CEncF[r]->setChecked(visitante);
        } else {
            for (QCheckBox* c : {CEncL[r], CEncF[r]}) {
                c->setEnabled(false);
                c->setChecked(false);
            }
        }
    }
    const int filas = EsQuiniela ? 15 : 12;
    for (int r = 1; r <= filas; ++r) {
        LEncL[r]->show();
        LEncL[r]->setEnabled(true);
        LEncF[r]->show();
        LEncF[r]->setEnabled(true);
    }
    for (int m = 1; m <= partidos; ++m) {
        const int r = fila(m);
        std::string local, visitante;
        if (EsQuiniela) {
            const PartidoQuiniela p = Quiniela->LeerPartido(std::int16_t(m));
            local = p.NombreLocal();
            visitante = p.NombreVisitante();
        } else {
            const PartidoQuiniGol p = JornadaQuinigol->GetEncuentro(short(m));
            local = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), 16);
            visitante = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), 16);
        }
        LEncL[r]->setText(Q(local));
        LEncL[r]->adjustSize();
        LEncF[r]->setText(Q(visitante));
        LEncF[r]->adjustSize();
        // Needs the boxes already enabled or disabled by the loop above. Testing the home box is
        // enough, because both boxes of a row are switched together.
        if (!CEncL[r]->isEnabled()) {
            LEncL[r]->setEnabled(false);
            LEncF[r]->setEnabled(false);
        }
    }
    // The loop that showed the labels took rows 1 to 12 without a gap, so the odd ones, which hold
    // no quinigol match, are hidden again here.
    if (!EsQuiniela) {
        for (int r = 1; r <= 15; ++r) {
            if (r % 2 == 1 || r > 12) {
                LEncL[r]->hide();
                LEncF[r]->hide();
            }
        }
    }
}

// Copies the ticks into the model with the same row and slot numbering as the fill, then saves it
// before closing with mrOk. For a quinigol, match 4 is read from row 8 and written to slots 7 and
// 8. Clicks are held back until the save has returned.
void TFComodin::BtAsignarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClicsPermitidos = false;
    const int partidos = EsQuiniela ? 15 : 6;
    // Every team slot is written from its box: a match not offered has its
    // boxes greyed and unticked, so its flags are stored cleared.
    for (int m = 1; m <= partidos; ++m) {
        const int r = EsQuiniela ? m : 2 * m;
        const std::uint8_t l = CEncL[r]->isChecked() ? 1 : 0;
        const std::uint8_t f = CEncF[r]->isChecked() ? 1 : 0;
        if (EsQuiniela) {
            Quiniela->PonerOtraCompeticion(std::int16_t(2 * m - 1), l);
            Quiniela->PonerOtraCompeticion(std::int16_t(2 * m), f);
        } else {
            JornadaQuinigol->SetOtraCompeticion(short(2 * m - 1), l);
            JornadaQuinigol->SetOtraCompeticion(short(2 * m), f);
        }
    }
    if (EsQuiniela)
        Quiniela->Guardar();
    else
        JornadaQuinigol->GuardarJornada();
    QApplication::restoreOverrideCursor();
    ClicsPermitidos = true;
    Cerrar(mrOk);
}

} // namespace brovena
