/*
 * Lays a dimmed veil over the calling window and, a moment after it is shown, runs the one job its
 * constructor chose, then closes itself. Each constructor calls Construir first, which builds the
 * sample cells and places the veil through Cubrir, then fills in the job's fields and picks the
 * visible cells with Muestras; the print jobs of an open editor also lay cells over its real
 * controls. Showing or activating the veil starts Timer1, whose handler calls EjecutarTrabajo and
 * queues the close. hecho_ keeps the job from running twice, and esquina_ ties the cells and the
 * painted guides to the job's corner inside the veil.
 */
#include "app/Transparencia.h"

#include "controls/Gancho.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "model/Clasequiniela.h"
#include "quinigol/Clasequinigol.h"
#include "scrutiny/DisenoImpresion.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace brovena {

// These hooks are shared by all overlays and start empty. EjecutarTrabajo tests AbrirImpresora
// before calling it, so a print job with no printer set does nothing and the veil simply closes.
std::function<void(TFTransparencia&)> TFTransparencia::AbrirImpresora;
std::function<void(TFTransparencia&)> TFTransparencia::AbrirGeneradorPronostico;
Reloj* TFTransparencia::RelojActualizar = nullptr;

namespace {
const QColor kMarino(0, 0, 128);

// The ticket window a print job holds, as it opens at the job's corner.
QSize VentanaBoleto(const VarianteImpresion& v)
{
    // Only the size is taken: Cubrir uses it to keep room for the ticket window at the job's
    // corner, so the rectangle's own position plays no part.
    const RectDiseno r = VentanaEnteraImpresion(v);
    return {r.ancho, r.alto};
}

// Builds one cell at its place in the job's layout, counted from the layout's corner and not yet
// from the veil's. The parent owns the cell, so nobody deletes it by hand.
template <class T> T* Muestra(QWidget* padre, const char* nombre, int x, int y, int w, int h)
{
    auto* c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(x, y, w, h);
    return c;
}
} // namespace

// Must come first in a constructor: Muestras, the cell shifts and the snapping all use the cells
// made here. left and top are the wanted screen position of the layout. contenido may be left out
// when the job holds no ticket window.
void TFTransparencia::Construir(int ancho, int alto, int left, int top, QSize contenido)
{
    setObjectName(QStringLiteral("FTransparencia"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setCursor(Qt::WaitCursor);

    const int q = TRsultadoQuiniela::kAncho, qa = TRsultadoQuiniela::kAlto, c = TCasillaNumerica::kLado;
    RsultadoQuiniela1 = Muestra<TRsultadoQuiniela>(this, "RsultadoQuiniela1", 292, 134, q, qa);
    RsultadoQuiniela4 = Muestra<TRsultadoQuiniela>(this, "RsultadoQuiniela4", 292, 149, q, qa);
    RsultElegir8 = Muestra<TRsultadoQuiniela>(this, "RsultElegir8", 684, 133, q, qa);
    for (TRsultadoQuiniela* r : {RsultadoQuiniela1, RsultadoQuiniela4, RsultElegir8})
        r->EsCursorPincel = true;
    CasillaND = Muestra<TCasillaNumerica>(this, "CasillaND", 375, 135, c, c);
    CasillaNT = Muestra<TCasillaNumerica>(this, "CasillaNT", 391, 135, c, c);
    CasillaSelec2 = Muestra<TCasillaNumerica>(this, "CasillaSelec2", 452, 230, c, c);
    CasillaCondVar = Muestra<TCasillaNumerica>(this, "CasillaCondVar", 480, 231, c, c);
    CasillaCondVar2 = Muestra<TCasillaNumerica>(this, "CasillaCondVar2", 496, 231, c, c);
    // Two rows of four goal cells, 16 pixels apart. For i = 6 the cell is CQG22, at x = 295 + 16 *
    // 2 = 327 and y = 140, and it is given the number 2; the fourth cell of each row is given 21.
    const char* nombres[8] = {"CQG10", "CQG11", "CQG12", "CQG1M", "CQG20", "CQG21", "CQG22", "CQG2M"};
    const short numeros[4] = {0, 1, 2, 21};
    for (int i = 0; i < 8; ++i) {
        CQG[std::size_t(i)] = Muestra<TCasillaNumerica>(this, nombres[i], 295 + 16 * (i % 4), i < 4 ? 122 : 140, c, c);
        CQG[std::size_t(i)]->AnadirNumeroCasilla(numeros[i % 4]);
    }
    DQG01 = Muestra<TCasillaNumerica>(this, "DQG01", 583, 122, c, c);
    CasillaElegido8 = Muestra<TCasillaNumerica>(this, "CasillaElegido8", 760, 135, c, c);
    CasillaElegido8->AnadirNumeroCasilla(1);
    CasillaSelec = Muestra<TCasillaNumerica>(this, "CasillaSelec", 428, 135, c, c);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot, so one start gives one timeout. It is not started here but in showEvent or on
    // activation, so the job cannot begin before the veil is on screen.
    Timer1->setSingleShot(true);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Has to follow the creation of the cells, because Cubrir shifts the children that exist at
    // that moment. It adds an offset to their positions, so a second call would shift them twice.
    Cubrir(QRect(left, top, ancho, alto), contenido);
}

// Places the veil in one of two ways. With a visible owner it takes the size of the owner's face,
// and the job's layout becomes a region inside it starting at esquina_; otherwise the veil is just
// the layout, and esquina_ is zero.
void TFTransparencia::Cubrir(QRect diseno, QSize contenido)
{
    QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr;
    if (!dueno || !dueno->isVisible()) {
        // Nothing beneath to cover: the job's layout as it is given.
        setFixedSize(diseno.size());
        esquina_ = QPoint();
        PosX = std::int16_t(diseno.x());
        PosY = std::int16_t(diseno.y());
        FijarPosicion(this, diseno.topLeft());
        return;
    }
    // The veil covers its owner's face exactly (the face the window system
    // gives it, inside the window manager's frame): none of the owner shows
    // bright beside it and none of it lies over the frame or the desktop.
    // The job's layout is given from where its owner was asked to stand:
    // it goes where the owner stands, so that a ticket window's boxes keep
    // their places over the owner's captions.
    diseno.translate(DesvioDePosicion(dueno));
    // The job's layout keeps its place where it fits the face, and is moved
    // in as far as it must for itself and the window it holds to stand
    // whole inside the veil.
    const QRect cara(dueno->mapToGlobal(QPoint(0, 0)), dueno->size());
    // The larger of layout and held window in each direction. When no window is given, contenido
    // is the default QSize of -1 by -1, so the layout's own size stands.
    const QSize extension = diseno.size().expandedTo(contenido);
    // Clamps one coordinate. With a face starting at 100 and 1000 wide, and an extent of 804, a
    // wish of 400 becomes min(400, 296) = 296. If the extent is larger than the face, the upper
    // limit falls below desde and the outer max wins, so the job starts at the face's left or top
    // edge and runs over at the other end.
    const auto dentro = [](int p, int desde, int largo, int propio) {
        return std::max(desde, std::min(p, desde + largo - propio));
    };
    const QPoint esquina(dentro(diseno.x(), cara.x(), cara.width(), extension.width()),
                         dentro(diseno.y(), cara.y(), cara.height(), extension.height()));
    setFixedSize(cara.size());
    // The same corner is kept twice: relative to the veil for cells and painting, and in screen
    // coordinates in PosX and PosY for the job's windows. With the face at (100, 80) and the
    // corner at (122, 122), esquina_ is (22, 42).
    esquina_ = esquina - cara.topLeft();
    PosX = std::int16_t(esquina.x());
    PosY = std::int16_t(esquina.y());
    // The sample cells stand where the job's layout puts them.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->move(w->pos() + esquina_);
    FijarPosicion(this, cara.topLeft());
}

// Hides all the cells and then shows the ones named. The explicit hide matters: a child left alone
// would appear together with the veil. Cells shown later by a constructor must be shown after this
// call, or they would be hidden again.
void TFTransparencia::Muestras(std::initializer_list<QWidget*> visibles)
{
    QWidget* todas[] = {RsultadoQuiniela1, RsultadoQuiniela4, RsultElegir8, CasillaND, CasillaNT, CasillaSelec2,
                        CasillaCondVar, CasillaCondVar2, DQG01, CasillaElegido8, CasillaSelec};
    for (QWidget* w : todas)
        w->hide();
    for (QWidget* w : CQG)
        w->hide();
    for (QWidget* w : visibles)
        w->show();
}

void TFTransparencia::SobreSuCelda(QWidget* muestra, const std::string& celda)
{
    // The veil covers its owner's face exactly: a place on that face is the
    // same place on the veil.
    QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr;
    // Equal sizes are the sign that Cubrir took the path with an owner. Without that match the
    // owner's coordinates would not fit the veil, and the cell keeps its layout place.
    if (!dueno || !dueno->isVisible() || size() != dueno->size())
        return;
    const QWidget* c = dueno->findChild<QWidget*>(QString::fromStdString(celda));
    // The search by name also reaches into child windows of the owner, so the control must belong
    // to the owner's own window, which mapTo needs too. A control on a hidden page, or a missing
    // one, leaves the cell where it was.
    if (c && c->window() == dueno && c->isVisibleTo(dueno))
        muestra->setGeometry(QRect(c->mapTo(dueno, QPoint(0, 0)), c->size()));
}

void TFTransparencia::MuestrasDeSignos()
{
    SobreSuCelda(RsultadoQuiniela1, "ResultQ11");
    SobreSuCelda(RsultadoQuiniela4, "ResultQ12");
}

void TFTransparencia::MuestrasDeGoles()
{
    const char goles[] = "0123";
    // The name is built from the row, a fixed 1 for the column, and the goal digit. i = 6 gives
    // row 2 and digit 2, so the control sought is R0212; i = 3 gives R0113.
    for (std::size_t i = 0; i < CQG.size(); ++i)
        SobreSuCelda(CQG[i], std::string("R0") + (i < 4 ? '1' : '2') + '1' + goles[i % 4]);
}

TFTransparencia::~TFTransparencia() = default;

// --- Constructors -------------------------------------------------------------

TFTransparencia::TFTransparencia(QWidget* owner, const void* marcas, std::int8_t tipo, std::uint8_t elige8,
                                 std::uint8_t modo, std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    // Mode 2 has its own layout size and offset from the owner; every other mode shares the second
    // set. The same flag decides the cell shifts further down.
    const bool m2 = modo == 2;
    Construir(m2 ? 794 : 804, m2 ? 470 : 494, left + (m2 ? 22 : 21), top + (m2 ? 42 : 14),
              VentanaBoleto({1, modo, tipo, elige8 != 0, 0}));
    Trabajo = TipoTrabajo::ImprimirQuiniela;
    ModoEditor = modo;
    // Only the pointer is kept, so the caller's table must outlive the job.
    MarcasApuesta = marcas;
    TipoApuesta = std::uint8_t(tipo);
    Elige8 = elige8;
    EsQuiniela = true;
    Muestras({RsultadoQuiniela1, RsultadoQuiniela4});
    // Collects the count cells that this bet type shows, so that the shift below moves exactly
    // those: none for type 1, two for types 2 and 3, five for type 4.
    std::vector<QWidget*> cuentas;
    if (tipo >= 2 && tipo <= 4) {
        CasillaND->show();
        CasillaNT->show();
        cuentas = {CasillaND, CasillaNT};
    }
    if (tipo == 4) {
        for (QWidget* w : {static_cast<QWidget*>(CasillaSelec2), static_cast<QWidget*>(CasillaCondVar),
                           static_cast<QWidget*>(CasillaCondVar2)}) {
            w->show();
            cuentas.push_back(w);
        }
    }
    if (elige8) {
        CasillaElegido8->show();
        RsultElegir8->show();
    }
    // Construir places cells for mode 2, and the other modes correct them by relative moves, which
    // keep the offset Cubrir added. CasillaND, at (375, 135) in the layout, goes to (376, 141).
    if (!m2) {
        for (QWidget* w : {static_cast<QWidget*>(RsultadoQuiniela1), static_cast<QWidget*>(RsultadoQuiniela4)})
            w->move(w->x(), w->y() + 6);
        for (QWidget* w : cuentas)
            w->move(w->x() + 1, w->y() + 6);
        if (elige8)
            for (QWidget* w : {static_cast<QWidget*>(CasillaElegido8), static_cast<QWidget*>(RsultElegir8)})
                w->move(w->x(), w->y() + 5);
    }
    // Comes after the shifts because it sets an absolute geometry: where the editor's cell is
    // found, its place replaces the computed one, and where it is not, the shifted place remains.
    MuestrasDeSignos();
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, const MTApuestas* apuestas, std::uint32_t valor1,
                                 std::uint32_t valor2, std::uint8_t codigo1, std::uint8_t codigo2, std::uint8_t modo,
                                 std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    const bool m2 = modo == 2;
    Construir(m2 ? 800 : 803, m2 ? 460 : 470, left + (m2 ? 22 : 21), top + (m2 ? 44 : 20),
              VentanaBoleto({2, modo, 5, false, 0}));
    Trabajo = TipoTrabajo::ImprimirDesarrollo;
    // The list is not copied here: the caller has to keep it alive until the job has ended.
    ApuestasDesarrolladas = apuestas;
    ValorImpresion1 = valor1;
    ValorImpresion2 = valor2;
    CodigoImpresion1 = codigo1;
    CodigoImpresion2 = codigo2;
    ModoEditor = modo;
    TipoApuesta = 5;
    EsQuiniela = true;
    Muestras({RsultadoQuiniela1, RsultadoQuiniela4});
    // Mode 2 raises both cells by 2 pixels, and the other modes move them 1 to the right.
    // MuestrasDeSignos then overrides this wherever the editor's cells are found.
    for (QWidget* w : {static_cast<QWidget*>(RsultadoQuiniela1), static_cast<QWidget*>(RsultadoQuiniela4)})
        w->move(w->x() + (m2 ? 0 : 1), w->y() - (m2 ? 2 : 0));
    MuestrasDeSignos();
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, std::unique_ptr<std::uint32_t[]> aciertos, std::uint8_t temporada,
                                 std::uint8_t jornada, bool quiniela, std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    Construir(quiniela ? 800 : 896, quiniela ? 468 : 446, left + (quiniela ? 22 : 8), top + (quiniela ? 38 : 58));
    Trabajo = TipoTrabajo::Ganancias;
    // Ownership moves into the overlay, so the caller's pointer is null afterwards and the table
    // is freed with the overlay.
    TablaAciertos = std::move(aciertos);
    Temporada = temporada;
    Jornada = jornada;
    EsQuiniela = quiniela;
    // Also tells paintEvent to leave out the guide lines, which belong to the print jobs.
    Premios = true;
    ConAciertos = true;
    Muestras({CasillaSelec});
}

TFTransparencia::TFTransparencia(QWidget* owner, const void* apuesta, std::uint8_t clase, std::int16_t left,
                                 std::int16_t top)
    : QDialog(owner)
{
    Construir(896, 447, left + 6, top + 56, VentanaBoleto({3, 0, 0, false, clase}));
    Trabajo = TipoTrabajo::ImprimirQuiniGol;
    ApuestaQuinigol = apuesta;
    ClaseImpresion = std::int8_t(clase);
    Muestras({});
    // All eight goal cells are shown for both kinds. Kind 2 starts them 52 pixels further left, so
    // the first column goes from x = 295 to 243 in the layout, before MuestrasDeGoles lays them
    // over the editor's cells.
    for (QWidget* w : CQG) {
        w->show();
        if (clase == 2)
            w->move(w->x() - 52, w->y());
    }
    if (clase == 2) {
        DQG01->show();
        // It stands for the first doubles cell, and reads as it does.
        DQG01->AnadirNumeroCasilla(1);
        SobreSuCelda(DQG01, "D1");
    }
    MuestrasDeGoles();
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, const MTApuestasQG* lista, std::uint32_t valor1,
                                 std::uint32_t valor2, std::int16_t left, std::int16_t top, std::uint8_t)
    : QDialog(owner)
{
    Construir(896, 444, left + 6, top + 58, VentanaBoleto({4, 0, 3, false, 0}));
    Trabajo = TipoTrabajo::ImprimirListaQG;
    ApuestasQuinigol = lista;
    ValorImpresion1 = valor1;
    ValorImpresion2 = valor2;
    // Set here and not passed in: paintEvent uses 3 to pick the guides of the list, apart from
    // kinds 1 and 2 of a single ticket.
    ClaseImpresion = 3;
    // No selection cell: the list has none to stand for (it stood as a red
    // "0" across the goal cells of the page's second and third columns).
    Muestras({});
    for (QWidget* w : CQG) {
        w->show();
        w->move(w->x(), w->y() - 22);
    }
    MuestrasDeGoles();
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, std::uint8_t temporada, std::uint8_t jornada, std::int16_t left,
                                 std::int16_t top, bool quiniela)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 65);
    Trabajo = TipoTrabajo::ImportePremios;
    Temporada = temporada;
    Jornada = jornada;
    EsQuiniela = quiniela;
    Premios = true;
    // With Premios this separates the two prize jobs, which share TrabajoGanancias: here there is
    // no hit table, and TablaAciertos stays null.
    ConAciertos = false;
    Muestras({CasillaElegido8, RsultElegir8});
}

TFTransparencia::TFTransparencia(QWidget* owner, bool alta, const std::string& usuario, std::int16_t left,
                                 std::int16_t top)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 62);
    // One constructor serves both jobs. Trabajo decides which one runs, and it also matters to
    // exec, which may skip a start-up but never a sign-up.
    Trabajo = alta ? TipoTrabajo::Alta : TipoTrabajo::Arranque;
    TrabajoDiferido = true;
    AltaUsuario = alta;
    TextoTrabajo = usuario;
    Muestras({CasillaElegido8, RsultElegir8});
}

TFTransparencia::TFTransparencia(QWidget* owner, std::uint8_t pesos_desactivados, TQuiniela* quiniela,
                                 FilaPronostico* propio, PronosticoGoles* pleno, TablaResultadosPartidos* resultados,
                                 TablaConfianza* confianza, bool es_quiniela, const std::string& clave_ip,
                                 std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 60);
    Trabajo = TipoTrabajo::PronosticoQuiniela;
    TrabajoDiferido = true;
    TextoTrabajo = "PRAUTO";
    Quiniela = quiniela;
    // A null matchday object is accepted here and gives matchday 0.
    Jornada = quiniela ? std::uint8_t(quiniela->Jornada()) : 0;
    EsQuiniela = es_quiniela;
    // The forecast tables are the caller's, held by plain pointers, so they must stay alive until
    // the modal run has ended.
    PronosticoPropio = propio;
    PronosticoPleno = pleno;
    TablaResultados = resultados;
    ConfianzaPronostico = confianza;
    PesosDesactivados = pesos_desactivados;
    ClaveIP = clave_ip;
    Muestras({CasillaElegido8, RsultElegir8});
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, TQuiniGol* quinigol, TablaResultadosPartidos* resultados,
                                 std::array<PronosticoGoles, 7>* pronostico, TablaConfianza* confianza,
                                 bool es_quiniela, std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 60);
    Trabajo = TipoTrabajo::PronosticoQuiniGol;
    TrabajoDiferido = true;
    TextoTrabajo = "PRAUTO";
    QuiniGol = quinigol;
    Jornada = quinigol ? std::uint8_t(quinigol->GetJornada()) : 0;
    EsQuiniela = es_quiniela;
    TablaResultados = resultados;
    PronosticoQuiniGol = pronostico;
    ConfianzaPronostico = confianza;
    // As the Quiniela's: no selection cell stands over the main window,
    // which has none.
    Muestras({CasillaElegido8, RsultElegir8});
    ProcesarMensajes();
}

// --- Life cycle -------------------------------------------------------------------

void TFTransparencia::showEvent(QShowEvent* e)
{
    // What lies under the overlay in the caller, taken before the overlay
    // covers it.
    fondo_ = QPixmap();
    if (QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr; dueno && dueno->isVisible()) {
        // The veil's rectangle in the owner's coordinates. Only the part shared with the owner is
        // grabbed, and it is drawn at its offset from the veil's corner; the rest keeps the button
        // colour filled in first.
        const QRect aqui(dueno->mapFromGlobal(mapToGlobal(QPoint(0, 0))), size());
        if (aqui.intersects(dueno->rect())) {
            fondo_ = QPixmap(size());
            fondo_.fill(palette().color(QPalette::Button));
            QPainter p(&fondo_);
            const QRect comun = aqui.intersected(dueno->rect());
            p.drawPixmap(comun.topLeft() - aqui.topLeft(), dueno->grab(comun));
        }
    }
    QDialog::showEvent(e);
    // Semi-transparent: 205 of 255 (opaque where the window system cannot).
    setWindowOpacity(205.0 / 255.0);
    QuitarGanchoAplicacion();
    // A timer already running is left alone, so showing and activating in quick succession do not
    // push the job back by another 300 ms.
    if (!hecho_ && !Timer1->isActive())
        Timer1->start();
}

bool TFTransparencia::event(QEvent* e)
{
    // The veil also becomes active again when a window opened by its job closes. By then hecho_ is
    // set, so no second run is started.
    if (e->type() == QEvent::WindowActivate) {
        QuitarGanchoAplicacion();
        if (!hecho_ && !Timer1->isActive())
            Timer1->start();
    }
    return QDialog::event(e);
}

int TFTransparencia::exec()
{
    if (Trabajo == TipoTrabajo::Arranque && !HayActualizacion() && !HayMensajePendiente()) {
        // Nothing to update and nothing to say: the start-up job would only
        // pale the main window for a moment.
        hecho_ = true;
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void TFTransparencia::Timer1Timer()
{
    Timer1->stop();
    if (hecho_)
        return;
    QuitarGanchoAplicacion();
    EjecutarTrabajo();
    QuitarGanchoAplicacion();
    // Queued, so the dialog closes from the event loop after this handler has returned. done is
    // called directly because reject is overridden to do nothing. If the overlay is destroyed
    // first, Qt drops the call.
    QMetaObject::invokeMethod(this, [this] { done(0); }, Qt::QueuedConnection);
}

void TFTransparencia::EjecutarTrabajo()
{
    if (hecho_)
        return;
    // Set before the job and not after it: the job's modal windows run their own event loops, in
    // which this overlay can still receive events that would otherwise start the timer again.
    hecho_ = true; // one job, once
    switch (Trabajo) {
    // The four print jobs share one opener, which receives the whole overlay and can tell them
    // apart by Trabajo and the fields its constructor filled.
    case TipoTrabajo::ImprimirQuiniela:
    case TipoTrabajo::ImprimirDesarrollo:
    case TipoTrabajo::ImprimirQuiniGol:
    case TipoTrabajo::ImprimirListaQG:
        if (AbrirImpresora)
            AbrirImpresora(*this);
        break;
    case TipoTrabajo::Ganancias:
    case TipoTrabajo::ImportePremios:
        TrabajoGanancias();
        break;
    case TipoTrabajo::Alta:
        TrabajoAlta();
        break;
    case TipoTrabajo::Arranque:
        TrabajoArranque();
        break;
    case TipoTrabajo::PronosticoQuiniela:
    case TipoTrabajo::PronosticoQuiniGol:
        TrabajoPronostico();
        break;
    }
}

void TFTransparencia::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    // With alpha 205 the veil colour makes up about 80 percent of each pixel and the grabbed
    // picture the remaining 50 of 255. This painter ends with the block, which it must, since a
    // widget can have only one active painter at a time.
    if (!fondo_.isNull()) {
        // The caller dimmed as a blend of 205 of 255 would show it.
        QPainter p(this);
        p.drawPixmap(0, 0, fondo_);
        QColor velo = palette().color(QPalette::Button);
        velo.setAlpha(205);
        p.fillRect(rect(), velo);
    }
    if (TrabajoDiferido || Premios)
        return;
    QPainter p(this);
    // From here on coordinates count from the job's corner, so the fixed numbers below hold
    // wherever Cubrir put the layout.
    p.translate(esquina_);
    p.setPen(QPen(kMarino, 2, Qt::SolidLine));
    // A bent line with a head down at its lower end and a head right at its right end.
    auto forma = [&](QPoint esquina, int abajo, int derecha) {
        p.drawLine(esquina.x(), esquina.y() - 1, esquina.x(), abajo);
        p.drawLine(esquina.x(), abajo, esquina.x() - 5, abajo - 9);
        p.drawLine(esquina.x() - 1, abajo, esquina.x() + 4, abajo - 9);
        p.drawLine(esquina.x(), esquina.y(), derecha, esquina.y());
        p.drawLine(derecha, esquina.y(), derecha - 9, esquina.y() - 5);
        p.drawLine(derecha, esquina.y() - 1, derecha - 9, esquina.y() + 5);
    };
    // Draws a square bracket just left of a cell: for a cell whose left edge is 375, the spine is
    // at 371 and the ticks reach 374. Hidden cells are skipped, so the bet type decides which
    // brackets appear.
    auto corchete = [&](QWidget* w) {
        if (w->isHidden())
            return;
        // Cell geometry already includes esquina_, and so does the painter; taking it off here
        // keeps it from being counted twice.
        const QRect r = w->geometry().translated(-esquina_);
        p.drawLine(r.left() - 4, r.top(), r.left() - 4, r.bottom());
        p.drawLine(r.left() - 4, r.top(), r.left() - 1, r.top());
        p.drawLine(r.left() - 4, r.bottom(), r.left() - 1, r.bottom());
    };
    if (EsQuiniela) {
        forma(QPoint(8, 132), 226, 112);
        for (QWidget* w : {static_cast<QWidget*>(RsultadoQuiniela1), static_cast<QWidget*>(CasillaND),
                           static_cast<QWidget*>(CasillaSelec2), static_cast<QWidget*>(CasillaElegido8)})
            corchete(w);
    } else if (ClaseImpresion == 2) {
        // The gap before the doubles: a bracket from the last goal cell to
        // the doubles cell, in the room between their captions and the
        // cells, and its stem up to its box, clear of "FILTRAR SIGNOS".
        // The origin's guide ends above the first match's D and T buttons.
        forma(QPoint(11, 83), 140, 111);
        // Two short end ticks at x = 297 and 587, the bar joining them at y = 141, and the stem
        // rising from the bar at x = 514 up to y = 108.
        p.drawLine(297, 140, 297, 146);
        p.drawLine(587, 140, 587, 146);
        p.drawLine(297, 141, 587, 141);
        p.drawLine(514, 141, 514, 108);
    } else if (ClaseImpresion == 3) {
        forma(QPoint(63, 60), 155, 165);
        corchete(CQG[0]);
    } else {
        forma(QPoint(63, 82), 140, 165);
        corchete(CQG[0]);
    }
}

} // namespace brovena
