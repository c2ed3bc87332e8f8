// The comparison window: its three modes, set-up, activation, closing, keys,
// the sign cell, the routing of the mouse and keys to the handlers, and the
// statistics run with its display.
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaLectura.h"
#include "comparison/VentanaPiezas.h"

#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "controls/Imagenes.h"
#include "controls/Lienzo.h"
#include "controls/RsultadoQuiniela.h"
#include "platform/Ajustes.h"
#include "platform/ProgramDir.h"
#include "platform/Red.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace brovena {

using namespace comparativa;
using liga::TForma;

// A static member, so all windows of the class share this one pointer; it is null until something
// sets it.
Reloj* TFComparativa::RelojCuotas = nullptr;

namespace {

// The designed client area; free mode is one pixel taller, the editor modes
// (a window Height of 600) shorter.
constexpr int kAncho = 940, kAltoLibre = 581, kAltoEditor = 568;

} // namespace

// The other three constructors delegate here, so Construir has run before their bodies touch
// RsultQui or the window's geometry. The window takes ownership of the motor. The two pointers
// stay the caller's: null means there is nothing to write back, and FormCloseQuery drops both, so
// what they point at has to last only until the window closes.
TFComparativa::TFComparativa(QWidget* owner, std::unique_ptr<TComparativa> motor, std::array<std::uint8_t, 3>* signos,
                             MarcadorPleno* marcador)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      motor_(std::move(motor)), signosLlamador_(signos), marcadorLlamador_(marcador)
{
    setModal(true);
    Construir();
}

// The free mode gets no arrays from the caller, hence the two null pointers. The sign cell starts
// read-only and disabled; Presentar enables it when a run yields a sign.
TFComparativa::TFComparativa(QWidget* owner, std::int16_t temporada, std::int16_t left, std::int16_t top)
    : TFComparativa(owner, std::make_unique<TComparativa>(temporada, left, top), nullptr, nullptr)
{
    RsultQui->RestaurarC();
    RsultQui->SoloLectura();
    RsultQui->Inhabilitar();
    Pluma(C<TForma>(QStringLiteral("Shape68")), kPlata);
    setWindowTitle(QStringLiteral("APUESTA"));
    setFixedSize(kAncho, kAltoLibre);
    FijarPosicion(this, QPoint(Motor().PosLeft, Motor().PosTop));
    FormCreate();
}

// The signs and the score are passed twice: to the motor, which works with them, and by address to
// the delegated constructor, which keeps where to write back. FormCreate comes last because it
// runs the statistics at once, and these use the cell and the size set here.
TFComparativa::TFComparativa(QWidget* owner, std::int16_t temporada, std::int8_t fila, const PartidoQuiniela& partido,
                             bool soloUnSigno, std::array<std::uint8_t, 3>& signos,
                             const std::array<float, 3>& porcentajes, const TablaResultadosPartidos& resultados,
                             MarcadorPleno& marcador, const Cuotas4x3& cuotas, std::int16_t left, std::int16_t top)
    : TFComparativa(owner,
                    std::make_unique<TComparativa>(temporada, fila, partido, soloUnSigno, signos, porcentajes,
                                                   resultados, marcador, cuotas, left, top),
                    &signos, &marcador)
{
    TComparativa& m = Motor();
    RsultQui->RestaurarC();
    if (!m.SoloLectura) {
        // Each sign is a separate flag, so a double or a triple sets two or three of them. With
        // Signos = {1, 0, 1} the cell gets the one and the two.
        if (m.Signos[0])
            RsultQui->AsignarUno();
        if (m.Signos[1])
            RsultQui->AsignarEquis();
        if (m.Signos[2])
            RsultQui->AsignarDos();
        if (soloUnSigno)
            RsultQui->SeleccionablesUno();
        else
            RsultQui->SeleccionablesTodos();
    } else {
        RsultQui->SoloLectura();
        // VerSMP takes the sign as a number from 1 to 3, one more than its index: Signos = {0, 1,
        // 0} calls VerSMP(2) only.
        for (int k = 0; k < 3; ++k)
            if (m.Signos[std::size_t(k)])
                RsultQui->VerSMP(char(k + 1));
    }
    // The cast cuts the decimals off rather than rounding: 45.9 goes to the cell as 45.
    if (m.HayPorcentajes)
        RsultQui->AsignarPPorcent(int(m.P1), int(m.PX), int(m.P2));
    else
        RsultQui->AsignarPPorcent(0, 0, 0);
    setFixedSize(kAncho, kAltoEditor);
    FijarPosicion(this, QPoint(m.PosLeft, m.PosTop));
    FormCreate();
}

TFComparativa::TFComparativa(QWidget* owner, std::int16_t temporada, std::int8_t fila, const PartidoQuiniGol& partido,
                             const TablaResultadosPartidos& resultados, const std::array<std::uint8_t, 2>& goles,
                             MarcadorPleno& marcador, std::int16_t left, std::int16_t top)
    : TFComparativa(owner, std::make_unique<TComparativa>(temporada, fila, partido, resultados, goles, marcador, left, top),
                    nullptr, &marcador)
{
    TComparativa& m = Motor();
    RsultQui->RestaurarC();
    RsultQui->SoloLectura();
    // The goals are compared as signed bytes, so a stored 255 counts as -1 and ranks below 0. The
    // comparison then gives the sign: 2-1 shows 1, 1-1 shows 2 and 0-3 shows 3.
    const auto l = std::int8_t(m.GolesQG[0]), f = std::int8_t(m.GolesQG[1]);
    RsultQui->VerSMP(l > f ? 1 : l == f ? 2 : 3);
    setFixedSize(kAncho, kAltoEditor);
    FijarPosicion(this, QPoint(m.PosLeft, m.PosTop));
    FormCreate();
}

TFComparativa::~TFComparativa()
{
    // The flag is raised before the waits so that work which watches it can end early. The
    // destructor then blocks until the pending requests are done, so none of them outlives the
    // window. Only a valid future may be waited on, hence the checks.
    detener_ = true;
    if (peticionCuotas_.valid())
        peticionCuotas_.wait();
    for (auto& p : peticiones_)
        if (p.valid())
            p.wait();
    // The screen cursor goes back to the default.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// --- Set-up ---------------------------------------------------------------------

void TFComparativa::FormCreate()
{
    TComparativa& m = Motor();
    {
        // The inner block lets the registry object go before the long work below starts.
        Registro reg(false);
        if (reg.Abierto())
            m.UrlNoticias = reg.LeerCadena(ajustes::UrlNews);
    }
    // The news buttons appear only when there is an address, because their handlers put the team's
    // name straight after it.
    if (!m.UrlNoticias.empty()) {
        BtNewL->show();
        BtNewF->show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcesarMensajes();
    OcultarCuotas();
    // The editor modes already know their match, so they compute during construction. The free
    // mode only shows its edits and the button, and computes when BtGenerar is pressed.
    if (!m.ModoLibre) {
        ModoEditor();
        MostrarTemporada();
        // It must come before the loop below, which reads the marks the run leaves in
        // graficaDibujada_ (0 for the home side, 1 for the away side). Presentar also marks a
        // chart it has greyed itself, so that one is not greyed again here.
        GenerarEstadistica();
        // A chart the run did not draw stands greyed.
        for (bool local : {true, false})
            if (!graficaDibujada_[local ? 0 : 1])
                (local ? GrafiClasificacionL : GrafiClasificacionF)->Anulada();
        m.ElegirMarcador();
        if (m.SoloLectura) {
            // The exact score is part of the bet: the results view opens with
            // its grid, whatever view the run left.
            if (VistaEnfrentamientos)
                LEnfResultClick();
        }
    } else {
        GrafiClasificacionL->Anulada();
        GrafiClasificacionF->Anulada();
        PArbitro->hide();
        LTemp->hide();
        ElLocal->show();
        ElForaneo->show();
        BtGenerar->show();
        EAr->show();
        Control(QStringLiteral("SF"))->show();
        Control(QStringLiteral("Shape51"))->show();
        MostrarEnfrentamientos();
    }
    // This matters in the free mode. In the editor modes the run has already emptied the cursor
    // stack through Ocupado(false), and Qt ignores a restore on an empty stack.
    QApplication::restoreOverrideCursor();
    creado_ = true;
}

void TFComparativa::ModoEditor()
{
    // The lower panels move up to fit the shorter window.
    struct Tope {
        const char* nombre;
        int top;
    };
    // Only the top changes; each control keeps its x. The controls are looked up by object name,
    // and a name that is not in controles_ gives null and is skipped, so a misspelt entry here
    // would go unnoticed.
    static const Tope kTopes[] = {{"PEstLigLoc", 372}, {"PEstLigFor", 377}, {"PEnfrent", 444}, {"SEnf", 452},
                                  {"Shape2", 452},     {"StringEnfrent", 472}, {"PEnfreNo", 472}, {"PEnfrenL", 477},
                                  {"PEnfrentF", 477},  {"PResultF", 468},  {"PResultL", 478},   {"PSelR", 487}};
    // The results view takes its place when it is built.
    for (const Tope& t : kTopes)
        if (QWidget* w = controles_.value(QLatin1String(t.nombre)))
            w->move(w->x(), t.top);
    // With its top at 452, a height of 116 ends the shape at 568, which is kAltoEditor. The three
    // numbers have to change together.
    if (QWidget* s = controles_.value(QStringLiteral("Shape2")))
        s->resize(s->width(), 116);
}

// --- Activation, position, closing and keys ----------------------------------------

void TFComparativa::FormActivate()
{
    // This runs on each activation of the window, not just the first, so all that is done here
    // must bear repeating.
    cursorPincel_ = CargarCursor(RutaPrograma(kCursorPincel));
    cursorPorcentaje_ = CargarCursor(RutaPrograma(kCursorPorcentaje));
    for (const char* n : {"PDArbtr", "PRchL", "PRchF", "PArbitro", "PNomLocal", "PNomForaneo", "Pinf", "PEstLigLoc",
                          "PEstLigFor", "BtNewL", "BtNewF", "PEnfrenL", "PEnfrentF", "StringEnfrent"})
        if (QWidget* w = Control(QLatin1String(n)))
            w->unsetCursor();
    move(Motor().PosLeft, Motor().PosTop);
    // GenerarEstadistica leaves the click filter installed when it ends. It is taken out here and
    // again on closing.
    QuitarGanchoAplicacion();
}

void TFComparativa::FormCloseQuery()
{
    // The write-back and the opening of the page happen once per window, even if a second close
    // event arrives.
    if (cerrado_)
        return;
    cerrado_ = true;
    TComparativa& m = Motor();
    // The signs of the cell go back to the Quiniela editor (rows 1-14).
    if (!m.SoloLectura && !m.ModoLibre) {
        // The cell holds the user's last choice, so the motor's copy is refreshed from it as plain
        // 0 or 1 before it goes to the caller.
        m.Signos = {std::uint8_t(RsultQui->SiUno() ? 1 : 0), std::uint8_t(RsultQui->SiEquis() ? 1 : 0),
                    std::uint8_t(RsultQui->SiDos() ? 1 : 0)};
        // The pointer is null when the window was opened without a signs array; then only the
        // motor's copy changes.
        if (signosLlamador_)
            *signosLlamador_ = m.Signos;
    }
    // From here on the window no longer touches the caller's data, which may go away before the
    // window does.
    signosLlamador_ = nullptr;
    marcadorLlamador_ = nullptr;
    if (VentanaClasif)
        VentanaClasif->close();
    if (m.ModoLibre) {
        Registro reg(false);
        if (reg.Abierto()) {
            const std::string url = reg.LeerCadena(ajustes::DEUrl);
            if (!url.empty())
                AbrirEnEscritorio(url);
        }
    }
    QuitarGanchoAplicacion();
}

void TFComparativa::closeEvent(QCloseEvent* e)
{
    // A close during a run (the odds wait) stops the wait; the window closes
    // when the run has ended.
    if (!Motor().Libre) {
        // The request is remembered: GenerarEstadistica reads cerrando_ at its end and calls
        // close() again, and by then this branch is no longer taken.
        cerrando_ = true;
        detener_ = true;
        e->ignore();
        return;
    }
    // The signs are handed back before done() ends the dialog, so a caller that resumes after
    // exec() finds them already updated.
    FormCloseQuery();
    e->accept();
    // The result 1 equals QDialog::Accepted, so closing by the title bar counts as accepted.
    QDialog::done(1);
}

void TFComparativa::keyPressEvent(QKeyEvent* e)
{
    // Esc never closes the window and Enter presses no button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Without this, QDialog would reject on Esc and click the default button on Enter.
        // Accepting the event also keeps it from going on to the parent.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFComparativa::event(QEvent* e)
{
    // FormActivate is hooked in here and the event still goes on to QDialog, so the normal
    // activation work is kept.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TFComparativa::BtNewLClick()
{
    // The name is turned into Windows-1252 before it is encoded, so an ñ travels as the single
    // byte F1 and not as the two bytes of UTF-8.
    AbrirEnEscritorio(Motor().UrlNoticias + CodificarUrl(HaciaCp1252(Motor().NombreLocal)));
}

void TFComparativa::BtNewFClick()
{
    AbrirEnEscritorio(Motor().UrlNoticias + CodificarUrl(HaciaCp1252(Motor().NombreForaneo)));
}

// --- The sign cell ------------------------------------------------------------------

void TFComparativa::PonerCursorCelda(int cursor)
{
    // The number is also state: 12 stands for the percentages and 14 for the brush, and
    // RsultQuiMouseUp reads it to know which view to switch to. Other values give the default
    // cursor.
    CursorCelda = cursor;
    RsultQui->setCursor(cursor == 12 ? cursorPorcentaje_ : cursor == 14 ? cursorPincel_ : QCursor());
}

void TFComparativa::RsultQuiMouseEnter()
{
    const TComparativa& m = Motor();
    // Hovering shows the percentages only in a read-only cell and when at least one of them is not
    // zero. In an editable cell the right button does this.
    if (!RsultQui->SoloVerResult || (m.P1 == 0 && m.PX == 0 && m.P2 == 0))
        return;
    PonerCursorCelda(12);
    RsultQui->MostrarPorcentajes();
    // Pending messages are processed so that the change is painted at once.
    ProcesarMensajes();
}

void TFComparativa::SFMouseMove()
{
    // Reached when the mouse moves over the shapes around the cell, this undoes the hover view.
    // The brush comes back only where the signs can be edited.
    if (!RsultQui->SoloVerResult)
        PonerCursorCelda(14);
    RsultQui->MostrarSignos();
}

void TFComparativa::RsultQuiMouseUp(Qt::MouseButton boton, int x)
{
    if (RsultQui->SoloVerResult)
        return;
    const TComparativa& m = Motor();
    if (boton == Qt::RightButton) {
        // The right button toggles the two views. When the three percentages are zero the test
        // fails each time, so the cell stays with its signs.
        if (CursorCelda != 12 && (m.P1 != 0 || m.PX != 0 || m.P2 != 0)) {
            PonerCursorCelda(12);
            ProcesarMensajes();
            RsultQui->MostrarPorcentajes();
        } else {
            PonerCursorCelda(14);
            RsultQui->MostrarSignos();
            ProcesarMensajes();
        }
        return;
    }
    // A button other than the right one picks the sign by the column under the mouse: x up to 17
    // is the one, 18 to 36 the X, and 37 onwards the two.
    if (x < 18)
        RsultQui->ResultUno();
    else if (x <= 36)
        RsultQui->ResultEquis();
    else
        RsultQui->ResultDos();
}

// --- Routing of the mouse and the keys -------------------------------------------------

void TFComparativa::Enlazar()
{
    // Handlers are stored by object name and not connected to the widgets: eventFilter looks up
    // the name of the widget that got the event. Renaming a control therefore silently cuts it off
    // from its handler.
    auto mover = [this](std::initializer_list<const char*> nombres, std::function<void(QWidget*)> f) {
        for (const char* n : nombres)
            alMover_.insert(QLatin1String(n), f);
    };
    auto soltar = [this](std::initializer_list<const char*> nombres, std::function<void(QWidget*, Qt::MouseButton)> f) {
        for (const char* n : nombres)
            alSoltar_.insert(QLatin1String(n), f);
    };
    mover({"SDatos", "Shape68", "SF"}, [this](QWidget*) { SFMouseMove(); });
    // The cursor is chosen at each move because the league code can change with a new run; a code
    // of 0 or less shows the forbidden cursor.
    mover({"LigL"}, [this](QWidget*) { LigL->setCursor(Motor().CodigoLigaL > 0 ? Qt::PointingHandCursor : Qt::ForbiddenCursor); });
    mover({"LigF"}, [this](QWidget*) { LigF->setCursor(Motor().CodigoLigaF > 0 ? Qt::PointingHandCursor : Qt::ForbiddenCursor); });
    // Backgrounds, headings and legends put the counts back.
    mover({"Shape2", "ShapeL", "EscudoL", "ShapeF", "EscudoF", "Shape67", "Shape71", "Shape37", "LCasaL", "LFueraL",
           "LGanadosL", "LEmpatadosL", "LPerdidosL", "Shape38", "LCasaF", "LFueraF", "LGanadosF", "LEmpatadosF",
           "LPerdidosF", "Shape109", "Shape81", "Shape82", "Shape83", "Shape85", "Label14", "Label32", "Label33",
           "Label34", "Shape99", "Shape101", "Shape103", "Shape104", "Label39", "Label40", "Label41", "Label42",
           "Shape73", "SPTL", "Shape40", "Shape41", "Shape47", "Label3", "Label4", "Label5", "SPTF", "Shape7",
           "Shape24", "Shape29", "Label9", "Label26", "Label30", "Shape26", "Shape28", "Shape30", "Shape31", "Shape42",
           "Shape48", "Shape53", "Shape58", "Label43", "Label44", "Label45", "Label46", "Label47", "Label48", "Label49",
           "Label51", "Shape63", "Shape64", "Shape65", "Shape66", "Shape72", "Shape96", "Shape106", "Shape113",
           "Label53", "Label55", "Label56", "Label63", "Label64", "Label65", "Label66", "Label67", "Shape118",
           "Shape52", "Shape54", "Shape55", "Shape56", "Shape57", "Shape59", "Shape60", "Shape61", "Shape14", "Shape8"},
          [this](QWidget*) { RestaurarPorcentajes(); });
    for (int k = 0; k < 16; ++k) {
        // The shape numbers leave a gap: k = 0 to 7 gives Shape119 to Shape126, and k = 8 to 15
        // gives Shape129 to Shape136.
        alMover_.insert(QStringLiteral("Shape%1").arg(k < 8 ? 119 + k : 121 + k), [this](QWidget*) { RestaurarPorcentajes(); });
        // The sixteen labels form a four by four grid, row first: k = 6 gives L12.
        alMover_.insert(QStringLiteral("L%1%2").arg(k / 4).arg(k % 4), [this](QWidget*) { RestaurarPorcentajes(); });
    }

    soltar({"ShapeL"}, [this](QWidget*, Qt::MouseButton) { ShapeLMouseUp(true); });
    soltar({"ShapeF"}, [this](QWidget*, Qt::MouseButton) { ShapeLMouseUp(false); });
    soltar({"Shape73"}, [this](QWidget*, Qt::MouseButton) { Shape73MouseUp(); });
    // A left click runs both handlers, LigClick first; the other buttons reach LigMouseUp alone.
    soltar({"LigL"}, [this](QWidget*, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            LigClick(true);
        LigMouseUp(true, b);
    });
    soltar({"LigF"}, [this](QWidget*, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            LigClick(false);
        LigMouseUp(false, b);
    });
    soltar({"Label29", "Shape25"}, [this](QWidget*, Qt::MouseButton) { Label29MouseUp(); });
    soltar({"Label52", "Shape50"}, [this](QWidget*, Qt::MouseButton) { Label52MouseUp(); });
    soltar({"Label69"}, [this](QWidget*, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            Label69Click();
    });
    soltar({"Label68"}, [this](QWidget*, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            Label68Click();
    });
    soltar({"LEnfResult"}, [this](QWidget*, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            LEnfResultClick();
    });
    // The position in this array is the number ImgCuotaClick receives, so the order must agree
    // with the one that method expects.
    static const char* const kImagenes[4] = {"ImgBet", "ImgCod", "ImgHill", "ImgBwin"};
    for (int k = 0; k < 4; ++k)
        alSoltar_.insert(QLatin1String(kImagenes[k]), [this, k](QWidget*, Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                ImgCuotaClick(k);
        });

    connect(RsultQui, &TCeldaLienzo::OnMouseEnter, this, [this](QObject*) { RsultQuiMouseEnter(); });
    connect(RsultQui, &TCeldaLienzo::OnMouseUp, this,
            [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int) { RsultQuiMouseUp(b, x); });
    connect(BtGenerar, &QPushButton::clicked, this, [this] { BtGenerarClick(); });
    connect(BtNewL, &QPushButton::clicked, this, [this] { BtNewLClick(); });
    connect(BtNewF, &QPushButton::clicked, this, [this] { BtNewFClick(); });
    for (QPushButton* b : {BtGenerar, BtNewL, BtNewF}) {
        // Push buttons in a QDialog are auto-default, so Enter could press the focused one. This
        // goes together with keyPressEvent, which swallows the key.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The names are put together from a prefix, the filter and the side, as in ChCasaL.
    // CasillaFiltroClick gets the index k, so the order here is part of its contract. A box that
    // is not found is skipped.
    static const char* const kFiltros[5] = {"Casa", "Fuera", "Ganados", "Empatados", "Perdidos"};
    for (bool local : {true, false})
        for (int k = 0; k < 5; ++k)
            if (auto* c = C<QCheckBox>(QStringLiteral("Ch") + QLatin1String(kFiltros[k]) + (local ? "L" : "F")))
                connect(c, &QCheckBox::clicked, this, [this, local, k] { CasillaFiltroClick(local, k); });
}

bool TFComparativa::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return false;
    switch (e->type()) {
    case QEvent::MouseMove: {
        // A handler registered by name wins. Only without one does the move go to RatonSobreForma,
        // and then just for widgets in lecturaDe_ or whose name begins with S. The false returned
        // lets the widget handle the event as well.
        auto it = alMover_.constFind(w->objectName());
        if (it != alMover_.constEnd())
            it.value()(w);
        else if (lecturaDe_.contains(w) || w->objectName().startsWith(QLatin1Char('S')))
            RatonSobreForma(w);
        return false;
    }
    case QEvent::Enter:
        if (lecturaDe_.contains(w))
            RatonEntraEtiqueta(w);
        return false;
    case QEvent::MouseButtonRelease: {
        // The filter itself does not look at the button; it passes it on, and the handlers that
        // want only the left one test it themselves.
        auto it = alSoltar_.constFind(w->objectName());
        if (it != alSoltar_.constEnd())
            it.value()(w, static_cast<QMouseEvent*>(e)->button());
        return false;
    }
    case QEvent::FocusIn:
        // An edit that takes the focus by the keyboard or from the window holds
        // its text selected, so that what is typed replaces "LOCAL", "FORANEO"
        // or "Arbitro" (a click selects it below).
        if ((w == ElLocal || w == ElForaneo || w == EAr) &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason)
            static_cast<QLineEdit*>(w)->selectAll();
        return false;
    case QEvent::MouseButtonPress:
        if (w == ElLocal || w == ElForaneo || w == EAr) {
            auto* edit = static_cast<QLineEdit*>(w);
            edit->setFocus();
            edit->selectAll();
            // Returning true keeps the press from the edit, whose own handling would place the
            // caret and drop the selection just made.
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // The arrows and the other keys have separate handlers. Their result goes back to Qt as it
        // is: true means the key has been used and the edit does not see it.
        if (w == ElLocal || w == ElForaneo) {
            const bool local = w == ElLocal;
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
                return FlechaEquipo(local, k->key());
            return TeclaEquipo(local, k->key(), k->text());
        }
        if (w == EAr) {
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
                return FlechaArbitro(k->key());
            return TeclaArbitro(k->key(), k->text());
        }
        return false;
    }
    default:
        return false;
    }
}

// --- The statistics run ------------------------------------------------------------------

void TFComparativa::Ocupado(bool ocupado)
{
    if (ocupado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Clicks are swallowed everywhere while the run works (its odds wait
        // processes the window's messages).
        PonerGanchoAplicacion(this, FiltroClics([this] { return Motor().Libre != 0; }, true));
    } else {
        // The whole stack is emptied, not just the one level pushed above, so the wait cursor that
        // FormCreate set goes too.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

void TFComparativa::GenerarEstadistica()
{
    TComparativa& m = Motor();
    // IniciarEstadistica and TerminarEstadistica bracket the run, and the second is reached even
    // when PrepararEnfrentamientos refuses, so the window does not stay busy.
    m.IniciarEstadistica();
    Ocupado(true);
    // The odds are asked for before the statistics and collected after them by DescargarCuotas, so
    // the requests can advance while the seasons are being worked through.
    if (m.ModoLibre && m.DosNombres())
        PedirCuotas();
    // Odds need two teams. With a name missing they are hidden, unless they are already grey.
    if (!m.DosNombres() && !CuotasGrises)
        OcultarCuotas();
    if (m.PrepararEnfrentamientos()) {
        m.RecorrerTemporadas();
        m.PronosticarFactores();
        // The totals are left out in just one case: an editor mode that was given percentages.
        if (m.ModoLibre || !m.HayPorcentajes)
            m.TotalizarResultados();
        if (m.DosNombres()) {
            if (m.ModoLibre)
                DescargarCuotas();
            else
                CuotasEditor();
        }
        // The motor decides what to show and Presentar only carries it out. It comes after the
        // odds and inside the condition, so a refused run leaves the previous display alone.
        Presentar(m.PrepararPresentacion());
    }
    m.TerminarEstadistica();
    PonerGanchoAplicacion(this, FiltroClics([this] { return Motor().Libre != 0; }, true));
    Ocupado(false);
    // A close asked for during the run is carried out now. It has to come after
    // TerminarEstadistica, since closeEvent turns closes away while Libre is zero.
    if (cerrando_)
        close();
}

void TFComparativa::BtGenerarClick()
{
    GenerarEstadistica();
    // Both sides are computed now; clearing one enables the button again.
    BtGenerar->setEnabled(false);
}

void TFComparativa::Presentar(const Presentacion& p)
{
    TComparativa& m = Motor();
    if (p.Signo) {
        // The cell is cleared first so that the sign of an earlier run does not remain beside the
        // new one. A SignoCelda outside 1 to 3 leaves it with no sign.
        RsultQui->RestaurarC();
        RsultQui->Habilitar();
        RsultQui->SoloLectura();
        RsultQui->AsignarPPorcent(int(m.P1), int(m.PX), int(m.P2));
        Pluma(C<TForma>(QStringLiteral("Shape68")), kNavy);
        if (p.SignoCelda == 3)
            RsultQui->AsignarDos();
        else if (p.SignoCelda == 2)
            RsultQui->AsignarEquis();
        else if (p.SignoCelda == 1)
            RsultQui->AsignarUno();
        // The limits belong to the upper band: 65.0 is green, 64.9 and 30.0 are yellow, and 29.9
        // is red.
        const QColor c = m.Confianza >= 65.0f ? kVerde : m.Confianza >= 30.0f ? kAmarillo : kRojo;
        if (auto* sf = C<TForma>(QStringLiteral("SF"))) {
            sf->PonerPluma(c);
            sf->PonerPincel(c);
        }
    }
    // The legend starts disabled and is enabled again inside the loop as soon as one side is
    // drawn.
    InhabilitarLeyenda();
    for (bool local : {true, false}) {
        if (local ? p.AnularL : p.AnularF) {
            (local ? GrafiClasificacionL : GrafiClasificacionF)->Anulada();
            // A chart greyed here counts as dealt with, so FormCreate does not grey it a second
            // time.
            graficaDibujada_[local ? 0 : 1] = true;
        }
        // A side without its draw flag is skipped, so its shield, streak and league stay as they
        // were.
        if (!(local ? p.DibujarL : p.DibujarF))
            continue;
        if (local ? p.EscudoL : p.EscudoF)
            MostrarEscudo(local, local ? p.VistaLigaL : p.VistaLigaF);
        DibujarGrafica(local);
        ActivarRacha(local);
        MostrarLiga(local);
        HabilitarLeyenda();
    }
    // The results view takes precedence: with both flags set, the table of meetings is not filled.
    if (p.Resultados) {
        MostrarResultados();
    } else if (p.Enfrentamientos) {
        LlenarTablaEnfrentamientos();
        MostrarEnfrentamientos();
    }
    // The referee panels belong to the editor modes; FormCreate hides PArbitro in the free one.
    if (!m.ModoLibre) {
        MostrarArbitro();
        MostrarArbitroL();
        MostrarArbitroF();
    }
}

void PrepararLetrasComparativa()
{
    // Only the characters listed here are prepared. The accented ones are escaped, so the source
    // file's encoding does not affect them.
    static const QString kMuestra = QStringLiteral(
        "ABCDEFGHIJKLMN\u00d1OPQRSTUVWXYZ abcdefghijklmn\u00f1opqrstuvwxyz \u00c1\u00c9\u00cd\u00d3\u00da\u00dc"
        "\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc\u00ba\u00aa 0123456789 %.,:;-+/()'");
    // Drawn whole on a sheet the size of the line, each glyph is made.
    QImage lamina(800, 24, QImage::Format_ARGB32_Premultiplied);
    // The labels' fonts (their counts keep their figures apart).
    {
        // The block ends this painter before the next one opens on the same image, because a
        // QImage accepts one active painter at a time.
        QPainter p(&lamina);
        // Three sizes, two weights and two spacings of the figures make twelve drawings. A font
        // the labels use outside this set would still be made on first use.
        for (int px : {11, 12, 13})
            for (bool negrita : {false, true}) {
                const QFont f = liga::Fuente(px, negrita);
                for (const QFont& g : {f, liga::ConCifrasSeparadas(f)}) {
                    p.setFont(g);
                    p.drawText(0, 18, kMuestra);
                }
            }
    }
    // The charts' letters, as their canvas writes them.
    Lienzo lienzo;
    for (int puntos : {7, 8})
        for (bool negrita : {false, true}) {
            // Size and weight go in before FuenteQt is called, as the font is built from the
            // canvas's current settings. Two sizes by two weights give four more drawings.
            lienzo.tamanoFuente = puntos;
            lienzo.negrita = negrita;
            QPainter p(&lamina);
            p.setFont(lienzo.FuenteQt());
            p.drawText(0, 18, kMuestra);
        }
}

} // namespace brovena
