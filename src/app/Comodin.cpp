#include "app/Comodin.h"

#include "platform/Ajustes.h"
#include "controls/CajaMensaje.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "platform/Servicio.h"
#include "model/Clasequiniela.h"
#include "model/PremiosJornada.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"
#include "quinigol/Clasequinigol.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace brovena {
namespace {

const QColor kMarino(0, 0, 128);
const QColor kAzulEnlace(0, 0, 255);

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, bool negrita = false,
                 int puntos = 0)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    QFont f = l->font();
    f.setBold(negrita);
    if (puntos)
        f.setPointSize(puntos);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto)
{
    auto* b = new QPushButton(QString::fromLatin1(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->resize(75, 25);
    b->setAutoDefault(false);
    b->hide();
    return b;
}

QFrame* Regla(QWidget* padre, int x, int y, int w, int h)
{
    auto* r = new QFrame(padre);
    r->setGeometry(x, y, w, h);
    r->setAutoFillBackground(true);
    QPalette p = r->palette();
    p.setColor(QPalette::Window, kMarino);
    r->setPalette(p);
    return r;
}

void Colorear(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// The 440 x 296 dialog of the other competitions and of the sign-up, pinned
// at the overlay's Left + 3, Top + 146, raised as far as it needs to end
// inside the overlay it stands over (146 + 296 is 2 px more than the overlay
// is high).
void Situar(TFComodin& d, int left, int top)
{
    d.setFixedSize(440, 296);
    const QWidget* padre = d.parentWidget();
    const int alto = padre ? padre->window()->height() : 0;
    const int propio = std::max(d.height(), d.frameGeometry().height());
    d.PosX = left + 3;
    d.PosY = propio > alto ? top + 146 : top + std::min(146, alto - propio);
    FijarPosicion(&d, QPoint(d.PosX, d.PosY));
}

} // namespace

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
        QPalette p = SFondo->palette();
        p.setColor(QPalette::WindowText, kMarino);
        SFondo->setPalette(p);
    }
    STitle = new QFrame(this);
    STitle->setObjectName(QStringLiteral("STitle"));
    STitle->setGeometry(0, 0, 484, 26);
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
        Linea[i]->installEventFilter(this);
        Linea[i]->hide();
    }
    CAnular = new QCheckBox(this);
    CAnular->setObjectName(QStringLiteral("CAnular"));
    CAnular->resize(18, 17);
    CAnular->hide();
    BtCancelar = Boton(this, "BtCancelar", "Cancelar");
    BtAsignar = Boton(this, "BtAsignar", "Asignar");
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

void TFComodin::Cerrar(int resultado)
{
    QuitarGanchoAplicacion();
    done(resultado);
}

void TFComodin::PonerClicsFiltrados()
{
    PonerGanchoAplicacion(FiltroClics([this] { return ClicsPermitidos; }, false));
}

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
    if (CargarImagen(Img, RutaIcono(icono), true)) {
        Img->move(10, 35);
        Img->show();
    }
    CAnular->move(95, 105);
    CAnular->show();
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

void TFComodin::LlenarOtrasCompeticiones(const std::uint8_t* tabla, int left, int top)
{
    Construir();
    TablaOtrasComp = tabla;
    PonerClicsFiltrados();
    ClicsPermitidos = true;
    Situar(*this, left, top);
    SFondo->setGeometry(0, 0, 440, 270);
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
        if (!CEncL[r]->isEnabled()) {
            LEncL[r]->setEnabled(false);
            LEncF[r]->setEnabled(false);
        }
    }
    if (!EsQuiniela) {
        for (int r = 1; r <= 15; ++r) {
            if (r % 2 == 1 || r > 12) {
                LEncL[r]->hide();
                LEncF[r]->hide();
            }
        }
    }
}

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

// ---------------------------------------------------------------------------
// Winnings and prize amounts

TFComodin::TFComodin(QWidget* owner, const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
                     bool quiniela, int left, int top, bool con_aciertos)
    : QDialog(owner)
{
    Construir();
    PonerClicsFiltrados();
    ClicsPermitidos = false;
    TablaAciertos = aciertos;
    TempTexto = DosDigitos(temporada);
    JornTexto = DosDigitos(jornada);
    EsQuiniela = quiniela;
    if (quiniela) {
        PosX = con_aciertos ? left + 166 : left + 40;
        PosY = con_aciertos ? top + 72 : top + 178;
    } else {
        PosX = con_aciertos ? left + 207 : left + 40;
        PosY = con_aciertos ? top + 100 : top + 180;
    }
    FijarPosicion(this, QPoint(PosX, PosY));
    LayoutGanancias(con_aciertos);
    PGanancias->show();
    NombrePremios = NombrePremiosJornada(quiniela, temporada, jornada);
    ArchivoPremios = Carpeta + "Dat/T" + TempTexto + "/" + NombrePremios;
    CalcularGanancias();
    ClicsPermitidos = true;
}

void TFComodin::LayoutGanancias(bool con_aciertos)
{
    QWidget* p = PGanancias;
    for (int x : {120, 240, 360})
        Regla(p, x, 0, 2, EsQuiniela ? 204 : 175);
    for (int y : {29, 58, 87, 116, 145, 174})
        Regla(p, 0, y, 483, 2);
    QFrame* baja = nullptr;
    if (EsQuiniela) {
        Regla(p, 0, 204, 483, 2);
        baja = Regla(p, 0, 238, 483, 2);
    }
    Etiqueta(p, QStringLiteral("LCategorias"), QStringLiteral("CATEGORIAS"), 12, 9, true);
    Etiqueta(p, QStringLiteral("LAcertantes"), QStringLiteral("ACERTANTES"), 130, 9, true);
    Etiqueta(p, QStringLiteral("LPremios"), QStringLiteral("PREMIOS"), 268, 9, true);
    Etiqueta(p, QStringLiteral("LGanancias"), QStringLiteral("GANANCIAS"), 378, 9, true);
    const int ys[6] = {36, 65, 94, 123, 152, 182};
    const char* quiniela[6] = {"Pleno al 15", "Primera", "Segunda ", "Tercera ", "Cuarta ", "Quinta"};
    const char* hits[6] = {"", "(14)", "(13)", "(12)", "(11)", "(10)"};
    const char* quinigol[5] = {"6 ACIERTOS", "5 ACIERTOS", "4 ACIERTOS", "3 ACIERTOS", "2 ACIERTOS"};
    const int filas = EsQuiniela ? 6 : 5;
    for (int k = 0; k < 6; ++k) {
        const int y = ys[k];
        QLabel* cat = Etiqueta(p, Q("LCat" + std::to_string(k)),
                               QString::fromLatin1(EsQuiniela ? quiniela[k] : (k < 5 ? quinigol[k] : "")),
                               EsQuiniela ? (k == 0 ? 23 : 18) : (k == 0 ? 18 : 18), y, true);
        if (EsQuiniela && k > 0)
            Etiqueta(p, Q("LHits" + std::to_string(k)), QString::fromLatin1(hits[k]), 85, y, true);
        Ac[std::size_t(k)] = Etiqueta(p, Q("Ac" + std::to_string(k)), QStringLiteral("0"), 200, y, true);
        Pr[std::size_t(k)] = Etiqueta(p, Q("Pr" + std::to_string(k)), QStringLiteral("0"), 320, y, true);
        QLabel* e1 = Etiqueta(p, Q("LEuroP" + std::to_string(k)), QString::fromUtf8("\u20ac"), 344, y, true);
        Ga[std::size_t(k)] = Etiqueta(p, Q("Ga" + std::to_string(k)), QStringLiteral("0"), 440, y, true);
        QLabel* e2 = Etiqueta(p, Q("LEuroG" + std::to_string(k)), QString::fromUtf8("\u20ac"), 467, y, true);
        if (k >= filas)
            for (QLabel* l : {cat, Ac[std::size_t(k)], Pr[std::size_t(k)], e1, Ga[std::size_t(k)], e2})
                l->hide();
    }
    const int ytot = EsQuiniela ? 212 : 181;
    LTotal = Etiqueta(p, QStringLiteral("LTotal"), QStringLiteral("Has Ganado un total de  :"), 171, ytot, true);
    GTot = Etiqueta(p, QStringLiteral("GTot"), QStringLiteral("0"), 440, ytot + (EsQuiniela ? 2 : 1), true);
    QLabel* et = Etiqueta(p, QStringLiteral("LEuroT"), QString::fromUtf8("\u20ac"), 467, GTot->y(), true);
    LMDButton1->show();
    if (EsQuiniela) {
        if (con_aciertos) {
            setFixedSize(484, 282);
            SFondo->setGeometry(0, 0, 483, 322 - 75);
            LMDButton1->move(206, 246);
        } else {
            setFixedSize(362, 250);
            SFondo->setGeometry(0, 0, 362, 250);
            LTotal->hide();
            if (baja)
                baja->hide();
            LMDButton1->move(146, 213);
        }
    } else {
        if (con_aciertos) {
            setFixedSize(484, 247);
            SFondo->setGeometry(0, 0, 484, 247);
            LMDButton1->move(206, 212);
        } else {
            setFixedSize(362, 225);
            SFondo->setGeometry(0, 0, 362, 225);
            LTotal->hide();
            LMDButton1->move(146, 183);
        }
    }
    (void)et;
    SFondo->lower();
    PuntosMiles = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        AlinearCifra(Ac[k], 'A', int(k));
        AlinearCifra(Pr[k], 'P', int(k));
        AlinearCifra(Ga[k], 'G', int(k));
    }
    AlinearCifra(GTot, 'T', 0);
}

std::string TFComodin::FormatearMiles(const std::string& entrada)
{
    int puntos = PuntosMiles;
    std::string t = MilesDeCifra(entrada, &puntos);
    PuntosMiles = std::int8_t(puntos);
    return t;
}

int TFComodin::IzquierdaCifra(char columna, int indice, int puntos, const std::string& texto)
{
    const bool coma = texto.find(',') != std::string::npos;
    const int d = puntos < 0 ? 0 : puntos;
    const int p = d > 2 ? 2 : d;
    int e = 0;
    switch (columna) {
    case 'A': {
        const int t[3] = {221, 224, 228};
        e = t[p];
        break;
    }
    case 'P': {
        const int con[3] = {345, 348, 352}, sin[3] = {340, 344, 348};
        e = coma ? con[p] : sin[p];
        break;
    }
    case 'G': {
        const int con[3] = {467, 472, 476}, sin[3] = {463, indice == 0 ? 468 : 467, 472};
        e = coma ? con[p] : sin[p];
        break;
    }
    default: {
        const int con[3] = {466, 470, 474}, sin[3] = {462, 466, 470};
        e = coma ? con[p] : sin[p];
        break;
    }
    }
    e += 4 * (d - p); // a thousand million or more: one more dot, four more pixels
    const int largo = int(QString::fromStdString(texto).size());
    return e - (8 * largo - 1);
}

void TFComodin::AlinearCifra(QLabel* l, char columna, int indice)
{
    const std::string t = l->text().toStdString();
    l->adjustSize();
    l->move(IzquierdaCifra(columna, indice, PuntosMiles, t), l->y());
}

void TFComodin::MostrarCifra(QLabel* l, const std::string& texto, char columna, int indice)
{
    PuntosMiles = 0;
    l->setText(Q(FormatearMiles(texto)));
    AlinearCifra(l, columna, indice);
}

void TFComodin::CalcularGanancias()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A document that does not read completely shows what came before the
    // point where it stops; the figures after it stay "0".
    const LecturaPremios l = LeerDocumentoPremios(ArchivoPremios);
    const auto& cat = l.Premios.Categorias;
    for (int k = 0; k < l.ConAcertantes; ++k)
        MostrarCifra(Ac[std::size_t(k)], cat[std::size_t(k)].Acertantes, 'A', k);
    long double w[6] = {};
    for (int k = 0; k < l.ConPremio; ++k) {
        MostrarCifra(Pr[std::size_t(k)], cat[std::size_t(k)].Premio, 'P', k);
        if (k >= l.ConImporte)
            break;
        const std::uint32_t cuenta = TablaAciertos ? TablaAciertos[6 * k] : 0;
        w[k] = static_cast<long double>(cat[std::size_t(k)].Importe) * cuenta;
        MostrarCifra(Ga[std::size_t(k)], TextoGeneral(w[k]), 'G', k);
    }
    if (l.Legible()) {
        const long double total = ((((w[0] + w[1]) + w[2]) + w[3]) + w[4]) + w[5];
        MostrarCifra(GTot, TextoGeneral(total), 'T', 0);
    }
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Sign-up

TFComodin::TFComodin(QWidget* owner, const std::string& usuario, int left, int top) : QDialog(owner)
{
    Construir();
    Alta = usuario.empty();
    Situar(*this, left, top);
    SFondo->setGeometry(0, 0, 440, 270);
    STitle->setGeometry(0, 0, 440, STitle->height());
    LTitle->setText(Alta ? QStringLiteral("Alta Nuevo Usuario")
                         : Q("Modificar " + usuario + " como nombre de Usuario"));
    LTitle->adjustSize();
    STitle->show();
    LTitle->show();
    LTitle->raise();
    BtCancelar->move(75, 260);
    BtCancelar->show();
    BtAsignar->move(280, 260);
    BtAsignar->setText(QStringLiteral("Registrar"));
    BtAsignar->show();
    BtAsignar->setEnabled(false);
    connect(BtAsignar, &QPushButton::clicked, this, [this] { TorClick(); });
    NombreAnterior = usuario;

    auto rotulo = [this](const QString& texto, int x, int y) {
        QLabel* l = Etiqueta(this, QString(), texto, x, y, false, 12);
        Colorear(l, Qt::black);
        l->show();
    };
    rotulo(Alta ? QStringLiteral("Nombre :") : QStringLiteral("Nuevo Nombre :"), 22, 50);
    NUsuar = new QLineEdit(this);
    NUsuar->setObjectName(QStringLiteral("NUsuar"));
    NUsuar->setGeometry(Alta ? 105 : 160, 51, 190, 21);
    NUsuar->setMaxLength(20);
    NUsuar->installEventFilter(this);
    if (Alta) {
        rotulo(QStringLiteral("Email :"), 22, 90);
        NEmail = new QLineEdit(this);
        NEmail->setObjectName(QStringLiteral("NEmail"));
        NEmail->setGeometry(105, 89, 300, 21);
        NEmail->setMaxLength(35);
        NEmail->installEventFilter(this);
    }
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImgLogo"));
    logo->setGeometry(128, Alta ? 135 : 115, 169, 104);
    CargarImagen(logo, Carpeta + "Img/Logo.bmp", true);
}

void TFComodin::NUsuarKeyUp()
{
    const bool nombre = NUsuar && !NUsuar->text().isEmpty();
    const bool email = !Alta || (NEmail && !NEmail->text().isEmpty());
    BtAsignar->setEnabled(nombre && email);
}

void TFComodin::TorClick()
{
    if (!HayConexion()) {
        Aviso("Parece que el Pc no esta conectado a internet..");
        QApplication::restoreOverrideCursor();
        ClicsPermitidos = true;
        return;
    }
    const std::string nombre = NUsuar ? NUsuar->text().toStdString() : std::string();
    if (nombre.empty())
        return;
    NombreNuevo = nombre;
    const std::string email = Alta && NEmail ? NEmail->text().toStdString() : std::string();
    EmailEnvio = Alta ? NombreNuevo + "-" + email : std::string();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RespuestaRegistro r = PedirRegistro(NombreNuevo, EmailEnvio, NombreAnterior);
    QApplication::restoreOverrideCursor();
    if (r == RespuestaRegistro::Rechazado) {
        Aviso("Ese Nombre de Usuario ya esta asignado. Elija otro.", "AVISO");
        return;
    }
    if (r == RespuestaRegistro::SinRespuesta) {
        // The service did not answer: the name is not registered, so it is not
        // kept as if it were; the user can try again.
        Aviso("Se ha producido un error en la conexion..");
        return;
    }
    {
        Registro reg(true);
        if (reg.Abierto()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ClicsPermitidos = false;
            reg.EscribirCadena("NUsuario", NombreNuevo);
            reg.Sincronizar();
            QApplication::restoreOverrideCursor();
            ClicsPermitidos = true;
        }
    }
    Cerrar(mrOk);
}

} // namespace brovena
