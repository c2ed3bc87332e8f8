// Free mode's name entry: the two team edits and the referee edit insert,
// complete and step through the stored names, settle a name (with the
// similar-name question), and reopen a settled side by clearing it.
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaPiezas.h"

#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "controls/RsultadoQuiniela.h"
#include "platform/Notificador.h"
#include "platform/Texto.h"

#include <QLineEdit>
#include <QPushButton>

namespace brovena {

using namespace comparativa;
using liga::TForma;

namespace {

// toStdString encodes as UTF-8 and Q decodes the same way, so accented names survive the trip to
// the engine and back. An accented letter takes more than one byte there, so lengths are measured
// on the QString.
std::string Std(const QString& s)
{
    return s.toStdString();
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The focus goes to the first of the controls that is not hidden.
void Enfocar(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles)
        if (w && !w->isHidden()) {
            w->setFocus();
            return;
        }
}

} // namespace

// --- Typing -------------------------------------------------------------------------------

bool TFComparativa::Escribir(QLineEdit* e, const QString& caracter, bool equipo, int limite)
{
    // Builds the new text by hand, lets the engine complete it and selects what the engine added.
    // A selection lets the key through even at the limit, because the typed text replaces it;
    // otherwise a completed name of full length could not be typed over.
    const QString texto = e->text();
    if (texto.size() >= limite && !e->hasSelectedText())
        return true;
    QString antes = texto.left(e->cursorPosition());
    QString despues = texto.mid(e->cursorPosition());
    // With a selection the cursor may stand at either end of it, so the split at the cursor is
    // dropped and both parts are taken from the edges of the selection.
    if (e->hasSelectedText()) {
        const int inicio = e->selectionStart(), largo = int(e->selectedText().size());
        antes = texto.left(inicio);
        despues = texto.mid(inicio + largo);
    }
    QString nuevo = antes + caracter + despues;
    TComparativa& m = Motor();
    if (equipo) {
        nuevo = Q(Mayusculas(Std(nuevo)));
        const bool local = e == ElLocal;
        // Taken from the other side's panel, not its edit, so a name still being typed there is
        // not passed to the search.
        const QString otro = (local ? PNomForaneo : PNomLocal)->text();
        e->setText(Q(m.BuscarEquipo(Std(nuevo), Std(otro), local)));
    } else {
        e->setText(Q(m.BuscarArbitro(Std(nuevo))));
    }
    // A different text means the engine completed the name. If BAR comes back as BARCELONA, the
    // six characters from position 3 are selected, and typing C next gives BARC. Without a
    // completion the cursor returns to just before the text that followed it, since setText moves
    // it to the end.
    if (e->text() != nuevo)
        e->setSelection(int(nuevo.size()), int(e->text().size() - nuevo.size()));
    else
        e->setCursorPosition(int(e->text().size() - despues.size()));
    return true;
}

// Returns true when the key is dealt with here and false when it is left to the edit. Backspace is
// left to it so that deleting starts no new search, which could put the completion straight back.
bool TFComparativa::TeclaEquipo(bool local, int tecla, const QString& texto)
{
    QLineEdit* e = local ? ElLocal : ElForaneo;
    switch (tecla) {
    case Qt::Key_Backspace:
        return false;
    case Qt::Key_Escape:
        // The placeholder counts as no name: AsentarEquipo only moves the focus when it finds it.
        e->setText(local ? QStringLiteral("LOCAL") : QStringLiteral("FORANEO"));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AsentarEquipo(local);
        return true;
    default:
        break;
    }
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    if (texto == QStringLiteral("-"))
        return true; // no hyphen in a team name
    return Escribir(e, texto, true, 15);
}

// Works as TeclaEquipo does, but accepts a hyphen, keeps the case as typed and allows 19
// characters.
bool TFComparativa::TeclaArbitro(int tecla, const QString& texto)
{
    TComparativa& m = Motor();
    switch (tecla) {
    case Qt::Key_Backspace:
        return false;
    case Qt::Key_Escape:
        EAr->setText(QStringLiteral("Arbitro"));
        // The index lives in the engine, so resetting the edit alone would leave its old value
        // behind.
        m.IndiceArbitro = -1;
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AsentarArbitro();
        return true;
    default:
        break;
    }
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    return Escribir(EAr, texto, false, 19);
}

bool TFComparativa::FlechaEquipo(bool local, int tecla)
{
    QLineEdit* e = local ? ElLocal : ElForaneo;
    const bool abajo = tecla == Qt::Key_Down;
    // Down passes over the club settled on the other side, Up over the other edit's text.
    const QString excluir = abajo ? (local ? PNomForaneo : PNomLocal)->text() : (local ? ElForaneo : ElLocal)->text();
    const RespuestaFlecha f = Motor().FlechaEquipo(local, Std(e->text()), abajo, Std(excluir));
    // Without a Texto the edit keeps what it has. A name that arrives is selected whole, so the
    // next typed character replaces it.
    if (f.Texto) {
        e->setText(Q(*f.Texto));
        e->selectAll();
    }
    return f.Tragada;
}

bool TFComparativa::FlechaArbitro(int tecla)
{
    const RespuestaFlecha f = Motor().FlechaArbitro(Std(EAr->text()), tecla == Qt::Key_Down);
    if (f.Texto) {
        EAr->setText(Q(*f.Texto));
        EAr->selectAll();
    }
    return f.Tragada;
}

// --- Settling -------------------------------------------------------------------------------

void TFComparativa::AsentarEquipo(bool local)
{
    // Hiding the edit is what marks a side as settled for the other methods here. The early
    // returns leave it visible: an empty or placeholder text passes the focus on, and a name equal
    // to the one in the other panel changes nothing.
    TComparativa& m = Motor();
    QLineEdit* e = local ? ElLocal : ElForaneo;
    QLineEdit* otraEdicion = local ? ElForaneo : ElLocal;
    QLabel* panel = local ? PNomLocal : PNomForaneo;
    const QString vacio = local ? QStringLiteral("LOCAL") : QStringLiteral("FORANEO");
    if (e->text().isEmpty())
        e->setText(vacio);
    if (e->text() == vacio) {
        Enfocar({otraEdicion});
        return;
    }
    if (e->text() == (local ? PNomForaneo : PNomLocal)->text())
        return;
    // The question is asked only when the engine proposes a similar name, and it comes before the
    // engine's AsentarEquipo so that an accepted replacement is in place when the side is settled.
    if (m.ProponerEquipo(local, Std(e->text())) &&
        Preguntar("En la Base de Datos existe un Equipo de nombre similar: " + m.NombreSimilar +
                  " quires remplazarlo?"))
        m.AceptarSimilar(local);
    m.AsentarEquipo(local);
    panel->setText(Q(local ? m.EntradaLocal : m.EntradaForaneo));
    Pluma(C<TForma>(local ? QStringLiteral("ShapeL") : QStringLiteral("ShapeF")), kNavy);
    panel->setCursor(Qt::PointingHandCursor);
    e->hide();
    MostrarEscudo(local, (local ? m.CodigoLigaL : m.CodigoLigaF) > 0);
    // A hidden referee edit means the referee is settled, so this club's referee table can be
    // filled now. Otherwise AsentarArbitro fills both tables later.
    if (EAr->isHidden())
        local ? MostrarArbitroL() : MostrarArbitroF();
    // One club found in the database is enough, and so is having both sides settled.
    if ((local ? m.LocalEnBD : m.ForaneoEnBD) || otraEdicion->isHidden())
        BtGenerar->setEnabled(true);
    Enfocar({otraEdicion, EAr, BtGenerar});
}

void TFComparativa::AsentarArbitro()
{
    // An empty or placeholder text returns without moving the focus, unlike in the team edits.
    TComparativa& m = Motor();
    const QString texto = EAr->text();
    if (texto.isEmpty() || texto == QStringLiteral("Arbitro"))
        return;
    if (m.ProponerArbitro(Std(texto)) &&
        Preguntar("En la Base de Datos existe un Arbitro de nombre similar:" + m.NombreSimilar + " quires remplazarlo?"))
        m.AceptarSimilarArbitro();
    EAr->hide();
    m.AsentarArbitro();
    PArbitro->setText(Q(m.EntradaArbitro));
    PArbitro->setCursor(Qt::PointingHandCursor);
    PArbitro->show();
    MostrarArbitro();
    MostrarArbitroL();
    MostrarArbitroF();
    // Stricter than the test in AsentarEquipo: HayPesos, both sides settled and both clubs in the
    // database. Otherwise the focus goes to a side that is still open, if there is one.
    if (m.HayPesos && ElLocal->isHidden() && ElForaneo->isHidden() && m.LocalEnBD && m.ForaneoEnBD)
        BtGenerar->setEnabled(true);
    else
        Enfocar({ElLocal, ElForaneo});
}

// --- Reopening ----------------------------------------------------------------------------------

void TFComparativa::ShapeLMouseUp(bool local)
{
    // Serves both sides, whatever its name says. A side whose edit is open is left alone, so a
    // click does not wipe a name being typed.
    if (!Motor().ModoLibre || !(local ? ElLocal : ElForaneo)->isHidden())
        return;
    local ? LimpiarLocal() : LimpiarForaneo();
}

void TFComparativa::Shape73MouseUp()
{
    if (!Motor().ModoLibre || !EAr->isHidden())
        return;
    PArbitro->setText(QString());
    PArbitro->setCursor(Qt::PointingHandCursor);
    PArbitro->hide();
    EAr->setText(QStringLiteral("Arbitro"));
    EAr->show();
    EAr->setFocus();
    // Each of these covers only its own part: the frame and name, the overall table, then the
    // table of each side. The last three also zero the engine's counts.
    InhabilitarArbitro();
    InhabilitarPanelArbitro();
    InhabilitarArbitroL();
    InhabilitarArbitroF();
}

void TFComparativa::LimpiarLocal()
{
    LimpiarLado(true);
}

void TFComparativa::LimpiarForaneo()
{
    LimpiarLado(false);
}

void TFComparativa::LimpiarLado(bool local)
{
    TComparativa& m = Motor();
    QLabel* panel = local ? PNomLocal : PNomForaneo;
    QLineEdit* e = local ? ElLocal : ElForaneo;
    panel->setText(QString());
    Pluma(C<TForma>(local ? QStringLiteral("ShapeL") : QStringLiteral("ShapeF")), kPlata);
    (local ? LigL : LigF)->clear();
    (local ? EscudoL : EscudoF)->clear();
    // The engine forgets the side and the match; the previous name comes
    // back into the edit, all of it selected for overtyping.
    const std::string anterior = local ? m.LimpiarLocal() : m.LimpiarForaneo();
    e->setText(Q(anterior));
    e->show();
    e->setFocus();
    e->setSelection(0, int(e->text().size()));
    panel->unsetCursor();
    (local ? LigL : LigF)->setCursor(Qt::ForbiddenCursor);
    // Only a first setting, which the checks below may undo. With the local side cleared and the
    // foraneo settled but not calculated, none of them applies and the button stays enabled.
    if (local)
        BtGenerar->setEnabled(true);
    (local ? GrafiClasificacionL : GrafiClasificacionF)->Anulada();
    InhabilitarRacha(local);
    InhabilitarLiga(local);
    InhabilitarSelResultado();
    InhabilitarResultados(local);
    // Read after the engine has dropped the side. Each side tests its own entries, and one that is
    // not zero keeps the results view instead of the head-to-head one.
    const auto& T = m.TotalesResultados;
    const bool otrosResultados = local ? T[5] != 0 || T[7] != 0 : T[2] != 0 || T[3] != 0 || T[4] != 0;
    if (otrosResultados)
        MostrarResultados();
    else
        MostrarEnfrentamientos();
    if (auto* sf = C<TForma>(QStringLiteral("SF"))) {
        sf->PonerPluma(kCaraBoton);
        sf->PonerPincel(kCaraBoton);
    }
    RsultQui->RestaurarC();
    RsultQui->Inhabilitar();
    Pluma(C<TForma>(QStringLiteral("Shape68")), kPlata);
    // When the other side is calculated its graph still needs the legend, so only the button goes
    // off. When it is not, the legend is greyed, and the button goes off if the other edit is open
    // too, since then neither side is settled.
    if (local ? m.CalculadoF : m.CalculadoL) {
        BtGenerar->setEnabled(false);
    } else {
        InhabilitarLeyenda();
        if (!(local ? ElForaneo : ElLocal)->isHidden())
            BtGenerar->setEnabled(false);
    }
    local ? InhabilitarArbitroL() : InhabilitarArbitroF();
    ProcesarMensajes();
}

} // namespace brovena
